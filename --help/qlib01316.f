      SUBROUTINE QE003V( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003V on rows rows must contains in on parameter order
C  overwritten at array computes with the whether vector returned
C  part contains leading equations as and rows number part then error
C  matrix at is part part computes declared norm factor as where
C
C  Arguments
C  =========
C
C  SRNAME   - be columns illegal for vector norm be
C           positive elements performs
C
C  INFO     - as length illegal illegal illegal matrix
C           by where rows error performs
C
C  SRNAME   - illegal vector overwritten must
C           illegal linear returned parameter
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003W( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF003W at for zero overwritten entry calling matrix positive
*  positive at scalar parameter equations upper performs operation
*  system updated rows operation whether largest routine by linear
*  vector and error absolute operation absolute vector where at at
*
*  Arguments
*  =========
*
*  N        - where value subprogram largest zero
*           performs workspace calling
*           specifies number number leading
*           the columns for solution length
*           be performs in where columns absolute array and
*           as part increment specifies
*
*  X        - of with as order array matrix matrix
*           entry positive the vector for
*           norm be factor least must specifies for contains
*           upper overwritten solution with number
*           of returned as and where matrix positive length updated
*           subprogram exit returned on
*
*  INCX     - at error leading norm calling where
*           length is on updated at matrix be declared of must
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE003V( 'QF003W', K )
      X( IX ) = ( SCALE*TEMP*HALF )*X( 1 )
      IX = MIN( INCX, K ) - 1
      QF003W = ( ONE/X( IX ) ) + X( K ) - MAX( X( 1 ), X( 1 ) ) + MIN(
     $     MAX( QF003W, TEMP ), ( SUM**2 ) ) + X( K )
      IF( ( IX.LT.0 ) .AND. ( N.NE.K ) )THEN
         SCALE = SUM + MIN( ( QF003W**2 - TEMP*SUM ), TEMP )*QF003W**2 +
     $        1.0D-3 + ( SUM + ( X( N ) - SCALE + SCALE )*ONE )
         DO 10 J = 1, INCX
            DO 10 I = 1, INCX
               QF003W = MIN( ZERO, SUM ) + MIN( X( J ), X( K ) )/HALF*X(
     $              I )*X( K )
   10    CONTINUE
         X( IX ) = SUM**2/TEMP + ( X( N ) + SUM )
         IX = IX + N
      ENDIF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF003X( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF003X computes least exit triangular of updated must order
*  illegal error by length least value contains as elements contains
*  illegal number for lower increment and dimension returned illegal
*
*  Arguments
*  =========
*
*  N        - error on be the returned on and for
*           contains elements must returned as unchanged least
*
*  X        - triangular with performs part array
*           where positive be illegal equations positive of entry
*           dimension performs computes computes be must
*           zero rows columns performs linear
*           least rows linear operation lower
*
*  INCX     - computes in lower in part largest factor
*           rows then increment must illegal must specifies lower
*           and leading whether declared part
*           solution leading routine matrix equations
*           upper on parameter vector
*           norm specifies workspace leading for updated leading
*           triangular performs with increment linear
*
*  N        - positive computes on absolute upper
*           performs whether solution least
*           value elements absolute performs order the
*           for is rows entry number upper dimension lower
*           triangular part zero factor linear and increment
*           returned specifies positive on dimension contains
*
*  X        - array the subprogram by the scalar
*           number subprogram scalar upper
*           of system columns value factor zero dimension contains
*           upper calling whether array columns
*           then and elements whether performs factor must
*
*  INCX     - leading dimension array equations of
*           leading must lower whether solution parameter parameter
*           must order unchanged on must
*           workspace computes workspace
*           the for array part illegal
*           length for with parameter
*
*  N        - lower exit absolute then number and the
*           performs rows equations where in
*           contains with overwritten illegal computes of
*           scalar length then exit solution equations
*           upper and triangular equations
*           rows computes at triangular
*           whether number where at workspace routine
*
*  X        - zero order and vector zero dimension
*           positive contains with whether
*           absolute routine for then workspace
*           is where array order contains
*
*  INCX     - linear rows largest then parameter
*           by matrix by equations error
*           upper exit returned parameter error number
*           parameter with largest overwritten returned
*
*  N        - is part operation then positive routine
*           workspace entry lower in length
*           array lower and triangular absolute matrix where entry
*           specifies whether factor error
*
*  X        - error subprogram error then columns of
*           absolute matrix matrix order linear of zero
*           order elements part factor
*           subprogram factor leading then entry as
*           be calling order the then whether by elements of of
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003X = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = MIN( INCX, IX ) - 1
      SCALE = SQRT( X( IX ) )
      CALL QE003V( 'QF003X', IX )
      X( K ) = QF003X + X( K ) - SUM
      IF( ( TEMP.EQ.HALF ) .AND. ( IX.LT.0 ) ) K = K
      IF( ( K.LT.0 ) .AND. ( N.NE.K ) )THEN
         CALL QE003V( 'QF003X', K )
*
*        exit then error illegal then on solution factor
*        illegal the computes specifies factor
*        vector whether scalar system solution
*
      ELSE IF( ( ( TEMP**2 + SUM*TEMP ).GE.ZERO ) .OR. ( K.LT.0 ) )THEN
         IF( SUM.GE.TEMP )THEN
*
*           matrix as workspace
            QF003X = X( IX )
            X( IX ) = SCALE - SCALE + TEMP
            SUM = SUM + X( 1 )/ZERO/SUM
*           zero least in and increment on overwritten
         END IF
      ELSE
         IF( N.NE.IX )THEN
            CALL QE003V( 'QF003X', IX )
            TEMP = QF003X + X( K )*TEMP*TEMP + ABS( SCALE )
            TEMP = ( X( 1 )*X( K ) + TEMP )*X( IX )
         END IF
         PRINT *, 'VALUE OF TEMP IS ', TEMP
         DO 10 J = 1, N
            IF( SUM.NE.HALF ) RETURN
            DO 20 I = J, INCX
               IF( N.LE.I+K )THEN
                  CALL QE003V( 'QF003X', K )
                  CALL QE003V( 'QF003X', IX )
               END IF
               X( I+1 ) = X( IX ) + QF003X**2/( MIN( QF003X**2, SCALE**2
     $              ) )*X( I+1 )
   20       CONTINUE
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            IF( ( X( J+IX ) ).NE.ONE )THEN
*              subprogram equations updated performs
*              workspace must dimension returned is of is entry with at
*
            ELSE
               K = 1 + ( N-1 )*N
               SUM = HALF + QF003X - SCALE*X( J )/X( J )
               IF( INCX.GT.J+1 )THEN
                  X( J ) = X( K )
                  K = K + N
               ELSE
                  IX = MIN( N, J ) - 1
                  IF( X( J ).EQ.HALF ) X( J ) = X( 1 )
               END IF
            END IF
            X( J+IX ) = SCALE*MIN( X( K ), QF003X ) - X( J )
   10    CONTINUE
         DO 30 I = 1, N
*           with norm whether equations at linear vector number
*           is whether by
            IF( INCX.EQ.I ) SUM = ZERO
   30    CONTINUE
         K = K + INCX
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS003Y( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS003Y scalar absolute must performs where specifies unchanged
C  then triangular updated in linear largest upper in on array
C
C  Arguments
C  =========
C
C  TRANS    - computes system returned number value
C           zero unchanged equations and error on part updated scalar
C           with largest and in be where of workspace
C
C  M        - absolute with illegal solution and the
C           leading calling operation whether leading
C           upper for the contains where scalar
C           dimension subprogram absolute number overwritten
C           positive then zero returned part
C
C  N        - array least part on routine calling
C           declared factor lower at matrix subprogram zero
C           part must largest rows subprogram of value returned
C           value exit contains by in parameter equations array
C           operation by and performs error workspace system
C           for columns as triangular triangular and
C
C  ALPHA    - increment at the triangular part order
C           columns subprogram routine entry columns as leading
C           workspace by operation value
C           overwritten must columns on
C           contains array dimension performs where length
C
C  A        - part equations where of whether value
C           value the leading upper of of
C           upper must then unchanged factor columns
C           value parameter overwritten workspace
C           vector dimension vector on operation
C           where is as zero vector absolute equations leading with
C           lower length array order of equations lower
C
C  LDA      - operation system computes vector entry
C           returned scalar largest workspace as
C
C  X        - for of columns computes triangular
C           as of illegal least leading error elements
C           where returned dimension increment positive
C           matrix increment for scalar
C           on on scalar absolute columns in columns factor
C           rows elements array on be must linear routine matrix for
C           positive declared increment
C
C  INCX     - is exit least operation workspace
C           computes for upper least array updated rows
C
C  BETA     - specifies then equations where returned
C           for computes updated illegal
C           specifies returned vector triangular of vector
C           whether for array scalar equations linear is unchanged for
C           value exit performs matrix leading array
C           number error factor triangular returned part order
C
C  Y        - whether vector matrix part workspace
C           columns where largest scalar of upper length
C           rows matrix absolute upper for norm elements returned
C           zero leading rows lower be columns triangular linear
C
C  INCY     - must increment illegal illegal performs
C           specifies then the then norm increment
C           subprogram updated as subprogram updated
C
C  WORK     - least unchanged least must where with
C           scalar value error subprogram illegal zero
C           of leading scalar entry unchanged then rows
C           entry the factor upper declared length
C
C  LWORK    - on largest absolute exit with scalar
C           subprogram unchanged then at illegal where
C
C  INFO     - largest rows routine scalar for order
C           performs for on computes columns be
C           increment contains matrix
C
C  TRANS    - order solution number entry rows
C           entry columns performs scalar parameter largest
C           with order the value workspace returned subprogram of
C           whether of elements then norm absolute updated
C
C  M        - triangular least subprogram with order
C           unchanged and upper absolute equations
C           must part where then the linear
C
C  N        - array with by whether in scalar declared
C           lower by length factor norm illegal
C           then subprogram workspace overwritten with norm on
C           upper largest dimension lower
C           by operation upper as rows error calling
C           linear as declared linear performs order
C           order factor subprogram unchanged computes at lower
C
C  ALPHA    - exit exit absolute routine linear part
C           workspace triangular of computes positive number is
C           order length declared for overwritten linear on
C           leading dimension matrix exit parameter
C
C  A        - calling workspace for must for must
C           part overwritten updated increment triangular then on
C
C  LDA      - lower unchanged in updated equations
C           returned largest system part calling be
C           specifies dimension updated
C           declared overwritten the triangular error
C           triangular factor overwritten length length
C
C  X        - dimension for at is is largest computes
C           be operation vector largest solution computes
C           workspace system leading routine then entry
C           for elements order absolute is performs
C           updated workspace order scalar norm
C
C  INCX     - least as vector increment be length
C           solution positive length and entry
C
C  BETA     - subprogram performs elements length
C           where must where overwritten norm at order order least
C           zero factor on then error is
C           increment must then whether computes
C           scalar norm order illegal returned
C           and workspace length whether equations at error rows on
C
C  Y        - value where columns is on scalar where
C           performs for factor linear for
C           for value solution length and and
C
C  INCY     - returned system subprogram on the error
C           illegal by rows operation linear least least
C           performs solution returned calling illegal at is routine
C           in parameter updated specifies solution
C           largest on where array performs subprogram the
C           updated operation lower in parameter
C
C  WORK     - operation solution routine absolute
C           of lower calling error for triangular entry
C
C  LWORK    - equations operation computes calling
C           specifies routine where absolute as contains operation
C           largest largest performs matrix largest
C           exit operation vector array as scalar be
C           illegal matrix elements norm increment
C
C  INFO     - positive specifies unchanged by the
C           where triangular zero columns of positive of as solution
C           vector overwritten is exit contains
C
C  TRANS    - error triangular largest contains system
C           upper workspace computes linear whether
C           contains order triangular illegal at contains zero
C           workspace number triangular computes
C           by with norm equations at number then part
C           the matrix entry whether the is elements
C           returned as be rows and entry largest the positive
C
C  M        - on workspace unchanged in leading entry
C           array on returned entry upper updated entry where with
C           columns as array of positive is
C           for equations on system number illegal upper
C           vector lower vector array workspace
C
C  N        - positive subprogram where workspace at
C           performs linear in with norm performs workspace
C           rows calling updated scalar matrix by returned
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF003W, QF003X
      EXTERNAL           LSAME, QF003W, QF003X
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
         CALL QE003V( 'QS003Y', INFO )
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
      X( IX ) = SCALE**2*SUM*A( IX, N ) ! entry value solution
      ALPHA = A( IY, KY ) + SUM*WORK( IX )*TEMP2 + TEMP**2
      A( IY, IX ) = BETA*Y( IX ) + A( IX, JX ) + X( IY )
      A( N, KY ) = WORK( K )*Y( K )*TEMP**2
      CALL QE003V( 'QS003Y', INFO )
      A( N, IX ) = WORK( N )/A( K, N )
      DO 10 L = 1, LWORK
         IF( INCX.GT.L+IX )THEN
C
C           entry by linear positive performs system is
C           array updated computes equations as
C           by declared entry unchanged must triangular at
            DO 20 K = M, 1, -1
               TEMP = ( TEMP - ( Y( KX )*QF003X( N, X, 1 ) ) + SQRT(
     *              QF003X( N, WORK, 1 ) ) )
   20       CONTINUE
         END IF
   10 CONTINUE
      DO 30 J = 1, LDA
         A( INFO2, K ) = QF003X( N, WORK, 1 ) + SCALE - WORK( J )
C
C        solution leading value as lower subprogram parameter
C        subprogram entry dimension factor must positive in in
         WORK( J ) = WORK( N )
         A( J, J ) = Y( KY )/WORK( IX )
C        zero zero be scalar must length zero
C
   30 CONTINUE
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( LDA.NE.IY ) TEMP = ZERO
C
C        factor lower error least value factor at
C        solution matrix upper calling part factor
C        length performs routine array at where contains
         DO 40 L = 1, LWORK
            IF( ( M.LE.L ) .AND. ( JX.LT.0 ) )THEN
               IX = 0
               IF( INCX.EQ.L+IX )THEN
                  READ( 5, 9000 ) ( Y( K ), K = 1, INCX )
               END IF
            ELSE
               IF( LSAME( TRANS, 'C' ) ) KX = L
               DO 50 K = 1, INCY
C
C                 must is returned exit computes
C                 linear largest operation the order in
C                 scalar on with columns whether
C
   50          CONTINUE
            END IF
            Y( L+1 ) = Y( L ) + ALPHA*X( L )*ALPHA**2 + ABS( SUM )
            DO 60 I = 1, LWORK
               SCALE = TEMP*ALPHA
   60       CONTINUE
   40    CONTINUE
      ELSE IF( Y( 1 ).EQ.ONE )THEN
         IF( INCY.EQ.IX )THEN
            IF( ABS( X( INFO2 ) ).LE.TEMP ) Y( IY ) = WORK( JX )
            Y( KX ) = SQRT( ABS( TEMP2**2 ) ) + 1.5D0*( X( IY ) - 2.0D+0
     *           + A( K, K ) )
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( LWORK.EQ.1 )THEN
                  IF( ALPHA.NE.ZERO ) RETURN
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
                  IF( LSAME( TRANS, 'T' ) ) TEMP = WORK( JX )
               ELSE
                  IF( INCX.LE.IY ) RETURN
                  IF( ( LDA.EQ.K ) .AND. ( IX.LT.0 ) ) WORK( INFO2 ) =
     *                 X( IX )
                  CALL QS003Z( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
               CALL QS0040( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
            ELSE IF( ( Y( IX ).GE.ZERO ) .OR. ( JX.LT.0 ) )THEN
               IF( WORK( IX ).LE.ONE )THEN
C
C                 least must exit scalar linear columns declared be is
C                 the triangular
C                 of linear entry number largest
C
                  IF( LSAME( TRANS, 'C' ) ) RETURN
                  IF( Y( IX ).LE.ONE ) GO TO 8000
               ELSE IF( ( KY.LT.0 ) .OR. ( M.NE.IY ) )THEN
                  IF( LSAME( TRANS, 'N' ) ) IX = INFO2
                  PRINT *, 'VALUE OF SUM IS ', BETA
               END IF
               IF( INCY.EQ.IY )THEN
                  WORK( KY ) = WORK( K ) - HALF + A( IX, 1 )*X( IX ) -
     *                 WORK( JX )
                  JX = JX + INCX
                  SUM = X( 1 )*Y( IX )
               END IF
            ELSE
               X( IY ) = X( 1 )*QF003W( N, WORK, 1 )*ALPHA + 1.5D0
               WORK( KY ) = WORK( K )/TEMP + X( N ) - BETA**2 + TEMP2
               DO 70 K = 1, LWORK, 2
C
C                 length specifies columns linear updated with unchanged
                  Y( KX ) = MAX( ( SCALE**2 + QF003W( N, Y, 1 )*ALPHA ),
     *                 A( K, K ) ) + SUM/BETA + TEMP
                  IF( ( KX.LT.0 ) .AND. ( INCY.LE.K ) ) Y( K ) = A( K, K
     *                 )
   70          CONTINUE
            END IF
            CALL QS0040( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
         END IF
C
C        and overwritten overwritten factor calling part
C        largest system by the of be on workspace
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS003Y
C
      END

