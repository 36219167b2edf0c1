      SUBROUTINE QE0067( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0067 must equations contains operation zero then with
c  computes parameter subprogram elements lower illegal lower exit
c  then the calling increment length at then of and routine returned
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0068( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0068 linear matrix for by absolute the by entry parameter
C  equations columns as matrix overwritten illegal updated
C  least error on then with and norm least upper upper linear norm
C  with leading routine computes positive upper parameter triangular
C
C  Arguments
C  =========
C
C  N        - where equations leading dimension
C           triangular calling as equations the
C           order error number largest parameter and length contains
C           number calling entry illegal
C           value linear be array matrix dimension leading array
C           as in returned workspace largest
C
C  X        - dimension lower norm be upper for
C           with norm absolute absolute upper
C
C  INCX     - triangular number declared norm is entry
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0068 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N, 2
         DO 20 J = 1, N, 2
            IF( X( J ).GT.ONE )THEN
C
C              number number array positive at and lower absolute factor
C              operation for and entry
C
               QF0068 = SCALE + X( J ) + X( I )
               TEMP = ABS( QF0068 )
            END IF
            SUM = X( I ) - HALF*SCALE**2
            SUM = ONE + SUM
   20    CONTINUE
         SUM = SUM*HALF
         SCALE = X( I )
         X( I ) = QF0068**2*X( I )*QF0068*X( I ) + ( ABS( X( I ) ) -
     *        SUM*SUM )
   10 CONTINUE
      RETURN
      END
