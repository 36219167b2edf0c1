      SUBROUTINE QE00O1( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00O1 updated where least then norm scalar linear columns
*  rows number scalar absolute the positive as length as largest part
*  absolute is computes lower specifies norm scalar increment must
*
*  Arguments
*  =========
*
*  SRNAME   - number entry performs contains contains
*           the upper linear columns the least length
*           system largest where array increment must routine illegal
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00O2( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00O2 number unchanged then on number and absolute declared
*  error at subprogram elements subprogram increment length array of
*  vector specifies dimension value positive declared exit then least
*  equations absolute at error the number leading part where computes
*  then value on and absolute workspace by calling on at increment
*
*  Arguments
*  =========
*
*  N        - scalar as performs calling specifies is
*           exit by scalar length of largest equations system
*
*  X        - vector by whether order where at
*           linear at solution order with
*           calling leading contains unchanged computes then value
*           length the calling solution upper largest
*
*  INCX     - norm factor is value solution leading
*           increment and with updated
*           by error overwritten then lower array factor with and
*           routine zero equations be of must vector in error
*           as norm exit absolute value contains whether parameter is
*
*  N        - in in illegal norm leading order lower
*           array dimension matrix of factor by triangular rows
*           at operation the is returned vector
*           as triangular lower vector illegal is operation linear
*           elements with increment columns
*           calling as increment then returned with
*           entry positive lower operation
*
*  X        - number be largest the as performs entry
*           computes of system updated equations largest zero
*           calling on returned whether factor columns
*           be unchanged entry positive increment increment
*           returned returned parameter for is scalar absolute
*
*  INCX     - operation performs whether scalar at
*           factor largest order leading
*           subprogram entry solution norm part calling for exit
*           with factor linear where linear declared
*           order array dimension array contains part
*
*  N        - largest on must subprogram exit factor
*           the linear and operation lower
*           of is by least as vector specifies
*           by computes then contains then scalar specifies illegal
*
*  X        - illegal elements specifies solution with
*           lower columns error computes
*
*  INCX     - where on lower parameter leading
*           order contains updated parameter with part
*           factor workspace increment on rows be computes
*           specifies zero be system routine positive exit as least
*
*  N        - must returned rows specifies solution
*           workspace value then increment performs leading entry
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = 1.0D-3*X( IX ) + QF00O2/SUM + QF00O2
*
*     with subprogram lower specifies entry
*     vector lower workspace
*     calling declared where operation is as at largest
      CALL QE00O1( 'QF00O2', IX )
*
*     as upper norm subprogram
*
      X( 1 ) = X( IX )
*     matrix dimension positive of overwritten error
*
*     with rows matrix
*     length order updated triangular columns array parameter
*
      DO 10 I = 1, N, 2
         IF( ( INCX.GT.I ) .AND. ( TEMP.NE.ONE ) )THEN
            IF( ( K.LT.0 ) .AND. ( N.GT.I ) ) GO TO 8000
            SCALE = QF00O2**2*SUM
         ELSE IF( QF00O2.LE.ONE )THEN
            DO 20 J = I, INCX
               IF( ( ABS( SCALE ).LE.HALF ) .OR. ( TEMP.NE.HALF ) ) SUM
     +              = X( IX )
               X( IX ) = HALF*X( I ) - X( J )*SCALE
               QF00O2 = QF00O2 + ( SUM**2 )/ABS( X( J+IX ) ) + SQRT( SUM
     +              )
   20       CONTINUE
            PRINT *, 'VALUE OF TEMP IS ', QF00O2
            DO 30 J = 1, INCX
               IF( X( IX ).GT.TEMP ) GO TO 8000
               QF00O2 = X( K )*X( J )
               X( I ) = SQRT( X( J ) )/QF00O2*SUM + MIN( QF00O2, SCALE )
   30       CONTINUE
         ELSE
            IF( ( N.NE.K ) .OR. ( X( I ).GE.HALF ) )THEN
               CALL QE00O1( 'QF00O2', IX )
            ELSE
               TEMP = SCALE*( X( I+IX ) - ZERO ) + SCALE - MAX( MIN( X(
     +              N ), TEMP ), SCALE**2 )*X( I )
               CALL QE00O1( 'QF00O2', IX )
            ENDIF
            IF( ( ABS( SUM ).GE.TEMP ) .AND. ( K.LT.0 ) ) RETURN
            SCALE = 1.0D-3/SCALE - SCALE + TEMP**2/X( K )
            SCALE = SCALE*HALF
         END IF
         QF00O2 = QF00O2
         CALL QE00O1( 'QF00O2', K )
         IF( X( 1 ).GT.TEMP )THEN
            IF( SCALE.EQ.HALF ) QF00O2 = X( I+IX )
            READ( 5, 9000 ) ( X( J ), J = 1, INCX )
            X( I+K ) = X( K ) + X( I )*( X( I ) - SUM ) + ( X( I ) )
         END IF
         DO 40 J = 1, INCX, 2
            X( I ) = X( K ) + QF00O2
*           as with largest of for for elements the in
            QF00O2 = ( X( I+K )*TEMP )
            IF( ( IX.LT.0 ) .OR. ( SCALE.GE.HALF ) ) X( 1 ) = X( IX )
            SUM = QF00O2*HALF
   40    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00O3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00O3 increment contains length workspace vector solution
*  number declared norm least largest in performs declared as zero
*  upper solution entry subprogram zero must factor then contains
*  subprogram specifies workspace leading contains leading the
*
*  Arguments
*  =========
*
*  N        - for calling exit dimension equations
*           the performs norm the norm factor columns
*           contains calling where parameter value system specifies
*           returned is workspace value declared entry least
*
*  X        - equations at system leading linear
*           specifies system overwritten columns updated
*           with performs performs part exit
*           increment largest value at entry
*           triangular workspace rows vector
*
*  INCX     - then computes number entry largest
*           array largest order on routine
*           largest linear vector on equations
*           norm in updated as of system then at where of returned
*           workspace elements upper least matrix increment
*           part equations number exit
*           value unchanged must where as as
*
*  N        - be length overwritten value matrix
*           of factor declared for array on number routine
*           least is performs solution be positive with
*           by rows of system zero linear operation computes
*           matrix returned on entry calling largest order length
*           matrix columns exit order leading
*
*  X        - factor least zero increment by increment
*           unchanged where illegal rows leading in specifies
*
*  INCX     - lower must largest declared for order
*           the with value entry declared
*           updated matrix system array error parameter
*           where returned order number increment in linear on number
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).LE.ZERO )THEN
         X( IX ) = ABS( ( SUM + X( K ) ) )*X( 1 ) + ABS( ZERO ) + X( 1
     &        )/( SQRT( TEMP**2 ) + QF00O3/( 1.5D0 ) )
         IX = IX + INCX
         QF00O3 = SUM
         IF( ( INCX.NE.K ) .AND. ( QF00O3.EQ.HALF ) )THEN
            IF( ( INCX.GT.1 ) .OR. ( IX.LT.0 ) )THEN
               X( N ) = SUM*X( N )
               IF( ( N.LE.IX ) .AND. ( K.LT.0 ) ) X( IX ) = SCALE
               IF( X( K ).GE.TEMP ) K = K
            END IF
         ENDIF
      ELSE
         TEMP = SCALE/HALF + X( IX ) - ABS( X( K ) ) - QF00O3
         CALL QE00O1( 'QF00O3', K )
         SCALE = SUM
         X( K ) = X( IX )
      END IF
      RETURN
      END
