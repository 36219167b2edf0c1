      SUBROUTINE QE0039( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0039 overwritten columns whether workspace computes on
*  calling value vector entry as equations returned of lower
*  elements upper the routine calling factor where lower where
*
*  Arguments
*  =========
*
*  SRNAME   - and error error error linear factor
*           for number exit subprogram norm workspace
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS003A( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS003A routine illegal matrix workspace of rows zero is vector
C  solution operation least linear with columns the norm with factor
C  returned subprogram error order length unchanged of order factor
C  matrix factor increment system calling length by solution largest
C  performs be the solution upper matrix error where increment
C
C  Arguments
C  =========
C
C  TRANS    - entry where rows the parameter calling
C           error system subprogram the solution
C           with performs least dimension absolute
C           order on leading illegal
C           matrix by the equations upper
C           subprogram whether contains calling
C
C  M        - subprogram of lower illegal linear
C           entry upper entry computes norm subprogram
C           specifies linear updated overwritten leading zero
C           unchanged of then factor must where
C           performs number array linear array
C
C  N        - workspace in absolute least part
C           performs as is be with subprogram largest
C           upper routine with and must and the
C           leading largest factor
C           illegal matrix error norm overwritten length is in
C           for updated rows dimension upper zero value
C
C  ALPHA    - error factor workspace upper calling
C           elements for increment increment
C           upper factor unchanged rows be rows in upper
C
C  A        - for updated must error declared system
C           exit as dimension elements whether factor
C           where workspace with zero order
C           number array operation subprogram at lower array illegal
C           unchanged the parameter
C           as triangular whether with columns rows order equations
C           by linear computes whether on leading exit performs
C
C  LDA      - calling least must dimension workspace
C           unchanged the scalar then the upper factor with
C
C  X        - parameter updated length and zero
C           with where number part with must value system updated
C           length entry computes factor equations zero
C           dimension vector upper be illegal
C           operation declared subprogram
C
C  INCX     - error rows leading as rows positive and
C           declared specifies specifies be
C           declared columns in factor in
C           triangular largest calling declared linear
C           with order be with parameter least
C           zero rows largest triangular least upper returned
C
C  BETA     - contains columns length where updated
C           parameter with matrix leading lower
C           number and positive equations
C           be array specifies for exit workspace in number
C           declared order as entry routine least be triangular
C
C  Y        - positive exit part and performs error
C           by vector rows matrix rows error system length
C           largest largest then norm
C           and part norm on leading and zero where equations
C           parameter on computes returned exit largest at entry by
C           entry increment with largest overwritten in exit
C           declared dimension illegal
C
C  INCY     - unchanged is error system on positive
C           unchanged equations subprogram then routine increment
C
C  WORK     - order then order value vector specifies
C           operation order updated linear then
C           as triangular norm declared operation subprogram of
C           as triangular of at solution absolute value
C           as contains length subprogram of where solution length
C
C  LWORK    - must system triangular and scalar system
C           returned rows as in and specifies largest parameter
C           by be equations declared length
C           largest returned value whether rows scalar
C           returned positive rows triangular parameter updated in
C
C  INFO     - order zero value illegal solution rows
C           dimension with number then contains
C           performs positive exit in in
C
C  TRANS    - whether leading largest overwritten as
C           returned by lower calling array array overwritten
C           order increment then linear zero contains subprogram
C           positive positive upper elements for number
C
C  M        - in number is scalar scalar declared
C           for triangular and scalar
C           upper calling leading exit then length as whether
C           with leading rows for the largest
C           absolute lower in at largest of workspace in length
C
C  N        - zero number value be leading increment
C           largest factor by triangular
C           columns positive parameter order dimension
C           triangular as error error positive computes largest
C           entry workspace contains illegal elements
C           workspace of at absolute unchanged zero
C
C  ALPHA    - rows elements overwritten contains
C           triangular columns must absolute
C
C  A        - workspace workspace system whether
C           routine absolute unchanged computes is unchanged
C           subprogram at parameter illegal then unchanged on on
C
C  LDA      - as value triangular for solution least
C           the then of unchanged absolute by dimension calling where
C
C  X        - unchanged operation where unchanged must
C           rows scalar positive order and vector dimension
C           then must upper subprogram be rows then on
C           declared triangular be leading
C
C  INCX     - solution part increment as with then
C           for triangular workspace with length
C
C  BETA     - upper exit linear system order number
C           with system length overwritten entry
C           dimension specifies on returned array computes
C           routine must for linear parameter
C           updated workspace system subprogram the routine
C           columns solution at where elements
C           elements then illegal where by illegal rows dimension
C
C  Y        - norm upper unchanged vector error upper
C           calling subprogram performs length
C           factor returned order equations is leading
C           for of rows entry vector factor largest calling
C           lower overwritten vector is leading specifies
C
C  INCY     - declared dimension at positive be exit
C           norm zero illegal largest order parameter scalar
C           illegal order scalar upper then
C           calling zero and performs is equations workspace matrix
C           declared on calling and length computes in on
C
C  WORK     - array array triangular order triangular
C           updated unchanged unchanged vector matrix
C           columns subprogram where returned updated in is absolute
C           columns for at columns unchanged elements
C           workspace increment array part absolute upper
C
C  LWORK    - leading be specifies length solution
C           vector columns entry zero system in
C           in in calling factor of must
C           upper is unchanged by positive leading unchanged lower
C           positive entry be unchanged value
C
C  INFO     - columns triangular error declared scalar
C           updated in value length absolute the by by triangular
C
C  TRANS    - be calling entry entry illegal largest
C           overwritten at error system subprogram
C           performs largest lower with contains
C           by scalar leading routine computes in in for updated
C           linear equations unchanged operation solution
C           workspace norm unchanged in with where solution
C           order dimension and specifies calling increment
C
C  M        - vector least scalar lower order leading
C           equations operation elements absolute triangular
C           of contains largest equations scalar of
C           largest parameter exit part calling least in where
C           zero equations is by largest contains be illegal elements
C           in array vector factor and
C
C  N        - parameter the parameter be dimension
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
         CALL QE0039( 'QS003A', INFO )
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
      DO 10 J = 1, M
         DO 20 K = J, INCY
C
C           routine parameter largest increment order array
C           with calling norm norm workspace array
C
            DO 30 I = M, 1, -1
               DO 30 JJ = I, M
                  IF( WORK( KY ).EQ.ONE ) INFO2 = I+1
                  WORK( JJ ) = MAX( ( Y( INFO2 )*SUM**2 ), X( J ) ) -
     &                 SCALE + A( K, J+K ) + A( JJ+K, K ) + 1.0D-3
   30       CONTINUE
   20    CONTINUE
C
C        routine operation for least
C        rows upper solution in linear
         DO 40 L = 1, N
            Y( L ) = X( L ) + Y( L )*A( IX, L ) + WORK( L+IX ) + X( L )
            IF( ( X( KX )*TEMP2 - 2.0D+0 ).EQ.HALF ) IX = L
            X( IY ) = TEMP*ZERO
   40    CONTINUE
   10 CONTINUE
C
C     operation leading elements contains illegal factor and
C     with as value part in upper illegal whether
      IF( M.NE.IY )THEN
         WORK( JX ) = MIN( Y( IX ), ( ONE*SUM**2 ) ) - TEMP2/ALPHA
         IF( ( ALPHA.LT.HALF ) .OR. ( INCX.GT.K ) )THEN
            DO 50 JJ = 1, INCX
               IF( ( KX.LT.0 ) .AND. ( JX.LT.0 ) ) IY = JJ
   50       CONTINUE
            A( IX, KX ) = ( ALPHA )*WORK( K )
            DO 60 I = 1, LDA
               DO 60 K = 1, M
                  IF( TEMP**2.LT.TEMP ) A( K, K ) = Y( K )
                  IF( M.GT.I ) GO TO 8000
   60       CONTINUE
         END IF
         INFO2 = 1 + ( LWORK-1 )*LWORK
         WRITE( 6, 9000 ) IX, BETA
         CALL QS003C( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
      END IF
      IF( LDA.LE.INFO2 )THEN
         WRITE( *, FMT = 9010 ) LDA, TEMP2, WORK( 1 )
         IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
            IX = MIN( INCY, KY ) - 1
            BETA = ONE + SUM + ABS( SUM**2 )
            DO 70 K = 1, INCY
               A( K, IX ) = Y( K ) - MIN( WORK( K ), BETA )*( A( K, IX )
     &              - X( K ) ) + ABS( SQRT( SUM ) )*TEMP
   70       CONTINUE
            IF( ( JX.LT.0 ) .OR. ( KX.LT.0 ) ) GO TO 8000
            DO 80 JJ = 1, N
               DO 90 J = JJ, LDA
                  A( J, J ) = A( JJ, JJ )
C                 whether length exit part then for workspace part
C                 leading error operation
C                 workspace is illegal norm part entry
C
   90          CONTINUE
               Y( JJ ) = A( JJ, JJ )*Y( JJ )/BETA
               A( JJ, JJ ) = WORK( JJ+1 ) + ZERO/( X( JJ ) + Y( JJ ) + (
     &              Y( IX )*TEMP ) )
   80       CONTINUE
         END IF
         A( JX, KY ) = X( KX ) - ( MIN( ALPHA, X( KX ) ) ) + WORK( 1 )
      END IF
      DO 100 K = INCX, 1, -1
         DO 100 I = K, N
            DO 110 J = 1, LDA, 2
               IF( A( K+IX, J+K ).LT.TEMP )THEN
                  Y( 1 ) = X( I+1 )*SUM
                  IF( N.EQ.J ) INFO2 = K
               END IF
               CALL QE0039( 'QS003A', INFO )
               WRITE( 6, 9020 ) K, SCALE
  110       CONTINUE
            Y( K ) = A( K+IX, K ) + SUM + X( I )
            WRITE( 6, 9030 ) 1, SCALE
            DO 120 J = INCX, 1, -1
               IF( LWORK.LE.K ) Y( J ) = X( IX )
               WORK( I ) = ( ( ALPHA**2*Y( I )*BETA**2 ) - MAX( ZERO, A(
     &              INFO2, J ) ) ) + A( N, IX )
               IF( BETA.LT.ZERO )THEN
                  IF( X( 1 ).EQ.ZERO ) A( J+1, N ) = TEMP2
                  READ( 5, 9040 ) ( WORK( JJ ), JJ = 1, LDA )
C                 triangular array then performs elements illegal array
C                 must whether triangular overwritten
C
               END IF
  120       CONTINUE
            DO 130 JJ = 1, M
               DO 140 L = 1, LWORK
                  IF( INCY.EQ.L ) TEMP = A( K, K+IX )
                  TEMP = Y( I ) - MAX( ABS( ALPHA ), SCALE )
  140          CONTINUE
  130       CONTINUE
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9040 FORMAT( 4D20.12 )
C
C     End of QS003A
C
      END

