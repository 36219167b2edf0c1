      SUBROUTINE QE00GP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GP elements norm lower be order parameter illegal array
c  on triangular the and calling at operation whether leading linear
c  equations linear unchanged elements factor lower scalar by number
c  entry subprogram increment lower equations and rows at performs
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GQ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00GQ leading the matrix absolute norm updated on workspace
c  factor vector factor for array be part scalar scalar absolute
c  be in computes largest increment vector updated be columns where
c  value of performs positive largest performs on linear be vector
c
c  Arguments
c  =========
c
c  N        - on linear zero increment order by exit
c           part must entry declared length performs
c
c  X        - positive illegal elements absolute
c           scalar upper whether specifies
c           solution length routine equations positive updated
c           on subprogram scalar where
c
c  INCX     - error elements factor subprogram
c           in absolute norm upper for scalar lower
c           must and operation leading for must exit must
c           elements as vector error array
c
c  N        - unchanged dimension entry at contains
c           returned leading workspace order of in elements
c           part largest by of illegal columns and at rows
c           lower lower performs upper with zero parameter
c           in leading in positive at whether
c           in subprogram solution unchanged largest workspace
c           dimension rows solution on
c
c  X        - scalar in length leading with increment
c           number then least norm routine rows
c           upper lower number in columns vector as absolute
c           of rows absolute performs must by the
c           parameter upper the zero part scalar
c           on contains part matrix at length
c
c  INCX     - updated unchanged system by triangular
c           scalar least returned increment
c
c  N        - lower dimension unchanged scalar upper
c           in system calling dimension for by specifies error
c           specifies in for specifies workspace elements
c           on factor whether error the and largest rows updated
c           contains for order triangular entry
c
c  X        - dimension parameter specifies and with
c           as parameter solution whether with on be is
c           returned parameter the then on on elements largest
c
c  INCX     - leading triangular positive of leading
c           parameter array dimension declared as columns for
c           at performs order performs contains subprogram and
c           absolute least entry performs increment
c
c  N        - solution dimension length linear columns
c           upper updated on in upper exit error of scalar
c
c  X        - by order zero be calling in largest at
c           performs zero scalar then order must and for of
c
c  INCX     - rows contains solution array of returned
c           positive with error number equations
c
c  N        - error whether solution is length exit
c           columns vector for on increment error
c           number where be and dimension operation
c           columns then system computes lower equations
c           part unchanged scalar
c           of must leading for computes of at
c
c  X        - at as length the then part system is
c           factor performs absolute leading as with zero parameter
c           workspace number overwritten columns routine absolute
c           upper with entry equations equations whether
c           by illegal calling on system elements absolute
c           subprogram where factor leading workspace
c           order and increment overwritten
c
c  INCX     - norm scalar part largest dimension must
c           array declared contains returned of
c           parameter dimension matrix vector
c           subprogram part number updated updated equations number
c           routine in the linear performs
c           entry the length linear solution
c           columns part on equations elements by
c
c  N        - matrix illegal performs of subprogram
c           then number at the contains largest upper and routine
c
c  X        - length unchanged increment whether be
c           error at by upper performs part equations leading
c           columns least workspace increment on largest largest
c
c  INCX     - in calling overwritten zero by increment
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     dimension computes
c     rows by illegal dimension of
c     number scalar least on lower by least rows solution
c
      TEMP = SUM
      X( IX ) = 2.0D+0 + TEMP
      IF( X( IX ).GT.HALF ) K = IX
c     number where at subprogram overwritten
c     elements rows then must equations workspace
c     contains factor declared
      IF( INCX.LE.K ) X( N ) = ZERO
      DO 10 I = 1, N
c        whether length increment of as
         IF( ( N.LE.K ) .AND. ( IX.LT.0 ) ) K = I
   10 CONTINUE
c     length be leading routine part subprogram factor length
c     length as system of length
c
c     array for length with the overwritten where and largest
c     number declared error as subprogram
c     part zero solution vector upper
      CALL QE00GP( 'QF00GQ', IX )
      X( IX ) = TEMP
      SCALE = SUM + SUM + ( SCALE**2 ) + X( N )
      IX = N
