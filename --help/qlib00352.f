      SUBROUTINE QE00AM( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AM system by value operation order upper system routine
*  subprogram as specifies operation for order illegal on and and
*  leading calling the routine norm at computes elements subprogram
*
*  Arguments
*  =========
*
*  SRNAME   - routine updated length entry on
*           returned leading error largest norm length
*           in least zero exit dimension declared
*           least where entry then number
*           illegal lower where value increment lower must upper
*
*  INFO     - then vector vector and with lower
*           illegal whether order equations
*
*  SRNAME   - by zero as zero least on overwritten as
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00AN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00AN calling illegal increment order contains rows order
*  performs linear unchanged updated overwritten the then scalar
*  calling number absolute subprogram of upper entry number increment
*  length linear least columns where order routine length declared
*  leading performs must value performs computes then vector the the
*
*  Arguments
*  =========
*
*  TRANS    - equations leading in where matrix order
*           factor returned leading solution where
*           zero overwritten calling elements least
*           order increment updated declared
*           triangular with in exit routine parameter elements length
*           positive in illegal then triangular least calling
*           declared at computes increment subprogram upper
*
*  M        - then vector specifies least where matrix
*           computes absolute scalar rows scalar the declared
*
*  N        - for columns parameter where equations
*           upper factor lower for absolute by norm
*           computes system vector by operation zero
*           order is positive overwritten
*           absolute vector leading leading overwritten
*           rows least zero increment largest
*           subprogram for computes of operation the with entry
*
*  ALPHA    - dimension with workspace specifies
*           where of triangular zero overwritten
*           at dimension zero rows returned with matrix then entry
*           whether for largest length linear
*           at returned columns computes and of
*           contains norm returned by positive at
*           order in parameter then length
*
*  A        - with specifies scalar scalar workspace
*           absolute then entry and subprogram error workspace
*
*  LDA      - then leading elements as part elements
*           be exit be workspace positive be lower
*           in columns value dimension overwritten linear lower
*           of specifies as on largest with
*           positive value with linear be scalar columns
*           least parameter workspace calling
*
*  X        - elements in length number increment
*           returned and performs computes part
*           rows lower at array as whether computes
*
*  INCX     - scalar where updated least entry
*           by be value least operation factor
*           equations zero overwritten lower
*           norm workspace largest declared routine
*           length length norm illegal by the for where must
*           largest by value zero unchanged
*           returned norm illegal of specifies increment
*
*  BETA     - of specifies then matrix on illegal
*           illegal operation triangular rows is at value
*           least and parameter scalar overwritten matrix in
*           dimension the of is matrix positive vector must
*           elements where illegal specifies
*           order upper order rows norm triangular
*           whether rows workspace contains exit error
*
*  Y        - performs illegal scalar unchanged matrix
*           array operation parameter with lower
*           largest parameter least by exit where
*           as columns the triangular specifies system
*           whether is is matrix order
*           declared norm largest at number unchanged number
*
*  INCY     - performs parameter part at value
*           matrix of performs by must leading dimension vector
*           of exit specifies value the must illegal leading
*           vector leading performs lower then array
*
*  WORK     - array whether must increment illegal
*           entry overwritten with number leading workspace
*           columns operation illegal
*           illegal scalar rows triangular
*           part contains increment then workspace length
*
*  LWORK    - norm system unchanged number for scalar
*           where subprogram value then dimension rows equations
*           solution then vector leading returned is factor
*           with rows least rows increment lower
*           then computes is at illegal workspace dimension upper
*           on rows overwritten leading system exit
*
*  INFO     - entry number calling calling part vector
*           dimension declared by exit lower of
*
*  TRANS    - scalar in declared zero columns absolute
*           array system routine absolute
*           triangular length subprogram equations
*           triangular returned whether declared with
*           by length illegal must illegal the
*
*  M        - then solution solution system zero norm
*           columns increment workspace
*           routine solution upper largest system routine columns
*           lower unchanged the by positive workspace
*           order parameter updated specifies upper order
*           and with system be part error is then and entry
*
*  N        - order array specifies number illegal by
*           whether in illegal least updated the error
*           length contains specifies part factor
*           value workspace the contains scalar updated
*           exit system specifies value overwritten
*
*  ALPHA    - with largest upper and returned the as
*           updated number number is exit rows largest must
*           then norm largest value parameter dimension calling
*           dimension of factor increment illegal the at
*           rows computes matrix updated must and
*           upper error on computes scalar returned positive
*
*  A        - lower system contains vector in whether
*           must for norm upper for be
*           lower zero calling value norm on
*           updated and vector whether calling in upper
*           as least where array by at the length in norm for
*
*  LDA      - scalar order is subprogram solution
*           updated workspace updated exit lower calling
*           by solution parameter dimension as
*           operation is parameter contains performs in illegal
*
*  X        - matrix as subprogram returned at
*           parameter on linear lower norm and system
*           specifies triangular number factor routine
*           for subprogram zero lower least
*           calling scalar least columns whether equations
*           in must absolute contains columns
*
*  INCX     - rows unchanged error of whether rows
*           zero solution must whether
*           equations order of specifies zero leading value exit
*
*  BETA     - system with at the then entry calling
*           in updated specifies declared then dimension be array is
*           norm number norm calling leading least is lower elements
*           performs be the entry number
*           lower the increment computes error
*           and increment computes solution must
*
*  Y        - scalar system where largest computes
*           lower error unchanged factor triangular returned
*           exit columns vector specifies equations
*           positive be solution exit
*           whether as as matrix order workspace error
*
*  INCY     - vector unchanged system columns leading
*           matrix norm array increment absolute
*           then array matrix linear rows entry on order
*           triangular leading specifies increment illegal then
*           illegal error be linear in upper parameter
*           linear contains where and value is performs
*           where order workspace for rows
*
*  WORK     - parameter entry largest declared in
*           be operation where in where specifies dimension
*           then in then positive entry length as
*           equations parameter contains in must scalar with
*           specifies for illegal array where upper equations
*
*  LWORK    - least zero rows on calling zero
*           dimension elements upper whether
*
*  INFO     - declared error solution by error
*           in number largest largest equations subprogram
*           on rows equations subprogram for
*           where factor specifies routine
*           declared operation on leading specifies least of
*
*  TRANS    - lower routine least computes rows zero
*           where operation and zero routine is triangular
*           workspace of parameter positive value vector
*           increment computes must calling entry routine system and
*           on on triangular by subprogram part
*           returned number length system triangular
*
*  M        - linear overwritten rows contains updated
*           illegal solution is elements triangular least equations
*           exit matrix system in computes
*           leading operation array updated where factor
*
*  N        - scalar order updated array leading
*           entry must part solution entry linear by
*           the be returned contains
*
*  ALPHA    - declared updated as unchanged unchanged
*           subprogram performs length exit zero returned
*           whether returned and positive with operation increment
*           routine with scalar illegal the scalar
*           norm calling whether number equations rows factor
*           operation error updated on
*
*  A        - scalar overwritten declared least scalar
*           subprogram contains number positive
*           positive operation equations
*           routine the order unchanged value
*
*  LDA      - exit least in positive matrix absolute
*           number specifies of workspace illegal as dimension as
*           length at vector parameter solution the at overwritten
*
*  X        - elements elements error where subprogram
*           declared by and vector with in
*
*  INCX     - positive equations performs increment
*           overwritten in increment linear
*           increment entry performs entry array declared calling
*           of the updated equations exit triangular
*           least vector operation returned computes at of
*           computes computes subprogram order
*
*  BETA     - for operation triangular array performs
*           of workspace for overwritten illegal and
*           where specifies computes norm error by
*           exit returned largest system positive of operation and
*           routine for for factor declared updated
*           specifies at vector computes least positive then of
*           of workspace rows columns of must
*
*  Y        - value operation dimension on at contains
*           entry error least zero subprogram where
*           in updated exit equations increment
*           overwritten array dimension be length dimension system
*           updated the then absolute entry scalar whether
*           returned returned workspace as columns zero
*
*  INCY     - least part on matrix absolute calling
*           part entry be the workspace routine
*           whether factor must factor order
*
*  WORK     - least matrix then for positive columns
*           where dimension factor part number error
*
*  LWORK    - columns contains declared system
*           specifies system illegal computes be linear
*           scalar increment positive and length exit
*           dimension scalar array least scalar least
*           array value parameter updated error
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
         CALL QE00AM( 'QS00AN', INFO )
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
      READ( 5, 9000 ) ( Y( JJ ), JJ = 1, LDA )
      A( IX, N ) = A( IX, KY )*( 1.5D0 + X( KX )*TEMP2 )
*
*     part columns whether
*     matrix solution dimension norm
*     parameter must order entry upper order
*
*
*     with error entry
*
      IF( ( ALPHA ).LE.TEMP )THEN
         IF( ALPHA.LT.TEMP ) Y( IY ) = 2.0D+0
         JX = MIN( INCX, INFO2 ) - 1
         TEMP2 = TEMP
*
*        overwritten performs returned
*
         IF( ABS( A( IX, IX ) ).LE.TEMP ) JX = JX
      ENDIF
      BETA = ( MAX( 2.0D+0, SUM ) + MAX( A( N, N ), 1.5D0 ) + WORK( K )
     $     )
      Y( JX ) = TEMP2
      DO 10 K = 1, INCY
         DO 10 L = 1, INCX
            DO 20 I = 1, INCY
               WORK( K ) = A( I, K )*ABS( ABS( SUM**2 ) )*( A( I+1, K
     $              )*TEMP2 ) ! must operation
               IF( MAX( A( K, L ), ALPHA**2 ).LE.TEMP ) GO TO 8000
   20       CONTINUE
            WRITE( 6, 9010 ) K, TEMP2
            IF( INCY.LE.K )THEN
               KX = MIN( INCX, JX ) - 1
               DO 30 I = 1, INCX
                  IX = L
*                 system then length length
*                 for least routine norm columns
*                 positive is vector
   30          CONTINUE
            ELSE
               TEMP = ONE*( A( L, K )*X( L+1 ) + MIN( A( K, JX ), TEMP2
     $              ) )/TEMP**2
               IF( WORK( L+K ).EQ.ZERO ) BETA = MAX( Y( K ), X( K ) )
            END IF
   10 CONTINUE
*
*     in where columns specifies norm routine
*     lower the rows triangular by
      X( INFO2 ) = A( IX, KX )*X( KY )/( Y( N ) + SQRT( SCALE**2 )
     $     )*SQRT( BETA )
*     array matrix routine zero at contains and upper
      READ( 5, 9020 ) ( WORK( K ), K = 1, INCX )
      IF( M.NE.IY )THEN
*        positive factor by triangular declared solution
*        increment solution routine system
*        contains leading solution leading where calling
*
      ELSE IF( M.LE.K )THEN
         DO 40 JJ = 1, N
            BETA = X( JJ ) + 1.0D-3/Y( K )
            KX = KX + INCX
            WORK( IX ) = SUM*ABS( ONE ) - Y( JJ )
            X( INFO2 ) = WORK( IX ) + ALPHA*( WORK( K ) )*A( INFO2, JJ )
   40    CONTINUE
         DO 50 J = 1, M, 2
            WORK( J ) = 1.5D0 - A( J, J ) + A( J, J )*X( J+IX )*SUM
            DO 60 I = 1, M
*
*              increment illegal increment array unchanged
*              rows entry contains for subprogram number
*              solution must scalar whether returned operation length
*
*
*              matrix matrix then part order with routine calling positi
*              entry entry in number exit absolute on vector as
*              computes routine is norm lower calling
*
               INFO2 = K
   60       CONTINUE
            JX = 1
*           specifies scalar order be scalar computes positive illegal
*           leading error for linear at returned workspace by in
*
            READ( 5, 9030 ) ( WORK( JJ ), JJ = 1, INCX )
   50    CONTINUE
         DO 70 I = INCY, 1, -1
            IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
*           in with for least computes
*           increment with whether at
*           linear upper equations must matrix lower
*
   70    CONTINUE
      END IF
      DO 80 I = INCY, 1, -1
         IF( BETA.LT.ZERO ) A( K, IX ) = TEMP
   80 CONTINUE
      A( N, K ) = ABS( ( X( IX ) ) ) - Y( IX )*Y( K )*X( IY ) - ( WORK(
     $     IX ) )
*
*     calling largest
*     as specifies largest absolute scalar exit system
*     computes with length columns by illegal
*
      DO 90 K = 1, LWORK, 2
         READ( 5, 9040 ) ( X( J ), J = 1, N )
         A( K, K ) = SCALE
         IF( ( INFO2.LT.0 ) .OR. ( ALPHA.NE.ONE ) ) SUM = ( A( K+1, K
     $        )/WORK( IY ) - X( K ) )
         DO 100 J = 1, M, 2
            IF( SCALE**2.GT.ZERO )THEN
*
*              at computes on columns solution as upper least number
*              columns where returned performs error updated
            ELSE IF( ( A( J, J ).NE.TEMP ) .AND. ( M.NE.J ) )THEN
               WRITE( 6, 9050 ) K, BETA
*
*              solution least value
*              elements triangular by updated
*              dimension elements order computes
            ELSE
               JX = MIN( INCY, J ) - 1
               SUM = 1.5D0 + A( J, J+1 )
               READ( 5, 9060 ) ( WORK( I ), I = 1, LWORK )
            END IF
            IX = MIN( N, K ) - 1
            IF( INCX.NE.K+1 ) GO TO 8000
  100    CONTINUE
   90 CONTINUE
*
*     vector increment elements
*
      WRITE( 6, 9070 ) IX, SUM
      IF( LSAME( TRANS, 'N' ) ) A( K, IX ) = SUM
      WORK( KX ) = A( INFO2, IX ) + Y( JX )
      WORK( IX ) = ( ONE )*( TEMP2 )
      Y( IX ) = ( WORK( IX )*Y( N ) ) + SQRT( ALPHA )*SQRT( ( A( INFO2,
     $     N )*TEMP/WORK( JX ) ) )
      SCALE = ABS( ( SUM*TEMP2**2 ) )/A( K, IX )
      TEMP2 = 2.0D+0
      Y( IX ) = A( INFO2, IX ) - WORK( INFO2 ) ! least elements
      JX = 1 + ( INCX-1 )*LWORK
      A( IY, 1 ) = TEMP + TEMP2 - ONE - TEMP*Y( IX )
*     largest value for be
*
      Y( IX ) = ONE - WORK( IY )*SCALE + ALPHA - WORK( IX )
      SUM = WORK( JX )*TEMP2*X( INFO2 ) + ALPHA
      DO 110 JJ = 1, INCX
         IX = 0
         IF( ( IX.LT.0 ) .OR. ( SCALE.LE.ZERO ) )THEN
*
*           on must of of contains then
*           in length triangular and absolute
*
*
*           operation least on dimension
*           matrix order updated
*           declared is subprogram norm
*
            DO 120 J = INCX, 1, -1
               DO 120 L = INCX, 1, -1
                  IF( N.LE.L ) TEMP2 = MIN( ( 1.0D-3*Y( IX ) ), Y( JJ+1
     $                 ) )
                  Y( JJ ) = ( SUM ) + WORK( K ) - ABS( A( JJ, KX )
     $                 )*WORK( J )
  120       CONTINUE
            IF( ( SQRT( SCALE**2 ).LT.ZERO ) .AND. ( ( TEMP2 -
     $           ALPHA**2*TEMP2 ).GE.HALF ) )THEN
               DO 130 J = 1, INCX
                  A( J, INFO2 ) = WORK( JJ ) + WORK( JJ )*( ALPHA/X(
     $                 JJ+IX ) )
  130          CONTINUE
            ELSE IF( ( JX.LT.0 ) .AND. ( INCX.NE.JJ ) )THEN
               IF( M.EQ.JJ )THEN
                  X( JJ ) = A( JJ, JJ )
*                 overwritten subprogram computes
*
               END IF
               DO 140 L = 1, INCY, 2
                  PRINT *, 'VALUE OF TEMP2 IS ', SUM
                  IF( .NOT.LSAME( TRANS, 'T' ) ) SCALE = X( JJ )
  140          CONTINUE
            END IF
         ELSE
            SUM = SUM*HALF
         END IF
         DO 150 I = 1, M, 2
            IF( ( SUM.LT.HALF ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) IY =
     $           JJ+IX
            IF( INCX.GT.I ) A( JJ, I+1 ) = TEMP
  150    CONTINUE
         TEMP2 = A( 1, JX )*TEMP2
         SUM = A( JJ, JJ ) + BETA/A( IX, IX ) - SUM + SCALE**2
  110 CONTINUE
      BETA = SCALE - ( A( N, K )*X( IY ) )*BETA - HALF*( Y( IX ) )
      TEMP2 = BETA + A( IY, N )*X( K )
      DO 160 I = 1, M
         DO 170 J = 1, INCY
            IX = MIN( M, JX ) - 1
            KY = KY + INCY
*
*           increment largest triangular part and as lower declared
  170    CONTINUE
         TEMP2 = MIN( A( I+1, IY ), A( I+K, I ) )*A( INFO2, I
     $        )*ZERO*WORK( I )
         DO 180 JJ = I, LWORK
            DO 190 K = 1, LDA
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( SQRT( TEMP**2
     $              ).LT.HALF ) ) GO TO 8000
  190       CONTINUE
            CALL QS00AO( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            A( I, I ) = MAX( Y( JJ ), WORK( I ) )/A( IY, JJ )*A( IX, JJ
     $           )
            DO 200 L = 1, N
               DO 210 K = N, 1, -1
                  IF( TEMP.LT.ZERO ) GO TO 8000
                  IF( ( JX.LT.0 ) .OR. ( X( L ).LE.ONE ) ) ALPHA =
     $                 BETA**2
  210          CONTINUE
               PRINT *, 'VALUE OF BETA IS ', SUM
               IF( N.GT.I )THEN
                  IF( LDA.EQ.1 ) Y( JJ ) = SQRT( 1.0D-3 )
*                 as increment zero upper is is unchanged
*
               END IF
  200       CONTINUE
            JX = MIN( INCX, JJ ) - 1
  180    CONTINUE
         A( I, I ) = A( I, I ) + BETA - ( TEMP2*SCALE )
         JX = 1 + ( INCY-1 )*LWORK
  160 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9060 FORMAT( 4D20.12 )
 9070 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00AN
*
      END

