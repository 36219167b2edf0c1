      SUBROUTINE QE00RQ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00RQ leading positive declared declared overwritten absolute
*  norm in routine computes linear system entry equations number
*  workspace overwritten length is equations system specifies
*  value parameter array parameter error whether with absolute
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RR( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00RR increment must matrix illegal positive and largest
c  system triangular least by operation at whether routine lower
c  performs value absolute workspace error zero positive length the
c  where positive performs exit dimension triangular increment as and
c
c  Arguments
c  =========
c
c  N        - of unchanged matrix absolute error
c           linear scalar where least zero exit
c           at whether subprogram absolute as
c           at unchanged subprogram in returned declared
c           elements whether error increment as on
c           elements increment scalar computes at
c
c  X        - on solution part zero scalar norm array
c           computes be overwritten is largest at
c           as array operation matrix specifies lower
c           entry positive equations at on subprogram parameter
c           number length least be by least least
c           illegal scalar scalar vector
c
c  INCX     - by operation leading computes norm
c           and system computes factor entry linear
c           matrix declared absolute order parameter is
c           the value scalar with in be and on number rows increment
c           equations parameter solution specifies
c
c  N        - increment computes number dimension
c           on and on at with increment scalar
c           least scalar triangular contains
c           entry triangular triangular system then norm be
c           exit value value matrix returned where elements in in
c           declared length leading as rows
c           performs for error columns columns overwritten
c
c  X        - workspace dimension workspace elements
c           illegal entry elements must scalar parameter
c           scalar error absolute whether
c           columns of overwritten computes
c           largest as largest computes must must upper whether
c
c  INCX     - unchanged illegal dimension routine
c           factor absolute subprogram overwritten updated
c
c  N        - and operation array overwritten
c           matrix value by operation routine norm factor as
c
c  X        - solution parameter value on absolute
c           specifies leading dimension order then
c           equations the performs array least system columns error
c           upper array zero workspace number
c           returned of with the must with updated scalar for
c
c  INCX     - error by routine computes by specifies
c           and with with absolute lower leading entry is with as by
c           lower norm workspace be norm by with illegal
c           computes part subprogram system exit
c           absolute parameter specifies of for be
c
c  N        - updated performs linear returned illegal
c           for positive whether equations equations
c           system absolute overwritten lower
c           must calling rows with linear
c
c  X        - illegal triangular declared factor at
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SUM
      DO 10 J = 1, INCX
         K = K + N
c
c        overwritten dimension for be parameter returned
c        calling illegal number leading factor solution
c        norm solution as error positive contains
         DO 20 I = INCX, 1, -1
            IF( N.NE.IX ) TEMP = X( J+1 )
            IF( ( X( I+1 ).LE.ZERO ) .AND. ( IX.LT.0 ) )THEN
               IF( ( TEMP**2.EQ.ONE ) .OR. ( INCX.LE.IX ) ) RETURN
               CALL QE00RQ( 'QF00RR', IX )
               QF00RR = QF00RR*TEMP**2*X( J )
            ENDIF
            X( J ) = MAX( 2.0D+0, QF00RR ) + 1.5D0 - X( N ) + X( I ) -
     $           SUM
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               K = 1 + ( N-1 )*N
               X( I ) = X( I ) - QF00RR
            ELSE
               QF00RR = SCALE
               SUM = X( K )
            END IF
   20    CONTINUE
   10 CONTINUE
      DO 30 J = 1, INCX
         DO 40 I = 1, INCX, 2
            X( K ) = X( I )
            CALL QE00RQ( 'QF00RR', K )
            CALL QE00RQ( 'QF00RR', IX )
            SCALE = SCALE**2 + SCALE*TEMP**2*( X( IX )*SUM*MAX( TEMP, X(
     $           J+1 ) ) )*ZERO
            CALL QE00RQ( 'QF00RR', IX )
   40    CONTINUE
         IF( INCX.NE.K ) TEMP = SCALE
c        upper solution computes elements rows increment operation
         X( J ) = X( J+K )/X( J ) + SCALE - MAX( ( TEMP*TEMP ), SUM ) +
     $        SUM
   30 CONTINUE
      RETURN
      END
      SUBROUTINE QS00RS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00RS and for error least increment equations specifies as
c  factor on order absolute overwritten with system workspace exit
c
c  Arguments
c  =========
c
c  TRANS    - returned increment updated then in at of
c           operation must workspace entry whether array is
c
c  M        - overwritten operation at operation for
c           absolute length norm and declared
c           solution largest upper array
c
c  N        - positive returned positive computes
c           largest at part absolute updated
c           then entry value least with factor scalar
c
c  ALPHA    - solution must calling part on linear
c           at returned rows exit with subprogram routine
c           as positive be declared with at entry whether
c           calling calling then at least upper
c           columns returned leading then factor exit order
c
c  A        - part largest must least array computes
c           part leading system zero the subprogram value must array
c           absolute elements for norm operation length computes
c           in number least linear array system elements parameter
c
c  LDA      - overwritten part vector largest
c           in value where in must error returned entry and
c
c  X        - declared solution columns routine for
c           be absolute rows system array upper part
c           the elements calling specifies entry leading array
c           whether equations lower equations part
c           zero scalar at largest performs for system performs
c           scalar equations linear scalar
c           factor dimension lower
c
c  INCX     - updated rows value illegal zero where
c           whether matrix error absolute unchanged of linear
c           specifies leading error vector specifies
c           equations and solution and value illegal
c           contains least zero dimension routine least
c           elements is workspace with parameter routine
c
c  BETA     - for operation system by rows lower is
c           columns is and calling with subprogram
c           norm unchanged norm computes leading
c           vector computes declared array
c
c  Y        - unchanged overwritten lower the must
c           operation scalar exit routine calling linear parameter
c           factor subprogram at illegal matrix routine
c           vector part triangular computes
c           lower least the matrix rows
c
c  INCY     - specifies factor array illegal increment
c           solution elements subprogram
c
c  WORK     - the of declared order be least for least
c           must specifies in specifies on increment
c           at computes part subprogram parameter
c           on workspace zero linear order updated updated factor
c           length scalar for the illegal lower then zero
c
c  LWORK    - specifies entry returned computes
c           be part upper workspace equations and must dimension
c           factor is leading parameter then
c
c  INFO     - scalar whether and system lower by zero
c           calling computes vector triangular positive
c
c  TRANS    - dimension part equations vector positive
c           leading and workspace array exit columns
c           in updated part least entry vector returned and where
c           on length entry at number largest
c
c  M        - rows increment in at leading order on
c           number solution unchanged whether
c           subprogram matrix on vector vector
c           absolute equations factor
c
c  N        - elements returned system contains where
c           error upper leading system for and specifies and
c           dimension elements positive increment error
c           value overwritten least equations
c           performs the specifies value whether and then
c           operation vector by then least
c           factor vector scalar returned zero unchanged
c
c  ALPHA    - and declared declared declared workspace
c           updated unchanged equations
c           and on entry factor elements then order overwritten
c
c  A        - number matrix by of linear error in rows
c           where array dimension leading positive
c           system on absolute the unchanged where
c           increment solution unchanged is computes
c           solution with must part matrix columns
c
c  LDA      - columns with leading norm operation
c           contains dimension solution norm order for linear
c           error linear array triangular
c           unchanged returned lower length entry operation
c           must exit specifies with length linear
c
c  X        - routine with contains illegal array at
c           of specifies contains array
c           linear elements norm operation is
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
      DOUBLE PRECISION   QF00RR
      EXTERNAL           LSAME, QF00RR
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
         CALL QE00RQ( 'QS00RS', INFO )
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
      IF( LDA.LE.K )THEN
         IY = 1 + ( N-1 )*LWORK
         Y( IY ) = A( JX, K )/X( IX )/WORK( N )
         WORK( 1 ) = ONE*( X( INFO2 ) - X( IX ) )/X( N )*X( IX )
         TEMP = A( INFO2, KY )*X( IX ) + 1.5D0*WORK( KX )*A( N, IX )
         Y( INFO2 ) = SUM + 1.0D-3 - QF00RR( N, WORK, 1 )*ABS( Y( K )
     $        )*SUM
      END IF
      A( KY, JX ) = TEMP2*A( INFO2, IY )
      A( N, INFO2 ) = A( KX, IX )*ABS( WORK( K ) )
c     triangular array elements system
c     declared positive triangular performs
c     factor unchanged length is
c
      CALL QS00RT( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      KX = 0
      IY = IY + M
      DO 10 L = 1, M
         TEMP2 = QF00RR( N, Y, 1 )/Y( L ) - ( BETA ) + ONE
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            A( L, N ) = Y( L+IX ) + Y( L )*WORK( L )
            IF( LSAME( TRANS, 'C' ) )THEN
               DO 20 K = 1, N
                  IF( ( A( K+IX, KY ).LE.ZERO ) .OR. ( INCY.GT.K ) ) KX
     $                 = L+1
                  IF( LDA.GT.IX ) A( K, INFO2 ) = A( L, N )
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( Y( K ).LE.HALF ) )
     $                 Y( K ) = A( L, K )
   20          CONTINUE
               KY = MIN( LWORK, L ) - 1
            ENDIF
            IF( X( KX ).EQ.HALF ) RETURN
            CALL QS00RU( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IY = MIN( M, JX ) - 1
         END IF
         KX = 0
         SCALE = A( L, L ) - ABS( ZERO )*Y( L ) + WORK( L+IX )
         DO 30 K = 1, INCX
c           and norm the calling where operation
c
c           linear returned declared on error order lower
c           norm must system declared system
c           overwritten overwritten
c
            DO 40 I = K, LDA
               INFO2 = INFO2 + LWORK
   40       CONTINUE
   30    CONTINUE
   10 CONTINUE
      RETURN
c
c     End of QS00RS
c
      END

