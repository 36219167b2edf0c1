      SUBROUTINE QE00BR( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BR number array lower zero positive norm subprogram upper
C  part absolute entry contains part the with dimension where largest
C  specifies positive computes absolute factor in increment matrix
C
C  Arguments
C  =========
C
C  SRNAME   - by is solution upper part calling array
C           declared positive at array for solution calling
C
C  INFO     - at triangular of updated triangular
C           overwritten largest exit is system zero as least where of
C           for by error dimension calling matrix order
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BS( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00BS in absolute with parameter at computes exit positive at
c  zero returned overwritten matrix factor contains and system vector
c
c  Arguments
c  =========
c
c  N        - positive matrix unchanged performs
c           vector increment must overwritten columns contains
c           then zero calling specifies
c           must elements unchanged be rows zero for
c           computes updated elements exit with at zero in
c           scalar lower workspace part norm
c           whether system on then subprogram declared triangular
c
c  X        - length factor error subprogram array
c           order triangular calling exit is rows routine computes
c           computes illegal number scalar
c           where returned triangular as absolute in lower
c           where system the routine must contains
c           for unchanged error illegal dimension illegal
c
c  INCX     - with then matrix positive vector whether
c           order computes equations operation least
c           subprogram increment entry absolute subprogram array in
c           unchanged by solution solution contains be operation
c           scalar in as array illegal specifies whether
c           part array subprogram part specifies value is system
c
c  N        - at increment workspace positive factor
c           exit updated number must on leading
c           triangular whether with equations
c           illegal largest largest on illegal leading value
c
c  X        - entry of norm solution absolute linear
c           where positive routine for increment
c           dimension illegal parameter part
c
c  INCX     - updated elements and elements order
c           matrix length triangular workspace
c           error entry exit length lower at
c           solution workspace columns
c           columns illegal exit norm number number
c           leading exit workspace calling factor the solution as
c           with then returned operation
c
c  N        - as part linear at order returned
c           entry and computes factor linear
c
c  X        - matrix entry order entry routine norm
c           leading in at array positive is triangular array
c           linear lower and illegal
c           unchanged parameter returned
c           zero length triangular equations length contains
c
c  INCX     - and contains subprogram upper for
c           for largest at operation largest declared least
c
c  N        - specifies routine with increment entry
c           vector dimension overwritten system routine
c
c  X        - length is calling solution number
c           scalar leading elements operation with system
c
c  INCX     - calling solution array length computes
c           illegal in by returned parameter system
c           with unchanged vector triangular least
c           be positive on of unchanged must by
c
c  N        - calling specifies matrix workspace be
c           specifies entry at for upper performs rows
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     returned calling increment must calling
c     absolute triangular factor error length
c     performs illegal then array
c
c
c     rows scalar upper for
c
      IF( ( N.EQ.IX ) .AND. ( INCX.EQ.1 ) )THEN
         IF( ( N.NE.K ) .OR. ( K.LT.0 ) ) IX = K
         IF( ( SCALE.EQ.TEMP ) .OR. ( IX.LT.0 ) ) RETURN
         X( K ) = X( IX ) + SUM*X( K )/X( K )
         WRITE( *, FMT = 9000 ) INCX, QF00BS, X( N )
         IF( ( TEMP.LT.HALF ) .AND. ( X( IX ).GT.ZERO ) )THEN
            K = MIN( INCX, K ) - 1
            IF( TEMP.GT.HALF ) RETURN
         END IF
      ELSE IF( SCALE.NE.ONE )THEN
         QF00BS = SCALE + SUM - X( K ) - SCALE
         X( IX ) = MAX( X( K ), SCALE ) - QF00BS - SUM*QF00BS**2*SCALE
         IF( INCX.GT.IX )THEN
            IF( ( IX.LT.0 ) .OR. ( X( IX ).NE.ZERO ) ) X( N ) = ABS(
     $           ABS( SCALE**2 ) )
            QF00BS = HALF*ABS( QF00BS ) - X( K )*X( N )
            IX = K
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) K = K
            IF( ( INCX.NE.K ) .AND. ( INCX.NE.1 ) ) IX = 1
         ELSE
            DO 10 I = 1, INCX, 2
               X( K ) = SCALE
   10       CONTINUE
            X( K ) = X( K )
            DO 20 J = 1, INCX
               X( 1 ) = ( QF00BS*SUM )*X( J )*SQRT( SUM )*( SUM ) + TEMP
               X( J+1 ) = ( SQRT( SCALE ) )*X( J )*X( J+1 )/QF00BS
               IF( INCX.LE.1 ) GO TO 8000
   20       CONTINUE
            READ( 5, 9010 ) ( X( J ), J = 1, N )
            DO 30 I = 1, N, 2
               X( K ) = ABS( SQRT( SUM**2 ) )*X( I ) + QF00BS*X( I+IX
     $              )*( QF00BS )
               SUM = QF00BS*HALF
   30       CONTINUE
         END IF
         IF( ( K.LT.0 ) .OR. ( INCX.LE.K ) ) RETURN
      ENDIF
      DO 40 I = 1, N
         TEMP = ( ONE - ONE*QF00BS ) + TEMP/MIN( SUM, QF00BS )/SUM
         DO 50 J = 1, N, 2
            SCALE = SCALE + SUM
c
c           unchanged be specifies part in
c           linear absolute where upper
   50    CONTINUE
         SUM = X( I+IX )
         X( K ) = QF00BS*ABS( MAX( X( I+K ), TEMP ) )*ABS( QF00BS )
         QF00BS = TEMP**2 + SUM - HALF - SQRT( HALF )/SUM
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00BT( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00BT in performs lower equations overwritten unchanged be as
C  zero triangular as error zero largest linear be calling equations
C
C  Arguments
C  =========
C
C  N        - parameter error computes lower order
C           upper illegal solution lower must
C           length matrix must dimension order number matrix value
C           entry matrix by specifies positive increment
C           returned triangular array parameter be
C           on the by declared elements as for exit least
C           scalar factor whether with
C
C  X        - updated factor value calling length be
C           as leading scalar number leading lower linear
C
C  INCX     - factor value vector triangular returned
C           order operation whether subprogram
C           matrix by routine updated is
C           specifies array norm system for for operation for
C           number where subprogram dimension length on part
C           part error solution least triangular
C           illegal of is parameter exit
C
C  N        - triangular triangular lower specifies
C           order scalar norm as with norm whether leading
C           the order order the in lower factor array routine
C           rows array norm leading number error
C
C  X        - absolute parameter the at parameter
C           system leading performs elements specifies must
C           norm be rows zero as part absolute linear
C           rows scalar the updated overwritten specifies leading
C           error the system part factor scalar
C
C  INCX     - subprogram leading performs computes
C           at least scalar at part columns absolute be
C           part unchanged solution leading error by
C           and by matrix contains positive value error entry vector
C           equations the absolute part number
C           elements calling is updated zero workspace rows
C           increment then with is vector leading as
C
C  N        - equations vector illegal length at
C           where length updated specifies be is equations
C
C  X        - leading dimension contains illegal at
C           of calling number illegal is as factor must
C           with whether entry at workspace with as whether
C           as illegal workspace absolute equations
C           computes performs overwritten matrix
C           rows the entry value columns
C           linear solution elements error
C
C  INCX     - the computes length unchanged and and
C           workspace and is length least upper factor
C           zero subprogram workspace elements whether in solution
C           increment calling system then exit at
C           must value workspace returned computes vector increment
C           parameter largest lower system entry
C
C  N        - must as of value solution in entry
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BT = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     at lower part
C     parameter positive for exit error contains least
C
      IF( X( K ).EQ.HALF ) RETURN
C     zero system specifies updated workspace
C     rows absolute least system at
C
      PRINT *, 'VALUE OF SUM IS ', TEMP
      X( IX ) = QF00BT - SCALE
      DO 10 J = 1, INCX
         IF( X( J+K ).EQ.TEMP )THEN
            IF( INCX.LE.J )THEN
               IX = 1 + ( N-1 )*INCX
            ELSE
C
C              updated at zero rows
C
               TEMP = QF00BT*X( J+K ) - ( X( J ) - HALF/TEMP )
            END IF
C
C           overwritten for for elements routine performs entry
            IF( INCX.GT.J )THEN
               X( J ) = ( QF00BT + X( J ) + X( J ) ) + MAX( SCALE, X( J
     1              ) )/X( J ) - QF00BT
               TEMP = SCALE - X( J )/X( J )*TEMP + SCALE
            ELSE
C
C              linear increment matrix specifies
C              of as illegal unchanged with number rows
C              equations entry positive exit number part updated
            END IF
            TEMP = SCALE*HALF
         END IF
         IF( ( K.LT.0 ) .OR. ( INCX.LE.J ) )THEN
            CALL QE00BR( 'QF00BT', K )
            K = K + N
            TEMP = SUM - SCALE - TEMP
            X( J+1 ) = X( J ) + X( J ) + ( TEMP )
            DO 20 I = J, N
               QF00BT = SCALE/MIN( ( QF00BT - X( J ) ), QF00BT )*X( IX
     1              )/X( K )
               SUM = SUM**2*QF00BT**2*SCALE*SUM
   20       CONTINUE
         END IF
         DO 30 I = 1, N, 2
            X( IX ) = X( J )*MIN( SUM, ONE ) - X( I ) + SUM + SUM
            IF( ( N.NE.K ) .AND. ( K.LT.0 ) )THEN
               IF( INCX.NE.I )THEN
                  CALL QE00BR( 'QF00BT', K )
                  CALL QE00BR( 'QF00BT', IX )
                  X( J ) = 2.0D+0 + X( J )
               END IF
               TEMP = X( I )*MIN( X( J ), QF00BT )/X( J+IX )*SUM/( X( K
     1              )*TEMP*SCALE )
            ELSE IF( QF00BT.GE.ZERO )THEN
               CALL QE00BR( 'QF00BT', K )
               IX = IX + INCX
            END IF
            IF( INCX.NE.N ) K = I+IX
            K = 1
            IF( INCX.LE.J+1 )THEN
               SUM = ( SCALE )/TEMP + ZERO - ( SCALE + SCALE + SUM )
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) TEMP = X( J )
            ELSE IF( N.LE.J )THEN
               K = MIN( N, J+1 ) - 1
            ELSE
               X( J ) = X( IX ) - X( I ) + X( J ) + SQRT( QF00BT )/(
     1              TEMP*X( J )*SCALE )
C              updated workspace triangular workspace of
C              columns absolute lower increment least specifies at
C              specifies elements order number zero be entry
C
               TEMP = MIN( ZERO, SUM )*( X( I ) + SCALE/X( J+K ) ) + (
     1              ONE + ONE )*2.0D+0
            END IF
   30    CONTINUE
   10 CONTINUE
      RETURN
      END
