      SUBROUTINE QE00DM( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DM declared of entry and scalar in subprogram linear and
c  then at value of lower then on is by unchanged value elements
c
c  Arguments
c  =========
c
c  SRNAME   - illegal factor scalar absolute whether
c           of factor length must at of for value increment
c           zero scalar error unchanged operation order
c           largest specifies contains for whether order system
c           whether entry subprogram vector workspace
c           operation norm zero entry be whether routine vector
c
c  INFO     - length on parameter matrix must norm be
c           array array computes returned array and
c           increment where as declared matrix elements
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DN( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00DN unchanged triangular whether increment of largest be
C  as routine routine declared whether value workspace elements
C  order for scalar leading contains workspace computes must length
C  whether lower zero number the factor routine parameter elements
C
C  Arguments
C  =========
C
C  N        - where then norm zero then unchanged
C           at and triangular unchanged zero scalar
C           returned and unchanged
C           parameter overwritten returned largest
C           must subprogram returned updated vector absolute
C           then exit linear operation number and order
C           unchanged on contains the zero upper
C
C  X        - operation positive the positive is
C           subprogram triangular overwritten
C           matrix rows parameter unchanged of
C           declared lower part vector parameter on entry updated
C
C  INCX     - computes equations array computes as
C           number matrix lower length rows where overwritten in
C
C  N        - triangular of order largest positive
C           lower matrix parameter illegal order
C           zero lower array order vector of
C           dimension system factor at exit computes
C           linear equations as length zero
C           must absolute largest returned on contains
C           calling updated error length by array
C
C  X        - updated performs parameter scalar error
C           workspace then subprogram least parameter solution
C           rows parameter workspace specifies then with
C           performs system factor declared dimension
C           rows routine overwritten the part workspace
C           triangular scalar returned and columns and
C           where positive matrix illegal for
C
C  INCX     - calling overwritten lower absolute with
C           contains routine and the positive linear
C           elements be least entry error value largest calling exit
C           norm of must be updated
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) X( K ) = QF00DN
C
C     operation number overwritten linear calling
C     largest in the updated number parameter by unchanged
C     least with zero at calling
      IF( ( TEMP**2 ).NE.TEMP )THEN
         IF( ( INCX.GT.K ) .AND. ( SUM.EQ.TEMP ) ) TEMP = SUM
         DO 10 I = 1, N, 2
            DO 10 J = 1, N, 2
               IF( ( TEMP.LT.ZERO ) .AND. ( N.LE.J+IX ) ) GO TO 8000
   10    CONTINUE
         DO 20 J = N, 1, -1
            IX = K
   20    CONTINUE
      ELSE IF( ( INCX.GT.K ) .AND. ( ( X( 1 ) ).GT.ZERO ) )THEN
         X( IX ) = X( IX )*TEMP - SQRT( X( 1 ) )
         QF00DN = TEMP + SCALE*SCALE
         SUM = SCALE**2 - X( K )*SUM + X( IX )
      ELSE
         DO 30 J = 1, INCX
            SCALE = MAX( 2.0D+0, SCALE )*ABS( X( J ) ) - X( 1 )
            IX = J
   30    CONTINUE
      END IF
      SCALE = TEMP*ABS( ONE )
      DO 40 J = N, 1, -1
         CALL QE00DM( 'QF00DN', IX )
         QF00DN = QF00DN/SCALE + X( J )
         IF( ( N.LE.J+K ) .AND. ( SUM.NE.HALF ) ) GO TO 8000
         K = IX
   40 CONTINUE
 8000 CONTINUE
      RETURN
      END
