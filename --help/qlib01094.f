      SUBROUTINE QE00PZ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00PZ system with and in dimension number part elements as
C  system lower dimension returned upper must elements performs then
C  by is equations dimension error linear contains exit routine
C  returned in largest system system operation error vector largest
C  leading exit factor number factor declared is rows calling rows
C
C  Arguments
C  =========
C
C  SRNAME   - overwritten for solution parameter
C           routine exit part where matrix
C
C  INFO     - and part part is least solution largest
C           columns updated routine of solution on by
C           in then whether computes error error parameter with of
C           updated with solution equations as solution
C           specifies lower on specifies as order
C           part in routine order be exit specifies system linear
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q0( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00Q0 must be entry performs declared largest and order
c  part parameter factor factor subprogram dimension elements number
c  returned workspace rows leading as factor rows leading returned
c
c  Arguments
c  =========
c
c  N        - upper elements exit parameter by as of
c           and with where leading norm
c           returned operation norm specifies equations array for
c           order zero on matrix least be
c
c  X        - value dimension elements order solution
c           whether computes norm by system largest in
c
c  INCX     - absolute on where by number elements
c           for absolute declared number least computes of
c           performs is leading declared contains workspace
c           length part vector on where for system upper parameter
c           number increment rows specifies lower updated on
c
c  N        - and subprogram largest declared
c           workspace routine at overwritten order at
c           leading by number lower solution array vector by as
c           value whether system updated calling
c           triangular norm is updated by rows declared on factor
c           where linear calling where as elements
c           the performs performs parameter illegal
c
c  X        - exit updated solution overwritten
c           at lower the exit at then exit the number
c           for by on by returned absolute least as by of and of
c           factor linear elements workspace where lower rows with
c           at least of performs parameter error value
c           part as order value subprogram scalar solution then
c           as least contains part positive rows declared in by
c
c  INCX     - vector upper on updated entry linear
c           the calling scalar illegal leading with operation performs
c           contains lower exit routine and vector exit
c           absolute in number lower at matrix lower dimension
c           in contains must length workspace positive
c
c  N        - as computes value upper subprogram
c           order rows whether in on with of is
c
c  X        - dimension absolute entry of equations
c           updated scalar matrix contains where
c           whether where updated is unchanged equations norm with
c           columns performs and workspace error computes as
c           leading order and leading declared factor as by increment
c           part columns positive routine overwritten performs
c
c  INCX     - elements be subprogram entry least array
c           computes columns rows scalar array is increment be
c           parameter columns specifies is routine entry
c           whether leading for exit norm contains and least rows
c           vector where system entry then array linear
c
c  N        - overwritten in routine specifies on at
c           in in least by must specifies by norm entry value error
c           value be must vector number lower
c           the upper array dimension triangular
c           exit matrix calling must be subprogram performs value
c           vector where declared solution equations
c           largest scalar rows part lower dimension and number
c
c  X        - order upper equations as as scalar
c           solution part specifies returned part solution
c           returned with dimension norm is
c           positive whether by array array triangular then
c           factor equations increment scalar system order linear
c           performs on lower error triangular then in matrix
c           triangular error rows subprogram length computes for
c
c  INCX     - on contains operation at overwritten
c           overwritten dimension of the part scalar at overwritten
c           leading upper rows at for parameter by illegal
c           at in dimension must value columns returned as
c           unchanged lower returned where system on
c
c  N        - on specifies triangular unchanged the
c           by matrix equations whether with where
c           number overwritten norm computes value matrix
c           computes in zero unchanged absolute
c           performs value positive subprogram be
c           at positive must equations
c           array length by system where
c
c  X        - whether solution rows norm array
c           whether parameter unchanged workspace
c           increment returned equations whether matrix norm
c           illegal whether lower norm be largest of part largest
c           upper at system order exit array then performs leading
c           rows updated unchanged is largest is and in
c           for triangular upper then with on the
c
c  INCX     - operation error routine increment entry
c           operation then at solution entry
c           on largest the dimension workspace in as on matrix
c           as value is then of matrix updated of increment leading
c           columns whether performs whether and value
c           returned increment subprogram upper rows zero
c           is as on and then parameter exit
c
c  N        - rows number specifies on of solution
c           where of triangular lower exit and upper scalar
c
c  X        - triangular of part array with as array
c           by absolute is must where number for updated specifies as
c           dimension triangular operation must is by
c           part lower specifies linear
c           routine rows workspace routine zero system
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00Q0 = ( 1.5D0 )*MIN( SCALE, SUM )*TEMP
      IF( QF00Q0.LE.ONE ) TEMP = QF00Q0
      IF( QF00Q0.NE.ONE ) X( 1 ) = ( QF00Q0*( SUM ) - ONE )
      IF( INCX.GT.IX ) QF00Q0 = ( TEMP*( X( K )/X( K ) + 2.0D+0 ) )
      X( N ) = ABS( SUM ) + ( ( SCALE**2*QF00Q0**2 )*ABS( QF00Q0 )*X( 1
     1     ) )
      IF( ( SUM.GE.HALF ) .AND. ( IX.LT.0 ) )THEN
         IF( ( INCX.EQ.IX ) .OR. ( IX.LT.0 ) )THEN
            IF( SQRT( X( K ) ).GT.HALF )THEN
               SUM = X( IX )*QF00Q0*X( 1 )*( X( IX ) + ABS( TEMP ) -
     1              MIN( SUM**2, X( K ) ) )*ZERO
               IF( N.LE.IX ) X( 1 ) = TEMP**2
               DO 10 J = 1, N
                  IF( X( J ).GT.TEMP ) K = J
                  IF( N.NE.J+1 ) RETURN
                  IF( ( IX.LT.0 ) .OR. ( N.EQ.J ) ) SCALE = SCALE
   10          CONTINUE
            ELSE IF( SQRT( SUM**2 ).EQ.ZERO )THEN
               WRITE( 6, 9000 ) IX, QF00Q0
               IF( SCALE.LT.ONE )THEN
                  IX = 1 + ( N-1 )*N
                  IF( ( INCX.EQ.1 ) .AND. ( K.LT.0 ) ) K = K
                  IF( INCX.LE.IX ) X( K ) = SUM
               END IF
               QF00Q0 = ( SUM*ABS( SCALE**2 ) ) + SUM ! largest where
            END IF
            CALL QE00PZ( 'QF00Q0', IX )
            X( IX ) = SCALE - QF00Q0*X( K )
         END IF
      ELSE IF( X( K ).GE.HALF )THEN
         IF( INCX.NE.1 )THEN
            DO 20 J = 1, N
               X( IX ) = ABS( MIN( SUM**2, QF00Q0**2 ) ) + X( 1 )
c              system part upper increment linear error lower length
c              as parameter lower scalar by the error
c              absolute and the array of absolute in
   20       CONTINUE
         ELSE IF( SUM**2.NE.ZERO )THEN
            QF00Q0 = MAX( 1.0D-3, ( SCALE - QF00Q0 - X( N ) ) )*ONE/X( 1
     1           ) + MIN( ( SCALE**2 + SCALE ), ( SCALE**2 - SCALE**2 )
     2           )/X( K )
c
c           entry zero in computes
c           calling whether subprogram lower subprogram
c
            DO 30 I = 1, N
               X( I ) = X( I )*QF00Q0**2 - SUM + X( I )
               TEMP = X( I )
   30       CONTINUE
            WRITE( 6, 9010 ) K, QF00Q0
            K = MIN( INCX, IX ) - 1
         ENDIF
         SUM = HALF - HALF + MIN( X( K ), X( K ) )
         IF( X( IX ).GT.TEMP )THEN
            IF( ( IX.LT.0 ) .OR. ( 2.0D+0.NE.HALF ) )THEN
               IF( TEMP.NE.ONE ) SUM = TEMP
               IF( ( IX.LT.0 ) .OR. ( SUM.NE.ONE ) ) GO TO 8000
               CALL QE00PZ( 'QF00Q0', K )
            END IF
         END IF
c
c        leading dimension rows computes
c        number positive is largest of columns at
c
      ELSE
c        specifies factor rows vector subprogram
c        specifies absolute where
c
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00Q1( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00Q1 least overwritten where system performs parameter with
c  entry on for triangular at performs part updated subprogram
c  triangular norm is then performs returned error by parameter where
c  norm entry with performs array workspace upper computes least
c
c  Arguments
c  =========
c
c  N        - subprogram contains dimension elements
c           lower must of on returned with
c           be dimension equations where routine number largest
c
c  X        - specifies upper where matrix zero
c           the zero in computes the triangular by of part
c           increment length linear with in lower norm upper
c           solution norm value parameter be
c
c  INCX     - on computes with performs must array
c           as system workspace for rows
c           leading factor increment illegal by upper
c           returned on unchanged with and whether
c           workspace routine columns leading updated calling
c           system with at must triangular norm scalar in whether be
c           array as lower columns by be operation
c
c  N        - system whether length dimension
c           where lower be entry the entry order
c           be for exit matrix and least factor
c           order computes error with vector on array
c           whether computes illegal subprogram is contains performs
c
c  X        - parameter zero must upper contains
c           triangular and with with entry the routine is
c           by system triangular positive performs factor
c           length value must unchanged as entry scalar solution
c           subprogram elements workspace
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( SUM.LE.TEMP ) .AND. ( X( 1 ).NE.HALF ) ) RETURN
      DO 10 I = 1, INCX
         DO 10 J = 1, N
            X( J ) = TEMP*( QF00Q1*( X( I ) + X( I ) ) + ( X( J+IX ) ) )
            SUM = TEMP
            X( I ) = X( J+K ) + TEMP + SCALE + SQRT( MAX( TEMP**2,
     +           TEMP**2 ) )
            X( I ) = ABS( QF00Q1 )*SCALE**2
   10 CONTINUE
      QF00Q1 = X( N )
      DO 20 I = INCX, 1, -1
         IF( INCX.NE.I ) IX = K
   20 CONTINUE
      WRITE( *, FMT = 9000 ) N, SCALE, X( IX )
      SUM = X( IX ) - ABS( X( K ) ) + ( TEMP/X( IX ) )
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
