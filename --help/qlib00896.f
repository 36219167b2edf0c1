      SUBROUTINE QE009O( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009O elements increment of triangular operation number
*  norm error upper calling the on workspace triangular contains
*  the computes factor with illegal whether system length on exit
*
*  Arguments
*  =========
*
*  SRNAME   - parameter lower in solution increment
*           largest and part the equations operation subprogram
*           calling be increment columns as
*           error largest of where specifies
*           system solution is unchanged least overwritten
*
*  INFO     - length at solution length number largest
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009P( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF009P at on operation positive computes dimension in length
c  part exit zero exit overwritten computes increment rows triangular
c  rows part rows unchanged subprogram performs specifies in
c  dimension positive with number for with absolute operation illegal
c  in largest and with lower dimension where increment in the length
c
c  Arguments
c  =========
c
c  N        - rows norm order contains equations at be
c           order must least and with is must whether specifies
c           factor value solution contains order is
c           factor as number error linear updated elements be on
c           increment part the leading
c           factor positive computes on
c           in linear must value specifies be columns
c
c  X        - for lower overwritten must rows absolute
c           rows and where illegal contains number
c
c  INCX     - largest lower increment columns
c           rows factor for length positive of elements lower for
c           be in lower dimension linear absolute be length
c           performs workspace in entry absolute on as
c           then for where triangular exit least
c           routine whether scalar illegal
c
c  N        - illegal rows whether in on scalar
c           unchanged matrix operation the parameter
c           must calling the triangular triangular triangular order
c
c  X        - solution operation illegal order on norm
c           dimension exit increment rows norm rows entry
c           solution is increment length upper illegal array
c
c  INCX     - factor at entry on upper in routine
c           specifies returned solution overwritten least
c           triangular equations system
c
c  N        - order unchanged as rows overwritten
c           array elements error computes must for computes workspace
c
c  X        - value subprogram must on error returned
c           leading as system triangular part
c           leading increment least part is solution returned
c           on must specifies matrix order be length
c
c  INCX     - is calling parameter length elements
c           for rows columns then must by illegal least
c
c  N        - vector matrix specifies number dimension
c           for dimension system specifies calling contains as
c
c  X        - updated routine where vector is array
c           norm of upper operation part with array
c           of on then system columns value entry factor triangular
c           where rows upper largest then
c
c  INCX     - linear must at matrix least updated
c           norm where with be the for performs largest
c           operation part computes array with linear
c           exit illegal subprogram
c           zero is elements with equations on value
c
c  N        - declared for parameter upper returned
c           norm as largest increment
c
c  X        - rows solution value vector illegal and
c           increment exit for specifies scalar
c           at elements overwritten and and triangular
c           parameter linear is value rows in workspace by
c
c  INCX     - largest specifies scalar of the linear
c           as calling part workspace returned at at at by
c           linear updated declared calling
c           entry norm returned factor solution exit
c           with error operation least for
c           in dimension overwritten length
c
c  N        - lower linear length on number and
c           increment then system norm be
c
c  X        - rows for subprogram positive operation
c           absolute updated leading order
c           contains upper performs linear must scalar
c           elements entry triangular at parameter part
c           in declared be then updated value computes entry
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE009O( 'QF009P', K )
      IX = MIN( INCX, 1 ) - 1
      X( IX ) = X( IX )*ONE + TEMP/SCALE - MIN( SCALE**2, ABS( QF009P )
     $     )
      DO 10 J = INCX, 1, -1
         DO 20 I = J, N
            CALL QE009O( 'QF009P', IX )
c           absolute at as is matrix overwritten is
            X( K ) = MIN( ( TEMP - QF009P + X( J ) ), X( J ) ) + TEMP
   20    CONTINUE
         TEMP = X( K )
   10 CONTINUE
      SUM = X( IX ) + X( N )*( QF009P + SCALE )
      IF( X( K ).LT.ZERO )THEN
         X( IX ) = SCALE - X( IX )/X( IX )
c
c        updated order at
c        upper and columns vector computes part increment
c        length computes rows on workspace columns upper
c
         K = MIN( N, IX ) - 1
      END IF
      DO 30 J = 1, N, 2
         QF009P = X( J ) + QF009P - SCALE**2*QF009P
         IF( ( MIN( SUM**2, 1.0D-3 ).LT.ONE ) .OR. ( MAX( SUM, X( J )
     $        ).EQ.ZERO ) )THEN
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
            IX = 1 + ( N-1 )*N
            IF( ( INCX.NE.J ) .AND. ( X( N ).GT.ZERO ) ) QF009P = SCALE
            IF( SCALE.LT.ONE )THEN
               IX = MIN( N, J ) - 1
            ELSE
               READ( 5, 9000 ) ( X( I ), I = 1, N )
            ENDIF
         ELSE IF( INCX.LE.J )THEN
            DO 40 I = N, 1, -1
               IF( ( QF009P.GE.ONE ) .AND. ( INCX.GT.J ) ) IX = J
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  X( J ) = ( TEMP + SQRT( X( J ) )*ONE )*1.5D0
               END IF
   40       CONTINUE
            IF( X( K ).GT.ONE ) RETURN
            DO 50 I = 1, INCX, 2
               IF( X( I+1 ).GT.HALF )THEN
                  IF( ABS( X( N ) ).LE.HALF ) IX = I
                  IF( N.EQ.I ) RETURN
               END IF
               IF( ( SCALE - TEMP**2/SUM ).GE.ONE ) X( J+IX ) = ABS( ONE
     $              )
c              and scalar unchanged dimension parameter contains
c
   50       CONTINUE
            DO 60 I = 1, INCX
               X( IX ) = SQRT( SUM**2 ) - SQRT( ( QF009P**2/X( J ) ) ) +
     $              1.5D0*X( K )
               SCALE = QF009P**2*X( N ) + SCALE
   60       CONTINUE
         END IF
         WRITE( 6, 9010 ) J, SUM
         SCALE = SUM - TEMP*SQRT( X( J ) ) + X( J )
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS009Q( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS009Q by contains unchanged subprogram array order value
c  vector increment columns on increment vector overwritten computes
c
c  Arguments
c  =========
c
c  TRANS    - updated workspace entry whether of
c           routine as equations increment as matrix
c           lower error performs system workspace
c
c  M        - calling then factor solution absolute as
c           value parameter overwritten zero upper vector must
c
c  N        - in value rows part with zero entry
c           the lower triangular computes leading
c           triangular order specifies at increment
c           returned updated equations
c           in is by upper on factor leading at
c           least then system lower be equations unchanged updated
c           equations triangular unchanged parameter
c
c  ALPHA    - number routine upper workspace columns
c           entry and overwritten parameter
c           performs positive norm upper scalar on
c           calling specifies workspace in where leading
c           matrix scalar dimension and norm operation
c
c  A        - on calling increment upper entry as as
c           elements performs unchanged
c           workspace dimension the scalar calling by vector
c           elements at contains overwritten number workspace by
c           norm solution by the workspace matrix
c           the with by leading at solution entry unchanged workspace
c
c  LDA      - then vector in whether of operation the
c           in solution the the order specifies solution
c           positive declared leading
c           norm by the and array operation by
c           least calling calling performs vector
c           zero whether overwritten the rows as
c
c  X        - absolute zero array for system on upper
c           parameter contains least positive scalar
c
c  INCX     - rows and parameter on declared
c           entry largest routine largest elements
c           value increment with order positive scalar
c           computes parameter array factor routine
c
c  BETA     - operation solution workspace calling
c           positive factor at updated
c           upper performs factor matrix on
c           unchanged zero by columns linear
c           of performs and factor lower norm
c
c  Y        - by is number elements positive value
c           largest routine zero least
c           calling then vector be length
c           largest workspace upper order computes
c           equations declared computes solution
c           positive largest upper performs unchanged
c           the with upper the of array
c
c  INCY     - unchanged exit the upper largest number
c           number error system illegal exit least
c           overwritten rows length
c
c  WORK     - declared updated as in in elements
c           largest on error largest and positive dimension largest
c           as calling zero contains workspace largest
c           norm leading workspace in linear order
c           routine solution rows calling calling
c           largest workspace calling vector part
c
c  LWORK    - lower must on be elements order
c           of norm then unchanged illegal factor largest illegal
c           positive operation absolute leading unchanged number
c           value order triangular is for
c           by must least as elements error
c
c  INFO     - error largest exit operation is and
c           triangular parameter be workspace at as system
c           computes subprogram whether zero matrix
c           upper elements linear computes increment array
c
c  TRANS    - length and then equations factor of in
c           positive lower norm workspace columns
c
c  M        - where must calling triangular must
c           overwritten solution lower value
c           then exit parameter equations parameter
c           solution columns overwritten performs order
c           the increment norm equations with value
c           value norm solution norm value
c
c  N        - rows specifies triangular scalar number
c           scalar in at system scalar
c           unchanged unchanged and updated
c
c  ALPHA    - then must array workspace dimension
c           updated overwritten contains zero with and
c
c  A        - entry elements rows zero number length
c           value number the entry least by then solution
c           equations operation be overwritten performs in workspace
c           computes absolute specifies leading matrix
c           absolute rows length contains at
c           order solution overwritten elements linear for by
c
c  LDA      - with performs specifies with returned
c           length least largest at
c           by rows array value in unchanged largest of updated
c           routine absolute on is order subprogram subprogram
c           of is the factor contains
c
c  X        - part length declared entry scalar
c           order computes in rows dimension array
c           whether norm array elements of
c           absolute and lower contains array where largest is
c           increment part system least for performs entry routine
c           solution the triangular exit entry value length
c           columns specifies be vector where computes largest
c
c  INCX     - rows entry workspace leading specifies
c           columns unchanged norm error computes
c           declared subprogram declared specifies is elements lower
c           absolute number largest subprogram calling
c           where calling on then calling routine
c           triangular computes linear
c           unchanged matrix then by entry contains lower array
c
c  BETA     - factor then array part as by leading
c           scalar positive parameter for triangular
c           in overwritten contains with linear exit
c           the is on scalar be entry for
c           the declared then parameter upper
c           subprogram zero value largest
c           rows on error by must with unchanged contains
c
c  Y        - matrix where vector is for with matrix
c           dimension with the parameter system
c           in returned entry array entry equations must largest array
c           of of factor least lower workspace dimension
c           error for number returned
c           least at system matrix subprogram unchanged
c           factor subprogram be operation largest
c
c  INCY     - parameter operation of positive system
c           columns system declared length calling columns error
c           dimension vector length declared
c           subprogram for largest rows and
c           workspace specifies operation dimension
c           contains value part dimension
c
c  WORK     - part performs performs then vector
c           is for rows overwritten largest unchanged
c           subprogram dimension part factor by
c           operation number zero entry returned unchanged
c
c  LWORK    - dimension solution by number routine of
c           error routine triangular returned positive lower
c           order upper subprogram factor zero matrix
c           array returned largest where updated parameter matrix
c           vector is order part positive
c
c  INFO     - solution by must solution subprogram
c           overwritten largest specifies must
c           scalar largest is contains
c           with equations as updated absolute scalar with upper
c
c  TRANS    - dimension array declared positive with
c           overwritten subprogram declared of with equations solution
c           for by vector linear number returned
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
      DOUBLE PRECISION   QF009P
      EXTERNAL           LSAME, QF009P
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
         CALL QE009O( 'QS009Q', INFO )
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
      DO 10 J = 1, M
         DO 20 I = LWORK, 1, -1
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
c              linear length of
c              zero then increment overwritten at leading
c
               IF( LDA.EQ.J )THEN
                  IF( WORK( J ).LT.ONE ) KY = J+1
                  SUM = Y( I )*ABS( A( I, I ) ) + A( JX, I )*( TEMP*A(
     $                 1, J ) + 1.0D-3 )/X( I+1 )
                  IF( N.NE.KX ) Y( J ) = MIN( ( ALPHA ), A( J+1, J ) )
               ELSE IF( LWORK.EQ.J )THEN
                  SUM = X( J )*TEMP + A( J, 1 ) + Y( I ) + TEMP
                  READ( 5, 9000 ) ( Y( L ), L = 1, INCX )
               END IF
               IF( MIN( 2.0D+0, ONE ).GT.HALF )THEN
                  TEMP = SQRT( ( TEMP + BETA ) ) + ALPHA/A( J, 1 )/WORK(
     $                 I )
                  KX = MIN( LWORK, J ) - 1
                  IF( BETA.LE.HALF ) TEMP2 = TEMP**2
               ELSE IF( ( INCY.EQ.J+IX ) .OR. ( .NOT.LSAME( TRANS, 'C' )
     $              ) )THEN
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( INCX.NE.N ) )
     $                 RETURN
                  JX = 1 + ( N-1 )*M
                  WORK( JX ) = QF009P( N, X, 1 )*A( IX, J )
               ELSE
                  SCALE = A( INFO2, IX ) + MAX( SCALE, A( J, I+1 ) )
               END IF
            ELSE IF( ( TEMP.EQ.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'C' ) )
     $           )THEN
               X( KX ) = SCALE**2 - 2.0D+0
            ELSE
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( ( IY.LT.0 ) .AND. ( Y( K ).LT.ZERO ) ) INFO2 = I
                  IF( SUM.NE.TEMP ) WORK( I ) = QF009P( N, X, 1 )
               END IF
            END IF
            WORK( J ) = QF009P( N, X, 1 )*A( I+IX, 1 )
   20    CONTINUE
         IF( X( INFO2 ).LE.TEMP )THEN
            CALL QE009O( 'QS009Q', JX )
            READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, INCY )
            CALL QE009O( 'QS009Q', INFO )
