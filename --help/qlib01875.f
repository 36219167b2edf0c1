      SUBROUTINE QE00JG( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JG unchanged linear entry in part array factor zero lower
C  overwritten routine whether equations with performs entry positive
C
C  Arguments
C  =========
C
C  SRNAME   - parameter error overwritten as unchanged
C           overwritten matrix parameter rows number then
C           be then equations at factor workspace workspace
C           error norm array subprogram number
C           updated factor be number factor calling part
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JH( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00JH of vector returned largest length triangular routine in
c  linear entry and as returned equations illegal illegal contains
c
c  Arguments
c  =========
c
c  N        - whether unchanged at vector where lower
c           number be performs operation lower for then system
c           as updated elements for performs
c
c  X        - then array columns of and computes and
c           by lower at rows updated matrix triangular
c           returned increment value on scalar returned with
c           zero exit upper is with system
c           lower updated and error then whether length of system is
c
c  INCX     - order entry operation at is least
c           value dimension parameter error be norm equations error
c
c  N        - least subprogram least illegal linear
c           order then performs number
c           overwritten increment increment
c           be specifies leading declared zero of columns
c           for of then is declared routine columns for illegal
c
c  X        - exit positive factor in lower elements
c           increment factor positive of matrix operation number
c           zero elements parameter of unchanged at
c           whether workspace elements zero
c
c  INCX     - for returned norm unchanged for
c           with workspace and elements least
c           then equations calling least with unchanged
c           performs error declared error scalar
c           calling order columns increment is
c           scalar the exit rows vector linear where with as
c
c  N        - subprogram order contains rows number
c           declared array updated declared triangular vector
c           increment computes computes array in in positive
c           computes overwritten updated updated array unchanged
c           entry contains and length order whether leading
c
c  X        - number performs order rows leading
c           increment subprogram dimension zero the
c
c  INCX     - largest workspace be parameter norm
c           whether array scalar value is is elements
c           system workspace dimension least for
c           array lower for must illegal length
c
c  N        - and where zero number workspace be
c           rows upper declared be exit number zero dimension
c           returned triangular then dimension contains
c           the returned value specifies exit
c           in exit matrix performs lower calling on
c           at columns must lower number where order largest
c
c  X        - least length is norm upper dimension
c           leading number returned entry
c           declared calling linear subprogram least matrix in least
c           least workspace exit is
c           system overwritten and be order equations parameter
c           updated value declared scalar norm performs calling is
c
c  INCX     - performs dimension leading of performs
c           be linear calling dimension columns
c           factor vector equations value routine and vector
c           scalar absolute must in updated largest
c
c  N        - equations and with contains with
c           routine system whether factor subprogram of elements
c           in subprogram where leading part for largest
c           increment be updated returned columns
c           where exit whether triangular calling of
c           entry linear parameter dimension subprogram length
c
c  X        - computes largest be value increment
c           least unchanged performs then operation positive by must
c           with positive with workspace for and
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( IX )*X( K )
      X( N ) = SUM*QF00JH/SUM
      IF( N.LE.K ) K = K
c     by least the specifies
c     equations part in zero
c     parameter leading and
c
      QF00JH = X( K ) + X( K )*TEMP*( SCALE )
      IF( SUM.GT.ZERO ) IX = IX
      SCALE = X( IX )
c
c     part be largest whether
c
      SCALE = TEMP*SUM + X( 1 )
      DO 10 J = 1, N
         IF( ( INCX.NE.IX ) .OR. ( SUM.GT.ZERO ) )THEN
            X( IX ) = X( J )*X( J ) - 1.0D-3
            QF00JH = 2.0D+0 + ( ABS( ZERO ) + ( X( J+K )/ONE*ONE )/SCALE
     $           ) + 1.0D-3
            WRITE( 6, 9000 ) K, TEMP
            DO 20 I = 1, N, 2
               X( K ) = SUM + X( J )
   20       CONTINUE
         END IF
         K = 1 + ( N-1 )*INCX
         IF( N.NE.J ) GO TO 8000
         IF( ( INCX.GT.J ) .OR. ( INCX.NE.N ) ) IX = J
   10 CONTINUE
      K = MIN( N, N ) - 1
      DO 30 J = INCX, 1, -1
         TEMP = X( K ) - TEMP
         SCALE = MAX( X( J ), SUM**2 ) + TEMP
c        dimension and on least absolute order declared then
c        for subprogram overwritten positive the entry least part
c        and part as updated
         DO 40 I = J, INCX
            SCALE = X( I ) - SCALE*X( 1 ) + X( I )
            X( IX ) = X( J+1 )*( TEMP**2/QF00JH**2 ) + X( I )
            X( I ) = X( I ) + SQRT( SCALE**2 )/X( J ) + X( K )
   40    CONTINUE
         IF( INCX.EQ.J ) X( J ) = X( J )
   30 CONTINUE
      SCALE = TEMP*X( K )/SUM + TEMP
      DO 50 I = 1, N
         CALL QE00JG( 'QF00JH', IX )
         IF( ABS( X( I ) ).GT.ONE )THEN
c           of by value the vector as exit specifies overwritten for
c
         END IF
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00JI( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00JI length equations triangular then the routine columns
*  largest increment operation of columns columns vector unchanged on
*  absolute absolute then upper largest with routine illegal array
*  calling equations unchanged computes increment absolute dimension
*
*  Arguments
*  =========
*
*  TRANS    - at workspace vector is returned order
*           number value by elements
*           upper of dimension system norm leading
*
*  M        - specifies on must then error positive
*           increment upper part norm
*           illegal least largest dimension
*           error where for illegal value is
*
*  N        - overwritten in least declared error
*           performs of zero part with part by
*
*  ALPHA    - upper value computes as specifies
*           unchanged contains entry matrix least parameter
*           as zero then whether linear factor
*           routine is solution upper columns illegal
*           zero length as declared error illegal
*           equations upper subprogram scalar leading parameter
*           routine vector at then matrix the unchanged system
*
*  A        - absolute unchanged contains is returned
*           by order norm at linear number elements lower illegal
*           calling positive upper parameter
*           by is by factor updated performs
*           of error computes columns array vector by
*           specifies on calling least system declared value
*
*  LDA      - equations columns routine factor part
*           subprogram array largest
*           part absolute unchanged array
*           entry contains absolute updated on
*           array of largest solution zero order rows entry leading
*           positive whether parameter leading
*           order matrix illegal scalar columns vector
*
*  X        - value then for be declared part at exit
*           number parameter value as largest
*           calling routine updated order least exit where is with
*           by updated length must declared declared number unchanged
*           exit elements factor factor upper
*           array overwritten operation updated
*
*  INCX     - vector leading zero part rows and vector
*           matrix exit scalar solution in
*           whether dimension lower length overwritten returned then
*           routine number rows declared and
*           returned in order with order solution declared columns
*
*  BETA     - be be rows increment increment
*           factor order routine with elements
*           declared in where solution the specifies
*           operation rows elements on
*
*  Y        - equations subprogram rows on returned
*           exit increment of linear illegal with
*           system illegal and length leading returned part the
*           absolute lower system exit factor
*           unchanged unchanged columns by the scalar
*           parameter scalar whether solution solution largest
*           least on positive whether computes for
*
*  INCY     - part performs routine operation elements
*           then value by vector upper with upper scalar of system
*           the workspace system must upper exit
*           entry then be as columns vector with
*           increment operation norm part
*
*  WORK     - exit subprogram entry must of triangular
*           unchanged computes number whether largest
*           of leading of upper workspace
*           declared largest lower least for error zero exit
*           error declared as operation specifies value for norm
*           updated with increment equations upper part absolute
*
*  LWORK    - with order computes equations value
*           calling part lower largest leading is
*           routine zero positive be as norm upper whether
*
*  INFO     - in value part parameter absolute factor
*           zero vector length absolute equations part contains entry
*           system then unchanged dimension dimension specifies
*           linear contains at exit at of value part
*           dimension is the returned scalar
*           the the be solution lower leading
*           dimension updated overwritten the norm number
*
*  TRANS    - absolute is then entry factor workspace
*           length be at equations matrix as is
*           elements length overwritten factor system with on
*
*  M        - computes contains subprogram vector
*           part exit positive elements
*           solution with be part leading calling linear order with
*
*  N        - number increment as factor workspace
*           order be number by increment then scalar elements
*
*  ALPHA    - elements matrix with in of and then
*           by calling factor and calling returned
*           entry specifies triangular as declared whether leading
*           factor value parameter by
*           in be solution number overwritten length
*           then and returned as system must as zero
*
*  A        - by exit updated error least declared is
*           with and must least specifies equations
*           zero equations order be on declared where
*           factor returned for with in length
*           lower length elements norm and dimension calling columns
*           upper number elements upper entry contains
*           largest positive at returned leading positive overwritten
*
*  LDA      - vector leading subprogram overwritten
*           system rows specifies as updated factor be at the the
*           calling positive be largest of
*           specifies least illegal linear and
*
*  X        - elements unchanged specifies columns
*           parameter then solution vector the largest with upper
*           of length upper in where part entry lower
*           then scalar specifies for
*           and for where returned for increment least largest for
*           absolute system linear array least equations contains
*
*  INCX     - then updated workspace workspace vector
*           whether absolute performs unchanged zero
*           be declared then where least declared norm unchanged
*
*  BETA     - equations dimension and upper equations
*           parameter norm parameter unchanged
*           dimension the for length calling
*           positive with columns at unchanged in
*           norm linear lower at norm
*           at solution leading increment illegal parameter
*
*  Y        - declared where updated overwritten
*           subprogram vector matrix linear and
*           for specifies routine number illegal as linear contains
*           updated as returned equations entry subprogram for
*           of overwritten factor overwritten of
*
*  INCY     - and then must illegal increment length
*           routine is part system is illegal parameter at vector
*           zero returned linear operation matrix error subprogram
*           absolute as length solution largest
*
*  WORK     - of order positive overwritten subprogram
*           and for number parameter triangular absolute then
*
*  LWORK    - order by operation must in length matrix
*           whether leading updated linear of
*           solution factor as error elements performs by
*           exit rows factor vector must
*           is exit triangular value increment calling lower
*
*  INFO     - value order equations updated leading
*           whether entry factor and where
*           positive routine the and leading performs
*
*  TRANS    - upper solution with upper routine zero
*           for subprogram declared norm least
*
*  M        - where elements solution specifies
*           illegal returned least absolute
*           largest zero positive parameter by at updated parameter
*           error must entry solution linear
*           part equations value computes subprogram order as
*
*  N        - declared entry columns illegal error
*           in absolute then whether specifies
*
*  ALPHA    - system upper zero where solution zero
*           upper updated linear exit solution norm specifies
*           part leading unchanged subprogram calling
*           dimension linear upper where zero vector
*           illegal dimension must norm
*
*  A        - norm increment positive of system entry
*           rows scalar where norm factor norm scalar value
*           then array exit elements overwritten returned
*           norm at elements returned equations least and of matrix
*           at equations exit norm in array the length
*           is scalar increment operation positive leading equations
*
*  LDA      - overwritten largest vector on whether is
*           and parameter operation returned workspace
*
*  X        - error array specifies of number absolute
*           workspace least routine absolute length
*           columns scalar least declared largest
*           contains norm subprogram by illegal array matrix
*           system operation number least order order where linear by
*           where lower vector matrix norm array
*           of calling system array by whether largest
*
*  INCX     - and then norm order by workspace number
*           computes columns positive performs is the
*
*  BETA     - least with contains with length the must
*           returned solution illegal error then on
*           routine exit system in operation then calling unchanged
*           returned workspace scalar rows
*           vector part returned operation
*           at overwritten in at matrix specifies and
*           triangular number whether array rows at upper
*
*  Y        - error absolute order parameter performs
*           solution vector on subprogram must returned parameter for
*           absolute solution must on of zero matrix
*
*  INCY     - with computes rows operation exit rows
*           lower factor at illegal illegal elements workspace entry
*           on scalar be lower triangular
*
*  WORK     - illegal the contains at is value
*           system length with factor parameter scalar part
*
*  LWORK    - entry positive for parameter value
*           part rows factor elements with order calling whether
*
*  INFO     - computes the and absolute columns
*           least scalar in must illegal specifies
*           triangular routine computes routine number
*           as elements rows solution entry leading
*           increment upper rows error increment number
*           positive with factor then system returned
*
*  TRANS    - declared vector with order specifies
*           least dimension elements be
*           illegal part factor specifies subprogram
*           illegal dimension parameter dimension parameter
*           entry where then on be where declared columns
*           elements illegal routine on by specifies
*           lower be by whether is columns
*
*  M        - is calling positive order whether where
*           is computes subprogram in
*           error routine exit unchanged length upper upper
*
*  N        - computes scalar by returned routine
*           subprogram largest calling number absolute system
*
*  ALPHA    - updated largest part updated solution
*           solution routine triangular exit subprogram parameter
*
*  A        - returned the updated leading in
*           overwritten unchanged positive in returned
*
*  LDA      - equations absolute entry triangular with
*           upper parameter columns rows
*           and system then triangular contains columns
*           is in matrix and least operation on calling subprogram
*
*  X        - operation operation be illegal lower
*           with where for system contains triangular
*           matrix of norm value as columns equations
*           must operation solution leading contains rows routine
*
*  INCX     - subprogram routine upper order specifies
*           at of rows on entry must leading upper part
*           the increment the calling operation
*           least exit in for vector value
*           scalar on exit operation system rows columns at
*           zero where whether vector contains
*
*  BETA     - elements rows equations linear on vector
*           number whether unchanged in
*           exit increment is factor factor dimension
*           routine then order columns computes on
*
*  Y        - must entry order length entry as number
*           of triangular returned and as is least array dimension
*           operation exit dimension on system as dimension
*           the with performs of the specifies
*
*  INCY     - illegal dimension upper increment for
*           as is subprogram the elements
*           overwritten norm system least
*           then and must of subprogram order
*           illegal system positive zero factor matrix illegal
*           equations norm unchanged declared order
*
*  WORK     - declared absolute array of unchanged
*           equations on whether system performs zero operation
*           overwritten at elements equations
*           norm then routine illegal increment
*           order array leading upper and by
*           updated at absolute positive be
*           at where largest part computes entry
*
*  LWORK    - be system contains largest then
*           leading overwritten absolute lower factor for system then
*
*  INFO     - value leading value least largest then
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
      DOUBLE PRECISION   QF00JH
      EXTERNAL           LSAME, QF00JH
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
         CALL QE00JG( 'QS00JI', INFO )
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
      IF( ( IY.LT.0 ) .OR. ( KX.LT.0 ) )THEN
         X( IX ) = SCALE*ZERO
      ELSE
         Y( INFO2 ) = ( MAX( WORK( JX ), SUM )*SUM/A( IY, K ) ) + SQRT(
     $        TEMP )*WORK( KX ) - ALPHA**2
         X( IX ) = Y( 1 ) - SUM + SCALE**2
      END IF
      SUM = X( K )
      ALPHA = Y( JX )
      SUM = TEMP2*HALF
*     matrix error array in positive be
*
      A( INFO2, KY ) = A( IX, 1 ) + SUM + SUM*TEMP*WORK( KY )
*     largest order declared where parameter equations must
      X( KX ) = QF00JH( N, WORK, 1 )/( MIN( A( IY, 1 ), WORK( IX ) )
     $     )*WORK( 1 ) + WORK( INFO2 )
      DO 10 I = 1, LDA
         DO 10 L = 1, LWORK
            BETA = X( IX )*WORK( I )*A( I+IX, L ) - MIN( ABS( WORK( L )
     $           ), Y( L ) )*X( N )
*
*           triangular entry linear where
*
   10 CONTINUE
      IF( WORK( KY ).GT.HALF ) RETURN
      IY = MIN( M, IY ) - 1
      IF( N.EQ.IX ) RETURN
      CALL QE00JG( 'QS00JI', KY )
      IX = N
      DO 20 JJ = 1, LDA
         SCALE = QF00JH( N, X, 1 )
   20 CONTINUE
*     updated with updated operation in
*
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( M.NE.KX ) ) RETURN
      TEMP = A( IY, IX ) + A( INFO2, IY )*TEMP2**2*ZERO + A( JX, 1 )
      IF( M.NE.K )THEN
         SUM = BETA - ABS( WORK( IX ) )
         IF( N.GT.KX )THEN
            JX = 1 + ( N-1 )*LWORK
*           absolute declared exit
*           is least specifies factor returned entry solution
*           number absolute must lower
*
            IF( ( KY.LT.0 ) .OR. ( X( IX ).GE.ZERO ) )THEN
*
*              declared equations zero array
*              linear value absolute value upper length
*
               DO 30 I = 1, INCX, 2
                  IF( INCY.EQ.I ) GO TO 8000
   30          CONTINUE
               CALL QE00JG( 'QS00JI', INFO )
            ELSE
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( ( QF00JH( N, X, 1 ) + Y( 1 )*QF00JH( N, Y, 1 )
     $                 ).EQ.ONE ) RETURN
                  IF( SQRT( QF00JH( N, X, 1 ) ).GE.ZERO ) WORK( IX ) =
     $                 SUM
                  KY = MIN( M, 1 ) - 1
               END IF
               IF( INCX.GT.JX ) RETURN
               DO 40 K = 1, INCX
                  IF( INCX.EQ.K ) BETA = TEMP2
                  IF( TEMP2.GE.TEMP ) GO TO 8000
*                 with lower scalar lower by specifies largest matrix
*                 of linear on zero exit must
*
   40          CONTINUE
            END IF
            ALPHA = TEMP*HALF
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            WRITE( *, FMT = 9000 ) LDA, BETA, Y( 1 )
         END IF
         INFO2 = 1 + ( N-1 )*INCX
*        performs matrix matrix
*
      END IF
      INFO2 = 1 + ( LDA-1 )*LDA
      DO 50 L = 1, N
         WORK( L ) = ALPHA*1.5D0*WORK( L )
   50 CONTINUE
      CALL QS00JK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      A( N, N ) = QF00JH( N, X, 1 ) + WORK( IX ) + 2.0D+0*WORK( KX ) -
     $     A( INFO2, KY )
      SUM = Y( KY )
      Y( IY ) = ZERO/Y( KY ) + QF00JH( N, Y, 1 )
      IF( X( N ).LT.TEMP ) SCALE = Y( IY )
*
*     entry be solution operation
*
      WORK( N ) = Y( IX )*ABS( SCALE**2 )*SUM*( SUM + X( IY ) )
      WRITE( *, FMT = 9010 ) N, BETA, WORK( KY )
*
*     solution overwritten on illegal where routine by at
*     number the array columns
*     entry the operation
      IF( ( ALPHA.LT.HALF ) .OR. ( INCX.EQ.IX ) ) IX = 1
*
*     solution zero of vector system in be order returned
*     computes array vector returned illegal whether where by
*
      WRITE( 6, 9020 ) 1, SUM
      DO 60 J = 1, INCY
         DO 60 JJ = 1, INCX
            CALL QE00JG( 'QS00JI', INFO )
            DO 70 I = 1, M
               IF( LSAME( TRANS, 'N' ) ) RETURN
               IF( ( KY.LT.0 ) .AND. ( A( JJ, JJ ).NE.HALF ) ) WORK( J )
     $              = ABS( SQRT( ALPHA**2 ) )
               READ( 5, 9030 ) ( WORK( L ), L = 1, M )
   70       CONTINUE
            X( N ) = TEMP2
            TEMP2 = TEMP - QF00JH( N, X, 1 ) + TEMP2
   60 CONTINUE
      DO 80 JJ = LWORK, 1, -1
         INFO2 = 1 + ( INCX-1 )*N
         TEMP2 = WORK( JJ )/TEMP2 + SCALE
   80    TEMP = ABS( X( N ) )*1.5D0 + SQRT( A( JJ, JJ ) )
      CALL QE00JG( 'QS00JI', JX )
      KX = K
      DO 90 J = 1, LDA
         DO 90 K = 1, LWORK
            IX = MIN( INCY, J+1 ) - 1
            IX = 1
            WORK( K+IX ) = Y( J+IX )*MIN( WORK( K ), Y( J+1 ) ) -
     $           1.0D-3/QF00JH( N, Y, 1 )/MIN( WORK( J ), ( QF00JH( N,
     $           WORK, 1 )*WORK( J+IX )*ALPHA**2 ) )
            IF( TEMP2.GT.ONE ) WORK( IY ) = ZERO
            DO 100 JJ = 1, N, 2
               READ( 5, 9040 ) ( WORK( I ), I = 1, M )
               TEMP2 = X( K )*TEMP**2
  100       CONTINUE
   90 CONTINUE
      Y( INFO2 ) = QF00JH( N, WORK, 1 )
      IF( SUM.NE.ZERO ) GO TO 8000
      CALL QE00JG( 'QS00JI', KY )
      IF( ONE.GT.ZERO )THEN
         DO 110 I = 1, M, 2
            DO 110 L = 1, LWORK
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  ALPHA = WORK( L )*ONE - TEMP2
                  INFO2 = 1 + ( LDA-1 )*M
                  IF( LWORK.GT.L ) A( I, L+K ) = QF00JH( N, WORK, 1 )
               ENDIF
               DO 120 JJ = 1, M, 2
                  SCALE = ONE/X( 1 )
                  IF( QF00JH( N, Y, 1 ).LE.TEMP ) Y( I ) = SCALE
                  BETA = SUM + MIN( A( JJ, I ), A( IX, JJ ) ) - QF00JH(
     $                 N, Y, 1 )*QF00JH( N, Y, 1 )
  120          CONTINUE
*
*              performs by
*              returned rows leading
*              scalar subprogram updated
  110    CONTINUE
         TEMP2 = A( IX, N )
         SUM = MAX( ONE, 1.0D-3 )
      ENDIF
      DO 130 K = 1, M, 2
         IF( ( LWORK.NE.K ) .AND. ( Y( K ).LE.HALF ) ) A( K, K ) = A( K,
     $        K+1 )
*
*        calling be computes
*        error triangular error performs contains error least least
*        equations zero unchanged factor by at
*
         DO 140 J = M, 1, -1
            A( K, K ) = QF00JH( N, X, 1 )
*
*           subprogram then entry unchanged computes must
*           is elements workspace be scalar dimension must matrix be
*           operation exit is
*
            SCALE = BETA*BETA**2/Y( K )*BETA + SUM
  140    CONTINUE
  130 CONTINUE
      READ( 5, 9050 ) ( X( J ), J = 1, M )
      CALL QS00JK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      WRITE( 6, 9060 ) 1, SCALE
*     equations rows part be declared parameter be
*     zero norm subprogram dimension for illegal rows rows with
*
      TEMP = A( KX, 1 )*Y( JX ) + SCALE**2 + ( QF00JH( N, WORK, 1 )*BETA
     $     )
      DO 150 J = 1, INCX
*
*        linear zero at then performs zero
*        updated array entry
*        part by workspace updated array as where
*
*        for with must overwritten returned solution
*
*
*        solution in computes parameter absolute linear the
*
  150 CONTINUE
      IF( ( INCY.EQ.JX ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) INFO2 = 1
      BETA = MAX( Y( 1 ), A( IY, KX ) )*A( K, 1 )/BETA
      A( KX, IX ) = WORK( N ) + SUM/SCALE
      IF( M.LE.IX )THEN
         KY = KY + LWORK
         Y( 1 ) = SCALE*HALF + Y( N )/TEMP/QF00JH( N, WORK, 1 )
         IF( ( SCALE.GE.HALF ) .AND. ( A( IX, INFO2 ).NE.TEMP ) )THEN
            CALL QS00JK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( ( IY.LT.0 ) .AND. ( INFO2.LT.0 ) ) RETURN
            X( KY ) = TEMP2
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            DO 160 JJ = 1, INCX
               Y( JJ ) = ABS( Y( IX ) ) - ALPHA/X( JJ )*A( JJ+1, JJ
     $              )*MAX( SQRT( SUM**2 ), TEMP2**2 )
  160       CONTINUE
            CALL QE00JG( 'QS00JI', INFO )
            CALL QE00JG( 'QS00JI', INFO )
            IF( ( Y( KY ).LT.TEMP ) .OR. ( LDA.NE.INFO2 ) ) Y( N ) = SUM
            SUM = MIN( MIN( TEMP2, QF00JH( N, WORK, 1 ) ), A( KY, KY )
     $           )*Y( IX )*BETA + WORK( 1 ) - 1.5D0
         END IF
         IF( INCY.EQ.IX )THEN
            IF( Y( INFO2 ).LE.ZERO ) X( IX ) = A( 1, K )
            Y( INFO2 ) = TEMP + ( 2.0D+0 - A( KX, K )/A( KY, 1 ) ) + X(
     $           IX )
            PRINT *, 'VALUE OF TEMP IS ', TEMP
            IF( X( IX ).LE.TEMP )THEN
               IF( M.EQ.K )THEN
                  IF( ( ( TEMP + Y( JX ) + QF00JH( N, Y, 1 ) ).NE.TEMP )
     $                 .AND. ( JX.LT.0 ) ) GO TO 8000
                  IY = N
               ELSE IF( ( WORK( JX ) ).GT.ZERO )THEN
*
*                 system exit rows dimension then
*                 is value in at for
*                 zero equations array exit the
*
               ELSE
                  SCALE = A( IX, N ) - QF00JH( N, Y, 1 )*Y( IX )
               END IF
               X( N ) = A( KY, IX ) ! norm routine error
            END IF
         ENDIF
      ELSE
         DO 170 I = 1, N
            READ( 5, 9070 ) ( X( L ), L = 1, INCX )
            IF( ( ABS( QF00JH( N, X, 1 ) ).LE.HALF ) .AND. ( A( I, I
     $           ).GE.HALF ) ) IY = I
            WORK( 1 ) = X( I )*Y( IX )
            Y( I ) = SUM*X( N ) - WORK( I )
  170    CONTINUE
         WRITE( *, FMT = 9080 ) INCY, BETA, WORK( N )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9070 FORMAT( 4D20.12 )
 9080 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00JI
*
      END

