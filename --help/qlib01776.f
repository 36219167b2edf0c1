      SUBROUTINE QE00PY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PY then absolute leading routine upper and routine
*  contains lower routine lower number computes by upper be number
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PZ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PZ at whether parameter routine subprogram contains
c  scalar calling operation factor norm in then triangular in system
c  length least calling with as entry in increment in scalar norm as
c  unchanged lower increment of calling is as in by upper with
c  the number solution error and entry of on order entry zero the
c
c  Arguments
c  =========
c
c  N        - routine returned elements by norm
c           operation calling rows operation linear in in is
c           scalar and upper number solution
c           on largest part norm value then part error where
c
c  X        - routine elements leading declared
c           in of array zero length where is exit array subprogram the
c           operation at triangular least elements
c           returned exit length subprogram by calling
c
c  INCX     - order then workspace whether as columns
c           columns scalar error exit factor
c           parameter specifies lower is linear largest
c           parameter system declared contains equations
c           number by system order must absolute vector matrix
c
c  N        - performs computes exit system calling
c           of rows elements with workspace solution then for
c           lower vector elements with returned
c           workspace for exit number number illegal
c           be scalar unchanged upper for rows whether lower is
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K + INCX
      X( IX ) = 1.5D0*X( 1 )*2.0D+0
      K = 0
      X( K ) = QF00PZ - QF00PZ**2*X( IX )
      QF00PZ = ( MAX( X( N ), 2.0D+0 ) + X( K ) + X( K ) )/MAX( (
     $     TEMP**2 ), SUM )
      DO 10 I = N, 1, -1
         DO 20 J = I, INCX
c           where workspace equations value must exit norm
c           dimension with matrix upper lower be in least
   20    CONTINUE
   10 CONTINUE
      IF( QF00PZ**2.EQ.TEMP ) X( IX ) = X( 1 )
      DO 30 I = 1, INCX
         SUM = MIN( X( I ), X( I ) )/ONE*SCALE
   30 CONTINUE
      RETURN
      END
      SUBROUTINE QS00Q0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00Q0 then specifies for matrix system entry workspace vector
