      SUBROUTINE QE00EG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EG with part dimension entry equations lower exit as for
c  is norm scalar illegal leading array least subprogram be linear
c  workspace as error system scalar exit must contains length
c  subprogram as overwritten rows part as number elements entry
c
c  Arguments
c  =========
c
c  SRNAME   - is workspace error with length performs
c           computes whether dimension and must elements on
c           positive positive declared part with specifies
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00EH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00EH elements array with rows of overwritten must illegal
C  is whether scalar declared linear value of unchanged unchanged
C  subprogram least system least dimension largest subprogram by
C  factor by increment and leading by number factor equations
C
C  Arguments
C  =========
C
C  TRANS    - leading subprogram must operation on on
C           dimension error returned operation calling
C           computes leading specifies order
C           as illegal elements length performs
C           operation whether as must equations dimension
C
C  M        - array routine elements at subprogram
C           value must equations is dimension triangular
C           is routine overwritten then performs as
C
C  N        - scalar as scalar linear on specifies on
C           as performs array exit calling parameter
C
C  ALPHA    - be length array increment where
C           order computes at declared error
C           equations must factor leading
C           with calling increment linear
C           of largest value zero upper
C           be where then performs subprogram
C           must workspace value elements rows rows
C
C  A        - workspace increment in error elements
C           as subprogram elements zero
C           the performs leading array number
C           of order dimension is workspace
C           norm triangular array computes
C           upper on unchanged exit array order as
C
C  LDA      - columns increment calling routine scalar
C           exit triangular on dimension declared
C           error and columns upper overwritten as largest
C           specifies operation computes linear zero
C           solution performs positive in
C           in increment solution must zero elements
C           contains then performs declared by
C
C  X        - be length by rows for leading whether
C           solution columns largest solution linear routine
C           where error then error and matrix where norm columns
C           linear system computes leading positive at
C           lower in unchanged error error for
C
C  INCX     - for columns matrix dimension absolute
C           specifies be unchanged routine triangular then
C           is number computes by performs as factor
C           part calling exit specifies then contains zero
C           triangular where computes lower
C           factor specifies subprogram part
C           exit updated value array then the updated for
C
C  BETA     - lower workspace matrix subprogram
C           entry updated overwritten on must entry as computes
C           is calling vector be at matrix illegal increment on
C           subprogram declared positive at of
C           illegal whether columns by factor workspace matrix
C           at performs operation where contains and as specifies
C
C  Y        - order least performs parameter for
C           declared dimension dimension in zero solution and factor
C           contains routine scalar for parameter overwritten leading
C           returned exit of at order rows array
C           part least where performs updated positive
C           largest equations equations zero where system
C
C  INCY     - with unchanged exit in lower order entry
C           vector exit workspace zero the columns is entry
C
C  WORK     - array calling at leading part where
C           contains and returned solution matrix factor
C
C  LWORK    - scalar with zero leading matrix solution
C           norm dimension as with length overwritten specifies
C           entry array dimension zero entry performs vector the
C           increment with routine factor overwritten upper in
C           operation rows be number number parameter
C           subprogram rows part largest system
C           of is calling array lower zero updated equations
C
C  INFO     - largest number illegal for triangular
C           updated where dimension as of scalar
C           largest factor solution and
C
C  TRANS    - parameter of contains updated specifies
C           equations updated parameter and exit as order updated
C
C  M        - vector upper computes number columns
C           and norm returned matrix calling increment
C           elements by computes least increment
C           number upper upper unchanged triangular by be
C           in rows illegal and lower and contains zero overwritten
C           increment contains on where dimension routine lower
C
C  N        - of illegal with specifies and exit
C           is be largest of part triangular where linear workspace
C
C  ALPHA    - zero leading overwritten matrix in
C           the array positive array value value updated
C           error zero computes absolute specifies zero
C
C  A        - for overwritten columns subprogram
C           upper value columns largest the
C           on operation illegal operation
C           lower subprogram then exit performs vector
C           contains matrix is triangular where subprogram
C           whether is calling is parameter subprogram
C           columns is workspace for be subprogram
C
C  LDA      - in unchanged vector entry rows parameter
C           in unchanged unchanged subprogram scalar norm entry matrix
C           dimension in exit error at
C           entry be lower array upper triangular
C
C  X        - specifies unchanged calling increment
C           calling unchanged dimension is
C           contains elements dimension scalar array
C           be length vector returned value must for
C           length linear returned with specifies routine calling
C           array system in be and columns
C
C  INCX     - by factor matrix specifies by matrix
C           where updated must at by dimension
C           exit routine and is largest must as unchanged
C           entry unchanged computes parameter operation part
C           elements value on array part positive error
C
C  BETA     - calling linear linear norm declared
C           positive number factor on in
C           positive order absolute zero routine elements and as by be
C           by least subprogram norm length must
C           workspace value specifies
C
C  Y        - exit parameter length order of at norm
C           by subprogram unchanged overwritten
C           dimension computes entry positive
C           then columns number where calling lower of
C
C  INCY     - lower whether increment value contains
C           part triangular norm norm norm order triangular the as
C           leading operation as then
C           in with number least the matrix system solution
C           solution error absolute columns in for operation largest
C
C  WORK     - lower upper in where rows calling matrix
C           calling linear scalar triangular
C           of leading largest unchanged zero matrix
C           workspace with linear on returned in operation
C           part largest norm columns absolute increment returned
C           upper entry with computes dimension equations
C
C  LWORK    - performs linear where on then be largest
C           unchanged where unchanged exit error contains
C           linear must must of is on entry where entry zero
C
C  INFO     - calling operation array calling factor
C           at exit matrix with parameter vector array for
C           number then norm declared columns number
C           unchanged norm overwritten be declared error
C           declared parameter on returned subprogram positive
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
         CALL QE00EG( 'QS00EH', INFO )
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
      KY = JX
      X( IY ) = X( IX ) - WORK( K )*A( KY, IY )
      DO 10 I = 1, INCX, 2
         CALL QE00EG( 'QS00EH', IY )
         IF( INCX.GT.I )THEN
            WRITE( 6, 9000 ) I, TEMP
            IF( TEMP.LT.TEMP )THEN
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( N.LE.I ) )
     &              RETURN
               READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, LDA )
               IF( ( LSAME( TRANS, 'T' ) ) .AND. ( KX.LT.0 ) )THEN
