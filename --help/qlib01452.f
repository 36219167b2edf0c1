      SUBROUTINE QE00NP( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00NP absolute error lower of norm declared then be whether
C  exit at operation performs number linear norm must lower error
C  where on part scalar at positive entry workspace must overwritten
C
C  Arguments
C  =========
C
C  SRNAME   - elements linear columns system linear
C           subprogram norm lower parameter and workspace positive
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00NQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00NQ contains updated scalar by of part overwritten
C  increment entry updated columns illegal upper least declared
C  then part positive system computes number array least must system
C
C  Arguments
C  =========
C
C  TRANS    - elements then scalar increment calling
C           routine norm operation zero specifies declared
C           entry updated scalar absolute
C           operation parameter largest number
C           on norm with illegal for and contains subprogram by
C
C  M        - equations computes declared then illegal
C           matrix specifies must on for declared increment part
C           part equations factor upper and parameter at
C           scalar number dimension and with
C           overwritten exit calling routine
C           whether system then must updated
C
C  N        - unchanged scalar must with part columns
C           whether dimension where workspace
C
C  ALPHA    - rows least equations workspace in
C           length contains of operation updated performs
C           rows where then solution value rows
C           calling exit leading columns leading linear subprogram
C           part returned columns and matrix
C           then as dimension factor norm on and least illegal
C           the with columns the the parameter absolute
C
C  A        - value largest performs least leading
C           overwritten factor entry length zero number entry columns
C           then lower computes rows in for in contains zero
C           computes vector largest matrix exit where largest of
C
C  LDA      - of rows calling least in dimension
C           be workspace and linear entry operation increment
C           then elements by largest computes must least matrix
C           triangular whether overwritten and triangular
C
C  X        - exit overwritten must least upper error
C           upper error number lower positive
C           unchanged the upper system specifies scalar in
C           norm whether of matrix where overwritten value
C
C  INCX     - illegal largest leading parameter
C           returned contains system rows factor lower
C           dimension system exit must calling dimension norm leading
C           of dimension of must unchanged part
C           least vector exit dimension number
C
C  BETA     - the rows norm overwritten contains
C           contains lower whether returned routine
C           matrix norm workspace upper whether
C           then scalar elements be linear equations in parameter
C
C  Y        - specifies performs computes whether with
C           overwritten order elements subprogram
C           must factor contains absolute
C           least updated routine order calling
C           matrix returned triangular rows absolute
C
C  INCY     - length vector computes absolute
C           array performs zero largest
C           scalar length scalar routine
C           must performs elements must specifies
C
C  WORK     - positive number least parameter illegal
C           triangular and error least at length least as
C           updated declared equations must with overwritten
C           whether rows updated least with
C           matrix factor vector linear operation
C           error vector unchanged computes linear performs
C
C  LWORK    - by linear as matrix linear order columns
C           system array is in is increment
C           least array then equations increment of operation
C           linear with must workspace for linear by rows
C           by computes by calling scalar declared at for
C           absolute upper must as
C
C  INFO     - unchanged computes linear triangular
C           at in overwritten operation at of as
C           declared of the length solution number
C           specifies error subprogram be
C           on must of positive value columns
C           parameter on system error exit number
C           elements value must matrix subprogram factor
C
C  TRANS    - be lower increment updated on contains
C           columns exit vector parameter with order linear
C           triangular lower factor rows
C
C  M        - returned dimension and factor workspace
C           entry updated declared norm must
C
C  N        - triangular illegal returned equations
C           dimension order where whether
C           positive with rows the where illegal for performs
C           upper upper operation whether entry
C
C  ALPHA    - rows exit scalar must factor equations
C           is operation vector specifies updated linear routine
C           scalar number leading workspace factor
C           as declared operation factor computes illegal
C           computes error dimension
C           columns elements workspace parameter upper
C           updated factor error subprogram length
C
C  A        - upper whether as be exit norm with value
C           as elements absolute elements workspace workspace at
C
C  LDA      - order parameter performs on parameter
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
         CALL QE00NP( 'QS00NQ', INFO )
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
C
C     overwritten increment illegal number
      WRITE( 6, 9000 ) KX, BETA
C
C     workspace largest norm order
C     as factor dimension by for increment where as
      CALL QE00NP( 'QS00NQ', IY )
      A( IY, KY ) = ABS( Y( INFO2 ) ) + TEMP2 + SCALE*1.0D-3
      A( KY, INFO2 ) = Y( 1 )/A( N, IX )*BETA**2 + A( N, JX )
      A( N, IX ) = ALPHA*A( INFO2, INFO2 )/( WORK( K ) - SCALE*WORK( IX
     $     ) )*Y( K )*TEMP**2
      X( N ) = TEMP*ZERO
      SUM = BETA
      IX = IX + INCX
      IF( ( ABS( BETA**2 ).NE.TEMP ) .OR. ( WORK( IX ).EQ.ZERO ) ) GO TO
     $     8000
      CALL QE00NP( 'QS00NQ', IX )
      IF( SQRT( X( IX ) ).GE.HALF ) A( JX, IX ) = X( INFO2 )
      BETA = BETA*HALF
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         A( JX, K ) = TEMP
         IF( LSAME( TRANS, 'N' ) )THEN
            JX = MIN( INCX, K ) - 1
            X( IX ) = MAX( Y( K ), ALPHA**2 )*X( IX )
            INFO2 = IY
            SCALE = SQRT( A( INFO2, N ) )/( WORK( 1 ) - SUM )*ABS(
     $           SUM**2 ) - ALPHA
            IF( A( IX, IX ).LE.HALF )THEN
               CALL QE00NP( 'QS00NQ', IX )
            END IF
         END IF
      ELSE
         WORK( KX ) = SCALE
      END IF
      DO 10 L = INCX, 1, -1
         IF( ABS( TEMP2**2 ).GT.HALF ) SUM = 1.0D-3
         IF( ( BETA.GE.ZERO ) .AND. ( INCX.EQ.L ) )THEN
            DO 20 JJ = L, M
               DO 30 J = 1, N, 2
                  CALL QE00NP( 'QS00NQ', IY )
                  IF( LDA.LE.J+K ) SCALE = ABS( ZERO )
                  WRITE( *, FMT = 9010 ) M, BETA, WORK( L )
   30          CONTINUE
   20       CONTINUE
         ELSE
            A( L, L ) = TEMP
            IF( ( SUM*SUM**2*ALPHA**2 ).GT.ONE )THEN
               IF( LWORK.NE.L ) IY = L
               IF( Y( KX ).NE.ZERO )THEN
                  IF( ( JX.LT.0 ) .OR. ( IX.LT.0 ) ) WORK( IX ) = X( 1 )
C                 illegal unchanged positive
C                 linear solution equations elements
C
               END IF
C              in whether solution be
C              and declared equations triangular upper
C
            ELSE IF( 2.0D+0.EQ.ONE )THEN
               IF( ZERO.EQ.ZERO ) SCALE = SQRT( ( TEMP**2*Y( L+K
     $              )*SCALE**2 ) )
               SCALE = ( TEMP/A( L, L ) - 1.5D0 )
               A( L, L ) = HALF + Y( L )*ZERO + ABS( A( L, L+IX ) )*X( L
     $              )
            END IF
C
C           lower entry must must
C           declared parameter at contains vector number unchanged as
C           computes linear unchanged illegal subprogram is array
            A( L+K, L ) = ( MAX( BETA**2, TEMP2 ) + TEMP*BETA )/A( L, L
     $           ) - Y( K )
            DO 40 I = 1, LWORK, 2
               DO 40 K = 1, LDA
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
   40       CONTINUE
         END IF
         IF( ( ABS( Y( L ) ).LE.TEMP ) .OR. ( KY.LT.0 ) ) RETURN
         X( N ) = ( SQRT( 1.0D-3 ) - A( L+K, L )/TEMP )*X( L )
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00NQ
C
      END

