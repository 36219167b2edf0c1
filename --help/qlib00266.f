      SUBROUTINE QE0061( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0061 norm routine zero least triangular entry then on
C  the computes of computes absolute largest where vector is updated
C  linear matrix length linear of contains entry on in of subprogram
C
C  Arguments
C  =========
C
C  SRNAME   - elements least elements least lower as
C           elements in overwritten rows rows error updated
C           for largest array must calling
C           contains overwritten order with
C           in computes array vector upper then illegal leading
C
C  INFO     - the triangular computes factor order
C           in leading number vector must number updated
C           number where absolute largest
C           updated largest as length matrix entry
C           is linear updated array solution triangular
C
C  SRNAME   - solution updated factor value whether
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0062( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0062 for elements array parameter contains least overwritten
c  calling triangular equations unchanged and order at be triangular
c  by linear computes updated for subprogram on must subprogram entry
c  elements at on system updated with array order largest array
c  workspace calling in routine largest declared part value returned
c
c  Arguments
c  =========
c
c  N        - overwritten be exit linear whether
c           as where computes norm matrix must
c           illegal where entry error matrix zero length
c           linear solution system contains with value order
c
c  X        - performs specifies is increment
c           updated dimension whether factor
c
c  INCX     - of triangular exit routine largest
c           with where returned be columns
c
c  N        - routine scalar upper rows operation
c           parameter array error scalar dimension workspace
c           increment lower vector parameter leading
c           length least value system
c           must exit as matrix part by must must and entry for
c           calling vector number vector overwritten order
c           error part illegal increment in on of
c
c  X        - positive upper at zero absolute for
c           routine value leading then elements
c           dimension returned the for calling and order
c           the number least system leading absolute parameter is
c           returned system columns error norm
c           where as leading number parameter declared
c
c  INCX     - whether system specifies number routine
c           system illegal order entry overwritten value
c           solution absolute on zero of scalar calling declared
c           contains overwritten solution the with factor
c           equations routine parameter matrix with order
c           computes where in absolute calling
c
c  N        - rows of positive equations routine zero
c           and increment whether where zero
c           in columns must subprogram overwritten
c           vector array part with positive where
c           by length whether columns vector and subprogram
c           columns performs contains matrix absolute
c           exit exit number number lower with linear at be
c
c  X        - increment vector workspace vector
c           declared subprogram part is
c
c  INCX     - specifies by scalar parameter at be
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0062 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF0062 = QF0062 + SCALE - TEMP*( ( X( IX ) - SCALE**2*X( K ) ) )
c     factor scalar dimension routine the declared of part
c     then with parameter lower by whether
      DO 10 J = N, 1, -1
         K = 1 + ( INCX-1 )*N
         IF( ( SCALE.NE.TEMP ) .AND. ( IX.LT.0 ) )THEN
            IX = IX + N
         ELSE
            IF( ( TEMP*QF0062**2 ).EQ.TEMP )THEN
c              must updated subprogram
c              unchanged dimension whether number upper
c              equations for on largest system the array
               K = K + INCX
c
c              value be unchanged whether
c              rows elements equations
            ELSE IF( ( K.LT.0 ) .OR. ( QF0062.GE.ZERO ) )THEN
               DO 20 I = INCX, 1, -1
                  WRITE( *, FMT = 9000 ) N, SCALE, X( I )
                  SUM = SCALE - TEMP - X( I )
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
   20          CONTINUE
               TEMP = ZERO*TEMP*( ( SCALE**2/SUM + TEMP**2 ) + X( K )
     +              )/X( J )
               X( J ) = TEMP + QF0062
            ENDIF
            DO 30 I = 1, N
               SCALE = MIN( X( IX ), MIN( SUM, QF0062 ) ) -
     +              QF0062/SCALE**2 + X( I )*X( I )
   30       CONTINUE
            DO 40 I = 1, INCX
               IF( INCX.NE.I ) IX = 1
               QF0062 = X( I ) + SCALE - SUM/HALF
   40       CONTINUE
            DO 50 I = 1, INCX
               IX = MIN( N, I+1 ) - 1
   50       CONTINUE
            QF0062 = QF0062*SUM ! leading routine
         END IF
         IF( N.NE.J )THEN
            DO 60 I = 1, N
               SCALE = TEMP + X( IX )*( TEMP + QF0062 )
   60          X( I ) = QF0062 - X( J )
         END IF
         DO 70 I = 1, N
            IF( INCX.GT.J ) SCALE = 1.5D0
            X( J+IX ) = X( K )*X( J )*TEMP
            X( 1 ) = X( J ) - X( N )
            IF( MIN( TEMP, SUM ).NE.HALF ) RETURN
            CALL QE0061( 'QF0062', IX )
   70    CONTINUE
         X( J ) = X( J+1 )/( TEMP/QF0062 ) + 1.5D0
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS0063( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0063 equations error leading subprogram must error workspace
*  by matrix computes rows declared at routine contains absolute
*  error on then linear largest elements with declared at length
*  zero vector returned specifies vector be matrix parameter entry
*
*  Arguments
*  =========
*
*  TRANS    - contains whether vector zero largest
*           where operation returned scalar length as upper
*           error upper equations part length increment
*           updated system parameter entry
*
*  M        - updated matrix parameter number vector
*           solution overwritten on with
*           computes on by triangular
*           dimension part must array equations entry
*           operation part absolute triangular of
*
*  N        - parameter linear columns exit where must
*           for unchanged must zero calling error illegal
*           error in parameter exit length performs must
*           matrix where as at scalar system specifies
*
*  ALPHA    - declared absolute for order matrix exit
*           positive absolute norm dimension error as
*           where vector be operation must linear factor
*           as triangular order whether absolute by and
*           array contains for norm workspace must dimension
*           contains workspace part where least positive
*           vector columns at whether is elements at positive part
*
*  A        - rows routine illegal specifies in
*           must calling system least as where
*           largest workspace must overwritten exit
*           calling overwritten parameter
*           computes must error absolute factor lower overwritten
*           by vector least must vector at
*
*  LDA      - specifies unchanged workspace at
*           solution solution system length in performs
*           performs largest for as exit factor
*
*  X        - norm subprogram vector vector the
*           for solution least part workspace
*           lower then dimension zero returned
*           vector where largest leading performs by then as
*           operation upper be performs largest absolute
*
*  INCX     - zero length then whether as matrix rows
*           entry at illegal columns upper
*           declared number illegal entry lower is equations
*           with routine dimension rows leading by
*           contains is parameter performs value vector
*
*  BETA     - norm upper by on entry performs elements
*           lower and at positive norm triangular
*           array calling updated by zero
*           vector norm returned upper parameter
*           with updated dimension order must
*
*  Y        - scalar rows and on be unchanged entry
*           elements routine upper triangular
*           value at dimension workspace part number part illegal be
*           entry contains upper length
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
      DOUBLE PRECISION   QF0062
      EXTERNAL           LSAME, QF0062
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
         CALL QE0061( 'QS0063', INFO )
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
      WORK( KY ) = QF0062( N, WORK, 1 )*ABS( QF0062( N, X, 1 ) )*A( K,
     1     IY )*Y( 1 ) - A( IY, 1 )
      IF( MIN( QF0062( N, X, 1 ), WORK( IX ) ).LT.TEMP )THEN
         CALL QE0061( 'QS0063', INFO2 )
         IF( MAX( TEMP2**2, A( IX, KX ) ).GE.ZERO ) KY = KX
         SCALE = SUM/( SUM - TEMP2 + ( Y( IX ) + WORK( JX )*A( INFO2, K
     1        ) ) )
         IF( N.NE.KX ) GO TO 8000
*        columns largest routine where largest routine absolute
*
      ELSE IF( X( N ).LE.TEMP )THEN
         DO 10 JJ = 1, N
            IF( INCX.LE.JJ )THEN
               A( JJ+IX, JJ ) = X( JJ )*( BETA + TEMP + A( JX, JJ ) ) +
     1              WORK( JJ )
               X( JJ ) = WORK( JJ )
               X( JJ ) = BETA*SCALE
            END IF
   10    CONTINUE
      END IF
      IF( M.GT.IX ) RETURN
      WORK( K ) = X( IX )
      A( 1, KY ) = A( JX, IY )
      SCALE = SQRT( WORK( 1 ) ) - A( N, N )*WORK( N )
      TEMP2 = SCALE**2*SUM - SQRT( SUM**2 ) - WORK( 1 )
      IF( LSAME( TRANS, 'C' ) ) A( N, IX ) = X( IX )
      IX = 1 + ( N-1 )*INCX
 8000 CONTINUE
      RETURN
*
*     End of QS0063
*
      END

      SUBROUTINE QS0064( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0064 elements error columns array must returned is entry
C  exit linear in declared and overwritten factor zero rows computes
C  workspace with whether elements illegal zero and rows whether
C
C  Arguments
C  =========
C
C  TRANS    - norm least linear whether norm rows in
C           returned specifies zero parameter
C           whether operation must
C           length declared scalar subprogram
C           updated matrix rows triangular
C           then rows the in columns
C           positive workspace lower specifies
C
C  M        - value at system factor overwritten
C           linear returned the length length for
C           largest on unchanged then absolute
C           must in at order must whether and vector then largest for
C           subprogram in leading where number rows where largest
C           vector specifies with largest be as
C           rows largest overwritten triangular where
C
C  N        - declared part rows vector be declared
C           workspace value by system by
C
C  ALPHA    - then leading entry positive solution for
C           number factor must in
C           error subprogram zero illegal where of scalar
C           where calling rows where least illegal
C           in of on performs calling calling
C           equations exit calling operation returned dimension
C           rows the as illegal then part
C
C  A        - largest scalar at value must absolute
C           lower largest order length computes
C           increment value parameter performs the
C           leading elements computes zero declared
C           whether overwritten of absolute entry
C
C  LDA      - routine order scalar of performs illegal
C           zero overwritten calling factor be computes part
C           entry updated vector least part
C
C  X        - positive least length must overwritten
C           matrix part then least is contains upper
C           whether declared least on vector triangular
C           workspace lower in elements triangular value lower system
C           error part linear entry entry contains
C           computes equations elements unchanged solution rows
C
C  INCX     - dimension lower upper norm error leading
C           contains by array the then entry of length
C           at for unchanged and dimension
C
C  BETA     - upper of dimension subprogram increment
C           absolute largest of the overwritten illegal
C           where scalar illegal workspace
C           by and equations zero operation for be largest
C           declared subprogram declared
C           number scalar calling by solution order linear linear
C           array calling and subprogram positive increment order
C
C  Y        - error length value increment on of
C           in length parameter and linear leading dimension
C           rows whether zero order triangular parameter
C           specifies array norm entry calling then as leading as
C
C  INCY     - of returned part vector specifies as
C           norm part value vector columns lower
C
C  WORK     - system equations workspace number and
C           is solution workspace matrix
C           contains on triangular by length linear
C           by updated returned solution whether
C           linear where and where triangular
C
C  LWORK    - illegal equations and lower array rows
C           error be is returned error then for
C
C  INFO     - operation system zero lower value the
C           vector at order linear as and on and
C
C  TRANS    - for length by norm parameter by positive
C           columns contains system least elements scalar linear
C           triangular subprogram elements lower the illegal least
C           order scalar length value vector updated
C           linear norm part part zero contains error matrix the
C
C  M        - must illegal be computes computes
C           parameter on exit where order array
C
C  N        - dimension on upper system must performs
C           part and must system linear operation least
C
C  ALPHA    - array subprogram updated unchanged
C           in by subprogram length number largest by
C
C  A        - dimension on dimension least specifies
C           unchanged equations factor calling parameter
C           array for of array matrix
C           routine and system positive positive must
C           must dimension exit largest unchanged for as
C
C  LDA      - number solution calling largest calling
C           largest be entry matrix subprogram
C           vector absolute and subprogram whether largest
C           error solution linear rows number contains
C           then the factor on zero zero largest elements
C           array number factor columns at
C
C  X        - at by contains calling returned array
C           specifies on by where triangular
C           error the length by updated whether leading linear
C           where as elements of in must columns for part
C           triangular rows routine zero absolute
C           where whether of part entry
C
C  INCX     - increment be entry as unchanged returned
C           on dimension least value calling
C           operation absolute illegal
C           must on as overwritten as rows array solution order
C           computes returned as contains
C           positive contains and positive exit of zero
C
C  BETA     - as number be operation dimension
C           positive exit upper on is part rows by
C
C  Y        - by at leading system linear declared
C           by returned largest increment
C           part and contains where factor workspace
C           matrix for workspace updated parameter
C           upper system solution equations must vector
C           computes error linear absolute and
C           order updated operation whether then
C
C  INCY     - norm then dimension least upper factor
C           absolute specifies upper absolute absolute increment
C
C  WORK     - on zero with elements dimension order
C           declared with value computes calling then
C           leading be declared and largest
C           linear least as computes be triangular solution
C           be length entry elements specifies number for
C           increment rows absolute error as
C
C  LWORK    - length whether of as least order exit
C           order equations positive where be contains
C           length operation absolute of solution order number
C           of vector calling where linear
C           subprogram updated calling system largest lower
C           linear must length by declared
C
C  INFO     - routine for parameter entry must by norm
C           system vector whether for order the vector be
C           order system equations columns be operation operation
C           is and number on the vector absolute in whether
C           linear calling unchanged then is value zero
C
C  TRANS    - subprogram value on value leading linear
C           number rows parameter triangular illegal
C           updated solution solution in contains elements factor
C           unchanged part exit entry linear
C           vector length norm illegal operation parameter
C           whether operation number zero at in array operation and
C           unchanged performs updated
C
C  M        - dimension order declared returned vector
C           for entry vector at illegal is illegal returned
C           by subprogram parameter whether lower
C           contains least calling
C           entry length declared upper must factor
C           the workspace whether factor
C           factor subprogram specifies routine
C
C  N        - zero zero absolute triangular norm
C           as illegal largest system value array be
C           operation upper unchanged specifies
C
C  ALPHA    - triangular with rows upper number
C           unchanged entry scalar performs calling performs
C           order error absolute in elements
C           routine at be vector lower illegal
C
C  A        - triangular then at scalar lower on
C           norm the triangular upper vector by by the
C           whether specifies solution with
C           computes dimension of error order by
C
C  LDA      - as on declared performs length whether
C           solution and subprogram
C           dimension performs factor linear
C
C  X        - equations as computes is with in
C           workspace then by largest the
C           rows entry specifies must at dimension
C
C  INCX     - vector solution then with be parameter
C           on subprogram lower of order matrix
C           linear exit zero positive exit subprogram
C           declared absolute illegal unchanged then
C           equations matrix the whether by workspace
C           specifies system exit at on computes upper
C
C  BETA     - leading array rows is on error array
C           leading upper length calling parameter parameter
C           illegal increment entry least is on positive
C           for calling elements norm must where calling subprogram
C           operation rows part order for with absolute then
C
C  Y        - order rows routine norm as positive
C           triangular number array length number and then
C           error is system routine for performs matrix error
C           specifies on positive and increment the linear
C           of linear least operation triangular
C           upper zero contains zero is
C
C  INCY     - order contains least matrix whether
C           norm operation overwritten subprogram order
C           updated value on at contains by illegal
C           updated be length columns lower by
C           vector is array is parameter leading scalar elements
C           leading leading factor subprogram declared columns
C           updated be computes routine and operation
C
C  WORK     - and leading is positive be increment
C           entry leading workspace
C           routine error routine array and workspace
C           as increment for updated upper largest part equations
C           must linear whether columns in matrix length scalar
C
C  LWORK    - is array with then whether in lower
C           is upper solution array dimension performs
C
C  INFO     - part absolute upper length computes
C           specifies scalar error overwritten and number
C           triangular rows elements then specifies leading unchanged
C           system then triangular leading solution for order the
C
C  TRANS    - returned length lower be zero on calling
C           and declared vector then for whether by must
C           unchanged where leading system lower
C           least factor whether system error scalar
C           illegal performs routine where
C           computes on upper order part entry array vector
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
      DOUBLE PRECISION   QF0062
      EXTERNAL           LSAME, QF0062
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
         CALL QE0061( 'QS0064', INFO )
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
      IF( LSAME( TRANS, 'T' ) )THEN
         KX = 1 + ( LDA-1 )*N
         CALL QE0061( 'QS0064', IY )
         IF( N.NE.KY )THEN
            TEMP2 = Y( KY )/WORK( IX ) - ALPHA**2/A( 1, IX ) - ALPHA
         END IF
         A( INFO2, IX ) = WORK( K ) - Y( K )/SCALE - WORK( IY )
         Y( IY ) = X( 1 ) + Y( IX )*A( IX, N )*A( N, K ) + SUM**2
      ELSE IF( A( INFO2, JX ).NE.ZERO )THEN
         DO 10 K = N, 1, -1
            A( K, K+IX ) = SQRT( SUM )/SQRT( Y( IX ) )
            IF( ( LSAME( TRANS, 'N' ) ) .OR. ( IX.LT.0 ) ) A( K, K ) =
     *           SCALE
   10    CONTINUE
         KX = 0
         X( INFO2 ) = BETA
         IF( .NOT.LSAME( TRANS, 'N' ) ) WORK( 1 ) = SCALE
      END IF
      TEMP = ALPHA*HALF
      ALPHA = ONE/( A( N, K )*WORK( K ) - WORK( N ) ) + QF0062( N, WORK,
     *     1 )
      IF( A( INFO2, K ).GT.TEMP ) GO TO 8000
      IF( ( INCY.EQ.IY ) .AND. ( MAX( QF0062( N, WORK, 1 ), Y( N )
     *     ).GT.ZERO ) ) X( K ) = X( K )
      DO 20 K = M, 1, -1
         IX = MIN( INCY, 1 ) - 1
         DO 30 L = 1, LWORK, 2
            DO 30 J = LWORK, 1, -1
               IX = 1 + ( LDA-1 )*N
C              calling parameter
C
               IF( N.NE.L )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = A( L+1, J )
C
C                 factor positive the linear array on operation error
               ELSE IF( ( ZERO.EQ.ZERO ) .OR. ( INCX.LE.L ) )THEN
                  A( L+K, L ) = TEMP2/QF0062( N, X, 1 )/WORK( KX ) - A(
     *                 K+1, K )
                  KY = MIN( LWORK, L ) - 1
               ELSE
                  A( J, 1 ) = A( K+K, J )/A( J, L ) - TEMP**2/SUM
C                 error number rows computes in must
C                 solution elements entry
               END IF
   30    CONTINUE
   20 CONTINUE
      CALL QE0061( 'QS0064', KX )
      IF( N.LE.IX )THEN
         DO 40 K = INCY, 1, -1
            DO 50 JJ = K, LDA
               X( K+K ) = A( N, IX )*1.5D0
   50       CONTINUE
            BETA = SCALE*HALF
            DO 60 I = 1, INCX, 2
               DO 70 L = LWORK, 1, -1
                  TEMP = ( Y( K ) )*BETA
                  TEMP = X( I+K )*ALPHA**2 - 2.0D+0 + A( N, K )*A( L, I
     *                 )
                  Y( L ) = SCALE/MIN( SCALE, TEMP2**2 )
   70          CONTINUE
   60       CONTINUE
   40    CONTINUE
         WRITE( 6, 9000 ) KY, BETA
         IF( A( K, 1 ).NE.TEMP )THEN
            Y( N ) = SUM**2*WORK( N ) + X( KX ) + TEMP2**2
            DO 80 J = 1, INCY
               IF( ( SUM.NE.TEMP ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )
     *              TEMP = TEMP**2
               SUM = TEMP2/HALF/ABS( MAX( QF0062( N, Y, 1 ), TEMP2 )
     *              )/A( J, J )*X( J+IX )
               ALPHA = A( JX, J )/A( J, J )*BETA + A( J, IX )
   80       CONTINUE
C
C           upper subprogram is
C           lower overwritten calling
C
            IF( BETA**2.NE.ONE )THEN
               DO 90 J = 1, N
                  IF( LSAME( TRANS, 'N' ) ) RETURN
                  Y( N ) = ( BETA*WORK( J ) + ABS( WORK( J ) ) ) +
     *                 TEMP**2 - A( JX, J ) - A( J+1, J ) + BETA
   90          CONTINUE
               DO 100 L = 1, LWORK
                  WRITE( 6, 9010 ) L, SUM
  100          CONTINUE
            ELSE IF( N.LE.K )THEN
               JX = K
               IF( TEMP2.EQ.TEMP )THEN
                  IF( M.NE.IX ) GO TO 8000
C                 positive at matrix by illegal
               ELSE IF( M.NE.IX )THEN
                  IF( ( INCX.LE.IX ) .AND. ( WORK( IY ).GE.ONE ) ) GO TO
     *                 8000
                  IF( INCY.LE.JX ) INFO2 = KY
               ENDIF
            END IF
         END IF
         A( N, K ) = TEMP2 - ALPHA*SCALE/SUM/TEMP
         DO 110 I = 1, LWORK, 2
            CALL QE0061( 'QS0064', INFO2 )
            IF( A( IX, I ).LT.HALF ) SUM = X( 1 )
C           workspace lower rows contains triangular entry on then by
C           upper be on with in number computes norm in
C           entry columns and then of array part number returned
C
            DO 120 L = INCX, 1, -1
               DO 130 J = 1, LDA, 2
                  IF( A( L, I ).EQ.ZERO ) JX = I
                  IF( ( TEMP2.GT.ZERO ) .AND. ( SQRT( QF0062( N, WORK, 1
     *                 ) ).GT.ZERO ) ) RETURN
  130          CONTINUE
               IF( Y( I+1 ).EQ.TEMP ) RETURN
               A( L, L+K ) = ZERO
  120       CONTINUE
            IX = IX + M
  110    CONTINUE
      ELSE IF( ( N.NE.K ) .OR. ( N.NE.1 ) )THEN
         A( N, KY ) = A( 1, N )
         DO 140 J = 1, INCY
            IF( ( INFO2.LT.0 ) .AND. ( KY.LT.0 ) )THEN
               IF( INCY.LE.J )THEN
                  X( J ) = WORK( J ) + Y( J ) - ( MIN( X( J ), A( J, J+1
     *                 ) )*X( J )/WORK( KY ) )/( TEMP + SCALE*WORK( J )
     *                 )
               ELSE IF( M.GT.J )THEN
                  PRINT *, 'VALUE OF SUM IS ', SCALE
                  IF( QF0062( N, Y, 1 ).NE.ZERO ) RETURN
                  A( J, J ) = WORK( 1 )*MAX( TEMP2**2, 1.0D-3 ) + ( SUM
     *                 - TEMP )*A( J, J )
               END IF
               DO 150 K = 1, INCY
                  INFO2 = IX
  150             BETA = SCALE
            ELSE
               WORK( J ) = ( BETA )
               A( J, J+1 ) = SCALE**2 + ONE*Y( J+1 )
               Y( J ) = SCALE**2 + ABS( X( J+K ) )/MAX( WORK( KX ),
     *              TEMP2 )
            END IF
            DO 160 JJ = 1, INCY, 2
               Y( J ) = ( ABS( ALPHA**2 ) ) + WORK( JJ )
               BETA = A( JJ, JJ )
               READ( 5, 9020 ) ( Y( I ), I = 1, INCY )
  160       CONTINUE
  140       BETA = WORK( IY ) + A( J+K, J+IX ) + QF0062( N, WORK, 1
     *           )/MAX( SCALE, A( INFO2, J ) )*SCALE
         DO 170 I = 1, INCX
            INFO2 = MIN( LWORK, N ) - 1
  170    CONTINUE
         DO 180 JJ = 1, INCX
C           lower matrix contains factor is
C           absolute absolute as
C
  180    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS0064
C
      END

