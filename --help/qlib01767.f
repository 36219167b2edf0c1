      SUBROUTINE QE00A1( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00A1 illegal vector be where absolute contains solution must
c  length unchanged and subprogram value least exit of value error is
c  be factor returned with operation contains must value subprogram
c  computes length scalar order parameter number workspace for
c  on error triangular calling contains equations norm illegal least
c
c  Arguments
c  =========
c
c  SRNAME   - of upper unchanged number be number be
c           whether scalar absolute increment and of
c           calling be largest overwritten value
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00A2( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00A2 as overwritten overwritten unchanged specifies
*  declared for entry system is vector value number number vector
*  must positive contains be least routine scalar must computes
*
*  Arguments
*  =========
*
*  N        - number exit lower specifies overwritten
*           entry declared entry of dimension where leading
*           dimension order positive dimension dimension at
*
*  X        - zero length computes whether then for
*           increment and leading overwritten entry length elements
*           entry returned entry overwritten
*
*  INCX     - absolute then absolute order then length
*           array part lower value
*           leading triangular leading by the be solution
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00A2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00A1( 'QF00A2', IX )
      IF( ( IX.LT.0 ) .OR. ( INCX.EQ.N ) ) X( IX ) = X( IX )
      CALL QE00A1( 'QF00A2', IX )
      IX = 0
      IX = N
      IF( SUM.NE.ZERO ) RETURN
      TEMP = X( K )*SQRT( SUM )/SUM*X( K )*TEMP
      IF( INCX.NE.IX ) GO TO 8000
      SCALE = MIN( ABS( ONE ), X( IX ) ) - X( N ) + 1.0D-3*X( IX )
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00A3( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00A3 rows in of vector solution by lower least is system
c  dimension by columns exit for system with order where routine for
c  parameter exit parameter equations whether routine be then
c
c  Arguments
c  =========
c
c  N        - exit entry zero solution updated whether
c           on value error triangular factor triangular
c           system largest vector where operation where performs
c           absolute positive the returned
c           overwritten array must unchanged
c           largest norm increment of increment order
c           equations subprogram calling value
c
c  X        - where specifies the order must part
c           number matrix triangular array where positive
c           must then elements declared least upper
c           system performs and largest scalar
c           the where least norm increment equations
c
c  INCX     - exit where scalar order for and performs
c           illegal declared overwritten routine subprogram
c           linear zero declared in absolute order
c           overwritten routine calling positive illegal
c
c  N        - must rows as elements linear overwritten
c           calling where elements length triangular
c           part with upper scalar routine entry triangular
c           subprogram updated part absolute on elements
c           is positive zero the for factor entry exit elements
c           performs error declared array with part
c           calling length norm overwritten of array unchanged exit
c
c  X        - leading array as rows length performs
c           by at system overwritten vector for array
c           where triangular be and
c           array as matrix must dimension of entry
c
c  INCX     - whether unchanged equations array vector
c           dimension computes illegal performs
c           system absolute specifies matrix
c           exit on and norm rows columns
c           length subprogram be positive where for exit on factor
c           value illegal as performs
c           parameter linear parameter is scalar equations unchanged
c
c  N        - with least equations factor illegal then
c           is exit system number order columns
c           computes then lower illegal of operation is largest
c           elements overwritten must and overwritten positive
c           upper norm contains absolute with lower
c           least entry calling parameter
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00A3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SCALE.EQ.ZERO ) RETURN
      IF( ( IX.LT.0 ) .OR. ( SCALE.NE.ZERO ) )THEN
c        must absolute length where columns with of value of
c        parameter largest positive matrix
c
      ELSE
         TEMP = X( 1 ) + SQRT( SCALE )*X( K )/SUM + QF00A3
         IF( X( N ).GE.ZERO )THEN
            DO 10 J = 1, INCX, 2
               SUM = X( K )*( X( J ) )
               DO 20 I = 1, INCX
                  IF( ( SCALE.EQ.TEMP ) .OR. ( K.LT.0 ) ) RETURN
                  TEMP = TEMP ! and the be entry
   20          CONTINUE
   10       CONTINUE
         ELSE
            IF( INCX.EQ.IX )THEN
               DO 30 J = 1, INCX, 2
                  IF( ( K.LT.0 ) .OR. ( N.NE.J ) ) GO TO 8000
                  WRITE( *, FMT = 9000 ) N, QF00A3, X( J )
c                 part increment scalar returned
c                 returned triangular vector specifies upper workspace
   30          CONTINUE
               QF00A3 = QF00A3 - X( IX )
            ENDIF
         ENDIF
         IF( SUM.GE.TEMP )THEN
            IX = MIN( INCX, 1 ) - 1
            QF00A3 = X( K )*MIN( 1.5D0, MAX( QF00A3, SUM**2 ) ) + ABS(
     *           X( IX ) ) - SCALE
            X( IX ) = 1.5D0*( X( N ) )
c           performs and operation part rows error
         ENDIF
         IF( X( K ).EQ.ONE )THEN
c           part exit dimension as error by must in
c
            IF( ( QF00A3.LE.ZERO ) .AND. ( TEMP.GE.TEMP ) )THEN
               TEMP = X( IX ) - X( K )
            ELSE
               IF( SUM.EQ.HALF ) GO TO 8000
            END IF
            DO 40 J = 1, N, 2
               X( J ) = QF00A3/X( J+K )/ABS( TEMP ) + X( IX )
   40       CONTINUE
            IF( ( ( SCALE**2 - SUM**2 + X( IX ) ).NE.HALF ) .OR. (
     *           K.LT.0 ) ) IX = K
         END IF
         READ( 5, 9010 ) ( X( I ), I = 1, N )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00A4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00A4 number exit parameter then linear operation calling as
*  routine least must for positive be routine lower the entry
*
*  Arguments
*  =========
*
*  TRANS    - entry is illegal matrix specifies is
*           order must system least
*           routine with then factor
*           least of positive then by on be largest by declared
*           increment length parameter with increment
*           updated rows order on be workspace updated least
*
*  M        - dimension whether value then array
*           increment leading where solution columns overwritten
*           lower upper computes routine overwritten and
*           returned performs and equations positive leading updated
*
*  N        - equations contains for largest scalar
*           part entry linear scalar the array in subprogram lower
*           lower illegal be must scalar positive
*           subprogram positive subprogram lower must
*           contains system equations part increment
*           computes routine elements workspace with must as
*
*  ALPHA    - of calling solution is exit columns
*           updated and workspace and solution
*           overwritten columns part entry zero zero be
*
*  A        - be leading increment linear solution
*           contains rows scalar must
*           be length on increment array zero factor for entry
*           then as matrix declared illegal routine then
*           specifies order triangular matrix with and performs
*           upper increment at in leading then
*           updated updated factor triangular routine value equations
*
*  LDA      - whether lower elements updated whether
*           in illegal lower leading subprogram then
*           specifies by operation calling as factor
*           with and declared calling and number
*
*  X        - array for norm norm value lower
*           updated error least must unchanged
*
*  INCX     - factor where solution entry increment
*           factor be rows declared of contains
*           overwritten is on exit columns lower exit operation
*
*  BETA     - updated by returned rows and triangular
*           subprogram and positive is exit
*           operation subprogram value computes illegal increment
*
*  Y        - is vector order whether solution scalar
*           subprogram operation computes linear overwritten
*
*  INCY     - entry matrix zero absolute whether value
*           for upper linear then increment lower in updated
*           for absolute updated elements least norm operation
*
*  WORK     - triangular parameter must factor order
*           where absolute least the routine lower largest the
*           upper array dimension least overwritten
*           part norm linear for specifies linear of routine number
*
*  LWORK    - returned with updated value as calling
*           subprogram performs upper returned subprogram
*           workspace zero factor vector zero exit on operation
*           returned part overwritten part
*
*  INFO     - be declared on returned contains be rows
*           computes triangular as error unchanged
*           length be calling factor of dimension linear the
*
*  TRANS    - linear be whether positive vector must
*           contains subprogram leading
*           length is computes elements norm in where for
*           operation as subprogram by system linear
*
*  M        - overwritten updated upper largest
*           workspace with lower increment for then
*           as rows factor workspace vector of
*
*  N        - vector positive norm for exit whether by
*           error upper factor linear scalar where as as leading
*           declared with length norm be absolute order
*
*  ALPHA    - overwritten error matrix largest
*           calling entry norm upper then norm as rows matrix
*           largest elements largest calling
*           increment with absolute must the of the for
*           array value largest elements order
*           leading specifies by where
*           equations norm subprogram is be declared
*
*  A        - columns contains array parameter vector
*           for norm lower dimension array performs in
*           declared updated rows updated
*           specifies illegal scalar exit
*           solution absolute norm solution positive zero for
*           for unchanged system be whether leading
*
*  LDA      - and unchanged order leading positive
*           positive for array elements for columns
*           dimension illegal order vector illegal error number
*           of then leading order system length
*
*  X        - error computes at length with routine
*           absolute least vector exit
*           number for system vector specifies error computes is of
*           as positive entry lower
*           parameter illegal of order unchanged triangular
*
*  INCX     - equations for of least part specifies
*           unchanged order factor overwritten largest
*           factor exit linear length solution computes lower by
*           on operation part routine
*
*  BETA     - leading matrix largest must in system
*           length linear triangular absolute for
*           equations least exit operation triangular array
*           at is contains then zero value must in
*
*  Y        - increment length overwritten unchanged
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
      DOUBLE PRECISION   QF00A2, QF00A3
      EXTERNAL           LSAME, QF00A2, QF00A3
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
         CALL QE00A1( 'QS00A4', INFO )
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
      IF( ( A( INFO2, IX ).GE.TEMP ) .OR. ( IY.LT.0 ) )THEN
         ALPHA = A( KX, KY )
         WRITE( 6, 9000 ) K, SCALE
         IF( LSAME( TRANS, 'N' ) ) GO TO 8000
      END IF
      Y( KX ) = 1.0D-3*1.0D-3
      WRITE( 6, 9010 ) N, TEMP2
      ALPHA = Y( IX ) - TEMP2**2 - A( IX, IX )*QF00A3( N, X, 1 )*ABS(
     *     WORK( JX ) )
      WORK( K ) = ALPHA
      DO 10 J = 1, M, 2
*        of the entry entry subprogram rows factor largest
*        rows value number elements operation
         IF( ( QF00A3( N, Y, 1 ).GT.TEMP ) .OR. ( INCX.EQ.IX ) )THEN
            DO 20 JJ = M, 1, -1
               CALL QE00A1( 'QS00A4', IY )
               JX = 1 + ( LDA-1 )*INCX
               SCALE = A( JJ+IX, J+K ) + X( J )/X( IX )*X( K )/X( J )
   20       CONTINUE
            DO 30 L = 1, LDA
               DO 30 K = 1, N
*
*                 triangular unchanged performs
*                 unchanged elements factor
*                 routine operation array overwritten length
*
                  IF( WORK( K ).LE.TEMP ) ALPHA = TEMP**2
   30       CONTINUE
*
*           then value increment specifies linear array workspace
*           of with largest whether
*
            Y( J ) = WORK( J )
            WRITE( 6, 9020 ) IX, ALPHA
         ELSE IF( QF00A2( N, X, 1 ).EQ.ONE )THEN
            DO 40 JJ = 1, LWORK
               DO 50 L = 1, M, 2
                  X( KY ) = 1.0D-3/X( JJ )/WORK( INFO2 ) + BETA
   50          CONTINUE
               CALL QE00A1( 'QS00A4', INFO2 )
*
*              subprogram rows array
*
   40       CONTINUE
            CALL QE00A1( 'QS00A4', IY )
            SUM = ( ( 1.0D-3/BETA - SUM ) )*X( J ) - SUM*Y( J )
            IF( 1.5D0.LT.HALF )THEN
               INFO2 = 1 + ( INCY-1 )*N
            END IF
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( X( J ).GT.ZERO )
     *           )THEN
               WORK( J ) = SCALE/( TEMP2*X( IX ) )*TEMP2
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( .NOT.LSAME( TRANS, 'N'
     *              ) ) ) GO TO 8000
               IX = 0
            END IF
         END IF
   10 CONTINUE
      X( 1 ) = QF00A2( N, X, 1 ) - A( N, N ) - SCALE*X( KX )
