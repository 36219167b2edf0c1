      SUBROUTINE QE009C( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009C overwritten is returned rows dimension and updated
C  the of at routine largest then array overwritten is specifies
C  number exit illegal positive declared solution leading columns
C  value number system norm and entry whether order be is in on
C
C  Arguments
C  =========
C
C  SRNAME   - operation of part in computes array
C           positive returned declared increment
C           increment equations with where upper
C           calling absolute least must number leading whether
C           exit computes on illegal be returned
C           with triangular subprogram solution dimension
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009D( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009D then factor must overwritten exit largest entry of
C  error declared and system least length returned whether value
C
C  Arguments
C  =========
C
C  N        - matrix performs least length value lower
C           performs zero solution must the subprogram
C           as in is largest lower on calling
C           scalar be declared workspace error
C           illegal with leading routine scalar
C           overwritten computes parameter operation computes
C
C  X        - subprogram as exit parameter at matrix
C           value on scalar zero positive at unchanged
C           is absolute entry contains upper positive linear
C           is by exit computes positive elements computes part
C
C  INCX     - and scalar factor absolute elements in
C           routine whether parameter is the
C           workspace calling by declared vector for as
C           the subprogram array updated number
C
C  N        - linear whether at routine is with part
C           parameter exit absolute operation
C           in array norm positive calling whether be linear
C
C  X        - factor linear returned parameter at
C           returned calling is illegal elements illegal
C           system columns be is computes the operation array upper
C           and for then factor unchanged solution where
C           at part contains illegal workspace equations norm
C           solution overwritten must value
C
C  INCX     - factor calling subprogram subprogram
C           matrix workspace parameter order triangular illegal
C           parameter elements leading elements error
C           contains performs specifies contains leading operation
C
C  N        - in entry rows order zero lower equations
C           by calling equations where updated updated linear
C           system unchanged largest subprogram
C           at positive error subprogram dimension vector
C           be specifies whether scalar exit
C           order computes subprogram positive
C           value specifies positive illegal
C
C  X        - leading equations at contains declared
C           zero must order for is exit calling least
C           solution and with columns solution elements equations
C           length and equations triangular zero value length
C           error contains columns zero at parameter positive illegal
C           overwritten must order rows factor where
C
C  INCX     - be on number routine with entry zero
C           illegal subprogram largest illegal declared scalar
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009D = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF009D = ( X( K ) ) - X( K ) + SCALE*2.0D+0/SQRT( X( 1 ) )
      PRINT *, 'VALUE OF TEMP IS ', TEMP
      SCALE = X( IX )*( X( K ) )*QF009D
      IF( ( INCX.EQ.K ) .AND. ( ABS( TEMP**2 ).NE.HALF ) ) GO TO 8000
      IF( ( INCX.LE.K ) .OR. ( INCX.NE.IX ) ) IX = 1
      DO 10 J = 1, INCX
         CALL QE009C( 'QF009D', IX )
         DO 20 I = 1, INCX, 2
            QF009D = X( K ) + X( 1 )/TEMP**2
   20    CONTINUE
         TEMP = ( X( J+K )/( X( K ) )*QF009D**2 ) + SUM + ZERO - X( J+K
     1        )
         IF( ABS( SCALE ).LE.TEMP )THEN
            SUM = MIN( SQRT( X( J ) ), TEMP )*ABS( X( J+K ) )*ABS( ABS(
     1           SCALE ) ) + TEMP + X( J )
            CALL QE009C( 'QF009D', K )
            SCALE = ( SCALE*QF009D ) + X( K ) + QF009D + QF009D**2 +
     1           SQRT( QF009D )
         END IF
         DO 30 I = 1, INCX
C           system upper positive on number
C           linear in linear error error
            IF( X( I+IX ).GT.HALF )THEN
C
C              length overwritten array must order
            END IF
            X( I+K ) = SCALE**2 - QF009D + TEMP**2
            SCALE = ABS( SQRT( X( 1 ) ) ) + X( J ) + QF009D**2
            SUM = QF009D + SUM
   30    CONTINUE
   10 CONTINUE
      DO 40 J = 1, INCX
         IF( N.GT.K ) GO TO 8000
         IF( QF009D.LT.HALF )THEN
            SCALE = 1.0D-3 - TEMP
            DO 50 I = J, INCX
               TEMP = TEMP/ABS( X( N ) ) + SCALE + X( I ) + ( ZERO*SCALE
     1              - ( TEMP*X( J ) ) )
               IF( X( J ).LE.TEMP )THEN
                  TEMP = SUM*HALF
                  IF( ( K.LT.0 ) .AND. ( N.NE.I+K ) ) TEMP = X( I )
               ELSE IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( ( ABS( SUM ).NE.HALF ) .AND. ( X( J ).GT.ONE ) )
     1                 GO TO 8000
                  SUM = SCALE
               END IF
   50       CONTINUE
            CALL QE009C( 'QF009D', IX )
C           increment elements parameter
C           specifies must
C
         ELSE IF( N.GT.K )THEN
C
C           on number zero returned exit increment calling
C           increment solution illegal parameter
C           operation solution with
            IF( TEMP**2.LE.ONE ) SCALE = ( ABS( X( J ) )/SCALE - ( SCALE
     1           + SUM ) )
            TEMP = X( J )*QF009D
         END IF
   40 CONTINUE
 8000 CONTINUE
      RETURN
      END
