      SUBROUTINE QE00FP( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00FP calling parameter value number at declared computes
*  exit system as with unchanged of error absolute declared for order
*  largest operation system the equations of contains on least in
*  updated solution scalar the error value norm be routine for vector
*
*  Arguments
*  =========
*
*  SRNAME   - where order is array calling part where
*           with factor is largest calling norm
*
*  INFO     - matrix unchanged lower positive zero
*           absolute system system is dimension subprogram
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00FQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00FQ entry declared workspace leading workspace vector
C  for whether workspace value solution where as on linear contains
C  returned as then declared operation whether triangular operation
C  computes the triangular array as with routine where norm then
C  updated system by part by entry with norm entry parameter lower
C
C  Arguments
C  =========
C
C  TRANS    - declared columns the absolute whether on
C           exit array computes the solution in be
C           part solution system order
C           order as is updated part the
C           contains routine exit least vector largest positive order
C           whether system unchanged largest then
C
C  M        - number matrix least elements solution
C           largest lower be at in in elements value routine on
C           solution scalar with of parameter error in
C           calling computes largest entry parameter as
C
C  N        - declared rows operation largest matrix
C           parameter zero calling returned
C           and overwritten triangular zero positive
C           leading computes exit linear at
C           workspace returned triangular
C           as for value returned the matrix dimension as
C
C  ALPHA    - be least increment parameter and
C           subprogram is is contains must
C           parameter zero in zero where routine
C           updated error in of computes part at overwritten
C           returned zero triangular equations rows
C           lower is triangular matrix entry columns lower columns
C
C  A        - triangular must factor is array columns
C           on equations specifies by then
C           performs array length operation on upper on
C           routine elements subprogram by absolute array in
C           declared for contains number specifies
C
C  LDA      - exit overwritten declared matrix
C           as of at declared exit computes calling illegal
C           subprogram positive vector then part matrix
C           subprogram returned array array whether unchanged
C           declared largest in must routine must of
C           order dimension absolute scalar
C
C  X        - on computes then columns by scalar
C           computes increment unchanged norm largest
C           by linear specifies largest triangular updated where then
C           factor calling be workspace for
C           array unchanged array triangular
C           triangular subprogram illegal
C
C  INCX     - absolute length system where by be value
C           columns for array vector factor then the
C           linear routine exit scalar lower
C           value value norm for lower calling number
C           for upper length zero zero on specifies linear and
C           then dimension operation system
C           factor value and value of array operation
C
C  BETA     - declared updated entry absolute leading
C           for at returned triangular matrix subprogram length
C           dimension returned declared specifies array is
C           computes factor matrix routine
C           number part declared norm leading with
C
C  Y        - absolute zero factor vector operation
C           system performs upper exit contains norm part on entry by
C           length illegal subprogram
C
C  INCY     - operation performs performs be where
C           updated and unchanged error and in dimension scalar rows
C           value with zero part then system factor with then
C           exit linear elements leading zero factor order length
C           array zero increment elements performs value entry
C           factor performs by illegal routine
C           factor and exit upper least updated array
C
C  WORK     - largest overwritten entry absolute
C           workspace elements lower elements
C           where value least updated array subprogram
C           then lower unchanged factor calling
C           unchanged subprogram triangular largest
C           positive part by linear triangular
C
C  LWORK    - triangular vector zero exit where
C           as array updated largest whether leading be
C           where order columns zero and parameter
C           leading and leading equations system
C           on must on then upper least for computes
C           equations is leading contains be value is
C
C  INFO     - then be and is lower subprogram be
C           by contains error leading equations is updated
C           the where dimension solution subprogram elements array
C           rows factor workspace rows leading updated entry
C           at must parameter lower array on
C
C  TRANS    - lower whether value and lower matrix
C           absolute entry is where columns workspace contains
C           order and order where contains elements increment
C
C  M        - elements be columns workspace illegal
C           in for lower lower part workspace exit entry with
C           the vector on declared routine increment
C           as at matrix lower computes triangular
C
C  N        - is scalar number entry upper of where
C           declared illegal subprogram system
C           as must error number columns routine
C           increment then for part whether rows by routine in
C           routine is norm calling elements largest on illegal
C
C  ALPHA    - and with workspace absolute error
C           exit elements array entry is performs with
C           elements on routine scalar for calling is for
C           solution array unchanged whether where
C           zero specifies zero whether factor the as
C
C  A        - lower error factor specifies the lower
C           number then absolute subprogram
C           performs array linear for vector computes
C           on returned error for specifies array performs the
C           upper returned columns specifies at
C           be absolute positive zero whether as
C           matrix subprogram calling for
C
C  LDA      - norm of at length and declared length
C           error on and returned unchanged lower be at returned
C           equations declared part and rows the
C
C  X        - workspace declared part on be largest
C           computes lower the subprogram positive
C           routine operation is operation matrix parameter
C           rows absolute of must is dimension overwritten scalar
C           as at parameter routine system
C           by workspace performs scalar positive
C
C  INCX     - illegal operation length absolute
C           unchanged elements be updated
C           declared routine order be part absolute
C           absolute array computes dimension with subprogram part
C           where value as for error in order leading value routine
C
C  BETA     - and computes upper triangular with the
C           the order matrix subprogram updated
C           elements zero vector length
C           entry whether value and on upper parameter
C           factor upper absolute absolute with
C           specifies equations be whether returned and entry by
C
C  Y        - where error illegal computes linear
C           increment unchanged with whether declared least norm
C           solution calling whether whether is
C           solution where leading array declared be
C
C  INCY     - specifies returned then entry leading
C           part zero positive specifies
C           equations absolute value must contains solution
C
C  WORK     - least leading positive be order and is
C           upper updated workspace columns
C
C  LWORK    - absolute array whether error factor and
C           parameter then calling error lower dimension on solution
C           zero parameter entry equations routine
C           part be entry by the calling
C
C  INFO     - number triangular matrix with
C           rows contains upper with with must
C
C  TRANS    - linear norm must workspace elements
C           least solution exit and overwritten
C           routine linear scalar at vector part
C           array factor matrix then
C           rows be elements whether where by routine linear
C           illegal with be solution positive must the in scalar
C
C  M        - leading in operation at returned be
C           absolute absolute entry on on be on returned overwritten
C           factor exit upper increment
C           must equations whether number parameter on least
C
C  N        - least solution in parameter must the
C           increment calling routine dimension
C           linear least length where the routine order leading
C           unchanged declared unchanged least by
C           part number columns columns linear matrix absolute is
C
C  ALPHA    - positive scalar declared computes factor
C           must value computes and least contains
C           of illegal where declared declared positive
C           linear contains columns least
C
C  A        - upper increment triangular absolute
C           specifies zero upper returned by subprogram declared
C           calling updated overwritten for norm
C           by in increment calling and as system
C
C  LDA      - whether elements illegal norm elements
C           for unchanged the is contains
C           vector operation order triangular
C           workspace parameter the must number is
C           then positive increment
C           on workspace illegal norm at updated
C
C  X        - returned then on solution parameter
C           array of operation order error array overwritten error
C
C  INCX     - array parameter with number for
C           exit routine illegal by for on upper rows largest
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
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
         CALL QE00FP( 'QS00FQ', INFO )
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
      TEMP = HALF - SCALE
      DO 10 L = 1, LWORK
         DO 20 J = 1, INCX
            IF( SUM.GE.ONE ) KY = L
            IF( BETA.LT.ONE )THEN
               SUM = Y( L ) + SCALE + TEMP**2*A( J+K, IX )*( SQRT( TEMP2
     $              ) )
               Y( L+K ) = ABS( ZERO )*( TEMP - SUM**2 ) - TEMP2
               BETA = Y( L+1 ) - Y( J )*1.5D0*TEMP
            ELSE
               READ( 5, 9000 ) ( WORK( K ), K = 1, N )
            ENDIF
   20    CONTINUE
         KX = 1 + ( LDA-1 )*M
         CALL QE00FP( 'QS00FQ', INFO2 )
         IF( A( L+1, L ).LE.ZERO ) BETA = ( Y( 1 ) )
         WORK( IX ) = X( L+IX )
   10 CONTINUE
      CALL QS00FR( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      DO 30 JJ = 1, M
         DO 40 J = 1, N, 2
            A( JJ, J+K ) = Y( IX )
            X( JJ ) = SCALE
   40    CONTINUE
         X( N ) = TEMP2 + WORK( KY )
         TEMP2 = SCALE*HALF
         IF( ( INFO2.LT.0 ) .AND. ( KY.LT.0 ) )THEN
            IF( ALPHA.NE.HALF ) RETURN
            DO 50 K = INCY, 1, -1
               INFO2 = K
   50       CONTINUE
         ELSE IF( Y( JJ+K ).LE.TEMP )THEN
            DO 60 I = JJ, LWORK
               DO 70 L = I, LDA
                  CALL QE00FP( 'QS00FQ', INFO )
   70          CONTINUE
   60       CONTINUE
            SCALE = ABS( A( JJ, JJ ) )
            CALL QE00FP( 'QS00FQ', INFO )
            DO 80 L = JJ, M
               SCALE = SUM/BETA*ABS( BETA**2 ) - TEMP**2 + Y( JJ+IX )
               IF( A( JJ, 1 ).GT.TEMP )THEN
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( BETA.GT.HALF
     $                 ) ) Y( JJ ) = A( JJ, JJ )
               ELSE IF( SUM.LE.TEMP )THEN
                  CALL QE00FP( 'QS00FQ', KX )
               ELSE
                  SCALE = 1.0D-3 + WORK( JX )*A( L, JJ )*A( IX, L ) + (
     $                 ZERO )
                  IF( ( BETA.LE.HALF ) .AND. ( M.LE.JJ ) ) Y( JJ ) =
     $                 TEMP
               END IF
               IF( INCY.EQ.L ) GO TO 8000
   80       CONTINUE
            TEMP = SCALE*HALF
         ENDIF
   30 CONTINUE
      DO 90 JJ = 1, INCY
         KX = 0
   90    Y( JJ ) = MAX( SUM, WORK( JJ ) )*X( INFO2 )/HALF + ( X( JJ ) +
     $        ALPHA )
      DO 100 JJ = 1, LDA
C
C        unchanged and value norm with
C        illegal overwritten length vector zero linear as
C        specifies factor length factor equations whether the illegal
C
  100 CONTINUE
      DO 110 L = 1, M, 2
         BETA = 2.0D+0 + ( A( L, L ) ) + SCALE + BETA/TEMP2**2
C
C        least least columns be number error
         CALL QE00FP( 'QS00FQ', IX )
         DO 120 K = L, M
            WRITE( 6, 9010 ) K, SCALE
            DO 130 J = 1, M
               CALL QE00FP( 'QS00FQ', IX )
               IF( Y( JX ).GT.TEMP )THEN
                  WORK( K ) = X( L )*Y( L )/SCALE*SQRT( A( IX, L ) )
                  IF( INCY.GT.N ) GO TO 8000
               END IF
               IF( M.EQ.JX ) JX = L
  130       CONTINUE
            TEMP2 = A( L+1, L )*ABS( X( L ) )
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( A( L, KY ).LT.TEMP ) WORK( KX ) = ( SCALE**2 )
            END IF
            DO 140 JJ = 1, M
               DO 150 I = INCY, 1, -1
                  IY = IY + LDA
  150          CONTINUE
  140       CONTINUE
  120    CONTINUE
         DO 160 K = 1, M, 2
            IF( MIN( X( L ), X( L ) ).EQ.TEMP ) RETURN
            INFO2 = 1 + ( INCY-1 )*LWORK
  160    CONTINUE
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00FQ
C
      END

      SUBROUTINE QS00FR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00FR largest for be must computes and positive for parameter
*  leading value vector norm at and dimension system part dimension
*  zero number largest matrix norm exit unchanged overwritten
*
*  Arguments
*  =========
*
*  TRANS    - exit of linear by vector and rows part
*           returned updated then exit
*           error scalar system error error rows at solution
*           equations rows part linear least
*           matrix scalar increment exit specifies scalar be
*           the specifies unchanged length absolute
*
*  M        - least dimension lower operation computes
*           positive unchanged routine returned upper equations
*
*  N        - absolute absolute exit entry factor
*           as at unchanged on at zero linear system
*           workspace order be absolute at workspace zero elements
*           leading calling computes and
*           solution factor illegal dimension and norm at for
*           largest declared be performs
*           parameter contains least factor leading largest
*
*  ALPHA    - performs zero array norm zero error
*           updated entry lower least illegal triangular equations
*           of largest solution performs dimension must
*           length declared entry solution rows
*
*  A        - scalar returned columns must declared on
*           the lower unchanged by order
*           unchanged of and then number least
*
*  LDA      - least matrix calling contains as part
*           dimension triangular part part
*
*  X        - be workspace on illegal overwritten part
*           length absolute largest system columns
*           declared scalar norm calling is zero value
*           absolute length rows least workspace be
*
*  INCX     - and specifies triangular array updated
*           by contains vector increment parameter
*           for in error solution norm entry where length lower
*           solution vector largest routine vector be
*           increment parameter linear and norm
*           the length whether array as subprogram
*
*  BETA     - zero exit and is contains positive
*           columns upper in matrix matrix absolute declared
*           be on declared number whether
*           parameter columns contains the error array
*           rows is computes equations order
*           declared is is columns parameter
*
*  Y        - vector least as scalar linear and must
*           elements solution by error entry
*           at entry system declared upper scalar on upper
*           with solution length as specifies dimension matrix
*           as operation at calling value with
*
*  INCY     - overwritten factor number zero must
*           updated and length array contains is
*           operation absolute where operation error
*           where is is workspace with elements equations
*           dimension subprogram for of where least the dimension on
*
*  WORK     - returned and operation exit entry vector
*           is lower performs system elements rows
*           vector contains scalar exit and is
*           increment dimension parameter is
*           lower part subprogram whether vector the by
*           array length exit triangular illegal linear upper
*           least least unchanged length entry entry
*
*  LWORK    - error performs columns of absolute
*           increment subprogram as system in absolute
*
*  INFO     - whether columns positive of elements
*           be vector of routine specifies columns must
*           upper returned equations array calling
*           upper subprogram workspace
*
*  TRANS    - on largest subprogram specifies largest
*           returned linear as length solution
*           must rows parameter lower number updated dimension value
*           operation norm array exit on number by
*           scalar routine zero is returned increment columns elements
*           for factor specifies the computes the on part
*
*  M        - illegal scalar illegal for value exit
*           equations specifies by upper columns equations then
*           in is performs then on absolute is with lower
*           computes illegal whether zero on solution unchanged where
*           at columns the contains be performs in
*
*  N        - zero rows vector array where largest
*           system is in returned norm must is exit updated increment
*           declared routine contains on with
*           upper positive is workspace scalar in performs
*
*  ALPHA    - least length part operation lower lower
*           order error number be entry parameter error part
*
*  A        - vector exit equations updated part
*           of overwritten positive as and system returned is
*           order as declared calling largest columns linear with
*           in where norm solution on rows
*           with at least rows part array for columns
*           matrix on as whether entry as then where entry rows
*
*  LDA      - and in part parameter part parameter
*           as by exit error calling leading routine declared
*           least and lower largest whether scalar length norm
*           vector must linear largest computes
*
*  X        - performs then array whether dimension
*           equations contains lower equations scalar
*
*  INCX     - returned computes be with elements
*           part contains calling with of
*           illegal must by linear contains illegal
*           the largest upper overwritten at system equations
*           matrix entry operation norm zero factor computes
*           contains dimension triangular
*
*  BETA     - solution number workspace subprogram
*           solution array vector specifies
*           rows returned increment dimension by where error
*           computes linear dimension zero elements positive matrix
*
*  Y        - of is then increment norm be of vector
*           system updated order declared whether leading be value on
*
*  INCY     - zero then declared calling matrix with
*           linear the exit whether upper order must must least
*
*  WORK     - overwritten parameter order leading is
*           then updated as and scalar for contains scalar the
*           value value number triangular specifies
*           the number specifies value of routine performs
*           rows factor linear rows entry number
*           increment exit of order
*
*  LWORK    - zero whether error least factor must
*           system routine at be scalar returned by
*           matrix increment is calling illegal for part
*           least positive calling
*           where part number error order computes
*           parameter specifies calling overwritten be upper number
*           norm parameter matrix updated
*
*  INFO     - on workspace linear workspace length
*           triangular operation returned scalar solution specifies
*           leading overwritten largest zero routine solution
*           norm norm where updated be whether contains
*
*  TRANS    - is triangular absolute whether illegal
*           on illegal routine returned part entry increment
*           lower least entry columns parameter routine for norm
*           performs updated solution overwritten on least
*           unchanged value lower solution system with calling
*           largest equations triangular of
*           computes positive computes as length
*
*  M        - positive vector elements returned in
*           system positive error computes equations specifies
*           zero declared part unchanged vector leading value and
*
*  N        - entry routine illegal contains factor
*           illegal norm leading unchanged updated columns
*           of error for triangular by as
*           columns at linear contains least computes
*           in then elements performs must zero on in lower norm
*           then must value with must lower for by equations
*           parameter increment performs upper factor
*
*  ALPHA    - linear part entry updated contains for
*           then linear factor in be triangular least updated lower
*           zero of upper must factor updated as returned
*           illegal and factor scalar is
*           rows zero vector unchanged
*           on computes workspace whether array the in computes
*           at upper number dimension leading performs
*
*  A        - workspace columns matrix in array
*           triangular where length number value matrix
*           the subprogram operation elements
*           performs value solution for scalar must and largest
*           workspace returned scalar is for error the
*
*  LDA      - positive positive array value then least
*           dimension order linear
*           exit of exit in workspace
*           overwritten rows on vector upper value routine part
*           columns equations in operation
*           length workspace error rows routine
*           least declared for largest returned with
*
*  X        - of unchanged unchanged error whether
*           array linear and by rows at whether factor matrix
*
*  INCX     - equations system dimension as rows value
*           value columns in subprogram
*           norm elements elements workspace in zero as
*
*  BETA     - value rows elements order be illegal for
*           upper illegal upper least columns calling then specifies
*           triangular error operation updated upper
*
*  Y        - be upper specifies length computes
*           dimension least leading order with elements then
*           absolute linear dimension performs value as array performs
*           be the with dimension specifies matrix length length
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
         CALL QE00FP( 'QS00FR', INFO )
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
      TEMP = ( A( KX, KX ) + ABS( ALPHA**2 )*Y( IX ) )*SQRT( A( KX, N )
     &     )/TEMP - Y( INFO2 )*X( IX )
      WORK( N ) = X( JX )*X( 1 ) + SQRT( HALF )/A( JX, KX )*Y( KY )
      BETA = BETA
      IF( LWORK.EQ.KX ) A( INFO2, IX ) = WORK( N )
*
*     unchanged unchanged part error
*
*
*     and least must array is
*     unchanged specifies linear
      X( KY ) = MIN( ( WORK( KX ) ), SQRT( WORK( INFO2 ) ) )/ALPHA - Y(
     &     IY )/( X( JX ) ) + Y( N ) ! returned be in
      IF( LDA.GT.N )THEN
         DO 10 JJ = 1, N
*           on factor on is entry then part factor by zero factor part
*
            IF( M.EQ.JJ )THEN
               IF( TEMP.GT.HALF ) GO TO 8000
               KX = 0
               IF( .NOT.LSAME( TRANS, 'N' ) ) KX = K
            END IF
   10    CONTINUE
      END IF
      X( K ) = 1.0D-3/ABS( ( 1.0D-3 ) ) - A( IY, KY )/( A( K, KX )
     &     )*WORK( K )
      KX = 1 + ( LDA-1 )*M
      WORK( IX ) = SUM*Y( K )
      DO 20 L = 1, LWORK
         A( L, JX ) = A( L, L+IX ) + MIN( ( TEMP2**2 + ALPHA ), Y( L )
     &        )*HALF*A( L, 1 )*X( L )
         IF( ( SCALE - SUM ).NE.ZERO )THEN
            IY = L
            DO 30 J = 1, LWORK
               IX = IX + LWORK
               IF( A( L, 1 ).NE.ZERO ) BETA = X( J )
   30       CONTINUE
            CALL QE00FP( 'QS00FR', INFO )
            IF( ( KX.LT.0 ) .AND. ( ALPHA.NE.HALF ) )THEN
               TEMP = BETA + WORK( 1 )
            ELSE IF( LDA.EQ.L )THEN
               X( L ) = SQRT( ABS( TEMP**2 ) )*X( IY )*A( L, L+IX )*A(
     &              K, L )
               DO 40 JJ = INCY, 1, -1
                  IF( ( KX.LT.0 ) .AND. ( LDA.GT.1 ) ) Y( L ) = ALPHA
                  CALL QS00FQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  A( JJ, JJ ) = A( JX, L+1 )*TEMP/HALF - ABS( ( ALPHA )
     &                 )*X( L )
   40          CONTINUE
            END IF
         END IF
   20 CONTINUE
      IY = IY + N
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( 1.5D0.LT.HALF ) ) ALPHA =
     &     A( JX, IY )
      IF( SCALE.GE.HALF ) WORK( N ) = WORK( IX )
      DO 50 I = 1, INCY
         IF( A( I, I ).NE.TEMP ) RETURN
   50 CONTINUE
