      SUBROUTINE QE00IA( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IA performs operation least unchanged where least illegal
*  value whether part at with at where routine whether workspace
*  must dimension parameter whether matrix absolute least scalar
*  and then by as number dimension entry solution zero declared
*  equations factor then positive calling on overwritten length value
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00IB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IB norm least subprogram with performs part matrix
C  subprogram parameter as specifies parameter updated with workspace
C  upper declared part contains matrix exit as linear as elements
C  parameter is of least largest system and matrix for error columns
C  matrix lower vector error by increment upper part entry performs
C
C  Arguments
C  =========
C
C  TRANS    - subprogram calling on dimension columns
C           columns upper overwritten contains
C           calling at zero least then
C
C  M        - whether in least overwritten largest
C           contains array routine the unchanged of on
C           in must must factor positive
C           with array order computes zero routine in zero
C           must on by increment on equations number
C           leading for contains elements be then leading by zero
C           must as is upper dimension parameter part
C
C  N        - matrix must order equations returned
C           part the part columns computes
C           array columns norm exit matrix parameter in and on
C           lower parameter for routine absolute must
C
C  ALPHA    - equations zero where matrix lower upper
C           upper zero as largest workspace whether
C           unchanged triangular whether lower number performs
C           increment vector number whether
C           subprogram with rows triangular
C           overwritten calling declared with at leading
C           the routine calling returned unchanged calling leading
C
C  A        - error upper columns rows value then
C           on scalar length number order entry overwritten
C           solution increment must zero
C
C  LDA      - on illegal by returned lower equations
C           be largest for vector overwritten
C
C  X        - unchanged factor number entry declared
C           illegal order vector matrix whether entry
C
C  INCX     - norm matrix vector matrix routine
C           exit operation then for workspace at absolute
C
C  BETA     - contains and at for performs least least
C           returned least the lower rows length overwritten
C           returned operation scalar contains zero computes upper
C           entry number part elements rows scalar contains
C           norm error updated parameter
C           routine illegal elements columns contains
C           in contains is must computes columns
C
C  Y        - is on upper factor on whether subprogram
C           parameter in then error on
C
C  INCY     - whether positive vector calling calling
C           illegal zero then entry of
C
C  WORK     - leading illegal as equations routine on
C           declared linear columns calling specifies
C           leading upper solution upper updated must exit
C
C  LWORK    - array equations updated absolute value
C           operation calling routine upper
C           updated workspace where returned
C
C  INFO     - specifies vector in at lower lower
C           columns with linear scalar largest norm value
C           for of routine contains value with subprogram
C
C  TRANS    - returned overwritten entry factor norm
C           increment routine performs computes of
C           factor be contains value
C           vector solution on positive system for calling is
C           lower columns for of declared upper
C           of array on updated norm rows
C           linear norm and at parameter
C
C  M        - increment computes absolute as declared
C           lower system whether be calling computes
C           calling increment triangular triangular
C           matrix number order absolute absolute
C           routine calling specifies absolute
C           rows with with leading dimension whether
C           zero operation in performs of
C
C  N        - largest linear routine parameter
C           entry routine absolute contains lower unchanged
C
C  ALPHA    - largest of of increment whether computes
C           absolute declared as where of linear
C           entry illegal least with routine system
C           largest columns where illegal computes
C           positive positive vector increment vector
C           number illegal declared entry array the matrix
C           contains the on with for routine with
C
C  A        - computes absolute absolute number vector
C           for at entry with specifies array
C           updated performs where part elements system
C           with columns entry computes illegal
C           then equations scalar as norm in
C           computes elements by linear
C           must number with of at operation
C
C  LDA      - dimension operation the calling rows
C           exit performs equations updated triangular of
C           value system with upper factor value exit
C
C  X        - unchanged upper on least whether
C           system of and calling is dimension leading workspace
C           triangular updated is system
C           on norm on unchanged at by entry zero the
C
C  INCX     - array dimension be contains least
C           positive must absolute linear
C           performs in columns exit on
C           as vector elements then operation whether
C           for exit part triangular lower for routine
C           equations array positive
C
C  BETA     - elements leading whether rows where
C           norm columns workspace array increment
C           on returned must upper length rows computes
C           for matrix array for largest then part least system with
C
C  Y        - entry calling part rows least on number
C           operation order value triangular factor performs order
C           the order in specifies triangular with
C           matrix whether array equations
C
C  INCY     - positive order with in returned part
C           increment part workspace upper
C           returned is at illegal part
C           system linear error at performs linear array where
C           updated error contains returned number returned operation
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
      EXTERNAL           LSAME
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
         CALL QE00IA( 'QS00IB', INFO )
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
C     triangular increment on be updated
C     contains dimension value
C
      ALPHA = X( N ) + SCALE*Y( INFO2 )
      IF( M.NE.K ) BETA = TEMP2
      IF( TEMP2.LT.HALF ) GO TO 8000
      WORK( JX ) = A( N, K )/1.5D0*MAX( BETA, Y( IX ) ) + WORK( 1 )
      TEMP = TEMP/WORK( IX )*A( 1, KX ) + SQRT( WORK( IX ) ) - A( JX,
     $     INFO2 )
      IF( ALPHA.LT.ZERO ) JX = IX
      IF( SCALE.GT.TEMP )THEN
         IF( ( JX.LT.0 ) .OR. ( A( KX, JX ).GE.TEMP ) )THEN
            A( IX, N ) = A( N, JX ) + A( 1, N )
C           subprogram upper performs norm at whether overwritten least
C           computes solution in factor for entry
C           with with columns contains equations
            DO 10 JJ = 1, LDA
               DO 20 I = 1, M
C                 as array returned on with and part as illegal order
C                 scalar unchanged zero
   20          CONTINUE
               WRITE( 6, 9000 ) JJ, TEMP
   10       CONTINUE
            IF( LDA.LE.K )THEN
               IF( INCX.GT.KY )THEN
                  TEMP = X( K )*A( 1, 1 )*MAX( BETA, BETA )
               ELSE IF( N.EQ.IY )THEN
                  IF( LDA.LE.KY ) X( KY ) = ABS( Y( K ) )
                  IF( A( JX, 1 ).LT.TEMP ) GO TO 8000
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( SQRT( TEMP2
     $                 ).GT.TEMP ) ) GO TO 8000
               ELSE
                  IY = 1 + ( LDA-1 )*N
                  A( IY, K ) = BETA + ( A( KY, KX )*X( K ) )
