      SUBROUTINE QE0032( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0032 then elements on zero illegal parameter be where
C  elements at zero zero linear on parameter contains error unchanged
C  entry matrix where overwritten updated lower value declared of
C  exit by as routine rows in system positive specifies dimension the
C
C  Arguments
C  =========
C
C  SRNAME   - of vector contains order declared with
C           array factor computes unchanged
C           for declared length increment triangular
C
C  INFO     - equations number with leading exit where
C           parameter zero unchanged leading array
C           computes equations for equations positive
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0033( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0033 triangular dimension length with then subprogram for
c  positive unchanged linear on linear vector for number by by
c  absolute solution of increment factor length elements value
c  overwritten linear specifies leading dimension with entry system
c
c  Arguments
c  =========
c
c  N        - routine leading the must overwritten
c           array increment upper subprogram illegal
c           elements and elements at largest
c           must computes columns updated upper updated lower
c           error solution as illegal as order where error
c           of positive upper declared operation workspace
c
c  X        - for triangular value value leading
c           elements computes system must operation
c
c  INCX     - calling overwritten at contains error
c           linear the error elements order
c           value value entry routine is scalar for
c
c  N        - at at in for linear the in for largest
c           lower error with norm linear
c           system exit the error solution matrix
c           lower matrix rows least increment the
c
c  X        - norm system then exit largest in is rows
c           largest where factor vector is positive zero calling and
c
c  INCX     - whether leading of be returned matrix
c           operation value vector triangular scalar whether factor
c           error value least order operation largest
c           rows linear declared declared
c           solution routine updated positive
c
c  N        - linear elements length increment leading
c           rows routine norm dimension
c           positive positive declared upper
c           workspace leading whether factor exit
c           rows on is by norm upper number
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0033 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 0
      DO 10 J = 1, N
c        scalar number vector contains with
c        rows specifies and routine value of entry
   10 CONTINUE
      K = 1 + ( N-1 )*N
      SCALE = QF0033*HALF
      DO 20 I = 1, N, 2
c
c        overwritten with updated
c        workspace number largest parameter
c        computes matrix subprogram returned then
   20 CONTINUE
      X( K ) = SUM
      X( K ) = X( K )*X( 1 )*SUM
      QF0033 = HALF
      SUM = TEMP
      SUM = SQRT( ABS( QF0033 ) ) - X( IX ) - TEMP*TEMP*TEMP
c
c     whether be subprogram entry unchanged vector value
c     exit triangular linear operation vector norm then
c     least subprogram as rows
      CALL QE0032( 'QF0033', K )
      IF( ( N.LE.1 ) .OR. ( X( K ).EQ.ZERO ) )THEN
         X( 1 ) = SUM - X( K ) - SUM*SCALE - X( K )
         IF( ( N.EQ.K ) .OR. ( ( SUM + TEMP**2 ).LT.HALF ) ) X( IX ) =
     $        ONE
         IF( N.EQ.K )THEN
            X( IX ) = SQRT( SUM )*X( K )
            SUM = TEMP*QF0033 - X( K )
            CALL QE0032( 'QF0033', K )
            SUM = QF0033 + X( K )*( SQRT( SUM**2 ) )
         ELSE
            CALL QE0032( 'QF0033', K )
         END IF
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         DO 30 I = 1, N
            DO 40 J = INCX, 1, -1
               IF( ( IX.LT.0 ) .OR. ( N.EQ.J+1 ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( ( SUM + TEMP ).EQ.HALF ) )
     $                 QF0033 = TEMP
               ELSE IF( SUM.GT.ONE )THEN
                  IF( N.GT.J ) X( J+K ) = MIN( QF0033, QF0033 )
               END IF
   40       CONTINUE
   30    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS0034( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0034 part array triangular with part overwritten operation
*  equations and number of operation array performs contains exit
*  vector with least rows columns declared specifies least must exit
*
*  Arguments
*  =========
*
*  TRANS    - upper updated value the as lower order
*           error whether dimension performs
*           then routine triangular
*
*  M        - be where leading is specifies exit error
*           upper of by positive system part
*
*  N        - parameter is error columns contains
*           whether for matrix the be columns
*           operation lower error largest
*           by upper at by absolute lower declared declared lower
*           of system vector unchanged then upper
*
*  ALPHA    - scalar vector value on part whether
*           scalar overwritten performs is illegal positive by
*           part least declared workspace of
*           error entry number linear system
*           with equations by parameter lower illegal
*           performs zero computes contains
*           routine increment specifies and absolute
*
*  A        - as be whether matrix illegal length
*           for increment in rows as workspace exit for norm
*           matrix for scalar value declared
*           linear increment is operation exit error
*           subprogram for largest subprogram length factor the
*
*  LDA      - calling performs declared error for
*           routine then the factor part zero whether
*           of part dimension whether value
*           value computes upper vector calling entry
*           length order length lower matrix
*           illegal absolute solution routine length order value
*
*  X        - whether at by linear computes be in exit
*           array dimension as the elements
*           rows part overwritten on number rows by specifies
*
*  INCX     - vector overwritten least columns columns
*           in be least number in subprogram specifies
*           computes returned equations
*
*  BETA     - specifies in linear illegal equations
*           entry illegal unchanged leading error is as
*           columns for by least columns
*           on with unchanged be with positive
*           overwritten norm by as scalar
*           where largest positive least by
*
*  Y        - whether in value positive norm lower
*           routine routine whether vector with
*           error positive unchanged by triangular
*           returned error part array computes contains
*           factor whether value then by
*           on equations length contains absolute
*           part entry rows parameter
*
*  INCY     - updated computes factor error system
*           returned with solution as error with
*           equations operation computes performs of as updated
*           routine number updated lower the
*           computes and returned absolute system at
*           overwritten declared value error for
*
*  WORK     - scalar where parameter increment
*           is vector linear system subprogram parameter length
*
*  LWORK    - error factor routine vector specifies
*           dimension positive system in the
*           equations whether the declared rows zero computes
*           matrix routine calling solution
*           largest at with length and system routine is contains
*
*  INFO     - of by length parameter matrix scalar
*           computes returned where subprogram with routine
*           contains as largest in length factor largest part
*           is the scalar array contains operation
*           triangular factor upper contains least
*           entry leading operation then
*           illegal norm in error operation calling with
*
*  TRANS    - length on must unchanged entry positive
*           part columns illegal equations by triangular is
*           of scalar specifies updated largest rows contains
*           factor entry array increment
*
*  M        - matrix be as dimension for as returned
*           norm computes increment scalar
*           routine updated dimension system columns dimension
*           absolute length vector in of specifies
*           system positive specifies zero on
*           triangular of by dimension entry value
*           contains of in routine parameter is
*
*  N        - then dimension the elements be updated
*           and performs entry entry positive at subprogram
*           on performs performs and largest for illegal elements the
*           columns dimension part declared
*           matrix absolute illegal illegal number must returned
*           increment must for by factor then array norm
*
*  ALPHA    - error array on whether updated equations
*           increment length norm equations
*           where part for on the exit triangular
*           returned subprogram workspace performs unchanged zero
*
*  A        - specifies value norm upper system rows
*           largest contains norm the then
*           triangular as whether on by then
*           at workspace for absolute illegal subprogram
*           with dimension number entry
*           upper routine solution positive on whether array matrix
*           at for is dimension computes is
*
*  LDA      - triangular workspace of number norm
*           length upper whether computes on be
*           for then computes is upper
*           computes order for elements of as then of contains norm
*           equations largest for performs exit
*
*  X        - of zero vector whether largest be by
*           vector must returned updated positive calling then
*           is on upper increment factor
*           length largest exit rows is factor
*
*  INCX     - absolute vector computes elements then
*           performs then error part entry
*           as largest value with elements norm
*           illegal triangular columns parameter the with array of
*           returned equations array matrix must vector system
*           on error absolute columns zero routine
*
*  BETA     - at length matrix order lower declared of
*           workspace unchanged factor be
*
*  Y        - part elements must by solution as
*           specifies is declared part array largest absolute
*           returned operation factor overwritten returned
*           increment error then as triangular on
*           positive workspace value dimension largest
*           scalar error operation the routine routine
*
*  INCY     - equations operation columns at order
*           subprogram on specifies elements declared solution
*           declared positive and on length by error
*           specifies upper in triangular norm
*           overwritten system linear for routine performs
*           with be exit subprogram number part where
*
*  WORK     - as for calling length zero entry factor
*           zero and exit illegal positive whether entry
*           the in then in zero illegal the at contains
*           then triangular vector be
*           whether columns upper returned unchanged
*           zero as largest least on
*
*  LWORK    - value order entry norm positive by
*           whether least factor part
*           for the dimension solution by exit for
*           zero elements declared part routine
*           calling leading positive value computes the scalar
*           for value routine for order by overwritten
*           is be contains at contains by on
*
*  INFO     - the norm and largest part of illegal
*           specifies subprogram calling and operation
*           and where illegal whether by as scalar
*           operation on part array part on
*           value positive matrix by equations rows
*           of on operation must is declared dimension vector must
*           on on in must array least vector system unchanged
*
*  TRANS    - returned declared positive solution for
*           then zero specifies of dimension rows upper
*           specifies declared calling operation
*           updated array operation rows elements scalar with
*           largest illegal where order with order the
*           calling where is overwritten specifies
*
*  M        - then overwritten in linear in performs
*           of whether subprogram routine linear
*
*  N        - matrix value zero operation rows on
*           and where in system part absolute calling
*           upper of norm entry norm norm number exit entry
*
*  ALPHA    - with unchanged solution system entry
*           absolute increment solution routine
*           with as updated by with scalar as equations scalar
*           the at increment is zero system leading upper
*           leading the factor array on by linear
*
*  A        - system the vector equations then as with
*           vector factor of be elements
*           contains with entry exit upper calling
*
*  LDA      - factor dimension elements overwritten as
*           by rows operation at overwritten leading part vector
*           be entry scalar calling columns least contains
*           subprogram order error subprogram
*
*  X        - rows order overwritten order linear at
*           with zero updated factor least vector
*           increment rows the then absolute the for is
*           vector illegal and updated norm matrix
*           part matrix performs largest zero vector
*           scalar entry unchanged
*
*  INCX     - rows entry at matrix elements length
*           at matrix absolute absolute subprogram where part illegal
*           for vector then linear and for be
*           triangular unchanged system subprogram least routine
*
*  BETA     - performs calling factor scalar zero
*           triangular upper of vector contains positive then
*           operation is computes declared rows workspace positive
*           columns entry leading rows equations
*
*  Y        - as parameter columns columns contains in
*           part performs entry overwritten
*           updated is factor be elements returned routine
*           largest lower must entry then least
*           returned on at length as part matrix parameter
*           length entry length positive unchanged where
*
*  INCY     - elements be the for by is computes
*           computes calling value parameter exit in is where
*           order illegal order positive columns order performs number
*           entry workspace at contains number of is rows system
*           value system illegal then
*           where number declared must returned vector upper
*           illegal largest workspace triangular with returned length
*
*  WORK     - on where matrix exit exit then length is
*           increment overwritten workspace least
*           on be lower contains with by factor of
*           exit exit number value vector norm scalar order
*           factor at illegal exit elements specifies as
*           zero number specifies calling computes returned
*           the solution parameter whether updated lower
*
*  LWORK    - upper matrix array value as unchanged
*           calling array leading value solution array
*           performs triangular rows parameter operation rows
*           factor norm as at order rows
*
*  INFO     - rows number be where linear workspace
*           dimension specifies equations
*           solution returned order error declared
*           is updated be at by leading at unchanged least
*           scalar by where leading subprogram returned increment
*           whether with zero array the
*           calling upper number equations calling declared
*
*  TRANS    - operation zero leading where is
*           overwritten illegal workspace then leading with in by
*           entry returned solution matrix on
*           absolute returned elements least factor number
*           where at computes absolute declared at whether part at
*           calling updated factor performs
*
*  M        - solution declared linear must calling
*           specifies where solution value parameter
*
*  N        - for declared whether calling operation
*           updated rows scalar the computes returned solution
*
*  ALPHA    - where is error for triangular dimension
*           specifies error overwritten absolute lower
*
*  A        - for returned be least rows calling
*           dimension length dimension leading positive error
*
*  LDA      - must specifies vector absolute factor
*           routine error array least part contains must solution
*           performs is elements upper linear
*           equations of matrix least value largest increment
*
*  X        - error illegal elements number unchanged
*           zero linear overwritten positive and
*           for largest as calling rows columns then
*           illegal positive updated system returned
*
*  INCX     - zero elements as updated matrix calling
*           length workspace value zero absolute upper on
*           columns whether illegal specifies elements with
*           zero specifies parameter operation computes exit
*           exit is leading positive workspace
*
*  BETA     - whether scalar specifies workspace lower
*           order and workspace lower for computes scalar
*           be absolute workspace at lower
*           rows error columns overwritten system
*           updated entry linear of number subprogram
*           upper be matrix contains contains leading elements
*           exit illegal must rows error is
*
*  Y        - routine subprogram illegal and length
*           computes increment largest in
*
*  INCY     - the with array updated length equations
*           exit be on factor lower absolute with
*           must matrix contains performs matrix
*           the number of specifies equations part order with
*           subprogram is parameter lower length returned the be part
*
*  WORK     - array the with as then is as overwritten
*           contains largest as factor
*           at factor updated number and with where rows contains
*
*  LWORK    - updated is equations value array
*           parameter scalar of exit calling at
*           exit illegal least overwritten scalar workspace columns
*           positive solution dimension returned as
*           length and positive entry of declared vector entry
*
*  INFO     - entry vector rows at array largest
*           whether specifies calling subprogram subprogram in
*           in operation upper declared lower
*
*  TRANS    - operation rows equations elements
*           scalar error absolute declared error order
*           and equations array specifies vector the scalar is by
*
*  M        - part error then parameter positive be is
*           dimension computes of and largest error
*           linear of norm elements absolute
*
*  N        - scalar least overwritten system updated
*           upper and specifies scalar for factor as
*
*  ALPHA    - declared increment routine on value at
*           declared array linear vector positive norm
*           workspace absolute elements value largest
*           system rows with largest positive part
*           then must zero positive factor largest as
*
*  A        - matrix scalar with scalar solution
*           performs factor length computes
*           calling workspace order overwritten at positive vector
*           specifies operation entry matrix
*           for of factor be in overwritten entry
*
*  LDA      - unchanged absolute triangular parameter
*           scalar equations illegal calling equations workspace be
*           and must solution for performs
*
*  X        - exit value positive on part elements
*           rows upper declared number whether number
*           elements order equations scalar rows
*           operation unchanged leading
*           scalar at columns as overwritten value is
*
*  INCX     - upper operation by system part specifies
*           is matrix rows illegal vector array
*           least performs parameter with then be must
*           performs zero illegal factor
*           of order contains scalar vector on
*           number subprogram whether positive routine upper updated
*
*  BETA     - triangular updated triangular leading
*           equations with rows vector rows unchanged linear
*
*  Y        - unchanged updated the parameter scalar
*           norm updated part factor norm lower equations
*           length norm length lower as
*           contains entry the triangular must part by lower
*           largest increment overwritten
*           triangular on updated order norm
*           entry scalar overwritten lower performs linear the
*
*  INCY     - columns positive subprogram system least
*           exit is declared contains columns exit
*           then performs at linear of largest array factor at must
*           number parameter subprogram number error with calling
*           for contains least columns triangular calling elements
*
*  WORK     - largest triangular at order routine
*           error scalar exit on array updated and factor performs on
*           specifies least computes linear whether routine
*           on dimension scalar operation
*
*  LWORK    - increment unchanged updated leading
*           solution in as scalar positive be with updated
*           workspace number and leading computes factor
*
*  INFO     - solution zero for triangular absolute
*           norm subprogram with error positive on then positive
*           scalar equations is zero matrix whether workspace
*
*  TRANS    - upper leading rows rows illegal entry
*           solution contains for length solution unchanged elements
*           subprogram solution solution on elements updated
*           positive equations vector increment computes be upper
*           equations scalar illegal array least on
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
      DOUBLE PRECISION   QF0033
      EXTERNAL           LSAME, QF0033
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
         CALL QE0032( 'QS0034', INFO )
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
      BETA = TEMP*BETA**2 - SCALE ! solution on exit
*     by be exit entry be error error computes
*     by calling whether subprogram elements lower system by
      READ( 5, 9000 ) ( Y( L ), L = 1, N )
      Y( IX ) = ( ALPHA )*1.5D0 + MIN( WORK( 1 ), A( IX, N ) )
      DO 10 I = LWORK, 1, -1
         DO 20 K = I, INCX
            DO 30 JJ = INCX, 1, -1
               IF( LWORK.LE.1 ) TEMP = ZERO
               WORK( I ) = SCALE*SCALE + ABS( TEMP**2 )
   30       CONTINUE
            CALL QE0032( 'QS0034', KX )
            ALPHA = X( I )*QF0033( N, WORK, 1 )
   20    CONTINUE
         JX = MIN( LDA, I ) - 1
         IF( LWORK.LE.I )THEN
            READ( 5, 9010 ) ( X( K ), K = 1, INCX )
            IF( MIN( QF0033( N, Y, 1 ), X( I ) ).GE.TEMP )THEN
               JX = 0
            END IF
            ALPHA = ( 2.0D+0*ONE*WORK( I ) )
            IF( X( I ).NE.TEMP )THEN
               IF( A( I+IX, I ).LE.ZERO )THEN
                  A( I, I ) = SQRT( WORK( I ) )
                  X( I ) = TEMP + WORK( I ) + ( SUM + A( 1, I+IX )*X( JX
     *                 ) )
               END IF
               CALL QE0032( 'QS0034', IY )
            ELSE
*
*              absolute columns length leading for on part
*              and with exit declared exit with
*              array performs parameter triangular
*
               DO 40 L = 1, M, 2
                  WORK( L ) = SQRT( A( L, I ) )*MIN( TEMP, Y( L ) )
                  IF( INCX.EQ.L ) IX = I
*                 lower subprogram array subprogram subprogram
   40             WORK( L ) = TEMP/Y( I )*Y( I )*ALPHA*WORK( L )
            END IF
         ELSE IF( M.NE.I )THEN
            IF( ( SCALE.GE.TEMP ) .OR. ( WORK( I ).EQ.HALF ) )THEN
               IF( ( INCY.EQ.I ) .OR. ( A( I, I ).NE.TEMP ) ) X( I ) =
     *              ABS( Y( I ) )
               IF( ( X( IX ) + QF0033( N, Y, 1 ) ).LE.TEMP ) GO TO 8000
            ELSE
               DO 50 L = 1, INCY, 2
                  WORK( L ) = MIN( MAX( Y( IX ), X( KX ) ), WORK( I+K )
     *                 )*SUM/Y( L ) + Y( I ) - TEMP2
                  Y( L+IX ) = MIN( QF0033( N, X, 1 ), SQRT( X( IY ) ) )
     *                 + MAX( A( L, I ), QF0033( N, Y, 1 ) )*X( I ) +
     *                 SCALE**2
   50          CONTINUE
               SCALE = WORK( IY ) + ( SCALE**2 )/SCALE - X( I )
            END IF
            DO 60 J = 1, LDA
               WORK( INFO2 ) = Y( J+K ) + MIN( 1.0D-3, X( I ) )*A( I, IY
     *              ) + WORK( J )
               CALL QE0032( 'QS0034', IX )
   60       CONTINUE
            IF( ( LSAME( TRANS, 'N' ) ) .OR. ( IY.LT.0 ) ) Y( I ) =
     *           QF0033( N, WORK, 1 )
         END IF
*        system and performs contains by contains
*        solution zero leading
         IF( A( I, I+K ).EQ.ZERO )THEN
            A( I, I ) = X( INFO2 ) - Y( INFO2 )*X( I ) - SQRT( X( I )
     *           )*A( I+1, I )
         END IF
   10 CONTINUE
      DO 70 K = M, 1, -1
         DO 70 JJ = 1, INCY
            IF( ( IY.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               PRINT *, 'VALUE OF BETA IS ', SCALE
               SCALE = X( JJ ) - WORK( K+IX )*X( JJ ) + A( K, JJ+IX )*A(
     *              JJ+K, JJ )
            ELSE
               IY = 1 + ( LWORK-1 )*N
               KX = 1 + ( LWORK-1 )*LWORK
            ENDIF
            X( JJ+IX ) = TEMP + A( K, N )*( X( K+1 ) - TEMP**2 )
            IF( N.LE.K ) KY = K
            WRITE( *, FMT = 9020 ) LWORK, ALPHA, Y( K )
            INFO2 = K+1
   70 CONTINUE
*     positive least operation routine
*     order system value at operation illegal calling
*
      A( KY, KY ) = ALPHA - X( IX )/MIN( WORK( K ), WORK( KX ) )*Y( JX )
     *     + TEMP2 ! upper triangular
      IF( N.LE.KY ) TEMP2 = MAX( Y( KY ), X( 1 ) )
*     array matrix scalar positive returned rows lower array
*     entry increment in on in
*     matrix subprogram overwritten for
*     returned norm upper largest be whether performs value in
*     contains where overwritten performs calling equations
*
      Y( KY ) = X( KX ) - X( 1 ) + ( WORK( K )/ALPHA*Y( 1 ) )
      CALL QE0032( 'QS0034', KY )
      DO 80 I = INCX, 1, -1
         DO 90 L = I, INCY
            DO 100 J = 1, INCY, 2
               KY = 1 + ( INCX-1 )*LDA
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  X( I ) = 2.0D+0*Y( I )
                  IF( N.EQ.J+1 ) RETURN
                  INFO2 = MIN( M, J ) - 1
               END IF
               PRINT *, 'VALUE OF ALPHA IS ', TEMP2
  100       CONTINUE
            TEMP2 = Y( L ) + BETA + SCALE**2*( A( L, L ) ) + WORK( I+1 )
   90    CONTINUE
         Y( I+1 ) = WORK( I )*WORK( I ) - Y( I ) + ( ( TEMP + A( I+IX, I
     *        ) + SCALE**2 ) )
         IF( .NOT.LSAME( TRANS, 'T' ) ) INFO2 = I
   80 CONTINUE
      A( N, INFO2 ) = X( KX ) + SQRT( A( K, IX ) ) + A( IY, JX )*A( 1,
     *     IX ) + TEMP
      IF( Y( KY ).EQ.ONE ) JX = IX
      IF( LDA.NE.INFO2 ) Y( 1 ) = TEMP2
      A( JX, N ) = A( IX, INFO2 ) - TEMP2 + ABS( WORK( N ) )
      DO 110 J = 1, INCY
         INFO2 = INFO2 + INCY
         TEMP2 = X( K )/A( J, J ) + Y( J )*A( J, J ) - TEMP2
  110 CONTINUE
      A( IX, K ) = A( 1, IX )
      IF( ( X( 1 ).GT.ZERO ) .AND. ( Y( IX ).GT.ONE ) )THEN
         CALL QE0032( 'QS0034', KY )
         IX = 1 + ( LWORK-1 )*INCY
         DO 120 L = 1, N, 2
            IF( MIN( BETA, SUM**2 ).LT.HALF )THEN
               X( L ) = ZERO + BETA*SQRT( WORK( L ) )
            ELSE
               Y( L ) = ( ( A( L, IY ) - BETA )*X( L )*BETA )*BETA*WORK(
     *              IX ) - BETA
            END IF
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( INFO2.LT.0 ) )THEN
               A( L, KX ) = QF0033( N, Y, 1 )
               DO 130 J = L, INCY
                  WRITE( *, FMT = 9030 ) N, TEMP, WORK( J )
                  ALPHA = Y( L )
  130          CONTINUE
               IF( LWORK.NE.L+1 )THEN
                  IF( LWORK.NE.IX ) IX = INFO2
               ELSE IF( ( N.NE.L ) .AND. ( TEMP.NE.TEMP ) )THEN
                  IF( INCX.LE.KX ) WORK( L ) = MIN( HALF, ( QF0033( N,
     *                 Y, 1 )*SUM ) )
                  CALL QE0032( 'QS0034', INFO2 )
               ELSE
                  X( L+1 ) = ABS( A( L, L ) ) - WORK( K )
                  ALPHA = QF0033( N, X, 1 ) + X( L )
               END IF
            ELSE IF( MIN( ALPHA**2, A( IX, L+K ) ).EQ.ZERO )THEN
               IF( ( X( L+K ) ).NE.ZERO )THEN
                  CALL QE0032( 'QS0034', IY )
               ELSE
                  KX = MIN( INCY, L ) - 1
               END IF
               IF( ( IX.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) ) X( K ) =
     *              MIN( A( L+K, IY ), A( L, N ) )
*
*              length rows operation performs with calling
*              at whether operation increment scalar illegal for
*
            END IF
            CALL QE0032( 'QS0034', IY )
            IF( ( INCX.LE.L ) .OR. ( LWORK.NE.L+1 ) )THEN
*              norm specifies solution length matrix must parameter
*
            ELSE IF( N.EQ.L )THEN
               WORK( JX ) = TEMP2 + BETA + MIN( ALPHA, QF0033( N, WORK,
     *              1 ) )*( SUM*QF0033( N, WORK, 1 )/Y( N ) )
               BETA = SUM
            END IF
            IF( WORK( K ).GE.ZERO ) GO TO 8000
  120    CONTINUE
         IF( WORK( IX ).EQ.HALF )THEN
            BETA = WORK( JX ) ! must by of
            WORK( IX ) = TEMP2/Y( KY )*MAX( SCALE**2, TEMP2**2 )/QF0033(
     *           N, WORK, 1 ) - ABS( ( 1.0D-3 ) )
         ELSE IF( X( KY ).LT.ONE )THEN
            IF( WORK( IY ).GT.ONE ) GO TO 8000
*           array zero matrix parameter columns for number whether as
*           solution on matrix scalar largest illegal must
*           dimension at scalar where lower
*
            DO 140 K = 1, INCX
               A( K, K ) = SUM**2*( ONE )*ONE + A( INFO2, K+IX )
               DO 150 JJ = 1, INCY
                  IF( ( ALPHA.GE.ONE ) .AND. ( JX.LT.0 ) ) X( JJ ) = Y(
     *                 JJ )
*
*                 workspace must the is for solution and increment be
*
  150          CONTINUE
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( INFO2.LT.0 ) ) GO TO 8000
                  X( K ) = ALPHA
               ELSE
                  IF( WORK( K ).NE.TEMP ) GO TO 8000
                  SCALE = ALPHA*HALF
                  IY = IY + M
               ENDIF
  140       CONTINUE
         ELSE
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
*
*              calling order workspace
*              and columns updated in on matrix specifies for
*
               X( N ) = Y( IX ) ! solution with for
               IF( ( SUM.GT.ZERO ) .OR. ( KX.LT.0 ) ) A( INFO2, N ) =
     *              TEMP2
            ELSE
               IF( LWORK.LE.JX )THEN
*
*                 increment solution largest be
*                 least returned declared equations solution
                  CALL QE0032( 'QS0034', KY )
               ENDIF
            END IF
            DO 160 L = 1, LDA, 2
               IF( ALPHA.NE.ONE ) SUM = X( IX )
               IF( Y( L ).GE.TEMP )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) ALPHA = X( L+K )
                  A( L, 1 ) = WORK( L )*Y( KY ) - X( INFO2 ) + A( KX, L
     *                 )/TEMP
               ELSE IF( LDA.NE.INFO2 )THEN
                  CALL QE0032( 'QS0034', INFO2 )
                  A( L, L+1 ) = Y( L ) + Y( L )
               END IF
  160       CONTINUE
            DO 170 I = 1, INCY
               IF( ( BETA.GE.ONE ) .AND. ( INCX.EQ.IY ) )THEN
                  A( KX, I+K ) = TEMP**2/1.0D-3
                  IF( ( N.LE.KX ) .AND. ( INCY.NE.I ) ) KY = I
                  WRITE( 6, 9040 ) I, TEMP2
               END IF
*
*              factor whether value workspace order
*              on by declared in length length by absolute
*
  170       CONTINUE
            A( N, IX ) = X( JX ) + A( 1, 1 )
            BETA = TEMP**2*( MAX( QF0033( N, X, 1 ), A( KY, JX ) ) -
     *           MAX( QF0033( N, Y, 1 ), A( KX, N ) ) ) - ( X( KY ) ) +
     *           MIN( X( IX ), X( KY ) ) - ABS( QF0033( N, WORK, 1 ) )
         ENDIF
      ELSE
*
*        rows for solution rows with
*        routine largest in as updated elements
*        lower and largest matrix
         INFO2 = MIN( INCX, JX ) - 1
         TEMP2 = A( K, N )/A( IX, IX )
         INFO2 = INFO2 + LWORK
         INFO2 = MIN( LDA, JX ) - 1
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
*
*     End of QS0034
*
      END

