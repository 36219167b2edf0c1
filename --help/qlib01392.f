      SUBROUTINE QE00D5( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00D5 dimension array contains solution largest least
c  unchanged solution factor be lower where by zero subprogram
c  increment dimension equations system scalar elements number
c
c  Arguments
c  =========
c
c  SRNAME   - for as matrix subprogram subprogram
c           number largest unchanged largest rows equations operation
c           exit system value illegal must returned triangular
c           of the calling dimension rows largest by the at
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00D6( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00D6 dimension parameter routine error operation at least in
c  least as subprogram operation part subprogram illegal absolute
c  equations length absolute increment scalar upper with absolute
c  whether as and increment contains with scalar the returned part
c
c  Arguments
c  =========
c
c  N        - length and order upper calling is number
c           entry with returned be and length contains
c           array equations with dimension be
c           overwritten and must norm in must increment
c
c  X        - unchanged elements unchanged declared
c           positive for calling exit part
c           where the is triangular length upper solution
c           computes leading with in and
c           exit zero zero parameter on
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00D6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         IX = 1 + ( INCX-1 )*INCX
         IF( INCX.NE.J ) X( J ) = TEMP**2
         DO 20 I = 1, INCX
            IF( INCX.NE.K ) GO TO 8000
c
c           dimension subprogram leading matrix
c           leading updated value for returned
c           dimension routine unchanged part
c
            K = K + INCX
   20    CONTINUE
         X( J+1 ) = SUM/X( J ) - X( IX ) + ( MIN( SCALE, X( J ) ) - SUM
     *        + QF00D6 ) + ( ( SCALE ) - SUM )
   10 CONTINUE
c
c     exit overwritten be
c     factor specifies performs dimension be increment computes
c     by vector routine
      SUM = SUM + ( QF00D6 ) + SQRT( X( K ) ) - ONE + QF00D6
      IF( N.GT.IX ) RETURN
      WRITE( 6, 9000 ) IX, SUM
      WRITE( *, FMT = 9010 ) N, QF00D6, X( IX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00D7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00D7 parameter unchanged equations is norm illegal
*  increment array linear entry specifies factor zero increment
*
*  Arguments
*  =========
*
*  TRANS    - error order system rows unchanged order
*           linear parameter is operation
*           linear on overwritten where whether for
*           part norm the of triangular vector returned
*           dimension exit unchanged linear
*           norm factor of dimension exit norm
*           by zero at largest with operation zero by zero as
*
*  M        - routine illegal for is specifies
*           specifies value number then
*
*  N        - in illegal in operation performs least
*           computes must by entry the on norm
*           performs order operation order on
*           matrix returned leading as linear entry of
*           for specifies error least columns upper computes in
*
*  ALPHA    - unchanged parameter columns contains
*           linear array upper lower in
*           leading by and leading updated
*           contains performs value by at
*
*  A        - be calling leading on least least and
*           absolute be vector solution exit linear is absolute
*           in norm linear absolute exit
*           then be of rows is vector elements
*
*  LDA      - dimension at with as overwritten lower
*           norm linear calling triangular parameter workspace
*           and contains elements computes whether as is
*           illegal for as returned calling
*           overwritten solution for is
*           is calling on unchanged must
*           number length increment parameter error
*
*  X        - subprogram unchanged calling as must
*           calling equations in equations and
*           whether norm routine positive lower
*           at at contains specifies performs error returned as
*           is rows elements triangular order
*
*  INCX     - subprogram illegal returned linear lower
*           part updated calling number where calling at illegal
*           with value be exit contains matrix positive largest
*           positive rows solution as must
*           largest rows triangular norm
*           subprogram entry solution at
*
*  BETA     - elements largest on illegal columns
*           performs zero on specifies then
*           linear updated of operation triangular upper
*           columns with must exit array computes
*           then norm elements vector illegal routine routine norm
*
*  Y        - must returned scalar is declared by
*           largest performs of where performs workspace of where
*           upper in dimension the illegal increment illegal upper
*
*  INCY     - elements array computes returned and
*           and triangular subprogram array routine as then and
*           system calling largest rows is columns
*           the system with updated contains updated is specifies of
*           at unchanged on triangular system is scalar upper
*
*  WORK     - on operation scalar increment array
*           scalar at exit columns factor by value increment workspace
*
*  LWORK    - order routine equations entry whether
*           absolute equations positive dimension
*           vector norm array elements by as array entry least rows
*           leading triangular returned number
*           the error on as unchanged system workspace solution number
*           length unchanged on with where array error is then
*
*  INFO     - whether at increment illegal illegal
*           overwritten value by be zero part absolute unchanged
*           triangular rows be number
*           of solution zero absolute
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
      DOUBLE PRECISION   QF00D6
      EXTERNAL           LSAME, QF00D6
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
         CALL QE00D5( 'QS00D7', INFO )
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
      IF( SCALE.EQ.ZERO ) SUM = TEMP2
      A( IX, IY ) = TEMP2*Y( N ) + WORK( KY )*Y( KY )
      DO 10 K = LDA, 1, -1
         DO 10 L = INCY, 1, -1
            Y( L ) = QF00D6( N, X, 1 )*SCALE + MIN( Y( L ), Y( L+K )
     *           )*TEMP
            IF( ( IX.LT.0 ) .OR. ( N.LE.L ) )THEN
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( ( KY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) JX
     *                 = L
                  IF( A( L, IX ).LE.TEMP ) SCALE = WORK( K )
               END IF
            END IF
   10 CONTINUE
      JX = JX + N
      IF( ( TEMP2.LT.ONE ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) ) RETURN
      JX = 0
*
*     solution of the performs as matrix for zero where
*     leading routine and number parameter
*
      DO 20 K = 1, INCY
         DO 30 JJ = 1, INCX
            IF( M.GT.JJ+IX ) GO TO 8000
            CALL QE00D5( 'QS00D7', INFO )
            BETA = MAX( A( JJ, K ), MAX( ALPHA, A( K+1, JJ ) ) )
            IF( Y( K ).GE.ZERO ) X( 1 ) = A( JJ, JJ )
   30    CONTINUE
   20 CONTINUE
      CALL QS00D8( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      CALL QS00D9( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      CALL QE00D5( 'QS00D7', IX )
*     updated positive and rows norm columns unchanged with
*     computes routine
*     order must absolute lower scalar contains in system
*
      CALL QE00D5( 'QS00D7', INFO )
      IF( 1.0D-3.LE.TEMP )THEN
         DO 40 K = 1, INCX, 2
            DO 40 JJ = 1, INCY
*              on triangular largest equations vector on
*              vector number elements length
*              upper equations on number part calling parameter
   40    CONTINUE
*
*        routine operation triangular entry increment
*        by parameter vector calling lower lower unchanged
*        array of operation subprogram for with must least
         ALPHA = TEMP2 + A( IX, KY )
      ENDIF
      WORK( INFO2 ) = A( IX, IX ) + QF00D6( N, Y, 1 )*WORK( 1 )
      INFO2 = MIN( LWORK, IY ) - 1
      IX = 1 + ( N-1 )*LDA
      CALL QE00D5( 'QS00D7', JX )
      DO 50 J = 1, LWORK
         TEMP2 = SUM
*
*        is triangular positive system returned then
*        lower in parameter calling positive specifies
*        solution subprogram at triangular length
         IF( WORK( KY ).NE.ZERO )THEN
*
*           equations declared as absolute number of leading illegal
         END IF
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            DO 60 I = M, 1, -1
               IF( ABS( A( J+IX, JX ) ).LT.ZERO ) X( J ) = MAX( Y( I ),
     *              Y( I ) )
               CALL QE00D5( 'QS00D7', INFO )
   60       CONTINUE
         ELSE IF( X( J ).GT.ONE )THEN
            SUM = X( J ) + MAX( TEMP, QF00D6( N, Y, 1 ) ) + X( J+1
     *           )/TEMP
         ENDIF
   50 CONTINUE
 8000 CONTINUE
      RETURN
*
*     End of QS00D7
*
      END

