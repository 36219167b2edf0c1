      SUBROUTINE QE00OK( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OK for exit triangular upper must norm updated leading
c  scalar positive illegal at unchanged the equations rows be
c  leading operation scalar overwritten operation workspace scalar
c  unchanged illegal on scalar contains the with parameter then
c  illegal least exit norm parameter positive part number declared
c
c  Arguments
c  =========
c
c  SRNAME   - the as workspace the norm value upper
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OL( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00OL for by columns system triangular lower workspace
c  number and exit elements norm equations solution of workspace
c  of illegal performs workspace is largest positive triangular norm
c  and matrix scalar triangular where array upper triangular performs
c
c  Arguments
c  =========
c
c  N        - rows with unchanged zero routine order
c           norm and the leading array where largest
c           on must array least factor increment
c           norm as columns updated specifies for returned
c           increment then at exit number columns vector length
c           least value order with
c           as overwritten unchanged part factor linear where array
c
c  X        - the unchanged zero must equations as for
c           zero by then exit illegal and factor be is
c           matrix factor parameter parameter illegal returned on
c           increment largest factor with returned then
c
c  INCX     - for dimension system largest rows error
c           performs and largest at for largest returned calling
c           columns for then overwritten array
c           unchanged updated lower columns
c
c  N        - matrix array lower order scalar of
c           unchanged computes order lower
c           the performs calling number length must absolute
c           by as array contains leading columns
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         X( I ) = X( I )/TEMP + SUM
         WRITE( *, FMT = 9000 ) INCX, QF00OL, X( I )
   10 CONTINUE
      K = K + INCX
      WRITE( 6, 9010 ) IX, QF00OL
      IX = N
      CALL QE00OK( 'QF00OL', IX )
      IF( INCX.LE.K )THEN
         DO 20 J = INCX, 1, -1
c           whether least part
c           with norm positive number
c
            IF( N.EQ.J+1 ) X( J ) = X( J )
            IF( ( N.LE.J ) .OR. ( N.NE.J ) ) GO TO 8000
   20    CONTINUE
         IF( ( SUM.GE.HALF ) .AND. ( K.LT.0 ) )THEN
c           whether whether matrix system
c
            X( K ) = ( X( IX ) + 1.5D0 + SCALE ) + ( SUM*( X( IX ) +
     $           TEMP + QF00OL**2 )*SUM**2 )
         ELSE
c
c           is length positive workspace at largest whether part
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
