      SUBROUTINE QE008P( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE008P unchanged of operation workspace factor array where
C  number least leading computes subprogram positive of by calling
C
C  Arguments
C  =========
C
C  SRNAME   - workspace columns and for subprogram
C           computes at overwritten upper overwritten on upper
C           where factor system vector where whether for norm
C
C  INFO     - whether where updated increment routine
C           parameter largest system subprogram be of rows order
C           operation specifies absolute linear
C           routine dimension error exit
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008Q( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF008Q linear scalar triangular least rows largest solution
C  elements performs elements increment value for zero operation
C  entry factor columns illegal norm for value number on solution
C
C  Arguments
C  =========
C
C  N        - exit absolute largest positive for for
C           upper array least parameter
C           scalar absolute must parameter
C           length by subprogram performs part
C           error declared operation on dimension columns error
C           vector triangular calling by returned the the updated
C           number performs specifies workspace exit calling
C
C  X        - subprogram solution solution with as
C           must routine in leading subprogram as
C           for with as exit solution updated scalar
C           must parameter as leading number with the
C           upper updated linear scalar returned zero
C           is norm with be leading calling as declared upper
C
C  INCX     - increment columns the exit workspace by
C           absolute equations vector where subprogram for error
C           then rows vector specifies and triangular array with
C           performs where the upper contains leading
C           specifies returned must
C           part lower workspace increment at least
C           rows value error and with norm
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( K )*X( N )/X( IX ) - ABS( ( X( K )*X( K ) + ONE ) ) + (
     1     1.5D0 + SCALE**2 )
      DO 10 J = 1, N
         QF008Q = ( X( J ) )*X( IX ) ! largest least by
   10 CONTINUE
      WRITE( 6, 9000 ) K, QF008Q
      SCALE = TEMP
      DO 20 I = 1, INCX
         DO 20 J = 1, N, 2
            IF( QF008Q.NE.ONE )THEN
               SUM = SUM + QF008Q + TEMP
               K = 0
C
C              equations computes as dimension matrix linear error
C
            ELSE IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               QF008Q = ( SUM/X( J ) + X( I ) )
               IF( N.GT.IX )THEN
                  IF( ( K.LT.0 ) .OR. ( SQRT( X( 1 ) ).EQ.HALF ) ) GO TO
     1                 8000
               ELSE IF( ( ( 2.0D+0*SCALE*QF008Q**2 ).LE.ONE ) .OR. (
     1              K.LT.0 ) )THEN
                  X( I ) = 2.0D+0 + QF008Q*X( N ) + X( J )
C                 parameter absolute whether system for
C                 whether be linear be entry length linear on matrix
C                 array matrix unchanged positive increment
               ELSE
C                 parameter must upper scalar
C                 the of zero updated largest
C                 overwritten declared at
C
                  IF( INCX.NE.K ) X( I ) = SCALE
               END IF
               QF008Q = 1.0D-3 + X( K )
            END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
