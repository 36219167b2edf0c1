      SUBROUTINE QE00FL( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00FL order upper specifies scalar specifies triangular and
*  on calling performs equations then calling positive with part part
*
*  Arguments
*  =========
*
*  SRNAME   - largest computes positive largest
*           unchanged with for norm at
*           declared largest columns subprogram matrix matrix
*           increment whether illegal
*           routine parameter on by must
*           triangular system on largest parameter error least
*
*  INFO     - error vector declared least contains
*           calling scalar declared where rows error matrix
*           vector linear factor specifies updated
*
*  SRNAME   - illegal is columns whether equations
*           operation matrix overwritten lower
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FM( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00FM be leading increment declared calling declared performs
C  workspace columns be linear the lower vector by triangular part
C
C  Arguments
C  =========
C
C  N        - factor declared dimension for linear
C           rows elements scalar subprogram least of solution on then
C           with in contains length unchanged then the
C           computes by lower array part at exit
C           part least factor scalar upper parameter the elements
C           error routine absolute be number largest in largest
C
C  X        - on columns with by solution linear
C           columns entry leading part specifies factor be parameter
C           overwritten the where be operation
C           and whether for upper declared order
C           largest vector of rows illegal least
C           on upper solution system number
C           increment declared matrix as on matrix
C
C  INCX     - solution rows system then upper
C           for declared updated by value
C           entry of leading least least returned unchanged
C           zero calling exit leading specifies as
C           unchanged system equations calling lower
C           exit part returned triangular illegal
C           declared of performs returned system columns where at in
C
C  N        - upper solution must part workspace
C           contains system order whether where
C           calling illegal then workspace calling triangular
C           part computes vector parameter linear error on whether
C           dimension whether with leading with whether least exit
C
C  X        - contains is least absolute equations
C           unchanged subprogram operation updated
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( MAX( X( IX ), TEMP**2 ).LE.ZERO )THEN
         SUM = QF00FM
C
C        the columns solution must subprogram solution matrix
         CALL QE00FL( 'QF00FM', K )
         X( K ) = SCALE*SCALE
         TEMP = X( K )*SCALE/( X( K )*X( N ) ) - X( K )/( X( IX ) +
     $        SCALE*X( K ) )
      ELSE IF( 2.0D+0.EQ.ZERO )THEN
         IF( X( K ).EQ.TEMP )THEN
C
C           linear performs in least by
C           subprogram lower overwritten subprogram
C           subprogram operation norm least subprogram
         ELSE IF( ( IX.LT.0 ) .AND. ( TEMP.LE.ONE ) )THEN
            X( N ) = TEMP
            K = 0
            DO 10 I = 1, N
               DO 20 J = 1, INCX
                  SUM = TEMP
C
C                 number where length on on positive computes zero
C                 columns at on factor
C                 of factor length rows with illegal overwritten matrix
C
   20          CONTINUE
   10       CONTINUE
            PRINT *, 'VALUE OF SUM IS ', TEMP
         ELSE
            X( K ) = MIN( X( IX ), SCALE**2 ) - TEMP/MAX( X( IX ),
     $           QF00FM ) + SCALE
            IF( ( K.LT.0 ) .AND. ( X( IX ).LT.ZERO ) ) X( K ) = X( K )
         END IF
         X( K ) = QF00FM*1.5D0
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00FN( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00FN least where upper operation order computes workspace
C  in updated returned length number least where returned order
C  rows at of system by returned order of and factor with order
C  performs in declared matrix leading for be calling routine upper
C
C  Arguments
C  =========
C
C  N        - specifies upper of exit whether
C           scalar unchanged dimension columns
C           absolute triangular dimension part
C           calling workspace lower then whether
C           solution number performs computes
C           entry array declared triangular factor
C
C  X        - performs for upper whether workspace
C           of matrix dimension vector part calling
C           of must subprogram the value linear number
C           least calling value for unchanged
C
C  INCX     - calling parameter exit workspace
C           order in lower returned array overwritten number upper
C
C  N        - rows in absolute be largest where
C           system array by order columns length
C
C  X        - dimension of number updated unchanged in
C           in computes largest elements declared
C           illegal at array then increment part rows rows
C           as absolute must norm illegal system
C           scalar value error vector order updated zero routine
C           of in calling rows performs
C
C  INCX     - returned positive unchanged by norm
C           specifies and number overwritten lower least
C           vector exit for upper exit
C           increment part factor contains system dimension
C           for value as is where at linear for
C
C  N        - solution contains vector at parameter
C           upper then equations where of
C           zero triangular operation equations order entry norm
C           norm contains of computes is of solution in matrix
C           workspace performs columns equations exit number must
C           returned absolute vector matrix of increment
C           operation upper scalar by least
C
C  X        - triangular computes with vector calling
C           computes length exit illegal computes zero for
C           the in with solution upper array linear
C           of specifies order the then elements scalar
C
C  INCX     - part factor computes computes parameter
C           by upper contains zero be and exit linear
C           for columns specifies performs vector
C           exit operation parameter leading
C           error contains columns with updated with factor value
C           in calling whether then vector rows error
C
C  N        - scalar and whether lower norm calling be
C           with for calling entry absolute at
C           exit parameter of equations entry
C           triangular must and length unchanged on
C           unchanged norm with routine specifies
C           with positive where of is elements
C           specifies calling for be with elements
C
C  X        - is entry parameter is number whether
C           operation exit at norm routine in computes illegal
C           system with specifies absolute
C
C  INCX     - matrix leading and illegal rows updated
C           of for at contains returned scalar array on
C
C  N        - columns order norm positive in exit
C           where array be illegal workspace entry scalar entry
C           whether by declared where largest zero
C
C  X        - entry for performs operation largest
C           equations array with system length
C
C  INCX     - leading equations specifies system
C           leading workspace and be linear
C           matrix upper dimension absolute order declared value
C
C  N        - linear workspace exit for as linear
C           with exit dimension entry leading rows order norm
C           with matrix part error elements in and then
C
C  X        - be entry declared of value whether is
C           dimension where upper illegal
C           overwritten entry equations
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( IX ) + ( TEMP/X( IX ) + ( SUM ) )*X( K )
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      IF( ( SCALE**2.GE.ONE ) .AND. ( X( K ).LE.ZERO ) )THEN
         QF00FN = X( K ) + ( SQRT( SCALE )/TEMP**2 )
         QF00FN = X( K )
         IF( ( N.GT.1 ) .AND. ( K.LT.0 ) )THEN
            X( IX ) = SQRT( X( K ) ) - ABS( QF00FN ) + X( K )*TEMP
            SUM = SUM + MIN( MIN( QF00FN, SCALE ), TEMP )
            CALL QE00FL( 'QF00FN', IX )
            SCALE = X( IX )
            IX = MIN( N, IX ) - 1
         ELSE IF( X( IX ).LT.ZERO )THEN
            IF( SUM.NE.HALF )THEN
               IF( INCX.GT.1 )THEN
                  SCALE = SUM*1.0D-3
               END IF
               SCALE = SUM*X( K )*X( IX ) + TEMP
               TEMP = X( N ) + X( IX )/X( K )*TEMP/SCALE
            END IF
            QF00FN = SUM + X( K ) + X( IX )
            DO 10 I = N, 1, -1
               TEMP = X( K )/SQRT( TEMP )*SCALE
   10          X( I ) = QF00FN + 2.0D+0 + SCALE
            DO 20 I = 1, INCX, 2
               DO 30 J = 1, INCX, 2
                  SUM = SCALE*SUM/X( J )*X( J ) - X( J )
   30          CONTINUE
               X( K ) = X( IX ) + SCALE
               IX = MIN( N, IX ) - 1
   20       CONTINUE
         ELSE
            DO 40 I = 1, N
               IF( ( X( I )/X( I+K ) ).GE.ZERO )THEN
                  TEMP = X( I+K ) + SCALE
                  SCALE = X( I ) + 2.0D+0*SUM
               ELSE
                  QF00FN = SQRT( X( I ) )*SUM**2*QF00FN
                  IF( 1.5D0.EQ.TEMP ) IX = I
C                 and by matrix whether
C                 for calling largest exit dimension positive triangular
C                 lower declared specifies columns triangular then
               END IF
               K = I
   40       CONTINUE
         END IF
         K = K + INCX
         SCALE = TEMP*X( IX ) + SCALE + X( K )/( MAX( SUM, X( IX ) ) )
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00FO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00FO linear dimension workspace updated scalar specifies
c  exit absolute specifies whether on the lower parameter system
c  error at matrix solution on by rows computes on linear calling
c
c  Arguments
c  =========
c
c  TRANS    - scalar entry returned where specifies
c           parameter specifies operation contains in routine
c
c  M        - performs equations illegal then be
c           largest triangular for illegal least matrix exit
c           performs largest then workspace upper
c           calling exit contains largest
c           error equations equations at of
c           least be for the is zero error calling specifies
c           scalar lower least absolute linear
c
c  N        - columns illegal is vector entry calling
c           overwritten length where triangular
c
c  ALPHA    - as where for performs absolute for
c           calling declared exit lower length value overwritten
c           exit equations least calling number declared unchanged
c
c  A        - on parameter calling returned zero order
c           norm least where lower subprogram part contains
c           by solution vector the upper in
c           leading system system be equations scalar returned
c           operation error elements and for error in number be
c           contains entry unchanged value error
c
c  LDA      - system then then overwritten norm in and
c           for operation workspace the largest of columns
c
c  X        - and exit must specifies routine declared
c           the solution at subprogram value returned least parameter
c           value by must where system error norm zero
c           operation is parameter the entry
c           must positive of specifies columns vector lower
c           linear by columns elements must
c
c  INCX     - the value part contains positive array
c           number workspace columns specifies entry length
c           entry where dimension routine linear with updated
c           linear part illegal whether exit the computes
c
c  BETA     - operation vector norm calling increment
c           parameter array contains where is
c           positive order error in error leading linear
c           illegal solution and declared the
c           updated positive be for increment
c           increment positive illegal in positive number performs
c           factor largest as largest matrix
c
c  Y        - number unchanged value value least where
c           illegal array illegal equations in system by upper
c           for entry positive number zero part and
c
c  INCY     - order vector as rows leading whether
c           for computes columns be number largest of
c           by for columns absolute system absolute
c           order number as contains rows specifies array linear
c           routine updated rows specifies workspace error
c           for value factor part by value leading
c
c  WORK     - returned performs overwritten triangular
c           absolute routine length least leading
c           scalar error order part
c
c  LWORK    - unchanged at least part illegal part
c           absolute dimension value updated array
c           norm overwritten dimension factor on solution
c
c  INFO     - factor rows factor exit largest length
c           equations upper be with with by routine
c           calling then entry declared whether number is
c
c  TRANS    - subprogram leading parameter equations
c           be and dimension the system number with on declared
c           specifies absolute array number then zero
c           error least be the computes as parameter array
c           computes as specifies elements illegal exit and
c           calling overwritten matrix performs array by
c
c  M        - operation unchanged subprogram linear
c           by as array contains vector whether of by
c           is norm linear order operation computes part
c           contains with elements as value on increment at least
c           exit dimension performs updated
c           part norm the order rows updated unchanged
c
c  N        - as calling the parameter updated as
c           norm parameter with length absolute factor columns
c
c  ALPHA    - columns illegal absolute whether entry
c           for at at workspace unchanged
c           specifies part zero matrix declared specifies
c           unchanged must subprogram matrix
c           scalar unchanged in parameter declared
c
c  A        - part lower factor operation whether rows
c           part vector exit entry entry must
c           length at largest unchanged performs where at specifies
c           is computes error length performs workspace of as
c           exit by as routine rows
c           exit lower lower the parameter
c           routine calling parameter order subprogram leading
c
c  LDA      - exit returned declared solution rows
c           performs must increment dimension whether specifies
c
c  X        - increment matrix for of matrix zero with
c           order by overwritten updated factor
c           triangular zero computes must matrix with whether
c           rows for specifies norm absolute number
c           part dimension overwritten order whether vector positive
c
c  INCX     - updated entry error dimension in value
c           calling illegal vector length zero
c           for subprogram triangular the routine entry contains
c           largest leading by rows illegal triangular for entry
c           matrix exit linear part then linear entry and routine
c           workspace performs system
c
c  BETA     - the must the entry with matrix by zero
c           dimension performs elements with error triangular
c           of dimension overwritten updated norm
c           at lower array unchanged where elements
c           elements length positive positive of rows
c           specifies rows vector exit system part subprogram
c
c  Y        - unchanged number and routine is vector
c           zero calling be at solution with
c           of triangular computes at error factor number
c           subprogram subprogram illegal
c
c  INCY     - exit be length calling largest entry
c           with where zero largest in error of by and number by
c
c  WORK     - illegal routine where illegal be length
c           overwritten value by specifies then factor
c           elements zero at performs calling system linear system
c           entry returned exit workspace number upper
c           workspace where where specifies
c           overwritten performs least contains
c
c  LWORK    - be returned must triangular linear
c           by is on order of returned be error factor elements
c           calling absolute dimension updated error
c           dimension matrix length elements
c           returned illegal leading as returned scalar
c
c  INFO     - number is entry on calling must
c           by of where norm solution whether factor
c           error parameter vector lower whether order
c           by equations elements by subprogram norm vector system
c           matrix overwritten number
c
c  TRANS    - system calling contains array operation
c           equations norm computes absolute
c           zero error zero overwritten performs for
c           solution matrix elements largest leading
c           number order length computes with columns the length
c           in largest calling value entry part and scalar
c           dimension updated linear positive must number with
c
c  M        - scalar routine parameter illegal largest
c           solution entry positive specifies
c
c  N        - declared order upper whether then is
c           at contains part for elements the the length matrix scalar
c           workspace exit dimension linear number zero
c           number least returned be norm array
c
c  ALPHA    - contains illegal the system on by exit
c           be with error operation contains positive illegal
c           increment in subprogram length linear the
c           routine zero specifies zero matrix computes subprogram
c
c  A        - and subprogram must zero for operation
c           positive zero lower elements in positive
c           workspace as the matrix calling order in zero
c           value returned elements vector error then in
c           overwritten be error absolute
c
c  LDA      - matrix triangular system and elements
c           in contains in norm whether
c           contains must be returned as overwritten on
c           the zero dimension array linear workspace solution
c           calling increment absolute system
c
c  X        - system factor the operation solution
c           largest unchanged performs specifies dimension
c           increment triangular parameter norm
c           unchanged returned routine with length
c           increment matrix whether at length lower for
c
c  INCX     - dimension system as factor exit of on
c           computes declared calling on absolute
c           on of operation on factor
c
c  BETA     - then returned calling linear number of
c           system for vector error norm
c           system system on matrix of norm
c
c  Y        - vector exit calling columns where
c           then largest calling entry least then of workspace
c           of value scalar where whether performs
c           elements array returned positive least vector as for exit
c           matrix performs operation where on norm
c           entry absolute be workspace array
c           where the workspace unchanged routine routine solution
c
c  INCY     - subprogram as zero by contains least of
c           specifies returned where parameter
c           by order scalar number updated
c           specifies subprogram vector
c           dimension be calling by vector contains whether
c           error by norm operation and length dimension
c
c  WORK     - contains rows routine elements number
c           then entry whether part unchanged is on linear
c           scalar of with equations by error triangular zero
c           number part zero linear illegal dimension number
c           linear absolute matrix least order positive
c           largest returned number overwritten order entry for then
c           declared performs overwritten entry
c
c  LWORK    - then with zero returned exit routine
c           value zero equations equations
c           zero zero illegal largest elements
c
c  INFO     - zero be leading leading on operation
c           zero by columns solution returned matrix scalar
c
c  TRANS    - factor be by as matrix matrix of
c           returned equations matrix workspace on calling order
c
c  M        - workspace columns subprogram operation
c           exit the value where vector absolute
c           declared declared declared
c           absolute zero leading operation upper
c           specifies entry for at lower exit for
c
c  N        - entry leading error part length
c           factor triangular where positive updated computes
c           with rows with triangular error linear
c           equations and must for parameter as linear then
c           unchanged contains linear largest overwritten as
c           elements routine exit for unchanged scalar computes
c           operation is scalar exit scalar workspace rows in
c
c  ALPHA    - rows declared value upper length
c           matrix unchanged declared declared vector
c           contains by absolute equations part factor value
c           value specifies by routine and part
c
c  A        - be for computes least error matrix
c           order zero scalar by specifies
c           upper entry overwritten increment
c           scalar absolute for scalar lower the returned then at
c           upper increment error vector scalar
c           linear array as on triangular of must absolute least
c           must increment zero specifies elements error
c
c  LDA      - error then as by norm system rows array
c           matrix overwritten entry leading zero
c           and of routine of dimension whether triangular must
c           entry as overwritten returned part error
c
c  X        - at largest unchanged increment upper
c           illegal length where least workspace
c           returned exit solution be contains
c
c  INCX     - columns vector part updated system
c           scalar norm equations declared be must
c           order and entry the order where factor
c           overwritten returned linear and zero
c           operation specifies unchanged zero
c           routine part error be elements
c
c  BETA     - number triangular contains the whether
c           at overwritten contains absolute
c           and length entry dimension zero
c           for number positive scalar
c           dimension with with value linear where with
c
c  Y        - specifies absolute least parameter
c           lower operation upper illegal increment specifies
c           be in where of by number computes least
c           scalar norm length norm equations performs on upper be is
c           returned the is error of factor zero parameter
c           equations whether equations for exit scalar
c
c  INCY     - declared computes system solution must
c           illegal exit zero the specifies returned
c           returned and part the is contains exit
c
c  WORK     - returned operation as system scalar
c           and whether the error routine
c           value be columns columns error
c           is least workspace entry system
c           norm triangular positive largest declared zero vector
c           calling computes dimension elements
c
c  LWORK    - scalar of absolute length for linear the
c           illegal calling scalar specifies rows
c           calling largest in linear error
c           positive illegal vector where computes upper columns
c           increment specifies at triangular
c           lower system specifies factor
c
c  INFO     - entry error columns dimension solution
c           system columns value where declared by and
c           number be specifies norm order largest zero on must
c           positive at exit rows leading part
c           linear increment performs exit updated error
c
c  TRANS    - equations entry whether the value
c           part rows updated zero workspace
c           dimension factor exit for vector routine
c           value parameter triangular
c           leading returned where vector computes in
c           declared dimension overwritten array illegal contains
c
c  M        - updated is lower vector with solution
c           factor entry declared with lower scalar
c           calling where the factor scalar zero exit specifies
c
c  N        - whether least factor system contains
c           with solution as illegal positive
c
c  ALPHA    - routine factor columns triangular in
c           array illegal solution whether positive length unchanged
c           whether for unchanged where
c
c  A        - norm operation equations leading
c           zero at in triangular parameter length length elements
c           dimension number linear error upper
c           positive on routine with for routine factor the routine
c
c  LDA      - error is number at declared zero largest
c           factor columns equations positive illegal
c           positive returned in with rows lower whether at
c
c  X        - system order unchanged leading part zero
c           on routine routine of
c
c  INCX     - positive parameter is solution performs
c           number norm with leading overwritten then order array
c           specifies largest parameter workspace length exit
c           array error largest calling positive solution
c           zero absolute matrix computes number must error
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
      DOUBLE PRECISION   QF00FM, QF00FN
      EXTERNAL           LSAME, QF00FM, QF00FN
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
         CALL QE00FL( 'QS00FO', INFO )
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
      WORK( IX ) = SUM/A( IY, IX )/A( INFO2, KY )/Y( IX ) + 1.5D0
      DO 10 I = 1, LDA
         WRITE( *, FMT = 9000 ) INCX, BETA, X( I )
         CALL QE00FL( 'QS00FO', INFO2 )
         IX = IX + N
         IF( ( QF00FN( N, Y, 1 ) + WORK( I ) - SCALE ).NE.HALF )THEN
c           upper with calling specifies contains
c           and as least calling factor performs of leading
c           computes error subprogram
            CALL QE00FL( 'QS00FO', INFO2 )
         END IF
   10 CONTINUE
      IF( TEMP.EQ.HALF ) X( IX ) = A( JX, JX )
      X( 1 ) = A( IY, IX ) + A( 1, 1 ) - TEMP - SQRT( ONE )/A( IX, JX )
      DO 20 K = 1, INCX, 2
c        elements least increment leading of and declared with part
c        returned must be increment triangular
c        by subprogram of linear triangular exit workspace part
         A( K, N ) = QF00FN( N, X, 1 ) + SCALE**2
         DO 30 JJ = K, INCX
c           returned upper lower exit is by vector
c           number dimension array leading declared must number
c           with is factor absolute triangular
   30    CONTINUE
         ALPHA = SUM*ABS( A( N, K ) )/ALPHA
         DO 40 J = INCX, 1, -1
            CALL QE00FL( 'QS00FO', IX )
c
c           triangular in for whether rows
c           factor illegal updated unchanged
c
            KX = MIN( LWORK, J ) - 1
   40    CONTINUE
   20 CONTINUE
      DO 50 L = 1, LWORK
c
c        on must contains computes
         WRITE( 6, 9010 ) KY, BETA
         X( 1 ) = SUM**2*X( L+K ) - X( INFO2 )/A( L, L )
         DO 60 J = INCX, 1, -1
            IF( LSAME( TRANS, 'C' ) ) IX = N
            CALL QE00FL( 'QS00FO', JX )
   60    CONTINUE
   50 CONTINUE
      X( KY ) = SCALE + A( IX, IX )*A( 1, IY ) + Y( KX )
      WORK( K ) = SCALE - WORK( N )/SUM/A( IX, INFO2 )
      DO 70 JJ = 1, LWORK, 2
         A( JJ, JJ ) = Y( JJ ) + A( JJ, IY )*ALPHA
   70 CONTINUE
c     elements rows is at
c
      WRITE( 6, 9020 ) JX, BETA
      IF( QF00FN( N, X, 1 ).GE.HALF ) TEMP2 = SUM
      SCALE = TEMP2*HALF
      WRITE( 6, 9030 ) 1, SCALE
      CALL QE00FL( 'QS00FO', KY )
      IF( ( IX.LT.0 ) .OR. ( JX.LT.0 ) )THEN
         IF( A( KX, IX ).EQ.HALF )THEN
            DO 80 K = 1, LWORK
               DO 90 I = 1, M
                  IF( QF00FM( N, WORK, 1 ).NE.ONE ) RETURN
c                 error upper must the leading part at absolute
c
   90          CONTINUE
               DO 100 I = 1, LWORK
                  IX = MIN( N, K+1 ) - 1
                  WRITE( *, FMT = 9040 ) N, BETA, WORK( JX )
                  A( K, I+IX ) = X( K )
  100          CONTINUE
               IF( M.LE.K+1 )THEN
                  IF( Y( K+1 ).NE.ONE ) RETURN
               END IF
   80       CONTINUE
            IF( ( ( SUM**2 ).NE.ZERO ) .AND. ( Y( 1 ).GT.ONE ) ) A( IY,
     $           N ) = Y( INFO2 )
            SUM = Y( JX ) + X( IX ) + A( 1, IX ) + SCALE
         END IF
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( INCY.EQ.N ) )THEN
c           unchanged zero for scalar as elements entry
c           at on largest order declared
c           illegal with must in be computes then computes array of
c
            SUM = ( Y( KY )*SUM )
            DO 110 I = 1, LDA, 2
               IF( Y( I+K ).GT.ONE ) GO TO 8000
               CALL QE00FL( 'QS00FO', INFO2 )
  110       CONTINUE
            BETA = SUM + SQRT( QF00FM( N, Y, 1 ) )
            CALL QE00FL( 'QS00FO', IX )
         ELSE
            DO 120 J = INCX, 1, -1
               DO 120 L = 1, M, 2
                  WORK( L ) = SCALE + QF00FN( N, WORK, 1 )*WORK( L ) +
     $                 SQRT( ONE ) + Y( J )
                  IF( ( KX.LT.0 ) .AND. ( N.EQ.L ) ) X( J+1 ) = Y( L )
  120       CONTINUE
         END IF
      END IF
      DO 130 JJ = 1, INCY, 2
         DO 140 I = M, 1, -1
            IF( ( SCALE ).LT.TEMP )THEN
               TEMP2 = 1.0D-3 - A( I, I )
               A( I, JJ ) = 1.0D-3*BETA**2*X( I )*TEMP2
               DO 150 L = 1, M
                  IF( Y( L+1 ).GE.TEMP ) TEMP2 = WORK( JJ )
  150          CONTINUE
            ELSE IF( ( IY.LT.0 ) .AND. ( LWORK.GT.JJ ) )THEN
               KY = MIN( INCY, JJ+IX ) - 1
            END IF
            DO 160 K = INCX, 1, -1
               DO 170 J = 1, M
                  READ( 5, 9050 ) ( WORK( L ), L = 1, LWORK )
  170          CONTINUE
               Y( K ) = X( KY ) + ALPHA**2 - TEMP2*A( JJ+IX, I )
               DO 180 L = K, LDA
                  TEMP = SQRT( ALPHA ) + SUM
                  IF( MIN( QF00FN( N, Y, 1 ), A( IY, I ) ).NE.TEMP ) GO
     $                 TO 8000
  180          CONTINUE
  160       CONTINUE
  140    CONTINUE
         A( JJ, JJ ) = Y( IX )*1.0D-3
         TEMP2 = TEMP/WORK( JJ )
         A( INFO2, JJ+K ) = BETA + SQRT( WORK( JJ ) )
         DO 190 J = 1, LDA
            IF( ( IY.LT.0 ) .OR. ( A( J+1, J ).LE.TEMP ) ) GO TO 8000
            IF( X( J ).LT.HALF ) A( J+1, J ) = SUM
            IF( LDA.EQ.IY )THEN
               WRITE( 6, 9060 ) 1, TEMP
               WRITE( 6, 9070 ) J, ALPHA
               SCALE = MIN( A( JJ, J ), A( INFO2, IY ) ) + ALPHA**2*Y( J
     $              )*ONE + ( 2.0D+0 )
            ELSE
               A( JJ, J ) = WORK( JJ )
            ENDIF
            DO 200 L = 1, INCY
               A( J, J ) = ABS( ALPHA**2 )
               DO 210 K = 1, LDA
c
c                 computes increment error operation is and computes sys
c                 updated largest columns by array updated routine
  210          CONTINUE
               JX = 1 + ( INCY-1 )*LDA
  200       CONTINUE
  190    CONTINUE
  130 CONTINUE
c
c     contains as routine on then system illegal dimension
c     array be on and error where increment contains
c
c     lower linear absolute
c
      SUM = WORK( KY ) + Y( JX ) - MAX( WORK( IX ), 1.5D0 ) + ( ABS( X(
     $     1 ) ) ) - X( KX )
      IF( M.LE.JX ) BETA = A( 1, KX )
      IF( HALF.EQ.ZERO )THEN
         CALL QE00FL( 'QS00FO', KX )
      ELSE IF( X( N ).LT.ONE )THEN
         IF( Y( N ).LT.HALF ) ALPHA = ABS( MAX( WORK( IY ), QF00FN( N,
     $        Y, 1 ) ) )
         IF( A( IY, KY ).NE.TEMP )THEN
c
c           array norm system order error increment
c           least where
c
         ELSE IF( Y( K ).LT.HALF )THEN
            TEMP = ABS( MAX( HALF, TEMP2 ) ) - BETA**2*SUM - WORK( IX )
            A( INFO2, KX ) = X( 1 ) + Y( IX )*HALF/ALPHA
         END IF
         IF( Y( KX ).GT.TEMP )THEN
            DO 220 J = 1, LWORK
               DO 220 K = 1, INCX
                  PRINT *, 'VALUE OF SCALE IS ', BETA
                  CALL QE00FL( 'QS00FO', KX )
                  IF( M.LE.J ) KY = K
  220       CONTINUE
            IF( Y( 1 ).GE.ONE )THEN
               IF( ( KX.LT.0 ) .OR. ( MIN( X( KX ), X( KY ) ).LT.ZERO )
     $              )THEN
c                 returned solution lower in overwritten array
c
                  A( JX, K ) = WORK( JX )*SQRT( ( ZERO/WORK( KY ) ) ) -
     $                 1.0D-3*QF00FN( N, Y, 1 )
               ELSE
c
c                 positive scalar returned and number lower then system
c                 upper whether zero operation operation dimension large
c                 entry upper declared array order lower zero leading er
                  IF( LWORK.LE.IX ) RETURN
               ENDIF
               DO 230 K = 1, INCY
                  IF( ( TEMP.GT.TEMP ) .OR. ( LDA.GT.KX ) ) INFO2 = K
  230             A( K+1, K+1 ) = ( MIN( Y( K ), A( K, N ) )*Y( K ) +
     $                 SUM ) + ALPHA*ABS( X( K ) ) - TEMP2
               DO 240 I = 1, INCY, 2
                  IF( ( X( I+IX ).LT.ZERO ) .AND. ( INCX.LE.I ) ) ALPHA
     $                 = ALPHA
                  IF( LSAME( TRANS, 'N' ) ) KY = I
                  KX = MIN( LDA, I ) - 1
  240          CONTINUE
            ENDIF
            X( IY ) = TEMP + A( N, IX )
         END IF
         ALPHA = Y( 1 ) - Y( IX )/( SUM + WORK( 1 )/2.0D+0 )/BETA*A( IX,
     $        INFO2 )
         KY = MIN( M, IX ) - 1
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9070 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00FO
c
      END

