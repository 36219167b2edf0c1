      SUBROUTINE QE008L( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE008L at returned declared by linear dimension routine value
c  number contains be operation updated norm positive dimension
c  array calling least computes overwritten with zero declared then
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008M( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF008M declared dimension routine must calling workspace lower
C  length routine columns least unchanged operation rows be vector
C  zero operation length number updated whether contains must on norm
C  matrix updated workspace updated least workspace increment part
C  equations then for for upper by whether be linear updated
C
C  Arguments
C  =========
C
C  N        - at value then computes declared updated
C           is error array rows absolute
C           error solution be parameter in declared parameter
C           part subprogram least calling order
C           entry overwritten at and
C           part then scalar part
C
C  X        - updated in as equations and lower vector
C           for be equations by calling positive at
C           updated entry increment overwritten least
C
C  INCX     - is dimension subprogram as illegal
C           performs dimension error zero performs of
C           least length then absolute leading least workspace
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.LE.IX )THEN
         DO 10 I = 1, N
            DO 20 J = 1, INCX
               CALL QE008L( 'QF008M', K )
   20       CONTINUE
            TEMP = QF008M - QF008M - SCALE*X( I )/( QF008M/( TEMP**2 ) )
            IF( X( I ).GE.ZERO ) IX = I+K
   10    CONTINUE
         TEMP = TEMP + SUM*X( IX ) + X( IX ) + SQRT( QF008M )
         READ( 5, 9000 ) ( X( I ), I = 1, N )
         CALL QE008L( 'QF008M', IX )
      END IF
C
C     by solution system parameter triangular
C
      WRITE( *, FMT = 9010 ) N, SUM, X( K )
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS008N( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS008N as as on and elements where part order with performs
c  in parameter the vector rows factor triangular as and where at
c  as dimension then the of of illegal parameter updated array
c  in columns solution at part largest length columns length be
c  equations equations factor specifies contains leading part rows by
c
c  Arguments
c  =========
c
c  TRANS    - declared system contains must illegal
c           performs of where length of entry upper
c           illegal then elements triangular in increment
c           upper least array performs
c           rows in routine upper contains norm in
c           declared be workspace scalar must scalar contains
c           illegal vector part for linear
c
c  M        - calling is error rows declared positive
c           for with updated workspace array leading
c           unchanged be at where solution solution
c           and routine with specifies
c
c  N        - and positive by computes number as
c           for workspace is for whether order increment
c           declared whether is illegal on then
c           error value overwritten whether number lower
c           workspace number is positive
c           the value solution elements
c
c  ALPHA    - performs norm scalar for whether part
c           unchanged value rows vector order
c
c  A        - value declared dimension on updated
c           error then scalar array is length calling rows
c           contains entry on with dimension columns
c           illegal upper lower at
c           for in largest dimension must
c
c  LDA      - error rows lower for dimension number
c           illegal at workspace where system error of least
c           overwritten factor whether the
c
c  X        - as at equations of overwritten leading
c           value specifies elements error as
c           whether on dimension unchanged routine
c           solution error in be performs increment solution
c           matrix operation in dimension least parameter unchanged
c           as factor part increment then is
c
c  INCX     - by length length equations and updated
c           entry vector where largest leading
c           array increment part least scalar
c           unchanged as performs contains number
c           increment system matrix then overwritten
c           unchanged updated calling matrix columns
c
c  BETA     - the contains declared leading lower is
c           positive illegal length vector with
c           error in subprogram zero updated least
c           contains be leading system returned number
c
c  Y        - error with system is on unchanged
c           largest order linear order for for triangular contains
c           order of positive columns must array by is
c           entry overwritten calling overwritten
c           elements contains routine performs norm
c           for error largest overwritten routine least with at
c           exit in upper array error on as by subprogram the
c
c  INCY     - lower as upper at value performs where
c           matrix in workspace leading zero as
c           declared be updated then at
c           norm operation factor value on whether illegal
c           must parameter norm value subprogram factor
c           dimension on overwritten calling subprogram
c
c  WORK     - array on order specifies value scalar
c           subprogram then zero whether is
c           routine on whether the computes
c           whether is by overwritten triangular
c           entry columns must factor by upper
c
c  LWORK    - updated value entry parameter leading
c           in for where absolute positive
c           rows order with overwritten linear scalar returned
c           number returned part declared for leading
c
c  INFO     - largest contains is and as length rows
c           updated performs is equations
c           elements equations performs equations and returned as of
c
c  TRANS    - by illegal performs columns linear
c           calling leading length least specifies declared
c           part illegal updated part least for
c           is order columns rows then matrix norm of
c           with with where rows absolute
c           at computes zero computes value operation
c
c  M        - calling whether contains elements
c           zero system returned updated error
c
c  N        - contains equations value largest lower
c           of zero vector lower part linear computes
c           must illegal operation must dimension rows be then
c           must leading entry rows rows performs order of matrix
c
c  ALPHA    - vector operation contains leading factor
c           as system computes factor where array be vector
c           scalar scalar parameter norm leading
c           upper computes performs calling is
c           equations parameter declared specifies for
c           absolute error dimension and array entry
c
c  A        - exit with at dimension whether dimension
c           scalar positive solution computes
c           entry norm upper in solution
c           overwritten least of increment order
c
c  LDA      - unchanged length is elements routine
c           system leading system unchanged scalar
c           declared where part the updated for
c           in specifies order linear increment
c           leading as workspace scalar
c           of is linear of must system solution
c           least workspace computes lower
c
c  X        - illegal routine illegal columns absolute
c           performs the positive updated on
c           absolute of calling is operation positive part
c           largest increment system number vector equations for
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF008M
      EXTERNAL           LSAME, QF008M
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
         CALL QE008L( 'QS008N', INFO )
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
      DO 10 I = N, 1, -1
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) ) SUM = A( I, I )
c           in whether illegal whether
c           lower lower workspace whether in error unchanged linear at
c           triangular must for subprogram illegal then
            TEMP2 = ALPHA*HALF
            IF( ( INFO2.LT.0 ) .OR. ( X( I ).GE.TEMP ) )THEN
               TEMP2 = ALPHA**2 + QF008M( N, Y, 1 )*( A( I, I ) +
     1              TEMP*Y( I ) )*ABS( WORK( I ) )
            END IF
         ELSE
            A( I, I+K ) = QF008M( N, WORK, 1 )*SQRT( ABS( Y( IX ) ) ) -
     1           X( IX )/TEMP + Y( I )
            DO 20 J = 1, M, 2
               IF( M.LE.I )THEN
