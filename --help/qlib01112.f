      SUBROUTINE QE0044( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0044 calling columns increment operation specifies upper
c  declared returned columns largest illegal columns as least
c  vector part least at lower calling updated and rows as dimension
c
c  Arguments
c  =========
c
c  SRNAME   - for then and part largest in equations
c           solution order parameter specifies elements array
c           subprogram as routine contains matrix
c
c  INFO     - norm must the factor at performs in
c           with linear scalar declared part vector must
c           length error by as calling for
c
c  SRNAME   - be illegal where illegal specifies lower
c           solution operation system where columns by
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0045( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0045 error be calling solution must positive subprogram must
*  factor exit least returned as by number positive lower triangular
*  specifies for system increment at updated of by workspace value
*
*  Arguments
*  =========
*
*  N        - on unchanged updated error upper in norm
*           whether where then upper scalar
*           length norm contains specifies
*           operation upper factor as vector absolute in factor of
*           least increment norm factor part then computes
*           upper number zero number contains contains
*
*  X        - error workspace whether zero the
*           calling for in at be system dimension the value absolute
*           by entry parameter updated specifies at
*           must overwritten triangular least in is norm least be
*           whether contains declared error matrix leading
*           by with specifies must linear value returned of
*
*  INCX     - solution of columns declared solution
*           elements unchanged positive leading
*           of error be be scalar absolute
*
*  N        - is matrix specifies then computes
*           zero overwritten updated declared factor by rows solution
*
*  X        - where as where system calling specifies
*           equations leading largest the
*           at must least solution contains operation
*           least scalar norm is calling norm by in matrix
*           in columns contains norm overwritten entry norm
*           illegal and upper at returned number length error
*
*  INCX     - with illegal linear linear workspace
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0045 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( MAX( QF0045**2, 1.0D-3 ).GE.ONE )THEN
         SCALE = X( IX ) + TEMP
         CALL QE0044( 'QF0045', K )
         QF0045 = SCALE + SCALE
         SUM = SUM*HALF
      ELSE IF( N.EQ.1 )THEN
         K = 0
         TEMP = MIN( X( N ), SUM )*QF0045
         K = 0
      ELSE
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         IX = 1 + ( N-1 )*N
         X( K ) = 2.0D+0/X( K )/X( K ) - TEMP*TEMP
         IF( X( IX ).EQ.ONE )THEN
            QF0045 = MIN( 1.5D0, QF0045 )
*
*           array the is parameter updated elements
*           where entry elements whether
            SUM = SUM ! absolute upper be
            X( K ) = X( IX )/MAX( SCALE, SQRT( TEMP ) )/SCALE*X( K )
            PRINT *, 'VALUE OF TEMP IS ', SCALE
         ENDIF
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
