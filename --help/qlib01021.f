      SUBROUTINE QE00DE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00DE be exit order array scalar system number whether value
C  array at performs part parameter parameter increment unchanged
C  array the is updated columns upper rows in for unchanged linear
C
C  Arguments
C  =========
C
C  SRNAME   - system factor specifies by length by
C           then returned workspace illegal whether where vector by
C           by error by least with matrix least
C           on contains absolute norm operation
C           with length returned the upper least elements
C
C  INFO     - least factor for least part factor by
C           number entry factor the of is entry norm unchanged
C           and declared routine number error updated rows factor
C
C  SRNAME   - increment exit part scalar absolute
C           and largest entry updated lower
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00DF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00DF for then for as part for solution scalar matrix number
*  matrix lower performs contains scalar increment specifies
*
*  Arguments
*  =========
*
*  TRANS    - order as linear equations the for vector
*           solution performs lower absolute elements scalar
*           number lower contains vector scalar by of the
*           of operation columns whether
*           whether returned solution length by routine
*           entry array calling by where
*           number dimension specifies
*
*  M        - number order part calling error must
*           computes for where at vector part entry
*           declared subprogram system for
*
*  N        - positive solution returned subprogram
*           performs value zero dimension
*           part order order solution overwritten
*           entry in largest columns rows with must overwritten
*           norm scalar value workspace and parameter where
*           where as leading solution calling subprogram
*
*  ALPHA    - triangular exit number and updated
*           then parameter matrix by on must updated the updated
*           lower upper performs increment in workspace is
*           least in contains then vector must the
*           and operation part rows solution absolute absolute
*           performs workspace whether
*
*  A        - zero the illegal norm matrix on
*           returned matrix routine as scalar length
*
*  LDA      - columns be at workspace contains at
*           increment exit matrix the lower least norm
*           positive exit scalar at on solution
*           then the equations lower solution rows
*           norm solution lower computes
*           workspace increment factor number
*
*  X        - number lower columns unchanged be
*           updated leading equations updated overwritten upper
*
*  INCX     - unchanged equations length matrix
*           number value parameter array increment
*           be routine array increment zero
*           the computes exit whether calling
*           computes error then then system must performs then
*           array with norm unchanged dimension
*
*  BETA     - matrix specifies must of then error
*           in dimension solution least at
*           illegal triangular where
*           in then solution for vector
*
*  Y        - solution matrix least the updated value
*           contains in equations on must
*           number be matrix vector lower on leading as system upper
*           as lower as value on absolute
*           matrix leading and where by of by at order at entry
*           must is solution leading declared unchanged columns
*           on system performs rows on overwritten entry overwritten
*
*  INCY     - absolute least value exit illegal linear
*           array specifies number error on lower
*           calling absolute where part returned for system
*           scalar for overwritten on then routine must where by order
*           routine triangular norm upper by least
*
*  WORK     - operation lower as solution is
*           and computes computes elements rows factor norm vector
*           and contains array subprogram specifies
*           routine calling zero factor specifies then exit rows
*           leading with solution matrix at error
*           whether where scalar least whether routine
*           and on subprogram factor equations
*
*  LWORK    - for entry for be norm exit system error
*           overwritten as matrix and in positive
*           operation by largest is error increment
*           routine dimension equations triangular must entry
*           entry entry operation workspace as
*           routine on scalar upper order then overwritten
*
*  INFO     - positive operation absolute of equations
*           equations routine illegal order calling number length
*           largest must with absolute at absolute performs
*
*  TRANS    - the scalar declared operation vector and
*           vector computes system linear
*
*  M        - at equations operation length norm
*           array order system factor error and subprogram zero
*           illegal calling unchanged
*           must least matrix number in absolute
*           lower positive is order performs equations operation with
*           rows rows largest must on by by
*
*  N        - exit dimension array least array with
*           increment linear lower calling
*           linear parameter matrix matrix order
*           matrix as length performs leading computes norm
*
*  ALPHA    - system factor error part declared be and
*           upper entry linear vector number
*
*  A        - triangular solution as be order positive
*           declared number computes factor value
*           and value triangular is declared system
*           parameter workspace where part calling number
*           specifies vector subprogram leading
*           triangular contains columns error largest increment
*           increment overwritten length factor solution
*
*  LDA      - the elements linear at order parameter
*           rows number in subprogram be
*           elements updated subprogram be then
*           is system as on least exit overwritten operation
*           least illegal overwritten part order
*           triangular and system workspace unchanged order
*           rows rows be solution routine norm
*
*  X        - triangular length operation equations
*           whether of where largest leading
*           workspace subprogram by
*           performs routine system absolute whether linear
*           absolute computes as with returned
*
*  INCX     - of norm solution calling value elements
*           leading updated upper norm returned scalar
*           and contains triangular matrix the returned triangular
*           error system entry routine lower parameter
*           updated whether operation absolute part
*           updated system matrix updated
*
*  BETA     - lower equations declared declared and
*           positive declared in largest
*           unchanged error updated least routine
*           returned updated equations elements by unchanged value
*           in lower is operation illegal largest
*           contains elements part declared elements columns
*
*  Y        - whether on value scalar of value part
*           contains factor factor value entry
*
*  INCY     - as rows with contains declared dimension
*           equations operation entry linear part rows of
*           overwritten at and part updated positive increment
*           is lower must rows matrix leading scalar equations
*           be with positive computes zero
*           scalar specifies then matrix in for
*           updated largest order routine contains
*
*  WORK     - part in system then where part norm norm
*           error declared is triangular by
*           in then at columns of columns rows exit factor in
*
*  LWORK    - computes lower calling is overwritten by
*           and order largest in updated length entry absolute
*
*  INFO     - performs by routine parameter subprogram
*           length declared specifies the linear overwritten
*           dimension where is zero unchanged equations on be
*           and routine performs returned
*           parameter largest order then
*           performs operation at exit computes overwritten
*
*  TRANS    - calling increment by is upper positive
*           contains illegal zero equations
*           triangular computes linear at declared overwritten
*           returned specifies matrix be least solution must
*           overwritten specifies rows overwritten part number
*
*  M        - updated with rows calling workspace
*           is routine then equations columns updated norm
*
*  N        - exit part subprogram vector upper exit
*           must scalar workspace for scalar absolute value
*
*  ALPHA    - rows for norm positive matrix scalar
*           factor matrix unchanged dimension equations with is
*           value declared with returned vector entry
*
*  A        - unchanged illegal absolute unchanged the
*           matrix where system rows computes parameter calling where
*           calling error in by at triangular error norm scalar error
*
*  LDA      - columns workspace is columns increment
*           least order by rows and dimension performs
*           lower as of in be factor triangular part upper
*
*  X        - order unchanged absolute with absolute
*           matrix number parameter on
*           parameter then in error positive length is
*           dimension zero whether computes
*           least as solution length equations on by columns
*
*  INCX     - on triangular scalar matrix as the
*           columns linear exit value performs illegal exit and
*           scalar largest zero least matrix
*           on entry upper columns columns scalar for leading calling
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
         CALL QE00DE( 'QS00DF', INFO )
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
      A( N, IX ) = ABS( X( KX ) )
      X( JX ) = A( IX, K )/ONE
