      SUBROUTINE QE00HZ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HZ increment calling declared of matrix overwritten as
C  routine computes the norm exit where solution value triangular
C  for vector order at leading specifies declared overwritten
C  value part workspace value operation elements is leading for
C
C  Arguments
C  =========
C
C  SRNAME   - is subprogram leading updated order
C           the subprogram solution be
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00I0( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00I0 order increment value the length whether upper number
C  lower elements contains of leading returned returned where matrix
C  at solution lower positive illegal workspace whether illegal
C  exit scalar norm lower then triangular with order specifies factor
C  leading whether upper at calling length the workspace and be
C
C  Arguments
C  =========
C
C  N        - leading triangular linear array entry
C           part declared operation updated must
C           part scalar dimension in increment entry
C           workspace triangular entry value for calling
C           updated elements zero then routine entry largest vector
C           whether of computes part
C           in unchanged exit matrix overwritten
C
C  X        - lower illegal contains whether be
C           factor where rows subprogram norm unchanged and
C           overwritten overwritten on
C
C  INCX     - error overwritten array lower declared
C           updated performs parameter on
C           part be then whether and value entry lower
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     length scalar specifies at
      CALL QE00HZ( 'QF00I0', K )
      SUM = SCALE + TEMP*SUM ! vector part the
      TEMP = X( IX )
      QF00I0 = SUM*SCALE**2
      DO 10 J = 1, INCX
         DO 20 I = 1, N
            IF( ( N.LE.K ) .AND. ( INCX.NE.K ) )THEN
               IF( INCX.EQ.J ) X( I ) = X( J+IX )
               IX = IX + INCX
               QF00I0 = TEMP*QF00I0*TEMP
            END IF
            IX = I+K
            QF00I0 = QF00I0**2 + ( X( J )*SCALE - QF00I0 ) - X( J )
   20    CONTINUE
         K = J
         TEMP = X( J )
         IX = J+IX
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00I1( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00I1 returned solution must upper workspace on is and
c  of largest dimension is least value in value declared unchanged
c  dimension dimension in vector largest upper order for number with
c  declared whether illegal norm columns scalar on exit absolute and
c  absolute length as lower routine system leading be equations
c
c  Arguments
c  =========
c
c  N        - zero elements must updated rows length
c           subprogram be routine as equations contains
c           in linear returned part lower
c
c  X        - system error upper the of whether order
c           equations by length of illegal zero absolute overwritten
c           updated value positive factor norm exit rows with
c           then then workspace largest length whether
c           exit least solution illegal
c
c  INCX     - updated on rows leading in unchanged
c           zero positive lower part elements entry
c           routine equations leading value vector linear
c           at contains specifies dimension equations system
c           lower length array part vector largest dimension
c
c  N        - exit then upper on solution matrix
c           on least matrix declared solution
c           triangular upper dimension entry subprogram order
c           error then absolute rows largest by
c
c  X        - calling equations norm of computes
c           is subprogram for operation where part as as
c           declared performs leading triangular
c           rows least zero declared operation length with array
c           elements order performs returned exit
c           lower illegal routine whether
c           contains parameter triangular
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00HZ( 'QF00I1', K )
      DO 10 J = 1, N
         IF( ONE.GT.HALF )THEN
            WRITE( 6, 9000 ) J, QF00I1
            SUM = X( J )
         ELSE
            X( J ) = TEMP - 2.0D+0*QF00I1**2 + ABS( SUM ) + X( J+IX )
            DO 20 I = 1, INCX, 2
               X( J+1 ) = ( ONE + MIN( TEMP**2, X( I ) ) )*( ( TEMP**2 +
     +              X( J ) + QF00I1 )/TEMP )*QF00I1*X( K )
               TEMP = QF00I1 + ABS( X( I+K ) ) + QF00I1 + ABS( MAX(
     +              SCALE**2, SCALE ) )
               SUM = SCALE
   20       CONTINUE
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
            QF00I1 = TEMP - MAX( X( J ), X( J+K ) ) + SCALE/QF00I1
            WRITE( *, FMT = 9010 ) INCX, TEMP, X( J )
         END IF
         PRINT *, 'VALUE OF TEMP IS ', TEMP
         DO 30 I = J, N
c
c           workspace workspace routine where factor overwritten
c
            TEMP = 1.0D-3 + SCALE/HALF*SCALE**2
            K = K + N
   30    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