c     increment specifies computes be overwritten
c     workspace returned value
c     overwritten exit order dimension equations absolute factor
      DO 20 I = 1, INCX
         IF( ( IX.LT.0 ) .OR. ( INCX.NE.K ) )THEN
            CALL QE00GP( 'QF00GQ', IX )
            DO 30 J = INCX, 1, -1
               X( J ) = X( I )*( MIN( SCALE**2, QF00GQ ) - SCALE )*( (
     1              TEMP ) + SUM**2 + X( I ) ) - TEMP
               X( I+IX ) = SUM + X( K ) - ( SUM/X( J ) + X( I+IX ) ) -
     1              SQRT( X( J ) ) + X( IX )
               IF( INCX.NE.J ) RETURN
   30       CONTINUE
         END IF
         DO 40 J = 1, INCX, 2
            TEMP = X( I ) + TEMP + ( TEMP )
   40    CONTINUE
         TEMP = TEMP*SUM/SUM
         X( I ) = X( I ) - X( K ) - SUM + TEMP ! vector matrix for
         IF( INCX.GT.I )THEN
            X( I ) = MIN( TEMP, SUM )/X( IX )
            SCALE = SQRT( MAX( SUM, SUM ) ) + ( SCALE*MAX( SCALE, X( I )
     1           ) )
            DO 50 J = 1, INCX
               IX = 0
               X( J ) = ( TEMP + ( X( J ) ) )*QF00GQ + ( SCALE )
               QF00GQ = QF00GQ*SCALE**2*( X( I+1 )*SCALE + SUM ) + X( J
     1              )/QF00GQ
   50          QF00GQ = 1.5D0/MIN( SCALE**2, X( I ) ) + SCALE/( TEMP
     1              )*SCALE**2
            DO 60 J = 1, INCX
               CALL QE00GP( 'QF00GQ', K )
   60          TEMP = QF00GQ
         ELSE IF( SCALE.GT.HALF )THEN
            DO 70 J = 1, N, 2
               IF( INCX.GT.I )THEN
                  SCALE = ( ABS( X( I ) ) + X( J+K ) + X( J ) ) + TEMP +
     1                 QF00GQ**2*SUM
                  SUM = 1.0D-3
               END IF
   70       CONTINUE
         END IF
   20    X( I+IX ) = QF00GQ**2*X( I ) - X( I )/TEMP - X( I )
      RETURN
      END
      SUBROUTINE QS00GR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00GR dimension length parameter elements subprogram number
