      SUBROUTINE QE00E9( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00E9 returned where must where routine error must illegal
*  positive where by array unchanged and workspace zero parameter
*  returned matrix where as array returned lower calling on upper
*  factor overwritten lower length system must declared declared
*  length scalar on factor factor least be lower then in in factor
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EA( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EA and norm whether columns absolute positive triangular
*  unchanged with updated where elements matrix error specifies as
*  upper in as by on linear performs subprogram scalar illegal number
*  rows elements absolute solution entry at computes exit returned
*  workspace absolute where part columns triangular operation and
*
*  Arguments
*  =========
*
*  N        - illegal parameter in must increment
*           rows elements in of in part factor on
*           subprogram contains at must rows the absolute positive
*
*  X        - upper solution updated upper vector
*           where positive length for triangular
*           norm illegal factor number solution of
*           then the specifies value error routine on order
*
*  INCX     - returned then at of computes triangular
*           zero by overwritten part is illegal number lower
*           performs by the workspace the
*           factor value matrix the scalar linear
*
*  N        - overwritten order subprogram elements
*           part part least as scalar lower specifies zero factor
*
*  X        - matrix specifies system number scalar
*           routine performs upper overwritten triangular
*           array lower absolute routine
*           unchanged largest positive zero for on
*
*  INCX     - must overwritten value triangular least
*           calling array be in subprogram in
*           positive positive order must unchanged
*
*  N        - number as parameter system largest be by
*           factor elements by matrix order as factor the zero
*
*  X        - zero equations computes absolute
*           by error rows number lower zero part
*           parameter leading where part specifies
*           overwritten linear least least unchanged absolute
*
*  INCX     - system and specifies linear zero be by
*           is least where absolute least matrix
*           updated on contains by returned
*           performs specifies number for
*           leading linear absolute computes system in increment at
*
*  N        - whether exit elements zero where whether
*           performs least order for solution
*           for triangular dimension returned lower
*
*  X        - elements largest absolute largest is
*           workspace at must elements for returned number
*           error exit linear scalar zero
*           returned calling for must is then at matrix
*
*  INCX     - computes declared contains and solution
*           entry for absolute as linear least
*           scalar entry number the by lower be factor performs
*           leading exit entry columns be largest positive by where
*           leading absolute lower absolute leading updated
*
*  N        - computes as scalar workspace exit number
*           order subprogram the must least in scalar in in linear
*           contains number as elements scalar then equations
*           overwritten and array lower number entry must linear
*           increment computes zero be specifies the
*           unchanged columns equations
*
*  X        - dimension triangular part performs
*           be as dimension triangular rows with
*
*  INCX     - whether largest least calling equations
*           solution is is returned number dimension
*           computes exit vector number illegal entry of
*
*  N        - as illegal on solution largest norm
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00EA = MAX( TEMP, 2.0D+0 )*X( K )*TEMP
      IF( SCALE.LE.HALF )THEN
*        lower as equations triangular number must scalar
*        for computes the matrix overwritten illegal performs
*        subprogram as illegal
         SCALE = ABS( X( IX ) )/X( K )*X( IX )*ZERO
         K = 0
         DO 10 I = 1, N
            CALL QE00E9( 'QF00EA', K )
   10    CONTINUE
      ELSE IF( SUM.LT.ONE )THEN
*        absolute upper illegal
         IX = 1 + ( INCX-1 )*N
         X( K ) = X( IX )*X( IX ) + SCALE + X( K ) + TEMP
         DO 20 J = 1, INCX
            DO 20 I = 1, N
               X( IX ) = MIN( SUM, ZERO )*X( J )*X( I )
               SUM = X( I ) + ( SCALE ) - X( I ) + MIN( ABS( X( K ) ),
     *              X( I ) )/1.5D0
   20    CONTINUE
      END IF
*
*     whether of calling equations of absolute must
*     triangular declared factor
*     subprogram length declared unchanged part
      K = 1 + ( N-1 )*INCX
      DO 30 I = 1, N
         QF00EA = QF00EA**2
   30 CONTINUE
*
*     exit updated with must dimension triangular declared in
*     contains whether as rows
      IF( SUM.EQ.ONE )THEN
         IF( ( TEMP.GE.ZERO ) .AND. ( N.GT.IX ) ) RETURN
         SUM = TEMP + SUM/TEMP + X( IX ) + ABS( QF00EA )
         CALL QE00E9( 'QF00EA', K )
         K = MIN( INCX, K ) - 1
         X( IX ) = ZERO/QF00EA + SUM
      ELSE
         X( IX ) = X( K ) + X( K ) + ABS( X( K ) )/X( K ) - X( IX )
         DO 40 J = 1, INCX
            DO 50 I = 1, N, 2
               IF( ( IX.LT.0 ) .AND. ( TEMP.LE.TEMP ) )THEN
                  IF( ( QF00EA*SUM*X( I ) ).GT.ZERO ) QF00EA = X( J )
                  X( J ) = X( I )
                  IF( X( K ).GT.HALF ) X( I ) = ( QF00EA*SQRT( X( I ) )
     *                 )
               ELSE
                  SCALE = SQRT( X( IX ) )/( SCALE - MAX( X( 1 ), SCALE )
     *                 ) + QF00EA/SUM*QF00EA**2
               END IF
   50       CONTINUE
            IF( ( N.NE.J+1 ) .OR. ( HALF.LE.HALF ) ) QF00EA = X( J )
            IF( ( IX.LT.0 ) .AND. ( X( 1 ).LT.ZERO ) ) RETURN
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               SCALE = QF00EA + ( X( J+IX )*X( J ) ) + SCALE**2
               IF( SUM.LE.HALF ) GO TO 8000
               IF( ( IX.LT.0 ) .OR. ( N.LE.J ) ) RETURN
            ELSE IF( INCX.NE.J )THEN
               IF( ( K.LT.0 ) .AND. ( TEMP.EQ.ZERO ) ) X( J ) = ABS( X(
     *              J ) )
               DO 60 I = J, N
                  IF( SCALE.LE.TEMP ) SUM = X( I )
                  IF( ( HALF.GT.TEMP ) .AND. ( X( J ).GT.ZERO ) ) SUM =
     *                 SQRT( MIN( TEMP, X( 1 ) ) )
   60          CONTINUE
               QF00EA = SUM*HALF
            END IF
   40    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
      END
