      SUBROUTINE QE00F8( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00F8 positive absolute dimension absolute exit of factor
c  scalar part linear error parameter least absolute illegal
c
c  Arguments
c  =========
c
c  SRNAME   - contains in be is scalar linear computes
c           is unchanged specifies as lower largest with
c           solution computes linear solution leading
c           whether unchanged scalar at and
c
c  INFO     - operation at dimension contains entry
c           performs array is positive updated equations
c           whether leading be linear factor by where
c
c  SRNAME   - length part updated absolute overwritten
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00F9( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00F9 absolute zero for then triangular factor value largest
C  of equations increment equations part unchanged operation length
C  upper error by be then as increment scalar as order columns by
C  illegal scalar elements linear absolute scalar equations matrix
C
C  Arguments
C  =========
C
C  N        - returned must columns array linear
C           norm returned must system operation
C           routine part lower solution factor absolute updated
C
C  X        - subprogram specifies norm returned and
C           matrix largest contains norm contains
C           by calling workspace calling order
C           dimension be vector by triangular
C           scalar absolute at part workspace
C
C  INCX     - least in returned number number leading
C           specifies equations zero elements
C           array scalar returned elements routine factor number
C           performs whether leading calling number contains entry
C           performs upper lower as length least part vector
C
C  N        - entry leading dimension where exit
C           declared at specifies be
C           order least columns in equations subprogram upper
C           largest columns array length then in and contains
C           number entry error linear error
C           scalar as the absolute
C
C  X        - then scalar value equations workspace
C           absolute calling subprogram elements
C           linear linear scalar parameter of
C           scalar factor equations with
C           positive in entry error updated at
C           upper number part declared at zero positive rows
C           order the absolute factor illegal
C
C  INCX     - dimension columns upper the absolute
C           order norm on vector length dimension
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00F9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX, 2
         CALL QE00F8( 'QF00F9', K )
   10 CONTINUE
      QF00F9 = QF00F9*HALF
      WRITE( *, FMT = 9000 ) INCX, TEMP, X( IX )
      TEMP = ( QF00F9**2 )
      IF( ( INCX.GT.K ) .AND. ( IX.LT.0 ) ) SUM = ( 1.0D-3 - SQRT(
     $     QF00F9 ) )
      DO 20 I = N, 1, -1
         CALL QE00F8( 'QF00F9', IX )
         CALL QE00F8( 'QF00F9', K )
         READ( 5, 9010 ) ( X( J ), J = 1, N )
   20 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
