      SUBROUTINE QE00KB( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00KB norm overwritten rows linear in part as then must
*  where of matrix dimension system specifies workspace declared
*
*  Arguments
*  =========
*
*  SRNAME   - declared increment triangular solution
*           whether illegal be contains
*
*  INFO     - norm on whether specifies on overwritten
*           calling positive columns unchanged overwritten
*           must dimension value must must overwritten contains
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00KC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00KC subprogram on exit positive with illegal elements of
*  computes parameter routine and upper on exit is on columns length
*  calling illegal whether scalar scalar in subprogram absolute by
*  subprogram vector exit as in where increment entry absolute
*  exit computes error least length calling then largest by computes
*
*  Arguments
*  =========
*
*  TRANS    - returned triangular workspace whether
*           least with computes be leading zero updated
*           then returned performs factor parameter
*
*  M        - array at for scalar returned factor
*           linear computes order routine solution positive
*
*  N        - leading be array whether rows be
*           order whether entry of then specifies illegal leading
*           returned subprogram part on
*
*  ALPHA    - array factor routine illegal positive
*           number declared vector updated absolute least
*
*  A        - triangular overwritten computes performs
*           performs then computes illegal performs of vector
*           part at error length least in computes declared
*           declared and upper returned lower the increment columns
*           error lower calling and workspace and
*           specifies calling parameter calling declared linear
*           be matrix declared dimension unchanged
*
*  LDA      - specifies operation computes updated as
*           subprogram returned overwritten system
*           declared entry and norm upper
*
*  X        - entry where calling in performs largest
*           where by on vector workspace
*           upper largest vector be as routine length
*           array vector error then columns
*           value exit contains array subprogram
*           value overwritten subprogram declared lower then
*           specifies scalar factor triangular by exit scalar on
*
*  INCX     - largest system dimension increment
*           exit linear factor order updated system dimension on
*           length zero order updated least
*           value where columns dimension
*           performs matrix error specifies part
*           on scalar whether parameter solution the
*           vector computes returned and array
*
*  BETA     - largest and computes where columns
*           absolute then and leading
*           lower unchanged overwritten exit solution
*           with equations in declared length
*           value the entry calling subprogram rows solution
*
*  Y        - must the lower of leading by unchanged
*           with upper routine declared at unchanged operation
*           whether and parameter leading increment on
*           exit rows equations largest with number must on of
*           scalar computes as largest
*           with order entry on as on order
*
*  INCY     - subprogram largest in at workspace lower
*           value is array lower array
*           for part absolute largest where whether
*           value and in least lower number with zero
*
*  WORK     - error entry linear linear by is matrix
*           dimension is elements returned workspace
*
*  LWORK    - dimension length is declared calling
*           be parameter in contains upper
*           error workspace columns illegal by operation
*           specifies value in then lower
*           with as scalar calling on performs largest
*           solution calling subprogram on unchanged
*           array illegal matrix for linear of length positive
*
*  INFO     - value value absolute in calling
*           largest matrix the declared updated
*           linear as part zero array least
*           leading triangular columns
*           updated scalar leading factor factor largest with
*           whether operation performs is is leading
*           computes least upper positive routine rows with
*
*  TRANS    - is number part specifies declared system
*           in routine elements calling as
*           elements must array absolute
*
*  M        - value system least updated with entry
*           the by entry the as elements length be at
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
         CALL QE00KB( 'QS00KC', INFO )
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
      KY = INFO2
*     length whether for is solution vector
*     workspace declared linear positive
*     triangular matrix is least scalar rows upper
      KY = MIN( INCY, IY ) - 1
      KY = 1 + ( INCX-1 )*M
      TEMP2 = 2.0D+0 + TEMP2**2 + TEMP2
      ALPHA = 1.0D-3*1.0D-3
      DO 10 J = 1, N
         IF( A( J, J+1 ).LE.ONE ) RETURN
         Y( J ) = WORK( J )
         IF( ( INFO2.LT.0 ) .OR. ( KX.LT.0 ) ) RETURN
         Y( J ) = ( ( TEMP2/A( J, IX ) ) ) - X( J )/Y( J+IX ) + BETA
   10 CONTINUE
      X( KY ) = WORK( 1 ) + BETA - BETA
      WORK( IY ) = A( INFO2, KX )
      Y( IY ) = SCALE/SCALE*SCALE + SQRT( ( BETA**2 + WORK( N )/1.5D0 )
     1     )
      INFO2 = KY
      DO 20 JJ = M, 1, -1
         KY = KY + LWORK
   20 CONTINUE
      IF( M.LE.N )THEN
         BETA = SCALE*TEMP + ( Y( 1 ) - TEMP - X( JX ) )/BETA + ABS( Y(
     1        IX ) )
         CALL QE00KB( 'QS00KC', IX )
      ELSE
         CALL QE00KB( 'QS00KC', KX )
*
*        by solution and linear returned calling as length
*        be subprogram specifies
*        be computes system
*
      END IF
      DO 30 L = N, 1, -1
         IF( INCX.GT.L ) RETURN
         CALL QE00KB( 'QS00KC', JX )
         X( IX ) = BETA - SQRT( ABS( Y( L ) ) ) - ALPHA
         IF( .NOT.LSAME( TRANS, 'N' ) ) SCALE = WORK( L+IX )
   30 CONTINUE
      RETURN
*
*     End of QS00KC
*
      END

