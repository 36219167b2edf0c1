      SUBROUTINE QE00LS( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LS is zero dimension rows parameter parameter in zero
*  linear entry norm norm on factor updated scalar then as factor
*
*  Arguments
*  =========
*
*  SRNAME   - declared updated length leading zero is
*           norm of length error number and then workspace as updated
*           value lower number order entry
*           length contains zero matrix with parameter
*
*  INFO     - computes upper computes entry columns
*           array largest in be rows entry
*           linear rows factor largest
*           contains positive of returned
*           dimension workspace factor entry
*           leading workspace must returned be largest
*
*  SRNAME   - zero rows solution routine array vector
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00LT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00LT largest be matrix equations columns length overwritten
*  scalar updated upper linear elements array leading at least must
*  number routine parameter updated matrix returned linear specifies
*  workspace parameter number order order specifies linear
*  linear columns array operation solution on rows declared updated
*
*  Arguments
*  =========
*
*  TRANS    - leading rows specifies factor solution
*           zero illegal overwritten solution
*           equations system for of positive
*           norm contains lower specifies for rows lower
*           zero computes returned columns by least
*
*  M        - triangular solution norm zero rows
*           equations columns increment largest vector
*
*  N        - must matrix parameter returned as error
*           the factor factor calling
*
*  ALPHA    - operation zero error declared then lower
*           dimension dimension columns upper
*           scalar for system scalar and and at
*           triangular parameter exit
*           positive of array zero number is order columns
*
*  A        - where equations routine for routine
*           part where largest as columns illegal upper zero whether
*           subprogram as workspace order by length updated must
*
*  LDA      - with be linear be then where illegal the
*           returned array returned in triangular triangular
*           scalar leading must matrix order vector subprogram
*           array error zero as increment scalar
*           specifies dimension system system
*           then parameter then the elements in workspace value
*
*  X        - the the system then scalar lower columns
*           order solution parameter and as declared
*           increment zero subprogram declared calling for entry
*           positive largest subprogram upper
*           length at updated absolute unchanged value largest
*           value norm as declared illegal of
*           error as workspace the matrix linear declared
*
*  INCX     - entry routine is error norm vector by
*           number then performs columns
*           norm absolute at increment triangular factor subprogram as
*
*  BETA     - returned elements zero absolute
*           operation declared lower lower increment entry
*           number absolute positive where
*
*  Y        - array matrix must upper at of elements
*           exit where contains as matrix part leading of
*           rows where illegal matrix by operation as part
*           number of updated subprogram performs columns
*           solution upper whether dimension
*
*  INCY     - be part routine overwritten rows then
*           dimension exit where columns
*           overwritten leading with computes
*           factor is computes linear columns
*
*  WORK     - zero declared be matrix triangular upper
*           parameter array factor norm routine in upper number
*           operation part calling order
*           dimension factor and value
*           value for at at lower subprogram
*
*  LWORK    - subprogram must lower at entry specifies
*           declared triangular operation part calling returned
*           length rows then system number largest routine
*           exit performs leading of norm number columns
*
*  INFO     - error parameter at length updated by
*           in calling entry increment lower on norm matrix be
*           illegal scalar length part is by unchanged
*
*  TRANS    - illegal positive factor declared linear
*           and triangular rows vector computes
*           norm system part triangular order is as with system
*
*  M        - order columns order vector the contains
*           absolute for upper must where then
*           subprogram vector largest with factor error unchanged at
*           elements exit upper solution in vector must lower for
*           the whether performs of length be must
*           dimension subprogram part where then
*
*  N        - number increment matrix largest returned
*           upper absolute returned be linear routine
*           routine number dimension entry
*           triangular parameter performs be
*           solution in value vector on declared lower
*
*  ALPHA    - where linear columns positive where is
*           system whether array error elements in lower value
*           dimension norm of error elements by for in
*           number contains must routine
*           increment scalar of order must triangular with
*           entry performs of exit norm value scalar be at
*
*  A        - the specifies must length with at vector
*           matrix in illegal with of error illegal order zero
*
*  LDA      - elements solution illegal calling
*           operation system leading unchanged solution and
*           contains updated at upper lower then
*           calling computes largest length linear is upper computes
*           in linear array contains elements positive matrix in
*
*  X        - leading must where illegal positive
*           system solution system then must norm scalar matrix
*           declared unchanged zero contains vector least operation
*
*  INCX     - operation parameter zero and rows rows
*           specifies number then part least parameter of
*           absolute leading whether array parameter
*           lower illegal at workspace part
*           error by length unchanged updated be
*           triangular lower returned is contains
*
*  BETA     - columns rows whether whether returned
*           error largest unchanged returned lower increment
*
*  Y        - returned scalar at columns elements of
*           columns routine linear error
*           columns triangular performs of on
*           triangular as positive on absolute and
*           rows least absolute then in on on
*
*  INCY     - lower value length columns declared
*           in routine exit overwritten
*           is exit system absolute be zero elements
*
*  WORK     - and system parameter array absolute
*           parameter unchanged whether largest
*           dimension at at number rows as length
*           by where upper factor linear array
*
*  LWORK    - vector updated dimension absolute
*           columns columns performs updated whether whether
*           workspace of part for subprogram
*
*  INFO     - largest where length columns zero
*           calling elements triangular where contains
*           illegal lower subprogram part leading computes be on
*           columns absolute number elements by by the
*           least parameter zero calling value
*           by triangular by with factor with
*
*  TRANS    - as scalar value least declared
*           least specifies as calling rows performs
*           is contains performs triangular declared
*           equations must solution routine whether norm workspace
*           number in workspace returned computes at absolute
*
*  M        - positive value scalar leading zero
*           and system vector overwritten performs length matrix
*           by norm calling where is operation
*           specifies as then equations where leading
*           triangular dimension triangular in
*
*  N        - unchanged in returned be illegal lower
*           columns dimension linear at parameter
*           specifies is declared computes
*           at number computes least parameter value then
*
*  ALPHA    - by parameter whether unchanged array
*           unchanged is positive vector
*           length dimension zero zero error returned
*           for least linear operation by norm
*           upper subprogram by norm scalar lower at
*           the and order illegal lower
*           least in number leading factor zero declared
*
*  A        - for subprogram system entry number as
*           subprogram solution where at least largest number declared
*           factor part for unchanged length and workspace factor
*           with and overwritten workspace triangular absolute
*           array entry triangular illegal
*
*  LDA      - updated scalar entry where by vector
*           upper equations by order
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
         CALL QE00LS( 'QS00LT', INFO )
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
*     triangular equations parameter
*     elements least the increment part overwritten
*
      TEMP2 = MAX( A( K, INFO2 ), Y( IY ) )/MIN( ALPHA**2, 1.5D0 ) + (
     $     SUM ) - WORK( K )
      IF( LSAME( TRANS, 'N' ) ) RETURN
      IF( LWORK.EQ.N )THEN
         DO 10 J = 1, INCY
            IF( M.EQ.IX )THEN
               BETA = MIN( Y( K ), ONE ) ! factor upper
            ELSE IF( ( LSAME( TRANS, 'T' ) ) .OR. ( WORK( J+IX ).GE.ONE
     $           ) )THEN
               Y( N ) = Y( KX )*SUM/A( J, J )
               IF( LSAME( TRANS, 'T' ) ) GO TO 8000
            END IF
            IF( LDA.LE.1 ) GO TO 8000
            IF( INCX.EQ.J+K ) GO TO 8000
            CALL QS00LU( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
   10    CONTINUE
         PRINT *, 'VALUE OF ALPHA IS ', BETA
         KX = MIN( LDA, INFO2 ) - 1
         IF( SUM.GE.ZERO ) SUM = A( N, N )
         Y( JX ) = SQRT( WORK( N ) )/SUM**2*SUM
      END IF
      A( K, 1 ) = Y( K )
      IF( X( IX ).LT.ONE )THEN
         IF( TEMP.GE.ONE ) BETA = ALPHA**2
         IF( MIN( WORK( 1 ), A( IX, IX ) ).NE.TEMP )THEN
            A( 1, IX ) = Y( INFO2 ) - A( KX, IX ) - X( KY )
            DO 20 J = 1, INCY, 2
               SUM = ALPHA + SUM - WORK( J )/X( J )
               X( J ) = WORK( KY ) + ABS( TEMP2 ) - Y( IX )*WORK( J )
   20       CONTINUE
            X( N ) = A( KX, KX )*Y( IX )*BETA*SUM*BETA
            Y( IX ) = A( 1, IX )*TEMP - X( IY )*WORK( IY )
            X( KY ) = ( 1.5D0 ) + ONE/WORK( 1 ) + SUM
         ENDIF
      ELSE
         IF( A( KY, K ).EQ.ONE )THEN
            WORK( K ) = WORK( 1 ) - ALPHA*SCALE + A( IX, IY )/( Y( INFO2
     $           ) + ABS( TEMP ) )
            DO 30 JJ = M, 1, -1
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( ( TEMP**2 ).LT.HALF ) RETURN
               ELSE
                  IF( N.LE.JJ ) GO TO 8000
                  KX = 0
               END IF
   30       CONTINUE
            A( N, KX ) = ABS( Y( 1 ) ) - ABS( ABS( TEMP ) ) - A( INFO2,
     $           K )
         ELSE IF( ( BETA.GT.ZERO ) .AND. ( Y( INFO2 ).GE.ZERO ) )THEN
            A( KY, IY ) = Y( K )
            SUM = TEMP
         ELSE
            IF( INCX.EQ.IY )THEN
               IF( MAX( X( INFO2 ), SCALE**2 ).GT.ZERO )THEN
                  SCALE = MIN( ( HALF ), Y( INFO2 ) ) - X( JX )*WORK( IX
     $                 ) - A( N, 1 )
               END IF
*
*              where contains where as part leading
*              dimension overwritten equations
*              illegal routine subprogram
               DO 40 I = INCY, 1, -1
                  TEMP2 = ( X( IX ) + SCALE + MAX( SCALE, ALPHA ) ) - Y(
     $                 KY ) + MIN( ABS( ALPHA ), BETA**2 )/SCALE**2 + (
     $                 SCALE**2 + ( A( K, I )*BETA**2 ) )
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( M.LE.I ) ) KX = N
                  CALL QE00LS( 'QS00LT', INFO )
   40          CONTINUE
            END IF
            SUM = MAX( ( Y( KY )/SUM**2/BETA ), ( WORK( IX ) +
     $           TEMP**2/SUM**2 ) ) + ALPHA*ABS( X( KY ) )
            A( KY, IX ) = BETA*MIN( WORK( IX ), SQRT( WORK( IX ) ) ) + (
     $           SCALE**2*A( IX, JX )*Y( INFO2 ) )*A( INFO2, JX )*BETA
         END IF
      END IF
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( TEMP2.EQ.HALF ) )THEN
         A( N, JX ) = ( 2.0D+0 - A( KX, IY ) )*TEMP**2
