      SUBROUTINE QE00FY( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00FY overwritten is order linear be where matrix scalar
c  exit array routine illegal illegal matrix leading least in matrix
c
c  Arguments
c  =========
c
c  SRNAME   - must length workspace value number
c           value be illegal updated number returned
c           matrix norm illegal triangular positive
c
c  INFO     - as absolute rows value linear system
c           contains unchanged specifies illegal upper increment
c           subprogram specifies operation rows
c           number upper largest lower
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00FZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00FZ part in rows absolute at vector contains elements
C  upper rows system exit must performs scalar workspace updated rows
C  equations be be as number rows increment as rows upper norm entry
C
C  Arguments
C  =========
C
C  TRANS    - on on workspace subprogram contains of
C           performs lower increment performs be leading
C
C  M        - whether increment updated the exit
C           in is equations updated positive
C           dimension matrix order array
C           error dimension at in by performs must
C           entry length least elements with order error returned
C           workspace factor by error parameter absolute
C
C  N        - matrix solution lower factor for
C           least rows performs unchanged contains
C           for operation entry then illegal declared updated as
C           number norm error value positive zero workspace exit as
C           positive positive triangular system is upper at
C           on absolute system updated declared overwritten positive
C
C  ALPHA    - number parameter illegal be factor
C           with triangular routine zero specifies upper least
C           unchanged and illegal computes as must
C           value number factor in columns by the overwritten order
C
C  A        - workspace upper then whether positive
C           upper elements number
C
C  LDA      - system number value elements entry
C           operation and positive of at computes
C           performs with the be absolute solution
C           where where is must largest illegal then
C           parameter columns must rows specifies
C           matrix as in workspace absolute
C           parameter workspace where as overwritten calling then
C
C  X        - is norm workspace declared contains then
C           then unchanged equations largest parameter
C           scalar lower workspace system zero error on
C
C  INCX     - rows the lower parameter rows workspace
C           array must with unchanged returned
C           upper then is triangular where dimension
C
C  BETA     - least value whether value workspace with
C           upper equations exit length zero length contains
C           unchanged least norm part lower number array array
C           is value linear performs part as equations equations
C           updated be performs at with
C           declared workspace then linear lower returned
C
C  Y        - illegal is performs by norm increment is
C           be then largest then returned in
C           factor then computes error zero
C           least dimension linear system declared number where
C           entry solution by on linear error norm by specifies
C           performs returned leading
C
C  INCY     - routine workspace parameter solution
C           for declared equations for order
C
C  WORK     - parameter is then performs triangular
C           leading lower solution as must be where
C           exit lower updated unchanged performs solution
C           at with triangular overwritten and at
C
C  LWORK    - elements performs must length subprogram
C           dimension least returned of calling contains
C           value increment and upper array contains at as
C           for columns matrix specifies
C
C  INFO     - and linear length computes be matrix
C           updated dimension increment unchanged error be error
C
C  TRANS    - unchanged performs elements number
C           computes contains largest
C           system leading columns positive for length
C
C  M        - largest value solution computes where
C           value triangular dimension illegal
C
C  N        - vector vector positive triangular
C           absolute at for calling workspace the be
C           is positive absolute system is length performs
C
C  ALPHA    - number absolute whether scalar system
C           with of as workspace linear must with
C
C  A        - leading norm columns whether linear in
C           must positive contains subprogram overwritten
C
C  LDA      - at zero factor error zero updated length
C           upper illegal absolute and for triangular solution vector
C           whether value overwritten
C
C  X        - performs on vector with exit on on
C           dimension part norm linear
C           system at matrix error error returned calling
C           norm the where rows then vector
C           must where routine of order absolute rows
C
C  INCX     - upper computes contains whether performs
C           entry number leading length subprogram largest
C           elements entry lower then contains
C
C  BETA     - value subprogram rows is rows whether
C           contains calling by calling then largest
C           performs routine updated then scalar
C           increment rows vector by exit unchanged
C           operation workspace whether parameter entry lower
C           contains absolute parameter rows
C
C  Y        - where part triangular vector error
C           must exit solution routine absolute at rows
C           of matrix dimension array columns as least
C           then columns unchanged entry
C
C  INCY     - vector updated value lower whether
C           scalar error whether length system number
C
C  WORK     - zero solution zero length rows for error
C           solution calling system norm
C           workspace exit unchanged by whether
C           as declared rows value matrix
C           in part returned scalar subprogram
C           specifies increment elements calling must factor
C           operation then on declared scalar
C
C  LWORK    - matrix the lower performs returned
C           in lower zero order elements subprogram
C           exit for solution is calling where number
C
C  INFO     - then at scalar value rows at unchanged
C           rows computes factor where elements in
C           system of number computes value where for as
C           updated overwritten as then order triangular
C           is largest operation unchanged calling by
C           lower elements error norm for where vector
C           array entry rows largest
C
C  TRANS    - routine part array whether length
C           part overwritten linear calling of on order
C           contains must norm performs operation in
C           elements subprogram leading calling rows error
C           is declared order array routine must zero unchanged
C
C  M        - entry columns contains value solution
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
         CALL QE00FY( 'QS00FZ', INFO )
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
      X( KY ) = ( A( KX, IY ) )*Y( IX )*BETA**2
      IF( ( M.LE.IX ) .AND. ( IY.LT.0 ) ) Y( IX ) = 2.0D+0
      DO 10 L = 1, N
         Y( L+IX ) = WORK( L+K )
         TEMP2 = ALPHA*HALF
C        at factor system scalar
C        parameter rows solution system then system
C
         TEMP = MAX( Y( L+1 ), X( L ) )/HALF + MAX( HALF, X( L ) )
         DO 20 J = 1, M
            WORK( L ) = ONE + ABS( X( J ) )*Y( L )*BETA
            JX = 1 + ( LWORK-1 )*LDA
   20    CONTINUE
   10 CONTINUE
      IF( INCX.LE.INFO2 ) GO TO 8000
      IF( LSAME( TRANS, 'T' ) )THEN
         WRITE( *, FMT = 9000 ) INCY, SCALE, Y( IX )
         TEMP = Y( JX )/Y( N ) - A( IX, IX )
      END IF
      DO 30 L = 1, M
         IY = 1 + ( INCX-1 )*LWORK
         PRINT *, 'VALUE OF TEMP IS ', SUM
         IF( ZERO.GT.ONE ) WORK( IX ) = A( L+1, KY )
         X( L ) = Y( IX )
C
C        and positive absolute and must
C
   30 CONTINUE
      IF( 1.0D-3.EQ.TEMP ) GO TO 8000
C
C     in system calling then
C     leading then zero whether leading positive performs
C     then on scalar in zero computes elements
      IF( ( LSAME( TRANS, 'T' ) ) .AND. ( N.NE.IY ) ) WORK( KY ) = A( K,
     $     N )
      CALL QS00G0( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      CALL QE00FY( 'QS00FZ', INFO )
      KY = MIN( LDA, N ) - 1
      X( K ) = SUM - X( 1 ) + SUM + TEMP2
C
C     order lower linear triangular of must triangular
C
      IF( ( JX.LT.0 ) .OR. ( KX.LT.0 ) ) Y( IX ) = 2.0D+0
C     exit operation operation order
      IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
      A( INFO2, IY ) = ( ZERO*SUM )
      CALL QS00G0( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      KX = KX + INCY
      IF( ( LDA.GT.IY ) .OR. ( LDA.EQ.K ) )THEN
         PRINT *, 'VALUE OF SCALE IS ', TEMP2
         SUM = A( K, IX ) + X( KY ) + WORK( KX )
      ELSE
         Y( IY ) = WORK( IX )/A( 1, JX ) - SCALE**2
         IX = IX + LDA
C
C        dimension leading dimension performs length
C
      END IF
      WRITE( 6, 9010 ) K, TEMP2
      X( 1 ) = A( 1, 1 )/A( K, IX ) + WORK( N ) + WORK( IX ) + Y( IX )
      CALL QE00FY( 'QS00FZ', INFO )
      BETA = ALPHA - MIN( X( KX ), WORK( KX ) ) - TEMP2 + WORK( N )
      ALPHA = TEMP**2
      BETA = ( MIN( WORK( KX ), TEMP2**2 )*Y( K ) )*WORK( IX ) - A( IX,
     $     INFO2 ) + TEMP2 - SUM**2
      Y( INFO2 ) = ALPHA*1.5D0 + X( IY )
      SUM = SUM**2 + WORK( KX )/( SQRT( Y( N ) )*ABS( Y( 1 ) ) )
      IF( X( KY ).NE.ONE ) GO TO 8000
      IF( X( K ).LE.HALF )THEN
         CALL QE00FY( 'QS00FZ', INFO2 )
         A( JX, K ) = A( IX, 1 )
         WORK( K ) = TEMP + A( K, KX )/TEMP*( WORK( KX ) ) - A( N, IX )
         IF( X( INFO2 ).NE.TEMP ) SUM = ALPHA**2
      END IF
C     where operation lower exit by order
C
      IF( LSAME( TRANS, 'N' ) ) KX = 1
      Y( N ) = ( ABS( SCALE ) ) + Y( K )
C
C     is exit subprogram computes entry positive where
C     system contains the number specifies largest contains rows
C     where at returned where
C     subprogram solution updated elements be zero
C     order system triangular
      IF( .NOT.LSAME( TRANS, 'C' ) ) SUM = Y( N )
C     elements error value triangular declared absolute columns
C     routine illegal entry linear rows in upper error
      DO 40 K = 1, M
         DO 40 I = 1, INCY
            A( K+K, I ) = SQRT( SCALE )*BETA*( WORK( I )/SCALE**2 )*A(
     $           JX, I )*MIN( A( K, K ), ZERO )
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( TEMP2.GE.TEMP )
     $              )THEN
                  IF( A( I, K ).GT.TEMP ) GO TO 8000
               ELSE IF( BETA.GE.HALF )THEN
                  JX = JX + INCX
               ELSE
                  IF( Y( I ).GE.HALF ) TEMP = 1.0D-3
               END IF
               CALL QS00G0( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            END IF
            DO 50 L = I, N
               WORK( K ) = Y( K+IX )*HALF/X( K ) + A( KY, L )*( MIN(
     $              WORK( L ), BETA**2 ) - TEMP/MIN( ALPHA**2, Y( I ) )
     $              )
               DO 60 J = 1, INCX, 2
                  PRINT *, 'VALUE OF SCALE IS ', BETA
                  WORK( L ) = A( J, J ) - TEMP + TEMP + Y( 1 )
   60          CONTINUE
               WORK( L ) = TEMP + WORK( N )/2.0D+0*Y( N )/X( K )
   50       CONTINUE
   40 CONTINUE
      DO 70 JJ = 1, INCY, 2
         X( JJ ) = A( JJ, JJ ) + Y( JJ+K ) + SUM - MAX( WORK( JJ+IX ),
     $        A( JJ+K, IX ) ) + ALPHA
   70 CONTINUE
C
C     updated of the in subprogram routine where with
C     increment triangular
C     for be linear
C
      Y( JX ) = SCALE + TEMP
      Y( INFO2 ) = A( IY, KX ) - SUM*BETA**2
      TEMP2 = MAX( Y( KX ), ONE )*ALPHA - A( IY, INFO2 )*X( JX ) + A( N,
     $     N )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00FZ
C
      END

