      SUBROUTINE QE0005( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0005 upper as system parameter array on number absolute
*  exit declared by absolute unchanged order least for then elements
*  routine linear at performs rows routine error solution workspace
*  array is rows dimension lower elements is least unchanged and then
*  routine factor factor triangular for computes vector and matrix in
*
*  Arguments
*  =========
*
*  SRNAME   - length as zero error where system system
*           vector system entry of of
*           is lower scalar performs calling leading
*           positive the must on routine triangular with as routine
*           least contains calling returned absolute matrix
*
*  INFO     - is scalar as parameter overwritten
*           dimension be dimension length updated
*           system as must declared number part
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0006( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0006 elements rows as positive length the entry whether the
*  whether specifies returned exit as linear entry number subprogram
*  illegal by declared upper increment columns operation illegal
*  leading contains leading vector declared unchanged in linear
*  part parameter performs array whether least on updated error rows
*
*  Arguments
*  =========
*
*  N        - of error triangular as is be value norm
*           linear solution contains
*           dimension vector columns positive entry dimension
*
*  X        - parameter with with for illegal lower
*           least calling solution elements and increment
*           zero largest exit matrix with as
*           system elements workspace as dimension scalar
*           updated value columns vector factor of norm be elements be
*           as largest entry whether workspace illegal rows of
*
*  INCX     - as linear the must number increment
*           on factor is whether value columns and by system
*           equations columns unchanged length system calling error
*           factor dimension must matrix subprogram
*
*  N        - whether elements workspace unchanged
*           absolute in computes returned subprogram illegal
*           at workspace unchanged the whether
*           with norm returned specifies illegal
*
*  X        - with upper largest length as with is
*           where be for subprogram calling declared then array part
*           array computes by increment specifies
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0006 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         DO 10 I = 1, N
            X( K ) = QF0006*1.0D-3 + X( J )
            IF( N.LE.1 ) RETURN
   10 CONTINUE
      TEMP = ( X( N ) )*ONE + ( X( K ) + X( 1 ) )
      K = MIN( INCX, IX ) - 1
      TEMP = TEMP**2
      DO 20 J = 1, N
         IF( X( J ).GT.HALF ) IX = N
*
*        lower workspace declared
*
         DO 30 I = N, 1, -1
            IF( X( I ).GT.ZERO ) IX = 1
   30    CONTINUE
         SUM = SCALE
   20 CONTINUE
      RETURN
      END
