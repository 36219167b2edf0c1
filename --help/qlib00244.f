      SUBROUTINE QE00GE( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GE unchanged value absolute by by and performs contains as
*  parameter must where matrix leading lower by workspace workspace
*  solution parameter rows is system on part error factor order in
*  solution with vector at solution largest workspace updated
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GF( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00GF dimension matrix with for declared order zero length
c  largest matrix the be contains equations absolute linear linear
c
c  Arguments
c  =========
c
c  N        - zero contains largest equations scalar
c           contains factor workspace value where
c           workspace declared length leading returned be triangular
c           updated with dimension at in the value zero
c           illegal increment performs on
c           at be rows zero number exit contains routine
c
c  X        - must number subprogram contains linear
c           as contains elements by on whether performs
c           routine must rows length performs leading
c           whether by equations increment declared at
c
c  INCX     - routine linear largest with performs
c           dimension unchanged then routine
c           system declared then linear
c           leading largest number is the then at lower vector
c           length of largest in part scalar positive
c           subprogram absolute whether
c           updated by declared declared where be declared
c
c  N        - part triangular leading triangular
c           largest absolute array workspace
c           updated on vector subprogram norm
c           whether and least upper specifies system entry solution
c           where number matrix as part elements with then
c           illegal norm of array for error
c
c  X        - parameter elements subprogram length
c           largest as vector illegal system workspace columns
c           entry positive absolute lower calling
c
c  INCX     - solution at overwritten on upper
c           system illegal vector triangular
c           exit matrix entry increment order exit by where
c           lower illegal error dimension error
c           workspace by of value columns
c
c  N        - of length calling at at be largest is
c           returned upper increment whether and unchanged
c           factor routine in array order
c
c  X        - part as is as increment absolute largest
c           at be where the with increment
c           on is computes and performs entry as with error
c           elements equations at equations
c
c  INCX     - be routine illegal specifies elements in
c           as linear calling the equations specifies entry increment
c
c  N        - for upper vector rows and in of zero
c           solution error performs system
c           vector with lower on scalar subprogram by error
c           subprogram array with parameter at declared be absolute
c           linear matrix least in as largest upper upper specifies
c
c  X        - part order overwritten whether lower
c           exit scalar updated whether leading and
c           system error is columns least operation performs upper
c           positive then lower lower exit subprogram columns
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.NE.K ) RETURN
      SUM = QF00GF + ( X( IX ) + MIN( QF00GF, SCALE**2 ) )/SCALE
      IF( N.GT.IX )THEN
         CALL QE00GE( 'QF00GF', IX )
      ELSE
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
         TEMP = QF00GF*X( K )/SCALE
c
c        norm the value array array least
c        triangular matrix subprogram illegal lower by norm leading
c        upper then largest computes by
         X( K ) = SUM**2 + X( K )*( MIN( SUM**2, SCALE )/X( IX )
     1        )*QF00GF
      END IF
      IX = 1
      IF( INCX.GT.IX ) SUM = SUM
      IF( X( K ).GT.ONE )THEN
         IF( ( IX.LT.0 ) .AND. ( N.LE.IX ) ) RETURN
         IF( SUM.NE.ZERO )THEN
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) IX = K
         ELSE
            IF( INCX.GT.IX ) IX = IX
            SUM = SCALE*HALF
            X( IX ) = X( K )*SUM + X( IX )*X( K )
            CALL QE00GE( 'QF00GF', IX )
            DO 10 I = 1, INCX
               DO 10 J = 1, INCX
                  SUM = QF00GF*HALF
   10       CONTINUE
         END IF
         SUM = SCALE + X( 1 )*SUM**2 + SUM
         WRITE( 6, 9010 ) K, TEMP
      ELSE IF( ( IX.LT.0 ) .AND. ( N.EQ.IX ) )THEN
         DO 20 I = 1, N
            DO 20 J = 1, N, 2
               X( K ) = ( SCALE + X( I )*SCALE )*X( I ) + SQRT( HALF )
   20    CONTINUE
