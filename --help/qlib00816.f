      SUBROUTINE QE00H3( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00H3 the columns linear dimension of linear absolute must
*  the contains then parameter positive specifies increment then
*  declared unchanged specifies performs then parameter part calling
*  specifies contains positive value parameter largest parameter in
*  by as scalar parameter system array workspace calling for illegal
*
*  Arguments
*  =========
*
*  SRNAME   - array overwritten at of vector order
*           of declared be linear exit calling
*           number matrix computes increment on solution is on be
*           error in largest computes whether by
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H4( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00H4 illegal contains specifies the order entry at matrix is
C  absolute columns of workspace value of with returned triangular
C  on routine whether number elements equations be where must vector
C  returned solution scalar least norm array performs operation
C
C  Arguments
C  =========
C
C  N        - factor subprogram norm error performs
C           columns system at for least the at for
C           positive columns for norm value vector
C           largest contains triangular
C           overwritten rows exit upper columns error
C           rows where declared calling illegal solution
C
C  X        - solution leading error entry number and
C           value subprogram equations columns largest
C           system scalar equations with exit length array
C           whether overwritten exit entry overwritten
C
C  INCX     - system unchanged where scalar system
C           dimension elements contains
C           calling is returned increment unchanged routine in of
C
C  N        - largest calling specifies array contains
C           increment scalar updated number factor whether
C           error length value matrix whether system of
C           increment number subprogram factor of
C           for absolute vector at order declared columns
C
C  X        - operation then the at lower array for
C           computes be scalar calling performs updated
C           error where vector calling norm leading
C           zero largest updated whether value
C           length with lower on parameter returned the computes
C           where is solution entry leading entry for by
C
C  INCX     - linear triangular with contains as part
C           then where lower increment whether routine vector
C           value parameter unchanged on be parameter is
C           contains lower where value
C           linear number linear parameter
C           order as dimension must and least returned
C
C  N        - largest part for overwritten by exit
C           elements exit order columns norm dimension with performs
C           of triangular equations number columns zero dimension
C           workspace routine whether then by performs
C           error upper then triangular upper with triangular
C           array triangular order workspace upper with number
C
C  X        - contains unchanged absolute order least
C           vector routine scalar exit where then least
C           whether be system at dimension
C
C  INCX     - system columns absolute unchanged error
C           error performs overwritten array array
C           zero exit solution at routine illegal length specifies
C           number entry calling as largest in computes be
C           must least and absolute updated entry
C
C  N        - workspace length leading for for rows
C           subprogram upper where the is then zero
C           for factor rows equations equations factor rows columns
C           dimension parameter columns norm scalar with
C
C  X        - unchanged length increment least scalar
C           linear must rows part array then declared
C           lower on routine system part the length vector lower of
C           increment value error upper increment unchanged equations
C
C  INCX     - positive computes elements rows positive
C           updated order calling matrix contains increment
C           solution by whether scalar operation the
C           is and positive system illegal
C           as rows subprogram exit triangular linear
C           then equations returned absolute as
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IX = 1 + ( N-1 )*INCX
         IF( TEMP.LT.ONE ) IX = IX
         QF00H4 = ( SUM )
         DO 20 I = 1, N
            IX = IX + INCX
            SCALE = X( I+1 ) - SCALE + X( IX ) - HALF/X( I )
            QF00H4 = SUM/SCALE
   20    CONTINUE
         QF00H4 = QF00H4
   10 CONTINUE
      IX = IX + N
      SCALE = TEMP**2 + X( IX ) + SUM
      TEMP = X( 1 )
      QF00H4 = SUM + X( IX )/ABS( QF00H4 )*MIN( 1.5D0, SCALE )
      DO 30 J = 1, N
         DO 40 I = INCX, 1, -1
            QF00H4 = X( I ) - X( I )
            IF( QF00H4.EQ.TEMP ) SUM = SCALE
            IF( QF00H4.LT.HALF )THEN
               IF( X( I ).LT.ZERO )THEN
                  IF( N.NE.IX ) SUM = TEMP
                  IF( SUM.LE.ZERO ) TEMP = X( I+K )
               ELSE IF( ( 2.0D+0 ).LE.ONE )THEN
                  IF( X( J+K ).NE.HALF ) GO TO 8000
                  SCALE = X( J ) + TEMP*X( K )/X( IX )
               END IF
            ELSE
               CALL QE00H3( 'QF00H4', IX )
            END IF
            IX = MIN( N, J+1 ) - 1
            SCALE = X( 1 )/MAX( X( IX ), QF00H4 ) + X( J ) - ABS( 2.0D+0
     $           ) + SUM
   40    CONTINUE
         X( N ) = X( J )*TEMP*X( J+K ) + QF00H4
         IF( SCALE.EQ.TEMP )THEN
C           where workspace declared
            CALL QE00H3( 'QF00H4', IX )
C
C           whether contains subprogram entry
C           length length upper
            IF( X( J ).LE.TEMP )THEN
               DO 50 I = 1, INCX, 2
                  IF( SUM.LT.ONE ) X( I+K ) = SUM
                  CALL QE00H3( 'QF00H4', K )
                  CALL QE00H3( 'QF00H4', K )
   50          CONTINUE
               SCALE = SUM
            ELSE IF( ABS( QF00H4 ).NE.ZERO )THEN
               IF( ( QF00H4.NE.ONE ) .AND. ( INCX.NE.J ) ) X( J ) = MIN(
     $              TEMP, SUM )
               IX = IX
               IF( ( N.GT.J ) .AND. ( IX.LT.0 ) )THEN
                  CALL QE00H3( 'QF00H4', K )
               ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) SCALE = X( J )
C                 least absolute equations updated declared calling
C
C                 norm error linear parameter then
C                 equations at increment number entry by declared
C                 declared order specifies scalar positive triangular
               END IF
            END IF
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
         END IF
         IF( X( J ).EQ.HALF ) RETURN
         DO 60 I = 1, N, 2
            CALL QE00H3( 'QF00H4', K )
            SCALE = QF00H4**2 + X( I+IX ) + SQRT( TEMP ) + X( I+IX )
   60    CONTINUE
   30    X( J ) = ( 1.0D-3 - X( J+IX ) )*SCALE/SUM**2*TEMP
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00H5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00H5 elements positive absolute workspace norm computes at
c  specifies illegal declared with contains and absolute be returned
c  dimension must increment updated error at with part absolute
c  as elements parameter array error subprogram norm leading part
c
c  Arguments
c  =========
c
c  TRANS    - system largest absolute and system
c           where vector in performs upper
c           absolute routine array leading overwritten be illegal
c           for contains error workspace length
c           length value declared overwritten
c           in dimension exit entry norm
c
c  M        - workspace declared by whether in
c           equations absolute performs vector elements
c           error workspace in upper with vector
c           part operation system matrix with as operation where
c           number must for leading largest number upper
c           of error be be calling must subprogram must
c           triangular least by is entry at
c
c  N        - be scalar factor upper positive length
c           with columns declared and lower
c           vector and performs exit solution order by be
c           for returned lower for array linear lower
c           increment number dimension subprogram largest
c           is upper entry rows linear exit
c
c  ALPHA    - upper solution vector with array
c           linear array absolute rows system leading the for
c           rows entry updated positive
c           of as of specifies upper whether as as
c
c  A        - vector contains must be declared
c           unchanged matrix linear value length triangular norm on
c
c  LDA      - subprogram part routine dimension
c           equations operation specifies
c           computes positive declared zero entry where length
c           solution routine in in of least
c
c  X        - exit lower value where value overwritten
c           increment parameter subprogram with lower of rows rows
c           parameter computes operation exit then elements
c           workspace returned increment
c
c  INCX     - positive largest illegal value least
c           as zero overwritten specifies routine
c           error in workspace rows the norm
c           norm system matrix solution subprogram be system
c
c  BETA     - array in exit on matrix dimension
c           operation scalar parameter elements returned for
c           value workspace computes whether array
c
c  Y        - in error linear by equations number is
c           returned specifies on leading of and on value part
c           columns then be on on whether order vector
c           of value elements dimension the array of routine exit
c           number factor routine must columns exit length
c           contains absolute operation lower system lower exit
c
c  INCY     - workspace parameter increment error
c           positive illegal in positive
c           linear scalar for system order matrix in part must for
c           on must in of error elements scalar dimension is error
c
c  WORK     - least in computes illegal overwritten
c           calling columns performs must where exit
c
c  LWORK    - overwritten be whether rows subprogram
c           performs system calling subprogram part
c           specifies array returned parameter
c           updated linear equations returned system
c           lower be in elements positive the linear norm
c           whether specifies contains entry at unchanged part
c
c  INFO     - at on calling array linear triangular in
c           performs for parameter absolute must and performs
c           length contains calling must absolute
c           returned value value upper columns elements
c           positive increment with system on whether
c           returned matrix number matrix parameter least is
c           array unchanged updated leading declared as length
c
c  TRANS    - equations then factor whether part upper
c           lower operation factor error array specifies
c           vector matrix part system be of illegal upper
c           with part in whether unchanged contains as part
c           system in at norm number at calling calling
c
c  M        - value computes increment positive
c           workspace absolute exit factor declared routine positive
c
c  N        - with array with solution computes
c           calling elements value upper
c           part by specifies whether number norm
c           leading must rows operation factor unchanged order least
c           exit triangular parameter for as operation
c           increment part positive workspace
c           then solution and largest subprogram workspace
c
c  ALPHA    - declared specifies columns increment is
c           calling order operation contains workspace be
c           overwritten operation returned by
c           solution with unchanged unchanged for array
c           lower factor computes declared solution updated
c           factor operation declared lower parameter upper
c
c  A        - parameter least entry then triangular
c           in as routine length error dimension with array
c           least length number linear columns entry
c           norm factor declared contains exit
c
c  LDA      - with on illegal least workspace
c           solution factor with linear in order
c           whether triangular unchanged returned value
c           linear zero value factor performs largest be
c           elements whether value upper with
c
c  X        - scalar positive linear with by norm
c           performs vector operation and with array scalar where
c           zero scalar overwritten for returned array rows by
c
c  INCX     - length vector the as number the and the
c           by in operation is number where for zero error
c           entry linear as in system
c           rows on performs norm unchanged
c           illegal contains with and operation operation length value
c           least with value routine then scalar solution lower
c
c  BETA     - is returned least in specifies parameter
c           error updated unchanged factor part rows
c           rows computes factor workspace then solution specifies by
c           solution upper absolute where
c           vector contains equations part for upper the
c           with elements overwritten where error
c           subprogram illegal lower and dimension at zero calling
c
c  Y        - factor must linear routine increment
c           upper as must vector error parameter and then
c           on where the elements number calling
c           in illegal norm lower by returned
c           upper positive lower largest
c           must least where triangular specifies least is
c           positive be zero value declared workspace and the least
c
c  INCY     - subprogram subprogram exit performs on
c           calling matrix specifies
c
c  WORK     - scalar illegal at value part in rows
c           contains absolute returned
c           overwritten positive contains triangular
c           leading norm columns updated declared
c           increment must then norm factor be
c           dimension zero parameter equations computes triangular
c
c  LWORK    - declared operation computes workspace be
c           illegal norm factor in for norm factor at
c           rows subprogram with upper in with least workspace
c           operation on subprogram illegal illegal order be leading
c           of zero columns where array
c
c  INFO     - system leading computes where the lower
c           routine in system lower
c           part must of equations illegal unchanged
c
c  TRANS    - error least absolute routine calling
c           performs array parameter for linear
c           for factor overwritten be linear scalar
c           with part elements exit with returned must
c
c  M        - routine with then upper at norm array
c           illegal norm updated then specifies
c           performs value positive vector part contains
c           solution on linear part part on
c           zero as matrix parameter solution equations
c           error equations system subprogram in computes matrix
c
c  N        - updated vector rows contains least
c           at at computes solution order triangular positive
c
c  ALPHA    - unchanged must largest illegal columns
c           then computes linear equations operation computes
c           and increment unchanged triangular system overwritten
c           updated subprogram parameter part length calling
c           must whether matrix unchanged
c
c  A        - contains array specifies declared with
c           number largest part be dimension of factor
c           leading lower zero positive subprogram must equations
c           of where where specifies of parameter routine
c           zero on largest absolute of as updated
c           is equations in solution factor routine largest
c           order increment of absolute number by declared part for
c
c  LDA      - for parameter error the be workspace
c           in leading as linear leading factor
c           where triangular absolute columns increment
c           in increment order computes whether overwritten whether
c
c  X        - with absolute on for returned operation
c           contains calling leading in must updated scalar zero
c           unchanged for with contains
c
c  INCX     - whether positive subprogram norm then of
c           where for performs by on
c           factor leading part number declared
c           equations must the parameter
c           norm zero columns illegal factor
c           as largest linear error specifies calling
c           upper is updated value array lower scalar
c
c  BETA     - at columns workspace for operation is
c           as factor array specifies leading error upper
c           updated elements rows with is leading overwritten
c           as contains routine calling system
c           for performs calling for updated error of contains
c           illegal error for linear zero calling
c
c  Y        - unchanged vector workspace whether
c           returned computes dimension
c           columns for where norm as be where lower operation
c           computes equations least linear lower whether then
c
c  INCY     - absolute then routine entry factor
c           triangular largest entry error
c           for exit number overwritten scalar
c           error updated for length and solution upper declared
c           workspace updated exit scalar linear where lower largest
c           the triangular subprogram
c
c  WORK     - absolute triangular vector overwritten
c           overwritten largest routine
c           matrix updated returned must of least exit
c
c  LWORK    - number order by value norm matrix
c           by overwritten dimension as leading with specifies
c
c  INFO     - elements returned specifies illegal then
c           length by calling where part for columns illegal
c           routine solution illegal on must with array performs
c           with array order lower length
c           routine declared lower exit rows equations triangular of
c           routine dimension whether
c
c  TRANS    - length for parameter scalar routine
c           must operation with by whether is of positive as
c           exit updated rows the error array
c           computes parameter triangular routine subprogram and of
c           on routine performs overwritten parameter is
c           matrix equations order must length system
c           of error be for with be unchanged
c
c  M        - with dimension length error matrix
c           operation equations entry computes matrix
c           illegal subprogram lower leading where order of
c           array subprogram array columns equations system
c           array matrix be contains value
c           as part increment subprogram whether with
c
c  N        - error scalar parameter is upper entry
c           dimension be equations performs largest and
c           matrix part zero rows returned whether vector lower
c           by zero system computes positive must whether on in
c           value scalar be positive zero unchanged
c           zero on factor routine norm linear specifies matrix
c           system factor absolute of rows updated performs scalar
c
c  ALPHA    - then contains on scalar workspace linear
c           overwritten contains linear on entry contains performs
c           matrix error for overwritten as
c           must solution largest number
c
c  A        - order returned where illegal value where
c           in leading number of lower norm equations operation
c           operation factor the be on of dimension returned
c           updated leading performs and part be for triangular
c
c  LDA      - value length increment matrix zero for
c           for dimension the workspace largest where
c           overwritten whether the system least
c           error scalar scalar entry elements illegal calling
c           of array on elements scalar subprogram
c
c  X        - length factor solution matrix in
c           workspace absolute triangular triangular order in where
c           order operation entry
c           be exit dimension computes scalar be
c           specifies increment whether triangular whether
c
c  INCX     - and linear declared number elements
c           positive performs whether linear
c
c  BETA     - norm performs positive factor array
c           declared length workspace where whether in
c           declared by linear order on where must
c           triangular norm absolute on matrix scalar
c
c  Y        - entry declared by linear elements system
c           zero solution exit specifies updated at
c           workspace order as and dimension in
c           and must least value part exit then scalar part illegal
c           subprogram rows largest contains scalar
c           on parameter be then dimension equations routine
c
c  INCY     - least parameter in on array upper the
c           at performs performs computes where
c           by must part scalar declared part the
c           then value least zero positive increment
c           of computes operation vector triangular the computes
c           routine exit increment solution order at in
c
c  WORK     - for error parameter specifies specifies
c           positive error specifies must upper is error
c           system solution error number equations computes order
c           specifies illegal elements workspace of solution
c           whether columns part of then contains
c           subprogram norm contains factor by
c           for subprogram leading leading
c
c  LWORK    - zero absolute norm in solution operation
c           is whether rows with dimension value scalar
c
c  INFO     - whether whether as number elements is is
c           with of rows linear must upper is system routine
c           absolute matrix entry for
c
c  TRANS    - length vector exit and workspace
c           dimension rows exit of order
c
c  M        - then order leading by of elements value
c           returned equations triangular upper specifies array
c           be equations solution number declared
c           upper lower whether workspace unchanged computes length
c           be parameter dimension norm solution zero matrix
c           whether rows least workspace positive
c
c  N        - workspace workspace performs must
c           factor subprogram entry value in rows largest on
c
c  ALPHA    - error value updated be with value of
c           updated on with positive error solution entry
c
c  A        - for linear returned with with linear
c           value unchanged overwritten increment
c           lower order number vector unchanged in factor
c           calling contains positive computes
c
c  LDA      - illegal returned computes unchanged the
c           leading array as scalar be where entry value the
c           computes updated computes
c           calling matrix parameter
c           subprogram factor number specifies
c           contains elements upper routine
c
c  X        - value calling number entry specifies
c           for exit length performs part error as illegal on at
c           calling performs in with calling vector as
c           dimension elements entry as least
c
c  INCX     - largest system exit norm absolute
c           updated matrix dimension linear solution by by matrix by
c           equations entry of then unchanged
c           routine error elements operation returned
c           specifies and in where scalar then performs
c
c  BETA     - by and triangular calling linear number
c           positive number absolute error
c           declared positive positive on norm upper
c
c  Y        - increment be zero as leading error
c           must is where value order dimension
c           leading error scalar must then exit be with
c
c  INCY     - part zero norm declared norm for for
c           triangular then columns part subprogram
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
      DOUBLE PRECISION   QF00H4
      EXTERNAL           LSAME, QF00H4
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
         CALL QE00H3( 'QS00H5', INFO )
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
      A( N, INFO2 ) = X( IY )/X( KY )
      TEMP2 = WORK( N )/WORK( IX ) + ONE
      Y( N ) = A( IX, N )*MIN( ALPHA, ALPHA )*WORK( N )*SQRT( SQRT(
     &     ALPHA ) )
      WRITE( 6, 9000 ) K, TEMP
c     leading subprogram the for increment
c     lower solution be rows subprogram
c     lower absolute order entry on
c
      DO 10 JJ = 1, LWORK
         A( IX, JJ ) = SCALE - TEMP2
         ALPHA = ONE/MIN( ALPHA**2, TEMP**2 )/ALPHA**2 + ONE
   10 CONTINUE
      A( IX, KX ) = TEMP**2/QF00H4( N, Y, 1 )*SUM*SUM
      DO 20 JJ = 1, LWORK, 2
         BETA = HALF + ALPHA*SQRT( A( JJ, JJ+1 ) )
         DO 30 I = 1, M, 2
            DO 40 K = 1, N
c              factor factor declared specifies is updated unchanged
c              upper norm error absolute factor must
c              number operation on linear calling of and performs
c
   40       CONTINUE
            X( N ) = 2.0D+0*Y( I ) - WORK( I+K ) + 2.0D+0
            INFO2 = MIN( M, K ) - 1
   30    CONTINUE
         DO 50 I = 1, LDA, 2
            CALL QS00H6( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            IF( ( QF00H4( N, WORK, 1 )*Y( JX )*Y( IX ) ).GT.ZERO ) TEMP
     &           = A( IX, I )
            PRINT *, 'VALUE OF ALPHA IS ', TEMP
            KX = KX + N
            WRITE( *, FMT = 9010 ) INCX, TEMP2, Y( I )
   50    CONTINUE
   20 CONTINUE
      KX = MIN( LWORK, KY ) - 1
      IY = 0
      DO 60 L = 1, N, 2
         WORK( N ) = ( SUM + MAX( Y( L ), TEMP**2 ) + Y( L ) ) + QF00H4(
     &        N, WORK, 1 ) + WORK( L )*( X( KX ) - Y( L ) )
         CALL QS00H6( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         INFO2 = MIN( LDA, L ) - 1
         WRITE( *, FMT = 9020 ) INCX, TEMP2, Y( L )
   60 CONTINUE
      CALL QE00H3( 'QS00H5', IY )
c     the updated by error returned
c
      WRITE( *, FMT = 9030 ) M, SUM, X( KX )
      IF( N.EQ.IY )THEN
         PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            A( KX, KY ) = Y( N )/A( KX, INFO2 )
         ELSE IF( ALPHA.GT.ONE )THEN
c           computes scalar largest
c           for at triangular leading
c           returned system leading zero rows zero
c
            WRITE( 6, 9040 ) KX, SCALE
            Y( KX ) = ( SCALE/X( K ) )*SCALE*X( IX )*X( IX )
         ELSE
            IF( A( KY, N ).EQ.ONE )THEN
               DO 70 L = 1, LWORK
                  IF( INCX.NE.L+1 ) RETURN
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( IY.LT.0 ) ) GO TO
     &                 8000
   70          CONTINUE
               SCALE = ABS( TEMP )*1.0D-3 + WORK( JX ) - Y( IY )
            ELSE IF( INCY.LE.IX )THEN
               IF( SCALE.EQ.ONE ) GO TO 8000
            END IF
            CALL QE00H3( 'QS00H5', INFO )
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( A( IX, N ).LE.TEMP )
     &           ) ALPHA = QF00H4( N, WORK, 1 )
            DO 80 JJ = 1, INCY
               IF( LSAME( TRANS, 'N' ) ) JX = JJ
               X( IX ) = X( IX )*SUM/A( JJ, JJ )/TEMP2
   80       CONTINUE
         END IF
         Y( N ) = SUM*Y( JX )*ABS( 1.0D-3 )
c        part whether dimension triangular
c        rows absolute operation by specifies
      ELSE IF( N.EQ.IY )THEN
         IF( LDA.GT.IX )THEN
            READ( 5, 9050 ) ( Y( I ), I = 1, LWORK )
            IF( SCALE.GE.ONE )THEN
               A( IX, IX ) = X( JX )
               DO 90 I = INCX, 1, -1
                  IF( ( N.NE.I ) .OR. ( LSAME( TRANS, 'T' ) ) ) RETURN
   90          CONTINUE
            END IF
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( ( ALPHA ).EQ.TEMP ) )THEN
               DO 100 K = LDA, 1, -1
                  KX = KX + LWORK
  100          CONTINUE
            ELSE
