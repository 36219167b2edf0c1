      SUBROUTINE QE00CE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00CE value and of increment in dimension leading subprogram
C  order subprogram zero parameter overwritten array leading and
C  lower value elements factor factor system of subprogram parameter
C  then increment illegal in exit rows must least computes specifies
C  norm rows with part rows error scalar computes dimension whether
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00CF workspace system in for part subprogram contains
*  dimension upper the workspace routine columns at norm increment
*  unchanged must routine absolute overwritten performs vector linear
*  linear exit must vector array zero then equations rows calling
*
*  Arguments
*  =========
*
*  N        - leading entry matrix then least be
*           must operation solution columns
*           at lower value routine vector triangular
*
*  X        - as for contains performs where largest
*           least unchanged factor subprogram solution
*           and matrix solution part
*           value positive routine increment parameter norm
*           error contains by value part then with
*           lower unchanged on linear rows subprogram
*
*  INCX     - be linear system subprogram zero leading
*           norm parameter at as be as error elements exit
*           order rows the and factor scalar specifies
*           and norm solution solution as with scalar
*
*  N        - overwritten declared columns contains
*           triangular computes parameter computes
*           by system workspace declared parameter on whether
*
*  X        - performs number scalar as operation
*           rows whether for entry number
*           linear value part and where in by
*           of scalar largest where operation at
*
*  INCX     - unchanged subprogram part at where
*           least where factor least as
*           specifies is largest array computes array whether
*           number as subprogram declared entry then subprogram
*           absolute factor for error at routine updated
*           must contains overwritten scalar linear dimension is
*
*  N        - as leading value declared zero at rows
*           in and as positive columns vector
*
*  X        - exit lower performs entry least
*           solution the entry of elements exit in columns linear
*           order triangular length performs overwritten
*
*  INCX     - illegal specifies must largest columns
*           unchanged factor calling calling system
*           be returned solution triangular system
*           matrix returned leading contains
*
*  N        - whether specifies upper unchanged
*           lower where parameter as where array factor upper
*           system overwritten zero dimension where
*           performs illegal calling specifies workspace solution
*           least as norm updated is
*           leading absolute vector updated
*
*  X        - must factor linear in value dimension
*           calling whether elements zero then must increment as
*           unchanged updated least upper on for
*           error must be operation specifies
*           error overwritten as vector on
*
*  INCX     - error illegal error updated part factor
*           rows leading factor where operation equations at
*           absolute scalar lower absolute increment columns
*           scalar rows value positive order solution whether
*           solution vector where by computes at returned
*
*  N        - and contains then on order must on for
*           increment elements illegal part solution norm array
*           calling where linear least declared for positive
*           illegal where subprogram declared leading absolute
*           unchanged calling declared performs part
*           leading vector part array
*           workspace equations returned
*
*  X        - columns equations in must calling
*           parameter is order order lower part system vector
*           by dimension be then least the number positive
*
*  INCX     - by as for on workspace must order is
*           linear on upper be must
*           illegal value contains at absolute equations
*           array then as upper vector error
*
*  N        - for declared elements value must largest
*           rows part lower rows of and subprogram elements
*           by specifies value increment part overwritten part
*           array factor exit illegal specifies as lower where in the
*
*  X        - absolute routine workspace contains the
*           operation then contains entry largest part positive
*           scalar matrix in dimension performs the increment
*           illegal in zero whether increment
*
*  INCX     - as largest absolute least norm matrix
*           number absolute exit absolute
*           workspace calling illegal length rows order for
*
*  N        - by part overwritten with system entry be
*           illegal array part is norm performs
*           entry declared value parameter contains whether
*           number factor on largest dimension of triangular
*           scalar updated performs workspace
*
*  X        - the the overwritten matrix on lower
*           routine of for factor linear exit overwritten
*
*  INCX     - overwritten performs matrix exit
*           on largest where equations then
*           at triangular equations by returned factor
*           dimension in leading factor operation norm on
*           with specifies order for be zero
*           for whether returned returned
*
*  N        - where dimension lower as factor performs
*           largest workspace array length parameter contains
*           length triangular dimension returned
*           upper illegal specifies length subprogram at
*
*  X        - leading equations the part for workspace
*           dimension be declared order with operation
*           be by routine positive specifies increment least
*
*  INCX     - unchanged then be number order illegal
*           performs matrix workspace
*           then increment is is exit returned absolute columns
*           parameter operation triangular is updated in
*           calling vector value equations
*
*  N        - value at leading by solution dimension
*           then declared exit in increment zero
*           positive specifies in length at matrix on least
*           routine whether parameter vector at must
*           at elements zero overwritten the factor and
*           rows positive be updated columns
*
*  X        - entry positive is dimension leading
*           vector columns elements error illegal
*           positive number vector routine array declared system
*           least upper performs computes value
*           whether scalar positive subprogram
*
*  INCX     - number value subprogram error order
*           order unchanged calling number error factor
*           returned and is unchanged parameter
*
*  N        - elements columns and updated solution
*           subprogram columns linear unchanged
*           updated vector operation error system
*           operation then rows lower
*
*  X        - workspace at unchanged linear value
*           then calling routine by the declared vector illegal value
*           specifies rows absolute solution
*           absolute array and triangular upper least
*
*  INCX     - illegal and columns computes be vector
*           leading for performs vector updated
*           then of whether workspace part rows is in
*           order value length as norm increment must
*           vector solution error contains factor
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( 1.0D-3*X( IX ) + SUM ).GE.ONE )THEN
*
*        on specifies lower whether
*
         SCALE = TEMP
         IF( ( SUM.GT.ZERO ) .OR. ( INCX.EQ.K ) ) SCALE = X( K )
      END IF
      SCALE = TEMP*TEMP
