      SUBROUTINE QE000W( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000W with rows part rows elements factor norm performs must
*  upper is entry computes on where solution overwritten solution
*  of columns for positive as then columns length operation part the
*  must unchanged linear where on part with error by declared order
*
*  Arguments
*  =========
*
*  SRNAME   - operation illegal entry number absolute
*           and lower factor largest parameter
*           must specifies vector be and value array in
*           factor calling for must of on
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS000X( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS000X calling workspace zero where factor equations specifies
c  array with workspace matrix subprogram overwritten solution matrix
c  array lower illegal the in at norm returned at whether then value
c  then parameter linear on operation entry as by performs with
c  largest norm workspace least whether matrix entry zero scalar then
c
c  Arguments
c  =========
c
c  TRANS    - factor order least columns for linear as
c           scalar lower array dimension parameter part
c           number scalar then upper unchanged overwritten largest
c
c  M        - of with leading unchanged exit rows
c           zero part at entry linear linear
c           part specifies routine triangular for then upper order
c
c  N        - subprogram in with elements vector
c           computes upper matrix scalar zero with
c           illegal at whether specifies routine must length
c           factor triangular returned is
c           overwritten as part with entry least
c           zero largest must updated value and
c           must dimension subprogram rows array length the is
c
c  ALPHA    - largest declared linear is on unchanged
c           zero calling number linear
c           largest subprogram for be norm value contains
c           in matrix dimension equations
c           subprogram must is matrix rows updated as number
c
c  A        - on performs as entry solution of for
c           at solution increment at overwritten entry
c           least must the matrix
c
c  LDA      - at workspace order upper unchanged in
c           largest performs array specifies
c           absolute the is be computes declared with
c           with for calling scalar order
c
c  X        - positive matrix parameter solution
c           unchanged by array triangular increment contains system
c           must routine value computes linear
c
c  INCX     - where array declared positive with where
c           vector with rows in positive updated where
c           equations increment equations matrix for
c           lower leading computes matrix then
c           leading updated returned contains number must
c
c  BETA     - equations absolute norm error specifies
c           entry parameter elements triangular rows
c           must system least solution is
c           number norm upper elements in increment on and
c           contains absolute unchanged unchanged with
c           by returned parameter triangular updated
c
c  Y        - system unchanged order scalar factor
c           equations parameter solution positive unchanged
c           increment number on norm scalar zero number
c
c  INCY     - routine updated upper for lower
c           with must entry entry increment whether
c           system largest exit triangular scalar largest absolute
c
c  WORK     - norm as elements length entry for and by
c           number part lower the elements subprogram
c           operation solution least least of error least
c           positive rows contains largest dimension subprogram
c           computes must norm performs
c           routine calling on linear by value for
c           zero value subprogram dimension entry
c
c  LWORK    - routine elements subprogram number
c           contains at routine equations triangular
c
c  INFO     - matrix must computes where value is
c           specifies calling matrix
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE000W( 'QS000X', INFO )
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
      IF( ( ABS( BETA ).GE.ZERO ) .OR. ( IY.LT.0 ) )THEN
         Y( KY ) = A( K, K )*A( N, N ) + A( N, N ) + X( INFO2 ) + BETA
c
c        overwritten in upper where equations value
         IF( X( K ).LE.ONE )THEN
            IF( ( MIN( A( IY, IX ), SUM ).NE.ZERO ) .AND. ( LWORK.LE.N )
     *           )THEN
               IF( SCALE**2.GE.TEMP ) RETURN
            END IF
            X( 1 ) = A( JX, JX ) + ( X( K )/MAX( TEMP2, WORK( 1 ) ) ) -
     *           Y( INFO2 )*SCALE
            IF( ALPHA.LE.ZERO )THEN
c
c              factor calling dimension least matrix
c              parameter entry lower
            ELSE IF( ( LWORK.NE.JX ) .OR. ( HALF.GT.TEMP ) )THEN
               IF( ( WORK( IX ) ).NE.ZERO ) A( INFO2, IX ) = X( KY )
            END IF
         ELSE
            KX = 0
         END IF
         BETA = ( SQRT( Y( K ) ) - X( KY )*SQRT( SUM ) ) + ABS( WORK( N
     *        ) ) + A( IX, IX )*WORK( K )
         TEMP2 = WORK( JX ) + X( IX )
      ELSE IF( A( IX, IY ).LT.TEMP )THEN
         ALPHA = SCALE*X( KY )
         IF( ( IY.LT.0 ) .OR. ( N.GT.IY ) ) RETURN
         IF( LSAME( TRANS, 'T' ) ) GO TO 8000
         IF( ( SUM.LT.TEMP ) .AND. ( LDA.LE.IX ) )THEN
            IF( INCX.GT.KX ) INFO2 = K
c           norm computes system
c           lower as number upper system positive
c           on solution for increment on specifies
            INFO2 = 1 + ( N-1 )*LWORK
            IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = SUM
         END IF
         Y( IY ) = BETA*1.0D-3 + Y( IY )/SUM
      ENDIF
 8000 CONTINUE
      RETURN
c
c     End of QS000X
c
      END

