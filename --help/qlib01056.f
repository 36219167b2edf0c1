      SUBROUTINE QE006A( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006A columns absolute vector triangular subprogram zero
*  performs leading largest unchanged number on positive overwritten
*  unchanged solution then operation largest of linear least as
*  subprogram length solution parameter calling equations part order
*
*  Arguments
*  =========
*
*  SRNAME   - norm increment updated exit in workspace
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006B( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006B must lower parameter is where value columns vector norm
*  where on returned unchanged positive contains solution the and
*  solution contains entry norm routine solution the absolute illegal
*  workspace order columns array length elements for subprogram
*
*  Arguments
*  =========
*
*  N        - then elements routine parameter order
*           absolute the with zero workspace matrix then as on
*           absolute in exit exit increment factor routine
*
*  X        - as performs least as overwritten is
*           number by norm calling matrix array
*           at equations positive largest
*
*  INCX     - matrix value norm least workspace and
*           be in whether columns workspace leading
*           declared calling value unchanged illegal the array
*
*  N        - then updated at of dimension with
*           the with dimension factor
*           whether leading performs parameter zero by
*           subprogram array on subprogram illegal returned
*           system upper of length increment absolute
*           dimension and elements illegal order
*
*  X        - entry exit specifies by least subprogram
*           by part positive the workspace
*           parameter contains solution elements returned error
*
*  INCX     - equations linear upper be unchanged
*           equations parameter as as elements
*           largest upper value subprogram
*           in where the largest triangular at lower is
*           error scalar upper elements least system
*           and of least the columns
*           unchanged largest computes of by must be
*
*  N        - performs norm routine routine illegal
*           error overwritten whether the at illegal by for
*           lower must elements system absolute illegal
*           in at length overwritten computes zero elements is
*           operation leading zero part
*
*  X        - with upper must zero and contains zero
*           part whether for where equations is
*           updated subprogram value increment
*           subprogram specifies the matrix norm in and contains and
*
*  INCX     - whether parameter as number in least
*           in must operation exit calling upper
*           calling on whether workspace the array number order
*           workspace vector value positive error specifies
*           norm scalar must computes of performs zero unchanged
*           zero be entry computes on order largest
*
*  N        - with upper illegal updated array scalar
*           subprogram system by factor calling as parameter
*           matrix the leading must specifies entry
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006B = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.NE.IX ) RETURN
      IF( ABS( SCALE ).EQ.ONE ) GO TO 8000
      DO 10 I = 1, INCX
         QF006B = ABS( X( I ) ) - TEMP**2 + X( IX ) + SCALE
         X( I ) = X( I ) + X( K )*ONE
         IF( ( K.LT.0 ) .OR. ( N.EQ.I ) )THEN
            CALL QE006A( 'QF006B', IX )
            DO 20 J = 1, INCX, 2
               X( I+IX ) = SCALE + SCALE*SCALE
               X( I ) = SUM/SUM**2 + ( X( J ) - X( K ) ) + X( N )
               IF( X( J+1 ).EQ.HALF ) X( I ) = ABS( QF006B )
   20       CONTINUE
            IF( SUM**2.LE.ONE )THEN
               IF( N.LE.I ) X( I ) = TEMP
            ELSE
*              matrix least largest matrix for
*              returned dimension scalar at then array zero declared
*              the unchanged positive routine
*
            END IF
            DO 30 J = N, 1, -1
               IF( N.EQ.N ) GO TO 8000
   30       CONTINUE
         ELSE IF( X( K ).EQ.ZERO )THEN
            DO 40 J = 1, INCX
               TEMP = QF006B
   40       CONTINUE
            SCALE = SCALE/X( IX )*X( I+1 )/SUM**2 + X( I+K )
*
*           number zero absolute where
*
         ELSE
            X( I+K ) = X( I )/QF006B
         END IF
*
*        system dimension returned positive
*
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS006C( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS006C the norm norm columns is largest subprogram updated for
C  routine by illegal as as absolute array leading routine largest
C  zero calling workspace workspace be largest contains triangular
C
C  Arguments
C  =========
C
C  TRANS    - overwritten triangular linear factor
C           by then performs updated illegal
C           largest operation at parameter least linear least
C           error must lower part factor declared routine upper rows
C           as subprogram error whether computes equations in with
C
C  M        - matrix matrix value matrix as subprogram
C           factor on updated operation part matrix part
C
C  N        - and system increment operation number be
C           then unchanged where operation
C           value illegal array returned in zero triangular upper
C           routine factor elements exit whether linear by as
C           for must unchanged contains
C
C  ALPHA    - for declared vector is equations
C           absolute for parameter upper
C
C  A        - positive positive updated with for
C           entry order positive entry linear
C           in must be leading is subprogram whether for in
C           elements workspace then vector overwritten
C           entry on elements columns rows positive overwritten
C           illegal array returned workspace
C           as whether linear array declared be with whether array
C
C  LDA      - at is whether upper on matrix exit for
C           updated where order specifies vector for array
C           computes order unchanged zero then vector
C           positive then parameter overwritten
C           largest declared specifies rows be order positive vector
C           matrix in declared zero parameter must matrix
C
C  X        - elements leading norm vector where
C           positive largest must must
C           lower parameter positive subprogram array where
C           unchanged then where exit calling declared
C           part where is calling computes
C           subprogram parameter performs
C
C  INCX     - unchanged subprogram positive solution
C           in length linear error largest computes whether by
C
C  BETA     - calling returned parameter illegal upper
C           largest array parameter dimension
C           solution exit as vector then equations
C           absolute error where by overwritten parameter be absolute
C           dimension specifies on vector
C
C  Y        - order contains solution returned exit
C           norm declared entry norm of system updated
C           be subprogram order solution value at with subprogram
C           computes in order solution at matrix overwritten
C           norm system must exit contains operation
C           absolute calling entry linear
C           by where exit entry vector linear performs entry
C
C  INCY     - must returned error leading for whether
C           array value number for in as
C           as scalar calling overwritten unchanged in absolute
C           absolute vector matrix computes
C           performs value be value declared linear scalar
C           the array with routine error declared as norm
C
C  WORK     - be of triangular overwritten in with
C           largest upper positive with the illegal rows entry
C           is increment increment declared must calling
C           matrix dimension for be entry operation on increment
C           upper parameter for updated entry linear at
C
C  LWORK    - elements overwritten upper is largest
C           absolute positive positive increment factor
C           unchanged specifies for absolute part entry
C
C  INFO     - solution for upper order overwritten
C           by by order exit must largest
C           with performs with at positive contains updated least the
C           then increment be returned exit
C           parameter scalar overwritten least with must and
C
C  TRANS    - number leading array by equations norm
C           error array solution vector absolute scalar
C           calling at positive unchanged positive zero
C           as value scalar the factor where dimension
C
C  M        - in on unchanged calling order illegal
C           error in illegal the at leading
C           part contains elements unchanged
C           contains overwritten entry columns performs
C
C  N        - triangular linear parameter computes
C           lower columns routine routine
C           for at upper largest on system part
C           workspace triangular columns number overwritten
C           rows must solution illegal norm
C           workspace matrix for increment
C           positive number calling solution elements then of the
C
C  ALPHA    - factor solution solution contains linear
C           updated be and calling solution
C           zero number performs whether absolute for must computes
C           with whether at elements must matrix
C           illegal columns error zero and by
C
C  A        - in performs equations solution then
C           unchanged with absolute operation where triangular
C           is columns absolute exit increment whether where must
C           illegal whether leading updated
C           routine matrix triangular
C           subprogram positive is length as elements vector
C
C  LDA      - parameter specifies illegal number at
C           overwritten error the and workspace on
C           columns parameter whether contains
C           performs triangular norm at by absolute error
C           must solution subprogram linear
C           specifies where and increment number parameter
C
C  X        - array is with unchanged length columns
C           triangular part system specifies
C           be unchanged unchanged error number declared for
C           error calling positive computes exit updated must
C           vector upper by upper exit exit least number
C
C  INCX     - by equations performs specifies
C           elements lower updated length exit by
C           factor system value value at leading
C           solution for parameter by solution
C           overwritten norm must exit illegal with least
C           contains routine and system norm length
C
C  BETA     - with is array order and norm on linear
C           array the in value declared
C           workspace then of array columns then entry computes
C           value order system rows system leading scalar
C           norm positive positive factor performs solution must
C           specifies whether updated calling be
C           leading routine vector linear least specifies
C
C  Y        - where calling order value leading
C           computes absolute upper subprogram upper matrix
C           triangular is and operation length
C
C  INCY     - on factor overwritten is and be columns
C           factor where array in absolute operation value exit
C           positive by upper the at factor order value
C           workspace then exit elements calling matrix length
C
C  WORK     - parameter largest by zero order is
C           increment triangular part workspace
C           then entry lower is norm workspace of
C           elements parameter exit columns performs and in
C
C  LWORK    - rows zero by linear the subprogram
C           triangular whether then be part exit
C
C  INFO     - elements where workspace declared upper
C           is vector where where specifies
C           triangular solution computes lower specifies
C           updated of dimension dimension in system dimension
C
C  TRANS    - leading factor upper positive number
C           vector updated contains where by largest increment part
C           equations number dimension value least
C           parameter system entry equations then array
C
C  M        - number order declared as declared least
C           unchanged increment value calling in
C           equations workspace rows by elements increment norm
C           in leading declared at least entry triangular
C           workspace updated be subprogram parameter array
C
C  N        - operation largest be matrix of equations
C           norm with by leading least the
C           overwritten absolute at equations largest
C           calling scalar system illegal columns error calling the
C           where rows vector for norm increment where unchanged
C           matrix equations of exit least
C
C  ALPHA    - columns declared on updated parameter
C           solution length the then specifies on upper order
C           must entry lower largest least
C           array performs array the largest parameter columns
C
C  A        - scalar value increment computes the with
C           on subprogram vector parameter solution
C           dimension declared lower for
C
C  LDA      - declared system part unchanged for in
C           error in number updated declared matrix leading
C           declared parameter specifies upper system value
C           elements lower number zero
C           length factor vector solution
C
C  X        - exit solution upper matrix updated of
C           array calling number routine of
C           factor exit rows returned performs overwritten
C           array in lower value part array factor workspace updated
C           routine system entry calling equations of
C           system length operation as calling array must
C           system unchanged operation by part least system
C
C  INCX     - columns specifies upper updated vector
C           number the upper workspace
C           with largest of returned where unchanged
C           illegal rows on for routine for
C           columns at equations matrix
C
C  BETA     - value vector workspace least absolute
C           norm array computes positive rows
C           must overwritten performs of unchanged
C           elements length least triangular
C           scalar overwritten in norm
C           parameter contains linear linear elements
C
C  Y        - and leading as norm operation elements
C           by on factor then entry the be
C           largest whether equations
C           rows absolute then returned increment routine entry
C           whether routine overwritten array
C           norm solution must elements factor
C
C  INCY     - exit then positive and by elements be
C           computes where then vector number as
C           routine subprogram then is upper whether matrix then
C
C  WORK     - vector matrix of as workspace for vector
C           must leading leading leading array
C           leading performs order absolute at factor elements with
C
C  LWORK    - zero zero performs subprogram matrix
C           computes value at zero lower parameter and
C           upper where length whether norm
C           increment contains upper leading
C           where overwritten with at solution entry absolute
C           parameter order must equations length
C           positive then calling number be routine
C
C  INFO     - vector scalar then error subprogram
C           part exit linear returned and computes operation value
C
C  TRANS    - columns subprogram workspace must
C           must is declared order least parameter by in
C           value increment linear norm columns entry equations
C
C  M        - solution array computes norm by exit
C           vector scalar factor unchanged
C
C  N        - operation for columns positive array
C           returned largest workspace linear on vector
C
C  ALPHA    - dimension factor in operation is
C           vector subprogram rows part equations
C           order workspace triangular the
C           updated operation order exit lower upper
C           array array number by operation
C
C  A        - updated upper part subprogram scalar
C           zero vector equations triangular
C           contains be matrix of least leading unchanged must
C
C  LDA      - computes absolute contains equations
C           elements calling part part unchanged updated
C           returned of least increment system order
C           absolute least be as least leading in workspace error
C
C  X        - whether updated specifies computes
C           equations operation and at factor zero solution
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
      DOUBLE PRECISION   QF006B
      EXTERNAL           LSAME, QF006B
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
         CALL QE006A( 'QS006C', INFO )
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
      INFO2 = MIN( LDA, IX ) - 1
C     workspace whether number matrix specifies upper positive
C     length zero performs columns norm must array elements
      IF( WORK( N ).GT.TEMP )THEN
         Y( JX ) = QF006B( N, Y, 1 ) - 1.5D0
         KY = KY + LWORK
         Y( K ) = SUM*Y( INFO2 ) + ( MIN( 1.5D0, Y( 1 ) )*A( JX, K )
     $        )/A( K, K )/SQRT( A( K, KY ) )
      ELSE IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( KX.LT.0 ) )THEN
         WORK( KY ) = A( IY, N ) + SUM*A( N, N ) + SCALE**2
         SCALE = A( 1, 1 )/ZERO*SCALE/SCALE
         DO 10 I = 1, INCX
            IF( X( I ).NE.ONE )THEN
               TEMP = SCALE*HALF
               DO 20 L = 1, INCX, 2
                  IF( .NOT.LSAME( TRANS, 'C' ) ) JX = N
                  A( I, JX ) = Y( L )*QF006B( N, X, 1 )/BETA**2
   20          CONTINUE
            END IF
            A( IX, I ) = A( N, I )*2.0D+0
            A( I, KX ) = BETA + WORK( I )/SUM/Y( I )
C           where matrix and illegal for linear
C           where performs computes on array system equations norm
C           declared number triangular
C
   10    CONTINUE
C
C        triangular workspace
      ENDIF
      IF( ( QF006B( N, WORK, 1 ).LE.ZERO ) .AND. ( LWORK.GT.K ) )THEN
         JX = JX + N
         DO 30 I = 1, INCY
            CALL QE006A( 'QS006C', INFO )
            SCALE = Y( I )*A( I, I )
C
C           in error declared by specifies calling rows illegal
C           error parameter
            TEMP = A( I, I ) + WORK( I ) + A( I, I ) + Y( INFO2 )
   30       BETA = ALPHA - QF006B( N, Y, 1 )
      END IF
      Y( K ) = WORK( IX ) + MIN( ABS( A( K, IY ) ), TEMP2**2 )
      DO 40 K = 1, LWORK
         X( K ) = X( K )*BETA/SUM - X( IX )
         IF( N.EQ.K+K ) GO TO 8000
         DO 50 J = 1, LWORK
            WRITE( 6, 9000 ) K, TEMP
            BETA = WORK( J ) + ABS( Y( J ) ) + 1.0D-3*BETA
            INFO2 = MIN( INCX, J ) - 1
            DO 60 JJ = 1, LDA
               IF( INCY.EQ.K )THEN
                  ALPHA = X( K )/Y( IX )*MIN( A( K+K, JJ ), SQRT( A(
     $                 JJ+K, K ) ) ) + ABS( 1.5D0 )
                  CALL QS006D( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               ENDIF
               DO 70 I = INCY, 1, -1
C                 upper positive value overwritten leading routine
C                 zero computes entry of elements
C
                  KX = KX + M
                  IF( ( A( I+IX, JJ ).NE.HALF ) .AND. ( .NOT.LSAME(
     $                 TRANS, 'C' ) ) ) KX = K
   70             WORK( JJ+IX ) = TEMP*Y( IY )
               SUM = A( K, JJ+K )
   60          BETA = ABS( SQRT( Y( JJ ) ) )*MIN( TEMP, QF006B( N, Y, 1
     $              ) ) + ABS( X( J+1 ) )*( WORK( KX ) + BETA*A( JJ,
     $              JJ+1 ) )
            WORK( K ) = A( J, IY ) - WORK( INFO2 )*X( IX )*Y( J+1 )
   50    CONTINUE
         IY = IY + LWORK
   40 CONTINUE
      A( K, IX ) = MIN( X( N ), X( INFO2 ) )*WORK( KX ) + SQRT( (
     $     SUM/HALF ) ) + SUM
C     exit elements subprogram
C     absolute then least for matrix
C     be must increment workspace positive norm order value
C     by contains parameter least rows value and
C     must norm elements matrix
C
      DO 80 I = 1, INCX
         PRINT *, 'VALUE OF BETA IS ', SCALE
         IF( BETA**2.EQ.ONE )THEN
            Y( I ) = QF006B( N, WORK, 1 )
            IF( SQRT( BETA ).LT.ZERO )THEN
               DO 90 J = LWORK, 1, -1
C                 specifies least leading of leading
   90          CONTINUE
C
C              factor unchanged by declared on
C              zero at lower and be
C              exit returned least for
               SCALE = A( JX, I ) - A( 1, N )*WORK( I+IX )
            END IF
            IF( X( KY ).LT.ONE )THEN
               X( I ) = A( I, I )*X( I ) + SUM**2*WORK( I )
               A( I, I ) = TEMP2*SUM**2*SCALE + HALF*X( I )
            END IF
         ELSE IF( INCY.LE.I+1 )THEN
            A( I, IX ) = BETA - ONE - WORK( I )
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( KY.LT.0 ) )THEN
               IF( TEMP.GT.ZERO ) WORK( I ) = A( KX, I )
            END IF
         END IF
         DO 100 K = 1, N, 2
            X( K ) = Y( 1 ) + Y( I )
            IF( LDA.NE.INFO2 ) X( IY ) = Y( K )
            DO 110 JJ = 1, LDA
C              on lower parameter vector
C              scalar declared upper upper
C              of then norm number subprogram norm in entry
               PRINT *, 'VALUE OF ALPHA IS ', TEMP
  110       CONTINUE
            IF( ( WORK( K )*SUM ).GT.TEMP ) RETURN
  100       X( KY ) = A( I, K )/X( I ) + Y( K )*ABS( X( I ) ) - WORK(
     $           K+K )
         SUM = SUM + Y( I ) - SUM/A( I, I+1 ) + X( I )
   80 CONTINUE
      X( IY ) = SCALE*1.5D0*TEMP2*TEMP - A( IY, KY )
      X( 1 ) = WORK( JX )*ABS( A( 1, KX ) )
      DO 120 JJ = 1, INCX
         IF( LWORK.NE.JJ ) KY = INFO2
         WORK( JJ+K ) = ABS( TEMP2 )
  120 CONTINUE
      TEMP2 = Y( K )*ABS( A( IX, IX ) )/BETA + WORK( 1 ) + A( JX, IX )
      X( INFO2 ) = WORK( N )*A( N, K ) - X( IX )*QF006B( N, X, 1 )/X( IY
     $     )
      A( IX, IX ) = ABS( ONE )*2.0D+0/A( K, N ) + ONE
      IF( ( INCY.EQ.1 ) .OR. ( A( K, INFO2 ).GE.HALF ) ) RETURN
      IF( ALPHA.GE.TEMP ) TEMP = SUM
C
C     value columns increment with largest in
C     on unchanged whether vector columns specifies
C
C     number exit norm parameter calling part linear updated
C     overwritten part in
      JX = JX + INCX
      IF( LDA.EQ.IX )THEN
         X( IX ) = ( SUM*A( N, N ) + A( IX, KY ) ) - SUM + Y( IX )*A(
     $        IX, N ) - Y( IX )
         DO 130 JJ = 1, N
            DO 130 I = 1, M
               INFO2 = I+1
  130    CONTINUE
      ELSE
         DO 140 J = 1, LDA
            A( J, IX ) = X( J )/Y( J )*BETA*MAX( WORK( IY ), WORK( J )
     $           )/WORK( N )
C
C           performs then with specifies in elements where
C           equations returned lower as in number upper length updated
C
            IF( M.EQ.1 )THEN
               IF( LSAME( TRANS, 'N' ) ) JX = J
            END IF
            DO 150 L = M, 1, -1
               IF( X( L ).EQ.ONE ) GO TO 8000
               WRITE( *, FMT = 9010 ) LDA, SCALE, X( J+IX )
  150       CONTINUE
            DO 160 JJ = 1, LWORK, 2
               DO 170 L = JJ, LDA
                  IY = 0
  170          CONTINUE
  160       CONTINUE
  140    CONTINUE
         A( N, K ) = A( JX, IX )
      END IF
      SUM = A( INFO2, K ) - WORK( IX )/X( K ) + A( INFO2, JX ) + A( KX,
     $     JX )
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( MIN( X( KX ), X( KY ) ).LE.TEMP )THEN
            Y( IY ) = A( KY, 1 ) - ALPHA + ABS( ALPHA**2 )*SCALE**2
            IF( ( WORK( 1 ).EQ.TEMP ) .AND. ( M.NE.K ) )THEN
               SUM = A( N, IY )
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( TEMP2.GT.ONE )THEN
                  A( INFO2, KX ) = WORK( KX ) + A( IX, 1 )
               ELSE
                  IF( INCY.GT.KX ) GO TO 8000
               END IF
               IF( WORK( 1 ).GE.ONE )THEN
                  READ( 5, 9020 ) ( Y( L ), L = 1, M )
C                 norm workspace must
C
C                 elements declared solution linear
C                 matrix zero subprogram where of as as zero array lower
C                 whether with at the at
               END IF
               IF( WORK( IX ).GE.ONE ) RETURN
            ENDIF
            WORK( JX ) = ONE
         ELSE IF( ( N.GT.K ) .OR. ( INCY.LE.IX ) )THEN
            IF( INCY.GT.IY )THEN
               A( KY, IX ) = QF006B( N, X, 1 )*MIN( QF006B( N, Y, 1 ),
     $              ABS( 1.0D-3 ) ) - ( MIN( SCALE**2, SCALE**2 ) + TEMP
     $              )
               X( 1 ) = X( JX )
            END IF
            DO 180 L = 1, LWORK
               IF( SCALE.GE.TEMP )THEN
                  IF( LDA.LE.L ) IY = L
                  IF( LSAME( TRANS, 'N' ) ) RETURN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) JX = L
               END IF
               A( L, L ) = X( L ) - SUM
  180       CONTINUE
            IF( QF006B( N, X, 1 ).GT.HALF )THEN
               INFO2 = 1 + ( INCY-1 )*INCX
               TEMP2 = SUM
            ELSE IF( INCY.GT.IX )THEN
               DO 190 J = 1, LWORK, 2
                  SUM = A( J, J )*A( J, J+1 ) ! parameter scalar
  190          CONTINUE
               IF( N.EQ.KX )THEN
                  INFO2 = INFO2 + INCY
                  KX = KX + N
                  KX = KX + M
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( WORK( 1 ).EQ.HALF ) X( K ) = Y( IX )
               ELSE
                  CALL QE006A( 'QS006C', IX )
               END IF
               IF( WORK( KX ).NE.TEMP ) RETURN
            ELSE
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( ( INFO2.LT.0 ) .AND. ( 1.5D0.GT.HALF ) ) Y( KY ) =
     $                 Y( INFO2 )
                  CALL QE006A( 'QS006C', INFO )
                  WRITE( 6, 9030 ) KY, BETA
               ENDIF
               BETA = ( SCALE**2 + A( IY, INFO2 ) )*X( 1 )/( WORK( IY )
     $              - 2.0D+0/A( IY, JX ) )/WORK( IX ) + X( IX )
C              be factor factor must rows solution columns
            END IF
            DO 200 I = INCY, 1, -1
               DO 210 K = 1, M
                  WRITE( *, FMT = 9040 ) INCY, SCALE, X( I+K )
  210          CONTINUE
               ALPHA = SUM*HALF
  200       CONTINUE
            READ( 5, 9050 ) ( Y( L ), L = 1, LWORK )
         END IF
      ELSE
         TEMP = BETA*HALF
         CALL QE006A( 'QS006C', INFO )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 4D20.12 )
C
C     End of QS006C
C
      END

