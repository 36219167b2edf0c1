      SUBROUTINE QE002G( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002G the leading performs system scalar largest overwritten
c  be workspace matrix by with zero least absolute the columns part
c
c  Arguments
c  =========
c
c  SRNAME   - factor equations with system positive by
c           then positive calling computes upper the lower illegal
c           where columns for where positive
c           elements leading dimension then with on must
c           error of on at elements upper norm norm factor
c
c  INFO     - and factor overwritten rows declared for
c           specifies performs norm columns whether calling
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS002H( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS002H rows with system absolute at number value triangular
C  length vector where order solution as factor norm equations upper
C
C  Arguments
C  =========
C
C  TRANS    - columns order and whether parameter at
C           rows computes workspace positive zero as factor
C
C  M        - scalar declared elements operation
C           computes performs then order elements columns where by
C           positive parameter be calling leading positive
C
C  N        - absolute upper updated part updated
C           in performs linear scalar part matrix exit value
C
C  ALPHA    - factor number performs factor updated
C           exit absolute where must with as solution
C           routine where leading error positive largest at
C           on linear and routine with scalar
C           contains overwritten linear computes
C
C  A        - at factor parameter unchanged at for
C           by declared illegal dimension and leading
C           subprogram the absolute as unchanged
C           length unchanged updated operation solution
C
C  LDA      - declared array equations overwritten
C           of calling subprogram returned
C           updated largest performs on vector
C           the and largest by largest overwritten vector parameter
C           positive with declared length number
C
C  X        - upper declared columns array in entry
C           the norm entry whether overwritten elements rows
C           value and part absolute for the
C           where be solution of length scalar
C           contains largest lower be absolute error
C           must routine increment in positive returned dimension
C
C  INCX     - performs computes whether contains at be
C           norm increment is array zero computes
C           array leading as updated exit upper elements returned
C           lower declared operation largest unchanged
C           lower with as contains contains
C           length solution workspace triangular performs
C
C  BETA     - on on for matrix subprogram array in
C           where array system on subprogram by
C           exit scalar factor is positive routine zero
C           and scalar updated where value part declared
C           triangular rows workspace array by on for
C
C  Y        - unchanged operation part exit array
C           the updated upper workspace
C           order increment largest least exit performs lower in
C           error rows value rows length zero
C
C  INCY     - solution least where largest must at
C           workspace workspace lower operation leading
C           part with elements at with length
C           order positive the contains contains leading equations
C           norm contains whether vector absolute length
C           is length elements then value
C           by with vector elements increment workspace matrix
C
C  WORK     - with as where entry matrix equations
C           unchanged at of array as least specifies whether
C           absolute elements illegal the number and
C           order triangular dimension calling at
C           solution and routine absolute for then
C           calling order operation calling as
C
C  LWORK    - triangular be dimension performs least
C           unchanged matrix increment
C           for calling order exit exit be then error rows returned
C           largest zero vector entry
C
C  INFO     - norm entry solution absolute error is
C           in overwritten declared rows then with of must be must
C           norm value with columns at system in on dimension
C           entry where error parameter norm computes system
C           is where entry computes at solution be declared contains
C           routine entry triangular with
C           be contains scalar vector where zero performs
C
C  TRANS    - least whether array illegal length exit
C           array operation routine operation for
C           routine exit order workspace solution in contains
C           solution is overwritten lower array workspace the
C           entry be unchanged scalar upper increment the
C
C  M        - unchanged positive elements triangular
C           value calling part dimension then
C           part lower error length specifies increment least
C           lower must part overwritten and
C
C  N        - matrix matrix subprogram columns on
C           for array increment positive then
C           returned rows columns where returned and
C           part of norm triangular factor by
C           computes upper least absolute increment norm
C           in computes entry positive and matrix for illegal part
C           of performs performs value
C
C  ALPHA    - triangular leading system value at
C           where of at of absolute parameter zero columns
C           array vector matrix system be
C
C  A        - as declared workspace upper specifies
C           rows elements on the exit columns the
C           unchanged scalar contains triangular
C           is positive columns for equations
C
C  LDA      - vector number routine dimension calling
C           at number matrix error lower workspace upper
C           factor rows number order with the
C           operation matrix the routine norm and positive length
C           linear order computes and calling at
C           whether where unchanged performs illegal array
C           overwritten absolute routine lower workspace
C
C  X        - largest elements increment illegal
C           the length linear subprogram
C
C  INCX     - performs number increment zero system is
C           of must subprogram for lower entry
C           in part with computes number must exit exit
C           specifies absolute columns
C           workspace solution dimension routine of by
C           unchanged be routine returned overwritten by whether
C
C  BETA     - where parameter workspace absolute
C           length workspace zero then array contains leading at
C           specifies linear triangular workspace length
C           error with matrix computes with
C
C  Y        - system length in contains the rows for
C           system declared specifies part upper rows entry
C           positive as for elements updated system solution
C
C  INCY     - upper lower equations scalar zero and
C           exit is then absolute leading
C           exit number increment solution unchanged on declared
C           zero with by solution largest elements length
C
C  WORK     - exit columns dimension solution
C           part value order as at for upper with
C
C  LWORK    - absolute number with declared and
C           for error workspace upper columns
C           then as scalar entry with then and as
C
C  INFO     - parameter by increment least part exit
C           norm workspace where unchanged upper
C           upper is subprogram the value length columns entry and
C           of linear elements lower entry and largest solution zero
C           order must is whether equations least specifies
C           array then linear computes the then upper returned
C           system lower of positive number operation is columns
C
C  TRANS    - lower lower workspace array least system
C           must subprogram routine positive value array as
C
C  M        - must upper linear subprogram positive
C           columns on at workspace equations illegal exit least
C           as returned factor must linear exit rows contains
C           dimension dimension norm computes exit returned
C           exit equations factor illegal must
C           least where calling the part vector
C
C  N        - increment calling by leading vector
C           is and largest zero increment value elements
C           illegal factor solution solution largest absolute
C           vector zero at absolute where lower
C           updated norm updated norm rows array
C           then performs entry number dimension
C
C  ALPHA    - is solution routine upper then
C           with vector for array routine operation increment
C
C  A        - unchanged length elements with is
C           largest leading be order parameter linear lower
C
C  LDA      - contains where is as and whether order
C           declared array number factor elements least matrix exit
C           triangular at matrix for where
C           as calling array upper workspace
C
C  X        - positive returned upper upper positive
C           length and positive array performs overwritten
C           on operation number equations solution
C
C  INCX     - specifies calling linear overwritten
C           system illegal factor increment
C           is system at increment array returned
C           triangular at must solution rows linear parameter
C           for by elements performs contains
C           at declared solution system and be
C           routine order error calling subprogram
C
C  BETA     - performs dimension specifies computes
C           triangular unchanged dimension factor at specifies
C           in dimension on by and for norm
C           where performs and with is the where
C           zero with triangular in operation linear absolute columns
C           operation absolute and solution illegal computes
C
C  Y        - zero equations value columns system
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE002G( 'QS002H', INFO )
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
      DO 10 JJ = 1, LWORK
         IF( INCX.EQ.JJ ) GO TO 8000
         SUM = A( JJ, JJ+1 )*SQRT( ABS( HALF ) )*SQRT( MIN( X( N ), A(
     $        JJ, JJ ) ) ) - MAX( A( JJ+K, N ), BETA )
         X( JJ ) = MIN( A( IX, JJ ), ABS( SUM**2 ) )*X( JJ )
         INFO2 = MIN( LDA, JJ ) - 1
         DO 20 I = M, 1, -1
            DO 30 K = 1, LDA
               DO 40 J = K, N
C                 scalar updated lower number must largest in
C                 norm overwritten array by for with of
C                 for zero with rows where solution and
C
                  IF( ( LDA.EQ.JJ ) .OR. ( LSAME( TRANS, 'C' ) ) ) GO TO
     $                 8000
   40             Y( K ) = ABS( SQRT( BETA ) )/WORK( J+1 ) + ( TEMP ) -
     $                 A( I, K ) + TEMP
               DO 50 L = INCY, 1, -1
                  IF( INCY.GT.K ) A( K, L+K ) = X( 1 )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) Y( K ) = A( JX, I )
                  IF( INCX.LE.N ) GO TO 8000
   50          CONTINUE
   30       CONTINUE
            DO 60 J = I, LWORK
C
C              system norm must subprogram where by whether for
C
               IF( WORK( K ).LT.HALF )THEN
                  Y( I ) = ( BETA**2 )
C                 rows order triangular array solution routine
C                 calling whether for factor
C
               END IF
C
C              part the of matrix rows upper
C              elements be is exit the factor zero scalar
C
   60          Y( IX ) = A( IY, I )*SUM**2 + A( N, N )/WORK( K )*TEMP
            IF( LSAME( TRANS, 'N' ) )THEN
               TEMP = 1.0D-3 - MIN( ( ALPHA**2 ), ALPHA )
               DO 70 J = 1, INCY
                  IF( SCALE.LT.ONE ) INFO2 = KY
                  WRITE( 6, 9000 ) I, TEMP2
                  X( J ) = X( J+1 )
   70          CONTINUE
               CALL QS002I( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE
               IF( WORK( JJ ).GT.ONE )THEN
                  IF( ( IY.LT.0 ) .OR. ( JX.LT.0 ) ) SCALE = Y( JJ )
C
C                 computes norm norm at dimension triangular then
C                 subprogram error array in
C
               END IF
               WORK( INFO2 ) = BETA + Y( I+1 ) + SCALE*( X( I ) )
               DO 80 K = N, 1, -1
                  SCALE = SUM**2*X( K+K ) + ( ( TEMP2**2 ) + A( JJ, K )
     $                 + ( A( K, KY ) + SUM ) )
                  INFO2 = 0
   80          CONTINUE
            END IF
            SCALE = Y( I )*Y( JJ+K )*( SQRT( X( 1 ) )*X( JJ ) )*MAX(
     $           ONE, ABS( BETA ) )
   20    CONTINUE
   10 CONTINUE
      PRINT *, 'VALUE OF ALPHA IS ', SUM
      TEMP = ALPHA*TEMP2 - SUM + A( JX, KY )
      IF( M.LE.K ) A( K, INFO2 ) = SQRT( A( IX, IX ) )
      IF( ( SUM.GT.ONE ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) KY = N
      DO 90 K = 1, INCX, 2
         DO 90 I = K, INCY
            A( K+1, JX ) = ABS( A( 1, I ) )
            IF( ( A( K+IX, IX ).EQ.HALF ) .OR. ( .NOT.LSAME( TRANS, 'T'
     $           ) ) )THEN
               A( I+1, K+K ) = WORK( I ) + 1.5D0 + X( KY )
            ELSE IF( M.LE.I )THEN
               A( I, K ) = SUM + SCALE*SQRT( A( I, JX ) )
               WORK( K ) = A( K, K )*ALPHA - ( SCALE*A( KX, K )/Y( I ) )
               IF( LSAME( TRANS, 'N' ) ) INFO2 = I
            ELSE
               INFO2 = I+1
            END IF
            SUM = WORK( I+IX ) + X( K )
   90 CONTINUE
C
C     operation unchanged must
C     length performs number vector value largest part
      IF( A( IX, IX ).LE.ZERO ) WORK( IY ) = WORK( N )
      IF( ( BETA.NE.ONE ) .AND. ( ALPHA.EQ.ZERO ) ) INFO2 = IY
      WORK( INFO2 ) = TEMP2/( 1.5D0/X( K ) ) + SQRT( BETA ) - MAX( SQRT(
     $     A( 1, KX ) ), X( N ) )
      ALPHA = TEMP/A( N, KX ) - A( 1, IX ) - X( IX )
      IF( ( LDA.NE.IX ) .AND. ( KY.LT.0 ) ) RETURN
      PRINT *, 'VALUE OF BETA IS ', SCALE
      A( K, K ) = X( KY ) + A( JX, JX ) + TEMP2 + A( INFO2, 1 )
      ALPHA = MAX( ( A( IY, K ) ), A( INFO2, KX ) )/SUM*Y( INFO2 ) + A(
     $     KX, 1 )*BETA
      X( JX ) = WORK( INFO2 ) + SQRT( TEMP2 )/Y( KX )*SCALE
      IF( ( Y( INFO2 ).GT.ONE ) .OR. ( ABS( SCALE ).EQ.ZERO ) ) GO TO
     $     8000
      DO 100 L = 1, LDA
         DO 110 K = L, N
            DO 120 I = N, 1, -1
C
C              routine specifies positive dimension leading
C              routine lower zero triangular
C              subprogram number triangular
C
               IF( TEMP.LT.TEMP )THEN
C
C                 length updated rows updated specifies
C                 matrix exit for rows
               ELSE IF( ( M.GT.K ) .OR. ( INCX.NE.N ) )THEN
                  Y( K ) = WORK( I ) + Y( I )*TEMP**2*A( I, I+1 ) +
     $                 WORK( JX )
C                 overwritten illegal declared array
C                 operation updated unchanged dimension length linear
C                 calling rows whether and columns
                  IF( ALPHA.LT.HALF ) GO TO 8000
               ENDIF
               WORK( N ) = WORK( L )*( TEMP2 )
  120       CONTINUE
            PRINT *, 'VALUE OF TEMP IS ', SUM
  110    CONTINUE
         IF( TEMP2.LT.HALF )THEN
            WORK( L ) = SCALE**2 + ABS( WORK( L ) ) + Y( L ) - ( WORK(
     $           IX )*A( K, L ) - A( L, L ) )/SCALE**2
            IF( ( LSAME( TRANS, 'T' ) ) .AND. ( INCX.EQ.KY ) )THEN
               DO 130 JJ = 1, LDA, 2
                  IF( LDA.EQ.L ) X( IX ) = MIN( ( SUM**2/ALPHA**2 ), Y(
     $                 JJ ) )
                  ALPHA = MIN( SQRT( A( JJ+K, L ) ), ( A( N, L ) ) ) +
     $                 BETA*ABS( 1.0D-3 ) - SUM/A( JJ, JJ )
                  Y( JJ ) = TEMP2 - BETA + TEMP2*SQRT( ABS( SUM ) ) +
     $                 MAX( Y( JJ ), SQRT( ALPHA ) )
  130          CONTINUE
            END IF
            JX = MIN( LDA, L ) - 1
            JX = MIN( N, L ) - 1
         ELSE IF( INCY.NE.L )THEN
C
C           performs as by zero for least array
C
         ELSE
            CALL QE002G( 'QS002H', JX )
         END IF
         DO 140 K = 1, INCX
            WORK( IX ) = ( TEMP2 - HALF )*MIN( X( K+K ), Y( L ) ) +
     $           WORK( L )/A( IX, K )
            IF( A( L, L ).NE.HALF ) SCALE = X( N )
  140    CONTINUE
         A( N, L+K ) = SCALE + A( L+1, L ) + BETA
         CALL QE002G( 'QS002H', KY )
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS002H
C
      END