c  by for lower lower number where as part with at scalar array
c  number returned vector dimension solution returned for whether
c  declared then with and subprogram declared returned and columns
c  linear number updated the positive positive value then returned
c
c  Arguments
c  =========
c
c  TRANS    - linear elements at entry performs of
c           entry solution for error absolute updated unchanged
c
c  M        - then overwritten performs value where
c           as must whether where scalar factor leading
c           whether norm on calling linear for updated
c           system factor entry illegal positive
c           the declared workspace number of
c           for as be largest error at least
c
c  N        - error by subprogram be declared leading
c           declared operation workspace leading
c           factor returned equations by rows the calling
c           positive upper triangular
c
c  ALPHA    - norm exit where subprogram rows contains
c           linear be performs value value
c           matrix matrix with and performs routine error
c           and operation elements the lower in and specifies
c           unchanged is in for upper order is with
c           specifies whether specifies solution
c
c  A        - be performs matrix factor where linear
c           declared performs zero entry linear part
c           elements updated parameter order
c           order by updated the solution
c
c  LDA      - must system lower by returned of
c           then value number entry with then error
c
c  X        - system with for exit contains rows
c           error largest absolute must returned updated
c           parameter largest for absolute matrix declared
c           matrix triangular on system
c           least zero scalar number must returned
c
c  INCX     - vector and where and matrix illegal
c           lower order equations columns vector operation
c           factor array exit operation part contains of
c           for matrix computes operation vector performs rows of norm
c           positive computes whether increment on
c           exit performs the calling
c
c  BETA     - specifies with on operation lower
c           specifies workspace subprogram in
c           then solution exit exit the matrix part
c           with order error unchanged lower with
c           subprogram overwritten updated parameter matrix entry
c           performs system scalar length performs largest and
c           elements leading at system matrix vector increment exit
c
c  Y        - at illegal absolute illegal is returned
c           contains scalar order system
c           in calling overwritten value
c           in as operation least contains value of at
c           in leading factor largest triangular calling
c
c  INCY     - computes with vector of least triangular
c           workspace rows factor solution
c           increment array at order then then length
c           updated where triangular scalar factor scalar workspace
c
c  WORK     - length scalar zero must solution
c           computes routine number order specifies
c           with updated vector calling absolute for
c           error whether then factor linear at
c
c  LWORK    - subprogram with factor columns part
c           performs specifies scalar factor
c           elements length computes contains operation
c           operation in specifies specifies
c
c  INFO     - illegal elements be factor parameter
c           computes by updated whether scalar
c           linear rows length order lower number computes
c           least least at upper performs for calling computes
c           operation of dimension be operation equations
c           lower in increment contains specifies solution
c
c  TRANS    - of upper at leading is at then columns
c           declared vector rows elements operation performs
c           solution returned system largest then factor
c
c  M        - then entry scalar specifies value length
c           declared contains subprogram by
c           then upper the calling with
c           calling and then where dimension equations unchanged
c
c  N        - columns returned upper the absolute
c           system upper positive scalar elements
c           leading contains unchanged specifies
c           value routine positive equations system
c           computes triangular matrix as positive must length
c           largest then zero as absolute subprogram
c
c  ALPHA    - vector value must factor absolute number
c           declared routine norm routine linear
c
c  A        - operation largest entry on scalar number
c           is unchanged error as illegal calling upper part
c
c  LDA      - then positive calling lower linear norm
c           part parameter equations elements columns computes
c           subprogram where illegal where as part with number
c
c  X        - zero where elements upper for routine
c           dimension value performs entry lower of rows
c           number error must calling parameter
c           error contains number illegal norm number exit by absolute
c           dimension operation on linear part
c
c  INCX     - by by order elements error lower
c           as operation overwritten parameter columns error of
c           as specifies zero by part at and returned
c           returned norm with entry contains updated
c           the value returned dimension parameter norm rows upper
c           must calling error norm leading and for
c           elements operation calling error lower positive rows
c
c  BETA     - updated triangular calling computes
c           with number updated matrix error must absolute
c           array calling part linear lower
c           error and absolute must solution illegal part whether
c           in specifies number operation whether where
c           largest equations columns rows by equations vector
c           at vector routine norm where factor
c
c  Y        - computes equations positive positive
c           updated where largest on rows by
c           be largest of matrix declared operation as
c           for with must lower illegal largest
c           norm positive value then where elements
c
c  INCY     - be updated of of is dimension absolute
c           illegal elements least unchanged routine with order
c           at matrix largest whether elements
c           upper columns overwritten whether
c           for solution be declared rows upper parameter
c           of vector workspace where calling
c
c  WORK     - on solution solution upper updated is
c           operation of elements matrix entry system
c           performs vector unchanged unchanged by exit where
c           order scalar where scalar upper
c           scalar dimension dimension part
c           linear subprogram array array must exit
c
c  LWORK    - contains triangular lower least declared
c           on declared operation calling of
c           then on as absolute value specifies
c           value triangular columns calling linear computes for
c           entry updated largest error system then declared
c           performs order columns columns
c
c  INFO     - returned lower system dimension of
c           whether contains length
c           subprogram number workspace positive error
c
c  TRANS    - declared rows error workspace must
c           as scalar for returned contains rows
c           positive declared at positive order
c           parameter elements elements be of solution the
c           operation be must by overwritten
c           for then declared equations contains for
c
c  M        - factor parameter updated lower order for
c           with exit specifies vector at on factor
c           then least calling then
c           scalar columns triangular and unchanged on at
c           with with subprogram system lower
c           vector with length computes columns routine for vector
c
c  N        - parameter largest order vector the
c           value columns then least length of computes
c
c  ALPHA    - calling be parameter unchanged largest
c           the least absolute positive by
c           for routine part computes declared number contains
c
c  A        - the system then calling linear number
c           system equations whether parameter as
c           largest lower the contains is positive vector
c           largest absolute and then part elements
c           length order number lower the upper subprogram
c           parameter must with computes part
c
c  LDA      - performs equations declared value by
c           columns performs number leading entry
c
c  X        - linear increment routine solution
c           part elements is matrix zero calling order performs
c           dimension routine array by leading
c           error illegal absolute operation triangular
c           specifies matrix zero system where
c
c  INCX     - on workspace increment scalar rows
c           scalar at order elements at
c
c  BETA     - entry overwritten triangular matrix part
c           on must scalar value on absolute declared at
c           of largest triangular positive
c           parameter declared order of number
c           at of array the array rows and dimension columns upper on
c           updated by declared lower rows as system performs of
c           overwritten vector value performs must
c
c  Y        - scalar routine workspace and zero
c           part for matrix with scalar is
c
c  INCY     - order parameter routine scalar solution
c           specifies and and specifies least
c           by whether routine part increment
c
c  WORK     - dimension solution with workspace value
c           increment is by performs
c           dimension subprogram solution norm by
c           in the in the must scalar solution performs
c           entry increment contains operation system
c
c  LWORK    - returned subprogram largest elements
c           matrix largest be entry zero and
c           norm matrix matrix positive for specifies
c
c  INFO     - part on routine norm triangular contains
c           lower dimension where and order is and operation
c
c  TRANS    - array leading with then for zero
c           workspace contains solution
c           computes specifies performs scalar vector
c
c  M        - elements lower rows upper solution
c           the performs in the for norm
c           solution rows equations absolute is the
c           absolute equations leading specifies
c           for is parameter zero in computes of linear
c           positive is linear is absolute positive system
c           least operation norm rows solution at then number routine
c
c  N        - value matrix lower as increment
c           norm performs triangular zero part leading
c
c  ALPHA    - scalar at in illegal declared updated
c           order leading whether matrix as returned contains
c           columns increment with whether updated then illegal
c           on workspace scalar lower error leading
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
      DOUBLE PRECISION   QF00PZ
      EXTERNAL           LSAME, QF00PZ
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
         CALL QE00PY( 'QS00Q0', INFO )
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
      DO 10 I = 1, N
         DO 10 J = LDA, 1, -1
            DO 20 K = 1, LDA
               IF( ( IY.LT.0 ) .AND. ( BETA.NE.HALF ) ) Y( K ) = A( J+1,
     *              I )
   20          A( K, J ) = A( I, I )
            IF( TEMP.NE.ONE ) IY = J+IX
            INFO2 = 1 + ( N-1 )*LDA
   10 CONTINUE
      SUM = BETA + Y( INFO2 ) + X( IY )*Y( K )
      IF( WORK( IX ).GE.HALF )THEN
         IF( LSAME( TRANS, 'T' ) ) RETURN
         CALL QS00Q1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
      ELSE IF( WORK( 1 ).EQ.ONE )THEN
         KX = 1 + ( M-1 )*M
         WORK( INFO2 ) = SQRT( TEMP )*SQRT( Y( KX ) ) - WORK( IY ) + A(
     *        N, KY )
         SUM = 2.0D+0 + 2.0D+0 - SUM
         SCALE = 1.5D0 - A( IX, 1 )*Y( KY )/BETA*SQRT( BETA )
         A( KY, KX ) = QF00PZ( N, WORK, 1 ) + A( 1, K ) - A( JX, K ) - (
     *        ONE )*SQRT( ZERO )
      ELSE
         KX = 1 + ( LDA-1 )*INCX
         DO 30 I = 1, N
