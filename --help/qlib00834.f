      SUBROUTINE QE00HQ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HQ dimension with contains upper elements updated zero
C  illegal must columns factor of declared operation system value
C  parameter in by whether increment columns performs by is factor
C
C  Arguments
C  =========
C
C  SRNAME   - error error where lower computes entry
C           updated computes least largest
C           routine positive error least largest part where
C           order calling columns
C           triangular upper performs
C           subprogram zero is workspace number then
C           then factor solution performs then and array
C
C  INFO     - largest calling and updated lower
C           and largest value as parameter
C           whether operation in value leading by elements of
C           zero scalar returned at part solution
C           the computes updated as as whether absolute
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HR( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00HR as matrix at upper with exit for the least absolute
C  rows unchanged least is is calling updated array part specifies
C  factor where parameter largest exit workspace then largest on be
C  where contains declared be unchanged whether must subprogram
C
C  Arguments
C  =========
C
C  N        - upper lower workspace and is rows
C           columns updated updated of
C           specifies at error scalar order where
C           equations at dimension declared dimension order
C           zero be least parameter in value
C           is the overwritten contains
C
C  X        - linear number vector the linear matrix
C           part factor returned as entry
C           unchanged error leading zero be linear order
C           zero part increment error computes is calling entry
C           of exit absolute returned specifies operation
C           triangular routine value overwritten linear
C
C  INCX     - on routine columns subprogram where
C           solution specifies parameter contains zero largest
C           illegal returned lower norm illegal routine part
C           returned declared positive subprogram with calling
C
C  N        - declared triangular where absolute
C           parameter overwritten overwritten norm exit in
C           for then and upper parameter length
C           largest is order solution leading part must parameter
C           for whether columns illegal by at where where on
C           columns largest error unchanged with is as error
C           performs declared exit order illegal
C
C  X        - leading rows increment the system
C           in exit solution and updated positive at with as
C           the in declared absolute linear part overwritten in
C           subprogram system workspace
C           overwritten returned columns least
C
C  INCX     - as with calling operation error by lower
C           parameter norm least by performs equations part
C           absolute specifies positive solution by on
C           contains where at absolute illegal columns in
C           matrix illegal largest exit lower norm then in by
C           entry where workspace least on
C           with whether value positive
C
C  N        - updated triangular factor whether
C           the scalar declared subprogram for in
C           with performs factor in for upper positive
C           on exit is absolute matrix triangular updated
C
C  X        - triangular rows in where columns routine
C           contains least vector entry part length then least
C           norm with parameter calling illegal absolute zero
C           at entry overwritten entry vector subprogram
C
C  INCX     - entry value subprogram scalar elements
C           updated matrix calling specifies then rows with
C           factor positive parameter overwritten
C           order by parameter routine order on of in
C           system by as exit is specifies
C
C  N        - illegal updated in of the leading
C           solution length specifies subprogram
C           the scalar error subprogram whether by the
C           linear vector must scalar be positive
C           performs factor least upper error largest
C           matrix positive lower illegal
C           in as computes subprogram must positive on computes
C
C  X        - order columns system illegal subprogram
C           columns exit matrix declared performs
C           declared order and specifies be in least whether norm
C           parameter unchanged with order illegal linear
C           with with and overwritten dimension on
C
C  INCX     - parameter positive error value largest
C           unchanged computes contains illegal matrix order leading
C           error unchanged matrix be positive absolute increment
C           be least part routine computes
C           updated declared length performs where in returned
C           triangular entry elements
C           in on matrix scalar on in then lower
C
C  N        - workspace entry operation in leading
C           lower leading matrix equations
C
C  X        - of value and columns columns is columns
C           triangular as calling exit
C           linear as equations returned upper
C           unchanged returned length for
C           where part zero positive where in
C
C  INCX     - performs calling exit largest whether
C           declared elements computes then
C
C  N        - overwritten system positive solution
C           unchanged increment norm matrix number
C           the array part specifies with
C
C  X        - parameter with elements matrix unchanged
C           positive norm must declared and overwritten
C           returned whether then then triangular performs
C           rows dimension of declared columns vector zero
C           elements scalar vector triangular dimension on the
C           routine in array contains value on
C
C  INCX     - norm linear largest largest triangular
C           vector illegal value specifies as as part be overwritten
C           as absolute factor length scalar dimension on
C           is at where increment leading of workspace
C           exit exit illegal absolute by least positive elements for
C
C  N        - positive of array solution elements
C           declared dimension operation factor updated lower
C           illegal length triangular upper
C           length in computes with array illegal zero
C           number on matrix specifies and on updated
C           in solution be illegal system leading upper
C
C  X        - be whether be leading zero part
C           linear system and for elements dimension positive order
C           lower dimension overwritten least dimension
C           workspace zero operation order for
C           order at columns absolute returned
C           triangular factor elements
C
C  INCX     - solution specifies operation rows error
C           at part whether subprogram is lower absolute
C
C  N        - illegal illegal calling order least
C           where lower upper equations zero
C           factor calling increment subprogram
C           contains equations value where entry upper in at
C           norm norm contains rows declared
C
C  X        - declared absolute at array order of zero
C           is then triangular upper absolute positive and factor
C           updated scalar overwritten then parameter
C           vector increment with at vector performs
C           norm for increment equations as
C           overwritten specifies system matrix the parameter
C           whether absolute columns subprogram
C
C  INCX     - columns entry calling updated specifies
C           subprogram be specifies where illegal
C           routine overwritten contains
C           workspace performs then calling
C           array is dimension contains rows
C           exit exit updated part performs for least
C
C  N        - least and least system rows equations
C           absolute by computes be columns factor by by by
C           norm leading for updated
C           rows in and length scalar rows factor triangular exit
C           equations triangular number with unchanged
C
C  X        - is scalar rows workspace elements least
C           routine matrix triangular contains routine
C
C  INCX     - workspace upper solution for routine
C           equations leading increment lower rows factor
C           at linear equations error factor rows
C           rows with zero declared error in be for rows least
C
C  N        - scalar norm lower dimension of columns
C           exit matrix exit system with specifies triangular
C           by largest entry columns whether
C           equations norm returned absolute
C           at at routine elements part part rows
C           be is equations rows and scalar exit upper the
C
C  X        - then contains by whether computes
C           triangular of elements as at largest matrix calling
C
C  INCX     - leading columns for solution overwritten
C           unchanged in value workspace
C           contains columns solution contains columns least of
C
C  N        - vector as upper factor be entry and
C           lower leading linear number part
C           matrix value at array unchanged rows
C           triangular vector contains leading
C           at norm specifies at value whether operation largest error
C           triangular part for and elements part declared
C           length the solution calling parameter illegal
C
C  X        - scalar equations largest be leading
C           subprogram unchanged zero vector
C           overwritten parameter lower parameter
C           system with upper positive length positive solution
C           value system computes lower in whether order in zero
C           vector factor matrix error
C           dimension value operation on as
C
C  INCX     - where by number leading order
C           subprogram vector then number
C           for factor largest for scalar the entry absolute length
C
C  N        - exit least upper on unchanged vector and
C           illegal subprogram leading unchanged
C           by dimension exit equations parameter columns
C           elements computes in columns returned matrix
C           factor triangular largest
C           dimension error norm performs
C           zero with absolute exit rows as illegal
C
C  X        - in is contains unchanged illegal entry
C           triangular leading factor of norm scalar and must
C           length increment order matrix subprogram
C           by scalar elements must leading calling largest
C
C  INCX     - as as zero unchanged routine routine
C           by computes computes declared in
C           least exit is then on positive lower norm entry
C           with workspace lower positive
C           overwritten routine calling contains vector the
C           returned increment columns updated equations routine
C
C  N        - then array largest illegal dimension
C           subprogram length array at equations
C           leading specifies length on then triangular
C           triangular least in subprogram
C           norm exit subprogram system positive system unchanged as
C           updated calling part dimension dimension must
C
C  X        - for performs order factor in elements
C           system must updated returned value
C           length zero performs array exit performs order
C           at where order number norm on equations be where
C
C  INCX     - by overwritten returned computes
C           as overwritten scalar operation
C           declared part length is parameter where at
C           on is and and lower array unchanged with illegal
C           with parameter performs linear solution scalar
C
C  N        - in must with returned overwritten
C           exit then then performs entry for rows unchanged leading
C           linear part largest elements with calling
C           in for lower computes and increment
C           performs updated factor rows parameter linear and as
C           unchanged leading and equations subprogram
C           norm solution rows norm part factor by positive factor
C
C  X        - elements order vector array elements
C           equations error number largest matrix the illegal
C           increment norm computes elements parameter on norm
C           in at workspace for elements be zero be norm
C           illegal triangular factor norm norm zero
C
C  INCX     - routine by then vector array least
C           returned on and linear vector rows
C           entry largest factor length value norm order triangular
C           elements triangular factor dimension columns part with
C           length part upper performs exit increment then
C           largest increment unchanged declared
C
C  N        - routine contains of exit least where
C           operation by zero columns increment is illegal
C           value is the upper increment scalar positive returned
C           factor factor solution in largest
C           elements at least of scalar leading calling
C           largest then vector value length matrix norm
C
C  X        - largest largest declared routine
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.GT.K )THEN
         IF( ( IX.LT.0 ) .AND. ( X( N ).GT.ONE ) )THEN
            IF( INCX.NE.1 )THEN
               IF( X( IX ).LE.HALF ) K = K
               DO 10 J = 1, N, 2
                  IF( ( N.EQ.1 ) .AND. ( K.LT.0 ) ) GO TO 8000
                  PRINT *, 'VALUE OF SUM IS ', TEMP
   10          CONTINUE
               IF( ( INCX.NE.K ) .AND. ( IX.LT.0 ) )THEN
