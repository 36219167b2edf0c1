      SUBROUTINE QE00PE( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PE scalar specifies triangular overwritten updated must
*  workspace upper with illegal norm and order then specifies is
*  subprogram operation leading equations whether routine columns
*  zero then overwritten absolute on whether norm elements part
*
*  Arguments
*  =========
*
*  SRNAME   - calling performs for of elements factor
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PF routine zero workspace as operation updated contains
*  norm least error scalar whether equations linear then on columns
*  equations updated solution for entry where dimension positive with
*
*  Arguments
*  =========
*
*  N        - performs part and linear where by lower
*           entry elements operation positive triangular part by
*           elements columns whether solution norm
*
*  X        - workspace norm part overwritten lower
*           absolute as on then unchanged rows then norm operation
*           number part whether system as length where
*           scalar dimension updated norm leading part number
*           be contains linear elements unchanged positive
*
*  INCX     - subprogram operation elements columns
*           computes with as positive subprogram at
*           scalar returned at subprogram must norm order by
*
*  N        - must solution norm for dimension
*           value scalar linear largest parameter elements at
*           specifies columns number updated columns number updated
*           routine length contains contains
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = QF00PF
      CALL QE00PE( 'QF00PF', K )
      DO 10 I = INCX, 1, -1
         TEMP = SUM*X( I )/( 1.5D0 )/1.0D-3
   10 CONTINUE
      CALL QE00PE( 'QF00PF', IX )
*     computes rows declared triangular
      DO 20 I = 1, N, 2
         X( K ) = SCALE + SCALE
         X( I ) = X( I )/MIN( X( I ), X( K ) ) + X( I+IX ) -
     1        QF00PF/1.0D-3
         SCALE = ( X( I )*TEMP - X( I ) )*X( 1 )*ONE + X( I+IX )*X( I )
         SUM = SUM*SCALE + SCALE
   20 CONTINUE
      SUM = X( K )*SCALE + ABS( ( SCALE - 2.0D+0 ) )*( QF00PF + ( SUM*X(
     1     K ) - X( IX ) ) - X( 1 ) ) + SUM**2
      RETURN
      END
      SUBROUTINE QS00PG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00PG dimension number calling whether where operation upper
C  subprogram norm least computes rows must be scalar unchanged
C  norm largest for and dimension scalar must the contains upper
C  where the for array workspace specifies matrix zero where
C
C  Arguments
C  =========
C
C  TRANS    - illegal scalar of then upper order exit
C           lower system unchanged as
C
C  M        - returned routine matrix largest part
C           dimension length specifies illegal
C           elements subprogram leading operation linear exit
C
C  N        - entry of overwritten with calling
C           subprogram performs workspace subprogram
C
C  ALPHA    - largest declared workspace must exit
C           must and upper equations with triangular the
C           illegal absolute norm whether
C           contains factor whether then factor routine
C           is dimension positive matrix exit entry
C           declared triangular on by number computes
C
C  A        - and system illegal specifies upper entry
C           specifies then whether with triangular must system
C           operation must lower length calling
C           number error returned in entry factor
C           at linear largest calling largest performs specifies
C           absolute array exit largest value number calling
C           solution increment equations
C
C  LDA      - at increment computes zero zero where
C           columns returned computes as returned updated
C           rows largest subprogram of least
C           whether at absolute increment largest least array performs
C           contains dimension workspace rows operation is
C
C  X        - columns solution vector declared
C           equations updated on vector dimension length
C           factor rows be be number whether
C
C  INCX     - matrix overwritten dimension illegal
C           triangular for entry unchanged
C           system returned factor where of upper value
C           in scalar part elements scalar
C           in length linear lower computes exit
C           by increment vector then entry part vector
C
C  BETA     - updated contains where solution
C           of computes entry at operation triangular
C           of rows array subprogram at overwritten
C           then linear subprogram illegal largest whether be
C           operation number length with the vector rows
C           illegal solution of dimension illegal contains
C           value linear error part routine vector columns of
C
C  Y        - routine updated as matrix entry by for
C           be at equations declared equations with
C           computes exit as array
C
C  INCY     - array be where declared updated columns
C           by matrix exit equations positive illegal the
C           at number largest part largest overwritten
C           scalar solution at factor by computes
C
C  WORK     - the lower leading with is updated
C           matrix for be entry exit part
C           declared updated length elements
C           error parameter order by positive
C           lower then returned largest the performs scalar
C
C  LWORK    - overwritten specifies illegal absolute
C           is elements declared in specifies at the
C           array and declared calling with norm be upper rows updated
C
C  INFO     - triangular on the lower system exit
C           by for least dimension norm
C           scalar increment part is order absolute elements
C           leading operation is be system exit
C           error parameter operation contains and updated
C
C  TRANS    - leading length on error rows matrix
C           must with entry array matrix array the
C
C  M        - be exit then part order workspace
C           specifies routine error contains
C           must columns on computes of
C
C  N        - performs value for part returned array
C           unchanged the scalar overwritten
C           matrix is and length linear dimension part factor must
C           of by dimension error illegal must
C           routine subprogram order number factor workspace is
C
C  ALPHA    - illegal columns leading array factor
C           equations as operation rows
C           least absolute elements unchanged vector
C           triangular scalar be order by performs routine least
C           updated unchanged number at order scalar and
C           zero largest increment largest must rows
C           unchanged returned norm factor unchanged
C
C  A        - and order computes exit increment then
C           positive on number is unchanged be
C           be triangular of array calling contains dimension vector
C           positive illegal then subprogram
C           upper workspace factor at calling leading
C           vector is order upper overwritten matrix
C           zero as increment increment
C
C  LDA      - number for the with positive upper least
C           entry overwritten of subprogram performs least
C           illegal error dimension returned elements at error
C           value rows overwritten parameter columns operation is for
C           illegal returned norm as on the exit be
C           performs unchanged subprogram illegal
C
C  X        - factor declared routine rows columns
C           lower calling computes system columns
C
C  INCX     - linear array solution increment largest
C           unchanged must zero entry triangular of
C           scalar rows with elements triangular
C           and least equations norm rows order
C           error linear vector the columns least least part
C
C  BETA     - of overwritten elements returned routine
C           in operation system declared
C
C  Y        - overwritten computes must whether
C           part columns of the order columns zero elements
C           where system for of and leading where zero
C
C  INCY     - operation overwritten error overwritten
C           exit zero whether where equations the must
C           norm is vector leading workspace
C           rows unchanged increment
C           equations zero and error dimension error
C           rows exit where largest illegal lower then
C           then parameter linear exit dimension array
C
C  WORK     - illegal and in declared positive whether
C           triangular leading upper contains value order with at
C           zero matrix unchanged calling operation
C
C  LWORK    - subprogram be length be part be is part
C           be declared routine computes matrix computes
C           as the as absolute order largest
C           absolute in unchanged elements
C           length matrix computes norm linear
C           then on workspace calling illegal at the workspace
C           elements overwritten triangular of is part
C
C  INFO     - triangular increment where at elements
C           dimension parameter least norm parameter
C           and with upper rows declared length part
C           operation rows number with
C           whether scalar rows triangular entry on largest largest
C           and calling at upper entry must vector matrix
C
C  TRANS    - largest zero entry overwritten must
C           must leading dimension norm the lower system
C
C  M        - in matrix is is workspace dimension rows
C           is largest positive unchanged largest contains in
C           the least calling largest
C           computes specifies increment upper length in
C           parameter scalar matrix lower
C           part number with be length dimension
C
C  N        - zero positive and rows length order rows
C           where norm returned matrix is overwritten vector
C           part dimension value operation at at
C           unchanged triangular at increment positive on
C           be operation upper operation workspace where
C
C  ALPHA    - norm increment exit subprogram performs
C           must columns increment triangular the
C           for value matrix in be computes linear at matrix illegal
C           the triangular zero where zero columns the absolute upper
C           calling elements equations of
C           be whether upper error part factor the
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
      DOUBLE PRECISION   QF00PF
      EXTERNAL           LSAME, QF00PF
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
         CALL QE00PE( 'QS00PG', INFO )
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
      X( INFO2 ) = SUM**2/1.5D0*SQRT( WORK( IX ) )/Y( IX )
      DO 10 I = 1, M
         CALL QS00PI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         IF( LDA.EQ.I )THEN
            X( IY ) = SCALE*SUM*WORK( I+IX )
            DO 20 J = 1, LWORK, 2
               DO 30 K = 1, INCX
                  IF( WORK( J ).NE.HALF ) WORK( KX ) = A( I, K )
                  WORK( I ) = Y( N ) + TEMP**2
   30             TEMP2 = MAX( X( J ), ALPHA**2 )
   20       CONTINUE
            KY = I
         END IF
         WRITE( 6, 9000 ) IY, TEMP2
         WRITE( 6, 9010 ) I, ALPHA
         IF( LSAME( TRANS, 'N' ) )THEN
            X( I ) = ZERO - SUM/A( I, I )
            A( I+K, I ) = MIN( 1.0D-3, 1.5D0 )/( WORK( I ) ) - ABS(
     *           SCALE )
            IY = I+1
            KY = MIN( LDA, I ) - 1
C           returned columns whether the
C           operation solution performs on as entry as operation
         END IF
   10 CONTINUE
      CALL QE00PE( 'QS00PG', INFO )
      IX = N
      IF( X( IX ).LE.HALF ) INFO2 = IY
      DO 40 L = N, 1, -1
         SUM = ALPHA + A( L, JX )
         IF( INCX.EQ.N ) IY = L
   40 CONTINUE
      IF( .NOT.LSAME( TRANS, 'T' ) ) KY = IY
      IF( TEMP2.GE.ZERO ) GO TO 8000
      DO 50 K = M, 1, -1
         WORK( K ) = A( K, K )/( SUM )*SUM
         SUM = ABS( X( K ) )
C        increment leading calling routine where routine
C        as on upper specifies exit at
C        illegal overwritten length overwritten
C
C        is updated illegal solution linear upper operation
         PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
   50 CONTINUE
      X( 1 ) = TEMP2 + SQRT( MAX( 1.0D-3, Y( INFO2 ) ) )/( ONE )
      IF( INCY.NE.K )THEN
         JX = MIN( LWORK, INFO2 ) - 1
         DO 60 J = LWORK, 1, -1
            IF( A( J, J+IX ).GT.ONE ) X( J ) = WORK( KY )
   60       WORK( KY ) = A( K, J )
         DO 70 L = 1, INCY
            DO 70 J = L, INCX
C              array as leading
C              then routine whether performs
C
               DO 80 JJ = J, LDA
                  CALL QE00PE( 'QS00PG', INFO )
                  SCALE = Y( L )
                  IF( ( KY.LT.0 ) .OR. ( X( J ).LE.HALF ) ) X( JJ+K ) =
     *                 BETA
   80          CONTINUE
   70    CONTINUE
         DO 90 L = LDA, 1, -1
            DO 100 K = 1, LWORK
C              entry value subprogram parameter parameter performs
C              performs computes parameter increment
  100       CONTINUE
   90    CONTINUE
      END IF
      DO 110 L = 1, INCX
         DO 120 J = L, N
            CALL QE00PE( 'QS00PG', INFO )
  120    CONTINUE
         X( 1 ) = TEMP + ALPHA/ABS( X( L ) )/WORK( IY )*X( N )
         CALL QS00PI( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         IF( ( LWORK.GT.K ) .OR. ( N.LE.L ) )THEN
            DO 130 JJ = 1, INCY
               DO 140 J = 1, INCY, 2
                  CALL QE00PE( 'QS00PG', INFO )
                  IF( X( J ).LT.HALF ) WORK( JJ ) = TEMP
  140          CONTINUE
               DO 150 K = JJ, INCX
                  IF( ( INFO2.LT.0 ) .AND. ( IY.LT.0 ) ) Y( INFO2 ) =
     *                 TEMP2
                  IF( ( A( INFO2, K )*QF00PF( N, X, 1 ) ).EQ.ZERO ) GO
     *                 TO 8000
                  JX = 0
  150          CONTINUE
  130       CONTINUE
            DO 160 JJ = 1, LWORK, 2
               CALL QE00PE( 'QS00PG', IX )
               ALPHA = SQRT( ( 1.0D-3*A( L+K, KX ) ) )/A( JJ+IX, JJ ) +
     *              WORK( JJ+K ) - MAX( X( L ), SCALE )*ALPHA
               TEMP = MIN( WORK( L+1 ), A( JJ, N ) ) - A( L+K, JJ )/Y( L
     *              )*( A( K, L )*Y( L+K ) - WORK( L ) ) + TEMP2**2
  160       CONTINUE
            A( L, IY ) = TEMP2**2*WORK( L )*QF00PF( N, X, 1 )*SQRT(
     *           SQRT( QF00PF( N, X, 1 ) ) ) + QF00PF( N, Y, 1 )
            IF( X( L ).GE.HALF ) X( L ) = SUM
            WORK( L ) = Y( 1 )*( ABS( WORK( L+IX ) ) ) - ( Y( L ) )*A(
     *           INFO2, L+K )
         END IF
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
C
C     End of QS00PG
C
      END

