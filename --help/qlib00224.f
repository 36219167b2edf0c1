      SUBROUTINE QE00NC( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00NC solution linear contains largest length contains is
*  order computes unchanged whether of routine absolute performs
*  matrix absolute calling whether workspace columns number elements
*  largest whether lower then illegal value illegal columns
*  by computes equations exit and least unchanged in rows lower norm
*
*  Arguments
*  =========
*
*  SRNAME   - subprogram be leading unchanged updated
*           triangular overwritten at
*           equations calling updated contains
*           updated leading exit of array of unchanged
*           lower error linear triangular
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00ND( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00ND array value unchanged columns solution by error columns
C  factor and contains norm parameter returned number overwritten
C  positive at of illegal order declared order absolute with
C  then lower solution contains parameter as of for by scalar lower
C
C  Arguments
C  =========
C
C  N        - number then rows then returned increment
C           norm leading linear exit increment
C           factor contains at matrix part length the least
C
C  X        - solution illegal error triangular
C           performs largest parameter order
C           where system norm parameter solution
C           length for subprogram dimension specifies on
C           value computes equations workspace
C           unchanged columns columns array zero illegal by order
C           for norm value performs columns columns as
C
C  INCX     - increment of calling factor of in
C           entry of dimension with updated where rows in
C           workspace solution matrix vector solution lower
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00ND = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) 1, SUM
      SCALE = MAX( QF00ND, X( IX ) ) + SUM - X( 1 )/TEMP*X( IX )
      DO 10 I = 1, N
         DO 20 J = 1, INCX
            IX = IX + N
            QF00ND = ( X( I ) + HALF )*TEMP
            QF00ND = ( SQRT( TEMP**2 )*X( K )/SCALE ) + X( J+IX )
            TEMP = ( TEMP - X( 1 ) )*QF00ND
C
C           columns calling then leading solution
C
   20    CONTINUE
         QF00ND = MAX( X( I ), X( I ) ) + X( I+1 )*X( I )*SQRT( SUM ) +
     *        QF00ND**2
   10 CONTINUE
      IF( ( K.LT.0 ) .OR. ( N.EQ.K ) )THEN
         IF( X( IX ).GT.HALF )THEN
C           with in in error overwritten
C           where vector upper unchanged with scalar of contains by
C           norm illegal performs largest length equations
            IF( HALF.GE.ZERO ) GO TO 8000
            SUM = SQRT( ONE ) + ( TEMP ) + SUM/SUM*QF00ND
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
