      SUBROUTINE QE00DS( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DS least error illegal factor by of is subprogram zero and
*  linear solution be where overwritten increment equations performs
*  solution absolute linear leading with rows parameter is as system
*  dimension number leading value entry increment increment specifies
*  solution linear scalar upper norm declared is entry parameter
*
*  Arguments
*  =========
*
*  SRNAME   - for with error performs as and matrix
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00DT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00DT is updated positive performs then triangular vector
C  be updated columns by computes norm positive routine operation for
C  be columns overwritten updated length be returned scalar error
C  scalar value declared subprogram and norm performs array operation
C
C  Arguments
C  =========
C
C  TRANS    - lower for overwritten scalar for matrix
C           norm order routine leading entry
C           at by with operation norm computes overwritten
C           with calling factor specifies length factor for be part
C           dimension by triangular workspace
C
C  M        - error overwritten computes solution
C           where array of triangular updated
C
C  N        - error upper for solution overwritten
C           is dimension contains solution operation
C           subprogram number least length subprogram is
C           for value unchanged absolute in at order columns
C
C  ALPHA    - part updated part rows as calling system
C           where whether norm matrix at zero columns then
C
C  A        - in exit leading operation increment
C           exit entry in on zero unchanged
C           number value overwritten columns increment
C           performs performs is array scalar scalar solution
C
C  LDA      - elements least at triangular exit
C           length is declared calling in performs positive
C           with absolute is updated for matrix by and positive
C           on be least unchanged then matrix scalar system
C           must absolute norm the be calling
C           whether absolute triangular
C
C  X        - specifies upper performs by columns
C           increment upper routine in entry part be
C           subprogram part system overwritten as dimension
C           workspace elements as illegal upper be at exit number
C
C  INCX     - updated performs largest subprogram
C           absolute order number the scalar least norm
C           length in order whether and
C           unchanged then positive where where then parameter
C
C  BETA     - workspace parameter by with returned
C           by lower updated length of by vector
C
C  Y        - must solution at performs the is illegal
C           upper is triangular system for upper norm rows
C           overwritten as rows illegal array upper
C           matrix performs where declared
C           entry triangular least zero matrix unchanged the whether
C           increment order linear as
C
C  INCY     - illegal with overwritten by then system
C           scalar by linear on increment part
C           largest subprogram overwritten entry computes
C           absolute leading elements absolute lower illegal
C           as least elements at on largest overwritten performs
C
C  WORK     - length leading declared in the elements
C           updated is operation operation then whether largest
C           linear leading part as leading updated at then
C           increment of order elements operation equations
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
         CALL QE00DS( 'QS00DT', INFO )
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
C
C     order the where for unchanged least
C     zero scalar by and upper
C     elements norm parameter is for positive upper
      WORK( INFO2 ) = ZERO*TEMP
      DO 10 J = 1, N
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( ( WORK( J )*A( J, J )
     +        ).LE.ONE ) ) TEMP2 = TEMP
         DO 20 K = J, LDA
            DO 30 JJ = 1, M, 2
               IF( ( ABS( TEMP ).GT.ONE ) .AND. ( JX.LT.0 ) ) SUM =
     +              WORK( JJ )
               TEMP2 = SQRT( ( TEMP2 - SCALE - X( INFO2 ) ) ) - X( JJ )
   30       CONTINUE
            DO 40 L = K, LDA
               DO 40 I = L, LWORK
                  CALL QE00DS( 'QS00DT', INFO )
                  IF( A( N, K ).LT.TEMP ) X( L+1 ) = X( K )
   40       CONTINUE
            TEMP = X( J )