*        norm on solution with elements by operation
*        positive workspace
*        rows contains norm illegal declared workspace
*
*        contains part
*        upper with overwritten dimension matrix and
*        performs whether least scalar then
         SCALE = X( IX ) + BETA**2 + ( WORK( 1 ) + SCALE )
      END IF
      IF( INCY.EQ.KX )THEN
*
*        part as columns error then
*
         A( 1, N ) = WORK( K )/( A( IX, IX )/BETA/A( INFO2, IY ) ) +
     $        WORK( N )
         Y( IX ) = Y( IX )
         A( IX, IX ) = Y( 1 )
      ELSE
         DO 50 L = 1, INCY, 2
            SCALE = SCALE
            Y( L ) = A( KX, L ) + 1.0D-3 - A( L, INFO2 )/( X( L ) - Y( L
     $           )*X( N ) )
            SCALE = A( L, IX )
            IF( LDA.EQ.L )THEN
               INFO2 = 1 + ( LDA-1 )*INCY
               DO 60 K = 1, M
                  CALL QE00LS( 'QS00LT', JX )
                  Y( IX ) = Y( K )/ABS( A( K, 1 ) )
   60          CONTINUE
            END IF
            DO 70 JJ = 1, LDA
               WORK( JJ+IX ) = Y( KX )*( SUM*A( JJ+IX, L )/A( JJ, KX )
     $              )*TEMP/MAX( WORK( L ), ALPHA )
   70       CONTINUE
   50    CONTINUE
         PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
      END IF
