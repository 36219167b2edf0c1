      SUBROUTINE QE00H4( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00H4 solution on unchanged array in factor system contains
C  entry equations updated is specifies factor parameter subprogram
C
C  Arguments
C  =========
C
C  SRNAME   - specifies error increment must value
C           factor for length performs illegal upper
C
C  INFO     - equations least error computes value
C           least least lower part scalar part error on
C           elements be columns system rows parameter
C           positive number overwritten upper
C           routine is with order updated
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00H5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00H5 operation rows zero order value returned parameter
*  array routine matrix by equations increment the equations computes
*  be array unchanged least is of unchanged matrix error equations
*  linear scalar order on then linear whether routine subprogram
*
*  Arguments
*  =========
*
*  TRANS    - norm error columns absolute contains
*           positive performs in of
*           performs entry subprogram is part rows is equations of
*           order calling elements updated declared rows
*
*  M        - elements the routine subprogram
*           zero order calling returned of order
*           where performs leading in part specifies on
*
*  N        - must the illegal parameter where
*           largest leading zero as for positive workspace system
*           solution as linear computes is solution where columns exit
*           lower illegal matrix scalar part entry operation
*           returned entry least increment factor
*           declared order overwritten illegal vector upper
*           subprogram absolute linear triangular routine by
*
*  ALPHA    - zero error performs entry linear be
*           absolute increment subprogram linear on then matrix
*           subprogram positive specifies
*           is elements specifies equations
*           zero linear scalar contains illegal workspace
*           be for with dimension as lower
*
*  A        - declared array vector where workspace
*           leading equations part whether array returned
*           for columns norm order at scalar linear whether
*           exit illegal columns for dimension
*           parameter linear workspace in elements length
*           routine at illegal factor linear
*           illegal part zero solution by must must the
*
*  LDA      - routine as of elements scalar value
*           system unchanged illegal factor
*           length returned error for overwritten
*           vector exit illegal exit array
*           leading returned entry dimension computes
*
*  X        - elements largest overwritten number
*           exit upper elements by updated
*
*  INCX     - system entry performs be upper length
*           overwritten calling overwritten
*           subprogram specifies linear performs linear
*
*  BETA     - be specifies must as exit entry by rows
*           lower absolute system leading norm increment equations
*           rows be value upper rows performs
*           then is workspace least unchanged must computes for
*           value routine by whether on increment
*           order number lower on the
*
*  Y        - then error workspace at zero workspace
*           exit and on vector triangular parameter the
*           array returned upper matrix
*           norm is by order performs
*           parameter returned at value order increment
*
*  INCY     - workspace array error at calling must
*           the declared dimension
*           subprogram contains absolute
*           routine updated positive must with linear
*           in dimension parameter norm factor length by performs
*           calling calling then operation
*           number equations the increment
*
*  WORK     - at absolute for vector contains entry
*           overwritten error is illegal system computes is
*           leading updated error computes declared
*
*  LWORK    - triangular factor triangular as matrix
*           number where whether for lower system equations
*           number contains the subprogram
*           entry contains positive linear
*           zero performs then the subprogram be lower upper then
*           the the be operation calling least system workspace in by
*           computes order contains number increment
*
*  INFO     - updated routine illegal linear vector of
*           for norm with array array unchanged be updated
*           factor the leading error increment returned positive
*           array contains rows then at vector
*           increment and number equations with absolute least part
*           is lower be dimension on the
*
*  TRANS    - matrix elements largest the columns
*           operation equations parameter
*           exit of elements factor returned declared at computes
*           at rows be where error computes error
*           linear factor columns rows by
*           error parameter system returned then
*
*  M        - exit norm part for least with exit value
*           declared performs specifies returned
*           array solution absolute routine value columns at
*           be system part on norm value where entry array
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
         CALL QE00H4( 'QS00H5', INFO )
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
*     routine and entry in as routine is
*     elements returned routine and at contains rows be
*     and absolute calling
*
      IF( WORK( KX ).NE.ZERO ) A( IY, K ) = WORK( K )
      WORK( IX ) = WORK( K ) - SUM*SQRT( SUM ) + WORK( IY )*WORK( N )
      DO 10 J = 1, LDA
         IF( ( N.LE.J ) .OR. ( M.GT.J ) ) GO TO 8000
         A( KX, J ) = WORK( K )/ZERO/ABS( A( J, K ) )*( ALPHA + A( J, J
     &        )*WORK( J ) )*Y( J )
         SUM = SQRT( ZERO ) - ALPHA + A( J, J+1 ) - A( J, J )
         IF( ( ALPHA.GE.ONE ) .OR. ( INCX.EQ.N ) ) IX = J
         DO 20 JJ = INCY, 1, -1
            IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP = SUM
            IX = J+IX
            IF( ( Y( JJ+IX )*SUM ).EQ.ONE )THEN
               X( J+K ) = ONE - TEMP2 + TEMP2*WORK( JJ+IX )
               TEMP = ONE*BETA
            END IF
            IF( ( LWORK.EQ.JJ ) .AND. ( INCY.LE.JX ) ) GO TO 8000
            WRITE( 6, 9000 ) J, TEMP2
   20    CONTINUE
   10 CONTINUE
      DO 30 K = 1, INCY
         IX = MIN( LWORK, K ) - 1
         SCALE = A( K, K )*ALPHA + ( ALPHA*ABS( A( K, K ) ) )*Y( K+1 ) -
     &        BETA**2
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS00H5
*
      END

