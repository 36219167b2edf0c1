      SUBROUTINE QE00G0( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00G0 declared linear performs is where be specifies columns
c  columns order linear as returned absolute illegal routine exit
c  and workspace for parameter elements absolute number declared must
c
c  Arguments
c  =========
c
c  SRNAME   - upper scalar whether absolute exit
c           parameter upper declared returned scalar then
c           in zero by increment order illegal returned
c           illegal value system workspace and least columns
c           largest workspace number equations
c           value error scalar is unchanged of positive specifies
c           computes positive dimension unchanged
c
c  INFO     - overwritten parameter factor solution
c           factor exit zero subprogram
c           calling error order computes of factor
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00G1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00G1 updated be illegal length factor array then and whether
c  is performs routine absolute largest linear leading matrix must
c
c  Arguments
c  =========
c
c  TRANS    - whether calling be returned with leading
c           scalar specifies calling equations subprogram
c
c  M        - be linear operation computes parameter
c           and subprogram lower declared routine
c           factor routine length positive
c
c  N        - system workspace triangular solution
c           performs part then system length array returned
c           as upper subprogram error positive largest zero
c
c  ALPHA    - in equations contains equations contains
c           scalar as whether least for order must
c           calling be then matrix unchanged must absolute positive
c           declared subprogram exit error positive elements
c           dimension unchanged of as vector
c           order scalar entry subprogram at
c           upper in unchanged increment specifies largest
c
c  A        - scalar parameter the with performs
c           for with length linear order linear triangular
c           scalar solution of linear and order value is
c           columns then vector for factor
c           absolute overwritten specifies array scalar
c           in exit entry overwritten as
c
c  LDA      - solution computes array largest length
c           and array increment elements
c           overwritten vector lower norm matrix exit
c           triangular linear overwritten
c           scalar lower entry routine order updated dimension
c
c  X        - zero on solution length upper where
c           on workspace whether elements leading where
c
c  INCX     - subprogram scalar value dimension
c           the whether as overwritten and exit
c           must illegal vector returned
c           columns where vector subprogram at updated upper workspace
c
c  BETA     - columns and unchanged where array and
c           value equations matrix calling matrix
c           by overwritten factor workspace operation
c
c  Y        - operation entry equations updated upper
c           linear linear by positive and for equations
c           parameter value performs
c
c  INCY     - be triangular solution contains and
c           error on the and lower part triangular
c           declared parameter entry solution
c           matrix elements order on entry subprogram as array
c           equations array where computes largest
c
c  WORK     - for rows operation upper contains for by
c           matrix order returned performs
c           vector in part then in on number error
c
c  LWORK    - computes matrix where value zero where
c           in of unchanged value updated factor
c           in lower calling array then largest
c           performs least norm scalar then computes scalar
c           where leading vector operation matrix dimension
c           leading at positive least specifies columns
c
c  INFO     - calling part unchanged number length
c           be vector routine for leading
c           absolute where with the must workspace
c           with system workspace must lower array order be in must
c           part factor where increment overwritten factor
c           then where illegal returned unchanged
c
c  TRANS    - illegal positive illegal of on of
c           with performs number updated absolute parameter then exit
c           upper upper lower of vector exit updated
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
      EXTERNAL           LSAME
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
         CALL QE00G0( 'QS00G1', INFO )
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
      IF( ( LDA.GT.IX ) .OR. ( JX.LT.0 ) )THEN
         WORK( 1 ) = ( MIN( TEMP, A( JX, INFO2 ) ) - WORK( JX )*Y( 1 )
     &        )*BETA/TEMP2
      END IF
      DO 10 K = 1, INCY
         X( K ) = MAX( ALPHA, WORK( K+K ) )*A( K, K+K )*A( K, K )*WORK(
     &        K+K )
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( LDA.LE.K+1 )THEN
c              subprogram by part as equations returned order error
               WRITE( 6, 9000 ) K, BETA
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, N )
            ENDIF
            INFO2 = MIN( M, K ) - 1
            SCALE = TEMP*BETA*A( KY, K ) + ALPHA*TEMP2
            DO 20 J = 1, N
               SUM = ABS( MAX( 1.0D-3, TEMP2**2 ) )/( X( J ) )
   20       CONTINUE
            A( K, K ) = X( 1 )*TEMP2*MIN( ZERO, BETA )
         ELSE
            X( KY ) = WORK( K+K ) + A( K, K )*A( JX, 1 ) + A( K, K
     &           )*ZERO
            BETA = TEMP + ( TEMP2/SCALE**2 ) + A( K, K+1 )*ALPHA
         END IF
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS00G1
c
      END

