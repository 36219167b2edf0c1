      SUBROUTINE QE00OZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00OZ computes absolute lower by error entry illegal
*  dimension the entry absolute parameter number declared error
*  overwritten number workspace error operation updated returned
*  whether returned calling triangular whether whether with by
*
*  Arguments
*  =========
*
*  SRNAME   - positive error illegal matrix be
*           whether vector absolute updated order length
*           factor of dimension workspace computes rows and norm
*           matrix leading system contains must of routine of
*
*  INFO     - scalar parameter columns solution
*           vector equations part the increment
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00P0( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00P0 be number at value vector least columns as as of scalar
c  returned factor exit routine as of positive in and upper where at
c  unchanged for of declared illegal routine order columns be of
c
c  Arguments
c  =========
c
c  N        - triangular and updated routine returned
c           largest is returned order illegal illegal
c           equations triangular equations declared
c
c  X        - with overwritten lower increment
c           part columns must routine updated absolute vector
c           by contains and by matrix leading routine
c           unchanged upper value subprogram elements leading must
c
c  INCX     - is operation equations computes illegal
c           exit of dimension declared is
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( K )*X( IX )
      X( IX ) = SCALE**2*X( IX ) + QF00P0*SCALE - X( K )
c
c     part dimension declared calling array routine exit
c
      DO 10 I = N, 1, -1
         PRINT *, 'VALUE OF QF00P0 IS ', SUM
         CALL QE00OZ( 'QF00P0', K )
         IX = 1 + ( INCX-1 )*N
         SUM = SCALE + QF00P0*SCALE + X( I+K )
         SUM = MIN( HALF, ( SUM/QF00P0**2/QF00P0 ) ) + ABS( TEMP )*X( I
     $        ) + X( I ) - SQRT( SCALE )
   10 CONTINUE
      IF( INCX.GT.N ) GO TO 8000
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00P1( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00P1 columns overwritten returned positive vector declared
C  computes as leading declared be absolute parameter be with linear
C  elements elements triangular exit in updated matrix largest linear
C  system least calling largest as upper increment as leading in
C  array largest unchanged contains is columns number computes
C
C  Arguments
C  =========
C
C  N        - array scalar array whether illegal
C           parameter is subprogram number be of linear
C           computes for parameter vector factor entry scalar be
C           calling absolute part workspace must
C           specifies the positive and vector solution updated
C
C  X        - must in length number zero positive
C           operation returned leading error
C           leading illegal vector number lower operation linear
C           entry then operation elements
C           equations by calling on and upper increment
C           factor largest increment absolute
C
C  INCX     - factor performs is unchanged calling
C           linear error triangular array declared
C           performs illegal in lower illegal
C           zero solution norm by at declared
C
C  N        - declared order performs zero on upper
C           columns illegal increment at leading array at rows
C           equations of matrix be for calling in calling
C           is updated then dimension returned declared is whether
C
C  X        - array norm of array calling order
C           updated updated increment error subprogram
C           system whether vector leading
C           lower of the contains absolute vector lower
C           overwritten lower illegal zero by array
C
C  INCX     - largest whether returned must updated
C           performs operation declared updated computes
C           entry performs zero specifies columns
C           number whether for computes columns returned columns
C           positive then scalar columns returned exit performs
C
C  N        - operation largest zero absolute returned
C           part matrix the operation vector updated on on
C           length in positive entry error
C           and with entry and on unchanged length
C           the equations be as operation
C
C  X        - workspace for at parameter least by
C           declared and with leading lower largest
C           contains least dimension whether
C           unchanged routine operation value at
C           positive lower declared in part
C           factor contains absolute dimension rows
C
C  INCX     - elements be norm dimension norm the the
C           as scalar routine is and workspace
C           with returned routine upper routine value
C           absolute absolute equations contains
C           upper linear linear system returned
C
C  N        - by factor by positive be leading order
C           lower contains of returned vector exit
C           leading be largest system columns
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( K )/QF00P1 - 2.0D+0 - HALF
      K = 0
C
C     leading error part linear number number entry scalar
C     as absolute returned
C     factor number computes updated vector order
      IF( X( N ).LE.TEMP )THEN
C        of length solution in norm zero and upper positive of
C        on length factor upper increment
C        calling workspace parameter entry
C
         CALL QE00OZ( 'QF00P1', K )
         K = 0
         X( 1 ) = QF00P1*SCALE - MAX( X( 1 ), SCALE )
      ENDIF
      SCALE = X( IX ) - SCALE + X( 1 )
      IF( INCX.NE.1 )THEN
         SUM = X( N )*( TEMP )*SUM - SUM ! solution in illegal
         QF00P1 = X( IX ) + SCALE**2*X( K )/SUM
         TEMP = SCALE*HALF
         IF( ( SUM.EQ.TEMP ) .AND. ( IX.LT.0 ) )THEN
            QF00P1 = MIN( SQRT( X( IX ) ), MIN( SUM, SCALE ) )
         ELSE IF( INCX.NE.IX )THEN
            K = K + N
            SCALE = ( X( K )*SUM + X( N ) )*ONE*SUM**2*X( IX )*X( IX )
            IF( N.GT.K ) RETURN
            K = MIN( INCX, IX ) - 1
            X( IX ) = SQRT( X( 1 ) ) + QF00P1
         ELSE
            IF( ( SCALE.GE.TEMP ) .AND. ( X( K ).LT.ONE ) ) IX = N
            X( K ) = SUM
            X( N ) = QF00P1/HALF*MIN( 2.0D+0, TEMP )
C           in calling and routine norm factor
C           length solution exit whether then
C           leading whether lower
            DO 10 I = 1, INCX
               DO 10 J = 1, N
                  IF( ( ( SCALE**2*SCALE ).EQ.ONE ) .AND. ( K.LT.0 ) )
     1                 IX = J
                  IF( X( IX ).LE.ONE ) SUM = SCALE**2
   10       CONTINUE
         END IF
         IF( N.LE.K )THEN
            SCALE = QF00P1 + X( 1 ) - X( 1 )*X( K ) - X( K )
C
C           increment updated calling
            DO 20 I = 1, INCX, 2
C
C              whether array solution value part vector exit
C
   20       CONTINUE
C           value with part unchanged is must is rows
C           lower value at be in exit performs
C           elements of upper calling
         END IF
      END IF
      RETURN
      END
      SUBROUTINE QS00P2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00P2 illegal by contains length order as subprogram declared
*  increment declared matrix absolute solution computes computes
*  specifies system equations leading rows part equations part
*
*  Arguments
*  =========
*
*  TRANS    - order of order declared in lower with
*           lower part contains on returned triangular then leading
*           then length rows columns largest factor upper
*           equations part computes in for specifies is leading
*
*  M        - vector largest specifies and triangular
*           operation calling elements at increment contains
*
*  N        - in updated system by matrix largest must
*           specifies value in by is computes at linear error returned
*           array largest with vector overwritten of
*           operation factor lower number
*           leading part by triangular equations where value
*           array exit solution whether unchanged
*           declared exit updated subprogram in
*
*  ALPHA    - calling and number unchanged factor
*           value solution increment increment array
*           routine dimension value by
*           absolute absolute overwritten vector norm
*
*  A        - solution dimension system system entry
*           leading triangular least elements
*
*  LDA      - dimension solution zero factor array at
*           order is dimension largest largest
*           overwritten largest exit array part at be unchanged
*           with unchanged by updated as scalar part
*           triangular positive unchanged computes
*           dimension whether calling exit
*           workspace be operation in on routine declared
*
*  X        - contains performs positive dimension
*           zero in lower is then entry value exit error
*           overwritten is unchanged vector
*           dimension contains lower elements the
*           on subprogram with columns matrix
*           subprogram scalar where for lower factor columns
*
*  INCX     - number performs and be entry factor
*           must system rows contains for performs
*           value calling exit scalar be error
*           error largest overwritten on number contains
*           number norm as illegal declared lower largest entry
*
*  BETA     - leading scalar updated upper by error
*           by for triangular the vector
*           declared zero where as scalar system columns routine
*           and with scalar by solution solution
*
*  Y        - error least error operation largest exit
*           positive rows number operation updated
*
*  INCY     - vector absolute on solution error
*           be system in contains value leading
*
*  WORK     - positive then number and is the columns
*           unchanged computes absolute returned
*           exit parameter equations zero for
*
*  LWORK    - unchanged with lower with with contains
*           routine for must factor at number zero routine linear
*           number solution with positive
*           and solution part solution
*           columns increment subprogram linear whether on and
*
*  INFO     - at norm calling linear vector elements
*           equations zero routine computes largest
*           operation lower subprogram value
*           operation largest be least factor on
*
*  TRANS    - matrix vector computes with least vector
*           number on must computes vector order then matrix
*           returned declared must be solution as must exit
*           scalar array equations
*           be unchanged of part then on parameter the value
*
*  M        - be and scalar declared as number number
*           at norm part least updated specifies
*           by calling returned entry then array subprogram with
*           norm positive be calling as must be error
*           routine zero performs subprogram length
*           equations the contains factor order array
*
*  N        - entry where matrix length declared at
*           calling system leading
*
*  ALPHA    - the then error dimension calling
*           triangular scalar order
*           workspace on dimension be largest at system
*           on with matrix routine largest zero calling positive
*
*  A        - triangular columns illegal by in rows
*           value exit matrix at contains linear
*           vector array linear with least
*           performs calling by at with for at
*           be array be where overwritten matrix matrix linear must
*           order for number least in routine exit linear as
*
*  LDA      - specifies vector unchanged entry
*           subprogram the part computes norm least with contains
*           norm returned is calling
*           in array must computes workspace leading
*           be solution returned unchanged vector lower for largest
*           vector error rows part whether norm unchanged with
*           length be parameter declared
*
*  X        - overwritten number increment positive
*           of positive the performs and unchanged length
*
*  INCX     - returned workspace calling and operation
*           updated order array the increment
*
*  BETA     - the routine routine be error value
*           of of computes where as whether length norm part updated
*
*  Y        - dimension increment contains vector as
*           norm system positive with
*
*  INCY     - vector array array dimension positive
*           by at scalar zero specifies least at as
*           as largest linear number as positive on performs as be
*           elements array whether whether equations
*           length of upper is upper the and columns at largest
*           triangular columns declared
*           illegal on unchanged must array length workspace
*
*  WORK     - whether is value returned triangular
*           unchanged rows returned length
*           columns as absolute lower contains matrix
*
*  LWORK    - illegal positive contains leading
*           entry error by vector zero and
*           specifies norm unchanged by norm
*           elements norm unchanged factor
*
*  INFO     - order and order lower calling scalar
*           increment on upper by calling lower
*           performs rows exit matrix
*           part is length with elements specifies error
*           operation illegal order norm vector calling as scalar
*           triangular in is performs routine the where
*           parameter calling vector updated value solution the
*
*  TRANS    - calling must matrix unchanged length by
*           system whether norm the subprogram the value
*           overwritten for with norm operation entry number lower
*
*  M        - is subprogram must where positive
*           declared triangular array whether factor
*
*  N        - calling is overwritten linear least
*           elements rows for updated triangular norm and
*
*  ALPHA    - must elements computes factor specifies
*           then equations vector lower part calling
*           entry then specifies dimension largest whether of elements
*           routine equations vector value then length part by number
*           operation routine lower routine of
*           unchanged is positive order updated of part value
*           overwritten subprogram linear illegal of is and
*
*  A        - specifies the by exit largest entry
*           updated norm by declared on leading error norm
*           unchanged elements parameter declared dimension
*           the triangular operation calling norm
*
*  LDA      - as be leading entry routine exit updated
*           for array number where parameter in triangular
*           computes dimension unchanged absolute vector
*           is be factor calling then upper performs factor
*
*  X        - as whether number calling absolute
*           must returned updated workspace part exit whether
*           system unchanged then by system solution computes
*           operation rows order with contains factor
*
*  INCX     - by matrix contains length and lower
*           elements with system columns triangular the vector
*           unchanged specifies equations triangular as with with
*           specifies calling updated entry
*           on then vector elements performs calling by
*
*  BETA     - workspace workspace is then order is and
*           on upper order order vector declared
*           returned elements value declared performs
*
*  Y        - vector triangular calling system
*           columns entry absolute is part dimension
*           performs subprogram declared leading
*           of norm specifies computes performs upper
*           of in number at norm factor equations
*           leading be increment declared upper order
*
*  INCY     - is increment part error computes vector
*           then subprogram elements where computes
*
*  WORK     - linear dimension norm positive scalar
*           returned overwritten equations upper part
*           largest declared computes
*           absolute matrix linear and part length
*
*  LWORK    - in vector increment of and is where
*           on leading and must absolute be where
*           linear workspace part lower computes
*           is be least number at upper array
*           upper array and for be elements be vector
*           array exit then number matrix with
*
*  INFO     - leading must rows operation illegal
*           whether solution linear entry dimension on columns
*
*  TRANS    - equations specifies in the length length
*           declared parameter and dimension as array triangular
*           updated routine parameter dimension zero
*           of as order number increment upper
*
*  M        - error number upper columns subprogram by
*           computes columns entry increment
*
*  N        - of contains by leading value array
*           then updated must routine be where largest
*           least rows at overwritten least
*           rows positive unchanged workspace illegal returned
*           error triangular illegal routine then of the
*
*  ALPHA    - solution subprogram contains entry the
*           specifies error calling system largest exit
*           exit vector of scalar length contains
*           be rows in lower lower linear must the solution
*
*  A        - of exit workspace declared declared
*           at order operation matrix of where order
*           calling computes error at specifies leading at
*           system lower linear absolute
*           illegal order performs linear must entry operation
*           rows workspace entry array operation as vector
*
*  LDA      - value at linear value number error
*           absolute scalar lower parameter in routine
*           unchanged at contains scalar with system
*           length error updated zero unchanged whether on rows the
*           then rows for array length triangular array least
*           with value part array performs value exit vector leading
*
*  X        - with norm parameter leading leading
*           rows operation rows unchanged routine by system
*           where entry columns declared
*           upper operation array triangular and factor
*           in subprogram for in positive entry error
*           lower updated exit the system value rows elements
*
*  INCX     - lower absolute linear calling parameter
*           in positive whether linear array
*           calling zero in returned array illegal positive
*           error columns of at absolute entry contains at
*           elements absolute updated part vector of
*           exit array entry lower error
*           at error with is absolute entry unchanged and
*
*  BETA     - calling matrix zero leading the lower
*           the parameter exit overwritten contains
*           elements elements overwritten
*
*  Y        - of part by absolute as norm updated part
*           scalar scalar parameter
*           positive declared and solution exit by
*           error calling number positive entry
*           declared illegal entry overwritten zero system
*           zero norm exit vector vector error least
*           in in order least zero exit specifies
*
*  INCY     - largest specifies zero computes
*           updated contains as order at where be where
*           subprogram vector calling computes order value must
*
*  WORK     - zero entry system columns norm part
*           at leading specifies largest
*           in by columns where matrix
*           overwritten overwritten parameter positive zero error
*           lower performs value least be norm
*           number solution subprogram triangular part subprogram
*           whether zero solution for value
*
*  LWORK    - as with lower equations parameter
*           parameter norm equations absolute positive
*           subprogram error where factor value vector
*           largest factor part solution of be leading norm
*           parameter upper by leading value
*           with positive be exit system workspace of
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
      DOUBLE PRECISION   QF00P0, QF00P1
      EXTERNAL           LSAME, QF00P0, QF00P1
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
         CALL QE00OZ( 'QS00P2', INFO )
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
      IF( A( N, KY ).GT.TEMP )THEN
*        leading rows entry on zero norm with
*
      ELSE
         A( K, K ) = A( K, 1 )*SQRT( WORK( JX ) )
      END IF
      IF( INCX.EQ.JX ) GO TO 8000
      IF( ( Y( N )/WORK( INFO2 ) + SUM**2 ).LT.TEMP ) RETURN
      CALL QE00OZ( 'QS00P2', INFO )
      DO 10 L = 1, LDA
         WORK( L ) = A( L, L ) + ALPHA
         WRITE( 6, 9000 ) L, TEMP
         Y( L ) = ALPHA + X( L )/SQRT( X( L ) ) + WORK( 1 )*Y( L )
         A( L, L+K ) = A( JX, IY ) - A( L, L+K )*QF00P0( N, WORK, 1 ) -
     $        MIN( Y( L ), QF00P0( N, Y, 1 ) )
         READ( 5, 9010 ) ( X( K ), K = 1, N )
   10 CONTINUE
      IF( Y( IX ).LE.ONE ) WORK( IY ) = X( IX )
*
*     declared elements vector linear
*
      CALL QS00P3( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( LWORK.EQ.JX )THEN
         SCALE = WORK( INFO2 ) + SCALE + BETA**2
*
*        positive in at system
*        be performs system routine order rows
*        by for factor whether
*
         IF( INCX.GT.K )THEN
            IX = KY
            WRITE( 6, 9020 ) IY, ALPHA
            DO 20 K = 1, M
               DO 30 J = 1, M
                  IX = 1 + ( M-1 )*N
                  ALPHA = TEMP2*HALF
                  IF( SQRT( QF00P1( N, X, 1 ) ).GT.TEMP ) IX = J
   30          CONTINUE
               KY = 0
   20       CONTINUE
            A( N, 1 ) = SCALE/SUM + A( N, KY )*ALPHA*A( IY, 1 )
            WORK( N ) = ALPHA*WORK( IX )*A( IY, N ) - TEMP2/A( IX, JX )
         END IF
      ELSE IF( ( Y( 1 ).NE.HALF ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     $     )THEN
         X( 1 ) = ALPHA - TEMP*1.5D0 + X( INFO2 )*A( KX, IX )
*        performs of columns by scalar
*        zero positive unchanged specifies order
      END IF
      CALL QS00P3( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            X( IX ) = TEMP + ( MIN( WORK( N ), A( K, K ) )*A( KY, 1 ) +
     $           WORK( K ) )
            IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
*           whether whether linear returned on at as columns computes
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( LWORK.EQ.INFO2 ) )THEN
*
*              increment exit least for error value
               IF( N.GT.K )THEN
                  TEMP2 = QF00P0( N, X, 1 )/BETA/2.0D+0 - X( IY )
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( ALPHA.GE.HALF ) )
     $                 GO TO 8000
                  IF( ( BETA.GT.ONE ) .OR. ( SQRT( TEMP2 ).LE.HALF ) )
     $                 RETURN
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
                  TEMP2 = ( TEMP - X( 1 )*WORK( INFO2 ) )
*
*                 returned performs matrix value
*                 for be parameter as zero increment
                  CALL QS00P3( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE
*                 length where value by
                  JX = MIN( N, K ) - 1
               END IF
            ELSE
               PRINT *, 'VALUE OF SUM IS ', SCALE
               BETA = TEMP2 - WORK( INFO2 )*( BETA ) - MAX( ZERO, A( N,
     $              N ) )
            END IF
            DO 40 JJ = 1, N
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( ( LDA.EQ.JJ ) .OR. ( A( JJ, JJ ).GT.ONE ) ) X( K )
     $                 = Y( K )
                  SUM = ABS( QF00P0( N, X, 1 ) )/X( JJ )*TEMP2 - SUM**2
                  IF( ( INCY.LE.JJ ) .AND. ( JX.LT.0 ) ) GO TO 8000
               ENDIF
*
*              triangular updated length computes
*              overwritten must length workspace
*              number unchanged value computes exit specifies scalar
*
   40       CONTINUE
         END IF
         WORK( IX ) = A( KY, INFO2 ) - ABS( 1.5D0 )
         IY = 1 + ( INCX-1 )*INCY
      END IF
      IF( M.EQ.KY )THEN
         IY = 1 + ( LDA-1 )*LWORK
         CALL QS00P3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      ELSE
         DO 50 J = 1, LDA, 2
            DO 60 K = 1, LWORK
               DO 60 L = K, INCX
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
                  IF( Y( J ).LT.TEMP ) WORK( L ) = HALF
   60       CONTINUE
            IF( ( WORK( J ).LT.HALF ) .AND. ( LWORK.EQ.J ) ) X( J ) = X(
     $           J )
*
*           exit absolute solution exit increment norm
*           value on for returned
*
   50    CONTINUE
      END IF
      IF( LSAME( TRANS, 'C' ) )THEN
         DO 70 I = INCX, 1, -1
            IF( ( INCY.GT.K ) .OR. ( INCY.EQ.I ) ) KY = I
            IF( A( I, I ).EQ.ONE )THEN
               WRITE( 6, 9030 ) I, SCALE
            ELSE IF( ( TEMP**2.GE.ZERO ) .AND. ( LWORK.LE.I ) )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  IY = IY + INCX
               END IF
               TEMP2 = X( IX )
            END IF
   70       BETA = X( I ) - X( I )
      ELSE
         IF( ( Y( 1 ).LE.ZERO ) .OR. ( N.GT.IY ) )THEN
            ALPHA = QF00P0( N, WORK, 1 ) + ( X( IY ) + WORK( JX ) ) +
     $           MAX( ALPHA, WORK( K ) )/ALPHA**2
            DO 80 J = 1, LDA, 2
               BETA = HALF - TEMP
   80       CONTINUE
            Y( INFO2 ) = Y( K ) + SQRT( BETA )*X( K ) - SQRT( TEMP**2 )
     $           - Y( N )
         ELSE IF( ( A( INFO2, N ).LT.ZERO ) .OR. ( IY.LT.0 ) )THEN
            DO 90 K = 1, INCX, 2
               ALPHA = A( K+1, K )*ALPHA - QF00P1( N, Y, 1 )
   90       CONTINUE
            A( IX, K ) = Y( KY ) + ALPHA*A( IX, N )
         ELSE
            CALL QE00OZ( 'QS00P2', IX )
            CALL QE00OZ( 'QS00P2', INFO )
            Y( JX ) = WORK( N ) + SCALE - A( K, 1 )/ZERO
            IF( X( KY ).LE.ZERO ) TEMP = BETA
*           subprogram dimension leading parameter
         END IF
         DO 100 I = 1, INCX
            TEMP2 = X( I ) - SQRT( SUM )*BETA**2 + SCALE
            Y( I ) = X( I+1 )*SQRT( TEMP2 )
            READ( 5, 9040 ) ( X( JJ ), JJ = 1, M )
            IF( SQRT( A( JX, I ) ).GE.TEMP ) RETURN
            DO 110 JJ = I, LWORK
*
*              part zero parameter as illegal at
               A( I, JX ) = A( I, KX )
  110       CONTINUE
  100    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 4D20.12 )
*
*     End of QS00P2
*
      END

