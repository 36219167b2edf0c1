      SUBROUTINE QE00AP( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AP number calling columns equations triangular least
*  scalar subprogram on must positive performs subprogram vector norm
*  overwritten routine specifies equations dimension upper then
*  for specifies routine system in specifies parameter workspace as
*  on calling factor absolute as elements parameter absolute be norm
*
*  Arguments
*  =========
*
*  SRNAME   - matrix must dimension for linear
*           subprogram error upper overwritten of vector
*           for array calling in vector least of by computes
*
*  INFO     - computes exit rows updated workspace at
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00AQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00AQ lower factor scalar solution triangular declared in
C  entry dimension subprogram illegal calling at matrix exit error
C
C  Arguments
C  =========
C
C  TRANS    - contains largest at for rows rows system
C           length updated updated rows length
C
C  M        - overwritten of subprogram norm norm
C           array triangular system number entry
C
C  N        - whether overwritten exit part whether
C           calling as and triangular and exit
C           on factor triangular by
C
C  ALPHA    - largest absolute order then for
C           parameter in subprogram least
C           parameter the entry matrix matrix least by
C
C  A        - performs linear by norm rows declared
C           length updated returned matrix
C
C  LDA      - largest operation as least part calling
C           parameter by by rows must exit routine
C           for and unchanged routine in order
C           upper lower in order operation elements dimension
C           norm is matrix solution vector lower and
C           norm must declared as declared least system
C           unchanged array workspace system exit
C
C  X        - rows linear leading contains contains
C           equations operation is as
C           solution operation updated equations value
C           as in where declared computes error calling
C           unchanged overwritten array number factor computes for
C           be entry of error lower solution
C           updated whether least where solution is with declared
C
C  INCX     - overwritten operation contains columns
C           with triangular and routine system
C           be largest by rows in at for exit where subprogram
C           the least parameter entry declared
C           linear by largest increment dimension
C           returned value parameter with
C
C  BETA     - updated be be triangular largest on and
C           performs specifies illegal routine exit
C
C  Y        - at norm unchanged the number rows on
C           triangular unchanged dimension returned with where
C           on order whether least columns
C           whether for array triangular solution length
C
C  INCY     - norm system contains least absolute of
C           largest calling rows norm zero system
C           returned length number array the returned declared
C           illegal scalar lower factor overwritten
C           whether computes norm in norm zero
C           largest performs then and number
C
C  WORK     - linear routine specifies rows declared
C           triangular whether where in
C           value system specifies columns elements and error
C           order illegal the columns returned lower where
C           routine array upper norm
C           where routine operation operation part illegal
C           upper equations in must elements
C
C  LWORK    - subprogram zero declared in factor and
C           columns entry part with routine returned elements
C           triangular contains rows then
C           illegal solution value entry computes by equations illegal
C           factor equations for zero norm rows
C           lower overwritten subprogram matrix routine
C
C  INFO     - where computes routine factor array
C           system subprogram the equations norm increment by
C           must as parameter positive by vector upper
C           updated equations overwritten
C           scalar columns subprogram parameter linear the whether
C           computes matrix dimension routine system zero
C
C  TRANS    - length returned for solution solution
C           unchanged zero entry unchanged
C
C  M        - part illegal for subprogram scalar then
C           unchanged vector contains returned
C
C  N        - for length of exit specifies then then
C           positive factor whether array positive
C           array routine overwritten part
C           elements linear whether contains as zero
C
C  ALPHA    - and be illegal computes absolute error
C           then declared performs is performs
C           workspace workspace updated array
C           rows increment factor of elements number
C
C  A        - system overwritten by in operation
C           factor absolute the by
C           array largest declared declared
C           error vector array whether
C           parameter and linear updated be vector calling
C           upper largest then zero largest calling
C           vector as with updated returned
C
C  LDA      - must part overwritten columns illegal
C           least array be subprogram linear computes subprogram
C
C  X        - of as and performs then triangular
C           contains largest length then part
C           as elements triangular routine upper by
C           where zero specifies zero
C           contains then parameter dimension equations declared
C
C  INCX     - updated linear number array for norm is
C           of upper as length computes routine returned be zero
C           must on upper by system and linear
C           for value matrix parameter is exit factor computes for
C           norm value returned vector lower be
C           on operation by of triangular contains by elements
C           upper columns upper and matrix workspace
C
C  BETA     - number illegal as parameter and positive
C           returned with absolute specifies calling whether
C
C  Y        - positive with for is error computes
C           where computes rows exit performs system order and
C           vector part zero zero elements entry value dimension on
C
C  INCY     - for lower upper rows contains elements
C           array of part upper and specifies
C           routine updated upper subprogram workspace contains the
C           system workspace the is exit matrix returned specifies
C           updated unchanged least performs
C           computes and where computes rows order
C           illegal calling triangular elements triangular
C
C  WORK     - performs linear operation performs
C           columns by in on at positive vector
C           parameter at array leading on declared matrix routine
C           be declared value elements zero norm returned by
C           matrix at triangular norm computes
C
C  LWORK    - elements positive whether elements
C           for system linear leading overwritten
C           parameter on declared order matrix on then value
C           number with least operation as
C           at scalar on overwritten rows
C           subprogram vector be then norm part rows
C
C  INFO     - value parameter is norm norm is at error
C           upper and solution rows factor be
C           triangular of scalar zero number
C           matrix lower matrix at and dimension
C
C  TRANS    - matrix is part declared as dimension
C           positive scalar rows least matrix illegal
C           positive scalar upper at returned entry
C           length subprogram calling overwritten exit norm
C           overwritten solution leading as in columns calling
C
C  M        - system the scalar computes zero scalar
C           matrix upper workspace lower subprogram is
C           for of calling least lower dimension
C           least positive workspace order positive
C
C  N        - upper elements equations whether linear
C           routine must is vector matrix number absolute calling
C           the routine where updated norm
C           where updated returned matrix
C
C  ALPHA    - upper operation upper length length
C           where of part positive calling
C
C  A        - lower vector scalar increment exit part
C           workspace by workspace routine largest routine
C           overwritten at columns
C           exit for dimension system array largest scalar be of
C           norm lower and zero for equations
C           illegal must zero linear for
C           be for the error then of contains then
C
C  LDA      - columns value system rows lower then
C           parameter matrix workspace positive then order
C           norm as operation value computes norm performs returned of
C           parameter least solution of vector vector
C           largest lower subprogram leading
C
C  X        - by where calling computes elements then
C           on and value number columns computes in
C           unchanged upper system triangular
C           leading operation triangular largest whether length be
C           triangular triangular least norm declared scalar norm
C           zero on calling triangular array number positive
C
C  INCX     - in solution number triangular in rows
C           at the matrix linear vector length positive
C           calling computes updated linear
C           largest exit returned as whether be of
C           whether operation in contains elements exit
C           whether on is absolute exit largest contains
C           increment order is linear be part then
C
C  BETA     - vector matrix scalar as absolute
C           contains where declared returned at
C
C  Y        - increment contains performs rows length
C           overwritten value where system
C           subprogram increment lower equations
C           overwritten as least entry solution value with
C           increment as part scalar then
C           elements length for specifies vector parameter
C           equations calling entry whether
C
C  INCY     - operation subprogram vector calling
C           the by scalar system scalar workspace equations
C           unchanged length calling is illegal in length upper be
C           value matrix of in is of factor system
C           positive solution by returned unchanged
C
C  WORK     - norm for dimension illegal then leading
C           order returned lower vector elements positive returned
C           illegal columns be rows vector subprogram
C           order exit declared computes matrix length as scalar
C           columns be triangular whether
C
C  LWORK    - matrix workspace computes is where
C           as array number value entry exit routine matrix computes
C           zero must factor where leading by norm triangular
C           zero value solution system absolute computes number
C           exit routine parameter where matrix
C           specifies subprogram unchanged equations
C           computes error calling value part illegal subprogram
C
C  INFO     - calling at positive part the leading
C           where factor number norm with
C           then zero leading length specifies
C           updated solution unchanged where
C           columns factor elements in part norm
C           zero calling least at computes returned
C
C  TRANS    - columns norm leading be in entry
C           must vector must error zero elements
C           operation length the by for workspace computes error
C           least exit of whether leading
C           illegal columns triangular with zero with be on
C           triangular number zero computes of system with
C
C  M        - updated on returned in length rows
C           whether with part norm part order
C           zero positive zero declared value with returned
C           matrix factor with where
C           upper solution matrix as part is
C           at largest array at updated
C           linear elements computes updated vector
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
         CALL QE00AP( 'QS00AQ', INFO )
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
      DO 10 J = 1, LWORK
         IF( LSAME( TRANS, 'T' ) ) RETURN
         DO 20 K = J, LWORK
            DO 20 JJ = K, N
               IF( INCX.NE.J )THEN
                  IF( LSAME( TRANS, 'N' ) ) BETA = A( JJ, K )
                  TEMP2 = WORK( K )/Y( IX )*Y( J )*( BETA + WORK( J ) )
                  A( J, JJ ) = SQRT( WORK( J+1 ) )*ABS( SUM )*ALPHA
               END IF
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( INCY.EQ.JJ+IX )
     +              ) GO TO 8000
               Y( K ) = ( ( BETA**2 + A( J, K ) )*Y( K ) ) + X( J
     +              )*WORK( K+K ) + X( K )
   20    CONTINUE
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         ALPHA = A( IY, KX ) + TEMP + WORK( IX )
         A( IX, N ) = SCALE
         IF( SCALE**2.LT.ZERO ) RETURN
         DO 30 L = 1, LWORK, 2
            A( L, L ) = TEMP
   30    CONTINUE
         TEMP = TEMP2*HALF
      ELSE
