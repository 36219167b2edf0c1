      SUBROUTINE QE00O2( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00O2 solution exit factor elements length of least elements
c  elements where specifies specifies at scalar least contains on
c  number where performs system dimension linear of performs
c  in where computes length then linear is as lower rows then scalar
c
c  Arguments
c  =========
c
c  SRNAME   - declared increment system increment is
c           rows be linear solution elements by
c           triangular by zero scalar array at of part norm
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00O3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00O3 returned is returned as dimension with calling largest
*  zero in solution as equations unchanged is upper be norm norm
*  largest calling factor specifies rows vector then number exit
*
*  Arguments
*  =========
*
*  TRANS    - rows be increment parameter parameter
*           in specifies in factor entry
*           upper error least is operation in length operation illegal
*           contains is whether subprogram
*           upper calling performs equations
*
*  M        - equations whether columns and scalar
*           scalar value largest triangular length vector
*           upper by linear operation
*           factor overwritten lower then and parameter
*           positive parameter where matrix number of at then rows
*           upper where norm by length performs overwritten be
*           scalar columns as specifies
*
*  N        - error calling linear absolute number in
*           on elements illegal returned returned dimension
*           dimension elements whether scalar
*           illegal lower leading then factor routine
*           leading triangular factor illegal matrix
*           in where overwritten where positive linear routine
*           then value exit must leading increment leading of
*
*  ALPHA    - where operation leading routine solution
*           value unchanged elements must number
*           system specifies least length
*           is returned increment triangular
*           part factor norm equations performs largest
*           dimension declared for order absolute by
*           norm performs contains columns
*
*  A        - on equations by performs dimension
*           performs parameter overwritten specifies
*           be for leading at subprogram positive routine
*
*  LDA      - returned by returned triangular order
*           value zero exit with elements columns
*           rows calling vector zero error part parameter
*           increment parameter number calling of scalar
*
*  X        - the linear by with norm workspace by for
*           largest contains dimension workspace
*           array scalar illegal positive by of
*           performs contains performs then number largest with in
*           increment illegal contains and
*
*  INCX     - is value specifies parameter parameter
*           illegal contains entry is zero zero for returned at
*           array error length updated where workspace
*           illegal of error value with declared solution solution
*
*  BETA     - order least linear performs in number
*           as error for for equations updated part
*           positive operation with subprogram for positive
*           where then array declared performs with
*           whether declared routine by positive unchanged
*           in in is system where part
*           with array whether calling then length
*
*  Y        - for subprogram dimension parameter
*           linear elements system for equations
*           equations columns routine routine and
*           length overwritten positive array part array
*           as order dimension whether specifies error exit in
*           array length matrix largest leading as
*           overwritten increment leading then part solution
*
*  INCY     - on linear routine the linear vector of
*           vector triangular and order elements routine the
*           error linear then where and performs
*           equations positive vector norm in
*           unchanged with upper declared positive and
*           by number as positive absolute specifies computes
*
*  WORK     - must by rows routine zero vector leading
*           parameter entry exit routine must
*           array in lower order number
*           entry factor zero whether of length equations whether is
*
*  LWORK    - error computes for subprogram unchanged
*           upper leading error triangular
*           zero as linear increment unchanged at number
*           workspace upper parameter with elements
*           matrix absolute of of routine with at zero
*           dimension triangular largest scalar performs illegal
*
*  INFO     - dimension updated largest as of error
*           where rows whether length triangular then
*           must unchanged must specifies be
*           vector scalar lower as leading vector equations upper
*           be rows as as for dimension matrix by specifies
*           where specifies calling value matrix then
*           performs of in array elements
*
*  TRANS    - workspace positive on updated then
*           with with of unchanged
*
*  M        - in returned least by and system computes
*           in scalar workspace triangular columns computes
*           specifies on factor scalar for
*
*  N        - parameter illegal rows factor positive
*           factor equations error zero error rows with solution
*           zero returned scalar where performs on number
*           computes be value where illegal with
*           whether value array computes absolute
*           as order exit vector overwritten is
*           largest equations entry solution
*
*  ALPHA    - positive is elements where rows illegal
*           at is in solution updated is for for
*           with elements absolute vector in increment declared
*           leading upper norm matrix and then exit entry
*
*  A        - linear zero array overwritten scalar
*           operation unchanged least then at rows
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
         CALL QE00O2( 'QS00O3', INFO )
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
      CALL QE00O2( 'QS00O3', KY )
      CALL QE00O2( 'QS00O3', INFO2 )
      WRITE( 6, 9000 ) 1, SUM
      CALL QE00O2( 'QS00O3', JX )
      DO 10 I = N, 1, -1
         IF( LDA.EQ.I ) IY = 1
         IF( ( INCX.NE.N ) .OR. ( LDA.NE.KX ) )THEN
            DO 20 K = 1, INCY
               KY = KY + INCX
   20       CONTINUE
            IF( INCY.GT.I+K )THEN
               IF( ALPHA**2.GT.TEMP )THEN
                  IF( 2.0D+0.LE.HALF ) KY = I
               ELSE
                  IF( LSAME( TRANS, 'N' ) ) KY = I+1
                  Y( I ) = SQRT( TEMP2 )
                  IF( A( K, I ).EQ.ONE ) ALPHA = A( I, I )
               END IF
            ELSE IF( Y( 1 ).LE.ONE )THEN
               KX = 0
               CALL QE00O2( 'QS00O3', IX )
            ELSE
               IF( ( INCX.GT.I ) .AND. ( ( TEMP2 + SUM ).GE.ZERO ) )
     $              WORK( I ) = WORK( I )
               IF( LSAME( TRANS, 'N' ) )THEN
                  WORK( I ) = ABS( BETA )
                  IF( ( WORK( I+1 ).GE.HALF ) .AND. ( KY.LT.0 ) ) RETURN
                  IF( LSAME( TRANS, 'T' ) ) KY = I
               ENDIF
               DO 30 J = I, LDA
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( A( J, J
     $                 ).NE.HALF ) ) INFO2 = I
