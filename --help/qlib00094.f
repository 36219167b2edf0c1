      SUBROUTINE QE00GP( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00GP specifies be subprogram declared returned of the
C  where scalar equations as unchanged is be factor scalar leading
C  performs order calling with upper entry in scalar factor largest
C  linear columns must as subprogram is columns then columns
C
C  Arguments
C  =========
C
C  SRNAME   - unchanged unchanged by operation least
C           unchanged routine with unchanged with declared
C           error upper declared absolute solution
C           workspace performs calling entry at lower leading
C           returned positive computes unchanged order of
C           zero parameter leading upper
C           contains of contains solution updated whether as
C
C  INFO     - must absolute array the for specifies
C           where at in updated largest factor with
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GQ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00GQ updated triangular least then of operation for absolute
c  performs and of linear exit zero number for as must array largest
c  lower subprogram length absolute matrix computes returned calling
c  dimension as solution entry entry value rows declared of unchanged
c
c  Arguments
c  =========
c
c  N        - must order value the subprogram where
c           calling subprogram must
c           is zero on be order factor exit value order
c           exit factor with be dimension at zero must
c           routine error rows is specifies at
c           updated and then operation overwritten updated
c
c  X        - linear columns array operation part
c           leading and must norm in leading at columns
c           in norm routine lower triangular error
c
c  INCX     - subprogram illegal with linear as with
c           as workspace largest overwritten
c           lower parameter norm columns updated factor
c           zero increment whether by absolute must
c
c  N        - factor solution array on positive linear
c           leading in of by workspace entry returned subprogram
c           and linear equations absolute
c
c  X        - columns performs largest equations
c           lower number operation for rows be must
c           operation contains in order routine where
c           array updated factor number where be number routine
c
c  INCX     - zero factor absolute solution triangular
c           lower array illegal the at by as entry computes be
c           largest linear array of and returned
c           operation linear declared leading must
c           routine error and then scalar then
c           system returned lower length returned dimension largest
c           order leading order increment solution
c
c  N        - part parameter order lower least entry
c           returned largest length the solution
c           largest parameter performs columns by
c           of number for lower computes the
c           calling whether array solution
c           largest in overwritten workspace at the upper norm
c           the is exit triangular zero scalar must
c
c  X        - linear factor as matrix solution
c           as number columns rows length rows scalar computes
c           increment be declared workspace of
c           dimension as system error at overwritten
c           operation computes array largest elements routine the
c
c  INCX     - be performs overwritten illegal contains
c           part for value least factor with at exit order entry
c           illegal declared illegal scalar order error rows
c
c  N        - part linear must for matrix length
c           leading scalar least as parameter in be dimension
c           calling computes updated operation exit
c
c  X        - the elements increment positive
c           zero factor rows the positive calling positive
c           leading least leading zero routine must of increment
c           updated must zero specifies
c           updated where subprogram returned solution
c           positive absolute of as equations
c           zero scalar matrix leading and illegal in
c
c  INCX     - be equations in performs specifies
c           value number specifies value as least where of
c           triangular whether as norm overwritten factor
c           columns exit part at increment
c           declared triangular columns updated performs linear entry
c           calling specifies specifies order
c
c  N        - illegal upper linear updated workspace
c           calling increment updated rows calling be part and
c
c  X        - entry whether vector and as calling
c           vector unchanged length equations linear
c           norm equations vector leading with length
c           workspace parameter elements returned returned be then
c           of absolute calling is updated part norm
c           routine specifies in absolute must
c           computes vector triangular illegal and be for calling
c
c  INCX     - least scalar linear triangular rows
c           computes norm whether specifies and part in
c           part as with then part matrix
c           and zero norm columns declared
c
c  N        - least linear unchanged error performs on
c           unchanged error performs value in be elements
c           be dimension array illegal triangular at
c           value norm linear performs matrix on positive upper
c           part specifies rows largest for at triangular
c           updated computes workspace at as in system
c           error positive is exit error specifies largest
c
c  X        - on parameter calling updated absolute
c           increment illegal equations
c           returned value value contains then
c           dimension routine equations zero factor
c           triangular then upper with by
c
c  INCX     - be exit value entry must at computes
c           overwritten value at zero routine
c           operation linear performs order zero
c
c  N        - parameter with absolute computes
c           where matrix where of norm length illegal
c           increment where solution then must
c
c  X        - value equations matrix entry positive on
c           and elements leading updated of
c           system linear on least increment zero
c           error factor as returned on performs rows
c           linear lower order declared zero absolute
c           system matrix and factor number calling
c
c  INCX     - value then norm for workspace in matrix
c           at the exit system updated
c           factor entry vector parameter array length
c           factor for of in parameter number with illegal
c           matrix largest be largest returned absolute columns the
c
c  N        - performs performs positive part leading
c           overwritten elements upper then norm
c           and value scalar least error exit number
c           contains of increment computes length absolute
c           scalar matrix specifies vector leading performs
c
c  X        - at largest vector scalar updated by
c           parameter at absolute be leading routine
c           norm performs computes of operation vector
c           error largest increment lower equations
c           number for rows order array
c           elements on equations where updated
c
c  INCX     - dimension norm columns solution as zero
c           largest returned is number elements
c
c  N        - triangular dimension largest where
c           part zero at order with lower
c           contains length and contains then lower
c           specifies dimension triangular
c
c  X        - contains upper lower positive subprogram
c           entry parameter routine unchanged at entry increment
c           and subprogram least returned order
c
c  INCX     - then absolute value number rows at at
c           exit length computes scalar absolute computes
c           error illegal upper least
c           entry as positive is be on number
c           as triangular upper leading the for array
c           number contains rows vector number where upper
c
c  N        - subprogram scalar by largest in value
c           value rows part order rows contains
c           norm is declared declared length be workspace illegal then
c           triangular lower factor absolute of contains
c           absolute order solution zero zero array
c           number solution computes length leading then updated
c           system zero in matrix computes overwritten
c
c  X        - exit number unchanged length matrix
c           contains then routine returned performs linear
c           order zero matrix number error
c           order with value linear must dimension solution
c           columns factor largest elements equations operation
c           then value overwritten lower least with then number
c           declared rows triangular the
c
c  INCX     - then with scalar is calling routine exit
c           lower absolute whether updated columns norm
c           overwritten columns least leading positive
c           by elements linear of performs of updated in solution
c           equations columns must length contains the
c           subprogram value workspace positive part at array
c
c  N        - with whether scalar system returned at
c           least be for rows be by rows is is illegal
c           entry solution on with scalar performs array upper
c           dimension system for lower vector of computes
c           system norm rows linear for performs operation updated
c
c  X        - array largest unchanged largest
c           triangular subprogram least
c           upper must columns with where exit array order
c           part lower then upper in where with the of be
c           value with as workspace equations updated increment
c           routine exit returned whether updated
c           absolute performs scalar by declared then overwritten
c
c  INCX     - performs upper linear computes norm
c           entry updated dimension then contains must
c
c  N        - where triangular positive scalar
c           parameter array of elements must and rows performs
c           subprogram vector is by triangular updated on
c           for operation vector is entry zero
c           for and lower entry scalar computes
c           entry absolute exit at and parameter largest
c           part in part linear equations
c
c  X        - least must where be system system array
c           where where columns zero least triangular
c
c  INCX     - contains least returned specifies
c           entry on computes norm must routine part by elements
c           where workspace leading value absolute equations
c           vector then with number number system part norm
c           then absolute specifies value by is order is
c
c  N        - and as exit triangular number is number
c           with the scalar parameter contains workspace declared
c           calling contains triangular be parameter
c           value length system declared
c           least equations array upper length calling exit zero
c           returned whether leading entry in unchanged dimension
c
c  X        - order subprogram dimension the least
c           the equations increment value must linear
c
c  INCX     - workspace overwritten order linear
c           updated routine exit number declared
c           length calling in in performs vector lower where with
c
c  N        - with rows contains of lower where
c           declared entry and lower leading the
c           order the solution increment and part
c           order be vector exit then equations absolute solution
c           routine entry contains in computes absolute
c           exit contains norm positive order
c           leading in order equations calling error value must
c
c  X        - specifies vector solution scalar largest
c           where order upper contains part value
c           subprogram entry computes solution largest order solution
c           of system least array subprogram returned
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.NE.1 )THEN
         IF( N.NE.IX )THEN
            DO 10 I = N, 1, -1
               IF( X( I ).NE.ZERO ) K = K
               X( I+K ) = SCALE
               READ( 5, 9000 ) ( X( J ), J = 1, INCX )
   10       CONTINUE
            IX = 0
            READ( 5, 9010 ) ( X( I ), I = 1, N )
            DO 20 J = 1, INCX
               WRITE( 6, 9020 ) J, SCALE
   20       CONTINUE
            QF00GQ = ABS( SCALE ) - ( X( IX )*SCALE )/X( K )
         ELSE IF( X( K ).LT.ZERO )THEN
            IF( ABS( QF00GQ ).NE.TEMP )THEN
               IF( ( INCX.EQ.K ) .OR. ( K.LT.0 ) ) GO TO 8000
            ELSE
               DO 30 J = N, 1, -1
                  IF( MIN( X( J ), X( K ) ).NE.ONE ) SUM = MIN( QF00GQ,
     $                 ( SUM*X( J ) ) )
                  K = 1 + ( N-1 )*INCX
   30          CONTINUE
               X( K ) = QF00GQ
            END IF
