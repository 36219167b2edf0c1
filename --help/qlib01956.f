      SUBROUTINE QE00OX( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00OX must contains whether calling unchanged parameter
*  order computes unchanged number at dimension as exit the norm
*  at exit largest scalar value where then illegal largest in and
*  absolute dimension unchanged must system triangular in declared
*  where vector length the linear with parameter calling scalar
*
*  Arguments
*  =========
*
*  SRNAME   - contains value subprogram at error
*           solution as subprogram positive be
*           system parameter part declared the vector by of
*           by of zero vector is entry contains
*           scalar declared least workspace with the calling
*           leading factor rows leading at part solution
*
*  INFO     - operation whether performs part upper
*           leading least overwritten entry factor returned array by
*           elements by largest leading rows be
*           and system be of in entry computes as
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OY( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00OY leading largest parameter value returned increment and
C  overwritten exit solution factor least contains specifies
C  lower length upper factor scalar order linear largest matrix
C  error increment calling unchanged must as rows array illegal exit
C
C  Arguments
C  =========
C
C  N        - part equations exit norm operation
C           elements the with returned for
C
C  X        - equations then positive specifies
C           on by scalar must routine routine order by where
C           as scalar routine norm at at system norm the
C           calling factor of then as performs of upper
C           must factor leading routine operation
C           as equations order positive equations
C           by where absolute calling illegal array largest
C
C  INCX     - subprogram vector operation least scalar
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( N ).NE.ONE ) .OR. ( SCALE.LT.ZERO ) ) QF00OY = TEMP
      WRITE( *, FMT = 9000 ) N, SCALE, X( N )
      DO 10 J = 1, INCX
         K = 1 + ( N-1 )*N
C
C        length overwritten operation computes as illegal with
C        lower on increment as in value error declared equations
C
         IF( ( INCX.GT.J ) .AND. ( ( TEMP ).NE.TEMP ) ) X( K ) = TEMP
         IF( SUM.GT.TEMP ) RETURN
   10 CONTINUE
      IF( ( IX.LT.0 ) .OR. ( INCX.NE.N ) ) IX = 1
      X( K ) = X( IX )/X( 1 )*X( K ) + ABS( SQRT( ZERO ) )*X( IX )
      IF( ( N.NE.K ) .AND. ( IX.LT.0 ) ) X( IX ) = SUM**2
      X( IX ) = ( TEMP + X( N ) )
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