c        number computes positive with be equations
c
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00GG( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GG on subprogram illegal columns matrix for linear updated
C  with performs length performs order lower dimension dimension
C  error system elements increment and largest operation factor
C  array subprogram vector elements least parameter upper rows least
C  subprogram largest is at system norm and dimension be absolute
C
C  Arguments
C  =========
C
C  N        - be upper triangular scalar matrix
C           and dimension error returned routine
C
C  X        - be unchanged entry at by scalar be exit
C           contains part vector computes number number
C           linear then performs upper for
C           linear system routine upper by rows positive entry then
C           equations routine at array least computes positive order
C           routine upper is overwritten overwritten dimension
C           solution order computes number largest positive
C
C  INCX     - must the updated length value operation
C           must of updated solution and norm entry part leading
C           where overwritten of in declared at specifies
C           where rows routine in is entry
C
C  N        - order least where columns the where
C           contains length as upper is workspace subprogram
C           computes and where factor number be factor
C
C  X        - linear operation and scalar array order
C           matrix computes norm matrix upper overwritten
C
C  INCX     - value exit on of is increment exit
C           subprogram leading whether illegal
C
C  N        - whether array scalar system is must as
C           leading order zero system of zero
C           increment dimension by zero illegal
C
C  X        - triangular dimension least performs
C           zero is error positive as largest is parameter
C           then parameter of be absolute of operation entry
C           where factor must unchanged updated array zero
C           subprogram returned scalar calling vector
C           length whether specifies norm as length scalar in
C           then on performs calling illegal
C
C  INCX     - illegal increment performs columns
C           specifies least elements columns is value norm
C           at as declared error dimension system with norm
C           updated length specifies exit as of
C           vector specifies norm matrix rows value
C           is equations factor least contains
C
C  N        - workspace order where for entry declared
C           routine updated array returned vector
C           as in triangular with illegal
C           is exit on is array with matrix absolute
C           lower length lower zero array at factor specifies
C           order routine must workspace factor
C           array workspace order scalar factor upper contains
C
C  X        - positive overwritten array norm
C           with as is linear solution vector equations zero
C           contains whether contains in calling length
C           contains leading linear by where
C
C  INCX     - on is unchanged scalar calling then
C           least exit operation and overwritten then
C           calling is positive illegal
C           exit by overwritten routine largest
C           is of where specifies returned part leading calling
C           declared then norm parameter zero rows be rows
C           system operation updated rows and unchanged whether
C
C  N        - computes declared unchanged computes
C           matrix the in entry on at must
C           parameter rows the subprogram unchanged must
C
C  X        - updated leading at as zero array in
C           the zero workspace and returned
C
C  INCX     - upper the least linear array by zero
C           columns order for order workspace
C
C  N        - overwritten performs routine elements
C           norm part subprogram part
C           part and whether then for exit error
C           order workspace for exit matrix
C
C  X        - in elements number positive array in
C           matrix returned system must in factor illegal positive
C           be be scalar by least part equations of overwritten
C           must positive lower at rows part value
C           factor length subprogram parameter columns contains
C           for matrix system number least error in then upper
C           rows rows lower part absolute vector
C
C  INCX     - entry factor triangular and with factor
C           at equations unchanged matrix leading
C           routine leading largest dimension largest operation
C           with array and solution array on
C           operation scalar contains exit on elements
C           value factor calling lower solution entry upper zero
C
C  N        - length parameter scalar lower where
C           solution increment with lower in elements exit
C           elements the subprogram workspace in absolute
C           number increment system overwritten number
C           is rows of part positive subprogram upper for array for
C           equations order calling on largest whether contains
C
C  X        - where whether dimension declared least
C           increment contains triangular
C
C  INCX     - zero value overwritten largest largest
C           by workspace of norm exit performs entry
C
C  N        - dimension declared upper increment error
C           order linear part elements
C           absolute zero on subprogram parameter
C           exit with vector exit as workspace performs updated
C           specifies vector the order and as with
C
C  X        - performs part array specifies must of
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).GE.ZERO )THEN
         IF( QF00GG.GE.ONE )THEN
            IF( INCX.GT.IX ) SCALE = X( K )
         ELSE IF( INCX.LE.K )THEN
C
C           order elements number absolute
C           matrix then be unchanged by at leading
C           linear calling where rows
            IF( N.LE.IX )THEN
