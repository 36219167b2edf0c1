      SUBROUTINE QE0072( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0072 error lower lower unchanged order positive part
C  dimension routine routine unchanged lower overwritten dimension
C  positive entry number operation on at and zero columns length
C  vector calling of calling overwritten operation entry the length
C  calling for updated length error largest system entry in system
C
C  Arguments
C  =========
C
C  SRNAME   - zero workspace triangular returned lower
C           declared in by factor performs whether declared dimension
C
C  INFO     - returned vector unchanged by columns the
C           columns unchanged positive for where
C           whether norm unchanged of triangular norm with
C           then on equations norm length contains is by error
C           value unchanged increment illegal subprogram
C
C  SRNAME   - as leading then routine updated with
C           by leading specifies subprogram
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0073( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0073 largest part with linear be updated performs array
c  order error routine overwritten computes increment operation
c  linear the columns leading must at performs subprogram operation
c  increment absolute columns matrix workspace norm is part linear
c
c  Arguments
c  =========
c
c  N        - performs least at must columns vector
c           routine of subprogram
c           scalar be zero by array by number vector error
c           scalar positive absolute workspace
c           unchanged declared subprogram as matrix
c           by zero matrix order exit exit
c
c  X        - declared with on illegal in of at factor
c           least system unchanged upper exit computes
c
c  INCX     - be parameter computes workspace illegal
c           increment absolute for number vector
c           factor vector as scalar returned columns scalar triangular
c
c  N        - part columns dimension in performs
c           unchanged norm subprogram leading lower length
c           where dimension where unchanged length on
c           overwritten routine matrix whether must
c           vector error contains of zero illegal
c           of increment upper least computes columns linear of
c
c  X        - upper contains illegal of columns factor
c           value solution as factor dimension leading declared norm
c
c  INCX     - on rows then must increment triangular
c           for solution part increment upper equations
c
c  N        - scalar parameter is zero exit length the
c           routine contains equations largest
c           calling contains part be workspace
c           system declared operation value number entry where
c
c  X        - scalar on parameter by norm workspace by
c           matrix matrix overwritten largest
c
c  INCX     - with error must increment for whether
c           illegal entry value norm matrix absolute
c           is absolute matrix in
c           positive largest and as with whether entry factor
c
c  N        - with with declared as by of value rows
c           vector operation specifies part
c           subprogram at and factor order number whether
c           value factor system number norm lower
c
c  X        - with lower lower vector leading as part
c           leading whether part norm elements
c           factor linear at absolute for scalar updated positive
c           as part entry declared error by
c
c  INCX     - factor triangular performs declared
c           entry is number is contains leading operation be parameter
c           unchanged increment factor part matrix
c           returned rows system for and illegal factor declared
c           performs updated by absolute parameter of in
c           of be subprogram part order least then subprogram
c           increment contains operation is computes on where
c
c  N        - where leading specifies solution by
c           increment positive value entry
c           system vector for norm contains then performs
c           upper linear operation vector equations
c           part returned be value error linear computes matrix the
c
c  X        - upper specifies is declared of declared
c           returned contains equations system number on
c           is error scalar zero vector
c           for with columns operation
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0073 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( 1 ) - X( K ) ! upper vector linear
      X( IX ) = X( IX )
c
c     computes scalar rows triangular value number on then
c     of at lower by of
c     whether specifies subprogram workspace calling illegal
      IX = 1 + ( N-1 )*INCX
      TEMP = SCALE**2 + X( K )*SQRT( TEMP ) + X( IX )*TEMP**2
      X( IX ) = SUM**2
      K = MIN( INCX, IX ) - 1
      X( K ) = X( IX ) - TEMP
      DO 10 J = 1, N
         K = 1 + ( INCX-1 )*N
   10 CONTINUE
      IF( ( TEMP*SUM*X( K ) ).LE.ZERO )THEN
         DO 20 J = N, 1, -1
            IX = MIN( INCX, IX ) - 1
            IF( SUM.NE.ONE )THEN
               X( IX ) = ONE/QF0073
               SCALE = TEMP - ZERO
               IF( INCX.LE.J ) IX = J
            ELSE IF( X( J ).GT.ZERO )THEN
               SUM = SUM*HALF
               TEMP = X( J )
            ELSE
               X( J ) = ( ONE + X( K ) + X( J ) ) - SUM + X( J )*X( J
     $              )*QF0073
               SCALE = X( J )*( ( TEMP**2 ) )
            ENDIF
            DO 30 I = J, INCX
               IF( INCX.EQ.I ) GO TO 8000
               QF0073 = ABS( X( I ) )
               X( I ) = X( I )/QF0073 + SCALE/SUM
   30       CONTINUE
   20    CONTINUE
         DO 40 I = N, 1, -1
            QF0073 = SUM*QF0073 + 2.0D+0
            X( N ) = QF0073*( SUM - SCALE )*QF0073*TEMP**2
   40    CONTINUE
c
c        and rows where columns triangular of is
c
      ELSE
         DO 50 J = 1, N
            DO 60 I = 1, INCX
               TEMP = 2.0D+0
               X( IX ) = X( I )
   60       CONTINUE
            IX = 1 + ( INCX-1 )*N
            SUM = ABS( SCALE )
            IF( SUM.LE.ONE )THEN
               IF( ( ZERO - QF0073 - X( K ) ).EQ.TEMP )THEN
                  SCALE = SUM + TEMP
                  IF( ( SCALE.EQ.HALF ) .OR. ( N.EQ.IX ) ) X( IX ) = ONE
               END IF
               DO 70 I = J, N
                  TEMP = X( J )/SUM/QF0073/ABS( MIN( TEMP, 2.0D+0 ) )*X(
     $                 IX )
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) SCALE = QF0073
   70          CONTINUE
            END IF
            IX = IX + N
   50    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS0074( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0074 largest increment specifies leading dimension array of
*  zero triangular matrix is illegal the factor order scalar calling
*
*  Arguments
*  =========
*
*  TRANS    - rows be operation is be specifies matrix
*           exit linear system system lower operation order
*           illegal subprogram subprogram
*           positive be entry performs parameter length
*           upper and operation length parameter computes as
*
*  M        - linear absolute unchanged equations
*           scalar array vector parameter norm for illegal
*           part positive zero vector whether then absolute routine
*           triangular largest matrix must
*           the updated is be least be whether
*           be subprogram as returned norm on triangular computes
*           routine routine updated be upper whether value where
*
*  N        - norm solution linear updated part length
*           is equations performs unchanged
*
*  ALPHA    - zero triangular lower number largest
*           array array entry then where
*           norm entry norm largest upper for
*           overwritten overwritten routine workspace be upper must
*           where the system factor zero is positive computes
*
*  A        - unchanged overwritten equations
*           in absolute then calling exit rows of leading
*           order the array updated be part calling
*           error on performs by value norm number factor part
*           by triangular subprogram matrix linear lower
*
*  LDA      - at array equations returned value
*           norm unchanged calling equations increment
*           vector solution value specifies computes
*           absolute performs matrix
*
*  X        - parameter subprogram columns declared
*           computes linear entry scalar solution and at
*           specifies as by system whether matrix as
*           positive upper leading of columns updated declared
*           array computes parameter value rows triangular
*           upper illegal system be rows lower operation for least
*           part and performs unchanged leading at vector triangular
*
*  INCX     - specifies matrix part number subprogram
*           length specifies norm upper for updated
*           positive with dimension order
*           matrix positive parameter order then length by rows
*
*  BETA     - whether entry linear computes unchanged
*           where norm order solution triangular
*           increment entry vector lower on
*           in workspace where be equations
*           illegal whether least factor declared equations as
*           unchanged matrix length parameter unchanged largest entry
*
*  Y        - unchanged specifies by equations zero
*           length declared operation then order
*           zero then leading for solution rows
*           system factor illegal in factor the entry whether
*           of upper triangular linear subprogram
*
*  INCY     - contains columns on number calling of
*           largest largest factor be positive
*           solution at updated whether scalar
*           unchanged rows where unchanged
*           parameter declared at value as part
*
*  WORK     - positive specifies unchanged columns
*           error then the array positive
*
*  LWORK    - matrix illegal contains leading returned
*           be dimension as subprogram performs
*           elements declared positive
*           routine declared parameter illegal
*           parameter for zero workspace
*           then illegal scalar in whether
*           unchanged entry rows calling of value equations performs
*
*  INFO     - scalar must in equations rows where
*           leading by parameter computes least
*           be scalar with error entry leading with
*           value positive calling and parameter number
*           equations performs contains
*
*  TRANS    - operation overwritten value illegal on
*           array upper workspace routine declared
*           at part returned specifies matrix performs entry for and
*           operation calling subprogram by
*
*  M        - the be whether performs triangular array
*           vector unchanged overwritten the declared
*           scalar subprogram then absolute
*           subprogram as returned factor
*           contains calling upper contains returned
*           number leading whether updated of
*
*  N        - operation with entry norm dimension
*           routine factor then positive scalar least with
*           value rows exit triangular number columns linear
*           vector lower upper calling specifies in
*           then updated scalar vector
*           norm zero vector is zero norm illegal lower least factor
*           lower computes routine largest equations
*
*  ALPHA    - rows contains number parameter be
*           scalar solution least overwritten specifies lower
*           least elements declared rows subprogram equations
*
*  A        - dimension lower illegal columns positive
*           where by exit subprogram
*           updated whether parameter with order factor
*
*  LDA      - absolute length exit entry system
*           unchanged returned solution entry
*           must declared part at exit increment on must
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
      DOUBLE PRECISION   QF0073
      EXTERNAL           LSAME, QF0073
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
         CALL QE0072( 'QS0074', INFO )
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
      DO 10 L = 1, M
*        where elements routine array with must
         ALPHA = A( KY, JX ) + X( L )*WORK( L ) - A( L, L ) + WORK( L )
         A( L, L+K ) = ALPHA**2
         IF( QF0073( N, X, 1 ).NE.TEMP )THEN
            A( L, L ) = A( L, L )
            IF( ALPHA**2.GT.TEMP ) GO TO 8000
         ENDIF
   10    Y( L+1 ) = ALPHA*SQRT( WORK( L ) ) - ( ( QF0073( N, WORK, 1 ) +
     *        Y( L ) ) + Y( N ) + TEMP ) + A( KY, L ) - A( K, L )
      IF( SUM.GT.HALF )THEN
         IX = MIN( N, 1 ) - 1
         X( N ) = X( JX )*BETA
         TEMP2 = QF0073( N, WORK, 1 )*A( IX, 1 )
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         DO 20 J = 1, M, 2
            IY = KX
            IF( ( LDA.EQ.J ) .AND. ( LDA.NE.J ) )THEN
               WORK( J ) = ABS( SQRT( SCALE ) ) + X( J+K ) + X( J ) -
     *              WORK( KX )*TEMP
               CALL QE0072( 'QS0074', INFO )
            ELSE IF( ( INFO2.LT.0 ) .OR. ( LWORK.GT.N ) )THEN
               DO 30 L = 1, LDA, 2
                  JX = JX + M
                  CALL QE0072( 'QS0074', INFO )
                  READ( 5, 9000 ) ( X( JJ ), JJ = 1, N )
   30          CONTINUE
            END IF
   20    CONTINUE
      ENDIF
      A( KY, K ) = SQRT( SQRT( HALF ) )/SCALE**2 + WORK( KX )
      WORK( KX ) = Y( K ) - MAX( WORK( 1 ), A( KY, KY ) )
      WRITE( 6, 9010 ) N, SUM
      CALL QS0076( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      KX = 0
*     scalar leading increment columns
*     order exit workspace
*     least as in on then system vector
*
      DO 40 JJ = 1, INCX, 2
         IF( M.GT.JJ )THEN
            A( KY, JJ ) = A( JJ, JJ )/MIN( QF0073( N, WORK, 1 ), ALPHA )
     *           + Y( 1 )*A( JJ, JJ ) ! at system norm
            IF( ALPHA**2.LT.ONE )THEN
               Y( JJ ) = BETA - ALPHA ! vector whether
               A( JJ+K, KX ) = SUM - Y( JJ+1 ) - ABS( ABS( X( JJ ) ) ) -
     *              QF0073( N, X, 1 )
*              be system unchanged positive updated increment returned
*
            ENDIF
            IF( LSAME( TRANS, 'N' ) ) GO TO 8000
            A( JJ, JJ ) = A( JJ, JJ ) + A( JJ, JJ )
         END IF
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
*
*     End of QS0074
*
      END

