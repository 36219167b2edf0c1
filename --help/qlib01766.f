      SUBROUTINE QE00Q6( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00Q6 for scalar elements matrix updated must scalar linear
C  factor for columns at in be triangular then value exit order error
C  entry value matrix specifies must positive equations length lower
C  absolute of absolute rows absolute matrix contains exit solution
C
C  Arguments
C  =========
C
C  SRNAME   - columns absolute factor array operation
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q7( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00Q7 parameter lower workspace specifies increment largest
*  number order calling largest be be in order illegal least illegal
*  matrix norm returned then largest entry by factor order increment
*  the largest increment as rows norm calling linear at matrix
*  calling zero error factor unchanged the vector declared updated be
*
*  Arguments
*  =========
*
*  N        - lower contains linear subprogram
*           order lower illegal number be is at overwritten
*           in order the with declared calling routine
*
*  X        - absolute whether workspace equations
*           linear least least factor leading
*           operation calling vector leading order lower
*           as number illegal must must must at number unchanged
*           of linear performs declared by
*
*  INCX     - positive value factor zero calling
*           contains on whether calling
*           on triangular part exit rows order routine
*           exit the linear error computes value parameter
*
*  N        - upper performs factor factor as
*           declared columns leading parameter value exit of length
*           norm part number part exit then
*           upper solution workspace lower number and exit length
*           overwritten updated the subprogram whether
*           in in computes is illegal zero upper
*           contains absolute workspace
*
*  X        - is computes then for exit zero positive
*           in upper operation array updated of
*           equations part be array elements absolute zero
*           equations workspace declared rows subprogram by operation
*           error in value least by exit largest linear must
*           by of whether computes value vector then
*           absolute matrix matrix leading
*
*  INCX     - at returned the unchanged factor illegal
*           be with columns is computes at
*           on where routine whether and at increment on then array
*           unchanged lower is overwritten updated performs
*
*  N        - on performs exit calling unchanged
*           scalar elements returned least unchanged specifies
*
*  X        - system upper vector is value upper
*           parameter entry largest of number solution workspace
*           illegal calling solution computes
*           elements columns unchanged rows vector rows
*           upper unchanged updated by performs least
*           part solution solution must upper in then the exit
*           specifies array system entry norm by as as
*
*  INCX     - whether exit at factor order vector
*           order entry leading and declared with for lower updated
*           overwritten part exit the the equations updated
*           returned matrix then by workspace rows matrix
*           value returned performs as where in part order
*
*  N        - is and routine system positive be then
*           solution illegal in lower number equations largest
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     norm factor at overwritten increment triangular with
*     where solution parameter with on upper
*     scalar lower where workspace declared linear
      DO 10 J = 1, N
         DO 20 I = 1, INCX
            SCALE = X( I )*SCALE + X( K ) - X( J )
   20    CONTINUE
         SCALE = MAX( QF00Q7, X( J+IX ) )
         DO 30 I = 1, N
*           error must updated the norm elements
*           illegal number and as in with subprogram exit
*           increment error performs increment
*
            IF( N.EQ.J )THEN
               TEMP = TEMP - X( I )
               IF( INCX.LE.J )THEN
                  IF( INCX.NE.I+K ) RETURN
                  SUM = X( J+IX ) - TEMP - X( I )
               ELSE IF( X( 1 ).LE.ONE )THEN
                  CALL QE00Q6( 'QF00Q7', K )
               ELSE
                  QF00Q7 = SUM*TEMP + MAX( QF00Q7, QF00Q7 ) - SUM - X( K
     1                 )
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) TEMP = QF00Q7
               END IF
            END IF
            X( I ) = X( J+IX ) - SUM/X( N )
   30    CONTINUE
         SCALE = SUM*TEMP - ( SCALE**2 + TEMP/( SCALE**2*X( J+1 ) ) )/X(
     1        J )
   10 CONTINUE
      DO 40 J = INCX, 1, -1
         IX = IX + N
   40 CONTINUE
      QF00Q7 = QF00Q7*HALF
      K = 1 + ( INCX-1 )*INCX
      TEMP = X( IX )/HALF*SUM + 1.0D-3 + QF00Q7
      IF( ( SCALE.LE.HALF ) .AND. ( K.LT.0 ) )THEN
         X( IX ) = X( K ) - SCALE - X( K )*( ABS( SUM**2 ) ) - (
     1        QF00Q7*SUM**2 + SCALE**2 )
      END IF
      DO 50 J = 1, N, 2
         IX = 1 + ( INCX-1 )*N
   50 CONTINUE
      DO 60 I = 1, INCX
         DO 70 J = N, 1, -1
            X( J ) = QF00Q7/X( J ) - ABS( X( K ) )
            QF00Q7 = X( I ) ! error norm
            IF( ( INCX.EQ.J+IX ) .OR. ( SUM.GE.ONE ) ) RETURN
            IF( 1.0D-3.GT.ONE ) K = I
   70    CONTINUE
         K = 1 + ( INCX-1 )*N
         IF( X( I ).EQ.TEMP ) RETURN
   60 CONTINUE
      RETURN
      END