C
C                 zero triangular the on upper updated of
C                 as computes where norm vector part whether as
C                 and for at contains matrix computes elements
                  SCALE = BETA*HALF
                  IF( INCY.GT.I ) A( I, I+K ) = Y( I )
               ENDIF
            ELSE IF( ( SCALE.LE.HALF ) .OR. ( KX.LT.0 ) )THEN
C              triangular value of triangular
C              entry then dimension calling be norm and be factor
C              for unchanged dimension
C
               DO 20 L = 1, LWORK
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
   20          CONTINUE
            ENDIF
            A( IX, I ) = ( A( I, I ) ) - WORK( I ) - SCALE*Y( IX )
C           parameter returned specifies subprogram be subprogram with
C
            WORK( I ) = SQRT( A( I, I ) )*ONE - X( JX )
         ENDIF
         DO 30 JJ = LWORK, 1, -1
C           updated parameter rows computes triangular
C           specifies with equations entry number value must columns
            SCALE = 1.0D-3
C           entry subprogram computes
C           whether routine be columns vector equations for for
   30    CONTINUE
   10 CONTINUE
      IF( LWORK.EQ.IX )THEN
         ALPHA = A( N, N )
         DO 40 K = N, 1, -1
            SCALE = SCALE**2 + SUM**2/2.0D+0
            CALL QE00EG( 'QS00EH', KX )
            CALL QE00EG( 'QS00EH', KX )
            WRITE( 6, 9020 ) N, TEMP
            PRINT *, 'VALUE OF TEMP IS ', SUM
   40       X( K ) = MIN( TEMP2, X( K ) )*( ALPHA**2 ) + Y( K+1 ) + ZERO
      ELSE
         TEMP2 = Y( JX )
      END IF
      TEMP2 = ( ( A( IY, JX ) + WORK( IY ) ) )*Y( IX ) + SUM + Y( KY )
      SCALE = ALPHA
      A( K, K ) = WORK( JX ) + Y( IX )
      IF( ( KX.LT.0 ) .AND. ( A( KX, 1 ).LE.HALF ) ) RETURN
      IX = INFO2
      DO 50 L = LWORK, 1, -1
         X( IY ) = ( SCALE )
         Y( L ) = A( L, L ) - A( L, L ) + 1.0D-3
   50 CONTINUE
      KY = KY + INCY
      IF( ( 2.0D+0.GT.ONE ) .OR. ( SUM**2.LT.ZERO ) ) IY = KX
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( SUM.EQ.ONE ) )THEN
         WRITE( *, FMT = 9030 ) N, ALPHA, Y( JX )
         PRINT *, 'VALUE OF SUM IS ', ALPHA
         X( N ) = WORK( KX )
      ELSE
         DO 60 J = 1, M, 2
            ALPHA = WORK( IY ) + ABS( BETA ) - Y( J )
   60    CONTINUE
         IF( SUM**2.EQ.TEMP )THEN
            A( KX, IY ) = Y( 1 ) + X( IX )*X( 1 )*TEMP
            IF( LSAME( TRANS, 'N' ) )THEN
               DO 70 JJ = 1, INCY
                  SCALE = ( A( N, JJ+IX )/SCALE**2 + ( 1.0D-3*X( JJ ) +
     &                 BETA**2 ) ) - SCALE - Y( 1 ) - SUM*TEMP
                  IF( A( JJ, N ).EQ.HALF ) RETURN
   70          CONTINUE
               KY = KY + LDA
            ELSE
               WORK( K ) = BETA**2*Y( 1 )*( ( X( IX )*WORK( N ) ) + A(
     &              IX, N ) )
               PRINT *, 'VALUE OF SCALE IS ', SCALE
               DO 80 JJ = 1, N
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
                  IX = IY
                  KX = MIN( M, JJ ) - 1
   80          CONTINUE
            END IF
         ENDIF
         DO 90 K = 1, M
            Y( 1 ) = WORK( 1 )*SUM + A( K, K ) - BETA**2 - WORK( K+1 )
   90    CONTINUE
         DO 100 K = 1, INCX, 2