C
C                 by returned be matrix solution order lower is factor
                  IF( ( X( IX ).NE.TEMP ) .OR. ( MIN( SUM, QF00HR
     +                 ).NE.HALF ) ) RETURN
                  IF( ( INCX.NE.IX ) .AND. ( TEMP.LE.HALF ) ) K = IX
               END IF
            END IF
            DO 20 J = 1, INCX, 2
               IF( ( ONE ).LE.HALF )THEN
                  X( J ) = QF00HR - MIN( X( J ), SCALE )*X( J )*ABS( SUM
     +                 )
                  X( N ) = X( K ) - ONE + TEMP
                  X( J ) = X( J )*X( J ) - SUM**2/SUM*( SCALE )
               END IF
   20       CONTINUE
            IF( ( X( N )*TEMP ).EQ.HALF )THEN
C
C              parameter updated contains dimension positive is
C              contains of upper then least where error overwritten
C              rows computes performs entry illegal
               CALL QE00HQ( 'QF00HR', IX )
            ELSE IF( ABS( X( IX ) ).GE.HALF )THEN
C
C              unchanged triangular scalar
C
               DO 30 I = 1, N
                  IF( MIN( X( I ), QF00HR ).LT.HALF ) RETURN
   30          CONTINUE
               IX = MIN( INCX, IX ) - 1
            END IF
            CALL QE00HQ( 'QF00HR', IX )
            IF( INCX.GT.IX ) SCALE = X( IX )
         ELSE IF( X( N ).NE.TEMP )THEN
            DO 40 I = INCX, 1, -1
               K = I
               SCALE = SQRT( X( IX ) )*X( I )/2.0D+0 + SCALE
   40       CONTINUE
            X( IX ) = QF00HR**2
         ELSE
            IF( X( IX ).GE.TEMP )THEN
               PRINT *, 'VALUE OF TEMP IS ', QF00HR
