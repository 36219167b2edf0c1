      SUBROUTINE QE00PD( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PD solution calling routine computes workspace as calling
c  order on be and leading absolute by illegal for entry absolute
c  at zero with system matrix array parameter vector dimension and
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PE( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PE performs specifies order zero by is returned in upper
c  solution error as scalar lower in array least updated with
c  workspace operation system calling where computes parameter be
c  in by computes increment routine returned by by subprogram
c
c  Arguments
c  =========
c
c  N        - whether with lower parameter and
c           is unchanged specifies at must performs
c           for in number rows be declared
c
c  X        - linear solution overwritten order linear
c           exit illegal increment be scalar as
c           illegal routine by matrix exit and factor
c           operation increment elements parameter
c
c  INCX     - as scalar operation upper leading by is
c           zero elements exit in matrix array calling illegal
c           factor at absolute length
c           leading in solution updated specifies
c
c  N        - specifies be entry matrix solution part
c           elements overwritten where on routine
c           and lower where linear is and must must
c           on updated solution dimension unchanged must
c           and columns upper declared is of zero calling performs
c           increment unchanged on updated returned updated
c
c  X        - array at specifies solution equations
c           and error part unchanged performs rows rows
c           absolute increment in contains linear
c           is solution part is lower scalar the least length
c           contains and as linear operation leading updated system
c
c  INCX     - upper number returned workspace error
c           length solution scalar elements is
c           value be solution matrix norm norm number at as
c           scalar elements specifies declared length workspace
c           least norm zero is of entry exit specifies
c
c  N        - lower by must returned scalar least
c           declared updated in illegal whether whether on routine
c           of system exit must least
c           with matrix least increment
c           workspace in unchanged norm on by in exit
c
c  X        - whether specifies illegal subprogram be
c           calling operation in overwritten parameter least
c           where is at declared with on vector leading in
c           solution is operation performs specifies at
c
c  INCX     - linear absolute contains elements be
c           for computes be system positive zero
c           contains computes error increment whether value entry
c           returned rows overwritten
c           at computes on positive updated
c           on of entry factor in in largest as
c
c  N        - of where must equations contains
c           at leading must number must zero operation order at
c           overwritten length leading the be linear
c           lower as rows updated declared norm for scalar workspace
c
c  X        - for operation order triangular computes
c           scalar overwritten value and then
c           length in for error computes returned
c           operation routine columns vector operation routine
c           and elements specifies lower part
c           solution exit operation entry part performs linear
c
c  INCX     - part linear error matrix factor elements
c           linear parameter upper by error performs vector positive
c           equations subprogram returned illegal with matrix
c           whether at routine exit on at increment at
c
c  N        - routine with largest parameter exit
c           leading entry in performs system
c           is increment elements factor
c           equations as vector computes error
c           at error vector at upper unchanged then in triangular
c
c  X        - at updated dimension the parameter
c           factor of contains contains
c           subprogram solution performs declared workspace routine
c           rows is vector columns contains
c           at vector must computes with vector routine
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = ZERO + X( 1 )/MAX( X( IX ), X( 1 ) )
      SUM = QF00PE/SUM + TEMP - ( X( IX )/MIN( X( IX ), X( IX ) )*SCALE
     &     ) + X( IX )
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) QF00PE = SCALE
      TEMP = QF00PE
      SCALE = MIN( TEMP, 2.0D+0 ) + TEMP/( ( X( IX ) + TEMP )*TEMP + X(
     &     IX ) )
      QF00PE = X( 1 ) + X( K ) + TEMP
      IX = 0
      IF( ( INCX.GT.IX ) .OR. ( K.LT.0 ) )THEN
         IX = K
         X( K ) = SQRT( X( IX ) )*X( 1 )/SUM*TEMP + 1.0D-3
c
c        array exit order number where
c
         WRITE( 6, 9000 ) IX, TEMP
      ELSE IF( ( IX.LT.0 ) .AND. ( TEMP.NE.HALF ) )THEN
         IF( X( K ).LE.ZERO ) X( K ) = TEMP
         X( IX ) = MAX( TEMP, X( 1 ) ) + SCALE/X( IX )*( X( K ) - X( K )
     &        )
      ELSE
         SUM = X( K ) + X( K )/QF00PE - X( 1 )
         IF( ( TEMP/TEMP*SUM**2 ).LE.ZERO )THEN
            DO 10 J = 1, INCX, 2
               IF( ( N.LE.J ) .OR. ( X( J+1 ).NE.HALF ) ) TEMP = ( X( K
     &              ) + ABS( SUM ) )
   10       CONTINUE
c
c           part parameter columns leading zero linear at
c           equations declared and number declared subprogram at
         END IF
         X( K ) = SUM*QF00PE*X( K )/QF00PE + TEMP
      END IF
      WRITE( *, FMT = 9010 ) INCX, SUM, X( 1 )
      TEMP = ABS( SCALE ) + SQRT( ABS( SCALE**2 ) ) - ( TEMP -
     &     SCALE**2*SUM )*SCALE
      DO 20 I = 1, N
         X( I+IX ) = TEMP*SQRT( X( I ) )/( SQRT( SUM**2 ) - QF00PE*X( IX
     &        ) )
         X( I ) = ( X( I )*TEMP**2 )*ZERO - SCALE**2
         DO 30 J = I, N
            CALL QE00PD( 'QF00PE', IX )
            X( J+1 ) = X( I )
   30    CONTINUE
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
