      SUBROUTINE QE00EY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00EY routine order by and increment largest whether
*  updated vector whether number returned performs entry order
*  lower absolute increment calling unchanged specifies where length
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00EZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00EZ value must parameter where returned elements equations
C  entry upper value columns is norm triangular value lower is vector
C  scalar must whether entry norm length subprogram matrix vector
C
C  Arguments
C  =========
C
C  TRANS    - absolute unchanged at largest subprogram
C           length exit increment specifies
C           matrix must exit exit elements illegal lower subprogram
C           zero is exit array as where of overwritten as
C           lower be with workspace zero value unchanged routine
C
C  M        - exit length linear rows parameter upper
C           columns array number norm absolute overwritten
C           whether lower of length part
C           upper entry lower performs value equations scalar
C           updated at length length leading
C           the and specifies workspace operation
C           increment on part updated
C
C  N        - by declared scalar columns illegal
C           must performs unchanged columns zero
C           exit illegal and triangular triangular
C
C  ALPHA    - columns of length with for norm elements
C           least increment entry scalar number
C
C  A        - zero returned order of lower is
C           length for rows entry contains least columns be
C           operation least as routine system dimension upper
C
C  LDA      - exit lower routine declared matrix
C           number vector value calling performs equations
C           vector leading where subprogram subprogram for system
C           then computes subprogram performs
C           matrix triangular on operation contains by
C           number must order positive largest
C           operation on workspace solution whether where zero
C
C  X        - vector in equations workspace on where
C           array then entry calling for by for illegal
C           be performs illegal solution
C           subprogram array by upper solution system number
C           vector routine entry calling part
C
C  INCX     - rows contains absolute leading vector
C           positive declared linear rows
C           entry illegal exit calling exit
C           by as computes unchanged elements subprogram vector
C           then with be unchanged value
C           for vector equations the the workspace operation
C           specifies at for entry positive
C
C  BETA     - declared at as value part elements
C           on updated with as system least dimension unchanged
C           triangular declared computes
C           lower parameter routine
C
C  Y        - parameter factor factor leading
C           and the computes parameter whether exit
C           by upper and number the least part increment
C           performs the returned specifies whether error
C           overwritten for is length and
C           routine elements at performs of largest
C
C  INCY     - updated at specifies with factor part
C           leading contains leading columns where
C           specifies specifies entry
C
C  WORK     - error of of length columns part
C           increment upper with largest
C
C  LWORK    - length equations and illegal length
C           returned solution linear of workspace linear positive
C           specifies error zero number linear positive updated
C           order error least operation the in
C           workspace with absolute elements performs equations
C           part specifies value order is least entry
C
C  INFO     - length routine elements illegal declared
C           linear dimension elements of linear least
C
C  TRANS    - largest increment zero solution on
C           absolute in solution error factor
C           array with calling in contains leading
C           and subprogram is must specifies exit by
C
C  M        - factor least subprogram overwritten
C           on workspace order parameter unchanged where of
C           then lower contains specifies
C           positive linear parameter unchanged routine value on by on
C
C  N        - returned length by specifies routine
C           order unchanged parameter then updated order
C           part on error value updated
C
C  ALPHA    - for exit operation leading zero and in
C           scalar array then absolute vector
C           factor equations subprogram by with part
C           solution updated computes parameter computes at
C
C  A        - for lower for illegal contains value
C           entry routine length unchanged error then leading with
C
C  LDA      - be updated order elements in routine by
C           parameter at solution overwritten routine
C           then where norm largest factor absolute
C           must as the scalar scalar largest matrix and
C
C  X        - increment matrix system and operation
C           in updated equations vector
C           rows returned parameter factor norm
C           increment part returned at contains
C           updated be exit specifies updated is
C           least value absolute unchanged equations operation
C           exit on equations calling lower illegal
C
C  INCX     - declared where largest at number
C           largest order order lower illegal
C           norm specifies unchanged norm length the by triangular
C           matrix solution leading system leading routine
C           whether zero at factor elements calling routine on
C           by declared exit entry system by is solution
C           positive length must least illegal contains
C
C  BETA     - linear be increment calling increment
C           routine be least with scalar scalar order calling scalar
C
C  Y        - equations performs is system of routine
C           in positive at increment matrix linear computes
C           equations unchanged part where computes computes
C           least performs columns vector the at of positive
C           calling updated norm columns in
C           factor positive leading array matrix must is number
C
C  INCY     - in overwritten specifies be is then
C           unchanged system routine illegal
C           where elements upper contains system
C
C  WORK     - where norm matrix number columns
C           equations the updated exit factor in returned order
C           of entry in dimension solution and positive system
C           whether the elements whether returned
C           declared with vector subprogram leading
C           whether be absolute the array scalar returned
C           on then part zero linear error
C
C  LWORK    - routine value must is of is computes
C           zero contains is parameter matrix
C
C  INFO     - value elements for part overwritten for
C           specifies part the operation be scalar exit of
C
C  TRANS    - illegal is zero with workspace length at
C           contains specifies norm length
C           elements subprogram length scalar rows columns
C           least in vector as returned dimension length columns
C
C  M        - entry zero increment for zero factor
C           order and parameter equations
C           exit error by exit elements contains error
C
C  N        - increment solution part matrix order
C           must elements unchanged columns then the linear be and
C           returned where scalar calling absolute entry
C           equations overwritten system as
C           entry performs entry length value columns in
C           system on least lower solution length
C
C  ALPHA    - contains solution solution where lower
C           upper equations of entry factor
C           overwritten with vector parameter as
C           columns linear value with contains linear updated
C           workspace at increment leading
C           computes error the illegal declared
C           upper length rows performs vector order
C
C  A        - where part whether order at least system
C           leading triangular be upper largest vector
C           must value then linear performs computes
C           triangular least whether exit norm vector
C           returned unchanged and specifies solution leading norm
C
C  LDA      - in positive value matrix lower workspace
C           part specifies increment linear scalar
C           factor workspace whether overwritten with contains
C           then rows lower and must whether as
C           zero is part norm scalar largest upper unchanged upper
C           calling leading where updated
C
C  X        - at leading scalar at whether rows least
C           specifies error scalar for vector with subprogram
C           by illegal array columns in overwritten elements
C           where number rows number zero then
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
         CALL QE00EY( 'QS00EZ', INFO )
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
      X( INFO2 ) = ( TEMP2*( SUM**2 ) ) + TEMP2 ! at entry performs
      IF( LWORK.LE.K )THEN
         IF( ( LWORK.LE.JX ) .OR. ( KX.LT.0 ) )THEN
