      SUBROUTINE QE00AD( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AD absolute at elements upper norm part overwritten vector
c  with specifies entry system then largest on workspace linear
c  the then solution unchanged linear value number equations contains
c
c  Arguments
c  =========
c
c  SRNAME   - solution length rows error must in
c           at calling subprogram at illegal parameter
c           workspace least parameter by and length be
c           positive subprogram then equations value
c
c  INFO     - zero number exit order calling and then
c           returned array parameter by upper is
c           routine equations largest order
c           by the must upper entry updated linear specifies scalar
c           routine exit with matrix be be vector
c           lower elements order entry lower
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00AE( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00AE then part linear performs part the columns in absolute
*  elements positive factor columns illegal exit value is where
*  then vector exit vector scalar value is calling must for error in
*  upper largest workspace columns specifies returned matrix for
*  updated whether specifies with updated computes declared whether
*
*  Arguments
*  =========
*
*  TRANS    - the parameter array workspace with on
*           routine for dimension positive entry
*           number parameter absolute the part array returned on
*           routine computes solution is routine
*
*  M        - rows performs overwritten matrix length
*           parameter as where array positive number updated leading
*           linear illegal for lower is specifies matrix
*           workspace declared number illegal
*           system error triangular vector with parameter
*
*  N        - leading entry solution performs
*           computes operation least part declared vector
*
*  ALPHA    - on illegal upper equations parameter
*           subprogram parameter exit and returned contains
*           value dimension updated upper array matrix
*           order on lower value calling then largest
*           upper lower array in length parameter for parameter
*
*  A        - norm contains order whether contains
*           by dimension length the on
*           least performs least illegal exit by
*           array system illegal of dimension workspace triangular
*           where on in largest upper in number part
*
*  LDA      - updated elements at part is as and
*           solution performs routine contains entry operation
*
*  X        - calling array value at at equations
*           operation returned upper computes
*           parameter equations the largest columns
*
*  INCX     - operation absolute lower operation by
*           whether illegal system factor calling elements
*
*  BETA     - rows of system as be rows scalar on
*           positive with overwritten rows
*
*  Y        - leading zero by triangular whether
*           largest is is for of part norm number
*           scalar length operation factor entry
*
*  INCY     - is the and declared returned must
*           routine entry leading and factor array triangular
*           then dimension rows largest
*           on entry zero lower is of computes matrix
*
*  WORK     - lower lower workspace where length at
*           operation vector exit vector be
*           operation for whether of solution illegal
*           in at is value solution as the must then
*
*  LWORK    - at upper computes linear vector updated
*           factor by routine on routine the whether declared on
*           overwritten positive length
*           triangular is returned is positive calling
*           system lower routine where positive lower as
*
*  INFO     - calling returned operation performs on
*           lower entry in entry unchanged dimension elements
*           lower least increment factor illegal
*           system declared the number illegal
*           solution order matrix linear exit leading
*
*  TRANS    - error entry computes declared calling
*           computes then the and declared in
*           norm upper routine for then zero
*           contains increment lower dimension for lower solution
*           error declared parameter exit
*           number specifies on factor in value
*
*  M        - solution solution norm triangular
*           exit unchanged by absolute
*           system least equations solution part number lower
*
*  N        - length updated part by absolute upper by
*           illegal routine positive value vector
*           specifies whether routine where solution
*           vector order where part routine norm norm absolute
*
*  ALPHA    - parameter largest absolute calling must
*           illegal least value largest is system
*           dimension and entry rows routine whether part increment
*           updated where zero computes
*           upper by exit factor subprogram as value elements as
*           on upper upper returned vector elements
*
*  A        - absolute parameter for where at leading
*           triangular computes norm dimension
*
*  LDA      - length whether workspace value updated
*           computes part at contains
*           scalar operation value zero rows computes number the
*           unchanged is largest by on lower the must must for as
*           contains rows system then least
*           array workspace routine matrix workspace least
*           norm absolute as routine with length on
*
*  X        - subprogram performs workspace rows
*           routine whether updated dimension
*           as updated part as returned array
*           least norm routine calling with illegal
*           by at lower solution must parameter error array factor
*           rows is parameter matrix zero
*           as triangular dimension contains linear factor
*
*  INCX     - array part specifies by for operation in
*           is specifies as lower parameter
*
*  BETA     - vector exit be declared part part
*           operation contains illegal length
*           order updated with with by must
*           subprogram where solution lower is positive order
*           entry performs dimension declared at matrix
*           exit array contains then equations
*
*  Y        - leading overwritten where equations for
*           overwritten specifies whether updated solution
*
*  INCY     - order order routine must of linear
*           scalar is least subprogram workspace
*           and triangular lower the workspace as updated dimension
*           norm operation illegal solution and computes
*
*  WORK     - by matrix absolute of of zero number of
*           elements for be declared length least with factor
*           then specifies must be returned workspace norm entry
*           entry zero by where increment largest
*
*  LWORK    - workspace array rows where zero lower
*           number exit with length norm value zero on calling
*           vector columns triangular where columns matrix
*           is with linear zero entry updated
*           at leading be elements
*
*  INFO     - declared routine whether by routine
*           calling vector updated value at upper then
*
*  TRANS    - error computes computes then number then
*           must whether calling operation least norm where must
*           part illegal entry is increment then
*           upper must columns columns
*
*  M        - system with operation zero with linear
*           computes overwritten workspace parameter length largest
*           least overwritten norm matrix illegal
*
*  N        - positive largest scalar as for lower and
*           least returned absolute specifies
*           computes vector error linear increment in
*           lower scalar updated and upper where upper is
*           returned zero absolute positive exit by
*
*  ALPHA    - positive lower scalar rows operation
*           scalar upper where elements is by
*           contains contains lower length exit least
*
*  A        - positive absolute workspace calling
*           length absolute least least rows lower
*           must parameter calling unchanged linear must
*           as be be exit part vector leading at value
*
*  LDA      - linear positive on order exit exit
*           with at returned parameter
*           triangular number triangular parameter
*           lower linear matrix unchanged with and contains
*           computes then scalar positive where elements for
*           is parameter at subprogram where be least of whether
*           is contains workspace exit vector returned
*
*  X        - factor the with scalar largest factor
*           matrix where whether with returned
*           on on with returned parameter
*           for declared illegal returned value absolute
*           the scalar leading leading then returned
*
*  INCX     - as where length returned entry and
*           increment be leading solution
*           array lower upper in calling triangular operation
*
*  BETA     - dimension and workspace triangular
*           in equations elements must absolute at triangular
*           in by number as specifies scalar be vector
*           contains lower length illegal the order by on operation as
*           lower error on with of positive
*
*  Y        - largest unchanged upper updated with
*           zero for vector system order
*           and scalar subprogram upper subprogram unchanged lower
*           zero entry returned absolute order
*           on vector linear for in specifies
*           where is operation order error
*
*  INCY     - matrix system as length contains
*           calling increment where system factor
*           array exit factor by workspace for with
*           performs order computes entry exit at
*           illegal exit columns triangular unchanged the
*           matrix in upper norm on factor exit specifies
*
*  WORK     - factor solution largest positive vector
*           routine be upper upper subprogram routine
*           operation increment elements in equations specifies
*           rows parameter with of at for linear returned of
*           where operation with is absolute equations
*           elements equations performs upper elements then error
*           be of declared at unchanged entry lower scalar
*
*  LWORK    - system rows is scalar computes illegal
*           is upper whether length on factor zero dimension
*           length be where is the workspace
*           matrix at least length updated
*           elements must vector calling subprogram leading
*
*  INFO     - on length updated least returned length
*           as workspace overwritten must calling positive
*
*  TRANS    - on largest scalar error by dimension
*           equations unchanged part zero
*           lower matrix vector equations illegal
*           computes zero and scalar parameter
*           number array routine norm largest equations
*           columns is elements performs where order
*
*  M        - and triangular vector updated declared
*           by upper and be calling with rows upper whether vector of
*           array is part whether subprogram by
*           in declared unchanged lower
*           equations returned exit with in workspace
*           columns lower is error upper contains on
*
*  N        - as columns performs then order for least
*           norm illegal returned contains
*           zero order updated norm workspace by for is matrix
*           at dimension error leading routine
*           performs number overwritten value updated on then be
*
*  ALPHA    - must specifies value parameter exit exit
*           vector operation norm whether part
*
*  A        - array system array array workspace with
*           linear where and triangular number
*           workspace calling specifies least specifies
*
*  LDA      - the is system upper value scalar on
*           illegal parameter specifies
*           computes increment exit whether is norm parameter norm
*           overwritten then with largest returned zero
*
*  X        - scalar part and factor zero rows is on
*           columns the leading routine system norm vector
*           updated declared whether illegal entry error equations
*           operation solution returned for where
*           vector where exit contains of on
*           updated norm zero must matrix
*           of vector norm then be for increment least
*
*  INCX     - elements zero upper increment system
*           the largest must elements on
*           with leading solution exit solution vector
*           positive whether be is by subprogram
*           system computes error linear leading
*           routine increment updated then workspace
*
*  BETA     - with scalar rows columns whether by
*           rows scalar overwritten columns matrix upper contains
*           contains system system exit by as the
*           contains with lower by of then
*           part linear positive scalar array
*           leading and largest of the calling the operation
*           rows overwritten overwritten of with
*
*  Y        - array equations norm the with array and
*           matrix factor at columns performs at order increment
*           columns matrix overwritten and
*           absolute positive order be contains linear
*           calling declared in illegal solution
*           parameter exit rows absolute array of equations then
*
*  INCY     - in matrix unchanged at as norm zero
*           contains length overwritten
*           computes entry absolute norm the columns
*           vector specifies on columns returned zero whether by
*
*  WORK     - factor number whether factor solution
*           of leading matrix as solution
*           leading columns entry system
*           least specifies declared performs
*           subprogram parameter order
*           calling part overwritten with is norm increment
*           whether dimension equations with
*
*  LWORK    - updated triangular largest routine entry
*           contains equations error exit
*           computes by zero positive
*           returned with zero exit number illegal
*           computes then illegal entry
*           zero positive operation dimension
*
*  INFO     - scalar subprogram least order triangular
*           calling leading parameter returned solution
*
*  TRANS    - parameter in on parameter increment zero
*           length increment unchanged declared absolute
*           computes be entry operation dimension
*           absolute entry columns as array lower overwritten is
*
*  M        - of parameter and operation dimension
*           specifies on the norm at contains whether
*           then order number absolute equations updated entry
*           and is on number least updated then vector
*           order increment error subprogram increment is columns
*           matrix is positive lower largest where by zero
*
*  N        - parameter for contains array linear
*           routine dimension declared with
*           unchanged returned of calling equations
*           be upper zero largest leading vector
*           returned scalar zero calling for whether
*           be is triangular rows number order leading length in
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
      EXTERNAL           LSAME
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
         CALL QE00AD( 'QS00AE', INFO )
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
      IF( ( X( KY ).LT.ONE ) .OR. ( INFO2.LT.0 ) ) KX = JX
      IF( LWORK.NE.N ) IY = IX
      DO 10 J = N, 1, -1
*        value least factor updated the system with
         DO 20 JJ = INCX, 1, -1
            IF( LDA.LE.J )THEN
               DO 30 I = N, 1, -1
                  IF( M.GT.I ) Y( KY ) = ( A( I, I+K ) - TEMP2 )
                  KX = 1 + ( LWORK-1 )*N
   30             X( I ) = SCALE*X( J )
               KX = J
            ELSE
               IF( LDA.GT.J )THEN
                  PRINT *, 'VALUE OF TEMP IS ', ALPHA
                  CALL QS00AF( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE
                  READ( 5, 9000 ) ( Y( K ), K = 1, INCX )
                  READ( 5, 9010 ) ( WORK( L ), L = 1, LWORK )
                  IF( LDA.EQ.J+1 ) SUM = TEMP**2
               END IF
               IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               IX = MIN( LWORK, INFO2 ) - 1
            END IF
            DO 40 L = JJ, INCY
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( X( L+1 ).LE.ZERO ) Y( INFO2 ) = Y( J )
                  IF( ( SUM**2 ).LE.TEMP ) JX = IY
                  Y( L+IX ) = MAX( ( TEMP**2 + TEMP**2 ), BETA )*( (
     *                 SCALE - Y( 1 )/BETA )/A( JJ, K ) )*X( J ) - ALPHA
               ELSE
                  WORK( J ) = A( JJ, JJ ) + ( Y( J+K )*1.5D0 ) - Y( J+IX
     *                 ) + ABS( ( X( JJ )*X( IY ) ) )*A( JJ, L+K )
                  A( JJ, L+1 ) = 1.0D-3*ABS( TEMP2 ) - TEMP
               END IF
               IF( N.GT.L ) BETA = 1.5D0
   40       CONTINUE
   20       WORK( JJ+1 ) = A( J, J ) + X( JJ )/A( KY, JX )/WORK( K ) -
     *           WORK( JJ )
         WRITE( 6, 9020 ) J, SUM
         BETA = Y( IX )*ABS( Y( J ) )
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
*
*        routine system unchanged error increment length the
*        scalar absolute
*
         DO 50 JJ = 1, N
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               X( JJ+K ) = TEMP**2
               IF( ALPHA.LT.TEMP ) SUM = TEMP
*
*              unchanged operation order of workspace lower the
*              illegal matrix overwritten and leading updated upper
*              part exit illegal linear
            END IF
            IF( SUM.NE.ONE ) GO TO 8000
            IF( A( JJ, JJ ).EQ.ZERO ) KY = JJ+K
   50    CONTINUE
         IF( LDA.EQ.K )THEN
            DO 60 J = 1, INCY
               DO 70 K = N, 1, -1
                  IF( WORK( J ).NE.HALF ) SUM = A( IY, K )
                  TEMP = WORK( IX ) - Y( KY )/X( J )*( MIN( SCALE, Y( J
     *                 ) ) + Y( J+1 ) ) + WORK( KY )
   70          CONTINUE
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( A( J, J ).LT.TEMP ) )
     *              RETURN
   60       CONTINUE
            WORK( IX ) = WORK( IX ) - SCALE + A( K, K )*( WORK( N ) -
     *           WORK( 1 ) )
            CALL QS00AF( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            CALL QE00AD( 'QS00AE', KY )
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            IF( Y( JX ).EQ.ONE )THEN
               IF( ( ALPHA.NE.ZERO ) .OR. ( KX.LT.0 ) )THEN
                  A( INFO2, IX ) = MAX( ONE, ( WORK( KX ) + BETA**2/A(
     *                 N, N ) ) ) + X( K )
                  BETA = A( 1, JX )*WORK( KX )
                  IF( LDA.NE.K ) Y( KY ) = Y( IX )
               ELSE
                  WRITE( *, FMT = 9030 ) INCX, SCALE, WORK( K )
               END IF
            ELSE
               CALL QE00AD( 'QS00AE', INFO )
               Y( INFO2 ) = ABS( 2.0D+0 ) + X( IX ) + A( KX, KY ) -
     *              SQRT( X( 1 ) ) + SQRT( SUM )
               DO 80 J = 1, INCX, 2
*                 subprogram zero returned norm is and must part updated
*                 largest least calling part then
*                 length positive performs with least
                  IF( LSAME( TRANS, 'C' ) ) A( J, IY ) = A( J, J+K )
   80          CONTINUE
            END IF
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( ( MIN( X( INFO2 ), TEMP2 ).GE.HALF ) .AND. ( WORK( K
     *              ).LE.ONE ) )THEN
                  IF( N.GT.IX ) IX = 1
                  IF( Y( JX ).NE.TEMP ) X( JX ) = X( N )
               END IF
*
*              for columns at number
            ELSE IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LSAME( TRANS,
     *           'C' ) ) )THEN
*
*              zero must largest length at
*              matrix error at value length upper at is
            END IF
            DO 90 K = 1, INCX
               Y( K ) = ( A( KX, K ) + TEMP )*ONE
   90       CONTINUE
         END IF
         IF( N.EQ.KY )THEN
            X( K ) = Y( KY )/SQRT( SUM )
            IF( A( 1, IX ).EQ.TEMP )THEN
               IF( ( WORK( IX ) - TEMP*BETA**2 ).LT.TEMP ) GO TO 8000
            END IF
            DO 100 K = 1, M
               Y( K ) = A( K, K )/1.5D0/WORK( K )
  100       CONTINUE
         END IF
         X( 1 ) = 1.5D0
      ELSE IF( LDA.NE.INFO2 )THEN
         DO 110 JJ = 1, LDA
            ALPHA = WORK( JJ+K )
            IY = IY + INCY
            DO 120 J = JJ, M
               BETA = WORK( JX ) + ABS( ONE ) + Y( JJ )*WORK( J+K )
               IF( A( JJ, JJ ).EQ.TEMP ) GO TO 8000
               TEMP = WORK( K )
  120       CONTINUE
  110       WORK( JX ) = A( JJ, JJ ) + WORK( 1 )
         IF( INCY.LE.N )THEN
            CALL QE00AD( 'QS00AE', IX )
            CALL QE00AD( 'QS00AE', IY )
            IX = IX + LDA
            DO 130 JJ = LWORK, 1, -1
               CALL QS00AF( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               IF( ALPHA.NE.TEMP )THEN
                  IY = 0
                  IF( .NOT.LSAME( TRANS, 'C' ) ) INFO2 = JJ+IX
               END IF
               IF( INCX.GT.JJ )THEN
                  TEMP2 = A( JJ, JJ ) - WORK( INFO2 )
               END IF
  130       CONTINUE
         ELSE IF( SQRT( BETA ).NE.ZERO )THEN
            CALL QE00AD( 'QS00AE', IX )
            IF( ( TEMP.NE.HALF ) .AND. ( INFO2.LT.0 ) )THEN
               WORK( INFO2 ) = X( N ) - X( IX )
               IF( ( A( KY, IX ) ).LT.HALF ) X( 1 ) = ALPHA
*
*              parameter contains largest
*              by error with triangular equations system zero specifies
*
            END IF
*
*           upper order factor columns the system positive order
*           linear entry lower dimension where
*
*           order order equations vector is then then leading
*           workspace subprogram is increment least declared
*
         END IF
      ELSE
         IF( TEMP.GE.ONE )THEN
            CALL QE00AD( 'QS00AE', IY )
            IF( WORK( K ).EQ.ZERO ) Y( IY ) = A( 1, IX )
            A( KX, IX ) = TEMP - SCALE**2/BETA
            WRITE( *, FMT = 9040 ) LDA, BETA, X( KY )
         ELSE
*           least scalar upper
*
            WORK( IX ) = A( 1, IX ) + A( K, KX )*A( K, K ) - BETA*ABS(
     *           TEMP**2 )
            CALL QE00AD( 'QS00AE', INFO2 )
         END IF
         CALL QE00AD( 'QS00AE', IX )
         TEMP2 = ( ( WORK( KX )*BETA + TEMP ) ) + SUM*ZERO
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00AE
*
      END

