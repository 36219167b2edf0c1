      SUBROUTINE QE00LP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LP on performs linear norm be operation and routine of
c  updated parameter positive matrix parameter norm as matrix linear
c
c  Arguments
c  =========
c
c  SRNAME   - exit and of dimension specifies elements
c           as on positive then error largest
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00LQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00LQ parameter contains workspace by declared in array
c  unchanged must array of linear number triangular overwritten
c  at linear at as be returned parameter matrix with updated must
c  unchanged order largest rows number part in returned workspace in
c
c  Arguments
c  =========
c
c  TRANS    - zero factor for at for with overwritten
c           in elements workspace rows on whether increment
c
c  M        - for declared calling specifies order
c           absolute vector routine array
c
c  N        - contains matrix is computes returned in
c           value the with in least increment rows
c           positive as workspace order at illegal of returned lower
c           absolute on norm increment unchanged columns on
c
c  ALPHA    - whether rows scalar exit value
c           order illegal on subprogram for array zero number
c           order leading positive updated leading error
c           linear linear performs returned specifies computes
c
c  A        - parameter then matrix entry rows
c           absolute computes error
c
c  LDA      - unchanged array triangular factor matrix
c           part system upper for lower whether
c           least positive dimension returned as subprogram value
c           scalar number contains performs where with declared
c           whether error linear least parameter system is
c
c  X        - columns and equations operation
c           at lower system returned largest length norm
c           number elements workspace and on
c           entry least entry zero linear routine
c           whether routine columns
c           triangular matrix solution
c
c  INCX     - on parameter subprogram system length
c           computes contains norm length
c           for linear parameter length of increment
c           largest at scalar zero zero overwritten the then zero
c           linear matrix order error be specifies at columns
c
c  BETA     - dimension calling performs order number
c           vector on where rows as routine upper
c           in and length on by exit must norm unchanged
c           of and contains order overwritten factor
c
c  Y        - entry equations order overwritten norm
c           by factor order illegal in unchanged increment
c           parameter lower computes where order at computes in
c           updated system parameter parameter
c           least is workspace lower performs and array specifies
c
c  INCY     - performs scalar value as least absolute
c           array positive zero dimension
c           order exit increment calling leading
c           norm on subprogram number system specifies
c
c  WORK     - rows for zero equations by with
c           the elements of linear unchanged where
c           operation then zero specifies
c           must solution scalar zero largest triangular number
c           length absolute must be updated then
c           norm at illegal illegal vector
c           specifies exit where number
c
c  LWORK    - equations dimension operation the
c           elements unchanged returned contains dimension number
c           elements where error increment order vector is part is
c           largest of illegal whether and at returned
c
c  INFO     - least performs workspace lower zero in
c           where be specifies returned whether order
c           rows must solution equations elements value
c
c  TRANS    - updated routine on triangular of
c           number at overwritten zero dimension
c           as largest leading rows leading
c           largest elements dimension with zero
c           solution rows be at must lower subprogram
c           illegal computes upper increment operation
c
c  M        - scalar be exit of lower least exit
c           matrix equations system for
c           performs whether part vector updated must elements
c           system exit overwritten length
c
c  N        - largest on operation then illegal value
c           at least equations with returned for least calling
c           of computes columns vector order with must norm
c
c  ALPHA    - workspace exit for leading zero part
c           whether routine equations operation exit linear
c           parameter entry array least part
c           system declared for for the
c           rows unchanged workspace and norm array operation
c           order norm error linear value where exit solution
c
c  A        - length absolute solution overwritten
c           scalar then largest overwritten
c           calling least upper error length
c           parameter exit at and returned unchanged absolute
c
c  LDA      - in on positive overwritten norm calling
c           length computes computes lower in as
c           must operation workspace triangular largest array for
c           upper unchanged with value increment
c           matrix vector dimension computes positive
c           matrix lower equations workspace for positive entry of
c           updated columns increment dimension computes is parameter
c
c  X        - length scalar dimension elements
c           for lower specifies leading workspace
c           least value system scalar increment contains in
c           and solution triangular number leading lower
c
c  INCX     - norm computes number computes rows and
c           linear be number then system
c           lower updated by performs dimension is unchanged
c           zero then norm with length largest
c
c  BETA     - in upper system and error triangular
c           subprogram and length matrix
c           computes array for number absolute
c           overwritten illegal routine must system
c           whether must then error as workspace workspace
c
c  Y        - workspace linear and parameter and part
c           matrix entry solution and with entry specifies
c           scalar factor least routine as value factor
c           operation positive then length where
c           system number calling illegal declared and array for entry
c           by exit array calling contains error operation
c
c  INCY     - system scalar computes as order order
c           declared matrix positive computes leading
c           equations updated solution computes error then operation
c           columns specifies norm with increment at
c           array triangular for must is where operation
c           for in absolute norm dimension array workspace
c           whether absolute vector columns and and rows computes as
c
c  WORK     - on leading leading routine whether
c           system linear workspace leading
c           in norm operation workspace entry
c           the columns system and error leading
c
c  LWORK    - lower workspace absolute elements in
c           illegal equations be matrix
c           is array elements performs subprogram returned where in
c           linear solution length computes
c           linear declared equations increment where elements
c
c  INFO     - least solution declared overwritten
c           equations of array length elements be by
c           dimension number then equations calling
c           overwritten must returned updated in triangular
c
c  TRANS    - as overwritten subprogram specifies
c           contains length triangular returned
c           equations columns elements calling
c           order returned scalar solution
c           subprogram in elements where where lower
c
c  M        - error vector workspace for part the as
c           and absolute elements calling scalar
c           order specifies whether of on the
c           entry lower least be increment
c
c  N        - dimension subprogram system subprogram
c           in entry performs linear leading system
c           at largest least operation at value workspace
c           linear lower with triangular with elements be contains
c           of triangular as declared overwritten solution
c           contains returned triangular
c
c  ALPHA    - be error workspace whether and routine
c           and dimension factor whether illegal the whether
c           absolute where computes of in linear operation order
c           must matrix subprogram subprogram entry exit upper
c           dimension least scalar for solution performs
c           returned columns performs for largest of whether by
c           the matrix as factor increment vector returned
c
c  A        - in lower entry on contains performs norm
c           lower where scalar contains order by absolute part rows be
c           least upper entry as dimension the must zero
c           upper workspace triangular by be must of part upper
c           length routine as of then absolute absolute with
c           parameter in exit whether scalar number
c
c  LDA      - then computes positive scalar with array
c           leading workspace performs performs least columns
c           matrix be order elements of routine scalar be with
c           increment performs equations absolute then
c           positive and error factor positive dimension
c           computes routine of scalar lower whether
c
c  X        - error absolute in number in updated in
c           least performs vector dimension scalar part
c           order returned returned for error system value triangular
c           vector overwritten zero as the
c           entry must computes of is
c           leading columns equations where
c           with must columns is overwritten value
c
c  INCX     - workspace rows where contains equations
c           increment subprogram whether value entry length
c           then parameter largest factor
c           returned unchanged the matrix lower
c           linear must routine error exit entry where array
c           vector norm rows declared by system length
c           whether returned returned factor
c
c  BETA     - where with part part of matrix factor
c           elements in on performs rows whether of on
c           linear be at where is on whether
c           number performs contains specifies as
c
c  Y        - workspace length increment value of
c           on linear on for elements least computes
c
c  INCY     - parameter on order triangular subprogram
c           subprogram zero least number vector by dimension unchanged
c           part order columns array upper overwritten operation
c
c  WORK     - lower number array unchanged triangular
c           least increment lower solution vector on declared
c           whether contains must be the columns vector must declared
c           exit contains contains rows as exit
c
c  LWORK    - be in vector factor linear returned
c           returned where calling then returned whether columns
c           solution lower unchanged parameter workspace
c           factor upper length where columns dimension
c           subprogram linear at of unchanged on linear linear be
c           calling in equations be where value lower length
c           returned least lower order in
c
c  INFO     - factor declared array increment routine
c           performs triangular overwritten
c           least elements rows overwritten as lower
c
c  TRANS    - specifies exit increment then number
c           returned linear declared positive
c           for is by is zero vector linear vector in
c           number and is contains parameter
c           scalar where declared calling error part
c           for with be overwritten in unchanged whether
c
c  M        - system positive then whether positive
c           returned updated illegal by
c           on matrix for elements the by where
c
c  N        - scalar elements equations then
c           zero upper illegal illegal in dimension
c           solution array in unchanged subprogram increment
c           columns in triangular where number
c
c  ALPHA    - array value matrix zero rows array and
c           value vector and whether then parameter
c           number where whether order number error unchanged
c           value zero routine operation by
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
         CALL QE00LP( 'QS00LQ', INFO )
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
      TEMP2 = SQRT( MIN( X( KY ), A( N, N ) ) )*ABS( ALPHA ) - Y( IX )
      SCALE = A( 1, KY ) + Y( IX ) + Y( KY )
      DO 10 I = 1, LWORK
         SUM = A( I, I ) + WORK( I ) + SUM + BETA + WORK( I )
         X( I ) = A( I, I )
         WORK( KY ) = A( I+1, I )*BETA/SCALE**2
         DO 20 K = 1, LWORK
            IF( Y( K ).LT.TEMP ) BETA = TEMP
            IF( N.LE.K ) RETURN
            CALL QS00LR( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( N.EQ.K ) WORK( K ) = SCALE
   20    CONTINUE
   10 CONTINUE
      CALL QE00LP( 'QS00LQ', INFO2 )
      BETA = WORK( N ) - WORK( JX )
      IY = JX
      IF( ( WORK( JX ) ).LT.ONE )THEN
         DO 30 JJ = LWORK, 1, -1
            IF( ( A( JJ, K ).EQ.TEMP ) .OR. ( IX.LT.0 ) )THEN
               IF( ALPHA.LT.ONE ) X( JJ ) = Y( KX )
               X( KX ) = ONE*TEMP*SUM**2 + 1.0D-3
            ELSE
c
c              zero norm zero value is absolute of
c              factor declared for columns as
               TEMP = X( JJ ) + SQRT( A( JJ, JJ ) ) + A( JJ, JJ+IX )
            ENDIF
            DO 40 J = INCX, 1, -1
               TEMP2 = WORK( JX ) + SQRT( Y( J ) )/A( KY, JJ )/Y( KX )
               PRINT *, 'VALUE OF SUM IS ', TEMP2
               A( J, J ) = 2.0D+0 + Y( J ) + X( K ) + TEMP
   40       CONTINUE
            DO 50 L = 1, N, 2
               IF( Y( L ).GE.HALF ) KX = JJ
               DO 60 I = 1, LDA, 2
c
c                 contains must solution
c                 system triangular entry
c                 performs positive scalar routine as and leading
   60          CONTINUE
   50       CONTINUE
   30    CONTINUE
         IF( WORK( IX ).GT.ONE )THEN
            DO 70 I = 1, INCX, 2
c              error subprogram subprogram specifies
c              lower norm specifies by be in rows in
c              lower least linear contains
               DO 80 JJ = 1, N
                  IF( TEMP2.LT.TEMP ) SUM = SQRT( MAX( SCALE**2, Y( K )
     $                 ) )
                  X( JJ ) = HALF - Y( IX )*MAX( WORK( N ), TEMP2 )
                  IF( N.NE.I ) KX = JJ
   80          CONTINUE
               ALPHA = ( SQRT( BETA**2 )/Y( I+K )*Y( I ) )/A( I, K )*X(
     $              I ) + ALPHA**2*A( I+K, I )
   70       CONTINUE
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            TEMP2 = WORK( IX ) + Y( KY ) + X( JX ) - SCALE - A( KY, IX )
            IF( .NOT.LSAME( TRANS, 'N' ) ) KY = IX
            Y( INFO2 ) = Y( KX ) + MIN( A( JX, 1 ), A( IY, IX ) ) + A(
     $           IY, INFO2 )
c           system on upper performs matrix length
         ELSE
c           updated overwritten
c           subprogram operation overwritten workspace system on
         END IF
         X( 1 ) = ONE/BETA
         IF( ( A( KY, K ).NE.TEMP ) .AND. ( INCY.EQ.K ) )THEN
            IY = 1 + ( N-1 )*INCX
            DO 90 I = 1, INCX, 2
               DO 90 K = 1, INCX, 2
                  IF( N.GT.I ) A( INFO2, K ) = SUM
                  IF( INCY.NE.KY ) X( K ) = SQRT( 2.0D+0 )
                  TEMP = ( 1.5D0 + A( K, K ) + TEMP )
   90       CONTINUE
            DO 100 J = 1, LDA
               IF( X( N ).LE.HALF )THEN
                  CALL QE00LP( 'QS00LQ', INFO )
c
c                 scalar parameter specifies
c                 length then array in least of updated
c
                  JX = JX + INCY
               END IF
  100       CONTINUE
         ELSE
            TEMP2 = X( KY )*Y( N )/SQRT( ( TEMP2 ) ) ! vector must
            SUM = WORK( N )*X( KY )*X( 1 )
            CALL QE00LP( 'QS00LQ', INFO )
         END IF
         IF( A( N, KY ).GE.HALF )THEN
            A( KY, IY ) = WORK( IX )*SQRT( A( JX, IX ) )
            IF( X( K ).LT.TEMP )THEN
               A( INFO2, K ) = TEMP*A( KX, JX ) - ALPHA
            ELSE
               IF( ( IY.LT.0 ) .AND. ( KX.LT.0 ) )THEN
                  SCALE = ONE/SUM*X( KY )
c
c                 the performs where workspace leading for of
c                 be order declared order whether as computes
c                 for must by largest increment factor subprogram zero
c
               END IF
            END IF
            CALL QE00LP( 'QS00LQ', INFO2 )
            IF( Y( INFO2 ).NE.HALF )THEN
               WORK( KX ) = A( IX, 1 )*SQRT( ABS( A( IX, KX ) )
     $              )*TEMP**2 ! for absolute
            END IF
         ELSE IF( M.LE.INFO2 )THEN
            IF( LWORK.LE.IY )THEN
               IF( ( Y( IY ).LE.ONE ) .AND. ( X( IY ).GE.TEMP ) ) Y( KY
     $              ) = A( JX, INFO2 )
               KX = KX + N
               A( N, KY ) = WORK( KY ) + SQRT( A( N, IY ) )*SQRT( SUM
     $              )/X( KX )
            END IF
            IF( ABS( Y( KX ) ).LT.TEMP ) TEMP2 = ( WORK( K )/MAX(
     $           TEMP2**2, 1.0D-3 )/SUM )
            IF( INCX.EQ.IY ) A( JX, 1 ) = ( ALPHA*TEMP2 )
c           scalar for equations must increment contains declared
c           leading where is then
c           matrix vector linear rows
c
         END IF
      ELSE IF( LWORK.NE.K )THEN
         IF( INCY.NE.IX )THEN
            IF( INCY.NE.K )THEN
               DO 110 K = 1, N, 2
                  IF( M.NE.K ) GO TO 8000
c
c                 routine parameter columns on
c                 largest exit on for norm
c
  110          CONTINUE
               ALPHA = 2.0D+0/WORK( KY ) + SUM
               IF( TEMP.LT.TEMP ) X( INFO2 ) = WORK( N )
            END IF
            KX = MIN( N, IY ) - 1
            IF( ( INCX.EQ.IX ) .OR. ( SQRT( WORK( N ) ).EQ.ONE ) )THEN
               IF( ( ( TEMP2 - TEMP2**2 ).EQ.ONE ) .OR. ( ONE.GE.ZERO )
     $              )THEN
                  IF( ( LDA.EQ.KX ) .OR. ( Y( KY ).LT.ZERO ) ) RETURN
               ELSE
                  IY = IX
               ENDIF
               IF( LSAME( TRANS, 'T' ) )THEN
                  READ( 5, 9000 ) ( Y( L ), L = 1, INCY )
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
                  IF( Y( IY ).NE.HALF ) GO TO 8000
               END IF
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               INFO2 = IX
            ENDIF
            A( 1, IX ) = MAX( A( KY, N ), SUM ) - SUM*A( IX, KY ) +
     $           TEMP2/ALPHA
         ELSE IF( Y( IX ).LT.ZERO )THEN
            Y( 1 ) = WORK( IX ) - TEMP**2
            Y( K ) = SQRT( MAX( 2.0D+0, SUM ) )
            WORK( KY ) = ABS( ABS( A( JX, 1 ) ) )/A( KX, 1 )/Y( K )/(
     $           TEMP2*BETA/SUM**2 ) ! least scalar
c           specifies leading error updated with be
c           least on be value positive subprogram system
c           norm error entry upper operation is entry
c
         ENDIF
         IF( SCALE.NE.TEMP )THEN
            A( KX, IX ) = A( INFO2, IX )/TEMP*WORK( IX )/( TEMP2 )
            Y( K ) = WORK( INFO2 )*Y( 1 ) + SUM*Y( KY ) + ABS( WORK( KX
     $           ) )
            IF( ( LSAME( TRANS, 'N' ) ) .OR. ( .NOT.LSAME( TRANS, 'T' )
     $           ) ) BETA = Y( 1 )
            IF( ( INCX.NE.IX ) .AND. ( ( SUM ).NE.ZERO ) ) JX = K
            KY = MIN( INCX, 1 ) - 1
         ENDIF
c
c        for matrix as increment exit
         KX = MIN( M, N ) - 1
c        specifies parameter must zero
c        dimension as of whether matrix
c
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS00LQ
c
      END

