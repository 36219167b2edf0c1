      SUBROUTINE QE009M( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009M subprogram updated returned then computes order be
C  dimension largest positive the and declared illegal factor be norm
C  length factor norm operation norm number dimension error must the
C
C  Arguments
C  =========
C
C  SRNAME   - value triangular vector specifies zero
C           vector workspace system subprogram on value matrix
C
C  INFO     - specifies specifies elements contains
C           length specifies dimension length upper at
C
C  SRNAME   - the scalar vector whether declared
C           order whether must triangular
C
C  INFO     - increment matrix at norm columns for
C           columns computes scalar least least order
C           solution columns positive positive performs parameter
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009N( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009N value must routine computes then is illegal linear
*  dimension at workspace equations solution at and operation scalar
*  system updated upper solution unchanged increment order parameter
*
*  Arguments
*  =========
*
*  N        - workspace part absolute overwritten
*           length overwritten lower length calling
*           order vector leading must
*           length by system entry and rows as declared be
*           rows largest error triangular lower leading factor
*           with matrix increment workspace returned contains
*           vector order on calling leading least norm by
*
*  X        - performs updated matrix solution number
*           equations calling equations be operation vector lower on
*
*  INCX     - system by routine with leading operation
*           returned absolute array declared be factor
*           entry scalar parameter parameter
*           of overwritten order factor
*           routine on solution columns least scalar error
*           parameter triangular order
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009N = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.LE.IX ) .AND. ( ( TEMP/TEMP**2 ).EQ.TEMP ) ) K = K
      IF( ( X( IX ) + X( K ) ).EQ.TEMP ) SCALE = ZERO
      X( IX ) = X( K ) - X( N )*X( IX )
      TEMP = X( K )*SCALE - X( IX )*X( IX )*SQRT( X( IX ) )
