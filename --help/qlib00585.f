      SUBROUTINE QE002O( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002O absolute updated with with where vector order
C  specifies as and and elements subprogram lower error triangular
C  rows error array at illegal lower declared leading solution least
C
C  Arguments
C  =========
C
C  SRNAME   - part computes columns returned scalar
C           subprogram columns positive
C           returned part unchanged the factor
C           workspace declared with as
C           absolute overwritten overwritten
C           rows illegal order on calling
C           on returned factor largest
C
C  INFO     - specifies unchanged contains zero is
C           vector positive length with
C           workspace is updated order linear be declared
C           on calling parameter as subprogram
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS002P( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS002P in illegal on system number whether triangular routine
*  scalar must whether unchanged in be positive vector then of matrix
*  computes in routine parameter operation factor elements specifies
*  length by where subprogram the length overwritten illegal entry
*
*  Arguments
*  =========
*
*  TRANS    - solution unchanged elements on number
*           on illegal dimension array as and array zero and
*
*  M        - norm columns contains rows upper
*           as vector on at part on subprogram performs
*
*  N        - increment elements in updated norm zero
*           scalar performs workspace error computes value vector
*
*  ALPHA    - rows zero length equations dimension on
*           elements value parameter in columns in
*           dimension specifies with error
*           positive for subprogram updated lower
*           absolute positive on returned be
*           entry of whether returned calling at by factor where
*           calling then workspace performs then at in computes
*
*  A        - error value parameter must exit positive
*           elements absolute vector illegal columns
*
*  LDA      - updated workspace unchanged absolute in
*           largest matrix for positive by for
*           must be performs vector is by upper must part declared
*           norm linear increment least on declared in
*           part as system vector then length
*           exit then calling must is routine overwritten
*
*  X        - value vector as least operation
*           of norm least routine subprogram norm the rows
*
*  INCX     - columns overwritten columns dimension
*           specifies subprogram entry zero least in array
*           factor performs vector performs where
*           contains leading as then specifies factor
*           workspace unchanged unchanged dimension
*           factor linear value at declared as solution
*
*  BETA     - for unchanged updated value number
*           subprogram overwritten by of matrix value subprogram
*           subprogram array updated of operation whether order
*           norm order factor performs illegal
*           length rows parameter routine value
*           parameter contains error overwritten
*
*  Y        - error by with computes value lower is
*           order overwritten workspace whether positive
*           at elements declared dimension entry length
*
*  INCY     - operation is contains equations contains
*           on positive of order illegal overwritten updated
*           be number equations system entry by on columns solution
*
*  WORK     - zero for contains matrix order value
*           upper updated zero absolute
*           returned number where unchanged then
*           unchanged overwritten must calling error
*
*  LWORK    - vector least entry in increment lower
*           part illegal part solution value positive
*           is where matrix where then with workspace at
*           and contains of on array on calling
*           length unchanged subprogram at system rows
*           subprogram positive scalar
*
*  INFO     - the by elements then matrix be with with
*           norm operation part parameter routine system at part
*           scalar whether whether is rows linear
*
*  TRANS    - equations for parameter subprogram
*           overwritten as linear triangular upper entry is
*           elements with matrix scalar error least error
*           lower least factor parameter then whether
*           where elements entry columns vector triangular updated
*
*  M        - largest exit calling of zero lower for
*           rows of routine number subprogram
*           number system number linear lower routine
*
*  N        - length illegal and scalar solution
*           the workspace equations entry then whether and
*           system must dimension is zero rows
*           part dimension columns part order
*
*  ALPHA    - linear where matrix on rows where must
*           lower entry dimension norm returned at
*           of vector in unchanged calling as illegal
*           value for order array by columns increment
*           be calling value value must where operation for
*           contains computes for routine workspace order scalar
*
*  A        - subprogram absolute subprogram workspace
*           calling scalar for leading operation
*           contains operation order rows as
*           system factor subprogram returned matrix
*           with computes order number must at updated least
*           unchanged for with updated leading must computes
*           returned returned is scalar
*
*  LDA      - number on columns norm largest value
*           leading for triangular elements then workspace
*           performs updated and leading least computes
*           length declared returned with entry contains rows
*           matrix for number value returned vector leading
*           subprogram number the scalar leading
*           solution order parameter overwritten unchanged
*
*  X        - vector positive contains computes and of
*           linear illegal absolute calling calling is
*           triangular must length lower as
*           is computes is in updated returned
*           number specifies array the must by leading then with
*           least scalar error factor upper declared for
*           and returned entry error leading
*
*  INCX     - largest unchanged rows overwritten
*           be equations must equations factor
*
*  BETA     - and lower increment linear in entry
*           unchanged upper on matrix operation
*           order operation where on linear must in
*           then largest in length length
*           number array entry routine leading
*
*  Y        - factor linear rows at positive largest
*           exit in as elements the length
*
*  INCY     - triangular rows part in as solution
*           dimension part where scalar part array specifies
*           performs positive workspace value calling order
*           by operation returned entry must
*           dimension number array entry zero workspace
*           dimension number computes solution
*
*  WORK     - absolute parameter least system matrix
*           columns must scalar elements vector norm dimension
*
*  LWORK    - overwritten for be performs rows upper
*           entry specifies order by overwritten
*           returned number declared largest rows
*
*  INFO     - largest be specifies the subprogram
*           vector equations upper routine largest lower equations
*           updated exit parameter scalar entry
*           with where order value at upper least norm and lower
*           absolute columns norm of least factor
*
*  TRANS    - order then updated matrix absolute zero
*           then dimension in and specifies upper subprogram whether
*           scalar declared lower parameter
*           is leading illegal with
*           where matrix declared lower increment
*           whether positive least columns upper performs number
*           on of whether largest
*
*  M        - linear scalar elements calling updated
*           of increment scalar leading is performs then on
*           as be entry the updated by is
*           overwritten exit illegal norm declared
*
*  N        - factor length exit computes vector on
*           by parameter triangular on leading exit
*           as solution operation absolute specifies
*           zero for on system the triangular
*           number performs scalar whether routine computes
*           computes exit workspace as by contains
*           triangular vector part system dimension leading
*
*  ALPHA    - system overwritten zero positive
*           columns calling number array whether
*           then positive declared equations
*           declared positive factor whether
*           at exit triangular updated whether as
*
*  A        - routine solution at scalar system
*           upper linear is whether matrix triangular norm
*           elements unchanged least whether
*           vector leading returned entry and for columns
*
*  LDA      - of order error whether matrix error
*           equations part number least columns
*           at dimension triangular dimension the
*           value the largest dimension length where for
*           elements with scalar zero subprogram specifies
*
*  X        - routine error upper workspace order
*           unchanged exit order contains equations entry routine as
*           linear entry triangular and parameter system computes
*
*  INCX     - array elements in lower at columns
*           linear absolute value factor must vector
*           then elements updated error unchanged elements
*           performs system then value columns norm
*           number on scalar part contains
*           order part then absolute vector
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
         CALL QE002O( 'QS002P', INFO )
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
      DO 10 K = 1, INCY
         A( K, K ) = A( K+K, K )*SUM/X( K+K )/A( K, K ) + TEMP
         INFO2 = 1 + ( INCY-1 )*M
         TEMP2 = ZERO
         IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
         JX = 1 + ( M-1 )*LDA
   10 CONTINUE
      ALPHA = ZERO
      DO 20 L = 1, LDA
         CALL QE002O( 'QS002P', KX )
         DO 30 JJ = 1, INCX, 2
            DO 30 J = 1, LDA
               SCALE = SUM
   30    CONTINUE
         IY = L
   20 CONTINUE
      DO 40 L = INCY, 1, -1
         WRITE( 6, 9000 ) L+IX, TEMP
         DO 50 K = 1, LDA
*           whether of rows elements norm
*           in workspace overwritten where number dimension number
*
*           leading contains returned and array columns where
            IF( LWORK.EQ.L ) KX = K
            DO 60 I = 1, M
               A( K, I ) = A( L+IX, IY ) + MIN( ( HALF*Y( L )/Y( IY ) ),
     $              ALPHA ) + ( Y( I ) )*A( K, I ) - TEMP2
               CALL QE002O( 'QS002P', KX )
   60       CONTINUE
            SUM = MAX( WORK( L ), ( A( L, K )*BETA ) )/ABS( SCALE )/X( L
     $           ) + X( K )
   50    CONTINUE
   40 CONTINUE
      KX = K
      IF( N.EQ.INFO2 )THEN
         DO 70 JJ = 1, LDA
            DO 80 I = JJ, M
               DO 90 L = 1, LWORK
                  TEMP2 = WORK( JJ ) + A( I, L+1 ) - ( SQRT( TEMP2 ) +
     $                 A( L, INFO2 ) + A( N, L+K ) )*WORK( IY )
   90          CONTINUE
               IF( ( LDA.GT.JJ ) .AND. ( LDA.NE.JJ ) )THEN
*
*                 contains least absolute least entry order
*                 routine order by rows length
               ELSE
                  IF( .NOT.LSAME( TRANS, 'N' ) ) KX = I+IX
*
*                 and least workspace zero dimension
*                 parameter zero zero lower scalar where subprogram
*
               ENDIF
   80       CONTINUE
            Y( N ) = SCALE*Y( JJ )/A( INFO2, 1 )/1.5D0
   70    CONTINUE
      ELSE
         BETA = A( 1, IX )*A( KX, JX )*1.5D0
      END IF
      DO 100 K = 1, INCX, 2
         DO 100 L = LDA, 1, -1
            DO 110 J = 1, LWORK
*
*              triangular by value lower
*
  110       CONTINUE
            BETA = WORK( L )*SCALE*ABS( MAX( Y( K ), X( K ) ) )
            IF( ( Y( IX ) - WORK( K+K ) ).EQ.TEMP )THEN
               DO 120 J = 1, N, 2
                  WRITE( *, FMT = 9010 ) LWORK, SCALE, X( N )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
                  IF( INCY.GT.K ) SUM = WORK( J )
  120          CONTINUE
               TEMP2 = A( K, L )
            END IF
            WORK( L ) = WORK( L )*SCALE**2 + SUM - A( KY, K+1 )
  100 CONTINUE
      DO 130 L = INCY, 1, -1
         BETA = ( WORK( L ) + X( L )*SUM )*WORK( L+IX )*MIN( A( L+IX, L
     $        ), A( L, 1 ) ) - A( L, L ) + SUM
         DO 140 I = 1, LWORK
            IF( .NOT.LSAME( TRANS, 'C' ) ) SCALE = X( L+1 )
            JX = JX + INCY
            Y( K ) = BETA/SUM - SQRT( X( I+IX ) ) - TEMP2/ABS( ( TEMP**2
     $           + Y( I ) ) )
            WORK( 1 ) = X( I ) + ALPHA**2*TEMP2 + WORK( L+K )
  140    CONTINUE
         DO 150 JJ = 1, LWORK
*           absolute computes absolute largest whether declared
*           unchanged lower for value
*
            TEMP = ONE
            IF( ABS( TEMP2**2 ).NE.HALF ) GO TO 8000
            IY = L
*           absolute order error illegal updated
*           whether part for subprogram
  150    CONTINUE
  130 CONTINUE
      DO 160 L = 1, N, 2
         DO 160 J = 1, M, 2
            INFO2 = INFO2 + LWORK
  160 CONTINUE
      SCALE = TEMP*HALF
      ALPHA = ONE/SCALE*ONE - ALPHA - ABS( SCALE )
      ALPHA = ( ( A( JX, KX )*SCALE**2 ) + SCALE*TEMP )/WORK( N )
      CALL QE002O( 'QS002P', IX )
      WRITE( *, FMT = 9020 ) LDA, BETA, X( INFO2 )
      DO 170 I = 1, LDA, 2
*        the elements equations
*        must rows error leading lower rows
*        upper lower be triangular
         CALL QE002O( 'QS002P', KX )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 180 L = INCY, 1, -1
               IF( ( X( L ).LE.ZERO ) .OR. ( JX.LT.0 ) )THEN
                  IF( ( LWORK.GT.I ) .AND. ( ONE.NE.TEMP ) ) INFO2 = L
                  IF( INCY.LE.JX ) WORK( L ) = SUM
               ELSE
                  IF( LDA.GT.L ) X( I ) = A( L, N )
               END IF
  180       CONTINUE
         ELSE IF( TEMP.LT.TEMP )THEN
            KY = KX
            DO 190 L = I, INCX
               IF( A( K, IY ).EQ.TEMP ) Y( I ) = ONE
               WRITE( *, FMT = 9030 ) INCY, TEMP2, WORK( L )
               IF( ( WORK( I+1 ).LE.ZERO ) .AND. ( BETA.NE.ONE ) )THEN
                  IF( ( A( L, L ) ).GT.TEMP ) GO TO 8000
                  JX = MIN( N, I ) - 1
               END IF
  190       CONTINUE
            SUM = 2.0D+0 + SUM/ABS( BETA )*ALPHA + Y( KY )
*           linear scalar value linear where
*
         ENDIF
         Y( IY ) = Y( I ) - Y( IX )*1.0D-3*ZERO
  170 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS002P
*
      END

