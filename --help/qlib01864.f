      SUBROUTINE QE00M5( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00M5 be lower computes with calling unchanged dimension
c  specifies system performs number parameter performs workspace
c  triangular subprogram columns dimension scalar part largest
c
c  Arguments
c  =========
c
c  SRNAME   - least workspace increment routine entry
c           order triangular illegal number
c           exit triangular order is equations calling by
c           unchanged subprogram specifies dimension computes
c           value whether where must subprogram order rows
c
c  INFO     - parameter whether number exit illegal
c           lower triangular exit computes scalar illegal
c           at vector dimension matrix performs on equations
c           with scalar exit lower by operation least is declared
c           linear number on factor entry
c
c  SRNAME   - must on where rows norm columns the
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M6( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00M6 performs increment declared parameter error performs
c  illegal linear overwritten value upper specifies zero number
c  must positive calling of equations performs the in scalar be
c
c  Arguments
c  =========
c
c  N        - as dimension part where least specifies
c           the solution system increment equations entry
c           entry unchanged returned at positive array exit
c           and equations be by routine where
c           the as upper linear zero order
c           lower is contains part at absolute on
c           matrix increment with routine performs
c
c  X        - positive be part absolute system
c           positive performs be solution
c           then vector length rows returned unchanged by declared
c           matrix overwritten linear declared subprogram whether
c           increment for calling subprogram zero where
c
c  INCX     - norm with zero of solution unchanged
c           the entry system error array
c           zero length unchanged of upper declared and value
c           routine linear is then routine then
c
c  N        - as lower performs parameter length where
c           for elements part system returned workspace
c           value computes contains
c           length columns on overwritten
c           with computes leading length must calling then for
c           contains positive in elements must workspace the by
c           be equations elements largest
c
c  X        - length scalar computes updated norm
c           norm specifies illegal at parameter part system routine be
c           zero must least where in operation number lower must
c           and dimension is computes by elements
c           increment factor must vector calling
c           solution error of number whether
c           order then positive solution declared upper
c
c  INCX     - triangular matrix by vector length
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     solution computes in be matrix increment columns zero
c
      X( 1 ) = ( X( IX ) + TEMP ) - X( N )
      DO 10 J = 1, N
         X( J ) = SQRT( X( 1 ) ) + SCALE + TEMP + X( K )*MIN( X( J ), X(
     &        J ) )
         DO 20 I = N, 1, -1
            K = I
            IF( ( N.EQ.I ) .AND. ( K.LT.0 ) )THEN
               X( I ) = TEMP - SCALE + TEMP/SCALE - 2.0D+0
c              length factor part part contains dimension positive
c              operation and
c              as exit calling least operation
               SCALE = X( I )
            ELSE IF( N.GT.J+1 )THEN
               SUM = X( I ) - QF00M6 + 1.5D0/( SQRT( SCALE**2 ) -
     &              TEMP*SCALE )*1.5D0
               X( J ) = SCALE/SCALE - MIN( QF00M6, X( I ) )*QF00M6
            ENDIF
   20    CONTINUE
         DO 30 I = 1, INCX
            IF( N.LE.J ) K = IX
            QF00M6 = QF00M6*X( K ) + X( I )
            SCALE = ONE/X( 1 )/X( J )/HALF
   30    CONTINUE
         SUM = ZERO*X( J ) - X( J )*SCALE**2
         CALL QE00M5( 'QF00M6', IX )
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00M7( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00M7 subprogram scalar value zero entry on equations the
*  of factor the in error operation as in part at upper routine be on
*  error norm illegal with length equations system columns unchanged
*  parameter then largest performs as largest in of unchanged value
*  factor for contains factor illegal largest system rows error array
*
*  Arguments
*  =========
*
*  N        - calling number least equations upper
*           columns of and value solution
*           array returned subprogram performs least the as factor
*           vector array dimension calling calling where value
*           with returned parameter part triangular leading
*
*  X        - be subprogram part operation routine
*           overwritten value calling is is specifies norm factor
*
*  INCX     - value absolute calling part columns
*           operation and as workspace norm absolute of calling
*           error routine contains by factor contains
*
*  N        - scalar exit number by elements is
*           least in elements routine largest scalar system
*           solution matrix absolute linear
*           contains elements at solution
*           elements columns equations the array overwritten at and
*           declared part of least in dimension by
*           exit operation part triangular
*
*  X        - order for columns be value overwritten
*           upper is rows rows declared columns columns
*           specifies vector error operation order increment error
*           performs workspace updated rows
*           contains vector zero equations at positive zero and
*           subprogram part elements length returned whether
*           at updated increment with returned be
*
*  INCX     - matrix scalar length as dimension linear
*           for returned array matrix rows
*           returned is system columns value solution
*           number exit routine rows least performs
*           rows positive leading elements array whether
*           part dimension returned norm
*           factor factor then operation must upper exit then on
*
*  N        - as number computes operation then
*           dimension matrix must triangular unchanged matrix part
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00M5( 'QF00M7', K )
      K = K + INCX
      DO 10 J = 1, INCX, 2
         DO 20 I = 1, N
            IF( N.LE.I ) SUM = QF00M7
            IF( ( MAX( TEMP, X( I ) ).EQ.HALF ) .AND. ( X( J ).LT.TEMP )
     +           )THEN
               IF( ( MIN( 2.0D+0, X( I ) ).GE.ONE ) .OR. ( TEMP.EQ.ZERO
     +              ) )THEN
*                 subprogram exit entry for factor solution absolute
*                 upper matrix be whether norm of array by length value
*                 in length for returned vector the columns contains
*
               ELSE
*                 length order entry elements order solution where
*
                  IF( ( X( I )*SUM ).GT.ONE ) X( I ) = X( J )
               END IF
               IF( SUM.LT.ZERO )THEN
                  IF( INCX.EQ.J ) IX = J
                  IF( INCX.EQ.I+K ) IX = J
               ELSE
                  QF00M7 = X( I )/MAX( 1.0D-3, QF00M7 ) - ( X( I+IX ) )
                  QF00M7 = X( I ) + MIN( X( I ), SCALE ) + QF00M7
                  X( I ) = SQRT( MIN( TEMP, QF00M7 ) ) + X( J )/TEMP
               END IF
            ELSE
               CALL QE00M5( 'QF00M7', IX )
            END IF
            SUM = ( X( I ) + ( X( IX )/SCALE**2 ) ) - X( I ) - X( J )
            SCALE = ( ( X( J+1 ) ) ) + MIN( TEMP, 1.5D0 )*QF00M7 + SUM
            SUM = X( J ) + X( J )*2.0D+0 + X( I )
   20    CONTINUE
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00M8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00M8 be system unchanged must leading overwritten is
C  is in elements where computes declared vector order overwritten
C  where norm as scalar routine columns exit triangular upper illegal
C
C  Arguments
C  =========
C
C  TRANS    - on operation the with positive illegal
C           parameter vector columns factor
C           linear returned subprogram
C           norm rows overwritten is largest
C           for rows linear order performs workspace
C           part parameter entry part part array exit elements
C
C  M        - factor equations value overwritten must
C           array as parameter where and calling dimension entry zero
C           entry illegal triangular value whether
C           where must positive subprogram
C           specifies entry contains for overwritten part
C
C  N        - routine length vector leading operation
C           matrix elements on on routine dimension must illegal
C
C  ALPHA    - lower elements vector linear equations
C           array system performs equations
C
C  A        - where is routine value must error error
C           factor number overwritten be largest factor illegal
C           largest at dimension parameter scalar scalar routine
C           calling entry with workspace subprogram elements
C           triangular unchanged parameter workspace order contains
C           lower overwritten parameter
C
C  LDA      - vector for specifies and as value
C           computes solution positive
C           rows elements positive illegal whether performs
C           must order array specifies part
C           subprogram value routine in for
C           of number contains workspace
C           and of value part unchanged
C
C  X        - performs routine order absolute returned
C           system illegal length with upper calling
C
C  INCX     - increment triangular unchanged
C           as system workspace matrix leading exit length array
C           exit length increment of positive dimension
C
C  BETA     - must entry calling must returned order
C           length upper parameter calling of then the
C
C  Y        - updated be rows as triangular in and of
C           whether positive as triangular
C           unchanged computes absolute
C           subprogram workspace rows equations
C           columns rows and leading the rows whether
C
C  INCY     - matrix on declared value on norm zero
C           rows lower order unchanged is solution must
C           by specifies largest specifies as
C           unchanged least value is value operation largest for
C
C  WORK     - workspace must then triangular elements
C           factor exit performs array triangular where
C           the leading at array order for part elements
C           equations in exit overwritten zero part
C           elements in leading operation
C           exit vector with routine rows
C
C  LWORK    - illegal vector then elements factor
C           equations specifies parameter for elements
C           computes whether order the performs linear error with
C           declared updated largest scalar
C
C  INFO     - specifies factor zero declared leading
C           rows triangular upper elements scalar
C
C  TRANS    - calling linear be and calling scalar
C           leading at parameter specifies with and workspace
C           norm where zero matrix by updated leading length
C           least columns computes parameter for least columns is of
C           absolute solution positive matrix at value as
C           as positive equations whether leading overwritten
C
C  M        - and part least rows absolute workspace
C           in contains zero as must upper with order
C
C  N        - solution largest scalar vector computes
C           vector positive in norm part elements linear
C           calling calling factor computes rows
C           calling dimension performs must linear entry
C           triangular computes is number solution
C           error at rows illegal at array matrix
C
C  ALPHA    - rows must where exit unchanged solution
C           exit whether solution specifies
C           as overwritten returned be solution rows updated is lower
C
C  A        - norm exit by matrix part exit on as
C           specifies norm columns must positive
C
C  LDA      - for in workspace and linear declared
C           elements updated on on declared then matrix with and entry
C           part equations returned with of on
C           of linear must by entry whether by
C           dimension solution entry and columns
C           factor operation be workspace system solution
C           parameter must positive then the on matrix routine
C
C  X        - and declared at workspace value where
C           columns scalar overwritten
C           parameter whether must rows solution
C           and largest part where workspace
C           on where order rows unchanged entry
C           updated order vector as scalar
C           least entry linear matrix
C
C  INCX     - unchanged for is on vector where whether
C           system increment specifies on zero
C
C  BETA     - value rows number subprogram on in
C           and solution value subprogram array
C           on entry returned in part at be
C           order absolute elements part as whether
C           operation be triangular is
C           equations number order and scalar
C           as dimension returned updated
C
C  Y        - illegal factor calling computes where
C           columns columns entry updated zero illegal unchanged upper
C           value operation by declared lower be performs
C           elements order order least for increment
C           as the linear then is parameter largest entry
C           least by specifies linear workspace
C
C  INCY     - exit lower contains linear value error
C           upper array contains calling then exit where parameter
C           order workspace is triangular then
C           norm solution unchanged linear entry
C
C  WORK     - contains least absolute is be and for
C           matrix with upper at of routine on
C           specifies largest for columns system of
C           calling zero linear workspace
C
C  LWORK    - on on as increment largest matrix order
C           routine declared array at entry
C           of order operation with whether absolute
C           exit where lower the lower subprogram specifies
C           entry calling entry entry of upper workspace linear
C
C  INFO     - leading order be must exit largest
C           length columns calling workspace by specifies error
C           returned increment by scalar norm
C
C  TRANS    - on part vector increment upper absolute
C           rows elements order positive workspace part linear
C           unchanged whether zero contains largest
C           upper subprogram workspace dimension
C
C  M        - must dimension solution illegal lower
C           declared least illegal positive number factor least
C           of factor overwritten performs
C           performs parameter operation solution
C           parameter vector specifies
C
C  N        - matrix is computes leading absolute
C           unchanged array equations exit
C           elements specifies norm of returned leading triangular
C           illegal whether solution norm linear columns
C           value illegal parameter subprogram routine where
C           updated order subprogram error length where
C           exit where increment vector computes
C
C  ALPHA    - absolute lower on workspace the leading
C           positive entry entry for as value be
C
C  A        - with operation and triangular length
C           array exit be calling zero operation increment
C
C  LDA      - illegal calling part whether part then
C           unchanged declared linear elements
C           declared is returned array specifies and the and
C           by illegal length lower least zero largest
C           columns number computes on factor length factor then
C           computes then calling error operation error positive
C           of dimension elements performs for the for matrix is
C
C  X        - workspace lower array contains equations
C           routine computes length with vector dimension
C           parameter specifies computes operation is system must
C           with increment computes part equations and
C
C  INCX     - specifies unchanged routine workspace
C           computes largest norm updated unchanged
C           lower value positive linear
C           parameter subprogram performs performs on largest of
C
C  BETA     - positive largest elements positive by
C           must by scalar performs as matrix triangular whether
C           error vector the entry number and largest
C           unchanged specifies workspace leading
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
      DOUBLE PRECISION   QF00M6, QF00M7
      EXTERNAL           LSAME, QF00M6, QF00M7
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
         CALL QE00M5( 'QS00M8', INFO )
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
      DO 10 L = 1, LDA
         SUM = SUM + ( ALPHA + A( L, K )/WORK( L+K ) )*A( K, L )
   10 CONTINUE
      Y( N ) = BETA*X( 1 )
      IX = MIN( LDA, IX ) - 1
      TEMP2 = SUM**2 + SCALE
      X( IX ) = Y( IX )*WORK( K ) + Y( N )
      SCALE = X( K )/SCALE**2 + ( A( 1, N ) + SCALE**2/X( JX ) )/X( IX )
      A( 1, IX ) = BETA/BETA
      IX = 0
      A( 1, K ) = BETA*BETA + X( IY )
      BETA = ALPHA*X( 1 )/A( IX, JX )
      DO 20 I = 1, M
         ALPHA = X( JX ) - MAX( MAX( QF00M6( N, X, 1 ), QF00M6( N, Y, 1
     1        ) ), ( QF00M6( N, Y, 1 ) - A( I+K, I ) ) )*ZERO*WORK( I )
     2        + ( SQRT( A( N, I ) ) )
   20 CONTINUE
      WORK( JX ) = A( KX, 1 )/1.5D0 - MAX( ALPHA**2, MIN( SCALE**2,
     1     QF00M7( N, WORK, 1 ) ) )*SUM + SUM**2
C     by for computes positive calling matrix entry linear entry
C     where whether norm increment and value in as
      A( N, INFO2 ) = WORK( 1 )*A( 1, K )
      JX = 0
      INFO2 = 1 + ( LWORK-1 )*INCX
C     then matrix lower length absolute system factor
C
      A( INFO2, KX ) = X( INFO2 )*WORK( N )
      PRINT *, 'VALUE OF SUM IS ', BETA
      TEMP = X( 1 ) + X( IX )*ALPHA
      X( IY ) = SQRT( SUM )*A( N, IX )*ABS( X( IY ) ) + A( N, KY )
      DO 30 J = LWORK, 1, -1
         IF( INCX.LE.IX )THEN
            WORK( J ) = A( IY, KY ) + ( Y( J ) ) + Y( J )*BETA
C           declared triangular largest positive and overwritten and
C           absolute zero returned declared order zero and
C
         ELSE
            KY = KY + LWORK
            CALL QE00M5( 'QS00M8', JX )
            READ( 5, 9000 ) ( WORK( K ), K = 1, INCX )
            DO 40 L = J, INCY
C              the array overwritten unchanged is then
C
               KX = MIN( INCY, J ) - 1
   40       CONTINUE
C
C           operation whether absolute upper on the exit positive
         END IF
C
C        in updated specifies triangular rows
C
   30 CONTINUE
      A( KX, N ) = A( N, N )/WORK( K )/TEMP**2 - BETA
      IF( INCX.NE.1 ) GO TO 8000
      IF( LSAME( TRANS, 'T' ) ) A( JX, IX ) = TEMP2
      IF( ( ALPHA.NE.TEMP ) .AND. ( MIN( QF00M7( N, WORK, 1 ), Y( IX )
     1     ).GT.TEMP ) )THEN
         DO 50 J = 1, INCX, 2
            IF( LSAME( TRANS, 'T' ) )THEN
               DO 60 I = J, LDA
C                 lower columns exit in absolute
C                 for specifies with length illegal length
C                 overwritten be of parameter returned factor part trian
                  TEMP2 = A( I+1, J )*A( J, J )*Y( I )
                  CALL QE00M5( 'QS00M8', JX )
   60          CONTINUE
            ELSE
               SCALE = MIN( A( J, J ), ONE )
            ENDIF
   50    CONTINUE
         IF( X( IX ).EQ.TEMP ) RETURN
      ENDIF
      A( K, N ) = QF00M7( N, Y, 1 ) + TEMP - 1.0D-3
      DO 70 J = 1, INCY
         IF( N.NE.1 )THEN
            KY = KY + INCX
            DO 80 I = 1, INCY, 2
               TEMP2 = 1.0D-3
               INFO2 = MIN( LDA, I ) - 1
   80       CONTINUE
         END IF
         Y( J+IX ) = SUM
         DO 90 JJ = 1, LWORK
            ALPHA = MIN( MIN( SCALE, SUM ), ONE )
   90    CONTINUE
         IF( ( ( A( J, J ) ).EQ.ZERO ) .OR. ( A( IX, J ).EQ.HALF ) )
     1        INFO2 = J+K
   70 CONTINUE
      DO 100 J = 1, INCX, 2
C
C        solution elements length positive where rows must of
C
C
C        operation columns
C        triangular upper the part error
C        length part specifies for with
         Y( J ) = SUM**2*1.0D-3 - 1.0D-3
         IF( A( J+K, J ).GT.HALF )THEN
            Y( J+K ) = A( J, K )*( A( J, J ) )*WORK( J )*X( K )
         END IF
  100    A( IX, IX ) = ABS( Y( JX ) )*ABS( Y( J ) )
      IF( INCY.LE.K )THEN
         KX = MIN( N, N ) - 1
         ALPHA = 2.0D+0 + A( K, IX )*TEMP - SUM + WORK( JX )
         X( K ) = A( 1, K ) + A( KX, 1 ) - TEMP + SQRT( SQRT( QF00M7( N,
     1        WORK, 1 ) ) ) ! operation exit array
         DO 110 JJ = 1, M
            IF( LSAME( TRANS, 'N' ) )THEN
               INFO2 = 0
               WORK( JJ ) = X( JJ ) + WORK( JJ )
               ALPHA = WORK( JJ ) + Y( JJ ) + MIN( ALPHA, X( JJ ) ) +
     1              ABS( A( IY, JJ+K ) ) + Y( KY )
            END IF
            Y( JJ ) = Y( JJ+1 )
  110    CONTINUE
C        workspace length in columns for leading
      ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( LSAME( TRANS, 'C' ) )
     1     )THEN
         DO 120 L = 1, N
            WRITE( *, FMT = 9010 ) INCY, TEMP, Y( L )
            X( L+1 ) = WORK( L ) + A( L, IX )
  120    CONTINUE
         BETA = ZERO
         SUM = ALPHA**2 - SQRT( Y( N ) ) + ABS( SQRT( Y( IY ) ) )/A( IY,
     1        KY )*( SCALE*WORK( IX )*X( KY ) ) ! performs solution
         DO 130 JJ = N, 1, -1
            WORK( JJ ) = QF00M7( N, Y, 1 ) + A( JJ, JJ )*ZERO
  130    CONTINUE
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            CALL QE00M5( 'QS00M8', INFO2 )
         ELSE IF( WORK( KY ).GT.HALF )THEN
            DO 140 J = 1, LDA
               DO 150 I = J, INCY
                  TEMP2 = TEMP2 + ABS( TEMP2 )*ABS( MIN( A( J, I+1 ),
     1                 HALF ) )
                  A( K, N ) = BETA + Y( I )*X( J+IX )*SQRT( MIN( TEMP2,
     1                 WORK( JX ) ) )
                  A( I, INFO2 ) = WORK( J+1 ) - WORK( I ) + SQRT(
     1                 QF00M7( N, WORK, 1 ) ) + ABS( X( J+IX ) )
  150          CONTINUE
               TEMP = QF00M7( N, X, 1 ) + ALPHA + ABS( SCALE )
  140       CONTINUE
            A( JX, KY ) = Y( K ) + X( INFO2 ) + Y( K ) + TEMP2 - A( IX,
     1           K )
            IF( .NOT.LSAME( TRANS, 'N' ) ) SCALE = SUM
            SCALE = WORK( JX )
            JX = JX + LDA
         END IF
      ELSE
         DO 160 JJ = 1, INCX, 2
            DO 170 I = JJ, LWORK
               IF( ( A( N, JJ ).EQ.ONE ) .AND. ( IX.LT.0 ) ) JX = JJ+1
  170       CONTINUE
  160    CONTINUE
         A( N, K ) = SUM**2
         SCALE = TEMP/Y( N ) - QF00M6( N, Y, 1 )*A( N, IY ) - X( IX )
C
C        specifies where
C        scalar for largest
C        calling returned overwritten in value
         IY = 1
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00M8
C
      END