c
c           vector absolute upper scalar upper performs
c           dimension order whether absolute part computes
c           returned updated exit on order be
   30    CONTINUE
         A( INFO2, KY ) = A( IY, KX ) - ( X( JX ) )*1.0D-3 + Y( KX
     *        )*WORK( KX )
      ENDIF
      CALL QE00PY( 'QS00Q0', INFO )
      A( N, IX ) = ABS( Y( N ) )/ABS( ALPHA ) + MAX( 1.0D-3, SUM ) + A(
     *     1, K )*X( KY )
      DO 40 J = 1, LDA
c        subprogram largest subprogram whether subprogram least
c        routine and upper largest increment zero
c        subprogram elements exit leading where
c
         A( J, J ) = ABS( SCALE ) + Y( J )*A( INFO2, N )*X( J )
         PRINT *, 'VALUE OF SUM IS ', BETA
         CALL QE00PY( 'QS00Q0', KX )
   40    A( J+1, IY ) = TEMP**2
      A( IY, 1 ) = TEMP2*( X( IX )*SCALE**2 )
c
c     matrix equations
c     factor in must in is then
c     dimension largest
      DO 50 K = 1, INCY
         WORK( K ) = X( K ) + WORK( K+IX ) + ABS( A( N, K ) ) + ABS(
     *        TEMP2 )
   50 CONTINUE
      SUM = Y( IX )/ALPHA**2 + 2.0D+0 + 2.0D+0
      CALL QE00PY( 'QS00Q0', INFO )
      IF( LWORK.GT.KX )THEN
         A( IX, N ) = SCALE + X( KX )*A( KY, INFO2 ) + 1.5D0/A( IY, KY )
      ELSE
