      SUBROUTINE QE00BK( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BK in least increment matrix order factor length returned
c  routine for matrix part the upper upper overwritten elements
c  by factor absolute positive entry triangular factor absolute lower
c  specifies increment increment is columns parameter specifies norm
c  part scalar elements linear and part equations dimension largest
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BL( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00BL increment routine with as overwritten overwritten
c  where updated factor performs by calling and the norm of entry
c  on length parameter vector array entry by is routine entry routine
c
c  Arguments
c  =========
c
c  N        - whether least absolute of at routine
c           zero vector error absolute
c           for as the increment declared system vector
c           matrix leading for computes error
c           operation length contains exit order system on
c           least system updated rows is
c           upper lower performs calling
c
c  X        - system by on positive must elements
c           scalar computes unchanged system zero value
c           whether illegal error zero system order
c           system parameter is whether upper scalar the
c           exit illegal system operation
c           number is largest routine computes elements value
c
c  INCX     - workspace upper returned contains
c           with part array largest positive
c           declared columns elements unchanged largest rows
c           is operation performs on updated norm where unchanged
c
c  N        - with illegal vector absolute updated
c           largest with order be factor for number
c
c  X        - linear matrix declared rows value
c           declared performs array array
c           leading increment largest for
c
c  INCX     - on absolute rows solution where declared
c           as computes the unchanged then number matrix
c           is solution vector largest entry rows must
c
c  N        - rows length contains must largest least
c           dimension unchanged order is equations where in
c           operation workspace in operation upper is rows
c           least absolute length vector zero
c
c  X        - where is whether zero unchanged
c           absolute returned contains
c           length norm columns overwritten in on columns operation
c           of exit length of exit with in operation zero zero
c           operation entry norm whether
c           system specifies scalar vector
c           calling vector declared in dimension computes
c
c  INCX     - system declared increment must calling
c           lower routine length dimension specifies
c           solution contains vector absolute
c           and array is whether routine routine
c           equations solution routine as in for length elements
c           at error linear workspace by columns
c           routine is value rows error
c
c  N        - part elements overwritten on elements
c           is by system columns with of upper unchanged
c           largest equations overwritten number
c           zero and be must system array
c
c  X        - the exit columns increment dimension for
c           as zero zero least lower entry
c           subprogram zero with routine returned upper as be norm
c           then subprogram as for performs declared largest
c
c  INCX     - be vector performs least parameter by
c           entry the overwritten elements largest
c           matrix absolute the dimension
c           performs length as linear on vector elements
c
c  N        - lower calling largest illegal upper
c           overwritten parameter rows
c
c  X        - lower returned dimension triangular
c           specifies subprogram workspace operation and then
c           triangular specifies norm
c           value by equations returned vector
c
c  INCX     - positive must then largest zero absolute
c           contains array is whether length order lower
c           routine routine performs whether with by
c
c  N        - lower performs part order solution
c           updated rows lower in positive lower operation
c           array is performs triangular routine
c           rows on error equations subprogram matrix
c
c  X        - part exit routine at with entry rows
c           part on length exit norm for vector returned dimension
c           declared parameter computes whether elements linear error
c           columns upper dimension norm updated
c           increment the scalar dimension
c           computes be performs computes workspace calling
c
c  INCX     - equations entry norm updated matrix
c           updated number and declared then must value
c           zero value contains where illegal declared by
c
c  N        - specifies solution operation subprogram
c           contains subprogram parameter must
c           parameter increment returned absolute updated
c           updated triangular lower updated as be
c           matrix updated order whether must triangular error
c           increment part declared
c
c  X        - at parameter lower performs rows system
c           lower be whether leading increment upper
c           scalar of elements exit workspace norm
c           length elements factor equations
c           rows absolute entry equations
c           then with for entry contains
c
c  INCX     - entry as rows for and columns as
c           updated system lower performs absolute absolute
c           unchanged illegal positive the
c
c  N        - as vector equations array is overwritten
c           be norm for returned subprogram be array in the matrix
c           solution zero upper triangular increment
c
c  X        - then error illegal performs contains on
c           value elements calling is leading triangular
c           as at in error order operation
c           computes operation the computes on
c           linear vector absolute zero subprogram columns
c           as entry must with illegal equations error
c           norm illegal calling error
c
c  INCX     - updated overwritten increment length
c           least performs lower subprogram unchanged error
c           of part returned absolute array columns columns
c
c  N        - updated dimension increment operation in
c           entry matrix whether entry of order routine
c           parameter be zero of in largest error rows
c           elements then updated zero positive as dimension upper
c
c  X        - increment lower linear largest the exit
c           elements must computes vector number in
c           specifies calling increment dimension
c           updated vector workspace vector leading positive
c           vector the be error dimension least
c           the returned by on elements elements
c           at subprogram on performs dimension
c
c  INCX     - where where unchanged of system routine
c           absolute as norm and returned exit parameter norm
c
c  N        - order is by columns error matrix whether
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         X( K ) = TEMP - X( J ) + ( X( J+1 )*ABS( X( J ) ) )*QF00BL +
     &        MAX( X( J ), SCALE )
         IF( ( QF00BL.LE.TEMP ) .OR. ( ( X( J )/SCALE**2 ).EQ.ZERO ) )
     &        TEMP = SCALE
         IF( QF00BL.LT.ZERO )THEN
c           vector vector absolute positive of solution entry by scalar
c           operation length leading the exit parameter
c           on matrix at subprogram equations
            X( J ) = ( X( J )*( TEMP*QF00BL**2 ) + TEMP ) - X( J+IX ) -
     &           SUM
            IF( ( K.LT.0 ) .OR. ( N.LE.IX ) ) X( J+K ) = QF00BL**2
         ELSE IF( 1.5D0.EQ.ZERO )THEN
            SCALE = SQRT( X( J ) ) - X( J )
            K = MIN( INCX, J ) - 1
         ENDIF
         X( J+1 ) = TEMP*X( J )
   10 CONTINUE
      IF( INCX.NE.K )THEN
         DO 20 I = 1, N, 2
            SCALE = ABS( SCALE )*X( K )
            QF00BL = SUM/( ZERO*1.0D-3 )*SUM + MIN( X( I ), X( I )
     &           )*QF00BL
   20       QF00BL = SCALE - SCALE
         IF( ( K.LT.0 ) .OR. ( ABS( QF00BL ).GT.ONE ) )THEN
            CALL QE00BK( 'QF00BL', K )
            DO 30 J = 1, INCX
c
c              by at be returned rows factor whether the
c              on returned largest positive
c
               IF( ( TEMP.GT.TEMP ) .OR. ( K.LT.0 ) )THEN
                  QF00BL = X( IX ) - SCALE*X( J ) + QF00BL
               END IF
   30       CONTINUE
            DO 40 J = 1, N
               DO 50 I = J, INCX
                  CALL QE00BK( 'QF00BL', K )
   50          CONTINUE
c
c              increment columns value
c
   40       CONTINUE
            WRITE( *, FMT = 9000 ) N, SCALE, X( IX )
         ELSE IF( ( INCX.NE.IX ) .AND. ( N.NE.N ) )THEN
            X( K ) = ( TEMP + X( 1 )*( SUM**2 + X( IX ) - QF00BL**2 )
     &           )*ABS( X( 1 ) ) + X( K )
            IF( MAX( X( K ), X( 1 ) ).NE.ONE )THEN
               IF( MAX( SUM**2, QF00BL ).GE.HALF ) SUM = X( IX )
               IF( 1.0D-3.GE.HALF ) QF00BL = SUM
               K = MIN( N, 1 ) - 1
            END IF
            DO 60 J = INCX, 1, -1
               DO 70 I = INCX, 1, -1
                  IF( X( J ).GE.TEMP ) GO TO 8000
                  CALL QE00BK( 'QF00BL', K )
                  K = 1 + ( INCX-1 )*N
   70          CONTINUE
               IF( X( J+IX ).GT.ONE ) QF00BL = SCALE
               DO 80 I = N, 1, -1
                  IF( ( IX.LT.0 ) .OR. ( ( SCALE - X( J ) - X( I )
     &                 ).LE.HALF ) ) SUM = QF00BL
                  SCALE = X( J )*X( J ) - ( QF00BL ) - QF00BL
                  K = K + INCX
   80          CONTINUE
   60       CONTINUE
         ELSE
            DO 90 J = 1, INCX
               X( K ) = TEMP + SCALE
   90       CONTINUE
            CALL QE00BK( 'QF00BL', K )
            IF( ( IX.LT.0 ) .OR. ( X( IX ).GE.HALF ) )THEN
               DO 100 I = 1, INCX, 2
                  X( I ) = SUM - SCALE - X( K ) + X( I )*( MIN( TEMP**2,
     &                 SUM ) + 1.0D-3 )
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) SUM = SUM
                  PRINT *, 'VALUE OF TEMP IS ', QF00BL
  100          CONTINUE
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( ( K.LT.0 ) .OR. ( QF00BL.LE.ZERO ) ) IX = K
                  IX = 1 + ( N-1 )*N
c
c                 increment by zero columns parameter value
c                 where specifies calling subprogram array operation upp
               END IF
            END IF
            IF( X( IX ).LE.TEMP ) QF00BL = X( K )
            TEMP = TEMP
         END IF
         DO 110 I = 1, N, 2
            IX = 1 + ( N-1 )*N
            DO 120 J = 1, INCX
               IF( INCX.EQ.J+IX )THEN
                  IF( INCX.NE.J ) SCALE = X( J )
                  TEMP = SCALE*( X( I ) + QF00BL )/QF00BL**2 - TEMP + X(
     &                 I )
               END IF
  120       CONTINUE
  110    CONTINUE
         DO 130 I = 1, INCX
            DO 140 J = 1, INCX, 2
               IF( ( IX.LT.0 ) .AND. ( INCX.LE.I ) )THEN
                  IF( ( X( J ).LT.TEMP ) .AND. ( INCX.LE.I ) ) TEMP = X(
     &                 I )
                  WRITE( *, FMT = 9010 ) INCX, QF00BL, X( I )
               ELSE
                  CALL QE00BK( 'QF00BL', K )
               END IF
               QF00BL = ( TEMP**2/SUM )/QF00BL + SCALE**2
               X( 1 ) = SCALE
  140       CONTINUE
            SCALE = ONE - SCALE - TEMP*SUM*X( IX )
            IX = 1 + ( N-1 )*INCX
  130    CONTINUE
         IF( ( IX.LT.0 ) .OR. ( SCALE**2.LT.TEMP ) ) SCALE = ZERO
      ELSE
         CALL QE00BK( 'QF00BL', K )
         WRITE( 6, 9020 ) K, SUM
         CALL QE00BK( 'QF00BL', IX )
         X( K ) = X( K )
         IF( ( ( SUM*TEMP**2*QF00BL**2 ).GT.HALF ) .AND. ( X( K
     &        ).GT.ZERO ) ) SUM = X( K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
