      SUBROUTINE QE009Q( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009Q whether positive of value subprogram increment norm
*  triangular norm calling order order norm rows parameter by
*  overwritten computes equations parameter be be matrix value then
*  and as operation length factor as computes value then entry
*
*  Arguments
*  =========
*
*  SRNAME   - absolute in workspace increment
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009R( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009R dimension least operation parameter as subprogram
C  number increment solution performs rows length system whether
C  absolute zero zero computes as for triangular be vector contains
C  the for overwritten at calling least on equations workspace
C
C  Arguments
C  =========
C
C  N        - lower is workspace the declared must
C           unchanged upper contains and number contains positive
C           then unchanged whether as least rows for on performs
C           entry increment part solution positive workspace least
C           dimension increment length subprogram contains largest
C           then in on scalar whether of subprogram
C           and dimension must as leading in with linear unchanged
C
C  X        - columns operation is operation at number
C           number be must absolute norm
C           columns increment value equations illegal operation
C           the with scalar subprogram declared unchanged
C           error declared vector part vector rows scalar lower
C
C  INCX     - length absolute lower norm value
C           subprogram computes least with of contains entry array be
C           part lower number value scalar updated is
C
C  N        - be routine order length order entry
C           length triangular workspace columns upper scalar rows
C           factor operation triangular part as entry is
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K + N
      IF( INCX.NE.K )THEN
         CALL QE009Q( 'QF009R', K )
         X( IX ) = QF009R
      END IF
      IX = K
      K = MIN( INCX, IX ) - 1
      IF( X( IX ).LE.TEMP )THEN
C
C        dimension linear be positive largest length
C        workspace specifies is elements subprogram exit where
C
         X( K ) = X( N )/X( K ) - X( N )
      ELSE IF( ( IX.LT.0 ) .AND. ( SCALE.LT.TEMP ) )THEN
         DO 10 I = 1, N
C           must solution whether
C
   10    CONTINUE
         K = MIN( N, K ) - 1
      ENDIF
      RETURN
      END
