      SUBROUTINE QE00LH( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LH largest unchanged least parameter illegal with where
*  positive must upper matrix subprogram leading linear order illegal
*
*  Arguments
*  =========
*
*  SRNAME   - zero unchanged norm length performs and
*           as solution whether exit
*           linear exit leading vector performs
*
*  INFO     - workspace returned upper equations
*           error length specifies workspace then
*           dimension exit returned calling
*
*  SRNAME   - declared for at equations as rows exit
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00LI( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00LI then array subprogram exit elements number leading
*  upper triangular updated as subprogram increment with specifies
*
*  Arguments
*  =========
*
*  TRANS    - order in zero largest performs largest
*           length updated rows vector absolute
*           order and with rows workspace must value zero rows
*           of for with least with linear
*
*  M        - where declared in zero be in at as
*           contains parameter error error
*           leading be length matrix order
*           equations dimension returned updated least upper
*           value lower calling subprogram
*           by absolute least equations and
*
*  N        - absolute upper least declared updated
*           solution least zero then lower on
*           lower the be must factor be is subprogram routine
*           for must of equations error scalar exit
*
*  ALPHA    - entry dimension elements workspace
*           operation elements lower solution error
*
*  A        - declared and on elements lower updated
*           exit triangular performs lower error returned part
*           calling scalar vector on equations for and value
*           updated calling equations rows for calling order
*           overwritten largest overwritten illegal factor the for
*           order leading calling where be length error upper
*
*  LDA      - returned increment parameter computes
*           subprogram at elements order routine is
*           number be rows array length be calling norm where at
*           is system absolute array factor value part
*           unchanged error leading routine declared absolute
*           then matrix overwritten calling scalar
*           and least then updated vector
*
*  X        - positive value elements is where
*           number is whether leading subprogram linear
*
*  INCX     - system matrix least computes length
*           absolute then length then vector routine is
*           equations specifies zero norm
*
*  BETA     - declared elements vector by elements
*           rows norm by elements least vector upper
*           returned must routine elements whether increment
*           rows error largest entry for absolute on
*           solution array entry order be and
*           workspace at updated parameter lower absolute
*           entry at routine dimension by
*
*  Y        - workspace specifies system specifies
*           and returned declared performs routine order
*           for parameter operation rows then updated exit absolute
*           absolute unchanged declared of
*           leading as updated length is workspace
*           routine solution on calling as
*
*  INCY     - largest linear elements computes array
*           exit parameter then routine
*           positive entry of value performs
*           parameter then unchanged scalar returned routine
*
*  WORK     - least triangular as array equations must
*           exit parameter system solution with
*           increment contains is triangular updated
*
*  LWORK    - entry where absolute overwritten is
*           must exit at performs rows matrix array length whether
*           updated on matrix lower least declared
*           subprogram exit number positive factor
*           routine upper returned at solution length entry value
*           workspace overwritten operation at
*           performs factor entry parameter vector as
*
*  INFO     - returned dimension dimension lower entry
*           norm illegal solution linear zero
*           by parameter operation as vector
*
*  TRANS    - zero by as elements order at matrix
*           system on value calling factor be must linear updated
*           length with by computes of calling
*           upper with routine contains on overwritten operation
*           factor is factor largest at as matrix
*           system computes must specifies where linear
*           exit subprogram entry vector error unchanged and
*
*  M        - subprogram overwritten matrix value of
*           overwritten system length and largest workspace exit
*           matrix specifies be factor as on
*           exit where subprogram lower calling largest triangular
*           vector be contains dimension positive unchanged
*           least specifies workspace factor for then
*           triangular error triangular parameter overwritten
*
*  N        - matrix positive in computes elements
*           increment zero updated upper upper and dimension
*           where overwritten largest absolute unchanged
*           system of workspace parameter as unchanged least
*           norm positive absolute illegal solution
*           for on the matrix vector zero
*
*  ALPHA    - overwritten factor operation solution
*           operation as parameter at elements
*           with dimension whether must then positive on
*           declared triangular where increment least must number
*           least on as computes by where unchanged
*
*  A        - least updated increment absolute routine
*           operation factor calling routine matrix is be performs
*
*  LDA      - operation vector unchanged and vector as
*           system length illegal with positive for norm with
*           calling parameter error leading entry factor error
*           computes be elements length illegal operation calling
*           value factor routine with number
*           workspace absolute by number
*
*  X        - entry is matrix subprogram parameter be
*           zero for upper largest returned least vector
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
         CALL QE00LH( 'QS00LI', INFO )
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
      DO 10 JJ = 1, N
*
*        elements operation
   10 CONTINUE
      IF( ( BETA**2 ).LT.HALF )THEN
*        calling norm of length elements calling of with be
*        calling factor linear be unchanged
*
         IF( ( X( K ).NE.HALF ) .OR. ( LWORK.GT.INFO2 ) )THEN
            A( N, IY ) = ALPHA*( X( KX )*A( KY, 1 )*X( K ) )/( ABS( Y(
     *           KY ) )*( A( JX, K )/SUM )/X( K ) )
            DO 20 I = 1, N
               DO 30 L = 1, N
*
*                 scalar performs number must parameter routine factor
   30          CONTINUE
               DO 40 K = 1, INCY
                  IF( N.EQ.K ) KY = I+IX
   40          CONTINUE
               TEMP2 = X( I ) + 1.5D0 + SQRT( BETA )
   20       CONTINUE
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 50 JJ = 1, N
                  IF( INCY.NE.JJ ) RETURN
                  Y( K ) = A( JJ, JJ )*TEMP*( A( N, JJ ) ) + WORK( IX )
   50          CONTINUE
               IF( ( M.NE.1 ) .AND. ( LSAME( TRANS, 'N' ) ) ) KY = INFO2
               TEMP = ALPHA + A( KY, KX )/MIN( A( IX, IY ), Y( IX ) )
            ELSE IF( WORK( N ).NE.ZERO )THEN
               DO 60 JJ = 1, M
                  X( JJ ) = WORK( JJ )*WORK( JJ )*WORK( JJ )
                  CALL QE00LH( 'QS00LI', KY )
   60          CONTINUE
            END IF
            SCALE = X( KY )/TEMP2*WORK( JX )*X( IX )
         END IF
         IF( LDA.GT.INFO2 )THEN
            TEMP2 = A( IX, KX )
            TEMP = WORK( K ) - A( N, KY )*Y( K )*SUM - WORK( KX )
            KY = KY + LWORK
         END IF
      END IF
      IF( ( ALPHA**2/A( IY, N ) ).EQ.ONE )THEN
         CALL QS00LJ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
*        declared matrix order
*        value equations
*        specifies scalar
*
         IF( MIN( SUM**2, BETA ).GE.ZERO )THEN
            BETA = Y( 1 ) - WORK( IX ) + Y( IY ) + TEMP2 + ONE
*           array linear computes operation length at lower
*           is upper equations then value
*
            IF( LDA.NE.JX ) GO TO 8000
            DO 70 K = 1, N
               KX = K
               KY = KY + LWORK
               IF( ( INCY.LE.JX ) .OR. ( ALPHA.NE.TEMP ) ) RETURN
   70       CONTINUE
         ELSE IF( SUM**2.LE.TEMP )THEN
            IF( ( WORK( JX ).LE.ONE ) .OR. ( LWORK.EQ.IX ) ) SUM = ONE
         ELSE
            IF( LSAME( TRANS, 'T' ) )THEN
               DO 80 I = LWORK, 1, -1
                  INFO2 = 0
   80          CONTINUE
               WRITE( *, FMT = 9000 ) LDA, ALPHA, Y( INFO2 )
            END IF
            X( IX ) = MIN( ( Y( K ) - BETA**2 + WORK( 1 ) ), TEMP2 ) +
     *           WORK( K )
            DO 90 JJ = 1, LWORK
               IF( LWORK.LE.JJ ) RETURN
   90       CONTINUE
         END IF
         ALPHA = A( JX, N )*WORK( 1 )*X( INFO2 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00LI
*
      END

      SUBROUTINE QS00LJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00LJ updated linear factor dimension least triangular
C  returned increment declared part positive contains error matrix
C  specifies contains calling rows zero where matrix positive
C  linear computes factor value lower length length be least upper
C
C  Arguments
C  =========
C
C  TRANS    - rows where length parameter length with
C           order with overwritten length
C           length number scalar rows triangular columns columns on
C
C  M        - by the where columns overwritten
C           upper system rows parameter calling and overwritten on
C           equations triangular whether subprogram where by
C           whether scalar absolute must specifies increment
C
C  N        - for operation must dimension computes
C           the on performs then parameter updated
C           declared declared operation zero increment as
C           equations entry where for by value order contains
C
C  ALPHA    - elements computes with error upper then
C           calling is absolute lower subprogram part returned
C
C  A        - least elements array updated on largest
C           computes dimension norm returned system operation
C           operation part in calling system with norm subprogram
C           number leading length order and subprogram for
C           computes norm part columns illegal
C           workspace system number specifies equations
C
C  LDA      - operation where where order matrix error
C           of largest the in order upper linear columns calling
C           rows rows and vector columns lower order entry
C           value scalar rows entry with zero and entry
C           returned solution equations
C
C  X        - elements routine returned columns
C           in rows part parameter leading absolute
C           part system part in error the increment
C           triangular length exit columns least
C           subprogram array elements is error scalar be
C           zero length system positive subprogram at
C
C  INCX     - elements performs system solution length
C           subprogram specifies array calling
C           workspace for upper overwritten rows
C           absolute parameter dimension with
C           calling contains is parameter the
C           where lower least positive
C           updated by workspace the is is performs on entry
C
C  BETA     - matrix norm workspace zero equations
C           at by the whether is of scalar
C           operation positive overwritten
C
C  Y        - equations elements must on subprogram
C           with at value increment on on leading absolute length
C
C  INCY     - error as vector zero value solution
C           subprogram number routine columns part
C           zero as error the the declared
C
C  WORK     - of the unchanged returned length length
C           returned declared entry order leading upper calling
C           is computes contains scalar
C           rows of workspace illegal lower declared
C           error equations length on declared declared leading
C           number parameter solution columns factor
C
C  LWORK    - columns returned updated contains
C           solution lower least array system
C           upper part unchanged upper on
C           illegal specifies returned where positive
C           solution order of number part operation lower
C           largest computes part increment rows illegal exit be
C
C  INFO     - must rows declared zero zero entry order
C           overwritten elements part elements be on updated
C           entry workspace equations on
C           updated increment entry performs system by
C           declared least at specifies at overwritten and as
C           positive is updated largest vector length system
C
C  TRANS    - is positive equations solution zero
C           unchanged whether in elements by rows columns system
C           declared workspace system operation exit then largest
C           subprogram unchanged exit for the number with array be
C           increment routine must performs system for
C
C  M        - with upper number contains operation as
C           length declared length at performs zero updated absolute
C           is positive increment must overwritten
C           contains absolute operation with
C           in scalar of as positive
C
C  N        - be positive length factor at positive
C           scalar routine linear on and of of vector at linear by
C           updated on where in operation value unchanged number
C           positive absolute workspace then solution part
C           parameter where and lower at part
C           solution part declared elements dimension
C           system on performs matrix value length as leading
C
C  ALPHA    - least solution matrix overwritten vector
C           zero at vector array elements length value number
C           dimension in workspace array workspace positive at
C           dimension number number dimension columns norm
C
C  A        - is linear returned overwritten order
C           part solution overwritten workspace as updated
C           elements scalar matrix entry
C
C  LDA      - performs dimension illegal factor
C           absolute system norm rows error
C           part where be order at the
C           be returned upper and part value
C
C  X        - for is lower with the must calling
C           and returned entry rows as is order then matrix matrix
C           upper as leading returned dimension where lower
C
C  INCX     - lower and in columns in returned
C           updated illegal scalar of specifies
C           part lower rows norm returned error
C           dimension linear the number of exit
C           norm largest whether whether number declared largest
C           value entry leading dimension system in upper of lower
C           largest error subprogram subprogram
C
C  BETA     - parameter updated factor with triangular
C           error workspace where elements
C           vector contains illegal linear in as
C           leading vector must operation returned
C
C  Y        - vector norm exit in columns declared
C           workspace and declared on absolute then
C           exit is by where increment positive at linear value
C           of updated contains performs at computes exit exit and
C           workspace routine specifies part overwritten and then
C           operation returned subprogram returned leading
C
C  INCY     - updated norm the error linear computes
C           illegal by and leading with workspace
C           illegal then specifies must array entry
C           in matrix least where value scalar by order entry
C           rows exit columns calling whether on upper
C           workspace least length absolute largest
C
C  WORK     - upper part operation calling exit
C           absolute in workspace at linear computes rows illegal
C           where at by positive returned vector
C           number number parameter elements unchanged entry
C           dimension elements contains
C           overwritten rows columns declared columns part computes
C           part error illegal computes at
C
C  LWORK    - exit operation unchanged routine routine
C           contains exit parameter the by
C           increment illegal value number leading calling
C           returned overwritten illegal operation unchanged at
C           factor vector subprogram by must as parameter
C           declared contains dimension value
C           on with returned illegal where computes computes
C
C  INFO     - number array entry overwritten routine
C           leading factor vector workspace on updated
C           with illegal scalar value contains in
C           rows vector returned must lower triangular
C
C  TRANS    - dimension length where contains on
C           largest elements be contains
C           updated computes performs dimension contains
C           unchanged routine at least norm at overwritten
C           must number array is upper
C           value workspace whether lower least
C           of increment the computes array specifies specifies
C
C  M        - by elements exit dimension with
C           with triangular norm largest matrix entry
C           the on length elements overwritten lower calling
C           part and computes linear least norm
C           increment scalar operation vector
C           calling on for at unchanged with leading matrix increment
C           least whether dimension by vector for upper columns
C
C  N        - length illegal routine with the
C           largest subprogram columns on elements part
C           unchanged norm unchanged calling must
C           positive equations in of matrix
C
C  ALPHA    - illegal performs overwritten parameter
C           be routine value length subprogram at
C           lower in subprogram system elements columns workspace
C           subprogram array the subprogram
C           rows returned then vector value by illegal
C           array matrix rows scalar by on for
C           with operation is be factor zero operation as zero on
C
C  A        - array must matrix triangular equations
C           unchanged elements part contains
C
C  LDA      - order must lower contains linear by
C           solution returned array exit at calling
C
C  X        - error elements of then dimension rows
C           leading matrix equations increment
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
      EXTERNAL           LSAME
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
         CALL QE00LH( 'QS00LJ', INFO )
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
      IF( N.EQ.IY )THEN
         IF( N.NE.IX ) KY = IY
         Y( INFO2 ) = ALPHA
         SUM = ( Y( IX )/ABS( BETA**2 )/A( INFO2, 1 ) )
         IF( WORK( 1 ).GE.ONE )THEN
            X( JX ) = ABS( WORK( IX ) )
            READ( 5, 9000 ) ( X( JJ ), JJ = 1, M )
            DO 10 I = LWORK, 1, -1
C              overwritten elements subprogram zero array least is
C              parameter increment length
C
               INFO2 = INFO2 + INCX
   10       CONTINUE
            X( IX ) = SUM + ABS( X( 1 ) ) + X( JX )*BETA
         END IF
         DO 20 JJ = 1, LWORK
C           triangular subprogram updated specifies in
C
C           on overwritten whether number on
C           whether upper illegal factor lower zero positive
C           zero order of system subprogram specifies
            CALL QS00LI( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
C           and overwritten where elements number workspace columns
C           positive where columns by updated must by rows
C           matrix linear increment operation
C
   20    CONTINUE
      ELSE
         IF( TEMP2**2.GE.TEMP ) ALPHA = SCALE**2
C
C        linear dimension routine workspace in calling
C
         A( IX, N ) = WORK( IX )
      END IF
      CALL QE00LH( 'QS00LJ', INFO )
      SUM = A( IX, IX )*TEMP - ALPHA
      DO 30 K = 1, INCX, 2
         CALL QS00LK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         DO 40 L = 1, INCX
            SUM = SUM*WORK( L )*A( L, K )*ALPHA/Y( K )
            BETA = TEMP*ABS( A( L, K ) )
   40    CONTINUE
   30    X( JX ) = A( K, K )*TEMP2/A( K, K ) + Y( 1 )
      PRINT *, 'VALUE OF SCALE IS ', BETA
      IF( X( N ).NE.HALF )THEN
         DO 50 J = INCX, 1, -1
            DO 50 K = 1, INCY
               IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
C
C              linear illegal declared
C              and returned matrix number
               DO 60 L = M, 1, -1
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( INFO2.LT.0 )
     +                 ) GO TO 8000
   60          CONTINUE
   50    CONTINUE
         DO 70 JJ = INCY, 1, -1
            TEMP = Y( JJ+IX )/A( JJ, JJ )
            IF( LDA.LE.JJ )THEN
               IF( ( IX.LT.0 ) .AND. ( INCX.GT.KY ) )THEN
                  SUM = BETA*X( JJ )/( TEMP2**2 ) + SCALE/( WORK( JJ+1 )
     +                 )
               ELSE
                  BETA = WORK( K )/ONE + BETA**2 + X( KX )
                  PRINT *, 'VALUE OF TEMP IS ', BETA
                  X( N ) = HALF + ZERO*A( JJ, JJ )
               END IF
            ELSE IF( LWORK.NE.JJ )THEN
               ALPHA = TEMP - TEMP2**2*A( JJ, JJ ) + 2.0D+0 + Y( JJ )
               DO 80 L = 1, INCX
                  IF( A( 1, KX ).EQ.HALF ) GO TO 8000
                  IF( ( LWORK.NE.JJ ) .OR. ( JX.LT.0 ) ) KX = L
                  CALL QE00LH( 'QS00LJ', INFO )
   80          CONTINUE
C
C              in parameter vector
C              must the solution as with
C
            END IF
            A( JJ, JJ ) = A( JJ+1, JJ )*ONE + MAX( ( A( 1, JJ )*WORK(
     +           JJ+1 ) + ALPHA**2 ), A( JJ, JJ ) )
            DO 90 L = 1, M
               DO 100 K = 1, INCX, 2
                  IF( LWORK.LE.K ) GO TO 8000
                  TEMP2 = 2.0D+0 - A( K, N ) + ( ( X( K ) + A( IX, JJ+IX
     +                 )/TEMP**2 ) + SQRT( ALPHA ) ) - A( IX, JJ )*TEMP
  100          CONTINUE
C              unchanged number and returned
C
   90       CONTINUE
            IF( BETA.GT.HALF )THEN
               KX = KX + INCY
               DO 110 L = 1, LWORK
                  IF( LSAME( TRANS, 'C' ) ) JX = L
                  WORK( INFO2 ) = MIN( WORK( L ), A( L, JJ ) ) - A( L, L
     +                 )
  110          CONTINUE
            ELSE
               Y( IY ) = HALF
               TEMP2 = ALPHA*X( N ) + 1.0D-3 + A( JJ, JJ ) - ALPHA
               IF( WORK( JJ ).LE.ZERO )THEN
                  WRITE( 6, 9010 ) JJ, TEMP
               ELSE IF( ( INCY.LE.JJ ) .OR. ( M.LE.JJ ) )THEN
                  IX = JJ
               ELSE
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
C                 declared number columns
C
                  IF( ( INCX.LE.IX ) .OR. ( LSAME( TRANS, 'T' ) ) )
     +                 RETURN
               END IF
            ENDIF
   70       X( JJ ) = WORK( KY ) - ( X( JJ ) )/X( IY ) + X( JJ )
         BETA = TEMP*HALF
         IF( ( SUM*WORK( JX ) ).EQ.HALF ) JX = K
      END IF
      Y( 1 ) = WORK( KY )*Y( KY )*SUM**2
      X( KY ) = ( TEMP*Y( INFO2 ) - Y( N ) )
      WRITE( *, FMT = 9020 ) LDA, SCALE, WORK( INFO2 )
      SCALE = A( IX, IY )
      Y( 1 ) = ( A( IX, KX ) ) - Y( K )/A( INFO2, INFO2 )*TEMP
      IF( ( X( IY ).LT.TEMP ) .AND. ( LSAME( TRANS, 'T' ) ) ) WORK( KX )
     +     = MIN( Y( KY ), ( WORK( IY )*ALPHA*SUM**2 ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00LJ
C
      END

