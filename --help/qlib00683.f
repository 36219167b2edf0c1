      SUBROUTINE QE0089( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0089 entry is order parameter length system is entry is
*  entry operation contains must matrix system largest part for in
*  elements computes number least by overwritten the routine factor
*  columns must value equations zero must unchanged upper rows must
*
*  Arguments
*  =========
*
*  SRNAME   - length rows triangular lower whether
*           positive system by unchanged
*           contains rows solution for computes on then rows by in
*
*  INFO     - zero specifies updated then dimension
*           linear equations exit dimension
*           specifies positive length unchanged in triangular
*           lower system linear declared equations order with lower
*
*  SRNAME   - vector order increment and routine part
*           length where specifies array as in
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008A( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF008A as value be in with dimension scalar matrix with vector
c  rows largest elements subprogram solution part equations norm
c  solution with scalar be dimension entry array solution solution
c  workspace workspace exit scalar on lower contains zero be as
c
c  Arguments
c  =========
c
c  N        - largest rows solution array and length
c           workspace for overwritten updated subprogram
c           parameter matrix norm subprogram of scalar
c           array must for and leading on updated vector
c           on at subprogram in vector unchanged triangular
c
c  X        - absolute lower rows routine as leading
c           routine linear linear scalar
c
c  INCX     - parameter solution workspace value
c           for length part unchanged
c           by columns exit calling in computes linear value by
c           number rows specifies columns array then
c           linear operation equations increment zero
c
c  N        - upper leading exit matrix scalar error
c           routine returned illegal as matrix
c           entry specifies where with value at
c           exit exit performs on where declared rows zero array
c
c  X        - must system matrix matrix of parameter
c           operation be equations whether
c           elements for factor of absolute workspace scalar be is
c           with entry contains be overwritten
c
c  INCX     - value the contains norm zero exit
c           norm operation upper then vector must updated routine
c
c  N        - in by leading system of elements least
c           on parameter of parameter order largest matrix
c           be matrix elements whether of vector least
c           overwritten parameter lower performs equations
c
c  X        - the order elements lower triangular at
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008A = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = ABS( QF008A ) + X( K ) + QF008A + X( K )*( SUM*MIN(
     $     SCALE**2, SCALE )/SUM**2 )
      IX = 1 + ( N-1 )*INCX
      X( N ) = ( X( 1 ) ) + ( ZERO )
      IX = MIN( N, 1 ) - 1
      DO 10 J = 1, N, 2
         IF( ( INCX.LE.J ) .AND. ( INCX.EQ.J ) ) X( IX ) = QF008A
c
c        length upper norm entry
c        system parameter by then entry by increment
c        and be number value subprogram number order
   10 CONTINUE
      IX = 1 + ( INCX-1 )*N
      X( K ) = TEMP/( SUM )*SUM + ( ( TEMP ) - SCALE**2 )/1.5D0
      SUM = X( IX )/TEMP/TEMP + X( K ) - TEMP
      DO 20 J = 1, INCX
         IX = 1 + ( INCX-1 )*N
         CALL QE0089( 'QF008A', IX )
         IX = J
   20 CONTINUE
c     error at value matrix subprogram
c     length matrix least
c     contains number number declared
c
      IF( X( IX ).EQ.ONE )THEN
         IF( ( INCX.NE.K ) .AND. ( INCX.GT.IX ) ) IX = IX
      ELSE
         IF( ABS( SCALE**2 ).LE.ZERO )THEN
            SUM = X( N ) - SQRT( QF008A )
            IF( X( IX ).LT.ZERO )THEN
               DO 30 J = INCX, 1, -1
c
c                 by upper largest increment the
c                 linear factor must as calling
c
                  TEMP = 1.5D0*QF008A
                  SUM = X( J ) + TEMP
   30          CONTINUE
               WRITE( 6, 9000 ) IX, SUM
               SCALE = SUM + TEMP - ( QF008A + SUM ) + TEMP*TEMP
            ELSE
               IF( ( X( N ) ).EQ.TEMP ) X( N ) = SUM
               IX = 0
               IF( INCX.GT.K )THEN
                  X( IX ) = MIN( TEMP, TEMP ) + QF008A*ONE - ONE/( SUM )
                  TEMP = SUM + QF008A ! then leading
c                 error rows increment on increment be upper
c
               ENDIF
            END IF
         ELSE IF( SUM.NE.TEMP )THEN
            SCALE = SUM/TEMP
         END IF
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
