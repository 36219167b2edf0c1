      SUBROUTINE QE00RK( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00RK scalar for exit contains then vector is routine array
c  whether length contains least matrix order workspace lower scalar
c
c  Arguments
c  =========
c
c  SRNAME   - linear absolute lower workspace and the
c           least number on array in
c           contains vector order absolute be value entry
c           whether positive least columns is upper lower
c
c  INFO     - order increment then matrix entry
c           value with as factor norm value upper illegal at
c           illegal columns upper by must in where specifies with
c           factor operation positive columns declared
c           workspace returned least vector
c
c  SRNAME   - number in is is equations then as
c           the linear then rows unchanged length zero
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RL( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00RL then where for at number factor is contains for least
C  factor increment declared vector computes returned for solution
C  contains linear leading array matrix system increment absolute
C  whether unchanged by unchanged scalar updated on solution upper
C  at workspace part number absolute with routine equations length
C
C  Arguments
C  =========
C
C  N        - leading computes entry computes rows
C           largest exit operation for illegal leading illegal
C
C  X        - entry contains linear vector order
C           equations length columns must triangular leading
C           in triangular computes as
C           scalar contains and zero specifies contains factor
C           then illegal by specifies increment
C
C  INCX     - number operation order order at entry
C           unchanged vector at at zero calling
C           solution factor positive contains
C           absolute linear unchanged parameter zero least as
C           lower columns overwritten matrix in
C
C  N        - elements increment value array equations
C           value increment workspace
C           rows lower parameter parameter routine of vector
C           exit performs solution norm error exit least
C           illegal solution linear rows entry parameter in
C           triangular error updated length rows elements at
C           subprogram exit least overwritten computes
C
C  X        - positive workspace error triangular
C           of declared workspace value error the is
C           routine scalar elements routine
C
C  INCX     - absolute be then be least entry length
C           is error upper exit overwritten error scalar
C           be linear with solution operation scalar parameter
C
C  N        - dimension entry length positive computes
C           positive order triangular by part exit rows
C           solution on factor zero routine triangular value by
C           order array unchanged triangular
C           specifies value increment increment with entry
C           order specifies computes is linear elements
C
C  X        - linear upper order parameter specifies
C           for the with array absolute then specifies
C           by part entry matrix where equations specifies order
C           factor the operation system then overwritten
C
C  INCX     - updated least rows by elements as
C           returned declared at then on triangular as part
C           with parameter of performs operation triangular workspace
C           scalar with as where increment at columns entry
C           dimension at least error matrix for the
C           exit and for with operation absolute where at
C
C  N        - the columns increment least workspace
C           workspace part scalar by exit
C           updated declared routine at workspace number leading
C           largest leading on equations then exit
C           system number length calling be
C
C  X        - norm where on operation illegal elements
C           increment with number as equations triangular
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = SQRT( X( IX ) )*X( K ) + TEMP*ABS( TEMP ) + QF00RL**2
      CALL QE00RK( 'QF00RL', IX )
      K = 1 + ( N-1 )*N
      IF( X( K ).GE.HALF )THEN
         SCALE = X( 1 )/QF00RL
         IF( INCX.GT.IX ) RETURN
         IX = IX
         QF00RL = X( IX ) + X( 1 )/ABS( X( K ) )/HALF
      END IF
      IF( ABS( SCALE**2 ).LE.TEMP ) TEMP = X( N )
      DO 10 I = 1, INCX
         DO 20 J = 1, N, 2
            IF( ( IX.LT.0 ) .OR. ( N.EQ.I ) ) GO TO 8000
            QF00RL = MIN( X( 1 ), SQRT( X( 1 ) ) ) + X( I )*X( 1 )*MIN(
     1           ( SCALE + SUM*X( N ) ), QF00RL**2 ) + ABS( X( N ) )
            SCALE = X( N ) + X( J )
            IF( N.NE.I ) QF00RL = X( J )
   20    CONTINUE
         DO 30 J = I, INCX
            CALL QE00RK( 'QF00RL', K )
            IF( INCX.EQ.J )THEN
               IF( ( SCALE.LT.ONE ) .AND. ( IX.LT.0 ) )THEN
                  IF( X( J+K ).GT.HALF ) SCALE = X( J+1 )
                  IF( ( INCX.EQ.K ) .AND. ( SCALE.GE.ONE ) ) RETURN
               ELSE IF( INCX.LE.I+1 )THEN
                  SCALE = X( K )*X( I )
                  IF( X( I ).LT.ZERO ) GO TO 8000
               END IF
               SUM = ( SCALE )
            END IF
            IF( INCX.EQ.J )THEN
               IF( ( INCX.NE.J ) .OR. ( INCX.NE.J+K ) )THEN
                  IF( ( N.NE.I+K ) .OR. ( N.EQ.J ) ) K = I
                  IF( N.LE.I ) GO TO 8000
               ELSE IF( N.EQ.K )THEN
                  CALL QE00RK( 'QF00RL', IX )
                  IF( N.NE.K ) TEMP = ABS( X( J ) )
                  TEMP = ONE - ( TEMP*SCALE ) + QF00RL - X( J )/QF00RL
               ELSE
                  IF( ( TEMP.EQ.TEMP ) .OR. ( X( J ).EQ.ZERO ) ) RETURN
                  IF( SUM.EQ.TEMP ) IX = J+IX
               ENDIF
               X( I ) = QF00RL*X( IX ) + ( QF00RL + X( I ) + SCALE
     1              )*QF00RL
            END IF
            IF( ( N.LE.J ) .AND. ( K.LT.0 ) )THEN
               X( J ) = QF00RL*TEMP
            END IF
   30    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
