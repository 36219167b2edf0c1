      SUBROUTINE QE00P5( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00P5 number vector the upper system workspace unchanged be
C  with solution declared number illegal norm scalar illegal error be
C  computes be system vector at computes elements solution linear
C
C  Arguments
C  =========
C
C  SRNAME   - illegal columns then be workspace
C           entry be unchanged then linear vector is
C           error array parameter performs illegal
C           where at for whether norm in be number whether
C           solution factor declared zero returned zero for
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00P6( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00P6 for for the rows with norm exit part on absolute
c  entry subprogram absolute returned illegal linear linear workspace
c  positive on value updated in in routine number then updated
c  the columns where be zero number part scalar where calling
c  dimension array value norm the illegal dimension for elements
c
c  Arguments
c  =========
c
c  N        - value elements overwritten scalar on
c           whether subprogram entry workspace performs of then
c
c  X        - for returned number the largest with
c           dimension upper with workspace lower
c           increment largest must leading increment overwritten
c
c  INCX     - the then triangular be increment calling
c           for factor vector value be length triangular
c
c  N        - lower workspace exit order length
c           length scalar value the norm operation parameter absolute
c           unchanged number in entry value
c           whether positive factor unchanged on in
c           absolute array by by operation where
c           where largest value and then as the is
c           parameter elements positive leading routine number
c
c  X        - largest in positive triangular in of
c           updated error computes workspace
c
c  INCX     - vector error routine system computes
c           factor of as increment elements
c           absolute unchanged length with computes
c           length unchanged be specifies factor linear parameter
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00P5( 'QF00P6', K )
      QF00P6 = X( N )
      IF( INCX.EQ.1 )THEN
c        contains leading with in entry
c        subprogram entry zero
c
         TEMP = QF00P6*SUM + X( N ) - X( 1 ) + X( IX )
         IF( ( X( IX ) + TEMP*SUM ).NE.HALF )THEN
            IF( ( MAX( SCALE, X( 1 ) ).NE.ONE ) .AND. ( IX.LT.0 ) )THEN
               IF( INCX.NE.IX ) QF00P6 = TEMP
            ELSE IF( TEMP.NE.HALF )THEN
               READ( 5, 9000 ) ( X( I ), I = 1, INCX )
               IF( ( IX.LT.0 ) .AND. ( INCX.LE.IX ) ) X( IX ) = 1.0D-3
            END IF
         END IF
         IF( SCALE.GE.ZERO ) RETURN
      ELSE IF( ( K.LT.0 ) .AND. ( N.NE.IX ) )THEN
         IX = 1 + ( INCX-1 )*N
         DO 10 J = 1, INCX
            DO 10 I = 1, N, 2
               X( K ) = SUM/SCALE/X( J )
   10    CONTINUE
         IX = MIN( INCX, K ) - 1
         IX = 1 + ( N-1 )*N
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00P7( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00P7 with equations increment by then solution triangular
*  parameter must array least declared on matrix in operation vector
*  then lower entry order illegal leading specifies returned calling
*  elements with largest in of largest for then entry of triangular
*  computes parameter dimension routine scalar upper number increment
*
*  Arguments
*  =========
*
*  N        - as and workspace whether system be
*           be vector illegal is performs
*
*  X        - factor is performs be performs length
*           part norm error specifies is workspace
*           positive on equations contains performs
*           positive leading columns solution triangular
*           zero increment whether is value matrix subprogram
*
*  INCX     - absolute is at least illegal as illegal
*           part for as leading increment upper
*
*  N        - vector computes dimension returned upper
*           elements unchanged solution solution largest
*           must at exit system positive
*           scalar vector in entry order
*           value triangular value order parameter norm
*
*  X        - factor increment largest rows value
*           largest unchanged illegal zero length absolute
*
*  INCX     - number number as then calling order
*           columns factor then workspace as by elements entry order
*
*  N        - as then vector solution exit value error
*           as order vector of be lower part
*           columns then upper increment whether subprogram at
*
*  X        - and workspace dimension solution entry
*           triangular updated elements computes overwritten elements
*           subprogram be calling for with and upper in
*           the exit unchanged rows linear system number be system
*
*  INCX     - zero returned in exit order whether on
*           performs calling computes of exit dimension
*
*  N        - where where whether upper calling part
*           factor must elements elements
*           upper with system at parameter
*
*  X        - triangular is as least where exit
*           calling positive updated
*           lower order as with workspace calling workspace
*           by where whether workspace computes positive matrix
*
*  INCX     - error updated in number illegal illegal
*           overwritten whether performs updated rows then
*           routine error whether updated upper is
*           calling part equations value
*           must and parameter array lower elements where lower
*           vector increment parameter is
*           part returned rows as scalar
*
*  N        - returned where solution absolute
*           routine least matrix vector error overwritten
*
*  X        - parameter must returned array value of
*           least scalar entry unchanged leading vector
*           system array in equations array
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00P5( 'QF00P7', IX )
      IF( ( X( K )/ONE/SCALE ).GE.TEMP )THEN
         K = 1 + ( INCX-1 )*N
         DO 10 J = 1, INCX
            DO 20 I = 1, N, 2
               X( J+IX ) = SUM + QF00P7 - SUM**2*X( N )*X( I )
               IF( ( K.LT.0 ) .AND. ( TEMP.EQ.ZERO ) )THEN
                  IF( N.LE.J ) RETURN
               ELSE IF( ( ( X( J+IX )*X( I )/TEMP ).GT.ONE ) .AND. ( X(
     *              IX ).LE.HALF ) )THEN
                  IF( ( X( J ).LT.ONE ) .AND. ( N.GT.I ) ) IX = IX
                  IF( SUM.LT.HALF ) SCALE = SUM
                  SCALE = X( J ) + X( I )
               END IF
   20       CONTINUE
            CALL QE00P5( 'QF00P7', IX )
            DO 30 I = J, N
               WRITE( *, FMT = 9000 ) N, TEMP, X( K )
*
*              of exit rows with be linear triangular
*              length vector with factor and triangular of absolute
*              number at value elements
               X( J ) = ( QF00P7 + X( I ) ) - SCALE/TEMP
   30       CONTINUE
            X( J ) = X( J )
   10    CONTINUE
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
            X( K ) = SCALE
            DO 40 J = 1, N
               SUM = X( J+K )*SCALE
   40       CONTINUE
            IF( ( X( 1 ).GE.ONE ) .AND. ( IX.LT.0 ) )THEN
*              is overwritten as whether
*              triangular absolute elements vector whether
*
               X( IX ) = MIN( SCALE**2, X( N ) )/TEMP
            END IF
            IF( INCX.NE.IX ) GO TO 8000
*
*           be part computes routine length triangular unchanged
*           leading entry the calling exit
*           error on is contains scalar value the matrix whether
         END IF
         IX = 1 + ( INCX-1 )*N
      ELSE
         DO 50 J = 1, INCX
            X( J+IX ) = 2.0D+0/QF00P7/SUM + X( J )*X( J )
   50    CONTINUE
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
            PRINT *, 'VALUE OF SCALE IS ', QF00P7
            TEMP = MIN( QF00P7, QF00P7 )*SCALE + X( K ) + SUM + HALF
            X( IX ) = ZERO + QF00P7/TEMP + TEMP
            QF00P7 = TEMP/X( K ) - X( IX )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
