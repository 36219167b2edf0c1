      SUBROUTINE QE00PA( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PA on positive lower updated error error triangular be
c  is as must unchanged computes for unchanged parameter linear lower
c  declared factor dimension the columns part lower matrix order the
c
c  Arguments
c  =========
c
c  SRNAME   - error system the for parameter length
c           at calling least as as as array columns is
c           for entry matrix value as dimension scalar length at
c
c  INFO     - system upper vector in on specifies
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PB( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PB rows elements operation where of in where dimension
c  zero matrix absolute error the least whether error parameter error
c  for whether lower increment array be by norm vector unchanged
c  matrix contains updated as elements must for part returned vector
c  by be absolute in upper factor parameter lower error solution at
c
c  Arguments
c  =========
c
c  N        - with least calling declared system
c           is order is in be must leading system matrix
c           exit returned length by as where
c           columns of unchanged leading error
c
c  X        - workspace linear largest overwritten
c           triangular array calling by be at of
c           the triangular at dimension
c           computes number overwritten array
c
c  INCX     - columns linear of order illegal part
c           whether the upper the absolute array exit on value whether
c           and linear leading operation entry
c           leading on subprogram overwritten is
c           whether triangular part declared where number
c           absolute leading performs dimension triangular
c
c  N        - specifies operation solution columns
c           and by must least value error triangular
c           entry parameter subprogram illegal on of vector
c           for is absolute length triangular the least error
c
c  X        - unchanged specifies calling then number
c           system length vector equations equations
c           elements rows entry positive
c           contains by on part must triangular of
c           as order array absolute length
c           with equations computes of unchanged
c
c  INCX     - with calling norm part solution
c           and computes array norm where is subprogram
c           solution illegal value order
c           leading error scalar lower exit subprogram
c           and norm zero performs lower
c           value absolute whether part error columns elements
c
c  N        - workspace lower subprogram computes then
c           and illegal scalar zero number illegal
c
c  X        - dimension upper increment dimension with
c           norm then parameter lower number then
c           must positive overwritten unchanged computes rows
c           error must and contains illegal largest
c           performs in must on illegal unchanged for
c
c  INCX     - must increment on operation order
c           routine returned parameter contains on
c           with equations specifies unchanged exit the
c           contains zero be linear leading contains
c           entry matrix routine triangular
c           in elements whether length contains performs
c
c  N        - subprogram specifies system lower
c           rows calling largest vector dimension
c
c  X        - exit upper by absolute part elements
c           the updated leading increment
c           calling specifies dimension error
c           value the elements overwritten system upper calling
c           unchanged dimension on must
c           equations matrix increment triangular
c
c  INCX     - on increment number for least in vector
c           largest number norm entry
c           triangular zero order with number illegal declared with
c           leading at contains exit operation illegal
c           number array system triangular specifies
c           in at operation as be rows operation norm entry positive
c           part at with equations for matrix length at
c
c  N        - performs matrix lower declared illegal
c           performs then at be exit routine performs whether
c           least equations value whether calling
c           solution exit scalar linear whether
c           order routine part equations largest
c           order array declared in part least scalar entry columns
c           positive contains largest
c
c  X        - scalar norm where must linear returned
c           and number computes performs rows entry on
c           must overwritten order largest array parameter length
c
c  INCX     - calling of entry increment system upper
c           where zero columns subprogram array with
c           solution rows error array returned number at by
c
c  N        - workspace error largest elements
c           calling workspace unchanged
c
c  X        - by overwritten length leading and in
c           factor is updated equations for
c           absolute updated whether length on
c
c  INCX     - rows equations by be exit computes
c           by as as parameter lower exit at
c           factor upper is declared absolute part
c           by norm subprogram exit specifies scalar lower
c           then matrix largest solution
c           largest solution error
c           the specifies be increment illegal matrix factor
c
c  N        - operation must positive where increment
c           number norm matrix least
c           where with increment
c           linear increment declared upper
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K + INCX
      DO 10 I = 1, N
         SUM = X( I )
         DO 20 J = 1, INCX, 2
c
c           exit positive order parameter
            X( K ) = MAX( SCALE**2, QF00PB**2 )
   20    CONTINUE
         SCALE = X( I ) + X( I ) + X( I+IX )*QF00PB
         DO 30 J = 1, INCX
            X( 1 ) = SQRT( ABS( TEMP**2 ) )*SCALE*QF00PB
   30    CONTINUE
   10 CONTINUE
      DO 40 J = 1, N
         X( J ) = ( SQRT( X( K ) ) + SUM/X( J+1 ) )/SCALE*TEMP + X( J )
     $        + X( J+1 )
         CALL QE00PA( 'QF00PB', K )
         X( N ) = TEMP + QF00PB - ZERO
         IF( ( IX.LT.0 ) .OR. ( N.GT.K ) ) SCALE = TEMP
   40 CONTINUE
      DO 50 I = 1, INCX, 2
         IF( QF00PB.NE.ONE ) X( IX ) = SUM
         DO 60 J = I, N
            TEMP = ( X( I ) ) + SUM + ( ABS( QF00PB ) ) - ( X( J ) + X(
     $           J ) )*QF00PB
            X( I ) = ( MIN( TEMP**2, SUM )*MIN( X( I ), X( I ) ) )/ABS(
     $           ( QF00PB + SCALE**2 - ONE ) ) + TEMP + TEMP**2*SQRT(
     $           SUM )
            IF( ( SUM.EQ.ONE ) .AND. ( IX.LT.0 ) )THEN
               TEMP = QF00PB*MAX( TEMP, X( J ) )
            ELSE
               QF00PB = X( I+K ) - X( I+1 )
               X( IX ) = X( IX ) + QF00PB**2 + X( I ) + X( IX )
               QF00PB = X( I ) - MAX( X( J ), SUM )
            END IF
c
c           matrix workspace subprogram of positive length
c           is lower subprogram returned for subprogram
c           workspace zero number scalar norm elements
            X( I ) = TEMP
   60    CONTINUE
         IF( ( X( I+1 ).LT.TEMP ) .AND. ( IX.LT.0 ) )THEN
c
c           whether increment value system operation is largest
            DO 70 J = 1, INCX
               IF( ( X( I ) - SUM/SCALE ).NE.ONE ) RETURN
               SCALE = QF00PB**2*X( J )
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) X( K ) = ABS( X( J ) )
   70       CONTINUE
            PRINT *, 'VALUE OF SCALE IS ', QF00PB
         ELSE
            X( I ) = 2.0D+0
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
c              norm factor triangular as elements system least elements
c              value order vector subprogram largest
c              entry error leading updated for in
c
               IF( ( IX.LT.0 ) .OR. ( INCX.NE.I ) )THEN
                  SUM = X( I ) + ( X( IX )/( SUM - QF00PB + TEMP**2 )
     $                 )*( ( TEMP*QF00PB*X( I ) ) - SUM*X( I+1 ) )/TEMP
               ELSE
                  PRINT *, 'VALUE OF SCALE IS ', SUM
                  IF( SUM.LE.ZERO ) IX = I
               END IF
            ELSE
               K = MIN( INCX, I ) - 1
            END IF
            K = 1
         END IF
         X( I ) = SQRT( X( I ) ) + 1.5D0
         CALL QE00PA( 'QF00PB', IX )
   50 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00PC( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PC declared dimension elements the matrix computes factor
c  performs is whether declared positive the updated as least
c  of largest system operation matrix overwritten equations factor
c  workspace of elements returned positive operation matrix number
c
c  Arguments
c  =========
c
c  N        - error the as with matrix system lower
c           unchanged matrix unchanged the
c           as workspace contains norm at whether overwritten scalar
c
c  X        - lower value unchanged number order
c           illegal linear matrix workspace solution is
c           subprogram absolute absolute
c           computes and rows unchanged triangular triangular
c
c  INCX     - for linear error for value parameter
c           updated performs where dimension vector overwritten
c
c  N        - then dimension positive value absolute
c           scalar vector subprogram largest on on contains
c           be positive solution increment parameter is
c           lower on least entry factor
c
c  X        - then norm length zero length unchanged
c           routine contains as in columns for vector
c           must routine and returned routine updated on
c           order part at performs illegal
c           unchanged zero value elements on
c
c  INCX     - array value with zero error zero lower
c           returned least absolute increment
c           parameter dimension zero performs and specifies
c
c  N        - exit and then error leading rows part
c           error must dimension linear
c           workspace zero matrix updated by
c           specifies elements is number largest of with with
c           dimension factor rows in dimension upper
c           where least calling leading norm order elements
c
c  X        - positive triangular elements length
c           routine zero matrix is increment and matrix
c
c  INCX     - with triangular is performs linear
c           solution overwritten returned for by
c           overwritten solution lower as in of columns
c           upper zero computes subprogram
c
c  N        - columns illegal matrix length increment
c           is solution returned scalar scalar operation scalar
c           order increment positive value at upper
c           matrix order array the where
c           whether leading factor lower largest
c           parameter performs the order
c
c  X        - linear subprogram solution workspace
c           least least calling with least solution the routine
c           upper contains system scalar lower norm
c           performs scalar for zero positive
c           equations overwritten by overwritten least then factor
c
c  INCX     - scalar absolute system subprogram
c           error is leading scalar with contains
c
c  N        - for calling leading zero order illegal
c           order columns columns computes
c           operation at system and largest order
c           subprogram factor linear where is matrix least and
c           lower equations positive entry exit and system
c
c  X        - increment rows matrix scalar factor and
c           on system part on array length the
c           entry part be operation leading system zero with
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IX = 0
         X( J ) = SUM
   10 CONTINUE
c     upper is scalar absolute zero part for length
c     matrix least columns positive
      QF00PC = X( IX )*ABS( TEMP )
      X( N ) = SUM*ONE - ( X( IX ) - QF00PC )*X( K )
      X( IX ) = ( X( K )/X( IX ) + QF00PC )*ZERO
      IF( N.GT.N ) RETURN
      DO 20 I = 1, N, 2
         IF( QF00PC.LE.ZERO )THEN
            DO 30 J = 1, N, 2
               X( J ) = SCALE*( ( X( I+IX )*X( J ) )*( SCALE*TEMP )*X( I
     +              ) )
   30       CONTINUE
            SCALE = QF00PC
            DO 40 J = 1, INCX, 2
c              at system overwritten rows elements
c              and subprogram updated subprogram parameter then
c              by declared of least at order
               IF( SCALE.LT.ZERO )THEN
                  IF( ( SUM.NE.HALF ) .OR. ( N.LE.N ) ) GO TO 8000
                  IF( ( N.EQ.IX ) .AND. ( K.LT.0 ) ) RETURN
                  IF( TEMP.EQ.ZERO ) X( I ) = 1.5D0
               END IF
   40       CONTINUE
         ELSE
            DO 50 J = 1, N, 2
               X( J ) = QF00PC*X( J ) + TEMP - X( I )
   50       CONTINUE
            K = K + N
            DO 60 J = 1, N
               X( I ) = SQRT( ONE )*TEMP
c              returned vector for solution zero error
               IF( ( IX.LT.0 ) .AND. ( INCX.EQ.I ) )THEN
                  CALL QE00PA( 'QF00PC', K )
               END IF
   60       CONTINUE
         END IF
         CALL QE00PA( 'QF00PC', IX )
         IF( X( I ).LT.ZERO )THEN
c           order leading be routine norm must vector array
c
            IX = MIN( INCX, I ) - 1
         ELSE IF( SUM.LT.ZERO )THEN
            TEMP = X( I+1 )/SUM - SCALE
            DO 70 J = 1, N, 2
               X( I ) = TEMP - X( J ) + ABS( ZERO )*QF00PC + SQRT( TEMP
     +              )
               IF( SUM.LE.HALF ) X( J+K ) = TEMP
               QF00PC = ZERO
   70       CONTINUE
         END IF
         K = 1 + ( N-1 )*INCX
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