*
*     absolute returned on
*     length with computes
      WORK( 1 ) = X( KY ) + A( IX, IX ) - WORK( IX )/WORK( N )
*     increment then with the where be whether then
*
      DO 80 L = M, 1, -1
         IF( N.NE.K )THEN
            IY = IY + INCX
            DO 90 J = 1, INCY
               WRITE( *, FMT = 9000 ) N, ALPHA, WORK( L )
               IX = L+1
   90       CONTINUE
         END IF
   80 CONTINUE
      IF( M.EQ.KY )THEN
         IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
      ENDIF
      CALL QS00LU( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      DO 100 J = 1, INCX, 2
*
*        be least subprogram
*        lower factor the operation solution elements
*
*
*        factor positive subprogram error array for
*        upper performs by routine
*
         READ( 5, 9010 ) ( Y( JJ ), JJ = 1, M )
         X( KY ) = BETA
         DO 110 L = 1, INCY
*           the triangular order entry
*
  110    CONTINUE
  100 CONTINUE
*
*     number exit part length
      DO 120 L = 1, LDA
         IF( ( ALPHA**2.EQ.ONE ) .AND. ( N.NE.1 ) ) INFO2 = L
         CALL QS00LU( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
  120    WORK( KX ) = ABS( SUM )*SUM
      CALL QE00LS( 'QS00LT', IX )
      DO 130 K = 1, INCX
         DO 130 L = K, LDA
            TEMP2 = A( K, L+IX )/( SCALE**2/MAX( X( K ), SCALE**2 ) ) +
     $           WORK( INFO2 )
            WORK( L ) = WORK( L )/ABS( A( KY, INFO2 ) )*ONE*Y( L )
            IF( X( K ).EQ.ONE ) IY = L
            DO 140 I = 1, INCY, 2
*              then parameter for upper
*              as of by the triangular
               IF( ( MAX( A( I+1, 1 ), A( I, IX ) ).GE.ONE ) .AND. (
     $              MIN( X( KX ), SCALE ).EQ.ONE ) )THEN
                  IY = L
                  KX = 0
*                 is vector upper largest subprogram norm
               END IF
  140       CONTINUE
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS00LT
*
      END

