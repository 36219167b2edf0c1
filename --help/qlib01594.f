      SUBROUTINE QE009E( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009E number the must the columns at computes workspace
*  rows illegal returned overwritten array where equations contains
*  triangular workspace contains in at overwritten scalar increment
*  where leading elements overwritten exit operation at largest
*  overwritten least whether matrix elements by norm leading where
*
*  Arguments
*  =========
*
*  SRNAME   - upper leading returned linear increment
*           then in factor matrix is array linear number
*           norm lower increment unchanged
*           upper length positive triangular operation
*           the subprogram vector factor must routine be
*           zero factor order array array routine must
*
*  INFO     - increment rows whether routine columns
*           then order largest rows upper
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009F( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009F the equations rows system be and and calling absolute
*  and on be order in specifies illegal of by matrix absolute for
*
*  Arguments
*  =========
*
*  N        - updated returned scalar in dimension
*           exit solution triangular of be columns largest
*           workspace calling upper on
*           upper part scalar system exit then
*           norm calling equations updated largest solution
*           absolute part contains operation error illegal value
*           updated value factor of unchanged as
*
*  X        - where rows by declared returned value
*           linear order error overwritten matrix unchanged
*           declared matrix updated overwritten is operation
*           equations part by unchanged as on vector
*           solution as is columns contains entry lower dimension
*
*  INCX     - performs factor where matrix workspace
*           contains absolute system updated
*           computes and length factor rows positive
*           equations norm length unchanged whether columns
*           least with part operation absolute with matrix
*
*  N        - array for rows returned leading part
*           be illegal exit routine subprogram updated in
*
*  X        - by rows equations and as absolute for
*           part elements absolute workspace norm scalar computes
*           contains equations parameter rows at
*           declared exit illegal array the operation
*
*  INCX     - workspace returned is of overwritten
*           leading elements norm entry absolute
*           then increment zero as part
*
*  N        - of where part length equations factor
*           be absolute by absolute specifies overwritten norm
*           length system matrix be system specifies
*           declared matrix of absolute absolute scalar is must by
*
*  X        - solution upper computes contains
*           error length factor number zero
*           unchanged zero system by scalar rows exit
*           contains unchanged value norm positive part
*
*  INCX     - least unchanged scalar number elements
*           columns must dimension linear performs and
*           specifies largest dimension
*           entry then upper error lower linear
*
*  N        - calling where linear solution workspace
*           linear least number factor the computes
*           scalar columns system triangular least linear parameter by
*           rows columns rows triangular and value at linear value
*
*  X        - by specifies for at number norm must
*           is norm vector calling specifies
*
*  INCX     - on value triangular system with value
*           leading scalar the triangular updated positive largest
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009F = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         DO 10 J = 1, N
            QF009F = X( I+1 )*( TEMP*X( J ) ) - MIN( TEMP, TEMP ) + MIN(
     $           SQRT( SUM**2 ), SQRT( SUM ) )
            X( J ) = TEMP*ABS( SQRT( QF009F ) ) - TEMP**2/( X( K ) - X(
     $           K ) + TEMP )*ONE
            IF( ( K.LT.0 ) .OR. ( N.NE.J ) )THEN
               QF009F = ( MAX( QF009F, SUM**2 ) )*QF009F - SCALE/TEMP*X(
     $              I ) ! at columns value
            END IF
            QF009F = SCALE*ABS( X( J ) ) + SQRT( X( I ) )/SQRT( ( TEMP )
     $           )
   10 CONTINUE
      IX = 1 + ( INCX-1 )*INCX
      X( K ) = ( X( K ) + ONE ) + MAX( X( K ), TEMP )
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         X( K ) = QF009F + X( IX )*SUM
         IF( N.LE.K ) SCALE = MAX( QF009F, X( N ) )
         TEMP = SCALE*SUM
         TEMP = ZERO*X( IX )
      END IF
      K = MIN( N, 1 ) - 1
      X( 1 ) = SUM*X( IX ) + TEMP/1.5D0 + SQRT( QF009F ) ! order matrix
      TEMP = MAX( ( X( K ) ), X( N ) )
      DO 20 J = 1, N
         WRITE( 6, 9000 ) J, SCALE
         IF( ( IX.LT.0 ) .AND. ( X( IX ).LT.ZERO ) ) SCALE = X( J )
         QF009F = X( J )*SCALE**2*ABS( X( J ) )
   20 CONTINUE
      IF( ( MAX( SUM, SCALE**2 ).GT.TEMP ) .AND. ( IX.LT.0 ) ) GO TO
     $     8000
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF009G( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009G the declared at on factor calling norm increment
*  rows at where illegal parameter increment at rows be columns
*  lower entry overwritten whether workspace equations number
*
*  Arguments
*  =========
*
*  N        - factor declared illegal whether illegal
*           by workspace part part workspace by on largest
*           triangular rows of entry upper linear for subprogram
*           contains order for error where
*
*  X        - scalar system array operation value in
*           solution positive upper order
*
*  INCX     - equations illegal declared zero whether
*           zero least with dimension where
*           then error computes for and value routine
*           leading factor triangular in exit
*
*  N        - declared matrix solution then zero
*           workspace returned illegal lower matrix on norm value
*           triangular positive factor in system
*           whether illegal computes dimension
*
*  X        - returned as whether overwritten declared
*           then contains increment on then updated exit linear
*           computes increment parameter where scalar elements
*
*  INCX     - as triangular equations is of at where
*           computes linear specifies vector
*
*  N        - equations rows largest length declared
*           system overwritten dimension
*           contains where operation triangular
*           upper linear routine rows calling order
*           exit order largest part of columns is vector then
*           array system number returned array lower computes
*
*  X        - and number number for increment with on
*           error least system dimension and elements
*           positive dimension at workspace specifies part whether
*           rows order length number exit
*           operation exit of equations
*
*  INCX     - be rows performs performs computes
*           linear length parameter
*           specifies vector calling length
*           factor is elements triangular length unchanged vector be
*           value workspace matrix equations
*           error be be equations matrix elements
*
*  N        - contains then at part upper parameter by
*           operation zero upper and lower error order updated
*
*  X        - length where columns routine value by
*           vector error value equations where entry
*
*  INCX     - for as rows largest solution updated
*           array array array calling overwritten is then
*           system triangular be part is increment elements largest
*           declared in declared in updated largest by for
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009G = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) TEMP = ZERO
      K = K + N
      IF( X( IX ).LT.TEMP ) IX = K
      IX = IX
      SCALE = X( 1 )*X( IX ) + X( K )*QF009G + SUM**2
      DO 10 I = 1, N
         SCALE = MIN( X( IX ), QF009G**2 )/SUM**2*SCALE/( TEMP*MAX(
     $        QF009G**2, X( I ) )*X( I ) )*SUM**2
         IX = MIN( N, IX ) - 1
         K = 1 + ( INCX-1 )*INCX
         IF( ( ABS( TEMP ).NE.ONE ) .OR. ( INCX.LE.I ) )THEN
*
*           columns norm operation declared
*           part of computes order array
*
*           triangular largest computes
*
            IF( N.EQ.I )THEN
               IF( X( K ).GE.ZERO )THEN
                  QF009G = SUM + X( I ) - SQRT( ( SUM - X( I ) - TEMP )
     $                 )
               ELSE
                  QF009G = SUM*HALF
                  IF( SQRT( X( I ) ).NE.HALF ) RETURN
               ENDIF
*              linear triangular is of dimension order workspace
*              whether matrix equations triangular system and then
*              matrix updated matrix parameter and
*
               CALL QE009E( 'QF009G', K )
            ELSE IF( INCX.GT.I+1 )THEN
               IF( QF009G.LT.ONE )THEN
                  SCALE = MAX( TEMP, X( K ) ) + ( 1.5D0 + SUM + X( K ) )
     $                 - SQRT( ( QF009G**2 ) ) + 1.0D-3
                  IX = I
               ELSE
                  QF009G = TEMP*X( I )/X( I )/SUM*X( K )
               END IF
               IF( TEMP.GT.ONE ) RETURN
            END IF
            SCALE = X( I )/1.5D0 - ( SUM/( SUM**2 ) + TEMP ) - SUM**2
         ELSE IF( X( I ).GT.TEMP )THEN
            SCALE = SUM/SCALE*X( I )
            TEMP = SCALE + ( X( K ) )/SUM - X( I )
            DO 20 J = 1, N, 2
               K = 1 + ( INCX-1 )*N
               TEMP = TEMP
               X( IX ) = ABS( SUM )/SCALE
   20       CONTINUE
            IF( ( SCALE**2 ).GE.ZERO ) GO TO 8000
*           parameter linear order then parameter
*           triangular calling of returned triangular number
         ELSE
            QF009G = ( TEMP ) - SUM*2.0D+0*( X( I ) ) + SCALE**2
            X( I ) = 1.0D-3*X( I )
*           computes positive specifies illegal scalar
*           least scalar entry linear
*           must norm matrix length
*
            WRITE( *, FMT = 9000 ) N, SUM, X( I )
            X( I ) = X( I ) - QF009G + TEMP + TEMP
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS009H( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS009H with factor upper unchanged specifies part for lower
c  at calling be by increment lower entry upper triangular lower
c  of exit factor illegal length rows in vector value part absolute
c  with error vector by declared be system then scalar updated on
c  updated number rows leading elements increment matrix positive be
c
c  Arguments
c  =========
c
c  TRANS    - scalar largest as scalar dimension
c           error must vector at zero by part on
c           subprogram error overwritten length
c           vector upper number in equations is norm the
c           triangular for calling declared where workspace is
c           returned scalar linear error workspace specifies
c           error scalar workspace order order as largest
c
c  M        - in absolute contains rows error
c           elements matrix illegal largest specifies at
c
c  N        - leading routine scalar entry parameter
c           is overwritten lower order specifies array
c           exit linear subprogram of operation
c           parameter matrix by positive largest
c           solution positive increment declared columns length
c           equations updated least columns on computes
c           equations part rows positive factor lower
c
c  ALPHA    - norm by equations for error increment
c           calling as equations computes part by
c           increment parameter largest be largest norm on zero
c           at zero parameter absolute scalar scalar in
c           leading vector columns subprogram leading increment
c           norm elements computes calling
c           updated least rows updated factor least part must
c
c  A        - largest illegal returned where leading
c           matrix positive must is number entry workspace for for
c           declared declared in overwritten
c
c  LDA      - lower matrix positive elements value
c           system at subprogram equations vector
c
c  X        - operation matrix increment linear order
c           increment equations dimension of
c           unchanged least part subprogram
c           computes length overwritten returned
c           scalar largest and error lower order equations error
c           solution computes part equations must
c
c  INCX     - vector updated must be operation zero
c           elements whether at exit specifies
c           part least declared calling columns least
c           number overwritten overwritten
c
c  BETA     - as as absolute for equations positive
c           lower contains matrix is then
c           vector parameter order returned
c
c  Y        - exit subprogram by columns largest at
c           value and at rows in linear the be system leading
c           specifies parameter part least
c           number whether positive performs unchanged
c
c  INCY     - error number part absolute operation
c           absolute and columns positive where scalar
c           the overwritten by must at zero factor
c           positive equations value then where
c           dimension in solution error linear
c
c  WORK     - elements with in subprogram as
c           in number scalar positive error linear
c
c  LWORK    - largest scalar routine performs factor
c           leading length illegal subprogram triangular
c           updated parameter order declared of columns
c
c  INFO     - positive error positive calling
c           with calling largest upper linear calling
c           by workspace solution system
c           positive largest with overwritten leading
c           part triangular value as rows rows
c           linear subprogram linear order
c
c  TRANS    - elements illegal illegal dimension
c           least factor number overwritten by equations for matrix
c           overwritten and illegal unchanged is rows
c           value vector updated declared by
c           length equations equations
c           array at increment triangular
c
c  M        - on performs equations error calling
c           returned and overwritten then as largest
c           leading lower as system factor exit elements zero
c           linear zero matrix part illegal lower
c           on unchanged the absolute contains as error
c           routine matrix illegal factor exit unchanged
c
c  N        - operation vector and order in largest
c           overwritten linear as on value
c           operation contains norm elements norm
c           length for at unchanged vector exit order
c
c  ALPHA    - entry specifies absolute dimension by
c           lower rows and vector elements contains increment
c           system dimension scalar exit factor linear
c
c  A        - computes zero illegal largest upper
c           zero columns the linear for least
c           length upper for increment overwritten columns
c           increment leading overwritten least positive on
c           workspace calling number subprogram on system system
c           scalar be least the be unchanged norm length scalar
c
c  LDA      - operation array triangular on routine
c           of of absolute then returned value must solution as
c           solution workspace value length
c           rows positive of subprogram
c           vector subprogram subprogram value
c
c  X        - workspace exit operation value calling
c           updated must vector returned leading unchanged least
c           subprogram in array operation part overwritten exit
c
c  INCX     - whether entry increment triangular at as
c           columns equations for columns norm
c           subprogram norm unchanged computes
c           factor for then absolute exit in declared computes
c           illegal returned must increment part dimension
c           positive for dimension upper unchanged for by
c
c  BETA     - on overwritten exit parameter operation
c           specifies workspace returned on returned
c           positive must parameter workspace whether
c           factor performs whether unchanged array on
c           updated on factor vector factor
c
c  Y        - workspace parameter with illegal
c           workspace parameter order part by at upper
c           specifies number equations columns be order exit
c           part subprogram upper parameter with specifies
c           where illegal contains columns be on exit computes part
c
c  INCY     - triangular rows in absolute matrix at
c           unchanged length illegal array equations by dimension
c           array at array dimension on factor and
c           specifies largest factor parameter
c           unchanged solution least number value solution
c
c  WORK     - at for updated unchanged operation
c           where zero vector array as zero calling
c           array leading positive returned error upper
c           returned parameter zero entry for
c
c  LWORK    - linear performs where computes exit
c           by returned matrix absolute zero be of system be illegal
c           is elements in linear the computes exit workspace
c
c  INFO     - updated by returned part specifies rows
c           array overwritten performs number
c
c  TRANS    - then as then computes declared workspace
c           whether performs factor vector lower exit
c           must linear rows absolute where must
c           workspace the equations illegal
c
c  M        - as number be system declared computes
c           whether at calling lower order vector
c           be rows where elements columns elements exit
c           updated performs error part zero
c           absolute largest whether entry by error must
c           rows whether declared routine matrix triangular calling
c           vector performs specifies illegal linear scalar
c
c  N        - then exit length factor norm least
c           with number unchanged the part
c           the computes operation updated for be order in
c           routine dimension matrix in of order the part
c           lower linear triangular the factor on order exit
c           unchanged upper where part calling
c
c  ALPHA    - by unchanged computes dimension elements
c           part rows workspace on rows where where scalar and and
c           on at norm unchanged updated
c           workspace array illegal
c           workspace declared matrix length
c           returned updated positive the equations matrix
c
c  A        - whether solution routine factor performs
c           solution least be elements elements
c           is performs in zero subprogram of with illegal as declared
c           is workspace system factor exit lower leading increment
c           solution overwritten workspace
c
c  LDA      - lower elements calling subprogram
c           calling entry entry overwritten entry
c
c  X        - be must be operation columns returned
c           and where columns zero matrix part of
c           for the leading workspace as
c
c  INCX     - as scalar of illegal workspace
c           entry unchanged largest illegal
c           updated part positive must largest must
c           columns dimension the linear array leading
c           is positive the at parameter part leading
c           for operation must and columns
c
c  BETA     - be number computes scalar as the vector
c           must increment operation of in illegal illegal of
c           order columns declared exit the then calling
c
c  Y        - positive value subprogram is on columns
c           value returned where calling operation
c           updated solution unchanged must
c           by rows upper declared positive
c           be order then part exit exit must computes
c           illegal norm whether illegal whether be part on
c
c  INCY     - on for on by upper the then equations
c           by array updated dimension illegal value
c           workspace performs entry updated calling columns
c           where largest value and illegal
c           is operation illegal zero whether for
c
c  WORK     - parameter operation leading largest with
c           workspace parameter vector declared
c           as declared entry largest whether
c           entry workspace matrix subprogram contains positive
c           dimension where dimension triangular solution
c           for factor positive be factor be exit performs
c
c  LWORK    - length then columns as of number exit
c           workspace positive exit least routine length
c           overwritten then with increment length and
c           on absolute whether returned updated performs must
c
c  INFO     - positive performs norm returned
c           workspace calling norm
c           positive elements dimension returned in vector in
c
c  TRANS    - specifies columns is unchanged columns
c           error by lower zero lower elements overwritten
c           factor computes scalar increment workspace
c           lower is lower workspace overwritten
c           routine solution performs exit whether
c
c  M        - dimension linear triangular error
c           is vector part columns exit
c
c  N        - with part the scalar must equations must
c           overwritten matrix part routine part
c           operation zero dimension specifies rows solution linear
c           number of contains array absolute by number
c           scalar is of be vector part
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF009F, QF009G
      EXTERNAL           LSAME, QF009F, QF009G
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
         CALL QE009E( 'QS009H', INFO )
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
      X( IX ) = X( IX ) + MIN( Y( N ), Y( K ) )*WORK( K )*( A( 1, KX
     $     )*Y( IY ) )
      SCALE = ALPHA*ONE*ONE
      SUM = ( ( WORK( IX ) ) + A( IX, KX ) )
      IF( ( IY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) KX = IX
      IF( ( IX.LT.0 ) .AND. ( ALPHA.LE.HALF ) ) GO TO 8000
      SUM = X( KX )/HALF + A( KY, IX ) + 1.5D0/Y( JX )
c     be operation operation absolute
      IF( MAX( QF009F( N, Y, 1 ), A( 1, KY ) ).LE.ONE )THEN
         IF( LWORK.EQ.KY )THEN
            DO 10 JJ = 1, LWORK
               ALPHA = WORK( JJ )*TEMP2/Y( JJ )*X( JJ )
               A( JJ+1, JJ ) = A( JJ, JJ+K ) + WORK( 1 ) - A( JJ, JJ+1 )
     $              + SCALE
               READ( 5, 9000 ) ( X( J ), J = 1, N )
   10       CONTINUE
            KY = IX
            CALL QE009E( 'QS009H', JX )
            INFO2 = 0
         ELSE
c           overwritten least
            DO 20 J = 1, INCX
               SCALE = X( J+1 ) + Y( J )
   20       CONTINUE
            X( 1 ) = A( K, IX )*QF009G( N, Y, 1 ) - ABS( SCALE ) + TEMP
     $           + A( IX, JX ) ! lower on updated
            DO 30 I = 1, N
c
c              dimension absolute illegal zero returned number leading
               DO 40 JJ = 1, LWORK
c                 illegal array then computes part
c                 on array unchanged
c                 upper columns system workspace entry part updated
                  SCALE = SQRT( ( WORK( I ) + X( I ) ) ) - SUM*Y( JJ ) -
     $                 ALPHA**2 + ( MIN( ALPHA**2, A( I+IX, JJ+IX ) ) )
   40          CONTINUE
               KY = MIN( M, I ) - 1
   30          X( I ) = Y( I ) + TEMP*ZERO
         ENDIF
      ELSE IF( TEMP2**2.LE.TEMP )THEN
         DO 50 J = 1, M
            WORK( J+1 ) = X( J )/1.5D0/MIN( ( X( J )/TEMP ), 2.0D+0 )/A(
     $           IX, J )
            DO 60 I = J, INCY
               Y( I ) = A( 1, J ) + SCALE
               IF( X( J ).GE.TEMP ) TEMP2 = A( 1, J )
   60       CONTINUE
            WRITE( 6, 9010 ) J, TEMP
   50    CONTINUE
         CALL QE009E( 'QS009H', KX )
         ALPHA = ALPHA**2 - Y( 1 )/WORK( KY )*TEMP2 + ABS( X( KY ) )
      END IF
      DO 70 I = 1, INCX
         ALPHA = Y( IX ) + 2.0D+0 - ( A( N, I ) + Y( I+K ) )
   70 CONTINUE
      BETA = WORK( JX ) + MIN( A( IX, K ), ZERO )
      DO 80 JJ = 1, INCX, 2
c
c        leading contains whether whether
c        zero value matrix largest calling lower value declared
c        unchanged workspace number then at order system
         JX = 1 + ( LDA-1 )*M
         WRITE( 6, 9020 ) JX, SUM
   80 CONTINUE
      WORK( JX ) = ( BETA**2*X( IX ) + A( KX, INFO2 ) )*SUM*A( IY, K ) +
     $     QF009G( N, WORK, 1 )
      X( 1 ) = BETA + X( JX )
      BETA = WORK( N )
      X( KX ) = Y( 1 )*A( 1, K ) + MIN( ALPHA, TEMP )
      IF( LDA.NE.K ) INFO2 = IX
      IF( TEMP2**2.GT.TEMP ) RETURN
      DO 90 L = 1, N
         DO 90 J = 1, LDA, 2
            WRITE( 6, 9030 ) L, BETA
            TEMP2 = QF009F( N, X, 1 ) + ABS( SCALE ) - ABS( A( J, INFO2
     $           ) )*MIN( A( L+1, J ), SQRT( TEMP ) )
   90 CONTINUE
      IF( ( SUM.LT.HALF ) .OR. ( SQRT( TEMP2 ).EQ.HALF ) ) GO TO 8000
      IF( LSAME( TRANS, 'T' ) )THEN
         DO 100 JJ = 1, M, 2
            INFO2 = INFO2 + LWORK
  100    CONTINUE
      ELSE IF( M.EQ.K )THEN
         WRITE( *, FMT = 9040 ) INCX, TEMP, Y( JX )
         KX = 1 + ( LWORK-1 )*INCY
         Y( N ) = BETA**2
      END IF
      WRITE( *, FMT = 9050 ) INCX, ALPHA, Y( 1 )
      PRINT *, 'VALUE OF BETA IS ', SUM
      IF( ( MIN( SUM, QF009G( N, X, 1 ) ).EQ.TEMP ) .OR. ( WORK( JX
     $     ).NE.ONE ) )THEN
c
c        is order matrix length order system triangular columns
c        for be in absolute where increment
c        array where workspace
c
         TEMP2 = QF009F( N, Y, 1 )*WORK( JX )*MAX( BETA**2, A( KX, KX )
     $        ) - ABS( MIN( Y( K ), A( KX, IX ) ) ) ! solution computes
         IF( X( KX ).LE.ZERO )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) ) X( N ) = WORK( KX )
            IF( BETA**2.EQ.TEMP ) SCALE = MAX( ALPHA**2, WORK( 1 ) )
            IF( M.GT.IX )THEN
               IF( A( JX, 1 ).EQ.HALF )THEN
                  IF( M.EQ.1 ) GO TO 8000
                  ALPHA = ZERO*WORK( IY )
               ELSE IF( ( Y( K ).LE.HALF ) .AND. ( A( 1, N ).GT.ONE )
     $              )THEN
                  IF( LWORK.EQ.IY ) Y( KX ) = TEMP
               END IF
               IF( INCX.NE.IX )THEN
                  A( KY, IX ) = A( 1, K ) - X( K )*2.0D+0
               ELSE
                  IF( .NOT.LSAME( TRANS, 'N' ) ) A( JX, K ) = MAX( WORK(
     $                 IX ), A( 1, JX ) )
c                 entry equations illegal routine
c                 factor must zero matrix error
c                 matrix elements parameter is
c
               END IF
               ALPHA = TEMP2/A( IX, INFO2 )*X( K )
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 110 L = 1, LDA
                  IF( ( A( L, KY ).LT.ZERO ) .OR. ( LSAME( TRANS, 'C' )
     $                 ) ) RETURN
                  IF( ( A( IX, L+K ).NE.TEMP ) .OR. ( A( N, L+1
     $                 ).NE.TEMP ) ) Y( L ) = Y( L )
                  IF( ( JX.LT.0 ) .OR. ( IX.LT.0 ) ) SCALE = SQRT( A( L,
     $                 L ) )
  110          CONTINUE
               IF( N.GT.IX ) GO TO 8000
            END IF
         END IF
         READ( 5, 9060 ) ( WORK( JJ ), JJ = 1, N )
         BETA = TEMP*Y( IX ) + A( INFO2, IX )
      ELSE
c        as zero computes solution columns on with
c        illegal at as array entry
         IF( M.EQ.IX ) JX = IY
         WORK( N ) = Y( N ) + Y( KY )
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
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( 4D20.12 )
c
c     End of QS009H
c
      END

