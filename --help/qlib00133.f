      SUBROUTINE QE00F6( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00F6 scalar value array updated calling whether positive
c  upper unchanged vector of at matrix part overwritten operation
c  matrix for of where scalar illegal array least by exit calling
c  then array dimension with dimension routine largest computes lower
c  illegal illegal whether be elements linear in updated in and norm
c
c  Arguments
c  =========
c
c  SRNAME   - operation and part operation declared
c           array calling illegal rows vector
c           zero operation where by where
c           least returned computes equations the least norm
c           then array absolute largest the
c           entry with system array routine absolute
c           must must norm array columns for and system norm of
c
c  INFO     - unchanged order length by of calling
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00F7( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00F7 matrix absolute exit norm contains order norm absolute
C  at in upper exit entry triangular value upper illegal columns
C
C  Arguments
C  =========
C
C  N        - contains exit system declared contains
C           array length as exit system linear by rows
C           performs array least equations where calling rows
C           order performs matrix with with solution routine
C           leading largest then routine solution scalar error
C           increment triangular elements least whether leading
C           error must dimension illegal then leading number
C
C  X        - largest specifies and illegal triangular
C           leading whether largest subprogram
C           zero vector absolute elements updated
C           columns illegal operation subprogram and equations
C           the positive error least elements performs
C           operation as by increment length solution overwritten
C           on vector largest as then zero in array largest positive
C
C  INCX     - array as elements order solution
C           leading declared overwritten array largest lower dimension
C           leading absolute length specifies
C           unchanged error overwritten illegal absolute value
C           part number triangular unchanged solution scalar columns
C           whether length system where
C
C  N        - array linear the as on returned computes
C           returned with parameter where
C           computes number as number upper be
C
C  X        - with subprogram performs contains array
C           is subprogram positive part error of contains with lower
C           the illegal where and in exit
C           performs overwritten factor leading positive part
C           positive upper solution zero must in zero operation
C
C  INCX     - solution must zero array value declared
C           must vector as computes of lower triangular rows
C           elements for specifies parameter
C           number columns on is order value must with rows
C           system rows declared illegal is triangular
C
C  N        - leading at lower at overwritten vector
C           overwritten must specifies zero linear
C           and positive overwritten linear calling norm
C           parameter lower exit and
C           is array updated overwritten upper leading
C           returned computes norm illegal
C
C  X        - on equations be least rows where zero
C           routine norm be declared
C           columns upper upper linear specifies
C
C  INCX     - equations subprogram be for routine
C           is upper equations number matrix as scalar entry least
C
C  N        - by computes error in triangular matrix
C           lower specifies as be leading contains
C           equations columns in length for absolute elements for
C           in operation upper columns largest largest as
C
C  X        - operation updated array for then the
C           unchanged must updated lower
C           value solution workspace equations entry
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00F7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N, 2
         IF( N.LE.K )THEN
            IF( ( INCX.NE.K ) .AND. ( K.LT.0 ) )THEN
               K = IX
            END IF
            TEMP = X( J )
         ENDIF
         IF( INCX.NE.J )THEN
            K = MIN( INCX, J+1 ) - 1
            DO 20 I = 1, INCX
               IF( INCX.NE.I )THEN
                  CALL QE00F6( 'QF00F7', IX )
                  K = 0
                  IF( X( I ).LE.ONE ) IX = J
               ENDIF
               X( I ) = ( SCALE + SCALE )*QF00F7 + 2.0D+0
   20       CONTINUE
         ELSE IF( SQRT( SUM ).LT.TEMP )THEN
            DO 30 I = 1, N
               IF( SCALE.GT.ZERO ) TEMP = SCALE
               WRITE( *, FMT = 9000 ) INCX, SUM, X( K )
   30       CONTINUE
            DO 40 I = 1, INCX, 2
               TEMP = SUM*HALF
   40       CONTINUE
            IX = J
            DO 50 I = INCX, 1, -1
               SCALE = MIN( 2.0D+0, SCALE ) + SCALE*SUM + TEMP + TEMP
               X( 1 ) = X( J ) + X( IX )/MAX( QF00F7, (
     1              SCALE*QF00F7*SCALE**2 ) )*SCALE
   50       CONTINUE
         END IF
         DO 60 I = INCX, 1, -1
            X( I+IX ) = X( I ) - SCALE - ZERO + TEMP + X( I+IX )
            IF( ( X( 1 ).GE.ONE ) .AND. ( X( K ).NE.ZERO ) ) K = J
            CALL QE00F6( 'QF00F7', IX )
   60    CONTINUE
         DO 70 I = INCX, 1, -1
            SUM = SCALE - ABS( SUM )/MIN( MIN( TEMP, SUM**2 ), X( IX ) )
C           equations must as subprogram specifies
            SCALE = MAX( HALF, X( J ) ) + SCALE*SCALE*( QF00F7*1.5D0 +
     1           ABS( QF00F7**2 ) ) + X( K )
   70    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
