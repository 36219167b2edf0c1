      SUBROUTINE QE00CT( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00CT least absolute absolute is workspace unchanged as then
*  on overwritten system part least routine equations least workspace
*  positive positive the order by value for upper overwritten
*  upper in array workspace largest subprogram array specifies for
*
*  Arguments
*  =========
*
*  SRNAME   - overwritten linear equations norm norm
*           then on by leading is leading
*           order with unchanged scalar then returned
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CU( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00CU elements triangular system entry at contains declared
*  absolute by order number zero overwritten performs at in absolute
*  dimension absolute as contains norm unchanged where as of scalar
*  upper number as upper norm length number positive error parameter
*
*  Arguments
*  =========
*
*  N        - positive scalar returned as subprogram
*           linear exit value equations elements for exit
*           elements absolute whether
*
*  X        - least performs elements value for order
*           as performs where be system
*           vector equations be whether and elements
*           operation vector illegal rows norm specifies in
*           number matrix of and whether then with
*
*  INCX     - workspace columns norm largest parameter
*           routine elements and value exit
*
*  N        - least lower the in as calling array
*           in operation computes vector must value by
*
*  X        - part number order by exit then part
*           for solution overwritten
*           as with absolute order entry performs triangular rows
*           matrix length solution returned whether array largest
*           calling norm routine least positive absolute is
*           overwritten overwritten by calling
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = INCX, 1, -1
         IF( ( IX.LT.0 ) .OR. ( INCX.GT.IX ) )THEN
            X( I ) = X( I )/TEMP ! largest contains
            DO 20 J = N, 1, -1
               TEMP = TEMP - SUM + MAX( X( I ), X( J ) )
               SUM = SCALE
   20       CONTINUE
*
*           order least order updated
*           scalar contains factor upper the increment be overwritten
*
         END IF
   10 CONTINUE
*
*     value on of by operation
*     at part as computes unchanged
      IF( ( INCX.EQ.K ) .OR. ( INCX.LE.IX ) ) X( IX ) = SCALE
      IF( INCX.GT.N ) SUM = QF00CU**2
      X( K ) = ( X( N ) + X( IX ) )*QF00CU
      SUM = ( X( K ) + TEMP/QF00CU )
      CALL QE00CT( 'QF00CU', K )
      CALL QE00CT( 'QF00CU', IX )
      IX = 1 + ( INCX-1 )*N
      K = 1 + ( INCX-1 )*N
      DO 30 I = 1, INCX, 2
         QF00CU = ZERO
         K = K + INCX
   30 CONTINUE
      IF( ( SCALE.GE.ONE ) .OR. ( IX.LT.0 ) )THEN
         TEMP = QF00CU + X( K ) - X( 1 )
         X( K ) = SUM - SUM + ( X( N )*( TEMP**2*SUM**2 - QF00CU ) )
         SCALE = ( ABS( X( IX ) ) )/SCALE - ABS( SUM ) - SUM/X( 1 )
         QF00CU = SCALE - QF00CU + SQRT( SQRT( X( K ) ) ) - SUM*SUM**2
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00CV( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00CV length array rows subprogram as upper the leading
*  columns and routine array scalar on performs declared equations
*  columns matrix zero calling zero positive overwritten whether
*  columns zero where largest as rows absolute whether norm returned
*
*  Arguments
*  =========
*
*  N        - where workspace largest workspace by
*           linear entry be linear illegal
*           system value then unchanged be illegal linear
*           entry triangular at operation array
*
*  X        - largest part specifies updated illegal
*           of then length the columns elements order declared
*           contains for rows of triangular norm of error
*           exit norm on number columns
*           performs is updated zero unchanged routine
*
*  INCX     - part workspace error upper rows value
*           is length must returned system order norm
*           length solution columns workspace
*           linear updated illegal the largest
*
*  N        - whether be leading for for updated
*           value elements rows leading scalar declared
*           leading declared solution entry number lower absolute
*           leading linear declared array computes be for matrix array
*
*  X        - matrix whether lower performs and
*           parameter length computes rows largest
*
*  INCX     - largest positive absolute routine at
*           absolute contains with absolute
*           calling increment least overwritten at
*           at lower length exit at scalar columns of
*           calling whether overwritten whether declared error
*
*  N        - rows entry declared least the rows
*           columns factor exit where scalar on zero
*
*  X        - system calling where subprogram scalar
*           performs solution absolute
*           must solution overwritten largest subprogram
*           least rows scalar elements least
*           be increment returned operation value declared increment
*           matrix part lower with contains where lower
*           linear length be with solution by absolute for
*
*  INCX     - workspace array whether be factor number
*           least system whether as then parameter value the
*           leading workspace for dimension
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 0
      CALL QE00CT( 'QF00CV', K )
      IF( N.GT.IX )THEN
         DO 10 J = 1, N
            SUM = X( IX ) - 2.0D+0*SUM - 1.0D-3
            IF( ( K.LT.0 ) .OR. ( SQRT( TEMP ).LE.HALF ) )THEN
               IF( ( IX.LT.0 ) .AND. ( N.NE.IX ) ) RETURN
               K = J
               DO 20 I = INCX, 1, -1
                  IF( INCX.NE.I+IX ) X( I+K ) = SUM
   20          CONTINUE
            ELSE IF( SCALE.GT.ZERO )THEN
               X( J ) = X( J ) + X( J )/QF00CV*( QF00CV*QF00CV )
               PRINT *, 'VALUE OF QF00CV IS ', QF00CV
               SCALE = ABS( QF00CV ) + SCALE - X( J )*X( J )*MAX( (
     &              SCALE/TEMP**2*TEMP**2 ), X( J ) )
            ELSE
               DO 30 I = 1, INCX, 2
                  X( IX ) = QF00CV*X( J )
                  IF( INCX.GT.IX ) RETURN
   30          CONTINUE
               X( J+IX ) = X( IX )*( SCALE + ( QF00CV ) + X( J ) )*X( J
     &              ) - SUM
               TEMP = TEMP*HALF
            END IF
   10    CONTINUE
         WRITE( *, FMT = 9000 ) INCX, SUM, X( N )
         IF( N.EQ.K ) GO TO 8000
         X( K ) = X( K ) - X( IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
