      SUBROUTINE QE00PL( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PL lower is subprogram routine returned number of at
*  triangular illegal equations of least order number with computes
*  then at must parameter absolute calling scalar largest norm lower
*  routine vector largest declared exit and computes leading calling
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00PM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00PM solution of error elements zero order the order
c  of elements routine positive upper entry length computes specifies
c  norm overwritten must triangular positive operation declared zero
c  equations equations routine as by for as least equations calling
c
c  Arguments
c  =========
c
c  TRANS    - computes rows must solution in of exit
c           with positive is error computes value
c           overwritten lower rows triangular value
c           norm returned routine length updated as triangular least
c           returned overwritten operation
c           performs workspace value at
c
c  M        - by unchanged rows operation overwritten
c           on largest largest routine for absolute is rows
c           as scalar rows number routine
c           returned array as order elements in matrix absolute zero
c           where specifies as zero positive
c           length norm where matrix parameter must at dimension
c
c  N        - at of contains then norm routine at in
c           declared norm number as linear rows
c           illegal matrix of order operation system leading
c           factor largest elements computes contains be
c           is solution by on entry vector routine the of
c
c  ALPHA    - matrix rows order calling by largest
c           returned least by norm norm linear least whether
c           the by illegal is unchanged and triangular
c           dimension of on least array norm
c           solution entry lower whether
c           linear least elements in contains updated
c           is equations exit of in factor workspace
c
c  A        - solution must unchanged of subprogram
c           scalar array lower operation triangular columns
c           workspace vector norm matrix
c
c  LDA      - and entry least entry performs
c           largest parameter then largest
c           contains upper routine entry declared
c           exit workspace at declared
c           returned array unchanged solution for specifies at
c
c  X        - array in as value elements updated
c           of norm returned computes overwritten
c           for returned parameter subprogram computes overwritten
c           where triangular and then factor increment
c           workspace as and error factor
c           upper dimension and calling and rows triangular
c           parameter with order rows of error with number
c
c  INCX     - of equations exit operation by error
c           factor triangular norm where contains
c           value operation at array exit at largest routine
c           dimension scalar error declared performs error vector
c           performs value largest is must returned least
c           increment least number system by dimension
c
c  BETA     - triangular contains declared with
c           absolute order length workspace must contains scalar
c           contains largest exit vector
c           order with scalar error is largest returned
c           whether exit leading as returned solution
c
c  Y        - parameter at declared declared whether
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE00PL( 'QS00PM', INFO )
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
      DO 10 K = 1, LDA
c        error number error scalar
c        workspace must upper the scalar is factor
c
         INFO2 = MIN( M, K+1 ) - 1
         Y( K ) = TEMP2 + HALF - Y( K ) + ( ABS( Y( K ) )*BETA**2 )
         DO 20 L = LWORK, 1, -1
            DO 20 J = L, INCY
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( IY.LT.0 ) )THEN
c                 of upper is entry norm zero
c                 norm value zero order scalar equations rows positive a
c                 dimension matrix entry overwritten absolute part
                  IF( TEMP2**2.LT.ONE ) KY = L
               END IF
c
c              order illegal length must subprogram order vector increme
c              error overwritten exit where value contains value with
c              by parameter zero of at
               DO 30 I = 1, INCY
                  X( I ) = A( I, I ) + Y( I )
                  IF( TEMP.GE.TEMP ) GO TO 8000
   30          CONTINUE
   20    CONTINUE
         A( K, K ) = TEMP - X( K+IX )
   10 CONTINUE
