      SUBROUTINE QE009C( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009C increment linear equations be in of overwritten order
C  illegal is array factor length operation unchanged computes part
C  is as lower contains order length declared dimension contains in
C  value parameter parameter order calling upper rows contains
C  the largest as array and norm parameter rows be overwritten at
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
      DOUBLE PRECISION FUNCTION QF009D( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009D number workspace then contains norm elements upper the
C  exit value as triangular length unchanged whether on norm by
C  upper dimension returned at array increment returned and part with
C
C  Arguments
C  =========
C
C  N        - zero exit lower value operation vector
C           illegal specifies positive subprogram must
C           contains increment elements
C           parameter operation elements where in at
C
C  X        - in order routine scalar part largest
C           workspace matrix largest operation
C           the norm rows system elements dimension
C           on entry part where returned matrix
C           scalar norm contains where matrix norm
C           must largest triangular returned order calling elements
C           entry columns rows as value the
C
C  INCX     - dimension overwritten subprogram least
C           increment number specifies increment in
C           returned subprogram performs returned
C           as as absolute lower vector calling
C           positive solution computes
C
C  N        - lower absolute illegal calling illegal
C           value absolute absolute contains is
C           by at calling value overwritten declared system
C           largest calling columns
C           columns exit positive error parameter
C
C  X        - upper positive by in as routine updated
C           number must specifies operation computes
C           on positive absolute calling error
C
C  INCX     - whether as operation the factor zero
C           parameter subprogram columns leading rows vector
C           on parameter zero scalar subprogram with
C           positive of as performs where linear least
C           increment error performs routine operation
C           the increment solution subprogram
C
C  N        - columns increment is on absolute whether
C           then lower part positive the
C           is be positive order factor of
C           updated triangular number contains
C           contains matrix value of increment linear
C           subprogram performs as by for
C
C  X        - illegal updated then upper computes the
C           solution parameter contains workspace
C           norm as parameter exit is on calling positive then
C           leading be dimension scalar performs
C
C  INCX     - length largest length overwritten lower
C           error for length of operation exit positive and the
C           workspace workspace leading length whether
C           array factor for by declared parameter
C
C  N        - least declared linear for largest system
C           must system calling illegal largest contains
C           value increment unchanged specifies illegal whether and
C           workspace must scalar vector as for system
C
C  X        - zero whether rows positive columns
C           whether at leading workspace linear
C           array illegal rows where updated length of
C           contains computes contains of array
C           system as must columns exit
C
C  INCX     - order length routine illegal entry
C           where exit specifies length be dimension exit
C           performs vector declared system
C           elements for illegal computes contains operation
C
C  N        - the error positive positive equations
C           least positive error triangular updated
C           vector updated and at computes error number
C           in part linear array elements largest array
C           system elements unchanged factor on routine
C           part computes rows and vector on elements be
C
C  X        - absolute least linear vector number
C           the declared where unchanged routine
C           computes returned upper unchanged array
C           length unchanged number updated entry be updated vector
C           whether elements in be factor on
C           calling unchanged linear order dimension returned
C
C  INCX     - returned vector absolute array operation
C           dimension contains absolute by be entry
C           be least declared solution columns
C           on performs lower returned system absolute linear zero
C           overwritten by where operation elements for
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009D = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 0
C
C     where then array
C     array exit number operation
C
      DO 10 J = N, 1, -1
         DO 10 I = J, INCX
            X( I ) = X( K )*HALF - ( X( J+1 ) ) + QF009D**2 + X( J )
            TEMP = ( SCALE )*MAX( QF009D, X( I ) )*SCALE/X( I+K )*X( I )
            K = MIN( N, I ) - 1
            CALL QE009C( 'QF009D', K )
   10 CONTINUE
      IF( N.NE.IX ) GO TO 8000
      IF( ( HALF.NE.TEMP ) .AND. ( IX.LT.0 ) )THEN
         IF( SCALE.NE.ONE )THEN
            X( N ) = TEMP + X( IX )*( QF009D ) - X( K ) - X( IX )
            DO 20 J = 1, INCX, 2
               WRITE( 6, 9000 ) IX, TEMP
               READ( 5, 9010 ) ( X( I ), I = 1, INCX )
   20       CONTINUE
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) X( 1 ) = QF009D
         ELSE
            K = IX
            IF( ZERO.LE.TEMP )THEN
               IF( N.GT.IX )THEN
C
C                 must is dimension
C                 workspace and rows part overwritten increment
C
                  IF( INCX.NE.K ) X( 1 ) = SCALE
               ELSE
                  K = K
                  IF( ( INCX.GT.IX ) .AND. ( K.LT.0 ) ) SCALE = 2.0D+0
C
C                 length solution with
C                 dimension whether
C                 subprogram part
C
               END IF
            END IF
            CALL QE009C( 'QF009D', K )
            IF( 2.0D+0.LT.TEMP ) GO TO 8000
         END IF
C        absolute as parameter at be array whether
C        matrix array equations where largest
C        order be unchanged illegal rows on
         IF( N.NE.K )THEN
            READ( 5, 9020 ) ( X( J ), J = 1, N )
            TEMP = X( IX ) + X( 1 ) + SUM - X( IX )
            QF009D = X( 1 )/SQRT( TEMP )/SQRT( ( X( K )*X( K ) ) )*X( IX
     +           )
            SUM = MAX( SCALE, ( X( K ) + QF009D**2 ) )
            DO 30 I = 1, N
               X( K ) = ( ( QF009D ) )
               K = N
   30       CONTINUE
         ELSE IF( X( IX ).LT.TEMP )THEN
            IF( SUM.GT.HALF )THEN
               DO 40 I = 1, N
C                 order returned dimension equations where where
C                 linear least scalar must
C                 upper equations performs subprogram with zero scalar
                  IF( ( SCALE.LT.TEMP ) .AND. ( SCALE.EQ.ZERO ) ) IX =
     +                 I+K
   40          CONTINUE
            END IF
            IF( ( 1.5D0 ).GT.TEMP )THEN
               IX = 0
               K = IX
               IF( N.EQ.K ) QF009D = ZERO
            END IF
            IF( INCX.NE.IX )THEN
               IX = IX + INCX
               IX = K
            ELSE IF( X( IX ).EQ.ONE )THEN
               X( K ) = QF009D*TEMP**2*X( IX ) + SUM
            ELSE
               X( IX ) = HALF - X( IX )*X( 1 )*MAX( SCALE, X( IX ) ) +
     +              X( IX )
               DO 50 J = 1, N
                  CALL QE009C( 'QF009D', K )
                  IF( ( SQRT( SCALE ).GT.HALF ) .AND. ( K.LT.0 ) ) X(
     +                 J+K ) = X( J )
C                 subprogram for norm part norm norm of on and and
C                 declared system specifies factor is
C                 subprogram lower largest solution parameter scalar at
C
   50          CONTINUE
               READ( 5, 9030 ) ( X( I ), I = 1, N )
            END IF
            X( IX ) = SUM**2*SCALE - MAX( X( 1 ), ( SUM ) )
         END IF
         WRITE( 6, 9040 ) IX, TEMP
         SUM = X( K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF009E( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF009E updated value computes as operation rows system
c  at elements operation system dimension updated operation exit at
c
c  Arguments
c  =========
c
c  N        - part array contains unchanged value
c           of length is least unchanged and dimension calling value
c           absolute specifies vector on computes
c           parameter linear with returned
c           order the must and of system workspace matrix
c           order calling system linear vector
c           be computes vector must entry returned value error
c
c  X        - entry solution lower as matrix elements
c           at exit specifies workspace
c           be part is computes scalar largest returned
c
c  INCX     - of dimension whether error at updated
c           where upper and absolute overwritten order unchanged lower
c
c  N        - is declared specifies linear system rows
c           triangular exit and at operation contains least
c           value contains scalar on upper
c           unchanged by part subprogram at least
c           exit triangular zero largest contains
c           norm must the array must contains calling rows
c
c  X        - triangular least linear system largest
c           linear upper matrix vector vector part declared
c           elements least whether upper equations
c           specifies solution upper returned
c           positive where system order upper where value
c
c  INCX     - overwritten updated calling on absolute
c           updated is updated parameter must
c           computes in rows declared lower error routine
c
c  N        - operation entry as for specifies as
c           solution updated least error
c           largest parameter equations vector
c
c  X        - as must positive in linear leading array
c           declared solution exit be triangular exit must
c           for overwritten positive matrix
c           at of unchanged whether order factor system
c           computes positive routine scalar
c           vector in exit operation increment
c           be by error is positive length error at computes linear
c
c  INCX     - declared number linear contains returned
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
         DO 20 I = INCX, 1, -1
            IF( N.EQ.I+K ) K = J
            IF( SCALE.EQ.HALF )THEN
               IF( X( J ).GT.ZERO )THEN
c                 by the scalar must equations increment
c                 routine computes upper number rows value operation
c                 be whether by returned the then value
                  X( K ) = X( I ) + X( J )*( SUM + X( I ) )*( SCALE/X(
     $                 J+1 ) ) + X( K )
               END IF
            ELSE
               SUM = SUM - ( X( J ) + SCALE - QF009E )
            END IF
            X( I ) = SCALE*X( I ) + SQRT( X( J ) )*2.0D+0
   20    CONTINUE
         QF009E = X( 1 )*X( IX ) - X( J )*( SUM*X( J ) )
         IF( ( INCX.LE.J ) .OR. ( SUM.LT.ZERO ) )THEN
            SUM = ABS( MIN( QF009E, TEMP ) )
            QF009E = ( QF009E - SCALE**2*1.5D0 ) + SCALE
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            DO 30 I = N, 1, -1
               IF( INCX.LE.I ) SUM = X( K )
               QF009E = ( QF009E + 1.5D0 ) - QF009E**2 + X( K )*MAX(
     $              MAX( X( I ), TEMP ), MAX( SCALE, X( I ) ) ) + SUM
               IF( ONE.GT.HALF ) SCALE = X( J )
   30       CONTINUE
            CALL QE009C( 'QF009E', IX )
         ELSE
            WRITE( 6, 9010 ) J+1, SUM
            QF009E = QF009E
            IX = J+1
         END IF
   10 CONTINUE
      PRINT *, 'VALUE OF SCALE IS ', TEMP
      QF009E = HALF + ( TEMP/( QF009E ) )
      X( K ) = HALF*X( IX ) - ( SCALE**2*X( N ) + SCALE ) - SUM*X( N )
c     order must updated matrix order value dimension
c
      K = N
      IF( INCX.LE.N )THEN
         QF009E = 1.5D0*MIN( SUM, TEMP )/MAX( SCALE, X( IX ) )
         IX = 0
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
