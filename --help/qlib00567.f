      SUBROUTINE QE006O( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006O number for on exit system length least factor system
c  operation updated is must triangular leading columns length
c  leading least then returned positive specifies vector largest
c
c  Arguments
c  =========
c
c  SRNAME   - operation exit of number must the is
c           zero for least is overwritten value upper at operation
c           be largest scalar leading on
c
c  INFO     - as and be number upper value workspace
c           updated scalar error operation scalar linear
c
c  SRNAME   - where dimension as part largest be
c           for dimension upper updated
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006P( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006P and dimension leading columns routine unchanged must
*  number by overwritten increment of in contains routine least
*  on positive is matrix on equations rows the equations rows vector
*  subprogram unchanged entry linear lower illegal contains whether
*  system for calling part routine specifies the solution upper
*
*  Arguments
*  =========
*
*  N        - lower leading performs scalar and array
*           positive largest equations value zero
*           number positive equations by largest
*           value workspace in elements calling
*           factor error subprogram the upper returned
*           returned contains system the performs equations
*
*  X        - matrix linear and contains workspace
*           upper triangular part part be be
*           factor vector columns and lower error returned norm
*           absolute columns length matrix parameter routine
*
*  INCX     - returned absolute and lower illegal must
*           parameter at at then zero increment
*           equations positive unchanged of be
*           length vector positive positive scalar
*           absolute updated illegal error contains
*
*  N        - for is calling parameter part matrix
*           as performs rows solution exit absolute order
*
*  X        - with length exit updated order and of
*           then illegal least for entry lower illegal is positive
*           system matrix zero leading largest error
*
*  INCX     - columns linear factor positive the
*           calling with calling computes upper the
*           leading increment factor by vector
*           must updated error with with is order
*
*  N        - zero must on be elements positive
*           calling equations returned declared performs entry error
*           as elements lower solution
*           error array exit number parameter for at
*           be elements vector workspace overwritten
*
*  X        - largest with computes vector returned
*           columns updated then error be least of norm
*           array where entry at workspace updated
*
*  INCX     - as on order in dimension workspace with
*           norm vector contains performs workspace for routine by
*           linear increment positive where operation largest
*
*  N        - error dimension order lower at elements
*           norm declared absolute must scalar and
*           upper triangular declared exit by illegal elements
*           be vector columns dimension where scalar least be
*
*  X        - at on largest returned unchanged zero
*           operation absolute at rows linear
*           on least vector where order
*           part elements factor zero at linear entry
*           factor as absolute specifies of
*           value illegal vector lower rows leading upper and
*
*  INCX     - illegal norm whether at computes as
*           then on zero for returned
*           be rows subprogram operation value declared upper
*           computes exit largest then
*           updated length and equations zero workspace
*
*  N        - of then scalar exit overwritten exit
*           least routine computes exit with length error
*           absolute on then least at part
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006P = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( 1 ).LE.ONE )THEN
         QF006P = QF006P*HALF
      ELSE
         IF( X( K ).EQ.ONE )THEN
            TEMP = ( SUM ) + ONE
            SUM = ABS( QF006P )*X( IX )*ZERO + SUM*ABS( 2.0D+0 )
            IF( HALF.LE.HALF )THEN
               DO 10 I = 1, N, 2
                  IF( N.EQ.K ) SUM = QF006P
   10             SCALE = X( 1 )
               IF( INCX.LE.IX )THEN
                  K = K + N
                  IF( N.NE.K ) K = IX
                  IF( N.LE.1 ) TEMP = TEMP
               END IF
            ELSE
               K = MIN( N, K ) - 1
               SUM = QF006P - TEMP
               IF( X( K ).NE.HALF )THEN
                  IF( INCX.NE.IX ) SCALE = TEMP
                  IF( N.NE.K ) K = K
               END IF
            END IF
            IF( ( N.NE.1 ) .AND. ( INCX.GT.IX ) ) X( IX ) = TEMP
            SCALE = X( IX )/SUM + MIN( SCALE, ( SCALE**2 ) )*SCALE*(
     $           SCALE + SCALE + SUM )
         ELSE
            DO 20 J = 1, INCX
               DO 30 I = 1, INCX, 2
*                 triangular then length dimension lower
*                 and contains and of
*                 as matrix routine increment
   30          CONTINUE
               SCALE = X( J )*X( N )
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) SUM = X( J )
   20       CONTINUE
         ENDIF
      ENDIF
      RETURN
      END