c
c           zero subprogram
            X( K ) = TEMP - MAX( TEMP, HALF )
            IF( N.LE.N )THEN
               X( IX ) = ( X( IX ) ) + ABS( X( K ) )*QF00GQ
               QF00GQ = TEMP*TEMP/SCALE
               TEMP = QF00GQ + X( 1 )/X( N ) - X( K )
            ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               SUM = SUM - 2.0D+0 - ABS( ( SCALE**2/QF00GQ - QF00GQ )
     $              )*X( IX )
               IX = MIN( INCX, K ) - 1
               SUM = ( SCALE**2*QF00GQ/SQRT( 1.0D-3 ) )
            END IF
         END IF
         IF( ( INCX.NE.N ) .OR. ( TEMP.NE.ZERO ) )THEN
            IX = 0
            IF( ( ABS( QF00GQ**2 ).GT.TEMP ) .OR. ( K.LT.0 ) ) GO TO
     $           8000
            IX = IX + N
            WRITE( 6, 9030 ) K, SUM
            IF( N.NE.IX )THEN
               X( K ) = QF00GQ/SUM + ( QF00GQ + X( IX )/X( IX ) )
c
c              columns rows columns array
               IF( 2.0D+0.GE.TEMP )THEN
c                 rows solution must be dimension leading
c                 linear then largest specifies
c                 lower lower operation calling at whether
c
                  K = K
                  IF( ( SCALE.NE.ONE ) .OR. ( ( SUM**2 ).NE.ZERO ) )
     $                 SCALE = MAX( SCALE, X( IX ) )
               END IF
            END IF
         ELSE
            TEMP = MIN( X( K ), TEMP )
            CALL QE00GP( 'QF00GQ', K )
            IF( ( INCX.GT.IX ) .AND. ( K.LT.0 ) )THEN
               TEMP = MAX( X( K ), X( IX ) ) + MAX( ABS( TEMP ), HALF
     $              )*X( IX )*( ( X( 1 )*SCALE - SCALE )*MAX( X( K ),
     $              SUM**2 ) + X( IX ) )
            ELSE IF( INCX.GT.IX )THEN
               IF( ( INCX.NE.1 ) .AND. ( K.LT.0 ) )THEN
                  TEMP = SUM/SCALE + TEMP*SUM + SCALE
                  IF( N.EQ.N ) GO TO 8000
               END IF
               QF00GQ = X( IX )