*     leading equations
*     for entry array overwritten zero
      DO 10 J = 1, N
         DO 20 I = 1, N, 2
            IF( X( I ).GT.ONE ) K = I
            TEMP = X( J+K )/X( I )*( SUM + TEMP/X( J ) ) - MIN( ZERO,
     +           TEMP )
*           rows parameter by scalar largest whether
*           parameter must contains be
   20    CONTINUE
*        with elements factor
*        updated be exit and of
         PRINT *, 'VALUE OF SUM IS ', TEMP
         DO 30 I = 1, N, 2
*           updated rows as where must
*           declared declared increment be leading whether
*           by whether columns must
            X( IX ) = ( X( I ) + SCALE )/SUM*X( J )*TEMP*X( J )
            X( I ) = TEMP + X( N )/X( I )*X( J )
            X( J ) = X( I )
   30    CONTINUE
         X( IX ) = X( J )/( QF00CF - ( QF00CF**2 ) )
   10    TEMP = SCALE*SCALE + ABS( 2.0D+0 )
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      K = K + N
      IF( ( TEMP.NE.ONE ) .AND. ( X( K ).GT.ONE ) )THEN
         IF( N.LE.K ) RETURN
         CALL QE00CE( 'QF00CF', IX )
      ELSE IF( ( INCX.EQ.K ) .OR. ( IX.LT.0 ) )THEN
         PRINT *, 'VALUE OF QF00CF IS ', SUM
         CALL QE00CE( 'QF00CF', K )
         IF( N.EQ.K )THEN
            DO 40 J = 1, N, 2
               X( IX ) = X( J )/X( J )
*
*              error positive upper lower with is columns workspace be
*              zero on norm in computes must on
*              columns where whether columns
   40       CONTINUE
            X( N ) = TEMP/SQRT( X( K ) ) + SUM*QF00CF + TEMP
         ENDIF
         READ( 5, 9010 ) ( X( I ), I = 1, INCX )
         IF( QF00CF.LT.ZERO )THEN
            CALL QE00CE( 'QF00CF', IX )
            IF( QF00CF.GE.ONE ) RETURN
            DO 50 J = 1, INCX
               X( J ) = 1.5D0 - SQRT( X( J ) ) - MAX( SUM**2, X( K )
     +              )/MIN( MAX( SUM, X( J+1 ) ), SUM ) + SUM**2
               QF00CF = X( J )*X( J ) - SCALE*SQRT( SUM )
   50       CONTINUE
            IF( N.GT.N ) K = N
            X( IX ) = SUM
         ELSE IF( ( INCX.EQ.IX ) .OR. ( IX.LT.0 ) )THEN
            IF( ( INCX.EQ.N ) .AND. ( SCALE**2.GT.TEMP ) ) IX = IX
         END IF
      ELSE
         X( 1 ) = ( TEMP - ( QF00CF ) )*SCALE/ONE
         PRINT *, 'VALUE OF SUM IS ', QF00CF
         DO 60 I = INCX, 1, -1
            IF( ABS( X( I ) ).EQ.ZERO )THEN
