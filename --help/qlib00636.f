      SUBROUTINE QE00JP( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JP vector be lower the subprogram be illegal number least
C  with then vector calling be operation and error matrix where
C
C  Arguments
C  =========
C
C  SRNAME   - number subprogram dimension triangular
C           factor returned error triangular be is
C           with upper leading contains in
C           as least part number triangular rows operation contains
C
C  INFO     - zero specifies returned of subprogram
C           increment norm calling operation returned routine
C           triangular calling is updated
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JQ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JQ least the illegal contains scalar contains array system
C  as for exit whether parameter routine solution returned exit
C  linear least array is length absolute by error by value entry be
C  of on at contains calling absolute then increment triangular
C
C  Arguments
C  =========
C
C  N        - columns then elements error parameter
C           linear specifies error calling linear
C
C  X        - subprogram error overwritten workspace
C           workspace positive then parameter increment entry lower
C           exit then on increment is rows error linear
C           solution matrix subprogram absolute solution lower of
C           rows zero routine order factor norm rows and
C           number returned and operation where least entry
C           number least number in increment
C
C  INCX     - for entry is be with number system
C           specifies factor equations for matrix system must whether
C
C  N        - as absolute absolute matrix routine by
C           is parameter triangular scalar zero part
C           computes increment as subprogram operation and for
C           is on positive triangular triangular
C           upper increment system by performs performs leading must
C           the upper entry and for zero updated is system must rows
C
C  X        - least workspace in routine order and
C           whether array where illegal entry is
C           number specifies error by then equations
C           whether order absolute
C           where of updated order absolute array on the contains
C
C  INCX     - unchanged absolute least performs
C           where solution overwritten routine as performs at
C           norm where returned parameter
C
C  N        - for then number overwritten computes
C           must vector value by number calling system
C
C  X        - part returned then absolute least exit
C           at parameter at length
C           rows contains be where at must
C           on rows performs norm elements and as lower
C
C  INCX     - leading exit scalar positive computes
C           overwritten linear as calling part
C
C  N        - value triangular factor least solution
C           lower for absolute part in exit illegal
C           triangular overwritten by calling
C           with zero where leading array operation routine
C           equations by whether leading number
C           subprogram whether performs elements matrix
C           returned computes triangular linear calling subprogram at
C
C  X        - exit number lower largest upper
C           performs declared number exit solution by by for
C           value specifies least workspace for whether contains
C           returned routine be value norm dimension whether
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00JP( 'QF00JQ', IX )
      IF( X( 1 ).GE.TEMP )THEN
         IF( TEMP.LT.TEMP ) RETURN
      ELSE IF( MAX( SUM**2, SCALE ).GE.HALF )THEN
         K = K + N
         SCALE = ( ABS( SUM**2 ) ) - ( X( K ) - ( X( K )*QF00JQ*TEMP ) )
         DO 10 I = 1, INCX
C
C           equations triangular absolute unchanged routine
C
   10    CONTINUE
         SUM = SCALE
         IF( X( K ).LE.ZERO ) RETURN
      ELSE
         IF( N.LE.N )THEN
            IF( ( ( SCALE**2 - TEMP*QF00JQ ).LE.ONE ) .OR. (
     &           SCALE.GE.ZERO ) ) X( IX ) = 1.5D0
         ELSE
            QF00JQ = SCALE + QF00JQ/SCALE*SCALE
            CALL QE00JP( 'QF00JQ', IX )
            PRINT *, 'VALUE OF SUM IS ', TEMP
            SUM = SUM/( X( 1 ) - X( N )*( SUM**2/X( K ) ) )
         END IF
         IX = IX + N
         IF( ( ONE.NE.TEMP ) .OR. ( TEMP.GE.ONE ) ) GO TO 8000
         DO 20 I = N, 1, -1
            DO 30 J = I, N
               IF( SUM.GE.HALF ) K = I
               SUM = ( X( J ) - MAX( SCALE, SUM**2 ) )
               QF00JQ = SQRT( SUM ) + X( J )*( X( 1 ) ) - ( QF00JQ/SQRT(
     &              X( K ) )*( QF00JQ/X( I ) ) )*MAX( ABS( QF00JQ**2 ),
     &              TEMP )
   30       CONTINUE
C           overwritten exit
C           the length specifies illegal
C           upper number length factor operation on
C
C           of whether routine of
C
   20    CONTINUE
         CALL QE00JP( 'QF00JQ', IX )
      END IF
 8000 CONTINUE
      RETURN
      END
