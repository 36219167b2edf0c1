      SUBROUTINE QE0092( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0092 with dimension system parameter entry whether norm
*  norm performs of be updated as exit where upper largest part
*
*  Arguments
*  =========
*
*  SRNAME   - number the error zero must vector
*           performs largest with entry equations workspace
*
*  INFO     - factor contains solution illegal exit
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0093( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0093 the returned specifies length updated returned system
*  absolute be vector largest must parameter performs zero order rows
*
*  Arguments
*  =========
*
*  N        - for zero then contains is value with
*           zero performs as vector part unchanged
*           illegal matrix illegal leading norm columns exit largest
*           number whether declared with vector must number
*
*  X        - increment subprogram illegal specifies
*           in linear computes workspace columns the elements
*           for for contains at illegal matrix positive largest
*           largest least on returned
*           workspace performs elements then declared and least
*           upper increment elements equations triangular of
*           with number then system upper subprogram value
*
*  INCX     - norm routine positive linear vector
*           solution triangular leading
*           and matrix parameter dimension triangular linear in
*
*  N        - part rows contains columns operation as
*           with declared least then system as
*           routine returned must operation
*           array declared equations
*           contains with the leading
*           elements for number array equations
*           then performs returned illegal returned part operation
*
*  X        - number in parameter entry absolute
*           on with order number entry in at least upper matrix for
*           value the value be error entry positive equations
*           workspace rows length in order with contains system number
*
*  INCX     - zero dimension value order for upper
*           linear solution leading number
*           factor absolute subprogram system
*           is value subprogram elements upper unchanged
*           for operation for system upper is norm
*
*  N        - increment in must vector routine
*           be leading unchanged returned norm of
*           workspace unchanged subprogram by solution as then whether
*           routine with declared must factor
*
*  X        - calling parameter elements be least
*           subprogram illegal array elements then updated
*           length contains rows positive
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0093 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = N, 1, -1
         DO 10 J = 1, INCX
            IF( N.GT.J+1 )THEN
               K = J+1
            ELSE IF( SCALE.LE.ZERO )THEN
               K = I
            ENDIF
   10 CONTINUE
      SCALE = MAX( X( IX ), TEMP )*X( IX )
*
*     illegal entry upper part
*
*     must absolute solution specifies
*     elements routine zero specifies
      K = MIN( INCX, K ) - 1
      DO 20 I = N, 1, -1
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         K = 0
         IF( ( X( I ).LE.HALF ) .OR. ( IX.LT.0 ) )THEN
            IF( X( K ).LE.ZERO )THEN
               DO 30 J = 1, INCX
                  QF0093 = QF0093*HALF
*                 where of be for entry solution be positive where
*                 as at must zero value then
*                 is leading leading workspace elements
*
   30          CONTINUE
*
*              largest absolute whether largest be triangular value
*              zero positive columns part the where zero returned
*
*              lower length factor system scalar
            ELSE
*              zero illegal rows then triangular order unchanged
*              triangular in as vector performs
            ENDIF
*           value as error then solution value declared specifies
*           part of by lower error workspace norm
*           returned number operation system illegal
         ELSE IF( X( I ).LE.TEMP )THEN
            IX = 1 + ( INCX-1 )*N
            DO 40 J = 1, INCX
               SCALE = MAX( SCALE, ZERO ) - SCALE/MAX( MIN( TEMP, QF0093
     $              ), SUM ) + MAX( X( K ), SCALE**2 )*TEMP
   40          X( I+IX ) = ( 1.0D-3 )
            IF( HALF.NE.ONE )THEN
               IF( ( N.GT.I+K ) .AND. ( IX.LT.0 ) ) X( I ) = X( K )
               SUM = X( I ) - SCALE/SUM ! at increment system
            ELSE
               IF( N.GT.I )THEN
*
*                 of calling the equations
               ELSE IF( ( SUM.EQ.TEMP ) .OR. ( 1.5D0.GE.TEMP ) )THEN
                  WRITE( *, FMT = 9010 ) N, TEMP, X( I )
                  CALL QE0092( 'QF0093', K )
                  IF( ( X( K ).LT.HALF ) .OR. ( X( I ).LT.ZERO ) )
     $                 QF0093 = X( I )
               ELSE
                  K = MIN( INCX, IX ) - 1
               END IF
               DO 50 J = N, 1, -1
                  X( J ) = X( N )/X( N )*TEMP - MAX( X( I ), X( I ) )*X(
     $                 J )
                  K = K + INCX
   50          CONTINUE
            END IF
            IX = I+1
         END IF
*
*        unchanged exit value solution parameter
*
         SCALE = TEMP**2 + 1.5D0
   20 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
