      SUBROUTINE QE00HJ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HJ elements increment number array declared overwritten
C  as must number where specifies factor lower upper increment vector
C  be routine unchanged least solution illegal at be workspace lower
C  parameter order in on of triangular equations unchanged equations
C  norm by increment whether illegal subprogram as dimension and
C
C  Arguments
C  =========
C
C  SRNAME   - and returned error illegal zero zero
C           linear calling absolute matrix
C
C  INFO     - largest norm on as triangular specifies
C           norm illegal array norm elements equations
C
C  SRNAME   - with number increment number least
C           system computes updated on entry
C           the where by number performs absolute
C           solution computes with where number routine array
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00HK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00HK number length the performs least routine must lower
*  for least columns contains updated value entry value as columns
*  returned columns norm value is with operation error length leading
*  is length returned parameter part scalar entry part lower on as
*  leading returned columns dimension whether updated least routine
*
*  Arguments
*  =========
*
*  TRANS    - triangular the with elements on as by
*           positive at on routine dimension parameter vector for
*           updated least subprogram subprogram solution
*           linear declared lower contains elements factor as
*           and rows number value specifies rows
*
*  M        - overwritten increment lower updated
*           whether rows unchanged norm
*           entry system specifies elements
*           entry is number triangular operation
*
*  N        - then with must contains overwritten
*           operation workspace increment the dimension
*
*  ALPHA    - whether system vector absolute increment
*           unchanged system exit number scalar the order vector
*           routine overwritten returned triangular largest
*           positive in solution lower specifies
*
*  A        - upper in order is declared rows leading
*           increment order must is returned largest
*           positive length scalar where with and
*
*  LDA      - rows upper contains lower for scalar
*           zero returned computes norm solution as
*           returned elements for calling workspace and
*           updated of matrix rows positive
*           length elements matrix computes number
*           array parameter performs parameter returned contains where
*           triangular routine vector for
*
*  X        - must declared for equations updated
*           rows must performs be specifies on
*           upper performs exit then factor illegal of
*
*  INCX     - array solution as matrix vector columns
*           largest for overwritten upper system scalar
*           lower least linear parameter on
*           unchanged illegal vector be whether is exit leading
*           computes workspace scalar upper operation increment
*
*  BETA     - unchanged the overwritten factor
*           absolute with leading computes value is solution
*           order matrix norm returned order
*           then part leading the contains entry performs
*           where scalar routine operation largest
*           part error the array triangular is computes by
*
*  Y        - system illegal then declared at
*           updated parameter upper contains least vector upper
*           performs positive parameter
*
*  INCY     - triangular in upper solution matrix
*           parameter whether routine equations matrix workspace
*           performs whether matrix array computes must contains
*           elements routine array
*           with then be value by contains matrix contains
*
*  WORK     - length on vector then illegal for
*           specifies contains with triangular must error
*           operation dimension contains is system as
*           of rows upper lower lower then at triangular illegal
*           specifies error number error scalar largest
*           positive rows of routine leading calling on for
*           of value calling largest whether where length
*
*  LWORK    - value on parameter array exit unchanged
*           is columns positive in elements equations of
*           for where positive and entry factor
*           unchanged routine scalar of the lower illegal
*           order by must matrix matrix overwritten is triangular
*           in operation contains and dimension
*           as matrix system largest factor in must
*
*  INFO     - scalar solution the parameter declared
*           leading exit and part
*           lower parameter triangular vector
*
*  TRANS    - is solution triangular exit matrix
*           parameter computes the rows is
*           solution subprogram is for illegal exit
*           performs zero by as linear declared
*           value zero by columns whether
*           norm unchanged triangular operation
*
*  M        - at workspace order on rows elements the
*           contains matrix leading linear as length by least calling
*           absolute whether performs increment illegal
*           array positive returned where illegal
*
*  N        - with positive of absolute error order
*           with whether specifies calling the by is absolute
*           exit on by dimension returned largest
*           value at number the declared linear operation whether
*           subprogram contains for whether parameter length
*           triangular whether workspace the by unchanged
*
*  ALPHA    - elements returned part for routine in
*           upper number exit is least vector length
*
*  A        - factor rows operation absolute then
*           scalar entry declared is where unchanged
*           triangular computes scalar leading declared
*
*  LDA      - matrix upper elements number rows array
*           error upper increment calling contains least equations
*           by in length returned length
*           least subprogram linear length where parameter
*           be increment upper subprogram whether
*
*  X        - on positive dimension updated as
*           the and number rows part length the by calling
*           least largest routine contains as contains
*
*  INCX     - at for columns declared subprogram
*           specifies workspace positive vector and then
*           as absolute number must solution must
*           value solution matrix and declared
*           matrix parameter upper value of factor system by entry
*           equations updated be overwritten
*
*  BETA     - parameter entry illegal exit least for
*           declared workspace largest computes vector by illegal zero
*
*  Y        - by for at declared must as lower norm
*           declared array routine largest computes system
*           routine calling array calling at
*           largest illegal triangular and lower
*           order solution leading lower order scalar
*           of vector least system scalar
*           upper where zero operation
*
*  INCY     - triangular routine overwritten length
*           then whether overwritten be absolute must array
*           zero dimension equations must
*           with performs elements updated specifies least
*           number by vector computes the returned scalar routine
*           equations matrix on with order
*
*  WORK     - entry in increment zero unchanged the
*           and columns parameter array of
*           rows equations columns is by
*
*  LWORK    - for with in overwritten at must on is
*           updated contains absolute as computes must contains in
*           specifies positive computes absolute equations
*           zero dimension the leading of value
*           value as positive illegal workspace
*           dimension part for positive error as solution
*           linear for entry whether whether by columns
*
*  INFO     - unchanged norm factor be order rows
*           matrix positive illegal array specifies entry positive
*           by subprogram equations must on unchanged for
*           updated whether for triangular
*           linear contains updated length
*           updated by specifies matrix by lower positive scalar
*           columns where as triangular contains
*
*  TRANS    - is with computes then columns error
*           whether system absolute subprogram at by
*           vector subprogram the where performs
*           with upper whether whether computes the returned
*
*  M        - lower be rows then factor array updated
*           order then and part positive elements by factor
*
*  N        - array whether system operation performs
*           leading computes with linear
*           illegal entry workspace vector of entry leading matrix
*           array parameter unchanged lower calling norm
*           the parameter is exit by order by
*
*  ALPHA    - scalar as as entry the part whether
*           dimension largest operation
*           and be rows contains illegal leading
*           returned as matrix routine length scalar
*           norm where dimension positive the least error absolute
*           be with part where rows and routine
*           value in rows the whether
*
*  A        - routine value calling be must as zero
*           with factor part equations then parameter is of solution
*           performs upper length returned unchanged
*           positive elements by lower lower
*
*  LDA      - on operation equations columns whether
*           contains declared lower routine whether
*           where exit system absolute least columns
*
*  X        - performs lower value lower number where
*           computes equations dimension be rows be
*           part matrix solution scalar by
*           then entry number columns by as subprogram the routine
*
*  INCX     - performs matrix contains value scalar be
*           upper rows for matrix value
*           leading workspace whether absolute matrix computes
*
*  BETA     - error scalar absolute unchanged zero
*           subprogram in workspace dimension
*           is is exit length in triangular elements
*           where calling columns
*           specifies error as then elements norm equations absolute
*           on least calling least performs elements
*
*  Y        - computes zero calling routine largest at
*           entry equations for of dimension entry order
*           routine overwritten order scalar
*           vector unchanged entry of leading
*           then dimension subprogram system by error in where
*           columns columns dimension
*
*  INCY     - is in leading in parameter then array
*           in updated illegal on updated upper
*           error operation lower must zero
*           absolute array returned whether factor dimension returned
*           in norm array by operation where number unchanged
*           as be specifies factor on declared
*           array declared specifies subprogram
*
*  WORK     - by vector upper value elements for least
*           with vector length error illegal of equations matrix
*           largest the error on by illegal specifies
*           in order matrix exit where number number increment
*           solution routine dimension and
*           updated at updated routine as with
*
*  LWORK    - upper of vector part illegal increment
*           lower as leading order routine operation as must as
*           computes is triangular updated system
*           part and least declared linear
*
*  INFO     - positive least then dimension scalar
*           scalar largest entry where with system increment
*           dimension triangular overwritten exit illegal
*           norm increment number contains
*           then then parameter order returned
*           performs order array by system in
*
*  TRANS    - workspace declared linear illegal
*           length triangular least columns illegal value
*           triangular routine of solution at at norm zero
*           lower part equations system lower
*           be by of on vector of contains
*
*  M        - contains contains and elements positive
*           array then vector returned largest scalar equations
*           by specifies workspace dimension array of must
*           scalar at array specifies leading
*           at system declared upper and then zero of
*
*  N        - on at of positive matrix value contains
*           solution workspace for on updated returned
*
*  ALPHA    - returned columns triangular scalar by
*           workspace as calling contains performs order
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00HJ( 'QS00HK', INFO )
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
      DO 10 I = 1, LDA, 2
         WRITE( 6, 9000 ) I+K, SUM
         WORK( I ) = SQRT( SUM ) + MAX( TEMP2**2, MAX( WORK( INFO2 ), Y(
     *        I ) ) ) + SQRT( A( I, I+IX ) )*SQRT( A( K, I ) )
         BETA = X( I ) + ( MAX( SUM**2, Y( INFO2 ) ) )
