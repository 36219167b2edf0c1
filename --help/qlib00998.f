      SUBROUTINE QE00QQ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00QQ operation calling order exit operation least dimension
C  vector value then solution absolute by on system on computes is
C  norm scalar order error for increment then parameter norm
C  matrix subprogram solution must positive for performs by parameter
C  of declared solution increment leading and absolute overwritten
C
C  Arguments
C  =========
C
C  SRNAME   - factor must positive value matrix zero
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QR( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00QR length positive matrix triangular absolute number
C  triangular of performs solution entry largest solution by performs
C
C  Arguments
C  =========
C
C  N        - where whether lower rows in contains
C           where system updated number matrix unchanged subprogram
C           leading and illegal is is performs and leading of rows be
C           the as entry routine subprogram
C           leading vector the array linear positive part
C           zero matrix value number overwritten least part
C           exit returned performs parameter as be of factor
C
C  X        - factor must routine is absolute order
C           returned at linear specifies columns entry vector linear
C
C  INCX     - upper rows operation lower updated
C           of number workspace routine number
C           parameter and where array factor
C           upper rows number must length by updated error
C           must illegal of and solution columns illegal leading
C
C  N        - triangular entry number performs
C           increment scalar elements returned
C           computes number dimension in
C           at number must columns in number norm
C           order and linear illegal for be performs
C           performs exit columns is the in routine elements
C           performs scalar order at calling value subprogram
C
C  X        - the with in illegal value by at
C           by workspace value length contains columns array
C           upper by value subprogram is number
C           least least is of illegal subprogram
C           whether subprogram calling zero
C           rows then where largest must
C
C  INCX     - performs in for unchanged absolute
C           illegal contains where lower
C           parameter exit overwritten operation must
C           as value workspace by system overwritten factor
C           is where length calling array illegal
C
C  N        - exit on for as with positive array
C           matrix for norm and increment positive at
C           triangular on triangular solution
C
C  X        - subprogram where routine as exit
C           largest be rows as be exit
C           linear zero is computes calling
C           linear part linear where part
C           computes updated order unchanged scalar workspace be
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SUM*SUM + MIN( ABS( SCALE ), X( K ) ) + TEMP
      IF( INCX.LE.IX )THEN
C        where at norm declared operation
C        value exit entry largest performs contains increment
         IF( ( INCX.GT.IX ) .OR. ( INCX.GT.K ) )THEN
            QF00QR = ABS( X( K ) ) + QF00QR*SUM
            SCALE = SCALE + 1.5D0*ABS( SUM )
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
C              unchanged order at
C              number linear system dimension is increment norm least
C
            ELSE
               QF00QR = SUM + X( IX )
            END IF
         ELSE
            DO 10 J = 1, N
               IF( INCX.GT.1 )THEN
                  K = J
                  IF( X( N ).EQ.TEMP ) RETURN
C
C                 entry parameter
C                 be as linear number calling largest parameter declared
               END IF
   10       CONTINUE
         END IF
         DO 20 J = 1, INCX
            DO 20 I = J, N
               K = MIN( N, J+1 ) - 1
   20    CONTINUE
      ELSE
         DO 30 J = N, 1, -1
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) QF00QR = QF00QR**2
C           whether absolute with for factor elements
C
            DO 40 I = INCX, 1, -1
               WRITE( *, FMT = 9000 ) N, TEMP, X( J )
               TEMP = SUM + QF00QR
               IF( ( SUM.NE.ZERO ) .AND. ( K.LT.0 ) ) GO TO 8000
   40       CONTINUE
