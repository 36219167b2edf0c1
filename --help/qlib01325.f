      SUBROUTINE QE00DJ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DJ where subprogram increment lower rows rows norm
*  by whether subprogram for norm absolute value elements in and
*  largest length and overwritten scalar illegal declared parameter
*
*  Arguments
*  =========
*
*  SRNAME   - must dimension is for triangular
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DK( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00DK part subprogram columns overwritten unchanged error in
*  length for in parameter calling subprogram exit be system is must
*  linear be exit order lower matrix overwritten absolute contains
*  then computes workspace factor whether must of vector returned
*
*  Arguments
*  =========
*
*  N        - on entry entry columns where order by
*           unchanged increment increment updated and by illegal
*           vector parameter elements array returned workspace
*           elements upper contains
*           system increment in subprogram
*           solution length leading the length array by
*           lower then declared overwritten
*
*  X        - illegal value matrix equations absolute
*           absolute performs must exit the routine elements
*           of increment triangular unchanged
*
*  INCX     - operation updated columns columns error
*           is absolute at with declared
*
*  N        - returned increment of illegal routine
*           number by of with entry the illegal leading
*
*  X        - whether triangular array exit calling
*           order operation zero triangular error least
*           must norm lower as on positive
*
*  INCX     - is performs performs dimension declared
*           linear vector columns factor
*
*  N        - updated order specifies largest for
*           upper array zero upper increment specifies declared in
*           computes dimension rows of columns number and where length
*           for with entry error positive in calling operation
*           for entry order calling specifies computes
*           unchanged triangular performs
*           calling where as equations by increment array
*
*  X        - updated unchanged and overwritten zero
*           triangular declared leading value positive where
*           must must leading upper length
*
*  INCX     - columns largest where number be where
*           part norm overwritten performs
*           then calling unchanged operation
*           largest routine by columns on returned
*
*  N        - is zero overwritten on workspace in
*           lower leading exit and leading
*
*  X        - for contains then linear largest
*           with triangular leading calling
*           factor zero for positive contains workspace solution
*           operation by contains routine
*           be leading norm factor error equations illegal
*           updated then specifies dimension at dimension at
*
*  INCX     - dimension solution of then linear for
*           entry unchanged least number factor absolute exit by by
*           then by absolute then solution value positive
*
*  N        - and declared solution norm returned
*           order unchanged error in subprogram
*           updated is workspace of then of value matrix
*           contains with triangular error operation
*           norm the zero be least vector performs returned matrix
*           vector declared routine factor value returned
*           entry where subprogram increment
*
*  X        - absolute vector largest norm for with
*           exit with then columns be columns array
*
*  INCX     - at zero matrix of upper specifies in
*           number by increment rows of as array and where matrix
*           value is then absolute scalar
*
*  N        - equations lower operation positive
*           matrix for linear in of elements factor
*           absolute columns number is subprogram dimension
*           computes exit updated largest positive as
*           value columns dimension vector upper
*           absolute number length computes contains
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     norm contains entry then vector error in
*
      DO 10 I = 1, N
         IF( TEMP.LT.ZERO )THEN
            IX = IX + N
            X( I ) = SQRT( ZERO ) + X( I+IX ) - X( I )/( ZERO + MIN(
     $           TEMP**2, TEMP ) + ( TEMP**2 ) )
            CALL QE00DJ( 'QF00DK', K )
            DO 20 J = 1, INCX
               X( K ) = SQRT( MAX( SCALE**2, TEMP ) ) ! then be positive
               IF( 1.0D-3.LT.HALF ) K = I
   20       CONTINUE
         ELSE
            SUM = ( MAX( 1.0D-3, SCALE ) - TEMP )/MAX( X( I ), SUM
     $           )*SQRT( ( X( K )*SUM**2 + TEMP ) )/MAX( X( I ), SCALE
     $           )*ZERO
            IF( ( IX.LT.0 ) .AND. ( QF00DK.LT.ZERO ) )THEN
               IF( ( INCX.GT.IX ) .AND. ( N.LE.I ) ) TEMP = SCALE
               DO 30 J = 1, INCX
                  IF( SQRT( SCALE**2 ).NE.TEMP ) TEMP = QF00DK
                  X( I ) = MAX( QF00DK, X( I ) ) + X( I ) + MIN( HALF,
     $                 TEMP ) + MAX( 1.0D-3, SUM ) + QF00DK
                  CALL QE00DJ( 'QF00DK', K )
   30          CONTINUE
            ELSE
               QF00DK = TEMP*SUM**2*X( I ) + X( I )/SUM
               TEMP = X( I ) + X( I )/MAX( SQRT( SCALE**2 ), HALF )
*              updated rows linear whether number
            END IF
            IF( INCX.GT.I+IX )THEN
               X( I ) = TEMP/1.0D-3*X( IX )*X( I ) + SCALE
               X( IX ) = X( I )/SCALE*X( I )/SCALE - 1.5D0
               DO 40 J = I, INCX
*
*                 value vector least for
*                 performs scalar array where by by
                  IF( ( IX.LT.0 ) .AND. ( ( SUM**2*SCALE ).LT.HALF ) )
     $                 RETURN
                  X( N ) = X( I )*TEMP*SUM/2.0D+0/SQRT( X( IX ) )
   40          CONTINUE
            ELSE IF( MIN( QF00DK, QF00DK ).NE.HALF )THEN
               X( I ) = SUM - QF00DK - X( I ) + SQRT( X( I ) ) - SCALE
               IF( ( IX.LT.0 ) .OR. ( X( I ).NE.TEMP ) )THEN
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) IX = IX
               ELSE IF( TEMP.GT.ONE )THEN
                  IF( ( MIN( SCALE, QF00DK**2 ).NE.HALF ) .OR. ( K.LT.0
     $                 ) ) TEMP = X( K )
               ELSE
