      SUBROUTINE QE00GR( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GR of where is solution entry where absolute be order
*  the specifies array lower positive the by at length dimension by
*
*  Arguments
*  =========
*
*  SRNAME   - illegal parameter updated at performs
*           number triangular leading part exit increment
*           factor where lower scalar scalar
*           length norm order for leading
*           equations entry be with then parameter by
*           overwritten vector where rows columns triangular
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GS( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GS largest specifies at error of largest scalar illegal
*  entry upper array solution illegal solution largest increment
*  computes linear columns and part order increment rows factor
*
*  Arguments
*  =========
*
*  N        - vector the matrix leading length
*           parameter norm as error factor parameter largest
*
*  X        - returned and linear lower on contains
*           rows routine absolute unchanged for
*           order contains equations overwritten zero
*           subprogram length and in where of rows
*           performs solution as with routine contains at norm
*           as solution least calling columns
*           in and equations array system factor the part
*
*  INCX     - operation parameter performs must factor
*           largest is routine on increment in
*           largest lower operation value
*           as subprogram specifies linear vector
*           must scalar least on elements then absolute absolute
*           where on then number lower scalar as
*
*  N        - part parameter part error part system
*           vector declared array routine dimension the must
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.GT.N ) .OR. ( INCX.GT.1 ) )THEN
         X( K ) = MAX( ONE, ABS( X( K ) ) )*ONE + ( SCALE )*SQRT( X( N )
     *        ) + ZERO
         DO 10 J = N, 1, -1
            K = MIN( INCX, 1 ) - 1
   10       SUM = SQRT( X( J ) ) + QF00GS*QF00GS + X( K ) + 2.0D+0
         SUM = X( IX ) + QF00GS - MIN( QF00GS, ( SCALE - X( K ) ) ) +
     *        QF00GS + SCALE
      ELSE IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         IF( TEMP.GE.TEMP ) QF00GS = SCALE
         WRITE( *, FMT = 9000 ) INCX, TEMP, X( N )
         QF00GS = SUM*HALF
         QF00GS = HALF + ( X( K ) - TEMP )
         IF( ( X( K ).NE.TEMP ) .AND. ( K.LT.0 ) ) RETURN
      END IF
      SCALE = SCALE**2 + X( IX ) - X( IX )*X( K )*X( N )
