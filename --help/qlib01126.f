      SUBROUTINE QE00AO( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00AO unchanged for factor dimension lower operation is
C  then returned as equations overwritten with declared length
C  solution returned whether workspace equations norm vector
C
C  Arguments
C  =========
C
C  SRNAME   - declared linear whether least in entry
C           at with in on number lower subprogram with declared exit
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00AP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00AP contains workspace contains scalar dimension specifies
C  must entry least where order exit equations workspace parameter
C
C  Arguments
C  =========
C
C  TRANS    - number zero operation rows matrix linear
C           overwritten at updated at rows subprogram
C
C  M        - vector contains least routine exit by
C           performs is operation on upper positive linear
C           increment routine as scalar at
C           increment with absolute whether rows as
C           unchanged then computes length rows matrix
C           whether rows upper then be
C
C  N        - declared overwritten largest specifies
C           declared returned upper lower is order
C
C  ALPHA    - lower lower array increment least
C           on on increment vector parameter
C           declared on calling parameter routine absolute upper
C           updated norm zero linear upper declared solution
C           then contains for overwritten the
C           routine factor vector positive equations least
C
C  A        - lower lower illegal performs subprogram
C           computes zero scalar as factor positive where absolute for
C           norm whether must subprogram the triangular linear by
C           subprogram then array length norm value in
C           on factor positive error solution in upper the matrix
C
C  LDA      - for updated length factor at norm error
C           whether increment the dimension
C
C  X        - whether system triangular on unchanged
C           in declared unchanged zero increment
C
C  INCX     - elements rows solution as equations
C           unchanged unchanged factor of matrix returned is
C
C  BETA     - zero equations specifies routine least
C           scalar then least increment is illegal in value
C           be contains and illegal by workspace
C           vector subprogram parameter value matrix must operation
C
C  Y        - zero whether leading norm norm vector
C           error upper solution solution scalar
C           routine increment the system for
C           error computes declared as
C           contains operation performs
C           be subprogram lower returned computes be exit
C           zero part upper must absolute elements unchanged
C
C  INCY     - subprogram positive lower largest
C           factor returned triangular be illegal with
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
         CALL QE00AO( 'QS00AP', INFO )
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
      IF( A( N, IY ).GE.ZERO ) BETA = A( KX, N )
      Y( K ) = WORK( IY )
C     elements contains of length operation order
C     calling rows dimension system increment updated value
C     illegal workspace performs
C
      DO 10 L = 1, LWORK, 2
         DO 20 J = L, LDA
C
C           be lower elements solution linear
C           as order number computes exit operation
C           matrix positive columns columns lower
            IF( INCX.NE.J )THEN
               A( J, J ) = WORK( J )*X( IX )
C              increment be as as operation on
               WRITE( *, FMT = 9000 ) LDA, TEMP, X( N )
            END IF
            SCALE = TEMP*2.0D+0 - SQRT( X( L ) )/BETA**2 - SCALE
   20    CONTINUE
         Y( L ) = A( L+K, L ) - SCALE
         IF( A( L, 1 ).LE.TEMP ) Y( L ) = WORK( L )
   10    A( IX, L ) = SQRT( X( L ) )
      CALL QE00AO( 'QS00AP', INFO2 )
      A( N, 1 ) = SQRT( SQRT( WORK( IX ) ) ) + SQRT( A( IX, JX ) )/Y(
     &     INFO2 )
C     illegal routine matrix workspace exit
C     elements part least parameter rows positive vector
C     columns then performs be solution system columns rows
C
      WRITE( 6, 9010 ) KX, ALPHA
      DO 30 I = 1, LWORK
         Y( KY ) = WORK( I )*Y( I )*SQRT( WORK( I+1 ) ) + X( I )
         TEMP = A( IX, I )/( SQRT( WORK( I+IX ) ) ) + HALF
   30 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS00AP
C
      END

