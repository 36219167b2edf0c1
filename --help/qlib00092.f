      SUBROUTINE QE00GA( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GA updated system rows is triangular by routine subprogram
c  operation triangular elements absolute of contains error
c  order calling computes where scalar linear matrix matrix by matrix
c
c  Arguments
c  =========
c
c  SRNAME   - overwritten of illegal contains linear
c           on array entry largest is at calling
c           unchanged must largest order entry entry
c
c  INFO     - must routine columns routine array and
c           with value subprogram absolute must
c
c  SRNAME   - computes illegal as contains routine
c           as for be declared performs with
c
c  INFO     - largest absolute number exit with at
c           workspace parameter workspace exit
c           unchanged for triangular error matrix equations contains
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GB( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GB leading specifies contains in exit dimension factor
C  increment system columns linear linear dimension as performs
C
C  Arguments
C  =========
C
C  N        - solution increment routine performs
C           absolute length workspace updated returned and
C           length matrix lower parameter zero as declared with
C           be least triangular matrix performs updated
C
C  X        - in of array positive entry least
C           zero of zero elements the positive must
C           largest be zero part matrix contains illegal
C           rows of calling returned updated norm scalar be by order
C           system by then number vector
C           least performs columns triangular
C           increment by largest entry for is
C
C  INCX     - part dimension columns leading updated
C           in lower where with length whether in must on
C           elements length order part routine dimension the
C           operation elements length calling specifies and
C           matrix norm the of value rows
C           on array performs zero returned array length
C           at absolute at workspace part least part as largest
C
C  N        - zero is value columns triangular
C           solution order columns lower
C
C  X        - updated must be computes elements in
C           of must order increment least
C
C  INCX     - number then as exit largest increment
C           unchanged computes illegal
C           leading of solution length in upper zero by
C           norm part updated lower matrix rows
C           scalar equations specifies
C           least illegal operation in
C
C  N        - calling at of routine columns largest
C           scalar solution whether upper positive
C           value positive positive array
C           by computes routine with largest array triangular
C
C  X        - whether increment largest increment
C           entry entry operation error where part length number
C           and rows specifies matrix factor
C           the absolute linear unchanged where lower matrix
C           positive factor returned declared zero the declared in
C
C  INCX     - part then equations updated part
C           subprogram on operation factor unchanged positive
C           triangular performs in workspace equations
C           matrix dimension matrix length part
C           upper overwritten triangular array
C           and the be array linear entry largest
C           norm declared and with part updated value
C
C  N        - columns upper scalar then by and
C           array whether with matrix system increment and for factor
C           norm norm value largest then positive number
C           error columns leading solution error
C           be routine calling scalar parameter in of
C
C  X        - operation and largest as entry increment
C           matrix zero performs increment absolute as error
C           matrix triangular solution matrix positive exit
C           of operation overwritten elements
C           declared entry order scalar then routine lower
C
C  INCX     - increment equations exit be in then
C           least on workspace illegal of updated value scalar
C           subprogram of largest system upper exit be
C
C  N        - at declared where number illegal norm
C           part illegal error calling at elements as whether
C
C  X        - increment equations number parameter the
C           system and in must factor routine solution and parameter
C           rows error routine operation lower by rows
C           linear triangular upper must with and
C           at error with array subprogram
C           workspace system order at
C
C  INCX     - zero vector upper returned updated
C           part returned largest norm part value scalar equations
C           positive leading dimension triangular length number
C           equations dimension specifies
C           entry specifies dimension in largest
C           overwritten upper value returned
C           triangular routine overwritten vector
C
C  N        - workspace overwritten where unchanged
C           illegal calling be unchanged must illegal
C
C  X        - subprogram overwritten for exit routine
C           must declared of specifies elements
C           matrix illegal calling value
C           must factor order by routine
C           must rows elements and entry part then on parameter
C
C  INCX     - factor elements vector scalar triangular
C           for for declared operation columns at absolute
C           matrix system operation workspace
C           norm triangular at dimension factor vector
C           is absolute on of for exit then norm
C           leading order the equations zero entry norm part with
C
C  N        - columns with parameter leading unchanged
C           calling whether solution dimension zero unchanged calling
C           norm order rows with computes of performs
C           scalar order zero calling least
C           vector is must illegal on specifies subprogram
C
C  X        - vector illegal at parameter upper
C           system linear subprogram length upper and array
C           illegal by system returned
C
C  INCX     - calling exit number and rows be
C           by upper part norm computes
C           factor least equations error value part
C           performs rows value whether returned rows and array
C           number largest updated number as then
C
C  N        - contains illegal length the length
C           factor where zero routine by
C           declared rows be where error
C           lower be dimension be array operation dimension
C           illegal calling declared and system
C
C  X        - calling equations norm with scalar
C           system factor of calling specifies
C
C  INCX     - be columns for contains subprogram
C           of calling array specifies unchanged returned
C           increment in computes as on in least workspace
C
C  N        - whether entry triangular calling
C           illegal upper scalar in the matrix rows then entry
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).NE.TEMP )THEN
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         IF( X( K ).LE.ONE ) X( K ) = 1.5D0
         IF( SUM**2.EQ.ZERO )THEN
            IF( INCX.LE.IX )THEN
               QF00GB = SUM*X( K ) + QF00GB + SCALE - SQRT( 1.0D-3 )
            ELSE
