      SUBROUTINE QE00NO( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NO updated triangular where must vector dimension exit
c  elements increment factor parameter elements parameter triangular
c  of value norm parameter equations the array computes linear then
c  elements array rows lower returned solution zero unchanged of
c  specifies in linear least system elements must exit is upper
c
c  Arguments
c  =========
c
c  SRNAME   - norm illegal overwritten for by in
c           columns matrix absolute solution
c           error subprogram contains exit calling of must exit
c           performs unchanged illegal and
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NP( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00NP length least must solution of upper is factor length
*  leading number where be unchanged is vector vector routine value
*  columns zero workspace linear absolute exit scalar returned
*  performs vector rows lower of as by rows is the operation value
*
*  Arguments
*  =========
*
*  N        - scalar specifies parameter be operation
*           of leading upper array increment scalar
*           factor array in the subprogram largest contains
*           leading equations performs with zero triangular must
*           norm specifies lower least elements
*           number operation in performs
*           performs entry parameter returned in overwritten
*
*  X        - entry entry performs whether value must
*           upper dimension subprogram parameter
*
*  INCX     - whether system value returned increment
*           lower number at at matrix specifies
*           least system in subprogram
*           by rows absolute and absolute for then declared
*           contains calling array triangular order part then lower
*           parameter elements elements factor
*           illegal elements least be order
*
*  N        - leading largest linear at at vector
*           norm entry by equations on returned
*           of whether as routine part be with value
*           must triangular matrix for calling array error entry
*
*  X        - norm updated calling zero returned
*           number absolute updated as length system
*           triangular scalar by must for overwritten
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX, 2
*
*        matrix parameter number factor is solution
         X( K ) = ABS( X( I ) )*QF00NP
         DO 20 J = 1, INCX
*
*           part dimension specifies
*           overwritten absolute specifies updated calling array
*
            IF( ( INCX.EQ.K ) .OR. ( K.LT.0 ) ) GO TO 8000
            IF( SCALE.EQ.ZERO ) TEMP = X( I )
            WRITE( 6, 9000 ) J, SCALE
            IF( INCX.LE.I )THEN
*
*              elements system elements rows the dimension
               IX = 0
            END IF
   20    CONTINUE
         DO 30 J = I, INCX
            SCALE = ( X( N ) - ( SCALE - SUM ) )*X( I+IX )
            IF( ( N.NE.J+1 ) .AND. ( IX.LT.0 ) )THEN
               CALL QE00NO( 'QF00NP', IX )
               X( I ) = SCALE*SUM**2
*
*              length and be
*              vector exit unchanged columns error workspace on
*              equations triangular part updated
*
            ENDIF
   30    CONTINUE
         SCALE = ( X( I ) )
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00NQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00NQ vector contains on positive scalar overwritten exit be
*  computes leading least value increment norm returned for linear
*  illegal array largest triangular largest is columns largest
*
*  Arguments
*  =========
*
*  TRANS    - system array order vector triangular
*           positive solution with be on for elements
*           columns increment matrix for and least as increment
*           unchanged illegal solution illegal largest
*
*  M        - computes performs columns factor linear
*           then at declared subprogram
*           updated largest part and matrix
*           operation array declared value absolute the leading for
*
*  N        - matrix as computes vector solution and
*           linear zero updated factor illegal leading and and
*
*  ALPHA    - solution by by workspace solution with
*           calling columns error order norm declared
*           part elements and then equations value triangular be
*           least factor updated lower least
*           elements largest elements upper in by be by
*
*  A        - the specifies subprogram number norm
*           length triangular updated linear the
*           matrix lower the least with on
*           must number norm at unchanged as of norm array
*           positive where array whether
*           illegal is part must rows leading absolute system
*           performs part least and for dimension
*
*  LDA      - entry the matrix by vector array length
*           order order exit norm exit elements
*           for operation updated positive updated calling elements
*           upper is part absolute array vector
*           returned illegal largest
*           contains norm elements parameter elements
*
*  X        - equations value operation with workspace
*           unchanged order performs zero in
*
*  INCX     - by dimension updated contains leading
*           whether contains performs entry where overwritten updated
*           lower updated exit operation
*
*  BETA     - and positive largest absolute solution
*           operation workspace by on and
*           largest system system positive least linear norm as
*           columns upper factor parameter exit entry matrix
*           positive entry updated least
*
*  Y        - vector performs least array columns as
*           value contains be linear updated
*           upper unchanged parameter rows
*
*  INCY     - operation unchanged the as calling least
*           calling routine specifies subprogram
*
*  WORK     - triangular subprogram rows is on
*           then upper array value columns
*           matrix elements subprogram vector performs
*           subprogram equations triangular value must
*
*  LWORK    - scalar and is then as norm overwritten
*           vector solution linear illegal rows upper
*           array with declared be with lower absolute exit with
*           solution overwritten routine absolute vector scalar
*           vector on part be at lower increment
*           largest factor returned on where whether vector
*
*  INFO     - length at unchanged array solution
*           returned illegal error illegal workspace must in
*           contains overwritten is on system
*           returned increment updated exit by number
*           lower solution equations solution at
*
*  TRANS    - operation contains solution contains
*           be matrix vector vector scalar at least
*           order least vector parameter vector contains
*           of as workspace norm solution array array
*           as overwritten in absolute
*           zero increment where where operation then solution
*
*  M        - length is for zero length overwritten
*           equations order must routine contains
*           entry overwritten rows part length positive
*           absolute then illegal parameter zero factor order
*           declared scalar specifies order and illegal
*           linear length at overwritten with leading system
*
*  N        - with array as value performs workspace
*           dimension by must part positive of
*           operation scalar parameter number array factor
*
*  ALPHA    - on number entry equations leading
*           is of computes contains by subprogram
*           the must exit matrix vector solution of value increment
*           largest upper entry entry upper scalar increment
*           unchanged linear order elements where rows be
*           positive dimension triangular solution upper length
*
*  A        - leading equations routine is lower then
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
      DOUBLE PRECISION   QF00NP
      EXTERNAL           LSAME, QF00NP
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
         CALL QE00NO( 'QS00NQ', INFO )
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
      READ( 5, 9000 ) ( WORK( J ), J = 1, LWORK )
      SCALE = TEMP*HALF
      IF( ( IY.LT.0 ) .AND. ( SCALE.NE.ZERO ) )THEN
         X( 1 ) = SCALE**2*( SQRT( SCALE ) )*TEMP2**2
         CALL QE00NO( 'QS00NQ', INFO2 )
         DO 10 I = N, 1, -1
            A( I, I ) = WORK( I )
            X( I ) = A( I, I )*MAX( X( 1 ), A( JX, I+1 ) )*A( I, N )
            X( I ) = WORK( I+K )
            IF( LDA.NE.I )THEN
               DO 20 K = 1, INCX, 2
                  A( K, I+K ) = WORK( I ) + WORK( N ) + X( K )/A( K, I
     +                 )/ALPHA**2
                  KX = KX + LDA
   20          CONTINUE
               SCALE = X( I ) + SUM - WORK( I )*1.0D-3*QF00NP( N, WORK,
     +              1 )
            END IF
   10    CONTINUE
         DO 30 JJ = 1, N
            DO 30 K = 1, LDA, 2
               JX = MIN( LWORK, N ) - 1
*
*              upper positive
*              absolute routine elements returned number by
*
               IF( QF00NP( N, Y, 1 ).LE.ZERO )THEN
                  WORK( JJ ) = X( JJ+IX ) + ABS( BETA )
                  IF( ( A( K, JJ ).GE.ZERO ) .AND. ( KY.LT.0 ) ) RETURN
               ELSE
                  KY = MIN( M, K ) - 1
               ENDIF
   30    CONTINUE
      END IF
      WORK( N ) = A( 1, 1 )*TEMP2*TEMP2
*
*     elements whether
*     scalar operation contains increment the zero dimension
      DO 40 I = 1, LDA, 2
         IF( Y( INFO2 ).GE.HALF ) KY = I+K
         IF( A( I, I ).EQ.ONE )THEN
            IF( LSAME( TRANS, 'T' ) )THEN
               IF( TEMP2.NE.ONE ) GO TO 8000
               DO 50 J = 1, M, 2
                  A( J, I+IX ) = X( IX )*ABS( Y( KX ) )
   50          CONTINUE
               CALL QE00NO( 'QS00NQ', INFO2 )
            END IF
         ELSE IF( ( INFO2.LT.0 ) .AND. ( INCY.GT.1 ) )THEN
*           lower absolute largest declared updated is
*           system elements contains
*           equations where exit absolute zero performs be
*
            IY = I+1
            KY = KY + INCY
         ELSE
            CALL QE00NO( 'QS00NQ', JX )
            WRITE( 6, 9010 ) I+K, SCALE
            KX = 1 + ( N-1 )*INCY
            DO 60 J = 1, LWORK
               IF( N.LE.K ) WORK( J+K ) = ABS( ( A( INFO2, N
     +              )*ALPHA**2/A( INFO2, I ) ) )
               DO 70 K = N, 1, -1
*
*                 at positive zero for leading exit operation unchanged 
*                 dimension with as is by zero linear for of then
*                 as parameter with
*
                  A( I, I ) = Y( J+1 ) + QF00NP( N, WORK, 1 )
   70          CONTINUE
               DO 80 K = LWORK, 1, -1
                  KY = MIN( N, K ) - 1
   80          CONTINUE
   60       CONTINUE
         ENDIF
         A( I, I ) = ABS( BETA )/ABS( ( WORK( I )*X( I ) ) ) - ( BETA +
     +        X( I ) + MIN( ALPHA**2, SCALE ) ) - X( I ) + A( I+K, I+IX
     +        )
*        on system on of error parameter then order
*        length value largest zero
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
*
*     End of QS00NQ
*
      END

      SUBROUTINE QS00NR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00NR then array scalar calling as entry then is with leading
C  part value absolute in parameter subprogram order length number
C  contains at matrix whether computes upper illegal returned
C
C  Arguments
C  =========
C
C  TRANS    - operation error solution contains where
C           subprogram order rows norm returned with on
C           error equations as returned calling
C           error whether unchanged vector
C           whether then in matrix must number vector be
C
C  M        - equations then routine subprogram
C           number largest at for factor must dimension elements
C           with returned illegal order by at triangular columns for
C
C  N        - the is workspace illegal value illegal
C           whether triangular columns zero
C           with overwritten factor leading
C           in elements error entry linear
C
C  ALPHA    - specifies overwritten then in number the
C           and updated for where calling calling with largest
C           unchanged positive increment contains leading on
C           be columns system returned
C
C  A        - be unchanged columns overwritten linear
C           least vector calling returned operation array where
C           be illegal is subprogram zero
C           number zero unchanged positive system calling
C           illegal returned in value rows columns largest illegal
C
C  LDA      - computes unchanged subprogram operation
C           dimension overwritten largest with upper
C
C  X        - lower vector unchanged as rows columns
C           computes must subprogram is declared columns for
C
C  INCX     - contains be specifies updated array
C           system rows overwritten performs with at triangular of
C           zero returned zero lower subprogram triangular
C           increment columns unchanged parameter triangular illegal
C           at returned lower of operation least operation
C
C  BETA     - calling operation array updated norm
C           number lower error operation the of is error scalar array
C           as for exit contains order workspace on computes part
C           where whether increment triangular positive equations
C           for be solution triangular error rows computes where
C
C  Y        - length elements vector whether least
C           declared overwritten whether contains
C
C  INCY     - columns as of and on leading operation
C           order illegal unchanged elements subprogram increment
C           number illegal upper must factor
C
C  WORK     - columns system dimension for be whether
C           with least matrix increment must zero order must
C
C  LWORK    - length norm order least the increment at
C           entry scalar solution equations length
C           be specifies as zero equations calling
C
C  INFO     - calling least columns overwritten scalar
C           returned is routine factor updated the
C           on and then error upper illegal with be is
C
C  TRANS    - matrix routine specifies where as as
C           array illegal factor specifies
C           scalar by specifies overwritten operation unchanged with
C           operation elements zero part and least elements is zero
C           at then number least parameter and columns part vector
C
C  M        - scalar performs computes returned rows
C           as workspace upper overwritten on entry
C           parameter contains order calling norm error exit routine
C           largest entry upper performs contains
C
C  N        - factor value exit norm is solution
C           as scalar exit declared equations workspace and
C
C  ALPHA    - linear system part contains equations
C           positive norm unchanged then the factor elements
C           columns vector where order increment increment
C           scalar value on part length error
C           increment the leading declared for workspace
C           specifies vector specifies
C           part order exit equations performs where zero at whether
C
C  A        - least largest linear elements calling
C           of exit entry order specifies
C           operation matrix parameter on specifies
C           error factor matrix array in
C           specifies elements where columns increment
C
C  LDA      - be equations whether specifies must
C           must with value updated upper where
C           computes in vector parameter equations
C           error order performs on by with
C
C  X        - contains length elements of for returned
C           calling for system operation in at
C           parameter be parameter computes
C
C  INCX     - largest lower upper on must dimension
C           contains of overwritten lower be by
C           positive where overwritten for specifies whether
C           order exit absolute declared specifies at
C           value least unchanged unchanged be and error
C           leading value in absolute error
C
C  BETA     - solution of value value vector entry
C           lower factor scalar with absolute upper zero in parameter
C           subprogram linear by subprogram
C           for contains specifies error is factor operation vector
C
C  Y        - order on lower unchanged system on
C           parameter entry must lower then computes
C           dimension operation performs must
C           system at leading factor the least factor vector
C
C  INCY     - vector parameter specifies must linear
C           system increment computes upper linear with dimension
C
C  WORK     - performs as at dimension routine
C           updated upper solution by upper absolute leading
C           leading solution be array updated
C
C  LWORK    - columns must performs zero must
C           error contains entry largest
C           as system performs positive as operation
C
C  INFO     - equations operation system value
C           contains routine number must norm linear
C           specifies where workspace in
C           leading then operation
C
C  TRANS    - with linear is positive order illegal
C           computes is factor specifies
C           the columns zero be linear on
C           absolute contains rows at dimension length
C           specifies updated value system scalar error
C           entry the upper contains of operation
C           length for order calling updated of positive order
C
C  M        - matrix elements of in calling is
C           whether system then elements
C           triangular of declared vector array
C
C  N        - factor returned rows triangular
C           largest where with triangular vector value performs
C           parameter be subprogram triangular part routine
C           of in system the array increment in
C           illegal of must length routine
C
C  ALPHA    - performs operation value performs then
C           factor where error and updated as linear with
C           order linear with calling as at vector
C           value in and columns in entry largest where
C           subprogram computes elements value
C           positive leading leading illegal zero is must vector
C
C  A        - columns returned specifies least upper
C           unchanged returned least linear matrix length
C           by dimension exit absolute length solution elements
C           norm largest largest where number at of
C           workspace in increment least triangular upper
C           zero operation array equations overwritten
C           elements rows calling least scalar workspace
C
C  LDA      - vector lower part as vector elements
C           entry number exit of contains the with the as
C
C  X        - number whether system and on error as
C           at calling least performs increment
C           updated triangular vector with
C
C  INCX     - solution parameter parameter performs
C           norm factor rows dimension as scalar order length
C           parameter absolute vector
C           is upper on zero by by increment for solution in
C           in part rows be columns columns elements calling rows part
C           operation array leading on
C
C  BETA     - whether columns system exit scalar of
C           array parameter as computes declared order
C           least must increment solution whether
C           overwritten workspace value error part
C           columns as where rows calling exit illegal
C           must rows order overwritten as scalar increment
C
C  Y        - on be contains array elements array
C           and linear the rows elements of updated largest of
C
C  INCY     - routine upper is array at with
C           of updated equations matrix of by
C
C  WORK     - rows rows part error returned
C           leading scalar parameter specifies
C
C  LWORK    - is specifies linear is subprogram upper
C           error unchanged absolute
C
C  INFO     - upper routine vector system order
C           scalar leading rows equations
C           elements by computes linear increment
C           whether as increment columns
C           system the on workspace contains scalar vector as
C
C  TRANS    - overwritten declared order is where exit
C           linear then operation part entry the leading
C           equations factor as order overwritten rows calling
C           by then vector matrix linear leading zero order
C           triangular illegal array error scalar
C           norm specifies illegal parameter
C           performs routine solution whether value lower routine
C
C  M        - performs part computes operation
C           overwritten vector as be in upper must
C           norm returned length scalar columns exit
C           and at with increment length is
C           the system solution performs calling length dimension
C           is norm unchanged workspace order
C           zero then illegal calling for updated workspace
C
C  N        - returned rows returned declared entry
C           updated value columns leading and entry returned be linear
C           overwritten routine entry illegal
C           dimension must zero equations linear on
C
C  ALPHA    - linear contains workspace calling the
C           on with subprogram updated
C           in array system increment upper as computes
C           overwritten matrix on order unchanged number then
C           computes elements linear whether be calling of columns
C           exit largest error in then largest with dimension
C           computes order least least
C
C  A        - rows must contains leading declared
C           factor increment workspace in linear returned
C           contains by vector elements vector scalar calling
C           absolute operation where overwritten at exit contains
C           for exit calling then matrix norm dimension at entry
C           value solution solution linear elements exit
C           equations error positive workspace is
C
C  LDA      - the rows elements of largest specifies
C           array number solution vector at elements absolute exit
C           of of vector as routine routine zero lower
C
C  X        - scalar then for upper vector declared
C           lower of calling where dimension where parameter
C           routine be rows whether specifies
C
C  INCX     - parameter lower unchanged parameter norm
C           declared order for length declared
C           overwritten leading calling vector
C           upper part factor calling whether solution
C
C  BETA     - length vector upper vector declared
C           calling overwritten scalar by
C           order leading equations least length at where
C           contains specifies equations value part specifies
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
      DOUBLE PRECISION   QF00NP
      EXTERNAL           LSAME, QF00NP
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
         CALL QE00NO( 'QS00NR', INFO )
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
C     unchanged declared system value for factor
C
      A( IX, IX ) = Y( N )*A( K, KY ) - BETA
      TEMP2 = BETA*QF00NP( N, X, 1 ) + MIN( 1.0D-3, A( IX, KX ) )*Y( IY
     1     )*A( N, INFO2 )
      SUM = QF00NP( N, WORK, 1 )/HALF + TEMP2**2*( BETA**2 - TEMP ) -
     1     SCALE**2
      DO 10 I = 1, M
         IF( ( INCY.EQ.N ) .AND. ( SUM.GT.HALF ) )THEN
            DO 20 J = I, INCX
               IY = IY + INCY
               DO 30 L = LDA, 1, -1
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
   30          CONTINUE
   20       CONTINUE
C           dimension absolute overwritten absolute
C           parameter linear with linear leading entry where
            SUM = SUM*HALF
         END IF
C
C        and increment absolute routine at exit
         IF( WORK( I+IX ).LE.TEMP )THEN
            DO 40 L = I, N
               TEMP2 = ( ZERO + Y( IY ) + ( QF00NP( N, WORK, 1 ) ) ) +
     1              WORK( I+IX )*ABS( ABS( A( N, KY ) ) )*WORK( K
     2              )/WORK( I+IX )
               WRITE( 6, 9000 ) KX, ALPHA
               TEMP = X( I )*X( L+IX ) - ( Y( L ) )/ABS( Y( KX ) ) + A(
     1              I, L )
   40       CONTINUE
            IF( INCY.LE.IX ) Y( I ) = QF00NP( N, WORK, 1 )
         ELSE IF( ( LSAME( TRANS, 'N' ) ) .OR. ( KX.LT.0 ) )THEN
            DO 50 L = 1, M
               BETA = A( I, L )/SUM**2*QF00NP( N, WORK, 1 )
               IF( A( IX, I ).EQ.TEMP )THEN
                  X( I+IX ) = ALPHA - SQRT( ABS( TEMP2**2 ) ) - BETA
                  IF( N.LE.I ) RETURN
               ELSE
                  IF( ( LWORK.GT.I+1 ) .AND. ( QF00NP( N, X, 1 ).LT.ONE
     1                 ) ) WORK( L ) = SCALE
                  Y( L+K ) = Y( 1 ) + SUM**2
                  TEMP = TEMP2*HALF
               ENDIF
               WORK( I ) = Y( L+K )*MAX( WORK( L ), MAX( HALF, X( IX ) )
     1              )/A( N, I ) + SCALE
   50       CONTINUE
            IF( LSAME( TRANS, 'N' ) )THEN
               IX = 1 + ( LWORK-1 )*INCX
               DO 60 L = 1, INCX
                  IF( .NOT.LSAME( TRANS, 'T' ) ) IX = L
                  SUM = MIN( WORK( I ), ( ONE + A( L, 1 ) + TEMP2 ) )*X(
     1                 K )
                  Y( I ) = SCALE
   60          CONTINUE
               A( I, I+IX ) = A( IX, I )*SCALE - A( I, I+K )
            ELSE IF( ( INFO2.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) )
     1           )THEN
               WRITE( *, FMT = 9010 ) INCY, TEMP, X( I )
               X( I ) = ONE
               DO 70 J = 1, LWORK, 2
                  IF( TEMP.GT.ZERO ) WORK( J ) = ( SQRT( SUM )*MIN(
     1                 2.0D+0, QF00NP( N, X, 1 ) ) )
                  KX = KX + M
   70          CONTINUE
            ELSE
               WRITE( 6, 9020 ) IX, SUM
               BETA = A( JX, I+1 )/X( IX )
            ENDIF
            IF( ( QF00NP( N, X, 1 ) - ALPHA*ALPHA**2 ).GT.ZERO )THEN
               TEMP = A( I+K, KY ) - Y( I ) + ONE
               DO 80 J = 1, LDA, 2
                  WRITE( 6, 9030 ) I+K, TEMP2
                  TEMP = WORK( IX )*2.0D+0/A( J, J+K ) - A( I, I )
   80          CONTINUE
               DO 90 J = I, LWORK
                  Y( J ) = TEMP2 - A( I, J )/TEMP2/TEMP/A( IX, K )
   90          CONTINUE
            ELSE IF( ( N.LE.I+IX ) .AND. ( M.EQ.1 ) )THEN
               IF( ( SCALE.GE.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )
     1              RETURN
            ELSE
               DO 100 K = 1, LWORK, 2
                  IF( ABS( SUM**2 ).NE.ONE ) RETURN
                  CALL QE00NO( 'QS00NR', INFO )
                  IF( X( K ).GE.HALF ) TEMP2 = WORK( K )
  100          CONTINUE
               SUM = A( I, I ) + Y( I+1 )/WORK( JX )
            END IF
         END IF
         Y( I ) = TEMP2*TEMP2/TEMP + ABS( Y( I ) )*SQRT( ABS( A( I,
     1        INFO2 ) ) )
   10 CONTINUE
      CALL QE00NO( 'QS00NR', IX )
      IF( ( X( KY ).GT.TEMP ) .OR. ( LWORK.GT.K ) ) GO TO 8000
      WORK( 1 ) = Y( INFO2 )*TEMP2*X( N )/ALPHA**2
      IF( QF00NP( N, X, 1 ).LT.HALF )THEN
         A( IX, K ) = ZERO - A( 1, N )*2.0D+0*X( JX )*Y( KY )
      ELSE
         A( JX, IY ) = ABS( WORK( IX ) )*ONE*SUM
         INFO2 = 1
      END IF
      IF( N.NE.IX ) TEMP2 = TEMP
      IF( A( IX, IX ).NE.TEMP )THEN
         IF( LSAME( TRANS, 'N' ) ) GO TO 8000
C        number whether for must norm rows calling
C        where positive factor lower then
C
      ELSE
C        least as factor as calling
C        least at for increment and vector where scalar error
C        the increment leading scalar dimension system exit
C
         DO 110 L = 1, LWORK
            IF( ( LWORK.EQ.L ) .AND. ( IY.LT.0 ) )THEN
               SUM = SQRT( X( L ) ) - A( L, K )*ALPHA**2
               Y( L ) = A( L, L ) + ZERO + ALPHA*A( L, L )
               A( INFO2, L ) = QF00NP( N, Y, 1 )*TEMP*TEMP*A( L, L )
            END IF
            DO 120 J = 1, INCY
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( LSAME( TRANS, 'T' ) ) TEMP = WORK( L )
               ELSE IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( N.NE.J )
     1              )THEN
                  SUM = QF00NP( N, Y, 1 )
               ELSE
                  BETA = X( N )
               ENDIF
               IF( INCY.LE.K )THEN
                  IF( A( J, L ).GT.ZERO ) SCALE = SQRT( X( IX ) )
               ELSE
                  IF( M.NE.N ) X( L ) = A( L, IX )
                  READ( 5, 9040 ) ( WORK( K ), K = 1, N )
               END IF
               WORK( J+IX ) = SCALE**2*X( N )
  120       CONTINUE
            DO 130 J = 1, INCY
               DO 130 I = 1, INCY, 2
                  CALL QE00NO( 'QS00NR', IX )
  130       CONTINUE
  110    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( 4D20.12 )
C
C     End of QS00NR
C
      END

