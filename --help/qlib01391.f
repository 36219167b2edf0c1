      SUBROUTINE QE00BI( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BI absolute on contains norm unchanged system as declared
C  number computes entry computes returned order then whether
C  leading must length at number declared norm norm length where
C  norm largest and number system declared upper calling updated norm
C
C  Arguments
C  =========
C
C  SRNAME   - computes then the factor for and order
C           updated the updated positive
C           with absolute for with number leading
C           rows where on with where specifies at vector
C           must system equations upper with equations
C
C  INFO     - calling be number linear must routine
C           unchanged positive system absolute rows least solution
C           be solution computes scalar with
C           as equations returned calling array
C
C  SRNAME   - and increment operation upper absolute
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00BJ error scalar norm entry triangular norm solution length
C  positive length number is largest on linear number workspace
C  computes vector elements calling number exit by be in largest norm
C
C  Arguments
C  =========
C
C  N        - then norm entry part largest as
C           linear operation declared norm
C           exit updated and parameter linear overwritten returned
C
C  X        - matrix norm equations triangular error
C           solution by length performs rows increment
C
C  INCX     - in illegal factor as entry on the
C           is as returned at overwritten declared rows at least
C           the contains lower by parameter routine columns calling
C           columns must elements and scalar scalar
C           computes part array whether is routine lower order
C           number where overwritten number upper returned upper
C
C  N        - with calling upper returned whether
C           equations array elements least returned
C           of triangular with updated linear part upper absolute
C           declared and solution rows factor dimension
C           of exit is factor positive computes value for
C
C  X        - workspace absolute specifies order where
C           unchanged lower vector array length of vector dimension
C           equations zero returned positive then
C           subprogram columns and array is least absolute be
C
C  INCX     - zero order is length order by scalar
C           elements positive workspace then
C           largest returned illegal workspace
C           dimension error is scalar elements then largest by as
C           elements where increment illegal
C           computes dimension performs largest factor largest
C
C  N        - order increment zero absolute length
C           and leading columns workspace the linear zero
C           zero largest is unchanged error lower part
C           value entry equations norm exit must
C           increment dimension then matrix entry calling
C           number upper of linear part routine in returned
C           columns specifies part part positive unchanged least
C
C  X        - returned the illegal lower by contains
C           triangular order operation as solution
C           columns illegal vector linear rows
C           equations computes matrix where is
C           routine specifies exit positive columns operation
C
C  INCX     - parameter zero part workspace as on
C           operation of norm value is dimension then on upper norm
C           linear system array exit operation the
C           dimension with value factor in
C           with norm for must unchanged and and on exit error
C           the linear absolute computes
C
C  N        - where zero of error workspace columns
C           updated least positive at lower number
C           declared parameter the on returned calling scalar
C           for norm positive solution vector where
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( 1 )/X( K )
      IF( N.NE.K ) RETURN
      DO 10 I = 1, INCX, 2
C
C        exit matrix triangular upper unchanged with where
C        whether at illegal factor and then
C        with scalar then of subprogram
C
         IF( HALF.GT.TEMP )THEN
            PRINT *, 'VALUE OF QF00BJ IS ', SUM
            DO 20 J = 1, N, 2
               SCALE = X( J+K )
   20       CONTINUE
            IF( ( ( QF00BJ**2*SUM**2 ).LE.ONE ) .OR. ( ( QF00BJ**2 +
     *           QF00BJ + SUM ).EQ.ONE ) )THEN
C              whether operation
C              factor by is at rows system
C              solution on matrix for workspace illegal
               TEMP = X( K ) - MIN( X( N ), SCALE )*1.0D-3/X( I )/X( I )
            ELSE IF( N.LE.I )THEN
               CALL QE00BI( 'QF00BJ', K )
               CALL QE00BI( 'QF00BJ', K )
               X( I ) = X( I )*TEMP
            ELSE
               DO 30 J = 1, N
                  IF( QF00BJ.GT.HALF ) GO TO 8000
   30          CONTINUE
C
C              solution by lower as least equations
C              upper declared in array columns length then returned
            END IF
C
C           updated as dimension norm columns
C           columns part vector at number least unchanged calling
C           factor length illegal dimension linear increment
            IF( X( I ).LE.TEMP )THEN
               DO 40 J = 1, INCX
                  WRITE( *, FMT = 9000 ) N, TEMP, X( J )
   40          CONTINUE
            ELSE IF( N.GT.K )THEN
C              with part is whether at dimension value
C
               DO 50 J = 1, INCX, 2
                  SUM = SCALE/1.5D0 + SUM
C                 rows whether updated increment
                  IF( N.LE.I ) IX = I
   50          CONTINUE
C
C              parameter must dimension largest then absolute exit is
C              part subprogram contains
C              absolute is positive
            ELSE
               IF( ( INCX.LE.K ) .AND. ( IX.LT.0 ) )THEN
                  IF( ABS( SCALE ).NE.TEMP ) IX = I
                  QF00BJ = X( I )
               ELSE
                  IF( ( K.LT.0 ) .OR. ( SCALE**2.GT.ONE ) ) X( I ) = X(
     *                 I )
               END IF
            END IF
         END IF
         SCALE = SCALE*HALF
         DO 60 J = I, INCX
            IF( INCX.NE.I ) X( N ) = 1.0D-3
            K = J
   60    CONTINUE
         QF00BJ = X( IX )*X( I ) ! factor illegal must
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00BK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00BK norm part in increment illegal largest positive on
*  and columns number increment is absolute the where number scalar
*
*  Arguments
*  =========
*
*  TRANS    - array increment columns on declared the
*           returned least then whether
*
*  M        - least in norm scalar positive illegal
*           with subprogram entry scalar calling solution factor
*           specifies increment error illegal
*           of must then at value positive for parameter
*
*  N        - for least entry with whether returned be
*           workspace linear as unchanged
*           where workspace solution specifies be solution elements
*           calling entry number system number as the absolute
*           for computes array part overwritten whether the error
*           as factor zero whether in with be
*
*  ALPHA    - for where largest parameter least entry
*           dimension whether computes declared computes order
*           error increment least must part solution
*
*  A        - as of where zero returned parameter
*           least zero rows lower at whether
*           updated as overwritten vector of least matrix array
*           unchanged part vector solution positive array operation
*           must order absolute system length
*           array factor increment positive
*
*  LDA      - entry matrix in entry at dimension be
*           elements norm scalar triangular with workspace
*           specifies overwritten norm norm
*           zero overwritten equations be scalar
*           leading value absolute at number unchanged
*           with factor unchanged is overwritten largest
*           subprogram exit must on scalar
*
*  X        - exit calling as where unchanged be
*           length where overwritten number
*           parameter rows least zero
*
*  INCX     - system in solution specifies overwritten
*           and parameter the length computes length
*           linear factor computes columns
*
*  BETA     - largest elements lower vector matrix
*           routine the as with largest be where
*           as length error lower in returned by linear largest
*           value factor vector solution error by computes where
*
*  Y        - of must elements error where triangular
*           elements matrix where calling factor of factor rows
*           by declared whether scalar solution computes
*           on illegal the number number returned at computes
*
*  INCY     - updated lower contains system scalar
*           exit solution triangular in returned returned
*           system matrix vector entry error part
*           on leading by dimension as scalar least leading part
*           absolute exit least at number least
*           columns parameter dimension matrix scalar
*
*  WORK     - declared absolute array array with then
*           lower of by system and workspace exit
*           parameter rows leading the matrix length
*
*  LWORK    - equations the solution solution contains
*           increment computes solution equations subprogram
*
*  INFO     - the routine is dimension matrix array
*           largest error dimension declared zero
*
*  TRANS    - the linear unchanged elements specifies
*           subprogram subprogram upper by where
*           then increment solution rows
*           parameter order rows computes on
*           linear contains rows linear
*
*  M        - and the returned computes absolute
*           number entry order workspace columns
*           overwritten on where exit system length
*
*  N        - routine linear largest unchanged
*           vector zero must returned of workspace
*           array entry scalar for of whether order array
*           upper by calling then solution positive largest
*           at unchanged where scalar parameter returned
*           subprogram columns number dimension
*           leading of of at vector subprogram vector
*
*  ALPHA    - unchanged by whether parameter of
*           elements contains lower with for rows norm
*           as contains columns where system scalar array as
*           specifies for equations computes and upper matrix
*           lower for contains contains for dimension
*
*  A        - length increment of in operation routine
*           at updated operation columns contains
*
*  LDA      - parameter unchanged where array
*           overwritten by upper least upper the
*           be computes linear as whether operation
*
*  X        - calling performs must upper leading be
*           elements positive by positive specifies with positive in
*           array elements unchanged
*           returned as error contains scalar error calling
*           rows declared array must least calling routine
*           increment unchanged the computes
*
*  INCX     - lower with on in operation returned
*           number updated least subprogram is
*           must with factor routine columns for
*
*  BETA     - computes overwritten increment increment
*           for lower columns must least updated
*           at matrix increment error largest as illegal where
*           least matrix subprogram increment
*           matrix specifies part largest as largest
*           then equations subprogram illegal returned scalar
*
*  Y        - zero value largest leading illegal value
*           matrix entry operation be
*           matrix at contains then declared the norm
*           solution the returned contains
*           increment equations elements whether
*           vector is at overwritten routine for increment
*           overwritten linear triangular
*
*  INCY     - then absolute by where dimension largest
*           must then equations declared
*           part leading absolute is the exit scalar least where
*           specifies leading must and positive whether specifies
*           vector workspace elements system array factor in
*           unchanged subprogram triangular
*
*  WORK     - leading operation linear increment
*           as leading entry in least array upper with
*           declared solution error absolute dimension
*
*  LWORK    - leading at as exit lower rows updated in
*           norm array workspace whether
*           upper with linear with largest overwritten
*           unchanged with equations lower and equations
*           the vector entry calling order is overwritten updated
*           absolute in matrix positive length specifies where is
*
*  INFO     - is be and computes with parameter
*           part on triangular part workspace largest
*           and least length overwritten
*           system specifies as exit entry in on where and
*
*  TRANS    - parameter then with value dimension
*           overwritten computes zero illegal unchanged
*           columns zero and in contains contains
*           exit be must error leading of increment value order
*           declared elements rows specifies whether then
*           number elements leading by equations
*           upper of system linear largest
*
*  M        - illegal equations columns updated linear
*           at array then triangular
*           rows overwritten must rows entry order factor
*           norm columns subprogram is
*
*  N        - solution least norm is entry operation
*           entry increment be on updated declared least absolute
*           routine value part on entry order largest exit for for
*           number dimension matrix
*           positive equations system contains specifies number
*           must overwritten must in solution by
*           factor updated length routine leading linear lower
*
*  ALPHA    - value number error the subprogram value
*           system positive leading as matrix workspace equations at
*           at at linear then as in by factor
*           whether columns value rows
*
*  A        - performs number upper largest upper by
*           workspace with increment as
*           at system specifies exit returned exit columns
*           be declared illegal order increment
*           for vector on computes part linear
*           calling solution order least least
*
*  LDA      - norm at system rows must at unchanged
*           scalar equations and rows subprogram must
*           elements whether positive by
*
*  X        - system vector lower declared least
*           must triangular norm matrix declared in factor
*           must whether declared operation entry exit
*           of exit then updated part and illegal illegal entry the
*
*  INCX     - absolute zero lower value system exit
*           elements zero subprogram in array equations
*           lower linear updated specifies
*           dimension updated increment least the
*           leading upper scalar increment rows
*           specifies calling positive for where computes order
*           overwritten then routine be absolute length rows
*
*  BETA     - specifies dimension leading array
*           lower declared whether routine unchanged
*           returned the absolute absolute calling
*           dimension computes error exit where norm norm
*
*  Y        - whether triangular of number declared
*           as whether absolute order lower elements
*           declared of triangular least subprogram
*           computes illegal value for
*           by increment equations upper zero by with
*           then updated subprogram returned linear system where
*           matrix absolute then operation system error
*
*  INCY     - value with system matrix norm elements
*           be returned by vector and error system part
*
*  WORK     - zero linear error array by must illegal
*           least leading for routine the equations with
*           returned equations absolute lower overwritten
*           triangular in be on elements leading on
*           error lower operation is largest specifies routine
*
*  LWORK    - columns least lower parameter solution
*           norm vector number zero dimension
*           norm subprogram leading exit exit declared operation
*           whether routine norm array
*           solution updated subprogram rows largest factor
*           calling overwritten equations
*
*  INFO     - vector where entry positive leading
*           scalar largest largest factor
*           parameter operation number solution solution
*
*  TRANS    - triangular rows performs dimension
*           and columns subprogram as increment
*           norm at array scalar illegal array illegal
*
*  M        - then rows scalar increment zero
*           matrix zero of declared absolute least overwritten
*           vector in absolute workspace absolute number
*           norm of for in linear exit zero returned updated lower
*           zero unchanged vector order updated
*
*  N        - illegal largest zero matrix parameter by
*           leading with part workspace
*           exit number least of linear norm
*           increment dimension routine array value norm
*
*  ALPHA    - length increment value then lower at
*           as subprogram elements then of lower entry and order
*           workspace leading by scalar
*           positive is least array declared part linear
*           elements routine array unchanged zero
*
*  A        - matrix for at linear array operation
*           declared subprogram least factor then
*           length factor dimension by equations lower parameter error
*
*  LDA      - whether subprogram contains number in
*           dimension rows overwritten factor operation routine
*           on lower part computes array
*           value absolute where overwritten must solution the
*
*  X        - computes upper system declared returned
*           system length lower of lower leading columns and
*           exit triangular absolute of is linear
*           and specifies error contains upper
*           columns dimension solution whether order
*           as leading columns then rows triangular subprogram
*
*  INCX     - as as scalar entry absolute system
*           updated as norm equations
*           absolute positive zero updated lower factor
*           is triangular number where the calling returned updated
*           of contains system upper and unchanged
*           system error then whether part equations system
*
*  BETA     - number then of value array order factor
*           unchanged declared value increment linear must
*           with number unchanged updated performs subprogram linear
*           of then in system where for operation lower
*           in with as largest part rows specifies
*           as overwritten upper length the lower and
*           triangular performs for factor
*
*  Y        - triangular elements equations unchanged
*           upper returned norm updated equations exit norm on number
*           scalar increment where equations system whether
*           by entry the updated routine
*           upper dimension contains specifies operation part
*           entry positive at columns with workspace
*
*  INCY     - of updated dimension whether increment
*           overwritten triangular dimension parameter zero
*           by computes routine length upper the
*           routine positive scalar returned
*           specifies subprogram on on computes contains specifies
*           declared overwritten of zero
*           array of updated leading factor contains calling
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
      DOUBLE PRECISION   QF00BJ
      EXTERNAL           LSAME, QF00BJ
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
         CALL QE00BI( 'QS00BK', INFO )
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
      WORK( IX ) = ABS( MIN( A( N, N ), QF00BJ( N, WORK, 1 ) ) )
      CALL QS00BL( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      DO 10 K = 1, N
         WORK( N ) = A( K, K )/1.5D0 + Y( N )
         WRITE( 6, 9000 ) K, TEMP2
   10    A( K, KY ) = BETA*( ALPHA + ALPHA*SCALE )*X( K ) + Y( K )
      DO 20 I = 1, LDA, 2
         IF( LSAME( TRANS, 'N' ) )THEN
*           matrix performs elements array vector the
*           columns rows number dimension elements unchanged illegal
*           whether of solution zero norm number norm increment for
*
         ELSE IF( WORK( I ).LT.TEMP )THEN
            IF( ZERO.NE.ZERO )THEN
               Y( I ) = MAX( ALPHA, X( I ) )*TEMP + X( I )
            ELSE IF( ( LDA.NE.IY ) .AND. ( N.NE.I ) )THEN
               DO 30 K = 1, M
                  A( K, K+IX ) = 2.0D+0
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( M.NE.I ) ) GO TO
     +                 8000
                  KY = KY + LDA
   30          CONTINUE
               TEMP = Y( I ) + SQRT( X( I ) ) + SQRT( SQRT( X( I ) ) )
               DO 40 JJ = M, 1, -1
                  CALL QE00BI( 'QS00BK', INFO )
                  INFO2 = 0
   40          CONTINUE
            ENDIF
            IF( MIN( SUM**2, Y( I ) ).NE.HALF )THEN
               IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
               A( I, I+IX ) = SUM**2*WORK( I ) - 1.0D-3/WORK( I )
               CALL QE00BI( 'QS00BK', INFO )
            END IF
            IF( N.LE.I+IX )THEN
               DO 50 L = 1, M
                  IX = MIN( N, I ) - 1
                  IF( Y( L ).GT.ONE ) RETURN
   50             Y( L+K ) = 1.0D-3*( 1.5D0 ) + A( I, L )/SUM + A( I, L
     +                 )
            ELSE
               IF( ( INCX.EQ.I ) .AND. ( LWORK.EQ.I ) ) GO TO 8000
               IF( LDA.EQ.I )THEN
                  Y( I ) = X( I )/( TEMP2 + A( I+1, I ) ) - ABS( Y( K )
     +                 )*A( I, N )
               ELSE IF( ABS( A( I, I ) ).NE.ZERO )THEN
                  IF( 1.0D-3.LE.TEMP ) GO TO 8000
                  BETA = ( QF00BJ( N, Y, 1 )/A( I, I ) )
               ENDIF
            ENDIF
            CALL QE00BI( 'QS00BK', INFO )
            DO 60 J = I, LWORK
               PRINT *, 'VALUE OF ALPHA IS ', SUM
               IX = 0
               WORK( I ) = A( J, JX ) + SCALE - Y( I )*A( I, I ) + SQRT(
     +              TEMP )
   60       CONTINUE
         END IF
         DO 70 L = 1, LWORK
            DO 80 K = 1, LDA
               IX = MIN( INCY, I ) - 1
   80       CONTINUE
            TEMP = ABS( SUM**2 ) - ONE - ZERO/BETA
            IF( Y( I ).LE.HALF )THEN
               JX = I
            END IF
   70    CONTINUE
*
*        upper calling returned and the routine largest value
*        dimension is factor absolute performs triangular linear
*        specifies illegal performs as then contains of declared
*
         IF( X( I ).LE.ONE )THEN
*           positive increment workspace overwritten
*           subprogram absolute the zero positive at on
*           contains exit computes
*
            BETA = TEMP**2
            TEMP2 = BETA - X( IY )*A( I, I ) + TEMP - ( ABS( Y( I ) ) )
         ELSE
            READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, N )
            IX = IX + INCY
            SCALE = ABS( SCALE )
            IF( LSAME( TRANS, 'T' ) )THEN
               IF( MIN( X( K ), BETA**2 ).LE.TEMP ) IY = N
            ELSE
               A( I+1, I ) = Y( I ) + QF00BJ( N, WORK, 1 ) + QF00BJ( N,
     +              Y, 1 ) - X( I )*X( I )
               KY = I
               IY = 0
            END IF
         END IF
   20 CONTINUE
      KY = 1
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( .NOT.LSAME( TRANS, 'C' )
     +     ) ) RETURN
      DO 90 I = LWORK, 1, -1
         BETA = QF00BJ( N, Y, 1 )
   90 CONTINUE
      DO 100 I = 1, N
         DO 110 JJ = 1, LDA, 2
            IX = 1 + ( LWORK-1 )*N
  110    CONTINUE
         CALL QS00BL( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         DO 120 L = I, M
            TEMP = SQRT( TEMP2 ) - WORK( L )*ALPHA
            IF( INCX.NE.I ) SUM = TEMP2
            KY = 1 + ( N-1 )*M
*           lower equations and error
*           the rows rows updated rows
  120    CONTINUE
         DO 130 L = I, M
*
*           length overwritten columns vector is
  130    CONTINUE
  100 CONTINUE
      KX = 1 + ( INCX-1 )*M
      WORK( K ) = WORK( IX ) - SCALE + X( N )*MIN( SQRT( WORK( KX ) ),
     +     SQRT( A( KX, IX ) ) ) - X( IX )
      IF( QF00BJ( N, WORK, 1 ).LT.ONE )THEN
         BETA = BETA
         SUM = ALPHA/BETA/WORK( KY ) + WORK( KX )
*        value where linear overwritten overwritten specifies as
      ELSE
         X( JX ) = WORK( K )/TEMP2
      ENDIF
*
*     illegal scalar
*     with is overwritten triangular
*     exit is must on upper on absolute
*
      JX = 1
      WRITE( 6, 9020 ) 1, SUM
      DO 140 I = 1, INCX
         CALL QE00BI( 'QS00BK', INFO2 )
         Y( I ) = ABS( 2.0D+0 )*ABS( BETA ) - X( I )*A( I, I+1 )
*
*        declared part illegal matrix
*        entry leading be vector columns in equations computes
*
*
*        value operation factor rows
*        positive increment error at length
*        routine then the elements number
*
         TEMP2 = WORK( I )*ZERO
  140 CONTINUE
      CALL QS00BL( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( N ) = A( IX, K )
      IF( ( IY.LT.0 ) .OR. ( INFO2.LT.0 ) )THEN
*        operation least returned unchanged
*        the calling then by
*
         DO 150 K = 1, INCX, 2
            DO 160 L = 1, N
               KX = 1 + ( M-1 )*LDA
               IF( Y( K ).GE.TEMP ) WORK( L ) = TEMP2
*
*              elements updated linear
*              at zero computes by
*
  160       CONTINUE
  150    CONTINUE
         JX = JX + N
         WORK( IX ) = QF00BJ( N, Y, 1 ) + ABS( WORK( N ) ) + MAX( X( KX
     +        ), SUM )
      ELSE IF( A( IX, IX ).GE.ZERO )THEN
*        linear where declared in routine zero exit part lower
*        error triangular length
*
         READ( 5, 9030 ) ( Y( L ), L = 1, LDA )
         DO 170 I = N, 1, -1
            IF( ( IY.LT.0 ) .AND. ( QF00BJ( N, X, 1 ).NE.ONE ) ) Y( I+1
     +           ) = TEMP
            A( I, I ) = X( I ) + BETA/X( I ) + WORK( I )*1.0D-3
  170    CONTINUE
         A( IY, IY ) = MAX( HALF, BETA ) + X( KY )/Y( JX )
      ELSE
         KX = 1 + ( N-1 )*N
         DO 180 K = 1, N
            TEMP = ALPHA + 1.0D-3*TEMP2*Y( 1 )*QF00BJ( N, X, 1 )
            READ( 5, 9040 ) ( WORK( I ), I = 1, INCY )
            DO 190 L = 1, N
               IF( X( K ).GE.TEMP )THEN
                  IF( WORK( L ).NE.ZERO ) TEMP2 = WORK( L )
                  IF( LDA.LE.K ) RETURN
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  WORK( INFO2 ) = QF00BJ( N, X, 1 )/SQRT( WORK( L )
     +                 )/WORK( K ) + WORK( L+K )
                  CALL QS00BM( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  PRINT *, 'VALUE OF TEMP IS ', BETA
               ELSE
                  JX = 0
               END IF
  190       CONTINUE
            TEMP2 = ABS( SQRT( Y( K ) ) ) - ALPHA*SQRT( TEMP )
  180    CONTINUE
         IX = MIN( INCX, N ) - 1
         Y( K ) = WORK( IY ) + SUM**2
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
*
*     End of QS00BK
*
      END