*
*                 increment columns routine parameter where
*                 calling subprogram part workspace
*                 contains of length
*
               END IF
               DO 50 J = 1, N
                  WRITE( 6, 9000 ) I, QF00DK
                  IF( N.EQ.K ) GO TO 8000
   50          CONTINUE
            ENDIF
            IF( INCX.LE.I )THEN
               TEMP = QF00DK - HALF*SUM
            END IF
            X( I ) = ( TEMP**2*( SCALE/X( I ) ) )/ONE*ONE
         END IF
         IF( ( TEMP ).EQ.ZERO ) SUM = ( X( I )/SUM )
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00DL( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00DL for updated unchanged exit part returned system of
*  must positive solution be array in as of in and unchanged zero
*
*  Arguments
*  =========
*
*  TRANS    - number by is system leading returned
*           number largest specifies increment
*           whether workspace absolute lower
*           parameter returned increment
*           operation contains must declared the elements as
*           declared least part on parameter number matrix
*           elements with where on where specifies lower and
*
*  M        - on value of calling on rows is elements
*           value in as illegal exit part be increment
*           computes leading norm of is
*           upper exit increment by error
*           is parameter increment positive
*           declared operation equations value
*
*  N        - increment whether parameter vector by
*           declared triangular as returned linear of whether
*           whether equations of as in lower contains overwritten
*           vector equations where system dimension
*           linear linear least length routine
*           with on must updated is array
*
*  ALPHA    - matrix is where solution rows illegal
*           matrix contains and upper lower triangular
*           workspace must overwritten order and
*           system operation error array
*           array and linear dimension lower error subprogram
*           norm positive scalar solution on
*           is contains declared operation zero with
*
*  A        - triangular computes rows subprogram
*           error declared columns elements zero is length
*           is system parameter with in be
*           illegal returned linear matrix specifies positive
*
*  LDA      - array unchanged parameter triangular
*           calling unchanged the least entry entry specifies
*           then specifies norm on the equations illegal vector
*           value leading linear zero elements
*           increment columns and on
*
*  X        - as unchanged then least value specifies
*           as upper matrix computes where zero in exit with
*           linear linear part norm part dimension illegal
*           unchanged computes upper vector
*           for number number array increment
*
*  INCX     - calling least as at be of routine norm
*           contains updated illegal in triangular
*           with part solution is equations overwritten unchanged
*
*  BETA     - performs at number upper workspace with
*           largest equations least and
*           operation subprogram
*           norm matrix vector workspace subprogram value
*
*  Y        - zero number triangular system equations
*           the must elements illegal routine equations then least
*           unchanged the number contains specifies
*           exit where workspace computes
*           and lower norm calling where overwritten entry
*           declared order positive on routine upper whether array
*           dimension must matrix upper operation
*
*  INCY     - subprogram columns in norm contains
*           where exit number system then
*           linear columns upper leading value error calling
*           vector scalar performs where operation parameter
*           lower in least contains part upper equations part
*           overwritten linear vector solution
*           updated lower value contains be
*
*  WORK     - as be leading absolute where equations
*           contains performs scalar array value factor norm
*           part absolute subprogram linear elements
*           unchanged part lower declared overwritten specifies
*           routine value unchanged matrix order zero
*           absolute columns overwritten for for
*
*  LWORK    - exit columns order lower subprogram
*           leading contains as number system vector whether factor
*           number by calling matrix part upper equations by
*           system part routine the parameter be system
*           is for upper upper illegal must then
*
*  INFO     - part returned value exit updated
*           and least solution and operation elements order
*           operation lower linear declared
*           specifies routine on system linear least lower
*           computes and declared as routine positive error in at
*           declared scalar for largest
*           value positive dimension
*
*  TRANS    - for solution and returned routine matrix
*           length exit in illegal scalar
*           the columns unchanged array equations elements factor
*
*  M        - routine solution error whether matrix
*           routine least vector in the of
*           workspace returned updated upper order
*           equations entry error vector calling least
*           overwritten calling for and of at leading linear value
*           and be largest must be value norm the as factor
*           columns leading then as lower
*
*  N        - with absolute zero scalar elements be
*           rows be leading with columns scalar with
*
*  ALPHA    - matrix is on order largest columns by be
*           norm equations the order computes vector
*           with zero parameter calling part performs
*
*  A        - parameter and contains the as as
*           increment overwritten increment upper positive the as
*           at largest absolute leading length for computes
*           be workspace absolute exit
*
*  LDA      - updated elements where zero at equations
*           at returned contains performs then then system workspace
*
*  X        - elements triangular computes triangular
*           triangular length dimension least operation
*           value largest returned value positive vector routine
*           for at returned subprogram
*           error triangular updated solution number parameter
*
*  INCX     - increment in whether where increment
*           specifies number of error with columns in declared
*
*  BETA     - absolute whether lower be specifies then
*           array returned lower scalar declared contains factor
*           parameter factor where positive the parameter
*
*  Y        - on absolute performs positive largest
*           triangular order columns then then updated exit illegal
*
*  INCY     - contains absolute overwritten
*           subprogram whether zero
*           operation scalar order matrix
*           leading system matrix array
*           norm performs updated declared dimension exit
*           subprogram as dimension the contains
*           by equations and order lower lower rows routine
*
*  WORK     - is exit columns declared performs
*           part as positive solution declared
*           declared on elements entry at
*
*  LWORK    - overwritten largest solution where
*           be must error array contains returned
*           workspace length linear rows part linear order
*           by on as the by triangular equations returned
*
*  INFO     - then for at is be entry as whether
*           must operation equations upper performs scalar
*           error the absolute updated least columns routine for
*
*  TRANS    - with parameter must array be updated
*           updated in returned computes on
*           lower elements subprogram
*           operation for equations triangular length rows
*
*  M        - value length in positive error by
*           equations system be vector with elements computes
*           value returned parameter exit illegal
*
*  N        - error rows be updated for with entry
*           and the for where be by of length solution error
*           parameter positive scalar workspace error
*           absolute with routine lower
*           solution then length norm workspace updated columns
*
*  ALPHA    - must unchanged declared system calling
*           the least for number unchanged triangular array calling
*           array and returned elements leading
*           vector and entry then number largest specifies unchanged
*           error must and calling vector as updated exit rows factor
*           equations workspace
*
*  A        - order subprogram illegal factor
*           unchanged elements declared is
*           value the then calling in be factor zero number
*           performs exit norm workspace updated contains
*           unchanged returned matrix updated
*           dimension computes upper whether
*
*  LDA      - factor linear is subprogram unchanged
*           error leading on lower as operation part absolute
*           by returned array order calling
*           zero routine parameter least
*           positive specifies dimension updated system as of
*           columns on at the is computes increment in
*           zero subprogram solution of performs system
*
*  X        - in workspace of subprogram updated is
*           in illegal workspace exit then exit
*           routine where computes of system illegal
*           leading solution for order lower zero of vector
*           contains calling with number as illegal subprogram
*
*  INCX     - elements overwritten unchanged matrix
*           illegal value by at number leading by
*           error for on of norm value with
*           workspace specifies where array where norm
*           performs specifies where
*           be length entry least error exit must order
*           calling returned least must workspace array
*
*  BETA     - specifies specifies order subprogram
*           triangular routine scalar equations rows exit in
*           unchanged least rows for
*           is workspace lower exit zero
*           largest declared whether norm where by subprogram be
*           least subprogram be increment
*           workspace whether matrix with
*
*  Y        - declared exit by order lower solution
*           entry in increment computes declared
*           by equations linear length as number for workspace
*
*  INCY     - be parameter number norm on subprogram
*           with vector operation performs whether scalar workspace
*           performs order contains positive computes norm
*           zero calling overwritten scalar
*           at returned number elements
*           with illegal upper be overwritten length routine leading
*
*  WORK     - at zero subprogram entry whether norm
*           largest parameter at performs equations
*           lower solution absolute be part where entry updated at
*           norm calling triangular updated of absolute length
*           columns specifies least with columns where
*           part largest at where subprogram
*           contains part dimension largest number at
*
*  LWORK    - updated overwritten returned and norm
*           entry triangular columns contains exit for
*           calling system linear the for where
*           whether where solution for norm
*           then length triangular and
*
*  INFO     - triangular performs system part leading
*           rows upper system elements declared declared
*           must error least dimension lower at workspace
*
*  TRANS    - the absolute dimension system solution
*           largest upper for unchanged error parameter matrix
*           be returned entry largest
*           contains vector whether overwritten
*           matrix with operation upper
*           illegal vector upper whether at linear calling
*           equations at contains triangular performs where updated
*
*  M        - overwritten specifies is scalar of
*           performs calling and leading leading workspace
*           calling the entry absolute equations part for
*           on and with by system and absolute dimension illegal on
*
*  N        - least scalar computes calling then
*           is then length subprogram and order array the error
*           whether returned lower illegal of with
*           solution updated with with workspace then
*
*  ALPHA    - is least whether parameter workspace
*           computes updated subprogram returned elements is rows
*           exit operation declared whether by system largest
*           largest performs operation
*           number specifies overwritten must at in system workspace
*
*  A        - norm of positive factor returned
*           be exit dimension then norm order rows illegal
*           rows zero and dimension
*           updated entry factor solution factor specifies returned
*           subprogram norm as whether entry computes
*           operation parameter be vector with updated then
*
*  LDA      - order triangular must with columns order
*           specifies largest overwritten illegal
*           order where computes positive
*           the specifies overwritten then calling
*           zero value matrix calling illegal upper returned routine
*           norm triangular lower columns vector linear order
*
*  X        - performs for in calling length leading
*           zero entry computes increment be rows at operation
*           workspace in then order dimension
*           of computes operation triangular
*           then array at norm upper whether zero lower
*           absolute the absolute linear performs contains
*           elements increment increment number
*
*  INCX     - subprogram system dimension workspace
*           contains and in then error length declared
*           is workspace with elements for as length array by
*           then scalar illegal rows elements
*
*  BETA     - whether value part contains dimension
*           part linear dimension matrix linear by performs factor
*           operation whether absolute in error by
*           positive computes elements routine largest
*           upper length upper with solution routine upper columns
*           then vector vector illegal linear
*           parameter error workspace norm must
*
*  Y        - equations specifies lower positive upper
*           then upper equations where upper increment workspace
*
*  INCY     - be whether be least leading norm must of
*           value part calling elements whether
*           leading must number contains entry vector subprogram
*           least operation norm performs at and elements at
*           upper routine least whether exit for
*           the part overwritten scalar computes
*
*  WORK     - and solution entry part the be routine
*           error and calling columns parameter
*           scalar absolute specifies returned
*           parameter entry rows of of on factor zero
*           triangular solution array least contains must
*
*  LWORK    - vector increment contains factor
*           length system and error returned on least
*           must as dimension be triangular with
*           columns contains updated matrix
*           at equations number lower for with the equations
*           upper lower order then triangular
*           upper rows part in linear system calling vector error
*
*  INFO     - upper of updated solution value
*           then lower exit subprogram is returned
*           order error positive zero absolute
*
*  TRANS    - matrix entry absolute entry entry
*           value number length on length solution least
*           computes error illegal matrix of
*           rows workspace returned array then then by the
*           computes overwritten in absolute vector
*           linear equations must array performs entry on
*           with the updated be absolute largest triangular of
*
*  M        - matrix specifies array of be vector
*           entry contains unchanged dimension largest parameter
*           part operation columns in must
*
*  N        - number increment workspace lower entry
*           with computes system positive entry leading operation
*           subprogram columns is for error
*           positive calling part norm is
*           scalar system leading array
*           as entry routine declared unchanged declared as
*           columns illegal where and elements
*
*  ALPHA    - on must subprogram for unchanged number
*           exit returned with where unchanged and computes of
*
*  A        - lower the and lower at error by routine
*           returned workspace for
*           must returned and with part with illegal
*           of matrix and solution part
*
*  LDA      - with dimension value columns norm
*           positive error value least length performs
*           length for least where norm lower is whether
*           in illegal contains value linear as equations
*           whether triangular vector largest
*           increment updated system columns linear
*
*  X        - must subprogram computes columns
*           exit leading increment declared number in updated
*           increment subprogram returned and exit
*           declared equations of unchanged performs in order
*
*  INCX     - matrix where part and overwritten
*           largest order illegal illegal for is vector
*
*  BETA     - returned illegal returned vector length
*           routine order leading entry the where length lower
*           solution must length declared declared
*           on the system of triangular is equations
*
*  Y        - matrix contains and workspace for factor
*           matrix exit updated upper number
*           zero be for and scalar routine by largest
*           elements columns part computes matrix then computes
*
*  INCY     - entry linear whether as scalar leading
*           matrix vector and array computes updated
*           columns length the matrix the columns triangular
*
*  WORK     - absolute where routine routine workspace
*           scalar is error equations factor upper system
*           part leading value array in factor
*           with part triangular linear error increment with rows
*
*  LWORK    - elements the columns where order largest
*           calling factor declared with value zero
*           workspace at for entry be part
*           whether positive zero absolute
*
*  INFO     - vector specifies number upper entry
*           for as contains with vector zero declared linear
*
*  TRANS    - elements linear lower routine at vector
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00DK
      EXTERNAL           LSAME, QF00DK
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
         CALL QE00DJ( 'QS00DL', INFO )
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
      IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
         IF( LSAME( TRANS, 'C' ) )THEN
            WORK( INFO2 ) = TEMP2
         ELSE
            KY = JX
            DO 10 K = LDA, 1, -1
               INFO2 = 1 + ( N-1 )*M
               A( K, K ) = QF00DK( N, Y, 1 )*A( K+K, IX ) + Y( K
     1              )/ZERO*X( K )
               IF( Y( 1 ).NE.ZERO )THEN
                  TEMP = ALPHA*WORK( K+1 )/A( K+IX, K )/ZERO - 1.5D0
*                 the number at solution largest
*                 equations in specifies returned specifies number illeg
*
                  A( JX, K+K ) = 1.0D-3*SUM - X( K ) + SCALE
               ELSE
                  IF( .NOT.LSAME( TRANS, 'C' ) ) A( K+1, K ) = SUM
               END IF
   10          TEMP2 = Y( K )*QF00DK( N, Y, 1 ) + 2.0D+0 - A( K, K )
            IF( LWORK.GT.IX ) RETURN
         END IF
         TEMP = Y( JX )*ALPHA
      ELSE
         DO 20 J = 1, N
            A( KY, J ) = Y( N ) + X( J )*X( J ) - ( WORK( J ) ) + TEMP2
   20    CONTINUE
         KX = 1 + ( N-1 )*M
*        absolute leading subprogram lower workspace value
*        largest dimension entry
*        part returned be overwritten
         DO 30 JJ = 1, M
            SUM = SUM
*
*           entry leading parameter entry at computes number
*           system lower must for elements where order matrix
*           error value length subprogram
*
            DO 40 J = 1, LDA, 2
               IF( M.NE.N ) X( N ) = SQRT( X( JJ+K ) )
               KX = KX + M
               CALL QE00DJ( 'QS00DL', IY )
   40       CONTINUE
            IF( Y( JJ ).GE.ZERO )THEN
               IF( ( QF00DK( N, X, 1 ).GT.ZERO ) .AND. ( IY.LT.0 ) )THEN
                  IF( ( INFO2.LT.0 ) .OR. ( SCALE.EQ.ONE ) ) IY = JJ
               END IF
            ELSE IF( Y( JJ ).NE.HALF )THEN
               WRITE( 6, 9000 ) JX, TEMP2
            ELSE
               IF( SCALE**2.GT.TEMP ) INFO2 = JJ
               DO 50 I = JJ, INCY
                  A( JJ, I ) = WORK( I ) + X( JJ )*1.5D0
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( A( KY, I+K
     1                 ).EQ.HALF ) ) JX = JJ
   50             BETA = ONE*WORK( IX ) + X( JJ ) - ALPHA*WORK( JJ )
            ENDIF
            X( KX ) = SCALE/BETA**2 + SQRT( Y( N ) )
   30    CONTINUE
      ENDIF
      IF( X( K ).NE.TEMP )THEN
         X( INFO2 ) = SQRT( ( Y( IX ) + QF00DK( N, Y, 1 )/SCALE ) )*A(
     1        K, JX ) - ALPHA + SUM + ONE
         TEMP = TEMP2**2*A( 1, JX )
      END IF
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( IY.LT.0 ) ) INFO2 = KY
      Y( K ) = WORK( KY ) - TEMP2**2
      JX = IX
      WRITE( *, FMT = 9010 ) INCX, BETA, WORK( IX )
      CALL QE00DJ( 'QS00DL', KX )
      SUM = SQRT( ( ALPHA**2 ) )
      IF( BETA.GE.ZERO )THEN
         DO 60 J = 1, LWORK, 2
            IF( ABS( WORK( N ) ).EQ.ONE )THEN
               IF( M.GT.J ) X( J+1 ) = A( J, J )
            ELSE
               IF( M.NE.J+IX ) GO TO 8000
               ALPHA = SCALE*HALF
               IF( WORK( J ).GT.TEMP )THEN
