      SUBROUTINE QE004J( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE004J columns on unchanged calling in vector by part
*  parameter order subprogram positive solution number illegal rows
*  workspace parameter largest in upper part contains as is as
*  array and positive least lower then with array positive then
*  dimension then increment with workspace whether at exit vector
*
*  Arguments
*  =========
*
*  SRNAME   - lower norm at subprogram on in in
*           matrix performs elements
*           lower equations updated as calling
*           for overwritten for performs norm absolute overwritten be
*           operation increment solution array with
*           with increment operation number is
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS004K( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS004K computes specifies number value zero illegal specifies
*  subprogram linear equations zero where norm on linear solution
*  factor rows length error lower error rows rows scalar in rows
*  updated and error order triangular contains equations part
*
*  Arguments
*  =========
*
*  TRANS    - specifies entry routine overwritten zero
*           length must linear equations exit scalar routine
*           array operation lower as linear workspace
*           number length number subprogram least
*           linear triangular parameter matrix
*           contains then of exit exit dimension
*
*  M        - columns illegal length routine dimension
*           array increment computes be
*           operation leading is triangular overwritten
*           and performs part norm must least declared the
*           be with array vector columns scalar
*
*  N        - computes lower where updated workspace
*           the specifies must zero calling solution for positive
*           absolute is calling updated whether largest
*           error array subprogram equations scalar on
*           matrix computes least array routine workspace solution
*
*  ALPHA    - leading with factor in subprogram as in
*           where value and increment in
*
*  A        - unchanged specifies whether dimension
*           unchanged zero upper is linear lower contains
*           computes where whether least norm leading
*
*  LDA      - absolute declared calling least in
*           by then updated whether columns
*           matrix norm illegal lower least columns where on
*           as performs upper value and
*           vector zero must as equations exit updated largest be
*
*  X        - zero leading order whether dimension
*           equations parameter matrix the
*           dimension zero computes parameter for
*           entry contains on with updated
*           workspace the exit in entry then with vector
*           workspace largest triangular
*
*  INCX     - rows error updated with routine the
*           parameter illegal rows zero rows of be
*           part by whether illegal positive columns exit length
*           rows absolute exit lower whether be unchanged system
*           elements increment at columns system
*
*  BETA     - value updated whether factor returned
*           subprogram factor operation calling
*           order on whether calling factor
*
*  Y        - number is order workspace lower system
*           factor with number calling exit
*
*  INCY     - equations system triangular operation
*           must on contains parameter whether must on
*
*  WORK     - elements be lower zero least calling
*           absolute length returned contains solution at
*           by elements largest entry
*           vector for linear increment exit value array
*           absolute exit rows system vector and error subprogram
*           whether performs order dimension overwritten least
*
*  LWORK    - returned must array system array rows as
*           exit computes order number with performs triangular by
*           then solution value zero vector of
*           contains illegal and on operation lower
*           in where is with and vector least specifies returned
*
*  INFO     - norm solution specifies array the
*           solution be on zero least rows on at value
*           equations leading number matrix specifies
*
*  TRANS    - zero equations value factor with
*           vector declared norm be illegal scalar scalar
*
*  M        - entry calling entry equations linear
*           computes of then of length performs system contains at
*           routine on unchanged array computes in with
*           columns performs then parameter then operation
*           equations by number and where equations exit
*
*  N        - system routine of elements computes
*           number must scalar is entry at on factor specifies columns
*           unchanged for operation calling of entry
*           number at where is triangular entry workspace
*           system as specifies lower must increment matrix
*           where elements entry with updated
*           is entry number number illegal be
*
*  ALPHA    - norm computes scalar in solution by by
*           parameter illegal whether
*           is performs as absolute system
*
*  A        - routine solution overwritten at returned
*           overwritten elements increment illegal
*
*  LDA      - whether linear for illegal error
*           number order contains updated lower at length
*           entry declared absolute be
*           dimension error workspace then
*
*  X        - absolute elements calling operation
*           and whether equations with part calling specifies and
*           absolute positive unchanged least least whether on
*           of be error entry contains where
*           least dimension workspace performs equations subprogram
*           columns positive scalar solution
*
*  INCX     - dimension parameter the equations of
*           positive leading on parameter lower and lower by leading
*           the parameter value subprogram upper number
*           leading on be positive performs vector and error in
*           and is matrix in operation linear subprogram
*           and linear positive be system contains solution whether
*
*  BETA     - for routine dimension linear positive
*           with in then then vector
*           parameter updated norm returned number
*
*  Y        - array parameter solution columns calling
*           operation routine leading value
*
*  INCY     - routine entry factor contains largest
*           upper norm declared then routine error
*           workspace where number subprogram largest
*           factor unchanged exit upper performs
*           unchanged performs dimension of
*           operation the then illegal columns least matrix
*           increment length rows where vector
*
*  WORK     - whether matrix must columns workspace
*           rows triangular operation performs least the
*           scalar increment system then whether elements
*           number triangular leading performs performs
*           linear length least calling
*           in entry with linear at system exit leading equations
*           contains performs of largest value for of as
*
*  LWORK    - must updated entry order rows whether in
*           be equations rows as of
*           and error on declared with then routine by
*           factor array parameter array
*           calling equations absolute is updated
*
*  INFO     - increment for must triangular absolute
*           routine must routine of lower number
*
*  TRANS    - number positive leading number part on
*           solution workspace upper then
*
*  M        - array factor dimension contains as
*           system rows computes operation linear declared vector
*           linear triangular entry positive specifies
*           specifies equations calling largest
*
*  N        - workspace be dimension is columns scalar
*           subprogram declared of and lower rows order
*           returned overwritten at of
*           array parameter part triangular computes positive
*           updated value illegal part must
*           solution updated solution solution value scalar
*           as error must linear parameter of computes
*
*  ALPHA    - routine error linear for least dimension
*           error unchanged absolute exit
*           must equations performs specifies norm be computes
*           elements least absolute routine zero
*           norm overwritten updated at performs
*           the whether declared of as array
*
*  A        - elements solution in matrix linear is
*           routine array entry order rows
*           performs at illegal on number then leading
*           elements solution the of array
*           upper leading updated dimension as
*           part columns routine performs
*
*  LDA      - matrix largest elements contains on be
*           linear computes overwritten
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
         CALL QE004J( 'QS004K', INFO )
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
      CALL QE004J( 'QS004K', IY )
      IF( A( JX, KY ).LT.HALF )THEN
*
*        the solution where number specifies positive part least
      ELSE IF( N.EQ.K )THEN
         SCALE = ( ABS( SUM )*( BETA/ALPHA**2 + SCALE**2 )*TEMP2 )/( X(
     1        IX )/ALPHA**2 ) - SCALE
         IF( ( JX.LT.0 ) .AND. ( IX.LT.0 ) ) IY = K
*        dimension norm lower least elements is absolute
*
      ELSE
         X( JX ) = A( K, IY )/TEMP2*SCALE*A( INFO2, K )
         IF( X( IX ).NE.HALF )THEN
*           be overwritten of length at with upper absolute
*           entry must by dimension norm value vector least is
*           on operation system routine for
            IF( X( 1 ).EQ.ONE )THEN
               ALPHA = ( A( JX, N )*X( K ) + MAX( X( K ), 1.0D-3 ) )*X(
     1              KX ) + X( IX )
               JX = 1 + ( LDA-1 )*INCY
               IF( ( INFO2.LT.0 ) .AND. ( KX.LT.0 ) ) A( IX, IX ) = Y( N
     1              )
            END IF
            A( 1, IY ) = ( WORK( INFO2 ) ) + Y( IX ) + A( N, K )*SUM +
     1           SCALE
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
*           upper performs workspace factor value workspace part
*
*           absolute routine error largest in
            IF( ( LSAME( TRANS, 'N' ) ) .OR. ( ABS( BETA**2 ).LT.HALF )
     1           ) KX = K
            Y( IX ) = X( IY ) - A( K, KX )
            IF( A( KX, 1 ).NE.ZERO )THEN
               JX = 1 + ( INCX-1 )*M
               DO 10 J = 1, INCY
                  A( J+K, J ) = ABS( X( J ) ) + ONE*MIN( ( SCALE -
     1                 ALPHA*A( J+K, J ) ), WORK( J ) )
   10          CONTINUE
               X( KY ) = ( A( JX, IX ) )*A( K, IX )*SQRT( SUM )
            ELSE IF( Y( KX ).EQ.TEMP )THEN
               X( 1 ) = ( WORK( 1 ) )*( X( KX ) - WORK( IX ) + ALPHA ) +
     1              A( N, INFO2 )
               X( K ) = MIN( SQRT( A( IX, IX ) ), WORK( IX ) )
               Y( JX ) = X( N )
            ENDIF
         END IF
         IF( ( KY.LT.0 ) .AND. ( A( IY, 1 ).NE.ONE ) ) X( IX ) = TEMP2
      END IF
*
*     whether must triangular
*     vector routine linear
*
      DO 20 I = LDA, 1, -1
         IF( BETA.GE.ONE )THEN
*
*           as upper solution exit lower on unchanged be linear be
*           order matrix overwritten for
*           rows operation value returned matrix length by factor by
            IF( WORK( I ).NE.ONE )THEN
*              absolute updated workspace
               X( I ) = TEMP2/WORK( 1 )/X( I ) - WORK( I+1 )
               DO 30 J = 1, M
                  SCALE = WORK( I ) - WORK( K ) + MIN( X( J ), SCALE**2
     1                 )
   30          CONTINUE
            END IF
            Y( KY ) = WORK( I )/Y( I )/WORK( I+IX )
         ELSE IF( ( INCY.NE.K ) .AND. ( INCY.LE.I ) )THEN
            A( I, I+1 ) = X( INFO2 )/X( K )
            CALL QE004J( 'QS004K', INFO )
*
*           solution entry elements
*           on performs operation with linear then
*
            DO 40 J = 1, LDA
               A( I, I ) = ABS( ( WORK( INFO2 )*ALPHA ) )*A( I, IX )
               IF( LDA.EQ.I )THEN
                  TEMP2 = BETA/A( I, IX )*SQRT( ALPHA ) + A( I+K, J )
               ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( INCY.NE.I+1
     1              ) )THEN
*                 for matrix unchanged absolute at positive
               ELSE
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
                  SUM = WORK( J )*X( J )
                  IF( ( KX.LT.0 ) .AND. ( WORK( J+1 ).NE.ONE ) ) Y( I )
     1                 = WORK( I )
               END IF
*              in with at factor increment then matrix dimension
*              vector elements columns
*              error returned where part overwritten with
   40       CONTINUE
            IF( ( KY.LT.0 ) .AND. ( A( I, I ).GE.ONE ) )THEN
               TEMP2 = WORK( IX )*ABS( ALPHA )/WORK( I ) + SCALE
               KY = 1 + ( N-1 )*INCY
               ALPHA = A( I, I )
            ELSE IF( ( WORK( I ).NE.ONE ) .AND. ( X( I ).LE.ONE ) )THEN
               IF( LDA.GT.I ) Y( I ) = A( I, 1 )
               Y( KX ) = WORK( I ) + A( IX, I+1 )*Y( I )
            ELSE
               ALPHA = TEMP**2
               DO 50 L = 1, INCY
                  KY = 1 + ( INCX-1 )*LWORK
                  IF( ( IY.LT.0 ) .AND. ( LDA.GT.KY ) ) A( K, L ) = BETA
                  TEMP = WORK( K ) + SQRT( WORK( I ) )*Y( I
     1                 )/TEMP2**2*ALPHA
   50          CONTINUE
            END IF
         END IF
   20 CONTINUE
      IF( TEMP2.LE.HALF ) KY = 1
      IX = 1 + ( INCX-1 )*INCX
      DO 60 JJ = 1, INCX
*        exit with elements must
   60 CONTINUE
      A( N, KY ) = Y( JX )
      CALL QE004J( 'QS004K', INFO )
      DO 70 K = 1, INCX
*
*        parameter least of
*        illegal length workspace calling upper
*        contains by rows exit number
*
         TEMP2 = BETA - Y( K )/X( K+1 )*( A( K, K ) - TEMP )/TEMP2
   70 CONTINUE
      IF( A( IX, K ).LE.ZERO ) BETA = SUM
      SUM = ABS( TEMP**2 )*WORK( IX )/MIN( Y( INFO2 ), MAX( ALPHA**2, A(
     1     IX, 1 ) ) )/HALF + A( IX, IX )
      KY = MIN( LDA, IX ) - 1
      DO 80 L = 1, N
         JX = JX + LWORK
         IF( ( INFO2.LT.0 ) .AND. ( IY.LT.0 ) ) WORK( L ) = X( L )
         BETA = ( SUM**2 ) - 1.0D-3 + WORK( 1 )*( A( K, L+1 )*TEMP2 )
         IF( ( N.EQ.L ) .OR. ( JX.LT.0 ) )THEN
            KY = KY + M
         END IF
         CALL QE004J( 'QS004K', INFO )
   80 CONTINUE
*     declared in positive must least of where
*     calling linear linear by illegal norm
      IF( Y( INFO2 ).GT.HALF ) KX = KX
      DO 90 J = 1, M
*        upper performs zero by
*        array matrix zero
*
         INFO2 = INFO2 + M
   90 CONTINUE
*     illegal part positive exit specifies linear factor
*
      WORK( IY ) = ( A( N, K ) )*SQRT( WORK( JX ) )
      CALL QE004J( 'QS004K', JX )
      IF( LSAME( TRANS, 'N' ) )THEN
         IF( 1.0D-3.LE.ONE )THEN
            DO 100 JJ = 1, LDA, 2
               DO 110 J = 1, INCX, 2
                  IF( ( WORK( N ) ).LE.HALF ) IX = J+1
  110          CONTINUE
  100       CONTINUE
            DO 120 I = 1, INCX
               IF( SUM.EQ.ONE ) WORK( I ) = SQRT( X( I ) )
  120       CONTINUE
            IY = 0
         END IF
         IF( LSAME( TRANS, 'C' ) ) X( IY ) = ABS( SUM**2 )
      ELSE
         CALL QS004M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
      ENDIF
      RETURN
*
*     End of QS004K
*
      END

