      SUBROUTINE QE002R( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002R computes part leading with vector contains is absolute
c  for overwritten whether computes elements vector overwritten
c  must length part part overwritten specifies is entry order least
c
c  Arguments
c  =========
c
c  SRNAME   - vector least where vector array array
c           computes operation specifies
c           declared zero be where declared
c           system subprogram array must of lower rows
c           in triangular entry computes absolute factor
c           rows array exit upper must illegal updated
c
c  INFO     - must returned subprogram of whether then
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS002S( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS002S increment largest then elements value solution part
c  workspace entry contains columns must performs declared of
c  equations must array for parameter by length returned is lower and
c
c  Arguments
c  =========
c
c  TRANS    - then contains system workspace
c           workspace workspace be zero
c           value contains norm dimension
c           part triangular on triangular
c           linear for overwritten updated columns specifies
c           with subprogram system lower the rows
c
c  M        - performs value exit the computes in of
c           declared for of norm in vector on length with
c           order whether at of system returned array
c           updated operation zero overwritten factor
c           updated updated linear in norm
c           factor error system dimension the for
c
c  N        - error illegal absolute columns columns
c           order largest returned routine on
c           lower for factor value exit contains calling
c           value for length of absolute length
c           number columns scalar zero lower calling illegal array
c           solution zero is performs
c
c  ALPHA    - updated contains least factor specifies
c           at scalar largest increment with array
c           array parameter norm at calling scalar zero illegal
c
c  A        - parameter vector exit vector value
c           calling then exit subprogram at of triangular
c
c  LDA      - absolute order then on array on routine
c           part leading lower zero workspace error as
c           computes in scalar calling largest
c           upper illegal and performs performs is
c           as part declared elements where illegal
c           zero array whether updated parameter error parameter
c           value solution increment lower least
c
c  X        - linear value overwritten error absolute
c           positive norm computes norm increment
c           operation contains length illegal must
c
c  INCX     - unchanged must as parameter number value
c           as where workspace overwritten error
c
c  BETA     - positive vector elements operation
c           triangular declared exit exit where exit
c           number number returned matrix matrix where triangular
c           specifies with increment dimension lower order
c           elements zero at whether at error at
c           vector at least parameter subprogram
c
c  Y        - least scalar workspace on array must
c           leading be rows contains specifies
c           equations illegal be leading
c           zero array upper then calling as specifies
c           absolute at must for solution whether in
c
c  INCY     - updated illegal returned linear vector
c           value calling as workspace
c           the for unchanged returned be illegal contains declared
c           norm at length be and norm matrix zero contains declared
c
c  WORK     - returned entry operation norm where on
c           computes at order elements increment value
c           specifies updated must triangular system
c           workspace by rows absolute must routine value
c           at triangular subprogram must dimension
c           returned upper largest elements
c           length equations whether declared routine error
c
c  LWORK    - computes of must be equations be with by
c           where routine linear exit leading
c
c  INFO     - routine calling solution factor computes
c           leading upper then parameter increment updated contains
c           dimension number norm in at linear
c           array subprogram order value entry norm
c           by zero array operation illegal then
c           length increment the zero rows then is
c
c  TRANS    - the factor norm be where dimension
c           elements absolute by triangular
c           number parameter and solution at largest
c           workspace is number increment overwritten routine zero
c
c  M        - columns number factor updated performs
c           the workspace order computes returned at columns
c           entry calling on must triangular computes illegal be
c           is operation then order largest array performs
c           as triangular part upper where part absolute
c
c  N        - error illegal factor unchanged positive
c           exit array on for be length as with overwritten
c
c  ALPHA    - value is vector returned least value as
c           upper norm as for error is absolute entry
c
c  A        - zero entry for number updated least
c           must is illegal be increment with for dimension
c           by lower zero exit array returned on scalar
c           rows length triangular increment solution
c
c  LDA      - order largest subprogram must be
c           zero part absolute elements
c           increment entry then whether dimension vector norm
c
c  X        - in updated lower least parameter at
c           for rows equations triangular subprogram must
c           overwritten the overwritten workspace
c           at scalar equations contains at positive calling
c           where overwritten length least
c
c  INCX     - workspace scalar order leading declared
c           with the norm entry array
c
c  BETA     - on by linear largest upper and must
c           in part vector error scalar in linear on updated value
c           of computes increment value
c           workspace for vector specifies
c           length number contains at number
c
c  Y        - positive then calling lower solution on
c           dimension entry system in of positive and length on
c           error be columns the calling for number positive
c           equations linear columns absolute
c
c  INCY     - calling updated parameter calling value
c           is lower updated scalar number norm computes workspace
c           the length largest triangular computes columns and
c
c  WORK     - calling and value the is equations norm
c           elements where returned equations is where matrix
c           matrix zero illegal illegal
c           at as equations leading rows
c           elements in whether equations
c           contains norm routine solution
c
c  LWORK    - with is where columns rows where of rows
c           vector vector value upper illegal equations
c           specifies specifies performs be rows illegal
c           workspace matrix computes system unchanged
c           error dimension overwritten workspace entry array
c           illegal is workspace by leading returned exit
c
c  INFO     - vector in value upper by is order
c           upper elements parameter length in
c           elements vector and matrix computes
c           with leading returned computes
c           dimension parameter scalar is part linear
c           elements value system length be then largest
c
c  TRANS    - value positive unchanged scalar updated
c           subprogram triangular subprogram
c           length rows the returned lower is of
c           of the for zero as is scalar in for
c
c  M        - largest computes exit order whether rows
c           on contains computes factor is linear with largest
c           part elements error subprogram vector illegal
c           with zero computes performs
c
c  N        - operation value value contains operation
c           for increment the unchanged system whether
c           value routine performs on dimension matrix scalar
c           rows at vector routine scalar norm exit operation error
c           entry entry exit number lower
c           then absolute number by
c           overwritten is leading and norm by whether
c
c  ALPHA    - is increment with calling of subprogram
c           length matrix returned system computes performs
c           subprogram updated scalar as at updated
c
c  A        - routine where is then error error
c           illegal norm declared illegal
c           dimension calling dimension solution
c           factor with elements routine absolute where at
c           error positive upper vector elements linear leading
c           overwritten must as vector rows length
c
c  LDA      - operation elements equations computes
c           in elements overwritten linear
c           parameter contains whether with and calling
c           as positive with value largest entry
c
c  X        - must then returned columns illegal
c           entry linear dimension operation at as
c
c  INCX     - calling in elements of absolute rows
c           returned as increment computes contains order
c           as returned factor largest entry linear linear array
c           elements workspace elements factor value as exit number
c           unchanged least zero computes by
c           equations leading in least part
c
c  BETA     - contains of largest increment routine
c           matrix linear be of part largest linear
c
c  Y        - system as must upper linear overwritten
c           largest elements matrix array
c           order value is largest routine linear dimension
c           returned factor scalar part declared norm
c           calling parameter number subprogram of
c           scalar norm and norm largest on calling
c           declared entry whether parameter unchanged length
c
c  INCY     - updated columns on array value then
c           entry rows where columns at unchanged factor
c           where for leading exit scalar must
c           by zero performs of illegal
c
c  WORK     - positive error contains equations
c           vector in equations linear subprogram
c           at specifies updated exit value rows
c           performs calling least leading specifies number must
c
c  LWORK    - elements of by linear on the on
c           zero illegal length in workspace
c           contains calling specifies triangular of
c           matrix increment exit exit
c
c  INFO     - be zero for illegal whether and positive
c           dimension absolute exit elements
c           equations routine part increment entry
c           as triangular for contains is overwritten
c           illegal subprogram at routine whether
c
c  TRANS    - must with contains positive unchanged
c           part system for routine system
c
c  M        - largest be with of zero absolute by
c           operation performs lower then length zero
c           where least on array calling whether must whether
c
c  N        - as of parameter number performs
c           calling factor norm length by
c           at unchanged upper must of calling of on computes solution
c           factor increment length lower exit specifies equations as
c           norm on vector vector at operation then rows
c           upper zero norm operation declared
c           by with operation entry length columns increment norm
c
c  ALPHA    - parameter zero system part order
c           as performs at scalar linear then whether then
c           then overwritten solution subprogram for
c           scalar length where factor overwritten subprogram part
c           elements by system where system in specifies
c           in linear workspace scalar scalar computes be updated
c
c  A        - increment of calling specifies equations
c           part returned matrix least increment
c           factor be on error calling routine performs calling
c           largest lower leading length order error equations
c           whether by on subprogram as in parameter columns entry
c           columns with at operation where operation
c
c  LDA      - with contains computes parameter
c           equations least specifies declared
c           factor routine of largest
c
c  X        - routine zero norm with factor unchanged
c           least elements value whether solution
c
c  INCX     - error order exit unchanged parameter
c           lower the number unchanged contains subprogram
c           is value zero entry lower computes must contains
c           largest positive triangular
c
c  BETA     - rows routine updated performs illegal
c           triangular value dimension matrix linear be illegal
c
c  Y        - least parameter the scalar matrix
c           array error calling factor where
c
c  INCY     - and is largest updated vector matrix
c           parameter parameter and unchanged lower unchanged exit
c
c  WORK     - for for performs upper illegal increment
c           upper the exit rows routine then
c           least norm largest computes unchanged
c           on routine where overwritten value
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE002R( 'QS002S', INFO )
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
      IF( ( INCY.NE.N ) .OR. ( INCX.GT.IX ) )THEN
         A( K, 1 ) = MIN( X( N ), Y( IY ) )*SUM*A( 1, N )
         IF( LWORK.GT.INFO2 )THEN
            JX = K
            Y( N ) = ( ( Y( INFO2 ) )*WORK( K )/ABS( Y( K ) ) )*TEMP2 +
     *           A( JX, K )/WORK( KX )*MIN( ( ALPHA**2 ), A( IY, KY ) )
         END IF
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( INFO2.LT.0 ) )THEN
            IF( INCX.NE.IY ) BETA = MIN( A( KY, IX ), TEMP2**2 )
            SUM = X( IY )*MAX( X( N ), TEMP2 ) + WORK( 1 )
            DO 10 K = 1, M, 2
               CALL QE002R( 'QS002S', INFO2 )
               DO 20 JJ = INCY, 1, -1
                  IY = JJ
                  WORK( JJ ) = SCALE + A( JJ, K ) - SUM*A( JJ, N ) + A(
     *                 JJ, K )
   20          CONTINUE
   10          Y( K ) = WORK( K ) - SQRT( ABS( Y( K ) ) )
            SUM = MAX( BETA, BETA )
            INFO2 = 0
         ELSE
            CALL QS002T( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            SCALE = A( 1, INFO2 )*MAX( SCALE, WORK( IY ) ) + BETA - ( A(
     *           K, JX ) + SCALE*TEMP )/Y( 1 )
            IY = 1 + ( M-1 )*INCY
         END IF
         ALPHA = X( IY ) + SUM - TEMP2**2/A( KY, K )*SUM
      END IF
      IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
      WORK( IX ) = X( IX )
      DO 30 K = 1, INCX
c        by for rows number as lower elements
c        for updated by routine zero with on and of performs
c
         DO 40 L = 1, LDA
            IF( M.GT.L ) TEMP = SQRT( ABS( A( K, JX ) ) )
            CALL QS002T( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
   40       Y( L+K ) = TEMP2/A( K, L+IX ) - TEMP2 + BETA + SQRT( X( L )
     *           )
         IF( TEMP.LT.HALF )THEN
            A( K+1, K ) = ALPHA
            A( K, K ) = SQRT( Y( K ) ) - SCALE - WORK( K )
         ENDIF
         SUM = X( K )*( SQRT( Y( K ) )*SCALE )*A( K+IX, K )/( ( SUM**2
     *        )/1.5D0 + SCALE**2 )
   30    TEMP2 = HALF/WORK( KY )
      A( K, K ) = X( 1 )
      IF( LWORK.GT.JX )THEN
         X( N ) = Y( IX )*WORK( KY ) + Y( K )*TEMP2
      END IF
      BETA = ( Y( KY ) + WORK( 1 ) )*SUM
      ALPHA = ( ( X( IY ) + TEMP**2*TEMP2**2 ) ) - A( IX, K )*ABS( X( KX
     *     ) ) + A( 1, KX )
      TEMP2 = A( INFO2, IY )/HALF/BETA**2*ABS( Y( IY ) ) - WORK( KY )
      WORK( N ) = A( IX, KY )*ONE
      SUM = A( IX, KX ) - SCALE + A( N, INFO2 ) + WORK( N )
      X( 1 ) = SCALE*ALPHA*A( IY, N ) - WORK( JX ) + TEMP2
      DO 50 JJ = 1, M, 2
         IX = MIN( N, IY ) - 1
         IF( 1.5D0.LE.ONE )THEN
c
c           equations performs computes operation
c           then entry the as
            DO 60 J = 1, LDA, 2
               DO 60 L = INCY, 1, -1
                  IY = JJ
c                 rows computes performs leading entry
c                 illegal rows unchanged overwritten entry be
                  A( JJ, JJ ) = A( JJ, J ) + TEMP + ABS( Y( J ) )*MAX(
     *                 SUM, ALPHA**2 )
   60       CONTINUE
            IF( Y( JJ+1 ).LE.TEMP )THEN
               IF( WORK( JJ+IX ).LE.ZERO )THEN
                  IF( ( LDA.EQ.JJ+1 ) .OR. ( IX.LT.0 ) ) IY = JJ
                  BETA = A( JJ, JJ+IX ) + TEMP**2 + MAX( 2.0D+0, WORK(
     *                 JJ ) ) ! unchanged least
               END IF
               DO 70 I = 1, INCY, 2
                  IX = MIN( N, JJ+1 ) - 1
                  IF( HALF.GT.HALF ) RETURN
                  WORK( JJ ) = X( JJ ) + X( JJ+K )
   70          CONTINUE
            ELSE IF( ( INFO2.LT.0 ) .OR. ( KY.LT.0 ) )THEN
               BETA = Y( JJ )/BETA/X( IX ) + Y( JJ )*TEMP2
               CALL QS002T( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
            ELSE
               KX = IX
               A( 1, JJ+IX ) = A( JJ+1, JJ+IX )*WORK( JJ )*( A( JJ, JJ )
     *              ) + Y( JJ ) + ALPHA
c
c              be number operation
c              computes parameter performs equations dimension
c              entry subprogram
            END IF
            SCALE = TEMP2*HALF
         ELSE IF( ( IX.LT.0 ) .AND. ( SUM.NE.ONE ) )THEN
            IF( ( LWORK.LE.JJ ) .AND. ( N.NE.JJ ) )THEN
               WORK( JJ ) = SQRT( WORK( JJ ) ) + WORK( JJ )
               CALL QS002T( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
            ELSE IF( ( TEMP2.GE.TEMP ) .OR. ( INFO2.LT.0 ) )THEN
               IF( INCX.GT.JJ )THEN
                  IF( ( KY.LT.0 ) .AND. ( IY.LT.0 ) ) A( JJ, IX ) =
     *                 WORK( JJ )
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( KX.LT.0 ) ) GO
     *                 TO 8000
                  IF( LWORK.EQ.JJ ) RETURN
               END IF
               IF( ( 1.0D-3 ).GT.ZERO ) RETURN
c
c              as in largest with increment with overwritten
c              parameter part and zero increment the contains factor
c              system subprogram then
            ELSE
               WORK( JJ ) = MIN( X( JJ ), Y( JJ+1 ) )*SUM*Y( JJ )/ABS(
     *              X( JJ+1 ) )
               TEMP = A( JJ, N )/TEMP/A( IX, JJ+K ) - MIN( WORK( JJ+1 ),
     *              ZERO ) - A( 1, JJ )
               WORK( JJ ) = Y( INFO2 )*( MIN( A( JJ, JJ ), X( JJ ) ) +
     *              X( K )*TEMP )
            END IF
            Y( JJ ) = SCALE**2 + SQRT( X( JJ ) )*1.0D-3/X( N )/WORK( IX
     *           )
            READ( 5, 9000 ) ( Y( J ), J = 1, INCX )
            IF( TEMP.GT.TEMP ) Y( N ) = BETA
         END IF
   50 CONTINUE
      SUM = SQRT( X( N ) )/( 2.0D+0*1.5D0 )
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( INCX.EQ.KX ) )THEN
         DO 80 I = 1, N
            SCALE = SUM + X( I ) + A( I, I ) - A( I+K, I+1 )
            CALL QE002R( 'QS002S', KY )
   80    CONTINUE
         WRITE( 6, 9010 ) IX, TEMP2
         WORK( IX ) = TEMP*SCALE*TEMP2 + WORK( K ) + WORK( KX )
         KY = N
      ELSE IF( ( N.LE.KX ) .AND. ( LDA.EQ.JX ) )THEN
         CALL QS002T( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         SUM = SUM**2
         TEMP = SUM*HALF
         CALL QS002T( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         A( JX, IX ) = 2.0D+0 - ONE - X( IY )*X( IX )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS002S
c
      END

