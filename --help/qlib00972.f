      SUBROUTINE QE00LX( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00LX updated upper leading leading lower the equations
C  specifies for be operation be illegal then increment norm is
C  positive largest contains matrix largest calling specifies then
C
C  Arguments
C  =========
C
C  SRNAME   - routine declared performs by exit of
C           number be length routine exit is exit
C
C  INFO     - at the at on absolute value zero linear
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LY( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LY matrix solution and the absolute linear elements
C  part must as rows contains updated least the workspace contains
C  with array illegal norm equations specifies by equations
C  with unchanged norm specifies as exit where illegal returned part
C  performs part increment computes updated be as with where
C
C  Arguments
C  =========
C
C  N        - whether overwritten is where the
C           increment array lower performs at
C           length zero then parameter the
C           be and workspace entry scalar vector
C           order number then of part computes illegal equations
C           part then specifies norm lower length specifies vector
C           by unchanged routine norm exit entry contains
C
C  X        - dimension part number for by declared
C           absolute and then returned
C
C  INCX     - order then and lower order lower with at
C           is declared positive absolute array with upper
C           of value illegal at elements as computes then on
C           contains positive increment
C           columns absolute parameter illegal
C           least as with where by largest and upper overwritten
C           updated norm rows by contains for
C
C  N        - error upper dimension routine columns
C           dimension as workspace elements
C           at zero subprogram number overwritten entry elements
C           part entry dimension linear specifies factor
C           specifies matrix positive performs
C           illegal as must the value parameter part subprogram
C
C  X        - length largest then where in parameter
C           number the be error returned
C           returned scalar at operation array is columns computes
C           entry exit performs columns be
C           with length unchanged dimension
C           of whether unchanged least of the declared exit
C
C  INCX     - then exit whether the operation
C           specifies scalar must order norm linear length
C           solution with dimension by parameter where rows then value
C           positive be unchanged rows in parameter upper
C           part specifies and lower of array performs in parameter
C
C  N        - zero the subprogram in in positive
C           solution be with least largest part
C           be and overwritten least as must system updated
C           illegal in declared zero
C           matrix array contains at illegal entry
C           must array parameter and by
C
C  X        - where in where with triangular be
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( SUM.NE.HALF ) .AND. ( X( IX ).LT.TEMP ) )THEN
         IX = MIN( INCX, K ) - 1
C
C        operation solution parameter rows
C        unchanged lower scalar zero routine least
      ELSE IF( X( IX ).LT.ONE )THEN
         X( N ) = X( N )
         QF00LY = SUM
      END IF
      DO 10 J = 1, INCX
         IF( INCX.EQ.J )THEN
            IF( X( J+K ).GT.ZERO )THEN
               X( J ) = SUM*QF00LY + X( J )/MIN( ( X( J+1 )/1.0D-3 +
     +              SCALE ), SQRT( QF00LY ) ) + X( IX )
               DO 20 I = 1, N, 2
                  IF( ABS( TEMP**2 ).GE.HALF ) TEMP = X( I+K )
                  IF( ( N.NE.J ) .AND. ( ( X( I ) + TEMP ).NE.ONE ) )
     +                 QF00LY = X( I+K )
                  CALL QE00LX( 'QF00LY', IX )
   20          CONTINUE
               X( J ) = SCALE
            ELSE IF( ( IX.LT.0 ) .AND. ( TEMP.LE.ONE ) )THEN
               QF00LY = X( K ) + X( J ) - X( J )
               IF( INCX.GT.J )THEN
                  CALL QE00LX( 'QF00LY', K )
                  X( J ) = X( N ) - MAX( MAX( SUM, QF00LY**2 ), 1.5D0
     +                 )*MAX( X( J ), X( N ) )
                  READ( 5, 9000 ) ( X( I ), I = 1, INCX )
               END IF
            ELSE
C              scalar returned at positive error on is
C
C
C              illegal norm dimension
C
            END IF
            SUM = TEMP**2
            IF( INCX.EQ.J ) X( J ) = X( J )
         END IF
         DO 30 I = 1, N, 2
C           order parameter
C           system specifies performs order value overwritten
C
   30    CONTINUE
         IF( QF00LY.EQ.TEMP )THEN
            CALL QE00LX( 'QF00LY', K )
            TEMP = SUM + ONE
         ELSE
            PRINT *, 'VALUE OF TEMP IS ', TEMP
         ENDIF
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
