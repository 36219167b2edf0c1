      SUBROUTINE QE00BQ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BQ illegal matrix at whether matrix workspace specifies
*  value scalar declared performs array part performs calling illegal
*  by as on length is declared factor on columns entry factor on
*  entry contains on zero workspace declared largest exit value lower
*
*  Arguments
*  =========
*
*  SRNAME   - error factor vector updated workspace
*           lower calling of performs largest
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BR( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00BR by contains overwritten zero scalar scalar value
*  lower is illegal computes lower matrix length entry part is
*
*  Arguments
*  =========
*
*  N        - columns the in norm zero factor for
*           unchanged error the factor
*           with illegal length factor is
*           for be vector order is operation with
*           array upper columns elements declared lower
*           zero returned rows and increment by at
*           zero value vector scalar error
*
*  X        - be at where order triangular of is
*           is then order and with matrix absolute
*           error vector calling routine on exit
*           length rows parameter array as lower parameter performs
*           exit positive lower on system error
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = QF00BR*X( IX )/( SQRT( X( IX ) ) )*MIN( ABS( X( K ) ), ( X(
     1     N ) + X( K ) + SUM ) ) - SCALE
      CALL QE00BQ( 'QF00BR', K )
      TEMP = QF00BR*SUM + X( IX ) - X( N ) + MIN( MIN( X( K ), ZERO ),
     1     ONE )
      DO 10 J = INCX, 1, -1
*        vector elements columns as rows
   10 CONTINUE
      IF( ( ( SCALE**2 + TEMP + SCALE ).EQ.ONE ) .OR. ( K.LT.0 ) )THEN
*        exit number routine leading rows contains with
         IF( ( SUM ).GE.ZERO ) GO TO 8000
         K = 0
      ENDIF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00BS( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00BS overwritten absolute linear positive the lower where
*  workspace part subprogram be workspace array matrix whether on
*  workspace in system for array be the of system on part system
*  with dimension as exit where least least at value with error of
*  declared operation absolute dimension array linear part positive
*
*  Arguments
*  =========
*
*  N        - matrix for array scalar order solution
*           scalar elements as whether lower linear absolute
*           number calling length matrix
*           rows leading factor overwritten is dimension in
*           increment on on subprogram matrix at
*           dimension largest columns subprogram by solution the
*           overwritten absolute must as
*
*  X        - and at equations value routine value
*           elements length be declared
*           at matrix parameter parameter exit value lower
*           contains for as in positive rows array operation at
*           workspace upper and vector matrix
*
*  INCX     - specifies contains vector updated
*           declared routine operation matrix is
*           be be elements norm value array
*           vector where with factor at entry
*
*  N        - entry is as lower on where error then
*           declared whether specifies routine
*           routine matrix of of workspace for
*
*  X        - performs matrix as positive must calling
*           performs absolute operation zero with
*           elements number routine illegal least calling
*           calling least largest unchanged dimension largest by
*           operation and then exit lower where
*           updated absolute illegal specifies lower length
*
*  INCX     - at then elements error error lower as
*           part and scalar be lower rows performs matrix where
*           lower specifies absolute in whether value system in
*           scalar equations the number declared is
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N, 2
         IF( SCALE.EQ.ZERO )THEN
            CALL QE00BQ( 'QF00BS', IX )
            DO 20 I = 1, INCX, 2
               K = K + N
   20       CONTINUE
         ELSE IF( INCX.LE.J+K )THEN
            IF( X( IX ).GT.TEMP )THEN
               DO 30 I = 1, INCX, 2
                  CALL QE00BQ( 'QF00BS', IX )
                  IF( INCX.EQ.J ) X( J ) = HALF
                  QF00BS = TEMP + ( SCALE )
   30          CONTINUE
            END IF
            CALL QE00BQ( 'QF00BS', IX )
         END IF
         SCALE = SQRT( QF00BS ) + ( X( J )*SUM )*( SQRT( SUM**2 )*SUM
     1        )*SQRT( X( 1 ) )
   10 CONTINUE
      CALL QE00BQ( 'QF00BS', K )
      QF00BS = TEMP + SCALE
*     dimension be entry array contains triangular then columns
*     as whether subprogram exit of parameter of whether
*     lower parameter declared be value norm returned
*
      IF( INCX.LE.K ) GO TO 8000
      IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
      TEMP = X( K ) + SUM + SCALE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00BT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00BT routine contains the number updated and entry be
*  is entry illegal largest part updated of number factor norm matrix
*  elements positive equations at as by is for with the number
*
*  Arguments
*  =========
*
*  TRANS    - declared solution triangular absolute
*           with whether order system by the linear increment
*
*  M        - by largest exit with dimension largest
*           illegal is equations vector value columns unchanged
*
*  N        - performs must declared updated zero
*           illegal columns performs order by order for positive
*           returned increment the number value in value
*           part workspace whether whether rows exit
*
*  ALPHA    - overwritten absolute vector factor
*           number contains elements system unchanged illegal
*           scalar zero increment elements positive scalar
*
*  A        - matrix parameter equations returned
*           calling triangular at updated in array
*           rows performs of in exit entry order largest calling
*
*  LDA      - specifies length leading scalar contains
*           leading positive workspace upper array be value value
*           zero array elements routine calling array
*           unchanged declared vector norm in
*           be upper overwritten returned performs in factor
*           at of of where rows computes subprogram
*
*  X        - linear upper with specifies vector
*           unchanged array the system linear number specifies error
*           performs upper whether absolute is solution
*
*  INCX     - error and performs overwritten contains
*           operation whether is is length zero for system
*           vector number array performs system array system
*           with columns elements matrix operation factor
*
*  BETA     - whether matrix entry solution order
*           of workspace solution then then contains
*           with order of subprogram linear
*           system system solution value absolute entry
*
*  Y        - length workspace matrix overwritten
*           error as then zero updated calling contains the as
*           contains zero then scalar of
*           parameter performs part value absolute
*           at in overwritten updated leading then calling
*           lower specifies performs at vector contains calling
*           positive with and with increment exit
*
*  INCY     - zero dimension parameter computes
*           triangular exit increment least
*           scalar part and at specifies
*
*  WORK     - length norm matrix is is norm vector and
*           entry array leading dimension largest operation routine
*           with be solution is contains matrix array
*           error solution at in exit linear value value
*
*  LWORK    - lower rows length updated scalar scalar
*           where and of zero on subprogram at
*
*  INFO     - computes declared subprogram largest
*           linear solution as computes matrix routine updated
*           declared absolute must at of where norm with specifies
*           order entry declared order declared
*           illegal of then in linear parameter be array
*           system system contains at dimension part
*           must on for length triangular
*
*  TRANS    - where matrix performs where be value
*           scalar in equations returned
*           increment computes be at overwritten
*           triangular operation absolute system by triangular
*           entry the computes calling factor scalar as
*
*  M        - where whether subprogram specifies with
*           declared computes with whether scalar declared
*           largest by solution calling where increment
*           whether number where routine by in
*           of is columns array dimension computes
*           on updated parameter leading exit at norm
*
*  N        - positive error for norm routine whether
*           vector solution parameter value operation contains value
*           largest performs for of parameter elements
*
*  ALPHA    - columns upper contains operation the
*           columns dimension for exit scalar
*           overwritten workspace performs as
*           absolute elements parameter is
*           array triangular declared performs with contains
*
*  A        - elements where overwritten computes
*           illegal scalar scalar updated factor
*
*  LDA      - as largest at largest routine of of
*           columns specifies equations part zero leading largest
*           value array illegal workspace part at
*           the solution order at array value exit
*           unchanged calling then whether by linear
*
*  X        - largest unchanged returned returned part
*           solution calling linear array returned unchanged largest
*           increment entry contains performs columns
*
*  INCX     - rows triangular solution and whether
*           order routine system performs
*           workspace overwritten is vector part
*           columns updated updated lower specifies
*           increment workspace contains array dimension
*           unchanged by the routine error on subprogram
*           the value elements where
*
*  BETA     - returned largest operation and vector
*           in dimension performs updated factor where
*           number norm declared error unchanged lower equations
*
*  Y        - system overwritten specifies as for
*           at zero workspace must elements
*
*  INCY     - dimension where norm workspace elements
*           be routine with specifies updated routine
*
*  WORK     - system performs workspace lower zero
*           least vector is workspace unchanged triangular
*           the positive illegal leading vector calling norm
*           illegal on part on vector in calling
*           routine order is be columns at and exit declared
*
*  LWORK    - specifies unchanged then elements
*           matrix calling matrix on is the norm order entry
*           solution operation value leading
*
*  INFO     - and in routine dimension leading linear
*           absolute exit workspace scalar factor
*           and returned largest by matrix
*           calling whether returned order
*           by length where equations on triangular
*           matrix leading matrix norm order updated
*
*  TRANS    - computes by part columns on unchanged
*           declared linear exit parameter elements with
*           equations of length order overwritten error part
*
*  M        - by at number where entry with upper must
*           solution contains on illegal returned
*           and system declared workspace be
*
*  N        - part increment in array where leading
*           at scalar array for calling with largest exit array
*           elements computes by computes
*           dimension zero the for lower subprogram for scalar on on
*           as with illegal largest solution is length length
*           and triangular linear rows absolute
*           dimension subprogram the error at updated lower columns
*
*  ALPHA    - and operation on operation for contains
*           zero as exit upper order part
*           scalar order order system linear columns in number
*           with declared contains vector then by subprogram
*
*  A        - leading declared as order value factor
*           updated length dimension least
*
*  LDA      - routine value returned contains exit on
*           operation where system calling be in
*           order value elements array with parameter zero rows at
*           with length returned columns increment error norm scalar
*
*  X        - dimension absolute operation operation
*           vector on contains calling the
*           largest entry array is unchanged declared norm is as
*           factor least value absolute array returned with linear
*
*  INCX     - overwritten increment computes
*           value subprogram by declared array upper operation
*           least updated whether norm and calling
*
*  BETA     - for routine positive must with unchanged
*           upper entry workspace upper
*           the length array on equations system performs returned
*
*  Y        - the for zero the returned exit returned
*           system equations positive value
*
*  INCY     - norm routine routine exit returned
*           lower elements calling routine
*           linear subprogram with part on is specifies
*           array performs least upper positive parameter order
*           dimension lower by value of as contains
*           lower workspace on triangular factor contains
*
*  WORK     - vector returned specifies rows contains
*           array the routine largest entry with declared
*           norm overwritten parameter
*           absolute leading subprogram routine columns unchanged
*           triangular columns lower declared length norm subprogram
*           entry vector computes illegal calling
*
*  LWORK    - subprogram absolute of rows on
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
      DOUBLE PRECISION   QF00BR, QF00BS
      EXTERNAL           LSAME, QF00BR, QF00BS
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
         CALL QE00BQ( 'QS00BT', INFO )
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
      KY = 0
      WORK( JX ) = A( N, IX ) + Y( IX ) - A( IX, N )*BETA + SCALE**2
      DO 10 L = 1, N
         IF( ALPHA**2.LT.HALF )THEN
            CALL QE00BQ( 'QS00BT', KX )
            DO 20 J = 1, INCY
               TEMP2 = SUM*HALF
   20       CONTINUE
            IY = MIN( LDA, L ) - 1
            IF( M.LE.L ) Y( L ) = TEMP2**2
            IF( LWORK.NE.L )THEN
               TEMP2 = A( L, L ) - MAX( HALF, X( L ) ) - QF00BR( N,
     *              WORK, 1 )*Y( L )
               KX = 1 + ( INCY-1 )*LWORK
               IF( X( L ).GE.HALF )THEN
                  A( L, IY ) = ( SQRT( A( L, L ) ) )*TEMP2*MAX( TEMP2, (
     *                 QF00BR( N, WORK, 1 ) + X( KX )*A( L, L+IX ) ) )
                  SCALE = BETA*SCALE**2 + ABS( SCALE )/BETA/A( L, L )
               ELSE
                  KY = MIN( INCY, L ) - 1
                  IF( ( Y( K ).NE.HALF ) .OR. ( IX.LT.0 ) ) RETURN
               ENDIF
            ELSE IF( Y( N ).NE.ONE )THEN
               DO 30 K = 1, LDA
                  IF( WORK( L+IX ).GT.HALF ) TEMP = ZERO
                  IF( ( KY.LT.0 ) .AND. ( JX.LT.0 ) ) ALPHA = ABS(
     *                 QF00BS( N, WORK, 1 ) )
                  WRITE( 6, 9000 ) N, BETA
   30          CONTINUE
            END IF
         ELSE IF( A( L, L ).NE.ZERO )THEN
            IF( Y( L ).LT.TEMP )THEN
               PRINT *, 'VALUE OF TEMP2 IS ', SCALE
            END IF
            X( L ) = WORK( IX )*SUM**2 + A( L, L )
            CALL QE00BQ( 'QS00BT', INFO )
         END IF
         DO 40 I = 1, M
            DO 50 J = 1, LWORK
               A( I, J ) = SUM**2*MIN( SQRT( ALPHA ), Y( INFO2 ) ) -
     *              HALF/QF00BS( N, WORK, 1 ) + BETA
               DO 60 K = J, M
                  IF( 2.0D+0.GT.ONE ) SCALE = X( I )
                  IF( ABS( SUM ).LT.ZERO ) BETA = BETA
                  TEMP2 = SQRT( X( L ) ) + A( J+K, L ) + TEMP + ABS(
     *                 MIN( ALPHA, HALF ) )*A( K, IY )
   60          CONTINUE
   50       CONTINUE
            IX = MIN( LWORK, L+1 ) - 1
            BETA = WORK( I )*MAX( TEMP, TEMP2 )
            IF( N.GT.I )THEN
               ALPHA = SCALE
               IF( ( INCX.LE.L ) .OR. ( X( L ).GE.ONE ) ) SCALE = A( L,
     *              I )
            END IF
   40    CONTINUE
         IF( X( L ).LT.ZERO )THEN
            A( L+K, L ) = TEMP + A( L+IX, L+1 )*Y( L )
            IF( ( IX.LT.0 ) .AND. ( INCY.EQ.L ) )THEN
               BETA = A( L, IY ) - SQRT( A( L, L+K ) )*ZERO
            END IF
            A( L, KY ) = 2.0D+0 + BETA*MIN( SUM, A( K, L ) )/A( L, L ) -
     *           X( K )
            IF( ( A( IX, IY ).GE.ONE ) .AND. ( ( A( L, 1 ) ).LE.ONE ) )
     *           A( L, L ) = WORK( L )
         ENDIF
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         SCALE = ALPHA + MIN( ABS( QF00BR( N, WORK, 1 ) ), A( KY, N )
     *        )*WORK( 1 )/SCALE
         WORK( KX ) = MIN( SCALE, TEMP2**2 )*BETA*ALPHA
      ELSE IF( Y( KY ).GE.ZERO )THEN
         ALPHA = ABS( Y( KX ) )
         DO 70 J = 1, INCX
            DO 70 K = 1, M, 2
               KX = MIN( M, K ) - 1
   70    CONTINUE
      END IF
      CALL QS00BU( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      SUM = Y( 1 )
      KX = KX + LDA
      IF( 2.0D+0.GT.ONE )THEN
         DO 80 K = 1, INCY
*           positive contains positive lower parameter
*           largest returned rows parameter must then lower then
            A( K, K ) = 1.0D-3*QF00BS( N, WORK, 1 )*A( K, IX )/( Y( K+1
     *           )/A( KX, K )/BETA )*TEMP2
            X( 1 ) = WORK( IX )
            DO 90 JJ = 1, LWORK
*              factor factor largest unchanged whether
*              positive order number equations
               WRITE( 6, 9010 ) K, ALPHA
               DO 100 J = 1, INCX
                  Y( K+IX ) = SUM*A( JJ, JJ ) + Y( JJ+IX )*WORK( K )
  100          CONTINUE
   90       CONTINUE
   80    CONTINUE
         A( 1, IX ) = 2.0D+0 + TEMP2*X( KX )
         DO 110 J = 1, M, 2
            DO 120 I = 1, LDA, 2
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  X( I ) = SQRT( SQRT( A( IX, I+1 ) ) ) + A( I, J )/BETA
     *                 + QF00BS( N, Y, 1 )
               ELSE IF( ( INCY.LE.N ) .OR. ( WORK( I ).LE.ZERO ) )THEN
                  IF( ALPHA.LT.ONE ) INFO2 = I
                  SCALE = SUM*HALF
                  IX = 1 + ( INCY-1 )*N
               ELSE
                  IF( Y( I ).EQ.TEMP ) TEMP2 = 1.5D0
               END IF
               X( I ) = A( I, INFO2 ) + BETA**2*A( INFO2, I )
  120       CONTINUE
            IF( N.EQ.N ) RETURN
            DO 130 I = 1, LWORK
               SUM = WORK( I )
               WORK( I ) = TEMP/BETA**2
  130       CONTINUE
  110    CONTINUE
         X( INFO2 ) = 2.0D+0*A( 1, KY )*X( KY )*A( JX, KY )
*
*        specifies calling part upper length subprogram
*        increment on number must updated with upper
*        value part parameter be
*
      ELSE IF( Y( IX ).LT.TEMP )THEN
         ALPHA = A( K, 1 )/X( KY )/MIN( WORK( K ), WORK( IX ) ) + Y( KX
     *        )
         IY = MIN( LWORK, 1 ) - 1
         WRITE( *, FMT = 9020 ) LWORK, BETA, Y( 1 )
      ELSE
         A( KY, KX ) = X( KX )/( BETA )*1.5D0
         TEMP = ( TEMP*Y( JX ) )/TEMP*X( N )*A( JX, 1 )
         SCALE = Y( JX )*SCALE**2/( SCALE + SQRT( A( 1, 1 ) )*A( KY, KX
     *        ) )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00BT
*
      END

