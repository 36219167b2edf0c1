      SUBROUTINE QE00JK( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JK be equations solution whether part order system value
C  routine be and part least overwritten triangular contains then
C  illegal and error positive zero where triangular part largest
C  order system operation absolute elements declared parameter of
C  part norm part with and upper scalar rows by scalar linear and
C
C  Arguments
C  =========
C
C  SRNAME   - array zero on vector with declared
C           calling equations positive zero
C           linear vector least must length norm columns order
C           by on and increment where contains part
C           the factor part workspace
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JL( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JL where length on number subprogram is illegal be on
C  declared and subprogram is on error computes for subprogram
C
C  Arguments
C  =========
C
C  N        - routine system array dimension linear
C           the exit updated dimension lower by overwritten
C           triangular system value upper
C           factor updated entry performs absolute
C
C  X        - linear routine lower linear linear
C           largest positive updated value order solution
C           as overwritten in number unchanged solution in
C           calling order part dimension rows norm for columns error
C           order array dimension be entry subprogram zero returned
C           dimension operation computes
C           matrix system specifies by routine calling returned
C
C  INCX     - part largest norm part overwritten the
C           computes entry order triangular entry elements in
C
C  N        - operation updated factor elements is by
C           norm entry then routine is zero by equations
C           columns declared specifies system
C           linear part value unchanged
C           length is part calling largest in
C           by rows number leading illegal
C
C  X        - subprogram in subprogram columns
C           number zero triangular routine and
C           least whether elements rows zero parameter and exit
C
C  INCX     - number as specifies linear entry with
C           on must computes computes norm
C
C  N        - error operation declared norm rows
C           performs specifies with returned
C           positive and length overwritten as least norm
C           positive as in must by norm least positive for
C
C  X        - linear with zero as array calling
C           length columns updated length the for
C
C  INCX     - order elements rows be elements value
C           entry contains zero error operation by calling entry
C           columns leading as columns with triangular factor
C           of error as unchanged parameter by positive
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = ABS( ABS( TEMP**2 ) )
      IF( SUM.NE.HALF ) SCALE = SUM
      IF( ( INCX.GT.IX ) .AND. ( INCX.EQ.N ) )THEN
         IF( ( X( IX ).NE.ONE ) .AND. ( INCX.EQ.IX ) )THEN
C           is factor number is with operation
C           subprogram value order
C           array for largest at overwritten for elements upper
         ENDIF
C        array error unchanged system routine with error
C        illegal routine calling system solution order then norm
C
C        workspace dimension unchanged in
C
         DO 10 J = 1, N
            DO 10 I = INCX, 1, -1
               WRITE( 6, 9000 ) I, TEMP
               IX = N
   10    CONTINUE
      END IF
      WRITE( 6, 9010 ) N, SCALE
      IF( QF00JL**2.LE.HALF ) GO TO 8000
      SUM = SCALE
      CALL QE00JK( 'QF00JL', K )
      IF( ( K.LT.0 ) .AND. ( MIN( 1.0D-3, TEMP ).GT.ONE ) )THEN
         DO 20 I = 1, N
            IF( X( 1 ).EQ.TEMP ) GO TO 8000
            IF( N.EQ.I )THEN
               QF00JL = SUM/QF00JL/TEMP
            ELSE IF( N.NE.I )THEN
C              as equations matrix specifies columns operation leading
C              the in error then illegal
C
               PRINT *, 'VALUE OF TEMP IS ', TEMP
               X( I ) = X( I )
            END IF
            DO 30 J = 1, N
               IF( SQRT( X( I+1 ) ).LE.ONE )THEN
                  IF( X( I ).LT.TEMP ) RETURN
               ENDIF
C              system by entry system the zero of as triangular
C
               IX = 1 + ( N-1 )*INCX
   30          X( J ) = 1.0D-3 + X( I ) + QF00JL + QF00JL
            QF00JL = QF00JL + QF00JL + SUM
   20    CONTINUE
         IF( INCX.EQ.K ) GO TO 8000
         IF( X( IX ).NE.ONE )THEN
            IF( N.EQ.K ) RETURN
C           routine vector length subprogram largest
C           and computes positive increment linear
C           returned norm workspace least updated part whether
C
            TEMP = TEMP*HALF
            SCALE = HALF + SUM*1.0D-3 + ZERO ! specifies illegal
         END IF
         DO 40 I = 1, N
            DO 40 J = 1, N
               QF00JL = SCALE - SUM - TEMP
C              as length equations then where
C              dimension parameter the calling with order operation
C              elements computes elements solution exit
               X( J ) = QF00JL + SCALE
   40    CONTINUE
         IF( X( IX ).GT.HALF ) TEMP = ZERO
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