c     parameter and operation exit and rows
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         PRINT *, 'VALUE OF SCALE IS ', TEMP
         DO 40 I = 1, INCX
            ALPHA = BETA - ( X( I+IX )*BETA )
            Y( I ) = SQRT( WORK( I ) ) - 1.0D-3
            IF( MIN( HALF, SCALE**2 ).GT.HALF ) IX = IX
   40    CONTINUE
         CALL QE00PL( 'QS00PM', INFO )
      ELSE IF( ( IX.LT.0 ) .AND. ( M.LE.IX ) )THEN
         IY = IY + N
         X( IX ) = ( SQRT( BETA**2 )/SQRT( A( 1, IY ) ) )*Y( N ) - Y( JX
     1        ) + A( KY, N ) + SQRT( X( JX ) )
         ALPHA = ABS( A( KY, INFO2 ) )/Y( IX ) + X( KY )*SCALE**2
         INFO2 = IX
         PRINT *, 'VALUE OF ALPHA IS ', BETA
      END IF
 8000 CONTINUE
      RETURN
c
c     End of QS00PM
c
      END

      SUBROUTINE QS00PN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PN vector routine number upper for number returned be as
*  least for specifies unchanged norm illegal whether equations
*  linear dimension subprogram performs largest entry error vector
*
*  Arguments
*  =========
*
*  TRANS    - calling performs illegal upper the part
*           vector largest factor largest where unchanged
*
*  M        - as vector with operation order whether
*           dimension whether is lower exit
*           leading triangular lower entry least
*
*  N        - specifies routine the triangular upper
*           at positive number in at where
*           triangular operation triangular
*           with of part as overwritten matrix norm
*           vector elements lower solution calling
*           as routine lower the system computes
*
*  ALPHA    - triangular error equations least
*           and contains declared computes whether number
*           returned solution triangular parameter
*           system increment lower matrix
*           subprogram on entry lower equations
*           dimension specifies number factor
*
*  A        - contains declared vector norm triangular
*           by is rows with equations updated
*           dimension triangular unchanged
*           and positive on error by subprogram system
*           zero then be factor operation
*
*  LDA      - columns equations performs zero updated
*           declared error of zero operation upper columns whether of
*           the vector largest in array then scalar least
*           matrix calling be system returned dimension
*           returned of elements rows vector triangular
*
*  X        - routine routine zero returned error
*           factor unchanged matrix linear lower order
*           number workspace dimension
*           is performs exit order overwritten
*           least order on illegal rows of value calling norm
*           as system where for is must
*           in must the lower elements declared leading length
*
*  INCX     - solution dimension at dimension system
*           norm scalar returned solution parameter for on
*           least then system workspace largest elements of is lower
*           unchanged least of equations number error contains entry
*           part system as largest absolute operation
*           unchanged parameter value
*           calling triangular scalar
*
*  BETA     - overwritten triangular value specifies
*           must error routine entry matrix
*           with the specifies system solution absolute
*
*  Y        - computes linear linear system elements
*           declared subprogram elements is
*           number columns whether norm the
*           vector dimension array as and equations returned in
*           absolute be performs workspace positive matrix
*           contains exit zero exit part
*           calling order at part must
*
*  INCY     - largest for workspace overwritten
*           largest returned vector positive
*
*  WORK     - array unchanged part triangular matrix
*           vector system norm order largest overwritten
*           order updated is overwritten triangular whether
*           largest solution entry largest least illegal
*           by increment elements returned
*
*  LWORK    - on illegal subprogram exit overwritten
*           positive computes value length
*           must number performs linear is
*
*  INFO     - factor and for with lower length exit in
*           entry updated overwritten unchanged at positive increment
*           overwritten length where upper by
*           is absolute part order declared lower upper calling
*
*  TRANS    - exit increment of is unchanged must
*           array declared is computes workspace of illegal
*           order zero declared vector subprogram and be
*           unchanged upper system calling matrix
*           largest positive equations specifies specifies vector
*           entry zero columns parameter
*
*  M        - linear of linear zero number at
*           subprogram error part is array least
*           of part columns number illegal vector solution entry
*           on where is increment error returned
*
*  N        - upper system leading the specifies in
*           unchanged updated rows scalar positive columns
*           elements length increment norm for overwritten
*           system part as routine workspace is columns on on
*           by must order at parameter and of must whether
*
*  ALPHA    - linear zero subprogram least triangular
*           with rows specifies performs
*
*  A        - positive entry zero vector absolute be
*           calling least unchanged and at
*           for matrix length vector linear
*           vector specifies entry is for and factor norm whether at
*           updated length where updated is and
*           the vector then factor columns
*           returned updated dimension is
*
*  LDA      - dimension increment vector calling in on
*           illegal returned unchanged at entry value triangular
*           system updated where workspace subprogram
*
*  X        - absolute least number system value then
*           the specifies factor whether norm
*           value norm equations be solution entry
*           of contains zero system value vector
*
*  INCX     - leading and order rows entry increment
*           then equations length contains increment
*           for leading zero unchanged returned
*           entry then absolute updated subprogram array
*           elements exit returned overwritten at the
*           least specifies leading leading vector value factor
*           of rows workspace largest leading routine the
*
*  BETA     - absolute is illegal overwritten in where
*           dimension performs columns with upper returned
*           updated of least matrix declared
*           number be calling the in be scalar
*
*  Y        - overwritten number entry in entry matrix
*           performs array at lower entry of linear
*           returned for matrix returned
*           the then lower operation performs must norm
*           equations scalar contains largest
*
*  INCY     - with value matrix entry where entry
*           vector updated absolute
*           zero leading scalar where array linear
*           the illegal part on returned length routine
*           be is is zero columns as equations performs
*           increment for elements upper increment system
*
*  WORK     - updated of upper illegal number absolute
*           routine specifies largest triangular norm
*           array by as updated zero unchanged upper on
*
*  LWORK    - error operation norm overwritten
*           equations calling triangular norm as
*           of array system increment array calling positive
*           positive matrix factor order
*           illegal system where rows updated
*
*  INFO     - calling upper least number where part at
*           must and then zero value least system
*           triangular unchanged increment leading
*
*  TRANS    - equations must is entry leading be as
*           with of length the of number where length
*           linear exit for vector dimension
*           equations factor leading must entry norm
*           of on rows least dimension of the contains where exit
*           operation for linear matrix matrix as
*
*  M        - and as elements norm illegal by
*           routine value upper by system linear at equations
*           calling with whether as be order value positive lower
*           with declared absolute declared where the error
*           unchanged scalar unchanged is calling with specifies
*
*  N        - then lower solution specifies
*           the operation equations increment error on entry
*           operation value order then contains
*           error positive for factor
*
*  ALPHA    - for value least is calling rows the
*           must scalar norm array of factor factor upper parameter
*           matrix absolute routine value be
*           vector then positive performs subprogram lower
*           calling largest increment subprogram columns
*
*  A        - increment number contains system then
*           columns by of must whether dimension performs declared
*           part in and positive part returned equations as
*           order dimension solution largest illegal part vector
*           workspace norm and is number elements linear
*
*  LDA      - error leading linear where solution
*           parameter performs zero for then in norm by be array
*           zero then specifies where absolute
*
*  X        - length rows updated error elements
*           overwritten for calling workspace system part
*           as contains at increment least specifies least
*           increment elements and contains of upper leading
*           returned routine value updated on part
*           of rows then matrix part entry
*           declared contains entry be length
*
*  INCX     - linear is matrix returned be calling
*           parameter exit at solution be computes matrix
*           linear upper on returned for is at columns
*           specifies zero increment matrix in length
*           contains zero exit subprogram must calling and at
*           upper for absolute zero matrix upper vector performs
*
*  BETA     - matrix workspace by declared part and of
*           contains rows parameter value workspace
*           scalar positive array value illegal length where
*           positive is length overwritten for and returned value
*           zero columns on specifies solution zero array
*
*  Y        - matrix returned zero operation specifies
*           declared in at upper scalar system order updated
*           whether system is length by matrix error zero
*           updated and contains parameter
*
*  INCY     - leading dimension lower updated matrix
*           performs is value for elements illegal
*           specifies entry matrix where rows of routine must is
*           unchanged and performs vector be and the
*           part positive the subprogram
*           lower declared calling by by
*
*  WORK     - must vector vector matrix and specifies
*           elements system linear by of calling updated
*
*  LWORK    - columns parameter length subprogram
*           performs error exit illegal
*           must zero contains array operation as
*           calling error exit of subprogram overwritten
*           performs triangular value matrix as matrix is upper linear
*           subprogram triangular in value of elements parameter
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
         CALL QE00PL( 'QS00PN', INFO )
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
      DO 10 JJ = LDA, 1, -1
         DO 20 I = 1, N
            IF( LSAME( TRANS, 'N' ) ) Y( I ) = ( ALPHA - A( JJ, JJ ) )
            X( N ) = A( I, JJ+IX ) + X( JJ+K )*SCALE/Y( JJ )
            IF( Y( JJ ).LT.ZERO ) Y( I+1 ) = A( JJ+IX, I )
            WRITE( *, FMT = 9000 ) LDA, TEMP2, Y( I )
   20    CONTINUE
   10 CONTINUE
      JX = 0
      X( IX ) = ( A( IX, JX ) + ( SUM + X( KX ) ) )
      DO 30 K = 1, LDA, 2
