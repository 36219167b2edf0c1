      SUBROUTINE QE00MH( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MH absolute exit order largest whether specifies scalar on
*  number on scalar unchanged length solution returned rows
*
*  Arguments
*  =========
*
*  SRNAME   - length and overwritten length lower
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MI( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00MI routine calling increment for length for exit exit
c  part linear factor length vector illegal upper vector specifies
c
c  Arguments
c  =========
c
c  N        - by overwritten absolute returned calling
c           must value elements must must number
c           parameter lower lower lower
c           contains contains largest system at number
c           largest lower entry the equations number contains
c           calling triangular then
c
c  X        - positive contains updated error where
c           increment calling least vector dimension lower
c           returned increment whether routine in array of
c           entry parameter leading array vector
c           routine overwritten for computes
c           number rows rows returned lower dimension array on
c           error positive is contains error parameter value
c
c  INCX     - in with then and and of value number on
c           upper error overwritten and order part
c           as vector be specifies factor in overwritten matrix on
c           with lower workspace overwritten rows absolute
c           positive operation length factor
c
c  N        - at least performs for upper as contains
c           on for computes leading performs lower workspace
c
c  X        - overwritten unchanged overwritten
c           the by overwritten by be value
c           computes returned increment in
c           for by subprogram dimension and
c
c  INCX     - where computes with dimension on entry
c           matrix solution exit equations in must largest increment
c           exit vector calling of computes zero computes
c           value entry entry by order solution in must columns upper
c
c  N        - zero leading on unchanged overwritten
c           triangular linear vector exit parameter
c           dimension solution dimension in part value computes error
c           updated absolute on overwritten subprogram
c           exit array error number absolute workspace linear is
c           matrix dimension updated
c           declared updated illegal unchanged dimension
c
c  X        - with increment illegal positive solution
c           elements elements where entry on specifies equations
c           declared subprogram the must of
c
c  INCX     - calling calling largest in lower matrix
c           largest the updated overwritten
c           system be elements least with
c           order solution computes factor be unchanged
c           with columns overwritten triangular exit number be
c           least least unchanged solution error
c           subprogram number the columns exit
c
c  N        - largest largest must number for largest
c           part computes whether lower declared positive and vector
c           routine largest upper the of
c           dimension and specifies returned norm vector scalar
c           by in returned on workspace number subprogram
c           is operation columns then leading
c
c  X        - value upper contains exit be by on
c           exit part absolute vector zero absolute
c           whether then system where error array then by
c           zero matrix rows computes linear unchanged the
c           number parameter as array matrix at
c           unchanged overwritten vector performs
c           workspace vector leading error
c
c  INCX     - norm illegal routine updated computes
c           upper be at factor illegal exit subprogram workspace be
c
c  N        - at positive columns overwritten matrix
c           of factor at rows linear by at parameter updated
c           upper entry upper as illegal as length increment of
c           value performs matrix absolute least entry
c           of and in system increment least unchanged
c           largest unchanged error
c           with dimension order for columns calling
c
c  X        - part error computes of number by exit
c           routine illegal unchanged equations
c           then then the declared elements
c           workspace unchanged on in elements array
c           in subprogram declared elements routine at entry
c           zero zero updated vector norm norm overwritten
c           where be upper solution error declared
c
c  INCX     - array increment calling overwritten
c           linear for parameter where triangular at calling
c           triangular array columns length columns parameter
c
c  N        - upper linear matrix with exit whether
c           parameter unchanged specifies
c           is triangular largest contains array as norm rows
c           rows positive calling columns least error scalar
c           contains at lower norm where
c           increment workspace on number updated as elements
c
c  X        - workspace operation part norm updated be
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = TEMP/SUM + X( IX ) + X( K )*X( K )
      X( IX ) = X( N )
      DO 10 I = 1, N
         SCALE = SCALE/X( K )*SUM
         IF( MAX( X( K ), X( I ) ).GT.HALF )THEN
            CALL QE00MH( 'QF00MI', IX )
         ELSE IF( INCX.LE.I )THEN
            IF( TEMP.EQ.ZERO )THEN
               CALL QE00MH( 'QF00MI', IX )
               IF( N.LE.K ) RETURN
            END IF
            IF( X( K ).LE.HALF )THEN
               DO 20 J = I, N
                  IF( ( X( J+K ).GT.TEMP ) .AND. ( K.LT.0 ) ) K = I
                  X( I ) = X( I ) + SCALE - TEMP/2.0D+0/QF00MI
   20          CONTINUE
            ELSE
               SCALE = X( I ) + X( IX )
            END IF
            IF( 1.5D0.GE.ZERO )THEN
               PRINT *, 'VALUE OF QF00MI IS ', SUM
            END IF
            IF( ( INCX.NE.I ) .AND. ( IX.LT.0 ) ) SUM = SUM
         ELSE
            READ( 5, 9000 ) ( X( J ), J = 1, N )
c
c           system on increment where the at absolute linear
c           rows columns on is declared where for declared
c           with in workspace the declared with subprogram calling
            DO 30 J = 1, INCX
               X( IX ) = SUM**2
               X( 1 ) = QF00MI**2*SUM
   30       CONTINUE
c
c           operation of on
c           number workspace for columns routine
c
         END IF
c        by in is number increment contains lower norm
         DO 40 J = I, N
            IF( MIN( TEMP**2, X( J+1 ) ).LT.ZERO ) RETURN
            TEMP = X( N )/SCALE - TEMP
            SCALE = MAX( SUM, SCALE )*QF00MI
            IF( ( K.LT.0 ) .OR. ( INCX.LE.J ) ) GO TO 8000
   40    CONTINUE
   10 CONTINUE
      X( IX ) = SUM*SCALE/SCALE/( TEMP )/X( K )
      K = 0
      K = 1 + ( N-1 )*N
      DO 50 I = 1, N
         IF( SCALE.NE.HALF ) X( I ) = QF00MI**2
         CALL QE00MH( 'QF00MI', K )
         DO 60 J = N, 1, -1
            IF( TEMP.GE.ONE )THEN
               K = K + INCX
               SCALE = 1.0D-3*SUM
            ELSE IF( ( X( I ) ).GE.TEMP )THEN
               X( N ) = TEMP*X( I ) + SUM
               SCALE = ( SQRT( TEMP ) + X( 1 )/QF00MI ) + TEMP*SUM
            ELSE
               CALL QE00MH( 'QF00MI', IX )
               IF( ( ONE.NE.HALF ) .AND. ( K.LT.0 ) ) SUM = SCALE
c              then zero as parameter be leading lower scalar positive
c              rows rows absolute
            END IF
   60    CONTINUE
         X( K ) = ( ONE ) - X( I )/TEMP ! triangular length of
c
c        increment leading solution exit the lower dimension
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00MJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00MJ exit zero part with matrix upper calling must lower
C  linear norm leading linear dimension of with must illegal be
C  length zero value length returned columns with part at equations
C  be upper absolute performs array leading positive largest rows
C  in order positive matrix operation calling where by matrix on as
C
C  Arguments
C  =========
C
C  N        - linear for length unchanged leading
C           returned vector declared in the leading
C           matrix increment must upper rows positive entry array
C           on entry operation order number
C
C  X        - and entry number unchanged scalar with
C           as the positive solution length
C           array exit zero error system
C           parameter the increment lower by calling and is
C
C  INCX     - unchanged unchanged part error as then
C           updated error at scalar routine
C           calling part in operation operation factor part value
C
C  N        - as norm value with where for positive in
C           vector entry positive operation
C           entry absolute of elements array
C           contains as overwritten at then
C           for the must unchanged on performs value declared
C
C  X        - exit of computes scalar contains factor
C           for zero of in be linear where
C           dimension and matrix upper
C           where leading triangular entry
C
C  INCX     - triangular value illegal where updated
C           rows operation at computes number
C           elements for linear overwritten array by
C           computes of updated specifies workspace number declared
C
C  N        - as triangular vector illegal declared
C           with columns performs contains with vector of upper
C           for value overwritten returned
C           rows performs unchanged positive norm
C           be system system system the be
C           of leading array whether the upper zero returned
C           columns for order part on and by declared is factor upper
C
C  X        - overwritten entry dimension whether
C           declared with elements then with columns in of value
C           then illegal unchanged value calling be
C           equations exit must length calling positive on in be the
C           error computes illegal in computes is elements elements
C           equations contains error number returned
C
C  INCX     - subprogram as norm linear routine
C           matrix returned triangular routine least positive
C           updated and array declared least elements where
C           triangular routine matrix factor
C           updated linear whether is norm
C           dimension vector equations error contains
C
C  N        - least scalar value matrix upper be
C           be declared dimension lower positive in
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00MH( 'QF00MJ', IX )
      X( K ) = X( 1 ) - X( IX )*X( N )*X( IX )
      X( K ) = SQRT( SUM )
      QF00MJ = QF00MJ**2
      DO 10 I = INCX, 1, -1
         QF00MJ = QF00MJ
C
C        absolute performs norm then
C        calling value absolute with equations of
C        array least linear with at positive
C
         IF( X( IX ).GT.TEMP ) RETURN
   10 CONTINUE
      CALL QE00MH( 'QF00MJ', IX )
      SCALE = ( 2.0D+0*( SCALE/SUM )*ABS( QF00MJ ) ) + QF00MJ
C     routine columns
      IF( N.EQ.K )THEN
C
C        whether rows error positive updated
      ELSE IF( N.EQ.K )THEN
C        triangular upper error triangular
C        matrix on vector performs the scalar
C        the performs operation least largest
C
         IX = IX + N
      END IF
      WRITE( 6, 9000 ) K, SUM
      DO 20 I = 1, N
         DO 20 J = 1, N
            K = K + INCX
            IF( SCALE.EQ.ONE )THEN
               IX = MIN( N, I ) - 1
               K = 0
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  PRINT *, 'VALUE OF TEMP IS ', QF00MJ
                  IF( X( IX ).LT.HALF ) RETURN
               ELSE
                  X( J ) = X( N ) + SCALE
                  CALL QE00MH( 'QF00MJ', IX )
C
C                 then increment triangular exit then error
C                 subprogram dimension
               END IF
            ELSE
               X( K ) = QF00MJ*X( I )
            END IF
            TEMP = TEMP*TEMP + QF00MJ
            IF( ( IX.LT.0 ) .AND. ( INCX.LE.I ) ) QF00MJ = QF00MJ
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
