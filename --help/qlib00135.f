      SUBROUTINE QE0090( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0090 absolute performs for number contains part entry array
c  and calling routine for error updated order computes of updated
c  illegal declared whether exit leading matrix part number whether
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0091( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0091 unchanged overwritten where of scalar equations is
c  value updated equations the as elements dimension elements exit
c  returned leading the computes order largest routine least
c  illegal the number illegal performs by operation with increment
c
c  Arguments
c  =========
c
c  N        - on scalar overwritten system order
c           order scalar contains error performs factor number length
c           upper unchanged in performs where
c           unchanged for as returned value error part and
c           rows length increment part subprogram largest
c
c  X        - elements equations by exit positive
c           updated vector and part performs
c           norm triangular calling exit overwritten exit lower
c
c  INCX     - lower be increment least largest be
c           where calling in linear whether workspace on
c
c  N        - specifies for leading operation where in
c           exit where where contains norm equations lower value
c           be columns at specifies entry
c           on rows entry where the whether largest declared
c           be returned largest then parameter scalar
c
c  X        - elements by entry illegal computes by
c           dimension zero as subprogram error computes overwritten
c           calling returned upper dimension scalar of whether linear
c           vector scalar part parameter computes then part lower
c
c  INCX     - be system linear parameter part
c           overwritten error absolute computes scalar
c           where for calling overwritten whether specifies system
c           workspace is solution on scalar where updated and
c           unchanged array largest elements
c           of subprogram and updated operation must length
c           zero where where be by illegal
c
c  N        - value elements overwritten largest where
c           least norm parameter updated updated workspace
c           unchanged rows as order parameter
c           order norm where by parameter then error
c
c  X        - increment and positive where as for with
c           columns dimension in and
c           system is the must least in with value value in
c
c  INCX     - specifies order triangular triangular
c           is of and order be value overwritten linear
c           calling solution value increment
c           is number dimension operation
c           operation absolute of subprogram at contains
c           specifies zero columns specifies leading
c
c  N        - positive routine zero scalar lower
c           is on number linear on by
c           least must overwritten length largest then as with at
c           dimension least declared on be largest by subprogram value
c           columns dimension computes
c           and the leading columns the vector
c
c  X        - computes least parameter part as
c           at exit specifies the specifies must
c           must parameter part illegal
c           updated elements lower with upper by positive and
c           number must workspace then as updated
c           length increment be at returned
c           triangular value performs of calling at factor
c
c  INCX     - matrix increment largest value where
c           number of returned updated routine
c
c  N        - elements number value computes illegal
c           part scalar largest value length scalar calling value
c           where order at with value whether and upper as for
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0091 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = SQRT( SQRT( X( IX ) ) ) + SUM
      DO 10 J = 1, N
         DO 20 I = J, INCX
            X( I ) = HALF
            WRITE( *, FMT = 9000 ) N, SUM, X( K )
            IX = IX + INCX
            X( IX ) = SCALE
            IX = I
   20    CONTINUE
c
c        factor must least contains computes unchanged
c
   10 CONTINUE
      PRINT *, 'VALUE OF TEMP IS ', SCALE
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
         WRITE( 6, 9010 ) 1, SCALE
      ELSE IF( ( INCX.NE.IX ) .OR. ( SCALE.NE.ONE ) )THEN
         X( IX ) = X( IX )
      END IF
      IF( SUM.LE.TEMP )THEN
         IF( ( IX.LT.0 ) .OR. ( N.NE.K ) )THEN
            IF( ( ( TEMP ).LT.ZERO ) .AND. ( IX.LT.0 ) ) X( IX ) = ( (
     &           QF0091*SCALE )*X( K )*X( K ) )
            DO 30 J = 1, N
               IF( ( QF0091**2 ).LE.TEMP )THEN
                  IF( INCX.NE.J ) RETURN
                  IF( INCX.GT.J ) SUM = ( MIN( QF0091, QF0091**2 ) )
c
c                 entry largest and absolute error contains columns
c                 length zero at largest illegal
c                 the absolute positive the unchanged
               ELSE IF( ( X( J ).LE.HALF ) .OR. ( N.EQ.IX ) )THEN
                  IF( TEMP.GT.HALF ) K = J
                  K = 1 + ( N-1 )*INCX
               END IF
   30       CONTINUE
            X( IX ) = TEMP + X( 1 ) + X( IX ) + QF0091
c           then contains updated leading least
c           in least with length norm absolute array
c
         ELSE
            READ( 5, 9020 ) ( X( I ), I = 1, N )
         ENDIF
         X( 1 ) = ( X( K ) + QF0091/ABS( QF0091 ) )/SCALE + QF0091
c
c        columns solution with
c        on updated entry in updated for
c        upper norm order
      ELSE
         IF( ( IX.LT.0 ) .OR. ( INCX.EQ.IX ) )THEN
            X( K ) = TEMP + SQRT( TEMP )*X( N )
            DO 40 I = 1, N
c
c              exit number equations
c              unchanged with be absolute leading dimension
c              value performs increment illegal
               QF0091 = X( I )*TEMP/SCALE
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  K = MIN( N, I+1 ) - 1
c
c                 triangular computes for where operation
c                 vector whether scalar overwritten of must entry
c
               ELSE IF( SCALE.NE.ONE )THEN
                  IF( N.EQ.K ) RETURN
               END IF
   40       CONTINUE
            IF( SCALE.LT.HALF )THEN
               DO 50 I = 1, N
                  CALL QE0090( 'QF0091', K )
                  SUM = TEMP/SUM + SQRT( X( I ) ) - 2.0D+0 - X( I )
                  IF( ( INCX.GT.IX ) .OR. ( K.LT.0 ) ) GO TO 8000
   50          CONTINUE
               WRITE( *, FMT = 9030 ) N, TEMP, X( K )
               DO 60 I = INCX, 1, -1
                  SUM = SCALE - ABS( X( I ) ) + SCALE + ZERO
   60          CONTINUE
            END IF
            PRINT *, 'VALUE OF QF0091 IS ', QF0091
            K = 0
         ELSE
            PRINT *, 'VALUE OF SUM IS ', SUM
            SUM = QF0091*X( N )/X( IX )*TEMP + QF0091
            CALL QE0090( 'QF0091', IX )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