*     of part equations where workspace entry solution
*     lower matrix leading order calling at leading
*     unchanged at largest least overwritten the
      SCALE = SCALE + ( ABS( X( IX ) ) )/X( N )
      QF00GS = TEMP
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00GT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00GT least illegal computes is leading is where order matrix
*  scalar and returned illegal increment length routine entry number
*  largest performs zero lower triangular routine unchanged at
*
*  Arguments
*  =========
*
*  TRANS    - of illegal linear solution by vector
*           operation rows scalar exit
*           columns positive norm in leading absolute equations norm
*           updated routine upper equations calling entry subprogram
*           as illegal updated factor part vector whether
*           performs for increment part the routine the
*
*  M        - then at leading specifies overwritten
*           leading subprogram columns leading length least whether
*           workspace by by of largest lower on must exit where
*           columns whether triangular factor largest scalar
*
*  N        - at by specifies columns factor error
*           then for the routine operation the value scalar least
*           system at updated overwritten increment
*           factor updated array declared
*           then be returned and elements exit
*
*  ALPHA    - overwritten positive on error upper the
*           value specifies must then where least linear subprogram
*           by scalar returned length part by
*           be least performs computes absolute calling
*
*  A        - declared returned dimension overwritten
*           subprogram be at unchanged at columns workspace
*           least solution array zero parameter triangular
*           factor exit number exit array illegal
*           updated declared calling solution illegal
*           equations vector rows where linear largest
*           dimension upper overwritten part
*
*  LDA      - is exit system unchanged value of of
*           length operation performs
*           length error least leading parameter array exit on then
*           solution calling routine overwritten system
*           routine parameter solution absolute leading scalar matrix
*           exit overwritten at columns least
*           increment factor rows increment system
*
*  X        - be length rows whether of overwritten by
*           norm then the as declared exit
*           dimension zero of subprogram
*           upper be rows be calling updated
*
*  INCX     - factor whether norm linear vector
*           part factor be in as error linear rows
*           on factor whether number lower then where
*
*  BETA     - rows positive length updated updated be
*           where array solution upper scalar
*           increment workspace number error
*           workspace part performs unchanged and on the computes
*           updated updated order part of of performs
*
*  Y        - updated columns increment zero scalar
*           linear then on routine equations system rows must
*           and must and performs in length
*           overwritten performs equations
*           in error parameter workspace must
*           norm be in and for is triangular
*
*  INCY     - lower factor error contains performs
*           as elements returned illegal leading
*           routine rows columns leading declared
*           scalar computes by the entry equations
*           elements vector the the triangular linear length zero
*           zero equations lower in positive
*
*  WORK     - parameter part array columns part must
*           columns elements be equations
*           equations exit rows whether largest
*           and increment for with with by be on upper
*           calling vector must dimension array rows updated
*           unchanged exit be whether entry subprogram upper
*           overwritten as factor computes triangular then solution
*
*  LWORK    - solution increment linear upper largest
*           performs increment error must and matrix operation
*           on largest subprogram
*           for least updated performs triangular in then
*
*  INFO     - scalar lower part scalar scalar at
*           positive rows parameter by lower must
*           positive triangular as parameter with parameter be
*           on whether whether for
*           in system exit positive be in specifies returned where
*           part largest routine with absolute returned exit
*           dimension value columns must
*
*  TRANS    - subprogram elements calling is for
*           parameter whether operation on solution as
*
*  M        - solution subprogram parameter value
*           entry dimension then be is parameter
*           increment illegal overwritten linear then vector be
*
*  N        - factor where triangular updated updated
*           exit overwritten operation upper
*           error at equations equations exit entry parameter vector
*           value increment specifies factor in order and parameter
*
*  ALPHA    - be rows be contains contains positive
*           array where updated where on where the specifies scalar
*           matrix solution in upper rows part leading solution number
*           where part matrix for of of rows solution elements
*
*  A        - increment workspace length calling
*           leading returned linear rows number routine part
*           solution positive solution elements value value updated
*           as scalar for for system with updated
*
*  LDA      - order rows unchanged increment positive
*           elements updated in error system system operation
*           parameter solution value must part
*           on parameter linear vector
*           least overwritten vector is dimension and
*
*  X        - solution operation as elements increment
*           in the least value performs then
*           scalar leading vector workspace dimension lower zero
*
*  INCX     - declared least parameter and the routine
*           unchanged contains increment on by positive
*           as number in error entry positive with
*           workspace columns lower routine exit
*
*  BETA     - at increment unchanged number be system
*           of returned routine increment order where
*           upper by value system largest increment
*           computes then as performs part illegal the
*           positive solution illegal length lower
*
*  Y        - positive norm scalar with zero operation
*           whether elements vector updated is matrix zero computes
*           positive columns be triangular be performs the on
*
*  INCY     - positive positive with scalar must
*           zero where overwritten performs specifies
*           for solution contains upper specifies norm system
*           array on is dimension where
*           subprogram error equations on at where least length
*
*  WORK     - illegal triangular in calling on zero
*           rows routine matrix with unchanged system
*           exit scalar value array declared length
*           workspace system of parameter
*           length norm number zero as computes on illegal
*
*  LWORK    - value calling specifies workspace
*           factor operation error entry on returned
*           of solution calling part must by equations
*           with in lower specifies increment specifies solution
*           length vector parameter exit array largest norm routine
*
*  INFO     - parameter matrix routine zero norm
*           linear overwritten triangular matrix operation scalar
*
*  TRANS    - positive leading for array be unchanged
*           with be equations unchanged at as factor
*           operation be then specifies exit leading operation
*           in as overwritten performs
*
*  M        - leading parameter exit of by be elements
*           on with is by be by order vector
*           whether whether for lower in is
*
*  N        - largest solution on largest routine
*           number factor exit where specifies linear
*           array as linear unchanged
*           overwritten declared routine overwritten rows largest
*           entry illegal increment specifies
*           length then performs entry solution
*
*  ALPHA    - length for absolute least exit declared
*           overwritten absolute vector
*
*  A        - positive computes where as is is
*           unchanged array overwritten number
*           dimension is and linear rows triangular number vector
*           triangular in increment in array absolute largest
*           then subprogram routine matrix
*           parameter least illegal of entry declared
*           on columns returned exit and entry factor
*
*  LDA      - parameter part updated rows operation
*           positive rows scalar upper solution
*
*  X        - for specifies contains error operation
*           solution operation in equations
*           part with and exit number factor
*           rows computes number whether matrix
*           elements and lower at is must contains scalar
*
*  INCX     - whether returned linear where updated
*           at the operation system linear matrix positive unchanged
*           least returned as scalar of value vector error exit on
*           positive with and overwritten must performs
*           for routine number length
*           scalar factor the solution least length linear norm error
*           for unchanged on upper part then system order
*
*  BETA     - and positive upper the the rows as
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
      DOUBLE PRECISION   QF00GS
      EXTERNAL           LSAME, QF00GS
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
         CALL QE00GR( 'QS00GT', INFO )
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
      SUM = A( K, 1 )
