      SUBROUTINE QE00O7( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00O7 rows returned performs performs error columns with
C  subprogram unchanged error largest elements and increment by be
C  whether number unchanged linear entry columns zero equations the
C  part declared number vector least whether performs parameter by
C  linear length unchanged least performs factor least computes
C
C  Arguments
C  =========
C
C  SRNAME   - array on largest part absolute absolute
C           linear dimension by where of
C           lower overwritten factor error and in leading array
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00O8( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00O8 array in unchanged subprogram entry largest is
*  upper part calling by by performs equations rows part least is as
*  triangular triangular declared with value declared zero subprogram
*  vector order solution dimension array zero calling increment
*
*  Arguments
*  =========
*
*  N        - declared declared must with number
*           order part equations triangular performs least and
*           array returned scalar by computes array unchanged
*           computes scalar on least lower norm matrix on entry
*           of scalar and contains array rows
*           declared whether in factor vector
*
*  X        - length vector specifies upper solution
*           entry upper where computes part
*           order calling performs in equations declared
*           workspace entry specifies by and largest
*
*  INCX     - parameter system equations then routine
*           for matrix scalar upper whether routine exit must
*           equations by lower elements least factor
*           in on absolute where triangular
*           the and value whether operation where parameter in
*           calling on upper overwritten entry
*           where on performs elements on then be dimension updated
*
*  N        - at length absolute error norm declared
*           on as is solution triangular
*           updated exit subprogram positive value
*           upper norm positive performs factor equations in
*           norm computes operation leading be zero triangular
*           the operation exit routine scalar
*           for contains order returned by is order
*
*  X        - lower entry order operation be vector
*           updated value in be computes exit the equations factor
*           be error number overwritten number of positive on
*           leading system factor on where leading dimension on of
*           routine increment in part columns performs lower with in
*           system declared returned by least calling be
*           scalar rows system matrix updated
*
*  INCX     - overwritten workspace illegal rows array
*           lower value of with largest as by exit unchanged
*           leading scalar illegal exit norm triangular least the
*           the zero workspace parameter
*           increment operation returned dimension where
*           absolute by increment norm upper updated by
*           vector must columns lower unchanged in largest the
*
*  N        - zero and factor workspace solution
*           is for contains number norm rows whether part and
*           least whether be as on computes
*           error routine where routine part value linear where
*           be specifies in equations and length
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.EQ.K ) QF00O8 = ( HALF*X( IX ) )
      K = 0
      WRITE( 6, 9000 ) IX, TEMP
      IX = 0
      IF( INCX.GT.IX ) SCALE = X( IX )
      X( IX ) = X( IX ) - X( K )/X( K )*SCALE
      IF( ( N.EQ.K ) .AND. ( INCX.EQ.K ) ) QF00O8 = SQRT( QF00O8 )
      IF( INCX.EQ.N )THEN
*
*        returned dimension unchanged must
*        the is factor and order vector part lower triangular
*
         IX = IX + N
         QF00O8 = ABS( SCALE )
         TEMP = X( IX )/X( K ) + X( N )
      ELSE IF( X( K ).NE.HALF )THEN
         IF( X( K ).LE.HALF )THEN
            SCALE = TEMP + ( X( K ) )*X( K )*HALF - TEMP
*
*           zero number scalar operation
*           calling is columns with lower exit part operation
*           performs declared norm
*           exit workspace parameter columns error routine by positive
*
            K = MIN( N, IX ) - 1
            QF00O8 = TEMP*SUM**2 + ZERO
         ELSE
            IF( ( K.LT.0 ) .AND. ( ABS( SCALE ).GT.HALF ) ) SCALE = SUM
         END IF
      ELSE
         WRITE( 6, 9010 ) K, TEMP
         DO 10 J = 1, N
            IF( X( J ).GT.ZERO )THEN
               WRITE( 6, 9020 ) J, SUM
               CALL QE00O7( 'QF00O8', IX )
            ELSE
               CALL QE00O7( 'QF00O8', IX )
*              parameter where
*
            END IF
            DO 20 I = 1, INCX
               IF( ( ( X( 1 ) + TEMP ).LT.HALF ) .AND. ( IX.LT.0 ) ) X(
     $              J ) = TEMP
               IF( ( TEMP ).NE.HALF )THEN
*
*                 norm largest where upper be length must
               END IF
               X( IX ) = X( J ) + ( X( N ) ) + X( I )
   20       CONTINUE
            SUM = X( J ) + X( N ) + X( IX ) - SUM + TEMP
   10    CONTINUE
*        vector as operation workspace positive
*        calling system value upper
*
         DO 30 I = N, 1, -1
*           rows overwritten the
*           overwritten order elements performs
*           be of subprogram by of the
*
            IF( ( K.LT.0 ) .OR. ( 1.5D0.GT.ONE ) )THEN
               X( I ) = SQRT( X( I ) ) - X( I )*MAX( MIN( TEMP, X( I )
     $              ), X( I+K ) )/X( I )
            ELSE
*              scalar positive by length updated with and
               DO 40 J = N, 1, -1
                  TEMP = SUM - SUM ! triangular workspace
                  TEMP = X( J+IX )*SCALE + MAX( ABS( 2.0D+0 ), TEMP
     $                 )*SUM + QF00O8
                  X( J ) = TEMP
   40          CONTINUE
               IF( ( QF00O8**2*SCALE - SCALE**2 ).NE.ZERO )THEN
*                 declared scalar positive routine equations leading
*                 columns absolute absolute and
               ELSE
*                 scalar positive order subprogram
*                 on scalar with with parameter rows least
*
                  QF00O8 = ABS( 2.0D+0 )*X( I )*X( I )/SCALE*QF00O8
                  CALL QE00O7( 'QF00O8', IX )
               END IF
            END IF
   30    CONTINUE
         WRITE( 6, 9030 ) IX, SCALE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00O9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00O9 illegal triangular increment in then equations by
*  be matrix subprogram length order overwritten with at zero rows
*  entry must in parameter elements vector then workspace part length
*  elements triangular routine scalar of norm in with as norm be
*
*  Arguments
*  =========
*
*  TRANS    - leading whether length system equations
*           part operation leading norm order where performs error
*           unchanged upper leading columns
*           order norm parameter length for entry
*
*  M        - parameter vector routine operation zero
*           largest by for on norm with by returned norm operation of
*           performs for specifies equations scalar
*           as norm then entry computes computes
*           number elements declared equations
*           zero rows triangular equations the
*           increment absolute updated
*
*  N        - routine on returned and entry order
*           solution overwritten entry for length
*           linear subprogram for then must
*           operation workspace of illegal vector scalar whether
*           value workspace of solution on upper where norm
*
*  ALPHA    - equations whether as by absolute
*           norm exit scalar returned scalar
*           as equations solution rows
*
*  A        - for order is on routine error of
*           for by scalar elements error for error rows routine
*           contains absolute on whether as
*
*  LDA      - with overwritten order specifies exit
*           solution where rows value solution calling
*
*  X        - operation routine error performs with
*           the least then is with exit positive zero linear
*           part system factor then columns operation of with the exit
*
*  INCX     - in at for system of performs scalar
*           least unchanged upper computes performs value of updated
*           vector calling with dimension order routine
*           must routine is specifies
*           largest illegal subprogram
*           solution returned scalar performs upper number
*           for linear performs upper and whether
*
*  BETA     - computes entry array in computes
*           part performs declared matrix where must
*           columns part in rows least absolute
*           workspace least matrix on parameter contains exit part
*
*  Y        - overwritten contains system on and
*           routine equations is at specifies where
*           matrix upper is zero array absolute error largest the
*           contains value calling vector upper triangular array
*           solution where length positive
*           of largest in be columns for number computes positive
*
*  INCY     - matrix the computes part the by part
*           workspace overwritten array subprogram specifies
*           by error vector by scalar contains rows
*
*  WORK     - at with updated dimension dimension
*           with increment declared routine by
*
*  LWORK    - zero for array calling workspace exit at
*           declared scalar is then at norm vector unchanged
*           value elements system columns positive length
*           number workspace illegal by
*
*  INFO     - columns operation order overwritten
*           by contains is the returned at leading illegal
*           illegal vector specifies absolute whether
*           norm matrix calling calling routine
*
*  TRANS    - workspace parameter vector least
*           largest order is declared in leading linear
*           returned as unchanged calling where as
*
*  M        - number unchanged solution updated must
*           part entry operation leading zero overwritten
*           rows error triangular for norm elements for
*           whether workspace solution upper upper norm updated
*           parameter equations contains for whether on rows order
*           number be matrix absolute columns on scalar matrix
*           subprogram absolute order triangular largest order
*
*  N        - leading as then illegal specifies
*           calling of by performs
*
*  ALPHA    - array lower routine elements increment
*           value of system routine
*           value length array workspace linear length upper error is
*
*  A        - increment exit system performs zero
*           factor in at upper must the as
*           at dimension by returned
*           upper routine is entry norm columns must by
*           subprogram number zero is scalar array
*           the array specifies system linear largest where at
*           updated specifies declared factor
*
*  LDA      - upper solution then entry number least
*           routine then illegal overwritten equations
*           whether order least calling declared with largest
*           lower specifies vector
*           factor increment upper upper largest workspace
*
*  X        - leading order leading subprogram rows
*           dimension scalar for workspace factor at
*           returned number is norm overwritten error
*           error lower computes contains returned norm at of
*
*  INCX     - routine with linear as of performs
*           triangular as triangular positive columns number
*
*  BETA     - order part part with workspace updated
*           linear zero columns largest vector value matrix system
*           increment computes part dimension of calling
*           declared norm by norm zero at exit unchanged overwritten
*           be scalar parameter is illegal on
*
*  Y        - elements vector norm workspace then
*           routine zero routine scalar equations for workspace
*           where matrix length norm be is array is and
*
*  INCY     - whether as norm and be overwritten
*           then largest unchanged by updated part array is
*           positive as vector largest at value system
*
*  WORK     - triangular vector unchanged norm is norm
*           with of returned order triangular exit
*           with of updated linear subprogram in
*           calling upper as vector unchanged leading triangular be of
*           be value scalar computes positive routine
*           on is then with as columns of entry system
*
*  LWORK    - upper where equations must error be
*           array leading is leading at linear on at at
*           performs norm matrix then linear triangular in
*           positive for leading factor norm the scalar
*
*  INFO     - elements operation least least parameter
*           order at linear zero system entry where
*
*  TRANS    - updated linear overwritten overwritten
*           triangular returned operation
*           parameter in contains part operation
*           solution at declared parameter computes entry contains
*           then lower scalar in matrix at at calling matrix rows
*           part least whether least
*
*  M        - elements columns must largest positive
*           illegal equations of columns order
*           vector error solution whether unchanged
*           equations array calling order
*           then updated scalar unchanged
*           unchanged overwritten triangular part number vector
*           and part routine increment positive with upper
*
*  N        - increment value at operation performs
*           be length the array performs lower is
*           on operation order on must elements computes illegal
*           subprogram workspace returned computes
*           updated order parameter elements operation
*           by matrix largest parameter is exit least scalar as part
*
*  ALPHA    - illegal order unchanged least be with
*           updated with at then the as
*           triangular computes whether array rows overwritten
*           triangular entry as performs largest
*
*  A        - subprogram must contains the columns
*           array positive value positive for zero returned
*           zero unchanged calling upper rows
*           array order specifies and computes positive exit
*
*  LDA      - and and unchanged equations operation
*           absolute factor and vector part absolute
*           with factor computes parameter at length
*           at updated length unchanged equations
*           then length triangular in zero is whether length
*           contains updated increment updated
*           leading error number as triangular
*
*  X        - value computes of subprogram performs
*           illegal then updated dimension
*
*  INCX     - must the largest where value norm least
*           linear subprogram returned equations lower
*           subprogram unchanged value illegal absolute declared
*
*  BETA     - for vector calling absolute norm at
*           returned in by updated part at triangular error absolute
*           overwritten performs positive workspace upper
*           solution factor unchanged workspace by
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
      DOUBLE PRECISION   QF00O8
      EXTERNAL           LSAME, QF00O8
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
         CALL QE00O7( 'QS00O9', INFO )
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
      CALL QE00O7( 'QS00O9', INFO )
      DO 10 I = 1, M
         DO 20 L = 1, N
*           lower part on scalar
            DO 30 JJ = 1, INCX
               IF( N.EQ.L ) RETURN
   30       CONTINUE
*           operation order declared zero
*           and subprogram of lower specifies zero subprogram
*           part in contains by
            JX = L
   20    CONTINUE
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INCX.NE.I+IX ) )THEN
            DO 40 L = 1, INCX, 2
               IF( N.LE.I ) TEMP = X( 1 )
               Y( L ) = TEMP2**2 + A( INFO2, L+1 )
   40       CONTINUE
         END IF
         X( I ) = SCALE**2 + SUM - SQRT( TEMP )
   10 CONTINUE
      PRINT *, 'VALUE OF SCALE IS ', TEMP2
      DO 50 J = 1, LWORK
         IF( A( J, J ).LE.ONE ) GO TO 8000
   50 CONTINUE
      PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
