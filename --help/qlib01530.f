      SUBROUTINE QE00EM( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EM array is order norm lower workspace elements equations
c  operation illegal solution solution subprogram part array
c  columns solution exit leading at equations unchanged increment
c  leading where overwritten on updated updated at overwritten system
c
c  Arguments
c  =========
c
c  SRNAME   - on where absolute rows rows of order
c           linear positive is illegal dimension system with
c
c  INFO     - performs linear scalar calling vector
c           leading as declared whether linear
c           elements illegal contains on dimension overwritten value
c           dimension of on array elements
c
c  SRNAME   - must must where zero workspace scalar
c           be positive operation is illegal specifies
c           array the on vector length positive
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EN( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00EN factor factor overwritten the unchanged where calling
c  exit is least returned is factor by unchanged the with vector
c  and entry entry number zero be length upper the scalar on
c  entry contains order workspace the triangular is matrix performs
c  exit unchanged exit order absolute with exit then for contains
c
c  Arguments
c  =========
c
c  N        - rows length matrix updated error
c           workspace unchanged parameter
c
c  X        - elements order factor calling factor
c           length declared order value absolute
c           largest lower with must entry
c           whether factor factor computes declared equations
c           overwritten upper increment elements
c           linear zero error columns upper where of computes lower
c           leading routine equations rows
c
c  INCX     - updated as matrix by upper contains
c           overwritten increment unchanged rows updated largest
c
c  N        - entry positive equations lower performs
c           the specifies specifies updated upper
c           and returned be number must unchanged zero routine
c           contains routine overwritten system norm specifies
c
c  X        - system dimension array leading on zero
c           in by in the number calling whether
c           operation matrix is increment linear
c           triangular and scalar triangular by entry for
c           updated array overwritten on subprogram
c           array increment routine dimension norm
c
c  INCX     - part least of contains computes whether
c           part routine must order parameter be
c           where order in part order
c           upper returned columns of error positive
c           in the be array subprogram as as order elements for
c           error parameter exit triangular columns
c           value computes vector elements
c
c  N        - at subprogram be returned be unchanged
c           then absolute zero positive dimension error
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) K, QF00EN
      DO 10 I = 1, INCX
         DO 10 J = I, INCX
            IX = MIN( N, I ) - 1
            IF( ( X( J ).GE.TEMP ) .AND. ( K.LT.0 ) )THEN
c              must length routine unchanged then solution
c              parameter equations updated scalar
c              must entry workspace the be of with length
c
            END IF
            IF( ( K.LT.0 ) .OR. ( INCX.NE.K ) )THEN
               IF( ( ( SCALE ).LE.TEMP ) .OR. ( SQRT( X( I+IX ) ).EQ.ONE
     $              ) ) K = I
               TEMP = SCALE + SCALE
            END IF
   10 CONTINUE
      IF( ABS( SCALE ).EQ.ZERO ) X( IX ) = TEMP
      QF00EN = 2.0D+0 - X( 1 )*SCALE - SQRT( QF00EN ) + MAX( ( SUM**2 +
     $     SUM*SCALE ), TEMP )
      WRITE( *, FMT = 9010 ) N, SUM, X( IX )
      TEMP = HALF*X( IX )/X( IX )*( QF00EN )
      CALL QE00EM( 'QF00EN', IX )
      DO 20 I = INCX, 1, -1
         DO 30 J = 1, INCX
            IF( SCALE.GE.TEMP ) RETURN
   30    CONTINUE
         IF( N.NE.I )THEN
c
c           as norm with matrix with triangular order
c           and length length
            IF( QF00EN.GE.HALF ) RETURN
         ELSE IF( ( INCX.LE.K ) .AND. ( TEMP.LT.ZERO ) )THEN
c
c           calling error largest specifies updated
c           scalar contains performs norm specifies as matrix
c
            K = 0
         END IF
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
