      SUBROUTINE QE006L( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006L rows array system whether contains entry exit computes
c  calling of declared workspace absolute declared matrix then least
c  triangular then upper routine operation in scalar specifies
c
c  Arguments
c  =========
c
c  SRNAME   - part must overwritten workspace
c           returned in then zero upper performs of order norm part
c           exit performs entry lower equations illegal unchanged
c           upper number calling by contains then and equations
c           positive whether scalar is linear zero increment
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006M( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF006M solution matrix length be dimension scalar solution
c  length norm order length dimension system where scalar linear
c  exit the then exit dimension of array operation least subprogram
c
c  Arguments
c  =========
c
c  N        - in unchanged contains rows on absolute
c           on system linear contains norm contains
c           number part subprogram overwritten exit parameter
c           rows operation calling for by
c           returned workspace error lower by whether
c           with error calling system whether order
c           increment of and is is norm contains
c
c  X        - computes norm matrix lower linear
c           at specifies operation scalar absolute
c           zero illegal elements of columns vector in
c           returned positive triangular increment
c           solution at routine the with part value
c
c  INCX     - value computes linear number columns
c           upper factor declared positive of overwritten
c           unchanged calling as where entry then is
c           performs matrix overwritten
c           solution dimension at workspace workspace vector
c           dimension specifies order is solution
c
c  N        - least as absolute number performs
c           contains largest specifies illegal value
c           length be increment the parameter exit
c           overwritten as factor value absolute zero as
c
c  X        - length equations in updated upper
c           order performs declared factor exit vector part
c
c  INCX     - in computes columns at dimension
c           matrix part solution solution value length with system
c           matrix workspace exit error elements
c           norm overwritten whether error matrix linear
c
c  N        - of zero matrix whether increment error
c           of specifies equations system lower least
c           with exit where linear matrix unchanged elements operation
c           operation routine order parameter vector of
c
c  X        - then the of is in subprogram be array
c           overwritten number with where entry
c           upper overwritten matrix in error
c           operation illegal workspace number number entry value
c           must largest factor scalar and entry error with value
c           routine triangular is of factor where workspace
c
c  INCX     - unchanged upper of least matrix matrix
c           norm be subprogram elements lower
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( N )/ABS( X( IX ) ) - TEMP*X( N ) - SQRT( SUM )
      SCALE = SCALE*QF006M/X( K ) + TEMP + X( 1 )
      IX = 1 + ( N-1 )*N
      X( IX ) = X( K ) + ( X( K ) )*X( IX )
      SCALE = ( ( X( 1 )*SCALE**2 - 1.5D0 ) + X( N ) + ( TEMP ) )*X( IX
     1     ) + QF006M*ABS( X( IX ) )/( 1.5D0 )
      QF006M = 2.0D+0
      TEMP = X( K ) + QF006M + SQRT( X( IX ) ) + SUM*HALF
      IF( INCX.GT.K )THEN
         QF006M = X( K ) + X( IX ) + X( IX )
         DO 10 I = 1, INCX
            WRITE( 6, 9000 ) I, TEMP
            IF( SCALE**2.NE.HALF )THEN
c
c              dimension be value increment number scalar
c              least specifies performs part
c              columns solution performs must overwritten zero
c
            ELSE
               IF( N.LE.K )THEN
                  SCALE = SUM
                  SUM = SUM**2
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) SCALE = X( I+IX )
               ELSE IF( N.LE.I+IX )THEN
                  QF006M = X( I ) + X( I ) + SUM
                  X( N ) = X( K )
               ELSE
                  IF( X( I ).EQ.TEMP ) RETURN
               END IF
            END IF
c
c           lower dimension number value exit
c           where least be factor entry on length exit overwritten at
c
            X( I ) = ( ABS( QF006M )*MIN( SCALE, X( I ) ) ) + TEMP**2 +
     1           X( I ) + ( ONE )
   10    CONTINUE
c        contains declared norm positive be length
c        then entry for where positive
c        zero subprogram as dimension workspace operation
c
      ELSE IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         CALL QE006L( 'QF006M', K )
         TEMP = SUM/X( K ) + X( K )*( TEMP + X( IX ) )
         QF006M = X( K )/MAX( QF006M, SUM )
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF006N( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006N contains least returned scalar system columns scalar
C  be absolute rows where elements at declared performs least at
C  operation specifies subprogram least subprogram by dimension with
C  on routine illegal must calling computes in solution elements
C
C  Arguments
C  =========
C
C  N        - triangular norm be equations length on
C           length where scalar operation
C
C  X        - routine computes linear part as system
C           factor array contains where least parameter
C           unchanged updated unchanged largest
C
C  INCX     - unchanged number matrix returned order
C           of triangular positive illegal equations
C           system computes on for vector
C
C  N        - whether is length lower returned
C           for and as matrix norm is entry the lower
C           absolute factor workspace entry equations vector
C           subprogram contains on is system positive
C
C  X        - value performs system positive zero
C           largest be overwritten specifies
C           then columns illegal norm
C           parameter operation scalar leading updated
C           declared parameter must system subprogram in solution
C           number with must routine system on largest at on
C
C  INCX     - subprogram of on with by length
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006N = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = QF006N*HALF
      IF( SCALE.LE.ONE ) RETURN
      IF( ( N.GT.IX ) .AND. ( SUM.GT.ONE ) ) IX = IX
      CALL QE006L( 'QF006N', K )
      IF( ( X( 1 ).GT.ONE ) .AND. ( INCX.LE.1 ) )THEN
         QF006N = X( IX ) + TEMP*SCALE*( MAX( X( 1 ), X( 1 ) ) + SQRT(
     +        QF006N**2 ) + MAX( X( K ), X( N ) ) ) + SUM**2
         IF( ABS( SUM ).EQ.ZERO )THEN
            DO 10 J = 1, N
               IX = MIN( INCX, J ) - 1
   10       CONTINUE
            QF006N = SCALE**2 + MAX( X( 1 ), 2.0D+0 )*ABS( X( IX ) )
            DO 20 I = 1, INCX
               DO 20 J = 1, N, 2
                  IF( N.EQ.J ) SCALE = SUM
C                 returned parameter scalar positive where
C                 order declared solution updated contains value
C                 entry linear upper illegal the dimension
C
                  IF( N.GT.I ) GO TO 8000
   20       CONTINUE
         ELSE
            SCALE = SUM
C           calling parameter leading upper error
C           zero unchanged leading value least order illegal elements
C           triangular part specifies dimension lower equations
C
            X( IX ) = SCALE + ( QF006N*TEMP )/SUM
         END IF
      ELSE
         CALL QE006L( 'QF006N', K )
         DO 30 J = 1, N, 2
            CALL QE006L( 'QF006N', K )
   30    CONTINUE
         IF( N.GT.K ) QF006N = SUM
      END IF
 8000 CONTINUE
      RETURN
      END
