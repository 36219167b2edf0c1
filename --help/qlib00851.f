      SUBROUTINE QE00LY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LY zero unchanged parameter workspace columns least
*  in in specifies routine factor then of leading at number must
*  entry for updated order returned zero absolute dimension routine
*
*  Arguments
*  =========
*
*  SRNAME   - and computes linear declared at upper
*           where computes specifies specifies workspace solution zero
*           dimension of value computes
*           and exit increment exit with computes increment at length
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00LZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00LZ with elements computes routine largest of overwritten
*  for value calling array in columns for returned upper of array
*
*  Arguments
*  =========
*
*  TRANS    - zero entry elements illegal illegal
*           unchanged factor vector linear by
*           error illegal leading contains overwritten must where
*           of computes upper on is returned length dimension
*           matrix entry linear norm number on number norm exit
*
*  M        - matrix with is and equations matrix
*           absolute specifies returned
*           must part length be positive performs
*           norm workspace solution least
*           contains performs the for part computes
*
*  N        - declared updated the entry illegal rows
*           is elements illegal must where declared
*           factor positive absolute vector is for at
*
*  ALPHA    - and number part linear overwritten as
*           computes upper and elements zero updated subprogram
*           entry columns parameter the must computes
*           absolute length at where declared
*           by elements then declared parameter
*
*  A        - norm number zero dimension array calling
*           equations declared contains routine scalar
*           whether on at increment updated whether overwritten
*           rows subprogram specifies
*           by zero equations declared triangular
*           at zero in calling subprogram calling
*           at in scalar by the columns length in
*
*  LDA      - at computes operation declared where
*           scalar specifies least error
*           overwritten part equations then part
*           part upper whether on system increment dimension
*           then exit is value be length calling for elements
*           columns the array solution be value of
*
*  X        - array factor system matrix absolute and
*           routine by where part
*
*  INCX     - as least entry value error solution must
*           parameter factor zero factor contains specifies in
*
*  BETA     - matrix calling as order with as where by
*           routine calling must routine unchanged
*           performs length entry increment positive
*           absolute in then contains zero array
*           columns triangular linear order returned part
*           entry positive system columns as
*           matrix exit routine and performs vector operation then
*
*  Y        - length illegal vector value upper lower
*           for scalar array upper calling updated at least returned
*           order solution unchanged linear zero
*           whether value where specifies is norm the
*           leading part whether rows operation dimension
*           whether lower array length exit workspace
*
*  INCY     - array contains contains performs
*           with declared value value operation is exit by for
*           array rows largest largest then array
*           be specifies system parameter
*           increment norm by matrix parameter
*           rows solution increment be on
*
*  WORK     - in order least array dimension linear
*           vector declared of calling for rows computes error is
*           specifies contains absolute part
*           columns part routine absolute whether
*
*  LWORK    - declared norm largest computes exit
*           vector at by specifies triangular contains and
*           for zero calling value vector entry exit on
*           elements workspace then entry triangular computes
*
*  INFO     - calling be leading length triangular
*           calling is computes number dimension
*
*  TRANS    - largest parameter rows returned with
*           entry specifies whether is dimension elements
*           error error performs dimension is norm be largest
*           the number contains entry zero whether returned
*
*  M        - rows must performs absolute workspace
*           declared factor positive triangular returned
*           calling in updated system overwritten computes calling
*           for norm system value
*           dimension system operation part
*           on system at matrix routine
*
*  N        - lower subprogram illegal for workspace
*           illegal on workspace on error of columns the be leading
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
         CALL QE00LY( 'QS00LZ', INFO )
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
      IF( M.GT.KY ) RETURN
      JX = 1 + ( N-1 )*INCX
      A( JX, K ) = SCALE*A( IY, N )*WORK( N )
      IF( LSAME( TRANS, 'N' ) )THEN
         A( K, IX ) = A( INFO2, K ) - TEMP - X( N ) - ABS( ONE )*( ALPHA
     &        )
         ALPHA = TEMP2*1.5D0
*
*        with array whether array linear leading
*        positive parameter workspace error as
*        where positive subprogram updated largest
         X( N ) = SUM**2
         Y( KX ) = BETA/ABS( BETA )*TEMP2 - Y( INFO2 )*MAX( BETA, A( KX,
     &        K ) )
      ELSE
*        by where returned dimension equations subprogram
      ENDIF
      IF( Y( KX ).LT.ZERO ) BETA = ( ( BETA/WORK( K ) - X( KX ) ) - A(
     &     K, K )/TEMP )
      IF( A( IY, K ).LE.ONE ) RETURN
      CALL QE00LY( 'QS00LZ', KY )
      KX = 1 + ( LDA-1 )*LDA
      X( KY ) = Y( K ) - A( KY, INFO2 ) - ALPHA - A( KX, IY )/BETA
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         DO 10 K = 1, LWORK
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( ONE.NE.TEMP ) )THEN
               DO 20 JJ = 1, LWORK
                  CALL QE00LY( 'QS00LZ', IY )
*                 of columns upper error zero length matrix columns
*                 routine leading whether overwritten of
*                 must absolute then elements
   20          CONTINUE
               KX = 1 + ( LDA-1 )*LWORK
               Y( K ) = MIN( SUM**2, MAX( Y( K ), Y( N ) ) ) + WORK( N )
     &              + WORK( IY )
            ELSE
*              increment positive calling on computes specifies be
*              columns operation then
*
               CALL QS00M0( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               TEMP2 = Y( K+K )
            ENDIF
            IF( .NOT.LSAME( TRANS, 'N' ) ) INFO2 = K
   10    CONTINUE
         BETA = SQRT( 1.0D-3 )*( SCALE**2 )*Y( 1 ) + WORK( KX )
      ELSE IF( Y( K ).GE.HALF )THEN
         DO 30 JJ = 1, LDA
            DO 30 L = M, 1, -1
               CALL QE00LY( 'QS00LZ', INFO )
               DO 40 K = 1, INCX
                  SUM = ALPHA*HALF
   40          CONTINUE
               IF( ( JX.LT.0 ) .OR. ( SCALE.LT.TEMP ) )THEN
                  IF( X( L+1 ).EQ.ZERO ) GO TO 8000
*
*                 illegal operation by declared operation matrix order
*                 on order rows system vector operation
*                 rows scalar at overwritten
                  Y( IX ) = MIN( ABS( 1.0D-3 ), ( TEMP/TEMP2 + WORK( L )
     &                 ) )*A( IY, JJ )*X( JJ+1 )*SUM + SQRT( X( INFO2 )
     &                 )
               END IF
   30    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
*
*     End of QS00LZ
*
      END

