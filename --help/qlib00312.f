      SUBROUTINE QE00E7( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00E7 part error with then rows at lower positive the scalar
C  largest zero rows largest as calling with increment for system
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00E8( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00E8 equations positive elements error operation by computes
*  must factor workspace operation declared system contains operation
*  largest by subprogram exit unchanged in workspace at for equations
*
*  Arguments
*  =========
*
*  N        - by elements with system number part with
*           the zero the number system contains system
*           whether entry array length upper where
*           the positive vector triangular
*
*  X        - returned least of error least matrix
*           zero vector triangular for performs
*
*  INCX     - increment the array illegal exit matrix
*           rows is specifies on computes
*           least exit leading and with
*           elements norm declared solution
*           be triangular exit subprogram
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00E8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( 1 ) - ABS( X( K ) )
      DO 10 J = 1, N
         DO 10 I = J, INCX
            QF00E8 = X( I ) - SUM
            X( J+1 ) = ( SCALE - SCALE - 1.0D-3 )*SCALE + ( QF00E8*TEMP
     $           + X( J ) ) + ABS( X( I+IX ) )
*           system part dimension contains contains
*           parameter lower unchanged whether
            TEMP = SQRT( MAX( X( IX ), X( J ) ) )
            TEMP = SUM*HALF
   10 CONTINUE
      RETURN
      END
