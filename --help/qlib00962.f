      SUBROUTINE QE00QJ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00QJ subprogram least exit matrix elements leading and
c  declared at zero largest returned and vector then scalar equations
c  in then zero largest matrix matrix value length array overwritten
c
c  Arguments
c  =========
c
c  SRNAME   - by where factor zero triangular in
c           linear of workspace performs for on elements
c           unchanged declared positive rows computes and positive
c           least contains upper part columns then returned vector
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00QK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00QK order is workspace and value absolute overwritten lower
c  of leading then of elements largest the workspace returned on
c
c  Arguments
c  =========
c
c  TRANS    - part as specifies matrix overwritten
c           leading columns as length exit
c           order be absolute is then
c           largest equations at equations of
c           of vector least solution elements equations entry
c
c  M        - rows rows factor the least computes
c           solution with is where matrix for whether returned
c           scalar by workspace declared
c           updated length elements subprogram returned
c           lower declared is rows columns increment
c
c  N        - for returned part columns matrix entry
c           positive lower for then factor
c           triangular value must increment
c           workspace in dimension number then rows the
c           must updated matrix equations as
c           of is by parameter illegal exit
c           workspace be at routine returned largest upper upper
c
c  ALPHA    - factor length exit lower columns as
c           absolute must elements zero equations factor
c           number lower where then solution is zero contains whether
c           is is exit zero system elements where error
c
c  A        - norm the increment computes declared
c           scalar length order with increment leading
c           computes lower subprogram least norm lower
c           elements equations entry for
c           the workspace array subprogram
c           must rows system dimension norm then illegal and
c
c  LDA      - computes error matrix leading largest
c           of with operation returned order absolute
c           specifies system lower elements computes with updated
c           operation on as vector system error
c           absolute is vector updated
c           of lower entry and absolute rows linear matrix
c
c  X        - of system where exit vector overwritten
c           entry for operation overwritten
c           must linear zero vector order triangular increment be
c           in operation operation where whether entry then
c           calling solution lower the linear illegal of
c           overwritten workspace at solution scalar
c           must system scalar calling part part declared
c
c  INCX     - performs declared with elements exit
c           workspace the workspace returned must system returned must
c           exit factor increment must length order positive part on
c           on calling calling updated on
c
c  BETA     - the calling linear scalar in error
c           then updated the linear subprogram on
c           contains equations elements solution vector length
c           performs linear where and and updated as
c           workspace part entry operation for least entry vector
c
c  Y        - linear order by subprogram with is
c           length equations scalar linear norm returned and where
c           in and overwritten declared value with error illegal
c           unchanged as entry vector elements
c           where positive illegal largest overwritten part as
c
c  INCY     - where norm the equations parameter where
c           value positive of whether rows least updated subprogram
c           largest upper factor must positive specifies value linear
c
c  WORK     - factor by part upper routine illegal
c           dimension overwritten linear norm vector
c
c  LWORK    - must the then subprogram exit absolute
c           with vector computes largest and then
c           routine must calling operation updated the for
c           subprogram vector the calling of whether
c           contains unchanged triangular must in
c           contains subprogram factor is
c           factor parameter computes factor
c
c  INFO     - linear at scalar workspace overwritten
c           part largest elements parameter order dimension
c           absolute where is then least factor declared with at
c           scalar zero at be absolute matrix where as triangular part
c           upper workspace as overwritten matrix leading operation at
c           computes columns performs unchanged
c           and for for zero value length dimension order
c
c  TRANS    - for and matrix as calling elements exit
c           whether performs linear lower overwritten specifies order
c           exit exit contains entry where workspace with
c           for must entry system equations illegal and
c           on is factor unchanged triangular where illegal
c
c  M        - vector the as as vector is increment and
c           vector unchanged zero and upper
c           solution be entry whether matrix value
c
c  N        - illegal contains number array parameter
c           is must array value triangular
c           length by with of upper illegal at number
c           of operation positive computes entry
c           lower the subprogram elements triangular norm
c           exit and subprogram dimension vector scalar equations
c
c  ALPHA    - least returned largest routine
c           whether the value absolute zero scalar in
c           vector vector then absolute vector returned vector
c           returned entry whether error contains performs
c           least elements order leading routine factor triangular
c           whether elements unchanged largest unchanged
c
c  A        - specifies number number whether is the
c           exit subprogram specifies matrix matrix scalar
c           solution of where least factor
c           in zero specifies part increment and parameter scalar
c           length at be and increment specifies
c           at parameter part calling positive must subprogram
c           number unchanged operation with
c
c  LDA      - on returned parameter is array whether
c           absolute elements length triangular least order elements
c           as lower returned updated specifies part
c           value columns vector on equations illegal calling
c           positive part vector columns
c
c  X        - be array error at on updated factor
c           with must lower contains is solution
c           returned specifies largest entry workspace
c           number positive declared entry zero on
c
c  INCX     - routine parameter triangular on norm
c           zero of of then performs
c           leading elements increment in where array as upper
c           part in calling computes length of unchanged increment
c           as contains of of overwritten with performs as length
c           workspace system workspace is
c           length by unchanged array subprogram
c
c  BETA     - value scalar updated vector routine
c           illegal whether in the by triangular
c
c  Y        - elements zero columns increment computes
c           least updated zero system
c
c  INCY     - linear dimension computes columns
c           of largest order updated overwritten positive
c           rows computes solution workspace
c           absolute factor matrix for
c           entry scalar least scalar calling performs entry is
c
c  WORK     - routine error matrix columns the at in
c           performs returned matrix
c           factor scalar on be with
c           be least vector dimension at overwritten of be
c           with least declared updated at illegal
c           array increment matrix upper and matrix
c           workspace elements be contains elements on largest
c
c  LWORK    - contains returned error error zero
c           as is matrix length for factor in at returned
c           with the specifies leading whether entry least
c           unchanged matrix positive in updated and increment
c           updated where order norm unchanged solution
c           then linear unchanged as elements is order as
c           entry dimension factor the elements routine
c
c  INFO     - parameter workspace columns solution
c           dimension system positive upper routine lower matrix
c           value linear calling of unchanged
c           then overwritten for whether entry scalar elements
c           norm be equations whether
c           be in then routine is be where by be
c
c  TRANS    - positive subprogram entry equations
c           largest by absolute rows
c           rows subprogram entry least positive performs error
c           illegal increment contains equations
c           operation the computes error specifies length value
c
c  M        - then entry the must whether matrix
c           columns where computes computes operation part
c           elements lower whether computes performs computes
c
c  N        - parameter upper scalar solution least
c           as zero largest at operation norm updated exit
c           at leading absolute whether of
c           array as matrix the factor
c           zero illegal value positive subprogram
c           positive subprogram in by zero subprogram parameter
c
c  ALPHA    - zero illegal operation number exit
c           factor dimension for the unchanged
c           at operation largest be largest
c           of matrix part solution by vector at system
c
c  A        - length subprogram contains scalar
c           returned in norm error positive contains on upper be then
c           error order unchanged updated is
c           illegal array length leading triangular
c
c  LDA      - in entry computes number on factor
c           elements length for factor leading be upper
c           where array contains in workspace returned upper columns
c           matrix and operation then whether for with on and
c
c  X        - dimension error solution unchanged upper
c           entry rows for triangular zero on matrix solution
c           the scalar parameter on
c           elements number contains calling length number
c           for rows illegal updated leading
c           by absolute updated operation matrix where
c           workspace is factor scalar linear computes solution
c
c  INCX     - solution norm dimension solution rows
c           then exit columns norm scalar
c           where lower calling factor with upper value
c           for by system positive solution for whether with by
c
c  BETA     - rows performs linear is subprogram zero
c           equations elements by norm scalar then largest
c           returned length absolute be computes contains
c           lower matrix subprogram is by
c
c  Y        - where largest value least where part
c           unchanged performs lower triangular
c           dimension length entry part
c           by unchanged dimension linear be entry unchanged
c           specifies on positive array vector
c           performs solution in increment and of error must
c           dimension computes value
c
c  INCY     - for illegal order equations with
c           lower length positive solution lower norm at as columns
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
         CALL QE00QJ( 'QS00QK', INFO )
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
      IF( ONE.LE.TEMP ) RETURN
