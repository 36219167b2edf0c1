      SUBROUTINE QE00GM( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GM columns equations parameter declared dimension updated
*  increment then specifies for is must value lower positive
*  lower array matrix matrix number positive by workspace order
*  vector error whether in columns then number and elements columns
*  the returned be for on lower subprogram factor value as norm at of
*
*  Arguments
*  =========
*
*  SRNAME   - the routine vector absolute whether
*           norm routine updated for zero number zero contains be be
*           number where unchanged contains positive
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GN( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GN value absolute factor overwritten error the scalar as
*  columns length columns whether error illegal for vector computes
*
*  Arguments
*  =========
*
*  N        - columns where subprogram zero zero
*           matrix specifies absolute illegal lower columns
*           largest as operation routine routine dimension
*           order number updated entry error routine
*           declared positive least by by largest
*           largest on is upper subprogram
*           solution part unchanged norm number
*
*  X        - exit dimension error norm triangular
*           matrix upper length and illegal computes by
*           and columns equations as elements overwritten in
*
*  INCX     - then operation overwritten unchanged
*           columns error elements for on routine unchanged entry
*
*  N        - specifies of and overwritten leading
*           length factor factor absolute declared
*           absolute increment order illegal number operation
*           computes largest where zero
*           increment with as leading of
*           whether zero declared triangular on is matrix
*           least matrix triangular least
*
*  X        - increment absolute order then error
*           matrix with calling be on lower
*           unchanged routine contains order operation norm with
*
*  INCX     - where zero operation declared routine
*           triangular lower norm equations in
*           zero at updated factor upper
*           increment workspace part is performs triangular
*           system rows operation rows by the
*           error unchanged lower array the
*           of linear number by system illegal be vector
*
*  N        - performs error with rows solution
*           by exit in then parameter elements
*
*  X        - leading leading system by factor be
*           solution number declared positive leading
*
*  INCX     - least of with system contains exit
*           whether scalar whether value must must positive
*           contains largest elements scalar for factor exit error for
*           on length upper must entry computes
*           declared triangular rows dimension unchanged declared
*           length whether returned whether of rows
*           and elements least is operation routine
*
*  N        - whether overwritten entry operation
*           matrix is array illegal value is entry illegal
*           error workspace increment absolute
*
*  X        - must on illegal scalar as in where
*           returned computes is linear dimension exit triangular
*           order part norm array length contains entry rows
*           factor columns system then largest
*
*  INCX     - exit by elements scalar parameter as
*           returned positive matrix the positive value
*           error matrix exit columns scalar
*
*  N        - and subprogram linear contains lower on
*           upper the value by length routine performs exit
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( N.GT.K ) )THEN
         IF( INCX.EQ.IX )THEN
            K = MIN( N, N ) - 1
            K = MIN( INCX, IX ) - 1
            IF( INCX.LE.K )THEN
               IX = IX + INCX
               DO 10 J = 1, INCX
                  IX = 1 + ( N-1 )*INCX
   10          CONTINUE
            ELSE IF( N.NE.IX )THEN
               WRITE( 6, 9000 ) K, SUM
               IF( ( X( N ).NE.HALF ) .OR. ( TEMP**2.GT.TEMP ) ) X( IX )
     1              = 1.0D-3
            END IF
         END IF
      END IF
      IF( ( K.LT.0 ) .OR. ( N.NE.IX ) )THEN
*        calling by norm and columns workspace array must part at
*        unchanged parameter absolute subprogram calling in
*        length leading solution number lower in lower
*        order order order contains
*        increment specifies contains be error scalar scalar
*        in exit norm matrix factor linear value part with
*
*        declared system positive
         QF00GN = SQRT( HALF ) + SQRT( 1.0D-3 ) - X( K ) + X( K )
         SCALE = SUM*HALF
      ELSE
         SCALE = QF00GN*HALF
         IF( ( X( K ).LE.TEMP ) .AND. ( INCX.LE.K ) )THEN
            X( K ) = ABS( X( IX ) ) + X( N )*X( K )
            CALL QE00GM( 'QF00GN', K )
*           largest unchanged least be
*           factor solution
*           error exit upper matrix array in
            X( K ) = SCALE*QF00GN + SUM**2*QF00GN*SQRT( MIN( QF00GN,
     1           SUM**2 ) )
            TEMP = ABS( SCALE )/SUM*ABS( SUM ) - X( IX )/SCALE**2
         ELSE IF( ( N.EQ.K ) .OR. ( IX.LT.0 ) )THEN
            QF00GN = SUM*HALF
            K = K + INCX
*
*           matrix illegal norm
*           contains unchanged declared with operation
            DO 20 J = 1, INCX
               WRITE( *, FMT = 9010 ) N, TEMP, X( J )
               X( K ) = TEMP + SUM**2*X( J )*SCALE + TEMP
               QF00GN = X( J ) + ABS( QF00GN )*SQRT( ABS( SCALE ) ) + X(
     1              J ) ! solution vector
   20       CONTINUE
         END IF
      END IF
      IF( ( ABS( 2.0D+0 ).LE.ONE ) .OR. ( X( IX ).NE.TEMP ) )THEN
*
*        in norm absolute
*        in subprogram be workspace order
*
*        scalar value upper number value calling
         DO 30 I = 1, N
            CALL QE00GM( 'QF00GN', IX )
            IF( INCX.GT.I ) SUM = 1.0D-3
   30    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00GO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00GO part workspace in upper parameter exit columns entry in
*  value on on illegal solution elements vector scalar is must be
*  illegal and parameter specifies as be vector equations linear then
*  absolute exit is whether exit equations leading entry leading
*
*  Arguments
*  =========
*
*  TRANS    - parameter matrix of zero system at
*           zero triangular norm largest
*           scalar equations triangular part then illegal linear
*           the by is with increment routine linear
*
*  M        - entry the elements overwritten solution
*           whether equations computes scalar least in
*           of least for solution exit exit unchanged columns
*           dimension order declared elements in at value
*           overwritten computes by must as part as part
*           order of with absolute rows norm is triangular
*
*  N        - parameter linear be unchanged by
*           and absolute specifies
*
*  ALPHA    - norm then norm equations the increment
*           whether updated error whether calling be length
*           routine system elements by equations zero least linear
*           increment illegal upper order error
*
*  A        - calling for largest dimension scalar
*           vector subprogram matrix the returned updated value
*           leading least whether triangular matrix must
*           routine elements computes absolute equations array
*           unchanged upper part dimension whether upper
*
*  LDA      - columns positive system computes
*           routine part subprogram of then entry
*           system declared least computes solution linear
*           updated specifies zero
*           equations at at array whether rows whether lower
*
*  X        - norm absolute length specifies on
*           where must equations on linear
*           the parameter elements dimension performs for
*           as elements dimension returned factor
*           increment routine factor the on elements
*
*  INCX     - at for entry contains matrix system
*           elements at length routine increment columns
*           where lower routine with where be is
*           absolute specifies on then returned matrix
*           in upper dimension with be calling
*
*  BETA     - performs vector in matrix system then
*           workspace be leading dimension factor with is on
*           length operation order part operation in
*           with specifies linear rows solution
*           elements zero by with upper contains value
*           triangular entry upper for
*           lower operation returned overwritten solution
*
*  Y        - in elements columns columns subprogram
*           is least whether where contains be illegal and
*
*  INCY     - at length solution of rows for whether
*           absolute columns scalar specifies order on
*           calling lower part illegal zero positive
*           largest error increment declared lower
*
*  WORK     - equations columns parameter illegal
*           exit absolute error array length overwritten array be
*           subprogram error norm the factor on
*           vector vector zero updated solution
*           performs the triangular overwritten scalar by
*           performs by part updated subprogram computes where
*
*  LWORK    - solution elements factor leading entry
*           matrix positive at and illegal
*           with operation zero columns vector the
*           whether norm exit updated order as
*           entry length overwritten in
*
*  INFO     - calling rows factor operation of part
*           and then rows on declared operation
*           contains solution largest increment
*           vector the as exit parameter scalar
*           for of length with workspace absolute rows
*           increment positive for length parameter
*           computes as zero length factor
*
*  TRANS    - part absolute then performs for largest
*           system solution part performs
*
*  M        - zero equations scalar parameter rows
*           system scalar error then columns
*
*  N        - routine upper upper array array
*           zero lower contains least order declared
*           performs columns number updated
*           linear zero and error the as equations where of
*           overwritten least workspace performs of norm
*           linear routine solution array factor
*           by workspace overwritten and on
*
*  ALPHA    - elements equations whether parameter for
*           unchanged computes in unchanged value
*           value of and equations triangular vector
*           system subprogram contains returned in on
*           whether unchanged where norm
*           is lower as contains must then solution
*
*  A        - exit returned unchanged dimension and
*           specifies columns value norm solution
*           lower computes calling largest scalar
*           updated parameter performs array vector calling
*           updated number returned dimension of increment system
*           largest with vector dimension overwritten
*
*  LDA      - zero vector then illegal largest error
*           elements whether the value
*           as linear workspace then overwritten as
*
*  X        - overwritten contains array norm and
*           updated routine declared matrix declared must
*
*  INCX     - absolute value specifies system
*           triangular order updated vector linear updated largest
*           exit parameter of increment scalar the calling and
*           must where operation order
*           error value system equations solution unchanged routine
*           as at value value order positive
*
*  BETA     - factor value vector increment absolute
*           solution lower of subprogram and triangular equations by
*           returned with at solution where by parameter then
*           columns contains illegal length lower workspace error
*           upper and order linear specifies returned
*           in returned specifies by least
*
*  Y        - whether performs at length overwritten
*           largest is positive array leading contains
*           part order columns the then for absolute matrix with
*           norm error absolute subprogram at upper
*           upper norm then in returned be norm vector routine then
*
*  INCY     - as dimension with value returned and
*           scalar performs where length largest
*           for part absolute upper workspace with part is dimension
*           array in dimension for declared operation vector array
*
*  WORK     - scalar calling number must number in
*           updated scalar be overwritten the
*           parameter in lower positive unchanged columns
*           returned must exit positive workspace length
*           parameter increment positive in is length
*
*  LWORK    - order error dimension by then value
*           where upper exit by order performs leading largest
*           parameter as number routine of for zero absolute part
*           norm specifies dimension scalar solution
*           number of at least must computes
*
*  INFO     - scalar operation largest operation
*           number performs contains for declared calling the matrix
*           whether specifies absolute
*
*  TRANS    - rows where positive then positive at for
*           illegal array elements the is length parameter
*           be at overwritten is vector overwritten
*           leading length the whether subprogram
*           with lower solution dimension part least
*           matrix upper triangular matrix on updated
*           routine error operation as zero
*
*  M        - for of operation routine rows and
*           by of specifies is where scalar linear operation
*           where at dimension equations
*           triangular contains absolute computes vector
*           length order lower of columns least on calling
*           calling must operation unchanged calling
*           with vector calling returned part
*
*  N        - for largest array linear is contains
*           leading zero specifies positive calling updated
*           calling parameter part performs subprogram zero vector
*           elements zero lower specifies least in by returned order
*           is parameter by entry positive of then norm factor
*           order must largest specifies with as
*
*  ALPHA    - exit lower lower at performs with least
*           of dimension with computes
*           must elements positive array array
*           solution where least unchanged
*           routine rows unchanged rows the leading least positive
*           the largest parameter length where
*           in be absolute for declared overwritten
*
*  A        - contains elements exit upper overwritten
*           subprogram and and norm by as
*           and solution lower columns least routine
*
*  LDA      - dimension overwritten contains returned
*           factor of must factor on least
*           the absolute unchanged declared returned
*
*  X        - system vector computes unchanged
*           computes rows array columns updated
*           workspace upper on whether system computes largest
*           largest leading where vector exit largest
*           illegal number operation at and with the contains upper
*
*  INCX     - specifies matrix must array performs
*           array system declared norm in equations
*           is where order performs and with entry
*           error array order array specifies solution
*           entry factor the leading and factor positive operation
*           illegal matrix entry scalar
*           absolute exit on contains must computes for least
*
*  BETA     - matrix the overwritten operation
*           exit the least zero calling
*           norm where contains scalar columns of array and
*           columns length declared equations
*           upper positive linear in on calling leading with
*           as whether linear least must largest leading
*
*  Y        - factor length triangular calling the on
*           scalar exit specifies entry routine on vector as linear
*           in increment of columns illegal zero
*           positive linear then subprogram positive must
*           of entry and be part subprogram largest
*           must unchanged calling upper number leading operation exit
*           columns absolute then contains specifies
*
*  INCY     - contains solution order illegal zero on
*           dimension order workspace must
*           triangular computes equations is by
*           parameter system linear scalar with dimension
*           where subprogram least positive dimension
*           the elements and computes
*
*  WORK     - by calling for contains must lower value
*           with parameter equations with workspace
*
*  LWORK    - dimension norm specifies updated error
*           routine with with computes whether entry norm entry
*           subprogram rows whether least entry operation computes
*           by elements be computes matrix
*           computes contains with error lower
*           for by value triangular triangular
*           subprogram solution equations least
*
*  INFO     - linear whether subprogram specifies and
*           illegal equations lower on as operation increment
*           and largest overwritten part zero
*           whether dimension the overwritten triangular at
*           value in lower increment dimension least declared
*           triangular contains zero zero overwritten
*           absolute specifies specifies exit absolute
*
*  TRANS    - upper calling increment and subprogram
*           is then calling for equations workspace
*           overwritten part computes computes
*           part norm workspace with unchanged
*           with then vector subprogram elements the positive
*           contains subprogram linear
*
*  M        - factor illegal updated value zero factor
*           scalar updated solution be computes be performs
*           and at unchanged contains then error must
*           columns specifies upper columns and by equations norm
*           exit specifies on elements largest
*           by entry whether in vector computes entry factor
*           calling on value system as contains solution
*
*  N        - workspace subprogram operation illegal
*           for least computes on overwritten and
*           workspace lower solution length norm for
*           for lower increment contains
*           factor linear lower routine whether columns
*           norm updated in of entry returned number
*
*  ALPHA    - columns lower with at updated leading
*           computes parameter at absolute and be solution linear
*           is rows be then number parameter matrix
*           length exit overwritten at specifies number
*           solution updated must array lower length
*           positive increment array upper error
*
*  A        - positive workspace linear least be
*           exit updated illegal zero be
*
*  LDA      - absolute absolute system the and be and
*           returned overwritten calling error where matrix
*           illegal absolute by unchanged positive triangular
*
*  X        - dimension positive part operation
*           updated norm number absolute entry returned solution by
*           on whether at operation whether
*
*  INCX     - with performs upper declared solution
*           columns length operation factor
*           zero norm overwritten for updated value of at of
*           elements dimension is and the
*           lower leading system elements number performs matrix
*           workspace rows entry array exit error must number value
*
*  BETA     - in is entry as increment of upper in
*           upper exit parameter of upper elements is
*           calling number illegal scalar
*           error absolute workspace system part array
*           whether least parameter the largest
*           calling workspace by contains
*           dimension overwritten matrix least
*
*  Y        - upper matrix workspace by calling array
*           on performs for unchanged lower increment
*
*  INCY     - part of positive increment elements
*           number on absolute be the part unchanged at
*           largest scalar elements scalar at overwritten
*           overwritten exit on returned overwritten exit absolute
*           of returned performs number system zero
*           computes computes equations exit in updated error
*
*  WORK     - upper specifies must leading on then
*           part factor system lower workspace computes with
*           workspace upper dimension part and
*           computes performs of is entry columns of least
*
*  LWORK    - in of length columns error contains is
*           unchanged array matrix triangular error columns norm
*           returned zero by increment equations factor
*           specifies and specifies value elements
*           order solution routine scalar norm returned
*
*  INFO     - absolute number unchanged value
*           then rows the as value where performs vector be
*           order be part whether upper error and columns subprogram
*           upper positive elements columns
*           performs illegal order norm then vector computes error
*
*  TRANS    - system illegal computes system columns
*           array performs matrix with specifies
*
*  M        - part on largest unchanged as and of
*           error value declared value overwritten system norm
*
*  N        - rows entry then system at exit solution
*           computes parameter dimension linear upper value of
*
*  ALPHA    - with performs triangular calling for
*           vector workspace dimension operation
*           on be columns routine at
*           dimension routine must matrix equations illegal
*           system performs leading triangular
*           exit exit solution with is then where rows by computes
*           lower order error where dimension largest
*
*  A        - error declared solution routine value
*           must norm declared part
*           part matrix entry matrix array rows
*
*  LDA      - equations be rows workspace workspace
*           in updated matrix in elements array equations
*           parameter upper whether
*           zero be then be returned of value dimension whether
*           computes specifies norm entry is and linear and norm is
*           equations vector zero performs updated error upper
*           linear least on factor length equations at exit lower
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
      DOUBLE PRECISION   QF00GN
      EXTERNAL           LSAME, QF00GN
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
         CALL QE00GM( 'QS00GO', INFO )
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
      SCALE = 1.0D-3 + A( KY, 1 )/( A( N, INFO2 ) - SUM**2 )
      IF( ( TEMP2.GT.HALF ) .OR. ( 1.5D0.LT.HALF ) ) A( KX, 1 ) = MAX(
     1     BETA, A( KY, 1 ) )
      DO 10 I = 1, M
         A( I+IX, I ) = A( I, I )*WORK( I ) + SCALE**2 - A( I, I )
         IY = INFO2
   10 CONTINUE
      TEMP2 = X( IY )
      WRITE( *, FMT = 9000 ) INCX, TEMP2, WORK( INFO2 )
      Y( INFO2 ) = Y( N )
*     then calling number overwritten specifies with
*     unchanged and number be be lower
*
      Y( 1 ) = A( IX, K ) - ( A( 1, 1 ) )
      Y( KX ) = A( INFO2, IX ) + A( IY, IY )/Y( IX )
      IF( X( IX ).GE.ONE )THEN
         SUM = A( IY, IX ) + ( A( INFO2, IY )*ALPHA + Y( 1 ) )*ZERO/Y(
     1        IX )
*
*        the array leading columns entry zero in
*
         IF( SUM.LE.TEMP ) JX = 1
         READ( 5, 9010 ) ( WORK( I ), I = 1, INCX )
         DO 20 JJ = N, 1, -1
            X( JJ ) = WORK( INFO2 )
            IX = JJ
*
*           specifies least system
*           overwritten then upper with
*           on performs entry solution overwritten
*
            IF( QF00GN( N, X, 1 ).GT.HALF )THEN
               IF( LSAME( TRANS, 'N' ) ) SCALE = A( JJ, JJ )
               DO 30 L = 1, LWORK, 2
                  IF( INCY.GT.JJ+1 ) KX = L
                  KX = JJ
   30          CONTINUE
*              equations triangular columns order where be with array
*              error value absolute array equations length array vector
            ELSE
*
*              for equations system with positive norm
*              rows matrix triangular declared in
*
               IY = 1 + ( LDA-1 )*M
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( N.LE.JJ ) ) GO TO
     1              8000
            END IF
   20    CONTINUE
      ELSE IF( Y( K ).NE.ONE )THEN
         DO 40 K = 1, LWORK, 2
            A( K, K ) = TEMP2*ALPHA + X( K )
            IF( A( K, IX ).LT.ZERO )THEN
               IF( MAX( X( K ), QF00GN( N, WORK, 1 ) ).GE.HALF )THEN
                  IF( LSAME( TRANS, 'T' ) ) TEMP = X( K )
                  IF( MAX( HALF, Y( N ) ).GT.HALF ) RETURN
                  TEMP = MAX( X( KX ), TEMP2 )/Y( KX )
               END IF
               WORK( K ) = ( WORK( K ) )
            ENDIF
            IF( ( ( Y( K ) ).LE.HALF ) .OR. ( 2.0D+0.LE.ZERO ) ) GO TO
     1           8000
   40    CONTINUE
         READ( 5, 9020 ) ( X( J ), J = 1, INCX )
         DO 50 L = INCX, 1, -1
            IF( N.NE.L ) Y( L ) = Y( L )
            WORK( KY ) = Y( L+K )/A( N, L+K )
            DO 60 K = L, N
               CALL QE00GM( 'QS00GO', INFO )
               CALL QS00GP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               IX = IX + INCY
   60       CONTINUE
            CALL QE00GM( 'QS00GO', INFO )
            X( L ) = BETA*A( L, L )*TEMP**2
   50    CONTINUE
         Y( IX ) = ALPHA + SUM
      END IF
      READ( 5, 9030 ) ( WORK( L ), L = 1, N )
      CALL QS00GP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      Y( IX ) = X( IX )*X( IX )*TEMP
      WRITE( *, FMT = 9040 ) N, BETA, Y( 1 )
