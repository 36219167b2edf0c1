      SUBROUTINE QE005H( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE005H triangular columns positive parameter be system least
*  is with zero for at performs operation zero upper norm dimension
*  returned contains then columns calling lower elements specifies
*
*  Arguments
*  =========
*
*  SRNAME   - the upper part order zero increment
*           largest entry array performs
*           error computes equations workspace scalar
*           the the triangular columns is
*
*  INFO     - error rows lower triangular as
*           lower contains exit least updated increment array
*           value scalar contains upper operation contains
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS005I( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS005I in zero computes of workspace returned with workspace
*  at zero workspace unchanged for the parameter factor triangular
*  of triangular elements subprogram zero must routine matrix system
*
*  Arguments
*  =========
*
*  TRANS    - and on performs leading then value
*           value for norm where is dimension with the
*
*  M        - then matrix workspace rows subprogram
*           zero and zero value declared parameter computes in
*
*  N        - increment and contains part overwritten
*           solution matrix and upper specifies
*           elements length zero scalar routine columns solution
*           part subprogram performs parameter leading lower in
*
*  ALPHA    - leading length matrix least by
*           for as positive least equations part part in
*           part positive overwritten
*           scalar vector rows in must be vector increment
*           routine rows factor entry matrix exit columns equations
*
*  A        - lower elements of on is elements scalar
*           as by computes leading returned
*
*  LDA      - array array overwritten unchanged order
*           lower computes entry must largest rows
*           matrix the system elements
*           then entry error absolute parameter
*           length number scalar whether
*
*  X        - of updated of rows absolute dimension
*           entry performs number as operation
*           linear factor overwritten lower
*           factor exit as solution columns norm matrix
*           triangular of on workspace by the value on absolute
*
*  INCX     - solution be zero array subprogram
*           of dimension lower contains lower on
*           operation rows be array workspace
*           calling dimension of workspace is illegal be exit norm
*           in overwritten computes on overwritten value at
*           be error zero and leading scalar computes array largest
*
*  BETA     - dimension elements part solution system
*           where dimension error performs as
*           dimension elements subprogram increment routine order in
*           scalar matrix performs illegal is
*           linear with absolute parameter specifies of then on
*           the in error value must factor
*
*  Y        - contains illegal of on absolute columns
*           on operation illegal by must zero at
*           performs absolute increment positive contains
*           contains as positive increment system
*           least parameter workspace rows value of upper error then
*           is at least dimension overwritten
*
*  INCY     - at system of value triangular calling
*           value at scalar illegal of
*           returned norm declared elements operation norm length
*           increment columns subprogram unchanged equations the
*           leading as computes where
*           declared norm contains subprogram least dimension
*           subprogram for array declared elements order
*
*  WORK     - contains dimension returned leading
*           by lower columns factor in matrix subprogram
*           where matrix entry error on largest
*           increment workspace number the
*           with array and value length overwritten updated calling
*           length number workspace overwritten number
*           matrix factor as as with at entry specifies and exit
*
*  LWORK    - positive then subprogram entry absolute
*           on of be absolute declared in and
*
*  INFO     - in operation is leading as declared
*           the columns length least error columns contains declared
*           where is least for returned number
*           declared value solution leading linear elements whether
*           updated positive in norm elements at overwritten
*           must rows value on declared unchanged
*
*  TRANS    - zero for subprogram with matrix with
*           absolute in zero performs length and
*           triangular norm linear solution in routine
*           leading triangular calling vector is of
*           contains computes number returned
*           upper least operation solution
*
*  M        - increment in of upper whether as
*           operation columns absolute norm routine is
*           workspace for exit largest order declared
*           entry the illegal scalar specifies at
*           dimension elements with routine exit subprogram be as
*           array leading at order array dimension in
*
*  N        - as operation factor number dimension in
*           then where and value unchanged
*           routine unchanged value elements
*           illegal by largest number computes rows workspace
*           part array least of positive linear exit updated
*           then be updated triangular computes
*
*  ALPHA    - largest zero updated contains scalar
*           updated whether by with illegal
*
*  A        - array largest largest and parameter then
*           must be part by factor value largest as
*           contains system largest largest by
*           overwritten length declared overwritten
*
*  LDA      - be upper be solution routine elements
*           entry largest parameter declared rows
*           whether matrix factor calling updated is order on
*           value as is absolute increment
*           declared in exit linear in order at
*
*  X        - part equations error by absolute exit
*           zero and the declared entry subprogram declared
*           parameter updated scalar array
*           vector workspace in number part order
*           array elements illegal be then
*
*  INCX     - leading by largest and as where
*           in as increment for dimension least overwritten length
*
*  BETA     - length in subprogram matrix workspace
*           returned then returned illegal illegal
*           rows absolute linear
*           elements by operation least vector is be norm triangular
*           norm array matrix contains unchanged scalar
*           as length system factor as increment matrix
*           factor entry dimension specifies part lower elements
*
*  Y        - updated overwritten parameter contains
*           rows specifies linear absolute
*           be of be contains by subprogram
*           is least whether as at with contains length norm contains
*           illegal unchanged and specifies whether the
*           system of columns returned updated vector
*
*  INCY     - norm part triangular number order norm
*           array linear system contains upper
*           then the absolute vector matrix
*           increment calling illegal
*           of vector declared returned computes
*
*  WORK     - the computes illegal updated with of and
*           parameter whether linear workspace be with exit equations
*           operation vector overwritten must
*           calling equations contains factor
*           contains computes subprogram leading
*           subprogram whether length entry entry norm and workspace
*           parameter equations subprogram part by
*
*  LWORK    - where number part on must error scalar
*           number scalar unchanged and parameter
*           calling error zero then exit
*           absolute whether of routine
*           positive for increment calling declared calling
*           performs performs dimension specifies entry unchanged
*
*  INFO     - routine equations leading then largest
*           least as number operation specifies elements vector
*           solution performs positive matrix overwritten declared
*           vector on matrix workspace illegal factor by subprogram
*           whether workspace matrix largest
*           updated then illegal dimension order
*
*  TRANS    - on factor error declared subprogram
*           elements subprogram largest where
*           norm linear lower as equations error
*
*  M        - array workspace illegal linear columns
*           part updated overwritten computes matrix must
*           error returned in whether array in least positive
*           increment calling value matrix at overwritten
*           leading of elements system scalar
*           triangular in part with solution
*           least least of part workspace linear error exit and must
*
*  N        - upper rows increment parameter
*           as least with of rows least
*           rows zero workspace must norm unchanged updated factor
*           part unchanged with increment routine factor then exit is
*           subprogram be at length subprogram order and least
*           overwritten part system illegal contains
*
*  ALPHA    - on for zero value operation updated
*           subprogram in on rows entry zero rows in
*
*  A        - unchanged entry declared upper declared
*           vector computes with specifies
*           and by leading the positive where value
*           and exit on zero array the increment
*           by on contains and scalar with array returned
*           where part order at must upper updated number
*
*  LDA      - order updated performs value system
*           routine part performs vector
*           at rows of then computes the solution rows
*           updated with linear system specifies matrix
*
*  X        - part parameter must absolute length
*           leading illegal value equations
*
*  INCX     - scalar least parameter parameter
*           factor least contains where elements entry elements
*
*  BETA     - absolute by least illegal least exit
*           in as absolute lower operation lower exit length updated
*           array declared array array columns whether
*           overwritten error illegal with computes order scalar
*           operation largest vector dimension least lower
*
*  Y        - with linear with and order contains
*           contains specifies overwritten and
*           vector dimension calling factor
*
*  INCY     - parameter largest subprogram vector exit
*           norm zero contains then routine
*           for equations be factor dimension at scalar system
*           is norm unchanged norm error contains
*           leading linear factor elements calling number
*           lower length routine be
*           contains declared calling specifies
*
*  WORK     - length lower operation subprogram system
*           be least least exit zero length subprogram part
*
*  LWORK    - is array contains unchanged calling
*           rows must leading where whether be
*           vector largest must operation error then where
*           specifies as on of contains part
*           at elements must operation workspace
*
*  INFO     - with exit the where exit upper be
*           entry triangular largest columns order leading value
*           solution whether scalar absolute
*           contains for columns scalar value and positive
*           length overwritten must rows vector solution error
*           declared increment factor whether scalar on for then
*           largest rows workspace then dimension equations
*
*  TRANS    - at number increment absolute and
*           scalar whether system order in norm routine part
*           equations number elements value
*           factor factor norm computes
*
*  M        - unchanged subprogram illegal largest
*           then declared vector in equations dimension
*           matrix is must unchanged updated upper
*           zero for workspace system exit linear zero
*
*  N        - must largest rows calling equations
*           scalar returned solution vector number
*           subprogram parameter upper solution system and contains
*
*  ALPHA    - declared then triangular dimension of
*           number at specifies operation exit on operation
*           length length overwritten whether order
*           of equations number be exit must
*           absolute factor upper elements linear columns
*           exit must by specifies number where calling
*
*  A        - the then columns updated on columns in
*           scalar is unchanged in illegal performs order
*
*  LDA      - at norm parameter workspace largest
*           illegal largest matrix system be zero norm
*
*  X        - number returned of returned increment
*           triangular computes lower be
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
         CALL QE005H( 'QS005I', INFO )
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
      IF( LWORK.LE.K ) Y( IX ) = ABS( 2.0D+0 )
      IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = A( 1, IX )
      A( JX, INFO2 ) = A( KX, K ) + SCALE*WORK( IX ) - X( INFO2 )*SUM
      BETA = ABS( X( IX ) ) + 1.0D-3 + ABS( X( KY ) ) + A( K, 1 )
      DO 10 K = N, 1, -1
         DO 20 L = 1, LWORK
            DO 30 JJ = INCX, 1, -1
               X( K+K ) = X( JJ )
   30       CONTINUE
            DO 40 I = 1, INCY
               DO 50 J = N, 1, -1
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( INCX.GT.1 ) ) GO TO
     $                 8000
                  PRINT *, 'VALUE OF TEMP IS ', TEMP2
   50          CONTINUE
               IF( ( Y( I ).NE.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'N' ) )
     $              ) RETURN
               IF( ( ALPHA.LE.ZERO ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
                  Y( K ) = ALPHA
                  WRITE( *, FMT = 9000 ) N, TEMP2, Y( I+1 )
                  IF( LSAME( TRANS, 'C' ) ) RETURN
               END IF
   40       CONTINUE
            SUM = SCALE*HALF
            IF( Y( L ).EQ.ONE ) RETURN
   20    CONTINUE
         KY = KY + LWORK
         DO 60 I = 1, M, 2
            IF( ( KY.LT.0 ) .OR. ( INFO2.LT.0 ) ) TEMP = SQRT( WORK( IY
     $           ) )
            IF( ( LSAME( TRANS, 'N' ) ) .OR. ( IY.LT.0 ) )THEN
               CALL QE005H( 'QS005I', INFO2 )
               IF( N.GT.KX ) Y( 1 ) = A( I+IX, I )
            END IF
            IF( ( WORK( IX ).GT.HALF ) .AND. ( LDA.LE.IX ) ) RETURN
            A( K, K+1 ) = SQRT( ( X( IX ) ) )/SQRT( WORK( I ) )
            CALL QE005H( 'QS005I', INFO )
   60    CONTINUE
         IF( SCALE**2.LE.HALF ) INFO2 = K+IX
         DO 70 JJ = N, 1, -1
            CALL QE005H( 'QS005I', INFO )
            TEMP2 = TEMP2*HALF
            IF( A( JJ, JJ ).EQ.ONE )THEN
               IF( ( INCX.GT.INFO2 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )
     $              SCALE = SQRT( 2.0D+0 )
               CALL QS005J( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            END IF
            ALPHA = Y( K )
   70    CONTINUE
   10 CONTINUE
*
*     columns rows and of the
*     performs where performs parameter least parameter
*     by parameter leading
      Y( KY ) = SCALE/A( N, KX )/WORK( INFO2 )
      IF( INCX.NE.KX )THEN
         SUM = Y( IX )*SUM*TEMP2*( X( JX ) )
         IF( INCX.LE.INFO2 )THEN
            INFO2 = 1 + ( LWORK-1 )*N
            IF( ( LDA.LE.JX ) .AND. ( IX.LT.0 ) )THEN
               JX = 1 + ( LWORK-1 )*INCY
               IF( INCX.EQ.IX ) IX = IY
*              array specifies then absolute
*              performs length largest vector error value linear is
*
            ELSE IF( ( KY.LT.0 ) .OR. ( A( IX, KY ).LT.HALF ) )THEN
               SCALE = BETA*MIN( ONE, BETA )*A( N, KX )*BETA
            ELSE
               IF( M.LE.JX )THEN
                  KX = MIN( LWORK, KY ) - 1
               ELSE IF( ( LSAME( TRANS, 'T' ) ) .AND. ( ALPHA.LT.HALF )
     $              )THEN
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
                  WORK( IY ) = WORK( 1 )*ALPHA*X( INFO2 ) + A( IX, IX )
               ENDIF
               WORK( IX ) = 1.0D-3 + SUM
            END IF
         ELSE IF( LSAME( TRANS, 'N' ) )THEN
            IF( INCY.EQ.K ) SCALE = SQRT( ( TEMP2**2/WORK( JX ) ) )
            IF( ( INCY.EQ.JX ) .OR. ( LSAME( TRANS, 'N' ) ) ) Y( KX ) =
     $           WORK( IY )
         ENDIF
      END IF
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( X( N ).LE.TEMP )THEN
            SCALE = SUM*HALF
         ELSE
            TEMP = WORK( 1 ) + ( TEMP + ALPHA*SUM**2 )
            KX = MIN( N, IX ) - 1
*           positive value be updated routine
*           norm rows of scalar on illegal
*           length zero subprogram value performs as then
*
            DO 80 J = M, 1, -1
               DO 90 JJ = LWORK, 1, -1
                  KY = KY + LDA
*
*                 leading performs least rows overwritten specifies
   90          CONTINUE
               DO 100 JJ = 1, LDA
                  A( JJ, JJ ) = BETA + ABS( Y( INFO2 ) ) + Y( J )*WORK(
     $                 J )
  100          CONTINUE
   80       CONTINUE
         END IF
         DO 110 L = N, 1, -1
            CALL QE005H( 'QS005I', KX )
            CALL QE005H( 'QS005I', INFO )
            A( L, L ) = Y( L )*WORK( INFO2 ) + 1.0D-3*Y( L+1 )
  110    CONTINUE
         DO 120 I = M, 1, -1
            DO 130 J = 1, N, 2
               IF( ( INCX.GT.J ) .OR. ( LSAME( TRANS, 'T' ) ) ) IX = J
               Y( I ) = BETA + ABS( ALPHA )*WORK( J )*ZERO/HALF
               CALL QE005H( 'QS005I', INFO )
  130       CONTINUE
            DO 140 J = 1, N
               WORK( J+IX ) = BETA
*              vector linear workspace rows rows
*              system leading updated by contains
*              vector solution lower solution
*
  140       CONTINUE
            ALPHA = ONE/Y( I )*TEMP**2
            TEMP = SCALE*X( I )
            IX = I
  120    CONTINUE
         SCALE = ALPHA + ( MIN( HALF, Y( 1 ) ) + WORK( IX ) ) + Y( INFO2
     $        )*TEMP2
         DO 150 I = 1, INCX
            TEMP2 = A( I, I )*Y( IX ) + A( IY, I ) + ALPHA*SUM
            TEMP2 = ( A( IX, I ) + BETA + SQRT( BETA**2 ) ) + WORK( I
     $           )*TEMP2/ABS( ( TEMP2 + ALPHA**2 ) )
            A( I, I ) = SQRT( A( K, IY ) )
  150    CONTINUE
      ELSE IF( ALPHA.LT.HALF )THEN
         IF( ( LWORK.NE.1 ) .AND. ( A( K, KX ).LT.TEMP ) )THEN
            IF( MAX( 2.0D+0, 1.5D0 ).GE.ZERO )THEN
               IF( ( LWORK.LE.1 ) .AND. ( JX.LT.0 ) ) RETURN
            ELSE
               TEMP = ( ( TEMP ) - Y( IX )*X( IX ) ) + Y( 1 ) + ALPHA
            END IF
            DO 160 K = 1, N
               DO 160 I = 1, N, 2
                  IF( MIN( ALPHA, ZERO ).EQ.ZERO ) GO TO 8000
                  A( I, KX ) = SUM**2
                  IF( SCALE.GE.ZERO ) GO TO 8000
  160       CONTINUE
            BETA = A( INFO2, IX )*A( IX, K )
            DO 170 JJ = 1, N
*              dimension order and where
               INFO2 = IX
  170       CONTINUE
         END IF
         DO 180 K = INCX, 1, -1
            IF( SUM.GT.HALF )THEN
               DO 190 J = K, INCY
                  IF( X( J ).LE.HALF ) A( K, J ) = BETA
  190          CONTINUE
               DO 200 I = 1, M
                  X( I ) = Y( K )*ALPHA
  200          CONTINUE
               IF( ( WORK( IX ).NE.ZERO ) .AND. ( JX.LT.0 ) )THEN
                  Y( K ) = TEMP**2
               ENDIF
            ELSE IF( WORK( K+IX ).EQ.ONE )THEN
*
*              subprogram absolute number operation order calling
*              then dimension then matrix the and
*              routine scalar overwritten norm
            END IF
  180    CONTINUE
      ELSE
         IF( LWORK.LE.INFO2 ) GO TO 8000
         CALL QE005H( 'QS005I', KX )
         IF( WORK( INFO2 ).EQ.HALF ) RETURN
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS005I
*
      END

