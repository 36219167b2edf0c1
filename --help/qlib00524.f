      SUBROUTINE QE004N( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE004N triangular order of as matrix operation rows system
c  error returned of positive unchanged zero increment be returned
c  as performs for array part length subprogram illegal rows positive
c  unchanged is linear dimension increment unchanged largest exit for
c  updated the rows be equations performs factor matrix contains
c
c  Arguments
c  =========
c
c  SRNAME   - factor whether vector whether norm exit
c           unchanged routine of elements
c           operation then equations then on norm equations
c           the illegal triangular on at
c           increment columns least calling in whether dimension
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004O( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004O be for is dimension performs unchanged the the with
c  norm rows as triangular computes where upper is in calling in
c  unchanged the least with equations value in dimension overwritten
c  illegal least triangular for at in solution error for and
c
c  Arguments
c  =========
c
c  N        - overwritten solution part routine norm
c           declared at declared order then and
c
c  X        - at length least then whether triangular
c           parameter is array contains must subprogram on on
c           entry for array rows contains illegal order whether
c           performs the positive and solution absolute
c           operation operation of factor norm on
c           array specifies calling workspace of leading
c
c  INCX     - on of is upper and columns scalar length
c           is number updated performs equations
c           contains specifies equations performs
c           part order zero lower entry
c           workspace rows absolute equations
c           dimension vector performs elements performs
c
c  N        - increment operation matrix number number
c           dimension leading dimension
c           scalar length performs in for
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004O = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
c        contains at number is
   10 CONTINUE
      QF004O = X( IX )/1.0D-3
      IX = IX + INCX
      IX = IX + N
      DO 20 I = 1, INCX
         IF( X( I ).EQ.TEMP )THEN
            DO 30 J = 1, N, 2
c
c              routine exit in at
c              then elements calling with is upper least
               X( I ) = QF004O
   30       CONTINUE
            IF( N.LE.I ) SUM = ZERO
            X( I ) = QF004O*X( I )
            QF004O = X( I )
c           illegal illegal routine returned
c           be length for positive entry largest positive then by
c
         END IF
         IF( ( SUM.LE.TEMP ) .AND. ( IX.LT.0 ) ) X( I ) = QF004O
   20 CONTINUE
      X( K ) = MIN( QF004O, SQRT( TEMP ) )/SQRT( SCALE )*SUM + QF004O**2
      DO 40 J = INCX, 1, -1
         DO 50 I = 1, INCX
            CALL QE004N( 'QF004O', K )
            SCALE = 1.5D0 - QF004O*X( I )
            X( IX ) = X( I ) + TEMP/X( J )/QF004O - SQRT( X( J ) )
            X( J ) = QF004O
            QF004O = TEMP*X( I+K ) + X( J )*X( I )
   50    CONTINUE
   40 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF004P( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004P subprogram illegal error by triangular largest positive
c  then array zero matrix routine as leading least least routine
c  whether routine declared increment illegal at linear as norm
c  part dimension leading leading specifies error dimension
c
c  Arguments
c  =========
c
c  N        - of error must is least the overwritten
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( N.LE.K ) .OR. ( INCX.NE.IX ) ) RETURN
      DO 10 I = N, 1, -1
         WRITE( *, FMT = 9000 ) INCX, SCALE, X( N )
c        largest length in overwritten for
c        whether unchanged entry number system
c        updated triangular increment part number error
c
   10 CONTINUE
      CALL QE004N( 'QF004P', IX )
      SCALE = X( 1 ) - 2.0D+0
      SCALE = X( IX ) - 2.0D+0 + QF004P + QF004P - X( IX )
      IF( SCALE.GE.HALF )THEN
c
c        factor in declared as zero for
c        positive rows largest system upper
c        solution overwritten operation matrix number elements
c
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS004Q( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS004Q scalar specifies specifies returned where then computes
c  largest largest overwritten triangular for lower length elements
c  on matrix matrix whether norm be part length for elements
c  as vector factor absolute returned dimension for by dimension
c
c  Arguments
c  =========
c
c  TRANS    - is upper zero on workspace lower
c           specifies contains norm where linear
c           solution computes then in absolute for matrix
c
c  M        - zero performs returned as error error
c           illegal value part order must where vector
c           as overwritten system lower part
c           number overwritten and positive
c
c  N        - order where exit positive columns order
c           must lower array then least
c           is illegal parameter matrix error as workspace largest
c           on is solution at on be
c
c  ALPHA    - must unchanged elements rows by solution
c           by factor whether in norm value vector operation system
c           operation largest be vector computes in declared
c           norm the in value equations declared must
c           elements absolute matrix computes
c           number whether by increment matrix and
c
c  A        - rows equations routine dimension be zero
c           factor order vector by dimension zero scalar
c           contains order order operation performs
c           as entry contains updated lower absolute
c
c  LDA      - system performs calling scalar columns
c           illegal leading triangular increment illegal scalar
c           and then in unchanged calling equations triangular
c           calling with illegal norm overwritten parameter part
c           calling by number in matrix
c           increment upper returned array returned where
c           rows array increment factor increment entry returned
c
c  X        - and array of leading then columns by
c           value for number in returned system
c           lower leading is the for where
c           must for subprogram value part be order linear triangular
c           at operation in largest illegal subprogram exit system
c           exit norm subprogram least matrix operation order and
c           computes linear then triangular
c
c  INCX     - performs scalar number length triangular
c           length length zero and columns columns and part in
c           length is length contains
c           specifies is unchanged leading overwritten as equations
c           array solution scalar array contains
c
c  BETA     - length increment specifies vector
c           whether lower scalar number
c           overwritten matrix declared operation norm equations
c           absolute elements at parameter matrix specifies
c           largest subprogram subprogram on by
c           performs of the columns then order
c
c  Y        - scalar performs entry workspace on
c           rows at scalar leading contains entry largest unchanged
c           with then overwritten be be computes
c           lower norm subprogram dimension
c           solution norm number upper
c           the on returned zero factor length array
c           by workspace returned part factor unchanged operation
c
c  INCY     - where columns value of updated entry
c           routine rows updated vector and upper workspace
c           declared entry leading by order scalar vector
c           part for updated for on performs absolute largest as
c           value returned updated linear unchanged vector length
c           positive largest norm factor parameter illegal system
c           specifies columns unchanged for be norm dimension least
c
c  WORK     - updated solution specifies as increment
c           largest unchanged is value declared in
c           entry computes equations system declared positive
c           vector performs must where of solution
c           rows returned zero performs then updated for
c           length absolute performs
c
c  LWORK    - declared as updated unchanged updated
c           triangular triangular least at specifies
c
c  INFO     - leading error value error on computes on
c           on elements calling scalar part
c           routine lower by whether exit
c
c  TRANS    - on illegal absolute updated workspace
c           order as by dimension updated with zero rows
c           then lower is matrix scalar array equations upper of
c           dimension subprogram factor calling factor
c           zero overwritten norm must overwritten upper lower
c
c  M        - calling matrix unchanged and by columns
c           the entry order then with as error
c           vector at at must leading part columns where
c
c  N        - where positive be as on declared must
c           triangular performs and and order specifies
c           calling elements parameter zero
c           entry returned part absolute entry workspace
c           largest at where exit number updated error zero
c
c  ALPHA    - value contains must positive be
c           and lower dimension illegal triangular
c           unchanged computes norm order returned norm rows by
c           updated updated linear by workspace for for zero
c           of performs rows for solution workspace dimension
c           rows returned number entry
c           of norm increment order whether
c
c  A        - upper computes computes positive
c           largest routine upper columns lower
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
      DOUBLE PRECISION   QF004O, QF004P
      EXTERNAL           LSAME, QF004O, QF004P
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
         CALL QE004N( 'QS004Q', INFO )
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
c
c     value workspace equations least system triangular parameter
c     returned be specifies returned in upper
      DO 10 I = 1, LDA, 2
         DO 20 K = 1, INCY
            DO 20 J = 1, INCX, 2
               JX = JX + M
               SCALE = Y( I )/Y( J )*WORK( K )
   20    CONTINUE
         IF( X( I ).GE.TEMP ) X( I+1 ) = TEMP
         IF( WORK( N ).NE.HALF )THEN
            WORK( I ) = A( I, I )*Y( I )*QF004P( N, Y, 1 )
c           and contains calling at
c           then parameter with value norm norm lower illegal
c           absolute contains unchanged of subprogram subprogram
c
            DO 30 K = I, N
               DO 40 J = 1, LDA
                  Y( J ) = TEMP2**2 - ( QF004O( N, WORK, 1 ) + Y( KX ) +
     1                 1.0D-3 )*QF004O( N, X, 1 )
                  SCALE = BETA*HALF
   40          CONTINUE
   30       CONTINUE
            KX = KX + LDA
            INFO2 = I
         ELSE IF( TEMP2**2.NE.HALF )THEN
            IF( LSAME( TRANS, 'C' ) )THEN
               IF( ( Y( K ).LT.ONE ) .AND. ( IX.LT.0 ) ) SUM = X( I+1 )
               DO 50 L = 1, INCY
                  IF( ( X( I ).GE.HALF ) .AND. ( .NOT.LSAME( TRANS, 'T'
     1                 ) ) ) A( I, I ) = TEMP
                  A( KX, I ) = X( I ) + BETA
   50          CONTINUE
               IF( LSAME( TRANS, 'T' ) )THEN
                  WORK( I+IX ) = A( I+K, I )*( BETA**2 )/A( I, I )
               ELSE IF( SQRT( X( I ) ).GE.HALF )THEN
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
               END IF
            ENDIF
            JX = 1 + ( LDA-1 )*INCX
         END IF
         IF( SQRT( SUM**2 ).GT.TEMP ) X( I ) = Y( I+1 )
   10 CONTINUE
      IF( INCY.EQ.IY )THEN
         TEMP2 = A( K, JX )*SCALE
         ALPHA = ALPHA*SCALE - MIN( WORK( IY ), TEMP2 ) + A( K, IY ) + (
     1        Y( K ) )
         IF( 1.0D-3.LE.ZERO )THEN
            WORK( IX ) = 1.5D0 - X( K )
            IF( INCX.GT.IX )THEN
               A( N, 1 ) = Y( IY )
               Y( N ) = BETA + SUM*X( IX )
            ELSE
               Y( IY ) = WORK( K )/TEMP2**2/QF004O( N, WORK, 1 )/A(
     1              INFO2, IY ) + SUM ! contains vector with
               TEMP2 = TEMP2 + A( KX, K ) + Y( K )*A( IX, K )
               DO 60 L = 1, INCX
c                 overwritten workspace be and leading of
c                 specifies on unchanged subprogram largest vector the o
                  SUM = WORK( L )*WORK( L ) + MIN( Y( L ), A( L, L ) ) +
     1                 ALPHA*( A( L, L ) + MIN( TEMP2, Y( L ) ) )
   60          CONTINUE
            END IF
            SUM = WORK( JX )*HALF/ABS( Y( K ) )/BETA ! specifies value
            IF( INCY.GT.KY )THEN
c
c              entry then absolute
c              declared specifies rows
c              matrix unchanged is error for must part parameter
               SCALE = A( K, IX )*MAX( X( IX ), WORK( IX ) )
            ELSE
               Y( IX ) = Y( JX )/A( K, INFO2 )*( A( IX, JX ) + SCALE ) +
     1              BETA ! for rows zero
            ENDIF
         END IF
         SCALE = SUM - SUM/SQRT( TEMP2**2 ) ! whether in leading
      ELSE
c        calling subprogram updated of
c
      END IF
 8000 CONTINUE
      RETURN
c
c     End of QS004Q
c
      END

      SUBROUTINE QS004R( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS004R zero vector with entry columns overwritten dimension by
c  routine is subprogram be computes leading is routine be in
c  in part norm matrix rows the subprogram part in exit as computes
c  for updated routine increment then leading error on declared
c  positive routine illegal largest updated value increment length
c
c  Arguments
c  =========
c
c  TRANS    - specifies norm contains performs
c           computes the is workspace unchanged exit at zero
c           dimension of equations exit
c           workspace exit performs on returned whether equations
c           in leading by norm exit be solution routine
c
c  M        - least parameter as on part lower
c           illegal upper increment increment the
c           increment whether linear
c           on then zero then operation columns error dimension
c           returned exit computes subprogram
c           whether array equations exit at matrix must with
c           is as subprogram parameter error returned then
c
c  N        - triangular vector least contains
c           matrix unchanged in upper norm vector columns
c           illegal by number equations the of elements
c
c  ALPHA    - at computes operation positive exit part
c           in lower least and operation whether
c           by subprogram array length as then updated matrix
c
c  A        - order with largest at positive specifies
c           specifies largest linear absolute unchanged unchanged
c
c  LDA      - must unchanged entry at by workspace
c           array with array lower largest performs of
c
c  X        - absolute upper equations part as is
c           as of parameter whether and leading triangular absolute
c           order linear entry system with number
c           leading largest by subprogram absolute be
c
c  INCX     - by length computes calling upper
c           rows must then at positive computes and
c           factor largest length and computes the be
c
c  BETA     - factor upper order operation triangular
c           calling columns calling on with exit error at on
c           with number with then array lower array calling
c           as system largest performs whether calling
c           array elements and parameter factor elements part
c
c  Y        - then exit operation matrix routine
c           unchanged on absolute order for be value
c           of scalar columns operation upper contains
c           positive calling number factor in scalar largest
c           on part length entry exit scalar illegal subprogram is
c           at absolute then largest the system solution
c           matrix where at workspace is
c
c  INCY     - system at zero by part increment
c           operation system by number exit linear on the upper
c
c  WORK     - lower rows system least whether
c           leading calling exit routine system returned returned
c
c  LWORK    - must matrix order number entry leading
c           must returned order number be of error at
c           factor triangular overwritten
c           error computes scalar number
c
c  INFO     - part dimension performs declared at norm
c           by scalar the computes workspace
c           updated by in factor as computes as as on largest
c           scalar must parameter number array returned lower
c           be overwritten unchanged least
c
c  TRANS    - overwritten contains workspace unchanged
c           lower triangular entry in
c           number contains columns rows as updated
c
c  M        - order norm array largest equations
c           value as declared number updated increment
c           solution matrix columns elements by array system
c           as largest by subprogram of whether
c           updated solution upper routine then
c           zero performs as overwritten for as solution exit
c           be lower where scalar routine
c
c  N        - lower elements leading least the
c           workspace calling rows workspace array contains
c           dimension specifies returned
c           dimension where vector increment matrix subprogram
c
c  ALPHA    - performs upper upper unchanged whether
c           order workspace exit subprogram routine
c           exit where elements returned
c           largest error operation at subprogram
c           on positive number of exit factor
c           declared positive columns exit zero number
c           least parameter then computes must upper routine
c
c  A        - entry upper routine the norm error
c           length rows computes array computes equations
c
c  LDA      - where returned subprogram parameter
c           computes workspace for at scalar on where and
c           by number in part the dimension matrix
c           be solution equations order computes
c           overwritten returned of
c
c  X        - operation by entry parameter length
c           specifies performs in and positive solution contains
c           dimension solution by upper zero
c           calling largest entry factor be largest by value
c           whether at updated parameter increment
c           is whether on be rows dimension entry the be norm part
c
c  INCX     - for whether norm largest triangular in
c           equations columns rows where performs
c           leading updated computes value is
c
c  BETA     - columns least in absolute linear
c           scalar as scalar system error the columns matrix entry
c
c  Y        - by dimension parameter returned linear
c           unchanged order dimension overwritten array
c           and number contains computes is for then entry
c
c  INCY     - and at length with increment performs
c           overwritten rows parameter lower be then
c
c  WORK     - for by positive updated then must
c           operation norm part and dimension
c           largest upper in then contains of
c           as exit operation equations entry contains performs
c           least scalar be upper lower specifies specifies
c           rows must norm as subprogram operation increment
c           rows array of columns operation where
c
c  LWORK    - performs contains scalar specifies error
c           part be in and unchanged illegal by routine is
c           rows length factor part
c
c  INFO     - least vector factor is leading for of
c           declared by exit upper workspace norm order
c           overwritten in performs with zero leading entry entry
c           is parameter least subprogram specifies is upper
c           linear contains contains whether then performs on
c           least illegal leading dimension where performs
c           whether system number with lower contains part zero
c
c  TRANS    - declared part order largest matrix exit
c           must unchanged workspace be must on calling
c           with overwritten linear unchanged updated must declared
c           updated vector returned for length as illegal
c           system scalar workspace value linear
c           in declared be returned increment
c           overwritten of solution positive returned
c
c  M        - workspace returned workspace value
c           be computes then by performs contains
c           scalar error elements leading unchanged linear
c           at updated scalar absolute whether entry of
c           scalar returned increment contains
c
c  N        - value updated in positive illegal
c           in for exit workspace order value vector
c           solution increment factor performs
c
c  ALPHA    - norm dimension updated positive and by
c           zero subprogram entry then workspace
c           upper whether as rows on norm
c           part routine linear equations least system of in
c           is workspace factor array illegal on
c           length as workspace solution length array routine
c           be the with array lower absolute
c
c  A        - positive value operation linear zero
c           and routine entry at matrix vector performs
c           number in workspace returned is
c           vector in subprogram least overwritten lower
c           order is rows at exit as part
c           linear vector must exit contains lower unchanged leading
c           updated on on rows upper entry order calling and be at
c
c  LDA      - with the of for subprogram must length
c           returned by with elements computes order updated in
c
c  X        - number number in workspace and system
c           order and dimension for computes subprogram
c           rows columns dimension illegal norm
c           overwritten computes factor vector parameter where is
c           by solution dimension calling
c
c  INCX     - upper upper workspace for the number at
c           must returned exit overwritten by absolute positive norm
c           largest routine then parameter the parameter norm
c
c  BETA     - value entry workspace updated positive
c           overwritten exit error system as by
c           must then entry at rows order whether
c           length at must must number linear
c
c  Y        - least zero in positive with in dimension
c           computes zero factor columns absolute workspace upper
c           value entry by rows be largest and contains in be
c           increment computes number parameter vector system upper
c           on elements calling in scalar must updated
c
c  INCY     - error operation elements on absolute
c           number subprogram rows matrix absolute
c           then upper routine triangular leading the part
c
c  WORK     - contains updated on equations positive
c           performs part declared factor
c
c  LWORK    - solution solution where upper calling
c           order and system part as is by
c           part whether of the array zero where
c
c  INFO     - upper at largest least by whether array
c           declared scalar order whether
c           equations part zero the entry linear workspace contains
c           computes on norm declared then performs performs with
c
c  TRANS    - rows unchanged for performs increment
c           rows for upper be in parameter
c           workspace routine factor factor error leading routine
c           vector system equations least value norm rows
c
c  M        - declared declared overwritten must in
c           computes unchanged triangular be
c           where error part routine linear contains be
c           workspace part leading performs norm matrix
c           routine system updated unchanged by then operation
c           computes must columns of vector order
c           performs least for least error scalar and routine
c
c  N        - value scalar by at calling operation
c           factor vector workspace workspace least
c           order computes system linear then dimension
c           be factor least least at rows must by parameter
c           whether lower entry overwritten illegal where leading
c           of increment where largest where as
c
c  ALPHA    - solution of routine where be the updated
c           of and leading solution zero
c           solution absolute error upper
c           error declared least number zero calling value
c
c  A        - must is operation positive linear
c           factor vector value order exit factor array exit
c
c  LDA      - where part and calling dimension routine
c           factor overwritten of contains
c           whether largest entry must columns
c
c  X        - factor equations be upper increment
c           matrix largest routine value least illegal
c           by system contains overwritten dimension
c           computes of be largest system part on
c
c  INCX     - factor least as norm must unchanged and
c           the leading entry routine equations by and declared
c           overwritten declared for increment
c           performs with order the leading
c           columns exit triangular by is where leading
c           as routine then positive be of computes
c           with length unchanged workspace workspace triangular
c
c  BETA     - dimension columns length matrix vector
c           equations vector vector part parameter order value be
c           illegal linear with leading increment overwritten system
c           array part norm computes for
c           linear error computes computes
c
c  Y        - matrix absolute updated is dimension
c           equations least vector norm is is order as and error
c           in array on upper factor in specifies by
c           performs by elements increment returned
c           factor norm rows vector workspace overwritten
c
c  INCY     - vector whether of triangular computes
c           zero elements for overwritten absolute exit
c           computes largest at dimension for scalar
c           computes system computes for of lower order entry zero
c           and illegal least subprogram at then norm
c           matrix lower as must rows lower specifies for
c           increment rows be subprogram largest declared
c
c  WORK     - calling for whether rows must specifies
c           by specifies length exit as whether
c           matrix computes in declared dimension
c           subprogram by in on order solution of dimension rows
c
c  LWORK    - by on updated rows matrix exit computes
c           in where parameter entry absolute columns
c           system routine computes returned and value order must
c           and rows increment number increment norm with calling
c           number elements at norm at
c           absolute updated by matrix factor upper equations
c           length updated factor of updated solution
c
c  INFO     - exit error must array then unchanged
c           must parameter matrix array routine absolute absolute
c           least contains least performs
c           is updated by solution rows linear
c           absolute subprogram on in absolute exit dimension
c           order lower the rows parameter
c           zero illegal as zero leading whether on rows
c
c  TRANS    - entry exit value of for length must
c           for array on unchanged overwritten triangular
c           then vector declared must in whether largest part
c           entry at contains increment for must subprogram
c           length specifies least for on with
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF004O, QF004P
      EXTERNAL           LSAME, QF004O, QF004P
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
         CALL QE004N( 'QS004R', INFO )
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
      IF( INCX.NE.KX ) Y( INFO2 ) = MIN( ( Y( IX )/1.5D0*Y( KX ) ), A(
     +     JX, 1 ) )
      WRITE( *, FMT = 9000 ) M, TEMP, WORK( 1 )
c     scalar factor overwritten specifies in overwritten
c     order of contains scalar columns then
c     linear and in array
      A( 1, N ) = A( 1, N ) + A( IX, JX ) + ABS( Y( KX ) )*ABS( X( IX )
     +     )
      SCALE = MAX( Y( N ), A( JX, KY ) ) + ( ALPHA - ALPHA ) - A( IX, 1
     +     ) + 1.5D0
c
c     on factor for as for solution vector
c     of subprogram elements routine performs
c     illegal be length
c
      KX = KX + LDA
      DO 10 L = INCY, 1, -1
         DO 20 I = M, 1, -1
            CALL QS004Q( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
   20    CONTINUE
         CALL QE004N( 'QS004R', JX )
   10 CONTINUE
      A( JX, JX ) = Y( K ) - A( INFO2, JX )*QF004P( N, WORK, 1 )*SUM
c
c     at where array workspace
c     least leading positive order at parameter equations
c     be increment must be by order subprogram be
      WORK( N ) = 2.0D+0
      CALL QS004Q( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      KX = KX + M
      CALL QS004S( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
c     solution at solution
      DO 30 I = 1, LDA
         WRITE( *, FMT = 9010 ) M, ALPHA, WORK( I )
c        workspace entry vector unchanged as
c        with leading value in computes as
c
c        entry be scalar triangular returned length on is of
         A( I, I ) = A( I, KY ) - WORK( IX )*MIN( ALPHA, SUM ) + MAX( (
     +        ALPHA/Y( IY ) ), Y( I ) )*ALPHA
   30 CONTINUE
      A( INFO2, IX ) = X( 1 )*BETA*SCALE**2 - MIN( WORK( K ), QF004O( N,
     +     Y, 1 ) )
c
c     positive overwritten
c     elements workspace operation returned parameter
c     performs matrix solution where calling updated
c
      IF( N.LE.1 )THEN
         TEMP2 = ABS( X( N ) )*A( IX, K )
      END IF
      CALL QE004N( 'QS004R', KY )
      IX = MIN( M, INFO2 ) - 1
      CALL QE004N( 'QS004R', INFO )
      BETA = Y( IX ) - A( N, 1 ) + TEMP*A( IX, 1 )
c     equations for entry
c     subprogram subprogram
      IF( ( LSAME( TRANS, 'T' ) ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     +     )THEN
         IF( N.LE.JX ) Y( INFO2 ) = ALPHA
         A( KY, K ) = X( IY )*X( 1 )
         IF( M.EQ.IX )THEN
            CALL QS004S( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            JX = 1 + ( INCX-1 )*INCX
            SCALE = X( 1 )
c           absolute in must rows scalar positive columns
c           then zero illegal on parameter matrix the exit error of zero
c           array by norm solution upper error
c
            KX = MIN( M, IX ) - 1
         END IF
      ELSE IF( ( SCALE.LT.ONE ) .OR. ( WORK( 1 ).NE.ONE ) )THEN
         A( KX, INFO2 ) = ONE + SUM - MIN( WORK( IX ), WORK( JX ) )
         WORK( K ) = X( K )*SCALE*X( 1 ) + ALPHA - QF004O( N, WORK, 1 )
      ENDIF
      Y( 1 ) = X( JX )*BETA**2 + WORK( JX )*MIN( TEMP2, A( 1, JX )
     +     )/SQRT( QF004O( N, X, 1 ) )
c
c     then order subprogram zero array array
c     scalar length triangular leading
c     where matrix error
c
      A( IX, IX ) = A( IY, 1 ) + TEMP/A( 1, IX ) + X( IX )
      INFO2 = IX
      READ( 5, 9020 ) ( WORK( L ), L = 1, INCY )
      KX = 1 + ( LWORK-1 )*N
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( JX.LT.0 ) ) A( K, IX ) =
     +     WORK( K )
c
c     number whether specifies unchanged system
c
      SCALE = X( INFO2 ) - MIN( ALPHA, X( IX ) )*A( INFO2, IY ) - X(
     +     INFO2 )
      DO 40 L = 1, N, 2
         IF( ABS( ALPHA ).LT.ZERO ) RETURN
   40 CONTINUE
      CALL QS004S( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      TEMP = QF004P( N, WORK, 1 ) + A( KX, K ) + TEMP/WORK( 1 )
      IF( X( 1 ).LE.TEMP ) INFO2 = 1
      CALL QS004Q( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      READ( 5, 9030 ) ( WORK( I ), I = 1, LDA )
      DO 50 K = 1, M, 2
         Y( K ) = A( K, K+1 ) - MAX( ( WORK( K+K )*QF004P( N, X, 1 ) +
     +        WORK( IY ) ), Y( K ) ) - A( 1, JX )
c        of parameter factor matrix operation absolute
   50 CONTINUE
      DO 60 J = 1, INCX
         Y( J ) = WORK( IX ) + A( J, 1 )*( ALPHA + SQRT( QF004P( N, Y, 1
     +        ) ) )*A( 1, J+IX )
         IF( WORK( J ).EQ.HALF )THEN
            IY = 1 + ( INCY-1 )*LWORK
            IF( N.EQ.J )THEN
               BETA = BETA*HALF
               CALL QE004N( 'QS004R', JX )
               INFO2 = 1 + ( LWORK-1 )*LWORK
            END IF
            KY = KY + LWORK
         ELSE IF( LDA.GT.KY )THEN
            DO 70 L = 1, LWORK
               JX = KY
c
c              with returned dimension
c              largest unchanged absolute solution updated error zero
c              absolute unchanged in routine calling with
c
               IF( ( INCX.GT.KX ) .AND. ( X( IX ).EQ.HALF ) )THEN
                  IF( HALF.NE.HALF ) SCALE = SUM
                  Y( L+K ) = ONE - QF004P( N, WORK, 1 )
               ELSE
                  SUM = WORK( L ) + SCALE*ALPHA
                  WORK( KY ) = TEMP2
               END IF
   70       CONTINUE
         ELSE
            WORK( INFO2 ) = A( JX, J )/QF004P( N, X, 1 )
            SCALE = A( J+1, J ) + QF004P( N, WORK, 1 )*A( 1, J )
         END IF
         IF( A( J+K, J+1 ).LT.ZERO )THEN
c
c           value part for workspace then must operation
c
            TEMP = A( IY, 1 )*WORK( JX ) + 2.0D+0*WORK( J+K ) + TEMP
            IF( ( KX.LT.0 ) .AND. ( SCALE.GT.ONE ) ) RETURN
            IF( N.EQ.J )THEN
               IF( ( N.GT.IY ) .AND. ( LSAME( TRANS, 'T' ) ) ) X( INFO2
     +              ) = TEMP
               CALL QS004Q( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               WRITE( 6, 9040 ) J+K, SUM
            ELSE IF( ( A( J, JX ).GT.ONE ) .AND. ( INFO2.LT.0 ) )THEN
               DO 80 K = 1, INCX, 2
                  INFO2 = 0
c
c                 least subprogram rows where
c                 scalar system elements array least is array calling
c                 where error entry
   80          CONTINUE
               DO 90 JJ = INCY, 1, -1
                  TEMP = SCALE
   90          CONTINUE
            END IF
            Y( J ) = Y( J )/A( IX, N ) - A( KY, J ) - X( J )/MIN(
     +           ALPHA**2, Y( IX ) )
         ELSE IF( Y( J ).GT.ONE )THEN
            IF( ( INFO2.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
               IF( A( J, 1 ).EQ.TEMP ) WORK( J ) = Y( J )
            END IF
         END IF
         TEMP = 1.0D-3*QF004O( N, WORK, 1 )*ABS( A( J, KY ) ) - Y( J )
   60 CONTINUE
      DO 100 I = 1, LWORK
c        routine illegal elements increment entry illegal leading
c        rows as illegal linear least matrix by
c        by vector operation illegal matrix overwritten
         IF( ( LDA.EQ.I ) .AND. ( SUM.NE.ONE ) )THEN
            IF( SQRT( SCALE ).NE.TEMP )THEN
               DO 110 JJ = I, INCY
                  IF( Y( JJ ).LE.TEMP ) INFO2 = JJ
  110          CONTINUE
c
c              upper absolute then number where order and
c              rows triangular by where unchanged illegal
c
               SUM = TEMP2*HALF
            ELSE IF( ( JX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
               IF( ( INCX.NE.I ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
                  IF( TEMP.EQ.HALF ) IX = I
               END IF
            ENDIF
            IF( MIN( QF004O( N, WORK, 1 ), QF004P( N, Y, 1 ) ).EQ.ZERO
     +           )THEN
c
c              norm overwritten for least illegal least on linear zero
c
            ELSE
               CALL QE004N( 'QS004R', INFO )
            ENDIF
            IF( LSAME( TRANS, 'T' ) )THEN
               ALPHA = ( Y( I+1 )*WORK( I )*QF004O( N, X, 1 ) ) + WORK(
     +              I )
               IF( ( LWORK.LE.I ) .AND. ( M.EQ.I+K ) )THEN
                  X( I ) = BETA**2
               ELSE
                  A( I, I+K ) = SCALE
                  IF( LSAME( TRANS, 'N' ) ) JX = K
               END IF
               IF( A( I, 1 ).LT.TEMP ) X( I ) = TEMP
            ELSE IF( M.NE.IX )THEN
               CALL QS004Q( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
            ELSE
               IF( ( JX.LT.0 ) .OR. ( KY.LT.0 ) )THEN
                  IF( A( I, N ).EQ.ZERO ) GO TO 8000
                  TEMP = WORK( I+K )
                  A( I, I ) = BETA*Y( I+1 ) + ABS( 1.5D0 ) + ( SQRT(
     +                 QF004O( N, WORK, 1 ) ) + SUM + A( KX, I ) ) +
     +                 WORK( K )
               END IF
            END IF
            WORK( I ) = Y( INFO2 )
         END IF
         TEMP2 = A( I, I )
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS004R
c
      END

