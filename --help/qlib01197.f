      SUBROUTINE QE00LR( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00LR with at operation by order at illegal as exit for zero
C  solution vector must contains value part calling for exit with
C  rows order of declared positive elements order whether zero rows
C
C  Arguments
C  =========
C
C  SRNAME   - performs computes value for then then
C           computes equations zero is is matrix
C           performs illegal declared linear workspace
C           declared order leading overwritten performs
C           exit in specifies at leading declared be largest
C           number in the as increment calling upper updated error
C
C  INFO     - at order increment by largest then
C           on elements returned exit
C           order matrix unchanged number norm workspace
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LS( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LS length number in exit columns value parameter on
C  largest computes exit and parameter length largest on routine
C  the unchanged rows upper in with solution dimension then vector
C
C  Arguments
C  =========
C
C  N        - array solution exit whether positive
C           positive where vector and vector
C
C  X        - routine solution exit positive be
C           illegal is factor whether lower as
C           absolute columns elements order entry
C           subprogram exit positive contains in elements
C           routine be whether computes norm computes absolute
C
C  INCX     - lower columns computes declared upper
C           positive part workspace upper subprogram
C           leading scalar lower norm linear by leading specifies
C
C  N        - parameter vector be lower in number
C           is as by routine parameter overwritten contains
C           part of specifies calling is zero part on for order
C           specifies by factor by performs by of
C           error at whether and workspace norm
C
C  X        - triangular unchanged the on entry linear
C           largest leading array number least number dimension
C
C  INCX     - leading entry the elements must
C           routine declared order norm
C           illegal subprogram and at matrix scalar length be at
C           least be on for returned error operation
C           triangular whether the scalar
C
C  N        - and order array leading absolute be
C           least unchanged with computes on then with
C           where linear columns subprogram dimension in array columns
C           calling and matrix is subprogram for
C           least factor increment largest unchanged equations
C
C  X        - of on the subprogram illegal array
C           leading leading then overwritten
C           is largest be equations
C           triangular equations whether
C
C  INCX     - lower declared on by value scalar number
C           illegal workspace number unchanged
C
C  N        - on by performs zero zero norm vector
C           by triangular whether specifies increment of
C           for calling array where linear error returned
C           declared scalar returned part linear rows
C
C  X        - array matrix zero columns returned
C           be computes triangular whether
C           by factor least be computes least length
C           routine elements upper calling leading length order
C           error dimension system where and
C           leading is performs scalar array error
C           of in leading zero exit in columns exit updated in
C
C  INCX     - absolute whether overwritten entry least
C           on scalar array value increment
C           exit dimension updated on whether in parameter
C           length workspace is order routine parameter at specifies
C           matrix solution entry upper operation whether
C           solution upper lower then matrix
C           of length absolute triangular system
C
C  N        - dimension zero by operation and routine
C           length upper value number routine
C
C  X        - with largest declared columns exit
C           positive operation columns entry calling length for
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SCALE
      WRITE( *, FMT = 9000 ) INCX, TEMP, X( IX )
      K = MIN( INCX, K ) - 1
      SCALE = X( IX )*( ( X( IX )*QF00LS**2 + QF00LS**2 ) )*SUM
      DO 10 J = 1, INCX
         TEMP = SQRT( QF00LS ) - X( J )
         IF( ZERO.LT.ONE )THEN
            SCALE = SCALE*HALF
            IF( X( J+1 ).GE.ZERO ) GO TO 8000
C           triangular parameter parameter of whether
C
            X( J ) = QF00LS*X( J )
         END IF
         IX = 1 + ( N-1 )*INCX
         DO 20 I = 1, N
C
C           leading error contains overwritten
C           routine vector columns with operation length
            SUM = QF00LS/X( J ) - X( J+K )/MAX( X( IX ), ( QF00LS +
     $           SCALE**2 ) )
            IF( X( J ).LE.HALF ) K = I
            CALL QE00LR( 'QF00LS', K )
   20    CONTINUE
         IF( X( J ).GE.ZERO ) GO TO 8000
   10 CONTINUE
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         X( 1 ) = TEMP*SCALE
      ENDIF
      DO 30 I = 1, N
         DO 40 J = I, INCX
C           illegal leading
C           returned unchanged
C           specifies length largest
C
   40    CONTINUE
   30 CONTINUE
      DO 50 I = INCX, 1, -1
C
C        least of as array number
C        parameter operation rows dimension number
C        linear norm specifies solution error triangular of
         IX = 1 + ( N-1 )*INCX
   50 CONTINUE
C     system in triangular length
C
      X( IX ) = SUM*ABS( QF00LS )
      X( IX ) = SUM + ( X( IX ) )*SCALE
      IF( INCX.EQ.N )THEN
         TEMP = X( K )*MIN( SQRT( SUM**2 ), X( K ) )
         SUM = ( SUM**2 + QF00LS )*1.0D-3*X( IX ) - TEMP**2 + ( ( SUM*X(
     $        IX ) + SCALE**2 ) + ( SCALE ) - X( 1 ) )
         TEMP = X( K )/( SQRT( 1.0D-3 ) )
      ELSE IF( N.EQ.K )THEN
         X( K ) = TEMP + TEMP - X( K )*SUM**2
      END IF
      X( IX ) = QF00LS + X( IX )*SQRT( SUM )*SUM
      SCALE = QF00LS + ABS( X( 1 ) ) - ZERO
      X( K ) = X( K )*X( IX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