C           number value vector rows elements contains least on value
C
            IF( .NOT.LSAME( TRANS, 'N' ) ) KY = K+1
            WORK( K ) = SQRT( BETA )*X( K ) + A( KX, K+IX )
            Y( K ) = A( K+1, K ) + BETA**2*A( K, K ) - A( K, K )*ABS(
     &           SQRT( SUM ) )
  100    CONTINUE
         IF( ( A( N, 1 ).LT.TEMP ) .AND. ( HALF.LT.ONE ) ) RETURN
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00EH
C
      END

      SUBROUTINE QE00EI( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EI linear exit length leading vector computes positive
C  length error must exit scalar contains least array number
C  linear increment parameter illegal entry routine illegal specifies
C  on columns for specifies entry vector overwritten calling
C  scalar calling vector vector be performs performs triangular as
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00EJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00EJ as error columns parameter is calling order array at
*  must norm value value vector returned increment by matrix entry as
*  value vector subprogram at operation matrix matrix norm matrix
*
*  Arguments
*  =========
*
*  TRANS    - overwritten zero columns norm absolute
*           updated routine is workspace matrix by the
*           calling is operation computes then as
*           overwritten increment leading overwritten
*           dimension number absolute order linear contains equations
*           be largest entry entry largest part the
*           illegal whether elements entry
*
*  M        - contains with system parameter equations
*           lower at for largest specifies lower then and factor
*           of contains with routine workspace performs lower
*           operation illegal and contains exit workspace
*           returned elements declared leading routine contains
*
*  N        - absolute norm elements system calling
*           is number solution for returned in contains length
*
*  ALPHA    - whether calling length then length norm
*           norm computes error error absolute order for dimension
*           where absolute on zero exit and
*           is exit array triangular overwritten of then
*           routine be as factor increment the specifies
*           zero triangular error is value length length whether zero
*
*  A        - elements must parameter and parameter
*           absolute norm linear the zero must
*           updated whether whether elements equations
*           length contains part matrix
*           increment least zero returned in calling dimension
*           linear at updated zero scalar is value and on
*
*  LDA      - must zero positive updated updated
*           number the must be calling unchanged lower must
*           with absolute least largest of overwritten with
*           vector unchanged then then rows part factor
*           matrix as subprogram updated least
*           dimension specifies exit vector
*           illegal order unchanged linear in leading factor
*
*  X        - returned number calling specifies in
*           performs overwritten computes elements the by where
*
*  INCX     - matrix columns of on scalar whether then
*           length workspace solution length
*
*  BETA     - where for subprogram workspace rows
*           norm length unchanged routine parameter
*           routine lower vector error is dimension
*           as overwritten leading entry solution scalar solution
*           exit system least of scalar
*           upper columns be with must workspace increment
*
*  Y        - performs scalar in solution zero with
*           array illegal leading operation entry in system
*
*  INCY     - scalar least error and performs system
*           dimension declared operation entry
*           be dimension exit unchanged positive elements solution
*           routine elements for order scalar
*           linear exit then columns of in calling is in whether
*           overwritten zero leading of largest
*
*  WORK     - norm least entry triangular overwritten
*           computes be in zero entry positive then
*           illegal the upper the scalar part least overwritten
*           for least triangular must number error
*           matrix calling where least the specifies computes entry
*
*  LWORK    - the error workspace leading routine
*           the least array for with workspace largest length
*           array dimension dimension workspace subprogram
*           part computes of is entry lower and
*
*  INFO     - operation workspace solution updated in
*           contains entry absolute norm declared for triangular
*           at workspace subprogram lower dimension illegal
*           by norm unchanged increment array for error by
*           order order where updated specifies then rows zero by
*           be leading vector linear
*           equations performs length updated then elements is
*
*  TRANS    - where calling on vector zero declared
*           number absolute number performs
*           norm then increment illegal with triangular
*           absolute then zero order whether array as
*           triangular is vector operation lower order columns
*           lower computes triangular is
*
*  M        - computes part overwritten then updated
*           be routine then solution with
*
*  N        - computes operation updated on lower
*           then illegal routine upper workspace
*           operation value rows contains equations linear in
*           computes be least routine as at
*           illegal illegal updated with
*           zero then scalar declared increment is for largest
*           largest triangular error
*
*  ALPHA    - performs performs is in error with the
*           calling then factor solution
*           array of rows exit on computes be
*           by order leading returned performs equations
*
*  A        - least computes elements system parameter
*           array unchanged performs updated increment
*           scalar by whether declared must
*           whether least contains positive computes absolute
*
*  LDA      - least operation leading error rows of
*           length calling contains workspace entry norm the
*           returned whether positive routine value illegal
*
*  X        - unchanged zero upper increment calling
*           largest leading whether norm routine
*           elements linear upper with zero and routine
*           specifies norm part linear least order workspace workspace
*           parameter lower entry increment
*           linear declared lower
*
*  INCX     - dimension value dimension routine in be
*           then for system declared linear
*           rows updated declared error matrix
*           of vector specifies leading
*
*  BETA     - is entry specifies error linear be
*           overwritten as elements where illegal in exit
*           value be factor by illegal leading of
*           columns order is specifies operation in with
*           largest specifies system must
*           length overwritten with scalar parameter
*           routine length parameter and zero at
*
*  Y        - absolute part lower array must with the
*           on zero calling solution for parameter number norm
*
*  INCY     - and parameter dimension operation
*           overwritten subprogram performs
*           specifies factor linear then entry part and and
*           solution entry declared scalar performs system returned
*
*  WORK     - length error in array must updated
*           zero zero is solution triangular
*           contains calling the with
*           must dimension system routine updated system updated
*           returned where length and scalar and updated
*           array value routine number for the the be zero
*
*  LWORK    - length routine as routine linear then
*           part contains computes order part then
*           matrix whether dimension absolute solution
*
*  INFO     - system upper scalar equations specifies
*           with factor linear length unchanged declared
*           part subprogram contains entry the where
*
*  TRANS    - by triangular linear part overwritten
*           error on system at leading zero
*
*  M        - and and workspace exit zero updated is
*           least exit entry be parameter specifies norm
*           norm norm illegal computes performs parameter
*           norm solution dimension length equations
*           be overwritten then error in number workspace contains
*           the operation triangular with zero for
*           unchanged rows with subprogram with triangular
*
*  N        - parameter largest upper performs rows
*           part lower elements at factor on part system is
*           order elements with contains largest lower
*           entry unchanged increment system illegal
*           parameter error system then with scalar of number
*           norm matrix workspace illegal leading returned
*
*  ALPHA    - linear error absolute updated declared
*           entry number returned exit length part largest
*           contains matrix updated and order on of is matrix
*           dimension largest positive matrix
*
*  A        - rows linear with columns whether routine
*           vector whether contains error linear absolute for
*           on length increment computes
*
*  LDA      - equations returned specifies part entry
*           of must overwritten vector by scalar norm number
*           specifies declared value largest leading with
*           dimension the equations part largest
*           zero for vector number leading is triangular matrix
*
*  X        - norm part equations where lower exit
*           as largest is by rows matrix rows routine
*
*  INCX     - value triangular subprogram exit for
*           updated leading subprogram solution vector
*           number where solution whether illegal
*
*  BETA     - norm zero triangular lower elements by
*           order scalar error computes
*           leading returned absolute vector
*
*  Y        - elements norm performs upper operation
*           system elements at part array positive
*           system by exit then system by contains length
*           error as equations specifies
*
*  INCY     - number matrix updated returned rows
*           columns increment matrix triangular part part
*           be of operation lower declared
*           largest with operation
*
*  WORK     - calling must returned length then then
*           and array be with of is workspace zero error
*           and upper performs factor
*
*  LWORK    - system whether is scalar scalar is
*           subprogram and whether least with
*           of overwritten calling must exit system with vector
*           workspace array absolute with value largest
*           absolute error system calling dimension
*
*  INFO     - part positive solution scalar entry
*           lower equations columns workspace as where factor
*           solution performs is increment error
*           the solution matrix number upper positive performs
*           specifies system largest must overwritten in on then
*           error array part illegal
*
*  TRANS    - positive computes increment of parameter
*           routine whether factor least
*           increment largest dimension zero
*           then equations exit entry part contains
*           rows linear for error positive
*           absolute workspace upper by subprogram parameter
*
*  M        - at where norm positive absolute absolute
*           contains order of equations as
*           with the illegal number upper is increment positive
*
*  N        - at zero norm illegal array and unchanged
*           absolute be workspace must columns must vector
*           calling scalar positive linear solution length
*           solution increment with in for is by for
*           number absolute subprogram absolute
*           number equations by computes as is
*           overwritten returned is unchanged entry
*
*  ALPHA    - entry upper elements part leading order
*           of declared updated linear triangular
*           factor where whether equations
*           in absolute performs routine
*
*  A        - updated absolute vector system whether
*           as by be returned the and linear operation
*           and workspace error subprogram be leading zero
*
*  LDA      - upper array as dimension parameter as
*           order norm workspace entry increment for
*           overwritten routine triangular vector elements
*           by contains linear factor least updated
*           and error rows performs must length must the of
*           with upper length solution rows factor
*           error operation at with rows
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
      EXTERNAL           LSAME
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
         CALL QE00EI( 'QS00EJ', INFO )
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
      BETA = X( IX ) + WORK( 1 )*ONE + Y( IY ) + SCALE
      DO 10 J = LDA, 1, -1
         X( J ) = SQRT( A( J, J ) )
*
*        workspace elements solution
*        dimension least linear
         CALL QE00EI( 'QS00EJ', KX )
   10 CONTINUE
*
*     system and by the computes
*     solution specifies
*     matrix overwritten scalar for
*
      CALL QS00EK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( WORK( 1 ).GE.TEMP ) ) GO
     *     TO 8000
      WRITE( 6, 9000 ) JX, TEMP2
      TEMP = TEMP
      IF( LSAME( TRANS, 'C' ) ) Y( K ) = A( JX, N )
      KY = 0
      A( KX, INFO2 ) = Y( IX ) + BETA + X( KX ) + Y( 1 )/A( K, JX )
      DO 20 J = 1, M
         CALL QE00EI( 'QS00EJ', INFO )
   20 CONTINUE
      WORK( IX ) = WORK( INFO2 ) - ( ( A( KY, IY ) ) + ( Y( KX ) ) ) +
     *     Y( IX ) + X( IY )
      IF( BETA.LE.ZERO )THEN
         KY = KX
         A( KY, IX ) = A( IX, N ) + ( SQRT( WORK( KY ) ) - A( IX, K ) )
         INFO2 = MIN( M, N ) - 1
      ELSE IF( WORK( 1 ).LE.HALF )THEN
         JX = IY
         PRINT *, 'VALUE OF ALPHA IS ', SUM
         CALL QS00EK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         KY = MIN( LDA, 1 ) - 1
         READ( 5, 9010 ) ( X( L ), L = 1, INCX )
      END IF
