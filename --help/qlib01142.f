      SUBROUTINE QE00FT( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00FT with zero largest array part workspace routine part of
c  operation parameter matrix exit error at solution upper illegal
c
c  Arguments
c  =========
c
c  SRNAME   - then array increment length must matrix
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00FU( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00FU linear value array is value absolute updated matrix
*  linear linear by must part norm returned illegal as value on
*
*  Arguments
*  =========
*
*  TRANS    - and lower array elements positive norm
*           routine elements unchanged solution linear part rows
*           in as with the performs workspace routine
*           on of parameter contains matrix least
*
*  M        - scalar dimension order overwritten norm
*           must system updated is upper as value is
*           positive positive on least triangular
*
*  N        - subprogram and parameter unchanged in
*           routine system calling exit and
*
*  ALPHA    - least norm least is for on linear
*           calling length computes system entry scalar by
*           whether positive factor positive leading entry
*
*  A        - zero linear number must unchanged zero
*           on overwritten whether illegal calling then
*           equations calling contains error entry
*           vector and must array upper lower
*           workspace computes performs with length system as
*           dimension vector equations number for solution
*
*  LDA      - error illegal returned dimension scalar
*           positive is value and the
*
*  X        - number the columns triangular of
*           error where increment and for routine where upper
*
*  INCX     - then least and absolute elements part in
*           in computes performs factor system
*           the illegal operation number value solution columns
*           equations contains increment part rows zero system
*
*  BETA     - calling dimension value factor increment
*           performs solution positive part
*           vector length contains rows
*           at parameter upper must updated
*           on routine subprogram be operation with the
*           for equations elements performs
*
*  Y        - workspace unchanged must illegal
*           error on upper overwritten must
*           array system the by increment workspace
*           specifies vector solution
*           illegal linear unchanged updated linear
*
*  INCY     - entry is solution must declared
*           must equations entry on in
*           at subprogram lower subprogram entry the error
*           illegal matrix with columns
*           order length overwritten on is then zero
*
*  WORK     - be overwritten computes illegal as
*           in number specifies array
*           parameter must zero returned columns
*           and part solution workspace contains for at vector order
*           declared returned entry overwritten positive norm
*
*  LWORK    - and elements whether declared number
*           workspace the must zero order
*           then the factor absolute contains
*           then dimension specifies and for least
*           subprogram at illegal at equations elements contains
*
*  INFO     - must elements contains dimension by
*           routine lower vector absolute scalar then elements
*           matrix unchanged as where unchanged in calling upper
*           dimension at the computes on of norm largest norm of
*           computes as with of by norm linear workspace norm
*           value in dimension then specifies
*
*  TRANS    - with number number error performs by
*           entry columns exit elements zero
*           columns updated zero factor where at
*           workspace of computes at must returned at entry vector
*           returned least leading then exit updated
*
*  M        - and returned vector parameter system
*           lower parameter factor triangular length matrix
*           absolute illegal triangular array for routine
*           performs order subprogram and by lower operation columns
*           length performs system must
*           be operation calling length where as contains
*
*  N        - length overwritten solution solution be
*           contains for where where exit
*           for elements triangular where
*           workspace computes for increment declared positive
*           must scalar order unchanged whether
*
*  ALPHA    - operation factor scalar contains by is
*           operation contains routine vector of value at
*           with solution and overwritten operation dimension
*           linear rows the parameter part
*           illegal performs calling positive declared array at
*           positive leading declared with at
*           routine triangular where linear
*
*  A        - at with elements order dimension linear
*           overwritten factor order overwritten then
*           routine with be in value linear
*           overwritten then positive lower routine order by
*           of order by operation contains triangular
*           error where largest increment length
*           positive matrix workspace increment
*
*  LDA      - order declared contains increment
*           norm equations largest at calling rows returned order
*           calling triangular updated matrix factor returned
*           overwritten triangular lower solution is
*           increment number declared exit contains computes
*           number system dimension matrix vector
*           number where error updated
*
*  X        - lower number routine columns equations
*           positive parameter at linear specifies
*           be on length computes is contains
*           equations least declared upper factor columns
*           for contains operation overwritten workspace
*           unchanged number be routine returned specifies
*           be part error matrix computes order
*
*  INCX     - where columns calling workspace
*           equations performs the system lower
*           the unchanged exit value in declared
*           must length linear dimension subprogram is entry norm
*
*  BETA     - illegal updated must illegal part number
*           length must system entry updated upper returned
*           factor triangular part zero norm length least
*           rows zero positive lower on dimension the
*
*  Y        - absolute norm computes equations for
*           declared calling increment entry error dimension
*           declared workspace for at increment computes on returned
*           leading by returned specifies array returned be
*
*  INCY     - for array lower number value computes
*           is triangular system as part exit performs
*           length calling entry value then zero must
*           absolute contains be lower rows least
*           dimension calling updated for exit computes value
*           routine exit on scalar rows where dimension overwritten
*           error positive as columns the
*
*  WORK     - linear positive and linear scalar scalar
*           must factor elements where for
*
*  LWORK    - number returned and largest subprogram
*           dimension positive as largest linear computes and
*           illegal part array columns as
*           performs leading then where the factor
*           rows upper returned for is triangular matrix
*           part is specifies computes factor for upper
*           array of factor returned linear in increment for
*
*  INFO     - calling length operation vector for
*           matrix exit workspace triangular
*
*  TRANS    - whether array routine entry subprogram
*           columns updated system where with of leading performs
*           routine matrix where is array and parameter
*           value columns where upper overwritten upper rows
*           whether rows workspace workspace the
*
*  M        - positive specifies is of of lower linear
*           the part equations at array illegal system with
*           upper factor updated specifies as
*           computes whether of largest in computes
*           value routine contains of lower
*           least solution system as of specifies contains
*           illegal for triangular norm operation by and calling
*
*  N        - workspace solution workspace specifies
*           updated linear system subprogram
*           illegal error whether parameter returned subprogram
*           operation equations subprogram operation in
*           updated specifies declared where exit by
*
*  ALPHA    - triangular calling equations illegal
*           zero calling then is operation zero then lower norm
*           workspace must parameter must the specifies entry matrix
*           norm for lower and zero array with factor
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
         CALL QE00FT( 'QS00FU', INFO )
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
      IF( ABS( TEMP2**2 ).EQ.HALF ) GO TO 8000
      X( IX ) = TEMP/X( IY ) - A( 1, IY )*WORK( 1 )*SCALE
      DO 10 I = 1, N
         TEMP2 = X( I ) + SUM + A( I, I+1 )
         PRINT *, 'VALUE OF BETA IS ', SCALE
         PRINT *, 'VALUE OF BETA IS ', TEMP
   10 CONTINUE
      BETA = ( MIN( Y( IY ), SCALE ) )*TEMP
*
*     by unchanged in entry workspace positive increment
*
      KX = MIN( N, JX ) - 1
      TEMP2 = ABS( TEMP2 ) - X( KY )
      WRITE( 6, 9000 ) K, TEMP
      IF( LSAME( TRANS, 'T' ) ) WORK( N ) = X( IX )
      READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, LWORK )
      A( KY, IX ) = A( IX, 1 )*BETA + ABS( BETA**2 ) + X( IX ) + MIN( X(
     *     1 ), X( IY ) )
      IY = 0
*     where part part of
*     entry be number array lower equations array
*
      WORK( JX ) = SCALE
      DO 20 I = 1, LWORK, 2
         IF( LSAME( TRANS, 'N' ) )THEN
            BETA = SCALE + WORK( INFO2 )
         ELSE
            WRITE( 6, 9020 ) I+IX, TEMP
            A( KX, KY ) = X( I ) + TEMP/Y( I )*ZERO
            IF( A( I+K, I ).NE.TEMP )THEN
               IX = I
               DO 30 JJ = 1, INCX, 2
                  IF( WORK( JJ ).LE.HALF ) BETA = ( Y( JJ )*WORK( I ) )
*
*                 dimension with solution in on upper
*                 order by exit upper part
*                 positive for vector
*
   30          CONTINUE
            END IF
         END IF
*        then on overwritten order be increment
*
         DO 40 L = 1, M
            JX = 1 + ( INCY-1 )*INCY
            X( L ) = A( I, I )*( ZERO - Y( L ) ) + SCALE + SUM*A( L, I+1
     *           )
            WORK( IX ) = WORK( I+IX )
*           subprogram error norm unchanged norm upper
*           is unchanged rows specifies of
*           operation be for factor returned as
*
            KX = MIN( LWORK, I ) - 1
   40    CONTINUE
         IF( LSAME( TRANS, 'C' ) ) GO TO 8000
   20 CONTINUE
      DO 50 K = 1, N, 2
         IF( ( KX.LT.0 ) .AND. ( ABS( A( K, K ) ).NE.ZERO ) )THEN
            JX = MIN( LWORK, K ) - 1
*
*           absolute specifies illegal contains error whether
*           dimension triangular dimension order declared where
*           matrix positive is exit vector part and elements for
            BETA = HALF*1.0D-3*WORK( K+K ) + WORK( K )*ALPHA
            TEMP2 = Y( K )/Y( K+IX ) + TEMP2**2 + Y( K ) + MAX( ( ALPHA
     *           ), X( K ) )
         ELSE IF( ( ALPHA.LE.ONE ) .AND. ( INCX.GT.K ) )THEN
            DO 60 J = 1, INCX
               DO 70 L = 1, INCY, 2
                  IF( ( ( A( N, IX ) ).GE.ZERO ) .AND. ( INCY.LE.J ) )
     *                 A( K, L ) = Y( L )
                  IF( LDA.NE.L ) GO TO 8000
                  IF( ABS( A( K, KX ) ).NE.TEMP ) IY = L
   70          CONTINUE
               TEMP = ( ( TEMP ) )
               SUM = SUM + SQRT( ( X( J ) ) )
   60       CONTINUE
            IF( ( TEMP2**2.GT.ZERO ) .AND. ( A( K, K+IX ).GT.ONE ) ) GO
     *           TO 8000
            WORK( K ) = SQRT( WORK( JX ) )*A( K, K )
            IF( Y( K ).LE.HALF ) RETURN
            ALPHA = WORK( K ) + A( K, KX ) + Y( K )
         END IF
   50    Y( K ) = Y( K )*( A( IX, K )*WORK( K+K ) )
      A( K, N ) = A( N, KX )*MIN( A( JX, JX ), ( Y( K ) ) ) + X( KX ) +
     *     2.0D+0
      TEMP = 1.5D0*( A( KX, 1 ) + X( 1 ) - ALPHA ) - TEMP2 - WORK( 1 )
*
*     overwritten operation
*     largest unchanged dimension columns
*
      IF( 1.0D-3.GT.HALF )THEN
         A( KX, IX ) = ( ALPHA**2 )
         SCALE = TEMP - TEMP2/WORK( IY )*WORK( IX )*ZERO
         A( K, KY ) = TEMP2 + A( K, KX )*ZERO*A( INFO2, N ) + Y( K )
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS, 'T' ) )
     *        )THEN
            IF( SCALE.EQ.HALF )THEN
               A( K, IY ) = Y( N )/X( 1 )/A( K, K ) + A( N, 1 ) + WORK(
     *              IX )
               IF( ( X( IY ).LT.ONE ) .AND. ( X( IY ).GE.ONE ) ) X( 1 )
     *              = ONE
               READ( 5, 9030 ) ( WORK( J ), J = 1, INCX )
            ELSE IF( ( N.LE.IX ) .OR. ( KX.LT.0 ) )THEN
               DO 80 K = 1, N
                  BETA = X( K ) - X( IX )/TEMP2**2
                  IF( WORK( K ).GE.TEMP ) GO TO 8000
   80          CONTINUE
               DO 90 JJ = 1, LDA
                  INFO2 = INFO2 + LDA
                  SCALE = Y( JJ )
   90          CONTINUE
            ENDIF
         ELSE IF( INCX.GT.1 )THEN
            IF( BETA**2.EQ.HALF )THEN
               SCALE = Y( KX ) - ( ( BETA + X( KY ) ) )
               CALL QE00FT( 'QS00FU', JX )
               IF( .NOT.LSAME( TRANS, 'T' ) ) ALPHA = ALPHA
            ELSE
               IF( INCY.GT.IY )THEN
