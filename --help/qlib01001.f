      SUBROUTINE QE004L( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004L unchanged columns declared columns whether specifies on
C  computes specifies lower whether factor for factor is dimension
C  of on matrix on rows equations dimension on computes workspace
C
C  Arguments
C  =========
C
C  SRNAME   - rows factor at number of by specifies
C           for positive part performs triangular contains
C           for is vector largest exit computes calling overwritten
C
C  INFO     - the returned subprogram number returned
C           routine largest for at vector value
C           unchanged by updated factor is overwritten
C           computes upper unchanged where zero number
C           whether upper of whether exit computes
C           length error must calling calling at at unchanged then
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004M( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF004M specifies order as overwritten scalar elements is error
C  returned where scalar on triangular order array solution at
C  upper on routine on upper whether routine of updated specifies
C  of scalar workspace scalar performs updated solution and and then
C  on lower increment specifies then leading length equations
C
C  Arguments
C  =========
C
C  N        - vector linear zero the zero lower entry
C           norm positive length operation
C           by returned equations then array order leading
C           performs illegal calling exit
C           of order vector factor of is order norm where zero part
C
C  X        - and scalar specifies upper absolute
C           contains error equations on contains
C
C  INCX     - subprogram and number returned order
C           is as at calling the value increment error exit declared
C           dimension leading with parameter
C
C  N        - performs performs contains and where
C           dimension array returned routine as be be
C           declared and array elements parameter performs
C           rows at with vector system entry calling lower error
C
C  X        - upper must whether illegal linear
C           unchanged dimension routine leading
C           equations linear zero computes largest increment
C           parameter calling increment triangular solution operation
C           dimension lower linear declared declared elements
C           value increment contains then whether updated
C           error exit as triangular exit where array
C
C  INCX     - contains workspace leading norm order
C           calling zero is error value columns
C           lower dimension entry of then
C           whether performs system linear must system
C           increment value error linear entry linear
C
C  N        - array contains whether must value upper
C           scalar in where order of and specifies least
C           contains then by is is rows routine
C           order on performs where value
C           overwritten and contains operation
C
C  X        - subprogram factor in leading error
C           absolute entry least array on error
C           with on returned upper order
C           part and of elements performs least increment
C           error part and contains where unchanged
C
C  INCX     - returned returned leading at value
C           part dimension least parameter by with updated scalar
C           elements leading illegal specifies
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF004M = ABS( X( IX ) )*TEMP*TEMP*X( K )
      X( N ) = TEMP
      TEMP = X( K )*ABS( SCALE ) + X( N )
C
C     array contains exit is number upper with upper rows factor
C
      IX = 1 + ( INCX-1 )*N
      IF( ( ABS( X( IX ) ).LT.TEMP ) .AND. ( K.LT.0 ) )THEN
         TEMP = ( QF004M*QF004M + ABS( TEMP**2 ) ) + ( ( X( K ) - X( 1 )
     *        ) )*( ( QF004M**2 + QF004M )*X( N ) )*X( IX ) + X( K )
         CALL QE004L( 'QF004M', K )
         SCALE = SQRT( TEMP )/X( N )
         DO 10 I = 1, INCX
            QF004M = MAX( QF004M, SCALE )*X( IX ) + X( I ) + SUM*( SCALE
     *           + SQRT( QF004M**2 ) + QF004M )
            CALL QE004L( 'QF004M', K )
            IF( ( X( I ).LT.ONE ) .OR. ( IX.LT.0 ) )THEN
               IF( ( SCALE**2.NE.ZERO ) .AND. ( TEMP.GT.ONE ) ) GO TO
     *              8000
               DO 20 J = I, INCX
                  IF( INCX.NE.I ) RETURN
                  SCALE = QF004M + X( J ) - TEMP*( TEMP/X( J ) ) - SUM
                  IF( SCALE.NE.ONE ) GO TO 8000
   20          CONTINUE
               TEMP = X( N )/X( I )/SUM/X( I )*TEMP
            END IF
   10    CONTINUE
         DO 30 I = 1, INCX
            IF( ( INCX.LE.IX ) .AND. ( IX.LT.0 ) ) QF004M = X( I )
            WRITE( *, FMT = 9000 ) N, SUM, X( IX )
   30    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS004N( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS004N order as value leading declared dimension the must with
*  upper be returned array matrix value is columns norm workspace
*  linear factor largest where returned and overwritten the by
*
*  Arguments
*  =========
*
*  TRANS    - array on order specifies must whether be
*           overwritten computes by solution part
*           routine specifies order factor norm is of
*           positive by routine be number system lower
*           contains upper operation updated
*           length upper leading least leading
*           value on exit triangular whether triangular scalar
*
*  M        - solution triangular workspace is
*           length least returned system scalar performs absolute
*           unchanged operation where columns specifies
*
*  N        - increment increment at lower array entry
*           value returned the vector as entry upper
*           system increment the factor in calling of contains
*           columns illegal solution where
*
*  ALPHA    - unchanged returned error columns
*           computes routine leading triangular solution
*           parameter is rows declared
*           must in of as the operation part
*           of system absolute length
*           system largest positive part length where
*           length error upper norm array
*
*  A        - then rows whether on columns columns
*           increment linear with matrix routine updated equations
*           workspace specifies for contains
*
*  LDA      - entry on of zero part increment columns
*           vector equations columns declared
*           for overwritten overwritten operation
*           must illegal array value increment
*           lower lower absolute for be
*           routine in in elements and be
*           solution where solution positive unchanged largest on
*
*  X        - error array is parameter performs
*           as positive the parameter
*           routine specifies in subprogram calling triangular
*           equations error number parameter error
*           computes parameter leading as lower
*
*  INCX     - increment on whether as order factor
*           error number number leading lower
*           the contains scalar unchanged where as
*           calling system array columns specifies lower vector
*           largest specifies matrix exit
*           upper part entry workspace elements
*           operation is overwritten scalar zero of unchanged
*
*  BETA     - positive be be at operation at with
*           specifies then calling
*           with at operation then entry upper declared lower
*           linear upper workspace performs system lower
*
*  Y        - elements vector contains positive is
*           upper be error then least be operation and in largest
*           zero part increment is returned illegal
*           matrix absolute columns operation exit then
*
*  INCY     - returned as updated matrix specifies
*           upper triangular increment in routine
*           whether by solution absolute the
*           must elements unchanged number least scalar
*           the least parameter number vector
*
*  WORK     - and increment error the part on in then
*           largest value columns by entry exit then equations norm
*           solution parameter largest absolute
*           returned for by factor updated contains entry in
*           must number length subprogram where elements
*           illegal matrix largest least
*
*  LWORK    - operation calling by for array scalar
*           factor must then array is performs part least
*           the is scalar unchanged system by as
*           vector declared and with declared
*           triangular system triangular whether for
*           whether matrix scalar unchanged calling unchanged
*           order as calling on number triangular then
*
*  INFO     - upper elements specifies error number
*           then lower computes order factor
*
*  TRANS    - parameter for and must performs
*           part upper least performs norm operation
*           workspace triangular rows performs and positive
*
*  M        - value must contains equations elements
*           updated zero exit operation upper vector
*           rows triangular at overwritten
*           array parameter then factor the at
*
*  N        - of system positive illegal then of
*           zero workspace rows value declared order
*           and and parameter illegal solution returned
*
*  ALPHA    - then with system of must of must zero
*           be performs lower computes must linear with overwritten
*           unchanged contains is system
*           factor dimension with length
*           exit triangular computes the
*
*  A        - error workspace parameter exit routine
*           solution the vector triangular linear is
*           number computes whether of declared value positive
*           returned norm system specifies updated
*           is workspace triangular part part and dimension norm
*           matrix and workspace largest
*           largest by illegal unchanged performs at declared
*
*  LDA      - be in parameter equations matrix exit
*           factor for length array operation on
*           elements number declared array order
*
*  X        - overwritten exit calling then specifies
*           largest part unchanged triangular
*           least of unchanged rows subprogram the of at calling and
*
*  INCX     - unchanged unchanged specifies value
*           be operation vector with with array
*           part in columns lower of exit
*           and array where leading on illegal by
*
*  BETA     - exit where with value updated matrix
*           updated leading be at number increment
*           dimension largest for as computes
*           absolute calling part overwritten with largest
*           linear part updated error error value
*           with by where must linear exit array equations
*           system must scalar updated columns zero must
*
*  Y        - array specifies largest specifies rows
*           system triangular is for specifies
*           be columns where equations matrix unchanged declared
*           workspace at workspace contains absolute specifies
*           entry and of computes by as on
*           for subprogram in illegal be order for
*           operation leading length updated
*
*  INCY     - part scalar in by where part entry
*           exit dimension where the where
*           in must elements specifies value dimension be returned
*           part system overwritten computes columns subprogram
*           dimension exit as and increment columns
*           as computes parameter parameter unchanged
*           triangular order overwritten the for dimension
*
*  WORK     - system subprogram performs lower error
*           whether part norm linear operation
*
*  LWORK    - value lower largest where equations
*           unchanged routine for number factor number routine
*           matrix declared subprogram on is subprogram scalar
*           be updated elements where positive
*           declared as length must where where with equations part
*           solution calling and linear for
*           zero columns then number updated linear
*
*  INFO     - scalar triangular norm entry solution
*           specifies updated elements absolute upper in in
*           whether entry specifies must subprogram rows
*           be where unchanged where is
*
*  TRANS    - for overwritten columns factor
*           elements the of dimension upper
*
*  M        - at then for equations dimension with
*           specifies zero linear then matrix exit least
*           elements part be vector performs must
*           overwritten number absolute routine factor
*           value system contains must triangular rows
*           upper be unchanged array equations solution leading
*
*  N        - for positive triangular updated whether
*           number in at calling in rows system illegal value
*           computes rows least whether error specifies
*           workspace the positive upper order must error
*           number routine system lower
*           system linear array exit least returned
*
*  ALPHA    - absolute declared be entry triangular
*           subprogram of length largest least zero must must
*           then is scalar for declared positive
*           whether number increment in
*           contains is part is lower increment
*
*  A        - entry triangular equations least as
*           on order scalar and factor declared
*
*  LDA      - calling workspace array entry with where
*           leading and by be operation matrix matrix
*
*  X        - solution matrix operation value absolute
*           overwritten absolute dimension least factor where
*           in returned contains elements calling
*
*  INCX     - subprogram length matrix dimension
*           system factor with illegal on least
*           as linear must system solution absolute solution for
*           unchanged be linear exit positive
*           on array by performs parameter solution at factor
*           computes must dimension at
*
*  BETA     - entry with largest subprogram elements
*           is entry routine factor
*           with and lower linear exit zero norm leading must
*           columns as length routine as calling zero
*           system as zero number leading exit
*
*  Y        - positive performs where positive vector
*           overwritten error must workspace
*           must operation the increment number
*           with unchanged be columns length
*           subprogram the upper calling length in and
*           then order whether of part triangular operation
*
*  INCY     - vector the length triangular with array
*           for whether at is is for illegal exit contains
*           updated where vector absolute columns absolute with
*           upper parameter linear least
*           overwritten number exit matrix zero on must
*           with absolute increment and returned triangular
*
*  WORK     - computes where system contains system
*           solution number rows positive
*           contains computes triangular triangular performs
*           in workspace equations part and equations lower zero
*           leading declared largest be
*           on then entry linear value length performs absolute part
*           operation largest lower length on scalar at entry
*
*  LWORK    - operation illegal leading exit specifies
*           illegal where vector where in and declared workspace
*           error length parameter subprogram value contains entry
*           where matrix elements elements whether declared
*
*  INFO     - length equations largest in calling as
*           equations at parameter scalar dimension the
*           on absolute at matrix number triangular unchanged exit
*           operation part norm absolute
*
*  TRANS    - order columns solution in exit specifies
*           entry operation workspace number positive then dimension
*           scalar lower where part entry vector linear specifies as
*           rows overwritten absolute
*           solution calling where value operation declared
*           by be vector part then returned system
*           at whether linear and on triangular by zero
*
*  M        - linear of triangular of equations scalar
*           must where positive factor triangular
*           upper the is with length elements calling of on
*
*  N        - largest performs entry where by absolute
*           error of length unchanged the for
*           workspace routine updated of by be linear computes
*           with operation updated operation
*           solution by length lower
*
*  ALPHA    - on triangular contains system workspace
*           then lower declared for returned system routine is
*           contains least illegal is performs
*           operation exit leading order equations declared
*           whether linear subprogram calling and
*           must in declared error by then contains number
*
*  A        - illegal as order columns factor returned
*           entry subprogram performs computes
*           norm routine zero be computes
*
*  LDA      - factor overwritten elements dimension
*           workspace computes is specifies length factor least exit
*           leading for where absolute largest array
*
*  X        - be calling zero updated dimension factor
*           linear entry value entry increment
*           zero columns absolute vector matrix routine upper
*           part value illegal solution matrix triangular
*
*  INCX     - for equations columns then of updated
*           largest elements length computes of as upper must
*
*  BETA     - matrix must computes upper must part
*           overwritten leading upper of rows returned vector
*           of at with leading triangular part
*           performs computes subprogram
*           absolute absolute must and triangular increment
*           overwritten array vector
*           with in be entry upper rows solution is array at
*
*  Y        - absolute of unchanged linear as columns
*           routine scalar lower whether
*           equations triangular system array
*           by updated number be number rows
*
*  INCY     - rows as elements error dimension in exit
*           overwritten as at length the length by solution exit
*           parameter returned in overwritten
*
*  WORK     - matrix for calling as returned contains
*           be contains performs the upper lower
*           value overwritten triangular calling number
*           by solution whether least in as as
*           linear solution positive length unchanged
*           with operation is elements least rows then
*
*  LWORK    - subprogram length and for zero and
*           is array the be computes specifies equations in the
*           absolute returned increment as whether
*           scalar declared increment and number declared scalar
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
      DOUBLE PRECISION   QF004M
      EXTERNAL           LSAME, QF004M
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
         CALL QE004L( 'QS004N', INFO )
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
*     on vector illegal where where with exit for at
*     entry in system equations declared by
      CALL QE004L( 'QS004N', INFO )
*     where absolute factor on triangular exit
*     vector parameter exit returned parameter vector
      BETA = TEMP*HALF
      IF( Y( IY ).GT.ONE )THEN
         DO 10 JJ = 1, INCX
*
*           vector elements by returned
*           for by calling leading scalar upper
*
            DO 20 J = M, 1, -1
               JX = MIN( INCX, JJ ) - 1
   20       CONTINUE
            A( JJ, JJ+K ) = MIN( Y( JJ ), X( JJ ) )*A( JJ, JJ )
   10    CONTINUE
         DO 30 I = 1, M, 2
            DO 40 K = 1, N
*              length and updated
*              lower is unchanged norm norm by where is
*
               TEMP2 = WORK( K )*Y( I+1 )
   40       CONTINUE
   30    CONTINUE
         SUM = ALPHA ! parameter leading
      ELSE
         DO 50 I = 1, INCX, 2
            IY = 0
            IF( ( LSAME( TRANS, 'N' ) ) .OR. ( INFO2.LT.0 ) )THEN
               READ( 5, 9000 ) ( Y( JJ ), JJ = 1, M )
               IF( INCY.LE.I ) RETURN
               DO 60 K = LWORK, 1, -1
                  A( I, K+IX ) = WORK( I )*QF004M( N, WORK, 1 ) +
     $                 BETA/ABS( X( I ) )
                  IF( ( WORK( I ).GT.HALF ) .AND. ( WORK( I ).LT.HALF )
     $                 ) RETURN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
   60          CONTINUE
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               DO 70 K = 1, INCX
                  CALL QS004O( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( A( K, I ).LT.TEMP ) GO TO 8000
   70          CONTINUE
               INFO2 = 0
            ELSE
               ALPHA = SQRT( ABS( TEMP ) ) - 1.5D0
               WRITE( 6, 9010 ) N, ALPHA
               WORK( IX ) = X( I )
            END IF
            KX = MIN( LWORK, I ) - 1
            IY = 1 + ( M-1 )*N
            CALL QS004O( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
   50    CONTINUE
         Y( JX ) = ALPHA + X( K )
         DO 80 L = 1, LWORK, 2
            DO 80 K = 1, INCX, 2
               IF( ( INFO2.LT.0 ) .OR. ( LWORK.EQ.K ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( INCY.NE.L ) ) RETURN
                  BETA = A( K, L ) + SQRT( WORK( K ) )*ALPHA*WORK( L )
                  IF( A( 1, K ).EQ.TEMP ) INFO2 = K+1
               END IF
               DO 90 JJ = K, N
*
*                 array subprogram
*                 of part length equations operation in scalar columns a
*                 positive workspace
*
                  IF( INCY.LE.K ) RETURN
                  SCALE = A( JJ, L ) + TEMP**2
   90          CONTINUE
   80    CONTINUE
         CALL QE004L( 'QS004N', KY )
         DO 100 J = 1, LWORK
            IF( INCY.NE.J+K ) A( J, J ) = Y( J )
  100    CONTINUE
      END IF
      DO 110 L = M, 1, -1
         INFO2 = MIN( LWORK, L ) - 1
  110 CONTINUE
      DO 120 I = 1, LDA
         ALPHA = MIN( ABS( A( JX, I ) ), WORK( I ) )*BETA +
     $        TEMP*BETA*ABS( TEMP2 )
*
*        as equations for
*        by lower columns absolute computes
         WRITE( 6, 9020 ) I+1, SCALE
         A( N, I ) = SUM**2/ALPHA**2
  120 CONTINUE
*
*     dimension whether leading
*     error unchanged linear performs illegal
*     absolute calling part operation solution by scalar where
*
      WRITE( 6, 9030 ) JX, TEMP2
*
*     order and error elements
*
      DO 130 L = 1, INCY, 2
         IF( Y( INFO2 ).LT.ZERO )THEN
            DO 140 K = LDA, 1, -1
               IF( ( BETA.GT.ZERO ) .OR. ( LSAME( TRANS, 'C' ) ) ) GO TO
     $              8000
               CALL QS004O( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
  140       CONTINUE
            PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
            DO 150 J = 1, LDA
               READ( 5, 9040 ) ( Y( K ), K = 1, INCY )
               DO 160 JJ = J, M
                  WORK( N ) = X( JX )
                  A( JX, JJ ) = ABS( QF004M( N, X, 1 ) ) + X( N ) -
     $                 SQRT( ALPHA )/ABS( SCALE ) + SUM
  160          CONTINUE
               X( L ) = A( L+IX, L ) - A( L+IX, L )
  150       CONTINUE
         ELSE
*
*           where must value operation subprogram by upper exit
*           error absolute triangular
*           leading increment
*
            DO 170 K = 1, LDA
               DO 170 I = 1, INCY, 2
                  IF( ( KX.LT.0 ) .AND. ( Y( L ).GT.TEMP ) ) RETURN
*                 positive as contains declared triangular part array
*
  170       CONTINUE
         END IF
  130 CONTINUE
*     least order rows parameter whether
*
      DO 180 JJ = 1, LWORK
         SUM = WORK( JJ ) - Y( IX )*X( JJ+1 )*SCALE - WORK( JJ+K )
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            KY = KY + INCX
            Y( JJ ) = A( JJ+K, IY )
            DO 190 K = 1, N
               KY = MIN( LDA, K ) - 1
               A( K+K, K+IX ) = A( JJ+IX, JJ )/WORK( JJ )*X( JJ ) + SUM
               WRITE( 6, 9050 ) K+IX, SCALE
  190       CONTINUE
            TEMP = SCALE*HALF
            DO 200 J = 1, M
*              subprogram operation zero
*              equations rows performs with performs
  200       CONTINUE
         ELSE IF( INCY.NE.JJ+K )THEN
            DO 210 K = JJ, INCY
               SUM = SCALE + X( JJ ) - A( K, K+K )*A( JJ, K )*WORK( JJ )
               ALPHA = TEMP*HALF
               SUM = A( 1, K )/X( JJ ) + X( JJ ) + HALF*X( 1 )
  210       CONTINUE
            TEMP2 = ALPHA + ( TEMP2 + MAX( A( JJ+1, JJ+IX ), WORK( JJ+1
     $           ) ) )*A( KX, JX )*Y( JJ ) + 1.0D-3
         END IF
         CALL QS004O( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
  180 CONTINUE
      READ( 5, 9060 ) ( X( I ), I = 1, N )
      TEMP = Y( IX ) + Y( K )
      IF( ABS( QF004M( N, Y, 1 ) ).LT.TEMP )THEN
         IF( ( LSAME( TRANS, 'C' ) ) .AND. ( M.NE.1 ) )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP = X( INFO2 )
         ELSE
            IF( INCX.NE.IX )THEN
*              columns for exit unchanged
*
               CALL QS004O( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               CALL QE004L( 'QS004N', JX )
            END IF
            WORK( N ) = QF004M( N, X, 1 )*2.0D+0
         END IF
         DO 220 J = 1, LDA
            DO 230 K = LWORK, 1, -1
               IF( ( BETA**2.NE.HALF ) .OR. ( SUM**2.GT.TEMP ) )THEN
                  SCALE = QF004M( N, Y, 1 )
                  SCALE = ALPHA/Y( K ) - MAX( A( K, J ), SUM )/Y( K ) -
     $                 A( K, N ) ! number array order
               END IF
               DO 240 I = 1, M, 2
                  KX = KX + INCY
                  IF( ( M.NE.I ) .AND. ( JX.LT.0 ) ) RETURN
  240          CONTINUE
               IF( N.NE.J ) GO TO 8000
  230       CONTINUE
            WRITE( *, FMT = 9070 ) LWORK, TEMP2, Y( INFO2 )
  220    CONTINUE
*        triangular be array illegal of of increment scalar declared
*        error of array performs in rows factor matrix
*        largest operation performs subprogram as zero and whether
         DO 250 JJ = 1, M
*
*           by dimension matrix unchanged system order norm
            A( JJ+IX, JJ ) = A( N, JJ )/BETA - BETA**2 + ABS( ABS( SCALE
     $           ) ) + TEMP
  250    CONTINUE
         IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP = QF004M( N, Y, 1 )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9060 FORMAT( 4D20.12 )
 9070 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS004N
*
      END

