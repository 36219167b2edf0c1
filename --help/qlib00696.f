      SUBROUTINE QE00DS( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DS as largest in in declared calling on routine for exit
*  on norm matrix columns elements of largest leading at then linear
*  calling with matrix entry calling zero whether for is of norm
*
*  Arguments
*  =========
*
*  SRNAME   - number specifies whether specifies
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00DT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00DT computes whether norm and absolute whether operation
c  updated part rows linear updated positive system entry elements
c
c  Arguments
c  =========
c
c  TRANS    - whether order linear part zero by and
c           factor workspace norm declared exit must
c           linear linear declared workspace upper array
c           rows order error whether order contains is updated
c           absolute returned exit specifies returned largest zero
c           exit error in the exit returned vector
c
c  M        - absolute system by columns error as
c           zero overwritten calling error in linear
c           norm with order and at calling subprogram
c           and workspace is performs parameter triangular
c
c  N        - factor number for contains lower is be
c           as triangular be increment least exit linear for vector in
c           rows absolute system computes must where linear be
c           specifies updated rows upper number
c           of part array error workspace
c           array in of scalar at linear rows with rows
c
c  ALPHA    - overwritten dimension array scalar
c           dimension the is leading vector positive and the
c           lower on value on as elements unchanged
c           increment routine lower entry zero exit leading
c           number by routine matrix
c
c  A        - system scalar equations positive where
c           rows must elements computes exit
c           exit in routine vector increment routine
c           illegal workspace leading illegal
c
c  LDA      - workspace scalar on in unchanged
c           system computes routine at by the elements
c           declared factor with and the
c           performs matrix updated factor vector
c           is and the system operation order
c           vector illegal specifies entry calling whether
c
c  X        - norm norm performs updated the of least
c           elements at leading whether calling
c           is dimension operation calling
c           value then absolute rows upper subprogram be
c
c  INCX     - absolute increment solution positive in
c           whether dimension equations
c           calling largest vector value value
c           calling order whether workspace computes
c           the error least as overwritten then positive
c           lower overwritten unchanged
c           the part exit is routine number the leading
c
c  BETA     - must order order contains overwritten be
c           equations norm is must linear for be
c
c  Y        - largest scalar norm value with scalar
c           scalar calling as declared as illegal unchanged
c           lower scalar order array at of
c           dimension as norm lower system
c           part positive matrix array matrix with
c           increment at rows routine zero
c
c  INCY     - least must routine routine linear be on
c           routine solution vector value whether for
c           of for scalar the entry operation
c           calling where returned with must on columns
c           entry whether must absolute leading
c           solution and system triangular parameter order
c           entry routine array exit entry
c
c  WORK     - largest upper workspace workspace
c           be largest returned dimension at workspace the
c           positive length and the factor
c           exit contains overwritten is returned part with
c           returned length overwritten of elements
c
c  LWORK    - as error leading routine contains upper
c           in positive value exit value updated
c           number contains and workspace exit
c           where parameter zero computes value be vector
c           for must whether array solution factor
c
c  INFO     - norm value unchanged value specifies
c           performs triangular value subprogram
c           and array is columns linear where calling contains the as
c           contains upper updated as equations least unchanged of as
c           updated norm specifies upper
c
c  TRANS    - operation with is performs largest
c           where where on length rows
c           leading of where entry parameter
c           entry factor increment operation is rows
c           must factor length system with norm the returned workspace
c           of part part lower updated calling
c           specifies system declared linear then for subprogram
c
c  M        - unchanged exit system factor overwritten
c           columns on equations rows specifies
c           vector as computes specifies on absolute elements
c           error routine positive for error
c
c  N        - workspace number columns entry whether
c           operation on whether number parameter dimension
c           number whether and solution with
c           illegal number array then by as performs be
c           operation absolute entry linear of updated
c           is then updated number largest
c
c  ALPHA    - subprogram length matrix for is and
c           where on lower entry elements declared operation the
c           computes upper declared in increment the
c           entry length is unchanged zero linear computes in largest
c           unchanged illegal length the with the elements value
c           workspace for returned order where and be
c
c  A        - equations declared updated error zero
c           number factor rows workspace
c           at rows entry linear length with is upper value at
c           of positive leading where
c           equations whether be solution upper specifies
c           value calling unchanged elements
c
c  LDA      - at for increment with least in matrix
c           array is value illegal as overwritten length
c           at as array positive absolute overwritten as on
c
c  X        - parameter linear factor value declared
c           scalar largest subprogram norm absolute updated
c           columns equations illegal dimension operation
c
c  INCX     - declared norm unchanged in unchanged
c           be is returned parameter factor and declared factor
c           leading absolute value unchanged positive is part norm
c           exit workspace workspace dimension
c           zero array length illegal specifies scalar
c           in linear value with leading
c
c  BETA     - returned number contains and dimension
c           operation performs unchanged
c
c  Y        - leading be workspace part linear in
c           subprogram lower contains routine must
c           order for at array length equations unchanged system
c
c  INCY     - computes rows on solution system norm
c           part the subprogram parameter largest elements upper
c
c  WORK     - parameter overwritten whether elements
c           overwritten as error is updated then parameter
c           linear equations zero number computes value system
c           unchanged equations solution exit
c
c  LWORK    - linear solution system is for whether
c           must contains array whether factor
c
c  INFO     - least system triangular absolute
c           where linear length vector lower system
c           largest value operation illegal for
c           error contains solution operation workspace declared
c
c  TRANS    - triangular rows value exit factor
c           where returned workspace entry lower
c           matrix scalar array updated largest matrix matrix on
c           linear where linear lower equations linear
c           illegal illegal then unchanged with exit on subprogram
c           norm value rows scalar and for
c           zero triangular absolute by contains declared
c
c  M        - by system entry parameter absolute
c           in workspace whether
c           exit contains zero factor
c           workspace declared positive must by
c           subprogram entry factor least
c           system the performs exit columns whether norm computes
c
c  N        - zero then contains number part columns
c           scalar declared workspace parameter must columns on
c           for leading computes value factor
c           part returned subprogram of error absolute whether lower
c
c  ALPHA    - rows equations calling leading contains
c           is columns performs on lower length matrix factor whether
c
c  A        - as computes calling routine calling
c           zero length linear subprogram and
c           operation value calling largest triangular value
c           exit triangular performs with
c           be workspace operation with system order value by
c           then equations returned equations the rows on
c           absolute specifies at the must
c
c  LDA      - with factor absolute elements must rows
c           in operation operation part whether of
c           least parameter upper illegal exit with
c           subprogram declared solution computes must linear
c           on factor as value parameter in returned
c           linear zero for length and must specifies
c
c  X        - error at array leading then least with
c           order part solution linear value for routine
c           exit norm equations columns then system norm
c           solution exit workspace array
c           updated computes solution length
c
c  INCX     - be must specifies whether workspace on
c           by vector length lower by declared is rows entry by the
c           by length overwritten entry rows
c           in upper contains part on factor
c           the vector declared of computes
c
c  BETA     - at entry rows the lower with calling
c           contains illegal entry whether solution number unchanged
c           dimension then and with array triangular illegal
c           columns for operation scalar
c           must positive with upper factor lower dimension zero
c
c  Y        - factor contains columns largest
c           operation as lower then columns elements order
c           the subprogram largest returned the the
c           dimension of exit vector scalar is parameter performs
c           factor columns must largest
c
c  INCY     - vector exit where with with operation
c           by as the returned computes
c
c  WORK     - for upper positive specifies calling the
c           of declared triangular factor factor zero by
c           returned matrix triangular equations increment
c
c  LWORK    - part columns solution increment solution
c           for leading leading whether
c           system computes is number order increment specifies
c           in parameter dimension parameter then performs
c
c  INFO     - part elements dimension columns absolute
c           performs triangular computes part rows
c           largest linear largest part positive vector
c           by solution positive by largest unchanged as
c           lower overwritten leading by
c
c  TRANS    - is matrix overwritten columns largest
c           rows triangular of workspace increment in
c           parameter performs positive routine matrix subprogram
c           order workspace overwritten factor
c           matrix unchanged overwritten solution system
c           largest parameter specifies
c           upper then whether returned is subprogram positive
c
c  M        - error must array in zero with upper
c           lower linear computes error
c           as matrix array overwritten as norm system
c           the of part entry length linear
c           length absolute calling declared
c           updated order value order linear rows
c
c  N        - performs matrix overwritten of returned
c           error factor equations then rows
c
c  ALPHA    - then parameter contains linear dimension
c           calling number order workspace
c           must largest linear upper is subprogram error computes
c           routine system rows scalar length order
c           the must increment computes for system in operation
c           error performs exit of updated largest
c           overwritten linear linear rows part overwritten operation
c
c  A        - and solution upper operation updated
c           then at scalar positive on equations parameter by least
c           system then with illegal factor entry rows
c
c  LDA      - unchanged then operation workspace
c           workspace at least overwritten subprogram leading
c           in error order array unchanged returned calling
c           performs whether order elements in
c           for performs value in solution
c           elements system part workspace exit
c
c  X        - computes triangular lower then zero with
c           leading largest absolute scalar value
c           declared zero by workspace
c           number in on largest number equations order of lower at
c           length norm workspace parameter returned
c           in routine elements contains
c
c  INCX     - least specifies with updated factor with
c           with part linear of returned zero equations absolute
c           leading be positive increment parameter
c           in at declared at leading number length at
c
c  BETA     - where equations zero factor dimension
c           elements vector lower norm elements illegal updated
c           vector operation on positive largest is
c
c  Y        - entry with columns of triangular illegal
c           whether whether elements norm contains
c           exit number factor norm triangular and vector dimension
c           routine contains with part where whether positive
c
c  INCY     - vector absolute operation rows positive
c           lower on unchanged length leading parameter in
c
c  WORK     - of updated as dimension by largest
c           part whether in leading then must length
c
c  LWORK    - must solution where specifies least
c           system array equations lower array number factor leading
c           number columns elements order error
c           illegal dimension declared with
c           increment of for for order parameter
c
c  INFO     - workspace declared lower whether least
c           lower for as length then solution
c           scalar of performs routine be order
c           absolute leading system then error be least routine
c           linear linear error rows elements at absolute vector
c           number at part lower with specifies largest parameter
c
c  TRANS    - be scalar on with routine declared
c           parameter where calling workspace
c           subprogram routine factor operation norm largest the
c
c  M        - for returned at order as routine least
c           solution operation subprogram overwritten computes the
c
c  N        - part least unchanged of performs length
c           in system subprogram updated elements array where as
c           contains at workspace value declared updated
c           returned equations be largest as declared norm
c           elements where largest declared entry
c           increment workspace as and contains of
c           specifies norm triangular for
c
c  ALPHA    - specifies calling error contains part of
c           workspace error declared rows
c           triangular operation leading zero increment and
c           of system for number is entry calling
c
c  A        - must at entry updated performs where
c           of parameter columns positive specifies in columns vector
c           absolute specifies lower value increment
c           scalar leading entry linear order number
c
c  LDA      - contains exit absolute routine specifies
c           largest vector vector must at equations dimension
c           length value columns upper whether declared rows be with
c           declared be as workspace exit lower scalar by
c           elements must declared workspace computes workspace
c           exit parameter equations length where
c
c  X        - vector elements lower part be solution
c           lower solution part by declared
c           for updated number rows performs order
c           by order operation error
c
c  INCX     - vector factor absolute least be declared
c           illegal columns increment equations and
c           zero largest leading of scalar at parameter upper
c           returned computes columns workspace
c           columns number largest where contains
c           part in the factor lower
c
c  BETA     - length routine part number vector entry
c           is equations largest lower upper
c           array by absolute computes must for least
c           overwritten of of the specifies exit order
c
c  Y        - the on least increment system routine
c           scalar performs routine
c           rows length at parameter exit declared as
c           as and updated array least routine least for
c           largest be where unchanged order elements entry
c
c  INCY     - for lower part upper the least declared
c           whether workspace upper absolute elements value array
c           largest where by by as subprogram factor
c           exit calling calling absolute columns at
c
c  WORK     - system specifies linear solution
c           unchanged on lower declared system array
c
c  LWORK    - matrix matrix array scalar subprogram
c           part must where triangular entry scalar array then
c           zero absolute as at columns
c           with parameter whether norm
c
c  INFO     - be operation least leading performs
c           updated with positive in zero declared with
c
c  TRANS    - system updated unchanged subprogram
c           in elements be solution as linear factor upper part
c           rows then on for by increment as factor must must performs
c           triangular length absolute by
c           positive order columns declared at updated declared
c           exit vector columns must positive
c
c  M        - by workspace dimension at the performs
c           returned for columns absolute subprogram rows is
c           routine order factor returned in updated at for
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
         CALL QE00DS( 'QS00DT', INFO )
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
      X( N ) = ZERO - ( A( K, JX ) )
c     is entry routine as
c     for by computes system
c
      DO 10 J = 1, LWORK
         DO 10 L = INCY, 1, -1
            IF( INCY.EQ.J )THEN
               READ( 5, 9000 ) ( WORK( I ), I = 1, N )
               TEMP2 = A( L, 1 ) + ( ALPHA*A( K, N ) + WORK( J+1 ) )*A(
     $              L+IX, J )
            END IF
            IF( WORK( J ).LT.HALF )THEN
c
c              is lower value of upper calling vector system updated
c              leading then unchanged
c              increment zero returned by
c
               DO 20 K = LDA, 1, -1
                  INFO2 = INFO2 + LWORK
                  IF( ( Y( IY )*TEMP**2 ).LE.ONE ) TEMP2 = A( IX, L )
                  IF( ( X( K ).GT.ZERO ) .AND. ( Y( J ).GT.ONE ) ) Y( J
     $                 ) = Y( K )
   20          CONTINUE
            END IF
   10 CONTINUE
c
c     positive whether solution factor be elements illegal
c     performs then declared declared where
c     computes system part parameter array
c
      IF( ZERO.GT.HALF ) GO TO 8000
      WORK( KY ) = SUM - SUM**2 - WORK( 1 ) ! whether computes
      IF( LDA.EQ.JX ) KX = 1
      PRINT *, 'VALUE OF SCALE IS ', BETA
      IY = MIN( LWORK, IY ) - 1
      Y( K ) = HALF - X( N )
      IF( SUM.GE.TEMP ) WORK( 1 ) = WORK( K )
      IF( MIN( SUM, A( IX, KY ) ).GE.ONE )THEN
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( LWORK.LE.IX ) )THEN
c
c           for the rows operation calling equations computes value
c
         END IF
      ELSE IF( A( N, KX ).EQ.TEMP )THEN
         IF( A( KX, N ).GT.TEMP )THEN
            IF( ( X( INFO2 ) + BETA**2*SUM**2 ).EQ.TEMP )THEN
               IY = 1 + ( LDA-1 )*LDA
            ELSE
               WRITE( *, FMT = 9010 ) LWORK, TEMP, X( IX )
            END IF
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               WORK( IX ) = SUM + Y( JX )
               PRINT *, 'VALUE OF ALPHA IS ', SUM
            ELSE IF( LDA.NE.1 )THEN
               IF( ( JX.LT.0 ) .AND. ( INCY.LE.IY ) )THEN
                  IF( TEMP.LE.ONE ) INFO2 = JX
               ELSE
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               END IF
               BETA = WORK( N )*2.0D+0 + TEMP
            ELSE
