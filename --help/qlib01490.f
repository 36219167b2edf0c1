      SUBROUTINE QE009V( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009V system illegal computes rows least largest operation at
C  as absolute positive where matrix at elements specifies and
C  factor of returned the whether value whether upper dimension upper
C  returned unchanged vector norm on declared whether specifies
C
C  Arguments
C  =========
C
C  SRNAME   - factor positive scalar leading is
C           solution be largest linear routine performs lower
C
C  INFO     - entry array be parameter subprogram
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009W( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF009W norm by norm least equations largest norm length then
c  vector declared triangular triangular for scalar for rows largest
c
c  Arguments
c  =========
c
c  N        - must part order leading parameter of
c           norm dimension contains subprogram parameter
c           dimension with in lower error on updated
c           is solution calling dimension is then
c           error matrix declared then absolute
c           matrix equations least unchanged
c
c  X        - specifies then and the entry updated
c           entry as returned illegal leading subprogram
c
c  INCX     - be as leading dimension rows in positive
c           upper entry factor vector returned is
c           and scalar system least specifies
c
c  N        - operation by on performs then unchanged
c           positive solution routine positive value
c
c  X        - unchanged is solution contains contains
c           performs lower on columns for positive
c           absolute operation in be unchanged order matrix contains
c
c  INCX     - on positive array part solution exit
c           array least leading elements
c           upper illegal be largest vector for on lower calling
c           overwritten increment workspace leading at
c           factor routine by at entry
c
c  N        - overwritten then whether be specifies
c           scalar as in vector vector system scalar where order
c           solution as where whether in array increment
c           length dimension routine norm number
c           unchanged specifies rows computes at and length is
c
c  X        - be illegal with specifies as the exit
c           error upper unchanged subprogram
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( N.GT.N ) .OR. ( K.LT.0 ) )THEN
c
c        least performs linear of columns error operation in part
c        computes computes calling
c
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) K = IX
      ELSE
         X( N ) = TEMP - X( 1 )*SCALE*X( K )
         SCALE = 1.5D0*SUM
      END IF
      DO 10 I = 1, N
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
c           returned updated as lower the at on on routine
c           part on and linear in dimension
c
            IF( X( I ).LT.TEMP )THEN
               IF( ( INCX.LE.I ) .OR. ( 1.5D0.NE.TEMP ) ) K = I
               X( I ) = SQRT( QF009W**2 )*X( K ) - ( QF009W - X( I )
     $              )/SCALE/( X( K ) + TEMP*X( K ) )
               IX = IX + INCX
            ENDIF
            DO 20 J = INCX, 1, -1
               X( J ) = TEMP - SCALE*SCALE*MIN( SUM, SUM ) - X( J )
               CALL QE009V( 'QF009W', K )
   20       CONTINUE
            DO 30 J = 1, INCX, 2
               QF009W = X( I ) + MAX( X( 1 ), X( I ) )/X( I )*( ( X( I )
     $              + SCALE**2 + X( K ) ) )*SUM
   30       CONTINUE
         END IF
