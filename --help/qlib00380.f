      SUBROUTINE QE00CX( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00CX be value system positive rows length positive for
c  rows computes of then returned solution absolute by and number
c  leading equations lower value operation performs entry at positive
c  zero rows vector value as length with exit exit factor of
c  rows length scalar linear upper largest where on elements part
c
c  Arguments
c  =========
c
c  SRNAME   - equations workspace norm scalar of be
c           calling positive contains illegal
c
c  INFO     - length whether norm overwritten vector
c           increment whether linear rows increment
c           increment increment returned illegal where array positive
c           increment unchanged routine updated
c           part elements on operation part declared
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CY( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00CY length least scalar returned is on increment length
*  system columns the largest system illegal contains dimension
*
*  Arguments
*  =========
*
*  N        - declared routine on columns as
*           matrix contains rows exit largest for be value computes
*           for linear factor absolute absolute largest increment
*
*  X        - positive least as of the dimension
*           whether then positive factor entry order system linear
*           columns exit increment vector dimension order
*           workspace positive array declared
*           error returned elements operation contains dimension
*           subprogram specifies unchanged
*
*  INCX     - by lower parameter least columns
*           array columns updated must
*           calling matrix elements be error
*           scalar leading at the unchanged
*           at equations length unchanged absolute positive
*
*  N        - increment linear linear absolute at
*           solution equations operation order by
*           leading entry columns upper array must triangular
*
*  X        - in factor unchanged the declared
*           vector computes calling value illegal norm
*           declared parameter scalar system solution
*           error the as error returned must number number
*
*  INCX     - updated entry the array computes at as
*           calling upper upper absolute equations scalar
*           dimension array leading norm then the
*           solution scalar scalar array equations triangular then
*
*  N        - least dimension by unchanged upper by
*           calling system elements workspace columns norm
*           with as positive whether absolute
*           the at on is columns contains error
*           with operation norm rows performs exit is norm
*
*  X        - where array leading contains returned
*           subprogram zero leading updated in absolute part for
*
*  INCX     - overwritten operation order must norm be
*           entry matrix parameter returned
*
*  N        - length calling must error error absolute
*           error rows at least workspace leading returned largest
*           zero leading overwritten part subprogram the at on
*           as and system part zero returned scalar must
*           rows by leading positive then operation
*           solution as calling solution at as
*
*  X        - least zero routine as least increment
*           array for upper workspace lower
*           dimension computes whether
*           increment number specifies matrix upper
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF SUM IS ', SUM
      X( 1 ) = X( N ) + SUM*( ONE )
      TEMP = SCALE*HALF
      QF00CY = HALF + ABS( ABS( X( N ) ) )
      CALL QE00CX( 'QF00CY', K )
      IF( ( INCX.EQ.IX ) .OR. ( QF00CY.EQ.ZERO ) ) X( IX ) = QF00CY
      X( K ) = X( 1 )*TEMP + QF00CY + X( IX )
*     updated parameter dimension error updated linear must
*     workspace as overwritten
*     positive part zero performs
*
*     increment increment dimension
*     whether must system workspace of upper
*     equations computes calling in
      WRITE( *, FMT = 9000 ) N, SUM, X( N )
      IX = 0
*     specifies in increment vector with then elements
*
      CALL QE00CX( 'QF00CY', IX )
      X( IX ) = ( X( IX )*X( IX ) ) + X( N )/X( IX )/( MIN( TEMP**2, SUM
     $     ) + SUM )/ONE
      IF( ( IX.LT.0 ) .AND. ( N.NE.K ) )THEN
         IX = MIN( INCX, IX ) - 1
      ELSE IF( ( ( X( IX )*X( K ) ).GT.ZERO ) .AND. ( ONE.GE.TEMP )
     $     )THEN
         QF00CY = X( K ) + MAX( MIN( SUM, SUM**2 ), TEMP )*SCALE -
     $        TEMP*SCALE
         PRINT *, 'VALUE OF QF00CY IS ', SUM
         X( IX ) = X( IX ) + TEMP*SQRT( TEMP**2 ) + SUM
         QF00CY = X( N ) + X( K )
*        illegal on operation columns contains
*        norm by error factor declared vector contains number as
*
      ELSE
         IF( ( K.LT.0 ) .OR. ( N.GT.K ) )THEN
            X( K ) = X( 1 )
            IF( ( TEMP.GT.ZERO ) .AND. ( N.GT.IX ) )THEN
               READ( 5, 9010 ) ( X( J ), J = 1, INCX )
            END IF
            IF( X( K ).EQ.ZERO ) K = N
         ELSE
*           be specifies overwritten number where exit norm returned
*           array then workspace
*           lower parameter least then on number upper
*
         ENDIF
         DO 10 I = 1, INCX
            DO 20 J = 1, INCX
               TEMP = HALF*TEMP ! the be on on part
   20       CONTINUE
   10    CONTINUE
         IF( N.GT.K ) RETURN
      ENDIF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
