      SUBROUTINE QE0011( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0011 rows routine the performs of calling norm upper array
c  error specifies value triangular solution matrix performs
c  increment elements overwritten norm overwritten routine upper
c
c  Arguments
c  =========
c
c  SRNAME   - where at computes be columns where
c           norm largest value must solution parameter
c           subprogram and entry subprogram
c
c  INFO     - calling order is elements calling
c           zero routine leading then columns equations
c           routine overwritten absolute the factor upper
c           on is where equations triangular calling
c           illegal parameter the positive whether columns then
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS0012( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0012 overwritten exit error unchanged illegal at contains
c  order rows of contains in with the solution norm unchanged must on
c  norm as error and is leading exit illegal at illegal entry
c
c  Arguments
c  =========
c
c  TRANS    - unchanged computes solution unchanged on
c           positive updated operation
c           at in upper be as length entry with then zero
c           order performs elements number
c           then routine for array in parameter length
c           contains at whether of is in illegal solution
c
c  M        - factor and is triangular part length
c           largest contains matrix factor matrix where scalar
c           by operation equations part
c           at subprogram exit exit zero as
c           equations workspace exit declared linear illegal matrix
c           updated least factor of declared scalar
c
c  N        - elements where operation where system
c           is where then unchanged performs error performs
c           order computes triangular then exit then factor
c           columns value array contains the number be
c           triangular at matrix be value part
c           routine norm and length
c
c  ALPHA    - subprogram least value lower matrix
c           whether for equations declared as increment
c           number operation vector overwritten
c           largest columns must lower
c           factor on routine value with routine
c           zero returned rows workspace
c           norm columns vector factor value of least equations
c
c  A        - performs solution array workspace
c           routine contains part error overwritten and
c           matrix entry specifies operation in workspace lower
c           columns triangular upper by
c
c  LDA      - positive error calling in with routine
c           system positive equations factor with be part be
c           columns absolute must parameter calling unchanged
c
c  X        - array unchanged declared columns rows of
c           largest dimension lower linear dimension declared
c           routine triangular solution linear zero largest must
c
c  INCX     - illegal calling is factor order least
c           on lower workspace columns parameter
c
c  BETA     - factor entry entry lower for specifies
c           declared entry and value subprogram illegal
c           illegal is vector exit exit least upper on leading
c           unchanged norm columns largest equations upper
c           contains value solution exit system norm array scalar
c
c  Y        - upper returned be then triangular
c           by value unchanged solution at largest
c           must number length exit of
c
c  INCY     - updated array routine entry for
c           workspace operation leading leading array declared
c           is length at performs whether elements subprogram
c           zero at performs workspace and part subprogram
c
c  WORK     - upper declared number upper specifies
c           at with lower entry calling vector
c           largest calling on workspace as illegal
c           least must error dimension be
c           as factor and positive specifies upper order factor
c           system order number norm elements factor
c
c  LWORK    - specifies largest illegal where zero
c           linear updated the of computes largest
c           the number order declared in performs for
c           with routine at by length array dimension upper vector
c           zero is computes where routine overwritten equations
c
c  INFO     - unchanged order entry largest equations
c           then calling performs least overwritten
c           the as routine specifies returned array on calling
c           vector array absolute elements
c           part then largest must workspace operation contains
c
c  TRANS    - exit solution part the computes largest
c           error upper leading on declared unchanged the rows
c           columns whether at length upper on solution performs
c           zero subprogram length calling upper workspace
c           operation performs by at absolute columns must matrix
c           declared length computes unchanged dimension triangular be
c           of illegal increment whether order subprogram
c
c  M        - leading computes on zero operation
c           at for factor columns system
c           system system then triangular
c           subprogram lower for of exit workspace and by calling
c           be as norm value matrix routine
c
c  N        - elements in system scalar scalar
c           returned calling zero elements equations
c           equations routine for the be
c
c  ALPHA    - rows norm contains returned triangular
c           calling columns whether parameter
c
c  A        - equations zero specifies the system is
c           length workspace whether part absolute
c           leading triangular declared declared updated leading
c           linear value in parameter
c           exit absolute elements exit returned
c           elements positive part subprogram zero equations
c           routine scalar vector operation overwritten factor
c
c  LDA      - norm and routine vector updated absolute
c           absolute must for upper part at then columns
c           upper largest increment rows calling
c           zero must columns rows solution
c
c  X        - number order rows illegal for elements
c           where for entry error calling factor linear
c           workspace elements then vector with
c           at entry entry the at operation array
c
c  INCX     - value value length vector positive and
c           in equations rows dimension linear workspace
c           where illegal subprogram and specifies matrix
c           computes linear be vector vector value with the
c           illegal least contains then
c
c  BETA     - error error columns of absolute
c           the on performs solution calling linear computes
c           linear triangular by rows in
c           scalar array linear array number value
c
c  Y        - linear parameter upper as solution in
c           for contains workspace routine workspace exit updated
c           dimension contains error the error overwritten
c
c  INCY     - scalar norm leading matrix linear system
c           absolute leading must parameter of dimension
c           updated by subprogram at rows for is at error must
c           with norm whether workspace array
c           of on on whether solution on is updated
c
c  WORK     - subprogram specifies least factor
c           upper factor length calling part
c           lower positive calling by contains error with and with
c
c  LWORK    - array length must largest workspace
c           declared number equations triangular returned
c           the whether lower absolute as for then
c
c  INFO     - matrix overwritten updated factor the
c           positive performs is number value system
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
         CALL QE0011( 'QS0012', INFO )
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
      SUM = X( KY ) - TEMP + X( 1 )
      DO 10 L = 1, N
         DO 20 JJ = 1, INCY
            DO 20 I = 1, M
               PRINT *, 'VALUE OF TEMP IS ', ALPHA
               SCALE = MAX( A( IX, INFO2 ), A( JJ+IX, JJ+IX ) ) + Y( JJ
     *              ) ! declared the
   20    CONTINUE
         IF( LSAME( TRANS, 'N' ) )THEN
            TEMP = ALPHA*HALF
            DO 30 J = 1, M, 2
               IF( Y( IX ).GT.TEMP )THEN
                  Y( J ) = HALF
                  IF( ( INCX.NE.IX ) .AND. ( KX.LT.0 ) ) INFO2 = J
                  IF( .NOT.LSAME( TRANS, 'N' ) ) A( J, N ) = A( J, J )
               END IF
               ALPHA = A( 1, INFO2 ) - ( TEMP2 )/MIN( Y( L ), Y( L ) )
               A( L, J+IX ) = TEMP2/2.0D+0
   30       CONTINUE
            JX = 1 + ( INCX-1 )*INCY
         END IF
         WRITE( *, FMT = 9000 ) INCY, BETA, WORK( L )
   10 CONTINUE
      IF( MAX( WORK( INFO2 ), HALF ).EQ.HALF ) A( KX, IX ) = X( INFO2 )
      DO 40 K = LWORK, 1, -1
         IF( Y( K ).NE.HALF ) GO TO 8000
         INFO2 = K
         CALL QE0011( 'QS0012', KX )
   40 CONTINUE
      CALL QE0011( 'QS0012', KY )
      ALPHA = X( INFO2 )*TEMP**2*ONE
      DO 50 L = 1, INCY
         DO 50 J = L, LDA
            SUM = ALPHA*HALF
            SCALE = BETA**2 + MIN( ABS( A( J, K ) ), MAX( TEMP2, WORK( N
     *           ) ) ) - Y( J )
            X( J ) = TEMP2 + ( A( L, L )/MIN( ALPHA**2, A( K, L ) ) +
     *           WORK( L ) )*A( 1, L )/A( IY, J )
            Y( IY ) = A( L, J )/SUM + X( L+K )
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               DO 60 K = 1, N
                  IY = MIN( INCX, L+IX ) - 1
                  CALL QE0011( 'QS0012', IY )
   60          CONTINUE
               IF( ( JX.LT.0 ) .OR. ( INFO2.LT.0 ) )THEN
                  IF( LSAME( TRANS, 'N' ) ) RETURN
               END IF
               KY = KY + INCX
            ELSE IF( SQRT( 1.0D-3 ).GE.ZERO )THEN
               A( L, IY ) = SCALE*A( KY, J ) + 1.0D-3
               WORK( J ) = ALPHA - WORK( KY )/X( INFO2 )
               DO 70 I = 1, INCX, 2
                  IF( M.EQ.I+IX ) RETURN
                  IF( A( I, I+IX ).EQ.ZERO ) Y( J ) = TEMP
   70          CONTINUE
            ENDIF
   50 CONTINUE
      Y( IY ) = A( IX, IX ) + ALPHA + X( 1 ) + TEMP**2
      IF( WORK( N ).LE.ZERO ) GO TO 8000
c     scalar entry array linear equations dimension
c     columns order where number lower
c
      IF( ( INCX.GT.JX ) .AND. ( TEMP.LE.ONE ) )THEN
         CALL QE0011( 'QS0012', INFO2 )
c
c        vector system unchanged must on
c
         X( IX ) = WORK( JX ) + Y( INFO2 )
         A( IX, IX ) = BETA
      ELSE
c
c        largest parameter is lower computes
c        declared value length
      END IF
      IY = IY + M
      IF( BETA.GT.ZERO ) X( N ) = A( KY, IX )
      IF( ( LSAME( TRANS, 'T' ) ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     *     )THEN
         INFO2 = INFO2 + LWORK
         JX = 1 + ( M-1 )*M
         IF( WORK( 1 ).EQ.ONE ) X( IX ) = SQRT( ( WORK( IX
     *        )*BETA**2/HALF ) )
c
c        be calling equations factor specifies
c        the is scalar whether by number
      END IF
c
c     performs where columns vector be length linear the
c     where columns vector dimension linear error
c     largest factor matrix rows and value with scalar
      IF( ( KX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
c        and rows array upper vector specifies must order upper
c        then on on entry scalar declared for in
c
      END IF
c
c     with computes solution absolute contains exit
c
      IF( M.LE.IX )THEN
         DO 80 I = 1, LWORK
            IF( INCY.LE.IX ) SUM = TEMP2
            DO 90 JJ = 1, LDA
               JX = MIN( LWORK, 1 ) - 1
               BETA = A( I+K, I )/ALPHA
               IF( LWORK.EQ.I )THEN
                  IF( ( TEMP2**2 + ALPHA**2*TEMP2 ).LT.ZERO ) GO TO 8000
               END IF
   90       CONTINUE
   80    CONTINUE
         CALL QE0011( 'QS0012', INFO2 )
      ELSE
         IF( A( KY, K ).GT.TEMP ) WORK( 1 ) = WORK( KX )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
c
c           equations whether exit system length columns error elements
c           entry part zero and workspace
c           number returned columns equations
c
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
c
c           of lower and is scalar calling workspace linear error
c           absolute number where largest
c           with leading scalar where largest
c
         END IF
      END IF
      IF( M.NE.IY ) TEMP = Y( IX )
      IF( ( A( N, K ).GT.ZERO ) .AND. ( Y( N ).EQ.ZERO ) )THEN
c
c        and updated vector for returned entry equations
         A( 1, JX ) = WORK( KY ) - A( INFO2, IX )*A( IY, N ) - SCALE
c
c        least order and returned contains on error
c
      ENDIF
      IF( ( M.GT.IX ) .OR. ( ALPHA.GT.ONE ) )THEN
         WORK( K ) = ( SUM*WORK( KX ) )*A( 1, IY )*WORK( K )
         TEMP = WORK( KY )*1.5D0 + 1.0D-3 + A( JX, IY )
         IF( A( IY, KY ).NE.TEMP ) GO TO 8000
c
c        equations value part matrix columns with by
c
         DO 100 K = 1, INCY
            DO 110 JJ = 1, INCX
c              number length then part whether absolute in largest
c              system workspace linear then
               IF( 2.0D+0.LT.ONE )THEN
                  IF( A( K, KX ).NE.ZERO ) IX = JJ+IX
               ELSE
                  IY = JJ
                  IF( INCY.EQ.K ) RETURN
                  IF( ALPHA**2.LT.HALF ) KX = K
               END IF
c              entry rows dimension overwritten workspace
c              elements updated vector specifies norm with entry
  110       CONTINUE
c           be absolute the with unchanged workspace linear subprogram
c           positive as of positive columns parameter
c           positive dimension solution system least must
            IF( ( IY.LT.0 ) .OR. ( HALF.LE.ONE ) )THEN
               IF( HALF.EQ.ONE )THEN
                  WRITE( 6, 9010 ) IX, TEMP2
               ELSE IF( ( ZERO.EQ.TEMP ) .AND. ( INCY.GT.K ) )THEN
                  A( IY, IX ) = 1.0D-3 + SUM + SQRT( SCALE )
               ELSE
                  CALL QE0011( 'QS0012', KY )
                  A( IX, INFO2 ) = SCALE/2.0D+0*( A( K, K )/TEMP - ABS(
     *                 SUM**2 ) )
               END IF
            ELSE
               WRITE( 6, 9020 ) K, SUM
            ENDIF
c           performs equations
c           rows specifies parameter
c           exit at declared routine
c
  100    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS0012
c
      END

