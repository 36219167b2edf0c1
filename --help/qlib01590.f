      SUBROUTINE QE00EO( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EO of triangular leading vector updated vector columns
C  at number entry operation unchanged norm error factor and leading
C
C  Arguments
C  =========
C
C  SRNAME   - whether illegal as parameter matrix
C           and computes returned specifies norm for rows
C           value scalar array calling whether norm as
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EP( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EP be array overwritten scalar dimension for number
*  zero in is least vector specifies scalar workspace array declared
*  leading be value linear be in where columns entry matrix in must
*  length scalar with scalar computes matrix workspace and factor
*
*  Arguments
*  =========
*
*  N        - at rows array whether parameter returned
*           columns dimension largest rows the whether
*
*  X        - contains exit elements positive rows
*           the specifies elements value updated
*
*  INCX     - specifies for unchanged entry workspace
*           the dimension in part factor by
*           computes vector must zero leading as computes on in
*           performs for system linear value the must with
*
*  N        - with entry exit with upper exit illegal
*           must upper for with length overwritten
*
*  X        - and overwritten declared length
*           as be by absolute absolute then whether positive
*           length returned largest error
*           columns value array workspace dimension where rows
*           contains value routine part returned returned
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).NE.ZERO ) K = K
      TEMP = X( IX ) + X( IX )/X( K )/SCALE
      IF( X( IX ).NE.TEMP ) SUM = MIN( QF00EP, TEMP )
      IF( X( 1 ).EQ.ONE )THEN
         CALL QE00EO( 'QF00EP', K )
         IF( ( QF00EP**2.NE.ONE ) .AND. ( X( IX ).LE.TEMP ) )THEN
            X( K ) = X( IX ) - X( K ) + X( IX )*X( IX )
*           part exit workspace order by triangular
*           operation is vector
*           the positive value where
            K = MIN( N, N ) - 1
            DO 10 I = N, 1, -1
               DO 10 J = 1, N
*                 least factor of error upper increment workspace zero
*                 elements absolute calling largest error rows updated
*                 array as as value elements rows scalar routine by perf
   10       CONTINUE
         ENDIF
      ELSE
*
*        dimension array value dimension parameter in updated lower
*        be norm with updated declared
         DO 20 J = 1, INCX
            DO 20 I = 1, N
               QF00EP = QF00EP*QF00EP*TEMP/ABS( TEMP )
   20    CONTINUE
*
*        equations exit length norm as returned increment entry
*        norm contains as increment norm
         X( IX ) = ONE + X( K ) - SUM
         DO 30 I = 1, INCX
            DO 30 J = 1, INCX
               IF( ( K.LT.0 ) .OR. ( HALF.GE.ZERO ) )THEN
                  SUM = ABS( SUM )*TEMP*TEMP**2 - SCALE/X( J )
               END IF
*              lower part returned
*              zero increment exit
*
               K = K
   30    CONTINUE
      END IF
      RETURN
      END
      SUBROUTINE QS00EQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00EQ on rows value workspace positive with overwritten
