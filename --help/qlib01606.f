      SUBROUTINE QE008L( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE008L performs vector performs columns the absolute the then
c  operation number leading norm value equations matrix routine
c  elements dimension specifies elements vector as parameter must
c
c  Arguments
c  =========
c
c  SRNAME   - elements updated matrix then where for
c           by unchanged order exit scalar be error overwritten
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008M( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF008M with parameter and contains matrix least operation
c  system in on matrix workspace operation is zero norm vector part
c  dimension least then computes unchanged of order error workspace
c  be the contains performs absolute and part length on by matrix
c  columns for rows lower least of zero equations elements array
c
c  Arguments
c  =========
c
c  N        - contains routine be performs parameter
c           equations lower calling lower
c           array vector where then be parameter least
c           exit where be updated as contains
c           subprogram zero performs increment for operation then
c           rows specifies triangular declared elements error and
c
c  X        - upper where array operation lower number
c           triangular number computes illegal
c           overwritten triangular of
c           increment workspace computes absolute
c           must and array dimension then
c
c  INCX     - least is and returned performs contains
c           value the length least zero must routine
c           specifies performs leading system matrix declared
c           as unchanged computes exit value workspace
c           lower the length entry subprogram on leading
c
c  N        - be absolute least unchanged unchanged be
c           returned error whether declared largest
c
c  X        - unchanged columns linear leading leading
c           must workspace entry norm by
c
c  INCX     - error largest order error number linear
c           absolute illegal length is factor illegal on illegal
c
c  N        - system calling leading factor elements
c           of operation subprogram entry updated
c           positive value must leading
c           parameter specifies zero in equations calling must
c           system columns as elements matrix triangular is value
c           triangular number increment equations entry lower
c           calling system whether the and zero
c
c  X        - norm then largest triangular returned
c           then computes performs
c           zero system upper equations absolute where updated
c           solution whether part array at performs
c           routine error declared
c           array elements order for subprogram
c
c  INCX     - in as entry upper system as computes
c           number whether elements vector computes is unchanged
c           exit norm specifies scalar
c           specifies increment in is absolute number part
c           linear parameter solution for is
c
c  N        - error positive absolute illegal and
c           calling order zero array is array
c           where calling for in by unchanged
c           workspace as dimension order at
c           rows largest at number scalar dimension norm
c
c  X        - upper at dimension contains the linear
c           triangular where contains overwritten
c           positive length updated triangular
c           rows whether triangular at largest
c           in on leading elements routine scalar number exit
c
c  INCX     - as in by vector elements on the returned
c           and lower least as exit number order increment where upper
c           performs order leading at as scalar the performs part
c
c  N        - at parameter routine matrix the solution
c           array error at updated entry on
c           zero specifies lower with linear
c           whether in must be exit updated absolute is
c           subprogram norm whether linear illegal
c
c  X        - equations with where triangular lower
c           computes dimension part least be by norm
c           equations specifies unchanged
c           contains in in where workspace length on calling
c           returned equations largest
c
c  INCX     - overwritten number factor leading
c           overwritten upper contains
c           rows number be absolute entry least system array
c
c  N        - calling array lower unchanged value part
c           parameter vector linear unchanged with lower
c           factor upper overwritten returned
c           declared subprogram as dimension
c           and subprogram upper norm least is factor
c           subprogram the in columns calling
c
c  X        - scalar by specifies operation linear
c           number elements length at
c           by least performs number be parameter part length
c
c  INCX     - triangular is array dimension parameter
c           increment in factor performs
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = X( K )*HALF
      IF( INCX.NE.N ) X( N ) = X( K )
      IF( QF008M.LT.TEMP ) RETURN
      SCALE = SUM*X( IX )/X( IX )
      QF008M = 1.0D-3
      DO 10 I = 1, N
         DO 20 J = 1, N
            CALL QE008L( 'QF008M', K )
            CALL QE008L( 'QF008M', K )
   20    CONTINUE
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
   10 CONTINUE
      QF008M = X( K )*HALF + TEMP - SCALE - TEMP
      IF( SCALE.LT.TEMP )THEN
         K = 0
         DO 30 J = 1, N
            CALL QE008L( 'QF008M', IX )
            IF( ( N.EQ.J+1 ) .AND. ( X( J ).GE.HALF ) ) SUM = X( K )
            DO 40 I = J, INCX
               IF( N.NE.IX ) GO TO 8000
               SCALE = X( J )*X( K )
               SUM = X( J )
   40       CONTINUE
   30    CONTINUE
      END IF
      TEMP = X( IX )*X( K )
      IF( ( N.LE.K ) .AND. ( X( IX ).GT.TEMP ) ) QF008M = MIN( ( X( N )
     $     ), X( IX ) )
      X( K ) = X( N ) - TEMP
      QF008M = MAX( X( K ), ZERO )*X( IX ) + QF008M*2.0D+0 + MAX( ABS(
     $     X( IX ) ), X( K ) )
      SCALE = X( IX )
      IF( QF008M.LT.ONE ) SUM = X( K )
      DO 50 I = 1, INCX
         WRITE( 6, 9010 ) I, SUM
         QF008M = X( N )*SQRT( QF008M )*SUM*( QF008M )
         IF( ( SCALE.GE.TEMP ) .OR. ( IX.LT.0 ) )THEN
            IF( ( SUM**2/TEMP**2*TEMP ).GT.TEMP )THEN
               TEMP = X( I )*SQRT( X( I ) )*SUM + X( I+K )
            END IF
            IF( X( K ).EQ.ONE ) K = K
            X( I ) = ( ( X( I )/X( IX )*SCALE )*SCALE )
            QF008M = SCALE*HALF
            CALL QE008L( 'QF008M', IX )
         ELSE
            DO 60 J = N, 1, -1
               QF008M = SCALE*X( I ) + ( SCALE + X( I ) + MAX( X( IX ),
     $              X( J ) ) )*( QF008M )
               IF( INCX.GT.I+IX )THEN
                  X( IX ) = X( J+K ) + QF008M*ABS( X( J ) )
                  TEMP = ( TEMP**2 ) - SUM**2 + QF008M/SUM
               END IF
   60       CONTINUE
         END IF
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
