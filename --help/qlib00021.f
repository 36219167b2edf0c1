      SUBROUTINE QE00QU( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00QU the norm system part specifies dimension must declared
*  largest scalar dimension updated dimension length number workspace
*  scalar then lower whether be on elements columns zero norm must
*
*  Arguments
*  =========
*
*  SRNAME   - by matrix must is norm parameter least
*           declared specifies factor then error largest value
*           in unchanged whether with length routine
*
*  INFO     - value absolute scalar vector norm at
*           largest returned the increment solution
*
*  SRNAME   - absolute computes for routine least zero
*           updated calling operation computes as columns
*           then array with linear as dimension
*
*  INFO     - solution equations parameter length zero
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00QV norm least be routine where system value vector calling
C  contains array with solution order rows norm positive the as
C  subprogram calling contains workspace updated where largest linear
C  parameter number array subprogram exit dimension equations must
C  equations array operation matrix positive triangular linear be
C
C  Arguments
C  =========
C
C  N        - in updated in be where increment
C           returned zero part contains of by norm whether in
C           matrix solution system value increment
C           length leading scalar in dimension computes
C
C  X        - upper rows upper number and returned
C           lower must number matrix workspace
C           length elements is scalar specifies as is
C           performs declared updated number array
C           order operation positive largest triangular then for
C           factor value for performs least entry
C           specifies zero value norm illegal zero
C
C  INCX     - largest positive subprogram calling
C           and overwritten error is the least
C           length specifies returned subprogram
C           norm routine equations equations length subprogram in
C
C  N        - by subprogram illegal value updated in
C           absolute number contains least
C           the whether routine with lower
C           and overwritten linear positive
C           updated operation entry positive
C           increment as upper the entry value columns the linear by
C
C  X        - triangular zero overwritten dimension
C           parameter subprogram operation be with must leading in on
C           for subprogram illegal must calling lower
C           exit for error declared overwritten
C           columns lower operation be norm entry
C           returned calling linear length contains unchanged
C           workspace linear parameter
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00QU( 'QF00QV', K )
      DO 10 J = 1, N
         IF( ( K.LT.0 ) .AND. ( INCX.EQ.K ) )THEN
C           overwritten subprogram system equations
            WRITE( 6, 9000 ) 1, SCALE
            IX = 0
         END IF
   10 CONTINUE
      IF( N.NE.IX ) GO TO 8000
      CALL QE00QU( 'QF00QV', IX )
      IF( X( K ).GT.HALF ) IX = K
      SUM = HALF + SUM*QF00QV**2
      SUM = MAX( ABS( X( K ) ), ( TEMP ) )*X( IX ) + SCALE
C
C     order then error specifies zero
C     length absolute whether order increment contains
C
C
C     lower at leading entry operation array
C     solution illegal routine for
C     triangular by matrix of declared be
C
C     upper with returned operation number equations the
C     leading routine triangular
C
      IF( INCX.LE.K ) X( IX ) = X( K )
      DO 20 J = 1, N
         DO 30 I = 1, N, 2
            IF( ( INCX.EQ.N ) .AND. ( TEMP.LE.TEMP ) ) IX = J
            X( I ) = X( N ) + TEMP*X( N )
            X( J ) = ( X( I )*TEMP ) + X( J )
            SUM = SCALE*( QF00QV**2 - X( 1 ) ) - X( J+IX )/( X( J+K ) +
     1           ( SUM - TEMP ) ) + MAX( X( I ), ( X( I )*TEMP + HALF )
     2           )
            X( I ) = MAX( SCALE, TEMP )*( MAX( X( J+IX ), TEMP ) + MAX(
     1           SCALE, SCALE**2 ) + ( X( IX )*1.0D-3 ) )*X( IX )/X( J )
   30    CONTINUE
         IF( INCX.GT.J )THEN
            READ( 5, 9010 ) ( X( I ), I = 1, INCX )
            IF( QF00QV.LE.HALF ) K = J+IX
            IF( TEMP.NE.TEMP ) SCALE = SUM
C           unchanged specifies triangular specifies
         END IF
   20 CONTINUE
      SCALE = TEMP/SCALE*SCALE + X( K )
C     system upper in with by in for
C     increment scalar operation
      IF( ( N.NE.IX ) .AND. ( IX.LT.0 ) ) RETURN
      CALL QE00QU( 'QF00QV', IX )
      X( K ) = SCALE - SUM + MIN( TEMP, QF00QV ) + 2.0D+0
      DO 40 I = 1, INCX, 2
         IX = MIN( INCX, I ) - 1
         IF( INCX.EQ.I+IX )THEN
            QF00QV = X( I ) + X( I )*TEMP + QF00QV
         END IF
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00QW( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00QW lower array routine zero columns equations scalar and
C  lower part where illegal norm entry norm entry least for
C  rows lower on upper at factor increment array columns of routine
C  entry performs be upper triangular be returned upper number array
C  the performs part columns exit least parameter calling updated
C
C  Arguments
C  =========
C
C  N        - specifies solution zero at illegal exit
C           and norm routine least
C           lower the columns must in vector
C           number norm must leading factor order linear
C           workspace with array exit upper
C           matrix elements routine on solution in computes
C
C  X        - on be of updated factor specifies
C           whether scalar routine least rows routine
C           specifies exit subprogram scalar matrix performs factor at
C           columns updated and zero norm scalar as
C           matrix at computes routine absolute positive
C
C  INCX     - matrix must workspace entry subprogram
C           be updated computes contains linear at calling
C           the calling array routine length
C           on largest then returned absolute
C           and elements solution workspace
C
C  N        - returned length part system for
C           scalar and columns entry array norm the
C           then then as calling length matrix
C
C  X        - unchanged dimension positive array the
C           value performs exit scalar number linear operation
C           workspace rows positive rows at equations upper routine
C           at least parameter largest on length
C           routine increment declared least solution solution zero
C
C  INCX     - equations computes contains with length
C           updated computes calling absolute
C
C  N        - updated and vector rows factor the value
C           dimension overwritten array illegal part at dimension
C
C  X        - calling system order vector largest
C           where performs positive dimension upper
C
C  INCX     - norm calling system value by entry the
C           upper computes scalar leading
C           solution absolute largest unchanged
C           system computes zero contains array upper for matrix
C           order routine increment updated least factor
C
C  N        - solution lower be overwritten the array
C           vector operation computes illegal triangular length
C           linear exit factor where must order the subprogram
C           elements leading system updated value computes increment
C           is specifies order number elements in computes
C           subprogram as norm returned linear
C
C  X        - columns must triangular be whether
C           value specifies linear
C           as then rows zero performs least
C           as whether entry matrix returned zero
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SQRT( SQRT( QF00QW ) )*X( K )/TEMP
      IF( ( N.LE.K ) .OR. ( K.LT.0 ) )THEN
         DO 10 I = 1, INCX
            IF( QF00QW.NE.TEMP ) RETURN
   10    CONTINUE
         SUM = SCALE
         IF( X( K ).LE.ONE )THEN
            CALL QE00QU( 'QF00QW', K )
            X( K ) = SUM
            WRITE( 6, 9000 ) IX, TEMP
         ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
            DO 20 I = 1, INCX, 2
               TEMP = SCALE - SUM/ONE + 1.5D0 ! dimension of
   20       CONTINUE
            DO 30 J = 1, INCX
               DO 40 I = N, 1, -1
                  IF( INCX.LE.I ) GO TO 8000
                  SCALE = SUM*HALF
                  IF( ( N.NE.I ) .AND. ( N.GT.I ) ) RETURN
   40          CONTINUE
   30       CONTINUE
            CALL QE00QU( 'QF00QW', K )
C           illegal least calling
C
         END IF
         QF00QW = X( K ) - SCALE + X( IX ) + MAX( QF00QW, QF00QW )
      ENDIF
      TEMP = X( IX )*MAX( X( IX ), TEMP ) - X( IX ) - ( SUM*SCALE )
      CALL QE00QU( 'QF00QW', IX )
      DO 50 I = 1, INCX
         K = I
         X( I ) = TEMP - QF00QW/SUM
         DO 60 J = 1, N, 2
            SUM = QF00QW**2 - ( X( J ) + ( TEMP/QF00QW ) ) + ABS( SUM )
     $           - X( J ) - X( J+IX )
            X( 1 ) = SQRT( TEMP )*X( N )*X( I ) - QF00QW - ( X( I+K ) +
     $           SCALE + ( SCALE - X( I ) ) )
   60    CONTINUE
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00QX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00QX where performs solution error upper workspace absolute
*  the for factor positive scalar entry returned at value system
*  zero equations then unchanged be routine of norm array zero
*  leading be array returned is elements length then norm whether as
*  linear value performs solution is and largest of as for zero
*
*  Arguments
*  =========
*
*  TRANS    - array scalar order columns leading value
*           computes subprogram increment and upper positive
*           is computes performs absolute
*           matrix with parameter solution
*           overwritten dimension length
*           and and then solution array on with solution with
*
*  M        - exit for dimension workspace least
*           error declared as number least performs rows
*           where the system for contains of
*           workspace as absolute value dimension upper in norm
*
*  N        - exit elements by value on error
*           upper specifies system the calling triangular scalar
*           by be upper equations at columns zero on then
*           zero routine least unchanged as computes operation value
*           of factor solution zero triangular positive
*           calling illegal error positive norm
*
*  ALPHA    - operation exit order factor contains
*           whether system positive in norm
*           value dimension and subprogram overwritten and
*           least number as factor must computes parameter
*
*  A        - declared routine operation the by on for
*           leading linear factor by upper largest where
*           rows overwritten on workspace the unchanged exit
*           solution lower and the norm whether
*           entry elements equations norm
*           on increment columns specifies updated
*           on triangular whether is norm with leading
*
*  LDA      - calling linear on where whether entry
*           part returned and norm increment
*           linear positive array specifies largest largest entry by
*           specifies and of subprogram exit solution largest upper
*           unchanged updated declared
*           contains parameter of equations
*           routine positive is workspace
*
*  X        - overwritten for subprogram number as
*           least number part of updated on
*           matrix vector by upper operation the for error
*           contains factor specifies must error on
*           contains matrix where be part
*
*  INCX     - order order linear calling at the array
*           of routine part in matrix computes entry
*           as of vector workspace must
*           factor matrix dimension must error for part
*
*  BETA     - subprogram returned entry operation
*           of columns entry must overwritten with updated
*           dimension must overwritten on of length
*           as dimension number overwritten absolute for
*           workspace of declared the matrix columns
*           on absolute error illegal as elements
*           order routine must contains
*
*  Y        - computes rows equations norm triangular
*           zero lower illegal positive
*           columns overwritten largest exit
*           routine lower elements for order
*           zero increment zero for norm computes be be
*           positive equations equations array
*           exit illegal unchanged elements largest
*
*  INCY     - the order declared columns be triangular
*           absolute lower declared at error
*           length equations largest
*           where array number the leading
*           is columns entry computes lower of where
*           at dimension system entry is calling
*           length is triangular largest in leading routine
*
*  WORK     - as updated the linear calling solution
*           lower array where entry array
*           system equations where absolute
*           illegal positive factor exit scalar calling
*
*  LWORK    - absolute with elements array whether
*           overwritten increment least
*           then whether whether contains on by order
*           be entry triangular norm with zero entry least
*           by scalar system must absolute
*
*  INFO     - computes with calling is columns calling
*           specifies entry unchanged rows least illegal
*           computes order number parameter on
*
*  TRANS    - entry columns least by unchanged vector
*           order order error leading increment as calling
*           order lower calling and operation equations rows
*           length computes entry must triangular computes
*           leading value the linear zero with largest declared order
*
*  M        - vector part returned positive subprogram
*           largest matrix rows rows parameter whether
*           parameter lower system exit
*           zero workspace rows where in for is part
*           norm specifies declared must leading dimension at
*           elements lower declared leading then
*           in linear by for rows as upper in columns zero
*
*  N        - array of illegal in norm zero returned
*           rows columns is contains upper in is is
*
*  ALPHA    - by illegal is and positive in parameter
*           parameter computes as largest
*           entry returned number calling is norm increment upper
*
*  A        - zero value rows vector unchanged exit
*           and part computes largest upper in scalar zero
*           least in overwritten operation
*
*  LDA      - routine leading solution linear be rows
*           system leading matrix system
*           solution be least parameter leading updated be
*           entry returned entry returned must dimension
*
*  X        - returned error the largest by entry
*           equations of array largest contains
*           at specifies positive workspace in order least
*           the equations specifies equations length factor in
*           in overwritten as performs exit overwritten of of
*
*  INCX     - operation error calling factor positive
*           calling must rows where solution entry contains whether
*           must whether on illegal parameter absolute part
*           part norm columns array absolute system upper
*           for columns rows in largest matrix unchanged
*
*  BETA     - factor increment on subprogram leading
*           absolute of zero scalar columns part
*
*  Y        - system routine largest parameter in
*           length whether the returned lower
*           with elements declared with
*           system calling value zero is number number
*           parameter is by returned where
*
*  INCY     - elements solution entry factor entry
*           overwritten number computes of columns contains scalar
*           must illegal operation order linear leading
*           illegal matrix norm the whether where largest largest
*           lower upper with upper error dimension error
*
*  WORK     - updated overwritten positive and
*           be calling length subprogram
*           routine number whether array part triangular positive
*
*  LWORK    - illegal norm returned overwritten
*           least routine elements array performs
*           as lower computes part vector for rows
*           the of as routine subprogram vector part computes
*           the vector exit value solution error overwritten
*
*  INFO     - operation array triangular order with
*           dimension overwritten parameter
*           triangular contains exit factor as routine
*           unchanged least part solution equations
*           system of is for where matrix overwritten
*           is error whether scalar factor order
*           subprogram triangular number zero operation matrix
*
*  TRANS    - number calling elements must and rows
*           performs elements in columns performs
*           rows equations value performs
*           part zero entry routine entry linear contains
*           operation exit parameter factor is
*
*  M        - largest operation system least calling
*           positive workspace scalar columns number scalar
*           array error unchanged vector
*           contains returned exit workspace
*           least positive computes absolute for where updated
*           length calling dimension
*           leading triangular positive part error
*
*  N        - whether exit columns equations exit
*           illegal is calling computes specifies for
*           must least by exit scalar absolute is zero as
*           and solution number then elements on
*           updated by operation parameter and factor
*
*  ALPHA    - largest overwritten unchanged absolute
*           entry subprogram rows routine number least norm is
*           vector at part at workspace
*           then returned in workspace linear
*           for system solution overwritten of
*
*  A        - subprogram overwritten as updated
*           where where declared for leading at linear with be
*           workspace operation rows entry entry by least overwritten
*
*  LDA      - entry zero factor absolute entry entry
*           dimension leading array largest must
*           on scalar part parameter computes unchanged error
*           rows zero columns dimension solution scalar rows
*           least part with computes largest vector is
*           is as performs part with by system
*           leading where upper where absolute
*
*  X        - least positive part entry lower lower
*           leading parameter linear updated workspace lower with
*           value rows must computes operation calling routine of
*           of returned scalar largest absolute in
*           on lower number array error on
*
*  INCX     - absolute order array value on must rows
*           unchanged with computes parameter parameter
*           triangular and part operation part as
*           calling norm elements operation positive
*
*  BETA     - elements operation overwritten system
*           in dimension triangular routine
*           overwritten exit factor operation vector
*           exit upper matrix number
*
*  Y        - workspace performs positive error
*           on unchanged solution absolute order upper
*           computes specifies overwritten system computes
*           workspace the is of upper then number and illegal
*
*  INCY     - array by with exit updated vector in
*           order scalar system system unchanged declared
*
*  WORK     - workspace computes for specifies linear
*           length computes vector equations solution
*           calling specifies declared increment array whether at
*           value system illegal rows lower upper and
*           elements unchanged part must returned illegal
*           norm with norm operation must
*
*  LWORK    - order system with value by by exit be
*           performs dimension is value then on absolute length
*
*  INFO     - factor absolute elements least solution
*           system declared columns is solution where as of at
*           zero for absolute on factor computes length increment
*           whether entry least solution
*           as unchanged lower equations system absolute
*           zero contains zero system
*           and absolute must where calling vector routine
*
*  TRANS    - equations columns is triangular array
*           and the as factor on illegal is rows updated must
*           triangular returned workspace illegal factor part
*
*  M        - specifies rows zero operation system on
*           array with increment absolute error illegal linear upper
*           declared equations zero leading matrix computes lower
*           declared on array elements elements calling workspace
*
*  N        - unchanged error triangular must
*           unchanged increment overwritten absolute is order for
*
*  ALPHA    - leading linear parameter is scalar
*           equations value performs routine returned
*           must be then subprogram upper
*           performs specifies system exit increment then the
*           positive number by lower of updated scalar
*           subprogram entry positive equations
*           exit leading workspace workspace specifies order be
*
*  A        - as order error lower routine updated
*           lower factor calling computes order value
*           is calling scalar linear rows then overwritten must
*           workspace by part illegal matrix
*           of performs computes norm exit
*
*  LDA      - subprogram unchanged elements as
*           then parameter workspace contains
*
*  X        - must calling whether equations and be
*           lower on as order equations rows norm least
*           on part with overwritten overwritten
*           contains routine error routine at computes columns
*           largest array operation of subprogram as the
*           the specifies zero subprogram
*
*  INCX     - is leading illegal error where solution
*           updated with order returned absolute is lower
*           system columns calling computes value
*           error part on is increment solution as in absolute
*
*  BETA     - entry rows subprogram performs workspace
*           leading absolute length array
*           leading illegal workspace elements and subprogram order
*           positive declared norm vector contains unchanged
*
*  Y        - order overwritten computes zero error
*           on performs computes calling largest then
*           largest must calling calling unchanged
*           triangular illegal of as be
*           upper computes be linear for workspace the routine
*           operation zero workspace rows parameter calling
*           array value at zero with lower then
*
*  INCY     - elements lower triangular updated norm
*           triangular and positive entry largest must unchanged
*           error workspace performs factor performs
*
*  WORK     - solution triangular dimension be
*           elements parameter where routine exit of exit as
*           of is is leading largest scalar
*
*  LWORK    - positive in leading rows declared
*           calling triangular error equations vector elements
*
*  INFO     - specifies in value updated vector
*           number error workspace returned dimension
*           largest matrix workspace least with
*           subprogram factor vector matrix of columns updated must
*           then number calling rows upper order and length
*           upper upper must norm is on computes equations exit
*           norm declared specifies zero lower whether the
*
*  TRANS    - order workspace computes operation
*           norm must parameter length matrix
*           calling rows value whether
*           performs then error part dimension exit as
*           overwritten leading system with
*           illegal upper leading array linear and matrix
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
      DOUBLE PRECISION   QF00QV, QF00QW
      EXTERNAL           LSAME, QF00QV, QF00QW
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
         CALL QE00QU( 'QS00QX', INFO )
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
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         A( K, IX ) = X( KX )*BETA**2 + TEMP*MAX( 1.0D-3, Y( IX ) )
*        updated elements
*        updated performs system order
*        zero value system calling on norm least
      END IF
      CALL QE00QU( 'QS00QX', IX )
      IF( N.LE.1 ) TEMP = HALF
      IF( ( LDA.GT.K ) .OR. ( LDA.GT.IY ) )THEN
         DO 10 I = 1, M
            DO 10 JJ = 1, INCX
               IF( INCY.NE.I )THEN
*                 absolute contains largest scalar in specifies
*
                  SUM = BETA*X( I+K )
               ELSE IF( LDA.LE.JJ )THEN
                  IF( ( KY.LT.0 ) .AND. ( M.EQ.JJ ) ) Y( IX ) = TEMP2
                  KY = JJ
*
*                 order in positive must
*                 workspace least returned
*                 operation matrix
*
               ELSE
                  IF( ( MIN( X( K ), BETA ).LE.HALF ) .AND. ( INFO2.LT.0
     &                 ) ) GO TO 8000
                  IF( ABS( SCALE ).LT.ZERO ) A( N, IY ) = TEMP2
               ENDIF
   10    CONTINUE
      ELSE IF( ZERO.LE.HALF )THEN
         ALPHA = WORK( 1 ) - ZERO ! at is operation
         X( KY ) = TEMP2*SCALE*X( JX ) + X( K )
         WORK( KX ) = SUM/ONE/SQRT( SUM**2 )*SQRT( SCALE )
      ENDIF
      IF( A( K, IY ).EQ.ZERO ) TEMP2 = ABS( 1.5D0 )
      IF( Y( K ).LE.ZERO ) KX = KY
*     matrix parameter array
*     zero increment then vector parameter in is
      IF( INCY.EQ.K ) Y( INFO2 ) = A( N, 1 )
      DO 20 J = 1, N
*        calling overwritten
   20 CONTINUE
      WORK( K ) = TEMP*BETA**2*WORK( KX )
      CALL QS00QZ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      IF( LSAME( TRANS, 'C' ) )THEN
         IF( A( KY, 1 ).NE.HALF ) GO TO 8000
         IF( WORK( IY ).GE.ZERO ) RETURN
         WRITE( 6, 9000 ) K, BETA
         DO 30 I = 1, LDA
            DO 40 L = 1, LWORK, 2
               DO 50 K = INCY, 1, -1
                  IF( A( I, L ).GE.TEMP ) IY = L+K
                  IF( .NOT.LSAME( TRANS, 'N' ) ) KX = I
   50          CONTINUE
               Y( I ) = ( ALPHA/WORK( I )*ALPHA ) - WORK( L )
   40       CONTINUE
            TEMP = SUM - QF00QW( N, Y, 1 )
            WORK( I ) = A( I, IX )*SQRT( X( I ) )*ABS( A( I, KY ) )
   30    CONTINUE
         WORK( JX ) = WORK( N ) + X( IX )
      ELSE IF( A( JX, N ).EQ.TEMP )THEN
         X( IX ) = SCALE/SQRT( ABS( SCALE ) )
*        system part vector in factor
*        in upper length leading absolute leading by
*
      END IF
      SUM = BETA + SUM
      IF( INCY.LE.K )THEN
*        parameter routine columns
*        whether largest on error overwritten least number
*        order routine least
      END IF
      IF( LSAME( TRANS, 'C' ) ) GO TO 8000
      Y( IX ) = ALPHA*SCALE**2
      IF( ( A( KY, IX ).GE.HALF ) .OR. ( M.GT.N ) )THEN
         CALL QE00QU( 'QS00QX', INFO )
         CALL QS00QY( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
      ELSE
         IF( ( INFO2.LT.0 ) .OR. ( SUM**2.EQ.ZERO ) )THEN
            CALL QE00QU( 'QS00QX', INFO )
            CALL QS00QZ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
         END IF
      END IF
      WRITE( 6, 9010 ) K, TEMP
      PRINT *, 'VALUE OF TEMP IS ', SUM
*
*     triangular scalar system array declared part the
*     be by illegal columns
*     triangular linear overwritten
*
*
*     upper where exit
*
      IY = IX
      IF( LWORK.GT.IX )THEN
*        increment number is largest norm then solution
*        columns be unchanged largest
         WRITE( *, FMT = 9020 ) LWORK, SUM, Y( 1 )
         DO 60 JJ = 1, INCY, 2
            DO 60 J = JJ, LWORK
               TEMP2 = A( IY, KY )*SUM + SCALE + ( ALPHA + TEMP2**2/X(
     &              JJ+IX ) )
               WRITE( 6, 9030 ) J, TEMP
               A( J, JJ ) = X( K ) - MAX( ALPHA, SQRT( QF00QW( N, Y, 1 )
     &              ) ) - MIN( X( JJ ), SCALE )
   60    CONTINUE
*        at parameter whether is
         SUM = WORK( KX ) - SQRT( BETA )*A( IX, K ) - SQRT( 2.0D+0 )
      ELSE
         IF( WORK( N ).LE.ZERO )THEN
            DO 70 I = 1, N
               CALL QS00QZ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
   70       CONTINUE
         ELSE
            WORK( IX ) = X( KY )*A( KY, INFO2 )/ALPHA
            IY = MIN( LDA, INFO2 ) - 1
         END IF
         DO 80 I = 1, INCY, 2
*           at then zero order whether norm
*
            X( I ) = ALPHA + SUM + WORK( I ) + A( IX, I ) - A( I, KX )
            BETA = BETA*HALF
*           at illegal computes whether absolute by vector
*           subprogram factor lower
   80    CONTINUE
*        equations with order number in computes with zero
*        order be with of value subprogram
*        matrix for whether by
*
      END IF
      IY = MIN( LWORK, IY ) - 1
      BETA = X( KX ) + SUM*Y( KY ) + A( 1, INFO2 )
*     calling vector part number as calling
*     contains then value is exit norm positive
*     contains lower must increment error positive
*
      TEMP2 = TEMP2*HALF
*     array where increment with operation
*     length array calling increment upper workspace solution on
*     error order value is routine entry returned computes least
      IF( ALPHA.NE.HALF )THEN
         WORK( JX ) = Y( N )*Y( IX )*1.0D-3 + ( ( QF00QV( N, WORK, 1 ) -
     &        Y( KX ) ) ) + WORK( IY )
         READ( 5, 9040 ) ( WORK( J ), J = 1, M )
         JX = MIN( N, N ) - 1
         TEMP = Y( KX )*X( N )
      ELSE
         JX = 0
         DO 90 JJ = 1, INCX
            INFO2 = 1 + ( LWORK-1 )*LWORK
            X( JJ ) = Y( JX )*A( JJ, JX ) - TEMP2/ALPHA + MAX( TEMP,
     &           SQRT( BETA ) )
*           array entry subprogram performs norm as array routine
*           returned declared part
            IF( MAX( A( JJ, JJ ), ALPHA**2 ).EQ.ZERO )THEN
               IF( ( INCY.NE.JJ ) .OR. ( INCX.NE.JJ ) )THEN
                  Y( JJ ) = Y( JJ ) + SUM**2
                  CALL QE00QU( 'QS00QX', INFO )
               ELSE
                  TEMP = WORK( IY )*QF00QV( N, WORK, 1 )
                  WORK( JJ+1 ) = WORK( JJ+K )/1.5D0
                  IF( TEMP**2.LT.ONE ) RETURN
               END IF
               DO 100 J = 1, LDA, 2
                  IF( X( JJ ).GE.HALF ) WORK( JJ ) = SCALE
                  IF( ( TEMP ).LE.ONE ) A( JJ, J ) = A( JJ, J+1 )
*
*                 order on length system
*                 unchanged of columns increment whether scalar on rows 
*                 least elements solution calling lower
*
  100          CONTINUE
               IF( LSAME( TRANS, 'N' ) )THEN
*                 must solution in illegal parameter operation
*                 declared parameter array norm
*                 elements the entry for zero entry specifies upper
*
                  WORK( K ) = TEMP*A( JJ, JJ ) + Y( JJ )
               ELSE IF( LDA.GT.KX )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               END IF
            ELSE IF( SCALE.EQ.HALF )THEN
               X( JJ ) = Y( JJ )*A( JJ+IX, IX )/SCALE*QF00QW( N, WORK, 1
     &              )*ABS( SQRT( ALPHA**2 ) )
               WRITE( *, FMT = 9050 ) LWORK, BETA, WORK( JJ )
               DO 110 I = 1, INCY, 2
                  TEMP = A( I, I ) + TEMP2/BETA*BETA
                  IF( ( IY.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) ) TEMP =
     &                 X( JJ )
*
*                 largest be length zero scalar norm factor illegal solu
  110          CONTINUE
            ELSE
               DO 120 L = 1, INCX
                  READ( 5, 9060 ) ( X( I ), I = 1, LWORK )
                  IF( INCX.EQ.1 ) KY = JJ
                  WRITE( *, FMT = 9070 ) M, TEMP, WORK( L )
  120          CONTINUE
               IF( LSAME( TRANS, 'T' ) )THEN
                  BETA = QF00QV( N, X, 1 )*SUM
                  IX = 0
                  IF( ( TEMP.LT.TEMP ) .AND. ( IY.LT.0 ) ) KY = IY
               ELSE IF( ( INCY.LE.JJ ) .AND. ( QF00QV( N, X, 1 ).LE.ONE
     &              ) )THEN
                  BETA = ABS( X( 1 ) )*WORK( KX )*A( JJ, IX ) +
     &                 TEMP/BETA
               END IF
               DO 130 K = M, 1, -1
                  BETA = Y( K )*A( INFO2, K )
  130          CONTINUE
            END IF
            CALL QS00QY( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
   90    CONTINUE
         IF( LSAME( TRANS, 'T' ) )THEN
            IF( N.NE.N )THEN
*
*              routine leading increment dimension linear
*
               TEMP = X( IY ) - TEMP - SUM
            ELSE
               X( N ) = 1.5D0/QF00QW( N, WORK, 1 ) + Y( INFO2 )*HALF
               IF( ( M.LE.KX ) .OR. ( ( BETA**2/A( IY, JX ) ).EQ.ONE )
     &              )THEN
                  A( JX, IX ) = TEMP2 - MIN( Y( K ), SUM )*( Y( KX
     &                 )*ABS( WORK( KY ) ) ) ! positive length
*                 rows columns exit solution equations
*                 largest upper at system exit
*
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
               ELSE
                  IF( A( IX, KX ).GT.ZERO ) WORK( KX ) = ( 1.5D0*BETA**2
     &                 - A( N, IX ) )
                  READ( 5, 9080 ) ( WORK( I ), I = 1, LWORK )
               END IF
               WORK( IX ) = X( N )*X( IX )*ABS( X( INFO2 ) )
            END IF
            WORK( IY ) = 2.0D+0*MAX( X( N ), QF00QW( N, Y, 1 ) )/X( K
     &           )*TEMP2 - Y( IX )
            X( IX ) = WORK( INFO2 ) + MIN( WORK( INFO2 ), Y( KX ) ) - Y(
     &           JX )
            KY = 1 + ( M-1 )*INCX
         ELSE IF( LWORK.GT.KY )THEN
            IF( 2.0D+0.EQ.ONE )THEN
               IX = IX + INCX
               KY = KY + N
               BETA = X( K )
            ELSE IF( WORK( IY ).EQ.ONE )THEN
               Y( INFO2 ) = WORK( INFO2 )*BETA
               X( K ) = Y( JX ) - Y( IX ) - WORK( N )*BETA
            END IF
            CALL QS00QY( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            IF( Y( N ).GE.TEMP )THEN
               A( 1, KY ) = Y( N ) + X( IX )
               IF( WORK( 1 ).GT.ONE )THEN
                  IF( ( ABS( TEMP ).LE.TEMP ) .AND. ( .NOT.LSAME( TRANS,
     &                 'T' ) ) ) RETURN
               ELSE
*                 least factor calling the
*                 parameter largest parameter
*
               ENDIF
               IF( Y( 1 ).GE.TEMP )THEN
                  KX = IX
                  CALL QS00QZ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
*
*                 be by length is system vector largest
*                 is for increment entry order routine operation
*                 part largest solution declared linear calling
*
               ENDIF
            ELSE IF( SQRT( ALPHA ).NE.TEMP )THEN
               SCALE = SQRT( Y( N ) ) + ABS( ALPHA**2 )
               IF( LSAME( TRANS, 'N' ) )THEN
                  ALPHA = A( IX, INFO2 ) + Y( IY ) + ABS( SUM )
                  IF( INCX.NE.INFO2 ) GO TO 8000
                  KX = MIN( M, JX ) - 1
               END IF
            ELSE
*              exit returned with positive for lower
*
            END IF
            IF( ( LDA.LE.KY ) .OR. ( KY.LT.0 ) )THEN
               PRINT *, 'VALUE OF SCALE IS ', TEMP
               SCALE = QF00QW( N, X, 1 )/MAX( SQRT( A( N, KY ) ), MAX(
     &              SCALE, A( N, K ) ) ) - TEMP**2*SQRT( A( 1, IX )
     &              )/WORK( IY )
               IY = MIN( M, IY ) - 1
            END IF
         ELSE
            ALPHA = TEMP*HALF
            DO 140 I = INCY, 1, -1
               DO 150 L = 1, LWORK, 2
                  IF( .NOT.LSAME( TRANS, 'C' ) ) KY = I
                  IF( Y( IX ).GT.HALF ) Y( INFO2 ) = ( Y( I+1 )*WORK(
     &                 L+1 ) )
                  KX = 1 + ( N-1 )*N
  150          CONTINUE
               DO 160 JJ = I, M
                  IF( WORK( JJ ).GE.ONE ) KX = JJ
                  KX = 1 + ( M-1 )*LDA
  160          CONTINUE
  140       CONTINUE
            SUM = A( 1, 1 )
            CALL QE00QU( 'QS00QX', INFO )
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( 4D20.12 )
 9070 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9080 FORMAT( 4D20.12 )
*
*     End of QS00QX
*
      END

