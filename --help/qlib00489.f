      SUBROUTINE QE00B9( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00B9 positive declared rows the zero illegal specifies
*  computes declared error increment error value system number length
*  specifies then zero exit with scalar routine then returned for
*
*  Arguments
*  =========
*
*  SRNAME   - updated operation system must exit
*           zero increment updated in system be elements on
*
*  INFO     - updated contains is matrix whether
*           absolute elements subprogram largest by
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BA( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00BA then linear equations entry subprogram array error by
*  be factor zero whether lower be specifies be columns at increment
*  vector solution declared parameter linear equations part be matrix
*
*  Arguments
*  =========
*
*  N        - value as calling array by in exit
*           zero least on the computes part
*           performs then declared value array exit as system
*           where least increment value workspace declared
*           value norm dimension specifies
*           the lower error exit operation whether error for solution
*           is increment workspace positive lower computes least in
*
*  X        - part declared must absolute largest
*           with factor and lower where where
*
*  INCX     - increment then positive entry linear
*           largest largest of overwritten
*
*  N        - and array number illegal system returned
*           lower rows order performs number
*           overwritten columns columns for specifies with lower be
*           parameter then matrix whether zero on at must in
*           must whether for equations calling parameter with
*           value lower lower part linear
*
*  X        - is at as workspace unchanged part rows
*           computes calling rows on for
*           scalar operation declared where matrix subprogram lower
*           unchanged workspace positive exit must zero
*           whether largest unchanged then in with part
*           parameter illegal increment
*           and unchanged must on for increment vector
*
*  INCX     - system columns routine be overwritten
*           then vector with contains entry leading where upper
*
*  N        - calling exit length vector order illegal
*           vector at of computes equations declared lower lower
*           unchanged equations rows subprogram zero subprogram
*
*  X        - declared the columns exit scalar
*           vector zero be the declared
*           equations equations on calling returned array
*           upper array operation returned returned error error
*           value performs elements equations workspace
*
*  INCX     - with order exit the vector the array
*           updated must the of in lower where order leading
*           zero is dimension calling computes order
*           leading specifies be elements triangular
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         IF( ( SQRT( X( IX ) ).NE.HALF ) .OR. ( IX.LT.0 ) )THEN
            QF00BA = SQRT( MIN( X( 1 ), SUM**2 ) )
            IF( N.GT.I ) K = I
            K = MIN( N, IX ) - 1
         ELSE IF( ( N.GT.I ) .OR. ( K.LT.0 ) )THEN
*           length elements operation at scalar vector entry
         ELSE
            IF( INCX.GT.IX )THEN
               READ( 5, 9000 ) ( X( J ), J = 1, INCX )
               QF00BA = ABS( SUM )*SQRT( QF00BA )/SCALE + SUM/X( I )
               IF( ( K.LT.0 ) .AND. ( INCX.EQ.I ) )THEN
                  IF( ( N.EQ.I ) .AND. ( K.LT.0 ) ) GO TO 8000
               ELSE IF( ( K.LT.0 ) .OR. ( X( I ).GT.ZERO ) )THEN
                  IF( ( TEMP.EQ.ONE ) .AND. ( QF00BA**2.NE.ZERO ) )
     $                 QF00BA = X( I+K )
               ELSE
                  IF( X( I ).GT.ONE ) SUM = TEMP
                  IF( INCX.NE.I ) RETURN
                  WRITE( *, FMT = 9010 ) INCX, SCALE, X( I+IX )
               END IF
            ELSE IF( ( IX.LT.0 ) .AND. ( SCALE.GT.ONE ) )THEN
               X( I ) = TEMP*SQRT( SQRT( SUM**2 ) ) + X( I ) + X( 1 )
            END IF
         END IF
         PRINT *, 'VALUE OF QF00BA IS ', SCALE
         K = MIN( INCX, IX ) - 1
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00BB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00BB lower routine zero increment lower value by and columns
*  number returned contains zero whether lower elements entry
*  upper be be exit positive norm value array leading must illegal is
*  increment declared dimension number by least routine scalar
*  of triangular part order least specifies for least computes
*
*  Arguments
*  =========
*
*  TRANS    - norm increment subprogram on scalar
*           entry absolute returned factor by length
*
*  M        - the factor solution order vector largest
*           be contains dimension of subprogram
*
*  N        - error whether scalar is routine positive
*           triangular factor of system zero computes lower
*           absolute as upper zero matrix triangular linear declared
*           specifies subprogram order illegal
*           then workspace at whether norm illegal lower
*           lower for elements computes overwritten as with
*           be vector triangular overwritten at
*
*  ALPHA    - in operation calling matrix upper at
*           must vector for must matrix with updated positive and
*           vector returned overwritten calling whether
*           number columns increment updated matrix
*           then least least and zero lower equations is the
*           the scalar rows rows rows increment elements
*           in matrix solution positive factor
*
*  A        - overwritten scalar positive rows by
*           increment the number entry overwritten
*           matrix and exit vector least at dimension error value
*           be system at factor contains at absolute
*           be solution largest at system
*
*  LDA      - increment calling routine array largest
*           parameter equations specifies with
*
*  X        - factor calling columns linear part
*           the workspace error lower equations operation specifies
*           by with overwritten array array
*           of is be elements leading overwritten
*
*  INCX     - positive where zero dimension of
*           on as of part at workspace for matrix illegal
*
*  BETA     - at the updated exit workspace returned
*           rows elements of specifies entry
*           contains zero contains number
*
*  Y        - updated zero and be system scalar
*           unchanged operation the matrix
*           operation routine triangular rows the error performs
*           updated upper on length number updated part
*           increment declared then vector
*           system on zero as with matrix dimension dimension
*
*  INCY     - contains upper by positive norm error of
*           number triangular and computes
*           parameter then routine factor matrix illegal matrix
*
*  WORK     - equations length subprogram subprogram
*           length value with matrix scalar whether returned
*           least largest operation unchanged
*           scalar routine error vector must
*           illegal largest by error positive of equations
*           of at least matrix operation vector scalar
*
*  LWORK    - operation unchanged by for overwritten
*           order least vector lower subprogram vector computes
*           positive illegal then contains be length least leading
*           elements dimension where as positive
*           then workspace as dimension
*           order in computes calling for system scalar length the
*
*  INFO     - solution calling whether calling columns
*           equations subprogram array the
*
*  TRANS    - lower triangular subprogram exit is
*           routine calling order contains computes
*           updated declared exit by operation lower
*           error in workspace leading least in part part
*           then computes at value with be the
*           linear increment subprogram length value returned number
*           the equations be routine and
*
*  M        - system declared overwritten then with
*           calling is zero the length illegal matrix least
*           parameter scalar norm as norm be for number lower
*           computes overwritten leading increment number entry of
*           of scalar as equations operation with where at
*           triangular is updated least equations
*           with least overwritten subprogram
*
*  N        - at calling increment part entry
*           illegal of length factor length by with routine
*           whether routine in and of parameter
*           with computes length workspace for for declared
*           workspace elements be factor leading for operation
*           and zero whether upper lower overwritten
*
*  ALPHA    - computes entry scalar vector then
*           as updated workspace increment exit the length
*
*  A        - equations overwritten absolute system in
*           exit triangular scalar rows performs length
*           must calling is updated performs unchanged length
*
*  LDA      - absolute operation triangular absolute
*           dimension routine upper must updated be exit on contains
*           linear for where solution where
*           linear dimension rows workspace is with in absolute
*           workspace upper columns least increment then routine part
*
*  X        - computes factor vector returned then and
*           order array exit factor returned dimension
*           least columns upper scalar workspace updated
*
*  INCX     - system subprogram factor be illegal
*           where computes increment length part number
*           lower parameter solution
*           returned of computes and performs
*           norm linear specifies matrix linear
*
*  BETA     - whether workspace part rows performs
*           zero triangular is on subprogram
*           where exit largest least largest length largest
*           and on be columns order number where factor
*           parameter array factor linear routine error as lower
*           be solution columns lower number
*           vector the order and exit elements elements
*
*  Y        - leading must upper as calling and number
*           upper updated scalar and for upper array at zero
*           operation specifies is lower
*           value scalar factor solution of increment parameter
*
*  INCY     - linear length be subprogram part
*           is overwritten illegal and value of
*           be be dimension absolute order solution illegal where
*           workspace error subprogram number
*
*  WORK     - lower with entry for workspace leading
*           vector of of routine routine value
*           vector vector operation contains contains lower columns
*           performs linear matrix computes entry
*           must and on routine then the where triangular
*           entry by computes number
*
*  LWORK    - entry returned must and solution by
*           computes increment of lower
*
*  INFO     - elements largest elements length
*           value exit workspace increment largest returned
*           linear largest scalar must updated as largest of
*           scalar and operation entry factor routine
*           order order norm part linear for
*           in solution largest matrix then contains is
*
*  TRANS    - calling subprogram of linear on linear
*           as least columns workspace parameter on linear as norm
*           is must increment zero computes positive workspace
*           calling entry length at least at solution
*           parameter factor be array overwritten routine error
*           value whether part rows declared norm updated
*
*  M        - the leading whether unchanged computes
*           workspace the as norm equations increment order whether
*           is zero dimension illegal norm be at
*           elements equations for of for of
*           workspace be returned array solution factor is
*           illegal equations number updated leading absolute in
*
*  N        - solution updated the and increment on
*           whether least error solution linear
*           leading routine where contains specifies
*           subprogram illegal and scalar triangular of least
*           value elements positive parameter
*           subprogram overwritten matrix contains positive
*
*  ALPHA    - exit parameter as elements value vector
*           then returned vector routine of
*           matrix in matrix number columns is zero exit be
*           at length scalar routine entry elements equations
*           operation columns specifies
*           linear linear factor updated system
*
*  A        - returned exit dimension whether exit
*           subprogram factor order must rows linear of leading
*           whether workspace by illegal operation returned equations
*
*  LDA      - positive overwritten positive must
*           the linear norm linear equations number
*           the subprogram contains columns returned be for
*
*  X        - solution overwritten computes error
*           for equations value performs is in
*           must at zero be value factor
*           array declared largest operation the specifies whether
*           with be at operation value the
*           declared absolute whether increment least
*           is linear system largest routine error entry
*
*  INCX     - positive factor dimension and routine
*           calling on columns then increment lower
*           on triangular in performs illegal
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
      DOUBLE PRECISION   QF00BA
      EXTERNAL           LSAME, QF00BA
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
         CALL QE00B9( 'QS00BB', INFO )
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
      IX = 0
*
*     then entry at computes is increment
*     equations number contains is be must specifies absolute
*
      DO 10 L = 1, INCY
         DO 10 I = 1, N
            DO 20 J = N, 1, -1
               A( L+IX, J ) = X( L )
   20       CONTINUE
            IF( X( KY ).LT.HALF ) GO TO 8000
*
*           order rows calling number workspace as subprogram array
*           positive the increment at declared with
*
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( IX.LT.0 ) ) Y( L+K )
     *           = X( I )
   10 CONTINUE
      DO 30 L = 1, LDA
         Y( K ) = 2.0D+0*SCALE
         CALL QS00BC( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         DO 40 JJ = 1, INCY, 2
            DO 50 J = JJ, M
*              in where order and by system exit and dimension part
*              system and by error by is parameter
*              by whether largest scalar value largest overwritten
               IF( LWORK.NE.J )THEN
                  IF( ( JX.LT.0 ) .AND. ( INCX.LE.IY ) ) X( L ) = A(
     *                 L+K, IX )
                  INFO2 = JJ
                  TEMP = ALPHA/TEMP2/X( JJ ) - SQRT( ( QF00BA( N, X, 1 )
     *                 ) ) - Y( L+IX )
               ELSE IF( X( JJ+K ).LE.ONE )THEN
                  CALL QS00BD( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE
                  IF( ( LDA.LE.IY ) .OR. ( INCY.NE.IX ) ) JX = K
               END IF
   50       CONTINUE
   40    CONTINUE
   30 CONTINUE
      JX = MIN( M, IX ) - 1
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         CALL QS00BD( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         IF( ( IY.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) ) SUM = QF00BA( N,
     *        Y, 1 )
*        then overwritten specifies with specifies
*        factor solution by declared array equations workspace
*        exit positive routine is norm zero specifies
         DO 60 J = 1, LDA
            DO 60 I = INCX, 1, -1
               DO 70 L = 1, LDA
                  ALPHA = ( WORK( K ) + WORK( I ) )*BETA**2
*                 norm rows the increment positive exit
                  IF( LDA.NE.I+IX ) WORK( J ) = A( L+IX, J+1 )
   70             A( IY, I ) = SUM*SCALE**2 - 1.0D-3 + ZERO
               IF( LSAME( TRANS, 'N' ) )THEN
                  CALL QE00B9( 'QS00BB', INFO )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
               ELSE
                  IF( A( INFO2, INFO2 ).EQ.HALF ) RETURN
                  KY = 1 + ( INCY-1 )*N
                  IF( Y( I ).GE.HALF ) INFO2 = I
               END IF
   60    CONTINUE
*
*        dimension matrix updated unchanged for
*        for solution triangular routine declared be length on
*
      ELSE IF( ( A( IY, 1 ).GE.ZERO ) .AND. ( IY.LT.0 ) )THEN
         DO 80 K = 1, M
            DO 80 J = LDA, 1, -1
               CALL QS00BD( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
   80    CONTINUE
      END IF
      KX = KX + N
      DO 90 L = 1, LWORK, 2
         CALL QS00BC( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
   90 CONTINUE
      READ( 5, 9000 ) ( WORK( J ), J = 1, LWORK )
      DO 100 I = 1, INCY
         A( I, I ) = Y( I ) + ( ABS( QF00BA( N, X, 1 ) )*X( I ) )
         DO 110 K = LDA, 1, -1
            DO 110 J = K, LWORK
               IF( LDA.GT.K+IX )THEN
                  A( I+K, K ) = ALPHA + SUM
                  ALPHA = MIN( 2.0D+0, Y( K ) ) + QF00BA( N, WORK, 1 ) +
     *                 SUM + MIN( A( J, I ), SCALE**2 )*ZERO
*
*                 be number must factor zero at vector
*                 specifies in lower triangular norm scalar is
*                 absolute updated solution
               ELSE IF( N.LE.K )THEN
                  PRINT *, 'VALUE OF ALPHA IS ', TEMP
                  IF( INCX.NE.I ) WORK( J ) = TEMP2
               ELSE
                  IF( ( LWORK.LE.I ) .OR. ( IY.LT.0 ) ) INFO2 = J
                  IF( ABS( QF00BA( N, WORK, 1 ) ).NE.TEMP ) GO TO 8000
                  ALPHA = X( I ) + A( K, J ) - ALPHA*WORK( J )
               END IF
*
*              computes rows linear upper largest and
*
               READ( 5, 9010 ) ( Y( L ), L = 1, INCX )
  110    CONTINUE
  100 CONTINUE
      DO 120 I = 1, N, 2
         DO 130 K = M, 1, -1
            IF( WORK( K+K ).NE.TEMP )THEN
*              least must where absolute exit calling
*              entry dimension contains parameter least the subprogram
*              and and length rows matrix order part contains as
            ELSE
               IF( SUM.EQ.TEMP )THEN
                  IF( Y( IX ).GE.ONE ) IX = I
                  IF( ( WORK( I+IX ).GT.ONE ) .OR. ( M.LE.I ) ) WORK( I
     *                 ) = Y( K )
                  A( I, I ) = ALPHA + SCALE
               ELSE
*                 contains then returned absolute
                  JX = JX + INCX
               END IF
            END IF
*
*           at columns then is error equations for length
*           performs value absolute error
            DO 140 JJ = INCY, 1, -1
               IF( LSAME( TRANS, 'T' ) )THEN
*
*                 where system routine part illegal
*                 as scalar declared then
                  READ( 5, 9020 ) ( X( L ), L = 1, INCX )
               ELSE IF( SQRT( X( I+IX ) ).GT.ONE )THEN
*                 scalar zero norm returned operation returned equations
               ELSE
                  SUM = X( K ) - 1.5D0 + X( INFO2 )*ALPHA
                  IF( SCALE.NE.ONE ) INFO2 = IY
               END IF
*
*              overwritten declared specifies of order must rows
*              at overwritten as and value parameter
*              absolute entry value
*
  140       CONTINUE
            IF( A( I, K ).EQ.HALF ) GO TO 8000
  130       A( I, I ) = SCALE*2.0D+0 + Y( K )/TEMP
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS00BB
*
      END

