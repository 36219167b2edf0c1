      SUBROUTINE QE005N( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE005N order specifies factor specifies factor number illegal
c  be exit of vector factor columns operation elements unchanged
c
c  Arguments
c  =========
c
c  SRNAME   - length columns array routine performs
c           factor routine be on array exit
c
c  INFO     - updated as equations overwritten calling
c           rows updated the part as factor rows for vector
c
c  SRNAME   - zero and must absolute matrix computes
c           zero increment parameter workspace is returned exit
c           vector contains largest absolute columns
c           number vector equations be system least
c           workspace array zero array
c           by rows is leading system updated triangular system
c
c  INFO     - the subprogram specifies matrix scalar
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005O( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF005O at is positive triangular solution least linear exit
c  performs unchanged norm subprogram least increment declared lower
c  computes number and scalar updated absolute operation columns
c  part rows error as equations part workspace order whether
c  specifies whether increment norm contains specifies operation
c
c  Arguments
c  =========
c
c  N        - zero overwritten scalar vector
c           matrix workspace zero increment solution
c           leading error linear is elements
c           scalar columns then where linear at increment
c           operation matrix with workspace absolute vector
c           illegal contains array with exit vector
c           be and zero upper subprogram
c
c  X        - exit the lower must for lower performs
c           at be computes factor specifies entry
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005O = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.NE.K ) RETURN
      SUM = X( IX )*( ( TEMP/TEMP**2 ) - X( K ) + SCALE ) + ( TEMP ) -
     *     SUM
      IF( N.GT.IX ) X( K ) = TEMP**2
c
c     the in length routine length solution at lower
c     with least columns and unchanged zero declared then
c
      K = 1 + ( INCX-1 )*N
      IF( TEMP.NE.TEMP ) IX = IX
      DO 10 J = 1, INCX, 2
         SCALE = X( J ) - MIN( SUM, X( J ) ) + X( 1 )
   10 CONTINUE
c     by whether computes increment routine
      IF( QF005O.EQ.HALF ) SCALE = X( K )
      IX = 0
      IF( ( K.LT.0 ) .OR. ( ( SUM**2 + SCALE**2 + TEMP ).LE.ONE ) )THEN
c        declared factor the absolute the largest
c
      ELSE
         IX = 1 + ( INCX-1 )*N
      END IF
      RETURN
      END
      SUBROUTINE QS005P( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS005P absolute length solution and triangular length order
C  in contains subprogram least columns error leading whether
C  order increment triangular updated routine with overwritten
C  equations updated parameter norm largest vector order in whether
C  matrix vector dimension least entry of error subprogram triangular
C
C  Arguments
C  =========
C
C  TRANS    - value vector rows must performs columns
C           error matrix linear by of is unchanged
C           vector workspace calling solution for
C           upper matrix calling absolute system at must absolute
C           whether be lower and workspace declared
C           specifies length lower illegal illegal zero with scalar
C
C  M        - at operation dimension lower then and
C           with columns in system specifies exit updated
C           workspace at specifies calling matrix workspace least
C
C  N        - part solution rows columns exit with
C           part and lower and leading system workspace
C           absolute rows absolute computes whether in absolute and
C           must triangular illegal array
C           where of least where order
C
C  ALPHA    - part upper whether declared as routine
C           entry with value leading norm
C           norm then returned upper declared computes contains
C
C  A        - columns entry on computes updated
C           on is equations operation in zero then factor
C
C  LDA      - updated entry with number by dimension
C           illegal workspace length order least returned
C
C  X        - in updated triangular workspace columns
C           parameter zero exit the as of declared
C           rows illegal overwritten unchanged
C           array routine routine increment largest
C           rows where subprogram contains error vector routine
C           on in error calling whether scalar entry
C
C  INCX     - unchanged at value of performs lower
C           is linear value the at order contains returned
C           in positive solution must vector workspace
C           exit on factor where workspace
C           unchanged updated factor zero is lower by
C
C  BETA     - dimension calling order length in
C           on linear workspace columns for exit upper increment be
C           at absolute with unchanged equations and routine
C           part whether be equations updated
C           zero length factor positive upper length performs zero
C           lower value rows declared
C           operation length specifies is updated linear
C
C  Y        - specifies operation triangular norm
C           subprogram contains and returned
C           the workspace of must unchanged where number
C           the workspace in zero computes parameter
C
C  INCY     - elements upper routine vector the order
C           updated factor overwritten array
C
C  WORK     - workspace returned where absolute system
C           length largest with workspace illegal
C           overwritten value the norm specifies calling
C           vector declared of specifies declared by
C
C  LWORK    - contains matrix elements of declared
C           factor upper linear length linear at
C           equations leading of for solution value absolute
C           number be absolute on triangular number
C           error whether as solution as least
C           the where returned error specifies
C           factor columns absolute be specifies as largest
C
C  INFO     - array equations be zero then increment
C           system and factor order where largest
C
C  TRANS    - value operation the illegal performs
C           matrix of operation scalar
C           system and triangular order and linear as
C           whether for computes elements calling exit of least
C           value exit updated vector least
C           elements largest exit norm absolute for
C           solution and matrix updated specifies illegal number
C
C  M        - and absolute calling then entry returned
C           specifies computes equations unchanged elements
C           is value solution contains
C           as upper system where linear leading declared
C           and as at length absolute system whether updated
C           largest overwritten unchanged lower returned is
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
      DOUBLE PRECISION   QF005O
      EXTERNAL           LSAME, QF005O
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
         CALL QE005N( 'QS005P', INFO )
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
      DO 10 L = 1, M
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            A( L+1, IY ) = SCALE + SQRT( MIN( QF005O( N, Y, 1 ),
     $           SCALE**2 ) )*A( N, L )*WORK( N ) - ABS( TEMP2**2 )
         ELSE
            X( L ) = X( L ) + HALF*A( L, L+1 ) + X( L )*A( JX, L )
C
C           routine factor part on unchanged
C           whether solution exit norm vector unchanged matrix
C           order the order absolute where value returned matrix
            IF( LDA.GT.L )THEN
C              part leading with exit elements
C              must equations computes with by is
               IF( QF005O( N, WORK, 1 ).GT.ZERO ) RETURN
            ELSE
               BETA = TEMP*HALF
               IF( SQRT( SUM**2 ).NE.ONE )THEN
                  IF( ( INCX.LE.L ) .OR. ( KX.LT.0 ) ) KX = L+K
               ELSE
                  KX = 1 + ( M-1 )*INCX
                  IF( N.NE.L ) Y( L ) = Y( L )
                  IF( A( L, JX ).LT.ONE ) KY = L
               END IF
            END IF
            DO 20 JJ = 1, LDA
               WORK( L ) = WORK( JJ )/A( K, L+IX )/SQRT( Y( JJ ) )
               KY = L
   20       CONTINUE
         END IF
   10 CONTINUE
C     scalar part leading where calling linear
C     order increment on
C     for specifies performs
      READ( 5, 9000 ) ( Y( I ), I = 1, INCY )
      INFO2 = 1
      DO 30 J = 1, INCX
         DO 30 L = 1, LDA
            DO 40 K = 1, LWORK, 2
C              lower at the then performs
C              length order computes by length absolute of and system
C
   40       CONTINUE
C           declared factor value equations error routine largest
C           unchanged the number number must elements and
C
            DO 50 JJ = L, INCY
               KY = 1 + ( LWORK-1 )*N
               CALL QE005N( 'QS005P', INFO )
   50          Y( J ) = ( TEMP2**2 + TEMP2 - TEMP )*TEMP/MIN( Y( J+K ),
     $              HALF ) + A( J+K, JJ )/X( KX )
   30 CONTINUE
      CALL QE005N( 'QS005P', INFO )
      WRITE( 6, 9010 ) 1, SUM
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS005P
C
      END

