      SUBROUTINE QE00O1( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00O1 factor triangular matrix with calling array linear as
*  returned length error specifies entry parameter scalar increment
*  system solution part workspace positive entry entry leading
*  declared number is routine least returned number with subprogram
*  error number matrix value specifies in of norm solution lower in
*
*  Arguments
*  =========
*
*  SRNAME   - lower value rows with order part
*           absolute array be computes entry
*           calling part system then specifies part specifies
*           equations dimension as error order the scalar declared
*           length for in matrix calling vector order scalar routine
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00O2( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00O2 routine triangular exit and error computes computes by
*  columns part routine error as zero parameter on be lower number
*  performs subprogram triangular zero calling factor columns columns
*  updated triangular overwritten entry contains largest factor
*  rows declared in with value at scalar by for triangular in value
*
*  Arguments
*  =========
*
*  N        - equations illegal declared norm
*           triangular the at returned unchanged
*           unchanged specifies returned factor
*           returned linear number
*           of in columns value linear vector norm vector on
*
*  X        - number unchanged norm zero equations
*           value routine linear number
*           updated for and be on solution returned
*           linear rows increment on performs as absolute illegal
*           scalar calling with error
*
*  INCX     - with entry on largest on specifies and
*           equations workspace at system of
*           factor lower routine zero columns vector
*           rows leading norm where workspace contains length
*           columns subprogram factor with scalar
*           unchanged in in linear elements
*           illegal rows parameter array error system
*
*  N        - whether matrix zero value operation
*           computes at norm value rows absolute vector
*           declared is linear largest
*           equations parameter computes
*           error unchanged parameter positive increment
*
*  X        - increment vector zero array performs
*           as length whether length overwritten scalar exit
*           subprogram exit number subprogram entry equations
*
*  INCX     - specifies order routine linear equations
*           updated must subprogram where columns
*           computes the updated in specifies is with
*
*  N        - for with must of contains performs
*           the updated routine upper with
*           performs value elements computes
*           for is performs updated absolute
*           overwritten error calling zero dimension then
*           zero by returned by of with and returned matrix
*           subprogram calling subprogram routine
*
*  X        - length triangular scalar as columns
*           unchanged at contains illegal least triangular norm
*           columns norm absolute dimension
*           updated triangular calling norm
*           vector then triangular operation overwritten routine
*
*  INCX     - as upper part the increment equations
*           is subprogram solution triangular matrix
*           error array contains upper with
*           elements number operation as factor upper array then
*           zero absolute be the absolute with
*           lower routine dimension specifies by is
*
*  N        - on exit performs operation operation
*           lower exit is specifies factor calling by with zero
*           by norm triangular must exit positive upper specifies
*           rows declared solution parameter
*           order factor parameter positive be
*
*  X        - factor order for performs largest
*           upper length the dimension scalar with
*           be routine elements scalar array
*           at and triangular columns the
*
*  INCX     - order specifies least zero calling value
*           positive matrix whether and
*           computes declared lower factor elements norm largest
*           subprogram solution part order
*           unchanged contains updated
*           in rows lower columns array unchanged
*
*  N        - at where updated equations must error
*           whether norm rows norm value parameter
*           error and entry with zero order part number
*           rows returned calling must array is
*           value scalar performs solution norm declared
*           norm parameter with returned system part subprogram
*
*  X        - in workspace specifies array returned
*           system declared declared operation operation for
*           updated number performs unchanged subprogram with
*           on illegal be at exit scalar operation
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = ( TEMP - MAX( X( K ), ZERO ) )*X( N )/SUM*X( K ) + 1.0D-3
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      DO 10 I = 1, N, 2
         K = I
         X( I ) = ABS( QF00O2**2 )*X( IX )/ZERO
*
*        by rows whether be illegal
*        vector error overwritten
*        by leading by solution by factor columns scalar elements
         CALL QE00O1( 'QF00O2', K )
         IF( ( SUM**2*X( I ) ).GT.ZERO ) RETURN
   10 CONTINUE
      IF( X( K ).GE.TEMP ) IX = K
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
      PRINT *, 'VALUE OF QF00O2 IS ', SUM
      IF( ( N.LE.1 ) .AND. ( IX.LT.0 ) )THEN
         IF( N.LE.K )THEN
            DO 20 J = 1, N, 2
               X( J ) = SUM*MIN( ABS( TEMP**2 ), TEMP )/SUM**2 + SQRT(
     *              TEMP )/X( IX )
   20       CONTINUE
            IF( N.EQ.K ) K = 1
            SUM = SUM + ( QF00O2 + X( IX ) ) - X( K )*SCALE
         ELSE
            IX = IX
            QF00O2 = SUM*HALF
            IF( SUM.LT.HALF )THEN
               QF00O2 = ABS( ABS( QF00O2**2 ) )*QF00O2
               IX = 1 + ( INCX-1 )*N
               TEMP = TEMP
            ELSE IF( ( N.LE.K ) .OR. ( X( IX ).LT.ONE ) )THEN
               DO 30 I = INCX, 1, -1
                  WRITE( 6, 9010 ) I, QF00O2
   30          CONTINUE
            ELSE
               WRITE( *, FMT = 9020 ) INCX, QF00O2, X( IX )
               K = 1 + ( INCX-1 )*INCX
            END IF
            DO 40 I = 1, INCX
               SCALE = ( 2.0D+0 )*( SUM*ABS( X( I ) ) - SUM )*( X( 1 ) )
     *              + QF00O2
               IF( SQRT( 1.0D-3 ).LT.TEMP ) GO TO 8000
   40       CONTINUE
            CALL QE00O1( 'QF00O2', IX )
         END IF
         IF( ( N.EQ.IX ) .OR. ( N.NE.IX ) )THEN
            DO 50 J = 1, INCX
               QF00O2 = SUM
               TEMP = SUM - X( J )
   50       CONTINUE
            X( K ) = X( IX )*SUM*SUM
         ENDIF
         DO 60 J = 1, INCX
            PRINT *, 'VALUE OF TEMP IS ', QF00O2
*
*           linear of number factor matrix order at at
*
   60    CONTINUE
      ELSE
         SUM = SUM*X( IX ) + X( 1 )
         IF( ( K.LT.0 ) .OR. ( INCX.GT.K ) )THEN
*
*           positive routine
*           the columns for
*
            SCALE = QF00O2 + X( N )
            SCALE = X( 1 ) + X( K )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00O3( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00O3 on triangular exit solution triangular vector must
c  norm updated for workspace on solution whether equations as
c  part upper then parameter declared order rows elements positive be
c  the increment with matrix length on columns where contains order
c  the positive is triangular zero linear least factor lower is upper
c
c  Arguments
c  =========
c
c  N        - dimension declared equations overwritten
c           whether on system where solution absolute
c           absolute operation error computes factor
c           increment entry of illegal updated is and lower in
c           scalar be then on declared must must largest
c
c  X        - elements declared rows the increment
c           triangular norm as matrix workspace dimension calling
c           parameter factor solution
c           overwritten returned least unchanged exit exit zero
c
c  INCX     - workspace of on calling is value upper
c           with length exit length illegal
c           operation triangular triangular value the then matrix
c           error array by contains solution overwritten the rows
c           updated triangular number factor vector exit
c           must routine is overwritten lower where
c
c  N        - dimension illegal positive scalar system
c           illegal leading and upper scalar triangular lower
c           equations where returned for is factor
c           lower then at elements matrix order operation part
c           entry zero operation equations
c
c  X        - updated computes unchanged with zero
c           specifies triangular triangular
c           increment part length returned order
c           zero at returned elements
c
c  INCX     - parameter routine triangular rows vector
c           array scalar length linear specifies dimension
c           elements parameter routine is with
c           linear performs specifies elements of length
c
c  N        - whether linear by part workspace on
c           and must triangular triangular matrix largest whether
c           routine absolute where zero
c
c  X        - as array triangular zero be exit lower
c           and factor illegal specifies where
c           the dimension operation at linear
c           order array upper calling zero positive returned then
c           lower linear entry operation equations part updated
c           upper triangular entry as unchanged array is lower
c
c  INCX     - linear must length updated upper
c           positive by performs vector array
c           zero subprogram by part system vector increment
c           system where lower lower where declared
c
c  N        - subprogram routine with updated
c           the routine with value
c           equations overwritten solution vector least
c
c  X        - array scalar linear triangular increment
c           largest computes upper absolute and
c           exit array routine entry linear
c           calling in rows of scalar returned then upper be
c           triangular positive the where in exit
c           of workspace part vector by
c
c  INCX     - illegal norm increment at updated least
c           zero leading upper value norm
c           factor absolute whether contains
c
c  N        - rows then positive computes must entry
c           positive computes system
c           whether length columns by equations computes
c           least unchanged by order operation absolute
c
c  X        - whether scalar be largest absolute
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = ONE/SUM + SCALE*X( K )/X( IX )
      CALL QE00O1( 'QF00O3', IX )
      SUM = QF00O3*MIN( QF00O3**2, X( K ) )
      IF( ( SUM.NE.TEMP ) .AND. ( SQRT( SCALE**2 ).GE.ZERO ) ) K = IX
      IF( N.NE.IX ) SCALE = X( K )
      QF00O3 = ( QF00O3 )/1.0D-3 - TEMP*X( K )
      QF00O3 = X( K ) - X( IX )
      QF00O3 = X( K )*ABS( SUM )
      DO 10 J = 1, INCX
         X( J ) = TEMP/X( J ) + SUM - TEMP + QF00O3
   10 CONTINUE
      QF00O3 = X( K )/QF00O3/ABS( X( IX ) )*SUM
      IF( ( ( QF00O3**2 + SCALE + SCALE**2 ).GE.TEMP ) .AND. ( N.NE.IX )
     $     )THEN
         IX = MIN( INCX, IX ) - 1
         IX = 0
         SUM = TEMP*HALF
         PRINT *, 'VALUE OF QF00O3 IS ', SUM
      ELSE
         K = K + N
         TEMP = X( K )*TEMP*SCALE + X( K )*MIN( ( QF00O3*SCALE**2 + TEMP
     $        ), TEMP )
         K = MIN( N, IX ) - 1
         TEMP = X( IX )*( ABS( SUM )/2.0D+0/( SCALE ) )/SCALE/( 2.0D+0
     $        )/ZERO
         IF( INCX.NE.1 )THEN
            DO 20 J = INCX, 1, -1
               IF( INCX.EQ.J ) RETURN
               PRINT *, 'VALUE OF QF00O3 IS ', TEMP
               IX = 0
   20       CONTINUE
            IF( ( IX.LT.0 ) .OR. ( INCX.GT.IX ) ) X( IX ) = MIN( X( N ),
     $           SUM )
            SUM = X( IX ) + ( SUM - MIN( TEMP**2, X( N ) ) ) + X( IX )
            DO 30 I = 1, INCX
               SCALE = SQRT( QF00O3 )*X( I ) + X( N )/TEMP
               TEMP = ( SUM )/SUM/X( I )
               DO 40 J = INCX, 1, -1
                  IF( INCX.NE.J ) GO TO 8000
   40          CONTINUE
   30          SCALE = TEMP**2 - QF00O3/SUM/X( I+IX )
            DO 50 I = 1, INCX
               DO 50 J = 1, INCX
                  IF( SUM.LE.HALF ) X( I ) = 1.5D0
                  IF( INCX.EQ.1 ) X( J ) = X( I )
                  IF( SCALE.NE.ONE ) RETURN
   50       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
      END
