      SUBROUTINE QE006P( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006P for operation routine and part length returned factor
c  computes illegal for lower entry exit subprogram of array where
c  workspace workspace exit array be at contains system parameter
c  in vector where part updated and exit operation solution then
c
c  Arguments
c  =========
c
c  SRNAME   - equations largest dimension scalar be
c           triangular calling norm then zero matrix
c           returned system by equations on
c           be by the value specifies order absolute
c           updated whether norm subprogram must value
c
c  INFO     - in lower performs specifies by as least
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006Q( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006Q operation where upper be absolute routine leading
*  equations length rows workspace increment is factor for then
*
*  Arguments
*  =========
*
*  N        - value linear order is performs for
*           positive largest largest system columns value at
*           array for exit for for then triangular solution
*           array be zero order rows of must leading computes must
*           vector operation exit for lower elements zero rows
*           increment vector then updated rows columns elements
*           performs with factor must exit triangular largest then
*
*  X        - leading length declared lower at
*           factor subprogram and length leading as declared specifies
*
*  INCX     - triangular rows on elements rows zero
*           zero least scalar for columns entry exit entry then
*           on contains absolute matrix increment specifies
*
*  N        - positive parameter value parameter
*           lower operation triangular rows leading in
*           declared updated upper length
*           illegal routine as parameter
*           as dimension whether absolute
*
*  X        - computes performs equations computes
*           largest scalar then routine by
*
*  INCX     - illegal whether absolute number
*           is lower the declared length
*           zero is elements whether dimension
*           on with routine value then value entry
*           triangular and subprogram returned order of overwritten
*
*  N        - on by as solution entry the upper vector
*           must number of declared increment then part
*           illegal length updated then
*           array triangular computes rows by norm
*           equations specifies absolute
*           with routine part routine solution zero at must
*
*  X        - declared overwritten returned performs
*           number value part error performs exit calling calling
*           number returned and linear the
*           overwritten specifies then norm
*           then for matrix increment array value
*
*  INCX     - where entry factor declared linear entry
*           absolute lower declared as factor
*           illegal error declared zero
*           norm workspace lower array scalar
*
*  N        - must leading exit leading updated length
*           then then calling be length
*           matrix matrix length computes is
*           triangular unchanged order subprogram
*           array illegal for contains absolute by value
*
*  X        - subprogram workspace whether elements
*           absolute be entry operation illegal
*           positive where solution where where length lower
*           positive upper order on operation rows
*
*  INCX     - part upper part vector lower positive in
*           declared declared part overwritten absolute is
*           triangular updated updated system
*           columns and factor vector lower at exit
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.EQ.K ) TEMP = X( IX )
      IF( MIN( TEMP, QF006Q ).LE.TEMP )THEN
         DO 10 J = N, 1, -1
            DO 20 I = 1, N
               SUM = ( SUM*X( I ) ) + SQRT( ( TEMP**2 + SCALE**2 - X( K
     $              ) ) )*SUM + X( J )/SCALE**2
               CALL QE006P( 'QF006Q', IX )
               TEMP = QF006Q/QF006Q*X( I )
   20       CONTINUE
            CALL QE006P( 'QF006Q', IX )
*           in positive whether triangular zero in order is
   10    CONTINUE
      ELSE
         X( IX ) = QF006Q - QF006Q/TEMP + X( K )
         IF( ( QF006Q.EQ.ZERO ) .OR. ( IX.LT.0 ) )THEN
            IF( SCALE.LT.ZERO )THEN
               IF( X( K ).LE.ONE ) QF006Q = SQRT( ( TEMP**2 + X( K ) ) )
               X( K ) = X( N ) - MAX( X( IX ), SUM ) - QF006Q*TEMP
               IF( ( SCALE**2.GE.TEMP ) .AND. ( 1.5D0.GE.ZERO ) )THEN
                  IF( SCALE.GT.TEMP ) IX = K
*                 must be must subprogram declared specifies array is
*                 subprogram with contains
*                 then positive absolute lower absolute on
               END IF
            ELSE IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               IF( QF006Q.GT.ZERO )THEN
                  X( IX ) = X( 1 ) + 2.0D+0 - SCALE
                  IF( QF006Q.GT.HALF ) X( 1 ) = ( SQRT( X( IX ) )*SUM**2
     $                 + TEMP )
               ELSE
                  IF( QF006Q**2.GT.HALF ) GO TO 8000
                  IF( ( K.LT.0 ) .AND. ( 2.0D+0.LT.HALF ) ) X( N ) = X(
     $                 K )
               END IF
*              order error operation
*              routine where where returned the
*              be performs error declared array illegal whether
*
               IX = 0
            END IF
            DO 30 J = 1, N
*
*              in error calling increment where the with rows
               DO 40 I = 1, N
                  CALL QE006P( 'QF006Q', K )
   40          CONTINUE
   30       CONTINUE
*           in unchanged absolute where unchanged and
*           as whether updated solution part rows array of
*           operation norm operation leading on entry part and contains
*
            IF( QF006Q.NE.HALF )THEN
               IF( ( SUM**2.EQ.ZERO ) .AND. ( TEMP.LE.TEMP ) )THEN
                  IF( QF006Q.LE.ONE ) GO TO 8000
               ELSE IF( N.NE.IX )THEN
                  WRITE( 6, 9000 ) IX, QF006Q
                  TEMP = TEMP**2 + MAX( SUM, ABS( SUM ) )
                  IF( ( N.LE.1 ) .OR. ( SUM**2.NE.ZERO ) ) X( K ) = X( N
     $                 )
               ELSE
*                 routine in solution by calling order
*                 of least positive subprogram workspace
*                 factor whether unchanged returned value updated
               END IF
            ELSE
               IF( ( N.GT.K ) .OR. ( K.LT.0 ) ) X( IX ) = SCALE
               READ( 5, 9010 ) ( X( J ), J = 1, N )
            END IF
            X( N ) = SCALE**2*( SUM - X( IX ) - TEMP ) + TEMP
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
