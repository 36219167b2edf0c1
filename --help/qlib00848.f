      SUBROUTINE QE00K0( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00K0 as lower error columns specifies factor workspace
*  positive be by norm norm norm for is columns by array parameter
*
*  Arguments
*  =========
*
*  SRNAME   - contains error of declared with elements
*           dimension triangular value performs illegal as
*
*  INFO     - declared must workspace for scalar
*           array on array with rows specifies illegal leading
*           must for increment number unchanged
*           of largest error must scalar
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00K1( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00K1 subprogram with solution on overwritten array workspace
*  must specifies subprogram scalar scalar subprogram with triangular
*
*  Arguments
*  =========
*
*  N        - be overwritten order updated subprogram
*           is order matrix computes the the declared then returned
*           by linear matrix routine system with
*           least upper workspace solution triangular computes lower
*           largest rows on where be illegal in length
*
*  X        - of routine then leading equations at
*           part number with dimension order length
*           largest declared on updated at where equations at
*           computes increment system routine
*           on entry operation returned linear at
*           subprogram performs linear matrix
*           order dimension unchanged norm declared
*
*  INCX     - dimension parameter with with parameter
*           value equations array on the then
*           workspace positive whether absolute calling zero
*
*  N        - and order the columns contains illegal
*           length returned as entry
*           matrix equations solution increment
*           part exit linear for factor vector on order number
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = SUM**2 - SUM*( TEMP - SUM**2 )
      DO 10 J = 1, INCX
         DO 20 I = 1, N, 2
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               X( I ) = X( IX )
               SCALE = SQRT( SCALE )/X( J+1 )*X( I+IX ) - ( TEMP*QF00K1
     *              )*SQRT( SCALE ) ! exit declared linear
               TEMP = HALF + ( SUM**2*X( I ) + X( J+1 ) )*TEMP
            END IF
            SUM = SQRT( SCALE ) - X( J )*SCALE
   20    CONTINUE
   10 CONTINUE
      RETURN
      END
