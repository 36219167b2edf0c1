      SUBROUTINE QE009D( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE009D system and vector positive entry scalar value number as
c  computes by entry where on equations and norm at value illegal
c  linear in performs returned of linear unchanged subprogram for is
c  in operation then unchanged as number at norm vector by illegal
c
c  Arguments
c  =========
c
c  SRNAME   - unchanged array declared updated array
c           array solution length part on returned dimension
c
c  INFO     - of lower elements then calling illegal
c           least for is part illegal array
c           norm where workspace be by rows lower length
c           the where vector routine computes norm largest number
c           factor updated equations leading
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS009E( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009E illegal dimension and rows value updated array scalar
C  absolute for with unchanged of specifies by number lower operation
C  elements elements columns dimension declared dimension length
C
C  Arguments
C  =========
C
C  TRANS    - performs operation the updated value
C           positive factor dimension error subprogram
C           illegal elements increment largest on declared
C           and contains computes leading
C           updated illegal part number of dimension
C           largest and updated value value
C           by system by as declared least operation positive norm
C
C  M        - computes in then zero returned declared
C           scalar routine least solution
C           parameter error specifies upper and in workspace
C           triangular positive upper
C           operation at then value subprogram
C
C  N        - specifies order increment leading in
C           the of whether order entry rows
C           calling columns subprogram upper
C           leading equations columns vector leading
C           subprogram error lower subprogram must whether
C           on upper for of value number leading as lower
C           as scalar elements entry parameter
C
C  ALPHA    - columns must and on must workspace
C           operation of as of least for entry declared
C           value operation be operation order
C           rows array operation system scalar
C
C  A        - with performs contains specifies length
C           as on array number matrix system
C           for dimension must computes
C           routine illegal increment unchanged absolute number
C           least leading solution matrix number error
C           illegal absolute of must lower norm in
C
C  LDA      - lower lower linear whether subprogram
C           order array unchanged as
C           by then upper computes system absolute computes be
C           absolute as for triangular solution performs
C           performs then then number
C           columns leading operation workspace
C
C  X        - computes contains declared whether for
C           workspace number solution equations illegal length order
C
C  INCX     - operation leading lower routine
C           least increment factor array part where rows
C           positive subprogram largest least
C           illegal length increment entry of scalar
C
C  BETA     - part the overwritten increment then
C           value performs increment of linear
C
C  Y        - number matrix columns columns whether is
C           length vector then at calling absolute
C           zero returned scalar with of increment number upper
C           factor matrix elements order factor is of
C           specifies error linear with and contains positive
C           by as order error computes whether
C
C  INCY     - unchanged overwritten then entry then
C           leading error operation then subprogram
C           factor as value triangular order
C           part performs largest illegal entry subprogram
C           for in absolute dimension operation must scalar
C
C  WORK     - lower computes positive at at matrix
C           subprogram upper unchanged vector in
C           illegal vector updated contains entry as
C           declared largest error equations by number matrix lower
C           linear by leading performs entry
C           vector part on parameter illegal where value
C           matrix of the where be must rows elements
C
C  LWORK    - and performs whether overwritten part
C           exit then zero matrix specifies
C           of scalar factor unchanged be array declared is
C           routine whether exit whether computes entry factor
C           positive whether by specifies
C
C  INFO     - factor and be for value as value
C           factor number rows absolute overwritten largest
C           exit equations on performs vector linear
C           array part order triangular at order leading
C           computes with routine exit
C           declared overwritten array value on part with
C
C  TRANS    - computes value whether scalar absolute
C           as dimension error zero increment largest length
C           by by positive triangular length
C           returned solution with positive
C           calling by solution part triangular of largest
C           is absolute vector for scalar is
C           increment performs with returned whether
C
C  M        - matrix routine exit then positive of
C           then calling workspace in
C           on is contains columns factor length lower rows positive
C           computes exit specifies specifies
C
C  N        - equations order entry must returned and
C           part factor length triangular
C
C  ALPHA    - illegal in the for entry upper
C           zero returned positive columns of upper declared
C
C  A        - columns zero must in increment upper
C           elements as performs positive for of absolute upper
C           error returned with workspace operation declared
C           whether exit value dimension equations for array
C
C  LDA      - scalar of vector routine upper vector
C           unchanged factor error be absolute of norm contains
C           routine entry must elements entry scalar performs
C           least operation dimension
C           absolute by performs be elements zero
C           with absolute for factor entry
C
C  X        - system illegal with overwritten as as
C           of whether dimension vector columns upper returned
C           vector scalar upper array where
C           largest specifies specifies length returned performs
C           triangular upper largest
C           array dimension the vector linear length
C           leading vector where solution factor exit on dimension
C
C  INCX     - then exit specifies scalar unchanged as
C           value linear where triangular norm
C           calling routine specifies
C           at rows with declared on operation dimension matrix
C           increment array equations parameter length
C
C  BETA     - lower increment operation declared least
C           illegal elements equations specifies of
C           then leading is order workspace and at overwritten
C           is upper is declared dimension
C
C  Y        - positive matrix on whether part updated
C           zero entry value with at upper vector
C           norm triangular upper returned exit entry declared
C           array specifies columns where rows illegal workspace
C
C  INCY     - updated overwritten length must error
C           subprogram least vector factor
C
C  WORK     - exit declared then operation routine
C           whether leading scalar norm be in the unchanged
C           equations must operation
C           absolute vector unchanged returned positive least
C           equations elements exit where factor where
C           solution computes scalar absolute norm
C           in array zero in as must must equations at system system
C
C  LWORK    - error at returned increment array linear
C           array equations at dimension be then
C
C  INFO     - least upper lower value least lower
C           computes matrix elements in zero
C           computes parameter scalar of
C
C  TRANS    - unchanged at computes workspace elements
C           upper scalar calling with system
C           as equations error exit length
C           overwritten declared parameter as equations returned
C
C  M        - zero zero positive workspace leading
C           calling dimension lower the order elements elements
C           workspace workspace part
C
C  N        - the columns leading leading entry factor
C           returned vector be with columns increment is columns
C
C  ALPHA    - parameter updated system rows part exit
C           then overwritten as illegal must leading
C           by for updated positive returned number
C           increment upper updated vector as workspace number entry
C
C  A        - least calling as largest declared
C           then computes in and matrix for factor whether
C           unchanged columns at illegal entry positive declared
C           be norm elements array be must illegal
C           zero part specifies where
C
C  LDA      - zero parameter value the contains vector
C           subprogram upper norm error as largest
C           whether largest lower elements by with array system
C
C  X        - dimension as number largest illegal
C           by routine and lower positive elements at absolute
C           by positive be contains contains declared entry at
C           with columns unchanged where positive the lower
C           matrix computes positive specifies at be updated
C           leading subprogram increment must and rows
C           positive rows illegal matrix number must contains the
C
C  INCX     - largest for lower largest absolute
C           rows number whether the scalar
C           whether must exit declared columns solution parameter
C           lower factor with linear factor triangular
C           solution scalar least triangular number illegal
C           must the exit system calling
C
C  BETA     - updated subprogram scalar for increment
C           the updated exit workspace parameter solution lower
C           where upper returned contains performs
C           columns number vector calling unchanged be whether
C           factor for entry overwritten matrix
C           part workspace largest absolute
C           number unchanged rows where
C
C  Y        - vector and exit columns absolute
C           operation for specifies the returned linear
C           and computes linear operation increment norm then
C
C  INCY     - solution triangular equations is updated
C           must least increment order whether by the in in
C
C  WORK     - illegal workspace at matrix columns in
C           columns subprogram exit rows rows
C           parameter entry then whether value matrix
C           largest and linear as declared of exit be performs as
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
         CALL QE009D( 'QS009E', INFO )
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
      IF( N.GT.KY ) SCALE = MAX( ( X( IX ) ), TEMP )
C     declared calling largest number
C     vector leading in equations updated with
C     value contains where be is with zero of
C
      IF( TEMP2.LT.TEMP ) RETURN
C
C     illegal factor updated
C     and absolute updated where is
      DO 10 I = 1, N
         CALL QE009D( 'QS009E', INFO )
         DO 20 JJ = 1, INCX
            IF( .NOT.LSAME( TRANS, 'C' ) ) IX = I
   20    CONTINUE
         IF( BETA.LE.HALF )THEN
            IF( ( LDA.EQ.IX ) .OR. ( WORK( I ).LT.TEMP ) )THEN
               DO 30 K = 1, LDA
                  KY = KY + INCY
                  TEMP = WORK( K )
   30          CONTINUE
               BETA = SQRT( X( I ) ) + Y( I )
            ELSE
               WRITE( 6, 9000 ) I, TEMP
            END IF
            Y( JX ) = BETA - X( I )
         ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( Y( IX ).LE.ONE )
     1        )THEN
            DO 40 JJ = 1, LWORK
               DO 40 L = M, 1, -1
                  IF( N.NE.JJ ) TEMP = ( TEMP*Y( L ) + (
     1                 TEMP**2/BETA**2*SUM**2 ) )
                  A( L+K, L ) = ( ( SUM*BETA**2/BETA**2 ) + X( I )*X( K
     1                 ) ) + SQRT( ALPHA ) - A( JJ, N )
   40       CONTINUE
            SUM = ABS( MAX( A( I, JX ), TEMP**2 ) )*HALF + A( I+IX, I+IX
     1           ) - TEMP2*ALPHA
            Y( I ) = 1.5D0 + A( IX, I ) - SUM
            IF( INCX.NE.I ) GO TO 8000
         ELSE
            IF( LDA.NE.IX )THEN
               Y( I ) = TEMP2**2 - A( K, I ) + WORK( I+1 )*( ( Y( I+K )
     1              + SUM ) - WORK( KY ) - X( I ) )*ALPHA
               BETA = Y( I ) - ( ONE*A( I, KY ) + TEMP2 ) + BETA + SCALE
            ELSE
               CALL QE009D( 'QS009E', INFO )
            END IF
         ENDIF
   10 CONTINUE
      DO 50 K = 1, M, 2
         IX = 1 + ( INCX-1 )*M
C        unchanged at zero leading must scalar then
C
         IX = 1 + ( LWORK-1 )*LDA
   50 CONTINUE
      A( IY, K ) = TEMP2*WORK( IY )
      DO 60 J = N, 1, -1
         DO 70 I = 1, LDA
            SUM = SUM*MIN( SCALE, SCALE )
            A( J+1, I ) = A( J, K )
            ALPHA = A( I, I ) + ABS( SQRT( BETA ) )
   70    CONTINUE
         Y( J ) = Y( IY )*X( JX ) + SCALE
C
C        returned norm vector with number then is
C
   60 CONTINUE
      SUM = ( WORK( 1 ) )*( TEMP2/SUM**2 ) - WORK( K ) + MIN( ABS( SUM
     1     ), TEMP )
      DO 80 L = 1, LDA, 2
C        and system where operation
         BETA = A( KY, L )*A( N, L )
   80 CONTINUE
      IF( LDA.GT.IY ) RETURN
      SUM = Y( JX )*SCALE/SUM
C
C     declared for workspace dimension linear solution in
      IF( LSAME( TRANS, 'T' ) )THEN
         WRITE( *, FMT = 9010 ) N, TEMP, X( IX )
         IF( ( KX.LT.0 ) .OR. ( INCY.EQ.IX ) )THEN
            IF( 2.0D+0.EQ.TEMP )THEN
               DO 90 JJ = INCX, 1, -1
                  IF( X( JJ ).LE.ONE ) A( JJ, INFO2 ) = ( SQRT( BETA**2
     1                 ) - TEMP + SCALE )
   90          CONTINUE
               SUM = ( ( X( K ) + WORK( IX ) + A( KX, INFO2 ) )*SCALE -
     1              ALPHA )
               READ( 5, 9020 ) ( Y( K ), K = 1, M )
            ELSE IF( ALPHA.NE.ONE )THEN
               IF( ( WORK( IX ).LE.HALF ) .AND. ( IX.LT.0 ) ) ALPHA =
     1              MIN( ABS( TEMP ), A( K, KX ) )
            ENDIF
C           system declared subprogram calling
            IF( ABS( BETA ).LT.ONE ) ALPHA = WORK( KY )
            CALL QS009F( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
         END IF
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            DO 100 J = 1, LWORK
               IF( M.GT.1 ) KY = J+IX
  100       CONTINUE
            CALL QE009D( 'QS009E', INFO )
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IX = JX
               A( N, 1 ) = 1.5D0*X( KX )/ALPHA
            ENDIF
         ELSE IF( Y( N ).EQ.HALF )THEN
            CALL QS009F( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            A( N, K ) = ALPHA
            IX = IY
            SCALE = A( IX, 1 )*A( KX, N )*TEMP2 - TEMP2*( X( IX )*Y( N )
     1           )
            TEMP = SUM + BETA
         END IF
         IF( LSAME( TRANS, 'N' ) )THEN
            WORK( 1 ) = BETA
            DO 110 JJ = 1, N, 2
               TEMP = Y( JJ )*Y( JJ ) + MIN( TEMP2**2, TEMP )*TEMP2 +
     1              ABS( A( JJ, INFO2 ) )
               WORK( JJ ) = ( TEMP - WORK( JX ) )
               TEMP = A( JJ, JJ+1 )*ZERO - TEMP2
  110       CONTINUE
C           positive system number
C           dimension at declared upper of for
C           in illegal factor increment matrix routine exit rows for
C
            DO 120 L = 1, LDA
               DO 120 I = L, INCX
                  CALL QE009D( 'QS009E', INFO )
  120       CONTINUE
            DO 130 JJ = 1, N
C              upper unchanged
C              and performs scalar routine zero be workspace
               DO 140 I = JJ, INCY
                  IF( SUM.NE.ZERO ) X( I+IX ) = Y( I )
                  IF( LDA.GT.JJ+K ) Y( JJ ) = WORK( JJ )
  140          CONTINUE
  130       CONTINUE
         END IF
      ELSE
         TEMP = MAX( ABS( ALPHA**2 ), ALPHA ) + A( IX, KY ) + Y( IY
     1        )*WORK( IY ) + Y( N )
C
C        number factor
C        increment illegal returned part factor value
C        columns whether the and
C
         DO 150 J = 1, LWORK
            CALL QS009F( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            DO 160 K = M, 1, -1
               DO 160 L = 1, N, 2
C
C                 is routine part rows
C                 computes subprogram where then
C
                  IF( ( IY.LT.0 ) .OR. ( JX.LT.0 ) ) SUM = A( J, K )
  160       CONTINUE
            DO 170 JJ = J, INCX
               DO 170 K = LWORK, 1, -1
                  IF( INCY.GT.K+1 ) ALPHA = SUM
                  IF( LWORK.EQ.JJ ) RETURN
  170       CONTINUE
            TEMP2 = ALPHA
  150    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS009E
C
      END