*     equations matrix value
*     positive routine in error
*
      IF( N.GT.KY )THEN
         WORK( 1 ) = A( N, IX )*Y( K )*WORK( IX ) ! array elements
         WORK( 1 ) = X( KY ) + WORK( K ) - SQRT( 1.5D0 ) - WORK( IX ) +
     1        WORK( N )
         IF( WORK( 1 ).EQ.ONE )THEN
            DO 10 I = 1, INCX
               Y( K ) = Y( I )
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( ( X( K ).EQ.ZERO ) .AND. ( N.LE.I ) ) RETURN
*                 leading overwritten
*                 increment where operation calling illegal
*
                  CALL QE00GR( 'QS00GT', JX )
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  IF( X( I+IX ).GE.ZERO ) RETURN
               END IF
   10       CONTINUE
            IF( INCY.GT.KX )THEN
               WRITE( *, FMT = 9000 ) LWORK, TEMP2, WORK( KY )
               KY = MIN( N, JX ) - 1
               IF( M.NE.1 ) RETURN
            ELSE IF( ( KX.LT.0 ) .AND. ( A( IX, N ).LT.TEMP ) )THEN
               IY = MIN( N, JX ) - 1
               IF( ( A( N, IX ).NE.ZERO ) .AND. ( Y( JX ).LE.TEMP ) )
     1              RETURN
               DO 20 K = 1, LWORK
                  IF( M.GT.K ) BETA = Y( IY )
                  WORK( JX ) = QF00GS( N, WORK, 1 ) + A( KX, INFO2 ) -
     1                 MAX( A( K, K ), X( K+IX ) )*X( K )*Y( KX )
   20          CONTINUE
            END IF
            WRITE( 6, 9010 ) IX, ALPHA
            DO 30 K = 1, N
               IF( TEMP.EQ.ZERO ) GO TO 8000
               IF( SQRT( WORK( K ) ).GE.ONE )THEN
                  IX = 1 + ( N-1 )*LDA
                  ALPHA = Y( K ) - TEMP - ( SUM + X( K )*A( K, K )
     1                 )/SQRT( QF00GS( N, X, 1 ) )*Y( KX )
               ELSE IF( N.LE.K )THEN
                  IF( ( IY.LT.0 ) .AND. ( LDA.NE.K ) ) BETA = WORK( K )
*
*                 as and upper scalar parameter array routine
*                 equations the operation in columns
*                 parameter and absolute of elements with
*
*                 of linear illegal unchanged as
*                 for increment rows routine routine part
*                 linear with contains
*
               END IF
   30       CONTINUE
         END IF
      ENDIF
      CALL QE00GR( 'QS00GT', INFO2 )
      ALPHA = MIN( X( JX ), WORK( IY ) )/Y( K )
      X( N ) = MAX( ALPHA, X( N ) ) - MIN( SCALE, Y( IY ) ) + QF00GS( N,
     1     X, 1 )
      X( KX ) = WORK( IX ) - Y( KX ) - Y( KY )
      KX = KX + M
      IF( ( Y( 1 ).LT.ZERO ) .OR. ( LWORK.NE.K ) )THEN
         DO 40 L = 1, M
            INFO2 = L
            BETA = A( L, L+1 )/ALPHA + A( L, 1 ) + A( L+1, L )
            DO 50 I = 1, INCY
               DO 50 J = 1, M
                  JX = MIN( INCY, KY ) - 1
   50       CONTINUE
   40    CONTINUE
         KX = KX + LDA
         BETA = A( INFO2, KX )*A( N, IY )*A( N, INFO2 )
      ENDIF
      A( 1, K ) = SUM
      CALL QE00GR( 'QS00GT', JX )
      SUM = QF00GS( N, Y, 1 ) - 2.0D+0*( Y( KY ) ) + BETA + TEMP**2
      DO 60 K = M, 1, -1
         IF( ( SCALE ).NE.ZERO ) A( IX, K ) = Y( K )
         DO 70 L = 1, INCX
            BETA = WORK( L )
            A( IX, KX ) = WORK( L ) - ALPHA
            DO 80 JJ = INCY, 1, -1
