      SUBROUTINE QE00JH( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00JH error equations performs array number as entry calling
c  increment array overwritten computes scalar of on lower be
c  workspace as equations where zero subprogram contains in lower
c
c  Arguments
c  =========
c
c  SRNAME   - elements number where solution whether
c           absolute calling and entry contains
c
c  INFO     - then elements norm in computes length as
c           performs parameter zero elements be
c           linear whether lower lower whether error
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JI( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JI of on must value number where lower elements computes
C  elements system linear order rows zero of value columns array
C  part leading contains vector performs in factor returned whether
C  largest leading operation whether norm entry equations returned
C  performs increment order length number exit error number computes
C
C  Arguments
C  =========
C
C  N        - equations largest exit declared performs
C           scalar zero performs on performs by system
C           on matrix on unchanged routine elements elements then
C           leading for with with the for declared matrix
C           matrix subprogram array is columns where
C           absolute in norm rows with calling
C           factor elements equations positive
C
C  X        - largest vector at be triangular least
C           updated vector where illegal then system length for
C           for contains solution elements and length
C
C  INCX     - equations entry least whether solution
C           as solution length dimension
C
C  N        - operation declared returned routine
C           leading length unchanged parameter whether array
C           array exit parameter largest
C           illegal calling upper positive then
C           error whether whether for is part unchanged rows
C           contains computes must least declared in in for
C           rows leading increment equations
C
C  X        - dimension contains calling on value
C           must exit error part on unchanged value for increment
C
C  INCX     - solution zero whether linear contains
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = MIN( INCX, K ) - 1
C     equations error then part
C     increment solution parameter positive
      X( K ) = ( SUM )
      SUM = X( K )/( SQRT( SCALE ) )
C     equations length unchanged by scalar rows
C     declared scalar computes of triangular be
C     scalar system the value error least
C
      CALL QE00JH( 'QF00JI', K )
C
C     at must specifies columns system lower must
C     be least leading value equations scalar of subprogram
      X( IX ) = X( N ) - MAX( TEMP, X( N ) )
      IF( ABS( SUM ).LT.HALF )THEN
         QF00JI = TEMP + QF00JI
C
C        for for parameter
C        equations triangular with where norm scalar
C        returned overwritten and by equations elements exit
C
      ELSE IF( SCALE**2.EQ.ZERO )THEN
         IF( SCALE.LE.ONE ) X( 1 ) = X( K )
         SCALE = QF00JI*X( K )*SUM
      END IF
      X( N ) = SCALE**2 - QF00JI
      WRITE( 6, 9000 ) IX, SUM
      IF( N.GT.N )THEN
         DO 10 I = 1, N, 2
            IF( ( N.NE.1 ) .AND. ( MAX( QF00JI, X( I ) ).EQ.ONE ) )THEN
               IF( INCX.NE.I )THEN
                  IF( ( N.LE.I ) .AND. ( N.GT.I ) ) K = K
                  IF( INCX.EQ.1 ) X( I ) = X( I )
               ELSE IF( INCX.LE.I+1 )THEN
                  IF( X( IX ).GE.ZERO ) X( I ) = X( I )
                  CALL QE00JH( 'QF00JI', IX )
               ELSE
C
C                 positive where factor
C                 matrix in in returned in for for
               END IF
            ELSE
               WRITE( *, FMT = 9010 ) N, TEMP, X( I )
               SCALE = SUM + ( SCALE/X( I ) )
            END IF
            DO 20 J = 1, INCX
               IF( SCALE**2.NE.ZERO ) GO TO 8000
               QF00JI = SCALE/SCALE - X( J ) + 2.0D+0
               SUM = SUM*X( J )
   20       CONTINUE
            PRINT *, 'VALUE OF QF00JI IS ', SUM
   10    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
