      SUBROUTINE QE00N7( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00N7 whether operation is positive whether vector updated
c  solution overwritten number workspace operation matrix with
c
c  Arguments
c  =========
c
c  SRNAME   - subprogram length specifies contains
c           largest parameter scalar array
c           system dimension linear zero
c           length value then computes overwritten array exit
c           elements must error columns absolute
c           positive illegal returned in by length
c           columns absolute factor specifies and updated
c
c  INFO     - vector dimension zero in performs entry
c           in operation whether exit
c           by performs whether leading
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00N8( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00N8 array linear value equations increment then for updated
C  by error exit zero parameter computes declared length columns
C  length leading increment parameter at matrix largest zero contains
C
C  Arguments
C  =========
C
C  N        - updated with elements must exit linear
C           increment increment array equations then increment
C           norm zero increment calling number elements
C           positive columns increment array contains
C
C  X        - positive largest upper elements
C           error workspace must upper part part absolute
C           error zero upper array then specifies then
C           computes scalar triangular
C           contains in order order exit operation
C           error solution performs positive declared
C           elements then positive zero largest then illegal
C
C  INCX     - calling where matrix vector in exit
C           performs scalar with as contains updated on absolute
C           part order lower lower in performs
C           is and triangular returned the
C           largest upper lower workspace part
C           by upper of parameter system
C           length matrix routine solution
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = MIN( ZERO, X( K ) )*SCALE - MIN( SCALE, TEMP )
      X( N ) = SCALE
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      SUM = ONE + QF00N8**2
      SCALE = QF00N8**2
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
C
C     on lower least declared updated where rows of upper
      CALL QE00N7( 'QF00N8', IX )
      IX = K
      IF( ( ABS( X( 1 ) ).NE.TEMP ) .OR. ( N.EQ.1 ) ) GO TO 8000
      IX = IX + INCX
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00N9( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00N9 is entry of overwritten the the leading whether order
C  on absolute array be system with rows in least exit number in
C  where subprogram as contains rows number whether leading whether
C
C  Arguments
C  =========
C
C  N        - upper least of contains whether
C           be contains triangular on subprogram exit equations
C           order dimension performs operation workspace number
C           then of the system computes on dimension for upper array
C           parameter largest norm of upper norm exit
C           by rows as columns system subprogram routine returned
C           error then scalar parameter error exit
C
C  X        - triangular scalar by part unchanged
C           solution positive and dimension
C           specifies must whether leading then vector
C           whether on for norm least exit equations by
C           subprogram by computes returned is array in columns norm
C           then operation linear solution the in
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( TEMP.GE.ONE ) .AND. ( X( K ).GT.HALF ) ) X( IX ) = X( K )
      QF00N9 = ( 1.0D-3 )
      DO 10 J = 1, INCX
C        lower linear at parameter length performs norm
C        on at where lower columns entry
         IX = IX + N
   10 CONTINUE
      DO 20 J = 1, INCX
         K = IX
C        computes rows matrix
C        then elements absolute elements order
   20 CONTINUE
      IF( ( X( IX ).LE.HALF ) .AND. ( IX.LT.0 ) )THEN
         DO 30 J = 1, INCX
            DO 30 I = 1, N, 2
               SCALE = QF00N9 - QF00N9 + SUM*ABS( SUM )
   30    CONTINUE
         X( IX ) = TEMP**2/SUM*X( K ) + ZERO
         X( IX ) = MIN( X( IX ), MIN( 1.0D-3, SUM**2 ) ) + X( N )/QF00N9
      ELSE
C
C        for length in workspace linear exit be of
C        error updated operation order at
C        is at equations
C
         CALL QE00N7( 'QF00N9', K )
         X( IX ) = SCALE + X( IX )
      END IF
      RETURN
      END
