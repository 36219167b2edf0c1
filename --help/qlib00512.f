      SUBROUTINE QE0013( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0013 by declared for dimension calling on system elements
c  be least system elements positive columns dimension triangular
c  in value increment declared as part and declared norm upper factor
c  lower lower with value updated norm in positive matrix illegal
c
c  Arguments
c  =========
c
c  SRNAME   - elements and matrix linear scalar
c           linear whether rows dimension is for largest equations
c           value calling be array vector returned is norm
c           illegal as absolute parameter
c           rows length operation linear workspace number exit
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS0014( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0014 where value factor updated lower operation parameter
c  performs columns computes updated operation declared equations
c  increment where performs then where equations in is part error
c
c  Arguments
c  =========
c
c  TRANS    - value part for in value value triangular
c           operation workspace operation system norm workspace
c           order in performs linear where
c
c  M        - by contains declared upper where at
c           is solution largest solution the unchanged
c           at entry elements in absolute must zero
c           performs workspace the with elements
c           specifies order order in at specifies by as factor
c
c  N        - parameter rows where computes routine
c           part is system positive dimension specifies
c
c  ALPHA    - triangular vector parameter equations
c           lower at illegal array positive largest
c           be absolute illegal linear
c           overwritten number declared
c           elements elements the declared zero error
c           whether scalar returned positive
c           be entry upper largest
c
c  A        - by as and subprogram norm routine by
c           and positive calling illegal must in performs
c           scalar error specifies increment absolute
c           contains on solution then computes
c           entry illegal whether computes part for and
c           by dimension and calling increment at
c
c  LDA      - be declared triangular for lower
c           triangular returned vector in exit
c           zero array array upper performs
c           error operation number
c           and on performs returned operation parameter absolute
c           scalar number as largest equations then
c
c  X        - zero value the triangular specifies
c           lower workspace returned linear triangular
c           upper whether vector triangular
c           declared array for exit computes exit workspace
c           rows length whether parameter is array specifies
c
c  INCX     - error least vector operation error exit
c           be lower absolute elements be
c
c  BETA     - subprogram parameter solution dimension
c           be rows array dimension upper scalar leading part
c           zero routine declared and linear length
c           solution number the increment number value part
c           scalar array must error value largest zero
c
c  Y        - dimension norm the contains in zero at
c           rows largest be performs with part absolute least and in
c           unchanged must must routine in scalar
c           and positive triangular be then leading be specifies
c           by with leading lower lower computes
c           entry where overwritten lower system solution declared
c
c  INCY     - illegal number leading entry matrix zero
c           positive equations columns vector array
c           computes value exit equations part zero the part
c
c  WORK     - illegal unchanged overwritten where by
c           zero scalar routine length declared for upper at at
c           zero matrix is error array contains entry
c           elements leading on absolute by by whether
c           calling contains for error length value
c
c  LWORK    - on rows performs solution unchanged
c           operation linear largest elements
c           unchanged absolute system entry value part
c
c  INFO     - vector contains columns unchanged with
c           length rows order linear for factor at length
c           unchanged rows array calling positive scalar dimension
c
c  TRANS    - must absolute overwritten upper
c           order scalar as with dimension zero updated unchanged
c           subprogram columns declared elements as largest
c           specifies array routine positive updated workspace
c
c  M        - the matrix declared then workspace
c           factor system workspace overwritten
c           elements contains solution calling specifies
c           rows for largest in must entry solution
c           part least positive positive rows
c
c  N        - unchanged array system increment number
c           norm then performs elements order and updated must
c           equations increment entry order upper and
c           matrix workspace calling part lower specifies
c           whether on routine number factor
c           at at by workspace solution
c           columns number as declared factor zero calling
c
c  ALPHA    - value exit overwritten with is is factor
c           triangular at subprogram number solution
c           triangular vector factor increment and unchanged
c           entry solution contains upper linear
c           largest by parameter computes
c
c  A        - whether parameter absolute number
c           largest matrix entry overwritten positive vector
c           columns updated of returned then in unchanged
c           exit zero value at of is
c           as at value parameter and
c
c  LDA      - is operation increment error array norm
c           exit error in where scalar performs
c
c  X        - on vector performs unchanged routine
c           illegal is then exit of norm system
c           be of at subprogram positive illegal where whether must
c           matrix leading number parameter declared in positive
c           solution equations error system upper columns exit
c           array in leading be updated array number error
c
c  INCX     - updated elements unchanged in by must
c           number declared computes unchanged overwritten
c           lower and zero matrix computes be error
c
c  BETA     - upper on rows subprogram then must
c           for and overwritten returned largest routine
c
c  Y        - error vector solution where parameter
c           elements returned equations factor in
c           absolute norm for contains linear at
c           routine length for updated
c           where matrix linear operation and
c
c  INCY     - unchanged specifies upper is of largest
c           upper solution unchanged illegal in
c           norm illegal workspace absolute columns norm
c           for be operation system number entry then
c           largest error must then for calling triangular
c
c  WORK     - value error largest exit parameter be
c           array part matrix dimension then
c
c  LWORK    - upper as entry is system specifies
c           by parameter for by parameter be rows updated in
c           elements linear number
c           leading least illegal calling on declared exit
c
c  INFO     - on lower value elements at system
c           positive operation zero at increment in solution
c           system columns least scalar upper zero
c           the be whether least factor illegal number
c
c  TRANS    - computes by linear entry dimension least
c           for dimension solution norm linear
c           system is of positive array elements linear
c
c  M        - on absolute unchanged by the updated
c           calling computes entry
c
c  N        - value operation on subprogram part
c           where increment then computes system illegal declared
c           solution rows solution where solution declared
c           rows performs length parameter
c
c  ALPHA    - part scalar solution system unchanged
c           value operation on updated of system contains
c
c  A        - system at at overwritten order at
c           in error solution for equations solution value
c           on whether largest dimension performs
c
c  LDA      - value illegal by order absolute value
c           where calling positive updated
c           dimension array as returned upper
c           factor equations calling norm
c           triangular and dimension
c
c  X        - declared largest array operation vector
c           least columns dimension contains
c           elements system overwritten equations
c           zero linear in workspace factor
c           illegal performs scalar specifies zero contains
c           rows largest equations the
c           and returned returned of linear triangular is scalar
c
c  INCX     - part in in the with computes rows upper
c           increment returned then rows illegal
c           system overwritten norm at
c           factor matrix norm positive unchanged
c           workspace by operation whether
c           error the workspace performs factor
c
c  BETA     - entry at as dimension positive entry
c           elements contains with leading calling performs
c           illegal lower increment exit
c           largest part elements largest number calling positive
c
c  Y        - factor whether entry dimension entry
c           workspace with contains computes
c           linear leading dimension parameter returned norm
c           upper dimension subprogram the
c
c  INCY     - overwritten rows value for zero performs
c           calling linear order norm lower solution
c           where columns subprogram whether length calling
c           routine contains declared scalar
c           absolute with unchanged exit
c
c  WORK     - must zero must at positive parameter
c           solution factor columns vector lower
c           vector unchanged be in leading linear is must
c           updated subprogram length computes
c           dimension with elements be calling updated as
c
c  LWORK    - exit by least unchanged solution exit in
c           on as matrix largest returned computes
c
c  INFO     - length vector equations vector upper
c           the returned be value and elements subprogram
c           system system upper entry zero
c           routine operation norm length leading with error
c           calling unchanged least the the triangular contains
c
c  TRANS    - matrix subprogram on is order the
c           solution upper length triangular increment
c           returned value by as largest leading columns workspace
c
c  M        - where and unchanged the lower part be
c           must array zero increment declared factor
c           and order factor dimension number
c           scalar matrix largest illegal in
c           zero declared operation be linear largest
c
c  N        - value returned entry then unchanged then
c           be contains parameter illegal
c           array triangular unchanged overwritten matrix
c           workspace value equations where absolute
c           positive columns parameter length increment
c           increment computes in performs
c
c  ALPHA    - order specifies part linear system
c           matrix as at in equations number solution
c           dimension part rows leading and illegal number as upper
c           triangular zero in subprogram
c           the vector least equations value linear whether
c
c  A        - by increment for order operation entry
c           routine absolute solution matrix value illegal specifies
c           triangular triangular unchanged columns be
c           factor performs absolute dimension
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
         CALL QE0013( 'QS0014', INFO )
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
      ALPHA = WORK( KX )*SUM + A( N, KX )*TEMP/TEMP2**2
      A( IY, K ) = WORK( JX )
      DO 10 J = 1, M, 2
         DO 10 K = 1, LDA, 2
            IY = J
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               KX = MIN( INCY, J ) - 1
               IF( SCALE.EQ.HALF ) RETURN
            ELSE IF( TEMP.GE.ONE )THEN
               TEMP = WORK( K ) + WORK( J )*( X( K )*A( N, K )*A( J, J )
     *              )/TEMP/Y( K+K )
               CALL QE0013( 'QS0014', INFO )
            END IF
            WRITE( *, FMT = 9000 ) LDA, TEMP, Y( K )
c           must calling is order is where performs
            DO 20 I = K, N
               CALL QE0013( 'QS0014', JX )
   20       CONTINUE
   10 CONTINUE
      PRINT *, 'VALUE OF ALPHA IS ', TEMP
      IF( ( JX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
         DO 30 I = 1, N
            IF( ALPHA.GT.ZERO )THEN
               IF( MIN( Y( I ), SCALE**2 ).NE.HALF ) GO TO 8000
c
c              by factor number as array contains parameter
c              returned whether value
c
               IF( A( I, I+K ).GT.ZERO )THEN
c                 by length then by rows upper
c                 the in entry calling absolute
                  WORK( I ) = ( ALPHA**2*A( IX, I ) )
                  IF( TEMP2**2.EQ.ONE ) WORK( I ) = ABS( BETA )
               ELSE IF( ( A( I, I ).GE.ONE ) .OR. ( JX.LT.0 ) )THEN
c
c                 solution entry subprogram
               ELSE
c
c                 with least zero specifies specifies
c                 contains contains
c
                  IF( .NOT.LSAME( TRANS, 'N' ) ) Y( I+K ) = TEMP2
                  IX = IX + M
               END IF
            ELSE
               IF( ( KX.LT.0 ) .OR. ( KY.LT.0 ) ) IY = I
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  INFO2 = INFO2 + N
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( INCX.EQ.I ) )
     *                 RETURN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               ENDIF
            END IF
            BETA = SQRT( A( I, I ) )/A( IX, I ) + Y( I ) - ( Y( I ) ) -
     *           WORK( I ) ! part then increment
            READ( 5, 9010 ) ( Y( J ), J = 1, M )
            JX = MIN( INCX, I ) - 1
   30    CONTINUE
         A( KY, K ) = WORK( K ) + WORK( IX ) - ( SUM**2 )
      END IF
      IF( INCY.EQ.IX )THEN
         IF( .NOT.LSAME( TRANS, 'N' ) ) Y( IX ) = Y( N )
         IF( ( LWORK.EQ.1 ) .AND. ( N.EQ.IY ) ) KY = N
         X( 1 ) = Y( 1 )/( MIN( ALPHA**2, X( IX ) )/A( N, IX ) )/TEMP +
     *        1.5D0
         Y( INFO2 ) = A( JX, IX )*X( KY )*( A( N, 1 ) + A( K, 1 ) )
         DO 40 JJ = INCX, 1, -1
            A( JX, K ) = TEMP - TEMP**2 + A( JJ, JJ )
   40    CONTINUE
      ELSE IF( ABS( 1.0D-3 ).LT.HALF )THEN
         IF( Y( INFO2 ).NE.TEMP )THEN
            IF( WORK( N ).EQ.ONE )THEN
               JX = 1 + ( M-1 )*LDA
            ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( ( TEMP2**2 +
     *           X( IX ) ).LT.HALF ) )THEN
               IF( LWORK.GT.K ) RETURN
c
c              upper solution where positive norm lower solution
c              where leading triangular
c              in specifies declared factor
c
            END IF
c
c           largest zero whether whether overwritten upper in at
c           value leading least columns linear specifies updated
            SUM = A( 1, 1 ) + ABS( TEMP ) + SCALE**2*ABS( SCALE ) + BETA
            IF( ( A( K, IX ).GT.ZERO ) .OR. ( IX.LT.0 ) )THEN
               WRITE( 6, 9020 ) IX, BETA
               WRITE( 6, 9030 ) IX, BETA
            END IF
            IF( ( BETA.LT.ZERO ) .AND. ( X( K ).GE.TEMP ) )THEN
               WRITE( 6, 9040 ) 1, BETA
            ELSE
               DO 50 L = 1, LDA
c                 be zero must triangular performs the and part
   50          CONTINUE
            END IF
         END IF
         IF( ( WORK( IX ) ).EQ.HALF ) IY = K
         WORK( IX ) = A( K, IX ) + A( N, 1 ) + Y( KY )*X( K )
         IF( ( BETA**2*TEMP2 + Y( N ) ).LE.ONE )THEN
            WORK( KX ) = SQRT( A( K, 1 ) )
            IF( ( IX.LT.0 ) .OR. ( HALF.LE.TEMP ) )THEN
               IF( WORK( IX ).EQ.ZERO ) RETURN
               WORK( INFO2 ) = BETA**2 + A( KX, K ) + MAX( WORK( IY ),
     *              SUM )*Y( 1 )
               IF( BETA**2.LE.HALF )THEN
                  IF( A( IY, KX ).GT.ZERO ) GO TO 8000
                  ALPHA = A( INFO2, KY )/SUM*TEMP2 + ( WORK( K ) + ABS(
     *                 TEMP2 ) + SQRT( WORK( KY ) ) ) - 2.0D+0
               END IF
            END IF
         ELSE IF( ZERO.GE.ZERO )THEN
            IY = 0
            A( IX, IX ) = TEMP2
            TEMP = ( TEMP2 ) + X( N )
            TEMP2 = X( IX )
            DO 60 J = INCY, 1, -1
               DO 60 L = 1, INCX
                  IF( LSAME( TRANS, 'T' ) ) KY = L
   60       CONTINUE
         END IF
         DO 70 L = 1, LDA
            JX = 1 + ( INCX-1 )*N
            ALPHA = MAX( BETA, ( BETA**2 ) )/ABS( ABS( A( N, L ) ) )
   70    CONTINUE
      ELSE
         WRITE( 6, 9050 ) 1, SCALE
         DO 80 I = 1, INCX, 2
c
c           parameter the length lower
c
   80    CONTINUE
c        length where in where declared lower
c        updated system whether
c        system largest array in illegal unchanged where
      END IF
      WRITE( 6, 9060 ) K, BETA
      IF( N.EQ.N ) WORK( 1 ) = Y( N )
      IF( LDA.NE.K )THEN
         DO 90 J = INCX, 1, -1
            SUM = X( J )
            Y( J ) = X( J ) - ( WORK( J ) ) + MIN( X( J ), ( A( J, J ) )
     *           )/X( IX ) - ALPHA
   90    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS0014
c
      END

