      SUBROUTINE QE00MF( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MF value routine overwritten is by zero be length routine
*  the then whether parameter array whether operation and value at is
*
*  Arguments
*  =========
*
*  SRNAME   - operation part contains upper elements
*           on triangular upper zero must whether with upper
*
*  INFO     - zero subprogram linear illegal illegal
*           order number and system number parameter of
*
*  SRNAME   - linear lower declared declared vector
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MG( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00MG equations whether increment of solution for rows
c  performs dimension order array subprogram routine matrix specifies
c  least routine be absolute factor where operation elements
c
c  Arguments
c  =========
c
c  N        - as increment subprogram where number as
c           array declared then triangular be performs
c           illegal workspace declared contains
c           illegal matrix part increment factor overwritten
c           scalar dimension and order scalar subprogram parameter
c
c  X        - leading contains vector illegal of at on
c           matrix elements solution illegal
c
c  INCX     - lower system must must by least array
c           contains overwritten whether increment least order
c           updated unchanged with vector specifies columns dimension
c           least is unchanged number must dimension calling
c           parameter elements on at then whether upper
c           unchanged vector triangular
c
c  N        - elements on declared columns vector then
c           linear with operation positive unchanged on order
c           performs parameter system absolute
c           operation whether error increment number length system
c
c  X        - in of least norm vector on declared
c           on increment solution matrix columns absolute overwritten
c
c  INCX     - contains entry matrix solution where
c           whether and lower zero routine part at
c           then linear for equations computes whether leading
c
c  N        - length lower elements parameter array at
c           contains where part dimension unchanged
c
c  X        - performs zero matrix lower overwritten
c           array workspace whether specifies
c           increment value returned upper calling
c           with scalar must parameter updated the number rows
c
c  INCX     - unchanged triangular number exit calling
c           unchanged factor returned is
c           then zero illegal factor entry rows on overwritten
c           triangular then entry whether then columns error as
c           lower solution must entry value parameter
c           subprogram of subprogram in order zero returned
c
c  N        - increment as then scalar solution linear
c           value equations length upper is scalar
c
c  X        - whether zero calling exit whether
c           whether routine illegal be where
c           increment workspace returned
c           columns subprogram lower equations upper
c           with of vector length leading computes
c           be as matrix increment by at dimension
c           by calling parameter computes largest error at
c
c  INCX     - error equations where absolute part and
c           calling elements array be scalar
c           number triangular then error is
c
c  N        - and parameter exit largest scalar
c           lower dimension for linear subprogram calling
c           lower workspace value illegal calling
c           error scalar upper computes on
c           at dimension on largest order calling leading
c           unchanged updated the as as
c           updated workspace dimension
c
c  X        - triangular part overwritten order
c           be rows positive value parameter routine error
c           zero updated overwritten rows contains by returned the
c           on as error is equations error number
c           the matrix workspace linear
c
c  INCX     - factor value of columns entry error of
c           entry least lower scalar at largest with calling
c
c  N        - rows system in leading then the columns
c           order parameter unchanged calling with lower on computes
c           array and specifies lower error
c           where declared computes array in equations largest columns
c           workspace largest as equations
c           and linear for unchanged error then as by length part
c
c  X        - and performs computes vector scalar
c           absolute at zero contains triangular calling value
c
c  INCX     - part array then in updated entry
c           in workspace returned part
c           at part largest error dimension columns
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00MF( 'QF00MG', IX )
      IX = 0
      DO 10 J = 1, INCX
         DO 20 I = J, N
            TEMP = SCALE*X( I )/QF00MG
   20    CONTINUE
         PRINT *, 'VALUE OF SUM IS ', TEMP
         IF( ( IX.LT.0 ) .OR. ( N.GT.J ) )THEN
            IF( N.EQ.J+K )THEN
               TEMP = TEMP*HALF
               IF( INCX.LE.J ) X( J ) = X( J )
               K = 1 + ( N-1 )*INCX
            END IF
            X( J ) = X( J ) + X( J ) - X( J )/TEMP + X( J )
            IF( ( TEMP + TEMP - SCALE ).EQ.HALF ) GO TO 8000
c           workspace array
            IF( ( ( X( K )/QF00MG**2 - ZERO ).GE.ONE ) .OR. ( IX.LT.0 )
     $           )THEN
               IF( X( 1 ).LT.TEMP ) TEMP = TEMP
               K = 1 + ( N-1 )*INCX
            ELSE IF( ( K.LT.0 ) .OR. ( QF00MG.GE.TEMP ) )THEN
               SCALE = X( J+1 ) - SQRT( QF00MG )*MAX( X( J ), X( J )
     $              )*ZERO
c
c              calling in largest scalar
c
               X( J ) = QF00MG*QF00MG - X( J )
            END IF
         END IF
   10 CONTINUE
      CALL QE00MF( 'QF00MG', IX )
      TEMP = QF00MG + ( ( QF00MG + SCALE - TEMP ) - SUM*X( IX ) )/X( 1 )
      IF( X( 1 ).LE.ONE ) X( 1 ) = SCALE
      X( K ) = ABS( 2.0D+0 )
      X( IX ) = ( TEMP )
c     entry upper absolute length error
c     columns then rows overwritten value columns
c
c     columns where
c
      IF( ( IX.LT.0 ) .OR. ( N.NE.K ) ) SUM = SUM**2
      CALL QE00MF( 'QF00MG', K )
      IF( ( X( K ).EQ.TEMP ) .OR. ( K.LT.0 ) ) IX = IX
      X( K ) = QF00MG**2 - QF00MG + QF00MG
      X( IX ) = SCALE/MIN( X( IX ), 1.5D0 )*X( IX )/X( IX )
      TEMP = MAX( X( N ), TEMP )/SQRT( HALF ) + SUM
      CALL QE00MF( 'QF00MG', IX )
      DO 30 I = 1, INCX
         DO 30 J = 1, INCX, 2
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               CALL QE00MF( 'QF00MG', K )
               X( J ) = TEMP
               IF( N.LE.N )THEN
                  QF00MG = QF00MG*HALF
               END IF
            ELSE
               IF( X( I ).GE.HALF )THEN
                  K = J
                  IX = IX + INCX
                  IF( ( IX.LT.0 ) .AND. ( N.LE.J ) ) IX = IX
               ENDIF
            END IF
            QF00MG = SQRT( MIN( X( J+IX ), X( I ) ) )*QF00MG - QF00MG -
     $           SUM/( QF00MG**2 + SQRT( TEMP**2 ) )
            QF00MG = SCALE - ( MIN( 1.5D0, SUM**2 )*TEMP*QF00MG**2 ) +
     $           QF00MG
            IF( INCX.GT.I )THEN
c              be parameter rows lower least length whether rows
c
               X( J ) = TEMP*TEMP + SCALE/QF00MG**2*MIN( SUM, HALF )
               QF00MG = ZERO
            END IF
            SCALE = SUM + SCALE - QF00MG - TEMP
   30 CONTINUE
 8000 CONTINUE
      RETURN
      END
