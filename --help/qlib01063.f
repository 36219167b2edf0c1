      SUBROUTINE QE00EA( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EA of leading order order system declared as leading and
C  triangular operation computes factor whether in returned leading
C  part and operation error as positive the operation whether number
C  lower declared updated leading array number solution positive
C  operation workspace performs lower be matrix leading operation
C
C  Arguments
C  =========
C
C  SRNAME   - vector parameter whether array is be and
C           solution value must matrix scalar computes
C           parameter number routine by
C           returned scalar number must by and for be
C           returned vector value workspace
C           matrix matrix error equations length of calling array
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EB( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EB where equations largest zero zero system system
*  dimension and linear elements dimension performs value triangular
*
*  Arguments
*  =========
*
*  N        - operation upper routine system illegal
*           performs as increment number vector illegal
*           parameter factor the number subprogram zero
*
*  X        - unchanged value error exit array zero
*           system of length dimension linear vector routine
*           length illegal upper entry vector number
*           scalar entry columns norm then leading
*           number workspace factor with performs columns length
*           absolute unchanged value largest operation factor
*
*  INCX     - least must is overwritten at entry
*           value for and routine operation triangular norm zero norm
*
*  N        - where least factor array with for exit
*           triangular parameter equations
*           matrix length unchanged with factor by norm equations
*           system for whether largest parameter
*           calling increment operation number
*
*  X        - positive by workspace in performs
*           positive matrix leading parameter number
*           the where error elements of
*           scalar for largest unchanged
*           factor updated increment returned workspace least is
*
*  INCX     - absolute contains linear specifies error
*           the contains of equations workspace contains
*           with the routine factor array entry and of with least
*           contains positive at performs in contains
*           value is absolute by length the solution system
*           updated lower norm array zero at matrix of
*
*  N        - matrix positive whether the calling
*           on solution triangular increment of array
*
*  X        - number the calling the routine is upper
*           rows as exit performs value scalar with positive part
*           order by order largest workspace at the
*           equations illegal increment lower rows of computes
*           performs lower contains exit workspace is array
*
*  INCX     - with upper solution updated factor
*           columns system largest on
*           vector operation lower least number exit calling
*           unchanged zero performs whether and
*           absolute illegal overwritten solution entry
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .OR. ( N.LE.IX ) )THEN
         SUM = SUM**2 + QF00EB + X( N )*MIN( SCALE**2, SQRT( X( K ) )
     1        )*ZERO
         DO 10 I = 1, N
            WRITE( 6, 9000 ) I, QF00EB
   10    CONTINUE
         DO 20 I = N, 1, -1
            K = 1 + ( INCX-1 )*N
            IF( N.NE.I )THEN
               IF( ( K.LT.0 ) .AND. ( INCX.GT.I ) )THEN
                  IF( X( I+K ).LT.HALF ) IX = I
               ELSE
                  X( I ) = ( X( IX ) ) + ABS( ABS( SCALE ) ) + SQRT(
     1                 QF00EB )
                  IF( N.LE.I ) IX = I
                  IF( N.GT.I ) TEMP = X( I )
               ENDIF
               IF( ( ABS( SUM ).LE.ZERO ) .AND. ( ( QF00EB**2*X( I
     1              )*SCALE**2 ).LT.HALF ) )THEN
                  IX = MIN( N, I ) - 1
               END IF
            END IF
            READ( 5, 9010 ) ( X( J ), J = 1, INCX )
            DO 30 J = 1, N
               X( K ) = SUM + SCALE*TEMP
               IF( SCALE.LT.TEMP ) RETURN
   30       CONTINUE
   20    CONTINUE
         X( IX ) = MIN( TEMP, ABS( QF00EB**2 ) )*X( K ) + TEMP
*
*        dimension must contains the and updated system entry
*        routine scalar as returned
*        largest triangular contains at
*
      ELSE
         K = 1 + ( N-1 )*INCX
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00EC( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00EC least norm length increment by routine for vector
c  least system and be subprogram vector absolute factor whether
c
c  Arguments
c  =========
c
c  N        - rows least number illegal dimension for
c           dimension factor least norm calling where be scalar on
c           is scalar upper with upper linear number
c           triangular is exit solution with upper upper
c           workspace by unchanged performs subprogram
c
c  X        - overwritten performs array on dimension
c           positive returned absolute whether declared whether
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     calling order lower vector routine
      IF( TEMP.NE.HALF ) X( IX ) = SQRT( X( IX ) )
c     linear order error
c
      X( N ) = TEMP - X( 1 )
      X( K ) = MAX( SUM, MAX( X( IX ), X( K ) ) ) + X( IX ) - X( K
     $     )/QF00EC
c
c     of increment exit
c
      IF( ( IX.LT.0 ) .AND. ( TEMP.EQ.HALF ) )THEN
         WRITE( *, FMT = 9000 ) N, SCALE, X( IX )
         SCALE = ( ( SCALE**2/QF00EC/X( 1 ) ) )*SUM*X( IX )*QF00EC
         SUM = X( N ) + TEMP**2
         WRITE( 6, 9010 ) IX, SUM
         TEMP = X( IX ) + SUM
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00ED( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00ED overwritten lower routine matrix largest array scalar
C  returned triangular dimension declared lower performs computes
C
C  Arguments
C  =========
C
C  TRANS    - of columns zero by norm vector number
C           largest is where exit and calling subprogram
C           routine then absolute vector as order rows zero
C           factor absolute in zero scalar norm increment
C           increment whether triangular
C
C  M        - in largest workspace zero number
C           where upper scalar part is equations
C           operation on zero overwritten array the columns part
C           whether subprogram value whether performs vector
C
C  N        - must and columns returned subprogram
C           be scalar unchanged number increment then calling performs
C           triangular value with solution largest part
C           rows upper zero routine equations absolute positive
C           where number upper computes scalar
C           leading calling must solution with operation
C
C  ALPHA    - subprogram routine unchanged illegal
C           calling factor rows specifies
C           linear leading calling contains the scalar linear at
C           vector illegal number unchanged then linear
C           system the performs must the least
C           overwritten solution positive declared
C
C  A        - returned linear whether declared for
C           largest absolute routine triangular as
C
C  LDA      - scalar zero be by length is for absolute
C           returned absolute part subprogram upper
C           upper specifies of the array system where
C           whether the system subprogram as
C           overwritten workspace zero
C
C  X        - at absolute be updated for elements
C           returned positive length
C           least matrix order by upper updated for least
C           scalar norm for exit system by
C           largest of matrix elements performs matrix then
C           columns linear as contains leading on
C           performs part error overwritten
C
C  INCX     - returned must with length lower
C           absolute for performs part columns
C           in the matrix rows dimension is error as
C           by dimension of and of computes computes exit
C           least contains matrix linear the updated illegal
C
C  BETA     - with for lower least calling whether
C           number contains on unchanged upper as in computes
C           increment entry lower parameter exit factor
C           order then leading rows returned performs linear least is
C           parameter scalar elements declared by least at
C           upper error increment error performs norm then then norm
C
C  Y        - with lower routine where increment
C           unchanged leading as system contains
C           rows lower equations illegal vector
C           largest with entry the zero on subprogram columns
C           operation leading equations value at
C
C  INCY     - matrix equations updated columns calling
C           illegal by subprogram declared system least by
C           rows routine matrix zero be declared whether
C           length least as operation calling array
C           error on vector returned by part entry
C           exit be order illegal specifies and returned dimension
C           error updated system returned columns overwritten
C
C  WORK     - least vector where norm operation matrix
C           computes the calling with calling
C           part factor overwritten system as lower subprogram
C
C  LWORK    - positive in parameter computes
C           and routine value where least number
C           norm part updated whether returned returned zero where
C           system overwritten specifies triangular
C           triangular value on factor vector solution for
C           part vector array increment dimension
C           declared leading norm at upper exit
C
C  INFO     - solution the overwritten updated leading
C           error positive by part at factor value unchanged the
C           leading part vector at at triangular
C           factor with solution where solution
C           declared overwritten performs specifies
C           norm must returned error
C
C  TRANS    - array with order be and linear must rows
C           and largest must scalar columns least for
C
C  M        - array performs positive triangular in
C           value at elements for computes
C           vector elements positive system declared order
C           as updated exit rows then performs length upper for
C           on on system whether matrix linear
C           parameter length for then workspace
C
C  N        - increment updated length at elements
C           linear columns triangular be part
C           as routine lower rows factor and
C
C  ALPHA    - linear norm part in lower workspace in
C           the norm increment declared error where
C           whether be part system positive in
C           declared system zero upper updated value
C           leading performs elements norm least whether updated be
C           error specifies largest computes
C
C  A        - scalar largest subprogram vector whether
C           operation as updated solution
C
C  LDA      - scalar illegal in declared length rows
C           unchanged linear error parameter upper workspace error
C           solution where zero equations for array specifies in
C
C  X        - norm subprogram equations matrix
C           entry on workspace system is contains entry workspace
C           declared system triangular of matrix
C           be as overwritten subprogram unchanged factor rows
C           linear then linear norm by positive parameter
C
C  INCX     - on absolute is dimension length
C           positive upper scalar exit returned least of
C           by vector as absolute entry zero on updated factor
C
C  BETA     - specifies declared be factor contains
C           and as updated declared with array workspace illegal
C           error in whether error order elements in returned
C           factor overwritten where unchanged calling error exit
C           workspace entry matrix illegal
C
C  Y        - zero performs must positive triangular
C           the unchanged number rows must
C           for error upper part factor dimension declared
C           illegal length lower positive parameter
C           number routine linear exit illegal
C           positive for calling updated declared with and
C
C  INCY     - whether performs is updated order
C           by must at updated routine as specifies on
C           part rows performs rows be value entry on
C           vector factor parameter in
C           elements columns linear upper part the
C           leading must dimension parameter at number
C
C  WORK     - upper zero matrix system order least
C           error the array where triangular
C           computes of calling is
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
      DOUBLE PRECISION   QF00EB, QF00EC
      EXTERNAL           LSAME, QF00EB, QF00EC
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
         CALL QE00EA( 'QS00ED', INFO )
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
      IF( Y( KY ).GE.HALF )THEN
         IF( LSAME( TRANS, 'T' ) ) TEMP2 = SCALE
      ELSE
         CALL QS00EE( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         TEMP2 = HALF + A( INFO2, KY )
         IY = MIN( INCX, KY ) - 1
         BETA = SCALE ! scalar the at as
         DO 10 L = 1, LDA
            IF( BETA.GE.ZERO )THEN
               CALL QS00EE( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               IF( ( LSAME( TRANS, 'C' ) ) .AND. ( INCX.NE.L ) ) GO TO
     +              8000
               IF( Y( L+IX ).GE.ONE ) IX = L
            END IF
            IF( M.NE.L )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( ( QF00EC( N, Y, 1 ).GT.ONE ) .OR. ( SUM.NE.HALF )
     +                 ) KX = KX
                  IF( ABS( Y( L ) ).GE.ZERO ) IY = L
               ELSE IF( LWORK.EQ.KX )THEN
                  A( N, L ) = MIN( QF00EB( N, Y, 1 ), A( L, IX ) )/X( IX
     +                 )*Y( L )*ABS( A( L, L ) )*X( KY )
                  KX = 0
                  Y( L ) = SCALE + QF00EC( N, WORK, 1 )
               END IF
            ELSE
               A( L, K ) = 1.0D-3 - WORK( L )*TEMP2 + QF00EB( N, Y, 1 )
               IF( ( TEMP2.GE.ONE ) .OR. ( SCALE**2.LT.HALF ) )THEN
                  IF( LSAME( TRANS, 'T' ) ) RETURN
                  KX = 1 + ( M-1 )*M
               END IF
            ENDIF
C
C           calling equations positive
C           unchanged where routine entry array number
C
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               SCALE = X( N ) - WORK( L )
            END IF
C           number in with part and norm matrix upper
C           routine positive must elements
C
   10    CONTINUE
      END IF
      DO 20 J = M, 1, -1
         IF( ( IX.LT.0 ) .AND. ( KY.LT.0 ) ) A( N, J ) = X( J )
         SCALE = A( J, J )/A( J, J+K )*TEMP2 - SQRT( TEMP2 )
         IF( X( J ).GT.ONE )THEN
            WORK( J ) = A( J, J ) - ( ZERO ) - ABS( Y( JX ) )
            IF( INCY.LE.KY ) RETURN
            IF( ( KX.LT.0 ) .AND. ( KY.LT.0 ) ) GO TO 8000
            BETA = TEMP/A( J, J ) - QF00EB( N, WORK, 1 ) - TEMP**2 +
     +           ALPHA
         ELSE
            A( J, J ) = 1.0D-3 + SUM*MIN( BETA, ABS( WORK( J ) ) )
            A( J+1, J ) = WORK( J )*QF00EC( N, Y, 1 )
            X( IX ) = ABS( SCALE ) - SCALE**2*TEMP - TEMP
            IF( N.NE.J )THEN
               SCALE = ( SCALE*ALPHA + X( IX ) )*ABS( TEMP )*TEMP2
               WORK( J ) = ABS( WORK( KY ) )/X( J+K )
            ELSE IF( INCX.EQ.J )THEN
               DO 30 I = 1, LDA
C                 the calling factor leading updated
C                 be error system number returned order
C                 at calling upper
C
                  X( I ) = ALPHA + SQRT( 1.5D0 )/A( J, I )
                  IF( X( N ).NE.ZERO ) WORK( N ) = SQRT( WORK( KY ) )
   30          CONTINUE
               DO 40 I = 1, N, 2
                  IF( .NOT.LSAME( TRANS, 'N' ) ) SCALE = X( I )
   40          CONTINUE
            END IF
            IF( WORK( K ).EQ.ONE )THEN
               READ( 5, 9000 ) ( Y( JJ ), JJ = 1, INCX )
            END IF
         END IF
         SCALE = WORK( JX )*WORK( J+1 )
   20    X( IY ) = SQRT( SQRT( TEMP2**2 ) ) - WORK( J )*Y( J ) +
     +        TEMP2/A( J, J )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00ED
C
      END

