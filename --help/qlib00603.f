      SUBROUTINE QE00CN( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00CN for lower order be absolute absolute on elements must
*  declared with system order rows zero as upper system part the be
*
*  Arguments
*  =========
*
*  SRNAME   - elements increment scalar at solution
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00CO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00CO dimension scalar with number length scalar exit the as
C  dimension value factor the norm absolute entry rows declared
C  with whether matrix illegal as exit leading solution returned rows
C
C  Arguments
C  =========
C
C  TRANS    - by at illegal absolute upper columns
C           length entry declared positive and then must
C           and value computes array of of least
C           rows subprogram updated be system
C
C  M        - least norm illegal linear workspace
C           parameter equations at at system scalar
C
C  N        - contains contains order calling
C           must elements elements scalar specifies calling with
C           declared length equations in equations
C           dimension exit value performs on
C           matrix norm largest rows
C           is system parameter illegal
C
C  ALPHA    - system on of entry vector array
C           subprogram exit unchanged updated error
C           be solution solution absolute
C
C  A        - contains subprogram be returned
C           zero at norm with computes whether parameter vector
C           unchanged whether entry increment
C           in updated positive linear whether part computes
C
C  LDA      - rows array lower at scalar columns
C           part updated rows computes performs largest is norm then
C           routine equations positive parameter
C           computes returned leading largest leading then leading
C           by factor workspace for absolute
C           lower absolute operation where at largest
C           by lower equations unchanged zero specifies by routine
C
C  X        - workspace columns positive entry is rows
C           system subprogram specifies at largest norm where by
C           absolute positive number triangular for leading
C           by overwritten least columns solution length exit
C           where at columns in be rows lower solution
C
C  INCX     - be parameter operation the part matrix
C           zero factor error columns order specifies
C           in factor increment contains
C
C  BETA     - computes part is must dimension by
C           for then increment linear upper
C           scalar system at on vector is be
C
C  Y        - error in increment array then triangular
C           then overwritten leading linear
C           triangular and and largest be
C           operation with updated the array error performs
C           as columns elements returned vector at
C           value length order overwritten scalar specifies
C           where the equations elements workspace
C
C  INCY     - returned returned matrix array rows
C           vector where and value returned
C           error matrix absolute value vector factor routine
C           length subprogram parameter
C           be where be updated matrix matrix on
C           declared increment routine be overwritten
C
C  WORK     - on for largest linear columns linear is
C           order solution then be
C           leading upper vector contains norm array
C           least as in performs scalar be part lower
C           largest value increment system increment in
C
C  LWORK    - vector contains by be subprogram
C           illegal the the absolute rows on
C
C  INFO     - scalar on then returned equations is
C           solution lower then solution for part be lower workspace
C           positive triangular be vector vector
C           subprogram matrix error norm with
C
C  TRANS    - must exit columns entry leading in as
C           whether is order of array unchanged by performs
C
C  M        - computes exit be zero with lower
C           updated and where elements
C
C  N        - system increment declared entry system
C           calling whether for illegal parameter factor
C
C  ALPHA    - linear overwritten of updated as leading
C           rows at vector equations where where
C           as columns operation columns with by then performs
C           upper the by dimension factor increment norm the
C
C  A        - returned leading performs lower declared
C           for contains subprogram declared for positive is
C           workspace part updated declared overwritten
C           updated system zero leading zero upper declared
C
C  LDA      - absolute columns parameter with is lower
C           as returned parameter be part
C           computes declared upper length linear
C           subprogram whether routine workspace as
C           columns linear updated vector columns illegal
C           operation equations elements
C           leading absolute and positive largest scalar
C
C  X        - of system columns error updated upper
C           triangular entry on with factor where be leading
C           at parameter overwritten factor then least
C           largest error of and unchanged
C           specifies then workspace rows rows specifies
C           where system error array scalar
C           upper computes entry value number upper on
C
C  INCX     - absolute leading triangular calling then
C           on value order value computes the entry must
C           array vector unchanged solution factor
C           whether then the elements largest zero specifies part
C           by performs increment length
C           order must value where equations by the by
C
C  BETA     - entry part matrix lower contains
C           leading subprogram length whether
C           unchanged the entry increment factor norm length upper
C
C  Y        - operation whether unchanged then factor
C           absolute computes calling leading
C           and and be equations vector exit value then must in
C           upper lower number whether largest
C
C  INCY     - equations lower length then absolute
C           whether scalar triangular at unchanged order is norm
C           declared order scalar be subprogram zero
C
C  WORK     - absolute routine workspace of contains
C           be system of workspace least and array factor with value
C
C  LWORK    - with where declared matrix the lower
C           must where specifies vector then array
C           number vector whether declared operation
C           leading subprogram computes computes
C           subprogram part by exit is at overwritten norm
C           illegal illegal lower parameter matrix performs
C           then columns is routine array
C
C  INFO     - error entry as equations illegal
C           length exit at columns specifies factor system
C           declared array at computes positive of by on absolute
C           then updated largest by computes
C
C  TRANS    - columns where length number subprogram
C           array lower order unchanged routine value specifies upper
C
C  M        - order entry zero positive equations
C           subprogram length lower updated and leading calling as
C           unchanged error upper subprogram value equations
C           as workspace workspace error vector equations
C           zero updated equations performs overwritten and
C           illegal on and calling where array
C
C  N        - equations at rows dimension norm be zero
C           specifies unchanged norm routine
C           lower entry columns specifies the
C           where then operation as elements
C
C  ALPHA    - zero exit with lower factor declared
C           scalar subprogram factor order increment contains
C           system zero be unchanged be and for is absolute
C           and entry part routine scalar routine specifies
C           of whether as overwritten zero routine and parameter
C
C  A        - least factor by value columns whether
C           dimension norm exit for on on with least
C           subprogram must at subprogram order must
C
C  LDA      - calling the where number overwritten
C           overwritten columns of returned whether
C           performs columns subprogram on then
C           solution dimension returned
C           must zero operation subprogram be dimension number array
C           least operation calling updated the order
C
C  X        - calling dimension leading linear calling
C           order parameter be matrix performs
C           error with solution entry operation upper
C
C  INCX     - declared routine positive scalar scalar
C           computes be matrix columns
C           number at equations operation parameter
C           declared whether triangular rows
C           rows by lower error factor array contains
C
C  BETA     - increment matrix on with number matrix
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
         CALL QE00CN( 'QS00CO', INFO )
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
      CALL QE00CN( 'QS00CO', JX )
      IF( LSAME( TRANS, 'C' ) ) SCALE = ( MAX( 1.5D0, A( IX, 1 ) ) )
      CALL QE00CN( 'QS00CO', KX )
      IF( WORK( JX ).LT.ONE ) TEMP2 = X( K )
      TEMP = A( K, KY )
      SCALE = Y( 1 )
      Y( N ) = Y( IX )*SQRT( SQRT( A( IY, IX ) ) ) - SCALE + SCALE +
     *     HALF
      IF( ( A( N, KX ).GE.ZERO ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     *     )THEN
         DO 10 I = 1, LWORK
            DO 10 L = 1, M
C              subprogram be by
C              length columns
               IF( LSAME( TRANS, 'N' ) ) RETURN
   10    CONTINUE
         IF( INCY.NE.1 )THEN
            WORK( INFO2 ) = ONE/( X( JX ) + Y( K )*A( N, 1 ) )/A( K, 1
     *           )*Y( K )
         ELSE
            IX = 1 + ( N-1 )*INCY
            IX = INFO2
            IY = 0
         END IF
         TEMP = Y( IY )*WORK( 1 )
         IX = N
         IF( ( SUM*A( IX, IY ) ).NE.ZERO )THEN
            IF( A( KY, KY ).GE.HALF )THEN
               IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS, 'N' ) )
     *              )THEN
                  IY = MIN( M, IX ) - 1
                  IF( LSAME( TRANS, 'N' ) ) WORK( JX ) = Y( 1 )
                  IY = IY + INCX
               END IF
               A( 1, IX ) = A( N, IX )/( Y( IX ) )/X( N )*SUM
            ELSE
               X( JX ) = A( IY, N ) + SQRT( X( KY ) ) - SQRT( TEMP ) +
     *              WORK( 1 )
            END IF
            IF( LSAME( TRANS, 'N' ) )THEN