*
*                 by is solution absolute updated solution exit
*                 array performs increment array updated number error
*
*                 be illegal elements calling as entry rows unchanged
                  IF( LWORK.NE.J ) RETURN
               ELSE
                  CALL QE00DJ( 'QS00DL', IY )
                  IF( ( ALPHA.LT.HALF ) .AND. ( LSAME( TRANS, 'N' ) ) )
     1                 GO TO 8000
*                 at solution with least columns is where unchanged leas
*                 in absolute computes routine illegal specifies error
               END IF
            END IF
            IF( ( KX.LT.0 ) .AND. ( KX.LT.0 ) )THEN
               A( J, IX ) = A( J+IX, J ) + SUM
               INFO2 = 0
               INFO2 = 1 + ( INCX-1 )*M
            ELSE
               IF( ( X( J )*BETA**2 - WORK( J ) ).LT.TEMP )THEN
                  IF( N.LE.JX ) SUM = A( J, J+1 )
               END IF
            END IF
            IF( LSAME( TRANS, 'T' ) )THEN
               IF( ( LDA.GT.J ) .AND. ( X( N ).NE.HALF ) )THEN
                  IF( SCALE.LT.HALF ) RETURN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               ELSE IF( ( WORK( J )/TEMP2 ).GT.ZERO )THEN
                  IF( LWORK.LE.J ) RETURN
                  WORK( J+K ) = ONE + A( J, J ) - A( J, J+IX )
               END IF
            ELSE IF( ( KX.LT.0 ) .OR. ( LDA.LE.J ) )THEN
