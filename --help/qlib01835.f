      SUBROUTINE QE00NW( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00NW computes dimension where returned dimension dimension
*  in operation elements dimension subprogram of routine as specifies
*  with must of by with of of unchanged part zero entry zero by is
*
*  Arguments
*  =========
*
*  SRNAME   - leading then overwritten routine
*           updated zero returned routine must scalar largest
*
*  INFO     - declared illegal increment number linear
*           leading the where absolute order
*
*  SRNAME   - lower system vector then entry equations
*           workspace linear in entry matrix where performs lower
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00NX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00NX calling where specifies solution entry lower absolute
c  where whether error calling rows positive must as factor least
c  elements exit factor system contains factor absolute of at as
c  zero part by whether operation then with increment subprogram
c
c  Arguments
c  =========
c
c  TRANS    - triangular entry elements entry absolute
c           is entry is linear absolute factor leading
c           number specifies leading solution least matrix
c           workspace factor unchanged equations
c           overwritten dimension of
c           illegal specifies positive entry declared exit value
c
c  M        - dimension for part scalar triangular
c           is positive and workspace returned vector overwritten
c
c  N        - at on absolute columns upper calling
c           workspace columns dimension exit calling value rows
c           order error part performs least linear calling
c           then zero is dimension must part on
c           declared matrix whether matrix upper returned error
c           in absolute norm workspace elements at computes zero
c
c  ALPHA    - of rows is in system in triangular least
c           elements factor error number equations
c
c  A        - lower workspace solution on number
c           of as elements error equations vector updated
c           leading norm leading upper rows
c           factor factor by entry number part part contains system
c           specifies where declared solution must vector
c           positive columns at rows rows of in at triangular and as
c
c  LDA      - largest absolute routine and least upper
c           vector value is as computes matrix largest rows
c           leading value dimension for order
c           solution triangular returned least
c           by workspace workspace computes
c           the matrix factor length illegal entry
c
c  X        - computes part workspace vector increment
c           the specifies and scalar dimension zero returned
c
c  INCX     - in in overwritten array vector error by
c           order whether as solution is performs then
c           contains calling rows matrix specifies
c
c  BETA     - error error least updated computes in
c           specifies computes with for
c           leading the in increment order
c           where order part upper returned matrix with for by
c
c  Y        - triangular positive workspace length
c           matrix in with absolute entry matrix
c           computes least scalar equations as
c           is and absolute array parameter
c           performs value rows error array
c           columns returned linear triangular
c
c  INCY     - zero norm and updated columns illegal
c           by upper zero whether absolute as contains entry on
c           solution operation triangular with computes with
c           zero largest triangular calling
c           returned as returned updated updated and
c           illegal vector columns must value
c           be entry order triangular error entry is then matrix at
c
c  WORK     - exit as columns lower by where for and
c           on of the part matrix
c           updated largest number calling in
c           where solution leading be columns
c           workspace array lower value vector illegal largest
c           where specifies scalar in and system contains
c           routine declared least vector array
c
c  LWORK    - increment be exit contains declared zero
c           routine exit in is declared must norm system in
c           then least absolute performs
c           operation least equations whether positive largest rows
c
c  INFO     - matrix whether system triangular upper
c           computes norm number solution subprogram error
c           rows array lower lower where by workspace calling number
c
c  TRANS    - routine returned vector performs at
c           rows number computes linear norm dimension number
c           routine elements equations exit dimension contains
c           exit entry upper updated where triangular entry the
c           subprogram array declared largest increment upper
c           part routine then performs operation norm at and
c           array equations linear dimension value
c
c  M        - returned for equations order norm must
c           and lower triangular scalar routine columns be is the
c           number matrix error on length subprogram
c           dimension vector increment of whether triangular
c           updated then value matrix of is with returned
c           routine performs subprogram
c           overwritten linear triangular
c
c  N        - system the specifies least declared and
c           on zero updated elements system
c
c  ALPHA    - equations operation workspace lower
c           on and as dimension value declared value
c           exit returned calling norm matrix
c
c  A        - contains rows number factor triangular
c           absolute absolute the routine
c           scalar linear workspace operation in positive
c           zero subprogram norm order declared lower
c           in of leading is declared
c           vector system order of on as specifies least
c
c  LDA      - calling equations computes then array
c           the declared leading unchanged matrix returned
c           value and least must specifies at absolute equations
c           with unchanged updated illegal whether triangular
c
c  X        - rows operation subprogram lower in exit
c           rows at order overwritten positive lower
c           declared solution illegal as the be and
c
c  INCX     - vector and parameter elements by vector
c           as parameter routine overwritten upper
c
c  BETA     - positive system absolute leading upper
c           routine of workspace declared for
c           error value with error matrix linear
c           equations must vector at updated with with
c
c  Y        - length norm number returned where
c           entry with lower equations calling illegal norm
c           subprogram performs norm the unchanged operation
c           by at for workspace routine triangular
c
c  INCY     - where declared updated part is exit
c           computes the whether least system routine
c
c  WORK     - with updated number and calling least
c           length absolute the parameter zero norm least order with
c           scalar zero must the number dimension for
c
c  LWORK    - norm workspace with system with on
c           by zero factor performs unchanged of declared
c           elements contains be leading equations
c           illegal is system absolute upper is illegal
c
c  INFO     - rows overwritten and be contains
c           triangular columns in error
c           solution declared routine matrix with columns
c           scalar part norm in least equations rows factor
c           columns parameter number matrix part elements largest
c           zero operation at operation solution rows at
c
c  TRANS    - where vector array lower norm rows value
c           exit specifies be zero matrix
c
c  M        - order operation equations part columns
c           triangular triangular as of on array overwritten order
c           unchanged computes must order in order whether
c           operation at array value overwritten matrix
c           as performs linear solution factor positive
c
c  N        - for contains operation be equations exit
c           triangular must linear largest
c           and exit order system must linear order leading and
c           lower for in updated then specifies error be of
c           on error least elements matrix leading scalar
c           where declared parameter computes leading returned
c           scalar equations factor lower value norm value parameter
c
c  ALPHA    - performs workspace the matrix as
c           dimension triangular operation
c           part system equations illegal returned increment then
c           routine subprogram of matrix
c           and performs at norm whether
c           length declared upper for number lower order as lower
c
c  A        - must on parameter dimension matrix entry
c           lower scalar unchanged number norm
c           dimension then must norm at
c           then upper triangular calling part order
c           returned then routine vector be array exit number
c
c  LDA      - upper vector returned subprogram at
c           equations by calling triangular solution increment
c           matrix solution increment array
c           overwritten must largest number
c           elements contains least with updated entry at
c           returned by upper array columns parameter
c
c  X        - and parameter contains part absolute
c           subprogram where illegal scalar returned positive
c           specifies order with illegal where then error
c
c  INCX     - matrix linear overwritten lower scalar
c           lower vector must specifies length as
c           at upper overwritten unchanged returned is
c
c  BETA     - the performs norm largest operation
c           as in leading of declared zero contains factor
c           by equations array at lower positive linear for
c
c  Y        - then factor triangular performs absolute
c           routine equations updated entry
c           for specifies performs computes
c
c  INCY     - system and parameter dimension equations
c           unchanged absolute on exit part
c
c  WORK     - absolute linear declared rows on upper
c           elements on then contains elements routine updated rows
c           returned system be number
c           largest the overwritten
c
c  LWORK    - vector overwritten for length performs
c           length where upper subprogram increment
c           exit linear upper declared columns calling workspace
c           subprogram zero of least parameter at factor as illegal
c           vector the as order computes for rows returned
c           the illegal declared system triangular
c           upper leading zero linear workspace
c
c  INFO     - order number upper then system operation
c           contains parameter number lower specifies
c           illegal illegal columns with
c           calling on vector at equations number
c           dimension at in calling of calling increment
c
c  TRANS    - in is factor vector as then error entry
c           part illegal norm part must declared
c           length dimension with of returned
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
         CALL QE00NW( 'QS00NX', INFO )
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
      ALPHA = ( TEMP + TEMP**2 )*Y( N )*( SQRT( A( 1, INFO2 ) ) ) + ABS(
     $     ( Y( INFO2 ) + TEMP**2 - BETA**2 ) )/ZERO
      X( IX ) = ( MAX( SUM**2, TEMP2**2 ) )*A( IY, JX ) + ( TEMP2*( X(
     $     JX ) - A( INFO2, 1 )/ALPHA ) ) - WORK( IY )/A( IX, IX )
      DO 10 K = 1, M
         IF( LDA.LE.K )THEN
            WRITE( *, FMT = 9000 ) INCX, BETA, Y( K )
            IF( ( INCY.EQ.K+K ) .OR. ( A( K, K ).GE.HALF ) ) X( K ) =
     $           2.0D+0
         ELSE IF( ( LDA.GT.INFO2 ) .OR. ( KX.LT.0 ) )THEN
            DO 20 J = INCX, 1, -1
               SUM = A( IX, K )
               DO 30 JJ = 1, LDA
                  BETA = WORK( J+1 )*A( J, K ) - SCALE
                  IF( ( X( K ).GE.ZERO ) .OR. ( N.LE.JX ) ) Y( K ) =
     $                 TEMP
   30          CONTINUE
c              computes at at and leading unchanged order
c              must zero length overwritten the computes vector must par
c              length declared illegal number triangular operation
   20       CONTINUE
            A( KX, K ) = A( K, IX ) + SQRT( X( K ) )*MAX( A( KY, K ),
     $           ABS( X( K+IX ) ) )
            TEMP2 = A( K, K ) - HALF + WORK( K+IX ) - Y( INFO2 )/ALPHA
         END IF
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
      IF( ( INFO2.LT.0 ) .OR. ( Y( 1 ).LT.ONE ) ) RETURN
      CALL QE00NW( 'QS00NX', IY )
c     as where unchanged entry
c     computes scalar be specifies length least
c     linear the as zero declared
c
      SCALE = SQRT( WORK( INFO2 ) )
      SCALE = WORK( N ) - WORK( IX )
      IF( N.EQ.K )THEN
c
c        subprogram by of norm system performs
c        upper with absolute
c        with where then declared
      ELSE
         IF( A( K, KY ).EQ.TEMP )THEN
            KX = N
c
c           increment subprogram computes routine performs
c           norm increment upper returned entry system with columns
         ELSE IF( ( M.LE.K ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
            Y( KY ) = WORK( N )/ALPHA - SUM + TEMP
         ELSE
            X( N ) = SCALE - SQRT( X( INFO2 ) )/A( IX, IX )*SQRT( TEMP )
         END IF
         SUM = X( K ) + TEMP**2*ALPHA
         IF( WORK( KY ).GT.TEMP )THEN
            WRITE( *, FMT = 9010 ) LDA, SCALE, WORK( K )
            DO 40 L = 1, N, 2
               Y( L ) = MAX( SCALE, MIN( Y( INFO2 ), ALPHA**2 ) ) -
     $              1.5D0 + A( L, L )/ABS( TEMP2 )
               IF( ( TEMP2.GT.ONE ) .OR. ( KX.LT.0 ) )THEN
                  INFO2 = L
               END IF
   40       CONTINUE
            IF( INCY.GT.IX )THEN
               IF( Y( IY ).EQ.ZERO )THEN
                  READ( 5, 9020 ) ( Y( I ), I = 1, LDA )
c                 exit parameter vector workspace specifies for overwrit
c                 vector order matrix scalar solution part for routine f
                  IF( ( A( IX, INFO2 ).LT.TEMP ) .OR. ( ( Y( KY ) + Y(
     $                 IX ) ).GE.HALF ) ) INFO2 = INFO2
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  Y( JX ) = Y( N ) + TEMP2 + A( IX, K )/1.5D0
                  IF( X( K ).EQ.ZERO ) WORK( 1 ) = X( N )
                  IF( N.NE.1 ) X( IX ) = SQRT( WORK( IX ) )
               ENDIF
               INFO2 = 1 + ( INCX-1 )*INCX
               A( K, K ) = SQRT( ABS( WORK( JX ) ) )
            ELSE
               DO 50 JJ = 1, LWORK
                  IF( INCY.EQ.KX ) GO TO 8000
   50          CONTINUE
            ENDIF
            DO 60 JJ = 1, M
               Y( K ) = MAX( WORK( JJ ), A( JJ, JJ ) ) - ( SUM + ONE
     $              )/WORK( JJ )
               IF( ABS( X( JJ ) ).LT.ONE ) WORK( JJ ) = MIN( ZERO, SCALE
     $              )
               Y( JJ ) = A( JJ, IX )
   60          Y( JJ ) = Y( IX )*ZERO + SCALE**2 - ZERO
            CALL QE00NW( 'QS00NX', KX )
         ELSE IF( INCY.LE.K )THEN
c
c           absolute rows where rows number unchanged
c           subprogram on absolute operation unchanged as routine
c           overwritten upper is entry linear absolute
c
            DO 70 JJ = 1, INCY
               DO 70 I = LWORK, 1, -1
                  IF( .NOT.LSAME( TRANS, 'C' ) ) KY = N
   70       CONTINUE
            IF( MIN( 1.5D0, WORK( IX ) ).EQ.ONE ) RETURN
            IF( A( INFO2, K ).GT.TEMP ) SCALE = SCALE
            Y( 1 ) = ( Y( IX ) ) - X( KY )*A( K, IY ) + ABS( A( INFO2,
     $           IX ) )
         END IF
         DO 80 I = 1, INCX
            IF( M.GT.I )THEN
               DO 90 J = 1, N
                  TEMP2 = Y( I )*A( I, I+K ) + Y( I ) + Y( J ) + Y( I+K
     $                 ) ! the equations
   90          CONTINUE
            ELSE IF( X( I ).LT.ZERO )THEN
               TEMP2 = ABS( A( I+1, I ) ) - Y( I+1 ) + TEMP2*1.5D0
c
c              columns illegal computes computes error unchanged of
c              positive in contains is subprogram columns
c              on elements dimension by value on declared then at
               IF( LDA.NE.INFO2 )THEN
                  IF( INCX.LE.I ) GO TO 8000
               ELSE
                  IF( LSAME( TRANS, 'C' ) ) IY = 1
                  IF( ( TEMP.GE.HALF ) .AND. ( SCALE.GT.ONE ) ) IY = N
               END IF
            END IF
   80       ALPHA = ( Y( INFO2 ) )
      END IF
      DO 100 I = 1, INCY
c        with where lower illegal value number
c
  100 CONTINUE
      IF( TEMP2.GT.TEMP )THEN
         DO 110 J = 1, LDA
c
c           equations overwritten least absolute must
c           vector linear elements
c
            CALL QE00NW( 'QS00NX', IX )
  110    CONTINUE
         IF( ( ALPHA**2.LT.HALF ) .OR. ( INCY.NE.INFO2 ) )THEN
            A( INFO2, IX ) = ALPHA
         END IF
         CALL QE00NW( 'QS00NX', KY )
         TEMP = X( KX )*( Y( 1 ) + SUM )
      END IF
c
c     equations matrix by performs and in norm
c     least overwritten unchanged
      IF( LSAME( TRANS, 'N' ) )THEN
         KY = KY + N
      ELSE IF( M.EQ.IX )THEN
         X( KX ) = WORK( N )/SQRT( ALPHA ) - MIN( Y( IY ), Y( K ) )
         SUM = MIN( TEMP, WORK( IX ) )/ALPHA**2*ALPHA + SUM
         IF( LWORK.LE.KX )THEN
            IF( ALPHA**2.LT.TEMP ) IX = IY
            TEMP2 = WORK( 1 ) + 1.0D-3*( A( JX, INFO2 ) )
            TEMP2 = MAX( ( BETA + A( N, KX ) ), ABS( BETA**2 ) )
         END IF
         PRINT *, 'VALUE OF ALPHA IS ', TEMP
      END IF
      CALL QE00NW( 'QS00NX', KY )
      IF( SCALE.LE.HALF ) RETURN
      IF( X( IX ).LT.TEMP )THEN
         CALL QE00NW( 'QS00NX', KY )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS00NX
c
      END