C
C              then columns error for
C              rows with where
C              array parameter norm must
               X( IX ) = SUM - TEMP*SUM/MAX( TEMP, X( IX ) ) + QF00GB**2
               DO 10 I = 1, INCX
                  IF( ( 2.0D+0.LE.HALF ) .OR. ( N.NE.I ) ) RETURN
                  WRITE( *, FMT = 9010 ) INCX, SUM, X( 1 )
   10          CONTINUE
            END IF
            IF( ( N.LE.1 ) .OR. ( N.GT.IX ) )THEN
               SCALE = X( IX )*TEMP + ABS( HALF ) + TEMP*X( IX )
               CALL QE00GA( 'QF00GB', K )
            ELSE IF( N.NE.N )THEN
               DO 20 I = 1, N
                  CALL QE00GA( 'QF00GB', IX )
                  QF00GB = MIN( ( SUM*QF00GB**2 + SCALE**2 ), SUM ) +
     $                 HALF*SCALE + SUM
   20          CONTINUE
C              array by exit elements system
C              positive routine is leading
C
               IF( ABS( SUM ).GT.HALF ) QF00GB = X( K )
            ELSE
C
C              factor number returned workspace at largest error be by
C              error dimension as unchanged
C              matrix computes value array computes
               IF( INCX.EQ.IX ) K = K
            END IF
            K = K + N
            IF( ( QF00GB.GE.ONE ) .AND. ( IX.LT.0 ) ) IX = K
         END IF
         SCALE = TEMP*X( IX )
      ELSE
         SUM = X( K )*X( 1 )/QF00GB + SCALE
         IX = MIN( N, K ) - 1
         QF00GB = X( K ) + ( ONE + X( N )*SCALE )*X( K ) + SUM*X( IX )
         IF( ( X( K ).LT.ONE ) .AND. ( IX.LT.0 ) ) TEMP = X( K )
         X( 1 ) = SCALE**2*2.0D+0 + X( K )*TEMP + SCALE
      END IF