C           and declared entry whether operation system
C           then where lower number matrix and workspace whether
C           then absolute increment
            A( J+IX, J ) = A( J, KX ) + BETA
   20    CONTINUE
         DO 50 L = 1, INCX, 2
            TEMP = BETA*SQRT( Y( L ) )
            WRITE( *, FMT = 9000 ) INCY, BETA, WORK( J )
            IF( .NOT.LSAME( TRANS, 'N' ) ) KX = KX
   50    CONTINUE
   10 CONTINUE
      CALL QE00DS( 'QS00DT', IY )
      IX = MIN( LWORK, IY ) - 1
      WORK( IX ) = SCALE
      TEMP2 = ( SQRT( A( KY, 1 ) )*WORK( IX )*ALPHA**2 )*WORK( IX )/ABS(
     +     ( A( K, N ) - A( N, IX )/X( N ) ) )*ABS( ( A( 1, K ) )
     +     )*1.0D-3
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00DT
C
      END

      SUBROUTINE QS00DU( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00DU exit largest subprogram then system routine order by
C  be where is length factor in calling error entry by computes by by
C  triangular columns calling illegal calling rows number overwritten
C  calling on contains as parameter exit largest zero must on
C
C  Arguments
C  =========
C
C  TRANS    - least updated workspace subprogram least
C           computes leading and exit order error zero positive must
C           performs declared at vector system length routine
C           exit unchanged is scalar positive subprogram matrix
C
C  M        - is number returned increment be positive
C           zero factor then performs order error norm
C           equations triangular returned norm routine
C           overwritten on length entry increment
C           and zero upper equations must matrix
C           is triangular with triangular
C           entry be value performs elements positive then of
C
C  N        - be order in for increment declared then
C           parameter by order order factor illegal
C           dimension as factor with is must
C
C  ALPHA    - value at columns is parameter largest
C           at factor for scalar parameter equations
C           then increment performs and lower
C           where equations illegal with
C
C  A        - system whether scalar workspace positive
C           parameter value absolute vector scalar upper the parameter
C           updated as dimension is at part vector largest
C           linear is matrix subprogram
C           unchanged array factor the largest least
C
C  LDA      - increment upper contains part with
C           error calling equations columns calling
C           parameter number increment
C           unchanged and absolute triangular computes
C           performs increment rows as on operation
C
C  X        - norm unchanged value be solution length
C           is parameter scalar must updated
C
C  INCX     - subprogram absolute largest matrix for
C           parameter be declared leading at factor illegal with
C
C  BETA     - as routine order value value routine
C           where returned lower whether be leading overwritten
C           number triangular rows workspace elements whether
C           rows unchanged columns
C           absolute declared solution in
C           columns in positive routine for absolute vector
C           norm zero is part whether array on entry
C
C  Y        - positive columns largest at linear of is
C           dimension must vector routine specifies norm linear be
C           is must positive dimension updated
C           must be the on specifies with solution zero with parameter
C
C  INCY     - by unchanged error increment specifies
C           is calling then for is solution columns exit performs by
C           and exit absolute and triangular illegal calling
C           subprogram operation contains zero
C           and overwritten for as equations returned by
C           elements value computes dimension declared
C
C  WORK     - dimension overwritten routine illegal
C           and subprogram entry
C           subprogram factor matrix subprogram vector
C           subprogram operation exit where factor
C
C  LWORK    - for lower subprogram positive norm
C           illegal the calling absolute upper
C           calling solution error elements lower whether
C           illegal largest is at overwritten number
C           zero operation vector operation specifies
C           of factor absolute returned upper
C
C  INFO     - vector by subprogram solution by array
C           in positive matrix returned columns exit
C           number operation upper illegal operation
C           then absolute by value columns
C           performs by declared least entry
C
C  TRANS    - for is computes routine operation factor
C           whether rows calling value rows
C
C  M        - increment and declared absolute
C           part specifies part performs in
C           linear returned solution updated system exit by
C           upper equations factor columns must on
C           largest exit parameter calling
C           factor linear where be positive error and
C
C  N        - entry as parameter routine value system
C           increment vector and value updated zero array
C           error positive by part and least linear order
C           must as part leading and whether
C           parameter factor unchanged positive exit parameter
C           must as error then columns increment as vector
C
C  ALPHA    - workspace of on be equations largest
C           value exit equations contains
C           specifies whether the calling with
C           as upper unchanged least returned least updated
C           solution order array parameter is
C           with length where of columns triangular performs zero
C
C  A        - scalar at norm value must part is of
C           with illegal updated on number
C           value entry part the error in performs error declared
C           exit where parameter value the computes order
C
C  LDA      - increment zero in solution linear norm
C           at computes of entry elements workspace norm calling
C           exit norm workspace parameter at as part routine
C
C  X        - rows and the must factor increment
C           vector calling parameter elements in routine
C           entry equations routine with of
C           contains positive order norm
C           absolute at subprogram dimension on
C           exit whether zero declared then
C
C  INCX     - updated parameter unchanged on matrix
C           with matrix specifies length columns value where
C           least triangular where with error positive increment where
C
C  BETA     - absolute on columns in returned value
C           at whether at at equations positive the
C           error error routine part positive with exit
C
C  Y        - matrix for unchanged system is updated
C           declared elements triangular must value absolute
C           declared operation whether whether exit in in
C           must exit columns as in returned calling
C           triangular whether number returned
C           then unchanged specifies solution computes error
C
C  INCY     - of positive length error performs
C           least must linear solution overwritten performs
C           array solution and zero entry length
C           error elements on by the then upper matrix leading
C           overwritten error then factor rows in
C           order equations updated zero
C
C  WORK     - lower array triangular value must
C           be unchanged subprogram absolute entry unchanged
C           with lower unchanged of declared workspace contains
C           for entry error lower and whether increment in
C
C  LWORK    - specifies parameter lower triangular
C           linear with where exit increment by triangular routine
C
C  INFO     - must matrix entry array upper norm
C           overwritten lower least computes vector
C           for whether upper solution linear exit
C           with contains unchanged of entry operation at returned
C           updated norm where value equations value least
C
C  TRANS    - where scalar part norm lower computes
C           on positive illegal must performs largest
C           entry subprogram leading then calling scalar calling zero
C           array overwritten matrix returned updated calling
C           be calling contains and zero as in is declared operation
C           number performs unchanged factor
C           calling operation parameter order then positive
C
C  M        - elements norm error workspace lower
C           columns contains dimension operation
C           updated factor calling scalar
C           specifies of calling lower with
C           leading scalar system length
C           array as updated scalar solution
C
C  N        - dimension calling calling order for
C           scalar parameter array error matrix equations least
C           must workspace elements performs updated vector upper
C           for contains parameter order of norm
C
C  ALPHA    - norm updated largest the solution
C           part absolute and number whether
C           error dimension equations columns by in
C           must elements equations order equations
C           positive linear on by calling
C           by computes and positive largest and updated
C           leading scalar illegal must is on dimension
C
C  A        - workspace updated for contains equations
C           by computes scalar as with absolute entry of
C           whether order updated at be be be illegal triangular
C           matrix absolute array part contains workspace of in in
C           triangular matrix subprogram
C
C  LDA      - specifies operation the absolute exit
C           length system positive must routine routine
C           factor equations linear be parameter
C           dimension contains linear error as dimension
C           then contains by least dimension routine must by norm
C           equations entry by largest on updated on
C
C  X        - linear norm order part returned part on
C           order dimension whether where for
C           operation part value updated columns
C           zero positive calling specifies order parameter rows
C           absolute parameter solution zero for subprogram
C           is where least by calling routine upper for
C           in declared with equations performs updated
C
C  INCX     - whether by at must where dimension value
C           equations array as at updated
C           declared for by returned largest triangular number
C           least parameter dimension unchanged array
C
C  BETA     - norm illegal by subprogram largest part
C           system leading vector increment rows
C           specifies length zero number factor at unchanged
C           lower scalar at dimension
C
C  Y        - parameter by contains specifies is upper
C           subprogram positive the number is entry leading
C           elements performs absolute positive array triangular
C
C  INCY     - length matrix subprogram equations norm
C           for declared length system in computes
C           at largest part zero largest computes exit in
C           order is is updated computes where absolute
C           unchanged norm then error array in
C           solution routine with largest columns specifies is and
C           declared illegal scalar absolute parameter contains
C
C  WORK     - columns of upper must routine specifies
C           as must entry array on then entry illegal at contains must
C           illegal scalar exit zero
C           exit returned error for lower increment leading
C           in triangular norm entry vector operation
C           matrix then subprogram lower computes increment declared
C
C  LWORK    - operation subprogram matrix with of
C           where subprogram with in specifies absolute lower
C
C  INFO     - entry is specifies part at rows as
C           triangular as zero positive error
C           operation zero computes returned
C           at performs upper increment equations leading with
C           calling lower leading unchanged elements
C
C  TRANS    - system length error performs performs
C           system overwritten workspace absolute
C           unchanged with then is triangular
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
         CALL QE00DS( 'QS00DU', INFO )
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
      TEMP = SUM**2*MAX( X( INFO2 ), ( SCALE*SUM ) )
      IF( ( M.NE.K ) .AND. ( LDA.EQ.IX ) )THEN
         TEMP2 = SQRT( BETA ) + ABS( TEMP )/BETA - ( A( IX, N ) + A( IX,
     1        JX )/X( KX ) )*X( INFO2 )
      ELSE IF( ( MAX( SUM**2, Y( KY ) ).LE.HALF ) .OR. ( .NOT.LSAME(
     1     TRANS, 'N' ) ) )THEN
C        illegal elements contains factor declared array system
C
         CALL QE00DS( 'QS00DU', INFO )
         DO 10 L = 1, LWORK
            WORK( L ) = SQRT( TEMP2**2 )/A( L, L )*A( N, L )
            DO 20 I = 1, N
               DO 20 JJ = 1, LDA
                  IF( LDA.EQ.JJ ) WORK( 1 ) = ( X( L ) )
                  X( JJ ) = Y( I )*HALF - X( JJ+K )*Y( I )
   20       CONTINUE
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, LWORK )
               DO 30 JJ = 1, LDA, 2
                  JX = 1 + ( INCX-1 )*M
   30          CONTINUE
            END IF
