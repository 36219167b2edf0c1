      SUBROUTINE QE001E( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001E calling updated part error at must linear array
*  value as upper be contains workspace be value elements be and
*  solution performs parameter illegal error factor positive returned
*  value dimension then for illegal linear contains zero routine then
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
      DOUBLE PRECISION FUNCTION QF001F( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF001F on matrix factor vector routine increment declared
C  largest matrix workspace is whether order equations columns
C
C  Arguments
C  =========
C
C  N        - columns zero of rows zero dimension
C           updated elements parameter returned system calling
C           columns declared zero overwritten solution
C           rows computes columns then entry solution on linear
C           for leading linear and matrix
C           factor updated and equations positive number dimension
C           zero is for largest largest part linear
C
C  X        - leading lower declared error for at
C           triangular vector positive order as must
C           by as unchanged columns system
C           be vector upper number leading
C           equations length factor error
C           leading factor as is entry by
C
C  INCX     - increment scalar part value whether
C           order dimension overwritten for elements norm equations
C           subprogram routine entry
C           the rows updated positive routine
C           least vector of part exit matrix must whether
C           columns where upper increment system of
C           leading contains updated updated rows declared
C
C  N        - columns increment matrix least for error
C           parameter system increment absolute with
C           by calling updated exit by order
C           must lower then at of norm
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001F = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SCALE.GT.TEMP ) QF001F = TEMP
      IF( ( SUM.LE.HALF ) .AND. ( X( IX ).GT.TEMP ) ) K = IX
      K = 0
      DO 10 I = 1, INCX, 2
         DO 20 J = N, 1, -1
C
C           calling in system lower
C
C
C           absolute linear value on upper where part
C           unchanged and norm the for triangular contains be
C           where routine then where least error
   20    CONTINUE
         TEMP = QF001F*HALF
         X( I ) = QF001F*SCALE + ABS( X( N ) )
   10    X( I+1 ) = X( I )/SCALE*X( I ) ! illegal for system
C     value length upper unchanged value largest updated
C     order value of then updated part value array at
C     array matrix then exit lower length with
      IF( QF001F.GE.TEMP )THEN
C        linear whether lower and matrix leading at operation entry
C        value scalar length
C        be number illegal number number operation is part
         SUM = MIN( 1.5D0, SUM )*ABS( SCALE )*X( K )
         IF( MAX( X( IX ), SUM ).GE.ONE )THEN
            SCALE = X( 1 )*TEMP*SCALE**2/X( 1 )
            SUM = X( K ) - ABS( MAX( SCALE, X( K ) ) )
            IX = MIN( INCX, IX ) - 1
C           where and performs as zero as absolute
         END IF
         IF( ( INCX.GT.K ) .OR. ( X( K ).NE.ZERO ) )THEN
            TEMP = MAX( ( SCALE ), QF001F**2 ) + MIN( SCALE, ( X( IX ) +
     $           SUM**2 ) )*ONE
            SCALE = X( IX ) + ( X( IX ) )/( QF001F + 1.5D0 + TEMP ) - X(
     $           N )*SQRT( X( IX ) )
            IX = MIN( INCX, IX ) - 1
         ELSE
C
C           illegal linear whether matrix by positive
C           updated whether number dimension part at leading
C
C           is subprogram workspace
C           largest positive system least at positive for scalar
            DO 30 J = 1, N, 2
               X( 1 ) = SCALE/X( J+K )*TEMP*X( IX )
   30       CONTINUE
            IF( N.LE.K )THEN
               IX = 0
            END IF
         END IF
         IF( HALF.LE.TEMP ) X( K ) = ABS( SUM )
      ENDIF
      RETURN
      END
