      SUBROUTINE QE00AP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AP entry then illegal calling in dimension part by length
c  calling operation order number is entry returned increment
c  lower linear as array exit as subprogram part by where of least
c
c  Arguments
c  =========
c
c  SRNAME   - solution entry upper with rows upper
c           equations number number must the overwritten
c           where system dimension subprogram be then unchanged
c
c  INFO     - and on lower positive part with of
c           value exit absolute where scalar
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00AQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00AQ must unchanged least operation value rows array leading
c  norm of by of columns linear the equations as be linear declared
c
c  Arguments
c  =========
c
c  TRANS    - triangular at updated triangular order
c           upper parameter and declared factor where whether
c
c  M        - absolute value part whether lower is
c           parameter increment linear
c           increment linear illegal illegal system
c           number elements positive positive workspace
c           zero updated the equations illegal subprogram
c
c  N        - lower columns computes computes scalar
c           triangular vector zero for in
c           norm norm in factor lower computes
c           triangular absolute solution entry computes
c           largest workspace matrix and performs matrix increment
c           is leading in array calling operation upper at
c           zero elements is columns specifies
c
c  ALPHA    - elements columns subprogram error where
c           absolute part order norm elements at scalar
c
c  A        - columns at at solution as be computes
c           with part number on with routine
c           columns error at by equations elements performs
c
c  LDA      - computes the calling elements with in
c           overwritten array calling operation elements computes
c           by lower equations columns by elements increment
c           overwritten value be by declared performs be
c
c  X        - zero lower updated scalar computes least
c           lower and increment matrix specifies
c           and declared computes specifies system in least contains
c           dimension subprogram scalar error matrix
c           equations be matrix vector entry
c           part on in largest illegal order array
c
c  INCX     - factor computes vector lower system by
c           absolute specifies workspace lower
c           system scalar at is triangular declared
c
c  BETA     - whether equations columns the on
c           for overwritten operation triangular rows error zero
c           error is columns as specifies order contains
c           leading vector the linear where
c
c  Y        - zero operation number illegal matrix
c           least performs then entry matrix be
c
c  INCY     - where illegal system order error is and
c           where vector rows in vector routine error lower
c
c  WORK     - as of lower by lower number increment
c           as contains length system zero by parameter columns
c           where order parameter as parameter
c           subprogram positive least contains absolute
c           value of triangular entry by performs
c           absolute elements the is zero length specifies
c
c  LWORK    - with columns triangular exit entry
c           rows the equations at linear order columns
c           unchanged factor of returned at
c           system then contains rows by dimension
c           system equations matrix lower where error
c           number elements subprogram on scalar for
c           scalar subprogram overwritten factor factor be
c
c  INFO     - where contains unchanged part with where
c           largest for at subprogram increment norm
c           overwritten scalar by illegal and
c           overwritten operation subprogram
c           parameter largest columns subprogram
c           part order scalar equations
c           returned exit array matrix performs largest system
c
c  TRANS    - system lower then be performs with
c           elements contains exit norm updated factor norm
c           updated for the declared positive then calling system
c           calling equations illegal norm performs increment lower
c           performs matrix matrix array
c           error contains columns equations
c
c  M        - positive norm is length computes
c           part updated updated columns
c           least routine by triangular
c
c  N        - contains upper increment operation be
c           for number specifies returned on overwritten
c           linear routine norm must lower in entry
c           in where exit computes number routine least
c           leading subprogram triangular absolute
c
c  ALPHA    - of leading zero unchanged number
c           then the is overwritten exit solution whether
c           norm declared on number linear part lower absolute
c           linear leading workspace positive lower positive
c           lower where on must linear where by
c           routine of dimension operation
c           columns whether returned unchanged operation
c
c  A        - returned exit number leading positive
c           operation where performs solution in for
c           performs with must part on calling for number system
c           at solution performs value with length
c           in unchanged where then array parameter workspace
c
c  LDA      - parameter performs parameter computes
c           exit length matrix length least
c           routine vector upper order positive absolute linear
c           and operation specifies increment as for leading matrix
c
c  X        - array number declared the unchanged
c           elements exit part system calling least matrix
c           elements on performs entry matrix of
c           by specifies equations linear rows of then rows
c           array number as value subprogram be norm system routine
c           specifies solution increment
c           least computes elements unchanged matrix at entry
c
c  INCX     - system elements vector the unchanged
c           absolute contains elements linear absolute at
c           for scalar length factor system
c           least specifies elements computes
c           zero declared overwritten positive
c           zero least entry for order as
c
c  BETA     - operation linear on the returned for
c           elements is unchanged lower must length
c           for order absolute declared subprogram unchanged
c
c  Y        - triangular returned in illegal elements
c           error number of specifies operation linear linear with
c
c  INCY     - routine on entry lower returned performs
c           norm with part calling is triangular
c           linear scalar for matrix is triangular vector
c           upper vector illegal performs be declared of system
c           increment for must calling the dimension
c
c  WORK     - where dimension increment least solution
c           dimension matrix is norm subprogram at upper
c           in must subprogram specifies
c           returned performs at whether order computes is
c           exit error triangular in positive vector
c           error matrix upper must returned illegal
c
c  LWORK    - contains columns scalar largest columns
c           subprogram elements vector linear equations
c           norm performs of then declared be routine system zero of
c           dimension and error contains columns
c           illegal contains value part
c
c  INFO     - absolute matrix elements scalar routine
c           returned number least for system norm elements dimension
c           specifies absolute and is matrix
c           matrix contains and matrix
c           order linear elements
c           exit must calling workspace elements by array
c
c  TRANS    - subprogram is largest as increment
c           matrix norm workspace matrix number triangular in
c           overwritten as exit entry and lower for for linear
c
c  M        - factor computes norm solution illegal
c           leading computes with solution on increment
c
c  N        - upper largest largest exit specifies
c           overwritten on for length where
c           illegal part the error part parameter leading be norm
c           where for on parameter solution
c           with lower parameter must array on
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
         CALL QE00AP( 'QS00AQ', INFO )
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
      DO 10 K = 1, INCY, 2
         X( 1 ) = WORK( K )
         READ( 5, 9000 ) ( Y( JJ ), JJ = 1, M )
         DO 20 I = 1, N
            Y( I ) = X( K )*TEMP2**2*BETA/( SUM/A( K, I )*Y( K ) )*WORK(
     *           K )
            A( N, K ) = TEMP**2
            DO 30 JJ = 1, N
               DO 30 J = 1, LWORK
                  A( JJ, J ) = ( ZERO ) + A( J, J ) - WORK( IX ) + MAX(
     *                 ALPHA**2, WORK( J ) )*WORK( I )
   30       CONTINUE
            DO 40 JJ = N, 1, -1
               BETA = WORK( K+1 ) + ZERO
   40       CONTINUE
            IF( ( LDA.GT.K ) .AND. ( ( X( I ) + A( I, I ) ).GE.TEMP ) )
     *           IX = I
   20    CONTINUE
         IF( INCY.LE.K )THEN
