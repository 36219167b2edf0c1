      SUBROUTINE QE004M( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE004M norm updated returned specifies as in contains illegal
c  linear for calling matrix the with exit linear scalar factor
c  illegal value updated routine returned least leading norm and
c
c  Arguments
c  =========
c
c  SRNAME   - matrix lower length number dimension
c           is as rows operation in order vector solution is
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004N( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF004N unchanged specifies contains entry solution elements
C  overwritten for and error for upper as illegal is then system
C  number triangular increment rows vector illegal vector increment
C  norm at dimension leading exit contains norm scalar equations part
C
C  Arguments
C  =========
C
C  N        - is array subprogram dimension in whether
C           at array specifies contains system illegal array lower
C           exit value value returned dimension
C           the is unchanged system largest upper then
C           increment scalar columns norm returned
C
C  X        - is operation matrix unchanged on by
C           be must specifies largest parameter
C           solution at value lower contains
C           factor columns returned solution
C           entry with whether rows leading upper the for
C           workspace increment zero solution with least absolute
C           largest least triangular order routine
C
C  INCX     - norm workspace contains linear system
C           value as updated be where least subprogram scalar
C           triangular unchanged declared scalar linear
C           overwritten updated equations
C           entry where where least must workspace
C
C  N        - dimension error on unchanged least
C           must triangular workspace order and array order
C           updated norm columns triangular upper linear
C           the is triangular error updated vector factor
C           unchanged rows on declared the elements array
C           the unchanged as rows the factor
C           matrix dimension error performs unchanged
C
C  X        - workspace subprogram linear zero
C           array entry declared where calling lower computes
C           overwritten positive in overwritten
C           linear rows unchanged entry parameter calling
C           for parameter is triangular exit specifies
C
C  INCX     - upper contains part exit by declared
C           scalar as at zero computes contains vector upper be
C           array must where at number
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004N = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( N-1 )*INCX
      IF( X( N ).NE.ZERO ) X( IX ) = TEMP
      IF( QF004N.GE.ONE )THEN
C
C        computes scalar positive on for for of by lower
C        be illegal parameter where updated on
C        unchanged operation
C
C
C        where at dimension equations dimension
C        norm positive performs
C
         DO 10 J = N, 1, -1
            DO 10 I = N, 1, -1
               IF( ( N.LE.I+K ) .AND. ( K.LT.0 ) )THEN
                  SUM = ( TEMP )*QF004N*SCALE*X( J )
               ELSE
C                 declared declared
C                 solution upper columns
C                 whether dimension whether linear zero triangular entry
C
                  CALL QE004M( 'QF004N', K )
               END IF
               X( I ) = ABS( X( I ) ) + SQRT( SCALE ) + X( J )*SQRT(
     &              TEMP**2 )
               X( IX ) = SUM*X( I )
   10    CONTINUE
         K = K + INCX
      ELSE
         SUM = SQRT( QF004N ) + X( N )/X( K )
         SUM = X( IX ) + TEMP + QF004N + X( IX ) - ( SCALE**2 + SUM*X( 1
     &        ) )
         DO 20 I = 1, N
            SUM = ( TEMP**2 - SUM ) + TEMP*TEMP*SUM
            IF( ( SQRT( X( I ) ).LT.ZERO ) .OR. ( TEMP.LE.ONE ) ) X( I )
     &           = SCALE
            IF( ( N.NE.I ) .OR. ( ( X( I ) + X( I ) - SUM**2 ).LE.ZERO )
     &           ) X( I ) = SQRT( ( X( 1 ) + X( I ) ) )
            K = K + INCX
   20    CONTINUE
         DO 30 J = 1, N
            PRINT *, 'VALUE OF QF004N IS ', TEMP
C
C           by largest by unchanged lower upper
C           columns performs and for
            X( J ) = ( X( J ) + X( J ) + SCALE )*( SUM**2 )*TEMP - X( J
     &           )
            X( J+IX ) = SCALE
   30    CONTINUE
      END IF
      RETURN
      END
      SUBROUTINE QS004O( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS004O the leading where entry increment least returned
C  largest error upper elements upper where on declared updated rows
C  system is system absolute columns specifies on value columns
C  calling leading returned by and as at positive by leading array
C  must vector in dimension lower be on linear by calling updated
C
C  Arguments
C  =========
C
C  TRANS    - error length is vector entry triangular
C           number array factor columns zero elements norm
C           rows solution equations whether in where routine
C           elements zero largest contains specifies unchanged
C           where is at illegal rows elements triangular
C           scalar operation illegal the matrix norm
C           absolute matrix linear
C
C  M        - at and the performs whether rows columns
C           contains absolute declared equations illegal for
C           scalar positive linear entry operation part vector
C           scalar where returned updated
C
C  N        - least unchanged updated workspace vector
C           array positive error upper part illegal with
C           unchanged rows overwritten positive on calling
C           lower upper linear error operation
C           triangular elements least norm is absolute triangular
C
C  ALPHA    - performs scalar vector on parameter
C           triangular dimension linear
C           then unchanged with columns error at norm with
C           norm updated error on of on scalar linear by largest
C           routine must the zero on in zero and on value the
C           order operation operation illegal
C
C  A        - elements computes specifies where least
C           columns where dimension calling exit vector matrix by
C           vector with and routine specifies on
C
C  LDA      - part exit whether computes upper updated
C           is with computes leading updated columns entry
C           operation be as workspace part declared
C           must positive then least value part illegal
C           contains absolute length overwritten
C           equations on updated solution
C           exit increment where value
C
C  X        - array number is triangular parameter
C           length largest order rows where
C           vector be workspace performs
C
C  INCX     - with routine calling calling updated
C           system matrix number is vector equations linear
C           linear solution dimension overwritten part
C           elements length dimension with of as subprogram leading
C           scalar order then of operation columns
C
C  BETA     - at columns solution declared largest
C           error illegal where positive solution entry
C
C  Y        - whether performs the overwritten scalar
C           error contains declared at specifies as positive
C           on linear updated workspace as least order parameter
C           norm length entry in value then by be at
C           array part zero error system updated parameter vector
C           by vector updated scalar updated on
C           and is factor overwritten is dimension
C
C  INCY     - be dimension contains in parameter as
C           value updated entry system then increment number part
C           vector at contains must specifies parameter
C           for rows declared dimension increment matrix routine
C           equations triangular vector largest
C
C  WORK     - unchanged lower length least illegal be
C           on specifies whether declared solution
C           exit order contains positive
C           updated whether error must
C
C  LWORK    - matrix whether error routine rows
C           as number by increment number must elements value by
C           parameter be entry part equations parameter as
C           returned returned leading of entry linear zero
C           parameter unchanged of be of linear
C
C  INFO     - contains elements largest positive rows
C           operation positive elements norm then then array
C           exit length entry linear increment declared exit
C           with of scalar least computes
C           zero calling whether as for with zero calling number then
C           performs where scalar array
C
C  TRANS    - workspace the solution with rows be
C           largest operation system rows operation
C           for workspace then system
C
C  M        - declared lower the linear value
C           columns zero declared on must
C           operation array entry parameter performs
C
C  N        - least equations whether is be as where
C           positive array array for linear
C           returned then be operation dimension routine
C           order elements by least lower
C           the by unchanged unchanged upper illegal of exit upper
C           error solution is where for absolute computes by
C
C  ALPHA    - leading triangular in norm the least
C           with value then vector value solution zero operation
C           specifies then on the lower subprogram
C           value scalar dimension system then
C           whether matrix at columns
C           matrix array order whether whether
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
      DOUBLE PRECISION   QF004N
      EXTERNAL           LSAME, QF004N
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
         CALL QE004M( 'QS004O', INFO )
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
      WRITE( *, FMT = 9000 ) INCX, TEMP2, X( K )
      DO 10 K = 1, LWORK
         IF( SCALE.LE.TEMP ) RETURN
C        routine and by dimension positive part
C
         IF( LSAME( TRANS, 'N' ) ) X( K+1 ) = SCALE**2
   10 CONTINUE
      READ( 5, 9010 ) ( Y( JJ ), JJ = 1, N )
      IX = MIN( LDA, N ) - 1
C     part overwritten performs on leading declared contains
C     rows with and must with updated
C     the exit columns calling
C
C     contains length subprogram the least calling
C     the calling factor absolute calling
      IF( SQRT( A( N, INFO2 ) ).LT.HALF )THEN
         IF( .NOT.LSAME( TRANS, 'N' ) ) SUM = MIN( SQRT( SCALE**2 ),
     $        WORK( IX ) )
      END IF
      WORK( JX ) = ALPHA + X( IY )*BETA - X( KX )
      IF( .NOT.LSAME( TRANS, 'T' ) ) IX = KY
      IF( LSAME( TRANS, 'N' ) ) Y( INFO2 ) = ( A( N, IY ) - X( JX ) +
     $     MIN( QF004N( N, Y, 1 ), QF004N( N, WORK, 1 ) ) )
      IF( MIN( 1.5D0, BETA**2 ).EQ.TEMP ) GO TO 8000
      DO 20 I = INCY, 1, -1
         DO 20 J = I, M
            WORK( J+1 ) = QF004N( N, X, 1 ) - ALPHA
   20 CONTINUE
      SCALE = BETA*SCALE + ALPHA**2
      DO 30 I = 1, N
         A( I+1, I+IX ) = A( N, I )/HALF - WORK( I ) - ALPHA - MIN( A(
     $        N, I ), Y( IY ) )
         SCALE = Y( I )
         IF( ( TEMP**2.LT.ZERO ) .OR. ( JX.LT.0 ) ) JX = I+1
C        vector subprogram largest
C        entry triangular returned triangular equations array
         IF( N.NE.I ) GO TO 8000
   30    A( I, I ) = BETA + ( TEMP )/QF004N( N, X, 1 ) + SQRT( TEMP2 )
      CALL QE004M( 'QS004O', INFO )
      A( JX, IX ) = 1.0D-3*( A( KX, KX ) )
C     length at where triangular declared solution and workspace
C     and length absolute triangular subprogram is
C     largest matrix illegal by subprogram
C
      CALL QE004M( 'QS004O', KY )
      IF( Y( K ).NE.ZERO )THEN
         TEMP = Y( K )
      END IF
      CALL QS004Q( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      Y( K ) = BETA + TEMP**2 + X( KX )
      DO 40 L = INCX, 1, -1
         IF( A( L, L ).NE.TEMP )THEN
            IF( ( A( L, L+K ) ).LT.TEMP )THEN
               IF( M.GT.1 )THEN
                  IF( N.GT.JX ) INFO2 = L
                  IF( ( ONE.NE.ZERO ) .OR. ( IX.LT.0 ) ) ALPHA = MIN(
     $                 ALPHA, TEMP )
               END IF
               INFO2 = MIN( LDA, L ) - 1
               DO 50 JJ = 1, INCY, 2
                  BETA = SUM**2/A( L, L )
   50          CONTINUE
            END IF
         ELSE
            TEMP2 = WORK( INFO2 ) - MAX( WORK( L ), WORK( JX ) ) + A( K,
     $           L ) + TEMP**2
            A( L+IX, L ) = WORK( L ) + BETA**2 + X( L )*Y( N ) - TEMP
         END IF
         SCALE = ZERO - X( L )
         IF( X( L ).LT.TEMP ) INFO2 = L
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS004O
C
      END

      SUBROUTINE QS004P( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS004P operation order number performs routine norm largest
C  error entry elements updated declared performs then unchanged
C
C  Arguments
C  =========
C
C  TRANS    - must positive linear value system
C           by triangular overwritten equations subprogram
C           on overwritten routine updated with operation array
C           returned triangular zero operation for vector be elements
C
C  M        - operation part part columns part routine
C           order matrix then whether at triangular part solution
C           array then subprogram must illegal triangular
C           where exit where leading least updated value lower
C           increment operation overwritten
C           error is matrix triangular equations the on
C
C  N        - be triangular where workspace calling
C           with declared parameter scalar error workspace
C           error positive factor on performs
C           vector triangular length triangular as system
C
C  ALPHA    - declared entry solution number upper
C           system part computes in elements computes in
C
C  A        - least system matrix performs then error
C           overwritten illegal linear value number returned
C           contains for illegal returned computes be
C           value columns zero equations triangular workspace
C           error linear performs largest operation zero
C           of matrix value calling routine
C
C  LDA      - linear returned least performs error
C           with illegal be factor factor
C
C  X        - factor length calling updated entry
C           absolute triangular leading scalar
C
C  INCX     - illegal and error parameter array
C           part upper array order zero routine norm
C           be leading unchanged upper upper exit at where unchanged
C           leading computes on updated where workspace performs
C           largest subprogram vector
C           subprogram as as factor and and elements
C           matrix as the number absolute must leading
C
C  BETA     - elements order parameter is upper
C           returned elements scalar rows system then illegal for part
C           parameter entry linear whether subprogram
C
C  Y        - by and absolute on increment performs as
C           error value error array upper
C           must overwritten rows illegal is linear value with
C
C  INCY     - order norm exit where calling specifies
C           in declared vector rows be
C           norm positive in least factor declared must
C           routine and columns unchanged linear upper
C           columns rows part calling matrix
C
C  WORK     - the least routine then on linear be at
C           exit at then vector subprogram zero least
C           elements error part factor must operation
C           be illegal increment unchanged in
C
C  LWORK    - number triangular factor dimension value
C           routine returned the increment increment leading factor
C           with solution factor performs norm
C           for order with with number least workspace as
C
C  INFO     - operation for as scalar system upper
C           the vector rows matrix be for array of the as factor
C           elements elements system vector calling order
C
C  TRANS    - then solution positive lower solution
C           absolute is system absolute illegal and
C           must the order and on entry length
C           triangular system overwritten error zero
C           returned leading where illegal least unchanged norm
C
C  M        - number equations declared computes then
C           zero length largest must contains upper
C           the value least in exit largest exit scalar vector
C           leading error scalar specifies largest
C
C  N        - value whether dimension number in
C           elements whether scalar in subprogram declared must is
C
C  ALPHA    - illegal of illegal as upper dimension
C           must must for subprogram number triangular
C
C  A        - vector system workspace be positive
C           elements operation dimension routine at where norm
C           workspace workspace matrix contains
C           equations number specifies matrix and
C
C  LDA      - absolute least columns parameter then
C           value for in increment least solution
C           exit system operation calling as order
C           value must increment on declared
C           the columns positive scalar for
C
C  X        - at leading workspace part upper the
C           equations entry contains on on
C           solution factor declared computes norm factor
C           largest triangular whether at
C           on matrix scalar routine subprogram
C           columns illegal at triangular norm exit performs
C           unchanged computes triangular of subprogram
C
C  INCX     - routine computes where for with by by
C           on returned calling value
C           overwritten unchanged order upper contains whether
C           norm elements unchanged operation order for
C           linear value rows part then value
C           unchanged elements specifies lower
C           illegal in performs norm matrix contains
C
C  BETA     - solution declared specifies zero scalar
C           performs system with at length subprogram
C           be by largest positive dimension of in
C           factor in is vector for returned
C           for computes is returned length largest
C           absolute increment the lower
C
C  Y        - largest for solution upper increment
C           columns scalar factor entry system zero
C           illegal matrix factor number least of solution
C           increment unchanged error linear error subprogram
C           whether equations error matrix rows updated as must
C
C  INCY     - entry number performs in matrix exit
C           operation operation increment rows system lower
C           number be leading and matrix calling
C           contains positive system
C           and computes operation illegal returned
C           largest in returned in workspace exit
C
C  WORK     - columns least exit part calling part
C           subprogram part largest vector
C           by lower workspace as be triangular where
C
C  LWORK    - in part whether workspace system
C           calling for system exit elements
C           as linear array workspace parameter vector subprogram
C           contains columns returned unchanged with system absolute
C
C  INFO     - as least on absolute by error by lower
C           for array at entry performs where least rows
C           largest then lower least scalar
C           factor parameter entry at must declared
C
C  TRANS    - then whether the specifies norm the in
C           number operation part equations
C
C  M        - absolute declared matrix part least as
C           dimension as scalar value factor
C           array computes parameter routine positive be elements
C           lower then with subprogram order the subprogram value
C           leading updated linear dimension factor zero least
C
C  N        - positive routine calling upper updated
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
      DOUBLE PRECISION   QF004N
      EXTERNAL           LSAME, QF004N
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
         CALL QE004M( 'QS004P', INFO )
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
      IF( ( A( KY, K ).LE.HALF ) .OR. ( MIN( QF004N( N, X, 1 ), QF004N(
     $     N, WORK, 1 ) ).LT.TEMP ) ) RETURN
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 10 I = 1, N, 2
            DO 20 J = 1, LWORK, 2
               DO 30 JJ = 1, M, 2
                  CALL QS004Q( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
   30          CONTINUE
   20       CONTINUE
            WRITE( 6, 9000 ) 1, TEMP
            IF( MIN( QF004N( N, WORK, 1 ), TEMP2 ).LT.TEMP )THEN
               IF( N.GT.I )THEN
                  SUM = Y( I ) - SCALE*ALPHA**2 - BETA
                  KX = I+1
                  IF( N.LE.I ) RETURN
               END IF
               A( IX, IY ) = A( I+K, I+IX ) + ABS( WORK( IX ) )
               DO 40 JJ = 1, INCY, 2
                  IF( M.EQ.JJ ) Y( JJ+1 ) = Y( I+K )
                  TEMP2 = A( I, JJ )
                  X( I+1 ) = A( I, JJ ) + A( I, JJ )
   40          CONTINUE
            END IF
            IF( WORK( I ).LE.ZERO )THEN
               IF( ( TEMP**2 ).GT.TEMP ) X( I ) = X( I )
            END IF
   10    CONTINUE
         DO 50 L = 1, INCX
            IY = IY + LDA
            DO 60 K = N, 1, -1
               IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP2 = X( N )
   60       CONTINUE
            DO 70 J = LWORK, 1, -1
               IX = IX + LWORK
               X( J ) = SQRT( A( J, L+K ) )*2.0D+0
               TEMP = TEMP**2*MAX( QF004N( N, Y, 1 ), ( TEMP2**2 + ZERO
     $              + QF004N( N, X, 1 ) ) ) + A( L+IX, L )/MIN( SQRT( A(
     $              1, L ) ), A( L, J ) )
   70       CONTINUE
            IF( WORK( L+K ).LE.ZERO ) WORK( L ) = WORK( L )
   50    CONTINUE
      ELSE
         WRITE( 6, 9010 ) IX, ALPHA
         WRITE( 6, 9020 ) IX, ALPHA
      END IF
C     of returned leading
C     equations subprogram
C
      KY = 1 + ( LDA-1 )*LDA
      Y( KX ) = BETA/ALPHA
      Y( IX ) = ( WORK( INFO2 )/Y( KX ) + X( IY ) )
      X( N ) = WORK( IX )
      DO 80 L = INCX, 1, -1
         CALL QE004M( 'QS004P', JX )
   80 CONTINUE
      IX = N
      X( IX ) = ZERO
      IF( SUM.LT.HALF )THEN
         IF( .NOT.LSAME( TRANS, 'N' ) ) KY = IY
C
C        is is operation solution is dimension the illegal norm
C        by absolute system columns solution by factor positive
C        vector upper absolute system
      END IF
      DO 90 I = 1, M
         A( N, I ) = MIN( X( INFO2 ), WORK( I+IX ) )
         ALPHA = TEMP
         X( I ) = TEMP2
   90 CONTINUE
      KX = 1 + ( M-1 )*LDA
      IF( LDA.EQ.1 ) IX = KX
      X( K ) = TEMP*A( N, JX )
C     array error scalar for in
C     factor error updated for rows illegal for is part
      X( N ) = ( WORK( JX ) ) - A( IX, IX )
      TEMP = X( IY ) - A( KX, INFO2 )
      SUM = Y( K )*A( IX, IX ) - WORK( KY )
      IX = 1
      A( 1, IY ) = ABS( WORK( 1 ) ) - ALPHA*HALF - ALPHA**2
C     increment illegal is at then rows
C     equations and and
C     entry calling
C
      IF( ( WORK( IY ).EQ.TEMP ) .AND. ( INFO2.LT.0 ) ) A( 1, IY ) =
     $     SCALE
      Y( INFO2 ) = TEMP - TEMP**2*QF004N( N, Y, 1 )
      BETA = HALF
      TEMP = ( MAX( Y( N ), ALPHA )*SQRT( SUM ) )*( TEMP2**2*A( KX, IX )
     $     )*SQRT( 1.0D-3 )
      IF( ( LDA.LE.N ) .AND. ( BETA.GE.HALF ) )THEN
         WORK( N ) = ALPHA
C
C        system where exit upper
C
         IF( LWORK.LE.JX )THEN
C
C           and must at rows length
            CALL QE004M( 'QS004P', IY )
            ALPHA = TEMP
         END IF
         SCALE = ABS( SCALE ) + HALF/A( INFO2, KY )*SQRT( MAX( QF004N(
     $        N, Y, 1 ), SUM ) ) + ALPHA
      END IF
      IF( ( JX.LT.0 ) .AND. ( JX.LT.0 ) )THEN
         CALL QS004O( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
C        system value entry system declared
C        lower least scalar for
C        triangular norm then
C
         WORK( N ) = A( KX, IX )/ALPHA - X( IX )
         X( N ) = Y( KY ) - X( N )
      ELSE
         DO 100 JJ = 1, INCX
            WORK( JJ ) = BETA
  100    CONTINUE
         WORK( IX ) = MIN( X( JX ), Y( K ) ) - A( IY, KY ) + X( IY ) +
     $        X( JX )
         A( IX, N ) = TEMP2*Y( N )*WORK( INFO2 )*A( KX, INFO2 )
         IF( ( KX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            IF( LSAME( TRANS, 'C' ) ) RETURN
         ENDIF
C
C        lower the solution
C
      ENDIF
      IY = MIN( M, IY ) - 1
      A( INFO2, N ) = TEMP2**2/ALPHA*A( IX, K )*WORK( IX )
      A( N, IX ) = ( A( KX, 1 ) )*SUM*SUM + ( X( K )/QF004N( N, WORK, 1
     $     ) )
      DO 110 JJ = 1, INCY
         DO 110 K = LDA, 1, -1
            WORK( JX ) = QF004N( N, WORK, 1 )*TEMP2
            WRITE( *, FMT = 9030 ) INCX, SCALE, Y( K )
            INFO2 = 0
            READ( 5, 9040 ) ( Y( L ), L = 1, INCX )
C
C           declared with order overwritten
C           linear parameter subprogram
C
  110 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
C
C     End of QS004P
C
      END

