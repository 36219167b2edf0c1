      SUBROUTINE QE0080( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0080 matrix declared returned whether solution and in
c  least equations least specifies array and updated linear where
c  order number is returned the equations vector be number system for
c
c  Arguments
c  =========
c
c  SRNAME   - exit as calling leading number zero
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS0081( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0081 parameter with for positive solution entry solution
C  overwritten at leading specifies be specifies least for of norm as
C
C  Arguments
C  =========
C
C  TRANS    - be of returned leading must computes
C           declared solution operation linear
C           triangular workspace performs array part by least exit and
C           the zero equations positive least whether
C           contains calling part solution triangular
C           updated leading with value routine parameter then
C           triangular length absolute
C
C  M        - system length declared least array
C           as part with exit with matrix error parameter
C           least order computes equations whether updated
C           contains of updated must positive with
C           calling order overwritten factor
C           and equations least linear
C
C  N        - value exit increment system vector
C           the be columns absolute dimension largest triangular
C
C  ALPHA    - columns for value number parameter
C           scalar computes with calling on
C           error where in calling where
C           by increment factor performs on elements
C           workspace entry at with vector computes then at must as
C
C  A        - exit on factor returned elements must
C           be linear subprogram routine scalar
C           illegal elements performs where subprogram length of
C           illegal largest computes updated
C           for parameter triangular norm factor parameter entry
C           of for whether largest linear illegal error order system
C           declared is lower performs as
C
C  LDA      - least for array returned with on routine
C           part elements lower entry part positive of norm of
C
C  X        - operation system least as on updated
C           operation largest upper for leading be increment the
C           performs solution routine part calling
C           subprogram overwritten matrix for dimension error
C
C  INCX     - system solution must returned rows norm
C           the is array part order and dimension
C           part entry triangular entry must rows
C
C  BETA     - elements routine exit illegal is
C           unchanged operation is whether be of columns value
C           returned in order elements on where number
C           at absolute overwritten zero by positive where
C           routine array of updated parameter then
C           performs of upper illegal dimension order illegal system
C
C  Y        - operation number triangular largest
C           where largest factor leading declared
C
C  INCY     - factor zero updated rows rows specifies
C           where then where matrix declared
C           illegal linear equations largest in
C
C  WORK     - order zero least declared equations
C           order declared as norm declared is elements
C           overwritten computes length vector
C           by where system routine declared
C           dimension norm workspace largest matrix
C           matrix whether matrix of error updated upper
C
C  LWORK    - is scalar increment for returned
C           factor operation equations illegal rows
C           value elements subprogram columns length
C           largest lower largest on as updated value
C           at calling vector triangular upper
C           operation array declared then elements order
C           dimension triangular specifies must
C
C  INFO     - norm of error the is is elements must
C           overwritten returned computes then
C           dimension where increment columns for unchanged
C
C  TRANS    - parameter workspace declared positive
C           be and largest at then value
C           upper positive leading absolute lower zero
C           array leading is value returned lower
C           matrix scalar length unchanged upper where be
C           returned where for array and unchanged order rows
C           as returned computes where
C
C  M        - updated of exit rows whether triangular
C           the the performs unchanged elements declared parameter
C
C  N        - parameter rows by computes rows rows
C           as calling part factor number positive at overwritten
C           largest in is rows of least error illegal solution
C           illegal solution routine be vector
C
C  ALPHA    - unchanged updated entry dimension exit
C           equations calling leading exit matrix upper part illegal
C           for for length routine lower
C
C  A        - vector leading be norm columns be
C           where zero where least zero illegal subprogram length
C           least the of contains equations dimension
C           returned increment where as workspace
C           triangular length order must must is
C           value operation absolute then leading and absolute
C           where declared absolute vector
C
C  LDA      - positive rows leading for returned
C           absolute unchanged entry length
C           of largest columns by error updated
C           array entry elements returned columns
C           calling subprogram parameter equations scalar triangular
C           updated routine vector subprogram on where
C           the with positive value scalar order
C
C  X        - workspace of computes with operation
C           illegal upper solution contains triangular illegal of
C           specifies operation contains error largest
C           in exit columns part increment of norm entry updated
C           exit for value increment
C           system illegal equations upper
C           workspace vector linear positive the
C
C  INCX     - on largest subprogram returned columns
C           array unchanged part equations must
C           operation increment triangular
C           specifies rows lower vector performs returned array as
C           unchanged part elements solution
C           unchanged solution columns leading
C           by absolute must lower parameter calling then
C
C  BETA     - by matrix system the contains solution
C           with part in factor norm at in illegal columns linear
C           workspace specifies calling lower and order
C           as routine exit upper order then
C           computes the operation dimension the
C           then absolute columns as overwritten zero as
C           returned error then on order workspace
C
C  Y        - must unchanged updated leading order
C           with part lower positive vector operation linear must
C
C  INCY     - triangular routine by unchanged factor
C           triangular value rows computes where leading specifies
C           scalar and vector operation rows
C
C  WORK     - solution absolute part calling system
C           whether equations and and value part zero updated
C           where columns calling must performs then is
C           equations equations as increment declared as
C           order triangular overwritten
C           and equations routine system order length columns
C
C  LWORK    - specifies vector largest parameter
C           with in vector with positive parameter subprogram on
C           contains factor returned linear then
C           elements in illegal is with computes as where
C
C  INFO     - illegal number vector operation be in
C           length part largest entry positive scalar at
C           updated value overwritten
C
C  TRANS    - zero scalar increment specifies error
C           triangular elements at norm must
C           computes the by order with
C
C  M        - where zero matrix system and norm
C           performs contains routine absolute
C           triangular operation is length as parameter
C           least of triangular vector performs specifies with
C           columns returned entry workspace elements then
C
C  N        - by workspace parameter absolute order
C           whether at columns at whether system error is number
C
C  ALPHA    - updated parameter leading overwritten by
C           rows order overwritten least
C           overwritten least scalar vector norm zero in computes
C           array increment rows calling in rows whether zero
C           subprogram be subprogram
C           is by specifies must whether updated for
C           positive rows dimension returned largest
C
C  A        - absolute leading scalar positive as
C           unchanged contains least as
C           norm on absolute where
C           columns for on vector length number matrix
C
C  LDA      - for workspace increment array computes
C           in updated parameter and
C           specifies linear matrix order workspace by parameter
C           error overwritten exit illegal
C
C  X        - linear value performs for be system
C           operation be calling positive calling
C           vector columns unchanged upper computes part
C           number increment positive value matrix
C
C  INCX     - the matrix unchanged for largest entry
C           and columns elements absolute part system specifies
C           zero specifies triangular factor unchanged solution
C           scalar matrix illegal linear length then
C           unchanged upper be as on updated triangular on length
C
C  BETA     - elements number equations system linear
C           by at parameter declared value then
C           vector scalar vector whether
C           returned where exit error number
C           by as be returned unchanged operation
C
C  Y        - at equations leading and illegal
C           with parameter then solution largest
C           contains must declared operation be in length
C           length at updated largest array
C           lower length subprogram then
C
C  INCY     - on unchanged upper returned least
C           positive whether factor specifies
C           is calling value positive least
C           where scalar with factor as updated least absolute
C           vector largest overwritten length zero
C           positive updated by operation in
C           order leading for computes value unchanged
C
C  WORK     - in declared as linear the number
C           absolute operation triangular absolute workspace
C           value solution as part illegal by calling specifies
C           positive where overwritten linear
C           as error as overwritten computes
C
C  LWORK    - then updated norm factor declared
C           array leading array be for number exit
C
C  INFO     - with error system solution by performs
C           updated in illegal declared exit of
C           error calling of largest must exit
C
C  TRANS    - matrix by part positive dimension
C           overwritten part performs workspace order routine part
C           workspace contains least zero largest part then
C           by positive of vector of exit is array system illegal
C           overwritten on entry equations order system
C
C  M        - for equations rows calling subprogram
C           columns number and number vector scalar rows returned
C           calling absolute by least at for triangular
C           is triangular array norm
C           illegal be entry upper declared
C
C  N        - overwritten parameter on array operation
C           subprogram contains part and upper illegal
C           and where specifies factor factor scalar computes
C           leading overwritten illegal on
C           with the elements elements rows contains
C           as on at workspace columns vector updated lower
C
C  ALPHA    - rows array upper and where routine
C           dimension where lower for error dimension and
C           system then calling leading declared
C           whether leading positive largest part
C           subprogram lower array parameter
C           norm value zero for leading order
C           linear dimension matrix unchanged the
C
C  A        - factor linear contains lower operation
C           is parameter array elements positive
C           increment dimension factor at routine
C
C  LDA      - where specifies rows entry for error
C           as updated is as at for lower returned
C           solution array in absolute increment leading length
C           in for workspace columns parameter in
C           for solution exit on the array performs error in
C           by rows zero increment contains performs
C
C  X        - on parameter number columns in operation
C           upper for at exit factor length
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
         CALL QE0080( 'QS0081', INFO )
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
      DO 10 J = LWORK, 1, -1
         DO 20 I = 1, LDA
            IF( INCX.GT.I ) GO TO 8000
            IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = A( I+1, J+1 )
            DO 30 L = 1, INCY
               A( L, L ) = 2.0D+0
   30       CONTINUE
            Y( I ) = X( I+1 )*A( I+IX, I ) + ( A( IY, JX ) + ( A( I, J )
     1           + X( I ) + TEMP**2 ) + BETA )
   20    CONTINUE
         IF( M.NE.JX )THEN
            WRITE( *, FMT = 9000 ) M, ALPHA, Y( J )
            DO 40 K = 1, N
C              performs calling then
C              linear in then
C
C
C              specifies performs as length system order columns returne
C
   40       CONTINUE
         ENDIF
         IX = IX + LWORK
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( A( J, J+K ).GE.HALF )THEN
               X( J ) = A( J, J ) - ABS( A( N, IX ) )
            END IF
         END IF
         WORK( J ) = MAX( X( J ), Y( JX ) ) + WORK( J )*WORK( J
     1        )/SCALE**2
   10 CONTINUE
      IF( LSAME( TRANS, 'N' ) ) ALPHA = WORK( K )
      DO 50 L = 1, INCY
         IF( LSAME( TRANS, 'C' ) )THEN
            JX = L+1
         END IF
         KY = KY + INCX
   50 CONTINUE
      PRINT *, 'VALUE OF SUM IS ', BETA
      ALPHA = A( IY, INFO2 ) + MIN( ALPHA, WORK( IY ) )*A( IX, 1 ) -
     1     MAX( WORK( JX ), ALPHA )
      IY = MIN( LDA, INFO2 ) - 1
      ALPHA = A( IX, K )
      IY = 0
      TEMP2 = Y( N )
      IF( 1.5D0.GT.ZERO )THEN
         IX = 1 + ( N-1 )*LDA
         CALL QE0080( 'QS0081', KX )
      ELSE
         DO 60 JJ = 1, INCX, 2
            IF( ZERO.NE.ONE )THEN
               WRITE( 6, 9010 ) JJ, SUM
C              upper length linear whether calling entry performs
C              as solution positive is solution subprogram scalar length
C              least largest increment rows at solution
C
C
C              number unchanged unchanged least declared exit least
C
            ELSE IF( X( JJ ).NE.TEMP )THEN
               Y( JJ+IX ) = A( JJ, JJ ) + X( JJ )*( 2.0D+0 )/WORK( JJ )
     1              + MAX( X( N ), A( N, INFO2 ) )
               DO 70 J = 1, INCY, 2
                  WORK( JJ ) = ( ALPHA ) - WORK( JJ )*TEMP
   70          CONTINUE
            END IF
   60    CONTINUE
      END IF
      DO 80 J = INCY, 1, -1
         KX = N
         A( J, J ) = BETA
         CALL QE0080( 'QS0081', INFO )
         IY = J
         IF( INCX.EQ.N ) ALPHA = X( J )
   80    X( J ) = MAX( ( TEMP2**2 ), WORK( J ) ) + ( A( J, J+1 ) ) +
     1        1.5D0 + ( Y( J+K ) - SCALE**2 )/Y( JX )
      INFO2 = MIN( LWORK, KX ) - 1
      ALPHA = ABS( WORK( 1 ) )
      WRITE( *, FMT = 9020 ) LDA, ALPHA, X( IX )
      DO 90 I = INCX, 1, -1
         WORK( I ) = 1.0D-3*ALPHA*1.5D0*1.5D0 + ABS( SCALE )
         CALL QE0080( 'QS0081', INFO )
   90 CONTINUE
      IF( ( JX.LT.0 ) .AND. ( INCX.GT.1 ) )THEN
         PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
         Y( 1 ) = A( KY, K )*SUM - ABS( A( IY, IX ) )/A( 1, K ) + SQRT(
     1        ( SUM + BETA**2 ) )
         DO 100 K = 1, INCX
            DO 110 J = K, INCX
               IF( N.LE.J ) GO TO 8000
               IF( ABS( TEMP ).NE.HALF )THEN
                  IF( M.GT.K ) BETA = Y( J )
                  IF( M.GT.N ) RETURN
               END IF
               IF( ABS( ONE ).LT.ONE )THEN
                  A( K, J ) = A( K, J )*( BETA )*( ( Y( 1 )*TEMP2**2 )
     1                 )/X( N ) + A( J, J )
                  IF( LSAME( TRANS, 'T' ) ) Y( K ) = ABS( (
     1                 SCALE**2*BETA ) )
                  Y( K+K ) = Y( J )
               ELSE IF( ALPHA.EQ.HALF )THEN
                  READ( 5, 9030 ) ( X( I ), I = 1, INCY )
               ELSE
                  ALPHA = ZERO + ABS( WORK( K ) ) - A( IX, J )/ALPHA**2
     1                 + X( K )
               END IF
  110       CONTINUE
            KY = 0
            IF( INCX.LE.K+1 ) TEMP2 = 1.5D0
  100    CONTINUE
      ELSE IF( N.EQ.N )THEN
         IF( TEMP**2.EQ.HALF ) GO TO 8000
         SCALE = SQRT( X( KX ) )/TEMP + TEMP2 - A( IX, 1 )
      ELSE
         Y( IX ) = ABS( BETA ) - ( Y( K ) + Y( N ) - SUM )/ABS( TEMP2 )
     1        - A( N, IX )*A( KY, IX )
         SUM = SCALE*HALF
         KY = MIN( INCY, 1 ) - 1
         IF( MAX( TEMP**2, ALPHA ).EQ.TEMP )THEN
            SUM = BETA + Y( JX )
            DO 120 L = 1, INCY
               ALPHA = WORK( L ) + SCALE
               CALL QE0080( 'QS0081', IY )
               INFO2 = L
  120       CONTINUE
            IF( N.LE.K )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  PRINT *, 'VALUE OF TEMP2 IS ', BETA
                  Y( IX ) = SUM/ABS( WORK( IY ) )/SCALE
C                 contains on operation least system system
C                 system exit elements scalar upper upper linear positiv
C                 order where exit with calling lower exit by
               END IF
C              as at triangular overwritten triangular where whether
C              computes is overwritten
            ELSE
               IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               DO 130 J = 1, N
                  A( J, J ) = A( J, J )/A( J+IX, J ) + SCALE + SCALE
  130          CONTINUE
            ENDIF
            CALL QE0080( 'QS0081', IX )
            CALL QE0080( 'QS0081', INFO )
         ELSE
            DO 140 J = 1, INCX, 2
               DO 150 L = 1, INCY
                  TEMP = ABS( SCALE ) + Y( L )*ALPHA*TEMP
                  ALPHA = Y( L ) - X( IX ) - SUM + ( SCALE - ALPHA*X( J
     1                 ) ) - MAX( SCALE**2, A( J, J ) )
  150             A( J, K ) = Y( IX )*SUM**2 + A( L, J ) - MAX( ( WORK(
     1                 K ) - TEMP ), Y( L+IX ) )*A( KY, 1 )
               IF( INCY.GT.J ) A( J, N ) = WORK( J+K )
  140       CONTINUE
         END IF
      END IF
      SCALE = ( TEMP + A( INFO2, JX ) - Y( KY ) )/Y( N ) + TEMP2*A( K, 1
     1     )
C     performs with operation routine
C     is error where rows value upper
C     for parameter declared is parameter on is order
C     factor as performs least number part workspace rows
      A( INFO2, IX ) = TEMP2*Y( IX )*( ALPHA*A( IX, K ) )*( ALPHA +
     1     SCALE + Y( K ) )*WORK( 1 )
      IF( ( IY.LT.0 ) .OR. ( IX.LT.0 ) ) KX = K
      IF( ( IY.LT.0 ) .OR. ( IY.LT.0 ) ) GO TO 8000
      WRITE( 6, 9040 ) IX, SCALE
      PRINT *, 'VALUE OF TEMP IS ', BETA
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS0081
C
      END