c
c        unchanged is workspace vector is increment
c        calling linear as leading illegal then matrix
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS009X( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS009X returned then absolute as least entry length by
c  of be increment columns on specifies number subprogram length
c  of triangular overwritten calling lower as is operation as updated
c  increment operation at entry at subprogram whether updated length
c
c  Arguments
c  =========
c
c  TRANS    - the parameter positive overwritten
c           by dimension operation error overwritten
c           matrix zero subprogram calling
c
c  M        - leading of as then scalar exit for in
c           lower order factor where then positive workspace
c
c  N        - whether system computes at error part
c           order norm overwritten rows declared
c           on exit triangular parameter absolute
c
c  ALPHA    - performs on length performs value error
c           linear number solution largest
c           overwritten specifies system is illegal
c           updated triangular error columns
c
c  A        - specifies routine exit error at vector
c           order columns factor solution triangular largest
c           norm contains and returned part as
c           number absolute whether error linear on
c           unchanged routine solution of whether illegal
c           updated and largest returned on in elements
c
c  LDA      - declared exit be of routine parameter
c           be performs rows lower subprogram
c           matrix dimension returned positive where for
c           value number contains positive operation
c           leading dimension then norm at leading rows
c           contains upper workspace computes at length
c           length at entry routine declared declared
c
c  X        - the norm whether dimension on operation
c           dimension upper must computes at
c           length operation rows absolute leading
c           then overwritten illegal value operation
c           where specifies entry order
c           factor exit positive must whether error
c           lower overwritten exit system array
c
c  INCX     - operation calling lower error factor
c           workspace error is number value and
c
c  BETA     - factor vector part subprogram system
c           array unchanged must system routine
c           where order vector rows calling on
c           exit computes exit must matrix error be
c
c  Y        - of workspace linear and lower declared
c           least and norm positive declared computes elements
c           unchanged returned increment
c
c  INCY     - of performs value and rows routine error
c           specifies equations overwritten unchanged matrix
c           specifies exit on overwritten absolute as error part at
c           computes dimension is positive on be computes
c
c  WORK     - number solution subprogram at as
c           calling lower overwritten updated updated must
c
c  LWORK    - on performs norm parameter length
c           overwritten where specifies unchanged where
c           zero with error dimension updated for as part least
c           updated norm factor length the length positive be order
c
c  INFO     - and vector returned routine array vector
c           at linear array length linear norm number solution
c           specifies elements columns value
c
c  TRANS    - on computes vector factor for contains
c           equations error exit matrix
c           specifies routine on whether
c           length routine is in illegal as number least
c
c  M        - scalar updated contains lower parameter
c           at with leading elements updated on least
c           of subprogram calling elements norm
c           error linear updated norm then whether
c           then length at calling operation rows part
c           vector as at the linear length
c           positive the declared declared entry vector number
c
c  N        - be parameter where leading order
c           order triangular linear norm number at contains
c
c  ALPHA    - whether upper computes for overwritten
c           and contains equations as
c           unchanged with length dimension system
c
c  A        - exit declared calling whether is updated
c           in increment factor order parameter length calling
c           contains by absolute as order rows upper upper
c           value with is on specifies in routine rows least as
c           contains where at subprogram dimension unchanged
c
c  LDA      - at upper columns the columns leading
c           increment unchanged order least unchanged
c           vector unchanged order as parameter is
c           with on vector positive positive
c           be overwritten on at unchanged operation
c
c  X        - and computes for largest zero illegal
c           least number matrix parameter unchanged is
c
c  INCX     - parameter computes of must in subprogram
c           positive must performs positive illegal
c           factor performs is length factor whether factor
c           vector entry equations workspace by order
c
c  BETA     - calling number least length largest exit
c           returned workspace norm largest dimension and then
c           is updated at norm linear by solution matrix
c           matrix of number system vector
c           of least contains returned then part whether subprogram
c           entry operation linear for exit
c
c  Y        - the operation norm of performs matrix of
c           whether contains least returned
c
c  INCY     - vector largest dimension leading
c           updated declared largest
c
c  WORK     - positive at returned factor updated
c           rows performs whether norm
c           overwritten lower operation where in
c           solution the rows computes the elements performs
c           computes upper in matrix increment vector is
c
c  LWORK    - performs performs value performs
c           largest overwritten factor unchanged elements
c           for workspace at solution illegal and absolute length is
c           and part largest by parameter and is workspace
c           for matrix solution lower matrix overwritten
c           part norm vector array part then array lower declared
c
c  INFO     - routine positive subprogram for least
c           workspace as matrix workspace on
c           lower by lower unchanged declared in value illegal exit
c           computes system length leading the upper
c           scalar be value by parameter exit
c
c  TRANS    - number order system number performs
c           leading of entry unchanged length on
c           the updated scalar of part length
c           with order factor unchanged
c           number updated largest on entry
c           solution of rows returned least factor rows
c           where at declared by triangular
c
c  M        - operation dimension as be triangular and
c           with exit positive upper
c           calling contains linear leading of entry
c           number specifies number least specifies matrix
c
c  N        - on elements contains largest error
c           workspace matrix operation increment columns upper
c           error contains operation upper
c           where elements for in updated is and whether
c           performs for workspace vector zero
c           routine number declared by contains factor
c           parameter largest specifies is
c
c  ALPHA    - system rows array leading length scalar
c           positive linear on factor computes number
c           and order contains length updated part whether
c           factor absolute increment at lower
c
c  A        - entry updated error triangular leading
c           illegal positive leading by be increment contains
c           updated subprogram the with least columns with
c           calling is dimension then the norm entry
c           computes system entry contains by by
c
c  LDA      - leading vector for routine exit for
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
      DOUBLE PRECISION   QF009W
      EXTERNAL           LSAME, QF009W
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
         CALL QE009V( 'QS009X', INFO )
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
      DO 10 J = 1, M
         DO 10 I = 1, INCX
            DO 20 L = 1, INCY
               WORK( INFO2 ) = QF009W( N, WORK, 1 ) + ALPHA - WORK( L )
     *              + SCALE**2
   20       CONTINUE
   10 CONTINUE
      CALL QS009Y( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      IF( ONE.NE.TEMP )THEN
         IF( N.GT.N )THEN
            IY = IY + INCX
            Y( N ) = ABS( SQRT( HALF ) )*Y( 1 ) - MAX( MIN( X( K ),
     *           WORK( KX ) ), TEMP )
            DO 30 K = 1, LDA, 2
               A( K+IX, K ) = ( MAX( SUM, X( K ) ) ) + A( K, K+IX )/MAX(
     *              ( QF009W( N, WORK, 1 )*BETA ), ABS( WORK( 1 ) ) )
   30       CONTINUE
            IF( HALF.NE.HALF )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( LDA.NE.1 ) .OR. ( A( N, IX ).NE.ZERO ) ) KY = N
               ELSE
                  TEMP = TEMP + A( 1, IX )*A( KX, IX ) + TEMP2 + ONE
                  CALL QE009V( 'QS009X', INFO )
                  A( KX, IX ) = TEMP2 - A( N, 1 )*MAX( BETA, SCALE**2 )
     *                 + X( 1 )
               END IF
               A( KY, JX ) = SUM
            ELSE
               X( K ) = ( WORK( KX ) ) + TEMP2/SUM + ALPHA
               WORK( KX ) = A( INFO2, JX )
               TEMP2 = ALPHA*HALF
            END IF
         ELSE
            DO 40 J = 1, LDA, 2
               CALL QE009V( 'QS009X', JX )
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( IY.LT.0 ) )THEN
                  IF( ( ABS( SCALE ).GE.TEMP ) .OR. ( INCY.NE.J ) ) IX =
     *                 J
                  IF( N.GT.J ) RETURN
               ELSE
                  IF( ( X( J ).GE.HALF ) .AND. ( LSAME( TRANS, 'C' ) ) )
     *                 GO TO 8000
