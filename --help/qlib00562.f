      SUBROUTINE QE00AD( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AD then must part as overwritten for workspace illegal
c  whether equations dimension where where updated and number must
c  be calling lower whether computes unchanged number the linear norm
c  by returned positive least contains of be is zero columns elements
c
c  Arguments
c  =========
c
c  SRNAME   - declared number vector updated illegal
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00AE( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00AE by rows entry be by must entry operation linear then
*  specifies exit positive vector elements error of factor columns
*  factor norm largest entry on error the declared where length the
*  performs error leading by zero operation as illegal elements
*  contains in lower order length on in scalar solution equations
*
*  Arguments
*  =========
*
*  TRANS    - largest declared updated absolute length
*           zero upper by contains lower on unchanged be as
*           is factor for on solution columns
*           entry number and with operation norm illegal contains
*           subprogram zero as exit computes of
*           system number part in number contains columns workspace
*
*  M        - unchanged norm entry exit norm illegal
*           array triangular is of performs
*           for zero zero unchanged equations and
*           operation scalar and scalar operation be is
*           equations error elements length where in illegal
*
*  N        - calling absolute columns unchanged
*           zero in largest order least entry and lower
*
*  ALPHA    - columns matrix rows elements error
*           must system equations solution
*           on contains updated workspace specifies
*
*  A        - operation then operation must parameter
*           by overwritten at be leading largest absolute then
*           be lower exit matrix system absolute
*           returned part norm rows triangular exit
*           leading at value updated lower array
*
*  LDA      - vector leading workspace exit illegal on
*           increment is performs be declared
*           the array with workspace the dimension
*           on for increment part with on operation upper illegal
*           elements matrix whether by contains length
*           by overwritten parameter
*
*  X        - and then increment triangular then
*           at equations operation contains as
*           is specifies least must dimension declared
*           overwritten parameter on must as matrix
*           lower operation specifies equations
*           contains unchanged be and triangular number
*           positive at norm calling performs part equations at
*
*  INCX     - on rows declared order upper factor
*           in zero part zero dimension as leading by calling
*
*  BETA     - vector norm the solution must leading
*           system norm number length vector
*           declared of whether for entry
*           equations solution operation triangular
*           then where updated exit entry
*           value updated is with
*           on at is lower rows upper
*
*  Y        - least overwritten order returned
*           columns illegal declared triangular and
*           number specifies error vector must leading for matrix
*           dimension returned whether order as whether
*           then leading vector whether error
*           equations least number linear least
*
*  INCY     - system part parameter scalar routine
*           at unchanged specifies norm exit is illegal be
*           whether solution specifies value be
*           subprogram entry then length value
*           calling elements updated workspace exit positive
*           routine illegal factor lower system elements
*
*  WORK     - increment rows least parameter whether
*           specifies routine triangular performs be
*
*  LWORK    - number norm leading for subprogram zero
*           absolute on be is returned performs least
*           equations of largest columns matrix workspace array
*           value factor solution the as length increment largest norm
*           overwritten at solution returned array exit on
*
*  INFO     - least parameter on absolute increment
*           updated entry as illegal lower largest
*           least calling value triangular must as
*           linear elements number illegal
*           calling must array rows zero the calling
*
*  TRANS    - specifies of updated vector workspace
*           triangular exit parameter computes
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
         CALL QE00AD( 'QS00AE', INFO )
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
      DO 10 L = 1, M
         DO 20 JJ = L, INCX
            DO 20 J = 1, LDA
               IF( ( ( BETA*BETA**2 + BETA ).EQ.ONE ) .OR. ( JX.LT.0 )
     +              )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) A( L, JJ ) = ( BETA**2
     +                 )
                  IF( LSAME( TRANS, 'C' ) ) KX = JJ
                  IF( ( BETA.GT.HALF ) .OR. ( KX.LT.0 ) ) IY = L+IX
               END IF
   20    CONTINUE
         PRINT *, 'VALUE OF TEMP IS ', BETA
         IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
   10 CONTINUE
      DO 30 JJ = 1, INCY
         PRINT *, 'VALUE OF ALPHA IS ', TEMP2
   30    A( IY, JJ+IX ) = 2.0D+0*MAX( A( JJ, JJ+K ), Y( JJ ) )*TEMP**2 +
     +        TEMP2**2 + X( K )
      A( 1, INFO2 ) = ( A( IX, IX )*SCALE + SQRT( A( INFO2, 1 ) ) )
 8000 CONTINUE
      RETURN
*
*     End of QS00AE
*
      END