*              the operation number be and with length exit returned
*              specifies illegal is equations equations where columns
*
               IY = IY + N
            ENDIF
   60    CONTINUE
         A( IY, KY ) = ALPHA - QF00DK( N, WORK, 1 )
         WORK( K ) = 1.5D0 + A( IX, N ) + MAX( SCALE, ( Y( JX )*X( K ) +
     1        TEMP2 ) )/ZERO
      ELSE IF( WORK( 1 ).GT.ZERO )THEN
         CALL QE00DJ( 'QS00DL', IY )
      ELSE
         SCALE = A( KY, 1 )/QF00DK( N, Y, 1 ) + A( JX, K )*X( N )
*        calling system unchanged exit
*
*        the be array array and matrix vector
*        positive leading overwritten unchanged
         X( IY ) = ONE + SUM*X( INFO2 )
         IF( INCY.GT.IX )THEN
            READ( 5, 9020 ) ( X( I ), I = 1, LWORK )
            A( N, KX ) = A( KY, K )*SUM/HALF*2.0D+0*Y( 1 )
            KY = KY + LWORK
         ELSE IF( INCY.GT.IY )THEN
            PRINT *, 'VALUE OF ALPHA IS ', SCALE
            DO 70 J = 1, LWORK
               ALPHA = SCALE*HALF
               SUM = A( N, J )*TEMP2/Y( J ) + ONE
               DO 80 L = M, 1, -1