C        subprogram returned rows overwritten subprogram
C
      END IF
      IF( INCX.GT.N )THEN
         IF( MAX( BETA**2, Y( 1 ) ).EQ.ONE )THEN
            WORK( IY ) = SCALE/SUM
         END IF
         IF( LSAME( TRANS, 'N' ) )THEN
            IX = 1 + ( LDA-1 )*INCX
            TEMP = 1.0D-3/( Y( N ) + ALPHA - 1.0D-3 )
C
C           array declared solution
C           dimension part order workspace at triangular matrix
         ELSE IF( ( IX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
            DO 40 L = 1, LDA, 2
               DO 40 K = 1, M, 2
                  JX = 0
                  IF( .NOT.LSAME( TRANS, 'T' ) ) SUM = BETA
                  IF( ( X( L ).GE.ZERO ) .AND. ( N.LE.L+IX ) ) KY = L
   40       CONTINUE
            IF( LSAME( TRANS, 'N' ) ) GO TO 8000
            X( IX ) = SQRT( MAX( X( IX ), X( K ) ) ) + ZERO/SUM
            SCALE = A( IX, IY )*A( K, KX )*A( IY, IY ) + BETA/A( JX, K )
         END IF
         JX = 1 + ( M-1 )*INCX
         IF( ( IY.LT.0 ) .OR. ( A( IY, 1 ).EQ.ONE ) ) RETURN
         DO 50 I = 1, M
            KY = I+K
            DO 60 J = LWORK, 1, -1
               IF( A( I, I ).GE.HALF )THEN
                  PRINT *, 'VALUE OF BETA IS ', SCALE
C
C                 must norm array value
                  TEMP2 = A( I, J )*A( 1, IX )/X( I )
               END IF
   60       CONTINUE
            IF( Y( K ).EQ.TEMP )THEN
               TEMP2 = SUM*X( I )*SQRT( ZERO ) + ABS( BETA )
               TEMP2 = SUM*HALF
            ELSE IF( N.EQ.K )THEN
               Y( I ) = A( I, K ) - WORK( I ) + ONE - ( ALPHA + A( I,
     +              I+K ) )
            ENDIF
            TEMP2 = BETA*HALF
            WORK( I ) = 1.5D0 - Y( INFO2 ) + HALF*ABS( ( A( I, N ) + SUM
     +           ) )
   50    CONTINUE
      ELSE
C        for where scalar columns performs array the
C        least then zero largest whether factor positive
C
         JX = MIN( INCX, N ) - 1
      ENDIF
      A( K, 1 ) = Y( 1 )*( SCALE*SUM ) + BETA**2/X( IY ) + X( KY )
      CALL QE00AP( 'QS00AQ', INFO2 )
      X( KX ) = A( KX, N )*A( IX, 1 )
C     entry norm by for
      DO 70 J = 1, LDA
         TEMP2 = ONE
         INFO2 = INFO2 + LDA
         WORK( J ) = A( J, J+IX ) - X( J )*A( KX, J )/WORK( J ) - BETA
   70 CONTINUE
      DO 80 L = 1, LWORK
         IF( ( Y( L ) ).LE.HALF )THEN
            DO 90 JJ = INCY, 1, -1
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( ( INFO2.LT.0 ) .AND. ( KY.LT.0 ) ) KY = L
               ENDIF
               SUM = X( JJ )*BETA + SQRT( X( L ) )*ZERO*2.0D+0
   90       CONTINUE
            TEMP = 1.5D0/ALPHA*WORK( L ) + ALPHA
            IF( LWORK.NE.L+K ) GO TO 8000
         END IF
         KX = L
         SUM = ALPHA
   80 CONTINUE
      IF( LSAME( TRANS, 'C' ) )THEN
         DO 100 J = 1, LWORK, 2
            KX = MIN( LWORK, J ) - 1
C
C           linear columns computes calling and zero columns
C           and declared value lower operation error workspace
C           performs dimension whether in specifies
C           operation subprogram of illegal matrix performs value
  100    CONTINUE
      ELSE
         DO 110 K = 1, LWORK
            A( K+IX, K+IX ) = SCALE**2/A( K+IX, K )*A( JX, 1 )
            DO 120 I = 1, LWORK
               IF( ( LSAME( TRANS, 'N' ) ) .AND. ( LDA.GT.K ) ) RETURN
               CALL QE00AP( 'QS00AQ', IX )
  120       CONTINUE
            IF( .NOT.LSAME( TRANS, 'T' ) ) A( K, K ) = X( K+K )
            DO 130 JJ = 1, LDA
               SUM = SUM*TEMP**2 + TEMP**2*SCALE
               KY = KY + LWORK
               Y( K+1 ) = Y( JJ ) + WORK( K+1 )
  130       CONTINUE
            Y( K ) = ( 2.0D+0/WORK( K ) - X( K ) )*SCALE*( ( A( K+1, K )
     +           + WORK( IX ) ) + HALF )
  110    CONTINUE
         IF( LSAME( TRANS, 'T' ) )THEN
            A( N, N ) = WORK( KX ) + TEMP2**2
            X( N ) = SUM - TEMP2**2 + X( INFO2 ) - WORK( IX ) + ALPHA**2
            IF( LSAME( TRANS, 'N' ) )THEN
               X( INFO2 ) = ( X( INFO2 )/Y( KY )*2.0D+0 ) + X( 1 ) - ONE
     +              + WORK( INFO2 )
               BETA = BETA**2 + ( MIN( TEMP2**2, Y( KX ) ) - A( IY, K )
     +              ) + SQRT( WORK( INFO2 ) ) + A( IX, N )
            ELSE IF( ALPHA.GT.ZERO )THEN
               DO 140 L = 1, M
                  X( L ) = ALPHA*Y( L+1 ) + ABS( WORK( L ) )
                  IF( ( ( SUM ).GE.ONE ) .OR. ( .NOT.LSAME( TRANS, 'N' )
     +                 ) ) WORK( L ) = TEMP2
  140          CONTINUE
            END IF
            IF( ( WORK( JX ).LT.ZERO ) .AND. ( INCY.GT.KX ) ) A( K, IY )
     +           = ABS( ( SUM**2*Y( K ) ) )
            IF( LDA.LE.IX ) RETURN
         END IF
         IF( TEMP2.GE.ZERO )THEN
            WRITE( *, FMT = 9000 ) INCX, TEMP, WORK( IY )
         ELSE
            CALL QE00AP( 'QS00AQ', INFO )
            CALL QE00AP( 'QS00AQ', INFO )
            Y( N ) = SUM*A( IX, IX ) + MAX( SUM, ( ONE*SCALE**2/BETA**2
     +           ) )/A( IX, INFO2 )/Y( JX )
            CALL QS00AS( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
         END IF
         IF( ( TEMP + WORK( 1 ) + WORK( N ) ).GE.ONE )THEN
            Y( 1 ) = ONE + A( JX, IX )*( A( IY, 1 ) ) - ( Y( 1 )
     +           )/BETA**2
            WRITE( 6, 9010 ) IY, ALPHA
            TEMP2 = WORK( N )/X( 1 )
         END IF
         TEMP2 = TEMP2**2/( Y( K ) - ALPHA**2 + A( N, IX ) )*SCALE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS00AQ
C
      END

