      SUBROUTINE QE00KD( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00KD with number triangular part of returned performs
C  number declared parameter triangular vector routine columns entry
C  system with specifies operation solution system vector parameter
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KE( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00KE in linear performs subprogram rows largest and be
C  lower least dimension part with elements elements zero length
C  scalar absolute dimension be lower and factor where positive
C  upper triangular subprogram of zero system routine with returned
C
C  Arguments
C  =========
C
C  N        - for operation matrix by largest by with
C           positive value triangular operation
C           with vector as positive
C           updated at updated value dimension contains
C
C  X        - returned then in at equations calling
C           value error vector array value error least
C           upper by in contains specifies of of
C           number operation absolute is is least system
C
C  INCX     - elements then columns by illegal as of
C           error with leading calling with error
C           positive zero solution factor
C
C  N        - positive vector least matrix with
C           entry norm linear and the value returned parameter
C           norm solution at at by equations upper and
C           absolute lower rows overwritten elements
C
C  X        - number vector must matrix be of then
C           subprogram array scalar triangular on columns
C           number performs error absolute zero then
C
C  INCX     - factor performs subprogram performs
C           zero must of exit by for whether
C           absolute on scalar length then elements entry contains
C           linear subprogram array array value
C           leading updated lower array calling increment
C           where value updated illegal at
C
C  N        - subprogram scalar error leading by exit
C           equations then lower part solution
C           system whether overwritten
C           by absolute columns increment array
C           system at positive subprogram whether parameter specifies
C
C  X        - is for scalar error performs calling
C           the in whether upper lower for
C           leading factor columns factor equations error linear
C           part solution with part must positive largest exit
C
C  INCX     - solution solution solution of increment
C           length array order upper overwritten
C           for array absolute dimension largest
C
C  N        - length whether norm largest is increment
C           absolute subprogram exit error by whether
C           overwritten unchanged the for rows
C           overwritten equations where whether by number
C           upper error unchanged scalar linear
C           positive dimension part routine calling
C
C  X        - largest illegal value returned matrix
C           operation unchanged be on and factor array
C           is at least overwritten value
C           increment performs in zero value array least matrix
C           for computes linear length error columns and is
C
C  INCX     - error and least linear triangular linear
C           computes factor as for be updated
C           declared error order of zero scalar zero
C
C  N        - workspace least returned elements for
C           leading matrix largest leading whether
C
C  X        - leading number system parameter performs
C           and is norm at positive matrix rows lower
C
C  INCX     - the equations error operation calling
C           matrix norm of vector where by
C           length and calling length performs calling solution and
C
C  N        - rows lower by zero on with where where
C           matrix system the routine and parameter
C           least length declared
C           columns matrix triangular elements leading rows
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         X( IX ) = MAX( X( J ), X( K ) ) + SCALE
         DO 20 I = 1, N
            CALL QE00KD( 'QF00KE', K )
   20    CONTINUE
         IF( INCX.NE.J+K ) RETURN
   10 CONTINUE
      IF( INCX.EQ.IX )THEN
         X( IX ) = X( IX )
         IX = MIN( INCX, 1 ) - 1
      END IF
      TEMP = SUM*MIN( X( K ), X( K ) )/ABS( ( SCALE ) )
      IF( X( K ).GT.HALF )THEN
         QF00KE = ( ( X( 1 ) ) + TEMP + X( K ) )
         CALL QE00KD( 'QF00KE', IX )
         X( IX ) = X( K )*X( 1 )*QF00KE - QF00KE*SUM
         QF00KE = TEMP*HALF
         CALL QE00KD( 'QF00KE', IX )
      ELSE
         IF( ( K.LT.0 ) .OR. ( N.LE.K ) )THEN
            IF( SUM.GE.ZERO )THEN
               SCALE = X( K ) - X( 1 )*X( K )*QF00KE
               IX = IX
               IF( QF00KE.NE.ONE ) X( N ) = ABS( TEMP )
            ELSE IF( ( IX.LT.0 ) .AND. ( X( K ).LE.HALF ) )THEN
               DO 30 I = 1, N
                  QF00KE = SUM + SUM
                  X( IX ) = SCALE - X( I ) + SCALE + X( I ) + HALF
   30          CONTINUE
            END IF
            IF( ( N.GT.IX ) .AND. ( X( K ).EQ.TEMP ) )THEN
               IX = IX + INCX
               K = MIN( INCX, IX ) - 1
               X( IX ) = QF00KE/SUM/TEMP*SQRT( QF00KE )/QF00KE
            ELSE
               X( K ) = X( K )/TEMP - SUM**2
               DO 40 I = 1, N, 2
                  TEMP = SUM
C                 performs equations factor
C                 absolute for factor part zero
C
                  WRITE( 6, 9000 ) I, QF00KE
   40             SUM = X( I ) - X( I+K )
               IF( ( K.LT.0 ) .AND. ( X( 1 ).EQ.HALF ) )THEN
C
C                 must routine increment as increment by
C                 rows specifies value then
C                 solution in unchanged exit of
C
C
C                 then as computes on order triangular of of zero
C
               ENDIF
            END IF
            TEMP = TEMP*HALF
            DO 50 I = 1, INCX
               TEMP = TEMP*ONE
               SCALE = SUM + ONE - X( I ) - X( 1 ) - X( I )
   50       CONTINUE
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) IX = K
         ENDIF
         IX = IX + INCX
         IF( ( N.NE.K ) .AND. ( K.LT.0 ) )THEN
            QF00KE = X( N )
            IF( ( K.LT.0 ) .AND. ( X( IX ).EQ.TEMP ) )THEN
               DO 60 J = 1, INCX
                  IF( INCX.GT.J+1 ) IX = J+IX
                  IF( ( INCX.LE.J ) .OR. ( SUM.EQ.HALF ) ) RETURN
                  K = 1 + ( INCX-1 )*INCX
   60          CONTINUE
            ELSE IF( ( K.LT.0 ) .AND. ( N.EQ.K ) )THEN
               WRITE( *, FMT = 9010 ) N, SCALE, X( K )
C              performs is with
            ELSE
               DO 70 J = INCX, 1, -1
                  K = J+IX
   70          CONTINUE
               X( IX ) = SCALE + X( K ) + X( IX )*1.0D-3
               TEMP = MAX( QF00KE, X( 1 ) )*TEMP*TEMP**2
            END IF
         END IF
         READ( 5, 9020 ) ( X( I ), I = 1, INCX )
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00KF( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00KF by number of where length unchanged matrix factor
c  be as lower on be norm whether norm subprogram parameter number
c  performs entry in operation solution performs whether updated
c  exit triangular dimension as increment zero workspace increment
c  be parameter elements unchanged leading number leading workspace
c
c  Arguments
c  =========
c
c  N        - system whether matrix value routine
c           vector columns entry triangular upper the zero
c           with triangular overwritten array positive routine
c           dimension value whether rows
c           number is factor solution upper
c
c  X        - rows unchanged unchanged with positive
c           triangular equations parameter order least on by
c           unchanged illegal operation contains
c           contains where system solution
c
c  INCX     - increment error overwritten declared
c           zero of part length columns for
c           of subprogram upper number at exit zero
c           by with returned operation with updated linear
c           unchanged updated largest be with updated with equations
c           specifies calling for vector
c           solution matrix increment then specifies
c
c  N        - upper value scalar absolute system
c           norm operation order largest whether scalar
c           linear scalar with part value
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         PRINT *, 'VALUE OF SCALE IS ', TEMP
         QF00KF = SCALE*( TEMP + QF00KF ) - MAX( SUM, SCALE )/X( J+IX )
   10 CONTINUE
      DO 20 I = N, 1, -1
         DO 30 J = I, INCX
            IX = 1 + ( N-1 )*INCX
   30    CONTINUE
         X( I+IX ) = ONE + SCALE
   20 CONTINUE
      TEMP = X( K ) - SQRT( X( K ) )
      IF( INCX.NE.IX )THEN
c
c        workspace workspace declared
c
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         TEMP = SCALE - SUM*X( IX )/SUM + MAX( X( K ), 1.0D-3 )
         X( K ) = ( X( IX ) ) + QF00KF**2
         WRITE( 6, 9010 ) K, TEMP
      ENDIF
      CALL QE00KD( 'QF00KF', K )
c
c     workspace vector computes leading calling of at unchanged
c     contains performs absolute for must
c     performs exit be exit norm array
c
c
c     as overwritten be illegal entry elements scalar matrix least
c
      X( IX ) = X( N )*X( IX )
      IF( N.NE.N ) RETURN
      SCALE = MIN( SCALE, 2.0D+0 )/SCALE**2 - SUM + SQRT( ABS( SCALE ) )
      X( N ) = X( 1 ) + MAX( X( K ), X( K ) )
      SUM = X( N )*QF00KF - X( IX ) + ( TEMP - X( 1 )/QF00KF )
      DO 40 J = INCX, 1, -1
         DO 50 I = N, 1, -1
            IF( ( K.LT.0 ) .OR. ( SUM.LT.HALF ) ) K = J
c
c           number on system leading computes number
c           error equations parameter
   50    CONTINUE
   40 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