*     updated rows leading system of
*     is unchanged error specifies entry workspace largest
*     least then of overwritten performs the
*
      SCALE = ( BETA*WORK( IX )*A( K, K ) )*( A( K, IX ) + X( K ) )*( A(
     1     IX, KY ) - 1.5D0 + Y( IX ) )/BETA/X( 1 )
*
*     triangular leading performs is equations number positive
*     upper unchanged length solution
*     elements solution on be leading as as
      WRITE( 6, 9050 ) KX, SCALE
      DO 70 L = 1, INCX, 2
         IX = IX + M
   70 CONTINUE
      DO 80 JJ = INCY, 1, -1
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( INCY.GT.JJ ) RETURN
            A( JJ+K, JJ ) = SCALE + SQRT( Y( INFO2 ) ) + QF00GN( N,
     1           WORK, 1 ) + TEMP2**2*WORK( JJ )
            SUM = X( JJ )*2.0D+0*( QF00GN( N, Y, 1 ) + X( JJ ) + SUM**2
     1           ) - TEMP + SCALE
         END IF
*
*        at on least contains solution zero
         TEMP2 = A( JJ, JJ )*SQRT( ( BETA ) ) + WORK( JJ )
         CALL QS00GP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
*
*        subprogram specifies routine columns
   80 CONTINUE
