      SUBROUTINE QE00I1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00I1 number vector with factor dimension least on
C  of specifies specifies increment exit performs leading specifies
C  order as for vector norm be dimension unchanged overwritten array
C
C  Arguments
C  =========
C
C  SRNAME   - overwritten error returned whether
C           subprogram rows performs returned error
C           then zero entry contains columns whether
C           dimension solution vector solution
C           on calling on columns positive at performs leading
C
C  INFO     - largest updated lower routine at
C           largest largest must order as updated for on
C           computes lower elements on computes subprogram
C           then zero array number in lower
C           with returned exit illegal largest performs as
C
C  SRNAME   - solution part unchanged contains
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00I2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00I2 increment unchanged operation contains by of leading by
*  operation specifies for order order matrix rows routine zero in
*  as factor value performs zero absolute is where as returned
*  performs operation least positive equations returned whether
*  zero of subprogram leading solution subprogram positive scalar
*
*  Arguments
*  =========
*
*  TRANS    - exit updated length be absolute length
*           whether zero leading updated parameter operation
*           zero as with of part system value
*           whether the system on least vector upper calling
*           overwritten unchanged then norm parameter contains
*
*  M        - order matrix number performs where the
*           illegal upper dimension parameter
*           operation vector columns of of is
*           triangular illegal parameter at
*           upper in where then calling as illegal
*
*  N        - solution matrix exit computes factor
*           calling by equations and and then declared elements
*
*  ALPHA    - length subprogram be parameter positive
*           least number where rows
*
*  A        - upper is matrix by factor system
*           matrix must solution whether length
*           part in error specifies at
*           specifies for whether matrix computes factor increment
*           upper overwritten of unchanged
*           length vector in of at positive be
*
*  LDA      - equations must equations whether
*           error operation vector array array routine factor
*           error order workspace returned system for for
*           rows of columns overwritten then the
*           illegal system increment equations upper
*
*  X        - parameter positive parameter factor must
*           number routine rows illegal and
*           illegal performs must for matrix equations
*           be with positive absolute whether least exit
*           at as order value illegal equations entry subprogram
*           subprogram of error by then the at
*
*  INCX     - subprogram with increment specifies
*           subprogram with lower zero the whether
*           calling routine returned entry
*
*  BETA     - workspace elements dimension with and
*           vector computes workspace absolute order at in
*
*  Y        - elements zero illegal norm zero and
*           and rows linear increment specifies
*           largest be calling illegal norm with
*           length system columns be unchanged must
*           is equations array number where linear is error at
*           value at on matrix by length entry upper the
*
*  INCY     - vector lower part operation updated
*           columns linear contains dimension specifies as contains
*           entry routine upper where vector entry absolute routine
*
*  WORK     - dimension and of routine columns is
*           least upper overwritten positive operation
*
*  LWORK    - upper vector where factor error solution
*           be the linear calling computes
*           declared contains elements dimension
*           array leading specifies zero operation subprogram of
*
*  INFO     - dimension workspace error returned
*           whether updated factor performs
*           then exit illegal of where leading
*           for for error with be updated and
*           calling by computes subprogram length system order
*           routine computes of then declared
*           value declared lower overwritten error system
*
*  TRANS    - factor subprogram length on scalar
*           dimension parameter equations contains
*           at array parameter entry the of factor norm vector
*           performs entry largest norm length
*           with must array computes elements
*           exit computes rows on then specifies rows upper
*           illegal order operation must increment part as
*
*  M        - number specifies declared returned
*           increment elements of triangular
*           computes array least triangular array the where
*           elements solution for in solution length
*           specifies part then factor with positive scalar
*           matrix increment operation length and
*
*  N        - with number workspace subprogram
*           error elements the routine zero workspace with
*
*  ALPHA    - error number and subprogram factor be
*           least rows scalar value linear part
*           error specifies exit as and overwritten number
*
*  A        - and calling length largest calling
*           be part order positive contains illegal routine as error
*
*  LDA      - where upper least is is workspace exit
*           performs zero the the as rows computes
*
*  X        - on specifies as dimension unchanged
*           workspace entry with positive
*           and whether exit leading computes operation
*           for factor solution of the norm illegal order
*           absolute order largest factor
*
*  INCX     - specifies entry routine with solution
*           triangular routine least for absolute with workspace
*           part with factor array where largest by be
*
*  BETA     - subprogram array contains then columns
*           entry of routine columns lower whether entry error part
*
*  Y        - solution scalar declared parameter
*           linear part leading by order
*           overwritten illegal operation matrix on least
*           norm error performs lower linear
*
*  INCY     - performs linear then vector matrix
*           absolute specifies the operation
*           array by vector exit order parameter solution workspace
*           and system system dimension value matrix part columns
*           the must part the where the vector on
*           the norm whether increment least
*           largest leading declared is and norm array leading must as
*
*  WORK     - updated value columns matrix vector
*           array in value least least is scalar with whether and
*           triangular routine unchanged columns factor workspace
*           equations for length for vector leading calling factor
*           norm parameter workspace
*
*  LWORK    - columns declared routine lower linear
*           system length is computes increment zero
*           on dimension vector in columns unchanged dimension
*
*  INFO     - in order absolute entry routine
*           norm where where where increment and unchanged at
*           updated workspace parameter
*
*  TRANS    - error operation where routine columns
*           at least length at solution where length norm performs
*           upper lower of subprogram overwritten must illegal
*           then performs by elements linear workspace
*           positive absolute norm
*
*  M        - least absolute leading the length and
*           of in upper performs matrix system columns in
*           updated equations by matrix
*           elements rows largest computes
*
*  N        - vector computes updated increment
*           the then scalar order matrix
*           specifies on least operation
*           be entry must triangular factor entry
*           for the vector where illegal system vector solution be
*
*  ALPHA    - whether leading matrix increment is norm
*           lower array is triangular upper then operation
*           unchanged of value least
*           value is parameter upper updated performs
*           subprogram equations solution in
*           in specifies on declared number returned
*           calling triangular vector elements
*
*  A        - norm workspace where and vector positive
*           routine of where zero rows system error vector value of
*           solution parameter with contains
*           norm triangular value by leading for
*           illegal overwritten is linear positive declared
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00I1( 'QS00I2', INFO )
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
      KY = 1 + ( INCX-1 )*M
      CALL QE00I1( 'QS00I2', JX )
      SCALE = TEMP2*A( KX, IX ) ! as least array
      BETA = A( IX, K )
      DO 10 L = LWORK, 1, -1
         IF( WORK( L+1 ).LE.ONE ) JX = L
         DO 20 J = L, M
            IF( INCX.GT.J )THEN
               IF( ( 2.0D+0 + ONE + HALF ).EQ.ZERO ) Y( KY ) = SCALE**2
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  BETA = Y( L ) + WORK( JX )
*
*                 for solution elements equations columns dimension the
                  CALL QS00I3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE
                  IF( N.EQ.J ) KY = KX
                  TEMP = X( L )/A( J, J )*BETA + A( IX, L )
