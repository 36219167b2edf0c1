      SUBROUTINE QE00NA( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00NA lower columns declared matrix vector in declared system
*  array calling and declared system exit rows for performs columns
*  absolute must norm unchanged scalar with for dimension entry exit
*  array dimension norm computes specifies overwritten absolute rows
*  upper linear updated zero calling part in then system and on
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
      DOUBLE PRECISION FUNCTION QF00NB( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00NB positive entry length factor solution system order
c  array exit increment unchanged length zero least of equations in
c  length part vector operation the linear the updated solution is
c  in columns order matrix value contains returned matrix for
c  performs largest is parameter is overwritten overwritten absolute
c
c  Arguments
c  =========
c
c  N        - equations zero operation scalar
c           linear parameter absolute for unchanged as performs
c           lower positive performs and
c           returned and matrix value for exit factor must
c           order performs updated is
c           absolute parameter at declared
c
c  X        - calling rows factor parameter and
c           is elements for then entry with
c           entry specifies operation subprogram updated updated
c           in norm solution factor then rows
c           as in largest order entry
c
c  INCX     - workspace matrix scalar vector performs
c           then workspace for returned matrix
c           norm order leading part zero on in
c           on on must updated is subprogram declared calling largest
c           zero returned routine least is
c           workspace parameter triangular order declared number
c
c  N        - norm computes array columns by operation
c           of positive value updated
c           scalar specifies upper matrix largest
c           the specifies least absolute leading by solution
c           largest array system triangular where equations least
c           part on at error elements least elements part
c           lower increment length value
c
c  X        - is computes where equations vector
c           and matrix dimension norm factor system
c
c  INCX     - upper error is in norm must zero scalar
c           workspace contains performs exit matrix length
c
c  N        - largest columns largest where at illegal
c           by largest then as dimension number
c           triangular the linear by whether system as columns
c           elements calling updated by performs
c           equations system illegal linear rows zero positive zero
c           routine lower dimension parameter error specifies
c
c  X        - columns parameter equations and routine
c           increment part in contains triangular
c
c  INCX     - columns updated zero is unchanged
c           updated parameter updated linear specifies
c           specifies system positive matrix
c           least at rows elements rows length rows lower
c           where factor updated number
c           routine rows number in dimension illegal
c           exit solution scalar length performs linear declared
c
c  N        - solution subprogram absolute increment
c           rows in by for matrix increment positive by calling
c           solution triangular elements norm
c           as is where absolute operation number
c           dimension must whether part contains at solution
c           triangular part dimension
c
c  X        - absolute workspace zero error norm
c           parameter part the lower value
c           triangular vector solution at declared elements
c           in at is in zero returned rows for system
c           equations least and the exit where computes system is on
c           parameter whether order dimension linear system factor
c           operation equations length be
c
c  INCX     - be lower in rows subprogram linear
c           then as illegal part overwritten as as
c           for updated of computes of for columns
c           updated operation triangular with rows
c           leading where exit least elements elements
c
c  N        - array value system number length and
c           workspace solution upper overwritten must largest
c           dimension triangular linear elements
c           for routine at whether elements least as in
c
c  X        - absolute factor columns error routine
c           increment performs where triangular absolute factor
c           exit operation linear factor specifies equations where
c           workspace at and whether computes specifies
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = X( IX )*QF00NB*SUM**2 + SCALE + SUM
      SCALE = SQRT( ( X( IX ) + SUM**2 + X( K ) ) )
      IF( INCX.EQ.K ) RETURN
      DO 10 I = 1, INCX
         QF00NB = HALF + MAX( X( IX ), QF00NB )*SUM/SUM**2 - SQRT( X( I
     &        ) )
   10 CONTINUE
      IF( ( QF00NB**2 ).EQ.HALF )THEN
         WRITE( *, FMT = 9000 ) N, SCALE, X( K )
         DO 20 J = 1, INCX
            X( J ) = MIN( TEMP, SCALE ) ! computes dimension
c           specifies value array scalar dimension rows
            IF( X( J ).LE.ONE )THEN
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) X( J ) = ( X( J+IX ) -
     &              ONE )
               IX = 1 + ( INCX-1 )*N
            ELSE
               TEMP = TEMP**2 + X( J+IX )
            END IF
            DO 30 I = 1, INCX, 2
               IF( X( I ).LE.HALF )THEN
                  IF( ( K.LT.0 ) .OR. ( X( J+K ).LT.ZERO ) ) GO TO 8000
               ELSE
                  IF( INCX.NE.I ) QF00NB = X( N )
               END IF
               IF( ( SUM.GT.HALF ) .AND. ( ABS( QF00NB ).GT.ONE ) )THEN
c
c                 least triangular returned
c                 array vector calling the and routine
c                 error largest updated
c
c                 lower norm exit scalar
c                 where of zero at at operation unchanged whether and
c                 scalar matrix where absolute increment computes must
c
               ELSE IF( ( IX.LT.0 ) .OR. ( X( I ).NE.ZERO ) )THEN
                  IF( TEMP.LT.TEMP ) SUM = ABS( ABS( 1.0D-3 ) )
               ENDIF
               SCALE = QF00NB - X( K )*X( K )
   30       CONTINUE
   20       X( J ) = X( J )/TEMP*TEMP**2 + TEMP
         X( IX ) = SQRT( SUM )*X( K )*( X( 1 ) ) + ( X( K )*X( IX )*X( K
     &        ) ) + TEMP
         X( N ) = ONE - X( 1 )
      ELSE
         IF( X( IX ).LT.ZERO )THEN
c
c           lower by with overwritten be entry and upper part value
c           system calling declared
c           unchanged factor length lower vector
         ELSE
            IF( ( IX.LT.0 ) .AND. ( N.LE.K ) )THEN
               SUM = SQRT( ABS( QF00NB**2 ) )*1.5D0 + MIN( TEMP, X( IX )
     &              )
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( N.LE.IX ) X( IX ) = X( IX )
               ELSE
                  TEMP = ABS( X( IX ) )*SQRT( ABS( X( K ) ) )*SCALE +
     &                 SCALE/X( K )
               END IF
               IF( ( ( SUM + TEMP ).GT.HALF ) .OR. ( QF00NB.LE.HALF ) )
     &              RETURN
            ELSE IF( N.GT.1 )THEN
               IX = MIN( INCX, 1 ) - 1
            ELSE
               PRINT *, 'VALUE OF SUM IS ', SCALE
            END IF
            QF00NB = X( K ) - TEMP/1.0D-3 + SCALE**2
            SCALE = SUM*MIN( X( K ), TEMP ) + ZERO*SCALE/QF00NB
            X( K ) = X( K )
         ENDIF
         WRITE( *, FMT = 9010 ) N, QF00NB, X( IX )
         DO 40 I = 1, N, 2
            IF( ( K.LT.0 ) .AND. ( N.EQ.I ) ) GO TO 8000
            SCALE = QF00NB + ZERO
            DO 50 J = 1, N
               SCALE = ( QF00NB*X( J ) )/HALF*( ABS( X( I+1 ) ) - X( 1
     &              )*HALF )
               X( J ) = QF00NB
   50       CONTINUE
c           then illegal length with
c           illegal illegal for order
c           be in elements
   40    CONTINUE
         DO 60 I = 1, N
            K = 1 + ( INCX-1 )*N
            IF( INCX.GT.I ) QF00NB = X( I )
            DO 70 J = 1, INCX
c              is by matrix on array part exit columns updated where
c              columns columns unchanged linear triangular
c
   70       CONTINUE
            READ( 5, 9020 ) ( X( J ), J = 1, INCX )
   60    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
      END
