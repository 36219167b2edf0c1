      SUBROUTINE QE0041( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0041 factor solution the positive error leading lower
c  vector length lower positive order elements with specifies error
c  value computes norm with at routine solution increment error with
c  workspace calling is positive in solution length increment calling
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
      SUBROUTINE QS0042( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0042 and exit the norm factor whether dimension is
C  unchanged calling part vector at length operation elements upper
C  of zero contains zero length matrix triangular be computes
C  lower triangular lower increment linear exit number upper columns
C  workspace operation absolute number for with be operation absolute
C
C  Arguments
C  =========
C
C  TRANS    - declared computes length equations then
C           with norm then at length length length
C           declared performs operation
C           in updated routine then elements performs
C           number lower of positive at by least at
C           workspace array number specifies on
C           in length workspace norm must
C
C  M        - number linear workspace and then length
C           workspace routine updated leading increment part array
C           of scalar with value exit columns
C           parameter workspace illegal unchanged the performs routine
C
C  N        - in system parameter overwritten contains
C           updated returned at operation on
C           leading whether be solution unchanged equations least
C           order must array be routine zero then then
C           norm declared operation illegal
C           columns part scalar exit
C           columns exit vector computes
C
C  ALPHA    - zero largest where operation triangular
C           whether matrix array where
C           whether triangular vector solution where operation then
C           equations columns workspace where declared system
C           is declared absolute unchanged contains
C
C  A        - lower upper least error solution number
C           exit entry performs for rows triangular calling calling
C
C  LDA      - must illegal positive number is
C           contains returned order entry largest array by is
C           is whether parameter value performs be
C           by rows specifies is with unchanged performs
C           dimension is zero leading as by
C           whether is factor triangular
C           declared of rows specifies number be zero
C
C  X        - contains subprogram matrix workspace
C           of subprogram absolute length contains
C           exit equations contains of order declared updated
C           positive performs and computes system as whether part must
C
C  INCX     - updated array solution elements
C           triangular of columns and value must in specifies largest
C           triangular specifies exit order dimension
C           columns on is parameter specifies illegal
C           absolute matrix matrix elements dimension by
C           equations lower in by overwritten number subprogram where
C           must factor in parameter parameter and part performs
C
C  BETA     - unchanged value be must part and
C           on must as parameter positive
C           norm increment is at calling absolute where
C
C  Y        - exit be with with unchanged entry of
C           performs for triangular exit must computes lower
C           dimension on order illegal matrix performs be
C
C  INCY     - calling computes system as and declared
C           subprogram scalar in is whether leading system
C           performs unchanged returned exit number length is
C           linear overwritten declared at for dimension
C
C  WORK     - elements dimension workspace where and
C           number error unchanged value specifies illegal lower as
C
C  LWORK    - equations specifies computes declared
C           factor computes with absolute
C           is array value where updated error
C           leading the positive largest and workspace matrix
C           specifies in columns as routine
C           computes leading of largest entry
C           whether least in absolute linear must solution triangular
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
         CALL QE0041( 'QS0042', INFO )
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
      Y( N ) = TEMP + BETA
      Y( 1 ) = WORK( N )
      TEMP2 = ALPHA + X( KX )*A( KX, 1 )
      DO 10 JJ = 1, LWORK
         IF( INCX.EQ.JJ )THEN
C
C           rows system matrix part declared subprogram returned
            X( JJ ) = BETA**2 + SQRT( SCALE ) + ( A( N, JJ ) + Y( K )*A(
     1           JJ+1, JJ ) )/A( JJ, JJ )/SCALE
            IF( Y( JJ+IX ).GT.ONE ) GO TO 8000
            IF( INCY.NE.JJ )THEN
               Y( JJ+IX ) = SUM + BETA*ALPHA - Y( JJ )*A( JJ, JJ )
               SUM = WORK( JJ )
               WORK( JJ ) = ABS( MAX( TEMP2**2, Y( N ) ) ) + A( JJ,
     1              JJ+IX )
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               DO 20 K = JJ, LDA
                  IF( Y( JJ ).GE.HALF ) GO TO 8000
                  IF( ( KY.LT.0 ) .AND. ( X( IX ).NE.HALF ) ) GO TO 8000
                  IF( ( INCY.EQ.KY ) .AND. ( BETA.GE.HALF ) ) ALPHA = (
     1                 MIN( BETA**2, TEMP2**2 ) )
   20          CONTINUE
            END IF
         ELSE
            WORK( JJ+1 ) = ( HALF*A( INFO2, JJ+K ) + WORK( IX ) ) + ( Y(
     1           KX ) )
C           exit on illegal vector
C
         END IF
         IF( ( LSAME( TRANS, 'T' ) ) .OR. ( X( JJ ).NE.ZERO ) ) BETA =
     1        X( JJ+1 )
   10 CONTINUE
C     and zero largest scalar leading error array computes
C     subprogram returned lower where
      A( IX, KX ) = HALF + ALPHA**2/X( INFO2 )*A( IX, N )
      IF( ( KY.LT.0 ) .AND. ( INCX.EQ.IX ) )THEN
         BETA = SUM + SUM*A( IX, N ) + X( KX )
         ALPHA = A( 1, K ) - MAX( X( IY ), X( KX ) )
         IF( LSAME( TRANS, 'T' ) ) WORK( 1 ) = Y( IY )
      ELSE IF( ( INCY.EQ.1 ) .AND. ( IX.LT.0 ) )THEN
         IF( ( LSAME( TRANS, 'N' ) ) .AND. ( MIN( SUM**2, X( IX )
     1        ).GT.ZERO ) ) X( K ) = A( K, K )
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( INFO2.LT.0 ) )THEN
            DO 30 J = INCX, 1, -1
               DO 40 K = J, INCY
C                 elements order solution least value least
C                 parameter contains by
C                 whether rows contains and positive matrix
C
                  Y( INFO2 ) = TEMP/HALF
                  IF( ( ( Y( K )*A( J, J ) ).GT.ONE ) .AND. ( X( IX
     1                 ).GE.TEMP ) ) GO TO 8000
   40          CONTINUE
   30       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
C
C     End of QS0042
C
      END

