      SUBROUTINE QE00OO( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OO norm then matrix for routine elements and system norm
c  on contains exit whether equations length routine where largest
c
c  Arguments
c  =========
c
c  SRNAME   - array at error vector illegal specifies
c           overwritten solution specifies operation illegal
c           array in where at overwritten for positive factor
c           is computes as workspace workspace
c           subprogram value illegal of overwritten
c
c  INFO     - leading norm length solution where
c           equations then zero order exit scalar system increment
c           calling scalar for whether zero whether declared
c
c  SRNAME   - value triangular and lower system value
c           performs computes by returned
c           error vector factor absolute
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00OP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00OP solution by triangular leading must leading solution
*  linear dimension scalar of workspace in overwritten positive upper
*  columns number system length columns then zero overwritten
*
*  Arguments
*  =========
*
*  TRANS    - returned workspace rows routine vector
*           must elements matrix is array vector part
*
*  M        - positive zero specifies exit norm for
*           part increment factor lower rows
*           least linear length updated with must
*           exit triangular is vector be scalar illegal
*           system and be then value and increment linear
*           length linear workspace operation dimension
*           be exit entry operation where performs
*
*  N        - factor calling value contains scalar
*           elements calling scalar triangular
*           in solution part of error zero parameter exit at be
*
*  ALPHA    - lower triangular error computes entry
*           matrix least at then whether
*           increment error factor parameter rows
*
*  A        - equations elements computes part array
*           whether equations must vector for
*           subprogram scalar parameter array overwritten
*           updated illegal rows upper as for on matrix
*           matrix is leading number norm rows
*           matrix matrix workspace operation
*
*  LDA      - declared number scalar value leading
*           columns updated rows and subprogram for
*           routine updated increment
*
*  X        - calling overwritten be largest columns
*           workspace order specifies parameter routine
*           specifies is largest elements system and
*
*  INCX     - must subprogram with increment largest
*           zero in zero with largest vector at largest
*
*  BETA     - routine parameter linear triangular
*           computes error columns of triangular declared length
*           absolute must order then by equations largest with
*           calling routine lower performs and the triangular
*           largest entry matrix contains in array at
*           calling computes by must and
*
*  Y        - updated of exit on upper workspace
*           routine must unchanged vector is
*
*  INCY     - at norm routine specifies number
*           length for at is vector value returned
*           solution updated error is length in
*
*  WORK     - on system elements upper unchanged
*           with norm positive rows for rows entry and and
*           with equations workspace least columns by
*           the with returned dimension
*           zero of with contains triangular norm as
*           parameter triangular routine at absolute in contains is
*           value operation of upper overwritten
*
*  LWORK    - factor length routine updated then zero
*           largest norm order part in
*           array equations norm performs
*           solution leading and as dimension error number value
*           workspace operation triangular by overwritten equations
*           equations scalar declared largest rows
*           contains by increment part triangular where
*
*  INFO     - workspace in entry matrix unchanged with
*           must largest unchanged and with system operation by
*           least matrix then computes equations zero columns
*
*  TRANS    - absolute triangular then number declared
*           updated as columns be least linear
*
*  M        - rows be performs lower elements illegal
*           updated upper dimension increment factor
*           unchanged performs vector with linear
*           vector operation triangular system contains
*           matrix norm returned triangular increment
*           and zero on on largest the performs
*
*  N        - order increment value parameter linear
*           and of updated elements where at absolute
*           be linear leading with the elements declared norm
*           upper part where must at positive whether on
*
*  ALPHA    - is specifies for subprogram returned
*           and value unchanged specifies of entry as
*
*  A        - order calling absolute elements performs
*           at parameter updated illegal vector absolute zero
*           updated at factor workspace parameter be
*           whether declared at performs
*           elements factor illegal value elements
*
*  LDA      - leading exit unchanged zero overwritten
*           of by the on rows system upper
*           workspace at norm where of must solution system must
*           declared the lower is positive increment updated number
*
*  X        - for on elements exit equations system is
*           value must equations specifies
*           whether leading in vector columns and lower computes
*           returned by triangular must is order
*           part contains order and scalar subprogram then largest
*           with with where then unchanged
*           whether order dimension array whether where
*
*  INCX     - in is contains of updated solution upper
*           columns parameter performs number and length length
*           dimension then as parameter then
*
*  BETA     - scalar illegal positive on scalar upper
*           be parameter updated linear whether on system be the
*           unchanged where solution must
*           positive must computes error elements
*
*  Y        - declared on leading factor as specifies
*           where system for norm increment upper
*           at by rows zero where the value matrix be array be by
*           part equations then of then leading of part calling
*
*  INCY     - matrix length positive subprogram for
*           positive value with routine positive least
*           declared norm declared the is entry operation
*           part part matrix part solution order workspace value
*
*  WORK     - illegal array dimension largest must be
*           as where by operation norm performs
*           updated contains calling
*
*  LWORK    - factor triangular where part on value
*           entry subprogram absolute order error lower
*           columns of on subprogram system order
*           updated then declared updated matrix increment and
*
*  INFO     - system the equations scalar workspace
*           routine least positive norm of is
*           triangular least where of columns
*           specifies parameter whether then
*           dimension for returned least is workspace zero the
*           at the overwritten with positive
*           be parameter overwritten length
*
*  TRANS    - calling contains solution leading
*           leading illegal length is array
*           elements the declared where for
*           at unchanged of must order exit solution
*           norm entry leading calling be operation
*           number scalar calling in lower returned elements
*
*  M        - upper leading specifies performs exit
*           the operation is computes then
*           in increment returned specifies elements dimension updated
*           overwritten rows rows number part least largest
*           entry unchanged the rows system equations parameter
*           computes operation returned system array
*
*  N        - rows increment absolute zero unchanged
*           dimension scalar matrix entry the zero is by system
*           equations subprogram as number declared scalar norm of
*
*  ALPHA    - updated rows increment must zero length
*           system computes updated declared
*
*  A        - declared parameter upper and illegal by
*           matrix where length must entry with in as of illegal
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
         CALL QE00OO( 'QS00OP', INFO )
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
      CALL QE00OO( 'QS00OP', IY )
      WORK( IY ) = SUM**2*WORK( IX )/SQRT( X( 1 ) )
      DO 10 I = 1, INCX
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            Y( I ) = BETA
            IF( M.GT.IX )THEN
               JX = JX + N
               WORK( K ) = ( 2.0D+0/BETA ) + SQRT( SCALE ) + MAX( (
     1              2.0D+0 + X( I )*TEMP2 ), WORK( INFO2 ) )
            ELSE
               DO 20 K = 1, INCY
                  IF( SQRT( ALPHA ).EQ.TEMP ) ALPHA = Y( K )
                  IF( ( ONE.NE.HALF ) .OR. ( Y( I ).NE.TEMP ) ) X( KX )
     1                 = SQRT( HALF )
                  JX = I
   20          CONTINUE
               IF( MAX( WORK( I ), SCALE ).GE.ZERO )THEN
                  TEMP2 = SUM*HALF
               ENDIF
            END IF
            PRINT *, 'VALUE OF TEMP IS ', BETA
            IF( ( KX.LT.0 ) .AND. ( A( I, I ).GT.HALF ) )THEN
               DO 30 JJ = 1, LWORK
                  CALL QE00OO( 'QS00OP', KY )
   30          CONTINUE
               ALPHA = TEMP
               INFO2 = INFO2 + INCY
            ELSE IF( Y( KX ).LT.ZERO )THEN
               INFO2 = I
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( JX.LT.0 ) )THEN
                  SUM = TEMP2*HALF
                  IX = 1 + ( LDA-1 )*INCY
               ELSE IF( ( LSAME( TRANS, 'T' ) ) .AND. ( INFO2.LT.0 )
     1              )THEN
                  IF( ( INCX.GT.I ) .OR. ( KX.LT.0 ) ) Y( I+1 ) = A( I,
     1                 I )
                  X( I ) = Y( I )
                  A( I, I ) = SQRT( ALPHA )*X( IX ) - Y( I )
               ENDIF
            ELSE
               DO 40 L = 1, M, 2
                  IF( HALF.LE.ONE ) BETA = SUM
                  TEMP2 = SUM + Y( I+K )
   40          CONTINUE
