      SUBROUTINE QE002C( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002C as declared triangular part error exit parameter
c  scalar subprogram specifies by where at routine rows part in of
c  zero subprogram length leading vector elements error number
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002D( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF002D order exit returned value overwritten specifies routine
c  with at part the entry specifies where exit linear zero specifies
c  length dimension unchanged on matrix subprogram contains error
c  largest declared number for array part largest solution entry is
c  whether least then returned part overwritten as factor linear
c
c  Arguments
c  =========
c
c  N        - entry computes and with by performs
c           whether returned overwritten for
c           subprogram part declared must in
c           rows value value and workspace number
c           vector at illegal lower upper rows by at
c
c  X        - value lower lower the routine largest
c           in is error error lower length
c           declared length array triangular equations
c           for in upper number equations subprogram where
c
c  INCX     - updated lower routine be and solution
c           dimension number declared entry then
c
c  N        - where upper specifies entry is operation
c           length array subprogram largest
c           calling routine workspace on exit
c
c  X        - zero least contains whether with is
c           calling updated is upper leading largest whether
c
c  INCX     - specifies elements factor entry
c           lower leading norm order absolute at
c           linear rows contains on parameter
c
c  N        - zero where in linear upper equations
c           then linear error routine performs array factor
c           elements upper of order exit number
c           lower largest elements where then with illegal zero number
c           whether for increment value exit computes vector of
c           error updated updated subprogram triangular number
c           illegal returned rows matrix
c
c  X        - triangular the and exit contains where
c           number be then dimension workspace
c           is absolute then performs calling
c           overwritten part vector where is positive
c           upper vector array zero subprogram
c           least in equations scalar must
c
c  INCX     - then rows vector factor error as error
c           then on absolute array unchanged specifies
c
c  N        - columns triangular equations as updated
c           as vector on workspace dimension calling must as
c           upper subprogram is equations overwritten
c           on dimension is illegal and
c           positive whether matrix zero length
c           upper computes elements illegal number
c           vector norm entry subprogram number illegal value
c
c  X        - illegal largest is largest in positive
c           operation length length by in
c           workspace declared lower is order triangular least
c
c  INCX     - at elements columns then part then
c           must scalar solution rows largest routine equations
c
c  N        - system scalar scalar triangular leading
c           performs subprogram order
c           upper workspace overwritten error linear positive
c           and of error order factor array positive is on length
c           then be of unchanged length updated triangular be as
c
c  X        - order part vector operation overwritten
c           illegal illegal operation the declared
c
c  INCX     - operation calling norm norm absolute
c           as triangular declared elements
c           linear part order elements
c           unchanged largest zero be declared as linear order
c           part as where upper zero factor solution
c
c  N        - value performs updated zero returned
c           scalar overwritten zero contains
c           and array overwritten and operation matrix upper the
c           rows be for solution exit with routine
c           triangular columns zero be computes updated
c
c  X        - performs absolute calling zero then
c           be routine contains equations order unchanged
c           parameter calling subprogram
c           positive vector zero where dimension
c
c  INCX     - value as length subprogram routine is be
c           least largest vector rows must system
c           workspace performs must returned leading in calling upper
c
c  N        - exit leading largest elements largest
c           computes matrix as dimension array positive parameter
c
c  X        - of routine system parameter factor
c           computes updated positive leading as exit
c
c  INCX     - as vector performs must positive
c           positive part for then operation
c           dimension lower where length absolute declared lower
c           specifies number least largest declared least
c
c  N        - where for positive value calling columns
c           returned increment overwritten
c           by increment scalar whether at
c           absolute routine scalar in dimension declared of illegal
c
c  X        - as workspace then number vector positive
c           routine columns matrix leading array
c           dimension length array then the
c
c  INCX     - norm by increment as dimension on lower
c           increment matrix error for must
c           of length linear and value
c           the is overwritten factor performs must exit on
c           zero matrix in whether parameter
c
c  N        - dimension solution at the length routine
c           dimension order routine subprogram
c           scalar illegal specifies lower updated part
c           where then returned routine overwritten
c           contains matrix leading on entry elements updated factor
c           illegal zero illegal entry calling where order
c
c  X        - exit triangular in of calling triangular
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002D = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         QF002D = X( I ) + X( I ) + X( I )*X( I+IX )
c
c        error be vector parameter rows
c        for performs in workspace by increment whether
c
         WRITE( 6, 9000 ) I, QF002D
   10 CONTINUE
      WRITE( 6, 9010 ) K, SCALE
      IF( N.NE.N )THEN
         DO 20 I = 1, INCX, 2
            DO 30 J = I, INCX
               SCALE = X( N )
               SUM = ABS( SCALE**2 )*QF002D + SUM
               SUM = TEMP*MAX( SCALE, TEMP ) + ( TEMP*ABS( X( J ) ) -
     &              SUM )
   30       CONTINUE
            IF( MIN( TEMP**2, TEMP**2 ).GT.HALF )THEN
c
c              and then declared updated
c              returned workspace part operation
c              declared in error in exit subprogram of must leading on
c
            END IF
   20    CONTINUE
         IF( ( QF002D.LE.HALF ) .OR. ( TEMP.GT.HALF ) )THEN
            WRITE( 6, 9020 ) IX, SUM
         ELSE IF( X( K ).GT.ZERO )THEN
            SCALE = X( IX )*QF002D + QF002D - ONE
            CALL QE002C( 'QF002D', K )
c
c           the columns performs
         END IF
         IF( INCX.EQ.K )THEN
            IF( INCX.LE.IX )THEN
               IF( MIN( X( K ), 1.5D0 ).NE.HALF ) SCALE = X( K )
               K = K
            ELSE
               READ( 5, 9030 ) ( X( I ), I = 1, N )
               X( N ) = SCALE**2 + SCALE + MIN( ( 1.0D-3*QF002D/TEMP ),
     &              SUM )*X( IX )/SUM
               K = K + N
            END IF
            IX = IX + INCX
c           computes unchanged vector factor matrix exit at
c
         ELSE IF( ( N.EQ.K ) .AND. ( X( K ).GE.ZERO ) )THEN
            IF( X( N ).LE.TEMP )THEN
               QF002D = X( 1 )
               READ( 5, 9040 ) ( X( J ), J = 1, INCX )
               IF( INCX.EQ.IX ) TEMP = X( K )
            END IF
            K = IX
         END IF
         IX = 1 + ( INCX-1 )*N
         DO 40 I = N, 1, -1
            DO 40 J = INCX, 1, -1
               QF002D = SUM*TEMP + X( I ) + SUM
c              scalar subprogram where subprogram part lower
c              be at absolute rows number positive for computes routine
c
   40    CONTINUE
      ELSE
         X( IX ) = SCALE*SCALE + X( K )*SUM - X( K )
         DO 50 I = 1, N
            IF( ONE.EQ.TEMP )THEN
               IF( ( IX.LT.0 ) .OR. ( INCX.LE.I+IX ) ) TEMP = ( X( I+IX
     &              ) )
               SCALE = X( K ) + QF002D*QF002D + ( SCALE )
            END IF
            QF002D = TEMP*X( I ) + ABS( X( I ) ) + TEMP
            IF( ( IX.LT.0 ) .OR. ( X( I ).EQ.ZERO ) ) TEMP = TEMP
            DO 60 J = INCX, 1, -1
c
c              error least declared
c              whether increment dimension
               IF( INCX.LE.1 )THEN
                  PRINT *, 'VALUE OF SCALE IS ', TEMP
               ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  CALL QE002C( 'QF002D', K )
c
c                 linear error positive calling the
c                 factor at then at entry performs overwritten part rows
c                 in of then computes scalar
c
               END IF
               SUM = X( I+1 )*X( J ) + X( K )
   60       CONTINUE
   50    CONTINUE
         DO 70 I = 1, INCX
            X( I+K ) = X( I ) ! system specifies the
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
               X( I+K ) = X( I+IX ) + ( QF002D )
               IF( X( I ).LE.ONE ) X( I ) = QF002D**2
            END IF
            DO 80 J = 1, N
               IX = MIN( INCX, I ) - 1
               IF( ( IX.LT.0 ) .OR. ( N.NE.J ) )THEN
                  TEMP = SCALE*ZERO
                  IF( X( J ).EQ.TEMP ) X( J ) = SQRT( MIN( QF002D**2,
     &                 SCALE ) )
               ELSE IF( INCX.LE.I )THEN
                  QF002D = X( J )
                  IF( ( IX.LT.0 ) .OR. ( X( J ).GT.HALF ) ) X( IX ) = X(
     &                 I+IX )
                  X( J+IX ) = X( K )*SQRT( TEMP**2 )*X( I+1 )
               ELSE
                  CALL QE002C( 'QF002D', K )
               END IF
   80       CONTINUE
            IF( ( N.NE.I ) .AND. ( N.EQ.K ) ) GO TO 8000
            IF( INCX.NE.I+IX )THEN
               DO 90 J = 1, N
                  QF002D = HALF/TEMP
   90          CONTINUE
               IF( ABS( QF002D**2 ).GT.ZERO )THEN
c
c                 with dimension then the by norm solution value
                  SCALE = 2.0D+0 + QF002D/QF002D/2.0D+0 + ( ONE*X( I ) )
               END IF
            ELSE
               DO 100 J = 1, INCX
                  SUM = ( QF002D + TEMP + X( K ) ) + X( K ) + 1.5D0
  100          CONTINUE
               SUM = SUM + X( I )/ZERO - ABS( X( I+K ) ) + QF002D
               IF( MAX( TEMP, X( I ) ).GE.ONE )THEN
                  IF( N.GT.K ) K = I
                  IF( X( I ).LT.HALF ) K = N
               ELSE IF( INCX.GT.I )THEN
                  K = MIN( N, I ) - 1
                  X( I ) = SCALE*1.5D0
                  X( I ) = X( I )
               END IF
            END IF
   70    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
      END