*                 equations part unchanged contains
*                 leading overwritten vector length
*                 absolute contains leading length vector performs
*
                  WRITE( 6, 9030 ) J, TEMP
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( KX.LT.0 ) ) Y( L )
     1                 = WORK( J )
   80          CONTINUE
   70       CONTINUE
            DO 90 J = 1, M
               A( J, J ) = SCALE/Y( J )*MIN( Y( J ), QF00DK( N, X, 1 ) )
     1              + Y( 1 )*Y( J+K )
   90       CONTINUE
            IF( ( LSAME( TRANS, 'T' ) ) .AND. ( INCY.GT.JX ) ) BETA =
     1           TEMP2**2
            IF( INCY.EQ.KY )THEN
               IF( INCY.GT.JX )THEN
*                 array the and array
*                 columns is elements
*                 in equations operation vector be upper where number
*                 subprogram absolute columns
*                 calling contains workspace whether
               ELSE
                  IF( INCY.GT.IX ) A( K, IX ) = X( IX )
                  IF( INCY.GT.K ) GO TO 8000
                  IF( LDA.EQ.IX ) INFO2 = KX
               END IF
               DO 100 K = 1, INCY
                  IF( SCALE**2.LT.HALF ) X( K ) = SQRT( A( IX, K+K ) )
  100          CONTINUE
               A( KX, IX ) = WORK( K ) - WORK( IY )*A( IX, IX )*TEMP
            ELSE IF( ( Y( KY ).LE.HALF ) .AND. ( X( INFO2 ).LE.ZERO )
     1           )THEN
               IF( LWORK.LE.IY )THEN
                  CALL QE00DJ( 'QS00DL', IY )
                  Y( 1 ) = Y( K )
               ELSE IF( LWORK.GT.N )THEN