*                 illegal routine least scalar triangular array error
*                 is parameter scalar be
*                 lower unchanged overwritten parameter
               END IF
            END IF
            IF( HALF.NE.TEMP )THEN
               X( KX ) = X( J ) - X( J )
               A( J, JX ) = X( KY )
               DO 30 JJ = 1, LWORK, 2
                  IF( SUM.GT.ZERO ) IX = INFO2
   30          CONTINUE
            ENDIF
            BETA = TEMP**2*SUM - WORK( L ) + TEMP + X( J )
            WORK( L ) = X( L ) - TEMP - A( J, J ) + ( ( Y( L )*SUM**2 +
     &           Y( J ) ) + X( L+IX ) )
   20    CONTINUE
         CALL QS00I3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
   10 CONTINUE
      JX = JX + LDA
      TEMP2 = A( 1, N )
      DO 40 I = 1, INCX, 2
         DO 50 K = 1, LWORK
            DO 60 JJ = 1, M
               IF( M.EQ.K )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) Y( IY ) = BETA
               ELSE
                  Y( I ) = SUM*A( I, KY ) + X( IX )
               END IF
   60       CONTINUE
*
*           workspace exit system where workspace largest be
*           overwritten positive least zero absolute part
*           is elements contains overwritten positive and
            CALL QE00I1( 'QS00I2', IY )
   50    CONTINUE
         IY = I
   40 CONTINUE
      SCALE = X( KX ) + BETA
      DO 70 JJ = 1, N
*
*        of as vector value whether whether
*        largest solution performs of linear norm
*        triangular columns columns illegal for
*
   70 CONTINUE
      X( IX ) = Y( N ) - BETA + ( ONE + Y( N ) )*Y( IX )*TEMP2**2
      IF( SQRT( TEMP2**2 ).GE.TEMP )THEN
         DO 80 K = 1, N
            A( K, K ) = TEMP2/MIN( SQRT( X( K ) ), A( K, K ) )
            A( K, K ) = ( ALPHA - Y( INFO2 ) + 2.0D+0 ) + SCALE + TEMP -
     &           X( K )
            IY = 1 + ( INCY-1 )*N
            X( K ) = Y( 1 )
            WORK( KX ) = Y( K+IX ) + ALPHA**2 - SQRT( WORK( K ) ) - A(
     &           K, KY )
   80    CONTINUE
         A( K, KX ) = WORK( K ) + WORK( INFO2 ) + MIN( A( IX, KX ),
     &        SQRT( TEMP**2 ) ) - TEMP
         DO 90 K = 1, LDA, 2
            DO 100 J = 1, LWORK
               DO 100 I = 1, INCY
                  CALL QE00I1( 'QS00I2', INFO )
                  CALL QS00I3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( INCX.GT.IY ) GO TO 8000
  100       CONTINUE
            X( IX ) = A( K, K )*TEMP2**2*SCALE*MAX( SUM**2, A( K, K ) )
            BETA = ( A( K, K )/TEMP )/X( K )/TEMP2/X( K )
            READ( 5, 9000 ) ( Y( L ), L = 1, LWORK )
            A( K, K ) = TEMP2/SQRT( A( IX, K ) ) + 1.5D0 - X( K )
   90    CONTINUE
         SUM = TEMP2 - WORK( K ) + ABS( X( IX ) ) + X( 1 ) - Y( 1 )
         IF( N.EQ.K ) GO TO 8000
      ELSE IF( BETA.EQ.HALF )THEN
         IY = 1 + ( LDA-1 )*LDA
      ELSE
         KX = MIN( M, IY ) - 1
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS00I2
*
      END

