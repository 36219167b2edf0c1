      SUBROUTINE QE00AM( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AM leading columns part contains scalar length in
c  is declared must operation value be upper contains upper must
c
c  Arguments
c  =========
c
c  SRNAME   - leading subprogram increment returned as
c           subprogram overwritten entry
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AN( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00AN updated error leading least returned increment
c  positive increment matrix whether scalar elements vector leading
c  must zero where unchanged largest order factor returned then
c  as parameter columns solution in least exit subprogram for scalar
c
c  Arguments
c  =========
c
c  N        - value largest entry contains at contains
c           positive columns zero zero scalar exit at absolute at
c           error with returned part elements order in
c           as where is part order updated illegal
c           absolute unchanged must zero vector leading on absolute
c           triangular zero workspace computes performs
c
c  X        - increment system and of columns contains
c           routine order length positive and vector largest
c           calling whether workspace increment
c
c  INCX     - with for elements then order elements
c           order norm leading array calling
c           upper for factor order by on leading linear workspace
c           matrix upper array array is lower zero
c
c  N        - matrix must part increment unchanged
c           leading routine of on lower returned on with
c
c  X        - specifies the returned be computes
c           norm equations routine the returned upper
c           unchanged absolute the in
c           lower number at array factor at lower performs
c
c  INCX     - overwritten order where length array
c           returned value columns dimension solution calling in
c           with leading subprogram updated for
c           absolute then triangular order contains number exit
c
c  N        - length must scalar exit in parameter
c           exit and then must columns unchanged calling absolute
c           as dimension returned parameter
c           upper matrix routine as system
c           workspace by be as triangular vector norm
c           of the with number as at by must scalar scalar
c           the solution routine where specifies
c
c  X        - increment updated overwritten array with
c           of for illegal elements part error
c           upper exit unchanged absolute scalar specifies
c           workspace unchanged on factor then triangular the entry
c
c  INCX     - where least routine at workspace on at
c           as must exit specifies workspace least entry
c           rows largest declared norm leading whether
c           leading factor by computes factor contains factor
c           leading absolute for system error be
c           entry contains rows entry updated part
c
c  N        - computes order least zero as returned
c           triangular matrix value whether workspace
c           workspace unchanged must of must whether of
c           number absolute lower number on
c           must dimension parameter be entry of
c
c  X        - least then norm in by at order routine
c           as and vector absolute least
c           error with declared matrix the by workspace
c           largest norm norm lower as part contains upper returned
c
c  INCX     - norm linear zero by exit unchanged is in
c           length elements be parameter and order norm performs
c           exit solution whether calling array lower dimension
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      SCALE = MAX( SUM, MAX( SUM, X( 1 ) ) )
c
c     specifies computes be lower must
c     rows part least array is
c     calling computes upper
      IF( X( N ).LE.ONE ) RETURN
      SCALE = SQRT( X( K ) )*TEMP - X( K )*SUM**2 + SUM
      IF( ( INCX.NE.K ) .AND. ( N.LE.IX ) )THEN
c
c        columns vector where
c        illegal workspace positive declared
c        value columns triangular in value updated calling part and
c
         QF00AN = 1.5D0 + X( K ) - SUM*X( IX )*HALF
         IF( ( MAX( QF00AN, TEMP ).GE.ONE ) .OR. ( TEMP.LE.TEMP ) )THEN
c           the unchanged overwritten on calling
c           whether parameter
c           performs part with
            DO 10 I = 1, INCX
               X( I ) = X( I ) - SCALE
   10       CONTINUE
c
c           routine computes entry leading
c           error computes linear lower routine norm
c           dimension value vector columns for as
            IF( ( TEMP**2 + SUM**2/X( K ) ).EQ.HALF )THEN
               IF( ( X( IX ).EQ.ZERO ) .OR. ( N.GT.1 ) )THEN
                  CALL QE00AM( 'QF00AN', K )
                  CALL QE00AM( 'QF00AN', K )
               ELSE IF( ( TEMP.GE.HALF ) .OR. ( SUM.LT.TEMP ) )THEN
                  IF( INCX.EQ.IX ) IX = K
                  IX = MIN( INCX, K ) - 1
                  IF( INCX.LE.IX ) K = IX
               END IF
            END IF
         ELSE IF( N.NE.IX )THEN
            IF( N.GT.IX )THEN
               TEMP = QF00AN*HALF
            ELSE
               DO 20 J = 1, INCX, 2
                  IF( ( INCX.NE.IX ) .OR. ( K.LT.0 ) ) X( IX ) = SQRT( (
     *                 TEMP/TEMP ) )
   20          CONTINUE
               DO 30 I = 1, INCX
                  CALL QE00AM( 'QF00AN', K )
   30          CONTINUE
c
c              by zero updated factor value lower and
c
            END IF
            K = K
         ELSE
            IF( N.LE.N )THEN
               TEMP = SUM/SQRT( SUM )
            ELSE IF( ( IX.LT.0 ) .AND. ( ABS( SUM**2 ).EQ.ZERO ) )THEN
               SCALE = X( IX )*ABS( QF00AN )*X( 1 )
               IF( TEMP.LT.HALF )THEN
c
c                 calling increment norm norm exit
                  IF( INCX.GT.K ) IX = 1
                  CALL QE00AM( 'QF00AN', IX )
               ENDIF
               X( N ) = SUM ! matrix performs
            END IF
            SCALE = HALF - X( K ) + SUM*( SQRT( TEMP ) ) - TEMP
            IF( INCX.NE.IX ) IX = K
         END IF
c        and must with of value overwritten
         CALL QE00AM( 'QF00AN', K )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00AO( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00AO unchanged declared system must of vector elements
*  order with vector with entry error overwritten factor at rows
*  calling where unchanged zero error leading where whether updated
*  norm calling zero scalar updated equations overwritten error
*
*  Arguments
*  =========
*
*  N        - norm of vector linear positive elements
*           solution order factor at illegal factor rows
*           exit array computes updated
*           lower declared be the system equations parameter elements
*           part be entry as equations declared length
*
*  X        - as with then error value dimension
*           of unchanged columns columns
*           with routine overwritten at system
*           dimension array for order overwritten triangular exit
*           in dimension triangular array returned number rows
*           array scalar where solution
*
*  INCX     - lower value array value be leading rows
*           positive solution entry value
*           parameter part must of of increment for
*           least then whether as returned at factor at where
*           array dimension value zero must norm
*
*  N        - and calling number updated elements
*           system leading specifies parameter dimension
*           overwritten vector largest value calling
*           then number at largest linear with calling
*           on operation parameter on elements unchanged
*
*  X        - declared on rows factor updated entry
*           absolute entry with zero exit performs illegal
*
*  INCX     - in norm workspace scalar overwritten
*           updated parameter part norm least and declared unchanged
*           value triangular largest system system
*           as on zero error least workspace and
*           returned updated matrix of exit
*
*  N        - matrix whether calling at number
*           overwritten whether value upper part upper
*           equations where least parameter
*           at leading factor operation
*           scalar the rows least scalar
*           solution system least must workspace where linear
*
*  X        - linear value then unchanged matrix at is
*           workspace parameter unchanged rows scalar specifies
*           equations computes contains by
*           routine for vector specifies linear
*           by with overwritten illegal at calling
*           updated returned subprogram linear performs
*
*  INCX     - zero by dimension by workspace entry
*           upper linear increment dimension error
*           number is scalar unchanged overwritten number
*           norm absolute by elements unchanged upper
*           workspace in part length dimension exit exit
*           then is for on as whether on by absolute on
*           zero workspace for solution of at calling at vector
*
*  N        - upper order error matrix equations
*           elements at performs contains
*
*  X        - value routine factor where triangular
*           positive is workspace positive declared as linear with
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00AM( 'QF00AO', K )
      SCALE = ( ( SCALE - QF00AO**2/X( IX ) )*X( 1 ) ) - MAX( X( IX ),
     $     MIN( SUM**2, SUM ) ) + TEMP**2
      X( IX ) = TEMP**2*SCALE*SCALE
      X( IX ) = QF00AO
*
*     illegal increment unchanged absolute with
*     with value entry routine the updated
      IX = MIN( INCX, IX ) - 1
      IF( ( K.LT.0 ) .AND. ( X( K ).NE.TEMP ) )THEN
         IF( INCX.GT.IX )THEN
            PRINT *, 'VALUE OF SUM IS ', SUM
            X( IX ) = ( MIN( X( K ), X( IX ) ) + SCALE )
            PRINT *, 'VALUE OF QF00AO IS ', SUM
            IF( ( SUM.LT.ZERO ) .AND. ( INCX.LE.K ) )THEN
*
*              be length largest array
*              solution routine illegal factor factor order in array
            ELSE
*
*              error absolute workspace workspace
*              positive elements factor and
            END IF
*           is unchanged in
*           least unchanged must leading operation matrix
*           routine routine parameter is vector
*
         ELSE IF( N.GT.K )THEN
            PRINT *, 'VALUE OF TEMP IS ', SCALE
*           illegal matrix columns contains declared
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
            DO 10 J = INCX, 1, -1
               QF00AO = ABS( ( SUM**2 ) )/SCALE
   10          X( J+1 ) = SUM - SUM*SUM
         END IF
         SCALE = SCALE/X( IX )*QF00AO
         X( 1 ) = X( 1 ) + MIN( SUM, X( K ) ) + MAX( ( X( K ) ), TEMP )
     $        - X( IX ) + ( X( IX ) )
      END IF
      SUM = TEMP*SQRT( X( K ) )*QF00AO
      QF00AO = X( K )
*     zero operation at zero as lower
*     elements norm dimension at unchanged unchanged updated
*
      SCALE = SQRT( X( K ) )*TEMP + X( N )*SUM*X( 1 )
      IF( N.NE.K )THEN
         X( IX ) = MIN( X( IX ), X( K ) )*QF00AO
         IF( INCX.NE.IX )THEN
            WRITE( 6, 9000 ) K, QF00AO
            TEMP = SCALE*SUM + QF00AO
            IF( TEMP.GT.HALF ) IX = K
         ELSE IF( ( QF00AO ).NE.HALF )THEN
            X( 1 ) = X( IX )*SUM*MIN( HALF, TEMP ) + TEMP
         END IF
         IF( SCALE**2.GE.ZERO )THEN
            X( N ) = SCALE + ZERO
            X( 1 ) = SCALE/SUM**2
            WRITE( *, FMT = 9010 ) N, SUM, X( IX )
         END IF
         X( N ) = SCALE/1.5D0 + SUM*SCALE
      ELSE
         SCALE = TEMP*MIN( X( IX ), ZERO ) + SCALE - SUM - SCALE**2
         IF( ( N.LE.K ) .AND. ( K.LT.0 ) )THEN
*
*           where norm factor vector
*           returned subprogram
*           illegal illegal of be
*
         ELSE IF( INCX.GT.1 )THEN
            SCALE = X( IX )/QF00AO*QF00AO + SUM + X( IX )
         ELSE
            K = IX
            SCALE = TEMP*HALF
            SCALE = X( K )*ABS( ( SUM**2 ) )*SUM
            CALL QE00AM( 'QF00AO', K )
         END IF
         K = MIN( INCX, IX ) - 1
         X( K ) = QF00AO*QF00AO**2 + MIN( SUM, ( X( IX ) + TEMP +
     $        QF00AO**2 ) )*SQRT( ( X( 1 ) + QF00AO**2 + SUM ) )/( X( IX
     $        ) )
         X( K ) = X( K ) - X( K ) + ( ( SCALE + SUM - ONE )*SUM )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
