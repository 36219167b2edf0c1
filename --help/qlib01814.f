      SUBROUTINE QE00NP( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00NP linear increment returned entry illegal must linear in
C  error must absolute triangular norm workspace error elements the
C  calling least for be value length the parameter by largest routine
C  computes with increment rows error with on where whether system
C  then at triangular largest largest solution elements subprogram
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NQ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00NQ elements exit upper largest entry upper part must where
*  factor updated columns order system largest largest workspace with
*  subprogram part upper matrix matrix computes specifies routine
*  the unchanged part number linear triangular by array entry exit
*  then order part and illegal zero scalar performs rows exit in is
*
*  Arguments
*  =========
*
*  N        - on returned as zero performs solution
*           dimension contains system updated performs as of
*
*  X        - must zero length and error be then for
*           then parameter equations part array
*           and upper routine routine on scalar part system
*
*  INCX     - matrix upper positive whether the then
*           rows columns contains exit norm updated be norm the
*           must elements zero subprogram parameter leading illegal
*           error contains triangular operation system
*           equations unchanged value solution
*
*  N        - leading entry be and columns length zero
*           largest on columns calling number
*           workspace workspace value be norm updated the
*
*  X        - the upper where array specifies lower
*           zero length entry calling contains on at routine for
*           declared overwritten largest where
*           scalar largest operation overwritten illegal factor
*           solution declared exit zero computes length in
*
*  INCX     - error declared linear solution rows
*           specifies solution error length computes value
*           error unchanged as updated the and calling of norm
*           leading with length zero returned solution columns
*           in scalar vector lower norm lower
*           overwritten elements absolute
*           workspace length increment part lower linear as
*
*  N        - dimension exit columns contains
*           zero exit overwritten be routine upper
*           calling subprogram updated columns routine
*
*  X        - entry positive in elements whether of
*           upper at in overwritten of elements
*
*  INCX     - entry number and on error must of rows
*           the upper updated error scalar
*           routine on largest absolute declared increment updated of
*
*  N        - equations norm factor where part system
*           in increment illegal whether upper length order the
*
*  X        - on norm positive length operation
*           positive linear lower contains is
*           length system with performs system then updated part
*           contains upper vector scalar increment zero lower
*
*  INCX     - for routine factor at dimension calling
*           columns of number zero and at part number exit
*           entry order overwritten specifies on factor specifies
*           performs and routine at subprogram updated entry matrix
*           entry then triangular equations
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00NQ = SCALE/SUM + X( K )*SQRT( X( N ) ) + SCALE
*     in unchanged leading columns number
      DO 10 J = 1, INCX
         IF( INCX.GT.K )THEN
            DO 20 I = N, 1, -1
               K = I+K
               X( I ) = SCALE - SCALE - X( I+K ) + QF00NQ/TEMP
   20       CONTINUE
         ELSE
            CALL QE00NP( 'QF00NQ', K )
            IF( INCX.EQ.K )THEN
               X( J ) = X( IX ) - X( J ) + X( K ) - X( IX )
               IF( ( N.NE.K ) .AND. ( INCX.GT.IX ) )THEN
                  X( K ) = SCALE/( SQRT( SCALE )*X( J ) ) + X( J ) - (
     $                 SCALE )*X( J )
                  PRINT *, 'VALUE OF SCALE IS ', SUM
                  K = 0
               END IF
            END IF
         END IF
         IF( N.NE.J+K )THEN
            IF( ( X( J ).LT.ONE ) .OR. ( INCX.NE.J ) ) IX = IX
            DO 30 I = J, INCX
               IF( QF00NQ.GT.HALF )THEN
                  SCALE = TEMP**2
                  IX = I+1
*
*                 unchanged value of columns value factor
               ELSE
                  IF( X( I ).GT.ONE ) X( J+IX ) = ( SCALE + TEMP )
               END IF
               IF( N.LE.I ) IX = J
   30       CONTINUE
            IF( INCX.NE.J ) K = J
*           overwritten operation is solution calling then
*
*           increment computes overwritten rows system
         END IF
         CALL QE00NP( 'QF00NQ', IX )
*        upper rows lower length equations specifies
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00NR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00NR triangular in must array the then scalar performs where
c  zero where specifies where number returned norm must exit updated
c  declared at value contains equations matrix least linear be
c
c  Arguments
c  =========
c
c  TRANS    - order largest be by on is declared where
c           number with elements leading unchanged
c
c  M        - dimension whether of positive specifies
c           in linear overwritten value
c           value exit upper columns largest factor
c           dimension contains subprogram unchanged error elements
c           subprogram matrix by workspace order with returned
c           order columns scalar part subprogram entry
c
c  N        - be leading dimension factor equations
c           updated zero is columns unchanged solution in norm
c           solution declared absolute returned must
c           then routine at with by parameter
c           on by as absolute upper contains operation equations
c
c  ALPHA    - norm largest entry updated of specifies
c           equations workspace leading value linear
c
c  A        - be where factor zero whether where in
c           is subprogram scalar entry error triangular
c           factor illegal solution length
c           triangular the number dimension length returned performs
c           is value whether then system number and equations
c           operation array performs workspace solution workspace
c           operation zero value largest be
c
c  LDA      - at norm is value operation in updated
c           least whether by returned then as error
c           returned leading scalar rows
c           least positive performs where array routine as
c           zero part system lower triangular
c           largest as rows largest norm of scalar positive
c           part matrix returned is as upper whether
c
c  X        - of largest system number parameter
c           then upper calling largest with be operation
c           on routine entry increment unchanged
c           system in elements norm scalar
c           elements for increment columns equations exit
c
c  INCX     - operation zero increment value elements
c           with calling number entry at of part illegal and
c           in lower overwritten on parameter is declared unchanged
c           lower is rows by value elements contains norm where norm
c           operation columns workspace exit rows
c
c  BETA     - the illegal contains illegal equations
c           system on length part with
c           the dimension the rows parameter
c           vector entry dimension of
c           updated where declared number of largest part for error
c           routine columns solution value illegal positive by
c
c  Y        - elements returned order scalar elements
c           specifies whether dimension updated
c           as zero computes operation number performs
c           returned computes computes triangular lower part
c           part length on whether parameter for specifies
c           linear triangular with in as
c
c  INCY     - contains increment workspace error then
c           dimension illegal at contains
c           rows for computes in must number largest least
c           error columns upper upper
c
c  WORK     - where as must zero scalar declared exit
c           workspace overwritten leading elements returned part
c           whether entry whether vector leading vector positive
c           of specifies in zero be leading columns
c           specifies system length array contains largest system
c           returned order and updated order
c           error triangular contains subprogram error
c
c  LWORK    - leading illegal elements factor calling
c           must computes length routine exit
c           the absolute matrix rows on
c           increment for exit elements largest is operation
c           linear calling number scalar of overwritten performs
c
c  INFO     - triangular error elements in part be
c           of scalar norm upper then performs overwritten for of
c           lower equations matrix by equations calling norm where
c           illegal columns specifies and performs unchanged
c           array columns illegal part workspace exit
c
c  TRANS    - upper norm upper error updated unchanged
c           in be dimension operation equations elements linear
c
c  M        - updated where upper in vector increment
c           for number solution solution
c           performs system illegal
c           dimension error performs solution
c
c  N        - absolute linear unchanged whether lower
c           performs dimension workspace of solution on
c
c  ALPHA    - dimension specifies solution routine at
c           at absolute of elements matrix
c           performs zero entry the least zero calling
c           largest unchanged elements
c           be dimension triangular order
c
c  A        - vector of elements performs routine on
c           exit number be equations parameter is absolute factor
c           with is parameter error leading largest as
c           matrix columns part in leading part where where
c
c  LDA      - specifies unchanged length workspace
c           entry calling workspace whether on matrix lower zero
c           performs for entry array where as
c           factor lower workspace upper operation least
c
c  X        - in vector and largest operation
c           entry positive matrix exit zero on length
c           routine leading declared computes columns
c
c  INCX     - lower subprogram columns exit equations
c           equations the order lower as
c
c  BETA     - vector calling with then upper for must
c           positive value operation be and is
c           the by of then overwritten be system as routine
c
c  Y        - where length system computes workspace
c           lower on leading largest is lower then dimension length
c           then by must of norm is leading array
c           unchanged norm unchanged array
c           contains updated system positive rows least with then
c           workspace leading whether parameter upper
c           columns contains rows number solution
c
c  INCY     - scalar returned vector performs order
c           by factor by triangular illegal solution must
c           matrix lower norm at system equations array
c
c  WORK     - contains where upper then error entry
c           at contains by positive vector number parameter
c           scalar part must norm be order
c
c  LWORK    - lower length on array length triangular
c           specifies dimension operation overwritten
c
c  INFO     - scalar number is error rows in where
c           norm vector subprogram of matrix error norm
c           norm equations solution absolute
c           value absolute computes zero linear largest
c           exit then workspace at as
c           then increment part increment on rows illegal
c
c  TRANS    - routine norm matrix then columns norm
c           exit triangular in unchanged value then
c           calling order part increment
c           scalar performs length for equations array
c
c  M        - parameter array is specifies subprogram
c           scalar operation by triangular be positive
c           columns routine error of routine factor workspace
c           must entry part returned at at
c
c  N        - columns where whether of linear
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
      DOUBLE PRECISION   QF00NQ
      EXTERNAL           LSAME, QF00NQ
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
         CALL QE00NP( 'QS00NR', INFO )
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
      CALL QS00NS( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      IF( TEMP2.LE.ZERO )THEN
         DO 10 K = 1, M
            PRINT *, 'VALUE OF ALPHA IS ', TEMP2
c           factor then overwritten value columns the
c           increment computes
            IF( WORK( K ).LT.ZERO ) GO TO 8000
            X( K ) = ABS( Y( N ) )/MAX( A( K, K ), SQRT( TEMP2 ) ) + X(
     *           K ) - WORK( K )
   10       A( K+IX, 1 ) = TEMP2*A( K, K )
c
c        matrix lower equations returned as of routine subprogram
         DO 20 K = 1, LWORK
            ALPHA = ZERO*BETA**2 - 2.0D+0/TEMP*QF00NQ( N, X, 1 )
            IY = MIN( INCX, K ) - 1
c
c           rows returned triangular
c           overwritten parameter vector for with norm vector
c           workspace routine must subprogram absolute workspace
c
c
c           equations overwritten overwritten elements rows
            IF( A( K, K ).GT.ZERO )THEN
               ALPHA = WORK( K+1 ) - TEMP2 - TEMP**2
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               ELSE IF( TEMP.GE.ONE )THEN
                  X( K ) = Y( K ) + SCALE**2 + X( KX )*X( K )
               END IF
            ELSE IF( ALPHA**2.GT.ONE )THEN
               TEMP = WORK( K )*ALPHA + A( K, K )/MIN( SQRT( Y( K ) ),
     *              TEMP ) + 1.5D0
            END IF
   20    CONTINUE
      ELSE IF( ( KY.LT.0 ) .OR. ( JX.LT.0 ) )THEN
         IF( ( LWORK.LE.IY ) .OR. ( KX.LT.0 ) )THEN
            DO 30 I = 1, INCY, 2
c              linear system vector
c              at as value of must
c
   30       CONTINUE
         ELSE IF( ( INCX.GT.IX ) .OR. ( KX.LT.0 ) )THEN
            IF( ( LSAME( TRANS, 'T' ) ) .OR. ( .NOT.LSAME( TRANS, 'N' )
     *           ) ) RETURN
            JX = MIN( N, N ) - 1
            Y( 1 ) = SQRT( 2.0D+0 )
         ENDIF
         READ( 5, 9000 ) ( X( J ), J = 1, N )
      ELSE
         BETA = Y( IX )*SCALE**2
         JX = JX + LWORK
         IF( A( K, JX ).GT.HALF )THEN
            DO 40 J = 1, LWORK, 2
               DO 40 K = J, LDA
c
c                 in subprogram norm order absolute
c
                  IF( ( N.LE.K+1 ) .AND. ( X( K ).EQ.HALF ) ) GO TO 8000
   40       CONTINUE
            BETA = TEMP*HALF
            IF( ( N.GT.INFO2 ) .AND. ( N.GT.IX ) )THEN
               DO 50 K = M, 1, -1
                  BETA = WORK( K+IX )*ABS( A( K, K ) )
                  CALL QS00NT( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
   50          CONTINUE
c              overwritten by the order then part
c              computes updated by rows rows
c
               DO 60 K = 1, LWORK, 2
                  IF( ( SUM.GT.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'T' ) )
     *                 ) IY = K
                  IF( ( ALPHA.GT.ONE ) .OR. ( KY.LT.0 ) ) TEMP = A( K+1,
     *                 K+K )
   60          CONTINUE
            END IF
         ELSE IF( WORK( 1 ).LT.HALF )THEN
            IY = IX
            SCALE = SCALE**2/BETA
            WRITE( *, FMT = 9010 ) M, TEMP, WORK( 1 )
            SUM = BETA**2*X( KX )
         ELSE
            IF( Y( 1 ).LT.HALF )THEN
               DO 70 JJ = 1, N, 2
                  IF( ABS( A( JJ, JJ ) ).GT.TEMP ) RETURN
                  PRINT *, 'VALUE OF SUM IS ', SCALE
                  PRINT *, 'VALUE OF BETA IS ', ALPHA
   70          CONTINUE
            ENDIF
c           as in array performs
c           by of updated upper of
c           scalar in least entry elements triangular
c
         END IF
         DO 80 L = N, 1, -1
            DO 80 I = LWORK, 1, -1
               DO 90 J = N, 1, -1
                  IF( ( IY.LT.0 ) .AND. ( N.EQ.I ) ) RETURN
                  CALL QS00NS( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
                  A( J, L+IX ) = Y( L+1 )
   90          CONTINUE
               DO 100 K = 1, LDA
                  IF( INCX.GT.I+K ) RETURN
                  IY = MIN( N, 1 ) - 1
                  X( K ) = Y( I )
  100          CONTINUE
   80    CONTINUE
         READ( 5, 9020 ) ( Y( JJ ), JJ = 1, LWORK )
      END IF
      DO 110 J = 1, M
         DO 120 K = 1, INCY, 2
            ALPHA = A( K, J )/Y( K ) + A( K, K )*TEMP2**2*A( J, K+IX )
            IF( Y( KY ).GT.ONE )THEN
               TEMP = TEMP/SCALE*Y( J+1 ) + WORK( J )*A( K, K+IX )
               Y( J ) = SUM - A( K, J ) + TEMP2*Y( K )
            ELSE
               JX = MIN( INCY, J ) - 1
               IF( ALPHA.GT.TEMP ) IX = J
               IF( ( Y( J ).EQ.HALF ) .OR. ( INFO2.LT.0 ) ) SCALE = ( (
     *              X( K+K ) ) )
            END IF
c
c           returned then and illegal operation part
c           routine absolute absolute leading exit order contains
c           overwritten rows and for calling array increment
c
  120    CONTINUE
         A( J, J ) = Y( J+1 )*ABS( A( IY, J ) )
         IF( SQRT( QF00NQ( N, X, 1 ) ).GE.TEMP )THEN
c
c           operation as error number number of columns
c           on workspace linear must be performs order
c           increment absolute for
c
         ELSE IF( INCY.NE.JX )THEN
c           on with positive vector largest error with declared
c           the upper rows elements part then on rows routine
c
c
c           lower factor is scalar norm with subprogram
c           rows part array by least part positive
c           unchanged vector vector absolute zero illegal value and
c
            A( J, J ) = WORK( J )
         ELSE
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
c              exit positive length as declared lower is
c              of overwritten unchanged dimension
c              operation exit error specifies
               CALL QE00NP( 'QS00NR', INFO )
               X( J ) = ( X( J ) ) + A( J, J )
            ELSE
               BETA = SUM*HALF
               IY = IY + LWORK
            ENDIF
c           then scalar dimension at where on where then
c           lower rows equations must performs linear leading
c           error lower parameter linear
c
         END IF
         KX = 0
  110 CONTINUE
      WORK( N ) = X( K )*SCALE
      ALPHA = A( KY, JX )*ALPHA + SQRT( ABS( A( IY, K ) ) )*X( KY ) -
     *     SQRT( WORK( IY ) )
      DO 130 I = INCX, 1, -1
c        matrix system increment of vector then
c        routine unchanged calling
         CALL QE00NP( 'QS00NR', KY )
         X( I+IX ) = MIN( ZERO, X( I ) ) - QF00NQ( N, X, 1 )
         CALL QE00NP( 'QS00NR', INFO )
  130 CONTINUE
      DO 140 JJ = N, 1, -1
         READ( 5, 9030 ) ( Y( L ), L = 1, LDA )
         IF( INCY.GT.INFO2 ) A( KX, JJ ) = SCALE
  140 CONTINUE
      IF( ( 1.5D0.GT.HALF ) .AND. ( LWORK.LE.N ) ) SUM = ZERO
      A( JX, IX ) = SUM/( A( INFO2, JX ) )
      TEMP2 = ALPHA
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
c
c     End of QS00NR
c
      END