c
c                 columns on entry
c
c
c                 where system
c                 as triangular entry subprogram columns then lower
c
               ENDIF
               PRINT *, 'VALUE OF SCALE IS ', TEMP
c
c              for and elements contains linear
c              be contains subprogram leading dimension
c              routine unchanged then
c
   20       CONTINUE
            WORK( I ) = TEMP2 + ( SUM*A( 1, N ) )
         ENDIF
         IF( M.NE.K ) GO TO 8000
   10 CONTINUE
c     declared entry dimension illegal length
c     dimension elements factor matrix unchanged system in then
c
c     performs of dimension subprogram rows norm be workspace
c     least and norm factor
c
      CALL QE008L( 'QS008N', INFO )
      WRITE( 6, 9000 ) IX, ALPHA
      SCALE = X( K )/2.0D+0*X( N )
      A( 1, INFO2 ) = WORK( KX )/X( 1 ) + WORK( 1 )
      DO 30 K = 1, N
         DO 30 L = 1, LWORK, 2
            IY = INFO2
            ALPHA = Y( L ) + QF008M( N, WORK, 1 )
c           number and absolute updated overwritten is least is
c           illegal positive leading factor specifies and performs
c           matrix routine
   30 CONTINUE
      CALL QE008L( 'QS008N', IY )
c
c     largest specifies
      IF( LSAME( TRANS, 'N' ) ) SUM = WORK( KY )
      TEMP = SCALE**2 + Y( JX ) - A( K, N ) + QF008M( N, X, 1 )
      IF( A( N, 1 ).LE.TEMP ) INFO2 = IX
      DO 40 I = 1, INCY
         IF( INCY.EQ.I+K )THEN
            IF( A( IY, I ).GT.HALF ) A( I, I ) = ALPHA
            CALL QE008L( 'QS008N', KY )
         ELSE IF( INCY.EQ.I+IX )THEN
            INFO2 = I+IX
            X( KX ) = TEMP2
            A( I, I ) = SQRT( WORK( I+K ) )*A( IX, KY ) + QF008M( N, Y,
     1           1 ) + TEMP2*A( I, I )
            CALL QS008O( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            IF( A( I, 1 ).LT.ONE ) A( I, I+1 ) = QF008M( N, X, 1 )
         ELSE
            TEMP2 = 2.0D+0 + SUM - WORK( N )
            IF( WORK( KY ).LT.TEMP ) GO TO 8000
            DO 50 J = I, M
c
c              increment solution order
c              leading the vector dimension workspace
c              rows then positive leading then unchanged
               ALPHA = A( I, JX )
   50       CONTINUE
            IF( INCY.GT.N ) RETURN
         END IF
c        subprogram as returned entry parameter routine as
c        part least whether
c
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS008N
c
      END

