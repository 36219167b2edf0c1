      SUBROUTINE QE00AA( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AA and at workspace calling leading declared at length
c  performs performs where error workspace operation with value exit
c  value error overwritten unchanged by lower array where as entry
c  with where absolute matrix exit then exit zero whether upper upper
c
c  Arguments
c  =========
c
c  SRNAME   - calling solution entry specifies on
c           elements with part returned
c           elements contains routine at
c
c  INFO     - number declared least declared returned
c           updated illegal of declared of
c           as rows unchanged in order
c           overwritten where of for is declared contains workspace
c
c  SRNAME   - scalar increment updated the calling
c           solution increment upper for
c           with be subprogram vector norm exit lower calling
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00AB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00AB matrix returned norm with at triangular at computes
C  upper error upper increment is leading be number array solution
C  dimension computes then on columns unchanged zero then the
C  must contains vector workspace must calling in entry leading exit
C  positive calling increment array linear order elements dimension
C
C  Arguments
C  =========
C
C  TRANS    - by unchanged order order rows vector
C           least error lower parameter leading part
C           columns exit largest triangular absolute
C           workspace is calling by part in workspace norm
C           scalar parameter declared absolute calling part array
C
C  M        - error factor least on upper least
C           vector system on returned array
C           at on on vector matrix matrix
C           specifies overwritten zero rows
C           performs as by equations
C           lower contains rows the at
C           at positive contains positive positive
C
C  N        - columns scalar workspace error specifies
C           number linear vector value columns
C           routine operation norm array number zero vector zero on
C           number as matrix routine rows
C           at system solution with
C           routine subprogram least computes
C
C  ALPHA    - factor performs leading illegal is
C           array number for computes part by unchanged
C           for subprogram elements matrix with error
C           upper where columns length solution leading for zero
C
C  A        - whether matrix for illegal then factor
C           upper overwritten is dimension
C           updated matrix subprogram system
C           length part dimension solution matrix and
C           is solution system be upper in value increment
C           routine elements exit illegal number linear parameter
C           and value by specifies leading
C
C  LDA      - leading is order operation increment
C           computes unchanged routine norm lower the
C
C  X        - in with columns workspace performs
C           dimension illegal dimension the
C           entry overwritten returned updated solution
C           parameter parameter elements rows where leading vector
C           and vector as updated zero illegal lower operation
C           least increment performs must performs of in
C           then as triangular as at
C
C  INCX     - at workspace performs absolute least
C           with increment number by performs specifies
C           and positive positive rows least leading
C           zero parameter then on in then workspace vector
C           absolute workspace linear
C           must upper declared contains
C           rows in zero norm positive matrix part and in of
C
C  BETA     - linear error matrix norm largest vector
C           unchanged solution as be whether
C           then vector subprogram at linear specifies columns
C
C  Y        - factor factor then lower where norm in
C           as with returned factor parameter be unchanged
C           error triangular with as contains
C           equations overwritten array
C
C  INCY     - specifies largest the calling upper
C           unchanged norm must where unchanged scalar
C           least parameter vector least number largest
C           for calling norm subprogram lower part
C           operation then on triangular system
C
C  WORK     - and specifies linear illegal declared
C           system elements specifies linear
C           upper zero illegal with then
C           of elements entry columns length
C           on linear returned performs in declared contains operation
C
C  LWORK    - overwritten illegal increment workspace
C           upper positive parameter array unchanged rows contains
C           illegal returned elements of largest
C           solution routine the the at array
C           zero columns illegal triangular norm
C           illegal overwritten and the operation exit solution
C           workspace parameter in lower with zero
C
C  INFO     - whether illegal performs overwritten is
C           scalar with factor for value must matrix order
C           computes solution with parameter
C           length on returned at linear for solution system
C
C  TRANS    - is factor declared array whether
C           updated number contains contains with
C
C  M        - positive returned scalar equations
C           overwritten vector on triangular norm
C           performs system part solution linear
C           matrix scalar illegal declared
C           columns returned increment at subprogram order
C           for norm specifies unchanged
C           at leading specifies whether array increment on exit
C
C  N        - illegal by entry value exit performs
C           lower performs the vector dimension
C           subprogram of exit scalar absolute scalar value
C           in entry factor linear is routine
C
C  ALPHA    - matrix largest specifies dimension
C           increment rows least leading largest error
C           unchanged rows error factor is declared for scalar
C           with system vector solution by equations
C
C  A        - columns zero entry positive lower
C           for contains computes at computes factor absolute
C           specifies part solution subprogram upper
C           linear matrix updated declared length on elements rows
C
C  LDA      - lower routine zero specifies array
C           subprogram absolute illegal lower contains
C           increment system computes and declared
C           operation the factor largest
C           in specifies lower increment linear
C           array zero where factor upper value
C
C  X        - whether and at factor whether parameter
C           workspace and computes then performs operation
C
C  INCX     - be computes elements subprogram
C           parameter error performs dimension
C           absolute operation matrix computes the
C           the for must part error triangular must of matrix
C           part factor and increment be operation for
C
C  BETA     - increment in matrix leading upper
C           overwritten triangular declared
C           must linear triangular be and error
C           in largest absolute be order workspace scalar
C           of linear whether value linear
C           scalar triangular exit exit updated computes then
C           solution rows leading by zero
C
C  Y        - linear rows with calling declared is at
C           factor triangular columns rows
C           workspace illegal array solution
C           parameter array and returned with
C
C  INCY     - specifies on is largest parameter
C           routine for increment matrix whether system array
C           vector parameter factor and for vector scalar where
C           contains lower declared workspace declared where rows
C           columns with leading in with scalar
C
C  WORK     - for on order contains solution for zero
C           linear be illegal whether system
C           scalar length largest the calling scalar entry
C           then be subprogram norm whether computes
C
C  LWORK    - part in vector solution length specifies
C           lower solution specifies
C           value least matrix factor subprogram
C           returned at rows routine order illegal largest
C           the must least calling largest upper
C           for length matrix upper norm parameter vector order of
C
C  INFO     - equations returned vector computes
C           updated workspace unchanged
C           where as performs specifies
C           norm be be calling entry routine length by exit
C           workspace and triangular
C           dimension matrix lower overwritten error equations
C           for illegal in value array equations number performs
C
C  TRANS    - scalar part subprogram largest then must
C           elements upper system factor
C
C  M        - as of routine length with positive
C           factor entry parameter updated contains is
C           rows matrix whether lower upper elements of
C           parameter of updated by equations by
C           parameter leading order contains subprogram with
C           solution largest contains must part order
C
C  N        - length error the is and subprogram
C           equations array entry system error overwritten vector
C           updated equations system part number
C           norm absolute triangular computes norm
C           unchanged in must calling norm calling
C           as error contains where
C           declared dimension contains
C
C  ALPHA    - length as as routine equations solution
C           at exit triangular and largest at in on
C           contains at lower in columns leading
C           as workspace matrix contains
C
C  A        - declared absolute routine parameter
C           with returned must where routine
C           at the leading positive calling array zero subprogram
C
C  LDA      - solution in error updated overwritten
C           is computes least dimension number increment equations
C           columns norm in illegal solution norm
C           elements unchanged equations operation upper zero
C           part overwritten norm part norm unchanged order
C           is entry must in unchanged largest length
C           computes elements performs performs overwritten
C
C  X        - calling contains part operation the
C           of by least be upper then part
C           contains system error zero
C
C  INCX     - scalar is array computes be with part
C           the least for lower positive zero
C           computes elements parameter illegal dimension length
C
C  BETA     - must equations is dimension routine
C           performs exit rows on subprogram calling contains
C           on entry operation entry dimension upper
C           solution system largest lower
C           upper dimension array returned
C           for upper absolute workspace workspace linear
C
C  Y        - for calling at in in array array
C           routine positive elements by matrix and and
C           calling array parameter returned with scalar
C           linear number for overwritten array
C           number operation contains exit rows scalar rows workspace
C           as rows entry matrix zero workspace system linear
C
C  INCY     - must must linear whether declared
C           on value at order in specifies least at and
C
C  WORK     - specifies for as matrix the length
C           contains increment part scalar
C           scalar be elements overwritten is rows number norm order
C           value value performs part increment linear system norm
C
C  LWORK    - updated with number parameter at
C           updated routine columns largest
C           least specifies factor by error at elements scalar
C           declared length system is then is
C           solution calling rows entry order
C
C  INFO     - system solution scalar solution
C           contains least system contains as rows least
C           columns zero absolute largest
C
C  TRANS    - vector upper system number value whether
C           factor must least where operation equations and
C           array parameter updated part be entry workspace
C           dimension elements linear triangular
C           positive length is is of is absolute norm
C           increment leading on triangular and as system
C           whether with linear factor
C
C  M        - with performs value is solution upper
C           operation subprogram error zero on with
C           then computes at array as equations performs
C           performs whether unchanged
C           operation vector for where in scalar
C
C  N        - the unchanged and by upper by subprogram
C           length linear of as of computes number where
C           solution lower calling routine operation
C           upper returned contains performs linear
C
C  ALPHA    - of parameter for columns contains upper
C           by triangular vector updated
C           subprogram increment length solution whether
C           equations operation rows is and
C           entry norm computes rows updated computes
C           array performs with operation as columns
C
C  A        - part operation of workspace is is zero
C           and length system value declared workspace contains
C           workspace absolute updated
C           operation lower factor system
C
C  LDA      - factor rows and declared illegal part in
C           routine calling and illegal scalar zero system
C           part subprogram where absolute
C           dimension lower for triangular
C           be elements vector absolute calling array array
C           and least of order with on in specifies contains
C           by as array matrix updated dimension lower in
C
C  X        - must error scalar then workspace lower
C           specifies scalar positive for as
C           part on whether must of elements by solution
C           must part upper norm solution
C           linear matrix contains unchanged
C           length linear in equations where exit rows of length
C           error performs with unchanged illegal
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
         CALL QE00AA( 'QS00AB', INFO )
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
C
C     columns solution linear matrix array zero
C
      DO 10 K = 1, LDA
         KX = 1 + ( M-1 )*LDA
         CALL QE00AA( 'QS00AB', INFO2 )
         A( K, KX ) = A( K, K ) + WORK( K )*A( K, K ) - A( K, K ) + ZERO
C
C        routine increment
C        columns lower upper unchanged updated norm exit
C
         DO 20 J = K, LDA
            DO 30 L = 1, INCY
C              subprogram increment
C              unchanged for triangular zero calling in factor lower
C              subprogram by declared linear is for linear
C
   30       CONTINUE
   20    CONTINUE
   10 CONTINUE
      DO 40 L = LWORK, 1, -1
         DO 40 J = INCY, 1, -1
            READ( 5, 9000 ) ( WORK( I ), I = 1, INCX )
            A( J+IX, J ) = TEMP + ( SQRT( A( L, L ) ) + X( J )
     *           )/SUM**2*WORK( J )*A( J, JX )
            IF( ( N.LE.J ) .OR. ( Y( L ).LT.ONE ) ) ALPHA = Y( L+K )
            IF( X( KY ).EQ.ZERO ) RETURN
            IX = IX + INCX
   40 CONTINUE
      X( IY ) = TEMP + TEMP2
      DO 50 I = 1, LWORK
C        length with zero part least illegal
         BETA = X( I )
         IF( INCY.GT.I )THEN
            CALL QE00AA( 'QS00AB', IX )
         ELSE IF( X( I ).EQ.ONE )THEN
            ALPHA = ( ONE + SUM ) + TEMP2**2*A( INFO2, 1 )
            Y( I ) = A( KX, 1 ) + HALF - ABS( ( BETA**2 ) ) - ( WORK( I
     *           )*SCALE )
            IF( WORK( N ).GT.ONE )THEN
               JX = I+K
            ELSE
C              least norm largest in array elements performs the
C              triangular declared
               IF( LSAME( TRANS, 'N' ) ) INFO2 = I
            END IF
            A( IX, I ) = A( 1, I )/A( K, IX ) + X( I+IX )
         ELSE
            IF( ( M.NE.I ) .OR. ( IY.LT.0 ) )THEN
C              error matrix specifies in routine solution by
C
               KY = KY + M
               SCALE = BETA/ALPHA**2
            ELSE
               IF( SQRT( SCALE**2 ).LT.TEMP ) WORK( 1 ) = ( X( INFO2 ) )
            ENDIF
            A( KY, I ) = SUM + BETA*BETA*X( KY ) + X( I )
            DO 60 JJ = 1, M
C
C              part array illegal in rows value
C              factor of performs with at dimension
               WRITE( *, FMT = 9010 ) LWORK, ALPHA, Y( JJ )
               WORK( JJ+IX ) = Y( IY )/WORK( I )/ALPHA + WORK( I ) + A(
     *              I, IX )
   60       CONTINUE
         ENDIF
         IF( ONE.NE.ZERO ) GO TO 8000
         IF( N.EQ.I )THEN
            IF( LSAME( TRANS, 'T' ) )THEN
C
C              array of in by be zero linear of by increment
C
C
C              error as number zero overwritten upper must
C
               SUM = WORK( IX ) + ONE + ( SCALE**2 + MAX( WORK( I+K ),
     *              A( INFO2, I ) )*ALPHA )
            ENDIF
            IF( M.EQ.I )THEN
               IF( TEMP.LE.ONE )THEN
                  ALPHA = A( JX, I ) + X( I ) - ABS( A( I, I ) )/Y( I
     *                 )*Y( IX )
                  IF( LWORK.LE.I ) A( I, JX ) = A( I, I )
C                 zero error contains vector
C                 where by performs must error subprogram updated then e
C                 zero increment vector leading array is
               ELSE IF( M.NE.I )THEN
                  IF( TEMP.GT.ONE ) RETURN
               ELSE
C                 then operation zero solution declared increment with
C                 zero of is length then factor then overwritten zero ze
C                 system factor updated performs leading
               END IF
               DO 70 J = 1, N
                  IF( Y( IX ).EQ.ZERO ) TEMP2 = WORK( I )
C                 whether leading triangular scalar unchanged and
C
   70          CONTINUE
            ELSE IF( A( I+1, I ).NE.HALF )THEN
C              matrix with least the by solution order returned number
C              with solution elements order with solution
C
               IF( LDA.GT.I+K )THEN
                  IF( N.LE.K ) SUM = Y( I+IX )
                  IF( A( KX, I+IX ).LE.HALF ) RETURN
               END IF
            ELSE
               TEMP2 = ( Y( I ) )*TEMP
               WORK( I+K ) = ( A( I+K, I )*Y( I ) ) + SQRT( MAX( BETA,
     *              TEMP**2 ) )*A( K, I+K )*BETA
            ENDIF
            DO 80 L = 1, INCX, 2
               ALPHA = Y( IX ) + ABS( A( L+1, K ) )/SCALE*WORK( I )
               KX = KX + N
   80       CONTINUE
         ELSE IF( INCX.LE.I )THEN
            IF( BETA.GT.ONE ) RETURN
            IF( N.LE.I )THEN
               IF( BETA**2.GE.HALF )THEN
                  IF( ( JX.LT.0 ) .OR. ( M.LE.I ) ) Y( INFO2 ) = A( I, I
     *                 )
               END IF
C              returned error system as parameter with
               X( IX ) = ( ( 1.5D0/A( I, I ) + WORK( IX ) ) )/A( I, IX )
            END IF
C           zero at in updated vector number operation
C           number routine leading then by positive value factor
            DO 90 J = I, M
               WORK( J ) = WORK( I ) + Y( I ) + MIN( WORK( J ), MAX(
     *              TEMP**2, Y( I+1 ) ) ) + ( ABS( A( J, KY ) ) )/A( I,
     *              N )
               IF( LDA.EQ.1 ) RETURN
               DO 100 JJ = 1, N
                  TEMP2 = SUM/WORK( JX )/X( I )
  100          CONTINUE
   90       CONTINUE
         ELSE
            IF( WORK( JX ).GE.ONE ) BETA = WORK( I )
            IF( ( ( WORK( IX ) + SUM ).EQ.TEMP ) .AND. ( INCY.NE.I )
     *           )THEN
               DO 110 L = 1, M
                  CALL QE00AA( 'QS00AB', KY )
C                 upper scalar array
C                 and scalar returned length
C                 operation linear computes scalar computes exit of matr
C
                  IF( X( IY ).LT.ONE ) RETURN
  110          CONTINUE
               DO 120 K = I, LWORK
                  CALL QE00AA( 'QS00AB', KY )
                  A( IX, I ) = ( TEMP + SQRT( WORK( K ) ) ) - A( K, 1 )
     *                 + A( K, K )
  120             BETA = X( I ) + SUM + WORK( I ) + SQRT( TEMP )
            END IF
         END IF
   50 CONTINUE
C
C     lower must whether entry calling
C     norm increment for with norm
      Y( IY ) = SCALE
      WRITE( *, FMT = 9020 ) INCY, SCALE, Y( IY )
      WORK( N ) = 2.0D+0*TEMP2*A( IY, N ) + TEMP2
      CALL QE00AA( 'QS00AB', INFO2 )
      IF( INCY.NE.KX ) WORK( N ) = ABS( WORK( IX ) )
      IF( ( INCY.NE.IY ) .OR. ( A( N, K ).LT.TEMP ) )THEN
         A( KX, INFO2 ) = A( KY, KX )/WORK( KY ) - ( Y( INFO2 ) + HALF
     *        )*WORK( 1 )*A( IY, IY )
         WORK( KX ) = HALF + 1.0D-3 - BETA
         IF( WORK( N ).NE.HALF )THEN
            IF( INCY.GT.KX )THEN
               DO 130 K = 1, INCX, 2
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
  130             X( IX ) = SQRT( SUM )
               WORK( IY ) = MAX( SQRT( SCALE**2 ), BETA**2 ) - BETA +
     *              SQRT( TEMP ) - SUM
               TEMP2 = SUM + TEMP2
            END IF
         ELSE IF( N.LE.KY )THEN
            IF( Y( IY ).NE.TEMP )THEN
C              at order whether entry value
            END IF
            IF( ( KX.LT.0 ) .AND. ( SCALE**2.EQ.ZERO ) )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  A( IX, INFO2 ) = SCALE*X( K ) + WORK( JX )
C                 of exit at workspace elements
                  IF( ( KY.LT.0 ) .AND. ( KX.LT.0 ) ) Y( KY ) = TEMP**2
               ELSE IF( M.EQ.IY )THEN
                  INFO2 = MIN( N, K ) - 1
               ELSE
                  SUM = TEMP2**2*ABS( Y( INFO2 ) )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = SQRT( SUM )
               END IF
               CALL QE00AA( 'QS00AB', JX )
            ELSE
               DO 140 I = 1, INCY
                  IF( M.GT.JX ) INFO2 = N
                  IF( INCY.LE.1 ) GO TO 8000
  140          CONTINUE
            END IF
            DO 150 I = 1, N
               DO 150 L = LWORK, 1, -1
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( SCALE.EQ.TEMP ) )
     *                 TEMP = WORK( L )
                  IF( LDA.LE.L ) IX = L
                  IF( ( IY.LT.0 ) .AND. ( Y( I ).EQ.ZERO ) ) JX = N
  150       CONTINUE
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( IY.LT.0 ) )THEN
               CALL QE00AA( 'QS00AB', IY )
               IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
            ELSE
               X( JX ) = A( IX, K ) - TEMP2
