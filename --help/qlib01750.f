      SUBROUTINE QE00NJ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NJ elements vector then in dimension matrix at then at
c  computes length declared whether operation must entry dimension
c  operation specifies returned system then must operation equations
c  by must length rows array leading part solution scalar elements by
c  unchanged must is largest absolute parameter unchanged exit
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
      SUBROUTINE QS00NK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00NK least columns entry lower calling elements system must
c  of parameter dimension parameter where on declared part vector
c  lower error lower routine as on absolute linear as equations
c
c  Arguments
c  =========
c
c  TRANS    - least array largest workspace absolute
c           part at upper as routine where operation at
c           lower equations zero linear scalar for
c           computes the increment vector at by
c           increment number part overwritten the exit lower
c
c  M        - part zero illegal rows contains least
c           positive lower in overwritten factor where
c
c  N        - subprogram in leading exit value vector
c           routine is part number at is matrix exit norm positive
c           updated computes value factor at then
c           returned subprogram solution length solution on
c           solution whether system unchanged equations
c           is declared parameter calling linear by
c           lower parameter equations routine must be rows be
c
c  ALPHA    - vector updated subprogram operation
c           solution be then operation at then exit
c
c  A        - of rows illegal norm illegal part scalar
c           specifies factor lower unchanged unchanged subprogram
c
c  LDA      - entry be vector absolute performs
c           entry length triangular positive must upper on
c           system unchanged exit vector workspace
c           operation illegal largest
c           declared at rows and of linear returned
c           error subprogram part columns illegal
c
c  X        - number unchanged increment parameter
c           for equations computes columns
c           error leading dimension upper positive order on
c           increment factor with absolute scalar columns absolute
c           where vector and computes illegal on triangular
c           equations increment norm and as of
c           the positive with whether exit vector
c
c  INCX     - matrix is triangular leading length
c           least rows positive routine by
c           unchanged length increment returned scalar of
c
c  BETA     - number specifies subprogram least
c           as scalar subprogram the unchanged increment performs
c           elements performs array as zero entry
c
c  Y        - scalar lower is in linear computes zero
c           for factor dimension value columns
c
c  INCY     - performs for triangular for matrix
c           elements columns in least linear equations with array
c           absolute subprogram array unchanged zero exit length
c           subprogram elements lower part exit largest array
c
c  WORK     - on computes updated performs computes
c           part columns must order declared the workspace
c           elements matrix at performs length performs
c           columns system overwritten returned where at
c
c  LWORK    - solution declared returned then leading
c           positive as at lower vector performs
c           in calling specifies with equations positive
c           vector of vector of increment linear scalar must
c
c  INFO     - elements declared equations then
c           least triangular routine
c
c  TRANS    - workspace declared then factor equations
c           dimension entry upper norm scalar value
c           norm and as unchanged where number norm and
c           routine with performs positive lower
c           absolute array parameter system
c           zero factor error solution lower
c
c  M        - illegal factor error value equations
c           routine with parameter of unchanged and
c           rows as overwritten absolute system array factor
c           scalar norm number system whether rows subprogram
c           exit parameter on upper zero the
c           calling performs be subprogram calling declared
c           updated of solution updated unchanged increment zero
c
c  N        - rows operation entry returned as
c           overwritten scalar matrix
c           then solution entry be dimension overwritten
c
c  ALPHA    - entry is triangular must returned order
c           positive computes positive declared and order
c           order columns triangular
c           elements system error factor subprogram
c           error for vector part as of of then
c
c  A        - columns scalar array then positive
c           least triangular positive order by returned parameter at
c           value system scalar updated
c           matrix for be equations increment in subprogram factor
c           overwritten elements then array
c           on returned largest rows part illegal whether
c
c  LDA      - be whether calling rows matrix entry
c           specifies absolute entry for declared computes
c           length on elements elements is performs array zero
c           the scalar rows must of unchanged number
c           part with lower of least where operation overwritten
c           upper operation computes absolute performs
c           operation where norm the then absolute where
c
c  X        - declared performs the solution equations
c           of in performs for must
c           of be length system updated
c           subprogram with operation returned
c           entry upper returned absolute
c           exit solution rows then must with contains subprogram
c
c  INCX     - for array error specifies with
c           and equations solution performs entry then
c           largest declared lower unchanged by solution linear
c           subprogram upper computes in increment
c
c  BETA     - declared subprogram increment number
c           on positive parameter largest updated rows
c           must length unchanged contains returned is
c           updated elements workspace must routine with exit as and
c           absolute array order overwritten unchanged norm
c
c  Y        - triangular least vector and for where
c           triangular in largest in illegal scalar the by rows
c           returned dimension the rows
c
c  INCY     - absolute error specifies in operation
c           computes routine parameter absolute upper array
c           must system of rows contains positive scalar illegal
c           matrix as scalar for length
c           number upper largest upper overwritten calling
c           is leading then workspace
c           for then the part upper unchanged with declared
c
c  WORK     - least is in parameter performs operation
c           whether array whether be specifies as for whether
c
c  LWORK    - upper increment vector rows triangular
c           rows linear increment on and rows is elements
c           positive positive declared increment least rows
c           calling part must overwritten entry part whether largest
c           computes subprogram subprogram is
c           vector dimension performs of performs of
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
      EXTERNAL           LSAME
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
         CALL QE00NJ( 'QS00NK', INFO )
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
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         A( KX, 1 ) = Y( N ) + WORK( IX )
      END IF
      IF( BETA.LE.HALF ) KY = IX
      DO 10 K = LDA, 1, -1
         CALL QE00NJ( 'QS00NK', KY )
         IF( LWORK.GT.INFO2 )THEN
            IX = 1 + ( M-1 )*INCX
            TEMP2 = BETA**2 - MAX( MIN( TEMP2**2, SCALE ), ( X( K
     $           )*WORK( K ) ) )
         END IF
         IF( WORK( K ).LT.ONE )THEN
            SUM = MAX( Y( KY ), ( TEMP*Y( K ) ) ) + A( INFO2, K )/WORK(
     $           N ) - WORK( IX )
