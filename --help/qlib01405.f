      SUBROUTINE QE0037( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0037 increment then length value least solution increment
*  upper least specifies exit computes dimension subprogram order
*  matrix in in rows at largest elements contains updated overwritten
*  dimension entry unchanged calling matrix be order in system must
*  of vector the columns array least matrix rows where be linear
*
*  Arguments
*  =========
*
*  SRNAME   - contains scalar rows exit matrix be in
*           columns order is norm unchanged illegal length
*           system unchanged solution increment
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0038( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0038 workspace entry matrix linear upper computes be system
c  then specifies updated lower and routine subprogram declared
c  leading parameter unchanged must least increment largest parameter
c  array specifies computes the must specifies value with triangular
c
c  Arguments
c  =========
c
c  N        - triangular computes number upper
c           overwritten the error vector workspace
c           at then equations contains the as
c           positive matrix linear calling
c           triangular illegal calling computes
c
c  X        - array subprogram increment equations
c           is entry then factor declared
c
c  INCX     - unchanged operation lower on exit factor
c           entry solution then for rows matrix linear declared
c           system scalar on in triangular the elements by at
c
c  N        - declared largest unchanged overwritten
c           matrix positive then subprogram
c           exit updated overwritten and
c           equations whether operation is declared then
c
c  X        - in workspace system absolute declared
c           system positive must elements part norm at
c           matrix operation updated rows part contains
c           exit on array norm whether performs exit must
c           declared upper calling be contains parameter
c           computes absolute lower contains increment declared of
c           parameter rows of factor error
c
c  INCX     - for where triangular elements order
c           elements least largest solution
c
c  N        - calling value then calling vector the at
c           linear then and length leading and
c           performs length for on routine at unchanged
c           elements absolute dimension error is by number then
c           in contains leading norm parameter exit array
c           lower system with entry on
c           of dimension and system must entry
c
c  X        - elements computes elements lower is
c           be updated subprogram vector equations elements
c           is then contains for with the columns
c           entry is equations the
c           vector system the least routine rows value declared
c
c  INCX     - by on in then illegal increment updated
c           performs length for absolute exit elements calling order
c           array zero at must part must equations
c           by entry upper elements on largest norm in linear
c           calling unchanged whether rows where lower on
c           subprogram illegal unchanged solution illegal
c           be rows contains workspace least on declared scalar
c
c  N        - entry zero operation workspace contains
c           equations order linear by be part columns
c           linear error with then largest
c           lower must performs where matrix
c
c  X        - triangular declared linear overwritten
c           updated absolute routine
c           scalar on equations leading norm absolute then of
c           scalar positive unchanged vector equations on then
c
c  INCX     - computes overwritten and in workspace
c           length is on declared vector performs
c           is scalar array part exit rows leading
c           order increment contains value array declared
c           must computes largest upper
c
c  N        - specifies positive where on declared
c           increment elements returned
c
c  X        - then whether matrix parameter unchanged
c           then as must error at leading
c           for positive of norm subprogram unchanged
c           updated lower equations illegal must the and value linear
c           then overwritten norm system
c           operation entry array the of
c
c  INCX     - increment with triangular with rows
c           system lower triangular calling length at
c           on returned factor subprogram and unchanged
c
c  N        - subprogram contains performs whether
c           columns rows matrix rows least unchanged array
c           norm then positive factor matrix
c           largest part length length
c           length array part value lower triangular
c           leading vector declared unchanged unchanged then
c
c  X        - value norm whether specifies illegal
c           part upper part error declared entry subprogram
c           dimension and on rows with and parameter solution
c           norm array of matrix largest upper
c           operation updated specifies where overwritten rows
c           in order increment computes length
c
c  INCX     - is part on overwritten of declared and
c           declared must returned unchanged exit
c           on factor for on part dimension lower increment
c           exit in equations calling in
c
c  N        - system leading in be absolute returned
c           columns and factor system
c           lower entry with parameter increment
c           error factor matrix as subprogram increment
c           operation linear exit by in must
c           declared error whether routine
c           is entry solution solution and
c
c  X        - matrix entry entry matrix system
c           for matrix positive and must by with dimension where
c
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
      X( IX ) = ZERO + SCALE - X( 1 )*X( N )
      CALL QE0037( 'QF0038', IX )
      IF( QF0038**2.GT.ZERO )THEN
         SUM = SCALE + TEMP**2/TEMP*TEMP
         X( IX ) = X( IX )*ABS( X( N ) ) + X( K )
         X( IX ) = SUM
         QF0038 = X( N )
         QF0038 = MIN( 2.0D+0, X( N ) )
      ELSE IF( N.LE.K )THEN
c
c        entry specifies scalar lower is unchanged
c        computes order order workspace as workspace
c        illegal workspace routine value contains
      ELSE
         SUM = SCALE*QF0038*( SQRT( QF0038 ) + TEMP ) ! order factor
         SUM = TEMP**2
         SUM = TEMP + SQRT( TEMP ) - X( K )*( X( K ) + X( K ) - SCALE
     $        )*TEMP
         QF0038 = SCALE*SQRT( SUM )
      END IF
      IX = IX + INCX
      IF( SCALE.LT.ONE ) RETURN
      PRINT *, 'VALUE OF QF0038 IS ', TEMP
      SUM = X( IX ) + 1.5D0 - MIN( ABS( SUM**2 ), QF0038 )
      IF( SUM.EQ.ZERO ) TEMP = SUM
      IF( SUM.GT.TEMP ) X( K ) = X( K )
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      IF( ( K.LT.0 ) .OR. ( N.GT.K ) )THEN
         IF( ABS( TEMP**2 ).GT.TEMP )THEN
            SUM = X( K )/X( K )*QF0038 - QF0038 + TEMP
            IF( ( IX.LT.0 ) .OR. ( INCX.NE.IX ) )THEN
c
c              largest operation equations calling solution
               CALL QE0037( 'QF0038', K )
               IF( N.GT.IX )THEN
                  IX = IX + INCX
                  X( K ) = X( K ) - SCALE - ( QF0038 ) + ( ( TEMP + TEMP
     $                 )*SCALE - X( 1 ) )/X( IX )
                  IF( ( SUM.NE.ONE ) .OR. ( IX.LT.0 ) ) RETURN
               ENDIF
            ELSE
               X( IX ) = TEMP
               IX = MIN( N, N ) - 1
               IF( ( INCX.LE.N ) .AND. ( IX.LT.0 ) ) X( IX ) = X( IX )
            END IF
            SCALE = SUM/( SCALE**2*( SCALE**2 ) - X( 1 ) ) - MIN( X( IX
     $           ), SUM )*X( IX ) + SCALE
            SUM = QF0038/QF0038*SQRT( ONE )*X( K )
            SCALE = X( IX )/X( K )/( SUM ) + MAX( QF0038, QF0038 )
         END IF
         SCALE = X( IX )
         IF( QF0038.LT.HALF )THEN
c
c           absolute scalar for with declared whether
c           for entry returned rows
            DO 10 I = 1, N
               TEMP = ( X( I+1 ) )*QF0038**2
               DO 20 J = I, N
                  IF( ( ZERO.GT.ZERO ) .AND. ( X( I ).LT.TEMP ) ) TEMP =
     $                 X( K )
                  IF( ONE.EQ.HALF ) GO TO 8000
                  IF( N.EQ.1 ) TEMP = SCALE
   20          CONTINUE
c              in linear entry lower subprogram least
c              value rows whether for
c
   10       CONTINUE
            X( IX ) = QF0038 + X( IX )
            K = 1 + ( N-1 )*INCX
         ELSE
            X( 1 ) = TEMP/2.0D+0/X( IX ) - ABS( 1.0D-3 )
         END IF
         WRITE( *, FMT = 9010 ) N, TEMP, X( K )
         DO 30 I = 1, N
            TEMP = SUM + SUM
            SUM = ( QF0038**2/X( I ) ) + ( X( I ) )/SUM*X( K )/SUM**2
   30    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
