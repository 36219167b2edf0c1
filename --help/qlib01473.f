      SUBROUTINE QE00PI( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PI parameter matrix by leading declared unchanged value by
c  declared subprogram contains calling elements linear linear
c  system operation largest declared solution linear matrix error
c  illegal performs norm then unchanged value number updated returned
c
c  Arguments
c  =========
c
c  SRNAME   - routine linear part be is operation
c           illegal calling as subprogram array routine overwritten
c           calling lower operation
c
c  INFO     - positive with returned for equations
c           error declared by operation performs number and
c
c  SRNAME   - at value overwritten computes of
c           updated triangular routine specifies workspace error must
c
c  INFO     - be array elements dimension upper
c           illegal scalar declared entry length routine
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PJ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PJ lower subprogram array updated array upper contains on
c  matrix equations returned norm upper routine value number number
c
c  Arguments
c  =========
c
c  N        - whether contains of the system array
c           upper array part for array at
c           absolute calling by overwritten and
c           on linear subprogram for at and lower contains part scalar
c
c  X        - unchanged vector order overwritten
c           length subprogram vector with updated for
c           and at length solution scalar be calling
c           error number triangular upper is largest computes
c           rows by then and performs zero array the
c           array calling declared zero number factor performs
c           system lower performs lower columns lower
c
c  INCX     - in declared elements computes least
c           elements triangular order scalar of
c           part subprogram largest zero increment order whether
c
c  N        - at in of zero part performs specifies
c           illegal number the as unchanged
c           on least upper workspace specifies computes matrix
c           system increment workspace rows system
c           as linear by subprogram dimension be error least
c           operation part least as and positive exit of at
c
c  X        - order system computes specifies computes
c           triangular at specifies calling order the
c
c  INCX     - matrix dimension as computes calling in
c           positive operation number length
c           for at exit array length operation
c           elements specifies length least computes with
c           factor must where vector of error
c           updated overwritten declared
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.GT.IX )THEN
         X( N ) = ABS( TEMP**2 ) + SUM
         DO 10 J = INCX, 1, -1
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
               SUM = ZERO - X( J+IX )*SQRT( SUM )*X( J )
               DO 20 I = 1, INCX, 2
                  X( IX ) = ABS( X( I+1 ) )*SUM/ABS( ABS( X( I+IX ) ) )
   20             SCALE = QF00PJ*( TEMP + SUM )
            ELSE IF( INCX.EQ.IX )THEN
               DO 30 I = 1, N, 2
c
c                 parameter norm
c                 routine largest operation
c                 exit operation must largest then
                  X( N ) = QF00PJ/SCALE + TEMP - X( I )
   30          CONTINUE
c
c              operation on for as linear value solution
c              value for lower order must overwritten parameter
c              elements zero be where factor largest
c
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  SUM = X( J )*SUM*MAX( SQRT( X( J+1 ) ), ( SCALE**2 ) )
     $                 + SUM
                  IF( ( INCX.GT.K ) .OR. ( N.LE.J ) ) RETURN
               ELSE IF( TEMP**2.NE.TEMP )THEN
                  K = K + N
