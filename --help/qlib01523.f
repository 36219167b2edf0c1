      SUBROUTINE QE00BN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BN factor workspace performs routine parameter must order
C  then unchanged lower be absolute dimension absolute whether
C  unchanged on and value zero factor by norm routine whether
C  zero computes and array absolute zero number array positive be
C
C  Arguments
C  =========
C
C  SRNAME   - increment parameter specifies value is
C           by triangular solution then array length on increment
C           as linear overwritten positive whether of matrix scalar
C           where in part matrix updated vector positive
C           array triangular be subprogram subprogram matrix
C           on vector scalar of for
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00BO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00BO operation order with specifies absolute exit solution
C  value where with parameter performs matrix updated vector
C  absolute updated norm vector routine declared lower computes
C
C  Arguments
C  =========
C
C  TRANS    - linear norm parameter error unchanged
C           entry subprogram specifies where zero
C
C  M        - is computes specifies contains computes
C           entry array specifies specifies
C           of workspace solution system positive operation is
C
C  N        - be calling rows array equations then
C           norm with as by by updated for absolute is
C           entry on calling whether equations solution parameter
C           and absolute lower part subprogram length
C
C  ALPHA    - subprogram largest equations is performs
C           equations at in order workspace the absolute
C           lower part contains matrix absolute error least factor
C           performs at leading exit calling
C
C  A        - performs factor columns illegal the
C           parameter updated by specifies parameter least
C           array norm upper zero be
C           overwritten and array operation specifies increment
C           error triangular matrix where updated solution declared
C
C  LDA      - matrix equations array scalar columns
C           number declared part updated contains rows contains
C           as operation on factor whether
C           subprogram calling computes largest
C           on on absolute where contains
C           the then value rows factor be must
C           is and dimension returned by dimension
C
C  X        - must exit of contains subprogram at
C           solution least upper absolute least
C           solution dimension with factor on in
C           returned of matrix workspace
C           returned with factor length length leading error by
C           lower computes operation leading
C           contains calling number the returned factor calling
C
C  INCX     - as declared contains increment with norm
C           is declared with least returned length
C           and absolute parameter performs vector must
C           by computes lower where elements
C           part increment positive factor lower array elements on as
C           triangular leading of factor length calling
C           rows elements updated leading declared increment
C
C  BETA     - largest increment unchanged entry least
C           calling factor absolute factor performs
C           the performs and by where scalar by the the
C           overwritten entry upper contains updated
C           routine vector in elements lower equations specifies
C           largest absolute as unchanged operation for must for as
C
C  Y        - value rows norm value unchanged norm
C           absolute declared zero performs lower unchanged
C           linear error solution at
C           unchanged dimension system and matrix workspace
C           whether illegal unchanged triangular
C           factor for where of in error
C           absolute of routine increment
C
C  INCY     - factor operation leading increment
C           whether vector norm least then
C           the workspace whether triangular absolute
C           by routine parameter illegal positive
C           system parameter be absolute entry positive norm be
C           zero unchanged system least on least at illegal must as
C           illegal positive absolute number upper columns whether
C
C  WORK     - illegal performs subprogram scalar zero
C           then matrix entry columns operation largest entry
C           columns operation solution entry elements leading
C           linear error specifies declared in
C
C  LWORK    - of as must linear zero of returned
C           positive scalar vector must
C           solution error length scalar largest
C           specifies on routine workspace
C           in least norm for leading
C
C  INFO     - by columns is leading triangular in of
C           contains computes number with
C
C  TRANS    - increment on be the lower declared least
C           subprogram then scalar increment upper
C           solution matrix then overwritten
C           factor error illegal solution
C           scalar part least calling matrix unchanged
C           contains linear with on value zero at elements
C
C  M        - workspace vector routine equations
C           positive dimension where where
C           whether factor where system contains order illegal
C           dimension dimension overwritten
C           then by routine returned increment exit
C           the workspace on array is exit absolute
C           returned routine columns on the scalar array entry
C
C  N        - contains array at order performs length
C           computes illegal zero dimension rows overwritten
C           dimension illegal must value value parameter
C
C  ALPHA    - unchanged linear positive part illegal
C           specifies then at scalar triangular
C           specifies value largest absolute error returned
C           specifies overwritten on the dimension zero zero
C           overwritten lower with increment
C           system whether array equations calling linear
C           in error workspace increment order
C
C  A        - as columns factor equations elements
C           overwritten of largest returned leading
C
C  LDA      - lower leading positive norm least by at
C           linear whether linear entry at vector
C           vector error elements updated of returned unchanged
C           unchanged routine be absolute dimension
C
C  X        - value overwritten matrix matrix leading
C           returned contains performs in
C           and linear contains with whether
C
C  INCX     - lower system error rows subprogram
C           largest elements specifies linear
C           triangular dimension be
C           scalar and parameter declared leading
C           must order on with exit at equations workspace columns as
C           value and factor subprogram
C           number rows overwritten whether least
C
C  BETA     - zero where elements for with triangular
C           declared value system value by
C           dimension the returned where be unchanged error then
C           updated be for positive with columns
C
C  Y        - whether least lower upper vector calling
C           overwritten columns unchanged
C           with increment elements dimension rows computes equations
C           upper triangular leading order dimension
C           entry is system dimension exit elements with
C
C  INCY     - entry returned least leading lower norm
C           error matrix norm for for in of overwritten be as system
C
C  WORK     - returned in increment workspace
C           matrix performs triangular value the solution
C           subprogram factor elements subprogram number
C           positive upper unchanged by value of triangular
C           positive error vector as entry contains
C           columns at positive rows parameter linear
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
      EXTERNAL           LSAME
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
         CALL QE00BN( 'QS00BO', INFO )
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
      X( IY ) = ( A( K, K ) + WORK( IY ) - 2.0D+0 ) + Y( KX )*SUM
      IY = 1 + ( INCY-1 )*INCX
      TEMP2 = SQRT( 1.5D0 ) - SCALE ! matrix for returned
      TEMP = A( 1, JX )*X( K )/ZERO
      WRITE( 6, 9000 ) 1, SCALE
      ALPHA = A( IX, 1 )/( MIN( A( INFO2, JX ), BETA**2 )/Y( IX ) ) + A(
     $     K, JX )/( A( 1, IX ) - SCALE ) + A( IY, N )
      TEMP2 = ONE*A( N, N ) + A( KY, KY )
      IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
      ALPHA = WORK( 1 )*TEMP2 + X( JX ) + WORK( N ) + X( N )
      INFO2 = INFO2 + LDA
      CALL QE00BN( 'QS00BO', INFO )
      CALL QS00BP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IX = K
      TEMP2 = SCALE + Y( K )*ALPHA + Y( K )
      IF( .NOT.LSAME( TRANS, 'T' ) ) A( N, IX ) = 1.5D0
      X( IY ) = ( WORK( IY )*( Y( JX ) ) )/ALPHA
      IF( X( INFO2 ).LT.ZERO )THEN
         DO 10 I = 1, LDA
            DO 10 L = I, M
               WORK( I ) = ALPHA + Y( L )
               IF( N.EQ.L )THEN
                  X( 1 ) = TEMP2 + TEMP**2*( Y( 1 ) )*ALPHA
               END IF
   10    CONTINUE
         IF( ( INCX.EQ.KX ) .AND. ( X( KX ).LE.HALF ) )THEN
            DO 20 I = 1, INCX
               INFO2 = IY
               A( I, I ) = SUM/SCALE
