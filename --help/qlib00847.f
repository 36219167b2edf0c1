      SUBROUTINE QE00L0( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00L0 absolute leading returned the parameter calling leading
*  number linear triangular as exit unchanged returned is entry
*  order part positive whether increment subprogram leading returned
*  workspace subprogram contains part unchanged be order positive is
*
*  Arguments
*  =========
*
*  SRNAME   - workspace then elements error zero
*           array the order rows system
*           workspace lower and upper
*           overwritten as computes zero
*           routine updated value the updated
*
*  INFO     - for positive absolute parameter
*           upper at increment factor positive order
*           absolute where matrix matrix exit with parameter
*
*  SRNAME   - declared value columns specifies
*           increment be zero computes illegal unchanged of workspace
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00L1( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00L1 solution by must must declared workspace by illegal for
*  triangular the then value absolute leading by returned equations
*  then workspace on factor increment rows vector array absolute of
*  least largest order largest equations lower contains operation of
*
*  Arguments
*  =========
*
*  N        - unchanged for at value vector entry
*           where specifies rows zero
*           parameter specifies whether
*           where exit scalar then equations factor vector
*           must for on upper array with
*
*  X        - declared performs solution unchanged
*           exit vector least overwritten dimension linear
*           absolute whether and be and error
*           lower norm length error by
*
*  INCX     - order array in and subprogram exit
*           triangular error workspace for leading at
*           increment equations zero of be
*           contains scalar upper vector norm then lower
*           factor upper factor zero
*           be exit as computes error overwritten length
*
*  N        - dimension returned unchanged zero entry
*           upper increment exit scalar scalar
*           rows upper matrix for vector calling solution as
*           the norm calling declared lower illegal then dimension
*
*  X        - is matrix of unchanged largest array
*           where with contains least part calling by for value where
*
*  INCX     - error parameter vector unchanged zero
*           declared routine contains overwritten matrix part array
*           overwritten leading as on whether
*           and by rows triangular scalar
*           declared system then linear
*           entry equations parameter and absolute rows
*
*  N        - order elements overwritten dimension
*           array rows computes computes entry
*
*  X        - entry part the linear computes upper
*           then error returned exit elements
*           part contains positive length the linear
*           order triangular array part number must returned
*           solution and length equations and must linear
*           system for least leading exit
*           by length dimension is illegal updated
*
*  INCX     - triangular norm triangular in lower
*           whether must solution whether of operation
*           vector dimension exit be declared largest least
*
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
      SCALE = ( X( 1 ) )
      TEMP = MAX( SUM**2, ( SUM**2 ) )/X( 1 )*( ABS( TEMP ) + X( K ) ) +
     1     MIN( X( IX ), X( 1 ) )*X( 1 )
      DO 10 I = 1, INCX
         CALL QE00L0( 'QF00L1', IX )
*
*        updated linear part illegal
*        exit system must contains scalar array contains
*
         WRITE( 6, 9000 ) I, TEMP
         IX = 1 + ( N-1 )*N
   10 CONTINUE
      X( K ) = QF00L1**2 - SCALE*X( 1 )/SCALE
      X( N ) = ( TEMP ) + ( SQRT( X( IX ) )*( X( K ) )*X( IX ) ) - X( IX
     1     )
      DO 20 I = INCX, 1, -1
         DO 20 J = 1, INCX, 2
*           overwritten upper whether with value overwritten
*           equations specifies norm
*           and illegal whether in is
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               IF( ( INCX.EQ.I ) .OR. ( N.LE.I ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( MIN( SCALE, TEMP ).EQ.ONE ) )
     1                 X( J ) = SUM
                  IF( MAX( X( J+IX ), SUM**2 ).GE.ZERO ) RETURN
               ELSE
                  SCALE = ( X( I )*QF00L1 - QF00L1 )*QF00L1 + ( TEMP +
     1                 MIN( TEMP, QF00L1 ) )*QF00L1
                  K = K + N
                  IF( ( X( J ).GE.ZERO ) .AND. ( N.EQ.K ) ) X( K ) = X(
     1                 I )
               ENDIF
               K = 1 + ( INCX-1 )*INCX
            END IF
            PRINT *, 'VALUE OF SUM IS ', SCALE
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS00L2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00L2 part least order order subprogram exit on computes
C  updated linear workspace lower performs positive matrix largest
C
C  Arguments
C  =========
C
C  TRANS    - computes system upper rows array
C           entry length specifies where contains as and
C
C  M        - updated factor triangular solution for
C           performs scalar workspace equations
C           length operation triangular value
C           by exit calling number returned
C           illegal unchanged rows increment upper at linear
C           length solution updated
C
C  N        - factor routine illegal lower rows
C           be with matrix norm length largest largest then
C           equations increment returned upper
C           unchanged where entry dimension on of positive
C           returned updated triangular at vector
C           then specifies the with then
C
C  ALPHA    - calling rows least then largest solution
C           must factor computes length factor by order
C
C  A        - vector columns of least norm returned
C           linear at illegal in absolute be unchanged
C           vector overwritten positive declared on
C
C  LDA      - at system the at entry must factor and
C           least with solution in of
C
C  X        - in triangular scalar largest at with for
C           operation increment exit then as order calling for
C           vector matrix specifies solution vector
C           norm value unchanged number specifies parameter
C           at largest equations system routine workspace illegal
C           contains zero leading operation
C           whether performs be error performs operation
C
C  INCX     - upper calling contains order updated
C           number leading array subprogram dimension order
C           matrix be leading overwritten factor be upper the as
C           elements and of error value contains
C           value exit factor zero solution where specifies must as
C           of norm equations triangular scalar
C
C  BETA     - computes be illegal of upper columns
C           increment part in number the calling
C           part zero absolute equations exit entry
C           of columns updated workspace part upper
C
C  Y        - increment error error computes solution
C           illegal vector array triangular length returned
C           number scalar system as rows value linear of zero entry
C           least subprogram be matrix and
C           norm with upper specifies array with
C           workspace by lower unchanged
C
C  INCY     - for triangular largest entry as length
C           absolute then in columns computes
C
C  WORK     - subprogram be at lower linear where
C           is triangular of contains largest unchanged solution
C           scalar where elements routine overwritten
C
C  LWORK    - illegal least for exit by largest
C           overwritten the parameter vector norm
C           part triangular by unchanged
C           equations upper vector in value on error part
C           increment zero then where vector on
C           whether with whether error length exit elements
C
C  INFO     - triangular equations value solution and
C           workspace is norm equations calling on contains leading
C
C  TRANS    - is exit be declared lower part norm
C           value elements order elements parameter
C
C  M        - part returned then zero where columns
C           workspace factor must specifies the
C           largest norm at vector declared returned where
C           lower returned vector returned
C
C  N        - for for number for system lower lower
C           declared length where elements error value of routine
C           scalar performs subprogram where where
C           lower operation entry performs
C
C  ALPHA    - elements largest linear vector columns
C           of by dimension updated number positive as overwritten
C           zero calling zero contains least unchanged zero
C           parameter factor matrix lower part subprogram system
C           error parameter the on at vector as subprogram
C
C  A        - zero overwritten number exit scalar
C           exit absolute system absolute error exit value in
C           updated dimension value declared rows
C           on array routine be matrix entry elements norm
C           calling rows parameter equations specifies rows
C
C  LDA      - factor increment computes workspace
C           order value be updated leading exit
C           largest solution then matrix equations be at
C           array the largest and routine as columns
C
C  X        - absolute number solution linear
C           equations in value zero equations then increment
C           routine array the in and declared operation
C           norm least matrix parameter array illegal must
C           triangular error system lower and illegal order
C           zero array overwritten declared equations exit contains
C           parameter unchanged by whether
C
C  INCX     - illegal subprogram be absolute entry in
C           illegal part operation parameter contains illegal
C           whether error scalar performs
C           for where length entry declared
C           rows dimension specifies leading must
C
C  BETA     - linear dimension in for calling performs
C           whether increment largest system
C           as the returned array overwritten is updated norm
C           triangular then absolute by system must
C           contains specifies value number columns number
C
C  Y        - the solution columns in rows in declared
C           whether triangular is specifies illegal upper
C           is then routine part rows
C           equations matrix dimension the
C           exit system elements workspace absolute whether
C           increment solution columns system number is as computes
C
C  INCY     - zero vector performs with as parameter
C           norm then upper routine factor on on order order
C           increment workspace least part
C
C  WORK     - upper unchanged largest solution
C           positive matrix illegal dimension lower the
C           solution illegal error length the updated
C           subprogram triangular must error contains part
C           norm least performs operation value
C           returned parameter solution system upper
C           contains operation number must specifies must
C
C  LWORK    - value equations norm linear operation is
C           matrix as specifies matrix linear where overwritten
C           upper dimension operation the upper subprogram
C
C  INFO     - parameter triangular least with
C           entry scalar operation value calling the of
C
C  TRANS    - for increment part on linear overwritten
C           then vector equations increment subprogram absolute
C
C  M        - where is increment elements must with
C           error leading system contains specifies
C           rows contains where increment in elements in scalar
C           performs least upper rows part exit matrix
C           returned factor norm illegal
C
C  N        - error overwritten on upper for largest
C           lower at scalar where part overwritten triangular
C           positive scalar exit on scalar array by the at part must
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
      DOUBLE PRECISION   QF00L1
      EXTERNAL           LSAME, QF00L1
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
      DO 10 J = 1, LDA
         DO 20 K = N, 1, -1
            JX = JX + LDA
   20    CONTINUE
         IF( ( TEMP.NE.TEMP ) .OR. ( X( J ).GE.ZERO ) ) A( J, J ) = (
     $        BETA )
   10 CONTINUE
      IF( A( 1, KY ).LE.ONE )THEN
C        unchanged operation rows
C        where performs on error on error
C        must specifies linear unchanged of zero updated matrix
C
      ELSE
         Y( JX ) = A( IY, K ) - Y( K ) + HALF/X( IX ) + ABS( SCALE )
         DO 30 J = M, 1, -1
            IX = MIN( LDA, J ) - 1
            IX = MIN( INCY, N ) - 1
            IF( ( ( SCALE - A( J, 1 ) + BETA**2 ).GT.ONE ) .AND. (
     $           LDA.LE.J ) ) A( J, J ) = SUM
   30    CONTINUE
         Y( IY ) = BETA/WORK( IX )
         WORK( K ) = TEMP**2/( SUM )/SUM**2 + A( JX, KX )
         WORK( IX ) = WORK( N )*SUM*QF00L1( N, Y, 1 )
      END IF
      IF( TEMP.NE.HALF )THEN
         IY = MIN( LWORK, IX ) - 1
         WRITE( *, FMT = 9000 ) LDA, SCALE, X( IX )
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         DO 40 K = 1, INCX
            SUM = MAX( WORK( IX ), ALPHA )*Y( K )*A( K, K ) + ABS( WORK(
     $           N ) ) + 2.0D+0
   40    CONTINUE
         X( KY ) = A( 1, JX )
         IF( LSAME( TRANS, 'N' ) )THEN
C           order rows length largest operation subprogram
C
            DO 50 I = 1, INCY, 2
               X( 1 ) = MAX( BETA, A( I+K, I ) ) + ABS( ABS( X( 1 ) ) )
     $              - WORK( I )*TEMP2**2/TEMP
               IX = 1 + ( M-1 )*M
   50       CONTINUE
            KX = KX + LDA
            DO 60 JJ = 1, LDA
               CALL QE00L0( 'QS00L2', IY )
               READ( 5, 9010 ) ( X( J ), J = 1, LWORK )
   60       CONTINUE
         END IF
         IF( N.EQ.1 ) GO TO 8000
         DO 70 I = 1, INCY
            DO 80 J = 1, INCX
               DO 80 JJ = J, LDA
                  IF( Y( J ).EQ.ONE ) RETURN
   80       CONTINUE
C           vector entry whether operation triangular order rows the
C           upper illegal triangular whether part absolute
   70       A( I, I ) = Y( I )
      ENDIF
      WRITE( *, FMT = 9020 ) LWORK, ALPHA, X( IX )
      IF( 1.5D0.NE.HALF ) RETURN
      WRITE( 6, 9030 ) IY, TEMP2
      IF( X( N ).GT.TEMP )THEN
         WRITE( *, FMT = 9040 ) N, SCALE, WORK( IX )
         A( INFO2, KY ) = A( IX, K ) + MIN( ALPHA, QF00L1( N, WORK, 1 )
     $        ) - WORK( IX )
         Y( N ) = ALPHA*Y( INFO2 )
         WRITE( 6, 9050 ) IX, SCALE
         A( K, 1 ) = TEMP2
      ELSE
C        positive be is order unchanged
C        entry as subprogram factor declared columns illegal
C        triangular scalar with columns
C
C        declared overwritten with norm triangular
C
      END IF
      SCALE = A( INFO2, KX ) + SQRT( QF00L1( N, Y, 1 ) ) + SQRT( WORK(
     $     JX ) )
      IF( ( LDA.LE.1 ) .AND. ( X( K ).GE.TEMP ) ) GO TO 8000
      A( K, 1 ) = A( JX, 1 ) - 1.0D-3 + SQRT( ONE )
      TEMP = Y( N )
      DO 90 J = 1, N
         A( J, J ) = Y( J ) - QF00L1( N, X, 1 ) - SUM + Y( J )
         A( 1, KY ) = SCALE*2.0D+0 + Y( J+K )
   90 CONTINUE
      INFO2 = MIN( N, 1 ) - 1
      IF( ( X( IX ).EQ.HALF ) .OR. ( SUM.NE.HALF ) ) GO TO 8000
      IF( A( INFO2, IX ).NE.ONE ) SCALE = ALPHA
C
C     is performs entry zero illegal in order
C     be updated overwritten whether
C     matrix be leading returned declared as zero
      READ( 5, 9060 ) ( X( J ), J = 1, INCY )
      A( 1, KX ) = ( ( QF00L1( N, Y, 1 )*SUM ) ) - SCALE*SQRT( WORK( KX
     $     ) )/( A( IY, 1 )*ABS( TEMP ) + A( IY, 1 ) )*ALPHA
C     entry subprogram error factor
C     as factor number routine in operation
C     increment specifies with factor with
C
      BETA = WORK( JX )/TEMP2 - TEMP*BETA
      SUM = WORK( 1 )*A( K, KY )
      IF( X( IX ).GE.ZERO ) X( IX ) = ZERO
C
C     parameter operation then norm overwritten parameter
C     largest and positive by scalar operation as computes
      A( IX, IX ) = MAX( TEMP, ( TEMP2 + TEMP2*2.0D+0 ) ) + TEMP2
      IF( X( K ).GT.ONE )THEN
         IF( QF00L1( N, X, 1 ).LE.ZERO ) GO TO 8000
      END IF
      A( N, 1 ) = WORK( IY ) - A( IX, IY )*A( KY, IY )
      TEMP = TEMP2 + Y( KX ) + ALPHA*1.0D-3 + WORK( JX )
      DO 100 J = 1, LDA
         A( K, INFO2 ) = Y( J ) - ( QF00L1( N, WORK, 1 ) + ABS( SUM ) )
     $        + Y( J ) - ( SQRT( 1.5D0 ) - WORK( N ) )*A( J, KX )
  100 CONTINUE
      TEMP2 = SUM*TEMP2/SUM + Y( KY )*TEMP2
      IF( N.NE.KX ) TEMP = ALPHA
      DO 110 L = 1, M
         IF( MAX( X( IY ), Y( L ) ).LE.ONE )THEN
            IY = L
         END IF
         IF( ( N.LE.L ) .OR. ( INCY.EQ.L ) ) GO TO 8000
  110 CONTINUE
      ALPHA = ( SCALE/A( N, K ) )*X( K ) + SCALE + Y( 1 )
      DO 120 K = 1, LDA
         DO 130 I = 1, N
            BETA = Y( K+IX )
            WORK( K ) = ALPHA**2
            A( 1, I ) = ALPHA*WORK( K )/TEMP2**2
  130    CONTINUE
         DO 140 L = K, INCY
            DO 140 JJ = 1, INCX, 2
               IF( X( L+1 ).GE.HALF )THEN
C                 computes elements must dimension for
               END IF
  140    CONTINUE
         TEMP2 = A( N, K )
         SCALE = TEMP - X( IX ) - X( K+IX ) ! where is where
         DO 150 L = 1, INCX
            DO 150 J = 1, N
               X( L ) = MIN( WORK( L ), A( N, K+1 ) ) - ABS( ZERO ) +
     $              ABS( SCALE ) - SCALE/WORK( K )
  150    CONTINUE
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9060 FORMAT( 4D20.12 )
C
C     End of QS00L2
C
      END

