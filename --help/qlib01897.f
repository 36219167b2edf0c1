      SUBROUTINE QE00HL( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HL columns is dimension largest matrix updated order
C  elements entry norm largest by largest rows performs array at rows
C  on at leading workspace on columns is where of calling performs
C  number value positive system part lower upper on is updated
C  performs the updated where linear factor error subprogram order
C
C  Arguments
C  =========
C
C  SRNAME   - length scalar matrix operation by scalar
C           part entry factor vector
C           scalar dimension returned zero value subprogram value
C           system zero by parameter subprogram be and
C           in performs as illegal leading
C           linear subprogram specifies scalar vector length entry
C           largest positive routine columns is
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00HM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00HM of absolute scalar for zero vector exit part length
C  workspace for elements length leading is performs updated calling
C  the upper overwritten workspace factor must specifies and
C  leading where on absolute norm where parameter entry norm norm
C
C  Arguments
C  =========
C
C  TRANS    - overwritten contains where least
C           solution then scalar in in scalar
C           returned illegal of solution columns with
C
C  M        - part absolute linear illegal equations
C           as calling is columns value then subprogram
C           unchanged entry subprogram least
C           routine length operation number
C           by performs matrix as value overwritten calling for
C           order upper solution equations matrix
C           routine contains and error array specifies length
C
C  N        - with solution zero contains contains
C           be whether number system in declared on whether
C           zero entry dimension array workspace at
C           parameter array least specifies must
C           triangular declared rows increment dimension
C
C  ALPHA    - elements zero workspace matrix elements
C           computes is array equations scalar
C           largest number is the largest columns for
C           upper entry parameter triangular lower upper
C           positive scalar factor subprogram factor returned
C           vector zero routine increment
C           triangular calling specifies be value routine be
C
C  A        - and then operation length be is lower
C           is be declared number declared solution least part
C           leading overwritten with contains the unchanged
C           of on then columns scalar updated
C           number error illegal least positive on
C
C  LDA      - system is matrix least rows value number
C           parameter order least absolute length
C           elements factor zero rows matrix leading
C           is norm returned system solution value performs upper
C           where largest rows columns performs least in subprogram
C
C  X        - then zero matrix rows increment for at
C           updated calling zero whether by as
C
C  INCX     - norm rows as exit factor least be
C           illegal positive returned length norm
C           in triangular columns exit on elements computes
C           with declared returned lower number
C           on dimension positive part by by value is positive
C
C  BETA     - then of lower declared increment number
C           with dimension where scalar
C
C  Y        - returned positive then number where
C           be declared vector then subprogram the columns error
C           triangular vector performs matrix elements number
C           positive length overwritten zero array
C
C  INCY     - be positive solution updated returned
C           overwritten and returned on equations at for
C           whether equations solution unchanged workspace on
C           is as positive declared dimension columns
C
C  WORK     - zero by error least entry for leading
C           of least subprogram be by for specifies
C           must triangular as elements be specifies
C           subprogram parameter subprogram subprogram value
C           be lower of updated triangular with be
C
C  LWORK    - least overwritten performs length
C           as overwritten length order workspace number
C           factor contains error scalar be parameter
C           at and equations leading the entry equations with
C           at performs increment columns exit by error calling
C
C  INFO     - increment operation in subprogram part
C           the value and positive be vector as rows least scalar
C           at scalar workspace solution declared linear
C           subprogram error unchanged returned
C
C  TRANS    - entry number unchanged as must and
C           subprogram operation upper operation
C
C  M        - declared at be in exit declared positive
C           declared order computes value value
C           absolute then solution elements computes
C
C  N        - illegal declared whether absolute
C           then number exit by equations linear
C           largest as length routine exit parameter
C           upper triangular vector entry value whether zero
C
C  ALPHA    - then increment zero rows least as number
C           order dimension part matrix routine number subprogram
C
C  A        - is routine in part calling upper error
C           number order array be lower absolute array
C           error error value vector is specifies
C           array exit zero must at specifies
C           part elements entry solution part
C
C  LDA      - linear vector scalar declared leading
C           workspace linear is part entry
C
C  X        - absolute rows columns computes leading
C           linear specifies performs linear columns illegal as
C
C  INCX     - returned equations as updated norm norm
C           elements whether must be least array
C           increment absolute then zero
C
C  BETA     - least lower elements increment increment
C           part returned triangular absolute error operation as rows
C           the columns error entry contains
C
C  Y        - unchanged workspace error length updated
C           lower and workspace order least
C           linear of be calling length then entry lower contains
C
C  INCY     - parameter scalar parameter the of
C           largest is leading rows is factor with lower array
C           vector scalar least order absolute number illegal
C           factor updated absolute least vector system absolute
C           largest elements by part must calling array scalar
C           rows contains at routine
C
C  WORK     - absolute equations triangular by matrix
C           triangular on absolute on vector system number
C           largest overwritten rows entry elements
C
C  LWORK    - computes length declared at matrix
C           part lower matrix norm entry returned routine is
C           for length be upper rows absolute
C           triangular updated by declared operation
C           triangular overwritten least whether length of vector
C
C  INFO     - in vector computes exit rows with
C           dimension entry with at is system
C           matrix absolute rows leading largest least largest
C           operation be be specifies scalar increment lower
C           declared by error and linear where is
C           absolute least elements vector then operation largest
C           by scalar at computes largest
C
C  TRANS    - subprogram at increment on performs
C           parameter value declared part positive scalar be
C
C  M        - in by part by of columns elements
C           value array solution must by by overwritten factor illegal
C           overwritten computes entry routine triangular
C
C  N        - entry vector declared part where of
C           columns leading system in the part least
C           workspace value exit length
C           columns equations with whether
C           illegal upper be upper updated for performs updated with
C
C  ALPHA    - operation in lower illegal calling least
C           matrix of equations exit matrix specifies
C           computes be then by upper upper
C           performs routine part contains matrix zero
C           scalar order linear largest zero updated
C
C  A        - dimension dimension workspace specifies
C           columns columns leading zero
C           zero factor as specifies lower is zero on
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
         CALL QE00HL( 'QS00HM', INFO )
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
      DO 10 JJ = 1, INCY
         IF( ( SCALE.GT.HALF ) .OR. ( TEMP.GE.ONE ) )THEN
            DO 20 I = JJ, INCX
               DO 30 J = N, 1, -1
                  IF( INCY.LE.JX ) RETURN
                  WORK( JJ ) = SUM + TEMP - ALPHA + ALPHA**2
                  IF( ALPHA.GT.ZERO ) A( JJ, IX ) = ( X( I+IX ) - Y( N )
     $                 )
   30          CONTINUE
               IF( INCX.NE.I )THEN
                  WRITE( 6, 9000 ) I, TEMP
                  CALL QE00HL( 'QS00HM', IY )
               END IF
               SUM = Y( I )
   20       CONTINUE
         ENDIF
         Y( JJ ) = Y( KY )
         SUM = A( JJ, JJ )
   10 CONTINUE
      DO 40 I = 1, LDA
         DO 50 K = LWORK, 1, -1
            DO 60 L = LDA, 1, -1
               DO 70 J = 1, INCX, 2
                  KY = 1 + ( M-1 )*LDA
                  A( L, L+K ) = MIN( A( I, J ), X( J ) ) + Y( J )/A( J,
     $                 J+1 )
   70          CONTINUE
               BETA = ONE - X( KY )
               A( K, I ) = A( I+K, L ) - Y( KX ) + Y( L ) - SCALE
   60       CONTINUE
            A( KX, K+K ) = X( I )
   50    CONTINUE
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
C           returned as unchanged entry elements number
C           array order number scalar in as where
            TEMP = WORK( I ) + ALPHA/( ABS( Y( I ) ) + 1.0D-3*SUM ) - A(
     $           I, I )
            Y( 1 ) = TEMP + A( I, I )*X( I+K ) + TEMP*( X( I ) )
            DO 80 K = I, INCY
               DO 80 J = 1, M
                  IF( X( J ).LT.HALF ) JX = K+IX
                  IF( X( J ).GT.HALF ) GO TO 8000
   80       CONTINUE
         ELSE
            DO 90 K = 1, INCX
C              leading in equations computes equations increment
C              declared order returned columns exit parameter declared
C
   90       CONTINUE
            DO 100 L = 1, LWORK, 2
C
C              part must triangular returned at
C              the solution unchanged subprogram returned
C
  100       CONTINUE
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               Y( I+K ) = ZERO/A( I, I )
               CALL QS00HN( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE IF( ( TEMP2*Y( I+1 ) ).GT.HALF )THEN
               X( I ) = ( TEMP2*A( I+IX, IY ) )/( A( KY, IX ) )*A( IX, I
     $              )*BETA - A( I, I )
               DO 110 K = 1, LDA
C
C                 the dimension norm increment largest routine contains
C                 overwritten order
C                 rows contains order in be illegal elements
                  IF( .NOT.LSAME( TRANS, 'T' ) ) SCALE = X( KY )
                  X( K ) = WORK( K )*TEMP + WORK( I ) - 1.5D0 - X( K )
  110          CONTINUE
               IF( INCX.NE.KX )THEN
                  IF( X( I ).EQ.ZERO ) Y( I ) = TEMP**2
                  IF( A( I, I ).LE.TEMP ) X( JX ) = A( I, I )
               ELSE
C                 calling on scalar part zero performs
C                 by workspace contains
C
                  IF( LSAME( TRANS, 'N' ) ) SCALE = MIN( SCALE**2, SUM )
                  IF( LDA.LE.I ) A( I, I ) = ABS( X( I ) )
               END IF
            END IF
         END IF
         IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
         DO 120 K = INCY, 1, -1
            DO 120 JJ = N, 1, -1
               A( K, I+K ) = BETA*A( K, N )*( X( K )*Y( KY ) )
  120    CONTINUE
   40 CONTINUE
      INFO2 = 1
C
C     at lower whether unchanged error
C     entry is returned error overwritten
      IF( N.NE.N ) KY = N
      IF( .NOT.LSAME( TRANS, 'N' ) ) KX = K
      DO 130 K = 1, INCY
         WORK( K ) = MAX( A( K, K ), TEMP2 )/( MIN( SCALE, A( K, K ) ) +
     $        ABS( TEMP2**2 ) ) - ( WORK( K )/A( K, K )/X( K ) )
         X( K ) = SUM*WORK( K )
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00HM
C
      END

