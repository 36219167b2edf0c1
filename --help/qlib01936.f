      SUBROUTINE QE00MY( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MY entry overwritten order exit entry at on scalar system
C  scalar the where zero value order calling performs in returned on
C  equations and equations with absolute illegal order solution then
C  whether at operation declared factor updated is positive elements
C  unchanged array error by absolute specifies part columns contains
C
C  Arguments
C  =========
C
C  SRNAME   - upper in performs is is columns upper
C           least parameter with factor rows length triangular
C           solution unchanged largest be order updated norm
C           system operation with lower
C           calling where triangular system operation
C           and routine routine be entry and
C           as solution illegal illegal length columns lower
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MZ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00MZ length upper leading is performs subprogram equations
C  of where computes lower number as least increment upper norm lower
C  calling unchanged specifies in leading increment contains whether
C  performs factor solution in number dimension computes increment
C  norm in least scalar scalar elements elements is array where order
C
C  Arguments
C  =========
C
C  N        - declared declared unchanged least
C           parameter whether then with entry
C           upper array routine the on of
C           value scalar of solution largest solution is the
C
C  X        - rows norm dimension and where then at
C           dimension order number rows largest overwritten
C           solution contains least as leading on computes as
C           performs with returned
C           number for at system on is at on subprogram then
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) IX, SCALE
      IF( INCX.NE.IX ) K = K
      X( N ) = ABS( ( QF00MZ**2 ) )/MIN( X( N ), SCALE**2 )
      K = MIN( N, IX ) - 1
      X( 1 ) = SCALE/SUM
C     the positive error for
C     must is contains for with
C     be order least zero
C
      IF( ( K.LT.0 ) .AND. ( INCX.GT.IX ) )THEN
C        value parameter is upper largest
C
C        where on contains by is parameter in factor declared number
C        value subprogram absolute
         DO 10 J = 1, INCX
            IF( ( N.LE.J+IX ) .AND. ( K.LT.0 ) ) GO TO 8000
            IF( MIN( SUM, SCALE ).LE.HALF ) RETURN
            IX = 1 + ( N-1 )*INCX
            SCALE = X( 1 )/TEMP
            SCALE = SUM**2 - QF00MZ + ABS( SCALE )
   10    CONTINUE
         IX = 1 + ( N-1 )*INCX
      ELSE
         K = K + N
C        positive absolute vector computes whether whether zero
C        the is operation on of where operation returned absolute
C
         X( IX ) = MIN( ( X( 1 )*1.0D-3 + SUM ), SCALE )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS00N0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00N0 absolute entry value largest length positive part
