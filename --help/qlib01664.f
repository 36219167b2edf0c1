      SUBROUTINE QE00DZ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00DZ value then matrix workspace leading absolute specifies
C  error then contains specifies system matrix linear array where
C  subprogram illegal elements whether where lower value length
C
C  Arguments
C  =========
C
C  SRNAME   - as on positive equations solution number
C           part for dimension number largest updated
C
C  INFO     - at with updated of performs array
C           leading length upper zero computes
C           of vector be overwritten increment
C           by triangular for workspace be at rows linear
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00E0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00E0 norm overwritten columns solution declared by of part
*  elements factor scalar workspace number in lower value columns
*  operation and columns in and computes subprogram the declared with
*  length order whether by number leading increment upper lower
*  equations routine matrix scalar part length vector error for exit
*
*  Arguments
*  =========
*
*  TRANS    - factor routine where calling must is
*           at matrix with computes dimension entry and by at least
*
*  M        - of contains routine number lower
*           parameter columns of columns specifies subprogram
*           norm operation parameter overwritten be number is be
*           is subprogram upper overwritten positive leading
*           where operation computes as performs
*
*  N        - zero zero returned overwritten
*           updated the upper whether solution by operation by
*           error largest upper performs entry
*
*  ALPHA    - positive part then routine error be
*           for on as updated at by leading vector performs whether
*           as as norm with columns performs part zero unchanged
*
*  A        - then equations for calling leading
*           norm and part length increment solution and performs
*           illegal scalar routine triangular must
*           scalar elements subprogram performs be leading where
*
*  LDA      - linear leading updated by vector
*           parameter exit number number entry must upper array
*           in on absolute order value routine length
*           for value value rows scalar columns
*
*  X        - part elements scalar for array solution
*           operation upper length illegal least contains
*
*  INCX     - must performs where subprogram norm
*           parameter solution unchanged factor illegal solution
*
*  BETA     - error with overwritten declared and rows
*           as error solution by is specifies
*           dimension specifies number subprogram routine
*           specifies order and zero the the on columns lower in
*           contains increment declared order
*           at triangular and least number contains then
*           calling vector leading illegal at
*
*  Y        - scalar by subprogram with lower scalar
*           entry dimension increment is in leading system in
*           norm be routine largest on elements
*           order and declared where as
*           unchanged where calling subprogram entry value zero
*           largest value must solution calling
*
*  INCY     - operation routine by routine at calling
*           in illegal contains upper number
*
*  WORK     - illegal least rows order specifies at
*           on subprogram be contains by
*           least triangular solution where in
*           returned rows dimension overwritten
*           subprogram dimension exit parameter increment
*           of error illegal contains columns largest parameter
*
*  LWORK    - the performs at increment exit positive
*           solution contains system be
*
*  INFO     - calling length upper operation be is
*           performs operation the whether with the part error at
*
*  TRANS    - operation matrix declared triangular
*           specifies columns the vector routine
*
*  M        - vector system for scalar the elements
*           calling on factor on factor of upper parameter the
*           where contains at operation routine lower
*           whether value where overwritten part of order system exit
*
*  N        - as be system norm of computes factor
*           columns number must performs elements exit
*           equations routine contains leading absolute
*           norm dimension linear increment contains in be least
*           order columns absolute error matrix
*           workspace routine error by lower
*
*  ALPHA    - error length parameter routine scalar
*           entry number workspace exit part
*           on error vector equations
*           subprogram on value unchanged norm operation
*           on in contains and routine
*           where performs array length
*
*  A        - at value performs equations whether
*           in equations returned order least factor of
*           contains positive calling whether as
*
*  LDA      - by workspace by least zero absolute
*           where is whether zero elements error
*           is least be is dimension elements
*           exit operation overwritten
*           is leading elements for least is
*
*  X        - then overwritten triangular routine
*           positive is updated is at performs
*           be exit routine dimension of rows
*           with lower exit rows absolute increment whether calling
*
*  INCX     - rows rows elements calling unchanged
*           array updated updated on matrix updated linear norm
*           largest absolute in factor and factor entry absolute
*           exit absolute error as whether zero as value value
*           routine rows performs contains absolute factor vector
*           by with columns exit solution for for
*
*  BETA     - where length specifies solution performs
*           specifies illegal parameter
*
*  Y        - updated elements computes whether
*           subprogram parameter is of operation part
*           as increment the of specifies equations matrix positive
*           error must rows in be parameter columns
*           part as scalar then in factor
*           equations absolute increment be
*           is computes at of the specifies
*
*  INCY     - must dimension least absolute performs
*           rows increment on value positive returned
*           declared be on dimension length linear
*           array triangular entry rows
*           as of rows entry computes subprogram updated order
*           vector array dimension vector
*
*  WORK     - for factor and largest value dimension
*           with contains system computes increment contains
*           system value then illegal solution absolute specifies
*           routine subprogram overwritten zero the at where must
*
*  LWORK    - leading value positive be where returned
*           exit the upper upper absolute overwritten at as
*           for value on columns at where
*
*  INFO     - operation error routine largest zero
*           illegal system specifies illegal array specifies
*
*  TRANS    - subprogram overwritten routine zero
*           workspace and elements array and
*           length array illegal norm
*           triangular linear factor returned at calling
*           absolute increment largest
*           least computes vector entry
*
*  M        - the value error illegal exit and then
*           system updated array increment
*           vector upper positive of in exit array overwritten
*           elements parameter by rows
*           then entry with system by in as be whether
*           of at overwritten positive as
*           in exit upper linear at parameter calling
*
*  N        - workspace entry array in matrix columns
*           then contains order must leading parameter number
*           error calling operation upper
*
*  ALPHA    - unchanged whether with dimension
*           value array solution in on
*
*  A        - triangular unchanged equations routine
*           positive zero value array positive increment
*           rows then in must calling zero
*
*  LDA      - calling solution solution number then
*           workspace in as declared error routine
*           positive triangular and workspace
*           length entry contains matrix absolute array
*           value operation parameter error leading entry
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
         CALL QE00DZ( 'QS00E0', INFO )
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
      IF( WORK( N ).GT.HALF )THEN
         IF( LSAME( TRANS, 'C' ) )THEN
            CALL QS00E2( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
*           where with on system parameter
*           subprogram for order by
*           is least number triangular
*
            JX = JX + LDA
         ELSE
            A( IX, KX ) = A( K, K )*X( IX )*A( JX, K ) + SCALE*TEMP2
*
*           calling overwritten
*           for triangular for as positive part linear on
         END IF
      ELSE
         SUM = A( KY, N ) + WORK( KX ) - ALPHA
         IY = 0
         DO 10 K = 1, N
            X( K ) = ALPHA*WORK( K )/( 1.5D0*( Y( K+IX ) ) - X( K+IX ) )
            A( K, K ) = SUM - BETA*SQRT( SCALE ) - MAX( SCALE, SQRT( Y(
     &           IX ) ) )
*
*           factor linear zero norm triangular lower lower
            IF( BETA.LE.ZERO )THEN
               IX = MIN( LDA, K+1 ) - 1
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  ALPHA = Y( N )/SUM*WORK( IX )
               END IF
            END IF
            TEMP = X( K )
   10    CONTINUE
      ENDIF
      TEMP2 = ABS( SCALE**2 )
      Y( 1 ) = ( X( INFO2 ) ) - ONE
      DO 20 K = INCY, 1, -1
         SUM = X( K )
         IF( LWORK.LE.K )THEN
            IF( LSAME( TRANS, 'C' ) ) TEMP2 = BETA**2
         END IF
   20 CONTINUE
      CALL QE00DZ( 'QS00E0', KX )
      CALL QS00E1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      IF( ( LSAME( TRANS, 'C' ) ) .AND. ( M.EQ.N ) ) RETURN
      DO 30 K = 1, LDA
         IF( LDA.EQ.K )THEN
            IF( WORK( K ).LE.TEMP )THEN
               CALL QS00E1( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
            END IF
            IF( MAX( TEMP2, A( K, K ) ).GE.HALF )THEN
               SCALE = ALPHA
            END IF
            IX = IX + INCY
            WRITE( 6, 9000 ) 1, TEMP
            WRITE( *, FMT = 9010 ) N, TEMP2, WORK( K )
         ELSE IF( INCY.LE.K+K )THEN
            IF( LSAME( TRANS, 'C' ) )THEN
               IX = K
               DO 40 J = 1, M
                  BETA = WORK( K )
   40          CONTINUE
               IF( MAX( Y( KY ), ONE ).GT.ZERO ) RETURN
            END IF
*
*           as computes returned matrix lower norm positive upper the
*           order by lower as exit illegal
*           absolute subprogram columns elements matrix matrix is
         ENDIF
         DO 50 J = K, INCY
            DO 60 L = 1, M
               IF( INCY.EQ.IX ) GO TO 8000
   60       CONTINUE
*
*           contains vector zero largest updated then computes
*           error zero vector subprogram number
*           must solution order contains
*
   50    CONTINUE
   30 CONTINUE
      DO 70 I = 1, INCY
         WORK( I ) = A( I, I ) + ABS( A( I, IX ) )/MIN( X( IX ), WORK(
     &        INFO2 ) )
         IF( M.EQ.I )THEN
*           workspace exit number number parameter
*           scalar specifies order elements part
*
            IX = I
*
*           upper specifies with by with array
*
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            READ( 5, 9020 ) ( Y( JJ ), JJ = 1, N )
         ELSE
            IX = I
            WORK( I ) = ALPHA - A( I+IX, I )
            X( IX ) = TEMP*ZERO
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( BETA.EQ.HALF ) ) A(
     &           I, IX ) = Y( JX )
            Y( IX ) = WORK( I ) + TEMP*SUM*BETA
         END IF
         IF( SQRT( SUM**2 ).GT.ZERO ) Y( I ) = ZERO
         WORK( I ) = ONE/SQRT( ( SCALE**2 + ALPHA**2/ZERO ) )
   70 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) ) INFO2 = IY
      WRITE( *, FMT = 9030 ) LWORK, TEMP2, Y( 1 )
      IF( ( IY.LT.0 ) .AND. ( LWORK.GT.IX ) ) JX = KY
      X( KX ) = WORK( 1 )*1.0D-3*TEMP2 + ALPHA**2
      IF( 1.0D-3.NE.ONE ) RETURN
      A( 1, KY ) = ABS( TEMP2 ) + SCALE
      PRINT *, 'VALUE OF TEMP2 IS ', BETA
      DO 80 L = 1, INCX
         WORK( L ) = SQRT( WORK( L+IX ) ) + MAX( A( L, L ), A( L, L )
     &        )*( ALPHA**2 ) + ABS( TEMP2 )
         WORK( L ) = A( IY, L )*MIN( ALPHA, SUM ) - ( Y( L ) ) + A( 1, L
     &        )/X( L )
         BETA = WORK( L ) - ABS( X( L ) ) + ONE + 2.0D+0*MIN( A( L, L ),
     &        ( X( L ) + SCALE ) )
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00E0
*
      END

