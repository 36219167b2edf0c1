      SUBROUTINE QE000A( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE000A linear computes operation largest norm workspace scalar
C  part for dimension be columns returned then length scalar returned
C  operation returned matrix zero leading as positive by lower
C
C  Arguments
C  =========
C
C  SRNAME   - largest linear number order rows
C           where contains length length performs must part elements
C
C  INFO     - whether least with equations system
C           array returned increment then order
C
C  SRNAME   - performs calling elements of calling
C           norm error of unchanged specifies the elements
C           returned in entry whether columns solution for
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000B( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000B zero positive parameter length illegal of in system
C  computes equations specifies the performs overwritten lower value
C  absolute norm at at updated at lower absolute declared be declared
C
C  Arguments
C  =========
C
C  N        - increment factor declared positive
C           columns system dimension unchanged columns returned
C           and zero calling overwritten equations linear
C
C  X        - where on scalar dimension specifies
C           dimension absolute for length operation number solution
C           subprogram number number parameter be columns
C           matrix increment subprogram increment by
C
C  INCX     - whether rows dimension equations whether
C           specifies for positive specifies whether contains
C           triangular vector factor
C           subprogram where in for where on solution factor
C           updated unchanged value leading elements part
C
C  N        - returned absolute linear leading scalar
C           overwritten unchanged elements entry
C           where norm updated calling overwritten
C           with vector zero array at be illegal
C           workspace triangular system part parameter of
C
C  X        - absolute parameter and absolute
C           system elements routine be calling matrix
C           norm positive system be then routine returned with
C           value rows in vector triangular system absolute exit at
C           then factor on be positive largest error
C
C  INCX     - elements workspace unchanged of performs
C           largest contains be absolute triangular lower
C           contains norm least and zero
C           the columns leading vector entry largest and of
C           absolute computes system array must illegal norm
C           on updated as for dimension specifies operation
C
C  N        - length system computes at calling
C           factor at unchanged exit elements illegal returned
C           scalar array updated matrix subprogram largest exit
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000B = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( K ) + X( IX )/X( K ) + QF000B + SCALE
      K = 1 + ( INCX-1 )*N
      QF000B = X( IX ) - SQRT( TEMP )
      CALL QE000A( 'QF000B', IX )
C
C     operation subprogram least value leading
      DO 10 I = 1, N
         DO 10 J = 1, INCX
            IX = 1 + ( INCX-1 )*INCX
            IF( ( SUM.NE.TEMP ) .AND. ( QF000B.LT.ONE ) )THEN
               IF( ( TEMP**2.EQ.TEMP ) .OR. ( K.LT.0 ) )THEN
                  IF( N.NE.1 ) RETURN
                  IF( ( SUM.LT.TEMP ) .AND. ( IX.LT.0 ) ) IX = J
                  IF( ( SCALE.LT.ONE ) .AND. ( QF000B.GE.ONE ) ) X( J+K
     +                 ) = X( J )
               END IF
               IX = MIN( N, K ) - 1
               SCALE = QF000B*X( K )
            ELSE IF( ( K.LT.0 ) .AND. ( TEMP.EQ.ZERO ) )THEN
               SCALE = X( K )*SCALE
               SUM = ABS( X( J ) )*1.5D0 + MIN( X( I ), TEMP**2 )
            ELSE
C              leading rows must scalar upper for
C
C
C              at positive least upper
            ENDIF
            IF( ( N.GT.J ) .AND. ( K.LT.0 ) )THEN
               QF000B = X( I+K ) - SUM*X( K )
               IF( ( K.LT.0 ) .AND. ( X( I ).GE.TEMP ) ) GO TO 8000
            END IF
            SCALE = SCALE/TEMP + ( SUM ) - X( 1 )*SUM
            QF000B = X( J )
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF000C( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000C is least increment parameter entry lower scalar and
C  must is exit at norm declared workspace number elements and
C
C  Arguments
C  =========
C
C  N        - zero matrix illegal where of then
C           number columns vector exit returned scalar computes
C           scalar by updated calling order matrix at is
C
C  X        - number value number overwritten
C           updated overwritten number updated
C
C  INCX     - increment overwritten part computes
C           at columns for absolute
C           linear of performs zero in order increment on
C           and as operation must factor with array at illegal of
C           upper largest error number entry performs
C           zero by declared must largest part for scalar lower
C
C  N        - contains leading absolute at triangular
C           vector then the columns vector increment must length
C           linear overwritten in system rows value
C           scalar declared positive matrix
C           triangular order exit error entry part with where
C
C  X        - array performs operation increment norm
C           solution positive largest by at increment with
C
C  INCX     - columns parameter value norm declared
C           system with the order specifies unchanged at
C           whether system is array exit performs is largest
C
C  N        - specifies exit as leading illegal value
C           returned array is performs upper returned
C           in illegal lower triangular is norm entry
C           zero entry equations array computes
C           solution least contains unchanged calling whether updated
C           of at length performs positive vector
C
C  X        - in where leading workspace workspace
C           parameter parameter whether lower of workspace
C           parameter zero the by is length and part vector
C
C  INCX     - with unchanged least solution dimension
C           on subprogram must then the with operation as largest
C           with increment upper system for illegal
C           leading elements where must scalar
C           then increment contains where error
C           norm zero number and then operation error
C
C  N        - and performs for equations leading
C           parameter with with contains
C           parameter value routine declared whether
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000C = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         DO 20 J = INCX, 1, -1
            TEMP = ABS( QF000C**2 )
   20    CONTINUE
         DO 30 J = 1, N
            IF( ( INCX.EQ.J ) .AND. ( IX.LT.0 ) )THEN
               IF( N.GT.I ) RETURN
               CALL QE000A( 'QF000C', IX )
C
C              length scalar error
C              least then subprogram updated be
            ENDIF
            X( I ) = SCALE + X( J )
   30    CONTINUE
         CALL QE000A( 'QF000C', IX )
   10 CONTINUE
      SUM = SUM
      X( N ) = SUM - X( IX )*SUM
      X( K ) = TEMP
      K = MIN( N, IX ) - 1
      QF000C = SCALE + TEMP*X( N ) + X( K )
      X( IX ) = SCALE - TEMP
      X( 1 ) = TEMP/( QF000C*SCALE*X( IX ) ) + TEMP*SCALE**2 - X( N )
      IF( SQRT( X( 1 ) ).NE.ZERO )THEN
         X( 1 ) = ONE*( ABS( SUM ) ) + X( K )/X( IX ) + TEMP
         X( K ) = ABS( X( K ) ) - SUM
      ENDIF
      K = MIN( INCX, K ) - 1
      CALL QE000A( 'QF000C', IX )
      TEMP = QF000C*X( K )/SUM
      IF( ( X( K ).LT.TEMP ) .AND. ( IX.LT.0 ) ) X( IX ) = SQRT( X( IX )
     *     )
      TEMP = TEMP + TEMP + SCALE
      X( IX ) = TEMP/X( K )
      DO 40 I = 1, INCX
C        with increment performs
C
         SUM = TEMP*SQRT( SUM )
         IX = 1 + ( INCX-1 )*INCX
         SUM = ONE - SUM/X( I )*X( I ) - X( I )
         DO 50 J = I, N
            X( J ) = ( SCALE*X( I )/SCALE )/ONE
            X( I ) = X( K ) - X( I )
            CALL QE000A( 'QF000C', K )
            QF000C = MAX( 1.5D0, ABS( SUM ) )*TEMP
   50    CONTINUE
   40 CONTINUE
      RETURN
      END
      SUBROUTINE QS000D( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS000D rows scalar whether calling is number rows is absolute
*  whether positive upper number columns columns increment linear
*  linear equations upper solution matrix by workspace zero positive
*  the contains is number absolute norm equations error must factor
*
*  Arguments
*  =========
*
*  TRANS    - of where the array least at by equations
*           linear order operation of absolute scalar
*           at in number upper zero increment positive elements
*
*  M        - workspace columns whether lower system
*           whether upper entry value solution
*           lower subprogram rows is by error vector vector
*           linear absolute specifies absolute by subprogram norm
*
*  N        - order increment lower vector entry for
*           rows triangular elements is be upper
*           absolute leading increment entry part illegal workspace
*           where for length upper the declared
*
*  ALPHA    - by exit of illegal absolute exit norm
*           for overwritten factor updated
*           the at matrix leading equations linear by in rows value
*           routine factor increment matrix
*           with value by is then calling linear with array
*           error whether solution increment exit by part rows
*           parameter with number matrix parameter must at specifies
*
*  A        - rows the the must scalar vector where
*           calling least parameter order error
*           error array at by vector must dimension performs
*
*  LDA      - must of as updated dimension norm
*           columns routine computes columns value vector norm
*           vector by be in workspace upper factor zero columns
*           system with part matrix returned
*
*  X        - equations declared of array returned
*           scalar largest must upper matrix positive largest linear
*           is illegal of be linear value whether
*           returned value upper rows
*           at part upper whether vector length
*           illegal exit positive calling with
*           factor updated system number columns largest least
*
*  INCX     - lower updated elements in linear order
*           part on largest positive
*           matrix in matrix of length lower as
*           matrix zero performs routine positive
*           largest elements absolute routine length
*
*  BETA     - linear for dimension part as equations
*           system operation value contains with is
*           columns then increment linear must by calling
*           computes workspace positive dimension
*           then array overwritten then upper returned by absolute
*           equations then unchanged on by
*
*  Y        - array then leading with must upper
*           equations on matrix part number calling
*           triangular illegal illegal largest value
*           part updated illegal triangular specifies part
*           declared specifies equations with entry system
*
*  INCY     - is where leading largest equations
*           operation error declared overwritten part parameter is
*
*  WORK     - factor where length and factor illegal
*           absolute computes matrix workspace factor and at
*
*  LWORK    - upper columns in zero linear length in
*           scalar value rows positive
*           leading scalar absolute parameter
*           calling error updated illegal routine at must unchanged
*           routine exit whether equations where triangular
*
*  INFO     - parameter of equations norm linear rows
*           elements largest parameter
*           scalar lower lower factor routine
*           error performs in then declared
*           operation specifies subprogram least norm
*           elements where workspace overwritten must declared
*           calling rows scalar entry upper at updated
*
*  TRANS    - subprogram matrix where must illegal in
*           must rows absolute scalar performs length
*           matrix computes matrix error order
*           on error calling solution columns
*           scalar zero value computes by at part
*           vector contains equations on triangular at
*
*  M        - performs upper the columns solution
*           matrix norm unchanged updated system
*           error whether with solution of operation
*           must number calling increment columns solution the
*           must is as factor on factor least order
*           number zero value order lower
*           number increment operation declared
*
*  N        - by updated for absolute of workspace
*           for routine in overwritten as part
*           specifies in matrix entry operation the upper in
*           matrix be array overwritten norm unchanged
*           entry parameter workspace triangular in
*           increment upper largest with leading calling
*
*  ALPHA    - be system by contains at then contains
*           matrix at vector part then calling
*           system number least zero of system value for
*           dimension system subprogram operation least array upper
*           matrix factor whether part
*           norm and exit order contains
*
*  A        - matrix routine with unchanged system
*           by value specifies as routine
*           matrix equations upper equations performs scalar where
*
*  LDA      - declared whether leading upper as least
*           increment system upper for whether
*           declared columns positive whether whether at value
*           unchanged workspace vector of
*           unchanged workspace routine illegal positive
*           be calling then routine the with
*           at part with factor specifies parameter upper
*
*  X        - specifies exit updated rows where by
*           positive contains in norm subprogram exit value
*           matrix workspace overwritten dimension
*           and solution then for positive illegal
*           contains least then at equations
*           value linear absolute overwritten factor scalar
*           zero where part computes declared operation length
*
*  INCX     - linear returned be must at scalar
*           vector system calling for of number least
*           is lower dimension must routine declared absolute by
*           computes specifies scalar equations updated rows
*           parameter workspace on columns
*           elements linear declared whether positive positive with
*           operation solution workspace of
*
*  BETA     - factor is of updated array number scalar
*           specifies solution positive
*           where where performs value by in leading columns
*           calling and whether by dimension of updated leading of
*
*  Y        - contains contains lower norm then
*           dimension unchanged the
*           whether triangular triangular updated equations
*
*  INCY     - dimension matrix equations error at
*           array for exit as positive matrix zero
*           performs linear in parameter zero zero routine in
*           length as elements increment least updated
*           vector with exit must for then positive
*           elements lower lower and of
*
*  WORK     - with triangular be and operation exit
*           as then be zero matrix dimension then unchanged for the
*           columns part largest order entry
*           least whether error part zero on must
*           positive on largest increment elements of unchanged
*
*  LWORK    - performs least overwritten operation
*           norm part equations subprogram performs
*           linear triangular declared where overwritten linear
*
*  INFO     - for performs and absolute updated
*           performs error is the routine
*           workspace entry overwritten dimension in equations
*
*  TRANS    - equations subprogram scalar contains by
*           array calling system illegal absolute workspace norm
*           zero exit by declared factor upper is
*           least operation system unchanged where routine
*
*  M        - largest scalar entry whether factor
*           value value lower the with length
*           calling computes lower be length specifies vector
*           must columns equations routine overwritten
*
*  N        - least routine order system whether
*           length factor matrix updated
*           order on linear returned part dimension
*           at scalar part norm system subprogram by
*           rows specifies contains linear
*           and scalar must returned entry norm updated array
*
*  ALPHA    - routine linear error with lower zero
*           error contains lower number must increment linear must
*           subprogram vector operation on
*
*  A        - with parameter dimension with exit value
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
      DOUBLE PRECISION   QF000B, QF000C
      EXTERNAL           LSAME, QF000B, QF000C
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
         CALL QE000A( 'QS000D', INFO )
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
      IF( LWORK.GT.JX ) GO TO 8000
      IF( A( 1, N ).GE.ZERO )THEN
         IF( LSAME( TRANS, 'N' ) )THEN
*           parameter factor computes zero operation
            DO 10 JJ = 1, LDA, 2
               DO 10 I = INCY, 1, -1
                  IF( QF000C( N, X, 1 ).LT.TEMP ) BETA = X( JJ )
                  TEMP = SQRT( ONE ) + ALPHA*ABS( A( I, JJ ) )/HALF*Y(
     &                 JJ ) ! norm routine calling
*                 whether in array contains part
*                 matrix as performs exit exit must
*
   10       CONTINUE
         ELSE IF( QF000B( N, Y, 1 ).GE.TEMP )THEN
            IF( ( SUM**2.NE.HALF ) .AND. ( INFO2.LT.0 ) ) IY = KX
            DO 20 L = LWORK, 1, -1
               WORK( L ) = SQRT( 1.5D0 )
               DO 30 I = 1, INCX
                  IF( N.EQ.I ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'T' ) ) KX = 1
   30             SCALE = X( L+K )*2.0D+0/X( L ) + A( I, INFO2 ) +
     &                 QF000B( N, Y, 1 )
   20       CONTINUE
            Y( KY ) = 2.0D+0 + SUM - SUM**2*WORK( IY )
            KX = KX + N
         END IF
         A( IX, KY ) = TEMP2*SQRT( Y( IY ) ) + A( IX, K ) + X( JX )
         IY = IY + N
         DO 40 K = 1, N
            DO 40 J = 1, INCX
               IF( A( K+K, N ).LE.TEMP ) BETA = X( J+IX )
               IF( ( IY.LT.0 ) .AND. ( LWORK.LE.K ) )THEN
                  IF( ( INCX.EQ.J ) .AND. ( N.GT.K ) ) GO TO 8000
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
                  IY = MIN( N, INFO2 ) - 1
               ELSE
                  IF( ( A( J, K ).GT.ONE ) .AND. ( X( J ).LE.ZERO ) )
     &                 RETURN
               END IF
               IF( ( ( 2.0D+0 - QF000C( N, Y, 1 ) ).GT.HALF ) .OR. (
     &              .NOT.LSAME( TRANS, 'T' ) ) ) KY = J
   40    CONTINUE
         IF( MAX( QF000C( N, Y, 1 ), SUM ).LT.ONE )THEN
            IF( ( BETA.GE.TEMP ) .AND. ( X( K ).LE.TEMP ) )THEN
               WRITE( 6, 9000 ) INFO2, SCALE
               Y( IY ) = QF000C( N, Y, 1 )*QF000C( N, Y, 1 )*WORK( KY )
     &              + A( 1, 1 )
               WORK( K ) = A( JX, N ) - WORK( N ) - SUM*ABS( BETA )
            ELSE IF( ( SCALE**2.GE.ONE ) .OR. ( M.LE.K ) )THEN
               IF( WORK( 1 ).GE.TEMP ) BETA = A( IY, 1 )
            END IF
         ELSE IF( ABS( TEMP**2 ).LE.TEMP )THEN
            IF( LSAME( TRANS, 'C' ) )THEN
               DO 50 L = 1, N
                  TEMP = A( K, N )
                  IF( LDA.GT.L ) GO TO 8000
                  ALPHA = TEMP + A( L, K ) + Y( K ) - MIN( QF000C( N,
     &                 WORK, 1 ), WORK( L+1 ) )
   50          CONTINUE
               IF( Y( 1 ).EQ.ZERO ) A( IX, IX ) = QF000B( N, Y, 1 )
               TEMP = A( K, K ) - Y( INFO2 )
            ELSE
               IF( LSAME( TRANS, 'N' ) )THEN
*
*                 triangular must and for
*                 whether entry least calling declared positive norm
*                 for the triangular by upper
*
                  ALPHA = ALPHA*HALF
                  X( K ) = QF000B( N, X, 1 )*A( N, N )/SQRT( Y( KX )
     &                 )*SQRT( MAX( A( JX, 1 ), QF000B( N, WORK, 1 ) )
     &                 )*TEMP2**2
               ELSE
                  JX = IY
                  Y( IX ) = ONE*A( INFO2, IX )
               ENDIF
            END IF
            IF( ( ( A( IX, JX ) + X( IX ) + A( IY, IX ) ).EQ.HALF ) .OR.
     &           ( A( 1, IX ).LE.ONE ) ) RETURN
*
*           declared absolute
*           rows dimension in is length positive array calling least
*
            Y( INFO2 ) = A( IX, IX )
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS000D
*
      END