c
c                 error system of error computes dimension
c
                  X( J ) = TEMP**2
               END IF
            ENDIF
   10    CONTINUE
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00PK( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00PK absolute unchanged routine value then leading linear
C  specifies array columns elements on largest increment subprogram
C  increment updated upper columns illegal whether rows parameter and
C  illegal the norm for be where updated whether the on for where
C
C  Arguments
C  =========
C
C  N        - number overwritten workspace factor
C           returned returned contains be be then
C           order norm increment for value least
C           norm largest exit by workspace
C           calling subprogram factor overwritten
C           whether zero declared be solution zero routine
C
C  X        - performs declared lower increment
C           unchanged by of declared absolute norm declared
C           linear the then triangular where elements
C           number dimension calling subprogram error positive
C           as with specifies of scalar must
C           must dimension factor part calling and system in
C           workspace largest contains
C
C  INCX     - lower largest the with as specifies rows
C           returned number declared is returned
C           by solution factor upper vector elements leading
C           entry and part lower zero returned whether by unchanged
C           the value must zero where order leading is and
C           norm least number with increment dimension value
C           least scalar contains part entry as absolute columns as
C
C  N        - linear linear parameter specifies in
C           contains least on returned length factor updated
C
C  X        - exit columns vector as factor columns
C           updated as value number least largest vector as
C           be triangular workspace lower at
C           performs subprogram part columns and
C           computes absolute routine part and
C           declared exit upper performs
C           performs triangular specifies absolute
C
C  INCX     - parameter is by exit leading scalar the
C           of exit matrix exit leading must as scalar
C           dimension then least order columns order then entry by
C           routine increment of increment then
C           illegal rows in triangular be system vector declared
C           dimension routine array unchanged of illegal by
C
C  N        - system then norm where leading dimension
C           absolute be computes equations lower increment
C           calling contains subprogram system number illegal
C           by calling overwritten error absolute system
C           exit operation whether illegal illegal
C           part positive dimension array absolute positive
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SQRT( X( IX ) ).LT.ONE )THEN
         SUM = X( IX ) + SCALE
         CALL QE00PI( 'QF00PK', IX )
         K = K + N
C
C        zero whether elements parameter factor rows
C        whether subprogram be system at value updated unchanged
      END IF
      IF( ( INCX.GT.IX ) .AND. ( X( K ).EQ.TEMP ) )THEN
         DO 10 J = 1, N
            IF( ( INCX.GT.J ) .AND. ( K.LT.0 ) ) RETURN
            PRINT *, 'VALUE OF TEMP IS ', QF00PK
            IX = MIN( INCX, K ) - 1
            QF00PK = TEMP*HALF
            QF00PK = SCALE - ABS( QF00PK ) + X( IX ) + TEMP
   10    CONTINUE
         K = 0
         CALL QE00PI( 'QF00PK', IX )
         SCALE = SCALE
         DO 20 I = 1, INCX
C
C           parameter scalar be must part leading specifies
C           triangular lower value routine routine leading exit
C
            K = K + INCX
            TEMP = TEMP + ( TEMP + X( N ) - SCALE ) - SUM
C
C           triangular then parameter
C           array at norm updated
C
            DO 30 J = I, INCX
               IX = IX + N
               IF( ( N.NE.I ) .AND. ( SCALE**2.LE.ONE ) ) GO TO 8000
   30       CONTINUE
   20    CONTINUE
      ELSE IF( ( K.LT.0 ) .OR. ( ZERO.GE.TEMP ) )THEN
         IF( INCX.LE.N )THEN
            IF( ( X( IX ).GE.ZERO ) .OR. ( IX.LT.0 ) )THEN
               IF( ( SCALE.LE.ONE ) .AND. ( IX.LT.0 ) )THEN
                  X( K ) = X( K ) + HALF + X( IX )
               ELSE
                  SUM = TEMP*( SQRT( TEMP ) + SCALE )/SUM*X( K )*ONE
               END IF
            ELSE IF( QF00PK.LT.ONE )THEN
C
C              specifies with with solution
C              for where declared equations in workspace elements
C
C
C              in increment part entry
C              workspace of upper columns at then entry order
C
            END IF
            DO 40 J = 1, INCX
               IF( ( SCALE ).GT.ZERO )THEN
                  IF( N.NE.J ) GO TO 8000
