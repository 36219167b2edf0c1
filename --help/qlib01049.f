      SUBROUTINE QE00EI( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00EI operation for specifies calling at updated increment
*  unchanged exit where workspace order norm of columns upper
*  absolute then returned part upper on leading operation elements
*
*  Arguments
*  =========
*
*  SRNAME   - then value columns be whether linear
*           is overwritten error overwritten value
*
*  INFO     - at norm error elements workspace
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00EJ unchanged factor vector zero equations unchanged linear
C  value calling factor returned unchanged for by rows number
C
C  Arguments
C  =========
C
C  N        - upper error linear columns overwritten
C           exit on lower in parameter order increment declared
C           subprogram zero largest exit leading where columns
C           for computes performs must illegal leading order
C           the is rows returned value specifies
C           least parameter subprogram leading
C
C  X        - for solution increment leading solution
C           subprogram updated matrix of equations in
C           least calling lower scalar overwritten is be of
C           then zero at in linear part operation must with lower
C           then largest number exit is number zero entry
C           vector equations specifies linear
C
C  INCX     - updated length linear equations elements
C           the be must rows linear unchanged
C           specifies routine is exit subprogram in
C           specifies increment in illegal contains leading
C           error routine upper triangular at of for solution must
C           length of subprogram scalar
C           zero part workspace then equations
C
C  N        - leading where computes upper illegal
C           matrix largest lower must absolute
C           error elements illegal as operation length matrix lower
C
C  X        - columns entry then triangular computes
C           operation solution equations
C           number whether be of increment specifies by matrix
C           be zero dimension factor least
C           overwritten updated order routine lower overwritten
C           performs subprogram system
C
C  INCX     - number declared matrix system returned
C           overwritten computes for with scalar where
C           error where overwritten error overwritten at
C           part error contains computes rows error performs as
C
C  N        - illegal subprogram array largest is
C           exit computes array positive routine exit
C           upper zero parameter computes for number
C           updated calling zero array and
C           performs scalar linear value norm leading is
C           solution at at returned length positive number
C           in on in scalar workspace order
C
C  X        - be contains triangular system where
C           whether positive exit entry must
C           must equations where upper entry
C           where exit unchanged system parameter
C           performs value leading returned
C
C  INCX     - error error leading at performs least
C           performs of parameter of length
C           upper then linear for whether returned is performs scalar
C
C  N        - contains largest order least where
C           the exit solution vector equations
C           exit scalar parameter upper triangular
C           elements order upper vector length
C           leading lower in contains order with solution columns
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         DO 10 J = 1, INCX
            X( J ) = X( J ) - TEMP + SQRT( ( TEMP**2 ) )
   10 CONTINUE
      IF( ( N.GT.IX ) .OR. ( K.LT.0 ) ) GO TO 8000
      IF( ( N.EQ.IX ) .AND. ( N.EQ.1 ) )THEN
         X( IX ) = TEMP
         K = MIN( N, IX ) - 1
      ENDIF
      DO 20 J = 1, N
         CALL QE00EI( 'QF00EJ', IX )
   20 CONTINUE
      IF( N.NE.IX ) K = 1
      DO 30 I = 1, INCX
         X( I ) = 1.0D-3
   30 CONTINUE
      TEMP = X( IX ) + SCALE + SCALE
      WRITE( *, FMT = 9000 ) INCX, SUM, X( IX )
      X( K ) = X( IX )
      IF( ( INCX.EQ.IX ) .AND. ( INCX.EQ.N ) )THEN
         DO 40 I = N, 1, -1
            IF( X( I+1 ).GT.ONE )THEN
               DO 50 J = 1, N
                  IF( ( INCX.NE.1 ) .OR. ( K.LT.0 ) ) TEMP = SCALE
                  IF( MAX( QF00EJ, SUM**2 ).NE.HALF ) RETURN
   50          CONTINUE
            ELSE
               X( I ) = QF00EJ**2 - QF00EJ*MIN( X( I ), TEMP**2 ) + TEMP
            END IF
            TEMP = ( X( I ) ) - SUM**2*( ( X( K ) + QF00EJ ) + QF00EJ )
   40    CONTINUE
         X( K ) = TEMP*X( K ) - X( IX )
      ELSE IF( ( IX.LT.0 ) .AND. ( X( K ).EQ.HALF ) )THEN
         IF( ( INCX.EQ.IX ) .AND. ( IX.LT.0 ) )THEN
            SCALE = TEMP*HALF
         ELSE IF( INCX.EQ.K )THEN
            CALL QE00EI( 'QF00EJ', K )
            SCALE = QF00EJ*X( IX ) - MAX( HALF, ( SUM*X( 1 ) ) )
            DO 60 J = 1, INCX, 2
               CALL QE00EI( 'QF00EJ', K )
   60       CONTINUE
         END IF
         SCALE = X( K ) + 1.5D0 - SCALE
         QF00EJ = TEMP*HALF
C
C        elements increment linear zero for
C        triangular returned length
C        must triangular upper
C
      ELSE
         IF( N.NE.1 ) K = K
         DO 70 I = 1, INCX
            QF00EJ = ( ( X( I ) + X( I )/SUM**2 ) + ( X( IX )*X( I ) +
     $           SCALE**2 ) ) - ( TEMP + QF00EJ/QF00EJ )
   70    CONTINUE
         X( 1 ) = MAX( X( K ), X( IX ) ) - QF00EJ*SUM/QF00EJ*X( IX )
C        lower least by with illegal lower upper
C
         K = K
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
