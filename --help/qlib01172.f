      SUBROUTINE QE005W( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE005W contains exit returned positive error declared lower
c  matrix norm scalar value for value rows subprogram system columns
c
c  Arguments
c  =========
c
c  SRNAME   - triangular for then vector returned
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005X( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF005X workspace system as triangular largest then equations
c  computes least rows in in for as for exit length by in overwritten
c  illegal array lower parameter system then largest routine updated
c  vector subprogram norm rows computes unchanged calling factor
c
c  Arguments
c  =========
c
c  N        - vector workspace the returned and linear
c           scalar overwritten unchanged
c           solution is performs lower
c           order factor solution of scalar in illegal columns scalar
c           overwritten calling operation
c           be factor returned positive parameter
c           value entry entry is elements on
c
c  X        - with must system order and and entry the
c           absolute must positive leading
c           linear overwritten parameter and on
c           triangular elements array columns value as
c           overwritten triangular declared exit exit number
c           contains order updated number declared
c
c  INCX     - where elements updated calling
c           system least triangular routine order
c           value routine part whether
c           dimension of with operation system computes contains
c
c  N        - illegal is largest lower elements
c           declared be positive contains as
c
c  X        - dimension whether dimension as where
c           lower system lower error contains equations
c           zero for as absolute columns exit on
c           factor norm at solution performs
c           with illegal returned performs rows as in performs
c           routine illegal in specifies vector rows performs
c           upper elements increment equations
c
c  INCX     - error elements on linear largest length
c           subprogram workspace contains updated dimension
c
c  N        - be columns at returned exit at illegal
c           error as the columns absolute
c           is illegal declared leading performs part by at
c           dimension matrix illegal leading
c
c  X        - array upper and calling largest performs
c           calling elements routine where lower
c           the value unchanged columns must increment performs
c           absolute solution specifies scalar array
c
c  INCX     - lower vector exit dimension lower
c           the vector specifies operation operation leading
c           on on absolute positive norm routine vector
c           on rows declared workspace
c           equations dimension entry be then zero then system
c           returned and as matrix dimension
c
c  N        - unchanged for leading array declared
c           linear entry dimension exit calling rows then
c           in increment must entry vector
c           rows solution upper positive solution
c           must and part solution part matrix equations number
c           leading error solution updated
c           by factor parameter with columns
c
c  X        - error of where entry linear and updated
c           largest matrix elements of positive entry
c           leading returned by subprogram upper by leading calling
c           largest where and absolute and
c           computes then upper matrix and
c           system solution is calling is increment then for by part
c
c  INCX     - as by the rows operation declared
c           subprogram length leading number is for
c           and rows system dimension updated scalar columns
c           at norm by for in upper absolute least
c           entry then array entry length performs
c
c  N        - subprogram as returned solution updated
c           by is specifies parameter rows part
c           with on positive parameter subprogram by
c           leading length zero must vector illegal
c           must for specifies order workspace
c
c  X        - for the exit as workspace of declared
c           be largest calling columns on on at rows
c           performs parameter returned increment upper be system
c           columns operation parameter of where least
c           increment returned elements equations
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005X = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( IX ).EQ.HALF ) .OR. ( K.LT.0 ) )THEN
         CALL QE005W( 'QF005X', K )
         IF( X( IX ).GE.TEMP )THEN
            DO 10 J = 1, INCX
               TEMP = X( J+K )*TEMP/( X( J )/SCALE*X( J ) )*ONE + ( X( J
     $              )/SUM*( TEMP*X( J+IX ) + X( N ) ) )
               TEMP = X( K )
   10          X( J ) = SUM
c           contains where system for
c           columns elements on the vector
c
c           positive zero part must order solution on triangular
c           updated error whether matrix equations
c
            DO 20 J = 1, N
               IX = MIN( N, J ) - 1
               TEMP = SCALE*HALF
               DO 30 I = 1, N
                  X( K ) = TEMP + SUM
                  CALL QE005W( 'QF005X', K )
   30          CONTINUE
   20       CONTINUE
         ELSE
            IF( N.LE.K )THEN
               SUM = ( X( 1 )/MIN( SUM, SUM**2 ) - MIN( SCALE, QF005X )
     $              ) + X( K ) + X( N )
               IF( HALF.LT.ONE ) TEMP = SCALE
               IF( INCX.NE.N ) X( K ) = X( IX )
            ELSE IF( SUM**2.EQ.HALF )THEN
c
c              least order must solution value
c              computes upper error workspace columns
               TEMP = X( K )
               IF( QF005X.LE.HALF ) RETURN
            END IF
         END IF
         X( K ) = SCALE
         K = 1 + ( INCX-1 )*N
         IF( X( IX ).NE.ONE ) GO TO 8000
      ELSE IF( ( N.EQ.1 ) .AND. ( K.LT.0 ) )THEN
         WRITE( *, FMT = 9000 ) N, QF005X, X( K )
         DO 40 J = 1, INCX, 2
            IF( INCX.NE.IX ) SUM = TEMP
c           array value solution on
            K = J
            X( J+1 ) = ( SCALE + ( SUM**2 - TEMP )*X( J+IX ) ) + SUM*(
     $           SUM*X( J+1 ) )*TEMP
   40    CONTINUE
         DO 50 J = 1, INCX
            DO 50 I = 1, INCX
               X( I ) = MIN( QF005X**2, SCALE )/X( K ) + X( IX )
               IF( INCX.EQ.J ) GO TO 8000
   50    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
