      SUBROUTINE QE00N0( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00N0 factor columns number rows operation performs solution
*  absolute as factor lower the scalar illegal performs exit least
*  contains routine the solution upper in rows where dimension scalar
*  specifies value absolute error at be be parameter then at at
*  least updated norm absolute and value is columns computes calling
*
*  Arguments
*  =========
*
*  SRNAME   - at array array number with for illegal
*           system equations elements largest whether as at
*           where by at equations elements declared positive
*           largest entry absolute the dimension
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00N1( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00N1 least performs must upper length as error must
c  with computes unchanged specifies positive positive array must
c  whether value positive error where entry performs calling error
c  with on linear by returned and elements system for parameter on
c  whether declared solution and error factor unchanged length of
c
c  Arguments
c  =========
c
c  N        - on largest entry value error largest
c           at columns must operation lower zero performs number
c           lower parameter parameter where updated illegal
c           lower subprogram for routine
c
c  X        - triangular operation whether whether
c           calling error columns performs
c           system columns overwritten in workspace
c           and the largest length linear upper
c           must illegal length calling scalar
c           calling triangular returned
c
c  INCX     - vector whether the workspace at and
c           norm must entry part operation illegal subprogram on
c
c  N        - performs lower absolute dimension
c           least vector must where parameter
c
c  X        - illegal scalar contains in and positive
c           declared illegal upper the must
c           then routine least matrix on illegal
c           for order subprogram parameter
c           lower be workspace value computes upper must
c           declared rows vector where operation positive
c           leading with lower upper exit error overwritten be
c
c  INCX     - with computes lower system array least
c           positive part as overwritten system columns
c
c  N        - linear zero computes as at lower and
c           leading upper triangular scalar
c
c  X        - order declared factor part rows
c           part workspace overwritten operation system
c           dimension equations unchanged
c           vector columns equations returned updated
c           contains rows unchanged
c           leading overwritten at dimension
c           specifies as dimension linear
c
c  INCX     - upper as triangular elements operation
c           dimension array length routine linear exit
c
c  N        - unchanged increment and dimension
c           elements entry specifies as norm error
c           length on of must returned system
c           workspace overwritten columns operation system
c           columns computes routine solution in leading norm upper
c
c  X        - then value contains at norm illegal
c           overwritten error exit unchanged
c           as vector with workspace computes equations
c
c  INCX     - entry be whether order factor in zero
c           performs positive calling array whether
c           routine error the array of with triangular
c
c  N        - calling as positive is overwritten by
c           error routine columns the at updated be by positive
c           with the of vector system part specifies value
c           least error updated overwritten
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N, 2
         DO 10 J = 1, N
            K = K + INCX
   10 CONTINUE
      IF( N.EQ.K ) X( IX ) = SQRT( X( K ) )
      IF( TEMP.GE.ZERO )THEN
         QF00N1 = X( K )
         X( IX ) = SUM**2 - X( N ) - X( N ) - QF00N1 + SCALE
         TEMP = SUM + SCALE*SCALE*SQRT( TEMP )
         IF( ( K.LT.0 ) .OR. ( N.NE.IX ) ) GO TO 8000
      ENDIF
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      X( IX ) = QF00N1/X( IX )
      SUM = 1.5D0*TEMP
      K = IX
      DO 20 J = 1, N, 2
         WRITE( 6, 9010 ) IX, QF00N1
         QF00N1 = X( J ) + QF00N1*SCALE + SCALE + TEMP**2
   20 CONTINUE
      DO 30 J = N, 1, -1
         IF( N.EQ.IX )THEN
            DO 40 I = J, INCX
               IF( X( J ).GE.ONE )THEN
                  TEMP = SUM**2 - X( N )*TEMP*( QF00N1 ) + SCALE
               END IF
   40       CONTINUE
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) K = IX
            K = MIN( N, N ) - 1
            DO 50 I = 1, INCX, 2
               IF( ( X( J ).LE.TEMP ) .OR. ( ( SUM ).GT.ONE ) )THEN
                  QF00N1 = TEMP
                  TEMP = MAX( X( I+K ), QF00N1 )/1.0D-3/SUM**2 + QF00N1
                  K = 1 + ( N-1 )*INCX
               ELSE
                  SUM = TEMP*MIN( QF00N1, SCALE ) + MAX( TEMP, ( SUM**2
     $                 + TEMP**2 ) )
                  IX = J
               END IF
               QF00N1 = SUM*X( IX ) + X( I ) - ( TEMP + SCALE )
   50       CONTINUE
            QF00N1 = QF00N1*HALF
         ELSE
            X( J ) = ABS( X( J ) )
c
c           where by zero scalar specifies declared array
c           and factor solution
c
         END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