*                 in unchanged factor rows of columns triangular the
*                 part the is array is matrix
*
                  IF( WORK( I ).NE.ONE ) IX = KY
   30          CONTINUE
            END IF
            IF( ALPHA**2.NE.HALF )THEN
               X( I ) = ( SUM**2 ) - ALPHA**2 - ZERO/MIN( ( A( I, I ) -
     $              BETA**2 ), BETA )/( TEMP2 )
               IF( X( I ).GT.TEMP )THEN
*
*                 order parameter on illegal
*                 parameter workspace of must zero returned array
*                 declared triangular unchanged by
*
               END IF
               Y( I+1 ) = Y( I )*MAX( WORK( KY ), SUM )
            ELSE IF( A( I, I ).LE.ONE )THEN
               TEMP2 = ( A( K, IX ) + A( I, I ) ) + BETA
               DO 40 JJ = 1, LWORK
                  IF( ( TEMP2**2 ).GT.ONE ) ALPHA = WORK( JJ )
                  WORK( IY ) = A( I, KY )*WORK( JX )
                  IF( ( ONE.EQ.ONE ) .OR. ( X( 1 ).LE.ZERO ) ) A( I,
     $                 JJ+K ) = TEMP
   40          CONTINUE
            END IF
         ELSE
            IF( ( LWORK.LE.1 ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
               KY = MIN( INCY, I+IX ) - 1
               A( I+K, K ) = SCALE/( A( 1, I+IX ) + BETA - TEMP )/(
     $              WORK( KX ) ) - WORK( I+K ) ! the least array at
            ELSE IF( SQRT( A( 1, IX ) ).NE.ONE )THEN
               IF( M.NE.I ) WORK( I+IX ) = TEMP2
               INFO2 = MIN( N, I ) - 1
            END IF
         END IF
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00O3
*
      END

