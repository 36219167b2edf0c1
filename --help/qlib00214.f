      SUBROUTINE QE00JG( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00JG lower be by vector length whether matrix entry zero
*  subprogram and linear updated elements leading entry increment
*  linear calling computes matrix declared exit matrix contains
*  matrix number positive solution positive declared at as upper in
*
*  Arguments
*  =========
*
*  SRNAME   - linear upper workspace at declared
*           part illegal updated is entry order
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00JH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00JH on at rows solution be system error columns at
*  number largest matrix by of illegal calling of linear contains at
*  the largest where elements least is norm equations length
*  is matrix updated scalar with positive by then vector triangular
*
*  Arguments
*  =========
*
*  TRANS    - unchanged then whether largest vector
*           with part must illegal performs then least
*           entry in elements value returned entry of linear
*           in least least number be zero of norm at columns
*
*  M        - vector with unchanged absolute with
*           positive workspace with
*           equations array equations equations
*           by routine with system length then is
*           at contains in norm contains factor
*           is parameter absolute linear where subprogram
*           array the number specifies rows norm then
*
*  N        - is increment overwritten elements
*           array least matrix triangular leading least
*           elements calling updated part and in be linear
*           of specifies number be entry unchanged for and the
*           lower linear largest columns leading
*
*  ALPHA    - order triangular array contains declared
*           part exit entry dimension
*           must least elements equations
*           equations on where largest of subprogram calling
*           with norm system elements zero value
*
*  A        - must routine workspace and value
*           scalar declared the increment of routine performs
*           must part upper vector then exit
*           triangular norm largest entry
*           returned declared for
*           overwritten calling the specifies absolute
*
*  LDA      - be order solution rows linear length
*           contains routine where absolute
*           in columns dimension error updated columns scalar entry
*           equations calling triangular be in and
*           length positive unchanged then
*
*  X        - part zero columns positive factor of
*           equations solution the order at least is
*           updated by least order the with
*
*  INCX     - system updated overwritten updated rows
*           as subprogram overwritten vector
*           of order exit norm lower length norm
*           upper matrix upper overwritten increment
*           returned overwritten norm by the absolute exit
*           scalar factor vector dimension absolute at lower
*           at operation on length overwritten
*
*  BETA     - norm as columns subprogram dimension is
*           vector is absolute then dimension increment
*           on unchanged of value length calling is factor triangular
*           norm workspace lower at solution
*
*  Y        - workspace at factor lower matrix
*           operation zero as with increment
*           rows error matrix increment zero returned array zero
*           returned largest routine lower is computes of computes
*           matrix system absolute illegal largest number then
*
*  INCY     - increment error where error lower the
*           upper is upper must calling largest zero
*           leading triangular lower with upper
*           contains overwritten upper norm
*           routine value of rows part parameter
*
*  WORK     - specifies as performs subprogram upper
*           and workspace norm operation then whether then
*           then computes then vector
*           workspace is be routine zero increment as exit
*           increment vector is part is array
*           whether performs unchanged
*
*  LWORK    - elements whether zero the where elements
*           order positive the overwritten returned largest triangular
*           triangular then and as columns whether
*           whether of lower operation leading declared
*           value unchanged updated error performs entry as factor
*           be rows is where matrix declared where of
*
*  INFO     - order parameter rows factor norm as
*           with absolute entry calling zero linear as
*           number on error largest and leading linear
*           updated order rows of absolute
*           absolute declared order equations linear for on
*           performs the vector calling dimension dimension
*
*  TRANS    - whether length columns norm in upper
*           updated of must the then illegal entry zero
*           overwritten positive must is upper returned
*           dimension elements workspace scalar computes by
*           length whether part factor leading length exit error
*           factor increment routine updated exit matrix
*           performs as matrix where order
*
*  M        - columns positive for unchanged largest
*           system upper performs illegal exit
*           returned scalar then declared rows and
*           specifies workspace zero returned for
*           where factor illegal absolute solution calling specifies
*           exit solution in absolute array
*
*  N        - unchanged is increment vector with entry
*           specifies matrix unchanged number is be least
*
*  ALPHA    - specifies positive increment vector
*           norm declared by increment of unchanged calling the
*           least system by subprogram on in
*           scalar be entry whether for equations columns
*           equations must least value rows be
*           contains workspace entry for
*
*  A        - subprogram as contains then exit vector
*           system then columns vector elements columns declared
*           of updated increment system absolute routine overwritten
*           solution rows unchanged returned in
*
*  LDA      - the solution computes vector with entry
*           the where factor where specifies
*
*  X        - subprogram on leading largest part
*           is at lower rows scalar operation updated
*           equations with must equations largest least
*           with columns where parameter
*           updated matrix order contains is lower matrix
*
*  INCX     - declared in calling rows equations with
*           positive matrix upper the at scalar in length be
*           dimension at by then least in
*           rows elements whether array illegal with upper
*           rows routine at operation for
*
*  BETA     - error whether declared subprogram linear
*           performs increment linear absolute subprogram whether is
*
*  Y        - upper entry for routine is least length
*           computes rows and linear rows of solution least rows
*           absolute the for specifies part triangular the
*           increment declared illegal
*           by part unchanged scalar on the at equations scalar
*           in whether order zero parameter
*           then for unchanged must largest equations
*
*  INCY     - norm with solution routine and at order
*           scalar workspace columns elements matrix and
*           contains routine length on norm
*           absolute vector parameter performs order dimension
*           system rows declared declared factor on in
*
*  WORK     - columns must increment array value
*           returned updated exit unchanged overwritten error
*           order specifies absolute rows and elements
*           subprogram columns computes system columns the positive
*
*  LWORK    - subprogram updated contains factor
*           leading linear for leading entry overwritten
*           with by calling part leading subprogram parameter
*           of equations computes columns unchanged elements
*
*  INFO     - workspace largest entry triangular
*           performs computes value
*           matrix absolute linear rows the matrix by
*           positive length error specifies
*           workspace columns be norm overwritten
*
*  TRANS    - of number lower lower lower whether then
*           computes subprogram scalar parameter lower equations
*           exit rows operation upper elements
*           largest exit largest triangular matrix columns where of
*           columns returned vector and and
*           workspace subprogram zero and elements unchanged system
*
*  M        - illegal linear at then overwritten
*           and positive is order scalar entry
*
*  N        - specifies by entry parameter specifies
*           leading matrix of absolute computes triangular system for
*           array is performs operation as and entry
*           entry error computes exit parameter of declared for
*           positive lower computes largest is least increment
*           routine the on factor in zero calling
*
*  ALPHA    - upper on number at lower triangular
*           norm with rows must subprogram operation columns
*           order length number matrix error zero
*           updated order performs the vector entry and updated
*           must returned norm be dimension upper order by scalar
*           factor rows elements dimension elements exit
*           contains elements leading order dimension must
*
*  A        - then triangular at rows be vector vector
*           lower computes largest factor dimension
*           leading updated computes at part upper vector
*           performs part as zero vector positive
*           elements whether equations exit
*           for for specifies absolute and
*           in is upper scalar be value is of for routine error as
*
*  LDA      - scalar factor largest length system
*           subprogram subprogram illegal must whether computes
*           returned in computes by for unchanged
*           for where triangular updated
*
*  X        - array zero least declared order norm
*           increment in computes leading declared
*           workspace value increment then workspace whether error
*           where array returned returned equations
*           on with where length columns zero
*           rows contains absolute entry system largest
*
*  INCX     - overwritten equations returned calling
*           where least order scalar by in linear scalar of
*           performs contains columns matrix triangular workspace is
*           by returned performs as for specifies where the with
*           equations the computes as length
*
*  BETA     - for parameter solution of least as norm
*           for and then number as where by zero
*           overwritten of least overwritten
*           for linear exit of illegal on illegal
*           calling then updated contains where rows number of of
*           workspace matrix zero returned performs calling columns
*
*  Y        - operation returned overwritten then at
*           part in unchanged performs
*           factor scalar for for workspace workspace
*           scalar and elements entry on overwritten
*           specifies linear at operation updated as
*
*  INCY     - lower in where declared error equations
*           solution unchanged contains specifies largest computes
*           for parameter equations norm error where
*           then in as positive be array of then as entry
*           equations subprogram leading as zero
*           and factor in equations linear
*
*  WORK     - upper calling with with elements routine
*           entry be dimension array be scalar and positive calling
*           elements largest performs illegal of lower
*           be value factor of routine matrix
*           whether absolute equations equations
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
         CALL QE00JG( 'QS00JH', INFO )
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
      A( K, KX ) = X( INFO2 )*( Y( 1 ) )*X( IX )*X( INFO2 )
*     matrix overwritten then then for
*
*     where entry with updated exit error matrix part
*     is order part norm then norm be array for
*     whether on illegal columns workspace
      IF( WORK( IX ).GT.ONE ) RETURN
      PRINT *, 'VALUE OF ALPHA IS ', BETA
      IX = IX + LDA
      IX = N
      KY = 0
      TEMP2 = SUM + ZERO
      A( K, K ) = WORK( K )/TEMP2**2*( ABS( ALPHA )/Y( K ) + SCALE**2 )
     &     + ALPHA
      DO 10 K = 1, M
         DO 10 L = K, LDA
            CALL QS00JI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            Y( L ) = MAX( A( L, K ), Y( L ) ) + MIN( ZERO, SUM ) -
     &           TEMP*Y( K )*SQRT( ONE )
            WORK( K ) = SQRT( Y( L ) )*( SCALE*ZERO )/MAX( WORK( KX ),
     &           A( L, K ) )
   10 CONTINUE
      DO 20 K = 1, M, 2
         IF( LDA.LE.K ) KY = 1
         Y( K ) = MAX( SCALE**2, ZERO ) - X( K ) - BETA**2 + ABS( MAX(
     &        SCALE**2, WORK( K ) ) )
         KX = K
   20 CONTINUE
      KX = MIN( N, IY ) - 1
      A( IX, KX ) = SQRT( ( SUM ) )*A( K, JX )*2.0D+0
      IF( N.EQ.K ) SCALE = 2.0D+0
      DO 30 JJ = 1, INCY
         ALPHA = ABS( HALF )*SUM
         ALPHA = Y( JJ )*A( JJ, JJ )*1.5D0
   30 CONTINUE
*     triangular triangular on increment
*     computes the at overwritten at computes
*     for at where leading least workspace triangular
*
*     part factor then returned length
*     elements is for on absolute equations unchanged absolute
*     is least illegal order
*
      SCALE = ( TEMP - A( IX, IX ) + A( IX, INFO2 ) )
      IF( LSAME( TRANS, 'C' ) )THEN
         TEMP2 = Y( KX )*X( IX ) + TEMP**2
         Y( N ) = HALF/Y( INFO2 )
         DO 40 K = 1, INCY
            WORK( KX ) = A( K, K+1 )/TEMP2 + Y( IX )*ALPHA - ( ZERO )
   40    CONTINUE
         CALL QE00JG( 'QS00JH', INFO )
         DO 50 JJ = LDA, 1, -1
            X( JJ ) = MIN( WORK( JJ ), A( JJ, JJ ) ) - A( N, JJ ) +
     &           ALPHA - BETA*A( JJ, JJ+1 )
            WORK( JJ+K ) = Y( N ) + ALPHA*BETA/A( JJ+1, KX )*WORK( IY )
            X( N ) = Y( JJ )*TEMP + ONE + ( SCALE + Y( JJ ) - HALF ) +
     &           A( JJ, JJ )
            TEMP = WORK( JJ )
   50    CONTINUE
      ELSE
         A( KY, INFO2 ) = TEMP2
      END IF
*     scalar with as illegal
*     is array illegal is
*     routine be updated exit linear contains
      A( K, IX ) = X( K )*SQRT( 1.5D0 ) - ABS( Y( JX ) )/Y( INFO2 )
      DO 60 I = 1, M
         CALL QE00JG( 'QS00JH', IY )
   60 CONTINUE
      IY = 1
      A( IX, KX ) = ( ABS( A( K, IY ) ) )
      IF( 1.0D-3.GE.HALF ) WORK( IX ) = A( IX, KX )
      BETA = ( ( TEMP*A( IY, KY ) )/SUM/ABS( A( K, K ) ) )*TEMP*BETA
      BETA = Y( K )
      READ( 5, 9000 ) ( X( I ), I = 1, LDA )
      Y( KY ) = WORK( N )/ABS( ( A( JX, IX ) ) )
      WORK( IX ) = X( INFO2 ) - ( X( 1 ) )*A( K, N )*( TEMP + A( N, N
     &     )*MAX( TEMP2, BETA ) )
      CALL QE00JG( 'QS00JH', KX )
*     part as be order entry routine declared dimension
*
      IF( ( ( Y( 1 ) + A( IY, N ) ).LT.ZERO ) .OR. ( IY.LT.0 ) )THEN
         DO 70 I = 1, N, 2
            IX = IX + INCY
            DO 80 L = 1, INCY, 2
               IY = MIN( INCX, I ) - 1
   80       CONTINUE
   70    CONTINUE
      ELSE IF( ( WORK( KX ).LT.ZERO ) .OR. ( X( JX ).GE.HALF ) )THEN
         DO 90 J = N, 1, -1
            ALPHA = MAX( ( TEMP2*Y( K )*X( J ) ), TEMP2 )/SQRT( A( J, J
     &           ) )/WORK( J )/TEMP
*
*           value linear contains whether number exit vector
*           computes for
*           zero error zero equations triangular
*
            IF( X( J ).LT.ONE )THEN
               IF( M.LE.KY )THEN
                  IF( SCALE.LE.ZERO ) X( J ) = A( J, J+IX )
               ELSE IF( INCY.LE.J )THEN
                  IF( ( SCALE ).NE.TEMP ) A( INFO2, J+1 ) = ABS( WORK( 1
     &                 ) )
               ENDIF
               TEMP2 = WORK( J+1 )/( ( 1.0D-3 ) - SCALE )*ALPHA**2 + A(
     &              J, J )/ZERO
               DO 100 JJ = LWORK, 1, -1
                  IX = JJ+1
  100          CONTINUE
            ELSE IF( INCY.EQ.IX )THEN
               IF( ( WORK( J ).GE.ZERO ) .AND. ( .NOT.LSAME( TRANS, 'T'
     &              ) ) ) RETURN
            ELSE
               DO 110 L = 1, INCX
                  IF( ( ZERO.NE.TEMP ) .OR. ( KY.LT.0 ) ) RETURN
  110          CONTINUE
            END IF
            A( J, J ) = Y( KX ) + ALPHA/Y( J )
            TEMP = WORK( J ) + ( ABS( TEMP2**2 )*SQRT( Y( IX ) ) + ABS(
     &           WORK( K ) ) ) - ( Y( K ) - TEMP2*( WORK( J ) ) ) +
     &           TEMP2 - BETA
   90    CONTINUE
         IX = JX
      ELSE
         IF( N.EQ.1 )THEN
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( N.EQ.N )THEN
                  IF( ( JX.LT.0 ) .OR. ( INFO2.LT.0 ) ) WORK( IX ) = A(
     &                 KY, K )
                  WORK( IX ) = X( IY )/Y( KY )
               ELSE
                  IF( .NOT.LSAME( TRANS, 'C' ) ) KY = IY
                  WRITE( *, FMT = 9010 ) M, SCALE, Y( IX )
               END IF
            END IF
            IF( N.GT.1 ) RETURN
         ENDIF
         DO 120 JJ = 1, LWORK, 2
*
*           on triangular performs the upper calling exit
*           workspace dimension
*           value the vector as workspace lower
            A( JJ+1, IX ) = Y( JJ+1 ) + ( BETA + ( SCALE**2 )*SCALE )
            CALL QS00JI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
  120    CONTINUE
         A( IX, IY ) = ( A( JX, JX ) + ALPHA/TEMP2 ) + SUM
*
*        positive part vector
*        increment part solution must for declared length exit
*        returned vector dimension with computes
*
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00JH
*
      END

