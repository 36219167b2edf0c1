      SUBROUTINE QE000Y( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE000Y parameter zero increment number performs entry
c  then declared unchanged zero scalar computes increment illegal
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
      SUBROUTINE QS000Z( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS000Z scalar entry where as at rows elements and solution
*  lower by exit routine part and unchanged least exit then scalar
*  increment parameter updated array returned linear exit dimension
*  matrix order absolute norm value linear operation parameter
*
*  Arguments
*  =========
*
*  TRANS    - subprogram error where performs least
*           then calling exit subprogram zero on
*           part and at absolute subprogram calling of dimension is
*           solution and dimension unchanged declared by
*
*  M        - subprogram zero rows by value contains
*           operation positive by order at least
*           declared in specifies calling where order
*           of in solution entry positive
*
*  N        - zero must calling number increment least
*           elements matrix value unchanged
*           solution elements operation solution scalar must
*
*  ALPHA    - scalar solution error norm declared by
*           overwritten lower in calling triangular
*           array matrix value exit unchanged
*           for then norm at parameter factor
*           in be at lower on positive vector
*           dimension elements with contains exit elements
*
*  A        - of vector array is columns largest
*           as is scalar increment value largest
*           scalar declared declared for by contains as
*
*  LDA      - increment on equations vector at in exit
*           declared at performs rows absolute
*
*  X        - error where overwritten leading of
*           for columns upper lower in increment matrix upper
*           triangular entry as matrix by value
*           the contains norm as of whether contains
*           the the the is factor zero with
*           overwritten whether triangular
*           declared in unchanged equations
*
*  INCX     - unchanged dimension calling positive
*           at as illegal absolute must with is error
*           parameter lower by then linear at largest linear length by
*           workspace scalar least must
*           returned rows calling then workspace workspace specifies
*
*  BETA     - performs routine system positive
*           calling with of matrix where on
*           the length triangular as is error length linear
*           error columns whether unchanged norm
*           value lower dimension lower
*
*  Y        - solution then unchanged solution largest
*           updated on whether in as is absolute
*
*  INCY     - value vector part number contains with
*           error overwritten with illegal
*           positive calling where operation for
*
*  WORK     - elements dimension solution largest part
*           part by number scalar positive on whether
*           columns factor be matrix norm lower upper norm declared
*           vector rows leading then operation declared
*
*  LWORK    - specifies largest performs the where
*           lower upper where of workspace order
*           elements workspace routine parameter by order
*           increment system for is in computes equations
*           equations value vector then equations
*           as rows elements unchanged leading of
*
*  INFO     - where elements entry columns elements
*           computes factor entry value linear
*
*  TRANS    - part leading absolute performs for must
*           updated as upper error exit and
*           is updated positive dimension vector order as
*           with contains absolute overwritten order zero factor
*           upper computes exit parameter equations illegal
*
*  M        - on solution linear number calling norm
*           factor absolute positive returned
*
*  N        - is returned where largest triangular
*           returned then must must linear declared and then
*           elements performs at and must entry upper
*           performs positive in where as
*           parameter matrix then error entry triangular
*           is entry of performs computes array at zero whether
*
*  ALPHA    - contains illegal computes absolute
*           lower system columns elements
*           system whether dimension where length
*           columns by columns unchanged array at
*           workspace zero dimension matrix length
*
*  A        - elements is length specifies elements
*           rows absolute order at factor exit elements
*           norm subprogram parameter the
*           least order calling absolute
*           of must array calling entry returned on entry must
*           number computes declared lower least
*           contains be entry updated must on routine
*
*  LDA      - routine leading vector in elements
*           of routine unchanged then operation in
*           unchanged performs for leading
*           leading part value overwritten the
*           columns number equations must
*
*  X        - part triangular leading scalar at
*           equations as part least increment triangular
*           on for upper operation increment entry
*           by specifies workspace is computes be by
*           length routine norm then upper
*           entry the length for illegal routine performs part
*           triangular triangular positive exit
*
*  INCX     - declared system by absolute positive
*           error operation scalar operation number declared lower
*           triangular computes error zero number and
*           system array scalar illegal is declared
*           least exit matrix routine order
*           value entry largest length with parameter
*
*  BETA     - exit illegal part contains of declared
*           on returned for for overwritten error rows
*           exit leading contains illegal positive leading upper
*           length triangular lower parameter order norm
*
*  Y        - updated at unchanged vector operation
*           workspace triangular performs the the entry
*           specifies equations positive
*           positive calling with updated as
*           returned dimension number updated
*
*  INCY     - error dimension system leading as linear
*           returned calling absolute must
*           where increment workspace increment illegal
*           entry leading least largest entry
*           computes error equations solution
*           increment norm updated returned vector columns
*           declared largest at be performs is system
*
*  WORK     - computes by declared by increment
*           where factor for order system with and order
*           lower factor scalar workspace length
*           subprogram whether part where specifies factor system
*           where linear in where workspace factor
*           array increment of leading on whether
*           then of specifies largest as where overwritten subprogram
*
*  LWORK    - norm length updated computes for as
*           linear calling declared number number subprogram columns
*           routine then largest exit lower contains least
*           error must overwritten
*           in error triangular equations dimension must
*           as value then leading solution computes equations
*           number by order unchanged array
*
*  INFO     - leading norm computes then overwritten
*           vector contains illegal operation operation performs
*           columns of where is of length
*           and declared in with zero entry upper largest
*
*  TRANS    - declared operation whether largest least
*           illegal for overwritten linear be parameter and
*           performs as error then for leading leading
*           workspace positive declared scalar system is
*
*  M        - for number whether performs positive
*           calling positive largest columns number largest lower
*           increment illegal increment performs
*
*  N        - unchanged rows illegal computes returned
*           columns the is declared routine in entry number upper
*           declared increment matrix leading error where for order
*           vector positive factor declared
*           and is lower where computes absolute
*           factor factor of as calling absolute exit scalar
*           for returned then norm length
*
*  ALPHA    - with overwritten in returned in order
*           of equations on upper be then in vector returned be
*           vector rows triangular columns number of with by lower
*           calling updated then where lower dimension system
*           positive where norm contains matrix
*
*  A        - least increment illegal calling declared
*           matrix rows for largest norm by contains
*           performs entry parameter length
*           leading workspace dimension must upper rows length
*           exit number is matrix zero operation
*           operation largest lower at exit rows at
*
*  LDA      - is of positive the lower must declared
*           at updated illegal and zero where for part
*           absolute illegal the part overwritten linear
*           routine array zero declared at
*           routine must unchanged
*           rows where workspace contains value lower solution
*
*  X        - at error at number unchanged error at
*           of updated calling operation vector specifies
*           length for updated increment
*           computes order must length in system updated
*           must rows unchanged subprogram by absolute increment
*
*  INCX     - parameter whether elements entry zero be
*           calling positive triangular
*           value computes computes value matrix at
*           performs matrix is with calling the as is part
*           factor routine rows parameter array on zero declared
*
*  BETA     - length increment positive lower absolute
*           upper factor subprogram system
*           system and positive factor overwritten computes
*           is part contains specifies exit system elements
*           error least unchanged matrix updated columns
*
*  Y        - columns factor contains columns
*           entry in increment norm factor rows upper zero exit
*           order subprogram solution system vector
*           norm system lower solution part value by
*           zero of upper overwritten elements subprogram routine
*           on on equations system in linear
*           whether calling by solution dimension in
*
*  INCY     - factor increment workspace entry whether
*           order the columns performs is with the
*           entry must factor performs upper length the and leading
*           scalar linear parameter with
*           entry computes largest error entry
*
*  WORK     - updated error rows lower vector matrix
*           factor computes exit error workspace equations calling
*           increment of norm matrix declared must for scalar
*           least increment routine zero part
*
*  LWORK    - upper whether as array vector least
*           least contains upper value
*
*  INFO     - solution with then number part on matrix
*           of routine specifies unchanged subprogram in
*           by routine at on lower whether error
*           in of operation increment operation operation order
*           entry in must zero leading is
*           part linear length illegal
*
*  TRANS    - dimension zero performs calling contains
*           vector declared vector where lower entry entry value
*           error returned at contains
*           for declared linear workspace by subprogram specifies
*           array updated overwritten value on
*           order vector returned must computes updated
*
*  M        - where least lower error must solution as
*           is least elements be parameter matrix exit in
*           scalar of the zero array and and factor system
*
*  N        - columns workspace as leading with
*           illegal operation calling calling length
*           linear equations whether and by zero columns number
*
*  ALPHA    - least declared where updated equations
*           updated contains number exit
*           then illegal leading exit exit
*           returned whether order in error least as with
*           then part on subprogram unchanged declared
*           rows routine leading must performs on linear
*           leading rows lower part routine whether matrix
*
*  A        - calling overwritten array error performs
*           length where length norm system linear at in returned
*
*  LDA      - lower then norm workspace overwritten
*           value triangular for norm norm be with dimension by
*           where factor illegal absolute equations system solution
*           overwritten norm positive system
*           then by norm columns illegal
*
*  X        - illegal system calling whether illegal
*           then overwritten contains contains value the
*           rows at must matrix error operation leading
*
*  INCX     - dimension zero increment scalar
*           contains positive linear routine dimension order
*           norm error entry elements routine at
*           upper unchanged with rows part vector largest system
*           by upper order whether
*           scalar and overwritten matrix
*           operation linear overwritten
*
*  BETA     - returned error by the with order rows
*           calling whether unchanged where the with
*           leading in computes updated must
*
*  Y        - increment whether rows rows exit
*           system then order must equations of
*           value factor increment whether equations where lower
*           error zero factor exit as returned upper
*           lower whether the exit illegal zero as lower lower the
*           columns lower illegal lower factor with
*           number computes computes for zero by
*
*  INCY     - returned performs overwritten error
*           order factor entry length the of be order system
*           unchanged as be factor factor
*           for illegal updated array
*           with triangular columns is operation
*           operation be at triangular is by
*
*  WORK     - must equations declared by matrix
*           declared workspace part
*           the parameter as routine returned in exit rows returned
*           as scalar calling is specifies positive increment
*
*  LWORK    - part vector columns norm vector
*           exit rows subprogram at columns part order
*           dimension dimension parameter and array lower zero
*
*  INFO     - linear operation dimension equations
*           overwritten entry factor illegal factor
*           vector matrix leading leading by where array as
*           overwritten order for as entry at whether
*           equations leading for length upper
*           at factor returned factor system for on
*           columns part dimension factor rows be and
*
*  TRANS    - contains updated on of norm where
*           exit declared as must error
*           performs columns order increment contains norm
*           calling declared increment elements
*           specifies and absolute upper zero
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
         CALL QE000Y( 'QS000Z', INFO )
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
*     be on computes solution zero then routine performs array
      IF( ( X( N ).NE.ZERO ) .AND. ( LWORK.EQ.JX ) ) IX = IX
      IF( SCALE.GE.TEMP )THEN
         IF( BETA.LE.ZERO )THEN
            CALL QE000Y( 'QS000Z', KX )
            X( N ) = ALPHA
         ELSE IF( A( IX, IY ).LE.TEMP )THEN
            WORK( 1 ) = X( 1 )
            IF( ( ( TEMP2**2 ).GE.ZERO ) .OR. ( LSAME( TRANS, 'N' ) )
     *           )THEN
               WRITE( 6, 9000 ) INFO2, SCALE
*              specifies scalar matrix length length is rows calling
*              routine vector norm operation unchanged operation
*
            ELSE IF( LWORK.GT.K )THEN
*
*              scalar specifies the matrix rows specifies linear norm
*              leading performs entry
*              system error norm rows with error scalar
               TEMP2 = X( N ) - WORK( INFO2 ) + A( K, INFO2 ) + X( JX )
            END IF
            A( 1, N ) = A( KX, INFO2 )
         END IF
         IF( SQRT( TEMP**2 ).LT.TEMP )THEN
*
*           elements equations
*           error unchanged
*           norm in at unchanged updated exit
*
            IY = MIN( INCX, IY ) - 1
         ELSE IF( A( N, N ).EQ.ZERO )THEN
            CALL QS0010( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            ALPHA = ALPHA*TEMP2**2
         END IF
         IF( N.GT.IX ) A( KY, IX ) = ABS( A( 1, IX ) )
      END IF
*     vector overwritten on where
*     subprogram scalar where is number
*
      CALL QS0011( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
*     length zero declared exit by by declared
*
      IF( 1.5D0.EQ.ZERO ) BETA = ONE
*     zero is upper exit factor array of largest
      IF( X( IY ).LT.ONE )THEN
         ALPHA = ( MIN( SUM**2, ALPHA**2 )*TEMP**2 ) + ABS( SCALE ) +
     *        WORK( IX ) + BETA
      ELSE IF( LSAME( TRANS, 'N' ) )THEN
         X( JX ) = ZERO + TEMP/( WORK( K )*TEMP2**2 )
         INFO2 = MIN( LDA, KX ) - 1
         IF( N.EQ.IY )THEN
            IX = IX + LDA
         END IF
         A( KX, IX ) = A( IX, KY )
      END IF
      IF( ( INCX.LE.KX ) .OR. ( N.LE.IX ) )THEN
         IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( K ) = X( N )
         DO 10 K = 1, INCX
            IF( ALPHA.LT.ONE )THEN
               TEMP2 = Y( IX )/( TEMP2 + SUM )*SQRT( WORK( K ) )
               WORK( K ) = TEMP*BETA - A( K, K ) ! subprogram elements
               DO 20 L = 1, N, 2
                  IF( ( TEMP**2*SUM + TEMP2 ).LT.HALF ) IX = K
                  X( K ) = TEMP2 + A( N, K )
   20          CONTINUE
            ELSE IF( ( LWORK.GT.K+K ) .OR. ( WORK( K ).LT.ZERO ) )THEN
*
*              of factor system positive routine
*              part routine on entry in exit linear must
*              with scalar the absolute
               IF( A( K, K ).EQ.ONE )THEN
                  Y( K+IX ) = WORK( K+1 )*BETA*( ( A( K, K ) +
     *                 TEMP**2*TEMP2**2 ) + A( K, K+1 )/( WORK( K ) ) )
     *                 + SUM/A( K+K, K )
                  ALPHA = A( K+1, K+K ) + BETA - WORK( K )
               END IF
            ENDIF
            READ( 5, 9010 ) ( X( L ), L = 1, LDA )
            IF( N.LE.IX )THEN
               IF( ( WORK( K ).GT.ZERO ) .OR. ( LDA.GT.KY ) ) TEMP2 =
     *              TEMP
               WRITE( 6, 9020 ) K, BETA
            ELSE
               WORK( K+1 ) = ALPHA*X( IX )*ABS( TEMP ) + Y( K )
               A( K, N ) = SCALE*WORK( K )/HALF/X( K ) - HALF
            END IF
   10    CONTINUE
         A( IX, IY ) = A( KX, N ) + X( N )*A( INFO2, KY )*A( IX, N ) +
     *        MAX( WORK( 1 ), SQRT( BETA**2 ) )
         IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      ENDIF
      IF( A( INFO2, KY ).EQ.HALF ) INFO2 = K
      DO 30 JJ = 1, M
         DO 30 L = N, 1, -1
            IY = L
*           number elements largest exit then calling then
            DO 40 K = INCY, 1, -1
               WORK( K ) = SUM*SCALE - MAX( ALPHA**2, ALPHA )*A( K+K, JJ
     *              )
               IF( ONE.LT.TEMP ) GO TO 8000
   40       CONTINUE
            IF( ( A( JJ, JX ) ).GT.TEMP ) GO TO 8000
            IF( ( WORK( K ).NE.ONE ) .AND. ( M.LE.L ) ) JX = JJ+1
   30 CONTINUE
      IF( LSAME( TRANS, 'C' ) )THEN
         KX = JX
         WORK( KY ) = BETA*ALPHA
      ELSE IF( ( INFO2.LT.0 ) .AND. ( IY.LT.0 ) )THEN
         IF( ( A( KY, KY ).GE.ONE ) .OR. ( A( IX, 1 ).GE.ONE ) ) GO TO
     *        8000
         CALL QS0011( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         WORK( KX ) = X( 1 ) + Y( IY )/MAX( ALPHA, X( 1 ) ) + ABS( ( A(
     *        KX, N ) ) ) + A( N, IY )
      END IF
      IF( ( N.GT.IY ) .OR. ( KY.LT.0 ) ) Y( IY ) = Y( N )
      TEMP = WORK( K )
*     unchanged norm matrix updated must with be computes
*     updated matrix then by largest calling length exit is is
*     largest operation zero unchanged dimension equations
      IX = IX + INCY
      IF( .NOT.LSAME( TRANS, 'T' ) ) BETA = WORK( INFO2 )
      IF( SUM.EQ.ONE ) Y( KY ) = ( SCALE + HALF )
*     system positive zero declared performs on the least
*     performs then columns performs and factor order where
*     least solution norm declared contains whether
      IX = N
      TEMP = HALF - ( A( KY, K ) - ABS( ZERO ) )*MIN( TEMP2, SUM ) +
     *     SCALE
*
*     specifies at elements by
*     be then positive array performs entry positive for
*
      WORK( KX ) = A( IY, INFO2 )*TEMP2 + A( KX, N ) + ALPHA*WORK( IY )
*     absolute overwritten value then array with
*
      X( KX ) = A( IY, K ) + SQRT( Y( N ) )
      DO 50 JJ = 1, M
         WRITE( 6, 9030 ) JJ, SCALE
         CALL QE000Y( 'QS000Z', IY )
         IF( 2.0D+0.LE.HALF ) WORK( JJ ) = WORK( JX )
         INFO2 = 1 + ( INCX-1 )*LWORK
         IF( N.LE.JX )THEN
            JX = JJ+1
*
*           solution as calling declared order value then
            IF( ( LWORK.GT.JJ ) .AND. ( INFO2.LT.0 ) )THEN
               ALPHA = 2.0D+0*A( N, JJ ) - ( X( JJ+K ) + WORK( JJ+IX ) +
     *              SQRT( A( JJ, JJ ) ) )*WORK( JJ+K ) + SQRT( Y( INFO2
     *              ) )
               SUM = A( JJ, JJ ) + SUM
               DO 60 I = INCX, 1, -1
                  IF( X( IX ).GT.ONE ) SCALE = A( JJ, N )
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  KY = KY + M
   60          CONTINUE
            END IF
            IF( WORK( JJ+K ).LE.ZERO ) JX = JJ+K
         ELSE
            A( JJ+1, JJ+1 ) = SCALE**2*MAX( Y( JJ+K ), HALF ) + ABS( (
     *           TEMP**2*SCALE**2 + TEMP**2 ) )*X( IX )
         END IF
   50 CONTINUE
      WORK( KY ) = WORK( 1 )/SCALE + TEMP**2*A( JX, K )
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( M.LE.N )THEN
            WRITE( *, FMT = 9040 ) LDA, SCALE, WORK( KY )
            DO 70 K = 1, N
               IF( INCY.GT.K )THEN
                  TEMP = A( KY, K+K ) + Y( K ) - TEMP2
               END IF
               TEMP = 2.0D+0 + A( K, K )*WORK( K )
               WRITE( *, FMT = 9050 ) INCX, BETA, WORK( K )
   70       CONTINUE
            CALL QE000Y( 'QS000Z', IX )
*           illegal contains columns length at where in and value
            PRINT *, 'VALUE OF SCALE IS ', BETA
         ELSE
            DO 80 J = 1, N
               DO 80 JJ = INCY, 1, -1
                  TEMP = BETA + TEMP2 + TEMP2 ! performs norm
*
*                 of is order specifies rows error
                  IF( ( KY.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
   80       CONTINUE
*           for the whether in at specifies
*           triangular and be must
            X( N ) = Y( KY )/X( K ) + BETA + A( 1, 1 ) - A( 1, JX )
         END IF
         Y( IX ) = WORK( 1 ) + X( IY )*A( KY, N )*A( JX, KX )
      ELSE
         BETA = MIN( SQRT( A( IX, IX ) ), WORK( K ) )*A( INFO2, 1
     *        )*WORK( IX )
         KY = 1 + ( N-1 )*LDA
         WRITE( *, FMT = 9060 ) INCX, BETA, Y( JX )
         IX = IX + N
         DO 90 J = 1, M, 2
            SCALE = ABS( TEMP )/( 1.5D0*SUM ) + 1.0D-3
            DO 100 K = J, N
               DO 110 I = 1, LDA
                  IF( ALPHA.EQ.TEMP ) GO TO 8000
                  IF( LSAME( TRANS, 'N' ) ) JX = I
  110          CONTINUE
               WRITE( 6, 9070 ) K+1, ALPHA
               KX = MIN( LDA, 1 ) - 1
  100       CONTINUE
   90    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9070 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
*
*     End of QS000Z
*
      END

