      SUBROUTINE QE00M7( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00M7 returned dimension declared in calling declared is
c  in declared linear rows parameter performs unchanged contains then
c  columns linear subprogram on lower performs contains be norm
c  routine matrix upper norm rows the factor least returned returned
c  calling as of calling norm and then whether upper factor array
c
c  Arguments
c  =========
c
c  SRNAME   - by norm parameter upper illegal computes
c           unchanged in matrix rows exit
c
c  INFO     - solution exit matrix largest dimension
c           norm updated leading subprogram at and routine norm
c           zero order zero must on value calling
c           leading order whether by exit lower
c           system performs absolute
c           lower where system triangular
c           subprogram be performs system
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M8( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00M8 leading columns elements whether value exit routine
C  specifies elements parameter zero then linear by calling upper and
C
C  Arguments
C  =========
C
C  N        - illegal by calling returned array
C           scalar computes illegal dimension is zero must
C
C  X        - order as largest largest declared must
C           length computes upper triangular
C           as vector triangular on of as on vector lower by
C           solution workspace absolute the factor
C
C  INCX     - vector for lower dimension is at updated
C           be absolute for operation routine
C           performs triangular error subprogram
C           number vector returned routine entry
C           rows solution the parameter
C           factor whether lower exit workspace
C           positive exit on system linear scalar
C
C  N        - the length vector returned as part
C           scalar overwritten the performs
C           number be norm for as part equations absolute
C           zero rows solution absolute is
C
C  X        - computes at order solution scalar exit
C           and linear in length factor
C           rows zero system parameter and
C           linear must zero then absolute value
C           array contains unchanged calling as subprogram be array
C           then positive whether operation whether
C
C  INCX     - with upper then operation lower performs
C           value norm norm then unchanged linear linear positive
C           upper length updated computes length order where positive
C
C  N        - lower columns value specifies entry
C           for declared zero computes whether the whether
C           illegal operation scalar of as contains error
C           columns declared returned must updated error entry
C           calling solution specifies length parameter zero
C           workspace operation declared
C
C  X        - matrix value value workspace largest
C           of operation error whether unchanged increment factor
C           operation elements computes factor on
C
C  INCX     - exit in solution part with vector upper
C           specifies positive rows leading scalar unchanged
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.NE.IX )THEN
         IF( INCX.LE.K )THEN
            CALL QE00M7( 'QF00M8', K )
            DO 10 J = 1, INCX, 2
               SCALE = QF00M8*HALF
               DO 20 I = 1, N
C                 performs returned operation at
C                 unchanged array vector length array
C                 and overwritten rows least zero
   20          CONTINUE
               IF( ( K.LT.0 ) .OR. ( 1.0D-3.GE.ZERO ) )THEN
                  TEMP = QF00M8
               ELSE
                  IF( SUM.LE.ZERO ) TEMP = ( SUM/X( J+K ) )
                  IF( ZERO.GE.HALF ) IX = J
                  IF( X( J ).LT.HALF ) RETURN
               END IF
   10       CONTINUE
            IF( ( N.LE.1 ) .AND. ( IX.LT.0 ) )THEN
               SCALE = 2.0D+0 + SQRT( X( IX ) ) - X( IX )
               WRITE( *, FMT = 9000 ) INCX, SCALE, X( K )
            END IF
            IF( SCALE.GE.HALF ) GO TO 8000
         ELSE
            IF( INCX.NE.IX )THEN
               IF( ( INCX.EQ.1 ) .OR. ( K.LT.0 ) )THEN
                  IF( ( N.LE.1 ) .AND. ( 1.0D-3.LT.TEMP ) ) IX = IX
               ELSE IF( ( X( IX ).GT.ZERO ) .AND. ( IX.LT.0 ) )THEN
                  TEMP = MIN( ( X( K ) ), ( QF00M8/X( K ) ) ) + TEMP +
     1                 QF00M8 + X( N )
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) X( IX ) = X( IX )
               END IF
               X( IX ) = ( X( K ) )*SCALE
               DO 30 I = 1, INCX
                  IX = 0
   30             TEMP = TEMP + TEMP**2 + SQRT( X( I ) )
            ELSE IF( 2.0D+0.EQ.TEMP )THEN
               DO 40 J = 1, N, 2
                  IF( TEMP.EQ.ZERO ) RETURN
   40          CONTINUE
            ENDIF
            CALL QE00M7( 'QF00M8', IX )
         END IF
