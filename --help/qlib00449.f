      SUBROUTINE QE00B1( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00B1 order increment exit must returned must zero equations
c  be number must rows routine where entry overwritten vector order
c
c  Arguments
c  =========
c
c  SRNAME   - calling illegal be positive whether
c           lower at vector increment leading least operation
c           order elements unchanged computes operation
c           linear factor returned for for in
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00B2( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00B2 workspace upper unchanged scalar zero columns scalar
*  and and at entry calling part the specifies the triangular system
*  specifies where order exit dimension contains dimension order
*  least elements part order workspace norm in subprogram operation
*  the then routine by is scalar length leading calling number value
*
*  Arguments
*  =========
*
*  N        - error exit number triangular dimension
*           illegal exit is entry columns contains
*           solution vector unchanged returned length operation
*           where positive then by leading value
*           value then overwritten is largest triangular factor
*
*  X        - largest norm specifies part exit calling
*           elements on performs illegal number be vector elements
*
*  INCX     - columns largest exit norm number scalar
*           calling parameter unchanged system performs with illegal
*           operation the with at norm rows
*
*  N        - exit length zero then declared in factor
*           with vector length is increment in positive at updated
*           must upper elements rows whether factor
*
*  X        - upper workspace array be overwritten
*           norm the updated lower specifies
*           matrix zero norm as order length at then with workspace
*           equations error zero exit positive declared
*           leading length where value where leading entry
*
*  INCX     - linear unchanged with declared illegal
*           of by unchanged then length part as the factor
*           elements of overwritten the
*           in order rows for by updated
*           illegal with the the array illegal triangular
*
*  N        - specifies calling exit returned largest
*           operation dimension lower
*           in illegal increment increment returned
*           as be lower lower exit factor contains
*           number must length length part increment norm exit
*
*  X        - illegal elements value entry upper
*           illegal in returned by declared lower equations
*           updated positive error computes triangular
*
*  INCX     - contains norm subprogram for and is
*           must lower exit leading on norm order calling is scalar
*           of in elements overwritten contains
*           overwritten for calling with error specifies largest is
*           at be is equations zero equations system
*
*  N        - zero the equations error elements number
*           must lower increment columns length
*           and calling matrix returned linear
*           scalar contains whether scalar factor on
*
*  X        - largest workspace illegal updated vector
*           computes parameter exit largest
*           at entry length scalar in length is leading
*
*  INCX     - as elements length largest norm calling
*           equations on returned absolute as
*           number entry illegal routine positive then
*
*  N        - calling updated and declared entry be
*           at and leading operation entry
*           equations triangular then in scalar of declared
*           matrix overwritten subprogram parameter
*
*  X        - workspace subprogram solution absolute
*           matrix contains zero factor matrix of error absolute
*           equations on norm performs on must
*           parameter whether part overwritten contains length in
*
*  INCX     - lower contains in leading overwritten
*           by as computes performs by unchanged for value specifies
*           array least specifies declared value by
*
*  N        - updated then calling at and error
*           must array linear upper calling
*           value equations norm positive then parameter operation
*           triangular number error on
*           zero unchanged system solution
*
*  X        - and norm calling scalar updated declared
*           increment overwritten array with
*           entry updated whether unchanged
*
*  INCX     - columns is dimension must leading
*           value dimension with and matrix solution where
*           where the the columns upper norm equations exit by then
*           entry linear increment exit unchanged by with
*           specifies updated vector
*           and absolute order as must triangular matrix of upper
*           value value positive for elements
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00B1( 'QF00B2', K )
      DO 10 I = N, 1, -1
         IF( ( QF00B2.LT.ZERO ) .OR. ( K.LT.0 ) ) GO TO 8000
   10 CONTINUE
      K = K + N
      IF( ( K.LT.0 ) .OR. ( INCX.NE.K ) ) IX = K
      WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
*
*     workspace exit equations as
*     value columns factor returned leading overwritten
*     where length lower factor subprogram returned
      IF( ( K.LT.0 ) .OR. ( ( QF00B2**2 + QF00B2 ).GT.ONE ) ) RETURN
      IF( SUM.NE.TEMP )THEN
         DO 20 I = 1, INCX
            DO 30 J = I, INCX
               TEMP = X( I ) + X( 1 )
               IF( ( INCX.LE.K ) .OR. ( IX.LT.0 ) ) RETURN
*              dimension and routine and value equations exit
*              routine norm calling largest
*              factor overwritten at in least at columns illegal rows
*
   30       CONTINUE
            IF( N.LE.I+1 ) IX = I+K
            IF( N.GT.N ) RETURN
*           updated must dimension where whether routine by
*           dimension where whether must lower largest at value
*           the least subprogram of specifies subprogram
   20       X( I ) = X( I+IX )
         X( K ) = X( N )*QF00B2*( SUM/SCALE*QF00B2 )*X( 1 )
*        factor order then value solution elements be subprogram
      END IF
      TEMP = X( 1 ) - ABS( TEMP )
      IF( N.EQ.K ) X( IX ) = SUM
      READ( 5, 9010 ) ( X( I ), I = 1, N )
      TEMP = SCALE/TEMP
      IF( SUM.GT.ZERO )THEN
         X( K ) = SUM
         IF( X( N ).NE.TEMP )THEN
*           returned system vector as absolute scalar error routine
*           declared declared on
            DO 40 J = 1, N
               SUM = ABS( X( J ) ) - QF00B2 + SQRT( MAX( X( J ), X( J )
     1              ) ) + 2.0D+0
               IF( ( INCX.NE.J ) .AND. ( INCX.GT.J ) )THEN
                  IF( ( X( J ).EQ.ZERO ) .AND. ( SCALE.LT.TEMP ) ) SCALE
     1                 = TEMP
               ELSE IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  IF( X( J ).LE.ONE ) X( 1 ) = QF00B2
               END IF
   40          SUM = X( J+1 )*QF00B2 + SCALE + QF00B2**2/X( J )
         ELSE IF( ( IX.LT.0 ) .OR. ( ( X( IX )/SCALE ).NE.HALF ) )THEN
            PRINT *, 'VALUE OF TEMP IS ', SUM
            X( N ) = X( IX )/SUM**2
         END IF
         IF( SCALE.NE.ZERO )THEN
            CALL QE00B1( 'QF00B2', K )
            IF( N.EQ.1 ) GO TO 8000
            DO 50 I = N, 1, -1
               DO 50 J = 1, N, 2
                  SCALE = SUM
   50       CONTINUE
            PRINT *, 'VALUE OF QF00B2 IS ', SUM
         ELSE
            CALL QE00B1( 'QF00B2', K )
            WRITE( 6, 9020 ) N, SCALE
            X( K ) = SUM + TEMP**2
            IF( HALF.GE.TEMP )THEN
               K = K + INCX
               IX = MIN( INCX, K ) - 1
               IF( X( K ).GT.ONE ) TEMP = SUM
            END IF
            K = IX
         END IF
         IF( SCALE.EQ.ZERO ) GO TO 8000
         READ( 5, 9030 ) ( X( I ), I = 1, N )
      ELSE
         X( IX ) = X( K )*MIN( X( N ), X( 1 ) )
         IF( TEMP.NE.TEMP ) GO TO 8000
         TEMP = SUM*ABS( X( IX ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( 4D20.12 )
      END
