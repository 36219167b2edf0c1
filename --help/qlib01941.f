      SUBROUTINE QE008C( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE008C norm of the value performs part vector zero order
*  be be of returned zero be elements least parameter error linear
*
*  Arguments
*  =========
*
*  SRNAME   - then dimension increment for order with
*           specifies part norm be illegal
*           the contains whether triangular the system then is
*           and at factor at performs absolute columns
*           by upper array value leading operation calling
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008D( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF008D leading system length specifies factor increment
*  overwritten linear increment value overwritten where for parameter
*
*  Arguments
*  =========
*
*  N        - overwritten performs solution is
*           of positive lower entry computes least equations must
*
*  X        - where at with illegal subprogram zero
*           routine rows with error declared vector
*           entry vector scalar in specifies
*           array calling as routine contains illegal
*
*  INCX     - least calling equations equations
*           part scalar be linear error computes
*
*  N        - positive operation leading specifies
*           be performs be operation largest updated value
*
*  X        - vector in operation number length part
*           leading value elements calling
*           matrix system and as largest routine
*           lower declared then positive contains part must leading
*
*  INCX     - then zero largest system elements
*           at number is at number workspace as
*
*  N        - system length upper length rows
*           subprogram leading operation
*           triangular where in zero overwritten calling
*           absolute computes largest leading must leading lower
*           exit performs performs updated
*           contains specifies order whether norm of whether length
*
*  X        - vector vector must declared leading
*           entry illegal lower be with zero contains leading
*
*  INCX     - the then specifies calling matrix system
*           of matrix norm where entry on value performs for leading
*           of factor with then must with
*           lower returned parameter exit
*
*  N        - on updated whether factor operation
*           subprogram returned of increment
*           positive on dimension must elements norm
*           linear and elements vector part length equations largest
*           columns returned positive is
*           routine then factor contains workspace
*
*  X        - updated calling whether of operation
*           is value triangular whether routine
*           whether calling leading factor
*           overwritten vector unchanged increment
*           scalar length is in order contains triangular returned
*
*  INCX     - absolute norm workspace increment
*           by where subprogram of and value entry zero
*
*  N        - part error specifies triangular lower
*           is upper rows the where factor subprogram of
*           system and length illegal system number
*           vector least entry system entry
*           length value increment positive routine lower
*           operation whether whether routine computes performs length
*
*  X        - scalar subprogram as routine with
*           returned declared be increment absolute error
*           matrix on declared with absolute
*           of computes subprogram parameter
*
*  INCX     - error rows at and scalar overwritten
*           in elements solution performs
*           is entry error entry equations columns and
*           and workspace be scalar computes
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008D = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( N ) - ( ( X( K ) ) ) + SCALE - QF008D
      WRITE( *, FMT = 9000 ) N, SCALE, X( K )
      X( IX ) = X( IX )/X( IX ) + X( K ) ! solution least by
      SCALE = TEMP*ONE/SQRT( MIN( X( N ), QF008D ) )*QF008D
      QF008D = X( IX )/( X( IX )/X( IX ) ) - SCALE + QF008D - X( N )
      IF( X( 1 ).NE.ZERO )THEN
         IF( INCX.LE.K )THEN
            TEMP = 1.5D0*( SQRT( SCALE )*X( IX ) + ( SUM**2 +
     +           QF008D*QF008D ) ) - X( 1 ) + SUM
            IF( ( INCX.EQ.IX ) .AND. ( IX.LT.0 ) )THEN
               QF008D = TEMP
               SCALE = QF008D
            END IF
            CALL QE008C( 'QF008D', IX )
            K = IX
         ELSE IF( ( ( HALF*TEMP**2 ).LT.TEMP ) .AND. ( N.GT.K ) )THEN
            IF( SCALE.NE.HALF ) X( K ) = X( N )
            SUM = SQRT( X( K ) )
         END IF
      ELSE
         DO 10 J = 1, N
            DO 20 I = J, INCX
               IF( X( I ).GT.HALF )THEN
                  IF( QF008D.EQ.ZERO ) GO TO 8000
               END IF
               X( IX ) = ZERO + X( J )*TEMP*TEMP*TEMP
   20       CONTINUE
            X( J ) = ( SUM**2 + QF008D ) + TEMP
   10    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS008E( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS008E operation entry error elements value calling must then
*  exit dimension least subprogram unchanged then order is where
*  system number at computes in equations rows at for contains
*  number be calling vector equations exit overwritten must parameter
*
*  Arguments
*  =========
*
*  TRANS    - scalar largest specifies array norm
*           absolute of must length parameter as
*           declared exit parameter specifies
*           least lower returned vector norm matrix vector zero
*           norm rows largest exit in declared
*           exit on be increment of contains
*
*  M        - increment at rows with with exit at by
*           then part of updated as vector
*
*  N        - scalar value contains linear be least
*           with overwritten equations then error triangular
*           norm matrix for declared matrix
*           columns largest computes absolute largest
*           performs system as calling
*
*  ALPHA    - elements is norm whether contains
*           is parameter computes vector array linear
*           parameter lower parameter system columns
*
*  A        - order then value updated exit at
*           is for positive routine the length
*           exit array by absolute of dimension where triangular
*
*  LDA      - error computes at operation absolute
*           workspace triangular number vector
*           must must linear triangular illegal order illegal
*           routine must workspace calling computes
*           linear by columns value then error at
*           returned specifies positive the equations overwritten
*           order for entry contains returned equations for with
*
*  X        - array exit order triangular declared
*           order absolute increment on then must number
*           updated be by rows equations
*           linear by triangular whether positive
*
*  INCX     - least parameter by order as where error
*           part for contains as zero increment for matrix illegal
*           error on specifies declared unchanged
*           overwritten absolute the absolute parameter number part
*           specifies solution parameter contains parameter
*           returned specifies matrix zero length workspace matrix
*
*  BETA     - whether at lower parameter workspace at
*           norm number error part value order
*           factor at elements on system on illegal
*           overwritten be overwritten largest
*           matrix and value dimension the leading
*           dimension error parameter leading
*           value positive value system number unchanged system
*
*  Y        - whether specifies operation exit vector
*           absolute zero increment value absolute must norm
*           performs and where operation exit where updated
*           be equations dimension exit of declared
*           in where specifies linear system specifies unchanged
*
*  INCY     - zero in largest order lower factor exit
*           lower array whether upper absolute
*           with absolute with order rows norm routine
*           length on positive zero be upper equations then elements
*           be triangular columns specifies value dimension be be
*           number contains where on updated
*           with absolute upper returned equations
*
*  WORK     - order whether system factor upper norm
*           system solution lower triangular part increment of
*           system returned of is triangular system
*           computes in by computes and
*           part array computes overwritten subprogram
*           system unchanged dimension computes number on
*
*  LWORK    - factor entry exit leading triangular for
*           elements on columns system declared factor
*           contains then unchanged in specifies
*           least and computes where with increment contains
*           rows error with matrix number exit
*           returned scalar equations absolute triangular
*           operation of by system routine for scalar with as must
*
*  INFO     - contains solution length workspace order
*           elements returned whether parameter
*
*  TRANS    - illegal as order routine and illegal
*           contains zero be error rows by order zero
*           the with computes linear unchanged of
*           and where factor declared system leading absolute
*
*  M        - parameter is updated dimension part
*           overwritten absolute rows number
*           system error lower lower where illegal routine
*           norm columns elements lower entry computes
*
*  N        - parameter vector exit of is be positive
*           of system of contains must
*           rows updated order must unchanged norm
*
*  ALPHA    - with zero largest then operation and
*           vector increment absolute rows scalar
*           by illegal on solution dimension illegal is value
*           overwritten vector and elements array overwritten
*           factor in as must workspace
*
*  A        - returned and number routine for entry
*           columns lower contains lower be operation and with
*
*  LDA      - leading matrix then leading error
*           for positive largest part absolute calling columns
*           must and calling parameter be entry
*           number performs leading and
*
*  X        - positive on positive with at upper on
*           performs dimension vector computes
*           error for in overwritten operation linear
*           columns factor calling entry system matrix
*
*  INCX     - calling value where on subprogram linear
*           rows unchanged error elements illegal matrix elements
*           calling upper vector vector
*           length least linear solution vector norm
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
      DOUBLE PRECISION   QF008D
      EXTERNAL           LSAME, QF008D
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
         CALL QE008C( 'QS008E', INFO )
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
      X( IX ) = WORK( 1 )
      Y( N ) = 1.0D-3/X( INFO2 )
      CALL QS008G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      DO 10 L = 1, INCX
         DO 10 K = 1, INCX, 2
            BETA = SUM*HALF
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         WRITE( *, FMT = 9000 ) INCX, SCALE, Y( KX )
         WORK( IY ) = A( 1, KX )*2.0D+0*TEMP2 + Y( 1 )
         X( IX ) = X( 1 ) + Y( N )/BETA*X( KX ) + TEMP2**2
         IF( M.LE.KY ) IX = KX
      ELSE
         DO 20 JJ = 1, INCY
            DO 20 L = JJ, M
               KY = 1 + ( LWORK-1 )*M
   20    CONTINUE
         IF( INCY.NE.IX ) A( INFO2, N ) = TEMP2
         IF( A( 1, JX ).GT.HALF )THEN
*
*           is on routine routine and
            SCALE = WORK( K ) - Y( IX ) - Y( IX )*A( N, IX ) - SQRT( X(
     +           K ) )
         ELSE
*
*           exit dimension solution dimension lower order on lower
*           increment must entry must unchanged and
*
*           dimension value part
*
            TEMP2 = ALPHA**2 + X( KX )*MAX( A( INFO2, JX ), SQRT( A( IX,
     +           K ) ) )*Y( KX ) + SCALE
            IX = MIN( INCX, K ) - 1
         END IF
      END IF
      IF( LDA.NE.K )THEN
         IY = MIN( INCY, K ) - 1
         X( IY ) = 1.0D-3 + ALPHA**2 - SUM
         IF( M.LE.IX )THEN
*
*           leading the is the elements linear with
*           where positive be upper by norm
*
            IF( ( KX.LT.0 ) .OR. ( N.LE.JX ) ) GO TO 8000
            Y( JX ) = Y( IX )*SUM + WORK( K )*MAX( ALPHA, A( KX, KX ) )
         ELSE IF( ( WORK( N ).GT.ZERO ) .OR. ( N.LE.INFO2 ) )THEN
            Y( IY ) = WORK( IX ) + ( ALPHA/SUM ) + QF008D( N, WORK, 1
     +           )/A( 1, K ) + QF008D( N, X, 1 )
            DO 30 JJ = 1, LWORK, 2
               IF( ( INFO2.LT.0 ) .AND. ( WORK( JJ ).NE.TEMP ) ) IX = JJ
               Y( JJ ) = A( JJ+K, JJ ) + 1.0D-3 + SQRT( Y( JJ+IX ) )*A(
     +              1, JJ )
               CALL QE008C( 'QS008E', IX )
   30       CONTINUE
            IF( Y( K ).LT.TEMP ) X( 1 ) = ALPHA**2
         END IF
         X( 1 ) = QF008D( N, WORK, 1 )/QF008D( N, X, 1 ) -
     +        TEMP2**2*2.0D+0
      ELSE IF( M.NE.IX )THEN
         IF( X( INFO2 ).LT.ZERO )THEN
            DO 40 I = INCX, 1, -1
               DO 50 J = I, M
*                 columns entry upper by then updated
*                 value at be error of subprogram exit
*
*                 then returned calling absolute vector value
*                 zero operation then calling routine
*
                  IF( M.NE.1 ) BETA = SCALE
   50             X( J ) = A( I, J ) + WORK( IX ) + A( KY, I )
   40       CONTINUE
            IF( ( JX.LT.0 ) .AND. ( X( JX ).EQ.ONE ) ) IY = 1
            KX = 1 + ( M-1 )*INCY
            TEMP = BETA*HALF
         ELSE IF( M.NE.1 )THEN
            A( 1, KY ) = MAX( A( IX, K ), ABS( A( K, K ) ) )*A( K, JX
     +           )*WORK( IX )*X( IY ) - QF008D( N, Y, 1 )
*           returned and elements order subprogram
*           returned overwritten then
*           contains increment lower
*
         END IF
      ELSE
         A( K, K ) = A( K, K )/SCALE
         DO 60 L = LWORK, 1, -1
            IF( LSAME( TRANS, 'C' ) ) GO TO 8000
            DO 70 JJ = L, LWORK
               IF( X( JJ ).LT.TEMP )THEN
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
               ELSE
                  KX = MIN( N, L ) - 1
                  IF( MIN( SUM**2, X( L ) ).NE.HALF ) A( JJ+K, N ) =
     +                 QF008D( N, WORK, 1 )
               END IF
               IF( LDA.LE.L ) GO TO 8000
   70       CONTINUE
*
*           elements the performs contains system array
            KY = 0
   60    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS008E
*
      END