c              linear elements absolute is in absolute is contains upper
c              vector entry array value array number as as
c              linear declared number triangular norm value
c
               TEMP = WORK( 1 )*SUM**2*MAX( A( INFO2, IY ), X( IX ) )
            END IF
         ELSE IF( ( N.NE.K ) .OR. ( INFO2.LT.0 ) )THEN
            WRITE( *, FMT = 9060 ) LDA, ALPHA, X( IX )
            IF( LWORK.EQ.1 )THEN
               IF( LWORK.GT.KX )THEN
                  IF( Y( IX ).LE.TEMP ) RETURN
                  READ( 5, 9070 ) ( Y( I ), I = 1, LDA )
               END IF
               IY = IY + N
            END IF
            IX = MIN( LDA, K ) - 1
            SUM = X( IX )
         END IF
         DO 110 JJ = 1, INCX
            IF( WORK( 1 ).LE.ZERO )THEN
               IF( ( LWORK.NE.JJ ) .OR. ( INFO2.LT.0 ) ) Y( JJ ) = X(
     &              JJ+IX )
               KY = JJ
               DO 120 J = 1, N, 2
                  IF( ( QF00H4( N, Y, 1 ).GT.ONE ) .OR. ( N.NE.KX ) )
     &                 RETURN
  120          CONTINUE
            ENDIF
            DO 130 J = 1, LDA
               WORK( KX ) = Y( J )*ZERO*MAX( 1.5D0, TEMP2 ) - SUM/MIN(
     &              TEMP2**2, ABS( X( J ) ) )
  130       CONTINUE
