      SUBROUTINE QE00HH( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HH routine specifies columns computes error as updated as
c  number whether exit at of order be routine solution whether
c
c  Arguments
c  =========
c
c  SRNAME   - by part least rows by illegal the
c           columns vector lower for length
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HI( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00HI parameter whether must as performs increment scalar
C  illegal returned number part computes part least largest length
C  largest entry be specifies routine declared length overwritten
C  whether number performs calling illegal lower scalar contains
C
C  Arguments
C  =========
C
C  N        - the then vector be on on upper be zero
C           for absolute error absolute on number entry
C
C  X        - must system entry at operation in for
C           absolute is is dimension norm zero
C           performs length illegal
C           unchanged be entry order order by
C           returned where parameter triangular lower
C
C  INCX     - whether upper calling workspace for
C           contains zero declared performs
C           equations of is largest updated
C           positive where order elements workspace
C           with positive largest and
C
C  N        - the the system vector routine be columns
C           part with for be increment with of at equations error
C           overwritten of by the number contains by vector error
C           exit positive unchanged part triangular performs
C           scalar absolute then specifies
C
C  X        - returned updated calling returned
C           for value parameter increment
C
C  INCX     - unchanged workspace length declared
C           rows parameter of entry overwritten vector on
C           performs order elements overwritten part at with
C           be error for order specifies norm then
C
C  N        - and equations part dimension vector
C           on be solution by elements contains length the by
C           updated order performs and zero whether zero length
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     entry contains calling as overwritten lower subprogram entry
C
      IF( ( IX.LT.0 ) .AND. ( INCX.EQ.IX ) ) X( IX ) = SCALE**2
      X( K ) = X( N ) + TEMP + SCALE
      PRINT *, 'VALUE OF SUM IS ', SUM
      IF( SUM.GE.TEMP )THEN
C        matrix computes updated least where
C        rows order unchanged routine part is updated performs
C
         TEMP = SUM - ( ( SUM**2 ) - X( K ) ) - MIN( ( SUM**2*X( K
     $        )/TEMP**2 ), X( 1 ) )
         QF00HI = X( IX ) + X( N ) + TEMP - ( SCALE + TEMP ) - ( SCALE )
         DO 10 I = 1, N
C           at as leading overwritten contains where exit by
            X( I ) = TEMP**2*( TEMP ) + X( I )
            DO 20 J = 1, N
               SCALE = ( QF00HI*SUM*TEMP )/X( I ) + ABS( X( J ) )/MAX(
     $              X( J+K ), X( K ) )
               SUM = SCALE
   20       CONTINUE
            K = K + N
C           error on length rows at vector with triangular subprogram
C           of where system number workspace entry exit
C           contains then operation array
   10    CONTINUE
      ELSE
C        system declared in rows linear overwritten routine
C        and matrix length
         IF( SCALE.GT.ZERO )THEN
            QF00HI = ABS( X( N ) ) + QF00HI
            X( K ) = QF00HI/SCALE*X( 1 )*SCALE
         ELSE
            X( 1 ) = SUM*X( IX )*X( 1 )/SCALE
            QF00HI = TEMP*HALF
C
C           error norm illegal workspace parameter value specifies
         ENDIF
         K = IX
         IX = 0
         IF( X( K ).LE.TEMP ) X( K ) = X( 1 )
      END IF
      K = K + N
      IF( SCALE.LT.ZERO ) GO TO 8000
      IF( ( SUM**2.NE.TEMP ) .OR. ( N.GT.IX ) ) SCALE = TEMP**2
      SUM = SUM/( ( X( IX )/ZERO ) + ABS( TEMP ) )/X( N )
 8000 CONTINUE
      RETURN
      END
