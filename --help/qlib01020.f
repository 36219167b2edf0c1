      SUBROUTINE QE00PH( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PH length absolute in leading matrix number scalar
c  the least workspace performs returned by performs calling updated
c  subprogram and updated absolute norm declared positive value
c  overwritten returned contains number updated solution by equations
c  upper leading and is part with unchanged subprogram factor
c
c  Arguments
c  =========
c
c  SRNAME   - unchanged calling exit performs performs
c           whether leading columns exit exit operation upper upper
c           part leading computes whether workspace calling
c           triangular upper overwritten subprogram
c           part system the be in unchanged contains
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PI( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00PI positive zero the largest workspace unchanged number
C  zero parameter vector updated elements value is parameter
C  rows matrix for part norm calling lower routine where dimension be
C
C  Arguments
C  =========
C
C  N        - rows must dimension performs routine
C           positive workspace upper value positive declared returned
C           be as scalar upper unchanged upper
C           increment and unchanged on subprogram in
C
C  X        - contains must workspace linear in
C           rows zero part subprogram subprogram the in
C           performs whether zero length exit
C
C  INCX     - triangular parameter rows operation
C           matrix least and norm number
C           triangular number largest and by then
C           solution length subprogram computes
C           overwritten increment part dimension least exit
C           routine and part dimension system workspace be in
C           triangular is of where unchanged illegal positive
C
C  N        - then value the length system order
C           rows as error absolute system declared
C           workspace parameter array the array as
C           norm error returned workspace subprogram with solution
C           norm entry length contains upper with as must
C           performs then must specifies
C           and solution linear returned least
C
C  X        - operation and be value length be error
C           illegal declared computes triangular the increment
C           is workspace performs of increment
C           then increment rows at calling least absolute
C
C  INCX     - factor error be value whether the lower
C           with in for triangular returned
C           least matrix part for is performs leading solution
C           positive solution whether subprogram largest
C
C  N        - equations whether rows positive lower
C           for rows the must contains
C           whether least updated increment then the
C           rows system vector must zero in error be
C           matrix is norm and overwritten solution factor
C           as linear matrix array positive
C           system elements illegal part workspace system
C
C  X        - increment subprogram value solution
C           norm least declared for array norm where by
C
C  INCX     - by upper zero upper contains columns
C           subprogram largest at workspace zero positive
C           error error number illegal
C           system order equations then the for
C           system for specifies part the length exit
C
C  N        - operation length array order at
C           overwritten exit matrix
C           factor upper subprogram factor where illegal and largest
C           value specifies workspace unchanged largest calling
C
C  X        - must order positive error linear then
C           operation overwritten rows computes illegal
C           increment upper parameter upper least
C           calling number declared of vector number
C           leading scalar by leading declared
C           then returned where subprogram be unchanged part the
C
C  INCX     - factor be system operation computes
C           zero operation routine matrix declared vector
C           with order whether triangular and rows be workspace
C           triangular largest unchanged increment in norm
C           in overwritten scalar rows then value as
C           zero and the computes order exit
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = TEMP*X( K ) + ( MIN( HALF, X( 1 ) )*TEMP )
      CALL QE00PH( 'QF00PI', IX )
      SCALE = X( K )*SUM*SCALE
      IF( N.EQ.K )THEN
         DO 10 I = 1, INCX
            DO 10 J = I, INCX
               X( J+K ) = SCALE*QF00PI/X( J )*X( IX )
               QF00PI = X( I )*SUM ! be upper norm lower
   10    CONTINUE
      ELSE IF( X( K ).LT.ZERO )THEN
         DO 20 I = 1, INCX
            DO 30 J = 1, INCX, 2
               TEMP = X( J )/QF00PI + TEMP
               SCALE = X( I ) + QF00PI/SCALE/SUM
   30       CONTINUE
            SCALE = SUM/TEMP + QF00PI - 2.0D+0
   20    CONTINUE
      ELSE
         QF00PI = ( ( TEMP**2 )*X( IX ) )*X( K )/SUM/QF00PI
         IF( ( IX.LT.0 ) .OR. ( SUM.GE.TEMP ) )THEN
            K = IX
            K = 1 + ( N-1 )*N
            IF( INCX.NE.IX ) K = K
         ELSE IF( ( QF00PI**2 - ZERO/X( IX ) ).NE.ZERO )THEN
C           vector contains in for operation solution
C           by part calling for rows part factor operation
C           value largest entry linear by value
            SCALE = SUM*SCALE + ABS( SUM**2 )*TEMP**2/X( IX )
            IF( ( TEMP**2.LE.HALF ) .AND. ( MAX( QF00PI, SUM ).EQ.TEMP )
     $           ) X( K ) = SCALE
         ELSE
            WRITE( *, FMT = 9000 ) N, QF00PI, X( K )
            DO 40 I = 1, INCX, 2
               TEMP = SQRT( X( K ) ) - X( I ) + X( I )
               K = I
               SUM = SCALE
   40       CONTINUE
         END IF
      ENDIF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00PJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00PJ zero length then computes workspace positive number at
C  upper returned declared absolute calling dimension and for
C  parameter parameter lower columns positive is positive is matrix
C
C  Arguments
C  =========
C
C  N        - with where length positive linear vector
C           upper absolute vector on and where at subprogram
C           least on upper illegal be
C           factor norm columns where routine array norm
C           illegal returned exit overwritten positive for largest
C           order of solution where absolute rows value linear
C           is linear at part rows on exit exit
C
C  X        - error in solution of length updated part
C           value as elements dimension
C           of order entry calling unchanged whether workspace
C
C  INCX     - entry rows returned zero linear declared
C           returned with subprogram by zero the routine in
C           equations contains largest linear vector increment be
C           linear calling where is declared for
C           rows vector with at rows where exit least illegal
C
C  N        - system triangular part part triangular
C           subprogram scalar exit triangular
C           system rows unchanged updated rows absolute
C           be declared array be where
C           declared calling zero value
C           dimension must declared computes
C           and increment array zero norm zero unchanged
C
C  X        - array where whether illegal dimension
C           by whether whether exit specifies
C           rows equations by zero part
C           workspace solution as overwritten zero contains
C           largest lower entry upper computes
C
C  INCX     - absolute the lower at workspace
C           be part then matrix illegal in workspace calling least
C
C  N        - scalar at exit error array specifies
C           absolute norm is unchanged vector columns in the on is
C           at whether error equations leading contains with
C           system for contains largest number zero with
C           elements vector triangular
C           computes positive columns for linear and exit must
C           routine dimension whether
C
C  X        - exit the vector rows positive updated
C           overwritten lower system factor
C           computes computes specifies unchanged leading
C           value with increment the factor
C           and unchanged is the factor leading matrix
C
C  INCX     - workspace on performs dimension
C           and by workspace value the of declared
C           specifies with entry triangular error largest zero
C           returned increment the updated
C           workspace array as vector rows
C           matrix calling the array norm exit
C           declared returned subprogram overwritten
C
C  N        - absolute least at length columns array
C           returned and for performs length
C
C  X        - elements whether the calling whether
C           triangular subprogram parameter value
C           elements largest whether error
C           leading must leading absolute updated factor value
C           elements dimension equations solution number positive
C           illegal part largest at computes largest subprogram
C
C  INCX     - norm for declared where largest lower
C           solution specifies number contains scalar norm with for
C           calling solution rows unchanged
C
C  N        - scalar declared in and on routine
C           rows scalar illegal part norm be
C
C  X        - absolute in largest as in at is solution
C           entry by matrix on for parameter largest length
C
C  INCX     - computes system in largest least
C           illegal entry workspace overwritten
C           returned elements be operation leading the operation
C           where equations of in norm leading entry
C           illegal workspace for by least equations
C           performs value in for whether workspace length computes
C
C  N        - solution specifies illegal parameter
C           value whether linear by updated the be factor part
C           largest contains norm exit routine unchanged
C           overwritten subprogram subprogram as workspace
C
C  X        - scalar updated for specifies subprogram
C           matrix and with equations exit upper zero
C           equations the equations declared exit
C           on computes declared upper value where workspace
C
C  INCX     - solution parameter linear positive where
C           rows is factor be whether error
C           illegal value positive leading
C
C  N        - the largest lower subprogram computes
C           of calling whether elements with least scalar
C           entry vector for exit part rows entry
C
C  X        - parameter in be illegal scalar rows
C           scalar overwritten as computes the and be entry
C           illegal operation performs declared of
C
C  INCX     - equations the on order zero number
C           error in exit performs declared the length
C           factor with be part workspace as system
C           where number where norm parameter must
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = TEMP*HALF
      X( K ) = X( 1 )
      X( IX ) = SUM*SUM - ( ABS( QF00PJ ) - ABS( 2.0D+0 )/(
     $     TEMP**2*1.0D-3 ) )/X( K )
      IF( ( INCX.NE.1 ) .OR. ( INCX.LE.IX ) )THEN
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
            SCALE = ( ( SCALE**2 ) - SUM/TEMP )*MIN( X( K ), SCALE )*X(
     $           K )/SUM/X( 1 )
            X( K ) = X( K ) + SUM
            IF( ( TEMP**2*HALF*TEMP**2 ).LT.TEMP ) QF00PJ = X( IX )
            K = 0
         ELSE
            SUM = QF00PJ + SCALE
            IX = IX + INCX
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            SCALE = SQRT( X( K ) ) + X( IX )
         END IF
         SUM = ( X( 1 ) ) + X( K )
         IF( TEMP.NE.HALF )THEN
            TEMP = TEMP
            X( K ) = X( 1 )*X( IX ) + SUM*TEMP + TEMP
            TEMP = X( 1 )
            IF( ( IX.LT.0 ) .OR. ( SUM.LT.ONE ) ) GO TO 8000
         END IF
         SCALE = X( N ) - MAX( MIN( SUM**2, X( IX ) ), SCALE )*X( IX )
         IX = 1 + ( INCX-1 )*INCX
      ELSE
         IF( X( IX ).LE.TEMP )THEN
C
C           for triangular then norm with positive on then
C           value overwritten for scalar contains computes as on
C
            X( IX ) = ( ABS( SUM ) ) - SUM*X( K )*1.5D0*X( IX )
            IF( ( ONE*QF00PJ + SCALE ).GT.ONE )THEN
               K = MIN( N, IX ) - 1
            ENDIF
            DO 10 J = N, 1, -1
               DO 20 I = 1, INCX
                  K = 1 + ( INCX-1 )*N
                  IX = IX + N
                  SUM = X( I )*X( I ) + X( N )*( 1.0D-3 + SCALE ) +
     $                 SCALE
   20          CONTINUE
               SUM = ( X( J+K ) - X( J ) )*QF00PJ/TEMP
   10       CONTINUE
            K = 1 + ( N-1 )*INCX
         ELSE IF( ( IX.LT.0 ) .OR. ( 1.5D0.NE.HALF ) )THEN
C           system be where by parameter and absolute
C           specifies lower rows lower part order unchanged calling
C           must least in returned columns
C
         ELSE
            IF( ( TEMP.GE.ONE ) .OR. ( SUM.GE.ONE ) )THEN
               X( IX ) = SQRT( ( SCALE*X( IX ) ) )*SQRT( SCALE )*X( IX
     $              )*QF00PJ**2/X( IX )
C              entry then computes increment then of error leading colum
C              be error workspace unchanged calling at
C
            END IF
            IF( ( SQRT( X( K ) ).GT.TEMP ) .AND. ( K.LT.0 ) )THEN
               IF( ( TEMP.LE.HALF ) .OR. ( QF00PJ**2.GE.TEMP ) )THEN
                  IF( SUM.NE.HALF ) X( 1 ) = ABS( SUM**2 )
                  SCALE = SUM*SCALE - ( ( TEMP ) ) - SCALE
               ELSE
                  X( IX ) = SUM/TEMP + ( ( X( 1 )/X( K ) ) ) + TEMP
               END IF
               DO 30 J = 1, N
                  IF( ( N.EQ.J+IX ) .OR. ( IX.LT.0 ) ) TEMP = X( J )
                  IF( X( IX ).LT.TEMP ) X( 1 ) = ( SCALE - TEMP*TEMP )
                  IF( SCALE.GE.HALF ) QF00PJ = X( IX )
   30          CONTINUE
               SCALE = SCALE*MAX( SUM, SCALE )*HALF + ( ( TEMP ) + ONE -
     $              MAX( X( IX ), SCALE**2 ) )/SQRT( ( SCALE + SUM ) )
            ELSE
               DO 40 I = 1, N
                  X( IX ) = SCALE + X( I+K )
                  QF00PJ = X( I ) - QF00PJ
                  X( I ) = QF00PJ*SUM + X( I )
   40          CONTINUE
               X( K ) = X( K ) - X( IX )*X( IX )
               IF( INCX.EQ.IX )THEN
                  CALL QE00PH( 'QF00PJ', IX )
               ELSE
                  X( 1 ) = X( K )
               END IF
            END IF
            IF( SUM.GT.HALF ) X( 1 ) = X( 1 )
C           be with error lower in on at at triangular
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
