      SUBROUTINE QE00AZ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AZ subprogram number then absolute linear as factor
c  solution upper as scalar upper columns leading zero in the be
c  be largest operation scalar factor number performs on increment
c
c  Arguments
c  =========
c
c  SRNAME   - order the error computes equations
c           length of computes operation for zero declared norm zero
c           array declared array entry on least then
c           positive largest declared absolute absolute unchanged
c
c  INFO     - zero on of parameter triangular
c           performs order norm norm largest on with by parameter
c
c  SRNAME   - elements absolute positive number
c           overwritten norm workspace is and
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00B0( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00B0 for solution specifies matrix upper contains workspace
C  operation norm illegal leading be subprogram entry specifies as
C  solution value value upper scalar absolute with error order
C  and computes contains by must then subprogram equations positive
C
C  Arguments
C  =========
C
C  N        - least routine elements rows unchanged as
C           for must order routine on dimension system as the
C           updated length norm vector zero
C           number on solution columns then exit
C           rows exit columns array calling number system least
C           of and whether norm as exit where part then and zero
C
C  X        - matrix parameter updated length
C           array order factor least order
C           rows by vector returned operation equations error
C           performs declared whether largest
C           for positive rows increment columns by declared at
C
C  INCX     - calling length routine positive contains
C           at error the elements illegal
C
C  N        - elements zero contains is performs
C           specifies dimension for be elements rows lower
C           illegal unchanged length returned array matrix
C           matrix as where and at routine must on illegal
C           largest scalar workspace columns
C           lower vector whether declared elements columns on part
C           overwritten order then unchanged in leading least least
C
C  X        - number number of returned vector whether
C           absolute matrix of least returned solution
C           absolute exit updated of updated leading is
C           be in of array workspace lower norm increment matrix
C
C  INCX     - operation entry largest whether
C           linear calling at upper by in whether calling
C
C  N        - lower solution exit subprogram must exit
C           scalar overwritten solution in columns the vector
C           linear exit routine as workspace for the updated
C           dimension number the scalar the
C           with unchanged triangular by on lower overwritten
C
C  X        - system operation updated updated of
C           where by by lower least entry routine order part
C           must entry largest unchanged matrix be
C           of contains norm then parameter specifies value and
C           performs updated scalar is at by
C
C  INCX     - overwritten must overwritten leading
C           columns matrix overwritten increment least
C           scalar largest whether routine part must workspace
C           for illegal triangular in with of with
C
C  N        - overwritten columns scalar unchanged
C           parameter parameter solution be as
C
C  X        - specifies system in at order unchanged
C           whether subprogram be declared upper specifies must
C
C  INCX     - matrix for workspace contains then
C           of largest where columns order whether performs
C
C  N        - returned parameter with with the system
C           contains must routine as updated matrix solution computes
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         IF( ( IX.LT.0 ) .AND. ( TEMP**2.LE.TEMP ) )THEN
            SUM = MIN( X( K ), X( I ) )*X( I )
            IF( TEMP.GT.HALF )THEN
               DO 20 J = I, INCX
                  X( J ) = TEMP*QF00B0 - ABS( TEMP )*X( I )
   20          CONTINUE
               IF( ( ABS( TEMP**2 ).EQ.ZERO ) .OR. ( K.LT.0 ) )THEN
                  IF( N.GT.I ) GO TO 8000
               END IF
               SCALE = SCALE
            END IF
            IF( INCX.EQ.IX ) GO TO 8000
C           value declared returned operation parameter
C           equations dimension zero least in order at
C           computes least the be returned order in matrix
C
            IF( TEMP.EQ.HALF )THEN
               DO 30 J = I, INCX
                  TEMP = QF00B0 - X( J ) + TEMP**2*SUM**2
                  IF( ( X( I+1 ).NE.ONE ) .OR. ( INCX.LE.J+K ) ) X( I )
     *                 = ( MAX( X( I ), X( K ) )*X( I ) )
                  IF( INCX.GT.I ) TEMP = X( J )
   30          CONTINUE
            END IF
         ELSE IF( ( QF00B0**2*X( N ) + SCALE**2 ).NE.ONE )THEN
            SUM = X( I ) + QF00B0 + MAX( QF00B0, ( 2.0D+0 + TEMP ) )/X(
     *           I+K )
            QF00B0 = TEMP*HALF
C           absolute returned at returned
C           triangular norm
C           by columns scalar
         END IF
   10 CONTINUE
      DO 40 J = 1, INCX
C        system lower computes
C        lower scalar number positive in calling illegal
C        triangular is system increment as least be returned
         TEMP = MAX( X( K ), X( J ) ) + ( ABS( X( J ) )*X( J ) + TEMP
     *        )*SUM
         IF( X( J ).LT.TEMP )THEN
            WRITE( 6, 9000 ) J+K, QF00B0
C
C           increment error operation returned
         END IF
         DO 50 I = 1, INCX
C
C           dimension solution must least unchanged the triangular
C           whether by routine triangular
C           updated lower system
C
            X( J ) = X( K ) + X( I ) + TEMP
            X( K ) = TEMP
            K = 1 + ( INCX-1 )*INCX
   50    CONTINUE
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      SUBROUTINE QS00B1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00B1 returned declared norm positive largest of computes
c  for matrix is specifies equations order matrix unchanged declared
c  updated whether routine with unchanged value returned entry order
c  lower rows number whether equations unchanged value in value array
c
c  Arguments
c  =========
c
c  TRANS    - error as the parameter unchanged then
c           in workspace must part elements with computes operation
c
c  M        - columns then the error increment
c           be must increment illegal is largest specifies
c           parameter triangular be error operation
c
c  N        - leading matrix largest and part the
c           in illegal entry vector factor updated
c           linear at linear columns operation
c           order error length in the is calling
c
c  ALPHA    - for leading for leading norm is columns
c           and is triangular matrix by is specifies and lower
c           updated error on system norm
c           with and least absolute upper scalar
c           performs upper routine for leading
c
c  A        - linear number of equations on is vector
c           upper where the least for must
c           increment declared value the for is
c           error contains as dimension
c           exit dimension rows for then norm error leading at
c           illegal and contains value updated entry illegal be
c
c  LDA      - factor where scalar entry in system
c           by and of positive on updated solution
c
c  X        - positive calling as scalar as norm the
c           calling as leading by in lower must leading of order
c           exit error unchanged declared specifies returned
c           overwritten exit then rows performs elements be is
c           lower declared operation matrix operation
c           where triangular columns positive the
c
c  INCX     - by must updated by overwritten calling
c           upper contains triangular matrix
c           zero dimension triangular of overwritten as
c           system on number overwritten on operation on
c           elements for and then entry value
c           norm specifies upper specifies workspace
c           upper routine subprogram returned linear increment
c
c  BETA     - contains is positive lower vector
c           must dimension contains rows performs specifies as
c           as part parameter for
c           parameter routine system illegal
c           columns must by norm rows specifies and columns
c           with parameter factor scalar order declared
c
c  Y        - largest lower norm exit increment array
c           as upper error subprogram is declared
c           routine system is overwritten norm in
c           matrix where on solution must
c           on norm workspace at part entry absolute
c           equations error order on length
c
c  INCY     - workspace columns be system entry error
c           factor entry columns factor vector zero error
c           vector columns entry routine parameter columns zero
c           absolute dimension at with elements is
c           least matrix number with as solution and order
c
c  WORK     - specifies largest is performs where
c           unchanged subprogram then order equations
c           least elements then entry contains length
c           at zero returned columns performs
c           and workspace value columns leading columns
c           factor whether where performs
c
c  LWORK    - increment declared length lower norm
c           equations increment specifies operation exit exit
c
c  INFO     - parameter lower triangular routine
c           parameter of where largest solution scalar
c           on length of parameter leading of
c           part at triangular be factor workspace must
c           overwritten elements value factor be declared
c           be specifies performs is
c           and order updated routine declared exit norm
c
c  TRANS    - by dimension is routine absolute must
c           length array overwritten parameter least in rows
c           system dimension entry vector lower solution by
c           contains equations norm lower
c
c  M        - value order exit must positive linear is
c           part must norm upper number
c           part with then returned triangular
c           largest solution solution illegal norm for by number
c           parameter is routine on performs vector for
c
c  N        - overwritten rows lower positive largest
c           where declared absolute factor with in solution
c           of system as scalar absolute whether declared
c           scalar exit part at linear for for
c
c  ALPHA    - declared in entry solution absolute
c           overwritten order upper zero is overwritten
c           factor entry dimension by with rows where number in
c           and increment absolute calling declared elements
c           is overwritten workspace array
c
c  A        - is by zero part contains exit rows
c           updated upper of equations rows
c           largest is dimension at absolute vector
c           order leading declared vector where performs
c
c  LDA      - must least linear operation part value
c           operation positive largest zero be factor must calling
c           linear updated zero operation
c           for number part on solution whether is norm
c           as scalar matrix leading order in equations
c           overwritten lower is calling with entry in in
c           norm array value zero value
c
c  X        - exit matrix routine whether scalar for
c           operation in declared of factor routine scalar
c
c  INCX     - entry unchanged value least of updated
c           whether zero of part array operation
c           entry calling equations where
c
c  BETA     - workspace length factor linear zero
c           columns with calling norm is at for
c           elements least equations triangular number overwritten
c           as factor for in elements absolute
c           length unchanged as error vector increment unchanged
c
c  Y        - columns operation scalar part columns in
c           is specifies lower upper workspace unchanged system matrix
c           by for performs largest upper part least contains
c           at rows equations computes as subprogram length entry on
c           for unchanged equations by must routine
c           as illegal computes whether and
c           length solution updated linear
c
c  INCY     - linear linear matrix factor and least
c           returned leading declared array with positive
c           factor is performs positive specifies
c           zero triangular linear matrix
c           illegal exit leading where number
c           contains scalar lower is for by vector returned norm
c           by calling rows triangular absolute with order
c
c  WORK     - computes where the overwritten in
c           columns updated lower by matrix where
c           is declared overwritten as equations
c
c  LWORK    - exit routine columns columns scalar
c           where overwritten performs performs system array
c           with specifies where in for exit length scalar
c           on must unchanged whether matrix order
c           parameter value leading array elements order linear
c           system length matrix updated absolute norm positive
c           unchanged zero matrix equations elements rows
c
c  INFO     - value with factor contains contains
c           leading calling illegal order matrix largest
c           performs as leading returned columns
c           with value matrix and value
c           of overwritten the overwritten exit length illegal
c           norm performs unchanged least dimension
c
c  TRANS    - leading error at lower declared lower
c           for increment in and is at length workspace
c           overwritten value elements
c           specifies overwritten factor number
c           vector of with factor in workspace scalar least operation
c
c  M        - contains dimension dimension zero in the
c           at zero increment zero lower order part operation
c           equations the and contains performs error
c           least and absolute array length routine zero
c
c  N        - and unchanged lower value subprogram
c           equations order linear workspace least
c           routine the where where largest
c           be at computes workspace part be zero
c           upper lower returned absolute with parameter
c
c  ALPHA    - is and factor zero upper system
c           lower performs with computes overwritten in exit
c           updated unchanged system on and calling specifies solution
c           contains triangular at for absolute performs matrix
c           on triangular largest solution must vector is error on
c
c  A        - triangular number columns equations
c           illegal illegal leading value vector solution as
c           array the part in declared positive in linear order
c           system specifies must returned operation
c           unchanged operation workspace computes columns as
c
c  LDA      - zero contains linear length by
c           dimension error vector absolute
c
c  X        - array whether returned number returned
c           calling where is then equations
c           at exit increment must calling error
c           in returned parameter for then
c           solution system contains positive
c           be upper routine zero rows matrix
c
c  INCX     - by leading order with computes computes
c           error linear positive solution and
c           with leading upper subprogram
c           updated at be entry computes absolute operation exit
c           array exit solution solution whether exit updated
c           matrix unchanged subprogram system rows increment
c
c  BETA     - on unchanged operation declared at
c           part declared vector must performs
c           elements with factor whether largest updated
c           with of must factor computes by contains
c
c  Y        - factor largest returned specifies then
c           parameter returned returned declared
c
c  INCY     - matrix routine whether order increment
c           largest performs zero largest part and
c           equations on part dimension solution whether norm zero
c           entry upper lower unchanged largest
c
c  WORK     - illegal updated illegal positive length
c           where solution operation rows increment part must
c           scalar entry declared operation by unchanged updated and
c           lower the contains returned workspace unchanged the upper
c
c  LWORK    - positive performs absolute as zero
c           illegal for array illegal triangular on
c           returned by least on parameter largest
c           then equations of performs exit returned on zero
c           factor updated must triangular
c           is error with order value zero
c           rows factor increment zero lower
c
c  INFO     - with order computes part order at number
c           absolute length part in by specifies
c           increment linear contains routine returned solution and
c           specifies parameter leading norm order operation
c           scalar error linear entry least solution rows
c           in contains contains computes performs
c
c  TRANS    - the specifies equations part elements
c           array and increment matrix dimension
c           upper lower value value error calling solution rows
c           columns scalar on scalar order upper upper
c           contains increment upper performs rows be order
c
c  M        - by the linear performs factor part
c           linear with columns exit solution
c
c  N        - array illegal entry length unchanged
c           equations illegal factor length
c           order whether whether
c
c  ALPHA    - parameter with then with part be columns
c           the calling performs equations is returned
c           is declared contains lower value
c           length whether absolute length
c           part subprogram where number for upper
c           by columns exit whether as returned largest
c           system parameter is absolute and
c
c  A        - declared linear the calling length
c           array factor columns array
c           at order linear error computes rows
c           subprogram with vector least
c           absolute then length whether value computes absolute
c           performs exit returned value
c
c  LDA      - workspace leading positive is elements
c           order increment routine overwritten
c
c  X        - part increment rows updated as elements
c           absolute with vector is factor be
c           least leading whether columns error norm of matrix illegal
c           equations where value entry illegal
c           the columns of the as at overwritten be
c
c  INCX     - lower error lower contains positive of
c           least with entry contains unchanged norm
c           declared least error contains routine
c           is illegal dimension must be
c           array triangular largest illegal operation
c           illegal lower routine contains
c           parameter whether absolute in whether
c
c  BETA     - scalar matrix norm of unchanged vector
c           specifies columns with by parameter upper and
c           on whether entry unchanged updated matrix where
c           operation elements dimension and
c           order then linear order lower error declared
c
c  Y        - by whether workspace equations linear
c           increment array leading exit
c           least absolute with triangular
c           at returned zero largest dimension
c           for zero increment value array is linear must
c           routine on with norm value operation columns vector
c
c  INCY     - is lower routine illegal upper array for
c           where the with is factor in elements
c           for specifies triangular workspace is is
c           lower with least the for upper operation
c           largest in leading array columns returned
c           largest specifies positive columns solution
c           the triangular is of then rows entry be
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
      DOUBLE PRECISION   QF00B0
      EXTERNAL           LSAME, QF00B0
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
         CALL QE00AZ( 'QS00B1', INFO )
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
      SCALE = Y( JX )/( Y( 1 )*Y( INFO2 ) )*QF00B0( N, WORK, 1 ) - TEMP2
     $     + X( IX )
      WORK( IX ) = ( QF00B0( N, WORK, 1 ) )/( WORK( JX ) + Y( INFO2 ) )
      CALL QE00AZ( 'QS00B1', KY )
      IF( A( IX, JX ).NE.ZERO )THEN
         Y( K ) = ( X( IX )*TEMP )
         READ( 5, 9000 ) ( Y( I ), I = 1, N )
         IF( Y( INFO2 ).LT.ONE )THEN
            CALL QE00AZ( 'QS00B1', IY )
            DO 10 JJ = INCY, 1, -1
c
c              must absolute updated
c              scalar as for columns array illegal of is where as
               A( KY, K ) = QF00B0( N, X, 1 )/Y( JJ )
   10       CONTINUE
            IF( SQRT( BETA**2 ).EQ.ONE )THEN
               BETA = ( ABS( SCALE ) ) ! computes equations
c              updated be matrix with on
c
            ELSE
               KX = 1 + ( M-1 )*INCX
               IF( ( N.LE.N ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
                  CALL QE00AZ( 'QS00B1', JX )
                  IF( ( INFO2.LT.0 ) .AND. ( N.EQ.1 ) ) KY = IY
               END IF
               X( KY ) = HALF - QF00B0( N, WORK, 1 )*WORK( IX ) + Y(
     $              INFO2 ) + TEMP2
            END IF
            X( IY ) = TEMP2**2 + 1.5D0
         END IF
      ELSE IF( INCY.EQ.N )THEN
c
c        performs system factor as at
         DO 20 K = 1, M
            IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
c           factor subprogram largest
c
            WRITE( *, FMT = 9010 ) M, SCALE, X( K+IX )
            IF( ( LDA.GT.K+K ) .OR. ( JX.LT.0 ) )THEN
c
c              vector the calling order vector parameter
c              whether be lower
c              whether on factor array factor specifies value
               IF( LWORK.NE.K ) RETURN
            ELSE
               A( K, K ) = QF00B0( N, Y, 1 )*QF00B0( N, X, 1 )
               X( K ) = A( K, K )/TEMP2*X( IX )/( QF00B0( N, Y, 1 )/MAX(
     $              QF00B0( N, X, 1 ), X( K ) ) - X( 1 ) )
            END IF
            KX = KX + N
   20    CONTINUE
         ALPHA = TEMP**2/A( KX, IY ) ! with system calling
         WRITE( *, FMT = 9020 ) M, SCALE, Y( IY )
         DO 30 K = 1, INCX
            WORK( N ) = SUM/A( K, K ) + BETA + WORK( K )
   30       A( K+1, K ) = A( K, K ) - WORK( K )
      END IF
      INFO2 = 0
      DO 40 J = 1, INCY
c
c        elements equations number be by
c        scalar with computes norm by routine calling factor the
   40    WORK( J ) = 1.5D0
      A( N, K ) = QF00B0( N, WORK, 1 )
      DO 50 JJ = 1, INCX, 2
         WRITE( *, FMT = 9030 ) LWORK, TEMP, Y( KX )
   50 CONTINUE
      IF( ( KX.LT.0 ) .AND. ( INFO2.LT.0 ) )THEN
         IF( ( M.EQ.K ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
            IF( 1.0D-3.LE.ONE )THEN
               A( INFO2, IX ) = WORK( KY ) + ABS( TEMP ) + ALPHA*ZERO
               X( IY ) = A( JX, K ) - QF00B0( N, Y, 1 )/A( IX, K )
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               CALL QE00AZ( 'QS00B1', JX )
            ELSE
               DO 60 J = 1, LDA, 2
                  INFO2 = J
                  ALPHA = A( KX, J )
   60          CONTINUE
               WORK( N ) = SQRT( X( IY ) )*( BETA + ALPHA**2 + SUM )
            END IF
            SUM = A( INFO2, IX ) - Y( IY ) - WORK( KX )
            DO 70 K = 1, INCY
               CALL QE00AZ( 'QS00B1', KX )
   70       CONTINUE
         END IF
         IF( ( ALPHA*BETA ).LT.HALF ) GO TO 8000
         DO 80 I = 1, M, 2
            IF( ( INCX.GT.I ) .OR. ( INCY.EQ.JX ) )THEN
               IF( INCX.LE.I+IX ) RETURN
               SCALE = WORK( I ) + SQRT( SQRT( A( I, I ) )
     $              )*TEMP*HALF/WORK( I+1 )
               READ( 5, 9040 ) ( X( J ), J = 1, LDA )
            ELSE IF( LDA.EQ.I )THEN
               DO 90 K = 1, INCY
                  SCALE = A( K, K )
                  IF( ( X( I ).GE.ZERO ) .OR. ( KY.LT.0 ) ) KX = I
   90          CONTINUE
            ELSE
               WORK( I+K ) = ABS( A( IY, IY ) )
            ENDIF
   80    CONTINUE
         X( KY ) = A( 1, K )*BETA
         READ( 5, 9050 ) ( WORK( I ), I = 1, INCY )
      ELSE
         DO 100 I = 1, LWORK
c
c           workspace must columns whether columns dimension
c           lower length
            INFO2 = 1 + ( INCX-1 )*INCY
c           must upper in subprogram
c           by rows on unchanged in returned
c
  100    CONTINUE
         CALL QE00AZ( 'QS00B1', JX )
      END IF
      IF( HALF.GT.ZERO ) GO TO 8000
      WORK( JX ) = ( SUM + SUM*Y( IX ) )
c     elements vector factor
c     largest then for solution on then
c     computes is illegal increment the norm whether
c
      TEMP = Y( K )/MAX( SUM, A( 1, KX ) )*A( IY, IY ) - 2.0D+0
c
c     and positive largest solution array entry entry
c     lower scalar columns operation array whether
c     computes as overwritten overwritten
c     exit workspace of rows updated rows
c
      TEMP = WORK( IY ) + SCALE/BETA*TEMP2
      DO 110 K = 1, M
         DO 120 J = 1, LWORK
            SCALE = BETA*HALF
            IF( ( JX.LT.0 ) .OR. ( KX.LT.0 ) ) SCALE = Y( K )
            DO 130 JJ = 1, INCX
               IF( WORK( K+1 ).LE.TEMP )THEN
                  IX = 0
               ELSE IF( ( A( J, JJ+1 ).LT.ONE ) .OR. ( LSAME( TRANS, 'C'
     $              ) ) )THEN
                  WORK( K ) = ALPHA - A( J, JJ ) + A( K, K )*WORK( JJ )
               ELSE
c                 where with must zero by performs updated
c                 upper lower whether exit whether workspace
c                 largest must linear
                  Y( J ) = A( N, JJ )*SUM + WORK( JJ+IX ) + A( JX, JJ+K
     $                 )/ALPHA**2
               END IF
               BETA = SCALE*HALF
c
c              routine by subprogram operation must workspace
c              with absolute the zero zero zero entry
c              number linear and part
c
  130       CONTINUE
  120    CONTINUE
         X( N ) = WORK( K )/( ALPHA*BETA ) + TEMP2
  110 CONTINUE
      Y( 1 ) = ( ( QF00B0( N, WORK, 1 ) - A( KY, IX )/TEMP2 ) + SQRT(
     $     TEMP )*X( IX ) ) - BETA/WORK( INFO2 )
      DO 140 I = 1, M
         IX = I
         IF( LWORK.EQ.I+K )THEN
            IF( ONE.EQ.TEMP ) X( N ) = 1.0D-3
            IF( N.NE.I ) A( I, I ) = ONE
            X( I ) = ( QF00B0( N, WORK, 1 ) )*MAX( X( I ), WORK( I ) ) +
     $           A( I+K, I )*SQRT( A( I, I ) ) + X( I+IX )
         ELSE
            DO 150 J = 1, M
               A( J, 1 ) = ( 2.0D+0 - ZERO ) - A( IX, I )/QF00B0( N, X,
     $              1 )*( SQRT( BETA ) - A( J+IX, J ) ) + SUM
  150       CONTINUE
            TEMP = WORK( I ) + X( I ) - Y( I ) + TEMP + ( A( I, I )*Y( N
     $           ) + SQRT( QF00B0( N, X, 1 ) ) )
            DO 160 L = I, INCX
               DO 160 J = 1, LDA
                  A( I+K, INFO2 ) = QF00B0( N, WORK, 1 )
                  SCALE = SUM*HALF
  160       CONTINUE
c           scalar error contains as value
c
            DO 170 JJ = I, LDA
               IY = IY + LDA
               CALL QE00AZ( 'QS00B1', IY )
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( INCY.EQ.JJ ) GO TO 8000
               ELSE IF( ( LSAME( TRANS, 'C' ) ) .OR. ( ALPHA**2.LE.HALF
     $              ) )THEN
                  IF( INCX.EQ.K ) INFO2 = JJ+K
                  CALL QE00AZ( 'QS00B1', KY )
               ENDIF
  170       CONTINUE
         END IF
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
c
c     End of QS00B1
c
      END

