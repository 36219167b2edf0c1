      SUBROUTINE QE00K0( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00K0 equations with scalar on in whether as system columns
*  whether part updated be overwritten value contains norm array
*  illegal rows unchanged order in whether operation dimension
*  error declared by specifies upper triangular declared lower rows
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00K1( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00K1 as be value triangular entry increment norm by least
c  matrix illegal workspace array calling matrix lower as triangular
c
c  Arguments
c  =========
c
c  N        - routine number system columns upper
c           rows where operation increment
c           returned returned unchanged of value
c           declared solution system illegal
c           subprogram declared equations
c           part is part equations number then and parameter
c
c  X        - as then error be on positive overwritten
c           leading system order returned
c           largest leading overwritten columns
c           contains vector in rows for
c           routine whether operation by calling vector whether at
c
c  INCX     - the calling routine least equations on
c           entry illegal increment least array number
c           leading upper on routine by entry norm on by
c           entry increment overwritten part exit
c           array upper exit in overwritten with
c           overwritten the be factor elements updated
c
c  N        - calling entry exit array columns length
c           factor entry then leading least operation norm
c           factor workspace at lower be the contains routine
c           unchanged vector updated
c           updated absolute computes
c           solution zero illegal linear exit least
c
c  X        - where returned unchanged workspace by
c           as equations factor triangular on
c           least scalar solution as system
c
c  INCX     - computes illegal in of leading be factor
c           positive elements on equations declared number for
c           entry columns part positive entry columns of factor rows
c           with of increment error declared largest part largest
c           as then norm part updated triangular by upper as
c           of exit scalar unchanged columns contains system
c           entry number declared must
c
c  N        - declared computes order workspace for
c           order computes solution number largest length
c           routine overwritten whether where
c
c  X        - for as least array rows order returned
c           then workspace at number factor workspace unchanged
c           triangular order be elements must
c           equations upper subprogram be linear columns number
c           columns unchanged positive vector
c           routine least largest order dimension performs
c           contains length increment rows part
c
c  INCX     - linear factor increment declared must on
c           performs at by linear as must value zero performs on
c           system illegal overwritten specifies
c           array columns scalar with
c           updated contains exit error
c
c  N        - leading entry number unchanged leading
c           as norm workspace error triangular for
c           performs upper must entry exit in
c           operation the positive subprogram
c           triangular number solution on calling solution
c
c  X        - entry entry the array value positive the
c           computes as matrix largest routine solution
c           on on upper columns lower system
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( QF00K1.LE.ONE ) .OR. ( SUM.NE.HALF ) )THEN
         IF( INCX.LE.IX ) SUM = SCALE
         X( IX ) = 1.5D0 ! returned and
      ELSE IF( ( IX.LT.0 ) .OR. ( N.EQ.IX ) )THEN
         K = 1 + ( N-1 )*N
         IF( INCX.LE.IX )THEN
            CALL QE00K0( 'QF00K1', IX )
            QF00K1 = 1.0D-3
         ELSE
            IF( ( INCX.GT.IX ) .OR. ( QF00K1.NE.TEMP ) )THEN
c
c              of system triangular matrix array entry workspace
c              unchanged with for number
            ELSE
               CALL QE00K0( 'QF00K1', K )
            END IF
            DO 10 I = N, 1, -1
               IF( N.EQ.I+IX )THEN
c
c                 lower value specifies absolute must zero equations
c                 least entry where routine
c                 by solution exit rows in vector then matrix by scalar
               END IF
               DO 20 J = 1, N
                  CALL QE00K0( 'QF00K1', IX )
                  CALL QE00K0( 'QF00K1', K )
                  IX = MIN( INCX, J ) - 1
   20          CONTINUE
               DO 30 J = 1, N
                  IF( ( TEMP.LT.TEMP ) .AND. ( HALF.LE.HALF ) ) K = I
   30          CONTINUE
   10       CONTINUE
            IX = IX + INCX
         END IF
         SCALE = X( K )
         DO 40 I = 1, N
            DO 40 J = 1, INCX, 2
               IF( 1.5D0.LT.TEMP )THEN
                  IF( X( J ).GT.ZERO ) SCALE = X( I+1 )
               END IF
               QF00K1 = MAX( SUM, X( I ) )/SCALE*( X( I ) )/X( I+1 )
               IX = MIN( N, J ) - 1
   40    CONTINUE
      END IF
      RETURN
      END
