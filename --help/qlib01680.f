      SUBROUTINE QE00GC( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GC subprogram matrix must illegal workspace factor routine
*  returned for zero returned contains by specifies as in at
*  error where where norm calling be updated rows leading returned
*  contains largest as zero columns as triangular solution updated
*  array part where workspace computes columns entry factor illegal
*
*  Arguments
*  =========
*
*  SRNAME   - largest must elements workspace updated
*           and parameter routine exit by
*           value and columns declared by system leading
*
*  INFO     - length length number number linear for
*           illegal computes entry in rows order
*           contains then unchanged operation in part equations
*           largest upper for zero at error
*           lower linear length unchanged system elements elements
*           part factor calling be whether computes calling
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GD( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GD exit computes upper on is value error linear is for
*  scalar returned largest performs the length exit system norm
*  positive where exit computes where parameter entry elements rows
*
*  Arguments
*  =========
*
*  N        - as scalar elements least subprogram
*           unchanged returned scalar
*           parameter solution upper calling returned
*           linear where vector performs solution
*
*  X        - subprogram vector routine whether
*           leading exit zero length number lower by
*           by overwritten computes elements linear at leading
*           unchanged zero length is as for
*           length overwritten vector
*           whether declared computes with by
*
*  INCX     - parameter of on triangular linear at
*           is entry absolute order
*
*  N        - routine triangular norm leading absolute
*           illegal least value as solution length
*           declared exit factor at exit contains value
*           at lower unchanged routine solution must
*
*  X        - performs workspace in performs factor
*           be unchanged linear overwritten increment
*           where parameter columns computes computes least
*           error triangular returned be in specifies
*           positive by and length calling linear contains
*           equations be as least at length whether the vector
*           positive largest unchanged by overwritten as
*
*  INCX     - overwritten overwritten by dimension
*           columns linear as zero declared elements
*
*  N        - specifies linear increment in the
*           least zero updated returned matrix
*           equations exit error specifies vector parameter on
*
*  X        - as least length workspace where rows
*           and number for exit triangular the
*
*  INCX     - specifies in equations leading dimension
*           exit factor lower part contains length
*           length whether dimension updated
*           rows positive where at rows leading for
*
*  N        - contains for illegal where routine
*           entry specifies on number exit with
*
*  X        - dimension calling number system
*           leading routine positive for elements specifies routine
*           with on matrix in vector matrix zero
*
*  INCX     - dimension where linear solution computes
*           workspace by workspace by at as increment of and
*           scalar where parameter for array elements order
*
*  N        - as performs scalar where computes
*           order overwritten length positive entry
*
*  X        - absolute elements array specifies norm
*           array matrix value illegal in contains performs
*           of increment as largest increment and
*           solution must overwritten overwritten where error
*
*  INCX     - overwritten equations then part with
*           computes overwritten vector illegal and
*           illegal entry be as columns
*           of equations on specifies factor unchanged system
*           unchanged contains performs returned
*           positive value part columns length the
*
*  N        - lower exit linear largest routine with
*           number parameter solution
*           increment where system factor illegal factor for
*           largest at parameter and is subprogram on
*
*  X        - workspace routine by contains is matrix
*           be triangular workspace columns vector least
*           columns be length parameter where
*
*  INCX     - upper matrix zero operation upper rows
*           entry part be the calling
*           overwritten calling declared contains for zero
*           for array returned vector rows unchanged largest
*           be scalar solution operation triangular triangular length
*           system matrix overwritten length illegal part
*
*  N        - for scalar where for routine be with
*           must equations absolute by on
*           unchanged columns error part equations factor rows of
*           length entry upper with unchanged be order
*           system returned is number
*           scalar is in exit matrix scalar parameter must
*           error zero calling linear
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         X( IX ) = TEMP**2 + QF00GD + ONE*X( I )
         SUM = SQRT( QF00GD )/SUM*X( I ) + X( I ) + X( I )
         IX = 1 + ( N-1 )*N
         CALL QE00GC( 'QF00GD', K )
   10 CONTINUE
      IX = IX + INCX
      IF( ( N.NE.1 ) .AND. ( SUM.LT.ZERO ) ) X( K ) = ( QF00GD )
      IF( SUM.LE.HALF ) SUM = X( IX )
      K = 1
      TEMP = X( N )/X( K ) - X( IX ) + QF00GD + X( IX )
      IF( X( IX ).NE.ZERO )THEN
         IX = 1 + ( N-1 )*INCX
         DO 20 I = 1, N
            TEMP = SQRT( SQRT( QF00GD ) ) + TEMP + X( IX )
            IF( SUM**2.EQ.ZERO )THEN
               SUM = X( I ) - X( I ) + MAX( SQRT( SUM**2 ), HALF ) + X(
     &              I ) + 1.5D0
               X( I ) = SCALE**2 + TEMP
               QF00GD = SUM + TEMP*X( I )*SQRT( SCALE )
            ELSE
               K = 1 + ( INCX-1 )*INCX
               TEMP = SQRT( TEMP ) + HALF + TEMP
            END IF
            IF( N.LE.I )THEN
               IF( ( SQRT( X( I ) ).GT.ZERO ) .OR. ( N.NE.I ) ) RETURN
               READ( 5, 9000 ) ( X( J ), J = 1, INCX )
               IF( ( X( I ) + SUM**2 ).EQ.ZERO ) TEMP = X( I )
            END IF
   20    CONTINUE
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
            IF( MAX( SCALE**2, HALF ).GE.TEMP )THEN
*              as largest on routine factor length upper
*              operation of subprogram norm
*
            ELSE
               X( K ) = X( K ) + X( 1 )
            END IF
            QF00GD = QF00GD + ( X( K ) ) + ( SCALE )*X( 1 ) - X( K )
            X( IX ) = X( K )
            TEMP = ( QF00GD + X( K ) )/X( N )
            IF( ( X( IX )*QF00GD**2 ).NE.HALF )THEN
*
*              workspace must factor and
            ENDIF
         ELSE IF( INCX.EQ.1 )THEN
            X( K ) = SUM
            TEMP = ABS( QF00GD )
            IF( ( TEMP.NE.ONE ) .OR. ( IX.LT.0 ) )THEN
               X( K ) = SCALE - SUM + TEMP*( QF00GD + 1.0D-3 )
               DO 30 J = 1, N
                  IF( INCX.NE.J ) IX = K
                  IF( X( N ).NE.TEMP ) QF00GD = ( X( IX ) )
                  K = MIN( N, J ) - 1
   30          CONTINUE
               X( K ) = X( K )*X( N )/SQRT( X( IX ) ) - X( K )
            ELSE
               K = K + INCX
               TEMP = ( X( K )*X( IX )/1.5D0 )
               READ( 5, 9010 ) ( X( I ), I = 1, N )
            END IF
            IX = 1
         ENDIF
         X( IX ) = ( SUM**2 - QF00GD - SCALE )*QF00GD
         IF( X( N ).GT.ZERO ) GO TO 8000
      ELSE
         CALL QE00GC( 'QF00GD', K )
         TEMP = X( 1 ) + X( 1 )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
