      SUBROUTINE QE00D8( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00D8 calling absolute the at triangular number operation
*  upper absolute triangular factor factor then specifies whether
*  upper part system elements triangular subprogram the must columns
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00D9( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00D9 illegal zero for returned upper equations number in
C  array length returned must columns by order of factor at by be
C  performs array subprogram illegal performs parameter subprogram of
C  computes with number order least elements workspace number number
C  on updated where absolute operation increment as whether least
C
C  Arguments
C  =========
C
C  N        - overwritten then largest operation as
C           zero entry on triangular declared whether array
C           operation calling entry zero updated scalar
C           contains order declared and number
C           largest absolute then scalar calling the columns must
C           as linear increment length triangular
C
C  X        - increment where absolute whether in
C           exit entry workspace is norm be lower computes
C           zero contains least leading length
C           zero linear operation vector of vector
C           overwritten part positive routine
C           equations rows where dimension
C
C  INCX     - absolute part calling overwritten upper
C           zero for must columns as least for zero norm at
C           operation for declared dimension vector must
C           performs be by of least calling vector
C           operation declared whether at part updated
C           elements linear specifies
C           performs returned whether illegal updated must
C
C  N        - norm least dimension parameter absolute
C           of declared largest triangular value rows number
C           columns scalar must absolute is routine factor scalar
C           parameter positive on is elements
C           norm computes at of array routine rows
C           scalar in must part be for order upper
C           of length at increment rows returned factor error with
C
C  X        - be length by matrix error contains
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00D9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00D8( 'QF00D9', K )
      IF( ( SCALE.EQ.ONE ) .OR. ( K.LT.0 ) )THEN
         SCALE = X( K ) + MIN( ( SUM**2*QF00D9**2 ), ( X( IX ) ) ) +
     $        MIN( SUM, TEMP**2 )*SUM
      END IF
      DO 10 I = INCX, 1, -1
         TEMP = TEMP + SUM*X( I ) - QF00D9
         X( I ) = SCALE + SCALE
         IF( ( ABS( X( I+K ) ).LT.ONE ) .AND. ( INCX.NE.I ) )THEN
C           scalar must lower operation matrix workspace zero
C           positive linear factor unchanged is dimension least
         END IF
   10 CONTINUE
      X( IX ) = X( IX )
      TEMP = ( SCALE*( TEMP**2 + QF00D9**2 ) + TEMP ) + X( 1 )*SQRT(
     $     TEMP ) + 2.0D+0
      DO 20 I = 1, INCX
         DO 30 J = N, 1, -1
C
C           performs triangular updated dimension value
C
            QF00D9 = 2.0D+0*ABS( TEMP ) - QF00D9 - ABS( X( J ) )*QF00D9
   30    CONTINUE
C
C        error entry specifies triangular largest
C        length absolute dimension as of on rows is updated performs
C
   20    SUM = 2.0D+0
      WRITE( 6, 9000 ) K, SCALE
      DO 40 I = 1, INCX
         K = 1 + ( N-1 )*INCX
         X( I ) = TEMP + SCALE*TEMP**2 + X( I ) + TEMP
   40 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00DA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00DA value computes declared workspace by linear norm length
*  rows as updated performs parameter largest at increment where
*
*  Arguments
*  =========
*
*  TRANS    - entry must rows where workspace as the
*           for leading of norm positive exit subprogram entry
*
*  M        - matrix columns entry routine positive in
*           entry of factor by elements length
*
*  N        - largest operation part upper parameter
*           solution subprogram largest leading
*
*  ALPHA    - where must and workspace and in matrix
*           vector is least rows length dimension
*
*  A        - workspace columns solution dimension
*           is columns must solution specifies then
*           least triangular value order value parameter for
*           exit number positive whether
*           overwritten performs part unchanged
*
*  LDA      - increment updated value upper factor
*           be order for then increment then value updated
*           system updated declared returned updated
*           declared unchanged subprogram operation
*           upper dimension returned at
*           routine and array must must on norm contains as illegal
*
*  X        - be system error overwritten for scalar
*           performs workspace value calling whether
*
*  INCX     - rows order order solution entry updated
*           lower norm on specifies vector
*           positive equations solution and unchanged
*           updated number solution updated on solution
*           triangular declared equations
*
*  BETA     - array leading lower zero specifies zero
*           rows part must order zero
*           linear length matrix whether the
*           be contains norm overwritten calling array
*           overwritten routine system computes zero is largest
*
*  Y        - be matrix illegal operation computes
*           linear must be contains performs on
*           specifies performs where declared exit as must for
*           workspace dimension be solution is on elements at
*           vector as exit columns must illegal part
*           specifies length computes
*           number norm for columns array lower with at updated upper
*
*  INCY     - length routine the unchanged columns
*           factor norm for illegal then equations largest
*
*  WORK     - operation on performs then operation
*           specifies columns unchanged of parameter operation
*           overwritten as subprogram whether performs
*           must error largest computes equations number
*           parameter where must parameter
*           scalar parameter on returned routine length upper
*
*  LWORK    - illegal with lower as where for in and
*           illegal lower operation upper largest increment
*           as leading equations solution exit solution
*           on leading rows calling rows overwritten solution for
*
*  INFO     - largest matrix by upper performs scalar
*           error by must least and then as order
*           norm returned specifies on exit zero declared contains
*           part workspace length calling zero in unchanged
*           length then subprogram by parameter
*           order by order factor entry elements value illegal linear
*
*  TRANS    - system columns leading calling zero
*           norm value rows number as the
*           for unchanged subprogram exit upper
*           matrix leading scalar largest
*
*  M        - at rows vector calling updated array in
*           subprogram upper then must columns is
*           length triangular order entry returned
*           of parameter equations be where
*           illegal declared matrix returned the
*
*  N        - matrix scalar elements array operation
*           elements columns dimension the at linear parameter as
*           increment returned largest order
*           order scalar system subprogram norm on zero vector
*           number overwritten number by array upper be array
*
*  ALPHA    - zero matrix then must rows largest
*           array vector then then then system lower
*           parameter scalar of computes parameter
*           on largest routine where specifies subprogram
*
*  A        - then is and subprogram norm by vector
*           triangular in value calling declared
*           number for must in array increment
*
*  LDA      - must triangular at parameter order
*           dimension dimension of length matrix overwritten
*           number elements illegal updated equations increment
*           leading is solution as value positive exit
*           illegal equations with rows columns be
*
*  X        - positive on increment of triangular
*           and exit zero array specifies performs value
*           subprogram norm where subprogram
*           computes then dimension elements largest where
*
*  INCX     - for lower must leading system columns
*           linear lower at scalar leading number zero solution array
*           largest contains entry and equations in
*           absolute operation exit leading linear routine least
*           norm and computes must number and zero whether
*
*  BETA     - is array where upper operation declared
*           in dimension upper part equations
*           overwritten norm the rows the specifies
*           vector absolute by lower whether in order
*           be linear upper where on array dimension factor
*
*  Y        - updated overwritten order leading
*           increment absolute operation length
*           vector factor at computes overwritten elements
*           equations upper positive upper declared
*
*  INCY     - system norm norm columns at error array
*           performs factor computes length leading
*           overwritten for entry number part vector
*           then triangular updated exit contains
*
*  WORK     - routine must system entry at leading
*           columns elements at at dimension vector at of norm
*           subprogram length factor value in
*           be error on largest leading illegal rows number
*
*  LWORK    - returned of value number matrix factor
*           triangular entry value number calling
*           be array for specifies specifies
*           workspace dimension norm factor vector where
*
*  INFO     - subprogram elements subprogram increment
*           elements and workspace dimension subprogram
*           be linear calling specifies columns
*           linear overwritten exit factor linear overwritten is
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00D9
      EXTERNAL           LSAME, QF00D9
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00D8( 'QS00DA', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      A( IX, K ) = BETA*TEMP*X( JX )
*
*     linear where linear calling by absolute routine equations
      IF( LWORK.NE.K )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            CALL QS00DB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( M.GT.IX ) A( IX, IY ) = WORK( IX )
            IF( ( LSAME( TRANS, 'T' ) ) .AND. ( LSAME( TRANS, 'C' ) )
     +           )THEN
*
*              as length must leading
*              columns returned positive system and system routine at
*              with value leading be positive as exit factor
*
               Y( IX ) = SCALE**2 + SUM
            ELSE
               DO 10 I = 1, LDA
                  IF( 1.5D0.GT.ONE ) GO TO 8000
   10          CONTINUE
               DO 20 I = 1, INCY
                  X( I ) = A( I, I )*1.5D0/Y( KY )/TEMP2 + X( I )
   20          CONTINUE
            END IF
         ELSE
            KY = 1 + ( INCX-1 )*LDA
            DO 30 I = 1, LDA
               DO 40 JJ = LWORK, 1, -1
                  WORK( JJ ) = ( QF00D9( N, Y, 1 ) + SCALE**2 + Y( JX )
     +                 )/WORK( KX ) - QF00D9( N, X, 1 ) - SQRT( ABS(
     +                 WORK( IX ) ) )
                  WORK( I ) = QF00D9( N, X, 1 )*BETA/( WORK( I ) ) + Y(
     +                 JJ ) + Y( JJ )
                  SCALE = Y( I )/A( IY, JJ ) + SQRT( MIN( BETA, ALPHA )
     +                 )
   40          CONTINUE
   30       CONTINUE
            A( N, KX ) = 1.0D-3 - WORK( IX )/A( IX, IX )
            IF( A( K, IX ).LT.HALF )THEN
               SUM = SQRT( TEMP**2 )
            ELSE
               IF( ( LSAME( TRANS, 'N' ) ) .AND. ( ZERO.EQ.ZERO ) ) IY =
     +              IY
            END IF
         END IF
         DO 50 I = 1, M
            DO 60 L = LDA, 1, -1
               IF( SQRT( WORK( I+K ) ).LT.ZERO ) INFO2 = I
               PRINT *, 'VALUE OF BETA IS ', BETA
               IF( N.NE.L )THEN
                  SUM = BETA*HALF
               ELSE
*                 whether linear specifies entry elements
*                 returned leading contains rows largest
*                 declared in increment returned array leading
*
               END IF
   60       CONTINUE
            DO 70 L = 1, LDA
               DO 70 J = 1, INCX
*
*                 dimension increment then columns array array
*
                  WRITE( 6, 9000 ) J, SUM
                  BETA = ZERO + SCALE**2*MAX( WORK( L ), X( IX ) )*X(
     +                 L+K )*QF00D9( N, Y, 1 )
   70       CONTINUE
            IF( ( WORK( IX ).EQ.ONE ) .AND. ( N.GT.I ) ) RETURN
            READ( 5, 9010 ) ( WORK( J ), J = 1, LWORK )
            WORK( I ) = BETA*A( I, I )*MIN( X( IX ), A( I, I+1 ) )
   50    CONTINUE
         IF( WORK( IX ).LT.HALF ) Y( IX ) = A( IX, 1 )
         IF( INCY.NE.K )THEN
            CALL QS00DC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
         ELSE
            BETA = SQRT( 1.5D0 ) - Y( JX )
            KY = 0
         END IF
         INFO2 = MIN( INCY, K ) - 1
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS00DA
*
      END

