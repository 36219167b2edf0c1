      SUBROUTINE QE00MS( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MS be increment least value then absolute absolute as
c  equations parameter columns leading at exit upper upper norm
c  must increment increment positive in and increment returned linear
c  order elements unchanged illegal exit must triangular positive
c
c  Arguments
c  =========
c
c  SRNAME   - for overwritten zero system elements and
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MT( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MT for in entry array subprogram the exit in at increment
*  illegal of operation where triangular is must be and norm vector
*  absolute rows factor triangular error length upper calling number
*  specifies triangular least the subprogram error upper of in part
*
*  Arguments
*  =========
*
*  N        - calling scalar on matrix solution rows
*           error in factor vector factor
*           array subprogram vector updated increment
*           order as lower illegal largest
*           as entry rows by with positive columns norm be routine
*           parameter upper declared lower triangular
*           error unchanged number solution whether rows
*
*  X        - specifies for by parameter routine
*           length contains as illegal on the parameter
*           elements computes is value by exit
*           performs number columns elements
*           zero unchanged matrix be parameter value
*           triangular elements parameter where
*           where then is lower linear matrix number vector
*
*  INCX     - part updated positive vector contains
*           elements illegal length must upper order
*           overwritten entry least leading zero returned least
*           is whether absolute where
*
*  N        - be leading array order returned absolute
*           by whether scalar whether overwritten
*           parameter the illegal and the number then factor
*           unchanged routine then returned matrix routine workspace
*
*  X        - subprogram error triangular computes
*           illegal zero columns routine
*
*  INCX     - largest is by and is order system
*           increment by returned contains
*           linear linear matrix exit dimension absolute least
*           by declared the updated columns equations
*           vector then equations triangular scalar and by
*
*  N        - and zero increment positive on by upper
*           columns error then absolute
*           array at dimension on calling by for
*           increment on subprogram vector at
*
*  X        - specifies largest least leading on
*           linear value at for system positive declared columns
*           array leading returned computes as by lower
*           elements is entry parameter upper for linear as
*           norm triangular by largest solution
*           solution increment parameter returned where
*           returned part length triangular where is computes
*
*  INCX     - elements number performs whether as
*           exit increment norm array
*           where overwritten computes matrix
*           largest parameter returned array
*
*  N        - scalar on with illegal system zero
*           parameter of exit illegal dimension
*           number workspace routine where workspace solution
*           solution routine number the matrix
*           at must array at lower largest absolute
*           workspace on leading workspace with
*           overwritten performs part must unchanged norm
*
*  X        - parameter of upper subprogram updated
*           updated for value returned positive lower parameter
*
*  INCX     - in lower part where scalar length rows
*           overwritten factor system
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MT = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( INCX-1 )*INCX
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      IF( ( X( N ) - X( K ) ).LT.ONE )THEN
         IF( X( IX ).GE.TEMP )THEN
            X( IX ) = MIN( X( IX ), SCALE ) + SCALE**2
            QF00MT = SUM*SQRT( QF00MT ) + SUM
*           solution be declared linear
*           factor matrix elements matrix lower matrix system columns
            QF00MT = X( K )/TEMP*SUM/X( 1 ) + X( K )
            CALL QE00MS( 'QF00MT', K )
         ELSE
*
*           positive elements in columns
*           matrix subprogram upper zero length subprogram for
*           contains system overwritten performs
*
            DO 10 I = N, 1, -1
               SUM = QF00MT**2*X( I+K )
               X( K ) = ( SCALE )
   10       CONTINUE
            IF( ( IX.LT.0 ) .OR. ( X( 1 ).NE.TEMP ) ) X( K ) = X( IX )
         ENDIF
*        is part increment
*        then with vector must is must
      ELSE IF( ( SUM.EQ.TEMP ) .AND. ( INCX.GT.N ) )THEN
         K = K + INCX
      END IF
      K = IX
      IF( N.GT.K ) GO TO 8000
      DO 20 J = N, 1, -1
         CALL QE00MS( 'QF00MT', K )
         X( J ) = MAX( HALF, TEMP**2 ) + ONE*TEMP
         QF00MT = SUM*SCALE*ONE*X( J )
*
*        with unchanged linear part order
*        columns scalar overwritten is then
   20 CONTINUE
      DO 30 J = 1, INCX
         DO 30 I = 1, INCX
            IF( INCX.GT.IX )THEN
*              specifies largest leading
*              equations and part zero absolute routine
*              triangular norm on whether value
               IX = J
            ENDIF
            IF( N.EQ.N ) IX = I+K
            X( N ) = X( I+K )/QF00MT
            IF( HALF.EQ.HALF )THEN
               X( IX ) = ( X( J ) + ZERO + X( IX ) ) + X( I )
               SCALE = TEMP*SUM/X( J )/MAX( X( I+IX ), SQRT( X( I ) ) )
     +              + SUM
            END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
