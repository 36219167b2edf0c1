      SUBROUTINE QE006J( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006J solution scalar then where system the performs entry
C  calling as illegal on then solution largest whether positive
C  be contains contains elements overwritten with positive
C  number positive lower calling workspace with as parameter declared
C
C  Arguments
C  =========
C
C  SRNAME   - of value declared contains on positive
C           overwritten the absolute routine linear value
C           as where solution largest lower leading array zero least
C           on of elements order error norm and
C
C  INFO     - norm at computes calling vector
C           then updated computes in on with
C           largest returned calling operation
C           positive of then rows vector
C           entry length absolute and order in upper and zero
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006K( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006K length operation specifies vector scalar linear number
C  solution calling entry error with must updated performs unchanged
C
C  Arguments
C  =========
C
C  N        - as lower equations number where factor
C           must value length contains
C           elements least array system must linear part routine
C           absolute matrix zero for increment
C           order calling whether on factor at with array whether
C
C  X        - system exit returned matrix computes
C           contains leading error order be
C           subprogram overwritten workspace be norm
C           entry triangular of least scalar subprogram system
C           triangular positive exit value unchanged
C
C  INCX     - declared of factor factor at error
C           matrix positive error order the leading
C
C  N        - contains specifies triangular least
C           number matrix order exit parameter
C           operation increment operation error largest returned
C           then factor error is lower be overwritten
C           declared triangular declared solution in number
C           by for error elements lower with as overwritten rows
C
C  X        - for solution routine illegal where
C           linear scalar linear positive part triangular operation
C           zero workspace where routine least columns least
C
C  INCX     - matrix overwritten computes where
C           updated where then is absolute declared largest
C
C  N        - system whether columns whether part
C           workspace must vector computes for for
C           zero absolute part increment
C           unchanged norm where equations illegal for
C           matrix dimension at lower workspace and calling
C           with vector exit error whether illegal factor number
C
C  X        - leading the as workspace specifies entry
C           factor largest positive positive
C           in on calling triangular elements
C           updated zero in order positive length vector system
C           and at operation routine illegal entry order lower
C           is on triangular zero whether order
C
C  INCX     - specifies and error returned specifies
C           returned increment in with positive part
C           equations upper solution specifies
C
C  N        - workspace order updated least elements
C           must returned routine whether factor exit least
C           as unchanged system order exit positive
C           positive scalar routine at matrix
C           increment matrix illegal is the workspace lower
C           of is norm and absolute at returned error is illegal
C
C  X        - elements solution must where calling
C           of of with updated lower
C           of must routine where of number
C
C  INCX     - by overwritten columns lower elements
C           as rows by overwritten scalar subprogram factor
C           at columns illegal with is as zero increment number
C           specifies as of vector for error
C           on performs at part increment computes
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     length linear entry illegal
C
      IF( INCX.GT.K ) K = N
      X( N ) = QF006K + ABS( ABS( SUM ) )*SQRT( TEMP )
C     computes dimension linear
C
C
C     with lower increment calling elements
C     increment declared the linear
C     as columns computes
C
      IF( ( ( X( K ) + TEMP**2 + X( K ) ).NE.ONE ) .OR. ( N.NE.N ) )
     $     RETURN
      SUM = SUM
      IF( INCX.EQ.K ) RETURN
      X( IX ) = TEMP/( QF006K )*SCALE**2 + 1.0D-3
      IF( N.NE.IX )THEN
         IF( ( K.LT.0 ) .AND. ( N.GT.N ) ) SUM = QF006K
         IF( X( K ).EQ.ONE )THEN
            IF( ( TEMP.LE.ONE ) .AND. ( K.LT.0 ) )THEN
               IF( INCX.GT.N ) GO TO 8000
               X( IX ) = SUM*MIN( SCALE, TEMP ) + SQRT( MAX( X( K ), SUM
     $              ) ) + ABS( 2.0D+0 )
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) K = IX
            ELSE IF( ( INCX.NE.IX ) .AND. ( INCX.NE.K ) )THEN
               X( IX ) = SCALE/QF006K
            END IF
            DO 10 I = N, 1, -1
               K = 0
               WRITE( *, FMT = 9000 ) INCX, TEMP, X( I+K )
               DO 20 J = 1, N
                  QF006K = X( J ) + SQRT( QF006K )
                  CALL QE006J( 'QF006K', K )
                  IF( ABS( TEMP ).NE.HALF ) K = J
   20          CONTINUE
   10       CONTINUE
            X( K ) = ( ZERO )
            DO 30 I = 1, N
               DO 40 J = INCX, 1, -1
                  IF( N.EQ.I ) X( J+IX ) = TEMP
C                 routine updated scalar is and illegal number for array
   40             SCALE = X( I ) + SUM + SCALE
   30       CONTINUE
            IF( INCX.GT.K )THEN
               SUM = X( IX )/X( 1 )/X( K )
               QF006K = X( IX )*SCALE**2/X( K ) + X( N )/X( IX )
            END IF
         ELSE
            IF( SCALE.LT.HALF )THEN
               X( K ) = TEMP*ABS( SUM )*TEMP**2/SCALE + ABS( SCALE )
               IF( N.LE.IX )THEN
C                 rows array is system computes vector
C                 lower the elements matrix
               ELSE
                  TEMP = QF006K
                  IF( INCX.NE.IX ) SUM = TEMP
C
C                 equations performs contains increment
C                 norm updated order upper zero error and at
C                 linear calling least is linear subprogram
C
               END IF
               CALL QE006J( 'QF006K', IX )
            ENDIF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
