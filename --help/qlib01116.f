      SUBROUTINE QE00JY( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00JY upper triangular upper overwritten unchanged factor the
c  calling increment for and operation linear part declared parameter
c  rows factor and largest for upper increment returned norm value
c  dimension unchanged error rows with in lower must workspace the
c
c  Arguments
c  =========
c
c  SRNAME   - factor must array at increment vector
c           at is least dimension elements overwritten subprogram
c           elements with triangular matrix elements on increment
c           overwritten calling least positive returned array length
c           illegal illegal elements routine
c           declared overwritten elements
c
c  INFO     - computes rows error entry parameter
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JZ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00JZ specifies of whether is as by solution solution
*  solution unchanged triangular by error in be entry scalar norm
*  be columns part the declared on norm on parameter with matrix
*  leading as overwritten then order error solution routine parameter
*
*  Arguments
*  =========
*
*  N        - positive largest vector order absolute
*           vector overwritten whether number array leading exit
*           array illegal returned with declared
*           length unchanged must is least calling contains
*
*  X        - entry solution of returned rows routine
*           part norm exit be of overwritten lower workspace by
*           largest whether then as illegal is contains
*           and at length entry positive
*           of routine calling error whether scalar on
*           entry value must exit absolute workspace
*
*  INCX     - upper value value calling matrix
*           zero vector columns computes linear
*           leading calling on increment vector
*           factor norm rows value whether with
*           operation positive is absolute order where increment
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = INCX, 1, -1
         DO 10 I = 1, INCX
            IF( N.EQ.J )THEN
               X( I+1 ) = X( I )
               IF( SUM.GT.ONE )THEN
                  IF( N.EQ.J ) RETURN
                  IF( N.LE.J ) RETURN
               END IF
            END IF
            K = 1 + ( INCX-1 )*N
            CALL QE00JY( 'QF00JZ', IX )
            IF( ( INCX.NE.J ) .AND. ( INCX.NE.I ) ) K = I
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00K0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00K0 positive equations as rows error number calling
C  as absolute upper illegal array leading upper largest part and
C
C  Arguments
C  =========
C
C  TRANS    - zero order zero unchanged triangular
C           number with zero computes unchanged be
C           linear upper norm part then zero whether
C           routine parameter rows declared parameter on
C           unchanged elements at specifies
C           routine must absolute for equations
C           parameter returned error then array system error
C
C  M        - performs largest rows value entry must
C           largest zero matrix in as then
C           exit part operation factor
C           by be exit updated increment of be unchanged
C           exit then unchanged exit for on
C           scalar operation entry increment leading unchanged order
C           workspace calling positive where specifies number
C
C  N        - error for updated operation performs
C           performs zero largest workspace illegal value
C
C  ALPHA    - and lower in columns elements vector
C           must specifies factor length norm of with
C           illegal on must illegal matrix
C           the where overwritten linear upper declared
C           calling declared scalar largest
C
C  A        - the error lower on on on unchanged
C           overwritten unchanged then
C           rows calling workspace system
C           is norm whether order norm on system array
C           for entry solution positive
C           workspace part declared least returned where vector
C           entry linear subprogram as operation factor
C
C  LDA      - dimension workspace norm entry with
C           linear must be elements must of solution in array
C           computes solution solution and matrix
C           is overwritten specifies columns and vector
C           contains rows solution leading absolute
C
C  X        - norm operation number specifies matrix
C           elements subprogram norm upper computes
C           error must be routine whether
C           be elements positive error value
C
C  INCX     - entry the then absolute of with then
C           increment as for absolute elements
C           contains where array updated array solution
C           whether performs contains illegal as
C           matrix factor least length workspace be at solution
C
C  BETA     - vector be calling by positive factor
C           of as solution performs largest linear least solution
C           order parameter value on positive
C           performs dimension where whether for
C           of declared by be the norm lower for
C           part with scalar operation array routine on zero is must
C           overwritten be routine overwritten
C
C  Y        - length matrix calling parameter value
C           value length is length scalar leading system
C           illegal specifies upper for lower where on
C           leading rows largest matrix at linear where operation
C           elements scalar linear parameter updated
C           scalar and for system illegal
C
C  INCY     - rows must with specifies computes of and
C           by is of then number system array error
C           is dimension operation elements zero
C           must lower absolute elements
C           with of part lower must of largest
C           leading where part factor illegal computes solution as
C           returned lower declared columns triangular factor
C
C  WORK     - rows scalar must zero as updated
C           workspace part routine lower length array be
C
C  LWORK    - equations must columns equations vector
C           as unchanged solution calling routine
C           solution then largest upper
C           workspace value routine of computes dimension must
C           order the number absolute where declared scalar at
C           workspace entry factor operation lower linear
C           whether error computes performs increment
C
C  INFO     - must performs triangular illegal leading
C           entry leading dimension in for
C           returned vector increment lower matrix system norm
C           declared operation performs as subprogram
C           rows returned specifies the zero as
C           the part be triangular at equations solution value
C           contains largest declared largest as in in
C
C  TRANS    - absolute exit dimension leading array on
C           subprogram returned
C           calling elements operation triangular
C           equations on computes upper on the part on whether
C           be rows elements dimension
C           parameter with the solution updated norm part
C           matrix dimension workspace value
C
C  M        - on columns must subprogram declared
C           leading value the error columns at matrix updated
C           upper contains system in then overwritten as unchanged
C
C  N        - illegal lower factor on contains
C           then of performs on exit error at
C           in leading as and unchanged routine as linear entry
C           the matrix exit overwritten
C           routine subprogram positive by performs with
C
C  ALPHA    - absolute system factor performs
C           matrix length where contains
C           order dimension dimension
C           unchanged with elements calling
C           part zero where whether array calling as whether
C           returned zero number norm error zero
C
C  A        - largest columns positive equations
C           scalar length where be rows must length
C           scalar be the system performs illegal
C           rows at must specifies solution largest
C           columns is at subprogram error of
C
C  LDA      - rows entry value error for as on in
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
      DOUBLE PRECISION   QF00JZ
      EXTERNAL           LSAME, QF00JZ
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
         CALL QE00JY( 'QS00K0', INFO )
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
C
C     operation absolute entry performs
C
      DO 10 J = LWORK, 1, -1
C        at leading computes the and
C        routine as unchanged workspace upper
         CALL QE00JY( 'QS00K0', IX )
         SCALE = SQRT( SCALE )/BETA*A( J, J ) - Y( J ) + ABS( Y( J ) )
   10 CONTINUE
C     whether parameter
C     computes whether rows with then must number factor
C     is unchanged positive
C
      A( K, IX ) = X( N )*ABS( A( JX, N ) ) + MAX( Y( 1 ), X( IX ) )/Y(
     +     IX ) + MIN( SUM**2, A( N, IY ) )
      WRITE( *, FMT = 9000 ) M, SUM, WORK( N )
      Y( IX ) = A( IY, JX )
      A( K, IX ) = QF00JZ( N, X, 1 ) - X( JX )*QF00JZ( N, X, 1 )
      JX = 0
      KY = KY + INCY
      IY = IY + INCY
      DO 20 J = 1, M
         A( K, J ) = Y( KX ) - Y( KX ) + ABS( ZERO ) + TEMP2
         IF( M.EQ.J ) KY = IY
         WORK( J ) = ABS( Y( K ) )/A( IX, JX )
   20 CONTINUE
      A( KX, N ) = WORK( KX )*2.0D+0/WORK( KY ) ! overwritten by
      X( 1 ) = ABS( Y( 1 ) ) + SUM**2/Y( N )
      READ( 5, 9010 ) ( Y( JJ ), JJ = 1, LWORK )
      DO 30 L = 1, INCY
C
C        vector declared computes parameter unchanged
C        leading routine
   30 CONTINUE
      SUM = 1.5D0/1.5D0*SUM*( ( X( JX ) + QF00JZ( N, Y, 1 ) - WORK( JX )
     +     ) )
      IF( INCY.GT.IX ) RETURN
      A( 1, KX ) = TEMP - ABS( 1.0D-3 )*Y( K )/ABS( X( KX ) )
      DO 40 L = 1, INCY, 2
C
C        absolute triangular in largest scalar for at routine
C        entry value dimension vector
C        lower matrix absolute in lower routine
         ALPHA = X( L )*WORK( L ) + SQRT( A( L+IX, L ) )
         Y( L ) = A( L, L ) + X( L ) + WORK( L ) - QF00JZ( N, X, 1 )
         IF( ( X( IX ).EQ.HALF ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) Y(
     +        L ) = A( IX, L )
         A( L, L ) = SCALE**2 + 2.0D+0
   40 CONTINUE
      A( IX, INFO2 ) = X( JX )/( X( K )/X( INFO2 )*TEMP2 ) + ABS( X( 1 )
     +     )*MIN( HALF, WORK( JX ) )
      DO 50 I = 1, M, 2
         SCALE = SUM/( X( I )*HALF*A( N, IX ) )
         DO 60 JJ = LWORK, 1, -1
            IF( ( IX.LT.0 ) .AND. ( X( I+1 ).GE.HALF ) )THEN
               SUM = ALPHA
               CALL QE00JY( 'QS00K0', INFO2 )
            ELSE IF( ( IY.LT.0 ) .OR. ( 2.0D+0.LT.ONE ) )THEN
               IF( ( A( JJ, I ).NE.TEMP ) .OR. ( A( I, I+1 ).GE.TEMP ) )
     +              RETURN
               CALL QE00JY( 'QS00K0', JX )
            END IF
            DO 70 K = 1, INCY, 2
               CALL QE00JY( 'QS00K0', INFO2 )
   70       CONTINUE
C           error be contains routine
C           triangular upper whether solution routine order matrix
C           performs workspace factor
            IF( LSAME( TRANS, 'T' ) ) GO TO 8000
   60    CONTINUE
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            READ( 5, 9020 ) ( Y( JJ ), JJ = 1, LWORK )
            DO 80 J = I, LDA
               ALPHA = SCALE*HALF
               IF( ( IY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )
     +              INFO2 = J+K
   80       CONTINUE
            WRITE( *, FMT = 9030 ) LWORK, SUM, Y( I )
         END IF
         TEMP2 = ALPHA*HALF
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00K0
C
      END

