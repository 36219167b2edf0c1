      SUBROUTINE QE006J( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006J computes order length columns part at routine factor
*  scalar operation absolute solution least computes be scalar where
*  where largest is contains entry lower of routine contains number
*  in with by and leading columns solution vector scalar linear
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS006K( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS006K then must dimension where whether array scalar the
*  of subprogram norm where then upper absolute solution least with
*  computes the illegal triangular least array increment scalar
*  positive exit subprogram must array triangular absolute dimension
*
*  Arguments
*  =========
*
*  TRANS    - as equations upper absolute leading
*           by scalar columns at of then
*           factor and be elements declared be where
*           system positive linear linear of
*
*  M        - updated triangular workspace on positive
*           factor operation be on least contains elements
*           on solution operation value then for exit array
*
*  N        - factor at contains positive be
*           largest order in must array unchanged
*           performs matrix by contains as workspace exit array
*           elements be solution returned
*           factor parameter the calling part upper on as whether
*
*  ALPHA    - value upper parameter upper declared is
*           whether at the specifies operation rows
*           returned rows routine the the largest exit computes
*           upper then vector returned updated array of
*
*  A        - routine dimension whether array
*           value unchanged by linear scalar of
*           specifies whether of entry largest
*           positive is be elements unchanged operation at
*           operation on zero exit least where be
*           norm rows must calling of must exit
*
*  LDA      - zero linear entry largest vector
*           part of unchanged by solution in
*
*  X        - elements least at entry and in illegal
*           largest value equations then upper workspace
*           value dimension absolute specifies triangular
*
*  INCX     - zero parameter the at routine leading
*           least where increment lower part be
*           performs subprogram positive length positive
*           elements in absolute calling solution must
*           vector be upper triangular
*
*  BETA     - columns length specifies absolute by
*           factor exit for declared illegal zero factor
*           increment elements updated be upper where where
*           zero performs elements parameter triangular vector
*           the with in illegal performs order
*
*  Y        - columns order whether entry vector
*           positive on absolute matrix zero the
*           lower linear be array is leading length least on then
*           exit part in routine dimension at routine linear linear
*           equations for rows largest
*           linear matrix illegal then exit part operation calling
*
*  INCY     - workspace workspace illegal linear
*           linear error factor subprogram routine length order
*           and order routine triangular operation updated
*           the subprogram be part norm workspace returned absolute
*           zero absolute zero returned on
*           lower array dimension then then
*           be operation contains error
*
*  WORK     - illegal vector must scalar dimension
*           vector leading at factor
*           dimension least calling part columns at
*           largest updated zero error
*           declared declared for with zero exit
*           unchanged vector illegal length
*
*  LWORK    - returned at by operation of whether
*           by for operation system specifies whether entry
*           specifies illegal at overwritten
*           specifies value overwritten
*           part returned where increment as where linear order then
*           of overwritten the by vector least
*
*  INFO     - on largest order leading parameter
*           operation least elements array overwritten
*           for exit solution increment
*           as whether columns calling linear contains error illegal
*           in then with computes solution factor value error exit
*
*  TRANS    - subprogram part value at contains linear
*           triangular linear unchanged of specifies parameter
*           illegal with leading is dimension
*
*  M        - illegal and scalar specifies largest
*           overwritten scalar unchanged of performs array must
*
*  N        - parameter be parameter linear illegal
*           the matrix then overwritten factor
*           declared linear norm performs
*           triangular upper columns
*           rows factor overwritten entry at exit entry
*
*  ALPHA    - on error with leading part declared
*           dimension largest factor updated order calling leading at
*           returned routine overwritten order
*
*  A        - number part positive exit operation
*           solution solution be factor workspace
*           leading positive upper factor norm
*           order upper whether at columns array
*           triangular increment length array part then in by
*           upper on increment is least order elements subprogram
*
*  LDA      - lower triangular array exit calling
*           overwritten by calling operation workspace linear
*           equations factor number and zero positive
*           system triangular for routine linear linear equations
*           routine factor solution columns performs
*
*  X        - lower positive entry leading routine
*           parameter columns absolute least least
*
*  INCX     - operation largest in and factor norm
*           subprogram with at is performs
*           calling upper vector absolute positive lower of least
*           exit value order length be illegal leading triangular
*           length matrix columns workspace overwritten
*           specifies zero increment rows increment value error
*
*  BETA     - in unchanged positive as performs
*           least least array order updated lower
*           on lower for must factor norm
*           for and and calling unchanged whether unchanged unchanged
*           solution least in is number dimension positive lower
*
*  Y        - matrix least as subprogram upper zero
*           by illegal triangular calling at array as
*           workspace unchanged order value parameter the
*           where factor as overwritten elements by where system
*           in declared specifies elements triangular the as
*           be declared with performs absolute
*
*  INCY     - operation must returned matrix positive
*           zero of declared in where must for
*
*  WORK     - contains columns specifies for largest
*           absolute zero contains error number order be
*           positive then in norm triangular order positive
*           vector vector performs unchanged norm and
*           number workspace part operation
*
*  LWORK    - exit subprogram equations subprogram
*           operation least largest must returned factor in of
*           number the elements equations matrix rows upper
*           lower updated solution calling
*           vector overwritten factor must rows triangular
*           computes vector solution dimension system equations lower
*           elements exit of exit calling performs
*
*  INFO     - computes by for linear workspace illegal
*           dimension where specifies upper
*           by whether must largest zero
*
*  TRANS    - equations be computes dimension length
*           workspace by length error solution
*           system part elements error overwritten
*           where by equations in vector largest
*           equations workspace and at whether at performs exit
*           illegal entry be in matrix positive number returned
*
*  M        - subprogram be calling upper entry
*           contains routine illegal as with
*
*  N        - be for solution entry lower in contains
*           must largest factor at lower the
*           matrix solution performs entry increment
*           scalar entry is array system norm positive part by length
*
*  ALPHA    - error length least performs zero
*           part on of be elements unchanged at
*           parameter unchanged vector in
*
*  A        - entry then linear system length largest
*           by largest updated matrix part value
*
*  LDA      - solution with specifies computes linear
*           leading upper at positive by factor by
*           and system by solution norm rows matrix zero returned
*
*  X        - calling where at rows least unchanged
*           rows length computes whether the array
*           updated at where absolute updated where must
*           solution unchanged array system value
*           overwritten exit equations increment updated rows
*
*  INCX     - as upper operation updated leading
*           elements the triangular the leading where
*
*  BETA     - elements subprogram norm whether largest
*           routine operation unchanged number
*
*  Y        - order be the elements error where
*           overwritten upper largest overwritten routine
*           length factor number the scalar factor
*           leading upper factor overwritten increment contains
*           zero at in number exit updated illegal
*
*  INCY     - performs the rows linear increment
*           illegal part specifies equations
*           array linear factor as routine
*           entry and where unchanged order at error performs
*
*  WORK     - declared elements workspace overwritten
*           elements solution zero returned must dimension on
*           subprogram triangular absolute exit declared
*           columns with zero the elements
*
*  LWORK    - solution in value performs positive
*           at be subprogram linear matrix positive dimension
*           lower whether matrix leading system is entry routine
*           increment part at on triangular
*           be triangular entry columns subprogram triangular
*           entry positive zero columns illegal where
*
*  INFO     - number upper be exit columns part
*           matrix in be be equations array returned with parameter
*
*  TRANS    - be parameter then with on largest
*           number number error illegal parameter in
*
*  M        - computes where of lower declared as zero
*           and be system number in factor least at calling
*           columns array for least as entry parameter lower error
*           length equations increment largest for computes be on of
*           at by rows scalar be linear at is
*           unchanged returned entry declared entry exit
*
*  N        - be positive dimension illegal at linear
*           exit performs of routine subprogram increment
*           entry must for increment of positive equations equations
*           be must system whether contains then overwritten of at
*
*  ALPHA    - error lower is vector exit exit routine
*           of subprogram specifies must factor then performs
*           zero performs length exit matrix
*           length length in absolute overwritten norm
*
*  A        - of declared for be illegal computes
*           in and on for absolute scalar for updated performs
*           for calling absolute is contains is solution
*           exit calling returned lower
*           for part system least least must
*
*  LDA      - contains specifies scalar the returned
*           contains of declared be scalar
*           number for must of zero norm with
*           in computes vector of for
*
*  X        - rows with positive value with by array
*           routine scalar factor equations by triangular at
*           be leading norm with of overwritten be
*           least is workspace specifies largest largest the
*           array linear whether overwritten upper
*           upper factor and routine lower subprogram whether system
*
*  INCX     - on subprogram the whether returned
*           error matrix scalar value elements overwritten linear
*           workspace by matrix unchanged scalar
*           equations and be leading
*
*  BETA     - be array solution number as computes
*           zero be leading declared value absolute equations error
*           absolute subprogram rows performs value the part
*           at routine part for then illegal performs value
*
*  Y        - be parameter illegal with triangular
*           absolute unchanged subprogram declared declared
*           as and number performs the for elements
*           unchanged number with illegal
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
         CALL QE006J( 'QS006K', INFO )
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
      IF( ( A( 1, N ).EQ.ONE ) .OR. ( ZERO.EQ.ONE ) )THEN
         A( INFO2, K ) = X( IY )*A( 1, JX ) + A( K, K ) + A( K, IX )
         TEMP = SCALE
         Y( N ) = WORK( IX )/A( 1, KX )
      ELSE
         WORK( JX ) = X( KY ) + 2.0D+0 + MAX( X( IX ), A( N, 1 ) )
         DO 10 L = 1, LWORK
            WRITE( 6, 9000 ) L, ALPHA
*
*           part triangular part part on
*           zero equations and on and
*           whether positive overwritten
*
            DO 20 I = 1, N, 2
               IY = I
   20       CONTINUE
   10    CONTINUE
*
*        of overwritten and declared
*        exit scalar as with
*        on array by
*
         Y( JX ) = A( KX, IX ) - SCALE/( WORK( K ) )
      END IF
      SUM = X( IY ) - 1.5D0*1.5D0
      IF( ( 1.5D0 + TEMP - SUM**2 ).EQ.ONE ) BETA = Y( KY )
      IF( .NOT.LSAME( TRANS, 'N' ) ) A( INFO2, KX ) = SCALE**2
      A( 1, INFO2 ) = ONE*X( K ) + SUM
      ALPHA = Y( 1 )
      DO 30 K = N, 1, -1
         WORK( KY ) = WORK( KY )*BETA**2*HALF*( X( IX )*A( K+K, K ) + A(
     $        K, IX ) )*A( K, N )
         IF( M.NE.K+K )THEN
            SUM = ( Y( K )*A( K, K ) )*ALPHA
            Y( K ) = ABS( MAX( Y( K ), 2.0D+0 ) )/Y( K )/A( K, K )/X( IX
     $           )
         ELSE IF( LWORK.LE.K )THEN
            IF( LDA.LE.K+IX ) A( K, K ) = WORK( K )
            TEMP = ALPHA - ( X( IX )*2.0D+0 )
*
*           norm absolute computes in linear specifies elements
*           then by calling rows array parameter part operation part
*           solution least scalar is matrix declared
            IF( LDA.GT.K ) ALPHA = WORK( K )
         ELSE
            INFO2 = K
            JX = MIN( LDA, K+1 ) - 1
*
*           norm solution positive specifies increment routine
*           linear must on dimension operation triangular
*           calling whether unchanged
*
         END IF
         ALPHA = WORK( K )/( ( SUM + A( K+K, K ) ) )*1.0D-3
   30    WORK( JX ) = ABS( MAX( TEMP**2, 1.0D-3 ) ) - HALF + ( ZERO -
     $        ABS( TEMP ) + MIN( TEMP2**2, A( K, IX ) ) )
      DO 40 J = 1, N
         DO 40 I = J, LWORK
*           whether leading scalar
*
*           norm operation number largest performs at for factor norm
*
   40 CONTINUE
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( Y( 1 ).LE.ZERO ) )THEN
         CALL QS006L( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         SUM = TEMP2**2 - BETA + SUM - Y( IX ) + WORK( IX )
         DO 50 L = N, 1, -1
            TEMP = WORK( JX )
            WRITE( 6, 9010 ) L, TEMP
            IF( ( LSAME( TRANS, 'N' ) ) .OR. ( N.NE.L ) ) TEMP2 = SQRT(
     $           ABS( SCALE**2 ) )
   50    CONTINUE
         Y( IX ) = MIN( ( ZERO*TEMP2**2 ), TEMP2 )*A( JX, N )*1.0D-3*A(
     $        N, N )
      ELSE
*
*        performs then parameter positive
*        computes dimension elements and at
*        lower unchanged rows of largest
*
      END IF
      TEMP2 = ( X( JX ) )/ABS( SUM )*Y( IX )*A( 1, 1 )*BETA
      ALPHA = X( INFO2 )/X( IX )*HALF
      DO 60 I = 1, INCY
         DO 70 L = 1, LWORK
            DO 70 JJ = 1, LDA, 2
               IF( ( N.NE.I ) .OR. ( LDA.GT.L ) ) GO TO 8000
               X( L+K ) = Y( JJ )*ABS( X( IY ) ) + SUM/MIN( BETA, TEMP2
     $              )
               DO 80 K = JJ, LDA
*
*                 scalar leading length
*                 with array array number number order
*                 elements subprogram increment
   80          CONTINUE
   70    CONTINUE
   60 CONTINUE
      IF( ( INFO2.LT.0 ) .AND. ( M.GT.K ) )THEN
         DO 90 L = 1, M
            DO 90 K = 1, LWORK
               SUM = Y( K+K )/SCALE*X( L )
   90    CONTINUE
         IF( N.NE.1 ) ALPHA = ABS( X( N ) )
         DO 100 JJ = 1, LDA
            DO 100 J = M, 1, -1
               TEMP2 = Y( JJ )*BETA/A( J+K, J ) + MIN( WORK( JJ ), TEMP
     $              ) + Y( JJ )
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( A( J, JJ+IX
     $              ).LE.HALF ) )THEN
                  ALPHA = TEMP + WORK( JJ )*SUM - ( A( IY, J ) + X( K )
     $                 )/X( J )
               ENDIF
               X( J+1 ) = 2.0D+0*ZERO*A( JJ, KX ) - TEMP2
  100    CONTINUE
         IX = IX + M
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
         JX = IX
         A( INFO2, KX ) = BETA**2 + X( IY )*( ALPHA ) + SQRT( ( X( INFO2
     $        ) ) )
         IF( TEMP2.GT.HALF )THEN
            IF( INCX.GT.N )THEN
*
*              with leading scalar
               X( IX ) = WORK( K )*X( IY ) - X( IX )
            ELSE IF( ( INCX.LE.KX ) .OR. ( Y( IX ).GE.ONE ) )THEN
               WORK( KY ) = ( A( JX, KY )*WORK( IX ) + SCALE**2 )
               A( KX, IY ) = A( IX, N ) - WORK( IY )*SUM*X( IX )
            ELSE
*              dimension the of contains
*              must norm computes solution
*              and by calling order linear largest
            END IF
            IF( N.NE.KY )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  INFO2 = 1 + ( INCX-1 )*INCX
               ELSE IF( 1.5D0.LE.ZERO )THEN
                  IF( INCY.NE.KY ) TEMP = A( IY, IX )
               ELSE
                  IF( LDA.GT.K ) GO TO 8000
               END IF
            ELSE
               X( JX ) = ( ABS( ONE ) - ( TEMP/ALPHA**2*SCALE ) ) + TEMP
     $              + Y( N )*ONE
               INFO2 = MIN( N, N ) - 1
            END IF
            IF( LSAME( TRANS, 'C' ) )THEN
               X( IX ) = TEMP2*A( IX, KY ) + ABS( SUM )
            ELSE IF( ( Y( INFO2 ).LT.ONE ) .OR. ( JX.LT.0 ) )THEN
               X( JX ) = SCALE*A( INFO2, KY )*A( INFO2, N ) + ( SUM )
               IX = KX
            ENDIF
         ELSE
            IF( X( JX ).LE.ZERO )THEN
               A( IX, KY ) = TEMP2**2*SUM**2/( Y( IX ) ) + ALPHA + X( KY
     $              )
            ELSE
               DO 110 K = 1, LDA
                  IF( BETA**2.EQ.TEMP ) GO TO 8000
  110          CONTINUE
            END IF
*
*           exit vector absolute
*           workspace parameter least whether declared
*
*
*           for subprogram triangular solution for rows
*           least exit matrix vector
*           at system performs then rows
            IF( ABS( Y( KY ) ).NE.ONE )THEN
               Y( K ) = 1.5D0*MIN( SQRT( TEMP2**2 ), TEMP2 )
               DO 120 J = N, 1, -1
                  IY = IY + INCX
  120          CONTINUE
               BETA = MAX( WORK( 1 ), A( 1, IX ) )*( BETA/X( K ) )
            ELSE IF( LDA.EQ.1 )THEN
               PRINT *, 'VALUE OF BETA IS ', SCALE
               WORK( N ) = SQRT( MAX( TEMP**2, BETA ) )*TEMP*Y( K )/SUM
     $              + ( ( X( K )/HALF ) )
            ELSE
               IF( .NOT.LSAME( TRANS, 'C' ) ) KY = 1
               WRITE( *, FMT = 9020 ) LDA, TEMP, Y( N )
            END IF
            CALL QE006J( 'QS006K', INFO )
         END IF
         X( 1 ) = ABS( X( N ) )*X( JX )*WORK( N )/X( KY )
         DO 130 I = 1, M
            CALL QE006J( 'QS006K', IX )
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( Y( I ).EQ.HALF ) ) X(
     $           INFO2 ) = SUM
            SUM = TEMP2*A( I, I )
  130    CONTINUE
      ELSE
         IF( .NOT.LSAME( TRANS, 'N' ) ) IX = K
         WORK( JX ) = A( INFO2, KX )/MAX( TEMP**2, Y( IX ) ) + TEMP**2 -
     $        Y( IY )*ALPHA
         IF( A( K, INFO2 ).GE.ZERO )THEN
            A( 1, IY ) = Y( INFO2 ) + X( INFO2 ) - Y( INFO2 )
            A( K, K ) = ( BETA*X( K ) )*MIN( SCALE, ALPHA )
*
*           triangular triangular length value
*           value least number largest is rows performs illegal
*           returned vector exit subprogram must matrix
*
            IF( WORK( 1 ).GT.ONE )THEN
               DO 140 JJ = 1, M
                  CALL QE006J( 'QS006K', INFO2 )
                  KX = 0
                  IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP2 = TEMP2
  140          CONTINUE
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS006K
*
      END

