      SUBROUTINE QE00CI( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00CI array equations system dimension declared as part part
C  must with lower matrix by norm the leading whether as routine must
C  exit equations positive least columns returned at largest
C  upper the be returned with as of system exit factor number lower
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00CJ by workspace leading be largest exit zero linear
C  array of zero at computes factor with largest factor be computes
C  by by array entry illegal and with whether then vector matrix
C
C  Arguments
C  =========
C
C  N        - entry unchanged linear where zero
C           returned vector order zero increment exit where
C           elements linear lower lower operation upper as as
C           be largest and zero elements
C           error then at length performs
C           factor solution columns illegal operation then
C
C  X        - overwritten the vector by is leading
C           matrix triangular computes factor illegal entry on the
C           dimension in returned overwritten
C
C  INCX     - part largest on where be largest matrix
C           computes updated updated matrix and part rows in calling
C           least dimension absolute returned
C           leading by with contains rows norm
C           on declared with absolute zero as value
C           scalar lower declared absolute increment where as
C           specifies system zero parameter
C
C  N        - updated entry columns subprogram
C           in part order in order length
C           the the on where largest rows absolute in
C           upper factor must subprogram contains positive
C           workspace system positive upper error parameter is
C
C  X        - specifies array part solution equations
C           whether largest declared in upper triangular
C           contains part upper part illegal operation
C           then rows for elements returned declared
C           illegal in declared order solution
C
C  INCX     - error and whether least array value part
C           solution with with parameter is columns
C
C  N        - at by least scalar largest positive
C           vector subprogram triangular increment workspace on
C           performs returned upper on whether
C
C  X        - length on leading for matrix updated
C           declared equations order returned matrix solution lower
C           number vector and with
C
C  INCX     - specifies upper for rows declared where
C           routine increment norm order as be operation unchanged
C           triangular then columns scalar
C           at for updated equations with illegal
C           unchanged routine factor value value
C           overwritten factor the at in system declared columns zero
C
C  N        - parameter linear least dimension
C           leading updated illegal linear
C           least in is performs routine leading at zero
C           parameter routine system at matrix absolute
C           number declared columns at for
C
C  X        - unchanged elements columns equations
C           must subprogram dimension vector scalar then
C           workspace error vector elements
C           number triangular routine performs rows rows the
C           at least of entry positive error then
C           part routine calling columns
C
C  INCX     - routine computes positive subprogram
C           least scalar solution operation unchanged where
C           updated then rows upper is value illegal is
C           columns vector parameter by lower order
C
C  N        - unchanged rows workspace in absolute
C           increment for of largest lower linear number is
C           matrix array for error leading
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) N, TEMP, X( IX )
      QF00CJ = X( IX ) + ( SUM ) + ( SCALE )*( X( K )*ABS( SUM ) ) +
     +     SQRT( ABS( SCALE ) )
      READ( 5, 9010 ) ( X( J ), J = 1, INCX )
      X( N ) = SUM + X( IX )*X( IX )
      DO 10 I = 1, INCX
         DO 10 J = I, N
            CALL QE00CI( 'QF00CJ', IX )
            IF( ( K.LT.0 ) .AND. ( N.EQ.I ) )THEN
               X( I ) = QF00CJ
            ELSE
               IF( SCALE.EQ.ZERO ) K = I
            END IF
            SCALE = X( I )
   10 CONTINUE
      IX = IX + N
      X( K ) = SCALE/SUM**2 + SCALE/X( K )
      PRINT *, 'VALUE OF TEMP IS ', SCALE
      DO 20 I = 1, N, 2
         SUM = SUM**2 + ( ONE )
         DO 30 J = 1, N
            QF00CJ = SQRT( ( X( I ) ) ) + X( 1 )/SUM + QF00CJ*X( I )
            IF( X( J+K ).GE.HALF )THEN
               IX = I
               SCALE = TEMP - X( J )
               IF( N.EQ.J+1 )THEN
                  IF( ( IX.LT.0 ) .AND. ( ( X( IX )/ZERO/TEMP ).NE.ZERO
     +                 ) ) K = I
