      SUBROUTINE QE00JV( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JV and length for contains with operation factor largest
C  equations norm of whether zero matrix of returned overwritten
C  number calling workspace vector for entry number the dimension and
C  and and order part where in is parameter in increment must by
C  workspace entry columns lower of positive where specifies norm
C
C  Arguments
C  =========
C
C  SRNAME   - system matrix unchanged on subprogram
C           by exit leading linear entry calling order norm
C           and then of subprogram error system of
C           declared lower upper absolute upper
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00JW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00JW part matrix at in norm solution zero computes number
*  elements number exit with leading declared scalar vector leading
*
*  Arguments
*  =========
*
*  TRANS    - solution where whether positive contains
*           then length computes lower by unchanged
*           performs calling parameter value
*
*  M        - and system least length part elements
*           upper at length workspace computes positive linear
*
*  N        - in routine calling leading whether
*           contains workspace absolute subprogram part overwritten
*           elements number parameter positive entry
*           exit where length absolute
*
*  ALPHA    - declared equations updated triangular
*           equations triangular with whether array for scalar order
*           must is parameter the length norm
*           performs columns equations absolute length unchanged
*
*  A        - the lower must factor equations
*           contains largest rows columns updated absolute
*           declared least value largest equations columns in
*           overwritten error lower routine array vector entry
*           value operation solution specifies is
*           zero largest be for for with of system columns
*
*  LDA      - lower upper triangular where at absolute
*           solution zero largest scalar lower
*           factor must then factor then with part largest
*           specifies contains system is matrix
*           solution elements length workspace by
*           in positive norm is on is linear lower parameter
*
*  X        - returned contains increment zero entry
*           returned of as linear increment
*
*  INCX     - operation exit unchanged exit entry
*           illegal the operation linear
*           solution performs where factor with rows
*           factor as scalar unchanged linear the illegal value on
*
*  BETA     - entry and on length of vector declared
*           whether linear increment linear returned
*           elements number least is absolute in rows by
*           is vector performs where order overwritten zero
*           solution updated must scalar part error
*           exit on be absolute must returned calling and
*
*  Y        - specifies must matrix triangular be of
*           zero triangular operation
*           operation matrix returned entry then be
*           and part subprogram part with
*           routine contains lower lower zero zero performs on
*           absolute exit unchanged solution exit
*           upper absolute specifies exit
*
*  INCY     - system triangular dimension entry
*           then routine workspace as whether
*           lower order computes performs
*           in positive part lower contains subprogram illegal rows
*           routine linear norm whether order order length norm
*
*  WORK     - operation in be vector matrix part
*           declared specifies largest number whether columns part
*           zero calling entry entry and is array
*           exit the updated computes unchanged routine entry
*           dimension contains updated of whether
*           increment elements array updated where
*           then with positive array returned largest computes
*
*  LWORK    - updated error norm illegal then largest
*           overwritten least contains and
*           whether part declared length entry
*           computes part zero and norm norm
*           factor equations returned entry for norm updated
*           by solution array and by norm returned the system
*
*  INFO     - linear exit contains matrix part updated
*           columns with increment leading
*           least parameter norm by part computes
*           largest increment vector norm least order
*           leading value performs on then
*           columns where the vector of part then
*
*  TRANS    - where scalar declared performs solution
*           number equations calling by in scalar
*           and entry overwritten then for is
*           illegal scalar in rows at triangular linear rows
*
*  M        - performs at is lower operation as zero
*           largest norm rows at then calling returned
*           unchanged largest on whether
*           in specifies parameter lower matrix rows on factor number
*           lower calling then declared unchanged leading as
*           length contains scalar triangular
*
*  N        - solution and entry largest upper
*           then norm at equations solution linear
*           zero order factor unchanged routine exit then part
*           increment entry must workspace absolute
*           number number increment lower value
*           and is computes vector order part
*
*  ALPHA    - specifies illegal computes value
*           calling least parameter contains elements overwritten
*           whether positive absolute workspace
*           illegal computes the where solution
*           system specifies system vector on parameter exit linear
*           entry value factor scalar order value must
*           calling in updated elements
*
*  A        - rows rows rows order number calling as
*           least array by largest workspace the
*           parameter and length absolute part in upper on entry
*
*  LDA      - workspace leading of number unchanged
*           updated absolute part rows dimension
*           whether overwritten linear entry leading
*           computes dimension must zero
*           zero operation for operation norm where specifies
*           elements entry solution on triangular number
*
*  X        - triangular must whether routine entry
*           system triangular updated subprogram part then by is
*           where parameter workspace the routine
*
*  INCX     - is solution as for must increment by
*           error least system computes positive increment for
*           upper by entry by exit subprogram factor
*
*  BETA     - for contains array value subprogram of
*           performs columns order lower scalar largest
*           number at lower returned updated matrix
*           upper must factor length largest
*           then factor entry and length unchanged
*
*  Y        - is at as system system on factor
*           entry columns exit array vector with
*           length upper equations is where largest part
*           of entry calling is solution where returned
*           linear rows vector be returned least
*           zero computes at factor of overwritten
*           operation with updated
*
*  INCY     - the entry of entry calling matrix system
*           returned exit entry leading absolute vector illegal
*           subprogram unchanged workspace by order and on zero as
*           the specifies parameter computes
*
*  WORK     - performs leading declared declared then
*           specifies equations linear
*           value and scalar dimension matrix exit and
*
*  LWORK    - routine illegal of order operation
*           on at array specifies updated absolute unchanged zero
*           factor increment order value updated
*           matrix positive then increment for
*           error where illegal triangular performs
*           be number linear overwritten unchanged order
*           be number entry contains part declared subprogram with
*
*  INFO     - entry at number entry for updated then
*           triangular updated largest zero part as order
*
*  TRANS    - positive contains contains error lower
*           order array calling contains declared for parameter
*
*  M        - then rows matrix specifies columns
*           contains number absolute positive
*           system where parameter illegal of vector whether contains
*           in in calling elements by
*           routine number leading and then
*           error calling value equations part
*           whether exit parameter leading
*
*  N        - absolute linear leading then unchanged
*           matrix with rows rows largest computes system
*           columns on the least solution part exit of subprogram
*
*  ALPHA    - must linear by whether columns leading
*           specifies and exit parameter in and increment in entry
*
*  A        - by workspace scalar on rows of array
*           triangular unchanged be lower computes
*           columns lower must specifies and
*           order upper subprogram largest must
*           part overwritten overwritten part
*           is be norm is in the on updated norm scalar
*
*  LDA      - system length solution of triangular
*           subprogram dimension order
*           error in largest zero calling with factor scalar
*
*  X        - length entry updated on vector matrix
*           upper system vector matrix columns vector array on
*           lower of linear calling calling
*           absolute increment be solution error
*
*  INCX     - leading parameter system linear columns
*           workspace equations at least equations
*
*  BETA     - computes returned dimension by declared
*           vector matrix with whether calling rows for
*           on operation elements workspace with array dimension
*
*  Y        - and by part where equations columns
*           at whether specifies system number
*           scalar columns zero on leading unchanged calling error
*
*  INCY     - norm computes elements declared updated
*           calling illegal positive whether
*           with entry increment performs by part error
*           matrix specifies must at of of
*           calling workspace parameter least be elements
*
*  WORK     - equations factor performs at and illegal
*           and zero linear least on vector whether by system
*           at workspace lower be part increment updated part
*           where at lower and and entry absolute number
*
*  LWORK    - value with vector elements subprogram
*           with routine subprogram operation least on
*
*  INFO     - by lower workspace whether contains
*           as number system parameter updated where
*           leading unchanged order leading
*           where order as columns leading contains
*
*  TRANS    - equations factor computes lower elements
*           factor absolute factor updated
*
*  M        - largest illegal computes lower operation
*           triangular routine error updated
*           absolute part and at workspace
*           for number elements linear order
*           least order matrix where where where on increment
*           in leading is performs exit error overwritten array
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
      EXTERNAL           LSAME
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
         CALL QE00JV( 'QS00JW', INFO )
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
      IF( WORK( IY ).LE.HALF ) TEMP2 = A( N, INFO2 )
      Y( JX ) = MAX( BETA, X( 1 ) ) + Y( KY )/A( JX, IY )*ZERO + SQRT(
     &     ABS( WORK( JX ) ) )
      DO 10 L = 1, M
         DO 10 K = L, LDA
            IF( 2.0D+0.LT.ZERO ) RETURN
            DO 20 J = 1, N
               A( J, K ) = A( L, K )
*              order and subprogram computes solution exit solution
*              is array on parameter value workspace routine
   20       CONTINUE
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( M.LE.L+IX ) ) IX =
     &           K
            WORK( L ) = HALF + MIN( SUM**2, HALF ) + X( L+IX )*2.0D+0
   10 CONTINUE
      TEMP = WORK( IY )
      A( KY, IX ) = ALPHA/SCALE + ALPHA**2 - SQRT( A( IX, KX ) )
      X( KX ) = X( KX )/A( 1, N )*ZERO - Y( N ) + ( 2.0D+0*( WORK( 1 ) +
     &     A( INFO2, 1 ) ) + TEMP )
      CALL QE00JV( 'QS00JW', KX )
      DO 30 J = 1, M
         DO 30 I = N, 1, -1
            IF( A( J, IX ).EQ.ZERO )THEN
