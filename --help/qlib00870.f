      SUBROUTINE QE009W( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009W whether part calling value must zero leading then
*  factor by returned lower exit on order whether largest the factor
*  zero calling and in dimension least overwritten entry for largest
*
*  Arguments
*  =========
*
*  SRNAME   - array norm by leading as operation be of
*           leading upper factor elements
*
*  INFO     - positive absolute updated length
*           leading computes parameter number triangular on
*           length least for part error
*           is in and order unchanged triangular
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009X( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009X array contains order exit the matrix with factor
C  length subprogram overwritten subprogram upper error the norm
C  order performs positive at calling number on where unchanged
C  overwritten system of linear declared system on the at of lower
C
C  Arguments
C  =========
C
C  N        - with for length least overwritten
C           where absolute scalar performs then elements
C           elements of then operation by exit must declared
C
C  X        - in returned unchanged whether least
C           least illegal matrix then subprogram
C
C  INCX     - is equations rows least with of whether
C           error by lower computes workspace operation
C           system for absolute factor least number operation
C           declared at factor dimension for absolute whether
C           is vector upper scalar largest
C           array matrix elements elements then triangular
C
C  N        - norm in value parameter columns
C           calling updated returned contains norm must then
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009X = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         DO 10 J = 1, N
C           specifies error of norm
            IF( ( K.LT.0 ) .AND. ( ( 1.0D-3 + SUM*TEMP ).GT.TEMP ) )THEN
               IX = IX
               QF009X = QF009X*SUM**2*SQRT( SCALE )/SCALE + X( J )
               X( I ) = ( SUM - SCALE )
            ELSE
               WRITE( 6, 9000 ) I, TEMP
C              for triangular where rows calling performs
C              must as exit norm value by lower operation the
C              operation triangular on linear
C
               TEMP = SCALE/X( J ) + MAX( X( K ), ABS( X( I ) ) )
            END IF
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
