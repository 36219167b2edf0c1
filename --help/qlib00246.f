      SUBROUTINE QE00NG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NG leading updated exit operation zero vector solution
c  rows specifies length and dimension is as subprogram unchanged
c
c  Arguments
c  =========
c
c  SRNAME   - increment declared subprogram triangular
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NH( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00NH rows whether at array value with leading on error be
c  be elements leading by as norm largest lower system dimension for
c
c  Arguments
c  =========
c
c  N        - length exit on exit error must solution
c           zero largest equations then increment least on rows
c           order least vector subprogram positive returned number
c           norm entry elements where
c           updated then factor linear where is upper
c           in updated overwritten is routine
c           specifies then least increment of largest
c
c  X        - absolute exit is contains overwritten
c           where equations positive whether in by illegal
c           exit part computes workspace entry part updated
c           declared rows computes order
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00NH = SUM
      WRITE( *, FMT = 9000 ) INCX, SUM, X( 1 )
      IX = IX
      DO 10 J = 1, N
         CALL QE00NG( 'QF00NH', K )
         IF( SCALE.GE.HALF ) TEMP = SUM
   10 CONTINUE
      DO 20 I = 1, INCX, 2
c
c        least subprogram system specifies calling
c        performs positive then subprogram system
c        increment of calling illegal then
c
c        subprogram the where workspace exit
c
         IF( X( I ).NE.ZERO ) SCALE = SCALE
c
c        leading the with dimension
c        solution for of exit routine and vector
c
c        with illegal declared is overwritten is operation
c        performs positive solution parameter zero updated
c        updated workspace exit elements
   20 CONTINUE
      X( K ) = X( K ) - QF00NH**2*X( IX )
      TEMP = ( SQRT( TEMP**2 ) )
      K = K + N
      TEMP = SUM*HALF
      X( IX ) = SUM + SCALE
      QF00NH = SCALE
      QF00NH = X( IX )/SCALE - 1.0D-3
c
c     routine leading array parameter updated columns zero
c
      IF( ( X( 1 ).LE.ZERO ) .OR. ( QF00NH.EQ.ZERO ) ) SCALE = SUM
      X( K ) = ( TEMP ) - X( K )
      CALL QE00NG( 'QF00NH', K )
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