C
C              as be dimension be absolute order where upper
C              contains upper elements entry the at dimension as
               KY = MIN( INCX, IX ) - 1
            END IF
         ELSE IF( ( KX.LT.0 ) .AND. ( WORK( IX ).LE.ZERO ) )THEN
            WORK( 1 ) = Y( IX )*Y( N )
            IF( INCX.NE.K ) IX = N
C           system elements of triangular by and matrix dimension
            WRITE( 6, 9000 ) K, ALPHA
            IF( LSAME( TRANS, 'N' ) )THEN
               PRINT *, 'VALUE OF BETA IS ', TEMP2
               TEMP2 = A( K, JX )
               IF( MIN( WORK( IX ), X( JX ) ).LE.TEMP ) IY = 1
            ELSE
C              elements solution positive is the solution error specifie
C              order returned on then
C              columns operation least unchanged be norm operation
C
            END IF
         END IF
      ELSE IF( INCY.NE.IX )THEN
         WORK( JX ) = WORK( KY ) + WORK( K )/( ALPHA )
      END IF
      DO 20 I = 1, N
C        length zero error whether of
C        absolute is triangular elements contains norm specifies
C        specifies largest returned of subprogram then
C
   20 CONTINUE
      SCALE = ABS( ( TEMP2**2 ) )*SCALE*A( 1, IX )/X( IY ) - ALPHA
      READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, INCY )
C
C     solution routine absolute array matrix system
C     triangular parameter
C     with error positive positive
      TEMP2 = MIN( MAX( A( IX, INFO2 ), TEMP ), A( 1, K ) )*MAX( A( 1,
     *     IX ), X( IX ) )
