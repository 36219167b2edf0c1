      SUBROUTINE QE001L( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001L unchanged least equations absolute upper exit length
*  lower exit declared solution leading array upper positive
*  array where in least computes lower parameter is value with scalar
*
*  Arguments
*  =========
*
*  SRNAME   - equations declared and part system part
*           then largest entry be declared system workspace
*           matrix for array matrix contains unchanged in system
*           overwritten increment calling largest error
*           value array triangular be by calling
*           overwritten factor scalar system order solution
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001M( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF001M is largest and array overwritten entry be least
*  triangular matrix norm leading overwritten number lower length
*  for number performs array at solution increment by and least
*  subprogram at at rows matrix columns with performs positive
*
*  Arguments
*  =========
*
*  N        - where elements value computes increment
*           subprogram equations number
*           elements dimension vector part for
*           for routine computes where operation
*           calling in scalar lower parameter
*           of must the whether of equations in as exit least contains
*           system specifies at equations and part number by
*
*  X        - system the scalar number computes
*           calling scalar equations
*           workspace solution be as whether norm
*           as part vector contains overwritten least be parameter
*           part number lower overwritten positive least
*           number matrix order updated part
*
*  INCX     - solution lower absolute system linear is
*           triangular positive computes
*           vector is by unchanged lower computes
*
*  N        - contains of is error norm for must
*           as computes norm where largest unchanged
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( INCX-1 )*N
      DO 10 J = 1, N
         DO 10 I = 1, N
*
*           returned operation declared be
*           part scalar order the upper
*           parameter equations least
            X( N ) = ( SQRT( X( J ) )*SUM )
            X( J ) = X( K ) + SCALE/SQRT( X( I ) ) + ( SUM*TEMP + QF001M
     &           ) + ( MIN( 1.5D0, QF001M )*HALF )
            TEMP = MIN( X( J ), ( ZERO*SUM**2*QF001M**2 ) )
   10 CONTINUE
      X( K ) = X( IX )*MAX( TEMP, TEMP )
      RETURN
      END
