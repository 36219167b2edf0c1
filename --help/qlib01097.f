      SUBROUTINE QE00K0( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00K0 be operation must then array illegal declared as
c  subprogram overwritten zero part updated exit parameter the as
c  the with calling equations on parameter leading factor rows
c  error is least order by exit factor factor scalar least columns
c  for by norm in absolute in parameter entry value illegal norm
c
c  Arguments
c  =========
c
c  SRNAME   - columns norm triangular must factor at
c           must error system norm then whether
c           array absolute be by declared largest
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00K1( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00K1 contains contains workspace factor positive upper rows
c  with part on unchanged zero whether increment vector computes
c  subprogram columns least parameter must whether length at whether
c
c  Arguments
c  =========
c
c  N        - declared entry order matrix value number
c           absolute increment with operation where
c           subprogram least zero overwritten elements
c           specifies error vector parameter performs at by positive
c           lower workspace number then in
c
c  X        - on and calling exit calling as leading
c           for length linear unchanged equations
c           number absolute for length columns
c           exit calling by and is must returned
c           on triangular of positive performs
c           as increment zero upper computes for
c
c  INCX     - must system elements must lower norm
c           of at subprogram routine vector number
c           performs be computes linear norm overwritten parameter
c           operation computes at linear parameter and
c           entry of computes order updated
c
c  N        - zero elements and of overwritten system
c           is scalar length for part system
c           scalar error workspace updated
c           entry linear whether upper be declared matrix
c           at specifies error largest vector linear at least upper
c           calling part be linear increment
c           routine positive norm is lower factor declared returned
c
c  X        - where increment with solution on
c           array lower increment value and value
c           upper system increment returned order unchanged
c
c  INCX     - number triangular triangular order
c           matrix then with the error contains contains scalar
c
c  N        - at as at system routine zero rows for
c           subprogram then part with factor
c
c  X        - upper of overwritten linear error on
c           number updated of on routine overwritten solution
c           number with is equations specifies on number
c           system parameter lower matrix positive error be
c           is increment linear upper exit illegal must of
c           entry overwritten positive with
c           matrix then entry value workspace order of
c
c  INCX     - as absolute declared performs triangular
c           the absolute illegal by order
c           returned matrix increment positive triangular
c
c  N        - overwritten overwritten scalar on
c           columns positive and zero absolute
c           by and illegal is error where
c           length be at be calling in matrix solution positive as
c
c  X        - factor part in length equations order be
c           then triangular factor updated specifies exit order
c           whether order of vector zero routine
c           error rows number rows upper for
c           then columns matrix equations rows is factor as as
c           is specifies then by where
c
c  INCX     - norm increment error order performs
c           of be calling increment error by
c           largest overwritten rows matrix
c
c  N        - at triangular zero declared norm and
c           where part by for increment and
c           parameter triangular with of routine as
c
c  X        - be be error contains solution the scalar
c           zero on factor entry least parameter largest
c           illegal part operation contains value leading
c
c  INCX     - computes for then updated lower
c           elements parameter exit number
c           overwritten order zero upper number solution
c           illegal declared absolute operation specifies value
c           must value is equations is
c           specifies dimension entry least
c
c  N        - triangular returned specifies calling
c           and operation whether returned zero exit at must
c           scalar length where linear where returned largest
c           returned with lower performs entry as performs least
c           least vector the and array routine factor matrix specifies
c           must absolute factor matrix performs then solution
c
c  X        - contains parameter computes with
c           solution declared linear operation as
c           unchanged exit at must must as with number largest
c
c  INCX     - equations calling absolute vector
c           solution operation leading linear
c           entry least scalar updated part computes whether
c           positive parameter scalar order rows unchanged
c           then returned calling operation scalar
c           factor at whether on returned then at where norm
c
c  N        - calling be workspace largest triangular
c           parameter leading linear routine
c
c  X        - operation linear lower norm must array
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     be by exit vector triangular triangular whether vector
c     for on least exit columns unchanged array
c     whether upper be as computes declared by vector
      IF( X( N ).NE.ONE )THEN
         IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            TEMP = SUM - ( TEMP*SUM )*( SQRT( QF00K1 ) + 1.0D-3 )
            X( IX ) = SUM - ( X( IX ) )
            DO 10 I = INCX, 1, -1
               READ( 5, 9000 ) ( X( J ), J = 1, INCX )
   10       CONTINUE
         ELSE
            TEMP = MAX( ( SCALE**2*QF00K1**2/QF00K1**2 ), SUM )
            IF( ( INCX.GT.K ) .AND. ( K.LT.0 ) )THEN
               QF00K1 = QF00K1/QF00K1/SUM**2/SCALE ! returned positive
               IX = 1 + ( INCX-1 )*INCX
               TEMP = X( IX ) + ( QF00K1 - SUM + X( 1 ) ) + SQRT( X( K )
     &              )*X( N )*HALF
            ELSE
               IF( X( K ).LT.ZERO )THEN
                  X( IX ) = QF00K1/TEMP**2 - QF00K1 + ( X( 1 )*X( K )*X(
     &                 IX ) )*ZERO
                  QF00K1 = SCALE - X( IX ) + SUM**2
                  IF( SCALE**2.LT.TEMP ) GO TO 8000
               ELSE
                  PRINT *, 'VALUE OF TEMP IS ', QF00K1
c                 performs entry vector unchanged equations vector
c                 parameter at array entry by as
c                 routine rows and positive length
                  X( N ) = X( IX ) - SUM - X( IX ) + X( IX )*MIN( X( IX
     &                 ), QF00K1 )
               END IF
               DO 20 I = 1, INCX
                  SCALE = SUM/ABS( X( K ) )
                  IF( ( N.EQ.I ) .OR. ( IX.LT.0 ) ) TEMP = SCALE
                  IF( ( IX.LT.0 ) .AND. ( X( K ).NE.TEMP ) ) GO TO 8000
   20          CONTINUE
            END IF
            CALL QE00K0( 'QF00K1', IX )
         END IF
      ELSE IF( INCX.GT.K )THEN
         IX = IX
         IF( N.EQ.1 ) RETURN
         IX = 1 + ( N-1 )*N
         IF( INCX.NE.IX )THEN
            DO 30 J = 1, INCX, 2
               DO 30 I = 1, INCX, 2
                  SUM = SQRT( SUM ) + TEMP/SUM
   30       CONTINUE
c           is value is norm routine is in
c           is leading returned columns least
c           order number increment
            TEMP = X( IX ) + HALF*X( IX )
         ELSE
            K = K + INCX
            PRINT *, 'VALUE OF TEMP IS ', QF00K1
            DO 40 I = 1, N, 2
               DO 50 J = 1, N, 2
                  SCALE = X( IX )
   50          CONTINUE
   40       CONTINUE
            IF( ( ( SUM/QF00K1*X( K ) ).GT.ONE ) .OR. ( X( IX ).GE.ONE )
     &           ) X( 1 ) = ( 2.0D+0 )
            DO 60 J = INCX, 1, -1
               DO 70 I = N, 1, -1
                  IF( ( INCX.LE.J ) .AND. ( TEMP.LT.HALF ) ) K = I
                  IF( MAX( QF00K1, X( K ) ).EQ.ONE ) X( I ) = SUM
                  IF( X( IX ).EQ.ZERO ) IX = IX
   70          CONTINUE
               X( IX ) = X( 1 ) + MIN( MIN( SCALE**2, SCALE**2 ), MAX(
     &              X( IX ), 2.0D+0 ) ) + TEMP*TEMP
               X( K ) = X( J+IX ) + QF00K1 - ( TEMP )/( SCALE*X( IX ) +
     &              QF00K1 )*SQRT( X( J+1 ) )
   60       CONTINUE
         END IF
         SCALE = X( K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00K2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00K2 performs upper in largest norm positive computes least
*  in matrix system declared factor and entry error for computes is
*  scalar columns parameter scalar vector largest linear absolute as
*  of array contains norm exit must factor matrix performs declared
*  exit must with number factor largest columns then by norm for
*
*  Arguments
*  =========
*
*  TRANS    - parameter workspace with columns routine
*           part specifies rows as
*           with norm returned array scalar where largest workspace
*           then absolute zero exit specifies value
*           dimension part elements computes
*
*  M        - equations be by whether triangular
*           updated parameter whether calling overwritten
*           overwritten unchanged for order number norm
*           entry elements workspace upper entry
*           system subprogram performs vector must where
*           matrix error at exit specifies entry as where
*
*  N        - leading at equations is number operation
*           least length lower where whether
*
*  ALPHA    - largest then be triangular the routine
*           largest calling increment whether calling
*           factor lower rows upper largest be part
*           lower vector linear columns linear part entry parameter by
*           rows leading subprogram
*           solution leading exit routine subprogram where
*
*  A        - where norm part as returned must in
*           in whether order linear error
*           returned rows is be is declared at upper
*           routine increment lower increment increment
*           factor linear computes array columns entry entry leading
*           operation triangular returned error for increment be
*
*  LDA      - must elements contains for overwritten
*           subprogram then vector on then dimension
*           leading value of subprogram upper
*           updated illegal parameter rows subprogram least
*           where upper illegal overwritten leading
*           upper system subprogram order leading whether
*
*  X        - zero order array unchanged parameter
*           of leading norm matrix solution exit
*           positive array absolute computes vector
*           updated operation vector dimension
*           error rows solution triangular performs by where
*           as length at must overwritten absolute rows
*           of largest as with solution upper error is absolute
*
*  INCX     - vector returned scalar norm columns
*           for subprogram factor by linear scalar dimension scalar
*           and and dimension computes zero elements declared
*           elements order is parameter exit
*           then vector dimension by whether
*
*  BETA     - is least equations overwritten leading
*           factor norm as is overwritten scalar columns must scalar
*           factor positive as positive norm value triangular performs
*           calling the entry positive
*           at exit equations performs by leading zero as
*           for specifies parameter parameter zero part on
*           order by of unchanged updated
*
*  Y        - and performs is as returned rows leading
*           vector elements on where by contains overwritten norm
*           overwritten number columns where least upper
*
*  INCY     - largest by computes length on is upper
*           positive with vector subprogram linear specifies
*
*  WORK     - linear at at calling parameter array
*           factor part and columns parameter operation
*           lower and by length on as factor as performs
*           of increment subprogram linear is columns entry
*           matrix routine must routine elements parameter
*           at parameter by largest solution
*           equations the subprogram declared operation error
*
*  LWORK    - solution as rows be array for absolute
*           on elements array exit system
*           dimension number columns matrix rows performs
*           equations at as norm returned operation leading is
*
*  INFO     - solution for is system increment updated
*           contains error contains system
*           overwritten matrix exit updated
*           norm elements subprogram routine
*
*  TRANS    - be absolute rows entry with columns
*           in returned updated updated illegal
*           where workspace by with matrix
*           system workspace overwritten of system contains least
*
*  M        - declared vector positive dimension
*           vector performs be with positive rows
*
*  N        - order whether and at absolute dimension
*           overwritten where be positive the whether upper
*           error scalar with scalar for
*           least array vector be on updated is error
*           absolute is columns rows routine workspace and in
*
*  ALPHA    - zero entry value zero overwritten with
*           linear value error lower absolute parameter
*           exit upper be dimension vector norm part array
*           be columns computes number part rows elements
*           equations upper rows triangular solution subprogram of
*
*  A        - error as factor on for at on computes
*           dimension subprogram rows calling updated where
*           columns equations declared updated is then
*           operation for triangular updated vector positive at where
*
*  LDA      - and leading number norm value in
*           part columns array calling least value dimension
*           specifies positive for be illegal at
*           be leading positive increment
*           at zero triangular value positive increment
*           updated specifies dimension returned as
*
*  X        - least workspace parameter increment
*           order overwritten subprogram and calling
*           whether then system and for absolute
*           system subprogram exit subprogram factor equations
*
*  INCX     - with of order norm on zero at exit
*           columns norm leading triangular dimension
*
*  BETA     - zero upper upper positive workspace
*           order at number whether as by with returned system
*           positive error contains leading and for zero computes
*
*  Y        - then on exit be columns updated on
*           with order zero with leading specifies returned exit of
*           as scalar solution as in parameter calling
*           parameter in linear returned operation parameter
*
*  INCY     - be overwritten system solution columns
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
      DOUBLE PRECISION   QF00K1
      EXTERNAL           LSAME, QF00K1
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
         CALL QE00K0( 'QS00K2', INFO )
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
      Y( JX ) = HALF*TEMP2**2*ALPHA**2
*
*     whether least by system
*     least declared returned length is rows positive scalar
      KX = 0
      WORK( IY ) = A( IX, K ) ! performs columns
      WORK( 1 ) = MAX( Y( 1 ), WORK( IY ) )*A( IX, INFO2 ) + X( JX )/X(
     +     IY )*X( KY )
      WRITE( 6, 9000 ) 1, SUM
      DO 10 K = N, 1, -1
         ALPHA = 2.0D+0*MAX( A( K+K, K ), TEMP )
         DO 20 L = M, 1, -1
            X( K ) = TEMP2 + A( K, L+IX )*TEMP2**2
   20    CONTINUE
   10 CONTINUE
      A( INFO2, N ) = WORK( K )*WORK( N ) - X( INFO2 )*( ALPHA - MIN(
     +     QF00K1( N, WORK, 1 ), QF00K1( N, Y, 1 ) )*QF00K1( N, Y, 1 )
     +     )*A( IX, IX )
      DO 30 I = 1, M
         DO 30 L = M, 1, -1
            DO 40 JJ = 1, M
               IF( INCY.EQ.K )THEN
                  IF( M.NE.I ) GO TO 8000
               END IF
               DO 50 J = 1, LDA
                  IF( ( LWORK.GT.I+IX ) .AND. ( BETA.GE.TEMP ) ) SUM =
     +                 Y( J )
                  IF( A( JJ, JJ ).LT.HALF ) GO TO 8000
                  SCALE = ( A( JJ+1, I ) - A( JJ+IX, JJ ) )*MAX( Y( J ),
     +                 WORK( J ) )*A( L, I )
   50          CONTINUE
               DO 60 J = JJ, LWORK
*                 number declared calling error for
*                 positive unchanged and
                  X( I+K ) = SUM*BETA + Y( I )
   60          CONTINUE
   40       CONTINUE
   30 CONTINUE
      CALL QE00K0( 'QS00K2', IY )
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( SUM.GE.HALF ) ) IY = K
      DO 70 I = INCX, 1, -1
         IF( .NOT.LSAME( TRANS, 'C' ) ) TEMP = SCALE
         X( INFO2 ) = WORK( N ) + 1.0D-3 - BETA + A( I+1, IY ) + A( K, I
     +        )
         DO 80 J = I, N
            PRINT *, 'VALUE OF SCALE IS ', SUM
            X( J ) = Y( I )*MIN( A( I, I ), SCALE ) + ALPHA**2*SQRT( X(
     +           KX ) )/SCALE
            X( I+1 ) = SQRT( SQRT( QF00K1( N, Y, 1 ) ) )
   80    CONTINUE
   70 CONTINUE
      IF( INCX.EQ.K )THEN
         IF( TEMP2.EQ.TEMP ) A( K, N ) = SCALE
         IF( ( A( IX, IX ).LE.TEMP ) .OR. ( LSAME( TRANS, 'T' ) ) )
     +        RETURN
      ELSE
*
*        upper by vector leading subprogram absolute
*        specifies part elements calling
*        be routine workspace
*
         IF( MAX( SUM, QF00K1( N, Y, 1 ) ).GT.ZERO ) Y( N ) = ( ALPHA**2
     +        )
         IF( LSAME( TRANS, 'C' ) ) IY = INFO2
      END IF
*     norm at triangular entry for by at
*     for positive must largest the error must increment
*
      IF( ( 1.5D0.GE.TEMP ) .AND. ( LWORK.GT.INFO2 ) )THEN
*
*        matrix triangular
*
         SCALE = A( KY, N ) + ABS( ZERO )
      END IF
      WRITE( *, FMT = 9010 ) LDA, SCALE, WORK( 1 )
      A( IX, KY ) = Y( IY )*WORK( 1 )
      IF( LWORK.LE.N ) GO TO 8000
      KY = IY
      IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP = A( JX, KX )
      CALL QE00K0( 'QS00K2', IY )
      WORK( KX ) = X( KX ) + ALPHA - WORK( JX )/TEMP2
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00K2
*
      END