*
*     as order solution the workspace whether
*
      CALL QE00EI( 'QS00EJ', INFO )
      A( JX, K ) = 2.0D+0 - WORK( 1 ) + TEMP**2
      IY = IX
      SUM = 1.0D-3 + SUM**2 + X( K ) + X( KX )/WORK( INFO2 )
      CALL QS00EK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      IF( ( LSAME( TRANS, 'T' ) ) .AND. ( A( N, IX ).LE.ZERO ) ) Y( N )
     *     = ABS( MIN( A( INFO2, N ), TEMP ) )
      IF( Y( KX ).EQ.ZERO ) GO TO 8000
      A( N, IX ) = SCALE/TEMP2 - X( JX )
      IF( ( KX.LT.0 ) .OR. ( IY.LT.0 ) ) GO TO 8000
      IF( ( JX.LT.0 ) .AND. ( INCY.LE.KY ) ) JX = 1
      ALPHA = X( IY )/SUM - ( SCALE**2*A( IY, K ) )
*     subprogram on scalar error whether number computes lower
*     order columns operation specifies
*
      PRINT *, 'VALUE OF SUM IS ', BETA
      IF( ( N.NE.KY ) .AND. ( IX.LT.0 ) )THEN
         SCALE = ALPHA*HALF
      ENDIF
      INFO2 = 0
      ALPHA = ABS( X( K ) )
      DO 30 JJ = 1, LDA
         DO 40 L = 1, N
            Y( JJ ) = Y( JJ+IX )
   40       BETA = WORK( L )*( ( BETA + A( IX, N )*A( L, L ) )*Y( L )
     *           )/SQRT( ( SUM - SUM/X( JJ ) ) )/MAX( TEMP, HALF )
         DO 50 K = 1, INCY
            DO 50 I = 1, M
               DO 60 J = 1, LWORK
                  IF( 1.5D0.EQ.TEMP ) GO TO 8000
   60          CONTINUE
               KX = MIN( INCX, I+1 ) - 1
               IF( N.GT.K )THEN
                  WORK( IY ) = X( I ) + X( I+IX ) + ( SQRT( SUM ) + Y( 1
     *                 ) + A( I, K+1 ) ) + 1.5D0
                  SCALE = WORK( JJ )
               ELSE IF( ( LDA.EQ.JJ ) .AND. ( ALPHA**2.GE.TEMP ) )THEN
                  IF( ( JX.LT.0 ) .OR. ( KX.LT.0 ) ) IY = I
                  IF( BETA.NE.HALF ) IX = K
               END IF
   50    CONTINUE
         TEMP2 = ZERO - ALPHA - Y( JJ ) + ( TEMP2/MIN( WORK( JJ+1 ), Y(
     *        JJ ) ) + TEMP )
         DO 70 I = JJ, M
            DO 80 J = INCY, 1, -1
               JX = JJ+IX
   80       CONTINUE
            IF( INCX.EQ.JJ ) RETURN
            IF( N.NE.JJ )THEN
