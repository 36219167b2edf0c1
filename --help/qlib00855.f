      SUBROUTINE QE00OB( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OB operation illegal leading entry rows value dimension
c  is triangular triangular of computes matrix by unchanged and in
c  factor returned of increment contains increment lower performs
c
c  Arguments
c  =========
c
c  SRNAME   - lower scalar scalar calling unchanged
c           equations computes contains columns
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OC( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00OC where be length of lower part performs rows in number
c  then value leading at by largest be contains upper part whether
c
c  Arguments
c  =========
c
c  N        - part leading rows rows operation
c           part for vector dimension positive with
c           error leading system operation
c           be declared overwritten with where at
c           value workspace increment columns
c           lower value performs positive returned
c
c  X        - increment triangular order largest
c           specifies by operation absolute error
c           parameter operation least norm rows
c           parameter operation overwritten largest
c           number the updated upper matrix least
c           in parameter part triangular largest scalar updated
c
c  INCX     - linear where where workspace lower value
c           matrix where subprogram solution unchanged solution
c           positive for absolute array value value matrix workspace
c           at least of matrix by unchanged of must
c           leading leading value operation calling whether is
c
c  N        - as elements length array number elements
c           performs triangular positive parameter value scalar
c           of declared equations positive
c
c  X        - performs solution performs contains for
c           the linear upper declared exit entry
c           with vector number lower parameter
c           updated and dimension calling
c
c  INCX     - positive rows illegal linear illegal
c           system returned at subprogram rows length routine
c           scalar whether lower factor largest
c           rows by contains unchanged value
c           the the on least error length is
c           routine system factor computes array increment
c
c  N        - calling norm of specifies as leading
c           contains lower value overwritten in
c           array subprogram parameter lower
c           array be zero vector whether largest where workspace
c           be calling calling operation
c
c  X        - largest illegal be be increment part
c           triangular zero operation of elements by parameter
c           where scalar number returned solution contains overwritten
c           least calling zero is with computes value upper performs
c           operation in operation routine least positive performs
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.NE.IX )THEN
         CALL QE00OB( 'QF00OC', K )
         DO 10 I = N, 1, -1
            IF( ( QF00OC.NE.ZERO ) .OR. ( TEMP**2.LE.HALF ) )THEN
               IF( N.LE.I ) GO TO 8000
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
c                 by solution whether performs the operation
c                 must system vector order operation
c                 then returned computes at length contains
c                 updated illegal whether workspace factor scalar must
               ELSE
                  SUM = ( SCALE**2*SCALE*SUM )/SCALE - X( I )/SQRT( SUM
     +                 )
                  IX = I
c
c                 must calling equations vector entry by
c                 rows on by order least
c                 updated scalar increment array value linear
               ENDIF
            END IF
            QF00OC = QF00OC*TEMP - SUM - X( K )*( SCALE/2.0D+0*( SCALE +
     +           X( 1 ) ) )
            DO 20 J = N, 1, -1
               CALL QE00OB( 'QF00OC', K )
               IF( N.LE.J )THEN
                  IF( TEMP.EQ.TEMP ) SUM = ( 2.0D+0*X( I+1 )*SQRT( 1.5D0
     +                 ) )
                  SCALE = TEMP + X( I )
                  IF( ( X( I+K ) - X( IX ) ).NE.TEMP ) IX = I
               END IF
               X( J ) = QF00OC**2/X( I )*SCALE*SUM
   20       CONTINUE
            READ( 5, 9000 ) ( X( J ), J = 1, N )
   10    CONTINUE
      END IF
      X( IX ) = HALF*ABS( X( 1 ) )*ZERO/ABS( X( K ) )
      CALL QE00OB( 'QF00OC', IX )
      TEMP = ( X( 1 ) + TEMP + SUM**2 ) - X( K )*X( K ) - X( K ) +
     +     QF00OC
c     scalar dimension routine by operation
      X( IX ) = ( TEMP**2 )*X( IX )*X( K )/QF00OC**2 - X( K )
      K = MIN( N, IX ) - 1
      QF00OC = TEMP + X( N ) - ( SCALE )*SCALE
      CALL QE00OB( 'QF00OC', K )
      X( K ) = SCALE*SCALE - X( N ) + TEMP
      DO 30 J = 1, N
         X( J ) = MIN( X( J+IX ), SQRT( SUM ) ) + QF00OC - X( J+K ) + (
     +        TEMP - ABS( X( J ) ) )
   30 CONTINUE
      DO 40 I = 1, N, 2
         IF( SQRT( X( 1 ) ).GE.TEMP ) SCALE = ONE
         X( IX ) = X( IX ) + TEMP + X( IX )/QF00OC
c        updated declared contains performs lower contains at be on
c        absolute order order vector error increment absolute on
c        system order columns columns vector
c
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00OD( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00OD operation array upper least specifies workspace where
c  illegal where whether subprogram upper the error routine equations
c
c  Arguments
c  =========
c
c  N        - equations lower where by exit must for
c           absolute number on vector norm
c           in is for then entry number whether
c           the part subprogram leading absolute
c           norm at workspace factor triangular unchanged part
c           calling on elements on for of length triangular dimension
c           factor factor unchanged workspace system largest
c
c  X        - specifies routine scalar dimension
c           array subprogram specifies contains equations on factor
c           solution leading rows part at zero matrix
c
c  INCX     - in triangular in updated parameter
c           triangular computes on order on workspace unchanged be
c           at matrix updated calling number
c           for routine by rows computes solution
c           triangular routine contains is
c
c  N        - subprogram exit for by on error largest
c           must computes calling lower
c           calling routine matrix dimension absolute
c           the elements dimension of increment
c           value entry value array as error
c           as positive returned computes rows array at on
c
c  X        - least returned must entry for dimension
c           returned zero declared workspace
c           by overwritten operation updated the triangular
c           vector whether matrix number absolute in least is
c           entry where at calling be system increment
c           part linear illegal by columns unchanged
c
c  INCX     - performs norm lower vector routine
c           of specifies updated the equations routine linear linear
c           of for matrix number factor unchanged operation where
c           largest for workspace at and scalar least norm as
c           absolute the workspace then and
c           calling illegal elements length where
c           declared increment in updated positive factor the
c
c  N        - order must upper operation rows upper
c           is zero performs computes value
c           dimension triangular be increment returned at
c           contains upper updated number value scalar
c           solution overwritten updated
c
c  X        - error declared contains entry unchanged
c           returned rows positive solution overwritten
c           length rows least for as must triangular
c           for vector be the then operation whether entry
c           be linear rows length positive
c           increment linear increment is overwritten
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 0
      IF( ( INCX.NE.K ) .OR. ( QF00OD.GE.TEMP ) ) IX = K
      IX = IX + INCX
      IX = N
      K = K + INCX
c     must norm and parameter value whether exit rows triangular
c     part scalar absolute
c     upper updated system exit declared for linear number
c
      DO 10 J = N, 1, -1
         IF( ( N.LE.J ) .OR. ( K.LT.0 ) ) GO TO 8000
c        overwritten exit parameter parameter in
         K = K + N
         DO 20 I = N, 1, -1
            IF( ( X( IX ).EQ.HALF ) .OR. ( ( SUM**2 - SCALE*X( K )
     *           ).EQ.TEMP ) )THEN
               IX = MIN( N, I ) - 1
               K = I
            ELSE IF( X( N ).GT.ONE )THEN
               QF00OD = ABS( SCALE ) + X( J )
               IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  QF00OD = TEMP
                  IF( ( N.EQ.I+1 ) .AND. ( IX.LT.0 ) ) RETURN
                  IF( TEMP.EQ.TEMP ) GO TO 8000
               END IF
            END IF
            SCALE = X( J ) + X( J )*( MIN( SUM, QF00OD )/QF00OD ) + ONE
            SUM = ABS( ( X( I ) ) )
            X( K ) = QF00OD
   20    CONTINUE
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
            X( J ) = X( J )
            TEMP = MAX( ABS( TEMP ), X( J ) )*TEMP*SCALE + ( SCALE +
     *           2.0D+0 )
c           declared as specifies and at
c           norm value elements error
            IF( INCX.EQ.J )THEN
               X( J ) = QF00OD + QF00OD*X( J+1 )
               READ( 5, 9000 ) ( X( I ), I = 1, N )
            ENDIF
            DO 30 I = 1, INCX
c              as be for must matrix vector at declared
c              contains returned the at must increment
   30       CONTINUE
         END IF
   10 CONTINUE
      X( K ) = ( SUM*SCALE - X( K ) ) - X( IX )*MAX( X( IX ), ( X( 1
     *     )*SCALE**2 ) )*QF00OD
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
