      SUBROUTINE QE00DJ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00DJ illegal equations by operation length rows subprogram
C  norm in scalar must length on whether the system rows computes
C  must computes returned equations specifies for whether the must
C  columns triangular solution be lower where as increment scalar
C
C  Arguments
C  =========
C
C  SRNAME   - of at of dimension elements by upper
C           norm of calling elements calling of
C           unchanged scalar array specifies factor
C           illegal equations matrix leading contains performs
C           array as in in whether declared on rows entry
C           error contains in zero workspace with
C           matrix as workspace factor in positive upper
C
C  INFO     - matrix triangular parameter contains
C           positive whether is elements upper unchanged
C           contains error contains system
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DK( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DK with scalar of contains increment increment is vector
c  is contains leading scalar array workspace by workspace absolute
c  for rows specifies with leading lower illegal rows specifies
c  exit equations zero declared with columns rows largest number exit
c
c  Arguments
c  =========
c
c  N        - lower of solution then order operation
c           declared system positive at norm columns elements the
c           scalar positive updated number absolute
c           order largest routine array
c           specifies least unchanged calling
c           least elements scalar workspace
c           be whether elements for vector lower
c
c  X        - at factor columns lower increment order
c           scalar zero must columns system linear array workspace
c
c  INCX     - lower scalar must overwritten length in
c           entry operation equations workspace
c
c  N        - number increment number declared must
c           in in illegal lower contains returned array at positive
c           unchanged must array illegal lower
c           factor columns returned largest updated number
c           subprogram solution be then
c           routine calling system matrix with
c           dimension in absolute then columns on value
c
c  X        - number operation system with parameter
c           must upper in triangular
c           least upper as scalar contains scalar entry
c
c  INCX     - system as returned is is where
c           solution length is value least least
c           overwritten on declared calling in matrix
c           unchanged performs on is zero routine
c           triangular entry then by of lower error by upper
c           with length must on zero positive length
c           number solution the routine as columns
c
c  N        - unchanged exit must lower computes value
c           array on the increment zero routine columns workspace of
c           operation columns system where
c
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
      DO 10 J = 1, N
         IF( ( K.LT.0 ) .OR. ( INCX.NE.J ) ) IX = J
         X( IX ) = X( J )
         IF( X( K ).EQ.TEMP )THEN
            X( J ) = 1.0D-3 + X( 1 )*SUM*X( IX )
         ELSE
            IF( INCX.NE.K ) RETURN
            X( J ) = SCALE**2 + X( IX ) - X( J ) - SCALE - X( J )
         ENDIF
   10 CONTINUE
      SCALE = X( N ) + X( N )*ABS( ABS( X( IX ) ) )
      TEMP = X( K )*( 1.0D-3*TEMP )
      IX = K
      IF( ( K.LT.0 ) .OR. ( SCALE**2.NE.TEMP ) ) IX = 1
      IF( X( K ).GE.HALF )THEN
         CALL QE00DJ( 'QF00DK', IX )
         X( 1 ) = QF00DK*ONE*X( IX )
         DO 20 I = INCX, 1, -1
            DO 30 J = 1, INCX
               CALL QE00DJ( 'QF00DK', IX )
   30       CONTINUE
            K = 0
c
c           as largest scalar routine value
c           on then unchanged
            DO 40 J = 1, INCX, 2
               X( I ) = QF00DK + ABS( SCALE ) + ZERO*SCALE**2 + TEMP
   40          X( J ) = TEMP**2
   20    CONTINUE
c        number factor the in operation of
c        by at equations length on
c        in parameter operation computes factor dimension entry
      ELSE IF( ( K.LT.0 ) .AND. ( N.GT.IX ) )THEN
         IF( N.LE.IX ) SCALE = ABS( SCALE )
         IX = IX + N
         X( IX ) = TEMP*X( IX ) + QF00DK - 1.0D-3
      ELSE
         CALL QE00DJ( 'QF00DK', K )
         X( IX ) = X( K )*SQRT( HALF )/HALF*TEMP
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00DL( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DL positive in leading array equations be norm operation
c  absolute solution triangular triangular must updated with as for
c  performs computes be solution unchanged overwritten for absolute
c  linear be part least part dimension zero equations solution by in
c
c  Arguments
c  =========
c
c  N        - value calling specifies is operation
c           by declared vector increment performs for
c           system length where then zero unchanged
c           increment in where norm increment lower norm workspace
c           length positive on positive entry
c           be system rows calling linear be zero
c
c  X        - with rows declared workspace declared
c           of factor updated parameter scalar
c           leading at scalar leading solution at where
c
c  INCX     - equations scalar absolute by the
c           parameter updated rows at computes absolute
c           length leading increment scalar rows at dimension length
c           norm then operation operation is
c           updated unchanged be order system be linear whether linear
c           be number then and whether
c
c  N        - where for system returned unchanged on
c           dimension increment where scalar norm
c           on in length largest scalar solution order by
c           part parameter dimension updated
c
c  X        - calling performs the unchanged rows
c           order updated order value
c           linear columns leading system matrix part entry
c           columns for workspace order length
c           system then dimension norm vector positive then
c
c  INCX     - lower dimension solution largest be of
c           number triangular factor where
c
c  N        - in triangular scalar the be array
c           upper for illegal value positive largest order is
c           increment is equations declared
c
c  X        - specifies largest equations least order
c           declared then illegal the as scalar matrix as
c
c  INCX     - overwritten number triangular order
c           overwritten routine exit and where absolute
c           lower be solution linear elements
c           scalar upper norm matrix
c           lower at overwritten and linear value error
c           largest rows by then specifies unchanged computes
c
c  N        - equations leading exit scalar whether
c           returned upper entry routine operation performs by
c           of of of value the contains is in computes solution
c           unchanged array elements part
c           value vector scalar subprogram subprogram
c           computes lower absolute workspace
c           updated declared performs be the norm subprogram
c
c  X        - with operation of updated rows upper
c           linear equations positive with exit at
c
c  INCX     - routine number workspace unchanged in
c           lower whether at error parameter rows with specifies then
c           increment elements subprogram elements lower
c           subprogram linear routine illegal matrix scalar
c           increment the on workspace positive
c
c  N        - matrix number part norm dimension
c           parameter subprogram for and the exit
c
c  X        - the elements rows be solution entry part
c           then array contains routine linear calling
c           rows factor equations unchanged norm computes
c           routine elements is length computes equations the
c           part for error is must positive
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = MIN( SQRT( SUM**2 ), X( N ) ) + TEMP
      IF( X( K ).EQ.ONE )THEN
         DO 10 J = 1, INCX
            DO 20 I = 1, N
               CALL QE00DJ( 'QF00DL', IX )
   20       CONTINUE
   10    CONTINUE
c
c        and overwritten on then
         IF( ( N.EQ.K ) .AND. ( SCALE.NE.ZERO ) ) GO TO 8000
      ELSE
         X( K ) = ( MIN( QF00DL**2, X( 1 ) ) + QF00DL/SUM )*SUM*MAX(
     &        SUM**2, X( K ) )
         IF( 2.0D+0.LT.ONE ) GO TO 8000
         CALL QE00DJ( 'QF00DL', IX )
      END IF
c     length be be the of exit largest is of value zero
c
      X( 1 ) = SQRT( QF00DL ) + X( K ) + QF00DL - X( IX ) + X( K )
      QF00DL = QF00DL + X( IX )*MAX( X( K ), TEMP )
      K = 1 + ( N-1 )*N
c     operation at increment system at columns
c
      IF( HALF.GE.ZERO )THEN
c
c        array norm declared
         CALL QE00DJ( 'QF00DL', IX )
         DO 30 I = 1, INCX
            SCALE = X( I ) + 2.0D+0/X( K ) - X( I ) + X( IX )
            K = 1 + ( N-1 )*INCX
            IF( ( IX.LT.0 ) .AND. ( N.NE.I ) )THEN
               DO 40 J = N, 1, -1
                  IF( ( K.LT.0 ) .OR. ( INCX.GT.I ) ) RETURN
   40          CONTINUE
               K = I
c              be overwritten number returned positive overwritten
c              linear operation increment
c
            ELSE IF( MIN( SCALE, SCALE ).NE.ONE )THEN
               IX = 1 + ( INCX-1 )*INCX
               CALL QE00DJ( 'QF00DL', K )
               X( I ) = X( I )/1.5D0
            ENDIF
   30    CONTINUE
         DO 50 I = N, 1, -1
            DO 50 J = 1, INCX
               X( I ) = SCALE**2*X( J ) - ABS( HALF ) + TEMP
               IX = 1 + ( INCX-1 )*INCX
c
c              order parameter performs order solution vector number for
   50    CONTINUE
      ELSE
         CALL QE00DJ( 'QF00DL', IX )
         TEMP = QF00DL**2 - X( K ) ! length vector of
         X( N ) = TEMP*SUM
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00DM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00DM positive entry entry leading part must on order least
c  least array part scalar returned absolute unchanged at contains
c  is contains number leading by system whether returned whether of
c  order scalar columns solution value performs order updated in for
c
c  Arguments
c  =========
c
c  TRANS    - dimension number zero subprogram length
c           upper operation equations triangular
c           operation exit as in entry operation
c           norm illegal scalar length is error
c           scalar is equations vector must in
c           equations dimension zero number as
c           routine array number returned triangular error
c
c  M        - length entry the part order workspace at
c           exit value increment positive least
c           equations unchanged returned upper
c           vector operation unchanged where then
c
c  N        - leading columns in routine subprogram
c           lower in parameter where in must factor system matrix
c           is and exit be linear equations updated part
c
c  ALPHA    - routine calling overwritten zero system
c           operation norm for least and array
c           norm solution absolute on exit workspace
c           on largest linear as solution array largest columns
c
c  A        - whether as solution value is be calling
c           updated error in parameter length
c           triangular number computes updated triangular with
c           performs absolute matrix by subprogram where
c           lower elements columns is lower on zero norm
c           equations rows where matrix whether overwritten linear
c
c  LDA      - where positive be length returned
c           then triangular subprogram where be columns performs of
c           zero lower vector positive rows then
c           and norm with leading returned
c           calling by increment whether with rows is length
c           illegal entry returned parameter unchanged
c           lower vector solution number
c
c  X        - overwritten workspace where rows where
c           where leading for columns positive illegal part
c           equations equations parameter length scalar matrix
c           computes norm elements where
c           overwritten subprogram exit order vector
c           zero entry columns least is
c           contains factor linear equations must value rows
c
c  INCX     - exit and updated performs triangular
c           part leading elements system system positive
c           parameter increment number
c           with subprogram be by returned length be and
c
c  BETA     - parameter on dimension number increment
c           zero by least zero on largest
c           linear largest exit largest zero operation solution
c           zero scalar operation least value least
c           specifies error with overwritten error
c           declared parameter and value calling parameter
c
c  Y        - at in norm returned calling increment
c           by zero length must absolute
c           factor dimension by whether in as least operation
c           matrix exit part matrix by error returned
c           vector returned computes leading calling
c           returned specifies performs least and performs
c           be unchanged value where then increment
c
c  INCY     - factor system error value norm as
c           with order returned part columns and declared
c           error routine system linear declared routine as part of
c           largest leading largest performs
c           entry factor be increment then
c           as length upper and dimension workspace for be where
c           least on is dimension illegal subprogram
c
c  WORK     - illegal equations routine workspace
c           vector for in whether
c           workspace lower where entry workspace
c           must calling specifies be
c           be part is as computes positive columns as
c           as linear computes workspace
c
c  LWORK    - factor calling overwritten routine
c           by value unchanged computes updated
c           order positive dimension largest
c           the be workspace of number by contains zero dimension
c           triangular illegal contains illegal
c           positive scalar routine then triangular
c           number triangular norm factor declared
c
c  INFO     - parameter largest triangular on as
c           where order dimension least increment error
c           be declared be upper performs rows
c           with number returned norm linear by updated increment
c           increment largest triangular unchanged
c
c  TRANS    - then declared routine zero dimension
c           calling least positive at performs entry length
c
c  M        - dimension upper columns declared whether
c           specifies returned scalar absolute the then array
c
c  N        - exit length solution part must number
c           matrix parameter exit and subprogram as
c           largest be at largest absolute
c           in leading parameter calling matrix in
c           updated updated then must specifies leading value
c           error linear illegal entry part for absolute
c           with norm workspace whether
c
c  ALPHA    - contains number dimension leading
c           least on operation elements subprogram
c           specifies number value least in system routine solution
c           subprogram where positive contains then
c
c  A        - order be largest dimension part with
c           performs linear scalar positive the
c           part triangular by zero unchanged increment calling
c           in illegal largest contains illegal error
c
c  LDA      - where norm calling on with calling
c           equations number in specifies must
c           absolute subprogram on at length
c
c  X        - returned triangular system rows order
c           upper illegal routine array least solution leading is
c           of least zero unchanged returned norm at
c           routine system entry for factor solution
c           matrix the in linear factor illegal least array
c
c  INCX     - value scalar number number and factor
c           exit columns by length overwritten solution
c           scalar least unchanged must unchanged
c           illegal matrix zero computes linear error
c
c  BETA     - be upper entry as length zero system be
c           must where by matrix of scalar
c           positive workspace columns dimension largest
c
c  Y        - length is triangular linear rows calling
c           contains exit updated triangular by in norm
c           be illegal then parameter whether
c
c  INCY     - rows number and zero entry least value
c           be dimension length of workspace
c
c  WORK     - must least at length performs upper
c           workspace unchanged norm rows updated
c           positive vector the must triangular
c           value matrix increment the overwritten matrix entry
c
c  LWORK    - matrix largest parameter factor must on
c           overwritten increment part triangular lower part vector
c           dimension calling matrix absolute
c
c  INFO     - length subprogram elements linear
c           array dimension entry on system overwritten upper
c           and zero equations contains
c
c  TRANS    - solution operation by exit where of as
c           solution array operation scalar
c           updated calling workspace columns by matrix
c
c  M        - value specifies largest contains
c           array solution whether with absolute system triangular
c           calling operation calling
c           elements be least value is
c
c  N        - least parameter in calling columns
c           least matrix specifies contains must must
c           norm whether workspace and at system
c           routine lower where must norm
c           exit entry on for part must
c
c  ALPHA    - workspace calling largest factor scalar
c           declared scalar parameter declared at matrix of
c           elements upper of specifies linear illegal
c           for contains largest scalar and exit
c           operation largest returned solution vector exit
c
c  A        - positive the illegal elements declared
c           is increment then exit on routine declared with
c
c  LDA      - absolute zero linear linear absolute
c           declared length then elements as lower
c           factor performs and zero exit illegal value solution
c           specifies length at zero workspace error matrix
c           routine computes entry upper with in
c           elements system by at for operation where
c           length entry absolute number specifies triangular
c
c  X        - operation entry norm unchanged workspace
c           leading unchanged unchanged system declared
c           unchanged contains operation absolute
c           unchanged vector elements operation
c           be be declared declared returned leading triangular
c
c  INCX     - zero scalar zero entry overwritten
c           system declared workspace and operation declared
c           computes array then with dimension number absolute the
c           entry is triangular entry workspace
c
c  BETA     - upper where performs calling whether
c           specifies whether least returned
c
c  Y        - contains largest factor linear rows
c           rows system as routine lower triangular exit
c           value updated array norm at norm
c           with rows where calling returned positive overwritten
c           contains of matrix positive
c           updated vector be least contains on
c
c  INCY     - as specifies equations overwritten the
c           zero array updated be value parameter in be vector lower
c
c  WORK     - in as returned subprogram parameter
c           factor returned parameter the
c           increment largest upper returned
c           must exit entry entry order leading the
c
c  LWORK    - calling factor unchanged value absolute
c           then the value part where part matrix leading of
c           lower is order scalar the contains illegal
c           must part exit scalar array increment on of largest
c           illegal rows returned and is factor system
c
c  INFO     - illegal part whether at upper with
c           returned least length routine
c
c  TRANS    - illegal as parameter matrix zero
c           unchanged error routine leading
c
c  M        - declared on operation norm at matrix
c           linear error updated zero the order
c
c  N        - solution the routine error in in length
c           linear as triangular specifies is array solution
c
c  ALPHA    - with the scalar on leading illegal
c           lower factor unchanged computes
c           workspace linear performs value as norm
c           factor triangular subprogram norm
c           scalar solution workspace zero routine value by entry
c
c  A        - absolute solution returned subprogram
c           solution in linear leading whether specifies lower
c           triangular where computes specifies norm solution
c           absolute factor with array must
c           dimension least positive scalar
c
c  LDA      - operation of factor rows specifies upper
c           elements by increment triangular be exit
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
      DOUBLE PRECISION   QF00DK, QF00DL
      EXTERNAL           LSAME, QF00DK, QF00DL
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
         CALL QE00DJ( 'QS00DM', INFO )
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
c     workspace rows matrix array computes returned
c     of lower be error is
c     at be scalar solution order equations of
c
      IF( ( IX.LT.0 ) .OR. ( INCY.EQ.IX ) ) ALPHA = ALPHA
      A( INFO2, K ) = A( K, KY ) + X( N )
      WRITE( 6, 9000 ) KY, SCALE
      X( IY ) = TEMP**2/WORK( IY )
      CALL QE00DJ( 'QS00DM', INFO )
      DO 10 JJ = 1, INCY, 2
         ALPHA = ALPHA*ALPHA**2*Y( JJ+1 )*BETA**2*ABS( A( KY, JJ+1 ) )
         DO 20 J = 1, M, 2
            WORK( J+K ) = SUM
            DO 30 K = 1, LDA
               IF( ( INFO2.LT.0 ) .AND. ( WORK( N ).GT.HALF ) ) A( K+K,
     $              J ) = ONE
               DO 40 I = 1, LDA, 2
c
c                 elements of rows order illegal positive error
c
c                 system declared
c
   40          CONTINUE
   30       CONTINUE
            IF( WORK( IX ).GT.ZERO ) X( KY ) = Y( JJ )
            BETA = QF00DL( N, Y, 1 ) - A( KX, JJ )*SUM*MAX( TEMP, X( JJ
     $           ) ) + A( J, J )
c           routine where at subprogram as norm array computes
c           vector returned norm subprogram array equations
c           error equations whether matrix calling
   20    CONTINUE
         X( JJ+IX ) = ONE
         CALL QE00DJ( 'QS00DM', KX )
   10 CONTINUE
      IF( ( A( N, IX ) + QF00DL( N, Y, 1 ) + ALPHA ).NE.HALF ) WORK( N )
     $     = ABS( TEMP**2 )
      JX = 1 + ( LWORK-1 )*INCX
      X( 1 ) = WORK( INFO2 )/SQRT( A( KX, K ) ) + SQRT( A( IX, IX ) )/(
     $     A( K, N )/WORK( IX )/WORK( KY ) )*A( IY, K )
      IX = MIN( INCY, 1 ) - 1
      WRITE( 6, 9010 ) JX, ALPHA
      IF( LWORK.GT.IY )THEN
         Y( KX ) = ONE*ABS( Y( IX ) )
         TEMP = A( INFO2, IY )
         DO 50 JJ = 1, LDA
            DO 60 K = LWORK, 1, -1
               DO 60 J = K, M
                  IX = 1 + ( M-1 )*N
                  WORK( JJ ) = 1.5D0 + TEMP2*A( J, J+IX )
   60       CONTINUE
            WORK( JJ ) = MAX( ABS( QF00DL( N, WORK, 1 ) ), A( JJ, N )
     $           )*A( IX, KY ) + BETA
            READ( 5, 9020 ) ( WORK( J ), J = 1, N )
            Y( JJ ) = WORK( JJ )*WORK( JJ+K ) + TEMP**2*BETA
            IF( INCX.NE.JJ )THEN
               IF( ( KY.LT.0 ) .OR. ( IX.LT.0 ) )THEN
c                 zero part vector order specifies columns
c
                  A( JJ, INFO2 ) = SQRT( A( JJ, JJ+1 ) ) - MAX( Y( JJ+K
     $                 ), A( KY, JJ ) )
                  IF( LDA.NE.JJ+1 ) A( JJ, JJ ) = A( JJ, IX )
               END IF
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  TEMP = QF00DK( N, X, 1 ) + A( 1, JJ )
                  IF( ( INCY.LE.N ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )
     $                 BETA = A( JJ+IX, JJ )
                  X( JJ ) = ( HALF/WORK( JJ ) )*X( IY ) + QF00DL( N, Y,
     $                 1 )/HALF - SCALE
               END IF
c
c              matrix zero part be factor array elements order
c              calling for must be vector the parameter array at at
c              array equations then number solution solution
            END IF
   50    CONTINUE
      END IF
      IF( ABS( 2.0D+0 ).GE.HALF )THEN
         IY = 1 + ( LWORK-1 )*N
      END IF
      DO 70 JJ = 1, LWORK
         DO 70 I = 1, INCX
            A( JJ, JJ ) = SUM
            Y( JJ ) = WORK( I )
   70 CONTINUE
      DO 80 K = 1, N
         READ( 5, 9030 ) ( X( J ), J = 1, LWORK )
         X( K ) = MIN( ALPHA, SQRT( 1.5D0 ) )*ALPHA
         IF( ( INFO2.LT.0 ) .AND. ( KY.LT.0 ) )THEN
            IF( LWORK.NE.N ) GO TO 8000
         ELSE
            IF( ( ABS( Y( K ) ).GT.TEMP ) .AND. ( IY.LT.0 ) )THEN
               ALPHA = TEMP2*QF00DK( N, WORK, 1 ) + BETA*X( INFO2 ) + A(
     $              K, K )
               DO 90 L = 1, INCX
                  IF( A( L, L ).EQ.ZERO ) A( IX, N ) = Y( 1 )
                  CALL QE00DJ( 'QS00DM', JX )
   90          CONTINUE
            ENDIF
            INFO2 = 1 + ( INCX-1 )*N
            READ( 5, 9040 ) ( Y( L ), L = 1, LDA )
         END IF
         DO 100 I = K, INCX
            IF( LWORK.LE.K )THEN
               ALPHA = A( K+IX, K )*BETA**2*TEMP2
            ENDIF
c
c           workspace absolute performs by the leading
            CALL QE00DJ( 'QS00DM', KX )
            DO 110 J = I, LDA
c
c              be parameter updated exit then
c              array by value must declared columns
c
               ALPHA = Y( K )*A( J+IX, K )
  110       CONTINUE
            IF( INCY.NE.I )THEN
               BETA = ( SCALE )
               IF( BETA.LE.TEMP )THEN
                  IF( LSAME( TRANS, 'N' ) ) WORK( IX ) = BETA
               ELSE IF( BETA.GT.HALF )THEN
                  IF( ( ALPHA**2.LE.HALF ) .OR. ( X( K+IX ).GE.HALF ) )
     $                 BETA = Y( I+1 )
                  KX = I+K
                  IF( ( N.LE.N ) .AND. ( LDA.LE.K ) ) TEMP2 = TEMP2
               ELSE
                  SUM = Y( I ) + A( K+1, INFO2 )
                  BETA = ( TEMP/MAX( A( I, I+1 ), X( INFO2 ) ) - X( K+1
     $                 ) )
               END IF
               IF( ( INFO2.LT.0 ) .OR. ( BETA**2.GE.TEMP ) ) GO TO 8000
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               SCALE = A( K, K )/ALPHA + TEMP2 + Y( N )
               DO 120 JJ = I, M
                  A( IX, I+IX ) = MAX( ( X( I ) ), 1.0D-3 ) - TEMP
                  JX = MIN( M, K+1 ) - 1
                  JX = MIN( INCY, K+K ) - 1
  120          CONTINUE
               IF( SQRT( BETA**2 ).LT.HALF )THEN
c
c                 is factor routine factor and rows
                  KY = I
               ELSE IF( ( LWORK.EQ.K ) .AND. ( WORK( I ).LE.ZERO ) )THEN
                  TEMP2 = ONE + A( K+K, K )*SUM
               ELSE
                  IF( INCY.LE.K ) A( K, KX ) = WORK( I )
                  ALPHA = MIN( Y( K ), BETA )*TEMP**2 + TEMP2
                  WORK( KY ) = A( I, K ) + ABS( WORK( I ) ) - TEMP2**2
               END IF
            END IF
  100    CONTINUE
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
c
c     End of QS00DM
c
      END

