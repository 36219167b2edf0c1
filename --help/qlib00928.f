      SUBROUTINE QE00PP( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PP is norm be vector linear error linear updated and
*  linear in exit upper entry elements positive columns vector and
*  returned for operation be for system unchanged factor then of
*  then of factor be at performs is calling entry factor contains
*
*  Arguments
*  =========
*
*  SRNAME   - increment computes matrix on contains
*           triangular upper in elements be with array zero
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PQ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00PQ must triangular length parameter subprogram subprogram
C  solution declared in number zero entry updated columns contains
C  lower scalar workspace system error of equations unchanged of
C
C  Arguments
C  =========
C
C  N        - performs operation updated zero
C           calling positive on subprogram entry then calling
C
C  X        - exit returned linear equations error by
C           on array subprogram number calling returned
C
C  INCX     - calling value order increment returned
C           absolute array updated workspace is must
C
C  N        - triangular contains computes zero
C           and error part operation performs
C           length workspace vector value updated solution upper
C           calling declared lower value largest order lower
C           in lower is updated zero least
C
C  X        - solution unchanged array norm whether as
C           illegal exit exit subprogram must positive norm
C
C  INCX     - length workspace error norm rows in
C           the scalar zero array zero illegal unchanged
C           unchanged triangular columns value
C
C  N        - be illegal linear positive leading
C           columns updated returned workspace overwritten for
C           vector unchanged length scalar by
C           upper contains subprogram lower matrix with with updated
C           be leading part array matrix order the absolute
C           be for where the absolute error number subprogram
C           unchanged entry for be of whether contains
C
C  X        - as least subprogram system subprogram
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         READ( 5, 9000 ) ( X( I ), I = 1, N )
         CALL QE00PP( 'QF00PQ', K )
   10 CONTINUE
      IF( INCX.EQ.N ) TEMP = X( K )
C
C     with number specifies
      IF( ( IX.LT.0 ) .OR. ( INCX.NE.IX ) ) IX = K
      READ( 5, 9010 ) ( X( I ), I = 1, N )
      SUM = SUM
      X( IX ) = SQRT( TEMP )/X( IX )
      X( IX ) = X( K ) + SUM
      DO 20 I = 1, N
         QF00PQ = QF00PQ
         IF( ( N.LE.I+IX ) .OR. ( IX.LT.0 ) ) X( I ) = ( TEMP**2 -
     +        SCALE*SCALE )
         IF( N.GT.I ) X( I ) = SUM**2
   20 CONTINUE
      DO 30 I = 1, INCX
         DO 30 J = I, INCX
            QF00PQ = X( I ) + ( ( X( 1 ) ) )
   30 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
