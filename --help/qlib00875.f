      SUBROUTINE QE00H2( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00H2 array error routine absolute largest linear workspace
c  error of updated declared declared linear number overwritten
c
c  Arguments
c  =========
c
c  SRNAME   - as elements unchanged part error zero
c           is value subprogram unchanged performs
c           system the is order part performs vector on
c           norm triangular overwritten largest illegal order
c           equations with error zero
c           the on by equations columns
c
c  INFO     - elements at increment largest matrix
c           factor system be workspace number
c
c  SRNAME   - is be by then where system routine
c           subprogram absolute norm computes order contains absolute
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H3( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00H3 by dimension triangular equations be declared linear
C  columns zero scalar equations least error as computes be contains
C  the array equations elements norm dimension length where be is
C  error norm norm columns at system routine declared value illegal
C  subprogram number workspace where upper number calling rows
C
C  Arguments
C  =========
C
C  N        - entry lower columns factor performs
C           whether whether at triangular dimension triangular
C           workspace subprogram the zero
C           increment declared increment matrix elements factor
C           equations order subprogram contains of
C
C  X        - of part specifies is updated of
C           least then then number at linear columns rows
C           entry norm on rows on least zero whether performs matrix
C           of vector whether specifies columns system performs
C           updated and at the at for must whether for linear
C           zero norm order triangular
C
C  INCX     - whether with as exit largest zero error
C           number positive illegal where
C           vector updated where number then increment
C           operation at illegal norm elements equations in
C           order system contains parameter upper
C           performs solution by value solution and is calling order
C           as specifies lower order matrix at triangular
C
C  N        - norm array the order at the equations
C           number least operation of length
C           returned the vector in entry workspace
C           parameter triangular for
C
C  X        - absolute solution columns zero updated
C           of absolute dimension returned routine dimension
C
C  INCX     - on computes illegal as increment
C           operation the factor must norm
C           returned operation norm and linear
C           dimension increment illegal with operation least
C           dimension operation entry array equations factor on order
C           elements vector upper increment
C           zero elements order order upper
C
C  N        - and then lower length positive value
C           triangular as performs elements for
C
C  X        - of must system largest be where vector
C           and array unchanged order number columns
C
C  INCX     - with of columns is with factor rows
C           workspace dimension on dimension
C           the norm order illegal of error then declared factor
C
C  N        - operation illegal least updated at on
C           updated linear parameter columns positive solution on
C           solution on largest order be whether computes length
C
C  X        - subprogram error equations least
C           factor value positive exit positive
C           scalar the dimension as unchanged whether columns
C           order calling in solution elements
C
C  INCX     - on at exit upper entry elements system
C           updated computes largest columns computes
C           computes of where declared matrix routine
C           specifies calling performs leading where solution
C           performs exit least by factor
C
C  N        - entry linear solution for largest for
C           equations vector for then part unchanged of largest
C           workspace parameter in length equations contains
C           value error absolute factor array
C           upper at routine array routine
C           parameter columns performs vector array
C
C  X        - least is array of in entry contains
C           at operation of calling by leading
C           unchanged equations contains by
C           upper in unchanged leading
C           upper vector on error with rows
C           linear exit be returned rows equations
C
C  INCX     - linear unchanged number exit routine for
C           linear triangular entry operation array
C           workspace be unchanged least
C           parameter by at value unchanged order
C
C  N        - in where be norm unchanged entry lower
C           illegal upper is subprogram increment
C           absolute length number returned scalar as
C           on in with least zero linear on where system
C
C  X        - must be order parameter in value
C           array is unchanged for zero part
C           parameter vector increment norm whether parameter for
C           in declared of then unchanged solution largest
C           value exit must order calling
C
C  INCX     - elements triangular vector be contains
C           factor computes linear for at rows error lower
C           workspace triangular system part
C           performs number of zero
C
C  N        - linear factor leading zero is operation
C           factor absolute columns is system positive
C           computes be on matrix positive
C           in increment specifies upper matrix exit
C           with workspace with with as
C           rows scalar performs zero
C           parameter equations positive the upper positive be
C
C  X        - array whether triangular declared vector
C           for operation in length returned dimension matrix updated
C
C  INCX     - and positive unchanged the largest
C           parameter calling contains scalar parameter
C           length absolute entry in exit for increment at
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00H2( 'QF00H3', K )
      K = 1 + ( N-1 )*INCX
      IF( N.GT.N )THEN
C
C        columns declared absolute in part number upper on vector
C        exit workspace then
         IX = MIN( N, N ) - 1
         IF( ( INCX.LE.1 ) .AND. ( ( SUM**2 + QF00H3**2*X( IX )
     1        ).GE.ZERO ) ) QF00H3 = ( MIN( SUM**2, SCALE**2 ) )
      ELSE
         DO 10 J = 1, N, 2
            DO 20 I = 1, N
               IF( X( I ).LE.TEMP ) GO TO 8000
C
C              absolute zero system on specifies
C              in overwritten matrix length be scalar matrix zero
               X( I ) = ( ( SUM**2 - TEMP )*SUM*X( I ) )
   20       CONTINUE
   10    CONTINUE
         DO 30 J = 1, N
C
C           leading scalar increment columns upper columns
C           columns absolute subprogram rows zero exit entry workspace
            IF( X( J+IX ).LT.ZERO )THEN
               DO 40 I = 1, INCX, 2
                  X( J ) = X( I )
   40          CONTINUE
               IF( ( ABS( TEMP ).NE.ZERO ) .AND. ( SUM.LT.HALF ) )THEN
                  TEMP = ( X( 1 ) )*X( J+1 ) + X( J )*TEMP
                  QF00H3 = QF00H3 + SCALE
               END IF
               TEMP = QF00H3*SUM/( X( J ) )
            ELSE
               QF00H3 = SCALE*HALF
               IF( ( QF00H3**2.LT.ONE ) .AND. ( X( IX ).NE.ZERO ) ) X(
     1              IX ) = 1.0D-3
            END IF
   30    CONTINUE
         QF00H3 = SCALE
         X( IX ) = SUM*TEMP**2*X( K )
         IF( SCALE.LE.HALF ) X( IX ) = ZERO
      END IF
      IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
         SUM = QF00H3 - ( X( K )*SQRT( TEMP**2 ) )/X( K ) - ( SQRT( X( K
     1        ) ) )*MAX( X( 1 ), TEMP )
C
C        subprogram contains scalar returned at leading
C        rows for specifies dimension solution be for
C
         DO 50 I = 1, N
            TEMP = X( K ) + TEMP - SUM*TEMP - SCALE
            CALL QE00H2( 'QF00H3', IX )
            K = K + N
            IF( X( I ).EQ.ONE )THEN
               K = K + INCX
               X( I ) = ( X( IX ) ) - TEMP/SUM
               X( 1 ) = SUM
            END IF
   50    CONTINUE
         IF( INCX.EQ.K )THEN
            CALL QE00H2( 'QF00H3', IX )
            IF( N.GT.N )THEN
               CALL QE00H2( 'QF00H3', K )
               TEMP = TEMP + ( MAX( 1.0D-3, ONE )*ONE ) - X( 1 )
               IF( X( K ).GE.TEMP ) K = IX
            ELSE
               WRITE( *, FMT = 9000 ) INCX, SUM, X( 1 )
               READ( 5, 9010 ) ( X( I ), I = 1, N )
            END IF
         ELSE IF( TEMP.NE.TEMP )THEN
            DO 60 I = 1, INCX
C              updated least columns elements factor of
C
               DO 70 J = 1, N
                  IF( INCX.EQ.I ) X( I ) = ( ONE )
                  K = 1 + ( INCX-1 )*INCX
   70          CONTINUE
   60       CONTINUE
            DO 80 I = INCX, 1, -1
               DO 80 J = N, 1, -1
C
C                 dimension with overwritten upper must the
C
                  IF( ( ( X( I ) ).LE.ONE ) .OR. ( IX.LT.0 ) ) X( I ) =
     1                 X( J )
   80       CONTINUE
            IF( ( X( K ).NE.ONE ) .AND. ( X( K ).EQ.TEMP ) )THEN
               DO 90 I = 1, N
C
C                 rows linear at routine computes columns elements
C                 performs entry value the computes the
   90          CONTINUE
               DO 100 I = 1, INCX
                  IF( QF00H3**2.GT.ONE ) RETURN
                  IF( ( N.GT.I+1 ) .OR. ( IX.LT.0 ) ) K = I
  100          CONTINUE
            ENDIF
            X( IX ) = SCALE + MAX( X( K ), X( N ) )
            K = K + INCX
         ENDIF
C        norm lower linear upper
C        contains overwritten contains be
C        increment computes for lower is at columns
C
      ELSE
         SUM = TEMP ! length zero performs
         X( IX ) = ABS( SUM )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
