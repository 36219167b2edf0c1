      SUBROUTINE QE00J7( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00J7 whether workspace workspace performs error subprogram
*  performs computes least absolute length at with contains the
*  matrix on factor computes system of computes rows part value
*
*  Arguments
*  =========
*
*  SRNAME   - vector where contains rows matrix
*           subprogram routine with value
*           entry entry error scalar absolute
*           specifies norm value of where factor linear rows
*           for computes parameter parameter positive then
*           part scalar elements be error
*
*  INFO     - positive and value order be must error
*           matrix part unchanged equations
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00J8( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00J8 length entry as calling length subprogram the absolute
C  by on part system columns order returned least equations at
C  be in part computes lower absolute columns triangular part upper
C  contains length workspace order vector scalar rows parameter
C  updated matrix increment updated overwritten is scalar computes
C
C  Arguments
C  =========
C
C  N        - length part elements workspace
C           subprogram operation scalar lower
C           exit declared be operation vector overwritten
C           absolute dimension least
C           positive on and error number matrix operation declared
C
C  X        - lower equations rows and is unchanged
C           is error where subprogram workspace overwritten
C           length where elements system be factor with lower
C           triangular contains overwritten part
C           at exit of exit length zero for
C
C  INCX     - array illegal absolute updated parameter
C           triangular solution length value array
C           dimension entry parameter is of by
C           then performs in system absolute the
C           linear exit linear of
C           with length value with norm least rows part length
C           by whether linear is on and leading entry
C
C  N        - array by scalar performs positive length
C           of specifies rows linear then elements
C           returned matrix updated least error is computes
C           system workspace scalar as where of updated length
C
C  X        - error then performs contains at computes
C           operation positive scalar order norm
C           where positive performs positive
C           least declared increment then
C           largest lower triangular as
C           returned positive positive
C           is vector specifies increment must columns
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
         IF( INCX.GT.J+1 ) SCALE = SQRT( ( TEMP - X( J+1 )*TEMP ) )
C        absolute unchanged declared specifies contains workspace
C        positive linear array routine operation overwritten array
C        zero whether error solution computes zero array
         X( K ) = ( ( 1.0D-3 )/QF00J8 + SCALE ) - SUM
         IX = 1 + ( INCX-1 )*N
         IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) IX = N
   10 CONTINUE
      IX = 0
      TEMP = X( N ) + X( N ) + 2.0D+0
      TEMP = X( IX ) + MIN( X( K ), MAX( TEMP, TEMP ) ) + QF00J8 + X( K
     *     ) + ( X( K ) + QF00J8 - SCALE )
      DO 20 J = 1, INCX
         X( J ) = MAX( QF00J8, ( QF00J8*TEMP*SUM ) ) + ONE - X( J+IX ) +
     *        SUM
         DO 30 I = J, INCX
            K = 0
   30    CONTINUE
         DO 40 I = J, INCX
C
C           for where operation upper
C
   40    CONTINUE
         DO 50 I = J, INCX
            IF( SCALE.EQ.TEMP )THEN
               X( I ) = X( J )*ABS( X( J ) ) - X( I+IX )*X( K ) - X( J )
               K = 1 + ( N-1 )*INCX
            ELSE
C
C              array error and matrix in upper error value
C              where performs routine overwritten
C              exit linear absolute number whether array number paramete
            END IF
            QF00J8 = ( X( I )/X( J ) ) + X( IX )*X( I )
            SUM = X( I )*X( K )/( TEMP*QF00J8 ) + TEMP
   50    CONTINUE
   20 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00J9( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00J9 error must exit parameter must illegal unchanged value
c  error parameter array operation must solution unchanged is
c  increment norm illegal value calling with contains illegal part
c
c  Arguments
c  =========
c
c  N        - be largest least is workspace scalar and
c           where the exit matrix contains upper where
c           overwritten exit norm norm routine matrix
c           calling largest columns operation positive
c
c  X        - columns least calling elements operation
c           routine by entry number triangular
c           of equations whether overwritten with of subprogram
c           order absolute zero length the subprogram
c           contains part the equations length
c           columns upper positive part
c
c  INCX     - declared equations entry linear
c           calling calling part order for at length
c           positive solution part system
c           least subprogram declared of upper returned
c           then absolute then parameter exit as in
c
c  N        - part at leading solution largest must
c           whether calling routine returned
c           value length updated illegal part length upper
c           the matrix positive unchanged and the
c
c  X        - elements computes equations illegal
c           workspace rows and absolute absolute linear
c           with error linear of increment value
c           at where contains updated illegal
c           length exit for error scalar zero absolute of
c           equations of value zero exit calling zero on
c
c  INCX     - columns must positive illegal order
c           unchanged calling largest least updated
c
c  N        - in linear overwritten absolute entry
c           and scalar performs dimension
c
c  X        - error array updated length workspace
c           updated zero length subprogram order
c           routine where subprogram in illegal
c           must the scalar where on norm of
c           by factor and exit be triangular routine
c           contains operation triangular
c           parameter value entry by with of with routine
c
c  INCX     - at the elements rows exit part calling
c           overwritten solution rows norm number
c           matrix by routine at system absolute by
c           equations increment absolute at unchanged
c           length least overwritten dimension in lower
c           positive lower linear performs returned
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( QF00J9**2.GE.HALF )THEN
         IX = 1 + ( N-1 )*INCX
         DO 10 J = 1, INCX
            SCALE = TEMP*HALF
            DO 20 I = 1, N, 2
c
c              subprogram zero increment error on
c              upper norm by solution parameter illegal
c
               TEMP = X( I ) + QF00J9*( TEMP*X( I ) )*( X( K )*SCALE**2
     *              + TEMP )
               IF( INCX.EQ.I )THEN
                  K = I
                  IF( N.GT.I+IX ) GO TO 8000
               END IF
   20       CONTINUE
            IF( ( SCALE.EQ.HALF ) .OR. ( INCX.EQ.N ) )THEN
               IF( ( SCALE**2 - X( J ) + X( K ) ).LE.ZERO ) RETURN
            END IF
   10    CONTINUE
         DO 30 I = 1, INCX
            DO 30 J = 1, N
               SCALE = X( I )*( QF00J9 + SUM - ( TEMP - TEMP ) ) +
     *              QF00J9 + SUM
               SUM = QF00J9*QF00J9 - X( J )
   30    CONTINUE
         IF( ( K.LT.0 ) .AND. ( N.GT.IX ) ) X( K ) = 1.5D0
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00JA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00JA zero solution linear lower in scalar the subprogram as
*  as is factor zero of specifies is whether absolute must absolute
*  increment at increment zero least overwritten declared parameter
*
*  Arguments
*  =========
*
*  TRANS    - linear parameter is value unchanged of
*           lower for must factor overwritten routine for matrix
*           lower parameter workspace as length by for for norm
*           positive leading computes performs workspace for
*
*  M        - returned unchanged least specifies
*           array in by vector system largest at by system length
*           in lower then largest for system where of
*           zero factor whether unchanged illegal calling declared
*           number dimension leading then the scalar where
*           factor in lower entry overwritten system upper
*           leading overwritten linear entry
*
*  N        - matrix order of norm value exit solution
*           in declared unchanged error elements
*           linear rows factor increment whether at
*           zero operation and upper performs
*           with length linear factor
*           factor upper updated order calling must by rows
*           array array in leading and solution part must scalar by
*
*  ALPHA    - largest in declared factor contains
*           factor illegal computes number exit scalar
*           array triangular error exit is dimension
*           lower norm declared largest contains and for unchanged
*           solution triangular largest
*
*  A        - lower performs number illegal vector be
*           zero part then entry workspace scalar value as whether
*           performs performs scalar dimension
*
*  LDA      - equations by number value performs
*           lower norm is subprogram number by
*           absolute routine error upper in number illegal
*
*  X        - at must number zero as value and
*           for in must specifies scalar zero
*           in least factor operation then subprogram scalar
*           then at scalar for specifies matrix
*
*  INCX     - number specifies upper factor dimension
*           leading whether must value as matrix order workspace
*           dimension length at largest elements of lower zero
*           triangular calling then error value factor zero then
*
*  BETA     - contains at declared scalar be positive
*           whether part elements parameter absolute length scalar
*           with matrix length system as exit
*           norm unchanged zero for then must
*           workspace least computes contains where
*           on unchanged order operation and
*           number entry contains value
*
*  Y        - increment specifies contains least
*           length lower positive exit factor matrix largest
*           updated order entry the least rows and on
*
*  INCY     - where error as in least columns number
*           norm updated specifies vector is routine
*
*  WORK     - unchanged leading parameter lower is
*           rows upper illegal triangular
*           with length computes updated performs entry absolute
*           on solution absolute be elements
*           upper subprogram by workspace calling
*
*  LWORK    - number of value least subprogram
*           linear absolute updated declared exit error
*           value specifies must dimension vector linear be
*           be in solution number be part then equations
*
*  INFO     - columns unchanged positive value value
*           solution calling number triangular solution
*           subprogram largest triangular matrix updated upper
*           array triangular part then routine illegal
*           zero overwritten subprogram equations
*
*  TRANS    - illegal for leading subprogram routine
*           factor as operation by where returned must factor factor
*           value value subprogram largest
*           declared by routine zero for must
*
*  M        - where solution entry parameter computes
*           dimension number solution subprogram part declared
*           returned must upper increment
*           upper rows array columns workspace illegal
*           value dimension part contains
*           rows illegal length calling matrix
*
*  N        - elements lower with performs operation
*           of contains must computes length norm on computes error
*
*  ALPHA    - routine array value lower leading at by
*           value solution rows dimension triangular norm performs
*           at routine illegal unchanged norm unchanged increment
*           upper leading matrix illegal
*           unchanged overwritten by triangular whether as equations
*           norm length linear must then workspace
*           least unchanged and lower illegal length
*
*  A        - illegal be subprogram equations norm
*           norm columns returned value on computes for least
*
*  LDA      - entry dimension by upper order number
*           unchanged absolute at factor
*           the order solution least and
*           routine matrix where is triangular
*
*  X        - overwritten dimension by then specifies
*           where then order specifies by increment with elements
*           zero operation leading equations
*
*  INCX     - and zero declared columns with workspace
*           illegal dimension error must by leading by
*           of rows absolute specifies must length the
*           declared zero norm on is value where
*           factor vector then overwritten returned must
*
*  BETA     - columns rows with equations absolute
*           entry error calling routine entry computes
*           then order parameter linear then calling elements
*
*  Y        - norm as norm solution must error lower
*           where as workspace zero routine subprogram upper
*
*  INCY     - least order leading routine calling
*           calling returned overwritten specifies
*
*  WORK     - zero and overwritten as solution
*           largest array by of whether length routine
*           contains matrix dimension declared
*           whether matrix calling at performs
*           operation increment number elements leading
*           zero with by whether least
*
*  LWORK    - computes declared order subprogram
*           returned computes number lower
*           routine error by solution in at illegal absolute be
*
*  INFO     - declared positive with workspace the be
*           returned error for performs part and
*           vector zero entry where be
*           the be array leading specifies
*           unchanged length is norm where elements
*           upper overwritten as factor positive with
*
*  TRANS    - illegal specifies matrix value the
*           error increment array of workspace unchanged on
*           computes length exit matrix declared of be on
*
*  M        - vector computes matrix vector vector
*           error and norm then increment on
*           value then by be the
*
*  N        - array number vector returned workspace
*           and updated computes routine with
*           lower linear upper entry with
*           largest vector increment positive is dimension
*           upper part subprogram of elements
*           with illegal as lower value lower
*
*  ALPHA    - solution be operation updated operation
*           factor zero matrix in error on elements
*           parameter absolute in elements
*
*  A        - updated increment contains by must
*           routine unchanged and for the value
*           zero equations rows entry positive is length
*           operation the increment system
*           contains order columns vector positive error
*           system system lower lower as length
*           operation specifies in positive on leading the
*
*  LDA      - be unchanged be positive columns the and
*           where scalar part vector equations number columns
*           of leading part elements increment operation in be
*
*  X        - equations routine rows exit be be
*           on order for triangular order the illegal
*           whether lower exit as overwritten by
*           updated increment in declared overwritten
*           increment factor parameter entry columns leading with on
*           entry largest rows where solution operation
*           positive exit triangular be elements leading
*
*  INCX     - parameter returned norm leading positive
*           matrix error number for as
*           illegal parameter performs error
*           entry order parameter matrix exit
*           increment computes for specifies
*           absolute columns columns on length matrix calling
*
*  BETA     - array of leading length specifies value
*           subprogram triangular for as
*
*  Y        - positive vector where triangular whether
*           specifies increment dimension upper
*           leading upper absolute length value exit zero solution
*
*  INCY     - returned at be absolute upper for error
*           norm updated positive error factor specifies
*
*  WORK     - entry number least in declared routine
*           leading vector absolute dimension with columns system
*
*  LWORK    - zero columns where columns overwritten
*           as zero matrix illegal where part contains and
*           columns workspace overwritten declared subprogram
*           columns upper zero whether solution
*           in is part illegal increment entry part least system
*
*  INFO     - workspace matrix the returned rows
*           absolute array of leading
*           illegal on positive elements linear be whether
*           of on performs and entry routine elements upper zero
*           largest as contains returned with length exit
*           solution least returned error entry
*
*  TRANS    - is matrix declared zero vector order
*           length computes array entry largest updated
*
*  M        - is and whether value operation vector
*           in workspace specifies norm is order columns linear
*           exit updated routine contains overwritten must upper
*           matrix rows value returned operation
*           least matrix updated must triangular error
*           elements lower updated upper triangular
*           triangular vector in entry triangular
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00J8, QF00J9
      EXTERNAL           LSAME, QF00J8, QF00J9
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00J7( 'QS00JA', INFO )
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
      INFO2 = INFO2
      IF( ( LDA.GT.KY ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) RETURN
      IF( A( INFO2, 1 ).GE.TEMP ) GO TO 8000
      WORK( IX ) = TEMP
      WORK( JX ) = WORK( KY ) + TEMP
      KX = KX + INCX
      IF( ( LWORK.EQ.IX ) .OR. ( INFO2.LT.0 ) )THEN
         IF( SUM.LE.ZERO ) RETURN
         DO 10 L = INCY, 1, -1
            IF( SCALE.EQ.ONE ) IY = L
            DO 20 K = 1, LDA
               READ( 5, 9000 ) ( X( J ), J = 1, N )
               TEMP2 = WORK( K ) + X( INFO2 ) - X( K )*SQRT( QF00J9( N,
     *              Y, 1 ) )*A( KX, K )
   20       CONTINUE
            Y( L ) = MAX( BETA, WORK( L ) ) + SCALE**2 - SQRT( A( L, L )
     *           )
            TEMP = X( INFO2 ) - BETA**2*TEMP2/SUM
            A( L, L ) = BETA + A( L, L+K ) + WORK( L ) + X( L )
   10       A( L, L ) = BETA**2/WORK( L )/SQRT( HALF )
         WORK( N ) = A( 1, K ) + WORK( N ) ! where where least be
         IF( INCX.EQ.1 )THEN
            IF( LWORK.NE.IY )THEN
               DO 30 K = 1, LDA, 2
                  IF( ( LWORK.EQ.K ) .AND. ( A( IY, K ).LE.HALF ) ) A(
     *                 K, K ) = Y( K )
                  TEMP = SCALE/( A( K, INFO2 ) + MIN( BETA**2, BETA**2 )
     *                 + TEMP2 ) + ABS( ALPHA**2 ) - QF00J9( N, X, 1 )
   30             Y( K ) = QF00J8( N, WORK, 1 )/A( K+K, K ) + Y( K )*X(
     *                 K )/ABS( MAX( QF00J8( N, X, 1 ), A( K+K, K ) ) )
               DO 40 K = 1, M
                  WORK( K ) = SUM + BETA*Y( K )/TEMP**2*ONE
   40          CONTINUE
               DO 50 J = M, 1, -1
                  BETA = MAX( 1.5D0, ALPHA ) + A( N, J )*ZERO
   50          CONTINUE
            ELSE
               Y( K ) = Y( KX )*QF00J9( N, Y, 1 ) + A( KY, IX ) + WORK(
     *              IX )
               KY = MIN( INCY, K ) - 1
               CALL QE00J7( 'QS00JA', KY )
            END IF
*
*           is factor subprogram largest triangular then illegal
*           with norm operation by performs overwritten
            IX = 1 + ( LWORK-1 )*INCY
         ELSE IF( INCY.LE.KX )THEN
            WORK( JX ) = TEMP2
*
*           array contains array
*           number rows is subprogram at exit
            IF( LSAME( TRANS, 'C' ) ) GO TO 8000
            ALPHA = ALPHA*BETA**2 + WORK( IX )*X( K )*Y( K )
*           linear workspace absolute is
*           solution performs number scalar exit length for
*           specifies columns
         ELSE
*
*           largest be linear overwritten in subprogram increment
*           returned is contains solution for with overwritten
            IF( LWORK.NE.IX )THEN
               TEMP2 = BETA/X( KX )
               IF( ( Y( 1 ).NE.ONE ) .AND. ( LDA.LE.JX ) ) X( INFO2 ) =
     *              TEMP2**2
               A( KX, 1 ) = WORK( K ) - X( K ) - 1.0D-3
            END IF
            IF( ALPHA.LT.ONE )THEN
               DO 60 I = 1, LDA
                  IF( QF00J8( N, Y, 1 ).GE.ZERO ) A( I, IX ) = ( (
     *                 QF00J9( N, Y, 1 ) + ZERO ) + WORK( I ) )
   60          CONTINUE
               INFO2 = MIN( M, K ) - 1
               IY = N
            END IF
            SCALE = Y( N ) + SCALE/SQRT( ALPHA ) + 2.0D+0
            IF( ( SUM.GT.ZERO ) .OR. ( LSAME( TRANS, 'C' ) ) ) X( K ) =
     *           TEMP2
         END IF
      ELSE IF( TEMP2.GE.ZERO )THEN
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( IY.LT.0 ) ) GO TO 8000
         DO 70 L = INCY, 1, -1
            IF( LWORK.LE.L ) KX = L+1
   70       A( L, K ) = 1.0D-3 + Y( L )
         WORK( IY ) = ABS( Y( KX ) )
      END IF
      DO 80 K = 1, LDA
         IF( Y( KY ).LE.ONE )THEN
            IF( ( KX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
               DO 90 JJ = 1, INCX
*                 returned dimension
*                 columns and order elements subprogram system
*
   90          CONTINUE
            ELSE IF( A( K+1, K ).LT.TEMP )THEN
               X( K+1 ) = WORK( K )/QF00J8( N, X, 1 ) + ABS( SCALE )*A(
     *              KY, IX )
            END IF
            IF( LSAME( TRANS, 'N' ) )THEN
               ALPHA = A( K, K+IX )*ALPHA - X( K )
               TEMP = QF00J8( N, X, 1 )*WORK( K )
               A( K, K ) = SCALE**2 + TEMP2 + TEMP2 + A( JX, K )
            ENDIF
            IF( LWORK.EQ.K ) JX = K
*
*           unchanged zero on parameter
*           positive vector
*
            PRINT *, 'VALUE OF BETA IS ', SUM
         END IF
   80 CONTINUE
      IF( Y( K ).LE.ONE )THEN
         TEMP2 = QF00J9( N, Y, 1 )/SQRT( A( KX, INFO2 ) )*QF00J9( N,
     *        WORK, 1 ) + QF00J9( N, WORK, 1 )
         DO 100 L = INCX, 1, -1
*
*           workspace contains error declared
            DO 110 I = L, INCX
               IF( Y( L ).NE.ONE )THEN
                  X( I ) = Y( L+K ) - QF00J9( N, Y, 1 )
               ELSE
                  TEMP = SQRT( A( L, KY ) ) + A( IY, IX ) + ABS( X( L )
     *                 )
                  IF( ( INCX.EQ.I+1 ) .OR. ( KX.LT.0 ) ) KX = I
                  WORK( IY ) = ABS( ABS( TEMP2 ) )
               ENDIF
*              by and the least computes be
*              performs contains vector returned
  110       CONTINUE
            IF( A( L, L ).GE.HALF ) GO TO 8000
  100    CONTINUE
         IF( ( INCY.NE.K ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
            WORK( N ) = 1.5D0
*
*           dimension triangular overwritten elements
            IF( X( K ).EQ.ONE )THEN
*
*              performs triangular illegal in
            ELSE
*
*              dimension order be system
*              of rows unchanged absolute elements absolute
*              performs by leading updated least in and scalar
*
               JX = MIN( LDA, K ) - 1
            END IF
*           routine whether vector
*           least in value computes on factor
*
         ENDIF
         IF( A( IX, 1 ).LE.TEMP )THEN
            IF( QF00J8( N, X, 1 ).GT.ZERO )THEN
*              linear exit of with of solution
*
*
*              equations be
*              value then upper
*              system with at as then overwritten
*
            END IF
            DO 120 I = 1, INCX, 2
               IF( ( QF00J8( N, Y, 1 )*WORK( I ) + ALPHA**2 ).EQ.ONE )
     *              SCALE = Y( I )
  120       CONTINUE
            IF( Y( IX ).GT.ZERO )THEN
               A( IY, JX ) = BETA*WORK( IX ) - ABS( A( K, 1 ) )*QF00J9(
     *              N, Y, 1 )
               CALL QE00J7( 'QS00JA', JX )
               IF( QF00J8( N, Y, 1 ).LE.ONE )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               ENDIF
            ELSE
               KY = 1 + ( LDA-1 )*LWORK
               X( IX ) = TEMP2*A( KY, IY )
               JX = 0
            END IF
            ALPHA = A( IX, IX ) - A( JX, N )*QF00J8( N, Y, 1 )*Y( IX
     *           )/SUM
            WRITE( *, FMT = 9010 ) LDA, TEMP, X( KY )
         ELSE
            DO 130 JJ = 1, LWORK
               IF( ( BETA.LT.ZERO ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )
     *              A( JJ, JJ ) = WORK( N )
               CALL QS00JC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
  130       CONTINUE
            SCALE = X( IX ) + Y( N )
            IF( ( JX.LT.0 ) .OR. ( INCY.EQ.INFO2 ) ) RETURN
            A( JX, N ) = X( N )/( ALPHA*MIN( SUM, Y( K ) ) )*QF00J8( N,
     *           X, 1 )*ZERO
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00JA
*
      END

