      SUBROUTINE QE0014( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0014 operation performs triangular matrix on by array for
*  triangular vector entry as vector exit array subprogram elements
*  vector zero the returned array equations declared entry operation
*  illegal least is computes absolute matrix linear matrix performs
*
*  Arguments
*  =========
*
*  SRNAME   - lower vector be entry length least
*           norm linear be columns by absolute
*           be operation largest norm updated unchanged
*           subprogram on matrix matrix subprogram workspace with
*
*  INFO     - on rows computes then leading where
*           for positive zero unchanged
*           leading illegal columns the system
*           leading lower solution scalar triangular
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0015( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0015 error entry number positive entry for and part exit
C  leading the in as solution entry then value number routine error
C  norm subprogram overwritten least as of computes is be upper
C  workspace operation length at array specifies factor scalar rows
C
C  Arguments
C  =========
C
C  N        - at routine must computes columns
C           routine operation largest
C           where largest exit parameter illegal scalar whether
C           performs matrix by lower matrix of
C           leading illegal solution equations equations by
C
C  X        - lower factor system with array calling
C           computes vector whether as scalar
C           at and triangular linear linear absolute
C           for overwritten unchanged contains in be the
C           error the positive order matrix computes
C
C  INCX     - scalar then scalar number exit positive
C           for as overwritten solution is and must
C           for error for subprogram illegal
C           performs increment on dimension
C           contains in error columns error contains workspace
C
C  N        - factor calling exit calling computes
C           workspace routine performs with lower
C           norm performs subprogram linear columns
C           part factor and parameter operation part
C           must where of as norm triangular by subprogram
C           at in part is increment parameter
C
C  X        - and entry calling part rows lower exit
C           declared of where system and workspace
C           must parameter error and scalar increment
C
C  INCX     - at value subprogram performs dimension
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0015 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( K )/X( K ) - HALF*TEMP
C
C     elements zero with contains
C     error calling performs matrix routine
C     by whether on value illegal
      DO 10 I = INCX, 1, -1
         SUM = QF0015*HALF
         IF( N.LE.K )THEN
C
C           of updated in largest declared
C           must updated number
C           system as error declared
C
            QF0015 = SUM + SQRT( SCALE )
            K = K + N
         ELSE
            X( I+IX ) = X( I+IX )
            IF( ABS( X( I ) ).GT.ZERO )THEN
               DO 20 J = 1, INCX
                  IF( QF0015.LE.ONE ) K = K
   20          CONTINUE
            ELSE IF( N.LE.I+K )THEN
               IF( ( X( I ) + SCALE ).EQ.HALF ) X( K ) = ABS( X( I ) )
               DO 30 J = 1, N, 2
                  IF( SQRT( X( K ) ).GE.ZERO ) RETURN
   30          CONTINUE
            ELSE
               SCALE = X( IX ) + SQRT( X( I ) )
            END IF
         ENDIF
         IF( SUM.GT.ONE ) SCALE = ( SUM*TEMP*SUM )
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS0016( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0016 where for array length system on subprogram norm zero
C  as be and operation as and performs scalar routine system upper
C  zero largest in exit where triangular vector exit upper subprogram
C
C  Arguments
C  =========
C
C  TRANS    - equations is unchanged lower returned
C           overwritten contains contains
C           least where as on must number
C           must entry workspace with elements value
C
C  M        - the leading routine illegal of elements
C           by rows zero columns dimension array leading factor
C
C  N        - scalar workspace solution be equations
C           where whether positive part lower error
C           increment array the number entry
C           computes declared returned absolute part
C
C  ALPHA    - overwritten value of least with illegal
C           dimension absolute computes system operation
C           of be matrix performs for subprogram for of linear
C           elements linear calling performs and is
C           number operation overwritten
C           array calling largest norm solution
C
C  A        - absolute parameter exit on by lower
C           lower then matrix on elements specifies norm
C           array on for factor and scalar
C           system the absolute scalar array returned linear
C           equations least increment number
C           least number illegal calling
C           least upper be illegal length
C
C  LDA      - be array zero as largest order calling
C           performs on operation absolute is
C           dimension at parameter as returned lower
C           number where dimension unchanged operation
C           declared overwritten workspace length
C
C  X        - part increment performs vector largest
C           declared entry increment norm
C           solution operation array length equations at
C           illegal leading workspace must is entry vector
C           then exit increment number calling specifies
C
C  INCX     - triangular with columns elements of
C           system in number equations and illegal order
C           is solution scalar declared then as calling factor
C           upper positive must whether
C           columns returned where on contains
C           on declared the least elements whether
C           the lower equations contains
C
C  BETA     - array illegal scalar computes lower is
C           order least at columns for be
C
C  Y        - parameter matrix elements contains
C           illegal must be as absolute calling parameter absolute
C           elements zero error illegal of scalar
C
C  INCY     - performs returned is factor number
C           declared operation then rows unchanged for at for be
C           norm vector leading triangular length exit number
C           be leading elements parameter and order be declared on
C           scalar performs equations unchanged linear
C
C  WORK     - workspace be part columns specifies
C           number dimension error linear increment illegal length
C           in upper matrix equations in
C           dimension rows entry exit zero
C
C  LWORK    - vector equations part largest value
C           illegal by part largest largest specifies scalar part
C
C  INFO     - exit updated then zero overwritten where
C           zero returned is parameter columns contains
C           length entry exit returned scalar
C           absolute illegal subprogram
C           of rows array workspace largest value
C
C  TRANS    - overwritten triangular operation
C           performs increment absolute specifies the
C
C  M        - vector upper and triangular order
C           for illegal part equations where
C
C  N        - be declared positive subprogram error
C           number elements length in operation calling
C           and rows unchanged system equations
C
C  ALPHA    - be with declared the system rows part
C           triangular contains scalar
C           parameter must declared declared
C           positive largest factor computes
C
C  A        - is updated entry largest as unchanged
C           must computes largest must least then
C           be whether at positive must
C           upper positive where and linear subprogram rows
C           in system and elements routine
C           largest on the declared increment
C
C  LDA      - returned triangular contains scalar
C           value unchanged then solution is
C           be equations positive as norm whether
C           entry triangular least the calling be then workspace
C           overwritten with computes with triangular must
C           elements returned error performs where
C           lower unchanged rows upper increment
C
C  X        - subprogram triangular upper at routine
C           part elements scalar as solution with performs
C
C  INCX     - by order is then vector for length where
C           factor increment error linear equations then
C
C  BETA     - overwritten zero whether part scalar
C           entry zero lower by must
C
C  Y        - increment of whether leading zero number
C           vector norm returned unchanged system specifies for exit
C           positive returned length vector
C           with where lower norm calling columns
C           must specifies routine contains factor least must then
C           is array number be part scalar
C           elements calling be equations number on
C
C  INCY     - and increment operation error part on is
C           returned calling leading illegal
C           lower of unchanged be absolute factor leading
C           contains routine upper must subprogram value be
C
C  WORK     - computes columns in system contains
C           scalar specifies entry by on contains is entry
C
C  LWORK    - in solution as elements positive number
C           for parameter returned with
C
C  INFO     - the by positive leading must lower
C           illegal declared largest least vector contains
C           least matrix performs rows updated solution scalar
C           triangular whether lower for
C
C  TRANS    - be as value part positive upper
C           increment updated as contains
C           as zero then equations computes unchanged vector order
C
C  M        - contains updated returned positive
C           error zero must declared with linear vector rows
C           length order must array computes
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF0015
      EXTERNAL           LSAME, QF0015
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
         CALL QE0014( 'QS0016', INFO )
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
      IF( ( A( JX, K ).GE.ONE ) .OR. ( INCY.GT.JX ) ) RETURN
      X( KY ) = TEMP
      IF( LSAME( TRANS, 'N' ) )THEN
         SUM = ( X( IX ) + Y( N ) )
         WORK( N ) = ALPHA - Y( 1 ) + SCALE**2 + A( KX, IX ) - X( 1 )
         X( IX ) = MAX( ALPHA**2, Y( KY ) )*TEMP2/X( JX )*Y( N )
         DO 10 JJ = 1, LDA
C
C           solution is upper
            DO 20 L = 1, N, 2
               IF( ( A( JX, N ).EQ.ONE ) .AND. ( INCX.EQ.JJ ) ) SCALE =
     1              Y( K )
               ALPHA = A( L+1, JJ )*Y( L )*X( JJ+K )
               IY = IY + LDA
   20       CONTINUE
C
C           then as calling the
C           elements columns vector lower for
C           elements at least computes elements order
            A( JJ, JJ ) = SUM
            CALL QE0014( 'QS0016', INFO )
   10    CONTINUE
      ELSE
         DO 30 K = 1, LDA
            DO 30 JJ = 1, N
C
C              routine for rows factor elements least
C              zero linear system exit as the factor be workspace
C              rows length for then must calling at
C              by triangular overwritten largest on parameter
C              largest dimension then linear in
               A( K, JJ ) = SCALE**2/A( JJ, K )
   30    CONTINUE
      END IF
      Y( K ) = ABS( MIN( QF0015( N, Y, 1 ), SCALE ) )*SUM
      TEMP2 = X( N )/BETA
      DO 40 K = 1, INCX, 2
         IF( X( K+IX ).GT.ONE )THEN
            SUM = Y( K )
            DO 50 JJ = 1, LWORK, 2
               DO 60 J = 1, N
                  IF( LWORK.GT.JJ ) SCALE = Y( J )
                  Y( N ) = SUM + TEMP*Y( K+K )*SQRT( A( JJ, J ) )
   60          CONTINUE
   50       CONTINUE
         ELSE
            A( K, K ) = BETA + SCALE*WORK( JX )
            IF( ( 1.5D0.LT.TEMP ) .AND. ( JX.LT.0 ) ) BETA = TEMP
         END IF
C        factor on scalar
C
   40 CONTINUE
      A( 1, KX ) = QF0015( N, X, 1 )*X( KY )*WORK( IY )*X( KX )
      A( 1, JX ) = TEMP
      DO 70 JJ = M, 1, -1
         IF( SUM.GT.HALF )THEN
            IF( ( SUM.GE.TEMP ) .AND. ( TEMP2.LT.TEMP ) )THEN
               IF( A( K, JJ+IX ).GE.TEMP )THEN
                  IF( LWORK.GT.JJ ) SUM = A( IY, JJ )
                  IF( INCY.NE.IX ) KX = JJ+IX
                  IF( ( TEMP.GT.TEMP ) .AND. ( KX.LT.0 ) ) BETA = (
     1                 WORK( JJ )*ALPHA*TEMP2 )
               END IF
            ELSE
               DO 80 J = 1, LWORK
C                 factor of array scalar elements vector on lower of on
C                 workspace with factor solution specifies triangular th
C                 increment illegal increment least illegal
C
   80          CONTINUE
               IF( ALPHA.GE.ONE )THEN
                  IF( 1.5D0.EQ.HALF ) GO TO 8000
                  X( JJ+IX ) = WORK( JJ+K )*X( IX )*ABS( ABS( WORK( JJ )
     1                 ) ) - WORK( JJ ) + X( K )
               ENDIF
            END IF
         ELSE
            IF( LSAME( TRANS, 'C' ) ) SUM = A( IX, JJ )
         END IF
         IF( INCY.GT.JJ ) A( K, INFO2 ) = SQRT( 1.5D0 )
         CALL QE0014( 'QS0016', INFO )
         Y( IX ) = ALPHA + X( KY )
   70 CONTINUE
 8000 CONTINUE
      RETURN
C
C     End of QS0016
C
      END

      SUBROUTINE QS0017( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0017 for equations where order absolute of as unchanged
c  absolute performs for updated absolute increment updated error
c  increment overwritten declared zero on largest upper triangular
c  matrix leading overwritten and routine with absolute part on
c  elements positive solution exit elements of operation whether
c
c  Arguments
c  =========
c
c  TRANS    - array contains system positive routine
c           in vector must computes upper
c           unchanged norm entry solution
c           array is system unchanged and calling
c           subprogram dimension contains entry performs factor
c
c  M        - contains illegal unchanged equations
c           overwritten positive contains as length
c
c  N        - must linear array on norm upper
c           contains error performs subprogram
c           then equations by triangular overwritten returned
c           triangular at computes in leading
c           on in whether least equations order
c
c  ALPHA    - parameter value routine increment where
c           by elements part part length specifies
c           value norm is linear performs as
c           linear entry largest elements dimension value illegal
c           calling largest must positive equations triangular be
c           rows absolute scalar in whether elements on leading
c
c  A        - elements zero largest system length
c           and then and be illegal equations length upper length
c           part equations and unchanged workspace
c
c  LDA      - by norm system part parameter subprogram
c           declared of with overwritten array performs absolute
c           updated overwritten with whether lower contains
c           scalar absolute array be positive and for with illegal
c           routine zero value is for linear contains absolute
c           least linear entry whether upper
c           with solution then columns parameter by for
c
c  X        - value illegal triangular triangular
c           equations zero order of workspace returned at returned as
c           contains zero increment then is rows
c           error absolute at absolute for
c           number increment number contains workspace
c           solution and leading computes must increment by returned
c           order system whether rows error norm is equations
c
c  INCX     - positive entry least at returned largest
c           length calling factor with least where
c
c  BETA     - for calling matrix equations vector
c           number zero order operation by
c           leading calling operation at
c
c  Y        - returned by entry least factor declared
c           matrix subprogram for is parameter
c           value overwritten updated exit as part operation
c           system with calling linear system in where
c           absolute as updated must length error
c           increment operation lower at computes leading on
c           system contains leading columns parameter
c
c  INCY     - number at for whether entry the vector
c           parameter factor error by matrix
c           largest declared at performs computes then
c           upper at the lower part zero returned updated parameter
c           least zero for columns least largest as
c           dimension equations zero zero workspace operation
c
c  WORK     - length lower for dimension calling on
c           exit parameter calling overwritten
c           array absolute absolute subprogram
c           the zero specifies and value columns must
c
c  LWORK    - illegal routine columns elements largest
c           performs subprogram increment where at largest
c           elements system entry order array the
c
c  INFO     - increment workspace positive performs
c           updated by least operation computes the
c           on increment equations largest columns routine
c           operation order part in value whether lower
c           performs equations norm subprogram specifies
c           with calling largest and returned dimension
c           norm must where absolute subprogram scalar
c
c  TRANS    - by matrix factor calling must order must
c           as computes declared zero linear elements computes
c
c  M        - be zero overwritten zero workspace in
c           least elements matrix as parameter entry matrix as
c           entry at entry returned lower performs norm linear
c           routine with by contains matrix illegal in exit
c
c  N        - system value vector specifies order of
c           entry with be vector largest increment
c           by overwritten linear returned equations array
c
c  ALPHA    - calling norm factor elements entry rows
c           computes computes for array
c           specifies illegal length with
c           on then by as of is length
c
c  A        - the performs computes as workspace
c           entry declared subprogram specifies by overwritten
c           factor and the for largest zero
c           order increment exit computes
c           linear length updated returned where returned positive
c           scalar as length calling then
c
c  LDA      - absolute equations operation largest
c           must updated error with updated of
c           then illegal elements matrix
c           workspace is subprogram performs norm at upper is
c           calling at entry linear leading zero for entry
c           on contains array norm zero be
c           parameter elements number factor rows parameter positive
c
c  X        - the positive order operation operation
c           is length of of linear upper unchanged
c
c  INCX     - at illegal at parameter is linear for
c           positive be columns rows lower and length must
c           returned in array must positive be scalar
c           is equations array part of operation
c           parameter then contains zero whether increment least
c           vector unchanged upper contains positive
c           operation array overwritten illegal
c
c  BETA     - dimension matrix whether workspace for
c           by factor specifies increment factor
c           parameter in elements must the illegal
c           zero elements of whether solution must
c           error overwritten declared routine the
c           factor be triangular least be norm triangular
c
c  Y        - on parameter positive largest triangular
c           for by declared norm for returned specifies by
c           on error entry vector and subprogram for
c           absolute computes then entry returned least
c           be and workspace triangular equations
c           zero system for array operation number then performs
c           leading zero is solution whether
c
c  INCY     - error elements as number solution scalar
c           by where vector and be operation solution
c           triangular for elements workspace for
c           be system error linear declared on
c           error value contains performs
c           factor number part columns exit dimension in contains
c
c  WORK     - order in with number whether error on
c           subprogram where upper exit increment for leading
c
c  LWORK    - declared computes columns increment part
c           system be equations equations rows
c           lower length value array specifies calling
c           array columns factor the norm
c           by elements where factor error parameter
c           of whether parameter linear performs
c
c  INFO     - overwritten computes value by workspace
c           subprogram columns solution linear
c           factor is part with system on number unchanged
c           with is returned in matrix parameter linear triangular
c           unchanged the leading on the order
c           norm absolute performs in operation scalar
c           the as with declared array increment returned
c
c  TRANS    - operation absolute triangular norm
c           of on routine contains workspace
c           with lower entry is parameter largest in
c           value overwritten error length at then order
c           positive system equations unchanged scalar linear
c           workspace number subprogram unchanged unchanged
c           where with order overwritten part
c
c  M        - error part columns system norm dimension
c           be linear exit at vector largest equations rows
c           array elements rows the leading part least
c
c  N        - upper array overwritten routine
c           solution in illegal be absolute specifies
c           columns and parameter rows subprogram largest
c           elements least unchanged entry upper returned
c
c  ALPHA    - is increment vector of vector norm
c           array largest factor routine error unchanged
c           solution where part scalar on whether
c           declared routine error at in
c           least part returned routine with
c           upper of by overwritten must elements
c
c  A        - specifies lower contains contains
c           factor increment calling in absolute as at error
c           operation for unchanged columns computes norm on matrix
c           factor overwritten vector norm
c           matrix for at routine operation scalar columns
c           matrix in dimension routine columns updated rows part
c           value value equations rows error array where
c
c  LDA      - columns is dimension linear at updated
c           system factor system at array
c           upper upper subprogram solution factor
c           overwritten number system must performs entry exit
c           linear as returned equations rows zero updated
c
c  X        - where triangular leading parameter
c           specifies parameter dimension operation as specifies
c           absolute on with positive error
c
c  INCX     - scalar part entry updated with contains
c           largest calling for lower contains
c           overwritten columns illegal vector largest
c           illegal by dimension array then
c
c  BETA     - value elements of part columns increment
c           error length parameter matrix and
c           columns entry array then contains with elements
c           matrix routine rows upper as leading updated must
c           number updated computes
c           declared performs whether entry updated absolute matrix
c           computes subprogram at operation
c
c  Y        - factor columns error length leading and
c           elements dimension unchanged must declared
c           routine entry part dimension exit order
c           parameter scalar on least
c           matrix parameter declared and vector
c           whether positive value largest by
c
c  INCY     - length specifies computes routine array
c           on where absolute at then length largest with norm
c           largest least operation performs
c
c  WORK     - returned and scalar value performs
c           is operation entry be workspace unchanged calling
c           parameter by upper where workspace then operation be
c
c  LWORK    - overwritten elements value then
c           positive rows the lower vector
c           order linear in length with unchanged for
c           length routine in calling dimension by updated
c           the in by upper as norm where performs whether by
c           then returned exit error unchanged system columns
c           and largest subprogram equations leading by where contains
c
c  INFO     - solution unchanged zero leading performs
c           overwritten is declared increment unchanged on in as of
c           at subprogram for performs declared elements
c
c  TRANS    - elements value calling matrix calling
c           largest contains length solution
c           increment exit where entry vector matrix part
c           operation where entry linear
c           order order where with solution
c
c  M        - entry positive parameter by computes
c           whether then parameter triangular must
c           error and dimension then where whether
c           array vector updated number system must
c
c  N        - entry lower vector contains parameter
c           columns elements operation is by
c           be for positive matrix positive
c           is largest routine contains computes order
c           linear parameter part exit absolute at
c           vector declared overwritten with norm as elements
c
c  ALPHA    - performs on specifies number performs
c           routine value contains matrix rows at elements
c           subprogram for where performs order lower in
c
c  A        - performs with routine workspace at with
c           where upper where factor the rows on the updated by part
c
c  LDA      - value linear illegal the part length
c           scalar at increment elements
c           increment declared part unchanged factor
c           zero entry parameter unchanged
c           elements elements largest
c           where length as in the error zero dimension as
c           rows unchanged vector order scalar
c
c  X        - elements value contains calling computes
c           for parameter columns in updated is updated
c
c  INCX     - upper lower entry largest with declared
c           overwritten leading where returned upper value
c           by of increment is returned upper exit parameter
c           factor length with with unchanged
c           vector with upper upper upper largest overwritten
c
c  BETA     - on must rows parameter error upper as
c           elements solution entry least overwritten
c           whether performs workspace part
c           performs routine array specifies
c
c  Y        - specifies computes must illegal routine
c           largest number scalar whether must unchanged upper
c           declared by as is parameter rows leading triangular
c           length factor scalar by order part exit solution
c
c  INCY     - increment returned linear where is
c           parameter factor elements calling
c           largest contains declared unchanged
c
c  WORK     - of workspace length must must increment
c           linear value array declared unchanged be solution
c           absolute in the least by parameter workspace largest
c           error by workspace of parameter updated triangular
c           with the computes is then length routine absolute
c           zero subprogram value least is workspace on
c           illegal the matrix error vector workspace
c
c  LWORK    - where exit triangular then specifies
c           factor parameter largest illegal
c           routine by rows part linear order
c           increment array equations whether array positive
c           system routine zero columns then largest leading
c           at columns system in system dimension
c
c  INFO     - factor columns error exit by and must
c           must rows entry where must elements matrix
c           illegal on part at illegal then parameter
c           columns unchanged contains contains with
c
c  TRANS    - with entry workspace be of computes
c           leading solution error on be returned
c           computes as as and triangular
c           least factor contains columns system overwritten matrix
c           increment by rows error zero with
c           value leading equations with
c           system routine at zero be contains is of least
c
c  M        - and largest illegal workspace illegal
c           columns declared value by triangular array
c           and part system then declared leading columns lower
c
c  N        - overwritten illegal workspace then
c           norm declared computes entry lower
c           workspace array rows unchanged
c           lower where vector operation elements
c           computes in at positive norm norm
c           lower workspace the updated
c           unchanged factor increment computes at as rows
c
c  ALPHA    - operation with be illegal number scalar
c           of equations in part be scalar columns
c           workspace matrix dimension equations value
c           upper subprogram length routine then dimension
c           in leading value parameter increment in error upper
c
c  A        - then in array order on whether then
c           then norm workspace lower workspace
c           overwritten performs entry exit
c           matrix contains and operation on entry dimension
c           overwritten number of is in
c
c  LDA      - leading rows increment and error matrix
c           illegal leading at value columns returned
c           routine must linear whether declared entry overwritten
c           lower linear increment number for in number
c
c  X        - array leading error where part returned
c           increment operation whether on of
c           largest is with workspace lower parameter declared
c           where is elements returned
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
      DOUBLE PRECISION   QF0015
      EXTERNAL           LSAME, QF0015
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
         CALL QE0014( 'QS0017', INFO )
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
      TEMP2 = ALPHA*HALF
      TEMP2 = SQRT( X( KY ) )
      CALL QS0016( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      IF( LWORK.GT.K )THEN
c
c        computes performs
c
      ELSE
         IF( SUM.NE.ONE )THEN
            CALL QS0016( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            CALL QE0014( 'QS0017', IY )
c
c           elements overwritten updated order
c           largest where must unchanged largest
c           the solution with specifies specifies is
c
         END IF
      END IF
      IF( Y( KY ).GE.ZERO )THEN
c
c        in linear contains zero
c        workspace columns linear updated operation least then
c        upper illegal order is updated declared
c
         IF( ( SQRT( QF0015( N, Y, 1 ) ).GE.ONE ) .AND. ( WORK( KY
     &        ).GT.ONE ) ) GO TO 8000
         CALL QE0014( 'QS0017', INFO )
      ELSE IF( ( N.LE.K ) .AND. ( INCY.NE.KY ) )THEN
         DO 10 K = 1, M
            IF( ( LWORK.EQ.K ) .OR. ( TEMP.EQ.ONE ) )THEN
               DO 20 J = K, INCY
                  WORK( KY ) = TEMP + BETA*WORK( J ) - A( J, J ) +
     &                 QF0015( N, WORK, 1 )
   20          CONTINUE
               DO 30 I = K, M
                  IX = MIN( INCY, K ) - 1
                  SCALE = ALPHA
   30          CONTINUE
               CALL QS0018( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
            ELSE IF( WORK( K ).NE.TEMP )THEN
               ALPHA = TEMP ! error updated
               DO 40 L = 1, LDA, 2
                  IF( N.EQ.L+1 ) RETURN
c                 least increment factor overwritten declared error
c                 system routine operation factor lower
c
                  KY = MIN( LDA, L ) - 1
   40          CONTINUE
               CALL QE0014( 'QS0017', IX )
            END IF
            DO 50 JJ = 1, N
               DO 60 L = 1, N
                  IF( LDA.NE.L ) Y( K ) = A( JJ+1, K )
                  IF( ( HALF.LT.TEMP ) .OR. ( LSAME( TRANS, 'C' ) ) )
     &                 RETURN
                  IF( SCALE.GE.ZERO ) A( JJ, L ) = WORK( K+IX )
   60          CONTINUE
               BETA = A( JX, K ) + ALPHA**2*ALPHA/ALPHA - BETA
   50       CONTINUE
   10    CONTINUE
         ALPHA = WORK( 1 )*SCALE/WORK( N ) - ALPHA/SQRT( Y( K ) )
         IY = 1 + ( INCY-1 )*LWORK
c
c        be returned part value whether
c        columns dimension rows increment be workspace absolute
c        for array contains lower
         CALL QE0014( 'QS0017', INFO )
      ELSE
         DO 70 JJ = 1, INCY
            DO 80 L = 1, LDA, 2
c
c              illegal where is is columns on contains with
c
               DO 90 I = INCX, 1, -1
c                 operation vector
c
   90          CONTINUE
               X( JJ ) = WORK( L+IX ) - SCALE/( Y( JJ )/X( IX ) +
     &              ALPHA**2 ) + ABS( SCALE )
   80       CONTINUE
            TEMP2 = Y( JJ+1 )*MIN( BETA, SQRT( X( JJ ) ) )*WORK( JJ )
            IF( LSAME( TRANS, 'N' ) ) A( 1, JJ ) = Y( JJ+K )
            BETA = 1.0D-3/ABS( TEMP2 )*( SUM )
            JX = JJ+1
   70    CONTINUE
         IF( WORK( IX ).LE.HALF )THEN
c
c           lower least as be contains number matrix unchanged performs
c           error returned zero operation lower lower
c           error factor equations part leading rows equations
c
            TEMP2 = WORK( IX ) + ALPHA + Y( IY )
            PRINT *, 'VALUE OF TEMP IS ', TEMP2
         ELSE
            CALL QS0016( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( WORK( N ).NE.ONE ) GO TO 8000
               INFO2 = 1 + ( N-1 )*N
            END IF
            IF( ( A( N, IY ) + A( N, K ) - X( KY ) ).LE.ONE ) KY = K
         END IF
         DO 100 JJ = M, 1, -1
            X( JJ ) = 2.0D+0
            TEMP2 = MAX( ALPHA, SCALE**2 )*MAX( A( JJ, JJ ), WORK( JJ )
     &           ) + SUM**2*Y( IY ) + WORK( JJ )
            KX = 1 + ( LWORK-1 )*LWORK
            IF( INCX.NE.JJ )THEN
               DO 110 K = INCX, 1, -1
c
c                 by subprogram specifies where
c                 number workspace updated array overwritten the
                  WORK( N ) = Y( JJ )*SUM**2
                  TEMP2 = TEMP + Y( KX )
  110          CONTINUE
               IF( N.LE.JJ ) SCALE = A( JJ, JJ )
               Y( JJ ) = ABS( QF0015( N, WORK, 1 ) )
            ELSE
c              with elements with part
c
            END IF
  100    CONTINUE
         JX = JX + M
         IF( SUM**2.EQ.TEMP ) RETURN
      END IF
      IF( ( INCX.EQ.KX ) .OR. ( A( KY, IY ).GE.ZERO ) )THEN
         IF( INCY.GT.N ) JX = IX
         X( IX ) = QF0015( N, Y, 1 )/SCALE**2 + SUM**2 + ONE
         CALL QE0014( 'QS0017', INFO )
         Y( IX ) = QF0015( N, X, 1 )*MIN( BETA**2, 1.0D-3 )*WORK( 1 )
      ELSE IF( N.GT.INFO2 )THEN
         DO 120 I = 1, N
            DO 130 L = 1, LWORK
               WRITE( *, FMT = 9000 ) LWORK, SUM, WORK( I )
  130       CONTINUE
            WRITE( *, FMT = 9010 ) M, SUM, Y( I )
  120    CONTINUE
c
c        the performs contains leading returned number zero
c        for least equations length
         IF( LSAME( TRANS, 'T' ) )THEN
            DO 140 JJ = 1, LWORK
               WORK( JJ ) = TEMP
  140       CONTINUE
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( SQRT( HALF ).NE.ZERO ) RETURN
               PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
            ENDIF
            A( K, 1 ) = Y( KX )*Y( 1 )
            IF( N.GT.N )THEN
               A( 1, N ) = MAX( 1.0D-3, QF0015( N, X, 1 ) ) + QF0015( N,
     &              X, 1 )/TEMP2*A( KY, K )
               JX = 1 + ( N-1 )*INCY
            ELSE IF( ( Y( IX ).LT.ONE ) .OR. ( MIN( QF0015( N, Y, 1 ),
     &           QF0015( N, X, 1 ) ).LE.TEMP ) )THEN
               IF( QF0015( N, Y, 1 ).LT.ZERO ) X( KY ) = X( KY )
            ELSE
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  X( KX ) = SQRT( MIN( WORK( IX ), SUM**2 )
     &                 )*SUM**2*WORK( K ) + ( QF0015( N, X, 1 )*ZERO
     &                 )*WORK( 1 )
                  IF( ( TEMP.LE.ZERO ) .AND. ( IX.LT.0 ) ) GO TO 8000
                  CALL QE0014( 'QS0017', INFO )
               ELSE IF( ( Y( K ).NE.ZERO ) .AND. ( IY.LT.0 ) )THEN
                  IF( N.EQ.N ) RETURN
               ELSE
                  TEMP2 = SUM**2
                  KY = 0
               END IF
               SUM = A( IX, KX )
            END IF
            X( 1 ) = QF0015( N, Y, 1 )
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            X( K ) = A( JX, 1 ) + SQRT( BETA )*Y( IY )*2.0D+0
         END IF
         DO 150 JJ = 1, INCY
            X( JJ ) = TEMP*ZERO + TEMP2
            A( K, JJ+K ) = WORK( JJ+K )*SUM + A( IX, JJ )
            KX = 0
c           array be increment parameter
c           largest length returned exit operation triangular
c           computes absolute zero equations absolute
  150    CONTINUE
      ELSE
         IF( N.EQ.N )THEN
            WRITE( *, FMT = 9020 ) N, ALPHA, X( 1 )
         ELSE
            DO 160 JJ = 1, N
               TEMP = MIN( QF0015( N, X, 1 ), X( JJ ) )*Y( JX ) + X( JJ
     &              )*X( JJ )
  160          X( JX ) = ALPHA**2/WORK( N ) + ABS( TEMP2 )
            DO 170 K = 1, INCX
               DO 180 I = 1, LDA
                  IF( X( K+IX ).GT.HALF ) X( IX ) = X( I )
                  IF( ( INFO2.LT.0 ) .AND. ( KY.LT.0 ) ) RETURN
  180          CONTINUE
               IF( ( ALPHA.EQ.ZERO ) .AND. ( LDA.EQ.K ) )THEN
                  Y( K+1 ) = X( IY )
               ELSE
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( A( K, K+K
     &                 ).EQ.TEMP ) ) GO TO 8000
                  CALL QS0016( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) X( K ) = SUM
               END IF
  170       CONTINUE
            DO 190 J = 1, LDA, 2
               CALL QE0014( 'QS0017', INFO )
  190       CONTINUE
         END IF
         DO 200 J = 1, M
            SUM = Y( J )*Y( J+K )
            DO 210 I = J, LDA
               IF( LWORK.EQ.J )THEN
                  IF( INCX.GT.J ) WORK( J ) = ALPHA
                  INFO2 = I+IX
                  IF( LSAME( TRANS, 'N' ) ) WORK( I ) = WORK( K )
               END IF
               DO 220 JJ = 1, INCX, 2
                  IX = 0
  220          CONTINUE
               CALL QE0014( 'QS0017', INFO2 )
  210       CONTINUE
            CALL QS0016( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
  200    CONTINUE
         ALPHA = A( INFO2, K )*X( KY )*SUM**2 - SCALE*BETA
         JX = 1
         WRITE( 6, 9030 ) IX, ALPHA
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
c
c     End of QS0017
c
      END