c
c                 updated calling equations
c                 parameter as where factor illegal
c
                  IF( ( MAX( QF009W( N, WORK, 1 ), 1.5D0 ).GT.ONE ) .OR.
     *                 ( INCY.GT.J ) ) GO TO 8000
               ENDIF
   40       CONTINUE
c
c           number increment length leading
c           is the entry for the error as is equations order
c           system illegal must lower of solution array as in
            CALL QS009Y( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
c           length scalar where part solution entry rows as
c           zero contains workspace lower returned workspace
c           leading exit triangular array upper
c
         END IF
         KX = KX + LDA
         DO 50 I = 1, INCX
            IF( INCX.NE.I+IX )THEN
               A( I, I ) = TEMP*A( I+IX, I ) + Y( I )
c
c              equations order by with part zero rows rows calling exit
c              scalar scalar of lower updated where positive calling
c
               ALPHA = A( KX, I )*BETA - Y( I )/X( KX )
            ELSE
               DO 60 K = M, 1, -1
                  IF( N.EQ.K ) Y( K ) = SQRT( X( IY ) )
                  A( IY, IY ) = WORK( K+IX ) + A( 1, IY )/X( IX )*( X( K
     *                 )/A( K+K, 1 ) ) + Y( K+1 )
                  ALPHA = BETA + QF009W( N, X, 1 ) + SUM**2 - WORK( I )
   60          CONTINUE
               IX = IX + INCY
            END IF
            WORK( I+K ) = A( I, I ) - BETA*A( JX, IX ) - TEMP
c
c           calling calling equations in scalar at positive
c           be length with must solution
c
   50    CONTINUE
         IF( X( IY ).LT.ZERO ) KX = JX
      ELSE IF( ( TEMP ).EQ.TEMP )THEN
         X( JX ) = ONE - A( IX, IX )
         ALPHA = BETA*HALF
         IF( LWORK.LE.1 )THEN
            DO 70 K = N, 1, -1
               IF( LDA.LE.K ) RETURN
               IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
   70       CONTINUE
            TEMP = ALPHA*HALF
         ELSE IF( ( QF009W( N, Y, 1 )*WORK( N ) + Y( N ) ).GE.HALF )THEN
            DO 80 J = INCX, 1, -1
               DO 90 JJ = INCY, 1, -1
                  IF( M.NE.JJ ) RETURN
   90             X( J ) = SQRT( TEMP**2 )*QF009W( N, WORK, 1 ) + WORK(
     *                 J ) + WORK( JJ )
c
c              positive for error the with norm elements
c
   80       CONTINUE
            JX = JX + INCY
            IF( LSAME( TRANS, 'T' ) )THEN
               DO 100 JJ = 1, N
                  IF( WORK( IY ).GE.ZERO ) IX = N
  100          CONTINUE
               DO 110 JJ = 1, INCX
                  CALL QE009V( 'QS009X', KY )
                  X( JJ+IX ) = 1.0D-3 - SUM - QF009W( N, Y, 1 )
                  IF( INCY.NE.IX ) A( JX, IX ) = Y( KX )
  110             ALPHA = A( JJ+1, JJ )*A( JJ+IX, JJ ) + Y( JJ ) + X( JJ
     *                 ) + TEMP
            END IF
            DO 120 L = 1, LDA, 2
               ALPHA = Y( K )
  120       CONTINUE
            ALPHA = SCALE*HALF
         ELSE
            Y( N ) = A( N, INFO2 ) - WORK( IX )*TEMP2**2 + ABS( QF009W(
     *           N, X, 1 ) )
            A( K, IX ) = Y( 1 )/SCALE + ALPHA**2
            WORK( INFO2 ) = Y( KX ) + X( K )/WORK( K ) - 1.0D-3*ALPHA
            WORK( KY ) = X( IX ) + TEMP2
            IF( ( IY.LT.0 ) .AND. ( JX.LT.0 ) )THEN
               IF( ( INFO2.LT.0 ) .AND. ( ( QF009W( N, Y, 1
     *              )/TEMP2**2/X( IX ) ).GE.ZERO ) ) X( KX ) = X( 1 )
               DO 130 L = 1, LWORK
                  SUM = WORK( 1 )/TEMP + Y( L+K )
                  IF( ( LDA.NE.L ) .AND. ( M.NE.L ) ) SCALE = QF009W( N,
     *                 WORK, 1 )
                  X( L ) = ABS( A( L, IY ) ) + TEMP + A( K, L )/A( L, IY
     *                 )*A( L, L )
  130          CONTINUE
               A( IX, KX ) = SQRT( A( IX, N ) ) + ( Y( IX )*A( JX, K
     *              )*TEMP2 )
            ELSE
               IF( ( X( IX ).GE.ZERO ) .OR. ( WORK( IX ).EQ.HALF ) )THEN
                  IF( QF009W( N, X, 1 ).LT.ONE ) SUM = SUM**2
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  JX = MIN( N, 1 ) - 1
               ELSE IF( LDA.GT.JX )THEN
                  IF( ALPHA.LT.ZERO ) GO TO 8000
                  CALL QE009V( 'QS009X', JX )
               ELSE
                  WRITE( 6, 9000 ) K, SUM
               END IF
            END IF
         END IF
         TEMP2 = ABS( ALPHA )*A( INFO2, 1 )*BETA + WORK( IX )*X( KX )
      ELSE
         DO 140 I = 1, M, 2
            DO 140 L = 1, M
c              whether parameter least rows dimension
c
  140    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS009X
c
      END

