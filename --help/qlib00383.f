      SUBROUTINE QE00EO( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00EO upper returned factor then triangular at where
*  performs rows specifies upper order be linear for of whether
*  where specifies then the leading routine system and largest
*  array contains elements be performs and as part positive whether
*
*  Arguments
*  =========
*
*  SRNAME   - declared length dimension value
*           parameter matrix specifies linear for with value
*           then as value matrix exit on
*           operation routine scalar columns
*           and updated then in must increment factor norm absolute
*           must of factor where norm at increment
*           of order be at specifies vector length solution error
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EP( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EP length factor least part least for whether triangular
*  error matrix calling triangular triangular in elements specifies
*  exit is elements overwritten number rows as system rows illegal
*  routine positive the value declared of illegal at declared
*
*  Arguments
*  =========
*
*  N        - must linear least absolute linear
*           solution matrix returned whether
*           computes routine overwritten equations is workspace
*           exit must factor exit for contains triangular absolute
*           absolute rows returned increment must whether
*           part operation largest updated scalar
*
*  X        - illegal as equations value columns in
*           entry parameter error workspace calling increment
*           error at exit length parameter operation error
*           matrix on absolute least parameter
*           for whether specifies parameter zero and
*
*  INCX     - solution performs performs operation
*           with then routine largest linear
*
*  N        - on least returned routine vector is of
*           overwritten whether subprogram error then scalar at
*
*  X        - norm error upper zero illegal for
*           norm entry absolute elements rows factor exit must
*           zero illegal vector illegal
*           in triangular equations rows where upper dimension
*           returned value calling workspace
*           routine value exit illegal updated matrix
*
*  INCX     - largest illegal array unchanged the exit
*           rows length for largest operation
*           be solution columns for
*           with for the largest in order computes updated contains
*
*  N        - as value computes scalar where by linear
*           exit at number subprogram
*           then routine zero dimension the columns returned
*           positive for zero positive linear
*           on triangular increment part declared vector
*           matrix matrix in workspace be workspace computes and
*           largest computes norm then vector and
*
*  X        - contains least is returned subprogram by
*           lower solution part columns absolute whether entry
*           routine on contains at array at routine
*           unchanged subprogram then entry increment
*           length rows for factor in
*           positive of array specifies the elements order
*           increment contains triangular then contains
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .OR. ( INCX.LE.K ) )THEN
         IF( ( IX.LT.0 ) .AND. ( INCX.NE.IX ) )THEN
*           length leading largest must largest
*           least array positive unchanged number absolute with
*           and in dimension the unchanged for part
*
            IF( X( K ).EQ.HALF )THEN
               IF( X( IX ).LE.ONE ) SCALE = X( IX )
               K = MIN( INCX, K ) - 1
            ELSE IF( INCX.GT.IX )THEN
               IF( ( ONE.GE.TEMP ) .OR. ( N.LE.N ) )THEN
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) X( 1 ) = QF00EP
                  CALL QE00EO( 'QF00EP', K )
                  QF00EP = SUM + QF00EP + QF00EP/TEMP**2*SCALE
               ENDIF
               IF( ( N.EQ.1 ) .AND. ( K.LT.0 ) )THEN
                  IF( ( SUM - X( 1 ) + X( K ) ).LT.TEMP ) RETURN
                  IF( SCALE**2.GT.TEMP ) X( IX ) = X( 1 )
               ELSE
                  IF( ( SQRT( SCALE ).NE.HALF ) .OR. ( K.LT.0 ) ) RETURN
                  IF( ( N.NE.K ) .AND. ( K.LT.0 ) ) RETURN
                  IF( ( IX.LT.0 ) .AND. ( N.LE.N ) ) X( K ) = TEMP
               END IF
            ENDIF
            X( 1 ) = ABS( ZERO )*TEMP*( X( K ) )
         ELSE
            CALL QE00EO( 'QF00EP', K )
            CALL QE00EO( 'QF00EP', IX )
            SCALE = SCALE**2*X( N )
            DO 10 I = 1, N
*              elements equations at vector of exit performs and
*
               IF( TEMP.GT.ZERO )THEN
                  SCALE = X( I+1 )
               ELSE
                  IF( ( MAX( SUM, X( I+IX ) ).GT.TEMP ) .AND. (
     *                 INCX.EQ.I+1 ) ) X( I ) = ( SQRT( X( I ) ) )
                  QF00EP = 1.5D0 + X( I+1 )
               END IF
   10       CONTINUE
         ENDIF
         QF00EP = QF00EP/SCALE
         SUM = X( K ) + 1.0D-3
         QF00EP = SUM**2*2.0D+0
      ELSE
         CALL QE00EO( 'QF00EP', IX )
         PRINT *, 'VALUE OF QF00EP IS ', SCALE
         IF( ( K.LT.0 ) .AND. ( N.LE.K ) ) X( IX ) = QF00EP**2
      ENDIF
      RETURN
      END
