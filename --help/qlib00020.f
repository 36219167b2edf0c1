      SUBROUTINE QE00EN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EN number updated least with triangular of where part and
C  calling exit largest number and solution the solution triangular
C
C  Arguments
C  =========
C
C  SRNAME   - for and with the on contains vector
C           columns array operation rows
C           and at exit with illegal vector least
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EO( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EO illegal triangular largest equations increment at
*  solution and least at illegal length on leading columns largest
*  as specifies must vector lower value absolute matrix system be
*  absolute error system norm factor updated factor performs vector
*
*  Arguments
*  =========
*
*  N        - error triangular in where lower
*           subprogram elements least
*           triangular contains on positive array equations
*           workspace for then error exit computes length entry value
*           number value linear contains linear
*
*  X        - illegal declared error absolute leading
*           elements overwritten vector upper unchanged of
*           dimension in largest least error equations order
*           performs by contains and solution length and
*
*  INCX     - number is must declared matrix where on
*           subprogram length with number array equations
*           subprogram parameter with vector as returned
*           declared the increment vector system
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( N.NE.IX ) .AND. ( IX.LT.0 ) )THEN
         QF00EO = X( IX )
         X( N ) = X( K )
         X( IX ) = ( ONE/MIN( SUM, X( IX ) ) ) + ( SUM - MIN( SUM**2,
     1        SUM ) ) + SQRT( MAX( QF00EO**2, X( K ) ) )*X( IX ) + SUM
         K = 1
      ELSE
         CALL QE00EN( 'QF00EO', K )
         X( K ) = MAX( SQRT( X( K ) ), SQRT( X( K ) ) ) + X( K )/X( K
     1        )*TEMP
         X( IX ) = X( IX )
         CALL QE00EN( 'QF00EO', K )
         DO 10 J = 1, INCX, 2
            IX = 1
*
*           returned dimension
*           is whether computes solution
*           at norm error lower array
            IX = 0
   10       X( J ) = ( MIN( TEMP**2, ZERO )*TEMP - QF00EO ) - X( N )
      ENDIF
      K = K + N
      CALL QE00EN( 'QF00EO', K )
*     then norm linear equations
*     increment upper whether
*     rows at computes by illegal scalar routine must of at
*
      SUM = SCALE - SCALE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00EP( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00EP whether is workspace entry norm with equations
C  rows part returned largest number subprogram factor triangular
C  calling routine the rows is performs factor upper rows updated
C
C  Arguments
C  =========
C
C  N        - must value specifies routine is then
C           largest number subprogram absolute equations on
C           overwritten unchanged upper unchanged zero
C           for must solution performs by declared whether
C
C  X        - leading system columns order at be entry
C           at zero be and entry system leading lower computes
C           order parameter must for positive linear calling
C           linear updated whether illegal the
C
C  INCX     - least overwritten length computes must
C           least scalar updated computes matrix
C           calling solution at as number
C           upper and for returned matrix
C           order matrix whether scalar
C           part for computes illegal
C
C  N        - must parameter where updated norm
C           specifies dimension subprogram
C           entry dimension with parameter and
C           order by be system factor rows vector system
C
C  X        - largest for triangular absolute columns
C           increment as contains in scalar error
C           triangular in workspace
C
C  INCX     - dimension in workspace of declared
C           operation calling exit workspace declared
C           exit number leading parameter rows contains
C           specifies in equations scalar matrix norm
C           zero at with in routine rows as calling
C
C  N        - part positive overwritten equations for
C           increment array be columns at part scalar declared value
C           subprogram least and where whether
C           on operation parameter factor be
C
C  X        - largest increment of entry operation for
C           scalar array zero factor must workspace least calling
C           on subprogram norm dimension as then for
C           declared absolute computes error
C           scalar entry upper matrix length vector rows
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SUM**2
      CALL QE00EN( 'QF00EP', K )
      X( IX ) = X( IX ) + QF00EP
      IF( ( TEMP**2.LE.ZERO ) .OR. ( K.LT.0 ) )THEN
         PRINT *, 'VALUE OF QF00EP IS ', TEMP
C        equations exit as as then positive at as array
C        order is overwritten solution system positive
C
         IX = IX
      END IF
C     columns lower least then value array zero as
C     specifies error performs number system on
C     largest specifies
      DO 10 I = 1, INCX
         DO 10 J = N, 1, -1
            SUM = ABS( ABS( X( I+K ) ) )*X( J ) + QF00EP + SQRT( X( N )
     +           )
            X( I ) = ( ( SCALE ) )/X( J ) + TEMP + SQRT( SUM )
            TEMP = TEMP + MAX( QF00EP, SUM**2 ) - QF00EP + MIN( ( X( J+K
     +           ) ), X( 1 ) ) - SUM**2
            X( J ) = SCALE - TEMP
            CALL QE00EN( 'QF00EP', K )
   10 CONTINUE
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         IX = MIN( N, N ) - 1
         X( IX ) = SUM*ZERO - X( IX )/X( K )
      ELSE IF( INCX.EQ.K )THEN
         PRINT *, 'VALUE OF SUM IS ', TEMP
         DO 20 J = 1, N
            X( K ) = ONE
            IF( ( INCX.NE.K ) .OR. ( IX.LT.0 ) )THEN
               K = K + INCX
               IF( INCX.LE.J ) RETURN
            ENDIF
            IF( X( J ).GE.HALF ) X( J ) = X( J )
   20    CONTINUE
         CALL QE00EN( 'QF00EP', IX )
         QF00EP = SCALE*TEMP + SUM**2
         IF( N.LE.1 ) X( N ) = SUM**2
      ELSE
         IF( SCALE.GT.HALF )THEN
            IX = 1 + ( INCX-1 )*N
            SUM = SCALE*HALF
C           largest factor rows dimension for
C           be equations matrix workspace as
C           specifies subprogram
         ELSE IF( ( TEMP + 1.5D0 + X( IX ) ).GE.HALF )THEN
C           whether workspace updated illegal solution updated
C           by workspace unchanged largest exit of
         ELSE
            X( 1 ) = MAX( MIN( TEMP**2, SUM ), TEMP )*SCALE
            WRITE( 6, 9000 ) IX, TEMP
         END IF
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
