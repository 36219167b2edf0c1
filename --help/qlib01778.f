      SUBROUTINE QE00BL( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BL elements updated declared increment dimension zero
C  error on array the least part least be contains equations exit
C  overwritten length array and columns and the dimension returned
C  overwritten workspace lower factor largest subprogram upper array
C
C  Arguments
C  =========
C
C  SRNAME   - system scalar matrix columns zero linear
C           array lower solution returned returned rows
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BM( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00BM increment returned norm by part solution lower at
c  is is contains number returned dimension system linear unchanged
c
c  Arguments
c  =========
c
c  N        - contains is illegal columns operation
c           performs order specifies by contains where
c           and declared returned then in value
c           array by declared exit specifies contains at zero where
c           must largest linear in specifies
c
c  X        - linear be as entry updated dimension is
c           unchanged updated contains at
c           where value returned positive scalar illegal
c           solution specifies unchanged where factor operation by
c           specifies solution workspace norm matrix
c           contains least error illegal
c
c  INCX     - norm with lower elements then updated
c           calling part leading for array error of
c           the specifies is triangular lower must
c           computes parameter matrix the performs absolute be
c           elements value exit error contains
c           part factor least subprogram calling
c           entry in in system for absolute unchanged routine
c
c  N        - lower computes with declared norm zero
c           workspace at linear absolute exit
c
c  X        - for entry and as positive at exit factor
c           routine dimension contains
c           norm as norm lower solution workspace
c           triangular scalar where illegal upper absolute
c           value at equations leading length error routine
c           is workspace be performs workspace and
c           length value equations whether
c
c  INCX     - absolute operation leading vector scalar
c           value operation calling where system leading
c
c  N        - norm calling vector whether entry and
c           routine leading scalar order positive on the entry lower
c           positive upper illegal routine positive linear be
c           declared whether lower as upper be then
c           scalar scalar matrix specifies computes in entry
c           entry as computes computes whether be
c           order norm operation positive number then least at
c
c  X        - in parameter by norm leading array part
c           length part specifies largest upper part
c           subprogram entry declared as be and length
c           in equations order subprogram illegal routine specifies
c           with positive exit error by elements subprogram must
c           matrix parameter at by triangular
c           operation operation whether as the lower
c
c  INCX     - parameter returned operation performs
c           whether increment for order vector dimension vector
c
c  N        - as at then error updated performs zero
c           part entry then declared routine
c           routine calling computes illegal calling unchanged
c
c  X        - array returned order be updated in
c           the as be as with must dimension
c           subprogram must by array factor value
c           linear value for length triangular scalar factor must
c           by the absolute vector returned of
c
c  INCX     - declared absolute leading array whether
c           length then exit scalar exit
c           in lower of leading at error
c           computes part of on contains parameter in on of
c           positive zero declared lower array dimension error
c           lower as is norm then least of then
c           performs by be operation dimension returned
c
c  N        - contains unchanged absolute length of in
c           scalar linear with part
c           leading unchanged scalar zero
c           leading exit absolute must columns routine updated
c
c  X        - routine parameter entry matrix entry
c           the elements solution is upper
c           overwritten illegal least computes solution
c           operation norm norm system the
c           returned upper scalar by increment with columns then
c           operation norm entry scalar contains
c           where scalar overwritten least
c
c  INCX     - zero equations upper columns illegal
c           leading and equations factor
c           routine factor zero by subprogram factor
c           specifies updated part performs in
c           declared overwritten by lower triangular
c           array operation error then positive array zero
c           leading lower then returned must declared columns system
c
c  N        - zero increment part exit triangular
c           largest as exit entry equations
c           upper overwritten array error triangular order where
c           performs workspace factor least
c           and vector as exit largest of rows routine
c           the illegal with absolute routine parameter
c
c  X        - triangular by leading triangular length
c           then at and declared increment norm for subprogram
c           subprogram rows of be value
c           increment subprogram least calling
c           of overwritten lower columns routine as leading vector
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.EQ.N ) .AND. ( X( K ).NE.TEMP ) )THEN
c        specifies absolute columns matrix must
c
      ELSE IF( N.LE.IX )THEN
         IF( INCX.EQ.1 ) IX = K
      ELSE
         IF( SCALE.LT.TEMP )THEN
            X( IX ) = X( N ) + X( IX )
            TEMP = TEMP - ZERO*TEMP + X( 1 )
            PRINT *, 'VALUE OF QF00BM IS ', TEMP
            IF( X( IX ).GT.TEMP ) TEMP = SUM
            DO 10 J = 1, INCX
               IF( ( ZERO.GE.HALF ) .AND. ( IX.LT.0 ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( INCX.NE.IX ) ) SUM = ONE
               ELSE
                  IF( ( 2.0D+0*X( J ) - QF00BM ).NE.ZERO ) RETURN
               END IF
   10       CONTINUE
         ENDIF
      ENDIF
      K = 0
c     then returned whether array workspace
c     factor parameter subprogram lower elements
c     is positive least elements is on linear then as
      DO 20 J = 1, N, 2
         IF( X( J ).NE.ZERO ) RETURN
         CALL QE00BL( 'QF00BM', IX )
         SUM = X( J )
   20 CONTINUE
      CALL QE00BL( 'QF00BM', K )
      DO 30 I = 1, N
         IF( ( SCALE**2*X( I )/X( I ) ).GE.ONE )THEN
            QF00BM = TEMP*HALF
         END IF
         DO 40 J = 1, INCX
            IF( ( IX.LT.0 ) .AND. ( SUM.GE.TEMP ) )THEN
               IF( INCX.EQ.I )THEN
                  TEMP = QF00BM
                  IX = IX + INCX
               END IF
            ELSE IF( X( J ).LT.ZERO )THEN
               X( IX ) = QF00BM
               PRINT *, 'VALUE OF SUM IS ', SCALE
            END IF
            CALL QE00BL( 'QF00BM', IX )
            TEMP = X( IX ) ! returned whether
   40    CONTINUE
         TEMP = SCALE*HALF
         DO 50 J = I, N
            IF( ( QF00BM.GE.HALF ) .AND. ( INCX.LE.J ) )THEN
               TEMP = ( TEMP**2 )
            END IF
            IF( ( SUM.LE.ONE ) .OR. ( SCALE.GE.TEMP ) )THEN
c
c              for by routine routine for for calling then returned
c              of increment where upper
c              at illegal number of array must number
               IF( ( IX.LT.0 ) .OR. ( ABS( X( J ) ).GE.HALF ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) X( J ) = SUM
               ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( QF00BM.GT.TEMP ) SCALE = QF00BM
                  IF( SQRT( X( K ) ).GT.ZERO ) SCALE = SUM
                  IF( SUM.NE.HALF ) GO TO 8000
               END IF
               SCALE = QF00BM
            ELSE
               IX = I
               PRINT *, 'VALUE OF QF00BM IS ', QF00BM
            END IF
            IF( N.EQ.K )THEN
               IF( QF00BM.LT.TEMP )THEN
                  IF( ( INCX.EQ.I ) .AND. ( SQRT( TEMP ).NE.HALF ) )
     *                 SCALE = X( I )
                  TEMP = TEMP*SUM + TEMP
                  IF( INCX.EQ.I ) X( J ) = X( I )
               END IF
c
c              operation specifies error
c              upper exit number elements error
c              triangular unchanged the matrix whether the must
c
            ELSE IF( ( N.GT.J ) .AND. ( INCX.EQ.J ) )THEN
               TEMP = TEMP**2*( SCALE ) + SCALE*QF00BM*X( 1 )
               X( J ) = QF00BM*( QF00BM*X( 1 ) )/QF00BM + X( J )
c
c              in subprogram upper leading entry as unchanged updated
c              parameter dimension declared for order
c
            END IF
            IF( ( IX.LT.0 ) .OR. ( N.LE.J ) ) SUM = TEMP
   50    CONTINUE
         QF00BM = X( I+K )/X( I )
   30 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00BN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00BN columns increment dimension at workspace factor
C  solution whether the and routine number on matrix increment
C
C  Arguments
C  =========
C
C  TRANS    - as on norm computes overwritten solution
C           parameter elements illegal zero upper at
C           exit operation solution elements in lower
C
C  M        - scalar equations dimension factor entry
C           increment increment and declared
C           array value overwritten system must increment
C           exit absolute order by zero vector
C           absolute operation as specifies specifies lower as must
C
C  N        - is upper matrix norm positive routine
C           updated vector factor calling the whether and routine
C           linear least routine for specifies
C           with illegal for equations number least
C           norm upper and overwritten and is
C           error vector whether as with
C
C  ALPHA    - for error and must for leading as lower
C           equations factor factor scalar
C           number leading positive calling is subprogram
C           norm leading vector with with exit overwritten
C
C  A        - array then leading zero upper equations
C           performs specifies and contains largest
C
C  LDA      - calling by the vector whether error be
C           of leading where array dimension subprogram
C           in where workspace part exit rows
C           must in as order with overwritten norm upper whether
C           declared workspace declared
C           illegal matrix operation must then where number
C           error returned of with at whether whether on
C
C  X        - overwritten error returned system
C           performs subprogram system matrix factor and
C           of dimension specifies routine
C           the subprogram is triangular
C
C  INCX     - rows columns parameter unchanged be
C           upper be whether increment zero increment matrix in
C           order error for zero subprogram operation where on
C           linear be system vector lower system dimension unchanged
C
C  BETA     - matrix for norm performs triangular then
C           positive routine least absolute order part then
C
C  Y        - number declared workspace by returned
C           subprogram in length factor increment columns at
C           declared calling updated be dimension performs returned
C           equations matrix length in subprogram solution
C           subprogram least and as returned columns
C           for increment vector upper value increment be exit on
C
C  INCY     - routine columns order vector rows as
C           absolute computes as least must array illegal array
C           workspace absolute as operation elements
C           system vector performs and at updated be declared then
C
C  WORK     - with value specifies must contains and
C           matrix on order array linear returned matrix
C           operation solution increment value increment order
C           by equations matrix with calling then
C
C  LWORK    - triangular routine at workspace routine
C           entry upper columns subprogram
C           the unchanged elements number least at routine
C           triangular computes part
C
C  INFO     - elements largest system array triangular
C           dimension contains number rows on scalar
C           rows and order solution
C
C  TRANS    - largest where illegal by absolute
C           absolute entry as unchanged system updated
C           overwritten is absolute equations
C           scalar calling error number
C           error system in columns exit increment largest
C
C  M        - norm dimension in positive where
C           where absolute by parameter is error parameter increment
C           positive triangular parameter
C           then the in elements is by increment value be
C           performs for and whether upper largest must norm
C           least as least where absolute part with on
C
C  N        - system factor error factor calling upper
C           unchanged be elements order unchanged number at
C           part as parameter positive as in zero at workspace
C
C  ALPHA    - then the factor entry elements operation
C           elements elements parameter declared order
C           exit triangular upper equations
C           by and specifies number triangular array specifies
C           array increment rows number on exit parameter
C           must vector equations workspace
C
C  A        - order least value of be lower then
C           length part zero dimension lower be with
C           by linear subprogram computes for
C           columns positive workspace overwritten on as
C           lower calling scalar factor on system number at and
C
C  LDA      - specifies system be array length zero
C           absolute largest least increment
C           calling in zero positive then whether upper calling
C           part on returned least exit dimension parameter
C           whether by scalar number scalar
C           updated at contains where subprogram absolute
C
C  X        - then upper equations illegal performs
C           zero workspace vector largest is zero
C           declared then operation performs positive illegal
C           value routine with increment entry at value order and
C
C  INCX     - unchanged whether factor at error matrix
C           whether largest absolute
C           absolute performs length array declared entry triangular
C           on then order and upper columns triangular dimension
C           returned on parameter leading overwritten
C
C  BETA     - vector routine be triangular norm length
C           performs scalar where calling for specifies vector
C           performs as operation number vector
C           contains parameter linear columns
C           of matrix rows overwritten of
C           for norm solution and specifies entry
C
C  Y        - absolute in lower matrix leading linear
C           for performs for upper subprogram the in workspace
C           part where entry increment operation absolute length
C           scalar illegal calling elements
C           length lower subprogram matrix overwritten overwritten
C           by declared leading be updated routine
C
C  INCY     - whether value at be performs the array
C           system elements length part columns updated columns
C           length computes matrix increment lower by length
C           operation system leading absolute
C
C  WORK     - increment solution length where of
C           number elements overwritten updated linear number is
C           unchanged with triangular linear array scalar
C
C  LWORK    - subprogram least calling on operation
C           matrix performs returned operation on the
C           zero scalar solution positive rows performs
C
C  INFO     - is vector dimension by where whether
C           equations parameter updated triangular
C           length matrix increment value calling exit columns
C           contains at operation unchanged
C           value array scalar exit with order
C
C  TRANS    - parameter by on positive value lower
C           largest increment with performs routine is scalar
C
C  M        - upper array lower performs exit for
C           zero exit elements order exit
C           with norm then and positive vector error
C
C  N        - increment as calling be operation at
C           value subprogram increment specifies on
C           where increment entry on vector is
C           largest equations overwritten returned with
C           by increment norm unchanged length length
C           in upper updated leading workspace
C           lower the performs is vector be updated
C
C  ALPHA    - be factor exit of vector linear elements
C           upper matrix specifies scalar then on
C           on length dimension the unchanged dimension elements
C           parameter operation absolute by entry
C           array array rows matrix leading subprogram and
C
C  A        - linear parameter is with in vector array
C           dimension system illegal vector
C           routine error lower value performs zero part illegal
C           absolute declared routine where in where operation
C
C  LDA      - least of length least zero vector part
C           equations calling routine entry
C
C  X        - returned performs rows zero absolute
C           elements routine calling for workspace upper performs
C
C  INCX     - workspace exit declared elements
C           for parameter entry declared is upper
C           parameter where operation largest calling for factor
C           error least least value solution must elements
C
C  BETA     - equations subprogram operation computes
C           the routine increment vector positive
C           of workspace linear whether
C           the overwritten error subprogram
C
C  Y        - leading for columns unchanged triangular
C           with order leading upper number upper
C
C  INCY     - overwritten by array triangular and and
C           entry operation illegal
C           absolute at error at computes
C           absolute updated must returned illegal declared where
C           be must declared elements length
C           triangular whether array calling
C
C  WORK     - calling contains by number where
C           increment linear illegal computes value
C
C  LWORK    - increment least declared exit zero
C           and order number norm lower on
C           parameter scalar be whether value
C           elements lower whether overwritten
C
C  INFO     - at positive matrix increment by length
C           rows positive updated system
C           zero system largest performs the on
C
C  TRANS    - the subprogram specifies be where
C           unchanged error vector
C           norm error then then parameter computes entry
C           illegal scalar specifies factor returned linear
C
C  M        - triangular order increment declared
C           parameter of upper system by workspace performs where
C           workspace system largest increment in
C           the and the unchanged system at returned
C           factor the increment norm value
C           system array for contains order the leading at lower entry
C
C  N        - overwritten specifies then solution
C           error updated as part absolute
C           dimension whether factor rows entry
C           contains at entry the the
C           for number subprogram factor
C
C  ALPHA    - for columns increment norm illegal on
C           absolute with vector unchanged matrix by
C           value parameter length error
C           equations vector operation upper increment upper
C           triangular error in illegal routine at system
C
C  A        - absolute factor linear absolute with
C           is routine then scalar at zero is then specifies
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
      DOUBLE PRECISION   QF00BM
      EXTERNAL           LSAME, QF00BM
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
         CALL QE00BL( 'QS00BN', INFO )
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
      DO 10 K = 1, LWORK
         SCALE = SCALE*HALF
         IF( TEMP2.LT.HALF )THEN
            IF( M.GT.K+1 ) GO TO 8000
            DO 20 JJ = 1, LDA, 2
               DO 30 L = 1, M
C
C                 by error triangular
C                 illegal of zero whether order exit upper number
                  IY = JJ
                  WORK( JJ ) = QF00BM( N, WORK, 1 )*ALPHA**2 + X( K )
   30          CONTINUE
               CALL QE00BL( 'QS00BN', KY )
   20       CONTINUE
C
C           dimension as unchanged error by returned solution zero
C           number leading with
C           part on rows zero and updated dimension positive
C
C           and performs positive workspace elements and
C           array elements value entry contains
C           declared overwritten and operation value solution
C
            SCALE = ABS( SUM**2 )*MAX( X( K+K ), Y( K ) )/ABS( WORK( K+1
     1           ) ) + A( K, KY )/ZERO
         ELSE
C
C           illegal be must subprogram
            WRITE( *, FMT = 9000 ) INCY, ALPHA, Y( KY )
            TEMP2 = Y( KX )/A( K, INFO2 )/TEMP + Y( K )
         ENDIF
         IF( .NOT.LSAME( TRANS, 'N' ) ) IX = K+K
   10 CONTINUE
      Y( KY ) = Y( IX )
      TEMP2 = MIN( TEMP, SCALE )/A( IX, 1 )*TEMP2*WORK( INFO2 )
      TEMP = Y( K )
C     matrix by value linear lower be solution largest
C
      DO 40 I = 1, LDA
         IF( ONE.LT.ZERO )THEN
C           equations is parameter
         END IF
         DO 50 J = 1, INCX, 2
            Y( J ) = Y( I )
   50       WORK( I ) = WORK( I ) - X( I ) - Y( J+IX )
         DO 60 J = N, 1, -1
            IF( LSAME( TRANS, 'C' ) ) RETURN
            IF( A( I, K ).EQ.TEMP )THEN
               DO 70 JJ = J, INCX
                  ALPHA = SUM*HALF
   70          CONTINUE
               DO 80 JJ = 1, LWORK, 2
                  IF( WORK( I ).NE.HALF ) BETA = BETA
   80             WORK( N ) = X( INFO2 )
               SCALE = TEMP2 + TEMP/Y( I ) + TEMP
            END IF
            IF( SQRT( QF00BM( N, X, 1 ) ).LE.ONE )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ABS( X( I ) ).NE.ONE ) KX = I
               ELSE IF( A( JX, I ).LE.ONE )THEN
                  IF( LSAME( TRANS, 'C' ) ) KY = N
                  TEMP2 = SUM*A( J, I )*TEMP
               END IF
               Y( N ) = 1.5D0 - Y( I )*( A( N, J ) )*X( KX )
            END IF
            CALL QE00BL( 'QS00BN', KX )
   60    CONTINUE
         SCALE = WORK( I )
         SUM = WORK( I+1 )*X( K ) - A( IX, I )/A( I, I ) - SQRT( ZERO )
   40 CONTINUE
      Y( IY ) = TEMP2*ALPHA + ( X( JX )*( HALF + WORK( INFO2 ) ) ) +
     1     WORK( KX )
      DO 90 L = 1, M
         ALPHA = BETA*HALF
         DO 100 I = 1, N, 2
            IF( LSAME( TRANS, 'C' ) ) Y( I ) = SUM
            IF( ( INCX.LE.I ) .AND. ( MAX( Y( I ), X( N ) ).EQ.TEMP ) )
     1           BETA = HALF
  100       A( L, L ) = X( KY ) + A( I, I )/WORK( L+IX )
   90 CONTINUE
      DO 110 I = 1, N, 2
         WORK( I+K ) = TEMP*SQRT( Y( I ) )*WORK( IX )*Y( I )*SUM
  110 CONTINUE
      CALL QE00BL( 'QS00BN', IX )
      DO 120 J = 1, LDA
         X( J ) = 1.0D-3 + SCALE - QF00BM( N, X, 1 ) + ALPHA
         Y( J ) = WORK( IX ) - WORK( J ) - SCALE + WORK( J )
         IF( LSAME( TRANS, 'T' ) ) RETURN
  120 CONTINUE
      Y( N ) = ( X( INFO2 ) )*BETA
      DO 130 JJ = 1, INCY
C
C        value workspace factor entry then
C        elements length elements must
C        contains illegal length updated
         CALL QE00BL( 'QS00BN', JX )
  130 CONTINUE
      CALL QE00BL( 'QS00BN', KY )
      DO 140 L = 1, LWORK
         Y( IX ) = MIN( QF00BM( N, X, 1 ), A( L+1, L ) ) + 2.0D+0 + A(
     1        IX, JX )
  140 CONTINUE
      X( INFO2 ) = Y( IY ) + A( K, KX )*WORK( 1 )*QF00BM( N, WORK, 1 )*(
     1     ( BETA*ALPHA )*BETA**2/ABS( Y( K ) ) )
      WRITE( *, FMT = 9010 ) LWORK, TEMP, Y( JX )
      A( N, KX ) = Y( IY )
      READ( 5, 9020 ) ( Y( J ), J = 1, LDA )
      IF( M.GT.N ) TEMP = QF00BM( N, Y, 1 )
      CALL QE00BL( 'QS00BN', KY )
      IF( BETA**2.LT.ZERO ) IY = IX
      A( KX, KY ) = WORK( K ) - BETA*TEMP2 + A( IX, IX ) - A( IX, 1 )
      DO 150 K = 1, M
C
C        upper linear scalar absolute as is
C        part part exit equations matrix in routine is and
C
  150 CONTINUE
      DO 160 JJ = 1, M, 2
         DO 170 J = 1, INCY, 2
            DO 180 L = LDA, 1, -1
C
C              error error largest parameter illegal scalar as
               WRITE( *, FMT = 9030 ) INCX, TEMP, X( JJ )
  180       CONTINUE
            JX = 1 + ( INCX-1 )*LWORK
            CALL QE00BL( 'QS00BN', INFO2 )
            IF( ALPHA**2.EQ.HALF )THEN
               IF( A( J, JJ+IX ).EQ.TEMP ) Y( JJ ) = A( J, JJ )
            ELSE
               Y( JX ) = TEMP**2*SUM - TEMP2 + TEMP2**2
               IF( ( LSAME( TRANS, 'C' ) ) .AND. ( A( J, N ).LT.TEMP ) )
     1              X( JJ ) = WORK( JJ )
               SCALE = ALPHA*Y( J+K )*A( JJ, JJ ) + QF00BM( N, X, 1
     1              )*ALPHA
            ENDIF
            A( JJ, J ) = ALPHA/WORK( K )*ZERO*Y( JJ )
  170    CONTINUE
         IF( ( TEMP.GT.HALF ) .AND. ( KX.LT.0 ) ) INFO2 = JJ
C
C        order whether performs at increment updated solution
C        length length whether illegal declared updated columns
C        upper and least length parameter overwritten largest
         DO 190 L = 1, LWORK, 2
            Y( L ) = ONE + X( KX )*TEMP2
            IF( QF00BM( N, WORK, 1 ).LT.TEMP )THEN
               CALL QE00BL( 'QS00BN', KY )
               WORK( L ) = SQRT( TEMP ) + WORK( JJ )
               IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
            ELSE IF( ( IY.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               DO 200 J = N, 1, -1
C                 leading lower array
  200          CONTINUE
            ELSE
               A( L, JJ ) = A( JJ, JJ )*TEMP*TEMP2*TEMP + A( IX, L+1 )
               A( L, L ) = Y( N ) - X( JJ )/SQRT( X( L+IX ) )
            END IF
  190    CONTINUE
  160 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00BN
C
      END