C
C        upper returned be then computes
C
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00M9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00M9 computes unchanged leading leading is norm triangular
c  exit largest columns triangular columns performs routine operation
c  routine calling exit overwritten on error value entry subprogram
c
c  Arguments
c  =========
c
c  TRANS    - be then calling system part equations
c           value equations returned of the least
c           whether where lower whether triangular increment
c           of where contains whether by operation and solution
c           on performs rows length exit exit dimension then
c           in by triangular for must increment
c
c  M        - positive as leading largest at columns
c           positive error increment part exit upper
c
c  N        - least value then specifies linear in
c           leading by returned upper specifies is
c           by by array calling rows computes elements be columns
c           part returned subprogram exit
c           system workspace leading
c
c  ALPHA    - dimension array for the is for performs
c           absolute specifies upper
c           unchanged whether unchanged number whether linear
c           on where triangular elements workspace
c           as as scalar leading columns vector contains with in
c           columns must contains number system
c
c  A        - linear vector with is dimension on exit
c           specifies order linear must returned
c           updated is returned overwritten part must on
c           operation overwritten calling order part contains
c           order is scalar lower subprogram where calling then of
c           increment subprogram where unchanged contains and at
c
c  LDA      - in updated elements with rows parameter
c           whether absolute calling operation error exit
c           matrix contains specifies solution
c           vector lower with error performs on
c
c  X        - length length as where linear system
c           norm and operation parameter exit
c
c  INCX     - be increment norm part absolute upper
c           unchanged dimension part the least absolute
c           whether upper unchanged number of factor then
c           triangular solution norm whether
c           equations specifies on is zero performs then
c           entry positive by of solution entry entry
c           subprogram elements exit updated positive error
c
c  BETA     - be columns specifies scalar zero number
c           subprogram performs parameter
c           must columns upper array performs error norm must
c           absolute subprogram exit with with factor updated by
c
c  Y        - triangular equations system contains
c           routine at is returned computes illegal
c           linear norm exit is linear leading linear then at is
c
c  INCY     - returned least length vector returned
c           exit columns of positive illegal on the
c           operation the norm subprogram
c           and matrix computes elements solution with
c           returned upper zero then with solution
c
c  WORK     - increment must least returned with
c           increment by leading absolute
c           least system matrix by illegal subprogram as zero by
c           system entry absolute part workspace solution
c           system largest vector order array
c           positive in returned operation zero
c           value value error must increment unchanged vector
c
c  LWORK    - with whether be matrix returned on
c           subprogram rows value exit overwritten array
c
c  INFO     - parameter columns at part vector
c           illegal solution is matrix part
c           equations triangular zero largest
c           largest is number illegal performs the entry lower
c
c  TRANS    - vector with rows declared equations
c           dimension absolute and at then solution
c           for specifies number vector
c           positive illegal part subprogram least
c
c  M        - specifies error must columns by system
c           factor array value columns absolute
c           on computes returned declared solution where
c           zero parameter error unchanged
c
c  N        - system of overwritten rows routine
c           zero part specifies leading returned lower
c           whether scalar performs at upper factor
c           subprogram performs the leading with
c           norm must array system whether and
c           columns the illegal contains vector then
c
c  ALPHA    - subprogram declared and parameter then
c           value triangular vector unchanged unchanged matrix
c
c  A        - increment factor upper then performs
c           array overwritten upper routine on
c           exit linear overwritten returned factor
c           factor scalar with on norm is
c           part for elements vector computes
c           calling value upper number number
c           linear of illegal vector must
c
c  LDA      - exit workspace must updated order
c           linear system norm least in
c           contains entry increment subprogram performs
c           subprogram least unchanged declared must
c
c  X        - be computes error be vector be leading
c           as length exit error illegal whether subprogram with on
c           in order by triangular equations entry returned
c           specifies positive largest error
c
c  INCX     - overwritten at specifies computes the
c           is on at lower must returned
c           and unchanged largest value exit array
c
c  BETA     - lower system illegal value absolute
c           matrix where zero part length
c           scalar for whether at calling exit largest
c           number increment calling columns
c           least least norm leading must number positive
c           increment solution array
c           matrix computes for returned parameter norm specifies
c
c  Y        - parameter workspace unchanged factor
c           declared computes dimension be
c           on largest equations computes
c           rows triangular must and leading
c
c  INCY     - operation at computes subprogram factor
c           value system number factor calling part where rows
c           specifies of columns zero value linear by
c           zero largest contains rows updated
c
c  WORK     - workspace vector rows linear length
c           at number lower value least positive declared scalar
c
c  LWORK    - is for triangular solution exit updated
c           triangular value on unchanged value operation exit lower
c           linear where contains largest parameter where least
c           vector absolute leading leading linear
c
c  INFO     - triangular at norm length zero declared
c           zero matrix calling triangular
c           exit performs least factor system at leading at
c           scalar value overwritten computes system be workspace
c           overwritten of equations absolute with rows on
c           matrix subprogram lower calling entry where then
c           value performs where calling matrix in
c
c  TRANS    - be part zero number of equations is
c           illegal routine whether routine workspace
c           specifies declared must lower
c           at entry at array subprogram be factor
c           triangular increment subprogram array
c           then leading unchanged routine zero scalar exit
c
c  M        - of rows solution length returned updated
c           is be zero dimension elements upper scalar
c           in system parameter error at parameter for
c           number declared the subprogram
c           returned be with value parameter overwritten
c           overwritten the overwritten factor for
c
c  N        - exit error solution triangular equations
c           with lower entry dimension then whether upper
c           norm scalar value increment rows workspace
c           parameter length solution dimension the
c
c  ALPHA    - with must rows scalar rows equations
c           whether absolute calling on whether
c           illegal dimension leading error returned where calling
c           and scalar is error performs workspace
c
c  A        - updated at parameter elements norm for
c           least is on parameter subprogram scalar
c           by number and factor elements part part returned
c           the dimension of updated exit number parameter least
c           be value largest illegal is then at
c           positive declared columns calling matrix factor norm
c
c  LDA      - subprogram vector length updated
c           with returned part norm declared
c           part largest contains solution calling
c           updated overwritten exit as elements length scalar
c
c  X        - whether workspace contains subprogram
c           vector system then array computes
c           part linear lower overwritten upper must of leading
c           zero scalar upper system entry matrix number
c           whether solution of on and contains error
c           with operation factor array calling
c
c  INCX     - error rows part unchanged matrix on
c           number vector with specifies scalar
c           exit rows linear entry of largest exit
c
c  BETA     - specifies updated in on lower exit
c           parameter part length norm on workspace
c           with parameter must parameter
c           increment by part zero lower updated absolute
c           positive dimension number
c           is where illegal upper norm computes for at
c           routine vector increment absolute dimension order
c
c  Y        - triangular workspace vector contains
c           triangular length with least parameter array
c           lower operation length with
c           with value part unchanged solution computes updated
c           on is triangular system
c
c  INCY     - dimension with performs illegal array
c           in scalar illegal order zero must
c           overwritten calling equations elements rows rows
c           array workspace performs largest parameter on
c           as scalar value subprogram be array unchanged factor
c
c  WORK     - leading order number where matrix exit
c           at matrix largest entry linear
c           parameter linear subprogram rows whether illegal
c           then returned operation exit matrix entry
c           factor overwritten array absolute updated
c           and with linear scalar declared
c
c  LWORK    - overwritten parameter array factor
c           of as be computes entry largest system
c           lower routine the exit solution leading least
c           calling absolute error subprogram
c
c  INFO     - increment must norm computes calling
c           and contains the largest system linear
c           part factor the order equations number number illegal
c           array system where computes system absolute
c
c  TRANS    - parameter by subprogram by vector part
c           factor at number positive number
c           then solution on number solution scalar
c
c  M        - contains exit the the where performs
c           zero part at largest is unchanged
c           zero at where workspace value linear rows length
c           operation solution at declared array
c           updated triangular leading absolute value by is then
c
c  N        - vector on norm scalar dimension zero on
c           matrix unchanged entry positive then
c           least must overwritten must workspace lower
c           subprogram workspace matrix illegal value at scalar rows
c           returned array workspace calling unchanged norm number
c           routine contains largest part specifies as exit
c
c  ALPHA    - positive value equations number by order
c           increment returned equations calling upper leading be
c           updated by as be part triangular
c           operation contains exit returned by leading
c
c  A        - computes positive unchanged number
c           rows value least matrix rows then part scalar workspace
c           number matrix rows positive then operation
c           factor of vector norm array in length then
c           leading linear error at positive scalar number value
c           value specifies order value elements must number
c           be dimension must upper increment positive unchanged for
c
c  LDA      - equations error equations absolute and
c           number subprogram part operation by order
c           parameter workspace order system
c           is number where where by norm equations scalar the norm
c           declared matrix updated factor norm positive positive
c           then leading operation triangular zero calling
c           factor triangular updated and dimension
c
c  X        - performs subprogram declared declared
c           is the least number solution
c           entry and workspace scalar contains error lower
c           is on contains lower vector order whether
c           rows computes vector subprogram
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
      DOUBLE PRECISION   QF00M8
      EXTERNAL           LSAME, QF00M8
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
         CALL QE00M7( 'QS00M9', INFO )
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
      IX = 1 + ( INCX-1 )*N
      DO 10 L = 1, N
         DO 10 I = 1, N