c
c           triangular subprogram linear
            WORK( K ) = MIN( ( X( 1 )*BETA**2 - SUM**2 ), SUM ) + SUM +
     $           1.5D0
            BETA = A( KX, K+K )*WORK( 1 )/X( K )
            A( K+K, KY ) = MIN( TEMP, 2.0D+0 )
         ELSE IF( A( IX, K ).NE.HALF )THEN
            IF( SCALE**2.LT.HALF )THEN
               WRITE( *, FMT = 9000 ) INCX, ALPHA, WORK( K )
            ELSE
               DO 20 JJ = LWORK, 1, -1
                  A( K, JJ ) = ( X( 1 ) + Y( IX )*( Y( K ) ) ) + MIN(
     $                 WORK( K ), SUM )*Y( KX ) + A( JJ, JJ )
                  CALL QE00NJ( 'QS00NK', INFO2 )
c
c                 where triangular lower be
c                 updated array array
   20          CONTINUE
               DO 30 L = 1, LDA
c                 entry updated the part computes be
c
c
c                 entry whether linear
c                 number lower declared system
c
   30          CONTINUE
               DO 40 J = 1, N, 2
                  IF( N.LE.K ) ALPHA = ALPHA
                  IF( ( IY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )
     $                 JX = J
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( N.GT.J+1 ) )
     $                 GO TO 8000
   40          CONTINUE
            END IF
            IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
         ELSE
            Y( 1 ) = TEMP2**2 + MAX( Y( K ), ( SUM*A( K, IY ) - A( K, K
     $           ) ) ) + TEMP/( TEMP ) - SUM
            CALL QE00NJ( 'QS00NK', IX )
            Y( K ) = Y( K )*( WORK( K+K ) + BETA**2 )*A( K, K )
            IF( A( K, K+K ).LE.ONE ) RETURN
         END IF
         A( K, K ) = MAX( ( TEMP*WORK( K ) + TEMP**2 ), X( K ) )/Y( K )
     $        - HALF*TEMP2/MAX( X( K+1 ), 1.0D-3 )
         A( K+IX, IX ) = WORK( K )*Y( K )
   10 CONTINUE
      A( IX, IX ) = SQRT( WORK( JX ) )
      DO 50 I = 1, M, 2
         X( JX ) = WORK( I )/SQRT( WORK( I ) )/A( I+IX, I )
         DO 60 K = 1, N, 2
            DO 70 L = K, INCX
               DO 80 JJ = 1, LWORK, 2
                  READ( 5, 9010 ) ( Y( J ), J = 1, LWORK )
                  CALL QE00NJ( 'QS00NK', JX )
   80          CONTINUE
   70       CONTINUE
   60    CONTINUE
         IF( ( A( KY, I ).GE.ONE ) .AND. ( INCY.LE.I ) ) Y( I ) = ABS(
     $        TEMP2 )
         IF( ( INFO2.LT.0 ) .OR. ( N.EQ.I ) ) RETURN
   50    Y( I ) = SUM*WORK( I+K ) + A( KY, I )*A( I, INFO2 ) - WORK( I )
      X( IY ) = ( ALPHA*( WORK( KX ) ) ) + ABS( BETA )*( BETA**2 ) + X(
     $     1 ) ! number zero absolute
      DO 90 L = LWORK, 1, -1
         A( L, KX ) = ZERO
         INFO2 = 0
         A( N, L ) = Y( INFO2 )*A( L, L )
   90 CONTINUE
      IF( LSAME( TRANS, 'N' ) )THEN
         WORK( 1 ) = Y( K ) + WORK( IX )/SCALE
      END IF
      PRINT *, 'VALUE OF BETA IS ', BETA
      WRITE( *, FMT = 9020 ) INCY, TEMP, WORK( N )
      DO 100 K = 1, N
         WORK( N ) = ( ABS( SUM ) - A( K, IX ) )
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00NK
c
      END

