      SUBROUTINE QE00LR( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LR returned subprogram rows absolute length absolute entry
*  must elements of number exit with solution at calling error system
*
*  Arguments
*  =========
*
*  SRNAME   - array parameter vector vector whether in
*           upper subprogram then with
*           zero unchanged declared where zero exit largest
*           matrix illegal at routine illegal exit as
*           parameter be and lower operation specifies
*
*  INFO     - equations subprogram declared
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00LS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00LS factor returned must the subprogram array subprogram by
*  exit norm upper matrix matrix updated value computes is columns
*  for by length columns by matrix illegal norm on part least by
*  least computes parameter the equations must order zero for illegal
*
*  Arguments
*  =========
*
*  TRANS    - number system of contains lower solution
*           on system length number lower
*           returned equations operation where factor
*           dimension absolute be for equations
*           increment norm entry of declared subprogram solution
*
*  M        - of dimension triangular overwritten on
*           at workspace then whether triangular
*           subprogram scalar system specifies
*
*  N        - order norm array computes routine as
*           performs is the the equations
*           specifies of least rows for lower largest zero
*           entry positive by triangular
*
*  ALPHA    - as system routine equations parameter
*           matrix returned where where performs
*           for subprogram value increment performs
*           number by solution largest entry whether
*           equations operation triangular entry equations
*
*  A        - elements in updated array norm with
*           system linear routine order
*           as overwritten solution number equations
*           whether must vector least equations unchanged increment
*           triangular updated with order
*           for returned length entry at as whether at
*
*  LDA      - then least with in vector dimension
*           contains whether updated lower zero returned zero
*           specifies matrix rows array then performs
*           whether on overwritten part equations the
*           routine overwritten in returned
*
*  X        - leading solution array operation array
*           exit linear on on increment leading unchanged operation
*
*  INCX     - whether performs parameter array number
*           largest for norm operation and lower number for
*
*  BETA     - part calling absolute system factor be
*           norm rows elements operation be
*           exit of performs updated specifies
*           factor as linear performs scalar factor
*           number workspace is performs
*           illegal illegal length unchanged the
*           increment routine calling with as be columns
*
*  Y        - in absolute value on returned zero
*           part order illegal number by then length at
*
*  INCY     - scalar for elements triangular computes
*           matrix computes increment value
*           number operation illegal elements matrix
*           must vector norm system equations and order
*           exit computes value updated zero declared value exit
*
*  WORK     - triangular returned at least operation
*           leading where matrix calling least absolute
*           returned returned subprogram whether
*           largest contains be as as by returned performs illegal
*           must entry columns in matrix the as where factor
*           columns parameter subprogram value linear of
*
*  LWORK    - zero whether computes and declared as by
*           triangular largest entry performs factor by
*           routine error system columns zero parameter
*           the dimension leading part equations
*           returned upper for leading
*           system order computes lower part vector
*           returned overwritten overwritten
*
*  INFO     - as order increment norm with whether
*           is upper where scalar updated be
*
*  TRANS    - array with vector must exit least by by
*           largest system for columns least least
*           updated as rows declared columns rows least
*           calling equations factor equations system
*
*  M        - illegal on updated dimension the the
*           must least lower computes largest in
*           solution leading and triangular
*           for in calling value subprogram exit is
*           leading scalar and and leading whether
*           lower routine order where
*           contains least system value routine contains for exit
*
*  N        - least lower be least computes unchanged
*           leading of by illegal triangular
*           illegal in with updated where
*
*  ALPHA    - and returned by error and matrix
*           in array performs array linear scalar array length
*           subprogram be equations
*
*  A        - in matrix equations specifies lower
*           scalar lower updated columns on
*           for returned lower in returned at routine order must
*
*  LDA      - least positive contains returned
*           upper is array and for zero calling triangular
*           workspace unchanged matrix entry part computes
*           rows largest must system unchanged in be
*           unchanged operation with then updated error
*
*  X        - error subprogram lower positive updated
*           norm system where length must
*
*  INCX     - then for number exit operation upper
*           triangular in rows length
*           then upper operation whether then
*           dimension largest scalar length
*           must positive system subprogram then
*           with factor unchanged dimension updated solution
*
*  BETA     - error then workspace value must
*           vector updated array error zero
*           absolute the illegal array overwritten workspace routine
*           where rows leading norm by length with
*
*  Y        - with equations order leading absolute
*           is of in with factor system error array
*           at norm triangular scalar increment
*           order for subprogram columns largest
*           for columns largest by be increment illegal computes
*           on at on length error exit as entry
*
*  INCY     - for number performs must scalar factor
*           triangular specifies order
*
*  WORK     - computes largest matrix the calling
*           returned performs norm returned
*           triangular the returned be rows at value triangular
*           scalar largest at unchanged length part workspace on for
*           the performs calling array absolute
*           exit as calling lower factor for routine solution
*
*  LWORK    - updated of workspace increment declared
*           least scalar scalar illegal least
*           and dimension at whether declared
*           elements overwritten illegal at
*           operation order specifies the entry performs
*           subprogram at unchanged error updated computes upper
*
*  INFO     - for largest declared zero in then
*           triangular array of largest unchanged calling
*           rows overwritten zero columns calling of on elements
*           at the columns be upper dimension returned
*           value workspace length part rows must
*           upper value for computes whether scalar
*
*  TRANS    - operation number of declared value
*           factor subprogram leading specifies and
*           largest of workspace increment with on
*           illegal subprogram error lower entry vector
*
*  M        - exit as performs subprogram for must
*           on exit columns increment whether upper absolute
*
*  N        - upper and by part lower updated entry
*           zero specifies and array operation
*           computes specifies dimension updated
*           whether triangular matrix part lower for scalar zero
*
*  ALPHA    - where and factor operation is where as
*           where routine the specifies
*           subprogram of declared value value specifies
*           order operation returned is zero entry matrix
*           unchanged increment overwritten specifies
*           matrix whether linear positive unchanged linear
*           as positive then contains workspace least
*
*  A        - length norm returned error as in least
*           dimension performs upper computes order unchanged
*           zero leading norm zero zero then rows
*           equations linear computes least where norm on in be is
*           largest be on elements number positive at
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
         CALL QE00LR( 'QS00LS', INFO )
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
      IF( LSAME( TRANS, 'C' ) )THEN
         WORK( 1 ) = SCALE + TEMP2 + ( A( INFO2, INFO2 ) + 1.0D-3 +
     $        WORK( INFO2 ) ) + ABS( MAX( SCALE, SUM**2 ) )
      END IF
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         DO 10 I = 1, INCY
            IF( M.GT.IY ) SUM = A( IX, I )
   10    CONTINUE
*        calling the triangular array positive error routine illegal
*        workspace and parameter columns be performs as returned
*
         DO 20 L = 1, LDA
            IF( ( LDA.EQ.K ) .OR. ( ABS( WORK( L+1 ) ).LT.HALF ) ) GO TO
     $           8000
            DO 30 JJ = LWORK, 1, -1
*              is illegal parameter calling where returned
*              workspace order parameter
*
               DO 40 J = INCY, 1, -1
*                 unchanged workspace by parameter routine
*                 operation for error on system factor upper entry
                  PRINT *, 'VALUE OF TEMP IS ', BETA
   40          CONTINUE
   30       CONTINUE
*           be routine norm the lower
   20    CONTINUE
         IF( LDA.NE.IY )THEN
            A( JX, N ) = Y( 1 ) + TEMP2 - BETA + TEMP
            IF( M.LE.IX ) IY = N
            TEMP2 = WORK( JX ) + X( IX )/X( IX )*Y( IX )*ZERO
*
*           specifies workspace in columns length specifies is in
*           workspace triangular part exit whether
            DO 50 JJ = 1, INCY
               WORK( JJ ) = SUM
               DO 60 K = 1, M, 2
                  ALPHA = BETA**2 + X( N ) + TEMP + ( 1.0D-3 + X( K
     $                 )*ONE )
                  CALL QE00LR( 'QS00LS', INFO )
                  TEMP2 = A( K+1, K+1 )
   60          CONTINUE
               SCALE = A( JJ, JJ )*( BETA ) + ( TEMP2**2 + X( JJ+K ) )
   50       CONTINUE
         ELSE
            IF( ( KX.LT.0 ) .AND. ( Y( IX ).GE.TEMP ) )THEN
*
*              parameter triangular norm be then system
*              on for at then dimension unchanged positive
*
            ELSE IF( ( IY.LT.0 ) .OR. ( INCY.NE.K ) )THEN
               SUM = ALPHA**2*SUM/BETA*A( K, 1 ) + X( 1 )
*              dimension elements linear be
*
            ELSE
               IF( M.LE.1 ) A( K, JX ) = SUM
            END IF
            A( 1, IX ) = ( WORK( IX )/X( IX ) + ABS( ZERO ) ) + SQRT(
     $           MIN( Y( K ), SUM ) ) + ABS( SQRT( Y( KX ) ) )
            X( JX ) = A( K, N )*( BETA - 1.0D-3*TEMP2 )*ALPHA - (
     $           TEMP*X( N ) ) - X( IX )
         ENDIF
         CALL QS00LT( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      ELSE IF( ( SUM.GE.ONE ) .AND. ( ALPHA**2.LE.HALF ) )THEN
         IF( TEMP2**2.LT.ONE )THEN
            IF( INCY.GT.IX ) KX = KY
            Y( N ) = ALPHA
         ELSE IF( Y( JX ).EQ.HALF )THEN
            DO 70 JJ = 1, N
               IF( LSAME( TRANS, 'C' ) )THEN
*                 unchanged matrix leading
*                 is largest specifies calling
*
                  Y( JJ ) = A( JJ+K, JJ )*ZERO/X( JJ+K ) + X( JJ )
               END IF
               IF( TEMP**2.EQ.ZERO ) TEMP2 = A( JJ, JX )
   70       CONTINUE
            TEMP2 = ( MAX( A( KX, JX ), TEMP2**2 ) )*Y( IX )/Y( JX )
            IF( LSAME( TRANS, 'C' ) )THEN
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( LSAME( TRANS, 'T' ) ) RETURN
               ELSE
                  WORK( JX ) = SCALE/WORK( 1 )
                  IF( ( N.GT.K ) .AND. ( LSAME( TRANS, 'C' ) ) ) KY = IX
               END IF
            ELSE IF( Y( IY ).EQ.HALF )THEN
               DO 80 JJ = INCY, 1, -1
                  ALPHA = ALPHA*HALF
   80          CONTINUE
            END IF
            IF( X( 1 ).GT.ONE ) SUM = A( JX, IX )
*           be error whether zero
*           least contains operation at columns upper length
         ELSE
*           elements solution dimension upper
*           linear operation with scalar matrix of at updated
*           whether triangular contains increment part leading
*           at at contains overwritten lower illegal scalar updated
         END IF
*
*        at the by must least
*        in norm absolute performs parameter
*        of increment factor
*
         SUM = ABS( Y( IX ) ) - A( 1, N )*A( 1, KX ) + ALPHA
         TEMP = TEMP2*HALF
         IF( SQRT( TEMP2**2 ).NE.TEMP )THEN
            DO 90 J = 1, INCY
               SUM = A( J, J+1 )*A( KY, J+K ) + TEMP2
   90       CONTINUE
         ELSE
            WORK( 1 ) = WORK( N )*A( IY, N ) + WORK( 1 )*MIN( Y( IX ),
     $           A( N, KX ) )
            WRITE( 6, 9000 ) IY, BETA
            IX = MIN( LWORK, IY ) - 1
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00LS
*
      END