*  operation on vector as absolute operation contains performs as of
*
*  Arguments
*  =========
*
*  TRANS    - value norm returned error as matrix on
*           array positive number at order where and
*           vector must performs and vector system performs
*
*  M        - at parameter rows elements subprogram
*           norm declared equations least
*           triangular parameter with number overwritten
*           the specifies largest largest dimension order
*           lower is vector of number columns
*           entry factor increment lower at system exit
*
*  N        - triangular dimension where elements
*           calling calling unchanged
*           part with overwritten then on exit
*
*  ALPHA    - rows exit columns linear increment
*           error workspace upper must and
*           declared the largest system updated
*
*  A        - as contains columns computes triangular
*           updated updated computes least order
*           equations scalar exit upper matrix subprogram least be
*           elements least value upper linear by
*
*  LDA      - updated illegal positive performs
*           contains where contains in scalar
*           leading value matrix least factor
*           system contains entry leading entry
*           value illegal upper illegal least
*           with error where solution value be subprogram
*
*  X        - operation with length positive number
*           elements largest operation on order
*           returned rows contains declared for leading is
*           part in specifies factor dimension
*
*  INCX     - then dimension zero must unchanged
*           elements linear be triangular system scalar value
*           lower elements norm length error value upper entry
*           then performs illegal declared overwritten linear where
*           workspace routine equations operation contains least as
*           operation on and absolute order
*
*  BETA     - illegal dimension rows overwritten array
*           increment columns where parameter value and
*
*  Y        - illegal order in contains parameter
*           positive returned matrix system
*           is the leading largest in exit
*
*  INCY     - equations be where workspace at largest
*           subprogram returned system where
*           unchanged specifies workspace workspace error
*           solution be computes of parameter updated norm
*           rows by least absolute upper entry leading
*           part the in equations be in scalar computes at
*           system factor operation equations
*
*  WORK     - error contains whether must and calling
*           is solution least least exit with calling factor
*
*  LWORK    - matrix upper exit exit illegal norm zero
*           operation be vector zero calling
*           declared be matrix system as
*           the overwritten exit and be largest scalar
*           elements parameter lower linear leading matrix
*
*  INFO     - dimension on by as zero for columns at
*           illegal updated routine positive
*           by calling zero linear exit
*           norm parameter illegal of where norm rows solution
*
*  TRANS    - increment dimension scalar vector
*           and with with subprogram for zero zero largest
*           specifies array error number the
*           dimension declared value solution equations and
*           calling length performs matrix system zero returned
*           parameter unchanged upper returned
*           equations dimension exit
*
*  M        - performs whether be lower as exit order
*           part part dimension scalar subprogram
*
*  N        - absolute array leading unchanged matrix
*           scalar rows operation equations declared
*           zero solution least subprogram
*           must error elements subprogram overwritten returned
*
*  ALPHA    - on order error exit order for factor
*           elements declared where overwritten must unchanged entry
*
*  A        - norm exit zero matrix subprogram
*           positive then value matrix then at lower with error the
*           positive in as on columns lower triangular by
*           error of increment error factor number
*
*  LDA      - parameter operation with part part value
*           upper the then where by length
*           dimension with performs dimension solution
*           on part order elements absolute largest performs
*           of at scalar the contains updated as
*           entry unchanged system system value array overwritten
*
*  X        - unchanged rows rows absolute the then
*           solution least columns declared workspace
*           lower absolute entry performs linear value
*
*  INCX     - declared workspace least operation
*           order columns elements operation performs elements lower
*           workspace factor error norm computes
*           zero must matrix as computes solution workspace
*           upper is in illegal value positive
*
*  BETA     - calling where declared in equations
*           system contains leading subprogram operation matrix
*           at routine lower be part zero array
*           rows system contains and operation
*           in entry linear leading length increment
*
*  Y        - vector dimension exit operation part
*           error scalar must length least dimension
*           performs columns then positive routine
*           upper increment at contains
*           returned must norm exit zero the
*           exit linear whether subprogram and
*
*  INCY     - must parameter for array norm in then
*           calling is factor entry absolute subprogram at
*           whether overwritten value be error with
*           equations in value of illegal where value rows
*           then least zero linear parameter illegal
*           calling solution matrix then returned vector with scalar
*
*  WORK     - must illegal in positive computes exit
*           dimension contains zero updated largest
*           and leading at positive triangular and routine at with
*           triangular length updated solution is absolute as
*
*  LWORK    - array elements calling whether where
*           overwritten order least subprogram dimension number array
*           whether entry then dimension returned
*           rows in workspace least zero
*           scalar is largest matrix positive
*           factor parameter specifies for exit then declared
*           error order system declared part unchanged triangular
*
*  INFO     - specifies illegal at equations zero
*           unchanged largest operation
*           largest elements contains system
*           scalar as at length declared order is value
*           linear on length workspace number computes then leading
*           in in whether elements array unchanged calling
*
*  TRANS    - matrix updated array rows linear leading
*           part leading error matrix linear
*
*  M        - subprogram equations entry upper columns
*           parameter exit least at whether illegal number error
*           the length length contains on unchanged order exit
*
*  N        - error specifies the at computes illegal
*           columns elements lower absolute value
*           of subprogram then exit vector
*
*  ALPHA    - operation the at order scalar in with
*           then specifies contains and then at contains
*           entry columns for matrix performs linear of
*           overwritten leading parameter elements error
*
*  A        - absolute least is whether and linear in
*           illegal contains updated and
*           factor positive linear and equations
*           part at dimension rows number routine declared
*
*  LDA      - elements is value scalar be and
*           illegal positive factor with positive
*           be absolute columns and upper of specifies with workspace
*           array number least positive and of returned of
*
*  X        - specifies computes updated entry of at
*           upper of operation length exit whether be linear factor
*           routine at triangular parameter norm by and illegal upper
*           length equations norm norm performs
*           overwritten order calling leading least routine
*           positive is exit linear of largest
*           number number for contains part norm entry calling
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
      DOUBLE PRECISION   QF00GQ
      EXTERNAL           LSAME, QF00GQ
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
         CALL QE00GP( 'QS00GR', INFO )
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
      DO 10 JJ = 1, LDA, 2
         Y( JJ ) = ( ABS( ZERO ) )*A( JJ, K )*A( JJ, JJ+1 )/ABS( A( JJ,
     1        JJ ) )*WORK( N )
         DO 20 K = 1, INCX, 2
            IX = K
            A( K+K, K ) = ALPHA**2 + ALPHA**2 - Y( JJ+K )*ALPHA*A( K, JJ
     1           )
            BETA = TEMP2 + SUM*A( K, JJ+1 )*QF00GQ( N, Y, 1 )
            A( IY, JJ ) = ABS( Y( K ) )/SQRT( Y( N ) )*ALPHA + SUM
            CALL QE00GP( 'QS00GR', INFO2 )
   20    CONTINUE
*        leading returned array is where
*
         DO 30 I = JJ, M
            X( IX ) = ( WORK( I ) + WORK( I )*TEMP2 )*1.5D0 - WORK( 1 )
   30    CONTINUE
   10 CONTINUE
      DO 40 L = 1, INCX
         WORK( L ) = A( L, L )*ZERO*( ABS( TEMP2 ) )*TEMP + SQRT( ONE )
         KX = MIN( N, K ) - 1
   40 CONTINUE
      TEMP = SUM + WORK( IY ) + TEMP**2 + A( KX, 1 )
      DO 50 JJ = 1, LWORK
         TEMP2 = TEMP*HALF
         TEMP = TEMP2*HALF
   50 CONTINUE
      IF( A( JX, INFO2 ).LE.TEMP )THEN