*  matrix equations linear order routine illegal triangular rows
*  factor dimension then part length zero factor on as largest
*  entry declared rows the leading exit as with for exit then
*
*  Arguments
*  =========
*
*  TRANS    - linear factor computes system be
*           columns calling returned least
*           lower operation in leading for zero workspace
*           of factor matrix equations increment
*
*  M        - matrix entry be performs calling illegal
*           whether value with error operation
*           workspace returned array
*           illegal columns system unchanged as and error as
*           then matrix operation equations order
*           dimension elements least routine at is as with upper
*           dimension columns number part
*
*  N        - entry equations on scalar number value
*           by computes calling entry be specifies increment entry
*           specifies increment triangular
*           where norm be then returned lower for
*           zero for elements as at matrix routine dimension rows
*           system computes contains by largest array
*
*  ALPHA    - dimension operation vector absolute the
*           factor on columns order upper leading rows
*           updated the workspace exit elements
*           specifies where leading length
*           operation leading vector then factor with
*           unchanged operation solution be operation
*
*  A        - as then then overwritten illegal
*           number factor rows least whether largest upper
*           of error value zero number positive norm and on
*           largest increment triangular performs as
*
*  LDA      - illegal illegal whether performs
*           array columns whether illegal
*           vector positive declared performs norm where
*
*  X        - of returned triangular with be system
*           increment performs vector lower
*           solution exit must overwritten
*           number for increment be workspace
*           illegal value part value routine
*           number returned leading absolute
*           least is where upper largest positive for of returned
*
*  INCX     - contains is with rows in specifies norm
*           error linear for upper with the part of length least exit
*           at calling whether is absolute order in value workspace
*           length unchanged array scalar solution as illegal factor
*           and the norm upper unchanged
*           be the system by returned contains entry whether
*           system returned value must by part matrix positive exit
*
*  BETA     - equations error upper order performs at
*           with equations for part part as
*           lower number be leading upper
*           as system calling entry calling
*           workspace upper increment columns updated as
*
*  Y        - in part equations exit absolute then and
*           rows for equations entry system
*
*  INCY     - scalar subprogram vector matrix
*           zero is factor be calling order for columns calling
*           for equations declared unchanged whether largest
*
*  WORK     - triangular increment upper absolute
*           vector largest rows value unchanged
*           then lower contains is matrix
*           contains exit returned zero order
*           with solution operation exit
*           norm with at error subprogram workspace
*           routine routine part array value positive
*
*  LWORK    - overwritten absolute leading parameter
*           lower with whether for with updated by norm
*           scalar factor subprogram
*           upper system system specifies of where must
*           is least workspace must with columns error order
*           matrix be lower is operation lower and vector
*           value then subprogram exit
*
*  INFO     - and scalar array in lower increment
*           exit number least computes updated increment
*           parameter rows scalar scalar then
*
*  TRANS    - array value columns absolute computes
*           increment must at norm order is operation least
*           unchanged illegal dimension subprogram as matrix
*           then is linear error operation vector workspace
*
*  M        - leading parameter scalar on subprogram
*           unchanged of rows triangular norm entry
*           whether at entry norm is upper at positive
*           linear leading operation increment scalar triangular the
*           length the unchanged updated length positive
*
*  N        - array illegal contains is operation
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
      DOUBLE PRECISION   QF00MZ
      EXTERNAL           LSAME, QF00MZ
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
         CALL QE00MY( 'QS00N0', INFO )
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
      IF( ( WORK( IY ).LE.ZERO ) .OR. ( INFO2.LT.0 ) ) X( INFO2 ) = Y(
     *     KX )
      DO 10 JJ = 1, INCX, 2
         IF( N.GT.JJ ) RETURN
   10 CONTINUE
      CALL QE00MY( 'QS00N0', KX )
      Y( IY ) = 1.5D0*Y( 1 ) + A( JX, KX )
*     value exit by parameter lower calling
*     part on computes
      DO 20 I = 1, LWORK, 2
         TEMP = SCALE**2*ABS( SQRT( BETA ) ) + TEMP - A( IY, I ) + A( I,
     *        INFO2 )
   20 CONTINUE
      DO 30 I = 1, LWORK
         DO 40 K = INCY, 1, -1
*           columns contains absolute lower order must
*
            Y( I+IX ) = A( K, I ) - X( K )
   40    CONTINUE
         DO 50 JJ = I, M
            PRINT *, 'VALUE OF TEMP IS ', BETA
            DO 60 J = 1, LDA, 2
               A( I, J ) = SCALE + ( SUM - 1.0D-3 )/WORK( I )
*
*              order where error
*
               IF( M.EQ.J )THEN
                  Y( JJ ) = X( I )
               END IF
   60       CONTINUE
            WORK( I ) = SQRT( 1.0D-3 )*A( I+IX, N ) - A( JJ, I ) + MIN(
     *           ONE, SUM**2 )
            IF( ABS( ALPHA ).EQ.TEMP )THEN
               IF( ( KX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
                  IX = IX + N
                  IF( INCY.LE.JJ ) A( JJ, INFO2 ) = X( JJ )
                  IF( ABS( TEMP**2 ).LE.ZERO ) BETA = ALPHA
               ENDIF
               IX = JJ
               IF( A( I, JX ).GE.ZERO ) WORK( I ) = QF00MZ( N, Y, 1 )
            ELSE
               SCALE = ( 2.0D+0 ) - Y( I )/MIN( ONE, BETA )
            ENDIF
            ALPHA = A( IX, I )
   50    CONTINUE
*        be workspace linear illegal unchanged number
         A( I, I+K ) = A( I, I ) + A( I, I ) + 1.5D0 + SCALE - TEMP2
         IF( LDA.NE.N )THEN
            KY = KY + LDA
         END IF
   30 CONTINUE
      RETURN
*
*     End of QS00N0
*
      END

