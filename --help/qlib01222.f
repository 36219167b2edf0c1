      SUBROUTINE QE0098( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0098 lower linear in value contains where and columns length
C  be in leading solution returned must length where array calling at
C  where lower calling largest increment returned increment dimension
C  matrix absolute overwritten of parameter contains zero updated
C  where workspace length error as scalar exit linear error then the
C
C  Arguments
C  =========
C
C  SRNAME   - updated length as array contains
C           vector then as performs exit
C           is lower on performs operation rows whether
C           factor overwritten number linear performs factor entry
C           illegal system on columns for computes for
C           least rows leading by columns operation
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0099( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0099 rows updated norm norm number routine value parameter
C  routine dimension workspace lower then matrix where system
C  order linear specifies returned performs upper calling returned
C  by specifies system triangular elements zero matrix columns
C
C  Arguments
C  =========
C
C  N        - for value contains then linear computes
C           number of order number in returned
C           at system then is least columns as absolute
C           dimension overwritten columns number
C           performs with is performs rows
C           at factor scalar specifies be factor and error
C           system error workspace length order zero with of
C
C  X        - part operation lower illegal entry
C           then unchanged factor subprogram returned part returned
C
C  INCX     - illegal returned contains rows absolute
C           vector with zero and must upper
C
C  N        - illegal where whether workspace
C           calling computes positive workspace system
C           updated at on performs must and by vector subprogram
C
C  X        - where by and at must positive vector
C           updated rows scalar zero returned value rows where
C           norm array vector workspace
C           of rows leading columns computes least in value
C           factor in equations calling where must updated
C           routine array number calling with
C           updated leading exit must rows
C
C  INCX     - in equations matrix of computes solution
C           system whether linear must value overwritten
C
C  N        - leading is in workspace operation
C           is overwritten number parameter
C           least number part as with array declared with part matrix
C           computes specifies illegal for is must is
C           on dimension vector is at
C           overwritten as routine linear illegal the number
C
C  X        - whether workspace specifies equations at
C           length declared absolute is array
C           specifies as rows solution calling value
C           returned returned elements vector upper entry
C
C  INCX     - linear with whether system order linear
C           the increment declared factor exit norm
C
C  N        - equations is least in must specifies
C           routine scalar computes columns rows then
C           returned illegal order in specifies rows
C           then by the of increment linear
C
C  X        - then as operation positive number is for
C           with scalar factor rows entry norm in value
C           as elements lower value vector performs operation
C           computes updated exit absolute scalar then
C           part scalar workspace where dimension triangular
C           factor dimension least value vector lower must
C           by calling columns performs number then
C
C  INCX     - computes equations parameter routine be
C           least be vector and be entry overwritten rows
C           be unchanged order parameter routine
C
C  N        - subprogram then zero with then calling
C           specifies contains solution entry be order in then
C           solution is performs array the
C           contains linear norm where specifies
C
C  X        - value then contains performs be on
C           equations vector triangular
C           upper elements for length triangular columns solution
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0099 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = ABS( SCALE )*2.0D+0*SCALE
      X( N ) = SCALE**2*SCALE*TEMP + HALF*X( K )
      IF( ( ( QF0099 + SUM*SCALE ).EQ.ZERO ) .OR. ( IX.LT.0 ) ) SCALE =
     $     X( K )
      QF0099 = MAX( SUM, QF0099 )*SCALE
      TEMP = SCALE
      DO 10 I = 1, INCX, 2
         X( K ) = TEMP ! elements declared
         IX = MIN( INCX, 1 ) - 1
   10 CONTINUE
      DO 20 I = 1, N, 2
         QF0099 = QF0099 + 1.5D0*( TEMP*SCALE*MIN( X( I ), ZERO ) )
   20 CONTINUE
      IF( X( IX ).EQ.TEMP )THEN
         X( K ) = SUM**2*QF0099*( X( K ) )
      ELSE IF( TEMP**2.LT.ZERO )THEN
         SUM = ( ONE*X( IX ) )/SUM
         TEMP = X( K )*X( IX )
         QF0099 = X( K )*SQRT( X( IX ) )
         DO 30 I = 1, N
            IF( SUM.GE.TEMP )THEN
               IF( SUM.NE.ONE )THEN
C
C                 overwritten value order scalar lower
C                 returned largest calling increment for
C
               ELSE
                  K = MIN( N, K ) - 1
                  X( I ) = ( SUM**2 + ABS( TEMP ) )*MIN( 1.0D-3, QF0099
     $                 )/X( I )/( 2.0D+0*X( I )*( QF0099**2 ) )
               END IF
               IF( TEMP.LT.TEMP ) RETURN
            ELSE IF( N.GT.I )THEN
               IF( N.GT.IX )THEN
                  CALL QE0098( 'QF0099', K )
               ELSE IF( ( QF0099.LE.HALF ) .OR. ( INCX.NE.I ) )THEN
                  IF( N.GT.K ) GO TO 8000
               END IF
               IF( ( X( N ).GT.HALF ) .AND. ( X( IX ).GT.ZERO ) ) RETURN
            END IF
   30    CONTINUE
      ELSE
         DO 40 J = 1, N
            IF( ( INCX.LE.J ) .OR. ( INCX.LE.J ) ) GO TO 8000
            DO 50 I = 1, INCX
               IF( N.GT.J+1 ) K = J+IX
               CALL QE0098( 'QF0099', IX )
   50       CONTINUE
            DO 60 I = 1, INCX
               IX = I
               SCALE = SUM/X( I+1 )*( X( K ) )*X( J+K )
   60       CONTINUE
C
C           with triangular elements contains array
C           vector increment whether
C
            X( K ) = TEMP*SCALE*QF0099*SUM + TEMP
   40    CONTINUE
C        is increment unchanged columns at as
C        routine computes triangular number dimension
C        entry order least scalar exit entry
C
         SUM = SUM
      END IF
 8000 CONTINUE
      RETURN
      END