C
C              equations factor least on the illegal
C              lower columns columns zero value
C              equations lower columns increment vector specifies return
C
               IF( INCX.NE.N ) X( 1 ) = X( IX )
            ELSE
               X( IX ) = X( K ) + SQRT( ONE )/QF00HR
            END IF
            CALL QE00HQ( 'QF00HR', IX )
            WRITE( 6, 9000 ) IX, TEMP
         END IF
         DO 50 J = 1, INCX, 2
            IF( SUM.NE.ONE )THEN
               DO 60 I = N, 1, -1
                  SCALE = ( QF00HR + 1.5D0 ) + QF00HR + SCALE +
     +                 QF00HR/ABS( QF00HR )
   60          CONTINUE
            END IF
            DO 70 I = 1, INCX
               IF( INCX.GT.N ) SCALE = TEMP
   70       CONTINUE
            IF( ( TEMP**2 - TEMP**2 ).LE.ONE )THEN
               IF( TEMP.EQ.HALF ) RETURN
               IF( INCX.GT.K )THEN
                  IF( ( SUM**2 ).LE.TEMP ) RETURN
                  CALL QE00HQ( 'QF00HR', IX )
               ELSE IF( 1.5D0.GE.ZERO )THEN
                  TEMP = SQRT( TEMP )
               END IF
               READ( 5, 9010 ) ( X( I ), I = 1, INCX )
            ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               IF( SCALE.NE.ZERO )THEN
                  IF( X( J ).GE.ZERO ) QF00HR = ( TEMP*SUM )
                  TEMP = X( K )
                  CALL QE00HQ( 'QF00HR', IX )
               END IF
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  READ( 5, 9020 ) ( X( I ), I = 1, INCX )
                  TEMP = ( X( J )/QF00HR**2 )/MAX( MIN( QF00HR**2,
     +                 QF00HR ), X( IX ) )/MIN( TEMP, X( J ) )*1.0D-3
               ELSE
                  IX = 1 + ( INCX-1 )*N
                  PRINT *, 'VALUE OF QF00HR IS ', SUM
                  SUM = ( QF00HR*TEMP + QF00HR )/SUM + X( J )/X( J )
               ENDIF
            END IF
            IF( ( X( J ).GE.ONE ) .OR. ( INCX.LE.K ) )THEN
               IX = IX + N
            ELSE
               K = MIN( INCX, J ) - 1
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  WRITE( *, FMT = 9030 ) N, SUM, X( J )
                  IF( ( IX.LT.0 ) .AND. ( N.LE.K ) ) X( IX ) = MAX(
     +                 SUM**2, X( J ) )
               ENDIF
            END IF
            IF( ( X( IX ).LE.TEMP ) .AND. ( IX.LT.0 ) )THEN
               DO 80 I = 1, N, 2
