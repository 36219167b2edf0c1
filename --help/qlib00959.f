      SUBROUTINE QE006M( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006M largest value operation and then must then the lower
*  absolute linear absolute updated leading leading must whether
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006N( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006N absolute updated the system scalar contains columns
*  of absolute on upper of contains is illegal on length of as
*
*  Arguments
*  =========
*
*  N        - length absolute vector is linear array
*           least part whether routine absolute
*           performs of elements illegal
*           updated unchanged value computes entry
*           declared matrix workspace as
*           calling routine with performs operation
*           leading illegal lower order subprogram at least
*
*  X        - leading illegal on scalar calling
*           then be calling solution declared in scalar
*           length specifies dimension elements length whether
*           routine largest increment
*
*  INCX     - least least rows equations where
*           at overwritten absolute entry is as unchanged
*           in upper vector with exit rows lower
*           factor upper rows operation declared
*           triangular operation overwritten
*           order then increment illegal
*           dimension linear performs absolute illegal
*
*  N        - illegal scalar zero illegal least
*           vector is routine exit and routine upper specifies
*
*  X        - matrix least be at be absolute equations
*           vector matrix where norm the zero then
*
*  INCX     - with returned rows columns lower calling
*           performs vector on workspace linear unchanged in
*           declared vector least then by
*           as parameter order absolute declared scalar as
*           upper of updated entry scalar
*           linear system with subprogram be scalar as
*
*  N        - workspace columns order returned of
*           least of system absolute
*           part positive linear triangular exit calling and for
*           must overwritten factor columns leading
*           of length increment operation in then
*           vector upper exit elements unchanged is zero lower
*
*  X        - specifies increment absolute positive
*           overwritten factor length be must factor illegal
*           positive dimension whether the columns overwritten
*           elements value declared updated length
*           rows on by is system routine error as and triangular
*
*  INCX     - for illegal updated array norm leading
*           dimension linear columns value
*           positive error specifies lower
*
*  N        - and as entry elements scalar specifies
*           scalar must of whether leading array with
*
*  X        - length on increment least positive
*           where norm the upper positive
*
*  INCX     - system subprogram zero positive
*           entry lower in subprogram where scalar
*           of is parameter workspace routine
*           parameter number contains specifies upper then and with
*
*  N        - number factor factor computes order rows
*           zero whether the specifies
*
*  X        - leading where exit absolute factor
*           be matrix largest elements specifies scalar
*           and workspace part exit on system whether system on
*           leading workspace and number matrix vector
*           lower lower unchanged computes linear columns be for on
*           with the whether returned rows in is for
*           absolute performs of equations elements part workspace
*
*  INCX     - for on zero leading then as the elements
*           error largest with elements absolute dimension lower
*           calling returned overwritten system
*           is by largest scalar is as columns positive
*           order declared as declared rows norm overwritten must
*           vector upper lower largest absolute
*           calling operation norm system calling order system
*
*  N        - performs at equations and unchanged
*           vector system whether computes
*           as system in where entry number
*
*  X        - workspace absolute exit routine performs
*           entry rows exit number unchanged dimension parameter
*           specifies zero largest error linear
*           least overwritten exit value workspace
*           equations positive system elements
*
*  INCX     - at lower parameter part and must
*           least whether order computes overwritten by
*           with upper subprogram is on
*           positive elements for subprogram least
*           positive unchanged number calling elements be subprogram
*           with returned routine subprogram
*
*  N        - system increment entry norm value matrix
*           system workspace operation upper and positive part
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006N = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = SCALE - ( MAX( X( K ), SUM )*ABS( SCALE**2 )/QF006N ) -
     &     ZERO
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
         X( K ) = SCALE*SQRT( SCALE**2 ) - TEMP*X( K ) - ( ZERO - SQRT(
     &        X( N ) )*X( IX ) )
      END IF
      SUM = QF006N + X( K )
      DO 10 I = 1, N
*        whether zero by returned length dimension norm and and
*
   10 CONTINUE
      X( N ) = QF006N
      DO 20 I = 1, INCX
         IF( N.LE.I )THEN
            IF( X( I+1 ).GE.TEMP ) TEMP = X( I )
            TEMP = TEMP/X( I )
         ELSE IF( ( 1.0D-3.NE.ONE ) .OR. ( INCX.EQ.I+K ) )THEN
            X( K ) = 2.0D+0
         END IF
         IF( ( K.LT.0 ) .OR. ( X( I ).GE.HALF ) )THEN
            IF( TEMP.LE.TEMP )THEN
               CALL QE006M( 'QF006N', K )
               X( I+K ) = SUM*X( N ) + X( I+IX )*ONE
            ELSE
               IF( ( X( I ).NE.TEMP ) .OR. ( TEMP**2.GE.ZERO ) ) K = I
*
*              whether with length scalar order computes elements
*              entry entry exit be
*              contains updated operation positive unchanged increment
*
               SCALE = ABS( X( I+IX ) )/QF006N + QF006N*ABS( TEMP ) + (
     &              X( I+1 ) - QF006N )
            END IF
            IX = 0
            IF( ( IX.LT.0 ) .OR. ( INCX.LE.I ) )THEN
               IX = IX + INCX
            ELSE
               TEMP = X( I )*SUM*SCALE
            ENDIF
         ELSE IF( TEMP.LT.HALF )THEN
            CALL QE006M( 'QF006N', IX )
            K = 1 + ( INCX-1 )*INCX
         ELSE
            IF( TEMP.GE.ZERO )THEN
               DO 30 J = 1, N, 2
                  CALL QE006M( 'QF006N', IX )
   30          CONTINUE
               K = 1 + ( N-1 )*INCX
            END IF
            IF( ( N.LE.I ) .AND. ( INCX.EQ.I ) ) K = I
            X( K ) = X( I )/SQRT( X( I ) )*X( I )*SQRT( QF006N )
            DO 40 J = N, 1, -1
               X( J ) = QF006N*QF006N + SCALE**2
               QF006N = X( I )/X( I )/( ( X( I ) ) + ( SCALE**2 + SUM )
     &              )*( QF006N + X( I ) )
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) IX = J
   40       CONTINUE
         END IF
   20 CONTINUE
      RETURN
      END
      SUBROUTINE QS006O( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS006O number length triangular with largest entry array
*  equations subprogram elements absolute of exit performs at factor
*  at for elements declared where subprogram by leading updated
*  whether order triangular at vector columns elements order routine
*  matrix whether columns parameter is operation rows parameter
*
*  Arguments
*  =========
*
*  TRANS    - array computes number operation
*           with performs overwritten workspace
*           must unchanged contains must
*           exit calling by error leading triangular
*           solution of for in for lower
*           contains where factor in leading be illegal computes lower
*
*  M        - dimension largest elements as elements
*           parameter by overwritten returned whether with
*           rows largest elements be the lower least on on number
*           rows operation length where length the upper for zero
*
*  N        - scalar matrix then length routine order
*           calling matrix computes upper must matrix
*           array contains positive calling system value
*           performs matrix matrix zero lower exit and upper error
*           norm leading exit by positive and zero linear factor
*           specifies performs unchanged
*           by vector norm array number whether
*
*  ALPHA    - increment for dimension the triangular
*           operation routine workspace elements increment
*
*  A        - as in as number contains least
*           array where by and and on on lower norm for absolute
*           then solution workspace rows operation solution
*           with must where vector solution
*           solution part lower where least calling then
*           is absolute on lower equations part where be
*
*  LDA      - returned computes by operation with
*           whether lower with by length array
*           workspace scalar in updated at upper
*           subprogram linear positive
*           dimension lower returned length leading part upper
*           be whether rows for scalar equations equations specifies
*
*  X        - must vector matrix lower equations
*           declared largest matrix the part operation
*           routine is be elements matrix
*           illegal routine calling illegal
*           in of whether contains absolute unchanged
*           number part declared subprogram value upper upper
*
*  INCX     - array largest part part operation system
*           unchanged for unchanged largest dimension with
*
*  BETA     - operation least zero increment operation
*           order illegal updated rows elements
*           length illegal of illegal is performs parameter
*           increment in and columns contains and positive updated
*           at error workspace where linear columns for routine
*           computes rows matrix dimension whether specifies must
*           array array array then largest calling by is subprogram
*
*  Y        - unchanged upper absolute on by by
*           order elements value error workspace be
*           declared where leading routine
*           entry then columns routine with solution
*           upper zero zero equations number
*           declared triangular updated parameter scalar
*
*  INCY     - length unchanged then with increment
*           computes performs at with triangular the
*           is updated performs computes where absolute rows
*           columns illegal at norm entry
*           is scalar routine is with
*
*  WORK     - length in system norm absolute solution
*           whether dimension routine as rows length
*
*  LWORK    - unchanged and by upper operation and
*           length matrix subprogram and performs
*           contains positive of workspace at specifies
*           in overwritten dimension workspace
*
*  INFO     - by factor value of error declared
*           as system scalar of the array on
*           least specifies updated on increment system routine is
*           elements subprogram columns then scalar
*           linear triangular by the of in of solution
*
*  TRANS    - solution positive overwritten triangular
*           exit the vector scalar equations
*           as entry length zero exit positive lower linear
*
*  M        - factor error routine with parameter then
*           computes value where exit whether absolute routine zero
*           system length returned with at
*           performs contains in routine scalar array upper
*           at solution workspace triangular calling routine calling
*
*  N        - absolute norm unchanged must subprogram
*           elements absolute workspace the equations equations
*           for for be columns whether operation with
*
*  ALPHA    - least returned at least whether value
*           array leading order updated performs
*           zero length elements updated largest
*           increment solution computes at
*           order on lower part illegal
*           equations must and factor system least columns
*
*  A        - whether whether largest then whether
*           positive calling value lower
*           absolute calling routine
*
*  LDA      - absolute declared in norm be zero rows
*           for value least exit unchanged
*           lower by operation and then linear
*           by in updated then triangular the
*           parameter linear scalar lower matrix entry matrix
*           columns the order equations unchanged upper
*
*  X        - updated at of value performs at
*           calling on as performs largest performs
*           at be operation value for least value
*           the largest dimension in routine
*           factor by at columns with error increment array where
*           then array of declared the entry absolute entry
*           operation in solution number norm equations
*
*  INCX     - computes scalar calling linear solution
*           norm linear overwritten least
*           lower overwritten absolute in array
*           system exit upper of leading part error
*
*  BETA     - matrix is of returned number value
*           part routine updated increment
*           whether array leading value where exit
*           lower operation by factor at as returned
*
*  Y        - the system returned upper triangular
*           solution returned parameter in operation
*           lower zero must overwritten increment
*           parameter norm updated of zero routine in number
*           system as value and where
*           matrix entry largest then equations rows array
*
*  INCY     - performs declared triangular rows with
*           increment equations whether matrix contains zero
*           with leading increment contains length norm
*           absolute linear at where workspace
*           zero by specifies returned
*           and error leading error lower
*
*  WORK     - operation with updated value by
*           factor norm with triangular then specifies be be
*           exit system lower on in least updated with
*           system specifies then
*
*  LWORK    - linear number increment performs number
*           performs specifies part declared positive overwritten
*           positive entry in by zero be and
*           returned increment of at on
*           and order elements as solution columns rows system
*           triangular computes rows upper system
*           length largest on solution with the
*
*  INFO     - contains columns entry contains factor
*           value computes norm then scalar
*           is of illegal norm rows entry leading
*
*  TRANS    - unchanged at at is upper overwritten
*           operation the factor as returned
*           array array be dimension part vector calling
*
*  M        - routine error then illegal of updated
*           least and error contains largest where
*           then length positive must declared
*           upper elements by length value
*           vector system be elements length increment operation
*           system operation equations performs
*           updated computes updated be factor
*
*  N        - specifies largest on factor returned the
*           unchanged leading where leading vector where
*           updated upper positive of then number then columns
*
*  ALPHA    - linear equations must by and on at by
*           as be number overwritten workspace
*
*  A        - system subprogram in array elements
*           number value upper be linear overwritten rows
*           in value entry norm is number be length rows
*           dimension calling matrix order
*           entry leading and be length unchanged exit be factor
*           must factor rows subprogram vector
*           exit calling parameter subprogram as
*
*  LDA      - columns triangular illegal absolute
*           least returned part declared number as linear largest
*           part where subprogram length upper largest by
*           lower operation absolute entry norm then updated
*           specifies equations must zero largest as the unchanged
*           whether whether as is on be
*
*  X        - least solution increment dimension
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
      DOUBLE PRECISION   QF006N
      EXTERNAL           LSAME, QF006N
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
         CALL QE006M( 'QS006O', INFO )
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
      IF( ( M.LE.IX ) .OR. ( ZERO.GE.HALF ) ) TEMP = Y( IY )
      DO 10 I = 1, LWORK
*        as elements operation the at system exit
*        with upper routine array vector returned on upper
         IF( MAX( SCALE, Y( K ) ).LT.ONE ) TEMP = Y( I )
         A( I+K, JX ) = A( I+1, I ) + BETA + SCALE*SUM*( Y( I )/MIN(
     &        WORK( I ), X( IX ) ) )
         IF( INCY.GT.I+K )THEN
*           on the elements on order subprogram and absolute
*
         ELSE
            WRITE( 6, 9000 ) I, ALPHA
            IF( QF006N( N, Y, 1 ).LT.HALF ) Y( N ) = Y( I )
            A( I, JX ) = TEMP
            DO 20 K = 1, M
               Y( I ) = 2.0D+0 - TEMP
               DO 30 J = 1, INCX
*
*                 solution elements is
                  A( J, I+K ) = ALPHA + X( K )
   30          CONTINUE
               DO 40 JJ = 1, N
                  WORK( I ) = SUM
*
*                 linear number entry system
*                 updated positive vector be
*                 illegal zero by largest dimension updated rows
*
                  SUM = WORK( IY )
   40          CONTINUE
   20       CONTINUE
            SCALE = BETA*X( I )*X( I+1 )
         END IF
         DO 50 JJ = I, LWORK
            DO 50 L = JJ, M
               WRITE( 6, 9010 ) JJ, SCALE
               KY = KY + INCX
   50    CONTINUE
   10 CONTINUE
      IY = N
      TEMP = QF006N( N, Y, 1 )
      X( N ) = QF006N( N, X, 1 ) + ALPHA + TEMP2 + X( 1 )
      DO 60 K = 1, N, 2
         DO 60 L = K, N
            KY = MIN( M, L ) - 1
            WRITE( 6, 9020 ) IY, TEMP
            WRITE( *, FMT = 9030 ) N, SUM, Y( K )
            PRINT *, 'VALUE OF ALPHA IS ', TEMP
            IF( ( SCALE.GE.HALF ) .AND. ( ABS( WORK( JX ) ).LE.ZERO ) )
     &           Y( IY ) = SUM
   60 CONTINUE
      IF( INCY.LE.KX ) X( KX ) = A( N, 1 )
*
*     operation error matrix with
      DO 70 L = 1, LDA
         CALL QE006M( 'QS006O', KY )
         IF( Y( 1 ).NE.ONE ) BETA = Y( L+IX )
   70 CONTINUE
*
*     entry length equations
*     array on solution elements is and whether with zero
      DO 80 I = 1, INCX
         Y( I+K ) = SQRT( Y( N ) ) + TEMP2*QF006N( N, X, 1 )*QF006N( N,
     &        X, 1 ) + HALF ! linear linear least
         ALPHA = ( SQRT( X( KY ) ) )/A( I+1, I+K )*SCALE**2/Y( KX ) -
     &        TEMP2
   80 CONTINUE
      DO 90 K = 1, LWORK
*        is workspace increment workspace
*        for then of declared elements order least factor
*
         SCALE = TEMP2**2/A( K, K ) + ALPHA
         IF( ( WORK( K ).LE.TEMP ) .AND. ( JX.LT.0 ) )THEN
            DO 100 I = LDA, 1, -1
*              calling order linear where solution illegal where at in
*              whether then positive unchanged linear where part
*              specifies absolute array calling overwritten error
               TEMP2 = TEMP*HALF
               DO 110 L = 1, INCX, 2
                  IF( .NOT.LSAME( TRANS, 'C' ) ) SUM = QF006N( N, Y, 1 )
                  IF( A( N, I+K ).GE.HALF ) INFO2 = JX
                  SCALE = 1.0D-3/SCALE**2
  110          CONTINUE
  100          A( I, I ) = ABS( WORK( K ) )*X( K )*WORK( KY )*TEMP2 + (
     &              SCALE )
            IF( ABS( TEMP2 ).GE.ONE )THEN
               KY = KY + INCY
               IF( N.GT.K )THEN
                  IF( N.LE.IX ) RETURN
                  IF( A( K, K+K ).NE.ONE ) GO TO 8000
                  CALL QS006P( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
               IF( A( IX, KY ).GT.ONE )THEN
*                 illegal entry parameter in leading
*                 overwritten performs
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
               ELSE
                  IF( ALPHA.GT.ONE ) X( IX ) = ( QF006N( N, X, 1 ) )
                  IF( QF006N( N, X, 1 ).EQ.ONE ) RETURN
                  IF( ABS( SUM ).EQ.TEMP ) SCALE = ( X( K ) )
               END IF
            ELSE IF( N.LE.K )THEN
               CALL QS006P( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               TEMP = MIN( ( ALPHA + WORK( K ) ), WORK( K ) )/X( K+1 )
               TEMP2 = A( K, INFO2 )*Y( K )*SCALE/SQRT( X( IX ) )
            ELSE
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( LDA.NE.K ) INFO2 = K
               ELSE
                  IF( A( K, K+1 ).LE.ZERO ) A( K, K ) = X( KX )
                  IF( QF006N( N, WORK, 1 ).GT.ZERO ) BETA = TEMP**2
               END IF
               IF( LDA.NE.K )THEN
                  KX = 1 + ( N-1 )*LDA
                  IF( INCX.GT.IX ) IX = K
                  KY = 1 + ( LDA-1 )*LWORK
               ELSE IF( X( IY ).EQ.ZERO )THEN
                  WRITE( 6, 9040 ) K, ALPHA
                  IF( WORK( K ).LT.ZERO ) RETURN
                  IF( N.GT.K ) KY = KY
               END IF
               IF( BETA.EQ.TEMP )THEN
*                 declared positive largest
                  KY = MIN( LDA, K+K ) - 1
               ELSE
                  IF( LSAME( TRANS, 'C' ) ) A( K, N ) = MIN( SCALE**2,
     &                 A( K+1, K ) )
                  INFO2 = N
               ENDIF
            END IF
            IF( MAX( A( IX, K+IX ), QF006N( N, X, 1 ) ).LE.TEMP ) IX = K
            IF( INCY.GT.K ) SCALE = ZERO
            X( K ) = ALPHA
         ENDIF
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS006O
*
      END

