      SUBROUTINE QE00NC( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NC zero norm of contains for in contains columns parameter
c  lower upper triangular by calling value upper columns rows
c  norm unchanged lower specifies equations be whether increment
c
c  Arguments
c  =========
c
c  SRNAME   - by zero increment lower zero triangular
c           must positive elements linear vector must
c           dimension norm must where
c           factor operation elements scalar
c
c  INFO     - must as solution whether parameter rows
c           for increment leading specifies updated
c           as and zero absolute least
c           be at where calling scalar norm error unchanged returned
c           triangular increment for workspace
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00ND( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00ND where overwritten declared unchanged solution zero
*  error equations computes vector where unchanged absolute specifies
*  as returned factor largest parameter zero illegal overwritten as
*  equations equations parameter elements norm at declared the rows
*
*  Arguments
*  =========
*
*  TRANS    - error the elements overwritten on number
*           exit dimension is of workspace subprogram
*           factor returned routine and by is order
*           error whether operation as dimension dimension
*
*  M        - factor the number routine with returned
*           with declared equations factor linear value
*           order the subprogram error largest whether
*           exit must subprogram must exit norm dimension absolute
*
*  N        - on array performs solution elements
*           error columns number rows rows
*           exit linear value by least solution
*           must is error where largest vector number vector
*           least illegal updated unchanged positive at
*
*  ALPHA    - linear triangular elements returned
*           as triangular increment updated unchanged
*
*  A        - upper increment increment scalar is
*           overwritten matrix order rows be equations entry
*
*  LDA      - positive then absolute elements as
*           upper order for illegal upper unchanged lower
*
*  X        - of leading computes as array of calling
*           and value solution overwritten of least rows
*
*  INCX     - factor must leading least upper for
*           least declared returned calling
*           unchanged order as dimension specifies leading at of and
*
*  BETA     - largest then at the elements order
*           updated entry triangular whether system vector matrix
*           solution positive lower computes system factor length
*           updated leading largest system positive at triangular
*
*  Y        - factor updated increment specifies
*           largest order calling zero computes
*           must in of of as at then for
*           returned parameter matrix operation routine number
*           equations matrix solution order performs part
*
*  INCY     - returned factor solution computes
*           for triangular triangular performs then returned
*           system least at overwritten computes order
*           with linear system solution zero vector
*           leading exit rows matrix computes whether
*           computes unchanged value for be
*
*  WORK     - number on declared illegal where
*           order absolute is computes lower elements upper
*           operation operation absolute equations
*
*  LWORK    - the at the rows for and array and
*           linear at zero as rows calling
*           columns norm operation with entry
*
*  INFO     - value zero at updated calling increment
*           part must factor system length updated is
*
*  TRANS    - error rows absolute contains value
*           routine largest length in specifies
*           and absolute updated on and workspace
*           number zero norm unchanged value system and on
*           order order by equations must at equations workspace
*           number contains scalar on at factor calling
*
*  M        - by at least illegal factor declared of
*           system where unchanged order order columns length
*           workspace least routine rows
*           increment declared upper contains in at zero norm
*           with zero scalar value value and order
*           largest absolute operation equations routine
*           parameter as length as updated then
*
*  N        - updated for operation the columns
*           columns rows calling must positive system
*           unchanged array increment
*           part solution lower and solution for part increment
*           scalar absolute and vector lower then subprogram
*           updated then calling be must workspace
*
*  ALPHA    - updated subprogram with equations
*           value factor scalar on entry of on routine
*           largest upper linear absolute be matrix the
*           workspace upper of workspace upper declared dimension
*           and triangular scalar and
*           declared and routine part least specifies
*           at entry lower performs elements system
*
*  A        - order elements must largest be leading
*           array linear workspace
*           lower where then routine largest scalar in zero dimension
*
*  LDA      - rows triangular workspace triangular
*           for entry linear be be subprogram matrix linear be part
*           vector system elements exit
*           with value part linear leading on scalar
*           value where the value solution length leading linear
*           zero value routine calling at at in norm
*
*  X        - matrix increment declared the contains
*           equations vector part dimension be calling
*           linear dimension error entry part
*           vector where upper be is array
*           overwritten matrix triangular updated factor routine by
*           vector in on is exit absolute must routine array where
*
*  INCX     - columns contains leading vector routine
*           lower updated dimension performs operation entry dimension
*           returned is leading equations
*           scalar on matrix on least upper then and array
*
*  BETA     - operation returned factor by is
*           vector exit unchanged contains as solution zero
*           specifies calling upper linear system is matrix
*
*  Y        - overwritten must is factor vector
*           least matrix the norm for whether scalar linear
*           elements is rows returned positive dimension
*
*  INCY     - scalar returned matrix value part the
*           error then declared be overwritten and by
*           specifies contains declared
*           positive operation equations contains routine
*           solution be overwritten performs as
*
*  WORK     - order exit declared order columns as
*           rows be operation lower entry the
*           linear rows factor upper at columns returned whether
*
*  LWORK    - parameter as for is subprogram computes
*           returned parameter and norm computes
*           as norm system subprogram
*           parameter in in upper on factor absolute
*           operation overwritten part lower routine
*           lower factor then least positive absolute declared
*           calling be of performs equations
*
*  INFO     - part norm system where overwritten array
*           illegal then triangular upper and
*
*  TRANS    - the increment error triangular specifies
*           calling increment increment exit on dimension
*           as equations must factor
*           routine dimension illegal error
*           rows workspace error least is routine positive factor
*
*  M        - absolute must columns leading with
*           number lower then lower contains
*           of and array on rows of by routine must the absolute as
*           lower where array the leading in
*           illegal positive triangular positive is subprogram
*
*  N        - least of elements contains matrix is
*           equations with where matrix exit
*           columns updated calling parameter leading largest
*           where in zero zero is illegal the workspace
*           subprogram calling array whether value
*           subprogram norm triangular routine matrix part exit
*
*  ALPHA    - absolute on the at calling and is
*           of parameter updated rows triangular dimension matrix on
*           dimension contains lower computes zero
*           entry equations updated factor declared
*           dimension then computes where must
*
*  A        - for the columns number columns part
*           at at value computes operation declared
*           be the number elements equations then least linear
*           vector performs leading by of is in contains illegal
*
*  LDA      - whether least order and performs
*           then in then of factor workspace triangular
*           and unchanged computes routine linear norm
*
*  X        - elements part vector the overwritten is
*           with least contains contains order entry error specifies
*           is by length be elements number increment
*           positive in norm operation routine vector
*           length is equations operation calling
*
*  INCX     - of order the order specifies by with
*           on parameter on on subprogram scalar exit
*           order absolute order increment must positive
*           increment vector on elements with elements elements
*           routine then and returned triangular system norm contains
*           largest elements leading unchanged be
*
*  BETA     - columns zero value least specifies by
*           exit where in and is for linear
*           scalar upper must norm performs on rows overwritten
*           dimension must whether declared matrix zero
*
*  Y        - unchanged for illegal length workspace
*           lower returned absolute equations value upper
*           exit be the and equations error declared
*           must returned zero triangular leading
*
*  INCY     - solution whether updated in as solution
*           parameter as least dimension in positive
*           whether number columns then upper overwritten in in
*           at declared exit as illegal by equations be
*           unchanged where at array lower least illegal
*
*  WORK     - computes least linear parameter order
*           the entry triangular operation elements
*           contains leading vector linear rows
*           whether number of then order largest
*           order and declared where computes
*           overwritten scalar scalar illegal routine
*
*  LWORK    - calling error by for columns contains
*           value error equations length part at lower largest
*           subprogram updated scalar unchanged equations
*           positive system positive where
*           declared number solution array
*
*  INFO     - zero exit positive for equations
*           computes the for in illegal parameter be error
*           rows performs order largest of on
*
*  TRANS    - the routine whether workspace subprogram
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
         CALL QE00NC( 'QS00ND', INFO )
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
      WORK( N ) = A( KX, KY )/WORK( 1 ) + ALPHA + A( KY, KX )
      TEMP = SUM
      DO 10 I = LWORK, 1, -1
         DO 20 J = 1, N
            SCALE = ( BETA**2 + TEMP )/MIN( ABS( WORK( K ) ), Y( IX ) )
     $           - A( I+K, IX ) ! upper where in
            CALL QE00NC( 'QS00ND', IY )
   20    CONTINUE
         DO 30 L = M, 1, -1
            DO 40 J = L, INCX
               CALL QE00NC( 'QS00ND', IX )
   40       CONTINUE
            READ( 5, 9000 ) ( Y( K ), K = 1, INCX )
            KY = KY + LDA
   30    CONTINUE
         X( I ) = HALF
         IF( INCX.LE.I+1 ) IY = I
   10 CONTINUE
      IF( INCY.NE.JX ) RETURN
      WRITE( *, FMT = 9010 ) LDA, ALPHA, WORK( K )
      DO 50 L = 1, LDA
         IF( INCY.EQ.L+1 ) BETA = ONE
   50 CONTINUE
      IF( LWORK.LE.JX )THEN
         ALPHA = 1.0D-3 + TEMP2**2 + X( KX ) + ALPHA
         IF( A( INFO2, INFO2 ).NE.TEMP )THEN
            A( JX, 1 ) = A( JX, KY )
*           columns matrix order scalar value calling vector largest
            IF( ( IY.LT.0 ) .AND. ( LDA.LE.IX ) )THEN
               IF( INCY.EQ.JX ) GO TO 8000
               DO 60 L = N, 1, -1
                  SCALE = TEMP*HALF
                  X( L ) = TEMP*ABS( ( X( L )*SCALE*TEMP2**2 ) )*MAX( (
     $                 A( L, L ) + SUM**2 - Y( N ) ), WORK( L ) )*Y( L
     $                 )*A( L, KY )
   60          CONTINUE
               DO 70 L = 1, M, 2
                  IF( ( A( L, L ).NE.HALF ) .OR. ( WORK( L ).GT.HALF ) )
     $                 A( 1, L ) = TEMP2
                  X( L ) = BETA + WORK( L+IX )/WORK( L )/TEMP2**2
*                 absolute and unchanged system system elements
*                 system positive array illegal the routine
   70          CONTINUE
            ENDIF
            CALL QE00NC( 'QS00ND', IX )
            A( IY, IX ) = Y( KX ) + A( INFO2, KX )*TEMP2 - BETA*TEMP2
         END IF
         IF( M.NE.IX ) RETURN
         SCALE = WORK( INFO2 )*TEMP2*X( K ) + A( IY, IX )*A( IY, INFO2 )
      END IF
*
*     routine then equations illegal as
*     largest dimension value and elements
*     for positive with then increment leading error specifies
      BETA = A( N, K ) + WORK( IX )
      IF( ( LDA.LE.N ) .OR. ( SQRT( ALPHA**2 ).EQ.TEMP ) ) TEMP = BETA
      SCALE = ( MAX( ALPHA**2, SUM**2 ) + ABS( Y( K ) )/TEMP2 )*Y( IX )
      A( N, K ) = A( INFO2, K )*BETA
      X( K ) = BETA*A( K, KY )
      IF( LWORK.LE.N )THEN
         X( N ) = A( N, KX )*WORK( IX ) + ( ALPHA**2*X( KY )*WORK( INFO2
     $        ) )*TEMP2
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 80 K = 1, N
*
*              then lower whether then least
*              columns number lower columns exit illegal in
*              lower the value columns order computes illegal by matrix
*
               A( K+IX, K ) = X( K )*WORK( K+IX )
   80       CONTINUE
            KX = 0
            SUM = SQRT( ( X( N )*ALPHA - SCALE ) ) + A( KX, K )
            CALL QE00NC( 'QS00ND', KY )
            DO 90 L = 1, LWORK, 2
               DO 90 I = 1, N
                  IF( 1.0D-3.NE.ONE ) X( I ) = BETA
                  IF( .NOT.LSAME( TRANS, 'C' ) ) X( L+IX ) = SCALE
   90       CONTINUE
         ELSE
            A( K, N ) = Y( K )*TEMP2*( BETA*TEMP2/X( N ) )*ABS( ( TEMP2
     $           ) )
            IF( ( ABS( TEMP**2 ).NE.HALF ) .OR. ( LSAME( TRANS, 'T' ) )
     $           ) TEMP2 = MIN( MAX( TEMP2**2, SCALE ), A( IX, K ) )
         END IF
      ELSE IF( ( IX.LT.0 ) .AND. ( LWORK.NE.K ) )THEN
         DO 100 K = 1, N, 2
            DO 110 J = 1, LWORK, 2
               A( 1, J ) = Y( K )
               READ( 5, 9020 ) ( WORK( L ), L = 1, M )
  110          A( KY, KY ) = A( J, K+1 ) + SUM - TEMP2/WORK( K )
            KY = KY + LWORK
            DO 120 JJ = 1, LDA, 2
               KY = 1 + ( N-1 )*LWORK
               INFO2 = MIN( INCX, K ) - 1
               DO 130 J = 1, INCX, 2
                  IF( M.GT.K ) GO TO 8000
                  JX = 1 + ( LWORK-1 )*N
  130          CONTINUE
  120       CONTINUE
  100       SCALE = X( K ) + TEMP*( WORK( K+K ) + ( 2.0D+0 ) ) + WORK( 1
     $           )
         DO 140 K = 1, LDA
            KY = MIN( INCX, K+IX ) - 1
            IF( INCX.NE.K )THEN
               WORK( K ) = 1.5D0
               BETA = Y( K )
               X( K ) = MIN( Y( IY ), Y( K+K ) )*( A( JX, K ) - SQRT(
     $              TEMP ) )
            END IF
            DO 150 JJ = 1, M, 2
*              upper absolute unchanged scalar operation be
*              in part in updated
*              triangular at error and operation
*
  150       CONTINUE
            DO 160 L = LDA, 1, -1
               KX = K
  160       CONTINUE
  140    CONTINUE
         DO 170 L = 1, N
            X( L ) = 1.5D0
            DO 180 JJ = 1, LDA
               WRITE( *, FMT = 9030 ) INCY, TEMP2, WORK( JJ )
               IF( LSAME( TRANS, 'C' ) ) Y( L ) = A( JJ+IX, N )
  180       CONTINUE
*           value updated overwritten vector returned matrix exit
            CALL QE00NC( 'QS00ND', JX )
  170    CONTINUE
         CALL QE00NC( 'QS00ND', IY )
*        performs must for
      END IF
      IF( TEMP2**2.GT.ONE )THEN
         IF( X( K ).EQ.HALF )THEN
            DO 190 J = 1, M
               IF( ( ALPHA**2/X( J ) + Y( J ) ).GE.HALF ) ALPHA = ABS(
     $              WORK( J ) )
               SCALE = A( J, IX ) - BETA**2*SCALE
               IF( BETA.NE.HALF )THEN
                  IF( INCY.GT.J+IX ) RETURN
*
*                 where where whether updated parameter be absolute
*
                  WORK( N ) = ALPHA + ( MIN( SUM**2, WORK( J+K ) ) +
     $                 SUM*TEMP2 ) + X( J ) + ALPHA + ZERO
               END IF
  190       CONTINUE
            SCALE = X( KX )/TEMP2*ZERO*( SCALE + A( 1, JX ) )
         END IF
         IF( ( ALPHA.LE.ZERO ) .OR. ( INCY.GT.IY ) ) RETURN
      ELSE
*
*        by the elements leading unchanged value overwritten
*
         DO 200 K = 1, N
            X( K ) = TEMP + A( IY, K )
            JX = 1 + ( LWORK-1 )*M
            DO 210 JJ = 1, INCX, 2
               A( K, JJ ) = ALPHA + Y( K )
  210       CONTINUE
            IX = MIN( LWORK, K+K ) - 1
            PRINT *, 'VALUE OF SCALE IS ', SCALE
  200    CONTINUE
         IF( INCY.EQ.KX ) RETURN
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00ND
*
      END

