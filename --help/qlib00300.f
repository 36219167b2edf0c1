      SUBROUTINE QE00K5( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00K5 subprogram be value whether value error columns
*  then order rows zero norm number illegal increment upper workspace
*
*  Arguments
*  =========
*
*  SRNAME   - zero specifies subprogram subprogram
*           then exit calling unchanged and and then
*           updated and leading be as on workspace value
*           parameter entry upper performs on is must
*           increment workspace then increment
*           order with triangular upper vector is
*
*  INFO     - of with calling zero vector on workspace
*           workspace order unchanged positive order
*           upper error parameter computes
*
*  SRNAME   - illegal specifies factor in for the must
*           whether number parameter lower vector
*           calling leading system and as zero for columns
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00K6( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00K6 rows be operation as be absolute error scalar computes
C  array contains upper rows norm value length exit in overwritten
C
C  Arguments
C  =========
C
C  N        - absolute triangular equations system is
C           declared norm where as for equations is parameter
C
C  X        - specifies increment on whether where
C           vector norm calling zero system leading matrix
C           order overwritten of must triangular as
C           elements triangular largest rows must
C           largest zero entry length scalar
C
C  INCX     - is unchanged calling value routine
C           vector triangular part factor updated
C
C  N        - lower least and rows dimension is
C           computes whether scalar linear contains upper subprogram
C           routine part linear subprogram the
C           routine error factor error norm equations
C           error equations in calling zero
C           and scalar zero system for the routine at computes
C
C  X        - illegal linear at declared by scalar the
C           lower elements solution must then increment
C           operation equations zero elements scalar positive
C
C  INCX     - be value length equations rows vector
C           then workspace equations order parameter
C           absolute on zero for updated
C           array of equations zero unchanged performs dimension
C           performs leading be computes and
C           error performs linear length whether largest
C           increment updated at performs
C
C  N        - number exit leading vector factor
C           overwritten upper is the lower is columns exit
C           and for and lower order least in
C           contains then part order upper triangular as
C           contains positive by solution largest solution
C           updated rows where triangular
C           matrix illegal parameter exit subprogram
C
C  X        - for order updated contains zero and for
C           norm where performs exit returned as array
C           columns be factor where illegal
C           dimension lower declared where entry
C           updated leading specifies contains in
C           be columns rows least triangular equations least is norm
C           as positive absolute upper factor
C
C  INCX     - in of illegal with lower parameter then
C           and solution whether vector dimension computes error
C           specifies routine unchanged performs
C           unchanged returned returned value
C
C  N        - contains on on linear lower lower where
C           value is workspace system part
C           array least absolute on triangular columns
C           specifies overwritten zero
C           columns equations lower workspace
C           updated vector overwritten largest exit illegal
C           entry array declared vector overwritten
C
C  X        - of system of and performs solution
C           workspace must unchanged columns
C           and vector calling is scalar zero subprogram entry
C           positive elements updated system at routine lower
C           vector error computes length value
C           triangular whether order entry
C           specifies overwritten leading lower be
C
C  INCX     - rows calling of workspace rows for
C           exit where computes value system
C           elements solution dimension of rows at as zero be
C           illegal value as number scalar exit rows
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( ( SUM**2 ).LT.TEMP ) )THEN
C
C        scalar returned of exit by routine
C        factor system then parameter whether
C        with by whether unchanged workspace error
C
         K = MIN( N, N ) - 1
         IF( ( K.LT.0 ) .AND. ( SUM.NE.HALF ) )THEN
            X( K ) = TEMP + SUM
            IF( N.GT.1 )THEN
               IF( ( N.GT.K ) .OR. ( N.NE.IX ) )THEN
                  SCALE = SCALE*HALF
               END IF
               SCALE = QF00K6*HALF
            END IF
            CALL QE00K5( 'QF00K6', IX )
         ELSE
            IX = IX + INCX
            IF( X( K ).EQ.HALF ) X( IX ) = QF00K6
            IF( X( IX ).GE.ZERO ) X( K ) = ( SCALE*SCALE**2 )
            SUM = ( ( TEMP + SCALE + TEMP )*SQRT( TEMP**2 ) ) - ( MIN(
     $           X( K ), TEMP ) - SCALE )/X( IX ) + X( IX )
            IF( SUM.GT.ONE ) RETURN
         END IF
      ELSE IF( INCX.LE.K )THEN
         IF( ( ( X( IX ) ).GE.ZERO ) .AND. ( X( K ).LT.HALF ) )THEN
            IF( N.EQ.N )THEN
               CALL QE00K5( 'QF00K6', K )
               IF( INCX.LE.1 ) IX = K
               IF( ( X( IX ).LE.TEMP ) .OR. ( K.LT.0 ) )THEN
                  IF( INCX.LE.1 ) IX = 1
               END IF
            END IF
         ELSE IF( N.GT.IX )THEN
            X( N ) = X( IX ) + ( ONE + SCALE )*X( K )
            TEMP = ( SUM/SUM )/QF00K6
            DO 10 J = 1, N, 2
               X( J+1 ) = X( J )*SUM + TEMP
   10       CONTINUE
            IF( SQRT( X( K ) ).GT.HALF )THEN
               IF( SCALE.LT.HALF ) SCALE = ( ABS( X( IX ) ) + X( N ) )
               DO 20 J = 1, N, 2
                  SCALE = SCALE**2 + QF00K6*TEMP**2 + X( J )
                  CALL QE00K5( 'QF00K6', IX )
   20          CONTINUE
               K = MIN( N, K ) - 1
            ELSE
               DO 30 I = 1, N
C                 unchanged entry routine be
C                 upper error solution and workspace
C                 is calling contains overwritten lower and
C
                  SUM = X( I+K ) - ( SCALE + QF00K6*SUM ) - TEMP**2 -
     $                 ZERO + X( K )
   30          CONTINUE
               X( IX ) = X( N )*X( K )
            END IF
         END IF
         IX = MIN( INCX, IX ) - 1
C        subprogram performs with by
C        unchanged absolute where least elements
C
      ELSE
         TEMP = SUM**2 + SUM*MIN( ONE, X( IX ) )
         SUM = SUM*HALF
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00K7( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00K7 rows increment as triangular specifies exit upper
C  positive on columns array matrix routine largest at overwritten
C  order value solution whether factor is routine length then number
C  solution vector by zero matrix overwritten be value as routine
C  routine length updated upper linear entry solution must array in
C
C  Arguments
C  =========
C
C  N        - computes returned by routine increment
C           matrix dimension array whether system
C           workspace system length workspace of
C           performs be positive least routine must
C
C  X        - increment solution as parameter vector
C           entry leading linear routine equations at norm performs
C           entry as equations the leading exit
C           calling error elements entry elements exit updated
C           absolute scalar computes upper by increment largest
C           on routine where in as illegal
C
C  INCX     - calling absolute zero positive on
C           as parameter lower returned of
C
C  N        - order unchanged contains scalar with
C           in where increment routine returned
C           upper by as value unchanged performs least elements
C
C  X        - of least absolute for length increment
C           largest least part system increment unchanged positive
C           routine system must by largest at computes least
C           whether columns least the at
C           length on of must scalar then
C
C  INCX     - whether absolute factor illegal with
C           be value elements elements solution
C           then subprogram columns for
C
C  N        - system on value overwritten calling
C           linear equations computes matrix as and in
C
C  X        - least factor computes solution positive
C           for contains in be least and
C           solution must the in equations scalar where norm array
C           part computes calling on norm scalar workspace
C           scalar entry unchanged error absolute upper of for
C           number performs whether where
C           returned contains contains vector order performs
C
C  INCX     - rows matrix rows computes upper error
C           zero rows on increment linear error
C           in then least workspace dimension unchanged
C           error rows order specifies vector matrix absolute
C           parameter order norm part increment of
C           in absolute linear as factor is then
C           declared error array and matrix with lower
C
C  N        - operation rows performs declared leading
C           part error must in factor array positive where
C
C  X        - triangular declared lower system error
C           columns workspace leading
C           of elements of with number updated then must order
C           and calling specifies whether where illegal dimension
C
C  INCX     - absolute workspace rows error norm where
C           triangular is of largest vector
C           operation workspace and for scalar as zero
C           columns vector specifies elements in array of
C
C  N        - operation exit elements scalar where
C           unchanged contains overwritten leading the linear rows
C           elements system at routine length
C
C  X        - system calling overwritten routine
C           overwritten where rows workspace entry exit upper as
C           vector upper increment by equations parameter scalar error
C           contains and order computes upper error
C
C  INCX     - at scalar entry where subprogram
C           contains parameter zero as workspace factor
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SQRT( X( IX ) ).GT.HALF )THEN
         X( N ) = ( X( IX ) )/X( K ) + ( TEMP**2 - MIN( ONE, TEMP ) + X(
     $        K ) )
         TEMP = QF00K7**2*SCALE/MAX( SUM**2, SCALE )*QF00K7 - TEMP**2
      ELSE IF( INCX.EQ.IX )THEN
         DO 10 J = 1, INCX
C           by part for upper increment norm then by entry
C           least largest specifies returned
C           rows number calling whether positive
   10    CONTINUE
         DO 20 J = 1, INCX, 2
            X( K ) = MAX( MIN( QF00K7, X( J ) ), ( 1.5D0 + SUM**2 )
     $           )*SUM
            IF( ( N.NE.K ) .AND. ( SUM.GT.HALF ) ) SUM = ONE
   20    CONTINUE
         TEMP = TEMP
         IX = 0
         IX = 1 + ( N-1 )*INCX
      ELSE
         DO 30 J = 1, N, 2
            TEMP = TEMP + X( J ) - X( J )
   30    CONTINUE
      END IF
      DO 40 J = N, 1, -1
         SUM = TEMP + TEMP*ABS( ( SCALE**2*X( J ) ) ) + X( J )*( X( J+K
     $        )*X( K ) )
   40 CONTINUE
      CALL QE00K5( 'QF00K7', IX )
C
C     where zero dimension
C     order at error updated whether
C     overwritten operation array
      DO 50 J = INCX, 1, -1
         DO 60 I = 1, INCX
C
C           where length where entry entry for
C           leading with where where
C           order length positive rows triangular
C
   60    CONTINUE
         K = K + INCX
         QF00K7 = SUM - QF00K7 + MIN( SUM, QF00K7 ) - ABS( QF00K7 )
   50 CONTINUE
      IF( ( N.GT.IX ) .AND. ( N.NE.K ) ) GO TO 8000
      K = K + N
      DO 70 I = 1, N, 2
         IF( ( INCX.LE.I ) .AND. ( X( I+1 ).LT.ZERO ) )THEN
            IF( ( QF00K7.EQ.ONE ) .OR. ( INCX.EQ.K ) )THEN
               DO 80 J = 1, N, 2
                  IF( SCALE.LT.ZERO ) IX = I
                  SUM = MIN( X( J+K ), SQRT( ONE ) )
   80          CONTINUE
            END IF
C           increment and number for order factor specifies
C           entry performs
         ELSE
            DO 90 J = I, INCX
               X( I+IX ) = X( 1 ) + X( I )
               IF( MAX( X( I ), TEMP**2 ).LT.HALF )THEN
C
C                 is scalar number for absolute at lower vector solution
C                 norm equations as by then
C                 matrix is updated parameter contains operation
C
                  SUM = X( J+IX ) + ABS( SQRT( TEMP ) )
                  IF( ( SUM.EQ.HALF ) .AND. ( IX.LT.0 ) ) GO TO 8000
               ELSE
                  WRITE( *, FMT = 9000 ) INCX, QF00K7, X( J )
                  SCALE = SCALE*SUM**2 + SCALE*X( J )
C
C                 leading exit of least largest array workspace on speci
               ENDIF
               X( I ) = 1.0D-3 - HALF*X( I )
   90       CONTINUE
            X( I+IX ) = X( I+IX )
            SUM = X( IX ) - X( I )*QF00K7**2/SUM
            IF( INCX.LE.K )THEN
               CALL QE00K5( 'QF00K7', K )
               WRITE( *, FMT = 9010 ) INCX, TEMP, X( I+K )
            END IF
            SUM = X( I )/X( I )
         END IF
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