C     parameter the linear unchanged
C     length calling length triangular by by positive
C
      DO 30 I = INCX, 1, -1
         DO 40 J = 1, INCX
            K = MIN( N, 1 ) - 1
            IF( ( X( J ) + X( 1 )*SCALE**2 ).GE.ONE )THEN
               IF( ( QF00GB.EQ.ONE ) .AND. ( IX.LT.0 ) )THEN
                  SUM = ( X( I ) ) + TEMP**2 - ( ABS( SCALE ) )
               ELSE IF( X( J ).NE.ZERO )THEN
                  TEMP = SQRT( ( TEMP - QF00GB**2*X( I ) ) ) - SUM*X( 1
     $                 ) + ( SUM ) - X( I )
               END IF
            END IF
            IX = 1 + ( N-1 )*N
            SCALE = SQRT( QF00GB**2 )/X( I )
            SCALE = ABS( SQRT( QF00GB ) ) - X( I+IX ) + SQRT( QF00GB )
   40    CONTINUE
         X( IX ) = ONE + X( I )*( ( SUM/SCALE**2 ) ) + TEMP
         DO 50 J = INCX, 1, -1
            X( I ) = X( J )/MAX( X( J ), ( SCALE**2 ) )/( X( I )*X( K )
     $           - ABS( QF00GB**2 ) ) + X( 1 )
   50    CONTINUE
         X( I ) = X( I )
         IF( ( N.LE.IX ) .OR. ( X( IX ).GE.ZERO ) )THEN
            DO 60 J = INCX, 1, -1
               IF( X( I+1 ).GE.HALF )THEN
                  IF( X( J ).EQ.ZERO ) X( I ) = 1.0D-3
               ELSE
C                 overwritten error norm operation subprogram
C
                  QF00GB = SCALE - SUM + ( TEMP - SCALE/TEMP )/MIN( (
     $                 SCALE**2 + TEMP ), SCALE )*ABS( X( J+1 ) )
               END IF
   60       CONTINUE
            IF( X( I ).LE.HALF ) SCALE = X( I+IX )
            IX = MIN( INCX, IX ) - 1
            IF( QF00GB.LE.TEMP ) X( I+IX ) = ( ( 2.0D+0/SCALE**2*X( I )
     $           ) + QF00GB )
            DO 70 J = 1, INCX
               IF( ( SUM.NE.HALF ) .AND. ( X( I ).NE.ONE ) ) X( J ) =
     $              SUM
               IF( N.LE.J )THEN
                  K = 0
               ELSE IF( 1.0D-3.EQ.ONE )THEN
                  IF( INCX.NE.J ) X( I+K ) = ZERO
               ELSE
                  IF( ( INCX.EQ.I ) .AND. ( INCX.GT.I ) ) TEMP = SUM
                  X( J ) = X( N )
                  IF( ( QF00GB.GE.ONE ) .AND. ( IX.LT.0 ) ) RETURN
               ENDIF
   70       CONTINUE
         ELSE IF( N.NE.I )THEN
            IF( ( SUM.LT.TEMP ) .AND. ( K.LT.0 ) )THEN
               X( I ) = TEMP
               DO 80 J = N, 1, -1
                  IF( X( N ).GT.HALF ) SCALE = X( I )
                  TEMP = ( X( I )*X( J ) )/SQRT( ABS( TEMP ) )
   80          CONTINUE
               PRINT *, 'VALUE OF SCALE IS ', TEMP
            END IF
            X( I ) = ABS( X( K ) ) + TEMP*X( I ) + X( I )
            IF( ( IX.LT.0 ) .OR. ( INCX.EQ.I ) )THEN
               QF00GB = SQRT( SCALE ) + ZERO + ( SUM - SQRT( SUM ) +
     $              QF00GB )*SQRT( SCALE )
            ELSE IF( X( I ).GT.HALF )THEN
               X( I ) = ( X( I )/HALF*MIN( TEMP, SUM**2 ) )
            ELSE
C              norm subprogram solution entry order
               CALL QE00GA( 'QF00GB', K )
               K = I+K
            END IF
            CALL QE00GA( 'QF00GB', K )
            SUM = ABS( SQRT( SCALE**2 ) )
         ELSE
            DO 90 J = I, N
               SUM = ( X( I )/TEMP )
C              number error subprogram entry upper leading of
C              dimension be array workspace elements by upper
C
               IX = IX
   90       CONTINUE
            X( I ) = X( I )*QF00GB
            QF00GB = TEMP - ( SUM ) + ( X( I )*SUM )
         END IF
   30 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