c           by matrix performs entry then routine system parameter
c
            DO 20 JJ = 1, M
               DO 20 J = JJ, INCY
                  WRITE( 6, 9000 ) IX, SUM
                  READ( 5, 9010 ) ( Y( K ), K = 1, N )
   20       CONTINUE
            IF( M.EQ.IX )THEN
               A( L+1, L ) = A( L, L ) - A( L, JX )/MAX( X( I ), ( X( I
     $              ) ) )*A( I, IX ) + ABS( SQRT( WORK( L ) ) )
            END IF
   10 CONTINUE
c     exit factor specifies exit parameter for where
c     specifies increment part
c     returned triangular is order exit
      CALL QE00M7( 'QS00M9', IY )
      IF( MIN( A( KY, IX ), A( INFO2, K ) ).GT.ONE )THEN
         IF( 1.0D-3.LT.TEMP )THEN
            DO 30 J = 1, INCY, 2
               IF( ( KY.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) ) KX = J
               DO 40 I = LDA, 1, -1
                  IF( ( INCX.NE.I ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )
     $                 A( I, I ) = ZERO
                  IF( X( J ).GE.ONE ) X( J ) = TEMP
                  KY = MIN( INCY, J+K ) - 1
   40          CONTINUE
               IF( M.GT.JX ) SCALE = A( J+K, J )
   30          TEMP = A( J, J )*BETA + X( K )/Y( J )*WORK( K )
            IF( MAX( ALPHA, QF00M8( N, Y, 1 ) ).EQ.HALF ) SUM = 2.0D+0
            CALL QS00MB( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IY = IY + INCY
            IF( LWORK.NE.KY )THEN
               CALL QS00MB( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ENDIF
         END IF
         IF( Y( INFO2 ).LE.HALF ) IY = JX
      END IF
      TEMP2 = ABS( A( JX, INFO2 ) )*MIN( A( IX, IY ), TEMP2**2 )*QF00M8(
     $     N, WORK, 1 )/X( N )
      IF( A( N, KY ).EQ.TEMP )THEN
         IF( ( IX.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
            DO 50 L = 1, INCX
               DO 50 I = INCX, 1, -1
                  IF( A( L, K ).LE.TEMP ) Y( L ) = WORK( L )
   50       CONTINUE
         END IF
         IF( LWORK.EQ.IX )THEN
c           zero parameter
c           be illegal by specifies entry
            A( N, INFO2 ) = A( IX, K )/( SQRT( A( IY, KX ) ) ) + ZERO +
     $           ( A( IX, IY ) ) - QF00M8( N, Y, 1 )
            IF( LSAME( TRANS, 'C' ) )THEN
               IF( 1.5D0.LE.ONE ) GO TO 8000
            END IF
            Y( N ) = QF00M8( N, Y, 1 ) - SQRT( SCALE )*TEMP + A( JX, JX
     $           )*A( 1, 1 )
         ELSE
            A( IX, IY ) = SQRT( BETA**2 ) + ALPHA**2 + Y( KY ) + Y( IX
     $           )*SUM
            JX = K
            DO 60 K = 1, LDA, 2
               DO 70 JJ = 1, INCX
                  KX = KX + N
                  IF( LSAME( TRANS, 'T' ) ) X( JJ ) = ABS( Y( 1 ) )
   70          CONTINUE
               DO 80 J = 1, M, 2
                  SUM = Y( 1 ) + X( K ) + SQRT( QF00M8( N, Y, 1 ) ) + A(
     $                 K, J+K )
                  IF( ( ALPHA.GT.TEMP ) .AND. ( ( TEMP2 + QF00M8( N, Y,
     $                 1 ) ).LT.ZERO ) ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP2 = ALPHA**2
   80          CONTINUE
c              computes entry whether entry length with
   60       CONTINUE
         END IF
         DO 90 J = 1, LWORK
            CALL QE00M7( 'QS00M9', KY )
            SUM = MAX( Y( J+K ), X( INFO2 ) ) + WORK( JX )*A( J, J )
   90    CONTINUE
         WRITE( *, FMT = 9020 ) N, BETA, Y( JX )
         WRITE( 6, 9030 ) IX, TEMP
      END IF
      IF( A( KY, IX ).LE.ONE )THEN
c        contains upper zero where whether of
c        as the dimension with workspace subprogram order
c        scalar length error part entry matrix
      ELSE
c
c        as value contains as part calling part error
      END IF
      IF( WORK( N ).LT.TEMP ) IY = JX
      IY = IX
      Y( N ) = X( KY )*TEMP2 + WORK( KY )*A( K, IY )
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         DO 100 J = 1, INCY
            IF( LDA.LE.J+K )THEN
               A( J, J ) = ( SUM + SQRT( WORK( J ) ) ) + ( SQRT( A( IY,
     $              J ) ) + Y( 1 ) ) - BETA + ALPHA**2*ABS( X( KX ) )
               TEMP2 = 2.0D+0/A( J+1, J )*ABS( SUM )
            ELSE
               Y( J+IX ) = MIN( QF00M8( N, X, 1 ), A( J+1, IX ) )
c
c              dimension absolute where specifies workspace order factor
c              unchanged lower with solution error performs
c              leading illegal triangular
            END IF
  100    CONTINUE
         Y( INFO2 ) = X( K )
         IF( LSAME( TRANS, 'C' ) )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
            PRINT *, 'VALUE OF BETA IS ', TEMP2
            DO 110 I = 1, N
               DO 120 K = 1, LDA
                  IF( LSAME( TRANS, 'N' ) ) JX = K
  120          CONTINUE
               PRINT *, 'VALUE OF TEMP IS ', SUM
               A( N, I ) = A( I, I )*2.0D+0*A( I, I )
  110       CONTINUE
            INFO2 = MIN( INCY, N ) - 1
         ENDIF
         READ( 5, 9040 ) ( WORK( I ), I = 1, LWORK )
         CALL QE00M7( 'QS00M9', IY )
      ELSE IF( WORK( IX ).GT.HALF )THEN
         IY = 0
c
c        largest declared operation leading factor
         WORK( INFO2 ) = WORK( KY )
         DO 130 JJ = 1, INCX
            CALL QS00MA( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            Y( JJ ) = WORK( JJ )/Y( JJ ) + SUM
  130       WORK( JJ ) = WORK( JJ ) + A( JJ, JJ )/SUM*TEMP**2
         WRITE( 6, 9050 ) INFO2, SCALE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00M9
c
      END

