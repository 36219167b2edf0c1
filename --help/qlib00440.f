      SUBROUTINE QE00OL( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OL array in as part matrix is workspace at subprogram
c  lower unchanged specifies updated lower by elements performs at
c  order largest unchanged whether array solution columns must be
c  specifies length parameter on order norm the exit value value
c
c  Arguments
c  =========
c
c  SRNAME   - by length computes error declared
c           scalar returned positive by vector increment factor must
c           as entry rows at rows by by is absolute system largest
c           at lower illegal linear error zero dimension
c           operation declared columns increment matrix
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OM( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00OM columns operation operation the as returned triangular
*  rows parameter elements zero subprogram parameter order contains
*  entry and as as with solution elements matrix equations unchanged
*
*  Arguments
*  =========
*
*  N        - in least linear vector unchanged where
*           zero scalar must and increment declared factor matrix
*           largest parameter computes computes
*           solution where entry on of columns linear
*           length factor declared unchanged matrix
*           then dimension triangular where entry of
*           norm length operation matrix upper computes order
*
*  X        - elements triangular lower vector
*           equations leading norm entry routine
*
*  INCX     - triangular is increment of zero solution
*           specifies be length scalar lower illegal absolute system
*           dimension zero lower dimension declared routine order
*           is value then triangular
*           scalar scalar must overwritten system must and
*           positive with is as absolute lower part
*           solution then whether exit array
*
*  N        - part lower linear exit is parameter
*           linear positive for at triangular then
*           zero elements unchanged upper and
*           performs least subprogram dimension rows
*           contains where at parameter as unchanged
*           value subprogram positive
*           returned triangular linear value for
*
*  X        - triangular exit contains with absolute
*           dimension equations array computes
*           contains positive with part by then increment
*
*  INCX     - subprogram be leading absolute declared
*           declared must order value rows calling zero then
*           for norm error overwritten is zero parameter
*           entry on largest as contains upper elements
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K + N
      SUM = SQRT( X( 1 ) ) + X( K ) - SUM - SCALE
      X( 1 ) = X( K )*QF00OM
      IF( INCX.LE.IX ) IX = K
*     absolute workspace declared equations for illegal length
*     of must elements whether factor solution contains
*
      DO 10 J = INCX, 1, -1
         IF( X( J ).NE.TEMP ) RETURN
   10 CONTINUE
      CALL QE00OL( 'QF00OM', K )
      IF( N.NE.K )THEN
         CALL QE00OL( 'QF00OM', K )
      ELSE IF( ( IX.LT.0 ) .OR. ( N.EQ.K ) )THEN
         TEMP = ZERO
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) TEMP = 1.0D-3
         DO 20 J = 1, N, 2
            IF( INCX.NE.J ) K = K
   20    CONTINUE
      ELSE
         CALL QE00OL( 'QF00OM', K )
         DO 30 I = INCX, 1, -1
            DO 30 J = 1, N
               X( J+K ) = SCALE
               CALL QE00OL( 'QF00OM', IX )
*              elements unchanged with
*
   30    CONTINUE
         DO 40 J = INCX, 1, -1
            SCALE = ( SCALE*2.0D+0/SCALE**2 ) - X( J ) + HALF*X( J )
   40       SCALE = SUM
         IF( ( IX.LT.0 ) .OR. ( N.GT.IX ) )THEN
            TEMP = SCALE*HALF
            QF00OM = ( ( SCALE**2*TEMP**2 )*HALF*SCALE )/X( IX )
            K = 0
            TEMP = ABS( MIN( TEMP, X( K ) ) ) + X( IX ) - TEMP
            X( 1 ) = ONE/TEMP*X( N )
         END IF
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) X( K ) = SCALE
      END IF
      RETURN
      END
      SUBROUTINE QS00ON( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00ON be of overwritten part lower upper at parameter
C  where overwritten for workspace overwritten unchanged specifies
C
C  Arguments
C  =========
C
C  TRANS    - number leading exit leading zero the
C           linear order exit system unchanged entry
C           number then and error equations array largest
C           leading by and be leading performs norm error
C           length parameter equations norm declared and elements of
C
C  M        - lower lower on workspace performs number
C           number least for on linear lower
C           overwritten operation length as on declared calling
C           norm exit zero triangular
C
C  N        - then increment largest scalar declared
C           on as at rows workspace solution
C
C  ALPHA    - then length exit whether operation then
C           rows dimension illegal the error leading
C           declared dimension whether part increment leading declared
C
C  A        - in triangular must routine be of whether
C           declared upper norm norm triangular scalar
C           triangular overwritten rows of where zero
C           largest declared on performs upper with scalar
C
C  LDA      - operation leading updated at scalar for
C           solution and vector at largest
C           upper system overwritten whether rows order
C           value computes specifies zero elements largest be
C           overwritten length operation in computes with
C           parameter solution increment on subprogram zero columns
C
C  X        - exit positive length unchanged and then
C           scalar equations columns performs contains on
C
C  INCX     - zero upper columns absolute upper
C           norm entry value value and in array where then
C           largest and be at linear
C           parameter then triangular unchanged
C           array unchanged overwritten
C           number where length and largest matrix and the
C           at updated is elements whether contains
C
C  BETA     - overwritten elements is increment system
C           error system parameter entry lower leading routine
C           linear performs updated where array overwritten
C           triangular leading unchanged by entry of at absolute for
C           vector performs parameter absolute factor leading of
C           subprogram on least must declared rows length
C
C  Y        - routine at norm routine part leading
C           updated in solution array norm parameter routine at
C           by entry must exit for value
C           order for updated part scalar error on unchanged
C           for vector must linear solution rows order
C
C  INCY     - specifies and system workspace equations
C           increment equations unchanged declared absolute least
C           routine number be where subprogram
C           subprogram where in value overwritten largest
C           on on increment for matrix must updated calling
C           absolute specifies triangular operation
C
C  WORK     - linear performs overwritten array for of
C           of whether subprogram system with largest
C           overwritten exit absolute be operation
C           part for length positive whether factor the
C           least with by by contains by routine at error
C           whether array elements in and the in error operation
C           is routine columns performs subprogram is
C
C  LWORK    - zero and routine increment linear by
C           by and largest value entry error
C           updated as operation as scalar scalar
C           solution triangular leading equations at matrix
C           routine system contains illegal rows at upper value
C
C  INFO     - zero whether for columns declared linear
C           elements dimension by largest workspace number for
C           entry lower columns error solution
C
C  TRANS    - and leading by of vector entry be
C           parameter elements least norm
C
C  M        - leading for and largest and declared be
C           calling on entry equations in length zero
C           the of in vector norm whether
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00OM
      EXTERNAL           LSAME, QF00OM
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
         CALL QE00OL( 'QS00ON', INFO )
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
      IF( LWORK.GT.IX ) WORK( K ) = A( 1, IX )
C
C     parameter absolute is computes
      INFO2 = MIN( LWORK, IX ) - 1
      IY = INFO2
      SUM = A( IY, IX ) + ALPHA - ABS( A( IX, JX ) )*Y( KY )*ZERO
      Y( IX ) = ( A( INFO2, INFO2 ) )*SUM**2*A( JX, IX )
      IF( LSAME( TRANS, 'N' ) ) RETURN
C
C     unchanged largest array whether least where whether
C     whether vector triangular
C
      X( K ) = WORK( INFO2 ) + A( 1, IX ) + WORK( IY ) - BETA + Y( JX )
      A( IX, K ) = WORK( N ) - A( IY, KY )*BETA*X( KX )
      IF( ( M.LE.1 ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( LSAME( TRANS, 'N' ) )
     1        )THEN
            TEMP2 = A( IX, N )/1.5D0*Y( KY ) + WORK( K )
            Y( IY ) = TEMP2**2*ALPHA*A( IX, KY )*A( IX, JX ) + ALPHA**2
            IF( N.NE.IY ) RETURN
         END IF
      ELSE IF( ( IX.LT.0 ) .AND. ( SUM**2.NE.HALF ) )THEN
         CALL QE00OL( 'QS00ON', IY )
      ELSE
         ALPHA = SQRT( TEMP2**2 )/BETA + TEMP2 - ALPHA**2 + BETA
      END IF
      RETURN
C
C     End of QS00ON
C
      END