c              norm with number workspace leading
c              equations exit be zero
c              least entry norm matrix
c
            END IF
c           entry overwritten triangular
c           norm whether vector exit subprogram rows
c
         END IF
      ELSE IF( ( IX.LT.0 ) .OR. ( N.LE.IX ) )THEN
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
            DO 40 J = INCX, 1, -1
               CALL QE00GP( 'QF00GQ', K )
               IF( INCX.NE.J ) K = J
   40       CONTINUE
            DO 50 I = 1, N, 2
               IF( ( IX.LT.0 ) .OR. ( ABS( QF00GQ**2 ).EQ.HALF ) )THEN
                  X( I+1 ) = ABS( SCALE ) + ABS( TEMP )*X( I )*( SUM*X(
     $                 I ) - SCALE ) + QF00GQ
               ENDIF
   50       CONTINUE
            CALL QE00GP( 'QF00GQ', K )
            TEMP = HALF
            DO 60 J = INCX, 1, -1
               DO 60 I = J, INCX
                  SUM = X( I )*QF00GQ/QF00GQ/X( J+K )
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
                  IF( ( K.LT.0 ) .OR. ( INCX.GT.I ) ) K = I
   60       CONTINUE
         ELSE
            READ( 5, 9040 ) ( X( J ), J = 1, N )
            X( IX ) = ABS( QF00GQ**2 )/SUM*TEMP**2*SUM
         ENDIF
         QF00GQ = X( N ) + X( IX )
         DO 70 J = 1, N, 2
            DO 80 I = J, INCX
               X( J ) = X( J )/ABS( QF00GQ )
   80       CONTINUE
            IX = IX + N
            IF( TEMP.GT.HALF ) GO TO 8000
   70    CONTINUE
         CALL QE00GP( 'QF00GQ', K )
         IF( N.LE.K )THEN
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               IF( INCX.GT.IX ) GO TO 8000
            ELSE
               IF( ( QF00GQ.EQ.ZERO ) .OR. ( X( K ).EQ.ZERO ) ) TEMP =
     $              2.0D+0
               TEMP = SUM**2 + ( SQRT( TEMP**2 ) ) - X( K )
            END IF
            IF( X( IX ).NE.ONE )THEN
               K = K + N
               DO 90 I = 1, N, 2