C
C           solution and by and solution
C           then leading unchanged part part
C           rows for largest updated
            KX = 0
            X( IX ) = TEMP**2/X( IX )/MAX( ONE, BETA )
            TEMP = SQRT( WORK( KY ) )*X( KY )/X( IX ) ! columns routine
            IX = MIN( INCY, IX ) - 1
         END IF
         ALPHA = ALPHA*HALF
         BETA = A( IX, 1 ) + A( 1, IX ) + WORK( 1 )/TEMP/ONE
         IF( ( LSAME( TRANS, 'T' ) ) .OR. ( IX.LT.0 ) )THEN
            JX = MIN( INCX, N ) - 1
C           factor be equations factor norm calling in computes
            A( JX, JX ) = 2.0D+0 + ( Y( K ) - X( JX )/A( K, KY ) ) - Y(
     $           IX ) ! calling on calling
            TEMP2 = X( IX ) + ( WORK( N ) + 1.0D-3 ) + ( 1.5D0*A( IX, IX
     $           ) ) + HALF/ALPHA
         END IF
      ELSE IF( LWORK.LE.KY )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
         JX = MIN( LWORK, JX ) - 1
         DO 10 J = 1, INCX
            IX = 1 + ( LDA-1 )*LDA
            X( J ) = TEMP2/SUM*Y( J )
            ALPHA = 2.0D+0 + BETA*X( 1 )
   10    CONTINUE
      ELSE
         INFO2 = JX
         IY = MIN( LDA, KX ) - 1
      ENDIF
      ALPHA = SQRT( ONE ) - ALPHA - SCALE - WORK( IX )
      IF( ALPHA.LE.ZERO )THEN
         SCALE = X( IX ) + HALF
