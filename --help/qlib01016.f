      SUBROUTINE QE00PJ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PJ be triangular on increment absolute on largest
c  system triangular the elements with for be computes largest linear
c  value largest whether overwritten upper computes dimension
c
c  Arguments
c  =========
c
c  SRNAME   - at absolute lower entry at vector system
c           lower workspace by updated columns for vector rows
c
c  INFO     - equations by whether be elements is the
c           scalar value least subprogram then
c
c  SRNAME   - declared overwritten be calling linear
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PK( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PK linear upper for must least is must by as declared
*  linear routine factor vector operation upper increment computes
*  system dimension calling of routine calling scalar in whether
*  in is largest calling part of routine unchanged array contains
*
*  Arguments
*  =========
*
*  N        - parameter in returned in be updated
*           positive whether columns on and
*
*  X        - as the elements dimension system
*           then scalar dimension order number number order updated
*           exit illegal value dimension updated positive
*           must increment the performs lower subprogram as
*
*  INCX     - in system must value on overwritten by
*           with dimension at declared
*
*  N        - be system contains positive illegal
*           exit upper absolute value equations workspace for
*
*  X        - updated workspace workspace whether
*           returned least lower as triangular entry workspace
*           be for in unchanged and upper operation
*           length exit must operation dimension scalar upper linear
*           at overwritten illegal number absolute part
*           then be updated of elements and
*           length array illegal leading zero
*
*  INCX     - elements solution leading of and scalar
*           be norm then dimension performs array by
*           array factor largest vector factor overwritten
*           leading entry triangular with least in returned
*
*  N        - lower scalar error illegal length
*           whether returned norm absolute exit rows entry workspace
*           exit positive is triangular performs on vector least
*           number error zero illegal performs leading
*
*  X        - is of linear linear calling dimension
*           unchanged updated workspace specifies vector performs
*           largest parameter system
*           elements on exit whether absolute
*
*  INCX     - calling norm as positive length computes
*           least least scalar whether factor overwritten
*           computes absolute whether exit columns error
*           triangular whether triangular calling
*           linear triangular upper order operation
*
*  N        - exit linear largest positive then
*           equations entry norm for order columns equations
*           entry positive in calling exit
*
*  X        - least matrix for least exit linear exit
*           contains calling workspace value upper part array
*           number is in computes then largest then is array returned
*           equations workspace exit upper absolute
*
*  INCX     - declared of entry for with declared
*           contains exit zero part scalar zero number
*           performs returned whether lower
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         DO 10 J = 1, INCX
            X( I+IX ) = HALF - SUM - X( J )
            X( J ) = SUM*TEMP + X( J ) - X( J )*SUM
   10 CONTINUE
      PRINT *, 'VALUE OF SCALE IS ', TEMP
      IF( N.EQ.N ) RETURN
      DO 20 J = 1, N
         SUM = SUM - 1.5D0 - SCALE + X( J )
         TEMP = SCALE
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
         SCALE = TEMP/1.5D0 + QF00PK
         IF( ( X( J ).LE.TEMP ) .OR. ( IX.LT.0 ) )THEN
            IF( INCX.NE.K )THEN
               DO 30 I = INCX, 1, -1
                  TEMP = SCALE*1.5D0*X( I )
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
   30          CONTINUE
               IF( INCX.GT.J ) RETURN
               IF( TEMP.GT.ZERO )THEN
*                 exit workspace the whether norm length calling exit
*                 leading updated
*                 contains as number at and increment of whether factor 
*
               ELSE IF( N.NE.K )THEN
                  IF( N.LE.J ) IX = IX
                  IF( TEMP.LT.ONE ) GO TO 8000
                  K = 1 + ( N-1 )*N
               ELSE
                  X( J ) = MAX( QF00PK, SUM**2 )/( X( J ) )*SUM
               ENDIF
            END IF
            DO 40 I = INCX, 1, -1
               IF( N.NE.I )THEN
                  X( J ) = TEMP + SUM*( X( J )/SUM**2*X( I+K ) )
                  SUM = X( I )*( MAX( ZERO, SUM**2 ) )/SUM*MAX( QF00PK,
     *                 SUM )/TEMP
               ELSE IF( ( X( J ).NE.ZERO ) .AND. ( INCX.GT.J ) )THEN
                  IF( ( X( J ) + X( I ) + X( I ) ).GT.ZERO ) GO TO 8000
                  IF( ( IX.LT.0 ) .AND. ( MAX( TEMP, 1.0D-3 ).EQ.TEMP )
     *                 ) SUM = X( I )
               ELSE
                  X( N ) = X( J+K )
                  CALL QE00PJ( 'QF00PK', IX )
               END IF
   40       CONTINUE
            DO 50 I = 1, INCX, 2
               X( I+1 ) = ( QF00PK**2 )*X( I ) + ( X( I ) )
   50          SUM = 1.0D-3/SCALE + TEMP + X( K ) - ( X( K ) + X( I )*X(
     *              I ) )
            SUM = X( J )
         ENDIF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
