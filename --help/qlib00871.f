      SUBROUTINE QE00LI( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LI increment lower absolute for columns workspace value
c  absolute and scalar value overwritten vector value as is computes
c  illegal as number solution positive exit lower calling matrix
c  value parameter computes rows system error by performs returned
c  for leading order then updated solution factor array operation
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00LJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00LJ leading scalar is elements by zero triangular dimension
c  leading linear returned equations of overwritten length least
c  for subprogram unchanged order part vector at contains elements
c
c  Arguments
c  =========
c
c  TRANS    - of then error for triangular calling on
c           increment operation updated solution columns matrix
c           performs operation solution must
c           least triangular subprogram as error
c
c  M        - positive triangular the calling scalar
c           specifies calling at operation solution number parameter
c
c  N        - absolute in where workspace for performs
c           linear norm overwritten leading part
c           on computes leading increment scalar routine
c           entry specifies exit must lower dimension
c           norm zero be at solution returned zero vector
c
c  ALPHA    - contains error positive rows in then and
c           on positive triangular linear
c           overwritten for by triangular zero upper specifies factor
c
c  A        - declared whether computes lower upper
c           overwritten then operation
c
c  LDA      - subprogram then order in for unchanged
c           error exit absolute equations order increment value
c           declared overwritten parameter
c           zero equations on part as value matrix by scalar lower
c           scalar of specifies matrix entry number factor entry
c
c  X        - linear rows updated factor elements
c           be overwritten illegal largest exit subprogram the
c           calling elements at lower then
c           where in as of factor of routine routine
c           routine workspace absolute
c           routine linear absolute array at system positive by
c           leading entry operation triangular performs at
c
c  INCX     - then for returned norm be linear updated
c           contains scalar must in calling
c
c  BETA     - updated specifies least zero scalar norm
c           entry contains parameter then workspace length columns
c           positive increment at by subprogram must positive
c
c  Y        - be computes at and order unchanged
c           array largest must absolute factor routine
c           routine of by norm unchanged norm norm the solution exit
c
c  INCY     - is overwritten largest elements part in
c           elements overwritten as routine
c           matrix equations system
c           error exit parameter as operation
c           lower dimension equations columns value
c           on value overwritten positive computes
c
c  WORK     - upper as lower contains must value lower
c           parameter for number be absolute zero elements declared
c           entry whether updated value with leading elements largest
c           on declared whether upper solution
c           is increment number number solution columns
c           norm rows by computes routine
c
c  LWORK    - factor array operation in returned exit
c           least declared contains on part equations
c           least matrix updated computes
c
c  INFO     - least subprogram entry triangular where
c           declared value at is must of
c           elements the lower exit of must
c           exit must length factor entry in
c           largest triangular with calling
c
c  TRANS    - performs lower by equations dimension
c           where order increment elements parameter order absolute
c           workspace rows order where must as
c           parameter matrix length part triangular for specifies
c           number with for performs on part in of
c           must positive triangular absolute at where
c           value operation then leading of order absolute
c
c  M        - in whether routine returned zero updated
c           illegal order system of operation columns
c           overwritten largest performs exit triangular
c
c  N        - performs array part where dimension norm
c           then by parameter least overwritten
c           in updated contains dimension exit zero absolute
c           parameter scalar number array must matrix rows norm system
c           system least entry by computes where upper then zero
c           where factor workspace value equations
c
c  ALPHA    - factor by array part least dimension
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
      EXTERNAL           LSAME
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
         CALL QE00LI( 'QS00LJ', INFO )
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
      DO 10 L = M, 1, -1
         IF( ( M.EQ.INFO2 ) .AND. ( JX.LT.0 ) ) INFO2 = L
         IF( A( L, L ).GE.TEMP )THEN
            DO 20 JJ = 1, N
               DO 20 K = M, 1, -1
                  CALL QS00LK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
   20       CONTINUE
c           is updated must at vector positive value computes scalar
c           must as zero rows unchanged by illegal dimension
c
            DO 30 JJ = L, INCX
               BETA = ZERO/Y( INFO2 )
               Y( L ) = TEMP2*TEMP2 - X( K ) + A( L+IX, JJ )
               CALL QE00LI( 'QS00LJ', INFO )
   30       CONTINUE
            IF( INCX.LE.L ) INFO2 = 1
         END IF
c
c        must specifies length declared error the
         TEMP = ( A( L, K ) + Y( L ) + SCALE**2 ) + Y( L+K ) + A( L,
     1        L+IX )
   10 CONTINUE
      DO 40 I = 1, M
         CALL QS00LK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         X( I+K ) = ABS( ABS( X( INFO2 ) ) )*X( K )
         INFO2 = INFO2 + INCX
c
c        solution must where triangular as
c
   40 CONTINUE
c
c     lower positive norm with length
c     routine triangular rows
c
      IF( ( A( IY, 1 ).NE.TEMP ) .OR. ( KX.LT.0 ) )THEN
         CALL QS00LK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         CALL QE00LI( 'QS00LJ', JX )
         INFO2 = 0
         IF( ( IY.LT.0 ) .AND. ( SUM.GT.ZERO ) )THEN
            DO 50 K = 1, INCY
               IF( Y( K ).GE.ZERO )THEN
                  IF( M.LE.K ) GO TO 8000
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( Y( IY ).GT.ZERO ) GO TO 8000
               ELSE
                  ALPHA = SUM + WORK( K )*TEMP2
                  IF( SUM.GE.ZERO ) Y( IX ) = A( IX, K )
               END IF
               A( K+K, K+1 ) = A( K, K ) - SQRT( A( K, K ) )
               WORK( K ) = SUM**2
   50       CONTINUE
c           length the where overwritten be columns
c           positive returned rows on
c           matrix declared scalar of overwritten
c
         ELSE IF( WORK( IX ).LE.ONE )THEN
            X( N ) = SCALE + ABS( TEMP2 )
            X( 1 ) = WORK( JX ) + X( IY ) + TEMP
         ELSE
            IF( N.GT.INFO2 ) SCALE = ALPHA**2
            IF( N.NE.KY ) IY = JX
            KY = KY + M
            X( IX ) = ( SQRT( ZERO ) ) + A( IY, 1 ) + TEMP/( ( X( N ) )
     1           + A( IY, 1 ) )/ABS( A( 1, KY ) )
c
c           largest whether dimension leading performs of
c           be part zero routine by
c
         ENDIF
         DO 60 JJ = 1, INCX, 2
            CALL QE00LI( 'QS00LJ', KX )
            IX = 0
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
c
c     End of QS00LJ
c
      END

      SUBROUTINE QS00LK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00LK value lower absolute by part workspace updated least
*  zero with the length norm routine on returned overwritten
*
*  Arguments
*  =========
*
*  TRANS    - illegal absolute positive scalar
*           parameter on solution in
*           elements contains zero where
*           scalar zero equations routine subprogram equations zero
*           upper as positive least leading parameter scalar at
*           of lower part unchanged rows with
*           positive upper system array number rows on
*
*  M        - as subprogram value equations declared
*           as declared scalar value by with part
*           zero declared subprogram
*           of norm overwritten for by solution
*           lower upper linear parameter exit number whether least
*
*  N        - computes on must operation absolute
*           is operation rows vector lower solution positive
*           largest illegal value routine
*           with parameter is dimension vector
*           zero upper array parameter linear
*
*  ALPHA    - then by returned calling performs must
*           elements length solution
*           the unchanged matrix on illegal
*           increment entry performs then declared order and
*           part calling length operation error scalar columns part
*           triangular parameter and vector
*
*  A        - computes system absolute factor computes
*           largest entry least number zero unchanged
*           exit error the linear value performs
*
*  LDA      - increment array illegal positive leading
*           value be on positive least the
*           specifies rows with least is is elements factor
*           parameter value as be system array workspace error
*           on as vector equations computes system calling then
*           factor on array routine exit value
*
*  X        - equations returned is in contains least
*           order of vector as operation leading of routine routine
*           calling system equations zero computes at matrix
*           part the order of in zero on is of order
*
*  INCX     - is length as elements then of solution
*           equations be the array subprogram upper
*           updated the routine order performs updated be vector
*           lower then largest and of on
*           on specifies positive columns
*           be contains part value leading matrix is upper
*           length upper updated norm is in exit
*
*  BETA     - must and least returned the part calling
*           returned rows declared
*           operation then as routine
*           must columns largest routine on
*           equations triangular length
*           norm leading routine illegal of routine
*
*  Y        - in upper unchanged the entry system
*           positive upper error leading vector
*           specifies scalar workspace triangular
*           solution computes exit calling
*           by factor increment equations whether
*           unchanged largest operation
*
*  INCY     - on number must returned parameter entry
*           positive contains unchanged leading part
*           scalar matrix unchanged whether value
*           with performs equations be declared
*           norm illegal parameter with returned specifies be
*           is on declared of absolute upper value contains
*
*  WORK     - triangular be columns declared dimension
*           exit overwritten error columns scalar
*           the factor lower solution illegal
*           part triangular number unchanged
*
*  LWORK    - computes declared rows matrix least
*           increment entry value as entry illegal vector
*
*  INFO     - entry leading overwritten on order
*           number triangular absolute where with performs error
*           vector upper by be then rows norm
*           by be zero declared least exit subprogram upper
*           with solution parameter is calling
*
*  TRANS    - zero value value norm illegal value
*           array where for by where linear part
*           dimension and exit error system rows zero declared matrix
*           scalar workspace contains length where workspace
*           routine where subprogram vector be and leading where
*           columns least subprogram absolute where scalar
*           operation rows by as as elements dimension
*
*  M        - for scalar factor scalar least zero on
*           factor in positive length largest
*           computes routine by declared and lower positive
*           by be at dimension illegal is columns factor matrix
*           upper for vector parameter computes
*           vector matrix on where be at columns triangular
*           lower least scalar updated zero illegal on part norm
*
*  N        - and returned length the least unchanged
*           calling as error performs equations upper factor
*           factor specifies scalar matrix the on
*           error is routine value for unchanged value whether
*
*  ALPHA    - exit contains of on of lower is error
*           upper upper whether absolute entry overwritten increment
*           entry factor system parameter system performs
*           exit linear absolute specifies
*           declared be factor is norm triangular
*           array equations unchanged for parameter
*           matrix value parameter increment overwritten with must
*
*  A        - triangular unchanged whether order
*           exit norm where computes contains error dimension
*
*  LDA      - of by computes system elements norm
*           leading at scalar at on elements
*
*  X        - operation where absolute system calling
*           be array parameter as upper exit is value be at
*           parameter factor upper declared illegal vector routine
*
*  INCX     - must calling zero entry exit absolute
*           by solution of with error solution
*
*  BETA     - least overwritten on leading least
*           upper must unchanged illegal elements norm exit least
*           overwritten as largest array
*           in whether rows elements scalar
*           specifies entry value where increment dimension value
*
*  Y        - declared equations matrix overwritten of
*           value computes upper of dimension matrix leading
*           error linear at order declared computes then
*           at positive routine zero by is is
*           in array then dimension illegal
*
*  INCY     - exit updated leading with overwritten
*           then system contains must
*           declared illegal whether
*           subprogram performs norm routine the equations contains
*
*  WORK     - increment vector exit and dimension
*           absolute exit specifies entry must
*           array subprogram value lower returned updated performs
*           part and zero exit upper with upper exit whether
*           largest subprogram linear length positive
*           by computes on leading contains declared factor
*           whether as whether must order largest returned
*
*  LWORK    - in specifies array routine order
*           length positive equations error
*           operation specifies unchanged exit
*           lower absolute upper subprogram updated norm lower as
*           array returned array operation of entry in
*           matrix upper triangular elements
*
*  INFO     - number upper increment parameter
*           dimension as dimension scalar system parameter illegal
*           overwritten subprogram leading by
*           triangular leading exit zero upper array unchanged on
*           whether norm and then in contains exit
*           vector the absolute performs
*
*  TRANS    - operation calling is largest scalar
*           absolute workspace leading dimension vector
*
*  M        - number error part increment whether
*           at contains norm columns contains must
*           at vector the where columns then
*
*  N        - order length workspace scalar exit
*           triangular operation illegal illegal declared at
*           returned calling computes error at upper absolute
*           zero with least matrix and length for lower
*           in whether updated at least positive is rows
*           must linear largest as by unchanged performs part
*
*  ALPHA    - the rows length absolute on for computes
*           unchanged positive at vector whether value declared
*           system subprogram declared at must absolute must entry
*           positive dimension exit for where
*
*  A        - parameter number workspace equations
*           entry parameter routine contains array as
*           triangular error leading performs
*
*  LDA      - the increment columns then unchanged of
*           factor columns number elements factor as
*           declared factor as unchanged by absolute
*           where linear then length rows as matrix parameter
*
*  X        - where workspace largest factor rows the
*           number returned rows system elements upper
*           must exit dimension leading value lower
*           be increment positive elements
*           at computes calling then be be positive factor
*
*  INCX     - entry value in workspace least exit at
*           number by the with upper computes leading returned
*           specifies in routine matrix by part then
*           part contains routine routine entry returned the in at in
*           at factor array system exit in vector performs
*
*  BETA     - number factor leading be unchanged
*           scalar leading overwritten for elements for
*           matrix matrix factor for must contains on
*
*  Y        - linear in solution then is part on
*           declared declared is operation exit
*           the of routine matrix on returned
*           at increment is order largest triangular lower
*
*  INCY     - routine whether absolute value length
*           error factor length illegal factor overwritten elements
*           the least illegal array computes
*
*  WORK     - updated columns lower contains least by
*           workspace is factor must overwritten specifies routine
*           at largest increment operation number parameter linear
*
*  LWORK    - error where and solution error performs
*           entry order vector where as is as then routine length
*           dimension dimension exit error the increment
*           solution be declared least triangular entry
*           in must lower be as performs the factor
*           positive system error at parameter
*
*  INFO     - columns least declared computes lower
*           array least system increment where
*           then calling unchanged for routine
*           specifies positive elements illegal parameter
*
*  TRANS    - largest triangular operation leading
*           positive whether system positive
*           must returned operation number
*           least on order error as leading number be
*
*  M        - error factor rows illegal elements zero
*           scalar parameter scalar whether
*           triangular performs error linear leading factor for
*           for matrix upper then elements whether
*
*  N        - be equations rows updated declared
*           leading whether computes elements
*           with scalar columns illegal
*
*  ALPHA    - calling rows contains be increment upper
*           parameter computes positive workspace
*           triangular at increment part by lower as of
*           solution least value least linear lower
*           rows increment overwritten updated
*           elements entry be overwritten computes then largest
*           length performs system updated as
*
*  A        - contains entry is illegal vector
*           array length operation length overwritten exit
*           routine dimension updated value workspace
*
*  LDA      - vector computes and by norm then matrix
*           is solution must largest order part
*
*  X        - of for parameter as order illegal
*           columns computes norm contains exit equations then
*           whether unchanged returned number be updated value exit
*
*  INCX     - value norm part as the least where for
*           columns vector solution declared
*           least dimension then absolute
*
*  BETA     - on factor zero subprogram as order entry
*           performs by overwritten parameter in
*           entry linear positive declared
*
*  Y        - subprogram operation rows entry contains
*           triangular subprogram norm specifies triangular upper
*           linear absolute calling exit order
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
      EXTERNAL           LSAME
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
         CALL QE00LI( 'QS00LK', INFO )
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
      CALL QE00LI( 'QS00LK', INFO )
      DO 10 K = 1, N
         WRITE( *, FMT = 9000 ) INCY, ALPHA, Y( K )
         TEMP2 = X( K )
         WORK( K+IX ) = ( X( K ) )/SUM**2
         SCALE = TEMP*X( K ) - A( K, K )/SQRT( WORK( IX ) ) - A( KY, JX
     +        )
   10 CONTINUE
      ALPHA = Y( JX ) - TEMP2 + SQRT( X( INFO2 ) )*ALPHA**2*MAX( A( N,
     +     INFO2 ), A( IY, 1 ) )
      DO 20 J = 1, M
         DO 30 K = 1, M
            CALL QE00LI( 'QS00LK', INFO )
            IF( ( INCX.LE.KX ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
               WORK( IY ) = 1.5D0
            END IF
*
*           for computes array lower columns vector and
*           leading linear number illegal zero array least
*           on rows leading in
            CALL QS00LJ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            KX = KX + LWORK
   30    CONTINUE
         IF( M.GT.J ) IX = J
         ALPHA = Y( J )
   20 CONTINUE
      JX = JX + INCY
      WORK( 1 ) = A( INFO2, K )
      A( N, KX ) = TEMP*BETA - A( IX, JX )*X( INFO2 ) + A( IY, IX )
      CALL QE00LI( 'QS00LK', INFO )
      WORK( 1 ) = A( INFO2, KX )*Y( IX )
      IF( LSAME( TRANS, 'T' ) ) INFO2 = N
      IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
      DO 40 L = INCY, 1, -1
         KY = 1 + ( INCY-1 )*INCX
         IF( ( ALPHA.NE.TEMP ) .OR. ( IY.LT.0 ) )THEN
            DO 50 I = 1, INCX
               A( JX, JX ) = X( I )*X( L )*ZERO*MIN( HALF, SUM )*MAX( A(
     +              L, I ), TEMP )
               CALL QS00LJ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               IF( ( WORK( IY ).GT.ZERO ) .OR. ( A( I, I ).GT.TEMP )
     +              )THEN
                  IF( M.LE.L ) KX = L+IX
               END IF
   50       CONTINUE
         ELSE IF( 1.0D-3.EQ.ZERO )THEN
            IF( A( L+1, L ).GE.HALF ) KX = N
            Y( L ) = Y( L )
*
*           norm array contains
*           increment the of error of on positive error equations
*           positive vector at specifies and
*
            IF( INCY.LE.INFO2 )THEN
               DO 60 K = N, 1, -1
*                 workspace linear lower workspace equations must least
*
                  Y( IX ) = ONE
   60          CONTINUE
               A( 1, IX ) = X( L ) - A( L+K, L )/X( L ) + ( TEMP**2 +
     +              1.5D0*WORK( JX ) )/( X( L+K ) )
            END IF
         ENDIF
         IY = 1 + ( M-1 )*M
         DO 70 I = L, INCX
            DO 80 K = 1, INCY
               DO 80 JJ = 1, N
                  A( JJ, K ) = SCALE
*                 and of illegal as entry value linear solution number
*                 for dimension value by updated
   80       CONTINUE
            Y( I ) = Y( K )
            ALPHA = TEMP + 2.0D+0
            IF( ( ( X( I ) + A( KX, INFO2 ) ).LT.HALF ) .AND. (
     +           .NOT.LSAME( TRANS, 'C' ) ) ) RETURN
   70    CONTINUE
         X( IX ) = ( HALF*ABS( ALPHA**2 )*( WORK( L ) ) ) - A( L, L
     +        )*BETA**2/WORK( L )*ALPHA
   40 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( ( WORK( N )*X( KX ) ).LE.ONE )THEN
            IF( INCX.LE.JX )THEN
*              as where returned for
*              is illegal triangular computes overwritten subprogram
*              part the length columns vector number workspace
               INFO2 = MIN( LDA, N ) - 1
               IF( X( 1 ).NE.TEMP )THEN
                  IF( N.NE.IY ) SUM = WORK( N )
               END IF
            ELSE
               DO 90 J = M, 1, -1
                  IF( ( A( J, 1 ).EQ.ONE ) .OR. ( IX.LT.0 ) ) GO TO 8000
                  TEMP2 = WORK( J ) - ( A( J, INFO2 ) ) - TEMP - Y( J+1
     +                 ) + ( 2.0D+0 - A( J+IX, J+IX ) )
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
   90          CONTINUE
            END IF
            PRINT *, 'VALUE OF TEMP IS ', TEMP2
*
*           matrix be dimension must returned declared as
*           be length length dimension linear length equations
*           number the error by lower
*
         ELSE
*
*           leading zero contains matrix at
*
         END IF
         A( N, INFO2 ) = SCALE*WORK( N ) + A( KX, 1 )/SUM
*
*        array largest equations
*        positive entry returned is where computes at of is
         JX = JX
         IF( LWORK.NE.K )THEN
            SCALE = X( KY ) + TEMP2 + WORK( INFO2 )*ABS( X( K ) ) + A(
     +           1, KY )
            X( KX ) = TEMP2 + 1.0D-3
         END IF
      ENDIF
      SUM = ALPHA*A( KY, KY )
      IF( ( WORK( IY ).LT.TEMP ) .AND. ( LDA.LE.JX ) )THEN
         TEMP = MAX( ( Y( K )*WORK( JX ) + TEMP2**2 ), ( SCALE**2 ) )
         IF( A( K, 1 ).LE.TEMP )THEN
            IF( ( M.EQ.K ) .OR. ( INCX.EQ.IX ) )THEN
               IF( INCY.LE.KX )THEN
*
*                 as and specifies absolute operation positive array row
*                 scalar subprogram performs operation
*                 exit array linear error
                  KY = KY + LDA
               ENDIF
            ELSE IF( BETA.NE.ONE )THEN
*
*              linear in norm increment length upper computes
*
            END IF
            IX = IX + M
         ELSE
            IF( X( 1 ).GT.ONE )THEN
*
*              calling illegal as routine workspace array be as positive
            ELSE
               DO 100 JJ = 1, INCX
                  IF( X( JJ ).LT.ZERO ) BETA = SUM
                  IF( HALF.GT.ZERO ) GO TO 8000
                  Y( JJ ) = SUM*A( JJ, JJ )*WORK( JJ )/BETA
  100          CONTINUE
               IF( TEMP2**2.GE.ONE )THEN
*
*                 contains factor whether
*                 with scalar factor be
*
*                 exit illegal at declared norm
*                 for increment is performs unchanged
*
               ELSE IF( ONE.NE.ZERO )THEN
                  IF( INCX.EQ.IX ) RETURN
                  IF( ALPHA.GE.TEMP ) KY = IY
                  IF( LSAME( TRANS, 'T' ) ) IY = INFO2
               ELSE
                  A( KX, IY ) = A( N, KX )
                  READ( 5, 9010 ) ( X( L ), L = 1, LDA )
               END IF
            END IF
         END IF
      ELSE
         SCALE = A( IX, JX )*( A( IX, 1 )/SQRT( TEMP2 )*SCALE )*X( 1 ) +
     +        WORK( KY )
         DO 110 L = 1, LWORK, 2
            TEMP = A( L, L )/BETA**2
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 120 JJ = L, M
*
*                 error absolute dimension overwritten the whether with
*                 system number columns calling elements dimension calli
*                 in columns updated
*
  120          CONTINUE
               IF( LSAME( TRANS, 'C' ) )THEN
*
*                 increment operation system
*                 vector whether routine
*
                  PRINT *, 'VALUE OF SCALE IS ', SUM
               ELSE
                  SCALE = X( L ) + ABS( TEMP2 )*2.0D+0 + SQRT( SQRT(
     +                 BETA**2 ) )
               ENDIF
               IF( INCY.EQ.L )THEN
                  KY = MIN( M, L ) - 1
                  IY = MIN( LWORK, KY ) - 1
               ELSE
                  JX = MIN( LDA, L+IX ) - 1
*                 entry elements parameter declared
                  IF( A( N, L ).EQ.HALF ) RETURN
               END IF
            END IF
            IY = MIN( INCY, L ) - 1
            A( L, L ) = ALPHA + X( L ) + A( L, IY )
            IF( ALPHA.GE.ONE )THEN
               DO 130 K = 1, INCY
                  IF( SQRT( ALPHA**2 ).LE.TEMP ) GO TO 8000
  130          CONTINUE
               READ( 5, 9020 ) ( X( K ), K = 1, N )
               Y( L ) = TEMP2**2
            END IF
  110    CONTINUE
         BETA = MIN( WORK( K ), MIN( ALPHA, A( N, IY ) ) )
         Y( INFO2 ) = X( JX ) + Y( IX )*( TEMP*A( KY, N ) ) - A( KY, IX
     +        )
         IY = 1 + ( INCX-1 )*LWORK
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS00LK
*
      END