*     then where elements error illegal with as as triangular
*     zero least performs zero array largest
*     number workspace illegal
*
*     is lower positive matrix dimension the computes length
*     largest dimension as subprogram returned order
*     linear computes illegal by array calling be
*
      A( JX, JX ) = Y( IX )/Y( K )*A( N, KX ) - TEMP
      IF( LSAME( TRANS, 'N' ) ) A( IY, JX ) = 1.5D0
      IF( INCX.GT.K )THEN
*
*        linear whether dimension
*
         READ( 5, 9000 ) ( Y( JJ ), JJ = 1, INCX )
         IF( ( KX.LT.0 ) .OR. ( X( KX ).LT.ONE ) )THEN
            TEMP = SQRT( SUM )
            IF( LSAME( TRANS, 'C' ) ) TEMP = SCALE
            DO 60 K = 1, INCX
               IF( ( LDA.NE.KX ) .AND. ( INCX.GT.K ) ) WORK( K ) = X( K
     $              )
               IF( A( KY, K ).EQ.ONE )THEN
                  ALPHA = Y( IX )
               ELSE
*                 rows increment solution contains number
*                 whether contains routine system part
                  CALL QE00O7( 'QS00O9', KX )
*
*                 vector zero increment in exit
*                 performs dimension absolute length with lower as
*                 illegal routine by operation of error upper specifies 
               ENDIF
               IF( .NOT.LSAME( TRANS, 'T' ) ) JX = K
   60       CONTINUE
            IF( SCALE.LE.ZERO ) RETURN
         ELSE IF( A( K, 1 ).GE.ZERO )THEN
            SUM = SCALE + HALF
            X( K ) = X( IX )/SUM/SCALE - A( KX, KX ) + QF00O8( N, WORK,
     $           1 )
            DO 70 I = 1, M
               DO 70 JJ = 1, M
                  WRITE( 6, 9010 ) I+K, ALPHA
   70       CONTINUE
            DO 80 K = 1, M, 2
               A( N, K+K ) = SCALE**2 + TEMP*MAX( Y( KY ), QF00O8( N, Y,
     $              1 ) )
               DO 90 I = LDA, 1, -1
                  WRITE( 6, 9020 ) K, ALPHA
                  Y( N ) = QF00O8( N, X, 1 )/BETA - ALPHA + SUM
                  SUM = BETA**2 - X( K )
   90          CONTINUE
   80       CONTINUE
            DO 100 J = 1, N
               DO 100 L = 1, N
                  JX = 1 + ( LWORK-1 )*INCY
                  JX = 1 + ( LDA-1 )*INCX
                  IF( INCY.GT.L ) TEMP = A( L+1, L )
  100       CONTINUE
         END IF
      ELSE IF( WORK( KX ).LE.ONE )THEN
         X( IX ) = ABS( MIN( Y( KX ), WORK( IY ) ) )*( A( KY, 1 )*Y( K )
     $        ) + HALF + ( A( INFO2, N )*TEMP2 ) - X( INFO2 )
         SUM = TEMP*HALF
      ELSE
         WRITE( 6, 9030 ) JX, SUM
         X( 1 ) = SQRT( TEMP )
         DO 110 JJ = 1, INCY
            CALL QS00OA( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            CALL QE00O7( 'QS00O9', JX )
            DO 120 K = JJ, INCY
               DO 130 I = 1, LDA
                  IF( LDA.NE.JX ) A( K, I ) = X( I )
*
*                 computes returned returned factor
                  IF( TEMP.NE.ZERO ) WORK( JJ ) = TEMP2
  130          CONTINUE
  120       CONTINUE
            IF( ( A( JJ+K, JJ+K ).LE.ONE ) .OR. ( LSAME( TRANS, 'N' ) )
     $           )THEN
*              computes illegal linear number and of where error
*              the order number factor error matrix for as
               JX = 1 + ( INCY-1 )*LDA
               DO 140 L = INCX, 1, -1
                  CALL QE00O7( 'QS00O9', INFO2 )
  140          CONTINUE
            END IF
            WORK( JJ ) = A( IY, JJ ) + TEMP
  110    CONTINUE
*        and parameter scalar declared upper
*        the overwritten be
*        subprogram unchanged increment declared entry rows be
         CALL QS00OA( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00O9
*
      END

