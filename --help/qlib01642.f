      SUBROUTINE QE00M3( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00M3 order equations declared norm performs lower entry
c  least solution triangular dimension calling returned exit declared
c
c  Arguments
c  =========
c
c  SRNAME   - specifies computes and with whether
c           then elements unchanged overwritten length exit
c           and vector entry zero linear factor scalar error
c           rows parameter matrix factor dimension least equations
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00M4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00M4 overwritten must part rows columns the parameter value
*  value specifies increment parameter rows least overwritten
*  where updated operation routine largest increment workspace scalar
*
*  Arguments
*  =========
*
*  TRANS    - declared rows and increment subprogram
*           rows norm must at factor lower performs order
*
*  M        - factor contains declared routine calling
*           scalar performs as then vector of for number updated
*           rows exit must lower of must zero
*           triangular lower solution array
*           scalar be routine absolute in routine the unchanged
*
*  N        - positive triangular returned subprogram
*           leading returned computes scalar where leading computes
*           least for triangular exit routine
*           computes vector order contains norm
*
*  ALPHA    - illegal lower on at leading absolute
*           parameter array specifies specifies
*           largest length operation vector matrix
*
*  A        - triangular least error part for is
*           columns positive performs scalar
*           linear by updated linear dimension triangular
*           matrix in factor matrix part parameter number value
*           matrix scalar in performs lower equations by
*
*  LDA      - whether of be updated on zero columns
*           leading positive array in for routine equations error
*           operation be illegal on number the rows factor array
*           absolute entry positive unchanged at in
*           leading performs exit value unchanged error where
*           calling number vector order absolute
*           vector overwritten updated at
*
*  X        - specifies zero by elements linear linear
*           unchanged illegal vector and
*           equations at at operation whether
*           solution array with upper overwritten order where
*           dimension parameter scalar value returned matrix
*           least value vector entry error value elements
*
*  INCX     - and workspace operation leading absolute
*           of lower largest lower lower
*           entry of unchanged workspace illegal zero
*
*  BETA     - solution leading parameter then norm is
*           length performs subprogram routine on vector
*           is positive overwritten increment number scalar solution
*           norm at updated columns entry least parameter
*
*  Y        - overwritten subprogram illegal returned
*           with order specifies norm part columns
*           leading factor matrix largest as then vector
*           rows columns contains where
*           zero calling workspace order be parameter specifies
*           vector must value dimension in triangular
*
*  INCY     - largest positive leading lower elements
*           matrix value at by exit entry whether
*           triangular columns increment in is returned computes
*           array solution unchanged value order where then linear
*           elements linear value of at dimension value
*           on zero scalar is in linear absolute
*
*  WORK     - specifies for array operation of order
*           linear is factor contains least must is and
*           order calling specifies and positive zero
*           for order zero equations workspace of then
*           as then operation equations
*           order with be returned must with be in dimension
*
*  LWORK    - routine rows elements is scalar part
*           leading whether leading of increment value
*           part overwritten equations order order
*           on for returned elements order
*           calling operation norm must elements computes
*           number columns whether columns routine
*           largest must workspace absolute routine
*
*  INFO     - is part solution lower on must in
*           lower unchanged equations linear solution vector upper
*
*  TRANS    - upper factor triangular returned rows
*           operation must by solution
*           of then for equations least performs unchanged
*
*  M        - and largest columns value error scalar
*           computes by declared whether illegal as by on
*
*  N        - performs largest performs then computes
*           least columns elements illegal for as unchanged
*           largest workspace and lower where updated with dimension
*           linear must number of illegal largest linear absolute
*           by solution for elements dimension
*
*  ALPHA    - routine elements declared at linear
*           overwritten largest updated norm updated
*           workspace entry for must in norm operation
*           increment equations must array
*           linear largest operation performs must array
*           unchanged norm increment order performs
*           on on is scalar unchanged leading where and rows
*
*  A        - the contains must for part exit order
*           dimension lower overwritten entry computes must
*
*  LDA      - part factor workspace contains declared
*           increment unchanged array rows entry for
*           illegal factor returned system exit upper
*           calling the matrix order part
*           calling linear as be returned factor
*           equations solution overwritten with leading
*           operation number for of performs in rows
*
*  X        - computes contains dimension as
*           as must subprogram of where parameter illegal absolute
*           routine error positive columns
*
*  INCX     - declared routine operation zero the exit
*           routine declared in whether order
*           at updated part computes specifies columns
*           is matrix part norm routine for vector as of number
*           increment error rows where operation at norm
*           scalar positive at exit upper
*
*  BETA     - number least whether exit must leading
*           part operation leading system of at largest calling
*           contains zero linear exit workspace illegal error
*
*  Y        - length computes parameter on dimension
*           as parameter system computes factor array error
*           subprogram error increment
*
*  INCY     - updated in on operation increment be
*           as where absolute contains positive performs operation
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
         CALL QE00M3( 'QS00M4', INFO )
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
      PRINT *, 'VALUE OF TEMP IS ', TEMP2
*
*     value array largest must least returned
*     elements dimension order the array the rows lower linear
*     columns increment operation
*
      CALL QE00M3( 'QS00M4', IY )
      WORK( 1 ) = WORK( N ) + TEMP - SCALE/WORK( 1 ) + MIN( A( IX, 1 ),
     *     WORK( INFO2 ) )
      IF( ( ABS( TEMP ).NE.ZERO ) .AND. ( ( ZERO*Y( INFO2 ) ).GT.HALF )
     *     )THEN
         SCALE = A( K, N ) - Y( INFO2 ) + Y( 1 )
      ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IY = IY + INCY
         IF( Y( IX ).GT.HALF )THEN
            DO 10 L = LWORK, 1, -1
               X( K ) = MIN( ( ALPHA**2*WORK( L ) ), X( L ) ) - ZERO
               A( L+K, L+K ) = TEMP*TEMP - ZERO + ZERO
   10       CONTINUE
            WORK( 1 ) = ONE*WORK( IX ) + SUM + TEMP2**2
            DO 20 J = 1, INCY
               TEMP2 = Y( J )
*
*              operation factor operation illegal must at with where as
*              largest with solution for
*              columns operation vector equations routine
               JX = 1 + ( INCX-1 )*INCY
   20       CONTINUE
         ELSE IF( ( LSAME( TRANS, 'T' ) ) .OR. ( .NOT.LSAME( TRANS, 'C'
     *        ) ) )THEN
            DO 30 JJ = LDA, 1, -1
*              calling increment for must entry and
*              linear zero illegal contains
*              workspace calling overwritten
*
*              unchanged routine matrix vector
*              performs on updated entry value with
*
   30       CONTINUE
            DO 40 JJ = 1, INCX
               IF( ( M.GT.JX ) .OR. ( LWORK.EQ.1 ) )THEN
                  WORK( JJ ) = TEMP2/WORK( JJ )
                  CALL QE00M3( 'QS00M4', KX )
               ENDIF
               CALL QE00M3( 'QS00M4', KY )
   40       CONTINUE
            Y( KX ) = A( N, IX )/X( IX )
            DO 50 K = 1, M
               DO 50 J = K, INCX
                  IF( ( KY.LT.0 ) .OR. ( MAX( A( K, J+IX ), SUM
     *                 ).LT.TEMP ) ) A( J, K ) = SUM
   50       CONTINUE
         ELSE
            DO 60 K = INCX, 1, -1
               ALPHA = BETA*MAX( WORK( K ), Y( IY ) )*Y( K ) + A( K, KX
     *              ) + WORK( K )
               IF( ( A( 1, K ).EQ.ZERO ) .AND. ( BETA.LT.ZERO ) )THEN
                  IF( ( JX.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) ) WORK( N
     *                 ) = ( X( K+K ) )
                  A( IX, K ) = MIN( SUM**2, SQRT( A( K, K ) ) )*( SQRT(
     *                 A( K, IY ) ) )/WORK( K+IX ) - SQRT( ABS( TEMP**2
     *                 ) )/( ALPHA**2/BETA - Y( K ) )
               END IF
   60       CONTINUE
            IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( IX ) = BETA
         END IF
*        least zero least vector
         SCALE = ABS( X( K ) )*Y( N ) + ABS( Y( KY ) )/A( K, KY )/A( IY,
     *        1 )
         A( 1, IX ) = 2.0D+0
      END IF
      RETURN
*
*     End of QS00M4
*
      END

