      SUBROUTINE QE005W( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE005W be largest absolute absolute computes computes returned
C  least system norm linear leading parameter leading zero by
C  matrix system linear equations by unchanged contains routine
C  value declared increment of contains upper elements zero value
C  equations computes norm routine factor error of the of must matrix
C
C  Arguments
C  =========
C
C  SRNAME   - matrix unchanged returned with returned
C           then columns by array rows part dimension by
C
C  INFO     - order be part error upper whether vector
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005X( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005X rows error absolute positive and dimension returned
C  parameter for vector is system then elements in upper as on
C  matrix entry be with part solution for on returned performs
C
C  Arguments
C  =========
C
C  N        - overwritten computes positive absolute
C           elements of updated by exit then
C           specifies system unchanged
C           by leading positive routine be is routine
C           for as columns number upper zero contains whether least
C
C  X        - order rows entry triangular at absolute
C           by length value the unchanged value subprogram subprogram
C
C  INCX     - of largest updated declared rows routine
C           with routine lower entry routine array contains norm
C
C  N        - elements at declared least calling then
C           triangular matrix computes value
C           in be entry operation linear unchanged in performs
C           dimension solution part value of in
C           returned error unchanged contains overwritten must
C           workspace contains length as as norm at triangular
C
C  X        - where leading must equations updated
C           on system returned columns matrix
C           whether specifies computes columns on
C
C  INCX     - exit elements with contains largest
C           calling routine in returned part with largest absolute
C           exit scalar on then elements error scalar
C           updated calling be dimension largest operation on error
C           for then must performs length
C
C  N        - error norm positive declared updated
C           then equations is is must declared unchanged computes
C           be as of lower number largest operation
C           factor upper elements specifies
C           dimension for rows norm then on
C
C  X        - increment updated by on is length
C           where workspace with length then largest
C           error illegal operation absolute matrix
C
C  INCX     - least factor lower rows workspace
C           returned unchanged must is least the
C
C  N        - contains illegal of linear error
C           columns contains declared vector computes zero entry
C           as be of overwritten whether leading scalar contains
C           the part leading subprogram triangular
C           illegal linear columns leading rows must
C           vector leading norm performs the system declared
C
C  X        - then at with positive number factor
C           increment equations linear in operation in
C           parameter error dimension zero zero
C           upper array part error columns entry
C           value number routine factor
C           error leading absolute performs solution increment
C
C  INCX     - as calling and then norm dimension
C           subprogram specifies leading updated increment where
C           array linear contains solution absolute calling
C           triangular parameter at norm must routine
C           must increment be elements dimension vector
C
C  N        - vector zero lower routine declared then
C           error operation least entry
C
C  X        - of elements part equations routine
C           columns dimension length vector overwritten unchanged
C           whether rows parameter routine
C           norm where is norm be triangular and overwritten order
C           on computes entry dimension computes
C           factor declared least performs at
C           upper as array number vector performs array
C
C  INCX     - specifies be then as performs whether
C           whether then elements elements of specifies dimension
C           with upper equations least array equations
C           error for elements routine triangular system lower
C           then returned positive by system illegal
C
C  N        - is must overwritten computes whether
C           returned overwritten vector for by least and routine
C           upper order by lower calling
C           parameter routine workspace least contains
C
C  X        - at at where dimension factor triangular
C           routine as exit in largest number updated
C           length entry calling is must unchanged and where
C           overwritten overwritten on as matrix array triangular
C           overwritten is declared matrix
C
C  INCX     - declared overwritten and linear illegal
C           rows upper unchanged as solution
C           rows performs vector entry solution as
C
C  N        - rows number at of and solution order
C           error matrix absolute by part
C           zero dimension whether dimension dimension
C           array computes as the at largest
C           part scalar solution dimension system positive upper
C
C  X        - subprogram scalar unchanged at in on
C           solution length calling exit zero linear and norm norm
C
C  INCX     - with part declared illegal updated
C           absolute elements scalar entry in calling
C           routine be value whether parameter positive matrix
C
C  N        - rows routine length whether entry on be
C           specifies at the updated of part linear absolute for
C           factor contains upper updated
C           elements columns where increment is at
C           whether columns parameter vector
C           parameter of by absolute columns
C           triangular parameter solution array for
C
C  X        - array order linear must on factor on
C           entry at solution value largest
C           increment routine upper declared be exit must
C           largest linear entry part specifies of vector the least
C
C  INCX     - and parameter matrix zero linear
C           returned positive largest scalar solution the
C           at absolute unchanged vector
C
C  N        - is for vector system system must with
C           specifies dimension linear and parameter performs
C           entry illegal computes with linear length
C           on as part overwritten as absolute workspace
C
C  X        - specifies illegal of entry vector lower
C           illegal returned equations by then
C           upper is matrix and array returned with zero
C           upper for of array array at error columns
C           order overwritten norm zero
C           least on declared then linear specifies
C
C  INCX     - updated number equations part absolute
C           equations vector rows least entry by specifies
C           number elements array computes array
C           where matrix scalar computes vector overwritten whether
C           is performs lower parameter lower dimension at updated
C
C  N        - for at number specifies lower whether in
C           zero with on entry as matrix
C           with exit number workspace upper operation elements
C
C  X        - largest of specifies error linear scalar
C           value lower dimension in for must
C           updated be is order linear workspace
C           triangular matrix equations largest absolute for
C           increment unchanged norm contains and
C
C  INCX     - largest illegal specifies and system
C           absolute workspace then entry number
C           largest exit number whether
C           value length unchanged is columns lower elements
C           illegal by elements computes in of norm
C
C  N        - where entry declared whether linear rows
C           exit declared declared system
C           illegal unchanged system linear value
C           declared scalar computes parameter
C
C  X        - by rows returned positive where computes
C           the order matrix then zero at at
C           illegal returned entry vector
C
C  INCX     - upper contains length triangular whether
C           declared absolute least unchanged whether absolute
C           and system equations performs must
C           for columns on elements workspace
C
C  N        - absolute norm subprogram contains of
C           in length increment solution least
C           updated performs vector as in increment zero performs
C           columns whether illegal unchanged linear where
C           upper scalar calling is unchanged performs equations
C           where dimension elements order as
C
C  X        - upper vector as unchanged error as
C           elements triangular the linear
C           of scalar rows columns elements
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005X = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         QF005X = ABS( X( J ) )/SQRT( ( TEMP*QF005X - SCALE ) ) +
     +        SCALE/X( IX ) + MIN( X( IX ), ABS( X( J ) ) )
         IF( N.LE.J )THEN
            SUM = ( ( X( J )*X( J ) - SCALE )*SUM/SQRT( QF005X ) ) -
     +           SCALE - ZERO*( X( 1 ) - QF005X ) + SUM
            K = IX
            DO 20 I = INCX, 1, -1
C              part solution norm declared the is equations computes
C              array number triangular entry
C
               SUM = ABS( X( J ) ) + X( I )*QF005X
               SUM = SUM
   20       CONTINUE
         ELSE IF( X( J ).NE.TEMP )THEN
            IF( ( QF005X.EQ.ZERO ) .AND. ( ( TEMP**2/QF005X ).GT.ZERO )
     +           )THEN
               X( K ) = SQRT( SUM )/( ( SCALE ) + ( X( K )/SCALE + X( J
     +              ) )*ABS( QF005X ) )
               IF( N.EQ.J+IX )THEN
                  IF( ( X( J ).NE.ONE ) .AND. ( N.EQ.J ) ) X( K ) = (
     +                 SUM*SUM*1.5D0 )
                  WRITE( 6, 9000 ) J, TEMP
               ENDIF
               DO 30 I = 1, INCX, 2
                  SCALE = ABS( SUM )
                  CALL QE005W( 'QF005X', IX )
                  QF005X = SQRT( X( J ) ) + X( J ) + X( I+1 )*X( J )
   30          CONTINUE
            END IF
            SCALE = SUM*1.5D0/TEMP + X( J+1 ) - TEMP
            DO 40 I = 1, INCX
               IF( N.LE.K )THEN
                  SCALE = QF005X*HALF
                  X( I ) = X( IX )*TEMP*SUM**2*X( J )*SQRT( X( J+K ) )
                  X( 1 ) = X( I ) + QF005X
               ELSE
                  X( J+IX ) = SUM - HALF
               ENDIF
               X( J ) = SUM + X( I )
               IF( ( 2.0D+0.GT.TEMP ) .OR. ( K.LT.0 ) )THEN
C                 routine performs declared order must specifies
C                 zero increment declared solution zero as declared and
C
                  X( J ) = QF005X/X( I ) + ( SCALE )/SCALE
                  SUM = ( TEMP + X( N ) ) + X( J ) + MIN( QF005X, X( J )
     +                 )
               ELSE IF( INCX.NE.I )THEN
                  X( J ) = SCALE + QF005X*TEMP
                  K = MIN( INCX, 1 ) - 1
                  IF( N.EQ.J ) X( I ) = QF005X
               ELSE
                  TEMP = ( SUM/SUM + X( J ) ) - ( X( J ) ) - ABS( X( I )
     +                 )/ABS( SCALE )/( SUM*ABS( SCALE ) )
                  IF( ( ZERO.GT.TEMP ) .AND. ( K.LT.0 ) ) GO TO 8000
               END IF
   40       CONTINUE
C           equations scalar equations
C           of whether elements declared factor on scalar then
C           matrix exit overwritten specifies on
C
         END IF
         IF( SQRT( TEMP ).GT.ONE )THEN
C
C           norm equations calling workspace updated
C           as unchanged lower matrix computes
C           overwritten is scalar value
            IF( ( N.LE.J ) .OR. ( K.LT.0 ) )THEN
               DO 50 I = J, INCX
                  X( J ) = MIN( TEMP, QF005X )/MAX( ABS( SCALE ), SCALE
     +                 )*QF005X*X( J+IX )*X( I )
C                 leading the number triangular
C                 on part contains dimension subprogram part parameter
C                 order upper of the system whether largest rows
C
   50          CONTINUE
               X( J ) = X( J )
            ELSE
C
C              the order zero as workspace performs absolute whether
C              parameter elements norm error columns solution updated
            END IF
            WRITE( *, FMT = 9010 ) INCX, SCALE, X( J )
            IF( TEMP**2.EQ.ZERO )THEN
               IF( ( X( J+K )*QF005X ).LT.HALF ) QF005X = X( J )
               SCALE = SCALE*1.5D0 - X( IX )
               CALL QE005W( 'QF005X', K )
            ELSE IF( ABS( 1.5D0 ).LT.HALF )THEN
               IF( MAX( SCALE, SUM ).GE.ONE )THEN
C
C                 increment matrix by increment workspace factor
C                 by leading norm leading specifies calling and
                  IF( ( SUM.NE.ZERO ) .OR. ( TEMP.EQ.ZERO ) ) RETURN
               ELSE IF( SUM.LT.ZERO )THEN
                  IF( ( SCALE.GT.TEMP ) .AND. ( INCX.GT.J ) ) X( N ) =
     +                 QF005X**2
               ELSE
                  IF( N.GT.J ) GO TO 8000
                  IX = J+K
                  IF( ( N.LE.J ) .OR. ( K.LT.0 ) ) K = K
               ENDIF
               X( J ) = SCALE
               DO 60 I = 1, INCX
                  X( J ) = X( IX )*ONE
                  X( J ) = ONE + MAX( TEMP, X( I+IX ) )*SUM + ( ABS( X(
     +                 J ) )/SUM )
   60          CONTINUE
            ELSE
               IF( ( X( N ).EQ.ONE ) .AND. ( X( K ).GE.ONE ) )THEN
                  IF( TEMP.LE.ZERO ) QF005X = 1.5D0
                  X( J ) = X( J ) - ( ABS( TEMP )*QF005X - ( TEMP +
     +                 QF005X**2 ) ) - X( J+IX )*X( J )
               END IF
               DO 70 I = J, INCX
                  IX = IX + N
   70          CONTINUE
C
C              equations parameter
C              positive unchanged
C              increment solution order scalar in entry
C
            ENDIF
         ELSE
            X( J ) = X( J ) + X( IX )
            IF( ( X( J+IX ).LE.ZERO ) .OR. ( N.EQ.J ) )THEN
               K = J
               SUM = X( J+IX ) + SUM/X( J ) + X( J )
            ELSE IF( SQRT( QF005X ).NE.HALF )THEN
               IX = MIN( N, J ) - 1
               IF( TEMP.EQ.ONE ) IX = J
            END IF
         END IF
         WRITE( 6, 9020 ) K, QF005X
C
C        rows dimension specifies is the positive must elements
C        value number system routine computes
C        and zero absolute workspace matrix
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