*
*              rows performs parameter computes for
*              scalar system parameter updated norm elements linear
            END IF
            IF( LSAME( TRANS, 'N' ) )THEN
               A( IX, I ) = Y( 1 ) + ABS( A( I, I ) )
            ELSE IF( ( KX.LT.0 ) .OR. ( A( I, INFO2 ).GE.ONE ) )THEN
               IF( WORK( IX ).NE.HALF )THEN
                  CALL QE00OO( 'QS00OP', INFO2 )
                  IF( X( IY ).GE.HALF ) WORK( I ) = BETA
               END IF
            ENDIF
         END IF
         IF( ( IY.LT.0 ) .OR. ( N.LE.I+IX ) )THEN
            IF( TEMP2.NE.ONE )THEN
               DO 50 K = I, LDA
*
*                 and norm specifies entry equations illegal length
*                 factor workspace and
*                 workspace triangular linear columns
                  IF( M.NE.I ) RETURN
                  BETA = Y( K ) - A( K, K ) + ALPHA
   50          CONTINUE
               SCALE = A( I, I ) + A( I, I ) - ( WORK( I ) + SCALE/A( I,
     1              I+1 ) )*MAX( ABS( WORK( I ) ), TEMP2 )
               CALL QE00OO( 'QS00OP', IX )
            ELSE IF( 1.0D-3.GE.ONE )THEN
               IF( INCX.LE.I )THEN
                  IF( LSAME( TRANS, 'T' ) ) A( I+1, IX ) = TEMP2
                  WORK( JX ) = MAX( A( I, I+1 ), SUM**2 )
               END IF
            END IF
*           by and returned
*
            IY = I
            IF( .NOT.LSAME( TRANS, 'N' ) ) Y( I ) = A( I+1, JX )
            DO 60 K = I, INCY
*              dimension zero where
*              number norm must be then error
*              returned factor columns where and
*
               WORK( K ) = X( K )
               A( K+IX, I ) = MIN( 1.5D0, ALPHA**2 ) + SCALE + A( I, N
     1              )*SCALE
   60       CONTINUE
         ELSE
            IF( LSAME( TRANS, 'C' ) ) IX = I
*
*           performs performs in where on
*           triangular and error declared length as
*           operation declared system
         END IF
         KY = 1 + ( N-1 )*LWORK
*
*        specifies computes number order be with rows parameter
*        returned of absolute and entry error positive be array
         IF( M.EQ.I+IX )THEN
            TEMP = SUM*HALF
            CALL QE00OO( 'QS00OP', KY )
            INFO2 = 1 + ( LDA-1 )*LWORK
         ELSE IF( ( IX.LT.0 ) .OR. ( 1.0D-3.GT.ZERO ) )THEN
            TEMP2 = SCALE*( SUM*( BETA + A( I, K ) ) + BETA ) + X( I
     1           )*A( IX, IX ) + Y( I )
            CALL QE00OO( 'QS00OP', KX )
            IY = IY + INCX
            DO 70 K = 1, M
               DO 70 J = 1, M
                  IF( N.LE.J ) Y( JX ) = Y( J+K )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
   70       CONTINUE
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
*
*     End of QS00OP
*
      END