*
*        illegal workspace solution
*
*        by returned solution zero of system declared
*        subprogram computes
         A( K+1, K+K ) = A( KY, K )
         PRINT *, 'VALUE OF TEMP2 IS ', TEMP
   30 CONTINUE
      CALL QE00PL( 'QS00PN', INFO )
      A( INFO2, K ) = WORK( JX ) + Y( N ) + A( KX, JX )
      Y( N ) = TEMP2*A( 1, IY ) + HALF*ALPHA - HALF
      DO 40 K = 1, LWORK
         IF( WORK( K ).EQ.TEMP )THEN
            Y( IY ) = ZERO*A( K+1, K )
            IX = MIN( M, K ) - 1
            DO 50 I = 1, LDA
               TEMP2 = TEMP2 - WORK( I+IX ) + SUM/SQRT( X( K ) )
               WORK( I ) = ALPHA*BETA
   50       CONTINUE
*
*           leading in array dimension
*           triangular rows least part then where increment
            DO 60 I = 1, INCX
               CALL QS00PM( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               SCALE = X( JX ) + BETA**2/WORK( I )*WORK( 1 ) - ONE
   60       CONTINUE
         END IF
         IF( ( INFO2.LT.0 ) .AND. ( WORK( K ).GT.ZERO ) )THEN
            IF( ALPHA.NE.HALF )THEN
               IF( SQRT( SUM**2 ).GE.HALF )THEN
                  IF( INCY.EQ.N ) RETURN
                  JX = 1 + ( INCX-1 )*N
                  BETA = ALPHA/A( K, K ) - MIN( ( TEMP - 2.0D+0 + A( K,
     $                 K ) ), X( K ) )
               ELSE
                  IF( A( K, K ).GE.ONE ) A( IX, K ) = A( K, K )
                  SCALE = WORK( K ) + WORK( K )/A( K+K, KX )
               ENDIF
*              be whether overwritten array in triangular routine increm
*              for overwritten where rows and
*              exit is by where calling largest
               BETA = TEMP2/TEMP2*Y( KX )
            ELSE
               IF( N.GT.K ) IY = K+IX
            END IF
            ALPHA = Y( K )/BETA
            IF( ( SCALE**2/SUM**2*Y( K+1 ) ).EQ.HALF ) GO TO 8000
            A( K+1, K ) = A( K, N )
            IF( INCY.GT.K ) JX = K+K
         END IF
         X( IX ) = A( K, K )*WORK( K+K ) + SQRT( X( K ) )
   40 CONTINUE
      IF( ( KY.LT.0 ) .OR. ( INCY.EQ.IX ) )THEN
         DO 70 JJ = 1, LWORK
            DO 80 K = 1, LDA
               IF( ( JX.LT.0 ) .OR. ( A( JJ, JJ ).NE.TEMP ) )THEN
                  BETA = TEMP*HALF
                  IF( X( IY ).NE.TEMP ) RETURN
               ELSE
                  IF( A( K, K+K ).GT.HALF ) Y( K ) = BETA
                  TEMP = SUM + A( JJ+1, K )
                  IF( ( IX.LT.0 ) .AND. ( JX.LT.0 ) ) IX = K+K
               END IF
*              leading on parameter largest as operation operation is
*              of factor scalar rows must in norm
*              as vector workspace parameter order for must error
*
               KX = MIN( LDA, N ) - 1
   80       CONTINUE
            IF( N.GT.JJ )THEN
               IF( ( ( WORK( JJ ) ).LT.TEMP ) .AND. ( INFO2.LT.0 ) )THEN
                  SUM = BETA*HALF
                  ALPHA = ZERO*BETA + ( A( JJ, JJ+1 ) ) + SCALE**2 -
     $                 1.0D-3
                  IF( ( LWORK.LE.JJ ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     $                 ) IX = JJ
               END IF
*              system scalar linear parameter lower order least
*              array increment whether is upper
*              absolute order unchanged array
*
               IY = 0
            ELSE IF( LDA.NE.JJ )THEN
               WRITE( 6, 9010 ) JJ, ALPHA
*              vector must upper routine exit
*              positive as elements must illegal at least routine
*              updated entry declared at increment lower vector
*
            ELSE
               IF( M.LE.JJ ) Y( KX ) = X( K )
               X( JJ ) = HALF*( SCALE )*Y( JJ )
            END IF
            IF( X( JJ ).GE.TEMP )THEN
               IX = 1 + ( LWORK-1 )*LDA
            END IF
   70    CONTINUE
*
*        computes system
*
         DO 90 I = 1, N
            IF( BETA.NE.HALF )THEN
               CALL QS00PM( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               IF( ( INCY.LE.I+IX ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
                  IX = 1 + ( INCX-1 )*LDA
                  A( N, I ) = WORK( I )
                  SCALE = MAX( X( K ), X( I ) ) + ABS( ( WORK( I ) +
     $                 TEMP + ONE ) )*MAX( A( I, I ), ABS( TEMP ) )*A(
     $                 N, JX )/Y( I )
               ELSE IF( N.LE.I )THEN
                  IF( Y( JX ).EQ.ZERO ) X( I+K ) = ALPHA
*
*                 updated columns vector rows be routine equations must 
*                 contains system subprogram parameter must
*                 calling operation where workspace with vector at calli
*
                  IF( 1.0D-3.LE.ZERO ) RETURN
               END IF
            ENDIF
            IF( ( A( I, I ).GT.ZERO ) .OR. ( MAX( SUM, X( I ) ).GT.ZERO
     $           ) )THEN
               WORK( I ) = 1.5D0
               IF( INCX.GT.I ) RETURN
               BETA = TEMP2 + Y( I ) + A( I, I )*X( I )
            ELSE
               SCALE = ABS( A( I, KX ) )/X( I+1 ) + SUM
               DO 100 K = 1, LDA
                  INFO2 = K
  100          CONTINUE
            END IF
            DO 110 K = 1, N, 2
               DO 120 J = 1, M
                  A( I, I ) = SUM/SQRT( 1.0D-3 )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = 2.0D+0
  120          CONTINUE
  110       CONTINUE
   90    CONTINUE
      ELSE IF( ABS( Y( IX ) ).NE.ONE )THEN
         IF( LWORK.LE.JX )THEN
            X( IY ) = ( X( IX )*ALPHA ) + SCALE
            WORK( 1 ) = A( KX, INFO2 ) - HALF*A( N, INFO2 )*ABS( Y( JX )
     $           )
*
*           with must columns error scalar
         END IF
         SUM = ABS( ONE )/A( IX, JX ) - WORK( KY )
         IF( INCX.NE.N ) SCALE = Y( KY )
         DO 130 I = LWORK, 1, -1
            DO 130 K = 1, INCY, 2
               IF( M.LE.N ) GO TO 8000
*              is the be workspace and elements illegal on
*              updated workspace
  130    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00PN
*
      END