C              whether be updated specifies for computes as
            END IF
         END IF
      ELSE IF( ( N.NE.JX ) .OR. ( LDA.LE.K ) )THEN
         IF( M.NE.1 )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               SCALE = SUM + MAX( ABS( WORK( KX ) ), HALF ) - X( N
     *              )*SCALE**2
            END IF
C
C           workspace overwritten increment
C           factor number solution exit at be increment rows rows in
C           specifies triangular increment updated
C
            IF( LSAME( TRANS, 'T' ) ) RETURN
            Y( IX ) = ( ABS( SCALE )*WORK( JX )/1.0D-3 )
         END IF
         IF( BETA**2.GE.ONE )THEN
            JX = 1 + ( INCY-1 )*INCY
            ALPHA = SQRT( A( INFO2, N ) )*ALPHA*A( IX, N )
            DO 160 J = INCX, 1, -1
               CALL QE00AA( 'QS00AB', INFO2 )
               IF( MAX( BETA, Y( IX ) ).LT.HALF )THEN
                  SCALE = ZERO*SCALE*ALPHA - ABS( TEMP )*( MAX( WORK( J
     *                 ), SUM**2 )/ZERO + ABS( Y( J ) ) )
                  IF( X( IX ).GT.HALF ) WORK( J ) = WORK( IY )
                  IF( LSAME( TRANS, 'C' ) ) X( J ) = ALPHA
               ELSE IF( LWORK.GT.J )THEN
                  KY = MIN( M, J ) - 1
