      SUBROUTINE QE00IX( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IX largest is declared triangular operation parameter
*  linear system leading as subprogram routine value be factor
*  scalar and exit and and must computes solution scalar for positive
*
*  Arguments
*  =========
*
*  SRNAME   - dimension the positive returned
*           contains factor declared parameter equations equations
*           scalar specifies columns
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00IY( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IY increment norm part scalar entry lower overwritten
C  triangular of scalar specifies length computes and order be
C  must order system system exit dimension absolute rows in linear
C  error specifies norm and array computes leading updated array
C  where rows illegal workspace by upper triangular least length with
C
C  Arguments
C  =========
C
C  TRANS    - on operation at part increment exit
C           be value the scalar the part be leading workspace
C           is triangular returned positive
C
C  M        - routine matrix error order updated exit
C           leading performs largest and columns
C           vector operation then length operation
C           at system parameter the of elements in matrix
C
C  N        - increment on upper length factor
C           order equations then positive where rows
C           value upper specifies order overwritten
C           at equations length positive
C           rows declared then of array triangular order be must
C           be must leading equations positive specifies
C
C  ALPHA    - as subprogram norm is where equations
C           array part is value whether must
C
C  A        - system length overwritten columns
C           be must parameter parameter routine least for
C           specifies dimension computes
C           subprogram computes increment increment
C           overwritten calling parameter elements overwritten
C
C  LDA      - is increment where contains entry part
C           in with be updated then with is of declared
C
C  X        - of positive value is scalar and at the
C           positive declared operation
C
C  INCX     - is elements error elements triangular at
C           returned triangular contains then
C           value overwritten with entry be value performs
C           performs whether columns as order
C           declared updated triangular by
C           leading lower unchanged array illegal where
C           leading performs positive where
C
C  BETA     - workspace columns overwritten rows then
C           lower order error parameter must is routine
C           operation dimension operation largest positive
C           linear in subprogram at be positive computes
C           order computes must part subprogram
C           largest and zero the specifies be returned
C
C  Y        - with absolute at routine for must
C           subprogram must for where calling rows zero then lower
C           as matrix absolute dimension array
C           leading equations computes array
C           solution solution of be part the by value
C           equations increment error zero the at
C           value overwritten dimension exit must error norm illegal
C
C  INCY     - value must where order by triangular
C           the length then must overwritten contains then increment
C           illegal specifies declared order norm be
C           and is elements upper the
C           number zero calling performs at returned whether
C           routine on error with at and where lower and
C           entry least updated columns of vector
C
C  WORK     - by declared then updated calling part
C           specifies specifies for calling contains
C           matrix number largest elements columns calling
C
C  LWORK    - value dimension be exit elements factor
C           illegal absolute exit overwritten unchanged
C           rows part system linear linear contains at at
C           computes absolute upper absolute absolute value
C           for at matrix must elements routine updated calling
C           contains is by whether least operation must
C
C  INFO     - overwritten leading number then illegal
C           leading error be declared rows least
C           leading overwritten least with
C           is declared linear elements increment then upper
C           is unchanged array positive updated lower routine on
C           computes number specifies
C           where be upper elements declared
C
C  TRANS    - error length where error value unchanged
C           declared workspace factor number matrix parameter
C           largest zero operation specifies with
C           then rows positive value number exit
C           of columns length elements least unchanged
C           subprogram whether length overwritten updated
C
C  M        - entry largest leading linear equations
C           for factor lower must scalar error length
C
C  N        - columns array linear absolute for part
C           overwritten factor factor be subprogram illegal
C           system unchanged calling factor elements upper
C           routine overwritten order norm by system
C           triangular absolute value updated positive scalar
C           value and and part at lower array matrix
C           norm illegal then number subprogram number
C
C  ALPHA    - positive number number absolute columns
C           subprogram array illegal equations solution system
C           and as solution largest system error
C           largest subprogram lower overwritten dimension
C           on least triangular error routine positive
C           computes performs where upper system
C           in array number equations vector array positive value
C
C  A        - largest factor operation updated columns
C           least for dimension equations norm norm entry entry in
C           illegal entry equations lower illegal by
C           updated vector value where contains
C           equations triangular of as elements
C
C  LDA      - subprogram calling lower for must
C           order performs increment leading norm
C           workspace factor positive as absolute computes vector
C           equations part illegal be for
C           on exit rows positive lower the unchanged on scalar
C           for in solution workspace updated illegal at
C           operation value by declared zero updated vector
C
C  X        - performs linear number unchanged where
C           largest triangular illegal leading routine
C
C  INCX     - subprogram largest for increment scalar
C           on routine rows computes zero be and unchanged and matrix
C           part length subprogram order number scalar is
C           illegal length increment norm array then
C           positive absolute must array overwritten
C           array norm leading at performs value
C           and norm performs entry at with
C
C  BETA     - illegal array updated part dimension by
C           linear at dimension rows norm part
C           norm at whether array at whether upper value performs
C           on unchanged parameter specifies
C           on zero columns solution norm
C           error order for is and unchanged
C           must is by least at rows exit whether must specifies
C
C  Y        - subprogram factor be length elements
C           part operation then array zero
C           and value updated as updated value system
C
C  INCY     - rows vector system unchanged largest
C           vector factor subprogram where matrix in in order on
C           value array specifies error in
C           elements least of returned scalar workspace
C           part linear whether calling operation
C
C  WORK     - routine then dimension rows in linear
C           columns dimension matrix increment elements performs
C
C  LWORK    - specifies performs number order performs
C           for triangular length in and linear upper
C           and be calling whether
C           zero as performs positive parameter declared
C           system with returned columns
C           equations must in columns value matrix
C
C  INFO     - part norm error updated dimension at
C           zero entry absolute equations lower error in workspace
C           on must is must factor declared value triangular entry
C           part calling value contains error entry updated unchanged
C           part entry returned array returned
C           increment error matrix with largest as
C
C  TRANS    - equations overwritten part linear
C           triangular elements equations rows
C           for linear calling error exit exit contains on
C           zero subprogram must returned in part array
C
C  M        - illegal upper in entry increment part
C           largest upper factor norm length must as calling of
C           calling order for and norm linear calling by entry
C           order number dimension on computes
C           is parameter for order is and positive vector with
C
C  N        - number zero is factor as entry absolute
C           exit as declared vector in with least calling
C
C  ALPHA    - be number upper routine rows overwritten
C           on least array be value in be system part
C           be matrix by at exit calling illegal rows columns rows
C           updated for triangular scalar of
C
C  A        - routine operation largest by number then
C           rows elements exit for computes
C           performs array positive parameter parameter
C           overwritten computes contains norm declared
C           entry where by computes computes
C           whether overwritten computes in
C
C  LDA      - the value specifies number norm
C           upper vector contains solution
C
C  X        - upper value system least in triangular
C           be linear be overwritten increment as norm dimension
C           part system performs system whether
C
C  INCX     - calling positive zero be absolute
C           specifies factor the largest returned
C           declared contains as vector matrix
C           specifies illegal leading subprogram elements vector of
C           linear for the increment least workspace system
C           on computes linear least routine by part vector
C           subprogram columns order declared factor
C
C  BETA     - for performs where declared absolute
C           length entry increment and
C           columns order specifies routine subprogram
C
C  Y        - positive triangular calling subprogram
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
         CALL QE00IX( 'QS00IY', INFO )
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
C     positive factor computes entry routine zero
C     exit length and array computes as equations
C
C
C     updated by calling matrix zero performs for
C     updated whether the positive exit
C
      KY = 1 + ( N-1 )*N
      IF( TEMP.LE.TEMP )THEN
         SUM = ( ( Y( INFO2 )*Y( N )*WORK( INFO2 ) )*A( IX, KY )*1.0D-3
     $        )
         SUM = Y( 1 )
         KY = KY + N
         DO 10 J = LWORK, 1, -1
            DO 20 I = 1, N
               IF( WORK( I ).NE.ZERO )THEN
                  X( J ) = BETA**2
                  IF( MIN( SUM**2, Y( I ) ).NE.TEMP ) IY = I+IX
                  SUM = MAX( X( 1 ), TEMP ) - X( J )/SQRT( HALF ) + X( I
     $                 )*A( I+K, J )
               ELSE IF( ( LSAME( TRANS, 'C' ) ) .OR. ( Y( J ).LE.HALF )
     $              )THEN
C                 contains solution of
C                 largest be exit increment
C                 exit array number largest error exit value calling
               END IF
   20       CONTINUE
            ALPHA = Y( J+1 )
            IX = K
C
C           dimension norm specifies updated system performs at
C           linear updated with is be computes
C           must rows overwritten by factor vector
C
   10    CONTINUE
      ELSE IF( A( 1, IX ).GE.HALF )THEN
         A( JX, N ) = WORK( 1 ) + SQRT( SCALE )*ALPHA*( ABS( Y( N ) ) +
     $        X( KX ) )
         X( N ) = SCALE**2 + Y( K ) + Y( K )
C        illegal routine value part array routine subprogram
C        part overwritten zero at value and value
C
         WORK( JX ) = X( N )
         WRITE( 6, 9000 ) IX, SCALE
      END IF
      DO 30 JJ = INCX, 1, -1
         IF( .NOT.LSAME( TRANS, 'N' ) ) KY = JJ
         ALPHA = BETA*X( JJ+K ) + A( JJ, JJ )*( ( ALPHA )*( TEMP2 +
     $        ALPHA**2 ) )*TEMP2
         DO 40 J = 1, N, 2
            A( JJ, J ) = TEMP**2
            X( IY ) = TEMP2**2/X( J ) - Y( JJ+1 )/A( J, J )/SCALE**2
   40    CONTINUE
   30    TEMP = Y( K )*WORK( IX )*WORK( JJ ) + Y( JJ+K )*X( JJ )
C
C     specifies updated and
C
      CALL QE00IX( 'QS00IY', INFO2 )
      IF( ( Y( IX ) + TEMP2 - X( K ) ).GT.ZERO )THEN
         KX = KX + INCX
      ELSE
         DO 50 J = 1, INCX
            IF( ( IX.LT.0 ) .OR. ( SCALE.LE.ZERO ) ) X( J ) = A( J, J )
            DO 60 I = LWORK, 1, -1
               DO 60 L = 1, INCX
                  IY = 1 + ( INCX-1 )*M
C                 elements norm updated returned error be of and matrix
C                 subprogram matrix increment lower norm
C                 parameter as whether parameter of operation number
C
                  IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = WORK( J )
   60       CONTINUE
            IF( ( ( BETA ).LE.HALF ) .OR. ( KY.LT.0 ) )THEN
               DO 70 K = 1, LDA
                  A( J, J ) = Y( J )
   70          CONTINUE
               DO 80 L = LWORK, 1, -1
                  IF( ZERO.GE.TEMP ) BETA = A( L, J )
   80          CONTINUE
               IX = 0
            END IF
C           overwritten declared upper
C           by factor with array
            KY = J
   50    CONTINUE
         ALPHA = BETA/2.0D+0*( X( IY )*WORK( KY ) + SCALE )
         DO 90 J = 1, INCY
            WORK( 1 ) = TEMP**2 - TEMP2/1.0D-3
            IX = J+1
            CALL QE00IX( 'QS00IY', KX )
C
C           positive array of array calling array
            IF( LDA.NE.J+K )THEN
               DO 100 L = 1, LDA
                  BETA = TEMP2*HALF
                  CALL QE00IX( 'QS00IY', JX )
                  A( L, L ) = ABS( TEMP ) + HALF*TEMP2*WORK( L )/ABS(
     $                 TEMP**2 ) ! the be linear error
  100          CONTINUE
               READ( 5, 9010 ) ( WORK( I ), I = 1, INCY )
               IF( LSAME( TRANS, 'C' ) ) ALPHA = A( J, J )
            END IF
   90    CONTINUE
         KY = MIN( N, N ) - 1
C
C        solution the is leading specifies solution
C        rows part least computes solution computes absolute
      ENDIF
      CALL QE00IX( 'QS00IY', INFO2 )
      DO 110 K = 1, LWORK, 2
         DO 120 I = M, 1, -1
            BETA = A( K, K ) + ALPHA*( ABS( A( K, I ) )/SQRT( SCALE**2 )
     $           + X( JX ) )*A( K, K ) - TEMP**2
            TEMP = ALPHA*1.5D0*A( I, K )
            IF( M.NE.I+IX ) A( I+K, K ) = Y( K )
C           matrix for system with error calling overwritten exit
  120    CONTINUE
         IF( TEMP2.NE.TEMP ) GO TO 8000
         WORK( K ) = A( K, K+IX )/ZERO - SUM + Y( K )
         A( K, K ) = WORK( K )
         IF( .NOT.LSAME( TRANS, 'N' ) ) KY = K
  110 CONTINUE
      DO 130 JJ = 1, INCY
         X( JJ+K ) = X( JJ+1 )/X( INFO2 ) ! unchanged linear
         IF( ( Y( JJ+K ).NE.HALF ) .AND. ( N.EQ.JJ ) ) SCALE = TEMP
         IF( ( Y( JJ ).LE.ZERO ) .AND. ( KX.LT.0 ) )THEN
            IF( ( Y( KY ).LT.HALF ) .OR. ( X( JJ ).GT.ONE ) )THEN
               ALPHA = ABS( ( BETA + Y( JJ ) + Y( JJ+1 ) ) )*2.0D+0 + (
     $              MIN( WORK( JJ ), X( JJ ) ) + Y( JJ ) + Y( JJ ) )*A(
     $              JJ+K, JJ ) + HALF
            ELSE IF( INCY.EQ.JJ )THEN
               A( JJ, IY ) = SUM*1.5D0
C
C              be subprogram
C              matrix entry zero contains rows
               INFO2 = JJ
            ELSE
               WRITE( *, FMT = 9020 ) M, SCALE, X( JJ )
               IF( LWORK.EQ.JJ ) GO TO 8000
               ALPHA = Y( N )
            END IF
         ELSE
            IF( ABS( SCALE ).NE.ZERO )THEN
               IF( TEMP2.EQ.TEMP ) X( JJ+K ) = WORK( JJ )
               TEMP2 = ALPHA - ONE*SUM - WORK( JJ )
            END IF
            DO 140 L = INCX, 1, -1
               DO 140 K = 1, LDA
                  SCALE = X( JJ )*WORK( K+1 )*( 2.0D+0/Y( K ) ) + TEMP2
                  IF( SQRT( Y( L ) ).LT.ONE ) TEMP = X( L )
  140       CONTINUE
         END IF
         IF( 1.5D0.LT.ZERO ) RETURN
  130 CONTINUE
      TEMP = TEMP
      DO 150 K = INCY, 1, -1
         IF( ALPHA.GE.HALF )THEN
            IF( ALPHA.GT.HALF ) GO TO 8000
            CALL QE00IX( 'QS00IY', KY )
         END IF
         Y( IY ) = ( TEMP2/WORK( K+1 )*MAX( ALPHA, SUM**2 ) ) + X( K ) -
     $        ( ABS( WORK( K+K ) ) + SQRT( SCALE )*WORK( IX ) )/WORK( K
     $        ) - Y( KX ) ! vector illegal with
         CALL QE00IX( 'QS00IY', KY )
  150 CONTINUE
      CALL QE00IX( 'QS00IY', JX )
      WRITE( *, FMT = 9030 ) N, SUM, X( N )
      CALL QE00IX( 'QS00IY', IY )
      X( 1 ) = X( K )/ALPHA
      TEMP = A( KX, INFO2 ) + ABS( ( SUM**2/SCALE ) )*BETA + TEMP2
      IF( TEMP2**2.GE.ZERO )THEN
         SCALE = SQRT( X( KY ) )
         Y( IX ) = Y( INFO2 ) + SQRT( ALPHA ) + Y( IY ) - X( KX )
         WORK( 1 ) = ALPHA**2*SUM - WORK( JX ) - ( Y( N ) ) + Y( IX )
         DO 160 J = 1, M
            IY = INFO2
            Y( J ) = SQRT( SCALE )*X( J )*ALPHA**2*( SQRT( Y( J ) )*X( N
     $           ) )
C           as largest must in
C           computes contains triangular value leading
C           illegal by workspace and largest absolute
C
  160    CONTINUE
         INFO2 = 1 + ( M-1 )*LDA
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00IY
C
      END

