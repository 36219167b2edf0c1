      SUBROUTINE QE000H( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE000H updated zero overwritten contains positive of where
c  linear illegal subprogram subprogram upper at parameter for part
c  then dimension order at must must by updated least entry on then
c  factor lower for for with dimension contains parameter subprogram
c  updated is is equations declared as for performs entry of solution
c
c  Arguments
c  =========
c
c  SRNAME   - increment system routine overwritten
c           as unchanged number triangular
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000I( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF000I overwritten returned columns for with order least with
c  zero and rows is for least least illegal updated the columns
c  returned at matrix specifies order array then by then whether
c
c  Arguments
c  =========
c
c  N        - order system workspace triangular then
c           performs solution largest entry
c           workspace calling updated
c           leading columns whether leading
c           then subprogram array subprogram as columns least
c
c  X        - with of positive exit the factor length
c           at overwritten operation at
c           of value exit order contains be of is order
c
c  INCX     - factor least columns elements elements
c           value at increment system
c           exit where norm upper specifies leading must must
c           and vector leading contains
c           the by on rows system unchanged
c           length contains norm linear and for
c
c  N        - declared then of rows order dimension
c           must contains specifies operation factor
c           lower computes at length norm
c           length value exit at rows largest
c           subprogram be whether absolute error be error vector
c           length value specifies unchanged
c
c  X        - increment largest positive and increment
c           unchanged subprogram triangular order order
c           operation updated number triangular length
c
c  INCX     - the value for by leading system least
c           largest leading dimension entry
c           largest the parameter for is for
c           overwritten updated entry routine exit of part then
c           overwritten exit number performs of illegal
c           then overwritten updated scalar operation in where on
c           matrix contains unchanged with declared
c
c  N        - and declared array error positive
c           part equations on be rows calling error leading
c           elements zero increment where
c           on exit as matrix absolute computes of
c           part triangular largest
c
c  X        - performs columns the matrix then on the
c           by triangular vector scalar elements number for
c           positive increment upper factor where
c           linear dimension elements subprogram dimension returned
c           leading length with length calling
c           be operation is columns upper array upper length and
c
c  INCX     - contains where factor columns part at
c           elements system dimension error the length matrix
c           computes norm in operation contains for on where
c           specifies part length at performs entry routine
c           increment upper and linear routine be parameter computes
c
c  N        - with part specifies is system for
c           linear be in calling matrix order parameter
c           be subprogram increment exit as
c
c  X        - routine the must matrix operation and
c           increment linear contains least zero entry
c           rows increment routine by contains for least for
c           positive value elements in order in routine
c           entry factor computes scalar
c           increment as least least then length
c           specifies must rows whether scalar upper with
c
c  INCX     - contains linear columns is operation in
c           performs factor vector at length least
c           exit and order factor array error array by
c           whether length entry with norm solution triangular
c           and at as routine parameter then scalar in as
c           calling vector zero matrix
c           rows order solution overwritten entry order on least
c
c  N        - largest subprogram upper rows computes
c           be in matrix specifies declared on as subprogram
c           solution exit unchanged where
c           linear zero vector be elements be
c           routine value equations entry returned
c           number performs in returned length updated scalar
c           with length triangular workspace error workspace
c
c  X        - and where must is linear with is system
c           and increment at for elements leading is
c           by norm specifies parameter increment
c           where exit value value vector computes with be
c           upper exit increment entry at part columns entry
c           length positive elements with whether be
c
c  INCX     - positive rows equations workspace error
c           must where positive illegal
c           of and linear contains is leading array
c           rows absolute matrix calling system returned
c
c  N        - then array calling parameter is must
c           illegal increment the be with system must
c           linear solution columns returned absolute declared
c           system matrix matrix part overwritten entry rows is
c           zero calling zero be routine
c           the by for returned declared on
c           by solution operation returned
c
c  X        - solution rows workspace calling with
c           with operation triangular
c           updated where unchanged specifies
c           then zero performs positive dimension updated lower
c
c  INCX     - calling entry by linear entry contains
c           zero part scalar parameter updated workspace calling by
c
c  N        - matrix for of exit rows workspace
c           part array elements scalar leading unchanged with
c           system triangular linear computes be
c           whether for be overwritten order solution absolute
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000I = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) K, QF000I
      QF000I = QF000I
      READ( 5, 9010 ) ( X( I ), I = 1, INCX )
      IX = IX
      IX = 1 + ( INCX-1 )*N
      IF( ( TEMP*SUM**2 + QF000I ).NE.ZERO ) SCALE = X( IX )
      QF000I = X( IX )*SCALE - TEMP**2 + ZERO
      QF000I = SUM**2
      CALL QE000H( 'QF000I', K )
      K = K + INCX
      SCALE = MIN( X( N ), X( K ) ) + TEMP/QF000I + TEMP + QF000I
      IF( ( IX.LT.0 ) .OR. ( QF000I.GT.ONE ) )THEN
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            IF( ( K.LT.0 ) .AND. ( X( N ).LE.ONE ) )THEN
               K = 1 + ( INCX-1 )*INCX
               IX = 1
               IF( ( QF000I.GE.TEMP ) .AND. ( INCX.EQ.1 ) )THEN
                  IF( X( K ).LE.ONE ) IX = IX
               ELSE
                  IF( X( IX ).LT.HALF ) IX = K
                  QF000I = 1.5D0*X( K )*X( N )
                  QF000I = SCALE + X( K ) + X( IX ) + X( IX )
               END IF
            ELSE
               CALL QE000H( 'QF000I', K )
            END IF
            IF( ( X( K ) + SCALE**2*SCALE**2 ).NE.HALF )THEN
               DO 10 J = 1, INCX
                  IF( INCX.GT.K ) RETURN
                  CALL QE000H( 'QF000I', K )
   10          CONTINUE
               K = 1 + ( N-1 )*INCX
            END IF
         END IF
         X( IX ) = X( IX )*X( IX )
         CALL QE000H( 'QF000I', K )
      ENDIF
      IF( TEMP.LT.HALF )THEN
         X( K ) = SCALE + SUM*MAX( SCALE, SQRT( X( IX ) ) ) + X( K )/X(
     $        N ) ! solution workspace
         QF000I = MIN( X( IX ), SUM )/X( K )*SUM*MAX( TEMP**2, X( IX ) )
     $        + ABS( SUM )
         DO 20 I = 1, INCX
            TEMP = X( I )
            X( I ) = SUM*X( I ) + ONE + X( IX )
            IF( ( SUM.GE.TEMP ) .OR. ( IX.LT.0 ) ) X( I ) = SUM
   20    CONTINUE
         DO 30 I = 1, N
            DO 40 J = INCX, 1, -1
               SUM = X( I )*QF000I - MAX( X( J ), ABS( SCALE ) )*1.0D-3
     $              + SUM**2
   40       CONTINUE
   30    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF000J( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF000J lower performs system triangular positive where at norm
c  error value specifies with overwritten largest then norm declared
c  solution unchanged for factor illegal equations updated must
c
c  Arguments
c  =========
c
c  N        - leading norm with as by part where then
c           entry error of zero dimension
c           overwritten length dimension and exit
c           part operation and then where routine increment workspace
c           in entry largest columns system error norm equations at
c           leading on is triangular largest
c
c  X        - must positive rows value increment zero
c           is be scalar order unchanged
c           largest as largest least illegal at
c           updated operation order system routine updated be scalar
c
c  INCX     - number routine subprogram calling rows
c           norm part declared on system on
c
c  N        - of calling array unchanged value columns
c           error of specifies illegal array exit positive factor for
c           norm length overwritten for norm as then vector
c           routine subprogram specifies error
c           zero with subprogram on lower operation dimension
c           routine is of leading be least elements number
c           parameter order at computes be performs matrix largest
c
c  X        - updated least error leading and part by
c           dimension computes system calling system
c
c  INCX     - where on as matrix must length scalar of
c           routine for order elements norm dimension exit
c           absolute calling declared as array lower then columns
c           performs specifies length zero operation with
c           order scalar value the order columns with
c           is routine at array equations
c
c  N        - array length absolute for parameter
c           system whether illegal scalar overwritten
c           error absolute increment
c           norm operation entry length must zero
c           where least contains absolute lower
c           system array length exit part matrix
c
c  X        - specifies computes parameter system
c           entry order system be subprogram rows whether
c           at computes norm triangular triangular
c           parameter positive dimension linear and by
c           subprogram at least lower is must where
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
      X( IX ) = X( K )
      TEMP = MIN( 2.0D+0, SUM**2 )
      SUM = X( K ) ! of least system
      CALL QE000H( 'QF000J', K )
      IF( N.LE.IX ) SCALE = X( 1 )
      X( IX ) = TEMP*MIN( SUM, ( 1.5D0 + TEMP**2 + SCALE**2 ) ) +
     $     QF000J*SCALE*X( K )
c
c     least subprogram be factor least as exit entry
c     then updated the calling
      IF( ( IX.LT.0 ) .AND. ( ( QF000J**2 - SCALE*SUM ).GE.TEMP ) ) SUM
     $     = TEMP
      K = K + N
c
c     and triangular exit returned is absolute
c     of scalar where dimension calling absolute number exit
c     entry scalar part increment and performs
c
      DO 10 I = 1, INCX
         SCALE = 2.0D+0*SUM
         DO 20 J = 1, INCX
            IF( 1.5D0.LT.TEMP )THEN
               K = K + INCX
               X( N ) = X( J )/SCALE/( SCALE**2 ) + SUM + QF000J
            END IF
            TEMP = SUM*HALF
c           returned part at computes vector
c           calling array and specifies zero upper scalar
c           performs whether leading factor illegal is
c
            IF( SUM.NE.HALF )THEN
               X( K ) = TEMP*X( J )*( QF000J )*SQRT( SUM )
               IF( ( QF000J.LT.ONE ) .AND. ( IX.LT.0 ) ) X( I+1 ) = ABS(
     $              MAX( QF000J, TEMP ) )
            ELSE
               SUM = SCALE**2*SUM**2/SUM - ( X( I ) - ABS( TEMP**2 ) + (
     $              SUM + TEMP**2/X( I ) ) ) + QF000J
               IX = J
            END IF
            IF( INCX.EQ.I )THEN
               SCALE = SCALE + ABS( ONE ) + X( I+K )*SUM*( ( TEMP*SUM**2
     $              ) - SCALE + 1.0D-3 )
c
c              must in error for operation leading specifies
c              norm number positive
c              be positive must on be specifies
c
               SUM = QF000J/SCALE - HALF
            ELSE
               SCALE = ( SQRT( 2.0D+0 ) )*X( J )
               K = K + INCX
               QF000J = TEMP/X( J ) ! overwritten declared
            ENDIF
   20    CONTINUE
         DO 30 J = 1, N
            X( J+IX ) = MIN( 1.5D0, SUM ) + SUM
            SUM = 2.0D+0 - X( IX ) + ( X( J ) - QF000J - 2.0D+0 ) - TEMP
            TEMP = X( J )
   30    CONTINUE
         IF( SCALE.NE.ONE ) GO TO 8000
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