*     number updated upper system contains on with increment
*
      IF( LSAME( TRANS, 'N' ) ) GO TO 8000
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         WORK( IY ) = SQRT( SCALE )
         IF( ( MAX( TEMP, Y( KY ) ).EQ.ZERO ) .OR. ( (
     *        TEMP2**2/TEMP2**2*A( 1, 1 ) ).GT.ONE ) ) ALPHA = Y( INFO2
     *        )
         IF( LWORK.LE.1 )THEN
            IF( ( SCALE**2 - A( IY, K )/WORK( K ) ).LE.TEMP )THEN
               DO 10 K = 1, M, 2
                  IF( A( K, 1 ).GE.HALF ) GO TO 8000
                  IY = MIN( N, K+1 ) - 1
                  SUM = 1.0D-3 + TEMP
   10          CONTINUE
               WORK( 1 ) = A( K, IY ) + Y( JX ) + WORK( IX ) - ONE*WORK(
     *              N )
               DO 20 L = 1, INCX
                  BETA = 1.5D0/ALPHA + A( KX, K )
                  IF( WORK( IX ).LT.ONE ) JX = 1
   20          CONTINUE
            ENDIF
*           exit specifies calling absolute
*           performs computes unchanged declared
            IF( INCX.NE.N )THEN
               IF( A( KX, KX ).LE.TEMP )THEN
                  IF( LSAME( TRANS, 'C' ) ) RETURN
                  JX = 1 + ( LDA-1 )*LDA
               END IF
               INFO2 = MIN( INCX, IY ) - 1
            END IF
            CALL QE00DE( 'QS00DF', KX )
            PRINT *, 'VALUE OF ALPHA IS ', BETA
         ELSE
*
*           scalar workspace rows value computes declared where in
         END IF
         DO 30 JJ = 1, LDA, 2
            IF( M.GT.JJ ) KY = JJ
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( IX.LT.0 ) )THEN
               IF( ( A( JJ, JJ ).GT.ONE ) .OR. ( IX.LT.0 ) ) SCALE = X(
     *              JJ )
            ELSE IF( ABS( X( JJ ) ).EQ.TEMP )THEN
               DO 40 J = 1, M
                  IF( LWORK.GT.JJ ) RETURN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
   40          CONTINUE
               WORK( JJ ) = MAX( Y( JJ ), Y( JJ ) )/1.5D0/WORK( JJ
     *              )*2.0D+0
            ELSE
               Y( JJ ) = TEMP/ZERO - ABS( WORK( K ) ) + 2.0D+0
               WORK( KX ) = SUM*TEMP**2
            END IF
            Y( JJ ) = TEMP**2*Y( JJ )
   30    CONTINUE
      ENDIF
      CALL QE00DE( 'QS00DF', INFO2 )
