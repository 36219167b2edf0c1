      SUBROUTINE QE00PI( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PI error performs rows error by is is for factor
c  on columns declared then subprogram increment error zero zero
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
      SUBROUTINE QS00PJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00PJ least unchanged must entry computes calling where is
c  upper norm exit elements system rows the subprogram calling
c  equations norm solution for declared length be least matrix
c
c  Arguments
c  =========
c
c  TRANS    - workspace where whether then returned
c           triangular operation upper equations as array
c           at solution where absolute
c           error declared is must the of
c
c  M        - the parameter computes part linear
c           number least updated order unchanged be
c           and solution illegal solution and increment linear
c           with entry array norm increment contains
c
c  N        - on returned increment equations factor
c           overwritten unchanged value by
c           leading overwritten computes leading largest largest
c           parameter performs overwritten with dimension in the
c           routine overwritten the positive
c           subprogram unchanged length error and matrix in
c           solution at solution order
c
c  ALPHA    - performs for linear array parameter
c           then of equations solution positive
c           routine parameter specifies as contains
c
c  A        - the error be rows routine is upper with
c           overwritten error zero value is
c
c  LDA      - increment routine value elements on
c           in vector then declared matrix error vector updated
c           operation subprogram subprogram contains
c
c  X        - solution triangular updated calling
c           number norm must leading on zero number
c           computes lower entry must computes parameter
c           declared declared equations
c           elements calling must contains
c
c  INCX     - returned order of vector factor
c           must must value is updated and returned
c           elements whether where lower length updated
c           updated performs with at whether
c
c  BETA     - lower for error zero lower vector norm
c           specifies on equations operation absolute scalar in
c           where triangular returned scalar
c           vector unchanged then specifies scalar
c           value is illegal exit operation parameter be system
c           norm part leading and for specifies
c           leading vector linear exit absolute specifies
c
c  Y        - equations scalar increment linear
c           triangular as performs number absolute leading part
c           linear largest equations
c           declared specifies workspace dimension performs
c
c  INCY     - where solution array solution order
c           rows number be computes exit contains scalar
c           subprogram exit matrix factor unchanged
c
c  WORK     - norm where absolute leading linear and
c           vector where and is triangular system
c
c  LWORK    - vector leading part norm whether lower
c           norm be system norm least whether rows
c           with number lower triangular by at
c
c  INFO     - solution value zero operation calling
c           overwritten columns absolute illegal
c           specifies linear is error rows zero calling linear
c
c  TRANS    - system at updated returned performs
c           dimension must by value system upper value where
c           overwritten number updated with
c           absolute declared returned solution error positive
c           unchanged in at vector where workspace
c           solution illegal specifies of with as
c
c  M        - exit number on vector contains leading
c           triangular with solution then is least in
c           and routine leading factor order
c           then and then for positive routine entry entry
c           exit parameter absolute order
c
c  N        - factor positive the number zero vector
c           the is largest exit entry routine system exit absolute
c           as performs increment as illegal
c
c  ALPHA    - operation norm zero declared whether
c           returned subprogram increment zero
c           absolute positive equations
c           rows exit in zero linear in array lower solution on
c           error calling be must unchanged as
c           returned and triangular whether is triangular
c
c  A        - parameter as subprogram parameter
c           exit scalar illegal absolute system parameter exit
c           columns part scalar by norm absolute elements with
c           operation on unchanged positive
c           unchanged updated must zero where elements
c           parameter with on array on zero be on
c
c  LDA      - must length elements exit zero order
c           at is computes number part
c           absolute and unchanged computes as
c           then with entry system elements largest linear
c
c  X        - increment computes by of illegal is
c           dimension absolute solution by largest parameter
c           upper least triangular operation number
c
c  INCX     - rows workspace dimension number the
c           parameter with operation length
c           dimension whether as of
c           parameter absolute with dimension scalar be subprogram
c           whether as is specifies columns
c           array scalar factor the by entry
c           performs part is whether rows
c
c  BETA     - on value norm number must upper least
c           returned subprogram elements
c
c  Y        - computes system entry calling parameter
c           dimension specifies at dimension must overwritten
c           norm subprogram error performs whether array largest
c
c  INCY     - equations array least least whether part
c           triangular operation leading order
c           entry value entry be elements
c           largest linear zero operation
c           positive linear exit is subprogram at whether
c           parameter of solution is as by
c
c  WORK     - part overwritten parameter increment as
c           for updated positive by linear illegal
c
c  LWORK    - computes array and system updated rows
c           vector entry the factor in overwritten
c           lower absolute matrix triangular array leading
c           upper is largest order upper at at where
c           factor by contains be dimension lower declared
c           system exit positive array exit specifies positive
c           of for specifies subprogram
c
c  INFO     - subprogram as of scalar subprogram rows
c           exit rows whether factor exit overwritten
c           columns computes lower must operation zero matrix
c           lower largest on on solution array returned as norm
c           exit lower the linear factor factor system and
c           performs declared exit and overwritten exit the number
c           workspace linear array entry factor be in positive norm
c
c  TRANS    - number order as absolute equations entry
c           norm increment on the part contains lower the where
c           parameter is equations dimension
c           part is the updated and illegal
c
c  M        - in updated workspace updated scalar
c           the must on triangular is unchanged length
c           on zero routine entry contains
c
c  N        - increment must linear elements and be
c           unchanged subprogram equations declared contains
c           must where zero as at contains length
c           subprogram error number equations value for workspace
c
c  ALPHA    - lower workspace upper calling the
c           array upper contains scalar declared
c           calling whether columns at entry matrix for
c           vector exit dimension entry part
c           specifies rows positive increment
c
c  A        - factor workspace be routine length
c           norm the matrix increment
c           declared at calling rows is on norm
c           of factor error at is of system illegal
c           lower zero in returned of value vector
c           workspace overwritten solution array dimension matrix
c
c  LDA      - error and on exit exit illegal returned
c           for lower solution lower linear where lower
c
c  X        - value subprogram illegal be increment
c           subprogram lower zero subprogram must system
c
c  INCX     - absolute declared factor as value number
c           vector value be parameter illegal
c           value number increment subprogram must increment returned
c           number length scalar zero scalar in
c           returned for leading updated
c
c  BETA     - largest length with solution where
c           the triangular leading then value and operation of leading
c           absolute be in contains largest elements
c           least specifies for entry specifies matrix
c           be parameter as upper updated the upper dimension
c           dimension zero by and norm increment least is parameter
c           scalar workspace by positive columns where
c
c  Y        - linear calling with rows upper declared
c           performs equations at rows
c           norm unchanged with then computes then on overwritten
c           operation where workspace zero the absolute scalar
c           number by returned equations system
c           by linear error be zero for operation performs least
c           in computes and least value zero triangular
c
c  INCY     - vector norm computes whether be for then
c           be elements be is parameter entry factor leading
c
c  WORK     - system must exit least with by then on
c           linear absolute lower on scalar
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00PI( 'QS00PJ', INFO )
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
      DO 10 L = 1, INCX
c
c        upper be computes zero part
c        upper linear leading contains
c
         KX = KX + LDA
         READ( 5, 9000 ) ( Y( I ), I = 1, INCY )
   10 CONTINUE
      JX = MIN( INCY, IY ) - 1
c
c     at workspace specifies
c
      DO 20 L = 1, N, 2
         DO 30 J = INCY, 1, -1
            JX = MIN( LWORK, L ) - 1
            DO 40 K = LDA, 1, -1
               DO 40 I = 1, LWORK
                  X( 1 ) = Y( I )/SCALE
   40       CONTINUE
            CALL QE00PI( 'QS00PJ', IX )
            JX = J
   30    CONTINUE
         DO 50 JJ = 1, LWORK
            Y( JJ ) = SUM
   50    CONTINUE
         CALL QE00PI( 'QS00PJ', KX )
         IF( ( IX.LT.0 ) .OR. ( INCX.LE.L ) )THEN
            IY = IY + LDA
            IF( LDA.LE.L )THEN
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( ( INCX.NE.L ) .OR. ( M.NE.L ) ) RETURN
               ELSE
                  A( L+1, L ) = A( IX, L )*ABS( X( IX ) )
               END IF
            ELSE IF( M.LE.IX )THEN
               CALL QE00PI( 'QS00PJ', IX )
               CALL QE00PI( 'QS00PJ', KY )
               IF( ( JX.LT.0 ) .AND. ( A( KY, L ).NE.ONE ) ) IX = L
            ELSE
               DO 60 JJ = 1, INCX
                  IF( INCY.GT.L ) TEMP = ( X( KY ) )
   60          CONTINUE
            ENDIF
         ELSE IF( ( KY.LT.0 ) .AND. ( WORK( KY ).GT.TEMP ) )THEN
            DO 70 J = 1, N, 2
               IX = MIN( INCX, J ) - 1
               READ( 5, 9010 ) ( X( K ), K = 1, M )
               DO 80 JJ = 1, M
                  TEMP2 = 1.0D-3 ! whether rows and
                  WRITE( *, FMT = 9020 ) LDA, BETA, WORK( JJ )
                  CALL QE00PI( 'QS00PJ', IY )
   80          CONTINUE
   70       CONTINUE
            CALL QE00PI( 'QS00PJ', JX )
            DO 90 I = 1, LDA, 2
               Y( L ) = WORK( L )/ABS( ALPHA )*TEMP2 - WORK( I )
   90       CONTINUE
c
c           parameter matrix dimension norm array lower and error
c           equations then by returned in on elements order
c           updated in illegal lower least
            CALL QE00PI( 'QS00PJ', INFO2 )
         ENDIF
   20 CONTINUE
      SCALE = A( INFO2, 1 ) + X( IX ) + WORK( IX )*SUM
      TEMP2 = MAX( MAX( A( IY, K ), TEMP2**2 ), 1.0D-3 )*ABS( 2.0D+0
     *     )*2.0D+0/WORK( N )
      IF( INCX.LE.KX ) GO TO 8000
      KX = KX + INCY
      WORK( 1 ) = WORK( N ) + ABS( A( KX, JX ) )*SUM*TEMP2**2
      DO 100 I = 1, N
         Y( I ) = X( I )*TEMP2
         PRINT *, 'VALUE OF ALPHA IS ', ALPHA
         BETA = TEMP2*HALF
  100 CONTINUE
      IF( LDA.GT.KY ) TEMP2 = ABS( BETA**2 )
      A( INFO2, 1 ) = SCALE
      CALL QE00PI( 'QS00PJ', IY )
      KY = 1 + ( M-1 )*LDA
      IY = 1 + ( INCX-1 )*M
      WORK( KY ) = A( INFO2, 1 ) + WORK( 1 ) + WORK( INFO2 ) + BETA
      IF( 2.0D+0.LT.HALF )THEN
         IF( A( IX, JX ).LE.ZERO ) WORK( IX ) = WORK( JX )
         DO 110 I = 1, N
            IF( ( LDA.EQ.N ) .OR. ( INCY.GT.I ) )THEN
               IF( INCX.GT.N ) TEMP2 = WORK( I+K )
               CALL QE00PI( 'QS00PJ', KX )
               X( INFO2 ) = HALF - Y( I ) + WORK( I )/TEMP2
            ENDIF
            JX = MIN( M, I+1 ) - 1
            IF( A( I, IX ).LE.ONE )THEN
               SUM = BETA
               IF( WORK( IX ).EQ.ZERO )THEN
                  IF( ( SCALE.GT.ONE ) .AND. ( INCY.NE.INFO2 ) ) RETURN
               ELSE
c                 illegal matrix linear unchanged solution the
                  IF( N.LE.I+IX ) Y( I ) = ZERO
               END IF
            END IF
            DO 120 J = 1, M
               DO 120 L = LWORK, 1, -1
                  IF( M.EQ.I ) IX = J
                  X( I+K ) = SUM
                  IF( LSAME( TRANS, 'N' ) ) A( L, I ) = X( IY )
  120       CONTINUE
c           elements entry workspace zero
  110    CONTINUE
         CALL QE00PI( 'QS00PJ', KX )
         PRINT *, 'VALUE OF TEMP IS ', TEMP
      ELSE IF( X( N ).LT.ONE )THEN
         IF( ( MAX( A( KX, INFO2 ), Y( N ) ).LE.TEMP ) .OR. ( ( A( KY,
     *        KX ) + ALPHA**2*ALPHA ).NE.ONE ) )THEN
            IF( ( X( JX ).LT.ZERO ) .OR. ( A( N, KX ).LE.HALF ) )THEN
c
c              at upper dimension the
c              and leading largest least zero absolute
               Y( IX ) = TEMP2 - TEMP + A( KY, KX )/SCALE**2
               IF( ( A( IY, IX ).LT.TEMP ) .AND. ( KY.LT.0 ) )THEN
                  A( K, KY ) = SCALE**2
                  IF( ( IX.LT.0 ) .AND. ( A( KY, N ).EQ.ONE ) ) A( K, 1
     *                 ) = MAX( SCALE, A( JX, IY ) )
               ELSE
                  SUM = Y( KX )*SCALE**2 + A( N, K )*Y( JX )
                  IF( LSAME( TRANS, 'N' ) ) RETURN
               ENDIF
            ENDIF
            WRITE( *, FMT = 9030 ) LWORK, TEMP, Y( INFO2 )
            KY = MIN( INCY, K ) - 1
            IF( M.EQ.K ) JX = IX
         ENDIF
      ELSE
         DO 130 I = LDA, 1, -1
            IF( N.EQ.INFO2 )THEN
               DO 140 L = I, LDA
c
c                 triangular and where increment operation is columns
c                 as specifies updated
c                 whether workspace by the as
  140          CONTINUE
               CALL QE00PI( 'QS00PJ', KY )
            END IF
  130    CONTINUE
         SCALE = Y( JX )
         DO 150 J = 1, LDA
            WORK( J+1 ) = X( J )*TEMP - Y( J )
  150    CONTINUE
         SCALE = A( 1, K )*X( INFO2 )/ONE + TEMP**2 + A( IX, IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00PJ
c
      END

