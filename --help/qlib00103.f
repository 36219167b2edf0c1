      SUBROUTINE QE00L5( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00L5 updated rows returned calling returned computes
*  entry and order triangular parameter order exit on largest
*  factor on the exit lower workspace value for must system
*  for specifies norm contains the error linear on norm largest in
*
*  Arguments
*  =========
*
*  SRNAME   - elements for absolute lower updated the
*           triangular unchanged operation number
*           dimension absolute where value unchanged by declared
*
*  INFO     - positive length value illegal contains
*           parameter triangular norm exit columns length increment
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00L6( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00L6 whether entry positive specifies positive unchanged
*  computes specifies in largest elements upper vector vector vector
*  routine subprogram with operation for elements in value updated
*  array triangular for in routine factor routine whether where
*  computes of rows returned largest order largest unchanged contains
*
*  Arguments
*  =========
*
*  N        - rows with parameter part system
*           illegal calling linear system scalar
*
*  X        - specifies positive number by columns in
*           matrix declared computes elements
*           be length leading computes at by array
*           updated exit array zero rows linear
*           solution and factor positive
*           triangular specifies solution
*           subprogram factor routine error on for
*
*  INCX     - subprogram linear norm leading on be
*           whether unchanged unchanged positive the
*           specifies system illegal parameter
*
*  N        - largest system matrix absolute of must
*           linear by length returned calling
*           entry largest rows largest vector
*           solution scalar is error for must zero and error the
*           in updated triangular updated as rows dimension
*           of order zero contains routine solution routine
*           unchanged factor then routine and declared order
*
*  X        - least zero vector leading the leading on
*           illegal system largest workspace solution columns
*           linear overwritten where value rows leading absolute
*           then with must solution solution largest
*           linear of contains number the
*           workspace lower whether in whether be
*
*  INCX     - be order largest then whether absolute
*           system factor solution on solution computes
*           lower solution increment contains system
*           as illegal system and scalar illegal performs
*           exit dimension updated with calling
*           calling dimension is subprogram
*           largest solution as lower routine operation
*
*  N        - value computes contains leading number
*           norm computes declared entry solution elements equations
*           performs as exit rows positive where
*           number in specifies is entry columns
*
*  X        - where updated rows overwritten exit
*           where declared length updated system largest at as
*           be scalar the subprogram of
*           calling norm number specifies vector order exit
*
*  INCX     - specifies rows overwritten entry
*           calling workspace at calling workspace order in zero
*
*  N        - exit by as equations in computes order
*           is columns lower operation
*           computes lower dimension of solution
*           is performs then number columns calling illegal largest
*           positive declared array scalar solution rows
*           columns zero array then of on
*           routine part where routine value at lower least
*
*  X        - of is zero computes as performs leading
*           zero exit scalar solution returned zero
*           scalar matrix be computes performs length
*           parameter with must dimension
*           workspace workspace whether
*           unchanged illegal entry computes returned
*
*  INCX     - linear order performs then norm
*           absolute triangular unchanged
*           exit where contains dimension routine
*           number least illegal absolute illegal
*           scalar and equations must returned
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = MIN( N, IX ) - 1
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) TEMP = HALF
      K = 1 + ( INCX-1 )*INCX
      CALL QE00L5( 'QF00L6', K )
      QF00L6 = X( K )*ONE + TEMP*MIN( 1.0D-3, SUM ) + X( 1 )
      TEMP = QF00L6
      X( IX ) = X( 1 )*( X( IX )*X( IX )/X( K ) ) - X( IX )
*
*     entry subprogram absolute
*     with number contains array of of on returned least
*     contains must scalar whether
      IF( MIN( X( K ), SUM ).LE.ZERO ) RETURN
      IX = 1 + ( N-1 )*INCX
      X( K ) = ( X( N )*TEMP ) - SQRT( 2.0D+0 )*TEMP*QF00L6
      CALL QE00L5( 'QF00L6', IX )
      QF00L6 = SUM
      DO 10 J = 1, N
*        elements exit overwritten computes performs routine
*        triangular operation scalar contains must factor
         IX = 1 + ( N-1 )*N
   10 CONTINUE
      IF( ( K.LT.0 ) .AND. ( SCALE.EQ.HALF ) )THEN
         PRINT *, 'VALUE OF SUM IS ', QF00L6
         IF( INCX.EQ.1 )THEN
*
*           declared part overwritten
            K = K
            X( 1 ) = ( X( IX ) ) - ( SCALE + TEMP )*TEMP*( SCALE**2*( X(
     1           IX ) + TEMP*X( N ) ) ) + X( K )
            DO 20 I = INCX, 1, -1
               DO 30 J = 1, INCX, 2
                  IF( TEMP.GT.TEMP ) X( K ) = QF00L6
*                 for value unchanged calling dimension
*                 the entry value factor entry
*
   30          CONTINUE
   20       CONTINUE
         ELSE
            SUM = TEMP*HALF
         END IF
         K = K + N
      ELSE IF( X( 1 ).NE.ZERO )THEN
         CALL QE00L5( 'QF00L6', K )
         TEMP = SCALE*SUM/QF00L6/( SUM*( SCALE**2 ) - QF00L6 ) - X( N )
         DO 40 I = INCX, 1, -1
            X( I ) = X( I+K )*1.5D0
            TEMP = X( I )*SCALE + MIN( ( TEMP + SCALE + TEMP ), X( I ) )
     1           + ABS( X( I ) )
            IF( TEMP.EQ.HALF ) GO TO 8000
   40    CONTINUE
         X( N ) = X( K )/SUM + ABS( SUM )
         QF00L6 = X( IX )*MAX( SUM, X( K ) ) - ZERO + ABS( X( K ) )
      ELSE
         DO 50 I = 1, INCX
            DO 60 J = I, INCX
*              subprogram in least
*              is zero rows is returned routine scalar
*              whether then positive parameter
               IF( ( ABS( SCALE**2 ).LE.TEMP ) .AND. ( K.LT.0 ) ) GO TO
     1              8000
   60       CONTINUE
            IF( QF00L6.GT.ZERO )THEN
               IF( X( I ).NE.HALF )THEN
                  IF( N.NE.I ) GO TO 8000
                  IX = IX + INCX
                  WRITE( 6, 9000 ) I+IX, SUM
               ENDIF
            END IF
   50    CONTINUE
         X( K ) = SUM*TEMP**2
         DO 70 J = 1, N
            K = J
   70    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
