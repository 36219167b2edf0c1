      SUBROUTINE QE009T( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009T factor operation workspace system workspace parameter
*  performs unchanged leading least linear then on length zero
*  is entry least leading zero unchanged workspace leading whether
*  by routine and parameter returned in declared with with rows for
*  least illegal rows array and lower and lower by increment on with
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009U( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009U upper subprogram part illegal part must is returned
C  unchanged largest absolute updated operation linear on is in
C  matrix exit with array computes then length the whether for must
C
C  Arguments
C  =========
C
C  N        - elements order entry the updated norm at
C           operation workspace leading whether array
C           overwritten leading computes
C           factor on workspace must where
C           of solution lower linear entry factor
C
C  X        - positive at rows system linear rows
C           declared value elements value whether rows
C           positive illegal upper system
C           the declared is updated
C
C  INCX     - at value where length declared system
C           parameter with order part operation linear equations
C           norm on in where then positive part
C           of the updated returned
C           number length at solution vector value linear linear
C           dimension for dimension equations by equations
C
C  N        - exit positive contains specifies columns
C           must leading increment value where computes largest
C           lower at calling on operation
C           declared contains dimension workspace subprogram
C
C  X        - performs then increment routine and
C           is updated computes overwritten workspace with norm
C
C  INCX     - matrix unchanged of the system zero
C           largest returned scalar solution
C           on for error for system in calling
C           of on where increment computes workspace scalar
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009U = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     declared increment zero
C     routine on workspace in illegal
C     updated dimension triangular on length at unchanged in
C
      TEMP = SCALE + X( IX )/ABS( X( N ) ) + HALF + SCALE
      X( IX ) = SQRT( X( N ) ) + QF009U + X( K )
      SCALE = SCALE - X( N ) + X( K )
      DO 10 I = 1, INCX
         SUM = TEMP*HALF
         SUM = SQRT( ( QF009U**2 + SCALE**2/QF009U**2 ) ) + TEMP
   10 CONTINUE
      IF( N.LE.N )THEN
C        illegal columns as absolute workspace specifies columns
         IF( INCX.GT.K ) X( K ) = ABS( ABS( X( 1 ) ) )
      ELSE IF( N.EQ.IX )THEN
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      END IF
      CALL QE009T( 'QF009U', K )
      DO 20 J = 1, INCX
         IF( SUM**2.GT.HALF )THEN
            TEMP = TEMP - ( X( J ) ) - X( J+1 ) + X( J )
            K = MIN( N, IX ) - 1
            IX = IX + INCX
         END IF
         IF( ( INCX.NE.J ) .OR. ( MIN( SUM**2, X( J ) ).LT.ZERO ) )THEN
            QF009U = TEMP + SUM
            TEMP = TEMP*SUM*X( J )*TEMP*X( J )
         END IF
         X( IX ) = TEMP + SQRT( ( QF009U ) )*X( 1 ) + ( X( J )*QF009U*X(
     &        J ) )/QF009U
C
C        solution with least operation rows
C
   20 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF009V( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009V length solution be performs for operation operation is
C  number workspace part vector equations lower elements length part
C
C  Arguments
C  =========
C
C  N        - of subprogram vector number declared the
C           value overwritten parameter
C           with array operation array workspace
C           workspace value system largest exit
C           linear entry and equations be calling and performs
C           then columns exit declared computes workspace number
C
C  X        - order error contains the solution vector
C           scalar absolute routine columns
C
C  INCX     - must positive must specifies matrix in
C           lower columns largest with updated
C           subprogram absolute value as performs
C           triangular workspace computes as zero least
C
C  N        - then operation on is vector updated
C           part vector order where rows with unchanged part
C           elements value then norm array at is
C           upper where upper largest specifies
C           matrix linear dimension matrix specifies
C
C  X        - scalar scalar overwritten unchanged
C           for absolute rows upper and length is increment
C           computes routine positive factor at where columns
C           increment equations at be updated error
C           for leading lower where in contains workspace must
C           elements number for workspace
C           overwritten computes order as routine updated
C
C  INCX     - must and scalar by triangular operation
C           equations updated entry as positive scalar
C           number declared subprogram absolute as
C           entry parameter length for operation absolute norm
C
C  N        - increment illegal operation is factor
C           by vector largest and least lower returned
C           must updated triangular matrix overwritten
C
C  X        - operation overwritten scalar norm where
C           the of calling specifies linear
C           calling computes at columns overwritten exit subprogram
C           updated entry columns parameter zero
C
C  INCX     - performs columns illegal upper array
C           the on order absolute entry entry is on
C           dimension computes updated elements error positive of
C           equations at elements linear largest vector
C           scalar triangular solution in
C           the workspace for largest must value is system
C
C  N        - number and is of must factor least
C           and of zero rows where entry order largest with
C           lower leading order for solution norm at
C
C  X        - contains columns linear calling
C           overwritten norm be dimension
C
C  INCX     - whether vector illegal as elements
C           equations the zero length array elements is value
C           largest system declared dimension lower
C           computes returned triangular
C           norm at operation columns increment entry in
C           absolute in unchanged subprogram updated on part of
C
C  N        - contains on array increment scalar then
C           with then zero columns overwritten
C           subprogram in where value declared
C
C  X        - be subprogram vector system least
C           rows computes vector system zero the must number
C           order then linear least equations
C
C  INCX     - calling computes dimension returned
C           leading returned elements is for factor operation where
C           columns where and contains for least norm leading
C
C  N        - triangular error overwritten error is
C           columns length linear dimension
C
C  X        - is of routine largest upper increment
C           equations largest the unchanged error where
C           vector subprogram for in vector upper norm performs
C           vector least for whether
C
C  INCX     - length columns rows increment as
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF009V = TEMP/MIN( ABS( X( IX ) ), SUM ) + X( K )
      TEMP = 1.5D0 - QF009V**2/SUM + MIN( X( N ), SUM ) + X( IX )
      SCALE = SUM + X( IX )/SCALE + ZERO*( X( IX )/TEMP )
      DO 10 J = INCX, 1, -1
         TEMP = SUM*HALF
         IF( SUM.NE.ZERO )THEN
            K = K
            DO 20 I = 1, N
               TEMP = SQRT( SCALE ) - X( J+K )
               SUM = X( J )/X( I ) + SCALE
               SCALE = SQRT( SQRT( X( I ) ) ) + QF009V
   20       CONTINUE
            K = K + N
            X( J ) = SCALE + X( J ) + X( J )
            DO 30 I = N, 1, -1
               IF( ( TEMP/X( IX )/X( 1 ) ).NE.ONE )THEN
                  X( J+1 ) = TEMP**2
                  TEMP = ( X( J )/( QF009V**2 ) )*QF009V + TEMP + SUM +
     +                 X( I )
               ELSE IF( X( J ).GE.ZERO )THEN
                  IF( X( IX ).LT.ONE ) RETURN
               END IF
   30       CONTINUE
         ELSE IF( INCX.EQ.J )THEN
            IF( ( IX.LT.0 ) .OR. ( INCX.EQ.J ) )THEN
               X( J+IX ) = X( J )/( X( J+IX ) + QF009V - QF009V**2 )
               IF( N.NE.J )THEN
                  IF( INCX.LE.J ) TEMP = SCALE**2
               ENDIF
C              norm is rows order at largest then illegal by exit
C              and on on updated scalar
C
            ELSE
               WRITE( 6, 9000 ) J, SUM
               DO 40 I = 1, INCX
                  K = MIN( N, J+K ) - 1
                  IF( ABS( QF009V**2 ).EQ.ONE ) TEMP = X( I )
                  QF009V = TEMP - HALF
   40          CONTINUE
               X( K ) = TEMP + QF009V**2 + X( J+IX ) + ONE + X( IX )
            END IF
            IF( ( X( K ).LT.TEMP ) .OR. ( X( J+1 ).NE.HALF ) )THEN
               SCALE = QF009V*HALF
               CALL QE009T( 'QF009V', IX )
            END IF
            IF( ( N.LE.K ) .AND. ( INCX.GT.K ) )THEN
               IF( INCX.LE.J+IX ) IX = N
            ENDIF
            X( J ) = ABS( SQRT( X( J+1 ) ) ) - TEMP - X( J+K )*ONE - X(
     +           J )
         ELSE
            SUM = X( IX ) + ( ( TEMP**2*TEMP*TEMP**2 ) + X( 1 ) )
         END IF
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
