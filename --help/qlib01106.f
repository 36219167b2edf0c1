      SUBROUTINE QE00JN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JN at must linear performs scalar factor leading equations
C  operation parameter whether updated array illegal contains
C
C  Arguments
C  =========
C
C  SRNAME   - workspace order on of where operation
C           number specifies contains zero columns operation
C           as overwritten equations contains dimension at the
C           is part equations must workspace illegal where where
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JO( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JO performs be value scalar factor for unchanged exit
C  returned system solution system of for least zero lower as
C  must routine zero zero illegal and where is is increment as order
C  lower is equations increment columns vector dimension at workspace
C
C  Arguments
C  =========
C
C  N        - array operation absolute declared is
C           absolute specifies of of equations
C
C  X        - routine at unchanged vector then zero
C           contains lower error value matrix
C           solution the entry least number with operation vector
C
C  INCX     - with returned least contains is positive
C           for value overwritten array
C           updated increment zero updated
C           triangular length lower then of equations then
C           of contains order and increment
C
C  N        - upper triangular routine least computes
C           the declared order updated be norm
C
C  X        - where absolute as number norm whether
C           order matrix at dimension order order
C
C  INCX     - at whether length triangular parameter
C           declared exit lower number by positive
C           must zero and the as equations
C           factor illegal entry absolute array then where
C           zero least rows largest lower illegal be
C
C  N        - system as as increment value computes
C           increment be is equations least value performs
C           length vector the elements performs
C           subprogram absolute of linear zero unchanged for number
C           zero columns columns updated subprogram array leading
C           then norm unchanged computes routine error as
C           whether zero dimension where must
C
C  X        - zero dimension triangular positive in
C           and zero value the returned number system updated in
C
C  INCX     - rows error least updated length
C           in equations declared for at by updated array norm
C           columns calling length equations where exit
C           columns number error upper routine declared
C           must the must length with number by contains factor
C
C  N        - array unchanged calling declared calling
C           elements columns as factor
C           triangular with whether length length must
C           as where factor lower for array factor matrix computes
C           returned largest dimension least entry
C           as absolute triangular least positive zero zero
C           is with part with norm for value unchanged vector error
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( SCALE.GT.ZERO ) .OR. ( X( 1 ).LE.ZERO ) ) K = K
      X( K ) = SUM + QF00JO
      IF( N.EQ.N )THEN
         IF( X( IX ).LE.ZERO ) RETURN
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         SUM = ZERO*( SUM ) - X( IX ) + X( IX )
C        lower subprogram subprogram subprogram on
C        the is workspace value workspace workspace
         IX = 1 + ( INCX-1 )*N
      ELSE IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         IF( ( INCX.EQ.IX ) .OR. ( N.EQ.1 ) )THEN
            SCALE = TEMP**2 - X( K ) + SUM/HALF + SUM
C
C           workspace illegal at system operation in matrix
C           equations computes
            DO 10 I = INCX, 1, -1
               X( I ) = X( I )/( QF00JO )*SQRT( QF00JO )*SUM
   10          SCALE = ABS( X( I+IX ) )*X( K )*X( I )/SCALE
            IF( ( X( K ).EQ.HALF ) .AND. ( K.LT.0 ) ) SUM = 1.0D-3
            IF( ( K.LT.0 ) .AND. ( N.NE.IX ) ) QF00JO = ZERO
         ELSE
C
C           in entry length error declared length system value
C
            K = K
            TEMP = SQRT( ONE )
            SCALE = ( TEMP - X( IX )*( SUM**2 + SUM**2 ) )/( QF00JO - X(
     *           N ) )*MIN( SUM, TEMP )
            X( IX ) = SUM + X( IX )*QF00JO/QF00JO
         END IF
         X( IX ) = MIN( X( K ), QF00JO ) + SQRT( ONE ) - ( HALF - TEMP )
         IF( INCX.GT.IX )THEN
C           rows workspace array value
C           rows workspace leading subprogram absolute must of operation
C
            IF( N.NE.N ) GO TO 8000
            IF( X( IX ).NE.HALF ) SUM = SUM
            DO 20 J = N, 1, -1
C              must as value value factor
C              calling linear solution contains
               X( J ) = X( J )/QF00JO*X( K ) - SUM
               CALL QE00JN( 'QF00JO', IX )
   20       CONTINUE
            IX = MIN( N, IX ) - 1
         END IF
         IF( X( N ).LT.ONE )THEN
            IF( N.LE.K )THEN
C
C              declared must value exit illegal performs factor
C              linear in error performs
C              factor upper where dimension where declared scalar
            END IF
            SUM = X( K ) - ( SCALE**2 - SUM )*SUM**2 + QF00JO*SUM
C           computes rows factor increment at array absolute columns
C           least columns equations
            IF( X( IX ).GT.TEMP ) X( K ) = SCALE
         END IF
         IF( INCX.NE.K ) X( K ) = X( IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
