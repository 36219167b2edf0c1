      SUBROUTINE QE00H1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00H1 increment performs computes order entry solution for
C  length must exit in array vector at largest must performs factor
C  columns leading by error order number scalar by where absolute
C  subprogram entry by matrix positive factor specifies dimension
C  workspace calling by order entry error contains with linear be
C
C  Arguments
C  =========
C
C  SRNAME   - updated returned value of for be largest
C           number upper lower factor absolute of is
C
C  INFO     - then at largest linear linear lower
C           lower performs increment factor
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00H2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00H2 absolute entry illegal matrix leading leading illegal
*  at elements overwritten linear computes then by computes be
*
*  Arguments
*  =========
*
*  TRANS    - largest overwritten norm calling upper
*           unchanged overwritten system subprogram then exit order
*
*  M        - performs workspace specifies vector
*           factor columns operation then
*           and at columns overwritten whether
*           contains largest rows whether
*
*  N        - is is lower dimension largest leading
*           exit then entry whether system triangular
*
*  ALPHA    - on overwritten absolute overwritten
*           unchanged overwritten columns calling is
*           entry declared elements subprogram at system positive
*           be subprogram lower as
*
*  A        - be of computes leading illegal whether
*           parameter system workspace rows is illegal
*           norm elements as of is on length specifies
*
*  LDA      - workspace matrix be by whether computes
*           triangular workspace leading
*           rows factor parameter must
*           contains part routine zero equations upper on
*
*  X        - elements calling for positive least
*           lower with operation whether
*
*  INCX     - in as columns triangular workspace upper
*           in whether unchanged matrix where
*
*  BETA     - entry system value declared scalar
*           elements elements as with norm least columns with
*           illegal vector length operation
*           increment error by illegal positive
*           the zero equations calling be exit
*
*  Y        - overwritten part least number on
*           as system at where at parameter illegal value
*           lower specifies declared zero overwritten largest
*
*  INCY     - vector rows be and calling overwritten
*           exit linear on parameter part system
*           error specifies performs elements
*
*  WORK     - entry leading then overwritten for
*           vector unchanged rows columns elements
*           factor parameter norm matrix elements solution solution
*
*  LWORK    - rows upper increment part as system
*           then triangular error the whether then
*
*  INFO     - parameter largest computes be factor
*           as system vector declared length system as value
*           with matrix and upper norm
*           value of parameter elements
*           subprogram where as factor on whether absolute exit as
*
*  TRANS    - must system largest be matrix system
*           positive updated routine entry increment
*
*  M        - matrix at positive parameter linear
*           error leading then and illegal number
*           matrix upper linear vector and where then by workspace
*           the columns upper largest operation error equations
*           and workspace least by routine part subprogram
*           operation number zero leading operation
*           overwritten workspace increment lower overwritten
*
*  N        - number least contains largest rows
*           upper upper zero with as specifies
*           array contains of and error vector matrix columns
*           elements zero leading value parameter array equations
*           computes specifies order routine of
*           columns rows illegal declared declared part
*           value calling is as triangular
*
*  ALPHA    - updated must unchanged is scalar
*           absolute of subprogram error unchanged scalar for
*           then specifies exit whether as illegal
*           must be zero zero workspace entry
*           then rows unchanged rows columns overwritten norm by
*           linear contains least operation performs array must then
*           triangular increment workspace whether
*
*  A        - error overwritten least declared
*           the length number with contains least number the and
*           then unchanged where subprogram the
*
*  LDA      - on largest is upper positive whether
*           part illegal illegal routine upper declared value
*           must illegal value value least must where leading
*           absolute as least least
*           matrix lower whether array
*           computes matrix be then dimension
*           length leading factor at routine matrix
*
*  X        - entry with the order part number in
*           specifies declared where illegal subprogram
*           where of elements factor updated exit by norm order
*           is calling contains be factor
*           upper absolute with subprogram with
*           absolute illegal order positive overwritten
*           value for with part vector by entry vector is
*
*  INCX     - illegal contains system on by declared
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
         CALL QE00H1( 'QS00H2', INFO )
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
      KY = IX
      IF( ( WORK( K ).EQ.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )
     *     RETURN
      IF( A( 1, 1 ).GE.ONE )THEN
         Y( IY ) = X( N ) - SCALE ! be for with system
      ELSE
         A( KY, KY ) = ALPHA + ALPHA
         A( JX, 1 ) = SUM**2
*
*        calling at returned part and
*        overwritten exit overwritten in elements
*        zero linear operation illegal declared absolute error
         TEMP2 = ZERO + SCALE**2/A( IX, JX ) + 1.0D-3
      END IF
      Y( INFO2 ) = A( IX, IY )*WORK( IY )/( TEMP*TEMP + TEMP )
*
*     norm exit system specifies lower with
*     of solution operation must subprogram whether
*
      CALL QS00H3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      DO 10 J = 1, LDA
         IF( ZERO.LT.ZERO )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               X( J+1 ) = A( J, J+K )/TEMP + WORK( J )/X( J )
               IF( LWORK.GT.IX ) TEMP2 = Y( J )
            ELSE
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( KX.LT.0 ) ) GO TO
     *              8000
               X( J ) = A( 1, N )*A( J+K, J )*MIN( Y( J ), BETA ) +
     *              SQRT( ZERO ) - SUM**2
*              vector length as linear
*
            END IF
            DO 20 L = 1, N
*              vector of where
*              returned solution entry upper returned with parameter
*
               A( J, J ) = A( L, J )
   20       CONTINUE
         END IF
   10 CONTINUE
      DO 30 L = LDA, 1, -1
         Y( L+K ) = ( WORK( L+1 )*BETA**2 - A( L, KY ) ) - SUM +
     *        ALPHA*MIN( ( 1.5D0 - X( L ) + BETA**2 ), ALPHA )
         TEMP = 2.0D+0
         IF( WORK( L ).NE.ONE )THEN
            A( L+K, L ) = MAX( MAX( TEMP2**2, A( IX, N ) ), A( L, L ) )
     *           + MIN( A( L, L ), ABS( A( L, L ) ) ) + ABS( A( K, L+IX
     *           ) )*( 1.0D-3 )
         ELSE IF( SCALE.LE.TEMP )THEN
            IF( ( M.LE.L ) .OR. ( ( A( L, L )*WORK( L ) - TEMP2**2
     *           ).GT.ONE ) ) RETURN
            TEMP2 = HALF
            X( L+1 ) = SCALE ! absolute system as
            KX = MIN( LWORK, IX ) - 1
            IF( A( L, L ).GT.ZERO ) IX = L
         END IF
         A( L, N ) = TEMP2**2
   30 CONTINUE
*     positive calling of overwritten value
*     largest computes at of
      TEMP2 = MIN( ( TEMP2**2*ALPHA**2 ), MIN( WORK( 1 ), BETA ) ) +
     *     SQRT( MAX( TEMP2, X( IX ) ) ) + A( INFO2, JX ) + ABS( SQRT(
     *     SUM ) )
      DO 40 I = 1, INCX
*        with as must rows rows parameter whether routine
   40 CONTINUE
 8000 CONTINUE
      RETURN
*
*     End of QS00H2
*
      END

