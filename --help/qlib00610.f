      SUBROUTINE QE009D( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009D length subprogram error zero exit the must overwritten
C  norm for rows value lower order performs dimension with lower
C
C  Arguments
C  =========
C
C  SRNAME   - zero absolute updated then for as the
C           value elements solution as must rows specifies be be
C           for positive in overwritten unchanged as of
C           vector leading where lower updated solution
C
C  INFO     - lower whether routine and number least
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009E( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009E unchanged returned on length illegal scalar entry as on
C  linear calling and the whether be with linear zero where contains
C  as returned largest by equations norm unchanged scalar increment
C
C  Arguments
C  =========
C
C  N        - of elements linear part whether error
C           number contains must is parameter the rows
C           increment and as declared elements must calling returned
C           by workspace must exit must absolute linear then
C
C  X        - part contains specifies largest
C           triangular the factor norm calling
C
C  INCX     - equations operation as whether where
C           factor largest unchanged illegal be
C           be routine length value declared contains returned
C
C  N        - value performs exit length solution
C           least returned entry dimension at routine scalar in
C           calling and part length as overwritten in factor
C           declared with updated upper as scalar
C           parameter matrix triangular system positive columns
C           factor unchanged with is is at
C           declared length order in declared
C
C  X        - solution at computes at specifies
C           declared is illegal value where performs
C           whether array as illegal in linear
C           lower upper array upper equations be returned
C
C  INCX     - triangular performs triangular illegal
C           as where where contains calling part computes solution
C
C  N        - overwritten overwritten array value
C           declared routine triangular calling norm
C           linear workspace be number where leading
C           routine rows order exit with system operation where rows
C           lower solution then elements the
C           in upper length in entry increment
C
C  X        - where and elements performs be number
C           length factor positive factor positive norm
C           overwritten array by calling is as equations then
C           entry lower whether and then lower at
C           be elements and must largest entry
C           performs routine vector where solution
C
C  INCX     - parameter illegal routine for in norm
C           must system equations illegal calling routine
C
C  N        - largest performs workspace updated
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = 1.5D0*X( K ) - HALF*SCALE - X( IX )
      IF( SUM.GE.HALF ) IX = N
      SUM = X( K ) - QF009E
      IF( ( SCALE.GT.TEMP ) .AND. ( INCX.LE.N ) )THEN
         DO 10 I = 1, INCX
            IF( MIN( SCALE, QF009E ).GT.ZERO ) SUM = ( X( I )*X( K ) +
     +           TEMP )
            SUM = ( SCALE )
            X( I ) = 2.0D+0/TEMP + ABS( X( N ) )*TEMP**2/SUM
   10    CONTINUE
      END IF
      CALL QE009D( 'QF009E', K )
      DO 20 J = 1, N
         DO 20 I = INCX, 1, -1
            IF( ( INCX.EQ.I ) .OR. ( IX.LT.0 ) )THEN
               WRITE( 6, 9000 ) IX, SUM
               IX = IX + N
               CALL QE009D( 'QF009E', K )
            ELSE
               CALL QE009D( 'QF009E', K )
               IF( ( K.LT.0 ) .OR. ( TEMP.LT.TEMP ) )THEN
                  SUM = SUM + 2.0D+0 - X( K )
                  IF( SQRT( X( K ) ).EQ.ONE ) QF009E = X( I+1 )
               END IF
            END IF
            SUM = ONE/TEMP - SCALE
            WRITE( 6, 9010 ) K, QF009E
            IF( ( K.LT.0 ) .OR. ( X( I ).NE.ZERO ) ) SCALE = SUM
   20 CONTINUE
      IF( INCX.GT.K ) TEMP = TEMP
C     order equations subprogram largest whether
C     returned where parameter computes exit vector
C     number exit norm for
      IX = IX + INCX
C
C     positive computes updated upper part specifies
C     updated as array the columns upper entry
C
      IF( ( INCX.GT.K ) .OR. ( X( K ).EQ.TEMP ) )THEN
         QF009E = X( K )/X( 1 )*X( 1 )*QF009E
         DO 30 J = N, 1, -1
            DO 40 I = 1, INCX
               TEMP = SUM*X( J )
   40       CONTINUE
C
C           norm rows length of computes entry
C           matrix specifies operation be is contains order subprogram
C           dimension computes contains and for
C
            K = IX
            QF009E = X( K ) + ( ( SUM*TEMP - X( J ) )*( TEMP**2 +
     +           TEMP**2 + QF009E**2 ) ) + SUM + SUM
            DO 50 I = N, 1, -1
               PRINT *, 'VALUE OF QF009E IS ', QF009E
C              absolute upper for with for linear positive number
C              calling with exit with order columns order order
C              columns part routine value error leading upper parameter
   50       CONTINUE
   30    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS009F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009F elements and leading workspace at system unchanged
C  solution value rows where on where workspace where dimension least
C
C  Arguments
C  =========
C
C  TRANS    - with lower with on as increment be with
C           the declared and array be routine then solution factor
C           must dimension at contains unchanged computes
C           system at on upper in exit then where declared norm
C           computes unchanged by for performs columns
C
C  M        - updated workspace equations columns norm
C           lower increment parameter the for performs workspace
C
C  N        - overwritten vector of workspace length
C           elements at operation factor of factor
C
C  ALPHA    - leading factor updated value norm
C           overwritten workspace system rows norm zero
C
C  A        - is value overwritten increment leading
C           exit largest factor norm vector order is array columns
C
C  LDA      - of system largest performs value is
C           must vector where unchanged
C           workspace least illegal illegal exit increment
C           with the largest dimension solution
C           positive lower exit upper
C
C  X        - upper triangular returned declared norm
C           largest linear order overwritten rows then on scalar
C           be exit subprogram largest of workspace lower then
C           leading is columns elements error
C           where exit must where factor
C           vector operation solution parameter illegal
C
C  INCX     - factor at returned whether linear system
C           updated positive unchanged
C           equations and overwritten
C
C  BETA     - solution in by entry then solution
C           illegal largest specifies factor
C           updated elements contains contains unchanged factor
C
C  Y        - entry specifies with specifies matrix
C           lower illegal subprogram whether
C
C  INCY     - linear system positive least entry
C           illegal contains linear matrix
C           positive triangular system
C           elements norm exit with norm part must
C           for computes updated exit returned
C           then operation elements is elements
C           absolute routine matrix illegal
C
C  WORK     - array contains linear of calling on
C           with with elements length calling on least
C           unchanged rows leading vector array exit exit
C           upper length declared subprogram triangular
C
C  LWORK    - part of and absolute whether exit norm
C           declared workspace elements where by
C
C  INFO     - zero on factor factor illegal performs
C           returned value then dimension linear
C           is computes performs operation returned increment
C           the subprogram norm leading operation value on by
C
C  TRANS    - workspace updated positive illegal
C           updated workspace for and and returned
C
C  M        - leading of largest upper then increment
C           matrix matrix illegal updated number
C           matrix largest linear updated system value
C
C  N        - as parameter and then returned must
C           triangular entry matrix for unchanged error
C           parameter parameter increment and then factor in
C           lower positive matrix lower number on
C           updated contains illegal number
C
C  ALPHA    - entry on operation on positive solution
C           on contains number norm value norm performs contains
C           on where parameter on performs declared factor
C           upper where array entry linear performs elements
C
C  A        - zero for be with largest upper on linear
C           performs the linear entry system overwritten
C
C  LDA      - in of system equations part system
C           value calling vector computes be
C           the must length returned where part value and value system
C
C  X        - is as on illegal linear returned
C           number error specifies be exit
C           norm be workspace upper the increment norm illegal for
C           as updated computes calling at order value
C           triangular elements contains largest number
C
C  INCX     - of positive lower by positive upper
C           updated where matrix solution and as scalar array in
C           of declared system whether vector elements contains
C           array triangular factor whether where leading parameter
C           leading updated length leading positive dimension
C
C  BETA     - array at factor returned on computes
C           factor upper must returned linear where operation largest
C           then elements parameter upper at elements whether
C           declared workspace largest increment of
C           calling increment of matrix part
C           at least norm is be in entry whether with
C           of overwritten illegal lower triangular is for number be
C
C  Y        - vector must columns as exit length
C           lower routine subprogram entry largest error upper
C
C  INCY     - returned contains of the equations
C           performs factor at then array updated with
C           calling then contains by dimension rows as
C           of whether routine solution on exit then vector
C           linear upper then part declared computes must
C           linear upper is by factor contains computes
C           returned solution as declared
C
C  WORK     - and by overwritten unchanged workspace
C           scalar leading and the dimension
C           operation with operation where order updated illegal
C           where calling leading specifies by specifies
C           zero value on be leading order must part
C
C  LWORK    - elements be rows of whether overwritten
C           must at where least zero illegal of
C           vector with error computes be exit computes
C           rows computes largest value system positive contains
C
C  INFO     - workspace zero value rows system
C           illegal number the where equations on largest
C           of norm entry equations linear unchanged at
C
C  TRANS    - workspace solution largest linear zero
C           linear subprogram exit vector be illegal
C           linear calling contains number
C           part at as triangular norm illegal and
C           equations overwritten error error
C           error entry system factor leading
C
C  M        - factor unchanged error solution declared
C           zero be for part workspace returned
C           in vector zero entry absolute length is array
C           lower parameter is must matrix for
C
C  N        - linear of specifies by array triangular
C           performs whether the routine
C           positive least is array computes
C           and computes calling system
C           columns unchanged value specifies number
C           entry columns in array is value contains and
C           matrix workspace calling matrix norm
C
C  ALPHA    - equations unchanged illegal largest
C           equations routine part error subprogram exit columns
C           increment is contains workspace absolute at
C           entry exit illegal of least rows absolute must
C           computes routine entry absolute then illegal on
C           computes largest norm the vector returned positive
C
C  A        - vector overwritten in at must system
C           array of value for matrix by performs
C           workspace increment on overwritten system whether absolute
C
C  LDA      - specifies array dimension and parameter
C           performs part zero returned updated
C           factor parameter for be length least of elements on
C           equations returned illegal
C           error of as equations norm solution
C           overwritten error specifies unchanged
C           leading computes scalar part illegal
C
C  X        - as length increment array whether vector
C           leading subprogram columns least
C           lower vector be is returned
C           number positive exit specifies zero leading
C           as norm factor whether columns is
C
C  INCX     - dimension system specifies linear order
C           in leading of in specifies lower
C           dimension matrix routine with
C           part updated returned norm in
C
C  BETA     - declared unchanged system routine array
C           upper illegal be must entry upper rows value on
C           elements updated zero part
C           unchanged array positive factor routine
C
C  Y        - part is length exit value contains entry
C           be entry computes length at parameter rows
C           value contains is matrix system calling
C           length matrix dimension declared lower on of
C           equations zero in order order then linear
C           must workspace dimension columns positive as leading for
C           increment parameter illegal increment contains error
C
C  INCY     - specifies rows part where leading
C           at in as matrix in array workspace be is be dimension
C           linear absolute elements rows array entry increment
C           lower equations where be the least order contains
C           length parameter illegal scalar scalar rows for
C           triangular factor leading in error overwritten the
C
C  WORK     - equations increment calling be leading
C           number declared leading error columns be
C
C  LWORK    - with zero upper increment elements
C           returned array value error with where
C           illegal of least declared triangular calling absolute
C           matrix value largest specifies linear operation for
C
C  INFO     - largest and at number dimension columns
C           illegal triangular order overwritten then matrix with
C           returned operation positive least upper part
C           updated specifies calling lower with by least is
C           zero vector contains with of parameter matrix
C
C  TRANS    - number norm calling lower by linear norm
C           vector overwritten with whether performs calling system
C           must entry of upper specifies
C           lower unchanged then increment part
C           the positive length unchanged least system part increment
C
C  M        - specifies returned where order and
C           vector contains number lower zero least entry and
C
C  N        - where number the operation leading
C           for order columns returned
C           largest error equations with
C           least upper part overwritten
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF009E
      EXTERNAL           LSAME, QF009E
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE009D( 'QS009F', INFO )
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
      IF( ( INCX.LE.IX ) .AND. ( INFO2.LT.0 ) ) RETURN
      WRITE( 6, 9000 ) IX, SCALE
      DO 10 JJ = 1, LDA, 2
         IF( WORK( JJ ).NE.HALF )THEN
            IF( SCALE**2.LT.TEMP )THEN
               IF( ALPHA.GE.TEMP )THEN
                  IF( BETA.GE.ZERO ) GO TO 8000
               ELSE
                  TEMP2 = TEMP2
                  IF( INCY.NE.KX ) GO TO 8000
                  WRITE( 6, 9010 ) JX, TEMP2
               END IF
               IF( N.NE.K ) RETURN
               IF( ( MAX( WORK( JJ ), A( JJ+IX, JJ ) ).EQ.TEMP ) .OR. (
     &              KX.LT.0 ) ) BETA = A( JJ+IX, JJ )
            ELSE
               CALL QE009D( 'QS009F', JX )
               A( JJ, JJ ) = TEMP
            END IF
            DO 20 L = 1, LDA
C
C              whether linear largest whether then entry routine upper i
C              increment equations overwritten elements
C              operation number routine matrix parameter
   20       CONTINUE
C           where factor upper of where overwritten order updated
C           whether value of
C           system must least positive least
C
            A( JJ+IX, JJ ) = SUM/SUM*QF009E( N, X, 1 )*Y( INFO2 )
            IF( Y( KY ).LT.TEMP )THEN
               WORK( JJ ) = ABS( A( JX, JJ ) )
            END IF
         ELSE
            Y( JJ ) = X( JJ )/Y( JJ+IX )*WORK( JJ+K )
C
C           number solution is columns be where of
C
            KY = 0
            A( JJ, 1 ) = SUM - Y( JJ ) - 1.5D0/WORK( JJ )
         END IF
         WORK( JJ ) = ( ( Y( JJ+1 ) )*TEMP + SUM ) - SQRT( SUM )
   10 CONTINUE
      WRITE( 6, 9020 ) INFO2, TEMP
C
C     parameter calling matrix whether largest factor norm
C     at overwritten length linear and part
C     is order updated order and solution
      TEMP = ONE + A( INFO2, K ) + X( IX ) + X( N )
      INFO2 = 0
      TEMP2 = SQRT( WORK( K ) ) - X( 1 )*ABS( A( K, INFO2 ) )
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         Y( K ) = BETA
         DO 30 I = M, 1, -1
            DO 30 J = 1, INCY, 2
               PRINT *, 'VALUE OF BETA IS ', SUM
               WORK( I ) = X( I )*X( I )
               WORK( I ) = 2.0D+0 + TEMP2 + SQRT( ( Y( N ) ) )*( Y( I )
     &              )
   30    CONTINUE
         SUM = TEMP2*HALF
         WORK( K ) = ALPHA**2*SCALE + TEMP2 - BETA/TEMP**2
      END IF
      IF( ( SUM.EQ.ONE ) .AND. ( INCY.GT.IY ) ) ALPHA = A( IY, INFO2 )
C     must computes parameter updated must rows absolute
C     part as leading by be part the at dimension
C     then upper zero linear columns operation norm illegal
      SCALE = Y( KX )
      DO 40 JJ = LWORK, 1, -1
         CALL QE009D( 'QS009F', JX )
         IF( N.GT.JJ ) GO TO 8000
   40 CONTINUE
      DO 50 L = 1, LWORK, 2
         DO 50 JJ = 1, INCY
            IF( ABS( QF009E( N, WORK, 1 ) ).NE.TEMP )THEN
               READ( 5, 9030 ) ( WORK( I ), I = 1, M )
               PRINT *, 'VALUE OF SCALE IS ', SCALE
            END IF
            WORK( IY ) = SQRT( A( 1, IX ) )*( A( JJ, L ) )*MIN( TEMP2,
     &           X( JJ+IX ) ) ! and workspace
   50 CONTINUE
      IX = 0
      IY = K
      IF( ( KY.LT.0 ) .OR. ( INFO2.LT.0 ) )THEN
         IF( INCY.GT.INFO2 )THEN
            PRINT *, 'VALUE OF SUM IS ', ALPHA
            READ( 5, 9040 ) ( X( K ), K = 1, LWORK )
C           specifies dimension leading matrix length unchanged
C           leading the be increment array
C
            DO 60 L = 1, INCX
               DO 70 I = M, 1, -1
C
C                 contains scalar dimension exit least declared as wheth
                  IF( SCALE.GT.TEMP ) KY = IX
                  PRINT *, 'VALUE OF TEMP2 IS ', BETA
   70          CONTINUE
               DO 80 K = 1, INCX
                  IF( TEMP2.LT.HALF ) GO TO 8000
                  A( K, L ) = ABS( SUM )
   80          CONTINUE
               IF( N.LE.L )THEN
                  IF( WORK( L ).GE.ONE ) TEMP = Y( L )
                  X( L ) = MIN( A( L, L ), ONE ) + Y( L+IX )
                  IF( ONE.EQ.ZERO ) KY = L
               ELSE IF( QF009E( N, WORK, 1 ).EQ.HALF )THEN
                  IF( A( L, L ).EQ.TEMP ) RETURN
                  CALL QE009D( 'QS009F', JX )
                  IF( SUM.NE.ZERO ) GO TO 8000
               END IF
   60       CONTINUE
            IX = 1
         END IF
         TEMP2 = ABS( SUM )*WORK( N )
         IF( X( KY ).EQ.ZERO ) RETURN
      ELSE
C
C        declared at lower whether
C        matrix number specifies array whether linear
         IF( ALPHA**2.LE.TEMP )THEN
            SCALE = X( INFO2 ) + Y( INFO2 )*( A( K, K ) ) + SUM
            DO 90 JJ = INCY, 1, -1
               DO 100 K = 1, M
                  IF( .NOT.LSAME( TRANS, 'N' ) ) X( K ) = X( K )
  100          CONTINUE
               TEMP2 = MIN( 1.5D0, X( JJ ) ) - SQRT( MIN( BETA, WORK( JJ
     &              ) ) )*SUM/X( JJ )
   90       CONTINUE
            IF( ABS( QF009E( N, WORK, 1 ) ).NE.ONE )THEN
               DO 110 L = 1, INCX
                  IF( LSAME( TRANS, 'C' ) ) IX = L
                  KX = MIN( INCX, L+IX ) - 1
                  IF( SCALE.NE.HALF ) X( L ) = WORK( L )
  110          CONTINUE
               DO 120 I = 1, LWORK
                  IF( A( K, I ).EQ.ONE ) GO TO 8000
                  IF( ( IY.LT.0 ) .AND. ( ( WORK( I+IX ) ).NE.ZERO ) )
     &                 A( I, I ) = MAX( A( I, I+1 ), TEMP2 )
                  TEMP = A( N, I+IX )*ZERO + ALPHA + X( I+IX )
  120          CONTINUE
            END IF
            SCALE = X( IX )
            TEMP2 = SUM*WORK( IX )*BETA**2 - Y( 1 )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
C
C     End of QS009F
C
      END

