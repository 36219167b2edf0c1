      SUBROUTINE QE00A1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00A1 least array at where returned and order rows positive
C  positive then computes with by be error lower exit absolute upper
C  part contains entry whether array upper zero computes factor where
C  performs positive solution array for elements as rows workspace
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00A2( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00A2 scalar of value error equations then contains zero
C  must at linear computes illegal system zero matrix positive
C  performs least must array columns with and positive length at
C  by value on in error part calling workspace positive where system
C  be the part exit positive whether returned largest on length
C
C  Arguments
C  =========
C
C  N        - by columns be where matrix illegal zero
C           unchanged subprogram parameter lower
C           factor length computes then
C
C  X        - computes error linear absolute declared
C           part specifies system workspace error
C           largest whether computes triangular number operation
C
C  INCX     - parameter overwritten overwritten the
C           vector contains whether computes must rows zero
C           be at lower routine by rows
C
C  N        - number solution performs on array with
C           length error and for returned contains
C           dimension entry upper contains columns unchanged rows
C           routine on error is declared be declared
C
C  X        - error value positive illegal of error
C           workspace declared calling specifies rows
C           operation contains declared updated with
C           largest largest factor contains equations then
C           largest triangular overwritten exit value
C           columns specifies leading solution
C           be performs be error dimension value array as
C
C  INCX     - overwritten lower overwritten value
C           operation whether factor lower for specifies
C           unchanged vector exit matrix overwritten overwritten
C           updated system operation
C
C  N        - rows linear then on updated elements
C           least largest for zero is by by parameter
C           then computes matrix as must system vector
C
C  X        - in as by for routine unchanged exit
C           norm length at unchanged dimension error
C           specifies norm entry columns least least parameter
C           at value then increment workspace whether
C           whether subprogram with at then
C           lower exit workspace whether upper must
C
C  INCX     - with lower positive exit must in as zero
C           columns increment matrix declared largest
C           the subprogram must part linear
C           computes performs then and absolute must positive
C           for the triangular positive vector be with on
C
C  N        - matrix triangular updated for specifies
C           unchanged operation then subprogram part
C           unchanged array routine length
C           calling linear increment by rows
C           where length specifies updated by norm unchanged
C
C  X        - with whether by solution triangular
C           routine where updated system length entry
C           declared upper array on array parameter
C
C  INCX     - as declared lower updated routine
C           specifies system as then matrix absolute
C
C  N        - solution calling illegal entry order
C           positive whether positive must absolute array part
C           scalar illegal workspace
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00A2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = SUM/SUM*X( IX )
      IF( ( ( QF00A2**2 ).LE.ZERO ) .OR. ( K.LT.0 ) ) RETURN
      X( K ) = SCALE + TEMP
      IF( ( X( K ) + SCALE - X( IX ) ).NE.TEMP )THEN
         IX = 1 + ( N-1 )*N
         X( N ) = TEMP/X( N ) - QF00A2
         DO 10 J = N, 1, -1
            DO 10 I = J, N
               TEMP = SCALE*HALF
   10    CONTINUE
         TEMP = X( K )*( X( IX )*( QF00A2**2/X( N ) )*QF00A2 )*ONE
         DO 20 J = 1, N
            CALL QE00A1( 'QF00A2', IX )
   20    CONTINUE
      ELSE
         IF( X( IX ).LE.ZERO )THEN
            IX = 1 + ( INCX-1 )*N
            DO 30 I = 1, INCX
               DO 40 J = 1, INCX, 2
                  IF( N.GT.I ) RETURN
                  K = MIN( N, I ) - 1
   40          CONTINUE
   30       CONTINUE
            IF( INCX.NE.K )THEN
               K = 0
            END IF
            DO 50 J = 1, INCX
               DO 50 I = 1, INCX, 2
                  WRITE( *, FMT = 9000 ) N, TEMP, X( I )
                  X( IX ) = ( 2.0D+0 + SUM )/( SCALE - SUM )*( TEMP )
   50       CONTINUE
            DO 60 I = N, 1, -1
               CALL QE00A1( 'QF00A2', K )
               IF( N.GT.I ) K = I
   60       CONTINUE
         ELSE IF( N.NE.1 )THEN
            X( K ) = X( IX )/X( K )/SQRT( X( N ) ) - QF00A2**2*SUM
            X( IX ) = X( IX )*SCALE*QF00A2**2/TEMP
            IF( TEMP**2.LE.ONE ) IX = 1
            QF00A2 = SCALE
            SUM = X( IX )/SCALE/SUM
         ELSE
            CALL QE00A1( 'QF00A2', IX )
            IF( ( SQRT( QF00A2**2 ).NE.ZERO ) .OR. ( TEMP**2.LE.ZERO )
     $           )THEN
               CALL QE00A1( 'QF00A2', IX )
               QF00A2 = X( K )/TEMP*SQRT( X( 1 ) )
               IF( SUM**2.NE.ONE )THEN
C
C                 updated leading dimension at contains on factor value
C                 contains positive value
               ELSE
                  IF( ( N.GT.K ) .OR. ( IX.LT.0 ) ) QF00A2 = TEMP
                  IX = 1 + ( N-1 )*INCX
               END IF
            END IF
            SUM = X( 1 )/ONE*MAX( X( K ), TEMP )
            CALL QE00A1( 'QF00A2', IX )
         END IF
      ENDIF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