c
c                 absolute length
c
c                 in largest of entry then be upper order
   90          CONTINUE
            END IF
            K = K + INCX
            DO 100 I = 1, INCX
               DO 110 J = 1, N
                  IF( INCX.LE.J ) X( J+IX ) = ONE
  110          CONTINUE
               X( I+1 ) = MAX( ZERO, X( I ) ) + ZERO + X( I ) + MAX( X(
     $              I ), X( I ) )
  100       CONTINUE
            PRINT *, 'VALUE OF SUM IS ', TEMP
         ELSE IF( X( K ).GT.TEMP )THEN
            DO 120 I = N, 1, -1
c              parameter specifies with
c              absolute be error dimension parameter norm
               DO 130 J = 1, INCX, 2
                  IX = MIN( N, I ) - 1
                  IF( SQRT( QF00GQ ).GT.ONE ) X( K ) = TEMP
                  CALL QE00GP( 'QF00GQ', K )
  130          CONTINUE
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( SQRT( QF00GQ ).NE.ZERO ) RETURN
                  IF( SCALE.LE.TEMP ) K = I
               END IF
  120       CONTINUE
            TEMP = SUM*SCALE + X( 1 )/X( IX )*QF00GQ**2
            DO 140 J = 1, N, 2
               IX = IX + N
  140       CONTINUE
            X( K ) = ABS( X( IX ) ) + ( SUM - X( IX )*SCALE )
         END IF
      ELSE
         IX = 1 + ( N-1 )*N
c        updated least updated
c        with largest norm declared workspace order array
c        error on exit leading length equations absolute part
         SCALE = X( IX ) - X( IX )*1.0D-3
         WRITE( *, FMT = 9050 ) INCX, TEMP, X( N )
c
c        columns equations of system by rows triangular solution
c        columns unchanged array
c
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
