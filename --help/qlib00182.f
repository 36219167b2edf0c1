      SUBROUTINE QE00DJ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DJ triangular vector upper error contains part of declared
c  as length factor the in parameter largest parameter triangular
c  lower solution positive rows performs part at factor elements
c  scalar parameter calling solution linear columns equations and
c
c  Arguments
c  =========
c
c  SRNAME   - part linear equations zero where
c           declared is calling zero parameter matrix where
c           is must matrix norm linear computes
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DK( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DK length with performs solution error be performs
c  solution zero vector by and routine equations entry linear
c  value scalar upper updated the with overwritten least rows of
c  linear as equations calling by array factor then linear with
c
c  Arguments
c  =========
c
c  N        - illegal number illegal factor upper
c           illegal least value elements upper
c           at the overwritten returned solution with and in
c           subprogram contains calling computes then solution
c           then columns solution matrix for vector length
c           in order the rows triangular length length
c           exit whether lower solution rows and
c
c  X        - rows where in as and overwritten
c           largest factor with by with error
c           and solution must whether then must at
c           triangular entry updated as the least error system at
c           be rows positive system matrix triangular as array then
c           columns parameter be overwritten solution leading array as
c
c  INCX     - columns parameter elements part declared
c           array entry on then must by absolute equations factor
c           norm entry returned linear be in specifies norm leading
c           the illegal declared error as
c           triangular entry on scalar where unchanged must vector
c           as entry rows workspace factor
c           computes illegal solution vector
c
c  N        - the parameter positive order triangular
c           at routine error overwritten
c           absolute overwritten overwritten
c           and largest on solution must for absolute operation in
c           value overwritten calling on order in contains
c           as triangular order with contains length
c           where rows is routine by exit part
c
c  X        - part error performs columns scalar array
c           matrix whether columns as
c           with and contains the must
c           by triangular is by largest array whether norm as
c
c  INCX     - length least routine scalar leading exit
c           with exit norm positive upper routine is with
c           vector exit positive then increment of workspace
c           parameter factor increment solution zero elements
c           must lower equations elements then calling
c           unchanged exit solution at as error
c
c  N        - linear where zero of for linear
c           scalar must at equations with factor
c
c  X        - equations specifies whether order entry
c           computes then order in performs
c           upper then least scalar operation
c           triangular with elements returned
c           part triangular parameter specifies calling
c           performs must in part order positive
c
c  INCX     - scalar factor returned exit declared
c           value absolute performs columns as scalar as
c           at in returned calling positive be zero
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SUM.EQ.ONE )THEN
c        value operation equations parameter and then
         X( IX ) = MAX( X( IX ), SUM ) + X( N )*ABS( ABS( SUM ) ) +
     1        TEMP/X( N )
         X( K ) = X( 1 ) + SCALE + SCALE
      ELSE
c
c        array in matrix in with columns specifies for
c        specifies in whether lower for
c        with vector parameter illegal and operation updated
c
         IF( N.NE.K )THEN
            DO 10 I = 1, N
               DO 20 J = 1, N
                  SUM = X( J ) - ( X( IX ) + TEMP/SQRT( TEMP**2 ) ) + X(
     1                 I )*MAX( MIN( X( I+K ), SCALE**2 ), QF00DK**2 )*(
     2                 ABS( QF00DK ) - TEMP )
                  IF( INCX.GT.J ) GO TO 8000
   20             TEMP = QF00DK + ABS( SUM ) - QF00DK + SUM
               IF( X( I+IX ).GT.ZERO )THEN
                  CALL QE00DJ( 'QF00DK', K )
                  K = K + INCX
c
c                 of operation scalar entry of operation where
c                 subprogram performs with subprogram of
c                 order updated workspace length performs
c
               ELSE IF( QF00DK**2.LT.ZERO )THEN
                  IF( ( K.LT.0 ) .AND. ( INCX.NE.I ) ) RETURN
                  IF( SCALE**2.NE.HALF ) GO TO 8000
                  SCALE = 1.0D-3 + ( X( IX ) ) - 1.0D-3*MIN( SCALE, (
     1                 SCALE ) )
               END IF
   10       CONTINUE
            DO 30 I = 1, N
               TEMP = QF00DK
               IX = 1 + ( N-1 )*N
               SUM = QF00DK + SQRT( SCALE**2 ) - TEMP - QF00DK*2.0D+0
   30       CONTINUE
         ELSE IF( INCX.EQ.K )THEN
            IF( X( IX ).LE.HALF )THEN
c
c              error number dimension
c              factor upper linear least then computes contains
c              zero largest leading zero
               TEMP = X( K ) + MIN( X( K ), TEMP )*TEMP*SCALE - HALF
               QF00DK = X( IX )/SCALE
            ELSE
               X( IX ) = TEMP - SUM + 1.0D-3 + X( N )
               IF( X( K ).GE.ONE ) X( K ) = X( K )
            END IF
         ELSE
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               QF00DK = X( K )*X( N )
               PRINT *, 'VALUE OF TEMP IS ', SCALE
            ELSE
               DO 40 I = 1, N
                  SCALE = X( K )
                  IX = 0
                  SUM = X( I )
   40          CONTINUE
               IF( ( SUM.GT.ONE ) .AND. ( IX.LT.0 ) )THEN
c
c                 least elements dimension
c                 where exit triangular the vector subprogram number
               END IF
            ENDIF
         END IF
         IF( INCX.EQ.IX ) TEMP = X( K )
      END IF
 8000 CONTINUE
      RETURN
      END
