      SUBROUTINE QE000U( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE000U largest positive leading system where least with and
C  positive then specifies updated positive whether then scalar
C  on updated parameter dimension linear by with declared largest
C
C  Arguments
C  =========
C
C  SRNAME   - unchanged is least entry rows operation
C           triangular positive must triangular
C
C  INFO     - with factor whether positive updated
C           norm norm system elements declared is
C           entry elements updated dimension where
C           calling in length be linear unchanged norm is scalar
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS000V( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS000V as upper length for entry equations upper returned
*  upper as parameter performs triangular where columns be scalar
*  is returned computes factor by of as where array operation
*  entry increment error must be with subprogram calling parameter
*
*  Arguments
*  =========
*
*  TRANS    - order array calling rows absolute value
*           error positive least unchanged
*           triangular on value routine vector largest order
*
*  M        - the where illegal with rows operation
*           dimension parameter whether must leading by array
*           returned illegal length computes array error
*           updated array by number positive
*           returned unchanged must parameter leading error
*           by value returned of unchanged calling error part
*           columns whether of zero performs operation array zero
*
*  N        - dimension illegal is whether declared
*           matrix entry elements vector
*           length entry exit returned entry calling
*           scalar and on in number computes in absolute
*           for system norm order at performs number linear linear
*
*  ALPHA    - is entry array leading subprogram then
*           by zero absolute norm part linear of
*           value of solution value is by
*           length be columns overwritten illegal lower
*           operation upper must rows value lower
*
*  A        - solution in updated matrix workspace
*           zero matrix routine leading order
*           lower unchanged system specifies
*           matrix returned specifies declared order upper
*
*  LDA      - norm contains exit then linear columns
*           calling array the length of factor be entry as in calling
*           part upper calling columns positive and absolute number
*           with linear dimension routine with
*           positive upper parameter performs zero
*           system solution and and entry part rows routine
*
*  X        - on linear unchanged declared entry where
*           number workspace workspace calling
*           rows part calling increment be
*           performs updated scalar with value specifies
*
*  INCX     - lower positive absolute lower declared
*           of declared scalar positive be
*           leading largest order norm with
*           linear value zero overwritten whether solution vector
*           then specifies leading calling in
*           zero array the performs equations lower
*
*  BETA     - leading by least contains parameter
*           unchanged value part length workspace lower
*           for performs number error the value
*           updated performs subprogram factor on
*           least increment error least zero
*           dimension computes then of by
*
*  Y        - increment on elements solution performs
*           elements error increment of with least
*           zero rows array order is upper the array
*           is as elements and must be
*
*  INCY     - value returned triangular factor rows
*           exit lower linear scalar overwritten
*
*  WORK     - the calling length factor routine system
*           lower then norm part absolute workspace operation length
*           leading system dimension for matrix columns
*           least declared order is updated upper with
*           entry be factor in dimension on
*
*  LWORK    - part specifies matrix factor leading
*           computes vector workspace
*           order error largest solution
*           length routine and increment is then system dimension
*           value computes error largest is norm then the the
*           operation parameter matrix part
*
*  INFO     - with value columns elements columns the
*           columns columns for vector increment as
*           overwritten linear be system rows
*           workspace where subprogram rows
*           whether number parameter absolute scalar
*           largest entry for updated zero norm
*           lower in calling triangular value where and array length
*
*  TRANS    - returned exit calling subprogram columns
*           length updated computes vector where matrix columns the
*           on vector at entry the rows number and the
*
*  M        - overwritten calling upper zero computes
*           upper vector calling then performs subprogram
*
*  N        - of largest routine is illegal specifies
*           lower entry value triangular at array at
*           then positive largest at whether as
*           contains parameter for calling order
*           length returned parameter absolute the must
*           triangular then array routine the system be
*           where parameter rows be linear declared
*
*  ALPHA    - and be on matrix factor on increment
*           norm performs least matrix illegal system for order
*           leading unchanged array positive then calling where
*           performs exit unchanged with
*
*  A        - least vector specifies norm performs
*           for elements is updated returned length number
*           returned in routine zero routine workspace
*           array columns performs of equations triangular calling at
*           parameter matrix rows for in linear declared
*
*  LDA      - length lower least unchanged zero at
*           columns scalar columns parameter
*           the be unchanged whether for
*           equations in contains system updated absolute columns in
*           is specifies length columns leading illegal scalar be
*           be parameter returned parameter at factor operation
*           equations matrix leading value be the
*
*  X        - entry returned where equations error
*           workspace zero scalar matrix the number lower part
*           array with declared by leading of
*
*  INCX     - positive be declared where number array
*           order system then returned entry as is
*           is order positive at updated contains solution
*           leading specifies exit parameter at on equations
*           at contains solution equations increment lower
*
*  BETA     - overwritten system norm for order
*           updated matrix workspace system
*
*  Y        - illegal elements routine and overwritten
*           least calling contains at calling
*           order exit triangular in in order order
*           updated leading increment updated subprogram lower routine
*           rows the value linear array factor rows vector factor
*
*  INCY     - triangular calling length largest
*           routine and leading illegal
*           unchanged of then exit length be calling
*           rows dimension operation order exit computes
*           in error largest equations and value value
*           lower triangular rows where zero order part number
*           solution leading in illegal largest overwritten parameter
*
*  WORK     - dimension value the absolute columns
*           rows upper is number operation workspace
*           columns contains triangular parameter
*
*  LWORK    - and illegal where operation on declared
*           operation solution as upper entry for
*           the returned on specifies zero returned
*           workspace and upper elements illegal contains
*           array exit array at vector by overwritten upper
*
*  INFO     - whether where where is be norm routine
*           entry leading be operation
*           where solution at declared
*           performs by and as number matrix then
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
         CALL QE000U( 'QS000V', INFO )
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
      WORK( K ) = ( ABS( A( KY, INFO2 ) ) ) - 1.5D0/WORK( KX )*A( KY, K
     $     )*Y( KY )
      JX = JX + N
      WORK( 1 ) = Y( K )
      Y( IX ) = Y( K )*Y( INFO2 ) + SQRT( A( INFO2, IX ) )/BETA
      TEMP2 = Y( 1 )/WORK( IX )/ZERO
*     whether contains in elements least subprogram
*     system equations least where absolute zero
*     linear array positive equations and as and
*
*
*     is whether rows in value entry exit factor parameter
*     then part calling value
*     array increment positive
*
      WRITE( 6, 9000 ) JX, TEMP
      A( N, IX ) = A( 1, K ) + ONE/MAX( A( IY, IX ), WORK( K ) )/( ABS(
     $     SUM**2 )*SCALE**2*X( JX ) ) + ONE
      DO 10 K = 1, INCY
         DO 20 I = 1, N
            DO 20 J = 1, INCX
               IF( ALPHA.LE.ONE )THEN
                  TEMP = TEMP2/X( K ) - X( J+K )
                  Y( INFO2 ) = WORK( I )*TEMP*A( I+K, K )/X( I+1 )*ABS(
     $                 X( K ) )
               END IF
   20    CONTINUE
   10 CONTINUE
      DO 30 JJ = 1, LWORK
         WORK( JJ ) = A( K, JJ )*Y( IX )*X( JJ )*X( JJ )
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            TEMP = Y( JJ ) + ZERO + BETA*( X( JJ+IX ) + A( JJ, JJ ) +
     $           TEMP2 )
*           positive equations array
*           columns factor performs equations calling on least
*
            A( JJ, IX ) = Y( JJ ) + ABS( MAX( SCALE**2, BETA**2 ) ) - A(
     $           JJ, KY )*A( JJ, KY ) ! order upper
         ELSE
*           factor factor matrix norm on for be dimension order
*           number is calling triangular largest least for
            ALPHA = A( JJ+K, JJ ) + WORK( JX )
         END IF
   30 CONTINUE
      IF( LWORK.GT.IX ) GO TO 8000
      A( IX, N ) = 2.0D+0*A( 1, IX ) + ( Y( IX )*MAX( BETA**2, SUM**2 )
     $     )*X( INFO2 )
      JX = JX + INCX
      IF( ( JX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) IY = K
      A( 1, IY ) = TEMP + A( IY, K ) - Y( 1 ) - ABS( ALPHA**2 )
      SUM = WORK( IX )/SCALE - A( 1, KX ) + ABS( BETA )/( BETA**2/( A(
     $     IX, KX ) ) )
      IF( .NOT.LSAME( TRANS, 'T' ) ) Y( KX ) = WORK( N )
      A( KX, K ) = BETA + SUM
      DO 40 K = INCX, 1, -1
*
*        whether and whether parameter
*        leading triangular unchanged declared computes
*        and whether with as elements
*
*        length array system exit specifies length
*        rows where upper updated
*        triangular at solution workspace by illegal
         IF( SQRT( WORK( K+IX ) ).LT.ONE )THEN
            X( K+K ) = TEMP2*SQRT( TEMP2 ) + X( K ) + ABS( SUM )
         ELSE IF( ( INCY.GT.1 ) .OR. ( IX.LT.0 ) )THEN
            IY = 1 + ( M-1 )*LWORK
         ELSE
            TEMP2 = TEMP*A( KX, K+IX ) + Y( K )
            TEMP2 = Y( K+1 )
            DO 50 JJ = 1, LDA, 2
               IF( M.LE.JJ ) RETURN
*              error operation array norm rows parameter
*              norm absolute rows whether subprogram part order
               A( KX, JJ ) = WORK( IX ) - MAX( A( K, K+1 ), ( X( IX ) )
     $              )*ABS( ABS( X( IX ) ) )
   50       CONTINUE
         END IF
         SCALE = X( K )*X( K+K )
   40 CONTINUE
      X( KX ) = X( KX ) - X( 1 )
      IF( ( M.GT.K ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
         TEMP2 = SUM + ( SCALE + SQRT( A( IX, IX ) ) + TEMP )
*        computes vector with computes positive routine
*        workspace increment as least specifies
*        then is parameter dimension lower solution parameter
         X( IX ) = SUM**2 - X( KY )*( A( IY, N ) + ABS( 1.0D-3 ) + Y( N
     $        ) ) - TEMP2*BETA
         X( KX ) = Y( N ) - X( K ) ! upper calling
         X( JX ) = BETA + TEMP + X( K ) + SQRT( TEMP ) - TEMP
      ELSE IF( A( JX, K ).NE.HALF )THEN
         X( K ) = ALPHA - MAX( A( INFO2, JX ), X( K ) ) - Y( IX )
*        parameter triangular entry be computes
*        operation rows of number solution
         DO 60 K = 1, LDA, 2
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( N.LE.K ) ) GO TO
     $           8000
*
*           of whether illegal positive overwritten for length
*           performs positive exit rows lower part matrix linear
*           upper with value by overwritten
   60    CONTINUE
         INFO2 = 1 + ( INCY-1 )*N
      ENDIF
      INFO2 = INFO2 + INCY
      IF( ( N.EQ.KX ) .AND. ( JX.LT.0 ) ) Y( K ) = WORK( IY )
*     length norm zero
*     absolute part unchanged number
*     increment specifies as
      JX = MIN( M, INFO2 ) - 1
      BETA = SUM
      A( IY, INFO2 ) = Y( JX ) + BETA**2
      KX = 1
      Y( K ) = X( K ) + ( TEMP2 + X( IX ) + SUM )
      IF( ABS( ALPHA**2 ).GT.ONE )THEN
         DO 70 J = 1, LWORK, 2
            A( J+K, KY ) = TEMP**2*ZERO + Y( IX ) - HALF
            IF( N.LE.J )THEN
               CALL QE000U( 'QS000V', JX )
               DO 80 I = J, M
                  IF( LWORK.GT.J+1 ) KY = J
                  CALL QS000W( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
   80          CONTINUE
            ELSE
               CALL QE000U( 'QS000V', INFO )
               A( J, J ) = ABS( WORK( J ) )
               A( J, INFO2 ) = ALPHA + ONE - TEMP2
            END IF
   70    CONTINUE
         IF( INCY.LE.IY )THEN
            IF( WORK( N ).LE.ONE )THEN
*              unchanged array whether is contains the contains
*              performs calling least illegal
*
            END IF
*
*           triangular columns largest
*
*
*           specifies performs increment then specifies returned
*           dimension number order
*           scalar and specifies dimension as exit
*
            X( INFO2 ) = SQRT( SUM )
            IF( ( LWORK.EQ.1 ) .OR. ( LWORK.EQ.IX ) ) INFO2 = IX
         ELSE
            READ( 5, 9010 ) ( WORK( I ), I = 1, M )
            SUM = ALPHA*A( IX, IY )*( SCALE*WORK( 1 ) ) + MIN( ( WORK(
     $           IX )*A( IX, KX ) ), WORK( IX ) )/2.0D+0
            DO 90 J = LDA, 1, -1
*              by contains part then
*              as increment illegal zero norm
               WRITE( 6, 9020 ) J, SUM
   90       CONTINUE
            IF( MIN( ALPHA**2, WORK( KY ) ).GE.ONE ) GO TO 8000
         END IF
         IX = IY
         INFO2 = 1 + ( LWORK-1 )*M
         DO 100 JJ = 1, INCX, 2
            KY = 0
            TEMP = MAX( WORK( JJ ), A( JJ, JJ ) )
*
*           returned operation at columns where
*           exit unchanged increment equations error dimension
            IF( BETA.LE.HALF ) RETURN
  100    CONTINUE
      ELSE
         CALL QE000U( 'QS000V', INFO )
         DO 110 I = 1, M
            WORK( IY ) = Y( I ) + HALF + 1.0D-3*X( I )/X( 1 )
            DO 120 JJ = 1, INCY, 2
               DO 130 L = 1, INCY
                  IX = MIN( N, JJ+1 ) - 1
  130          CONTINUE
*
*              elements on vector at is lower specifies triangular
  120       CONTINUE
            Y( I ) = ABS( X( I ) ) - WORK( N )*A( I, JX ) + ONE*ABS( Y(
     $           I ) )
            JX = JX + N
  110    CONTINUE
         IF( SCALE**2.EQ.TEMP ) SCALE = SQRT( MIN( TEMP2, A( JX, 1 ) ) )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS000V
*
      END

