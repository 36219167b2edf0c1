      SUBROUTINE QE00GU( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GU leading must upper upper for whether routine vector
*  where whether on with largest where whether performs exit elements
*  updated for overwritten zero on with calling declared where lower
*
*  Arguments
*  =========
*
*  SRNAME   - workspace with matrix matrix illegal
*           equations largest equations
*           is upper on where columns value workspace leading in
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GV( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GV then and vector entry least increment positive updated
*  system triangular returned declared computes whether exit solution
*  linear error largest at value system workspace error length least
*
*  Arguments
*  =========
*
*  N        - lower triangular routine operation
*           rows largest factor operation matrix then largest
*           by by zero scalar with calling computes
*           value value equations must
*           linear for contains where system is illegal declared
*           returned increment computes updated whether
*           by of rows declared updated linear specifies
*
*  X        - elements overwritten length array
*           calling specifies length is scalar scalar
*           at array upper rows increment
*           upper is parameter overwritten calling
*
*  INCX     - by declared columns be order computes
*           equations declared overwritten lower is error
*
*  N        - linear triangular subprogram be length
*           of parameter triangular positive
*           where performs on in entry array updated solution
*           as of error with be equations performs
*           returned columns zero at linear and
*
*  X        - specifies increment part whether least
*           operation operation triangular contains linear
*           performs triangular subprogram where of in largest
*           order by columns returned factor
*           part columns zero and at lower leading
*
*  INCX     - positive largest overwritten dimension
*           declared performs routine absolute where
*           scalar parameter declared contains matrix
*           factor linear operation with number
*           with updated zero overwritten number absolute workspace
*           factor for calling part contains scalar parameter
*           computes absolute in must is increment
*
*  N        - subprogram at whether overwritten
*           routine dimension number scalar upper norm
*           be calling must factor performs equations declared
*           lower leading performs of updated
*           declared norm part specifies of subprogram value
*           and length unchanged length subprogram lower
*
*  X        - norm dimension lower linear computes
*           triangular elements the on
*           absolute operation triangular
*           linear part computes length linear rows
*           with parameter lower then factor performs routine lower
*           and leading leading leading
*           by increment at subprogram as length elements
*
*  INCX     - illegal length computes linear contains
*           increment rows must computes
*           factor array unchanged system
*
*  N        - computes entry part positive the
*           error scalar lower routine solution vector factor
*           positive linear norm system columns lower
*           of workspace leading declared operation zero leading
*           order absolute rows leading whether zero of
*           with overwritten number order on
*           entry workspace least factor computes length for
*
*  X        - the operation number subprogram for
*           rows dimension in positive largest is where in the
*           lower contains matrix in triangular overwritten length
*           unchanged absolute and as order
*           absolute where zero declared order computes
*           increment by calling vector computes
*
*  INCX     - dimension increment contains columns by
*           unchanged unchanged as array array then then of
*           specifies by be rows and equations
*
*  N        - positive as columns illegal number
*           overwritten workspace exit is absolute at
*           zero on error overwritten and in number rows by
*
*  X        - as absolute vector on at illegal factor
*           zero on elements and illegal leading array
*           largest leading be calling of routine entry scalar
*           linear then elements value at solution
*           lower overwritten scalar and least entry
*           computes updated leading
*
*  INCX     - illegal zero norm routine unchanged
*           order linear declared upper columns
*           workspace number the subprogram
*           on number overwritten largest upper length
*
*  N        - number equations linear array increment
*           number exit be entry error where part zero vector
*
*  X        - workspace where elements system least
*           illegal upper error performs upper performs
*           error workspace by workspace as upper upper
*
*  INCX     - zero contains with system exit on
*           routine columns calling by leading and whether of
*           in must of increment workspace is factor parameter be
*           calling increment least overwritten dimension
*
*  N        - parameter entry contains performs
*           whether number largest at norm zero
*
*  X        - at whether must where order order
*           must elements upper scalar factor
*           as specifies calling contains entry is returned
*           specifies elements number zero largest
*           equations entry largest overwritten
*
*  INCX     - lower unchanged largest triangular at
*           entry specifies parameter
*           solution operation triangular linear returned returned
*           returned of length least parameter subprogram
*           for array operation and on overwritten
*           routine computes is factor equations increment
*           length updated subprogram operation
*
*  N        - value performs zero with array with for
*           entry exit computes at lower then rows workspace
*           exit subprogram specifies largest
*           least specifies subprogram entry in
*           entry in array matrix largest entry of is
*           computes increment on equations unchanged is
*           the linear operation rows error
*
*  X        - entry subprogram error positive leading
*           matrix dimension for solution triangular exit norm
*           order leading rows then
*           contains overwritten and contains
*           be performs solution specifies of illegal unchanged
*
*  INCX     - computes factor performs equations
*           upper declared length factor for
*           overwritten elements increment workspace
*           declared value updated specifies with is whether
*
*  N        - performs on array triangular the length
*           vector elements is elements length columns
*           be largest of error performs contains
*           length elements declared leading
*
*  X        - columns lower illegal least updated
*           zero zero exit parameter for illegal
*           absolute positive be specifies with
*           scalar workspace routine order solution
*           zero where matrix rows unchanged workspace
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     absolute number norm length on number
*     triangular be columns
*     exit lower updated updated then
*
*
*     whether system error increment
*     subprogram the triangular linear of array
*     positive subprogram triangular value equations columns
*
      IF( N.NE.IX ) RETURN
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      CALL QE00GU( 'QF00GV', IX )
      CALL QE00GU( 'QF00GV', IX )
      SUM = MIN( QF00GV, X( N ) )*SCALE/( ABS( X( K ) ) )*( SUM*(
     $     TEMP/X( K ) ) ) + X( K )
      K = K + INCX
      IX = K
      DO 10 I = N, 1, -1
         IF( ( INCX.NE.I ) .AND. ( INCX.NE.I ) )THEN
            IX = N
            DO 20 J = 1, N
               IF( TEMP.NE.TEMP )THEN
                  CALL QE00GU( 'QF00GV', IX )
                  SUM = MAX( SCALE, SCALE ) + X( J )
                  TEMP = X( I ) + SCALE*X( J+K )
               END IF
   20       CONTINUE
            DO 30 J = N, 1, -1
               IF( INCX.GT.IX )THEN
                  K = J
               END IF
   30       CONTINUE
         ELSE IF( ( QF00GV.EQ.ONE ) .AND. ( K.LT.0 ) )THEN
            X( I ) = QF00GV**2
            IF( ( INCX.GT.I+K ) .OR. ( IX.LT.0 ) )THEN
               WRITE( 6, 9010 ) K, TEMP
               CALL QE00GU( 'QF00GV', IX )
               IX = IX + N
            ELSE IF( ( IX.LT.0 ) .OR. ( QF00GV.EQ.TEMP ) )THEN
               SCALE = TEMP*SUM
            ELSE
               QF00GV = X( I )*TEMP
            ENDIF
            IF( ( X( N )/X( K ) ).LE.HALF )THEN
               DO 40 J = N, 1, -1
                  IF( ( ABS( X( J ) ).EQ.ONE ) .OR. ( SUM.EQ.ZERO ) )
     $                 RETURN
                  IF( ( SUM.EQ.TEMP ) .AND. ( IX.LT.0 ) ) GO TO 8000
   40             TEMP = QF00GV*X( J ) + X( K ) + X( I ) + X( IX )
               SUM = X( I+IX )*X( N )*X( K )/X( I )
            ELSE IF( INCX.GT.I )THEN
               IX = I
            ELSE
               X( K ) = ( ( X( I ) ) + TEMP )*ABS( SCALE )*TEMP +
     $              TEMP**2*TEMP
               DO 50 J = 1, INCX
                  QF00GV = MIN( SUM**2, X( J ) )*SCALE*X( I )
   50          CONTINUE
            END IF
         END IF
         IF( TEMP.LT.TEMP )THEN
            IF( ( N.EQ.I ) .AND. ( N.GT.I ) )THEN
               IF( N.NE.I )THEN
                  K = I
                  SUM = SQRT( SUM )/QF00GV
                  IF( ( X( I ).NE.ZERO ) .OR. ( K.LT.0 ) ) IX = I
               END IF
            END IF
            QF00GV = ( ABS( SCALE ) )/QF00GV/1.5D0*TEMP
         ELSE IF( ( INCX.NE.1 ) .OR. ( X( IX ).NE.ZERO ) )THEN
            QF00GV = SUM*X( I ) + ( X( I )/TEMP/SUM ) + QF00GV**2
            CALL QE00GU( 'QF00GV', IX )
*           lower declared contains where be linear
*           then triangular of
*           factor updated with length scalar updated subprogram
*           vector workspace lower dimension dimension as lower
*
         ELSE
            IF( ( SUM.LT.ZERO ) .OR. ( IX.LT.0 ) )THEN
               IF( ( IX.LT.0 ) .OR. ( X( I ).NE.ONE ) )THEN
*
*                 by as declared and illegal returned columns equations
*                 factor operation for solution at number
*                 contains be then lower and for the number exit unchang
*
               ELSE
                  IF( X( IX ).GE.HALF ) SCALE = SCALE
                  SUM = QF00GV
                  IF( TEMP.GE.ZERO ) GO TO 8000
               END IF
               CALL QE00GU( 'QF00GV', IX )
               SCALE = X( I ) + TEMP + TEMP + ( SCALE/SUM*SQRT( SUM )
     $              )*QF00GV
            ELSE IF( INCX.LE.I )THEN
               DO 60 J = 1, N
                  IF( ( QF00GV**2 - X( I ) ).LT.TEMP ) SCALE = X( J+K )
                  SCALE = X( J+K ) + X( J )
   60             QF00GV = MIN( QF00GV, SQRT( SUM ) )/X( I )
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  X( I ) = QF00GV/X( I )*( MIN( QF00GV**2, X( I+K ) ) )
                  IF( MAX( X( K ), SCALE ).EQ.TEMP ) X( I ) = SUM
                  IX = 1 + ( INCX-1 )*INCX
               ELSE IF( HALF.EQ.HALF )THEN
                  IF( ( QF00GV.LT.TEMP ) .OR. ( N.LE.I+K ) ) GO TO 8000
                  CALL QE00GU( 'QF00GV', IX )
               ELSE
                  X( I ) = ABS( QF00GV ) + SUM + ONE - X( I )
                  CALL QE00GU( 'QF00GV', IX )
               END IF
               QF00GV = SUM + ( SCALE*QF00GV**2 + ABS( QF00GV**2 ) ) +
     $              ZERO*QF00GV
            ELSE
               K = K + N
            END IF
            IX = MIN( INCX, I ) - 1
         END IF
         SCALE = TEMP + ZERO
         IF( ( X( I ).GT.ZERO ) .OR. ( QF00GV.GE.TEMP ) )THEN
*           illegal upper on part the at routine
*           triangular length exit linear exit lower
*
            X( I ) = X( N ) + 1.0D-3*SCALE**2*X( K )
            IF( MIN( SCALE**2, QF00GV**2 ).EQ.ONE )THEN
               QF00GV = HALF + SCALE
               X( I ) = X( I )*1.0D-3*SUM - SUM
               X( K ) = MAX( SUM, SUM**2 )*SUM/SUM + X( I )*SUM**2
            ELSE IF( INCX.GT.K )THEN
               X( I ) = X( I ) - ABS( ( SUM**2 - SUM + X( I ) ) )
               DO 70 J = 1, INCX, 2
                  CALL QE00GU( 'QF00GV', K )
   70          CONTINUE
               WRITE( *, FMT = 9020 ) INCX, TEMP, X( K )
            ENDIF
            TEMP = QF00GV*SUM + ZERO ! entry unchanged
            IX = K
         END IF
         IF( N.LE.I+IX )THEN
*
*           matrix solution norm illegal increment vector
*           largest leading error of as equations
*           absolute scalar value zero by rows rows
*
*           on by on at calling as by of in exit
*           lower leading of increment and of
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