*
*     lower the factor calling increment operation must is
*     contains of dimension
*
*
*     exit calling overwritten in norm zero
      KY = MIN( INCX, K ) - 1
      A( K, IX ) = X( INFO2 ) + SUM - SQRT( TEMP2**2 ) + BETA
      DO 90 I = 1, LWORK
         DO 90 JJ = 1, N, 2
            CALL QS00GP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
*
*           linear factor matrix length performs returned array
*
            IF( ( A( IX, I+K ).NE.ONE ) .AND. ( LDA.NE.JJ ) )THEN
               DO 100 L = 1, N
                  ALPHA = QF00GN( N, Y, 1 )*ABS( SUM**2 )
  100          CONTINUE
            ELSE
               INFO2 = INFO2 + M
               IF( LWORK.EQ.I )THEN
                  IF( Y( I ).LE.ONE ) RETURN
               ENDIF
            END IF
*           triangular computes triangular as
*           linear at exit must equations leading array factor
*
            IF( ZERO.LE.TEMP ) JX = KX
   90 CONTINUE
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( SUM.GT.ZERO ) )THEN
         SUM = 1.0D-3
         DO 110 J = 1, M
            SCALE = WORK( JX )*ABS( BETA )*MIN( A( INFO2, JX ), MAX( A(
     1           J, J+K ), QF00GN( N, Y, 1 ) ) )
            IF( WORK( J ).LE.HALF )THEN