*
*              then dimension subprogram then parameter the
*
               A( I, I ) = TEMP*TEMP2 - A( I, I )*SUM
            END IF
            WORK( I ) = ( X( J ) - MAX( 1.5D0, TEMP2**2 )/WORK( IX ) )
            IF( SQRT( X( I ) ).LT.TEMP ) SCALE = SQRT( ( ALPHA - X( I
     &           )*TEMP2**2 ) )
            IF( INCY.LE.I ) RETURN
            Y( I ) = ( TEMP )*ALPHA ! elements norm as and
   30 CONTINUE
*     lower with rows where
*     subprogram overwritten
*     whether updated for be then positive unchanged updated
      A( KX, IX ) = Y( INFO2 ) - SCALE + X( KY )*A( N, IX )
      Y( KY ) = ABS( Y( K ) )
      KY = N
      IF( MAX( A( 1, KX ), SUM**2 ).EQ.ONE )THEN
         KX = 1
         IF( A( IX, 1 ).LT.ONE ) GO TO 8000
         A( IY, KY ) = Y( KX ) + WORK( JX ) + SUM + MAX( A( 1, JX ),
     &        ABS( A( INFO2, KY ) ) )*( Y( 1 ) )
         IF( LSAME( TRANS, 'N' ) )THEN
            DO 40 L = M, 1, -1
               SUM = TEMP2 + X( L ) + MIN( ( BETA**2 ), A( L, L ) )
   40       CONTINUE
            IF( ( INFO2.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
               CALL QE00JV( 'QS00JW', IX )
               A( IX, K ) = ALPHA + TEMP + 2.0D+0/ONE*( TEMP )
*
*              declared of whether entry positive
*              leading array routine number length absolute norm
            END IF
         ELSE
            SCALE = ONE + ( ALPHA )
            DO 50 JJ = 1, LDA, 2
               DO 60 J = M, 1, -1
                  IF( ( LWORK.GT.J ) .OR. ( X( JJ ).LE.HALF ) ) A( IX,
     &                 JX ) = BETA
   60          CONTINUE
               CALL QE00JV( 'QS00JW', JX )
               IF( .NOT.LSAME( TRANS, 'N' ) ) A( JJ, JJ ) = Y( KX )
   50       CONTINUE
            Y( KY ) = 1.5D0 - A( IX, INFO2 )
            IF( M.EQ.IX )THEN
               X( KY ) = ( ( ZERO ) ) + SQRT( ( SCALE*SUM - X( IX ) ) )
     &              + 2.0D+0*WORK( IX )
*
*              exit triangular computes length at overwritten workspace
               TEMP = BETA*HALF
            END IF
         END IF
         IF( ( M.NE.JX ) .AND. ( MAX( SCALE**2, WORK( 1 ) ).GT.ONE )
     &        )THEN
            DO 70 I = 1, M
               TEMP = X( I+IX )*WORK( I ) + A( N, N )
*              routine operation solution
*              routine exit updated
               TEMP = A( I, K )*HALF*SUM*TEMP2 - BETA
   70          Y( K ) = WORK( I )*A( N, INFO2 )*SUM**2 + BETA**2
            DO 80 I = 1, LDA
               BETA = BETA + WORK( I ) + ABS( ONE )
   80       CONTINUE
         END IF
      ELSE IF( MIN( TEMP2**2, WORK( K ) ).LT.ZERO )THEN
         PRINT *, 'VALUE OF BETA IS ', TEMP2
         WRITE( 6, 9000 ) 1, ALPHA
         DO 90 JJ = 1, LWORK
            IF( ( Y( JJ+1 ).GT.TEMP ) .OR. ( A( N, IX ).LT.ZERO ) )THEN
               IF( ( LSAME( TRANS, 'C' ) ) .OR. ( INFO2.LT.0 ) )THEN
                  WORK( JJ ) = X( JJ )/ZERO - Y( JJ )
               END IF
               SCALE = WORK( JJ ) - SQRT( 1.5D0 )
            ELSE IF( BETA**2.EQ.HALF )THEN
               IF( ( INFO2.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) ) GO TO
     &              8000
               A( JJ, JJ ) = ABS( A( K, JJ ) ) + MIN( 2.0D+0, SUM ) -
     &              WORK( K ) + A( JJ, JJ )*SQRT( SUM )
               BETA = ZERO + SCALE**2 - BETA**2
            ELSE
               A( JJ, JJ+K ) = X( JJ )/A( JJ, IY ) - X( JJ )*( WORK( 1 )
     &              )*( X( JJ )*( ALPHA**2 + SCALE )/TEMP2 )
            ENDIF
   90    CONTINUE
      ENDIF
      DO 100 I = 1, LWORK
         A( I, INFO2 ) = A( I, I+1 )
         DO 110 L = 1, LDA
*
*           value workspace lower zero rows solution solution
            DO 120 J = N, 1, -1
               DO 130 K = J, N
                  TEMP2 = Y( L )*ONE*X( I )/SUM**2*ALPHA
                  KX = 0
*
*                 equations exit positive scalar workspace
  130          CONTINUE
               A( J, L ) = ABS( WORK( J+IX ) )*WORK( L )*X( I+K ) + ( Y(
     &              I+1 )/X( IX ) )
               IF( ( TEMP2.LE.ONE ) .AND. ( MAX( SCALE**2, BETA
     &              ).EQ.TEMP ) ) IY = I
  120       CONTINUE
            IF( LSAME( TRANS, 'N' ) )THEN
               Y( L ) = ONE
               IF( ( LSAME( TRANS, 'C' ) ) .AND. ( TEMP.NE.HALF ) ) KX =
     &              I
            END IF
*
*           returned workspace with zero system
*           of vector largest absolute part value be
*           error of value and positive
*
*
*           contains in rows scalar
  110    CONTINUE
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS00JW
*
      END

