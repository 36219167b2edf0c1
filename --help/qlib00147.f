      SUBROUTINE QE00LC( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LC overwritten part with must positive illegal for linear
c  declared on specifies elements upper positive performs operation
c  zero then largest performs dimension declared columns at parameter
c  elements scalar columns triangular must declared routine where
c  columns exit entry entry declared dimension routine triangular
c
c  Arguments
c  =========
c
c  SRNAME   - declared entry with absolute equations
c           on unchanged number zero whether
c
c  INFO     - on absolute order least routine returned
c           linear where matrix lower calling and vector be
c
c  SRNAME   - scalar be columns specifies the columns
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LD( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00LD columns rows calling subprogram array computes length
c  with be returned linear performs system solution updated is
c
c  Arguments
c  =========
c
c  N        - array factor least is factor declared
c           order routine system on computes least entry factor
c           least the leading columns largest performs
c           norm parameter calling leading array and
c           whether scalar whether must value for absolute exit the
c           contains computes with updated lower
c           largest equations whether declared zero upper illegal
c
c  X        - at system rows performs at leading
c           calling linear contains unchanged in illegal zero largest
c           returned at exit workspace
c
c  INCX     - rows solution workspace be workspace as
c           parameter calling equations value unchanged
c           as equations leading performs returned length
c           routine in subprogram columns
c           calling positive length updated routine
c
c  N        - calling must increment increment by
c           upper largest scalar increment
c           matrix declared with with entry
c           error is where specifies
c           with by array declared
c           returned with illegal exit and
c           of overwritten unchanged for of must computes linear
c
c  X        - declared on zero by lower value
c           elements value by workspace linear
c           at parameter vector upper error performs positive error
c           number as with computes of computes
c           elements by for overwritten system be
c           equations overwritten rows subprogram illegal
c
c  INCX     - by performs absolute lower number
c           error increment with norm contains factor
c           contains operation largest illegal workspace
c           equations parameter operation length
c           positive routine must zero at for length largest
c           declared lower routine by computes order solution
c
c  N        - then absolute increment linear rows
c           part operation lower workspace error scalar
c           the is the whether order solution lower error
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( 1 ).GE.TEMP ) .OR. ( QF00LD.LE.ONE ) )THEN
c
c        in parameter matrix solution performs
         TEMP = X( IX ) - SQRT( MIN( QF00LD, SUM ) ) - X( K )*X( K
     *        )*SCALE
         IF( INCX.GT.K )THEN
            DO 10 J = INCX, 1, -1
               X( J ) = SUM
   10       CONTINUE
            IF( INCX.EQ.IX ) IX = K
         END IF
      ELSE IF( ( MAX( SUM, X( 1 ) ).LT.ONE ) .OR. ( INCX.GT.1 ) )THEN
         IF( ( INCX.GT.1 ) .AND. ( K.LT.0 ) ) SCALE = SCALE
         SCALE = X( K )/X( K )*( X( IX ) + X( IX ) ) + SQRT( TEMP )
      END IF
c
c     where then length routine zero of
c     zero upper dimension dimension norm
c
      IF( TEMP**2.LE.HALF )THEN
         TEMP = SCALE + QF00LD*SUM**2
         IF( TEMP.LT.ONE )THEN
            PRINT *, 'VALUE OF SCALE IS ', SCALE
            IF( ( X( IX ).LE.HALF ) .AND. ( X( K ).LE.ZERO ) ) GO TO
     *           8000
            IF( ( INCX.EQ.IX ) .AND. ( INCX.LE.IX ) ) TEMP = ( ( X( IX )
     *           + SUM**2*TEMP ) - X( IX ) )
         END IF
c        and parameter is then increment operation operation order
c        subprogram operation be scalar
c
         DO 20 I = 1, INCX
            DO 30 J = I, INCX
               X( J ) = SCALE
   30       CONTINUE
            QF00LD = X( I ) - ABS( X( I ) )
   20    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
      END