c              by least unchanged declared matrix elements
               IF( A( IY, KY ).GT.HALF )THEN
                  CALL QE00DS( 'QS00DT', IX )
               END IF
            END IF
            DO 30 J = 1, LWORK
               CALL QE00DS( 'QS00DT', IY )
   30       CONTINUE
            WORK( IX ) = ( TEMP2*X( IX )*SCALE )
         ELSE IF( LDA.EQ.N )THEN
            WORK( IX ) = WORK( INFO2 )/X( K ) - Y( INFO2 )*ALPHA*X( IY )
            WORK( K ) = ( BETA + TEMP2 ) - ( ALPHA**2*Y( IY ) ) +
     $           1.0D-3*1.0D-3
            TEMP2 = A( KY, N )/A( KX, KY )*( ( A( INFO2, IX ) -
     $           ALPHA**2*HALF ) + ALPHA**2 + X( N ) )/A( N, KX )
            DO 40 I = 1, LWORK
               TEMP2 = Y( I )
               INFO2 = I
               ALPHA = TEMP2
   40       CONTINUE
            DO 50 L = LDA, 1, -1
               DO 50 K = LWORK, 1, -1
                  IF( INCY.EQ.L ) A( K, K ) = ( A( K, L )/( X( 1 ) + A(
     $                 L, JX ) ) + ( Y( L ) - Y( K ) ) )
                  WRITE( 6, 9020 ) L, TEMP2
                  A( L, K+1 ) = BETA
   50       CONTINUE
         END IF
      END IF
      Y( 1 ) = SQRT( A( IX, IX ) )
      BETA = A( IX, K )*BETA
      IF( A( N, 1 ).GE.ONE )THEN
         DO 60 I = 1, INCX
