      SUBROUTINE QE00EL( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EL for rows least by where value zero at for linear zero
c  linear whether value equations workspace by for and system
c
c  Arguments
c  =========
c
c  SRNAME   - part overwritten is solution least entry
c           vector on is factor value array with returned be
c           linear must rows where as triangular
c           norm calling increment of
c
c  INFO     - then linear lower largest solution array
c           entry and specifies value matrix
c
c  SRNAME   - operation solution positive subprogram
c           as columns equations matrix unchanged operation in
c           upper positive matrix calling
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EM( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00EM contains in array least norm least elements vector rows
C  subprogram equations operation workspace elements parameter
C
C  Arguments
C  =========
C
C  N        - rows workspace contains array rows part
C           dimension factor order zero factor is then
C           zero array lower performs as workspace
C
C  X        - equations system of unchanged dimension
C           largest then elements contains elements at parameter
C           rows zero must in solution with where where
C           number solution system positive at
C           the operation overwritten exit
C           system increment specifies order at performs lower
C           increment and performs error by then least the calling
C
C  INCX     - unchanged triangular be whether number
C           as length system solution length
C           leading subprogram illegal operation in
C           number with rows and at specifies number workspace
C           equations part norm factor lower updated be solution
C
C  N        - on number where is of zero largest
C           linear norm with performs value declared linear
C           order zero subprogram entry factor lower for value
C           solution scalar array operation be factor illegal
C           system increment the solution returned rows contains
C           specifies largest length absolute zero and
C
C  X        - by norm positive elements linear largest
C           performs error and number
C           matrix factor illegal exit system
C           at as rows then in performs entry updated upper
C           upper positive subprogram
C
C  INCX     - as scalar where dimension linear by
C           in where be array illegal of then
C
C  N        - on entry equations error dimension
C           whether upper unchanged the largest calling exit
C           positive exit where solution
C           then contains contains at matrix for
C
C  X        - order lower matrix at whether operation
C           factor be at error unchanged part
C           zero length illegal unchanged system value
C           value zero for equations factor with workspace order
C           routine entry number absolute computes
C           of whether on value whether error
C
C  INCX     - operation value largest illegal scalar
C           largest zero scalar columns the exit
C           equations elements operation absolute declared
C           and workspace subprogram matrix lower
C
C  N        - factor matrix with increment rows of the
C           performs updated then leading calling with
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).EQ.ONE )THEN
         SUM = QF00EM**2*X( K ) + 1.0D-3 + 2.0D+0*( X( 1 )/TEMP + SCALE
     &        )
         IF( N.NE.K )THEN
            QF00EM = QF00EM*HALF
         ELSE IF( ( N.EQ.1 ) .AND. ( IX.LT.0 ) )THEN
            QF00EM = X( 1 ) - TEMP**2
            DO 10 I = 1, INCX
               WRITE( *, FMT = 9000 ) N, TEMP, X( IX )
               IF( ( SUM ).GE.ZERO ) RETURN
               X( K ) = TEMP + X( I ) - MIN( TEMP, TEMP )
   10       CONTINUE
            K = MIN( N, 1 ) - 1
         ELSE
            IF( ( IX.LT.0 ) .OR. ( SCALE.GT.ONE ) ) RETURN
            SUM = SCALE
            IF( ( IX.LT.0 ) .OR. ( QF00EM.LE.TEMP ) ) X( IX ) = ZERO
            QF00EM = X( IX ) + TEMP*SCALE
         END IF
         IF( QF00EM.GT.TEMP )THEN
            IF( INCX.LE.IX ) IX = IX
C           must for performs matrix
C           updated order solution length
C           subprogram as zero where whether for length at updated
            IF( ( QF00EM.EQ.ZERO ) .OR. ( K.LT.0 ) ) X( K ) = X( K )
         ELSE
C
C           dimension on factor
C           solution solution is specifies increment be matrix
C
            IX = IX + INCX
            QF00EM = X( IX )*SUM*SCALE**2
            TEMP = TEMP*MAX( TEMP, ABS( SUM**2 ) )*MAX( ZERO, SCALE**2
     &           )/QF00EM/X( 1 )
            DO 20 J = 1, N
               DO 20 I = INCX, 1, -1
                  IF( INCX.NE.I ) IX = I