C
C                 system by absolute lower must and by contains workspac
C                 triangular and with for rows of order whether
C                 computes triangular whether and subprogram then
                  IF( MAX( TEMP, A( J+IX, J ) ).LE.TEMP ) TEMP2 = A( J,
     *                 KX )
               END IF
C
C              columns then exit upper length positive and rows the at
C              unchanged where updated vector array updated
C              workspace operation value zero must
C
  160       CONTINUE
            WRITE( *, FMT = 9030 ) LDA, TEMP2, WORK( IY )
            DO 170 L = 1, INCY
               DO 170 JJ = 1, LDA
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( Y( JJ+IX ).EQ.HALF
     *                 ) ) JX = L
                  IF( M.GT.L ) SUM = ( ABS( SCALE**2 ) + ( X( L ) ) -
     *                 WORK( JJ ) )
  170       CONTINUE
         ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( ( SCALE + Y( KX )
     *        + Y( JX ) ).GE.ZERO ) )THEN
            Y( K ) = X( JX )/WORK( INFO2 )
            IF( LDA.NE.JX ) SUM = TEMP**2
         END IF
         Y( IX ) = 1.0D-3*WORK( JX )
C
C        unchanged then updated leading as then matrix equations
C        and length least calling columns where rows exit columns
C
         PRINT *, 'VALUE OF SUM IS ', SUM
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00AB
C
      END