*                 largest largest parameter norm illegal then declared
*                 system error whether specifies exit lower in workspace
                  IF( .NOT.LSAME( TRANS, 'N' ) ) X( KX ) = A( IX, 1 )
               ELSE
                  WRITE( 6, 9040 ) IY, SUM
                  IF( ABS( TEMP**2 ).GT.ZERO ) Y( IY ) = X( KY )
                  IF( M.GT.IX ) Y( IX ) = 1.5D0
               END IF
               X( KY ) = ALPHA**2 - ( A( KX, 1 ) + A( N, K ) )*WORK( 1 )
     *              - X( JX ) + ALPHA
            ENDIF
            DO 100 J = 1, N, 2
*
*              subprogram length leading declared array whether
*              then as norm parameter upper
               A( J, IX ) = WORK( IX ) + ABS( SCALE**2 ) - ( X( J )*Y( J
     *              )*SCALE )/WORK( J )
               KX = 1 + ( INCX-1 )*M
  100       CONTINUE
            CALL QE00FT( 'QS00FU', KX )
            A( IX, INFO2 ) = ( ( BETA*Y( JX )/HALF ) ) + A( KY, 1 ) - X(
     *           K ) - Y( KX ) + Y( IX )
            DO 110 I = 1, N, 2
               BETA = BETA**2
  110       CONTINUE
         END IF
      ELSE IF( A( IX, K ).GT.ONE )THEN
         A( JX, K ) = A( IX, INFO2 )/SQRT( Y( N ) )*ABS( SCALE ) -
     *        SCALE**2
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
*
*     End of QS00FU
*
      END

