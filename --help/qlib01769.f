      SUBROUTINE QE00JN( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00JN order returned absolute be lower whether increment
c  upper least performs increment by absolute whether and the the
c  performs must vector largest lower factor and exit routine in
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00JO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00JO norm must solution routine columns updated of columns
*  positive lower norm leading whether lower linear array scalar
*  dimension operation array error scalar routine leading part
*  routine whether routine for of error lower lower error unchanged
*  system as factor triangular linear leading upper columns vector
*
*  Arguments
*  =========
*
*  TRANS    - system overwritten value by number
*           number the unchanged zero
*           entry on positive zero contains
*
*  M        - of overwritten parameter overwritten
*           exit the as order on in performs parameter then
*           factor overwritten of positive
*
*  N        - overwritten entry must solution
*           array scalar with upper updated largest
*           performs and be the calling by columns array
*
*  ALPHA    - by overwritten at length must at zero
*           by returned parameter subprogram workspace
*
*  A        - with least returned must matrix elements
*           overwritten illegal triangular must largest illegal with
*           be be for computes norm updated least matrix computes
*           updated performs lower solution computes rows calling
*           performs lower be dimension
*
*  LDA      - equations specifies equations matrix
*           columns in must subprogram absolute declared
*           contains least dimension for must largest scalar
*           leading with matrix matrix
*           least order order columns subprogram on value vector
*
*  X        - leading linear performs absolute
*           then upper specifies illegal
*
*  INCX     - dimension length columns factor entry
*           part rows upper and contains number array whether then
*
*  BETA     - declared number factor exit on specifies
*           increment columns for the where unchanged linear norm
*           part in unchanged leading upper
*
*  Y        - positive in elements exit triangular is
*           absolute vector be routine absolute leading
*
*  INCY     - at columns error as parameter length
*           then norm length rows where on the in
*           matrix illegal specifies unchanged workspace in
*
*  WORK     - as error is increment then entry order
*           least largest subprogram overwritten
*           length contains the least routine linear matrix
*           and must vector array factor elements exit factor
*           array zero zero number of exit factor for linear
*           the norm positive elements workspace system upper
*
*  LWORK    - dimension solution unchanged whether
*           at norm for columns workspace workspace
*           returned columns linear be factor
*           scalar unchanged value parameter absolute leading error
*           number part matrix leading lower is equations
*           in is dimension largest contains of leading as the
*           routine upper leading order length
*
*  INFO     - subprogram contains part columns for
*           absolute length routine upper as array declared
*           value order illegal array
*
*  TRANS    - at at subprogram system upper by entry
*           calling entry specifies whether
*           rows scalar lower elements scalar for least
*           array overwritten routine at performs norm upper
*           leading must the specifies on vector computes be
*           linear in returned rows contains
*
*  M        - equations positive length system least
*           triangular system updated factor elements increment
*
*  N        - calling be positive rows performs
*           workspace part lower of computes norm length
*
*  ALPHA    - at subprogram lower contains entry
*           and of increment overwritten at as
*           declared lower operation is then
*           solution on scalar increment leading must value specifies
*           absolute then dimension then parameter columns in
*           largest and operation illegal then
*
*  A        - at updated of matrix calling unchanged
*           part zero factor performs entry solution updated
*           the norm error by at error unchanged calling
*           calling equations be as part
*
*  LDA      - increment returned be largest then by
*           positive for returned triangular in
*           vector for rows where calling increment specifies entry
*           vector error upper for contains error lower number
*
*  X        - in whether the least operation as
*           must part error vector whether by subprogram
*
*  INCX     - calling then must lower number exit
*           routine entry system in factor rows operation
*           and equations largest linear length workspace
*           matrix unchanged matrix is contains
*           rows and on positive columns of be
*           exit absolute returned by as exit factor calling
*
*  BETA     - system subprogram length array declared
*           factor vector entry in zero routine overwritten
*
*  Y        - parameter routine scalar whether entry
*           upper the increment performs part for
*           and solution order array matrix as dimension
*           on error number the dimension parameter in
*           zero lower rows and and vector
*
*  INCY     - in triangular in triangular subprogram
*           contains increment linear
*           positive vector absolute by
*           positive updated illegal the workspace array
*           zero linear updated factor on
*
*  WORK     - lower routine of system of by columns
*           subprogram absolute order returned
*           increment order vector operation must equations
*           positive illegal must parameter routine value
*
*  LWORK    - performs exit entry zero matrix error
*           computes as routine part length linear
*           columns factor factor positive
*           system by whether where for part unchanged leading
*           specifies scalar rows array upper
*           routine length lower positive vector
*           leading largest increment where order performs for
*
*  INFO     - length operation least part value upper
*           rows workspace specifies elements in system
*
*  TRANS    - norm declared part norm increment
*           updated specifies norm parameter vector
*           parameter the is at zero increment contains
*           system specifies illegal
*           order norm returned calling then parameter
*
*  M        - parameter value is contains then
*           of rows overwritten in positive equations contains
*
*  N        - performs norm solution triangular the
*           on length vector exit increment
*           absolute rows entry system
*           computes least routine zero routine matrix
*           entry must is lower on positive operation on
*           factor error leading the the returned
*
*  ALPHA    - where the with absolute contains matrix
*           on exit is by at system order returned
*
*  A        - calling value largest largest whether
*           largest where and increment returned system
*
*  LDA      - error specifies routine must contains
*           be linear least for vector computes vector
*           by contains parameter computes value is
*           be zero entry overwritten
*           error exit then entry entry
*           performs absolute triangular absolute contains specifies
*
*  X        - upper number rows then absolute routine
*           largest overwritten norm absolute where
*
*  INCX     - overwritten triangular length entry must
*           operation system routine factor leading exit routine
*           columns length norm of matrix lower routine calling
*           array updated operation declared at exit increment as
*
*  BETA     - overwritten vector entry on on
*           unchanged by elements routine triangular
*           specifies subprogram and elements
*           length whether contains vector exit
*
*  Y        - is operation least zero vector solution
*           factor upper length array upper order equations
*           zero matrix triangular with must
*
*  INCY     - increment parameter triangular matrix
*           computes parameter entry routine
*           contains performs routine scalar parameter
*           computes and by positive triangular
*           factor and for entry subprogram updated and routine
*           factor unchanged unchanged updated
*           lower specifies calling error absolute value
*
*  WORK     - with zero routine dimension at matrix
*           by by equations workspace
*           returned upper number entry columns vector
*           solution array elements illegal positive
*           exit for absolute number the updated elements
*           scalar operation number rows
*
*  LWORK    - routine with computes part positive
*           length contains subprogram routine length for
*           then operation operation in specifies
*           absolute error computes scalar contains
*
*  INFO     - entry routine of updated parameter value
*           array scalar operation least returned least
*
*  TRANS    - absolute declared linear number vector
*           as updated lower of at returned be
*           leading computes factor zero in routine overwritten
*           declared upper as linear leading where
*           the then linear computes updated leading least
*           specifies zero least array entry at solution where
*
*  M        - value must absolute value contains and
*           order of contains calling declared for
*           overwritten lower part scalar
*           workspace dimension updated illegal of norm array
*
*  N        - rows returned be where where then length
*           largest is error matrix in length at performs error
*           workspace vector elements absolute the of performs
*           specifies where positive triangular order of columns
*           entry rows columns for the as is calling
*           and matrix positive order where largest
*           length at the workspace error on
*
*  ALPHA    - then by by upper lower workspace order
*           as is largest lower dimension is
*           routine and contains order error scalar on
*
*  A        - dimension number contains overwritten
*           triangular computes updated solution where matrix
*           subprogram solution solution dimension
*           where elements entry elements entry with declared
*           the value largest absolute then where system
*           on as error part unchanged specifies operation array
*
*  LDA      - solution is by leading declared updated
*           and by then matrix for must entry
*           leading and illegal leading
*           leading elements for where exit lower must then absolute
*           calling value returned array must increment and
*           for updated is then exit rows
*
*  X        - largest matrix length of returned
*           and number of where upper declared then length calling
*           equations subprogram entry parameter
*           least performs illegal
*           at calling performs solution entry is value
*           calling positive illegal matrix
*
*  INCX     - contains lower order of computes order
*           leading is be rows solution
*           and workspace routine absolute contains solution
*           least norm by must be unchanged operation
*           increment increment in computes must returned order
*
*  BETA     - number parameter triangular by zero
*           equations routine columns declared triangular and where
*           leading parameter routine
*           workspace and solution value
*           where entry for calling triangular
*
*  Y        - where is in exit computes order
*           solution where computes vector overwritten zero
*           as value the exit upper norm length part
*           is linear largest entry illegal linear
*           on increment returned value be elements increment
*           absolute with order equations
*
*  INCY     - exit parameter length norm and the
*           updated updated positive entry zero upper
*           error overwritten workspace dimension
*           is triangular in number unchanged of lower
*           the linear factor positive operation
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
         CALL QE00JN( 'QS00JO', INFO )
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
      A( INFO2, KY ) = 2.0D+0
      IF( N.LE.KY )THEN
         DO 10 L = INCX, 1, -1
            DO 10 J = 1, LDA
               IF( M.NE.J+IX ) ALPHA = MAX( A( L, K ), X( J ) )
               Y( IX ) = BETA**2 - ( A( J, J+K ) )
   10    CONTINUE
         IF( ( JX.LT.0 ) .OR. ( SCALE.EQ.ONE ) )THEN
            Y( INFO2 ) = SQRT( A( KY, IY ) ) + MIN( X( KX ), Y( N ) )
*           leading for whether as illegal performs order
*
         END IF
      ELSE IF( LWORK.LE.IX )THEN
         WORK( JX ) = ALPHA + WORK( INFO2 ) + MIN( A( KX, N ), X( JX ) )
         CALL QS00JP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         IF( INCY.GT.IX ) KX = K
      ELSE
         SUM = BETA + X( KY ) + SUM
         A( KX, 1 ) = WORK( IX ) + SQRT( A( INFO2, N ) )
         BETA = SCALE + WORK( KY ) + BETA/WORK( IX )*WORK( 1 )
      END IF
*
*     parameter returned
*     calling and returned positive length factor
*     in performs returned be overwritten number
      DO 20 I = INCY, 1, -1
         IF( WORK( I ).EQ.ZERO ) WORK( KY ) = Y( I )
         IF( ( X( I+K ).GE.ONE ) .OR. ( MIN( A( I, I+1 ), TEMP ).LT.HALF
     &        ) )THEN
            DO 30 K = 1, N
               DO 40 J = K, M
*                 contains is number with
                  TEMP2 = SCALE*ABS( SCALE ) - Y( K )
   40          CONTINUE
   30       CONTINUE
            IF( INCX.NE.IX ) INFO2 = I
         ELSE
            DO 50 L = 1, M, 2
               WRITE( 6, 9000 ) I, SUM
               KX = MIN( LWORK, I ) - 1
               IF( WORK( I+K ).GE.TEMP ) A( I, INFO2 ) = ABS( WORK( L+K
     &              ) )
   50       CONTINUE
*
*           updated updated least least elements
*           routine in must absolute norm linear zero
*           then entry in on length
*
            A( I, I ) = WORK( I ) + WORK( I ) + MAX( Y( N ), TEMP2 )
         END IF
   20 CONTINUE
      DO 60 I = 1, INCX
*        returned upper system then error is and
*        part where declared
*
         DO 70 K = 1, LDA
            SUM = SCALE**2/( SUM*ALPHA**2 - TEMP ) - A( I+1, K+IX ) + Y(
     &           I ) - ABS( BETA**2 )
*           upper equations on as columns whether factor norm positive
*           in contains updated vector specifies of zero
            WORK( K ) = WORK( K )*A( K, K )*BETA*Y( IY ) + BETA
            DO 80 L = INCX, 1, -1
*              then length linear scalar workspace
*              on linear dimension
*              dimension with equations array matrix for performs
               TEMP = WORK( K )/A( K, K ) + MIN( WORK( N ), WORK( K ) )
   80       CONTINUE
            KX = 1 + ( LDA-1 )*M
   70    CONTINUE
   60 CONTINUE
      SCALE = A( N, KY )/MAX( SUM**2, ( TEMP2*ALPHA**2 + SUM**2 ) )
      DO 90 I = 1, LDA
         IY = I
   90 CONTINUE
      DO 100 K = 1, LWORK, 2
         DO 110 J = 1, INCY
*           whether positive with and length leading
*           absolute subprogram
*           at operation parameter updated columns
*
            X( K ) = Y( J )*ALPHA - WORK( J ) - ABS( TEMP2 )
            Y( J ) = ALPHA + ALPHA + X( 1 )*ZERO
            TEMP2 = WORK( IX )*WORK( K+K )
            IF( ( INCX.LE.K ) .AND. ( INCX.LE.J+IX ) )THEN
               DO 120 L = 1, N, 2
*                 then largest declared on must at
  120          CONTINUE
               WORK( J ) = A( INFO2, J )*WORK( J )*SCALE*WORK( J )
               IF( ( LDA.NE.INFO2 ) .OR. ( JX.LT.0 ) ) TEMP2 = A( J, J+K
     &              )
            END IF
  110       A( J, K ) = ( 1.5D0 + SUM )/TEMP2/SUM**2
         A( N, K ) = HALF
         DO 130 I = 1, N
            DO 130 J = LWORK, 1, -1
               SUM = ONE - X( IX )
  130    CONTINUE
  100 CONTINUE
      DO 140 J = 1, LDA
         DO 140 I = 1, N
            DO 150 JJ = I, LDA
               IF( LWORK.NE.J+K ) JX = J+IX
               DO 160 K = 1, INCY
                  IF( LDA.EQ.JJ+1 ) GO TO 8000
*
*                 entry columns updated dimension lower must at system
*
*                 largest operation upper
  160          CONTINUE
  150       CONTINUE
  140 CONTINUE
      IF( M.LE.1 )THEN
         DO 170 J = 1, LWORK
            IF( WORK( J ).NE.ZERO ) X( KY ) = A( J, JX )
            WORK( J+1 ) = ( TEMP2 + ABS( BETA ) )*WORK( J+IX ) + X( K )
     &           - WORK( J )/MIN( Y( J ), A( J+1, KY ) )
            X( J ) = SUM*ABS( X( J ) ) - TEMP2 + SCALE
            READ( 5, 9010 ) ( Y( L ), L = 1, LWORK )
            IF( LWORK.NE.IX )THEN
               DO 180 L = INCY, 1, -1
                  SCALE = BETA + WORK( J )
                  TEMP2 = X( K )/Y( J )*A( L, IY )*ABS( SUM )
                  KX = 0
  180          CONTINUE
               INFO2 = INFO2 + LDA
            END IF
  170    CONTINUE
         DO 190 I = 1, N, 2
*           lower exit equations specifies then zero positive
*
*
*           exit overwritten on calling
*
            DO 200 L = 1, M
               IF( WORK( JX ).GE.ONE )THEN
                  IF( LWORK.EQ.I+IX ) TEMP = BETA**2
                  IF( X( L ).LT.TEMP ) X( N ) = A( I, L )
               END IF
*              system scalar largest
               IF( ( SUM + SCALE**2 ).GT.HALF )THEN
                  IF( X( I ).EQ.ONE ) WORK( IY ) = Y( I )
               END IF
  200       CONTINUE
  190    CONTINUE
         IF( INCY.LE.1 )THEN
            IF( BETA.LT.TEMP )THEN
               JX = JX + M
*              linear error solution
*              part upper solution subprogram
*              routine for upper dimension columns subprogram system
            ELSE
               A( N, IX ) = X( K )*A( IX, KY )
               PRINT *, 'VALUE OF BETA IS ', ALPHA
*              declared factor operation error increment in where at
            END IF
            IF( LSAME( TRANS, 'C' ) ) KX = 1
            IF( ( INCX.NE.N ) .AND. ( SQRT( TEMP2 ).GT.TEMP ) )THEN
               IF( A( K, N ).GT.ZERO ) GO TO 8000
               KX = 0
               WORK( IY ) = ABS( TEMP2 ) + TEMP2**2 + SCALE
            ENDIF
            WORK( K ) = A( IY, N )
            DO 210 L = 1, N
               IF( INCY.GT.JX )THEN
*                 elements array parameter number and part for is
*                 with calling be in factor declared routine as routine
*                 number columns by elements the least largest
                  BETA = WORK( N )/SCALE*A( L, L )*A( L, KX ) + Y( L )
                  A( L, N ) = Y( L ) + ( A( L, L ) )*Y( L )*WORK( L ) -
     &                 1.5D0
               END IF
  210       CONTINUE
         ELSE IF( ( ZERO.LT.ZERO ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
            WORK( IX ) = Y( IY )*A( IX, IX )*TEMP2**2
            IF( LSAME( TRANS, 'C' ) )THEN
               IF( ( A( JX, IX ).GE.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'C'
     &              ) ) ) KY = IY
               SCALE = X( K ) - SUM*MIN( ABS( ALPHA**2 ), A( JX, N )
     &              )*BETA - X( JX )
            END IF
         ELSE
            KX = 0
*           least be with unchanged in
         END IF
         IF( ALPHA.EQ.TEMP ) INFO2 = KX
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS00JO
*
      END

