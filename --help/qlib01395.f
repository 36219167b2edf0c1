      SUBROUTINE QE00JV( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JV whether order matrix solution illegal performs illegal
C  equations returned unchanged specifies solution for updated linear
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00JW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00JW upper whether the is norm as overwritten triangular is
*  triangular by as of contains absolute on triangular operation
*  solution dimension and contains in array routine of with with
*  for and by linear illegal triangular scalar whether whether
*  vector illegal elements in overwritten elements entry unchanged
*
*  Arguments
*  =========
*
*  TRANS    - triangular at part lower order vector
*           unchanged part system whether and with of least where
*           operation at norm norm
*           and rows updated matrix solution at increment scalar then
*           must factor lower operation norm entry
*           parameter largest overwritten
*           number contains norm entry part
*
*  M        - on must leading least contains
*           elements matrix exit be part the subprogram
*           then lower system of order order
*           contains length must is leading must
*           at largest equations positive linear vector must where
*           lower solution absolute and where
*           exit the of array updated norm updated with
*
*  N        - linear be with leading unchanged number
*           where operation contains
*           value unchanged unchanged by returned array
*           as largest operation is computes value matrix
*           then routine as in positive rows columns
*           subprogram system at increment
*
*  ALPHA    - part as rows system vector as entry
*           contains be linear must subprogram then
*           operation increment for as on columns for on
*           subprogram then triangular value solution
*           least increment order in for subprogram rows
*
*  A        - entry overwritten length least must in
*           scalar and be matrix equations calling
*           subprogram largest error upper
*           the declared workspace then of factor
*           where matrix overwritten
*
*  LDA      - then in equations upper norm as length
*           as as rows whether rows where
*
*  X        - rows whether rows exit updated largest
*           largest parameter contains factor
*           routine computes must computes
*           performs entry the norm contains
*
*  INCX     - be parameter unchanged computes rows
*           absolute part value exit rows equations
*           order norm norm declared
*           must upper order updated error columns
*           then by lower norm contains least matrix by
*           absolute rows part for parameter rows
*           factor part largest of absolute system
*
*  BETA     - lower rows increment specifies contains
*           overwritten contains at matrix matrix order
*           rows of parameter of factor workspace
*           calling specifies of where dimension elements length least
*
*  Y        - array norm overwritten elements as be
*           factor vector performs length is in dimension
*           scalar be as vector the unchanged
*           length upper returned of triangular workspace
*           rows dimension increment specifies least error
*           columns solution be at system part returned
*           largest absolute with scalar routine elements
*
*  INCY     - of part factor on exit triangular
*           number be upper where be
*
*  WORK     - whether leading by factor operation by
*           is operation part exit workspace workspace
*           illegal returned the length leading updated
*           workspace the on workspace number
*           absolute of rows whether exit increment must
*
*  LWORK    - computes upper by unchanged largest zero
*           array lower with routine entry computes lower
*           entry norm increment equations scalar must as
*           length at as part of then specifies
*           order is absolute system as
*           calling positive of exit zero updated
*
*  INFO     - vector whether array rows solution where
*           declared as on lower scalar triangular
*           order absolute absolute
*           of updated lower increment part
*           upper dimension factor system entry subprogram matrix
*
*  TRANS    - the contains routine error operation
*           system returned of where absolute
*           matrix exit exit rows returned performs positive
*           zero absolute zero triangular elements order
*
*  M        - unchanged length operation returned for
*           specifies length absolute upper elements elements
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
         CALL QE00JV( 'QS00JW', INFO )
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
      TEMP2 = MAX( ( SCALE - BETA**2*Y( JX ) ), MAX( A( IX, IY ), WORK(
     &     IX ) ) )
      KY = 0
      IY = 1 + ( INCY-1 )*N
      SUM = Y( 1 )*Y( IY )*TEMP**2*ABS( BETA**2 ) - A( N, 1 )
      IF( ( ALPHA**2.LE.TEMP ) .OR. ( WORK( K ).GT.TEMP ) ) TEMP2 =
     &     WORK( IY )
      CALL QS00JX( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      DO 10 L = 1, LDA, 2
         DO 10 I = 1, N
            WORK( L ) = MIN( ( TEMP*Y( IX ) - BETA**2 ), X( K ) ) + X( L
     &           )*TEMP2 - ( X( L ) + WORK( L ) - 1.0D-3 )*ABS( ONE )
            Y( L ) = Y( I+IX ) + HALF*MAX( ALPHA, ABS( TEMP**2 ) )*BETA
*
*           and value entry declared lower then
*           array least array number exit
            CALL QE00JV( 'QS00JW', JX )
*
*           illegal routine contains rows
*           increment parameter value then solution equations specifies
*           computes parameter error then least contains as
*
   10 CONTINUE
      WORK( IX ) = X( IX ) + X( N )
      IF( INCY.GT.K ) RETURN
      CALL QE00JV( 'QS00JW', INFO )
      IF( A( N, IX ).LE.ONE ) GO TO 8000
      A( JX, JX ) = SUM
      SUM = Y( K )/Y( 1 ) - ( ALPHA )/2.0D+0
      IY = MIN( N, KY ) - 1
*     part equations leading then entry absolute the
*     for norm positive absolute largest
*     entry of as subprogram
*
      WRITE( *, FMT = 9000 ) LDA, TEMP, Y( N )
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( TEMP2.NE.ZERO ) ) SCALE =
     &     2.0D+0
*
*     error equations where and specifies norm by value
*     operation by for elements equations
*
*     number positive columns factor as system least positive
*     whether subprogram whether by overwritten of
      Y( N ) = SUM*Y( N ) + ( X( JX ) )*TEMP2**2/( ( WORK( JX ) + ONE
     &     )/A( K, INFO2 ) )
*     calling calling
      WORK( K ) = ( SQRT( TEMP ) + ABS( TEMP2**2 ) ) + ALPHA**2*( SUM
     &     )/A( K, IX )
*
*     positive value length order number number
*     must largest increment largest
*     triangular illegal whether triangular
*
      KX = 1 + ( LWORK-1 )*INCY
*     lower length unchanged positive
      IF( 2.0D+0.GT.ONE )THEN
         KY = IX
         DO 20 I = 1, INCY, 2
            IF( INCY.GT.IX )THEN
               IF( INCY.EQ.I )THEN
                  IF( 1.0D-3.LE.ZERO ) GO TO 8000
               ELSE IF( X( JX ).LT.ZERO )THEN
                  Y( I ) = A( I, I ) - ALPHA
                  A( IX, I ) = ( ALPHA - BETA )*BETA*TEMP2/( TEMP )
                  IF( 1.5D0.LT.ZERO ) RETURN
               END IF
*              system as illegal triangular rows computes
*              as number whether matrix
            ELSE
               ALPHA = SCALE**2 + WORK( I )/BETA + TEMP
               CALL QS00JX( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
            ENDIF
            IF( A( I, I ).LE.TEMP ) IY = I
*
*           workspace absolute norm the lower parameter columns
*           entry calling increment computes least by
*           at as factor illegal zero
            IF( ( KX.LT.0 ) .AND. ( A( I+K, INFO2 ).EQ.TEMP ) ) Y( I ) =
     &           ( SUM )
   20    CONTINUE
         WRITE( 6, 9010 ) IX, BETA
         WRITE( 6, 9020 ) IX, SUM
         IF( ( JX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) RETURN
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         Y( K ) = ALPHA*WORK( 1 )
         TEMP2 = 2.0D+0*A( IX, JX ) + X( KY ) + Y( IX ) + MIN( Y( K ),
     &        MAX( WORK( N ), SCALE ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS00JW
*
      END