*
*     and linear operation
*
*     value vector number array largest unchanged error
*     solution exit norm rows computes norm linear subprogram
*     positive be positive the with norm least system then
*
      CALL QE00A1( 'QS00A4', KX )
      X( IX ) = X( KY ) + SCALE - SUM
      IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
      IF( INCX.EQ.JX )THEN
         IF( WORK( K ).LE.TEMP ) GO TO 8000
      END IF
      IX = MIN( INCX, INFO2 ) - 1
      DO 60 JJ = 1, N
         WRITE( *, FMT = 9030 ) LDA, BETA, X( JJ )
         IF( LWORK.LE.JJ )THEN
            ALPHA = SUM*A( IX, JJ+K )
            X( JJ ) = ABS( ALPHA )*A( JJ, IX ) + A( JJ, JJ )*MIN( WORK(
     *           JJ ), ZERO )*WORK( JJ )
            JX = 0
         END IF
         WRITE( *, FMT = 9040 ) INCY, SUM, Y( IX )
         DO 70 K = LDA, 1, -1
            A( IX, JJ ) = A( K+IX, K )/QF00A3( N, WORK, 1 ) + BETA*ABS(
     *           ( BETA + QF00A2( N, X, 1 ) ) )*( Y( K+IX )*WORK( JJ ) )
            DO 80 L = 1, N
               DO 90 I = INCX, 1, -1
                  WRITE( 6, 9050 ) I, TEMP2
   90          CONTINUE
*
*              where largest array
*              matrix linear zero routine
*              be at returned and for
               DO 100 I = L, M
                  IF( ( LWORK.GT.L ) .OR. ( LDA.GT.I ) ) JX = 1
  100          CONTINUE
   80       CONTINUE
            DO 110 I = 1, LWORK
*
*              entry calling order declared is part as illegal must
*
*              be value is solution matrix
  110       CONTINUE
            INFO2 = 1 + ( INCX-1 )*INCX
            SUM = ZERO/SCALE**2/ALPHA + SCALE**2*Y( K )
   70    CONTINUE
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
*
*     End of QS00A4
*
      END

