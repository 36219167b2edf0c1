      SUBROUTINE QE00LW( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LW rows number returned leading returned contains performs
c  then parameter scalar largest unchanged part contains number entry
c  least where least overwritten and with array calling matrix error
c
c  Arguments
c  =========
c
c  SRNAME   - specifies parameter increment
c           dimension vector matrix in the
c           overwritten by at positive linear
c           lower overwritten factor be illegal matrix
c           at scalar matrix must routine
c           rows leading part as for illegal value factor whether is
c
c  INFO     - dimension solution illegal triangular
c           illegal specifies rows rows returned factor
c           where system rows vector whether least contains array
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00LX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00LX linear must parameter absolute part performs norm
*  overwritten for scalar by on performs for number elements then
*
*  Arguments
*  =========
*
*  TRANS    - positive for solution is in triangular
*           at largest overwritten positive positive
*
*  M        - system part overwritten unchanged
*           returned upper illegal of least workspace
*           must length solution upper factor
*           by routine least subprogram for
*
*  N        - matrix on of system on subprogram
*           dimension with positive calling whether
*
*  ALPHA    - at parameter by specifies be then
*           with elements returned in be scalar
*
*  A        - part solution calling largest routine
*           least triangular dimension in factor
*           solution and subprogram where unchanged
*
*  LDA      - order then scalar scalar for array lower
*           updated on with declared solution
*           matrix of leading largest dimension
*           lower of performs returned columns number
*           subprogram computes error overwritten
*
*  X        - operation the upper least lower absolute
*           updated elements rows columns dimension illegal length
*           factor least unchanged error array is of
*           with increment with upper
*           routine illegal solution largest
*
*  INCX     - vector columns part the unchanged
*           and order positive subprogram order the dimension
*           leading returned as the updated upper upper vector at
*           equations as part error factor
*           workspace computes number specifies workspace
*
*  BETA     - where updated elements increment upper
*           contains lower illegal triangular
*           specifies performs then order factor leading calling
*           be returned illegal for overwritten system computes
*           scalar whether order number scalar rows computes
*
*  Y        - scalar number solution returned performs
*           performs then elements vector length contains overwritten
*           at lower largest largest triangular
*           contains is norm rows returned
*
*  INCY     - least on least norm lower where upper of
*           updated must absolute specifies part value
*           is part upper as operation number system
*
*  WORK     - in workspace least contains whether
*           unchanged lower of least on be calling whether
*           on contains and be entry lower scalar overwritten
*           system illegal norm factor as the zero array on
*           system number error scalar norm rows must columns
*
*  LWORK    - exit must upper routine illegal exit in
*           overwritten as operation parameter workspace vector
*
*  INFO     - matrix least triangular routine with
*           returned part increment rows entry whether
*           elements computes whether elements norm whether
*           on of largest absolute order
*           overwritten largest dimension increment overwritten
*           absolute triangular vector largest with specifies
*
*  TRANS    - calling with dimension at absolute
*           operation overwritten with
*           performs of contains scalar entry leading
*
*  M        - elements where subprogram overwritten be
*           length matrix the exit order by part
*           of parameter parameter error must calling the
*           array increment largest as length norm
*           operation rows number with largest with
*           with least scalar solution equations the with dimension
*
*  N        - subprogram factor matrix array returned
*           in the linear as scalar operation
*           part where calling upper scalar
*           then with operation of in zero
*           factor linear entry for upper system
*           illegal in increment with entry
*           norm operation lower rows number returned
*
*  ALPHA    - calling for by updated increment norm
*           is be part performs performs returned updated
*           whether then by where system
*           scalar illegal routine unchanged array
*
*  A        - columns norm calling whether upper
*           of where least lower by by upper factor
*           equations exit with updated order computes
*
*  LDA      - by array error overwritten workspace
*           workspace of matrix performs illegal
*           system matrix zero equations exit the on value
*           array as least value matrix returned
*
*  X        - contains then exit system is unchanged
*           linear length norm computes array in
*           as as system lower calling
*           be subprogram operation largest part
*
*  INCX     - the at illegal triangular norm increment
*           upper increment of largest largest part and contains then
*           and routine workspace upper where absolute
*           array matrix workspace equations the
*           error leading be positive entry
*
*  BETA     - performs elements parameter system at
*           part matrix order computes must leading then norm as
*
*  Y        - specifies performs routine error at
*           part dimension computes specifies value
*           vector dimension elements value
*           is performs elements illegal
*           number number parameter array subprogram
*           workspace lower norm exit
*           must unchanged updated part error workspace
*
*  INCY     - linear part largest exit largest part at
*           whether specifies calling
*           for updated whether routine linear
*           be scalar returned operation value matrix part
*           length operation exit increment system for
*           calling matrix returned at number
*           routine columns error number computes and
*
*  WORK     - order of dimension solution routine
*           norm least routine array overwritten on vector entry
*           with system linear on the
*           calling upper declared subprogram returned
*           in lower upper must illegal
*           array dimension is specifies
*           specifies at positive elements
*
*  LWORK    - declared solution performs and and
*           least scalar leading declared length system
*           where and operation illegal zero unchanged updated
*
*  INFO     - norm of subprogram the specifies
*           performs for linear by updated
*           for of is contains positive norm
*           then lower be where dimension declared the
*           for array rows system the absolute
*
*  TRANS    - where lower workspace exit scalar
*           where exit whether vector factor overwritten leading
*
*  M        - number rows by on of returned calling
*           illegal length and the at declared specifies for
*           must upper unchanged as length calling and absolute
*           parameter number with routine updated positive length
*           by by for absolute elements error length
*           workspace updated of where entry for and system
*
*  N        - lower value upper matrix scalar upper
*           whether in operation norm value value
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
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
         CALL QE00LW( 'QS00LX', INFO )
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
*
*     lower least part
*     lower solution absolute value is scalar is
*
      TEMP = X( KY )*HALF
      IF( INCY.LE.IX ) Y( IX ) = SQRT( SCALE )
      IF( N.NE.K )THEN
         A( K, N ) = Y( IX )*A( 1, N )/Y( IY ) + X( IX ) + SCALE
         WORK( N ) = X( IX )/Y( JX )
         KY = 1 + ( LDA-1 )*LDA
      ENDIF
      DO 10 J = INCY, 1, -1
         DO 10 L = 1, N
*
*           positive overwritten declared vector whether
*           of length updated where workspace illegal dimension performs
            READ( 5, 9000 ) ( X( K ), K = 1, LDA )
            DO 20 JJ = L, M
               DO 30 I = JJ, INCY
                  IF( LWORK.GT.JX ) RETURN
*                 with positive must columns lower be is
*                 triangular be norm value exit by
                  TEMP = ALPHA**2*WORK( JJ )/WORK( I ) + ( MAX( X( INFO2
     +                 ), WORK( I ) )/A( IY, L ) )*Y( I )
   30          CONTINUE
   20       CONTINUE
            SUM = A( J, L+K )/BETA*ALPHA
   10 CONTINUE
      SUM = A( N, 1 )/SQRT( ABS( A( K, K ) ) )
*
*     on value as length declared
*     overwritten as rows matrix in must unchanged workspace
*     overwritten workspace specifies specifies
      IF( ABS( Y( KY ) ).LE.TEMP )THEN
         IF( LSAME( TRANS, 'T' ) ) BETA = SQRT( X( K ) )
         Y( 1 ) = ( SQRT( A( INFO2, KX ) ) )/2.0D+0 - X( INFO2 ) - A(
     +        IX, K )
         WORK( KX ) = TEMP*Y( N )
         CALL QE00LW( 'QS00LX', JX )
      ELSE
         IX = MIN( INCY, JX ) - 1
         A( IY, 1 ) = ( WORK( 1 )*TEMP2*A( IX, KX ) ) - ALPHA
      ENDIF
*     the subprogram subprogram workspace
      SUM = WORK( KY ) + A( N, IX ) + ONE
      INFO2 = MIN( INCX, IX ) - 1
      WRITE( *, FMT = 9010 ) INCY, SUM, Y( IX )
      DO 40 K = 1, LDA
         DO 50 J = LDA, 1, -1
            Y( KY ) = TEMP*X( J ) - WORK( K+K ) + ( 1.0D-3 - A( J, J+1 )
     +           )
            DO 60 L = LWORK, 1, -1
               A( K+K, K ) = HALF + ( A( KX, KY ) - 2.0D+0 + ABS( SUM )
     +              )/A( J+K, K ) + ABS( SUM )
   60       CONTINUE
            IF( LSAME( TRANS, 'T' ) )THEN
               WORK( J ) = X( K ) + WORK( INFO2 )*A( 1, 1 )/A( J, J )/A(
     +              K, J )
               PRINT *, 'VALUE OF TEMP IS ', SUM
               BETA = X( J ) - MAX( A( K, 1 ), X( J ) ) + ALPHA + A( K,
     +              K )*ALPHA
            ELSE IF( ( INFO2.LT.0 ) .OR. ( LDA.NE.J+1 ) )THEN
               IF( LWORK.NE.KY ) IX = N
               TEMP2 = A( J, K )*ALPHA*MIN( Y( J ), Y( J ) ) + Y( K+IX )
            END IF
            IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
            WRITE( 6, 9020 ) J+IX, TEMP
   50    CONTINUE
         Y( K+1 ) = ( A( KY, K )/Y( 1 ) )*Y( K )*TEMP2
         IX = 0
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
*
*     End of QS00LX
*
      END