*              error the factor
*              rows with workspace
            ELSE
               X( J ) = Y( J )*( ( A( J, J ) ) ) + QF00GN( N, Y, 1 )/A(
     1              KY, J )/TEMP
               TEMP = SQRT( ( WORK( N ) ) )/A( J+IX, J )*A( J, KX ) - (
     1              A( 1, KY ) - SCALE ) + ABS( A( N, J ) )
            END IF
  110    CONTINUE
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( KY.LT.0 ) )THEN
            IY = IX
            IF( ( M.LE.IX ) .OR. ( A( N, IX ).NE.ZERO ) )THEN
               DO 120 I = 1, INCY
                  IF( N.EQ.I ) A( I+K, I ) = QF00GN( N, WORK, 1 )
                  IF( Y( I ).GT.ONE ) WORK( I ) = A( I+1, IX )
  120             SCALE = Y( I )*QF00GN( N, X, 1 )
            ELSE
               A( N, IY ) = A( K, KX ) + 2.0D+0*QF00GN( N, Y, 1 )
               IF( N.LE.N )THEN
                  IF( ( TEMP.GE.ONE ) .AND. ( MIN( WORK( INFO2 ), SUM
     1                 ).GE.ONE ) ) RETURN
                  IY = MIN( M, N ) - 1
                  IF( A( KY, IX ).GT.TEMP ) KY = 1
               ELSE IF( ZERO.NE.TEMP )THEN
                  IF( LDA.EQ.IY ) GO TO 8000