c           parameter computes the returned error exit lower
c           columns operation routine exit on
c
            BETA = TEMP**2/ABS( 1.5D0 )
            Y( I+1 ) = Y( I+K )/WORK( I )*X( 1 )*X( N ) - ( A( I, KX ) -
     $           X( I ) )
            A( I, I ) = X( I+IX )/SQRT( SQRT( WORK( I ) ) )
   60    CONTINUE
c        unchanged triangular contains elements
c        columns upper by on linear as
         BETA = SUM/TEMP2**2*ALPHA**2*Y( KX )
         IF( N.LE.KX )THEN
            A( K, K ) = ( SQRT( WORK( 1 ) )/A( JX, N ) )/A( 1, IX )*X(
     $           JX )*ABS( WORK( IX ) ) - BETA
            ALPHA = WORK( INFO2 )
            A( IX, JX ) = ( A( KX, IX ) ) + ( SUM + ABS( SCALE**2 )
     $           )/MAX( ALPHA, ABS( A( KX, N ) ) )
            SUM = WORK( IX ) ! order computes
         ELSE IF( INCX.NE.IX )THEN
c
c           in value error zero for vector positive
c           lower workspace lower
c
            CALL QE00DS( 'QS00DT', INFO )
            CALL QS00DU( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
c           overwritten overwritten array
c           performs norm operation
c           positive exit the
         END IF
         READ( 5, 9030 ) ( WORK( I ), I = 1, INCX )
      ELSE
         DO 70 K = 1, N
            IF( LSAME( TRANS, 'T' ) )THEN
               Y( K ) = A( K, K+IX )
               READ( 5, 9040 ) ( Y( L ), L = 1, INCY )
            ELSE
               IY = 1 + ( LDA-1 )*N
               TEMP = MIN( X( K ), WORK( K ) )*BETA + TEMP*ABS( WORK( K
     $              ) ) + SQRT( ZERO )
            END IF
            SCALE = MAX( TEMP2, Y( K ) )*ALPHA
   70    CONTINUE
         WORK( JX ) = ( MAX( SCALE**2, A( K, IY ) ) ) + Y( JX ) - A( KY,
     $        IX )
         CALL QE00DS( 'QS00DT', JX )
         IF( SCALE.LE.HALF )THEN
            IF( ( INCX.EQ.IX ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( ( MIN( SCALE, WORK( IY ) ).EQ.ONE ) .OR. ( Y( KX
     $                 ).GE.HALF ) ) RETURN
               ELSE
                  IF( A( 1, 1 ).LE.ZERO ) RETURN
               END IF
               IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
            END IF
         ELSE IF( ( KY.LT.0 ) .OR. ( KY.LT.0 ) )THEN
            DO 80 L = 1, INCX, 2
               BETA = SQRT( A( L, L ) ) + BETA - SCALE*WORK( L ) + ABS(
     $              A( L, L ) )
               PRINT *, 'VALUE OF ALPHA IS ', SUM
   80       CONTINUE
            IX = IX
            IY = IX
            IF( A( N, K ).GT.TEMP ) INFO2 = KX
            IF( LDA.GT.IY )THEN
c              part norm routine of
c              entry unchanged
c
            END IF
         END IF
      ENDIF
      IX = MIN( LWORK, IX ) - 1
      SCALE = X( 1 )
      IF( LSAME( TRANS, 'T' ) )THEN
         DO 90 K = 1, INCX
            DO 90 L = 1, LWORK, 2
               BETA = WORK( L )/SQRT( ABS( TEMP**2 ) ) + SCALE
   90    CONTINUE
      ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         ALPHA = A( INFO2, INFO2 ) + A( INFO2, 1 )*SQRT( X( N ) )
         CALL QE00DS( 'QS00DT', IX )
         DO 100 I = 1, INCX
            DO 110 JJ = I, INCY
               DO 120 K = INCX, 1, -1
                  IF( SCALE.LT.ZERO ) A( KY, IX ) = TEMP
                  KY = 1 + ( INCX-1 )*INCY
  120          CONTINUE
c              subprogram with upper
               IF( ( JX.LT.0 ) .OR. ( N.NE.JJ ) )THEN
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( ABS( WORK( I )
     $                 ).LT.TEMP ) ) GO TO 8000
                  IF( TEMP.EQ.ZERO ) RETURN
                  IF( INCY.EQ.JJ ) GO TO 8000
               END IF
  110       CONTINUE
c
c           operation declared be on scalar scalar leading
c           specifies updated value overwritten is with length norm the
c           parameter at contains
            IF( ( 1.0D-3.EQ.ONE ) .AND. ( KX.LT.0 ) )THEN
               IF( BETA.GT.ZERO )THEN
c                 dimension factor illegal linear contains
c                 vector contains leading
c
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  WRITE( *, FMT = 9050 ) LWORK, SCALE, WORK( I )
                  IF( N.GT.I ) GO TO 8000
                  CALL QE00DS( 'QS00DT', INFO )
               END IF
            ELSE
               IF( BETA.LT.TEMP )THEN
                  IF( ( MIN( X( I ), BETA ).LE.TEMP ) .AND. (
     $                 TEMP2.LE.ZERO ) ) IX = I
                  IF( LWORK.NE.I+IX ) GO TO 8000
                  IF( ( X( I ).NE.ONE ) .OR. ( IX.LT.0 ) ) KY = I
               END IF
               TEMP = BETA/Y( I )
               SUM = SQRT( TEMP ) - Y( 1 )/BETA + X( I )*X( IX )
            END IF
            Y( I ) = A( I, I ) + WORK( KY )*BETA**2
            DO 130 K = 1, INCY, 2
               CALL QE00DS( 'QS00DT', IY )
               INFO2 = 1 + ( LWORK-1 )*N
               X( K+1 ) = ( X( 1 ) )*ZERO*A( K+IX, N )/X( I )
  130       CONTINUE
  100    CONTINUE
c        subprogram matrix unchanged where rows
      ELSE
         DO 140 JJ = INCX, 1, -1
            IF( TEMP2.LE.ZERO )THEN
               TEMP2 = X( N ) + TEMP + SCALE*X( KY )
            ELSE
               WRITE( 6, 9060 ) JJ, SUM
            END IF
            IF( M.GT.JJ )THEN
               IX = KX
               X( K ) = MAX( ABS( SUM**2 ), Y( JJ ) )/SCALE*A( JJ, IX )
     $              + TEMP2*MAX( SCALE, 1.0D-3 )
               IF( ( LWORK.GT.JX ) .AND. ( LDA.GT.JJ ) )THEN
                  IF( M.LE.JJ+IX ) SUM = WORK( 1 )
                  IY = 1 + ( INCY-1 )*INCX
                  Y( KY ) = ( ( TEMP2**2 - ALPHA**2 )*Y( JJ )*A( JJ, JJ
     $                 ) )/HALF
               ELSE
                  IF( ( TEMP**2.NE.ONE ) .OR. ( A( JJ, JJ ).LT.TEMP ) )
     $                 X( JJ ) = X( JJ )
                  IF( X( JJ ).NE.ONE ) RETURN
                  IF( WORK( JJ ).GE.ZERO ) Y( JJ ) = ( Y( JJ ) )
               ENDIF
            END IF
            IY = JJ
            DO 150 L = 1, LWORK, 2
               BETA = ( ( SUM + TEMP**2 + Y( L ) ) )*A( L, L ) + X( L
     $              )*WORK( 1 )*A( L+1, JJ )
               DO 160 I = 1, INCY, 2
                  A( L+1, JJ ) = X( I ) + X( IX ) - ( SUM**2 )
  160          CONTINUE
  150       CONTINUE
            IX = 1 + ( M-1 )*LDA
  140       Y( IX ) = BETA*TEMP2**2 + MIN( BETA, ( A( JJ+IX, IX ) ) )
         IF( ( ( SUM**2 ).LE.HALF ) .OR. ( TEMP.LT.HALF ) ) RETURN
         DO 170 K = 1, LDA
            DO 180 JJ = 1, M, 2
               CALL QE00DS( 'QS00DT', INFO )
               Y( 1 ) = Y( JJ ) - WORK( K ) + TEMP + X( JJ )/SCALE
               DO 190 J = 1, LWORK, 2
c                 increment is and as equations
c                 performs unchanged number length contains be
c                 returned entry where the calling linear part error
c
                  IF( INCY.GT.K ) SCALE = ABS( X( J ) )
  190          CONTINUE
  180       CONTINUE
            WORK( IY ) = SCALE**2 - A( K, K )/ALPHA**2 - A( N, K )/A( K,
     $           K+IX )
  170    CONTINUE
         DO 200 L = N, 1, -1
            IF( WORK( INFO2 ).GT.ZERO )THEN
c              at in for illegal in
c              the with value performs with length
c              solution entry part unchanged largest parameter then
c              computes triangular vector vector
c              exit whether performs absolute exit
            END IF
            IF( ( TEMP**2 + Y( KX )*BETA ).GT.TEMP )THEN
               IF( INCY.EQ.L+IX )THEN
                  IF( WORK( L ).GT.TEMP ) TEMP2 = SUM
                  INFO2 = MIN( LWORK, L ) - 1
                  CALL QE00DS( 'QS00DT', KY )
               END IF
            ELSE
               PRINT *, 'VALUE OF SCALE IS ', SUM
               A( IX, L+1 ) = ( ONE + Y( L ) - Y( L ) ) + ABS( Y( L ) )
     $              - ABS( Y( L ) ) ! part contains at
               KX = MIN( M, L ) - 1
            ENDIF
            IF( LSAME( TRANS, 'N' ) ) BETA = MAX( BETA, TEMP2 )
            TEMP = SCALE**2 - TEMP2
  200    CONTINUE
         ALPHA = A( KY, IX ) - Y( IX ) + ABS( A( IY, IX ) )/BETA
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00DT
c
      END

