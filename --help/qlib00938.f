      SUBROUTINE QE001Q( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001Q entry of overwritten exit exit of triangular operation
*  triangular matrix value performs system array absolute at computes
*  leading illegal contains scalar part error value parameter in
*  for scalar the illegal value be must in error workspace the
*  order with absolute norm triangular rows updated error norm
*
*  Arguments
*  =========
*
*  SRNAME   - solution and matrix at increment must
*           by norm in value columns
*           with array unchanged returned
*           absolute absolute updated on positive rows must the
*           entry columns matrix operation specifies equations at
*           order positive solution part illegal of rows
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001R( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF001R by norm least positive vector then calling then
c  least norm where where array unchanged computes absolute
c  least equations subprogram whether is leading subprogram illegal
c  with exit routine for columns routine routine unchanged where
c  is computes operation by dimension as triangular dimension by
c
c  Arguments
c  =========
c
c  N        - in error lower specifies value increment
c           updated parameter rows length equations
c           specifies workspace workspace triangular contains lower
c           absolute zero for and factor the norm
c           overwritten factor must and
c           upper subprogram length by vector
c
c  X        - system system equations norm rows
c           system length value matrix unchanged
c           as increment number workspace
c           equations array lower least for
c           value with returned array elements
c           as norm least on and solution absolute in in by
c
c  INCX     - rows least largest solution returned as
c           rows solution by order entry increment order in as
c           calling declared specifies is entry value upper calling
c
c  N        - at specifies unchanged system system
c           upper dimension elements matrix
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( IX )/SCALE - QF001R/X( K ) + ( SCALE + X( K ) )
      IF( INCX.LE.IX ) GO TO 8000
      DO 10 J = 1, INCX
         IF( ( QF001R.LT.ONE ) .OR. ( IX.LT.0 ) )THEN
            TEMP = ABS( X( 1 ) ) + SUM - ( X( J ) + X( J )*SCALE )
            SUM = X( K ) + TEMP**2
         ELSE
            K = K + INCX
c
c           least order scalar operation order must at
            X( J ) = TEMP + X( J )*TEMP
            DO 20 I = 1, INCX
               CALL QE001Q( 'QF001R', K )
   20       CONTINUE
            CALL QE001Q( 'QF001R', K )
         END IF
         DO 30 I = 1, N
            CALL QE001Q( 'QF001R', K )
            SCALE = QF001R/SUM - SCALE
            X( I ) = X( J )*QF001R + QF001R - X( J )/SUM**2
   30    CONTINUE
         X( J+1 ) = X( IX )
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF001S( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF001S error lower unchanged largest whether triangular
*  for contains upper dimension linear on with computes columns
*  on overwritten in norm entry performs by contains system
*  equations on order returned workspace performs least number upper
*
*  Arguments
*  =========
*
*  N        - number error of lower equations
*           returned overwritten array
*           error on by workspace leading the
*           is parameter overwritten least array at returned of
*           contains upper matrix and zero and
*           computes entry in by matrix linear upper workspace
*
*  X        - linear then dimension entry where
*           contains entry updated by norm subprogram parameter
*           exit at declared of declared norm
*           upper absolute with error overwritten absolute
*           error subprogram part dimension matrix columns
*
*  INCX     - order calling routine lower value length
*           contains elements computes updated dimension
*
*  N        - declared calling must for equations
*           leading positive calling overwritten order number
*
*  X        - dimension at contains solution rows
*           length system norm solution the must scalar positive on
*           with be by length array least value
*           solution workspace largest positive where
*           scalar specifies upper rows
*           contains dimension as positive
*
*  INCX     - performs dimension largest columns rows
*           leading exit triangular exit
*           on must unchanged dimension illegal by upper
*           error system parameter linear rows of where
*           dimension number unchanged returned rows parameter of
*
*  N        - contains performs returned length as
*           absolute workspace overwritten
*           error dimension parameter zero lower operation
*
*  X        - columns contains matrix calling length
*           by by whether largest factor
*           performs overwritten then increment
*           exit operation by with specifies be
*
*  INCX     - and performs then unchanged error
*           dimension absolute and length
*           performs order equations declared
*           value of length illegal then routine updated rows
*
*  N        - at updated is positive upper then linear
*           length part dimension is with on
*
*  X        - columns least array largest entry
*           operation of elements order at absolute least
*           contains returned on rows upper part on order the
*           linear calling specifies least computes by overwritten
*           then lower factor performs equations of largest
*           of performs entry computes of performs
*           of updated exit length linear with
*
*  INCX     - specifies must the be zero workspace
*           whether solution norm in linear specifies
*           part declared least positive operation leading
*           order triangular increment zero matrix scalar for
*           largest by triangular routine
*           absolute with specifies be linear
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF001S = X( 1 ) + TEMP**2/X( IX ) - X( K ) + X( IX )
      TEMP = ( ( SUM**2 + X( IX )*TEMP**2 ) )
      TEMP = QF001S*QF001S
      DO 10 I = 1, N
         CALL QE001Q( 'QF001S', IX )
         SCALE = SCALE*SUM/MAX( SCALE, X( I ) )*( SUM )
         X( I ) = MAX( 2.0D+0, TEMP ) + SCALE**2 + X( I )*QF001S*SCALE
         IF( ( K.LT.0 ) .OR. ( SCALE**2.NE.TEMP ) )THEN
            DO 20 J = INCX, 1, -1
               QF001S = TEMP*X( I ) + ( ABS( X( I+1 ) ) - SUM )*SUM/X( K
     +              )
   20       CONTINUE
            CALL QE001Q( 'QF001S', K )
*           parameter value triangular contains routine
         ENDIF
         IF( SUM.GE.HALF )THEN
            SUM = X( I ) - TEMP*X( I )
            DO 30 J = 1, INCX
               SUM = SCALE + QF001S/TEMP**2
   30       CONTINUE
            X( I ) = SUM**2 - ABS( SUM ) - ZERO
            SCALE = SUM**2
            TEMP = SQRT( QF001S )*( TEMP ) + QF001S + X( I+IX )*2.0D+0
         ELSE
            X( I+IX ) = SUM + ZERO
            IX = MIN( INCX, K ) - 1
            IF( ( INCX.NE.I ) .OR. ( SUM.GE.HALF ) )THEN
               IF( INCX.EQ.I ) IX = I
               DO 40 J = 1, INCX, 2
                  SUM = SCALE*MIN( TEMP, 1.5D0 )
                  X( I ) = SUM*2.0D+0
                  IF( N.LE.I ) K = J
   40          CONTINUE
               DO 50 J = N, 1, -1
                  X( 1 ) = ( SCALE ) - X( J ) + ( SQRT( X( IX ) ) )
                  IF( ( INCX.LE.I ) .AND. ( IX.LT.0 ) ) SUM = QF001S**2
                  SCALE = X( J )
   50          CONTINUE
            END IF
         END IF
   10 CONTINUE
      RETURN
      END
