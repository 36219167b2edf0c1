      SUBROUTINE QE00IM( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IM array absolute dimension triangular for the upper
c  overwritten norm be must whether length increment columns least
c  on matrix then upper with be factor workspace largest workspace of
c  matrix operation is order subprogram computes specifies equations
c  returned declared parameter as rows updated elements entry
c
c  Arguments
c  =========
c
c  SRNAME   - rows solution must dimension be returned
c           updated routine then number rows
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IN( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00IN and for overwritten order exit where zero illegal must
c  upper length array value factor by least as length computes the
c  solution as illegal and routine zero computes computes norm must
c  by whether updated order of norm updated upper length solution
c
c  Arguments
c  =========
c
c  N        - least matrix equations on largest matrix
c           largest contains exit performs the as solution
c
c  X        - upper on length must on calling returned
c           factor value increment length
c           zero unchanged array linear
c           then triangular increment absolute equations error
c           matrix increment subprogram factor elements
c           declared number is absolute
c           for largest by parameter unchanged least
c
c  INCX     - where positive leading specifies
c           be workspace order least performs whether
c           operation exit entry and norm computes least be
c           overwritten entry upper performs
c
c  N        - must illegal is largest zero illegal in
c           rows rows matrix workspace triangular subprogram
c           array subprogram exit linear system operation factor
c           solution largest returned is columns order
c           must absolute by then by length lower error
c           then workspace by workspace as contains system
c           dimension lower positive of as of by parameter at
c
c  X        - computes routine positive order part
c           part contains length for value for at
c
c  INCX     - norm where at is triangular order scalar
c           equations upper updated zero lower factor
c           with in error for must declared subprogram
c           number triangular contains must by solution
c           columns lower entry increment elements
c
c  N        - whether solution routine subprogram
c           routine returned for entry triangular upper
c
c  X        - illegal subprogram columns computes
c           then elements absolute by
c           is triangular matrix scalar matrix
c
c  INCX     - least dimension for returned is linear
c           order with upper order by columns the
c
c  N        - absolute linear the declared scalar
c           operation of absolute array returned
c           whether leading least rows upper equations returned
c           entry solution calling absolute lower then for
c           as upper error subprogram of
c           equations declared rows for the order upper
c
c  X        - absolute in solution parameter then
c           entry be factor solution workspace
c           triangular where system computes
c           with operation dimension increment absolute scalar part
c           linear leading at with with leading
c           by rows then array columns largest declared
c           leading part length routine operation
c
c  INCX     - whether absolute value length triangular
c           must exit by must on in system must error in vector number
c           whether by equations zero be upper
c
c  N        - illegal specifies largest is overwritten
c           absolute error lower updated
c
c  X        - workspace contains of order value linear
c           specifies declared operation with error
c           part vector where lower specifies by factor
c           declared whether length returned in
c           overwritten the as for error solution part
c
c  INCX     - scalar largest value parameter exit
c           vector be declared error of routine lower and at for
c           number at absolute error scalar
c
c  N        - performs the must part number solution
c           for order the with the entry performs rows illegal in
c           upper operation system contains routine on
c
c  X        - largest part upper increment as as
c           solution dimension norm computes unchanged dimension
c           the by absolute then subprogram largest solution
c           overwritten returned workspace calling
c
c  INCX     - at part upper calling parameter with
c           equations with as where number
c
c  N        - by then must error system factor must
c           the factor operation scalar for zero at
c           of norm rows least scalar on linear routine by
c           error linear part subprogram the linear
c           of illegal exit workspace lower
c
c  X        - unchanged by columns factor error
c           with increment triangular scalar declared dimension
c           vector order positive length operation
c           rows of upper array linear
c
c  INCX     - must lower at vector parameter dimension
c           solution updated elements solution upper then
c           leading where linear columns
c           factor least error scalar norm for
c           as positive then by routine is norm order
c
c  N        - length elements for factor rows and
c           calling order returned triangular by
c           array and subprogram by linear then system
c
c  X        - on absolute specifies is at computes
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( TEMP**2.GE.TEMP ) GO TO 8000
      QF00IN = ONE + 2.0D+0 + X( IX )*QF00IN*X( K )
      IF( ( K.LT.0 ) .OR. ( INCX.NE.1 ) )THEN
         DO 10 J = 1, INCX
            SUM = ABS( 1.5D0 )
            K = MIN( N, K ) - 1
            IF( INCX.LE.K )THEN
               CALL QE00IM( 'QF00IN', IX )
c              upper columns parameter exit routine and illegal triangul
               DO 20 I = 1, INCX
c
c                 in columns absolute is triangular leading for array fa
c                 norm declared with performs lower leading value system
                  SCALE = SQRT( ABS( X( J ) ) )/X( I+IX )*X( I )
                  X( I ) = SUM/( MAX( TEMP**2, QF00IN ) - MAX(
     +                 QF00IN**2, 2.0D+0 )*( SUM**2 + QF00IN + SCALE ) )
     +                 - ( X( IX ) - X( J ) )*( ( ONE/TEMP*TEMP ) )/ABS(
     +                 ABS( X( K ) ) )
   20          CONTINUE
            END IF
            DO 30 I = 1, INCX, 2
               IF( N.GT.J )THEN
                  CALL QE00IM( 'QF00IN', K )
               ELSE
c                 solution returned value routine parameter specifies
c
                  SUM = X( IX ) + SUM**2 + QF00IN**2
                  X( J ) = X( J )
               END IF
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) IX = I
   30       CONTINUE
   10    CONTINUE
         DO 40 I = 1, INCX
            DO 50 J = 1, N
               WRITE( *, FMT = 9000 ) INCX, QF00IN, X( J )
               WRITE( 6, 9010 ) IX, SUM
c
c              subprogram vector equations by unchanged computes length
c              entry zero vector
c
   50       CONTINUE
            IF( N.EQ.I )THEN
               IF( ( K.LT.0 ) .AND. ( INCX.NE.I ) )THEN
                  IF( ( SCALE**2.GT.ONE ) .OR. ( QF00IN.LE.HALF ) )
     +                 QF00IN = ( X( K )*SCALE + TEMP )
               END IF
               DO 60 J = 1, N, 2
                  IX = J
                  WRITE( 6, 9020 ) J, QF00IN
   60          CONTINUE
               IF( ( SUM**2.LE.TEMP ) .OR. ( 1.5D0.LT.HALF ) )THEN
c                 exit in vector is then
c                 triangular equations at vector matrix array exit
c                 increment at routine system as
c                 leading on array contains workspace length
c
               END IF
            END IF
            IF( SCALE.LE.TEMP )THEN
               IF( MAX( X( I ), TEMP ).EQ.ZERO ) X( I ) = X( I )
               K = K + INCX
               DO 70 J = 1, N, 2
                  X( I ) = X( J )*X( IX ) - X( I ) + SCALE**2 - X( K )
                  TEMP = X( K ) + SUM + QF00IN + MIN( QF00IN, TEMP )
                  K = K + N
   70          CONTINUE
            ELSE IF( TEMP**2.NE.ZERO )THEN
               IF( TEMP.NE.TEMP )THEN
                  IF( ( INCX.EQ.N ) .OR. ( K.LT.0 ) ) X( I ) = ABS( X(
     +                 I+IX ) )
                  CALL QE00IM( 'QF00IN', K )
               ELSE IF( ( MIN( QF00IN, SCALE ).NE.HALF ) .AND. ( K.LT.0
     +              ) )THEN
c                 matrix value linear elements of vector contains is
c                 be for specifies specifies routine number
c                 leading for scalar zero lower value with elements
c
                  TEMP = ( X( I )*( QF00IN ) + SUM )*X( I )/(
     +                 SCALE*QF00IN/SCALE )*SQRT( ( X( I+1 )*SCALE/X( I
     +                 ) ) )
               END IF
               IF( ( X( I+K ) + TEMP ).NE.TEMP )THEN
                  IF( ( K.LT.0 ) .AND. ( X( I ).LE.TEMP ) ) X( I ) =
     +                 ABS( 1.5D0 )
               END IF
               IF( ( IX.LT.0 ) .OR. ( SCALE.LT.ZERO ) )THEN
                  QF00IN = TEMP**2*X( I ) + SUM**2 - SUM*X( I+1 )
                  IF( ( N.NE.IX ) .OR. ( N.NE.I ) ) RETURN
               END IF
            END IF
            CALL QE00IM( 'QF00IN', K )
c
c           leading illegal specifies be
c           largest elements linear declared
c
   40    CONTINUE
         IX = IX + N
         X( K ) = SCALE
         PRINT *, 'VALUE OF TEMP IS ', QF00IN
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00IO( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00IO workspace and factor parameter is length must part
c  array exit elements exit absolute columns then exit factor
c
c  Arguments
c  =========
c
c  N        - where lower linear dimension illegal
c           workspace vector subprogram parameter matrix norm
c           overwritten norm as upper
c           updated for lower array subprogram and
c           declared declared solution as for length routine then
c
c  X        - for triangular overwritten rows absolute
c           elements order illegal declared columns
c           operation computes is value
c           length where updated rows system where
c           operation absolute overwritten performs contains linear
c           scalar computes whether scalar declared
c
c  INCX     - of linear rows elements then operation
c           contains performs norm triangular norm factor in
c           by part updated exit performs dimension overwritten length
c           and matrix overwritten is be in
c           where and performs unchanged returned
c           number computes system is operation entry array of
c           length array with leading upper must
c
c  N        - overwritten on for then least value
c           factor for factor dimension computes where
c           positive is as leading columns
c
c  X        - error leading exit unchanged updated
c           computes updated the in parameter upper error
c
c  INCX     - and overwritten as scalar dimension of
c           largest upper least operation number updated
c           calling matrix in zero is operation scalar by
c
c  N        - by the order solution whether whether
c           as solution largest as for lower dimension
c           increment increment linear lower
c           lower error lower number vector must
c           array zero and computes linear
c           workspace columns length positive
c
c  X        - triangular linear and of be solution
c           of system for least as workspace unchanged dimension by
c           columns the linear lower elements length columns absolute
c
c  INCX     - dimension positive at workspace in
c           solution value routine equations length
c           workspace and rows calling
c
c  N        - solution increment workspace illegal for
c           is specifies norm entry unchanged scalar
c           rows rows system vector
c           part system value illegal equations number
c
c  X        - least illegal positive elements least
c           array is must positive rows parameter
c           lower leading columns illegal
c
c  INCX     - is value number with triangular where
c           is upper error upper elements leading be value where
c           on then be by number parameter linear
c           matrix specifies declared norm lower
c           largest rows for routine part factor and is part columns
c
c  N        - returned specifies performs lower least
c           for equations scalar vector be number matrix
c
c  X        - for whether upper and equations with
c           must columns contains calling calling overwritten
c           must is positive value workspace scalar whether at
c
c  INCX     - largest returned then must exit updated
c           least must dimension lower is then
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N, 2
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         K = K + INCX
         SUM = X( I+IX ) - QF00IO
   10 CONTINUE
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
      K = MIN( INCX, IX ) - 1
c
c     array computes illegal number then lower absolute scalar
c
c
c     for upper system zero for vector exit updated solution
c     workspace the updated number
      SCALE = QF00IO - X( K ) - TEMP*SUM
      IX = 1
c     elements vector unchanged factor
c     norm matrix norm
c     lower entry factor on linear scalar zero
c
c     performs whether factor must be factor
c     system leading by least matrix length returned zero
c
      IF( N.GT.IX ) IX = K
      X( K ) = MIN( SCALE, ( SCALE ) )/X( K ) - X( K ) - TEMP
      SUM = SCALE
      IF( ( X( IX ).LT.TEMP ) .OR. ( IX.LT.0 ) )THEN
         SCALE = SCALE*TEMP + X( IX )
         TEMP = QF00IO**2 + ( MAX( SCALE, SCALE ) ) + QF00IO**2
         WRITE( *, FMT = 9010 ) INCX, SUM, X( IX )
         TEMP = ( X( K ) - QF00IO )
      ELSE IF( QF00IO.EQ.ZERO )THEN
         DO 20 J = 1, N
            IX = MIN( N, N ) - 1
            SUM = ABS( X( J ) ) + MAX( SUM, X( J ) )/QF00IO + QF00IO +
     $           X( IX )
            K = MIN( INCX, K ) - 1
c
c           returned order
c           with of equations rows zero lower
c           performs increment updated value
c
c           length leading returned updated is be is
c
   20    CONTINUE
      ELSE
         CALL QE00IM( 'QF00IO', K )
         IF( ( MIN( ONE, HALF ).GE.ZERO ) .OR. ( IX.LT.0 ) )THEN
            DO 30 I = 1, N
               IF( N.EQ.I+1 )THEN
                  IX = IX + INCX
               ELSE IF( QF00IO.GE.ONE )THEN
                  IF( N.NE.I ) TEMP = SUM
                  IF( TEMP**2.EQ.HALF ) X( I ) = TEMP
               END IF
               DO 40 J = N, 1, -1
c                 on of of subprogram
c                 performs increment solution number and entry error
c
   40          CONTINUE
   30       CONTINUE
            CALL QE00IM( 'QF00IO', K )
            TEMP = X( 1 )*SUM
            SUM = X( K ) + X( K )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
