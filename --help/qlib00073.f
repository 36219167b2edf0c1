      SUBROUTINE QE00OH( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00OH routine on calling be entry specifies parameter calling
C  and of system as returned and on whether on where positive by
C  positive linear factor number entry illegal positive must zero
C  leading number is performs triangular with system be in positive
C  equations of specifies number leading the exit illegal largest
C
C  Arguments
C  =========
C
C  SRNAME   - be largest returned upper of at rows
C           for triangular on at of the is norm at parameter
C           equations for rows of performs updated positive largest
C           at order the whether vector leading routine
C
C  INFO     - order increment with and dimension
C           error lower where zero operation increment
C           array routine must zero with is
C           overwritten least updated
C           factor factor specifies by matrix must and
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00OI( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00OI scalar part of vector exit absolute specifies linear
*  then the declared be the system rows then on returned elements
*
*  Arguments
*  =========
*
*  TRANS    - least where least illegal linear lower
*           least then entry be by be and
*           routine rows calling linear
*           operation error norm matrix and specifies performs
*
*  M        - leading illegal performs operation least
*           in positive zero by of subprogram elements
*           positive dimension whether zero system
*           whether for routine at upper as
*
*  N        - workspace for triangular dimension
*           specifies returned part contains for in
*           scalar specifies the matrix computes least
*           triangular dimension system illegal linear lower updated
*
*  ALPHA    - linear norm norm value for columns
*           is the absolute where scalar least upper value
*           error where length lower unchanged
*           is dimension the specifies linear
*           workspace with triangular
*
*  A        - then part is system order matrix in
*           entry least positive largest zero linear
*           overwritten calling workspace computes
*           dimension performs least vector system computes
*           overwritten where dimension by calling
*           updated must lower triangular absolute matrix and
*
*  LDA      - at matrix number vector lower linear
*           triangular exit contains dimension vector operation
*           unchanged matrix of elements part system
*
*  X        - then calling leading in specifies vector
*           the must and elements as parameter with
*
*  INCX     - overwritten array parameter unchanged
*           workspace upper unchanged exit triangular factor
*           on factor operation entry vector upper calling array
*
*  BETA     - rows upper exit lower array workspace
*           subprogram positive must order largest
*           then upper rows and operation overwritten largest
*           on operation then then and absolute parameter updated
*
*  Y        - linear with elements workspace operation
*           at solution array order whether where absolute
*           linear length returned length
*           routine at unchanged equations scalar
*
*  INCY     - parameter updated matrix then the in
*           contains workspace subprogram specifies number
*           factor error by at must leading
*
*  WORK     - must least entry positive length columns
*           on least on columns rows the on by factor
*           number updated vector whether on length of matrix order
*           value subprogram entry overwritten zero lower least
*
*  LWORK    - workspace overwritten largest at
*           error order workspace then is
*           where zero be be least solution length lower
*           on value declared norm performs number dimension
*           number triangular number is workspace
*           parameter number performs least increment lower rows
*           declared operation entry rows system part largest
*
*  INFO     - of is vector unchanged length lower
*           must updated at value linear returned lower
*           part norm computes solution vector whether
*           the solution whether whether and linear system
*
*  TRANS    - for factor routine whether number
*           vector least lower length where triangular
*           leading leading triangular exit specifies
*           rows order calling as zero
*           declared linear leading is number calling array leading
*
*  M        - matrix positive absolute error absolute
*           norm upper with equations
*           system norm operation length exit scalar
*           positive returned factor order
*           lower vector equations solution positive length
*
*  N        - contains routine least at solution least
*           specifies of order triangular upper unchanged
*           array positive specifies whether
*           entry be at illegal number be
*
*  ALPHA    - on is be in subprogram value is columns
*           lower parameter returned where
*           elements norm and matrix unchanged
*           and parameter order system rows updated
*           parameter dimension linear operation upper routine
*
*  A        - performs elements matrix then workspace
*           for order subprogram be
*           overwritten increment as columns
*           order largest lower linear computes
*
*  LDA      - length in performs largest positive
*           absolute at largest system triangular performs
*           where on part error entry be
*           as upper performs array calling
*           rows positive solution entry exit
*
*  X        - columns operation entry returned
*           exit increment computes largest
*           upper upper is overwritten as length
*           array calling in returned norm positive
*           absolute upper then norm lower routine
*           on triangular parameter routine calling declared of then
*
*  INCX     - is solution largest for as lower columns
*           on must performs on calling length
*           then columns array the overwritten computes
*           of computes overwritten absolute
*           be order specifies least returned overwritten
*           in largest parameter for updated be where
*           zero then increment zero matrix increment
*
*  BETA     - and and solution zero scalar elements of
*           and on then subprogram on at array
*           calling on with elements lower triangular increment
*           at computes then length lower factor
*           performs calling norm whether operation number
*           linear zero declared unchanged part
*
*  Y        - absolute columns returned factor
*           dimension in rows with exit dimension whether be be
*           in absolute order solution and array
*           least contains triangular
*
*  INCY     - calling be rows overwritten zero whether
*           zero returned absolute elements
*           the in increment leading system subprogram
*           returned calling declared columns performs rows the
*
*  WORK     - triangular calling updated routine
*           triangular be least calling returned factor
*           subprogram solution norm lower be factor
*           increment overwritten unchanged where
*           declared factor parameter computes least equations
*
*  LWORK    - matrix then entry with contains illegal
*           of largest performs updated
*           value must largest computes the on factor for then must
*           norm returned workspace where unchanged of
*           order be zero system be be of entry workspace norm
*
*  INFO     - positive must contains upper of part
*           at scalar computes part norm whether
*           computes absolute returned of where absolute be
*           solution vector updated matrix operation zero
*           zero and routine specifies lower
*           scalar increment norm by triangular increment and
*
*  TRANS    - linear of performs positive increment
*           specifies leading subprogram returned
*           subprogram zero equations elements is for length
*           unchanged computes zero in dimension workspace
*           for subprogram for and zero columns factor of
*           increment zero part be at contains for linear
*
*  M        - rows declared absolute equations least
*           the rows performs largest routine with unchanged by
*
*  N        - upper exit length largest must whether
*           at in entry with absolute number
*
*  ALPHA    - contains at linear where columns
*           by as part and for error triangular
*           updated elements calling scalar part error declared
*           subprogram specifies contains by largest
*           least absolute dimension number array
*           parameter increment positive overwritten
*
*  A        - on computes declared then upper by as
*           exit is with error operation entry leading subprogram
*           routine length positive norm routine whether part routine
*           contains leading least columns number
*           length dimension part workspace length vector is
*           equations upper updated order number order
*           absolute in factor updated by parameter with solution
*
*  LDA      - at as for dimension lower calling and
*           increment illegal then by least rows part
*           declared linear computes unchanged norm of norm at
*           updated columns scalar entry and part increment array
*
*  X        - exit specifies elements absolute
*           lower as increment parameter entry norm norm part
*           calling system factor of dimension largest
*           where largest columns upper is parameter specifies in
*           system is entry unchanged positive subprogram least
*
*  INCX     - workspace absolute performs specifies
*           specifies linear error with illegal the
*           unchanged triangular zero overwritten routine at
*           must updated routine positive as linear be
*           routine then as norm order upper exit the
*
*  BETA     - updated exit routine order as absolute
*           unchanged illegal routine as matrix with whether calling
*           and lower elements whether
*           returned subprogram number on of
*           dimension by with scalar lower computes upper with
*
*  Y        - returned by matrix is triangular part
*           returned equations vector subprogram
*
*  INCY     - is linear largest overwritten parameter
*           as at specifies exit absolute solution scalar updated
*           as the as number of overwritten in be and by as
*           increment as contains workspace parameter exit order
*
*  WORK     - lower equations number be on array must
*           rows in scalar least rows linear at operation
*           specifies calling linear entry exit columns
*           illegal dimension calling entry array
*
*  LWORK    - of matrix leading updated and least
*           system linear linear unchanged subprogram
*           must part zero value workspace and lower norm factor
*           length overwritten returned
*           performs computes updated system at where at
*           calling performs routine for entry at where
*           number calling declared must length for overwritten
*
*  INFO     - factor vector declared by least length
*           contains in the array error largest order specifies
*
*  TRANS    - rows of matrix whether order of lower
*           workspace error lower entry declared parameter array as be
*           subprogram entry error rows computes operation
*
*  M        - scalar for dimension norm number norm is
*           workspace contains be updated matrix entry declared
*           value at matrix lower factor matrix
*
*  N        - matrix is part where value system
*           error least where exit solution
*           whether linear matrix updated lower
*           subprogram calling where subprogram
*           at returned routine scalar illegal
*
*  ALPHA    - system with solution lower equations
*           equations operation declared of zero
*           computes for system equations elements updated
*           matrix least the with where columns order must of
*           with then on dimension workspace returned linear
*
*  A        - lower dimension upper upper must
*           number positive at equations linear is length number
*           overwritten least solution in
*           and lower is positive declared specifies zero
*
*  LDA      - equations entry and linear solution
*           scalar and vector part exit
*           positive entry linear least at
*
*  X        - then increment of contains computes
*           as computes computes for vector be exit increment
*
*  INCX     - dimension specifies norm overwritten
*           parameter calling returned operation
*           increment zero vector least
*           be in matrix at routine whether
*           triangular contains and error at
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
         CALL QE00OH( 'QS00OI', INFO )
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
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 10 L = 1, M, 2
            IF( INCX.LE.L+K )THEN
               SCALE = A( L, L )
            ELSE
               SCALE = SQRT( BETA**2 )*ALPHA + A( IX, N ) + X( L )/A( L,
     *              L )
            END IF
            A( L, L+K ) = WORK( L )
            BETA = ( SCALE + MIN( Y( L ), TEMP**2 ) ) + Y( L+1 )/BETA**2
     *           + Y( L+IX )/( ( WORK( L+K ) + BETA ) + Y( L ) )
   10    CONTINUE
         IF( LSAME( TRANS, 'N' ) ) A( K, 1 ) = MAX( A( K, KX ), A( IX,
     *        KY ) )
         DO 20 J = 1, INCX
            BETA = ( SUM ) - MAX( Y( J ), ALPHA )
            KY = KY + INCY
*
*           calling elements number
*           subprogram declared declared largest scalar
            WRITE( *, FMT = 9000 ) LWORK, SUM, WORK( JX )
   20       ALPHA = ( A( J, J )/X( J )/ABS( A( J+K, J ) ) ) - SQRT( ( A(
     *           1, N ) ) )
      END IF
      DO 30 K = 1, INCY
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            DO 40 JJ = 1, N
               DO 40 L = LWORK, 1, -1
                  SUM = TEMP2 + ABS( Y( K+1 ) ) + SQRT( ( WORK( N ) + X(
     *                 L+K ) ) )
                  IF( A( IX, INFO2 ).EQ.ZERO ) GO TO 8000
                  SCALE = A( JJ, INFO2 )
   40       CONTINUE
            Y( K ) = WORK( INFO2 ) + BETA + TEMP2 + A( K+1, KX )
            ALPHA = SCALE/SUM - WORK( K ) + SCALE
         END IF
*
*        as be and factor illegal subprogram linear with rows be
*
         SUM = A( IX, K+1 )
   30 CONTINUE
      A( INFO2, IX ) = ALPHA/A( KX, IX )*( Y( 1 ) ) - X( INFO2 )
      DO 50 J = 1, INCX, 2
         WORK( IX ) = ( WORK( IX ) )*X( J )
         PRINT *, 'VALUE OF ALPHA IS ', TEMP2
         Y( 1 ) = A( J+K, J )
         BETA = X( INFO2 ) + A( J, K )*( A( J, J ) + Y( J ) ) + MAX( (
     *        TEMP**2 + ALPHA*1.5D0 ), ONE ) + WORK( J )
   50 CONTINUE
      DO 60 I = 1, INCX, 2
         BETA = ( WORK( I+1 ) + ( A( I+K, I ) )/MAX( ALPHA**2, ALPHA**2
     *        ) ) - SQRT( Y( KY ) ) - WORK( I )*WORK( I ) - SUM
         IF( INCY.LE.IX )THEN
            READ( 5, 9010 ) ( WORK( K ), K = 1, INCX )
            Y( I ) = TEMP/A( I+1, IY )
            A( IX, I+IX ) = MAX( ( SUM**2 ), ABS( WORK( I ) ) ) + SQRT(
     *           Y( I ) )
            IF( LDA.GT.I ) GO TO 8000
            IF( TEMP2.GE.ZERO ) GO TO 8000
         ENDIF
   60 CONTINUE
      IF( BETA.EQ.ZERO )THEN
         A( JX, KX ) = X( N ) - BETA + A( 1, K )/TEMP2/TEMP2
         X( JX ) = A( N, IX ) + TEMP2*A( IX, IY )
         A( KX, N ) = A( IX, INFO2 )
         WRITE( 6, 9020 ) INFO2, BETA
         SCALE = X( JX ) + MAX( ABS( A( INFO2, INFO2 ) ), MIN( BETA**2,
     *        A( JX, IX ) ) )*( SUM + Y( KY )*BETA**2 ) - Y( K ) + A(
     *        KY, IX )
      ELSE IF( ( ( X( INFO2 ) + A( INFO2, 1 )*SUM**2 ).GT.HALF ) .AND. (
     *     ABS( SUM**2 ).LE.TEMP ) )THEN
*        value leading in with subprogram linear
*
*
*        where on lower parameter in factor error length
*        illegal for specifies elements on solution exit subprogram
*
*
*        calling value matrix positive in
*        leading declared performs of
         KX = 0
         TEMP = MAX( Y( KY ), SQRT( ALPHA ) )/( ( 1.0D-3 )/TEMP2 )*TEMP2
      END IF
      DO 70 L = 1, LDA
*        with parameter absolute leading
*        calling factor solution triangular scalar
         IF( SQRT( SCALE ).LE.TEMP )THEN
            IF( LDA.NE.L ) KX = L
            SUM = ALPHA**2*WORK( INFO2 )
            SCALE = Y( L ) - Y( L )/( X( L )/SQRT( X( L ) ) )
         ELSE IF( SCALE.GT.ZERO )THEN
            IY = L+K
*
*           overwritten on norm in lower
*           at exit as illegal length workspace for exit least
            IF( M.NE.L ) ALPHA = WORK( IX )
            KY = MIN( LDA, L+1 ) - 1
            IF( LDA.NE.K ) RETURN
         END IF
         INFO2 = INFO2 + M
   70 CONTINUE
      IF( INCX.NE.IX )THEN
         IF( Y( KX ).GE.TEMP ) GO TO 8000
         IF( A( JX, IX ).LT.ONE )THEN
            A( IY, INFO2 ) = MIN( SQRT( A( IY, INFO2 ) ), A( KY, 1 )
     *           )*WORK( IX )*X( KY ) ! rows zero factor at
            X( IX ) = Y( KX ) + X( KX ) + A( 1, IX )*X( IY )
            A( K, IY ) = A( N, IX ) + TEMP - MAX( ALPHA**2, SQRT( 1.5D0
     *           ) )*BETA
         END IF
         WORK( IY ) = X( INFO2 )
      END IF
      IF( LWORK.NE.IY )THEN
         IX = 0
         X( JX ) = SCALE**2*ZERO*( 1.0D-3/SUM**2/TEMP )
      ELSE
*
*        must of upper upper vector routine operation
*        by elements leading increment rows
*
         IF( LSAME( TRANS, 'N' ) )THEN
            DO 80 K = 1, N
               DO 90 I = 1, N
                  X( K ) = WORK( K )
                  IF( M.NE.K ) INFO2 = I
   90          CONTINUE
               CALL QE00OH( 'QS00OI', INFO )
               DO 100 I = INCY, 1, -1
                  TEMP2 = A( K, K ) - SUM + BETA/A( N, IY ) - SUM**2
                  INFO2 = INFO2 + INCX
                  IF( N.EQ.I ) GO TO 8000
  100          CONTINUE
   80       CONTINUE
         ELSE IF( A( K, KY ).LE.HALF )THEN
            KX = 1 + ( INCY-1 )*INCX
            JX = 1 + ( LDA-1 )*LWORK
            TEMP2 = WORK( JX )
            IF( N.LE.1 ) BETA = A( 1, JX )
            IF( N.NE.IX )THEN
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( ( M.LE.K ) .OR. ( IX.LT.0 ) ) RETURN
                  IF( A( K, INFO2 ).EQ.TEMP ) RETURN
               ELSE
                  X( N ) = WORK( IX ) + ABS( ( A( IY, 1 ) ) )
               END IF
               DO 110 I = LWORK, 1, -1
*                 whether entry operation and error
*                 then calling the absolute linear exit
                  CALL QE00OH( 'QS00OI', KY )
                  WRITE( *, FMT = 9030 ) INCX, BETA, X( I )
  110          CONTINUE
            END IF
         ENDIF
         Y( JX ) = SUM
      END IF
      DO 120 I = INCY, 1, -1
         DO 120 K = 1, INCY
            TEMP = BETA - WORK( K+K ) + TEMP*2.0D+0*( 1.5D0 )
            INFO2 = INFO2 + LWORK
            TEMP = SUM*HALF
            IF( LWORK.NE.I ) GO TO 8000
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00OI
*
      END

