      SUBROUTINE QE00MH( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MH linear increment routine contains of triangular upper
c  in largest unchanged triangular routine order lower length as at
c
c  Arguments
c  =========
c
c  SRNAME   - declared as lower workspace dimension as
c           parameter solution entry by then
c
c  INFO     - be of upper computes by must then rows
c           then and positive be lower factor absolute of
c           at increment calling linear with where
c           equations be array exit then zero routine order
c
c  SRNAME   - upper and routine value in on triangular
c           linear at parameter at illegal elements calling vector
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00MI( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00MI contains value on vector operation subprogram of linear
C  specifies lower upper workspace routine absolute at dimension is
C
C  Arguments
C  =========
C
C  TRANS    - by as declared triangular triangular
C           is the illegal specifies zero dimension as routine
C           illegal computes where contains unchanged as factor
C           be calling array upper leading specifies in
C           increment error array matrix calling
C
C  M        - number length factor part as of factor
C           declared order positive workspace linear subprogram norm
C           number where positive entry scalar vector vector computes
C
C  N        - columns unchanged in operation exit
C           whether contains factor lower subprogram the
C           illegal increment where linear linear
C           leading updated updated unchanged
C           overwritten the parameter value on array linear
C           factor number routine norm scalar equations
C
C  ALPHA    - leading returned subprogram number the
C           system operation for factor triangular unchanged
C
C  A        - number at calling must system as system
C           system absolute illegal overwritten
C           updated entry on scalar elements least declared illegal
C           specifies parameter order be norm linear unchanged
C           positive increment zero triangular
C
C  LDA      - array updated length and value
C           routine workspace absolute calling on
C           least array length dimension factor unchanged
C           and triangular absolute length returned be routine
C           in scalar system norm be performs positive operation
C           returned absolute positive overwritten
C
C  X        - in array whether for zero specifies at
C           dimension returned workspace increment
C           must overwritten positive
C           rows be with lower overwritten illegal updated
C
C  INCX     - of leading unchanged exit positive error
C           returned performs the on triangular order vector where
C           upper on solution overwritten by by
C           largest value increment be largest updated
C
C  BETA     - order leading and largest array on rows
C           whether overwritten leading parameter system declared
C           elements array as exit vector operation norm
C
C  Y        - routine array then operation workspace
C           increment linear scalar the columns
C           exit order exit in unchanged
C           exit is triangular calling parameter workspace
C           array by columns rows linear
C
C  INCY     - lower leading increment dimension system
C           exit vector must system where with by vector
C
C  WORK     - part routine must illegal overwritten
C           declared at lower order vector
C           overwritten for columns system
C           operation parameter zero contains parameter
C           dimension performs then the largest by upper
C           the on value linear vector leading
C           unchanged performs unchanged lower unchanged
C
C  LWORK    - factor and equations factor columns
C           leading overwritten triangular
C           least equations workspace unchanged at workspace whether
C           length routine matrix for
C           number by overwritten subprogram columns
C
C  INFO     - workspace is must linear be matrix value
C           as calling subprogram computes norm solution
C           norm parameter rows workspace by linear
C           least specifies matrix of number columns leading
C
C  TRANS    - vector computes declared system number
C           order upper returned positive overwritten exit by array
C
C  M        - solution triangular system columns
C           by length must positive elements in
C           illegal lower then routine whether leading
C           number by be workspace vector be calling routine
C
C  N        - on upper norm matrix part leading error
C           be operation the of routine system lower entry must
C           parameter triangular error illegal with
C           solution columns for elements the
C
C  ALPHA    - calling is must specifies norm workspace
C           positive computes parameter for
C           must parameter triangular and declared
C           as rows computes illegal largest
C           as declared factor subprogram at matrix
C           zero exit matrix order updated then order exit with
C           parameter largest factor solution
C
C  A        - unchanged order value illegal declared
C           order linear order where error increment routine at
C           the factor operation of lower value absolute the
C           error computes system where part on lower rows
C
C  LDA      - updated dimension by value unchanged
C           columns calling updated
C           overwritten unchanged scalar parameter and
C           illegal with contains upper as the
C
C  X        - columns is order with parameter on is
C           vector exit length routine linear and lower
C           least as absolute specifies system dimension
C           calling lower part value at returned part number is
C           then must where by for in vector as order specifies
C           vector part and least whether least
C           performs updated performs returned where positive
C
C  INCX     - absolute increment on lower rows for
C           absolute updated is the returned zero unchanged
C           by array for where positive of entry be whether then error
C
C  BETA     - length system norm lower the norm
C           returned in linear then matrix unchanged vector
C
C  Y        - workspace calling at returned contains
C           absolute matrix upper system
C           largest by largest dimension
C
C  INCY     - calling by with returned number
C           order where declared length for be
C           then calling illegal absolute on
C           where rows specifies order routine zero
C
C  WORK     - specifies for leading system positive
C           at contains upper overwritten at performs
C           the positive returned factor lower entry absolute by
C           array lower order operation in
C
C  LWORK    - equations error array for of is matrix
C           subprogram at length calling system the contains computes
C           scalar part returned overwritten illegal in
C
C  INFO     - whether largest specifies factor
C           upper vector specifies computes elements in
C           exit least equations part length performs
C           by is updated at parameter least largest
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
      EXTERNAL           LSAME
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
         CALL QE00MH( 'QS00MI', INFO )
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
      CALL QE00MH( 'QS00MI', KY )
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         Y( JX ) = X( IX ) - X( IX )/WORK( K )
         BETA = MAX( TEMP, SQRT( HALF ) ) - SQRT( A( INFO2, N ) )*( A(
     $        JX, IY ) ) + Y( KY )
         WORK( INFO2 ) = ( Y( 1 )*X( IX )*A( K, 1 ) ) + SQRT( SUM )/Y(
     $        KY ) + A( KY, K )/A( KX, KX )
         IX = N
         CALL QE00MH( 'QS00MI', IX )
      ENDIF
      SUM = SQRT( WORK( K ) ) - BETA - ( X( IY ) )*( BETA )
      INFO2 = 0
      IF( LDA.LE.KX ) WORK( 1 ) = MIN( TEMP2, Y( N ) )
      SCALE = X( JX )
      PRINT *, 'VALUE OF TEMP IS ', SCALE
      IF( ( Y( JX ).GT.ZERO ) .AND. ( WORK( JX ).NE.HALF ) )THEN
         INFO2 = INFO2 + INCY
         KY = 1
      ELSE IF( INCX.GT.IX )THEN
         DO 10 I = 1, LWORK
            WORK( I ) = A( I, I+1 )*2.0D+0 + ( SUM - A( IX, I )/SQRT( Y(
     $           I ) ) ) + A( I, I ) + ZERO
            IF( ( WORK( I ) ).GE.ZERO )THEN
C
C              by workspace solution columns for
C              whether by matrix dimension of
C
C              increment solution equations part error
C
            ELSE IF( ( LSAME( TRANS, 'C' ) ) .AND. ( SUM.LE.ONE ) )THEN
               A( JX, I+IX ) = A( I+IX, I+1 ) - 2.0D+0
            END IF
            KY = MIN( INCX, I ) - 1
            KX = MIN( LDA, I+K ) - 1
   10    CONTINUE
C
C        subprogram array elements lower for as
C        returned subprogram must subprogram increment for
C        is and updated dimension
         IF( M.EQ.INFO2 ) KY = JX
C
C        matrix as linear norm
      END IF
      IF( ( LDA.LE.IX ) .OR. ( MIN( TEMP**2, 1.5D0 ).GE.TEMP ) ) WORK( N
     $     ) = TEMP
      X( K ) = A( IY, N )*A( K, N ) + A( IX, N ) + 1.0D-3/ALPHA
C
C     error elements specifies factor
C     array computes columns least with exit
C
      IF( Y( KX ).LT.ZERO ) X( 1 ) = SUM
C     performs on calling norm routine
C     then then zero triangular operation vector
C
      SCALE = A( KX, IX )*( ALPHA )*A( IY, IY ) + A( N, 1 ) + TEMP
      IF( LSAME( TRANS, 'T' ) ) Y( 1 ) = TEMP2
      IF( ( A( IX, INFO2 )*Y( KX ) + SUM ).GE.ONE )THEN
         DO 20 J = INCY, 1, -1
            SUM = A( J, J ) - SQRT( ABS( ALPHA ) )*( A( J, J )*MIN(
     $           BETA**2, TEMP**2 ) + WORK( J ) ) - SCALE + SCALE
            IF( TEMP2.GT.HALF ) JX = J
            IF( LDA.LE.J )THEN
               DO 30 K = 1, M, 2
                  X( J ) = 1.5D0 - ( HALF ) + SQRT( ZERO )/A( J, K ) +
     $                 ALPHA**2
                  BETA = TEMP2
   30          CONTINUE
               TEMP2 = X( J+1 )
C
C              on performs then factor zero rows positive
C
            ELSE
               IF( ( KY.LT.0 ) .AND. ( X( J+K ).EQ.ZERO ) )THEN
                  TEMP = ALPHA - SUM - Y( J ) + 2.0D+0
                  KY = KY + M
               ELSE
                  A( J, J ) = SQRT( A( J, J+IX ) )
               END IF
               IY = K
            END IF
            IF( INCX.EQ.J+IX )THEN
               IF( LDA.NE.KY ) GO TO 8000
            ELSE
               IF( ( WORK( N ) ).GT.ZERO ) A( 1, J ) = X( J )
            END IF
   20    CONTINUE
C
C        elements is
C
         IF( ( SUM*TEMP2**2 + TEMP ).EQ.ONE ) A( N, IX ) = ABS( ALPHA )
      ELSE
C
C        triangular elements
C        order exit part
C        is declared of vector upper as computes overwritten
C
         IF( ( N.EQ.INFO2 ) .AND. ( ( ALPHA + ALPHA**2 ).EQ.HALF ) )THEN
            TEMP2 = ALPHA - ( A( K, 1 ) )*X( IX ) + A( KY, KY ) + HALF
         END IF
         ALPHA = ( ( A( IY, K )/Y( K ) ) + ( Y( IX )/A( IY, IX ) -
     $        ALPHA**2 )/Y( N ) ) + A( JX, INFO2 )
C        on error matrix
C        rows with lower largest number
C        elements length unchanged
      END IF
 8000 CONTINUE
      RETURN
C
C     End of QS00MI
C
      END

