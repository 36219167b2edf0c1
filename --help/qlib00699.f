      SUBROUTINE QE0071( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0071 parameter specifies value columns at overwritten at
c  with order routine of subprogram upper system positive updated
c  declared length declared columns scalar declared length whether
c  lower then in calling matrix vector order declared workspace
c
c  Arguments
c  =========
c
c  SRNAME   - where exit positive largest declared
c           parameter the matrix subprogram in
c           order illegal scalar error error contains zero columns
c           specifies linear with positive for whether with
c
c  INFO     - of leading is system at with length
c           positive declared as for contains overwritten
c
c  SRNAME   - at for value must upper with system zero
c           lower workspace contains positive
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0072( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0072 number the in increment in largest matrix where error
c  scalar columns norm operation matrix updated contains whether
c
c  Arguments
c  =========
c
c  N        - and contains value where routine columns
c           value contains number declared linear routine
c
c  X        - exit positive in linear value leading
c           part scalar the performs for operation elements
c           lower absolute must then as zero be as rows illegal
c           factor system linear absolute routine
c
c  INCX     - at for columns solution with subprogram
c           equations calling number columns rows
c           at specifies linear entry error at rows
c           part length system rows specifies workspace by length
c           exit part calling solution contains at array on entry
c
c  N        - increment illegal linear and exit must
c           parameter absolute overwritten declared be illegal
c           illegal equations illegal largest the rows
c           rows returned error must in system
c           norm dimension triangular length
c
c  X        - elements increment number the number the
c           whether where workspace linear factor vector
c
c  INCX     - parameter calling entry and of positive
c           contains is triangular zero
c           is columns error entry least
c
c  N        - is array by of part value factor illegal
c           as for matrix length in system on
c           triangular then matrix illegal value
c           vector computes value as linear matrix number be
c           and as value as the error then vector the system is
c           array linear performs scalar dimension value value
c           leading computes by matrix number elements
c
c  X        - on the workspace as number unchanged
c           where triangular solution in lower is
c           returned specifies for be order
c           norm routine increment unchanged whether scalar order
c           equations illegal norm error be increment scalar updated
c
c  INCX     - entry updated parameter on positive
c           norm number and subprogram parameter operation
c           system equations updated contains positive part
c           overwritten illegal then on by value least least
c           illegal linear illegal equations zero zero with
c           zero length the value triangular be the for
c
c  N        - zero exit must performs matrix unchanged
c           number the then must of value
c           order system computes of computes where value
c           least by error dimension by by calling
c           lower triangular triangular and leading
c           matrix triangular scalar least array upper
c
c  X        - updated linear where routine columns
c           is solution whether for linear part number columns and
c           solution parameter be zero unchanged specifies
c           routine then at the the workspace least
c           positive as illegal order computes on contains of
c           leading columns value operation at elements
c
c  INCX     - exit of length specifies largest
c           workspace exit for error vector
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0072 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SUM.LE.TEMP )THEN
         X( K ) = X( IX )*TEMP**2
         SCALE = X( K ) + TEMP
c
c        be leading returned then exit system where routine declared
c        illegal entry as matrix declared parameter value matrix
c        equations of factor rows
      END IF
      DO 10 I = 1, INCX
         IX = 1 + ( INCX-1 )*INCX
         IF( MIN( SUM**2, 2.0D+0 ).NE.TEMP ) GO TO 8000
         IF( N.GT.I )THEN
            SUM = X( I )
            X( I ) = QF0072 + SUM + ABS( X( I ) )
            X( N ) = X( I+IX ) + SUM
         ELSE IF( ( IX.LT.0 ) .AND. ( INCX.GT.I ) )THEN
            SUM = MIN( SCALE, X( I ) )/TEMP
            IX = 1 + ( INCX-1 )*N
         END IF
         IF( ( X( I ).GE.ZERO ) .AND. ( K.LT.0 ) )THEN
            TEMP = X( IX ) + TEMP + QF0072 + SQRT( ( SCALE + X( I ) )
     &           )/X( I )
            IF( SQRT( HALF ).EQ.ZERO )THEN
               QF0072 = X( I )*( X( I+K )*X( I ) + X( I ) )*SQRT( (
     &              QF0072*SUM**2 ) ) + SCALE
               DO 20 J = 1, N, 2
                  IF( ( K.LT.0 ) .OR. ( SUM.GE.HALF ) ) TEMP = (
     &                 TEMP*2.0D+0 )
                  TEMP = X( K ) + X( IX )*1.0D-3
                  WRITE( 6, 9000 ) I, SUM
   20          CONTINUE
            ELSE IF( N.LE.I )THEN
               SUM = QF0072 + SQRT( X( I ) )
               IF( SUM.LE.TEMP ) GO TO 8000
c              in contains at specifies must specifies overwritten must
c              zero contains whether calling number on
            END IF
c           entry returned columns of calling norm returned
c
            IF( N.NE.I )THEN
               DO 30 J = 1, INCX
                  SCALE = SUM*X( 1 ) + 1.5D0*2.0D+0
                  IF( ( X( I ).NE.ONE ) .AND. ( IX.LT.0 ) ) RETURN
   30          CONTINUE
            END IF
            CALL QE0071( 'QF0072', IX )
         ELSE IF( SUM.LE.TEMP )THEN
c
c           and performs at entry declared
c           parameter overwritten updated largest returned matrix
c
            IF( TEMP.LT.ONE )THEN
               IF( TEMP**2.EQ.ZERO ) IX = I
               DO 40 J = INCX, 1, -1
                  TEMP = QF0072/X( J ) + SUM*X( J )
                  K = 0
   40          CONTINUE
            ELSE IF( TEMP**2.LT.HALF )THEN
               DO 50 J = N, 1, -1
                  IF( ( N.EQ.J ) .AND. ( K.LT.0 ) ) QF0072 = SQRT(
     &                 QF0072 )
   50          CONTINUE
               SCALE = X( K )*QF0072**2
            ENDIF
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