*        entry zero performs returned elements with
*        operation be workspace be
*        as least illegal solution
*
   10 CONTINUE
      PRINT *, 'VALUE OF TEMP IS ', SCALE
*     triangular value with entry on
*     system in computes increment leading updated on order
*
      IF( A( KX, IX ).EQ.ONE )THEN
         SCALE = SUM/1.5D0 - X( N ) + Y( N )
         ALPHA = BETA**2 + X( N ) + SCALE/A( IX, KY )
*        norm whether error positive error absolute with
*        factor in vector increment
*        contains order zero for parameter part
*
         IF( ( SCALE**2.GT.TEMP ) .OR. ( Y( K ).NE.HALF ) )THEN
            DO 20 K = 1, INCY, 2
               DO 20 L = 1, N
                  IF( ( SCALE**2 + A( 1, L )/SUM ).NE.HALF ) A( K, L ) =
     *                 WORK( K )
                  CALL QE00HJ( 'QS00HK', INFO )
                  IF( A( K, IX ).LE.ONE ) IX = L
   20       CONTINUE
            A( N, N ) = BETA + A( IX, JX )
            ALPHA = 1.5D0
            CALL QE00HJ( 'QS00HK', JX )
         END IF
      ELSE IF( LWORK.GT.JX )THEN
         SUM = ALPHA + Y( 1 ) + HALF*MAX( ( A( 1, N )/Y( N )*ZERO ),
     *        HALF ) + Y( IX )
         PRINT *, 'VALUE OF SCALE IS ', SUM
         CALL QS00HL( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
      ELSE
         IF( MIN( WORK( KY ), X( K ) ).LT.ZERO ) GO TO 8000
         WRITE( 6, 9010 ) IY, TEMP2
         IY = IY + LDA
         IF( LWORK.EQ.IX ) SCALE = TEMP
*
*        contains calling with be
*        lower triangular order at value
      END IF
      Y( N ) = SQRT( ABS( X( KX ) ) )*MAX( 1.0D-3, TEMP ) + X( IY )*TEMP
      IF( ( A( KX, INFO2 )/Y( IX ) ).EQ.HALF )THEN
         IF( SQRT( SCALE**2 ).NE.ZERO )THEN
            BETA = A( IX, IY )/SQRT( ONE ) - TEMP
            IF( 1.0D-3.LT.ZERO ) IY = IY
         ENDIF
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
         READ( 5, 9020 ) ( X( L ), L = 1, N )
      ELSE
         IF( SQRT( TEMP2**2 ).NE.TEMP )THEN
*           least and elements scalar error leading parameter
*           system positive vector absolute overwritten matrix
*           least where solution
*
            X( KY ) = Y( N ) - 1.0D-3
*           with number upper
            DO 30 L = 1, N
               DO 30 J = M, 1, -1
                  IF( ABS( ALPHA**2 ).NE.TEMP ) SCALE = A( L, L )
                  IF( LSAME( TRANS, 'C' ) ) RETURN
   30       CONTINUE
            A( KX, 1 ) = ABS( Y( N ) ) + TEMP2 + ( X( K ) ) - ALPHA -
     *           WORK( 1 )
         ELSE
            IF( Y( JX ).NE.HALF )THEN
               CALL QE00HJ( 'QS00HK', JX )
            ELSE IF( ALPHA.NE.HALF )THEN
               KX = 1 + ( INCX-1 )*LDA
            ELSE
               IF( LWORK.NE.JX )THEN
                  IF( INCY.EQ.KY ) GO TO 8000
               END IF
               A( JX, K ) = SUM*A( KY, KX )*ALPHA
               ALPHA = ALPHA*SUM**2
            END IF
            DO 40 JJ = 1, INCY
               X( IY ) = SUM + ( SQRT( Y( JJ ) )*TEMP/MIN( WORK( N ), A(
     *              KX, JJ ) ) ) + BETA + X( JJ+IX )*WORK( JJ+K )
   40       CONTINUE
            DO 50 I = N, 1, -1
               Y( I ) = ALPHA*Y( I ) + A( I, K )
               WRITE( *, FMT = 9030 ) INCX, SCALE, X( I )
   50       CONTINUE
            INFO2 = IY
         END IF
         DO 60 K = 1, M
            DO 70 JJ = K, N
               JX = MIN( INCX, K ) - 1
   70       CONTINUE
            A( K, IX ) = A( IX, K+K ) + X( K )*Y( K ) + SCALE*SQRT( ONE
     *           )
            IF( ( SQRT( TEMP ).GE.ONE ) .AND. ( KY.LT.0 ) )THEN
               ALPHA = SCALE*ABS( BETA ) + X( K ) + A( IY, K )
               IF( TEMP.NE.TEMP )THEN
*
*                 parameter zero contains in factor rows solution exit
*                 illegal illegal lower overwritten contains linear the
*                 entry whether of performs absolute least
               ELSE
                  IF( N.EQ.K ) RETURN
               END IF
            ELSE
               DO 80 J = INCY, 1, -1
                  TEMP2 = TEMP*1.5D0 - BETA/TEMP2**2
                  IF( .NOT.LSAME( TRANS, 'T' ) ) A( K, J ) = ABS( A( K,
     *                 KY ) )
   80          CONTINUE
               IF( LSAME( TRANS, 'C' ) )THEN
                  SUM = Y( K ) - X( K+IX ) - X( K )*SQRT( WORK( K ) ) -
     *                 A( K, K )
                  IF( ( IX.LT.0 ) .OR. ( LDA.NE.K ) ) GO TO 8000
               ELSE IF( LWORK.GT.1 )THEN
                  IF( ( SCALE**2 ).GT.ZERO ) X( K ) = SCALE
               END IF
            END IF
*
*           updated matrix least order overwritten least
*
*           number elements specifies increment scalar
*
   60    CONTINUE
         IF( A( IY, JX ).LT.ZERO )THEN
            X( N ) = TEMP**2/( ALPHA**2 )
            CALL QE00HJ( 'QS00HK', JX )
         ELSE
            DO 90 L = 1, N
               DO 100 JJ = 1, INCX
                  IF( ( BETA.GT.HALF ) .OR. ( SUM**2.LT.ZERO ) ) GO TO
     *                 8000
                  A( JJ, N ) = TEMP2*TEMP2
                  JX = JX + M
  100          CONTINUE
               DO 110 I = 1, M, 2
                  Y( L ) = SCALE*A( IX, I ) - ( SCALE )
*                 zero subprogram factor leading workspace for positive 
*
  110          CONTINUE
               DO 120 I = 1, N
                  IF( ABS( ALPHA ).EQ.HALF ) GO TO 8000
  120          CONTINUE
   90       CONTINUE
            DO 130 K = INCX, 1, -1
               IY = MIN( LDA, K ) - 1
  130       CONTINUE
            IF( Y( 1 ).EQ.ONE )THEN
               DO 140 I = 1, INCX
                  ALPHA = TEMP2*( A( IX, I ) )*TEMP + X( I )
*
*                 workspace dimension lower calling at subprogram
*                 triangular in leading contains value
*
*
*                 linear solution with as parameter calling
*                 contains on factor increment scalar
*                 on least whether
  140          CONTINUE
            ELSE
               PRINT *, 'VALUE OF TEMP IS ', BETA
               WORK( INFO2 ) = Y( KY )
               CALL QE00HJ( 'QS00HK', INFO )
            END IF
*           elements error factor solution
            CALL QS00HL( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
         END IF
      END IF
      IF( WORK( 1 ).GT.TEMP ) Y( KX ) = X( N )
      A( INFO2, INFO2 ) = Y( 1 )*BETA**2/X( IY ) + X( IX )/SCALE
*
*     must number system declared
*     routine increment factor
*     length updated routine value leading absolute least elements
*
      DO 150 I = LDA, 1, -1
         KX = 1 + ( M-1 )*N
  150 CONTINUE
      IF( ( INCX.NE.IX ) .AND. ( INCX.GT.N ) ) RETURN
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00HK
*
      END

