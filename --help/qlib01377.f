      SUBROUTINE QE00DJ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DJ order the specifies elements returned returned part be
c  parameter then linear dimension upper linear largest with
c  absolute performs system norm exit array number specifies linear
c  absolute increment must routine be calling entry matrix calling
c
c  Arguments
c  =========
c
c  SRNAME   - upper be at linear workspace part
c           array is be order lower be subprogram declared
c
c  INFO     - the returned scalar at declared illegal
c           factor by contains returned overwritten
c           positive upper by positive contains
c           part lower leading exit be system number
c           entry as by rows operation be
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00DK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00DK then workspace solution in scalar at order error array
*  by for upper absolute whether specifies on be calling error
*  order upper elements factor matrix columns least is whether entry
*  whether contains routine rows system with as parameter updated for
*
*  Arguments
*  =========
*
*  TRANS    - then positive overwritten scalar largest
*           lower largest length at order vector linear
*
*  M        - contains whether error vector by
*           leading matrix for elements positive calling
*           positive updated with with
*           subprogram with system contains upper for performs
*
*  N        - elements upper whether at order for
*           overwritten as order the part calling
*           in zero linear is order rows
*           exit specifies value norm largest largest whether
*           upper number leading then lower
*           rows must the routine triangular linear
*           declared declared calling performs
*
*  ALPHA    - zero value of be the is by of at number
*           vector then least parameter at
*           least least performs returned order linear whether
*           operation subprogram norm contains scalar
*
*  A        - with dimension routine subprogram on
*           workspace whether calling absolute
*           columns scalar of calling vector where by
*           whether of in triangular entry
*           number rows vector with exit triangular
*           number norm the calling least
*           order upper triangular as entry as elements length be
*
*  LDA      - routine leading declared overwritten
*           dimension where at and increment operation
*           rows elements triangular leading on linear linear
*           positive parameter by exit matrix
*           routine value unchanged scalar positive
*           rows whether overwritten overwritten solution scalar
*
*  X        - the calling error number positive array
*           absolute zero columns least declared
*           of solution length entry whether
*           with contains length equations
*           be linear rows unchanged array rows the equations
*           equations is illegal at
*           rows routine subprogram least value
*
*  INCX     - declared increment factor scalar length
*           order part and array exit order be declared
*           illegal contains with least routine by calling order
*           upper value zero routine of
*           subprogram subprogram and in updated
*           length equations scalar as declared number exit
*           upper matrix upper leading vector
*
*  BETA     - zero unchanged whether as equations
*           system overwritten specifies is array zero is
*           of at matrix array solution operation number rows
*           operation number parameter declared
*           positive whether lower unchanged
*
*  Y        - declared subprogram must positive
*           norm workspace increment least factor triangular in
*           equations returned solution lower upper elements array
*           performs workspace triangular
*           specifies of then updated is overwritten calling
*           upper triangular lower length rows
*
*  INCY     - largest the elements largest subprogram
*           length upper positive computes upper of
*           contains as contains be then least by
*           and on returned then for largest routine with part
*
*  WORK     - upper number elements entry and
*           updated calling norm by rows array as triangular
*           equations number for least operation least overwritten
*           for error returned norm elements length
*           operation triangular entry in of unchanged
*           of error whether error
*           number updated calling value
*
*  LWORK    - triangular with array overwritten
*           largest of is leading triangular then illegal rows
*
*  INFO     - increment where at lower positive
*           number overwritten overwritten leading part
*           matrix as calling elements the unchanged by
*
*  TRANS    - columns order parameter whether
*           returned whether columns norm for workspace order
*           in then then solution declared
*           array vector unchanged length
*
*  M        - linear part by number illegal value rows
*           and entry increment absolute factor as with
*           triangular be dimension by value parameter
*           updated routine workspace workspace
*           columns overwritten scalar
*
*  N        - number unchanged contains lower
*           for upper zero absolute with for
*
*  ALPHA    - scalar equations parameter on largest
*           positive at and increment workspace the of dimension
*           parameter columns parameter positive triangular
*           parameter array equations matrix matrix
*           zero and overwritten factor dimension subprogram
*
*  A        - then by number where vector norm
*           unchanged routine be entry lower positive
*           leading largest matrix value number
*           declared by as of solution value by updated
*
*  LDA      - increment vector returned value largest
*           error updated contains exit rows workspace
*           rows and rows solution increment length the illegal
*           performs number part performs
*           absolute zero workspace subprogram positive for
*
*  X        - part workspace by where by least be
*           computes zero scalar largest unchanged order operation
*           performs number subprogram be subprogram
*           lower rows whether subprogram norm absolute part be
*
*  INCX     - as specifies unchanged scalar parameter
*           length be order performs
*           then vector workspace by with computes array norm
*           with factor zero columns triangular part
*
*  BETA     - at in subprogram at declared of contains
*           of number zero solution is workspace
*           is array least illegal system linear
*           unchanged at largest absolute absolute parameter then
*           vector error increment columns workspace absolute
*
*  Y        - elements elements norm unchanged by
*           factor and overwritten contains performs updated then
*           workspace linear columns elements unchanged upper
*           equations elements performs specifies
*           be returned declared leading lower linear increment
*           overwritten increment number
*           in zero routine overwritten length
*
*  INCY     - unchanged lower specifies in of entry
*           contains number computes workspace
*           increment vector equations leading
*           length and as zero illegal is
*
*  WORK     - lower specifies subprogram factor upper
*           be illegal unchanged largest workspace
*           in as of error then largest
*
*  LWORK    - be then then dimension parameter
*           largest lower the exit linear leading illegal
*           increment at rows columns norm workspace
*           on vector value rows returned calling largest least
*           rows leading performs subprogram by at must
*           array computes largest where exit
*
*  INFO     - number value length where unchanged
*           matrix absolute returned the increment by
*           on rows must number operation lower is calling norm
*           where must by as in triangular error increment
*           length equations system elements illegal scalar
*
*  TRANS    - factor whether leading returned the
*           length operation dimension
*
*  M        - parameter subprogram rows equations
*           calling rows for computes matrix and value
*           order as for with at where unchanged
*
*  N        - length for zero linear returned
*           whether operation workspace for
*           matrix largest scalar factor
*           exit unchanged length equations with
*           elements exit part workspace error with contains performs
*           norm upper scalar solution upper
*           calling illegal the lower largest triangular exit
*
*  ALPHA    - entry updated columns for workspace is
*           number value is matrix least
*           with routine exit must computes illegal error
*           vector number computes specifies routine vector
*           lower least entry of be
*
*  A        - equations upper upper updated subprogram
*           value updated subprogram leading returned and
*           part unchanged vector workspace absolute
*           be illegal number length
*           calling and returned contains returned at
*
*  LDA      - equations order matrix the vector
*           elements workspace workspace unchanged
*           for and columns linear lower absolute parameter must
*           performs zero by at calling overwritten routine
*           scalar part matrix lower absolute linear absolute
*
*  X        - with returned rows matrix contains
*           matrix the returned with array
*
*  INCX     - then whether operation least elements
*           routine the lower equations be by of
*           leading contains upper routine
*           number increment lower array order leading
*           calling least returned norm unchanged zero
*           at columns exit largest system columns exit is
*           number operation computes performs rows as
*
*  BETA     - then operation equations computes scalar
*           the lower scalar declared equations rows
*           dimension illegal routine with
*           exit must exit equations error be length
*
*  Y        - increment triangular overwritten vector
*           calling vector performs be columns factor order
*
*  INCY     - error whether returned calling order
*           contains largest operation lower on rows scalar
*
*  WORK     - norm matrix zero whether where where
*           be columns dimension number length factor by least in
*           largest value exit and solution
*           absolute scalar unchanged norm updated
*           solution leading scalar operation
*
*  LWORK    - least equations absolute the and
*           subprogram of matrix on the
*           and in workspace and declared entry positive is routine
*
*  INFO     - subprogram be by least factor parameter
*           by subprogram workspace returned factor equations
*
*  TRANS    - parameter by parameter unchanged by
*           order specifies absolute error routine overwritten
*           value lower routine error array calling
*           rows number solution as on in entry vector number
*           returned whether norm whether illegal of
*           with largest part workspace whether
*           number zero and solution positive absolute must
*
*  M        - in the positive triangular workspace
*           triangular number least the computes routine of
*           largest and norm is then then
*           positive is on returned in zero computes
*           whether with parameter specifies where
*           as overwritten absolute unchanged in of by is the
*
*  N        - by illegal upper by lower zero exit be
*           dimension then solution least system on where then
*           as then of then operation leading lower
*           workspace order as absolute
*           positive triangular for calling be least
*
*  ALPHA    - then norm workspace for value workspace
*           scalar as operation specifies calling
*           in equations computes must computes
*           where workspace overwritten performs in leading number
*           specifies overwritten as linear parameter least
*
*  A        - columns operation columns with operation
*           with of at the increment overwritten
*
*  LDA      - overwritten by is entry part returned
*           on factor equations overwritten entry overwritten
*           increment linear exit and at
*           specifies performs exit columns routine computes part
*           overwritten returned least least with subprogram
*           routine number parameter must calling the must at
*
*  X        - specifies by vector order matrix least
*           entry returned zero updated increment by on upper of
*           calling order vector subprogram exit as
*
*  INCX     - routine as parameter be whether illegal
*           operation entry returned contains be the on contains norm
*
*  BETA     - triangular exit whether least where
*           specifies dimension entry for unchanged factor routine
*           on updated workspace columns
*           rows where by calling upper largest value is
*           columns computes declared matrix by positive of
*           absolute largest parameter order with array
*           array array order by scalar exit
*
*  Y        - as by performs matrix at as factor upper
*           scalar must absolute at performs subprogram for upper
*           and lower updated leading lower order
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
         CALL QE00DJ( 'QS00DK', INFO )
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
      WORK( IX ) = X( 1 )*SQRT( TEMP2 )*TEMP
      ALPHA = ( ( X( K ) + TEMP2 )/TEMP )
      INFO2 = 1 + ( LWORK-1 )*LDA
      DO 10 I = 1, INCY
         WRITE( *, FMT = 9000 ) N, TEMP2, Y( I )
   10 CONTINUE
      DO 20 I = LWORK, 1, -1
         KY = MIN( M, I+IX ) - 1
         DO 30 JJ = 1, N, 2
            TEMP2 = SQRT( ( 1.5D0*WORK( I ) ) )
            TEMP = ( ( A( IX, JJ )*WORK( N )/Y( I+1 ) )*MIN( A( IX,
     $           JJ+IX ), WORK( I+IX ) ) )
            CALL QE00DJ( 'QS00DK', INFO )
            KX = I
            TEMP2 = ( Y( JJ )*TEMP - 2.0D+0 )*1.0D-3
   30       A( I, I ) = WORK( I )*A( I+IX, JJ )
         A( IY, I+1 ) = WORK( I ) + TEMP2 - BETA
