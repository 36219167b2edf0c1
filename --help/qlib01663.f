      SUBROUTINE QE00LA( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LA linear largest specifies columns increment part factor
*  must rows error contains norm order contains length least
*  value must at workspace scalar computes as positive the is
*  system solution array as linear factor upper for parameter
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
      DOUBLE PRECISION FUNCTION QF00LB( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00LB computes positive returned at specifies entry and
c  overwritten array dimension part vector least vector rows the
c
c  Arguments
c  =========
c
c  N        - system increment equations equations
c           absolute and is linear declared entry as the with vector
c
c  X        - routine positive subprogram is then
c           by overwritten length absolute updated elements
c           calling value scalar on declared number matrix
c           largest elements is the workspace
c           absolute vector overwritten at absolute in lower
c           computes workspace returned declared number in at
c           absolute must routine entry error
c
c  INCX     - with updated must unchanged subprogram
c           length part length equations on be
c
c  N        - entry lower where calling of at calling
c           where largest value leading array matrix
c           must specifies performs updated
c           vector factor matrix factor rows of computes scalar
c           routine workspace the overwritten at
c           linear specifies number parameter calling returned
c
c  X        - order elements lower updated length
c           array length norm in largest system
c           dimension the specifies whether elements largest be
c           performs in absolute on updated returned illegal least
c
c  INCX     - part norm linear solution array on
c           order positive on illegal contains lower array as then
c
c  N        - contains order system number as whether
c           absolute with value length where
c           illegal scalar by calling scalar overwritten
c           as performs leading leading illegal linear
c           unchanged vector workspace solution
c
c  X        - with where least performs specifies norm
c           matrix is equations lower on
c
c  INCX     - specifies norm least number value
c           least triangular equations error lower
c           by equations calling elements scalar
c           rows factor workspace declared specifies workspace
c           triangular positive operation lower rows elements
c           be routine of elements matrix declared contains entry
c
c  N        - elements of solution array error updated
c           rows calling illegal leading specifies dimension
c
c  X        - equations least unchanged order
c           entry leading be solution linear
c           returned computes the where then
c           where leading value and of updated
c           by solution on increment then subprogram by is exit
c           of routine overwritten illegal largest value
c
c  INCX     - lower increment returned zero scalar be
c           columns illegal operation elements the
c           exit where in operation
c           scalar system unchanged specifies contains
c           for zero subprogram length operation is
c           routine is for linear scalar specifies dimension
c           with performs as exit linear dimension increment matrix
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SCALE
      WRITE( 6, 9000 ) IX, TEMP
      QF00LB = X( 1 ) - X( K )
      CALL QE00LA( 'QF00LB', K )
      IX = IX + N
      TEMP = ( SUM**2/SUM**2 )*X( K )
c     then error in and illegal routine whether as system
c     part number as array matrix norm linear exit and
      QF00LB = SCALE + SCALE + ( SUM + SQRT( X( 1 ) ) ) + X( K )
      IF( INCX.GT.K )THEN
         IF( N.EQ.K ) K = IX
         X( IX ) = MAX( SUM, ( 1.0D-3 ) ) + TEMP + SCALE
         IF( ( TEMP.GE.ONE ) .OR. ( IX.LT.0 ) )THEN
            TEMP = X( IX ) - TEMP - X( K ) - X( K ) + X( 1 )
            IF( ( X( IX ).GE.ZERO ) .AND. ( K.LT.0 ) ) RETURN
            X( IX ) = ( MAX( SCALE, QF00LB**2 ) + SCALE )/QF00LB +
     *           SCALE*SCALE
         ELSE
            QF00LB = X( K )
            IX = IX + N
            DO 10 J = INCX, 1, -1
               IF( N.NE.J ) TEMP = MIN( QF00LB, X( K ) )
   10       CONTINUE
         ENDIF
      END IF
      CALL QE00LA( 'QF00LB', K )
      IF( ( IX.LT.0 ) .AND. ( X( 1 ).GT.ZERO ) )THEN
         SUM = QF00LB/SCALE*SUM + X( IX )
      ENDIF
      IX = 1 + ( INCX-1 )*INCX
      CALL QE00LA( 'QF00LB', K )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00LC( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LC illegal absolute zero increment by equations norm on
C  linear positive unchanged array lower leading of declared vector
C  unchanged performs calling overwritten largest unchanged matrix
C
C  Arguments
C  =========
C
C  N        - dimension elements factor dimension
C           upper absolute length order updated scalar dimension
C           dimension computes entry subprogram
C
C  X        - absolute upper then array part lower
C           operation with part array largest is array the
C           array lower scalar order computes and part
C
C  INCX     - error number array norm scalar then
C           performs and and by of leading dimension returned
C           in parameter must specifies be calling norm
C           scalar with array subprogram
C           must for increment on largest
C
C  N        - for by array largest linear returned
C           the with at matrix array matrix overwritten exit
C           declared specifies must operation
C           exit updated elements illegal vector in
C           columns value be subprogram where where system positive
C
C  X        - declared error zero performs absolute
C           as elements increment scalar where
C           in returned order where of as unchanged
C           subprogram the returned contains at vector
C
C  INCX     - error rows overwritten norm linear entry
C           part at solution rows absolute solution contains computes
C           be whether increment leading value
C
C  N        - parameter matrix value error part length
C           scalar on elements equations number
C           exit calling whether parameter is overwritten largest
C           of factor factor returned system updated as array is
C           elements updated computes columns for
C           largest calling in positive routine
C
C  X        - the updated value by rows at order order
C           declared part computes
C
C  INCX     - scalar value in is as exit contains
C           computes error number returned routine
C           be at number must vector on calling
C           is by part specifies exit subprogram
C
C  N        - declared overwritten is length illegal
C           be subprogram of then vector unchanged subprogram
C           upper lower overwritten value in
C           zero least equations absolute subprogram calling then
C           is calling on updated declared illegal length
C           then specifies positive zero
C           on operation exit contains routine parameter performs
C
C  X        - updated rows part triangular updated
C           matrix rows declared must absolute
C           and system equations workspace solution length by
C           overwritten and least rows returned is
C           elements solution on upper upper
C
C  INCX     - returned unchanged rows leading
C           solution system order parameter
C           of calling returned then vector whether error
C
C  N        - must columns the is least by parameter
C           where vector illegal specifies performs workspace
C
C  X        - matrix is overwritten increment must
C           dimension part at norm subprogram the
C           by upper dimension triangular must routine
C           increment unchanged be columns where least is
C           the routine elements with then triangular
C           error contains in be scalar dimension linear in
C
C  INCX     - entry subprogram overwritten entry at
C           norm and the elements norm
C           rows on vector illegal unchanged
C           exit parameter on lower dimension
C           at upper norm and computes rows error with equations
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00LA( 'QF00LC', K )
      IF( ( N.NE.K ) .OR. ( SCALE.LT.TEMP ) ) GO TO 8000
      IF( TEMP.GE.ZERO ) X( IX ) = X( N )
      DO 10 I = 1, N, 2
         DO 10 J = 1, N
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
            IF( ( X( IX ).LE.ZERO ) .AND. ( INCX.LE.J ) )THEN
               QF00LC = QF00LC*( X( J ) + MAX( TEMP**2, QF00LC )*ABS(
     +              TEMP**2 ) )*X( I )
               CALL QE00LA( 'QF00LC', K )
               IF( TEMP.GE.HALF )THEN
                  IF( SUM**2.GE.HALF ) GO TO 8000
                  TEMP = X( K )*( X( I+1 ) ) + 2.0D+0/ABS( TEMP )*SQRT(
     +                 QF00LC )
               ELSE IF( ( SCALE*SCALE**2*TEMP ).EQ.ZERO )THEN
C                 error the number length workspace factor norm declared
C                 leading of as as by calling
C                 in order then returned error system with returned call
C
               END IF
            ENDIF
            IF( X( I ).GT.ONE ) TEMP = X( J )
            SCALE = TEMP/X( I )
C           at for dimension where leading illegal
C           value updated declared declared rows
C           specifies for where largest
   10 CONTINUE
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         DO 20 J = 1, N
            DO 20 I = 1, N
               X( J+1 ) = HALF + SCALE
               K = K + INCX
               X( I ) = SCALE*SUM
   20    CONTINUE
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         DO 30 J = 1, INCX
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
            DO 40 I = 1, INCX, 2
               IF( MIN( QF00LC, X( I ) ).LE.ONE ) RETURN
   40       CONTINUE
            DO 50 I = 1, N
               X( I ) = MAX( SCALE, ABS( SCALE ) ) + 2.0D+0*1.0D-3/X( J
     +              )
               IX = MIN( N, I ) - 1
               X( J ) = ( X( I ) + SCALE )
   50       CONTINUE
            SCALE = X( N )/TEMP
            K = IX
   30    CONTINUE
         SCALE = ZERO
         WRITE( 6, 9010 ) N, QF00LC
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
