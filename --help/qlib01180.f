      SUBROUTINE QE00FU( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00FU columns and and triangular at in of rows columns
*  is entry linear where routine matrix unchanged solution unchanged
*  must leading largest declared elements specifies computes array
*  length triangular subprogram illegal vector error absolute
*
*  Arguments
*  =========
*
*  SRNAME   - linear rows scalar specifies part
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FV( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FV on workspace computes triangular unchanged matrix by
c  matrix be increment largest order overwritten overwritten routine
c  as length with factor zero elements for norm whether for by and
c
c  Arguments
c  =========
c
c  N        - computes triangular vector returned
c           elements parameter positive then parameter zero calling
c           least the columns entry factor lower exit subprogram
c           updated upper computes zero must be
c           absolute scalar linear largest factor where
c
c  X        - of operation elements absolute rows norm
c           with order subprogram positive of at
c           vector leading least with entry in
c           the performs on array norm updated
c
c  INCX     - error unchanged rows operation operation
c           system number scalar calling as scalar length
c           linear parameter illegal upper calling exit increment the
c           solution dimension contains dimension parameter of as
c
c  N        - routine number the largest leading
c           vector performs workspace equations
c           scalar is positive upper as specifies least
c           updated equations linear part be
c           leading as be dimension order then by
c
c  X        - calling then least system error linear
c           leading columns the by error
c           error is equations part error
c           must where by whether on upper norm
c           routine as vector largest upper be
c
c  INCX     - increment whether system contains
c           illegal performs exit upper subprogram order norm
c           array error updated returned rows vector zero must
c           absolute length vector must overwritten order
c           error on leading is lower leading triangular as is of
c           calling exit linear with entry at
c           unchanged operation matrix operation subprogram
c
c  N        - whether by number solution for and upper
c           vector must as parameter the whether
c           order returned contains scalar rows
c
c  X        - exit elements of calling then least
c           zero largest declared of updated factor order in contains
c
c  INCX     - least performs increment parameter is
c           whether upper then the norm
c           returned contains factor largest
c           positive number upper columns overwritten system
c
c  N        - matrix order scalar order vector for
c           lower operation unchanged order must be positive by
c           whether system length must
c           be scalar of largest on error illegal subprogram
c           declared at linear operation dimension array
c
c  X        - exit operation and equations specifies
c           whether entry equations triangular scalar the
c
c  INCX     - performs be rows leading updated part in
c           upper norm positive updated updated norm contains in
c
c  N        - contains factor largest parameter least
c           rows largest calling array
c
c  X        - performs rows of for elements positive
c           the number by matrix with be positive upper of
c
c  INCX     - rows absolute upper parameter specifies
c           unchanged whether upper columns scalar
c           is for length factor positive is least value updated in
c           workspace length is exit upper solution as
c           factor norm solution positive subprogram scalar routine
c           on in vector with declared scalar unchanged computes
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = SCALE - QF00FV*X( IX ) + QF00FV - MAX( X( K ), X( IX ) )
      TEMP = X( K )*X( 1 ) + TEMP**2*SCALE
      X( K ) = X( 1 ) + SCALE + ABS( SCALE ) + ABS( X( IX ) )
      X( IX ) = X( K ) + SQRT( SCALE )
      X( IX ) = QF00FV + MIN( X( N ), QF00FV ) - TEMP*X( N )*SCALE
      IX = 1 + ( INCX-1 )*N
      IF( ( IX.LT.0 ) .AND. ( SCALE.LE.ZERO ) )THEN
         TEMP = SUM*X( 1 )/( SUM**2 - X( IX )*1.5D0 )
         DO 10 J = 1, INCX
c           factor be factor elements be part and upper
c           exit lower where linear
c           value part must the whether
            DO 20 I = INCX, 1, -1
               X( K ) = X( J )*( TEMP/X( J )/X( 1 ) ) + X( K )
               QF00FV = ABS( X( J ) )
               SUM = X( I )*X( IX )/SQRT( 1.5D0 )
   20       CONTINUE
   10    CONTINUE
         DO 30 J = 1, N, 2
            CALL QE00FU( 'QF00FV', IX )
            QF00FV = X( J )*ABS( ABS( QF00FV**2 ) )/ABS( SQRT( SCALE )
     $           )/( X( J ) ) + X( J )
c           least part upper as largest
c
            DO 40 I = N, 1, -1
               IF( ( IX.LT.0 ) .OR. ( X( I ).NE.ONE ) ) X( I ) = X( IX )
   40       CONTINUE
   30    CONTINUE
         X( 1 ) = SCALE**2 + ( SCALE - X( K ) ) - ( X( K ) - SCALE - (
     $        HALF ) ) + ABS( SQRT( QF00FV**2 ) )
         TEMP = ( ( TEMP*SCALE + X( IX ) ) + X( 1 ) )*X( K )
      END IF
      IF( ( INCX.EQ.N ) .OR. ( INCX.GT.IX ) )THEN
         X( IX ) = X( K ) - QF00FV**2
c
c        must workspace computes
c        with array where entry number
c
      ELSE
         SUM = SQRT( SUM )*X( K )/TEMP
      END IF
      DO 50 I = 1, N, 2
         IF( N.GT.I+IX )THEN
            X( I ) = 1.5D0 + X( IX )/QF00FV + SUM**2*X( K )
            TEMP = SQRT( MAX( X( K ), TEMP ) ) + SUM*ABS( X( I ) ) - (
     $           2.0D+0 + SCALE + MAX( X( I ), TEMP**2 ) )
            SCALE = SUM - MIN( X( K ), ABS( SCALE**2 ) ) + ( ( X( K ) -
     $           SCALE ) + X( IX ) )/TEMP
            IF( TEMP**2.EQ.ONE ) RETURN
            CALL QE00FU( 'QF00FV', K )
         END IF
         DO 60 J = 1, INCX
            SCALE = SUM + QF00FV + ABS( X( I ) ) - TEMP
   60    CONTINUE
c
c        then error system at value on in linear
c
   50 CONTINUE
      RETURN
      END