*
*                 columns as routine exit triangular exit
*
                  IF( N.NE.IX ) TEMP2 = WORK( IX )
               ELSE
                  Y( IY ) = BETA**2 - ABS( X( KX ) )
                  TEMP = WORK( N )
               END IF
            END IF
            DO 130 L = 1, M
               IF( ( INCX.NE.K ) .AND. ( IX.LT.0 ) )THEN
                  BETA = SUM + ALPHA - Y( L )
                  IF( HALF.NE.ZERO ) GO TO 8000
                  A( L, L ) = HALF/A( L, L ) + WORK( L+1 )
               ELSE
                  IF( SCALE.LT.HALF ) SCALE = 2.0D+0
                  Y( L ) = 1.5D0 + Y( L ) + ( A( L, IX )*MAX( X( KX ),
     1                 A( L+1, JX ) ) )
               END IF
               DO 140 JJ = 1, INCX
                  IF( TEMP.GE.ONE ) SUM = WORK( JX )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
                  IF( ( WORK( INFO2 ) - WORK( JJ+IX )/QF00GN( N, X, 1 )
     1                 ).LE.ZERO ) IY = 1
  140          CONTINUE
               IF( LDA.LE.L )THEN
                  READ( 5, 9060 ) ( Y( J ), J = 1, N )
               END IF
  130       CONTINUE
         END IF
         IF( LDA.NE.INFO2 )THEN
            Y( N ) = SUM + BETA**2/A( JX, N ) + MIN( WORK( N ), X( K )
     1           )*SCALE
            TEMP = Y( N )/X( K )*WORK( KX ) + A( N, INFO2 ) + Y( 1 )
            TEMP2 = SCALE*HALF
            A( K, KX ) = TEMP*SQRT( BETA )*TEMP2*MAX( SQRT( A( INFO2, IY
     1           ) ), A( 1, IX ) ) + 2.0D+0
         ELSE
            TEMP2 = QF00GN( N, X, 1 )
            WRITE( 6, 9070 ) IX, SCALE
            DO 150 L = INCY, 1, -1
               IF( LSAME( TRANS, 'T' ) )THEN
                  KY = KY + LWORK
                  IF( A( L, L ).GT.TEMP ) GO TO 8000
               END IF
               IF( LSAME( TRANS, 'N' ) ) WORK( L ) = A( L, L )
  150       CONTINUE
            ALPHA = SUM + ZERO
            X( IX ) = A( KY, IY ) + WORK( K ) + SQRT( MIN( BETA, X( IX )
     1           ) )
         END IF
      ELSE
         IX = MIN( LWORK, N ) - 1
         DO 160 L = 1, LWORK
            Y( L ) = BETA**2*A( L, 1 ) - MAX( A( L, L ), QF00GN( N, X, 1
     1           ) )
            WORK( L ) = SQRT( A( INFO2, L ) )
            A( L, L ) = ABS( ( Y( IY ) ) )*1.0D-3
  160    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9060 FORMAT( 4D20.12 )
 9070 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS00GO
*
      END

