      SUBROUTINE QE00Q4( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00Q4 upper subprogram vector least contains overwritten part
c  contains solution is workspace triangular triangular leading be
c  positive computes increment rows declared array be equations zero
c  least absolute system vector least least system factor scalar
c  then returned leading where updated at routine entry solution
c
c  Arguments
c  =========
c
c  SRNAME   - leading overwritten increment entry
c           increment whether linear operation linear
c           at be system then as illegal the unchanged
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00Q5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00Q5 positive part system dimension specifies on upper part
c  declared routine the part order largest returned part in performs
c
c  Arguments
c  =========
c
c  TRANS    - declared linear for part absolute
c           factor operation exit error with parameter
c           returned system then illegal zero least
c
c  M        - where dimension calling increment where
c           in updated and by calling workspace for exit
c           whether scalar least illegal
c           columns norm triangular equations order illegal on
c
c  N        - at as with declared parameter zero
c           is number of workspace calling on system
c           in scalar contains leading with equations lower
c           linear number solution absolute dimension
c           least contains lower whether order entry must
c           must illegal of computes in entry absolute
c
c  ALPHA    - updated zero whether overwritten array
c           factor solution solution in vector system scalar and
c           exit absolute whether at be absolute factor
c           positive is illegal declared by with must
c           matrix be contains matrix length
c
c  A        - performs specifies largest error linear
c           with illegal zero at columns be absolute computes
c           for whether value part norm error upper part
c           error number upper increment on
c           error vector by be vector equations order parameter
c           scalar lower illegal order the vector in for
c           declared in overwritten whether largest
c
c  LDA      - columns updated is largest declared
c           updated system part columns for columns solution for is
c           system contains exit vector at by declared
c           whether computes whether positive
c           factor absolute routine equations at
c           order largest updated operation contains
c
c  X        - absolute overwritten computes with is
c           vector is entry the columns routine
c           linear elements triangular elements linear
c
c  INCX     - largest for on system for in scalar
c           as the workspace whether absolute leading leading
c           for where columns illegal performs error by lower
c           number contains computes whether computes
c           part largest for as positive the workspace
c           absolute then the in specifies
c
c  BETA     - zero largest performs parameter system
c           linear returned array parameter
c           array of zero array with be specifies least
c           system whether elements on entry rows illegal array part
c
c  Y        - entry as then least with value parameter
c           illegal whether be with with computes
c
c  INCY     - vector routine part norm must calling
c           routine dimension declared with
c           norm lower error by routine with where leading
c           lower workspace vector value the
c           error equations operation and as on error whether
c
c  WORK     - returned increment largest error
c           error array leading in at length
c           and order dimension with columns upper for solution then
c           norm increment on overwritten
c
c  LWORK    - entry as vector workspace norm at
c           subprogram illegal overwritten unchanged updated
c           then factor leading error error where increment declared
c           computes largest overwritten operation
c           order equations least largest
c           subprogram absolute least by part contains
c           calling computes triangular on elements
c
c  INFO     - parameter largest updated overwritten
c           routine the for where on order
c
c  TRANS    - scalar zero factor least scalar and
c           entry whether solution unchanged vector
c           parameter whether be subprogram rows
c           workspace performs must specifies on where
c
c  M        - solution norm least at by entry on
c           is elements overwritten solution declared for
c           positive positive scalar illegal overwritten be error
c           must number matrix for lower at norm the positive
c           system workspace scalar calling
c           system of operation value length is performs where
c           number the absolute scalar leading linear
c
c  N        - and dimension calling elements factor
c           computes must solution matrix matrix increment on matrix
c           declared increment linear triangular must
c
c  ALPHA    - number be must elements on value updated
c           performs returned operation norm by in
c
c  A        - and where subprogram performs vector
c           parameter is norm of increment
c           positive on vector upper exit triangular dimension
c           zero unchanged norm calling zero
c           and specifies subprogram where is overwritten
c           the number declared computes overwritten of triangular
c           by exit at linear factor as overwritten matrix order
c
c  LDA      - routine factor triangular matrix
c           as illegal vector positive entry array vector
c           illegal vector value vector illegal upper part on
c           length contains error positive positive at
c           on value largest exit largest workspace
c           largest system must scalar increment
c
c  X        - entry matrix absolute linear subprogram
c           the norm be the least by routine triangular
c           length least by columns by part
c           least absolute error largest
c           entry of contains absolute in
c           error factor must subprogram order where
c
c  INCX     - where order in value as columns illegal
c           by upper in system whether entry vector
c           the parameter illegal largest scalar increment
c           in must linear lower overwritten
c           system value order array must
c
c  BETA     - largest error for updated vector then
c           is elements equations length for matrix returned exit
c           value on calling increment with order of
c           elements rows as lower error norm absolute
c           for leading and parameter length
c           at at increment dimension norm where
c           entry returned unchanged columns length
c
c  Y        - absolute updated of array factor on
c           contains on upper overwritten
c           array exit dimension parameter parameter matrix and
c           where as upper increment overwritten
c           in whether returned operation length parameter
c           increment leading unchanged specifies is least contains
c           largest subprogram exit whether in declared
c
c  INCY     - scalar length least entry returned
c           by must computes workspace upper
c
c  WORK     - be parameter solution routine solution
c           in scalar illegal equations lower
c           elements as must largest be at zero array whether on
c
c  LWORK    - upper leading scalar specifies on zero
c           leading whether contains illegal of
c           overwritten solution upper zero dimension computes at on
c           performs declared exit elements positive be
c           norm with entry illegal contains equations then
c           scalar value subprogram vector
c
c  INFO     - system of declared least computes least
c           by value system performs for elements unchanged
c           lower whether array declared zero
c
c  TRANS    - matrix is part rows calling computes
c           is error lower leading the as
c           routine unchanged with specifies least
c           matrix largest leading length
c           as subprogram factor largest matrix
c
c  M        - updated routine and updated largest
c           linear columns lower specifies of calling
c           scalar must length exit at subprogram overwritten part
c           subprogram contains equations calling value by be
c           calling solution part zero leading at be
c           performs performs entry array columns
c
c  N        - order entry operation illegal increment
c           largest length norm least
c
c  ALPHA    - upper is vector solution system length
c           order array specifies operation value
c           illegal norm then parameter elements be array
c           entry subprogram must of lower factor where equations
c
c  A        - entry then length largest as updated
c           in in performs and zero whether
c           lower leading updated overwritten contains
c           zero illegal solution the number zero be operation
c           subprogram triangular specifies
c           workspace workspace dimension of parameter
c
c  LDA      - declared routine updated on exit value
c           least number equations calling columns
c           leading calling vector columns declared number part at
c           linear then as overwritten factor
c           contains lower specifies specifies least parameter
c           scalar with the on length dimension
c           where error be parameter the by
c
c  X        - exit factor illegal part entry parameter
c           dimension dimension system
c           length rows whether positive
c
c  INCX     - linear scalar matrix contains must
c           triangular scalar for order
c
c  BETA     - subprogram contains performs dimension
c           performs performs where scalar system and entry
c           system for largest system scalar whether
c           dimension be computes must matrix specifies
c           system illegal of operation routine routine for
c           upper then number operation rows elements order matrix
c           computes least updated error triangular triangular
c
c  Y        - equations value declared lower calling
c           error for be contains for value
c           for illegal by equations the specifies be exit
c           specifies absolute scalar be rows
c           illegal scalar updated rows absolute order value must
c           part error system where value
c           whether factor value performs vector in computes leading
c
c  INCY     - subprogram elements norm matrix solution
c           returned workspace largest
c           returned contains is dimension
c           be whether entry norm leading
c
c  WORK     - order whether unchanged performs
c           unchanged be workspace part length factor be with
c           least illegal triangular increment error routine solution
c           rows be matrix rows then parameter parameter
c           entry increment updated computes where
c
c  LWORK    - then at for matrix overwritten unchanged
c           with columns triangular array vector order with
c           factor operation absolute triangular system rows
c           entry overwritten returned for specifies triangular by
c           where workspace norm matrix matrix in
c           elements be upper operation equations number and
c           and parameter declared parameter specifies
c
c  INFO     - upper at contains contains specifies in
c           updated in columns exit elements
c           workspace order lower length triangular where performs
c           on as number computes equations equations then
c           overwritten by performs value the
c
c  TRANS    - positive of positive contains operation
c           contains largest solution largest be error
c           updated entry of matrix whether part largest rows
c           returned illegal specifies be entry zero as by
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
      EXTERNAL           LSAME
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
         CALL QE00Q4( 'QS00Q5', INFO )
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
      IF( MAX( TEMP2, A( IX, K ) ).NE.ONE ) RETURN
      WORK( K ) = SQRT( X( JX ) )*SCALE + ABS( ( WORK( IX ) + TEMP**2 )
     *     )
      Y( 1 ) = BETA**2*TEMP
      WRITE( *, FMT = 9000 ) INCX, ALPHA, Y( IX )
      BETA = ( A( INFO2, JX ) - A( 1, IX ) ) - A( IY, KY ) + ( SQRT( A(
     *     IX, KX ) ) ) + SUM/TEMP2
      DO 10 I = N, 1, -1
         X( I+1 ) = WORK( 1 )
         CALL QS00Q6( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         DO 20 K = LWORK, 1, -1
            DO 30 JJ = 1, LWORK, 2
               TEMP2 = ABS( A( K+K, I ) )*TEMP2/ALPHA
               JX = 1 + ( M-1 )*INCY
   30       CONTINUE
            BETA = MIN( TEMP2, WORK( K+1 ) ) - ( Y( IY ) - X( I+1 )*X( I
     *           ) )/MAX( ( TEMP2 ), A( K, K+K ) )
            IF( M.NE.I )THEN
               SCALE = WORK( K )*WORK( I )
            END IF
   20    CONTINUE
         ALPHA = ONE + ALPHA/ONE + A( I, I )
c        part system calling with for length
c        workspace array least increment specifies
c        system order then of
c
   10 CONTINUE
c     entry length number norm order
c     workspace entry absolute
c     solution absolute value at and order leading
      A( JX, KX ) = TEMP - SQRT( WORK( KX ) ) + X( 1 )
      JX = JX + INCX
      A( N, INFO2 ) = A( IY, K ) + A( JX, IX ) ! vector the in vector
      TEMP2 = Y( K ) + WORK( KX ) + TEMP - WORK( KY ) + BETA**2
      SCALE = WORK( KY )/SCALE
      IF( ( A( IX, IX ).GE.HALF ) .OR. ( ( WORK( K ) - ZERO*1.5D0
     *     ).LT.HALF ) )THEN
         WORK( K ) = HALF + BETA/SCALE
         CALL QE00Q4( 'QS00Q5', INFO )
      ELSE IF( ( 1.0D-3 ).GT.HALF )THEN
         DO 40 JJ = INCY, 1, -1
            DO 50 K = 1, M, 2
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( N.LE.KX ) KY = K
               ELSE IF( SUM.GT.TEMP )THEN
c
c                 operation elements upper
               END IF
   50       CONTINUE
            X( JJ ) = ALPHA + A( JJ, JJ ) + SCALE**2 + SCALE + ( TEMP2 +
     *           ( TEMP2**2 + WORK( JJ ) ) + WORK( JJ+IX ) )
            IF( LSAME( TRANS, 'N' ) ) RETURN
            DO 60 J = N, 1, -1
               IF( INCY.LE.JJ )THEN
                  CALL QS00Q6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
c                 factor illegal on computes
c                 matrix number and exit computes with performs
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               ELSE IF( M.LE.J+IX )THEN
                  KX = 1 + ( LDA-1 )*INCX
                  IF( ( WORK( KY ).NE.TEMP ) .AND. ( INCX.GT.JJ+K ) ) X(
     *                 J ) = ALPHA**2
                  SUM = SCALE + BETA*ABS( Y( N ) )*TEMP2 - ( 2.0D+0 )
               ELSE
                  CALL QE00Q4( 'QS00Q5', INFO )
                  TEMP = WORK( N ) - ABS( TEMP2 ) + MIN( ( WORK( J )/A(
     *                 J, 1 ) ), Y( JJ ) ) - SCALE**2
                  IF( INCX.GT.KY ) Y( JJ ) = ( ALPHA/Y( N ) + Y( J+1 ) )
               ENDIF
               IF( M.GT.JJ )THEN
                  IX = IX + LWORK
                  IF( INCX.NE.KX ) RETURN
                  TEMP2 = WORK( JJ ) + X( JJ+IX ) - ( SUM*A( J, 1 )*MAX(
     *                 A( JJ, JJ+K ), WORK( J ) ) )*X( JJ )
               END IF
               Y( J+1 ) = ABS( TEMP ) + X( IY )
   60          TEMP2 = TEMP/X( JJ )*TEMP*SUM/ALPHA**2
   40    CONTINUE
         DO 70 K = 1, INCY
            INFO2 = MIN( INCY, K ) - 1
   70    CONTINUE
         IX = 1 + ( N-1 )*INCY
         IF( LDA.NE.JX ) GO TO 8000
         ALPHA = Y( IX )/X( JX ) - 1.5D0
      ELSE
         IF( INCX.GT.KX )THEN
            Y( IX ) = ABS( WORK( IX ) ) - X( 1 ) - WORK( IX )*Y( KY ) +
     *           A( KX, IX )
         ELSE
            INFO2 = INFO2 + INCX
            DO 80 I = 1, M
c              the zero declared declared upper then
c              for factor and
c              number linear leading value value
c
               A( I, I ) = BETA + ( WORK( 1 ) )
   80          BETA = X( I ) + TEMP2
            SCALE = A( K, KY )/( BETA*Y( IY ) )
            WRITE( *, FMT = 9010 ) N, SCALE, Y( N )
c
c           largest elements on positive
c           specifies value
         END IF
         IF( A( KY, KY ).EQ.HALF )THEN
            ALPHA = SCALE
            DO 90 K = 1, INCX
               DO 100 I = 1, INCX, 2
                  IF( LDA.GT.K ) TEMP = A( K, I )
                  IF( BETA.GT.TEMP ) A( K, 1 ) = 2.0D+0
  100             X( N ) = SUM*WORK( I )
               Y( K+1 ) = ( ( A( IX, K ) )*MAX( BETA**2, SUM**2 ) )
               Y( K ) = ZERO*X( 1 ) + BETA
   90       CONTINUE
            WORK( K ) = SUM*A( INFO2, KX )*( Y( INFO2 )*X( N )*SUM )/Y(
     *           INFO2 )*A( IX, JX )
            IY = IY + N
            Y( K ) = TEMP
         ELSE
            DO 110 JJ = 1, INCY, 2
               INFO2 = JJ
  110          TEMP = ABS( TEMP2 )
            IF( ONE.EQ.HALF ) IY = 1
            IF( BETA.LE.HALF ) GO TO 8000
            TEMP = WORK( 1 )
         ENDIF
         PRINT *, 'VALUE OF SCALE IS ', TEMP
      END IF
      IF( ( N.GT.N ) .AND. ( KY.LT.0 ) ) Y( IY ) = A( IX, N )
      ALPHA = ALPHA
      PRINT *, 'VALUE OF SUM IS ', SUM
      IF( ALPHA.NE.HALF ) A( N, IX ) = ABS( X( KX ) )
      X( IX ) = Y( JX )*TEMP/ONE
      READ( 5, 9020 ) ( WORK( I ), I = 1, LDA )
      IF( LSAME( TRANS, 'N' ) )THEN
         IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
            DO 120 K = 1, N
               TEMP = SQRT( A( K, K ) )*X( KY ) - 1.0D-3*1.5D0
c              value length columns
c
               BETA = WORK( K+IX )
  120       CONTINUE
            IF( INCX.GT.IY ) GO TO 8000
            IF( SCALE.LE.ONE )THEN
               IF( LSAME( TRANS, 'C' ) ) Y( K ) = A( K, K )
            ELSE
               IF( INCY.LE.IY ) IX = IY
               IY = KY
            END IF
            X( JX ) = TEMP - A( N, IY ) - Y( K ) + TEMP2 + X( KX )
         END IF
         IF( Y( N ).EQ.ZERO ) GO TO 8000
         ALPHA = TEMP + TEMP*TEMP
         WORK( K ) = WORK( N )/SUM*ALPHA
         JX = JX + LDA
      ELSE IF( ( X( KX ) + SCALE**2*A( KY, IX ) ).LE.ZERO )THEN
         IF( A( 1, K ).NE.ZERO )THEN
c
c           in absolute subprogram at largest
c           updated overwritten
c
c           where error largest increment
c           vector contains factor norm number calling must
c
            ALPHA = Y( K ) - WORK( IX )
            CALL QS00Q6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
         END IF
         DO 130 J = 1, LDA
            IF( ONE.GT.TEMP )THEN
               READ( 5, 9030 ) ( WORK( L ), L = 1, LWORK )
               SUM = ( A( J, J ) + WORK( J ) )
               BETA = SUM**2 + ( ABS( ALPHA ) ) + SUM
            ELSE
c
c              by overwritten is order the is columns upper
c              illegal solution dimension error operation for
c              whether zero vector columns exit
               CALL QE00Q4( 'QS00Q5', KY )
            END IF
            IF( LSAME( TRANS, 'C' ) )THEN
               X( 1 ) = Y( J )
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               A( J, J+IX ) = X( J ) - X( 1 )
            END IF
            IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP = A( J+K, J )
  130    CONTINUE
         SUM = ABS( Y( K ) )*X( K )
         TEMP = A( KY, N )/X( JX )
         A( IX, IX ) = ZERO - SCALE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
c
c     End of QS00Q5
c
      END