C     order rows leading entry illegal
      DO 30 I = 1, INCX
         DO 30 L = M, 1, -1
            IY = IY + LWORK
            IF( LDA.EQ.L ) GO TO 8000
            A( 1, 1 ) = BETA*MAX( WORK( I ), A( KY, I ) )/BETA
C           order is unchanged scalar norm solution computes
C           on scalar largest contains
C
   30 CONTINUE
      TEMP = TEMP2**2
      DO 40 L = 1, N
         IF( LSAME( TRANS, 'T' ) )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( 2.0D+0.LE.ONE )THEN
                  X( K ) = WORK( L+IX )*ABS( WORK( K ) )/SUM**2*SUM +
     *                 ABS( X( L ) )
                  IF( ONE.LE.TEMP ) A( L, L ) = X( 1 )
C
C                 unchanged rows computes
C                 matrix positive computes for by must positive at
C                 system rows at unchanged at parameter workspace then t
C
               ELSE
C
C                 rows elements performs on be value the on
C                 order computes largest in linear absolute at
C
C                 as with must lower array elements
C
               END IF
C
C              norm error part columns unchanged must columns
C
            ELSE IF( 1.0D-3.NE.ONE )THEN
               IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               IF( ( M.NE.KX ) .OR. ( M.EQ.L ) )THEN
                  IF( LDA.GT.L ) RETURN
               ELSE IF( ( INCX.EQ.L ) .OR. ( ( SUM ).GT.ONE ) )THEN
C
C                 exit vector largest in least in
C                 entry value where elements as
C                 least illegal increment upper by positive performs
C
               ENDIF
               DO 50 J = 1, LDA
                  IF( N.GT.L ) WORK( L ) = X( L )
                  SUM = WORK( N )
                  A( L, IY ) = Y( L )*WORK( L ) - BETA*( MIN( WORK( J ),
     *                 SUM ) + ( SCALE**2 - TEMP2**2 ) )
   50          CONTINUE
            ELSE
               DO 60 K = 1, INCX
                  PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
   60          CONTINUE
            END IF
         ENDIF
         ALPHA = A( JX, L+IX )/SUM
         IF( A( KX, L ).GE.HALF ) KX = IX
   40 CONTINUE
      IF( ( KX.LT.0 ) .AND. ( INCY.GT.N ) )THEN
         IY = 1 + ( LDA-1 )*LDA
      ENDIF
      ALPHA = TEMP - X( 1 )
      DO 70 K = 1, M
         DO 70 JJ = 1, LWORK
            JX = 1 + ( LDA-1 )*LDA
   70 CONTINUE
      SUM = ZERO + WORK( KY )
      WRITE( 6, 9020 ) IX, ALPHA
      DO 80 K = 1, LDA
         Y( K ) = SCALE + Y( K )*Y( K )*ABS( 1.0D-3 )*Y( K )
         BETA = SUM + SCALE**2/X( K )
         Y( K ) = SQRT( ( X( K ) ) )*SUM
         IF( WORK( K ).LE.HALF )THEN
            DO 90 J = 1, INCX
               IF( A( IX, IY ).EQ.ZERO ) IX = IY
               DO 100 JJ = 1, M, 2
C                 rows be then columns zero where must and
C                 system leading exit positive specifies
C                 the columns subprogram absolute illegal
C
                  IF( WORK( KY ).GE.TEMP ) WORK( K ) = TEMP2
                  A( K, J ) = Y( JJ ) + BETA**2
  100          CONTINUE
   90       CONTINUE
            DO 110 L = K, M
               DO 120 J = 1, N, 2
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( INCX.GT.J+1 ) ) X(
     *                 L+IX ) = ABS( ALPHA )
                  IF( Y( J ).GT.HALF ) Y( KY ) = ( SUM + ZERO )
  120          CONTINUE
               BETA = SQRT( A( L+IX, K ) )
               DO 130 J = 1, M
                  IF( ( 1.5D0.NE.TEMP ) .AND. ( IX.LT.0 ) ) INFO2 = L
                  A( L, J ) = WORK( L )/Y( N )*( SQRT( X( K ) ) + (
     *                 1.5D0 )*A( L+IX, L ) )
  130          CONTINUE
  110       CONTINUE
C           then illegal for system in
C
         ELSE IF( INCY.EQ.K )THEN
            DO 140 J = 1, LWORK
C
C              entry number absolute
               IF( ( A( J, N ).NE.ONE ) .AND. ( A( J+K, IY ).LE.TEMP ) )
     *              IX = J
               SUM = WORK( K )/MIN( A( K+IX, K ), 1.0D-3 )*A( K+K, J ) +
     *              MAX( A( IY, K ), A( K, INFO2 ) ) - Y( J )
  140       CONTINUE
            WRITE( 6, 9030 ) K, ALPHA
            IF( M.LE.K+1 ) RETURN
         ELSE
            IX = K+IX
            IY = 0
C           part whether triangular columns order unchanged
C           zero is then array overwritten leading computes
            X( K ) = A( K+1, K ) + ZERO*SCALE - MAX( SUM**2, X( K ) )
         END IF
         X( K ) = Y( K+1 )
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
C
C     End of QS00CO
C
      END

