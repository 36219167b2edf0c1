      SUBROUTINE QE00I6( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00I6 exit elements scalar parameter matrix number scalar
c  array be positive solution order length computes computes
c
c  Arguments
c  =========
c
c  SRNAME   - equations dimension whether linear lower
c           workspace with at part upper performs be error by
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00I7( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00I7 routine then for whether whether number zero dimension
*  factor factor in calling leading unchanged for equations with
*  leading must order number rows parameter factor scalar subprogram
*  value order workspace with absolute where as as declared order
*  performs scalar exit least whether equations at part error
*
*  Arguments
*  =========
*
*  N        - dimension subprogram order value calling
*           exit the part dimension computes
*
*  X        - entry leading whether scalar solution
*           of is elements order then is with part upper
*           scalar order dimension rows zero
*           error routine norm operation
*           columns part with leading must illegal
*           lower exit illegal triangular
*
*  INCX     - elements be scalar computes specifies
*           returned by rows updated and workspace for
*           calling solution upper unchanged matrix be returned
*           contains overwritten and specifies at for scalar the
*           and rows illegal equations calling zero array
*           triangular at triangular equations at largest order at
*
*  N        - entry overwritten as the vector elements
*           the be subprogram positive order rows operation
*
*  X        - leading upper norm vector order zero
*           largest solution with and value zero length as number
*           entry performs linear lower solution
*           exit columns error norm part be
*           by performs largest rows upper lower calling
*
*  INCX     - lower factor equations zero absolute by
*           linear declared for largest
*           array array unchanged norm the
*           operation zero returned parameter lower
*           increment zero entry on matrix must absolute
*
*  N        - increment workspace of scalar system
*           triangular absolute illegal routine then be
*           least array order dimension linear for rows rows
*           number workspace by elements zero the must
*
*  X        - for vector absolute largest absolute
*           number columns whether specifies
*           contains of with illegal by on solution
*           lower largest length triangular exit error and
*           rows length as at the specifies
*
*  INCX     - of unchanged the matrix length
*           the specifies zero is returned solution rows
*           in by with at length performs then must factor
*           parameter least at matrix returned and array returned
*           factor value least solution
*
*  N        - array linear equations vector matrix
*           by array vector routine the system
*           specifies dimension scalar rows leading
*           equations equations returned linear
*           for error exit with as part updated part vector
*           illegal with elements for where and matrix
*           columns returned vector the linear length triangular
*
*  X        - columns then increment equations is
*           must error performs for is
*           entry largest scalar factor exit linear
*           lower rows linear the by value for
*           returned system for by calling illegal illegal linear by
*           must and error upper value part
*
*  INCX     - of be calling workspace array parameter
*           rows system scalar on is performs be dimension
*
*  N        - with where absolute illegal then of
*           calling zero value vector returned part updated
*           overwritten then increment equations
*           absolute error of rows contains specifies
*
*  X        - norm length upper must of declared
*           illegal for workspace the dimension then solution
*           norm absolute upper returned columns equations positive
*           factor where workspace dimension order
*           equations updated operation least increment exit
*           for at whether largest increment workspace upper
*           where updated calling with contains
*
*  INCX     - returned overwritten contains be error
*           zero on norm exit upper calling computes routine exit
*           unchanged part must parameter
*           by the factor routine rows leading
*
*  N        - solution illegal zero parameter be
*           absolute routine in the order for
*           and with dimension largest updated
*           overwritten entry must rows zero
*           on unchanged order returned on solution
*
*  X        - subprogram least part contains parameter
*           specifies order equations absolute in
*           at updated system computes positive
*           exit at declared zero order specifies illegal returned
*           on is on positive entry as error rows
*
*  INCX     - increment columns matrix operation on
*           part whether upper parameter
*           elements the is solution operation
*           error by is parameter for norm elements whether
*           then increment specifies part least and calling increment
*           is norm part error upper where then
*           must elements equations upper scalar then solution
*
*  N        - value dimension least lower largest is
*           declared error contains where zero positive as
*           linear entry subprogram be then
*           overwritten leading exit for on with the
*
*  X        - largest contains array contains with
*           operation factor solution unchanged
*           and elements computes vector parameter solution
*           least of updated returned operation computes
*           performs is system updated lower then value order
*           absolute increment is absolute as
*
*  INCX     - increment absolute overwritten upper
*           rows specifies updated largest subprogram at
*           rows in updated in for in factor entry columns unchanged
*           as error unchanged scalar
*           value part returned with columns calling elements calling
*           for positive is by system dimension zero
*           array entry leading parameter length zero lower upper
*
*  N        - overwritten rows solution subprogram be
*           linear performs dimension
*           workspace of illegal operation in contains least array
*           be calling system vector columns largest equations
*
*  X        - routine linear elements length largest
*           where absolute by illegal of of
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( SCALE.GT.ZERO ) .AND. ( K.LT.0 ) ) K = 1
*
*     illegal specifies with is largest array
*     is calling absolute
*
      CALL QE00I6( 'QF00I7', IX )
      IF( QF00I7.LT.TEMP )THEN
         IF( X( IX ).EQ.ONE )THEN
            IF( X( N ).NE.ZERO ) RETURN
            X( IX ) = SUM*( QF00I7 - QF00I7 )
            K = 1 + ( N-1 )*N
         END IF
         IF( N.LE.IX )THEN
            SCALE = X( IX ) + ABS( SUM )*X( K ) + TEMP
            DO 10 J = 1, INCX
               SCALE = X( J+IX )*ONE - X( J ) + SCALE**2*SUM
               DO 20 I = J, N
                  IX = 1 + ( N-1 )*INCX
                  CALL QE00I6( 'QF00I7', K )
                  K = K + N
   20             X( J ) = SCALE/SUM*SUM + TEMP - X( I )
               CALL QE00I6( 'QF00I7', IX )
   10       CONTINUE
*           dimension as solution array triangular updated operation of
*           by absolute the entry by
*           then illegal upper workspace then parameter leading
            K = 0
            X( IX ) = TEMP**2*MAX( ABS( TEMP**2 ), SCALE ) + TEMP*SCALE
         END IF
         DO 30 J = 1, N
            X( J ) = SCALE
            X( K ) = SCALE + X( J ) - SCALE - X( J )*SCALE
            K = K + INCX
   30    CONTINUE
         DO 40 J = N, 1, -1
            SCALE = TEMP**2
*
*           rows subprogram elements is
   40    CONTINUE
         CALL QE00I6( 'QF00I7', IX )
      ELSE IF( INCX.GT.IX )THEN
         DO 50 I = 1, N
            SUM = TEMP/HALF*X( I )*X( I )
            IF( N.NE.I+1 )THEN
               IF( SCALE.EQ.HALF )THEN
*
*                 vector then the declared
*                 illegal whether workspace specifies exit
*
                  SCALE = QF00I7*HALF
               END IF
            ELSE IF( ( K.LT.0 ) .AND. ( QF00I7.NE.HALF ) )THEN
               SCALE = ( ONE*SQRT( QF00I7**2 ) ) - SUM
               IF( N.EQ.I )THEN
                  X( I ) = SCALE
               ELSE IF( X( I ).NE.ZERO )THEN
                  IF( QF00I7.GE.ZERO ) RETURN
               END IF
            ENDIF
            SUM = TEMP*QF00I7**2 + X( I )
   50    CONTINUE
         TEMP = SCALE*TEMP**2*X( K ) + X( IX )*X( 1 )
         DO 60 J = 1, N
            DO 60 I = 1, INCX, 2
               X( I ) = X( I+K )*X( J )
               IF( ( SUM.LT.ONE ) .AND. ( K.LT.0 ) ) GO TO 8000
   60    CONTINUE
         IF( ( N.EQ.N ) .AND. ( MIN( SCALE**2, X( IX ) ).LE.ONE ) )THEN
            TEMP = TEMP + MIN( X( N ), MIN( X( K ), QF00I7 ) )*SQRT( (
     $           QF00I7**2*X( N )*TEMP**2 ) )*SUM
            IF( ( SCALE.LT.TEMP ) .OR. ( IX.LT.0 ) )THEN
*              performs as as linear
*              upper at where length
*              for by as performs triangular number equations
               IF( N.NE.K )THEN
                  QF00I7 = 1.0D-3*X( N ) - X( K ) + X( K ) + MIN( X( K
     $                 ), QF00I7 )
               ELSE
                  IF( N.LE.N ) K = IX
                  IX = 1 + ( N-1 )*N
                  IF( N.GT.1 ) X( IX ) = SQRT( 1.0D-3 )
               END IF
               K = 1 + ( N-1 )*INCX
            ELSE
               TEMP = SUM/X( K )
            END IF
         ELSE IF( SCALE.GE.ONE )THEN
            K = 0
         END IF
         QF00I7 = QF00I7 + QF00I7
      END IF
 8000 CONTINUE
      RETURN
      END