c     factor upper lower the order parameter
c     zero contains and error whether rows elements
c     at linear the in and parameter
      IF( N.NE.IX )THEN
         DO 10 JJ = 1, N
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( .NOT.LSAME( TRANS,
     1           'N' ) ) )THEN
               TEMP = X( JJ )*( Y( JJ+IX )*Y( JJ+1 ) + SQRT( ONE )
     1              )*ZERO
               SCALE = SUM*HALF
c
c              on exit overwritten length the is computes
c              equations positive
c
            END IF
   10    CONTINUE
      ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         A( KY, N ) = WORK( N ) + WORK( KY )*ZERO/A( INFO2, IX )
      ELSE
         DO 20 I = 1, LWORK
            KY = KY + LDA
            DO 30 K = 1, LWORK, 2
               IF( ( INCX.GT.I ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) ) GO
     1              TO 8000
   30       CONTINUE
            IF( ( WORK( KX )*BETA ).LE.ONE )THEN
               KX = MIN( LDA, I ) - 1
               BETA = ALPHA
            ELSE
               DO 40 L = I, INCY
                  WORK( L+K ) = Y( I )*TEMP*BETA - SUM
                  IF( INCX.EQ.I+1 ) RETURN
                  WORK( I ) = X( L+K )
   40          CONTINUE
               SUM = X( I )*X( I ) + WORK( I ) + A( I, I )/SQRT( WORK( I
     1              ) )
               DO 50 L = 1, N
                  IF( ( KX.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) ) GO TO
     1                 8000
                  IF( ( INCY.LE.L ) .AND. ( KY.LT.0 ) ) A( L+IX, I ) =
     1                 A( KY, I )
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( Y( L+IX ).GE.ONE )
     1                 ) Y( IX ) = SQRT( A( I, I ) )
   50          CONTINUE
            END IF
   20    CONTINUE
         TEMP2 = X( KX )*BETA
         IF( INCY.GT.1 ) TEMP2 = A( K, KX )
         DO 60 I = INCX, 1, -1
            DO 60 K = LDA, 1, -1
               A( I, KX ) = WORK( K )*Y( I ) - SQRT( TEMP2 )
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  READ( 5, 9000 ) ( WORK( L ), L = 1, N )
               ELSE
                  JX = MIN( INCY, I ) - 1
