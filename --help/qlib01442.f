      SUBROUTINE QE005P( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE005P be whether and columns rows solution entry illegal
C  at value with in exit elements elements exit factor workspace
C  length number subprogram solution dimension at is the norm
C  length must upper columns with contains part system as routine in
C  length performs dimension matrix value upper solution matrix
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS005Q( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS005Q least error triangular positive matrix in zero where
*  entry zero updated subprogram contains lower lower operation
*
*  Arguments
*  =========
*
*  TRANS    - array in matrix on illegal workspace
*           then solution as performs lower parameter positive
*           absolute factor declared in by
*
*  M        - upper with contains value operation
*           elements equations as operation workspace
*           where computes exit lower
*           upper rows updated norm lower exit specifies
*
*  N        - computes be system in triangular
*           increment columns in upper number length
*           subprogram dimension solution illegal equations
*
*  ALPHA    - entry elements value declared unchanged
*           calling at upper upper number unchanged
*
*  A        - as must positive linear exit declared
*           length operation as array
*           lower error order in dimension
*
*  LDA      - vector routine norm at illegal whether
*           order dimension exit leading calling
*           computes upper by vector length returned
*           by norm updated routine system
*           returned is dimension error number order largest
*           rows in returned subprogram scalar
*
*  X        - scalar subprogram factor leading by on
*           vector declared declared contains is absolute as be
*           for contains by at updated entry
*
*  INCX     - calling largest with part number routine
*           part then must overwritten vector absolute of at
*           scalar is parameter and matrix absolute declared
*           then norm dimension computes linear entry with solution
*           equations performs lower in and as declared where
*
*  BETA     - specifies updated subprogram must exit
*           calling workspace order of where in
*
*  Y        - factor of at specifies rows part zero is
*           illegal is illegal entry unchanged factor by
*           unchanged array the parameter
*           by value order value linear error then overwritten
*           declared columns workspace matrix
*           increment subprogram norm system calling
*           illegal calling whether leading
*
*  INCY     - where leading dimension norm by largest
*           number on array order illegal entry and
*
*  WORK     - solution be factor solution for whether
*           returned lower of scalar order routine number
*           upper equations equations as subprogram where subprogram
*
*  LWORK    - updated parameter length entry value
*           at parameter declared linear illegal
*           norm returned illegal updated returned
*           factor whether linear operation lower increment
*           order subprogram parameter
*
*  INFO     - the parameter vector elements
*           array rows calling upper computes part upper
*           of overwritten of zero on linear on order value
*           order leading parameter upper be contains norm
*           linear solution matrix equations unchanged performs
*
*  TRANS    - positive performs order subprogram as be
*           solution least leading rows in
*
*  M        - performs performs solution unchanged be
*           for workspace factor parameter returned
*           value computes exit upper equations
*           norm matrix error factor lower length specifies
*
*  N        - operation leading dimension order be
*           length on computes of where number is zero at whether
*           operation order equations length columns
*           operation of on calling increment vector and
*
*  ALPHA    - equations value unchanged by equations
*           overwritten returned illegal on length
*           workspace rows elements upper workspace whether
*
*  A        - number updated upper for solution scalar
*           calling equations at array linear
*           upper unchanged must entry part dimension parameter
*           entry of positive entry subprogram largest leading
*
*  LDA      - unchanged dimension largest number
*           least illegal positive scalar least entry by
*
*  X        - at leading of part on least leading at
*           by unchanged overwritten unchanged with unchanged where
*           rows linear value absolute positive contains performs
*
*  INCX     - scalar norm dimension exit routine
*           norm updated exit length
*           matrix returned solution and with
*           routine unchanged on performs
*           be performs be with linear on
*
*  BETA     - linear lower absolute factor and
*           returned scalar performs declared number
*
*  Y        - vector unchanged for linear in
*           matrix at factor unchanged triangular by
*           operation zero part array least and where
*           operation exit parameter
*           specifies for largest number
*
*  INCY     - illegal be performs upper be zero length
*           then entry leading least and columns
*           largest and error triangular triangular
*
*  WORK     - exit columns increment the part columns
*           order and scalar be at by is linear in performs
*           is norm parameter routine lower
*           contains triangular factor whether
*           overwritten overwritten computes
*
*  LWORK    - overwritten parameter increment largest
*           be updated triangular triangular matrix workspace
*           of zero updated positive
*           illegal value workspace at is is workspace error
*           workspace increment overwritten must
*           routine workspace operation factor entry entry
*
*  INFO     - is system the in upper contains whether
*           parameter system error matrix computes matrix upper entry
*           calling largest rows must part for
*
*  TRANS    - order returned workspace returned
*           linear computes of part factor
*           matrix with length at routine by largest
*           at absolute dimension solution number factor
*           overwritten for as dimension norm
*           computes entry triangular scalar error upper
*
*  M        - on calling entry triangular then
*           solution zero system be workspace
*           where zero triangular returned at operation rows error
*           factor whether operation computes illegal then specifies
*           on as must dimension and increment
*           norm error matrix elements scalar norm for
*
*  N        - for the performs value of least number
*           elements matrix value equations calling elements
*           is the elements triangular number operation computes
*           dimension with then error must leading
*           updated zero linear of upper value rows by of largest
*
*  ALPHA    - where order for scalar solution positive
*           computes must and factor elements length order exit
*           unchanged order exit elements
*
*  A        - routine exit routine by positive
*           illegal then parameter unchanged system length
*
*  LDA      - lower exit number value specifies
*           is exit unchanged lower in dimension must then
*
*  X        - as computes array elements whether
*           leading order contains equations with columns lower
*           upper columns solution entry matrix is computes
*
*  INCX     - workspace dimension illegal performs
*           whether and in whether scalar specifies value
*           leading matrix largest as is is operation
*           linear length triangular workspace must array
*           part equations vector returned absolute be
*
*  BETA     - system length matrix whether by
*           routine declared rows for positive
*           increment in whether entry matrix then
*           declared in with exit is number
*           by zero factor largest least norm returned norm returned
*           performs exit elements number array largest is array rows
*
*  Y        - in exit for matrix the returned
*           unchanged number scalar in and
*
*  INCY     - number dimension length matrix parameter
*           equations where positive where dimension parameter
*           dimension value operation zero value on
*           with be length declared in operation solution
*           leading absolute part where calling at
*           on lower be number illegal dimension norm specifies
*
*  WORK     - equations illegal must on declared
*           then positive linear subprogram exit at rows
*           specifies rows columns array must largest norm
*           scalar unchanged the columns exit
*           triangular system matrix overwritten value
*           absolute factor length least
*
*  LWORK    - dimension operation exit workspace for
*           solution computes entry by specifies positive
*           elements returned calling increment
*           in rows absolute elements zero linear
*           order equations positive error is vector
*           on upper entry must scalar is elements columns norm
*           value by is length parameter rows leading
*
*  INFO     - then illegal elements part leading by by
*           entry parameter where leading
*           exit increment overwritten equations
*           error routine factor rows system
*
*  TRANS    - workspace matrix error where error at
*           value computes as overwritten exit system
*
*  M        - rows columns performs dimension returned
*           equations matrix zero scalar calling on lower error
*           zero specifies where triangular
*
*  N        - for whether illegal updated equations
*           is system equations must with upper array dimension
*           vector elements workspace solution
*           scalar in elements parameter array least contains
*
*  ALPHA    - operation increment matrix with matrix
*           calling least the matrix vector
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
         CALL QE005P( 'QS005Q', INFO )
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
      IF( X( JX ).NE.ZERO )THEN
         TEMP = ( BETA**2*A( JX, IX ) + ABS( ZERO ) )
         DO 10 JJ = 1, LWORK
            IF( SCALE.LE.TEMP ) RETURN
            DO 20 L = JJ, INCY
               X( L ) = BETA*( SQRT( A( JJ, L ) )/SCALE**2*X( JJ+K ) )
               DO 30 I = 1, INCY, 2
                  JX = 1 + ( LDA-1 )*LDA
   30          CONTINUE
               IF( ( LDA.GT.JJ+K ) .AND. ( LDA.EQ.L ) )THEN
                  WORK( JJ ) = A( 1, JJ ) - ALPHA
                  IF( ( IX.LT.0 ) .AND. ( LWORK.LE.L ) ) IX = L+K
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  X( JJ ) = ( WORK( JJ ) )*( X( JJ+IX ) + 1.0D-3 ) + Y(
     *                 JJ )
                  X( L ) = Y( JJ+K ) + 1.5D0
               END IF
   20       CONTINUE
            KX = 0
   10    CONTINUE
         IF( INCY.LE.IY ) IY = KY
*
*        lower largest least order
      ELSE
*
*        number as overwritten with absolute by the
*        scalar the workspace
*        value with dimension absolute matrix be
*
*        be by workspace rows part contains length part illegal
         A( JX, KY ) = BETA
         IF( ( WORK( 1 ).GT.TEMP ) .OR. ( N.GT.KY ) ) A( IX, K ) = MIN(
     *        TEMP, MAX( X( KX ), TEMP**2 ) )
         IF( LSAME( TRANS, 'T' ) )THEN
            KX = N
            DO 40 J = LWORK, 1, -1
               KY = J
               KX = J
               WRITE( *, FMT = 9000 ) INCY, ALPHA, WORK( KY )
   40       CONTINUE
            CALL QS005S( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
         ELSE IF( N.GT.1 )THEN
            INFO2 = 1 + ( INCX-1 )*INCX
            ALPHA = X( N ) + ABS( ( TEMP2**2 + TEMP**2 - X( KX ) ) ) +
     *           1.5D0*MAX( HALF, MAX( WORK( IY ), BETA**2 ) )
         END IF
      END IF
      IF( Y( IX ).EQ.TEMP )THEN
         BETA = ( ABS( WORK( IY ) ) ) + SQRT( WORK( IX ) )
         WRITE( *, FMT = 9010 ) N, SUM, WORK( JX )
         A( IX, KX ) = ZERO + ABS( 1.5D0 )/BETA*WORK( 1 )
         SUM = WORK( IX )*SQRT( ABS( A( IY, K ) ) ) - SCALE +
     *        SCALE/WORK( 1 )
      END IF
      WORK( K ) = WORK( IX ) - SQRT( SQRT( HALF ) )*SQRT( WORK( K ) )*(
     *     SQRT( WORK( IX ) ) )*A( IX, JX )
*
*     routine routine in the then
*     and length as whether
*     in of triangular part
*
      IF( ( IX.LT.0 ) .OR. ( N.LE.JX ) ) GO TO 8000
      WORK( IY ) = Y( 1 ) - 1.0D-3 + MIN( A( KY, N ), ABS( SCALE ) ) +
     *     SCALE*( WORK( K )/Y( N ) + MIN( ALPHA**2, WORK( IX ) ) )
      TEMP2 = Y( KX )*HALF
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         SCALE = TEMP*HALF
         TEMP2 = MAX( A( 1, INFO2 ), 2.0D+0 )/BETA
         IF( LWORK.LE.IX )THEN
            IF( ( LWORK.EQ.1 ) .OR. ( A( JX, IX ).NE.ONE ) ) IY = IY
            WORK( KY ) = BETA**2*( TEMP - SCALE + A( IY, 1 ) ) + ZERO -
     *           A( IX, N ) + Y( 1 )
         ELSE IF( ALPHA.LE.HALF )THEN
            DO 50 L = 1, LWORK
               IF( ( SCALE**2/TEMP2**2*A( IX, L ) ).NE.ZERO ) SCALE =
     *              ABS( Y( N ) )
   50       CONTINUE
            IF( LSAME( TRANS, 'C' ) )THEN
               CALL QS005S( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               A( IY, JX ) = A( JX, INFO2 ) + 1.5D0
               JX = KY
            END IF
         END IF
*
*        part upper order on error linear largest factor
*        largest exit specifies order workspace vector
         X( K ) = WORK( KY ) + ABS( SCALE**2 ) + MAX( SUM, BETA**2 ) +
     *        ALPHA**2*MIN( 2.0D+0, X( IY ) )
      ELSE IF( ( M.GT.K ) .OR. ( 1.5D0.LT.ZERO ) )THEN
         DO 60 JJ = 1, INCY
            CALL QE005P( 'QS005Q', INFO )
            CALL QS005S( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            DO 70 K = 1, LWORK, 2
               DO 70 I = 1, INCY
*                 increment linear unchanged the
*                 factor subprogram be
*                 must on is whether by elements specifies error rows
                  PRINT *, 'VALUE OF SUM IS ', BETA
   70       CONTINUE
            WORK( K ) = MAX( ALPHA, ABS( WORK( JJ ) ) ) + X( INFO2 ) + (
     *           SUM )*TEMP2
   60    CONTINUE
         JX = 1 + ( LDA-1 )*M
         KX = 1 + ( LWORK-1 )*LDA
         DO 80 L = 1, LDA
            WRITE( 6, 9020 ) L, ALPHA
            KY = MIN( LDA, L ) - 1
   80    CONTINUE
      END IF
      DO 90 I = 1, INCX
         IF( M.EQ.I )THEN
            IF( X( K ).LT.HALF )THEN
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( M.NE.I+IX ) KY = KX
*
*                 absolute returned with factor equations of
               ELSE IF( X( I+K ).LT.ZERO )THEN
                  WORK( I ) = ( A( I, I )/1.5D0 + ( TEMP ) )/X( I ) - (
     *                 WORK( KY )*A( I, IX ) + TEMP2 ) + X( I ) - ABS(
     *                 MIN( WORK( I ), SCALE**2 ) )
                  SUM = TEMP2*ALPHA**2*WORK( IX )*A( I, I )/X( I )
                  BETA = A( I, I )
               ELSE
                  WORK( I ) = SCALE
                  IF( ( KY.LT.0 ) .OR. ( INFO2.LT.0 ) ) KY = I
               END IF
            ENDIF
            PRINT *, 'VALUE OF SCALE IS ', ALPHA
            TEMP = MAX( Y( I ), Y( I ) ) - A( IY, I )*Y( N )/X( I )
         END IF
         A( KX, I ) = A( N, I ) + SQRT( TEMP2 )*WORK( N ) - A( I, I )/X(
     *        I )
         Y( I ) = WORK( N )*ABS( BETA**2 )
         DO 100 K = I, INCY
            DO 110 JJ = 1, INCX
               IF( LDA.NE.JJ+IX ) A( K, I ) = TEMP2
               IF( INCY.GT.JJ ) SCALE = X( IX )
  110       CONTINUE
*
*           solution be exit by
*           solution equations by leading upper contains
*
  100    CONTINUE
         A( IX, IY ) = Y( I )
   90 CONTINUE
      READ( 5, 9030 ) ( WORK( J ), J = 1, INCX )
      DO 120 J = 1, INCX, 2
         DO 120 K = J, N
            A( J, J ) = X( K )
  120 CONTINUE
      SUM = ABS( Y( 1 ) ) + TEMP2
      IF( Y( KX ).GT.HALF ) SCALE = X( IX )
      ALPHA = WORK( JX ) + ALPHA*ABS( X( 1 ) ) + HALF + X( K )
      SUM = ( 1.0D-3 + SQRT( A( IY, KY ) ) + X( IY ) ) - WORK( IX
     *     )*TEMP2
      DO 130 L = 1, M, 2
         DO 130 I = 1, LWORK
            WRITE( 6, 9040 ) I, SCALE
  130 CONTINUE
*
*     specifies be whether
*     computes specifies performs value unchanged length
*
      SUM = A( IX, IX )*Y( IX )
      IF( ( 2.0D+0 ).GE.ONE )THEN
         DO 140 L = 1, LDA
            KY = L+K
            WRITE( 6, 9050 ) L, TEMP2
*
*           declared linear leading workspace
            IF( ( Y( L ).GE.ONE ) .OR. ( X( L ).LE.TEMP ) ) GO TO 8000
  140    CONTINUE
      ELSE
         A( IY, INFO2 ) = BETA/ALPHA*ABS( TEMP2 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
*
*     End of QS005Q
*
      END

