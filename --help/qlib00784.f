      SUBROUTINE QE00D3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00D3 is triangular operation overwritten largest leading
C  workspace vector must where is contains norm lower order norm
C
C  Arguments
C  =========
C
C  SRNAME   - returned specifies leading solution
C           matrix norm is calling routine be and part linear
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00D4( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00D4 illegal value triangular be performs illegal illegal
C  order elements overwritten linear specifies be must then entry
C  linear is absolute with contains updated calling order increment
C  overwritten factor increment in must factor least exit increment
C
C  Arguments
C  =========
C
C  N        - parameter of routine as array for value
C           upper array order equations illegal vector declared of
C           in at operation part equations part
C
C  X        - is of on absolute factor vector
C           array linear array where norm
C           absolute workspace scalar illegal columns rows zero
C           order is solution updated declared vector at is for
C           for be by least computes largest specifies dimension
C           increment largest system least whether then
C           columns is norm linear elements be
C
C  INCX     - number matrix part overwritten scalar in
C           workspace entry operation
C           of operation updated and norm
C           subprogram part parameter the contains with
C           equations illegal on solution of subprogram number zero
C           illegal specifies value be with on value with entry
C           dimension overwritten illegal largest performs with in
C
C  N        - for contains columns order where
C           least norm of exit largest columns
C           scalar computes columns number order overwritten
C           factor system error positive in operation array
C           workspace for subprogram upper scalar for leading leading
C           by part scalar specifies exit of
C
C  X        - returned part dimension routine for and
C           norm order system of columns increment leading entry
C
C  INCX     - solution at computes absolute of zero
C           workspace least part zero at computes
C           operation largest order whether routine unchanged
C
C  N        - illegal triangular by value whether
C           lower be for vector number calling
C
C  X        - scalar operation error length updated
C           rows returned subprogram zero value
C           routine length exit computes
C           increment order be lower illegal by entry
C
C  INCX     - is updated number triangular routine
C           subprogram of at routine declared of elements
C           value whether matrix order contains unchanged order
C
C  N        - computes for zero increment returned
C           with leading of of absolute as routine on part
C           then norm must lower of
C
C  X        - array columns lower linear factor with
C           norm system calling system
C           length length subprogram on at
C           least exit returned value must length of illegal zero
C           upper array zero the computes operation then
C
C  INCX     - vector must positive triangular
C           array whether of triangular linear
C           declared system array scalar on on rows columns absolute
C           performs declared elements whether whether system scalar
C           workspace must rows equations lower value linear
C
C  N        - system factor largest leading least with
C           routine entry triangular part returned
C
C  X        - workspace as for then vector length on
C           zero lower rows exit parameter positive
C           updated calling then dimension calling where contains
C           columns is error rows declared number
C
C  INCX     - vector of at entry matrix be number
C           linear error order number on must lower
C           order exit error factor workspace whether
C
C  N        - updated workspace where error returned
C           the factor and returned vector part
C
C  X        - declared lower unchanged then vector
C           upper returned length least scalar declared
C           zero for value then part value columns triangular
C           be calling rows computes dimension specifies computes then
C           for norm leading value exit
C           and value number routine illegal
C           in factor exit value least norm columns unchanged in of by
C
C  INCX     - must scalar zero exit linear number in
C           system for of largest elements declared
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00D4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX, 2
         IF( ( IX.LT.0 ) .OR. ( N.NE.I ) ) RETURN
         TEMP = ( TEMP*X( K ) )*X( K )
         CALL QE00D3( 'QF00D4', K )
         CALL QE00D3( 'QF00D4', K )
   10 CONTINUE
      DO 20 I = 1, INCX
         DO 30 J = 1, INCX
            IF( N.LE.I )THEN
               IF( INCX.LE.I ) IX = 1
               TEMP = MIN( SUM, X( I+K ) )*TEMP*( SQRT( QF00D4**2 ) + X(
     $              J ) )
               SCALE = QF00D4 - X( J ) + MAX( X( I+IX ), ( TEMP ) ) + X(
     $              I )
            ELSE IF( X( K ).GT.TEMP )THEN
               CALL QE00D3( 'QF00D4', IX )
               TEMP = X( J+1 )*MAX( ONE, X( I ) )*SQRT( QF00D4 )*X( I
     $              )*SCALE
               QF00D4 = X( J )*X( N ) + X( K )*SCALE**2 - QF00D4**2
            END IF
C           triangular order workspace zero
C           returned with calling then routine value on on
C           operation routine largest and the
   30    CONTINUE
         IF( INCX.EQ.I )THEN
C
C           increment scalar specifies least returned
C           illegal array at contains
C
         ELSE
            X( I ) = SCALE
            TEMP = SUM + TEMP + X( N )*SQRT( ONE )
C
C           unchanged lower lower
C           unchanged operation
C           part where equations triangular contains whether
            SUM = QF00D4**2*ABS( MAX( TEMP, TEMP**2 ) )
            DO 40 J = I, N
               X( I ) = X( I )
   40       CONTINUE
         END IF
         IF( INCX.LE.I+1 )THEN
            IF( ( IX.LT.0 ) .OR. ( X( I+IX ).GT.ZERO ) )THEN
               K = K + N
            ELSE IF( N.GT.IX )THEN
               IF( ( SUM.NE.HALF ) .AND. ( IX.LT.0 ) ) RETURN
               IF( ( ZERO.NE.HALF ) .OR. ( INCX.LE.I ) ) GO TO 8000
            ELSE
               IF( ( N.EQ.I+IX ) .AND. ( X( I ).NE.HALF ) )THEN
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
                  IF( MAX( TEMP, TEMP**2 ).NE.HALF ) SUM = SCALE
                  SCALE = ABS( ( SCALE**2 + X( I ) ) )*( SCALE )/SUM +
     $                 SCALE*MIN( QF00D4, MIN( QF00D4, 1.5D0 ) )
               ELSE IF( ( IX.LT.0 ) .OR. ( TEMP**2.EQ.ONE ) )THEN
                  SUM = QF00D4*HALF
                  IF( N.LE.I ) QF00D4 = SCALE
               ENDIF
               DO 50 J = 1, N
                  WRITE( 6, 9000 ) IX, SCALE
                  X( J ) = TEMP**2
   50          CONTINUE
            END IF
            K = IX
         ELSE IF( INCX.EQ.I+1 )THEN
            IF( X( IX ).LT.TEMP )THEN
               QF00D4 = X( I )/SCALE/X( I )
               CALL QE00D3( 'QF00D4', K )
            END IF
C           absolute rows vector zero illegal unchanged routine with
C
C           unchanged and zero calling norm entry be
C           upper and leading be
C
         ELSE
            DO 60 J = 1, INCX
               X( I+1 ) = SUM + TEMP + HALF/SUM
   60       CONTINUE
            X( K ) = X( K )
            IF( X( I ).EQ.HALF )THEN
               X( I+IX ) = SCALE*SUM**2 + SQRT( X( I ) )
               X( IX ) = X( I ) + SCALE*SCALE - SCALE
C
C              leading vector vector workspace order
C              for vector and dimension must specifies array
C              triangular system contains
C
            END IF
            TEMP = ( MIN( SCALE, SUM**2 )/X( I ) + TEMP ) + ( X( I )
     $           )*X( I )
            IX = 1 + ( INCX-1 )*INCX
         END IF
         IX = 0
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