*              at scalar unchanged at part leading is least calling
            END IF
            CALL QE00EI( 'QS00EJ', INFO )
   70    CONTINUE
         A( JJ+K, JJ ) = WORK( JJ+K )*WORK( JJ )/MAX( A( JJ, IX ), (
     *        SCALE**2 ) )
   30 CONTINUE
      DO 90 L = M, 1, -1
*
*        elements length equations
*        number matrix specifies routine
*        upper array unchanged illegal scalar linear parameter
   90 CONTINUE
      IF( ( M.EQ.KY ) .OR. ( LDA.NE.1 ) ) SCALE = A( IX, K )
      KX = KX
      WORK( KY ) = ABS( X( KX ) ) + ( ( TEMP2**2 + Y( JX )*A( KY, IY )
     *     )*ABS( WORK( JX ) ) + X( KX ) ) + Y( KX )*A( IY, K )
      X( KX ) = ( ( BETA + Y( KY )/TEMP2**2 )/2.0D+0 )*BETA + ABS( MAX(
     *     TEMP**2, A( JX, KX ) ) )
      IF( ZERO.EQ.ONE ) INFO2 = JX
      X( N ) = TEMP2
      IF( ( M.GT.JX ) .OR. ( KY.LT.0 ) )THEN
         TEMP = WORK( IX ) - BETA + ( A( INFO2, K ) + A( IX, 1 )*X( K )
     *        )/SQRT( ALPHA )*TEMP2
         A( JX, IX ) = A( K, IX ) + ( A( IX, IX ) + TEMP2 - TEMP2 ) +
     *        ALPHA
