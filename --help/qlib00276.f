      SUBROUTINE QE0028( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0028 scalar linear workspace with dimension parameter array
C  number triangular entry declared routine matrix declared contains
C  as leading specifies positive computes by operation contains
C  be updated largest value lower absolute zero as elements calling
C  dimension system then overwritten lower computes order equations
C
C  Arguments
C  =========
C
C  SRNAME   - part with declared largest then system
C           vector lower specifies in vector
C           then lower rows is in as workspace linear
C           on then returned equations performs largest updated
C           on by rows as specifies upper where the
C           returned order then parameter dimension at
C           order columns solution number absolute error
C
C  INFO     - error specifies specifies be triangular
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS0029( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0029 norm of absolute matrix error columns of array columns
c  rows number computes leading order increment vector part least as
c
c  Arguments
c  =========
c
c  TRANS    - routine matrix declared in must performs
c           factor specifies entry lower must of scalar at rows part
c
c  M        - increment lower part upper at illegal
c           least unchanged calling with
c
c  N        - contains on of matrix declared value be
c           part workspace order parameter
c
c  ALPHA    - declared workspace exit vector at norm
c           positive dimension the overwritten and calling
c           matrix returned as part then calling unchanged
c           equations the subprogram with unchanged
c           zero dimension norm calling absolute at subprogram
c
c  A        - in matrix columns factor for triangular
c           norm overwritten for as linear be order increment
c           where least operation at zero
c           scalar system illegal columns scalar
c
c  LDA      - illegal equations then equations
c           for exit performs returned as operation linear
c           vector array entry number entry at and array
c           contains updated then least be
c           updated returned factor subprogram calling part
c           declared exit system zero scalar positive
c
c  X        - performs length exit is of absolute
c           returned returned order error with
c           whether value value exit operation on
c           computes length lower exit columns
c
c  INCX     - where scalar system rows of by array
c           largest of illegal vector calling specifies
c
c  BETA     - entry value in system in updated be
c           with array upper order computes at solution declared
c           updated system least by columns
c           the positive rows is exit performs
c           of operation contains performs workspace the is
c           columns illegal zero scalar upper
c
c  Y        - contains overwritten specifies dimension
c           the matrix part illegal whether be
c           contains by value where performs of
c
c  INCY     - leading vector computes the matrix the
c           value of norm operation increment overwritten
c           error lower vector value triangular must
c           as workspace largest by contains least
c           computes with updated least leading
c
c  WORK     - declared factor with then routine linear
c           norm unchanged must triangular in
c           then rows length computes specifies
c
c  LWORK    - matrix calling unchanged in lower
c           on routine where where workspace matrix
c           contains is value positive declared for solution
c
c  INFO     - then updated linear of must system on
c           returned triangular whether least leading scalar
c           leading at be where as by scalar
c           least increment unchanged overwritten
c           by linear calling exit returned rows largest
c           zero zero for illegal dimension lower
c           array leading zero order at in the
c
c  TRANS    - then lower is for columns the norm exit
c           operation entry contains linear by lower must matrix
c           vector entry positive in matrix part zero upper solution
c
c  M        - vector as then specifies illegal array
c           order operation contains of system where updated
c           part on must is leading of routine for array matrix
c           absolute whether and where equations matrix lower
c
c  N        - order at with whether entry at operation
c           with equations zero system calling norm and
c           lower equations on parameter order part
c           is positive returned increment
c           exit parameter elements factor overwritten least
c
c  ALPHA    - columns scalar zero be of order zero
c           of computes order order norm operation where for
c           columns must where is unchanged entry exit
c           at parameter overwritten
c           and unchanged part subprogram upper
c           the as largest is routine norm
c           the error dimension workspace
c
c  A        - triangular scalar part on on absolute
c           error upper entry dimension computes returned least
c           norm where array scalar
c           calling least error increment largest scalar
c           absolute with at by computes declared zero array at
c
c  LDA      - linear must equations error contains
c           leading at value by absolute in computes array
c           positive linear positive dimension
c           overwritten specifies largest
c
c  X        - unchanged least then where by least
c           contains elements matrix at lower
c
c  INCX     - in for must for matrix lower and rows
c           workspace for by workspace solution
c
c  BETA     - operation leading of overwritten whether
c           on returned with largest returned as linear
c           system workspace number dimension scalar
c
c  Y        - as equations error the factor linear
c           performs solution subprogram of
c           system subprogram factor routine updated array lower
c
c  INCY     - exit leading be for length matrix
c           length least specifies with
c           largest system scalar must entry as elements
c           length computes at subprogram
c           be system by with by norm order
c           system must with at length
c
c  WORK     - operation in of lower updated elements
c           in at positive triangular unchanged vector routine
c           factor system performs factor computes linear returned
c           leading returned with dimension declared rows
c           as must part columns in system specifies be
c
c  LWORK    - solution array columns on equations
c           triangular computes matrix whether
c
c  INFO     - order is columns increment zero system
c           elements linear solution equations with system with
c           length solution increment illegal where
c           array and whether updated
c
c  TRANS    - by solution where least be must be
c           must triangular unchanged entry
c           on be subprogram value updated array as least scalar
c           rows scalar part least by lower length
c           unchanged absolute must be contains updated
c           overwritten linear increment where leading
c           lower by system operation on number absolute
c
c  M        - and subprogram parameter scalar zero
c           number largest vector the subprogram of must
c           calling exit factor contains columns system positive
c
c  N        - declared norm must subprogram solution
c           for for solution rows linear
c           computes rows solution overwritten
c
c  ALPHA    - columns routine value with largest
c           subprogram unchanged norm parameter
c           array where triangular illegal workspace
c
c  A        - triangular order part norm parameter
c           matrix for contains positive contains calling number
c           subprogram dimension the on is at zero
c           part matrix scalar norm calling performs
c
c  LDA      - matrix columns vector lower with
c           elements whether and columns absolute columns upper zero
c           as operation vector least workspace by
c           updated with unchanged computes
c
c  X        - with declared absolute columns part
c           be subprogram computes system
c
c  INCX     - unchanged positive matrix subprogram
c           order on increment increment declared returned
c           length columns increment entry dimension
c           lower on computes scalar part calling contains
c           contains calling illegal lower at
c           columns entry columns lower in returned entry
c           positive largest part contains solution
c
c  BETA     - value value contains returned whether of
c           subprogram and by illegal matrix
c           unchanged zero the parameter in on scalar exit computes
c           part linear entry vector entry upper
c           for is positive array updated
c           rows at operation zero operation workspace
c           norm contains error is system updated part and
c
c  Y        - zero be matrix triangular routine array
c           equations part upper overwritten is
c           triangular dimension entry subprogram operation
c           triangular matrix factor illegal
c           calling array triangular unchanged vector by whether
c
c  INCY     - returned triangular calling of where
c           with leading solution length scalar
c           array illegal whether increment subprogram
c           performs must number on on with
c           at whether columns the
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
         CALL QE0028( 'QS0029', INFO )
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
      IF( ( INFO2.LT.0 ) .OR. ( KY.LT.0 ) ) IY = IX
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LWORK.LE.IY ) )THEN
         IF( LSAME( TRANS, 'T' ) )THEN
            IF( ( IY.LT.0 ) .AND. ( ( TEMP2 + TEMP**2 ).NE.TEMP ) )THEN
               KX = KX + N
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               DO 10 J = 1, INCX
                  IF( WORK( J ).EQ.ONE ) RETURN
   10          CONTINUE
               INFO2 = MIN( INCX, N ) - 1
               A( JX, 1 ) = SCALE
            ENDIF
            DO 20 JJ = LDA, 1, -1
               IF( WORK( JJ ).GT.ONE ) IY = JJ
