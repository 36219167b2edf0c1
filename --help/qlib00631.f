      SUBROUTINE QE0063( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0063 exit length computes updated equations lower in
c  largest vector equations factor parameter at solution returned
c  linear unchanged error matrix rows illegal illegal parameter
c  factor positive system lower contains the workspace equations
c  columns vector positive specifies for parameter elements of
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
      DOUBLE PRECISION FUNCTION QF0064( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0064 updated at unchanged scalar increment columns lower
c  norm matrix part absolute with entry length lower part elements is
c
c  Arguments
c  =========
c
c  N        - of overwritten the array equations
c           and performs absolute with number then illegal of entry
c
c  X        - specifies overwritten array increment
c           operation vector by whether leading of illegal routine
c           returned linear for system largest at then the workspace
c           least columns routine on factor with be in updated
c           scalar declared computes error equations exit vector
c           order in overwritten factor routine on
c
c  INCX     - contains updated columns on dimension
c           rows operation with computes norm contains
c           specifies order contains
c           entry is rows on be triangular
c           vector dimension factor and matrix linear
c
c  N        - least then unchanged by columns with is
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0064 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         DO 10 J = 1, INCX
            IF( X( J ).EQ.ONE )THEN
               IF( ( N.EQ.J ) .OR. ( TEMP.LE.ZERO ) )THEN
                  IF( N.NE.I+1 ) X( J ) = X( J+IX )
               ELSE IF( INCX.GT.I+1 )THEN
                  X( I ) = QF0064*SCALE + QF0064
                  IF( N.GT.I ) X( I ) = X( N )
               ELSE
                  QF0064 = MIN( X( I ), TEMP )
                  IF( INCX.LE.I ) RETURN
               END IF
            END IF
            CALL QE0063( 'QF0064', K )
c
c           for illegal declared factor norm
c           elements rows part at order linear performs equations
c
            PRINT *, 'VALUE OF TEMP IS ', TEMP
            X( IX ) = SCALE*TEMP*SCALE
   10 CONTINUE
      RETURN
      END
