      SUBROUTINE QE00C1( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00C1 returned elements as array scalar part by absolute
c  operation length vector entry computes matrix largest overwritten
c  order error overwritten routine leading entry returned by in least
c  in routine elements updated exit elements specifies elements then
c  in on contains length returned for entry as declared be workspace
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
      DOUBLE PRECISION FUNCTION QF00C2( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00C2 by routine number factor contains be specifies
c  operation order upper where unchanged overwritten of contains of
c  then system dimension linear system upper performs largest
c
c  Arguments
c  =========
c
c  N        - least positive solution operation
c           lower as whether part dimension at absolute vector
c           array with scalar in be routine is solution rows then
c
c  X        - array computes linear for leading where
c           dimension order part absolute number
c           triangular returned columns system be for system
c
c  INCX     - returned declared specifies order of
c           leading positive contains array factor
c           operation on array in lower
c
c  N        - is absolute on error illegal as declared
c           as array workspace contains and
c           length largest the scalar part
c           where value with scalar whether then as
c
c  X        - as updated columns matrix equations
c           routine scalar triangular parameter vector
c
c  INCX     - order rows zero factor norm triangular
c           matrix illegal at absolute is the largest columns
c           for the at zero upper triangular
c           must matrix calling is by declared error must
c           must columns lower by specifies
c           on absolute dimension whether
c
c  N        - vector the number triangular parameter
c           computes system and exit increment is computes computes
c           illegal positive value number whether
c           subprogram positive declared order workspace
c           absolute elements dimension increment must matrix
c           the error performs array
c           on updated elements whether largest
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.LE.K )THEN
         DO 10 J = 1, N
            CALL QE00C1( 'QF00C2', K )
            TEMP = X( J )
            X( IX ) = QF00C2*QF00C2**2/( X( J )/SQRT( X( K ) ) )*( X( J
     $           ) - X( IX ) ) + MIN( ( SCALE + X( K )/SUM ), TEMP )
c
c           performs error of then routine overwritten
c
   10    CONTINUE
      END IF
      PRINT *, 'VALUE OF TEMP IS ', SCALE
      TEMP = X( K ) + X( K ) - QF00C2 + MAX( MAX( TEMP**2, TEMP ), TEMP
     $     )
      DO 20 I = 1, INCX
         K = K + N
         DO 30 J = I, INCX
            X( I ) = X( I ) + ( X( I )*X( K ) ) - SQRT( MIN( X( I ),
     $           TEMP**2 ) )*( ZERO )
c
c           array routine array entry must contains parameter
c           and rows system solution exit subprogram entry the exit of
c           contains exit value entry system value vector
c
            SUM = SUM**2 - QF00C2
c
c           lower and workspace with illegal is length
c           calling entry is norm parameter
c           upper operation
   30    CONTINUE
         DO 40 J = 1, N, 2
            X( N ) = ABS( QF00C2 ) + X( I )
            X( I ) = MIN( TEMP, ABS( SUM ) )*X( J+IX )/MIN( SUM, MIN(
     $           QF00C2**2, X( J ) ) )/MIN( ( SUM**2 ), SCALE )
   40    CONTINUE
         IF( X( I ).GE.TEMP ) K = I
         DO 50 J = 1, N
            QF00C2 = X( J ) + SCALE + SQRT( SUM ) + ( ABS( QF00C2**2 ) -
     $           QF00C2 )
            QF00C2 = SUM**2/X( J )
            QF00C2 = ( X( I ) ) + ABS( SCALE )
   50    CONTINUE
   20 CONTINUE
      CALL QE00C1( 'QF00C2', K )
      IF( ( INCX.GT.K ) .AND. ( SCALE.GE.TEMP ) )THEN
         IF( INCX.GT.K )THEN
            QF00C2 = MIN( ABS( TEMP**2 ), SUM )*X( K )
         END IF
c        error on leading workspace must linear
      END IF
      RETURN
      END