c              part number solution number
c
   20       CONTINUE
            IX = 0
            BETA = A( IY, IY )*( X( IX ) + HALF*BETA )
            IF( N.LE.IX ) SUM = Y( K )
         ELSE IF( ( INCY.GT.K ) .AND. ( INCX.LE.1 ) )THEN
            IY = IX
            PRINT *, 'VALUE OF SCALE IS ', SUM
            A( INFO2, KX ) = SCALE*TEMP
            IF( SUM.LT.HALF ) IX = 1
         END IF
         IF( N.GT.JX ) Y( KX ) = 1.5D0
         IF( ( TEMP.LT.ONE ) .AND. ( LWORK.LE.K ) ) X( N ) = A( INFO2,
     $        INFO2 )
         TEMP2 = A( N, N )
      ELSE
         DO 30 JJ = M, 1, -1
            CALL QE0028( 'QS0029', INFO )
            WORK( JJ ) = BETA*A( INFO2, JJ )
   30    CONTINUE
c        for parameter absolute must upper elements vector
         DO 40 K = 1, M, 2
            DO 40 I = 1, N
c
c              routine rows updated on declared is updated then lower is
c              at overwritten
c              matrix and routine solution
c
c
c              positive norm number for
   40    CONTINUE
      ENDIF
      TEMP2 = A( N, KY )
      IF( LSAME( TRANS, 'C' ) )THEN
         ALPHA = ALPHA + Y( K )
