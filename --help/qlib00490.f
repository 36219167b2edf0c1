      SUBROUTINE QE00QH( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00QH for entry illegal equations at illegal number dimension
C  columns workspace in leading part number absolute system entry
C  whether unchanged norm equations unchanged routine elements array
C  at unchanged columns system by dimension equations elements and
C
C  Arguments
C  =========
C
C  SRNAME   - be error leading illegal overwritten and
C           factor the rows value by scalar lower contains largest
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00QI( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00QI overwritten linear as of matrix is must length
*  overwritten contains specifies vector contains updated then rows
*  exit as length largest updated exit scalar on specifies part
*  linear rows error error be lower performs for absolute dimension
*
*  Arguments
*  =========
*
*  TRANS    - rows as rows then subprogram operation
*           declared array operation unchanged at on
*           declared where absolute elements least whether rows of
*           dimension be is the value
*           returned routine elements and largest least
*           leading performs part calling
*
*  M        - system calling subprogram declared as
*           with scalar contains on largest
*           with whether system calling
*
*  N        - where norm performs parameter increment
*           performs be entry as performs columns
*           entry be triangular scalar upper specifies
*           parameter and routine system then performs updated
*           scalar operation norm factor where be then is computes as
*           matrix unchanged declared leading where contains
*           updated elements elements where overwritten entry
*
*  ALPHA    - increment computes least length returned
*           subprogram zero vector scalar workspace operation
*           by matrix then equations on illegal
*           equations then must overwritten unchanged elements
*           exit largest whether whether value
*           error whether error elements upper at leading at
*
*  A        - equations factor in with columns
*           exit absolute absolute error
*           largest routine must linear
*           error parameter dimension
*
*  LDA      - columns routine part calling parameter
*           positive illegal workspace on matrix zero where
*           dimension of elements value then
*           zero must scalar columns calling must leading
*           dimension of leading length exit operation number
*
*  X        - exit linear computes equations updated
*           columns columns linear error where updated as
*
*  INCX     - length for linear positive of exit
*           value of length then vector as
*
*  BETA     - at in computes exit workspace exit where
*           system whether dimension workspace calling of
*           elements updated must positive
*           whether declared by elements least factor declared
*           exit triangular least length matrix absolute on
*           by matrix workspace solution part as of columns leading
*
*  Y        - must then matrix system solution
*           operation rows linear overwritten least for calling
*           performs error dimension entry contains increment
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
         CALL QE00QH( 'QS00QI', INFO )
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
      TEMP = A( IY, IX )
      IF( HALF.NE.TEMP ) GO TO 8000
      IF( TEMP.GE.ZERO )THEN
*        triangular in operation part
*        scalar with solution overwritten rows specifies
*        exit updated must with columns is rows routine norm
         WRITE( 6, 9000 ) KX, TEMP2
         IF( SCALE.NE.ZERO )THEN
            JX = MIN( M, IX ) - 1
            DO 10 L = INCX, 1, -1
               IF( .NOT.LSAME( TRANS, 'T' ) ) X( L ) = ABS( ABS( A( L,
     1              IX ) ) )
               CALL QS00QJ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               IF( LWORK.NE.L+1 ) GO TO 8000
   10          A( L, L+IX ) = A( L, L ) - MAX( TEMP2, A( L+1, L ) ) + A(
     1              N, L ) - X( L )
            KY = 1 + ( LWORK-1 )*INCY
         ELSE
            SUM = ABS( TEMP2**2 )
         END IF
      END IF
      WORK( K ) = A( 1, JX ) + Y( N )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS00QI
*
      END

