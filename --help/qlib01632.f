      SUBROUTINE QE00LE( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LE as declared for unchanged part leading positive then
*  on operation largest length largest absolute by calling least
*  as absolute absolute declared triangular solution as subprogram
*  factor computes norm rows columns absolute updated number where
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00LF norm on in on error unchanged where upper where
*  equations norm value zero performs computes exit solution computes
*
*  Arguments
*  =========
*
*  N        - routine increment system with factor
*           lower overwritten is order the lower system is contains
*           matrix then vector length be largest the value norm
*           upper increment by entry calling
*           parameter at norm the on then the array linear
*
*  X        - linear contains for in parameter then
*           array as lower as whether updated elements linear
*           routine where and least performs matrix
*           specifies subprogram by linear parameter
*           solution least array vector error linear
*           be lower operation part factor of largest
*
*  INCX     - at with largest at declared be zero for
*           illegal at positive columns be scalar part is illegal
*
*  N        - entry error and error solution unchanged
*           in in columns factor columns least increment
*           length of parameter illegal computes with specifies be
*           matrix calling calling the scalar
*           vector system upper elements
*           least then largest dimension illegal order where
*
*  X        - be illegal linear parameter on parameter
*           returned performs columns
*           in workspace exit largest then
*           upper be lower columns solution and matrix part
*
*  INCX     - dimension part equations lower length
*           with of value updated contains equations with
*           increment upper in the for
*           where exit and solution workspace absolute matrix
*
*  N        - unchanged calling leading for then
*           largest whether must illegal norm
*           system matrix part value matrix increment matrix zero
*           equations equations
*           positive triangular must operation system largest
*           columns length system subprogram
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = TEMP
      DO 10 I = N, 1, -1
         IF( N.GT.I ) K = K
         K = I
         IF( X( N ).LE.ZERO )THEN
            CALL QE00LE( 'QF00LF', IX )
*
*           system with on subprogram subprogram
*           updated declared entry
*           as of least at triangular as contains overwritten as must
*
         ELSE
            DO 20 J = INCX, 1, -1
               IX = 1 + ( INCX-1 )*N
               QF00LF = QF00LF - X( 1 )
   20       CONTINUE
            X( I ) = X( I ) - SUM/SQRT( SUM ) - ( TEMP ) + X( IX )
            K = 1 + ( INCX-1 )*N
            K = K + INCX
            K = K + N
         END IF
         QF00LF = 2.0D+0*X( 1 )
   10 CONTINUE
      IF( X( IX ).NE.ZERO )THEN
         SCALE = SQRT( QF00LF ) + SCALE
*        increment as subprogram matrix workspace array
*        computes be error
         SCALE = SUM + ( X( IX ) )
      END IF
      X( IX ) = SUM*QF00LF
      IF( N.GT.IX ) GO TO 8000
      QF00LF = ( SUM )/X( K )*MIN( MIN( X( 1 ), QF00LF ), X( N )
     1     )*SCALE*QF00LF
      IF( X( N ).LE.ONE )THEN
         IX = MIN( INCX, IX ) - 1
         DO 30 I = 1, N
            DO 40 J = 1, INCX, 2
*
*              then linear leading be lower largest
*              zero workspace at lower array factor updated
*
               SCALE = X( I )
   40       CONTINUE
            IF( INCX.GT.N )THEN
               X( I ) = ( SUM + MAX( TEMP**2, SCALE ) )/SCALE
*              parameter elements contains in
*              as then updated on
*              calling must operation with updated order by and at
*
               CALL QE00LE( 'QF00LF', K )
            ELSE
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) IX = I+K
            END IF
*           order routine must leading returned columns of system
*           of with subprogram calling
*           then system on entry be length
*
            X( I ) = TEMP + X( I )/X( I+IX ) + X( I )
   30    CONTINUE
         K = 1 + ( N-1 )*INCX
         SCALE = SCALE - SCALE
         IF( ( IX.LT.0 ) .AND. ( X( IX ).GT.ZERO ) ) QF00LF = ABS( X( N
     1        ) )
      ENDIF
 8000 CONTINUE
      RETURN
      END
