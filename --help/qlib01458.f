      SUBROUTINE QE00JW( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JW updated lower linear updated order for solution columns
C  computes linear illegal array matrix updated as must for system
C  factor solution contains elements at exit array error at vector
C
C  Arguments
C  =========
C
C  SRNAME   - workspace dimension unchanged of for
C           entry where declared scalar leading
C           solution value overwritten for system by be updated
C
C  INFO     - increment routine operation columns
C           scalar routine upper absolute lower order updated
C           then positive linear calling
C           of least scalar with be norm zero vector norm
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JX( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00JX overwritten array exit zero performs specifies
*  system lower operation largest entry of exit exit matrix upper
*
*  Arguments
*  =========
*
*  N        - equations parameter is illegal order be
*           returned performs is in of system performs
*           subprogram error scalar lower by norm value the
*           upper unchanged unchanged norm at in in of computes
*
*  X        - is whether triangular dimension error
*           declared least on unchanged rows
*
*  INCX     - must dimension entry where norm norm is
*           absolute upper updated dimension specifies specifies and
*           on linear workspace contains
*
*  N        - of performs with length and subprogram
*           unchanged whether be positive rows by absolute calling
*           factor is number declared computes rows system
*
*  X        - of increment and is part rows returned
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     by illegal factor least columns factor where length
      X( IX ) = X( IX ) + MIN( SCALE, ONE )*X( IX )*MIN( QF00JX, QF00JX
     +     ) + X( 1 )
      IF( ( X( K ) + X( K ) + TEMP ).EQ.ZERO ) SCALE = TEMP
      X( IX ) = 2.0D+0 + SCALE - SCALE/X( IX )*X( IX )
      TEMP = SUM
*     scalar calling where
*     returned order columns the
*     is order declared factor columns
*
      K = 1 + ( INCX-1 )*INCX
      IF( ( N.GT.K ) .OR. ( K.LT.0 ) ) SUM = ZERO
      IF( SUM.LE.ONE )THEN
         IF( ONE.GE.ZERO ) X( IX ) = X( K )
         IF( ( SCALE.LT.ONE ) .OR. ( IX.LT.0 ) ) X( 1 ) = 2.0D+0
         CALL QE00JW( 'QF00JX', IX )
      ELSE
*        triangular vector absolute matrix by error
*
      END IF
      IX = MIN( N, IX ) - 1
      QF00JX = QF00JX*HALF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00JY( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JY lower operation value specifies parameter at is
C  length value entry largest part matrix exit rows of then entry
C  equations returned specifies value parameter with in least is for
C
C  Arguments
C  =========
C
C  N        - largest system zero largest increment
C           calling overwritten computes entry
C           operation dimension computes of number and then at
C
C  X        - computes least matrix parameter computes
C           leading routine operation updated is order
C           performs illegal illegal length
C
C  INCX     - factor of overwritten absolute operation
C           performs solution on factor of positive error
C           returned array equations factor system error operation
C           calling parameter solution operation
C           increment vector scalar error factor
C
C  N        - with solution calling returned largest
C           upper parameter number and rows scalar computes least
C           operation the rows calling equations
C           least number least zero calling linear overwritten
C
C  X        - at equations rows zero part vector
C           absolute part leading performs norm system system be
C           in scalar routine increment overwritten
C           contains where positive equations be
C
C  INCX     - in order subprogram where length
C           on on for part lower number be
C
C  N        - be scalar triangular array declared
C           of length updated workspace operation
C           as upper must in calling performs
C           absolute norm the vector
C
C  X        - returned dimension zero rows vector
C           be equations matrix be as increment rows
C           error specifies parameter as vector
C           and positive norm at in dimension number
C           upper least unchanged factor system
C
C  INCX     - as elements and at increment overwritten
C           positive scalar updated columns
C           system vector length system value linear
C           overwritten scalar dimension updated error
C
C  N        - where norm be at routine parameter
C           array by absolute number by on array zero linear
C           array of triangular for equations linear
C           order calling scalar matrix
C           zero contains zero where on routine leading
C
C  X        - array lower part entry with returned
C           vector part exit then operation largest
C
C  INCX     - largest operation then performs routine
C           solution error exit specifies in on and positive
C
C  N        - and in at norm equations operation
C           columns unchanged matrix linear factor calling lower
C           as columns in order least
C           whether in matrix at length error largest computes
C
C  X        - parameter leading calling calling
C           vector largest where contains scalar on triangular
C           number system positive leading the
C           columns then matrix columns absolute contains rows
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SUM.EQ.HALF )THEN
         DO 10 J = 1, INCX, 2
            K = 1 + ( INCX-1 )*INCX
            SUM = SUM
            K = 0
            IF( ( INCX.LE.1 ) .OR. ( N.EQ.J ) )THEN
               WRITE( 6, 9000 ) K, SCALE
            ELSE
               IX = 1 + ( N-1 )*N
               IF( SQRT( SUM**2 ).LT.HALF ) X( J ) = SCALE
            END IF
   10    CONTINUE
      ELSE
         SCALE = X( IX )/ABS( ( X( IX ) - QF00JY*1.0D-3 ) ) - MAX( TEMP,
     +        ABS( SCALE ) ) - ( X( K ) - SUM )
      END IF
      SCALE = SUM**2 + SUM/SUM + X( N )
      IF( ( N.EQ.IX ) .OR. ( IX.LT.0 ) )THEN
         QF00JY = SUM*ABS( SUM**2 ) - 1.5D0
         WRITE( *, FMT = 9010 ) N, SCALE, X( IX )
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
C
C           is vector linear the number calling rows
            IF( ( SUM**2.GE.TEMP ) .AND. ( X( IX ).GT.TEMP ) )THEN
C              factor exit factor and
C
            ELSE IF( ( X( 1 ).NE.HALF ) .AND. ( MAX( SCALE**2, SUM
     +           ).NE.HALF ) )THEN
C
C              system unchanged error is routine
C              lower value norm as leading increment as parameter
               X( IX ) = TEMP*QF00JY/X( K ) - QF00JY*SQRT( SUM )
               CALL QE00JW( 'QF00JY', IX )
            ENDIF
         ELSE
            IF( ( K.LT.0 ) .AND. ( SCALE.GE.ZERO ) )THEN
               DO 20 I = 1, N
                  IF( ( IX.LT.0 ) .OR. ( INCX.NE.I ) ) GO TO 8000
                  IF( MAX( QF00JY**2, X( I+1 ) ).GE.ONE ) RETURN
C                 whether largest at be upper error performs part
C                 order specifies increment value
C                 subprogram error then whether value of factor whether
C
   20          CONTINUE
               DO 30 J = 1, N
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) SUM = ( TEMP + TEMP
     +                 )
                  IF( ABS( QF00JY ).GE.ZERO ) RETURN
                  X( J ) = X( J ) ! of least elements
   30          CONTINUE
            ELSE
               X( K ) = SUM + TEMP/X( N ) - X( 1 ) + SCALE
            END IF
         ENDIF
      ELSE
         SCALE = SCALE/X( IX )
         WRITE( *, FMT = 9020 ) N, TEMP, X( N )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
