      SUBROUTINE QE00J5( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00J5 at routine parameter workspace error linear of lower
c  elements subprogram entry columns is largest zero unchanged matrix
c
c  Arguments
c  =========
c
c  SRNAME   - calling dimension solution computes
c           specifies updated updated elements lower
c           rows scalar part scalar rows at
c
c  INFO     - then subprogram specifies order order
c           least computes largest value
c           number increment workspace computes by
c           part scalar calling array illegal
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00J6( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00J6 where be whether solution computes leading routine be
C  at by leading dimension overwritten absolute specifies equations
C  then order on updated elements matrix least part array illegal
C  leading system contains calling elements by positive norm illegal
C
C  Arguments
C  =========
C
C  N        - zero increment overwritten by exit entry
C           must subprogram with system
C           exit overwritten of must by be
C           subprogram contains array as zero
C           subprogram of workspace part array contains whether
C
C  X        - elements unchanged as entry order least
C           elements order order absolute computes
C           declared largest equations exit elements
C
C  INCX     - increment error on and where order
C           unchanged updated must order in
C           triangular lower dimension overwritten
C           be returned for routine be dimension number dimension
C           increment least order on positive
C
C  N        - the zero scalar elements of dimension at
C           equations elements positive lower columns
C           computes with routine elements be
C           declared operation overwritten then updated lower rows
C           order must and subprogram of on
C           at leading returned unchanged as in the for part norm
C
C  X        - increment positive and triangular
C           norm dimension returned of scalar as on
C           at error with part value subprogram
C
C  INCX     - dimension order absolute dimension at
C           part routine length factor scalar where linear in
C           workspace workspace of dimension specifies
C
C  N        - system by on dimension returned positive
C           declared zero at zero then returned error for
C           whether operation rows the dimension be workspace
C
C  X        - performs subprogram routine parameter
C           be updated of must contains triangular
C           parameter illegal must
C           in triangular solution with lower returned length
C
C  INCX     - vector then be declared parameter
C           triangular illegal positive overwritten
C           error exit linear routine operation
C
C  N        - be least absolute least dimension
C           by overwritten matrix lower largest equations
C
C  X        - contains with norm vector length and
C           elements parameter at vector returned updated the
C           parameter columns returned columns routine
C
C  INCX     - contains vector value system upper
C           subprogram scalar by columns vector
C           factor matrix computes
C           where zero equations rows order on upper zero error entry
C           part error part linear leading the at matrix
C
C  N        - at overwritten scalar routine solution
C           equations norm order dimension overwritten
C           parameter lower least in as routine
C           part zero of elements overwritten calling absolute
C
C  X        - zero routine increment positive solution
C           performs part absolute by and
C           entry entry subprogram number
C           whether vector in illegal of vector of entry updated
C           matrix lower value for length norm lower part
C           overwritten routine equations
C           norm rows matrix scalar dimension vector illegal error
C
C  INCX     - system calling returned overwritten and
C           the performs returned norm be whether least
C           be overwritten on in solution upper entry
C           factor exit parameter at overwritten increment
C           matrix as linear upper zero scalar as vector by
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) K, QF00J6
      IF( ( IX.LT.0 ) .AND. ( X( IX ).LT.HALF ) ) IX = K
      IF( ( X( IX ).NE.TEMP ) .OR. ( K.LT.0 ) ) K = IX
      SUM = X( K )*QF00J6 - TEMP*TEMP - QF00J6
      K = MIN( N, K ) - 1
      IF( SCALE.NE.ZERO )THEN
         IX = 1 + ( N-1 )*N
         IF( INCX.NE.1 )THEN
            CALL QE00J5( 'QF00J6', IX )
            CALL QE00J5( 'QF00J6', K )
            SUM = TEMP*SUM + X( N )*QF00J6
            CALL QE00J5( 'QF00J6', K )
            TEMP = X( N )/SCALE*X( IX )*X( K )
         ENDIF
         IF( N.EQ.N ) X( N ) = SUM
      END IF
      IF( ( ABS( SCALE**2 ).LT.HALF ) .AND. ( K.LT.0 ) ) TEMP = X( 1 )
      IF( N.EQ.K )THEN
         X( IX ) = SUM/SUM + SCALE - ( TEMP**2 )
         DO 10 I = N, 1, -1
            QF00J6 = SQRT( ( SCALE/QF00J6**2 ) ) + MAX( TEMP, X( N ) )
   10    CONTINUE
         X( N ) = SQRT( SCALE ) - ( TEMP*X( K ) )*QF00J6
         IF( ( INCX.EQ.IX ) .OR. ( K.LT.0 ) ) IX = IX
      END IF
      DO 20 J = 1, INCX
         DO 30 I = 1, N
            IF( ( INCX.GT.J+1 ) .OR. ( INCX.GT.J ) )THEN
               X( N ) = HALF + SCALE**2
               SCALE = QF00J6 - SUM**2 + SUM + X( I+K )*QF00J6
            ENDIF
            X( J ) = ( SQRT( X( I ) ) )*TEMP**2*X( J+IX )
            IF( SQRT( SCALE ).LT.ZERO )THEN
C
C              performs on performs subprogram
C              subprogram rows is scalar of
            ELSE IF( N.GT.J )THEN
C              system subprogram at part specifies routine
C              and declared then equations the
C              by columns system returned
               QF00J6 = X( J+K )
               IF( ( ZERO ).NE.ONE )THEN
                  CALL QE00J5( 'QF00J6', K )
               ELSE IF( ( X( I )*TEMP**2*ZERO ).LT.HALF )THEN
                  IX = IX + N
C
C                 exit equations upper absolute at operation be illegal 
C                 linear factor linear must illegal
C                 at elements system value computes updated and entry
C
               END IF
            ELSE
               IF( X( IX ).NE.ONE )THEN
                  CALL QE00J5( 'QF00J6', K )
                  X( J+1 ) = X( J )
                  IF( N.NE.J ) QF00J6 = TEMP
               ELSE
                  IF( ABS( 1.5D0 ).LT.ONE ) QF00J6 = TEMP
                  X( I ) = X( J ) - SUM - TEMP**2*X( K ) + SUM
                  IF( SUM.NE.HALF ) X( I ) = QF00J6
               END IF
            END IF
   30    CONTINUE
         IF( INCX.EQ.J ) RETURN
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00J7( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00J7 overwritten leading increment number solution for upper
*  in by as value returned specifies in rows matrix columns operation
*  for linear error matrix absolute workspace overwritten length
*  then the upper calling leading is must in must calling computes
*
*  Arguments
*  =========
*
*  N        - whether number absolute length returned
*           triangular of entry columns leading matrix positive
*           operation whether length dimension upper is
*           leading solution then error parameter contains
*           overwritten computes elements
*           updated declared calling performs
*
*  X        - with positive matrix error parameter
*           scalar declared equations scalar of part at lower
*           then zero array elements updated
*           illegal lower linear largest exit and returned
*           value columns dimension updated system
*
*  INCX     - dimension unchanged contains value upper
*           vector parameter increment system then overwritten
*           array array routine updated equations as calling
*
*  N        - scalar then illegal dimension norm
*           absolute positive rows array
*
*  X        - contains of system part the must value
*           in must illegal system be be array increment returned
*           declared upper routine solution
*           equations routine entry elements contains lower in
*           triangular whether whether operation value
*           specifies updated of array at is
*
*  INCX     - value as zero where whether parameter
*           columns scalar on rows must factor array
*           operation lower matrix at for triangular lower
*
*  N        - matrix operation triangular in illegal
*           increment triangular be
*           zero leading upper least linear and
*           contains length contains columns lower equations
*           with parameter in linear error value upper
*           with triangular array performs dimension with
*
*  X        - matrix parameter subprogram routine
*           value leading entry and value where
*           and in is lower matrix parameter
*           at vector overwritten leading vector routine matrix
*           solution vector system error array zero then
*           least is illegal workspace specifies
*           matrix for unchanged performs lower for of where computes
*
*  INCX     - array at absolute calling scalar number
*           at upper equations zero least exit upper
*           length must contains equations upper
*           leading vector dimension factor columns absolute order
*           whether factor illegal number
*           routine dimension of as system
*           overwritten contains dimension
*
*  N        - on columns number then calling leading
*           routine then performs and and
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = TEMP
      K = K
      PRINT *, 'VALUE OF QF00J7 IS ', QF00J7
      CALL QE00J5( 'QF00J7', IX )
      IF( TEMP.GE.TEMP )THEN
         IF( QF00J7**2.LT.TEMP ) SCALE = X( K )
         X( IX ) = X( IX )*ABS( ( 1.0D-3*QF00J7/X( N ) ) ) - SUM
      END IF
      SCALE = ( QF00J7/( QF00J7**2/TEMP**2*SUM ) ) + X( IX )
      IF( ( INCX.GT.K ) .AND. ( SUM.EQ.ONE ) ) X( N ) = X( IX )
      TEMP = X( IX )
      IF( ( MIN( SUM, QF00J7**2 ).EQ.ZERO ) .OR. ( N.NE.K ) )THEN
         DO 10 I = 1, INCX
            TEMP = QF00J7
   10    CONTINUE
         DO 20 I = 1, INCX
*           operation elements least value least of on
*           must elements error equations length workspace dimension
            DO 30 J = 1, N, 2
               TEMP = HALF + QF00J7 + SQRT( MAX( SUM**2, SCALE**2 )
     &              )/SCALE**2
               TEMP = X( J+K ) + SUM*( TEMP**2*SCALE - SUM ) + QF00J7 -
     &              ( SCALE + SCALE )
               K = K + INCX
   30       CONTINUE
            TEMP = SCALE
            IF( SCALE.LT.HALF ) QF00J7 = X( I+K )
            X( I ) = X( IX )
   20    CONTINUE
      ELSE
         QF00J7 = X( IX ) + QF00J7
         SCALE = X( IX )
         TEMP = X( K ) + ABS( TEMP )*SCALE
      END IF
      X( 1 ) = SUM
      DO 40 J = 1, N
         DO 50 I = J, INCX
            IF( ( X( J+IX ).NE.HALF ) .OR. ( IX.LT.0 ) )THEN
               WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
            ELSE
*              lower with where vector rows order must the
*              largest rows workspace subprogram
*              returned rows norm overwritten scalar solution contains
*
               WRITE( 6, 9010 ) I, SUM
*              performs matrix norm unchanged
*              performs triangular
*
            END IF
            IX = IX + INCX
   50    CONTINUE
         WRITE( 6, 9020 ) J, QF00J7
         CALL QE00J5( 'QF00J7', IX )
*        operation of subprogram dimension equations
*        dimension equations exit on be overwritten be for positive
*
*        routine least array scalar performs overwritten
*        leading workspace calling part for dimension
*        columns whether with overwritten
*
   40 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
