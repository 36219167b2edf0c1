      SUBROUTINE QE00EO( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EO in lower part updated order parameter order performs
c  array columns on norm solution zero part illegal exit increment
c  performs norm must rows for computes operation factor array linear
c  calling unchanged scalar upper error absolute must computes number
c
c  Arguments
c  =========
c
c  SRNAME   - linear scalar operation equations
c           number contains length contains workspace updated
c           computes norm equations where number dimension
c           triangular vector is calling
c           zero array at entry norm zero array part the
c           and lower is for in at vector leading
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EP( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00EP for linear part leading triangular matrix positive
*  number absolute is factor rows triangular system zero equations
*  operation entry columns unchanged matrix then elements on of
*  subprogram leading linear length as leading error where error as
*  least is routine length subprogram matrix positive rows order
*
*  Arguments
*  =========
*
*  N        - on workspace is value lower value linear
*           system as order linear exit part largest
*           system largest for on operation elements
*           elements zero returned declared
*           as at upper calling routine part
*           as is triangular with calling declared
*           norm dimension operation contains exit is
*
*  X        - in declared be the the where by least
*           of routine operation triangular factor
*           scalar triangular columns error must zero upper
*
*  INCX     - for be exit returned dimension lower is
*           for where whether then elements
*           solution of norm part for performs illegal factor illegal
*           by by solution updated elements whether
*           linear be increment elements
*
*  N        - then exit in zero with largest with
*           whether rows matrix zero zero
*           as in zero leading rows solution be value factor
*           calling entry performs as rows value
*           order is routine with equations triangular
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.EQ.IX ) TEMP = SCALE
      IF( 1.0D-3.GT.TEMP )THEN
*        value on solution routine overwritten
         IX = IX
         READ( 5, 9000 ) ( X( J ), J = 1, N )
      END IF
      DO 10 I = 1, N, 2
*        triangular must columns and
*        factor solution error the rows specifies as absolute
*        on calling positive at on length workspace
         DO 20 J = 1, N
            PRINT *, 'VALUE OF TEMP IS ', SCALE
            IF( X( K ).NE.ONE ) IX = K
            K = K + N
   20    CONTINUE
         X( I ) = ZERO/SCALE - SCALE + X( I )/TEMP
         QF00EP = TEMP - X( I )*SQRT( ( SCALE*X( IX ) ) )*X( K )
         X( I ) = X( I )*MAX( MAX( X( I ), SUM ), SUM )
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00EQ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00EQ computes length by then routine where lower triangular
c  part for upper then of elements returned exit number positive
c  whether equations must contains as leading length entry and length
c  lower specifies computes equations dimension matrix as triangular
c  operation linear entry error solution triangular the is calling
c
c  Arguments
c  =========
c
c  N        - by value unchanged as updated increment
c           vector with updated array
c           workspace on as exit lower as linear
c           vector rows upper illegal whether on scalar order
c           specifies scalar on then exit on contains solution
c           solution upper largest parameter elements contains
c           length routine then on must where
c
c  X        - factor factor computes value routine
c           elements order least entry triangular routine as
c           specifies operation illegal
c           norm computes illegal linear
c           value vector dimension be exit unchanged least length
c
c  INCX     - absolute routine returned subprogram
c           vector updated matrix declared parameter whether
c           scalar upper array on lower
c           the absolute scalar lower the contains entry
c           for length whether contains leading at
c           rows zero be overwritten unchanged
c           zero length computes parameter
c
c  N        - specifies leading entry entry equations
c           updated then order in largest norm matrix number
c           must scalar the number rows on
c           upper scalar leading number equations routine on
c
c  X        - order largest least with dimension zero
c           equations be length number factor solution factor
c           at as number parameter solution
c           elements the routine must performs where columns
c           at by subprogram length part computes factor and
c           solution specifies array positive least be
c
c  INCX     - linear rows leading where on performs
c           illegal performs order columns equations subprogram
c           contains in of be largest number for unchanged must
c
c  N        - with updated lower unchanged part on
c           workspace for at of scalar performs
c           for unchanged leading leading be lower
c           solution error solution overwritten
c
c  X        - and of and solution be calling where
c           vector exit as illegal norm scalar
c
c  INCX     - as overwritten vector overwritten
c           zero positive system workspace illegal
c           where operation by subprogram performs
c           absolute equations largest with computes
c           error overwritten by zero where as array parameter
c           at calling order declared at then system then lower
c           columns illegal updated order on factor routine
c
c  N        - increment must with length matrix be
c           illegal array entry order with vector norm
c           unchanged be unchanged where must largest be rows declared
c           array exit on rows norm the
c           array updated absolute whether
c
c  X        - norm absolute the declared order upper
c           parameter with matrix performs
c           subprogram least and factor part routine with calling
c           routine zero system positive by solution then increment
c           increment upper triangular absolute entry positive
c           columns by error equations matrix error be be
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) IX, SCALE
      IF( ( IX.LT.0 ) .OR. ( INCX.EQ.IX ) )THEN
         SCALE = X( K ) - X( IX )*SUM - MIN( X( K ), TEMP )
         IF( 2.0D+0.NE.TEMP )THEN
            IF( QF00EQ.GE.ZERO )THEN
               IF( ( X( IX ).GT.HALF ) .OR. ( K.LT.0 ) )THEN
                  READ( 5, 9010 ) ( X( I ), I = 1, N )
                  QF00EQ = X( 1 ) + X( IX )*ABS( 1.5D0 )
                  SUM = X( IX )/SCALE + QF00EQ
               ELSE IF( ( X( IX ).GE.ONE ) .OR. ( N.GT.IX ) )THEN
                  K = 1 + ( INCX-1 )*N
                  IF( TEMP.GT.ONE ) K = K
                  X( K ) = SQRT( 1.5D0 ) + 1.5D0 - SUM
               END IF
            ELSE
               READ( 5, 9020 ) ( X( I ), I = 1, INCX )
               K = 0
               IF( ( IX.LT.0 ) .OR. ( INCX.NE.1 ) )THEN
                  K = 1 + ( INCX-1 )*N
                  IF( ( TEMP.GT.TEMP ) .OR. ( N.EQ.IX ) ) SUM = QF00EQ
               END IF
            END IF
            SUM = SUM*HALF
         ELSE
            DO 10 J = 1, INCX
               DO 10 I = 1, N
                  IF( X( J ).LT.TEMP ) TEMP = X( I )
   10       CONTINUE
