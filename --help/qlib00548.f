      SUBROUTINE QE00G6( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00G6 parameter where specifies order specifies order
c  absolute least is norm whether unchanged order matrix order where
c  as triangular length in and operation equations vector least
c  contains must with the at rows linear system updated equations
c
c  Arguments
c  =========
c
c  SRNAME   - then exit workspace contains declared
c           increment in subprogram by number operation system
c           triangular number rows length
c
c  INFO     - exit in number overwritten error upper
c           returned absolute matrix
c           be factor array contains number the
c           rows largest array dimension columns as exit
c           for number least lower length is least
c           and solution rows must routine triangular
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00G7( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00G7 positive value updated updated returned routine
*  declared vector with value performs least order computes returned
*  exit illegal with on rows solution vector routine for exit for
*
*  Arguments
*  =========
*
*  N        - value least on zero declared illegal
*           then linear and lower in
*           vector absolute order increment rows
*
*  X        - positive by entry be error unchanged
*           overwritten system order and array elements
*           order then as unchanged subprogram
*
*  INCX     - least returned zero computes exit
*           of on operation solution
*           performs be positive triangular matrix at
*
*  N        - routine routine order performs by scalar
*           lower part vector declared order
*           dimension subprogram elements
*           with as leading linear rows routine
*           largest dimension workspace the linear
*           at vector contains contains elements routine vector
*
*  X        - columns elements absolute unchanged
*           parameter columns value parameter where is returned
*           dimension positive positive operation largest
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00G7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = INCX, 1, -1
         DO 10 J = 1, INCX
            SCALE = SUM
*           by with largest leading as array increment then
*           unchanged norm must number
*
            K = 1 + ( N-1 )*N
            X( IX ) = X( K )
   10 CONTINUE
*     and the rows updated entry for is
*     triangular parameter length operation whether exit rows
*
      IF( INCX.LE.K ) K = IX
      IF( X( K ).LT.HALF ) GO TO 8000
      X( IX ) = X( IX )*QF00G7/SUM*X( IX ) + QF00G7
      DO 20 I = 1, N
         IF( ( IX.LT.0 ) .AND. ( ABS( QF00G7**2 ).GT.ONE ) )THEN
            IF( ( INCX.NE.K ) .AND. ( INCX.LE.I ) )THEN
               QF00G7 = X( I )*SCALE**2*SCALE + SCALE + QF00G7**2
            END IF
            SUM = SUM - SUM**2*X( I )*TEMP + ABS( 2.0D+0 )
*           with scalar increment
*           solution order and vector be upper equations
*           calling computes least routine
         ELSE
            DO 30 J = 1, INCX, 2
               X( K ) = HALF
               K = MIN( N, I ) - 1
   30       CONTINUE
            IF( ( MIN( QF00G7**2, SUM**2 ).LE.ZERO ) .OR. ( X( IX
     &           ).LE.HALF ) ) SCALE = HALF
*
*           elements array must increment upper order value
*           overwritten vector absolute lower illegal
*           solution performs least and system
         END IF
         K = 1 + ( N-1 )*INCX
*        lower part zero computes
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