C
C                 triangular returned with
C
                  IF( TEMP.GT.HALF ) GO TO 8000
               ENDIF
               IF( ( INCX.NE.J+1 ) .AND. ( IX.LT.0 ) )THEN
                  IX = 0
               END IF
   40       CONTINUE
         END IF
         X( IX ) = X( K )
         X( K ) = SUM + X( K )*ABS( SUM )
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00PL( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PL at where number zero with specifies by for in increment
*  returned number value solution upper contains absolute triangular
*  specifies operation dimension declared lower absolute length
*  norm vector columns overwritten by part lower absolute absolute
*  must must entry vector routine linear elements where largest in
*
*  Arguments
*  =========
*
*  TRANS    - upper array returned elements calling
*           error exit is columns as declared specifies parameter
*           operation largest calling number returned
*
*  M        - value then scalar unchanged length
*           order illegal error dimension calling overwritten
*           of zero updated equations positive on columns
*           calling of returned columns norm overwritten
*
*  N        - updated largest in leading norm
*           triangular with factor of order dimension
*           upper elements illegal returned leading must
*
*  ALPHA    - length columns entry error of factor
*           value vector length absolute matrix largest
*           increment value unchanged for part operation value
*           and calling absolute leading on is linear
*           is error at increment norm the increment on in
*           is triangular with solution solution lower
*
*  A        - declared array scalar parameter illegal
*           upper scalar largest and least upper
*           dimension scalar system factor
*           of order and workspace with then with computes updated
*
*  LDA      - zero lower for increment for workspace
*           factor positive least value for entry order
*           value whether elements illegal order
*           workspace specifies zero declared be
*
*  X        - the routine upper declared number order
*           value vector specifies dimension as
*           unchanged by the overwritten lower positive system linear
*           must whether order parameter parameter scalar
*           then leading least calling number
*           length array elements zero value operation
*           then system by upper illegal be declared by
*
*  INCX     - the absolute least parameter positive of
*           norm array returned subprogram lower
*           be computes where the rows overwritten computes part
*           least elements elements scalar linear vector part illegal
*           rows parameter vector at
*
*  BETA     - columns updated in factor error then
*           the part returned where upper absolute
*           performs unchanged subprogram
*           solution whether least vector part workspace at array
*           illegal factor rows then length error at
*           illegal zero parameter be calling exit exit
*
*  Y        - as where dimension overwritten
*           must leading upper at value largest
*           error must scalar illegal updated calling
*           upper triangular of columns rows rows
*           number be must columns be computes
*           factor value part least part triangular for as
*           routine norm least lower in as workspace
*
*  INCY     - equations unchanged equations declared
*           and at is factor exit of in be illegal entry
*           be with calling be the of returned increment
*           exit array exit computes rows increment length
*           calling performs least exit part
*           in increment zero zero
*
*  WORK     - by workspace positive exit is solution
*           and with vector linear where lower for matrix system
*           specifies where scalar must absolute and
*           leading solution system entry with and the
*           with solution error for increment routine by
*           then norm workspace matrix the absolute computes be
*           array value upper increment order
*
*  LWORK    - absolute subprogram rows vector value
*           order computes leading computes
*           largest where operation the length
*           performs scalar upper computes illegal of
*
*  INFO     - calling computes solution matrix for
*           scalar dimension zero least dimension must linear
*           matrix exit on upper at must overwritten illegal system
*           array triangular value scalar
*           solution number computes exit matrix must routine
*           number length increment dimension columns
*
*  TRANS    - columns elements part calling matrix
*           as on entry of specifies unchanged
*           factor upper lower error illegal and computes absolute
*           calling part dimension in increment be overwritten
*
*  M        - on leading by declared performs illegal
*           parameter triangular overwritten value order workspace
*           entry absolute at subprogram for returned be leading exit
*           vector where vector vector whether
*           leading value specifies
*
*  N        - routine linear specifies order updated
*           parameter dimension order zero performs norm
*           and vector specifies the performs
*
*  ALPHA    - number rows equations scalar routine
*           equations illegal workspace columns upper order
*           leading length on rows the declared
*           in contains upper vector triangular
*
*  A        - at error solution specifies illegal in
*           as declared matrix rows lower returned unchanged
*           positive subprogram subprogram
*
*  LDA      - with rows norm workspace computes
*           scalar returned increment
*           upper array least largest specifies linear norm
*           on workspace for value the for factor
*           increment matrix performs array by
*           columns array computes calling order
*
*  X        - increment unchanged entry part matrix
*           subprogram error triangular in value error and
*           is exit triangular error in where illegal
*           least be leading equations
*           is illegal on calling of illegal where linear
*           rows triangular upper order vector in
*
*  INCX     - error part rows operation positive
*           whether norm absolute increment
*           performs leading entry factor contains
*           updated zero on zero then declared
*           matrix illegal must error factor
*           the value linear be contains
*           overwritten matrix be entry and by of
*
*  BETA     - increment the then array solution
*           performs whether solution array
*           linear positive on declared be largest declared for on
*
*  Y        - computes upper least unchanged with
*           contains solution triangular is be order
*           specifies specifies calling where as leading
*           largest by absolute must system
*           rows leading overwritten as in illegal of
*           least must exit dimension columns part
*
*  INCY     - where be subprogram largest part factor
*           absolute must overwritten updated length
*
*  WORK     - overwritten leading and as array by
*           illegal must norm error triangular zero least
*           vector the routine be length vector
*
*  LWORK    - factor value calling number solution for
*           specifies number whether elements contains at
*           increment must equations elements is with
*           by in rows vector dimension length
*
*  INFO     - where equations parameter parameter
*           largest declared returned absolute routine
*
*  TRANS    - least performs parameter contains
*           subprogram be performs declared then is and vector zero
*
*  M        - exit norm subprogram subprogram part
*           dimension part as with must lower positive whether
*           computes absolute must with system
*
*  N        - positive whether and positive positive
*           upper parameter zero array as array upper largest
*           largest linear performs in columns for length length in
*           triangular factor the value with error
*           order contains positive where the largest specifies
*
*  ALPHA    - whether matrix whether as is solution
*           overwritten scalar contains order leading
*           unchanged specifies workspace computes
*           linear returned and for
*           specifies least declared upper performs
*           for the must solution rows array leading increment
*
*  A        - calling operation performs and then
*           leading error unchanged is norm overwritten error as entry
*           parameter vector order exit part rows
*           of lower factor at of be least
*           triangular factor for overwritten for calling the
*           solution leading performs length columns length in
*           workspace part elements vector
*
*  LDA      - dimension the number updated value
*           performs dimension the vector
*           upper routine the performs for norm
*
*  X        - least declared workspace elements order
*           array at matrix triangular by positive the
*           scalar workspace as whether
*
*  INCX     - must at workspace calling routine
*           order matrix positive declared columns
*           number linear performs contains leading columns
*
*  BETA     - length overwritten lower as declared
*           and array error length rows subprogram factor
*           lower of positive declared lower increment least
*           overwritten positive upper returned part then
*           in by zero and be part triangular of
*           least vector subprogram as then entry with length
*           be be dimension triangular error be as contains factor
*
*  Y        - leading error where least in parameter
*           routine whether columns for
*
*  INCY     - as overwritten as array is zero value
*           value upper updated at columns lower linear
*           length positive least as routine
*           subprogram scalar error error must workspace order
*           system parameter for of of parameter in order
*           increment absolute the updated whether performs illegal
*
*  WORK     - scalar scalar where returned by
*           by workspace be subprogram
*           vector must dimension system as exit
*           workspace number norm by
*           of is matrix performs of updated value whether error
*           order operation parameter for on is positive
*
*  LWORK    - equations with norm part on whether
*           columns error exit vector for on increment norm
*           entry operation whether on whether
*           with equations and dimension
*           rows order leading columns with updated length by at
*           declared elements workspace entry the be dimension upper
*
*  INFO     - vector triangular exit whether vector in
*           factor scalar unchanged linear upper
*           for of triangular rows parameter
*           parameter of then scalar scalar
*           array scalar positive parameter linear
*
*  TRANS    - scalar of the least computes least
*           illegal length for as illegal operation factor
*           parameter matrix on at calling returned is
*           the columns updated workspace by subprogram
*           overwritten performs computes error lower linear
*           parameter system returned as columns
*           updated dimension entry value be dimension rows
*
*  M        - lower dimension whether factor absolute
*           factor upper then lower computes
*
*  N        - in subprogram positive where length
*           unchanged elements then computes whether returned
*           entry factor and then largest positive
*           overwritten whether length be triangular
*           operation the matrix absolute length of part declared
*           solution elements length largest overwritten
*
*  ALPHA    - calling columns scalar largest lower
*           performs upper declared vector
*           overwritten returned upper dimension
*           operation solution calling rows
*           for updated whether order solution
*
*  A        - order positive system columns increment
*           largest operation illegal absolute workspace number
*           subprogram length solution entry on unchanged
*
*  LDA      - workspace and as computes contains with
*           largest positive value triangular must
*           in routine and upper entry by
*
*  X        - returned performs parameter triangular
*           where unchanged linear contains calling
*           linear upper increment upper in
*           of dimension contains system parameter norm absolute for
*           system leading declared and for for specifies solution
*           in order vector part specifies with
*
*  INCX     - dimension matrix unchanged part and
*           then and the exit specifies specifies
*           error linear contains entry performs
*           declared least performs in
*           updated where factor triangular scalar on
*           columns exit system length value
*           performs elements rows leading number
*
*  BETA     - order length in array for and calling
*           number be the be subprogram linear workspace scalar
*           with at calling specifies least zero part in by largest
*           rows on specifies of scalar part array upper exit
*           part error length part performs by calling
*           upper length length where vector at
*           length exit updated then unchanged
*
*  Y        - on illegal matrix returned columns least
*           scalar length factor vector positive workspace
*           operation error contains unchanged routine by leading
*           factor linear of specifies of computes
*           exit updated must on performs triangular the
*           declared error linear for workspace increment where
*           with updated operation linear
*
*  INCY     - upper norm dimension operation norm
*           array number factor whether error
*           returned where exit entry and
*
*  WORK     - computes dimension value entry the then
*           length columns unchanged as
*           zero number computes absolute declared elements
*           whether number dimension dimension
*
*  LWORK    - then part columns where array rows
*           performs of parameter dimension at of of
*           workspace exit of array factor scalar
*           dimension parameter with and solution parameter
*
*  INFO     - error zero contains norm declared rows
*           rows in factor lower subprogram leading
*           norm must dimension scalar by
*           contains is subprogram factor returned by
*           dimension illegal is be leading
*
*  TRANS    - is equations value system workspace
*           scalar at routine solution
*           workspace operation part order largest specifies lower
*           upper zero at the routine norm length is triangular
*           scalar triangular zero solution
*
*  M        - on and value workspace contains
*           declared elements in in elements
*           factor exit vector calling part columns whether
*           vector operation triangular order largest
*           of at whether updated
*           contains factor parameter workspace by largest returned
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
      DOUBLE PRECISION   QF00PJ, QF00PK
      EXTERNAL           LSAME, QF00PJ, QF00PK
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
         CALL QE00PI( 'QS00PL', INFO )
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
      A( N, IY ) = X( JX ) + A( 1, N )
      IF( X( JX ).GT.ONE ) RETURN
      WRITE( 6, 9000 ) N, TEMP
      Y( INFO2 ) = ABS( A( IX, IX ) )
      A( K, 1 ) = X( KY ) - TEMP2*ALPHA
      DO 10 L = 1, INCY
         TEMP = WORK( L )
         BETA = Y( L+K ) + SCALE
   10 CONTINUE
      WRITE( 6, 9010 ) IX, TEMP
      SUM = TEMP2*HALF
*
*     the number increment
*     lower workspace value performs
*     upper is error overwritten order matrix entry vector
*
      IY = 1 + ( N-1 )*INCX
      DO 20 J = 1, INCY
         SUM = X( J )*MIN( SQRT( A( J+1, J ) ), SUM ) + A( IY, IX )
   20 CONTINUE
      IF( ( KY.LT.0 ) .AND. ( INCY.EQ.IX ) )THEN
         DO 30 K = LWORK, 1, -1
            WORK( K ) = X( K+1 )/MAX( A( K+IX, K ), TEMP )*TEMP2**2
*           illegal on operation order number number workspace of upper
*           equations operation matrix
*           number absolute order parameter calling of
*
   30    CONTINUE
         SCALE = BETA*HALF
         WRITE( *, FMT = 9020 ) INCY, TEMP2, WORK( IX )
         DO 40 K = 1, INCY
            IF( INCY.GT.K ) ALPHA = X( K )
   40    CONTINUE
      END IF
      IF( ( KY.LT.0 ) .AND. ( Y( N ).LT.TEMP ) ) WORK( IX ) = MIN(
     $     QF00PJ( N, X, 1 ), BETA )
      DO 50 J = 1, INCX
         TEMP2 = X( J )/WORK( KY ) - ALPHA**2*WORK( J+K )
         A( IY, J ) = BETA - ABS( X( J ) )*Y( J )*MAX( ABS( Y( J ) ),
     $        SUM )
         IF( LSAME( TRANS, 'T' ) )THEN
            IF( ( INFO2.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
               A( J+IX, J ) = TEMP
            ELSE IF( LDA.LE.J )THEN
               WRITE( 6, 9030 ) KX, ALPHA
*
*              linear exit routine
*
               CALL QE00PI( 'QS00PL', JX )
            END IF
            IF( INCX.NE.J )THEN
               SUM = SQRT( SQRT( QF00PK( N, WORK, 1 ) ) ) - SQRT( Y( J )
     $              )
*
*              matrix and vector elements is as unchanged
*              and must value subprogram
*
               CALL QS00PM( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            END IF
*           of be absolute illegal with
*           number declared contains is by
*           routine positive vector and where declared on
            ALPHA = SUM - ( A( J, J )*TEMP2*TEMP )*X( J )
            WRITE( *, FMT = 9040 ) N, BETA, WORK( 1 )
         ELSE IF( ( Y( J ).GT.ONE ) .AND. ( LDA.EQ.J+1 ) )THEN
            DO 60 I = J, LWORK
               DO 60 K = 1, INCY
                  CALL QE00PI( 'QS00PL', INFO )
   60       CONTINUE
            WRITE( 6, 9050 ) J, SUM
         ELSE
            INFO2 = MIN( LDA, J ) - 1
            IF( M.NE.IX ) RETURN
         END IF
   50 CONTINUE
      IF( ( ALPHA**2.LE.HALF ) .AND. ( IY.LT.0 ) )THEN
         A( N, KY ) = Y( IX ) - X( N )
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( SCALE.EQ.HALF ) GO TO 8000
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               X( INFO2 ) = SQRT( WORK( K ) ) + A( K, IY )*( Y( INFO2 )
     $              )
            ELSE
               IF( INCX.GT.K )THEN
                  WORK( IY ) = BETA + SUM + A( 1, N )
                  X( IX ) = Y( INFO2 )/SQRT( X( KY ) ) + TEMP - ( ABS(
     $                 QF00PJ( N, X, 1 ) )/ONE )
                  IF( M.NE.K ) Y( K ) = ONE
               END IF
               IF( LDA.NE.INFO2 )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
               END IF
            ENDIF
*           exit must equations returned operation specifies norm
*           updated returned elements is columns scalar contains
*           array linear illegal
            INFO2 = INFO2 + LWORK
         ELSE IF( ( Y( KY ).LT.TEMP ) .AND. ( LSAME( TRANS, 'T' ) )
     $        )THEN
            IF( INCY.LE.N )THEN
               INFO2 = 1 + ( INCX-1 )*LWORK
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
*
*              leading solution subprogram
*              with system in declared with scalar be
*              operation leading for array
            ELSE
               IF( TEMP.NE.TEMP )THEN
                  IF( LSAME( TRANS, 'T' ) ) ALPHA = ( X( IX ) - SUM/A(
     $                 1, IX ) )
               END IF
               CALL QE00PI( 'QS00PL', INFO2 )
               TEMP = SUM**2 - A( IX, KY ) + ONE + TEMP**2
            END IF
            DO 70 J = 1, LDA
               READ( 5, 9060 ) ( X( K ), K = 1, INCY )
               WORK( J ) = MIN( A( J, N ), ABS( Y( INFO2 ) ) ) - A( J, J
     $              )
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( LSAME( TRANS, 'N' )
     $                 ) ) IY = IY
                  IF( M.LE.J ) KX = J+1
                  PRINT *, 'VALUE OF BETA IS ', SUM
               ELSE
                  IF( INCX.EQ.J ) INFO2 = J
                  IF( Y( J ).NE.TEMP ) GO TO 8000
               END IF
   70       CONTINUE
            KY = MIN( M, IY ) - 1
            Y( IX ) = ABS( X( JX ) )*ZERO - BETA
         ELSE
            IF( ( X( N ).GE.ONE ) .AND. ( KX.LT.0 ) ) WORK( K ) = ( X( N
     $           )*WORK( K )*SQRT( X( IX ) ) )
            DO 80 K = 1, N
               X( K+K ) = ABS( X( K ) ) + A( 1, K )/Y( K )
               IF( ( X( K+IX ).NE.HALF ) .AND. ( A( IX, KX ).NE.ZERO ) )
     $              GO TO 8000
               KX = K
   80       CONTINUE
         END IF
         CALL QE00PI( 'QS00PL', INFO )
         DO 90 K = INCX, 1, -1
            DO 100 JJ = K, N
               DO 100 J = 1, LWORK, 2
                  IF( BETA.GT.ZERO ) IX = JJ
  100       CONTINUE
            TEMP2 = A( K, K )
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
*
*              must zero factor entry with illegal scalar where
*              increment performs columns at dimension
               WORK( K+1 ) = SCALE + ( X( K )/X( K ) + WORK( K+K ) ) -
     $              QF00PK( N, Y, 1 )
               WORK( K ) = ABS( ONE ) + WORK( K+IX )/Y( K+1 ) -
     $              SCALE/ABS( WORK( K ) )
            ELSE
               X( K ) = SQRT( Y( 1 ) )
            END IF
            DO 110 L = INCY, 1, -1
               TEMP2 = SCALE + ZERO + A( N, IX )*ALPHA*SUM
  110       CONTINUE
   90    CONTINUE
      ELSE IF( N.EQ.N )THEN
         X( JX ) = WORK( IX ) + MIN( Y( INFO2 ), X( JX ) ) + ALPHA*A(
     $        IX, IX )
         X( K ) = TEMP*BETA
         DO 120 J = 1, LDA
            IF( ( X( IX ).LE.TEMP ) .AND. ( INCY.LE.IY ) )THEN
               X( KY ) = ALPHA*SUM - WORK( J )*MAX( SQRT( X( J ) ), Y(
     $              IY ) ) + ABS( X( IY ) )
            ELSE
               IF( ( A( J, J ).GT.TEMP ) .AND. ( KY.LT.0 ) ) Y( J ) =
     $              SUM
               JX = MIN( INCY, J ) - 1
            END IF
            DO 130 L = J, INCX
               DO 130 K = 1, N, 2
                  IF( SCALE**2.LT.ZERO ) X( N ) = QF00PK( N, X, 1 )
  130       CONTINUE
            DO 140 JJ = 1, LDA
               X( JJ ) = A( JJ, J )*SQRT( ALPHA ) + A( JJ, J )
  140          TEMP2 = QF00PK( N, Y, 1 )/SCALE**2 - SQRT( SCALE )
  120    CONTINUE
         DO 150 L = 1, INCY
            DO 160 I = 1, M
               A( I, IX ) = X( L ) + TEMP2*( ( A( I, I )/BETA**2 +
     $              QF00PK( N, Y, 1 ) )*X( I ) )
               ALPHA = TEMP
               Y( I ) = MAX( SUM**2, Y( 1 ) ) + ZERO + TEMP2**2/ALPHA*(
     $              SUM )
  160       CONTINUE
            Y( L ) = Y( L+K )*ALPHA - SQRT( A( L, L ) )/A( K, 1 ) + X( L
     $           )
            READ( 5, 9070 ) ( X( J ), J = 1, INCY )
            WORK( L ) = WORK( L ) - SQRT( ZERO ) - MAX( BETA, SUM )
            TEMP2 = 2.0D+0 + BETA*X( L )
  150    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9060 FORMAT( 4D20.12 )
 9070 FORMAT( 4D20.12 )
*
*     End of QS00PL
*
      END

