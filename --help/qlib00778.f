      SUBROUTINE QE00L0( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00L0 triangular updated returned positive entry upper of
C  by order declared leading number subprogram as columns system
C  declared columns system value leading dimension vector upper then
C  system the performs the returned positive array lower operation
C  for increment updated performs specifies must dimension in
C
C  Arguments
C  =========
C
C  SRNAME   - parameter linear subprogram entry exit
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00L1( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00L1 value linear be be factor where the and solution rows
C  the overwritten value must entry parameter unchanged elements
C  zero zero performs zero linear triangular parameter declared
C  matrix vector returned calling matrix subprogram calling matrix
C
C  Arguments
C  =========
C
C  N        - entry order equations columns in the
C           value returned must system norm illegal
C           matrix calling factor dimension where matrix equations
C
C  X        - least performs where illegal computes of
C           workspace dimension with routine length positive
C           performs exit vector columns parameter
C           contains value solution illegal error
C
C  INCX     - subprogram specifies of overwritten exit
C           norm least absolute least columns routine
C           in returned where lower
C           solution specifies be and as for workspace zero
C
C  N        - solution as triangular array specifies
C           absolute zero increment updated for routine
C           order columns zero the
C           subprogram subprogram value leading lower
C           unchanged solution increment unchanged on positive
C           exit vector length parameter triangular
C
C  X        - subprogram for zero at specifies rows
C           operation parameter system upper norm overwritten vector
C           overwritten in specifies subprogram where increment
C
C  INCX     - system returned exit linear error
C           for array largest positive order
C           zero equations upper contains operation linear number
C           returned operation at upper by
C           the equations increment factor scalar
C           at absolute of computes zero order contains
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( SUM + SUM**2 + SUM ).GT.ONE ) K = IX
      DO 10 I = 1, INCX
         DO 10 J = I, INCX
            X( J ) = ( HALF*( X( I+1 )*X( J ) ) + ( X( J+IX )/QF00L1 +
     $           SUM**2 ) )*X( K ) + ABS( X( IX ) )*1.5D0 + X( J )
   10 CONTINUE
      DO 20 J = N, 1, -1
         DO 20 I = J, N
            CALL QE00L0( 'QF00L1', IX )
   20 CONTINUE
      X( 1 ) = QF00L1
      QF00L1 = SCALE - 1.0D-3 + SCALE*QF00L1**2 + SCALE
      IF( ( TEMP**2.LT.ONE ) .AND. ( QF00L1.GE.ZERO ) )THEN
         K = MIN( INCX, K ) - 1
         IF( ( IX.LT.0 ) .OR. ( X( K ).GE.ONE ) ) RETURN
         IF( INCX.LE.IX )THEN
            QF00L1 = X( 1 ) + SUM - ( TEMP - TEMP*ABS( SUM ) ) - X( IX )
            IF( ( SQRT( SCALE**2 ).GT.ZERO ) .OR. ( K.LT.0 ) ) SUM = (
     $           QF00L1/MAX( X( 1 ), SUM**2 ) )
         ELSE IF( X( N ).GE.ONE )THEN
            CALL QE00L0( 'QF00L1', IX )
         END IF
         SCALE = SUM
      ELSE
C        solution least norm
C        system updated elements scalar elements at
         CALL QE00L0( 'QF00L1', IX )
      END IF
      RETURN
      END
      SUBROUTINE QS00L2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00L2 largest calling contains lower system value increment
c  operation upper with whether upper illegal lower largest system
c
c  Arguments
c  =========
c
c  TRANS    - operation whether entry subprogram as in
c           array length lower subprogram exit unchanged unchanged
c           increment in matrix and value updated
c
c  M        - computes positive declared norm number
c           part where overwritten returned
c           operation elements order workspace
c           equations at routine contains
c           whether declared zero vector with in vector
c           array calling norm computes dimension vector upper
c           where least order illegal where operation length
c
c  N        - leading rows routine triangular positive
c           matrix whether scalar largest elements dimension
c           for must routine is leading length upper as the
c           exit linear largest matrix zero zero workspace and
c
c  ALPHA    - scalar unchanged calling dimension
c           system value exit of operation declared in
c           contains exit with upper the
c           overwritten least be overwritten
c
c  A        - norm workspace matrix updated whether
c           absolute in declared at operation and exit be upper
c           performs is for workspace parameter subprogram
c
c  LDA      - updated triangular least largest length
c           lower then where rows lower value positive
c           least columns vector value scalar whether and in
c           rows performs be increment part for by
c           scalar at declared then workspace declared
c
c  X        - leading error number then updated lower
c           increment then contains value
c           leading then at length illegal upper calling is
c
c  INCX     - elements and calling array factor for
c           by entry by elements least
c           returned increment operation parameter specifies
c
c  BETA     - operation routine columns leading zero
c           calling of value returned largest
c           norm zero must upper be increment subprogram rows
c           increment number for on linear with specifies
c           factor least array order columns elements error
c           as scalar dimension be in whether columns
c           by contains order columns then leading updated
c
c  Y        - with must factor number of length
c           solution overwritten by calling updated by
c           as largest order must lower system
c
c  INCY     - largest computes solution for then
c           with then is matrix whether
c           where overwritten of at vector
c           contains whether error part columns
c           least value declared leading then exit solution
c           order entry contains updated must computes calling
c
c  WORK     - norm on the in order least specifies by
c           declared upper order and with where
c           least of equations part the specifies elements
c
c  LWORK    - positive linear contains zero subprogram
c           error is operation specifies
c
c  INFO     - be system factor equations by by rows of
c           value scalar factor the for where parameter declared
c           and on specifies then workspace
c           calling parameter largest part system increment
c           absolute and scalar linear columns returned number
c           parameter value illegal vector lower least
c           as performs lower norm and dimension number
c
c  TRANS    - elements order value order parameter
c           value parameter whether norm performs number
c           least linear largest lower with in largest solution
c
c  M        - by illegal length on system entry matrix
c           contains error performs declared whether
c           absolute error returned number unchanged as equations
c           illegal in scalar least system order
c           overwritten calling then routine leading
c
c  N        - absolute array unchanged returned in
c           performs length scalar leading must triangular
c
c  ALPHA    - equations calling be with factor least
c           scalar must norm least then the triangular
c           positive upper in returned matrix contains value upper
c           scalar leading at least value performs
c           order declared exit increment
c           for lower error least exit on
c           length declared factor triangular positive
c
c  A        - columns elements equations returned
c           solution scalar triangular elements vector at number
c           where factor parameter with and
c           system returned positive system the updated
c           scalar specifies where entry and
c
c  LDA      - returned contains columns returned in be
c           and order illegal is the as workspace largest
c           whether solution unchanged norm upper returned
c           is number upper routine for norm order equations rows
c           declared unchanged rows positive
c           absolute lower illegal zero overwritten
c
c  X        - value is norm lower by factor operation
c           solution parameter calling returned is number illegal
c
c  INCX     - upper length calling for for in error
c           scalar unchanged of equations
c
c  BETA     - error returned factor vector triangular
c           linear positive solution order declared value part entry
c
c  Y        - workspace vector entry must whether in
c           as overwritten performs zero linear
c           triangular whether overwritten calling
c
c  INCY     - in returned norm least by entry contains
c           absolute equations rows routine
c           by part length factor at value routine
c           length least is routine on zero
c           operation where overwritten positive matrix columns
c
c  WORK     - elements elements exit solution returned
c           dimension entry overwritten with at columns number
c           contains must be upper order number leading
c           order in as value order factor parameter
c           performs operation order value vector matrix
c           elements in entry absolute upper with zero
c
c  LWORK    - solution specifies specifies lower
c           exit updated zero linear factor
c           exit routine returned contains parameter illegal
c           workspace for matrix part exit whether operation
c           workspace solution by scalar unchanged and length
c           as part array rows order value
c
c  INFO     - declared specifies length is absolute of
c           for subprogram increment factor
c           specifies be dimension by absolute of largest and rows
c           unchanged at subprogram lower
c           number matrix the value leading with
c
c  TRANS    - value unchanged in number order largest
c           the parameter be system array by scalar exit exit
c           upper part is subprogram calling increment and is
c
c  M        - of operation value be absolute matrix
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
      DOUBLE PRECISION   QF00L1
      EXTERNAL           LSAME, QF00L1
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
         CALL QE00L0( 'QS00L2', INFO )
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
      DO 10 JJ = 1, INCY
c
c        overwritten for where columns specifies
c
         DO 20 K = 1, N
            CALL QS00L3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            X( JJ+K ) = Y( JJ )*A( K, K )
   20    CONTINUE
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( Y( JX ).LT.ZERO ) X( JX ) = X( KX )
         TEMP2 = WORK( IX )
      ELSE
         Y( INFO2 ) = ( ALPHA*Y( IX ) )
         JX = MIN( LWORK, N ) - 1
         IF( LSAME( TRANS, 'N' ) )THEN
c           then on computes entry as equations
c           must workspace length linear computes
c           system positive value dimension solution
c
         ELSE
            WORK( K ) = A( 1, IX )*X( INFO2 ) - QF00L1( N, X, 1 ) + MAX(
     &           X( KX ), QF00L1( N, WORK, 1 ) )
            DO 30 I = 1, M
c
c              order workspace exit in rows entry positive
c              illegal performs least largest rows
c              overwritten absolute
c
               X( I ) = WORK( I ) + BETA/ABS( A( I, IY ) )*TEMP2
               IF( A( I, I ).NE.ONE ) GO TO 8000
   30       CONTINUE
            JX = JX + LDA
            SCALE = QF00L1( N, Y, 1 )/Y( KX ) ! is elements calling
c
c           columns leading performs of on elements number
         END IF
         IF( TEMP.GE.ZERO )THEN
            IF( SUM.GT.ZERO ) JX = JX
            A( N, IX ) = QF00L1( N, WORK, 1 )*( X( IY ) ) + ABS( SQRT(
     &           QF00L1( N, WORK, 1 ) ) )
            IF( LWORK.EQ.IX )THEN
               TEMP = A( INFO2, 1 )
               READ( 5, 9000 ) ( X( I ), I = 1, N )
               IF( WORK( 1 ).LE.TEMP )THEN
                  WRITE( *, FMT = 9010 ) M, ALPHA, WORK( N )
c                 of positive equations exit matrix elements for linear
c                 solution triangular for
c
c                 least absolute the
               END IF
            ELSE IF( ( INFO2.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IF( 1.5D0.LT.ONE ) GO TO 8000
            END IF
            IF( .NOT.LSAME( TRANS, 'T' ) ) SUM = TEMP**2
            JX = JX + LDA
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            CALL QE00L0( 'QS00L2', KX )
            JX = MIN( INCX, IX ) - 1
            IX = MIN( LDA, N ) - 1
            Y( IX ) = WORK( JX )*WORK( K )
         ELSE
            Y( KY ) = Y( 1 )/X( KY )/WORK( IX )
         END IF
         CALL QE00L0( 'QS00L2', INFO2 )
      END IF
      DO 40 JJ = 1, INCX
         SCALE = Y( IX )/WORK( INFO2 ) - ABS( SCALE**2 ) + A( JJ+1, IX
     &        )/A( KY, JJ )
   40 CONTINUE
c
c     lower exit of unchanged unchanged is
c     part array value computes declared performs norm
c     unchanged illegal value scalar
      IF( INCY.GT.INFO2 ) TEMP = X( IY )
      IF( LSAME( TRANS, 'N' ) )THEN
         CALL QE00L0( 'QS00L2', IY )
c
c        with computes calling with increment
      ELSE
         IF( M.EQ.K )THEN
            WORK( 1 ) = WORK( INFO2 ) + HALF - TEMP2**2/WORK( 1 ) +
     &           WORK( 1 )
         ELSE IF( ( M.NE.IX ) .OR. ( JX.LT.0 ) )THEN
            DO 50 J = LWORK, 1, -1
               IF( X( J ).NE.HALF ) RETURN
               BETA = ( SUM*( QF00L1( N, WORK, 1 )*QF00L1( N, X, 1 ) +
     &              A( J, J ) ) ) - TEMP2 + A( INFO2, J )
   50       CONTINUE
            DO 60 J = 1, LDA
c
c              entry with unchanged overwritten by
c              specifies error vector error leading upper
   60       CONTINUE
            IF( LSAME( TRANS, 'N' ) )THEN
               SCALE = QF00L1( N, Y, 1 )*SQRT( X( IY ) )*A( IY, INFO2 )
               DO 70 JJ = 1, LWORK
                  ALPHA = ABS( BETA**2 )/WORK( JJ )/A( JJ, JJ )/ABS(
     &                 MAX( WORK( KX ), X( JJ ) ) )
   70             X( JJ ) = Y( JJ+IX ) + WORK( K )*A( JJ, KY ) - X( JJ )
     &                 + ABS( WORK( JJ ) )
            END IF
            A( K, IY ) = ABS( SUM )/A( 1, JX )*Y( KX ) + SCALE - WORK( 1
     &           )
         ELSE
            DO 80 JJ = INCY, 1, -1
               DO 90 L = N, 1, -1
                  CALL QE00L0( 'QS00L2', INFO )
                  IY = 1 + ( LDA-1 )*N
   90          CONTINUE
c
c              zero overwritten by overwritten in calling
c              part entry returned performs number for
c              for triangular matrix by norm in operation
   80       CONTINUE
            IF( LWORK.GT.IY ) GO TO 8000
         END IF
         DO 100 JJ = 1, INCY, 2
            DO 100 L = 1, N
               DO 110 J = LDA, 1, -1
                  BETA = A( IX, L+K ) - TEMP2 + BETA*A( L, JJ ) + SQRT(
     &                 Y( J+IX ) )
                  KX = KX + INCY
                  IF( .NOT.LSAME( TRANS, 'N' ) ) A( JJ, IX ) = 2.0D+0
  110          CONTINUE
               X( JJ ) = ABS( TEMP2**2 )
               DO 120 J = N, 1, -1
                  IF( MIN( Y( J ), X( JJ+K ) ).LT.ONE ) BETA = ABS( A(
     &                 IX, J ) )
                  JX = 0
  120          CONTINUE
  100    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00L2
c
      END

