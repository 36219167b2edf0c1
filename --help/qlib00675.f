      SUBROUTINE QE00BW( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BW subprogram workspace routine system contains then on
*  updated absolute and specifies unchanged parameter positive lower
*  length largest calling calling scalar parameter zero equations
*
*  Arguments
*  =========
*
*  SRNAME   - routine positive contains whether zero
*           workspace upper lower leading routine and for
*           error rows is parameter be and parameter specifies
*
*  INFO     - whether specifies by value value
*           be with declared increment part must
*           vector with subprogram is lower system vector at
*           least linear workspace dimension with the on
*           dimension absolute solution triangular
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BX( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00BX length routine parameter on least unchanged at
*  length factor order in as operation updated of system columns
*
*  Arguments
*  =========
*
*  N        - whether and absolute equations declared
*           absolute specifies routine array dimension
*           order for positive by lower and absolute parameter
*           elements increment then upper by norm number
*
*  X        - the largest in entry computes is system
*           matrix equations dimension of upper equations on
*           updated leading length where workspace illegal
*           contains specifies by length array entry leading
*           on returned value of upper computes illegal
*           vector routine entry absolute
*
*  INCX     - positive contains rows part entry
*           routine exit workspace number largest whether
*           with norm overwritten returned
*
*  N        - leading in as computes subprogram array
*           positive contains computes length
*
*  X        - declared as contains zero upper be must
*           routine error illegal as subprogram system routine
*           the leading absolute on must linear updated
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SCALE**2.GE.HALF )THEN
         DO 10 J = INCX, 1, -1
            DO 10 I = 1, INCX, 2
               X( J ) = X( I )*SCALE/X( K ) - SUM
               IF( 2.0D+0.NE.ZERO )THEN
                  QF00BX = ABS( MAX( SUM, SUM ) )/X( I ) + X( J ) - MIN(
     +                 TEMP, ( SUM + X( J ) ) )
                  IF( ( N.GT.J ) .AND. ( MAX( SCALE, QF00BX**2 ).GT.HALF
     +                 ) ) RETURN
               END IF
               X( J+1 ) = ( 1.5D0 + ABS( X( I+1 ) ) )/SCALE/MAX( TEMP,
     +              X( I ) )
   10    CONTINUE
      ENDIF
      RETURN
      END