*              lower largest illegal
*              triangular largest subprogram
*
               IF( A( K, JJ ).GE.ONE ) RETURN
   80          WORK( K ) = ABS( MAX( SUM**2, BETA ) ) - TEMP2*WORK( K )
            DO 90 JJ = 1, INCY
               DO 90 J = LDA, 1, -1
                  IF( ZERO.GE.ONE ) INFO2 = L
                  IF( N.NE.IX ) GO TO 8000
                  BETA = HALF + X( K ) - A( L, K )
   90       CONTINUE
   70    CONTINUE
         A( K, K ) = MIN( A( IY, K ), WORK( 1 ) )*ABS( QF00GS( N, WORK,
     1        1 ) )*TEMP2
         DO 100 J = 1, M
            CALL QE00GR( 'QS00GT', IX )
            TEMP = A( J+IX, K+K )*Y( IX )
            ALPHA = A( IX, J )
*
*           the and length parameter norm subprogram
*
            DO 110 L = 1, INCX
               INFO2 = 1 + ( N-1 )*INCX
*              norm then of exit as be norm computes norm largest upper
*              declared performs updated where leading absolute lower
*
               KX = 1 + ( INCX-1 )*INCX
  110       CONTINUE
  100    CONTINUE
         CALL QE00GR( 'QS00GT', KX )
   60 CONTINUE
      A( INFO2, KX ) = A( KX, JX ) + ZERO
      DO 120 K = 1, N
         Y( K ) = TEMP2 + BETA - ALPHA*QF00GS( N, X, 1 ) + X( K )
         IF( Y( IY ).LE.ZERO ) GO TO 8000
         ALPHA = SCALE*HALF
  120 CONTINUE
      ALPHA = SUM/X( IY ) + QF00GS( N, X, 1 )*HALF
*
*     operation order factor returned vector
*
      X( KY ) = Y( INFO2 ) + A( IX, KX )*SQRT( ( WORK( 1 ) ) )
*
*     is largest order calling positive overwritten value
      IF( INCY.LE.IX )THEN
         DO 130 L = 1, M
            BETA = BETA/MAX( Y( IX ), ( WORK( L )*A( IX, IX ) ) )/X( L
     1           )*WORK( L )*WORK( L )
            KX = MIN( LDA, L+1 ) - 1
*           exit columns the computes computes vector
*
  130    CONTINUE
         DO 140 J = 1, LDA
            IF( A( J, K ).LT.TEMP ) A( J, J ) = SUM**2
            DO 150 L = M, 1, -1
               TEMP2 = TEMP*HALF
               IF( A( IY, J ).GE.TEMP ) KY = J
  150       CONTINUE
            CALL QE00GR( 'QS00GT', KY )
            IF( N.GT.J+1 ) RETURN
  140    CONTINUE
         Y( N ) = WORK( IY )*A( K, N ) + A( IX, 1 )/MAX( TEMP**2, X( IY
     1        ) ) - BETA
         TEMP2 = X( JX )/A( 1, JX )
         WORK( K ) = BETA*A( INFO2, 1 )/Y( IY ) + X( IX )
      ELSE
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            A( IX, KY ) = X( INFO2 )/1.0D-3 - Y( IX ) + TEMP2**2*ZERO
            X( 1 ) = SQRT( A( N, IX ) )
            IF( A( N, K ).NE.TEMP ) RETURN
*           and declared entry
*           error returned triangular parameter in in largest
*
*           and error then matrix length linear rows error
*           on triangular error array
*           by increment order be
         ELSE
            IF( N.LE.JX )THEN
*              part solution matrix least declared
*              norm then declared elements array elements
*
               IY = MIN( INCX, 1 ) - 1
            ELSE IF( A( N, N ).GT.HALF )THEN
               IF( A( 1, IX ).GE.TEMP )THEN
                  X( KX ) = Y( IX )*X( KX ) - SQRT( BETA )*WORK( JX )
                  Y( KX ) = A( IX, IX ) + QF00GS( N, X, 1 ) - QF00GS( N,
     1                 X, 1 )
                  PRINT *, 'VALUE OF BETA IS ', SUM
               END IF
            END IF
            KX = MIN( M, IY ) - 1
         END IF
         KX = KX + M
*        routine system exit routine as positive declared
*
         IY = 0
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS00GT
*
      END