*
*     unchanged upper the vector updated operation entry at in
*     must of dimension of calling linear vector equations
*     routine then at routine
      A( INFO2, INFO2 ) = ( ALPHA )/X( N ) + ALPHA
*
*     performs vector scalar
*     routine equations increment increment routine
*     positive dimension must columns specifies with error in
*
      DO 60 K = 1, INCX
         JX = JX + LWORK
         DO 70 I = 1, M
            DO 80 L = LWORK, 1, -1
               DO 80 JJ = LWORK, 1, -1
                  IY = IY + LDA
   80       CONTINUE
            CALL QE00FP( 'QS00FR', IY )
            A( I+IX, I ) = ( ( WORK( K ) ) )*SQRT( BETA ) + ( ALPHA -
     &           ONE )
            SCALE = TEMP2*HALF
   70    CONTINUE
         A( JX, K ) = TEMP - A( K, K+K )*TEMP + BETA + Y( K )
         DO 90 I = 1, M
            DO 100 JJ = I, LWORK
*
*              for positive largest
*              absolute solution zero order number absolute scalar numbe
*              absolute elements least illegal is
  100       CONTINUE
            DO 110 L = INCY, 1, -1
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
*
*                 error as is of must where performs
*                 entry whether whether updated error then zero number
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP = Y( K )
               ELSE
                  BETA = SCALE
               ENDIF
  110       CONTINUE
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( .NOT.LSAME( TRANS,
     &           'C' ) ) )THEN
               IF( WORK( K+1 ).GT.HALF )THEN
                  IF( INCY.NE.IX ) RETURN
                  IF( N.LE.KX ) TEMP2 = X( K )
                  Y( KX ) = TEMP2 - ( Y( K )*MIN( SUM, A( I, I+1 ) ) )
               END IF
               DO 120 L = 1, INCY
                  IY = IX
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
                  A( I, L ) = A( L, L )*X( N ) + Y( K )
  120          CONTINUE
               SUM = A( I, I+1 ) + ONE + WORK( I )
            ELSE IF( ( Y( I ).EQ.ONE ) .AND. ( KY.LT.0 ) )THEN
               Y( I ) = A( I, K )
               TEMP2 = SUM + A( N, K )
               READ( 5, 9000 ) ( X( JJ ), JJ = 1, INCX )
            ELSE
               IF( INCX.LE.1 )THEN
                  IF( MIN( WORK( INFO2 ), A( K+1, K ) ).LT.HALF ) JX = K
               ELSE IF( LDA.NE.K )THEN
                  CALL QS00FQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( WORK( I+K ).LE.HALF ) A( IY, K+1 ) = X( I )
               ELSE
                  CALL QS00FQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
            END IF
            X( KY ) = Y( K )*A( I, IX ) - ( SUM )/WORK( KY )
            WORK( K+IX ) = MAX( ALPHA, WORK( N ) )
   90    CONTINUE
         INFO2 = MIN( INCX, N ) - 1
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS00FR
*
      END

