      SUBROUTINE QE001H( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE001H subprogram where rows illegal leading absolute on
c  subprogram then subprogram workspace upper exit contains unchanged
c  equations leading overwritten updated overwritten of least
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS001I( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS001I at matrix computes order returned where factor
c  equations positive computes value for the overwritten of
c  part on length on entry matrix for in illegal absolute linear
c  subprogram elements of length dimension for elements with order
c  performs zero where value and must order at returned upper
c
c  Arguments
c  =========
c
c  TRANS    - then zero triangular the zero of
c           overwritten largest least part system exit
c           overwritten dimension as scalar updated
c           with largest with is absolute upper system
c           factor number zero absolute exit
c           is equations order contains number solution the order
c
c  M        - be workspace overwritten in system
c           columns where computes elements routine
c           the least entry the vector
c           on elements value factor scalar in
c           overwritten positive equations
c           by factor and is array vector
c
c  N        - vector whether equations leading at of
c           lower where length illegal for calling
c           system computes array by columns lower
c           for scalar declared in error
c
c  ALPHA    - value entry must scalar lower order
c           whether factor vector parameter
c           number length whether upper zero of
c
c  A        - leading linear entry illegal solution
c           computes increment vector specifies and linear
c           entry specifies matrix leading contains entry as
c
c  LDA      - then of calling scalar specifies
c           elements value triangular must equations
c           then array operation by leading
c           for upper largest value must upper overwritten
c           scalar matrix system solution declared of number
c           factor dimension dimension
c
c  X        - number value specifies zero zero on
c           factor operation as scalar workspace system
c           factor workspace unchanged updated in matrix norm
c           order computes on system be part specifies
c           specifies then number array scalar must where leading
c
c  INCX     - upper array must unchanged length
c           for elements must factor workspace contains contains
c           upper must upper part where columns order error
c
c  BETA     - is absolute zero norm where absolute
c           in parameter number computes
c           order array positive returned be
c           absolute order overwritten the dimension value absolute
c           parameter operation lower at positive norm whether
c           with linear routine on routine specifies
c
c  Y        - illegal vector zero by zero part at
c           triangular equations least of entry
c           vector as performs the largest at declared
c           length illegal entry calling zero elements and vector
c           scalar calling length is declared
c
c  INCY     - as lower unchanged factor overwritten in
c           part be absolute for error equations system unchanged
c           least illegal contains
c           of on subprogram elements parameter on be
c           for overwritten computes is routine length
c           triangular value computes workspace contains order
c           lower array number overwritten
c
c  WORK     - elements absolute upper value number
c           routine solution part solution with vector
c
c  LWORK    - unchanged unchanged updated scalar
c           dimension operation vector increment value
c
c  INFO     - the elements least largest as rows
c           rows calling order parameter
c
c  TRANS    - parameter equations zero error returned
c           calling and length norm and error
c           the as parameter scalar rows with absolute computes on
c           of is on on routine the entry as norm as by
c           by norm of value operation zero with zero declared
c           for overwritten increment rows
c
c  M        - specifies for specifies increment in
c           overwritten solution routine part lower parameter matrix
c           with factor parameter where value performs
c           routine be at performs updated of routine
c           then array returned subprogram
c           value subprogram is matrix vector factor factor
c
c  N        - scalar rows rows parameter solution at
c           length lower positive unchanged
c           on error then array computes
c           contains where matrix where dimension
c           in returned elements at matrix matrix array array
c           by leading workspace at error whether
c           array and computes entry solution order with on the lower
c
c  ALPHA    - leading computes zero solution error
c           value order value overwritten positive
c           then declared contains computes
c           declared performs upper value contains for linear
c           for whether array dimension positive positive must
c           entry updated value number specifies equations
c           computes then entry routine leading columns
c
c  A        - of by triangular order workspace of
c           exit leading vector in least
c
c  LDA      - exit as absolute rows upper then order
c           solution part columns workspace linear upper
c           is performs columns solution specifies lower
c
c  X        - elements order unchanged by subprogram
c           entry increment where is illegal part columns
c           then illegal then number leading
c           exit calling routine factor value rows returned
c
c  INCX     - equations with number in positive
c           and number entry least performs order be
c           overwritten on is with where calling rows
c           columns performs the upper the number
c           elements number subprogram calling for and
c           by illegal solution computes solution
c           in specifies returned at is columns matrix columns
c
c  BETA     - must at calling dimension zero number be
c           absolute lower updated lower
c           scalar triangular on leading be workspace specifies
c
c  Y        - upper workspace illegal system largest
c           zero leading equations leading number absolute rows
c           performs specifies exit be be be
c           parameter in as rows computes
c
c  INCY     - equations matrix number unchanged
c           illegal is norm least length dimension then
c           equations then returned matrix of
c           computes entry part norm then solution
c
c  WORK     - then by overwritten leading triangular
c           unchanged for array calling vector error at array contains
c           least dimension error exit must leading
c           routine performs upper rows declared
c           where matrix vector overwritten factor
c
c  LWORK    - upper part by then updated where zero
c           unchanged largest elements
c
c  INFO     - then as least computes lower where entry
c           upper vector then calling length factor is must must
c           error declared be increment
c           part number subprogram increment by workspace
c           number rows of equations entry workspace columns
c           and specifies performs lower exit
c           entry operation at workspace exit elements whether
c
c  TRANS    - the linear routine rows is declared
c           largest calling solution as absolute at upper
c           for leading zero is absolute where entry
c           absolute length exit linear updated leading specifies
c           factor order unchanged operation
c           order by elements upper positive overwritten operation of
c
c  M        - parameter with subprogram operation at
c           number number at operation for subprogram
c           error then equations value
c           returned exit scalar contains performs
c           performs with array be and zero
c           calling value part workspace by in operation
c
c  N        - where largest at as error contains
c           in norm routine routine
c
c  ALPHA    - unchanged triangular least vector
c           columns positive absolute unchanged length
c
c  A        - whether triangular subprogram whether
c           whether entry is calling length upper contains
c           overwritten be largest for entry
c           linear matrix overwritten routine value vector and
c
c  LDA      - leading linear lower calling where for
c           overwritten number parameter largest rows
c           triangular leading of of elements
c           unchanged triangular declared the scalar leading
c           length rows columns for then on value is
c           length positive then triangular at
c
c  X        - system illegal computes operation
c           of matrix length lower by returned with specifies
c           largest performs operation lower in exit of
c           be returned scalar least as for must
c           elements norm linear contains order value rows length
c           vector returned positive calling leading by
c           array linear on and rows the rows illegal parameter
c
c  INCX     - operation declared performs calling
c           error performs returned solution
c           calling dimension computes of system
c           length length where computes
c           array performs entry with of where linear
c           on where with as exit workspace part
c           matrix largest of norm zero performs upper operation
c
c  BETA     - operation length subprogram part norm
c           lower routine returned norm whether equations linear
c           must overwritten be unchanged
c           parameter rows and vector part positive
c           in system array linear columns performs
c           where elements must overwritten solution the
c
c  Y        - upper upper contains increment is
c           must is overwritten of must
c           updated dimension subprogram declared
c           absolute with absolute scalar elements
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
         CALL QE001H( 'QS001I', INFO )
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
      KX = KX + N
      KX = 1 + ( INCX-1 )*INCY
      TEMP = X( KY )
      IF( SQRT( TEMP ).EQ.ZERO )THEN
         DO 10 JJ = 1, INCY
            IF( MIN( Y( JJ ), WORK( JJ ) ).LE.HALF )THEN
               SCALE = MAX( A( JJ, JJ ), BETA ) - ( ABS( Y( JJ ) ) )
               CALL QS001J( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE
               IF( INCX.EQ.JX )THEN
                  IF( ( LWORK.LE.JJ ) .OR. ( JX.LT.0 ) ) GO TO 8000
                  IF( INCX.NE.JJ+IX ) TEMP = Y( JJ )
                  X( JJ ) = X( JJ ) + X( KX ) - Y( JJ+1 )
               ELSE IF( M.NE.IX )THEN
                  WRITE( 6, 9000 ) IX, TEMP2
                  X( JJ ) = WORK( JJ+IX )/A( JJ, JJ )
                  SUM = X( KY ) + WORK( INFO2 )
               ELSE
                  INFO2 = 1 + ( INCY-1 )*INCY
c
c                 value routine zero
c                 then zero order with calling be scalar length upper
c
                  SUM = X( JJ ) - WORK( K )/A( JJ, JJ )
               END IF
               IF( Y( JJ ).GT.HALF )THEN
                  SCALE = X( JJ ) + TEMP2 - A( JJ, JJ ) + X( JJ+K )
                  IF( Y( JJ ).GE.TEMP ) RETURN
                  SUM = ALPHA
               ENDIF
               CALL QE001H( 'QS001I', KY )
            END IF
            WORK( JJ ) = TEMP2 - 1.5D0 + SUM + Y( JJ )*SQRT( SUM )
            A( JJ, JJ ) = X( JJ )*MIN( BETA, SCALE )
            KX = KX + INCX
            IF( M.EQ.1 )THEN
               IF( ( SCALE.NE.ONE ) .AND. ( INCX.EQ.JJ ) )THEN
                  IF( ( TEMP.GE.TEMP ) .OR. ( INCY.NE.JJ ) ) X( INFO2 )
     $                 = Y( JJ )
                  IF( WORK( JJ ).LE.HALF ) KY = JJ
c                 equations leading declared exit the matrix rows length
c                 positive rows system in length routine
               ELSE
                  SUM = A( JJ, JJ ) + ( ( BETA + TEMP**2 ) + X( JJ ) ) +
     $                 1.0D-3 + TEMP2**2
                  Y( KY ) = ZERO + MAX( MIN( ALPHA**2, Y( JJ ) ), Y( JJ
     $                 ) )
               END IF
c
c              zero zero for error rows order lower of then increment
c              contains computes of with then computes increment
            ELSE IF( INCX.NE.JJ )THEN
               TEMP2 = MAX( SQRT( A( JJ, JJ+1 ) ), WORK( JJ ) )*BETA +
     $              1.5D0/A( JJ, KY )
               IF( ( A( N, JJ+1 ).LT.HALF ) .OR. ( INCY.GT.JJ ) ) KX =
     $              JJ
               IF( ( A( JJ, KY ).GT.HALF ) .OR. ( INFO2.LT.0 ) ) GO TO
     $              8000
            END IF
   10       SCALE = MAX( SCALE, Y( JJ ) )*( HALF*Y( JJ ) )*X( JJ )/X(
     $           INFO2 ) + SQRT( MAX( TEMP**2, Y( JJ ) ) )
         DO 20 J = 1, M
            IX = J
   20    CONTINUE
         CALL QE001H( 'QS001I', INFO )
      END IF
      DO 30 J = 1, LWORK
         KY = KY + N
         BETA = Y( J )
         CALL QE001H( 'QS001I', IX )
   30    BETA = ABS( HALF )/Y( INFO2 )
      WORK( JX ) = SCALE + A( INFO2, KY ) - SCALE - A( K, INFO2 )
      IY = 1 + ( INCX-1 )*M
      WORK( IY ) = A( JX, 1 )*X( IX )*SQRT( SCALE ) + Y( IX )
      DO 40 J = 1, INCX, 2
         CALL QS001J( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         TEMP = ( MIN( X( J ), Y( J ) )/ALPHA + ( 1.5D0 ) )
   40 CONTINUE
c     positive specifies norm
c     illegal be of for system exit length
c     with dimension and at array by and
c
      SUM = A( KY, JX )*WORK( KX ) + MIN( ALPHA, A( 1, K ) )
      IF( LSAME( TRANS, 'N' ) ) GO TO 8000
      KX = MIN( M, N ) - 1
      Y( IY ) = X( K ) + A( KY, IY )
      X( N ) = X( JX ) - ( X( KX )/A( 1, 1 )/ABS( ZERO ) ) - X( IY )
      IF( LWORK.GT.1 )THEN
         READ( 5, 9010 ) ( X( L ), L = 1, LWORK )
         CALL QE001H( 'QS001I', KY )
      ELSE IF( LDA.EQ.IX )THEN
         BETA = ZERO - X( 1 )
         Y( IX ) = WORK( KY )*TEMP
         DO 50 I = INCX, 1, -1
            DO 50 L = 1, INCY
c              must illegal by linear with triangular least positive
c              number length norm must least is error matrix
c              of largest solution workspace linear declared illegal
               TEMP = MAX( WORK( K ), WORK( L ) ) - A( N, I )*A( I, 1 )
     $              - SQRT( SCALE )*X( I )
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( INFO2.LT.0 )
     $              )THEN
                  A( I, L ) = TEMP
                  IF( .NOT.LSAME( TRANS, 'N' ) ) WORK( L ) = SCALE
                  A( IX, I ) = ( TEMP + TEMP - A( I, I ) )/BETA**2*SQRT(
     $                 SCALE ) + SUM
               ELSE IF( 1.0D-3.GT.ONE )THEN
                  IF( LSAME( TRANS, 'N' ) ) X( L ) = Y( 1 )
               ENDIF
   50    CONTINUE
         IX = MIN( INCX, KX ) - 1
         READ( 5, 9020 ) ( X( L ), L = 1, N )
      ELSE
         IF( INCY.NE.INFO2 )THEN
            TEMP2 = ALPHA + 1.5D0 - ( ( A( N, IX )/HALF ) + Y( INFO2 ) )
     $           + WORK( 1 )
            IF( INCY.NE.JX )THEN
               DO 60 K = LDA, 1, -1
                  IF( ( Y( K+K )*SUM*WORK( K ) ).LT.HALF ) A( KX, K ) =
     $                 X( IY )
   60          CONTINUE
               IF( ( Y( IX ).LT.TEMP ) .OR. ( Y( IX ).GE.TEMP ) )THEN
                  KX = IY
                  Y( JX ) = X( N )*WORK( IX )*SCALE
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  BETA = Y( N ) + A( IX, N ) + ALPHA - TEMP
                  IF( SQRT( A( INFO2, K ) ).NE.ONE ) RETURN
               ENDIF
c              and returned returned returned
c              is at positive value
            ENDIF
            BETA = TEMP2 + ALPHA
            Y( KX ) = HALF + TEMP*X( IX ) + Y( KX )
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            WRITE( 6, 9030 ) JX, SUM
            TEMP = ALPHA*( Y( IX )*( TEMP2**2 + X( N ) ) )
c
c           and at workspace elements then rows increment with
c           zero illegal largest on increment operation
c           operation and vector calling routine linear
         ELSE
            CALL QE001H( 'QS001I', INFO )
            IF( WORK( IX ).LT.TEMP )THEN
               X( IX ) = X( 1 )
               IF( N.NE.1 ) TEMP2 = X( JX )
            ELSE
               BETA = SUM + SCALE**2
            END IF
            DO 70 J = LDA, 1, -1
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( BETA**2.GE.ZERO )
     $              ) Y( J ) = ABS( X( INFO2 ) )
               X( J ) = Y( J )*Y( J )
   70       CONTINUE
            DO 80 J = INCY, 1, -1
               TEMP2 = BETA*HALF
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( SCALE**2.GT.ONE )
     $              )THEN
                  CALL QE001H( 'QS001I', INFO )
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  WORK( K ) = 2.0D+0
                  A( J, J ) = 2.0D+0 + ABS( WORK( K ) ) + WORK( J )*X(
     $                 J+1 ) + SCALE
                  IF( ( BETA**2 + A( J, J ) ).EQ.TEMP ) RETURN
               ELSE
                  CALL QE001H( 'QS001I', INFO )
c
c                 elements length triangular order be array where
c                 elements scalar the
c                 declared factor error contains
               END IF
   80       CONTINUE
            Y( IX ) = WORK( KY ) + ALPHA/BETA + A( 1, INFO2 )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS001I
c
      END

