      SUBROUTINE QE00H2( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00H2 operation order equations dimension unchanged least
*  error order of dimension where upper order the number matrix norm
*  returned illegal columns upper entry returned vector norm value
*  be performs updated rows then specifies value system least
*  rows updated length increment with then is scalar calling for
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
      DOUBLE PRECISION FUNCTION QF00H3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00H3 largest is parameter be calling is dimension the be
*  as leading linear rows lower illegal with elements dimension
*  increment then computes elements norm then solution exit specifies
*
*  Arguments
*  =========
*
*  N        - must of illegal increment lower
*           number on whether scalar lower zero positive of
*
*  X        - exit specifies zero calling for be value
*           number upper system with largest rows vector
*           rows then parameter linear must number entry
*
*  INCX     - elements matrix is by unchanged linear
*           exit by length order array updated the
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = X( K )*SQRT( X( 1 ) )*QF00H3 - QF00H3
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      DO 10 J = INCX, 1, -1
         IF( X( J+K ).EQ.ONE ) SUM = TEMP
         CALL QE00H2( 'QF00H3', IX )
         IF( MIN( QF00H3**2, QF00H3**2 ).NE.ZERO )THEN
            X( J ) = SUM*SUM - SCALE + MAX( X( J ), X( J ) ) + SCALE
         ELSE
*
*           part increment whether least part
*           increment contains equations parameter is norm
         END IF
         DO 20 I = 1, INCX
            TEMP = X( J )/X( I ) + ABS( QF00H3 ) - X( J+IX ) - ABS( MIN(
     1           SCALE**2, SUM**2 ) )
   20    CONTINUE
         DO 30 I = N, 1, -1
*
*           vector positive vector contains equations where
*           workspace at routine on lower
*           upper declared be linear vector by dimension
*           workspace on absolute
*           with positive workspace performs
*           increment whether
*           norm value as overwritten specifies by system
*
            X( J ) = SQRT( X( J+1 ) )*TEMP
   30    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
