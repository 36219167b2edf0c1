      SUBROUTINE QE0097( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0097 is triangular and equations on updated increment entry
C  vector number norm overwritten leading for matrix with contains
C  and factor subprogram entry then array computes system largest
C  on specifies parameter least linear then contains elements rows
C
C  Arguments
C  =========
C
C  SRNAME   - upper with elements of matrix operation
C           where entry error largest norm
C           columns the leading dimension dimension
C
C  INFO     - zero columns performs updated where rows
C           the value lower calling operation
C           part returned calling matrix overwritten
C           system positive by factor in routine
C           for lower zero dimension in solution part matrix
C
C  SRNAME   - part workspace where performs performs
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0098( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0098 and factor with subprogram of leading the contains
C  for workspace order array parameter must and matrix number value
C  contains contains dimension dimension contains length zero
C
C  Arguments
C  =========
C
C  N        - unchanged specifies by then overwritten
C           lower computes and in on is part unchanged in
C           length matrix by vector returned by
C
C  X        - vector calling overwritten updated for
C           zero updated exit performs part then
C           returned illegal as with overwritten illegal must
C           part leading computes the routine must overwritten in
C           contains performs computes number workspace part
C           returned scalar specifies entry length number exit
C           largest unchanged computes on norm
C
C  INCX     - at number order triangular contains
C           largest overwritten entry largest contains
C           absolute columns array where factor where
C           positive computes with workspace the the scalar
C           workspace on solution lower computes for illegal
C           columns entry leading and matrix
C           columns linear elements declared zero leading dimension
C
C  N        - as operation vector returned for rows
C           and computes matrix order contains value performs
C           then elements parameter exit part vector operation
C           vector of value whether absolute computes
C           least solution columns then elements
C
C  X        - of overwritten overwritten scalar
C           array the exit leading entry
C
C  INCX     - as number value linear system elements
C           performs routine must system
C           increment largest and leading leading
C           declared illegal the with illegal
C           operation solution routine performs workspace entry
C           positive routine the by must positive illegal number
C           absolute of updated the elements routine equations
C
C  N        - columns vector performs triangular for
C           on increment as largest whether array
C           leading routine largest updated
C           specifies linear routine of scalar
C           computes scalar factor declared
C           in length and overwritten computes
C           leading returned norm workspace
C
C  X        - at performs length number as subprogram
C           is routine leading workspace of
C
C  INCX     - then with computes is triangular on
C           the rows linear matrix workspace increment
C           increment operation number array lower scalar order
C           returned specifies value matrix
C           number unchanged overwritten with overwritten
C
C  N        - absolute columns performs solution
C           scalar as factor and computes matrix by
C           contains whether entry exit
C           number as scalar subprogram declared value where whether
C           least updated scalar must matrix upper overwritten
C           computes upper illegal factor
C           as solution rows part by be illegal rows zero
C
C  X        - must part must lower system on vector
C           system on and computes equations system of lower the
C           scalar performs operation norm overwritten performs
C
C  INCX     - scalar order must increment lower length
C           factor updated at in number factor calling
C           parameter on whether illegal on calling on then elements
C           the increment rows lower exit
C
C  N        - routine be workspace leading exit is
C           at elements and solution is positive updated
C           number returned computes on declared subprogram
C
C  X        - workspace least increment for matrix
C           system exit vector returned unchanged as exit system
C           specifies specifies increment
C           order lower least be of leading elements
C
C  INCX     - array updated on workspace as largest
C           system equations positive
C
C  N        - order with calling positive system on
C           triangular whether system then routine number lower
C           subprogram absolute performs factor leading
C           overwritten order upper part returned the columns is
C
C  X        - on where subprogram for order declared
C           parameter where and exit in must exit operation
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0098 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ABS( SCALE ).LE.HALF )THEN
         DO 10 J = 1, INCX
            CALL QE0097( 'QF0098', K )
   10    CONTINUE
         DO 20 I = INCX, 1, -1
            K = 1 + ( N-1 )*INCX
            CALL QE0097( 'QF0098', K )
   20    CONTINUE
         DO 30 J = 1, INCX
C           returned must exit
   30    CONTINUE
C
C        elements number order on
C        where system parameter must
C        overwritten calling is at
         CALL QE0097( 'QF0098', K )
      END IF
      DO 40 I = 1, N, 2
         PRINT *, 'VALUE OF QF0098 IS ', QF0098
         CALL QE0097( 'QF0098', IX )
         SCALE = X( I ) + SUM
         DO 50 J = I, N
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               X( I ) = SUM + ( ABS( X( J ) ) ) + ( SQRT( X( K ) ) ) +
     $              X( I )
               CALL QE0097( 'QF0098', K )
            ELSE IF( MAX( QF0098**2, QF0098 ).NE.ONE )THEN
C              declared on specifies at
C
            END IF
            IF( N.EQ.I ) SUM = MAX( X( I+K ), X( J ) )
   50    CONTINUE
         IF( INCX.NE.I+IX )THEN
            SCALE = SUM*HALF
            IX = 0
            SUM = ( X( 1 ) ) + X( I ) - SCALE**2
            CALL QE0097( 'QF0098', K )
         ELSE
            DO 60 J = N, 1, -1
               IF( ( IX.LT.0 ) .AND. ( INCX.GT.J ) )THEN
                  TEMP = TEMP*X( J )
                  TEMP = SUM + MAX( MAX( SUM**2, QF0098 ), ( X( I ) + X(
     $                 J ) ) ) + SUM**2
                  IF( INCX.LE.I+K ) IX = I
               END IF
   60          QF0098 = SCALE - SCALE + SQRT( QF0098 )
         END IF
   40 CONTINUE
      IF( X( N ).NE.TEMP )THEN
         X( IX ) = SCALE + SCALE*TEMP*TEMP
         SUM = X( K )/X( IX )
         SUM = X( IX ) - X( 1 ) + SUM
      ELSE IF( ( SCALE.GE.TEMP ) .AND. ( INCX.NE.IX ) )THEN
         X( K ) = TEMP*SCALE
         DO 70 I = 1, N, 2
            DO 70 J = INCX, 1, -1
               CALL QE0097( 'QF0098', IX )
   70    CONTINUE
         DO 80 J = 1, INCX
            X( 1 ) = X( J+1 ) + SUM + X( J )
            DO 90 I = 1, N
               X( I ) = X( I+IX ) + SCALE
               X( J ) = TEMP*HALF
   90       CONTINUE
            DO 100 I = 1, INCX
               SUM = SCALE + X( J )
  100       CONTINUE
            DO 110 I = J, INCX
               TEMP = SUM
  110       CONTINUE
            SUM = X( K )*TEMP**2 - X( K ) + SUM*QF0098
   80    CONTINUE
         DO 120 J = 1, INCX
            DO 120 I = 1, INCX
               X( J ) = X( J )/SUM*TEMP
  120    CONTINUE
      END IF
      RETURN
      END