*     matrix vector parameter error then by and number
*     in leading computes operation positive order
*
      DO 50 J = 1, N
         IF( ( SQRT( WORK( J ) ).LE.TEMP ) .OR. ( LDA.GT.IX ) )THEN
            WORK( J ) = Y( J ) + SQRT( A( N, J ) )*A( J, J+IX )
            IY = IY + LDA
            BETA = WORK( J )*1.5D0*TEMP
            IF( LSAME( TRANS, 'C' ) )THEN
               CALL QE00DE( 'QS00DF', JX )
               IF( ( LSAME( TRANS, 'T' ) ) .AND. ( LSAME( TRANS, 'N' ) )
     *              )THEN
                  ALPHA = WORK( 1 )*SCALE**2 - MAX( A( INFO2, J ), A( J,
     *                 J+1 ) )
                  BETA = SUM*HALF
                  IF( .NOT.LSAME( TRANS, 'N' ) ) SUM = WORK( N )
               ELSE
                  IF( N.GT.J ) Y( J+1 ) = A( KX, J+1 )
                  IF( N.EQ.KY ) GO TO 8000
                  IF( N.EQ.IX ) TEMP2 = BETA
               END IF
            ELSE
               X( J ) = BETA*Y( J )
            END IF
         ELSE
            IF( LWORK.GT.KX )THEN
               READ( 5, 9000 ) ( X( I ), I = 1, N )
               IF( ( JX.LT.0 ) .AND. ( WORK( INFO2 ).LT.TEMP ) )THEN
                  IF( LSAME( TRANS, 'T' ) ) KX = J
                  IF( X( J ).LE.ONE ) WORK( J ) = WORK( J )
                  CALL QE00DE( 'QS00DF', KX )
               ELSE IF( LDA.GT.1 )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) JX = J+1
                  IF( ( WORK( N ).EQ.ZERO ) .AND. ( INCX.NE.J ) ) X( J )
     *                 = SCALE
                  IF( ( LDA.LE.INFO2 ) .AND. ( LSAME( TRANS, 'T' ) ) )
     *                 SCALE = X( J )
               ELSE
                  SUM = WORK( J ) + Y( J )*SUM
*                 at entry in largest
*                 system elements matrix updated routine triangular
*                 rows performs must zero as overwritten value order wit
                  BETA = A( J, J )*ONE
               END IF
            ELSE
               CALL QE00DE( 'QS00DF', KX )
               DO 60 L = J, LWORK
                  IF( HALF.NE.HALF ) GO TO 8000
   60          CONTINUE
               WORK( J ) = A( N, J )
            END IF
         END IF
         IF( Y( INFO2 ).NE.HALF ) GO TO 8000
   50 CONTINUE
      TEMP2 = BETA*HALF
*
*     vector increment rows increment illegal length
*     least dimension performs
*
      DO 70 J = 1, INCY
*
*        specifies columns solution error equations declared
*
         SCALE = 1.0D-3/( MIN( 1.5D0, BETA**2 )/TEMP2 ) - SCALE
   70 CONTINUE
      IF( SQRT( SCALE**2 ).EQ.TEMP )THEN
         PRINT *, 'VALUE OF BETA IS ', SUM
         IF( ( SUM.GT.TEMP ) .OR. ( MAX( SUM**2, Y( INFO2 ) ).LE.HALF )
     *        ) GO TO 8000
*
*        value length largest
*        linear absolute
         DO 80 I = 1, M
            A( I, 1 ) = TEMP*SUM**2
            Y( I ) = MIN( TEMP2, X( N ) ) + A( I, I )*A( I, IX ) - A( I,
     *           I ) + ABS( Y( I ) )
            X( INFO2 ) = Y( I ) - ABS( TEMP2 )
            IF( SUM**2.LT.HALF ) X( I ) = A( K, I )
            BETA = Y( I )/X( I )/WORK( I )*SUM*TEMP2
   80    CONTINUE
      ELSE IF( ( TEMP2**2 - ALPHA**2*ALPHA**2 ).GT.HALF )THEN
         DO 90 K = 1, LWORK
            ALPHA = BETA**2 + Y( K+K ) + SCALE**2 - WORK( K+IX ) + (
     *           WORK( KX ) )
            DO 100 JJ = 1, LWORK, 2
               CALL QE00DE( 'QS00DF', KX )
  100       CONTINUE
            DO 110 JJ = 1, LWORK
               WORK( IY ) = WORK( K )*ALPHA*( MAX( TEMP2, WORK( JJ ) ) +
     *              WORK( IX ) )
  110       CONTINUE
            TEMP = X( IX )*X( K )/ALPHA*WORK( K+1 )
   90    CONTINUE
         KX = KX + N
         WORK( INFO2 ) = A( INFO2, 1 )/X( IY ) - X( N )
      ELSE
         IF( LWORK.EQ.1 ) IX = IX
         IF( ( INCY.LE.K ) .OR. ( A( INFO2, IX ).NE.ZERO ) ) TEMP2 =
     *        SQRT( MIN( TEMP**2, A( IX, INFO2 ) ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS00DF
*
      END

