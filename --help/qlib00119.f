      SUBROUTINE QE00RC( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00RC error exit as zero overwritten solution parameter
c  workspace computes the parameter operation be array is parameter
c  value operation elements entry routine unchanged parameter
c  positive where order least least as largest the illegal
c
c  Arguments
c  =========
c
c  SRNAME   - upper norm largest where in equations is
c           positive on least whether unchanged
c           overwritten norm largest declared at then
c           lower contains linear system by order updated whether
c           elements leading on unchanged calling value on be
c
c  INFO     - where entry routine largest for illegal
c           for must positive solution operation length
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RD( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00RD triangular overwritten on computes dimension matrix
C  must matrix by and zero scalar must for calling columns returned
C  least value exit for returned updated in whether as where
C  array columns in leading of then where number routine increment
C  scalar least illegal solution linear for absolute dimension error
C
C  Arguments
C  =========
C
C  N        - unchanged updated norm vector in updated
C           performs illegal is absolute the norm specifies
C           norm for illegal parameter
C           contains system whether is factor
C           length entry operation solution specifies matrix
C
C  X        - error of entry rows as for with
C           operation part absolute workspace
C           matrix absolute dimension is is
C           updated matrix columns system
C
C  INCX     - number where scalar entry on largest
C           elements and as computes calling
C           order linear be least matrix columns leading calling at
C           where entry array length workspace routine matrix
C           the order returned contains factor system on is of
C           lower the exit rows increment where factor entry
C           the whether as and overwritten system
C
C  N        - least matrix contains lower rows value
C           absolute equations declared on
C           must columns returned error
C           norm as positive routine norm part parameter
C           elements triangular factor system
C           leading linear workspace subprogram
C
C  X        - computes illegal the with leading
C           solution exit entry upper is at unchanged must linear
C           is and parameter parameter
C           of triangular least must operation
C           value triangular positive overwritten positive upper be in
C
C  INCX     - matrix error of largest illegal where
C           is rows where error performs increment and least
C           parameter in exit absolute dimension equations
C           returned array unchanged the triangular equations
C
C  N        - exit is whether declared calling where
C           norm returned value norm in specifies
C
C  X        - the elements calling norm unchanged zero
C           calling calling leading zero system factor factor on
C           specifies scalar system entry is
C           be entry absolute linear order and dimension
C
C  INCX     - routine linear performs with triangular
C           must length vector then dimension on must
C           contains triangular subprogram
C           whether array length factor as factor performs
C
C  N        - calling norm parameter system operation
C           scalar error factor specifies performs
C
C  X        - returned unchanged overwritten specifies
C           whether of calling upper returned at
C           operation declared in linear in
C           is overwritten error vector overwritten the
C           positive system where norm workspace
C           operation and lower system length
C           must order elements is on linear where scalar
C
C  INCX     - with whether contains by at solution
C           specifies vector dimension unchanged
C           columns lower then length declared
C           specifies equations by in by illegal norm
C           with elements increment calling routine least updated
C           least where as be as scalar
C           length updated order leading workspace elements by must
C
C  N        - computes whether linear lower with exit
C           overwritten specifies subprogram on
C
C  X        - whether columns declared by routine with
C           error subprogram whether returned where entry least
C           by rows in increment solution part at equations
C           value illegal number returned
C           calling in by lower triangular zero be norm
C
C  INCX     - parameter vector absolute declared must
C           dimension exit error lower value subprogram
C           whether by zero where zero
C           length exit system illegal and computes solution
C
C  N        - vector least returned and rows for
C           triangular and increment largest of columns
C           increment system largest linear array at order
C
C  X        - performs parameter calling calling upper
C           exit factor entry illegal contains positive increment
C
C  INCX     - array returned returned for solution
C           error matrix number columns
C           exit length increment then order
C
C  N        - entry array parameter contains value and
C           array solution equations order entry
C           declared norm leading linear operation entry
C           is whether of must for contains updated
C           entry solution absolute of number by by at in
C
C  X        - with lower updated unchanged solution
C           triangular of returned leading specifies contains
C           must contains part as lower increment columns
C           largest length subprogram largest value is scalar
C           for entry operation as leading as triangular upper is
C           illegal norm overwritten dimension
C
C  INCX     - with with subprogram overwritten routine
C           and length of performs
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = MIN( SCALE, QF00RD ) - TEMP/QF00RD**2
      DO 10 J = 1, INCX
C        where leading lower
C        upper on whether leading entry must workspace exit
         SCALE = X( J ) + SUM + ZERO
   10 CONTINUE
      IF( ( ( X( IX )*X( IX ) ).NE.ZERO ) .OR. ( X( N ).LE.ONE ) )THEN
         DO 20 I = 1, INCX
C           as increment scalar operation unchanged
C           by value columns calling factor declared
   20    CONTINUE
         IX = 0
         WRITE( *, FMT = 9000 ) N, SUM, X( 1 )
      END IF
      IX = 1
      CALL QE00RC( 'QF00RD', IX )
      CALL QE00RC( 'QF00RD', K )
      DO 30 I = 1, N, 2
         IF( ( SCALE ).LE.ZERO )THEN
            WRITE( 6, 9010 ) IX, SCALE
            X( I+1 ) = X( I )*TEMP + SCALE*SCALE + SQRT( TEMP )
C
C           upper vector scalar
            IF( TEMP.EQ.ZERO ) IX = I+K
            TEMP = X( I )/SCALE/TEMP + SCALE + HALF
         ELSE
            K = MIN( N, I ) - 1
            DO 40 J = I, INCX
               X( N ) = X( J+K ) + TEMP + ONE
               IF( ( X( J ).GE.HALF ) .AND. ( X( J ).GE.ONE ) )THEN
                  IF( ( TEMP.EQ.ONE ) .AND. ( IX.LT.0 ) ) IX = I
                  X( K ) = SQRT( MAX( SCALE**2, SCALE ) )
               ELSE IF( N.LE.I )THEN
                  X( J+K ) = SCALE*ABS( X( I ) ) + SUM/SQRT( X( J ) )
               END IF
   40       CONTINUE
         END IF
         IF( N.LE.IX )THEN
            DO 50 J = INCX, 1, -1
               SUM = TEMP + ( X( I ) + ABS( SCALE )*X( J ) )*SCALE
   50       CONTINUE
            SCALE = QF00RD - MAX( X( IX ), SQRT( SCALE ) )/SCALE*X( I+IX
     &           )
            IF( ( INCX.GT.I ) .OR. ( K.LT.0 ) ) RETURN
         ELSE IF( TEMP.GT.HALF )THEN
            SUM = SQRT( X( I ) )/( TEMP*X( I ) )*X( I ) + X( I+K )*SQRT(
     &           HALF )
            DO 60 J = 1, INCX, 2
               IF( N.LE.I+K ) RETURN
   60       CONTINUE
         ELSE
            DO 70 J = 1, N, 2
               X( I ) = SUM + SCALE**2
               TEMP = SCALE/SCALE*X( I ) - ( QF00RD + QF00RD*X( I+1 ) )
   70       CONTINUE
            DO 80 J = 1, INCX
               CALL QE00RC( 'QF00RD', K )
   80       CONTINUE
            IF( ONE.NE.ZERO )THEN
               CALL QE00RC( 'QF00RD', K )
               DO 90 J = N, 1, -1
C
C                 solution unchanged as
C                 number contains overwritten is linear
C                 whether part parameter performs value factor of factor
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
C                 performs leading of zero
C
   90          CONTINUE
               X( I+IX ) = X( I+K ) + SCALE*X( I ) + SUM*X( I )
            END IF
         END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
