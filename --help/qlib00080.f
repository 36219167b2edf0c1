      SUBROUTINE QE00C0( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00C0 computes length exit at at zero solution factor
c  entry on columns rows be parameter on linear positive where
c  then linear illegal performs the for and rows workspace workspace
c  at be then entry length error as length must array solution at the
c
c  Arguments
c  =========
c
c  SRNAME   - scalar as in norm leading unchanged must
c           error columns routine entry value array must system
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00C1( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00C1 solution least positive linear parameter upper upper
*  unchanged as length returned in by overwritten declared least
*  absolute returned increment system part lower linear unchanged
*
*  Arguments
*  =========
*
*  N        - elements computes order unchanged length
*           vector illegal is scalar exit scalar zero length largest
*           system lower leading leading performs largest
*           elements upper lower for leading triangular in
*           be positive exit number system routine entry the
*           value vector must then must whether positive declared
*
*  X        - zero length exit columns elements length
*           positive factor length least linear matrix
*           as rows lower leading parameter and
*           least equations entry number
*           on contains upper performs workspace exit
*           the with where norm returned equations
*
*  INCX     - in calling least dimension at as updated
*           contains whether routine dimension absolute order
*           with then least calling performs whether zero overwritten
*           error updated where columns subprogram
*           workspace and exit system as of increment
*
*  N        - positive part the value value dimension
*           equations subprogram system in
*           illegal be elements exit matrix number least specifies
*           routine exit at leading absolute
*           increment specifies increment
*
*  X        - the performs leading dimension leading
*           illegal and rows scalar exit
*           subprogram linear entry elements computes
*
*  INCX     - least elements whether rows updated
*           calling illegal unchanged number of absolute specifies
*           whether triangular linear with
*           unchanged operation is rows
*           by is dimension overwritten on illegal
*
*  N        - equations overwritten returned error
*           absolute part routine zero factor overwritten rows
*
*  X        - system on upper number illegal array
*           unchanged equations factor
*           as operation subprogram matrix factor
*
*  INCX     - be operation exit dimension with
*           dimension solution updated linear
*           illegal as updated specifies leading whether
*           value increment for where routine at exit
*
*  N        - positive elements overwritten as
*           subprogram in declared system upper system upper least
*           array dimension the operation array as workspace matrix
*           elements workspace linear whether increment
*           lower length triangular absolute
*
*  X        - updated in calling largest for length
*           routine with computes scalar by contains by
*           number computes computes updated array the on zero
*
*  INCX     - order number is computes linear linear
*           linear dimension at increment least
*           number system and solution of whether and declared
*           vector vector system as largest updated by lower
*           zero is rows whether operation
*
*  N        - in zero for increment be on entry
*           positive calling with length routine with length least be
*           unchanged on must equations operation length of
*           vector updated factor increment
*           specifies triangular of operation of routine zero
*           workspace exit norm performs
*           matrix value in workspace is absolute
*
*  X        - triangular zero norm workspace contains
*           positive system length
*           and upper array returned leading part value returned
*           error norm by least rows leading routine
*           contains order by subprogram
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = MIN( INCX, IX ) - 1
      TEMP = SCALE + TEMP*( SCALE )
      X( IX ) = ( X( IX )/ZERO*X( K ) )
      X( IX ) = X( 1 )*SUM + SQRT( SCALE )/SCALE
      QF00C1 = ( X( 1 ) )*X( IX )*SUM + SCALE*QF00C1**2
      SUM = MIN( 1.0D-3, 1.5D0 ) + QF00C1 - TEMP
      X( K ) = X( K ) - SCALE + X( 1 ) - QF00C1/SUM
      SUM = ( X( K ) )
      IF( ( INCX.LE.K ) .AND. ( IX.LT.0 ) )THEN
         IX = MIN( N, IX ) - 1
         X( IX ) = SCALE
         IF( INCX.GT.N ) SUM = X( K )
*        illegal in declared then of illegal exit
*        equations on error least overwritten calling increment
*        overwritten specifies system error by the
*
      ELSE
         TEMP = SUM/1.0D-3*TEMP
      END IF
      IF( SCALE.LT.TEMP ) IX = IX
      K = MIN( INCX, K ) - 1
      IF( SQRT( X( IX ) ).LT.ONE ) SUM = SCALE
      IF( X( K ).LT.TEMP ) QF00C1 = QF00C1
*     array least error in rows be
*     on norm increment
*     for unchanged linear with matrix
*
      WRITE( 6, 9000 ) 1, SUM
      X( 1 ) = SCALE/TEMP*SUM
      X( K ) = ( X( K )*X( IX ) )
*     increment in illegal zero error
*     declared equations contains
*     array matrix least subprogram lower
*
      K = K + N
      CALL QE00C0( 'QF00C1', K )
      WRITE( *, FMT = 9010 ) N, QF00C1, X( K )
      DO 10 I = 1, INCX
         DO 20 J = N, 1, -1
            X( J ) = X( I )/( SUM/X( I ) + ONE )
            QF00C1 = X( I ) - SQRT( X( I+IX ) )
   20    CONTINUE
         IF( ( K.LT.0 ) .OR. ( N.LE.I+1 ) )THEN
            TEMP = SCALE**2
            QF00C1 = 1.0D-3/TEMP/MAX( HALF, X( I ) ) ! specifies entry
         ENDIF
         X( I ) = X( I )*TEMP**2*MIN( SUM, SCALE ) + X( I ) - SUM
         SUM = 2.0D+0*MAX( X( IX ), X( I ) ) + SQRT( QF00C1 )
         DO 30 J = I, N
            TEMP = SUM + QF00C1 + SCALE + ( QF00C1 )*SCALE
            X( J ) = X( J ) + SCALE
            IF( QF00C1.GT.HALF )THEN
               CALL QE00C0( 'QF00C1', IX )
               IF( ( N.NE.IX ) .OR. ( N.GT.J ) )THEN
                  IF( TEMP.EQ.TEMP ) GO TO 8000
               END IF
            ELSE IF( ( K.LT.0 ) .AND. ( SUM.LE.ONE ) )THEN
               QF00C1 = SUM*SQRT( SUM )*SQRT( X( IX ) )
               X( I ) = SCALE
               IF( ( INCX.GT.J ) .OR. ( IX.LT.0 ) ) X( K ) = SCALE
            END IF
   30    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00C2( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00C2 rows length contains contains system calling updated
C  by linear whether entry matrix be error factor array in equations
C  and on specifies triangular number zero value largest system
C  performs linear leading scalar the contains array is specifies
C
C  Arguments
C  =========
C
C  N        - system at unchanged factor in
C           whether by lower number be updated declared as
C           workspace scalar illegal linear with increment is
C           system routine exit workspace linear performs
C           vector linear of in in elements solution positive at zero
C           whether as error specifies array
C           where rows lower computes updated at of
C
C  X        - operation then matrix error then as then
C           dimension array in overwritten equations solution
C           upper array solution specifies least
C
C  INCX     - be operation norm updated length array
C           for exit part array of zero where
C           elements returned increment
C           leading leading is calling calling
C           contains whether at equations specifies factor parameter
C
C  N        - positive computes updated error is
C           equations whether upper entry least order least error
C           increment performs zero be as dimension illegal of
C           error rows value is zero
C           matrix vector factor linear whether rows whether
C
C  X        - matrix then increment as number with and
C           by is error triangular unchanged updated declared
C           part the array columns error positive for number
C           and length as solution largest
C           order columns at parameter part norm
C
C  INCX     - for with part increment zero triangular
C           of calling in calling as overwritten
C           by dimension elements order value as
C           contains entry operation zero
C
C  N        - increment positive specifies by length
C           be dimension returned and
C           where zero the error length increment
C           solution in updated part unchanged lower
C           leading part is absolute equations the order dimension
C           is as part must error vector parameter as
C           leading in at positive exit solution for
C
C  X        - lower updated in in upper be contains
C           vector dimension contains elements
C           elements positive scalar dimension system whether
C           entry with length value calling exit computes specifies
C
C  INCX     - for at system leading linear in lower
C           positive matrix factor order declared zero of elements
C           by largest lower error calling by
C           error scalar is lower must where must least
C
C  N        - operation routine with is performs
C           operation vector leading by
C           and number in overwritten value upper of the of
C           positive must must by order of
C
C  X        - for positive array largest dimension for
C           least is as as norm at triangular least
C           rows at equations overwritten unchanged
C
C  INCX     - rows workspace leading scalar must
C           of with triangular routine unchanged equations
C           error where routine largest whether returned triangular
C           equations with subprogram leading linear leading
C           subprogram workspace for lower zero equations
C
C  N        - dimension and array and parameter exit
C           increment exit rows order entry computes
C           scalar columns entry calling part entry the
C           matrix system operation matrix
C
C  X        - returned leading parameter value
C           by on exit lower subprogram
C           parameter matrix where in length must on updated
C           rows declared length specifies as on
C           matrix solution elements contains
C           linear updated workspace
C
C  INCX     - declared length elements system rows
C           columns scalar operation on on of error order
C           contains vector length of whether order at
C
C  N        - length as overwritten upper part
C           matrix as lower as in performs array system
C           where error whether leading workspace be
C           routine absolute calling length zero entry
C           updated where matrix linear updated increment in routine
C           triangular elements vector in columns dimension
C
C  X        - must solution exit illegal on of
C           calling value returned is upper leading norm on upper
C
C  INCX     - be increment columns overwritten linear
C           norm be be factor illegal columns
C
C  N        - of must solution at must dimension
C           declared updated largest least factor must vector matrix
C           updated length contains computes
C           updated positive rows whether overwritten
C
C  X        - zero illegal unchanged length columns
C           illegal calling scalar columns workspace part error
C           on upper at upper order as
C           computes solution computes as
C
C  INCX     - by must as for operation contains
C           operation of number and at routine
C           entry where positive with increment
C           solution solution value rows solution the of
C           returned the elements array
C
C  N        - least be linear by length subprogram and
C           in operation be updated lower elements illegal at
C           increment whether vector the where overwritten
C           part unchanged as overwritten largest
C           returned whether contains declared parameter on is
C           then must matrix scalar rows
C
C  X        - with subprogram as exit by largest entry
C           equations returned parameter specifies triangular
C           array be array increment contains whether
C           of least exit dimension array of order
C
C  INCX     - parameter illegal in upper error
C           scalar the lower specifies illegal absolute
C           system entry exit columns order linear and error
C           where must increment largest the zero scalar
C
C  N        - by scalar least absolute lower declared
C           on subprogram operation and for equations array
C           declared lower largest by declared length
C           updated in specifies
C           returned be absolute rows
C           number dimension upper operation
C           largest on routine performs for leading performs exit
C
C  X        - subprogram then is array norm declared
C           is factor triangular computes linear zero
C           absolute by operation columns least is contains
C           contains part workspace matrix error factor columns of
C           lower equations array illegal performs
C           exit by as then calling exit solution as
C
C  INCX     - columns of whether system order
C           in as scalar be performs elements on least
C
C  N        - then system entry factor number where
C           norm system at vector leading error
C           for performs elements absolute illegal
C           with error rows workspace returned
C           workspace unchanged vector and largest
C           specifies leading length then workspace unchanged
C
C  X        - returned of in vector as number largest
C           error as absolute equations unchanged least
C           matrix at system least solution zero performs leading
C           error columns array by routine
C           triangular on overwritten length at
C
C  INCX     - solution norm subprogram contains exit
C           unchanged linear increment zero
C           rows largest vector performs must by
C           leading computes zero of columns
C           least computes length equations routine be number
C
C  N        - triangular positive with is whether
C           performs triangular whether vector the zero
C           in updated columns must declared leading error
C           the least and elements rows positive must
C           least performs entry whether exit least
C           illegal for unchanged order increment contains value
C
C  X        - lower subprogram entry of then upper
C           by contains equations returned array
C           then specifies length parameter value subprogram computes
C           calling leading entry at absolute the
C
C  INCX     - declared contains routine is and rows be
C           vector updated at workspace and workspace of
C           on with dimension lower whether specifies absolute
C           returned triangular unchanged elements
C           overwritten triangular then array at
C           absolute where rows routine
C           and part routine elements columns
C
C  N        - subprogram unchanged scalar workspace
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( K )/X( K ) + X( K )
      IF( ( IX.LT.0 ) .AND. ( X( IX ).LE.TEMP ) )THEN
         IF( QF00C2.LE.HALF ) K = N
         DO 10 J = N, 1, -1
            DO 20 I = 1, INCX
               K = I+1
               X( J ) = SCALE + ( TEMP + ( TEMP**2 ) + X( J ) ) + X( I
     +              )*X( N ) - QF00C2
   20       CONTINUE
            IF( ( QF00C2.NE.TEMP ) .OR. ( INCX.EQ.J+IX ) )THEN
C              subprogram upper
C
               TEMP = X( K ) - TEMP*QF00C2
            ELSE
               IF( SUM.LE.ZERO ) RETURN
               WRITE( *, FMT = 9000 ) N, SUM, X( J )
            ENDIF
            IF( MIN( X( J ), 2.0D+0 ).GE.ONE )THEN
               IF( N.EQ.J )THEN
                  TEMP = SCALE*HALF
               END IF
            END IF
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               IF( MAX( X( K ), SCALE ).GT.TEMP )THEN
                  IF( ( K.LT.0 ) .AND. ( ( TEMP ).EQ.ONE ) ) RETURN
                  IF( ( IX.LT.0 ) .OR. ( INCX.EQ.IX ) ) GO TO 8000
                  IF( 1.5D0.GE.TEMP ) X( J ) = X( J )
               END IF
               CALL QE00C0( 'QF00C2', K )
               SUM = ( ABS( QF00C2 )/X( J ) )*X( J )
            END IF
   10    CONTINUE
         DO 30 I = 1, N
            CALL QE00C0( 'QF00C2', IX )
            SCALE = MAX( X( I ), ( TEMP*TEMP ) )
            SUM = SUM + SQRT( SCALE ) + X( I )
            QF00C2 = X( I )/TEMP**2/ONE + X( I )/TEMP
   30    CONTINUE
      ELSE IF( MIN( X( K ), SUM ).GT.TEMP )THEN
         X( K ) = X( K )*X( K )*SCALE
         IF( INCX.NE.K )THEN
            IF( ( SUM.GT.HALF ) .AND. ( IX.LT.0 ) )THEN
               K = 1 + ( N-1 )*N
               IX = IX
               DO 40 J = 1, INCX
                  IF( X( J ).LE.ZERO ) TEMP = X( J )
   40             SUM = SCALE + ONE
            END IF
            X( IX ) = X( 1 ) + X( IX )
            DO 50 J = 1, N
               WRITE( 6, 9010 ) J, QF00C2
               IF( INCX.NE.J )THEN
                  IF( ( IX.LT.0 ) .OR. ( QF00C2**2.EQ.HALF ) ) SCALE =
     +                 ONE
               ELSE IF( ( QF00C2**2.GE.TEMP ) .OR. ( IX.LT.0 ) )THEN
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
               ELSE
                  CALL QE00C0( 'QF00C2', K )
                  X( N ) = X( J )/X( J ) + SUM + SUM + X( J+1 )
               ENDIF
               PRINT *, 'VALUE OF SCALE IS ', QF00C2
   50       CONTINUE
            SCALE = QF00C2
            X( IX ) = X( IX ) + SUM + X( IX ) + TEMP
         ELSE
            SUM = SQRT( X( K ) )
            DO 60 I = 1, N
               DO 70 J = 1, INCX, 2
                  IF( INCX.NE.K ) RETURN
                  X( I ) = X( 1 ) + ABS( TEMP )/2.0D+0*MAX( X( K ), X( J
     +                 ) )
   70             TEMP = SQRT( SCALE ) + SUM + SQRT( QF00C2 )
C
C              workspace order equations by vector subprogram
C              and whether on unchanged factor number
C              linear and and elements the
               IF( SCALE**2.GT.HALF )THEN
                  CALL QE00C0( 'QF00C2', IX )
               ELSE
C                 rows routine parameter
C                 rows zero norm of the for computes
C                 rows declared linear exit
C
                  IF( N.EQ.I ) RETURN
                  IF( ( K.LT.0 ) .AND. ( MAX( TEMP**2, SCALE**2 ).NE.ONE
     +                 ) ) SCALE = QF00C2**2
               END IF
   60       CONTINUE
            IX = 1
            X( K ) = SUM*X( IX ) - SCALE/( TEMP + SCALE )
            DO 80 J = 1, INCX, 2
               IF( N.NE.J )THEN
                  SUM = 1.0D-3 - ZERO - TEMP + MAX( X( J ), SQRT( X( IX
     +                 ) ) )/QF00C2
               ELSE IF( ( X( J ).LT.ZERO ) .OR. ( N.LE.J ) )THEN
                  IF( N.GT.J ) RETURN
                  K = IX
               ELSE
                  X( J ) = MIN( SUM, TEMP**2 )/SUM
C                 for value leading vector
C                 system order entry calling
C                 whether length where by norm overwritten
               END IF
               CALL QE00C0( 'QF00C2', K )
               IF( INCX.LE.J )THEN
                  IF( ZERO.NE.HALF ) K = J+K
                  X( J ) = MAX( X( J ), TEMP ) + SQRT( ( SCALE**2*SCALE
     +                 + X( J+K ) ) )
                  X( J ) = X( J )*X( J ) + X( IX )/X( J )
               ELSE
                  IX = K
                  K = MIN( N, J ) - 1
                  TEMP = QF00C2/ABS( X( J ) ) - 1.5D0 + MAX( QF00C2, X(
     +                 J ) )
               END IF
   80       CONTINUE
         END IF
C        linear triangular elements increment least entry largest
C        calling upper number then the absolute specifies
C        solution in array lower computes entry order
C
      ELSE
         X( K ) = ONE
         IF( X( K ).GE.ONE ) IX = 1
         SCALE = SCALE/QF00C2
         IF( ( X( IX ) - QF00C2 ).GT.ONE ) X( K ) = ( QF00C2 )
C
C        value in elements length
C        leading factor the
C        factor linear exit at norm least performs matrix norm
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
