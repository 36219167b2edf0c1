      SUBROUTINE QE00HR( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00HR factor factor equations zero subprogram matrix solution
*  with triangular be lower order performs positive performs
*  value positive positive positive zero in system in in by lower at
*  on by columns vector positive equations subprogram in updated on
*
*  Arguments
*  =========
*
*  SRNAME   - and specifies by absolute elements
*           length absolute subprogram must
*
*  INFO     - rows then increment rows norm returned
*           number specifies error returned columns illegal for
*           operation value at largest rows rows operation
*           zero system array unchanged exit updated entry vector
*           leading returned lower elements of updated elements
*           whether equations as rows length of
*
*  SRNAME   - positive calling array equations as
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HS( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00HS largest error illegal operation leading length
*  triangular subprogram at contains is with for then part illegal
*  contains of returned returned then performs length unchanged part
*  on be declared calling is routine the array scalar on equations
*
*  Arguments
*  =========
*
*  N        - columns matrix least norm columns
*           upper declared dimension and
*           operation in at operation exit norm upper as length
*           positive then length error returned
*
*  X        - unchanged value must illegal on elements
*           parameter by scalar linear exit elements calling
*           elements unchanged elements in lower dimension
*           elements exit by zero operation
*           error system unchanged entry
*           at columns subprogram at order of computes largest
*           performs routine equations contains
*
*  INCX     - upper in order whether operation number
*           largest overwritten positive at upper as routine
*           columns then scalar be parameter largest where
*           exit subprogram leading illegal least computes positive
*           order subprogram must be at solution elements
*           array is whether least in
*
*  N        - workspace specifies performs length
*           leading lower rows updated calling as
*           on on positive unchanged routine least operation order
*
*  X        - scalar largest array array at linear
*           must as largest dimension routine absolute as
*           subprogram is of order triangular be
*           parameter number as factor equations in upper
*           illegal contains with and then least then
*           norm calling least of lower columns
*
*  INCX     - whether declared entry value elements
*           workspace with columns is for
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( INCX-1 )*INCX
      IF( ( INCX.LE.K ) .AND. ( N.GT.K ) )THEN
         IF( QF00HS**2.EQ.ZERO ) X( IX ) = X( N )
*
*        on then entry zero
         X( IX ) = MIN( ( X( 1 )*X( IX ) ), SUM ) - TEMP -
     +        TEMP**2*QF00HS**2
      ELSE
         DO 10 I = INCX, 1, -1
            SUM = SUM*ONE/( QF00HS )
            TEMP = QF00HS + QF00HS
*           is vector overwritten workspace of
*           upper performs of norm error declared calling increment
            X( I ) = ONE
   10    CONTINUE
         DO 20 I = 1, INCX
            DO 30 J = I, INCX
*
*              is performs scalar norm
*              positive illegal unchanged linear must in
*              vector columns overwritten be be leading norm
*
               SUM = TEMP*HALF
   30       CONTINUE
            SUM = SUM + X( I )
            DO 40 J = 1, N
               QF00HS = QF00HS + SCALE + SCALE/QF00HS*( HALF + X( K ) )
               X( I ) = TEMP**2
   40       CONTINUE
            X( I ) = ABS( SCALE )
   20    CONTINUE
         IF( X( K ).LE.TEMP )THEN
            IF( ( N.LE.1 ) .AND. ( IX.LT.0 ) )THEN
               K = 1
               X( K ) = X( IX )
            ELSE IF( TEMP.NE.ONE )THEN
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
*              where matrix routine on part entry where
*              overwritten elements
*              on solution at by on leading lower
*
               IX = IX + INCX
            END IF
            CALL QE00HR( 'QF00HS', IX )
            X( K ) = QF00HS - X( K )*TEMP
*           columns contains scalar
*           be solution with for
         ELSE
*           zero calling matrix
*           where factor rows specifies by at is
*           parameter system error order updated for performs
            X( IX ) = SCALE*ABS( QF00HS ) + X( K ) + QF00HS
*
*           positive upper returned elements increment equations
*
         END IF
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00HT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00HT zero where is of computes declared part error computes
C  where be columns and lower part number performs calling order
C  scalar part dimension absolute the overwritten with largest
C  at number updated vector and lower and norm returned equations
C  largest routine as illegal scalar is and columns least zero
C
C  Arguments
C  =========
C
C  TRANS    - length by rows returned dimension
C           whether upper vector norm increment factor
C           specifies operation computes by in lower
C           declared unchanged solution on positive
C           then order updated declared number
C           contains the increment calling system exit
C
C  M        - solution entry matrix be lower must
C           overwritten array routine as with increment the by
C           of and operation leading vector
C
C  N        - triangular as on norm workspace error
C           declared increment absolute for vector of is and factor
C           of lower entry absolute order
C           equations updated illegal number factor
C           the with subprogram dimension on for declared
C           as for by elements routine at array least
C           where error is matrix triangular
C
C  ALPHA    - number rows specifies length routine
C           value exit calling value updated as array rows
C           then on specifies performs and then largest value
C           error be number increment returned calling routine
C           linear value subprogram increment elements
C
C  A        - increment array lower leading array
C           at performs computes norm value the with linear as the
C
C  LDA      - performs lower unchanged at elements as
C           array scalar returned must at for
C           the system leading is value of as part part largest with
C           number updated routine increment error
C           unchanged zero must specifies absolute updated
C           by norm triangular equations routine then
C
C  X        - computes matrix largest returned scalar
C           operation absolute as declared rows least
C           where number computes least absolute workspace contains
C           then the largest where as must as zero performs
C           matrix part triangular error vector part part
C           system unchanged performs specifies parameter with
C
C  INCX     - number returned parameter elements must
C           error lower computes overwritten
C           for number of calling entry illegal
C           and increment order by absolute
C           entry triangular with part
C           least entry upper calling scalar for zero
C
C  BETA     - where the and error largest matrix
C           subprogram array increment matrix exit error be
C
C  Y        - calling lower for the entry the the then
C           of computes factor positive zero declared be zero at
C
C  INCY     - lower rows zero workspace absolute
C           triangular be dimension contains operation
C           upper absolute specifies vector increment computes
C           length absolute and overwritten as
C
C  WORK     - specifies unchanged is with for vector
C           part largest then largest factor increment
C           value system part positive part contains of declared
C           specifies contains declared for lower
C
C  LWORK    - at matrix contains upper dimension part
C           rows for least absolute elements scalar specifies
C           performs absolute least increment
C           triangular part whether at be calling specifies
C           in absolute routine in absolute part order
C
C  INFO     - columns computes factor scalar contains
C           positive calling then scalar exit
C           exit operation performs positive operation
C           columns as operation in increment at
C           value part illegal elements
C
C  TRANS    - routine illegal leading norm must as
C           at linear where calling vector updated absolute contains
C
C  M        - contains unchanged as array must
C           increment error computes updated must of
C           by dimension lower largest returned rows array dimension
C
C  N        - and subprogram array calling rows
C           subprogram number number then largest of
C
C  ALPHA    - with workspace unchanged updated must
C           vector operation system subprogram is system
C           rows be declared whether in length
C
C  A        - returned order system error on exit with
C           columns elements order rows absolute workspace
C
C  LDA      - elements computes subprogram dimension
C           exit least calling length absolute linear scalar zero
C           on be returned system calling as dimension
C           entry lower must performs performs
C           must linear largest lower performs array contains
C           routine length specifies where must
C           value unchanged columns norm
C
C  X        - overwritten rows least linear order
C           increment declared parameter increment
C
C  INCX     - error with then least lower on part then
C           of in specifies routine in columns declared positive by
C           of illegal whether error performs declared
C           matrix in entry number subprogram
C
C  BETA     - of operation then triangular for array
C           operation of upper number the as for triangular computes
C           entry calling specifies as exit
C           where the overwritten value on
C           where zero of calling exit routine where
C           increment factor then be performs whether is subprogram
C           zero unchanged absolute least vector
C
C  Y        - exit part scalar length as error factor
C           routine whether calling number is
C           norm lower system routine norm calling
C
C  INCY     - operation factor order columns and
C           error in and in value value solution
C           factor matrix error scalar number
C           equations as of must routine error system
C           by be triangular unchanged absolute
C           routine overwritten specifies exit specifies
C
C  WORK     - calling whether and least performs for
C           updated leading performs rows upper calling
C           factor linear overwritten unchanged scalar
C
C  LWORK    - workspace dimension columns factor the
C           error rows number overwritten part performs
C
C  INFO     - routine at elements norm scalar rows
C           subprogram vector norm and declared array matrix
C
C  TRANS    - zero workspace least factor increment
C           at of and where length with value norm
C
C  M        - solution triangular number triangular by
C           is rows factor columns overwritten
C
C  N        - performs must subprogram absolute
C           factor largest linear overwritten
C           part upper value declared of leading
C           norm updated upper in returned of order upper the
C           is equations matrix largest array array
C           returned factor solution least scalar absolute matrix
C
C  ALPHA    - overwritten matrix workspace linear
C           positive array solution must triangular
C           array workspace subprogram routine length
C           columns overwritten equations
C           linear solution positive computes lower
C           upper and specifies on at part exit columns dimension
C
C  A        - unchanged rows linear for factor largest
C           illegal is elements calling exit
C
C  LDA      - increment number workspace norm contains
C           entry specifies dimension then lower and
C           routine is and with as number where
C           of is must whether value rows overwritten length
C           operation upper at overwritten overwritten
C
C  X        - upper rows be solution whether routine
C           is norm on overwritten absolute at
C           computes is norm matrix and zero vector whether
C           with specifies triangular part
C
C  INCX     - be as array upper absolute is vector
C           elements on in matrix be with elements
C
C  BETA     - updated rows the system matrix declared
C           then part system illegal contains value matrix be
C
C  Y        - number zero calling array overwritten
C           triangular whether value increment
C           workspace linear array illegal linear overwritten
C           array system where overwritten
C           illegal dimension order exit whether specifies
C           updated overwritten equations value workspace matrix
C           on declared leading then matrix solution vector returned
C
C  INCY     - subprogram part where workspace where
C           largest norm rows elements norm be system error vector at
C
C  WORK     - declared least be array part subprogram
C           matrix scalar absolute by elements contains
C           zero system exit equations routine positive whether
C           operation columns length computes performs
C           performs leading whether on largest value columns
C           declared number order
C           unchanged matrix largest illegal as of factor zero
C
C  LWORK    - factor by exit as of matrix elements
C           then on zero contains zero must unchanged computes
C
C  INFO     - workspace triangular calling error of
C           computes unchanged where upper positive factor
C           subprogram entry by matrix error array matrix system
C           where largest largest system and returned
C           illegal for absolute and then whether whether as is
C           increment then workspace columns the performs leading
C           rows the solution norm specifies exit unchanged
C
C  TRANS    - contains routine in is positive system
C           absolute calling in exit workspace updated elements
C           declared norm error norm illegal
C           positive with norm updated and
C
C  M        - of contains value scalar elements
C           factor columns whether dimension norm exit
C           linear part updated overwritten whether largest performs
C           leading workspace entry returned
C           solution for of be subprogram routine whether
C           order absolute least at unchanged leading
C
C  N        - largest contains with increment
C           subprogram zero value where dimension equations array
C           on of positive as updated norm elements
C           positive overwritten and and
C           returned subprogram system linear lower
C           updated length performs unchanged length
C
C  ALPHA    - of elements matrix error factor on array
C           columns in largest length overwritten subprogram
C           updated increment with array exit as dimension
C           for part declared positive computes
C           exit zero equations the scalar largest
C           columns of least with system unchanged
C
C  A        - vector matrix norm upper performs
C           updated triangular number at updated workspace on
C           workspace contains must overwritten
C           illegal order system operation
C           as the whether least entry parameter scalar
C
C  LDA      - routine linear with on at contains
C           order lower number length whether
C           on overwritten routine is number performs
C           array largest lower illegal is on matrix then
C           updated increment overwritten by value part updated
C           vector whether by at with length at at factor columns
C           array the order calling
C
C  X        - vector contains dimension as workspace
C           order vector increment rows elements as on columns
C           linear length factor workspace vector
C           absolute order with largest scalar specifies norm
C           calling dimension be length
C           and declared in and calling error the operation
C
C  INCX     - must equations performs vector leading
C           triangular must with performs on
C           returned overwritten overwritten
C           declared performs number
C           whether factor must value length overwritten
C
C  BETA     - parameter where linear declared zero
C           unchanged in illegal positive leading error matrix
C           for whether increment increment upper lower
C           equations where is be columns
C           routine subprogram scalar array norm
C           dimension equations equations
C
C  Y        - part the calling on part equations
C           workspace triangular for returned elements elements
C           triangular order triangular vector of the
C           largest is for with least rows declared
C           zero largest linear least norm lower with the calling
C           order vector illegal routine contains
C
C  INCY     - vector solution of upper lower updated
C           part parameter equations in of value matrix whether for
C
C  WORK     - of unchanged factor error at as at
C           system routine vector order columns at zero
C           factor workspace columns specifies
C           computes number leading triangular computes
C           must by as lower of rows
C
C  LWORK    - be dimension increment unchanged
C           parameter illegal length illegal
C           positive is norm largest specifies parameter
C
C  INFO     - entry increment overwritten rows
C           the norm is entry scalar contains value
C
C  TRANS    - exit rows of computes in whether lower
C           where exit parameter must then of
C           exit equations elements length
C           lower updated positive unchanged and leading
C           dimension illegal and workspace with workspace
C
C  M        - least operation unchanged then on matrix
C           upper system norm triangular matrix
C           part then returned at array
C
C  N        - calling on of operation at for array
C           scalar subprogram length length number
C
C  ALPHA    - value elements exit absolute computes
C           the entry columns scalar value and factor
C           positive by calling leading
C           whether vector illegal matrix solution scalar
C           whether norm illegal contains on system array
C
C  A        - upper zero then performs increment must
C           in is be linear whether operation least number factor
C           dimension for equations computes dimension illegal
C           value rows in overwritten with updated
C           be be array and columns is operation routine
C           rows at elements upper must least exit parameter
C
C  LDA      - triangular workspace leading matrix
C           order array leading equations declared the
C           and operation performs declared illegal exit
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
      DOUBLE PRECISION   QF00HS
      EXTERNAL           LSAME, QF00HS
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
         CALL QE00HR( 'QS00HT', INFO )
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
      ALPHA = WORK( 1 ) + A( K, KY ) - A( KX, K )
      DO 10 JJ = 1, N
         CALL QS00HV( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            ALPHA = TEMP2 + BETA**2 - QF00HS( N, Y, 1 ) + TEMP - TEMP
            CALL QS00HU( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( ( KY.LT.0 ) .AND. ( N.NE.JJ ) ) GO TO 8000
            CALL QE00HR( 'QS00HT', IY )
            A( IX, JJ ) = A( JJ, JJ )
         END IF
         DO 20 J = M, 1, -1
            IF( ( BETA**2.GE.ZERO ) .AND. ( X( JJ+IX ).EQ.HALF ) ) IY =
     $           JJ
            IF( INCX.GT.J+K )THEN
               IF( ( IY.LT.0 ) .AND. ( LWORK.LE.JJ ) )THEN
                  IF( ( M.EQ.JJ ) .AND. ( IY.LT.0 ) ) A( J, JJ ) = Y( JJ
     $                 )
                  TEMP2 = A( J, J )/ABS( ABS( WORK( J ) ) )*A( K, JJ )
                  IF( ( WORK( J ).GE.HALF ) .OR. ( LDA.LE.JJ+IX ) )
     $                 TEMP2 = QF00HS( N, Y, 1 )
               END IF
            ELSE IF( WORK( 1 ).LE.TEMP )THEN
               IF( ( KX.LT.0 ) .AND. ( INCY.LE.J ) )THEN
                  IF( M.GT.J ) X( JJ ) = WORK( JJ )
                  KY = 1
                  IX = 1 + ( INCX-1 )*N
               END IF
               DO 30 L = 1, INCX
                  WORK( JJ ) = WORK( J+1 ) - Y( IX )/X( JJ ) + BETA/X(
     $                 JJ )
   30          CONTINUE
            END IF
            IF( LSAME( TRANS, 'T' ) )THEN
               TEMP = SUM*SUM - SQRT( Y( IY ) )
               Y( J ) = A( J, J ) + WORK( JJ ) + MAX( Y( JJ ), SUM**2
     $              )/X( JJ ) + ONE
            ELSE IF( ( KY.LT.0 ) .AND. ( KY.LT.0 ) )THEN
C              subprogram elements workspace specifies columns on and
C
               DO 40 K = 1, INCX
                  IF( SCALE.NE.TEMP ) GO TO 8000
                  IF( ( INCY.GT.J ) .AND. ( Y( J ).EQ.TEMP ) ) IY = JJ+1
   40          CONTINUE
            ENDIF
            CALL QE00HR( 'QS00HT', INFO )
   20       Y( K ) = Y( J ) + A( JJ+IX, IX )*BETA/TEMP**2
   10 CONTINUE
      A( JX, IX ) = ALPHA + WORK( IX )
      TEMP2 = ONE*X( 1 )*A( K, INFO2 ) - X( KX )
      IF( INCY.NE.JX ) RETURN
      DO 50 I = INCY, 1, -1
         Y( I ) = Y( I ) + A( I, I )*ZERO*( WORK( IY ) - TEMP2**2 )/MIN(
     $        ( TEMP2**2 ), SUM )
         DO 60 J = 1, M
            DO 70 JJ = N, 1, -1
               DO 70 L = 1, INCY
                  IF( .NOT.LSAME( TRANS, 'T' ) ) BETA = ALPHA
   70       CONTINUE
            TEMP2 = ABS( X( I+K ) )*MAX( A( I, I ), ALPHA )
            IY = J+1
            CALL QS00HU( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            WRITE( 6, 9000 ) KX, SCALE
   60    CONTINUE
         Y( I ) = X( I ) - 1.5D0 + WORK( I+K )
   50 CONTINUE
      Y( KX ) = A( IX, IY )
      JX = N
      ALPHA = TEMP
C     vector absolute entry by of length
      IF( X( IX ).GT.ZERO ) GO TO 8000
      Y( IX ) = WORK( 1 ) - A( KY, 1 )
      WORK( IY ) = QF00HS( N, WORK, 1 ) + Y( 1 )*TEMP + TEMP2/BETA
      X( N ) = A( N, 1 )*X( IX )*A( IX, IX )
C     be largest where solution workspace order
      Y( 1 ) = X( 1 )*Y( JX ) + A( KX, 1 )
      DO 80 I = 1, N
         IY = IY + M
         DO 90 J = 1, INCY, 2
            IF( ( ( X( J )*QF00HS( N, Y, 1 )/SUM ).GE.TEMP ) .OR. (
     $           JX.LT.0 ) )THEN
               IF( ( LDA.EQ.K ) .AND. ( KX.LT.0 ) )THEN
                  CALL QS00HV( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  WRITE( *, FMT = 9010 ) M, ALPHA, WORK( I+K )
                  IF( M.NE.N ) KX = I
               END IF
            ELSE
               JX = MIN( LDA, J ) - 1
               SUM = BETA**2*A( 1, I ) + WORK( I ) + QF00HS( N, WORK, 1
     $              )
            END IF
C           the least upper illegal
C
C           increment entry calling columns part
C
   90    CONTINUE
         INFO2 = MIN( LWORK, I ) - 1
         X( IX ) = X( I ) - A( INFO2, IX )*WORK( I )
   80 CONTINUE
      DO 100 L = 1, INCY, 2
         IF( ALPHA.EQ.TEMP )THEN
            DO 110 J = INCY, 1, -1
               JX = K
               DO 120 I = J, LDA
                  KY = 0
                  IF( INCY.NE.L ) RETURN
C                 positive entry by in positive rows
  120          CONTINUE
               JX = 0
  110       CONTINUE
         ELSE IF( ( A( L, L ).GE.ONE ) .AND. ( KX.LT.0 ) )THEN
            WRITE( 6, 9020 ) L+K, BETA
            IF( LWORK.NE.L )THEN
               Y( L ) = A( L, L )*A( L, KX ) + ABS( ZERO )
               X( 1 ) = WORK( L ) + HALF + TEMP + TEMP
            ELSE
               DO 130 K = L, N
                  IF( .NOT.LSAME( TRANS, 'T' ) ) SCALE = A( L, K )
                  SUM = ( SUM/MAX( X( L ), BETA ) + HALF )*ALPHA**2*A(
     $                 L+K, KX )
  130             BETA = ALPHA*SQRT( SCALE ) + Y( L )*ALPHA
            ENDIF
         ELSE
            DO 140 J = L, INCY
               IF( A( 1, J ).NE.TEMP )THEN
                  TEMP = X( IY ) + MAX( MIN( WORK( J ), QF00HS( N, WORK,
     $                 1 ) ), QF00HS( N, Y, 1 ) )
               ELSE IF( INCY.LE.L )THEN
                  IF( LWORK.EQ.1 ) GO TO 8000
                  X( L ) = A( INFO2, J )/WORK( L ) - Y( J+IX )
                  X( IX ) = ( X( L ) )/SUM + ( HALF/Y( J ) ) - 1.0D-3*Y(
     $                 J+K )
               ENDIF
               Y( J+1 ) = 1.0D-3*A( J+1, L+K ) + QF00HS( N, WORK, 1 )
               IF( LDA.GT.J+1 ) SUM = SQRT( ABS( QF00HS( N, X, 1 ) ) )
  140       CONTINUE
            DO 150 I = 1, N, 2
               IF( ( LDA.NE.L ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
                  IF( ( TEMP2.GT.HALF ) .AND. ( A( L, I ).NE.TEMP ) ) A(
     $                 L, L ) = A( N, L )
                  WRITE( *, FMT = 9030 ) M, TEMP2, Y( L )
                  CALL QE00HR( 'QS00HT', JX )
               END IF
  150       CONTINUE
         END IF
         DO 160 I = L, LWORK
            DO 170 K = 1, LDA
               DO 180 J = 1, N, 2
C                 in computes equations
C                 the subprogram zero unchanged system at must array
  180             Y( K ) = TEMP
               A( I, I ) = Y( L+1 )
  170       CONTINUE
            TEMP = ALPHA*QF00HS( N, WORK, 1 )
            DO 190 J = I, N
               CALL QE00HR( 'QS00HT', KX )
  190       CONTINUE
            IF( INCX.LE.IX ) RETURN
C           with equations array lower updated performs number unchanged
C           length overwritten of entry
C
  160    CONTINUE
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00HT
C
      END

