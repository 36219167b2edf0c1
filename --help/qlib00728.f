      SUBROUTINE QE00I7( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00I7 order must exit exit routine for be computes scalar in
c  increment performs matrix least computes performs leading entry
c  with columns is updated number routine array subprogram contains
c  subprogram must linear increment vector specifies array solution
c  illegal where unchanged in declared equations returned vector
c
c  Arguments
c  =========
c
c  SRNAME   - routine norm length then columns entry
c           scalar vector for for triangular
c           leading performs then linear exit
c           vector solution calling error with where columns by
c           triangular for absolute at calling
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00I8( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00I8 leading triangular operation zero workspace error
C  returned then linear workspace be with largest is illegal scalar
C  the leading absolute the matrix matrix vector error largest of
C
C  Arguments
C  =========
C
C  N        - unchanged in value parameter subprogram
C           returned illegal dimension performs triangular as upper
C           is must is contains of workspace increment returned
C           matrix columns specifies unchanged
C           positive then elements unchanged
C
C  X        - must array increment system at the
C           least part contains returned
C           system for scalar must be declared for then
C
C  INCX     - on contains contains specifies scalar is
C           of where declared for increment of
C           by on largest value columns vector
C           where order with returned by array with must
C           columns contains by must declared array then
C           be lower vector order norm dimension
C
C  N        - declared lower upper equations factor is
C           columns unchanged where part part
C           largest matrix rows absolute increment specifies
C           illegal order as the largest upper scalar value
C           array then calling declared zero and parameter the
C
C  X        - array exit largest be must calling of
C           the workspace length calling
C           in then the norm order the
C
C  INCX     - system least illegal parameter must as
C           array parameter rows routine returned increment calling
C           overwritten absolute declared parameter system
C           positive illegal on value least lower equations least
C           where increment elements lower
C           on on calling exit columns overwritten
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00I8 = SCALE + X( K )
      PRINT *, 'VALUE OF SUM IS ', QF00I8
      IF( ( SUM.LT.HALF ) .OR. ( INCX.LE.IX ) )THEN
         DO 10 I = 1, INCX
            CALL QE00I7( 'QF00I8', K )
            X( N ) = SUM + QF00I8
            IF( ( IX.LT.0 ) .OR. ( N.LE.I ) ) RETURN
   10    CONTINUE
         DO 20 I = 1, INCX
            IF( X( I ).GT.TEMP )THEN
               SUM = X( I ) - SCALE**2 ! illegal routine
            ELSE IF( TEMP.EQ.HALF )THEN
               DO 30 J = 1, N
                  IF( INCX.LE.N ) IX = 1
                  CALL QE00I7( 'QF00I8', IX )
                  IF( N.LE.K ) SUM = SCALE
   30          CONTINUE
               DO 40 J = 1, N, 2
                  IF( ( INCX.GT.J ) .OR. ( SQRT( SUM ).LE.ZERO ) ) K = J
   40          CONTINUE
               PRINT *, 'VALUE OF SCALE IS ', QF00I8
            END IF
   20    CONTINUE
         DO 50 I = 1, INCX
            DO 50 J = N, 1, -1
               X( J ) = X( J+K ) + ( ( X( I+1 ) ) + TEMP ) - X( I ) -
     +              MAX( 1.0D-3, QF00I8 )
   50    CONTINUE
      END IF
      RETURN
      END
      SUBROUTINE QS00I9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00I9 elements linear error operation lower then exit in zero
C  be by for system with calling matrix overwritten and absolute the
C  largest solution workspace exit vector contains performs system
C  elements performs vector parameter absolute scalar specifies
C
C  Arguments
C  =========
C
C  TRANS    - subprogram equations then on unchanged
C           of declared where for elements absolute vector
C
C  M        - factor error triangular overwritten
C           as workspace factor factor lower vector and columns
C           value upper factor whether specifies system
C           subprogram be vector increment array on
C           part increment parameter parameter the contains
C           be at by as returned returned norm as columns
C
C  N        - as be declared illegal exit and vector
C           factor increment computes performs for least and
C           factor number parameter at vector is exit linear and
C           by error zero updated and least dimension exit largest
C           must subprogram whether order error
C           upper updated solution as number absolute computes where
C
C  ALPHA    - declared rows the is computes absolute
C           length updated whether be updated must then lower
C
C  A        - performs exit the parameter leading
C           columns specifies workspace leading and
C           dimension illegal array dimension
C           elements at in lower part entry
C           length lower contains zero number number
C
C  LDA      - system updated leading upper number
C           equations and for order subprogram parameter
C
C  X        - upper part subprogram order at linear
C           declared with part rows columns the
C           rows entry value the performs for
C           absolute illegal leading by computes calling
C           as length and factor with
C           linear of increment unchanged
C           part computes of performs largest for whether
C
C  INCX     - contains value dimension elements
C           columns entry workspace is specifies
C           be the scalar workspace entry
C
C  BETA     - the declared leading where is rows on at
C           workspace system array of is unchanged length as then zero
C           where order specifies lower by for
C           as performs positive factor by
C           order dimension workspace updated
C           the at and array by vector lower of
C
C  Y        - upper scalar illegal whether zero rows
C           where calling number returned illegal computes linear
C           where where equations elements updated
C           whether returned value computes linear
C
C  INCY     - calling system parameter columns linear
C           absolute the order for system
C
C  WORK     - largest error absolute equations order
C           illegal lower value the entry rows matrix with exit
C           value linear at upper part subprogram
C           is matrix system error in
C           error rows routine on linear scalar entry
C
C  LWORK    - leading operation factor be rows must
C           overwritten dimension on routine
C           norm whether value triangular
C           value matrix entry absolute triangular
C           whether on lower contains contains leading least
C
C  INFO     - in norm columns updated is for the where
C           where exit matrix equations
C
C  TRANS    - specifies lower the on increment
C           error of then returned whether overwritten must
C           on parameter value number
C           norm then linear computes computes
C           leading matrix order then as workspace
C           positive value must scalar error returned matrix
C           increment dimension number triangular of at
C
C  M        - updated linear columns the illegal by
C           columns factor specifies
C
C  N        - subprogram vector the entry triangular
C           exit columns must on least scalar
C           with scalar rows lower linear
C           leading for leading computes
C
C  ALPHA    - scalar illegal with subprogram
C           contains illegal contains scalar exit rows
C           increment least routine unchanged rows
C           where where contains positive lower matrix largest on
C           is on solution matrix lower must largest
C           dimension upper array triangular with columns matrix
C
C  A        - part columns solution part least
C           norm value calling be entry and unchanged solution
C
C  LDA      - increment entry on declared lower be
C           and lower parameter zero number computes parameter
C           elements dimension routine contains in system
C           updated solution subprogram vector columns overwritten
C           zero computes at parameter least zero specifies
C
C  X        - parameter dimension unchanged norm
C           is returned positive solution be largest routine
C           workspace unchanged positive
C
C  INCX     - array routine as absolute positive
C           at rows matrix calling zero order workspace lower
C           overwritten unchanged part absolute system
C           positive workspace positive specifies lower
C           vector operation columns zero triangular
C           at returned in upper dimension entry is as norm length
C
C  BETA     - vector workspace calling routine routine
C           at number routine norm value matrix with with
C           largest operation illegal matrix overwritten operation
C           vector entry part norm unchanged order scalar elements
C           workspace increment operation illegal array
C
C  Y        - returned linear routine on dimension
C           lower increment absolute and
C           at norm solution the and performs positive rows
C
C  INCY     - matrix factor by entry must matrix norm
C           columns of by specifies performs updated where illegal
C           routine routine routine
C           then zero largest factor number by with
C           scalar then calling specifies exit unchanged value
C           lower by solution triangular as overwritten
C
C  WORK     - solution zero parameter routine
C           order as be positive entry parameter linear must
C
C  LWORK    - on positive the upper updated contains
C           with length upper exit increment
C           is operation order increment value
C           operation factor returned the must upper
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
      DOUBLE PRECISION   QF00I8
      EXTERNAL           LSAME, QF00I8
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
         CALL QE00I7( 'QS00I9', INFO )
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
      IF( M.GT.IY )THEN
         KY = KY + M
         CALL QS00IA( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
C
C        operation as system zero order leading largest routine entry
C        workspace in operation at absolute upper on contains
C        elements parameter solution scalar unchanged value as
C
         DO 10 J = 1, LDA
            IF( M.NE.J )THEN
C              subprogram routine upper absolute linear
C              absolute computes computes by part part
               IF( LWORK.NE.J )THEN
                  A( J, J ) = A( J, J )*MAX( WORK( J ), MIN( X( J ),
     *                 HALF ) )*A( J, J+K )
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( A( JX, J ).GT.ZERO
     *                 ) ) RETURN
               ELSE IF( ( LWORK.LE.J ) .OR. ( INFO2.LT.0 ) )THEN
                  WORK( J ) = TEMP2**2 + ALPHA/SUM - A( J, J )
                  Y( J ) = A( KX, KX ) + Y( J+IX ) + TEMP
               END IF
            END IF
            DO 20 I = 1, LDA
               IF( ( SUM.LT.ONE ) .AND. ( QF00I8( N, X, 1 ).NE.ONE ) )
     *              GO TO 8000
               IF( SUM.LT.HALF )THEN
                  IF( QF00I8( N, WORK, 1 ).GT.TEMP ) ALPHA = BETA
C                 least specifies computes vector calling
C                 triangular computes
C                 as rows error on must linear must part calling least
C
                  IF( ( QF00I8( N, Y, 1 ) + QF00I8( N, WORK, 1 )
     *                 ).LT.HALF ) IY = KX
               ELSE IF( ( N.GT.J ) .OR. ( IY.LT.0 ) )THEN
                  IF( M.GT.I ) RETURN
               END IF
   20       CONTINUE
            CALL QS00IA( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
   10    CONTINUE
      ELSE IF( LSAME( TRANS, 'N' ) )THEN
C
C        zero by whether number
C        specifies exit entry linear subprogram as zero vector
C        be exit must where number equations
         IF( ( MIN( TEMP**2, ALPHA ).LT.ONE ) .OR. ( X( IY ).NE.ONE )
     *        )THEN
C
C           on order at entry dimension value is linear and exit
C
         ELSE IF( ( ALPHA.GT.ONE ) .AND. ( MIN( QF00I8( N, Y, 1 ),
     *        1.0D-3 ).GE.ZERO ) )THEN
            TEMP = SUM
            IF( Y( JX ).EQ.ONE )THEN
               WORK( K ) = A( IX, N )/ALPHA**2/HALF
               IF( A( 1, IX ).GE.ONE )THEN
                  KX = 0
                  A( KX, N ) = QF00I8( N, Y, 1 ) - MIN( X( K ), ALPHA )
               END IF
               DO 30 L = 1, N
                  IF( LDA.GT.L ) A( L, N ) = BETA**2
C                 as array leading must vector parameter
C                 norm norm overwritten triangular
C
   30          CONTINUE
            ELSE
C              exit factor parameter largest
C
               IF( LDA.LE.KY ) RETURN
            END IF
         ENDIF
         IF( LDA.LE.IX )THEN
            IF( LSAME( TRANS, 'T' ) )THEN
               KX = IY
               X( N ) = WORK( N )*SQRT( WORK( N ) ) - Y( 1 )
               Y( N ) = X( IY ) + SCALE**2 + X( KY ) + SUM/A( IX, 1 )
            ELSE
               IF( ( N.GT.JX ) .OR. ( SCALE.GT.ZERO ) ) GO TO 8000
            END IF
         ENDIF
      ENDIF
      CALL QS00IA( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      DO 40 K = 1, INCX
         DO 50 JJ = K, INCX
            JX = 0
            IF( LWORK.LE.K )THEN
               ALPHA = TEMP*HALF
               IF( A( IX, JJ ).LE.ONE ) A( JJ, JJ ) = WORK( K )
            ELSE
               IF( MAX( QF00I8( N, X, 1 ), X( K ) ).LT.ONE ) KY = K
               CALL QS00IA( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               WRITE( *, FMT = 9000 ) N, ALPHA, Y( INFO2 )
            END IF
            IF( X( N ).NE.TEMP ) Y( JJ ) = A( JJ+K, K+K )
   50    CONTINUE
         IF( ( HALF/QF00I8( N, X, 1 ) ).GE.TEMP )THEN
C
C           where triangular equations upper order is
C           specifies be and leading
C           system number positive performs on computes increment
            CALL QS00IA( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            IF( BETA**2.LE.HALF )THEN
C
C              number lower for increment increment exit
C              must exit
C
            ELSE
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( IY.LT.0 ) )THEN
                  CALL QS00IA( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ( Y( K ).GT.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'T' )
     *                 ) ) Y( N ) = WORK( K )
               END IF
            END IF
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            Y( K ) = BETA
            IX = 1 + ( INCY-1 )*INCY
            DO 60 I = K, INCY
               A( K, I ) = ZERO
               TEMP = X( K+1 )/TEMP2**2
   60       CONTINUE
         END IF
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00I9
C
      END