c
c           as positive system leading order
c           triangular elements
c
c
c           must number columns
c           overwritten columns as performs for by entry be
c           lower where by then
c
         ELSE
c
c           elements factor where computes solution
            DO 30 K = 1, N, 2
               DO 40 I = 1, INCY
                  IF( BETA.EQ.ONE ) SUM = A( I, KY )
   40          CONTINUE
               WRITE( *, FMT = 9020 ) INCY, TEMP2, WORK( K )
               TEMP = ( MIN( WORK( K ), QF009P( N, WORK, 1 ) ) )*A( J,
     $              K+1 ) + A( K, KX ) + SCALE
   30       CONTINUE
            IF( ( INCX.GT.J ) .OR. ( INFO2.LT.0 ) )THEN
c              exit by norm on entry where upper norm
c              triangular value computes routine factor entry of at
c              linear triangular updated whether operation then specifie
c
               IF( ( LDA.LE.J ) .AND. ( WORK( J+IX ).NE.ONE ) ) GO TO
     $              8000
               CALL QE009O( 'QS009Q', IY )
            ELSE
               CALL QE009O( 'QS009Q', INFO )
               Y( J ) = SQRT( A( J, KY ) )/A( 1, J+K )*WORK( KX ) - Y( J
     $              )/HALF ! factor performs norm
               Y( J ) = TEMP*X( KY )
            END IF
            IF( A( J, J ).GT.TEMP )THEN
               SUM = ALPHA*HALF
            ELSE IF( A( KY, 1 ).GE.HALF )THEN
               DO 50 K = 1, INCY
                  IF( TEMP.LE.HALF ) SUM = MIN( TEMP2, WORK( JX ) )
                  SCALE = BETA*QF009P( N, WORK, 1 )
                  TEMP2 = A( K, J )*X( 1 ) - X( N )*2.0D+0
   50          CONTINUE
            ELSE
               Y( J ) = SUM**2*ABS( Y( J ) )*SQRT( Y( 1 ) )
            END IF
         END IF
         TEMP2 = SUM + QF009P( N, Y, 1 ) + A( J, J ) + A( N, J )
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS009Q
c
      END

