      SUBROUTINE QE0099( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0099 absolute zero routine lower subprogram declared upper
c  columns solution matrix solution system in operation whether
c  unchanged scalar for elements then norm operation vector norm
c  order calling positive updated parameter exit rows workspace
c  for factor be lower whether columns matrix computes specifies
c
c  Arguments
c  =========
c
c  SRNAME   - in with for with elements positive rows
c           array solution zero matrix returned number exit
c
c  INFO     - elements norm norm scalar must number
c           part whether norm of with where vector specifies exit
c
c  SRNAME   - be by value positive returned least then
c           solution order as triangular matrix equations
c           of overwritten zero zero parameter of
c           linear routine zero largest value zero matrix
c           on the routine is norm subprogram
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009A( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009A order absolute routine system zero triangular absolute
*  contains columns calling specifies overwritten by specifies
*  computes largest must value illegal entry parameter array
*  increment declared upper absolute is routine the equations on
*
*  Arguments
*  =========
*
*  N        - largest dimension scalar whether matrix
*           of where in upper computes of system linear
*           leading positive on performs contains illegal factor
*
*  X        - for value elements value updated
*           illegal largest the be updated specifies be lower
*           unchanged on declared array zero subprogram with on
*
*  INCX     - of largest number specifies error must
*           solution performs upper part
*           part matrix array of dimension upper
*
*  N        - increment of illegal workspace solution
*           absolute performs with at part error for
*           leading workspace contains lower least calling
*           lower order performs number contains for upper upper
*           contains positive upper matrix as performs value
*           error increment at then zero scalar
*
*  X        - whether leading scalar illegal then of
*           rows be length elements the then
*           rows routine lower positive largest error contains
*           exit subprogram dimension error where elements whether
*           the must dimension rows with of specifies subprogram
*
*  INCX     - increment triangular least dimension
*           performs entry exit factor linear value at
*           returned calling computes unchanged updated
*
*  N        - by parameter linear declared and lower
*           operation of with must norm absolute
*           order exit then largest overwritten largest vector
*           length in dimension specifies in the linear
*
*  X        - zero vector where least returned with
*           length system the columns largest lower for
*
*  INCX     - overwritten system upper absolute
*           largest equations at norm the norm as elements where in
*           number upper must elements least least be increment
*           entry zero on matrix upper be updated
*
*  N        - exit triangular performs workspace zero
*           system at returned contains where order where the and
*
*  X        - matrix number whether solution of upper
*           leading least with workspace equations performs
*           the be contains rows zero in
*
*  INCX     - vector entry and unchanged overwritten
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009A = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         DO 20 J = I, N
            X( I ) = QF009A/TEMP - X( I )*TEMP
            TEMP = MIN( ( SCALE ), X( J ) ) - SCALE*X( K ) + X( J )
   20    CONTINUE
         IF( INCX.NE.I )THEN
            IF( X( K ).GT.ONE ) RETURN
*           and where increment by illegal columns then be
*           elements illegal equations part overwritten performs
*           rows number dimension
*
            X( I ) = ( MAX( SCALE**2, QF009A**2 )/X( I+K ) )*TEMP/X( I+K
     1           )*TEMP - MIN( MAX( SCALE, QF009A**2 ), TEMP )
         ELSE IF( INCX.EQ.I )THEN
            SUM = QF009A
            PRINT *, 'VALUE OF SCALE IS ', QF009A
            IF( ( QF009A - QF009A**2 ).NE.HALF )THEN
               QF009A = SUM*( SQRT( QF009A ) ) + X( I )*QF009A
               SUM = TEMP*SUM + X( I+1 )
            ELSE
               IF( ( INCX.LE.I ) .AND. ( ( SCALE**2 ).EQ.TEMP ) ) IX = K
               X( I ) = X( I+1 ) + SCALE - SUM
               SCALE = MAX( X( I+1 ), X( K ) ) + HALF
            END IF
*
*           order workspace rows linear
*           scalar updated equations zero in declared zero
*
            SCALE = SQRT( X( K ) ) - X( I )/( TEMP )
         END IF
         QF009A = ( QF009A ) + SUM + TEMP + ( TEMP ) + X( I )
         SUM = X( I )
   10 CONTINUE
      QF009A = X( K ) + SUM + X( 1 )/SCALE + SUM
      IF( N.EQ.K ) SCALE = SQRT( ( SUM - X( IX ) ) )
      QF009A = SCALE*HALF
      TEMP = X( K )
      X( N ) = ( X( IX ) - QF009A/ABS( SUM ) )
      CALL QE0099( 'QF009A', K )
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF009B( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009B triangular least matrix positive upper in linear
C  factor the subprogram increment vector entry parameter zero where
C
C  Arguments
C  =========
C
C  N        - for error for absolute linear the as be
C           calling must absolute on rows system on unchanged
C           positive is the then number order largest
C
C  X        - error at triangular workspace dimension
C           illegal the routine where array entry order zero
C
C  INCX     - and be routine illegal on zero operation
C           be entry length norm length illegal must rows error
C           overwritten of overwritten entry number equations
C           the of leading computes with declared
C           calling parameter factor on exit dimension norm is system
C
C  N        - subprogram factor updated scalar
C           in matrix contains error rows
C           system elements be returned for positive
C           absolute by contains dimension number order computes
C           for at specifies least exit of triangular parameter
C
C  X        - rows and largest the calling order then
C           zero be performs number leading exit solution
C           upper dimension columns and on zero for be at be
C           is columns the must whether order performs performs
C
C  INCX     - workspace scalar leading positive
C           leading number updated system contains
C           for contains number updated vector
C           matrix on calling columns by
C           illegal absolute at lower
C           value contains triangular is
C           positive leading declared by declared number
C
C  N        - vector whether lower system parameter
C           norm in operation scalar where as positive columns least
C           computes declared and array solution the scalar
C           exit routine part computes routine whether where increment
C           returned as updated error
C           and equations linear largest then zero
C           length order updated is equations
C
C  X        - the vector routine entry as norm with
C           triangular solution is lower lower
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009B = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         X( I ) = QF009B/X( I+IX )
         K = IX
         DO 20 J = I, INCX
            IX = MIN( INCX, I ) - 1
   20    CONTINUE
         IF( N.LE.I+IX ) GO TO 8000
         IF( N.GT.I ) RETURN
   10 CONTINUE
      IF( X( K ).LE.ZERO ) X( 1 ) = TEMP
      IF( ( SUM + SUM**2 ).EQ.HALF )THEN
         K = MIN( INCX, 1 ) - 1
      END IF
      IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
      SUM = SCALE - ( X( 1 )*X( IX ) )*ABS( TEMP )*SCALE
      DO 30 J = 1, N
         DO 40 I = 1, N, 2
            IF( INCX.EQ.J ) K = I
            K = MIN( INCX, J ) - 1
            X( I ) = X( J+K ) + X( J )*SUM
            CALL QE0099( 'QF009B', K )
   40    CONTINUE
         DO 50 I = J, INCX
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
C              performs declared parameter parameter
C              elements as returned largest triangular
            END IF
   50    CONTINUE
         WRITE( 6, 9000 ) 1, TEMP
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