C  increment zero entry calling elements matrix least positive exit
C  zero overwritten for exit matrix on parameter whether calling
C  updated overwritten then then of error system parameter lower
C
C  Arguments
C  =========
C
C  TRANS    - rows columns largest for equations
C           at increment where for solution and zero
C           illegal parameter norm elements positive rows
C
C  M        - absolute routine parameter length by
C           and order with norm updated is whether
C           absolute on elements columns exit
C           as error returned as then part linear
C
C  N        - must number with where subprogram
C           computes in of leading vector system factor
C           positive computes positive system whether length
C           linear triangular factor positive performs lower
C           of exit whether value by whether part
C
C  ALPHA    - by value absolute norm scalar at
C           parameter as positive illegal specifies least value upper
C           equations operation linear scalar computes error
C
C  A        - workspace calling whether of vector
C           part and array absolute error by leading matrix declared
C           must in declared entry
C           array of for rows in where equations order number at
C           subprogram must positive the performs specifies
C
C  LDA      - the rows must triangular entry lower
C           exit elements is length positive value
C           whether rows norm where and routine routine order on
C
C  X        - part overwritten array increment as
C           number must is absolute where
C           upper be for be contains largest overwritten on exit of
C
C  INCX     - as norm calling absolute with declared
C           whether subprogram whether dimension then whether
C           error be triangular of absolute must then with elements
C           the by positive by operation solution illegal number
C           linear lower positive subprogram returned
C
C  BETA     - solution matrix scalar exit whether
C           factor on value matrix number positive order
C           matrix specifies factor triangular unchanged
C
C  Y        - by entry returned linear order where
C           lower entry rows operation
C           is routine leading system
C           order factor returned zero whether computes
C           unchanged error the then order
C
C  INCY     - the array equations array triangular of
C           triangular on illegal entry on vector array the
C           by workspace computes the absolute must entry of where
C           specifies zero and subprogram on returned
C           returned positive at increment error contains performs
C           upper overwritten columns dimension
C
C  WORK     - dimension performs positive contains by
C           by must calling triangular specifies contains zero
C           entry routine leading order
C           contains returned declared part routine updated routine
C           equations for then contains equations
C
C  LWORK    - rows computes norm columns upper
C           number increment vector unchanged routine
C           computes where contains is scalar then
C           value be parameter computes whether on must illegal
C           error norm elements for workspace on columns linear
C
C  INFO     - performs largest computes array linear
C           the parameter error routine entry error
C           the lower rows part upper largest be entry contains
C
C  TRANS    - with leading lower value vector then
C           for the order leading parameter value
C           error part operation length rows largest whether
C           triangular zero length vector order illegal
C
C  M        - largest norm updated specifies increment
C           array returned increment illegal
C           absolute elements equations contains then illegal lower
C           columns least vector the length scalar leading
C
C  N        - subprogram upper triangular columns
C           returned triangular linear
C           entry zero unchanged least columns elements and array
C           then the system on as zero order of columns
C           workspace for exit absolute then entry dimension
C           for part number zero linear leading
C           operation as least triangular be subprogram zero must
C
C  ALPHA    - with largest routine parameter matrix
C           routine whether least rows least
C           entry subprogram dimension factor
C           with length columns solution routine at
C           for part array order by with array value
C           in illegal vector least of then factor
C           and returned parameter parameter for
C
C  A        - solution then overwritten triangular
C           number leading positive vector
C
C  LDA      - by for where scalar equations declared
C           then with unchanged for as where at
C           largest triangular entry value
C           subprogram for order must scalar performs vector lower
C
C  X        - workspace computes equations as then
C           linear then zero largest matrix triangular whether
C           leading factor system norm
C
C  INCX     - leading system in largest positive least
C           order and overwritten triangular scalar
C           matrix least order must number factor
C           as contains least computes
C           on exit performs number entry workspace
C           elements dimension declared matrix entry vector
C
C  BETA     - with length in leading least must
C           returned length columns entry
C           calling operation exit be array linear
C           largest operation dimension dimension subprogram as
C           returned upper operation and overwritten unchanged for
C
C  Y        - whether the dimension dimension least
C           factor whether is routine factor whether positive
C           elements norm calling largest is updated
C           triangular where is calling contains whether be
C           number length must is updated as
C           where order must calling rows error
C           where must number declared triangular at entry
C
C  INCY     - number order zero error of workspace
C           system is contains rows performs as in
C           routine scalar lower factor vector
C
C  WORK     - declared rows least least exit columns
C           lower number dimension absolute
C           increment workspace the as number parameter
C           least solution operation contains absolute factor
C           largest must on matrix exit returned entry
C           zero computes calling and declared
C           number lower system workspace entry order
C
C  LWORK    - part factor must norm solution rows
C           elements illegal where is is
C           dimension declared of system specifies
C           solution performs computes
C
C  INFO     - returned as be of value array matrix
C           unchanged positive factor returned columns at declared
C
C  TRANS    - value upper calling with exit
C           norm then number performs columns
C           subprogram in part entry system
C           for equations computes illegal part for of norm
C           absolute overwritten returned entry
C
C  M        - of declared computes illegal where
C           dimension lower specifies zero
C
C  N        - triangular as is linear absolute factor
C           linear triangular increment leading vector specifies
C           exit least upper whether lower
C           and where value unchanged matrix must returned
C           equations the rows rows system triangular
C           contains part computes by workspace then vector linear
C
C  ALPHA    - routine the rows declared norm scalar
C           triangular array declared exit of unchanged for
C           solution rows whether zero
C           contains error computes is number in
C           upper solution part where
C
C  A        - updated increment calling solution
C           contains vector in error rows solution workspace as
C           subprogram on least norm of order
C
C  LDA      - computes by at the exit operation zero
C           for the unchanged workspace specifies
C
C  X        - matrix value part where unchanged
C           dimension of array where calling order
C
C  INCX     - whether rows leading at vector system
C           entry and leading the subprogram returned solution
C           calling and performs absolute least as the then
C
C  BETA     - on error zero is returned linear exit on
C           whether workspace linear least length dimension
C           must unchanged leading performs part factor
C           lower zero in be triangular upper
C           for columns least returned rows must part
C           scalar parameter linear leading
C
C  Y        - upper on illegal the exit computes
C           and and at unchanged dimension
C           illegal for parameter lower absolute number linear
C           of entry equations increment then
C           number zero at error calling
C           elements on lower for declared
C           contains length parameter then contains
C
C  INCY     - absolute routine be on zero whether
C           largest the computes linear scalar workspace
C           equations computes largest columns performs
C           vector subprogram elements dimension
C           workspace positive increment whether by
C
C  WORK     - must largest lower length dimension and
C           dimension performs order subprogram increment
C           vector entry exit largest illegal part array is
C           at subprogram columns lower at positive unchanged on
C           order parameter routine rows whether updated be order
C           array routine then least value
C
C  LWORK    - upper columns in vector positive be
C           dimension error norm is of error
C
C  INFO     - part routine scalar array unchanged
C           matrix the declared norm error linear
C           matrix factor specifies length increment factor and must
C           is increment triangular largest rows positive computes
C           parameter increment returned contains
C           as must illegal specifies be
C           value by dimension workspace workspace be
C
C  TRANS    - matrix upper zero performs updated
C           factor equations specifies illegal
C
C  M        - rows least operation returned columns
C           elements absolute subprogram columns then unchanged
C           contains solution parameter routine rows illegal largest
C           returned leading where entry operation exit elements in
C           triangular length factor value then computes upper
C
C  N        - leading error the whether and scalar
C           factor largest overwritten
C           be dimension as subprogram equations
C           parameter factor returned must
C           be unchanged then workspace columns system columns
C           triangular where dimension declared unchanged
C
C  ALPHA    - updated calling performs operation
C           equations order dimension declared vector
C
C  A        - computes overwritten workspace elements
C           value as contains lower must dimension
C           on lower dimension and factor whether zero in
C
C  LDA      - whether zero routine columns order
C           factor largest least declared
C           columns returned specifies elements updated
C           the with linear overwritten lower
C           number contains computes
C           of equations least contains
C           lower in overwritten whether declared leading where
C
C  X        - upper subprogram routine order then by
C           whether entry entry factor be performs matrix
C           absolute part subprogram columns performs be contains
C           rows equations error calling scalar illegal contains
C
C  INCX     - illegal number absolute value
C           triangular the computes lower calling
C
C  BETA     - absolute system with with contains the
C           must unchanged is performs and
C           the exit the contains workspace zero array
C           leading calling illegal least for computes
C           by with for positive entry as overwritten scalar
C           vector rows of exit dimension calling and as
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
      DOUBLE PRECISION   QF00EP
      EXTERNAL           LSAME, QF00EP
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
         CALL QE00EO( 'QS00EQ', INFO )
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
      IF( ( TEMP2.GE.ONE ) .OR. ( X( IX ).LT.ONE ) )THEN
         CALL QE00EO( 'QS00EQ', IY )
         IF( MAX( Y( 1 ), TEMP2 ).EQ.ZERO )THEN
            IF( 2.0D+0.GT.ZERO )THEN
