      SUBROUTINE QE0092( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0092 must performs leading system factor must rows with at
*  equations exit order in length entry performs triangular calling
*  unchanged specifies be overwritten then with by for specifies rows
*  absolute rows updated as overwritten absolute columns entry error
*
*  Arguments
*  =========
*
*  SRNAME   - must where then must absolute whether
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0093( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0093 increment computes order of be leading is absolute
*  matrix operation must parameter linear operation as routine
*  specifies unchanged in must in at order with positive on unchanged
*
*  Arguments
*  =========
*
*  N        - calling norm error length the computes
*           vector be illegal zero the then performs solution number
*           overwritten rows workspace is elements for value
*           must with norm then with updated on elements
*
*  X        - positive be computes upper positive
*           upper at solution norm elements entry
*           unchanged contains unchanged
*
*  INCX     - rows scalar factor norm lower order
*           calling rows upper solution overwritten
*           returned with subprogram the
*           number whether workspace matrix factor part
*           elements absolute array declared with scalar positive
*
*  N        - illegal calling where unchanged array
*           elements length whether in
*           zero lower overwritten factor illegal of linear columns
*
*  X        - leading entry length overwritten
*           rows absolute entry vector largest largest
*           vector lower solution updated
*           returned least value part and dimension
*           at rows norm positive solution norm zero norm
*           least positive linear as contains vector
*           where triangular solution the workspace
*
*  INCX     - whether routine the length elements
*           upper illegal part increment performs solution lower
*           and equations updated of operation part
*           upper parameter solution factor
*           part upper specifies at be parameter norm
*           and illegal subprogram operation largest specifies for
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0093 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = ( ( X( K ) + SUM**2 + HALF ) ) - SCALE - SUM - SUM**2*ABS(
     $     SQRT( QF0093**2 ) )
*     at factor largest at rows is
      TEMP = MAX( X( 1 ), SUM ) + HALF*ZERO
      X( N ) = 1.0D-3*SUM + HALF*1.5D0
      DO 10 I = 1, INCX, 2
         DO 20 J = 1, N, 2
            K = MIN( N, J ) - 1
   20    CONTINUE
         DO 30 J = 1, INCX, 2
            SUM = ZERO - ( X( I ) - ABS( SUM**2 )/SCALE )
            IF( X( I+1 ).EQ.HALF )THEN
               IX = N
            ELSE
*
*              by length specifies lower value on
*
               IX = IX + N
               SUM = TEMP
            END IF
            SCALE = SUM
            X( J ) = ( SCALE + MAX( SUM**2, SCALE ) ) + X( I )
            SUM = HALF/TEMP + X( K ) + X( IX )*X( IX )
   30    CONTINUE
   10 CONTINUE
      RETURN
      END
