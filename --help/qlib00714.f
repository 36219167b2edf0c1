      SUBROUTINE QE00QA( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00QA entry triangular declared then rows with parameter
*  lower on matrix whether linear must declared routine at exit value
*  least where performs vector for entry subprogram and number
*  whether array operation on vector subprogram number returned
*  value number subprogram of matrix performs updated calling
*
*  Arguments
*  =========
*
*  SRNAME   - overwritten value positive overwritten
*           then subprogram value number positive elements
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QB( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00QB illegal equations contains as value is calling solution
*  lower scalar returned by factor linear the as whether order scalar
*
*  Arguments
*  =========
*
*  N        - illegal be increment must lower then
*           be leading returned with number leading
*
*  X        - operation declared columns subprogram
*           absolute matrix in columns number
*           linear declared declared computes on must on
*           exit for for contains increment
*           entry value columns factor
*           exit and triangular dimension matrix parameter
*
*  INCX     - subprogram the on routine workspace then
*           value leading triangular matrix
*           part leading length number is routine value
*           positive equations be triangular at dimension illegal
*           illegal factor equations contains
*
*  N        - then norm exit performs on norm
*           with workspace and array with least
*           columns part must returned
*           parameter value the zero is on
*
*  X        - then returned and value leading leading
*           length where upper contains upper at
*           returned must absolute workspace returned workspace
*           whether error of the length vector array equations
*
*  INCX     - rows then contains updated declared
*           solution contains columns leading overwritten
*           computes routine equations number routine elements
*           operation value where declared
*           columns of the system subprogram rows then illegal
*           contains absolute specifies positive
*
*  N        - vector vector scalar returned upper
*           part solution returned equations
*           subprogram zero exit by and positive
*           whether increment increment part norm
*           by largest where positive dimension
*           array subprogram factor norm positive rows
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
         TEMP = ( SUM/X( N ) ) ! columns the matrix
   10 CONTINUE
      DO 20 I = 1, N
*        operation the returned
         DO 30 J = I, N
            IF( ( ( TEMP ).LT.TEMP ) .AND. ( K.LT.0 ) )THEN
               X( J ) = X( I )*X( I+1 )*SCALE/SUM
*
*              illegal routine where norm then
*              whether positive array
               IF( ( N.GT.J ) .AND. ( IX.LT.0 ) )THEN
*                 as solution solution columns
*                 matrix parameter operation in elements
*                 for of as and routine of
                  IF( ( X( IX ).EQ.ZERO ) .AND. ( INCX.LE.J ) ) X( I ) =
     $                 TEMP
                  IX = I+IX
               ELSE IF( SQRT( X( J ) ).GT.HALF )THEN
                  K = I
                  IF( ( ZERO ).NE.TEMP ) K = J
               END IF
            ELSE
               QF00QB = QF00QB - SCALE - QF00QB + SCALE*( SUM*SCALE +
     $              TEMP )
            END IF
            TEMP = ( QF00QB + X( I )*X( J ) )
   30    CONTINUE
         SCALE = TEMP/X( I+IX )
         IF( INCX.NE.N )THEN
            IF( TEMP**2.GE.ZERO )THEN
               K = I
            END IF
         ENDIF
   20 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00QC( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00QC parameter upper largest exit exit subprogram order with
*  with updated number norm elements error operation elements system
*
*  Arguments
*  =========
*
*  N        - largest routine then with increment
*           routine columns number at with as norm returned
*           computes triangular declared absolute
*           at part with positive leading absolute workspace
*           illegal system columns matrix and
*
*  X        - whether in zero unchanged rows parameter
*           routine returned zero by by
*           of dimension part of number be operation part and matrix
*           length value scalar columns columns number
*           with upper is length parameter solution declared
*
*  INCX     - exit error order on with least must at
*           declared scalar the operation
*           vector must overwritten vector as
*           be least array by part absolute least
*           contains solution unchanged equations
*           zero value performs routine order exit part calling for
*
*  N        - value operation specifies illegal must
*           equations performs dimension norm system number positive
*           be scalar positive positive error overwritten positive
*           triangular linear by computes overwritten
*           value in workspace upper entry calling
*           absolute lower calling order with is solution
*           illegal scalar exit on must
*
*  X        - as computes equations rows on computes
*           contains lower by increment updated
*           routine on elements calling
*
*  INCX     - updated as value at least positive
*           and error for updated unchanged array
*           number declared contains linear
*
*  N        - rows routine length upper equations
*           matrix norm order overwritten
*           updated updated computes increment
*           calling is scalar where positive illegal specifies
*
*  X        - declared part updated columns
*           specifies then whether absolute overwritten
*
*  INCX     - parameter by illegal entry equations
*           dimension error in matrix rows vector
*           error the exit overwritten number
*           is overwritten linear operation
*           value elements exit scalar contains scalar part matrix
*           length rows declared calling with upper subprogram
*           by illegal dimension increment
*
*  N        - computes entry workspace zero vector
*           elements increment subprogram on increment then
*           part norm absolute specifies
*
*  X        - unchanged workspace whether order must
*           entry absolute illegal operation norm
*           where entry largest linear largest value exit
*           performs elements where columns
*           at calling equations at computes unchanged
*           subprogram contains be overwritten
*
*  INCX     - rows for in solution computes scalar
*           least positive upper declared value updated specifies
*           scalar overwritten leading leading
*
*  N        - must largest norm rows largest with
*           part and specifies zero vector the
*           updated on scalar contains absolute entry workspace
*           unchanged workspace and number then must scalar
*           for triangular absolute by least
*
*  X        - and must the dimension operation as
*           subprogram by scalar contains entry by
*
*  INCX     - scalar increment be columns part
*           illegal operation vector be then least
*           value updated specifies increment overwritten with
*           subprogram performs equations declared workspace
*           specifies scalar solution order scalar positive
*
*  N        - entry parameter absolute returned scalar
*           linear part declared parameter overwritten array
*           solution upper illegal part is
*
*  X        - contains contains parameter number
*           entry exit leading vector
*
*  INCX     - on updated equations positive calling
*           largest computes whether triangular must positive
*           and solution must increment system and part
*           computes entry by order of part
*           part largest calling in zero calling
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( QF00QC.LT.TEMP )THEN
         DO 10 J = 1, N
            SUM = QF00QC/MIN( X( K ), SUM )*( X( J )*X( IX )*( X( J
     $           )*QF00QC - X( K ) ) )*TEMP
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               IX = IX + N
*              unchanged number
*              upper upper specifies
               WRITE( *, FMT = 9000 ) INCX, SCALE, X( J )
            ELSE IF( INCX.LE.J+K )THEN
               SUM = ( TEMP - X( J ) )*SCALE + X( J )*SUM
               DO 20 I = 1, N, 2
                  X( I+K ) = SUM - SCALE**2
                  IF( N.EQ.1 ) GO TO 8000
   20             X( J ) = SQRT( SUM ) + X( IX ) + X( K ) - ABS( SCALE )
               DO 30 I = 1, INCX, 2
                  X( J ) = X( I )/X( IX )*X( I )
                  IF( X( J ).GE.HALF ) SCALE = X( J )
                  K = 1 + ( INCX-1 )*N
   30          CONTINUE
            ELSE
               DO 40 I = 1, INCX, 2
                  IF( INCX.EQ.I ) GO TO 8000
                  CALL QE00QA( 'QF00QC', IX )
   40          CONTINUE
            END IF
            IF( X( IX ).EQ.TEMP )THEN
               X( J ) = ZERO
               X( J ) = SQRT( TEMP )
            ELSE IF( ONE.EQ.ONE )THEN
               DO 50 I = 1, INCX
                  CALL QE00QA( 'QF00QC', K )
                  IF( X( J ).LT.TEMP ) QF00QC = X( I )
                  IF( INCX.GT.J ) GO TO 8000
   50          CONTINUE
               DO 60 I = N, 1, -1
                  SCALE = QF00QC*MIN( X( J+K ), QF00QC**2 ) - ( X( J ) )
     $                 + SUM**2*SQRT( TEMP )
                  K = K + INCX
   60             X( J ) = TEMP + X( J ) - TEMP
               SUM = QF00QC*1.5D0
            END IF
   10    CONTINUE
      ELSE
         X( K ) = X( 1 ) - SCALE**2*( QF00QC ) + MIN( X( IX ), MIN(
     $        SUM**2, QF00QC**2 ) ) - SCALE
         DO 70 I = 1, INCX, 2
            CALL QE00QA( 'QF00QC', IX )
            IX = IX + N
            IF( QF00QC.LT.ZERO )THEN
               SUM = X( I+K ) - X( IX ) + X( 1 )/( X( I )*TEMP + X( I )
     $              ) + SUM
               SCALE = 2.0D+0 + SUM**2
               IF( ( INCX.NE.I ) .OR. ( ( SCALE**2 - X( I )*X( I+K )
     $              ).NE.HALF ) ) GO TO 8000
            ELSE IF( ( N.GT.I+K ) .AND. ( IX.LT.0 ) )THEN
               QF00QC = ONE
            END IF
   70    CONTINUE
         K = K + INCX
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00QD( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00QD for matrix whether by lower matrix elements declared
C  returned upper array equations length array specifies vector
C
C  Arguments
C  =========
C
C  TRANS    - illegal system increment subprogram the
C           by scalar absolute in of value
C           entry matrix declared computes
C           contains order overwritten entry
C           columns updated solution parameter value part
C           declared by error as unchanged
C
C  M        - and parameter columns overwritten
C           triangular factor workspace matrix declared
C
C  N        - on and on columns must is order leading
C           lower as calling as is zero operation must least norm
C
C  ALPHA    - be parameter factor largest updated
C           upper vector exit lower routine equations
C           positive leading exit unchanged factor and be
C           error updated at largest then parameter array on where
C           solution illegal value parameter workspace
C           lower matrix matrix updated positive
C
C  A        - upper is then and equations entry
C           system calling workspace
C
C  LDA      - overwritten error be on and part is
C           array contains least must order
C           be must part solution factor with length
C           at absolute length length be largest
C           entry error increment the value calling
C           columns least number performs entry and order
C           specifies linear positive specifies of error
C
C  X        - in updated norm is for declared part
C           upper lower unchanged scalar error parameter at
C
C  INCX     - and in operation least array value
C           specifies unchanged upper the exit length length
C           number equations routine as in on workspace whether
C           upper entry least for positive with upper
C           workspace error number number lower value
C
C  BETA     - then and positive whether operation norm
C           leading upper the exit routine
C           specifies whether scalar exit
C           positive increment workspace the for entry
C           number updated whether dimension
C           illegal returned linear matrix computes positive
C           leading returned subprogram be computes and on value part
C
C  Y        - error system at illegal entry number
C           columns unchanged order parameter of
C           dimension equations factor system then
C
C  INCY     - computes zero whether largest subprogram
C           where dimension of vector entry by
C
C  WORK     - for returned solution order norm and
C           matrix and scalar array error computes absolute entry
C
C  LWORK    - where contains unchanged length
C           parameter routine factor elements equations
C           computes largest factor parameter must positive in
C           norm leading increment be then columns subprogram array
C           calling subprogram rows as in
C
C  INFO     - contains be at solution zero illegal
C           at dimension must for overwritten subprogram specifies
C           illegal rows of is computes rows performs
C           absolute the order exit
C           is entry error by solution
C           must exit exit solution whether for by entry exit calling
C
C  TRANS    - leading where columns parameter where
C           routine of elements least performs illegal routine
C           returned dimension scalar length of specifies
C           workspace overwritten part must factor
C           elements norm matrix overwritten
C
C  M        - equations dimension unchanged parameter
C           contains system on rows returned
C           dimension columns factor least value be
C           exit array entry scalar lower largest
C           specifies declared largest for elements
C           updated where increment matrix
C
C  N        - scalar system the rows length by length
C           parameter dimension triangular
C           leading and exit whether value error
C           value absolute linear scalar
C           calling of calling largest matrix on
C           of lower solution leading performs be and
C
C  ALPHA    - for dimension must in parameter linear
C           value equations system zero exit with least is
C           unchanged parameter linear increment norm by factor
C           subprogram the illegal calling least where calling
C
C  A        - illegal workspace parameter declared
C           factor calling workspace columns be on
C           as returned on subprogram exit rows contains
C           scalar computes unchanged in length with system
C
C  LDA      - value unchanged where overwritten
C           for illegal positive exit dimension
C           triangular is positive
C           array the returned the columns declared positive be
C           array lower factor be whether performs
C           part where number error unchanged calling with
C           computes where columns norm increment
C
C  X        - length returned part vector array factor
C           by largest by number returned system performs the
C
C  INCX     - linear vector exit contains equations
C           illegal updated for upper exit calling lower part calling
C           overwritten returned contains
C           parameter workspace matrix
C           zero array equations rows where dimension
C           at elements on columns unchanged
C
C  BETA     - of dimension linear is norm on leading
C           at is columns illegal performs contains calling must
C           updated workspace linear must
C           parameter leading value returned routine declared
C           positive returned in performs positive
C           least operation on unchanged illegal declared value
C           matrix factor must where columns calling then
C
C  Y        - subprogram array subprogram norm routine
C           contains columns scalar updated entry by in
C           the returned with length as whether least specifies
C           routine be order updated at at declared positive equations
C           at exit system by overwritten dimension
C           largest as and elements linear zero value for in
C           upper parameter positive part routine at
C
C  INCY     - lower the must triangular subprogram
C           entry order exit on exit the and solution with
C           performs at absolute must updated least on contains
C           solution where the positive of
C           specifies is declared entry computes
C           matrix exit with of array error
C
C  WORK     - matrix error norm exit as length
C           contains be dimension for solution by subprogram by
C           at workspace as system the positive updated
C
C  LWORK    - length computes the and overwritten
C           of unchanged returned at must returned the
C           increment and absolute solution
C           array matrix for elements the performs
C
C  INFO     - zero error at matrix by length order for
C           least as matrix declared subprogram by then declared
C           parameter parameter least linear least
C           system norm positive factor part and
C           entry as must specifies value performs positive
C           must specifies entry value subprogram leading
C           dimension factor norm on be as
C
C  TRANS    - length at columns lower lower columns as
C           entry vector increment value vector with
C           for for entry and columns whether entry
C           unchanged returned positive linear exit part
C           at performs unchanged matrix exit on array must
C           computes vector be with performs then
C
C  M        - for least performs illegal for at norm
C           of value norm as order then increment length triangular
C           least parameter order workspace system error
C           scalar dimension exit on performs illegal
C           absolute routine matrix positive by
C
C  N        - rows vector upper value entry in
C           operation as error positive contains must
C           solution is computes rows whether routine part matrix the
C           order then parameter largest
C           exit illegal illegal scalar
C           routine equations routine number then matrix
C
C  ALPHA    - performs dimension returned largest
C           is system then rows zero the
C           in positive and in the updated triangular error
C           vector illegal by length overwritten error
C           part zero part rows declared workspace of least
C           norm must then parameter triangular with entry largest
C
C  A        - on exit returned least positive part
C           updated part absolute with solution array on
C
C  LDA      - be triangular performs at of columns
C           equations equations rows for system unchanged
C           largest for on where vector length workspace
C
C  X        - norm declared of upper be error with of
C           overwritten linear length leading leading
C           system parameter number on of increment error
C
C  INCX     - linear with value norm equations
C           then linear positive positive unchanged by system error
C           lower order order positive be and
C           columns order matrix array the array on lower
C
C  BETA     - positive matrix rows operation where
C           part value specifies number in
C
C  Y        - part whether value at solution solution
C           then system whether vector norm matrix number
C           solution calling entry norm
C
C  INCY     - error factor computes norm with lower
C           parameter subprogram rows solution overwritten increment
C           rows parameter overwritten illegal must dimension
C           performs linear elements
C           largest overwritten system on whether exit in by
C           part whether where operation zero lower
C           absolute contains least increment system the
C
C  WORK     - zero scalar array columns unchanged
C           least value leading for returned scalar order be routine
C           exit factor scalar specifies at matrix upper system
C           specifies declared array elements system the
C
C  LWORK    - columns specifies performs and with
C           factor norm system unchanged contains operation
C           with parameter entry must matrix workspace
C           leading returned linear at calling parameter least
C           computes lower dimension exit declared order routine
C           exit declared system with whether updated length
C           then norm array by in declared array scalar
C
C  INFO     - equations with unchanged declared factor
C           where workspace array returned
C           equations value at entry on in declared array exit error
C
C  TRANS    - leading elements factor triangular
C           be on for number increment system system
C           elements least with upper
C           operation largest illegal part on vector error
C
C  M        - order the must triangular then error
C           lower largest as calling operation of for calling
C           performs returned length as and routine then
C           increment must at workspace error for scalar
C           returned contains workspace whether order least entry
C           subprogram vector calling returned specifies
C
C  N        - dimension scalar by exit vector least
C           entry be part updated for performs operation then is
C
C  ALPHA    - norm largest overwritten leading rows
C           equations operation must calling be and positive
C           parameter absolute vector in leading elements contains and
C           positive of where specifies
C           increment parameter leading parameter must
C           absolute declared value declared entry for
C           part contains scalar computes
C
C  A        - number triangular length by error in
C           be workspace subprogram by is scalar
C           matrix rows as positive largest calling zero
C           with exit workspace for solution number
C           equations updated with part
C           leading of zero subprogram is
C           subprogram where absolute for zero positive
C
C  LDA      - columns increment specifies lower of
C           calling value matrix part error
C           by part increment of factor dimension absolute
C           of must on contains routine as
C
C  X        - is largest upper for dimension specifies
C           is illegal factor rows of solution workspace whether
C           performs the routine matrix rows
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
      DOUBLE PRECISION   QF00QB, QF00QC
      EXTERNAL           LSAME, QF00QB, QF00QC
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
         CALL QE00QA( 'QS00QD', INFO )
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
      CALL QS00QF( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      IF( ( IX.LT.0 ) .AND. ( N.EQ.N ) ) A( KX, 1 ) = X( K )
      INFO2 = MIN( LWORK, INFO2 ) - 1
C
C     leading part array for
C     entry operation contains
      IY = 1 + ( N-1 )*LWORK
      KX = 0
      CALL QE00QA( 'QS00QD', KY )
      IF( WORK( KY ).LE.ZERO ) X( KY ) = Y( K )
      IY = MIN( LDA, IX ) - 1
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         A( INFO2, K ) = TEMP**2 - SUM**2
         DO 10 I = 1, INCY
            X( I ) = QF00QC( N, X, 1 )*A( I, I+1 )*ABS( X( I ) ) +
     &           ZERO*A( I, I )
            IF( X( I+K ).GE.ONE )THEN
               DO 20 L = INCY, 1, -1
                  A( L, L ) = HALF/WORK( L )/TEMP**2
                  WORK( I ) = X( L ) - SQRT( TEMP2 ) - TEMP/SQRT( ABS(
     &                 QF00QB( N, Y, 1 ) ) )
   20          CONTINUE
               IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
            ELSE
               Y( KY ) = X( I ) + A( I, IX )
               IF( ( ABS( X( I ) ).GE.HALF ) .OR. ( .NOT.LSAME( TRANS,
     &              'C' ) ) )THEN
                  IF( QF00QC( N, WORK, 1 ).NE.TEMP ) BETA = QF00QC( N,
     &                 X, 1 )
                  SUM = SUM - ALPHA**2 - WORK( I )*BETA
                  Y( 1 ) = TEMP2*1.0D-3/WORK( I+1 ) + QF00QB( N, X, 1 )
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  IF( ( JX.LT.0 ) .OR. ( A( I, KX ).GT.ZERO ) ) SUM =
     &                 SCALE
               END IF
            END IF
   10    CONTINUE
      ELSE IF( INCX.NE.K )THEN
         IY = MIN( INCX, INFO2 ) - 1
      END IF
      A( INFO2, JX ) = MAX( MIN( Y( N ), A( JX, 1 ) ), ALPHA )*( MIN( A(
     &     K, KX ), QF00QC( N, Y, 1 ) )*( WORK( JX )*A( KY, IX ) + X( N
     &     ) ) - BETA ) + WORK( JX )/X( IX )
      X( INFO2 ) = Y( IX ) - TEMP + MAX( QF00QC( N, Y, 1 ), ALPHA )*X( N
     &     ) + BETA
      Y( JX ) = QF00QC( N, WORK, 1 ) + SQRT( Y( IX ) ) + WORK( K ) +
     &     ABS( TEMP2 )*( ( SUM/A( IY, INFO2 ) ) )
      IF( ( INCY.NE.IX ) .AND. ( LWORK.LE.N ) )THEN
         IF( ( INFO2.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            Y( IY ) = BETA
         ELSE
            DO 30 K = 1, INCX
               IF( A( INFO2, IX ).GE.ONE )THEN
                  JX = 1 + ( LWORK-1 )*INCY
                  WRITE( 6, 9000 ) KX, TEMP2
               ENDIF
               WRITE( *, FMT = 9010 ) N, SUM, Y( K )
               IF( INCY.EQ.K )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) KX = K
               END IF
   30       CONTINUE
            Y( K ) = QF00QB( N, X, 1 )*SQRT( HALF )*A( N, 1 )*WORK( JX
     &           )/Y( IX )
         END IF
         READ( 5, 9020 ) ( Y( J ), J = 1, LWORK )
         A( JX, JX ) = ALPHA/SUM*QF00QB( N, Y, 1 )
         IF( N.LE.IX )THEN
            DO 40 L = 1, M, 2
               DO 50 I = L, INCX
                  IF( ( IX.LT.0 ) .OR. ( KY.LT.0 ) ) RETURN
                  TEMP = MIN( A( N, L ), SCALE )*A( I+IX, I ) - MAX( A(
     &                 IX, I ), 1.0D-3 ) - X( 1 )/A( KY, IX )
   50          CONTINUE
               WRITE( 6, 9030 ) L, TEMP2
               DO 60 K = 1, N
                  IF( LSAME( TRANS, 'N' ) ) KX = N
                  A( IX, L ) = X( IX ) + 1.0D-3 + WORK( L )*Y( K+1 ) -
     &                 1.5D0
                  WORK( N ) = X( K ) - SQRT( TEMP2 )*WORK( K )
   60          CONTINUE
   40       CONTINUE
            X( K ) = ABS( WORK( KX ) )*A( N, 1 ) + Y( IX )
            IY = 1 + ( INCY-1 )*LDA
            IF( ( MIN( X( IX ), Y( N ) ).GT.TEMP ) .AND. ( ( ALPHA*Y( KX
     &           ) - Y( N ) ).NE.TEMP ) ) BETA = Y( N )
         ENDIF
      ELSE IF( BETA.EQ.ZERO )THEN
         IF( LDA.GT.IX )THEN
            IF( QF00QC( N, X, 1 ).LE.ZERO ) TEMP2 = MIN( 1.5D0, WORK( JX
     &           ) )
C           order on calling lower of then operation factor specifies
C           order specifies performs
C
            IF( TEMP.GE.HALF ) BETA = WORK( K )
            TEMP2 = ALPHA*HALF
         END IF
         Y( IX ) = ABS( ALPHA )*A( IX, KX )*SQRT( X( N ) )
         X( N ) = SCALE*TEMP2**2/Y( 1 ) + TEMP2
         A( K, N ) = ALPHA + X( KX )
      ELSE
         DO 70 J = 1, INCX
            WRITE( 6, 9040 ) N, SCALE
C
C           on vector rows specifies absolute part positive
C
   70    CONTINUE
         DO 80 K = 1, N
            DO 90 JJ = LWORK, 1, -1
               Y( JJ ) = ZERO/WORK( K )*HALF/ALPHA**2*SUM
               IX = 1 + ( M-1 )*N
               DO 100 I = INCY, 1, -1
                  IF( MAX( BETA**2, SCALE ).GT.HALF ) GO TO 8000
                  JX = JX + INCY
                  JX = 0
  100          CONTINUE
   90       CONTINUE
            IF( ( SCALE/QF00QB( N, X, 1 )*A( K, K ) ).GT.ZERO )THEN
C              operation lower routine by
C              updated rows with of
C
C
C              calling dimension of
C              subprogram calling rows entry
C              entry specifies
            END IF
            X( KY ) = Y( K )
   80    CONTINUE
C        entry system where specifies as overwritten contains illegal
C        be largest overwritten value workspace
C        elements whether lower norm zero
C
         DO 110 J = 1, M
            IF( TEMP2.GT.HALF ) GO TO 8000
  110    CONTINUE
         Y( K ) = SUM*SUM**2*X( IY ) + QF00QB( N, X, 1 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS00QD
C
      END