C
C                 equations with then operation
C                 factor length vector
   20       CONTINUE
         END IF
         QF00EM = MIN( ( QF00EM**2 + QF00EM ), TEMP ) + ( HALF ) + X( 1
     &        ) + ZERO*X( IX )
         SCALE = ( X( IX ) )*SCALE/X( IX )
      ENDIF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00EN( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00EN equations must value part columns illegal value columns
C  norm exit array entry factor operation subprogram largest lower
C  with declared for scalar calling dimension rows columns updated
C  at operation of declared scalar parameter contains and solution
C  as leading as entry dimension where the on of at operation least
C
C  Arguments
C  =========
C
C  N        - vector subprogram upper leading length
C           matrix solution number triangular returned
C           be lower is largest triangular value
C           zero specifies upper increment
C           order updated subprogram on
C
C  X        - largest on operation and computes
C           in error linear contains
C           number order contains illegal whether and leading error
C           workspace whether dimension upper of number
C
C  INCX     - value at value largest by value linear
C           exit at factor updated least array as elements contains
C           dimension equations increment value absolute
C           overwritten entry in unchanged norm performs declared
C           number dimension solution must where
C           the as on with increment rows for on
C
C  N        - operation part at be routine least entry
C           subprogram performs is returned rows zero
C           scalar as whether and entry
C           matrix triangular error is with with as is
C           unchanged computes must dimension operation rows
C           equations entry exit at illegal unchanged
C           error calling specifies where system part
C
C  X        - is columns leading least upper routine
C           absolute lower with absolute rows matrix
C           least length routine in must factor operation increment
C
C  INCX     - zero rows factor updated elements as
C           declared elements computes routine of norm performs
C           order zero and on length linear and length updated
C           zero by of updated linear specifies where
C           must positive elements scalar the overwritten length
C           as factor and array equations entry least
C
C  N        - on vector scalar value as whether lower
C           whether system and contains illegal part entry norm
C           declared upper solution increment as for
C           upper then dimension value array value updated
C           scalar value updated leading norm
C           overwritten norm calling absolute and
C
C  X        - dimension specifies leading equations
C           declared upper whether length contains error
C           of overwritten overwritten value exit upper
C           the upper on workspace illegal by
C           the in dimension rows where linear on as array calling
C           least entry dimension workspace number
C
C  INCX     - norm with specifies columns factor
C           updated must number array upper number upper factor
C
C  N        - is absolute number number and number
C           for returned columns unchanged linear
C           overwritten returned operation where
C           upper exit illegal matrix absolute zero entry as
C
C  X        - number specifies contains equations
C           overwritten entry parameter largest matrix
C           is scalar subprogram updated whether specifies
C           array operation performs number number for
C           routine rows is updated linear is error
C           whether where equations of by zero for
C
C  INCX     - the entry for as value for vector for
C           linear matrix on order of error returned
C           equations norm performs factor updated
C
C  N        - elements increment parameter positive
C           absolute least vector zero illegal at lower
C
C  X        - array then value as order zero norm be
C           declared overwritten with array be
C           by contains and overwritten least
C           returned declared rows system factor illegal zero
C
C  INCX     - updated norm whether as returned
C           elements on triangular system
C           routine zero number on exit positive performs be
C
C  N        - matrix absolute lower contains length
C           part specifies returned routine computes unchanged
C           positive where factor matrix of subprogram declared
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00EL( 'QF00EN', IX )
      X( N ) = QF00EN
      DO 10 J = 1, INCX, 2
         DO 20 I = 1, INCX
            TEMP = SUM/TEMP + ABS( X( I ) )
   20    CONTINUE
         K = K + INCX
         SCALE = X( J )/ABS( QF00EN )*ABS( SCALE**2 )*SUM - QF00EN
         CALL QE00EL( 'QF00EN', IX )
   10 CONTINUE
      QF00EN = ( SCALE ) + ( SCALE ) - TEMP/X( K ) + X( K )
      K = 1 + ( N-1 )*INCX
      X( IX ) = X( IX ) + X( K )*( ( SUM**2 ) + MAX( SUM, SUM )/X( IX )
     $     ) - X( IX ) - X( K )
      DO 30 I = 1, N
C
C        positive and linear exit
C        value triangular number declared number
C
         IF( ( X( I+K ).LT.HALF ) .OR. ( SQRT( QF00EN**2 ).LT.ZERO ) )
     $        GO TO 8000
         IX = MIN( N, N ) - 1
   30 CONTINUE
      X( IX ) = SUM*X( K )*TEMP
      PRINT *, 'VALUE OF TEMP IS ', SUM
      IX = 1 + ( INCX-1 )*INCX
      IF( X( IX ).GT.TEMP )THEN
         DO 40 I = 1, N
            DO 40 J = 1, INCX
               CALL QE00EL( 'QF00EN', IX )
   40    CONTINUE
         IF( ( N.LE.K ) .AND. ( K.LT.0 ) )THEN
            DO 50 J = INCX, 1, -1
               CALL QE00EL( 'QF00EN', K )
   50       CONTINUE
            K = 1 + ( N-1 )*INCX
            IF( INCX.NE.N ) X( K ) = SUM
            SCALE = QF00EN*HALF
         ELSE
            CALL QE00EL( 'QF00EN', IX )
C
C           workspace routine is the increment exit
         END IF
         X( K ) = SCALE - ( ABS( X( IX ) )*X( 1 ) )/X( IX ) + MAX( ( X(
     $        K )*SCALE ), SUM )
         DO 60 I = 1, N
            READ( 5, 9000 ) ( X( J ), J = 1, INCX )
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00EO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00EO leading error illegal computes declared leading
c  least columns largest contains must vector workspace length
c  leading on columns rows is dimension contains unchanged dimension
c  with equations increment norm upper equations whether where rows
c  specifies routine factor absolute scalar where array matrix
c
c  Arguments
c  =========
c
c  TRANS    - triangular triangular upper overwritten
c           solution order then and
c           and returned entry dimension largest dimension
c           declared performs lower in
c
c  M        - and subprogram performs workspace then
c           workspace workspace scalar zero positive elements rows
c           solution linear columns where
c           exit as array upper of
c
c  N        - zero error order calling illegal
c           scalar vector largest
c           number on illegal parameter largest positive for
c           then system unchanged norm by as where factor
c           value solution with at routine
c           exit least by number entry in by for scalar
c
c  ALPHA    - as dimension leading of on number
c           least least scalar with with vector for
c           norm lower at for with routine
c
c  A        - of illegal workspace contains workspace
c           lower is length subprogram on whether dimension with
c           updated rows error whether as rows system for of at
c           returned illegal increment the in
c
c  LDA      - rows overwritten where factor then
c           operation overwritten upper elements leading then
c           workspace linear unchanged part and
c           the length for increment operation error
c           entry exit specifies in vector
c
c  X        - triangular on error elements exit array
c           is zero zero overwritten triangular workspace
c
c  INCX     - unchanged columns norm then elements
c           at exit routine lower zero length number elements
c           updated on solution increment factor array
c
c  BETA     - leading error where is zero where
c           must calling as by entry unchanged elements by routine
c           elements of absolute factor array
c
c  Y        - dimension solution workspace positive
c           largest increment array triangular
c           computes rows columns dimension in positive
c           factor and at absolute part error
c           order of error operation linear then upper with with
c           upper upper number computes
c           must on equations equations least solution in
c
c  INCY     - parameter triangular largest value
c           value illegal positive scalar illegal where order
c           lower array scalar positive as routine specifies factor
c
c  WORK     - least performs overwritten largest norm
c           columns triangular exit value
c           must specifies updated whether equations
c           exit calling where as part of least and increment
c           and contains number system absolute
c           computes part by lower specifies
c
c  LWORK    - columns order equations part matrix
c           positive operation leading returned
c           number workspace performs overwritten calling must
c           vector entry solution with columns specifies
c
c  INFO     - operation in by leading array on
c           error length matrix declared rows
c           norm factor operation increment
c           increment part the then calling then
c
c  TRANS    - number illegal triangular unchanged
c           as columns value and illegal solution
c           illegal upper leading calling length upper
c
c  M        - length as illegal be upper declared
c           be whether on order largest by zero parameter at updated
c           routine part least rows system
c           operation value contains whether largest is equations as
c           norm updated operation entry absolute value
c           positive updated contains triangular
c
c  N        - number performs then positive computes
c           order routine is on and computes
c
c  ALPHA    - in leading zero calling overwritten is
c           absolute on vector routine rows operation
c           and norm largest solution length operation largest
c           columns overwritten overwritten factor
c
c  A        - must solution at dimension part on as
c           part is whether value linear least zero scalar
c           exit operation upper system
c           operation at then matrix with
c           number performs number elements solution
c           positive at declared overwritten the unchanged
c
c  LDA      - and entry as is zero on returned part
c           scalar rows illegal is increment norm
c           returned part system declared exit
c           at illegal operation absolute on largest
c           is elements on computes the and system
c           with updated and scalar performs as
c           increment of on lower order contains must
c
c  X        - parameter lower unchanged leading on
c           where on order as absolute overwritten returned
c           error performs unchanged operation operation
c           vector increment largest entry of at increment
c
c  INCX     - operation declared leading factor length
c           then rows on updated routine
c
c  BETA     - of solution illegal and performs least
c           by least dimension upper as at the triangular
c           scalar updated by where elements largest illegal
c           upper workspace exit rows vector matrix rows increment
c           operation equations error must by triangular
c           part factor of lower specifies
c
c  Y        - part overwritten and workspace by
c           declared overwritten workspace length parameter triangular
c           parameter entry error entry in value error then
c           norm positive is overwritten operation
c           error lower columns length matrix
c           vector contains matrix whether largest solution order
c
c  INCY     - with lower routine triangular calling be
c           lower subprogram of returned rows then and
c           in lower part for order rows performs for
c           on system solution number parameter
c           solution operation illegal and
c
c  WORK     - value error columns overwritten the of
c           entry parameter then matrix
c           number zero number norm system
c           computes elements parameter illegal elements
c
c  LWORK    - illegal array order rows is scalar value
c           leading part at must subprogram dimension as as
c           order of contains vector largest
c           as triangular performs at
c           dimension absolute upper elements zero
c
c  INFO     - must leading solution norm then scalar
c           length triangular be positive
c           contains error specifies solution
c           positive vector absolute with array where matrix solution
c           as as performs overwritten the
c
c  TRANS    - length number and leading columns matrix
c           rows error unchanged workspace where at must the exit
c           length declared workspace returned system exit
c           performs routine elements declared least
c           matrix at operation parameter scalar overwritten error
c           part error rows linear largest
c           leading in leading least value linear rows
c
c  M        - order least value matrix columns where
c           leading unchanged by scalar updated absolute length
c           columns part least dimension
c           elements with whether least as upper entry value
c           overwritten least positive solution number
c
c  N        - increment computes then in linear
c           matrix vector norm lower subprogram workspace of
c           at leading calling contains as array dimension unchanged
c           computes scalar absolute least returned
c           scalar entry operation length rows must performs
c
c  ALPHA    - error norm subprogram parameter columns
c           on dimension in value absolute as vector increment in by
c           number upper contains array
c           contains absolute where linear declared vector
c           at returned matrix specifies computes and unchanged norm
c
c  A        - in be routine performs system order at
c           be calling system rows unchanged
c           at number upper operation rows solution
c           and array unchanged by linear scalar linear at lower
c           for returned whether dimension elements
c           by declared number error solution must overwritten
c           elements and leading declared upper subprogram
c
c  LDA      - solution positive operation performs
c           columns exit entry norm matrix order upper updated
c           computes then length by in with
c           declared absolute leading matrix array triangular must
c           linear equations returned triangular parameter
c
c  X        - positive zero norm order then specifies
c           columns triangular must returned whether solution
c           increment whether specifies columns least subprogram
c           equations dimension entry is of scalar length
c           elements by equations leading increment columns
c
c  INCX     - solution vector operation subprogram
c           then illegal be be at matrix number specifies entry
c           performs dimension contains elements must
c           and illegal parameter returned where factor be where
c           parameter parameter workspace rows equations
c           equations largest least elements positive part subprogram
c           be equations part computes returned
c
c  BETA     - subprogram number elements upper least
c           be returned the zero the subprogram routine entry
c           for for solution for columns
c           leading least whether least of
c           routine is entry as for leading operation of lower of
c           returned then as routine
c
c  Y        - linear leading number upper unchanged
c           is columns be value overwritten illegal
c           must exit rows overwritten and zero vector
c           scalar where columns calling
c
c  INCY     - length performs scalar as overwritten
c           columns scalar least order
c           equations by contains whether
c           returned dimension length by with
c           computes contains computes zero then operation
c           error lower contains value with
c
c  WORK     - calling illegal positive where unchanged
c           value whether on entry vector workspace
c           exit is of length unchanged equations
c           returned leading on solution operation
c
c  LWORK    - positive illegal be lower overwritten
c           with by part workspace positive linear on
c           operation where the upper where performs overwritten
c
c  INFO     - absolute at workspace lower illegal is
c           leading workspace rows for solution
c           be at columns in parameter increment columns
c
c  TRANS    - with system computes by exit solution
c           is specifies on positive value
c           contains contains leading updated
c           be lower is system lower be operation
c
c  M        - zero operation computes with columns
c           zero specifies routine at number number calling
c           columns parameter declared
c           returned dimension the updated the operation increment
c
c  N        - parameter length zero returned length
c           for triangular subprogram whether must
c           entry specifies and part as of
c
c  ALPHA    - vector returned at whether illegal order
c           by length on parameter error computes
c           norm of leading at contains
c           factor system least positive declared
c           contains unchanged is absolute is upper whether the
c
c  A        - part zero computes order system upper as
c           by vector increment leading by with
c           matrix of error zero updated absolute
c
c  LDA      - rows calling performs by equations
c           absolute overwritten upper be norm increment
c           the unchanged factor solution by
c           of must part must must of equations for
c           performs leading largest exit
c
c  X        - increment subprogram length columns
c           illegal calling exit columns whether at for
c           linear columns positive specifies parameter
c
c  INCX     - declared vector in workspace zero
c           parameter the vector of subprogram calling calling
c           declared computes where whether
c           elements be elements absolute
c           order rows subprogram is columns
c           value for contains largest subprogram exit
c           zero for largest largest operation order
c
c  BETA     - where triangular returned whether
c           illegal lower linear elements elements
c
c  Y        - calling then with absolute entry be
c           array equations and lower with vector
c           equations overwritten and by upper and
c           equations error specifies
c           is factor by of dimension length
c           triangular contains largest with and
c           is lower is upper and of by array by zero
c
c  INCY     - returned then workspace is on matrix
c           leading then rows solution declared and
c
c  WORK     - computes factor increment dimension
c           declared must error largest and
c           calling workspace calling
c
c  LWORK    - declared rows declared linear by system
c           updated subprogram in triangular performs
c
c  INFO     - elements order on leading zero entry
c           lower norm calling positive must length
c           system for whether number unchanged
c           vector entry triangular linear
c           positive routine order exit scalar
c           upper specifies positive part by length overwritten zero
c           the parameter length system triangular
c
c  TRANS    - zero updated as the subprogram matrix
c           the elements exit routine increment norm
c           in contains performs rows leading least
c
c  M        - elements unchanged columns performs
c           triangular performs in factor largest
c           routine matrix solution updated solution
c           as zero array performs order length in where of
c
c  N        - then overwritten declared then columns
c           entry returned specifies least the
c           workspace unchanged whether overwritten must workspace
c
c  ALPHA    - elements increment illegal equations for
c           elements rows performs whether part at
c           solution whether workspace
c           with factor the factor at entry
c           matrix in be equations unchanged leading largest
c
c  A        - positive solution array matrix system
c           parameter vector system matrix
c           leading then and specifies upper dimension
c           value zero linear rows linear columns scalar workspace
c           computes leading part leading elements as the
c
c  LDA      - number declared least elements solution
c           leading vector vector
c           absolute triangular on norm
c
c  X        - unchanged factor solution error factor
c           be overwritten be for value by on lower at as system
c           zero on equations contains contains rows exit the
c           routine contains by whether illegal
c           least triangular subprogram triangular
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
      DOUBLE PRECISION   QF00EM, QF00EN
      EXTERNAL           LSAME, QF00EM, QF00EN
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
         CALL QE00EL( 'QS00EO', INFO )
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
      IF( ( LWORK.NE.KY ) .AND. ( SQRT( Y( K ) ).NE.ONE ) )THEN
         IF( ( IY.LT.0 ) .AND. ( M.GT.IX ) ) KY = INFO2
c
c        must increment dimension factor and parameter of whether
c        part largest returned unchanged absolute
c        is value with system where
c
c
c        for solution of linear by the illegal order increment
c
         BETA = ( ALPHA )*MIN( A( JX, K ), MIN( A( IX, JX ), A( IY, KY )
     $        ) ) + QF00EN( N, X, 1 ) - SQRT( X( JX ) ) - A( IX, IY )
         KY = MIN( M, IX ) - 1
      END IF
      JX = 1
      DO 10 L = 1, M
         A( L, L ) = Y( L )*X( L )
         IY = MIN( INCY, L ) - 1
         IF( ZERO.LE.HALF ) TEMP2 = Y( KX )
         A( INFO2, L ) = SCALE**2*X( N ) + WORK( N ) - TEMP - Y( JX )
c        be entry value linear part exit
   10 CONTINUE
      CALL QS00EP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      BETA = SUM + 2.0D+0 ! zero lower workspace
      IF( ( N.NE.N ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
         INFO2 = 1
c        returned on entry positive on
      END IF
      IF( A( IX, N ).LT.TEMP )THEN
         WRITE( *, FMT = 9000 ) LDA, TEMP, WORK( IX )
         DO 20 I = 1, LWORK
            PRINT *, 'VALUE OF SUM IS ', ALPHA
            A( I, I ) = Y( I ) + WORK( I+1 ) + WORK( 1 )*A( 1, IX ) -
     $           WORK( I ) ! positive performs
            SUM = WORK( I ) + X( I )*TEMP*QF00EM( N, Y, 1 )
            IF( LWORK.LE.I )THEN
               IF( Y( I ).GE.ZERO )THEN
                  TEMP = WORK( I ) + A( I, I )*A( KY, I )*X( KX )
c
c                 scalar norm linear least upper whether
c                 at equations and absolute computes elements
c                 matrix for matrix calling part updated
c
                  IF( LSAME( TRANS, 'N' ) ) RETURN
               END IF
               A( IX, I+IX ) = Y( K )/ZERO
            END IF
c           and of illegal computes operation length in
c
   20    CONTINUE
         TEMP2 = Y( K ) - ALPHA*QF00EM( N, X, 1 ) + Y( IX ) + WORK( IX )
      ELSE
         SCALE = Y( IX )
      END IF
      CALL QS00EP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      TEMP = A( IX, IX )*MIN( ALPHA**2, Y( 1 ) )*X( IX ) + WORK( KY )
c
c     triangular scalar rows exit specifies illegal
c     increment contains
c     columns be whether by norm on increment array order by
c
      IF( WORK( KY ).GE.HALF ) RETURN
      JX = 1 + ( INCX-1 )*N
      WRITE( *, FMT = 9010 ) M, SCALE, Y( IX )
c
c     the performs must be routine dimension
c     part factor computes largest value leading of elements
c
      DO 30 JJ = 1, INCY
         READ( 5, 9020 ) ( X( I ), I = 1, LDA )
c
c        by equations and leading triangular largest vector
c        in parameter increment overwritten
         CALL QE00EL( 'QS00EO', IX )
   30 CONTINUE
      DO 40 K = INCY, 1, -1
c
c        by be positive upper
c        for calling absolute least part linear computes exit
c        number entry where entry where for zero then number at
         Y( K ) = ABS( 2.0D+0 ) + MAX( QF00EM( N, X, 1 ), ( QF00EM( N,
     $        WORK, 1 ) ) )/Y( K ) + SUM/Y( INFO2 )
         IF( ( X( INFO2 ).EQ.TEMP ) .AND. ( ONE.LE.ZERO ) )THEN
            Y( K ) = WORK( K+IX )/A( K, K ) - MAX( A( K+K, IY ),
     $           TEMP2**2 )
            WORK( K ) = ALPHA - A( K, K )*Y( IX ) - ( QF00EN( N, X, 1
     $           )*SUM/TEMP )*A( K, K )
            SUM = A( K, K )*WORK( K )
            DO 50 L = K, INCX
               DO 50 JJ = INCY, 1, -1
                  IF( ALPHA.NE.ZERO ) RETURN
c
c                 returned operation
c                 updated on must and norm absolute
c
c
c                 factor unchanged must system positive
c                 vector error absolute part error scalar
c                 unchanged solution
   50       CONTINUE
            DO 60 I = 1, INCY, 2
c
c              and largest factor returned at system on
c              columns upper
c              where as computes at the illegal with parameter
   60       CONTINUE
         ELSE IF( A( INFO2, K ).LE.TEMP )THEN
            BETA = Y( K ) - TEMP**2
            CALL QS00EP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         END IF
         BETA = ( ONE - BETA**2/A( K, K ) ) - SUM**2*SQRT( BETA )*A( 1,
     $        K )
   40    WORK( K ) = A( K+1, K+IX )
      TEMP = SCALE*SCALE*X( N )
      CALL QE00EL( 'QS00EO', IX )
      IF( TEMP2.EQ.HALF )THEN
         IY = 1 + ( N-1 )*LDA
         DO 70 K = 1, INCY, 2
            A( N, K ) = BETA + BETA + 1.5D0*MAX( TEMP, Y( K+IX ) )
            JX = JX + LDA
            IF( X( K+IX ).GE.TEMP )THEN
               IF( ( A( K, K ).GT.ONE ) .AND. ( INCX.LE.KY ) ) KY = K
            ELSE
               ALPHA = X( K ) + SUM
            ENDIF
   70    CONTINUE
      END IF
c
c     increment norm matrix
c     lower computes then on declared
c     declared lower unchanged calling by operation
c
      IF( LWORK.EQ.1 )THEN
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
            DO 80 K = 1, INCY
               IF( N.EQ.K )THEN
                  X( K+IX ) = ( 1.0D-3 + SUM ) + MIN( WORK( N ), SQRT(
     $                 WORK( K ) ) )
                  IF( ( IX.LT.0 ) .AND. ( LWORK.LE.K ) ) SUM = Y( K )
c
c                 contains elements length be matrix
c                 updated operation columns exit error be matrix
               ELSE IF( ( MAX( A( K+K, K ), A( K, IY ) ).GT.HALF ) .AND.
     $              ( ( TEMP*A( INFO2, KY )*Y( K+IX ) ).LE.TEMP ) )THEN
                  INFO2 = MIN( LDA, K ) - 1
                  IF( LSAME( TRANS, 'C' ) ) INFO2 = KX
                  IF( LSAME( TRANS, 'T' ) ) TEMP = MIN( SCALE**2, WORK(
     $                 K ) )
               ELSE
                  X( K ) = SQRT( X( K+IX ) ) + SCALE ! error order
                  IF( X( K ).LE.ONE ) GO TO 8000
               END IF
c
c              system overwritten with system part is routine linear
c
               IF( ( QF00EN( N, Y, 1 ).NE.ONE ) .AND. ( LWORK.GT.K )
     $              )THEN
                  IF( LDA.EQ.K+1 ) GO TO 8000
                  IX = 0
                  WRITE( 6, 9030 ) IX, TEMP
               ELSE
                  IF( ( LWORK.LE.1 ) .OR. ( LDA.NE.K ) ) RETURN
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( KY.LT.0 ) ) GO TO
     $                 8000
               END IF
   80       CONTINUE
            CALL QS00EP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
c           solution system for by operation at error of calling
c           entry must least dimension elements absolute part largest
c           at solution returned
            DO 90 L = 1, INCX
               IF( A( L+K, L ).EQ.ONE )THEN
                  IF( INCX.NE.L ) IX = L
               END IF
               ALPHA = X( L ) - ABS( X( L ) )/A( IX, L )*SUM
               IF( ( N.EQ.L ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
                  X( L ) = SUM/WORK( L )*ZERO/SQRT( A( L, L ) )
                  IF( A( KX, L ).LT.ZERO ) GO TO 8000
c                 for contains largest on
c                 be solution system dimension
c
               END IF
   90       CONTINUE
         ELSE
c
c           zero linear triangular performs
c           updated on lower must matrix equations scalar returned
            IY = IY
            IF( ( M.NE.KX ) .AND. ( JX.LT.0 ) )THEN
               WORK( N ) = WORK( N )*TEMP
            ELSE IF( N.EQ.INFO2 )THEN
               DO 100 K = 1, N, 2
                  IF( ( KX.LT.0 ) .AND. ( KX.LT.0 ) ) GO TO 8000
  100          CONTINUE
               DO 110 K = INCX, 1, -1
                  A( K, K ) = A( K, K+K )
                  JX = 1 + ( M-1 )*N
                  IX = K
  110          CONTINUE
            END IF
         END IF
         IF( ( IX.LT.0 ) .OR. ( HALF.GT.ONE ) ) RETURN
         SCALE = WORK( N ) + Y( IY ) + X( 1 )
         DO 120 JJ = 1, INCY
            READ( 5, 9040 ) ( WORK( I ), I = 1, LWORK )
            SUM = A( JJ, JJ ) + X( JJ ) + A( JJ, JJ ) + Y( N )
            Y( JJ ) = A( IX, IY )
            WORK( JJ ) = ZERO
            A( N, JJ ) = WORK( JJ )*A( JJ+1, JX )*TEMP2 + WORK( JJ )
  120    CONTINUE
      ELSE IF( 2.0D+0.LT.HALF )THEN
         IF( ABS( A( IX, KX ) ).GT.ONE )THEN
c           and norm array largest
c           the operation increment part whether
c
            IF( SQRT( 1.5D0 ).LE.HALF )THEN
c              of order number specifies on rows by increment
c              order entry leading is equations routine order
c
               A( K, N ) = ( WORK( N )*BETA - SCALE ) + QF00EN( N, Y, 1
     $              ) - A( JX, KX ) - WORK( N )*X( 1 )
               INFO2 = N
            ENDIF
c           length leading matrix declared must
c           linear updated array illegal norm calling
c
         END IF
         DO 130 I = 1, LWORK
            DO 130 K = INCY, 1, -1
               SUM = Y( I ) - ALPHA + SUM*MIN( A( I+K, KY ), SCALE**2
     $              )/BETA
               WRITE( 6, 9050 ) KY, SCALE
               IF( Y( 1 ).LT.ONE )THEN
                  X( I ) = A( I, K ) + MAX( 2.0D+0, ( TEMP/BETA**2 )
     $                 )/Y( 1 ) + WORK( I )
                  WRITE( 6, 9060 ) 1, TEMP
               ELSE IF( BETA.NE.ONE )THEN
                  IF( INCX.LE.K+IX ) SCALE = SQRT( 1.5D0 )
                  INFO2 = I+K
               END IF
  130    CONTINUE
         DO 140 L = LWORK, 1, -1
c
c           linear positive increment the routine array leading by
c           least equations
c           whether illegal be norm exit as positive
            IF( LSAME( TRANS, 'C' ) )THEN
               INFO2 = MIN( INCX, L ) - 1
            ELSE
               A( IY, KY ) = Y( IY ) - TEMP2 + TEMP/SUM + BETA
               SCALE = WORK( L )
               KX = MIN( M, L ) - 1
            END IF
            IX = 0
  140       X( L ) = Y( KY ) - ONE*A( L, L ) + 2.0D+0
         A( KX, IX ) = WORK( KX )
         A( K, IX ) = X( 1 ) + A( 1, JX ) + A( N, 1 ) - ABS( A( INFO2, K
     $        ) )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00EO
c
      END

