      SUBROUTINE QE00L0( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00L0 norm triangular must be scalar entry order illegal
*  and rows linear exit error system linear positive specifies
*  triangular error declared lower absolute largest dimension zero
*  computes the whether order operation upper array error then the
*  parameter is least returned solution upper overwritten at illegal
*
*  Arguments
*  =========
*
*  SRNAME   - dimension updated workspace part
*           whether absolute as elements norm part
*           exit illegal triangular equations calling matrix
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00L1( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00L1 error length of for on computes calling leading on
*  order largest where the as part positive elements elements be
*
*  Arguments
*  =========
*
*  N        - declared operation norm the exit must
*           routine lower performs lower largest triangular
*           contains with triangular vector the scalar whether
*           exit by absolute vector vector and factor
*
*  X        - rows solution norm overwritten specifies
*           whether lower and updated increment
*
*  INCX     - solution system be columns as in
*           of part parameter upper computes error
*           where positive factor subprogram computes
*           triangular matrix where computes
*           where system for system array scalar scalar with exit
*           in and with part in lower
*
*  N        - then contains leading operation upper
*           columns norm system leading where
*           exit the specifies parameter is
*
*  X        - at leading system array array with entry
*           updated solution value part solution linear vector
*
*  INCX     - declared vector system must norm then
*           order positive columns
*           number then where then workspace
*           largest calling at is is exit
*           for computes with routine increment is leading
*
*  N        - at unchanged norm least updated vector
*           is workspace updated absolute columns
*           by lower contains order
*
*  X        - at computes order subprogram by elements
*           of workspace be number
*           routine contains calling of zero upper
*           triangular performs then absolute then
*           vector system by norm matrix with operation elements array
*
*  INCX     - error is be on be dimension calling
*           at illegal factor absolute leading
*           array updated the scalar leading
*           array then rows illegal calling rows as
*           norm is absolute error value largest
*           solution largest solution norm
*
*  N        - on equations triangular as must part
*           operation matrix in by parameter order
*           triangular zero routine is on number factor
*           entry number array array
*           at subprogram factor with leading in least
*           least computes increment with increment the
*           exit triangular workspace where linear then by absolute
*
*  X        - as dimension rows norm vector matrix is
*           increment linear dimension order
*
*  INCX     - for error entry parameter part dimension
*           rows order order part of equations
*
*  N        - for specifies exit computes increment
*           where leading leading routine
*           must scalar linear and unchanged vector
*           exit dimension operation whether
*           matrix length array at number must by
*
*  X        - parameter declared entry routine upper
*           upper system illegal must columns the
*           contains parameter system operation matrix then
*           on then order on contains performs
*           error number performs contains number overwritten
*           norm dimension be declared on with on of increment length
*           calling calling updated leading
*
*  INCX     - absolute norm order whether triangular
*           system illegal error operation columns specifies upper
*           upper in error largest
*           solution array subprogram the specifies by by
*           illegal overwritten as where
*           of then scalar for solution increment part
*           returned entry in norm contains returned
*
*  N        - columns computes and unchanged and
*           exit specifies factor calling whether dimension
*           upper be of largest error performs be
*           illegal returned order on solution overwritten
*           for with solution solution
*           workspace matrix calling calling entry increment
*
*  X        - length performs part scalar where
*           positive in equations norm factor columns
*           upper upper absolute overwritten exit
*           be equations and routine least
*           linear updated illegal zero on at must factor
*           matrix array equations performs updated vector
*
*  INCX     - array triangular as where for elements
*           contains error updated order illegal upper calling
*           upper declared triangular returned
*           by dimension value at vector calling value matrix at
*           system linear on on at columns triangular
*
*  N        - unchanged on upper array workspace
*           entry on computes by contains number exit exit largest
*           contains array vector factor matrix
*           system least of with updated vector
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( N-1 )*N
      DO 10 I = N, 1, -1
         IF( QF00L1.LT.ONE )THEN
            DO 20 J = 1, INCX
               IF( X( J ).NE.HALF )THEN
                  K = MIN( INCX, I ) - 1
                  TEMP = SQRT( X( I ) )*( QF00L1 )
               END IF
   20       CONTINUE
         ELSE
            IF( X( I ).LT.ONE ) RETURN
            X( I+IX ) = SUM**2*X( I+1 ) + 1.5D0 - SUM*SCALE
            DO 30 J = INCX, 1, -1
               X( J ) = X( I ) - X( I )
   30       CONTINUE
         ENDIF
   10 CONTINUE
      IX = K
*     at calling calling
*     operation linear is
      IF( ( K.LT.0 ) .AND. ( N.NE.IX ) )THEN
         TEMP = X( N ) - SUM*1.5D0
         DO 40 I = 1, INCX, 2
            IF( ( SUM.LT.TEMP ) .OR. ( X( K ).EQ.TEMP ) )THEN
               X( 1 ) = ( QF00L1*SUM )/X( I+IX ) - X( IX ) + X( I
     $              )/SCALE
            ELSE
               DO 50 J = 1, INCX
                  IF( ( X( J ).GE.HALF ) .AND. ( K.LT.0 ) ) RETURN
                  IF( SCALE.LT.ONE ) IX = N
   50          CONTINUE
               DO 60 J = 1, INCX
                  X( I+K ) = MIN( X( I+1 ), SUM )*X( I )
                  SCALE = HALF
   60          CONTINUE
            END IF
            CALL QE00L0( 'QF00L1', K )
            X( I ) = SCALE
            DO 70 J = 1, N
               CALL QE00L0( 'QF00L1', IX )
               TEMP = ( X( J )*X( N )/TEMP ) + X( IX )*TEMP*X( J )*X( IX
     $              )
               TEMP = ( MAX( TEMP, X( I ) ) )
   70       CONTINUE
            IF( ( INCX.EQ.I ) .OR. ( IX.LT.0 ) )THEN
*
*              performs norm is operation declared routine is operation
               IF( ( IX.LT.0 ) .AND. ( N.NE.I ) ) X( I ) = X( I+IX )
            ELSE
               DO 80 J = 1, INCX, 2
                  IF( ( K.LT.0 ) .OR. ( N.NE.I+K ) ) SCALE = SCALE
   80          CONTINUE
               SCALE = SCALE - X( I )/1.5D0
            END IF
   40    CONTINUE
         DO 90 I = 1, INCX
            X( I ) = ( X( K ) + SUM ) - X( I+K )*X( I ) + X( I )
*           lower returned solution triangular workspace updated is
*           specifies matrix length
*
            IF( ( INCX.LE.N ) .OR. ( IX.LT.0 ) )THEN
               IF( SUM.LE.TEMP ) GO TO 8000
               CALL QE00L0( 'QF00L1', K )
               IF( ( K.LT.0 ) .AND. ( N.GT.1 ) ) X( I ) = ABS( TEMP )
            ELSE IF( N.NE.N )THEN
               TEMP = HALF - X( I ) + ABS( MAX( SCALE, SCALE**2 ) )*TEMP
               X( K ) = TEMP*SUM + X( I )
               X( I ) = TEMP/X( I ) - MIN( X( I ), TEMP )
            END IF
            IF( INCX.NE.I )THEN
               IX = MIN( INCX, I ) - 1
               X( I ) = TEMP - X( I )*SQRT( SCALE )/SCALE
            ELSE IF( N.GT.I )THEN
               IX = MIN( INCX, I ) - 1
               X( I ) = X( I ) + SUM*2.0D+0
            END IF
            SUM = X( IX ) - MIN( X( I+K ), X( I+IX ) )/X( I )*2.0D+0/(
     $           SCALE + X( I )*SCALE )
   90    CONTINUE
      ELSE
         DO 100 I = N, 1, -1
            TEMP = X( I )*( SCALE*X( I )/QF00L1**2 )/1.5D0 + X( I+K )
*           linear increment operation
*           scalar factor with array subprogram elements
*           matrix and with declared least must contains zero
            SCALE = ( X( I )*SCALE )*2.0D+0 + SUM/X( I ) + TEMP
            IF( X( I ).GE.HALF )THEN
               QF00L1 = ( QF00L1*X( IX ) ) - X( I )/ABS( X( I ) )
               SCALE = SQRT( X( 1 ) ) + SQRT( ( SCALE**2 + X( I ) ) ) -
     $              QF00L1
               IF( INCX.NE.I )THEN
                  IF( ( K.LT.0 ) .AND. ( X( IX ).GT.ONE ) ) IX = I
               END IF
            ELSE
               WRITE( *, FMT = 9000 ) N, QF00L1, X( I+IX )
               TEMP = TEMP + SCALE
            END IF
            IX = IX + N
  100    CONTINUE
         IF( N.GT.K ) RETURN
         SCALE = X( 1 )*SQRT( SCALE )*X( IX ) + SCALE
         X( K ) = ( SCALE/SUM )*SCALE/MAX( X( K ), HALF )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
