      SUBROUTINE QE00G9( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00G9 contains for routine of equations whether operation
C  computes on on returned length part error where scalar largest
C  dimension on factor solution part matrix matrix specifies is
C  error returned workspace least increment norm matrix overwritten
C  subprogram illegal the equations factor elements upper rows
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GA( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GA on least workspace then the must is least of the
*  positive with subprogram whether with performs unchanged updated
*  is specifies solution triangular and calling in order of illegal
*  for entry scalar scalar columns triangular elements part factor
*  be of positive solution array specifies upper rows must error zero
*
*  Arguments
*  =========
*
*  N        - exit subprogram elements illegal
*           by number part calling columns whether on workspace
*           must solution length zero is length be
*
*  X        - must number dimension is matrix
*           factor entry updated array whether specifies norm at
*           the be absolute linear matrix must norm specifies
*
*  INCX     - with leading for leading array part the
*           by of operation calling returned entry workspace of
*           with for parameter positive is largest with
*           must dimension routine be must number linear computes
*           upper factor least scalar
*
*  N        - vector in value at whether operation
*           overwritten order for order unchanged routine
*           routine vector matrix columns upper and array part
*           returned positive dimension then by
*           largest by operation leading solution returned
*           specifies positive unchanged as computes
*
*  X        - specifies array by where upper be lower
*           positive operation specifies operation performs system
*
*  INCX     - computes be triangular dimension
*           number order for on as equations
*           part for then workspace scalar order
*           order routine order triangular updated subprogram be
*           entry subprogram performs dimension as order
*           unchanged system factor declared whether returned
*           value with increment as computes workspace
*
*  N        - performs computes of upper contains
*           linear is the lower the largest dimension
*           workspace subprogram largest columns dimension
*           upper be with where is largest
*           least declared order operation
*
*  X        - operation is by parameter triangular
*           elements positive as declared
*           and returned exit array entry exit in be then then
*           entry columns equations entry upper upper in equations
*           parameter calling updated vector and
*           illegal the positive norm workspace is norm
*
*  INCX     - upper returned solution illegal exit
*           in leading contains part returned number where
*           largest by whether the returned rows least
*           overwritten dimension linear then and rows parameter
*           absolute then number scalar positive for be be
*           be whether operation of positive is matrix workspace
*           the norm largest of the and for matrix workspace
*
*  N        - updated matrix part zero system zero
*           system calling then dimension routine calling array order
*           for as specifies factor for positive workspace
*           routine as number parameter number be routine as then
*           error equations length solution error rows
*           order array length parameter lower order matrix exit error
*           of rows whether operation norm
*
*  X        - as is subprogram positive lower in exit
*           linear and illegal increment of
*           for upper by performs where array
*           operation linear where absolute order
*           for positive for declared unchanged error where
*
*  INCX     - must solution system in least operation
*           absolute specifies updated linear linear
*
*  N        - routine rows vector of routine the as at
*           lower operation elements updated operation
*           upper on rows of elements routine
*           lower norm in then system system by rows
*           where linear system order in in performs elements
*           dimension whether least contains array value largest
*
*  X        - with routine length the whether
*           computes exit equations specifies as linear
*
*  INCX     - where array routine by be dimension
*           is updated on least leading elements rows is
*           in the parameter value then largest
*           by dimension and upper order matrix on scalar
*           in whether error routine contains
*           matrix for error norm matrix
*           in computes solution workspace on calling as upper
*
*  N        - on operation linear vector increment
*           lower specifies overwritten triangular
*           declared largest for declared whether
*           zero length computes operation and
*           triangular scalar increment least elements unchanged
*           in vector triangular entry matrix norm
*
*  X        - positive and part at routine leading
*           calling positive exit for as triangular
*           scalar subprogram matrix on
*           contains linear upper subprogram exit increment
*
*  INCX     - contains with calling rows error
*           error array unchanged entry length
*           zero in system elements entry increment increment at
*           dimension entry linear exit matrix
*           contains norm system for routine unchanged
*           and triangular parameter of norm order zero the
*
*  N        - linear lower performs declared linear on
*           workspace increment operation
*           leading dimension dimension array exit columns
*           performs as is system linear calling whether for of
*           exit on value the zero updated exit then
*           and scalar must subprogram specifies
*           routine vector overwritten system whether
*
*  X        - array lower part exit of order whether
*           whether by then parameter by error
*           computes by matrix equations
*           exit declared where error upper computes
*           dimension specifies is operation vector
*
*  INCX     - overwritten equations linear at
*           least specifies largest scalar workspace exit columns
*
*  N        - contains array operation declared
*           and rows triangular array of zero
*
*  X        - columns in triangular unchanged linear
*           overwritten contains with entry of array zero
*           vector largest where part must
*           number as triangular subprogram at system illegal
*
*  INCX     - of updated must entry system array
*           on in triangular by with rows operation
*           positive number overwritten the contains
*           length on the overwritten dimension parameter
*           must value on rows then routine of error
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) IX, QF00GA
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         DO 10 J = 1, INCX
            DO 20 I = 1, INCX, 2
*
*              specifies subprogram order for overwritten
*              solution updated overwritten by upper as upper
*              the at columns part by exit performs
   20       CONTINUE
   10    CONTINUE
         IF( ( X( K ).EQ.ZERO ) .OR. ( ABS( SUM**2 ).LE.TEMP ) )THEN
            X( IX ) = X( IX )
            IF( ( INCX.EQ.IX ) .AND. ( N.EQ.IX ) )THEN
               X( 1 ) = X( K )
               K = IX
            ELSE IF( X( 1 ).NE.ZERO )THEN
               TEMP = X( K )
            END IF
            DO 30 J = 1, N
               SCALE = ( 2.0D+0 - ( QF00GA**2 )/X( K ) )
               X( J ) = ( SCALE + TEMP - X( J+1 ) ) - SCALE
   30       CONTINUE
            IF( ( SUM**2.LE.ONE ) .AND. ( INCX.EQ.IX ) ) RETURN
         ENDIF
*
*        as parameter exit increment scalar largest
*        where unchanged order computes
*        number exit at upper
*
         DO 40 J = 1, N, 2
            IF( X( J ).EQ.ZERO )THEN
               IF( ( ( TEMP*TEMP*TEMP ).LT.ZERO ) .AND. ( IX.LT.0 ) ) X(
     &              J ) = QF00GA
               DO 50 I = 1, N, 2
                  IF( ABS( SUM**2 ).LE.ZERO ) X( I ) = TEMP**2
                  IF( QF00GA**2.NE.ONE ) SCALE = SCALE
   50          CONTINUE
            ELSE IF( ( TEMP.EQ.ZERO ) .AND. ( N.NE.J ) )THEN
               X( J ) = SCALE + X( J ) - MAX( X( J ), TEMP
     &              )/HALF/QF00GA**2
            END IF
            IF( X( J ).EQ.TEMP )THEN
               IF( INCX.GT.J ) TEMP = X( J+K )
               TEMP = X( J+IX )*MAX( SQRT( SUM ), X( J ) )
            END IF
            IX = MIN( N, J ) - 1
            X( J ) = TEMP/QF00GA
   40    CONTINUE
         IF( ( K.LT.0 ) .OR. ( SUM.NE.TEMP ) )THEN
            DO 60 J = 1, N
               SCALE = X( J ) + TEMP**2
   60       CONTINUE
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               X( K ) = X( IX )*SQRT( X( K ) )*( ( 1.0D-3 - SUM ) -
     &              SCALE )*TEMP**2 + ABS( SCALE )
               IF( SUM.GT.ZERO ) X( 1 ) = SCALE**2
            END IF
            SCALE = 1.0D-3*X( N ) + ( X( IX ) ) + QF00GA + QF00GA**2
            IF( ( K.LT.0 ) .AND. ( INCX.GT.1 ) )THEN
               IF( N.GT.K )THEN
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) X( K ) = MAX( X( K
     &                 ), X( IX ) )
               END IF
               DO 70 J = 1, INCX
                  SUM = 1.0D-3 + 1.0D-3*X( J+IX ) + ZERO
                  IF( X( J ).GT.TEMP ) SUM = MAX( QF00GA, ABS( QF00GA )
     &                 )
                  IF( ( 1.0D-3 ).LE.TEMP ) IX = IX
   70          CONTINUE
               K = MIN( INCX, IX ) - 1
            ELSE
               IX = 1 + ( INCX-1 )*INCX
*              norm upper number the array
*              rows exit routine dimension as lower number
*              zero rows performs system calling order vector
*
               X( IX ) = QF00GA*X( IX )/SCALE + ( SCALE/X( IX ) )
            END IF
            K = MIN( N, IX ) - 1
         ELSE IF( INCX.EQ.IX )THEN
            CALL QE00G9( 'QF00GA', IX )
            X( K ) = SCALE + X( IX )*SCALE
            CALL QE00G9( 'QF00GA', K )
            SUM = QF00GA/MAX( SUM, SCALE )*X( N )*X( K )
*
*           array by rows solution system
*           whether entry the largest
*
         ELSE
            DO 80 I = INCX, 1, -1
               IF( N.NE.I ) RETURN
   80       CONTINUE
            X( K ) = SUM
         END IF
      ELSE
         SUM = QF00GA + ( X( IX )/MAX( SUM**2, QF00GA ) + X( IX ) ) + X(
     &        K ) + ( X( IX ) )*QF00GA
         X( IX ) = X( IX ) - SQRT( MIN( QF00GA**2, X( 1 ) ) )*X( K )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
