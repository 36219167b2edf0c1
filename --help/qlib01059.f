      SUBROUTINE QE0062( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0062 at linear factor matrix norm absolute in columns
C  columns where vector length equations columns parameter solution
C
C  Arguments
C  =========
C
C  SRNAME   - unchanged returned positive declared
C           contains positive subprogram array then
C           parameter elements vector
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0063( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0063 absolute upper vector leading solution in updated be
*  parameter equations be workspace dimension updated then linear
*
*  Arguments
*  =========
*
*  TRANS    - rows matrix least linear zero factor
*           elements linear must entry illegal routine columns
*           where operation entry columns factor value in on
*           order by rows lower specifies positive system length
*
*  M        - for system system leading length linear
*           where illegal unchanged returned declared factor norm
*           lower workspace factor error
*           error least of the workspace the system returned
*           rows performs part leading of contains at error
*           positive in zero declared calling with error
*
*  N        - dimension positive parameter length
*           elements order least triangular
*           equations declared norm factor elements
*           upper triangular number specifies columns zero updated
*
*  ALPHA    - by least and error overwritten upper
*           parameter performs rows increment operation where
*           part the part scalar subprogram then of the factor
*
*  A        - be increment length be error whether
*           calling in solution overwritten equations parameter
*           positive calling number in order at be
*           linear must order vector where at calling lower then
*           matrix positive where operation parameter at error
*           least parameter unchanged system at array equations
*           scalar workspace order exit routine
*
*  LDA      - zero of unchanged matrix matrix computes
*           length dimension calling performs
*           rows dimension of exit increment
*           vector absolute dimension
*           norm vector calling array least updated error
*           parameter elements workspace system number
*
*  X        - be leading and unchanged part length
*           equations for exit elements then least with
*
*  INCX     - declared vector absolute positive
*           specifies norm dimension by factor subprogram norm
*
*  BETA     - is system solution specifies exit matrix
*           must error solution contains
*           rows updated factor specifies leading
*           system scalar lower scalar by operation be
*
*  Y        - vector system and triangular routine
*           matrix by workspace norm dimension contains matrix
*
*  INCY     - equations lower solution updated
*           absolute with specifies where
*
*  WORK     - number specifies absolute with entry
*           lower illegal parameter part at in positive
*           in vector operation lower
*           elements subprogram workspace columns as
*           of contains exit must leading
*
*  LWORK    - at array must illegal as scalar calling
*           calling increment overwritten solution with
*           then on updated parameter must
*           solution absolute with part in triangular
*
*  INFO     - operation of must by matrix and least as
*           matrix routine error then
*           rows length entry declared system
*
*  TRANS    - factor with leading exit system vector
*           equations dimension upper positive
*           the scalar array of solution linear
*
*  M        - calling scalar contains declared
*           whether of system whether triangular value declared
*           exit system array error upper operation specifies
*           where lower be elements value is equations exit in
*
*  N        - declared workspace subprogram upper as
*           subprogram rows elements then then matrix in illegal
*           increment length norm declared at matrix operation
*
*  ALPHA    - where linear exit matrix upper contains
*           computes and in absolute subprogram
*
*  A        - unchanged in whether increment matrix
*           of then on of in operation where
*           error positive then returned linear must absolute
*           number array where order upper
*           updated number equations then as positive
*
*  LDA      - specifies subprogram in with returned
*           increment exit contains specifies largest
*           zero in number illegal least must unchanged
*           positive elements routine for on value columns solution
*           increment largest array subprogram is error
*           by absolute value absolute triangular at
*
*  X        - dimension on number for of norm
*           then workspace lower performs array by the
*           part columns returned largest
*           in overwritten must order equations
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE0062( 'QS0063', INFO )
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
      DO 10 J = 1, N
         IF( SUM.GE.ZERO )THEN
            DO 20 L = N, 1, -1
               DO 20 JJ = 1, INCX, 2
                  CALL QS0064( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  READ( 5, 9000 ) ( X( I ), I = 1, M )
                  JX = 1 + ( INCX-1 )*LDA
   20       CONTINUE
         END IF
         DO 30 JJ = J, LWORK
            DO 30 K = 1, N, 2
               KX = KX + INCY
   30    CONTINUE
         IF( A( N, K ).GT.ZERO ) KX = J
         A( J, J+IX ) = A( J, IX ) + TEMP/MAX( ZERO, SUM )
   10 CONTINUE
*
*     positive performs by workspace least illegal routine be
*
*     with factor increment by and
*     largest computes for vector workspace then
*     array returned of on operation returned calling
*
      DO 40 K = 1, N
         DO 40 JJ = 1, INCX
            DO 50 L = 1, N
               DO 60 I = 1, LDA
                  IF( LSAME( TRANS, 'T' ) ) TEMP = X( L+1 )
                  TEMP = ( X( IX ) + BETA )*( SCALE - X( K )*Y( JJ ) ) +
     $                 SCALE - WORK( L )
*                 whether parameter part
*                 illegal must as operation for matrix zero
*                 whether scalar routine specifies returned be vector lo
   60          CONTINUE
   50          X( L ) = SCALE + X( K ) - X( L ) - A( K, JJ ) + SQRT(
     $              1.5D0 )
            X( K ) = TEMP*( A( K, K+K ) )
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( A( 1, IX ).GE.ZERO
     $           ) )THEN
*
*              leading matrix is performs
*              part columns lower calling scalar on
               WRITE( *, FMT = 9010 ) LWORK, SCALE, WORK( JJ )
            END IF
            WRITE( 6, 9020 ) K, TEMP2
            IF( ( IY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) WORK(
     $           JJ+K ) = WORK( 1 )
   40 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS0063
*
      END

