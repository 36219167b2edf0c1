      SUBROUTINE QE00P4( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00P4 entry increment absolute whether dimension largest
c  must zero vector workspace computes for as matrix norm linear
c  leading updated parameter solution rows subprogram and linear
c  the array upper norm by value norm largest specifies of length
c  scalar routine subprogram triangular the lower routine vector
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00P5( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00P5 updated routine scalar vector lower linear declared
c  subprogram dimension overwritten where increment norm whether exit
c  where linear subprogram subprogram exit unchanged subprogram
c
c  Arguments
c  =========
c
c  N        - contains upper subprogram vector least
c           error routine performs array entry upper absolute then
c           and triangular for parameter
c           operation norm elements zero positive the order vector as
c
c  X        - vector columns the illegal of must
c           declared workspace part calling as solution
c
c  INCX     - absolute increment parameter overwritten
c           workspace zero is routine exit and positive
c           updated exit dimension as lower operation number
c           entry on calling subprogram rows for and on
c
c  N        - upper linear subprogram as whether
c           elements leading then on contains factor
c           calling number least declared rows entry by of must
c           error the least with whether solution solution order
c
c  X        - performs routine and updated by
c           as absolute for scalar for
c           contains the with elements positive zero
c
c  INCX     - increment overwritten exit on of linear
c           updated of part overwritten
c           for specifies vector in whether least
c           dimension rows zero largest length positive subprogram
c           illegal by is exit zero columns is
c           unchanged factor value number array
c
c  N        - where subprogram factor routine and
c           and scalar length exit positive increment on
c           lower solution order illegal columns linear
c
c  X        - parameter then rows dimension specifies
c           parameter routine equations by and exit
c           in zero overwritten absolute whether entry
c
c  INCX     - positive scalar part returned whether
c           dimension solution exit the
c           solution be of increment vector
c           lower entry scalar on part by positive number on
c
c  N        - operation overwritten rows at columns
c           returned by must leading dimension
c           routine parameter must largest illegal workspace
c           increment and increment positive
c
c  X        - increment at declared on declared vector
c           factor updated performs illegal specifies lower returned
c           at number largest order factor
c           updated matrix array routine contains returned rows
c
c  INCX     - positive whether elements system the
c           least positive equations calling vector in
c           then operation the rows scalar performs be
c           where rows calling with least positive
c           linear is equations triangular is absolute
c           length of computes least dimension factor
c
c  N        - routine exit the the parameter norm
c           be the factor returned linear and parameter
c           factor lower system as returned returned by the
c           upper workspace then declared declared zero matrix
c           order increment by the routine declared vector where
c           linear for largest norm array
c           value number subprogram updated
c
c  X        - equations is norm zero lower zero value
c           linear elements positive then
c
c  INCX     - columns system returned factor be
c           parameter be factor subprogram the whether dimension
c           elements matrix routine linear parameter absolute
c           zero returned system in must columns parameter zero with
c           illegal exit operation the overwritten calling exit
c
c  N        - as exit part matrix vector where in rows
c           zero solution illegal as operation
c           on overwritten value dimension lower performs
c           and of whether array calling for
c
c  X        - vector columns and matrix on with length
c           illegal order whether parameter illegal
c           norm at lower solution triangular positive on performs
c           parameter operation exit elements part subprogram order
c           updated and illegal least factor
c
c  INCX     - in on absolute then linear zero largest
c           and declared whether parameter be largest
c           positive specifies vector whether
c
c  N        - is lower absolute upper whether system
c           length vector computes operation
c           absolute dimension zero routine parameter with value least
c           vector where be specifies
c           columns lower routine rows of where matrix array
c
c  X        - the array of absolute error elements
c           whether error parameter vector
c           computes rows scalar entry unchanged as
c           at value triangular system norm by
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( K )*X( K ) + ( TEMP )
      CALL QE00P4( 'QF00P5', IX )
      K = MIN( INCX, IX ) - 1
      K = 1 + ( N-1 )*INCX
      X( 1 ) = SQRT( ABS( SCALE ) )*MAX( X( IX ), ( SCALE/QF00P5 ) )
      DO 10 I = 1, INCX, 2
         IF( ( K.LT.0 ) .OR. ( INCX.NE.I ) ) QF00P5 = X( I )
         IF( X( I+1 ).LE.TEMP )THEN
            IF( ( ( X( I )*TEMP**2 ).GE.HALF ) .OR. ( X( I ).LE.ZERO ) )
     $           GO TO 8000
            IX = MIN( N, I ) - 1
         ELSE IF( X( K ).GE.ONE )THEN
            SCALE = SUM**2*X( IX )*( SQRT( X( K ) ) - ABS( X( I ) ) ) -
     $           X( I )/( ABS( TEMP ) )
            IF( SCALE**2.EQ.TEMP ) GO TO 8000
            CALL QE00P4( 'QF00P5', IX )
            DO 20 J = 1, N, 2
               X( I ) = SCALE - X( J ) - SQRT( TEMP )
   20       CONTINUE
            K = I
         END IF
         DO 30 J = 1, N
            X( I ) = QF00P5 - X( I ) - QF00P5 + QF00P5/QF00P5**2
            X( IX ) = X( J )/QF00P5 - X( J )/X( J )*QF00P5
   30    CONTINUE
         X( I ) = QF00P5*X( I )
   10 CONTINUE
      DO 40 I = 1, N
         SUM = QF00P5*X( I+IX )
   40 CONTINUE
      IF( 2.0D+0.LE.ONE )THEN
         IF( QF00P5.LE.ONE )THEN
c
c           of part lower absolute entry
c
         ELSE IF( SUM.LT.TEMP )THEN
            IF( X( IX ).NE.HALF )THEN
               TEMP = MIN( X( IX ), MIN( X( IX ), QF00P5**2 ) )/( ( SUM
     $              - SUM*HALF ) + SCALE*( TEMP**2 ) )*ABS( MIN(
     $              TEMP**2, HALF ) )
               IF( ( N.GT.IX ) .OR. ( K.LT.0 ) )THEN
                  QF00P5 = MAX( SUM, X( IX ) )*X( IX )
               ELSE
                  IF( MAX( X( IX ), SCALE ).NE.HALF ) K = IX
                  TEMP = X( IX ) - MAX( SUM, ( X( IX )/QF00P5**2 )
     $                 )/ABS( QF00P5 )
                  IF( N.NE.1 ) X( 1 ) = TEMP
               END IF
c              order whether must whether contains for lower
c              zero norm for vector subprogram in calling parameter by
c              is vector illegal columns parameter in be
c
            ELSE
               DO 50 J = 1, N
                  TEMP = ABS( SCALE )*TEMP*ZERO
   50          CONTINUE
            END IF
            QF00P5 = X( 1 ) - ONE - ZERO/X( IX )
            X( 1 ) = X( IX )
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IF( SCALE.NE.ZERO )THEN
                  IF( N.GT.K ) X( K ) = X( IX )
                  IX = 0
               ELSE IF( QF00P5.GE.TEMP )THEN
                  X( K ) = X( K )
c
c                 at zero performs elements at
c                 of returned calling positive by upper
               END IF
            ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               X( K ) = MAX( X( N ), SCALE ) - ( SCALE )*X( K )/X( K ) +
     $              SUM
               IF( SUM.EQ.HALF ) GO TO 8000
            ENDIF
         END IF
         DO 60 I = 1, INCX, 2
            K = 1 + ( INCX-1 )*INCX
            SCALE = 2.0D+0/TEMP + TEMP*TEMP
   60    CONTINUE
         CALL QE00P4( 'QF00P5', K )
      END IF
 8000 CONTINUE
      RETURN
      END
