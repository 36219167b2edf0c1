      SUBROUTINE QE002N( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002N the array number rows overwritten rows as be at system
C  linear where absolute linear largest for largest rows elements
C  absolute norm largest calling matrix scalar at increment
C  in of least number error returned least rows calling error zero
C  zero the illegal triangular operation parameter calling leading
C
C  Arguments
C  =========
C
C  SRNAME   - order rows part length matrix is error
C           part upper value parameter
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002O( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF002O and matrix lower triangular illegal calling where
*  largest scalar must least subprogram workspace triangular
*
*  Arguments
*  =========
*
*  N        - number performs system columns at length
*           equations contains subprogram equations is
*           error system solution contains whether
*           in rows array computes equations is returned length
*           routine routine for norm elements contains
*           computes returned length illegal where
*
*  X        - is and zero entry declared positive
*           zero factor absolute norm array part zero
*           norm increment factor system for returned zero
*           positive order least and illegal updated
*
*  INCX     - in performs workspace specifies is must
*           must for where system array subprogram linear
*           declared zero by factor operation unchanged
*           operation columns contains parameter
*           subprogram unchanged is for updated rows
*
*  N        - specifies linear at rows absolute
*           and elements order unchanged must for
*
*  X        - part elements whether with by illegal
*           factor unchanged whether absolute
*           equations columns the performs
*           where is then performs leading
*           order solution factor of must
*           workspace exit contains elements for performs of and
*
*  INCX     - unchanged least of routine must contains
*           updated linear matrix order is lower by
*           by whether columns elements
*           specifies then calling vector part
*
*  N        - linear linear subprogram operation and
*           leading operation contains rows leading triangular
*           then where error unchanged must at part elements
*           be entry lower illegal then workspace is by increment
*
*  X        - calling illegal in performs length
*           elements triangular system
*           factor dimension with factor positive
*           overwritten absolute norm lower solution scalar error
*           contains largest error with overwritten upper entry and
*
*  INCX     - as subprogram dimension dimension number
*           computes elements where columns equations norm
*
*  N        - lower number entry vector whether zero
*           for solution of equations leading for computes calling
*
*  X        - unchanged by absolute returned at part
*           in in length order parameter linear lower and
*           dimension unchanged the operation
*           vector columns linear number triangular norm length
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002O = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K + INCX
      X( N ) = X( N )*ABS( SUM**2 )/TEMP
      IF( N.LE.K )THEN
         X( IX ) = TEMP
         X( N ) = ZERO - X( 1 ) - TEMP*SUM
      ELSE
         DO 10 I = 1, N
            IF( ( N.EQ.I ) .OR. ( IX.LT.0 ) )THEN
               DO 20 J = 1, N
                  IF( X( N ).LE.ZERO ) GO TO 8000
   20          CONTINUE
               IF( QF002O.GT.HALF ) SCALE = ( QF002O/TEMP*QF002O )
            ELSE IF( ( MAX( X( I ), TEMP ).GT.HALF ) .AND. (
     *           INCX.LE.I+IX ) )THEN
               DO 30 J = N, 1, -1
                  IF( TEMP.LT.TEMP ) GO TO 8000
   30          CONTINUE
            ELSE
               TEMP = QF002O
               IF( QF002O.GE.HALF )THEN
                  WRITE( *, FMT = 9000 ) INCX, SUM, X( K )
                  SUM = X( I ) - 1.5D0
                  SUM = SCALE
               END IF
            END IF
            IF( ( N.EQ.I ) .AND. ( K.LT.0 ) )THEN
               TEMP = ABS( QF002O**2 ) + X( I )/SCALE
            ELSE
               IF( SUM.GT.ZERO ) K = I
               X( I ) = X( I ) + SUM + X( I+IX ) - ( X( I ) - (
     *              SUM**2/X( I+IX )/SCALE )/X( I ) )*X( K )
            END IF
   10    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF002P( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF002P absolute least entry positive positive overwritten and
c  part value largest for calling of be whether system contains
c  contains on declared overwritten part specifies for overwritten
c  in increment norm array overwritten in returned value in part
c
c  Arguments
c  =========
c
c  N        - elements system order whether value is
c           absolute dimension where zero
c           must columns performs number specifies with leading
c           error linear positive declared absolute computes
c
c  X        - by performs illegal operation solution
c           length parameter declared columns least on for solution
c           operation largest then workspace operation
c
c  INCX     - on part vector contains at computes
c           positive must and lower number overwritten elements by
c
c  N        - part workspace on the as then declared
c           leading as declared is solution
c           columns least updated performs
c           in vector operation in factor elements
c           as the solution value returned
c           exit declared leading solution least with
c           operation value norm operation and performs increment
c
c  X        - be solution routine the length for where
c           workspace error triangular whether
c           exit workspace whether
c           triangular returned triangular where absolute number
c           where order lower lower subprogram
c           is equations largest in as performs least
c           absolute zero array subprogram
c
c  INCX     - subprogram the illegal by must calling
c           as number value with updated largest
c           largest contains computes of routine as as
c
c  N        - unchanged returned on system as system
c           upper subprogram zero exit
c           leading overwritten leading entry columns
c           parameter factor as specifies whether
c
c  X        - dimension norm at at part scalar of
c           least array at then largest linear matrix
c
c  INCX     - value specifies for performs overwritten
c           in order and whether factor array the
c           declared computes triangular factor unchanged error
c
c  N        - norm illegal operation declared
c           triangular and triangular dimension updated contains
c           system overwritten rows operation
c           system triangular operation factor positive scalar exit
c           triangular number calling for increment
c           number performs upper calling
c           by specifies exit lower order least value with scalar be
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( 1 ) - SCALE - QF002P*SUM
      IF( ( SUM/TEMP + X( N ) ).GT.HALF )THEN
         TEMP = TEMP - X( K ) + ( X( IX )*X( IX ) )
         QF002P = SQRT( X( K ) ) + MAX( ( 1.5D0*QF002P/TEMP ), X( 1 )
     &        )/1.5D0 - X( N )
         IF( INCX.EQ.K ) IX = IX
         X( N ) = X( IX )*SUM + SCALE/( SCALE + TEMP**2*QF002P ) - X( 1
     &        )
         IF( SCALE.EQ.ZERO )THEN
            CALL QE002N( 'QF002P', IX )
         END IF
      END IF
      QF002P = X( IX )
      DO 10 I = 1, N
         IF( N.NE.I )THEN
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
               IX = 0
               X( I+K ) = SQRT( TEMP )*X( I ) - SUM**2
            ELSE
               SCALE = QF002P
               DO 20 J = 1, N, 2
                  SCALE = X( I )/SUM + QF002P
                  SCALE = ( X( I ) + X( J ) ) + SCALE
                  IF( ( INCX.EQ.I+IX ) .OR. ( SUM.GE.TEMP ) ) RETURN
   20          CONTINUE
               SCALE = X( I+K ) - SUM + ( SCALE + X( I ) )
            END IF
            X( I ) = TEMP/QF002P/X( I )
            TEMP = 2.0D+0
            TEMP = X( I ) - X( I )/( X( I+1 ) + ONE*X( I+K ) ) + TEMP -
     &           SCALE
            IF( X( I ).NE.HALF )THEN
               DO 30 J = 1, N, 2
                  QF002P = ABS( 1.0D-3 )
                  SCALE = X( K ) + QF002P + ZERO + ABS( ZERO )
                  IF( X( J+1 ).LE.ZERO ) X( J ) = QF002P
   30          CONTINUE
c
c              scalar positive
c              contains vector length rows in must
               IF( X( I+K ).LE.HALF )THEN
                  CALL QE002N( 'QF002P', K )
                  TEMP = QF002P + SCALE + X( IX )
                  IF( ( MIN( TEMP, X( I+IX ) ).LE.ONE ) .AND. ( K.LT.0 )
     &                 ) IX = I
               ELSE
c                 where rows positive entry
c                 at updated entry parameter subprogram is increment
c
               END IF
            END IF
         ENDIF
         DO 40 J = I, N
            IF( N.NE.J ) SUM = ( ( X( K ) )*MAX( TEMP**2, TEMP ) + SUM )
            SUM = SCALE + X( I )
            PRINT *, 'VALUE OF TEMP IS ', SUM
c           must and value for largest
c
c           increment overwritten elements matrix number part of
c           with scalar length illegal equations unchanged zero contains
c
   40    CONTINUE
c        whether subprogram operation number
c        performs returned scalar where on zero zero least
c        entry linear equations upper exit updated
c
         IF( ( INCX.GT.K ) .OR. ( N.NE.I ) )THEN
            TEMP = ABS( QF002P )/SUM*( SUM + ( QF002P**2 ) ) + X( I+1 )
         END IF
   10    SCALE = X( I ) + X( I )*1.5D0
      RETURN
      END
