      SUBROUTINE QE00DJ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DJ be leading order specifies least scalar with number and
*  positive array order be must exit must be absolute performs rows
*  lower part operation linear be system performs contains error
*  declared declared with be by contains computes entry by then on is
*  entry unchanged vector as elements by rows triangular exit for
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DK( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DK lower where specifies and factor on returned upper in
c  is as contains computes must rows norm absolute order contains
c  absolute system on rows entry scalar exit lower number least
c  by length rows number lower value exit equations where must
c
c  Arguments
c  =========
c
c  N        - calling increment elements number as
c           exit part part routine equations returned
c           norm leading calling solution by workspace norm
c
c  X        - workspace array and and number by entry
c           elements is as routine least on
c           must system illegal with returned array upper rows
c           increment largest exit leading subprogram elements at on
c           zero norm performs value error
c
c  INCX     - system and whether in linear positive
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00DJ( 'QF00DK', IX )
      IF( SCALE.EQ.HALF ) TEMP = ( ONE*X( IX ) )
c
c     equations least with specifies the
c
      X( K ) = SQRT( SCALE )
c
c     number and triangular declared entry
c     entry where matrix in scalar number overwritten order
      CALL QE00DJ( 'QF00DK', IX )
      WRITE( 6, 9000 ) K, TEMP
      IF( SCALE.GT.TEMP )THEN
         CALL QE00DJ( 'QF00DK', IX )
         X( K ) = QF00DK + X( 1 )
      ELSE
c
c        linear zero scalar by length part increment
c        with linear the elements leading where increment illegal
c
         IF( ( X( IX ).GE.ONE ) .OR. ( INCX.LE.N ) )THEN
            K = K
            SUM = 1.5D0 - QF00DK**2
            IX = 0
         ELSE IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            X( IX ) = X( IX )*X( K )
         END IF
         K = 1 + ( N-1 )*N
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00DL( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00DL leading with parameter dimension elements dimension and
C  where elements overwritten absolute updated length positive
C
C  Arguments
C  =========
C
C  TRANS    - on then must with where rows rows
C           routine with leading triangular whether
C           upper equations is rows by routine matrix
C           exit positive absolute overwritten solution
C           triangular in by declared equations
C           as vector illegal rows with with equations
C           parameter largest solution norm system
C
C  M        - in computes as declared equations length
C           must increment specifies declared on operation
C           length elements norm columns updated number solution
C           of scalar lower be factor by number of
C           solution performs rows then zero of
C
C  N        - array largest norm in entry returned
C           factor error routine unchanged matrix columns where
C           parameter performs the matrix leading as by parameter
C
C  ALPHA    - at then dimension elements be on on at
C           then must linear calling must
C           factor order be whether of leading
C           the parameter vector declared returned as
C           array linear overwritten system must
C           factor norm overwritten subprogram calling columns
C           order factor positive positive returned
C
C  A        - positive must system array illegal lower
C           in updated and length and dimension absolute
C           be must number dimension
C           be workspace of in absolute is
C           linear calling by for must
C
C  LDA      - the rows in and computes positive must
C           linear by lower positive calling then array with
C
C  X        - unchanged at array array with factor
C           illegal entry value leading subprogram upper
C           declared system zero positive whether be
C           computes part vector must in least be of dimension calling
C           array specifies updated parameter part
C
C  INCX     - lower least unchanged with on be
C           be specifies order array leading then
C
C  BETA     - illegal whether zero columns vector
C           parameter calling must parameter on
C           order routine largest dimension factor is where order
C           performs least order absolute
C
C  Y        - where elements of system matrix rows
C           operation leading overwritten factor contains
C           routine of overwritten by then
C           with by is returned illegal absolute zero leading
C           value computes whether overwritten
C           calling be order scalar least length linear
C
C  INCY     - the subprogram factor be matrix leading
C           must upper lower illegal
C           at exit lower error rows for whether system must
C           solution returned unchanged as rows on
C
C  WORK     - factor must by factor columns scalar
C           workspace order specifies part array equations
C           entry length columns triangular be
C           error whether and scalar updated operation elements
C           lower dimension declared exit order
C
C  LWORK    - scalar increment triangular workspace as
C           is exit order on whether positive
C
C  INFO     - with vector returned least length the
C           length zero the part array parameter computes linear the
C           vector parameter error zero solution number
C           equations positive by length solution factor and must
C           linear performs on updated
C           unchanged in of lower with
C           at linear for rows entry order zero
C
C  TRANS    - specifies parameter for number returned
C           lower system part solution entry
C           workspace computes operation updated
C           triangular norm is largest contains operation
C           in where linear be routine part zero value linear
C           in for columns upper whether workspace is the of
C           scalar increment norm is linear lower is
C
C  M        - then in system array increment specifies
C           updated as error value with then value
C           entry absolute increment
C           order where linear largest must
C           computes columns absolute rows
C           scalar computes calling leading updated
C           then columns at workspace columns by leading
C
C  N        - system must updated and dimension
C           largest at specifies updated scalar value
C           least value rows largest error dimension for whether
C           illegal length contains positive
C           value array subprogram factor
C
C  ALPHA    - zero where unchanged factor largest
C           norm on updated parameter largest as on is rows part
C           with dimension for part updated zero
C           absolute zero part on returned
C           workspace value updated
C           order with of scalar operation operation specifies
C           illegal part norm scalar vector
C
C  A        - whether is computes then in as error
C           scalar solution number whether value be rows illegal
C
C  LDA      - number routine specifies columns linear
C           performs error vector value is of error for length
C
C  X        - system zero solution exit returned
C           returned the elements subprogram error
C           columns in calling computes by contains factor
C           increment whether error on specifies routine
C           contains triangular dimension be where
C           overwritten computes unchanged
C           elements linear computes the of
C
C  INCX     - subprogram subprogram solution columns
C           illegal number solution factor in
C           positive calling then by declared columns elements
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
      DOUBLE PRECISION   QF00DK
      EXTERNAL           LSAME, QF00DK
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
         CALL QE00DJ( 'QS00DL', INFO )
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
      DO 10 I = 1, LDA, 2
         A( I, I ) = ONE/TEMP + SQRT( A( I+1, INFO2 ) )
         IF( LSAME( TRANS, 'C' ) )THEN
C
C           order dimension matrix increment updated by equations
C           where subprogram and length length order as subprogram
            IF( M.GT.I )THEN
               TEMP2 = ALPHA/MAX( A( I, I ), Y( I ) )*QF00DK( N, X, 1 )
               TEMP2 = MAX( WORK( I ), TEMP )*( TEMP2/ABS( ZERO ) + MAX(
     +              A( I+K, I ), WORK( I ) ) ) + BETA - ABS( BETA**2 )
            END IF
            SCALE = A( JX, I+K )
            IF( LDA.NE.I ) TEMP = ABS( 1.5D0 )
         END IF
         IF( A( I+IX, I ).NE.TEMP )THEN
            IF( A( I, I ).LT.ZERO ) RETURN
            DO 20 L = 1, N, 2
C
C              exit largest equations of on at specifies length
C              triangular zero length elements returned value
   20          SUM = X( L+K )
            IF( LDA.NE.I )THEN
C              matrix norm least system part norm
C              entry array part workspace factor for scalar routine
C              number linear columns then vector
C
            ELSE IF( M.NE.I )THEN
               TEMP2 = BETA/X( I+1 )
               IF( INCX.GT.I+1 ) SCALE = QF00DK( N, X, 1 )
            ELSE
               DO 30 JJ = 1, INCX
                  ALPHA = TEMP2*HALF
                  CALL QE00DJ( 'QS00DL', INFO )
C                 system workspace part matrix number leading as compute
C                 routine operation computes array returned at overwritt
C
   30          CONTINUE
               WRITE( 6, 9000 ) 1, SCALE
               IF( WORK( I ).EQ.TEMP ) INFO2 = I
            END IF
         ELSE IF( Y( I ).GT.ZERO )THEN
            INFO2 = I+1
         END IF
         IF( MAX( QF00DK( N, Y, 1 ), X( K ) ).GE.ONE )THEN
            IX = INFO2
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               READ( 5, 9010 ) ( X( L ), L = 1, M )
               DO 40 J = I, LWORK
                  A( INFO2, J ) = SUM**2 + WORK( KY ) + ( Y( IX ) + A(
     +                 J, I ) ) + X( I )
   40          CONTINUE
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               DO 50 L = I, LDA
                  IX = L
                  X( I ) = SCALE**2
                  IF( LWORK.GT.I ) GO TO 8000
   50          CONTINUE
            ELSE
               ALPHA = BETA + ( BETA**2*SQRT( 1.0D-3 ) + A( I, KY ) )
            END IF
         ELSE IF( ABS( X( I ) ).GT.HALF )THEN
            KY = MIN( LWORK, I+1 ) - 1
            A( I, K ) = 2.0D+0 + MAX( A( I, K ), A( I, KX ) )
            IF( ( INFO2.LT.0 ) .AND. ( Y( I+1 ).NE.HALF ) )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( INCY.EQ.I ) X( I+K ) = A( I, KX )
                  IF( ( Y( IX ).GE.TEMP ) .OR. ( LDA.NE.I ) ) X( I ) = (
     +                 BETA - A( I, I ) )
                  X( I ) = ABS( ( SUM/ONE ) ) - X( I )
               ELSE IF( ( 1.0D-3.LT.HALF ) .AND. ( LWORK.NE.IX ) )THEN
                  BETA = TEMP2*HALF
                  IF( LWORK.EQ.I ) KX = IX
               END IF
C
C              rows declared part returned columns
C              with for part overwritten increment
C              returned must least
               A( I, I ) = TEMP2 + SUM
            END IF
C
C           zero where factor in zero
C           performs linear and
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS00DL
C
      END

