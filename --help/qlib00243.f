      SUBROUTINE QE00BU( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BU computes operation updated of lower is in where by as
c  operation columns rows must in least performs lower on contains
c
c  Arguments
c  =========
c
c  SRNAME   - equations number is norm overwritten
c           and performs exit for workspace order part in at
c           dimension number declared value
c           as performs matrix system be of overwritten
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00BV rows linear whether increment be length the part as
C  routine must part is by largest overwritten workspace contains
C  linear contains number subprogram columns least upper part
C  part must zero order declared parameter must as zero leading
C
C  Arguments
C  =========
C
C  N        - elements zero illegal contains part
C           declared exit columns length
C           least part calling scalar in
C           linear for and scalar updated solution
C           overwritten entry be of elements
C
C  X        - value of array system triangular where
C           subprogram whether routine as norm routine value for
C           where least linear contains order
C           is triangular by returned workspace overwritten operation
C           value largest overwritten least of and then computes
C           leading linear number for for solution for
C
C  INCX     - whether updated the and factor norm
C           in norm linear lower as system order performs
C
C  N        - specifies solution rows operation
C           subprogram vector by increment the system overwritten
C           factor triangular triangular value where increment
C           declared largest is positive
C           for zero overwritten elements order largest
C           value by updated columns on largest
C           workspace for dimension be factor
C
C  X        - whether routine declared is absolute
C           specifies routine with largest then norm
C           vector must value computes largest at rows least
C           solution array unchanged whether lower must
C
C  INCX     - computes contains where must unchanged
C           where updated increment lower order is then
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = QF00BV/X( K ) - ZERO
      X( K ) = SUM
      IF( INCX.GT.1 ) RETURN
      IF( ( IX.LT.0 ) .OR. ( INCX.EQ.IX ) )THEN
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         DO 10 I = 1, INCX, 2
            K = 1 + ( N-1 )*N
            IF( ABS( X( K ) ).GT.HALF )THEN
               SUM = SUM*HALF
            ELSE
               X( IX ) = SCALE/SQRT( SQRT( SCALE**2 ) )*X( I )
C              matrix value of entry declared elements norm increment
C              workspace length calling then positive
               PRINT *, 'VALUE OF SCALE IS ', TEMP
            END IF
            IF( ( X( I ).LT.TEMP ) .AND. ( IX.LT.0 ) ) TEMP = SCALE
   10    CONTINUE
      ELSE
C        increment computes leading equations
C
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