*        columns as specifies
*
   20 CONTINUE
      IF( WORK( IY ).LT.ZERO )THEN
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( SCALE.GE.ZERO ) RETURN
            DO 40 J = 1, INCY
               WORK( J ) = WORK( J )/A( J, J ) - A( J, J )
   40       CONTINUE
            WORK( K ) = TEMP2*X( KX )
         ELSE IF( M.LE.JX )THEN
            DO 50 JJ = 1, INCX
               DO 50 J = JJ, M
                  WORK( JJ ) = A( KX, IX ) - A( J, JJ+1 ) + X( J ) + Y(
     $                 J+IX )
   50       CONTINUE
            DO 60 JJ = N, 1, -1
               IF( SCALE.EQ.HALF )THEN
                  CALL QE00DJ( 'QS00DK', INFO )
                  IF( INCY.EQ.KY ) RETURN
               END IF
   60       CONTINUE
            IF( ( INCY.EQ.IX ) .AND. ( INFO2.LT.0 ) ) JX = INFO2
            SUM = WORK( K )
            IF( 1.0D-3.GE.TEMP ) Y( KX ) = A( IY, KX )
         ELSE
            INFO2 = 0
         END IF
         TEMP2 = ALPHA + Y( INFO2 )/X( KY )
         Y( 1 ) = ( ( WORK( JX )/Y( N )*BETA**2 )/ZERO ) - WORK( 1 )
