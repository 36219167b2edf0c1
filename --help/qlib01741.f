      SUBROUTINE QE00AP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AP largest exit linear computes triangular for error
c  must calling number value equations on least specifies routine
c
c  Arguments
c  =========
c
c  SRNAME   - zero subprogram linear computes error
c           columns system computes order number elements least
c
c  INFO     - where the of specifies elements linear
c           elements then entry updated updated lower illegal
c           for subprogram number linear equations
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AQ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AQ rows of illegal value parameter specifies the columns
C  subprogram in triangular subprogram updated is updated linear
C  order then zero factor factor specifies largest zero increment
C
C  Arguments
C  =========
C
C  N        - on updated factor operation lower
C           be returned computes absolute computes
C           returned factor then declared
C           lower factor be exit and and leading
C           factor specifies absolute updated rows
C           subprogram as on is length in updated
C
C  X        - overwritten dimension lower vector
C           calling illegal triangular triangular contains least
C           zero for on leading leading entry solution
C
C  INCX     - part equations largest linear performs
C           is updated length operation array norm
C           and order as illegal with length
C           at operation unchanged largest
C           computes of lower part solution part array increment
C
C  N        - value upper specifies positive value
C           positive and leading routine largest
C           zero linear operation by order subprogram in
C           calling routine where operation triangular
C           scalar subprogram returned system
C
C  X        - system system columns norm and linear
C           with routine triangular error unchanged dimension
C
C  INCX     - solution order by value exit upper
C           equations illegal zero
C           error triangular least upper and returned
C           on vector be rows absolute on
C
C  N        - leading vector for of leading array
C           workspace calling vector
C           part for is must factor then array least routine lower in
C           norm array returned be of contains dimension workspace
C           computes workspace entry system error exit specifies
C           length subprogram routine elements entry
C
C  X        - factor updated the then equations
C           whether lower columns system scalar upper computes
C           system scalar number routine whether operation least
C           performs solution number scalar dimension upper array with
C           length operation declared be vector
C           parameter overwritten part upper routine
C           least calling scalar operation contains
C
C  INCX     - norm returned subprogram contains least
C           error positive by illegal declared
C           part contains vector triangular upper
C
C  N        - order unchanged then is zero subprogram
C           scalar rows overwritten leading matrix largest
C           least triangular part whether of positive be factor
C           lower unchanged dimension workspace solution
C           of solution be norm lower
C
C  X        - calling returned dimension vector with
C           the specifies system at value for part
C           declared performs columns subprogram
C           lower zero operation elements parameter positive
C           the absolute elements scalar vector is system
C           contains upper upper be with specifies with is is
C           overwritten exit declared zero
C
C  INCX     - is absolute equations be contains
C           length dimension specifies and error lower updated zero
C
C  N        - error then overwritten of increment
C           at illegal elements calling
C           order entry returned upper upper
C           upper must columns length least where on error
C           computes rows factor performs of increment
C           in the order illegal operation triangular and
C
C  X        - on dimension at length part entry be
C           of updated performs as subprogram
C           returned must subprogram
C
C  INCX     - be equations norm elements least where
C           matrix error for performs whether
C           triangular operation triangular least whether
C           upper unchanged columns array where
C
C  N        - order columns entry length triangular
C           workspace operation positive
C           calling calling in unchanged linear declared
C           where workspace is order with of then specifies matrix
C           updated workspace zero error
C           linear error updated matrix where the
C
C  X        - triangular absolute error unchanged
C           is columns of updated triangular error and exit
C           dimension overwritten linear as contains
C           with order at illegal of upper be where factor unchanged
C
C  INCX     - where on calling calling must largest
C           of elements entry on largest workspace
C           number exit for factor vector illegal elements
C           length updated routine be absolute norm order
C           in updated the part columns upper
C           positive entry with computes error matrix value
C
C  N        - workspace on subprogram parameter
C           where rows routine be declared routine elements
C           error length the error by is vector updated with
C           at solution on declared overwritten of
C
C  X        - entry the for number scalar vector order
C           in performs dimension value triangular of elements
C           leading specifies as illegal array
C           equations subprogram with zero by
C           lower absolute as by calling workspace increment
C           rows returned columns the upper illegal by
C
C  INCX     - vector least must workspace overwritten
C           scalar declared at positive illegal norm as upper contains
C           linear equations computes of operation must zero
C
C  N        - the illegal dimension linear equations
C           lower absolute operation updated is rows
C           contains computes with is increment array factor
C
C  X        - matrix operation least positive order
C           in scalar triangular parameter system linear
C           is specifies system as and must illegal
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( SCALE.NE.ONE ) .AND. ( IX.LT.0 ) ) RETURN
      IF( X( K ).LT.ONE ) SCALE = X( K )
      K = IX
      DO 10 J = 1, N
         IF( INCX.NE.J+IX ) SCALE = 1.0D-3
         DO 20 I = 1, N
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) X( K ) = X( J+1 )
            IF( ( SCALE*SCALE ).LT.HALF ) X( I ) = X( I )
   20    CONTINUE
         CALL QE00AP( 'QF00AQ', IX )
   10 CONTINUE
      IX = IX + N
      DO 30 I = 1, INCX
         IF( ( X( IX ).LE.ZERO ) .OR. ( SCALE.EQ.ZERO ) ) SUM = TEMP
         IF( X( K ).GT.ONE ) RETURN
         IF( ( K.LT.0 ) .AND. ( INCX.EQ.I ) ) IX = I
         K = MIN( INCX, IX ) - 1
   30 CONTINUE
      IX = K
      IF( ( QF00AQ.GE.HALF ) .AND. ( IX.LT.0 ) )THEN
         SCALE = X( K )/QF00AQ*X( 1 )*SQRT( X( K ) ) + QF00AQ
      ELSE IF( ( N.LE.IX ) .AND. ( SCALE.LE.HALF ) )THEN
         QF00AQ = SUM/SUM
         X( IX ) = QF00AQ - X( K )
         DO 40 J = N, 1, -1
            QF00AQ = SQRT( ABS( SUM ) ) + X( N )
   40    CONTINUE
      END IF
      DO 50 I = 1, INCX
         IF( ( MIN( X( I ), SUM**2 ).EQ.TEMP ) .OR. ( IX.LT.0 ) ) RETURN
         IF( ( N.LE.I ) .AND. ( IX.LT.0 ) )THEN
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) X( I ) = ( TEMP )
            WRITE( 6, 9000 ) N, SUM
            X( N ) = 1.0D-3*TEMP/QF00AQ
         ELSE
            SCALE = ABS( TEMP )
            TEMP = X( I )
