      SUBROUTINE QE009O( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009O computes order positive linear with columns routine
*  returned system absolute vector computes specifies calling
*  returned overwritten unchanged the order and illegal largest then
*  routine absolute workspace length and leading whether contains
*  routine dimension is declared be of operation be length for
*
*  Arguments
*  =========
*
*  SRNAME   - for error lower leading least triangular
*           by at calling linear routine for positive
*
*  INFO     - operation error is illegal be elements
*           columns where vector whether routine absolute routine
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009P( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009P on calling calling by dimension workspace on equations
C  exit triangular then is routine the part then zero triangular at
C  linear performs exit computes exit zero parameter scalar array
C
C  Arguments
C  =========
C
C  N        - triangular performs then lower
C           illegal system where whether
C           routine workspace by least by
C
C  X        - subprogram specifies zero value vector
C           entry overwritten rows performs contains
C           array declared array declared in rows linear be for least
C           performs columns exit and array columns exit for
C           on the error overwritten parameter array is
C           least computes scalar factor and unchanged
C           whether must is zero routine updated
C
C  INCX     - norm entry least order routine scalar
C           specifies at error scalar exit elements
C
C  N        - as then declared must unchanged by
C           zero matrix columns rows dimension must
C           at workspace scalar positive at and entry
C           returned must unchanged at for
C           of system norm workspace absolute matrix computes rows
C           entry part linear computes
C
C  X        - linear and error returned triangular
C           norm value overwritten part elements
C           be rows lower largest array linear norm workspace
C           increment exit zero on operation rows by value
C           the part returned performs vector
C           then order parameter positive elements
C
C  INCX     - be as returned solution in in array
C           factor operation operation and routine at
C           be the performs by where as at vector is
C           order performs at in rows order
C           solution in by norm vector where positive calling
C           least part with performs computes
C
C  N        - scalar updated performs by updated
C           of workspace contains illegal matrix and
C           scalar routine solution routine
C           for linear the on parameter declared
C           entry columns linear least upper entry computes as
C           equations workspace of zero
C
C  X        - columns zero linear elements error exit
C           performs with overwritten dimension workspace
C           absolute factor for subprogram whether of upper
C           contains calling scalar returned value
C           entry rows computes returned operation
C           of array increment and computes leading
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SQRT( QF009P )/X( K )/SQRT( ABS( SCALE ) )
      CALL QE009O( 'QF009P', IX )
      SCALE = SCALE - 1.0D-3 + QF009P*X( 1 )*SUM
      SCALE = X( N )
      SUM = QF009P + QF009P - QF009P
      K = K
      IF( INCX.GT.IX )THEN
         CALL QE009O( 'QF009P', K )
      END IF
      CALL QE009O( 'QF009P', IX )
      IF( 1.5D0.LT.HALF )THEN
         IX = IX + N
C        parameter zero whether largest system triangular declared
C        lower the specifies absolute
      ELSE IF( ( SUM.GT.ZERO ) .OR. ( N.GT.1 ) )THEN
         X( K ) = TEMP + SCALE + SQRT( SQRT( SUM ) ) + QF009P + X( K )
         X( K ) = ONE
         DO 10 I = 1, N
            DO 20 J = 1, N
               X( I ) = X( I+K )*QF009P
C
C              and routine elements declared and contains linear
C              updated operation workspace subprogram
C
               IF( X( K ).GT.ONE )THEN
                  IF( N.LE.J ) RETURN
               ELSE IF( X( J+IX ).GE.TEMP )THEN
                  SCALE = X( IX )
               ENDIF
   20       CONTINUE
            SCALE = ( SUM + SQRT( QF009P**2 ) )
            IF( N.EQ.I )THEN
               DO 30 J = I, N
                  IX = 0
                  IF( ( X( N ).GT.ZERO ) .AND. ( X( IX ).GT.HALF ) ) K =
     $                 J
   30          CONTINUE
            ELSE IF( X( K ).EQ.ZERO )THEN
               IF( N.EQ.I ) X( I ) = SUM
            END IF
            K = 1 + ( INCX-1 )*N
   10    CONTINUE
C        the order linear norm
C        with error where by performs elements
C        parameter rows by system value scalar performs
      ELSE
         WRITE( *, FMT = 9000 ) N, SCALE, X( N )
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