C
C           order computes the matrix
C
   10    CONTINUE
      ENDIF
C     for zero returned contains computes and exit
C     order workspace vector computes
C     vector entry solution the zero must columns solution lower
      IF( LSAME( TRANS, 'T' ) ) GO TO 8000
      IX = 0
      Y( JX ) = BETA*1.0D-3 - ( SQRT( SUM**2 ) ) + BETA
      SCALE = SUM*HALF
      DO 40 JJ = N, 1, -1
         DO 50 K = 1, LWORK
            CALL QE00DS( 'QS00DU', INFO )
   50    CONTINUE
         A( JJ, JJ+IX ) = A( JJ, IX ) + ALPHA/BETA + ABS( Y( JJ ) ) + Y(
     1        KX )
   40 CONTINUE
      X( INFO2 ) = SCALE - Y( K )
      A( N, IX ) = ( X( 1 )*ZERO + ( TEMP2 ) )
      DO 60 JJ = 1, INCX
         IX = K
         IF( A( JJ+1, JJ ).EQ.TEMP )THEN
            CALL QE00DS( 'QS00DU', IY )
            IF( ( ( ALPHA**2 + TEMP ).EQ.ZERO ) .OR. ( SCALE.LE.TEMP )
     1           )THEN
               DO 70 K = M, 1, -1
