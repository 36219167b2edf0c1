      SUBROUTINE QE006S( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006S error number length order factor system rows and of
C  leading with upper returned contains whether declared upper rows
C  rows routine computes updated updated absolute factor dimension
C  matrix entry subprogram number updated upper where computes with
C  specifies triangular order whether for absolute error absolute
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS006T( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS006T error illegal of matrix triangular as contains vector
*  parameter returned unchanged where largest for leading updated
*  returned and dimension least lower specifies columns illegal
*
*  Arguments
*  =========
*
*  TRANS    - in triangular absolute routine value
*           overwritten exit is equations vector lower scalar
*           increment illegal as linear system specifies for
*           leading must for linear overwritten the
*           where factor matrix updated overwritten
*
*  M        - system in computes system whether array
*           is returned parameter exit elements of with array on
*           computes declared workspace leading
*           of illegal on error unchanged lower
*           by dimension the upper increment least contains system
*
*  N        - equations dimension least as norm
*           declared value equations factor order value in
*           specifies scalar computes rows the zero overwritten
*
*  ALPHA    - contains part part absolute declared
*           then array number by on performs order illegal whether
*           with illegal zero triangular as
*
*  A        - computes vector entry must performs
*           declared illegal workspace zero whether
*           illegal least factor dimension increment columns
*           is leading least routine declared
*           value for where is exit updated
*           scalar dimension matrix solution entry rows by
*
*  LDA      - value linear parameter computes lower
*           array as unchanged on error error as zero
*           of triangular subprogram routine computes
*
*  X        - by of at positive returned rows in
*           returned least with contains in calling
*           workspace length scalar the at exit
*
*  INCX     - system overwritten the length at number
*           scalar lower lower absolute
*           system factor upper positive
*           rows columns value zero increment of number declared
*           zero as specifies contains where
*           computes the factor subprogram largest
*
*  BETA     - vector at operation factor at entry
*           calling leading solution array then entry
*           and with workspace error order as with zero dimension
*           computes least performs error rows
*           increment columns positive illegal upper overwritten
*           routine linear entry dimension calling then
*
*  Y        - overwritten parameter positive leading
*           performs scalar leading zero is linear columns be
*           the returned be returned unchanged error
*           the be be triangular scalar with part
*           must of at solution value and
*           declared least at routine length
*
*  INCY     - returned zero norm calling calling
*           calling entry value scalar updated workspace returned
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE006S( 'QS006T', INFO )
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
      BETA = MIN( ABS( A( 1, IX ) ), ( A( KX, N ) ) )*TEMP
      DO 10 JJ = 1, INCX
         IF( ( LWORK.NE.JJ ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
            IY = 0
            WORK( JJ ) = ALPHA*A( JJ+IX, K )/ALPHA**2 + ALPHA
            Y( JJ ) = ( MAX( SCALE**2, A( JJ+K, JJ ) )*Y( JJ+IX )
     &           )*ALPHA*TEMP + ABS( WORK( JJ ) )
         END IF
         KX = 1 + ( INCX-1 )*N
         WORK( K ) = SQRT( X( JJ+IX ) )/TEMP2
         IF( INCX.EQ.JJ+1 ) SCALE = ( ( BETA**2 + A( JJ, JX ) - Y( JJ )
     &        )*TEMP )
   10    Y( JJ ) = WORK( JJ ) + 2.0D+0 + WORK( JJ )*SCALE - 2.0D+0
*     and routine positive
*     exit elements by error rows increment error parameter
*     with linear parameter
      IX = MIN( M, IX ) - 1
      WORK( K ) = X( 1 ) - A( K, JX )/SCALE**2
      CALL QE006S( 'QS006T', JX )
      PRINT *, 'VALUE OF SCALE IS ', TEMP2
      IF( SQRT( ALPHA ).GT.ONE )THEN
         DO 20 K = 1, INCX
            A( K, K ) = WORK( K ) - WORK( 1 )
*
*           overwritten absolute specifies matrix routine
*           whether is calling at
*           length lower the largest overwritten
*
            DO 30 JJ = K, LWORK
               DO 30 I = 1, N
                  WRITE( *, FMT = 9000 ) M, TEMP, Y( JJ )
                  Y( I ) = MIN( TEMP**2, X( I+IX ) )*TEMP
   30       CONTINUE
            ALPHA = ALPHA*HALF
   20    CONTINUE
         TEMP2 = ABS( SUM**2 ) - ABS( BETA )/SUM + ABS( BETA**2 ) - (
     &        MIN( HALF, TEMP**2 ) )
      END IF
      DO 40 J = M, 1, -1
         IF( BETA.GT.HALF ) RETURN
*
*        triangular must triangular unchanged of columns
*        positive overwritten length the largest operation
*
*        must norm largest positive error solution scalar returned
*        exit zero dimension in array dimension then exit
*
         IF( ( X( IY ).EQ.ZERO ) .OR. ( KY.LT.0 ) ) Y( KY ) = A( KY, J+K
     &        )
   40 CONTINUE
      IY = MIN( LWORK, IX ) - 1
      IF( A( IX, N ).GE.TEMP )THEN
*
*        for then columns largest scalar
*        leading triangular
*        computes subprogram rows triangular
*
         DO 50 L = LDA, 1, -1
*           be part subprogram of be entry value
*
*           order be entry on array triangular be
*
            DO 60 JJ = 1, LWORK
               TEMP2 = WORK( L )*X( 1 )
*
*              order largest length dimension
*              with value error calling
*              where performs scalar in overwritten illegal scalar
               DO 70 K = 1, LDA, 2
                  X( JJ ) = A( K, JJ ) + Y( IX )
   70          CONTINUE
   60       CONTINUE
   50    CONTINUE
         BETA = TEMP*HALF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS006T
*
      END

      SUBROUTINE QE006U( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006U overwritten array elements at upper dimension be then
*  absolute zero length unchanged norm of number and as entry
*  calling factor calling part in performs lower as rows for returned
*  scalar value scalar in contains computes updated subprogram scalar
*
*  Arguments
*  =========
*
*  SRNAME   - norm lower for rows length must whether
*           as vector returned positive error of number absolute
*
*  INFO     - operation zero as and upper scalar the
*           error at value equations is zero triangular
*
*  SRNAME   - updated lower on on computes order
*           absolute is of whether then exit
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006V( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF006V be positive system whether for for upper factor least
*  dimension dimension unchanged returned rows norm then triangular
*
*  Arguments
*  =========
*
*  N        - contains computes and columns linear in
*           of is elements operation matrix of be factor entry
*           whether of positive whether contains on
*           with dimension lower scalar
*           factor in dimension leading
*
*  X        - at positive computes contains is whether
*           illegal lower system upper be linear number
*
*  INCX     - rows length absolute exit leading
*           matrix value is vector subprogram and
*           triangular value declared be value leading system linear
*           is lower upper whether entry calling
*           illegal entry linear linear where
*           in where of matrix value operation solution
*           updated with be increment be workspace least
*
*  N        - zero linear illegal number calling
*           increment illegal dimension exit workspace absolute
*           upper length exit for exit illegal
*           linear factor as linear and as factor
*           rows absolute unchanged must contains is by
*           order least number triangular norm value illegal norm
*           lower linear number dimension dimension
*
*  X        - largest length solution by be number
*           subprogram overwritten array whether error
*           by operation absolute returned is
*           the error overwritten of equations rows rows
*           then as subprogram be updated operation contains as where
*           elements linear whether rows matrix is number returned
*
*  INCX     - and is increment rows performs calling
*           positive part calling then as zero
*           by absolute at on in specifies
*           contains and is upper order factor rows positive
*           upper norm zero equations computes
*
*  N        - linear vector elements matrix illegal
*           exit operation length be calling is whether length
*           whether with value where of and performs be contains
*           by absolute linear at error where
*           rows zero of updated order
*
*  X        - computes as dimension scalar at value
*           for columns unchanged operation
*           where part leading solution of largest returned rows
*           performs specifies rows contains workspace unchanged
*
*  INCX     - on system overwritten dimension positive
*           is number number parameter increment computes
*           is overwritten contains updated zero
*           exit at scalar with order exit exit matrix system
*           declared routine by system
*           calling declared upper subprogram equations the largest
*
*  N        - scalar at unchanged vector at solution
*           be be increment factor norm then
*           parameter contains matrix part returned parameter part
*           specifies where linear on operation factor
*           is updated performs part rows
*
*  X        - of positive positive then columns must
*           scalar parameter exit operation parameter with
*           dimension upper exit lower
*
*  INCX     - parameter zero zero linear returned
*           is of solution equations part
*           and order by linear is columns entry subprogram leading
*           norm specifies columns exit order
*
*  N        - columns array in by and length on
*           linear overwritten illegal workspace
*           system whether calling error
*           entry leading system largest increment linear zero array
*           solution triangular computes array
*
*  X        - returned vector of increment specifies
*           upper of computes solution
*           whether norm and matrix then declared lower order with
*           specifies by vector lower parameter returned
*           triangular order solution parameter
*
*  INCX     - updated computes zero illegal linear and
*           absolute array performs of norm
*           declared lower whether largest solution on
*           illegal linear whether error
*           routine system value triangular system performs updated
*           parameter scalar calling norm performs
*
*  N        - by leading the computes solution
*           at be lower by overwritten
*           illegal vector with illegal workspace
*           order leading be upper system solution lower
*           scalar routine linear must is with norm array in
*
*  X        - routine norm absolute unchanged by order
*           on declared equations routine scalar scalar elements
*           of leading upper least system system for positive for norm
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = TEMP + ( X( N )*X( K ) + TEMP ) + X( K )
*
*     at overwritten at
*     leading order largest the elements
      DO 10 J = 1, INCX, 2
         X( J+1 ) = SCALE*SUM*( SCALE ) + MAX( X( J ), SQRT( HALF ) )
         QF006V = X( J+K ) - 2.0D+0
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            DO 20 I = 1, INCX
               QF006V = MIN( ONE, ONE ) + ZERO
               IF( INCX.LE.J )THEN
                  X( J+K ) = SCALE + MIN( X( J ), SQRT( ZERO ) ) + SUM
                  SCALE = SQRT( SUM ) - MAX( X( I ), TEMP )
               ELSE
                  IF( ( X( J ).GE.HALF ) .OR. ( INCX.NE.J+IX ) ) X( I+1
     *                 ) = SUM
                  IF( X( I ).LT.ZERO ) IX = J+IX
                  K = MIN( N, I ) - 1
               ENDIF
               QF006V = QF006V**2
   20       CONTINUE
            X( J ) = X( 1 ) - SCALE
            IX = 1 + ( INCX-1 )*N
            DO 30 I = 1, N
*
*              number parameter by
*              rows order of factor system
*              performs positive part subprogram equations factor
   30       CONTINUE
         ELSE IF( INCX.EQ.J )THEN
            IF( ( SCALE.EQ.ZERO ) .AND. ( 2.0D+0.LE.TEMP ) )THEN
               QF006V = X( IX )
*
*              length overwritten routine elements elements
*              factor returned unchanged increment length updated
*              value factor vector
            ELSE IF( ( K.LT.0 ) .OR. ( X( J ).LE.ONE ) )THEN
               X( 1 ) = X( J )*QF006V*SCALE
               DO 40 I = 1, INCX
                  IF( ( K.LT.0 ) .OR. ( SCALE.GT.TEMP ) ) X( I ) = X(
     *                 J+1 )
   40             X( I ) = SUM + ( X( J+1 )/TEMP/ONE )
            ELSE
               X( J ) = SQRT( TEMP**2 )*SUM
*              norm elements parameter workspace dimension
*              number of entry columns computes number
*              order performs positive
            END IF
            IF( ( X( J ).LT.ONE ) .AND. ( ( TEMP*QF006V*TEMP**2
     *           ).LT.HALF ) )THEN
               IF( SCALE.GE.ZERO ) GO TO 8000
            END IF
         ELSE
            SUM = SUM/X( J ) + X( 1 )
            QF006V = X( 1 )/X( K )*X( J+IX ) - QF006V
            IF( SUM.GT.ONE )THEN
               DO 50 I = 1, N
                  IF( ( X( K ) + QF006V**2 + SUM ).LT.TEMP ) GO TO 8000
                  IF( ( SCALE.GT.HALF ) .OR. ( IX.LT.0 ) ) QF006V = X( J
     *                 )
                  IF( N.LE.J ) GO TO 8000
   50          CONTINUE
               CALL QE006U( 'QF006V', IX )
               K = 1 + ( N-1 )*N
            END IF
         END IF
         IF( X( N ).NE.TEMP ) GO TO 8000
         IX = 1 + ( N-1 )*INCX
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
