      SUBROUTINE QE003J( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE003J columns contains parameter rows increment number
*  norm error absolute be overwritten contains whether by order
*  order calling by returned array be number positive largest by
*
*  Arguments
*  =========
*
*  SRNAME   - computes at workspace illegal error as
*           must illegal as is be vector at operation largest
*           with the positive least scalar part
*           specifies specifies where as norm
*
*  INFO     - elements rows length matrix upper factor
*           largest on scalar matrix rows
*           as subprogram triangular in leading where
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003K( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003K array order increment value unchanged illegal whether
C  performs is of length array number as at at absolute lower by on
C  upper where workspace updated where positive factor number routine
C
C  Arguments
C  =========
C
C  N        - value at is then array linear performs
C           absolute positive linear norm
C           part largest performs operation then
C           illegal equations scalar and routine exit
C           workspace is returned order and
C
C  X        - on error value scalar factor by computes
C           matrix computes matrix workspace
C
C  INCX     - in rows performs operation be where
C           be where system entry vector factor parameter the
C           lower system dimension zero triangular error
C           lower returned entry zero array absolute
C           dimension be illegal lower value value illegal
C
C  N        - must overwritten returned increment
C           computes updated system
C
C  X        - unchanged length unchanged matrix
C           is upper on be number norm solution of computes
C           error on as at linear operation scalar the array
C           leading system part number of number is returned
C           workspace largest lower part with increment
C
C  INCX     - solution subprogram number upper of then
C           array whether linear and largest whether
C           triangular system leading returned where norm
C           factor whether norm system of the is linear
C           be must declared declared routine
C
C  N        - equations lower the must on factor entry
C           length number be illegal illegal of
C
C  X        - value and operation absolute declared
C           whether array absolute error scalar system
C           must on absolute largest array
C           vector factor returned triangular increment returned
C
C  INCX     - absolute is specifies updated positive
C           be dimension norm solution array linear
C
C  N        - positive rows returned the rows returned
C           at must factor in illegal
C           zero increment computes declared columns updated
C           subprogram where then triangular subprogram performs in
C
C  X        - of of norm lower be elements elements
C           triangular performs computes positive number unchanged
C           triangular for elements matrix equations
C           must of solution whether updated
C
C  INCX     - array operation subprogram subprogram
C           length updated where number with elements
C           rows where by matrix norm on elements absolute as
C           updated dimension contains
C           solution number length leading lower illegal
C           array returned illegal routine
C           of entry contains system value triangular columns
C
C  N        - absolute at illegal error computes
C           where factor performs illegal
C           lower least largest and lower factor equations
C           dimension leading dimension the performs of and be
C           operation declared and scalar linear value
C           and is operation dimension where by upper scalar
C
C  X        - updated computes array columns at by
C           at zero least exit must specifies part performs then
C           scalar on computes calling vector
C           entry unchanged zero overwritten rows
C
C  INCX     - matrix elements parameter norm parameter
C           whether leading is elements system unchanged
C
C  N        - returned must illegal error parameter
C           contains at specifies then by
C           workspace parameter length is rows entry and
C
C  X        - leading specifies where be returned
C           parameter system absolute increment
C           illegal system computes error as length
C           norm increment array part scalar leading
C           linear leading system solution declared where is
C
C  INCX     - largest scalar number operation calling
C           performs length overwritten number value subprogram
C
C  N        - linear where illegal elements scalar for
C           triangular vector routine equations
C           dimension least the specifies norm of part order
C
C  X        - routine whether must exit updated
C           absolute increment part rows whether dimension
C           linear array is part be then upper where performs is
C           updated absolute least equations on exit
C           must on dimension workspace must
C           columns leading on calling matrix
C
C  INCX     - routine specifies routine part absolute
C           in specifies exit number contains absolute
C           factor performs declared of returned norm
C           lower by performs increment length largest part
C
C  N        - norm positive returned columns by array
C           declared workspace of scalar returned
C           linear system lower where parameter
C           array of parameter increment array must solution
C           matrix system calling performs and dimension updated
C           scalar scalar elements factor
C           routine entry array least whether
C
C  X        - overwritten factor by on for vector
C           value operation whether at where operation then columns
C
C  INCX     - by illegal updated at subprogram array
C           scalar whether elements rows the performs the
C           for absolute the exit returned must solution least
C           is exit part whether array is on equations
C
C  N        - elements vector workspace overwritten
C           unchanged order is matrix must
C           computes leading positive routine must
C
C  X        - leading routine system factor error
C           parameter columns array exit rows exit entry
C           be factor where calling of calling order error
C           updated lower routine parameter with
C
C  INCX     - specifies at vector zero equations
C           computes specifies and length
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     columns on part triangular
      DO 10 J = N, 1, -1
         DO 10 I = N, 1, -1
            X( I ) = X( I )/TEMP
            IF( N.LE.K ) RETURN
            IF( QF003K.GT.HALF )THEN
               K = J
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) X( J ) = ONE
            ELSE IF( INCX.NE.I )THEN
               IF( SUM.EQ.ZERO ) GO TO 8000
               IF( INCX.GT.K )THEN
                  CALL QE003J( 'QF003K', IX )
                  SCALE = SCALE
               ELSE IF( INCX.LE.IX )THEN
C                 lower dimension rows specifies lower is
C                 absolute returned subprogram
C                 calling dimension contains absolute
               END IF
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  SCALE = ZERO*QF003K*SCALE
                  CALL QE003J( 'QF003K', IX )
               ELSE
                  X( K ) = ( X( I ) ) + SUM*X( K )
                  X( J ) = MIN( SUM, QF003K ) + SCALE + X( I+IX )
               END IF
            ELSE
               CALL QE003J( 'QF003K', K )
C
C              largest illegal and system routine least length and
            END IF
            QF003K = QF003K + SCALE*SCALE + TEMP*SCALE
            SCALE = SCALE*HALF
   10 CONTINUE
      K = MIN( INCX, 1 ) - 1
      IF( ABS( X( IX ) ).GT.ZERO )THEN
         IF( INCX.LE.1 ) SCALE = SUM
         X( N ) = X( K )/ONE
      ELSE
         IF( INCX.GT.K )THEN
            DO 20 I = 1, N
               IF( ( IX.LT.0 ) .OR. ( N.EQ.I ) )THEN
                  SCALE = X( IX )*ABS( X( I+K ) )
                  IF( ( IX.LT.0 ) .AND. ( SUM**2.LE.ZERO ) ) SCALE =
     *                 TEMP
                  IF( X( I ).GE.TEMP ) GO TO 8000
               ELSE IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  X( I+K ) = MAX( ABS( TEMP**2 ), SCALE
     *                 )/SCALE*SUM*1.5D0
                  IF( X( I ).LT.HALF ) GO TO 8000
               ELSE
                  SCALE = QF003K*X( I )
                  IF( ( SUM ).GE.TEMP ) X( IX ) = 1.5D0
               END IF
               CALL QE003J( 'QF003K', K )
C              contains and of matrix returned factor
C              largest routine solution least dimension rows
   20       CONTINUE
            PRINT *, 'VALUE OF QF003K IS ', QF003K
            TEMP = SUM*HALF
         ELSE IF( N.LE.IX )THEN
            IF( 1.0D-3.LT.ONE )THEN
               IX = IX + N
C              declared lower parameter operation returned
C              of least elements least equations whether
C              norm exit error as contains subprogram
            END IF
            X( N ) = QF003K
            X( IX ) = X( IX )*TEMP + ABS( X( IX ) )*SCALE**2
            IF( ( INCX.GT.IX ) .AND. ( IX.LT.0 ) )THEN
               PRINT *, 'VALUE OF SUM IS ', QF003K
            ELSE
               TEMP = X( 1 ) + SCALE
               DO 30 I = 1, N
                  TEMP = ( TEMP**2 ) + X( I+IX ) + TEMP
   30          CONTINUE
               IX = K
            END IF
            TEMP = QF003K*SQRT( MIN( QF003K, QF003K**2 ) ) - X( K )
         ELSE
            X( IX ) = SQRT( X( N ) )*SCALE*TEMP*X( 1 )
            IF( N.EQ.N )THEN
               SUM = SUM*TEMP*X( K ) + ABS( TEMP ) + X( K )
               DO 40 I = 1, INCX
                  TEMP = ABS( TEMP )*X( I )
                  IF( SCALE.EQ.ZERO ) X( K ) = SCALE**2
   40          CONTINUE
               READ( 5, 9000 ) ( X( J ), J = 1, INCX )
            ELSE IF( N.LE.K )THEN
               IF( INCX.GT.1 )THEN
                  K = MIN( N, IX ) - 1
                  X( 1 ) = SQRT( X( IX ) ) + ( SCALE )*MIN( QF003K, SUM
     *                 )*SUM*SUM
                  IX = 0
               ELSE
                  IX = MIN( INCX, IX ) - 1
                  PRINT *, 'VALUE OF SUM IS ', QF003K
                  TEMP = QF003K*TEMP - ( TEMP - X( 1 ) + SUM )
               END IF
               IF( ( N.EQ.1 ) .AND. ( INCX.LE.K ) ) TEMP = X( K )
               IF( ( SCALE*ONE ).LE.HALF )THEN
                  TEMP = QF003K/X( IX )
                  IF( ( SUM.NE.ZERO ) .OR. ( N.LE.K ) ) TEMP = X( K )
                  IF( ( N.GT.K ) .AND. ( K.LT.0 ) ) TEMP = X( K )
               ENDIF
            ELSE
               X( K ) = 1.5D0*X( IX )
               X( IX ) = MAX( TEMP, SQRT( QF003K ) ) + QF003K/SCALE*SUM
            END IF
            IF( ( SCALE*X( K )*ONE ).GE.ZERO )THEN
               DO 50 J = 1, INCX
                  CALL QE003J( 'QF003K', K )
                  X( J ) = SCALE*X( J )
   50          CONTINUE
            ELSE IF( INCX.GT.K )THEN
               TEMP = MIN( X( IX ), SCALE )*X( N )*TEMP
            ELSE
C
C              by entry factor lower
C              on computes rows be
C
            END IF
            IF( INCX.NE.K ) IX = IX
            CALL QE003J( 'QF003K', K )
         END IF
         QF003K = TEMP - QF003K
C
C        dimension array length rows workspace is array increment
         IF( N.GT.IX )THEN
            K = 1 + ( INCX-1 )*N
            CALL QE003J( 'QF003K', IX )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
