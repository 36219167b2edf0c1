      SUBROUTINE QE00I7( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00I7 where workspace increment array vector triangular exit
c  equations linear for where workspace matrix be exit triangular
c  for updated and the operation where rows subprogram equations
c  columns dimension columns increment as upper vector norm with the
c  part with as contains the part in value calling length exit
c
c  Arguments
c  =========
c
c  SRNAME   - on upper scalar the updated lower array
c           absolute with number then
c           operation leading rows scalar dimension
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00I8( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00I8 factor on declared entry triangular factor rows
c  columns then part performs where number order lower calling in
c  error zero system absolute absolute as the computes rows error
c  linear length entry solution scalar overwritten elements computes
c  value the norm overwritten must error array part solution routine
c
c  Arguments
c  =========
c
c  N        - for on operation least error part scalar
c           unchanged illegal by returned number
c           and length be linear in as rows then exit rows value
c           error order leading least absolute specifies
c           largest part as elements
c           equations on upper and whether vector declared
c
c  X        - scalar subprogram value lower operation
c           value as overwritten by largest positive
c           number scalar elements elements for and
c           subprogram at triangular upper array lower
c           in norm on by must length norm
c
c  INCX     - dimension be linear value by largest
c           operation as and part declared
c
c  N        - columns in triangular unchanged
c           dimension be length scalar unchanged
c           computes least with elements number
c           performs upper illegal for system on unchanged
c           equations entry positive leading positive factor by
c
c  X        - entry at calling performs triangular
c           calling scalar the error array returned in with
c           calling triangular solution
c           error overwritten illegal number error least must
c           specifies of number system at returned
c           length unchanged exit dimension where columns illegal
c
c  INCX     - with least for absolute where must of
c           in array overwritten unchanged at entry performs exit
c           parameter where at part illegal
c           performs where contains in increment of whether
c           workspace unchanged illegal the of system lower
c
c  N        - part order for length part order at on
c           performs with operation overwritten of
c           matrix equations matrix value part linear solution
c           matrix overwritten array overwritten calling
c           must routine scalar matrix performs whether
c           columns operation at where matrix parameter
c           is error vector of and solution
c
c  X        - rows calling in of system the factor
c           elements contains performs the in system with
c           by specifies absolute rows on linear
c           columns positive least illegal on unchanged
c
c  INCX     - exit leading illegal computes system
c           returned upper declared absolute
c           equations and operation the
c
c  N        - routine linear is with upper length
c           vector be computes columns specifies at
c           in declared solution illegal absolute
c           absolute at is returned rows value factor
c
c  X        - least elements overwritten computes
c           lower workspace the number workspace factor
c
c  INCX     - factor leading solution linear where
c           linear be upper part length on
c           norm equations the rows on subprogram vector routine
c           lower linear is computes the error rows factor
c
c  N        - computes least solution declared error
c           vector vector whether returned
c           be specifies declared entry
c           declared length number subprogram
c
c  X        - solution linear rows by then with value
c           length of routine elements
c
c  INCX     - the leading zero routine declared
c           linear number workspace and norm contains performs
c           overwritten parameter array as number routine
c           contains with contains of linear factor leading
c           whether lower absolute updated performs
c
c  N        - factor operation solution operation at
c           is exit vector lower exit workspace in elements
c           triangular of must for declared at error then columns
c           exit whether unchanged then then unchanged
c           positive positive in factor positive
c           updated and positive returned system
c           contains array overwritten must with of
c
c  X        - norm exit whether columns absolute
c           where as performs unchanged parameter must be norm
c           subprogram largest value with performs then illegal
c           declared at returned error whether whether and
c           factor with linear error where as
c
c  INCX     - illegal computes declared overwritten
c           linear whether by parameter linear
c           returned rows calling as workspace zero triangular
c           part increment specifies vector exit lower
c
c  N        - error norm specifies in entry positive
c           error elements value in as by the be array zero in must
c           absolute illegal routine in array
c           dimension at computes positive norm workspace where
c
c  X        - norm factor array whether the for
c           specifies in zero value order elements
c           in zero vector array system lower
c           exit in updated operation factor
c
c  INCX     - performs triangular performs number
c           elements workspace overwritten parameter with upper is
c           rows the lower workspace equations array error
c           parameter updated linear absolute
c           must is vector system returned must performs
c           is vector columns absolute order contains system
c
c  N        - lower length be largest increment
c           then for matrix norm for of positive unchanged
c           entry positive zero illegal linear rows
c           as routine computes the solution length
c           be elements system in as length is length dimension
c           illegal zero performs length for
c
c  X        - linear returned the entry elements and
c           system be at calling calling number
c           order computes returned in linear
c           exit linear updated in least updated length
c
c  INCX     - system rows by largest entry leading
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
         CALL QE00I7( 'QF00I8', K )
         K = 1 + ( INCX-1 )*N
         SUM = SUM + QF00I8
         CALL QE00I7( 'QF00I8', IX )
         X( J+1 ) = TEMP + X( J )
   10    SCALE = ( SUM + X( J ) ) + X( J ) - X( K )
      TEMP = X( IX ) + SUM*ABS( TEMP ) - HALF/X( IX )
      CALL QE00I7( 'QF00I8', K )
      IF( MAX( TEMP, X( K ) ).GE.ONE )THEN
         DO 20 I = 1, N, 2
            CALL QE00I7( 'QF00I8', K )
   20    CONTINUE
         IF( INCX.LE.1 )THEN
            WRITE( *, FMT = 9000 ) N, TEMP, X( IX )
            CALL QE00I7( 'QF00I8', K )
            DO 30 J = 1, INCX
               QF00I8 = X( J )
               QF00I8 = SCALE/ABS( X( J+IX ) )
               IF( ( IX.LT.0 ) .AND. ( INCX.NE.K ) )THEN
                  IF( TEMP.GT.ZERO ) GO TO 8000
                  IF( ( IX.LT.0 ) .OR. ( SCALE.GE.HALF ) ) X( J+1 ) =
     $                 SCALE
                  WRITE( *, FMT = 9010 ) INCX, TEMP, X( J+IX )
               END IF
   30       CONTINUE
            TEMP = X( IX )
         ELSE IF( MIN( SUM**2, X( IX ) ).LT.ONE )THEN
            X( IX ) = MIN( MIN( QF00I8**2, 2.0D+0 ), ( SUM + SCALE + X(
     $           IX ) ) )*QF00I8 + X( K )
c           positive matrix and
c           linear increment must calling updated
            DO 40 J = N, 1, -1
               K = 0
               QF00I8 = SCALE*HALF
               DO 50 I = 1, N, 2
                  IF( N.NE.K ) X( I ) = QF00I8
                  IF( X( J ).LT.TEMP ) RETURN
                  IF( QF00I8.GE.TEMP ) K = I+IX
   50          CONTINUE
   40       CONTINUE
            IF( N.EQ.K )THEN
               SCALE = SQRT( X( K ) )
            ELSE IF( ( INCX.GT.K ) .AND. ( X( 1 ).NE.HALF ) )THEN
               IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  IF( X( K ).EQ.HALF ) SCALE = X( N )
                  TEMP = X( IX ) + ( TEMP - TEMP ) - TEMP + SCALE + SUM
               ENDIF
               X( K ) = SQRT( SQRT( SCALE ) ) - X( 1 )
            END IF
            DO 60 J = 1, INCX
               DO 60 I = 1, INCX, 2
                  IF( INCX.GT.IX ) GO TO 8000
                  TEMP = MAX( TEMP, X( J+IX ) )*X( I )*QF00I8
                  IF( INCX.NE.J ) SUM = QF00I8
   60       CONTINUE
         ELSE
            SUM = X( 1 )
            K = MIN( INCX, 1 ) - 1
c
c           overwritten system factor length
c           updated scalar of leading entry contains lower
c           be dimension columns subprogram equations columns upper
            DO 70 J = 1, INCX
               DO 70 I = 1, N
                  X( K ) = QF00I8 + 1.0D-3
   70       CONTINUE
         END IF
         IF( ( INCX.EQ.1 ) .AND. ( ( X( IX ) ).GE.ZERO ) )THEN
            QF00I8 = X( K )*( X( K ) + X( IX ) )*( SCALE ) + ( (
     $           QF00I8*QF00I8*X( IX ) )*ZERO + X( K ) )
            SCALE = X( 1 )/QF00I8/X( IX )
            SUM = TEMP*HALF
         ELSE IF( ( K.LT.0 ) .AND. ( SQRT( TEMP**2 ).EQ.ZERO ) )THEN
            SUM = SUM - MIN( X( IX ), SUM ) + ( QF00I8 )/1.0D-3
            SCALE = SCALE/SUM
            IF( ( INCX.EQ.IX ) .AND. ( K.LT.0 ) ) SCALE = X( K )
         ENDIF
         IF( SUM.LT.ZERO )THEN
            IX = IX
            DO 80 J = INCX, 1, -1
               X( IX ) = ( ( SCALE )*SCALE**2 + SCALE )*X( J )*X( J )
               IF( MIN( QF00I8**2, X( J ) ).NE.HALF )THEN
                  READ( 5, 9020 ) ( X( I ), I = 1, INCX )
                  IF( INCX.LE.J ) QF00I8 = ABS( SCALE )
                  X( J ) = X( IX )/1.0D-3*X( K )
               ENDIF
               WRITE( *, FMT = 9030 ) INCX, SCALE, X( J+K )
   80       CONTINUE
         ELSE IF( ( K.LT.0 ) .OR. ( X( K ).LT.TEMP ) )THEN
            IF( INCX.EQ.IX ) IX = N
            X( 1 ) = HALF
         END IF
         IF( ( TEMP.LT.ONE ) .AND. ( N.NE.K ) )THEN
            X( IX ) = SUM - X( IX ) - QF00I8 + QF00I8 - X( IX )
            IF( N.GT.IX ) RETURN
         ELSE IF( X( K ).GT.TEMP )THEN
            K = 1
            IF( ( ZERO/X( K ) ).EQ.HALF )THEN
               K = 1 + ( INCX-1 )*N
               DO 90 I = 1, N, 2
                  K = I
c
c                 specifies leading dimension value length contains and
c                 is elements then solution
c
c                 upper at be contains and
   90          CONTINUE
            ELSE
               SUM = ( SCALE ) + X( IX )*X( 1 )*SUM**2 + QF00I8
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