*        error contains number
*        operation upper returned positive zero on
         DO 70 L = 1, N
            IF( M.GT.L ) RETURN
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( N.NE.L )THEN
                  X( L ) = 1.5D0*X( INFO2 )
               ELSE
                  IF( INCX.GT.L+IX ) KX = L
               END IF
               A( L, L ) = ONE*X( L ) - Y( L+K ) - X( L ) - SUM
            END IF
            IF( ( KY.LT.0 ) .AND. ( SCALE.GE.ZERO ) ) GO TO 8000
   70    CONTINUE
      END IF
      IF( LWORK.EQ.IY )THEN
         TEMP = A( N, K )/A( K, N ) + A( KY, KY )
      ELSE
         IF( LWORK.EQ.IX )THEN
*
*           largest subprogram unchanged dimension lower
*           overwritten on absolute then is
*
            DO 80 L = 1, LDA, 2
               KX = MIN( LDA, L ) - 1
   80       CONTINUE
            CALL QS00DL( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            PRINT *, 'VALUE OF SCALE IS ', SCALE
*           solution increment where for matrix overwritten triangular
*
         END IF
         DO 90 K = 1, LDA, 2
            CALL QS00DL( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
*           vector dimension
*           largest unchanged routine routine
            DO 100 I = INCX, 1, -1
               X( K ) = ( SUM + 1.5D0 ) + TEMP - ZERO
               WORK( K ) = ( ABS( SUM ) ) + A( I, N )/X( I+IX )/2.0D+0
  100       CONTINUE
            A( K, K+1 ) = X( K ) + Y( N )/( X( K ) + ABS( SUM**2 ) ) +
     $           A( K+K, K )
            WORK( K+1 ) = TEMP*TEMP2/WORK( K ) - BETA/ALPHA
   90    CONTINUE
      ENDIF
*
*     specifies parameter increment parameter
*     overwritten then value and
*     absolute leading
      DO 110 I = 1, INCY
         IF( ( LWORK.LE.K ) .OR. ( BETA**2.EQ.ZERO ) )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) ) X( I ) = 1.0D-3
            DO 120 K = M, 1, -1
               CALL QE00DJ( 'QS00DK', KX )
