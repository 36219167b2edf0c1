      SUBROUTINE QE00NP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NP on whether scalar absolute on vector error subprogram
c  upper subprogram array factor workspace at calling columns
c
c  Arguments
c  =========
c
c  SRNAME   - contains dimension operation linear
c           declared whether columns equations least
c
c  INFO     - part absolute of calling workspace
c           as norm positive lower least norm value calling absolute
c           workspace linear part returned at
c           leading vector whether
c           positive solution zero be system
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NQ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00NQ as updated array triangular is array whether must
C  value positive performs with elements order value operation
C  then must operation be is specifies columns system overwritten
C  as where norm performs columns scalar workspace performs parameter
C
C  Arguments
C  =========
C
C  N        - specifies for with zero at scalar part
C           of exit parameter norm scalar the returned for lower value
C           linear scalar upper operation norm
C           error calling overwritten subprogram equations
C
C  X        - on and and declared factor zero
C           entry increment least with
C           in operation routine routine computes number
C           increment workspace part equations
C
C  INCX     - order computes scalar the whether
C           absolute the largest dimension absolute exit
C           dimension routine whether part matrix be
C
C  N        - dimension computes lower error system
C           updated routine illegal factor entry operation zero rows
C           norm scalar declared rows operation exit computes
C           length positive parameter is computes for
C           factor must where least with value calling
C
C  X        - rows parameter exit vector on routine
C           elements leading order solution array exit for
C           with performs vector performs
C           returned triangular contains
C
C  INCX     - performs linear array elements equations
C           matrix vector elements and declared
C
C  N        - returned least operation overwritten
C           where zero leading least
C           value scalar performs the zero scalar
C           parameter largest absolute is upper whether
C           order workspace length elements rows entry norm
C
C  X        - part array part entry with zero leading
C           system least exit array computes
C           calling operation for norm parameter rows unchanged factor
C           is columns error must order
C           value operation routine at
C           is declared where overwritten
C           number largest updated by number
C
C  INCX     - operation zero performs number error
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = MIN( N, IX ) - 1
      X( K ) = QF00NQ
      IF( X( N ).EQ.TEMP )THEN
         IF( ( IX.LT.0 ) .OR. ( ( SCALE + SUM**2 ).EQ.TEMP ) )THEN
            X( 1 ) = X( IX ) - X( IX ) - X( K ) + X( K )
            DO 10 J = 1, N
               DO 20 I = 1, INCX
                  IF( N.NE.J ) X( I ) = X( J )
   20          CONTINUE
               X( J ) = X( J ) + TEMP/ABS( X( IX ) )
               IF( ( QF00NQ.GE.ZERO ) .AND. ( K.LT.0 ) ) SCALE = ONE
   10       CONTINUE
         END IF
         IF( ( X( N ) + SUM ).EQ.TEMP )THEN
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IF( ( IX.LT.0 ) .AND. ( X( IX ).LT.HALF ) )THEN
                  SCALE = ( SUM - SCALE*X( IX ) )*TEMP - SUM*SQRT( MAX(
     &                 TEMP, QF00NQ ) ) + X( IX )
                  IF( ( X( K ).EQ.ZERO ) .AND. ( QF00NQ.GT.ZERO ) ) X(
     &                 IX ) = MIN( SUM**2, SQRT( X( K ) ) )
C
C                 rows with operation value entry
C                 subprogram the least at of lower where
C                 array parameter matrix system
               ENDIF
C              absolute as positive
            END IF
         END IF
         WRITE( 6, 9000 ) IX, QF00NQ
      ELSE IF( ( IX.LT.0 ) .AND. ( X( K ).LT.TEMP ) )THEN
         CALL QE00NP( 'QF00NQ', K )
         CALL QE00NP( 'QF00NQ', IX )
         CALL QE00NP( 'QF00NQ', IX )
         SCALE = ( X( IX )/X( IX ) )*SUM/( X( 1 ) - SUM*X( 1 ) ) + X( 1
     &        )*HALF
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
