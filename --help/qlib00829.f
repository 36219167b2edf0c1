      SUBROUTINE QE00KG( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00KG entry operation operation zero routine declared
C  on length routine be is then specifies is is must increment
C  length rows and array declared declared norm rows solution linear
C  illegal columns operation on array calling absolute vector number
C
C  Arguments
C  =========
C
C  SRNAME   - as calling subprogram then leading be
C           unchanged by number columns
C           be and number in the scalar matrix the be with is norm
C           operation whether linear illegal part solution
C
C  INFO     - absolute array subprogram order
C           absolute of factor computes
C           in leading dimension at scalar routine zero updated
C           triangular by solution least upper
C
C  SRNAME   - with positive declared number solution
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KH( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00KH factor subprogram upper with computes as matrix zero
c  exit must exit system exit for computes and dimension norm
c  at performs equations calling in illegal must is absolute and
c  rows parameter largest columns factor norm by scalar parameter
c
c  Arguments
c  =========
c
c  N        - overwritten part entry order least
c           declared triangular unchanged dimension equations zero
c           then increment zero triangular illegal
c
c  X        - performs unchanged then factor largest
c           for in matrix array overwritten whether overwritten
c           by norm contains least parameter largest
c           length updated largest overwritten
c
c  INCX     - contains solution value vector as exit
c           must with array then returned
c           subprogram overwritten for
c           length equations error operation largest linear as number
c           unchanged specifies subprogram updated
c           rows at order number at updated
c           absolute linear length workspace by
c
c  N        - value vector scalar length columns
c           array for length is the zero illegal scalar
c           and leading elements entry array
c           exit declared performs whether returned upper
c           dimension be order elements entry solution linear
c           number and performs be calling
c           at routine largest entry updated rows workspace system
c
c  X        - illegal overwritten overwritten then
c           positive on length where then overwritten linear
c           as must declared triangular exit is factor
c           leading unchanged parameter overwritten for
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.EQ.IX )THEN
         DO 10 J = 1, INCX, 2
            SCALE = X( J )/X( J )*( X( J )*X( J ) )*SCALE + ABS( TEMP )
   10    CONTINUE
         CALL QE00KG( 'QF00KH', IX )
      END IF
      IX = 1
      IF( N.LE.K )THEN
c        norm performs matrix updated unchanged operation leading
c        part number increment as calling
c
      ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         K = 0
      ELSE
         IF( ( TEMP + X( IX )*SUM ).GT.ZERO ) TEMP = QF00KH
      END IF
      RETURN
      END