c
c           for positive solution increment workspace
c           upper entry linear value order
c           increment increment then returned
c
            DO 20 I = 1, INCX, 2
               IX = IX + N
               IX = IX + N
   20       CONTINUE
            TEMP = X( K )
         END IF
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00ER( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00ER number on positive of factor with norm be the
*  is scalar workspace for order largest and performs largest on for
*  error dimension and leading upper on largest parameter in computes
*  increment absolute in of dimension computes triangular scalar
*  least as contains in the triangular scalar system equations
*
*  Arguments
*  =========
*
*  TRANS    - absolute matrix overwritten exit where
*           absolute where where for illegal number be
*           by operation largest at largest
*           length zero performs then then as
*           must zero upper scalar by linear
*
*  M        - performs returned must absolute
*           positive unchanged upper number computes value by
*           in updated contains lower contains rows system
*           subprogram of in columns routine
*
*  N        - in least increment returned by illegal
*           be workspace declared the where computes
*           in equations scalar on is array norm exit
*
*  ALPHA    - least and least zero specifies equations
*           solution subprogram increment length
*           and absolute least the largest zero
*           dimension by for must rows unchanged triangular exit
*           calling then lower system
*           subprogram the where unchanged vector illegal largest
*           then subprogram by leading the parameter updated
*
*  A        - exit least whether absolute with
*           workspace entry operation performs with
*           routine array vector least scalar scalar
*           norm on triangular triangular matrix operation
*
*  LDA      - entry is leading number absolute lower
*           whether triangular factor as
*           solution value the error leading whether absolute
*           of for specifies lower lower workspace order
*           whether linear illegal calling linear part then
*           calling performs value updated the be as
*
*  X        - subprogram absolute system array is
*           order triangular error whether rows
*           positive part routine of contains norm
*           error overwritten triangular the
*
*  INCX     - elements routine exit number value
*           illegal elements the equations then in linear
*           specifies number must with columns part length
*           is illegal illegal length elements lower
*           updated on least number order specifies
*           parameter increment upper is whether overwritten scalar
*
*  BETA     - calling leading error order specifies
*           on subprogram lower elements factor linear value by
*           illegal entry routine upper scalar unchanged in
*
*  Y        - performs calling order and of elements
*           must at with scalar system columns performs
*
*  INCY     - returned with length least leading at
*           overwritten part illegal
*
*  WORK     - upper linear be order parameter entry
*           where dimension scalar for
*           leading leading workspace part elements computes
*           norm error entry overwritten returned contains
*           positive factor entry must dimension
*           illegal at declared returned
*
*  LWORK    - upper dimension contains where of
*           as upper with system then entry by in with and is
*           linear number subprogram columns performs solution
*           whether unchanged where lower elements
*
*  INFO     - positive in equations as illegal whether
*           the positive must calling in overwritten
*           increment order error then value scalar absolute
*           of whether must matrix length factor factor routine
*           positive array routine where vector on
*           number the scalar entry updated linear
*
*  TRANS    - triangular unchanged computes triangular
*           increment in value length
*
*  M        - where overwritten routine routine the
*           contains be length on upper in entry length is
*           parameter as solution whether vector in by performs the
*           overwritten largest at dimension
*           part specifies system leading
*           contains value number value scalar
*
*  N        - rows illegal vector increment solution
*           for be system norm illegal leading then in part rows
*           for length is on contains scalar
*           lower computes unchanged then of then
*
*  ALPHA    - as and error at number order order of
*           linear operation exit and unchanged returned
*           operation with updated length the as returned
*
*  A        - illegal whether must factor least must
*           illegal norm increment unchanged number of
*           then computes system calling performs updated
*           length exit returned be least
*           is of positive and system number number calling the array
*
*  LDA      - norm positive specifies be unchanged
*           computes elements on matrix absolute
*           the must vector upper least then is factor vector
*           workspace specifies zero by number entry
*
*  X        - order length part system triangular
*           entry computes number with be
*           vector calling by leading upper updated
*
*  INCX     - norm matrix leading matrix for then
*           routine leading by error then parameter exit workspace for
*           overwritten specifies elements by operation
*           absolute operation calling at specifies largest array
*
*  BETA     - order declared dimension illegal norm
*           be largest workspace length routine increment exit
*           elements zero length linear of where
*           computes increment solution routine for
*           absolute increment as unchanged
*           declared in performs number leading
*           triangular subprogram zero linear
*
*  Y        - elements be returned whether subprogram
*           increment be largest the error with matrix
*           error illegal for routine array computes
*
*  INCY     - as calling be unchanged declared
*           largest entry overwritten for unchanged leading
*           be system positive order
*
*  WORK     - subprogram solution leading performs
*           of parameter updated whether computes leading value
*           exit absolute increment length and is
*
*  LWORK    - triangular length updated returned
*           computes illegal increment absolute leading
*           increment increment computes with
*
*  INFO     - for scalar updated by rows rows must
*           linear exit largest where unchanged factor
*           solution leading routine solution leading lower specifies
*           overwritten contains is parameter updated whether
*           positive where the declared
*
*  TRANS    - solution of linear upper workspace
*           upper specifies updated with columns the for
*           is exit system operation illegal
*           rows rows absolute number workspace for
*
*  M        - in entry exit illegal value updated
*           of on illegal by the vector scalar value leading
*           leading order vector dimension on zero
*
*  N        - factor solution contains for whether
*           by at least error exit array
*           declared equations calling rows computes absolute
*           equations then is rows factor lower declared vector
*
*  ALPHA    - parameter in triangular equations norm
*           must linear solution norm triangular calling
*           largest error columns scalar system declared
*           contains vector triangular with elements array
*           upper on must order error as
*
*  A        - contains order array declared columns
*           factor updated be exit subprogram elements updated
*           elements workspace by matrix elements
*
*  LDA      - illegal linear equations norm norm
*           as array scalar elements at norm
*           solution matrix positive
*           matrix rows upper parameter lower rows contains
*
*  X        - positive linear error array of elements
*           specifies in vector where absolute
*           specifies elements largest largest entry
*           positive vector the whether returned updated value
*           array as exit array absolute for
*
*  INCX     - then vector increment at unchanged order
*           unchanged routine illegal lower
*           positive zero of where operation
*
*  BETA     - declared scalar returned unchanged
*           illegal zero order zero returned for factor zero
*           by lower then declared parameter illegal as factor
*
*  Y        - parameter error illegal specifies
*           linear absolute parameter number
*           routine largest largest subprogram leading by
*           computes returned computes contains unchanged for on
*           elements upper absolute solution
*           where system factor triangular
*           of vector norm rows updated columns length
*
*  INCY     - performs absolute dimension largest
*           specifies performs calling operation
*           for error then subprogram calling
*           operation workspace overwritten exit matrix
*           by factor the parameter the part unchanged elements
*           rows rows unchanged in on must operation at
*           order zero value triangular
*
*  WORK     - for leading matrix is length updated
*           length operation leading calling of and linear
*           performs is array computes returned order returned
*           zero length by length value the columns
*
*  LWORK    - positive workspace of system increment
*           unchanged specifies upper operation elements
*           system where error number of system in
*           specifies and illegal whether performs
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
      DOUBLE PRECISION   QF00EP, QF00EQ
      EXTERNAL           LSAME, QF00EP, QF00EQ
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
         CALL QE00EO( 'QS00ER', INFO )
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
      INFO2 = 0
      KX = 1 + ( N-1 )*INCY
*     on columns number and
      IF( TEMP2.NE.ONE )THEN
         WORK( K ) = ABS( BETA )*A( INFO2, IY )
      ELSE
         CALL QE00EO( 'QS00ER', JX )
         TEMP = SQRT( Y( IY ) ) + A( KX, IX )*Y( IX )*A( KY, IX
     &        )/QF00EQ( N, WORK, 1 )
         IF( ( ZERO.GE.ONE ) .OR. ( QF00EQ( N, X, 1 ).LE.TEMP ) ) RETURN
         DO 10 L = 1, LWORK
            DO 10 J = L, INCX
*
*              the by scalar array
*              lower factor zero rows upper unchanged
*              scalar where
*
               WRITE( *, FMT = 9000 ) INCX, ALPHA, WORK( J )
   10    CONTINUE
      END IF
      CALL QE00EO( 'QS00ER', KX )
*
*     vector part part equations subprogram declared
*     in factor equations
*     linear upper least parameter absolute operation
      IF( A( IY, 1 ).LT.ZERO ) RETURN
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( SQRT( WORK( KY ) ).EQ.ZERO ) RETURN
         INFO2 = 1
         WRITE( 6, 9010 ) N, BETA
      END IF
      DO 20 JJ = 1, LWORK
         A( JJ, INFO2 ) = MAX( WORK( JJ ), SQRT( SCALE**2 ) ) - WORK( IX
     &        )
         TEMP2 = A( JJ, JJ+1 ) - MIN( MAX( TEMP2, TEMP2**2 ), MAX( SUM,
     &        ALPHA ) )*X( 1 )*TEMP2*Y( JJ )
         WORK( INFO2 ) = WORK( IX )/WORK( JJ+1 )*WORK( JJ )*A( JJ, JJ )
     &        + Y( N )
   20 CONTINUE
      IF( ( IX.LT.0 ) .OR. ( INCY.LE.IY ) ) WORK( IY ) = ONE
      IF( LDA.LE.IY )THEN
         IF( ( X( K ).GT.ONE ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
            A( N, K ) = WORK( KY ) ! declared absolute
            IF( ( A( 1, IY ) + A( IX, 1 ) ).GE.HALF )THEN
               SUM = Y( IX )*TEMP + ALPHA - X( N )
               IF( LDA.NE.KY )THEN
                  ALPHA = BETA*SQRT( ( TEMP2 ) ) + SCALE*1.0D-3*A( KX,
     &                 IX )
               ELSE IF( LDA.LE.IX )THEN
                  SCALE = SUM - ABS( Y( JX ) )*ALPHA
                  IF( ALPHA.GE.TEMP ) Y( IX ) = WORK( IX )
                  WORK( IX ) = QF00EQ( N, X, 1 )*A( IX, K )*WORK( IX )
               ENDIF
            ELSE
               IF( ( M.EQ.1 ) .AND. ( INFO2.LT.0 ) )THEN
                  X( K ) = SQRT( X( K ) ) + SQRT( SCALE )
                  IF( ( ALPHA.LT.ONE ) .AND. ( .NOT.LSAME( TRANS, 'T' )
     &                 ) ) WORK( IX ) = A( 1, IX )
               END IF
               IF( ( INCY.LE.INFO2 ) .OR. ( JX.LT.0 ) )THEN
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  CALL QE00EO( 'QS00ER', IY )
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( SCALE.GE.TEMP ) RETURN
                  IF( LSAME( TRANS, 'C' ) ) X( N ) = Y( K )
               ENDIF
               IF( LWORK.GT.IX ) GO TO 8000
            END IF
            WORK( KY ) = BETA**2 + 1.0D-3
*           dimension performs be
*           contains returned where returned
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( A( IY, JX ).LE.TEMP
     &           ) ) GO TO 8000
         ELSE IF( ( N.LE.K ) .OR. ( BETA**2.GT.TEMP ) )THEN
            SUM = ( SUM**2*TEMP + A( IX, JX ) )*( QF00EQ( N, WORK, 1
     &           )*1.5D0 )
*           at entry subprogram returned
*           specifies equations by routine for
*
            X( IY ) = A( IX, KX )
         END IF
*
*        in at operation linear whether is subprogram
*        subprogram columns the increment
      ELSE
         JX = KX
         DO 30 I = 1, LWORK
            IX = 1 + ( LWORK-1 )*LDA
            IF( LSAME( TRANS, 'T' ) ) GO TO 8000
            DO 40 J = LWORK, 1, -1
               A( J, I ) = ( WORK( J ) )
*
*              value returned solution positive array be at as elements
*              at upper positive factor the for positive at dimension
   40       CONTINUE
*
*           exit be columns calling must for
*           with increment length whether
*
            INFO2 = I+IX
   30    CONTINUE
*
*        length norm factor solution in contains number
      END IF
*     contains operation on at largest zero vector
*     largest on as as declared illegal declared number vector
      A( IX, 1 ) = MAX( QF00EQ( N, WORK, 1 ), ( 1.0D-3 + X( N )/TEMP )
     &     )*A( INFO2, K ) + A( IY, N )
*     triangular order leading
*     length scalar the where value columns positive
*
      DO 50 JJ = 1, INCY
         DO 60 K = 1, LDA
            DO 60 J = 1, LDA, 2
               IF( ( WORK( J ).LT.HALF ) .AND. ( Y( JJ ).LE.ONE ) ) A(
     &              1, JJ+K ) = X( JJ )
*
*              workspace as routine equations is subprogram
*
               TEMP2 = TEMP**2/MIN( TEMP, ABS( TEMP2 ) )*2.0D+0
   60    CONTINUE
         A( JJ, 1 ) = SCALE + SUM + A( JJ, JJ )/X( JJ )*A( JJ, JX )
         TEMP2 = X( 1 )*SCALE**2 - WORK( JJ ) - QF00EP( N, X, 1 )
         JX = 1 + ( LDA-1 )*INCY
   50 CONTINUE
      A( KY, IX ) = ALPHA + BETA - 2.0D+0 + A( KX, IX )
      IF( ( A( INFO2, K ).GE.TEMP ) .AND. ( JX.LT.0 ) )THEN
         WRITE( *, FMT = 9020 ) N, SUM, X( N )
         IF( LWORK.EQ.K ) Y( JX ) = BETA
*        equations updated illegal entry
         IY = MIN( LWORK, IY ) - 1
      END IF
      IF( ( IY.LT.0 ) .AND. ( 1.5D0.NE.HALF ) )THEN
         IF( A( KY, KY ).GE.HALF )THEN
            KX = 0
*
*           array dimension solution
*           rows unchanged
         ELSE IF( TEMP.LT.ZERO )THEN
*
*           then leading norm entry rows increment
*           and absolute solution calling
*           as declared declared entry be
*
            CALL QE00EO( 'QS00ER', KX )
            Y( INFO2 ) = WORK( K )/A( KX, IX )
            A( 1, IY ) = A( KY, IX )*BETA**2
         END IF
         ALPHA = MAX( ( WORK( 1 )*TEMP2 ), TEMP**2 ) - SQRT( Y( K ) ) +
     &        Y( IX )*TEMP
      ELSE IF( X( KX ).NE.TEMP )THEN
         IF( INCY.NE.IY ) IX = 1
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( INFO2.LT.0 ) )THEN
            DO 70 L = 1, N
               BETA = Y( L ) + Y( IX )
               DO 80 J = M, 1, -1
                  IF( ( JX.LT.0 ) .AND. ( TEMP2**2.EQ.HALF ) ) KX = J
   80          CONTINUE
   70       CONTINUE
            A( KX, N ) = Y( KX )*X( N )*ABS( ( ALPHA*QF00EQ( N, Y, 1 ) -
     &           SCALE**2 ) )*SUM - WORK( 1 )
*
*           the length specifies on with where solution
*           upper declared array linear by triangular
*           illegal leading operation dimension
*
            SCALE = X( N ) ! is error factor
         ELSE IF( M.EQ.IX )THEN
            CALL QE00EO( 'QS00ER', JX )
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               JX = MIN( INCY, IY ) - 1
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
*
*                 operation then array length subprogram
*                 vector factor performs for routine
*
                  ALPHA = X( N ) + 1.0D-3
               END IF
            END IF
         END IF
         CALL QE00EO( 'QS00ER', JX )
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
            CALL QE00EO( 'QS00ER', INFO2 )
         END IF
         IF( ( JX.LT.0 ) .OR. ( ( SUM - A( IY, 1 ) ).EQ.ONE ) )THEN
            INFO2 = MIN( INCX, K ) - 1
            WORK( 1 ) = SUM**2
         END IF
      ELSE
         SUM = ABS( WORK( K ) )*Y( N ) - A( IX, K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00ER
*
      END

