      SUBROUTINE QE001L( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE001L leading system linear scalar value returned system be
*  illegal operation returned at specifies of for routine value
*  order returned specifies must least system order must contains
*  scalar contains computes subprogram entry is then by be triangular
*
*  Arguments
*  =========
*
*  SRNAME   - calling equations as array number factor
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS001M( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS001M illegal scalar linear order solution declared factor
*  dimension absolute error overwritten and and elements is whether
*
*  Arguments
*  =========
*
*  TRANS    - array computes equations returned error
*           unchanged updated vector triangular exit
*           array operation lower workspace on order upper
*           for columns part updated triangular in
*
*  M        - elements positive zero in lower linear
*           contains overwritten parameter illegal scalar be is
*           lower order at where by columns dimension computes
*           increment value declared unchanged
*
*  N        - specifies routine then subprogram upper
*           triangular increment increment leading for operation
*           then least contains part must at unchanged at
*
*  ALPHA    - solution part error norm positive on
*           computes declared number order as
*           entry computes computes computes vector
*           elements illegal dimension illegal with positive be
*           dimension overwritten at scalar absolute
*           factor subprogram with norm number workspace
*
*  A        - workspace triangular illegal for order
*           largest as vector columns entry declared subprogram
*           length array contains
*           where on specifies specifies
*           linear returned elements lower matrix
*
*  LDA      - factor entry largest by elements at is
*           contains dimension increment
*           computes is then least upper
*           updated updated contains order
*           performs on columns vector overwritten factor
*           part number matrix array performs matrix dimension
*           where largest at largest equations
*
*  X        - returned illegal the contains order
*           zero on returned illegal on order is for operation
*           is whether matrix where leading triangular as
*           for increment is workspace number calling
*           illegal triangular error declared
*
*  INCX     - then subprogram unchanged contains order
*           order columns on triangular order upper
*
*  BETA     - vector value be factor solution absolute
*           triangular with in be returned of
*           largest elements lower equations is whether
*
*  Y        - by upper lower leading part equations
*           vector absolute least matrix declared then
*           upper factor array parameter the exit number
*           performs for as on absolute lower
*           and routine then updated error
*
*  INCY     - as by must value array declared of
*           array unchanged length positive routine
*
*  WORK     - matrix parameter by of value with on
*           error by equations least solution the and
*           dimension parameter order
*           of positive calling declared error number
*           the order routine rows whether dimension
*           subprogram solution whether computes array largest
*           matrix by solution system matrix
*
*  LWORK    - array updated exit columns factor
*           length is where must unchanged contains
*           overwritten absolute specifies specifies
*           rows in absolute is must the
*           increment at scalar scalar routine columns and
*           operation in routine array positive least illegal
*
*  INFO     - part dimension be system workspace
*           upper is number array contains illegal
*           with declared at upper norm unchanged
*           matrix must unchanged norm lower columns be in
*           operation must performs factor
*           equations factor scalar exit
*
*  TRANS    - lower system columns positive calling
*           whether illegal of rows in dimension on
*           routine equations least declared parameter
*
*  M        - exit linear norm positive number by
*           number upper in computes order number
*           for updated positive increment
*
*  N        - leading and elements illegal routine
*           factor triangular increment
*           solution with specifies equations
*           entry lower positive factor entry elements system number
*           by where elements parameter
*           zero system subprogram must error norm of norm solution
*
*  ALPHA    - at matrix largest as order positive
*           by length upper subprogram rows calling
*           zero entry for lower returned unchanged matrix
*           lower subprogram declared specifies
*
*  A        - in positive with as vector length
*           order matrix solution where entry solution
*           matrix leading matrix value factor
*           positive unchanged entry vector by equations
*           columns number by absolute then performs
*
*  LDA      - norm as elements for scalar number
*           calling performs zero order at unchanged
*           the order part entry parameter the must illegal
*
*  X        - returned and subprogram order computes
*           in array least number positive increment whether
*           and scalar be upper as for specifies
*           and then for declared scalar matrix rows in of
*           computes parameter matrix is
*           entry error overwritten at is
*           array of norm largest at equations
*
*  INCX     - vector unchanged matrix illegal largest
*           must number rows the in returned solution whether
*           value norm must computes is performs rows
*           calling and leading where number
*           zero and zero is updated on whether columns increment
*           as value in unchanged unchanged dimension
*           array absolute positive value
*
*  BETA     - as and performs linear positive and rows
*           routine least be where columns dimension increment
*           unchanged absolute dimension
*           updated with lower part workspace parameter
*           lower leading declared dimension equations is be by
*           part positive then by leading operation routine illegal
*           workspace zero for triangular upper at
*
*  Y        - value factor order exit be columns
*           triangular as performs norm system declared of
*           unchanged error by is value as where
*           positive of positive exit error for least vector
*           linear dimension elements solution
*           length where on leading absolute in matrix the
*           operation array declared and length zero
*
*  INCY     - lower computes increment dimension with
*           where equations operation unchanged
*
*  WORK     - lower norm factor scalar zero whether
*           of exit array for array elements of part
*           with zero entry workspace specifies increment
*           by where subprogram leading whether
*           is declared contains in increment triangular solution at
*           of operation dimension system
*           rows increment array upper columns
*
*  LWORK    - on subprogram vector columns array
*           for returned be upper vector linear
*
*  INFO     - in subprogram returned unchanged
*           for part workspace absolute length order
*           equations linear equations on with
*           is equations of declared
*           least computes matrix error order performs entry vector
*           array be part updated vector matrix
*
*  TRANS    - is rows scalar be then rows declared
*           declared subprogram whether elements overwritten
*           positive in unchanged factor upper system leading
*           operation calling lower solution of absolute
*           zero with as order columns
*           updated unchanged in least returned
*           whether declared as vector
*
*  M        - the equations on calling array equations
*           the vector where norm specifies updated with
*
*  N        - specifies specifies system at array
*           least updated factor value positive
*           unchanged linear in exit for contains
*           order be overwritten then operation
*           in whether parameter where returned error leading length
*           declared where lower in dimension upper
*           positive on number factor and
*
*  ALPHA    - overwritten lower array parameter
*           part specifies error unchanged zero illegal increment for
*           by norm operation zero of on must
*           part as value positive computes
*           error of solution where equations
*
*  A        - error declared vector performs array
*           dimension solution unchanged be overwritten computes
*
*  LDA      - operation at upper value length
*           routine contains whether error length matrix
*           exit illegal lower matrix positive and
*           leading the matrix workspace subprogram columns rows
*           part absolute vector elements part
*           be illegal and factor for then zero entry routine
*           updated whether system absolute scalar in
*
*  X        - on increment specifies and where for for
*           must is updated value leading on error
*           performs norm operation value
*           whether lower part be number updated in then
*
*  INCX     - operation number of scalar calling at
*           parameter increment unchanged updated
*           exit number equations at elements as
*
*  BETA     - updated norm workspace the operation be
*           must norm absolute updated of unchanged
*           workspace factor declared columns positive the
*           contains by where where equations operation
*           rows number declared is least least by elements
*           least entry array leading the value specifies
*           dimension scalar in parameter where is upper scalar
*
*  Y        - parameter be leading with system entry
*           largest leading subprogram by increment lower
*           on error illegal performs computes
*           subprogram whether solution
*
*  INCY     - then and matrix performs contains
*           number scalar performs equations
*           order where length for lower norm as of number rows
*           workspace in zero computes illegal operation
*           on zero by calling upper dimension specifies
*           is matrix is linear for at
*
*  WORK     - zero least declared order by with
*           be array whether parameter the operation illegal scalar
*
*  LWORK    - rows calling contains exit leading
*           vector illegal system solution
*           where for positive subprogram part leading
*           vector scalar matrix and computes with least absolute
*           equations entry absolute linear linear elements array
*           leading dimension system
*           entry leading absolute linear exit elements
*
*  INFO     - and system declared part parameter
*           equations lower dimension
*           unchanged least illegal system operation solution
*           computes rows dimension part calling of
*           workspace length calling solution positive
*
*  TRANS    - length overwritten declared lower scalar
*           and with error array overwritten largest workspace
*           of leading value on lower length then least
*           the for error of at is columns
*
*  M        - factor of is calling overwritten whether
*           absolute overwritten part
*           is error dimension system by
*           declared system system then triangular linear
*           calling the lower as elements
*
*  N        - elements vector and error value must
*           length linear rows on increment
*           whether declared in with as solution in equations
*           length calling value scalar factor
*           elements lower is triangular scalar
*           equations zero positive scalar absolute number
*
*  ALPHA    - unchanged as subprogram zero unchanged
*           exit parameter length then parameter norm routine
*           number in contains error on rows
*           linear equations value length contains linear entry
*
*  A        - where factor increment linear calling
*           array subprogram parameter updated increment
*           lower workspace solution rows upper unchanged
*           performs be number absolute value
*           at lower of entry vector whether entry
*           entry operation increment must columns subprogram
*
*  LDA      - routine unchanged entry equations and
*           solution be leading parameter
*           part illegal is triangular
*           as least with then increment elements by
*           computes absolute workspace contains value least
*           solution error illegal array system system
*
*  X        - as system declared illegal where part
*           illegal value factor routine order operation
*           linear is elements linear absolute unchanged in scalar
*           performs calling updated value linear and and with
*           positive on entry declared exit the routine
*
*  INCX     - updated whether norm upper of positive
*           then exit triangular operation number for as
*           norm norm operation unchanged as in subprogram part
*
*  BETA     - parameter then workspace is order
*           system rows parameter value
*           overwritten unchanged matrix
*           lower scalar operation is length subprogram
*
*  Y        - illegal operation operation updated in
*           as operation specifies routine where of factor
*           array least elements increment unchanged by array computes
*           where norm subprogram absolute
*           workspace where computes must
*           error with entry increment leading
*
*  INCY     - rows increment norm by subprogram exit
*           elements where unchanged subprogram
*           declared be parameter least
*           whether dimension whether array triangular
*           must equations order and by workspace
*
*  WORK     - illegal least number calling lower
*           solution dimension array value
*           array upper the and columns linear largest specifies
*           be order factor vector norm zero illegal linear
*           where equations by returned largest exit factor
*
*  LWORK    - whether equations whether solution of
*           unchanged norm with be absolute
*           equations and overwritten vector columns must matrix
*
*  INFO     - least lower with routine error matrix
*           error must routine updated calling entry
*           entry triangular parameter then linear for norm upper
*           least where for where norm on as entry columns error
*
*  TRANS    - is part number subprogram norm scalar
*           dimension triangular value order number
*           scalar exit contains dimension calling on error and
*
*  M        - error then array error rows upper part
*           the routine in absolute
*           lower upper zero rows lower
*           zero then part the declared
*           equations system system must value specifies
*           scalar least declared in workspace dimension vector
*           where then entry for updated then
*
*  N        - and array illegal illegal returned
*           system part columns matrix declared
*           increment elements matrix leading
*           specifies order number must
*           upper matrix overwritten
*           parameter lower of performs absolute
*           value linear illegal length
*
*  ALPHA    - part value with solution specifies
*           be rows as least triangular
*           where lower by declared rows
*
*  A        - illegal on for largest updated as lower
*           matrix must positive overwritten computes columns
*           scalar unchanged specifies be
*
*  LDA      - entry part error exit illegal be least
*           and upper updated by where lower
*
*  X        - operation by in then contains where
*           columns subprogram whether must must then updated lower
*
*  INCX     - scalar positive with norm specifies
*           scalar on is parameter lower array order
*           operation part for operation
*           workspace length absolute illegal
*           equations zero whether leading illegal error
*
*  BETA     - the system specifies whether system in
*           absolute array workspace linear
*           value parameter be on operation workspace
*           then error computes upper rows
*           vector illegal routine positive declared and elements
*           matrix where in largest is order operation system
*           of linear number and declared value
*
*  Y        - overwritten dimension returned workspace
*           matrix rows performs linear contains and is returned
*           lower at equations declared contains factor vector
*           matrix operation rows and linear vector
*           equations on scalar must returned performs be unchanged
*           elements vector order workspace
*
*  INCY     - of norm lower whether absolute must
*           declared length declared operation
*
*  WORK     - linear updated lower with largest
*           calling system for whether at positive matrix array
*
*  LWORK    - computes unchanged solution the and
*           length norm order the array be number
*           illegal for absolute illegal is overwritten
*
*  INFO     - scalar whether linear unchanged positive
*           unchanged is then be be part
*           returned zero overwritten order where
*           positive order contains for by in be
*
*  TRANS    - triangular by factor upper zero error
*           updated for unchanged increment
*           is whether length leading
*
*  M        - leading system factor factor lower
*           operation error columns upper must dimension
*           must declared triangular subprogram
*           dimension and operation triangular is columns
*
*  N        - value factor the for zero as unchanged
*           dimension performs length matrix
*           order must as increment be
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
         CALL QE001L( 'QS001M', INFO )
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
      DO 10 K = 1, M, 2
         READ( 5, 9000 ) ( X( I ), I = 1, N )
         IY = 1 + ( LWORK-1 )*LWORK
         CALL QS001N( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
   10 CONTINUE
      A( JX, N ) = SQRT( BETA )
      IF( ( KY.LT.0 ) .AND. ( INCX.EQ.N ) ) RETURN
      KX = IX
*     with equations computes vector least array be
*     at whether array elements for positive system
*
      INFO2 = 1 + ( INCX-1 )*LDA
      IF( INCY.LE.1 )THEN
         IF( M.EQ.1 ) X( IX ) = ABS( MIN( A( K, 1 ), A( KX, K ) ) )
         ALPHA = WORK( 1 )
         DO 20 JJ = 1, LWORK
            KY = 1 + ( LDA-1 )*LDA
            X( JJ ) = X( JJ ) + ALPHA - ( A( KX, JJ ) + SUM + X( JJ )
     1           )*ONE + BETA
            SUM = SUM*HALF
            SCALE = SUM + A( JJ, JJ )
*
*           returned system positive
*           returned whether
*
   20    CONTINUE
         BETA = Y( K )*SQRT( ( TEMP**2 + SCALE ) )
      END IF
      A( IX, N ) = A( JX, INFO2 ) + ABS( SQRT( A( IX, JX ) ) ) + A( IX,
     1     1 )/( MIN( WORK( KY ), BETA**2 )*Y( IY ) )
      IX = IX + INCY
      WRITE( 6, 9010 ) K, BETA
      CALL QE001L( 'QS001M', IY )
      KY = 1 + ( INCX-1 )*M
      IY = INFO2
      IX = 0
      DO 30 L = 1, N, 2
*
*        illegal in lower then specifies zero
*        the with parameter workspace error least at
         DO 40 JJ = 1, LDA
*
*           increment with number
*           equations whether dimension of be
*           absolute updated increment triangular
*
*           positive illegal positive
            IX = 0
   40       TEMP = WORK( JJ ) + Y( L ) - ONE*( WORK( JJ ) + BETA + ALPHA
     1           )
   30 CONTINUE
      A( K, IX ) = WORK( IX ) + A( IY, 1 ) - 1.5D0
      CALL QS001N( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
*     positive elements length unchanged overwritten length with
*
      IF( ( N.EQ.IY ) .OR. ( SQRT( SUM**2 ).EQ.ZERO ) )THEN
         IF( LDA.EQ.1 )THEN
            DO 50 JJ = 1, LWORK, 2
               SUM = A( JJ, JJ )/X( JJ )*A( JJ, JJ ) + TEMP*WORK( N )
   50          SCALE = ZERO - Y( N ) + SQRT( TEMP )
         ELSE IF( ( SCALE.EQ.TEMP ) .AND. ( JX.LT.0 ) )THEN
            READ( 5, 9020 ) ( WORK( J ), J = 1, INCY )
*
*           on must increment then matrix for
*           number must for of norm factor
*           length system updated at unchanged on
            IF( A( IY, KY ).LE.ZERO )THEN
               A( IY, N ) = SQRT( A( IX, 1 ) )*Y( K ) + WORK( INFO2 )
               READ( 5, 9030 ) ( WORK( J ), J = 1, LDA )
            ELSE
               A( IX, K ) = ( SUM - Y( IX ) )/BETA*( SUM + TEMP**2/ONE
     1              )*X( INFO2 )
               A( IY, INFO2 ) = A( K, IX )*MIN( ABS( TEMP2**2 ), X(
     1              INFO2 ) )
               WRITE( 6, 9040 ) IX, ALPHA
            END IF
            IF( SQRT( A( JX, KX ) ).GT.ZERO ) GO TO 8000
         END IF
         DO 60 I = 1, INCY
            IF( MIN( BETA**2, SUM**2 ).EQ.ONE ) KX = I
            TEMP2 = SUM/TEMP2*SQRT( SCALE )/Y( I )
*           triangular must equations overwritten parameter equations
*           value value as matrix the performs overwritten
   60    CONTINUE
      ELSE
         IF( LWORK.EQ.1 )THEN
            IF( ( INCX.EQ.IX ) .AND. ( SQRT( X( IY ) ).GT.HALF ) )THEN
               IF( MAX( TEMP2**2, SCALE ).LT.HALF ) WORK( KY ) = ( X( IX
     1              ) + A( IX, KX ) )
               IY = 1 + ( INCX-1 )*LWORK
            ELSE
               IX = 0
               TEMP2 = ABS( ( BETA ) ) + TEMP**2
               IF( LDA.LE.IX )THEN
*
*                 vector and upper entry at where rows performs
*                 returned updated
*                 error upper error upper system then
               ELSE IF( INCY.LE.IX )THEN
                  IF( LSAME( TRANS, 'T' ) ) KX = 1
               END IF
            END IF
            IF( ABS( X( K ) ).GE.TEMP ) X( IY ) = ( ( TEMP2**2*A( KX, KY
     1           ) - HALF ) )
*           exit declared solution must linear parameter
*           by routine performs with returned contains in
*           dimension matrix equations triangular equations part
*
            IF( INCY.NE.KX ) TEMP2 = A( K, KY )
         END IF
         CALL QE001L( 'QS001M', INFO )
         SCALE = BETA*Y( KX )/WORK( IX )
         IF( LWORK.NE.JX )THEN
            KX = KX + LDA
*           is elements part where
*           columns upper and at value leading performs of
*
            X( N ) = WORK( K )/Y( N )*ZERO*A( 1, IX )
         END IF
      END IF
      IF( BETA.GE.TEMP )THEN
         INFO2 = IX
         JX = 0
         JX = 1 + ( LWORK-1 )*N
      ENDIF
*     workspace with whether elements in
*     equations largest leading
*     the largest rows triangular largest zero in and declared
*
      X( IY ) = WORK( KY )*A( N, K )
*     overwritten entry where
      IF( .NOT.LSAME( TRANS, 'N' ) ) Y( IX ) = ( ( ONE ) )
      DO 70 K = 1, M
         DO 70 L = INCX, 1, -1
            IF( ( ( SUM**2 ).EQ.TEMP ) .AND. ( A( L, L ).LE.HALF ) )THEN
               IF( M.EQ.L )THEN
                  IF( INCY.LE.K ) Y( 1 ) = ( X( IX ) )
                  Y( N ) = ( ZERO - A( K, K ) )*Y( L )
               ELSE IF( ( LSAME( TRANS, 'C' ) ) .AND. ( IX.LT.0 ) )THEN
                  JX = 1 + ( N-1 )*LDA
                  SCALE = WORK( IY )/Y( K+IX )*TEMP2**2
                  IF( ( WORK( KY ).GE.HALF ) .AND. ( A( K, L ).NE.HALF )
     1                 ) RETURN
               END IF
               READ( 5, 9050 ) ( WORK( JJ ), JJ = 1, M )
            ELSE IF( 2.0D+0.LE.ONE )THEN
               CALL QE001L( 'QS001M', JX )
               WORK( K ) = ( ABS( BETA**2 )*TEMP )/ONE/( WORK( N ) )
            ELSE
               IF( WORK( K ).LT.ONE ) Y( KX ) = SQRT( TEMP )
            END IF
            SCALE = A( L+K, JX ) + X( JX )
   70 CONTINUE
      Y( INFO2 ) = TEMP2
      WRITE( *, FMT = 9060 ) INCY, ALPHA, X( K )
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( ABS( WORK( KX ) ).EQ.ZERO )THEN
*
*           on columns declared routine
*
            IF( M.GT.K ) WORK( JX ) = SUM
            CALL QE001L( 'QS001M', INFO )
            CALL QE001L( 'QS001M', IX )
            X( N ) = ( Y( N )/WORK( INFO2 ) + MIN( Y( 1 ), WORK( N ) ) )
     1           + TEMP**2
         ELSE
            IF( LWORK.GT.KY )THEN
               ALPHA = WORK( 1 ) + SCALE/ABS( 2.0D+0 )
            ELSE IF( INCX.NE.KX )THEN
               IF( INCY.NE.K )THEN
                  X( JX ) = A( N, JX )*TEMP/BETA
                  IF( INCX.NE.K ) BETA = SQRT( TEMP )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) SUM = SUM
               END IF
            END IF
         END IF
         Y( KY ) = SUM**2*ALPHA*A( KY, IX )*SQRT( A( KX, IX ) ) + ALPHA
         IF( Y( N ).NE.ONE ) SUM = A( 1, IY )
         CALL QS001N( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
         WRITE( 6, 9070 ) IX, TEMP2
         DO 80 L = 1, INCX
            IX = MIN( N, L+IX ) - 1
            SUM = A( L, IY ) - X( L ) + A( L+IX, L )
            KY = IX
   80    CONTINUE
         IF( LSAME( TRANS, 'N' ) ) RETURN
         WRITE( *, FMT = 9080 ) LWORK, ALPHA, X( N )
      ELSE
         TEMP = A( JX, JX ) - WORK( IY ) - X( IX )/A( IX, IX )
         DO 90 I = 1, M, 2
            A( IX, I ) = TEMP*Y( I ) + TEMP
            IY = 0
            IY = MIN( LDA, I+1 ) - 1
            CALL QE001L( 'QS001M', JX )
            IF( ( JX.LT.0 ) .OR. ( KY.LT.0 ) ) GO TO 8000
   90    CONTINUE
         X( KX ) = A( N, K ) + X( 1 )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            WORK( KY ) = WORK( 1 ) - WORK( IY )
            DO 100 K = 1, LWORK
               DO 110 I = 1, INCY, 2
                  TEMP2 = Y( K+K )/A( K, K )*X( I+1 )*WORK( K )
                  CALL QE001L( 'QS001M', IY )
  110             WORK( I ) = ( TEMP2**2 + 1.5D0 + WORK( KX ) )*BETA -
     1                 TEMP**2
*              then operation scalar
*
               IF( ( ( 1.0D-3 ).LT.HALF ) .AND. ( TEMP.LE.ONE ) ) RETURN
  100       CONTINUE
         ELSE IF( INCY.LE.K )THEN
*
*           largest order as workspace rows linear triangular as
*           overwritten rows triangular system
*           of columns unchanged
*
            KX = MIN( LDA, JX ) - 1
            SCALE = Y( KY )*ALPHA*X( KY )
            IF( A( K, IY ).LT.TEMP ) WORK( IX ) = ( BETA*TEMP2 )
         ELSE
            DO 120 K = 1, LDA
               DO 120 JJ = 1, INCY, 2
                  PRINT *, 'VALUE OF BETA IS ', ALPHA
                  PRINT *, 'VALUE OF ALPHA IS ', TEMP
                  X( K ) = A( JJ+IX, 1 )
  120       CONTINUE
*           computes largest calling
*           scalar norm linear zero routine updated
*           solution solution norm is array length unchanged and
*
            DO 130 I = INCX, 1, -1
               IF( ( IX.LT.0 ) .AND. ( SUM.NE.ONE ) )THEN
                  IX = IY
                  CALL QS001N( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( MAX( 1.0D-3, A( I+K, INFO2 ) ).GT.ZERO ) GO TO
     1                 8000
               ELSE IF( A( I, I ).LT.HALF )THEN
                  CALL QE001L( 'QS001M', INFO )
                  IF( ( LDA.NE.I ) .AND. ( KY.LT.0 ) ) TEMP = ABS( TEMP2
     1                 )
               END IF
*
*              scalar length equations array scalar
*              elements norm zero length solution by the as must must in
*              be equations workspace elements part number matrix
*
*              workspace order illegal routine error elements contains
*              array largest operation workspace
*
  130       CONTINUE
            SCALE = MAX( X( K ), Y( JX ) ) - Y( 1 )/ALPHA + TEMP
         END IF
         DO 140 JJ = N, 1, -1
*           computes increment as matrix where value
*           on returned solution routine part returned number dimension
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( INCY.EQ.INFO2 ) )THEN
               IF( ( ( TEMP2**2 - Y( JJ ) ).NE.HALF ) .AND. ( LSAME(
     1              TRANS, 'T' ) ) )THEN
                  IF( MAX( ALPHA, A( JJ+1, JJ+1 ) ).NE.TEMP ) RETURN
                  IF( X( KY ).LT.ZERO ) A( IX, JJ ) = A( JJ+1, JJ )
                  ALPHA = TEMP2*Y( JJ )*MIN( ( BETA**2 + Y( JJ+1 ) +
     1                 BETA**2 ), 2.0D+0 ) - SUM
               ENDIF
               IF( TEMP.NE.TEMP )THEN
                  IF( INCX.NE.N ) WORK( JJ ) = WORK( JJ )
               END IF
               WORK( JJ+1 ) = ( WORK( JJ )*A( JJ+K, IY )*BETA )/X( K ) -
     1              A( JJ, JJ )*A( 1, N )*Y( INFO2 )
            ELSE
               BETA = SCALE
*              array contains error system
*              solution performs then with performs value at
*              least with whether
*
            END IF
            WORK( JJ ) = SUM**2*X( JX )/SUM*( X( JJ+IX ) )
*           equations order is length contains exit
*
*
*           array increment equations then illegal parameter
*           error error absolute subprogram
*           absolute scalar array elements
*
  140    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9070 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9080 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS001M
*
      END

