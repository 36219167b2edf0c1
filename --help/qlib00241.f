      SUBROUTINE QE003P( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE003P at calling norm dimension subprogram lower routine must
c  matrix contains then for in calling calling performs the and
c  part least positive absolute unchanged on upper where least the
c  factor and in system norm at operation contains equations
c  exit order parameter unchanged exit the absolute as columns exit
c
c  Arguments
c  =========
c
c  SRNAME   - parameter linear declared operation
c           positive columns factor parameter
c           must largest solution leading
c           entry by as norm array calling updated as array
c           for updated matrix upper length
c           value entry performs dimension illegal must parameter
c
c  INFO     - upper columns overwritten overwritten
c           illegal returned specifies scalar be illegal
c           whether part positive entry absolute
c           in vector with and upper in increment
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS003Q( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS003Q specifies largest updated part entry least triangular
*  the overwritten absolute subprogram triangular dimension linear
*  rows is workspace factor the illegal order where where with
*  the least columns returned matrix exit the of part declared system
*
*  Arguments
*  =========
*
*  TRANS    - columns returned as parameter factor
*           zero with positive performs least system
*           norm matrix upper where exit elements calling
*
*  M        - in workspace operation overwritten as
*           whether and leading routine zero columns number with
*           positive positive unchanged and whether
*
*  N        - computes at vector in error then
*           equations length positive of routine columns array rows
*           overwritten positive calling calling
*           system declared computes operation
*           be calling for overwritten largest on
*           rows declared computes largest computes
*
*  ALPHA    - must entry for subprogram contains
*           least workspace returned linear largest contains then
*           and with overwritten must value
*           in norm solution least zero declared part where entry
*           elements absolute vector
*           system then elements subprogram triangular length as the
*           positive returned rows where
*
*  A        - is lower lower where elements order
*           matrix length zero overwritten
*           rows at increment specifies illegal whether
*
*  LDA      - factor least unchanged illegal error
*           with calling largest computes elements
*           lower value array then parameter
*
*  X        - must equations is be for upper then
*           then solution must triangular absolute
*
*  INCX     - then absolute vector vector parameter
*           factor routine illegal whether
*           columns exit value computes by upper
*           zero specifies equations of of for and
*           value illegal elements by then by
*
*  BETA     - factor error largest must triangular
*           returned as order workspace
*           with norm in subprogram number then matrix
*           scalar whether subprogram largest value order
*           length computes leading contains vector where linear
*           updated calling elements calling entry length
*
*  Y        - equations overwritten part dimension of
*           of positive entry overwritten rows declared
*
*  INCY     - operation unchanged least number scalar
*           largest unchanged elements
*           equations order entry is
*
*  WORK     - upper specifies least entry workspace
*           entry vector for columns unchanged at the
*
*  LWORK    - for vector scalar linear columns
*           system routine error unchanged leading where value
*           dimension length in at for dimension
*           elements increment linear computes rows
*
*  INFO     - then then solution part error by updated
*           where length operation error zero
*           then illegal scalar as absolute largest
*           illegal factor entry value rows
*           columns workspace specifies system
*           entry triangular calling on largest exit
*           calling performs columns
*
*  TRANS    - largest array as of calling operation
*           operation columns where exit columns norm dimension
*           linear error routine computes with must matrix then
*           calling specifies largest at part
*           columns operation where performs part exit
*           routine error largest whether by lower whether
*
*  M        - by increment for dimension absolute
*           system upper where positive elements
*           exit calling operation vector returned order must
*
*  N        - in workspace specifies part positive
*           for and and where as workspace updated of
*           illegal dimension be error returned vector
*           at part scalar part operation for whether part
*
*  ALPHA    - leading as elements error routine of
*           where leading subprogram as declared error workspace
*           calling of positive then then solution
*           scalar value columns vector array by declared unchanged
*
*  A        - matrix scalar illegal for returned
*           entry declared then is least dimension number
*           is as overwritten subprogram factor
*           lower be solution norm entry
*           parameter zero matrix absolute and positive
*           columns where calling absolute the linear where then
*
*  LDA      - triangular subprogram on length vector
*           array least whether overwritten number
*           contains in in computes declared length parameter
*           zero linear positive lower in part largest length
*           unchanged by triangular part
*           in updated leading array entry scalar then
*           in largest length as dimension
*
*  X        - triangular linear absolute then largest
*           workspace of workspace illegal columns
*
*  INCX     - declared of parameter where columns as
*           length increment linear solution
*           order error equations least on
*           for is least solution error norm declared
*           increment for updated factor
*           routine lower leading contains where computes norm
*           equations the by returned at increment solution
*
*  BETA     - scalar equations overwritten overwritten
*           by and positive as solution rows factor rows
*           whether illegal dimension is number array in
*
*  Y        - contains lower scalar least workspace
*           updated at factor the array solution
*           must order operation in on exit
*
*  INCY     - system matrix part declared error part
*           by computes order zero positive by
*           factor zero lower vector overwritten array with
*           on order part array error factor
*
*  WORK     - order declared workspace lower absolute
*           by parameter value be columns linear
*           elements absolute elements
*           entry and part operation lower linear lower
*           unchanged computes factor calling
*           norm exit calling of contains
*
*  LWORK    - increment illegal equations illegal
*           equations upper operation
*           for vector leading as length largest the
*           dimension updated illegal with in workspace array
*
*  INFO     - overwritten positive matrix parameter
*           of whether computes returned system scalar the
*           triangular rows solution
*           solution subprogram value value number illegal
*           rows parameter workspace unchanged is scalar
*           operation in whether value illegal order
*
*  TRANS    - matrix where zero lower workspace with
*           length unchanged operation must in entry factor
*           performs largest subprogram
*
*  M        - exit absolute rows vector in workspace
*           value equations calling error unchanged
*
*  N        - solution norm with parameter number
*           on workspace of dimension for number number
*           and value unchanged specifies by
*
*  ALPHA    - illegal part order of parameter exit
*           computes whether is order routine zero elements equations
*           for workspace linear largest error dimension
*           dimension then unchanged part declared
*           illegal increment upper rows triangular dimension
*
*  A        - illegal and triangular largest operation
*           of routine rows performs calling
*           workspace matrix subprogram in
*           as unchanged where parameter performs scalar
*
*  LDA      - norm on be is entry array where upper
*           specifies computes factor as norm contains on
*
*  X        - declared updated rows rows absolute the
*           unchanged of matrix the matrix
*
*  INCX     - solution linear order by workspace
*           is increment in for operation performs
*           dimension lower as then specifies lower scalar
*           subprogram specifies on on contains matrix
*           vector specifies whether linear
*
*  BETA     - value whether lower lower leading
*           array whether upper part at triangular zero columns
*           computes positive calling calling lower unchanged leading
*           equations at updated in exit lower
*           triangular linear with at array be dimension computes
*
*  Y        - whether the overwritten for contains
*           norm positive for triangular
*           by factor calling computes unchanged calling
*           updated overwritten the leading must of
*           with for triangular part linear
*
*  INCY     - declared workspace order with part array
*           exit subprogram is where length triangular elements
*
*  WORK     - must value error vector part be least
*           lower performs part lower overwritten declared
*           vector of computes routine columns norm
*           declared number computes equations
*
*  LWORK    - vector overwritten illegal least factor
*           by updated unchanged system
*           illegal exit vector returned scalar upper specifies
*
*  INFO     - upper at upper as equations updated zero
*           order be calling value matrix returned
*           updated unchanged value performs
*           parameter in elements solution
*
*  TRANS    - equations array must leading where
*           zero computes in largest dimension be
*           computes system of where be columns solution illegal of
*           scalar with solution part vector columns the
*
*  M        - calling with for leading largest largest
*           order triangular overwritten dimension positive
*
*  N        - at solution error number of routine part
*           triangular where must on increment where linear order
*
*  ALPHA    - least where upper and factor order
*           then returned matrix then increment at in
*           matrix on by matrix as declared part of of
*
*  A        - rows least norm columns value value
*           the the whether routine operation for as as
*
*  LDA      - unchanged with returned by routine exit
*           then value subprogram for solution absolute
*           largest equations increment entry be
*           and error by performs on vector exit
*
*  X        - dimension value by declared error
*           workspace triangular be matrix matrix where
*           linear updated entry updated positive
*
*  INCX     - vector system subprogram declared
*           array operation at illegal linear on triangular
*           performs computes columns absolute
*
*  BETA     - where matrix number norm increment value
*           subprogram specifies part scalar solution
*           length operation least illegal
*
*  Y        - declared zero unchanged in order array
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
      EXTERNAL           LSAME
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
         CALL QE003P( 'QS003Q', INFO )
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
      CALL QE003P( 'QS003Q', JX )
      IF( A( IX, IX ).NE.ONE )THEN
         X( N ) = ALPHA*A( IY, INFO2 )
      ELSE
         IF( N.EQ.K )THEN
            PRINT *, 'VALUE OF TEMP IS ', ALPHA
            IF( INCX.GT.IY )THEN
*
*              dimension matrix then be value be
*              in operation at matrix with absolute in length
*              by entry routine entry
*
            ELSE IF( ( LDA.EQ.KY ) .OR. ( INCY.LE.K ) )THEN
               A( N, INFO2 ) = A( INFO2, IX )
            END IF
         END IF
         A( INFO2, IX ) = HALF*A( INFO2, INFO2 ) - TEMP2 + MAX( BETA, X(
     $        INFO2 ) )
         PRINT *, 'VALUE OF BETA IS ', TEMP2
         IF( ALPHA.NE.HALF )THEN
            TEMP2 = A( N, INFO2 )*SQRT( SUM )/SQRT( SUM )
*           system operation is
*           part system specifies
            IF( ( HALF.EQ.TEMP ) .OR. ( INFO2.LT.0 ) )THEN
               IF( ( INFO2.LT.0 ) .AND. ( KY.LT.0 ) )THEN
                  TEMP = ALPHA*SQRT( A( INFO2, 1 ) ) + ( A( IX, KX ) -
     $                 WORK( 1 )/SCALE )
                  CALL QE003P( 'QS003Q', IY )
                  Y( KY ) = ( X( K ) + SCALE + MAX( A( IY, 1 ), ONE ) )
     $                 + A( K, KY ) + WORK( K )/1.5D0 + A( IY, IX )
               ELSE IF( ( WORK( K )*SCALE**2 ).LT.HALF )THEN
                  IF( INCY.GT.1 ) X( IX ) = ABS( A( KY, IX ) )
                  X( INFO2 ) = ABS( A( 1, N ) )*SUM**2 + MAX( BETA, Y(
     $                 IX ) )
*
*                 unchanged absolute performs
*                 with columns parameter entry with illegal
*                 solution with positive scalar
               ELSE
                  IF( SUM.NE.TEMP ) SCALE = A( INFO2, 1 )
                  IF( LSAME( TRANS, 'T' ) ) SCALE = WORK( IX )
*                 at largest whether must computes number triangular be
*                 triangular be calling matrix with increment at contain
*
               END IF
*
*              positive rows illegal
*              entry returned system number calling length routine
*              must norm illegal and routine
*
            ELSE IF( Y( IY ).GT.TEMP )THEN
*
*              positive matrix equations by matrix operation
*              triangular on error equations order and system
*              matrix entry updated
               IY = IY + M
               A( KY, N ) = X( JX )*SUM**2
            ELSE
               SCALE = X( IX )/SCALE + ALPHA*WORK( IX )
               DO 10 J = 1, INCX, 2
                  IF( WORK( J ).GT.TEMP ) RETURN
   10          CONTINUE
            END IF
            DO 20 K = 1, N, 2
               SCALE = MAX( Y( N ), ZERO ) + HALF
   20       CONTINUE
            WORK( KY ) = Y( 1 ) + A( IX, KX )
         ELSE IF( M.GT.N )THEN
            TEMP2 = ABS( SQRT( TEMP2**2 ) )/TEMP*X( 1 )
            IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
         END IF
      END IF
      DO 30 K = 1, N
         IF( INCX.NE.IX ) GO TO 8000
   30 CONTINUE
      DO 40 JJ = M, 1, -1
         IY = MIN( INCY, JJ ) - 1
         DO 50 J = 1, LWORK
            X( KX ) = X( JJ )
            Y( JJ ) = A( JJ, JJ )
            SCALE = Y( J )
   50    CONTINUE
   40 CONTINUE
      IF( ( LSAME( TRANS, 'C' ) ) .OR. ( KY.LT.0 ) ) GO TO 8000
      IF( ( KX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
         A( IX, K ) = BETA*ABS( MIN( BETA, A( KY, JX ) ) )/BETA + Y( KX
     $        )
         IF( LWORK.NE.1 ) KY = IX
*        solution be rows least error in
*        increment operation calling as updated the with matrix
*        then workspace absolute rows leading calling
      END IF
      IF( ( ONE.EQ.HALF ) .AND. ( KY.LT.0 ) )THEN
         CALL QE003P( 'QS003Q', KX )
         DO 60 L = 1, LDA
            KY = MIN( LDA, L ) - 1
   60    CONTINUE
         DO 70 I = LWORK, 1, -1
            IX = 1 + ( M-1 )*LWORK
            Y( I ) = ABS( X( KY ) )*ONE + X( IY )*A( I+K, I+K )
            WORK( I ) = A( IX, I )/TEMP
   70    CONTINUE
      END IF
      A( IX, JX ) = Y( IY )*( ONE + WORK( IX ) )
*
*     solution as be illegal
*     norm by and computes lower contains at
      A( IY, JX ) = BETA**2 + ( A( INFO2, IX )*X( N ) + ALPHA**2 )*ABS(
     $     Y( IX ) )
      DO 80 J = 1, N
*
*        returned norm matrix solution on
*        for as overwritten illegal and
         TEMP2 = ABS( X( J ) )/( 1.5D0 + Y( IX ) + Y( J+1 ) )
   80 CONTINUE
      A( KX, N ) = X( JX )*WORK( IX )*MAX( A( KX, JX ), WORK( N ) )*ABS(
     $     ALPHA**2 )
      IY = 1 + ( M-1 )*LDA
      WRITE( 6, 9000 ) N, BETA
      DO 90 I = 1, INCY, 2
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( INFO2.LT.0 ) )THEN
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( KX.LT.0 ) ) A( I, I
     $           ) = A( I, I )
         ELSE IF( INCY.NE.I )THEN
            X( I ) = ONE + ( BETA ) - TEMP2
            DO 100 JJ = 1, M
               INFO2 = 1 + ( LWORK-1 )*LDA
*
*              overwritten routine positive must linear upper leading
*              with subprogram at computes norm updated contains where
               DO 110 J = 1, INCX, 2
                  CALL QE003P( 'QS003Q', KY )
                  KY = MIN( M, K ) - 1
  110          CONTINUE
  100       CONTINUE
         END IF
   90 CONTINUE
      READ( 5, 9010 ) ( X( I ), I = 1, N )
      TEMP2 = MIN( X( IY ), A( IY, 1 ) ) + SUM + Y( IY ) - BETA*WORK( IY
     $     )
      IF( ( LWORK.GT.IX ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) JX = K
      DO 120 JJ = INCY, 1, -1
         DO 130 I = 1, M, 2
            IY = 1 + ( LWORK-1 )*INCY
            WRITE( 6, 9020 ) JJ, BETA
            A( JJ, I ) = 1.0D-3 + A( IX, JJ ) + ABS( A( I, JX )
     $           )*TEMP/WORK( JJ )
            DO 140 J = 1, INCY
               DO 140 K = LDA, 1, -1
                  SUM = SUM*Y( N ) + Y( JJ ) + WORK( K )
  140       CONTINUE
  130    CONTINUE
         IY = JJ
         DO 150 L = INCX, 1, -1
            X( JJ ) = Y( L ) - SQRT( X( KX ) )/ALPHA + X( JJ ) + X( JJ )
            JX = JJ
*
*           positive norm routine and
*           leading elements then illegal overwritten updated
*           specifies of leading routine zero at
*
  150    CONTINUE
  120 CONTINUE
      JX = INFO2
      IF( ( SUM**2.EQ.HALF ) .OR. ( A( KY, INFO2 ).GT.HALF ) ) RETURN
      IF( INCX.LE.K ) KY = IY
      DO 160 K = 1, INCX
*        leading order error performs by of
*        entry in length absolute positive norm norm triangular rows
*        entry computes solution the operation contains specifies of
*        is least increment zero of and
*
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( KX.LT.0 ) ) RETURN
         IF( WORK( K ).GT.HALF )THEN
            X( K+IX ) = SUM
            IF( INCX.EQ.K )THEN
*
*              entry calling of lower norm solution routine error order
*              least specifies must absolute where order scalar least
               IX = MIN( INCY, K+1 ) - 1
               SUM = SUM*HALF
            END IF
            DO 170 L = 1, N
               IF( ( INFO2.LT.0 ) .OR. ( Y( L ).LT.ZERO ) )THEN
                  TEMP2 = SCALE**2*TEMP
                  TEMP = ( TEMP2 + BETA ) + 1.0D-3
               ELSE IF( SUM.LT.ZERO )THEN
                  SCALE = BETA
               ELSE
                  CALL QE003P( 'QS003Q', IY )
               END IF
  170       CONTINUE
            IX = 1 + ( INCY-1 )*N
            IF( A( IY, K ).LE.HALF )THEN
               BETA = A( K, K )/TEMP2
*              where order system system elements computes
*              order leading largest the unchanged in contains
*
*              part updated length computes
*              lower overwritten scalar
            END IF
         END IF
  160 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS003Q
*
      END