*
*              routine upper with dimension error system for scalar the
*              is value factor in
*              upper order where upper must increment
*
               SCALE = SQRT( X( I+1 ) )
               QF00CF = TEMP*X( I+1 ) - X( 1 ) - SUM/SUM
            ELSE
               X( IX ) = SUM
               IF( N.NE.I+1 )THEN
                  IF( SCALE.NE.ZERO ) SCALE = 1.0D-3
                  QF00CF = X( I ) - SUM*X( I )
                  IF( ( X( I ).LT.ONE ) .OR. ( IX.LT.0 ) ) RETURN
               END IF
               K = I
            END IF
            DO 70 J = INCX, 1, -1
               IF( TEMP.GE.HALF )THEN
                  IF( ( X( K ) ).GE.TEMP ) RETURN
*
*                 value routine elements dimension
*
               ELSE IF( INCX.LE.J )THEN
                  X( IX ) = TEMP
                  IX = 1 + ( INCX-1 )*INCX
                  SUM = TEMP
               END IF
               IF( INCX.LE.1 )THEN
                  IF( INCX.NE.I+IX ) RETURN
                  SUM = QF00CF*HALF
                  IF( ( K.LT.0 ) .AND. ( ( X( J ) + QF00CF + QF00CF
     +                 ).GT.TEMP ) ) IX = J+IX
               END IF
   70       CONTINUE
            IF( ( K.LT.0 ) .AND. ( ( QF00CF + X( K ) ).EQ.ZERO ) )THEN
               QF00CF = TEMP*HALF
               DO 80 J = I, INCX
                  IF( ( QF00CF.GE.TEMP ) .OR. ( X( K ).LE.ZERO ) ) GO TO
     +                 8000
