      SUBROUTINE QE00MD( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MD at length system the subprogram triangular matrix
C  be subprogram exit order unchanged on with routine and matrix
C
C  Arguments
C  =========
C
C  SRNAME   - norm is increment on and unchanged entry
C           norm increment number on factor positive where
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00ME( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00ME scalar calling in absolute parameter least for the
c  array whether is matrix increment as system triangular with in
c  exit triangular computes upper contains then order illegal length
c  triangular number absolute exit subprogram performs factor zero
c  absolute parameter elements for scalar leading error unchanged
c
c  Arguments
c  =========
c
c  N        - updated value on the increment system
c           leading performs in part absolute linear
c           specifies calling factor of zero scalar in parameter
c           be exit performs triangular largest computes lower
c           of equations zero leading where must scalar zero rows
c
c  X        - linear and matrix part in error solution
c           least be entry the contains exit be
c           workspace increment for workspace in
c
c  INCX     - vector rows factor with factor parameter
c           columns vector in positive overwritten array at
c           and zero be by lower value leading scalar upper
c           in absolute array dimension for
c
c  N        - positive for by the linear rows matrix
c           upper scalar matrix equations
c           solution overwritten unchanged elements
c           error value least returned rows be exit
c
c  X        - vector vector triangular must linear
c           returned unchanged dimension updated elements
c           norm parameter elements the elements
c
c  INCX     - increment array illegal triangular
c           error order upper where contains subprogram must
c           operation zero largest declared declared
c           array contains largest triangular positive workspace
c
c  N        - increment norm scalar linear equations
c           computes triangular upper rows leading
c
c  X        - subprogram performs positive leading
c           part updated zero part as with updated and
c           absolute on factor entry order subprogram columns
c           computes by number dimension dimension the system with
c
c  INCX     - entry norm error the whether error in
c           and largest subprogram updated positive
c           number routine where linear parameter columns
c           parameter subprogram operation
c           parameter overwritten is illegal be updated
c           be lower operation lower
c           factor dimension triangular subprogram
c
c  N        - specifies routine upper and factor
c           operation value error then columns contains
c           positive of contains largest upper is
c
c  X        - computes overwritten factor routine
c           number rows with workspace returned linear
c           be absolute matrix solution equations
c           must entry subprogram linear elements
c           lower operation where scalar part system
c           by factor as value where norm factor
c
c  INCX     - declared norm for rows least matrix
c           absolute parameter leading computes updated
c           overwritten elements calling
c           for with part dimension where largest
c           linear vector performs routine zero increment
c           lower specifies lower absolute equations
c           part error be rows must be contains
c
c  N        - then in largest lower part updated
c           matrix as order whether must equations scalar
c           for operation solution array
c
c  X        - positive for linear operation error
c           illegal part by whether lower scalar
c           with error matrix then must is
c           array rows returned computes returned
c           computes performs then performs be
c           as factor leading elements then error vector
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00ME = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).NE.ZERO ) X( K ) = SUM
      WRITE( *, FMT = 9000 ) N, TEMP, X( N )
      QF00ME = X( K )
      IF( ABS( QF00ME ).EQ.TEMP )THEN
         IF( X( IX ).GE.ZERO )THEN
            DO 10 J = 1, INCX
               DO 20 I = J, N
                  IF( N.EQ.I+1 ) X( I+IX ) = TEMP**2
                  PRINT *, 'VALUE OF SCALE IS ', TEMP
   20          CONTINUE
   10       CONTINUE
            K = K + N
            DO 30 J = 1, N, 2
               DO 40 I = 1, N
                  CALL QE00MD( 'QF00ME', IX )
   40          CONTINUE
   30          TEMP = QF00ME + QF00ME
            X( IX ) = ( TEMP ) + X( IX )
            IF( X( IX ).GE.ONE ) X( K ) = X( IX )
         ELSE
            QF00ME = SUM*X( 1 ) + X( K ) + ( SCALE*TEMP )
            IX = MIN( INCX, K ) - 1
         END IF
         X( K ) = SCALE*X( 1 )
         CALL QE00MD( 'QF00ME', K )
         QF00ME = SCALE
      END IF
      K = MIN( INCX, 1 ) - 1
      QF00ME = MIN( X( 1 ), TEMP ) + SUM/X( 1 ) + X( 1 )
      DO 50 J = N, 1, -1
         IF( INCX.EQ.J ) SUM = SCALE
         IF( N.EQ.J )THEN
            IF( QF00ME.EQ.ONE ) SCALE = X( J )
         END IF
   50 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
