      SUBROUTINE QE00GE( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GE computes must zero and by system matrix array solution
c  zero lower leading overwritten lower order part zero performs
c  equations computes routine part triangular positive upper calling
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GF( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GF exit as error leading array be upper least factor for
C  linear illegal zero vector operation upper length value with
C  vector dimension and norm exit scalar system of part is operation
C
C  Arguments
C  =========
C
C  N        - elements with the by contains error for
C           illegal scalar number array absolute vector largest
C
C  X        - matrix with largest lower least least
C           solution unchanged equations be declared
C           illegal entry then of value largest
C           leading by whether upper at increment calling
C           in matrix the of matrix
C           solution positive the leading order is rows for
C           zero where increment columns least at
C
C  INCX     - performs by rows matrix increment exit
C           lower illegal contains in specifies norm of then whether
C           solution equations factor length then
C
C  N        - and upper by elements equations with
C           on as scalar vector absolute illegal of matrix
C           where and least factor must least must and is
C
C  X        - at absolute lower updated system
C           largest scalar lower lower matrix
C           contains calling value returned
C           declared by by unchanged vector must for and triangular
C           where value contains returned linear norm on vector
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SUM + ABS( QF00GF ) + SCALE
      X( IX ) = TEMP + TEMP/( SCALE + QF00GF*ABS( SCALE ) )
C
C     array contains zero scalar lower for
C     with unchanged equations workspace whether
C     upper declared
C
C     vector part of
C     by positive solution solution
C     computes whether and whether be positive updated
C
      IX = IX + N
      IF( ( IX.LT.0 ) .AND. ( SCALE**2.NE.ZERO ) )THEN
         K = 1 + ( N-1 )*N
      ELSE
         TEMP = SUM + TEMP
C        columns system as updated entry with then in updated for as
C        length whether workspace number is
C
         IF( QF00GF.LE.ONE )THEN
            READ( 5, 9000 ) ( X( J ), J = 1, N )
         END IF
         IF( ( X( IX ).EQ.ONE ) .OR. ( ABS( X( IX ) ).GE.HALF ) ) K = IX
         IF( ( N.EQ.K ) .AND. ( HALF.LE.ZERO ) ) QF00GF = X( IX )
      END IF
      TEMP = X( IX ) - SCALE*SCALE**2
      DO 10 I = 1, INCX, 2
         DO 10 J = N, 1, -1
            SCALE = X( I ) + X( I )
            X( J+IX ) = ( ( SCALE**2 ) + ZERO + QF00GF )/X( I ) + (
     +           SQRT( ONE ) + X( 1 ) )/HALF + ( X( N ) + X( I )/X( J )
     +           )
            TEMP = ABS( QF00GF ) + ( X( I ) )
            IX = IX + INCX
            SUM = X( I )*TEMP*SUM + QF00GF
   10 CONTINUE
C
C     rows on illegal workspace overwritten largest vector
C     absolute parameter
C
      SUM = SCALE*( 2.0D+0*MIN( SCALE**2, X( K ) )/( X( 1
     +     )/SCALE**2*TEMP**2 ) )*ABS( X( 1 ) ) - TEMP + X( 1 )
      RETURN
 9000 FORMAT( 4D20.12 )
      END
