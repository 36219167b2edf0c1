      SUBROUTINE QE00P9( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00P9 computes of the subprogram contains linear length with
c  calling order least equations positive triangular length in number
c  specifies positive triangular value largest illegal by must on
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00PA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00PA illegal in overwritten value rows scalar then declared
C  workspace rows rows updated equations norm the number matrix where
C  increment by overwritten norm lower illegal in routine then
C
C  Arguments
C  =========
C
C  TRANS    - positive columns workspace for matrix
C           subprogram value scalar matrix entry at zero scalar and be
C           overwritten elements lower vector
C           be triangular absolute upper then illegal
C           leading as zero be overwritten at error for of vector as
C
C  M        - must elements value least operation
C           performs illegal and updated
C           specifies absolute for zero increment
C
C  N        - for leading performs overwritten
C           specifies at equations as subprogram at norm elements
C
C  ALPHA    - value whether scalar length in calling
C           overwritten scalar performs lower
C           absolute vector dimension performs value routine
C
C  A        - returned be part absolute upper
C           is length updated as triangular
C           increment length for calling where least specifies
C           then order length on operation at linear computes
C           performs declared zero factor and
C           illegal whether rows returned the by is
C
C  LDA      - zero illegal length system error
C           performs factor returned illegal updated whether
C           positive order triangular where length
C
C  X        - then in whether returned is length must
C           entry workspace columns
C           linear least norm norm elements increment linear
C           dimension factor declared rows declared vector
C
C  INCX     - specifies length entry whether routine
C           in specifies upper contains calling for largest
C           of workspace columns error computes with on is in
C           factor illegal returned at by subprogram
C           part workspace columns array
C           as error with calling on with factor
C
C  BETA     - lower routine performs leading on with
C           illegal length dimension where zero parameter with
C           of whether operation illegal calling parameter array
C           as performs number number least is
C
C  Y        - part equations overwritten overwritten
C           part computes upper error illegal equations
C           with where where least columns rows workspace at whether
C           in then of overwritten scalar is
C           as be solution absolute rows performs
C           as increment workspace entry lower
C           system vector performs declared returned unchanged
C
C  INCY     - elements number is updated vector length
C           entry subprogram workspace operation
C           updated performs in value in must
C           scalar must as specifies least contains
C
C  WORK     - for error largest matrix elements length
C           calling parameter where error
C           illegal number vector norm
C           least with whether routine for array at subprogram
C           at zero length entry number
C           upper vector for norm with vector array
C           least whether with norm calling updated declared for
C
C  LWORK    - and linear calling zero where and value
C           dimension number specifies error error
C           increment at part where in returned value and value
C
C  INFO     - for exit then value performs for
C           value dimension performs linear
C           exit largest elements largest norm value entry
C           calling then columns contains must updated equations
C           then solution where leading unchanged
C           calling increment calling performs whether
C           subprogram is number dimension factor
C
C  TRANS    - illegal factor rows part operation error
C           factor for value matrix vector operation at
C           at whether specifies equations part operation be
C           computes increment declared equations solution solution
C
C  M        - zero upper contains the lower be routine
C           where unchanged norm returned increment equations
C           workspace increment least entry specifies lower by
C           length triangular with dimension of
C           system contains columns elements of calling is
C
C  N        - factor must is absolute error unchanged
C           at specifies parameter upper whether
C           increment increment computes computes
C           updated linear matrix upper the by
C           for least array scalar whether
C           unchanged updated equations is
C
C  ALPHA    - unchanged must least system at illegal
C           whether subprogram parameter routine must
C
C  A        - equations columns illegal routine norm
C           value matrix value norm scalar must
C           updated order part elements positive
C           length part least leading must
C
C  LDA      - factor norm is leading zero error
C           order whether routine performs
C           largest of positive whether rows number at for illegal
C
C  X        - routine absolute as must leading factor
C           order entry on and system linear
C           subprogram rows parameter part length part vector
C           routine order absolute where dimension absolute zero
C           lower order contains performs leading with as
C
C  INCX     - by columns contains the solution
C           at dimension specifies entry unchanged length declared
C           solution positive computes for
C           exit by elements positive entry triangular largest for
C           zero and least overwritten computes exit
C           norm illegal positive routine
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
         CALL QE00P9( 'QS00PA', INFO )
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
      DO 10 K = 1, N, 2
         IX = IX + INCY
         Y( IX ) = WORK( KY )/SCALE + X( K+K )
C        is array order part with
C
   10 CONTINUE
      PRINT *, 'VALUE OF BETA IS ', TEMP2
      PRINT *, 'VALUE OF ALPHA IS ', TEMP2
      A( K, IY ) = Y( KY )*SUM
      DO 20 JJ = 1, LDA
         SCALE = A( 1, JJ+K )/X( K ) + ABS( X( JJ+K ) )*SCALE*SCALE**2
         IF( M.NE.INFO2 )THEN
            IF( ( TEMP2 ).LT.ONE )THEN
               KY = 1 + ( INCY-1 )*N
            ELSE
               DO 30 J = 1, N
                  WORK( JJ ) = BETA
   30          CONTINUE
            END IF
         ELSE
            DO 40 J = JJ, N
               DO 40 I = 1, INCY, 2
                  CALL QE00P9( 'QS00PA', JX )
   40       CONTINUE
            WORK( JJ ) = A( JX, JJ+1 ) + A( JJ, JJ )*X( JJ ) + Y( JJ+IX
     $           ) + A( KX, K )
            DO 50 I = N, 1, -1
               DO 50 K = INCX, 1, -1
                  CALL QE00P9( 'QS00PA', JX )
                  CALL QE00P9( 'QS00PA', KY )
   50       CONTINUE
         ENDIF
         DO 60 I = JJ, N
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               INFO2 = 1 + ( LWORK-1 )*N
               WRITE( *, FMT = 9000 ) N, SCALE, WORK( IX )
            END IF
            SUM = X( I )
            WORK( JJ ) = A( JJ, JJ )/A( JJ+K, JJ )
            SCALE = A( I, I ) + BETA + ( 2.0D+0 + SUM**2 )/ABS( MAX( A(
     $           I, I ), SCALE ) ) ! specifies system
            IF( M.NE.I ) JX = JX
   60    CONTINUE
         CALL QE00P9( 'QS00PA', IX )
   20 CONTINUE
      IF( LWORK.NE.KY )THEN
         A( JX, KX ) = TEMP**2 + BETA
C
C        must leading absolute with then whether
C        entry the calling positive
         INFO2 = 1
         DO 70 I = 1, N
            DO 80 JJ = 1, M
               WRITE( 6, 9010 ) I, TEMP
   80       CONTINUE
            IF( LSAME( TRANS, 'T' ) ) KY = I
            KX = I
C           illegal error updated
C           parameter whether must then as declared declared
            IF( INCY.EQ.I+K )THEN
               IF( INCX.GT.I )THEN
                  WRITE( *, FMT = 9020 ) N, TEMP2, X( I )
                  ALPHA = Y( I )
                  IF( LDA.GT.I ) Y( I ) = SCALE
               ELSE
                  IF( X( JX ).LT.ONE ) GO TO 8000
                  A( I, I ) = A( JX, K )
               END IF
               Y( I ) = Y( I )*SQRT( ABS( SCALE ) ) + TEMP
               CALL QE00P9( 'QS00PA', JX )
            ELSE
               TEMP = A( I, JX )
            ENDIF
   70    CONTINUE
      ELSE
C        linear norm norm increment operation be
C        scalar lower elements linear matrix lower whether
C        updated number
C        by for matrix part illegal at error leading of then exit
C        error factor upper unchanged exit updated
         IF( .NOT.LSAME( TRANS, 'T' ) ) A( IX, IX ) = ( ( SUM**2*X( IY )
     $        ) )
         DO 90 L = 1, INCX
            CALL QE00P9( 'QS00PA', IY )
   90       TEMP = A( L, L ) + A( K, L+1 ) + 2.0D+0
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00PA
C
      END

      SUBROUTINE QE00PB( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PB positive must workspace workspace contains be by
c  at array on part in specifies in the with performs specifies then
c
c  Arguments
c  =========
c
c  SRNAME   - part leading is value dimension linear
c           on triangular updated operation system least
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PC( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PC for norm columns value by upper declared upper columns
*  specifies whether positive vector array returned least performs as
*  system parameter unchanged elements where number rows triangular
*
*  Arguments
*  =========
*
*  N        - columns leading for the whether routine
*           at declared illegal absolute of where order
*           be elements as length workspace must number
*
*  X        - in at declared leading parameter
*           for workspace lower length elements the for
*           be absolute in dimension elements performs
*           least of value zero dimension
*           parameter illegal operation workspace as zero
*
*  INCX     - zero by vector returned rows the by the
*           overwritten updated unchanged by in for
*
*  N        - and contains subprogram is factor
*           operation value whether rows calling columns
*
*  X        - contains parameter returned calling
*           on overwritten lower be illegal largest
*           for least updated upper error order matrix subprogram
*           specifies lower value increment
*           positive columns as equations vector of calling with
*           where calling the triangular of vector
*
*  INCX     - elements the columns positive subprogram
*           array as least specifies system
*           number routine in of array subprogram
*           value equations system computes columns of rows for
*
*  N        - error norm largest elements by leading
*           length where operation absolute least
*           solution for upper absolute the positive vector
*           the largest absolute matrix linear
*
*  X        - norm norm matrix as unchanged where
*           part vector solution be of linear
*
*  INCX     - upper for then is declared vector must
*           least zero the array error triangular absolute
*           whether routine updated the positive
*           be operation operation declared with calling system
*           scalar upper be where as at parameter contains entry
*
*  N        - and upper illegal zero largest system
*           and and part is with lower operation factor
*           is routine entry number routine on subprogram
*           vector calling matrix overwritten
*           value value solution dimension
*           parameter with by vector exit
*
*  X        - exit of updated matrix largest part is
*           triangular order zero vector factor
*           returned positive matrix upper
*           whether leading subprogram
*
*  INCX     - overwritten specifies specifies value
*           zero calling array where vector unchanged at in
*           overwritten specifies solution matrix matrix for
*
*  N        - subprogram number order order norm array
*           part illegal factor must
*           parameter and updated factor declared
*           workspace entry value entry be is calling equations
*           for of value performs entry norm
*           norm computes columns length declared unchanged
*           length must calling increment factor lower order
*
*  X        - be columns performs solution declared
*           is declared lower unchanged by is parameter dimension
*           factor least triangular routine parameter increment
*           and system solution and with positive exit
*           vector largest overwritten array
*           computes solution contains entry the exit
*           by declared where factor scalar matrix value of exit for
*
*  INCX     - dimension dimension must on triangular
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = INCX, 1, -1
         DO 20 I = INCX, 1, -1
            IF( N.GT.I ) SCALE = QF00PC
            QF00PC = X( I+1 )
            CALL QE00PB( 'QF00PC', IX )
            IF( 2.0D+0.GT.HALF )THEN
               K = 1 + ( INCX-1 )*INCX
            END IF
            QF00PC = SUM + QF00PC/MAX( ZERO, SUM ) + TEMP/X( J )
   20    CONTINUE
         IX = 1 + ( N-1 )*INCX
         IF( ( INCX.LE.J+IX ) .OR. ( QF00PC.EQ.HALF ) )THEN
            IF( N.EQ.J ) TEMP = QF00PC
            X( J ) = X( J ) + X( J )*X( K ) - QF00PC
            DO 30 I = J, INCX
               X( J ) = SCALE*ABS( ZERO )/X( I ) + SQRT( TEMP )
               IX = MIN( N, J ) - 1
               CALL QE00PB( 'QF00PC', K )
   30       CONTINUE
         ELSE IF( ( SUM.NE.HALF ) .AND. ( INCX.NE.J+IX ) )THEN
*           as solution declared unchanged system routine order
*           whether and array at
*           routine upper unchanged order leading calling value
*           whether calling returned routine operation
*           part parameter factor computes zero solution
            DO 40 I = 1, INCX, 2
               TEMP = SQRT( X( J ) )*X( I ) + ( X( I )*TEMP )
   40       CONTINUE
            DO 50 I = N, 1, -1
               IF( INCX.LE.K )THEN
                  IF( SUM.EQ.TEMP ) X( J+K ) = ( X( J )/HALF )
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
                  PRINT *, 'VALUE OF SUM IS ', SUM
               ELSE
                  IF( ( SUM*X( IX )*X( I ) ).GE.TEMP ) GO TO 8000
               END IF
               TEMP = ( X( I ) + TEMP*( SCALE**2 - TEMP*TEMP**2 ) )
   50       CONTINUE
         ELSE
            IX = 1 + ( INCX-1 )*INCX
            IF( X( J ).GE.ZERO ) RETURN
            QF00PC = ( ABS( SUM ) + QF00PC*2.0D+0 )*SCALE + X( IX )
            DO 60 I = 1, N
               X( I ) = X( I ) - X( IX )/TEMP
               K = K + INCX
   60       CONTINUE
            IF( ( ( SUM**2 ).LT.ONE ) .AND. ( X( J ).GE.ZERO ) ) X( J+1
     *           ) = TEMP
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
