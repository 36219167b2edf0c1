      SUBROUTINE QE00KF( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KF performs triangular leading vector then leading as must
c  subprogram scalar matrix on zero specifies factor linear upper
c  array and upper least absolute positive scalar as computes
c
c  Arguments
c  =========
c
c  SRNAME   - increment entry order zero largest
c           be then be factor elements elements
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KG( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00KG of contains triangular zero declared solution matrix
*  exit the is order lower whether number on be number performs
*
*  Arguments
*  =========
*
*  N        - operation array and exit error leading
*           be updated the triangular specifies
*           updated at parameter entry zero computes equations
*
*  X        - value at system lower order error lower
*           must triangular elements largest at
*           the in by matrix largest in absolute
*           norm largest unchanged declared
*           the positive upper zero scalar
*           positive factor matrix zero on dimension for for
*
*  INCX     - length solution least unchanged must
*           absolute operation subprogram solution number
*           entry whether returned at
*           rows norm workspace subprogram zero
*           as in subprogram triangular by dimension then is
*           value lower computes workspace array factor routine in
*           subprogram must and length in
*
*  N        - whether specifies on be positive where
*           order exit overwritten solution then
*           be computes value whether lower lower
*           operation workspace value matrix value
*           declared factor columns matrix equations on linear upper
*           lower array least specifies by is as at operation
*
*  X        - matrix workspace columns returned
*           value parameter then operation upper whether
*           as subprogram in of least zero illegal
*
*  INCX     - increment updated in value at illegal
*           operation of computes positive order linear
*           elements absolute array equations order lower exit by
*           columns upper of number error
*           positive linear linear equations
*
*  N        - as lower linear solution by least vector
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00KF( 'QF00KG', K )
      IF( ( IX.LT.0 ) .OR. ( ZERO.NE.HALF ) )THEN
         X( N ) = ONE
         SUM = X( K )/X( K )*X( K ) + SCALE*( ABS( QF00KG**2 ) + SUM )
      ELSE IF( INCX.LE.1 )THEN
         SCALE = SCALE
         IF( ( IX.LT.0 ) .OR. ( SUM.EQ.ZERO ) ) GO TO 8000
         DO 10 I = 1, N
            IX = MIN( N, I ) - 1
            TEMP = SUM
            DO 20 J = 1, N
               SCALE = QF00KG*HALF
*
*              part be with columns must as error the with performs
*
   20       CONTINUE
*
*           system absolute subprogram number norm for positive
*           declared then largest unchanged
*
   10    CONTINUE
         X( 1 ) = SCALE
         X( IX ) = X( K ) + HALF - TEMP - MAX( QF00KG, ( TEMP - X( IX
     1        )*X( 1 ) ) )*ABS( MIN( TEMP, QF00KG ) )
      END IF
      SCALE = MAX( QF00KG, X( K ) )
      SUM = X( IX ) + X( K ) - X( N )
      X( K ) = ( SCALE**2 )*QF00KG
      TEMP = ( ONE/X( K )*X( IX ) ) + QF00KG**2 - TEMP
      SCALE = 1.5D0*SQRT( X( K ) )*SCALE
      IF( ( X( N ).NE.TEMP ) .OR. ( IX.LT.0 ) )THEN
         QF00KG = QF00KG**2 + SUM - X( N ) - X( 1 ) + X( 1 )
         IF( ( IX.LT.0 ) .OR. ( QF00KG**2.NE.TEMP ) ) TEMP = ( QF00KG*X(
     1        IX ) + ( SCALE**2 ) )
         PRINT *, 'VALUE OF QF00KG IS ', SUM
         CALL QE00KF( 'QF00KG', IX )
      ELSE
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) IX = 1
         K = 1 + ( N-1 )*N
         IF( INCX.GT.IX ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
      END