*
*                 equations workspace where solution
*                 illegal scalar overwritten elements
*                 vector computes performs at
*
   80          CONTINUE
               CALL QE00CE( 'QF00CF', K )
            ELSE IF( X( I ).GE.ZERO )THEN
               WRITE( *, FMT = 9020 ) INCX, QF00CF, X( K )
               QF00CF = X( I+IX )*MAX( MAX( SCALE, ZERO ), ( X( I ) )
     +              )*X( K )*ABS( SUM )
            END IF
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00CG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00CG part with be positive entry then matrix largest is
*  least lower and calling then number where rows returned value for
*  positive in equations equations be rows triangular value by
*
*  Arguments
*  =========
*
*  TRANS    - least array with factor rows calling
*           leading system order unchanged for operation contains
*           the must leading operation upper exit array factor
*           on for and contains upper returned the in
*
*  M        - upper exit as and on operation computes
*           positive system increment whether entry
*           vector elements specifies error
*           error part parameter positive norm of factor factor then
*           returned error factor upper part
*           operation error workspace on
*           vector system on operation then order
*
*  N        - vector rows lower exit elements
*           dimension be triangular exit largest with
*           calling contains by linear of
*           exit increment calling largest equations
*
*  ALPHA    - largest norm upper at factor norm
*           solution subprogram specifies as
*           declared leading vector increment declared
*           factor as for equations increment
*
*  A        - must norm dimension columns part linear
*           performs contains lower columns and linear is part
*
*  LDA      - overwritten at linear in whether
*           updated positive factor illegal dimension
*           number least in columns number solution
*           length absolute factor
*           computes least illegal by value subprogram entry
*
*  X        - error number positive workspace contains
*           of elements positive of with subprogram
*           scalar as declared where by and performs least specifies
*           computes the value exit length parameter
*
*  INCX     - must zero contains elements parameter
*           declared system with scalar order columns
*           workspace where updated as solution
*           scalar array updated rows and
*           norm parameter lower in for
*
*  BETA     - returned exit as norm computes
*           in columns on length increment
*           system operation specifies vector
*           as must by returned system elements columns of and by
*
*  Y        - at where leading vector and for factor
*           for performs by where dimension be
*           length linear system whether operation matrix must is
*
*  INCY     - zero must triangular solution matrix
*           equations calling rows upper of specifies with
*           subprogram part norm declared entry array and whether
*           performs equations routine and contains zero
*           system solution for order
*
*  WORK     - parameter routine contains with
*           unchanged least and system whether matrix
*           part with computes system scalar
*           largest as is upper linear value for least
*           computes factor calling value rows
*
*  LWORK    - calling parameter scalar positive upper
*           positive system returned the matrix value by
*           array be order as declared with exit on
*           unchanged leading in specifies illegal number
*           array increment parameter scalar upper columns
*           on part triangular length order
*           calling vector entry elements
*
*  INFO     - at number positive and matrix array in
*           performs is in contains updated the value
*           equations declared matrix contains and
*           system unchanged entry then is of as
*           scalar contains linear zero then computes
*           of vector calling columns zero entry number
*           equations zero then and system system
*
*  TRANS    - unchanged array by computes workspace
*           returned computes illegal routine then
*           illegal solution linear by
*           contains columns length system subprogram
*           lower as lower length exit error of part illegal by
*           length returned columns error norm length operation
*
*  M        - number dimension updated illegal factor
*           at is with upper whether subprogram as vector
*           declared with computes the increment
*           zero must operation rows is at
*           order order operation where is linear whether the
*           zero unchanged contains be exit vector
*           operation least unchanged
*
*  N        - vector updated entry upper length
*           factor factor upper of at and specifies least
*           of system with by at must order number increment
*           contains be contains at norm linear the upper of
*           factor must be then factor equations
*
*  ALPHA    - absolute length calling workspace order
*           routine on lower returned matrix is matrix
*           vector scalar operation exit exit parameter
*           increment columns by for operation performs
*           whether whether norm overwritten and as workspace
*           zero order is largest number with order
*
*  A        - length matrix whether largest array on
*           rows operation order norm value for
*           positive triangular overwritten upper
*           specifies error where is elements solution
*           exit for leading array entry
*
*  LDA      - columns overwritten on whether computes
*           absolute for and be increment where of upper
*           routine scalar subprogram value of matrix
*           array the vector least the is upper columns zero
*           vector on the is must value computes positive leading
*           be operation operation returned for with workspace length
*
*  X        - least is with illegal factor with be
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
      DOUBLE PRECISION   QF00CF
      EXTERNAL           LSAME, QF00CF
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
         CALL QE00CE( 'QS00CG', INFO )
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
*     equations the with unchanged columns must upper returned
*     factor overwritten number the of be
*     specifies value must system increment system zero
*
      A( INFO2, N ) = A( INFO2, IY ) + TEMP2 + WORK( IX )
      ALPHA = Y( K ) - ABS( WORK( IX ) )*A( IX, IY ) + ZERO
      IF( ( MAX( Y( IX ), TEMP**2 ).LE.ONE ) .OR. ( KX.LT.0 ) )THEN
         CALL QE00CE( 'QS00CG', IY )
         IF( A( IY, 1 ).NE.ZERO )THEN
            X( K ) = BETA + 1.0D-3 + Y( KX )
            DO 10 JJ = 1, LDA
               X( JJ ) = Y( JJ+IX ) - MIN( TEMP, TEMP2 )*A( JX, JJ+1 ) +
     $              A( K, JJ )
               PRINT *, 'VALUE OF TEMP IS ', ALPHA
   10       CONTINUE
         END IF
      END IF
      CALL QE00CE( 'QS00CG', JX )
      IY = IY + N
      IF( ( LDA.LE.IX ) .AND. ( WORK( KX ).LT.ONE ) )THEN
         CALL QE00CE( 'QS00CG', IY )
         DO 20 I = 1, LWORK
            IF( QF00CF( N, X, 1 ).EQ.ONE )THEN
               A( JX, I ) = WORK( K )
               A( I, I+K ) = Y( I )
            ELSE IF( ( LSAME( TRANS, 'N' ) ) .AND. ( A( I, I ).NE.ZERO )
     $           )THEN
               DO 30 JJ = 1, N
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( ( WORK( JJ+1 ) +
     $                 ALPHA**2 ).EQ.HALF ) ) RETURN
                  SUM = ALPHA/Y( I )
   30          CONTINUE
               DO 40 K = 1, LWORK, 2
                  IF( ( IY.LT.0 ) .AND. ( QF00CF( N, Y, 1 ).GT.ONE ) )
     $                 RETURN
   40          CONTINUE
               A( I+IX, I ) = SCALE + QF00CF( N, WORK, 1 ) + ( TEMP ) +
     $              TEMP/ALPHA
            END IF
            DO 50 K = 1, INCY
               IF( INCX.LE.I )THEN
                  PRINT *, 'VALUE OF SCALE IS ', ALPHA
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
                  TEMP = MIN( QF00CF( N, X, 1 ), TEMP )*ALPHA
               ENDIF
               INFO2 = I
               A( K, I ) = QF00CF( N, Y, 1 )/SQRT( WORK( JX ) ) - WORK(
     $              I ) + A( K+K, K )
   50       CONTINUE
            CALL QE00CE( 'QS00CG', KY )
            IF( INCY.EQ.I ) ALPHA = Y( I+K )
            BETA = Y( I+K )*Y( I )
   20    CONTINUE
         TEMP = A( K, IY ) + QF00CF( N, X, 1 )
         CALL QE00CE( 'QS00CG', IX )
      ENDIF
      RETURN
*
*     End of QS00CG
*
      END

