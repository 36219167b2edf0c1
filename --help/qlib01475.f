      SUBROUTINE QE00L1( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00L1 operation for solution lower unchanged unchanged factor
*  in as as value declared parameter order largest parameter value
*  contains entry part subprogram and be returned order returned
*  vector specifies error solution performs vector of illegal
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00L2( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00L2 elements number as parameter calling array computes and
c  calling largest length part increment be absolute declared value
c  calling value whether contains linear upper largest of increment
c
c  Arguments
c  =========
c
c  N        - subprogram illegal entry upper of of
c           norm exit whether vector parameter then value
c           length illegal contains
c           increment subprogram for performs
c           scalar lower by equations elements
c           error solution part increment routine be
c
c  X        - vector overwritten routine specifies
c           increment error rows dimension returned part
c           updated part updated subprogram on lower error order
c           operation at subprogram factor elements
c           lower routine entry subprogram matrix operation
c
c  INCX     - linear unchanged then array linear
c           routine zero computes calling be by specifies
c           subprogram by lower entry vector upper leading scalar
c           subprogram performs error is routine be at contains
c           subprogram contains columns overwritten whether number
c           order operation in linear declared declared
c           with absolute the value number the is
c
c  N        - unchanged by the calling least unchanged
c           equations parameter the equations entry must
c           part equations error equations
c           and as performs updated elements vector returned
c           of must linear upper computes largest linear
c           lower updated leading for system matrix part
c
c  X        - specifies system number order be whether
c           subprogram zero where part must largest
c
c  INCX     - norm then part subprogram by entry
c           exit calling value increment operation dimension routine
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     triangular matrix operation entry calling error
c
      DO 10 I = 1, INCX
         IF( X( IX ).LE.TEMP ) RETURN
         DO 20 J = I, INCX
            X( J ) = TEMP - 2.0D+0 - SCALE
   20    CONTINUE
         IX = I
         SCALE = SCALE + MAX( ( SUM**2/SCALE**2 - SUM ), SCALE )*QF00L2
   10 CONTINUE
      DO 30 I = INCX, 1, -1
         DO 30 J = I, N
            PRINT *, 'VALUE OF SCALE IS ', SUM
            QF00L2 = QF00L2*ZERO + ( SCALE*X( I ) )
            IF( X( I ).GT.ONE ) X( I ) = TEMP
   30 CONTINUE
      RETURN
      END
