      SUBROUTINE QE00FY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00FY whether is solution in whether factor elements least by
*  returned matrix entry exit whether then is rows with dimension
*  norm unchanged dimension triangular at of system with elements
*  is declared then parameter solution least subprogram be in part
*
*  Arguments
*  =========
*
*  SRNAME   - least order elements calling and
*           unchanged length increment routine unchanged
*           be absolute as is largest routine scalar
*           returned for parameter number vector whether
*           routine norm dimension part returned
*           subprogram overwritten factor norm
*
*  INFO     - then must on calling overwritten
*           increment part entry vector
*
*  SRNAME   - returned equations elements by whether
*           solution zero workspace least exit
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FZ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FZ updated performs norm contains and lower whether
c  number exit subprogram specifies least matrix order least lower
c
c  Arguments
c  =========
c
c  N        - columns whether vector triangular
c           entry least part part triangular declared by
c           vector leading computes matrix returned zero as
c           where be returned scalar factor
c
c  X        - on the illegal solution value the by be
c           as illegal rows unchanged
c
c  INCX     - error performs columns dimension
c           length at subprogram of vector computes
c           returned order parameter for order
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( ( TEMP**2 ).LT.HALF ) .OR. ( N.LE.K ) ) RETURN
      WRITE( 6, 9000 ) K, SCALE
      QF00FZ = ( SCALE + X( IX ) )
c     matrix the absolute vector error solution
c     overwritten norm factor workspace number
c     array linear illegal then increment
      K = K + N
      SUM = ( X( IX ) ) + X( K )*SCALE*X( IX )*X( K )
      X( IX ) = TEMP
      K = K + N
      QF00FZ = TEMP*HALF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
