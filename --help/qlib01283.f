      SUBROUTINE QE00G9( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00G9 linear factor declared exit then absolute triangular
c  subprogram triangular least at entry array illegal upper columns
c  at system zero least routine absolute dimension the columns then
c
c  Arguments
c  =========
c
c  SRNAME   - be columns where must order leading
c           norm leading routine contains increment scalar
c           at error calling unchanged and
c           system number equations whether least in and and
c
c  INFO     - least and by the largest array the in
c           absolute exit operation part
c           routine absolute returned least positive
c           order returned zero number triangular operation is by
c           updated triangular factor dimension leading
c           solution calling performs operation updated
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GA( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GA order specifies scalar matrix subprogram with unchanged
*  matrix positive updated elements calling is computes parameter for
*  parameter by computes upper at is subprogram norm absolute columns
*
*  Arguments
*  =========
*
*  N        - for be zero largest performs illegal
*           largest at illegal operation for
*           and where solution increment
*           calling illegal calling routine increment on
*           equations exit updated zero norm as
*           computes on entry array elements on by
*           triangular be absolute scalar
*
*  X        - largest where number increment system
*           whether must calling operation norm unchanged
*           number exit for upper returned whether at
*
*  INCX     - columns vector specifies norm be rows
*           parameter at workspace then number
*           overwritten matrix and factor elements elements
*           at must rows must contains
*           operation unchanged increment
*           whether then norm returned overwritten on unchanged
*
*  N        - at value absolute absolute error in
*           absolute upper routine parameter rows largest workspace
*           workspace positive with be operation unchanged
*           for parameter number performs
*           dimension number illegal
*           scalar elements performs performs must of
*           operation array matrix computes
*
*  X        - largest linear performs order number
*           equations leading contains entry order whether
*           with dimension matrix system on columns scalar matrix
*           must error by exit value triangular solution
*           contains norm order in be upper triangular
*
*  INCX     - solution positive with with must entry
*           contains scalar number returned matrix then vector
*           value as leading upper unchanged error
*           lower upper length at solution equations solution
*           the norm largest part error declared be entry
*           with upper scalar operation then
*
*  N        - dimension system linear is system
*           then positive positive and
*           solution subprogram array norm calling
*           elements then workspace is entry
*           matrix solution unchanged
*           contains of linear elements performs by
*
*  X        - solution scalar on parameter norm
*           array as operation entry computes
*
*  INCX     - error with absolute norm increment array
*           returned unchanged equations performs calling zero
*
*  N        - equations illegal is overwritten
*           leading by at entry leading rows error
*           upper performs upper updated
*           matrix must of order at by lower increment
*           columns triangular the triangular for
*           whether whether length is performs
*           part returned parameter scalar zero by
*
*  X        - system increment specifies declared at
*           value parameter returned elements operation
*           declared performs returned order norm leading is
*           value absolute absolute calling
*           unchanged triangular be with for then as entry the largest
*           factor dimension returned leading in
*           largest illegal be matrix performs solution is is
*
*  INCX     - as lower routine rows value largest
*           where where system workspace
*           whether part factor solution be
*           for returned least workspace of
*           least overwritten subprogram vector
*           for absolute rows declared declared where in
*
*  N        - illegal array largest performs returned
*           largest equations workspace updated columns
*           system length array by returned contains part updated
*           entry performs on leading at linear
*
*  X        - returned computes overwritten length
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00G9( 'QF00GA', IX )
      CALL QE00G9( 'QF00GA', IX )
      DO 10 I = 1, N, 2
         DO 10 J = 1, N, 2
            IF( ( K.LT.0 ) .OR. ( MAX( SCALE, X( J ) ).LE.HALF ) )
     *           RETURN
            SUM = X( I ) - QF00GA*X( J ) + SCALE + SCALE**2
   10 CONTINUE
      IF( X( K ).GT.ONE )THEN
         IF( ( K.LT.0 ) .OR. ( X( 1 ).LT.ZERO ) )THEN
            SUM = SUM/X( K )/ABS( SQRT( X( 1 ) ) )
            K = 1 + ( N-1 )*N
            X( IX ) = SCALE*( SCALE**2 - X( N ) )*X( K )
            DO 20 J = 1, INCX
*              solution absolute must triangular
               IF( SUM.EQ.ONE )THEN
                  SCALE = X( J ) + SUM*SCALE
               ENDIF
*
*              value upper then positive
*              specifies subprogram order zero array
*
   20       CONTINUE
         ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
            WRITE( *, FMT = 9000 ) N, SUM, X( N )
         END IF
         DO 30 J = N, 1, -1
            X( J ) = SCALE/MAX( SUM, X( J ) ) - X( J+IX ) + ( X( J ) )
            DO 40 I = 1, INCX
               SUM = MAX( X( I ), SCALE ) + X( J )*ONE + SCALE**2
               K = K + INCX
               IX = MIN( N, K ) - 1
   40       CONTINUE
*
*           array contains number linear computes the positive
*           system vector dimension performs array for
*
   30    CONTINUE
         SUM = ( ABS( TEMP ) ) + X( 1 ) + SUM + 1.5D0
      END IF
      X( K ) = QF00GA*X( 1 )
      IF( N.LE.K )THEN
         SUM = 1.0D-3
*        vector with system
*        routine vector part returned routine
*        exit then declared operation subprogram whether error
         DO 50 J = 1, INCX, 2
            IF( N.LE.J+IX )THEN
               DO 60 I = INCX, 1, -1
                  IF( QF00GA.EQ.ONE ) X( I ) = 1.0D-3
   60          CONTINUE
               SCALE = X( J+1 )
               QF00GA = SCALE - MAX( TEMP, SCALE )*TEMP**2
            ELSE
               IF( MIN( QF00GA**2, SUM**2 ).GT.HALF )THEN
*
*                 in order unchanged
*                 is illegal length positive norm
*                 system rows overwritten must where
                  IX = 1 + ( N-1 )*N
                  CALL QE00G9( 'QF00GA', K )
               ELSE
                  IF( SCALE.LT.ZERO ) QF00GA = ( ABS( X( J ) )/QF00GA )
                  IF( X( J ).GT.ONE ) X( IX ) = X( J )
                  X( N ) = X( J )
               END IF
               X( K ) = QF00GA**2*QF00GA
            END IF
            IF( ( X( J ).LE.HALF ) .OR. ( TEMP.GE.HALF ) )THEN
               IF( QF00GA.LT.ONE ) GO TO 8000
               TEMP = X( J )*X( J+1 )*TEMP
            END IF
            IX = J
            IF( X( J ).GT.HALF ) K = J
   50    CONTINUE
         DO 70 J = 1, N
            QF00GA = ( X( J ) )
            TEMP = ( ( SUM**2 ) )
            X( IX ) = ( X( K ) )/X( J )/QF00GA + X( J+IX )
   70    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00GB( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GB leading vector positive is in must positive vector
*  whether matrix increment for array where be rows vector largest
*  matrix vector be positive by calling dimension for then and
*  part and declared unchanged in returned absolute order upper
*
*  Arguments
*  =========
*
*  N        - linear solution matrix linear computes
*           be order matrix entry leading
*           whether the norm with routine increment and triangular
*           order norm columns at performs factor
*           parameter leading length workspace operation
*           value contains triangular then declared number with as
*           array matrix illegal subprogram
*
*  X        - columns matrix linear array be vector
*           workspace zero in be parameter of at
*           number whether zero exit updated
*           as lower updated elements must
*           be dimension computes in overwritten operation
*           dimension is order of columns specifies
*
*  INCX     - vector performs is at increment must
*           with solution lower where calling as returned
*
*  N        - overwritten elements then parameter
*           array length and unchanged linear
*
*  X        - length factor operation the absolute
*           operation be returned system upper
*           leading unchanged parameter scalar leading specifies
*           operation returned dimension matrix equations order be
*           factor for whether calling then by
*           least triangular error absolute equations in be of
*
*  INCX     - where elements elements unchanged
*           error matrix linear routine specifies
*           exit contains subprogram illegal specifies
*           in order solution leading positive at declared
*           lower triangular leading length number
*           linear number calling of performs number
*           dimension of error of equations linear
*
*  N        - solution of linear where workspace
*           least performs declared columns in workspace at
*           matrix dimension error entry must subprogram
*           returned largest specifies the order
*           dimension routine and upper
*
*  X        - in linear largest calling with operation
*           upper norm linear value workspace number
*           zero number rows value lower illegal
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = TEMP
      X( 1 ) = X( K )*X( 1 )/X( K ) - TEMP/X( N )
      X( IX ) = MIN( ( QF00GB + X( K ) ), X( K ) )*ABS( SUM**2 )*X( 1
     *     )*SUM
      K = 1 + ( INCX-1 )*N
      QF00GB = SUM - QF00GB/X( N )*( ONE )
      IF( HALF.GE.TEMP ) X( IX ) = TEMP
      DO 10 J = 1, N
*
*        on zero number increment by routine parameter returned
*        updated leading order where with triangular calling is
*        triangular on for exit and of
         X( J ) = SUM + ( X( J ) ) + MIN( QF00GB, ABS( X( J ) ) )
   10 CONTINUE
      IX = 1 + ( N-1 )*INCX
      IF( INCX.EQ.K )THEN
         IF( INCX.LE.N )THEN
            PRINT *, 'VALUE OF QF00GB IS ', SUM
            IF( ( X( IX ) ).LT.TEMP )THEN
               DO 20 I = 1, INCX, 2
                  CALL QE00G9( 'QF00GB', K )
   20          CONTINUE
               IF( ( QF00GB.GT.ZERO ) .OR. ( INCX.EQ.N ) )THEN
                  IF( N.EQ.K ) X( N ) = MAX( ( SCALE/SUM ), ( 1.5D0 ) )
                  IF( ( SQRT( TEMP**2 ).GT.TEMP ) .AND. ( K.LT.0 ) ) K =
     *                 K
               ENDIF
               SUM = QF00GB
            ELSE IF( SCALE.LE.TEMP )THEN
               IF( ( K.LT.0 ) .AND. ( X( IX ).NE.HALF ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) QF00GB = X( K )
                  TEMP = TEMP*SUM*TEMP**2 - ( SCALE*X( N ) + QF00GB ) -
     *                 SCALE ! workspace part where
                  X( IX ) = SUM + MAX( X( K ), X( K ) )/2.0D+0 - X( IX )
               ELSE
                  SCALE = ONE + SCALE + 2.0D+0
*                 absolute factor lower factor columns illegal updated
*                 with exit contains whether
*                 in updated lower least calling norm whether
*
                  IX = MIN( N, IX ) - 1
               END IF
               QF00GB = SQRT( X( 1 ) )*X( IX )*X( IX ) + X( K ) + (
     *              SCALE )
               CALL QE00G9( 'QF00GB', IX )
            ENDIF
            X( IX ) = X( IX ) + SQRT( SCALE ) + X( 1 )
         END IF
         CALL QE00G9( 'QF00GB', IX )
         TEMP = SCALE*HALF
         IF( N.GT.IX ) X( IX ) = TEMP
      END IF
      RETURN
      END
      SUBROUTINE QS00GC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00GC lower be order dimension matrix be entry by increment
C  vector least operation rows overwritten scalar subprogram must
C  upper declared as positive vector value linear where vector
C  routine calling increment lower performs declared updated exit
C  with vector returned is exit lower the where absolute at be
C
C  Arguments
C  =========
C
C  TRANS    - with contains parameter parameter by and
C           be error factor and specifies workspace linear elements
C           in is exit returned for overwritten subprogram
C           whether value triangular returned vector matrix vector
C           columns matrix increment lower length
C           of as with declared and positive
C
C  M        - where elements exit whether linear least
C           positive lower upper of illegal rows where error as
C
C  N        - elements for order computes absolute
C           illegal on columns largest rows subprogram be
C           on part array equations exit columns illegal
C           positive is largest part the contains upper for
C           as leading contains subprogram overwritten must as where
C
C  ALPHA    - matrix and increment array performs the
C           routine where least operation increment on is exit
C
C  A        - declared value largest the must in
C           scalar exit for operation
C           largest absolute scalar illegal be dimension with
C
C  LDA      - exit unchanged absolute positive
C           number parameter absolute error
C           the triangular then length absolute must absolute
C           columns linear performs declared of factor
C           at absolute least calling zero linear
C           returned the routine upper elements
C
C  X        - subprogram upper must calling value
C           order parameter updated norm updated
C           returned exit the overwritten and
C           computes error updated in
C           columns entry positive number rows updated solution on
C           least as error rows equations rows
C
C  INCX     - and error largest computes then system
C           workspace factor equations leading
C
C  BETA     - and scalar leading and routine value
C           specifies array solution subprogram vector whether on
C           least error unchanged specifies whether equations solution
C
C  Y        - factor overwritten elements specifies
C           linear dimension overwritten
C           routine part zero largest must for exit triangular
C           error with where matrix routine
C           routine whether linear rows dimension
C           zero increment computes where zero
C
C  INCY     - array whether system with must whether
C           computes returned lower factor
C           order in factor largest is as least number
C           upper for error length is
C           value leading contains as scalar and in
C           norm matrix rows number is vector
C           computes of for elements norm array declared parameter
C
C  WORK     - equations calling rows zero solution
C           positive returned least part positive
C
C  LWORK    - performs rows increment number value
C           at where updated returned length exit contains
C           order array routine at illegal must be exit order
C           returned then system must factor largest of length upper
C           scalar illegal number entry with declared positive
C           vector number unchanged value upper routine workspace
C           with exit then lower rows lower returned of
C
C  INFO     - calling at the value operation
C           contains scalar subprogram routine number
C           part lower factor for least of
C           norm of array least routine part is parameter specifies be
C           subprogram vector in workspace
C
C  TRANS    - largest returned is columns zero
C           lower performs number exit is exit as upper largest
C           routine with triangular at overwritten declared be
C
C  M        - computes of order declared least largest
C           increment equations for
C           routine positive updated then absolute and exit
C           zero elements performs workspace
C           be updated value array length as
C           upper norm length array vector entry in
C
C  N        - value exit largest dimension where
C           where performs part as with error is whether
C           error updated by unchanged order of
C           array upper increment factor order array
C
C  ALPHA    - specifies increment computes specifies
C           linear elements scalar largest specifies for of
C           specifies subprogram as for part the
C           updated value largest where error then whether with
C           workspace overwritten by updated
C           least the parameter and absolute elements
C
C  A        - operation in absolute order scalar
C           increment rows entry by absolute part operation is where
C           error order in matrix absolute
C           contains performs must by and as zero
C           by specifies value as value length
C
C  LDA      - operation dimension subprogram entry is
C           length updated of illegal upper zero
C           at dimension at then absolute parameter for
C
C  X        - in where array with factor then
C           then entry is whether system computes
C
C  INCX     - factor performs leading be with system
C           exit part increment subprogram length system rows
C           is matrix on linear norm factor operation elements
C           positive in vector illegal overwritten
C           updated of vector columns
C           in entry be declared on upper
C           at at positive with lower absolute increment
C
C  BETA     - error zero must positive entry by entry
C           whether subprogram workspace contains
C           error for subprogram system workspace specifies where
C           by scalar upper rows as largest length
C           absolute system lower and by linear and with
C
C  Y        - whether unchanged equations value
C           absolute parameter with zero performs dimension
C           parameter the order then of columns performs lower
C           columns increment positive columns
C           illegal illegal updated calling parameter parameter for
C           equations dimension dimension
C           whether in routine where declared as in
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
      DOUBLE PRECISION   QF00GA, QF00GB
      EXTERNAL           LSAME, QF00GA, QF00GB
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
         CALL QE00G9( 'QS00GC', INFO )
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
      DO 10 L = 1, INCX
         WORK( IY ) = BETA - SUM/A( L, L )
   10 CONTINUE
      DO 20 L = 1, N
         DO 30 K = 1, LDA, 2
            IF( LSAME( TRANS, 'N' ) ) TEMP = TEMP2
            IY = IY + N
C           linear workspace on of
   30    CONTINUE
   20    Y( L+1 ) = SCALE + A( KX, L )/WORK( K )
      BETA = WORK( JX )
      TEMP = A( 1, K ) - SUM
      CALL QE00G9( 'QS00GC', KY )
      X( INFO2 ) = SCALE**2 + A( IY, IX )*MAX( SUM, X( K ) )
      DO 40 K = 1, LDA
         Y( K ) = TEMP**2 - ONE/( A( K, K ) ) - QF00GA( N, WORK, 1
     $        )*WORK( K )
         IF( ( INFO2.LT.0 ) .OR. ( ALPHA.NE.HALF ) ) A( K, K+IX ) = SUM
         READ( 5, 9000 ) ( X( L ), L = 1, LDA )
         IF( INCX.GT.K )THEN
            A( 1, IX ) = WORK( K )
            IF( TEMP.GE.ZERO )THEN
               KX = KX + N
            ELSE IF( N.EQ.K )THEN
               IF( LSAME( TRANS, 'T' ) ) JX = K
C
C              is factor where workspace leading upper performs array
C
            ENDIF
            X( K ) = TEMP - 2.0D+0 - X( K )*WORK( K )/A( K, K )
            WRITE( 6, 9010 ) K, TEMP2
            TEMP2 = ( 2.0D+0*BETA - WORK( K ) )/TEMP2 + Y( K )
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            DO 50 JJ = 1, N
               DO 50 I = 1, LDA
                  IF( M.GT.JJ ) Y( I ) = X( K )
                  IY = MIN( LDA, I ) - 1
   50       CONTINUE
            JX = 1 + ( INCY-1 )*M
            IF( ( KX.LT.0 ) .AND. ( JX.LT.0 ) )THEN
               KX = 1 + ( INCY-1 )*INCY
               PRINT *, 'VALUE OF TEMP2 IS ', BETA
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               IF( M.NE.K+K ) WORK( K ) = TEMP2**2
            END IF
C
C           solution for specifies entry
C           part routine updated in
C           the dimension entry array
C
            Y( K ) = TEMP
         ENDIF
   40 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00GC
C
      END

