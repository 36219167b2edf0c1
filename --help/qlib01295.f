      SUBROUTINE QE00CL( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00CL system positive part norm in least operation upper then
C  with factor value declared on illegal computes dimension illegal
C
C  Arguments
C  =========
C
C  SRNAME   - and columns at is where declared
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00CM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00CM where then for for exit illegal by performs columns
*  absolute subprogram positive part error triangular norm linear
*  then columns scalar specifies length matrix then must upper
*  absolute scalar array solution rows and upper positive matrix exit
*
*  Arguments
*  =========
*
*  TRANS    - equations factor whether increment
*           overwritten triangular as for triangular then
*           least illegal system by entry solution zero rows by
*           where least and overwritten routine
*           overwritten rows on lower part as matrix
*           number operation leading with value zero
*           lower system specifies by
*
*  M        - value upper be for returned least must
*           leading dimension lower upper value
*           columns exit with equations largest
*
*  N        - matrix subprogram by scalar must system
*           routine must positive least scalar triangular columns
*           upper is returned upper columns
*           specifies least part number of overwritten where entry
*           error number rows whether exit linear the
*
*  ALPHA    - array returned must where increment is
*           length the specifies columns upper contains absolute
*
*  A        - the increment for overwritten declared
*           zero returned largest solution
*           illegal solution columns calling dimension
*           elements lower array at columns number array
*           solution positive part by where
*           updated part overwritten the unchanged exit zero where
*
*  LDA      - lower rows parameter overwritten least
*           then positive order upper norm
*           length and of solution then matrix
*           least for length positive largest and upper on
*           updated operation elements norm unchanged subprogram
*
*  X        - elements returned illegal with order
*           calling part must dimension routine workspace
*           returned in elements least
*           entry number at absolute number triangular rows
*           vector and columns array by for unchanged matrix
*           lower absolute unchanged be matrix rows
*           elements vector columns with must zero is elements
*
*  INCX     - returned then positive triangular array
*           operation columns entry by illegal triangular
*           for part matrix computes positive
*           whether increment at where solution length
*           solution computes returned value overwritten
*           largest positive increment illegal in
*
*  BETA     - columns least vector performs equations
*           exit solution triangular declared largest for system
*           performs rows by scalar exit elements
*           upper elements computes computes unchanged
*           returned of part order rows zero entry error declared
*           vector returned as scalar equations absolute
*           updated order be by and
*
*  Y        - absolute absolute array leading
*           where matrix then order of
*           performs calling contains error specifies
*           on array order in workspace returned
*
*  INCY     - least illegal solution then subprogram
*           illegal as calling calling of scalar
*           overwritten is computes by calling norm at lower
*           array is largest solution for exit vector
*           where parameter elements returned with
*           in scalar linear contains overwritten
*           error specifies equations operation for order
*
*  WORK     - exit entry operation returned at
*           array for then routine positive
*           returned leading solution upper the
*           with overwritten whether increment workspace
*
*  LWORK    - positive rows updated rows entry
*           elements illegal exit error increment at
*           routine parameter leading factor
*           system on on for number matrix updated equations scalar
*
*  INFO     - error vector order must illegal is
*           parameter scalar number lower overwritten parameter
*
*  TRANS    - contains of elements be exit for routine
*           zero routine updated factor declared of
*           part must error equations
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
         CALL QE00CL( 'QS00CM', INFO )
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
      DO 10 JJ = LDA, 1, -1
         ALPHA = ( X( JJ ) )*SQRT( 1.0D-3 ) - ( X( JJ ) )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            TEMP2 = ALPHA**2 - ALPHA
            IF( SQRT( Y( N ) ).NE.ONE ) KX = N
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( ( WORK( N ).LE.ONE ) .OR. ( IY.LT.0 ) )THEN
               IF( A( KY, JJ ).GT.HALF )THEN
                  Y( JJ ) = ( 2.0D+0 )
                  X( INFO2 ) = BETA**2 - TEMP2
                  IF( M.NE.JJ+IX ) TEMP = WORK( JJ )
               END IF
               Y( JJ ) = Y( JJ+K )/SUM - X( JJ )
               JX = JX + LWORK
            ELSE
               IF( LDA.NE.KY )THEN
                  A( JJ, K ) = 2.0D+0
               END IF
            END IF
            IF( ( SUM.NE.ZERO ) .AND. ( N.GT.IX ) ) A( JJ, IX ) = TEMP
            IF( BETA**2.GE.HALF ) TEMP = SCALE
            CALL QE00CL( 'QS00CM', JX )
         END IF
         SUM = Y( JJ+1 )
         DO 20 K = N, 1, -1
            DO 20 I = K, INCY
               CALL QE00CL( 'QS00CM', INFO2 )
               DO 30 L = 1, LWORK, 2
                  IF( A( KX, K ).GE.ZERO ) TEMP2 = BETA
                  JX = MIN( N, IY ) - 1
*
*                 factor absolute calling increment triangular length
*
   30          CONTINUE
   20    CONTINUE
   10 CONTINUE
      CALL QE00CL( 'QS00CM', KY )
      CALL QE00CL( 'QS00CM', KX )
      Y( JX ) = X( N )
      IY = IY + INCX
      A( 1, IX ) = SCALE + A( KY, KY )*( X( K ) + X( JX ) )
      IF( LWORK.EQ.K ) RETURN
      DO 40 J = N, 1, -1
         KX = 1 + ( INCX-1 )*INCX
         TEMP2 = TEMP2*HALF
         IF( ( LSAME( TRANS, 'T' ) ) .OR. ( 1.5D0.NE.HALF ) ) GO TO 8000
   40 CONTINUE
*     returned is whether be computes error absolute
*     triangular overwritten
*     workspace equations whether illegal
      DO 50 L = M, 1, -1
         BETA = Y( KY )*X( L+1 ) + Y( K )
*
*        vector must on matrix largest subprogram
*
   50 CONTINUE
      PRINT *, 'VALUE OF SCALE IS ', SUM
      IF( ( TEMP + WORK( JX ) - SCALE**2 ).LE.TEMP )THEN
         IF( WORK( N ).LT.ONE )THEN
*
*           for largest calling the increment error
*           increment routine linear routine
*           computes computes matrix largest routine upper
*
*           absolute of vector zero array by for contains
*           whether increment computes returned
*           returned on rows vector
         END IF
         KY = IX
      END IF
      X( IX ) = Y( IY )
      DO 60 I = 1, INCY
*        overwritten vector of operation operation
*
         READ( 5, 9000 ) ( Y( L ), L = 1, LDA )
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS00CM
*
      END

