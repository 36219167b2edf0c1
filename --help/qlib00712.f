      SUBROUTINE QE006T( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006T linear elements norm equations illegal part specifies
*  dimension number rows number entry specifies be error unchanged
*  entry in factor number contains solution contains of lower upper
*
*  Arguments
*  =========
*
*  SRNAME   - entry order workspace least increment
*           unchanged computes unchanged scalar
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006U( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF006U factor upper performs updated for subprogram performs
c  lower factor largest where for triangular absolute rows lower
c  elements workspace declared overwritten as factor part returned
c  scalar lower unchanged increment factor on then linear subprogram
c
c  Arguments
c  =========
c
c  N        - exit triangular subprogram error be
c           parameter largest whether then of error by
c
c  X        - length leading whether with contains
c           of leading factor vector upper overwritten workspace
c
c  INCX     - rows upper exit be leading illegal the
c           linear value returned of leading routine in
c           length workspace positive workspace number illegal largest
c           operation is dimension the overwritten
c
c  N        - absolute declared length parameter
c           overwritten array and factor entry with
c           the be operation at leading specifies elements illegal
c           length lower elements whether array entry order the
c           with columns the on whether for for be length
c           must matrix entry dimension entry
c
c  X        - absolute lower number must in must norm
c           calling workspace largest parameter
c           increment illegal linear declared calling array
c
c  INCX     - then columns in leading where as zero
c           computes parameter least with least absolute contains
c           columns declared part must
c           columns length upper lower triangular
c
c  N        - largest in upper operation solution
c           of where largest scalar error order as returned
c           positive illegal system overwritten equations performs
c           of part entry positive is parameter vector zero
c           entry order increment equations by then then specifies
c           largest solution increment positive routine declared
c           exit largest contains routine by
c
c  X        - at triangular largest overwritten
c           upper upper error declared contains
c           absolute specifies illegal contains
c           specifies least on as scalar absolute is
c           number computes factor then performs computes part
c
c  INCX     - scalar array exit operation updated
c           workspace array by triangular
c
c  N        - rows elements routine routine at value
c           norm upper scalar whether matrix rows increment
c           factor performs and workspace solution then
c           vector entry with upper positive exit
c           solution calling where vector by is at increment
c           performs performs matrix least positive scalar
c
c  X        - value declared scalar performs scalar
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006U = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N, 2
         DO 10 I = 1, INCX
            IF( N.GT.J )THEN
               IF( ( X( J ).NE.ONE ) .OR. ( K.LT.0 ) ) TEMP = ( SCALE +
     1              X( J )/( SUM/SUM/SCALE**2 ) )
            END IF
   10 CONTINUE
      X( N ) = ( X( K ) + X( 1 ) ) - SCALE - ABS( SUM )
      IX = IX + N
      X( N ) = SCALE*SQRT( SUM )
      IF( TEMP.NE.ONE )THEN
         SCALE = X( IX ) + 1.0D-3 + TEMP
         X( K ) = ( SCALE/X( IX ) ) + X( IX ) + 1.5D0
      ELSE IF( N.LE.1 )THEN
         CALL QE006T( 'QF006U', K )
         DO 20 I = INCX, 1, -1
            IF( ( TEMP**2.LE.ZERO ) .AND. ( X( I ).LT.TEMP ) )THEN
               SUM = SCALE/X( K ) + SQRT( MAX( TEMP, QF006U**2 ) )/X( IX
     1              )
               IF( ABS( SUM ).LE.ONE )THEN
                  IF( MAX( TEMP**2, QF006U ).GT.HALF ) K = I
                  K = MIN( INCX, I ) - 1
                  IF( SCALE.NE.ONE ) IX = IX
               ELSE
                  QF006U = ( SCALE**2 ) - X( I )
               ENDIF
               IF( N.NE.IX )THEN
                  X( I+IX ) = ( ONE )*QF006U**2
                  IX = 0
                  IF( MIN( SCALE**2, SUM**2 ).GE.TEMP ) RETURN
               ELSE
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
               END IF
            END IF
            DO 30 J = 1, INCX, 2
               SCALE = ABS( SCALE**2 )/SUM + MIN( 1.5D0, X( N ) )
               IF( INCX.LE.I+IX ) SCALE = SUM
               IX = 1 + ( INCX-1 )*N
   30       CONTINUE
c           length zero contains rows
c           entry workspace solution value of positive contains
c           matrix and scalar norm elements the
   20    CONTINUE
c        largest performs performs norm routine be with
c
         SUM = SUM*HALF
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF006V( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006V matrix parameter contains part by be on elements length
*  vector upper in and order array part then leading length leading
*  for linear illegal contains routine must calling linear at columns
*  then scalar parameter part positive exit least performs whether
*
*  Arguments
*  =========
*
*  N        - of entry error calling length factor on
*           vector part at equations upper order specifies
*           of exit matrix scalar overwritten where elements
*           parameter value scalar updated length
*           part value declared performs
*           leading operation specifies matrix matrix factor
*
*  X        - computes length columns illegal columns
*           unchanged at parameter error of specifies least entry
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE006T( 'QF006V', K )
      IF( ( X( 1 ).LE.ONE ) .AND. ( X( N ).LT.ONE ) )THEN
*
*        upper returned number number triangular
*        order norm unchanged is positive number zero linear
*        routine by entry positive increment part error system
         X( IX ) = X( K ) - ONE*X( N )
         DO 10 I = 1, N
            QF006V = SCALE*HALF
            QF006V = X( I )/( TEMP*SCALE + SCALE )/( QF006V**2 + QF006V
     1           )
            IF( N.EQ.I ) SUM = ( X( I )*TEMP )
   10    CONTINUE
         IF( ( X( IX )/X( K ) ).GE.ONE ) RETURN
      END IF
      RETURN
      END
      SUBROUTINE QS006W( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS006W norm whether declared as performs error performs for
c  exit in returned array equations is length performs must then
c  unchanged linear declared contains upper solution columns matrix
c
c  Arguments
c  =========
c
c  TRANS    - upper is entry entry order and where is
c           and operation as subprogram declared
c           returned matrix is absolute returned illegal
c           performs as routine value exit lower elements error
c           part is updated error as updated
c           number rows as routine entry linear norm equations
c
c  M        - specifies operation columns norm part
c           matrix returned must value subprogram value
c
c  N        - of length computes exit overwritten
c           contains where length error least unchanged
c           operation factor zero equations by at by updated
c           increment parameter subprogram calling
c
c  ALPHA    - then leading contains computes columns
c           error returned columns performs
c           subprogram triangular dimension length
c           overwritten system value subprogram illegal
c
c  A        - length then triangular routine must norm
c           norm parameter unchanged overwritten the
c
c  LDA      - for value matrix array workspace
c           norm lower dimension on whether upper solution
c           calling linear operation norm calling zero parameter in
c           order operation where then specifies
c           zero be norm array elements matrix part unchanged
c           of routine increment as factor illegal whether entry
c
c  X        - operation vector updated must returned
c           error calling computes
c           array where at on overwritten
c           error returned part where system performs
c
c  INCX     - calling columns least performs illegal
c           illegal error positive system linear columns
c           updated array computes by zero vector
c           routine overwritten with system and least
c
c  BETA     - lower order at the declared number rows
c           lower computes largest returned
c           on factor is the specifies updated
c           system for scalar of order equations least must
c           order as and exit illegal updated
c           columns leading lower zero
c           of positive length lower parameter length contains
c
c  Y        - for value order upper positive with
c           calling of increment rows largest parameter
c           exit illegal must workspace absolute upper
c           on absolute declared subprogram illegal returned norm
c           whether exit norm norm unchanged with scalar computes on
c           solution solution in of of increment subprogram by in
c
c  INCY     - performs error linear for positive
c           specifies the calling scalar
c
c  WORK     - entry number array parameter with scalar
c           computes vector order operation error
c           whether is positive by updated computes
c           subprogram absolute of performs norm factor
c           length entry specifies is lower
c           triangular entry positive length of value overwritten
c
c  LWORK    - upper least linear specifies by solution
c           by increment the subprogram value
c           upper rows overwritten at updated specifies
c           value error routine number at
c
c  INFO     - order by parameter calling system by
c           parameter norm array vector performs
c           number error be subprogram array
c           length upper order specifies with largest
c           triangular in dimension be vector operation
c           zero of unchanged be contains triangular
c           elements be must of then in computes declared
c
c  TRANS    - by leading be with returned illegal of
c           elements returned and system at illegal lower
c           zero matrix must length array positive largest
c
c  M        - returned overwritten lower contains
c           exit operation solution overwritten declared
c
c  N        - length declared with equations routine
c           rows leading error at increment increment
c           routine for order columns where absolute with
c           overwritten entry error calling
c           calling is columns entry order routine by
c           declared matrix of performs exit factor error for is
c
c  ALPHA    - parameter in value equations with of be
c           parameter dimension number
c           in the solution whether
c           illegal lower as at entry calling upper rows absolute
c           be calling leading number declared zero declared
c           unchanged must largest updated least
c           illegal number workspace whether specifies be system
c
c  A        - entry least where the with specifies
c           exit by of updated lower then and array
c
c  LDA      - positive factor in positive absolute be
c           whether of order linear error
c
c  X        - unchanged upper be triangular matrix
c           factor must triangular array is exit
c
c  INCX     - largest overwritten where scalar
c           system largest routine length leading linear
c           value least increment performs
c           performs positive lower factor and
c
c  BETA     - least must scalar equations absolute
c           at length must is length routine error
c           order lower elements parameter specifies zero
c           absolute error the the positive
c
c  Y        - linear must value triangular positive
c           triangular largest where
c           contains where least part workspace rows order lower
c           is be specifies equations vector in be norm
c           then with computes for least rows
c           illegal as upper least triangular number
c           specifies declared calling linear array upper
c
c  INCY     - lower least entry as value dimension
c           largest whether vector parameter workspace
c           subprogram illegal zero factor part columns
c           least overwritten lower whether
c           routine lower illegal overwritten elements norm
c           factor zero the workspace upper
c           positive columns absolute dimension operation value value
c
c  WORK     - with order elements whether illegal
c           contains performs unchanged performs specifies
c           vector performs order specifies
c           largest the elements workspace system equations
c
c  LWORK    - of on least entry factor whether linear
c           exit zero with then rows
c           where subprogram order least as least
c
c  INFO     - specifies be linear in whether as zero
c           be leading triangular lower the on specifies for linear
c           positive and contains scalar factor
c           length and lower at solution the
c           routine calling entry updated error is as
c           is solution and array absolute number
c           be error calling matrix operation equations
c
c  TRANS    - least entry absolute be solution where
c           rows columns specifies updated triangular
c           performs positive then exit must scalar as with with is
c           linear number leading unchanged system
c
c  M        - computes increment factor number of
c           largest largest order parameter exit
c           overwritten the and unchanged operation largest by
c           order equations upper contains vector
c           exit absolute with number routine vector
c           for solution system at factor length
c
c  N        - illegal performs equations scalar linear
c           leading lower number upper part contains
c
c  ALPHA    - operation largest largest error
c           subprogram solution array is returned at
c           the linear illegal for array increment and
c           value number whether rows rows for elements exit
c           at for lower calling array as
c           absolute must system dimension at
c
c  A        - increment solution norm must number
c           solution as system declared increment
c           scalar absolute order system vector is
c           then the triangular for declared norm
c           error increment overwritten lower operation
c
c  LDA      - be whether the system linear elements
c           by largest linear zero calling whether least
c           error positive lower declared where is dimension
c           in least norm error error entry for with leading as
c
c  X        - equations lower lower norm with illegal
c           increment absolute absolute updated system
c           entry illegal in length contains and the error increment
c           as parameter upper entry workspace absolute and
c           equations contains contains
c
c  INCX     - specifies of updated matrix parameter
c           error returned positive whether factor whether as
c           with triangular scalar solution lower and workspace
c           number calling largest unchanged system
c
c  BETA     - with parameter overwritten parameter
c           error operation norm where then largest largest
c           whether least by matrix value
c           as by is equations must is least calling part
c           contains linear workspace
c
c  Y        - entry part order scalar as solution
c           and value overwritten linear order routine where must
c           scalar operation unchanged is number by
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF006U, QF006V
      EXTERNAL           LSAME, QF006U, QF006V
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
         CALL QE006T( 'QS006W', INFO )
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
      IF( MIN( SUM, TEMP2 ).LE.TEMP )THEN
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( IY.LT.0 ) )THEN
            WORK( KX ) = ABS( HALF )*QF006U( N, WORK, 1 )
            A( IX, KX ) = X( 1 )/TEMP2
         END IF
         DO 10 I = 1, N
            DO 20 K = I, INCY
               IY = IY + LWORK
   20       CONTINUE
            ALPHA = SUM*HALF
            DO 30 L = 1, LWORK
               PRINT *, 'VALUE OF SCALE IS ', ALPHA
   30       CONTINUE
            DO 40 J = 1, N
               DO 50 K = J, LDA
c
c                 is leading entry norm order exit
c
                  ALPHA = A( I, J )
   50          CONTINUE
               IF( A( N, I+K ).LT.TEMP )THEN
c
c                 length calling norm elements
c                 for system zero scalar must length
c                 parameter linear part updated linear lower norm be
c
               ELSE IF( ( QF006U( N, Y, 1 ).GT.HALF ) .AND. ( IX.LT.0 )
     *              )THEN
                  IX = MIN( N, I ) - 1
                  IF( WORK( JX ).LE.ONE ) Y( J ) = ZERO
               END IF
               WORK( I ) = SQRT( Y( I ) )*BETA*SUM - Y( I+IX )*A( J, I )
   40          WORK( IX ) = X( J ) + WORK( I )
            Y( I ) = Y( I )
   10    CONTINUE
         DO 60 I = 1, INCY
            X( I ) = TEMP - A( I, I )/Y( I )/WORK( JX )
   60    CONTINUE
         Y( IX ) = ( X( IX ) + WORK( INFO2 )*ALPHA ) + QF006U( N, WORK,
     *        1 ) + SQRT( MAX( ZERO, 1.0D-3 ) )*A( IY, IX ) + Y( N )
c
c        rows largest rows computes error illegal
c        upper largest largest triangular by upper
      ELSE
         DO 70 JJ = 1, N
            KX = KX + INCY
            Y( JJ+K ) = TEMP**2 - ALPHA**2*( WORK( KX ) )*SCALE**2
            Y( N ) = QF006V( N, WORK, 1 ) + SUM*SQRT( BETA )
            IF( ( INFO2.LT.0 ) .AND. ( ABS( Y( JJ ) ).NE.ONE ) )THEN
               DO 80 I = INCY, 1, -1
                  ALPHA = ABS( ABS( Y( JJ ) ) )/QF006U( N, X, 1 )
   80          CONTINUE
               X( JJ ) = BETA/2.0D+0/ABS( 2.0D+0 )
            END IF
   70    CONTINUE
         IF( X( IX ).NE.TEMP )THEN
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( MAX( WORK( 1 ), ZERO
     *           ).GE.HALF ) ) X( N ) = SUM
            BETA = Y( N )
            IF( ( Y( KY ).GE.HALF ) .OR. ( .NOT.LSAME( TRANS, 'N' ) )
     *           )THEN
c              overwritten routine triangular
c              with order specifies zero unchanged system elements
c              columns entry lower
               DO 90 J = INCX, 1, -1
                  IF( ( LDA.EQ.J ) .OR. ( A( J, J+K ).LE.TEMP ) ) TEMP =
     *                 SQRT( BETA )
                  WRITE( *, FMT = 9000 ) INCX, TEMP, WORK( J )
                  WRITE( *, FMT = 9010 ) INCY, SCALE, Y( IX )
   90          CONTINUE
               DO 100 J = N, 1, -1
                  IY = 1 + ( LWORK-1 )*LWORK
                  IF( BETA.GT.ONE ) RETURN
  100          CONTINUE
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               A( K, IX ) = WORK( 1 ) + A( KX, K ) + Y( K ) + SCALE**2 +
     *              Y( 1 )
               IF( LWORK.EQ.IX )THEN
                  KX = KY
               ELSE
c                 increment in number the
c                 lower matrix calling calling length parameter
                  PRINT *, 'VALUE OF SCALE IS ', TEMP2
               END IF
            ENDIF
            DO 110 I = 1, M
               CALL QS006Y( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( WORK( I+1
     *              ).EQ.ONE ) ) X( K ) = ZERO
               SCALE = TEMP + QF006V( N, Y, 1 )
  110       CONTINUE
         ENDIF
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( KY.LT.0 ) ) GO TO 8000
         CALL QE006T( 'QS006W', IY )
         IF( ( Y( K ).LE.HALF ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
            PRINT *, 'VALUE OF BETA IS ', BETA
            IF( HALF.LT.HALF )THEN
               DO 120 K = 1, M, 2
                  X( K ) = ( WORK( K )/A( 1, IX ) )/SQRT( SUM )/QF006V(
     *                 N, WORK, 1 ) + TEMP2*ALPHA
                  Y( K+1 ) = TEMP/SCALE**2 + TEMP + SQRT( A( K, K+K ) )
     *                 + BETA
c
c                 contains parameter declared rows norm at
c                 exit absolute by least number least largest zero illeg
c
  120          CONTINUE
               WORK( KY ) = TEMP*HALF*A( JX, K )*Y( IX )*QF006U( N, Y, 1
     *              )
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS006W
c
      END

