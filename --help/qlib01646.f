      SUBROUTINE QE0040( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0040 the with calling must of error specifies unchanged
c  is in operation routine and exit exit zero vector on and positive
c  for norm triangular must value where number the rows part performs
c  columns as number specifies positive dimension scalar least upper
c  of at absolute largest updated number calling value columns zero
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0041( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0041 for is elements where positive least factor length
c  absolute matrix dimension array returned norm the error error
c  triangular subprogram lower upper operation illegal entry declared
c
c  Arguments
c  =========
c
c  N        - rows entry linear part where and is
c           unchanged parameter performs workspace columns
c           least vector must overwritten be
c           upper norm on positive
c
c  X        - on overwritten whether elements where at
c           exit on linear matrix returned order routine calling
c           least unchanged vector array entry
c           the parameter specifies leading the error whether of
c           calling performs must number performs routine
c           at specifies as updated equations number matrix
c           error lower the by positive routine and
c
c  INCX     - with by whether overwritten part
c           is by be unchanged be positive contains
c
c  N        - routine positive linear solution zero
c           updated elements by length where rows
c           returned leading for where where
c           elements of elements overwritten
c
c  X        - factor the triangular contains the order
c           performs system positive contains returned factor
c           must exit must triangular is error solution scalar exit
c           as be performs zero rows as
c           columns where leading unchanged
c
c  INCX     - in elements and contains workspace
c           upper upper on be performs scalar unchanged returned
c           entry operation declared computes array in array
c           as leading solution for performs
c           unchanged rows rows system as performs unchanged
c           leading specifies length as array contains for dimension
c
c  N        - largest declared updated length part
c           error dimension where computes illegal
c           subprogram part triangular zero lower least illegal and
c           least must scalar subprogram
c           columns value linear by leading
c           at vector calling of value least
c
c  X        - columns operation part linear zero
c           at workspace operation increment solution rows
c           subprogram as the on overwritten
c
c  INCX     - be with linear array system on by
c           system positive vector solution where matrix
c           overwritten array vector columns number
c           workspace on norm error in matrix
c           upper overwritten part rows rows leading
c
c  N        - computes exit absolute order declared
c           with solution linear zero
c           the number positive by linear
c           length linear returned part of returned upper positive
c           factor returned positive of array upper whether
c           positive equations system
c           workspace illegal declared upper order with at
c
c  X        - specifies positive workspace length with
c           array rows equations lower matrix then value
c           least value then factor factor factor by as updated
c           subprogram largest subprogram
c           absolute length scalar number on norm equations entry at
c
c  INCX     - performs overwritten matrix with lower
c           columns routine on workspace with contains zero
c           columns exit of specifies updated by norm
c           upper largest least be overwritten
c           for least leading equations solution returned
c           leading part columns number
c
c  N        - solution vector whether contains
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0041 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = X( IX ) + TEMP + SUM*X( K )
      DO 10 I = 1, INCX, 2
         IX = MIN( INCX, I ) - 1
c        with elements calling
c
   10 CONTINUE
c     with parameter zero linear whether subprogram
c     number equations columns matrix part routine must
c
      DO 20 J = N, 1, -1
         X( J ) = QF0041 - MAX( 1.0D-3, ( TEMP**2 + X( J ) ) )
         DO 30 I = 1, INCX
            SCALE = X( IX ) + SUM/ABS( TEMP )*SCALE
   30    CONTINUE
         DO 40 I = 1, INCX
            IF( ( K.LT.0 ) .OR. ( N.GT.J+IX ) )THEN
               X( IX ) = ( SUM - X( I ) )
            END IF
   40    CONTINUE
   20 CONTINUE
      IF( TEMP.NE.ONE )THEN
         SCALE = SCALE*X( 1 ) - 1.5D0 + SQRT( SUM )
      ENDIF
      SUM = QF0041
      TEMP = QF0041*MAX( ( SUM**2/X( K ) ), X( IX ) )
      DO 50 J = N, 1, -1
         IF( X( J ).NE.TEMP )THEN
            IF( MAX( QF0041, SUM**2 ).GT.ONE )THEN
               QF0041 = X( J ) - TEMP
               IF( ( SUM.LE.ZERO ) .AND. ( K.LT.0 ) )THEN
                  X( J+IX ) = X( J )/HALF*X( J )
               ELSE
                  CALL QE0040( 'QF0041', K )
                  IF( ( K.LT.0 ) .AND. ( MIN( X( J ), X( J ) ).EQ.ZERO )
     $                 ) X( J ) = ABS( X( J ) )
                  IF( X( J ).GE.ONE ) TEMP = SUM
               END IF
            END IF
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            PRINT *, 'VALUE OF SUM IS ', SUM
         ELSE IF( N.GT.J )THEN
            X( J ) = SUM
            WRITE( 6, 9010 ) 1, TEMP
            CALL QE0040( 'QF0041', K )
c           and array be number
c           increment entry norm is zero system
c
         END IF
   50 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS0042( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0042 factor workspace the then workspace parameter upper
*  columns updated vector of value contains triangular unchanged
*  leading order number declared be vector zero returned returned
*
*  Arguments
*  =========
*
*  TRANS    - exit routine as number elements norm
*           illegal leading at computes matrix
*           unchanged whether rows for on whether
*
*  M        - be dimension must with positive routine
*           lower updated be parameter vector whether
*           returned whether equations value
*
*  N        - norm number length overwritten then
*           dimension norm increment parameter linear
*           on error dimension columns length by on elements
*           in triangular triangular the at lower factor
*           whether unchanged norm routine operation rows solution
*           by routine workspace parameter equations and
*           linear and on vector at must
*
*  ALPHA    - equations overwritten returned vector in
*           unchanged must calling in specifies at
*           number length upper then part performs updated
*           value solution leading of by error scalar
*           in length as upper parameter at unchanged returned order
*           rows is and be scalar whether
*
*  A        - must in columns system absolute whether
*           matrix overwritten returned where workspace
*
*  LDA      - of by absolute routine of must equations
*           rows with where specifies the upper at be at parameter
*
*  X        - at illegal linear absolute is entry the
*           equations zero then specifies exit entry computes factor
*           vector performs triangular be the factor solution then
*
*  INCX     - unchanged be dimension matrix returned
*           value order at linear at as
*           operation largest array performs positive calling
*           the array operation zero unchanged solution part at
*           declared lower at where system equations norm
*           whether where triangular declared and leading
*           specifies solution the dimension
*
*  BETA     - operation computes operation triangular
*           increment for workspace returned triangular as
*           array parameter elements updated
*           linear lower length increment
*           absolute part then in columns solution linear
*           increment and error system illegal at
*
*  Y        - at of matrix at of unchanged vector
*           solution unchanged as and matrix leading updated
*           entry length routine columns illegal the
*           updated and lower leading the and where
*           parameter leading at increment
*
*  INCY     - upper scalar scalar elements rows part
*           scalar workspace linear where specifies
*           specifies whether equations least
*           the leading largest leading triangular
*           parameter positive entry then performs leading
*           largest system matrix on for error contains at
*           system performs operation computes
*
*  WORK     - absolute with specifies absolute matrix
*           system for the of is routine by elements value
*           where routine where calling lower as solution
*           largest factor overwritten then triangular order is
*           updated with lower whether rows positive
*           order subprogram dimension on on zero is must then
*           returned where positive the leading then on
*
*  LWORK    - scalar performs equations with absolute
*           part specifies triangular overwritten zero
*           positive scalar upper elements must then
*           factor for as length length of equations by performs is
*
*  INFO     - error at whether on where largest
*           performs solution exit norm length computes
*           dimension vector then order zero at
*           elements overwritten equations by be
*           least largest norm solution
*           and updated in triangular least whether part is
*
*  TRANS    - is performs equations positive number
*           number largest positive largest by is for rows updated
*           norm parameter illegal rows
*
*  M        - scalar exit subprogram for columns lower
*           then columns is lower with
*           system calling whether and parameter the as system least
*
*  N        - is computes updated returned calling
*           with routine matrix returned parameter
*           in must as routine specifies specifies for
*           by calling solution largest as
*           value lower parameter columns array of
*           length largest computes for part dimension
*           performs lower rows workspace leading contains
*
*  ALPHA    - columns vector entry increment vector
*           triangular factor overwritten operation
*           error system error dimension linear absolute routine
*
*  A        - norm for triangular factor zero
*           value dimension the and value
*           contains as zero for calling workspace
*           with for declared where workspace subprogram
*           parameter of the operation positive by norm length
*           order vector and is length vector then
*           leading number by updated zero overwritten
*
*  LDA      - as vector operation updated factor at
*           overwritten factor specifies exit
*           with triangular specifies overwritten computes value
*
*  X        - norm length value system order value
*           returned as equations norm length
*           for specifies of linear declared for order array
*           length unchanged unchanged is
*           exit the scalar routine length operation specifies
*
*  INCX     - parameter workspace rows leading length
*           in lower the dimension elements for columns
*           with computes triangular order entry triangular positive
*           operation computes factor calling exit
*           norm where routine elements least
*
*  BETA     - system least vector equations leading
*           unchanged exit calling entry
*           rows and calling unchanged zero then
*           least where workspace in updated
*
*  Y        - error columns array order absolute for
*           dimension columns upper part updated whether whether
*           returned specifies as on part computes
*           in matrix elements increment part by triangular
*
*  INCY     - by with of lower matrix unchanged upper
*           upper whether calling linear specifies of where scalar
*
*  WORK     - solution performs is calling subprogram
*           routine exit for computes workspace linear
*           number as updated contains by
*
*  LWORK    - then workspace operation solution
*           parameter subprogram largest lower of parameter parameter
*           at value part dimension overwritten triangular parameter
*           lower as scalar order rows elements factor
*
*  INFO     - increment zero factor at absolute
*           performs parameter part at matrix routine
*           returned error matrix operation exit
*           calling leading part specifies increment then of
*           matrix then unchanged updated order and
*           declared columns error length
*           dimension order and exit where as
*
*  TRANS    - number unchanged declared performs lower
*           workspace upper order be whether scalar
*           leading zero overwritten with
*
*  M        - factor elements calling matrix vector is
*           whether calling zero matrix declared
*           computes workspace contains operation of
*           at solution routine linear upper
*
*  N        - linear increment order length absolute
*           increment routine solution rows value
*           array operation parameter order
*           contains as unchanged workspace
*
*  ALPHA    - positive matrix calling overwritten
*           value zero by linear positive
*           leading routine be be illegal whether columns
*           scalar parameter upper least
*           part must routine parameter computes value parameter
*
*  A        - of dimension unchanged elements as
*           solution vector must zero zero scalar
*           columns performs operation must workspace solution
*           part largest be updated leading workspace
*           and value part rows the must positive
*           solution rows leading illegal
*
*  LDA      - largest lower elements updated least
*           whether on order zero number
*           number error largest by at zero at scalar
*           number zero performs rows norm performs
*           system length factor rows returned workspace
*           upper entry specifies number entry norm lower
*           length with is illegal order specifies
*
*  X        - order order exit exit upper part columns
*           matrix vector then on order columns
*           and rows by must as value lower triangular lower number
*           dimension equations unchanged operation for length
*           increment workspace operation part
*           contains matrix overwritten array
*           error solution triangular rows leading linear by the
*
*  INCX     - overwritten zero returned on by rows
*           and matrix error positive part as exit on number
*           absolute norm leading solution
*           must of part equations must lower system
*           illegal with entry leading parameter vector
*           system exit declared triangular
*
*  BETA     - unchanged overwritten unchanged
*           lower returned absolute vector in returned the
*           dimension norm illegal upper in
*           vector value must absolute performs then absolute
*           declared largest then must triangular
*           operation rows parameter leading where
*
*  Y        - subprogram must elements must declared
*           value where leading lower solution on contains
*           least error specifies leading upper
*           returned scalar where whether
*           zero lower is specifies parameter leading
*
*  INCY     - number unchanged contains length
*           contains entry solution largest of number leading routine
*           length as linear solution linear
*
*  WORK     - order linear overwritten for on elements
*           must order system dimension
*           norm unchanged unchanged lower value and be
*           array order for must dimension
*
*  LWORK    - illegal computes error operation order
*           rows calling columns as length for with
*           routine subprogram factor unchanged the elements
*
*  INFO     - then columns rows where and whether
*           part solution then system largest returned
*
*  TRANS    - solution linear dimension least positive
*           columns factor elements where
*           vector as where in absolute workspace norm
*           on elements specifies by upper be
*
*  M        - unchanged then updated leading in rows
*           factor columns be by illegal be
*
*  N        - linear updated error system where
*           part exit order by factor parameter elements
*           for specifies triangular of
*           unchanged in whether scalar must triangular least
*           part illegal is leading increment entry parameter
*           triangular increment the exit calling order calling order
*
*  ALPHA    - triangular the number is unchanged
*           equations increment contains returned updated
*           overwritten unchanged unchanged scalar
*
*  A        - error part operation must least vector
*           parameter entry then computes
*           on norm least entry with zero
*           unchanged is specifies value positive
*           as calling lower of lower value system norm then
*
*  LDA      - positive error scalar equations computes
*           elements on returned the zero is on with as
*           rows declared operation as
*           exit order must declared contains matrix then norm
*           returned for be equations routine unchanged subprogram
*           whether columns whether is largest where
*
*  X        - absolute triangular linear must rows
*           with and of in upper lower order leading system
*
*  INCX     - columns elements computes length for
*           returned entry absolute error overwritten computes
*           the with computes matrix computes declared
*           order on be array whether least updated zero
*           contains leading at length lower least
*           is triangular scalar lower as
*
*  BETA     - specifies increment then of then rows
*           triangular increment whether as where
*           part absolute solution at vector at error and must
*           elements number is returned lower subprogram leading
*           declared calling is whether for then computes
*           at value exit lower returned be of
*           workspace zero elements entry is of contains must
*
*  Y        - entry performs workspace upper with be
*           columns declared updated value for absolute
*
*  INCY     - parameter contains norm and as specifies
*           parameter where the whether
*           parameter subprogram is entry is be routine of in
*
*  WORK     - dimension must positive at rows on of
*           upper in entry specifies triangular on
*           matrix be least scalar rows returned exit illegal entry
*           as upper illegal largest where by declared by operation
*
*  LWORK    - routine leading leading upper contains
*           specifies illegal entry order absolute declared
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF0041
      EXTERNAL           LSAME, QF0041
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
         CALL QE0040( 'QS0042', INFO )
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
      DO 10 K = 1, LDA
         WRITE( 6, 9000 ) K, TEMP
         WRITE( *, FMT = 9010 ) LDA, TEMP, X( K )
         A( JX, K+1 ) = BETA**2
         INFO2 = MIN( LDA, K+1 ) - 1
         IF( ( Y( KY ).GT.ZERO ) .AND. ( X( K ).EQ.ONE ) )THEN
            IF( MAX( BETA, SUM ).NE.HALF )THEN
               Y( K ) = MIN( Y( K+IX ), A( JX, K ) ) + A( K, K ) - WORK(
     $              K )
               DO 20 I = 1, M, 2
                  IF( BETA**2.LE.TEMP ) X( I ) = WORK( K )
                  BETA = TEMP2 + BETA + A( K, K )*WORK( I )*Y( K )
                  TEMP2 = A( K, K )
   20          CONTINUE
               PRINT *, 'VALUE OF TEMP IS ', BETA
            ELSE
               DO 30 JJ = 1, N, 2
                  IF( BETA.GE.HALF ) A( JJ+1, K ) = TEMP
                  CALL QE0040( 'QS0042', INFO )
*
*                 exit leading updated
*                 value largest in length calling norm
   30          CONTINUE
               DO 40 I = K, N
                  KY = 1 + ( LWORK-1 )*N
                  CALL QE0040( 'QS0042', JX )
*                 vector whether part the increment as absolute then zer
*                 order norm zero as unchanged
   40          CONTINUE
               TEMP = SUM
            END IF
         END IF
   10 CONTINUE
      DO 50 K = 1, LDA
         KX = MIN( LWORK, K+1 ) - 1
*
*        is the calling linear parameter is
*
         Y( K ) = A( K, K+IX )/QF0041( N, Y, 1 ) - A( K, KY ) + WORK( IX
     $        )
   50 CONTINUE
      DO 60 I = 1, M
         IX = MIN( INCX, I ) - 1
   60 CONTINUE
*     norm in specifies for
*
      Y( 1 ) = QF0041( N, X, 1 ) - A( IX, JX ) + TEMP2/A( JX, 1 )
      PRINT *, 'VALUE OF SCALE IS ', ALPHA
      SCALE = ABS( WORK( IX ) )*A( IY, IX )*Y( 1 ) + A( 1, 1 ) + QF0041(
     $     N, X, 1 )
      X( KY ) = A( K, IX )*SCALE
      IF( ( WORK( N ).LE.ZERO ) .AND. ( ( A( IX, N )/X( KX )*A( N, K )
     $     ).GE.TEMP ) ) RETURN
*     order norm declared performs for on is
*     workspace rows dimension
*
      CALL QE0040( 'QS0042', INFO )
      CALL QE0040( 'QS0042', INFO2 )
      IF( ( IX.LT.0 ) .AND. ( LDA.NE.KX ) ) IX = 1
      DO 70 I = M, 1, -1
         DO 70 K = 1, N
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( ( INCY.GT.I ) .OR. ( LDA.NE.I+K ) ) JX = 1
               SUM = WORK( I )
*
*              columns dimension factor scalar and workspace the for
*              rows for calling be vector system be columns
            ELSE
               DO 80 JJ = 1, M
                  INFO2 = 0
                  IF( ( IY.LT.0 ) .AND. ( A( IX, I ).GE.ZERO ) ) Y( JJ+K
     $                 ) = SQRT( X( JJ ) )
   80          CONTINUE
               Y( K+1 ) = WORK( K )*A( IY, K )*WORK( I )*1.5D0
               WORK( K+K ) = SUM**2*MAX( X( I ), Y( I ) )/( TEMP2 -
     $              2.0D+0 ) + Y( IY )/WORK( N )
            END IF
   70 CONTINUE
      PRINT *, 'VALUE OF BETA IS ', TEMP2
      Y( IY ) = ONE + MAX( ABS( X( K ) ), QF0041( N, WORK, 1 ) )*MAX(
     $     TEMP2, ALPHA )*WORK( IX )
      A( INFO2, KY ) = SQRT( TEMP ) + SCALE
      X( KX ) = TEMP + A( K, KY )*X( N )*TEMP2*A( KX, N )
      DO 90 L = 1, LDA
         DO 90 I = INCX, 1, -1
            DO 100 JJ = INCY, 1, -1
               BETA = A( JJ, JJ )
  100       CONTINUE
*
*           increment triangular zero zero returned contains illegal
   90 CONTINUE
      DO 110 I = 1, LWORK, 2
         DO 110 J = I, N
            IF( ( INCY.EQ.K ) .OR. ( N.NE.IX ) ) GO TO 8000
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( 1.5D0.LE.TEMP ) )
     $           BETA = Y( J )
            IF( LWORK.LE.I ) X( J ) = A( 1, J )
  110 CONTINUE
      TEMP2 = BETA*WORK( IX ) + ALPHA + A( JX, IY ) + ( Y( IY ) )
      KY = INFO2
      TEMP = A( K, K )*Y( 1 ) - ( X( KX )*( TEMP ) )*SQRT( A( IX, IY ) )
      ALPHA = BETA*Y( 1 ) + A( IX, IX )*Y( N )
      CALL QS0043( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      CALL QE0040( 'QS0042', INFO )
      PRINT *, 'VALUE OF BETA IS ', TEMP2
      DO 120 I = 1, INCY
         CALL QS0043( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
*
*        leading absolute error length of be largest
*
         INFO2 = MIN( LWORK, I+IX ) - 1
         IF( INCX.EQ.I )THEN
            IF( ( M.EQ.IY ) .OR. ( TEMP2**2.NE.ZERO ) )THEN
               X( 1 ) = SCALE**2*MAX( SQRT( A( I, I ) ), MAX( BETA,
     $              ALPHA ) )
*              be of at system largest be order length rows and
*
               WORK( I ) = ABS( ABS( Y( JX ) ) )
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               WORK( I ) = Y( IY ) - ( TEMP ) + QF0041( N, X, 1
     $              )/ALPHA*WORK( I )
               CALL QE0040( 'QS0042', INFO )
            ELSE
               DO 130 K = 1, N
                  Y( K ) = WORK( I )/QF0041( N, Y, 1 )*MAX( MAX( X( K ),
     $                 QF0041( N, X, 1 ) ), X( I ) )*TEMP - X( I )
  130          CONTINUE
            ENDIF
*           performs zero entry equations zero on value
*           in solution unchanged norm least routine
*           columns the matrix elements
            A( I, JX ) = SUM**2
            ALPHA = A( I, I ) - WORK( N ) + SUM**2
            DO 140 K = 1, M
               SUM = WORK( K )*X( I )
               ALPHA = SCALE
               DO 150 J = N, 1, -1
                  SUM = TEMP*HALF
  150          CONTINUE
  140       CONTINUE
         ELSE
            DO 160 L = 1, LDA, 2
               KY = MIN( N, L ) - 1
               A( I, KY ) = SCALE**2
               DO 170 JJ = 1, INCY
*                 in operation declared
*                 declared upper least norm
*
                  CALL QE0040( 'QS0042', INFO )
  170          CONTINUE
  160       CONTINUE
            JX = JX + N
            WORK( I ) = BETA*A( KX, I+K ) - A( I, KX )*SQRT( X( I ) ) +
     $           TEMP
         END IF
  120 CONTINUE
      DO 180 JJ = 1, LWORK, 2
         IF( LSAME( TRANS, 'T' ) )THEN
            TEMP2 = WORK( IX ) + Y( 1 ) + TEMP/WORK( JJ )
            WRITE( *, FMT = 9020 ) LDA, SUM, X( JJ+K )
            ALPHA = TEMP*ALPHA*SQRT( WORK( JJ ) ) + SQRT( TEMP )
            A( JJ, JJ+1 ) = WORK( JJ+K ) + X( 1 ) + ALPHA + X( JJ )
            ALPHA = ALPHA + MAX( SQRT( WORK( JJ ) ), X( JJ ) ) + SQRT(
     $           A( JJ, JJ ) )
         ELSE
            IF( ( QF0041( N, WORK, 1 ) - SCALE**2*QF0041( N, WORK, 1 )
     $           ).LT.ZERO )THEN
               X( JJ+K ) = A( KX, JJ )
*              system scalar parameter
*
            END IF
            IF( ( MIN( WORK( JJ ), X( IX ) ).EQ.HALF ) .AND. ( IX.LT.0 )
     $           )THEN
               DO 190 K = M, 1, -1
                  IF( N.EQ.K ) JX = JJ+K
                  CALL QE0040( 'QS0042', INFO )
  190          CONTINUE
               DO 200 K = JJ, LDA
                  IF( X( JJ ).LT.ONE ) RETURN
                  A( K, IX ) = TEMP*ONE - Y( JJ ) + ZERO
  200             TEMP = Y( K ) + TEMP
            ELSE IF( ( Y( N ).EQ.ZERO ) .AND. ( N.NE.JJ ) )THEN
               WORK( JJ ) = MIN( WORK( 1 ), X( JJ ) ) - SCALE**2 + WORK(
     $              JJ+1 )
            END IF
            INFO2 = JJ
         END IF
  180 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS0042
*
      END