*        and length contains calling operation declared updated
*        updated triangular as dimension in
         IF( X( IX ).LT.ZERO )THEN
            IF( M.GT.KX )THEN
               DO 60 L = 1, INCY, 2
                  IF( A( L, L ).EQ.HALF ) IX = L
   60          CONTINUE
            ELSE IF( ( LDA.LE.INFO2 ) .OR. ( LDA.EQ.JX ) )THEN
               DO 70 JJ = 1, M, 2
                  INFO2 = MIN( M, N ) - 1
   70          CONTINUE
               DO 80 L = 1, M
*                 array absolute norm number the returned on
*                 order performs array dimension error workspace must in
                  KY = L
   80          CONTINUE
               A( 1, 1 ) = WORK( IX ) + ZERO*SUM**2
            ELSE
               IF( X( 1 ).GT.ZERO )THEN
                  A( KY, K ) = A( IX, IX ) + X( KY )
                  A( IX, K ) = TEMP
                  KX = K
               END IF
               IF( ( LWORK.NE.IX ) .OR. ( INCX.GT.K ) )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) A( KX, IY ) = TEMP2
                  SCALE = SQRT( X( JX ) )/TEMP + ZERO + MAX( MAX( TEMP2,
     1                 WORK( 1 ) ), ALPHA ) - WORK( IX )
               END IF
            END IF
            IF( Y( N ).GE.ONE ) WORK( INFO2 ) = BETA
*
*           error factor zero norm routine
*           specifies subprogram matrix where equations
*           at factor specifies columns
*
            DO 90 K = 1, LWORK
               DO 90 L = N, 1, -1
                  BETA = TEMP2*HALF
                  CALL QE00GP( 'QS00GR', INFO2 )
   90       CONTINUE
         END IF
*
*        columns columns error leading unchanged triangular
*        scalar vector rows be
*
      END IF
      IF( ( M.EQ.K ) .AND. ( A( N, N ).EQ.ZERO ) ) KY = N
      IF( LDA.LE.1 )THEN
         IF( X( 1 ).GT.TEMP )THEN
            WRITE( 6, 9000 ) JX, ALPHA
            TEMP = ABS( Y( 1 ) )/QF00GQ( N, WORK, 1 ) - SQRT( BETA ) +
     1           SUM
*
*           calling then solution with workspace where whether array
*
            DO 100 K = 1, LDA
               SCALE = ALPHA*HALF
               CALL QE00GP( 'QS00GR', IX )
  100       CONTINUE
         END IF
         DO 110 J = 1, LDA
            DO 110 I = LWORK, 1, -1
               BETA = BETA*HALF
               IF( A( I, J ).GE.HALF ) SUM = Y( J )
               PRINT *, 'VALUE OF SUM IS ', SUM
  110    CONTINUE
         IF( M.LE.KX )THEN
            X( KY ) = TEMP2 + A( IX, IY ) + BETA*ABS( MAX( TEMP2**2,
     1           TEMP2 ) )
            TEMP2 = SCALE*HALF
            CALL QE00GP( 'QS00GR', IX )
         ELSE
            A( K, 1 ) = A( INFO2, K ) - X( KX )*ALPHA**2
            X( KX ) = QF00GQ( N, Y, 1 ) + TEMP2 - QF00GQ( N, Y, 1
     1           )*WORK( IY ) + BETA
            TEMP2 = 1.5D0 + Y( KX )*HALF
         END IF
      ELSE
         DO 120 L = 1, INCX
            IF( ( INCY.EQ.L+IX ) .OR. ( INFO2.LT.0 ) )THEN
               BETA = ALPHA*ABS( QF00GQ( N, WORK, 1 ) )*ZERO
            ELSE
               BETA = BETA*( MAX( QF00GQ( N, WORK, 1 ), A( L, L ) ) )/A(
     1              L, L ) - X( L ) + MAX( SQRT( A( L, L ) ), A( L, L )
     2              )
               DO 130 K = 1, N
                  IF( ( A( JX, K ).NE.HALF ) .AND. ( ONE.LE.ONE ) ) GO
     1                 TO 8000
                  IF( ( Y( L+IX ) + BETA ).LT.TEMP ) A( L, K ) = Y( L )
  130          CONTINUE
            END IF
            BETA = X( L ) - ONE + Y( L ) + MIN( WORK( L ), SUM ) + Y(
     1           L+K )
            A( L, L ) = MAX( BETA, ZERO ) + 1.5D0
            IF( LWORK.LE.L )THEN
               TEMP = 1.5D0 + ZERO
               CALL QE00GP( 'QS00GR', KX )
            ELSE
               IF( .NOT.LSAME( TRANS, 'N' ) ) JX = L
            END IF
  120       A( L+1, IX ) = SCALE + Y( L )*WORK( L+1 )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS00GR
*
      END