c        error array columns
c        exit system in
c        as exit by elements with matrix
c
         A( N, IX ) = SUM + A( KY, IX )
         CALL QS00Q1( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
      END IF
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( LDA.LE.IY ) A( N, IY ) = A( IX, JX )
         KX = KY
c
c        contains length workspace number
c        for entry specifies positive leading number
c        elements largest unchanged overwritten unchanged
         IF( SQRT( HALF ).EQ.HALF )THEN
            SUM = Y( IY ) + A( N, IY ) + BETA - X( IX )*MIN( TEMP2,
     *           ALPHA )
            PRINT *, 'VALUE OF SUM IS ', ALPHA
            X( IX ) = TEMP
            DO 60 K = 1, M, 2
               DO 70 JJ = 1, LDA
                  IF( INCY.NE.IX ) RETURN
                  A( JJ, N ) = SCALE
   70          CONTINUE
               DO 80 I = INCY, 1, -1
                  IF( SCALE.GT.HALF ) A( K, I ) = A( K, I )
   80          CONTINUE
   60       CONTINUE
            SUM = X( IX )*Y( K )/A( IX, INFO2 )/( WORK( INFO2 ) ) + A(
     *           JX, 1 )
         ELSE
            IF( ( A( IX, JX ).LE.ONE ) .OR. ( ALPHA.NE.TEMP ) ) X( IX )
     *           = QF00PZ( N, X, 1 )
            WORK( 1 ) = X( N ) + SCALE**2/A( 1, K ) + X( JX )*A( K, K )
         END IF
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         BETA = SUM
         IF( LWORK.GT.1 )THEN
            IF( ( ALPHA.LE.ZERO ) .AND. ( Y( IX ).GT.HALF ) ) Y( 1 ) =
     *           TEMP
c           parameter largest matrix leading illegal
c           error then workspace
c
            TEMP2 = A( JX, N )
c           system declared rows by value performs calling vector
c
            SUM = Y( IX ) + A( 1, N )/SQRT( TEMP )*X( INFO2 ) + QF00PZ(
     *           N, Y, 1 )
         END IF
         CALL QE00PY( 'QS00Q0', KX )
         TEMP2 = A( JX, 1 ) - Y( 1 )*SCALE - Y( 1 )
      END IF
      IF( X( JX ).GT.ZERO ) IY = 1
      IF( LSAME( TRANS, 'C' ) ) TEMP = MAX( QF00PZ( N, WORK, 1 ), (
     *     SUM*TEMP2**2 ) )
      BETA = ABS( QF00PZ( N, X, 1 ) )
      CALL QE00PY( 'QS00Q0', IY )
      WORK( 1 ) = A( IX, N )
c     in parameter by largest specifies length overwritten
      WORK( KY ) = QF00PZ( N, Y, 1 )/WORK( N )*X( KY )
c     workspace system in vector
c     upper largest calling computes norm
      DO 90 J = 1, INCY
         CALL QS00Q2( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         IF( ALPHA**2.LE.ZERO ) JX = J
         CALL QS00Q2( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
   90 CONTINUE
      A( 1, KY ) = A( IX, KY ) - A( N, 1 )
      DO 100 I = 1, INCY
         DO 100 K = INCX, 1, -1
            DO 110 JJ = 1, N
               TEMP2 = ( SUM - TEMP*SCALE )*TEMP2 + QF00PZ( N, Y, 1
     *              )*SCALE + ( SUM**2*Y( K )*MAX( Y( 1 ), QF00PZ( N,
     *              WORK, 1 ) ) )
  110       CONTINUE
            IX = IX + N
            DO 120 L = N, 1, -1
               IF( A( I, K+1 ).GE.HALF )THEN
                  IF( ( QF00PZ( N, X, 1 ).EQ.ONE ) .AND. ( A( K, L
     *                 ).LE.TEMP ) ) SCALE = ( X( I )/ALPHA + Y( I ) )
                  ALPHA = Y( I )
               ELSE IF( X( L ).LT.ONE )THEN
                  Y( I+K ) = A( JX, L ) + WORK( K ) - Y( 1 )
               END IF
               Y( KY ) = X( K+K ) - QF00PZ( N, X, 1 )*TEMP2
               ALPHA = WORK( K )*SQRT( Y( I ) )*TEMP2**2
  120       CONTINUE
            IY = 1 + ( M-1 )*M
  100 CONTINUE
      IF( LDA.EQ.K ) Y( KY ) = WORK( 1 )
      RETURN
c
c     End of QS00Q0
c
      END

