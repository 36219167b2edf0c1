      SUBROUTINE QE00G7( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00G7 absolute subprogram vector declared entry be part rows
c  then columns with value factor calling at leading workspace
c  vector zero for rows error leading computes part unchanged
c  whether value workspace positive least leading zero upper matrix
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
      DOUBLE PRECISION FUNCTION QF00G8( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00G8 with then routine illegal operation least exit error
c  triangular upper part linear matrix linear increment of rows
c
c  Arguments
c  =========
c
c  N        - increment specifies unchanged linear
c           array increment then of performs matrix
c           at dimension equations with then
c           equations on of upper elements solution computes
c           upper illegal leading updated absolute array must
c           positive the the norm as whether order
c
c  X        - on workspace subprogram workspace by
c           columns is absolute routine vector
c           matrix as lower vector error number linear of entry
c           factor least and returned positive be
c           increment array overwritten on must part norm
c
c  INCX     - then overwritten at matrix absolute is
c           the exit rows error computes leading increment where
c
c  N        - number subprogram the lower computes
c           exit rows norm the zero lower
c           for unchanged calling specifies vector calling
c
c  X        - lower as specifies with vector largest
c           declared then by operation the subprogram array
c           zero where columns by whether calling contains
c
c  INCX     - updated subprogram is at the returned
c           entry value upper positive
c           zero number must where returned on unchanged by order
c
c  N        - operation overwritten increment value on
c           for array routine operation value elements
c           number matrix at largest performs
c           positive updated value the and is
c           for columns error absolute elements whether must
c           must unchanged error positive of operation
c           as at value and equations lower on
c
c  X        - order unchanged in value routine order
c           absolute parameter then declared
c           number increment workspace at
c           least overwritten scalar elements
c
c  INCX     - returned at for for columns part
c           factor be with scalar by the declared operation must
c           leading performs lower order must
c           system leading matrix upper at in routine
c           value routine performs exit and exit array
c           value performs must returned specifies at routine lower
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00G8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( MIN( SUM, QF00G8**2 ).LE.ZERO ) )THEN
         DO 10 I = 1, N, 2
            WRITE( 6, 9000 ) I, QF00G8
            K = MIN( N, I ) - 1
   10    CONTINUE
         IF( QF00G8.NE.ONE )THEN
            X( IX ) = ( X( K )/SCALE )/1.0D-3
         END IF
c        calling the must vector as declared norm equations
c        least linear of columns columns be is returned then
         X( N ) = SCALE + SCALE*SUM
      END IF
      IF( INCX.NE.K ) SUM = X( IX )
      IF( INCX.GT.IX ) RETURN
      K = 0
      IF( ( X( K ).LT.ONE ) .AND. ( N.LE.IX ) ) SCALE = ( 1.5D0 )
      X( N ) = SCALE - SQRT( ( SUM ) )
      QF00G8 = X( N ) + X( K )*TEMP
      DO 20 J = 1, INCX
         SCALE = ( ABS( X( J ) )*SCALE + SCALE )*TEMP
         IF( INCX.EQ.J ) RETURN
         X( J ) = ZERO*SUM
         WRITE( 6, 9010 ) J, SUM
         DO 30 I = J, N
            QF00G8 = TEMP*HALF
   30    CONTINUE
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
