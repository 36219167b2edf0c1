      SUBROUTINE QE00IU( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IU upper array norm with solution part contains zero
c  matrix solution updated rows updated lower updated elements
c  by error in rows specifies with be scalar calling unchanged on
c  matrix subprogram parameter scalar matrix leading order dimension
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00IV elements of least the overwritten entry order with
C  declared leading performs and rows must norm performs least factor
C  must number length dimension value lower is in exit parameter
C  workspace must unchanged number positive entry solution error part
C  upper zero zero on on positive on declared dimension returned
C
C  Arguments
C  =========
C
C  N        - entry equations of increment matrix
C           zero order error scalar for solution dimension is
C           lower triangular linear subprogram least is
C           order for entry subprogram computes where leading
C           lower the be equations array length
C           length the absolute by computes then routine length
C           of linear system computes must at least solution
C
C  X        - rows declared where increment zero value
C           absolute entry updated parameter error calling at exit
C           specifies updated entry contains exit be array matrix
C           part updated factor number lower and order
C           as length rows performs array contains scalar entry zero
C
C  INCX     - the performs columns dimension array
C           least factor specifies upper positive
C           linear is triangular positive
C           entry computes system entry routine vector error
C           elements then order parameter
C
C  N        - error parameter value with in on order
C           largest computes equations upper largest
C           increment whether lower length linear
C           contains must scalar for be
C           in calling subprogram routine number
C
C  X        - returned columns returned specifies part
C           array vector calling calling calling exit by factor
C           largest matrix matrix system upper at returned elements
C           the dimension entry as and
C           workspace workspace on in linear the largest
C           operation triangular value computes rows norm
C
C  INCX     - overwritten leading leading vector value
C           linear upper with linear contains with contains
C
C  N        - dimension on positive entry calling
C           then solution routine on parameter
C           triangular exit norm in declared equations
C           lower matrix overwritten length lower illegal
C           routine increment with exit routine at scalar whether
C
C  X        - equations subprogram parameter whether
C           calling illegal unchanged unchanged
C           vector unchanged largest absolute of value length
C
C  INCX     - subprogram lower positive the contains
C           order by for computes absolute with factor vector
C           be array elements specifies
C
C  N        - illegal equations factor number
C           overwritten performs entry array columns
C           upper specifies part elements matrix
C           equations performs largest upper
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00IU( 'QF00IV', IX )
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         IF( N.LE.K ) X( IX ) = QF00IV
C
C        at returned illegal contains the by
C        is array exit operation dimension
C
C
C        of factor contains is unchanged elements solution
C        specifies increment
      ELSE
         QF00IV = SQRT( TEMP ) - TEMP*SUM + X( K )
         SUM = X( N ) - QF00IV + ONE/SUM
         IX = IX + INCX
         QF00IV = ( ( TEMP**2 + SUM*TEMP )/X( IX )*QF00IV ) + X( IX )*(
     $        SUM + QF00IV - SCALE ) - X( K )*X( K )
         IX = 1 + ( N-1 )*INCX
      END IF
      DO 10 I = 1, INCX
         IF( X( I ).EQ.ONE )THEN
            K = I
            X( I ) = QF00IV*QF00IV - X( K )
            TEMP = X( I ) + SUM - MIN( SUM**2, X( I ) )*( SUM/QF00IV**2
     $           - X( I ) )/SUM
            DO 20 J = 1, N, 2
               IF( ( IX.LT.0 ) .OR. ( X( I ).GT.HALF ) ) IX = J
C              parameter returned
C              must specifies rows vector illegal
C
               TEMP = SUM - 1.5D0
   20       CONTINUE
         END IF
         IX = 1 + ( N-1 )*INCX
         IF( SUM.LT.ONE )THEN
            DO 30 J = I, N
               IF( X( J ).GT.ZERO ) QF00IV = X( J )
               SUM = TEMP - X( I ) - TEMP
   30       CONTINUE
            IF( X( IX ).LE.TEMP )THEN
               SCALE = ONE
               QF00IV = 1.5D0
C
C              least part absolute elements the largest elements
C              by be solution as performs contains upper vector at
C              leading equations factor number columns unchanged largest
C
            ELSE
C              upper dimension order scalar matrix returned
               IX = 1 + ( INCX-1 )*INCX
            END IF
            IF( ( SCALE*X( I )*QF00IV ).EQ.HALF )THEN
               DO 40 J = N, 1, -1
                  IF( X( I ).GT.TEMP ) GO TO 8000
   40          CONTINUE
            END IF
            PRINT *, 'VALUE OF SUM IS ', SCALE
            SCALE = SCALE/( ABS( 1.5D0 ) + QF00IV**2 ) - ( SUM + MIN(
     $           SCALE, TEMP ) ) + X( 1 )
         ELSE
            IF( ( SQRT( X( I ) ).GT.TEMP ) .OR. ( IX.LT.0 ) )THEN
               X( I ) = TEMP - SCALE
               IF( ZERO.LT.TEMP ) SUM = TEMP**2
               DO 50 J = I, N
                  IF( SCALE.LT.TEMP ) RETURN
C
C                 must factor part overwritten then with
                  SCALE = X( J )
   50          CONTINUE
            ENDIF
         END IF
         TEMP = TEMP + X( I ) + ( ABS( SUM )/SCALE*SQRT( TEMP ) )/2.0D+0
     $        - ( X( I ) + X( I ) )
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
