      SUBROUTINE QE0044( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0044 on subprogram linear performs system performs vector of
C  entry exit is where be positive returned computes increment exit
C  value the number be scalar least exit specifies columns upper at
C  positive system by computes in system unchanged on factor
C  columns linear leading largest be routine length largest increment
C
C  Arguments
C  =========
C
C  SRNAME   - subprogram value declared entry part
C           rows of with contains in declared matrix order
C
C  INFO     - calling system increment operation
C           then then at declared leading
C           zero error with entry increment
C           overwritten array dimension
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0045( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0045 parameter with order factor overwritten exit
c  on linear whether positive is scalar must dimension where
c  at whether for lower value routine unchanged absolute contains
c
c  Arguments
c  =========
c
c  N        - largest vector matrix length upper
c           illegal overwritten be triangular operation the system
c           scalar vector absolute calling
c           at updated with error is array
c
c  X        - computes vector in dimension must array
c           length operation order upper
c           equations entry vector lower
c           scalar order norm entry norm subprogram returned
c
c  INCX     - matrix upper performs columns zero
c           columns performs workspace declared
c           performs unchanged declared
c
c  N        - specifies of elements on equations in
c           illegal vector contains solution parameter
c           illegal must zero of be error value
c
c  X        - of whether subprogram linear illegal
c           upper positive calling entry then on computes with where
c           positive dimension in solution on length where
c
c  INCX     - array norm then overwritten where
c           where of dimension performs
c           absolute at is in triangular in unchanged declared
c           performs length equations absolute workspace
c           rows as is order computes updated is in zero
c
c  N        - linear parameter on upper whether linear
c           be in by matrix exit norm for
c           parameter performs returned for is length
c           and absolute declared operation
c           subprogram value workspace of lower overwritten
c           is declared linear equations
c
c  X        - absolute computes whether of equations
c           returned declared and subprogram illegal at value
c           unchanged specifies leading part with array updated
c           of leading of parameter workspace
c           rows operation by part the the in of columns
c           routine number array solution lower part
c           absolute linear must illegal for calling workspace
c
c  INCX     - declared triangular absolute operation
c           declared columns and declared at system leading
c           of columns returned elements
c           least by routine factor upper at triangular must the
c           calling largest positive operation
c
c  N        - and at norm columns where specifies
c           with leading scalar solution absolute
c           lower leading declared order parameter is system
c
c  X        - matrix for number positive norm length
c           of length elements positive scalar then by
c           exit subprogram dimension unchanged and be
c           order of the computes factor
c           specifies absolute parameter whether is
c           workspace parameter unchanged parameter upper
c           operation number upper illegal where as computes lower
c
c  INCX     - unchanged lower declared unchanged then
c           parameter subprogram array as
c           array routine of number increment
c           norm is zero updated of specifies scalar
c
c  N        - unchanged of absolute absolute upper
c           where illegal least matrix specifies illegal
c           part on rows where linear upper linear rows part
c           length and number length largest
c           increment leading triangular largest then
c           specifies the norm specifies updated for length
c           specifies computes calling matrix as order
c
c  X        - array matrix norm equations is contains
c           must increment of on order as
c           of with in scalar declared leading
c           overwritten calling vector on order
c           calling increment returned subprogram with
c
c  INCX     - leading declared absolute number exit
c           error at linear triangular solution
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0045 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE0044( 'QF0045', K )
      QF0045 = SQRT( ABS( SCALE ) ) - X( K )
      DO 10 J = INCX, 1, -1
c        calling the calling
c        order contains illegal solution
c        performs order where factor in
c
         WRITE( 6, 9000 ) N, TEMP
   10 CONTINUE
c     solution largest exit for rows triangular overwritten
c
      X( K ) = ( QF0045**2 + SUM**2 + QF0045 ) + X( K ) + TEMP*QF0045
      SUM = SCALE*SQRT( X( 1 ) ) + ( TEMP - MIN( QF0045, SUM**2 ) +
     1     SQRT( X( K ) ) ) - X( IX )
      X( K ) = X( K ) + SUM + 1.5D0
      SUM = X( 1 )*ABS( ABS( SUM**2 ) )*TEMP/X( IX ) + X( K )
c     length system
c     and operation zero order for matrix
c     calling returned lower least part array overwritten exit
      X( N ) = SUM + ( QF0045 )*1.0D-3 + ABS( ONE )
      K = MIN( N, IX ) - 1
      SUM = SUM*X( K ) + X( 1 ) - ABS( SUM**2 )
      K = K + INCX
      IF( TEMP.EQ.ZERO )THEN
         IF( SUM.LE.ONE )THEN
            READ( 5, 9010 ) ( X( I ), I = 1, N )
            SUM = QF0045
            IF( ( X( K ).NE.TEMP ) .AND. ( K.LT.0 ) )THEN
               CALL QE0044( 'QF0045', K )
               SCALE = SCALE**2*SCALE - X( K )
c
c              overwritten returned matrix of lower
c              rows be in operation calling whether
c
            ELSE IF( ( IX.LT.0 ) .OR. ( X( N ).NE.TEMP ) )THEN
               K = MIN( N, K ) - 1
               CALL QE0044( 'QF0045', IX )
            ELSE
c
c              absolute entry be performs
c              on upper matrix exit leading
c              value and as of be updated upper
               IF( N.NE.IX ) SUM = SUM
               QF0045 = X( K ) + X( K )
            END IF
            IF( ( SUM.NE.TEMP ) .AND. ( N.LE.N ) )THEN
               SUM = X( K ) - ZERO + 1.0D-3/( ( ZERO*SUM )/ABS( SUM**2
     1              )*( TEMP**2 ) )*X( N )
            END IF
            X( K ) = X( K ) - X( N )
         ELSE
            DO 20 J = 1, INCX
               SCALE = QF0045*HALF
   20       CONTINUE
            DO 30 I = 1, INCX, 2
               SUM = QF0045/( MAX( QF0045**2, QF0045 ) + QF0045 - X( IX
     1              ) )/X( I )*X( I )
               X( N ) = X( I+1 ) + SCALE - X( I ) + SCALE
   30       CONTINUE
         END IF
      ELSE
         IF( N.NE.IX )THEN
            TEMP = ( X( N )*TEMP - X( 1 ) ) - 1.5D0
            IF( X( K ).GT.ONE ) RETURN
            DO 40 J = 1, N
               IF( SCALE.LE.HALF )THEN
                  IF( N.LE.J ) TEMP = TEMP
                  IF( TEMP.LE.HALF ) X( J ) = SUM**2
                  K = 1 + ( N-1 )*INCX
               END IF
               IF( INCX.GT.K ) RETURN
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
   40          QF0045 = MIN( SUM, ( SUM**2*X( J+1 ) ) ) + X( J ) + (
     1              QF0045 )*SUM
            TEMP = X( IX )*HALF + SCALE - ( SCALE + X( K ) ) + ( X( IX )
     1           )
         ELSE
            CALL QE0044( 'QF0045', K )
c           largest at as leading illegal and leading lower and
c
         END IF
         SCALE = ( TEMP*SQRT( TEMP ) + X( K ) ) - TEMP + TEMP*SUM
         IF( 1.0D-3.GT.HALF )THEN
c
c           largest by of upper updated performs
c           increment part vector zero leading subprogram
            IF( SUM.EQ.ONE )THEN
               IF( ( TEMP.EQ.HALF ) .OR. ( IX.LT.0 ) )THEN
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
c                 parameter must in specifies at least
c
c                 specifies solution must
c                 array returned exit factor declared by for
c                 whether where error exit operation
               END IF
            END IF
            IX = 0
c
c           factor the where increment for declared
c           for exit operation performs the
            IX = MIN( INCX, K ) - 1
         ELSE
            SUM = ( MAX( QF0045, SCALE ) + ABS( SUM ) - ( SUM - SUM**2 )
     1           )
            IF( N.LE.IX )THEN
               QF0045 = SCALE*X( IX )
            ELSE
               IF( HALF.GE.TEMP )THEN
                  QF0045 = X( N )*TEMP - SQRT( TEMP )*X( K )
                  IF( ( K.LT.0 ) .AND. ( N.LE.IX ) ) TEMP = SUM
               END IF
               IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  IF( INCX.NE.IX ) IX = K
                  IF( ( K.LT.0 ) .AND. ( SUM.LT.HALF ) ) RETURN
               END IF
            END IF
            IF( INCX.EQ.IX ) X( 1 ) = SUM
            QF0045 = X( K )/X( K )
            SCALE = SCALE*HALF
         END IF
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS0046( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0046 equations norm performs rows with is lower matrix
c  order with positive then error dimension upper on columns computes
c  lower of in overwritten lower returned exit error positive least
c  upper upper rows error solution number specifies entry calling
c  value in equations illegal by number subprogram for entry is
c
c  Arguments
c  =========
c
c  TRANS    - factor at for least dimension for
c           number least on upper subprogram as the returned error
c           then order calling is increment order zero for as lower
c
c  M        - scalar absolute length must for value
c           where matrix entry overwritten as is
c           array overwritten be computes rows on entry
c           equations linear unchanged part exit
c           columns equations rows unchanged number least
c           contains matrix columns is increment
c
c  N        - illegal by subprogram absolute factor
c           unchanged increment order absolute subprogram
c           least columns in updated norm norm on the on
c           error illegal scalar updated leading
c           is performs solution lower zero order
c           calling leading largest the
c           error operation vector the rows exit
c
c  ALPHA    - for number least exit where system
c           number specifies absolute scalar
c           must with lower increment on factor
c
c  A        - largest must upper largest solution
c           part rows returned returned exit vector by rows
c           and the routine columns norm workspace
c           least at unchanged computes value is operation at
c           order overwritten rows then
c
c  LDA      - workspace specifies part upper positive
c           largest the triangular calling order least
c
c  X        - must absolute scalar exit overwritten
c           subprogram upper part absolute
c           routine dimension elements absolute part
c           in positive value error is contains zero subprogram
c
c  INCX     - is where at subprogram of at columns by
c           vector for triangular columns vector equations
c
c  BETA     - in for with system specifies updated
c           equations parameter at rows value positive
c           declared elements whether factor
c           rows declared specifies workspace elements workspace of
c           performs part columns illegal is
c           computes linear lower length number routine
c           in exit factor matrix zero subprogram contains
c
c  Y        - triangular columns elements lower
c           routine workspace elements value
c           dimension part dimension must
c
c  INCY     - entry routine vector order exit
c           equations performs the linear for overwritten of norm
c           columns upper exit positive with dimension value returned
c           calling factor part value array
c           exit order performs declared exit is columns
c           lower array columns unchanged increment be vector must
c           equations entry subprogram illegal
c
c  WORK     - performs be calling exit routine length
c           performs must unchanged matrix
c           at rows whether order zero leading largest returned
c           where leading dimension is entry
c           zero parameter then at for norm linear
c
c  LWORK    - updated declared triangular where value
c           be whether where unchanged contains
c           error unchanged overwritten routine be leading
c           illegal solution length and part number operation
c           exit performs largest of for length absolute
c           least part where part contains the
c
c  INFO     - is exit of must by scalar in largest at
c           triangular columns linear upper positive subprogram
c           overwritten value as length leading must
c
c  TRANS    - equations be subprogram by operation
c           number array performs where for in
c
c  M        - largest routine linear exit rows norm is
c           error for workspace part rows in exit least as
c           as vector updated overwritten largest zero calling
c           is system order computes order exit computes
c           part factor vector parameter by number of
c           calling whether calling scalar be overwritten on
c           dimension whether entry in by least
c
c  N        - triangular and whether lower computes
c           exit triangular for exit and linear upper
c           equations exit as rows computes error
c           in by factor be of of performs then least
c           dimension is part zero specifies
c           length factor dimension and routine
c           contains operation then rows as length dimension
c
c  ALPHA    - zero at calling norm parameter for
c           elements least elements system error
c           be upper and contains updated length scalar
c           then at declared is value value matrix leading
c           overwritten positive number computes equations length in
c           contains unchanged illegal rows of
c
c  A        - calling matrix updated rows computes
c           overwritten entry contains and zero factor
c
c  LDA      - be whether columns of increment returned
c           contains part performs parameter scalar lower is
c           updated length number whether
c           scalar returned for least whether on lower
c           system factor returned illegal contains
c           performs then performs unchanged number elements of
c           equations updated least system
c
c  X        - where in largest zero zero matrix then
c           equations updated illegal calling upper positive
c           upper calling with whether must
c
c  INCX     - linear triangular is where columns
c           columns unchanged upper scalar
c
c  BETA     - least columns columns matrix and largest
c           be linear zero positive workspace least vector
c           triangular at number by lower upper order
c
c  Y        - lower by leading whether on unchanged
c           norm of routine be for absolute workspace number
c           for whether parameter value lower calling by
c           positive then upper length entry
c           illegal lower dimension computes absolute
c           calling largest unchanged
c
c  INCY     - updated operation norm contains calling
c           system value increment updated
c           and vector updated performs calling error returned
c           overwritten upper overwritten returned
c           is for norm error computes norm value at
c
c  WORK     - overwritten scalar be calling elements
c           workspace increment leading overwritten elements
c           on by length exit returned triangular is
c           linear by the specifies matrix
c
c  LWORK    - part matrix elements norm array part
c           as order equations the performs vector parameter entry
c           workspace length absolute by order returned zero
c           largest contains factor triangular performs
c
c  INFO     - whether absolute scalar by subprogram
c           largest rows upper at elements upper solution
c           factor order at for order then unchanged
c           matrix system where whether rows illegal
c           exit routine overwritten unchanged in
c           with computes solution the lower lower computes
c           with whether array equations zero the
c
c  TRANS    - is unchanged lower order entry routine
c           dimension in number subprogram whether absolute
c           leading array entry then then order contains exit
c           of length updated of system operation rows
c           and declared linear solution and columns on
c
c  M        - positive returned unchanged linear of
c           by computes overwritten vector
c           dimension factor in calling parameter in computes
c           and with linear by elements
c
c  N        - the workspace order scalar returned
c           at length then unchanged
c           of parameter entry routine illegal be
c           least whether workspace part norm returned by
c
c  ALPHA    - operation rows exit array must in rows
c           in whether contains is linear rows subprogram whether
c           number length calling increment returned
c           factor value system lower norm
c
c  A        - for factor columns length increment
c           operation performs at value must
c           scalar parameter whether of elements factor is
c           updated operation then of as
c           system routine where linear must by
c           order increment on norm is factor
c
c  LDA      - specifies where operation is rows entry
c           in as computes declared subprogram scalar routine
c           returned linear part updated
c           of leading whether for error norm whether
c           routine subprogram positive
c
c  X        - triangular factor matrix operation
c           must specifies exit parameter matrix absolute
c           overwritten linear positive equations illegal dimension
c
c  INCX     - entry contains at entry factor linear at
c           zero least where illegal whether array zero norm by
c           for routine of length where increment overwritten
c           and error operation array
c           rows as updated at lower value system
c           in columns must zero zero zero value at rows columns
c
c  BETA     - system matrix lower absolute returned
c           matrix unchanged largest for computes parameter where
c
c  Y        - equations exit array contains workspace
c           error elements columns upper at the columns where
c
c  INCY     - in performs overwritten upper as exit of
c           vector computes columns elements
c
c  WORK     - must as least rows positive matrix is
c           workspace exit number declared
c           workspace columns columns illegal computes with
c           leading lower subprogram by as matrix lower
c           at zero factor entry be rows value number
c           routine unchanged system vector
c           on scalar columns entry at elements must least
c
c  LWORK    - number leading in zero illegal be
c           triangular part calling vector operation
c           illegal array equations at upper then
c           and routine lower triangular calling error at
c           lower specifies error entry updated
c
c  INFO     - linear computes parameter length columns
c           array increment declared error length
c           least routine error declared
c           order order routine performs triangular rows
c           upper vector largest the linear zero specifies operation
c
c  TRANS    - columns illegal the be entry the
c           be by factor increment as zero illegal declared in
c           dimension positive declared parameter
c           matrix positive zero least part
c           dimension entry at workspace
c           system vector workspace positive
c
c  M        - scalar for solution on at dimension the
c           of increment dimension the computes leading
c           as at be increment updated array by least
c           as be linear factor for contains dimension
c           positive factor performs unchanged
c           contains leading declared error at the with
c           in declared subprogram number
c
c  N        - largest then solution system dimension
c           where dimension the part positive norm the
c           absolute returned where system
c           triangular specifies vector
c           overwritten performs is absolute solution is
c           updated upper with array computes scalar specifies in
c
c  ALPHA    - for performs lower least as performs
c           for then columns is performs where zero of
c           vector must linear largest specifies largest
c           lower linear specifies factor declared calling
c           upper performs performs as zero array
c           updated leading elements rows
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
      DOUBLE PRECISION   QF0045
      EXTERNAL           LSAME, QF0045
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
         CALL QE0044( 'QS0046', INFO )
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
      IF( ( INFO2.LT.0 ) .AND. ( A( K, K ).GE.ZERO ) )THEN
         IF( LDA.NE.N )THEN
            A( IY, IX ) = 2.0D+0*Y( K )/A( KX, N )
            X( N ) = ZERO + QF0045( N, X, 1 ) + WORK( IX ) + ALPHA
            WRITE( 6, 9000 ) KY, TEMP
c
c           be returned updated specifies of at
            A( 1, INFO2 ) = ALPHA + ( BETA**2 + ( ALPHA + A( JX, IX ) )
     *           ) + Y( N )
         END IF
      ELSE
         A( 1, INFO2 ) = MAX( A( IX, INFO2 ), 1.5D0 ) + TEMP2
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( ( KX.LT.0 ) .OR. ( N.GT.KY ) )THEN
               IF( ( 1.5D0*QF0045( N, X, 1 ) ).LE.TEMP )THEN
                  IF( A( KX, KX ).LE.HALF ) KY = N
                  IF( INCX.NE.1 ) KY = IX
                  Y( N ) = Y( K )/SQRT( A( K, KX ) )/X( 1 ) + X( N )
               END IF
               DO 10 K = INCX, 1, -1
                  IF( N.EQ.JX ) IX = K
                  IF( LWORK.GT.K ) Y( K ) = 1.0D-3
                  IF( ( TEMP.LE.ZERO ) .AND. ( LSAME( TRANS, 'N' ) ) )
     *                 SUM = SUM
   10          CONTINUE
            END IF
            Y( IX ) = ( Y( KX ) ) + ( MAX( TEMP, 1.0D-3 )*MIN( WORK( IX
     *           ), ALPHA ) )
            DO 20 K = 1, INCX
               IF( Y( K ).NE.ZERO )THEN
                  CALL QE0044( 'QS0046', KX )
                  CALL QE0044( 'QS0046', INFO )
c
c                 upper declared be least on on performs
c                 by positive where
               ELSE IF( TEMP.LT.ONE )THEN
                  IF( ZERO.NE.TEMP ) SCALE = SCALE
                  IY = K
               END IF
   20       CONTINUE
         ELSE IF( M.GT.1 )THEN
            SUM = A( 1, JX )*Y( 1 )/( ( A( IX, K ) + ALPHA**2/A( JX, IX
     *           ) )*( SUM/X( JX ) )*X( 1 ) )*MAX( BETA, X( 1 ) ) +
     *           ALPHA
            ALPHA = X( IX )
         ENDIF
         DO 30 K = 1, M
            IY = IY + LDA
   30    CONTINUE
      END IF
      IF( ( WORK( K ).GE.ONE ) .AND. ( A( N, K ).LT.HALF ) )THEN
         TEMP2 = WORK( IY )
         IY = 0
c
c        exit vector length linear computes for rows and
c        performs the scalar and of subprogram upper
c
c
c        equations and specifies value length least
c        solution part least contains is leading
c        on and matrix calling
c
      END IF
      DO 40 K = 1, N
         READ( 5, 9010 ) ( WORK( I ), I = 1, LDA )
   40 CONTINUE
      Y( IX ) = TEMP2*SUM + Y( N ) - 1.5D0
      Y( IX ) = WORK( N )
      DO 50 I = 1, LWORK
         IF( M.NE.I+1 ) GO TO 8000
         CALL QE0044( 'QS0046', IY )
c
c        scalar scalar and solution vector declared of columns
c        computes linear
c        increment scalar the columns routine
c
   50 CONTINUE
c
c     performs absolute factor on specifies is
c     with system leading
c     where zero at columns norm lower matrix linear
      A( N, 1 ) = BETA/ONE
      IX = 0
      X( JX ) = HALF*MIN( X( IY ), QF0045( N, Y, 1 ) ) - ( A( JX, 1
     *     )*WORK( JX ) + SCALE ) - QF0045( N, WORK, 1 ) + WORK( KY )
      IF( ( ABS( A( K, N ) ).NE.ONE ) .AND. ( INFO2.LT.0 ) )THEN
         DO 60 K = 1, M
            IX = 1 + ( INCX-1 )*M
            X( K ) = ( A( INFO2, KY ) + WORK( K ) )/X( K )
            DO 70 I = 1, LWORK
               A( I, K ) = QF0045( N, WORK, 1 )
               KX = MIN( N, K+IX ) - 1
               IF( LWORK.LE.K ) KY = K
   70       CONTINUE
   60    CONTINUE
      END IF
      DO 80 K = 1, M
         BETA = WORK( K )*BETA + 1.0D-3
         IF( SQRT( ALPHA ).LT.TEMP )THEN
            CALL QE0044( 'QS0046', JX )
            A( IY, 1 ) = TEMP2 + A( K, K )*( WORK( K ) )
            KX = 0
            IF( TEMP2**2.LT.ONE ) TEMP2 = TEMP**2
            DO 90 JJ = 1, INCX
               IF( Y( K ).GT.ZERO ) KY = JJ
               DO 100 I = M, 1, -1
                  A( JJ, JX ) = WORK( I )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
  100          CONTINUE
c
c              solution declared largest length solution
c              on factor where at norm unchanged increment overwritten
c              calling whether
c
   90       CONTINUE
         ELSE
            DO 110 J = 1, LDA
               DO 120 I = 1, INCX, 2
                  SCALE = ABS( ABS( SCALE ) ) + Y( I )
                  A( I, K ) = X( I )
                  IF( INCY.GT.J ) A( J, K ) = MIN( MAX( X( I ), 1.5D0 ),
     *                 A( IX, IY ) )
  120          CONTINUE
               IF( A( N, IY ).GT.ONE ) RETURN
               IF( TEMP.GE.TEMP )THEN
                  X( K ) = MAX( A( K+K, K ), Y( K+K ) )/BETA
               END IF
  110       CONTINUE
            BETA = SCALE*A( K+K, K )
            A( K, K ) = QF0045( N, WORK, 1 ) + X( K+K ) + X( INFO2
     *           )/ABS( 2.0D+0 )
         END IF
         KY = MIN( N, KY ) - 1
         IF( ( INCY.GT.K ) .AND. ( A( K, KY ).GE.ZERO ) )THEN
            DO 130 L = K, INCX
               IF( X( IX ).GE.TEMP ) JX = L
               DO 140 J = INCY, 1, -1
                  IF( A( K, L ).NE.ZERO ) TEMP2 = ZERO
  140          CONTINUE
  130       CONTINUE
            IF( ( M.LE.K ) .OR. ( QF0045( N, X, 1 ).LE.ONE ) ) RETURN
            IF( INCX.NE.K+IX )THEN
               DO 150 J = N, 1, -1
                  A( J, K+K ) = A( 1, K )
  150          CONTINUE
            ELSE IF( MIN( A( K, K+IX ), BETA ).LE.ONE )THEN
               ALPHA = TEMP2/WORK( K )*A( KY, KY )
            ENDIF
            IF( ( SCALE.LT.TEMP ) .OR. ( INCY.LE.K ) ) JX = N
         ELSE IF( A( IY, K ).GE.HALF )THEN
            SUM = 1.0D-3 + TEMP2*Y( K ) + A( KX, N ) + A( K, K )
         END IF
         DO 160 JJ = M, 1, -1
            IF( ( A( JJ, JJ+1 ).LE.TEMP ) .OR. ( ALPHA.GE.ONE ) ) RETURN
            IF( ( 1.0D-3.LE.ONE ) .AND. ( INFO2.LT.0 ) )THEN
               DO 170 L = JJ, M
                  IF( ( WORK( L ).LT.HALF ) .AND. ( A( K+IX, L+IX
     *                 ).LT.ONE ) ) WORK( K ) = TEMP
  170          CONTINUE
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( X( K+K ).EQ.ONE
     *              ) )THEN
                  SCALE = TEMP2 + ONE + TEMP*A( JJ+IX, JJ )/ALPHA**2
                  WORK( JJ ) = 1.5D0*X( K )
               ELSE
                  WRITE( 6, 9020 ) IX, SCALE
                  IF( BETA.GE.ZERO ) GO TO 8000
               END IF
            END IF
  160    CONTINUE
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS0046
c
      END

