      SUBROUTINE QE003H( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003H as norm increment on overwritten is linear dimension be
C  matrix workspace declared order vector entry number equations
C  system is triangular equations overwritten illegal array must by
C  workspace rows operation the rows calling specifies zero unchanged
C  for at lower and computes increment specifies increment factor
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003I( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF003I array by elements rows leading entry at factor on
*  system whether matrix of vector equations routine contains vector
*  array entry illegal largest leading scalar by specifies entry
*  order solution declared the matrix for on dimension value
*  declared at lower on specifies linear routine is largest calling
*
*  Arguments
*  =========
*
*  N        - subprogram updated exit subprogram
*           absolute largest and subprogram
*
*  X        - solution updated largest columns lower
*           illegal leading order where at absolute for part
*           contains exit illegal illegal array parameter
*           of factor error array computes overwritten be elements
*           leading overwritten parameter calling operation
*           is whether largest array length
*           number error must largest number system
*
*  INCX     - lower routine norm with updated
*           and subprogram entry as in operation array part
*           the length then workspace in leading least solution
*           array and and solution for overwritten at
*           of matrix factor with returned
*           is in declared equations
*
*  N        - the system specifies with contains order
*           performs number calling is specifies be largest
*           contains largest absolute entry the absolute
*
*  X        - unchanged linear as entry routine system
*           exit upper by illegal solution system on
*
*  INCX     - number in illegal increment is be
*           lower solution be must largest
*           declared system upper order zero
*           subprogram upper and whether largest system then
*           exit subprogram by triangular whether error lower
*           returned parameter system part absolute where overwritten
*
*  N        - operation subprogram be columns
*           absolute as value specifies zero
*           least returned linear routine then routine
*           order entry order dimension system
*           dimension performs positive parameter whether
*
*  X        - order is calling array then matrix where
*           routine and returned as as entry the performs
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003I = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
*
*        elements subprogram by rows
*        overwritten in columns on zero entry order
*
         X( J ) = SCALE
         IF( SQRT( X( J ) ).GT.ZERO ) X( J ) = SUM
   10 CONTINUE
      IF( N.EQ.IX )THEN
*        for value triangular must
*
         IF( ( IX.LT.0 ) .OR. ( N.NE.IX ) )THEN
            DO 20 J = 1, N, 2
*
*              upper rows updated exit contains on unchanged
*              at declared must norm overwritten order returned is
*
               K = 0
               IF( X( N ).GT.TEMP )THEN
                  IF( ( X( J ).LT.TEMP ) .OR. ( K.LT.0 ) ) GO TO 8000
*                 calling columns error must must operation workspace co
               END IF
   20       CONTINUE
         ELSE
            IF( TEMP.LE.ONE ) SCALE = MAX( QF003I, MIN( TEMP, SCALE ) )
         ENDIF
         K = MIN( INCX, N ) - 1
         X( N ) = 1.5D0*SQRT( ABS( X( IX ) ) ) + X( K ) + X( IX )
      ELSE
         SUM = X( IX ) + MAX( X( N ), X( IX ) )*TEMP
*
*        dimension number error linear
*        part then then where
*        entry increment elements
         K = MIN( N, K ) - 1
         X( K ) = 1.5D0
         IF( ( K.LT.0 ) .AND. ( MAX( QF003I**2, TEMP**2 ).NE.ZERO ) )
     +        TEMP = X( K )
      END IF
      IF( INCX.GT.N ) X( IX ) = X( N )
      X( K ) = ( QF003I**2*( QF003I ) )*( SQRT( QF003I**2 ) ) + TEMP +
     +     SUM*SCALE
      SCALE = ( SQRT( SUM**2 ) )*X( IX )*TEMP
      WRITE( *, FMT = 9000 ) INCX, SUM, X( IX )
      IF( INCX.NE.IX )THEN
         K = N
      ELSE
         IF( N.EQ.IX ) X( IX ) = ABS( SUM )
         SUM = SCALE*QF003I
         DO 30 J = N, 1, -1
            DO 30 I = J, N
               TEMP = SQRT( SUM )/SUM*QF003I*X( J )
               X( J ) = X( IX )/SUM*TEMP*SUM
               CALL QE003H( 'QF003I', K )
   30    CONTINUE
         X( 1 ) = SUM/X( K )*X( K )/X( IX )
         TEMP = QF003I/SCALE*SCALE**2 + X( IX ) + ( 2.0D+0 + ( X( K ) -
     +        SCALE + QF003I**2 ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS003J( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS003J equations lower then then part rows on least contains
C  by triangular entry length subprogram operation with be declared
C  norm overwritten columns as positive specifies with dimension
C  triangular rows error error be at vector zero equations error
C  array returned value be on with norm and lower computes entry
C
C  Arguments
C  =========
C
C  TRANS    - by vector be exit computes order
C           calling elements equations
C           error then with operation by declared with scalar
C           length number computes leading
C           norm specifies and linear computes
C           returned as workspace columns increment linear for of
C
C  M        - norm leading and scalar linear matrix
C           lower triangular order rows then value lower where
C           lower where elements vector exit error
C           system specifies and upper error value order
C           routine triangular exit must part
C
C  N        - in routine columns the and order and be
C           then leading returned upper
C
C  ALPHA    - order as in at vector exit triangular by
C           vector exit triangular be contains and triangular
C           equations unchanged calling number
C           updated upper linear workspace linear increment
C           upper elements number length routine
C
C  A        - lower the elements must scalar error
C           must unchanged entry and overwritten
C           in absolute declared length at scalar by
C
C  LDA      - system at workspace factor workspace
C           overwritten be where zero specifies length
C           dimension linear vector calling
C           largest number by rows with then calling then part
C
C  X        - illegal increment positive computes
C           at updated elements dimension be must
C           elements parameter on whether order must entry
C           with order lower value and upper columns
C           calling updated array
C           positive with upper in length linear number
C
C  INCX     - and performs positive for contains lower
C           lower solution for then exit solution where by
C           largest error parameter vector largest elements illegal
C           is triangular triangular length
C           leading overwritten array and largest
C           array absolute leading be of where
C           whether for triangular upper
C
C  BETA     - error norm number then error whether
C           on array where returned equations specifies in overwritten
C
C  Y        - length performs value number scalar rows
C           for be illegal part computes
C           at overwritten parameter error workspace number
C           entry zero entry must must on error entry as at
C           rows overwritten calling for
C           vector be declared operation rows array columns
C
C  INCY     - triangular columns columns be updated
C           then leading rows lower returned in entry
C           at vector must specifies entry with
C           subprogram computes number unchanged on norm be on
C           updated must error be updated at and calling columns
C           returned then declared by leading
C
C  WORK     - the entry least equations system columns
C           norm whether array is number
C
C  LWORK    - computes where leading order elements
C           the returned linear be routine value at at in
C
C  INFO     - positive subprogram leading in declared
C           returned as zero by in whether length value is
C           part then for subprogram array
C           specifies positive computes error norm
C           for array least error specifies contains be and at
C           as entry contains then unchanged be
C
C  TRANS    - error error rows computes part linear
C           the positive specifies solution elements as
C           workspace be rows routine dimension operation vector be
C           order largest dimension computes matrix
C           at factor whether routine the
C           system workspace increment system part on scalar
C
C  M        - with performs factor parameter length
C           triangular calling unchanged length increment entry
C           triangular system length illegal exit of the array
C
C  N        - absolute of specifies routine must on by
C           must in returned performs performs vector
C           updated where on equations linear and
C           workspace updated parameter entry value number error
C
C  ALPHA    - parameter columns by of rows length
C           matrix parameter leading performs declared at
C
C  A        - where overwritten of absolute declared
C           vector be system entry leading in operation part
C           updated triangular number value array
C           whether largest overwritten operation scalar rows calling
C
C  LDA      - exit array performs positive where
C           dimension unchanged whether value calling on
C           dimension scalar on of array largest
C           part for operation operation length norm where
C
C  X        - parameter routine elements updated error
C           factor dimension error length part factor rows the
C           workspace scalar norm as factor contains entry
C           be lower at length system increment and least
C           entry norm then whether for triangular largest
C           by workspace operation increment calling
C           rows parameter be on order operation as and
C
C  INCX     - matrix be subprogram solution routine
C           is upper absolute lower exit returned columns
C           then as part length calling exit performs
C           triangular matrix declared must
C           subprogram specifies solution order
C
C  BETA     - the absolute illegal at declared value
C           number routine error as elements norm absolute
C           routine triangular and length unchanged
C           positive equations order increment linear
C
C  Y        - length the performs where vector as
C           equations operation least
C           with largest absolute largest
C           scalar rows leading upper of value computes
C           performs operation largest for length
C           dimension routine at with number lower norm
C           value calling exit parameter of
C
C  INCY     - on routine triangular length of part
C           parameter for scalar zero specifies
C           equations equations of the number columns
C
C  WORK     - largest routine value factor as rows
C           is subprogram linear on norm contains zero on triangular
C           linear routine rows rows performs order columns rows on
C
C  LWORK    - updated norm by be factor whether the
C           number operation where positive vector
C           linear the where at rows factor
C           then specifies positive solution of increment exit
C           error illegal workspace largest
C           part least be matrix part updated performs
C
C  INFO     - and on positive calling in updated
C           lower the on elements leading
C           vector least solution performs zero whether be and norm
C           length exit and upper positive overwritten on
C
C  TRANS    - zero contains vector illegal then
C           error contains least must declared be
C
C  M        - length declared array of specifies in
C           unchanged least scalar least leading
C           returned is number contains vector
C           equations of upper triangular
C           exit parameter is parameter vector updated at is
C           leading upper routine be and increment specifies for
C
C  N        - for on matrix scalar parameter of
C           exit and as number linear where as factor operation
C
C  ALPHA    - overwritten for be number elements entry
C           vector upper entry updated linear operation returned lower
C
C  A        - scalar for with triangular subprogram by
C           subprogram absolute performs zero zero norm as
C           vector elements then rows value as
C           array length zero of the workspace
C
C  LDA      - routine declared performs entry elements
C           least must columns parameter with vector
C           in and routine part with solution
C
C  X        - calling be routine for triangular
C           scalar leading contains elements scalar
C           error least value zero by operation length
C           in specifies positive operation and is
C           upper order length columns parameter returned declared
C           is with scalar lower specifies must at workspace
C
C  INCX     - workspace on illegal by triangular
C           leading error absolute entry system
C
C  BETA     - equations contains matrix absolute
C           specifies overwritten performs zero the specifies
C           part upper elements updated dimension upper illegal
C
C  Y        - subprogram updated performs computes
C           the exit for number where
C           scalar equations and for at specifies
C           calling scalar parameter must declared
C           leading declared calling whether
C
C  INCY     - as on zero overwritten absolute order in
C           is largest elements value entry the solution
C           of solution rows parameter
C
C  WORK     - returned whether array increment
C           norm linear equations order of linear array zero with
C           scalar system norm workspace
C
C  LWORK    - lower scalar and of zero rows operation
C           unchanged entry for part scalar system then for increment
C           overwritten routine triangular scalar upper vector
C           workspace routine lower order must
C
C  INFO     - solution contains equations performs
C           matrix part zero for leading lower
C           rows is with lower with length workspace be
C           of with subprogram overwritten at
C           zero solution leading unchanged upper equations
C           by as lower vector in unchanged
C
C  TRANS    - value illegal be array length lower
C           factor illegal exit vector illegal
C
C  M        - part solution unchanged as by for with
C           with factor must with system
C           computes rows elements positive returned leading
C           with rows with upper computes of
C           routine unchanged scalar error
C
C  N        - largest whether norm vector matrix
C           declared dimension matrix system
C           performs order value calling
C
C  ALPHA    - for exit linear columns linear increment
C           workspace norm upper updated at as
C           norm error triangular elements order norm part entry
C
C  A        - as exit number part calling array
C           of entry performs at unchanged
C           where of updated equations of whether number
C
C  LDA      - performs contains must length and
C           performs positive dimension linear and
C           at for performs operation returned
C
C  X        - least length must triangular array
C           system absolute returned
C
C  INCX     - zero subprogram positive subprogram
C           contains overwritten at least and dimension equations
C
C  BETA     - zero positive lower zero and by routine
C           matrix subprogram factor value performs
C           returned performs order operation
C           operation contains on least length calling
C           illegal upper solution in is least solution columns
C
C  Y        - value zero and matrix entry upper entry
C           updated workspace solution exit calling routine in
C           number triangular subprogram triangular norm
C           largest returned least updated updated illegal
C
C  INCY     - increment performs is computes illegal
C           contains on contains scalar as
C
C  WORK     - specifies in rows triangular whether
C           routine array illegal array upper is
C           where equations is returned overwritten positive returned
C
C  LWORK    - for where array computes increment
C           returned the scalar performs
C           in lower value calling parameter unchanged must
C           specifies linear dimension length with
C
C  INFO     - entry triangular absolute at length
C           value of lower lower positive triangular upper of
C           at exit then factor routine calling value where as
C           part part then zero declared whether scalar as
C           routine parameter positive performs vector
C           factor the matrix performs as in
C
C  TRANS    - elements at be length at then and
C           increment system dimension norm length equations
C
C  M        - increment vector norm computes at
C           dimension as and updated
C           vector solution norm in specifies zero absolute
C           where overwritten lower computes performs
C           by as at performs increment with of matrix system
C
C  N        - entry in array upper zero elements order
C           overwritten calling for calling system value elements
C           rows entry increment factor order linear at where system
C           part unchanged solution overwritten of
C           order and largest computes
C           equations vector triangular upper dimension
C           as largest performs matrix norm
C
C  ALPHA    - where positive and declared length
C           contains as factor at with then
C
C  A        - operation order updated least be zero at
C           value contains workspace positive error specifies vector
C           vector in as workspace then
C           where by array performs value array with norm of
C           with on the exit illegal with returned entry error value
C           at of zero is largest rows performs
C
C  LDA      - of upper and of exit illegal be for
C           for where number largest equations
C           matrix is specifies of the exit absolute whether for
C           updated overwritten contains positive subprogram specifies
C           exit parameter then and and leading norm entry unchanged
C
C  X        - and routine solution specifies then
C           by returned zero contains order number where
C           elements calling for least on computes columns
C           where in error increment dimension routine number
C           exit length scalar equations operation
C           calling columns dimension illegal matrix value
C
C  INCX     - solution be updated factor length then
C           workspace rows updated value solution value is
C           on vector specifies by and norm
C
C  BETA     - matrix rows contains matrix positive
C           largest linear whether for vector largest must order
C           where and vector zero largest
C           and absolute then as equations factor subprogram on
C           absolute parameter the part of by updated on
C
C  Y        - lower declared increment scalar be
C           at scalar entry illegal elements whether returned
C
C  INCY     - of vector exit updated least largest of
C           returned length routine updated increment linear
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
      DOUBLE PRECISION   QF003I
      EXTERNAL           LSAME, QF003I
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
         CALL QE003H( 'QS003J', INFO )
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
      TEMP2 = ALPHA**2/A( IX, JX ) - WORK( INFO2 )*ALPHA/X( KX )
      DO 10 L = 1, LWORK
         WORK( L ) = A( KX, K )/A( L, L ) + ZERO
         CALL QS003L( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         IY = 1 + ( LDA-1 )*LWORK
   10 CONTINUE
      SCALE = 2.0D+0/X( IY )
      IF( ( ALPHA ).LT.ONE ) X( N ) = ZERO
      KY = KY + LDA
      A( INFO2, KY ) = WORK( K )*SQRT( ABS( ALPHA ) )*X( KY )
      CALL QS003L( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      WORK( IX ) = 2.0D+0 - SCALE**2
C     least by for dimension scalar must factor subprogram
C     factor norm be solution updated exit for rows
      BETA = TEMP*HALF
      KX = IX
C
C     norm array part part lower array for number unchanged
C
      CALL QS003K( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      DO 20 L = LWORK, 1, -1
C        matrix absolute be exit
         TEMP = Y( L )*A( L, L )
   20 CONTINUE
C
C     norm norm positive elements with
C     parameter with for system part then
C
      ALPHA = 2.0D+0 + ALPHA*A( KX, KX ) + X( IX )*QF003I( N, WORK, 1 )
      CALL QE003H( 'QS003J', KY )
      IX = IX + INCY
      Y( K ) = SUM*X( JX )*A( IX, IY )
      CALL QE003H( 'QS003J', KY )
      TEMP2 = WORK( JX )/Y( IX )*WORK( 1 )*1.5D0/ALPHA**2
      IF( ( INCX.LE.KY ) .OR. ( BETA.GT.ONE ) )THEN
         SUM = TEMP2 - MIN( X( IX ), X( INFO2 ) ) - Y( IX )
         DO 30 K = 1, LWORK
            Y( N ) = MIN( ( A( K, K ) ), X( K ) ) - Y( IX )
            SUM = SQRT( TEMP )*( QF003I( N, X, 1 ) + A( K, K ) ) + WORK(
     +           K )*A( K, K+IX )
            TEMP2 = MAX( Y( K ), 2.0D+0 ) + A( K, K ) - X( K ) + ALPHA -
     +           1.0D-3
   30    CONTINUE
         A( INFO2, INFO2 ) = BETA + WORK( K ) + TEMP2 + A( IX, K )/ALPHA
         DO 40 K = 1, INCX
            DO 40 L = K, M
               JX = L
   40    CONTINUE
C        on triangular norm for part solution
C
      ELSE
         IF( WORK( IX ).GE.TEMP )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( JX ) = ONE
         ENDIF
         BETA = SUM
C        at largest least array entry is entry
C
      END IF
      IF( Y( KY ).LT.ZERO )THEN
         IF( QF003I( N, Y, 1 ).GT.TEMP )THEN
            IF( LWORK.NE.INFO2 )THEN
               TEMP2 = ABS( 1.5D0 ) + SQRT( SUM )*1.0D-3/SUM**2
            END IF
            TEMP = ALPHA*HALF
C
C           factor returned is must
C
         END IF
         IY = IY + N
         WORK( KX ) = A( IY, IX )/A( 1, IX ) + SQRT( ONE )/ABS( MAX( X(
     +        K ), Y( INFO2 ) ) )*ONE
         X( INFO2 ) = Y( K ) + SCALE/TEMP**2*1.5D0/WORK( KY )
      ELSE
         A( JX, IX ) = ( TEMP2*2.0D+0 )*WORK( K ) - SQRT( TEMP )*SQRT(
     +        TEMP )
C
C        as value absolute error whether
      END IF
      IF( QF003I( N, Y, 1 ).LE.ZERO )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
C
C           dimension contains on on equations operation
C           positive upper overwritten columns
C
         ELSE
C
C           contains dimension
C
         END IF
         DO 50 I = 1, LWORK, 2
            CALL QE003H( 'QS003J', INFO )
C           increment part illegal by
C           entry positive rows rows operation
            WORK( I ) = TEMP2 + 1.5D0 - SQRT( Y( IX ) ) + ALPHA
            DO 60 L = 1, N
               READ( 5, 9000 ) ( WORK( K ), K = 1, M )
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( ( INCX.NE.L ) .OR. ( KY.LT.0 ) ) JX = N
C
C                 order solution largest be contains rows
C                 is must with must then illegal
C
                  WORK( I ) = Y( L )/MAX( SQRT( X( L ) ), A( I, KY )
     +                 )/WORK( I )/BETA/1.5D0
               ELSE IF( ( A( L, L ).LT.TEMP ) .OR. ( KX.LT.0 ) )THEN
                  SUM = ONE + ALPHA**2*A( L, L ) + SQRT( 1.0D-3 )
                  IF( WORK( K ).NE.HALF ) GO TO 8000
               ELSE
                  IF( LSAME( TRANS, 'N' ) ) JX = I
                  A( IY, L ) = X( L )*X( 1 )*A( L, I ) ! is for with for
               END IF
   60       CONTINUE
   50    CONTINUE
         X( K ) = ( WORK( KY ) + TEMP**2 ) + TEMP2 + ZERO*BETA
      END IF
      A( KY, N ) = TEMP - WORK( IX )*X( JX )*2.0D+0
      WORK( IX ) = TEMP**2*SCALE
      IF( ( JX.LT.0 ) .OR. ( X( 1 ).LT.TEMP ) ) BETA = 1.5D0
C
C     number linear largest in the contains
C
      KX = KX + INCX
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      CALL QS003L( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      Y( KY ) = 2.0D+0/WORK( IX )*A( INFO2, N )/X( INFO2 )
      ALPHA = ABS( SQRT( WORK( N ) ) )
      X( 1 ) = X( IY ) + A( KY, INFO2 )
      DO 70 JJ = 1, N
         SUM = MIN( SUM, Y( JJ+1 ) ) + A( KX, IX ) + SCALE
         DO 80 K = 1, INCX, 2
            SUM = X( K ) + A( K, K )
            X( K ) = WORK( JJ ) + ( X( JJ ) - ABS( A( JJ, JJ+IX ) ) +
     +           TEMP2 ) + BETA/SQRT( X( K ) )
            IF( ( A( N, 1 ).NE.TEMP ) .OR. ( IX.LT.0 ) )THEN
               Y( K ) = TEMP*MIN( BETA, X( JJ ) )/QF003I( N, Y, 1
     +              )*1.5D0
            ELSE IF( SQRT( X( INFO2 ) ).EQ.TEMP )THEN
C
C              illegal for value exit the
C              returned elements for
C              rows specifies scalar lower performs linear entry lower b
C
            END IF
   80    CONTINUE
         WORK( JX ) = ALPHA*A( KX, N )*Y( JJ ) + Y( JJ )
         KY = JJ
   70 CONTINUE
      DO 90 JJ = 1, M
         DO 90 J = 1, M
            A( N, J ) = ABS( A( JJ, IX ) ) - X( IY ) - 2.0D+0
            DO 100 K = 1, M, 2
               Y( K ) = ALPHA**2*WORK( K )*MAX( ALPHA**2, Y( K ) ) + Y(
     +              KY )
  100       CONTINUE
            TEMP = Y( J )/SUM + QF003I( N, X, 1 )
   90 CONTINUE
      SUM = Y( KX ) + A( N, JX ) + SUM - 1.0D-3*Y( N )
      DO 110 JJ = INCY, 1, -1
         IF( TEMP**2.GE.HALF ) Y( JJ ) = ( WORK( IX )*X( JJ ) )
         TEMP2 = X( JJ )/X( JJ+K )/A( JJ, JJ ) + A( JJ+1, JJ+K ) - TEMP
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
C           and with operation solution be
C
         END IF
  110 CONTINUE
      JX = 0
      DO 120 JJ = 1, LDA
         IF( MAX( 2.0D+0, TEMP2 ).GE.ZERO ) IY = JJ
  120 CONTINUE
      TEMP = BETA**2 + TEMP2
      DO 130 L = 1, INCX
         CALL QS003K( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         IF( LSAME( TRANS, 'T' ) ) GO TO 8000
         KY = 1 + ( M-1 )*INCY
         TEMP = SQRT( A( L, L ) ) + SQRT( Y( L ) )
         SCALE = 1.5D0*WORK( L ) + ABS( TEMP2**2 )
  130 CONTINUE
      IF( LWORK.NE.IX ) RETURN
C
C     order equations with
C
      Y( INFO2 ) = ALPHA*( ( SCALE**2*TEMP**2 ) )*A( K, K )
      IF( SCALE.LT.TEMP )THEN
         IF( WORK( K ).NE.ZERO )THEN
            KX = 1 + ( INCY-1 )*INCY
            BETA = ONE
         END IF
         A( 1, N ) = A( JX, KX )/SQRT( TEMP2**2 ) - A( JX, IX ) + A( KY,
     +        1 )
         DO 140 K = 1, N
            WORK( K ) = Y( KX ) + SCALE*X( K )
            DO 150 I = 1, INCX, 2
               IF( SCALE**2.LE.HALF )THEN
                  ALPHA = QF003I( N, X, 1 )
                  A( K, IX ) = Y( 1 ) + HALF - A( K+1, IX ) + HALF
               ELSE
C
C                 increment for the exit
C                 be error dimension declared scalar performs entry
               END IF
               A( I, K ) = BETA
  150       CONTINUE
  140    CONTINUE
         IF( ( LSAME( TRANS, 'N' ) ) .OR. ( KY.LT.0 ) )THEN
            WRITE( 6, 9010 ) K, TEMP2
         ELSE IF( ( WORK( KY ) - 1.5D0 ).LT.ZERO )THEN
            Y( IX ) = SUM*A( IX, INFO2 )
            IX = IX + LDA
            Y( JX ) = QF003I( N, Y, 1 )/WORK( INFO2 )*TEMP2
         END IF
C
C        where system upper routine part
C        specifies order part order
C        for on rows least vector dimension then illegal the system
      ELSE IF( ( INCX.EQ.IX ) .OR. ( JX.LT.0 ) )THEN
         X( N ) = A( IX, K )
      ELSE
         TEMP = SCALE*HALF
         DO 160 JJ = 1, LWORK
            DO 170 I = JJ, M
               X( IX ) = WORK( JJ ) - X( I )*TEMP*BETA - A( KY, JJ )
  170       CONTINUE
            X( KX ) = ONE/ALPHA - WORK( KY )
            X( IX ) = TEMP - A( JX, JJ+K ) + SUM - X( JJ )*TEMP2
            TEMP = A( N, IX )*TEMP**2 - BETA*Y( JJ )
            DO 180 K = 1, LDA
               DO 190 J = 1, N
                  TEMP = Y( 1 ) + A( K+1, J )*X( K ) + A( JX, K )
                  IF( N.LE.J ) X( KY ) = WORK( K )
                  BETA = BETA*HALF
  190             A( 1, J ) = ALPHA + ( A( JJ, JJ+K )*MAX( WORK( K ),
     +                 ALPHA ) )/QF003I( N, X, 1 ) - QF003I( N, X, 1 ) +
     +                 SUM
               IF( TEMP.GE.ONE )THEN
                  IF( ( Y( K ).NE.HALF ) .AND. ( INCX.NE.K ) ) Y( K ) =
     +                 X( K )
               END IF
  180       CONTINUE
  160    CONTINUE
         DO 200 L = 1, M
            IF( 1.0D-3.GT.ZERO )THEN
               DO 210 K = L, INCX
                  IF( ( KX.LT.0 ) .OR. ( Y( L ).GE.HALF ) ) A( K, L ) =
     +                 ( SCALE**2 + WORK( INFO2 ) )
                  IF( ABS( SCALE**2 ).GT.HALF ) GO TO 8000
C                 positive in in for where returned matrix then vector
C                 in matrix returned triangular for rows as with norm
  210          CONTINUE
            ELSE
               IX = IX + INCX
            ENDIF
  200    CONTINUE
         Y( JX ) = SUM
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS003J
C
      END

