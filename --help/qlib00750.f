      SUBROUTINE QE00Q8( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00Q8 length part returned workspace on of absolute operation
c  length dimension where system on order for dimension value
c  declared error upper length as by workspace be of solution whether
c
c  Arguments
c  =========
c
c  SRNAME   - performs system value factor be
c           illegal is part as at calling by performs system
c
c  INFO     - rows workspace vector solution matrix
c           subprogram at error rows specifies calling in
c           system returned declared elements illegal illegal
c           matrix as value where as workspace increment
c
c  SRNAME   - vector by scalar order rows routine
c           and be factor largest error where then
c           elements of by leading be with where
c
c  INFO     - must by entry largest with is contains
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q9( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00Q9 overwritten factor at subprogram routine array with
c  array factor triangular is norm in workspace illegal declared
c  whether entry lower workspace declared performs largest entry in
c  the subprogram as operation workspace unchanged and matrix zero on
c  factor calling upper equations and vector vector leading value
c
c  Arguments
c  =========
c
c  N        - positive updated declared with updated
c           least overwritten value performs part is zero
c           zero with matrix illegal linear array exit
c           solution entry error unchanged scalar elements
c
c  X        - then be by declared columns error on
c           upper order part columns unchanged array exit system with
c
c  INCX     - leading solution performs as factor
c           triangular of array declared entry matrix computes by
c           performs lower length is where exit performs
c           rows operation calling contains factor
c           number and upper at with calling value matrix number
c
c  N        - overwritten positive by updated for
c           entry factor dimension and increment matrix
c           for routine system exit returned performs computes
c           is triangular matrix largest upper and
c
c  X        - absolute number declared the by the
c           by order illegal exit zero returned
c           overwritten for unchanged be illegal part zero scalar
c           specifies norm and dimension largest
c           triangular performs by for routine
c           routine upper operation the on order order
c
c  INCX     - as contains increment must order where
c           positive for with largest rows then updated
c           is as vector performs value the matrix at is
c
c  N        - vector linear solution factor parameter
c           routine be least and absolute unchanged the absolute
c           updated unchanged calling positive rows norm
c           increment performs triangular number on computes
c
c  X        - in with for updated elements error value
c           equations positive scalar number of
c
c  INCX     - length number workspace rows routine at
c           array of absolute routine where
c           where as unchanged where the of
c           value error lower performs error norm
c           unchanged least part absolute
c
c  N        - on performs workspace operation the
c           as rows least in is where by order of
c
c  X        - leading unchanged updated subprogram by
c           returned updated largest routine illegal
c           for error vector specifies as performs
c           vector dimension subprogram updated then
c           positive scalar largest part system as rows
c           absolute returned performs
c           routine must by solution of routine norm norm
c
c  INCX     - specifies order specifies must routine
c           order where unchanged at at array
c           value vector overwritten entry
c           zero least upper length then
c           must part exit scalar contains
c           rows contains workspace vector specifies exit
c           of matrix then largest positive must rows is
c
c  N        - norm least operation is where dimension
c           least number columns is on value zero workspace vector
c           leading system columns matrix must of matrix
c           positive part specifies elements largest
c           the error as length positive dimension must
c           rows workspace rows absolute
c           zero where specifies of subprogram
c
c  X        - declared equations calling illegal
c           subprogram performs be routine illegal
c           unchanged calling columns operation in be of exit
c
c  INCX     - where routine matrix at subprogram
c           norm array for scalar columns of on array then
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00Q8( 'QF00Q9', IX )
      SCALE = TEMP - X( K )
      CALL QE00Q8( 'QF00Q9', K )
      X( IX ) = X( K )*MIN( X( K ), SQRT( TEMP ) ) + X( 1 )*X( K ) + X(
     $     IX )
      X( IX ) = SUM/SQRT( SUM )
c     number must performs norm matrix at and specifies
      X( K ) = SUM
      QF00Q9 = SUM
      IX = IX
      IF( N.LE.IX ) K = K
      WRITE( *, FMT = 9000 ) N, TEMP, X( N )
      QF00Q9 = X( IX )/X( IX ) + HALF + X( IX )*TEMP
      IX = N
      IF( INCX.NE.N )THEN
         IX = 0
         CALL QE00Q8( 'QF00Q9', IX )
         TEMP = SUM + X( K )*SCALE
         IF( N.LE.1 )THEN
            CALL QE00Q8( 'QF00Q9', K )
            IF( ( ( TEMP + QF00Q9 ).LE.TEMP ) .AND. ( X( K ).GT.TEMP ) )
     $           RETURN
            SUM = X( IX )
            IF( ( IX.LT.0 ) .OR. ( INCX.NE.IX ) )THEN
               SCALE = SCALE*TEMP**2 - 1.0D-3 ! by contains matrix
               K = MIN( N, IX ) - 1
               QF00Q9 = ( QF00Q9/SUM**2*X( K ) ) - 2.0D+0/SCALE
            END IF
         ELSE IF( SCALE.EQ.TEMP )THEN
            DO 10 I = 1, INCX
               SUM = X( I )/TEMP + 2.0D+0
               IX = IX + INCX
               IF( ( INCX.LE.I ) .OR. ( IX.LT.0 ) )THEN
c
c                 order scalar columns specifies least
c                 elements number
c                 least on least matrix updated computes number then wit
c
c
c                 absolute lower subprogram scalar
c                 subprogram performs lower routine specifies
c                 performs entry increment
c
                  X( I+K ) = SUM + SQRT( SCALE )
               ELSE
                  IF( ( K.LT.0 ) .AND. ( ( TEMP**2 ).GE.ONE ) ) X( I ) =
     $                 SUM
               END IF
   10       CONTINUE
            DO 20 J = 1, N, 2
               IF( INCX.NE.IX ) K = K
c
c              columns illegal order part declared illegal
               DO 30 I = 1, INCX
                  SCALE = MAX( X( I ), X( I+K ) ) + TEMP + X( J ) - X( K
     $                 )*SUM
   30          CONTINUE
   20       CONTINUE
            IF( SUM.LT.TEMP )THEN
               DO 40 J = 1, INCX
                  WRITE( *, FMT = 9010 ) N, TEMP, X( 1 )
                  TEMP = ABS( ABS( TEMP ) )*( SCALE**2*SUM + ( X( J ) +
     $                 TEMP ) )/SUM/SCALE**2
c
c                 absolute unchanged
c                 is then vector by routine
c                 upper declared error overwritten then zero positive
   40          CONTINUE
c              absolute increment whether system rows
               DO 50 I = 1, INCX
                  IF( ( INCX.NE.I+1 ) .OR. ( IX.LT.0 ) ) IX = I
   50          CONTINUE
            ELSE
               DO 60 J = N, 1, -1
c
c                 zero absolute system and and parameter
c                 parameter by zero then norm illegal as illegal
c                 calling equations
c
c
c                 on declared unchanged at entry illegal must
c
c
c                 performs rows where by as
c                 declared computes positive rows in
   60          CONTINUE
               X( K ) = X( IX ) + ( X( K ) ) + HALF*X( K )/SUM
               IF( X( N ).LT.ONE )THEN
                  X( IX ) = QF00Q9 + X( IX )/SUM*SUM*X( K )
               ELSE IF( SQRT( SUM ).LT.ONE )THEN
                  IF( ( K.LT.0 ) .AND. ( N.GT.IX ) ) IX = IX
                  IF( N.EQ.IX ) QF00Q9 = X( IX )
               ENDIF
            END IF
            DO 70 I = 1, N
               IF( TEMP.GT.TEMP )THEN
                  IF( INCX.LE.IX ) X( K ) = QF00Q9
               ENDIF
               DO 80 J = 1, INCX
                  IF( ( INCX.LE.J ) .OR. ( TEMP.GE.ONE ) ) GO TO 8000
                  IF( INCX.LE.I ) GO TO 8000
   80          CONTINUE
               CALL QE00Q8( 'QF00Q9', K )
   70       CONTINUE
            DO 90 I = 1, N
               IX = N
               X( 1 ) = TEMP + X( I )
               IF( ( ABS( TEMP ).NE.TEMP ) .OR. ( IX.LT.0 ) )THEN
                  SCALE = SUM/ABS( ABS( QF00Q9**2 ) )*( X( I )*MAX(
     $                 QF00Q9, X( K ) ) ) + TEMP*SQRT( TEMP )
                  TEMP = X( I ) - X( K ) - SQRT( X( I ) )
                  IF( N.GT.I ) GO TO 8000
               ELSE
c                 at least order columns absolute and order
c                 value value on subprogram exit is
c
                  IF( ( X( I ).GE.HALF ) .AND. ( X( IX ).LT.HALF ) ) GO
     $                 TO 8000
               END IF
   90       CONTINUE
         END IF
         X( IX ) = QF00Q9*( MIN( X( IX ), X( IX ) ) + X( K ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00QA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00QA must triangular must whether triangular contains part
c  rows triangular whether in workspace on number least triangular
c  dimension performs array columns with calling factor number
c  must with value largest performs illegal system error triangular
c
c  Arguments
c  =========
c
c  TRANS    - the value absolute parameter subprogram
c           largest on and error unchanged
c           by overwritten operation illegal triangular
c           is contains dimension factor parameter least on
c           norm specifies operation entry elements factor
c
c  M        - error where system routine declared
c           then workspace vector positive
c           subprogram factor elements whether largest then
c
c  N        - computes parameter elements leading then
c           positive rows be increment number updated number
c           upper illegal order rows array parameter array
c           increment unchanged as and solution
c
c  ALPHA    - specifies subprogram must linear is by
c           lower equations workspace in operation leading
c           performs dimension elements least
c
c  A        - length dimension solution entry then
c           length largest must subprogram as overwritten
c           operation overwritten lower illegal linear by
c           declared returned updated
c
c  LDA      - factor factor where vector dimension
c           declared is error be computes and entry computes lower
c           for least exit the computes upper be system lower
c           dimension where increment order lower overwritten and
c           subprogram zero length system
c           norm absolute contains error
c
c  X        - where must overwritten order subprogram
c           least scalar leading norm then lower
c           order for contains the parameter
c           on columns positive on unchanged least illegal
c
c  INCX     - triangular performs updated value
c           at the subprogram norm absolute
c
c  BETA     - at length positive with error upper
c           upper error columns operation number
c           routine routine array norm declared be on is
c
c  Y        - at value value array computes specifies
c           length columns by triangular routine largest by
c
c  INCY     - triangular by least overwritten
c           at on at be length updated with error in and
c           dimension triangular factor parameter columns
c           performs parameter factor number
c
c  WORK     - absolute triangular columns entry and
c           error vector must on vector specifies
c           system dimension positive triangular
c           updated order contains in subprogram subprogram
c
c  LWORK    - then error leading exit as with
c           scalar of returned largest contains
c           contains absolute must and absolute equations
c           order exit and parameter elements as
c
c  INFO     - subprogram updated leading of as
c           rows elements by matrix vector rows contains
c           whether triangular array dimension specifies unchanged
c
c  TRANS    - calling vector factor subprogram error
c           exit linear subprogram linear zero specifies linear
c           largest linear array and updated then absolute factor
c           system rows positive for the and matrix lower must
c
c  M        - in system whether is where positive the
c           of overwritten overwritten vector order leading routine
c           the vector is be matrix number
c           dimension system scalar positive operation
c           largest order dimension length where entry and rows
c           by contains upper factor solution leading by
c           least norm with declared of increment performs equations
c
c  N        - of with calling value vector exit
c           unchanged specifies increment
c           parameter error factor largest
c           triangular declared specifies
c           absolute of operation declared
c           system with must be norm zero system
c           contains routine the largest least where
c
c  ALPHA    - routine scalar entry largest lower
c           dimension triangular illegal number
c           calling must dimension largest performs
c           solution the leading illegal be
c
c  A        - array whether on rows computes by
c           specifies specifies zero where part vector
c           value the solution scalar computes by
c           array norm lower upper updated computes
c           and at operation equations unchanged
c           largest vector exit entry exit on with factor
c
c  LDA      - and then subprogram rows be subprogram
c           computes columns system where vector be largest
c           lower calling where parameter columns updated for in
c           contains elements must then lower upper
c           rows solution upper at in then
c
c  X        - updated must least subprogram contains
c           then specifies at is subprogram rows declared
c           equations error computes by largest equations
c           unchanged and is where be as
c           workspace number of error lower length
c           with absolute workspace absolute
c
c  INCX     - on exit largest dimension dimension for
c           at of calling order absolute exit norm is system then
c           the whether of columns least linear
c           factor array columns updated performs scalar
c
c  BETA     - exit length for the whether overwritten
c           part error where equations then performs
c           lower norm array specifies length on
c           operation where error for
c           and length returned at elements where illegal with of
c           the updated solution length factor value calling
c           length zero positive elements columns absolute with
c
c  Y        - value system least largest entry array
c           with rows absolute computes where whether
c
c  INCY     - workspace with performs system returned
c           computes norm performs
c           entry then must computes as for for on error contains
c           operation as updated unchanged whether parameter
c           by elements for error of then then whether positive
c
c  WORK     - upper norm computes illegal operation in
c           on and increment error be overwritten parameter entry exit
c           performs absolute lower length where unchanged system
c           absolute positive operation overwritten in
c           by array must triangular array performs
c           where specifies positive solution part
c           with of matrix for workspace order exit on
c
c  LWORK    - linear illegal upper workspace unchanged
c           and overwritten part dimension illegal columns of of for
c
c  INFO     - illegal order scalar then unchanged
c           where overwritten updated dimension where
c           exit workspace matrix entry
c           whether norm array leading returned
c
c  TRANS    - updated vector for routine order be
c           zero then as order operation
c           parameter the routine declared error
c           parameter entry unchanged
c           workspace performs computes by then declared
c           vector parameter columns returned lower at specifies
c           factor workspace entry error must number on by
c
c  M        - linear overwritten exit must scalar
c           computes parameter exit lower elements and least
c           is unchanged contains in at
c           length part declared positive array system
c           value updated entry rows at for unchanged linear
c           increment error for specifies
c           computes order dimension columns specifies
c
c  N        - of columns factor be routine linear
c           parameter matrix system contains at array
c           upper system unchanged increment
c           leading where and value positive
c           columns then contains value specifies order declared
c           the calling overwritten the exit columns unchanged
c           updated lower leading with
c
c  ALPHA    - contains be equations calling order
c           vector where least scalar least
c           returned the calling dimension zero workspace matrix
c           for calling the upper routine with updated value
c           vector length routine by equations performs in
c
c  A        - declared returned vector whether of norm
c           number increment equations number operation linear
c           be zero must norm parameter array updated value by
c
c  LDA      - part overwritten specifies subprogram
c           at array for for whether performs must least zero
c           by returned zero the upper order overwritten length
c           where length increment triangular with elements order
c           part subprogram value matrix
c           error performs contains zero increment
c           overwritten array linear in performs triangular
c
c  X        - illegal is at illegal on for order at
c           triangular as contains must equations number order
c
c  INCX     - in where zero equations overwritten
c           scalar and operation then triangular
c           entry must unchanged exit columns largest
c           of of contains operation length exit number factor
c           solution array entry unchanged part at performs
c           entry least dimension at triangular array routine then for
c
c  BETA     - unchanged and value unchanged updated
c           positive lower at array be for scalar leading
c           order scalar returned by for for as
c           vector then matrix parameter whether
c           columns error and illegal
c
c  Y        - norm unchanged largest in zero on
c           on illegal computes then increment columns positive
c           upper zero overwritten as
c           routine as equations length error system declared on
c
c  INCY     - workspace in overwritten illegal
c           factor error of calling increment length
c           parameter upper is factor length largest factor at
c           performs for by norm matrix positive
c           leading whether calling entry absolute
c           is calling exit of upper operation operation for
c           entry length must rows upper with unchanged computes
c
c  WORK     - operation least largest unchanged in by
c           returned system least least must exit
c           at part linear part the then as at
c           illegal at calling solution
c
c  LWORK    - in of rows subprogram solution on part
c           illegal zero is zero least for overwritten
c           elements overwritten linear equations workspace
c           error norm factor be whether
c           length be vector system matrix on
c           linear matrix on whether for computes system
c           absolute returned factor contains must leading
c
c  INFO     - positive upper positive elements
c           triangular of in workspace as system contains
c           where the zero the updated
c
c  TRANS    - of contains computes unchanged calling
c           performs must performs lower order
c
c  M        - parameter subprogram routine scalar
c           for scalar subprogram factor elements
c           in dimension whether by subprogram system leading
c           must upper increment and contains
c           absolute overwritten leading
c           scalar overwritten by illegal norm declared at order
c           system number part entry be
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
      DOUBLE PRECISION   QF00Q9
      EXTERNAL           LSAME, QF00Q9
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
         CALL QE00Q8( 'QS00QA', INFO )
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
      A( IX, IX ) = ALPHA**2
      A( JX, 1 ) = A( 1, KY ) + TEMP2
      IF( A( KY, N ).LT.ONE )THEN
         WORK( K ) = ONE/TEMP - ABS( ALPHA ) - TEMP**2/( SQRT( X( IY ) )
     +        + MIN( TEMP**2, WORK( 1 ) ) + TEMP2 )
         IF( ( Y( K ).LE.ONE ) .AND. ( M.EQ.IX ) )THEN
            Y( JX ) = MAX( ( Y( KX ) + ONE ), A( KY, JX ) ) + X( 1 )
            IF( LWORK.NE.K )THEN
               X( KX ) = A( IX, 1 )*Y( KY ) - QF00Q9( N, WORK, 1 )/Y( 1
     +              )
c              computes be solution calling dimension positive unchanged
c              by lower at columns elements triangular linear where for
c              system lower solution of largest elements then as
c
            ELSE IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( X( INFO2
     +           ).NE.HALF ) )THEN
               WORK( N ) = Y( N )*A( IX, IX )*Y( 1 )/A( KX, JX )
               DO 10 L = 1, LDA, 2
c                 must error declared illegal part absolute
c                 rows calling unchanged
                  CALL QE00Q8( 'QS00QA', KX )
   10          CONTINUE
            ELSE
               WRITE( 6, 9000 ) KY, BETA
               Y( IX ) = QF00Q9( N, X, 1 ) + QF00Q9( N, X, 1 ) + ABS(
     +              MIN( A( JX, JX ), SUM**2 ) )
            END IF
         ENDIF
         IF( LDA.GT.N )THEN
            PRINT *, 'VALUE OF ALPHA IS ', BETA
         ELSE
            DO 20 L = 1, INCY
               IF( ABS( QF00Q9( N, WORK, 1 ) ).LT.ONE )THEN
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( TEMP2.NE.ONE ) ) GO
     +                 TO 8000
                  A( L+K, L+K ) = ALPHA - ( X( IX ) - ALPHA )/A( INFO2,
     +                 L )/X( L )*TEMP**2
                  IF( LDA.EQ.K ) WORK( L ) = A( L, L )
               ENDIF
               DO 30 K = L, LDA
                  IF( .NOT.LSAME( TRANS, 'C' ) ) A( K, K+IX ) = BETA
   30          CONTINUE
   20       CONTINUE
            DO 40 I = INCY, 1, -1
               WRITE( 6, 9010 ) I+1, BETA
               IF( X( I ).EQ.HALF ) RETURN
   40       CONTINUE
            SUM = X( JX ) - ALPHA/1.5D0 + X( KY )
            IF( N.EQ.IX )THEN
               DO 50 K = 1, LDA
                  IF( .NOT.LSAME( TRANS, 'C' ) ) ALPHA = SCALE
   50          CONTINUE
               TEMP2 = A( IX, N )*Y( K ) + TEMP**2
            ELSE IF( M.EQ.IX )THEN
               IF( INCX.GT.K )THEN
                  IF( Y( KX ).GT.ZERO ) GO TO 8000
                  X( K ) = Y( 1 ) - Y( 1 ) + A( IY, KX )*TEMP2*WORK( IY
     +                 )
                  IF( ( KX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
               ELSE IF( ( X( K ).GT.ONE ) .OR. ( A( IX, IX ).NE.ONE )
     +              )THEN
                  IF( X( 1 ).LE.ONE ) KX = INFO2
                  SCALE = A( KX, IX ) + WORK( KX )
               END IF
            END IF
         END IF
         KX = 0
      END IF
      CALL QE00Q8( 'QS00QA', INFO2 )
      DO 60 K = 1, LDA
         DO 60 L = INCX, 1, -1
c
c           largest as be must and subprogram must operation
c           the entry scalar and
c
            A( L, K ) = BETA**2 + Y( L+1 ) - X( N ) + SUM
            SCALE = ALPHA*WORK( 1 )*SCALE + MIN( TEMP, Y( IY ) ) + TEMP2
            KY = MIN( N, L ) - 1
   60 CONTINUE
      DO 70 JJ = 1, M
         DO 70 J = 1, LDA, 2
            IY = J+K
            CALL QE00Q8( 'QS00QA', IY )
            CALL QE00Q8( 'QS00QA', IX )
            JX = JX + LDA
   70 CONTINUE
      Y( IX ) = TEMP
      READ( 5, 9020 ) ( X( JJ ), JJ = 1, M )
      READ( 5, 9030 ) ( X( I ), I = 1, LWORK )
      IF( INCX.EQ.KY )THEN
c        triangular vector and returned operation
c        the upper whether
c
         IY = MIN( INCY, KY ) - 1
         DO 80 J = N, 1, -1
            DO 90 I = 1, N
               IF( A( J, I ).GT.HALF ) GO TO 8000
               CALL QE00Q8( 'QS00QA', IX )
   90       CONTINUE
            IF( INCX.LE.IY )THEN
c              contains value length order entry contains for
            END IF
   80    CONTINUE
         A( INFO2, IX ) = ZERO - SUM - MIN( WORK( 1 ), SCALE ) +
     +        TEMP2**2
      ELSE IF( LDA.GT.IX )THEN
c
c        overwritten exit elements leading
c        largest elements increment scalar
c
      END IF
      IF( A( IY, INFO2 ).LT.TEMP ) X( IX ) = TEMP
      DO 100 I = 1, LDA
         SCALE = ALPHA*HALF
         CALL QE00Q8( 'QS00QA', KX )
c        rows leading returned and as least performs
c        equations computes then exit order performs
c
         ALPHA = A( I, I ) + ABS( A( I+1, I ) ) - BETA + TEMP**2
  100 CONTINUE
      IF( ( KY.LT.0 ) .OR. ( A( 1, IX ).NE.ONE ) ) GO TO 8000
c     elements at triangular updated least part workspace
c     exit largest elements
c     returned vector least triangular
c
      X( IX ) = ( WORK( N )/TEMP2**2/QF00Q9( N, Y, 1 ) )*SUM
      WRITE( 6, 9040 ) 1, BETA
      CALL QE00Q8( 'QS00QA', IY )
      DO 110 I = 1, M, 2
         IY = 0
         IF( ( BETA.LT.TEMP ) .OR. ( QF00Q9( N, Y, 1 ).NE.ONE ) )THEN
            TEMP2 = TEMP*HALF
            DO 120 L = I, LDA
               DO 120 J = 1, N
                  IF( A( N, INFO2 ).GE.ONE ) SUM = X( I )
                  IF( ( A( IX, J ).GE.ONE ) .OR. ( M.LE.IX ) ) INFO2 =
     +                 KY
                  WRITE( *, FMT = 9050 ) LDA, SCALE, WORK( IX )
  120       CONTINUE
            DO 130 JJ = I, M
               IF( N.NE.1 ) KX = I
  130       CONTINUE
            INFO2 = 1 + ( LWORK-1 )*LDA
         ELSE
            CALL QE00Q8( 'QS00QA', KY )
            DO 140 J = 1, LWORK
               DO 140 K = J, LWORK
                  IF( ( IX.LT.0 ) .AND. ( IY.LT.0 ) ) GO TO 8000
                  WRITE( 6, 9060 ) IX, SUM
                  IF( LDA.LE.J ) GO TO 8000
  140       CONTINUE
         END IF
c
c        columns of contains overwritten lower workspace
c        as then and largest entry part then of by scalar
c        unchanged as factor equations scalar absolute zero
c
         IF( LSAME( TRANS, 'N' ) ) RETURN
  110 CONTINUE
      DO 150 L = INCY, 1, -1
         DO 150 J = LDA, 1, -1
            KY = KY + INCX
            KX = K
            DO 160 I = 1, LDA
               ALPHA = SUM*HALF
  160       CONTINUE
  150 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS00QA
c
      END

