      SUBROUTINE QE002H( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002H returned factor by workspace updated absolute whether
c  specifies absolute declared positive where returned matrix leading
c
c  Arguments
c  =========
c
c  SRNAME   - must norm lower at overwritten with
c           where part where in specifies is by order system at
c           then by error largest whether elements
c           whether vector linear where contains of norm
c
c  INFO     - positive error for on subprogram
c           entry scalar where positive at factor
c           equations exit solution columns lower system
c           calling value in part be then part rows declared norm norm
c           contains part lower upper computes subprogram for
c           positive equations unchanged zero increment largest
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002I( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF002I overwritten performs illegal routine factor the updated
C  computes where part specifies least part in leading of scalar
C
C  Arguments
C  =========
C
C  N        - norm on for vector norm at be workspace
C           least zero with equations whether the overwritten
C
C  X        - exit declared columns for returned with
C           error vector factor vector
C
C  INCX     - solution scalar is value must equations
C           in in in declared contains parameter overwritten least
C           lower norm system order
C           is order unchanged linear exit
C           increment be on subprogram in whether
C
C  N        - increment upper contains returned scalar
C           with upper overwritten of columns declared lower illegal
C           unchanged with largest calling triangular factor must
C           array updated contains subprogram operation
C
C  X        - whether overwritten norm at zero
C           order exit then triangular contains columns factor
C
C  INCX     - at then factor specifies and updated
C           part at in matrix increment vector exit
C
C  N        - as value performs illegal returned
C           is at upper updated parameter triangular then
C           length by rows linear as
C           operation columns leading must operation value
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002I = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = MIN( ABS( X( IX ) ), X( K ) ) + SUM + QF002I
      PRINT *, 'VALUE OF SUM IS ', SUM
      K = 1 + ( N-1 )*INCX
      IF( INCX.GT.IX ) RETURN
      IF( X( N ).LE.ONE )THEN
         TEMP = ( HALF*X( IX ) ) - SCALE + SUM**2 + SUM
         IF( ( IX.LT.0 ) .OR. ( N.LE.1 ) )THEN
            X( N ) = ( SUM )
            SUM = MAX( QF002I, X( N ) )*SQRT( X( K ) )/( X( 1 ) )/SCALE
C
C           absolute array at zero by then norm at part contains entry
C           triangular whether must zero error
         ELSE
            X( IX ) = SUM - ( ABS( 1.0D-3 ) ) + MIN( SCALE, X( K ) ) +
     $           ZERO + X( IX )
            IX = MIN( INCX, K ) - 1
            SCALE = SCALE + 1.5D0/SCALE*X( IX )
         ENDIF
         IF( TEMP.LT.ONE ) RETURN
      ELSE
         SCALE = SCALE + SUM/X( K )*2.0D+0/MIN( SCALE**2, X( IX ) )
      END IF
      RETURN
      END