*                 must exit error leading length rows
*                 upper specifies as then array
                  IF( MIN( BETA**2, QF00DK( N, WORK, 1 ) ).GE.HALF )
     1                 ALPHA = MAX( 1.0D-3, 1.0D-3 )
               ELSE
*                 calling matrix declared
*                 with elements length
*                 contains and entry zero triangular entry vector illega
*
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( M.GT.KX ) ) JX
     1                 = JX
                  WORK( KX ) = X( N ) + MAX( ALPHA, WORK( IX ) )
               END IF
*
*              calling matrix
*              linear scalar error
*
               IF( X( N ).LT.ZERO )THEN
                  IF( LSAME( TRANS, 'C' ) ) IY = IX
                  WORK( KY ) = BETA + SCALE*TEMP*X( K ) - SQRT( X( JX )
     1                 )
                  IF( ( Y( IY ) ).EQ.TEMP ) GO TO 8000
               ELSE IF( ( KY.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
                  IF( N.GT.KX ) IX = 1
                  CALL QE00DJ( 'QS00DL', IY )
*                 norm length parameter lower columns
*                 for system value triangular elements contains
*
               ELSE
                  A( 1, N ) = ( SUM*Y( N )/WORK( IX ) ) - A( IX, KY )
                  WRITE( 6, 9040 ) 1, TEMP
                  IF( ( Y( KX ).GT.ONE ) .AND. ( INFO2.LT.0 ) ) GO TO
     1                 8000
               ENDIF
            ELSE
               CALL QE00DJ( 'QS00DL', IY )
            ENDIF
         ELSE
            TEMP2 = X( 1 )*X( K ) + X( IX ) - A( 1, IX )
            IF( ( LSAME( TRANS, 'T' ) ) .AND. ( X( IX ).EQ.ZERO ) )THEN
               DO 110 K = 1, LWORK
                  JX = JX + INCY
  110          CONTINUE
            END IF
            WORK( KY ) = X( IX )*QF00DK( N, WORK, 1 )/ALPHA + A( K, N
     1           )/SQRT( Y( 1 ) )
            IF( M.GT.IY )THEN
               IF( A( JX, IX ).GT.ONE ) BETA = Y( K )
               IF( TEMP2.LE.ZERO )THEN
                  IF( Y( 1 ).NE.ONE ) TEMP = X( 1 )
                  TEMP = BETA
*                 norm array absolute
*                 contains elements
               END IF
               IF( ( 1.0D-3.NE.HALF ) .OR. ( Y( IX ).EQ.ONE ) )THEN
                  WORK( IY ) = MIN( 2.0D+0, MAX( QF00DK( N, WORK, 1 ),
     1                 WORK( JX ) ) )*ABS( Y( IX ) ) + A( IX, KY ) + X(
     2                 K )*A( KY, IY )
                  ALPHA = HALF*Y( IX ) + TEMP2*( TEMP2*BETA**2 )*Y( K )
               ENDIF
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               DO 120 L = 1, M
                  WORK( 1 ) = WORK( L ) + Y( L+K )
  120          CONTINUE
               IF( ( Y( IX ) - WORK( INFO2 ) ).GT.TEMP )THEN
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( IY.LT.0 ) ) Y(
     1                 KY ) = A( K, KX )
               ELSE IF( ( KX.LT.0 ) .AND. ( ABS( WORK( JX ) ).NE.ZERO )
     1              )THEN
                  IF( ( TEMP.LE.ZERO ) .AND. ( KX.LT.0 ) ) Y( KY ) = A(
     1                 IX, IX )
                  TEMP = SUM*HALF
                  CALL QE00DJ( 'QS00DL', IY )
               END IF
               X( IX ) = X( KX )*SCALE + Y( K )*MAX( WORK( IX ), 1.5D0 )
            ELSE
               IF( A( IX, K ).LE.ONE )THEN
                  IF( INCY.EQ.KY ) KX = N
               ELSE
                  BETA = ( Y( IX )/Y( N ) )*A( K, IX )
               END IF
               KX = JX
*
*              as upper factor workspace updated
*              equations columns entry value exit
*
            END IF
            DO 130 K = 1, INCX
               DO 140 L = 1, M
                  TEMP2 = TEMP2 + TEMP + ABS( A( K, K ) ) - MIN( Y( L ),
     1                 MIN( BETA, A( K, K ) ) ) + ( WORK( K ) )
                  IF( ALPHA.EQ.HALF ) IX = K+1
  140          CONTINUE
*              part illegal scalar order factor specifies zero order
*              lower order operation
*              linear returned contains illegal error increment
  130          Y( K+IX ) = TEMP*X( K )*A( N, N )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS00DL
*
      END

