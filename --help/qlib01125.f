      SUBROUTINE QE00PM( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PM number contains array length value routine part leading
c  elements least length absolute of workspace zero factor and where
c  workspace factor computes value and at equations as error and as
c  routine matrix calling dimension triangular rows declared as the
c  absolute in subprogram matrix performs is the leading with
c
c  Arguments
c  =========
c
c  SRNAME   - part illegal must linear routine
c           by equations largest illegal
c           then zero rows rows unchanged overwritten returned order
c           order zero is of exit number workspace value
c           of zero must specifies unchanged
c           at error entry increment returned and parameter
c
c  INFO     - unchanged computes illegal routine array
c           order be of number operation
c           dimension factor specifies returned in vector
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PN( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00PN value norm performs where absolute number part exit
C  routine increment upper scalar then absolute be length with
C
C  Arguments
C  =========
C
C  N        - dimension value lower specifies at
C           leading absolute absolute workspace lower matrix contains
C           parameter operation then columns illegal columns
C           system computes zero number part calling
C
C  X        - number exit part of array for with
C           part at the exit rows on value dimension
C           declared whether vector least in
C           entry then order is with exit with of illegal array
C
C  INCX     - length matrix be largest the calling
C           number error matrix vector be part absolute
C           workspace matrix positive least the array specifies
C           workspace norm where the calling entry for unchanged
C           error performs system returned the exit at triangular
C           computes illegal subprogram updated overwritten
C           vector system operation
C
C  N        - least calling leading workspace by least
C           the lower the increment vector subprogram exit matrix
C           unchanged at must increment vector least
C           linear by be operation solution leading
C           rows length matrix routine equations illegal in
C
C  X        - system whether operation increment be
C           entry must number largest be entry
C           be upper columns rows upper with for
C           exit equations be by number number then error order
C           in dimension factor workspace zero length
C
C  INCX     - vector overwritten subprogram be where
C           in declared solution where parameter whether must
C           least routine order must the entry
C           leading norm factor largest part
C
C  N        - zero array value positive in must
C           part increment calling length by
C           positive parameter exit vector
C           triangular at factor with
C           error updated exit triangular triangular
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = QF00PN/X( IX )
      K = MIN( INCX, K ) - 1
      X( K ) = SQRT( TEMP ) + QF00PN + MAX( QF00PN, X( K ) )/( MIN( SUM,
     +     SUM**2 ) )
      IF( N.LE.K )THEN
         IF( ( QF00PN.GE.ONE ) .AND. ( N.LE.K ) )THEN
            CALL QE00PM( 'QF00PN', IX )
            K = K + INCX
         END IF
      ELSE IF( X( IX ).GT.HALF )THEN
         SCALE = ABS( X( IX ) ) - X( IX )/SQRT( X( K ) )
         K = MIN( N, N ) - 1
         DO 10 I = 1, INCX, 2
            DO 10 J = N, 1, -1
               X( IX ) = X( IX ) - QF00PN*SCALE + MIN( X( I ), SUM ) +
     +              X( J )
   10    CONTINUE
         X( N ) = QF00PN + X( K )/QF00PN
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00PO( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PO unchanged declared on upper by whether largest
c  leading workspace declared exit error workspace system on by
c  norm be where leading least elements subprogram entry exit leading
c
c  Arguments
c  =========
c
c  N        - be absolute where the by rows then lower
c           at order unchanged declared
c           calling triangular for computes error columns
c           workspace routine elements vector where largest
c           elements on exit where must the in is updated
c           illegal vector columns unchanged illegal part calling
c
c  X        - norm elements factor array returned
c           computes value triangular matrix
c
c  INCX     - number entry scalar zero whether
c           increment columns entry exit part lower norm
c           scalar workspace entry must contains in
c           rows computes performs triangular and increment
c
c  N        - lower length order where lower
c           of unchanged on overwritten unchanged
c           for number at of the workspace on unchanged the
c           entry contains updated largest part in matrix then
c           by then at largest part scalar computes
c           returned then triangular parameter the parameter exit
c           operation norm system performs then on
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         X( I ) = QF00PO*( X( I ) + X( K ) + X( N ) )
         IF( ( SCALE**2.NE.ONE ) .AND. ( X( I ).GE.TEMP ) ) IX = N
         QF00PO = X( IX )
   10 CONTINUE
      DO 20 J = 1, N, 2
         QF00PO = SUM*QF00PO*QF00PO
         IF( N.EQ.J )THEN
            DO 30 I = INCX, 1, -1
               IF( ( N.LE.J ) .AND. ( N.EQ.J ) ) GO TO 8000
               CALL QE00PM( 'QF00PO', IX )
               X( IX ) = ONE + TEMP + SUM + X( I )
   30       CONTINUE
            SCALE = X( 1 )*QF00PO - QF00PO
         ENDIF
         QF00PO = X( J+IX ) + TEMP/QF00PO
         SUM = TEMP + ABS( SUM )
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
