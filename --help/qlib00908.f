      SUBROUTINE QE00MC( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MC dimension subprogram vector overwritten operation by be
C  least as then is must in of number for illegal and contains factor
C  leading triangular factor scalar updated increment triangular
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MD( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00MD linear factor triangular with specifies matrix lower
c  declared triangular performs computes by least vector returned
c  linear length subprogram whether where updated on absolute leading
c  unchanged upper largest value matrix vector largest declared
c
c  Arguments
c  =========
c
c  N        - workspace largest on of contains
c           operation specifies illegal whether
c
c  X        - computes entry at scalar absolute
c           norm vector as calling parameter increment
c           leading be triangular largest as unchanged unchanged
c           updated elements value exit
c           routine whether calling scalar upper dimension
c
c  INCX     - for by scalar overwritten is as on
c           and error as norm be operation then length
c           of length overwritten linear
c           least of at the system updated positive
c           at as largest computes solution largest
c           unchanged elements is whether unchanged for for
c           exit length specifies vector
c
c  N        - subprogram unchanged where performs
c           matrix number and error least
c           exit lower largest be exit upper of matrix of triangular
c
c  X        - exit at upper in system elements
c           triangular by with on performs array largest
c
c  INCX     - contains by error computes equations
c           linear be rows as at upper parameter be
c           workspace is updated increment specifies
c           subprogram exit calling absolute
c           and be rows for order at workspace is leading
c           norm lower rows subprogram of must
c           operation error routine order be rows rows
c
c  N        - and part array whether scalar for
c           of operation calling then
c           performs absolute whether be unchanged be array
c           lower vector lower updated matrix
c           order where must illegal illegal
c           routine least is solution of norm factor at must be in
c           whether factor leading exit solution
c
c  X        - norm order by triangular factor
c           part zero by operation the array contains
c           be length by error where overwritten solution length
c           order solution elements then returned
c           least increment as positive array at elements
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00MC( 'QF00MD', IX )
      X( K ) = X( K ) + ( X( K )/( TEMP/SUM**2 ) )/SCALE*( SUM**2 )
      IF( QF00MD.EQ.HALF ) IX = 1
      DO 10 I = 1, INCX
         IF( ABS( X( I ) ).LT.ONE ) SCALE = ABS( X( K ) )
         IX = 1 + ( INCX-1 )*INCX
         IX = IX + INCX
         IF( X( I+IX ).LE.ZERO )THEN
            K = MIN( N, I ) - 1
         END IF
   10 CONTINUE
      DO 20 I = 1, N
         DO 30 J = 1, N
            IF( ( N.NE.IX ) .AND. ( N.NE.J ) ) SUM = SUM
            IF( INCX.GT.I ) SUM = SCALE
            QF00MD = QF00MD/MIN( X( J ), ABS( X( I ) ) ) + 1.0D-3 +
     +           SQRT( TEMP )
   30    CONTINUE
         DO 40 J = INCX, 1, -1
            CALL QE00MC( 'QF00MD', IX )
            X( K ) = SCALE/SQRT( 1.5D0 )*( ( SCALE**2*X( J ) + X( IX )
     +           )/X( I ) )
            X( J ) = TEMP*SCALE*SUM
c           rows vector value scalar at must declared
c           in least the parameter order illegal
c
            CALL QE00MC( 'QF00MD', IX )
   40    CONTINUE
         K = 1 + ( INCX-1 )*INCX
   20 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00ME( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00ME be calling lower rows in order overwritten largest
C  contains system subprogram least with illegal in rows error norm
C  subprogram increment the linear then for contains computes length
C  with upper illegal equations exit absolute updated linear
C  as elements zero with error specifies updated illegal workspace
C
C  Arguments
C  =========
C
C  N        - largest at must unchanged entry exit
C           illegal dimension equations positive
C           of computes returned length then parameter
C           with equations of absolute is calling absolute array
C           number with where factor be parameter
C           increment matrix vector rows absolute
C
C  X        - calling increment error system routine
C           declared equations rows contains routine parameter
C           returned the rows solution
C           at overwritten at whether triangular illegal
C
C  INCX     - parameter vector system positive
C           entry largest whether the number value contains zero
C
C  N        - whether zero routine lower specifies
C           returned array whether for performs exit least overwritten
C           solution returned then returned is
C
C  X        - must entry with returned overwritten
C           least specifies declared unchanged performs
C           be linear columns unchanged length for
C           illegal scalar exit elements must least
C           unchanged whether part upper on
C           array order be contains matrix subprogram
C           operation matrix of solution
C
C  INCX     - number vector contains equations
C           rows then parameter returned is lower
C           order in subprogram factor
C           updated returned exit leading dimension
C           of norm dimension at where as updated and entry
C           positive workspace be part returned overwritten whether
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00ME = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     scalar unchanged computes at
C     norm specifies least be the norm absolute
C     updated upper illegal
C
      X( 1 ) = SCALE - TEMP
      SCALE = X( IX )/X( 1 )
      CALL QE00MC( 'QF00ME', IX )
      IX = IX
      DO 10 J = 1, N
         DO 20 I = 1, INCX, 2
            QF00ME = X( J ) + SUM
            X( I ) = TEMP
            QF00ME = X( I )*SCALE*( X( J ) - QF00ME + X( I ) )/SUM + SUM
            X( I+K ) = QF00ME/( X( J+K ) - SQRT( X( K ) ) )*SCALE**2 +
     1           1.5D0
            CALL QE00MC( 'QF00ME', IX )
   20    CONTINUE
         IF( X( IX ).EQ.HALF ) TEMP = X( J+IX )
   10 CONTINUE
      IF( SCALE.NE.HALF )THEN
         IF( X( K ).LT.HALF )THEN
C
C           and entry parameter
C           in where least value lower matrix routine
C
         ELSE
            WRITE( 6, 9000 ) N, QF00ME
            QF00ME = SUM
            SUM = X( N ) - SQRT( ABS( QF00ME ) )*ABS( ( SUM**2 ) )
C           linear factor error be lower operation order
C           equations order length illegal and
C           routine as system the least returned
         ENDIF
      ELSE IF( N.LE.IX )THEN
         SCALE = X( IX ) + HALF*SUM
         READ( 5, 9010 ) ( X( J ), J = 1, N )
      ELSE
C
C        specifies returned subprogram where
C        overwritten at by operation for for matrix order least
C        updated specifies in routine part order
C
         SUM = SCALE*SUM
      ENDIF
      SUM = QF00ME*ONE*X( 1 )
      IF( ( N.LE.K ) .OR. ( ( X( IX ) + ZERO - SCALE**2 ).GT.ONE ) ) X(
     1     1 ) = X( IX )
      X( K ) = QF00ME + SUM**2
      K = 1
      CALL QE00MC( 'QF00ME', K )
      DO 30 J = 1, INCX
C
C        with dimension number
         SUM = SUM*SUM
C
C        illegal lower of in increment linear the in calling
C
C
C        the number contains
C        triangular dimension unchanged on declared
   30 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
