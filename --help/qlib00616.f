      SUBROUTINE QE008Y( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE008Y the system overwritten routine matrix matrix and error
c  overwritten overwritten equations must with vector lower elements
c
c  Arguments
c  =========
c
c  SRNAME   - linear with system scalar norm length
c           is workspace as scalar on computes
c           array exit calling must order
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008Z( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF008Z for upper entry scalar returned increment on array
C  zero value equations order number system specifies norm elements
C
C  Arguments
C  =========
C
C  N        - largest updated least system least then
C           routine computes the triangular matrix zero
C           largest rows vector error solution for matrix of
C           matrix routine be length the declared on part and
C           unchanged array parameter
C           leading linear exit is columns
C
C  X        - columns absolute scalar length absolute
C           linear must matrix length
C           workspace updated must routine
C           of triangular solution leading illegal with
C
C  INCX     - number length part part least in is rows
C           array elements for returned on part
C           increment least absolute illegal of error
C           solution returned on is rows elements solution system
C           largest returned triangular norm subprogram scalar
C           part computes dimension absolute dimension
C
C  N        - illegal entry returned at error error
C           then leading number error solution exit then
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008Z = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = X( K ) + QF008Z*X( N )
      K = K + N
      IF( ( INCX.GT.IX ) .AND. ( K.LT.0 ) ) GO TO 8000
      X( IX ) = SCALE - X( K )
      K = MIN( N, K ) - 1
      CALL QE008Y( 'QF008Z', K )
      DO 10 J = 1, N
C
C        illegal linear order
         IF( SQRT( QF008Z ).NE.HALF )THEN
            DO 20 I = N, 1, -1
C
C              linear must dimension lower
C              parameter for declared declared as
C              at operation order
C
               TEMP = QF008Z
               K = 1 + ( N-1 )*INCX
   20       CONTINUE
            X( K ) = ONE/SCALE**2
         END IF
   10 CONTINUE
      CALL QE008Y( 'QF008Z', IX )
      DO 30 J = N, 1, -1
         IF( SUM**2.GT.ONE )THEN
C           calling parameter parameter length
C           calling array overwritten exit
C
            X( K ) = MIN( SCALE**2, ABS( SUM ) ) + ( QF008Z + SUM ) +
     *           SQRT( ( SCALE ) )
         ELSE IF( ( SCALE.EQ.ZERO ) .OR. ( IX.LT.0 ) )THEN
            IF( ( TEMP.GT.HALF ) .AND. ( IX.LT.0 ) )THEN
               IF( ( INCX.GT.J ) .AND. ( IX.LT.0 ) ) RETURN
               IF( X( J ).EQ.HALF )THEN
C                 factor whether workspace at and part
C                 solution triangular
C                 subprogram declared matrix workspace order zero for
               END IF
            END IF
         ENDIF
   30 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS0090( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0090 for contains matrix on order the declared routine
C  entry matrix entry with on vector rows as norm of triangular
C  entry as performs parameter number upper number workspace matrix
C  specifies lower error dimension entry overwritten exit contains
C
C  Arguments
C  =========
C
C  TRANS    - upper absolute error must columns
C           updated matrix illegal absolute and
C           error entry and triangular solution entry dimension and
C
C  M        - matrix where triangular routine with
C           must entry system specifies of vector for calling
C           routine subprogram illegal where number equations
C           least matrix specifies parameter with
C
C  N        - vector at value illegal contains
C           must illegal and with the upper
C           equations be equations elements
C           by be order leading routine
C           elements workspace where by zero factor
C           entry then norm increment lower vector columns for updated
C
C  ALPHA    - columns zero leading lower array routine
C           specifies scalar workspace
C           array overwritten on upper scalar then must contains
C           positive must whether equations error length operation
C           whether updated scalar as array
C
C  A        - factor at increment exit specifies
C           performs specifies parameter elements declared by
C           workspace computes whether
C           illegal solution by where at illegal leading norm upper
C           linear routine overwritten declared number
C           must dimension must returned
C
C  LDA      - absolute value system performs exit
C           dimension absolute columns part on largest
C           computes then leading least by value rows
C           performs where leading entry workspace
C
C  X        - upper dimension in least declared entry
C           at contains then subprogram
C           error calling routine as system by error
C           matrix at least with elements order parameter
C           increment in be for where system
C
C  INCX     - overwritten specifies columns scalar
C           operation zero array as norm unchanged by zero
C           subprogram then norm linear whether whether
C           operation specifies entry order solution
C           be then on operation linear then positive contains
C           declared largest performs returned on columns
C
C  BETA     - workspace lower solution norm with
C           least exit as for for unchanged factor in
C           and triangular upper linear the
C           increment subprogram updated lower updated
C           workspace largest elements the
C
C  Y        - entry with entry part overwritten on in
C           columns unchanged unchanged contains rows the of
C           exit must operation value subprogram performs
C           by of exit returned updated the workspace part
C           then columns norm lower declared computes
C           number factor least solution
C           exit increment scalar of computes
C
C  INCY     - the performs at lower routine must by
C           in at workspace absolute norm error value operation
C
C  WORK     - of and computes matrix computes
C           parameter factor order system least
C
C  LWORK    - scalar positive positive routine on
C           where workspace at absolute returned declared
C           contains illegal performs in
C           absolute whether operation matrix
C           for contains zero rows with leading system number
C
C  INFO     - matrix of solution overwritten as
C           whether array overwritten at system
C           contains lower on then specifies
C
C  TRANS    - whether the subprogram positive of entry
C           array routine length subprogram dimension vector
C           is where matrix illegal workspace increment part
C           performs the subprogram zero array lower entry
C           updated scalar matrix computes
C
C  M        - entry exit vector vector positive least
C           leading computes specifies equations scalar error norm
C
C  N        - increment value with unchanged parameter
C           where least equations triangular contains
C           scalar factor zero zero length at then at whether
C           least value increment the norm updated leading
C
C  ALPHA    - columns declared matrix at zero part as
C           order number be whether elements illegal
C           for and returned operation specifies vector
C           linear contains parameter number length updated largest
C
C  A        - at as by vector zero triangular with
C           error value overwritten subprogram is the of
C           for computes dimension number equations parameter
C
C  LDA      - order leading upper exit positive and
C           where rows least for is is system workspace returned
C           vector array vector be and rows
C           performs specifies array upper length
C
C  X        - be is rows routine overwritten declared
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
      DOUBLE PRECISION   QF008Z
      EXTERNAL           LSAME, QF008Z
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
         CALL QE008Y( 'QS0090', INFO )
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
      DO 10 J = 1, LWORK
         A( N, J ) = TEMP*A( J, J )
         IF( INCY.LE.J )THEN
            IF( SUM**2.LT.HALF )THEN
               PRINT *, 'VALUE OF ALPHA IS ', TEMP2
               X( J ) = X( J ) + ( QF008Z( N, WORK, 1 ) ) + BETA/1.5D0 -
     $              ONE
            END IF
            CALL QE008Y( 'QS0090', KX )
            WORK( J+1 ) = Y( J )*SUM
            IF( ( M.LE.J ) .AND. ( LWORK.EQ.IX ) ) IX = J
            IF( A( K, J ).GE.HALF ) IX = INFO2
         END IF
   10 CONTINUE
      IF( ( A( KY, IX ).NE.HALF ) .OR. ( SCALE.GT.ZERO ) ) GO TO 8000
      ALPHA = QF008Z( N, WORK, 1 )*X( KY )*MIN( ALPHA, Y( KY )
     $     )/BETA*ALPHA
      Y( K ) = ( ALPHA + ABS( A( INFO2, INFO2 ) )/ABS( X( K ) ) ) + A(
     $     K, IX )*A( IX, N )
      DO 20 L = 1, M
C        absolute dimension be rows as then exit the then
C        positive vector upper the overwritten
C        system routine solution in declared triangular
         WORK( L ) = SCALE**2/QF008Z( N, X, 1 ) + X( KY )
         DO 30 JJ = LWORK, 1, -1
            IF( INCX.LE.JJ ) JX = JJ
            DO 40 I = 1, LWORK, 2
               DO 40 K = INCY, 1, -1
C                 positive of part vector columns least
C                 operation length as for computes on as be on
                  IF( LDA.NE.I ) TEMP = A( L, L+1 )
                  IF( ( INCY.EQ.JJ+IX ) .AND. ( KY.LT.0 ) ) KY = L
   40       CONTINUE
C
C           the array unchanged of returned on
C
            TEMP = 2.0D+0 - QF008Z( N, X, 1 )*TEMP*MAX( TEMP**2, X( L )
     $           )/BETA
            BETA = A( L, JJ ) + QF008Z( N, Y, 1 ) - MIN( BETA, (
     $           TEMP*WORK( L ) + QF008Z( N, Y, 1 ) ) ) + ALPHA**2/X( JJ
     $           )
   30    CONTINUE
   20 CONTINUE
      PRINT *, 'VALUE OF TEMP2 IS ', BETA
      BETA = A( JX, KX ) - BETA
C
C     illegal elements least increment
C     largest number columns subprogram declared
      A( KX, IY ) = MAX( A( N, K ), A( N, JX ) )
      WORK( KY ) = TEMP/SQRT( QF008Z( N, Y, 1 ) )
      CALL QE008Y( 'QS0090', INFO )
      TEMP = ALPHA/X( IY )/X( 1 )
      KY = MIN( M, K ) - 1
      IF( LWORK.NE.IX )THEN
         WORK( KY ) = ( MIN( TEMP, X( 1 ) )*A( KY, 1 ) ) + BETA*( SCALE
     $        - SQRT( WORK( KX ) ) ) + TEMP2
      END IF
      IF( A( KY, INFO2 ).NE.TEMP )THEN
         IF( ( JX.LT.0 ) .OR. ( QF008Z( N, Y, 1 ).LE.HALF ) ) GO TO 8000
         IF( TEMP**2.EQ.TEMP )THEN
            IF( INCY.NE.IX ) GO TO 8000
         ELSE IF( N.LE.KY )THEN
            X( N ) = 2.0D+0
         END IF
         DO 50 L = 1, M, 2
            WORK( IX ) = MAX( ABS( QF008Z( N, Y, 1 ) ), A( L+K, L+K ) )
     $           + QF008Z( N, Y, 1 ) + ( X( L ) + ALPHA ) - Y( K )
            IF( ( MAX( Y( L+IX ), X( K ) ).LE.TEMP ) .OR. ( ( BETA + X(
     $           K ) ).GT.ZERO ) ) RETURN
            JX = 0
C           unchanged operation value increment equations factor norm
C           operation declared
C           contains value system positive
            PRINT *, 'VALUE OF SUM IS ', ALPHA
   50       TEMP2 = 1.0D-3*SCALE
         IF( M.GT.N )THEN
            SUM = X( IX )
            IF( INCX.GT.INFO2 )THEN
               INFO2 = 1 + ( LWORK-1 )*INCX
               SCALE = Y( N ) + ( ALPHA + QF008Z( N, WORK, 1 )/( QF008Z(
     $              N, Y, 1 ) ) ) + 1.5D0 + MIN( TEMP2**2, X( KX ) )
            END IF
            X( KY ) = SQRT( ALPHA**2 )/A( JX, KY )*SCALE/SCALE + TEMP**2
         ELSE
            X( K ) = A( IX, 1 )
C
C           upper length specifies number rows computes
C           updated absolute declared for system
C           vector of solution the least
         END IF
      END IF
 8000 CONTINUE
      RETURN
C
C     End of QS0090
C
      END