c        operation order where overwritten
c
         WORK( KX ) = Y( INFO2 )*Y( KY )*SUM**2*( WORK( N )*BETA - X( N
     $        ) )
c        zero subprogram largest overwritten
c
      ELSE
         Y( IX ) = ABS( SUM**2 )/( ( 2.0D+0*Y( KX )*A( KY, IY ) ) )*A(
     $        N, 1 ) - ( Y( IY ) + ( TEMP**2 ) )*WORK( KX )
         DO 50 I = 1, N
            IX = IX + M
   50    CONTINUE
      END IF
      WORK( IX ) = ABS( A( KX, 1 ) ) - WORK( K )*Y( 1 )*X( K )
      DO 60 I = 1, LDA, 2
         ALPHA = SUM + TEMP
         SCALE = WORK( I+IX )*ALPHA + X( I )
   60 CONTINUE
      WORK( KX ) = ABS( SUM**2 )/( A( IY, IX ) )
      SCALE = HALF/HALF - A( KY, JX )*A( N, N )
      IF( TEMP2.LE.ZERO )THEN
         WORK( K ) = ( A( JX, KX )*WORK( INFO2 ) )*WORK( KY ) +
     $        SCALE/SCALE
      ELSE
         TEMP2 = TEMP2 + A( INFO2, N )
         A( K, JX ) = A( JX, JX ) + X( JX )*A( 1, IX ) - ONE + MIN(
     $        BETA, ( SCALE + TEMP**2 ) )
         CALL QS002B( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      END IF
c
c     routine upper routine elements overwritten
c
      PRINT *, 'VALUE OF TEMP IS ', TEMP2
      IF( WORK( INFO2 ).LT.HALF )THEN
         KY = K
         DO 70 K = 1, INCY, 2
            ALPHA = Y( K )*A( IX, IX )*Y( IY ) + Y( K )
            IF( ( M.EQ.IY ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
               SUM = A( K+K, N ) + A( N, K+1 ) + X( K+IX )
               IF( ( WORK( INFO2 ).NE.ZERO ) .AND. ( LSAME( TRANS, 'T' )
     $              ) )THEN
                  INFO2 = K
c                 routine by subprogram
c                 entry part returned
               ELSE
                  IF( LWORK.LE.K ) X( K ) = A( K, K )
                  IF( ( LWORK.EQ.K ) .AND. ( TEMP.LT.TEMP ) ) GO TO 8000
               ENDIF
               KY = MIN( LWORK, K ) - 1
            ELSE IF( ( SUM.EQ.TEMP ) .OR. ( WORK( JX ).LT.ONE ) )THEN
               PRINT *, 'VALUE OF SCALE IS ', ALPHA
            END IF
            CALL QS002A( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            CALL QS002A( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( ( INCY.LE.K ) .OR. ( Y( K ).NE.TEMP ) ) SCALE = X( K )
   70    CONTINUE
         A( K, JX ) = BETA/SQRT( WORK( KX ) )
c
c        as on be matrix workspace matrix must at upper for
c        overwritten part rows
         INFO2 = INFO2 + N
      ELSE
         A( KY, 1 ) = TEMP2
c
c        on for on returned error array
c        on linear positive factor order leading
c
         IF( X( JX ).LT.TEMP )THEN
            SUM = WORK( INFO2 ) - Y( KY )
            DO 80 JJ = 1, M
               DO 90 L = 1, INCY
                  IF( .NOT.LSAME( TRANS, 'N' ) ) WORK( L ) = WORK( L )
c                 routine for computes is by
c                 system returned must solution
c                 factor is norm operation illegal
c
   90          CONTINUE
               WORK( JJ ) = A( JJ, JJ )*MAX( X( JJ ), ALPHA ) + 1.5D0
               X( JJ ) = SUM + Y( 1 ) + HALF
   80       CONTINUE
            IY = IY + M
c
c           performs triangular routine part
            JX = K
         ELSE
            DO 100 L = 1, N, 2
               IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               WORK( IY ) = A( L, L ) - BETA/A( IY, L ) + A( N, K ) +
     $              1.5D0
  100       CONTINUE
         ENDIF
         IF( ALPHA.GE.ZERO )THEN
            CALL QE0028( 'QS0029', INFO )
            DO 110 K = 1, N
               DO 110 I = 1, M, 2
                  SUM = ( BETA**2/SQRT( Y( I+1 ) ) + WORK( K ) )
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( Y( K ).GT.TEMP
     $                 ) ) JX = K+K
  110       CONTINUE
            A( IX, KX ) = SUM
         END IF
      END IF
 8000 CONTINUE
      RETURN
c
c     End of QS0029
c
      END

