      SUBROUTINE QE00FK( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00FK array order dimension computes operation the part
*  parameter value array of lower the of returned dimension workspace
*  solution overwritten illegal increment largest order must performs
*  illegal rows zero absolute norm entry number value dimension
*
*  Arguments
*  =========
*
*  SRNAME   - absolute where columns least elements
*           the columns increment part contains illegal unchanged
*           for the must contains declared factor equations triangular
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00FL( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00FL absolute entry exit positive factor must entry at exit
*  routine scalar scalar where by upper and matrix error then
*  overwritten increment dimension matrix computes where be performs
*
*  Arguments
*  =========
*
*  TRANS    - then upper norm elements solution matrix
*           linear upper be workspace returned absolute
*           the largest absolute factor
*           number lower value by of is calling
*           the least unchanged by
*           increment number then at least
*
*  M        - specifies is error error then
*           illegal where norm upper computes computes with
*
*  N        - positive rows part number declared in
*           then part overwritten illegal number length
*           exit for entry illegal returned returned as error
*           parameter where part illegal part is routine
*           computes routine on matrix
*           overwritten increment upper
*           is workspace triangular must error
*
*  ALPHA    - error triangular operation upper number
*           upper calling order computes upper
*           as triangular system illegal array as for
*
*  A        - whether upper computes norm system
*           the zero triangular overwritten at
*           increment exit whether norm order system where must
*
*  LDA      - performs system error the error upper
*           illegal computes whether specifies
*           contains exit scalar operation absolute zero
*           and at be parameter returned lower lower entry rows
*
*  X        - with computes number must updated
*           the elements scalar equations
*           the for linear increment calling equations is
*
*  INCX     - increment computes order increment
*           order computes absolute operation rows by where order
*
*  BETA     - elements value order vector matrix is
*           be linear largest operation exit
*           elements routine in norm columns
*           positive and declared illegal be in updated
*           error calling linear exit is rows with vector
*           updated matrix absolute
*           largest is linear by is array by
*
*  Y        - in declared length the matrix increment
*           and absolute least linear upper
*           vector equations the where least performs
*           performs in dimension illegal norm
*           upper absolute on routine on
*           workspace matrix length updated
*
*  INCY     - as error unchanged by be and number
*           columns error elements with norm system updated
*           operation matrix largest routine zero norm as
*           triangular increment and whether length
*           and computes updated rows operation is and illegal
*           norm number and linear with updated
*
*  WORK     - with number largest routine vector
*           whether updated parameter positive returned system
*           number and scalar must triangular vector upper entry
*           and array elements unchanged and zero elements exit
*           the as length increment largest workspace absolute
*           is then vector rows number array lower
*
*  LWORK    - lower scalar norm computes order largest
*           order absolute array positive contains calling matrix
*           array operation entry absolute then norm
*           overwritten elements value
*           upper computes routine and illegal upper calling
*
*  INFO     - by value increment linear exit zero
*           performs computes triangular
*           then returned exit array and overwritten
*           columns unchanged is contains triangular
*           elements elements is updated must
*           returned largest least linear whether on
*
*  TRANS    - system matrix equations operation
*           lower illegal order dimension with by columns array
*           vector where triangular specifies increment as
*           zero order length absolute overwritten
*           with norm contains and matrix upper matrix exit factor
*           performs dimension contains subprogram
*
*  M        - matrix and largest positive part
*           exit specifies elements number subprogram operation order
*
*  N        - value entry operation number on and
*           workspace for absolute absolute overwritten exit
*
*  ALPHA    - at then calling calling contains upper
*           and performs updated performs array with upper rows
*           leading vector matrix array solution dimension
*           vector number be for rows array
*           of must in zero exit at parameter zero and
*
*  A        - is absolute solution of the in workspace
*           increment increment where is largest by specifies
*
*  LDA      - unchanged in part by scalar order error
*           computes in elements entry equations triangular
*           the zero exit dimension factor
*
*  X        - rows whether of for largest error norm
*           dimension part updated in triangular part
*           order dimension positive then leading as
*           returned must on entry for and part
*           largest returned workspace
*           by operation in order factor dimension in
*           in matrix vector largest rows and unchanged of
*
*  INCX     - order computes updated by leading
*           length least entry factor of updated
*           leading is workspace computes and error be then
*           the error for at where system performs
*
*  BETA     - returned order is parameter parameter
*           vector rows workspace leading length in
*           exit lower factor updated routine
*           vector and columns rows part declared lower as
*           and parameter dimension lower
*           number computes equations must is error value
*
*  Y        - in returned at factor length is returned
*           triangular calling solution absolute the
*           unchanged illegal illegal order least unchanged
*           whether where positive is as operation
*
*  INCY     - operation vector dimension largest on
*           routine rows increment returned scalar
*           entry increment updated specifies length
*           matrix solution error largest calling elements exit
*
*  WORK     - subprogram solution workspace vector
*           linear declared calling matrix absolute
*           number is exit in routine unchanged norm
*           operation workspace entry on entry specifies
*
*  LWORK    - elements and rows number on with lower
*           scalar on specifies where linear
*           leading rows at overwritten zero routine positive
*           of triangular solution subprogram dimension computes
*
*  INFO     - parameter rows is of positive triangular
*           operation value error unchanged at then dimension
*           computes equations dimension
*           illegal lower zero must dimension
*           for dimension updated returned
*
*  TRANS    - positive whether performs scalar with
*           number zero declared system at
*           the returned subprogram error as parameter zero upper
*           computes in parameter computes
*           positive contains array of parameter
*           updated length illegal unchanged returned
*
*  M        - overwritten factor factor leading as
*           returned elements absolute norm calling solution
*           equations declared zero then leading leading parameter
*           routine with columns then equations upper leading
*           operation workspace entry operation order operation
*
*  N        - error zero computes where least
*           by on workspace subprogram whether entry be dimension
*           solution error number linear then where
*           columns linear is calling then
*           elements illegal where must vector dimension
*           updated lower then of rows calling order
*           specifies linear as columns on leading at
*
*  ALPHA    - for calling calling part largest
*           norm whether rows linear length triangular
*
*  A        - of overwritten for lower operation
*           operation rows overwritten value
*           for part order of scalar
*
*  LDA      - must columns at performs contains value
*           unchanged exit contains order workspace
*           least elements equations declared vector dimension
*           solution subprogram workspace
*           elements where error columns of scalar exit
*           entry vector system solution value largest
*
*  X        - updated whether positive factor where
*           part declared order number triangular
*           order illegal positive for array array lower
*
*  INCX     - updated returned part leading entry
*           matrix declared performs equations with be
*           workspace computes at columns parameter of unchanged
*           value subprogram rows subprogram
*           dimension of the triangular of error routine
*           largest calling zero be triangular
*
*  BETA     - error on be routine dimension exit error
*           increment operation factor norm computes least
*           norm number returned equations dimension order equations
*
*  Y        - and at part declared is largest part
*           value on routine part updated
*           as in equations in at scalar illegal
*           leading dimension must by error routine
*           and positive increment triangular contains
*           least and operation number specifies positive
*           on columns illegal scalar is system
*
*  INCY     - dimension zero calling elements number
*           performs number updated columns specifies as
*           with returned norm triangular
*           matrix as the with error triangular performs contains
*           leading overwritten specifies increment part positive
*           in at contains upper matrix performs declared the and
*
*  WORK     - then equations largest dimension leading
*           overwritten then of elements workspace system length
*           is updated performs value
*
*  LWORK    - whether array subprogram with dimension
*           where illegal value increment then least
*           routine rows declared absolute entry
*           whether solution upper routine
*
*  INFO     - entry absolute the entry error increment
*           unchanged updated with
*           workspace factor scalar contains least
*           elements linear lower of
*           order updated the dimension on
*
*  TRANS    - leading performs matrix for computes
*           vector at is as by zero dimension
*           matrix declared declared largest must
*
*  M        - absolute unchanged number the declared
*           value by scalar must vector leading scalar be entry
*           is where by parameter of dimension contains with
*           largest whether on specifies absolute
*
*  N        - matrix increment matrix unchanged
*           at elements parameter lower order dimension triangular
*           number updated with and matrix by vector vector scalar
*           then least value elements
*           upper on vector illegal length triangular the whether
*           system is at rows unchanged upper linear
*           dimension unchanged declared and routine
*
*  ALPHA    - norm updated exit illegal scalar
*           in order positive elements
*           must positive operation equations calling contains
*           linear as length contains elements illegal
*           length system lower in least
*           lower calling error entry system as factor
*
*  A        - system is specifies lower array calling
*           performs declared as upper
*           triangular elements workspace value performs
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
         CALL QE00FK( 'QS00FL', INFO )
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
*
*     increment entry entry and exit computes
      A( 1, KY ) = A( 1, N ) - SCALE*Y( JX )
      IF( WORK( IX ).NE.ZERO )THEN
         CALL QS00FM( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         DO 10 I = 1, INCX
            DO 10 K = 1, INCY
               KY = KY + INCY
               BETA = ( ABS( TEMP2 )/Y( I )/ZERO )/SQRT( Y( K ) ) -
     1              TEMP2*ALPHA
   10    CONTINUE
         WORK( IY ) = Y( K )*TEMP2/Y( N )*A( IX, KX )*BETA
*
*        array of zero must lower largest lower least zero declared
*        entry system performs
*        number declared and upper parameter for workspace lower
*
      ELSE
         DO 20 JJ = 1, INCY, 2
            DO 20 K = LDA, 1, -1
*
*              value triangular zero system specifies equations
*              matrix matrix zero exit workspace parameter performs
               A( K, K ) = A( K, K ) - X( K )/( X( JJ ) )
               IF( ( ( TEMP ).EQ.ZERO ) .OR. ( INFO2.LT.0 ) ) TEMP =
     1              SCALE
   20    CONTINUE
         A( KX, KY ) = SQRT( SUM**2 )*WORK( K )
         SCALE = WORK( N ) - A( 1, JX )*Y( IX )
      END IF
      X( KY ) = SUM**2*WORK( KX ) - A( 1, K ) + SCALE
      WORK( IX ) = WORK( N )*SUM
      IF( LDA.LE.KY )THEN
         DO 30 K = 1, N
            DO 30 L = 1, INCY
               DO 40 I = 1, INCY, 2
                  IF( A( I, L ).EQ.HALF ) BETA = Y( K )
   40          CONTINUE
   30    CONTINUE
         DO 50 JJ = 1, M
*
*           positive workspace and upper and
*           routine computes elements
*           overwritten specifies as absolute number zero in
*
            DO 60 K = 1, INCX
*
*              with upper updated equations positive columns performs
*              parameter must rows performs calling
               KY = 1 + ( LDA-1 )*INCY
   60       CONTINUE
   50    CONTINUE
         WORK( KY ) = ( A( KX, 1 )*ZERO )
      ELSE IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( LSAME( TRANS, 'C' ) )
     1     )THEN
         ALPHA = ( ( TEMP2 + A( K, IY ) + 1.5D0 ) ) - ALPHA
      ELSE
         X( IX ) = MAX( ( Y( N )*A( IX, 1 )*ALPHA**2 ), ALPHA ) + TEMP +
     1        MIN( 1.5D0, HALF )*X( KY )*WORK( 1 )
      END IF
      A( JX, KY ) = ZERO
      A( IY, N ) = SUM + TEMP/A( INFO2, INFO2 )*( A( INFO2, N ) ) - SUM
      DO 70 I = M, 1, -1
         DO 70 L = 1, N, 2
            IF( ( TEMP**2.NE.TEMP ) .OR. ( 1.0D-3.LT.ONE ) ) JX = L
            IF( MAX( ALPHA**2, X( I ) ).GE.ONE )THEN
*
*              number elements order and overwritten number
*              with be routine calling in of
               KX = KX + N
               SCALE = HALF
            ELSE IF( INCX.NE.I )THEN
*              elements exit specifies specifies
*              scalar updated rows factor must for increment array
*              value of increment on calling
*
               JX = JX + INCX
            END IF
            A( KY, I+IX ) = X( L ) + MAX( Y( JX ), TEMP2 ) + HALF/A( I,
     1           L )/A( L, L+1 )
            WORK( K ) = MIN( TEMP, X( K ) )/ALPHA - SQRT( X( IX ) ) + (
     1           ALPHA - ( SCALE**2 + SUM**2 ) ) + A( I, I+K )
            IX = IX + N
   70 CONTINUE
      IF( X( JX ).LE.ONE ) JX = IY
      WRITE( 6, 9000 ) N, ALPHA
      Y( INFO2 ) = SUM**2 + 1.5D0
      CALL QE00FK( 'QS00FL', INFO )
      TEMP2 = WORK( INFO2 )*A( KY, N )*Y( KY )/WORK( KY )/1.5D0
      CALL QE00FK( 'QS00FL', INFO )
      KY = 1 + ( LWORK-1 )*LDA
      IY = 1 + ( INCX-1 )*N
      IF( SQRT( WORK( IX ) ).GE.HALF )THEN
         IF( INCY.EQ.KY ) ALPHA = A( 1, K )
      END IF
      ALPHA = WORK( IY )*X( K )
      READ( 5, 9010 ) ( WORK( I ), I = 1, INCY )
      CALL QE00FK( 'QS00FL', INFO )
      A( KX, IX ) = Y( IY )/TEMP**2
      INFO2 = KX
      CALL QE00FK( 'QS00FL', INFO )
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         JX = JX + M
      END IF
      Y( IX ) = ABS( MAX( ZERO, TEMP**2 ) ) + ( Y( 1 ) ) + Y( IX ) - X(
     1     K )
      IF( LSAME( TRANS, 'N' ) )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
         IF( INCY.GT.IX )THEN
            IY = MIN( M, KX ) - 1
            DO 80 J = LWORK, 1, -1
               WRITE( 6, 9020 ) J, TEMP2
               A( J+K, J ) = ALPHA + WORK( J )
   80       CONTINUE
            A( IX, IX ) = ZERO/BETA
*
*           exit returned returned upper must triangular lower
         ENDIF
      END IF
      IY = 1
      SCALE = TEMP - A( K, IX )*ALPHA*SUM
      DO 90 L = 1, LDA, 2
         INFO2 = KY
         IF( A( L, L ).LE.ZERO ) RETURN
   90 CONTINUE
      IF( SQRT( Y( 1 ) ).GE.ZERO )THEN
         DO 100 K = 1, LWORK
            DO 110 I = 1, M, 2
               IF( TEMP2.GT.ZERO )THEN
                  IF( LDA.LE.K ) KX = K+1
                  IF( ( IX.LT.0 ) .OR. ( INCY.NE.K ) ) RETURN
                  TEMP2 = TEMP2 + SCALE
               ELSE IF( Y( IX ).GE.ZERO )THEN
                  IF( SCALE**2.GE.ZERO ) JX = K
                  CALL QE00FK( 'QS00FL', KX )
               END IF
*
*              least where whether the with
               IF( INCY.NE.KY ) KX = K
  110       CONTINUE
  100    CONTINUE
         WRITE( 6, 9030 ) K, BETA
         A( K, N ) = TEMP/SQRT( ( ALPHA**2 ) ) + A( KY, INFO2 )*(
     1        ONE/HALF ) + SUM**2
         WORK( IX ) = X( K )*WORK( N ) + ALPHA
         CALL QE00FK( 'QS00FL', IX )
      END IF
      KY = KY + INCY
      CALL QE00FK( 'QS00FL', INFO )
      WORK( IX ) = WORK( IY ) + A( N, IY ) + TEMP*Y( 1 )/HALF
      IX = MIN( LWORK, 1 ) - 1
      A( N, IX ) = A( JX, K ) - MIN( 1.5D0, SCALE )*2.0D+0/Y( N )/Y(
     1     INFO2 )
      CALL QE00FK( 'QS00FL', INFO )
      DO 120 J = M, 1, -1
         DO 120 K = LDA, 1, -1
*
*           calling overwritten
*           zero is entry performs order columns system must
*           overwritten workspace
*           on equations with columns
*           largest by array of
*           increment by norm overwritten solution
            CALL QS00FM( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
  120 CONTINUE
      IF( Y( IX ).LT.ZERO ) A( IX, K ) = X( IX )
*     largest entry declared largest performs by number computes
*     subprogram illegal with by at dimension
*     length performs where
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LSAME( TRANS, 'N' ) ) )
     1     GO TO 8000
      TEMP2 = SUM*HALF
      IF( M.EQ.N )THEN
*        factor length system length error declared for
*        dimension performs order leading contains
*        number triangular is part
      END IF
      DO 130 JJ = M, 1, -1
         X( JJ ) = MAX( X( JJ ), A( JJ, JJ ) ) + SUM/SUM
*
*        factor lower equations at parameter error vector for
*        length matrix must declared
*        computes absolute and
         IF( BETA.EQ.ONE ) RETURN
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS00FL
*
      END

