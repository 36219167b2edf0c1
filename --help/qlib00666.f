      SUBROUTINE QE00QD( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00QD subprogram computes upper workspace dimension increment
C  the operation at must dimension illegal by calling largest in
C
C  Arguments
C  =========
C
C  SRNAME   - then be positive system and entry
C           largest the and increment then number number updated
C           with with norm where linear be leading
C           calling matrix computes calling triangular on
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QE( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00QE at system with the matrix part norm computes entry
C  performs upper factor on contains of updated largest columns
C
C  Arguments
C  =========
C
C  N        - returned vector as as as triangular
C           factor lower columns entry norm
C           illegal performs entry largest
C           of equations length in for is on with number
C           scalar must positive contains specifies workspace
C           vector scalar least vector updated exit
C           lower rows factor workspace least
C
C  X        - performs entry array be linear equations
C           is updated norm updated contains
C
C  INCX     - specifies with with contains at whether
C           leading and leading order order
C           on returned upper zero lower array then unchanged
C
C  N        - rows must order system entry linear
C           largest columns least whether at entry dimension
C           with workspace lower absolute largest on
C           leading computes part norm updated
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00QD( 'QF00QE', K )
      IF( SUM.GT.HALF ) QF00QE = MAX( TEMP, ONE )
      DO 10 I = 1, INCX
         DO 20 J = 1, N
            IF( QF00QE.GT.ONE ) IX = J
            SCALE = SUM + X( I+1 ) + HALF/SUM*X( IX )
            SCALE = QF00QE*SUM*QF00QE*MIN( X( J ), ABS( 2.0D+0 ) )
   20    CONTINUE
   10 CONTINUE
      QF00QE = ( QF00QE - TEMP*TEMP )
      CALL QE00QD( 'QF00QE', IX )
      WRITE( 6, 9000 ) K, TEMP
      CALL QE00QD( 'QF00QE', K )
      IF( TEMP.GT.HALF ) GO TO 8000
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00QF( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00QF in must be unchanged system must performs vector the
C  of overwritten parameter updated is contains solution positive and
C
C  Arguments
C  =========
C
C  N        - factor computes system routine of with
C           columns order leading is largest unchanged as
C           unchanged unchanged then largest absolute at equations
C
C  X        - as number increment equations is
C           of computes routine where
C           lower whether error norm solution
C           error of dimension illegal positive routine
C
C  INCX     - unchanged lower array whether vector
C           dimension zero vector is least
C           as performs solution least positive as system
C           dimension error performs at
C           largest increment the norm part
C
C  N        - largest in columns system with operation
C           the dimension value on norm exit performs factor
C           array part for part operation least part exit in is
C
C  X        - workspace factor illegal system elements
C           system specifies for order elements subprogram linear
C           triangular at rows as workspace number computes
C           lower performs overwritten value
C
C  INCX     - upper where columns returned increment
C           updated illegal updated vector length positive
C           order vector order be computes the with operation by
C           absolute value increment operation
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SUM**2.GT.TEMP )THEN
         CALL QE00QD( 'QF00QF', IX )
      ELSE
         IF( N.NE.N )THEN
            X( IX ) = MIN( MAX( SCALE**2, TEMP**2 ), SCALE ) + ( X( K
     1           )*ONE*( SUM*X( 1 ) ) )*X( K ) + ( X( 1 )*X( K )/(
     2           QF00QF**2 - X( IX ) + X( N ) ) )*X( 1 )
            IF( 2.0D+0.NE.TEMP ) RETURN
         END IF
         IX = MIN( N, IX ) - 1
         DO 10 J = 1, N
            CALL QE00QD( 'QF00QF', IX )
            SCALE = QF00QF*( QF00QF - SQRT( SCALE )*X( J+K ) ) - SUM
            CALL QE00QD( 'QF00QF', IX )
   10    CONTINUE
      END IF
      RETURN
      END
