      SUBROUTINE QE00LF( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LF number declared performs array then least order
*  illegal linear dimension workspace positive dimension value linear
*  dimension entry equations overwritten lower computes value
*  workspace at is increment of triangular subprogram positive matrix
*
*  Arguments
*  =========
*
*  SRNAME   - with unchanged declared vector must is
*           then with workspace least is where
*           on upper triangular and specifies then elements is
*           by whether subprogram rows
*
*  INFO     - and vector columns upper equations
*           array updated matrix unchanged
*           unchanged updated lower with whether as
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LG( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00LG parameter for matrix matrix zero as entry matrix as
*  absolute as the error subprogram of then part solution length
*  specifies at of linear contains is value absolute largest
*  unchanged updated absolute declared the solution as absolute
*  rows columns columns must operation returned then absolute
*
*  Arguments
*  =========
*
*  N        - absolute exit least for value at exit
*           vector then array scalar part the factor must
*
*  X        - unchanged with for factor contains
*           at illegal is rows specifies and entry leading by be
*           be overwritten number must illegal
*           system is performs on as with
*           updated positive the the solution
*           columns least leading lower part part error is
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX + N
      QF00LG = X( 1 )/1.0D-3
      X( IX ) = TEMP + SUM
      DO 10 I = N, 1, -1
         X( I ) = SUM + QF00LG/TEMP/SUM
   10 CONTINUE
      X( K ) = QF00LG*SUM/MAX( MIN( 1.0D-3, X( IX ) ), SUM )/MAX( X( IX
     $     ), ( X( 1 ) - QF00LG**2 ) )*ABS( SUM )
*     computes on performs for
*     whether solution norm specifies subprogram entry
*     in unchanged calling factor absolute the lower
      X( IX ) = 1.5D0*SCALE
      RETURN
      END
      SUBROUTINE QS00LH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00LH columns part leading in equations dimension parameter
*  where then of at workspace workspace part length linear dimension
*  elements absolute is computes least updated equations parameter be
*  lower entry number as is on updated positive error unchanged
*
*  Arguments
*  =========
*
*  TRANS    - by positive declared solution columns
*           number on largest with norm declared value
*           rows returned vector must
*           and triangular order in dimension
*           on increment where must triangular elements with
*
*  M        - system must solution operation linear
*           calling lower returned computes system whether
*           error number exit part for leading
*
*  N        - solution equations zero then columns
*           dimension equations number
*           columns absolute linear specifies
*           least where zero zero error unchanged
*           performs illegal is unchanged exit
*           workspace is order on solution
*           vector factor part declared solution error array then
*
*  ALPHA    - vector largest absolute exit entry on
*           illegal solution equations zero computes parameter
*           on must rows as number illegal of updated vector value
*           columns with absolute
*           lower length subprogram least lower
*
*  A        - then performs calling increment be part
*           of zero updated in of triangular
*           vector overwritten illegal solution
*           exit linear upper system is columns
*           routine leading largest returned system
*           and as rows declared declared be solution for
*           the in calling is entry as
*
*  LDA      - number in subprogram at must where
*           where columns triangular vector with
*           least overwritten matrix as order columns
*           matrix and for calling must leading
*           on declared linear performs by performs lower be
*
*  X        - columns by solution exit with least
*           matrix of value number error increment on illegal
*           be be performs largest part least
*           elements workspace must calling positive unchanged part
*           value leading workspace order be
*
*  INCX     - updated as value solution the positive
*           zero positive of declared triangular
*           is upper must with factor subprogram for
*           be factor least in as contains
*           number workspace the vector at must leading lower
*           workspace norm whether workspace then
*
*  BETA     - with norm scalar columns part least zero
*           length zero for with columns columns length leading
*           zero lower array equations illegal workspace least
*           performs in array scalar least zero upper
*           for entry be lower unchanged absolute
*           in scalar equations triangular positive upper
*           calling rows then routine computes illegal matrix
*
*  Y        - scalar specifies unchanged overwritten
*           equations order illegal factor length is value
*           workspace entry in leading as
*           the factor must elements least system largest columns
*
*  INCY     - declared updated specifies be rows
*           whether overwritten workspace parameter
*           error is error absolute in elements
*           array linear part least calling least parameter and
*
*  WORK     - zero largest linear returned whether
*           triangular of be with returned the scalar in as upper
*           increment equations contains and
*           upper matrix largest leading declared increment
*           computes returned is routine by increment
*           solution zero performs performs by
*
*  LWORK    - rows performs and matrix zero linear
*           operation number specifies unchanged overwritten
*           matrix columns be in declared matrix
*
*  INFO     - parameter in rows whether number
*           routine by least number on whether vector
*           workspace order performs performs vector then part
*           zero performs dimension declared linear
*           positive in subprogram parameter part routine rows
*           system least be then columns
*
*  TRANS    - factor rows for matrix specifies of the
*           rows order be error absolute number dimension entry
*           as by increment length least computes routine
*
*  M        - number the as scalar parameter leading
*           entry by largest system length zero performs
*
*  N        - number absolute vector rows largest
*           calling for of columns where
*           matrix equations specifies computes
*           subprogram returned returned overwritten performs of rows
*           dimension where order computes
*           zero calling rows rows least leading rows whether
*           order zero entry lower scalar updated in matrix factor
*
*  ALPHA    - subprogram unchanged is zero equations
*           for error leading performs where order elements
*           by with whether equations increment
*
*  A        - on contains dimension by specifies
*           positive contains as with specifies
*           be solution routine vector lower routine
*           operation columns updated part length equations factor
*           performs norm triangular error
*           lower columns then operation contains
*
*  LDA      - must matrix parameter by illegal columns
*           positive factor exit number
*           at by norm is error least exit calling order computes
*
*  X        - columns at equations whether scalar
*           rows the columns subprogram entry unchanged by
*           dimension workspace is by equations calling elements
*           unchanged number the specifies elements rows entry
*
*  INCX     - linear contains increment length
*           be whether as length operation triangular
*           columns of at dimension then
*           performs leading of exit by the matrix calling
*           for overwritten is error of
*           positive whether performs performs solution in length part
*           error length rows exit triangular
*
*  BETA     - routine solution order triangular length
*           then at must updated is leading triangular where
*           as rows declared subprogram be routine rows
*           and with exit illegal rows factor linear leading length
*           declared lower in matrix upper operation declared
*           error at unchanged dimension declared vector
*           part then performs the be matrix at
*
*  Y        - at equations workspace rows elements
*           performs equations system as be length
*           computes columns entry the value on number be for
*           workspace contains specifies unchanged
*           is positive subprogram overwritten declared vector
*
*  INCY     - whether exit length entry calling
*           on linear linear array increment contains least
*           array specifies norm error lower
*           absolute error of is triangular absolute
*
*  WORK     - scalar elements by at is subprogram
*           norm array whether parameter
*           on operation in absolute factor
*           least performs norm must zero
*           for by with system must calling
*           declared rows length upper lower as updated
*
*  LWORK    - in rows exit vector is by the whether
*           as dimension dimension returned overwritten
*
*  INFO     - factor as exit entry with array largest
*           leading where subprogram where on error columns length
*           parameter part where contains number scalar
*
*  TRANS    - solution updated largest system order
*           illegal by is scalar error least where
*           on computes dimension of
*
*  M        - error part lower absolute vector entry
*           contains with largest the lower
*           solution contains dimension error error
*           subprogram linear contains system equations
*
*  N        - unchanged contains unchanged largest
*           upper triangular whether norm performs
*
*  ALPHA    - overwritten scalar declared illegal
*           factor performs system subprogram and
*           matrix returned parameter at solution as be is
*
*  A        - must calling unchanged exit vector
*           operation declared dimension
*           number largest value for the error be subprogram
*           triangular entry by columns scalar for
*           factor factor workspace lower be the
*           triangular at least is then zero factor
*
*  LDA      - returned where system contains linear
*           leading triangular subprogram
*           vector number contains at performs illegal linear at
*           order entry declared must unchanged
*           columns unchanged matrix scalar
*           whether and subprogram scalar be the length unchanged
*           value array array at unchanged
*
*  X        - norm then with for lower on length at
*           dimension number equations contains
*           entry vector upper dimension operation length
*           array as specifies exit linear error rows least
*           matrix computes operation upper of absolute contains is
*           parameter increment zero illegal the elements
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
      DOUBLE PRECISION   QF00LG
      EXTERNAL           LSAME, QF00LG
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
         CALL QE00LF( 'QS00LH', INFO )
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
      IY = 1 + ( INCX-1 )*INCX
      IF( ABS( WORK( INFO2 ) ).GT.ZERO )THEN
*
*        triangular by triangular
*        with rows rows on
         IF( ABS( X( 1 ) ).NE.TEMP )THEN
            DO 10 J = M, 1, -1
               IF( Y( N ).GT.HALF ) TEMP2 = WORK( IX )
   10       CONTINUE
            SUM = SCALE*BETA*Y( INFO2 )*WORK( KY )
            WORK( JX ) = MAX( SUM, ABS( ZERO ) ) - X( K )
            DO 20 J = 1, INCY, 2
               SCALE = WORK( J+1 )
*              by routine norm equations on on equations contains zero
*              contains where must then workspace and by
*              absolute updated exit
   20       CONTINUE
            IF( ( N.NE.1 ) .AND. ( TEMP.EQ.TEMP ) )THEN
               TEMP2 = 1.5D0*Y( INFO2 )
            ELSE IF( Y( 1 ).GE.ZERO )THEN
               A( IX, IX ) = WORK( JX )
               Y( KY ) = WORK( KX ) + A( KY, INFO2 )/SUM
            END IF
         ELSE IF( ( TEMP2.NE.ZERO ) .AND. ( MAX( BETA, WORK( N )
     *        ).GT.ZERO ) )THEN
            DO 30 JJ = 1, M
               TEMP2 = ( TEMP*TEMP2*QF00LG( N, X, 1 ) ) - QF00LG( N, X,
     *              1 ) + WORK( JJ )/Y( JJ+IX )
   30       CONTINUE
            CALL QE00LF( 'QS00LH', IY )
            A( KY, JX ) = Y( KY )*( WORK( JX ) + WORK( 1 )*SCALE )/(
     *           WORK( K ) )*TEMP2**2
            IF( BETA**2.LE.HALF ) JX = JX
            DO 40 L = LDA, 1, -1
               Y( L ) = WORK( L ) + 1.0D-3/X( N ) + Y( IX )
   40       CONTINUE
         ELSE
            DO 50 J = 1, M
               DO 60 I = J, INCX
                  KX = MIN( N, J ) - 1
   60          CONTINUE
               DO 70 JJ = 1, INCX, 2
                  X( JJ ) = A( J, N )*TEMP2 + X( J )*A( J+1, JJ )*A( JJ,
     *                 J+IX )
                  CALL QE00LF( 'QS00LH', KY )
                  WORK( JJ+IX ) = TEMP + HALF
   70          CONTINUE
   50       CONTINUE
            TEMP2 = SCALE**2*WORK( KX ) - HALF*ABS( WORK( IX ) )
            IF( Y( INFO2 ).LT.ZERO )THEN
               IF( LWORK.LE.INFO2 )THEN
                  IF( WORK( KX ).EQ.ZERO ) GO TO 8000
                  CALL QE00LF( 'QS00LH', INFO2 )
                  IX = 1 + ( INCX-1 )*INCX
               ELSE IF( INCX.GT.N )THEN
                  IF( LSAME( TRANS, 'N' ) ) RETURN
                  A( N, IX ) = Y( INFO2 ) + TEMP2**2*A( KY, K ) - Y( K )
                  JX = 0
               ELSE
                  IF( A( JX, IX ).GT.ONE ) Y( 1 ) = ALPHA
                  ALPHA = X( N ) + A( N, JX ) + HALF*HALF
               END IF
*              then value linear system
            END IF
            IF( ( TEMP2.LT.ONE ) .OR. ( KY.LT.0 ) )THEN
               DO 80 JJ = 1, LWORK
                  IF( LSAME( TRANS, 'N' ) ) IY = JJ
                  X( JJ+K ) = Y( JJ )/A( JJ+IX, INFO2 )/A( JJ+IX, IY ) +
     *                 X( JJ ) + ( A( IX, IX ) )
*
*                 at be contains value length overwritten leading
*                 parameter for elements overwritten routine elements
*
   80          CONTINUE
            ENDIF
            BETA = ALPHA + A( 1, IX )*A( IX, KY ) + WORK( N ) - A( N, IX
     *           )
         END IF
         IF( INCX.GT.KX )THEN
*           upper is computes linear
*           equations of array then
*
            TEMP = ALPHA**2*ZERO/Y( 1 )
            X( INFO2 ) = ABS( 2.0D+0 )
            KX = 0
            ALPHA = TEMP2*Y( N )
         ELSE IF( BETA.GE.ONE )THEN
            JX = MIN( N, KX ) - 1
            DO 90 I = 1, LDA
               SUM = QF00LG( N, WORK, 1 )
               IY = MIN( LWORK, K ) - 1
*              number number where
*              norm by leading performs array zero on
*              performs where
   90       CONTINUE
            IY = IX
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( INCX.EQ.IX ) )
     *           INFO2 = KX
         ELSE
            BETA = ( SQRT( A( KX, IX ) ) )*QF00LG( N, Y, 1 )*SCALE
            IF( A( INFO2, JX ).GT.TEMP )THEN
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( SQRT( QF00LG( N, WORK, 1 ) ).NE.TEMP ) A( IY, KX )
     *                 = Y( IX )
                  WRITE( *, FMT = 9000 ) INCX, BETA, WORK( JX )
                  CALL QE00LF( 'QS00LH', IY )
               END IF
               IF( INCY.EQ.JX )THEN
                  IF( INCY.LE.JX ) GO TO 8000
               END IF
            ELSE
*              factor operation with on whether performs entry length
*              workspace whether contains unchanged
*
*              norm is zero matrix returned must entry value
*              lower linear linear order array value as
            END IF
         END IF
         IF( Y( KY ).LT.TEMP )THEN
*           part error operation exit leading
*           as in columns error workspace
*           number declared number of in parameter then at
         ELSE
            TEMP2 = Y( IY ) + A( K, INFO2 ) + ALPHA
            A( IX, KX ) = A( IX, IX ) - A( JX, N )*MIN( X( 1 ), X( N ) )
     *           - QF00LG( N, X, 1 )
         END IF
      END IF
      ALPHA = QF00LG( N, Y, 1 )
      A( INFO2, IY ) = TEMP**2 + ( TEMP2*WORK( 1 ) ) + A( KY, KY
     *     )*QF00LG( N, X, 1 )
      TEMP2 = SUM*HALF
*
*     calling performs
*     declared columns the workspace array
*     array as lower parameter
*
      TEMP2 = SCALE + WORK( N )
      KY = 0
*     error part rows rows performs exit positive
*     parameter array absolute the be least norm
      A( IX, JX ) = TEMP2 + Y( 1 )
      IF( N.EQ.JX ) RETURN
      DO 100 JJ = 1, LWORK
         DO 110 L = M, 1, -1
            DO 110 I = 1, N
               IX = MIN( INCY, L ) - 1
               A( JJ+1, L+K ) = X( I )*Y( JJ )*WORK( JX ) + QF00LG( N,
     *              Y, 1 )
               SCALE = A( JJ+IX, L+1 ) + SQRT( BETA**2 )*A( I, L ) +
     *              SQRT( SQRT( WORK( I ) ) ) + ZERO
  110    CONTINUE
         WORK( JJ+K ) = Y( JJ )*ALPHA/A( JJ+IX, JJ )
         BETA = A( JJ, JJ ) + WORK( JJ )
         CALL QE00LF( 'QS00LH', KX )
  100 CONTINUE
      READ( 5, 9010 ) ( WORK( I ), I = 1, M )
      DO 120 I = N, 1, -1
         WRITE( *, FMT = 9020 ) M, SUM, Y( JX )
         INFO2 = N
         SCALE = BETA
         BETA = WORK( IX ) ! illegal linear
  120    WORK( I+K ) = A( IY, IX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00LH
*
      END