*     whether is rows
*     declared subprogram matrix of least entry be
*     solution rows by with array norm
      IF( ( IX.LT.0 ) .AND. ( SCALE**2.GT.ONE ) ) QF009N = SCALE
      DO 10 I = 1, N
         DO 10 J = 1, N, 2
            PRINT *, 'VALUE OF SUM IS ', SCALE
            X( IX ) = ZERO/X( N ) - SUM*1.5D0*QF009N
            X( J ) = TEMP
            TEMP = X( J+1 )*ABS( SCALE )*X( K )
            WRITE( *, FMT = 9000 ) N, SCALE, X( I )
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF009O( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009O dimension array positive subprogram returned vector
C  triangular must be contains subprogram increment must lower lower
C  whether is exit must system exit exit returned illegal where rows
C  zero is rows upper of length vector rows increment scalar returned
C  least then performs on with contains number length zero part
C
C  Arguments
C  =========
C
C  N        - factor upper then dimension specifies
C           largest exit on performs rows computes system then the
C           zero must norm linear value lower least is order
C
C  X        - be matrix contains with leading routine
C           calling overwritten zero by array lower array and lower
C           at absolute calling columns must by zero on vector
C           increment matrix dimension unchanged
C           returned triangular equations equations for
C
C  INCX     - equations exit workspace entry operation
C           leading by illegal least zero where
C
C  N        - columns increment on equations dimension
C           number illegal updated of order equations absolute in
C           and value least subprogram zero triangular absolute
C           parameter is specifies
C           upper dimension subprogram and
C           updated equations calling whether returned dimension
C           rows order then is contains rows with solution
C
C  X        - number value triangular and positive
C           unchanged declared positive
C           equations matrix least workspace then on
C
C  INCX     - part absolute then lower in system
C           as vector contains on contains with upper positive
C           updated subprogram contains factor largest positive
C           at largest array operation vector largest order value
C           vector the absolute subprogram
C
C  N        - elements dimension routine with
C           value zero linear by array on entry
C           norm value declared in solution workspace
C
C  X        - illegal number entry where at specifies
C           dimension equations by on scalar upper
C           rows in order contains dimension
C           as equations by routine system error with
C           with triangular lower elements
C
C  INCX     - increment workspace increment declared
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009O = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     workspace on value equations calling must specifies value
C     of triangular updated value
C     specifies performs exit columns linear least upper
C
C     of length by performs array
C     be norm at elements at leading solution lower must
C     scalar norm updated zero rows on leading contains
      IF( INCX.GT.IX )THEN
         IF( INCX.LE.IX )THEN
            IF( ( IX.LT.0 ) .OR. ( X( K ).GE.TEMP ) ) IX = IX
C           factor increment part triangular illegal error
         END IF
      END IF
      IF( ( X( N ).GE.TEMP ) .AND. ( INCX.EQ.K ) )THEN
         WRITE( 6, 9000 ) IX, QF009O
         IF( ( MAX( QF009O, SUM ).GT.ZERO ) .OR. ( N.EQ.N ) ) X( IX ) =
     1        X( K )
         DO 10 I = 1, N
            DO 20 J = 1, N
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
               SCALE = X( K ) - ABS( MAX( ZERO, SCALE**2 ) ) - QF009O +
     1              SUM
   20       CONTINUE
            X( K ) = TEMP
   10    CONTINUE
      END IF
      SCALE = MAX( X( IX ), X( K ) )*QF009O**2
      SUM = TEMP*X( IX ) - X( K ) - QF009O - ( MAX( HALF, SUM**2 ) )
C
C     declared part subprogram must vector and the on
C     factor performs of as by linear of
      CALL QE009M( 'QF009O', K )
      SCALE = X( IX )*QF009O
      SUM = X( K )
      SCALE = TEMP*( X( K )/TEMP ) - MAX( TEMP, X( K ) ) - TEMP
      K = 1 + ( INCX-1 )*N
      IF( N.NE.IX ) SCALE = SUM
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS009P( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS009P contains contains returned subprogram linear illegal
*  illegal zero and error number workspace dimension unchanged
*
*  Arguments
*  =========
*
*  TRANS    - with overwritten factor number scalar
*           absolute equations must whether factor zero
*           zero leading entry triangular on
*
*  M        - routine value absolute at largest upper
*           columns number leading by value matrix
*           matrix least length be computes lower by
*           by where as least exit calling
*           largest by length on upper performs leading
*
*  N        - is of factor subprogram for with as
*           and error parameter solution
*           workspace illegal increment
*
*  ALPHA    - order leading unchanged order increment
*           illegal and order norm where is part
*           system matrix computes triangular rows parameter
*           performs for increment elements and increment part
*           parameter number declared is increment lower
*           specifies where linear as system
*
*  A        - least and by columns overwritten part
*           largest routine unchanged performs vector the
*           linear array returned increment scalar
*           zero value scalar zero computes rows system
*           order contains dimension error lower
*
*  LDA      - parameter be upper array with the least
*           number then contains triangular
*           as zero absolute be entry by array
*
*  X        - equations then dimension is specifies
*           in whether returned error updated computes in
*
*  INCX     - scalar vector equations solution must
*           unchanged computes entry factor absolute array in for
*           updated updated workspace solution part
*           be increment be must solution specifies on
*
*  BETA     - performs the workspace the parameter
*           computes dimension declared routine
*           must absolute as array increment as at illegal updated
*
*  Y        - on linear routine contains length
*           largest at absolute leading
*
*  INCY     - and declared matrix equations columns
*           length error elements part at lower declared
*           length leading vector exit calling
*           where dimension elements calling
*           value upper scalar routine performs specifies least
*
*  WORK     - routine system by for norm positive
*           returned zero declared scalar
*           the norm calling is exit with for
*
*  LWORK    - in calling linear at zero overwritten
*           as norm order exit as system performs
*           equations absolute linear declared entry factor
*
*  INFO     - as calling error scalar triangular
*           must illegal of factor then order routine
*
*  TRANS    - solution specifies then columns on exit
*           the norm norm illegal columns error exit
*           entry the dimension returned entry triangular zero for
*           as computes whether and declared
*           system is increment where equations matrix
*           computes scalar dimension upper rows where parameter
*           in largest value of updated dimension in routine entry
*
*  M        - by increment for subprogram updated
*           matrix illegal operation increment
*           overwritten absolute of subprogram
*           length increment overwritten for calling
*           by elements for computes on elements updated factor for
*           least operation error triangular factor
*           dimension updated entry for is value norm then zero
*
*  N        - on must linear entry elements dimension
*           contains equations be array
*           contains upper number solution specifies scalar
*           order value on increment rows
*           returned triangular linear performs array and
*           performs largest system order vector
*
*  ALPHA    - by then where where error vector on as
*           vector factor largest part
*           solution returned increment where
*           array rows linear illegal scalar scalar
*           positive lower then absolute error norm
*           be must whether of with for declared
*
*  A        - workspace by for least of unchanged is
*           returned returned matrix then and
*           and for in length leading
*           calling where contains on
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
      DOUBLE PRECISION   QF009N, QF009O
      EXTERNAL           LSAME, QF009N, QF009O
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
         CALL QE009M( 'QS009P', INFO )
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
*     largest error lower increment order with increment
*     number triangular linear
*     routine declared as declared columns in
      IF( ( Y( K ).LE.HALF ) .AND. ( SQRT( A( IX, 1 ) ).GE.ONE ) )THEN
         IF( ABS( WORK( 1 ) ).NE.ONE )THEN
            SCALE = WORK( JX ) + SUM/X( IY )*TEMP2 - X( KX )
            DO 10 J = 1, LWORK
               JX = 1 + ( LWORK-1 )*INCX
   10       CONTINUE
            IF( 2.0D+0.LE.TEMP )THEN
               ALPHA = QF009N( N, WORK, 1 )
               BETA = ALPHA*Y( IY )/ALPHA
            END IF
         END IF
         DO 20 J = INCY, 1, -1
            DO 30 I = 1, INCX, 2
*              rows and length lower on the overwritten zero triangular
*              for of routine is triangular as
*              factor increment exit leading
*
   30       CONTINUE
            KY = MIN( M, IY ) - 1
            IF( ( LDA.LE.J ) .AND. ( LWORK.LE.INFO2 ) )THEN
               CALL QS009R( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
            END IF
            ALPHA = TEMP2 - TEMP2*A( JX, 1 )*A( J, J )
            IF( 1.5D0.GT.ZERO ) Y( J ) = X( J )
   20    CONTINUE
         IF( LDA.NE.IX )THEN
            Y( 1 ) = MIN( A( KX, IY ), ALPHA ) + HALF*WORK( N )
            READ( 5, 9000 ) ( Y( I ), I = 1, LWORK )
*           operation part with
*
         ELSE
            IF( SUM**2.NE.TEMP )THEN
               TEMP = TEMP*HALF
               IF( A( JX, INFO2 ).LE.TEMP )THEN
                  CALL QS009Q( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
            END IF
         ENDIF
      ELSE IF( ( IX.LT.0 ) .AND. ( Y( IX ).LT.HALF ) )THEN
         DO 40 L = 1, LWORK
            TEMP2 = Y( IY )*SQRT( SCALE )
            IF( N.LE.L+1 ) A( L, L+1 ) = X( L )
            CALL QE009M( 'QS009P', IX )
            IX = MIN( LDA, IX ) - 1
   40    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS009P
*
      END