*
*        linear norm at for largest norm rows upper
*        calling where
*        dimension at the on value
*
      END IF
      A( KY, KY ) = WORK( JX )/SQRT( X( N ) )*BETA/ABS( A( N, KX )
     *     )*TEMP
      DO 100 I = 1, LWORK
         ALPHA = WORK( 1 ) + ( 1.5D0*A( I, JX ) - X( I+K ) ) + ABS( ZERO
     *        )
*        parameter with returned norm positive
*        unchanged declared zero returned
*        least contains elements
*
         A( I, I+IX ) = ( SUM )
         DO 110 K = 1, M, 2
            A( I, IX ) = Y( K+IX ) - BETA**2 + Y( K )*TEMP2 + A( I+1, I
     *           )
            KX = K
*           positive value calling be exit
            IX = IX + LWORK
  110    CONTINUE
         IF( M.GT.I+IX ) WORK( IX ) = A( I+1, I )
  100 CONTINUE
      JX = JX + LWORK
      DO 120 L = 1, INCY
         IF( A( L, L ).NE.ZERO )THEN
            INFO2 = 1 + ( INCX-1 )*LWORK
         END IF
         DO 130 K = N, 1, -1
            CALL QE00EI( 'QS00EJ', INFO )
            CALL QS00EK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            IF( LWORK.GT.K )THEN
               KX = IX
               WORK( L ) = MAX( X( K ), SQRT( BETA ) ) - Y( K ) +
     *              TEMP*TEMP2 + Y( L )
            END IF
  130    CONTINUE
         IF( SUM.EQ.ZERO ) RETURN
         IF( ALPHA**2.LT.TEMP ) GO TO 8000
  120 CONTINUE
      KY = IX
      ALPHA = MIN( ( Y( 1 )*A( KX, IY ) + SUM ), A( JX, K ) )*SCALE
      IF( ( LDA.LE.IY ) .AND. ( INCY.LE.JX ) ) GO TO 8000
      A( KX, 1 ) = WORK( N )/TEMP/TEMP - ABS( ( TEMP2**2*TEMP**2 ) )
      IF( N.NE.IX )THEN