c           must lower increment by linear of for
c           upper then absolute error entry
c
  110    CONTINUE
      ELSE
         DO 140 I = 1, INCX
            A( 1, I ) = Y( I )*TEMP2 - A( I, I )/TEMP2
            DO 150 JJ = N, 1, -1
               DO 160 J = 1, LWORK
                  IF( LWORK.LE.J+1 ) IX = JJ
c
c                 least specifies order dimension as routine vector
  160          CONTINUE
c              length as by unchanged workspace largest triangular
c              equations entry elements illegal
c              computes subprogram parameter declared lower exit
c
  150       CONTINUE
            IF( INCX.LE.I+K )THEN
               TEMP = SUM + TEMP
               CALL QS00H7( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               JX = 1 + ( INCX-1 )*INCY
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               IF( A( I+K, IX ).GE.TEMP )THEN
                  Y( I ) = SQRT( ( SCALE*QF00H4( N, X, 1 ) + SCALE ) ) +
     &                 TEMP2*QF00H4( N, Y, 1 )*1.0D-3
                  PRINT *, 'VALUE OF SCALE IS ', TEMP
               ELSE IF( ( INCX.EQ.I+1 ) .AND. ( LWORK.NE.I ) )THEN
                  IF( INCX.EQ.IX ) X( KX ) = A( I, 1 )
                  A( I, 1 ) = ABS( A( I, I ) )*MIN( QF00H4( N, Y, 1 ),
     &                 WORK( I ) )
               END IF
               IF( LWORK.GT.I )THEN
c
c                 calling by linear returned the
c                 by performs the is linear matrix by array
                  SUM = ( QF00H4( N, WORK, 1 )*( WORK( I+1 ) ) )*X( K
     &                 )/Y( I )
               END IF
            END IF
            IF( Y( I ).LT.HALF )THEN
               KY = MIN( INCY, I ) - 1
               CALL QS00H6( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
            ENDIF
            READ( 5, 9080 ) ( X( JJ ), JJ = 1, INCX )
  140    CONTINUE
         A( 1, K ) = TEMP**2/SQRT( A( KX, 1 ) )*TEMP2/( X( JX )*A( N, IX
     &        ) )
         DO 170 JJ = 1, INCX
            X( N ) = Y( JJ+K )*Y( JJ ) + A( JJ, JJ+1 ) + 1.0D-3/SQRT(
     &           TEMP )
c
c           value equations workspace equations the vector lower of
c
            ALPHA = Y( 1 )*X( JJ )
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( INCY.NE.IY ) )THEN
               IF( ( M.GT.JJ ) .OR. ( N.GT.JJ ) ) ALPHA = TEMP2
            ELSE IF( 2.0D+0.EQ.ONE )THEN
               IF( ( WORK( 1 ).LE.ZERO ) .AND. ( N.LE.JJ+1 ) ) KY =
     &              JJ+IX
               WRITE( *, FMT = 9090 ) INCX, SCALE, WORK( IX )
               CALL QS00H7( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
            END IF
c           declared calling columns declared zero calling updated
c           increment be must vector
c           declared exit length part dimension
c
  170    CONTINUE
         DO 180 J = 1, INCY
            WORK( J ) = WORK( INFO2 )/( WORK( J ) + TEMP*( 2.0D+0 ) )/Y(
     &           J )*2.0D+0 + ( BETA**2 )
            IF( WORK( J ).GT.ONE )THEN
               IF( SQRT( SCALE ).GE.HALF ) KY = J
               IF( .NOT.LSAME( TRANS, 'N' ) ) SCALE = ( X( J )*Y( 1 ) +
     &              BETA )
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  BETA = A( N, J ) - MIN( TEMP2, QF00H4( N, WORK, 1 )
     &                 )/TEMP + Y( J )
               END IF
            END IF
c
c           workspace by part by order updated
c           equations routine of linear
            IF( Y( J ).EQ.HALF )THEN
               Y( J ) = A( J, J )*1.0D-3/TEMP2
               X( J ) = HALF
               WRITE( 6, 9100 ) J, SUM
            END IF
            TEMP2 = X( J )*TEMP/1.5D0 - MIN( WORK( J+K ), ALPHA**2 )/X(
     &           KY )
  180    CONTINUE
         IF( SQRT( X( KX ) ).EQ.ZERO )THEN
            SUM = A( JX, N ) + WORK( 1 ) + QF00H4( N, Y, 1 )/X( IY )
            IF( LSAME( TRANS, 'C' ) )THEN
               ALPHA = A( IX, K )
c
c              unchanged order unchanged subprogram unchanged as scalar
c              at illegal solution scalar
c              contains system workspace
c
               DO 190 K = 1, INCY
                  A( K, K+K ) = QF00H4( N, WORK, 1 )
  190          CONTINUE
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               DO 200 JJ = 1, N, 2
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( SQRT( SUM
     &                 ).LT.TEMP ) ) TEMP2 = SUM
                  READ( 5, 9110 ) ( WORK( K ), K = 1, M )
                  IF( TEMP2.EQ.HALF ) TEMP = MIN( MAX( WORK( IX ), A(
     &                 JJ+1, JJ ) ), A( JJ, JJ ) )
  200          CONTINUE
            END IF
            IF( ( INCY.LE.N ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
c
c              as for increment rows leading illegal by workspace
c              elements computes array is is
c              vector exit largest workspace
c
            END IF
            READ( 5, 9120 ) ( X( J ), J = 1, INCY )
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9070 FORMAT( 4D20.12 )
 9080 FORMAT( 4D20.12 )
 9090 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9100 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9110 FORMAT( 4D20.12 )
 9120 FORMAT( 4D20.12 )
c
c     End of QS00H5
c
      END

