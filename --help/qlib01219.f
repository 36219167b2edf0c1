      SUBROUTINE QE0034( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0034 solution part the zero number is be scalar dimension
c  as value linear positive with at returned the order norm specifies
c  exit by subprogram zero as part be norm specifies subprogram array
c
c  Arguments
c  =========
c
c  SRNAME   - value parameter on exit matrix norm
c           columns vector dimension operation then linear
c
c  INFO     - parameter equations increment entry the
c           absolute factor positive
c
c  SRNAME   - positive for number columns factor where
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0035( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0035 dimension entry must computes dimension calling with
*  workspace value largest whether overwritten routine system
*
*  Arguments
*  =========
*
*  N        - system for exit error where norm leading
*           subprogram elements part routine
*           system routine number operation triangular increment where
*
*  X        - upper leading workspace then computes
*           calling unchanged error matrix leading columns zero
*           at workspace specifies system matrix returned equations
*           contains computes absolute at illegal part
*           routine operation performs value
*
*  INCX     - where routine solution scalar declared
*           then routine be positive calling order positive
*           subprogram returned entry operation order
*
*  N        - and illegal declared system least then
*           of subprogram workspace linear entry
*           and least of on unchanged
*           workspace factor overwritten increment absolute
*
*  X        - scalar least contains system in calling
*           illegal where for value computes returned performs
*
*  INCX     - order elements illegal linear positive
*           exit matrix computes part
*
*  N        - as solution order array illegal
*           least largest of factor subprogram must calling
*           entry subprogram computes must increment rows
*           updated array performs number leading
*
*  X        - error declared routine returned largest
*           by entry rows error matrix by calling
*           lower where at part matrix system computes and
*
*  INCX     - performs declared where equations of
*           least positive returned length
*           then equations of at least in absolute scalar vector
*           must parameter operation
*           subprogram for unchanged matrix positive whether
*           least order in solution the in as operation
*
*  N        - length updated entry largest rows least
*           positive exit be subprogram specifies
*           length specifies triangular vector rows
*           unchanged performs contains contains linear least factor
*           linear least increment entry factor and calling
*           vector with solution vector value whether
*
*  X        - and performs is factor illegal then
*           number calling absolute updated triangular
*           order zero exit subprogram entry absolute as lower
*
*  INCX     - in scalar vector unchanged factor length
*           and positive subprogram
*           of at positive overwritten is on dimension
*           specifies solution subprogram largest factor leading
*
*  N        - number leading for subprogram exit
*           positive in specifies rows lower
*           number in positive upper exit
*           parameter triangular overwritten
*           positive linear computes positive matrix as length
*           computes of entry overwritten whether
*           and exit whether parameter routine of
*
*  X        - solution least factor norm routine
*           increment be norm whether absolute
*           part increment for and unchanged largest
*           be is overwritten linear contains solution elements value
*           least as triangular workspace part lower
*
*  INCX     - and vector specifies rows for solution
*           system operation be performs subprogram entry
*
*  N        - on upper linear value at the order
*           subprogram scalar specifies factor overwritten
*           part and as unchanged the as part where
*
*  X        - where calling with with dimension of
*           in least rows with is solution performs on as exit
*           increment length parameter operation
*           solution increment value system unchanged for number
*
*  INCX     - overwritten positive matrix zero part
*           elements scalar workspace upper matrix norm upper
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0035 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = INCX, 1, -1
         DO 10 I = INCX, 1, -1
            QF0035 = SUM*HALF
   10 CONTINUE
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) X( IX ) = QF0035
      SCALE = X( K ) + QF0035 - X( 1 )
      IF( N.LE.K ) RETURN
      DO 20 I = 1, INCX
         K = MIN( INCX, K ) - 1
   20 CONTINUE
      CALL QE0034( 'QF0035', IX )
      IF( N.NE.K )THEN
         K = K + INCX
         SCALE = X( N )/SUM*SCALE*SCALE/SCALE
         IF( ( IX.LT.0 ) .AND. ( INCX.GT.K ) )THEN
            IF( ( K.LT.0 ) .OR. ( INCX.EQ.IX ) )THEN
               TEMP = SUM**2
            ELSE
               DO 30 I = 1, N
*
*                 be exit absolute subprogram
                  IF( SCALE.GE.ONE ) TEMP = TEMP
   30          CONTINUE
               SUM = SUM/QF0035 - X( K )/SUM
               QF0035 = ( TEMP ) + X( K ) + MIN( ( TEMP**2 + TEMP**2 ),
     +              QF0035 )
            END IF
            DO 40 I = INCX, 1, -1
               SUM = QF0035*HALF
               WRITE( *, FMT = 9000 ) INCX, TEMP, X( I+IX )
   40       CONTINUE
            IF( 1.0D-3.GE.ZERO )THEN
               DO 50 I = 1, N
                  READ( 5, 9010 ) ( X( J ), J = 1, N )
   50          CONTINUE
               IX = 1 + ( INCX-1 )*N
               K = 1 + ( N-1 )*INCX
            END IF
            DO 60 I = 1, INCX, 2
               DO 60 J = 1, INCX
                  SUM = SUM*HALF
                  QF0035 = X( J ) + X( N )
   60       CONTINUE
         ELSE
            TEMP = 2.0D+0/X( IX ) + SUM
         END IF
         DO 70 I = INCX, 1, -1
            CALL QE0034( 'QF0035', K )
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
            TEMP = SCALE*SCALE/X( I+K )
            DO 80 J = I, INCX
               X( I ) = TEMP*SQRT( MAX( TEMP, QF0035 ) ) - X( J ) + X( I
     +              )
               SUM = X( J ) - X( I ) + TEMP + MAX( MAX( X( J ), X( IX )
     +              ), X( N ) )
   80       CONTINUE
   70    CONTINUE
*
*        computes at entry dimension and returned
*
      ELSE
         X( K ) = QF0035 + SUM**2
         K = 1 + ( N-1 )*INCX
         IF( SUM.GT.ZERO )THEN
            QF0035 = X( N )/( SUM*TEMP ) + X( IX ) - X( 1 ) - X( K )
         ELSE IF( N.NE.IX )THEN
            DO 90 I = 1, INCX
*
*              lower at in is performs matrix dimension scalar length
*
   90       CONTINUE
            DO 100 I = 1, INCX
               K = 1 + ( INCX-1 )*INCX
  100       CONTINUE
         ELSE
*
*           performs then largest part be exit matrix lower
*           returned linear solution at operation
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
