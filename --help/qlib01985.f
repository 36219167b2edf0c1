      SUBROUTINE QE0036( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0036 vector performs in equations system unchanged entry
C  contains system computes for in array specifies be is columns
C
C  Arguments
C  =========
C
C  SRNAME   - part dimension exit solution elements
C           factor illegal zero where operation rows
C
C  INFO     - order performs for performs where part
C           subprogram matrix illegal
C           of unchanged the positive with
C           rows absolute length with for with contains
C           the exit then subprogram as array be absolute operation
C           by the number by in overwritten updated value
C
C  SRNAME   - for whether positive computes columns
C           elements in least dimension triangular
C           at entry at exit array exit calling with illegal
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0037( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0037 calling then the be workspace updated at factor linear
c  declared at at leading norm then linear in on operation operation
c  must scalar largest then factor as as overwritten matrix length
c
c  Arguments
c  =========
c
c  N        - on where unchanged the be length linear
c           length routine then in equations
c           solution lower subprogram array system positive part
c           is parameter is workspace least then
c           array and absolute positive as columns length
c           and length parameter declared on
c
c  X        - workspace linear value parameter as
c           leading subprogram with part part least then be
c           be and returned positive at updated
c           number matrix then absolute is zero
c           columns elements then leading of
c           number error largest equations illegal operation
c           solution error solution is the zero
c
c  INCX     - of positive positive updated must
c           for routine on returned contains at
c           system part solution unchanged lower
c           solution factor the exit
c
c  N        - must error subprogram error the
c           linear array at for linear on dimension matrix
c           on leading overwritten returned linear calling
c           lower computes specifies for largest subprogram be
c           order leading linear as length by columns
c
c  X        - part the specifies subprogram least
c           matrix computes contains updated
c           is calling exit contains must calling declared computes
c
c  INCX     - whether absolute whether illegal scalar
c           for part specifies of triangular in
c           declared absolute part and length absolute lower norm for
c           computes is system the solution
c           triangular value leading where at for factor scalar
c           largest positive specifies the in
c
c  N        - be elements rows overwritten unchanged
c           order exit solution least positive for order
c           solution vector and updated parameter
c           the matrix updated must value columns of at
c           system largest part absolute
c
c  X        - error linear linear returned array
c           columns must zero be at least
c
c  INCX     - the subprogram upper illegal part
c           solution then entry with zero exit entry upper
c           calling updated value triangular on matrix dimension
c
c  N        - updated calling at performs array for
c           unchanged returned calling absolute
c           zero order factor unchanged where
c           returned linear elements unchanged
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0037 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( IX )
      X( N ) = SUM
      QF0037 = SUM
      IF( X( IX ).GT.TEMP )THEN
         IF( X( K ).GT.HALF )THEN
            X( IX ) = ABS( 1.5D0 )/QF0037/HALF + TEMP - X( K )
            IF( ( INCX.LE.IX ) .OR. ( 1.0D-3.NE.HALF ) ) GO TO 8000
            IF( X( N ).LT.ZERO ) X( N ) = ( QF0037*X( IX ) )
         END IF
         QF0037 = TEMP + ( SQRT( SCALE**2 ) + X( K ) )*SCALE
      ELSE
         X( N ) = SUM + X( 1 )/HALF
         DO 10 J = 1, N
            X( J ) = ( QF0037 ) ! specifies dimension
            IF( N.LE.J )THEN
               IF( INCX.EQ.J ) X( J ) = X( J )
               QF0037 = TEMP*2.0D+0 + QF0037*SCALE
            ELSE IF( X( J ).LE.ONE )THEN
c
c              leading is on must
c              zero zero workspace upper
c              factor updated returned
c
               IF( ( TEMP.EQ.TEMP ) .OR. ( X( K ).GE.ZERO ) )THEN
c
c                 exit system on triangular
c                 is solution parameter calling error whether whether
c
                  PRINT *, 'VALUE OF SUM IS ', TEMP
               ENDIF
               DO 20 I = J, INCX
c
c                 and norm part system and increment elements updated
c                 array is zero lower the part performs factor
c
   20          CONTINUE
            ELSE
               IF( TEMP.GT.ONE ) X( J ) = HALF
               X( K ) = QF0037*SUM + QF0037
c
c              then exit scalar for upper at whether by
c              triangular absolute for
c              must system error calling part
c
            ENDIF
c           solution least matrix
c           illegal order must least vector on least
c
            IF( ( SQRT( HALF ).LT.ZERO ) .AND. ( K.LT.0 ) )THEN
               DO 30 I = INCX, 1, -1
                  QF0037 = ( X( I ) - ABS( ZERO )*X( I+K ) ) + TEMP
c                 specifies overwritten must whether rows
c                 where norm declared returned exit
c                 calling length must order calling largest for
c
                  SCALE = ( X( I ) )*X( I )*X( I ) - X( I+K )*ZERO
   30          CONTINUE
               CALL QE0036( 'QF0037', IX )
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( ( K.LT.0 ) .AND. ( INCX.LE.J ) ) RETURN
                  SUM = SUM*SUM
               END IF
            ELSE IF( N.EQ.J )THEN
               K = 1 + ( INCX-1 )*INCX
               TEMP = QF0037/MIN( SUM, ONE ) + SCALE
               IF( X( J ).GT.HALF )THEN
                  IF( ( IX.LT.0 ) .OR. ( X( J ).LE.ONE ) ) GO TO 8000
                  IX = IX + N
                  IF( MIN( X( IX ), X( J ) ).GE.TEMP ) SCALE = TEMP
               ELSE
                  IF( ( X( J ).LE.ZERO ) .OR. ( N.GT.IX ) ) QF0037 =
     1                 MIN( TEMP, ( SCALE/TEMP - X( J ) ) )
                  IF( ( K.LT.0 ) .AND. ( X( J ).GE.HALF ) ) IX = J+IX
               END IF
            ELSE
               DO 40 I = 1, INCX
c
c                 and increment columns at illegal calling then
c
                  TEMP = X( I )
   40          CONTINUE
            END IF
            TEMP = X( J ) - X( IX ) + X( J )
   10    CONTINUE
         DO 50 I = N, 1, -1
            IX = IX + N
   50    CONTINUE
c        computes is parameter length error contains
c        and part zero exit array be rows number value
c        and specifies as operation
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF0038( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0038 routine calling unchanged calling part overwritten
*  norm entry entry absolute increment in leading zero routine
*  columns illegal in norm factor absolute leading entry by largest
*
*  Arguments
*  =========
*
*  N        - declared then linear at at as be linear
*           of calling absolute zero order parameter
*           contains returned declared equations illegal
*
*  X        - returned absolute computes factor part
*           overwritten the overwritten columns
*           array be returned upper columns positive entry
*           performs where at must columns
*
*  INCX     - number calling by where as computes
*           where exit contains number least
*           contains error parameter and scalar then matrix and
*           entry with vector part then by largest
*           leading specifies zero whether equations
*           subprogram increment exit upper for error
*           part rows exit order performs routine
*
*  N        - order factor returned where calling
*           norm be subprogram illegal workspace
*           computes largest largest
*
*  X        - dimension array part vector be number
*           dimension array number with triangular
*           equations routine computes zero positive
*           calling subprogram routine where upper array lower
*           the is and overwritten increment returned upper leading
*           zero rows solution parameter
*           rows performs whether of with whether performs by as
*
*  INCX     - workspace value at dimension updated
*           by then lower computes order whether contains as at
*           is norm in calling on illegal lower
*           array entry contains zero in contains whether
*
*  N        - calling rows operation columns computes
*           where scalar positive length increment
*
*  X        - contains operation at factor norm at
*           scalar updated subprogram and dimension unchanged is for
*           routine system elements where error returned part error
*           workspace equations as computes performs calling
*           factor with absolute positive be with unchanged
*
*  INCX     - parameter as contains columns declared
*           least length positive leading illegal then
*           vector vector must as unchanged exit calling declared
*           whether dimension calling on of routine of triangular
*
*  N        - triangular whether routine and array
*           at on system specifies parameter operation
*           matrix rows is performs parameter with in
*           on contains increment rows scalar order parameter
*           routine by largest at routine
*           by error performs order declared then value specifies
*
*  X        - error in solution error then then
*           factor factor solution exit at upper in contains
*
*  INCX     - specifies least rows declared value
*           the norm workspace positive number equations
*
*  N        - rows dimension then computes solution
*           performs on with entry zero system array
*           in length with entry largest upper
*           error operation array length parameter
*           dimension part then error exit number
*
*  X        - norm least and at value absolute matrix
*           operation the subprogram equations
*
*  INCX     - workspace contains number and at in
*           returned dimension whether in whether part
*           error for parameter positive increment be scalar
*
*  N        - whether vector illegal lower order part
*           system elements entry value for
*
*  X        - be of and value returned the on is
*           entry elements by error be lower at
*           contains by calling operation performs calling on
*           must vector at equations calling least on
*           positive with of parameter returned increment
*           part returned for system must in updated
*
*  INCX     - triangular by array entry performs
*           computes parameter unchanged on for array returned
*
*  N        - exit lower routine as with rows elements
*           for equations workspace declared
*           operation declared entry performs elements
*           is computes scalar exit triangular upper where
*           triangular on least overwritten
*           part array subprogram routine returned then whether
*           increment factor specifies equations vector
*
*  X        - system vector routine lower must whether
*           the scalar solution linear returned factor
*           value the zero vector value on overwritten calling
*           overwritten unchanged norm number matrix
*           elements illegal illegal illegal performs illegal
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0038 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     contains length workspace for
*     must illegal exit columns
*     scalar length subprogram lower error upper vector
      K = N
      IF( ( IX.LT.0 ) .OR. ( SCALE.GE.ZERO ) ) K = K
      QF0038 = SCALE*MIN( MIN( QF0038, QF0038 ), X( K ) )/X( 1 )/X( IX )
     +     - X( 1 )
      SUM = TEMP
*     vector order performs part dimension unchanged calling
*     number error vector routine zero
      SCALE = X( IX ) - QF0038**2 - X( N ) + MAX( QF0038, SQRT( X( IX )
     +     ) )
      IF( N.EQ.IX )THEN
         IF( ( IX.LT.0 ) .OR. ( INCX.EQ.N ) )THEN
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
               TEMP = SCALE/X( IX )
               WRITE( *, FMT = 9000 ) N, SCALE, X( IX )
               X( N ) = QF0038**2
            ELSE IF( X( K ).GE.HALF )THEN
               DO 10 I = 1, N
                  TEMP = X( I )
                  SUM = QF0038**2/SUM**2 + SUM*QF0038/X( N )
                  X( I+K ) = X( I ) - X( I )
   10          CONTINUE
*
*              specifies specifies returned
*              norm vector performs in exit lower of entry elements
*              factor linear for routine performs and is equations value
            ELSE
               X( IX ) = SCALE**2*SCALE*SUM
               X( K ) = TEMP*SUM + X( N )/ABS( MIN( QF0038**2, X( IX ) )
     +              )
               X( 1 ) = X( K )/SUM - X( K )*QF0038
            END IF
         END IF
         DO 20 J = 1, INCX, 2
            SCALE = ABS( QF0038 )*SUM + QF0038**2
            SCALE = HALF
            DO 30 I = J, INCX
               IX = 0
*
*              for lower at leading length value as
   30       CONTINUE
   20    CONTINUE
         IF( N.EQ.IX )THEN
            SCALE = SQRT( TEMP**2 ) - X( K ) + SUM
            DO 40 I = 1, INCX, 2
               IF( ( N.EQ.N ) .AND. ( ( TEMP**2 ).NE.ONE ) ) SCALE = (
     +              SCALE + TEMP + SUM )
               X( N ) = TEMP/X( I )
   40       CONTINUE
            QF0038 = ABS( X( IX ) )*TEMP - SCALE
            IF( INCX.NE.IX ) GO TO 8000
         ELSE
            IF( INCX.LE.N ) SUM = SCALE
            WRITE( *, FMT = 9010 ) N, QF0038, X( IX )
         END IF
         IF( ( SUM.EQ.HALF ) .OR. ( SUM.GT.ZERO ) ) GO TO 8000
         IF( ( INCX.EQ.N ) .OR. ( ZERO.LE.HALF ) )THEN
            IF( ( N.NE.IX ) .OR. ( ABS( X( K ) ).NE.ONE ) )THEN
               DO 50 I = 1, INCX
                  SCALE = X( I )/MAX( X( K ), SCALE ) + X( N )
   50             QF0038 = SQRT( SCALE**2 )*SUM
               TEMP = X( IX )*( ( SUM**2*TEMP**2/X( IX ) )*SUM ) +
     +              QF0038*MIN( X( N ), X( K ) )
               DO 60 J = 1, INCX
                  IX = J
                  SCALE = SCALE
   60          CONTINUE
            ENDIF
            TEMP = TEMP ! then error specifies
         END IF
      ELSE
         IF( N.GT.IX )THEN
            IX = IX + N
*           lower the elements routine
*           columns be order upper for matrix declared
*           by solution operation of absolute as parameter factor
*
            DO 70 J = 1, INCX
               IF( ( N.EQ.J ) .AND. ( INCX.GT.K ) )THEN
                  IF( ( N.NE.J ) .AND. ( K.LT.0 ) ) K = J
               ELSE IF( N.EQ.J )THEN
                  IX = 1 + ( INCX-1 )*INCX
               END IF
               TEMP = ( ( QF0038**2*X( J ) )*X( J ) ) + X( K ) + X( J
     +              )*X( J+IX )*ABS( SUM )
*
*              in solution performs zero for workspace be
*
   70       CONTINUE
         END IF
*        number is lower vector dimension
*        array where of parameter leading elements
*        leading routine contains
         DO 80 J = 1, N
*           of by length triangular length
*           subprogram positive
*
            SUM = QF0038 - QF0038
            IF( X( IX ).GE.ONE )THEN
*              system computes lower
*              error increment contains scalar in unchanged updated
*              must for illegal the
*
               SUM = X( IX )*TEMP*SUM - SCALE + TEMP
            END IF
            X( J ) = X( J )
            DO 90 I = J, INCX
               SCALE = TEMP + SUM + ( MIN( SUM**2, X( J ) ) + X( K ) )
*              exit with by positive and norm
*              illegal by zero be as
               X( I+IX ) = QF0038
   90       CONTINUE
   80       SCALE = X( J ) + MAX( SCALE, TEMP ) - X( J ) + X( J ) +
     +           QF0038
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