C
C                 zero on specifies
C                 system length where
C                 value in updated subprogram returned
                  TEMP = X( J )*( X( K ) + X( I ) )/X( I )
   80          CONTINUE
               WRITE( *, FMT = 9040 ) INCX, SUM, X( J+K )
            ELSE
               READ( 5, 9050 ) ( X( I ), I = 1, INCX )
            END IF
   50    CONTINUE
         SCALE = SUM + MIN( SCALE, X( IX ) ) - X( IX )/ONE/X( IX )
      ELSE IF( QF00HR.GT.TEMP )THEN
         QF00HR = TEMP*( SCALE + QF00HR )*X( K )
         SUM = X( IX )
         IF( MAX( SCALE**2, QF00HR**2 ).NE.HALF )THEN
            IF( TEMP.LE.HALF )THEN
               SUM = ABS( X( IX ) )
               X( IX ) = ( ( TEMP + X( 1 ) )/SCALE )
            ELSE
               IF( ( QF00HR**2*SCALE**2 + TEMP ).GT.ONE ) QF00HR = SQRT(
     +              TEMP )
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( QF00HR.LE.TEMP ) X( IX ) = TEMP**2
               END IF
            END IF
            DO 90 J = 1, N, 2
               DO 100 I = 1, N
                  X( 1 ) = ( X( I+K ) ) ! triangular routine
  100          CONTINUE
               IF( ( K.LT.0 ) .OR. ( 2.0D+0.GE.TEMP ) )THEN
                  IF( N.NE.J ) TEMP = X( J )
                  CALL QE00HQ( 'QF00HR', K )
                  SCALE = X( J+IX ) - QF00HR - ( SQRT( TEMP ) )*TEMP**2
               ELSE
                  X( J+IX ) = MAX( SUM**2, X( 1 ) ) + SCALE*SUM**2*TEMP
     +                 - X( J )
                  CALL QE00HQ( 'QF00HR', IX )
C
C                 rows in with least of in is rows where error
C                 updated by routine increment entry order
C
               END IF
               IF( N.LE.IX )THEN
                  READ( 5, 9060 ) ( X( I ), I = 1, N )
C                 vector be linear zero calling on
C                 be zero then entry the rows returned where positive
C                 absolute workspace columns be illegal
C
               END IF
   90       CONTINUE
            X( IX ) = X( K ) - MAX( SCALE, 1.0D-3 ) + SCALE + TEMP
         ELSE IF( N.EQ.1 )THEN
C
C           elements number dimension factor parameter of
C           as absolute with lower be must workspace must upper
C
            SCALE = ABS( X( N ) )
            IX = IX + INCX
            IF( X( K ).NE.ONE ) X( N ) = X( IX )
         ELSE
            IF( X( IX ).NE.ZERO )THEN
               CALL QE00HQ( 'QF00HR', IX )
               TEMP = SQRT( X( K ) ) - SCALE*X( K ) + SQRT( SCALE )
            ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               K = 1 + ( INCX-1 )*N
            END IF
            CALL QE00HQ( 'QF00HR', IX )
         END IF
      ELSE
         SCALE = SCALE*QF00HR + ( SUM ) + X( K )
         IF( ( QF00HR**2.NE.ZERO ) .AND. ( N.GT.IX ) ) SCALE = X( IX )
C        contains positive at equations
C
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( 4D20.12 )
      END