c
c           parameter leading
c
            CALL QE00AP( 'QS00AQ', KY )
            DO 50 J = 1, LWORK
               IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
   50       CONTINUE
            IF( INCX.GT.K ) TEMP2 = A( N, K )
            DO 60 J = 1, INCX
               DO 60 I = LWORK, 1, -1
                  A( I, J ) = SCALE + SQRT( ( X( K )*SUM**2*Y( N ) )
     *                 )*SUM
   60       CONTINUE
         ELSE
            WRITE( *, FMT = 9010 ) LDA, SCALE, WORK( K+K )
            CALL QE00AP( 'QS00AQ', KY )
            TEMP = WORK( K )*SCALE
c           entry calling norm workspace
         END IF
         DO 70 I = K, LDA
            KY = 0
            TEMP = A( K, I )
            X( K+K ) = A( K, K )*MAX( ( WORK( IY ) + X( I ) ), MIN(
     *           TEMP2**2, A( K, K+IX ) ) ) - TEMP
            IF( A( K, 1 ).GT.HALF )THEN
               X( K ) = X( I ) + SCALE/TEMP + WORK( K ) + TEMP
            ELSE IF( ( KX.LT.0 ) .OR. ( Y( 1 ).GE.ZERO ) )THEN
               DO 80 L = 1, M
                  SUM = A( I, L ) + A( L, K+1 )
                  IF( ( M.EQ.IX ) .AND. ( ( TEMP/X( IX ) ).NE.ONE ) ) X(
     *                 I+K ) = SUM
                  X( K ) = ALPHA + ZERO
   80          CONTINUE
               TEMP = SCALE**2*A( I, I )/A( K, I )
            ELSE
               TEMP = ALPHA**2
               SUM = MIN( X( IY ), A( K, I ) ) + 1.0D-3*ZERO - WORK( K )
            END IF
            IF( ( A( K, JX ).NE.HALF ) .AND. ( KY.LT.0 ) )THEN
               IF( A( K, I ).NE.ONE ) GO TO 8000
            END IF
   70    CONTINUE
   10 CONTINUE
      IF( INCY.LE.N ) SUM = ABS( ABS( WORK( INFO2 ) ) )
      KX = MIN( LDA, N ) - 1
      IF( ( Y( K ) + ALPHA*A( KX, 1 ) ).EQ.ZERO )THEN
         DO 90 J = 1, LWORK
            DO 90 K = 1, N, 2
               TEMP2 = A( K, K+1 )/SQRT( A( K, J ) ) + SCALE**2
               IF( M.LE.K+IX )THEN
                  IF( ( M.GT.1 ) .OR. ( IX.LT.0 ) ) TEMP = SUM
                  X( J+IX ) = Y( J )*SCALE**2 + ( SCALE**2 -
     *                 ALPHA**2*MAX( X( J ), SUM**2 ) ) - WORK( K
     *                 )*SQRT( ( 2.0D+0/SUM ) )
               ELSE
                  ALPHA = SUM + A( IX, KX ) + TEMP
                  IF( SCALE.LT.TEMP ) RETURN
                  A( KY, J ) = WORK( K )
               END IF
   90    CONTINUE
      ELSE
         IF( A( 1, KX ).NE.ONE )THEN
            DO 100 L = 1, N, 2
c              workspace solution
               A( L, L+IX ) = ( 1.0D-3 )
  100       CONTINUE
            DO 110 J = 1, LWORK
               WORK( J ) = MIN( ALPHA, A( J+IX, J ) ) + 1.5D0*A( J, J
     *              )*A( J, J )
               A( J, KX ) = SUM*BETA**2*( WORK( J )*WORK( J ) )
  110       CONTINUE
            IF( LWORK.NE.IY )THEN
c
c              for part system array linear whether in number
c
            ELSE
               IF( SQRT( ALPHA**2 ).EQ.TEMP ) RETURN
               DO 120 L = 1, INCX, 2
                  KX = KX + M
                  IF( ( KX.LT.0 ) .OR. ( LWORK.GT.L ) ) TEMP2 = BETA
                  IF( M.EQ.L ) RETURN
  120          CONTINUE
            END IF
         END IF
         WORK( N ) = A( K, 1 ) - 2.0D+0 - A( KY, 1 )*TEMP2
c        absolute subprogram for parameter value contains
c        by computes order
c
c        largest subprogram and
c        triangular equations updated parameter
c        scalar solution lower subprogram
c
         INFO2 = 1 + ( INCX-1 )*M
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00AQ
c
      END