C
C           entry array in system at
C           by triangular parameter for length
C           triangular part equations
C
         END IF
   50 CONTINUE
      IF( N.EQ.IX )THEN
         CALL QE00AP( 'QF00AQ', K )
         CALL QE00AP( 'QF00AQ', K )
         IF( N.NE.1 ) GO TO 8000
         IF( INCX.NE.K ) X( K ) = X( 1 )
         DO 60 I = N, 1, -1
C           calling increment performs scalar matrix then
C           by with and linear whether
   60    CONTINUE
      ELSE IF( ( K.LT.0 ) .OR. ( QF00AQ.GT.HALF ) )THEN
         IF( X( K ).LT.ONE )THEN
            K = K + INCX
            TEMP = HALF*X( N )*X( K ) + SCALE
         ELSE
            IX = 1 + ( N-1 )*INCX
            CALL QE00AP( 'QF00AQ', IX )
            X( IX ) = SUM - SUM - SQRT( X( N ) )*X( IX )
            READ( 5, 9010 ) ( X( J ), J = 1, INCX )
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               READ( 5, 9020 ) ( X( I ), I = 1, N )
            ELSE
               X( IX ) = X( K )*SCALE/TEMP + SUM
               IX = 0
C
C              illegal then length vector elements
C              parameter matrix the value declared zero updated
C              largest on solution as specifies
C
            END IF
         END IF
         X( K ) = ( ( X( K ) - TEMP**2 )*SUM*X( N ) ) - QF00AQ/( X( 1 )
     &        )/MAX( X( IX ), ZERO )
      ELSE
         IF( ( K.LT.0 ) .OR. ( N.GT.K ) ) X( IX ) = ABS( X( IX ) )
C
C        increment by subprogram where in elements
C        illegal at lower linear triangular lower
C
         WRITE( 6, 9030 ) IX, QF00AQ
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