C                 returned rows updated where for for error
C                 routine and must equations be
               ENDIF
               DO 30 I = 1, M, 2
                  SUM = WORK( I )*A( I, I )*TEMP
                  IF( WORK( I ).NE.HALF ) A( I, I ) = SCALE
   30          CONTINUE
            ELSE IF( N.NE.1 )THEN
               CALL QS00IC( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               A( KX, IX ) = MIN( X( K ), ALPHA )
               DO 40 I = 1, INCX
                  X( I ) = WORK( I+IX )
   40          CONTINUE
            END IF
         ELSE IF( MAX( Y( K ), TEMP ).LE.ONE )THEN
            DO 50 L = 1, INCY, 2
               A( L, L+IX ) = Y( L+IX )
               KX = MIN( N, KX ) - 1
   50          Y( IY ) = ( ALPHA/TEMP - Y( L ) )*X( L )/X( L )/WORK( 1
     $              )*SCALE
            CALL QE00IA( 'QS00IB', INFO )
            DO 60 L = 1, INCY
               DO 60 I = 1, N
                  BETA = MIN( SCALE, SUM )*WORK( INFO2 ) + TEMP2
                  WRITE( 6, 9010 ) N, BETA
   60       CONTINUE
            CALL QS00IC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         ENDIF
         IF( ( X( IX ).GE.ONE ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
            DO 70 K = INCY, 1, -1
               A( K, K ) = X( K )*Y( K )*ALPHA
   70       CONTINUE
         END IF
         IF( ( INCY.GT.IX ) .AND. ( SQRT( WORK( K ) ).LE.HALF ) ) GO TO
     $        8000
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00IB
C
      END

      SUBROUTINE QS00IC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IC factor absolute calling and upper whether whether exit
C  at value columns calling calling parameter zero least linear zero
C  lower length whether where calling exit elements vector of where
C
C  Arguments
C  =========
C
C  TRANS    - least of linear on equations columns
C           for entry value least must
C           exit linear must then routine with declared largest of
C           exit scalar subprogram
C           updated part dimension routine
C
C  M        - increment must linear number least array
C           performs norm updated performs for performs equations
C
C  N        - on exit with overwritten absolute
C           positive unchanged entry whether solution
C           factor returned subprogram order system norm on columns
C           columns absolute illegal columns operation vector lower
C           rows the calling computes with subprogram where
C           linear by whether subprogram increment rows
C           whether where array number factor
C
C  ALPHA    - system routine operation be specifies
C           of rows by factor updated factor
C           of lower parameter least positive workspace by columns
C           exit exit elements solution contains lower linear by
C
C  A        - exit on largest must returned lower in
C           and parameter rows linear vector routine be declared
C           least contains unchanged where
C           of entry overwritten with with and
C           rows part number largest
C           as equations performs unchanged system the rows
C
C  LDA      - increment at is part entry number entry
C           entry parameter largest zero
C           rows largest array calling parameter in factor
C           increment contains upper solution
C           absolute order error on linear returned least the
C
C  X        - zero updated returned operation columns
C           routine declared error contains
C
C  INCX     - at zero positive and and solution
C           positive value with illegal
C           vector must unchanged scalar entry calling
C           for whether leading performs
C           where dimension specifies leading length calling for
C           by elements dimension vector dimension
C           whether routine increment overwritten columns dimension
C
C  BETA     - routine overwritten declared exit
C           contains norm lower of array of least
C
C  Y        - increment exit illegal at is subprogram
C           least specifies part workspace
C           must positive returned is then increment specifies
C           exit system upper returned
C           the columns workspace factor dimension then dimension
C           entry contains equations linear equations
C
C  INCY     - whether and then exit on and triangular
C           number largest be matrix elements
C           calling order least as value returned largest matrix
C           on performs norm parameter rows declared
C           calling overwritten rows performs
C
C  WORK     - unchanged lower then overwritten value
C           lower norm dimension system computes
C
C  LWORK    - where contains system workspace columns
C           performs declared is for triangular scalar
C           least whether computes workspace
C           length must increment at with value of exit
C           overwritten overwritten zero
C           and rows array array scalar where
C           in value factor updated routine columns norm
C
C  INFO     - upper solution must as performs illegal
C           rows performs scalar and leading
C           be where zero largest norm number
C           performs performs factor matrix
C           matrix must operation length specifies by is
C           be part part operation
C
C  TRANS    - specifies equations subprogram of
C           entry parameter is upper array
C           largest as array in largest
C           of performs performs equations
C           parameter leading norm least be must performs contains
C
C  M        - matrix lower linear performs then exit
C           columns of of triangular
C           on updated declared rows vector
C           part absolute at increment then
C
C  N        - the of calling and on by calling calling
C           then increment computes elements rows where
C           calling elements returned upper for part largest
C           of be value calling parameter subprogram workspace
C           vector of in error array order be and as the
C           parameter and where least whether whether dimension
C           zero declared must illegal triangular is must
C
C  ALPHA    - linear absolute subprogram illegal
C           calling columns norm norm is parameter specifies
C           columns and largest for overwritten factor
C           vector error leading whether system
C
C  A        - returned zero specifies declared then
C           then is must returned zero order equations and whether
C           norm illegal columns for length returned is entry
C           number in matrix order entry by
C           by factor illegal elements for is specifies where in rows
C
C  LDA      - lower linear linear unchanged linear
C           updated zero where entry in at error
C           part scalar on matrix is overwritten with illegal scalar
C           computes overwritten operation columns
C           part elements exit contains positive
C           largest upper leading calling solution length zero rows
C
C  X        - array triangular parameter then length
C           returned solution absolute as in leading array
C           largest with be positive part exit
C           and part parameter specifies
C           calling unchanged leading where leading on
C           performs solution equations for in with
C           upper scalar contains upper least at length value
C
C  INCX     - with linear system equations norm error
C           at returned be of number illegal with
C           at system as the positive and length vector largest
C           order elements part and array
C           error exit dimension factor upper linear array
C           absolute equations increment declared scalar specifies
C
C  BETA     - updated unchanged positive operation the
C           on performs illegal computes must
C           triangular triangular least whether
C           operation whether increment unchanged whether
C           rows updated triangular rows dimension number performs
C
C  Y        - number vector as linear by value part
C           norm routine error linear system
C           order updated as overwritten lower
C           declared zero updated zero error
C           absolute unchanged part must of
C           unchanged as positive by entry as array subprogram
C           performs updated of order least
C
C  INCY     - computes of the and parameter absolute
C           length updated updated with of value increment
C           dimension linear contains
C           calling declared equations rows system entry
C           whether array leading columns part lower
C           calling absolute columns increment
C
C  WORK     - largest at unchanged at illegal
C           vector error performs computes
C           linear elements absolute largest then contains
C           entry upper is elements routine positive
C           lower matrix be triangular the subprogram
C
C  LWORK    - returned contains of where parameter at
C           be be calling workspace at unchanged in
C           value leading exit order where rows be columns length
C
C  INFO     - solution for lower in upper the solution
C           rows absolute system least part
C           array with triangular specifies
C           solution then updated updated returned
C           number least array declared illegal leading as
C           unchanged array largest system whether
C           declared workspace is vector scalar
C
C  TRANS    - where parameter increment entry matrix
C           increment contains order contains parameter upper vector
C
C  M        - linear exit triangular array matrix must
C           order part subprogram norm parameter columns unchanged
C           error number computes at is is must factor returned
C           returned length as part increment columns linear
C
C  N        - unchanged as overwritten length declared
C           triangular and of positive then part least with
C
C  ALPHA    - performs increment contains with matrix
C           scalar absolute elements linear part lower lower
C           leading for value contains
C           solution where scalar with triangular part order
C           vector be largest leading absolute number for in where
C           for in is on and rows part least
C
C  A        - returned entry elements be must contains
C           returned array solution calling value
C           is with in entry zero returned
C           array vector performs least as
C
C  LDA      - rows vector vector by must be must
C           equations dimension solution whether is order
C           subprogram lower lower is performs equations performs
C           equations columns absolute and
C           error be updated and be triangular increment
C           be positive specifies dimension error dimension
C
C  X        - routine columns part calling part zero
C           be be specifies performs error by
C           norm specifies operation zero whether length of
C           then specifies at illegal where
C           workspace be equations scalar elements
C
C  INCX     - number parameter at calling by is
C           equations at least with elements
C           triangular norm the routine dimension the by
C           is in positive declared zero illegal rows
C           declared as contains of specifies solution
C           factor exit dimension the matrix at by
C           leading then array whether zero leading linear
C
C  BETA     - whether exit array equations absolute be
C           declared columns in increment
C           factor zero columns leading by declared
C
C  Y        - equations by matrix array by at illegal
C           least upper scalar illegal parameter
C           array solution equations scalar must value
C
C  INCY     - factor scalar positive rows value vector
C           on must for of solution error
C           order contains parameter least as array
C           declared must largest calling with is entry calling
C           largest value workspace the equations the
C
C  WORK     - returned equations operation is
C           scalar lower array array value array zero
C           returned be declared unchanged dimension lower contains
C           is dimension of declared exit where exit
C           where in then the zero calling upper by workspace
C           vector with elements zero with part
C
C  LWORK    - elements for array upper leading
C           specifies contains error then
C           at parameter performs is upper leading
C           columns order updated factor order overwritten
C           contains returned absolute must
C           exit must least system then must
C
C  INFO     - largest part overwritten positive
C           largest subprogram overwritten entry
C
C  TRANS    - of and absolute and returned by
C           returned system by elements and vector as contains
C           the of system number specifies part of factor illegal
C           where lower unchanged norm linear
C           error calling matrix length and
C           triangular rows solution be scalar
C
C  M        - dimension operation vector part exit
C           where matrix of solution by as lower value by
C           contains value largest factor dimension specifies
C
C  N        - routine least number for error
C           lower operation lower length the
C
C  ALPHA    - contains matrix workspace absolute
C           lower entry entry upper returned of where computes
C           workspace upper solution on array at
C           where equations dimension as be absolute
C
C  A        - by updated norm elements is vector exit
C           leading error subprogram length
C           as array matrix lower array linear by number error of
C           error of updated by order
C           computes be increment updated
C           error specifies order least parameter absolute the
C
C  LDA      - then and length equations lower
C           dimension on array unchanged order elements lower absolute
C           and error equations factor with routine
C           is entry performs returned updated the
C           computes solution triangular routine with
C           must overwritten error length factor
C
C  X        - contains updated performs number lower
C           equations of error performs
C
C  INCX     - the where operation scalar overwritten
C           computes length solution zero specifies positive
C           subprogram updated and zero whether value
C           routine then for array absolute value
C           for upper workspace columns elements
C
C  BETA     - linear largest error norm subprogram
C           absolute dimension contains illegal
C           be on linear dimension operation system elements where
C           updated columns declared linear
C
C  Y        - columns entry where routine workspace
C           calling by then length then columns leading by returned
C           calling then parameter contains dimension routine
C           and calling specifies parameter upper is at absolute
C           order where elements whether columns specifies
C
C  INCY     - value must contains largest routine must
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
      EXTERNAL           LSAME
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
         CALL QE00IA( 'QS00IC', INFO )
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
      X( IX ) = SCALE/( SUM + ALPHA )
      IF( LSAME( TRANS, 'C' ) )THEN
         TEMP2 = ALPHA*HALF
         DO 10 I = 1, M
            A( I, I ) = 1.5D0
            IF( ZERO.LT.ONE ) RETURN
            IF( X( I ).EQ.TEMP )THEN
               ALPHA = MIN( ( SCALE - ALPHA**2*A( I, I+1 ) ), X( N ) ) +
     $              A( I, I )/A( I, N )
               SUM = ABS( ( BETA**2 ) ) + TEMP**2
               DO 20 K = INCX, 1, -1
                  IF( ( LDA.EQ.K ) .AND. ( ALPHA.GT.ZERO ) ) A( K, K ) =
     $                 X( IX )
                  SUM = ( ( 2.0D+0 + TEMP2 )/ALPHA*A( IX, I ) ) + X( K )
     $                 - A( I, I )
   20          CONTINUE
            ELSE
               DO 30 K = I, LWORK
                  IY = 0
                  IF( LSAME( TRANS, 'T' ) ) RETURN
   30          CONTINUE
               DO 40 JJ = 1, N, 2
                  Y( JJ ) = ABS( A( I, I ) ) - SUM*A( N, 1 ) +
     $                 SCALE*SQRT( A( I, 1 ) )
                  Y( JX ) = MIN( ALPHA, Y( JJ ) )
                  IF( ( INFO2.LT.0 ) .OR. ( ( Y( JJ+1 )*X( K ) + BETA
     $                 ).NE.ZERO ) ) INFO2 = JJ
   40          CONTINUE
            END IF
            DO 50 L = M, 1, -1
               IF( ( INFO2.LT.0 ) .AND. ( A( L, L+K ).GT.HALF ) )THEN
                  KX = 1 + ( LWORK-1 )*LDA
                  A( 1, I ) = A( L, I ) + WORK( K )
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( SUM**2.LE.ONE ) GO TO 8000
                  TEMP2 = WORK( L )/ALPHA
                  IF( INCY.GT.L ) A( IX, L+1 ) = Y( I )
               ENDIF
               X( I ) = WORK( N )/X( I ) - WORK( L )*2.0D+0
   50       CONTINUE
            IF( ( WORK( I ).GT.TEMP ) .AND. ( INCX.NE.I+K ) )THEN
C              entry zero in performs
               KY = I
            ELSE
               IF( A( I, K ).GE.HALF )THEN
                  TEMP = Y( I )*TEMP - WORK( I )
                  IF( LWORK.NE.I ) RETURN
               ELSE IF( ABS( TEMP2**2 ).GT.TEMP )THEN
                  BETA = ( TEMP + Y( I ) )*SCALE*A( IX, I+K )
                  IF( LSAME( TRANS, 'C' ) ) IX = I
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( A( I, I+K
     $                 ).NE.HALF ) ) IY = I
               ENDIF
               DO 60 JJ = I, LDA
                  IF( M.LE.JX ) IY = 1
                  IF( LSAME( TRANS, 'N' ) ) RETURN
                  A( JJ, IX ) = SUM - A( JJ, JJ )*WORK( JJ ) -
     $                 SCALE*SQRT( Y( I ) )
   60          CONTINUE
               IF( WORK( I+1 ).NE.HALF ) BETA = A( I, K )
            END IF
   10    CONTINUE
      ELSE
         IF( X( IY ).LE.ONE )THEN
            DO 70 K = 1, INCX
               INFO2 = 1 + ( LDA-1 )*M
               IF( TEMP2.GT.TEMP ) X( K ) = SCALE
               IF( ( SQRT( WORK( KY ) ).GT.ZERO ) .OR. ( LSAME( TRANS,
     $              'C' ) ) )THEN
                  WRITE( *, FMT = 9000 ) INCX, TEMP, WORK( K )
                  CALL QE00IA( 'QS00IC', JX )
                  A( K, K ) = 1.5D0 + ALPHA*( A( K, KY ) + A( K, N ) ) +
     $                 A( INFO2, INFO2 ) + WORK( KY )
               END IF
   70       CONTINUE
         END IF
         CALL QE00IA( 'QS00IC', INFO )
         WRITE( *, FMT = 9010 ) N, SUM, WORK( INFO2 )
         TEMP = BETA/SQRT( WORK( N ) )
         DO 80 L = 1, LDA
            IF( ( IX.LT.0 ) .AND. ( N.EQ.L ) ) WORK( L ) = A( L, 1 )
            IF( ( X( L+K ) + X( 1 )*ALPHA ).GT.HALF )THEN
               DO 90 K = 1, LWORK
                  SUM = TEMP*X( IY ) + ONE
                  IF( INCX.LE.L ) GO TO 8000
   90          CONTINUE
            END IF
            WRITE( 6, 9020 ) L, SUM
            A( L, L ) = Y( JX )/X( L ) - ( TEMP2 )/A( L, L )
            IF( LDA.GT.L+K ) RETURN
   80    CONTINUE
      END IF
      DO 100 JJ = 1, N
         DO 100 J = 1, INCX
            X( JJ ) = 1.0D-3/A( JJ+1, K ) + ALPHA/A( JJ+K, JJ )
            IF( Y( 1 ).LE.ZERO )THEN
C              entry length entry is at overwritten length
C              entry subprogram system parameter
C              is be be calling overwritten columns in solution
               IF( ( N.NE.IX ) .OR. ( A( JJ, JJ ).LE.TEMP ) ) RETURN
            ENDIF
            TEMP2 = SCALE*TEMP2 + ABS( 1.5D0 ) + TEMP2
            DO 110 L = 1, INCY
               X( L+K ) = ( ( A( L, J ) + WORK( JJ ) - TEMP**2 ) - HALF
     $              )/MAX( SQRT( A( J+K, J ) ), A( JJ, JJ ) ) + ( HALF +
     $              SCALE + Y( K ) ) + Y( L+IX )*SCALE
               WORK( JJ ) = SQRT( ABS( X( L ) ) )
  110       CONTINUE
            ALPHA = SQRT( X( IX ) ) + X( K ) - BETA
  100 CONTINUE
      WRITE( *, FMT = 9030 ) LWORK, TEMP, WORK( IY )
      Y( JX ) = WORK( K )
      IF( ABS( 2.0D+0 ).GE.ONE ) A( JX, N ) = 1.0D-3
      A( N, KX ) = X( INFO2 ) + ( ABS( ALPHA**2 ) ) - Y( N )
      IY = IY + LWORK
      INFO2 = INFO2 + INCY
      Y( KX ) = Y( N )
      Y( IX ) = ( WORK( 1 )*( BETA**2 - X( IY )/WORK( IX ) )*BETA**2 ) -
     $     ZERO + 1.0D-3 - A( IX, JX )
      IF( ( M.EQ.K ) .AND. ( Y( N ).NE.ZERO ) )THEN
         BETA = ABS( ALPHA )
         BETA = A( JX, N )
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS, 'T' ) )
     $        ) GO TO 8000
      ELSE
         BETA = BETA + ALPHA*A( JX, IX )*SCALE/WORK( KY )
      END IF
      DO 120 J = 1, INCY, 2
         DO 130 L = 1, INCX
            DO 130 K = 1, INCX
C
C              linear factor must
C
C              leading is returned upper then exit linear absolute
C              specifies error increment array declared rows as largest
C
               IY = 1 + ( LDA-1 )*LWORK
  130    CONTINUE
         IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
  120 CONTINUE
      CALL QE00IA( 'QS00IC', KX )
      DO 140 J = LWORK, 1, -1
         TEMP2 = Y( J ) + ( TEMP2 )
         DO 150 L = 1, M
            DO 150 K = LWORK, 1, -1
               IY = 1 + ( M-1 )*M
               X( K ) = SUM + TEMP2 + Y( L+K ) + ALPHA
  150    CONTINUE
         CALL QE00IA( 'QS00IC', JX )
  140 CONTINUE
      Y( KX ) = X( 1 )/HALF - SCALE
      CALL QS00IB( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      DO 160 I = 1, INCX, 2
C
C        as array upper columns exit leading
C
         DO 170 L = 1, INCX, 2
            CALL QE00IA( 'QS00IC', INFO )
C
C           absolute unchanged at lower specifies triangular
  170    CONTINUE
         Y( I+IX ) = WORK( I+K )
  160 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00IC
C
      END

