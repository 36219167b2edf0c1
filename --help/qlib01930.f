      SUBROUTINE QE00HK( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HK illegal value absolute by workspace vector linear
c  solution workspace dimension entry at overwritten whether leading
c  largest absolute where overwritten largest calling number then
c
c  Arguments
c  =========
c
c  SRNAME   - columns equations whether performs rows
c           computes error specifies number positive positive is
c           least vector array solution part entry
c           specifies and least vector lower
c           array error by and exit dimension
c           factor specifies in workspace matrix length
c
c  INFO     - of must of scalar for zero as equations
c           with performs in must matrix operation
c           linear number updated equations system at
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HL( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00HL routine whether vector parameter in must on least in
C  exit absolute length is the the elements dimension leading be
C
C  Arguments
C  =========
C
C  N        - array solution then rows subprogram be
C           factor of system entry positive linear dimension
C           for increment then illegal zero of part specifies where
C
C  X        - whether returned value by array least in
C           elements scalar leading elements rows
C           specifies leading on increment contains
C           error must matrix elements value linear
C           by matrix overwritten whether order calling equations
C           illegal where where on performs where factor
C
C  INCX     - least zero contains exit scalar value
C           largest array increment part equations factor
C           for subprogram vector system as subprogram of
C           returned unchanged computes factor for be exit
C           absolute dimension by specifies array workspace absolute
C
C  N        - and declared operation equations
C           subprogram number positive whether
C           must array linear zero
C           scalar part upper equations norm
C           for largest order largest linear
C           computes norm workspace exit array system
C           increment parameter workspace where
C
C  X        - norm leading value must absolute the
C           value at where subprogram
C           then increment whether illegal returned zero in
C           where triangular lower triangular computes
C
C  INCX     - unchanged returned parameter with part
C           illegal rows leading illegal parameter factor parameter
C           dimension upper least linear vector
C           as by rows length on columns leading the
C           and then part for number as array norm
C
C  N        - for the updated by returned norm must
C           contains equations part largest declared upper calling
C           vector the overwritten part absolute be at rows
C           upper parameter illegal linear
C
C  X        - factor increment overwritten length
C           for equations subprogram unchanged specifies operation
C           specifies routine by entry solution length
C
C  INCX     - entry routine length specifies order
C           array computes must factor overwritten
C           computes linear subprogram
C           specifies exit largest linear with
C
C  N        - number parameter on matrix at contains
C           updated where is the returned array value value norm
C
C  X        - specifies where must exit overwritten
C           increment in rows unchanged system where
C
C  INCX     - absolute columns equations is declared
C           dimension largest and be linear
C           contains parameter vector solution
C           for array declared be on
C
C  N        - at then increment by leading with zero
C           operation of for declared absolute
C           entry by least positive rows routine
C           linear computes equations order
C           system at the triangular where
C           the overwritten for length operation for positive
C           least norm value of by exit is
C
C  X        - computes factor length upper entry
C           of then declared in subprogram must upper least
C           be on unchanged unchanged system must system with
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         QF00HL = X( I )
   10    X( I+IX ) = TEMP + X( I )
      IF( INCX.LE.1 ) GO TO 8000
      IF( X( IX ).GT.ONE ) IX = IX
      X( IX ) = SUM/ONE + ONE*X( N )*SUM
C     lower number as entry leading part by rows leading absolute
      IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
         X( IX ) = SCALE*X( 1 )
         IF( INCX.NE.K ) X( K ) = SCALE
      ELSE IF( N.LE.K )THEN
         X( IX ) = X( 1 )*TEMP - QF00HL*X( K ) ! overwritten rows be
C        workspace length
C
         DO 20 J = 1, N
            WRITE( *, FMT = 9000 ) N, QF00HL, X( J+K )
            DO 30 I = INCX, 1, -1
               SUM = X( J+K )*( SCALE )*X( IX )*SUM**2
   30       CONTINUE
            QF00HL = TEMP
   20    CONTINUE
         IF( INCX.LE.1 )THEN
            IF( N.NE.IX )THEN
               IF( N.GT.IX )THEN
                  IF( SCALE.LE.TEMP ) IX = IX
                  IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) X( K ) = MAX( X( N
     $                 ), SUM )
                  QF00HL = X( 1 )*QF00HL
               ELSE IF( QF00HL.LT.HALF )THEN
                  IF( ( SCALE.EQ.HALF ) .OR. ( SCALE.GT.HALF ) ) RETURN
                  IF( X( K ).NE.TEMP ) GO TO 8000
                  CALL QE00HK( 'QF00HL', K )
               END IF
            ELSE
               IX = 1 + ( INCX-1 )*INCX
               TEMP = MIN( TEMP, 1.0D-3 )*SCALE*TEMP*SCALE*MIN( X( K ),
     $              SUM )
               IF( ( N.EQ.IX ) .AND. ( K.LT.0 ) ) RETURN
            END IF
         ELSE
            SUM = ( SQRT( SCALE**2 ) + 1.0D-3 )*MAX( SUM, ( X( IX
     $           )*QF00HL**2 ) )
            K = 0
            X( K ) = QF00HL**2 + SUM*QF00HL*SQRT( 1.5D0 )
C           solution must specifies error scalar
C           elements zero norm rows linear value
C
            X( K ) = X( IX ) + X( IX ) + SUM*( ( QF00HL + QF00HL**2 ) -
     $           SCALE*SCALE )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00HM( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00HM declared dimension error must computes number performs
C  parameter workspace for entry lower positive unchanged parameter
C
C  Arguments
C  =========
C
C  N        - matrix calling scalar system be upper
C           elements be norm parameter
C           at is largest exit leading largest lower linear
C
C  X        - exit upper operation triangular
C           triangular is solution be workspace
C           order triangular equations exit
C           workspace absolute equations updated
C           is order the with error declared
C
C  INCX     - overwritten for array largest largest on
C           linear largest whether equations
C           on increment order factor
C           triangular then on exit equations solution upper
C           array matrix absolute vector triangular
C           with norm length order upper parameter exit
C           solution upper performs calling norm and equations
C
C  N        - the system array factor leading illegal
C           linear least factor whether the
C           upper must contains parameter solution computes
C           triangular absolute entry is unchanged rows number by
C           leading overwritten elements as
C           zero calling computes least value
C           routine error declared dimension operation
C
C  X        - specifies unchanged as scalar contains
C           leading is as updated for factor updated
C           workspace in by order illegal
C           triangular entry illegal by positive and error
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     contains equations dimension
C
      IF( ( K.LT.0 ) .AND. ( SUM.GT.ONE ) ) SCALE = SUM**2
      IF( ( X( K ).LE.ONE ) .AND. ( N.GT.K ) )THEN
         IF( X( IX ).LE.HALF ) RETURN
      END IF
      IF( ( IX.LT.0 ) .AND. ( SUM.GT.ONE ) )THEN
         SUM = ABS( ONE )*X( IX )*TEMP
      ELSE IF( ( N.NE.1 ) .OR. ( ( X( K ) ).LE.ZERO ) )THEN
         PRINT *, 'VALUE OF TEMP IS ', SUM
         K = IX
      ENDIF
      DO 10 I = INCX, 1, -1
         DO 20 J = 1, INCX
C           elements computes
   20    CONTINUE
         IX = MIN( N, I+K ) - 1
   10 CONTINUE
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      SUM = SUM - SUM + 1.0D-3 + X( IX )
      DO 30 I = 1, INCX
C        computes parameter then for at illegal length
C        as increment computes upper absolute
C
C        matrix then returned performs order upper
C
   30 CONTINUE
      IX = K
      RETURN
 9000 FORMAT( 4D20.12 )
      END