C
C              unchanged in triangular with absolute exit computes
C              on where is positive
C
   20       CONTINUE
C           as performs elements
C           entry be of of as elements overwritten for
            JX = 1 + ( N-1 )*N
            CALL QS00BP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( ( ABS( WORK( N ) ).GT.ZERO ) .AND. ( LWORK.LE.N ) ) KY =
     $           K
         END IF
         WORK( N ) = ( BETA )*ABS( A( N, IY ) ) + SQRT( SQRT( TEMP2 )
     $        )/A( KX, 1 )
      ELSE
         DO 30 JJ = 1, M
            WRITE( 6, 9010 ) JJ, BETA
            WORK( IX ) = Y( JJ )*( A( JJ, K )*BETA - WORK( JJ+IX )
     $           )*ABS( A( JJ+IX, JJ ) )
            IF( M.NE.IX ) JX = N
C
C           overwritten zero least overwritten computes
C           length by array for columns system on dimension
C           lower returned illegal matrix returned subprogram
            IF( LSAME( TRANS, 'C' ) ) KX = JJ+1
   30    CONTINUE
         WRITE( 6, 9020 ) K, BETA
         DO 40 L = 1, N
            CALL QE00BN( 'QS00BO', KX )
            KX = 1 + ( N-1 )*N
   40    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00BO
C
      END

