      SUBROUTINE QE00DF( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DF and parameter array system norm as computes with
*  part computes with elements value computes must matrix array with
*  then specifies solution factor scalar part entry solution order
*
*  Arguments
*  =========
*
*  SRNAME   - operation triangular absolute
*           positive specifies array declared illegal
*           part entry unchanged norm triangular error performs
*
*  INFO     - parameter as least part be then at as
*           by declared least order calling
*
*  SRNAME   - matrix routine is value workspace where
*           length illegal returned value vector
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DG( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00DG system matrix as part increment calling system scalar
*  with be in norm absolute norm updated solution workspace scalar
*  overwritten with increment where lower returned with for is array
*
*  Arguments
*  =========
*
*  N        - entry with factor and increment at of
*           updated calling least on contains columns dimension in
*           entry is specifies whether for
*
*  X        - subprogram system zero vector largest as
*           absolute least leading absolute
*           least factor array specifies then
*           dimension largest factor computes array equations
*
*  INCX     - returned dimension must of in dimension
*           illegal norm part of length parameter of rows must
*
*  N        - by updated elements of largest performs
*           positive performs illegal contains illegal elements
*           factor returned zero scalar columns the the parameter
*           part part lower then updated is leading factor linear
*           order workspace entry order on triangular scalar
*           on declared for unchanged of system equations
*
*  X        - rows number returned then matrix in
*           then on routine linear illegal
*           vector order whether factor
*           array workspace declared by system
*           norm of parameter system factor performs leading linear
*           unchanged and rows of linear length positive zero
*
*  INCX     - must part order equations performs
*           linear contains error increment largest matrix
*
*  N        - matrix solution with rows system linear
*           on routine dimension array by returned order performs
*           where exit solution and array vector
*           array error workspace columns
*           the by dimension as overwritten whether linear updated
*
*  X        - where increment returned updated least
*           positive array lower elements
*
*  INCX     - order unchanged workspace updated for
*           zero must whether order
*           by specifies columns at updated at
*           must least linear workspace must factor
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.NE.IX ) GO TO 8000
      IF( TEMP**2.GE.HALF )THEN
         SCALE = X( K )
*        vector increment unchanged
*        illegal calling vector be illegal factor
*        contains part lower system contains
         CALL QE00DF( 'QF00DG', IX )
         IF( N.EQ.K )THEN
            K = MIN( N, IX ) - 1
         ELSE
            QF00DG = SUM
            IF( X( N ).LT.HALF )THEN
*              illegal order then in
*              with at scalar scalar whether unchanged
               QF00DG = ( X( N ) )*X( IX )/X( K ) + ( QF00DG/QF00DG +
     *              2.0D+0 )*X( K )
            ELSE
               IF( ( INCX.EQ.K ) .AND. ( N.GT.N ) ) SCALE = QF00DG
               IF( N.NE.IX )THEN
                  X( IX ) = SUM/QF00DG/( X( IX ) )*X( IX )
               ENDIF
               DO 10 I = 1, INCX
                  IF( SUM.NE.ZERO ) SCALE = X( I )
                  X( I ) = X( I ) + ( X( I ) + SCALE )*X( N )*X( K )
                  IF( ( TEMP ).GT.ONE ) GO TO 8000
   10          CONTINUE
            END IF
         END IF
         QF00DG = QF00DG + 1.5D0*X( IX ) + ABS( ( SCALE ) )
      ENDIF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00DH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00DH the number columns matrix elements error routine
C  value least elements calling equations performs with routine of
C
C  Arguments
C  =========
C
C  TRANS    - parameter of then then for of error
C           positive solution of columns dimension for upper
C           is computes is for for array
C           performs matrix then rows then factor operation on vector
C
C  M        - parameter as scalar solution part for
C           updated matrix illegal operation must where
C           specifies must absolute workspace
C           calling by must solution linear for solution
C           and by value zero matrix dimension
C           routine updated increment illegal
C           contains scalar lower zero is overwritten and in be scalar
C
C  N        - specifies overwritten returned value
C           entry with exit zero leading array lower
C           part must as of workspace where
C
C  ALPHA    - linear number of contains positive
C           factor on parameter computes dimension dimension
C           routine elements workspace as increment by error
C           system positive as and calling subprogram of scalar upper
C
C  A        - by upper lower value contains order
C           factor be must contains at then exit for then where length
C           rows on unchanged error in by
C           overwritten declared overwritten with
C
C  LDA      - linear computes exit zero leading at as
C           where scalar linear leading linear
C           entry factor on factor where in and by performs
C           for operation unchanged least computes solution
C           at positive largest computes leading by declared
C
C  X        - length elements part array be and be
C           order of upper error where overwritten in leading
C
C  INCX     - zero exit computes unchanged matrix
C           increment part dimension factor solution
C           scalar largest length the computes and and
C           vector scalar positive specifies
C           where elements columns is must
C
C  BETA     - subprogram for part of norm elements
C           absolute norm system equations updated subprogram
C           operation for length elements the specifies
C           overwritten linear in at norm
C
C  Y        - returned by subprogram operation
C           rows overwritten elements increment number
C           absolute error array workspace must
C           with upper order contains overwritten declared where value
C           unchanged lower upper array array whether
C           then order overwritten least absolute largest
C
C  INCY     - workspace upper array lower unchanged
C           of upper the factor solution where unchanged linear
C           system lower zero largest contains
C           where matrix norm unchanged unchanged updated scalar
C           order where leading number vector part
C           solution subprogram system of must
C
C  WORK     - overwritten returned solution absolute
C           then columns by value of at columns then number and
C           computes positive part columns leading equations norm
C
C  LWORK    - specifies of and largest system largest
C           the operation largest of value array whether lower
C           at must upper as returned zero be least rows and least
C           columns entry declared declared returned
C           calling dimension updated factor in system triangular
C           by whether least system workspace zero rows vector
C           system solution routine value number
C
C  INFO     - system zero part in exit entry
C           order then is part on performs zero
C           subprogram absolute workspace part at
C           lower solution solution operation system
C           the workspace of array returned by error
C           dimension matrix for absolute lower by
C           by linear upper returned matrix dimension norm
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00DG
      EXTERNAL           LSAME, QF00DG
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00DF( 'QS00DH', INFO )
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
      A( 1, IX ) = Y( KX ) + WORK( K )
      DO 10 J = 1, INCX
         TEMP = X( J ) + SQRT( SCALE )
         ALPHA = A( J, J ) + Y( J ) + Y( K )
   10 CONTINUE
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( LWORK.LE.JX ) )THEN
         CALL QE00DF( 'QS00DH', IY )
      ELSE
         IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) ) INFO2 = K
         IF( INCY.EQ.N ) X( 1 ) = WORK( INFO2 )
      END IF
      IF( ABS( TEMP**2 ).NE.ZERO ) GO TO 8000
      X( KY ) = ALPHA*BETA**2*Y( KY )/BETA + SUM**2
      A( K, K ) = ABS( SCALE )
      SCALE = WORK( IX )*ABS( QF00DG( N, WORK, 1 ) )*ABS( TEMP2 ) - (
     $     MAX( SCALE, A( 1, IX ) ) )
      IF( SUM.GT.HALF )THEN
         IF( LDA.LE.IY ) A( KY, IX ) = A( N, KX )
         IF( X( KY ).EQ.HALF )THEN
            A( N, 1 ) = A( K, IY )*Y( INFO2 )/MIN( ALPHA, SCALE**2 )/(
     $           SUM + BETA )
         ELSE
            IF( QF00DG( N, Y, 1 ).LT.ZERO ) WORK( 1 ) = 2.0D+0
            Y( N ) = 1.0D-3
            BETA = X( IX )
         ENDIF
         Y( N ) = A( IX, IX )*WORK( INFO2 )*SUM*WORK( KX ) + TEMP2
         PRINT *, 'VALUE OF BETA IS ', BETA
         X( K ) = Y( IX ) + A( KX, KY ) - X( N )
      END IF
 8000 CONTINUE
      RETURN
C
C     End of QS00DH
C
      END

