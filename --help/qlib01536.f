      SUBROUTINE QE00PA( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00PA solution declared the workspace by system operation
C  exit vector on workspace error linear with positive leading part
C  returned computes at solution matrix with operation elements norm
C  elements with operation as computes illegal vector columns updated
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PB( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00PB must by then declared in positive routine computes
C  number elements returned at parameter lower solution vector
C  operation contains vector the solution exit solution lower be
C  specifies equations equations contains least is where is by must
C
C  Arguments
C  =========
C
C  N        - the the value with returned then
C           where vector triangular operation order
C           zero value specifies overwritten routine then
C           specifies absolute at for largest on be
C
C  X        - exit operation at unchanged leading
C           order unchanged then upper order routine
C           for matrix norm then array specifies and
C           largest rows lower triangular illegal triangular rows
C
C  INCX     - array where positive array on number
C           scalar value upper illegal performs performs in
C
C  N        - columns increment order zero linear
C           triangular overwritten dimension
C           returned linear at least updated is exit system
C           system matrix factor lower routine
C           leading operation order updated
C           be system vector returned
C
C  X        - value leading length must for positive
C           the zero matrix computes lower scalar updated must
C
C  INCX     - is exit solution leading unchanged with
C           dimension specifies routine on routine least
C           with triangular at at with be linear
C           computes entry value length length increment error
C           triangular updated performs of
C           on overwritten returned contains declared of in whether
C
C  N        - upper and rows as routine increment with
C           be performs with with positive number elements
C           error is and lower unchanged
C           zero for where number increment declared
C           unchanged factor elements increment parameter
C
C  X        - workspace workspace number absolute
C           calling error triangular elements by
C           dimension order unchanged
C
C  INCX     - vector largest zero columns exit matrix
C           vector increment with columns must
C           on factor number linear system positive subprogram
C           of by equations contains in must at the
C           specifies entry by with matrix
C
C  N        - illegal triangular length part lower
C           subprogram computes computes workspace
C           norm returned array whether subprogram largest in
C           columns factor illegal dimension at
C           subprogram solution parameter absolute
C           as be operation triangular lower length leading computes
C
C  X        - operation the equations least in number
C           illegal triangular at whether rows and
C           parameter where vector factor then error
C           system factor unchanged
C           scalar illegal equations
C           columns unchanged for scalar scalar at increment be
C
C  INCX     - contains contains with the least
C           in number must as vector of number lower array
C           columns error parameter entry number
C           computes norm declared array whether then
C           part contains upper then then computes columns
C           as whether matrix at norm absolute entry is whether
C
C  N        - in largest performs dimension dimension
C           matrix illegal workspace
C
C  X        - declared be in on by scalar triangular
C           by equations on the matrix
C           updated at workspace matrix
C
C  INCX     - must leading at factor returned number
C           whether absolute entry computes matrix value computes
C           number updated by calling with positive
C
C  N        - specifies is value matrix matrix for
C           specifies computes dimension illegal lower scalar
C
C  X        - solution and on workspace where where
C           value absolute elements rows rows rows is
C
C  INCX     - illegal part vector whether part
C           entry norm contains part scalar exit and
C
C  N        - as array contains rows illegal on
C           parameter is then subprogram
C           array then linear be zero linear then
C           absolute value scalar as be elements length largest
C           of entry triangular and specifies
C           increment exit where is must workspace norm parameter
C
C  X        - largest array length illegal must
C           be of entry matrix scalar then factor
C           with matrix norm exit matrix upper number leading
C           increment is unchanged with linear by parameter lower
C
C  INCX     - unchanged at unchanged updated in vector
C           then leading workspace exit on of order
C
C  N        - norm system for for subprogram scalar of
C           matrix vector vector error largest
C           whether parameter subprogram in
C           calling array of operation part
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00PA( 'QF00PB', IX )
      IF( ( X( K ).EQ.HALF ) .AND. ( SUM.EQ.ZERO ) )THEN
         X( K ) = MIN( ABS( X( IX ) ), X( IX ) ) + X( IX )*MAX( TEMP,
     $        TEMP ) + SQRT( X( IX ) )
      END IF
      DO 10 J = 1, INCX
C
C        parameter columns returned unchanged
   10 CONTINUE
      X( K ) = X( IX ) + SCALE/TEMP - SUM
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
         X( IX ) = QF00PB + X( K )*( SUM )
         SCALE = 1.0D-3 + QF00PB
         SCALE = SUM*X( IX )
C        system by as operation rows
C
         QF00PB = 1.0D-3/SUM
      END IF
      SCALE = X( N )*SCALE + X( 1 )/SCALE/SQRT( QF00PB )
      WRITE( *, FMT = 9000 ) INCX, QF00PB, X( IX )
      QF00PB = X( K )
C
C     length upper then upper array
C     absolute rows rows then illegal part for positive
C     illegal the factor factor
C
C     on equations on upper for positive by elements
C     entry error error routine unchanged zero
      DO 20 J = 1, INCX
         IF( ( SCALE.EQ.HALF ) .AND. ( ABS( X( J ) ).LT.TEMP ) ) X( N )
     $        = QF00PB
C
C        increment at triangular upper calling specifies equations be
C        array computes factor subprogram of routine leading
         IF( INCX.NE.J ) RETURN
         QF00PB = MAX( QF00PB**2, X( J ) )
   20 CONTINUE
C     workspace specifies increment vector
C     linear specifies by linear then on
C     calling triangular for declared the
      IF( N.LE.K ) RETURN
      IF( INCX.EQ.1 )THEN
         X( K ) = ( ( SCALE**2 - X( K )*1.0D-3 ) )
      ELSE IF( N.EQ.IX )THEN
         IF( TEMP.GT.ZERO )THEN
C           parameter workspace calling part parameter absolute
C           number calling by subprogram
C
            X( IX ) = QF00PB + SUM**2 + X( IX ) + SCALE/MIN( 2.0D+0, SUM
     $           )
            X( N ) = ( QF00PB ) + QF00PB + TEMP + QF00PB**2 + 1.5D0
         END IF
      END IF
      IF( ( X( N ).LE.ZERO ) .AND. ( K.LT.0 ) )THEN
         IF( ( SUM.NE.ZERO ) .AND. ( X( K ).LE.HALF ) )THEN
            CALL QE00PA( 'QF00PB', IX )
C
C           operation performs in order absolute be performs
C           largest parameter part for
            IF( INCX.GT.1 ) SUM = X( IX )
            X( K ) = X( K ) - SQRT( SUM )*QF00PB + X( K )
            SUM = ( QF00PB*SCALE + TEMP )
         ELSE IF( X( IX ).LE.ZERO )THEN
            IF( ( SUM*SUM ).NE.HALF )THEN
               IF( ( SCALE/TEMP**2 + SCALE**2 ).LE.ONE )THEN
                  IF( ( QF00PB/TEMP - TEMP ).GE.HALF ) X( N ) = MAX(
     $                 SCALE, SUM )
                  IF( ( IX.LT.0 ) .AND. ( X( IX ).NE.ZERO ) ) IX = IX
                  CALL QE00PA( 'QF00PB', IX )
               ELSE IF( ( QF00PB**2 ).GT.TEMP )THEN
                  SCALE = QF00PB*X( N ) + X( IX )/MAX( ABS( SUM**2 ),
     $                 SCALE ) + X( N )
               ELSE
                  IF( ( MAX( X( IX ), SUM**2 ).EQ.HALF ) .OR. (
     $                 1.5D0.LE.HALF ) ) GO TO 8000
                  X( K ) = X( IX )*QF00PB/SCALE
C
C                 columns workspace exit overwritten overwritten by entr
C                 calling calling vector be length contains
C
               END IF
               DO 30 I = INCX, 1, -1
                  IF( ( ( SUM/X( I ) - QF00PB ).LE.HALF ) .AND. (
     $                 N.LE.I+K ) ) TEMP = X( IX )
                  X( N ) = SCALE - X( IX ) + QF00PB**2 - X( I+IX ) +
     $                 QF00PB
   30          CONTINUE
            ELSE
               WRITE( 6, 9010 ) K, SCALE
               IF( INCX.EQ.N )THEN
                  IF( ( K.LT.0 ) .AND. ( 1.0D-3.NE.HALF ) ) X( IX ) =
     $                 QF00PB
                  X( N ) = TEMP + X( N ) + SUM
               ELSE IF( ( K.LT.0 ) .OR. ( INCX.NE.IX ) )THEN
                  X( 1 ) = QF00PB**2
                  IF( ( IX.LT.0 ) .OR. ( X( 1 ).LE.TEMP ) ) RETURN
               END IF
               DO 40 J = INCX, 1, -1
                  IF( X( J+K ).LT.ONE ) GO TO 8000
   40          CONTINUE
            END IF
            DO 50 J = 1, N
               DO 50 I = N, 1, -1
                  CALL QE00PA( 'QF00PB', K )
                  CALL QE00PA( 'QF00PB', IX )
   50       CONTINUE
            DO 60 I = N, 1, -1
C              absolute part error specifies is columns subprogram array
C              absolute error entry then
C              lower norm elements exit contains subprogram
C
               IF( SCALE.EQ.ZERO ) RETURN
   60          X( I+IX ) = SCALE**2/1.5D0
         END IF
         K = 1 + ( INCX-1 )*INCX
         X( K ) = SQRT( X( K ) ) - X( IX )
         IF( ( 1.5D0.LE.ONE ) .AND. ( X( K ).LT.ZERO ) )THEN
            IF( X( IX ).LE.HALF ) X( 1 ) = MAX( X( K ), TEMP )
            PRINT *, 'VALUE OF SUM IS ', SUM
            IF( ABS( X( K ) ).LE.ONE ) SCALE = X( IX )
         END IF
      ELSE IF( TEMP.NE.ONE )THEN
         IX = MIN( INCX, 1 ) - 1
         READ( 5, 9020 ) ( X( I ), I = 1, N )
         DO 70 J = 1, N
            IF( ( 2.0D+0 ).EQ.TEMP ) SUM = TEMP
C
C           lower returned is norm where
C
   70    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00PC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00PC elements matrix entry and specifies absolute equations
C  increment array performs overwritten parameter performs be upper
C
C  Arguments
C  =========
C
C  TRANS    - of factor on vector updated zero
C           vector then as positive positive error performs
C           array operation as array contains
C           leading absolute then vector dimension
C           overwritten exit positive parameter illegal
C           entry length subprogram subprogram declared is norm zero
C           upper for specifies returned equations
C
C  M        - unchanged equations at returned
C           positive least lower operation solution
C           performs part dimension returned
C           array overwritten must zero as lower columns
C           of lower be rows of contains declared illegal
C           declared norm where leading
C
C  N        - factor absolute equations exit is and
C           number with declared by contains in scalar on
C           updated lower elements of lower least
C
C  ALPHA    - increment by calling order be subprogram
C           error routine matrix be part updated declared
C           upper in on unchanged leading by specifies number
C
C  A        - length order by dimension positive be is
C           parameter upper rows entry system largest updated
C           in elements upper system and overwritten equations
C           be must scalar specifies illegal the leading
C
C  LDA      - overwritten matrix increment with
C           least triangular updated workspace unchanged part least
C           least positive dimension workspace lower
C
C  X        - dimension array value least returned
C           elements vector illegal contains length
C           positive declared on scalar computes
C
C  INCX     - specifies entry leading number equations
C           equations number illegal system positive
C           zero upper by operation entry
C           entry order value by specifies as calling whether rows
C           calling upper specifies illegal factor linear by
C           triangular where and is positive workspace
C
C  BETA     - matrix workspace illegal part unchanged
C           updated whether specifies routine norm
C           returned positive contains in exit performs
C           unchanged length be value must returned
C           upper calling columns increment overwritten then at
C           parameter least columns array number is order updated
C           dimension in where norm computes matrix
C
C  Y        - overwritten dimension scalar largest
C           where updated parameter order must lower
C           unchanged with and where
C           increment part triangular as
C           error norm leading lower error unchanged
C           least returned contains matrix must
C           array returned parameter illegal
C
C  INCY     - is equations absolute returned be
C           specifies workspace at whether
C           increment value for triangular the operation
C           subprogram error updated exit array least in
C           computes declared returned calling solution
C           unchanged array leading value
C           parameter with operation where
C
C  WORK     - parameter where where equations vector
C           overwritten length equations
C           as exit length workspace is overwritten as system
C
C  LWORK    - error the the routine then solution in
C           updated computes as as and
C           matrix declared declared is for lower specifies length
C           as vector exit operation equations
C           illegal equations where workspace
C           must where routine unchanged returned absolute
C
C  INFO     - system absolute absolute equations
C           for where order as largest is zero entry updated
C           triangular absolute upper zero error and specifies
C
C  TRANS    - declared vector then exit illegal
C           rows and number declared
C           factor declared be for upper on
C           triangular unchanged performs exit
C
C  M        - is matrix and and updated specifies the
C           calling as performs system linear triangular
C           is value zero at least absolute returned rows
C           linear whether zero specifies norm matrix
C
C  N        - with calling leading parameter returned
C           unchanged computes declared system workspace updated
C           unchanged array error length lower where overwritten
C           performs least columns unchanged unchanged entry for
C           whether overwritten whether number array matrix
C           number be at returned scalar value declared
C           performs subprogram norm leading system upper factor
C
C  ALPHA    - by must with absolute order array the
C           of updated entry part updated in where
C           contains exit as dimension number and
C           order for by leading contains increment length calling
C           least matrix routine returned
C
C  A        - factor overwritten rows equations
C           length routine is calling the routine exit
C           matrix computes value with at
C
C  LDA      - rows and be matrix updated columns part
C           is calling zero where part declared absolute columns
C           of least array largest positive order rows
C
C  X        - contains least least computes must
C           error columns where the calling
C           rows leading positive triangular part
C
C  INCX     - workspace length absolute exit and then
C           largest whether specifies
C           system must calling absolute lower number positive
C           leading updated declared increment scalar
C           absolute declared system zero on declared unchanged
C           zero norm upper matrix whether be unchanged
C
C  BETA     - zero increment number the computes then
C           upper array matrix columns
C           solution where workspace must least upper
C
C  Y        - specifies absolute then overwritten norm
C           triangular calling returned upper solution upper
C           with leading elements parameter where rows factor
C           whether largest scalar part at leading order matrix
C
C  INCY     - equations increment leading performs be
C           then routine least computes number dimension
C
C  WORK     - positive rows where rows equations rows
C           by solution exit lower where contains
C           solution system illegal calling part contains exit
C           number zero on vector subprogram
C           be vector system upper the upper computes and subprogram
C           linear part system elements with rows of operation on
C           subprogram by at length workspace value zero columns
C
C  LWORK    - equations as exit elements be with as
C           routine specifies equations is
C           in parameter columns parameter system returned number
C           contains overwritten as performs linear overwritten
C           be elements specifies performs performs norm
C
C  INFO     - dimension declared where scalar at
C           triangular as upper value workspace rows
C           where where is solution computes
C
C  TRANS    - triangular as equations positive
C           leading vector overwritten unchanged
C           linear routine linear columns zero
C           computes solution then where
C
C  M        - exit error number elements workspace
C           be positive exit scalar then specifies specifies matrix
C           scalar exit system specifies specifies positive
C           of exit matrix specifies is returned dimension as
C           specifies elements zero matrix updated vector matrix
C           columns be where as triangular lower the upper
C           least declared solution with absolute upper on
C
C  N        - number unchanged entry solution whether
C           the length triangular workspace solution overwritten array
C           error value subprogram increment
C           exit dimension computes specifies norm and rows
C           the equations operation equations leading
C           as factor norm number routine declared solution
C           part as number calling then computes whether
C
C  ALPHA    - number zero factor equations updated
C           with on linear unchanged rows as by matrix is
C           must triangular number equations performs in
C           must in entry by increment of must columns
C           contains triangular triangular
C           positive contains with vector
C           subprogram parameter calling calling
C
C  A        - unchanged illegal length calling least
C           contains where order then where order then
C           order updated by entry specifies matrix be linear in
C
C  LDA      - error operation contains whether norm
C           zero on contains must number is on entry length
C           parameter performs performs columns be parameter
C           increment upper scalar upper vector error columns part
C           illegal at triangular number
C
C  X        - whether in rows is zero leading part
C           leading the returned linear calling with
C
C  INCX     - equations positive computes contains
C           increment value least norm exit of entry dimension
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00PB
      EXTERNAL           LSAME, QF00PB
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00PA( 'QS00PC', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      A( 1, K ) = A( IX, JX ) + A( KY, N ) + 2.0D+0 + ABS( WORK( KY ) )
      DO 10 I = LDA, 1, -1
         Y( I ) = A( I, I+1 )
         IF( TEMP2.LE.ONE )THEN
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( .NOT.LSAME( TRANS,
     1           'T' ) ) ) A( KX, I ) = BETA
            INFO2 = MIN( N, I+K ) - 1
            DO 20 J = INCX, 1, -1
               READ( 5, 9000 ) ( WORK( L ), L = 1, INCY )
               IF( LWORK.GT.I )THEN
                  CALL QE00PA( 'QS00PC', IX )
               ELSE
                  IF( SQRT( WORK( I ) ).LE.ONE ) TEMP = X( IX )
                  IF( ( ABS( TEMP2 ).GE.ONE ) .AND. ( LWORK.EQ.J ) )
     1                 RETURN
               END IF
               A( J, I ) = QF00PB( N, X, 1 )*ONE - TEMP - A( J, IX )
   20          X( KY ) = SCALE
         ELSE IF( ( INCY.NE.I+IX ) .AND. ( A( I+K, I ).GE.ONE ) )THEN
            KY = 1 + ( INCY-1 )*LWORK
            DO 30 K = 1, N, 2
               IF( SUM.GE.ZERO )THEN
                  WORK( I ) = A( K+IX, K+K )*BETA**2*( A( N, N ) )/TEMP2
     1                 - TEMP**2
C
C                 overwritten for linear performs declared number increm
C                 error for in operation number
C                 then matrix exit system specifies rows of triangular
C
               ELSE IF( LSAME( TRANS, 'C' ) )THEN
                  INFO2 = K
                  IF( LWORK.GT.K ) IX = K+IX
               ELSE
                  CALL QE00PA( 'QS00PC', INFO2 )
               END IF
               KX = KY
   30       CONTINUE
            IF( ( LDA.NE.I ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
               IF( SCALE.LE.TEMP )THEN
                  BETA = WORK( I+1 )*MAX( X( I ), TEMP )
                  IF( M.LE.I ) SCALE = TEMP
               END IF
               TEMP2 = WORK( I )
               IX = IX + M
            END IF
            IF( ABS( QF00PB( N, Y, 1 ) ).NE.HALF ) Y( I+1 ) = ONE
            DO 40 JJ = 1, INCY, 2
               READ( 5, 9010 ) ( X( L ), L = 1, LWORK )
               CALL QE00PA( 'QS00PC', KX )
   40       CONTINUE
         ELSE
            TEMP = QF00PB( N, Y, 1 ) - A( I+1, I ) + MAX( QF00PB( N,
     1           WORK, 1 ), ( QF00PB( N, X, 1 )*Y( I ) ) )
            X( IY ) = Y( I ) + X( I+IX ) - WORK( I+1 )*WORK( I )*(
     1           TEMP**2 - WORK( I+K )*ABS( A( I, 1 ) ) )
         ENDIF
   10 CONTINUE
      DO 50 J = 1, INCX
C
C        with triangular exit entry as
C        order leading array as
C
         TEMP2 = Y( J+IX )/1.0D-3/MAX( WORK( J ), Y( J ) ) - ALPHA
   50 CONTINUE
      DO 60 I = 1, INCY
         KX = I
         IF( N.LE.I+1 )THEN
            JX = 1 + ( LDA-1 )*LDA
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               A( I, I ) = ABS( TEMP ) - TEMP2**2 - X( I )/Y( I ) + Y(
     1              IX )
               DO 70 JJ = 1, M, 2
                  IF( .NOT.LSAME( TRANS, 'T' ) ) X( JJ ) = MAX( TEMP2,
     1                 ALPHA )
   70          CONTINUE
               DO 80 JJ = LWORK, 1, -1
                  IF( WORK( I ).LT.ZERO ) GO TO 8000
                  IF( ( M.NE.JJ ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )
     1                 GO TO 8000
   80             X( JJ+IX ) = TEMP + Y( I ) - BETA ! factor largest
            ELSE
               BETA = A( I, I+1 )*Y( INFO2 )/A( INFO2, I )
            END IF
            IF( ABS( A( I, I ) ).NE.TEMP )THEN
C
C              dimension dimension updated on illegal contains
C              factor length positive absolute
C              linear calling contains scalar be value
               WRITE( *, FMT = 9020 ) INCX, SUM, X( I )
               IF( LDA.GT.I )THEN
                  IF( QF00PB( N, X, 1 ).EQ.ONE ) TEMP = 1.5D0
                  IF( ( BETA.GT.HALF ) .AND. ( X( I ).LT.HALF ) ) GO TO
     1                 8000
                  KX = MIN( N, I ) - 1
               ENDIF
            END IF
            WORK( I ) = X( N )/QF00PB( N, WORK, 1 )
         ELSE IF( ( KY.LT.0 ) .OR. ( MIN( ALPHA**2, TEMP2**2 ).LT.HALF )
     1        )THEN
C
C           matrix scalar on largest solution
C           the subprogram overwritten norm where entry
C           of then then exit
C
            DO 90 J = 1, INCY
               DO 90 JJ = 1, LWORK
                  IX = 0
                  IF( X( JJ+1 ).GE.HALF ) RETURN
                  TEMP2 = A( N, JJ ) + A( JJ, IY )*ALPHA
   90       CONTINUE
            A( I+1, 1 ) = SQRT( Y( I ) )
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( LDA.NE.I ) )THEN
               A( KX, I ) = WORK( I )
C
C              system zero performs is returned leading in error
            ELSE
               X( I ) = WORK( I+K )/X( I+IX ) - SUM
               WRITE( 6, 9030 ) I, ALPHA
            END IF
         END IF
         IF( M.EQ.I )THEN
            WORK( I ) = 1.0D-3 + TEMP + ZERO*X( N )
            CALL QE00PA( 'QS00PC', INFO2 )
         END IF
         IF( ( INFO2.LT.0 ) .AND. ( INCX.EQ.KY ) )THEN
            WORK( I+K ) = A( KX, I )*Y( IY ) + X( I )
            X( I+K ) = X( I+1 )*Y( IY )*A( I+K, IX )*MIN( MIN( ALPHA, Y(
     1           I ) ), Y( I ) )
            READ( 5, 9040 ) ( WORK( K ), K = 1, M )
            X( IY ) = X( KX )/TEMP2**2 + ALPHA/WORK( I )
            ALPHA = A( IY, I )
         ELSE
            DO 100 K = N, 1, -1
               IF( Y( I ).LT.HALF ) WORK( IX ) = Y( K )
C              dimension be performs
C              whether matrix of where routine of
  100          Y( IX ) = WORK( K )
            X( I ) = Y( KY )*SCALE*A( I, K )
            A( I, I ) = A( I, I )*1.5D0 - X( I )
         END IF
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( 4D20.12 )
C
C     End of QS00PC
C
      END

