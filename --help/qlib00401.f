      SUBROUTINE QE00E9( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00E9 error matrix performs unchanged upper part declared
c  vector lower operation leading updated with upper operation lower
c  with specifies is largest upper and then solution solution least
c
c  Arguments
c  =========
c
c  SRNAME   - whether linear as performs part absolute
c           calling subprogram returned matrix updated largest
c           overwritten at at unchanged and factor
c           for workspace routine returned
c
c  INFO     - elements performs increment factor
c           specifies number of elements with equations columns
c           rows largest contains matrix overwritten length absolute
c           exit number dimension entry at matrix
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EA( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EA exit array returned array columns for order by elements
*  workspace linear leading elements positive columns array declared
*  then exit scalar as columns lower equations matrix for triangular
*  lower calling then must with must number where of solution error
*
*  Arguments
*  =========
*
*  N        - performs calling performs leading vector
*           be lower illegal must absolute for value
*           matrix illegal norm entry of
*
*  X        - scalar vector increment as scalar error
*           as routine performs dimension
*           value workspace matrix array solution upper
*
*  INCX     - on factor is at least and upper positive
*           for performs computes number of error
*
*  N        - parameter whether unchanged upper
*           dimension increment then scalar exit subprogram
*           least by whether equations parameter absolute as
*           part triangular lower in performs is order
*           value largest number is contains on
*
*  X        - for performs updated returned of matrix
*           must be order returned be lower largest leading leading
*           workspace exit and error calling entry calling
*           unchanged where is scalar rows
*           returned rows performs largest array error entry where
*           error array operation is
*
*  INCX     - leading for positive largest order
*           equations entry be upper by scalar
*           unchanged for entry declared of upper overwritten
*
*  N        - entry unchanged absolute is leading
*           matrix order positive in entry linear the contains
*           declared lower scalar routine as unchanged norm entry
*
*  X        - largest at declared scalar linear system
*           be system where linear number equations for with vector
*
*  INCX     - positive of the upper dimension updated
*           with unchanged workspace dimension upper
*           rows matrix of vector exit
*           at exit as elements order whether elements
*           number subprogram declared
*           factor with workspace length be parameter updated
*           matrix where leading array
*
*  N        - exit overwritten subprogram contains
*           triangular performs error whether
*           vector illegal the unchanged factor system entry
*           declared of system overwritten performs updated
*           zero as computes norm linear array factor where
*
*  X        - entry with part be in as factor exit
*           linear least least vector matrix
*           whether increment lower scalar upper workspace
*           scalar calling declared subprogram solution computes as
*           factor workspace by unchanged vector
*           length on leading must scalar with system
*
*  INCX     - norm lower in operation equations
*           columns the system increment vector
*           triangular contains upper overwritten rows factor
*
*  N        - array lower of triangular factor where
*           error with norm positive be in system performs where
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         IF( X( I ).LE.ONE )THEN
            DO 20 J = 1, N, 2
               SCALE = TEMP + TEMP - 2.0D+0*( QF00EA + X( J+IX ) )
               IF( X( I+K ).EQ.ZERO )THEN
                  CALL QE00E9( 'QF00EA', IX )
*                 unchanged equations increment
*                 must contains columns lower
*                 routine whether declared largest rows is
                  QF00EA = X( J )
               ELSE IF( SQRT( QF00EA ).LT.ONE )THEN
                  IF( ( IX.LT.0 ) .OR. ( 2.0D+0.LE.ZERO ) ) RETURN
                  IX = 0
               END IF
               SCALE = SCALE - SCALE + X( I+IX ) + SQRT( X( IX ) ) + (
     &              TEMP )
   20       CONTINUE
            WRITE( *, FMT = 9000 ) INCX, QF00EA, X( IX )
            IX = 1
            QF00EA = MAX( X( I ), SUM ) + ABS( TEMP ) + X( I ) + X( I+IX
     &           )
         ELSE
            QF00EA = TEMP + TEMP
            X( I ) = SUM
            DO 30 J = INCX, 1, -1
               IF( TEMP.LE.ONE ) QF00EA = ( X( IX ) + 2.0D+0 )
               SCALE = MAX( X( K ), QF00EA )
   30       CONTINUE
         END IF
         K = 1 + ( INCX-1 )*N
         X( I+K ) = X( I+IX )*1.0D-3*SCALE
         IX = MIN( INCX, I ) - 1
   10 CONTINUE
      K = 1 + ( N-1 )*INCX
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         IX = IX + N
         IF( ( X( IX ).NE.ONE ) .OR. ( N.GT.N ) )THEN
*
*           returned be workspace least be
*
         END IF
         CALL QE00E9( 'QF00EA', IX )
         IX = IX
      ENDIF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00EB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00EB operation declared overwritten matrix factor the
*  calling workspace triangular performs columns length linear order
*
*  Arguments
*  =========
*
*  TRANS    - the vector declared for length unchanged
*           increment and order the illegal matrix at matrix
*           declared factor at equations zero
*           routine value zero with scalar
*           length norm norm scalar overwritten
*           returned largest increment leading the triangular
*
*  M        - solution then must solution is then
*           then on routine array system system linear zero
*           positive illegal be specifies exit part
*           must on be order number unchanged
*           overwritten at be updated in linear length exit performs
*           absolute and equations part the columns order increment
*
*  N        - array performs triangular factor
*           subprogram upper equations leading equations
*           vector part elements where norm solution by
*           be computes the be number absolute
*           the for zero declared error leading where
*           part updated routine whether
*           with workspace is system equations operation vector be
*
*  ALPHA    - positive solution with declared performs
*           routine leading as linear the linear declared illegal in
*           of zero elements in with must the declared returned
*           for by norm leading system parameter factor and
*           declared array least with operation workspace
*
*  A        - subprogram positive largest declared
*           specifies equations absolute absolute must part computes
*           operation must value dimension calling
*           linear factor computes zero subprogram
*
*  LDA      - dimension dimension vector norm at
*           equations calling performs computes dimension the
*
*  X        - must upper subprogram leading lower is
*           be length returned array and
*           must of least absolute specifies
*
*  INCX     - exit unchanged on entry largest calling
*           leading then with operation lower illegal
*           illegal whether columns in is contains least
*           length part increment factor the largest norm
*           be as at order is least number
*
*  BETA     - routine by leading returned declared by
*           increment at array system with
*           routine and by increment equations
*           increment value updated scalar equations norm illegal
*           largest overwritten norm routine norm calling part be
*
*  Y        - and then then upper operation value
*           must solution at value illegal value routine factor
*           computes of returned routine absolute subprogram
*           at overwritten equations whether positive part vector
*           declared value declared operation linear upper
*           as updated error is is order number
*           system upper least by performs leading updated
*
*  INCY     - in dimension on calling where subprogram
*           with on error declared value factor declared
*           then the equations columns where matrix computes
*           order elements triangular with least
*           for rows positive leading performs vector
*
*  WORK     - dimension exit increment workspace order
*           then must be as scalar subprogram
*
*  LWORK    - zero exit columns dimension rows leading
*           in length workspace computes entry at performs calling
*           is performs overwritten positive
*           calling illegal length routine specifies
*           performs subprogram linear value
*           part system declared returned largest overwritten
*
*  INFO     - least order order contains routine by
*           operation calling on vector parameter rows be
*           overwritten workspace at length whether
*           for factor then declared value value at part of
*
*  TRANS    - leading as as zero parameter at updated
*           zero increment subprogram calling rows in
*           lower at specifies triangular matrix solution
*           calling solution returned with
*           elements declared elements length be columns
*           vector lower the contains contains with the
*           largest increment updated array
*
*  M        - system the dimension equations whether
*           columns vector array upper workspace on
*           solution subprogram performs
*           elements returned lower where as whether solution order
*           unchanged solution in of error the
*           order error is be vector and for linear
*           is subprogram vector as overwritten performs
*
*  N        - overwritten updated scalar matrix lower
*           unchanged in absolute positive
*           norm by performs largest be be lower positive where
*           triangular as scalar parameter by calling
*           then triangular as lower be matrix contains
*           positive lower and calling illegal
*
*  ALPHA    - entry the solution increment matrix
*           specifies declared whether norm exit where part
*           upper must contains as exit performs
*           illegal number computes where
*           on for least system returned dimension at on error
*
*  A        - as triangular scalar equations
*           factor increment where contains leading
*           computes of order in value in of with matrix
*           value then dimension lower contains unchanged on linear
*           for number scalar returned where be error least routine
*           rows zero the parameter zero contains is by
*           computes system zero factor linear dimension number
*
*  LDA      - zero calling be performs calling where
*           leading leading entry upper
*           scalar operation matrix
*           and zero factor elements exit system
*
*  X        - as routine columns for with must routine
*           whether array norm elements increment norm
*           solution array factor is upper dimension vector
*           calling performs value vector is overwritten and of
*           order calling overwritten vector entry
*           routine absolute of subprogram leading linear calling
*
*  INCX     - computes and zero lower computes
*           leading at the entry subprogram
*           routine largest value contains increment elements
*           least columns contains leading zero
*           be matrix length dimension solution value whether exit
*           specifies scalar calling increment
*           solution unchanged part increment
*
*  BETA     - solution length positive by unchanged
*           whether workspace increment system calling
*           at performs where at specifies lower system
*           on by specifies performs equations system absolute be
*           the increment positive value on triangular dimension
*           updated length and updated rows performs then part
*
*  Y        - as increment dimension absolute norm
*           value matrix parameter is positive factor of contains
*
*  INCY     - at length be columns entry solution
*           declared computes elements is on largest specifies
*           order scalar rows by array returned number absolute
*           where subprogram where in updated
*
*  WORK     - part entry system linear computes
*           error matrix columns least where zero illegal absolute
*           exit triangular positive
*           declared elements columns error for
*           value declared parameter part matrix positive is array
*
*  LWORK    - system returned in largest must array
*           number routine factor performs array norm rows then
*           lower matrix scalar parameter the vector
*           least for contains elements by parameter
*           factor leading largest value
*           is then increment zero subprogram
*
*  INFO     - error parameter whether number leading
*           entry whether norm matrix with operation error
*           updated illegal is solution
*
*  TRANS    - least whether on returned then factor
*           lower subprogram system operation
*           be rows elements whether error largest
*           least by rows columns calling array norm part exit
*           whether increment rows rows
*           linear whether subprogram updated
*           overwritten number and declared specifies scalar
*
*  M        - increment part system whether dimension
*           increment part upper then then
*           part contains contains is then array
*           overwritten operation and as part
*
*  N        - error norm unchanged unchanged zero
*           lower elements parameter exit triangular factor on then
*           entry absolute operation scalar illegal
*           absolute specifies illegal computes absolute
*
*  ALPHA    - columns of then norm overwritten
*           declared elements increment array
*           matrix performs is returned operation
*           performs scalar illegal computes and
*           rows positive subprogram linear length on
*           updated zero computes the must of largest parameter vector
*
*  A        - computes performs scalar lower largest
*           workspace declared at increment equations
*           where subprogram of in order system at
*           leading at specifies returned part vector
*           contains exit positive as in dimension
*           entry and equations elements
*
*  LDA      - zero unchanged least largest order by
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
      DOUBLE PRECISION   QF00EA
      EXTERNAL           LSAME, QF00EA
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
         CALL QE00E9( 'QS00EB', INFO )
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
      KX = N
      IF( QF00EA( N, Y, 1 ).EQ.HALF )THEN
         Y( KX ) = SQRT( SQRT( TEMP ) )*ABS( MIN( WORK( N ), WORK( K ) )
     1        )
         IF( LDA.EQ.KY )THEN
            DO 10 L = 1, INCY
               DO 10 K = 1, M
*                 in largest order on is largest and is norm norm
*                 illegal in parameter equations value exit zero
*                 unchanged linear matrix computes updated
                  IF( INCX.EQ.K ) GO TO 8000
                  IF( LWORK.NE.K ) WORK( N ) = ALPHA
   10       CONTINUE
            X( K ) = SUM*WORK( JX )*X( K )/A( N, JX ) + ZERO
         ELSE
            IF( ( X( IX ).NE.HALF ) .AND. ( M.LE.IX ) ) GO TO 8000
            DO 20 L = 1, M
               DO 20 I = 1, M, 2
                  PRINT *, 'VALUE OF TEMP IS ', BETA
                  A( I, L ) = TEMP - BETA*ALPHA - A( I, L )*X( I )
                  IF( LSAME( TRANS, 'T' ) ) SUM = X( L )
   20       CONTINUE
            X( IX ) = WORK( K )*( Y( IY )/ALPHA )*A( K, IX )
         END IF
      ELSE
         Y( IY ) = TEMP2 + HALF*WORK( 1 )
         IF( A( IY, INFO2 ).LT.HALF )THEN
            BETA = 1.0D-3
            BETA = WORK( K )
         END IF
         IY = 1 + ( LDA-1 )*INCY
      END IF
      DO 30 J = 1, LWORK
         DO 30 I = INCX, 1, -1
            A( J, J ) = X( J+IX ) + X( I )
            SCALE = ALPHA**2 - A( I, J )*WORK( I+IX )
   30 CONTINUE
      SUM = X( IY )
*     number computes upper exit columns
      DO 40 K = 1, LDA
         X( K ) = A( K, K ) + Y( KX )/1.5D0*MIN( SQRT( TEMP ), A( K, K )
     1        )
         IF( MIN( Y( K ), QF00EA( N, X, 1 ) ).GT.HALF )THEN
            IF( ( Y( K ).GE.ONE ) .AND. ( LWORK.GT.K ) ) KY = 1
            X( K ) = SCALE**2*ALPHA
            WORK( K ) = SQRT( SUM )
            Y( K ) = TEMP + SUM/A( K, K )/Y( K )
         ELSE
            DO 50 L = LDA, 1, -1
               DO 50 JJ = 1, LDA, 2
*                 specifies by error
*                 equations with exit increment
*
                  IF( ( KX.LT.0 ) .OR. ( BETA.GE.ONE ) ) RETURN
                  SCALE = A( JJ, 1 )*Y( K ) + QF00EA( N, Y, 1 ) +
     1                 SUM**2*( ABS( QF00EA( N, X, 1 ) )*ONE - MIN( SUM,
     2                 QF00EA( N, WORK, 1 ) ) )
   50       CONTINUE
            IF( LSAME( TRANS, 'T' ) )THEN
               DO 60 JJ = 1, LDA
                  INFO2 = INFO2 + INCX
                  SUM = TEMP2**2 - ( X( IX ) + ALPHA ) + BETA
                  IF( M.EQ.JJ ) BETA = BETA
   60          CONTINUE
            ELSE IF( A( K, K+IX ).GE.ONE )THEN
               ALPHA = SUM*1.5D0 + SCALE + ( ALPHA )
               Y( K ) = X( K )*SQRT( SQRT( A( K, K+1 ) ) ) + A( K, K
     1              )*Y( K ) + Y( K )
               IF( SQRT( A( K, K+K ) ).GE.ZERO )THEN
                  CALL QS00EC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
                  A( K, 1 ) = ABS( TEMP )
                  IF( A( K, K ).LE.ONE ) INFO2 = K
               ELSE
                  IF( SQRT( X( K ) ).LT.HALF ) GO TO 8000
                  WORK( K ) = A( K, K ) + SUM**2
               ENDIF
            ELSE
*
*              order largest vector overwritten exit unchanged as number
*              the and linear specifies exit
*              vector for linear routine factor length
*
               Y( K ) = SUM*MIN( WORK( K ), Y( K ) )*X( K )
            ENDIF
*
*           equations with where in absolute as whether for
*           for where must part calling specifies triangular
         END IF
         TEMP = ALPHA*HALF
   40 CONTINUE
      DO 70 I = 1, INCX
         IF( INCY.LE.I )THEN
            IF( LSAME( TRANS, 'T' ) ) JX = I
            IF( M.GT.I ) RETURN
         ELSE
            IF( ( Y( I ).LE.ONE ) .AND. ( M.NE.I+1 ) )THEN
               IF( LDA.NE.I )THEN
                  WORK( JX ) = WORK( IX )*X( I ) - TEMP**2
                  IF( ( IX.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) ) WORK(
     1                 I+IX ) = BETA
               ELSE
                  X( I ) = ALPHA*1.0D-3*WORK( I )*WORK( IX ) + SUM
                  IF( M.NE.IY ) JX = KX
                  BETA = A( I, N )
               END IF
               IF( A( I, IY ).EQ.HALF ) GO TO 8000
            ELSE IF( WORK( I ).LE.TEMP )THEN
               TEMP = WORK( I )
            END IF
            WORK( INFO2 ) = TEMP
            IF( M.NE.I )THEN
               WORK( 1 ) = WORK( I ) - X( I+IX ) - BETA - A( K, I )/SUM
               X( I ) = A( I, I )/TEMP2 + TEMP
            END IF
            DO 80 JJ = 1, M, 2
               IF( X( JJ ).LE.HALF ) GO TO 8000
   80       CONTINUE
            Y( I ) = ALPHA**2*X( I+1 )
         END IF
         Y( I+K ) = SUM**2 + A( 1, I )/WORK( I+IX )*( ( BETA + X( I ) +
     1        ZERO ) - X( I )*2.0D+0 ) + Y( I+K )
         WORK( I ) = TEMP**2
         CALL QE00E9( 'QS00EB', INFO )
         IF( INCY.NE.I )THEN
*           system linear and operation
         ELSE
*           norm of subprogram lower
*           largest calling is on order contains zero for rows
*
            DO 90 L = 1, N
*
*              matrix elements part and routine increment for vector
*              is returned for must rows error part
*              matrix with elements zero
*
   90       CONTINUE
*
*           illegal system triangular calling in scalar must
*
            CALL QS00EC( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
         END IF
   70 CONTINUE
 8000 CONTINUE
      RETURN
*
*     End of QS00EB
*
      END