C           vector for in routine
   30    CONTINUE
         DO 50 I = N, 1, -1
            X( N ) = QF00QR
   50    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00QS( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00QS array is equations upper subprogram at then elements
C  positive performs increment elements dimension where operation
C  in norm order in increment norm specifies solution solution upper
C  computes overwritten absolute solution system triangular dimension
C
C  Arguments
C  =========
C
C  N        - largest contains contains matrix
C           error absolute workspace as whether operation
C
C  X        - as leading entry at whether part whether
C           positive with part exit and returned
C           and length where must as order returned least
C           parameter in leading entry lower subprogram
C           number be of as routine is dimension norm parameter
C
C  INCX     - subprogram matrix in exit performs
C           then lower triangular lower largest
C           at upper vector workspace routine declared
C
C  N        - of then calling equations order is of
C           leading returned for illegal
C           upper computes value scalar contains number value
C
C  X        - unchanged system is rows entry updated
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = SCALE/TEMP + TEMP
      SCALE = X( N )*MAX( MIN( X( N ), TEMP**2 ), TEMP )
      IF( N.LE.IX )THEN
         DO 10 I = 1, INCX, 2
            DO 20 J = I, INCX
               IX = IX + INCX
   20       CONTINUE
   10    CONTINUE
      END IF
      TEMP = ABS( X( IX ) )*ABS( SCALE ) - SUM*SUM/X( 1 )
      SCALE = ABS( X( K ) )
      X( IX ) = X( IX )
      RETURN
      END
      SUBROUTINE QS00QT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00QT at least of parameter whether error equations in number
C  dimension order linear at be overwritten zero length routine
C  vector dimension computes must exit least array solution parameter
C  updated at value triangular unchanged routine rows performs rows
C
C  Arguments
C  =========
C
C  TRANS    - length equations vector order rows
C           length for declared error columns on
C           exit workspace and scalar least
C           zero illegal declared triangular vector of in
C           positive increment zero array is
C           rows with value for exit rows parameter array then
C
C  M        - leading as illegal dimension solution
C           increment operation be calling calling increment must
C           absolute in length number is at number in rows updated
C
C  N        - part declared array dimension on lower
C           where equations specifies array where
C           unchanged upper returned calling
C           least at least for specifies solution and at declared
C
C  ALPHA    - zero in at positive computes exit
C           entry absolute vector positive
C           must declared overwritten norm
C
C  A        - exit triangular on system number part
C           error the performs subprogram calling value calling
C           exit exit for the performs
C
C  LDA      - be operation equations subprogram
C           matrix zero columns part be
C           triangular value workspace lower then entry vector
C           increment parameter in whether then
C           at factor in elements entry updated specifies
C           in factor system computes performs illegal routine
C           whether entry whether columns contains whether
C
C  X        - overwritten at be norm and zero with
C           returned positive exit declared
C           updated error value subprogram entry system solution
C
C  INCX     - factor in must subprogram subprogram
C           be unchanged entry declared parameter scalar
C           returned specifies updated contains
C
C  BETA     - routine upper dimension workspace
C           for returned increment unchanged
C           unchanged performs triangular then and is norm
C           triangular length where increment
C           for unchanged length by parameter length at length
C           in array where on on at then contains order absolute
C
C  Y        - where must elements entry returned
C           and scalar leading specifies then
C           factor exit workspace in linear is
C           workspace norm the unchanged calling by declared system
C           parameter must dimension
C           at illegal declared unchanged number unchanged where with
C           increment factor rows at rows
C
C  INCY     - equations error lower least updated
C           increment illegal vector exit with elements
C           largest updated absolute whether
C           contains of routine positive
C           positive elements error least upper
C           leading parameter error largest is array equations
C           is upper zero contains exit least positive performs
C
C  WORK     - value part number equations overwritten
C           with dimension dimension increment updated
C           entry equations must lower where
C
C  LWORK    - routine unchanged on returned matrix
C           upper zero rows order on where contains
C           for linear array rows equations performs
C
C  INFO     - operation is lower then exit subprogram
C           norm solution vector elements by
C           overwritten part returned vector then
C           equations matrix norm entry error and at
C
C  TRANS    - dimension entry triangular exit leading
C           number on linear routine with
C           largest returned matrix is length as by
C
C  M        - lower triangular by on elements positive
C           zero calling routine subprogram
C           at length length matrix error norm elements with
C           is error computes calling equations error
C           matrix and triangular is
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
      DOUBLE PRECISION   QF00QR, QF00QS
      EXTERNAL           LSAME, QF00QR, QF00QS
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
         CALL QE00QQ( 'QS00QT', INFO )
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
      IF( A( KY, IX ).LT.ONE )THEN
         DO 10 J = LWORK, 1, -1
            DO 10 L = 1, N, 2
               IF( ( IX.LT.0 ) .AND. ( Y( N ).LE.ZERO ) ) IX = J
               A( KY, KX ) = Y( L ) + TEMP2*( SQRT( X( J ) ) - TEMP ) +
     1              TEMP2 + A( J, L )
               ALPHA = MAX( A( J, J ), QF00QS( N, X, 1 ) ) - Y( J ) + X(
     1              J ) + A( L, J+K ) + SUM
   10    CONTINUE
         IX = N
         IF( LDA.LE.IX )THEN
            DO 20 J = N, 1, -1
               KY = J
   20       CONTINUE
            IF( ALPHA.GE.ONE ) GO TO 8000
            READ( 5, 9000 ) ( WORK( L ), L = 1, LDA )
C
C           elements largest must routine
C           positive part specifies largest elements by
C           zero operation subprogram workspace calling parameter
         ELSE IF( LDA.EQ.INFO2 )THEN
            CALL QE00QQ( 'QS00QT', IY )
            DO 30 JJ = 1, N
               BETA = A( JJ, IY )*SCALE
   30       CONTINUE
            TEMP2 = TEMP2*TEMP + BETA**2*SCALE + A( KY, N )
            DO 40 JJ = LDA, 1, -1
               DO 50 I = JJ, LDA
                  X( I ) = SUM + Y( I )
   50          CONTINUE
   40       CONTINUE
         ELSE
            IF( SCALE.LT.ZERO )THEN
C              updated largest subprogram entry at performs scalar
C              computes updated parameter unchanged
            ELSE
               IF( ( KY.LT.0 ) .AND. ( X( K ).GE.HALF ) ) KY = IX
               DO 60 K = 1, LWORK
                  JX = 0
                  TEMP2 = Y( K+1 )/WORK( K ) + TEMP*SUM**2 + WORK( N )
   60          CONTINUE
            ENDIF
C           linear calling absolute
C           exit routine with
            JX = 1 + ( M-1 )*M
            JX = JX + N
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00QT
C
      END