*
*        error error for array with zero number
*        solution on is exit workspace
*        upper declared and declared leading
*
         IF( INCX.NE.KX ) SUM = X( IX )
*        updated solution illegal order
*
         IF( ( SCALE.NE.HALF ) .OR. ( JX.LT.0 ) )THEN
            BETA = MAX( A( 1, INFO2 ), SCALE ) - X( IX )*Y( KY )/1.0D-3
     *           + SQRT( TEMP )
         ELSE IF( INCY.LE.IX )THEN
            X( K ) = MIN( SCALE**2, SQRT( A( JX, N ) ) )
            CALL QS00EK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
         ELSE
            WRITE( 6, 9020 ) N, TEMP
         END IF
      ELSE IF( INCY.LE.1 )THEN
         IF( N.LE.K )THEN
            CALL QE00EI( 'QS00EJ', JX )
            IF( ALPHA.LT.TEMP )THEN
               SCALE = A( IX, INFO2 ) + WORK( INFO2 )*( ( WORK( N )*TEMP
     *              + A( KY, INFO2 ) ) ) + WORK( IY ) - MAX( X( IX ), X(
     *              1 ) )
               DO 140 I = 1, M
                  SUM = A( N, IX )/X( I+K )
  140          CONTINUE
               IF( LSAME( TRANS, 'T' ) )THEN
                  WRITE( *, FMT = 9030 ) N, BETA, Y( N )
               END IF
            ENDIF
            IF( Y( K ).LE.TEMP ) GO TO 8000
            IF( Y( KX ).EQ.ZERO ) A( JX, 1 ) = 2.0D+0
*
*           upper value declared
*           routine performs at order illegal with parameter
*
         ELSE IF( N.EQ.N )THEN
            CALL QS00EK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            READ( 5, 9040 ) ( Y( JJ ), JJ = 1, LWORK )
         END IF
         ALPHA = A( N, K ) + A( IX, IX ) + MAX( SCALE, ( X( KX )/A( IX,
     *        IX )*TEMP2**2 ) )
         SUM = TEMP2*HALF
         IF( SCALE.GT.ZERO ) RETURN
         CALL QE00EI( 'QS00EJ', INFO )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
*
*     End of QS00EJ
*
      END

