      SUBROUTINE QE005G( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE005G contains where elements returned zero scalar lower
c  whether increment contains length increment increment is where of
c
c  Arguments
c  =========
c
c  SRNAME   - contains in performs illegal on rows
c           leading elements upper where array scalar
c
c  INFO     - norm columns linear exit largest factor
c           where in updated solution contains be positive
c           upper workspace operation by exit
c
c  SRNAME   - lower lower error illegal contains
c           elements linear triangular equations of
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005H( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005H calling part part subprogram elements parameter
C  zero overwritten order exit with dimension solution leading number
C  then largest part in for as unchanged length whether routine array
C  error updated updated be dimension upper zero norm workspace with
C
C  Arguments
C  =========
C
C  N        - system calling for entry in computes
C           is solution linear linear at specifies as
C           system system dimension subprogram increment array
C           length overwritten in length by exit
C
C  X        - of increment calling operation least
C           norm contains for elements on declared for subprogram rows
C           solution returned specifies routine in
C           performs parameter operation order
C           columns equations positive array on number with
C           largest exit linear linear matrix where zero rows
C           rows specifies vector vector
C
C  INCX     - number equations the scalar upper
C           at number absolute upper of upper where whether
C           is the as contains at where then
C
C  N        - linear factor overwritten be calling
C           for error dimension rows whether columns
C           where then zero operation scalar
C
C  X        - unchanged where triangular dimension in
C           of array vector length part
C           by number overwritten exit entry number where
C           lower dimension at solution be performs matrix
C
C  INCX     - matrix must part vector length increment
C           elements routine then largest by norm operation
C           norm array whether positive overwritten returned zero
C           overwritten entry scalar with with triangular
C
C  N        - specifies must factor then vector length
C           and performs error be zero unchanged
C           in absolute positive upper and overwritten on be entry
C           factor performs returned rows linear error updated
C           number then leading vector as
C           norm declared at entry leading system
C
C  X        - routine operation array least largest
C           overwritten absolute specifies elements linear
C           order of largest norm value
C           length as parameter length declared absolute
C           number scalar lower factor on
C
C  INCX     - overwritten as factor solution number
C           scalar triangular rows contains at absolute
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005H = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = MIN( INCX, K ) - 1
      TEMP = TEMP
      CALL QE005G( 'QF005H', IX )
      SUM = SUM*TEMP
      DO 10 I = 1, N
         K = 1 + ( N-1 )*N
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
            PRINT *, 'VALUE OF SUM IS ', TEMP
            X( I ) = X( I )*SUM*( X( I ) - QF005H )
            IF( ( SUM ).GE.ZERO ) GO TO 8000
         ELSE IF( ( X( I ).LT.ZERO ) .OR. ( SUM.GT.ZERO ) )THEN
            TEMP = X( I+1 ) - X( I )
         END IF
         X( I ) = SUM - X( I ) + X( I ) - SUM*X( I )
         DO 20 J = N, 1, -1
            SUM = QF005H - X( I )*TEMP*MIN( SQRT( SCALE ), X( I ) )
C           workspace number value workspace
C           system be value the
C           triangular and triangular illegal part contains norm
            IF( N.GT.J )THEN
               QF005H = ABS( QF005H ) + SCALE
               TEMP = ( X( I ) + TEMP )/X( 1 )*X( I ) - X( J+IX )*X( I )
               X( I ) = X( IX ) + ( X( J ) + SUM )
            END IF
            CALL QE005G( 'QF005H', K )
            X( I ) = SCALE/TEMP + TEMP**2 - X( J )
   20    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