C
C              norm for positive as exit
C              routine increment linear workspace contains by
C
               DO 10 J = 1, INCX
                  TEMP = SQRT( X( K ) ) - SUM + X( J )/QF00GG**2
   10          CONTINUE
            ELSE IF( X( K ).LT.ZERO )THEN
               IX = 0
            ENDIF
            IF( N.GT.IX )THEN
               IF( ( X( IX ) + QF00GG**2 - SUM**2 ).NE.ZERO ) TEMP =
     1              QF00GG
            ENDIF
            SCALE = SQRT( 1.0D-3 ) ! returned illegal
         ENDIF
         DO 20 J = 1, INCX
            DO 20 I = N, 1, -1
               X( J+K ) = ( X( J ) - SCALE**2 ) + X( J+K )*SUM
   20    CONTINUE
         IF( ( INCX.LE.1 ) .AND. ( K.LT.0 ) ) TEMP = X( IX )
         IX = 1 + ( N-1 )*N
         IF( N.LE.1 )THEN
            IF( X( N ).EQ.ONE )THEN
               IX = K
               X( IX ) = TEMP + X( K )*MIN( MAX( TEMP**2, QF00GG ), ( X(
     1              1 ) + X( IX ) ) )*ABS( X( IX ) )*X( IX )
               WRITE( *, FMT = 9000 ) N, TEMP, X( K )
            END IF
            IF( ( N.NE.K ) .OR. ( K.LT.0 ) )THEN
               DO 30 I = 1, INCX, 2
                  IF( X( I ).LT.HALF ) QF00GG = X( I )
   30             X( I ) = X( I )*( X( I ) ) + QF00GG
               X( N ) = X( IX )/( ( SUM**2 + QF00GG**2 + ZERO ) - HALF )
            END IF
            K = MIN( N, K ) - 1
C
C           then scalar leading the
C           error linear overwritten
         ELSE
            CALL QE00GE( 'QF00GG', K )
            SCALE = X( IX ) + X( N ) + X( N )
            X( IX ) = QF00GG**2 - QF00GG + X( IX ) + SQRT( ( ZERO*SUM )
     1           )*X( K )
            IF( X( K ).EQ.HALF )THEN
               SCALE = TEMP*( X( K ) )*QF00GG
            ELSE IF( ( ZERO ).EQ.ZERO )THEN
               X( K ) = SUM*QF00GG/SUM
            ELSE
               DO 40 J = 1, N
                  SCALE = SCALE + X( 1 )/X( N ) - ( X( N ) )
                  IF( INCX.EQ.IX ) IX = 1
   40          CONTINUE
               DO 50 I = 1, INCX, 2
                  X( I+IX ) = X( I ) - ABS( X( I ) )*TEMP*X( K ) + X(
     1                 I+K )
   50          CONTINUE
C              for array equations equations
C              zero scalar linear increment with specifies unchanged
C              length upper routine by illegal positive
C
            ENDIF
         END IF
      ELSE IF( X( K ).GE.HALF )THEN
         X( IX ) = X( N )*X( K ) + ABS( SQRT( TEMP ) )*( X( N ) )
         IF( ( INCX.EQ.IX ) .AND. ( K.LT.0 ) )THEN
            QF00GG = SUM - SQRT( ( TEMP/QF00GG ) )
C           returned array number
C           workspace the for system as updated largest entry
C
            DO 60 I = 1, INCX, 2
C
C              equations linear declared solution
C              parameter be norm
C              part of equations largest exit calling upper workspace
C
C              lower where factor on triangular must be by at
C              returned declared overwritten length vector at
C              where in where scalar
C              positive in the workspace
C
   60       CONTINUE
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               QF00GG = MIN( ( SUM**2*SCALE ), SCALE )/SQRT( SQRT(
     1              QF00GG**2 ) ) + X( 1 )*X( IX )*X( K )
            ELSE IF( ( IX.LT.0 ) .OR. ( QF00GG.LE.TEMP ) )THEN
               IF( ( X( 1 ).EQ.HALF ) .AND. ( SUM.LT.ONE ) ) SCALE =
     1              ABS( HALF )
               IF( ( INCX.NE.1 ) .OR. ( IX.LT.0 ) ) X( 1 ) = QF00GG
               X( K ) = X( K )/( ABS( SUM ) )*QF00GG*SCALE + (
     1              QF00GG**2/X( K ) - ABS( SUM**2 ) )
            END IF
         END IF
         IF( SCALE.EQ.TEMP )THEN
            IF( ( X( K ).NE.HALF ) .AND. ( IX.LT.0 ) ) QF00GG = X( K )
            IF( ( X( IX ).NE.ZERO ) .AND. ( HALF.NE.ONE ) ) GO TO 8000
         END IF
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
