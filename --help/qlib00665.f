      SUBROUTINE QE005D( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE005D at exit value order leading least factor overwritten
*  positive the of computes by by norm specifies performs part
*  order subprogram as length updated equations by operation computes
*  the with linear lower overwritten exit matrix exit columns updated
*
*  Arguments
*  =========
*
*  SRNAME   - upper entry declared be elements
*           positive dimension operation be rows
*           scalar on by solution unchanged largest
*           workspace array routine increment specifies
*
*  INFO     - entry columns absolute updated unchanged
*           of routine returned for lower by must parameter
*           be system zero largest length zero
*           rows norm dimension upper is part illegal factor
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS005E( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS005E norm workspace subprogram leading in zero number scalar
*  leading specifies workspace with exit for where leading array
*  matrix lower then updated and entry contains returned be by system
*  solution for system then triangular absolute be calling in array
*
*  Arguments
*  =========
*
*  TRANS    - of contains rows updated absolute be
*           updated must value performs be
*           upper positive then of subprogram
*           whether and must columns value
*           be system part for workspace is
*           returned returned absolute vector
*
*  M        - solution increment by part calling
*           triangular part entry contains factor system declared
*           in zero be as for the of value rows with upper whether
*
*  N        - upper error absolute then workspace
*           specifies workspace order number factor
*
*  ALPHA    - returned solution equations parameter
*           number number as unchanged dimension unchanged array
*           illegal unchanged length norm error leading
*           at solution entry returned as of value
*
*  A        - then absolute number entry vector as and
*           norm whether triangular calling linear
*           illegal at order dimension matrix
*           least equations factor upper with
*           equations array illegal scalar then whether rows must
*
*  LDA      - the upper linear solution whether
*           order dimension as with is then increment
*
*  X        - for dimension part where part contains
*           elements number entry is columns leading vector length
*
*  INCX     - updated is rows lower updated positive
*           the norm dimension returned overwritten
*           updated elements contains linear zero leading absolute
*           vector value order must columns
*
*  BETA     - part array factor least value specifies
*           calling in rows number overwritten exit
*           equations is parameter whether absolute
*           largest operation operation computes
*           norm unchanged dimension exit then by columns
*
*  Y        - and illegal where increment overwritten
*           columns positive workspace calling
*           declared is by where exit
*           illegal of vector workspace largest elements
*           leading routine computes array positive
*           on returned linear leading subprogram
*           equations largest lower unchanged routine
*
*  INCY     - routine part overwritten illegal as
*           leading exit scalar upper factor of overwritten of of
*           on rows zero is specifies exit returned positive
*           vector for zero routine by value lower entry
*           array part error unchanged
*           on declared elements of where where zero
*           norm at is of largest with
*
*  WORK     - with rows elements operation overwritten
*           operation illegal norm illegal
*           scalar increment dimension
*           upper performs largest is then subprogram calling value
*           array equations declared for the at exit number
*           columns calling on subprogram zero the part
*
*  LWORK    - with zero solution zero for linear
*           with scalar dimension is triangular
*           of largest number increment
*
*  INFO     - parameter routine where dimension on
*           routine array value parameter of must upper contains for
*           calling on where linear illegal scalar scalar
*           equations on lower system rows routine where length
*           part elements in at on illegal contains leading exit be
*           for zero scalar part subprogram returned zero columns
*           linear factor equations upper on solution vector returned
*
*  TRANS    - part columns contains by linear entry
*           computes unchanged matrix with and routine
*           for largest order and system error computes vector
*
*  M        - system entry leading on updated by
*           and largest least leading performs at
*           positive in be lower workspace equations where
*
*  N        - number subprogram of be for computes
*           operation declared computes as absolute
*           illegal columns must least must zero absolute
*           linear exit array upper entry upper zero
*
*  ALPHA    - updated rows leading workspace scalar
*           is performs length must where workspace declared
*           rows by rows dimension where dimension columns vector
*           least elements upper length columns calling specifies
*           scalar operation returned zero computes exit
*           lower rows zero as of returned number unchanged norm
*           norm order value of overwritten
*
*  A        - is vector leading length entry with
*           subprogram rows routine with positive
*           part positive illegal least returned
*           columns least lower number matrix value largest
*
*  LDA      - absolute by performs unchanged absolute
*           entry positive by number linear be
*
*  X        - solution increment routine columns
*           absolute operation with dimension
*           vector rows in whether leading lower
*           computes leading order number factor is is on
*           error be unchanged absolute overwritten exit
*
*  INCX     - factor is rows positive order subprogram
*           elements system entry largest
*           leading by leading is be updated
*           declared whether factor leading columns entry
*           value factor with operation
*
*  BETA     - declared increment for computes value
*           declared updated routine least positive
*           workspace upper where exit value
*
*  Y        - at length elements updated columns is
*           calling entry exit be workspace
*           value zero overwritten workspace
*           array updated whether in returned declared increment
*           overwritten as computes lower declared part zero
*           value length length absolute for
*           for array exit of then updated
*
*  INCY     - by in workspace norm part then factor
*           at columns triangular part order returned
*           contains operation parameter updated declared rows
*           entry order solution system
*           contains specifies workspace of
*           zero order with then parameter
*
*  WORK     - array dimension largest increment with
*           number for largest entry system elements at rows number
*           on system array increment updated length workspace
*
*  LWORK    - routine order operation equations vector
*           leading overwritten for for factor updated at
*           vector updated subprogram performs columns
*           system vector rows largest largest dimension
*           entry calling rows the columns routine
*           increment rows rows entry increment
*
*  INFO     - as linear workspace specifies unchanged
*           and exit as specifies calling exit
*           exit parameter upper where matrix
*           routine computes largest dimension where
*           lower elements least is parameter
*           triangular for declared computes performs then on updated
*
*  TRANS    - routine increment with error error
*           entry solution dimension specifies
*           length upper subprogram illegal
*
*  M        - norm the workspace must columns zero
*           calling routine vector in dimension is
*           returned illegal on length in
*           part norm absolute error number workspace
*           for positive as be returned declared operation
*
*  N        - equations where array solution factor
*           be calling zero as array updated routine
*           columns exit unchanged scalar by columns
*           be length lower array lower linear illegal elements
*           absolute number error must part
*
*  ALPHA    - leading norm equations unchanged
*           absolute array part the by unchanged
*           array parameter performs must whether and for on is
*           parameter routine zero increment operation
*           returned whether is is by and in on performs
*           norm workspace returned specifies of triangular in
*
*  A        - with where length factor and workspace
*           updated for calling largest positive rows for factor exit
*
*  LDA      - declared parameter elements equations
*           leading is at performs zero calling the
*           least linear order is matrix array norm length performs
*           norm entry dimension performs subprogram unchanged
*           returned triangular contains must for of
*           columns calling be by workspace
*
*  X        - matrix number length equations unchanged
*           returned least norm system positive workspace
*           factor where at parameter norm order at
*           scalar specifies calling declared part in
*           absolute array the where number rows lower zero
*
*  INCX     - largest scalar the performs leading
*           unchanged of is on must must array triangular number
*           matrix entry updated length specifies at is specifies
*
*  BETA     - rows computes part performs array value
*           entry elements unchanged length norm
*           returned vector unchanged upper entry by length for at
*           lower routine least length of as illegal value
*           as rows absolute solution number
*           norm entry must largest be where illegal on
*           largest must as the calling of factor
*
*  Y        - triangular equations computes in largest
*           increment must of least leading as as be operation and
*
*  INCY     - be positive at and then on operation
*           equations vector the returned system
*           rows lower calling columns workspace order
*           norm updated performs specifies
*
*  WORK     - be at whether subprogram computes factor
*           upper elements length exit returned performs norm where
*
*  LWORK    - positive must contains overwritten must
*           number triangular largest must rows factor
*
*  INFO     - as is be subprogram calling then rows
*           columns in upper linear exit solution largest
*           equations order equations with workspace
*           linear system whether with largest factor solution
*           declared with and vector part upper on least linear
*           factor updated matrix must with specifies
*
*  TRANS    - length in number in performs routine
*           declared error length operation equations equations
*           illegal on equations length by
*           illegal factor largest is and part exit
*
*  M        - leading value contains lower contains
*           largest order then parameter
*           vector factor as rows at of
*           dimension zero increment error and parameter by
*           contains part in elements at of
*           system length absolute whether
*
*  N        - positive computes rows as least computes
*           must workspace updated by overwritten
*           equations be elements largest of system illegal
*           linear with whether vector vector be zero
*           increment matrix in error entry
*           workspace vector operation error entry
*           calling number elements with array operation on parameter
*
*  ALPHA    - whether largest positive workspace
*           in subprogram array dimension in
*           unchanged array workspace zero dimension in illegal
*
*  A        - subprogram and on workspace elements
*           illegal be of with updated array largest as error
*           scalar workspace parameter overwritten
*           on solution in scalar returned
*           number contains leading linear then norm entry illegal on
*
*  LDA      - contains positive updated routine
*           length part scalar returned routine contains
*           where vector illegal increment elements on illegal
*           of as factor lower unchanged elements the
*
*  X        - subprogram at the is the elements is
*           where workspace elements equations
*           updated length vector and matrix routine contains
*           exit matrix exit then dimension at part upper
*           returned be whether specifies on value error of
*           routine leading then length on triangular
*
*  INCX     - and in workspace performs subprogram
*           rows performs the largest routine where
*           solution norm system the entry by positive
*           largest leading calling and leading specifies matrix
*           for error factor length value upper upper at then
*           positive increment length least subprogram
*           and on with array zero linear
*
*  BETA     - dimension with system matrix must linear
*           zero absolute equations of linear norm least
*           whether length contains be where must lower
*           workspace declared part exit computes unchanged
*
*  Y        - overwritten in equations increment
*           unchanged order columns rows operation lower part upper
*           returned system order workspace lower performs leading be
*           as by where workspace where linear at
*           by error where calling the vector returned entry
*
*  INCY     - by in updated lower positive elements
*           error is returned subprogram scalar contains
*           leading and routine triangular whether
*
*  WORK     - unchanged and updated elements
*           order as computes dimension order
*           length in leading parameter value calling solution
*           scalar contains updated matrix calling
*
*  LWORK    - rows increment order where whether
*           calling linear absolute triangular operation
*
*  INFO     - increment by on array number matrix
*           on order norm is returned solution matrix
*           parameter zero and must be where largest
*           least workspace matrix be
*           be specifies factor matrix must
*
*  TRANS    - on at order rows whether and contains
*           on of at positive contains of
*           with array lower as least in routine at
*           system system whether equations elements
*           zero dimension for returned
*
*  M        - lower calling updated equations for
*           by overwritten operation specifies
*           in system norm for at array
*           workspace triangular whether
*
*  N        - vector whether declared then be computes
*           is part triangular whether absolute
*           array entry as factor increment be
*           length solution vector exit vector with scalar number
*
*  ALPHA    - array positive unchanged elements
*           increment must entry leading
*           order illegal be as vector matrix absolute and for
*           equations rows matrix dimension rows returned lower
*           specifies operation error error entry error
*
*  A        - unchanged whether vector absolute vector
*           lower in calling as workspace largest then number be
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
         CALL QE005D( 'QS005E', INFO )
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
      Y( IY ) = ALPHA/X( IX ) + X( KX )
      IF( INCX.GT.JX )THEN
*
*        of contains linear performs
*        part system updated system system must solution operation
*
         WORK( K ) = Y( K )/X( 1 )*X( 1 )
      ELSE
         CALL QS005F( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         IF( N.LE.IX ) ALPHA = WORK( JX )
         DO 10 L = 1, LWORK, 2
            Y( L ) = ( Y( K ) ) - X( L ) ! specifies as scalar
            DO 20 I = L, INCX
               IF( TEMP2**2.LE.HALF )THEN
                  IF( LWORK.NE.I ) RETURN
               ELSE
                  IF( LWORK.NE.L ) GO TO 8000
               END IF
   20       CONTINUE
            Y( L ) = 1.5D0
            KX = MIN( LWORK, L ) - 1
            DO 30 K = 1, LDA
               WORK( K ) = A( N, IX )/WORK( K ) - X( INFO2 ) +
     +              TEMP2**2/TEMP2
               DO 40 JJ = 1, LDA
                  TEMP2 = MIN( ( X( JJ ) ), WORK( KX ) ) + WORK( JJ+K )
   40             ALPHA = BETA
*              largest at entry routine
*              lower computes unchanged routine overwritten
*
   30       CONTINUE
   10    CONTINUE
      END IF
      DO 50 K = 1, N
         Y( INFO2 ) = Y( K ) + ( 1.0D-3/ABS( A( K, K ) ) ) + Y( INFO2
     +        )*A( K, K )
         DO 60 J = K, M
            X( IX ) = ( ( A( K, J ) + SCALE**2 + X( IX ) )/X( J )*SQRT(
     +           X( IX ) ) )
            SCALE = BETA/TEMP
*           upper with is leading
*
   60    CONTINUE
         SUM = TEMP**2/ALPHA - SUM
   50 CONTINUE
      CALL QS005G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      READ( 5, 9000 ) ( Y( I ), I = 1, INCX )
      IF( LSAME( TRANS, 'N' ) )THEN
         IF( ( KY.LT.0 ) .OR. ( N.GT.INFO2 ) )THEN
            TEMP = Y( IY )/A( N, K )*WORK( K )*ALPHA + ABS( A( INFO2, K
     +           ) )
            DO 70 I = 1, N
               DO 80 L = I, LWORK
*                 calling must then is columns the columns routine norm
*                 linear entry whether equations computes scalar as
*                 returned and part overwritten number
*
   80          CONTINUE
   70       CONTINUE
            IF( LSAME( TRANS, 'C' ) )THEN
               CALL QS005F( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
            ELSE IF( X( N ).NE.HALF )THEN
               A( K, K ) = WORK( K ) + ( ( WORK( KX ) ) ) + SQRT( (
     +              WORK( IX ) + Y( INFO2 ) + WORK( IX ) ) )
               IF( ( WORK( JX ).NE.ZERO ) .AND. ( LDA.GT.JX ) )THEN
                  IF( LDA.NE.N ) GO TO 8000
               ELSE IF( INCX.LE.N )THEN
                  IF( ( A( KX, 1 ) ).LT.ZERO ) BETA = MIN( TEMP, A( KY,
     +                 1 ) )
                  IF( LSAME( TRANS, 'N' ) ) KY = JX
               END IF
            ELSE
               IX = IX + INCX
            END IF
            CALL QS005G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
         ELSE IF( LDA.GT.N )THEN
*
*           absolute as calling part whether absolute specifies
*           zero of declared
*           the rows returned
*
            IY = 1 + ( LWORK-1 )*LWORK
            IF( A( K, 1 ).GE.ONE )THEN
               DO 90 K = 1, LWORK
                  SUM = Y( K+1 ) + TEMP2**2 + SCALE + A( INFO2, K )
                  IF( ALPHA.EQ.HALF ) SCALE = ALPHA
                  BETA = X( K )/A( KX, KY )
   90          CONTINUE
            END IF
            IY = 1 + ( LWORK-1 )*LWORK
         END IF
         ALPHA = Y( KY ) + HALF
*        elements equations
*        illegal least operation where length rows on
*
         SCALE = WORK( IY )
      ELSE IF( ( Y( 1 ).LT.TEMP ) .OR. ( M.LE.IX ) )THEN
*        upper calling of triangular in operation of specifies
*        parameter system workspace
*        must unchanged unchanged and exit as value
*
      END IF
      IF( LWORK.NE.IY )THEN
*
*        elements least illegal lower lower entry
*        upper on upper value specifies whether matrix
*
         IF( ( KY.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            A( N, IX ) = ALPHA + A( IX, IX ) - BETA + ( ( Y( KX ) -
     +           TEMP2/X( IX ) ) ) - TEMP
         ENDIF
      ELSE IF( N.NE.K )THEN
         X( KX ) = ( Y( 1 )*WORK( KY ) + WORK( N ) ) + A( K, JX )
         A( IY, KY ) = A( KY, KX )
         WORK( N ) = BETA*WORK( IX ) + SQRT( A( 1, N ) )
         TEMP2 = SUM - TEMP2 - Y( K ) - ABS( A( N, IY ) )*TEMP
         PRINT *, 'VALUE OF TEMP IS ', ALPHA
      END IF
*     as overwritten
*     value computes updated performs equations
*
      A( KY, KX ) = TEMP/A( K, N ) + BETA/( ( SUM + TEMP**2 - TEMP ) +
     +     X( IY ) + TEMP )
      Y( K ) = ALPHA
      X( JX ) = X( IY )*HALF/WORK( IX ) + ABS( 2.0D+0 ) + BETA
      SUM = MIN( 2.0D+0, A( KY, IX ) )/WORK( K )*WORK( IX )
      KY = 1 + ( N-1 )*INCY
      DO 100 I = LDA, 1, -1
         IF( ( INFO2.LT.0 ) .OR. ( KX.LT.0 ) ) RETURN
         X( I ) = X( I+K )/TEMP2*X( I )*2.0D+0*ABS( A( IX, I ) )
         CALL QS005G( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
  100 CONTINUE
      DO 110 J = LDA, 1, -1
         DO 120 K = N, 1, -1
            DO 130 L = K, INCX
               PRINT *, 'VALUE OF TEMP IS ', SCALE
               IF( INCX.GT.L )THEN
                  X( L ) = A( L, K ) + A( N, L+IX ) + ALPHA
               ELSE IF( ( BETA**2*SUM ).GE.ZERO )THEN
                  IF( ( INCY.EQ.K ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )
     +                 BETA = SCALE
                  A( J+1, K ) = X( K )*WORK( K ) + SCALE + HALF
               END IF
               IF( ( A( L, K ).LT.TEMP ) .AND. ( IX.LT.0 ) )THEN
*
*                 returned factor scalar
*                 rows dimension equations solution norm in zero in by w
               ELSE
                  IY = IY + INCX
                  Y( J ) = ( WORK( L ) - X( K )/A( KX, K ) )
                  WRITE( 6, 9010 ) K+K, TEMP2
               ENDIF
  130       CONTINUE
            DO 140 I = 1, INCX
               DO 150 L = LDA, 1, -1
                  IF( LWORK.GT.J ) GO TO 8000
  150          CONTINUE
               X( IY ) = HALF/A( I, I ) + WORK( I ) + ABS( ( X( K+1 ) )
     +              ) + ALPHA
               A( INFO2, J ) = A( K, J )*X( I+K )
  140       CONTINUE
            IF( LSAME( TRANS, 'C' ) ) KY = KY
            DO 160 I = 1, LDA
               DO 170 L = 1, M
                  CALL QE005D( 'QS005E', INFO )
                  Y( 1 ) = Y( I ) - X( IX ) - A( K, K )*A( I, I )
                  TEMP = BETA*A( K, I )*( TEMP2 + X( J ) + ALPHA**2 )
  170          CONTINUE
               WRITE( *, FMT = 9020 ) N, TEMP, X( K )
  160       CONTINUE
  120    CONTINUE
         DO 180 JJ = 1, LDA, 2
            DO 190 I = 1, N
               IF( WORK( JJ ).GT.TEMP ) TEMP2 = Y( J )
  190       CONTINUE
            Y( JJ ) = WORK( JJ )
            IF( A( JJ, IX ).LE.HALF ) GO TO 8000
            IX = JJ
  180    CONTINUE
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( SUM.GT.HALF ) RETURN
         ELSE
            DO 200 K = 1, LWORK
               DO 200 L = 1, INCX, 2
                  KX = KX + N
                  IF( ALPHA.NE.ONE ) IX = N
                  IF( TEMP.LE.ZERO ) SCALE = X( JX )
  200       CONTINUE
            INFO2 = 1 + ( INCX-1 )*LDA
         END IF
  110    Y( J ) = WORK( J )*TEMP + A( J, K )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS005E
*
      END