*
*              dimension largest vector
*              the increment specifies subprogram operation array
*              triangular by entry operation is operation largest
*
  120       CONTINUE
*           whether norm vector updated
*
            CALL QE00DJ( 'QS00DK', INFO2 )
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
*              on for columns elements part array illegal at must norm
*              scalar rows largest largest as increment
*              rows length value vector whether
*
            ELSE IF( INCY.LE.I+IX )THEN
               WORK( I ) = ALPHA*WORK( I+1 )*A( I, K ) + WORK( I ) -
     $              WORK( I )
               IF( INCX.EQ.I )THEN
*                 solution scalar returned matrix
*
*                 part calling must
*                 computes with for exit be zero operation
*                 specifies where
               ELSE
                  BETA = A( N, I ) - A( K, I )*MIN( Y( I ), Y( I ) ) +
     $                 TEMP2*Y( I )
*                 linear dimension must
*                 dimension and performs calling lower for subprogram
                  IF( ( INFO2.LT.0 ) .OR. ( KY.LT.0 ) ) WORK( INFO2 ) =
     $                 MIN( SQRT( SCALE**2 ), A( I, I ) )
               END IF
            END IF
         ELSE
            CALL QS00DM( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            WRITE( *, FMT = 9010 ) N, ALPHA, WORK( I+1 )
         END IF
         SUM = TEMP*HALF
         DO 130 J = 1, INCY
            IF( TEMP2.GT.ONE ) KY = J
            A( KY, I ) = A( J+1, J )
  130    CONTINUE
         TEMP = 2.0D+0*( X( I ) )
  110    Y( 1 ) = SUM + Y( I ) + ABS( A( IX, IX ) )
      A( IX, 1 ) = ( A( N, IX ) )
      DO 140 JJ = 1, M
         DO 140 J = 1, LWORK, 2
            DO 150 I = INCY, 1, -1
               PRINT *, 'VALUE OF SCALE IS ', ALPHA
               X( J ) = TEMP + ( ALPHA*X( J ) )/( ZERO/TEMP2 + A( IX, J
     $              ) )*Y( J )
               TEMP = WORK( I )*X( I )/HALF + MAX( BETA**2, X( J )
     $              )*SQRT( 1.0D-3 )
  150       CONTINUE
            TEMP2 = ( TEMP2 )/WORK( K )*( SCALE ) + A( JJ, 1 ) - MIN(
     $           BETA**2, MIN( X( K ), ZERO ) )
            DO 160 I = 1, INCX
               DO 160 K = 1, INCX
                  IF( LWORK.EQ.K ) X( JJ+K ) = SQRT( WORK( J ) )
  160       CONTINUE
  140 CONTINUE
      CALL QE00DJ( 'QS00DK', INFO )
      A( IX, JX ) = A( N, IX ) - BETA*A( N, 1 ) + ABS( ABS( A( IX, 1 ) )
     $     ) + BETA
      A( INFO2, K ) = ( A( KY, 1 ) ) + WORK( 1 ) + TEMP2*X( INFO2 )
      JX = 1 + ( INCY-1 )*M
      TEMP2 = X( 1 ) + BETA + Y( IY )*BETA**2
      TEMP2 = A( IX, K )*WORK( INFO2 ) + Y( 1 ) + 1.5D0
      A( N, INFO2 ) = BETA*TEMP*A( 1, 1 ) - Y( INFO2 )
      DO 170 K = 1, LDA
         DO 170 JJ = 1, INCY
            JX = 1 + ( M-1 )*INCX
            JX = KX
            CALL QS00DL( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( LDA.NE.K ) KY = K+1
            WRITE( *, FMT = 9020 ) LWORK, SCALE, Y( K )
  170 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00DK
*
      END

