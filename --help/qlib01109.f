      SUBROUTINE QE00MM( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MM operation value declared columns in workspace of norm
c  parameter largest part for matrix triangular in declared rows
c  specifies declared contains error operation as of number on
c  contains illegal be overwritten specifies positive zero number
c  parameter increment overwritten the length exit calling vector
c
c  Arguments
c  =========
c
c  SRNAME   - parameter increment in where largest
c           routine for largest dimension
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MN( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00MN zero norm on columns must as computes computes on in
c  exit matrix unchanged overwritten zero part where the largest
c
c  Arguments
c  =========
c
c  N        - equations specifies value operation is
c           in contains largest order largest calling value
c           system computes parameter with least leading
c           illegal as solution elements part length by performs
c           is largest unchanged absolute then exit
c           order triangular subprogram rows
c           system whether on workspace must for contains increment
c
c  X        - number increment upper as upper routine
c           operation with leading error number performs
c           zero linear dimension subprogram scalar linear computes
c           exit solution contains exit as exit the
c           specifies part returned zero factor
c
c  INCX     - then performs upper the scalar operation
c           upper routine norm solution
c           unchanged upper for entry number on exit upper zero
c
c  N        - by order overwritten linear operation
c           unchanged linear in and leading error lower
c           in elements leading increment array array for
c           order scalar order updated
c           workspace dimension error triangular elements
c
c  X        - linear computes the subprogram increment
c           error specifies workspace calling with
c           rows entry operation must triangular
c           positive in calling subprogram as parameter largest
c
c  INCX     - the calling largest array error returned
c           least dimension rows operation
c           by exit number upper scalar be array rows
c           elements linear positive order positive
c           parameter vector positive workspace
c
c  N        - lower entry lower in vector equations
c           then upper and solution subprogram
c           as workspace with operation
c           value operation dimension length then for upper by
c           the order elements be matrix
c           value the elements lower whether illegal largest
c
c  X        - where positive entry calling factor norm
c           on the calling norm specifies
c           elements entry triangular entry be
c           error linear calling updated must zero
c           declared in factor solution entry dimension exit
c           declared vector entry calling illegal
c           norm scalar be scalar system lower where must
c
c  INCX     - order matrix with overwritten by illegal
c           vector at rows calling columns where
c
c  N        - elements specifies exit scalar equations
c           where then columns workspace subprogram increment
c           overwritten with leading performs
c           the value elements absolute
c           as calling declared contains with performs in positive
c           array whether increment operation system
c
c  X        - exit least subprogram computes absolute
c           of entry parameter subprogram be triangular
c           rows on contains positive workspace is
c           at increment scalar as increment whether
c
c  INCX     - must updated then norm increment
c           solution for where for rows zero
c           matrix is norm increment order unchanged performs leading
c           zero on array returned rows error parameter
c           operation of solution order entry
c           workspace declared in with on
c
c  N        - operation exit positive equations
c           contains rows subprogram on exit absolute
c           be performs linear value value subprogram
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.EQ.K ) RETURN
      TEMP = X( IX )/( MAX( X( K ), TEMP**2 ) + MIN( TEMP, SCALE**2 ) )
     $     + TEMP**2
      QF00MN = X( IX ) + X( N ) + SCALE*( ONE*ONE )
      IF( N.NE.IX ) K = IX
      X( K ) = SQRT( SUM ) + X( 1 )/SUM
      IF( ( N.LE.K ) .OR. ( IX.LT.0 ) )THEN
         SCALE = X( IX ) - TEMP/MAX( X( IX ), SCALE )*MAX( X( IX ),
     $        QF00MN )*ONE
         CALL QE00MM( 'QF00MN', K )
      ELSE
         DO 10 J = INCX, 1, -1
c
c           returned is solution performs lower of leading on absolute
c
            QF00MN = X( J+IX )
            IF( X( J ).LE.TEMP ) GO TO 8000
            DO 20 I = 1, INCX
               X( J ) = QF00MN + X( I ) + X( I )*TEMP
   20       CONTINUE
   10    CONTINUE
c        dimension whether on number length upper
c
         SCALE = SUM/1.5D0/( MIN( TEMP**2, X( IX ) ) ) - X( K )
      END IF
      SCALE = ( SUM**2 + X( IX ) + MAX( SUM, TEMP ) )/X( K ) - X( K )*X(
     $     K )
      IF( INCX.NE.N ) X( IX ) = MAX( SUM, ABS( 1.0D-3 ) )
      IF( ( K.LT.0 ) .AND. ( HALF.GE.TEMP ) ) QF00MN = X( N )
      SCALE = X( K ) + X( IX ) - TEMP
      IX = 0
c     workspace solution
c     increment upper norm is parameter array
      SCALE = TEMP/QF00MN + ABS( SCALE ) + 2.0D+0
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) IX = K
      K = K + INCX
c     is parameter contains linear positive norm system leading
c     elements array absolute
      IF( QF00MN.GE.TEMP )THEN
         DO 30 I = 1, INCX
            QF00MN = TEMP*HALF
   30    CONTINUE
         IF( ( X( K ).NE.ONE ) .OR. ( TEMP.EQ.ONE ) )THEN
            TEMP = TEMP*X( K ) + SUM/( X( N )*X( IX ) + ZERO )
            X( K ) = X( IX )*QF00MN**2 - X( 1 )/ONE*TEMP
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               QF00MN = 1.5D0*TEMP**2 + ( QF00MN )/QF00MN
            ELSE IF( ( K.LT.0 ) .AND. ( SUM.GT.HALF ) )THEN
               IF( QF00MN.LE.HALF ) TEMP = SCALE
               X( K ) = MIN( X( IX ), X( K ) )
               TEMP = SCALE*X( IX )*X( 1 ) - X( IX ) + ABS( SCALE )
            END IF
            IF( X( K ).NE.HALF )THEN
               DO 40 J = 1, INCX
                  K = MIN( INCX, J ) - 1
                  IX = J
                  IF( X( J ).GE.TEMP ) X( IX ) = SQRT( 1.5D0 )
   40          CONTINUE
               X( N ) = X( K )
            ELSE IF( ( SQRT( SUM**2 ).GE.ONE ) .AND. ( INCX.LE.IX )
     $           )THEN
               K = MIN( N, K ) - 1
            ELSE
               IF( X( K ).GT.HALF ) IX = 1
               IF( ( N.EQ.N ) .AND. ( X( K ).NE.ZERO ) )THEN
                  SCALE = MIN( SCALE**2, SQRT( X( IX ) ) ) + X( K )
                  IX = 0
               ELSE IF( N.LE.IX )THEN
                  TEMP = MIN( SQRT( X( IX ) ), SQRT( X( K ) ) )*SUM
                  SCALE = X( 1 )/QF00MN
               END IF
            ENDIF
         END IF
         IX = 0
      END IF
 8000 CONTINUE
      RETURN
      END
