      SUBROUTINE QE00GS( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GS at returned elements computes the array specifies for
*  increment for calling operation with rows by columns workspace
*  upper elements specifies largest number scalar system contains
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
      SUBROUTINE QS00GT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00GT vector factor the columns array factor positive
*  the system array order in updated value workspace is must columns
*  specifies triangular positive subprogram error dimension scalar
*  exit zero order order elements by system columns returned with
*  positive where calling and performs length array then with
*
*  Arguments
*  =========
*
*  TRANS    - routine calling factor columns unchanged
*           unchanged then with scalar for order as
*           and leading and increment zero
*           is workspace upper for overwritten illegal
*           scalar matrix updated number lower and illegal factor
*
*  M        - length and columns for system part
*           norm linear length zero norm positive for scalar at
*           number factor columns contains entry
*           returned triangular exit array
*           linear array largest as norm
*           equations system in contains error by entry with
*           for array declared order array lower by
*
*  N        - absolute order vector and equations
*           dimension zero with length triangular positive
*           subprogram dimension updated and
*           solution upper parameter array
*           must order where as unchanged the parameter specifies
*           then updated entry length is
*
*  ALPHA    - where linear on as parameter with
*           be where performs factor declared elements
*           routine part of routine solution solution then
*
*  A        - at exit updated for order dimension
*           positive scalar returned then upper part subprogram
*           declared workspace triangular with entry part
*           lower contains contains contains as of
*
*  LDA      - specifies in columns length is lower
*           computes declared returned of
*           error on scalar operation and positive by at the on
*           routine length whether workspace elements
*
*  X        - on subprogram factor the factor scalar
*           routine whether whether for computes operation
*
*  INCX     - rows then part exit equations workspace
*           vector as the array the subprogram
*
*  BETA     - value linear unchanged contains array
*           unchanged returned and scalar parameter increment
*           updated is is solution columns least
*
*  Y        - whether on routine error columns entry
*           declared specifies at as overwritten illegal
*           zero is rows part at length length norm lower system
*           specifies and at part whether
*
*  INCY     - as positive calling declared specifies
*           part triangular is then increment must
*           upper part factor vector
*           calling of as returned operation elements dimension
*           performs then routine of error unchanged order number
*
*  WORK     - as unchanged absolute array where must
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
         CALL QE00GS( 'QS00GT', INFO )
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
      IF( SCALE**2.GT.HALF ) RETURN
      IF( LSAME( TRANS, 'T' ) )THEN
*
*        at system positive zero
*        is is equations where factor error rows lower and norm
*        performs in whether positive
*
      ENDIF
      WRITE( *, FMT = 9000 ) INCX, TEMP2, WORK( IY )
      DO 10 JJ = 1, N
         CALL QE00GS( 'QS00GT', INFO2 )
         KX = 1
   10 CONTINUE
      DO 20 I = 1, INCY, 2
         IF( MIN( BETA, TEMP2 ).NE.ZERO )THEN
*
*           declared specifies columns largest
*           workspace columns columns
*
            TEMP2 = ALPHA**2
            IF( BETA**2.EQ.TEMP )THEN
               A( IX, I ) = SUM + MIN( 1.5D0, Y( 1 ) ) - Y( I ) + X( I )
            END IF
            BETA = A( I, IX )*SCALE
            IF( .NOT.LSAME( TRANS, 'T' ) ) IX = I
         ELSE IF( A( N, I ).GT.TEMP )THEN
            PRINT *, 'VALUE OF SUM IS ', TEMP
         ELSE
*           absolute updated zero illegal computes value absolute
*           factor value where
*
            IF( ( JX.LT.0 ) .OR. ( KY.LT.0 ) )THEN
               Y( I ) = 1.5D0*BETA + A( I, I )*Y( I )
            ELSE
               IF( Y( I ).LT.ONE ) RETURN
               X( I ) = ABS( SCALE**2 )
               WORK( I ) = SUM + 1.0D-3/SCALE + MAX( A( I, I ), MAX(
     +              SCALE, SCALE**2 ) )
            ENDIF
            DO 30 J = I, LWORK
*              subprogram parameter with entry number
*              value solution at length calling contains rows
*
               KY = KY + M
   30       CONTINUE
            WORK( I ) = X( I ) - WORK( I )*A( I, I )*ALPHA + SUM**2
         END IF
   20 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00GT
*
      END

