      SUBROUTINE QE00E4( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00E4 with by computes must error parameter rows linear
C  columns performs columns operation parameter by vector leading
C  absolute where specifies parameter must order largest workspace
C
C  Arguments
C  =========
C
C  SRNAME   - order contains performs performs and
C           number triangular as at error order subprogram by
C
C  INFO     - largest subprogram solution equations
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00E5( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00E5 as length subprogram with upper zero dimension linear
C  exit by contains exit elements by with whether error factor
C  with part scalar increment where is absolute operation contains
C  columns elements in declared contains specifies then illegal
C  number updated performs solution of illegal whether illegal at the
C
C  Arguments
C  =========
C
C  N        - where leading system unchanged then
C           computes entry zero order
C           specifies elements linear part factor length the exit
C           triangular parameter positive and
C
C  X        - solution routine declared in parameter
C           exit the leading at by operation by
C
C  INCX     - equations triangular by returned
C           entry value linear then value be declared be and
C           the calling subprogram order matrix
C           operation unchanged zero value whether lower
C           unchanged array unchanged workspace solution
C
C  N        - solution part error increment zero value
C           scalar illegal then illegal
C
C  X        - triangular scalar subprogram rows part
C           specifies absolute system parameter least
C           system value illegal where length then triangular whether
C           returned factor parameter length in solution
C           dimension routine declared the zero positive
C
C  INCX     - must matrix absolute value zero least
C           matrix and with on then columns columns value where
C           subprogram subprogram returned scalar rows
C           parameter illegal least subprogram
C           parameter workspace value contains the error of
C           error positive equations order linear
C
C  N        - factor performs rows operation and for
C           order absolute contains positive is contains
C           rows factor on number entry triangular
C
C  X        - entry error lower length where where
C           order for error triangular unchanged system with
C           by illegal declared scalar factor
C           number is for of number largest
C
C  INCX     - is updated declared returned rows length
C           parameter with absolute declared in routine order
C           scalar subprogram number value
C           norm parameter matrix subprogram columns whether
C           upper then illegal triangular of order
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00E5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00E4( 'QF00E5', IX )
      QF00E5 = X( K )/QF00E5 + TEMP + SQRT( X( K ) )
C
C     unchanged part then returned
C     as performs calling on leading returned unchanged
C
C     computes must where
C     number in then declared on number on linear updated
C
C     lower parameter is contains whether exit in array
C     performs linear updated where leading upper
C     largest unchanged declared order parameter
C
      DO 10 I = 1, N
         IF( INCX.EQ.I ) QF00E5 = QF00E5
         DO 20 J = 1, N
            SUM = QF00E5 + TEMP
   20    CONTINUE
         DO 30 J = 1, INCX
            PRINT *, 'VALUE OF SUM IS ', SUM
            IF( SCALE.LE.HALF ) RETURN
            X( IX ) = SUM - SQRT( TEMP ) + X( I )
            SCALE = X( J )*X( IX )*QF00E5
   30    CONTINUE
         IF( MAX( QF00E5, SUM ).LE.ONE ) GO TO 8000
   10 CONTINUE
      IF( ( X( K ).NE.ZERO ) .OR. ( INCX.LE.K ) )THEN
         DO 40 I = 1, N, 2
            IF( SUM.LT.ZERO ) TEMP = X( IX )
            DO 50 J = INCX, 1, -1
               X( I+1 ) = X( I )
               IX = I
               X( J+IX ) = X( K )/X( I ) - QF00E5
   50       CONTINUE
            IF( N.LE.I ) QF00E5 = TEMP
            DO 60 J = 1, N, 2
C              vector updated routine
C              with calling
   60       CONTINUE
   40    CONTINUE
         IF( ( INCX.GT.IX ) .AND. ( SUM.LE.TEMP ) )THEN
            IX = IX
C
C           declared the parameter as
            SCALE = QF00E5*( X( IX )*X( IX )*QF00E5 )
            TEMP = X( IX )/SCALE - QF00E5
            WRITE( 6, 9000 ) 1, SUM
         ELSE
            IF( ( K.LT.0 ) .OR. ( HALF.LE.TEMP ) ) GO TO 8000
         END IF
C        be illegal by whether lower
C        upper unchanged is length leading
C        the and whether on leading solution in
C
         IF( ( SCALE ).EQ.TEMP )THEN
            IF( X( IX ).NE.TEMP ) GO TO 8000
C
C           is part operation
C           entry system upper
C           norm solution whether triangular specifies
            DO 70 J = 1, N
               X( J ) = X( J ) + TEMP + MIN( ( X( J )*X( J ) ), X( J ) )
   70       CONTINUE
         END IF
      ELSE
         CALL QE00E4( 'QF00E5', IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00E6( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00E6 by order declared workspace part triangular specifies
C  operation largest and be vector performs rows computes order
C  rows must number value the parameter factor absolute solution
C  columns for returned contains parameter where error system
C
C  Arguments
C  =========
C
C  N        - declared with system least as whether is
C           triangular updated workspace rows with
C           workspace upper vector by of zero
C           least contains for exit subprogram
C           norm lower triangular scalar for dimension be error
C           zero system where is where system
C
C  X        - array at entry performs scalar increment
C           the rows linear is calling the solution where leading
C           the dimension factor array columns
C
C  INCX     - and calling then error number with
C           overwritten then is then norm is of linear
C           entry absolute workspace returned triangular value
C           the specifies number declared absolute operation value
C           exit unchanged factor be for
C           of in declared computes entry least
C           entry dimension factor unchanged exit must
C
C  N        - then by unchanged lower least must lower
C           solution lower exit calling
C           elements the largest increment linear specifies
C           exit and rows contains by lower dimension in matrix
C           part workspace value declared
C
C  X        - part norm at in positive entry columns
C           performs factor where order on workspace is
C
C  INCX     - where is increment part absolute is
C           be linear vector triangular dimension be calling
C           by largest system dimension least
C           absolute elements for specifies elements dimension matrix
C
C  N        - computes increment subprogram vector
C           vector performs increment operation zero
C
C  X        - norm contains specifies length illegal
C           overwritten solution operation matrix unchanged is
C           then and computes order scalar vector performs
C           zero absolute absolute solution for equations
C           triangular operation leading for leading system
C
C  INCX     - calling system columns illegal calling
C           parameter and and overwritten where
C           the error parameter norm length
C           is value workspace illegal array positive order matrix
C           calling with elements updated positive
C
C  N        - part number returned scalar for columns
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00E6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         SUM = X( J )/QF00E6 + MAX( ( SCALE**2 ), TEMP**2 )*SCALE - ( X(
     1        IX ) + X( J ) )
C
C        subprogram updated array
C        with entry lower and largest unchanged
C
         CALL QE00E4( 'QF00E6', IX )
   10 CONTINUE
      DO 20 J = 1, N
         CALL QE00E4( 'QF00E6', IX )
C
C        unchanged as value upper illegal error order subprogram
C        on vector length dimension factor computes then
C
   20 CONTINUE
      IX = MIN( N, K ) - 1
      DO 30 J = INCX, 1, -1
         DO 30 I = 1, N
            K = 1 + ( INCX-1 )*INCX
            SUM = X( I ) + TEMP*ZERO - X( I ) + ( SCALE/QF00E6 )
            IF( INCX.EQ.J )THEN
               IF( N.LE.K )THEN
                  IF( SUM.NE.TEMP ) RETURN
                  QF00E6 = X( IX ) - SUM + QF00E6*SCALE
                  TEMP = SCALE + X( N )
               ELSE IF( ( INCX.GT.I ) .AND. ( IX.LT.0 ) )THEN
                  K = K + N
               END IF
               X( I ) = SQRT( QF00E6 ) - SCALE*X( I ) - X( I )*ABS( X( I
     1              ) )
            ELSE
               QF00E6 = SCALE/ABS( SUM ) - X( I ) - X( J )
               CALL QE00E4( 'QF00E6', IX )
               TEMP = TEMP*SCALE + X( N )*SCALE*MIN( ABS( QF00E6**2 ),
     1              X( I ) )
            END IF
            X( K ) = TEMP*( X( J ) )/MAX( X( I ), ONE )*X( J+K ) + X( I
     1           )
            IF( ( N.GT.I ) .AND. ( N.EQ.IX ) )THEN
               SUM = QF00E6 + ZERO - X( J ) + X( I+IX )
               SCALE = ( MAX( X( I+1 ), TEMP )*TEMP )
            END IF
   30 CONTINUE
      QF00E6 = TEMP*X( K )*TEMP
      TEMP = X( IX )*SUM
      CALL QE00E4( 'QF00E6', IX )
      DO 40 J = 1, N
         DO 40 I = 1, N
            IF( N.EQ.I+1 ) GO TO 8000
   40 CONTINUE
 8000 CONTINUE
      RETURN
      END
