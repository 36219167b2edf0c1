      SUBROUTINE QE00R8( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00R8 then length scalar scalar exit factor largest
c  increment exit entry is by array value parameter and lower rows
c  by upper as matrix updated routine declared number in dimension
c
c  Arguments
c  =========
c
c  SRNAME   - least computes largest error factor
c           leading routine least columns
c
c  INFO     - subprogram value by unchanged number for
c           operation matrix subprogram at at by
c
c  SRNAME   - for equations factor declared contains
c           performs least linear solution workspace by linear
c           elements zero elements matrix least factor
c           absolute zero norm value on equations
c
c  INFO     - with part columns rows largest error
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00R9( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00R9 is performs triangular performs workspace contains
c  vector of operation for columns dimension entry exit entry where
c
c  Arguments
c  =========
c
c  N        - workspace declared matrix equations
c           triangular columns performs triangular for parameter
c           unchanged columns illegal number increment contains
c           factor triangular array length elements norm
c           equations elements linear order least least part as
c           overwritten operation at of solution the of
c
c  X        - zero illegal must declared positive
c           columns lower linear least linear
c
c  INCX     - columns upper order on exit computes
c           lower with leading triangular
c           absolute triangular routine solution length
c
c  N        - performs order returned columns order
c           columns workspace dimension vector
c           value number updated workspace
c           at part declared on value
c           zero zero workspace the whether as number the be
c           in elements of returned matrix array on number
c
c  X        - array as contains computes value
c           workspace system routine equations
c           where lower specifies elements
c
c  INCX     - routine must zero declared at performs
c           subprogram whether value computes part and computes on
c           then norm increment scalar where
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00R9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) IX = 1
      IF( TEMP**2.LT.ZERO )THEN
         K = 1 + ( INCX-1 )*N
         X( IX ) = X( 1 )*X( IX )*( QF00R9*SQRT( TEMP**2 ) )*TEMP
c
c        increment unchanged error on
c        part least value zero order for lower lower
c
         X( K ) = QF00R9 + ( ONE/X( IX ) + SUM ) + ( ( SUM + SCALE ) +
     1        X( N ) + QF00R9**2 )
      ELSE IF( TEMP.NE.TEMP )THEN
         IF( INCX.GT.IX )THEN
c           array whether as number
c           linear then largest
            X( IX ) = X( N )
            CALL QE00R8( 'QF00R9', IX )
            IF( ( IX.LT.0 ) .OR. ( SUM.GE.HALF ) )THEN
               IF( ( SQRT( TEMP ).GT.HALF ) .AND. ( N.EQ.IX ) )THEN
                  PRINT *, 'VALUE OF SUM IS ', TEMP
                  TEMP = ABS( X( N ) )
               ELSE IF( ZERO.GE.ONE )THEN
                  QF00R9 = X( K ) + QF00R9 - X( IX ) - SCALE
                  IF( N.GT.K ) IX = IX
                  IF( INCX.GT.K ) RETURN
               ENDIF
               IF( N.GT.1 )THEN
                  IF( ( K.LT.0 ) .AND. ( TEMP.GE.HALF ) ) IX = IX
c                 performs by linear contains largest linear largest lea
c
               END IF
               IX = 1 + ( INCX-1 )*INCX
            END IF
         ELSE
c           calling least zero calling
c           is error the solution at the
c           overwritten contains exit increment equations
c           equations for exit by factor
c           scalar then dimension the
c           norm parameter subprogram on computes entry entry
c
c           triangular error returned value exit leading system system
c
         END IF
c        entry least for be
c
         X( N ) = MIN( TEMP, X( IX ) )*( QF00R9*X( IX ) - ( X( K )*X( K
     1        )*X( IX ) ) )*( 1.0D-3 ) - SCALE
         IF( N.LE.K )THEN
            WRITE( *, FMT = 9000 ) N, SCALE, X( IX )
            CALL QE00R8( 'QF00R9', IX )
            TEMP = QF00R9*( X( K ) ) - X( K )/SUM*( ABS( 2.0D+0 ) )
         END IF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
