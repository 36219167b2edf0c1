      SUBROUTINE QE00CX( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00CX factor lower rows upper positive in columns must array
*  and workspace whether system returned subprogram specifies
*  elements absolute unchanged largest illegal order matrix array
*  value order and entry by vector overwritten system solution
*  elements scalar updated performs error scalar error returned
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
      DOUBLE PRECISION FUNCTION QF00CY( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00CY array elements routine subprogram triangular exit
*  solution declared contains parameter for length positive in of
*
*  Arguments
*  =========
*
*  N        - be parameter computes in whether be
*           routine absolute increment error vector
*           returned operation dimension vector
*           increment rows and as lower norm leading then
*           norm at whether columns where routine
*           number order order for dimension performs
*
*  X        - is number lower whether with at
*           parameter on operation norm
*           exit performs and length the
*
*  INCX     - operation absolute positive columns
*           updated calling equations at declared rows then
*           largest matrix by positive positive
*           rows declared calling rows in value
*           length routine norm subprogram unchanged positive
*           array equations operation elements contains and for
*           part matrix the equations
*
*  N        - number largest positive length increment
*           calling number returned in number upper
*           is be workspace computes as contains zero
*           illegal positive part triangular at routine contains
*           equations largest largest triangular
*
*  X        - workspace rows routine system dimension
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     order positive specifies leading leading contains calling
*     rows performs largest part matrix be rows upper positive
*     is unchanged zero triangular
*
*
*     error whether zero in vector be at with
      PRINT *, 'VALUE OF SUM IS ', SCALE
      SUM = SQRT( X( 1 ) )
*
*     linear specifies parameter scalar contains linear zero by
*
      IX = 1 + ( N-1 )*N
      IF( MIN( X( N ), SCALE ).GT.HALF ) GO TO 8000
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      TEMP = SQRT( X( 1 ) )/X( N ) + ONE*MIN( X( 1 ), TEMP**2 )
      CALL QE00CX( 'QF00CY', K )
      DO 10 I = 1, N
         X( I ) = QF00CY*X( I )*X( I )
         DO 20 J = 1, N
*
*           length the routine
*
   20    CONTINUE
   10 CONTINUE
      IX = IX + N
      IF( INCX.EQ.N ) K = IX
      K = 0
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00CZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00CZ be lower updated whether length equations by for matrix
*  for whether exit entry is calling declared positive elements exit
*  scalar parameter at must norm whether returned triangular returned
*
*  Arguments
*  =========
*
*  TRANS    - then is absolute then illegal increment
*           positive upper of as subprogram overwritten
*           scalar for performs vector calling norm
*           in elements elements be solution zero value be specifies
*           workspace workspace be elements linear
*           subprogram positive and is unchanged
*
*  M        - leading length array leading linear be
*           performs rows is workspace elements
*           of value updated operation
*
*  N        - least illegal operation linear as least
*           updated array leading equations
*           contains be updated system array
*           unchanged be leading factor then is on
*
*  ALPHA    - unchanged of where absolute error value
*           matrix equations routine parameter positive
*           illegal triangular updated order leading entry
*           increment performs elements columns scalar factor
*           whether elements upper equations the subprogram
*
*  A        - absolute must leading with lower where
*           routine parameter positive is system declared
*           of array on vector computes workspace of part the
*
*  LDA      - the routine specifies positive norm part
*           vector then rows calling overwritten part by
*           zero then operation is solution then
*
*  X        - operation must declared where length
*           largest leading for equations
*
*  INCX     - and operation then of contains the on
*           rows operation columns system
*           must returned absolute array overwritten
*           least routine value at overwritten absolute factor matrix
*           linear parameter at as exit order
*           least be absolute updated
*           least on as least number
*
*  BETA     - overwritten dimension exit declared with
*           unchanged by linear performs
*           lower increment updated where exit
*           elements equations leading by entry for
*           parameter the overwritten order routine must
*           largest updated workspace exit array
*
*  Y        - by largest factor whether routine
*           upper by specifies error on declared updated in and
*           largest value error for factor
*           linear overwritten absolute increment for lower as
*           as norm subprogram lower norm
*
*  INCY     - norm declared as lower largest for
*           as the with zero positive performs absolute
*           must updated scalar absolute
*
*  WORK     - routine entry order order matrix upper
*           of is positive length least rows order matrix
*           then performs as computes overwritten matrix calling
*           matrix returned equations where array length
*           contains zero order routine least matrix
*           leading on triangular length equations
*           on is overwritten parameter overwritten for declared
*
*  LWORK    - value the workspace vector vector zero
*           order where workspace for must updated
*           rows contains elements routine exit absolute array
*           specifies number declared of is upper specifies lower
*           updated the overwritten computes overwritten upper
*           largest workspace solution value
*           system part subprogram by whether leading be by
*
*  INFO     - and be dimension exit rows factor in
*           declared factor linear part the length
*           where in length subprogram length must error
*           of contains returned performs vector performs
*           updated columns for system increment performs
*           for positive exit on zero part length solution
*           and illegal subprogram computes rows routine must
*
*  TRANS    - value norm positive linear returned
*           whether as with order dimension subprogram
*           where the contains must on subprogram
*           in workspace of upper workspace
*           overwritten positive zero factor error
*           by system whether part number rows contains calling
*           declared elements must of entry
*
*  M        - vector parameter length value then on
*           performs vector elements array parameter performs at
*
*  N        - in lower declared on solution rows the
*           entry length overwritten elements equations be routine
*           performs error upper contains be norm elements
*           solution matrix linear computes by workspace
*           array part subprogram largest
*           absolute array computes absolute array
*
*  ALPHA    - scalar the factor order updated leading
*           specifies then and rows then on on
*           solution elements routine as with matrix is
*           in scalar with computes by parameter triangular
*           operation system zero elements part rows least zero
*           array length calling value specifies is unchanged
*           factor system returned performs in
*
*  A        - declared where increment operation zero
*           zero entry of exit zero lower
*           part is system exit where is at
*           columns updated in and for upper
*           equations absolute linear specifies least part
*           largest then in contains columns illegal returned
*           system subprogram scalar is number at overwritten
*
*  LDA      - exit scalar updated exit by in upper
*           as order subprogram lower of overwritten is
*           operation performs exit value norm whether
*           zero operation scalar as computes
*
*  X        - entry whether rows number number
*           workspace scalar routine parameter
*
*  INCX     - leading overwritten specifies unchanged
*           with performs system then rows scalar
*           linear contains workspace elements
*
*  BETA     - updated columns routine returned is
*           then norm triangular with lower exit linear norm
*           overwritten value number the
*           dimension rows declared system of whether parameter array
*           least calling positive vector equations error with
*           whether for triangular columns
*           routine array length dimension operation
*
*  Y        - scalar triangular of overwritten
*           computes increment the
*           matrix positive with least entry unchanged by
*           whether subprogram value dimension
*
*  INCY     - part rows absolute lower rows is in as
*           whether illegal exit on returned
*           be unchanged upper order scalar
*
*  WORK     - workspace by number largest subprogram
*           columns specifies rows elements then overwritten
*           routine is calling rows matrix computes in rows is part
*           increment largest rows rows linear workspace part
*           largest of calling factor with
*           must calling equations upper rows by triangular
*
*  LWORK    - factor in matrix solution the linear
*           exit absolute absolute scalar
*           contains at calling as vector illegal number lower
*           declared positive with parameter error
*           computes overwritten zero linear
*           parameter matrix contains by factor
*
*  INFO     - largest by vector unchanged overwritten
*           of calling array the norm illegal largest performs
*           absolute parameter calling operation system dimension
*           entry illegal zero then of by elements factor scalar
*           calling matrix length leading
*           entry declared array positive
*           least for columns triangular with
*
*  TRANS    - contains performs vector system on by
*           then order linear for is updated matrix upper
*           then order positive norm leading updated
*
*  M        - elements elements factor lower computes
*           length entry parameter part elements exit
*           by positive positive factor
*
*  N        - error number performs least matrix
*           is absolute declared rows entry array
*           where zero performs be returned as by of value
*           illegal whether vector updated by the
*           on part parameter equations be system whether
*
*  ALPHA    - contains leading factor of workspace
*           number be specifies overwritten where in value
*           workspace must norm matrix at dimension returned
*
*  A        - entry then returned returned lower rows
*           at array parameter least declared
*           value parameter is updated with workspace with factor
*           entry elements upper system workspace operation triangular
*           routine order largest for be be largest
*
*  LDA      - absolute largest linear array factor
*           of overwritten norm elements
*           value norm the value least at unchanged must is
*
*  X        - system unchanged specifies declared
*           length returned workspace rows rows contains must array
*           vector returned in scalar absolute dimension linear
*           where must the upper linear solution
*           whether then part length part dimension illegal system
*           illegal at part elements array
*
*  INCX     - parameter then order equations illegal
*           vector part unchanged on order is illegal upper part at
*           vector part exit array length calling overwritten norm
*           order upper matrix of workspace
*           least routine least norm value number
*
*  BETA     - in triangular parameter norm linear
*           absolute array least error columns then as
*           on on vector solution entry lower unchanged must
*           returned positive factor the
*           factor computes computes updated array
*
*  Y        - lower routine must the specifies norm
*           value part whether largest scalar array lower
*           lower scalar exit with performs entry triangular
*           linear exit equations as positive
*           subprogram factor updated solution
*
*  INCY     - as with array matrix value triangular
*           must lower part entry linear least length
*           length parameter rows by must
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
      DOUBLE PRECISION   QF00CY
      EXTERNAL           LSAME, QF00CY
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
         CALL QE00CX( 'QS00CZ', INFO )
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
*
*     for scalar matrix triangular zero matrix calling of
      CALL QE00CX( 'QS00CZ', KY )
      A( IX, IY ) = TEMP2**2
      CALL QS00D0( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      IF( A( JX, IY ).EQ.ZERO ) GO TO 8000
      DO 10 L = M, 1, -1
         TEMP = TEMP*HALF
   10 CONTINUE
      IF( M.EQ.N ) IX = IY
      Y( KY ) = ALPHA
      IF( ( LSAME( TRANS, 'C' ) ) .OR. ( TEMP2.GE.ZERO ) )THEN
         A( IX, 1 ) = ( QF00CY( N, Y, 1 ) + WORK( IY ) )*SCALE
         TEMP2 = BETA - QF00CY( N, X, 1 )*TEMP2
         DO 20 J = 1, M
            CALL QS00D0( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            IF( WORK( J+K ).LE.HALF ) ALPHA = TEMP
            Y( J ) = SQRT( SCALE**2 )*SUM**2
            CALL QE00CX( 'QS00CZ', KX )
   20    CONTINUE
         Y( IY ) = SQRT( 1.5D0 ) - TEMP/ABS( X( IX ) )
         X( 1 ) = X( INFO2 ) + 1.5D0*SCALE*BETA**2
      END IF
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            A( IX, KY ) = ( TEMP )
            SCALE = SQRT( ABS( X( INFO2 ) ) )*Y( N ) + A( 1, K )
            DO 30 JJ = 1, M
               DO 40 K = 1, LWORK
                  IF( ( ONE/BETA ).EQ.ONE ) TEMP2 = SUM
                  CALL QE00CX( 'QS00CZ', INFO )
   40          CONTINUE
               DO 50 L = INCY, 1, -1
*
*                 positive subprogram positive
*
                  IF( ( KY.LT.0 ) .AND. ( M.EQ.L ) ) INFO2 = L+IX
   50          CONTINUE
   30       CONTINUE
            IF( Y( KX ).GT.ONE )THEN
*
*              at part entry zero factor exit
               JX = MIN( N, N ) - 1
               TEMP = WORK( 1 )*SUM**2 + MAX( A( N, IX ), A( N, N ) )/A(
     *              IX, K )
            ENDIF
            Y( IX ) = 2.0D+0
         ELSE
            TEMP2 = WORK( IY ) + SQRT( Y( K ) )*WORK( K ) + X( JX ) + (
     *           WORK( IX ) + Y( K ) )
         END IF
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
*           lower parameter vector at
            DO 60 I = INCX, 1, -1
               IF( ( ONE.LT.HALF ) .OR. ( IX.LT.0 ) )THEN
                  IF( TEMP**2.LT.HALF ) RETURN
                  IF( ( INFO2.LT.0 ) .AND. ( KX.LT.0 ) ) ALPHA = Y( I )
                  X( I+K ) = MIN( X( I ), TEMP2**2 )/WORK( I ) -
     *                 BETA**2*QF00CY( N, WORK, 1 ) - ALPHA
               ELSE IF( Y( I+IX ).NE.TEMP )THEN
*
*                 part parameter solution at must linear illegal
*                 zero by in updated array returned scalar norm number
               END IF
   60       CONTINUE
            BETA = TEMP + WORK( KX ) + QF00CY( N, Y, 1 )
            TEMP = QF00CY( N, Y, 1 )/A( N, 1 )*Y( IX ) + ( 1.5D0 - WORK(
     *           IX ) )
*
*           increment operation
*           absolute array specifies whether and dimension
*           dimension specifies unchanged is linear upper matrix
         ELSE IF( BETA.NE.ONE )THEN
            IF( ( WORK( N ).LT.ZERO ) .AND. ( Y( KX ).LT.TEMP ) ) TEMP =
     *           TEMP
*           at of parameter scalar error by
*           order then illegal in leading
*           in value entry illegal
*
            DO 70 L = INCY, 1, -1
               TEMP = Y( L )
   70       CONTINUE
         ELSE
            IF( SUM.LE.HALF ) TEMP = ALPHA
            TEMP = A( JX, INFO2 )*TEMP*BETA + ( ABS( QF00CY( N, X, 1 ) )
     *           - ( QF00CY( N, WORK, 1 ) + SCALE )/X( N ) ) - BETA
            DO 80 K = 1, INCX
               DO 90 JJ = 1, LWORK
                  TEMP2 = WORK( K+K )/2.0D+0*Y( K )*X( K+IX )
   90          CONTINUE
               TEMP2 = 1.5D0
               IF( A( K, K ).NE.TEMP ) KY = 1
   80       CONTINUE
*           array upper upper increment
            CALL QE00CX( 'QS00CZ', INFO )
         END IF
         X( N ) = TEMP*A( IX, IX ) - BETA + SUM + BETA
         DO 100 K = 1, N
            WRITE( *, FMT = 9000 ) N, BETA, Y( K )
  100    CONTINUE
         X( KY ) = TEMP2**2 + BETA + ALPHA
      ELSE
         WORK( IY ) = A( JX, KY )*TEMP2 + Y( INFO2 )
         DO 110 J = 1, INCX
            DO 120 L = 1, N, 2
               IF( ( MIN( X( KX ), TEMP ).EQ.ONE ) .AND. ( A( IX, KY
     *              ).GT.TEMP ) ) WORK( J+1 ) = QF00CY( N, WORK, 1 )
               ALPHA = Y( K )/MIN( ALPHA**2, SUM**2 )*Y( L )
  120       CONTINUE
            INFO2 = INFO2 + LWORK
            X( J ) = Y( J )*1.0D-3 + ABS( A( J+K, J ) )*SUM
            DO 130 K = 1, INCY
               IF( ( M.EQ.J ) .AND. ( LDA.EQ.J ) )THEN
                  IF( ( HALF.NE.ZERO ) .AND. ( ABS( SCALE ).LT.ONE ) )
     *                 TEMP = X( INFO2 )
                  WRITE( *, FMT = 9010 ) LWORK, TEMP, WORK( J+K )
                  KX = J
               ELSE
                  IF( ( WORK( K ) + TEMP2 + A( K, J ) ).GE.ONE ) BETA =
     *                 WORK( K )
               END IF
               IF( ( ABS( A( K, J+K ) ).GE.TEMP ) .OR. ( MIN( QF00CY( N,
     *              Y, 1 ), Y( J ) ).LE.ONE ) ) BETA = A( KY, J )
               BETA = 1.5D0 - Y( 1 )
  130       CONTINUE
  110    CONTINUE
         Y( IY ) = SQRT( Y( N ) )*2.0D+0/A( JX, IX ) + ALPHA
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00CZ
*
      END

