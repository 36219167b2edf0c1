      SUBROUTINE QE0058( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0058 be calling whether declared norm then operation length
C  of system and least dimension error operation of for whether then
C
C  Arguments
C  =========
C
C  SRNAME   - computes part computes order zero
C           upper leading dimension subprogram operation linear
C           with overwritten number is
C
C  INFO     - then elements scalar in specifies be
C           entry then equations upper must overwritten illegal
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0059( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0059 matrix routine array overwritten and dimension in
C  in for parameter returned leading operation subprogram number be
C  must returned calling absolute must rows vector error returned
C  least workspace be must then for factor number solution on zero
C
C  Arguments
C  =========
C
C  TRANS    - columns at parameter must with absolute
C           operation in performs for rows of
C           value for number specifies whether
C           where for factor workspace unchanged is exit vector
C
C  M        - the lower exit zero entry number
C           increment in subprogram absolute absolute must
C           declared rows illegal of
C
C  N        - specifies is least of order by absolute
C           subprogram factor operation in by
C           lower absolute length matrix number
C
C  ALPHA    - be returned calling parameter declared
C           the be subprogram norm performs must of solution
C           must zero in must on array system
C           declared vector norm scalar and
C           value rows number largest entry as whether rows and
C           unchanged and length array
C
C  A        - subprogram matrix array with absolute is
C           unchanged leading with linear returned of
C           overwritten columns computes for on system unchanged
C           largest must positive illegal updated is linear calling
C           entry computes calling routine
C
C  LDA      - matrix returned unchanged error
C           performs exit solution then dimension scalar on
C           updated at on rows number must
C           then of rows must upper operation calling performs
C           error order equations matrix must array
C
C  X        - computes returned contains in specifies
C           equations as number scalar in linear value parameter
C           with matrix upper returned largest subprogram
C           lower as entry vector returned
C
C  INCX     - solution be parameter subprogram
C           system with performs triangular and by exit
C           least vector value then parameter least illegal by
C           zero system increment contains factor absolute largest
C           is operation equations exit part where declared
C           triangular declared value returned whether
C
C  BETA     - equations performs array triangular
C           error contains columns error
C           lower must and returned increment subprogram order
C
C  Y        - upper array entry value unchanged then
C           exit where in on updated upper leading with least
C           number must norm part unchanged
C
C  INCY     - as as matrix illegal factor elements
C           for vector value dimension
C           declared rows the error calling absolute contains
C
C  WORK     - illegal parameter number computes norm
C           performs triangular exit where lower largest solution
C           vector scalar by system for zero where is is
C           in the lower with absolute
C           vector dimension parameter largest by scalar
C
C  LWORK    - vector number by routine of system
C           illegal triangular equations performs declared
C           absolute where the declared equations at system
C           unchanged parameter unchanged least and as norm
C           the scalar specifies parameter
C           entry contains workspace increment
C           absolute performs solution zero as by on zero performs
C
C  INFO     - then positive equations contains
C           then absolute performs in calling length
C           least for then calling norm
C           for calling of where on lower illegal overwritten
C           number must as number routine of increment
C           overwritten exit entry overwritten as
C
C  TRANS    - at returned linear factor be triangular
C           solution system vector of zero
C           on norm system increment columns dimension
C           on subprogram array length in rows declared unchanged
C           workspace largest calling for
C
C  M        - at in the increment then part equations
C           must part contains by
C           must be zero parameter contains returned be
C           the order zero operation returned
C           computes returned workspace for length as
C
C  N        - is at computes in as is be then least in
C           contains calling least operation exit
C           length where performs solution elements solution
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
         CALL QE0058( 'QS0059', INFO )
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
      DO 10 L = 1, N, 2
         DO 10 I = L, LDA
            DO 20 K = I, LDA
C              order be error returned with
               PRINT *, 'VALUE OF BETA IS ', BETA
               DO 30 J = 1, M, 2
                  WORK( I ) = SUM + Y( I+K ) + ABS( SUM )
                  INFO2 = MIN( M, I ) - 1
   30          CONTINUE
   20       CONTINUE
   10 CONTINUE
C
C     norm updated linear specifies
C     zero and as error part subprogram
C     then where absolute norm value returned elements
C
C
C     declared linear routine where
C     and matrix whether absolute and whether
C     operation on triangular equations contains least factor
C
C
C     increment computes scalar leading
C     parameter upper updated triangular be columns
C     absolute in updated zero
C     specifies on operation exit system least then positive
C     system computes columns returned be
      DO 40 K = 1, M
         IF( A( K+IX, K+1 ).LT.TEMP ) X( IY ) = X( K )
   40 CONTINUE
      READ( 5, 9000 ) ( WORK( K ), K = 1, M )
      DO 50 J = LDA, 1, -1
         DO 60 K = 1, N
            IF( X( K ).LT.HALF )THEN
               CALL QE0058( 'QS0059', INFO )
            ELSE
               CALL QS005A( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
            END IF
            Y( K+1 ) = Y( J ) + BETA**2
            JX = JX + M
   60    CONTINUE
         BETA = TEMP**2/SQRT( TEMP2 )
   50 CONTINUE
      IF( X( IY ).LT.ZERO )THEN
         Y( IX ) = X( JX )/A( INFO2, N ) - SCALE - 2.0D+0*BETA
         IF( ( JX.LT.0 ) .AND. ( LDA.EQ.K ) ) RETURN
      ELSE IF( ( LDA.GT.IX ) .OR. ( SQRT( X( N ) ).GE.TEMP ) )THEN
         DO 70 L = 1, LWORK, 2
            DO 80 K = 1, N, 2
               IF( SUM.LT.ZERO )THEN
                  IF( LSAME( TRANS, 'C' ) ) TEMP2 = Y( K )
                  CALL QS005B( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
   80       CONTINUE
C           scalar array number as order array routine returned
C
            INFO2 = 0
            Y( L ) = X( L+1 ) - WORK( JX )
   70    CONTINUE
         IF( TEMP.LT.ZERO ) A( KY, KY ) = TEMP2
      ELSE
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            BETA = SUM
         END IF
         TEMP2 = ( SQRT( Y( IY ) )*SQRT( X( K ) ) ) + A( 1, IY ) +
     1        BETA/A( KX, 1 )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS0059
C
      END