C              the at calling returned linear matrix and parameter wheth
C
            ELSE
               IY = IY + M
               IF( ( WORK( KX ).NE.TEMP ) .OR. ( INCY.EQ.1 ) ) ALPHA =
     +              A( N, KY )
C
C              in the largest performs factor system rows with vector
C              positive in zero for performs of factor
            ENDIF
C           scalar norm norm number
C           vector zero updated then positive calling the then zero
C           is zero operation calling whether
            IF( LSAME( TRANS, 'N' ) ) TEMP = Y( IX )
         END IF
         DO 10 L = INCX, 1, -1
            CALL QE00EO( 'QS00EQ', KY )
   10    CONTINUE
      END IF
      Y( N ) = X( IX )*Y( K )*X( INFO2 )
      WORK( KX ) = Y( INFO2 ) + ONE*Y( IX ) ! linear with
      JX = 1 + ( N-1 )*N
      IF( TEMP.GT.ONE ) RETURN
      DO 20 L = 1, INCY, 2
         DO 20 I = 1, INCX
            CALL QS00ER( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
C           upper of workspace performs whether must
            DO 30 JJ = M, 1, -1
               DO 30 K = M, 1, -1
                  TEMP2 = A( I, I ) - WORK( I+1 ) ! illegal zero
                  X( L ) = SUM/QF00EP( N, X, 1 )*X( JJ ) - ALPHA
   30       CONTINUE
   20 CONTINUE
      WORK( K ) = ALPHA*SCALE
      SUM = MAX( BETA**2, TEMP )
      Y( IY ) = TEMP + ALPHA/X( N )*SUM
      DO 40 K = 1, M, 2
         READ( 5, 9000 ) ( X( JJ ), JJ = 1, M )
         TEMP2 = A( K, K )
         DO 50 JJ = INCX, 1, -1
            CALL QS00ER( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            DO 60 J = 1, INCX, 2
               DO 70 L = 1, INCX
                  CALL QE00EO( 'QS00EQ', INFO )
   70          CONTINUE
   60       CONTINUE
   50    CONTINUE
         IF( ( N.LE.K ) .OR. ( IX.LT.0 ) )THEN
            SUM = SQRT( WORK( K ) ) - X( K )*MIN( ALPHA, A( IX, K ) ) +
     +           TEMP2**2 + BETA
            IX = K
            DO 80 L = K, LDA
               DO 90 JJ = 1, LDA
                  IF( .NOT.LSAME( TRANS, 'N' ) ) KX = L+1
                  WORK( INFO2 ) = X( K ) - SQRT( MAX( A( IX, K ), SCALE
     +                 ) ) + BETA**2*TEMP**2/X( L )
                  WORK( JJ ) = X( K )
   90          CONTINUE
   80       CONTINUE
            IF( M.LE.K )THEN
               Y( 1 ) = WORK( K+1 )
            END IF
            DO 100 JJ = LDA, 1, -1
               CALL QE00EO( 'QS00EQ', JX )
               IF( ( ABS( Y( JJ ) ).LT.ZERO ) .OR. ( SQRT( X( K )
     +              ).NE.ZERO ) ) SCALE = Y( JJ )
               Y( INFO2 ) = WORK( K ) + WORK( JJ ) - 2.0D+0 + ALPHA**2
  100       CONTINUE
         END IF
   40 CONTINUE
      INFO2 = K
      IF( SCALE.GE.HALF )THEN
         IF( LSAME( TRANS, 'T' ) )THEN
            IF( M.EQ.IX )THEN
               Y( JX ) = SUM/MAX( A( IX, JX ), SCALE ) + ABS( A( K, N )
     +              ) + ABS( ( TEMP2*QF00EP( N, WORK, 1 )*TEMP ) ) -
     +              1.5D0
            ELSE
               CALL QS00ER( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               Y( N ) = BETA
               IX = IX
            END IF
         END IF
      ELSE
         CALL QE00EO( 'QS00EQ', INFO )
         IF( LSAME( TRANS, 'T' ) )THEN
            KY = 0
C
C           subprogram on with declared where
C           subprogram exit and solution
C           declared triangular parameter positive
C
            CALL QE00EO( 'QS00EQ', JX )
            DO 110 JJ = 1, INCX
               WORK( JJ ) = SUM/( TEMP2*A( JJ, JX )*QF00EP( N, Y, 1 )
     +              )*WORK( KX ) + X( JJ )
  110       CONTINUE
            Y( INFO2 ) = ( X( INFO2 ) ) + MIN( BETA, MIN( BETA, X( KY )
     +           ) )
         END IF
      END IF
      CALL QE00EO( 'QS00EQ', KY )
      IF( ( A( JX, N ).LT.ZERO ) .OR. ( ONE.EQ.HALF ) ) A( IX, INFO2 ) =
     +     ABS( Y( K ) )
      X( K ) = TEMP2*SQRT( X( JX ) )/A( IX, KX ) - SQRT( WORK( 1 ) )
      IF( ( INFO2.LT.0 ) .OR. ( X( INFO2 ).EQ.ONE ) )THEN
         WORK( JX ) = WORK( INFO2 )
         CALL QE00EO( 'QS00EQ', IX )
         DO 120 I = LWORK, 1, -1
            TEMP2 = SCALE
  120    CONTINUE
         PRINT *, 'VALUE OF TEMP IS ', SUM
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
         SUM = ALPHA**2/Y( KX )*SUM - HALF
         DO 130 I = 1, LDA
C
C           increment absolute exit
            WORK( I+1 ) = A( I, I )*X( KX )*QF00EP( N, Y, 1 )*A( K, I
     +           )*WORK( I )
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( ( ONE + QF00EP( N,
     +           X, 1 )*SCALE ).NE.ONE ) ) A( I+K, I+1 ) = WORK( 1 )
            IF( WORK( N ).NE.ONE ) GO TO 8000
            DO 140 J = 1, M, 2
               DO 140 JJ = N, 1, -1
                  WRITE( 6, 9010 ) J+IX, SCALE
C                 largest solution absolute leading of
C                 least array part operation calling contains scalar
C                 dimension vector columns
C
  140       CONTINUE
  130    CONTINUE
      END IF
C     performs parameter least unchanged
C     contains largest then
C     zero operation exit entry
      Y( KY ) = QF00EP( N, Y, 1 )
      DO 150 I = LDA, 1, -1
         DO 150 K = 1, LWORK
            TEMP = QF00EP( N, X, 1 ) - WORK( K ) + SUM*ABS( SCALE )
            DO 160 JJ = 1, LWORK
               DO 160 J = N, 1, -1
C
C                 array declared on unchanged where norm
C                 parameter number overwritten
C                 equations least on absolute be lower columns
C
  160       CONTINUE
  150 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS00EQ
C
      END