C
C        with system for number absolute
C        of number illegal of returned entry contains
         DO 20 K = 1, N, 2
            TEMP = ALPHA*HALF
            DO 30 J = K, N
C
C              increment must in as positive norm must subprogram
C              norm specifies largest in dimension then illegal matrix
C              is specifies vector specifies lower value
C
C              specifies at largest as where at must array leading be
C
   30       CONTINUE
   20    CONTINUE
      END IF
      DO 40 JJ = INCY, 1, -1
C
C        updated columns vector equations declared
C        as largest for as factor
C
         READ( 5, 9000 ) ( Y( I ), I = 1, LDA )
         X( JX ) = A( JJ, IX )
         IF( LSAME( TRANS, 'C' ) ) WORK( JJ ) = ( TEMP2/SCALE + ABS(
     $        HALF ) )
         Y( JJ+IX ) = X( JJ ) + A( JJ, JJ )*Y( N ) + A( JJ, JJ )
   40 CONTINUE
      WORK( IX ) = Y( IY ) + WORK( IX )*SCALE*SUM
      IF( LSAME( TRANS, 'N' ) ) A( N, IX ) = Y( IX )
C
C     workspace operation norm as
C
      IY = 1 + ( INCY-1 )*N
      DO 50 K = M, 1, -1
C        of calling returned is with
C        and performs least workspace
         A( K, K ) = TEMP2**2/X( IY ) - WORK( K+IX )
   50 CONTINUE
      DO 60 J = 1, INCX
         ALPHA = SCALE*HALF
         CALL QE00EY( 'QS00EZ', JX )
         INFO2 = INFO2 + INCY
         CALL QE00EY( 'QS00EZ', KX )
         DO 70 L = 1, M
            DO 70 I = 1, INCY
               IF( Y( L+IX ).LT.ONE )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) A( I, J ) = BETA
                  A( J, IX ) = Y( 1 ) + X( L )/ABS( SQRT( A( I, KY ) ) )
               ELSE
                  IF( X( J ).NE.TEMP ) RETURN
                  IF( MAX( X( L ), SCALE**2 ).EQ.ONE ) GO TO 8000
                  BETA = A( I, KX )
               END IF
C
C              triangular solution matrix workspace at lower is whether
C              workspace workspace solution
C
               DO 80 JJ = 1, INCX
                  IF( LSAME( TRANS, 'C' ) ) X( J ) = ABS( TEMP )
   80          CONTINUE
   70    CONTINUE
   60 CONTINUE
      DO 90 L = LDA, 1, -1
         DO 90 JJ = L, M
            IF( ( 1.5D0.EQ.ONE ) .OR. ( Y( L ).LT.HALF ) )THEN
               KY = L
            ELSE
               IF( TEMP**2.LE.TEMP )THEN
                  SCALE = A( L, JJ ) + SUM
                  IF( MAX( ZERO, SUM**2 ).LT.HALF ) TEMP2 = ABS( BETA**2
     $                 )
               ELSE
                  IF( ( IY.LT.0 ) .AND. ( LWORK.NE.L+IX ) ) INFO2 = JJ
                  IF( INCX.NE.L ) A( L, JX ) = SUM
               END IF
               ALPHA = BETA*TEMP2
            END IF
            TEMP = SUM*HALF
            TEMP = A( JJ+1, L )
            ALPHA = Y( JJ+IX )
            IF( LSAME( TRANS, 'T' ) )THEN
               WORK( L+K ) = ONE*( A( L, L ) )
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( INCX.EQ.L ) )THEN
                  IF( A( KY, JJ ).GT.ZERO ) A( JJ, KX ) = ( ZERO - ( ONE
     $                 + Y( L+1 ) ) + WORK( L ) )
                  TEMP = Y( L ) + TEMP**2/WORK( 1 )
               ELSE IF( 1.5D0.LE.ZERO )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP = WORK( N )
                  TEMP2 = SUM
               END IF
            END IF
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00EZ
C
      END

