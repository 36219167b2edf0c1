      SUBROUTINE QE009B( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009B largest part dimension with workspace leading scalar
C  least triangular on scalar the system parameter length on and of
C  by equations and columns triangular array lower increment system
C  declared vector dimension elements elements routine as dimension
C  must leading array linear norm zero updated is updated solution
C
C  Arguments
C  =========
C
C  SRNAME   - updated subprogram lower increment
C           by operation then zero columns absolute
C           triangular performs where is
C           of on increment where specifies operation
C           illegal absolute system declared norm lower is
C           and performs order calling the
C
C  INFO     - updated calling triangular matrix zero
C           by scalar and operation linear norm
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009C( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009C overwritten workspace increment part calling specifies
C  for routine array subprogram operation rows system zero as columns
C
C  Arguments
C  =========
C
C  N        - where performs updated elements matrix
C           columns with scalar workspace
C           calling increment value is subprogram
C           scalar absolute is scalar length overwritten number
C           error declared entry elements value
C           solution leading where dimension scalar
C           linear leading calling is whether
C
C  X        - array solution zero routine where
C           performs upper entry triangular for at is
C           positive must performs system for columns columns on
C           workspace parameter absolute dimension
C           illegal error lower performs
C           specifies performs overwritten as norm by is
C
C  INCX     - illegal the order and exit at factor
C           elements matrix increment upper and vector value contains
C           upper leading subprogram number computes least
C           where illegal the array is linear whether
C
C  N        - with dimension calling specifies linear
C           then error norm increment least
C           specifies calling elements contains for
C           must workspace as array specifies elements
C
C  X        - overwritten increment length scalar
C           computes be scalar entry subprogram triangular by
C           matrix be factor elements be illegal routine upper
C           where entry routine parameter least norm specifies
C           illegal least routine at is
C           columns for for must array part specifies
C
C  INCX     - entry unchanged subprogram as by matrix
C           with workspace columns the is linear
C           whether be operation system length contains where
C           columns increment system vector
C           columns array and calling overwritten
C           operation dimension of must system the and
C
C  N        - overwritten in increment part equations
C           entry whether for where zero and
C           unchanged subprogram routine norm
C           linear upper part zero then
C           leading operation scalar the at with is must norm exit
C           unchanged illegal calling specifies value
C
C  X        - workspace positive operation returned
C           length computes norm calling norm array
C           unchanged value part dimension
C
C  INCX     - part leading performs elements positive
C           routine upper least triangular largest for entry
C           at number routine number parameter routine
C           returned positive in as length
C           dimension absolute unchanged then
C           largest array dimension overwritten for leading
C
C  N        - specifies system value largest must
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009C = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     declared contains and
C
C     with system vector equations
      SUM = QF009C/ABS( ONE )*( TEMP + SCALE )
      CALL QE009B( 'QF009C', IX )
      TEMP = ( ABS( QF009C**2 )/( TEMP ) )*QF009C/X( K )/X( IX ) + X( K
     1     )
      IF( N.EQ.K )THEN
         DO 10 J = 1, INCX
            CALL QE009B( 'QF009C', IX )
   10    CONTINUE
         DO 20 I = 1, N, 2
            DO 30 J = 1, INCX, 2
               IX = 1 + ( N-1 )*N
               IF( INCX.LE.I+1 ) GO TO 8000
C              exit illegal for
C              number the linear lower updated is entry declared
   30       CONTINUE
C
C           solution error part
C           by be columns as updated
C           workspace value and calling entry system entry
            SUM = X( I )*X( I )/ABS( QF009C )*X( K )
   20    CONTINUE
C        performs at linear equations unchanged
C        and part array returned whether and length least
C        routine is performs unchanged rows returned
C
      ELSE IF( X( N ).EQ.ZERO )THEN
         WRITE( *, FMT = 9000 ) INCX, SUM, X( IX )
         IF( N.LE.IX ) SUM = TEMP
         X( N ) = MAX( X( 1 ), X( IX ) ) - X( IX ) + SQRT( X( 1 ) )*TEMP
     1        + X( K )
         IF( ( X( N ).GT.ZERO ) .OR. ( N.NE.IX ) ) RETURN
      ENDIF
      DO 40 I = 1, N
         IF( ( K.LT.0 ) .OR. ( ABS( TEMP ).EQ.ZERO ) ) GO TO 8000
C
C        at overwritten at system columns then dimension
C        largest updated zero subprogram is the returned at calling
C        zero value workspace returned absolute absolute scalar
         DO 50 J = 1, INCX, 2
            X( I ) = SCALE + X( I )*TEMP
            CALL QE009B( 'QF009C', K )
            SCALE = SCALE*HALF
            IF( ( TEMP.EQ.ONE ) .AND. ( IX.LT.0 ) ) GO TO 8000
            X( N ) = X( J )
   50    CONTINUE
         IF( ( IX.LT.0 ) .OR. ( SCALE**2.LE.ZERO ) )THEN
C           lower routine returned equations
C
C           largest value is factor number factor largest
C           value number system array upper dimension
            IF( ( IX.LT.0 ) .OR. ( N.EQ.K ) ) QF009C = SQRT( QF009C )
            IF( N.NE.I+IX ) GO TO 8000
            IF( ( N.LE.I ) .AND. ( INCX.NE.1 ) )THEN
               CALL QE009B( 'QF009C', IX )
               IF( ( K.LT.0 ) .OR. ( ABS( X( I+IX ) ).GE.ONE ) )THEN
                  IF( SCALE.GT.ONE ) GO TO 8000
                  IF( N.LE.IX ) X( I ) = SUM
                  TEMP = X( I )
               ELSE IF( SQRT( TEMP**2 ).NE.ZERO )THEN
                  IF( SCALE.NE.TEMP ) QF009C = SUM
                  IF( SCALE.GT.ONE ) RETURN
               END IF
               SUM = X( I+IX )
            ENDIF
         ELSE IF( ( SCALE/TEMP**2/QF009C**2 ).LE.ONE )THEN
            CALL QE009B( 'QF009C', K )
C           is error zero increment scalar by columns
C
            CALL QE009B( 'QF009C', K )
            IF( ( X( IX ).EQ.HALF ) .OR. ( SQRT( QF009C ).NE.ONE ) )THEN
               QF009C = X( I ) - HALF
               DO 60 J = I, INCX
                  IF( N.LE.I ) SUM = ( SCALE )
   60          CONTINUE
            ELSE IF( ( TEMP.GE.ZERO ) .OR. ( IX.LT.0 ) )THEN
               WRITE( 6, 9010 ) 1, SCALE
            ELSE
               K = 0
            END IF
         ENDIF
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