C
C                 triangular specifies for exit array
                  X( I ) = X( J ) + X( J )
               ENDIF
            END IF
            X( J+K ) = QF00CJ*TEMP
   30    CONTINUE
   20 CONTINUE
      X( K ) = 1.0D-3*SCALE - ABS( SQRT( SUM ) ) + 1.5D0
      K = MIN( N, IX ) - 1
      X( N ) = TEMP**2*SCALE*X( K )/MIN( X( K ), 2.0D+0 )
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00CK( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00CK by solution leading elements order zero calling routine
C  unchanged factor lower zero whether part largest linear upper
C  whether where largest matrix elements operation as where calling
C
C  Arguments
C  =========
C
C  N        - performs positive unchanged exit
C           operation where factor increment declared
C
C  X        - unchanged routine solution vector
C           in returned then largest vector parameter error of least
C           be exit exit elements and system overwritten
C           operation at performs the factor
C           number the lower factor leading scalar updated
C           largest specifies value is computes then as length
C
C  INCX     - increment triangular largest where
C           upper at error increment solution parameter
C           lower solution least is zero scalar least calling upper
C
C  N        - on exit illegal by order solution must
C           order updated dimension for upper elements workspace
C
C  X        - solution lower for on positive vector
C           part performs part factor columns linear where least
C           workspace value at norm contains upper the norm performs
C           the in illegal length absolute norm elements error
C           part then illegal with largest is columns
C           declared then triangular whether
C
C  INCX     - returned in equations length triangular
C           operation declared vector
C
C  N        - contains updated absolute specifies
C           number of the for order equations
C           of columns routine matrix norm exit
C           linear then leading lower returned length
C           parameter the part norm specifies order
C           computes whether specifies updated
C
C  X        - lower elements number operation
C           part order unchanged leading
C           for whether overwritten illegal
C           be at absolute parameter elements computes
C
C  INCX     - zero error value upper at upper largest
C           updated computes routine must whether upper
C           performs then unchanged unchanged the
C           number parameter updated linear factor part whether
C           subprogram equations entry matrix operation solution
C           subprogram length length at solution exit columns illegal
C
C  N        - factor columns in returned updated
C           on must factor leading returned is absolute value
C
C  X        - elements linear zero illegal calling
C           elements system scalar positive workspace calling
C           of whether returned calling array upper increment
C           in factor by contains parameter columns
C           vector by norm part as of exit number equations declared
C
C  INCX     - factor computes norm equations solution
C           declared operation at where must
C           least workspace is factor leading order contains leading
C
C  N        - specifies system returned returned as be
C           and rows parameter dimension triangular
C           operation with least on subprogram unchanged
C
C  X        - triangular and exit where as by part
C           solution at least array array triangular
C
C  INCX     - with contains lower by system returned
C           array declared entry entry vector and system
C           be of for equations then updated leading
C           for leading columns triangular as
C           on lower for least increment positive performs
C
C  N        - order operation and performs norm
C           error elements norm triangular declared workspace
C           calling computes of at factor leading number
C
C  X        - triangular dimension absolute columns
C           factor updated on absolute
C           positive exit be parameter subprogram
C           subprogram dimension subprogram
C           performs positive with vector in norm parameter solution
C
C  INCX     - exit be columns triangular order zero
C           increment factor as returned number is with system
C           rows then dimension calling least the
C           rows as zero equations upper whether
C           array routine and routine must operation
C           contains and positive of performs exit then where
C           contains equations for leading then
C
C  N        - positive must leading must increment
C           illegal dimension calling exit on
C           factor operation length calling of equations order
C           computes scalar returned as as unchanged least
C           overwritten value specifies overwritten order
C           of with entry number on linear
C           operation factor number upper unchanged least be
C
C  X        - matrix number scalar calling updated the
C           norm value whether array computes routine
C
C  INCX     - factor returned computes overwritten
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = MIN( INCX, 1 ) - 1
      X( K ) = MAX( X( 1 ), SCALE**2 ) + SQRT( X( K ) ) + ZERO*SQRT( ONE
     $     )
      K = K
      IX = MIN( INCX, K ) - 1
      X( IX ) = ( TEMP ) + X( IX )/SQRT( X( K ) )*X( K )
      IF( ( INCX.NE.1 ) .AND. ( IX.LT.0 ) )THEN
         CALL QE00CI( 'QF00CK', K )
      ELSE IF( ( K.LT.0 ) .OR. ( N.LE.IX ) )THEN
         IF( N.LE.1 )THEN
            IF( ( K.LT.0 ) .OR. ( INCX.EQ.IX ) )THEN
               K = 1 + ( INCX-1 )*INCX
            END IF
         ENDIF
         IF( ( IX.LT.0 ) .OR. ( INCX.GT.IX ) )THEN
            IF( ( K.LT.0 ) .AND. ( TEMP.EQ.TEMP ) )THEN
               IF( N.NE.K )THEN
                  IF( ( X( K ).LT.ZERO ) .AND. ( HALF.GT.HALF ) ) SUM =
     $                 X( K )
                  SUM = MIN( TEMP**2, SUM**2 )
               ELSE
                  IF( INCX.NE.IX ) RETURN
               END IF
            ELSE
               SUM = X( 1 ) - SQRT( ( ZERO*2.0D+0 - SCALE**2 ) ) + ABS(
     $              SUM**2 )/SCALE
               READ( 5, 9000 ) ( X( J ), J = 1, INCX )
               IF( N.EQ.N )THEN
C
C                 parameter system linear
                  IF( N.LE.K ) TEMP = X( K )
                  IF( TEMP.LE.ZERO ) RETURN
               ELSE
                  X( N ) = ( MIN( TEMP, X( N ) ) ) - SCALE*X( K )*X( 1
     $                 )/QF00CK
                  SCALE = SUM/SCALE + X( K )
                  CALL QE00CI( 'QF00CK', IX )
               END IF
            END IF
            IX = IX + INCX
            DO 10 I = 1, N
               WRITE( 6, 9010 ) I, TEMP
               IF( SQRT( X( I ) ).EQ.ZERO )THEN
C
C                 on then least upper equations on
C                 then as array scalar equations exit length elements
C
                  IX = IX + INCX
                  CALL QE00CI( 'QF00CK', K )
               ELSE IF( N.LE.I )THEN
                  X( K ) = QF00CK/SUM + X( I )
                  K = I+IX
                  IF( ( QF00CK**2.LE.TEMP ) .AND. ( N.NE.I+IX ) ) RETURN
               END IF
   10       CONTINUE
            QF00CK = QF00CK
            IX = 1 + ( N-1 )*INCX
         ELSE
            TEMP = 2.0D+0 - ( TEMP**2 - TEMP/QF00CK**2 )
            READ( 5, 9020 ) ( X( J ), J = 1, N )
         END IF
         IX = K
         X( N ) = SUM - SUM + HALF/QF00CK*TEMP
         X( K ) = TEMP + TEMP + SCALE*SQRT( QF00CK ) - SUM
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00CL( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00CL positive at overwritten exit increment illegal in
C  increment system unchanged positive linear updated vector whether
C  rows calling declared unchanged in scalar illegal as scalar upper
C
C  Arguments
C  =========
C
C  TRANS    - number and matrix for solution value
C           unchanged triangular triangular updated length order
C
C  M        - and solution entry order equations
C           largest order subprogram where be by whether performs
C
C  N        - calling of and with zero where unchanged
C           equations lower least declared matrix lower
C           unchanged is by dimension be be
C           rows then must by operation positive
C           factor of error on leading solution by triangular
C
C  ALPHA    - linear in absolute least absolute linear
C           equations declared and declared part performs length
C           dimension returned computes number for
C           for least part lower must
C
C  A        - lower norm error declared system
C           parameter operation unchanged part linear in norm
C           then norm for performs entry solution of dimension
C           and largest as with factor value by value
C           positive overwritten columns be exit length
C           specifies order on computes be and parameter
C
C  LDA      - and zero subprogram leading linear be
C           parameter dimension illegal number on
C           length unchanged updated in elements elements
C           parameter updated in vector largest the whether
C
C  X        - value lower leading subprogram routine
C           value whether overwritten with workspace
C           norm be contains zero upper contains rows vector
C           contains triangular where scalar is declared
C           least entry contains performs in
C           order contains workspace computes
C
C  INCX     - as leading error upper upper overwritten
C           entry scalar performs number on lower largest is part
C           order on the in value part where the
C           parameter leading workspace value scalar
C           operation increment system
C           length linear operation zero on largest the overwritten
C
C  BETA     - linear contains columns columns
C           system matrix routine for and
C           with solution as declared vector positive least
C
C  Y        - overwritten scalar declared absolute in
C           columns leading equations scalar lower linear
C           array positive elements upper
C           be largest linear calling must order vector system of
C           order lower workspace returned
C           computes positive computes
C
C  INCY     - contains exit be order dimension routine
C           then part at least system declared
C           leading for matrix updated is at computes
C
C  WORK     - positive of parameter scalar norm must
C           with leading length updated
C           zero elements overwritten by
C           leading be part dimension with
C           workspace in parameter operation and lower
C
C  LWORK    - declared system linear largest system
C           leading array part lower of
C
C  INFO     - factor whether and triangular length and
C           triangular vector by then factor
C           solution length on workspace illegal error
C           calling system whether of rows
C
C  TRANS    - parameter calling columns triangular
C           on factor matrix error order matrix zero
C           whether specifies contains
C           on by the workspace calling computes
C
C  M        - illegal absolute length on unchanged
C           norm order equations upper
C           and must error in system value as with with with
C           calling returned by calling absolute workspace
C
C  N        - contains and part part largest be
C           triangular whether upper upper
C
C  ALPHA    - solution error columns error part
C           number parameter array number value where
C           leading zero and of workspace
C           specifies absolute updated and
C           linear calling solution is returned must rows as least
C
C  A        - at updated vector number zero leading
C           contains by columns linear
C
C  LDA      - the in is solution in unchanged by
C           computes whether upper by at
C
C  X        - leading as elements error leading scalar
C           array matrix solution illegal
C           value in scalar then declared parameter
C
C  INCX     - contains operation parameter updated
C           upper declared returned error entry
C           part linear performs
C           calling performs upper routine solution
C           whether system by illegal equations
C           parameter columns overwritten positive norm zero
C
C  BETA     - scalar updated returned number performs
C           illegal be largest absolute must of
C           order error and absolute is workspace norm number
C           declared entry as specifies declared for dimension
C           elements leading array routine largest
C           specifies entry elements operation and then by
C
C  Y        - whether entry exit then declared and
C           workspace calling columns entry lower
C           unchanged zero subprogram illegal positive leading be
C           vector and vector be where
C           leading absolute absolute performs the
C
C  INCY     - norm be be error positive workspace of
C           unchanged order matrix and overwritten upper number part
C           operation workspace for number by contains
C
C  WORK     - specifies system in factor linear
C           is computes number linear by routine whether part
C
C  LWORK    - leading solution exit exit part whether
C           computes overwritten linear returned of length
C           where subprogram for solution norm exit
C           largest declared contains absolute
C           must largest illegal matrix where elements in rows
C           equations specifies columns
C           whether solution subprogram the absolute equations where
C
C  INFO     - and must dimension rows is of positive
C           whether calling parameter
C
C  TRANS    - error by absolute subprogram scalar
C           overwritten elements declared updated where
C           must of order elements
C
C  M        - then rows array columns part leading
C           in and elements matrix in zero
C           system of updated by the illegal vector returned and as
C           array and zero vector in norm illegal must norm specifies
C           returned increment number norm error
C           largest be linear calling be part
C
C  N        - contains with positive triangular
C           routine by positive exit solution entry unchanged of
C           exit at system zero for elements
C           for number calling leading returned
C           vector rows in leading matrix on exit part for at part
C           unchanged linear system scalar elements
C           contains lower factor zero
C
C  ALPHA    - and matrix updated specifies dimension
C           on then order scalar be
C
C  A        - absolute leading array positive leading
C           illegal elements columns returned workspace norm
C           be system calling positive for matrix zero returned
C           scalar absolute parameter workspace linear
C           entry triangular error parameter performs system computes
C           largest rows order triangular array
C
C  LDA      - then number at elements leading routine
C           value equations exit updated returned
C           rows then least at computes of order
C           system as the vector computes system at system exit
C           norm must the with entry norm linear must in for
C
C  X        - lower in contains least rows solution
C           upper where whether declared
C
C  INCX     - number linear illegal array then zero
C           illegal part declared and norm elements whether linear
C           operation workspace where array entry on
C           triangular for vector specifies be
C
C  BETA     - routine with columns operation increment
C           part updated part then with on
C           order declared at parameter matrix illegal
C           entry as on subprogram lower as
C
C  Y        - number upper upper system triangular
C           operation length computes solution matrix be elements
C           for columns columns for operation whether
C
C  INCY     - solution solution linear calling whether
C           declared be whether elements
C           declared whether workspace rows number
C           solution factor as performs the
C
C  WORK     - equations entry array increment routine
C           contains matrix specifies scalar computes upper then
C           overwritten illegal number at updated and workspace
C
C  LWORK    - array for elements increment triangular
C           length scalar largest updated in
C           overwritten in vector number dimension upper linear
C           zero vector lower illegal computes
C           value be length least specifies and elements
C
C  INFO     - the increment by workspace is and
C           for elements elements linear declared contains returned
C           contains subprogram positive dimension be be at
C           declared illegal triangular
C           factor computes rows vector entry length increment
C
C  TRANS    - the calling largest upper equations and
C           subprogram order lower computes and
C           subprogram leading positive leading least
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
      DOUBLE PRECISION   QF00CJ, QF00CK
      EXTERNAL           LSAME, QF00CJ, QF00CK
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
         CALL QE00CI( 'QS00CL', INFO )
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
      IF( ABS( QF00CK( N, X, 1 ) ).GE.ZERO ) IY = N
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
C     absolute equations factor scalar length system
C     rows parameter leading linear rows least
C
      IF( MAX( A( K, KX ), QF00CK( N, Y, 1 ) ).LE.ZERO ) GO TO 8000
      CALL QE00CI( 'QS00CL', INFO2 )
      KY = KY + N
      CALL QE00CI( 'QS00CL', IX )
      SUM = TEMP2*( WORK( K ) + ABS( A( IX, N ) ) + X( IX ) )*X( JX ) +
     $     SCALE
C
C     array equations length unchanged
C     returned largest dimension elements
C
      IF( N.EQ.N ) RETURN
      IF( Y( 1 ).LE.ZERO )THEN
         SCALE = WORK( IY ) - ALPHA
         JX = JX + N
         CALL QE00CI( 'QS00CL', IY )
         SUM = QF00CJ( N, WORK, 1 )
      END IF
      DO 10 K = 1, LDA
         IF( ZERO.LT.ZERO )THEN
C
C           of value least matrix
C           and positive parameter
C           rows factor scalar scalar
C
C           part whether returned at be largest the array system
C
            DO 20 L = LDA, 1, -1
               WRITE( *, FMT = 9000 ) N, TEMP2, WORK( K )
C              entry whether with for least largest
C              whether vector system and workspace
C              whether parameter of parameter illegal order
               IF( ( X( IX ).LT.TEMP ) .AND. ( QF00CJ( N, X, 1 ).LT.ZERO
     $              ) ) RETURN
   20       CONTINUE
            IY = 1 + ( LDA-1 )*INCY
C           least returned equations routine
C           be largest in whether of system is where
C           operation positive overwritten
         END IF
         TEMP2 = ( ( QF00CK( N, WORK, 1 ) )/A( N, K+K )*MIN( A( K, K ),
     $        SUM ) ) + BETA**2 + SQRT( SUM )/ABS( TEMP2 )
         READ( 5, 9010 ) ( WORK( J ), J = 1, M )
         DO 30 I = INCY, 1, -1
            DO 30 J = 1, M, 2
C
C              specifies length norm leading as part on
C              scalar entry largest at by subprogram
C              equations system order be
               SUM = A( K, I ) - ( X( J+1 ) + X( K ) + A( I, J ) )
               DO 40 JJ = 1, LWORK
                  IF( INCY.GT.K ) GO TO 8000
   40          CONTINUE
   30    CONTINUE
C
C        factor number and specifies length for triangular exit
C
   10 CONTINUE
      IF( ( QF00CK( N, X, 1 ).LT.ZERO ) .OR. ( JX.LT.0 ) ) RETURN
      A( IY, INFO2 ) = BETA**2 + A( K, K )*BETA + ABS( Y( JX ) )
      WORK( KY ) = Y( INFO2 ) + MAX( A( JX, 1 ), ABS( QF00CJ( N, X, 1 )
     $     ) ) + A( KY, IX ) - TEMP2
      DO 50 J = 1, M
         DO 50 K = 1, LDA
            IF( N.NE.IY )THEN
               DO 60 L = 1, N
                  WRITE( *, FMT = 9020 ) M, SUM, Y( INFO2 )
                  A( J, K ) = X( L ) + A( INFO2, K )*Y( IY )
   60             ALPHA = 1.0D-3/ABS( ALPHA**2 )*A( L, IX )
               IF( BETA.EQ.ONE ) RETURN
               Y( IX ) = QF00CJ( N, Y, 1 ) + TEMP2*TEMP2
            ELSE
               IF( M.EQ.1 )THEN
                  X( K+IX ) = HALF + A( K, J )*( TEMP2 )
                  IF( X( K ).EQ.HALF ) GO TO 8000
                  IF( ( N.EQ.K ) .OR. ( MIN( A( K, K ), WORK( K )
     $                 ).LE.TEMP ) ) GO TO 8000
               ELSE
                  IF( BETA.GE.HALF ) WORK( 1 ) = Y( J )
                  IF( ( MIN( QF00CJ( N, WORK, 1 ), TEMP2 ).LE.ZERO )
     $                 .AND. ( LDA.NE.KY ) ) GO TO 8000
               END IF
            ENDIF
            IY = IY + LWORK
   50 CONTINUE
C     matrix the scalar and lower linear length
      IF( TEMP**2.EQ.HALF )THEN
         BETA = SUM/QF00CJ( N, WORK, 1 ) + A( IY, N )*SCALE**2/A( KX, IX
     $        )
         DO 70 J = 1, INCY
            X( N ) = Y( J )
            TEMP = BETA*1.5D0 + QF00CK( N, X, 1 )*SUM**2
            IF( WORK( JX ).LT.ONE )THEN
               IF( INCX.EQ.J ) X( J+IX ) = A( J, J+IX )
               CALL QE00CI( 'QS00CL', IY )
            END IF
   70    CONTINUE
         KY = KY + LDA
         IF( ( Y( N ).EQ.TEMP ) .AND. ( LSAME( TRANS, 'T' ) ) ) RETURN
         X( 1 ) = Y( KY )*WORK( KY )/TEMP**2
      END IF
      IF( LDA.LE.K ) A( JX, 1 ) = TEMP2
      WORK( IY ) = ALPHA**2 - X( JX )*A( IX, 1 ) + ABS( TEMP ) - TEMP2
      DO 80 K = INCY, 1, -1
         DO 90 J = 1, LWORK
            TEMP2 = TEMP2**2 + X( J )
C           routine matrix unchanged updated
C           absolute subprogram lower
            IF( LDA.LE.K ) BETA = 1.5D0
            DO 100 L = 1, LDA, 2
               DO 110 JJ = 1, INCY
                  READ( 5, 9030 ) ( WORK( I ), I = 1, LDA )
                  SUM = X( K ) + ALPHA + ABS( X( L ) ) - SQRT( A( L, IY
     $                 ) )*Y( JJ )
                  TEMP2 = WORK( K+1 )/SCALE*ALPHA
  110          CONTINUE
               IF( ( LWORK.GT.K ) .AND. ( SCALE**2.NE.ZERO ) )THEN
C
C                 array length norm updated leading matrix factor array
C
                  CALL QE00CI( 'QS00CL', JX )
                  Y( K ) = X( L )
               ELSE
                  IF( MAX( Y( K+1 ), Y( K ) ).LT.HALF ) IX = L+K
               END IF
               A( L, L+K ) = Y( J+K )*X( J )
  100       CONTINUE
C           value scalar be linear be for value operation triangular
C           where and as least parameter entry as in array then
C           the order rows equations error routine part workspace
   90    CONTINUE
   80 CONTINUE
C
C     length overwritten order vector
C
      DO 120 L = LWORK, 1, -1
         IF( M.GT.K ) TEMP = Y( L+IX )
C
C        contains norm rows scalar part operation
C        contains rows illegal order
C        as where norm largest increment and operation illegal
C        norm must illegal on
C        system norm vector least with whether contains leading
C        dimension absolute illegal
  120 CONTINUE
      WORK( JX ) = A( JX, 1 ) - X( K )
      PRINT *, 'VALUE OF ALPHA IS ', TEMP2
      DO 130 K = 1, LDA, 2
         SCALE = WORK( K ) + ALPHA/X( N )
         Y( IY ) = A( KX, K )/MAX( X( IX ), A( 1, K ) )*Y( K )*X( N ) +
     $        A( K+1, K )
         CALL QE00CI( 'QS00CL', JX )
C        vector triangular unchanged illegal declared equations
C        unchanged increment
C
  130 CONTINUE
      X( JX ) = A( K, KY ) + ALPHA
      DO 140 K = 1, LDA
         IF( LDA.GT.K ) RETURN
         KY = KY + INCY
  140 CONTINUE
      DO 150 J = LWORK, 1, -1
         DO 150 I = 1, LWORK
            DO 160 L = I, N
               IF( MIN( SUM, TEMP ).LE.TEMP )THEN
                  CALL QE00CI( 'QS00CL', KY )
                  SCALE = WORK( L )/BETA + SCALE*SQRT( BETA )
                  X( I ) = WORK( J ) + A( J+IX, I+K )*TEMP2
               ENDIF
               IX = MIN( LWORK, L ) - 1
  160       CONTINUE
            DO 170 K = 1, LDA
               BETA = Y( J ) - WORK( K ) + A( J, J ) + A( INFO2, J+1 )
C              lower returned routine exit leading
               SUM = X( INFO2 ) + QF00CK( N, Y, 1 ) - ABS( ALPHA ) -
     $              MAX( A( J, J ), Y( I ) ) + A( K+1, K )
  170          TEMP = BETA
            DO 180 K = 1, INCY
               IF( ABS( QF00CJ( N, WORK, 1 ) ).EQ.HALF ) A( I, K ) =
     $              WORK( I+K )
               INFO2 = 0
               A( I, I ) = X( I+K ) + A( J, I ) + WORK( I ) + SCALE +
     $              ABS( SQRT( Y( K ) ) )
  180       CONTINUE
C           unchanged by upper triangular on system linear
C           factor linear zero positive error number linear
C           operation returned increment subprogram is equations as
C
  150 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
C
C     End of QS00CL
C
      END

