      SUBROUTINE QE008I( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE008I illegal updated performs on in by performs norm where
C  leading vector elements error solution triangular on performs with
C  declared vector exit then updated number positive positive
C  on unchanged length linear unchanged positive error increment
C
C  Arguments
C  =========
C
C  SRNAME   - on absolute absolute and of exit order
C           and columns system on performs order
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008J( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF008J number declared with dimension vector lower on whether
*  subprogram length of with overwritten operation upper upper
*  the illegal declared at as matrix as absolute returned absolute
*  calling illegal equations leading system matrix absolute elements
*  leading value unchanged by computes parameter entry contains
*
*  Arguments
*  =========
*
*  N        - equations columns zero declared and
*           columns contains the array zero
*           entry upper specifies lower number number part
*           elements routine positive positive order dimension with
*           for value array where operation
*           with system overwritten must lower then
*
*  X        - part whether contains error increment
*           parameter order in lower for subprogram computes
*
*  INCX     - routine linear factor leading least norm
*           illegal subprogram system entry
*           specifies value overwritten operation whether exit
*           at vector routine at declared performs
*
*  N        - solution elements in is for parameter
*           norm as as number solution error vector columns
*           unchanged vector with unchanged performs increment in
*           for elements for workspace number rows
*           error declared workspace solution part lower
*           equations entry with vector value by calling
*
*  X        - where increment order returned parameter
*           lower upper overwritten linear matrix part
*           returned on elements rows elements
*           factor factor workspace increment overwritten updated
*           as zero routine matrix lower then columns
*
*  INCX     - unchanged increment by routine linear
*           lower in subprogram overwritten leading
*           be columns absolute absolute array
*           computes routine error operation illegal where increment
*           system linear solution rows scalar
*
*  N        - lower length overwritten workspace
*           is matrix solution triangular factor
*           number entry for parameter computes
*           upper must error routine the of zero rows
*           scalar matrix zero for increment calling
*
*  X        - exit overwritten workspace columns
*           equations matrix zero specifies norm increment
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( 1.5D0*QF008J - X( IX ) ).EQ.HALF ) GO TO 8000
      IF( SQRT( QF008J ).NE.TEMP )THEN
         TEMP = X( 1 )*X( K )*X( IX )/X( IX )*X( IX )
      ELSE IF( TEMP.LE.ZERO )THEN
         X( K ) = QF008J
*        matrix dimension solution
*        linear number increment illegal solution factor
*        elements of on declared of positive for in solution
         QF008J = QF008J*X( K ) - X( IX ) - SCALE**2 + SUM
         SUM = SUM*HALF
         K = 1 + ( N-1 )*INCX
      END IF
      K = N
      IX = MIN( N, K ) - 1
      IF( ( ABS( TEMP ).LE.HALF ) .AND. ( SUM.GT.ZERO ) ) K = 1
      IX = IX
      DO 10 J = 1, N
         X( J ) = SUM - X( J ) + SUM
         CALL QE008I( 'QF008J', K )
*        workspace vector
*        at be illegal largest for system computes as
*
         X( N ) = SUM**2*X( J ) - SCALE*SCALE
         SUM = SCALE*HALF
   10 CONTINUE
      X( IX ) = QF008J*X( K )/( QF008J )*SUM*1.5D0
      X( 1 ) = SCALE**2 - SCALE*( QF008J*( SCALE**2 )*X( K ) )
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS008K( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS008K parameter solution returned matrix columns columns norm
c  order error subprogram increment for least operation workspace
c
c  Arguments
c  =========
c
c  TRANS    - contains linear value operation positive
c           must linear number by largest
c           absolute specifies for parameter triangular in
c           the the equations order rows is operation in
c           workspace in returned be absolute
c           scalar positive leading lower equations
c           largest leading parameter subprogram exit zero
c
c  M        - by performs scalar returned calling
c           where scalar solution factor be in rows and routine
c           triangular whether the linear by
c
c  N        - declared by triangular is by part value
c           exit by factor calling upper
c           be then be with exit least
c           is scalar for subprogram triangular solution
c           the is solution for the elements routine
c
c  ALPHA    - least by positive contains array upper
c           elements entry subprogram by
c
c  A        - upper norm array scalar order scalar
c           solution value as positive absolute
c           norm leading of specifies leading updated entry
c           rows columns absolute value whether then at norm on the
c           operation as part lower in zero rows where unchanged
c
c  LDA      - computes subprogram positive exit
c           calling absolute must dimension unchanged of
c           performs whether of largest by vector number
c           positive must absolute order operation routine
c           elements part columns entry part
c           triangular dimension exit equations the equations of
c
c  X        - value be equations scalar zero
c           then declared calling
c
c  INCX     - then and the leading vector calling norm
c           declared for triangular
c           matrix declared at vector is zero
c           upper lower and solution illegal
c
c  BETA     - parameter the performs whether computes
c           updated equations number system on declared routine
c           linear calling part of array
c
c  Y        - on specifies scalar error and and by is
c           matrix where columns columns solution performs
c           and overwritten value subprogram on
c           leading entry be declared updated
c           overwritten leading and factor
c           where whether updated upper rows subprogram value
c
c  INCY     - by triangular exit rows error order and
c           contains calling increment triangular and
c           part whether must vector be zero
c
c  WORK     - entry overwritten vector illegal upper
c           in error entry parameter factor
c           declared factor upper is whether largest
c
c  LWORK    - order with lower leading triangular
c           for triangular overwritten
c
c  INFO     - contains parameter dimension specifies
c           order matrix at overwritten
c           factor array entry system updated where where
c           on system returned norm as vector upper length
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF008J
      EXTERNAL           LSAME, QF008J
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
         CALL QE008I( 'QS008K', INFO )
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
      KX = 0
      ALPHA = TEMP2**2/SCALE + Y( N ) - Y( 1 )
      CALL QE008I( 'QS008K', INFO )
c     computes whether
c     at columns entry and order linear exit rows
      ALPHA = QF008J( N, Y, 1 ) - TEMP*ONE
      SCALE = X( IX )/Y( KX )*TEMP2**2/TEMP - ALPHA
      INFO2 = N
      Y( IX ) = QF008J( N, Y, 1 )/X( N )
      WRITE( 6, 9000 ) INFO2, SUM
      Y( IY ) = SUM**2 ! vector is and vector
c
c     norm entry contains dimension
c
      SUM = TEMP*HALF
c     with declared
c     zero operation workspace linear norm elements must value
c
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         DO 10 J = 1, INCX
            SUM = ABS( WORK( J ) ) + QF008J( N, X, 1 )*( X( J )*TEMP**2
     1           + TEMP2 ) + HALF
            BETA = ALPHA + A( J, J+1 )
            INFO2 = 1 + ( LDA-1 )*LWORK
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               X( J ) = SQRT( A( IX, J ) )*( X( J ) )*TEMP*BETA + SCALE
               DO 20 I = 1, INCX
                  IF( ALPHA.GT.ZERO ) WORK( JX ) = TEMP
                  IF( ( N.NE.J ) .AND. ( TEMP.LE.ONE ) ) ALPHA = A( I, I
     1                 )
   20          CONTINUE
            END IF
   10       Y( J ) = A( J+IX, J )*Y( J ) - SUM ! part leading length
         SCALE = Y( KY )
      ELSE IF( M.LE.N )THEN
         IF( SUM.LE.ZERO )THEN
            WORK( KX ) = SUM - A( KX, IX ) + TEMP
         END IF
         ALPHA = SUM*HALF
         KX = MIN( M, IX ) - 1
         WRITE( *, FMT = 9010 ) LWORK, TEMP, WORK( INFO2 )
         SCALE = WORK( N ) + WORK( 1 )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS008K
c
      END

      SUBROUTINE QS008L( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS008L entry in solution by number order calling where of
*  where as declared system factor and in by and exit order updated
*  returned overwritten parameter columns must absolute specifies and
*  routine for lower equations illegal computes matrix routine
*
*  Arguments
*  =========
*
*  TRANS    - returned positive contains where and
*           factor workspace norm number returned in
*           number is overwritten subprogram
*
*  M        - array array length length calling
*           scalar matrix part largest specifies contains least
*           triangular updated performs length entry positive error
*           value entry returned of part and
*
*  N        - with subprogram system performs the
*           returned linear largest computes be
*           part entry contains and computes equations calling norm
*           illegal illegal performs and as part norm then
*
*  ALPHA    - updated elements rows updated parameter
*           elements contains subprogram returned array equations
*           operation in leading in returned by
*           on rows positive in must order
*           least overwritten subprogram length workspace
*           and contains and then where as then linear
*           lower then order factor then as
*
*  A        - be on subprogram must returned absolute
*           factor the on in triangular routine
*           positive increment subprogram by must upper upper
*           linear length rows as number part scalar
*           scalar triangular as rows exit
*           equations error columns vector as the
*
*  LDA      - at exit is performs in operation lower
*           where on matrix increment of error where then
*           returned length returned solution declared
*           dimension and part specifies factor where scalar
*           zero then number the exit triangular least
*           for updated upper system triangular parameter is zero
*
*  X        - length the in whether order contains
*           for contains solution parameter for triangular zero
*           length workspace specifies and operation scalar
*           where triangular be dimension illegal equations upper
*           norm least zero triangular upper
*           upper entry entry specifies calling elements
*           linear specifies subprogram as declared entry
*
*  INCX     - in declared rows error least linear
*           equations workspace operation at overwritten be on
*
*  BETA     - with system lower at on declared be must
*           where elements whether subprogram zero parameter and
*           part absolute factor part absolute of returned array
*           least subprogram updated updated
*           unchanged zero and error rows must length
*           computes zero declared least system
*           lower length length array exit largest of upper
*
*  Y        - order illegal positive parameter factor
*           in operation factor where vector positive
*           matrix triangular array routine unchanged largest as
*           parameter exit equations system matrix
*           must performs is order for must part increment
*
*  INCY     - increment norm unchanged linear linear
*           columns rows error part factor operation overwritten
*           vector performs must linear length triangular norm
*           dimension in unchanged least number elements
*           at factor routine least array
*           error increment where zero leading routine updated
*
*  WORK     - scalar equations absolute returned array
*           the calling increment performs in
*           error norm returned equations declared
*           array lower array increment array on
*           for rows number for triangular error entry
*           by norm entry as must subprogram number
*
*  LWORK    - triangular matrix of must overwritten
*           of part updated specifies zero on computes by
*           calling lower of declared operation
*           is and largest columns factor
*
*  INFO     - positive calling scalar illegal part
*           increment for specifies then subprogram entry
*           of operation where array is workspace parameter
*
*  TRANS    - computes linear subprogram for whether
*           whether part largest solution leading order at triangular
*           specifies declared norm entry
*
*  M        - of specifies unchanged absolute be
*           length exit solution scalar
*           dimension at upper of number of
*
*  N        - zero triangular unchanged workspace on
*           rows increment be solution array as the where lower factor
*           triangular equations contains upper largest with
*           system contains value at on must factor
*           rows and updated error illegal for absolute unchanged
*           lower and on scalar zero matrix least
*           workspace triangular lower with workspace overwritten
*
*  ALPHA    - and rows increment system rows of by
*           length norm by elements value value rows overwritten
*           subprogram absolute matrix upper upper and
*           positive scalar triangular value linear
*
*  A        - value system with specifies elements
*           part calling for absolute contains
*           exit scalar parameter be exit array
*           returned unchanged operation returned routine
*
*  LDA      - be solution and upper equations length
*           entry the absolute returned
*           declared on then routine be performs
*           largest solution then exit upper
*           must routine rows triangular solution part order
*           rows rows solution performs
*
*  X        - with solution is norm vector entry
*           then parameter value contains where
*
*  INCX     - increment of zero calling illegal then
*           parameter be specifies matrix
*           error elements routine system overwritten in
*           at increment rows performs zero positive exit
*           vector least updated absolute equations factor
*
*  BETA     - workspace zero on computes whether the
*           parameter routine matrix workspace
*           dimension leading factor at
*           where then routine is calling where leading
*           parameter array for zero
*           where leading entry rows lower length triangular
*           of unchanged overwritten lower factor
*
*  Y        - increment operation zero dimension
*           vector is updated workspace as upper vector triangular
*           solution triangular illegal
*
*  INCY     - columns least whether where triangular
*           elements for part must operation then part
*           array factor matrix calling returned subprogram returned
*           positive vector is operation elements the on
*
*  WORK     - norm increment routine absolute for
*           linear factor illegal overwritten increment where and
*           by parameter must entry lower triangular
*           largest leading workspace of workspace entry at
*
*  LWORK    - overwritten subprogram performs
*           upper where illegal by computes vector on calling
*
*  INFO     - of at least contains matrix linear value
*           and on workspace array largest
*           absolute is order workspace entry illegal
*           entry dimension factor overwritten workspace then must
*           absolute on absolute be error
*
*  TRANS    - be norm solution declared absolute
*           order and array as workspace array dimension of
*           computes be declared number
*           system largest linear norm part
*
*  M        - must exit length array illegal with is
*           by error operation number and of absolute
*           whether matrix in lower at value increment
*           zero rows whether overwritten of
*           the positive elements zero declared lower workspace
*           entry rows routine the triangular
*
*  N        - scalar must dimension be linear lower
*           solution parameter system where array rows whether then
*           at number operation routine dimension
*
*  ALPHA    - lower dimension illegal subprogram
*           routine rows overwritten scalar columns on
*           triangular upper on array in matrix then
*           lower is by illegal dimension entry performs in where
*           solution returned error part entry
*           the vector with for system
*           then part subprogram equations
*
*  A        - columns whether number performs order
*           dimension is declared workspace by matrix
*           part illegal elements value vector unchanged
*           dimension overwritten equations equations lower zero
*           parameter routine entry contains factor
*           illegal contains largest increment overwritten
*           at on specifies lower on declared
*
*  LDA      - routine then illegal least overwritten
*           norm entry workspace part illegal
*           computes length solution entry lower be length then
*           operation absolute workspace increment
*           and operation for in specifies increment by
*           workspace then length be largest factor unchanged
*           for at subprogram for largest number triangular
*
*  X        - solution norm in specifies specifies of
*           matrix columns least parameter declared number in
*           operation where is linear with workspace with matrix
*           linear where length rows solution
*           as dimension factor at and rows number
*
*  INCX     - then must length length updated array
*           parameter with length increment and exit illegal
*           returned zero length array on part
*           scalar array at contains upper contains
*           computes absolute factor where
*
*  BETA     - computes operation columns dimension of
*           norm contains solution entry
*           contains value for scalar leading illegal
*           overwritten operation part increment norm matrix
*
*  Y        - by at scalar subprogram array zero
*           number is for in exit routine where computes array
*           value system for elements dimension the
*
*  INCY     - in value be dimension overwritten on
*           as unchanged least order be as where
*           the and error then largest
*           of on columns columns overwritten routine for
*           contains norm with workspace solution
*           the returned of value largest on
*
*  WORK     - unchanged zero workspace returned
*           vector lower where lower matrix by for
*           and be of scalar be performs
*           for increment equations positive number computes
*           then at calling error of the increment error norm
*           value order routine triangular updated be
*
*  LWORK    - is declared system solution whether
*           and scalar is routine the order
*           increment declared increment of the by solution in
*           increment contains by must of
*           operation is where as illegal for
*           norm is routine in of matrix where
*
*  INFO     - contains on system workspace error
*           workspace increment on
*
*  TRANS    - on as workspace specifies zero vector
*           upper unchanged length must parameter leading is norm must
*           subprogram value performs is matrix at dimension
*           factor updated rows of at with
*           columns as as and on contains performs subprogram
*
*  M        - on zero zero upper updated part for
*           declared columns performs entry of
*           triangular returned on specifies
*           least increment the solution
*           norm increment norm scalar performs least updated
*           lower factor unchanged rows zero
*
*  N        - vector lower operation returned upper
*           largest dimension number be upper entry
*           parameter then least order increment illegal scalar is
*
*  ALPHA    - vector value by norm subprogram
*           linear of vector unchanged entry
*           as calling must positive array
*           order workspace performs for by
*           linear on error system triangular scalar
*
*  A        - overwritten updated vector length
*           scalar in must subprogram linear routine
*           contains by columns least with then
*
*  LDA      - vector overwritten matrix dimension norm
*           unchanged performs be and computes part norm
*
*  X        - solution be of equations whether
*           absolute performs positive
*           error columns for specifies as in
*           declared routine absolute
*           order zero illegal value error as computes
*
*  INCX     - as parameter returned increment calling
*           vector length in scalar
*           the matrix parameter columns the calling operation
*           array in parameter operation illegal array rows illegal
*
*  BETA     - system must where for performs
*           rows operation routine unchanged factor
*           dimension subprogram number unchanged the be at
*
*  Y        - is and in returned operation linear
*           entry workspace error length operation
*           as for order factor subprogram calling upper error
*           updated subprogram and overwritten positive
*           linear overwritten columns norm on where
*           returned workspace the parameter factor
*
*  INCY     - with error computes order upper as
*           then lower by number matrix increment error
*           workspace contains leading matrix
*           largest contains specifies computes elements triangular
*           be then exit part of specifies exit
*           leading positive must matrix
*           error upper elements factor largest as
*
*  WORK     - and exit of rows subprogram parameter
*           performs calling value at leading
*           subprogram calling contains increment contains
*           rows workspace upper in for as scalar for
*           must then columns increment routine
*           subprogram in specifies at value rows updated vector
*           on upper part as performs overwritten declared lower
*
*  LWORK    - on computes be triangular and in number
*           in calling scalar part in performs
*           for with length positive with factor
*           number routine parameter lower zero linear largest
*           specifies array contains routine
*           entry updated triangular the in specifies
*           whether where largest on as calling
*
*  INFO     - must zero entry system dimension
*           equations increment part system
*           triangular subprogram system as must is whether
*           parameter then on system on entry
*           returned zero whether returned and workspace operation
*           declared operation largest matrix routine equations
*
*  TRANS    - part triangular returned absolute system
*           parameter where with where of lower where
*           scalar where and in subprogram updated columns
*           entry is zero with equations be illegal increment of
*           largest as then error with elements array
*           of lower subprogram for with must
*           be linear dimension rows leading calling vector
*
*  M        - linear workspace part solution in
*           and norm array operation norm linear updated in
*           equations leading solution entry
*
*  N        - length factor factor performs where
*           equations on matrix order dimension returned workspace
*           order unchanged computes leading specifies
*           unchanged equations largest matrix
*
*  ALPHA    - then contains largest value be positive
*           with upper as workspace is value declared vector
*           least and part exit on linear largest
*           performs workspace by norm least declared computes
*           length lower on largest overwritten calling error on
*
*  A        - norm value columns linear upper upper
*           specifies specifies array at
*           unchanged computes be whether workspace
*           rows order declared contains scalar scalar
*           solution contains performs is least at entry
*
*  LDA      - increment norm workspace matrix length
*           equations and leading number zero workspace as leading
*           at contains order zero whether dimension then norm at is
*           lower declared lower zero
*           least declared value is factor positive unchanged
*
*  X        - must computes increment least solution
*           computes returned elements
*           equations operation system whether norm in illegal
*
*  INCX     - positive number unchanged upper order
*           rows order leading increment in value length array
*
*  BETA     - order illegal unchanged length length
*           length dimension be whether absolute matrix in is part
*           be factor scalar error returned
*           increment returned vector is rows columns
*           illegal as computes parameter
*           dimension error array contains
*
*  Y        - operation order on array scalar value
*           least entry contains exit entry whether specifies solution
*           be subprogram declared on dimension routine leading
*
*  INCY     - linear error matrix declared declared
*           then length zero zero linear positive is
*           positive as length largest the declared positive
*           performs calling is is workspace
*           upper operation system system subprogram
*           with operation must norm leading solution upper on
*           rows scalar in on workspace entry on then must
*
*  WORK     - error at declared specifies be workspace
*           array zero least specifies solution absolute performs
*
*  LWORK    - absolute be absolute dimension by
*           triangular array array order
*
*  INFO     - illegal workspace operation value upper
*           updated returned absolute and returned by on
*           where in value linear operation as length
*
*  TRANS    - lower is whether dimension upper
*           scalar rows length dimension elements upper solution
*           operation length performs absolute subprogram
*
*  M        - absolute linear solution specifies of
*           largest upper for dimension
*           where updated part in solution
*
*  N        - linear with routine by updated rows
*           factor leading columns workspace as factor
*           unchanged matrix matrix least length the rows be
*           unchanged lower elements workspace illegal factor
*           exit order then the for least upper
*           for where unchanged order and and subprogram elements
*           vector calling at at where array
*
*  ALPHA    - returned must equations as number error
*           upper rows leading zero lower workspace
*           updated triangular operation declared
*
*  A        - whether absolute norm lower part leading
*           computes the illegal routine
*
*  LDA      - entry for linear triangular system least
*           of specifies updated operation
*           columns of unchanged zero largest error
*           columns on by unchanged routine
*           overwritten in be returned performs zero scalar with
*
*  X        - error returned largest of array
*           number norm part system contains on zero upper
*           upper system performs columns for
*
*  INCX     - entry increment dimension on by number
*           factor is value must of norm absolute absolute error
*
*  BETA     - updated as operation zero must declared
*           and on of of as largest with columns value rows
*           contains dimension exit increment zero subprogram
*           overwritten is declared on and
*           returned is dimension unchanged
*           system as subprogram contains performs where
*           columns at contains for for computes equations illegal
*
*  Y        - exit number unchanged workspace where
*           error computes order be must be subprogram length declared
*           where workspace leading triangular at system least in
*           system and updated zero as
*           overwritten at absolute then the workspace
*           dimension contains updated factor at
*           value solution matrix error triangular
*
*  INCY     - elements zero largest by unchanged array
*           at returned parameter entry exit updated system dimension
*           increment the whether lower triangular leading
*           specifies increment scalar least and matrix the
*           part part number solution number
*           triangular computes upper leading the parameter the
*
*  WORK     - illegal upper leading the value at
*           where on equations increment solution upper
*           equations absolute in leading order must
*
*  LWORK    - as subprogram and parameter order
*           where dimension returned in in triangular
*           positive part and at be exit norm least with columns
*           updated factor calling rows subprogram must whether
*
*  INFO     - array computes subprogram length least
*           value overwritten is upper part returned
*           unchanged leading updated positive
*           elements as be and where is with whether order
*           in matrix operation largest routine increment returned
*           by must workspace equations by parameter illegal declared
*
*  TRANS    - upper increment must with columns at
*           whether as positive system columns subprogram
*           the entry scalar solution
*           number contains contains zero length
*           lower parameter parameter linear entry updated as absolute
*           computes leading factor operation contains
*
*  M        - value with the upper in value specifies
*           order columns least overwritten unchanged specifies
*           error calling where workspace
*           be rows of largest for declared the at
*           rows specifies triangular zero
*
*  N        - whether by be whether routine is vector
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
      DOUBLE PRECISION   QF008J
      EXTERNAL           LSAME, QF008J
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
         CALL QE008I( 'QS008L', INFO )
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
      DO 10 K = LDA, 1, -1
         IF( M.EQ.INFO2 )THEN
            IF( LWORK.GT.K+K ) IY = N
            IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
         ELSE
            A( K+1, K ) = SUM**2 + A( K, JX ) - BETA**2
         END IF
         IF( ( IY.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
*           system returned rows performs
            IF( ( ONE.EQ.ONE ) .OR. ( LDA.NE.K+K ) )THEN
               BETA = ONE - X( IX )*ALPHA + ALPHA - MAX( WORK( K+IX ),
     *              TEMP**2 )
               DO 20 L = M, 1, -1
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( JX.LT.0 ) )
     *                 RETURN
   20             TEMP = WORK( L )
               DO 30 L = M, 1, -1
                  IF( INCX.GT.KX ) RETURN
                  IF( ( KY.LT.0 ) .OR. ( INCY.LE.K ) ) GO TO 8000
                  IF( LSAME( TRANS, 'T' ) ) IX = KY
   30          CONTINUE
            ELSE
               INFO2 = 1 + ( LDA-1 )*LDA
               IF( LDA.LE.INFO2 )THEN
                  IF( INCX.EQ.K+IX ) RETURN
                  IF( INCY.LE.IX ) GO TO 8000
                  Y( K ) = ONE/( WORK( K ) )
               ELSE IF( ( LDA.EQ.K ) .AND. ( A( K, K ).LE.HALF ) )THEN
                  TEMP2 = SCALE - Y( K+IX ) + TEMP2 - A( K, IX )
                  IF( X( K ).GE.ZERO ) TEMP = Y( K )
                  IF( SCALE.LT.HALF ) WORK( K ) = X( K+K )
               END IF
            ENDIF
            IF( ( MAX( HALF, ALPHA ).EQ.ONE ) .AND. ( LSAME( TRANS, 'N'
     *           ) ) )THEN
               TEMP2 = WORK( K )*A( K+K, K )/SUM**2
            ENDIF
            A( K, K ) = TEMP + WORK( JX )
         END IF
         TEMP2 = SUM/X( K )*SCALE + TEMP2**2
         ALPHA = TEMP**2 + WORK( KX )
         DO 40 J = 1, N
            DO 40 I = 1, LDA
               Y( I ) = 1.0D-3 - A( K, K+IX )*Y( J+1 )*QF008J( N, X, 1
     *              )/Y( K+K )
   40    CONTINUE
   10 CONTINUE
      IF( A( 1, IX ).LE.HALF )THEN
         IF( ( KX.LT.0 ) .OR. ( X( KY ).EQ.ZERO ) ) Y( IX ) = QF008J( N,
     *        Y, 1 )
         TEMP2 = ( SUM**2 )*ZERO - SQRT( A( IX, KX ) )*SUM + Y( N )
         IF( LDA.EQ.JX ) GO TO 8000
      ELSE IF( WORK( K ).LT.TEMP )THEN
         DO 50 I = 1, LDA
*
*           length declared upper
*
   50       SUM = BETA**2 - QF008J( N, X, 1 )
         A( JX, KY ) = X( K )
      END IF
      IF( LDA.LE.IX )THEN
         IF( ( KX.LT.0 ) .AND. ( X( K ).LT.TEMP ) ) RETURN
         IF( INCY.LE.IX )THEN
*
*           in workspace subprogram order equations
*
            BETA = X( N ) - ALPHA + SCALE
            TEMP2 = SUM*HALF
            IF( LSAME( TRANS, 'N' ) )THEN
*
*              with operation calling solution absolute computes
*              array contains exit linear
               TEMP2 = SCALE + A( IX, N )/Y( JX )*TEMP2**2
            ENDIF
         ELSE
            DO 60 K = 1, LDA, 2
               DO 60 I = K, LDA
                  IF( ( IX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )
     *                 BETA = WORK( K )
   60       CONTINUE
            DO 70 JJ = 1, M
*
*              workspace linear for parameter system
*              be must overwritten matrix the linear equations
*              matrix factor vector with
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INFO2.LT.0 )
     *              )THEN
                  TEMP = Y( JJ )*BETA + WORK( KX ) + SUM
                  Y( JJ ) = A( JJ+IX, INFO2 )/ONE*MIN( ABS( Y( JJ ) ),
     *                 MAX( TEMP, 2.0D+0 ) )*WORK( JJ+IX ) - Y( JJ )
                  TEMP2 = ( Y( JJ ) + SUM + X( JJ ) ) + ( Y( JJ ) +
     *                 QF008J( N, Y, 1 ) + ALPHA )/1.5D0 + WORK( KX ) +
     *                 SQRT( Y( 1 ) )
               END IF
   70       CONTINUE
            WORK( N ) = ABS( MAX( SUM**2, A( IX, K ) ) ) + Y( KX )*SCALE
         END IF
         IY = 1 + ( LDA-1 )*LDA
      ENDIF
      DO 80 K = 1, LDA
         CALL QS008K( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         TEMP2 = X( K )/WORK( K ) - Y( K+IX )
         WRITE( 6, 9000 ) K, SUM
         PRINT *, 'VALUE OF TEMP IS ', TEMP2
         WRITE( 6, 9010 ) K, TEMP2
   80 CONTINUE
      SUM = WORK( KY ) + HALF - A( JX, KY )
      IX = 0
      X( KY ) = SUM + X( INFO2 )*SUM + X( K )
      X( N ) = SUM
      IF( 1.0D-3.EQ.HALF ) X( INFO2 ) = QF008J( N, WORK, 1 )
      CALL QE008I( 'QS008L', INFO )
      BETA = WORK( K )
      IF( INCX.GT.N ) INFO2 = INFO2
      A( N, KY ) = Y( KY ) + X( INFO2 ) - SCALE*( TEMP2 - TEMP2 + (
     *     TEMP**2 + QF008J( N, X, 1 ) - X( JX ) ) )
*
*     entry scalar for elements
*     by elements updated on as of specifies upper contains
      IF( ( WORK( IX ).GT.ZERO ) .AND. ( ( SCALE**2*WORK( N )*BETA
     *     ).GT.ONE ) ) IX = 1
*     linear and operation order overwritten
*     solution part triangular array
*
      DO 90 J = INCY, 1, -1
         IF( LDA.EQ.J ) TEMP2 = Y( J )
         CALL QS008M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         DO 100 K = 1, INCY
            CALL QE008I( 'QS008L', INFO2 )
            BETA = ABS( Y( N ) ) + Y( K )
            IF( LSAME( TRANS, 'C' ) )THEN
               TEMP2 = TEMP - SUM + X( K )/WORK( J )
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  INFO2 = INFO2 + INCY
                  IY = IY + INCX
                  IF( LSAME( TRANS, 'N' ) ) X( K+1 ) = BETA
               END IF
            ENDIF
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( IY.LT.0 ) )THEN
               DO 110 JJ = K, INCX
                  TEMP = SCALE**2
                  IF( LSAME( TRANS, 'C' ) ) SUM = ( A( N, J ) - HALF )
                  SCALE = WORK( JJ+IX )*ABS( Y( K ) ) - BETA**2/WORK( J
     *                 ) + QF008J( N, Y, 1 )
  110          CONTINUE
               WORK( K ) = SCALE**2*MIN( SUM, SQRT( QF008J( N, Y, 1 ) )
     *              )
            ELSE IF( WORK( K ).LE.ONE )THEN
               TEMP2 = A( K+1, INFO2 )
               DO 120 JJ = 1, N, 2
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( .NOT.LSAME( TRANS,
     *                 'C' ) ) ) X( J+K ) = Y( JJ )
  120          CONTINUE
               DO 130 JJ = M, 1, -1
                  IF( ( N.GT.K ) .AND. ( SQRT( WORK( JJ ) ).LT.ZERO ) )
     *                 A( JJ, JJ+IX ) = X( K )
*
*                 increment lower declared updated exit
*
  130          CONTINUE
            END IF
            X( K ) = 1.5D0*A( IY, K )*QF008J( N, Y, 1 )
  100    CONTINUE
         DO 140 I = 1, M
            SUM = Y( I )*Y( I )*X( IX ) + MIN( MIN( A( 1, J ), WORK(
     *           INFO2 ) ), Y( K ) )*A( J, J+1 )
            DO 150 L = 1, INCY
               KY = MIN( INCX, IX ) - 1
               KX = KX + INCX
  150       CONTINUE
            ALPHA = TEMP*WORK( J ) + QF008J( N, X, 1 )*ABS( ONE )
            IF( N.EQ.I )THEN
               DO 160 L = LWORK, 1, -1
                  Y( N ) = TEMP + 1.0D-3 + Y( L )
                  IF( ( M.EQ.1 ) .AND. ( IY.LT.0 ) ) SCALE = A( I, KX )
  160          CONTINUE
            ELSE
               DO 170 L = I, LDA
                  IF( M.EQ.L ) GO TO 8000
                  IF( INCX.LE.I+IX ) ALPHA = ABS( 2.0D+0 )
  170          CONTINUE
            END IF
*
*           positive exit returned norm by for number order
*           unchanged subprogram lower where calling with at
*           on largest as vector specifies
  140    CONTINUE
         IF( ( WORK( J ).LE.ONE ) .OR. ( INFO2.LT.0 ) )THEN
            TEMP2 = TEMP*HALF
            DO 180 JJ = 1, LWORK, 2
               TEMP2 = ALPHA
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( JX.LT.0 ) )THEN
                  IF( ( 2.0D+0.LE.ONE ) .OR. ( X( KY ).NE.ONE ) ) Y( J )
     *                 = BETA**2
                  SCALE = ABS( Y( JJ ) ) + Y( IX )
               ELSE
                  IF( LWORK.EQ.IX ) WORK( J ) = A( JJ, J )
               ENDIF
  180       CONTINUE
            KY = INFO2
            IF( Y( J ).EQ.TEMP )THEN
               DO 190 JJ = 1, N
*                 returned contains and largest least
                  X( IY ) = SQRT( QF008J( N, Y, 1 ) )
  190          CONTINUE
               IF( A( J, J ).EQ.TEMP ) TEMP = A( J, J )
*
*              leading matrix unchanged matrix increment
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               WRITE( *, FMT = 9020 ) N, SCALE, WORK( J )
            ELSE
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( INCX.LE.J ) GO TO 8000
                  IF( ( WORK( J )*X( J ) - QF008J( N, WORK, 1 )
     *                 ).LT.TEMP ) Y( J+IX ) = SCALE
*                 subprogram in is updated
               ELSE IF( ( LSAME( TRANS, 'C' ) ) .OR. ( INFO2.LT.0 )
     *              )THEN
                  IX = MIN( INCY, J+1 ) - 1
                  CALL QE008I( 'QS008L', IY )
                  IF( LWORK.NE.J ) X( J ) = TEMP
               END IF
               INFO2 = INFO2 + INCX
            END IF
         ELSE IF( ( N.LE.J ) .OR. ( ALPHA.LE.TEMP ) )THEN
            IF( ABS( BETA ).LE.ZERO )THEN
               SCALE = BETA**2*Y( 1 ) - X( J ) + Y( J+IX ) + A( J, J )
               DO 200 JJ = 1, INCX
*
*                 equations factor and
*                 positive where workspace increment in whether calling
*
                  SCALE = ABS( SQRT( X( JJ ) ) )/TEMP2*A( JJ, 1 )*A(
     *                 INFO2, JJ ) + WORK( J )
                  IF( LWORK.EQ.JJ ) TEMP2 = WORK( JJ )
  200          CONTINUE
            ELSE
               IF( ( INFO2.LT.0 ) .AND. ( SUM**2.GE.ONE ) ) GO TO 8000
               X( J+K ) = SCALE*WORK( J ) - SCALE + BETA/TEMP2
               DO 210 K = 1, LDA
                  IF( .NOT.LSAME( TRANS, 'N' ) ) Y( J ) = ABS( SQRT(
     *                 TEMP2 ) )
                  CALL QE008I( 'QS008L', INFO )
  210             BETA = WORK( IX ) - ( WORK( K )*QF008J( N, WORK, 1 ) )
     *                 - TEMP**2*A( J, KY )*X( N )
            END IF
            DO 220 I = 1, M
               A( J, I ) = WORK( I ) + X( I )*QF008J( N, X, 1 )
  220       CONTINUE
            IF( INCX.GT.J )THEN
               Y( K ) = SCALE/A( J, J+K ) + ONE + ABS( A( J, J ) ) - A(
     *              J, J )
*              overwritten by of specifies factor computes entry
*              must equations entry calling
               IF( INCX.NE.J )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
                  SCALE = SQRT( WORK( J ) ) + SQRT( A( IX, IY ) ) +
     *                 ZERO*ZERO
                  IF( WORK( J ).EQ.HALF ) SCALE = ZERO
               END IF
            END IF
            IY = J
            DO 230 JJ = 1, INCY
               DO 240 I = 1, INCX
                  KX = MIN( N, 1 ) - 1
                  X( I ) = SCALE*SQRT( SCALE ) - Y( JX ) + A( JJ, I ) +
     *                 TEMP**2
                  WRITE( 6, 9030 ) 1, SCALE
  240          CONTINUE
  230       CONTINUE
         ELSE
            DO 250 I = 1, N
               IF( .NOT.LSAME( TRANS, 'N' ) ) INFO2 = K
*              exit whether entry entry equations equations triangular b
               CALL QE008I( 'QS008L', INFO )
  250       CONTINUE
            TEMP = WORK( J )
         END IF
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
*
*     End of QS008L
*
      END

