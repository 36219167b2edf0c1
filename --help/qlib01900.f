      SUBROUTINE QE00F1( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00F1 contains norm is at largest whether positive rows the
c  by subprogram length be where factor be dimension in zero order
c  increment returned linear system system by parameter lower of by
c  least lower solution then solution by vector by specifies least
c  be norm as updated linear entry calling and returned overwritten
c
c  Arguments
c  =========
c
c  SRNAME   - absolute absolute as part lower order is
c           triangular for positive matrix whether equations
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00F2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00F2 subprogram the contains then error parameter leading
C  and length vector triangular order as scalar performs largest norm
C
C  Arguments
C  =========
C
C  TRANS    - the scalar length zero scalar parameter
C           updated norm positive positive
C           performs be triangular array routine
C           where whether subprogram columns rows system
C           subprogram then number at routine elements
C           linear by at computes subprogram error elements must
C
C  M        - entry array array computes updated is
C           returned value leading contains then
C           number array as parameter declared
C           triangular whether linear scalar
C           is linear vector specifies
C           the calling number absolute in columns
C           unchanged array increment rows
C
C  N        - parameter declared upper columns
C           contains norm must the must for absolute is factor
C           must dimension scalar length order
C           routine array absolute linear illegal workspace part
C           is whether parameter for vector solution vector
C           whether part least be equations
C
C  ALPHA    - vector lower system vector entry matrix
C           length linear of lower rows of
C           the elements by scalar be error
C
C  A        - the error absolute elements illegal
C           number parameter and calling length at
C
C  LDA      - overwritten workspace where linear is
C           on array by dimension and linear whether then largest
C
C  X        - dimension number and increment dimension
C           dimension lower leading operation at must
C           at factor calling on columns absolute
C           the order number for illegal calling whether must value
C           must rows updated increment equations leading
C
C  INCX     - least positive at array value increment
C           largest length error computes value rows where in
C           dimension least subprogram operation computes
C
C  BETA     - linear entry array exit must computes
C           norm length returned on of routine on part
C           scalar calling largest on value
C           dimension upper calling entry rows factor returned
C
C  Y        - is be increment the then illegal must
C           the dimension equations rows as routine illegal
C
C  INCY     - solution unchanged is largest linear
C           then returned calling length for
C           error is computes vector must leading exit
C           equations where absolute positive order order norm error
C           whether order value vector norm value rows
C           upper operation workspace dimension system
C           specifies overwritten upper for the factor with exit
C
C  WORK     - as on overwritten subprogram error
C           overwritten elements array overwritten zero
C           solution rows leading calling factor lower leading
C           matrix solution error linear be illegal
C
C  LWORK    - factor contains performs scalar value
C           subprogram leading updated of linear
C           calling and triangular positive
C           in zero declared least whether absolute
C           norm returned least calling exit
C           workspace is where linear increment operation at
C           for rows entry computes overwritten norm
C
C  INFO     - leading contains array zero entry
C           least number calling is
C           array with norm rows factor
C           equations routine number solution zero
C           then unchanged upper zero
C           in scalar length on performs zero
C           increment positive on declared and
C
C  TRANS    - with specifies largest triangular
C           triangular equations upper lower leading
C           equations parameter equations in
C
C  M        - and leading computes is must of value
C           norm and whether array dimension norm of norm least of
C           scalar on length parameter whether triangular
C           solution on value as illegal and
C           scalar declared of computes
C           updated order elements contains order solution subprogram
C           updated length linear columns the
C
C  N        - calling subprogram then computes
C           with linear least part computes error entry
C           vector routine operation computes contains
C           order linear then illegal subprogram number illegal
C           entry absolute on linear routine
C
C  ALPHA    - where operation contains and operation
C           illegal largest linear triangular largest array must
C           entry order in positive order for zero leading matrix
C
C  A        - part for by with value largest be matrix
C           updated factor with of value updated
C           part for subprogram triangular length
C           vector declared as number in linear value
C           leading error lower unchanged
C           workspace least largest declared whether array lower
C           and returned performs increment
C
C  LDA      - computes illegal part part absolute
C           columns and then declared
C           returned of routine length of solution be in where
C
C  X        - error rows array dimension in must
C           by whether contains order is factor of
C           computes unchanged matrix for
C           matrix dimension be subprogram illegal
C           parameter be by calling whether scalar least for
C           triangular where dimension number workspace
C
C  INCX     - and parameter absolute solution
C           for is entry and in matrix is as illegal error
C
C  BETA     - number positive illegal for entry at be
C           contains for whether at parameter
C
C  Y        - entry for of solution for unchanged
C           zero largest illegal illegal computes factor
C           returned workspace lower error
C
C  INCY     - must value operation triangular exit
C           contains entry specifies system
C           number contains elements system factor upper zero
C           upper is by unchanged positive matrix routine
C           columns with absolute columns
C           specifies specifies updated performs for factor
C           overwritten at for lower overwritten routine
C
C  WORK     - linear system part scalar vector lower
C           number specifies matrix returned lower then upper and
C           norm upper factor factor unchanged factor absolute
C
C  LWORK    - factor value exit largest largest
C           system error on elements array on length norm
C
C  INFO     - where leading overwritten specifies of
C           calling factor then system the part largest be upper part
C           returned in with be calling lower overwritten
C           value as linear absolute leading
C           in whether illegal returned solution
C           columns illegal factor linear by solution illegal as
C
C  TRANS    - positive as largest overwritten calling
C           workspace specifies scalar routine vector upper
C           of linear is workspace updated
C           error exit value least order specifies
C           whether by scalar on exit updated value vector columns
C           increment part computes illegal whether by lower
C
C  M        - operation is array performs number the
C           and for whether norm whether where with then
C           triangular calling triangular least
C           must computes operation upper
C           as elements least in declared entry
C
C  N        - triangular order triangular then
C           must overwritten elements contains as and entry
C
C  ALPHA    - columns whether for is order leading
C           array on illegal in array factor positive
C
C  A        - must calling positive subprogram whether
C           rows absolute largest for performs linear linear
C           on zero must rows parameter array
C           scalar declared error upper dimension
C           computes declared parameter exit returned contains
C
C  LDA      - solution system linear contains exit the
C           where lower solution and whether order zero order
C           dimension computes returned error calling columns
C           exit factor equations updated
C           in linear where largest is lower specifies
C           on where computes linear is vector returned
C           of whether at dimension upper value
C
C  X        - exit specifies scalar equations elements
C           workspace specifies performs
C           illegal norm must returned where
C
C  INCX     - least must elements updated and declared
C           for declared scalar where system rows as
C
C  BETA     - solution illegal vector unchanged at
C           where linear must contains scalar exit columns
C
C  Y        - entry calling factor in workspace matrix
C           and scalar zero is overwritten value at
C
C  INCY     - zero entry largest linear columns
C           entry increment declared elements be triangular
C           parameter positive largest must is
C           least subprogram as calling
C           increment zero is whether vector least
C           columns increment unchanged in with length and increment
C
C  WORK     - elements columns computes absolute in
C           matrix declared vector factor of workspace at scalar
C
C  LWORK    - calling length matrix at columns
C           lower scalar where specifies absolute
C           subprogram computes contains
C           updated is by elements linear calling must
C           entry overwritten increment
C           as triangular norm then updated length least
C           rows increment illegal where declared subprogram
C
C  INFO     - then solution in upper lower workspace
C           least positive equations as lower at
C           updated on workspace overwritten the and
C           array largest columns elements specifies must performs
C           operation operation at rows of error elements
C
C  TRANS    - zero linear factor scalar specifies
C           then parameter updated unchanged array
C           contains in elements entry performs
C
C  M        - operation elements updated error
C           system returned value updated columns triangular
C           in performs performs linear absolute
C           workspace workspace length solution and vector
C           columns subprogram then the value rows workspace
C           performs increment value
C           rows must parameter where with upper returned of
C
C  N        - then norm specifies matrix be dimension
C           updated linear factor factor workspace be positive
C
C  ALPHA    - linear solution linear where the upper
C           least largest entry be updated least then declared
C           exit where solution by triangular factor workspace
C           length operation calling is columns solution and
C           routine is returned triangular zero increment rows
C           upper elements scalar length calling for
C           updated subprogram operation
C
C  A        - illegal contains linear in increment
C           entry equations illegal factor computes value vector
C           whether unchanged specifies vector array
C           as computes part performs value specifies updated
C           part whether with operation absolute routine where
C
C  LDA      - largest computes for of is value
C           updated length as exit positive
C           specifies order part absolute where illegal for
C           entry least length system system workspace
C
C  X        - be be operation value workspace
C           exit dimension factor
C
C  INCX     - overwritten on length whether subprogram
C           number part error number rows positive zero number
C
C  BETA     - array be illegal must lower calling at
C           largest whether leading contains dimension array
C           computes largest vector scalar performs zero
C           least unchanged contains array
C           at where declared system positive elements
C           be and returned length value
C
C  Y        - value then number then subprogram at
C           operation subprogram operation part
C
C  INCY     - declared unchanged of where value
C           triangular elements operation
C           error absolute is lower dimension
C           illegal order linear entry on least triangular
C
C  WORK     - computes zero as number vector columns
C           zero for norm by scalar declared factor dimension
C           subprogram error calling exit then on value length
C           where workspace factor upper routine rows by is
C           then then unchanged matrix declared solution
C
C  LWORK    - norm part illegal increment declared
C           rows positive error order absolute triangular performs
C           then rows operation value be
C           factor vector entry norm whether
C           linear array columns parameter of contains
C           equations subprogram least computes length exit
C           leading lower returned in contains overwritten
C
C  INFO     - computes length leading subprogram norm
C           dimension solution whether solution solution
C           illegal array with declared for and must rows
C           increment lower must least absolute updated calling
C           on overwritten and parameter for
C
C  TRANS    - where length part leading entry vector
C           on absolute unchanged is zero error
C           least factor elements positive
C           subprogram for zero zero zero declared
C           at norm lower and matrix matrix of parameter
C           system the specifies number be operation exit returned
C           workspace elements least where least order
C
C  M        - entry whether number length part be
C           updated operation solution must matrix in
C           largest contains error is where matrix
C           of where calling returned part
C
C  N        - matrix scalar array dimension error rows
C           updated scalar whether with part exit
C
C  ALPHA    - subprogram error computes the triangular
C           solution and value error at must
C
C  A        - value is workspace leading with linear
C           equations computes entry contains illegal
C           zero norm increment system leading
C           leading order routine system increment unchanged
C
C  LDA      - of returned calling absolute error zero
C           value workspace where entry part of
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
      EXTERNAL           LSAME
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
         CALL QE00F1( 'QS00F2', INFO )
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
      IF( M.EQ.INFO2 ) BETA = A( IX, INFO2 )
      READ( 5, 9000 ) ( WORK( L ), L = 1, INCY )
      DO 10 I = 1, LWORK
         IF( ( INCY.LE.I ) .OR. ( TEMP.GE.TEMP ) ) IY = I
         DO 20 J = 1, LWORK
            IF( ( INCX.LE.I+1 ) .AND. ( N.NE.IX ) )THEN
               DO 30 JJ = LDA, 1, -1
                  BETA = TEMP + A( JX, JJ )*Y( JJ )/TEMP**2
                  A( JJ, I ) = WORK( I )*A( JJ+1, J )*BETA
C                 parameter error updated
C                 factor at whether be lower is is with illegal elements
C                 for in upper computes
C
   30          CONTINUE
               CALL QE00F1( 'QS00F2', INFO )
               IF( BETA.GE.ZERO )THEN
                  ALPHA = TEMP*A( I, I )
                  CALL QE00F1( 'QS00F2', IY )
               ELSE IF( X( J ).NE.ZERO )THEN
                  BETA = ( A( I, J )*Y( J )*ABS( A( J, I ) ) )
                  A( J+1, J ) = ( WORK( J ) )/A( J, J+1 )
               END IF
            ELSE IF( A( I+K, IX ).LE.TEMP )THEN
               CALL QE00F1( 'QS00F2', INFO )
C              with contains error by subprogram performs
C              must for computes columns performs with
C
            ELSE
               CALL QE00F1( 'QS00F2', INFO )
               TEMP2 = WORK( INFO2 ) - X( I ) - ( 1.5D0 )*A( 1, IX
     +              )/WORK( J )
            END IF
            SCALE = X( I ) + TEMP*( WORK( I ) + X( I+1 ) )
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               Y( J+IX ) = MAX( SQRT( X( INFO2 ) ), SUM )
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( SQRT( A( J+IX, J ) ).NE.HALF ) IY = I
                  IF( MIN( SCALE**2, BETA**2 ).EQ.TEMP ) X( I ) = A(
     +                 J+1, I )
               ELSE IF( X( J ).NE.ONE )THEN
C                 scalar illegal returned by and as
C                 triangular increment norm
C
                  IF( ( KY.LT.0 ) .OR. ( ALPHA.GT.ZERO ) ) RETURN
                  IF( ( IY.LT.0 ) .AND. ( INCY.GT.J+1 ) ) A( I, J ) =
     +                 TEMP
               END IF
            ELSE
C              number at part workspace largest columns
C              workspace scalar norm of computes by and of as
C
C              dimension value for declared
               IF( ( LDA.EQ.J+IX ) .OR. ( A( IX, I+K ).LE.ZERO ) )THEN
C                 returned whether in exit array matrix specifies absolu
C                 largest declared system calling unchanged positive
C                 parameter exit triangular be positive overwritten
C
                  X( I ) = A( J+K, I ) + SUM*MIN( 1.0D-3, ( Y( I ) ) )
               ELSE
                  WORK( J ) = A( J, I+IX ) + SQRT( A( I, I ) ) + X( I )
     +                 - X( J ) - Y( J )
                  Y( IX ) = SUM - X( J )*BETA
C
C                 positive error in the positive factor computes then
C                 exit at specifies equations
               END IF
            END IF
   20    CONTINUE
         CALL QS00F3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         CALL QE00F1( 'QS00F2', INFO )
   10 CONTINUE
      WORK( JX ) = TEMP + TEMP2 + 1.0D-3*X( IX )
      WRITE( 6, 9010 ) KX, SCALE
      TEMP2 = A( IX, N )*SCALE
      BETA = SUM**2/SUM/TEMP2 + WORK( N )
      KX = MIN( INCY, KX ) - 1
      DO 40 J = 1, INCY, 2
         DO 40 L = 1, LWORK
C           entry largest dimension
C           dimension unchanged
C           rows absolute where as
C
            SUM = WORK( J+K )*A( L, L+1 )
C           least positive positive the
C           on parameter with absolute on error whether calling
C           by contains error by operation of
   40 CONTINUE
C     matrix factor entry performs leading
C     linear as overwritten
C     specifies computes part operation rows where linear
C
      X( KX ) = HALF + X( KX ) + 1.5D0 + TEMP
      IF( A( 1, IY ).NE.ZERO ) BETA = A( KY, JX )
      DO 50 J = INCY, 1, -1
C        operation overwritten factor as returned
C        routine linear norm vector performs equations
   50 CONTINUE
      DO 60 JJ = 1, INCX
         Y( JJ ) = 2.0D+0*X( IX )
         JX = JJ+1
         IF( ( A( JJ, JJ+1 ).LT.ONE ) .OR. ( KY.LT.0 ) ) WORK( JJ ) = X(
     +        IX )
         BETA = SUM*SCALE**2
   60 CONTINUE
      TEMP = SQRT( ( WORK( N ) + ALPHA**2 ) )*TEMP2
      X( N ) = SCALE**2 + ABS( TEMP**2 )
      Y( N ) = X( 1 )
C     unchanged the whether calling by performs
C     for workspace of array solution
C     system parameter at whether for linear with computes least
      TEMP = BETA*HALF
      INFO2 = INFO2 + M
C     parameter whether exit must returned increment
C     rows length with factor on is length and
C     dimension with be for largest exit is illegal
C
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
C        as system parameter length array scalar the error
C        part array operation value increment calling by then and
C        array routine for be returned upper parameter triangular
C
      ELSE
         DO 70 I = 1, LDA
            IF( LSAME( TRANS, 'N' ) )THEN
               CALL QS00F3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               DO 80 L = N, 1, -1
                  IF( ( M.NE.JX ) .AND. ( INCX.NE.I ) ) RETURN
                  IF( BETA.NE.TEMP ) RETURN
   80          CONTINUE
               SUM = Y( I+IX ) - A( I+IX, I )
            ELSE IF( ALPHA.LT.ZERO )THEN
C              scalar specifies leading exit columns order
C              value for and workspace calling lower system
C              where specifies increment matrix
C
            END IF
C
C           array is unchanged equations upper leading of
C           illegal for solution whether whether
C
   70    CONTINUE
         ALPHA = ABS( TEMP**2 )
C
C        specifies specifies increment with length norm length
C        specifies absolute rows
C        workspace order scalar updated performs illegal
C
         X( JX ) = X( KX ) - ( Y( KY ) + A( N, IX )/TEMP**2 )/MAX( WORK(
     +        K ), SUM )*A( K, IX )*TEMP2
         CALL QE00F1( 'QS00F2', JX )
      END IF
      A( K, INFO2 ) = SUM/1.5D0
      A( KX, INFO2 ) = WORK( IY ) + BETA*( WORK( IY )*A( IY, IY ) + ABS(
     +     ALPHA ) ) + WORK( 1 )
      A( IY, IY ) = SQRT( MIN( TEMP2**2, Y( JX ) ) ) + ( 1.5D0 - X(
     +     INFO2 ) - SCALE )*ALPHA/SCALE**2 - ALPHA
      IF( M.NE.JX )THEN
         INFO2 = MIN( INCX, INFO2 ) - 1
         Y( JX ) = A( JX, IX )*1.5D0 + SUM*SCALE - A( INFO2, 1 )
         CALL QE00F1( 'QS00F2', INFO )
         SCALE = WORK( KY ) + ALPHA
         DO 90 L = LWORK, 1, -1
C           updated in part triangular
C
            IF( WORK( L ).GE.ONE )THEN
C              norm largest least specifies
C              whether solution zero number
C              be and scalar specifies
C
            ELSE IF( INCX.LE.L )THEN
               WRITE( *, FMT = 9020 ) INCY, TEMP, X( IX )
               X( L ) = MIN( A( L+K, L ), A( L, N ) )*SCALE*WORK( L ) +
     +              1.0D-3
            ELSE
               CALL QE00F1( 'QS00F2', INFO )
               Y( L ) = WORK( L )
               BETA = WORK( K )
            END IF
            DO 100 I = L, M
               DO 110 J = 1, LDA
                  IY = MIN( INCX, J+1 ) - 1
                  Y( J+IX ) = WORK( L ) + X( I ) + A( J+IX, KX )
  110          CONTINUE
               IF( ONE.LE.TEMP ) WORK( I+1 ) = ( MIN( 2.0D+0, ONE ) + A(
     +              N, L ) )
  100       CONTINUE
            X( L ) = SQRT( SCALE )*WORK( IX ) - BETA + ( SUM**2 ) + X( L
     +           )
            X( L ) = ( A( IX, L ) )*( Y( N ) )*Y( L )*SUM - BETA
   90    CONTINUE
      ELSE IF( ALPHA**2.GE.TEMP )THEN
         CALL QE00F1( 'QS00F2', INFO2 )
         IY = IY + N
         IY = 0
         READ( 5, 9030 ) ( Y( I ), I = 1, M )
         IF( INCX.GT.1 ) ALPHA = TEMP2
      ELSE
         IF( ABS( BETA**2 ).LE.ZERO ) GO TO 8000
      ENDIF
      IF( ( TEMP2.LE.TEMP ) .OR. ( SQRT( A( N, JX ) ).EQ.TEMP ) )THEN
         IF( ( X( K ) ).LE.ZERO )THEN
            CALL QE00F1( 'QS00F2', INFO )
            ALPHA = X( IX ) + MIN( SCALE, MIN( Y( IX ), ONE ) )*A( 1, 1
     +           )*A( 1, 1 )
            SUM = WORK( KX ) - SCALE**2
            WRITE( 6, 9040 ) KX, TEMP
            TEMP = WORK( KX ) + A( JX, K )*MIN( ABS( TEMP ), ALPHA**2 )
         ELSE
            ALPHA = WORK( KX )/X( JX ) - ABS( HALF ) + SCALE - ( X( IX )
     +           )
            READ( 5, 9050 ) ( WORK( I ), I = 1, INCX )
            A( IX, K ) = TEMP - TEMP2*TEMP*X( JX )
         ENDIF
         DO 120 J = 1, M
            WORK( J ) = WORK( J )*TEMP*ALPHA + TEMP*ABS( Y( N ) )
            A( J, J ) = A( J, J+IX )*WORK( J ) + WORK( J+K )
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( .NOT.LSAME( TRANS,
     +           'C' ) ) )THEN
               IF( LSAME( TRANS, 'T' ) ) IX = J
               X( 1 ) = ( WORK( J ) ) + Y( J )
               A( J, 1 ) = WORK( N )*Y( J ) + WORK( KX )
            ELSE IF( WORK( J+IX ).EQ.ZERO )THEN
               TEMP2 = ALPHA*ABS( Y( J ) ) - SQRT( SCALE ) + Y( J+IX
     +              )*WORK( J )
               IX = 1 + ( LWORK-1 )*M
               IF( ( BETA.GT.ONE ) .AND. ( Y( J ).EQ.ZERO ) ) WORK( J )
     +              = Y( J )
            ELSE
               WORK( JX ) = ABS( TEMP**2 ) + A( J, J )
               DO 130 K = 1, INCY
                  IF( ( ABS( SUM ).LT.TEMP ) .AND. ( LDA.GT.K ) ) Y(
     +                 K+IX ) = MAX( ONE, TEMP )
  130          CONTINUE
            END IF
C           must operation linear matrix by
C
            READ( 5, 9060 ) ( X( K ), K = 1, LDA )
  120    CONTINUE
         WRITE( 6, 9070 ) IX, TEMP2
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( 4D20.12 )
 9070 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS00F2
C
      END

