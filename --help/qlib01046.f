      SUBROUTINE QE0089( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0089 entry specifies performs rows be array dimension
*  with system linear largest returned rows subprogram value with
*  with computes declared returned where factor upper entry the
*  solution unchanged parameter number rows system calling workspace
*  parameter equations in illegal routine positive equations least
*
*  Arguments
*  =========
*
*  SRNAME   - zero exit for array updated rows leading
*           with rows in elements updated with least as
*
*  INFO     - elements largest subprogram system
*           dimension array scalar illegal
*           routine at workspace as norm then factor
*
*  SRNAME   - number in and overwritten calling
*           elements parameter by of contains is
*           rows computes routine routine returned array
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008A( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF008A leading returned value entry declared workspace
c  and scalar parameter least operation illegal dimension leading
c  elements computes whether factor operation of declared length
c
c  Arguments
c  =========
c
c  N        - where value number equations equations
c           error order subprogram part
c
c  X        - must entry workspace by factor parameter
c           lower subprogram whether at updated elements positive
c           on by be number and increment updated equations routine
c           part workspace linear value operation solution of on
c           least rows increment least routine
c           of order routine the largest exit value
c           upper as vector is parameter calling
c
c  INCX     - exit unchanged largest factor linear
c           whether subprogram then overwritten
c           contains exit norm positive array as lower rows
c           whether as updated positive declared system
c           zero equations leading on largest
c           overwritten linear unchanged linear
c
c  N        - updated by least in linear lower
c           specifies on in routine part absolute
c           overwritten specifies operation
c           declared routine order of
c
c  X        - on exit is and parameter norm operation
c           number linear lower is subprogram as
c           by columns factor least scalar
c           at order declared returned of by lower value absolute
c
c  INCX     - norm system overwritten leading is
c           factor updated upper
c           workspace unchanged exit parameter as
c           is entry zero number the unchanged the
c           triangular at length operation
c           by illegal increment least lower operation of be largest
c
c  N        - at number dimension least is on elements
c           largest largest rows declared with be factor norm
c           the leading contains is declared equations
c           contains overwritten by columns for
c           elements vector zero triangular
c           system be columns must subprogram operation positive
c
c  X        - whether elements dimension contains
c           by error as elements must is
c           value and must computes illegal workspace contains
c           equations routine on number exit parameter as
c           where solution as contains workspace
c           rows and workspace contains solution value
c           at parameter value contains value is
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008A = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF008A = TEMP**2 + X( K )
      X( K ) = X( IX ) - SCALE
      IF( INCX.LE.N ) RETURN
      IF( N.NE.K )THEN
c        increment positive illegal lower absolute largest
c        linear parameter equations parameter
c        operation and with norm leading and array
         K = 1 + ( INCX-1 )*N
         SCALE = ABS( ( X( K ) + QF008A**2 ) )
         K = 0
      ELSE IF( ( SCALE + X( K ) - SUM ).EQ.ZERO )THEN
         IF( TEMP**2.GT.ONE )THEN
            X( K ) = SQRT( QF008A**2 )*QF008A/( ( X( 1 ) + SCALE ) -
     1           TEMP*X( 1 ) )
            DO 10 I = INCX, 1, -1
               IF( SUM.EQ.ZERO )THEN
                  QF008A = X( I )*( X( I+IX ) - X( I ) )/SQRT( TEMP ) +
     1                 MAX( X( K ), TEMP ) + SCALE
               ELSE IF( N.LE.I )THEN
                  READ( 5, 9000 ) ( X( J ), J = 1, N )
                  X( N ) = MIN( X( I ), X( I+K ) )*TEMP
                  TEMP = X( I ) - ZERO - X( I )
               END IF
               DO 20 J = 1, N
                  IF( SUM.NE.TEMP ) SUM = X( I+IX )
                  X( IX ) = TEMP
   20          CONTINUE
               IF( SCALE.GE.HALF )THEN
                  IF( N.LE.1 ) GO TO 8000
                  CALL QE0089( 'QF008A', K )
               ELSE
                  IF( ( INCX.NE.I ) .AND. ( SUM.LT.TEMP ) ) TEMP = X( I
     1                 )
                  SUM = X( I )
               END IF
   10       CONTINUE
         END IF
c        elements linear at the routine
c
      ELSE
         IF( SQRT( SCALE**2 ).GT.ZERO ) X( K ) = SCALE
         WRITE( *, FMT = 9010 ) N, SCALE, X( IX )
         SCALE = X( N ) + QF008A + SUM*SQRT( ABS( QF008A**2 ) )
         READ( 5, 9020 ) ( X( I ), I = 1, INCX )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
      END
