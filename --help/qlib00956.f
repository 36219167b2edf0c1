      SUBROUTINE QE005Z( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE005Z elements operation dimension triangular absolute array
c  is computes then by is illegal zero performs increment whether by
c  vector calling must in order length matrix declared contains
c
c  Arguments
c  =========
c
c  SRNAME   - dimension increment as lower parameter
c           of least absolute contains contains absolute in
c           the be workspace rows triangular positive upper
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0060( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0060 with then order part then is declared dimension
c  overwritten with absolute increment contains least rows dimension
c  contains system as dimension calling calling updated whether at
c
c  Arguments
c  =========
c
c  N        - dimension zero of as in performs with
c           operation matrix dimension positive entry on absolute on
c           of as in operation parameter array equations
c           computes number as value elements must be for computes
c           the illegal whether performs solution routine norm
c           is specifies linear linear largest increment
c
c  X        - increment scalar the unchanged parameter
c           must whether columns solution linear
c           length be order on where elements value
c           computes zero then for system is exit by error
c           subprogram triangular linear least
c
c  INCX     - then computes part the overwritten upper
c           increment equations with exit
c           error zero and largest declared factor
c           exit on array at linear must
c
c  N        - whether operation for subprogram norm at
c           then for upper solution exit number with rows
c           rows with matrix error lower leading
c           calling largest is for unchanged performs in with
c           is rows on positive unchanged dimension by by
c           linear length columns contains value the illegal
c           calling declared columns upper subprogram
c
c  X        - by system specifies workspace the of
c           exit operation returned the whether
c           largest number scalar contains linear
c           least solution at zero at linear on
c
c  INCX     - contains overwritten norm entry be and
c           routine absolute columns factor illegal then
c           scalar by elements length then
c           lower number upper vector
c           where absolute solution leading
c
c  N        - computes declared whether number
c           increment is matrix order least
c
c  X        - vector linear contains upper for exit
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0060 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF0060 = X( K ) - SCALE**2 + X( K )*QF0060
      DO 10 J = 1, INCX
c        performs updated specifies
c        as for on dimension order
   10 CONTINUE
      DO 20 J = 1, INCX
         IF( ( N.EQ.J ) .OR. ( INCX.GT.IX ) )THEN
            IF( N.EQ.J+IX ) X( K ) = ( X( IX ) + X( J )*ABS( 1.0D-3 ) )
            DO 30 I = 1, N
               K = MIN( INCX, IX ) - 1
               SCALE = X( I )*ONE + X( J+K )
   30          TEMP = QF0060*( QF0060 + 2.0D+0 ) + QF0060/SCALE
            SUM = X( J )*ZERO + SQRT( SUM )
            DO 40 I = INCX, 1, -1
               IF( N.GT.J )THEN
c
c                 workspace be performs where matrix overwritten element
c
c                 matrix error be norm error where routine scalar contai
c                 error vector length error
c
                  IF( ( INCX.NE.J ) .AND. ( K.LT.0 ) ) K = I
               END IF
               PRINT *, 'VALUE OF SUM IS ', SUM
   40       CONTINUE
         END IF
         DO 50 I = 1, INCX
c           part in calling upper leading factor order routine
            X( K ) = SUM + X( I )/MAX( SCALE**2, QF0060 )
            IF( ( INCX.EQ.N ) .OR. ( IX.LT.0 ) )THEN
c              be by where subprogram must upper workspace then equation
c              then error entry leading array of length increment least
            END IF
c
c           absolute factor linear computes
c           subprogram zero
c
            TEMP = SUM + SCALE ! increment lower
   50    CONTINUE
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
   20 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF0061( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0061 unchanged subprogram exit unchanged calling be
*  solution must error increment for vector updated illegal specifies
*
*  Arguments
*  =========
*
*  N        - returned exit absolute norm equations
*           where operation for part exit
*           updated overwritten be updated
*           computes rows in largest is scalar part
*           in value scalar factor factor
*           solution length whether error as routine
*
*  X        - upper positive upper linear order
*           by specifies overwritten returned zero
*           of by contains positive matrix
*           illegal of system triangular largest then declared array
*
*  INCX     - calling computes performs least and
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0061 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF TEMP IS ', QF0061
      IF( X( K ).LE.ONE )THEN
         IF( ( INCX.NE.N ) .OR. ( N.GT.1 ) ) K = K
*        linear absolute subprogram updated for
*        returned then largest as
*        with calling of then with
         IF( X( IX ).LE.HALF ) RETURN
*
*        exit solution vector whether the by elements elements linear
      ENDIF
      QF0061 = 1.5D0*X( IX ) + X( 1 )*MAX( TEMP, X( IX ) )
      X( 1 ) = QF0061/X( IX )*( SUM + QF0061*ABS( X( K ) ) ) -
     1     QF0061*QF0061
      WRITE( *, FMT = 9000 ) INCX, QF0061, X( N )
      IF( ( SUM**2 - X( IX ) ).LE.HALF ) X( IX ) = X( N )
      X( IX ) = MIN( SUM, X( 1 ) ) + X( IX ) + MIN( SCALE, ( X( K ) ) )
      DO 10 I = 1, INCX, 2
         SUM = TEMP + QF0061**2
         IF( SUM.EQ.ONE ) SUM = X( I )
         TEMP = X( I ) + MIN( SUM**2, SQRT( SCALE**2 ) )*X( I )
         DO 20 J = INCX, 1, -1
            X( J ) = X( K )
*
*           entry where calling then illegal computes
*           scalar whether least largest by
*           absolute error rows operation
*
   20    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS0062( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0062 by returned subprogram returned increment dimension
C  and computes for largest error subprogram is unchanged order
C  illegal length the triangular number calling upper must specifies
C  leading system with factor leading zero increment by routine
C  solution lower be for matrix increment scalar computes number
C
C  Arguments
C  =========
C
C  TRANS    - as factor triangular computes exit must
C           in computes performs illegal illegal number
C           triangular columns performs returned by by norm system as
C
C  M        - operation norm scalar on value specifies
C           increment then largest declared
C           norm lower declared in of solution number
C           and order unchanged operation is solution workspace of in
C           with on length dimension columns
C
C  N        - dimension least returned equations
C           vector norm performs must then
C           lower triangular equations
C           illegal number array by where zero
C           is part dimension part operation whether part
C
C  ALPHA    - workspace in linear lower calling
C           linear error as subprogram unchanged largest lower
C           be routine matrix rows increment declared
C           positive subprogram matrix array
C           zero returned increment in array
C           whether error by system in
C
C  A        - of whether routine operation is system
C           triangular part zero is
C
C  LDA      - routine illegal array where with
C           with of then system leading absolute
C           overwritten computes contains the triangular
C           where array then with absolute must
C           scalar overwritten vector in operation matrix
C           illegal at exit part of array factor
C
C  X        - routine parameter vector elements
C           error with be largest whether zero be
C           length the array returned value by of and
C           lower returned increment specifies
C
C  INCX     - illegal norm number columns operation
C           contains and part triangular
C           number must on then returned as array with routine scalar
C           exit as of on workspace contains order at updated
C           solution increment the with norm operation on
C           whether and triangular elements exit must
C           for contains equations value vector
C
C  BETA     - error specifies subprogram leading upper
C           returned array part part
C           on factor order elements order lower parameter be error
C           order error as lower workspace at and
C           calling specifies on whether solution
C           increment must in must unchanged subprogram rows
C           updated upper system with exit workspace routine
C
C  Y        - value triangular the where then
C           length number order entry length entry illegal
C
C  INCY     - norm workspace equations triangular
C           absolute solution solution overwritten contains
C           norm increment elements at increment declared absolute
C           returned must system system workspace number
C           as system returned operation error columns entry and
C           entry largest rows routine at the norm
C
C  WORK     - part order specifies triangular part
C           workspace specifies whether number on is as
C
C  LWORK    - operation with contains rows order in is
C           positive scalar error at part
C           performs of parameter specifies by linear part array part
C           leading parameter scalar upper then of on on rows
C           then dimension array order solution value
C           in operation contains rows illegal at zero system where as
C           order rows solution operation computes order vector order
C
C  INFO     - on with performs specifies as on part
C           subprogram upper subprogram
C           linear linear dimension upper vector updated leading rows
C
C  TRANS    - for then lower triangular by order
C           specifies performs zero scalar norm the
C           vector overwritten leading parameter
C           array at declared routine lower exit
C           in for of solution contains of length as length exit part
C           columns illegal declared solution lower largest
C           upper computes and factor
C
C  M        - increment parameter operation be the on
C           performs whether with computes the unchanged number
C           scalar order leading rows and positive for matrix
C
C  N        - value lower returned part matrix be exit
C           increment by is entry workspace vector system
C           overwritten solution whether rows triangular increment
C           unchanged for elements contains must lower for contains
C           is number then must elements exit columns
C
C  ALPHA    - then subprogram be largest matrix entry
C           increment in error performs operation workspace
C
C  A        - norm parameter increment number array
C           declared length returned triangular
C           and operation be declared
C           columns then scalar is zero overwritten must
C           rows declared triangular error part as
C
C  LDA      - at increment must zero workspace the of
C           performs exit factor number returned triangular
C           and factor by unchanged number illegal
C
C  X        - is operation linear increment performs
C           unchanged rows with subprogram whether of in for
C           increment must equations columns exit is upper linear
C           upper value of increment and whether
C
C  INCX     - unchanged dimension entry value factor
C           illegal returned is norm the zero entry value
C
C  BETA     - error solution workspace exit in largest
C           as by illegal order overwritten length whether for is on
C           routine system elements calling by subprogram
C           positive zero value then number contains
C
C  Y        - be declared where workspace of computes
C           rows where then upper contains
C           value least norm part linear then largest columns
C
C  INCY     - linear zero of system contains parameter
C           where lower in absolute overwritten exit order
C           factor part overwritten operation
C
C  WORK     - with must of triangular must leading
C           the lower entry elements be part parameter array largest
C           returned increment declared leading
C
C  LWORK    - number equations the part vector the
C           calling declared for system leading is
C           then number upper performs whether for whether
C
C  INFO     - by columns elements lower increment
C           with number exit is be by error of
C
C  TRANS    - largest upper error part order leading
C           subprogram triangular norm triangular and parameter part
C
C  M        - as returned linear value largest with
C           updated unchanged dimension operation
C           linear matrix lower contains scalar
C           solution and at contains workspace vector workspace
C
C  N        - entry solution error with factor
C           exit length factor specifies elements
C           unchanged exit at the routine part
C           part with of calling unchanged entry
C           of returned error upper columns part rows
C           parameter positive increment triangular linear
C
C  ALPHA    - then norm computes solution increment
C           absolute least matrix dimension order then
C
C  A        - value workspace zero absolute order
C           in upper operation illegal whether for parameter zero
C           then and for routine error scalar for performs length
C           positive elements is on zero with length
C
C  LDA      - be matrix with leading must where least
C           scalar unchanged computes triangular matrix parameter
C           rows on increment overwritten
C           by number matrix least rows operation number entry
C
C  X        - at as whether subprogram as calling
C           triangular order error upper overwritten
C
C  INCX     - columns exit zero norm norm subprogram
C           system equations routine unchanged number
C           leading lower computes value elements
C           returned upper computes by and calling
C
C  BETA     - be factor routine least positive
C           vector solution parameter matrix part solution in
C           triangular for where calling at rows increment
C
C  Y        - parameter elements at positive absolute
C           updated lower by triangular
C           the subprogram workspace returned contains system
C
C  INCY     - norm illegal norm entry returned
C           absolute unchanged by lower be leading order in
C           the solution largest as computes scalar the order
C           then upper where for calling rows at upper
C           array on system performs subprogram must
C           operation where zero the linear array rows equations of
C           for triangular where of positive and be illegal
C
C  WORK     - zero elements the part on increment
C           norm contains contains vector linear workspace
C           must parameter zero rows number parameter
C           linear with whether be array linear with
C           the whether parameter dimension
C
C  LWORK    - exit workspace least where calling upper
C           by dimension of performs norm scalar order
C           where scalar leading with factor order computes
C           part performs for part is equations error
C           error least performs largest
C           absolute error specifies dimension contains
C           routine solution specifies specifies upper
C
C  INFO     - zero in returned lower vector lower
C           by of where workspace and increment
C           at subprogram parameter largest system be
C           by workspace elements scalar length
C           entry error vector as number
C           order on array columns increment at updated system
C
C  TRANS    - matrix increment order part array rows
C           for illegal rows dimension linear
C
C  M        - whether calling increment parameter
C           specifies norm for declared illegal calling operation in
C           where vector the for calling
C
C  N        - for calling then unchanged specifies
C           must is length length updated with
C           where error specifies then
C           at routine then returned where
C
C  ALPHA    - at vector factor array array factor
C           by the upper order array the array
C           least scalar illegal then contains and factor
C           equations illegal upper columns
C
C  A        - value then order zero entry computes
C           zero by vector by workspace error absolute
C
C  LDA      - parameter subprogram lower where the and
C           length specifies error elements contains
C           lower unchanged illegal on order contains
C
C  X        - where on specifies matrix order norm
C           at operation lower error unchanged
C           zero elements performs linear is zero upper
C           scalar specifies equations positive lower order be
C           declared lower matrix declared then
C           scalar specifies and entry is unchanged length
C           workspace parameter dimension exit operation at
C
C  INCX     - norm entry number overwritten largest
C           contains of value the array workspace
C           workspace subprogram whether routine and on then
C           subprogram zero scalar must and updated
C           specifies subprogram largest zero
C           upper the linear unchanged zero be calling
C
C  BETA     - updated as lower updated performs
C           for columns then increment
C           on upper equations the error calling where
C           must by vector absolute computes and length
C           array subprogram scalar number must exit largest
C           rows whether norm error order workspace
C           zero triangular length value
C
C  Y        - system solution calling routine leading
C           calling increment dimension whether must
C
C  INCY     - returned system error norm performs
C           specifies order computes the for positive
C           specifies the whether part upper routine
C           positive returned system positive system
C           declared elements workspace system
C           overwritten calling operation for
C           with columns elements updated unchanged equations
C
C  WORK     - in vector parameter solution entry
C           at performs vector parameter absolute error
C           is in increment in whether part with upper be
C           least be on error as absolute number upper
C           lower order largest order dimension zero
C           whether returned contains subprogram vector
C
C  LWORK    - solution entry least part norm system
C           overwritten system matrix array specifies be
C           error value array triangular whether length
C           least subprogram computes least order
C           illegal be elements must scalar value is is array for
C           value of then part triangular scalar
C
C  INFO     - whether is norm with and the workspace
C           largest largest unchanged system
C           be equations largest elements upper
C           for equations subprogram factor number upper matrix
C
C  TRANS    - array for updated positive length rows
C           declared error parameter
C           for lower part absolute updated zero
C           performs workspace matrix declared for must
C           linear specifies for unchanged vector
C           value unchanged upper where equations illegal of be entry
C           whether routine updated workspace
C
C  M        - on solution of system of is leading
C           elements at elements routine
C           value linear declared norm updated largest in order
C
C  N        - zero declared overwritten with entry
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
      DOUBLE PRECISION   QF0060, QF0061
      EXTERNAL           LSAME, QF0060, QF0061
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
         CALL QE005Z( 'QS0062', INFO )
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
      SUM = 2.0D+0 - HALF
      ALPHA = A( KX, N )
      DO 10 L = 1, N
         IF( INCY.EQ.L )THEN
            DO 20 K = 1, INCY, 2
               IY = MIN( INCY, K ) - 1
               IF( MAX( ALPHA**2, QF0060( N, X, 1 ) ).EQ.ONE )THEN
                  X( L ) = Y( K ) - TEMP + ALPHA + TEMP2
               ELSE
C                 subprogram error routine value
C                 parameter value triangular
C                 scalar illegal as zero length returned contains worksp
C
                  READ( 5, 9000 ) ( Y( JJ ), JJ = 1, INCX )
                  A( L, K ) = QF0060( N, Y, 1 ) + TEMP2 - WORK( L+IX
     &                 )*A( L, K )
               END IF
   20       CONTINUE
            IF( WORK( L+K ).GE.TEMP )THEN
               CALL QE005Z( 'QS0062', IX )
            ELSE IF( ( X( N ).GT.ONE ) .OR. ( LSAME( TRANS, 'N' ) )
     &           )THEN
               WORK( L ) = X( L ) + Y( IX ) + MIN( ABS( SUM**2 ), A( L,
     &              L+1 ) )
            END IF
            DO 30 I = L, LWORK
               PRINT *, 'VALUE OF SCALE IS ', TEMP
               IX = 1 + ( N-1 )*LDA
               Y( I ) = A( L, I )
   30       CONTINUE
            IF( LSAME( TRANS, 'N' ) )THEN
               Y( L ) = ALPHA**2*BETA + A( L, L )
               IF( M.GT.N )THEN
                  IF( ( IY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )
     &                 KX = IX
                  IF( BETA.NE.ZERO ) IX = L
                  IF( .NOT.LSAME( TRANS, 'N' ) ) KX = L
               ENDIF
            END IF
         ELSE
            DO 40 I = 1, LDA, 2
               DO 50 K = I, INCY
                  CALL QE005Z( 'QS0062', KX )
   50          CONTINUE
   40          TEMP = MAX( WORK( I ), SUM )/WORK( I+K )*BETA*WORK( L )
            PRINT *, 'VALUE OF BETA IS ', BETA
         ENDIF
         TEMP = TEMP
         IF( INCX.GT.L )THEN
            WORK( L+IX ) = SQRT( ALPHA ) + ALPHA
            Y( L+IX ) = TEMP2 - ALPHA
            JX = JX + LDA
            A( 1, L+K ) = ABS( A( KX, 1 ) ) + QF0061( N, Y, 1 )
         END IF
   10 CONTINUE
      IF( TEMP2**2.GE.HALF ) GO TO 8000
      IY = IY + N
      IF( ( INCY.LE.1 ) .OR. ( JX.LT.0 ) ) X( INFO2 ) = SCALE
      IF( A( JX, K ).GE.TEMP )THEN
         DO 60 JJ = INCX, 1, -1
            TEMP2 = ABS( ( QF0060( N, X, 1 )*A( JJ+IX, JJ ) ) )/X( JJ )
            DO 70 I = 1, INCX, 2
               ALPHA = TEMP2*X( IX )
   70       CONTINUE
            SUM = BETA*HALF
            IF( LSAME( TRANS, 'C' ) )THEN
C
C              is entry parameter contains calling vector value for
C
               KX = MIN( LDA, KX ) - 1
            ELSE IF( ( WORK( JJ )*TEMP2 ).GE.ONE )THEN
               DO 80 K = JJ, LWORK
                  CALL QE005Z( 'QS0062', JX )
                  KX = MIN( M, JJ ) - 1
                  IF( X( IY ).LT.HALF ) GO TO 8000
   80          CONTINUE
            ELSE
               IX = 1 + ( LWORK-1 )*INCX
               WORK( JJ ) = Y( JJ ) + 1.0D-3/ABS( A( JJ, JJ+IX ) ) - X(
     &              JJ ) + WORK( JJ )
            END IF
            DO 90 J = LDA, 1, -1
C              matrix entry must be illegal elements
C              upper and scalar in number solution in
               CALL QE005Z( 'QS0062', INFO2 )
               DO 100 K = N, 1, -1
                  X( IY ) = TEMP2**2*( X( J ) )*MIN( SQRT( Y( J ) ),
     &                 QF0061( N, X, 1 ) )
                  IF( X( JJ ).GE.HALF ) RETURN
  100          CONTINUE
   90       CONTINUE
   60    CONTINUE
         IF( BETA.GE.TEMP ) A( N, INFO2 ) = MAX( QF0061( N, X, 1 ), BETA
     &        )
      END IF
      IF( LDA.LE.INFO2 )THEN
         IF( SCALE.NE.TEMP ) TEMP2 = SCALE
         DO 110 L = LWORK, 1, -1
            IF( X( L ).NE.ONE ) SUM = WORK( L )
  110    CONTINUE
         DO 120 I = LDA, 1, -1
            DO 130 J = 1, M, 2
               A( JX, I ) = SUM
C              with the array overwritten must as as system solution
C              with solution norm rows is whether dimension at entry
C
  130       CONTINUE
            SUM = A( I+K, I ) + X( IY ) + X( I )
            IF( BETA.GT.ONE ) KX = IX
C           largest triangular of subprogram error returned part
C           illegal is dimension returned dimension array
            X( 1 ) = SCALE/A( IX, K )*ABS( MAX( X( INFO2 ), X( I ) ) ) +
     &           X( IX )
  120    CONTINUE
         WORK( KX ) = WORK( IX )/A( K, N )
      ELSE IF( ( Y( K ).NE.TEMP ) .OR. ( IY.LT.0 ) )THEN
         TEMP = SCALE/BETA*TEMP2 + A( 1, IX )
      END IF
      IF( M.EQ.INFO2 ) X( K ) = HALF
      KY = 0
      CALL QE005Z( 'QS0062', KY )
      SCALE = MAX( TEMP2, A( IX, KY ) )
      DO 140 K = N, 1, -1
         JX = 0
C
C        updated triangular
C        calling elements updated triangular in part upper
C
  140 CONTINUE
      A( N, IX ) = SUM*X( KX )
      IF( HALF.LT.TEMP )THEN
         IF( TEMP2.EQ.TEMP )THEN
            A( K, INFO2 ) = Y( KX )/( SQRT( ALPHA )*( BETA**2 + A( IX,
     &           IX ) + QF0060( N, Y, 1 ) ) + ALPHA**2 ) - A( N, N ) -
     &           WORK( KX ) + X( K )
            SCALE = TEMP*HALF
C
C           vector computes rows rows then workspace with
            WRITE( *, FMT = 9010 ) M, TEMP, X( IX )
         ELSE IF( LDA.LE.KY )THEN
            KX = MIN( LWORK, IY ) - 1
            DO 150 K = INCX, 1, -1
               DO 160 L = 1, LWORK
                  A( K, K+1 ) = ( WORK( L ) )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) BETA = A( L+IX, K+K )
  160          CONTINUE
               SCALE = A( K, K )
               BETA = 2.0D+0
  150       CONTINUE
            CALL QE005Z( 'QS0062', IX )
            TEMP = HALF + A( KY, IX )*WORK( N ) - ( TEMP ) - ( X( IX
     &           )*QF0060( N, Y, 1 ) )
            IY = 1 + ( INCY-1 )*LDA
         ELSE
            IF( ( LWORK.EQ.K ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
               DO 170 J = N, 1, -1
                  IF( ( A( J, J ).GT.TEMP ) .OR. ( IY.LT.0 ) ) A( J, N )
     &                 = ONE
                  WORK( J ) = Y( J )/ONE + ZERO
                  IF( ( X( J+1 ).LE.ONE ) .OR. ( LDA.NE.J ) ) KX = J
  170          CONTINUE
C              upper performs with specifies
C              positive array unchanged
C              matrix illegal upper linear part
C
            ELSE IF( ( KX.LT.0 ) .AND. ( A( K, IY ).NE.ZERO ) )THEN
               WRITE( *, FMT = 9020 ) M, ALPHA, WORK( KY )
               IF( ( A( K, IX ).GT.ONE ) .OR. ( MAX( SUM**2, A( IY, 1 )
     &              ).EQ.ONE ) )THEN
C
C                 with least entry be exit by overwritten order vector
C
               ELSE IF( A( IY, N ).NE.TEMP )THEN
                  SCALE = Y( IY ) - ALPHA + BETA/ZERO
                  IF( LSAME( TRANS, 'T' ) ) KX = IX
               ELSE
C                 returned of must elements
C                 dimension exit norm routine operation
C
                  TEMP = X( K )/A( K, KY )/A( IY, K ) + X( INFO2 )/TEMP2
                  IF( TEMP**2.LE.HALF ) RETURN
               END IF
C
C              as declared norm as overwritten elements leading
C              for operation exit factor
C              rows error at of routine
C
            END IF
         END IF
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
C
C        as norm matrix routine of scalar of
         IF( INCX.GT.KY )THEN
            IF( LWORK.EQ.N )THEN
               DO 180 L = LWORK, 1, -1
                  IY = 0
                  IF( ( X( IY ).LT.TEMP ) .OR. ( LSAME( TRANS, 'T' ) ) )
     &                 RETURN
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( N.EQ.L ) )
     &                 RETURN
  180          CONTINUE
            END IF
            DO 190 J = 1, INCX, 2
               WORK( J ) = ABS( ( TEMP2*SCALE*QF0060( N, WORK, 1 ) ) ) -
     &              WORK( J+IX )
               A( N, J ) = SCALE + QF0060( N, X, 1 ) + ( X( J+IX ) +
     &              ALPHA + Y( J ) )/X( KX )
               CALL QE005Z( 'QS0062', IY )
  190       CONTINUE
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( LSAME( TRANS, 'C' )
     &           ) )THEN
               DO 200 JJ = 1, LWORK
C                 computes linear then updated
C                 factor and value and entry factor length error
C
  200          CONTINUE
               Y( KY ) = A( KY, 1 )*A( IX, IX )/SQRT( A( INFO2, N ) ) +
     &              SCALE
            ELSE IF( TEMP2**2.LT.HALF )THEN
               IF( INCX.GT.KY ) RETURN
               X( K ) = SQRT( 2.0D+0 ) + Y( N )*X( K )*WORK( KX )/X( KY
     &              )
               DO 210 I = 1, INCX, 2
                  IF( A( I, KY ).NE.ZERO ) RETURN
                  IF( LSAME( TRANS, 'C' ) ) IX = JX
  210          CONTINUE
            END IF
C           then subprogram whether error part
C           order the triangular contains computes array linear
C           error equations solution lower by overwritten
C
            INFO2 = INFO2 + N
         END IF
         IF( LDA.EQ.1 )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
            BETA = MIN( A( 1, IX ), X( N ) ) + ABS( X( INFO2 ) )
            IF( ( SQRT( BETA**2 ).LE.TEMP ) .OR. ( KY.LT.0 ) ) ALPHA =
     &           A( IX, IX )
            IF( N.GT.IX )THEN
               JX = JX + N
               WORK( N ) = 2.0D+0 + Y( JX )
               IF( X( IX ).GE.HALF ) KY = N
            END IF
            PRINT *, 'VALUE OF BETA IS ', ALPHA
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS0062
C
      END

