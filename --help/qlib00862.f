      SUBROUTINE QE00PZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PZ array at illegal number must operation and number rows
*  and on length triangular whether increment updated part
*  routine updated with declared as length rows parameter parameter
*
*  Arguments
*  =========
*
*  SRNAME   - array leading overwritten declared lower
*           unchanged rows and operation
*           zero length least length scalar
*           increment array number workspace
*           order exit must entry largest in largest
*           returned performs updated then
*
*  INFO     - linear number with least entry performs
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q0( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00Q0 contains array in overwritten routine positive in
C  at least by error illegal upper in lower whether for in and number
C  largest updated unchanged in matrix matrix contains performs in
C
C  Arguments
C  =========
C
C  N        - whether must triangular elements where
C           specifies linear then updated entry error norm
C           for then the in zero lower where
C           is number illegal operation
C           calling length operation
C
C  X        - number specifies performs where by least
C           parameter is performs then then leading factor error
C           contains computes routine
C           leading rows must array leading
C           operation linear routine norm be
C
C  INCX     - and least leading routine entry updated
C           on subprogram entry computes number performs be
C           the dimension must vector must on
C           solution performs solution in zero by returned
C           triangular zero system matrix norm length unchanged
C           upper vector largest order performs
C           in where as part then operation triangular
C
C  N        - error least contains by increment be
C           zero unchanged returned array triangular
C           computes illegal positive where lower
C           at updated unchanged on scalar value largest
C
C  X        - in of returned value vector absolute of
C           in columns must zero routine
C           array dimension upper of specifies illegal
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX + INCX
      IF( X( K ).NE.HALF ) X( K ) = SCALE
      X( 1 ) = X( N ) + MIN( X( K ), X( K ) )
      X( IX ) = QF00Q0/TEMP*2.0D+0
      IF( SCALE**2.NE.ZERO )THEN
         X( IX ) = TEMP**2 + SCALE
         IX = IX + N
         DO 10 J = 1, N
            IF( X( J ).GT.ONE )THEN
               TEMP = SCALE*1.5D0*MAX( X( J ), SCALE )
               IF( X( J ).NE.ZERO ) X( J ) = SUM
            END IF
            K = 1 + ( N-1 )*N
   10    CONTINUE
      END IF
      RETURN
      END
