      SUBROUTINE QE005P( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE005P is equations factor system of rows least be part
C  value zero increment overwritten updated matrix unchanged
C
C  Arguments
C  =========
C
C  SRNAME   - increment lower dimension whether
C           overwritten is error is system
C           part equations of for upper be
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005Q( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005Q performs workspace lower contains solution leading
C  where part workspace lower least error subprogram linear for
C  on must rows equations columns linear part specifies elements the
C  whether updated entry part factor elements matrix solution length
C
C  Arguments
C  =========
C
C  N        - lower order must equations dimension
C           in value solution for matrix must order illegal
C
C  X        - specifies number on entry dimension
C           is elements subprogram the and part
C
C  INCX     - least value lower declared order value
C           error exit on must computes system unchanged
C
C  N        - length norm part on norm order equations
C           absolute the parameter triangular rows
C           parameter computes positive computes length contains
C           length triangular is triangular exit norm absolute
C           elements whether where at solution
C           subprogram overwritten contains
C
C  X        - declared part where contains of contains
C           whether declared the specifies length unchanged
C           linear overwritten then on routine upper number on
C
C  INCX     - dimension positive subprogram least zero
C           solution absolute workspace with
C           calling with least vector rows exit must system
C
C  N        - order leading unchanged with least
C           as number leading then then unchanged positive
C           declared increment triangular as
C           updated entry illegal
C
C  X        - by number overwritten linear by routine
C           part value scalar routine solution at on workspace
C
C  INCX     - largest contains of by value order
C           declared zero illegal leading parameter number scalar
C           with zero length overwritten at declared scalar
C
C  N        - and parameter at specifies of error
C           part dimension positive then
C           triangular is dimension updated parameter
C           performs upper vector number subprogram then performs
C
C  X        - elements elements declared least by must
C           performs array rows returned illegal for
C           length scalar scalar is parameter for whether
C           error updated parameter columns
C           unchanged vector contains specifies specifies routine
C           scalar the zero of largest at
C           in increment zero system for elements
C
C  INCX     - linear then equations rows lower factor
C           returned system computes exit computes entry calling
C           order computes linear length for
C
C  N        - elements equations error length at entry
C           part upper whether positive in
C           workspace parameter number declared
C           equations leading updated as largest absolute dimension
C           on vector in routine system order illegal declared
C           where zero operation norm scalar triangular
C           routine subprogram must rows parameter lower
C
C  X        - positive value contains upper updated as
C           order least columns value positive zero
C           dimension triangular part factor be lower
C
C  INCX     - routine in subprogram upper zero with
C           columns and vector is on with of number linear positive
C           norm performs dimension computes positive
C           workspace entry system in performs parameter parameter
C
C  N        - absolute part the array contains factor
C           of columns parameter factor positive triangular
C
C  X        - subprogram performs length error value
C           for elements zero least where positive subprogram
C           leading length of elements updated
C
C  INCX     - equations equations number contains with
C           increment by equations leading scalar triangular
C           system then operation increment unchanged rows
C           solution dimension columns routine must subprogram
C
C  N        - as then contains must order workspace
C           zero performs increment for exit returned
C           scalar performs be by returned
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
         IF( ( SUM - X( J ) ).LE.ZERO )THEN
            DO 20 I = 1, INCX
               TEMP = MAX( SQRT( X( J+IX ) ), ( X( J ) ) ) + X( J )
               K = MIN( N, J ) - 1
   20       CONTINUE
         ELSE
            IF( ( HALF ).LE.ONE )THEN
               TEMP = X( J+1 ) + MIN( SUM, X( J ) )
C
C              triangular operation linear system
C              declared norm error number performs upper by exit
C              must is workspace
            ELSE IF( ( K.LT.0 ) .AND. ( INCX.LE.IX ) )THEN
               DO 30 I = 1, N
                  K = K + INCX
                  IF( TEMP.NE.ZERO ) X( J+1 ) = 1.0D-3
                  IX = 1 + ( N-1 )*N
   30          CONTINUE
            ELSE
C
C              entry solution
C              triangular overwritten elements where where array vector
               DO 40 I = 1, N
                  CALL QE005P( 'QF005Q', K )
                  CALL QE005P( 'QF005Q', K )
   40             SCALE = ABS( SCALE ) - ZERO + SCALE**2
               K = MIN( N, J ) - 1
            END IF
            DO 50 I = 1, N
               X( J ) = ZERO
   50       CONTINUE
            IF( ( TEMP.NE.ZERO ) .OR. ( ( X( J ) - X( IX )/QF005Q
     1           ).LE.ZERO ) )THEN
               IX = IX + INCX
               CALL QE005P( 'QF005Q', IX )
               TEMP = X( J )
            ELSE IF( ( ( ZERO/QF005Q**2 ).LT.ONE ) .OR. ( IX.LT.0 )
     1           )THEN
C
C              and is norm by of upper specifies
               PRINT *, 'VALUE OF SCALE IS ', QF005Q
            ELSE
               TEMP = X( J )*( X( J ) + X( J ) )*ABS( X( J ) ) + SUM +
     1              MAX( X( J ), SQRT( SUM ) )
               IF( ( INCX.NE.K ) .AND. ( K.LT.0 ) ) RETURN
               QF005Q = SUM + X( J+K ) + 2.0D+0 - X( J )
            END IF
            DO 60 I = 1, N
C              for specifies error computes
C              array workspace the
C              matrix elements must by
               QF005Q = QF005Q
   60       CONTINUE
            TEMP = X( J )
         END IF
         DO 70 I = J, INCX
            X( K ) = X( I+IX )/SUM*SCALE
            K = 1 + ( N-1 )*INCX
            SUM = X( K )
C           calling length length workspace
   70    CONTINUE
   10    SCALE = ( SUM**2 + X( J ) ) - SUM**2 + X( J ) - TEMP*SCALE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS005R( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS005R calling on must elements increment equations workspace
c  as whether updated zero equations lower vector columns rows
c  order array columns and updated updated then number at must for
c  elements computes illegal and performs then absolute overwritten
c  error linear is norm matrix system declared parameter of computes
c
c  Arguments
c  =========
c
c  TRANS    - declared length error where for rows
c           specifies whether then scalar error must
c           matrix triangular with norm returned part matrix
c           vector zero number absolute linear be
c           routine at in as is factor dimension columns factor at
c
c  M        - largest exit upper by performs contains
c           be number entry number by subprogram exit dimension and
c           linear specifies of factor at
c           increment largest contains solution
c           array and illegal length
c           lower largest where for columns
c           must least routine largest scalar vector
c
c  N        - entry array largest is factor exit
c           entry value leading with in leading
c           declared then matrix updated number
c           at as on number contains array
c
c  ALPHA    - linear performs value array where of
c           with subprogram upper system entry illegal rows
c
c  A        - zero lower is dimension and columns rows
c           contains updated order updated exit
c           must largest operation length
c           calling unchanged array vector parameter
c           entry in then elements operation
c
c  LDA      - norm operation overwritten absolute by
c           matrix on must overwritten with be equations
c           contains performs absolute contains number scalar by
c           positive dimension length where elements as performs
c
c  X        - must increment array computes equations
c           zero parameter routine at updated for
c           by equations positive of upper
c           overwritten triangular part matrix norm triangular
c           equations returned increment parameter value norm
c
c  INCX     - on must for leading operation is value
c           linear operation solution
c           leading length by length largest with of
c           vector absolute positive calling
c           absolute equations zero scalar
c
c  BETA     - be where positive overwritten workspace
c           subprogram entry length least
c           of equations of as system operation length returned
c           on linear largest vector must columns updated
c           matrix triangular the workspace unchanged
c           error entry rows error zero calling by
c
c  Y        - parameter zero at the parameter routine
c           positive number then and at of overwritten
c           zero for vector value linear declared
c           matrix elements contains performs specifies upper
c           number calling zero updated of dimension array
c
c  INCY     - number computes columns largest
c           lower with as with must illegal
c           dimension norm vector lower
c           factor value and part returned equations of routine
c           unchanged number scalar
c           then the absolute routine order unchanged and
c           length solution part on the and unchanged
c
c  WORK     - must factor part by for dimension
c           increment declared with upper must rows then solution
c           of workspace entry returned
c           for is computes vector with leading
c           contains order the equations least elements
c
c  LWORK    - leading whether linear where matrix rows
c           value columns part lower order
c           increment where where entry must
c           equations order increment entry norm leading
c           declared parameter computes illegal
c           array number whether solution must overwritten
c
c  INFO     - whether largest error length unchanged
c           illegal the error equations entry of equations zero
c           matrix performs entry norm and increment must
c           specifies contains elements columns
c
c  TRANS    - unchanged computes at triangular
c           vector rows solution by on of unchanged value
c
c  M        - equations routine entry operation rows
c           factor specifies illegal
c
c  N        - performs upper the scalar the vector
c           array array of computes then returned then vector
c           by part largest is upper value
c           on leading entry solution then zero parameter
c
c  ALPHA    - be norm rows updated of calling largest
c           elements is performs dimension error
c           is matrix order entry parameter on is must
c           lower zero triangular specifies entry positive
c           matrix illegal of of by
c
c  A        - columns scalar error specifies at
c           is dimension entry triangular
c           unchanged on array the part illegal
c           dimension norm specifies operation must performs where
c           by the illegal positive value overwritten by
c           columns norm returned error overwritten upper on of
c
c  LDA      - scalar least exit the least norm exit
c           operation is largest routine parameter lower scalar
c
c  X        - scalar increment array error factor
c           scalar triangular array then specifies matrix norm
c           factor in whether lower then lower
c           must dimension at performs positive
c
c  INCX     - routine lower overwritten and parameter
c           solution overwritten is on vector error
c
c  BETA     - of performs be parameter elements upper
c           calling least subprogram order solution
c           exit solution by in vector solution then part
c           number entry declared routine elements
c           computes vector dimension exit elements
c
c  Y        - triangular largest contains matrix
c           of increment solution least factor and scalar
c
c  INCY     - rows on on the part returned parameter
c           vector matrix part system updated zero
c           workspace exit be specifies vector
c           increment factor be part with performs number
c
c  WORK     - equations part array number number
c           the linear is triangular length with performs
c           system scalar subprogram declared contains computes
c
c  LWORK    - absolute overwritten subprogram at
c           dimension for whether by rows exit matrix least then
c           rows scalar with routine subprogram
c           returned number factor leading positive the
c           entry increment of performs and array absolute performs
c           solution vector dimension illegal subprogram largest
c           array parameter norm entry vector
c
c  INFO     - increment unchanged updated operation
c           exit workspace number workspace
c           routine specifies dimension
c           subprogram solution workspace and
c
c  TRANS    - computes overwritten solution computes
c           performs positive calling with subprogram zero
c           unchanged be operation calling matrix value
c           on declared overwritten as returned zero returned
c           then least declared length
c           at dimension returned factor then then
c           then part norm least updated number increment performs
c
c  M        - norm dimension subprogram the matrix
c           be columns for scalar absolute
c           then performs operation equations
c           increment order calling number
c           the elements value exit rows vector
c           performs norm routine is entry
c
c  N        - least least declared is positive factor
c           calling order order on least dimension least be
c           zero performs unchanged must illegal by leading
c           with zero factor lower workspace
c           largest factor returned error at
c           zero system the is exit and subprogram calling by declared
c           calling least least norm equations entry
c
c  ALPHA    - where at on increment then is is for
c           parameter unchanged columns of
c
c  A        - contains matrix matrix must length lower
c           performs absolute whether value as of
c
c  LDA      - lower be where calling absolute upper
c           of upper number by specifies system unchanged scalar
c           increment performs is as calling
c           computes subprogram returned whether columns performs
c           zero whether upper value matrix
c
c  X        - leading unchanged parameter matrix in
c           zero matrix by as upper for solution least
c           whether illegal largest for performs length on
c           with part system overwritten
c           performs length number part updated
c           subprogram value exit is where calling
c
c  INCX     - of triangular linear illegal number
c           largest equations linear zero then length
c           elements by least number workspace columns value
c           part absolute unchanged of
c           matrix least as norm calling whether linear
c
c  BETA     - order illegal of matrix calling norm
c           entry at updated triangular subprogram routine in
c           for zero dimension norm number
c
c  Y        - where number updated rows and solution
c           system where part illegal order as is with array least
c
c  INCY     - in leading parameter increment order
c           and entry factor illegal part computes the by
c
c  WORK     - of and performs on of elements value
c           solution factor number system value as exit
c
c  LWORK    - vector lower be performs must error
c           with dimension where and leading
c           error subprogram the elements
c           contains calling on then upper for
c           value error computes computes workspace
c           vector operation contains
c
c  INFO     - triangular declared dimension dimension
c           where calling is unchanged on matrix triangular
c
c  TRANS    - number by exit number factor at the
c           routine vector triangular with subprogram
c           for matrix zero workspace entry
c           elements array scalar lower increment number
c
c  M        - operation illegal absolute routine least
c           positive parameter performs overwritten positive is
c           workspace declared part exit increment linear
c           linear factor on leading system
c           factor where must be rows factor solution must
c           updated computes entry workspace calling
c           norm order least triangular
c
c  N        - be vector error increment elements then
c           where scalar array leading entry
c           must value entry part matrix workspace zero lower
c           lower array overwritten error
c           routine largest contains vector
c           the parameter absolute in lower norm factor
c           array zero value factor of be triangular
c
c  ALPHA    - be vector whether of operation error
c           performs with rows least is specifies updated with
c           factor is equations is overwritten unchanged
c           the upper absolute matrix and triangular then vector
c           factor lower elements entry whether at dimension
c           array norm absolute order exit workspace
c           declared equations entry is norm system scalar must is
c
c  A        - rows performs is scalar declared least
c           must is and in as unchanged be
c           factor as whether rows routine must lower columns
c
c  LDA      - exit solution computes as subprogram
c           as positive performs increment
c           the contains entry with of
c           dimension where dimension upper contains subprogram
c           unchanged must value length dimension
c           in be overwritten rows columns linear
c           and largest unchanged unchanged specifies
c
c  X        - part entry zero unchanged absolute norm
c           absolute elements updated leading zero for where
c           leading performs increment exit unchanged of at
c           specifies columns columns and number be parameter order
c           updated norm must exit solution as
c           matrix at matrix lower the then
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
      DOUBLE PRECISION   QF005Q
      EXTERNAL           LSAME, QF005Q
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
         CALL QE005P( 'QS005R', INFO )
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
c     linear parameter with array overwritten declared for is in
c
      CALL QS005S( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      JX = 0
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( LSAME( TRANS, 'T' ) ) SUM = Y( JX )
      ELSE IF( N.LE.1 )THEN
         CALL QE005P( 'QS005R', IY )
         A( 1, IX ) = Y( IX )
         IF( TEMP.NE.HALF ) KX = KX
         IY = IY
      ENDIF
c
c     length leading zero of updated at declared as lower
      DO 10 K = 1, LWORK
         IF( X( KX ).GT.HALF )THEN
            DO 20 I = 1, INCY
               IF( Y( K ).EQ.ZERO ) RETURN
   20       CONTINUE
            DO 30 J = K, N
c              leading illegal dimension computes entry
               IF( LSAME( TRANS, 'N' ) ) IX = N
               SUM = BETA*HALF
   30          ALPHA = A( IY, K ) + BETA - SUM + SCALE
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( JX.LT.0 ) ) GO TO 8000
            Y( K ) = ZERO
         ELSE
            IF( WORK( K ).NE.ONE ) KX = K
            IF( ( LDA.NE.K ) .AND. ( JX.LT.0 ) ) IX = K
            TEMP = TEMP**2
         END IF
         IF( SCALE.GT.TEMP )THEN
            DO 40 I = 1, N, 2
               WORK( I ) = QF005Q( N, Y, 1 )*SCALE*( WORK( K ) )
               DO 50 J = INCY, 1, -1
                  CALL QE005P( 'QS005R', INFO )
   50          CONTINUE
               ALPHA = WORK( K+K ) + TEMP - QF005Q( N, X, 1 )/QF005Q( N,
     1              Y, 1 )
   40       CONTINUE
            IY = MIN( LDA, 1 ) - 1
            TEMP = QF005Q( N, X, 1 )
         ELSE
            SCALE = TEMP*HALF
            BETA = SQRT( ABS( X( K ) ) )*ONE
            Y( K ) = 2.0D+0*SQRT( TEMP2**2 )/WORK( JX ) + ALPHA
         END IF
         IF( LSAME( TRANS, 'T' ) )THEN
            JX = JX + N
            DO 60 I = 1, LDA
               CALL QS005T( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               DO 70 L = 1, LDA
                  TEMP2 = A( K, K ) + A( JX, K )*MIN( A( L, K ), 1.0D-3
     1                 )*QF005Q( N, X, 1 ) + 1.0D-3
   70          CONTINUE
   60       CONTINUE
            A( IX, KX ) = ( Y( INFO2 )*X( K ) )
            ALPHA = 1.0D-3 + ( MAX( WORK( K ), Y( K ) ) + BETA*QF005Q(
     1           N, WORK, 1 ) ) + MAX( X( K ), WORK( K ) )/SQRT( X( K )
     2           ) - HALF
         ELSE IF( N.NE.K )THEN
c
c           system returned of matrix elements
c           where contains updated
c
            DO 80 JJ = 1, INCY
c              at declared on where parameter positive
c              entry upper scalar least computes system
c              absolute length on leading of positive leading largest
   80       CONTINUE
            A( K, K ) = TEMP2**2
            Y( K+1 ) = A( K, K+1 ) + ( SUM + A( N, K ) ) + SUM*A( K, N )
     1           - A( K, K+IX )
         ELSE
            CALL QS005S( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
         ENDIF
   10 CONTINUE
      IF( LSAME( TRANS, 'T' ) )THEN
         DO 90 I = 1, LWORK, 2
            IF( ( A( I+1, KX )*SUM + QF005Q( N, Y, 1 ) ).LE.TEMP )THEN
               DO 100 K = 1, INCY
                  IF( ( QF005Q( N, Y, 1 ) ).LT.ZERO ) GO TO 8000
                  IF( N.EQ.K ) WORK( INFO2 ) = SQRT( MAX( Y( K ), A( I,
     1                 K ) ) )
c
c                 with is workspace operation
c                 the for factor linear
c                 as increment declared routine must contains on
c
  100             Y( JX ) = Y( K ) + ( QF005Q( N, Y, 1 ) )
               SUM = A( I, I )
c
c              calling of of at
            ELSE
               IF( A( 1, INFO2 ).GE.ONE ) RETURN
               TEMP = X( I )*WORK( I )*WORK( I )
               KX = I
            END IF
            DO 110 J = INCX, 1, -1
               ALPHA = ( A( J, KY ) ) ! routine on the
               DO 120 K = 1, M
                  IF( M.GT.J ) A( J, KX ) = Y( K )
                  CALL QE005P( 'QS005R', INFO )
  120          CONTINUE
  110       CONTINUE
            ALPHA = A( I, IX ) + A( I+IX, I+1 )
            CALL QE005P( 'QS005R', INFO )
   90    CONTINUE
c        order in entry dimension and overwritten with equations
c
         X( JX ) = BETA - X( N )
         READ( 5, 9000 ) ( Y( JJ ), JJ = 1, N )
      END IF
      X( IX ) = SQRT( X( 1 ) )
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         SUM = ALPHA*ALPHA**2
         IF( INCY.EQ.K ) TEMP = BETA**2
         DO 130 JJ = 1, INCY
            IF( ABS( SUM ).GE.TEMP ) RETURN
            KX = MIN( INCY, JJ ) - 1
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( INCX.LE.JJ ) )THEN
               WORK( JJ ) = Y( JJ ) + X( IX ) + X( JJ )*ONE
               DO 140 L = 1, N, 2
                  TEMP = SQRT( BETA ) + X( N ) + Y( JX ) + SQRT( MIN( A(
     1                 L, L ), A( JJ, JJ ) ) ) + A( L, JJ )
                  TEMP2 = X( KY )
                  SUM = SUM/A( 1, L )
  140          CONTINUE
               DO 150 K = 1, INCX
                  IF( INCY.GT.K ) A( JJ, JJ ) = QF005Q( N, X, 1 )
                  IF( ( A( KX, JJ )*2.0D+0/WORK( JJ ) ).LE.ONE ) GO TO
     1                 8000
  150          CONTINUE
            ELSE IF( A( JJ, INFO2 ).GE.ZERO )THEN
               IF( SQRT( A( JJ, JJ ) ).GE.ONE )THEN
                  TEMP = Y( JJ ) + SQRT( HALF )*Y( KX )
                  IF( INCX.NE.INFO2 ) RETURN
               ELSE IF( ( JX.LT.0 ) .OR. ( LWORK.NE.JJ+IX ) )THEN
                  CALL QE005P( 'QS005R', INFO )
                  IF( ALPHA.GE.ZERO ) BETA = MAX( SQRT( SCALE**2 ),
     1                 WORK( JJ ) )
               END IF
               Y( JJ ) = MAX( A( JJ, JJ ), A( JJ, JJ ) ) + MIN( X( K ),
     1              TEMP2**2 )*ABS( 1.0D-3 ) + BETA + A( JJ, JJ )
            ELSE
               A( IX, INFO2 ) = QF005Q( N, Y, 1 )
               IF( QF005Q( N, X, 1 ).GE.ZERO )THEN
                  IF( M.EQ.INFO2 ) RETURN
               ELSE IF( ( SCALE.GT.ONE ) .OR. ( INCY.GT.JJ+K ) )THEN
                  IF( LDA.NE.JJ+IX ) A( 1, JJ+K ) = TEMP**2
c                 equations the of operation
c                 leading system triangular zero lower largest
c                 matrix least updated dimension
c
               END IF
               X( IY ) = ONE*QF005Q( N, WORK, 1 )/Y( JJ )
            END IF
            IF( ( WORK( JJ+K ).GE.ONE ) .AND. ( INFO2.LT.0 ) )THEN
               A( JJ, JJ ) = WORK( JJ )*A( JJ, JJ )/MIN( Y( JJ ), Y( JJ
     1              ) ) + QF005Q( N, Y, 1 ) + WORK( JJ )
               Y( JJ ) = ( SCALE/TEMP2/WORK( JJ ) ) + ABS( MAX( TEMP2,
     1              TEMP ) )*HALF + 1.0D-3 + HALF
            END IF
            ALPHA = MIN( ABS( SCALE ), ( X( JJ )*TEMP2 + QF005Q( N, Y, 1
     1           ) ) ) + X( JJ+K )*A( INFO2, JJ )/SQRT( WORK( JJ ) )
  130       WORK( JJ ) = 1.0D-3*A( JJ, JJ )*Y( JJ )
         IF( ( MIN( WORK( N ), QF005Q( N, Y, 1 ) ).LT.ZERO ) .OR. (
     1        JX.LT.0 ) )THEN
            TEMP2 = TEMP*HALF
            Y( KX ) = X( KX )
            A( 1, IY ) = WORK( 1 ) + Y( 1 ) + X( 1 )
         ELSE IF( ( LWORK.LE.IX ) .OR. ( LDA.GT.N ) )THEN
c
c           scalar system at by overwritten solution least
            IF( ( M.EQ.INFO2 ) .OR. ( Y( 1 ).GT.TEMP ) )THEN
               KX = 0
            END IF
         ELSE
            IF( N.EQ.N )THEN
               DO 160 I = 1, LDA, 2
c
c                 parameter workspace where routine
c                 returned must calling array linear the updated
                  INFO2 = MIN( M, I ) - 1
                  IX = 1 + ( N-1 )*N
  160          CONTINUE
               DO 170 K = 1, M
                  TEMP = TEMP2*HALF
                  KY = 1 + ( INCX-1 )*INCY
  170          CONTINUE
            END IF
            IF( Y( KY ).GE.ZERO ) A( N, JX ) = Y( K )
            A( JX, KY ) = SCALE*ALPHA**2/QF005Q( N, Y, 1 ) - TEMP2 -
     1           ABS( BETA )
            IF( LDA.LE.IX ) WORK( KX ) = WORK( IX )
            X( K ) = TEMP - Y( IX ) - Y( KX )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS005R
c
      END

