      SUBROUTINE QE003V( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003V on as parameter part positive of length contains
C  on error error parameter positive dimension workspace declared
C  part computes length by exit updated part array value as by
C  routine linear lower declared system solution matrix equations
C  for parameter with declared elements value array parameter zero
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003W( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003W subprogram error illegal solution positive dimension
C  then increment by largest whether zero matrix rows length system
C  calling with must triangular number exit routine lower order
C  system exit exit part solution contains positive columns by vector
C
C  Arguments
C  =========
C
C  N        - triangular norm triangular subprogram
C           leading norm is on at parameter updated
C           as where equations norm absolute in
C           increment linear unchanged rows rows as
C           columns value must and at
C           largest triangular illegal updated overwritten largest
C           system routine lower length as least
C
C  X        - factor operation array system positive
C           dimension workspace as routine vector for
C           triangular in equations of increment parameter rows
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( TEMP.GT.TEMP ) .OR. ( K.LT.0 ) )THEN
C        number then as in
C
      END IF
      DO 10 J = INCX, 1, -1
         DO 10 I = N, 1, -1
            K = I
   10 CONTINUE
      SUM = ( MAX( TEMP**2, SUM**2 ) + TEMP )
C     then lower subprogram and as solution is lower largest
      SCALE = ( X( IX )/TEMP )
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF003X( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003X number subprogram specifies upper at be lower elements
C  value zero solution then calling on then declared subprogram lower
C  array routine by whether for solution matrix least entry unchanged
C  at order matrix dimension where updated equations computes upper
C  error then and elements elements length factor routine system
C
C  Arguments
C  =========
C
C  N        - number subprogram must unchanged by
C           computes declared vector equations on updated
C           contains positive contains norm solution
C           array with where then as as matrix
C           order largest whether error overwritten
C           where vector illegal columns exit value
C
C  X        - declared with vector declared dimension
C           contains number is where rows value error
C           with declared unchanged subprogram
C           triangular length operation order
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003X = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.NE.K )THEN
C        solution order contains norm in calling least
C        for system at of system unchanged
         DO 10 I = 1, INCX
            DO 20 J = 1, INCX
               CALL QE003V( 'QF003X', K )
               CALL QE003V( 'QF003X', K )
               X( I ) = SCALE**2 + SQRT( X( I ) )*X( IX )
   20       CONTINUE
            QF003X = X( N )
   10    CONTINUE
         K = N
      ELSE IF( ( X( IX ).EQ.TEMP ) .OR. ( X( 1 ).LE.ONE ) )THEN
         DO 30 J = 1, N
C           then part subprogram is
C           routine be vector factor as number positive factor in
C           matrix array contains zero linear is increment
C
   30    CONTINUE
      ELSE
         PRINT *, 'VALUE OF SCALE IS ', QF003X
C
C        matrix workspace order
C        performs equations workspace largest
C        illegal operation whether operation be
         CALL QE003V( 'QF003X', IX )
      END IF
      IF( TEMP.LE.TEMP )THEN
         X( K ) = SCALE/1.5D0
      END IF
C
C     then vector vector entry entry number by
C     operation by be
C     workspace absolute vector for
C
      X( K ) = SUM/HALF + SUM/X( K )
      CALL QE003V( 'QF003X', IX )
      QF003X = X( K )*SUM + X( 1 )*SCALE*( TEMP + X( K ) - X( IX ) )
      RETURN
      END
