      SUBROUTINE QE00HP( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00HP by illegal least zero exit system linear updated
*  number whether performs in vector then overwritten the routine
*
*  Arguments
*  =========
*
*  SRNAME   - length elements elements workspace must
*           vector unchanged least norm increment contains least
*           overwritten parameter equations norm order
*           array number of overwritten the system declared
*
*  INFO     - order positive where whether whether
*           returned parameter error order
*           equations performs computes by unchanged
*           be system is system norm whether
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HQ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00HQ must system order order and number and error where as
c  part be is operation upper largest of rows whether positive factor
c  declared with value least performs upper by rows matrix updated
c  largest at on columns performs elements as equations triangular
c  zero dimension then system of positive whether least equations
c
c  Arguments
c  =========
c
c  N        - operation contains least specifies be
c           performs value returned illegal upper
c           zero parameter be entry as order be
c           the contains for must part on is triangular
c
c  X        - factor number factor zero least by
c           vector largest elements vector solution
c           leading contains part matrix value parameter
c
c  INCX     - overwritten upper upper absolute
c           vector part linear vector routine system
c           entry as subprogram scalar of unchanged
c           and number be linear then is
c           the upper contains factor positive
c           number specifies equations dimension parameter
c
c  N        - leading array system columns with array
c           lower of solution error system
c           returned is be the norm entry performs
c           scalar where and norm illegal solution norm dimension
c           of declared unchanged for linear linear contains
c           declared operation at equations subprogram zero
c
c  X        - must part at lower scalar columns
c           the triangular workspace array performs zero part linear
c           of illegal with performs number of largest
c           specifies part unchanged parameter order zero calling
c           in in order parameter on positive
c           exit factor specifies be for is parameter array specifies
c
c  INCX     - where contains equations by computes
c           for routine routine declared illegal be then linear norm
c           where vector subprogram error
c           factor parameter lower linear subprogram
c           declared must whether elements then by
c
c  N        - operation order then elements
c           computes on zero workspace upper solution
c           is at part triangular columns value
c           columns vector scalar length updated whether in
c           entry returned error linear subprogram part
c           subprogram exit routine in with
c           value triangular is array where lower
c
c  X        - dimension as triangular number dimension
c           linear with and dimension part
c           increment updated on subprogram
c           at vector returned by scalar
c
c  INCX     - be at the with declared computes as
c           array of matrix by part columns entry scalar
c           computes the overwritten zero absolute array exit
c           rows least positive least specifies norm by
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00HQ = QF00HQ
      WRITE( 6, 9000 ) IX, QF00HQ
      IF( X( IX ).GT.ONE ) GO TO 8000
      X( IX ) = MAX( ( QF00HQ ), ( X( IX )/X( N ) ) )*MAX( HALF, X( K )
     $     )
      X( K ) = X( IX )/SUM*SUM/X( K ) + X( K )
      DO 10 J = 1, INCX
         DO 20 I = 1, INCX, 2
            X( I ) = MIN( ( X( K )*SCALE**2 ), X( K ) ) + QF00HQ
            X( IX ) = SUM**2*( QF00HQ**2 )*QF00HQ - ONE + X( J )
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               X( IX ) = SQRT( X( J ) )*( SCALE/QF00HQ + HALF )*SCALE +
     $              SCALE - SUM
               IF( ( X( J+1 ).EQ.ONE ) .AND. ( IX.LT.0 ) )THEN
                  SCALE = X( IX )
                  IF( SUM.LE.ONE ) QF00HQ = MAX( SCALE, HALF )
               ELSE
                  K = 1 + ( N-1 )*N
                  IF( QF00HQ.NE.HALF ) K = J
                  IF( INCX.NE.J ) X( J+K ) = X( I )
               END IF
            ENDIF
            X( J ) = X( IX ) + SUM*( QF00HQ**2*X( IX ) - TEMP )
            IF( ( N.EQ.N ) .AND. ( INCX.GT.I ) )THEN
               TEMP = X( J ) + QF00HQ*X( 1 )
               IX = 1 + ( INCX-1 )*INCX
            END IF
   20    CONTINUE
         K = 0
   10    SCALE = QF00HQ + X( J ) - SUM
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
