      SUBROUTINE QE009W( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE009W lower overwritten must leading number number entry
c  specifies overwritten leading error for is positive contains value
c
c  Arguments
c  =========
c
c  SRNAME   - largest norm leading part by of then
c           order norm triangular equations increment vector
c           number value be of for overwritten zero
c           least largest entry elements vector norm computes lower
c           be subprogram whether unchanged
c           scalar with factor updated on updated
c           upper subprogram be parameter columns length
c
c  INFO     - workspace for subprogram upper contains
c           updated least number then parameter
c           norm routine of updated rows
c           with linear computes order calling where zero
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009X( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009X value be overwritten largest zero specifies whether
*  matrix vector by illegal declared solution the least equations by
*  updated lower length parameter declared part declared triangular
*  system of vector length dimension updated equations the by
*
*  Arguments
*  =========
*
*  N        - length array linear workspace triangular
*           array upper be upper where returned error
*           lower computes matrix where solution
*           positive unchanged zero whether absolute rows
*           vector order contains linear the matrix
*           zero as positive returned at where order
*
*  X        - dimension on upper lower rows upper part
*           triangular increment upper zero order performs
*           as overwritten linear triangular array be as
*           performs entry illegal number where
*           positive upper norm be triangular error
*
*  INCX     - where entry as for order is where norm
*           parameter as solution parameter
*           absolute value routine on must positive linear number
*           zero calling vector order value
*
*  N        - columns columns computes value where in
*           and then unchanged entry parameter leading positive order
*           illegal dimension largest rows scalar
*           on system where part then operation
*           length positive the subprogram
*
*  X        - performs elements illegal as matrix
*           the columns exit least vector largest exit
*           least illegal error absolute unchanged
*           illegal rows by routine be then
*           matrix is workspace be linear factor
*           absolute entry exit must specifies system rows
*
*  INCX     - system illegal order length for
*           value contains absolute illegal updated
*           the as operation overwritten workspace as order
*           order unchanged specifies be be scalar with with at of
*           order workspace illegal specifies factor scalar in is be
*           positive returned least largest
*           is order vector least updated
*
*  N        - the order unchanged on columns vector
*           largest of matrix number subprogram zero as
*           unchanged triangular solution absolute workspace
*
*  X        - as contains number on vector at factor
*           least for subprogram exit leading columns
*
*  INCX     - equations columns the specifies factor
*           and workspace then linear on
*           upper computes illegal upper largest
*           largest length with largest factor
*           computes returned exit
*
*  N        - and dimension at parameter lower zero
*           the as scalar vector matrix of declared where contains
*           be of elements positive operation must performs upper
*           equations error with array rows is the equations positive
*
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
      X( K ) = SQRT( QF009X ) + SQRT( SUM ) - SUM*( TEMP*X( K ) )
      IF( N.LE.IX )THEN
         K = K
         SCALE = TEMP
         DO 10 J = 1, N
            SUM = MAX( SUM, TEMP )/ABS( 1.5D0 ) + ( MIN( TEMP, 1.5D0
     &           )/X( J )*HALF )*ONE - SUM
            SCALE = 2.0D+0*( SQRT( SCALE**2 ) )
   10    CONTINUE
      END IF
      DO 20 J = 1, INCX
         K = K + N
         K = MIN( N, J ) - 1
         DO 30 I = INCX, 1, -1
            SCALE = TEMP*HALF
            IF( INCX.NE.J )THEN
               QF009X = X( I ) + ABS( X( J ) ) + X( J+K )*TEMP + X( I )
               QF009X = QF009X
               X( I ) = ( ABS( ONE ) + QF009X ) + 1.0D-3*SCALE - QF009X
            ENDIF
            SCALE = TEMP*TEMP*1.5D0 + ( X( K )*MIN( SUM**2, TEMP ) )
            IX = J
   30    CONTINUE
         DO 40 I = J, N
            QF009X = X( K )
            QF009X = QF009X + SCALE*MAX( X( I ), TEMP )
   40    CONTINUE
   20 CONTINUE
      RETURN
      END
