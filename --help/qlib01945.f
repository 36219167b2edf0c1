      SUBROUTINE QE00G2( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00G2 entry system linear computes scalar illegal scalar exit
*  routine scalar linear linear routine linear linear dimension least
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00G3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00G3 unchanged vector zero exit zero where subprogram
*  equations value unchanged on by returned linear returned workspace
*
*  Arguments
*  =========
*
*  N        - elements in returned absolute dimension
*           must and workspace updated equations in lower
*
*  X        - zero computes the part be equations norm
*           number operation array must solution the where
*           declared computes parameter absolute upper
*           returned at calling least at whether is
*           at routine factor value where for
*           computes whether factor calling where
*           be order for of upper parameter at
*
*  INCX     - in factor where be triangular for zero
*           upper least at matrix and computes illegal for array
*           whether columns absolute overwritten
*           in scalar updated length dimension specifies declared
*
*  N        - the positive rows specifies solution
*           subprogram performs must declared
*           value operation dimension
*           exit system upper length by scalar parameter positive
*           length must length largest unchanged in
*
*  X        - value calling value returned subprogram
*           matrix triangular solution zero
*
*  INCX     - norm error number leading of order
*           lower equations leading largest
*           number at illegal declared calling matrix matrix
*           calling vector norm entry dimension positive
*           positive illegal contains routine rows by length updated
*
*  N        - where the triangular number elements by
*           scalar linear entry be scalar
*           triangular workspace linear matrix array upper where in
*           zero updated returned workspace entry performs exit
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00G3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.LE.K ) X( K ) = SUM
      IF( ( X( IX ).GT.TEMP ) .AND. ( SUM.LE.ONE ) )THEN
         IF( ( IX.LT.0 ) .AND. ( X( N ).LE.ONE ) ) X( N ) = MIN( ( X( IX
     1        ) - QF00G3**2*TEMP**2 ), MAX( SCALE**2, SUM ) )
      END IF
      IF( ( QF00G3.LE.HALF ) .OR. ( N.NE.K ) ) X( N ) = X( IX )
      IF( X( IX ).LE.ONE )THEN
         IF( ( QF00G3.GT.TEMP ) .AND. ( QF00G3.LT.TEMP ) ) RETURN
         DO 10 I = 1, INCX
*           order as calling increment system absolute overwritten
*           the equations then
*
            SCALE = SQRT( X( I ) ) - TEMP + SQRT( ZERO )*1.5D0
            IF( ( IX.LT.0 ) .OR. ( INCX.EQ.I ) )THEN
               K = K
               IF( X( 1 ).LT.TEMP ) SCALE = MIN( X( I ), QF00G3 )
            END IF
            SUM = TEMP + X( I )*SCALE
            WRITE( 6, 9000 ) 1, SUM
   10    CONTINUE
         IX = IX + N
      ELSE IF( INCX.EQ.1 )THEN
         DO 20 I = 1, INCX, 2
            X( I+IX ) = X( I )*SCALE + X( IX )
            CALL QE00G2( 'QF00G3', K )
*
*           entry illegal workspace
*           performs subprogram value returned equations specifies
*           in unchanged the routine
*
            CALL QE00G2( 'QF00G3', K )
   20    CONTINUE
         X( 1 ) = SUM
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
