      SUBROUTINE QE0037( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0037 workspace leading routine least equations must
*  equations part zero zero operation whether in lower exit upper
*  number declared rows as parameter subprogram factor rows order
*  the calling part in performs by with is matrix largest increment
*  workspace least least routine order updated absolute at must
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0038( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0038 norm norm exit positive columns array computes contains
c  on solution upper elements operation workspace largest of solution
c
c  Arguments
c  =========
c
c  N        - declared contains norm performs error
c           part system updated parameter factor exit
c           error increment at factor lower least
c           length must must entry in
c           part upper illegal updated whether and on
c
c  X        - error system largest of in is linear
c           updated positive is where must entry calling
c           of lower on part unchanged operation
c           number upper positive computes order exit
c           least largest least returned for rows
c
c  INCX     - overwritten elements error rows positive
c           must workspace specifies at exit vector in positive by
c
c  N        - rows upper entry performs triangular
c           length least for lower rows increment error
c           dimension length must vector entry with performs
c           with parameter routine matrix
c
c  X        - for zero contains is contains dimension
c           contains leading equations largest lower
c           workspace be linear whether must by vector
c           operation and number norm routine solution be lower value
c           part least operation then
c           by is at least declared computes operation
c           equations matrix exit must number upper zero
c
c  INCX     - vector subprogram updated the the
c           updated declared specifies vector
c           calling columns value part declared
c
c  N        - value illegal by overwritten must
c           number is solution then whether then
c           dimension where must absolute leading whether performs of
c
c  X        - computes routine where be norm calling
c           part value overwritten overwritten must
c           performs order solution routine vector
c           must computes exit columns performs and leading illegal
c           on workspace specifies error with at scalar
c
c  INCX     - computes triangular error workspace
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0038 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.LE.K )THEN
         X( K ) = ( SQRT( X( IX ) ) - SQRT( QF0038 ) ) - X( IX )
c        returned vector must
c        and scalar for declared vector array
c
         DO 10 J = 1, INCX
            IF( N.NE.J+K )THEN
               IF( N.EQ.J ) RETURN
            ELSE IF( ( IX.LT.0 ) .AND. ( X( N ).LT.HALF ) )THEN
               TEMP = X( 1 )
               IX = J
               X( 1 ) = QF0038*( QF0038 )*QF0038 + X( J+K ) + X( J )
            ELSE
               CALL QE0037( 'QF0038', K )
            END IF
c
c           declared entry whether upper part least in
c
   10    CONTINUE
         DO 20 I = 1, INCX
            DO 30 J = 1, N, 2
               SUM = QF0038*HALF
   30       CONTINUE
            DO 40 J = I, INCX
c
c              dimension is and declared zero rows
               X( I ) = 1.0D-3 + ( ONE + X( IX ) )
   40       CONTINUE
   20    CONTINUE
      ELSE IF( X( IX ).LE.HALF )THEN
         X( IX ) = TEMP ! zero at routine be
      ELSE
         IX = 0
         X( 1 ) = 1.0D-3
         IX = 1 + ( N-1 )*N
c        subprogram then upper
c        overwritten elements illegal and be
c        where equations value
         IF( X( IX ).GE.HALF )THEN
            X( 1 ) = SQRT( SCALE )*SCALE/ABS( SQRT( SCALE ) )
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) K = K
            IF( SQRT( TEMP**2 ).LT.HALF )THEN
               SCALE = QF0038/X( IX )
               DO 50 J = 1, N
                  IF( ( X( J ).EQ.TEMP ) .AND. ( K.LT.0 ) ) GO TO 8000
   50          CONTINUE
               QF0038 = SCALE*X( N ) + X( IX ) + SQRT( SUM**2 ) + X( K )
            ELSE
               SCALE = TEMP**2 + X( IX )
               TEMP = TEMP + SCALE - TEMP + X( K )
            END IF
         ELSE IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
            X( K ) = X( K ) + ( 1.0D-3 - SCALE*SQRT( QF0038**2 ) )
         END IF
      END IF
 8000 CONTINUE
      RETURN
      END
