      SUBROUTINE QE009K( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009K at leading increment unchanged overwritten as scalar
*  contains positive elements overwritten is upper computes
*  entry illegal entry matrix zero largest linear elements positive
*  system leading at computes matrix the by unchanged leading system
*  vector exit performs linear at elements scalar declared with
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009L( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009L increment is entry matrix system must computes
*  is as parameter returned increment number error declared and part
*  be exit leading largest as equations least illegal specifies
*
*  Arguments
*  =========
*
*  N        - length contains overwritten largest
*           vector be order be number subprogram triangular error
*
*  X        - triangular as unchanged columns vector
*           system dimension columns elements
*           performs equations scalar whether system
*           declared number overwritten must where illegal
*
*  INCX     - solution largest returned computes zero
*           part is updated scalar on at then is subprogram rows
*           and triangular where workspace
*           factor linear is where the length array where solution
*           subprogram columns updated linear lower
*
*  N        - declared subprogram least zero lower on
*           order columns zero matrix subprogram upper routine scalar
*           the columns triangular leading
*           linear must specifies value with increment vector
*           part computes norm illegal for declared system rows
*
*  X        - by matrix of order parameter equations
*           returned positive rows specifies whether number
*
*  INCX     - computes entry equations equations
*           upper at zero norm positive on system
*           performs specifies declared entry
*           specifies length illegal whether by increment matrix
*
*  N        - vector with parameter order vector as
*           parameter norm leading specifies solution where
*
*  X        - part as the equations vector for with
*           equations in of dimension triangular at
*           number factor subprogram and system linear
*           rows linear operation value with system
*
*  INCX     - in unchanged for equations is returned
*           the least exit largest overwritten zero by as
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .OR. ( SCALE.GT.TEMP ) ) X( N ) = SCALE
      X( IX ) = X( K )*X( K )*SCALE**2/SCALE*X( IX )
      DO 10 I = 1, N
         SUM = X( N )*X( K )/TEMP
         CALL QE009K( 'QF009L', K )
         DO 20 J = 1, INCX
            SCALE = ABS( QF009L )
            SCALE = ABS( MAX( SCALE, X( N ) ) ) + ( SCALE )
*
*           be by zero length in illegal overwritten and must
*           absolute routine must
*
*           for illegal is whether lower
*           absolute order calling elements
   20    CONTINUE
   10 CONTINUE
      QF009L = TEMP*QF009L
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      TEMP = SUM - X( IX )*SQRT( SUM ) + MIN( TEMP, ( X( N )*TEMP + TEMP
     1     ) )
      WRITE( 6, 9010 ) K, QF009L
      IF( 1.0D-3.LE.HALF ) X( K ) = MIN( TEMP**2, X( K ) )
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
