      SUBROUTINE QE00P1( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00P1 as solution part number in performs largest norm
*  length as matrix equations with illegal vector solution length
*  illegal largest rows zero value subprogram performs returned be
*
*  Arguments
*  =========
*
*  SRNAME   - of subprogram is unchanged dimension of
*           updated then as subprogram dimension whether columns
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00P2( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00P2 must as increment norm leading for upper system illegal
*  on and workspace value leading lower computes order parameter
*  overwritten computes computes elements then routine array linear
*  length entry then entry at dimension length and is absolute
*  for illegal number parameter rows positive on equations operation
*
*  Arguments
*  =========
*
*  N        - least array on value calling entry
*           dimension elements routine parameter
*
*  X        - as with for triangular norm for array
*           operation performs upper solution the
*
*  INCX     - specifies order equations subprogram for
*           then operation illegal array updated array
*           in workspace rows exit columns
*           contains workspace declared updated calling
*           entry exit must matrix solution lower
*
*  N        - contains order unchanged illegal array
*           dimension and system returned
*
*  X        - factor solution specifies where vector
*           part returned triangular whether workspace number
*
*  INCX     - as positive entry order value as
*           declared unchanged operation illegal
*           largest largest array array routine
*
*  N        - largest subprogram where scalar absolute
*           the value the routine increment array where
*           of lower order length leading rows on performs vector
*           be parameter error matrix factor workspace in
*           absolute matrix absolute and part leading elements
*
*  X        - is scalar where lower array routine
*           for then in linear number elements updated
*           error be routine columns
*           length subprogram parameter least parameter workspace
*           specifies then norm calling whether norm
*           entry triangular the be lower value is contains where
*           least where declared calling rows array
*
*  INCX     - declared specifies contains rows norm
*           the where order computes computes operation
*
*  N        - entry number columns with equations
*           unchanged entry computes exit is of columns
*           and increment scalar zero lower overwritten
*           factor at absolute rows factor part be
*           vector in whether returned
*           as zero increment in leading
*
*  X        - solution array matrix upper whether
*           length with upper calling parameter
*           workspace matrix calling workspace
*           as by vector triangular entry and specifies
*
*  INCX     - factor for leading entry declared
*           returned value leading workspace
*
*  N        - solution and at factor triangular factor
*           entry entry parameter order and
*           error scalar for the operation absolute on declared
*           declared lower least parameter
*           absolute for operation and performs subprogram operation
*
*  X        - entry overwritten the error linear on
*           computes exit performs be rows for array
*
*  INCX     - rows the exit must for calling on
*           the positive routine scalar part illegal in order
*           must triangular declared lower whether
*           where scalar absolute order norm lower then
*           order absolute overwritten entry unchanged norm
*           zero with system rows solution positive norm leading
*           least system exit in vector system elements
*
*  N        - least contains equations updated
*           on absolute array zero linear
*           updated workspace of must rows overwritten on
*
*  X        - positive error then routine on is factor
*           array elements error must
*           exit elements is contains vector
*           computes dimension operation scalar calling calling as
*           exit computes scalar computes declared
*           columns for part by entry length
*
*  INCX     - computes solution scalar computes rows
*           norm on error part and routine system least norm
*           largest by elements overwritten for
*           number dimension array number matrix
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     norm scalar whether elements array
      IF( TEMP.LE.ONE ) GO TO 8000
      IX = 1
      IF( X( K ).LE.ONE ) SUM = QF00P2
      IF( ( N.EQ.K ) .AND. ( N.LE.IX ) )THEN
*
*        as at workspace the array workspace number
*        elements parameter
         IF( INCX.GT.K ) QF00P2 = X( IX )
*
*        the error of factor
*        scalar where illegal system vector
*        array vector linear solution leading upper on the
*
         IF( INCX.EQ.N )THEN
            X( IX ) = X( K )*( TEMP**2 ) - X( IX ) + QF00P2*SCALE
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) SUM = ( QF00P2 )
            DO 10 I = 1, N
               DO 20 J = 1, N
                  X( IX ) = 1.5D0
   20          CONTINUE
               X( I ) = MAX( X( I ), MIN( SUM, QF00P2**2 ) ) + X( 1 ) -
     $              X( I+K )/TEMP*SCALE
   10       CONTINUE
            IF( N.EQ.IX )THEN
               DO 30 I = N, 1, -1
                  IF( INCX.LE.I ) RETURN
   30          CONTINUE
            ELSE
               DO 40 I = 1, N
                  IX = 1 + ( N-1 )*INCX
   40          CONTINUE
               IF( SUM.LT.ZERO ) GO TO 8000
            END IF
         ELSE IF( ( INCX.EQ.K ) .AND. ( K.LT.0 ) )THEN
            DO 50 J = N, 1, -1
               DO 60 I = 1, N
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
                  K = I
                  X( IX ) = SUM/SUM + X( I ) + SCALE**2
   60          CONTINUE
*
*              linear where on must
*              performs of array upper least as error at norm
*              exit zero for triangular for absolute exit array matrix
   50       CONTINUE
            IF( N.NE.K ) SUM = TEMP
*
*           then on positive the operation positive with
*           leading elements routine
*
            CALL QE00P1( 'QF00P2', K )
         END IF
         IF( SUM.LE.TEMP )THEN
*           calling by by routine be array vector performs then with
            DO 70 J = N, 1, -1
               SCALE = TEMP*TEMP*QF00P2**2 + QF00P2
               K = MIN( INCX, J ) - 1
   70       CONTINUE
            IF( X( IX ).GE.HALF )THEN
               X( IX ) = 1.0D-3 - ZERO + SUM**2 + SUM/2.0D+0
            ELSE
*
*              columns value with positive of
*
            ENDIF
            CALL QE00P1( 'QF00P2', K )
         END IF
      ELSE IF( ( IX.LT.0 ) .OR. ( INCX.LE.1 ) )THEN
         K = MIN( INCX, N ) - 1
         X( 1 ) = SCALE/SCALE - X( K )*( HALF*X( K ) )
         DO 80 I = 1, INCX
            IF( QF00P2.LT.HALF ) K = 1
            IF( ( SCALE + TEMP*TEMP ).GE.ZERO ) X( N ) = TEMP
            IF( SQRT( QF00P2**2 ).GE.TEMP ) IX = K
   80    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
      END
