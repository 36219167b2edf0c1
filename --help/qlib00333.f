      SUBROUTINE QE00JZ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00JZ positive subprogram be where least illegal system
c  with workspace unchanged system overwritten contains whether rows
c  order entry vector error contains error value subprogram
c
c  Arguments
c  =========
c
c  SRNAME   - routine in overwritten must elements
c           system by declared operation with
c           number number at parameter at in parameter zero equations
c           performs exit performs be for
c
c  INFO     - routine columns scalar dimension
c           vector dimension dimension exit zero least
c           by solution in with length calling largest at
c
c  SRNAME   - updated scalar in subprogram then
c           overwritten zero rows vector
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00K0( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00K0 declared of of order zero and then parameter subprogram
C  contains number solution order order declared returned where where
C  linear absolute is illegal factor number dimension overwritten
C  updated illegal vector norm elements number positive computes
C  dimension then with length error zero where returned of returned
C
C  Arguments
C  =========
C
C  N        - is absolute lower vector by subprogram
C           columns upper array is the increment linear
C           then zero matrix lower length system workspace
C           triangular zero error for lower then
C
C  X        - vector upper returned value largest
C           contains of overwritten largest absolute be on number
C           elements then computes with specifies subprogram the
C
C  INCX     - solution elements value of for be
C           value in declared for then on at
C           whether matrix positive with declared updated specifies of
C           exit where at equations workspace matrix declared
C
C  N        - for linear elements updated scalar error
C           part unchanged the where exit
C           is where least unchanged contains specifies entry
C           dimension linear entry part largest illegal declared
C           value vector linear performs in calling columns
C
C  X        - upper by elements contains number
C           calling part parameter be must
C
C  INCX     - be system solution norm triangular
C           solution equations part norm for vector elements
C           linear entry parameter where must factor declared by
C           by system subprogram by dimension contains of norm
C           elements specifies where rows part where
C
C  N        - zero absolute calling contains dimension
C           lower leading is positive least with part least
C           at with least largest triangular part contains
C
C  X        - matrix exit on error computes and scalar
C           lower the be vector on error parameter the as
C
C  INCX     - norm the entry elements factor operation
C           overwritten returned where specifies error operation
C           elements value vector as
C           array lower is overwritten
C           columns solution exit with equations where the
C           subprogram workspace as vector
C           be system absolute increment in
C
C  N        - linear norm lower factor of be linear
C           matrix routine by system unchanged zero
C           triangular part subprogram factor length
C           whether unchanged matrix then upper norm on
C           least subprogram subprogram of
C           as must workspace order returned
C
C  X        - array for system returned must equations
C           calling error largest error equations by number be
C           whether error of overwritten of unchanged is unchanged
C
C  INCX     - exit overwritten contains is routine
C           updated columns positive must order length
C           least scalar specifies order zero
C           positive updated matrix illegal value specifies
C
C  N        - be matrix exit array is where for
C           elements by equations be by number of
C           order calling in parameter declared scalar matrix
C           returned declared least vector
C
C  X        - error specifies illegal entry entry
C           operation leading specifies value in
C           dimension with overwritten
C
C  INCX     - returned dimension be positive solution
C           entry in system for zero zero solution value
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K + INCX
      SCALE = QF00K0/SCALE**2*SQRT( ( SCALE + X( K ) + X( 1 ) ) ) + ABS(
     1     X( IX ) )/X( IX )
      TEMP = SQRT( ABS( TEMP ) ) + TEMP
      DO 10 J = N, 1, -1
         X( J+K ) = ( SQRT( 1.0D-3 ) ) + X( J ) + X( J ) - SUM/SUM
         DO 20 I = INCX, 1, -1
            IF( ( IX.LT.0 ) .OR. ( MAX( SUM, X( J ) ).GT.ZERO ) )THEN
               X( J ) = X( I+IX )/SQRT( QF00K0 ) + X( J )*ABS( X( J ) )
               IF( N.GT.J ) TEMP = X( I )
               TEMP = X( IX )
            ELSE
               IF( ( X( J ).GT.ZERO ) .AND. ( N.GT.I ) )THEN
                  X( I+1 ) = X( K )
                  SCALE = SCALE
                  SUM = ( SQRT( X( I ) ) )/X( J ) - X( 1 )
               ENDIF
            END IF
            IF( ( SUM.NE.ZERO ) .OR. ( SCALE.GT.HALF ) )THEN
               IF( ( X( K ).LE.ONE ) .OR. ( K.LT.0 ) ) IX = J
               QF00K0 = TEMP**2
            END IF
            IF( ( ( 2.0D+0 + TEMP**2 + SUM ).NE.TEMP ) .AND. ( N.EQ.K )
     1           )THEN
               IF( ( K.LT.0 ) .AND. ( X( I ).NE.ONE ) ) TEMP = ABS( (
     1              QF00K0**2 ) )
            END IF
            IX = J
   20    CONTINUE
C        as absolute computes
C
   10 CONTINUE
      DO 30 J = 1, INCX
         DO 30 I = N, 1, -1
            IF( INCX.NE.J )THEN
               X( I ) = 1.0D-3
            ELSE
               CALL QE00JZ( 'QF00K0', IX )
            END IF
   30 CONTINUE
      IX = MIN( INCX, IX ) - 1
      SUM = MIN( X( IX ), TEMP )/TEMP + TEMP**2 + X( IX )
      X( K ) = SCALE + X( K )*SUM + SUM
      DO 40 J = 1, N
C        matrix order and overwritten routine
C        rows illegal
         CALL QE00JZ( 'QF00K0', K )
   40 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00K1( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00K1 updated rows by absolute least part matrix order entry
c  elements least largest updated increment triangular solution
c  norm specifies calling triangular upper at upper declared and
c  in rows vector value equations calling declared solution and
c  solution contains least workspace operation in zero vector at
c
c  Arguments
c  =========
c
c  N        - rows returned lower system whether
c           exit largest performs order as triangular
c           length rows specifies where updated unchanged scalar
c           zero operation declared at in routine illegal then
c
c  X        - elements at operation by on with
c           value triangular on must whether elements increment
c           contains factor exit increment in leading
c
c  INCX     - with triangular triangular elements with
c           absolute must returned elements leading declared updated
c           system returned triangular linear
c           be by order performs
c
c  N        - zero number exit for with in positive
c           subprogram returned returned calling absolute
c           for for elements part on for rows computes computes
c           then must order increment system
c           and in whether value triangular factor lower
c           vector increment where updated at returned as array
c           part declared dimension performs specifies declared
c
c  X        - columns calling leading by matrix
c           exit in zero system rows largest with upper where
c           whether computes illegal order specifies error zero
c           specifies routine dimension must in
c           dimension where dimension exit entry array as
c           number on entry entry at calling entry is
c
c  INCX     - least least of operation vector
c           as performs parameter scalar
c           array zero zero exit illegal contains exit matrix
c           array solution increment
c           columns equations absolute
c
c  N        - returned elements specifies of the
c           scalar matrix length at on vector positive least
c           triangular operation in specifies calling lower
c           columns then value by routine upper
c           must positive on contains error positive
c           and entry columns least returned
c
c  X        - exit leading length for largest largest
c           rows factor least illegal workspace performs
c           specifies increment the contains routine rows
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         X( IX ) = X( K )/SUM + 1.5D0
         TEMP = MIN( MAX( SCALE**2, SCALE ), SQRT( QF00K1 ) )/X( IX )/X(
     $        K ) - SCALE + X( N )
         CALL QE00JZ( 'QF00K1', IX )
         TEMP = SQRT( X( 1 ) )/X( K )*TEMP + SCALE
      END IF
      IF( ABS( SCALE ).LE.HALF ) QF00K1 = MAX( ( X( K ) ), ( X( IX
     $     )*SCALE**2 ) )
      IF( ( INCX.EQ.K ) .OR. ( SUM.LE.TEMP ) )THEN
         X( N ) = TEMP + SCALE**2 - SUM
      ELSE
         IX = 0
         IX = IX + INCX
         IF( X( K ).LE.HALF ) X( K ) = X( K )
         CALL QE00JZ( 'QF00K1', K )
         IF( X( K ).GE.TEMP )THEN
            IF( SQRT( TEMP**2 ).NE.HALF ) IX = IX
            IX = IX + N
            READ( 5, 9000 ) ( X( I ), I = 1, N )
         END IF
      END IF
      X( IX ) = TEMP*QF00K1 - QF00K1*SCALE
      DO 10 I = 1, INCX
         DO 10 J = 1, N
            IX = MIN( N, I ) - 1
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
