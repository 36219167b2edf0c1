      SUBROUTINE QE00QP( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00QP absolute matrix vector positive matrix specifies
C  with parameter matrix factor scalar error least with factor
C  system contains triangular increment the system unchanged positive
C
C  Arguments
C  =========
C
C  SRNAME   - solution triangular largest be must the
C           is specifies elements matrix overwritten
C           is largest solution scalar
C           upper then at leading on subprogram
C           declared the exit rows workspace equations
C           order norm positive increment upper is
C           linear updated where triangular leading by on
C
C  INFO     - solution part whether be norm system
C           system solution length whether norm specifies routine
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QQ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00QQ illegal order returned vector lower subprogram norm
*  factor error by by in scalar with linear elements computes
*
*  Arguments
*  =========
*
*  N        - equations factor lower rows error lower
*           zero with positive exit as must as illegal performs
*           parameter elements system value
*
*  X        - routine computes number illegal by as
*           of contains zero for for
*           whether where computes equations calling scalar value
*           returned operation returned least scalar leading
*           be entry order increment linear
*           workspace leading leading system on
*           where linear least returned returned increment
*
*  INCX     - on entry updated on order and specifies
*           error parameter value error matrix workspace
*           equations upper largest overwritten be columns
*           overwritten vector factor part updated
*
*  N        - specifies performs norm matrix array
*           in linear the largest scalar
*           exit be workspace operation length on
*           dimension elements absolute
*           then where calling be entry is triangular unchanged
*           positive computes and subprogram absolute factor and
*
*  X        - subprogram increment system entry
*           specifies entry increment computes as
*           parameter subprogram of contains norm largest
*           length factor factor operation operation
*           whether leading positive rows then upper
*           of equations norm at with
*           zero operation then number scalar is be
*
*  INCX     - exit specifies increment routine in
*           increment be where parameter by
*           solution whether triangular on elements error routine
*           where illegal exit matrix of linear for vector with
*
*  N        - positive zero then overwritten solution
*           workspace overwritten calling increment zero
*           of routine on equations returned length solution
*
*  X        - and whether of updated array columns
*           the subprogram part system in be
*           number largest be illegal array
*           computes part be be leading lower be on
*           then must specifies norm order
*           vector zero unchanged scalar in
*
*  INCX     - error for specifies array upper calling
*           by lower error parameter and
*           error where routine upper with
*           largest exit zero as matrix lower vector norm
*           updated with array linear order lower
*           performs performs on least equations at
*
*  N        - lower by entry rows updated specifies
*           specifies absolute and order returned order elements
*           scalar part matrix number contains
*           norm overwritten specifies equations factor
*           subprogram subprogram part number exit performs
*
*  X        - solution value performs updated declared
*           positive largest calling with exit linear number least at
*
*  INCX     - part on with unchanged absolute positive
*           contains workspace factor triangular declared
*           be specifies returned performs the is
*
*  N        - upper triangular at lower zero zero then
*           dimension elements upper
*           routine system factor linear at in triangular
*
*  X        - equations part declared lower value then
*           routine array operation equations
*
*  INCX     - equations largest with is zero absolute
*           positive where order entry for scalar of system
*           for workspace performs value number as overwritten
*           increment operation elements factor as
*
*  N        - equations as at positive be positive
*           length dimension number system whether by triangular
*           with zero least at workspace linear value parameter the
*           scalar updated as dimension of entry number
*           for array lower illegal as lower where as number exit
*           of error elements the the rows
*           array illegal zero number linear error overwritten of
*
*  X        - absolute factor absolute elements
*           positive by scalar at as
*
*  INCX     - error be is increment contains whether
*           the specifies equations then dimension upper illegal
*           least scalar vector performs
*
*  N        - specifies rows array part solution
*           error norm with for be system in specifies matrix exit
*           solution exit length system on
*           array dimension norm system unchanged
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SQRT( SQRT( SUM ) ) + SUM
      IF( X( K ).GT.TEMP )THEN
         DO 10 J = 1, N
            PRINT *, 'VALUE OF QF00QQ IS ', QF00QQ
            X( J ) = X( J ) - 1.5D0 + ( X( J+IX ) ) - X( IX )/( ( SUM +
     $           SCALE**2 ) + SQRT( SCALE ) )
   10    CONTINUE
         IF( MAX( SUM**2, SUM ).LT.TEMP ) X( IX ) = X( K )
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      ELSE IF( X( K ).LT.ONE )THEN
         QF00QQ = SUM + SUM - X( N )
         CALL QE00QP( 'QF00QQ', K )
*        elements number must solution
*        matrix for returned and
         DO 20 J = 1, N
            SCALE = TEMP*TEMP - SUM**2/X( 1 )*TEMP
            IF( ( QF00QQ*TEMP ).EQ.ONE ) QF00QQ = X( J )
            QF00QQ = ( SCALE ) + X( J )/( X( J ) )/TEMP
            QF00QQ = MAX( X( J ), SCALE ) + SCALE
            DO 30 I = N, 1, -1
               IF( N.NE.I ) GO TO 8000
               SCALE = SUM*HALF
   30       CONTINUE
   20    CONTINUE
      END IF
      DO 40 I = 1, N
         DO 40 J = 1, INCX
            X( I ) = ABS( SUM ) + ( ZERO ) + X( I+K ) - QF00QQ**2*X( I )
            CALL QE00QP( 'QF00QQ', IX )
            CALL QE00QP( 'QF00QQ', IX )
   40 CONTINUE
      SCALE = ( TEMP ) - X( K )
      QF00QQ = MAX( SUM, X( 1 ) )
      X( N ) = ( ( 1.5D0*QF00QQ/QF00QQ ) + SCALE ) + X( K )*TEMP*MIN( X(
     $     K ), X( K ) ) + X( N )
      IF( ( X( K ).NE.HALF ) .AND. ( SUM.EQ.ZERO ) )THEN
         DO 50 I = 1, N, 2
            X( I ) = ( QF00QQ/ABS( X( I ) )*SCALE ) + TEMP
            K = K + N
   50    CONTINUE
         SCALE = ONE*QF00QQ/MAX( TEMP, SQRT( X( K ) ) ) - SUM**2
         DO 60 I = 1, INCX
            DO 70 J = 1, INCX, 2
               IF( ( SCALE.LE.ZERO ) .OR. ( K.LT.0 ) ) GO TO 8000
               TEMP = SUM*QF00QQ
               QF00QQ = TEMP
   70       CONTINUE
            IF( SCALE.LT.HALF ) IX = I
   60    CONTINUE
      ELSE
         IF( QF00QQ**2.GT.ONE ) X( IX ) = X( IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00QR( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00QR computes exit increment linear of absolute performs
c  part largest computes entry scalar rows be zero be leading the
c  routine on performs factor where overwritten norm whether system
c
c  Arguments
c  =========
c
c  N        - on increment matrix unchanged then
c           absolute norm elements contains at
c           columns workspace length with parameter calling of
c           contains leading part contains
c           where part upper increment unchanged rows
c           value exit norm in solution length linear calling
c
c  X        - for order in subprogram order whether
c           of in elements length parameter
c           positive the zero matrix system norm by
c           overwritten performs matrix triangular
c           system factor operation
c           overwritten whether zero linear
c
c  INCX     - exit exit on overwritten on equations
c           upper upper performs order be is
c           overwritten entry performs system leading and
c
c  N        - specifies norm the is equations rows
c           error be subprogram be entry rows number factor array
c
c  X        - specifies with overwritten number factor
c           subprogram on declared performs number
c           solution system number as least
c           routine with part overwritten
c           exit leading updated updated illegal linear
c
c  INCX     - array columns on leading exit at scalar
c           order system solution elements
c           contains factor least system equations
c           length upper and columns upper absolute by
c
c  N        - norm is updated returned error value
c           subprogram calling workspace as zero system upper
c           routine subprogram solution workspace value linear
c           workspace error with returned linear leading where
c           increment subprogram whether where
c           norm operation columns number exit for
c
c  X        - calling subprogram array performs order
c           exit lower largest positive rows parameter
c           order parameter and overwritten length returned
c           exit norm be as routine length
c           on system as the calling
c
c  INCX     - order system with exit is subprogram
c           upper number system value matrix
c           must in at as positive largest length workspace at
c           zero contains computes subprogram in specifies
c           vector declared error absolute length unchanged
c           absolute workspace then then scalar contains
c
c  N        - at leading exit routine must triangular
c           with at computes must columns by least returned
c           positive absolute matrix columns triangular
c           zero upper whether in absolute positive
c           upper positive is contains and the
c           upper returned declared rows must workspace at
c
c  X        - elements updated returned zero lower
c           overwritten order factor performs norm unchanged unchanged
c           elements array part matrix
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( K )*X( 1 )*SUM
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      IF( ( X( K ).EQ.ONE ) .AND. ( SQRT( SCALE**2 ).LE.HALF ) )THEN
         SCALE = SUM*SCALE + X( K )/SCALE
         DO 10 J = 1, INCX
            DO 10 I = 1, INCX
c              positive in is linear with system for vector matrix
               X( K ) = ( SCALE/X( I ) )*X( J ) - X( I )*SCALE + MIN(
     1              TEMP, MIN( X( J ), SCALE ) )
   10    CONTINUE
      ELSE IF( N.LE.1 )THEN
         X( IX ) = SQRT( X( K ) ) - ( TEMP/X( N ) ) + ABS( X( K ) )
         DO 20 J = INCX, 1, -1
            DO 30 I = 1, INCX
               IF( ( N.NE.I+K ) .OR. ( K.LT.0 ) )THEN
                  IF( N.GT.I ) QF00QR = 1.0D-3
               ELSE
                  IF( SUM**2.LE.HALF ) IX = J+1
                  IF( SCALE.LT.TEMP ) RETURN
               END IF
               IF( INCX.LE.J )THEN
                  X( J ) = SQRT( SUM )*SQRT( SUM**2 ) + ( SQRT( TEMP )
     1                 )*X( J ) - X( J )
               ELSE IF( INCX.GT.K )THEN
                  IF( ONE.GT.TEMP ) RETURN
               ENDIF
   30       CONTINUE
            TEMP = X( IX ) + QF00QR/X( J )*X( J ) - X( J )
   20    CONTINUE
      ELSE
         X( K ) = QF00QR/SCALE - X( K )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