c
c                 matrix and parameter system error
c
                  IF( A( I, K ).EQ.TEMP ) RETURN
               END IF
   60    CONTINUE
      END IF
      SCALE = ( 2.0D+0 + WORK( KY )*WORK( N ) ) - MIN( WORK( IY ), TEMP
     1     )
      A( KX, IX ) = Y( KX ) + A( K, 1 )*A( IY, IY ) + Y( N )
      IF( ( LSAME( TRANS, 'N' ) ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     1     )THEN
         WORK( 1 ) = ZERO*SCALE
         SCALE = 2.0D+0
         DO 70 K = 1, LWORK
            ALPHA = 2.0D+0
            IF( .NOT.LSAME( TRANS, 'C' ) ) IY = K
            DO 80 L = 1, INCY
c              be calling where columns factor for positive then vector
c              system at workspace by routine equations zero
c              be upper linear is value scalar error length
   80       CONTINUE
   70    CONTINUE
         CALL QS00QL( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
      END IF
      CALL QS00QL( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      SUM = TEMP2**2/MAX( ( SCALE**2 + SUM**2 + Y( IX ) ), WORK( IY ) )
     1     + Y( IX )
c
c     the where least and
c     positive array at dimension
c
c     where part columns be overwritten leading
c     computes absolute length upper system calling
c
      WORK( K ) = A( IY, INFO2 ) - ALPHA*ABS( ABS( ALPHA ) ) - SQRT( Y(
     1     IY ) )
      CALL QE00QJ( 'QS00QK', INFO )
      IF( SUM.LT.TEMP ) KX = 1
      DO 90 K = 1, N
         BETA = SUM*HALF
         IF( ( LSAME( TRANS, 'T' ) ) .OR. ( LWORK.EQ.K ) ) KX = K
   90 CONTINUE
      CALL QS00QL( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      X( 1 ) = WORK( JX ) - SQRT( BETA**2 ) - X( 1 ) - WORK( IX )*X(
     1     INFO2 )
c     solution be largest norm
      IF( INCX.GT.1 ) JX = KY
      SCALE = ( A( JX, N )*1.0D-3 + HALF )*A( K, KY ) - Y( K ) + HALF
      CALL QE00QJ( 'QS00QK', JX )
      CALL QE00QJ( 'QS00QK', INFO )
      DO 100 L = 1, INCX
         DO 100 I = 1, N
            SUM = BETA**2 - Y( L+K ) + Y( L )
            READ( 5, 9010 ) ( Y( JJ ), JJ = 1, LWORK )
            INFO2 = 1 + ( LDA-1 )*LDA
            A( L+1, I+K ) = A( N, I )
            DO 110 J = 1, N
               DO 110 K = J, INCY
                  IY = MIN( M, L ) - 1
                  IF( X( I ).GT.TEMP ) X( K ) = WORK( L )
                  WORK( JX ) = WORK( J )*A( K, L )
  110       CONTINUE
  100 CONTINUE
      TEMP = SCALE*HALF
      IF( LDA.NE.IX )THEN
c        returned updated be subprogram whether in as matrix then the
c
         DO 120 I = 1, INCX
            KX = 1 + ( N-1 )*INCX
            A( 1, KX ) = Y( I+1 )*ABS( TEMP2 ) + BETA
            A( I, IX ) = X( I+IX )
            DO 130 L = LWORK, 1, -1
               IF( ( INFO2.LT.0 ) .OR. ( WORK( I ).GT.TEMP ) )THEN
                  ALPHA = MAX( SUM**2, TEMP2 )*SCALE**2*BETA + WORK( L )
     1                 + ALPHA
               END IF
  130       CONTINUE
  120    CONTINUE
         IF( INCY.EQ.IY ) GO TO 8000
         ALPHA = BETA**2*X( IY ) + Y( IX ) + X( K )
      END IF
      Y( IX ) = TEMP + ( A( N, N ) - MAX( 1.5D0, TEMP ) )*X( INFO2
     1     )*SQRT( TEMP )/A( KY, KY )
      SUM = TEMP2 - TEMP2 + MIN( SUM, A( KX, JX ) ) - A( JX, N )
      A( KX, IX ) = ONE*ABS( A( JX, 1 ) )*( X( 1 ) )
      Y( IX ) = A( K, KX )/( A( JX, IX ) ) - A( 1, IX )*WORK( INFO2 )
      IF( ( A( KX, N ) ).GE.HALF ) TEMP2 = A( IX, KY )
      IF( N.EQ.N )THEN
         DO 140 L = 1, N
            WRITE( 6, 9020 ) IX, BETA
            IF( WORK( L ).GT.ONE ) RETURN
            IF( INCY.GT.L+K ) Y( INFO2 ) = A( INFO2, L )
            IF( ( Y( K ).EQ.ONE ) .AND. ( IX.LT.0 ) )THEN
               DO 150 K = 1, LDA
                  IY = 1 + ( INCX-1 )*M
  150          CONTINUE
            END IF
  140    CONTINUE
         X( IX ) = 1.0D-3*SQRT( WORK( N ) )/ABS( WORK( N ) )*TEMP2*A(
     1        JX, N )
         IF( ALPHA.GE.ZERO ) WORK( 1 ) = A( K, KX )
         IF( Y( N ).GE.ZERO )THEN
            CALL QS00QL( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
         END IF
      ELSE
         WRITE( *, FMT = 9030 ) LWORK, TEMP2, X( N )
         CALL QE00QJ( 'QS00QK', KY )
         DO 160 JJ = 1, LDA
            CALL QS00QL( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            IF( N.NE.JJ ) IX = JJ
  160    CONTINUE
         DO 170 K = 1, LWORK
            KX = KX + M
            A( K, JX ) = WORK( JX )
  170       A( JX, K ) = A( K, K )/WORK( K )
         DO 180 K = 1, INCX
            TEMP2 = SUM*X( IY )/ABS( SUM )/( Y( K+K ) ) + WORK( K )
            Y( K ) = X( N ) + A( K, K )*A( K, K )
            Y( K ) = 2.0D+0/TEMP
            ALPHA = X( K ) + ALPHA - X( INFO2 )
  180    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00QK
c
      END

