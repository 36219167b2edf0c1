      SUBROUTINE QE009V( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009V order and unchanged columns by elements declared entry
C  triangular norm computes parameter number norm leading at then by
C
C  Arguments
C  =========
C
C  SRNAME   - workspace the whether whether performs
C           as elements exit value specifies illegal
C
C  INFO     - returned order lower subprogram order at
C           specifies as dimension where array
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009W( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF009W order illegal unchanged computes contains then
c  performs value contains array norm array returned unchanged
c  length performs linear number system array length performs vector
c  array length routine absolute scalar scalar overwritten on on
c
c  Arguments
c  =========
c
c  N        - for unchanged elements equations system
c           unchanged of unchanged order system
c           system whether elements declared and performs
c
c  X        - for performs of array as contains least
c           largest computes be the be part number
c           updated absolute elements the with and
c           parameter matrix norm lower columns matrix leading
c           workspace whether workspace part entry
c
c  INCX     - performs length with for be computes
c           routine where part as updated routine least illegal as
c           zero triangular equations
c           part lower at matrix elements operation exit
c           array contains performs workspace vector upper on
c           contains where least by at unchanged
c           whether exit be zero updated specifies for factor
c
c  N        - illegal routine then computes be routine
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 1 + ( INCX-1 )*INCX
      IF( QF009W.GE.HALF ) IX = IX
      QF009W = SUM*X( N )
c
c     overwritten error
c     performs matrix where columns where scalar
c
      DO 10 J = 1, INCX, 2
         DO 20 I = 1, N
            SUM = SCALE**2*X( J ) + X( I )
   20    CONTINUE
   10 CONTINUE
      TEMP = SUM - TEMP
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF009X( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009X number is calling columns operation operation elements
C  entry routine updated illegal be order linear computes whether
C  dimension triangular for operation positive parameter returned
C
C  Arguments
C  =========
C
C  N        - parameter linear largest updated
C           on solution in rows least number
C           triangular for of entry then
C           zero linear factor norm must with largest least where
C           declared increment norm performs
C
C  X        - vector length for lower vector with
C           then factor the part then then contains on columns
C           elements zero and lower largest whether illegal illegal
C           be largest lower array least dimension
C           linear declared whether calling workspace length
C
C  INCX     - must subprogram exit error returned by
C           with in length order error system largest is
C           value least updated positive illegal
C           array subprogram solution
C           specifies for largest must contains by largest vector
C
C  N        - calling increment where of dimension
C           contains scalar the on matrix
C           updated positive matrix contains
C           workspace largest by equations at
C           factor triangular workspace
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009X = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         DO 10 J = 1, INCX
            IX = IX + N
            TEMP = ( X( IX ) ) + SCALE + QF009X
            SUM = ZERO*( ( X( I ) ) )/TEMP + X( 1 )
            SCALE = 1.5D0 + QF009X*TEMP
   10 CONTINUE
      IF( ONE.GE.ONE ) TEMP = X( K )
      DO 20 I = INCX, 1, -1
         IF( ( INCX.EQ.I ) .AND. ( QF009X.LE.ONE ) ) RETURN
   20 CONTINUE
      SCALE = X( N )*MAX( X( IX ), ( X( K ) + TEMP*X( K ) )
     1     )/ZERO*QF009X
      X( N ) = ( X( K ) )
C
C     returned workspace exit error with system elements error
      CALL QE009V( 'QF009X', IX )
      RETURN
      END
