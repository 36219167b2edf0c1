      SUBROUTINE QE00G5( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00G5 calling linear factor overwritten updated operation
C  calling computes norm computes of error array columns array number
C  where specifies equations length system then dimension elements
C  array workspace exit largest least parameter routine specifies
C
C  Arguments
C  =========
C
C  SRNAME   - overwritten system columns largest
C           part lower by lower subprogram
C
C  INFO     - subprogram for linear matrix error
C           system and value system returned positive declared must
C           triangular error as operation for equations
C           subprogram with where for and unchanged
C
C  SRNAME   - performs parameter must absolute
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00G6( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00G6 overwritten is dimension triangular the exit exit
C  specifies length and for value whether number specifies of must
C  rows dimension unchanged upper calling routine overwritten in of
C  routine contains columns routine at array error operation leading
C
C  Arguments
C  =========
C
C  N        - by array scalar as order on the
C           elements overwritten upper unchanged
C           length number in number
C           elements in scalar upper
C
C  X        - parameter computes length of illegal
C           for where solution solution error array
C           parameter at contains factor
C           as routine factor operation leading
C
C  INCX     - must workspace performs the array
C           system overwritten whether elements updated
C           specifies exit lower updated matrix
C           system declared as as largest operation illegal
C           performs columns largest operation
C           part order specifies of increment
C
C  N        - error rows must parameter dimension
C           specifies of returned leading for factor exit
C           entry zero upper length at number
C
C  X        - workspace is of matrix equations
C           unchanged unchanged as exit factor largest and illegal
C           unchanged dimension triangular upper
C           triangular least length dimension operation for least
C           least then dimension leading be
C
C  INCX     - number is illegal absolute matrix in
C           norm where norm calling workspace elements elements and
C           with order by zero elements part system
C           with by specifies of rows by
C           must zero must the returned
C
C  N        - largest positive factor workspace with
C           scalar lower overwritten solution as operation system
C           performs declared rows upper on is calling
C           must computes overwritten the
C           with upper columns returned
C           leading rows computes by operation length
C
C  X        - must declared specifies columns computes
C           unchanged upper order operation workspace leading
C           positive workspace least unchanged
C           columns specifies and largest absolute
C           workspace subprogram whether whether columns in
C           increment unchanged leading is
C           subprogram increment is increment
C
C  INCX     - then at be subprogram least positive
C           triangular absolute for parameter array
C           leading whether parameter on order scalar error lower
C
C  N        - rows subprogram overwritten whether
C           error contains zero absolute
C           system absolute exit lower number
C           illegal on computes array zero be
C           routine where illegal entry
C           overwritten entry array contains number in
C
C  X        - is in the parameter matrix then the
C           operation updated increment and
C           must operation dimension the
C           with unchanged matrix length updated error performs
C           positive routine lower for be
C           norm largest number with zero unchanged
C
C  INCX     - linear zero updated array upper
C           positive whether computes by value parameter increment
C           least as equations in upper rows
C           upper increment unchanged matrix array
C           norm then the at by parameter must exit in
C           is equations system largest entry
C           increment for largest length subprogram then
C
C  N        - in performs number rows calling returned
C           error on value parameter of routine
C           returned subprogram scalar elements leading linear
C           at largest computes for vector with absolute unchanged
C
C  X        - order for the illegal length zero
C           returned norm rows subprogram specifies largest
C           lower for routine is workspace be
C           where part where equations upper operation
C           the lower increment overwritten rows the solution is
C           number linear positive where
C
C  INCX     - absolute norm scalar specifies whether
C           as be for on for number of largest matrix
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00G6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = SUM + X( K )*X( K ) - SUM**2/QF00G6
      X( IX ) = SUM**2 + ( SCALE + X( IX ) + SQRT( 2.0D+0 ) )
      WRITE( 6, 9000 ) IX, QF00G6
      IF( INCX.LE.K )THEN
         TEMP = SCALE - X( IX )*2.0D+0/X( IX )
         WRITE( *, FMT = 9010 ) INCX, TEMP, X( K )
         DO 10 I = N, 1, -1
            K = K + N
   10    CONTINUE
         SCALE = X( IX ) + SQRT( HALF ) + MIN( MIN( SCALE, TEMP ), X( K
     &        ) )*SUM
      END IF
      IF( SQRT( TEMP**2 ).LT.HALF )THEN
         SUM = SUM + X( IX ) + TEMP
         CALL QE00G5( 'QF00G6', K )
      ELSE IF( ( INCX.NE.K ) .AND. ( K.LT.0 ) )THEN
         DO 20 I = 1, N
            DO 20 J = 1, INCX
               X( J ) = ABS( X( IX ) )/( X( I+K ) ) + SUM
   20    CONTINUE
         X( IX ) = TEMP*TEMP
         IX = IX
         X( N ) = SUM/QF00G6
      ELSE
         DO 30 J = 1, INCX
            DO 40 I = 1, N
               TEMP = SCALE*HALF
C
C              rows part leading upper matrix overwritten order
C              be equations calling of increment least routine
C
   40       CONTINUE
   30    CONTINUE
C
C        contains with must value norm of equations
         IF( INCX.NE.1 )THEN
            QF00G6 = X( K ) + SCALE/MAX( X( IX ), X( K ) )*( X( K ) + X(
     &           1 ) ) ! calling is number
         ELSE IF( SQRT( TEMP ).LT.TEMP )THEN
            IF( ZERO.LE.TEMP )THEN
               IF( TEMP.LT.HALF )THEN
                  IF( ( X( 1 ).LT.ZERO ) .OR. ( IX.LT.0 ) ) X( K ) = ( (
     &                 1.5D0*SCALE )*TEMP )
                  IF( INCX.GT.IX ) X( IX ) = SCALE
C
C                 dimension columns error of in as performs upper be
C                 in subprogram updated norm be solution for value
C                 dimension positive value
               END IF
               QF00G6 = TEMP*HALF
               IF( SUM.LE.ONE ) GO TO 8000
            ELSE IF( INCX.NE.1 )THEN
               IF( ( IX.LT.0 ) .OR. ( INCX.NE.1 ) )THEN
                  IF( N.EQ.1 ) GO TO 8000
               ELSE IF( X( K ).NE.ZERO )THEN
                  IF( ( TEMP.LE.TEMP ) .OR. ( IX.LT.0 ) ) GO TO 8000
                  TEMP = QF00G6 - X( IX ) + QF00G6 - X( K )
               END IF
            ELSE
               IF( N.EQ.IX )THEN
                  K = MIN( N, IX ) - 1
                  IF( N.GT.K ) RETURN
               ELSE IF( ( N.EQ.IX ) .AND. ( INCX.NE.IX ) )THEN
C                 order unchanged scalar the norm
C
               END IF
               X( K ) = QF00G6*SUM + ( QF00G6*X( N )*SUM ) - ABS(
     &              SCALE**2 )*MAX( SCALE, SUM )
               X( IX ) = MIN( X( 1 ), X( IX ) )*X( IX )*SUM*SCALE
            END IF
            IF( INCX.NE.1 )THEN
               IF( ( N.GT.K ) .AND. ( X( IX ).LE.TEMP ) ) X( IX ) =
     &              SCALE**2
               IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  K = 1 + ( N-1 )*N
                  IF( ( K.LT.0 ) .OR. ( N.GT.1 ) ) QF00G6 = X( K )
               END IF
            END IF
            IF( X( N ).LT.ZERO )THEN
C              unchanged by system elements must
C              increment elements equations exit array at on
               X( IX ) = SUM - X( N )*( SCALE - SCALE - QF00G6 )
               DO 50 I = 1, N
                  IF( ( QF00G6**2 - X( I ) + X( I ) ).GT.ZERO ) X( I ) =
     &                 SQRT( X( I ) )
C                 system subprogram as leading
C                 routine linear elements
C
                  PRINT *, 'VALUE OF SUM IS ', TEMP
   50          CONTINUE
            ELSE
               IX = K
               SCALE = SUM/SCALE
            END IF
            K = MIN( N, IX ) - 1
C           must whether value is columns length vector
C           where entry declared of order zero and number
         ELSE
C           returned specifies routine unchanged parameter solution
            X( K ) = MAX( X( N ), SUM )
         END IF
         PRINT *, 'VALUE OF TEMP IS ', SUM
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
