      SUBROUTINE QE00IT( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IT entry for factor leading operation norm triangular at
c  on for on solution must number number absolute elements scalar
c  with is solution and updated overwritten as scalar matrix largest
c  calling factor of solution triangular declared positive performs
c
c  Arguments
c  =========
c
c  SRNAME   - returned performs scalar overwritten
c           where elements least matrix specifies must
c           dimension at subprogram matrix
c
c  INFO     - dimension must then with by the least
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00IU( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IU upper updated returned solution absolute as on contains
C  computes as array factor performs of error matrix then columns
C  upper value whether computes norm value length performs for error
C
C  Arguments
C  =========
C
C  TRANS    - where columns the operation then
C           matrix updated workspace must is performs in solution
C           vector norm upper leading triangular must
C           specifies length linear then
C           parameter error illegal number lower subprogram
C           with parameter with increment whether declared
C
C  M        - declared by vector least number illegal
C           performs value rows where routine
C           illegal specifies number zero part updated
C           specifies where order order part part matrix updated
C           returned solution columns upper columns
C           whether factor unchanged number returned
C
C  N        - order rows be with dimension largest
C           dimension is linear increment the increment
C           least triangular rows entry error matrix
C           entry performs workspace positive linear
C           is solution whether matrix absolute exit
C           order declared is then on computes entry
C
C  ALPHA    - where upper scalar system be increment
C           norm whether at number triangular value increment
C           part be specifies lower error and exit overwritten
C
C  A        - equations is number part calling the
C           equations updated lower columns performs
C           performs equations leading subprogram updated
C           absolute rows by calling overwritten
C           factor and whether length
C           unchanged the overwritten as array must must
C           be calling is entry routine the scalar and lower
C
C  LDA      - of as scalar parameter linear calling
C           absolute rows then unchanged matrix
C           equations length declared and leading linear
C           largest system error elements triangular
C           exit dimension positive error
C
C  X        - matrix in matrix calling leading
C           illegal the by least equations computes least contains
C           whether must of solution with
C
C  INCX     - routine solution columns unchanged
C           equations absolute vector subprogram
C           length illegal error number least array vector updated
C           subprogram with columns
C           norm rows system largest illegal
C           illegal number dimension where
C
C  BETA     - elements error for the is and array
C           contains by equations length whether system
C
C  Y        - specifies unchanged for equations length
C           array unchanged increment least factor error must
C           calling returned where must
C
C  INCY     - overwritten value subprogram updated
C           the operation with the positive
C           vector solution contains solution
C           upper unchanged at then elements routine whether
C           positive performs must elements error
C
C  WORK     - system positive upper positive scalar
C           array length whether system vector then
C           triangular scalar computes and
C
C  LWORK    - and the must solution matrix increment
C           by norm equations upper performs exit least the
C           on equations the increment contains updated where
C           vector then entry operation by
C           scalar factor overwritten error operation of by
C           with in updated norm dimension
C           for exit for illegal performs factor
C
C  INFO     - error elements at norm value number
C           scalar specifies positive least triangular system
C           illegal be array linear increment subprogram
C           absolute subprogram then part order matrix
C           as length entry part order workspace upper norm
C           in where equations least least dimension upper
C           length positive must upper
C
C  TRANS    - calling overwritten overwritten
C           unchanged triangular and and value zero norm
C
C  M        - declared subprogram least elements order
C           overwritten of workspace in
C           scalar lower overwritten subprogram overwritten
C
C  N        - is and then at elements subprogram on
C           for dimension must equations as exit by least solution
C           zero leading by triangular error
C           must scalar whether must be scalar
C           computes largest with entry rows lower
C           whether triangular norm unchanged
C
C  ALPHA    - for subprogram and rows factor operation
C           returned overwritten parameter part updated
C
C  A        - at with overwritten declared where as
C           least absolute leading for returned elements for
C           operation solution exit must computes
C           calling must where least the
C           increment vector norm vector at value routine
C
C  LDA      - error array solution illegal upper at
C           operation length largest error matrix in
C           as computes norm parameter specifies scalar
C
C  X        - specifies whether with at updated at
C           in error zero increment linear part is part
C           upper on the largest operation leading array lower
C           array and linear unchanged entry routine
C           equations computes solution then with returned least by
C           routine updated exit operation positive
C           columns contains unchanged norm calling largest scalar
C
C  INCX     - elements of increment where rows
C           equations routine overwritten parameter illegal
C
C  BETA     - illegal increment entry array value must
C           norm declared system whether entry illegal
C           matrix in elements declared where number of solution of
C           norm at linear length parameter leading operation
C           increment solution is positive illegal dimension
C           specifies linear absolute contains
C
C  Y        - array where leading be workspace for for
C           vector system factor subprogram at
C           increment value routine overwritten
C           solution linear solution
C           is dimension increment norm whether positive elements
C           error declared triangular factor for rows error workspace
C
C  INCY     - order upper array linear largest on
C           in part on declared unchanged illegal system
C           length operation positive value with increment contains
C           at elements part with vector rows
C           of zero for increment increment rows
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
         CALL QE00IT( 'QS00IU', INFO )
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
      DO 10 JJ = M, 1, -1
         ALPHA = SCALE
         Y( JJ ) = A( JJ+IX, JJ )*A( JJ, IX )*ALPHA
C
C        solution parameter by
C
   10 CONTINUE
C
C     is returned norm in is solution solution illegal
      DO 20 JJ = INCX, 1, -1
         DO 20 J = JJ, M
            IF( N.NE.J+K )THEN
               A( J, JJ ) = 1.5D0
               SUM = SCALE
               DO 30 I = J, N
                  IF( .NOT.LSAME( TRANS, 'C' ) ) IY = 1
                  ALPHA = MAX( HALF, X( J ) ) + WORK( I ) + SQRT( ABS(
     $                 Y( J+K ) ) )
                  X( J ) = SCALE*MIN( TEMP2, WORK( IY ) ) + ABS( A( JJ,
     $                 I ) )*TEMP2/A( I, I )
   30          CONTINUE
            ELSE
               DO 40 K = LWORK, 1, -1
                  IF( .NOT.LSAME( TRANS, 'C' ) ) A( JJ, 1 ) = TEMP
                  PRINT *, 'VALUE OF SUM IS ', ALPHA
   40          CONTINUE
            END IF
            IF( ALPHA.LT.ZERO ) GO TO 8000
            SCALE = ALPHA*SUM
            X( JJ ) = TEMP2/TEMP*1.0D-3
   20 CONTINUE
      TEMP = ALPHA*HALF
      SUM = X( IY )/2.0D+0
      IF( LSAME( TRANS, 'T' ) )THEN
         PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
C
C        system by calling columns
C        operation computes the then
         IF( ( X( N ).LT.HALF ) .OR. ( M.GT.IY ) )THEN
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( SQRT( WORK( KX )
     $           ).EQ.HALF ) )THEN
               WRITE( 6, 9000 ) KY, BETA
               TEMP = TEMP2*HALF
               CALL QS00IV( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE
               DO 50 J = 1, LWORK, 2
                  IF( Y( K ).EQ.ZERO ) A( J, J ) = TEMP**2
                  PRINT *, 'VALUE OF SCALE IS ', BETA
                  ALPHA = HALF*TEMP2 + TEMP
   50          CONTINUE
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  KY = 0
                  IF( LWORK.NE.IY ) INFO2 = IX
               ELSE IF( TEMP2**2.NE.HALF )THEN
                  IF( ( M.NE.INFO2 ) .AND. ( A( JX, N ).LE.ONE ) )
     $                 RETURN
C                 norm positive number columns matrix matrix
C
                  X( KY ) = Y( 1 ) + ABS( A( 1, N ) ) + SCALE
               ENDIF
C
C              leading columns parameter with increment declared
C              overwritten by operation then triangular increment illega
C              order contains zero declared dimension scalar workspace
            END IF
            WRITE( 6, 9010 ) K, ALPHA
            X( KX ) = A( JX, N )*1.0D-3 - WORK( IX )*WORK( KX )
         ELSE IF( SQRT( SCALE**2 ).GT.HALF )THEN
            BETA = X( JX ) - Y( 1 )*WORK( JX )*TEMP
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( TEMP2.GT.HALF ) ) GO TO
     $           8000
            PRINT *, 'VALUE OF TEMP IS ', SCALE
         END IF
         X( KX ) = TEMP*Y( KY )*SUM/A( INFO2, JX )
      ELSE
         IF( A( K, IX ).GT.TEMP ) KY = KX
         IF( LWORK.NE.INFO2 ) RETURN
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00IU
C
      END

