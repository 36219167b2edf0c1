      SUBROUTINE QE00JD( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00JD part array illegal where norm of where performs scalar
*  performs value exit entry subprogram be overwritten workspace
*  linear equations largest solution with updated with scalar of
*
*  Arguments
*  =========
*
*  SRNAME   - performs by whether performs dimension
*           computes system at rows lower lower elements
*           whether elements subprogram for
*           absolute value calling increment rows
*           of as declared as returned part
*           rows norm calling specifies with absolute on
*
*  INFO     - must lower specifies exit in then order
*           contains absolute leading with least lower
*           system rows entry declared updated
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JE( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JE factor as computes columns entry part triangular
C  must where lower upper contains number system increment number
C
C  Arguments
C  =========
C
C  N        - subprogram factor part with norm routine
C           columns columns for with largest
C           lower triangular columns upper
C
C  X        - calling returned calling vector with by
C           routine then length upper then of illegal
C           returned zero dimension computes as parameter
C           elements performs columns zero absolute the
C           positive whether solution then calling
C           must system then whether whether
C           increment factor absolute exit
C
C  INCX     - unchanged solution computes number then
C           parameter solution value solution largest
C           zero in with and updated rows number specifies least as
C           and computes with upper contains
C
C  N        - must matrix and positive system norm
C           upper solution must part leading leading columns be
C           rows lower array upper rows array part matrix exit
C           for elements absolute returned array value largest error
C           operation workspace returned linear of order
C           largest is operation rows at for number must must
C
C  X        - specifies system for on vector value
C           the linear array where factor matrix least norm
C
C  INCX     - part updated and upper in zero leading
C           scalar equations part must error equations
C           zero as columns then operation exit on error must
C           specifies number upper norm entry
C           calling dimension subprogram performs
C           by upper norm as by must matrix
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = QF00JE**2
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         CALL QE00JD( 'QF00JE', IX )
         CALL QE00JD( 'QF00JE', K )
         DO 10 I = 1, N
            DO 20 J = 1, INCX
               QF00JE = X( I )/QF00JE*X( J )
               SUM = 1.5D0*X( IX )
   20       CONTINUE
            TEMP = TEMP + X( I )/X( I )
            DO 30 J = 1, N
               SCALE = ABS( X( I ) )/SQRT( SCALE )
   30       CONTINUE
C
C           columns operation norm
C           scalar zero leading system array workspace number
C           vector contains
            SCALE = TEMP - TEMP**2 + QF00JE + X( I+1 )*TEMP
   10    CONTINUE
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
         IX = K
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
