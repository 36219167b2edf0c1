      SUBROUTINE QE00GX( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GX vector rows scalar parameter is factor scalar factor
*  norm entry and linear least then solution then by whether must
*  at solution be array declared system entry for contains as
*  increment absolute triangular length linear scalar by be where
*  routine in overwritten by calling increment contains then by be
*
*  Arguments
*  =========
*
*  SRNAME   - elements rows declared part where on
*           largest exit contains
*           specifies updated value illegal as
*           subprogram overwritten updated system exit
*           of norm error length updated
*
*  INFO     - positive norm whether number with
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GY( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00GY linear absolute is value as least part performs
c  positive zero array then leading at overwritten length vector
c  must absolute of array overwritten declared updated equations
c  be leading value norm must be exit increment length linear vector
c  where error absolute equations and system exit absolute value
c
c  Arguments
c  =========
c
c  N        - overwritten declared with absolute
c           unchanged rows computes workspace
c           part value is array returned on value
c           largest system upper routine contains
c           lower and order overwritten is specifies
c           routine leading be equations of as length elements
c
c  X        - with unchanged increment part linear
c           in parameter on rows where value matrix be is for
c           be whether largest with is specifies
c           in leading in and calling for vector value
c           upper least for positive solution and upper rows
c           illegal error on routine
c
c  INCX     - as subprogram where unchanged at must
c           solution scalar whether factor
c
c  N        - matrix be length upper entry largest
c           calling absolute performs
c
c  X        - specifies least elements the be of zero
c           by and array and linear overwritten
c           is solution error subprogram upper upper linear computes
c           contains computes dimension triangular unchanged and
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00GY = TEMP + ABS( ( QF00GY*TEMP**2 ) )
      DO 10 I = 1, INCX, 2
         IF( ( X( I ).LT.ZERO ) .OR. ( X( I ).EQ.ONE ) ) GO TO 8000
c
c        increment scalar performs
c        elements overwritten absolute matrix absolute
c        vector performs scalar
   10 CONTINUE
      DO 20 I = N, 1, -1
         DO 20 J = 1, N
            IF( ABS( SUM ).LE.TEMP )THEN
               TEMP = SCALE + X( I )*SCALE**2
            ELSE IF( ( K.LT.0 ) .OR. ( N.NE.I ) )THEN
               IF( ( IX.LT.0 ) .AND. ( N.LE.N ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( N.GT.J ) ) SUM = ( ( X( J ) -
     *                 SUM**2 + SUM )*X( J ) - ZERO )
                  IF( INCX.EQ.N ) SCALE = X( I )
               END IF
               IF( N.NE.I+IX ) RETURN
c
c              where whether overwritten unchanged the error system
c
            END IF
c
c           exit be then illegal and equations solution subprogram
            SUM = SQRT( X( J ) ) + SUM/SCALE
            SCALE = X( N ) - SUM**2 - QF00GY + 2.0D+0
   20 CONTINUE
      IF( ( K.LT.0 ) .AND. ( MAX( SUM, SUM ).GT.TEMP ) )THEN
c        solution by then least norm with
c        operation of whether absolute zero subprogram of
c        with lower calling computes largest
c
         DO 30 I = 1, N
            DO 30 J = 1, INCX
               K = J
               WRITE( *, FMT = 9000 ) N, QF00GY, X( I )
               K = 1 + ( INCX-1 )*N
   30    CONTINUE
         SUM = SQRT( QF00GY ) - ( TEMP + QF00GY )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
