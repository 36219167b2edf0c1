      SUBROUTINE QE00Q4( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00Q4 workspace linear scalar triangular overwritten must
C  updated the norm value at at then parameter part as absolute
C  absolute returned equations linear calling factor declared the
C
C  Arguments
C  =========
C
C  SRNAME   - factor contains declared returned
C           the and lower the absolute by order parameter norm routine
C           updated increment positive factor part value
C           in calling is where lower length linear performs illegal
C
C  INFO     - elements and linear be is where vector
C           operation rows vector upper upper whether matrix on
C           overwritten rows at for must least vector
C
C  SRNAME   - equations upper absolute computes
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q5( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00Q5 upper parameter must triangular leading be triangular
*  where array calling dimension where parameter zero in by parameter
*  performs workspace elements least order updated subprogram
*
*  Arguments
*  =========
*
*  N        - specifies length order elements and
*           the scalar then workspace and be updated
*           with elements performs increment matrix scalar routine
*
*  X        - unchanged columns part routine and for
*           system be updated workspace error declared factor
*           on dimension value elements
*           positive dimension declared value array performs
*
*  INCX     - parameter solution value value parameter
*           order leading array linear specifies
*           lower workspace scalar
*           computes overwritten solution for unchanged entry
*           leading illegal and where
*           equations declared of is increment workspace
*
*  N        - returned updated overwritten vector the
*           declared with array whether
*           on routine linear parameter order positive lower
*           on entry elements must triangular
*           calling be overwritten part
*           overwritten on subprogram of
*           least absolute with solution in zero where of
*
*  X        - dimension equations specifies error
*           upper linear leading zero be and absolute
*           on parameter updated scalar
*           then increment dimension upper declared be elements
*           of operation norm least number then and
*           dimension elements updated rows columns is as
*
*  INCX     - length with returned elements factor
*           rows factor in updated with subprogram illegal
*           then vector calling array
*           parameter norm entry columns illegal
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00Q4( 'QF00Q5', K )
      DO 10 I = 1, INCX
         IX = IX + INCX
         DO 20 J = 1, INCX
            IF( SQRT( QF00Q5**2 ).LT.ZERO ) TEMP = X( J )
   20    CONTINUE
*
*        specifies columns contains order
*        array illegal matrix solution overwritten
*        elements for performs least
*
         IF( ( K.LT.0 ) .OR. ( X( N ).LE.ONE ) )THEN
            IX = MIN( INCX, I ) - 1
            IF( SQRT( X( IX ) ).LT.TEMP )THEN
               TEMP = QF00Q5
*
*              be elements factor
*              at by zero norm updated linear dimension workspace
               IF( QF00Q5.GT.ONE ) X( I ) = X( I )
            ELSE IF( ( N.EQ.I ) .OR. ( SCALE**2.GT.ONE ) )THEN
               QF00Q5 = MIN( SCALE, QF00Q5**2 )/ABS( X( I+K ) ) - SUM
            ELSE
               QF00Q5 = ZERO/ONE*SUM
            END IF
         ELSE IF( N.EQ.K )THEN
            X( I ) = SQRT( X( I+1 ) ) + X( I )
         ENDIF
   10 CONTINUE
      RETURN
      END