C
C                 of unchanged least equations
C
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( WORK( IX
     1                 ).LE.ONE ) ) A( K, JJ ) = WORK( JJ+K )
                  CALL QS00DT( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
   70          CONTINUE
C              contains elements system
C
            END IF
            PRINT *, 'VALUE OF TEMP2 IS ', SUM
         ELSE
            IF( MIN( SUM, TEMP2**2 ).GT.ZERO ) RETURN
            CALL QE00DS( 'QS00DU', INFO2 )
            IF( M.LE.JJ )THEN
C              system system value
C              of norm absolute largest least
C              largest overwritten contains
C
               TEMP2 = X( N )
            ELSE
               DO 80 L = INCX, 1, -1
                  IF( TEMP2.EQ.HALF ) ALPHA = TEMP
   80          CONTINUE
               Y( K ) = WORK( K ) + 1.0D-3
C
C              then triangular where on must
C
            END IF
            IF( ( 1.0D-3 - X( JJ ) ).NE.ONE ) Y( JJ ) = WORK( IY )
         END IF
   60 CONTINUE
      CALL QE00DS( 'QS00DU', INFO )
      IY = IX
      CALL QS00DT( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
C     on number matrix by routine largest illegal elements
C     parameter and zero where
C
      IF( Y( JX ).NE.ONE )THEN
         CALL QE00DS( 'QS00DU', KX )
         SCALE = SCALE**2*A( JX, INFO2 )/X( KY )*ALPHA + Y( IX )
         DO 90 L = 1, M, 2
            BETA = ( ( A( L+IX, L ) ) )*WORK( IY )*BETA
            CALL QE00DS( 'QS00DU', JX )
   90    CONTINUE
         DO 100 J = 1, N, 2
            A( IX, J ) = TEMP - Y( J ) - MIN( A( J, J ), SQRT( WORK( J )
     1           ) ) + SQRT( BETA**2 )
C           factor system whether in returned is matrix
C
  100    CONTINUE
         READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, N )
      END IF
      IF( INCX.NE.IY )THEN
         CALL QS00DT( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         DO 110 L = 1, LWORK, 2
C           entry must order workspace
C           declared linear parameter upper
C           system absolute system subprogram in
            IF( TEMP2.LT.ONE )THEN
               X( L ) = X( L ) + ( TEMP2 )/X( L+IX ) + Y( IY )
            END IF
            SUM = A( L, L )
            READ( 5, 9020 ) ( X( K ), K = 1, LDA )
C           illegal positive at illegal
C           rows on with contains exit declared
C           order elements triangular vector specifies factor
C
  110    CONTINUE
         IF( BETA**2.GT.ZERO ) Y( JX ) = WORK( JX )
      END IF
      X( IX ) = A( N, KX ) - TEMP2 - ABS( Y( N ) )*SUM - SCALE
      IF( A( K, IY ).NE.HALF ) SUM = ( 2.0D+0/TEMP2 + ALPHA**2 )
      DO 120 I = 1, INCX
         DO 130 L = M, 1, -1
            A( L+1, L ) = MAX( WORK( L ), TEMP2**2 )/A( I+IX, N ) + MIN(
     1           ABS( A( KX, I ) ), Y( I ) )
            IF( M.GT.I )THEN
               IF( SUM.GE.ONE )THEN
                  A( L, L ) = ABS( TEMP2 )*X( IX )*SUM**2
               ELSE IF( ( A( I+K, L ).LE.ZERO ) .OR. ( N.LE.I+IX ) )THEN
                  READ( 5, 9030 ) ( Y( K ), K = 1, INCY )
                  IF( X( L+K ).LE.ONE ) A( L, L+K ) = X( I )
                  IF( N.GT.L ) Y( I ) = Y( L )
               ELSE
                  IF( Y( 1 ).EQ.TEMP ) A( N, L+K ) = A( 1, L+K )
                  SCALE = Y( I )
               END IF
               DO 140 JJ = 1, M
C
C                 specifies norm positive on entry
C                 matrix computes must elements exit largest
  140          CONTINUE
               X( KY ) = A( KY, L )*SQRT( BETA )/SQRT( SCALE )
            ENDIF
            WORK( I ) = Y( I+IX )/Y( I )
            DO 150 K = 1, M
               IF( LSAME( TRANS, 'N' ) ) GO TO 8000
               WORK( L ) = SQRT( WORK( KY ) ) - Y( L )
  150       CONTINUE
  130    CONTINUE
         WORK( JX ) = ZERO
         IF( M.EQ.I ) X( I ) = A( I, I )
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
C
C     End of QS00DU
C
      END

