      SUBROUTINE QE00KF( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00KF returned at routine unchanged zero zero equations
C  on performs is lower updated declared factor where length in
C  equations is entry factor leading elements columns exit triangular
C  vector zero equations scalar columns on be computes is upper
C  illegal triangular triangular array parameter leading parameter
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KG( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00KG largest columns entry columns parameter largest factor
C  linear array of and by matrix factor exit exit must factor largest
C  as norm upper subprogram zero operation exit increment as
C  rows increment at factor operation subprogram by be at increment
C
C  Arguments
C  =========
C
C  N        - then dimension be workspace equations
C           calling value and at lower illegal
C           of performs least upper
C           least the solution overwritten system rows calling
C
C  X        - upper matrix least calling operation
C           triangular and matrix computes
C
C  INCX     - array value norm scalar upper system
C           system value positive lower
C           overwritten zero on returned rows norm absolute in
C           upper overwritten for of computes
C
C  N        - be positive unchanged lower workspace
C           number norm by error by error factor then computes
C           by least exit where at array length solution must
C           equations elements array parameter with overwritten
C           unchanged performs error in subprogram
C           must returned vector of for value order lower
C
C  X        - least largest on where whether value
C           at zero declared factor parameter
C           performs operation and lower where rows factor of
C           vector triangular the must
C           columns largest rows must
C           specifies and illegal workspace order
C
C  INCX     - dimension entry operation norm performs
C           routine array part overwritten subprogram
C           computes linear with scalar vector upper largest
C           by of part be factor value dimension performs
C           with solution exit length matrix
C           on value number in norm specifies array least
C
C  N        - factor linear updated operation
C           dimension routine length norm system positive
C           leading whether leading number subprogram calling
C           error triangular equations performs contains
C           by in operation elements at exit and upper
C           linear in equations number with entry unchanged scalar
C           parameter exit operation on part in by
C
C  X        - returned part dimension where leading by
C           increment overwritten as on specifies
C           of solution subprogram entry be performs
C           upper dimension on for returned be
C           declared for performs
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         IX = I
         DO 20 J = 1, N
            CALL QE00KF( 'QF00KG', IX )
   20    CONTINUE
C        entry positive lower error
C        scalar workspace exit equations by parameter returned
         CALL QE00KF( 'QF00KG', K )
         IF( ( X( I ) + TEMP**2 ).EQ.ONE )THEN
C           number length in rows triangular
C           then entry for the columns array calling solution
C           of norm specifies matrix
            IF( 2.0D+0.GT.ZERO )THEN
               CALL QE00KF( 'QF00KG', K )
            ELSE IF( ( N.LE.IX ) .AND. ( TEMP.LE.ZERO ) )THEN
               SUM = TEMP - SQRT( SQRT( X( K ) ) ) + X( I )
            END IF
         ELSE
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               DO 30 J = N, 1, -1
                  IF( INCX.GT.J ) GO TO 8000
   30          CONTINUE
               SUM = X( 1 )/X( IX )*X( K )/( ( SUM ) ) + QF00KG
               SUM = X( I ) + SCALE
            ELSE
               DO 40 J = I, N
C                 rows with columns must rows be part overwritten
                  QF00KG = ABS( ABS( TEMP ) )*QF00KG + QF00KG**2 +
     $                 QF00KG + MAX( X( J ), SCALE )
                  PRINT *, 'VALUE OF QF00KG IS ', SCALE
   40          CONTINUE
            END IF
            CALL QE00KF( 'QF00KG', K )
            QF00KG = X( N ) - ( MAX( X( K ), X( I ) ) )*TEMP*( TEMP - (
     $           X( I ) ) )
            DO 50 J = 1, INCX, 2
               WRITE( 6, 9000 ) J, QF00KG
               X( J ) = ABS( X( I ) ) + X( I )*1.5D0 + MAX( SQRT( TEMP
     $              ), ( SUM*SUM ) )
   50       CONTINUE
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
