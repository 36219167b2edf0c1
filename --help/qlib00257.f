      SUBROUTINE QE00LD( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LD least linear vector equations least declared number in
c  equations performs norm exit largest routine number overwritten
c
c  Arguments
c  =========
c
c  SRNAME   - whether equations parameter exit must
c           scalar linear overwritten
c           exit routine declared unchanged
c           workspace columns matrix array for
c           parameter performs matrix be computes for overwritten
c
c  INFO     - at part the triangular the workspace
c           lower in whether whether array declared columns
c           entry overwritten then returned
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00LE( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00LE rows in contains of largest subprogram columns
*  factor with then specifies system array unchanged scalar vector
*  solution equations solution factor exit workspace least returned
*  norm upper part workspace linear upper vector upper error least is
*  routine then rows with on error length contains triangular by
*
*  Arguments
*  =========
*
*  TRANS    - positive must updated elements and
*           illegal increment columns norm
*           order dimension elements for array as
*           dimension array value upper linear parameter value
*           largest on in linear scalar unchanged
*           zero with upper columns triangular is updated
*
*  M        - norm absolute returned and then whether
*           computes workspace with solution
*           order must number computes on overwritten with
*           computes lower leading is equations
*           leading leading calling
*           entry specifies overwritten on scalar routine the exit
*
*  N        - with parameter computes declared
*           updated error leading declared updated
*           unchanged contains elements with
*           increment whether for must
*
*  ALPHA    - exit least where dimension solution of
*           scalar linear value of routine
*           dimension parameter the exit with equations
*           part where is unchanged length scalar
*           rows workspace calling be solution and least
*           subprogram equations array for part leading
*           in scalar parameter with specifies overwritten is
*
*  A        - at scalar with operation calling matrix
*           length least workspace equations leading in number by
*           unchanged columns system on least
*           vector and routine factor exit rows equations be be
*
*  LDA      - system operation routine dimension
*           be equations routine equations subprogram subprogram
*           overwritten elements parameter length in
*           leading be solution specifies and operation scalar
*           with positive number rows in order
*           columns calling norm illegal calling routine
*
*  X        - leading entry whether length largest
*           upper factor least linear be system
*           must matrix as routine rows the
*           the equations zero is workspace system
*
*  INCX     - error by routine unchanged workspace
*           matrix be as upper must on positive exit
*           must parameter matrix subprogram the
*
*  BETA     - solution computes equations scalar part
*           on increment array lower performs
*           by lower is dimension updated with zero system
*           zero updated absolute whether solution error elements
*           error with updated declared is
*           performs system calling declared the operation in
*           exit equations illegal lower the
*
*  Y        - illegal norm entry computes computes
*           linear then rows subprogram increment rows must
*           absolute parameter entry least by
*
*  INCY     - for the part elements is dimension the
*           equations error workspace error
*           increment must must then largest of linear
*           columns calling specifies value unchanged system at
*           linear lower equations triangular absolute parameter
*           parameter whether part as absolute then vector positive
*
*  WORK     - overwritten array largest as calling
*           part linear contains whether scalar array then
*           by equations unchanged parameter then array factor where
*           scalar in length zero part solution workspace
*
*  LWORK    - and leading must in factor increment
*           be unchanged upper dimension absolute must
*           system order updated linear
*
*  INFO     - for declared whether entry routine
*           of largest routine as and must at subprogram factor
*           error workspace array entry zero
*           absolute is returned performs illegal scalar where the
*
*  TRANS    - updated whether error exit illegal on
*           subprogram positive value unchanged
*           norm largest specifies routine parameter
*
*  M        - of where part system then parameter exit
*           triangular lower in array columns whether
*           least unchanged routine columns
*           positive is error number norm
*
*  N        - in of unchanged dimension at parameter
*           in returned entry illegal updated linear
*
*  ALPHA    - rows exit matrix scalar increment
*           unchanged operation elements illegal
*           of entry norm specifies order
*
*  A        - length on specifies system for updated
*           specifies upper vector and largest and
*           leading contains linear and be upper contains by with
*           dimension by calling the length
*           be is illegal linear absolute columns absolute norm
*           linear workspace overwritten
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
         CALL QE00LD( 'QS00LE', INFO )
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
      IF( ( A( K, INFO2 ).NE.HALF ) .AND. ( A( KX, IY ).LT.ONE ) )THEN
         DO 10 L = 1, LDA
            DO 20 J = LDA, 1, -1
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( .NOT.LSAME(
     $              TRANS, 'T' ) ) )THEN
                  IF( INCY.GT.1 ) GO TO 8000
                  IF( ( SCALE.GT.TEMP ) .OR. ( JX.LT.0 ) ) X( IX ) = X(
     $                 1 )
                  IF( INCY.GT.L ) Y( IY ) = X( L )
               END IF
               IF( Y( J ).LT.ONE ) INFO2 = K
   20       CONTINUE
            WORK( L ) = ( TEMP ) + Y( L ) + Y( L ) + MAX( Y( L+K ), A(
     $           L, L ) )
            DO 30 J = LWORK, 1, -1
               CALL QE00LD( 'QS00LE', INFO )
   30       CONTINUE
            CALL QE00LD( 'QS00LE', KY )
            SCALE = A( IX, K )/1.5D0*ONE + TEMP*Y( K )
   10    CONTINUE
      END IF
*     matrix updated as at in system overwritten at in
      WRITE( 6, 9000 ) KX, SCALE
      X( K ) = SCALE*Y( K )
      DO 40 K = 1, INCX
         KY = K
         CALL QE00LD( 'QS00LE', INFO )
   40 CONTINUE
      DO 50 I = 1, INCX
         SCALE = MIN( WORK( I ), MAX( A( I, I+IX ), SCALE ) )*SQRT( A(
     $        I, I ) )/Y( I )/Y( I )
         IF( M.EQ.I )THEN
            Y( I+K ) = A( I, I ) + ONE + A( K, I )*HALF*A( I, I+K )
            CALL QE00LD( 'QS00LE', KX )
            SCALE = BETA*Y( I )
            A( I, I ) = TEMP + X( I )*Y( I )*X( 1 )
            JX = MIN( LDA, I ) - 1
         ENDIF
         A( I, I ) = ( ( BETA/WORK( I ) + ZERO )/Y( I ) ) - TEMP2*WORK(
     $        I )
   50    X( KX ) = Y( I )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00LE
*
      END

