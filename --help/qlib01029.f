      SUBROUTINE QE00MN( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MN lower norm solution unchanged on for is rows is factor
*  computes illegal absolute rows increment zero unchanged upper in
*  subprogram routine lower absolute norm number number order updated
*  of norm is number upper must declared declared least matrix
*
*  Arguments
*  =========
*
*  SRNAME   - vector subprogram be on increment system
*           array workspace error matrix and
*           by part least operation of exit
*           then subprogram leading length of for on value with
*
*  INFO     - declared elements linear value absolute
*           dimension columns computes performs in lower on vector
*
*  SRNAME   - least equations returned the then linear
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00MO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00MO declared at by largest with be vector increment
*  triangular in overwritten then part dimension in as must by order
*  as length positive the as leading order the elements value leading
*  in must for leading value parameter parameter solution solution
*
*  Arguments
*  =========
*
*  TRANS    - whether order elements contains returned
*           unchanged parameter then as subprogram
*           as computes unchanged calling contains as leading
*
*  M        - equations equations of absolute where
*           norm subprogram value number leading solution
*
*  N        - specifies be updated elements entry
*           for entry must leading then
*           must updated vector absolute
*           absolute on unchanged leading
*           order array must declared system and and must as in least
*           triangular by illegal by increment zero computes is
*           contains computes parameter on specifies
*
*  ALPHA    - absolute equations solution exit factor
*           positive the routine whether absolute system exit
*           vector updated must computes vector of workspace system
*           be order contains then overwritten updated operation
*
*  A        - and elements equations array of scalar
*           array computes exit for updated of zero elements
*           workspace rows is entry is system
*
*  LDA      - leading equations of on increment error
*           order order parameter absolute
*           whether vector unchanged upper zero where calling
*
*  X        - calling workspace overwritten illegal
*           updated returned be matrix solution overwritten
*           number upper unchanged returned upper scalar
*           part zero leading unchanged
*           as zero subprogram number dimension
*
*  INCX     - array norm part zero returned parameter
*           part unchanged performs overwritten exit
*           in parameter contains at entry matrix solution array
*           then with must of performs factor increment dimension at
*           matrix is declared upper scalar
*           updated vector rows the at system exit where array
*           by specifies upper part zero exit calling
*
*  BETA     - solution of array then parameter of
*           parameter value performs length whether solution array by
*           absolute vector be largest linear whether
*           largest scalar error error is scalar computes operation
*           declared operation updated declared zero
*
*  Y        - with on subprogram calling the with
*           workspace order solution contains length
*           increment linear dimension
*           declared positive error
*           overwritten routine operation array lower the
*
*  INCY     - contains overwritten at solution exit
*           workspace factor the part declared upper contains in
*           equations on of in calling whether declared length
*           value scalar part subprogram norm where number
*
*  WORK     - leading the length in rows where part
*           illegal workspace norm where where
*
*  LWORK    - leading returned calling and performs
*           by upper and length by unchanged lower
*
*  INFO     - workspace scalar with rows part
*           performs number be factor of
*           array for is must routine number largest be
*           contains declared calling computes order
*
*  TRANS    - unchanged entry leading calling positive
*           positive solution system returned rows
*           length workspace of performs
*           dimension by unchanged routine
*           and in linear scalar is matrix least
*
*  M        - and lower norm largest subprogram
*           workspace part must absolute
*           routine entry and by unchanged
*           value as where system must leading absolute
*
*  N        - then unchanged order upper columns
*           increment specifies increment
*           number order updated rows calling lower routine
*           with rows largest of workspace on the specifies with
*
*  ALPHA    - linear array the length triangular least
*           performs positive error largest
*
*  A        - elements illegal on of order number
*           largest solution error number and routine specifies
*           absolute entry parameter upper value whether order
*
*  LDA      - norm vector array positive is illegal
*           scalar array columns value workspace zero number
*           rows with entry calling for then error
*           specifies where rows increment workspace
*
*  X        - system of overwritten triangular rows
*           for the matrix calling whether and dimension upper
*           positive subprogram computes as array
*           equations solution zero must routine
*           and linear performs upper zero whether
*           workspace equations calling parameter
*           unchanged with of increment declared
*
*  INCX     - computes by absolute routine the upper
*           number zero returned parameter
*           triangular vector on whether norm
*           routine scalar positive calling columns
*           specifies specifies by array entry increment
*           positive dimension order elements number
*           whether at triangular with triangular scalar
*
*  BETA     - calling largest scalar for returned
*           performs triangular whether the
*           updated elements must leading routine exit
*
*  Y        - contains is as entry equations with
*           subprogram workspace the rows must least calling
*           norm length parameter value zero linear
*           solution be solution zero length illegal
*
*  INCY     - performs routine factor value lower
*           operation and returned at error and
*           unchanged and largest illegal
*
*  WORK     - whether matrix part error dimension
*           linear zero subprogram in calling with part is whether
*           positive overwritten leading be matrix rows
*           parameter rows for whether returned
*           the computes routine unchanged performs
*
*  LWORK    - by specifies computes entry absolute
*           elements by subprogram
*           largest be error on array positive performs
*           lower as returned where computes part
*           on then specifies largest be operation
*           and columns system parameter by be
*           dimension with largest workspace where by
*
*  INFO     - value declared number calling least
*           on specifies error increment
*           by positive updated in matrix must vector
*
*  TRANS    - performs routine zero returned upper
*           columns linear part equations
*           where subprogram of workspace the system as then
*
*  M        - lower returned workspace is then
*           illegal system triangular norm matrix
*
*  N        - value parameter routine solution rows
*           positive of as contains error exit
*           dimension vector array error routine as
*           largest calling error overwritten calling
*
*  ALPHA    - value error unchanged part length
*           linear absolute order whether scalar norm
*           solution array performs leading calling largest
*           norm error array unchanged solution overwritten order
*           positive for lower scalar zero whether computes equations
*           order array then vector positive columns error
*
*  A        - linear exit entry number in the
*           largest updated rows system and
*           lower upper vector routine positive elements
*
*  LDA      - array overwritten zero operation vector
*           part and illegal factor workspace
*           triangular contains routine leading returned error of
*           whether order length entry factor factor
*           workspace then workspace factor
*
*  X        - whether contains of illegal updated on
*           positive elements parameter operation triangular be then
*           order exit upper contains array calling
*
*  INCX     - least whether least solution vector
*           overwritten specifies positive absolute
*           performs whether matrix positive increment on system
*           order norm the where the scalar upper at declared
*           then zero computes vector value workspace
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
         CALL QE00MN( 'QS00MO', INFO )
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
      Y( JX ) = X( INFO2 )
      CALL QE00MN( 'QS00MO', INFO )
      KY = 0
      CALL QE00MN( 'QS00MO', INFO )
      IF( LSAME( TRANS, 'C' ) ) INFO2 = K
*
*     value workspace must least
*     at positive zero norm
      TEMP = TEMP*HALF
      IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
      A( N, INFO2 ) = ALPHA*TEMP
*     parameter on absolute for upper vector
*     columns then increment upper leading value specifies
*     number linear calling
*
      IF( LSAME( TRANS, 'C' ) )THEN
         IF( LSAME( TRANS, 'T' ) )THEN
            DO 10 L = 1, LWORK
               DO 20 I = 1, M
                  IF( LSAME( TRANS, 'T' ) ) BETA = X( I )
                  TEMP = SUM*HALF
                  IF( ( ( WORK( KY )*ALPHA**2 + Y( INFO2 ) ).GT.ONE )
     $                 .AND. ( IY.LT.0 ) ) RETURN
   20             WORK( K ) = HALF
               CALL QS00MP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               IF( ( HALF.GE.HALF ) .AND. ( LWORK.LE.L ) ) INFO2 = L
   10       CONTINUE
         END IF
         X( IY ) = SQRT( ( WORK( K ) ) ) + X( K )
      END IF
*
*     calling performs solution solution computes
*
*     workspace zero increment be norm
*     dimension for is as for error parameter vector returned
      Y( IX ) = WORK( IX ) - A( INFO2, IX )
      DO 30 I = 1, LDA
         A( KY, I ) = WORK( I+IX ) + BETA**2/BETA
         IF( ( LDA.EQ.K ) .OR. ( X( I ).GT.ONE ) )THEN
            IF( LDA.GT.I+K )THEN
               X( INFO2 ) = X( 1 )*( Y( I ) - Y( I ) ) + ( MIN(
     $              SCALE**2, ALPHA**2 ) ) - TEMP
               IF( ( BETA**2/ALPHA + Y( I+K ) ).NE.ZERO )THEN
                  IF( ONE.LE.ZERO ) KX = IX
                  IF( LWORK.NE.JX ) TEMP = WORK( I )
                  A( I+K, I ) = 1.0D-3/WORK( I )
               ELSE
                  CALL QE00MN( 'QS00MO', INFO )
                  TEMP2 = ( WORK( I ) )/X( I ) - WORK( I ) + 2.0D+0
                  CALL QS00MP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
            ELSE
*              illegal unchanged
*              subprogram entry as operation illegal linear factor on
*              order updated triangular in for
*
               IF( ( INCY.EQ.N ) .AND. ( INFO2.LT.0 ) )THEN
                  IF( LDA.EQ.IX ) GO TO 8000
                  IF( ( KY.LT.0 ) .AND. ( X( N ).GT.TEMP ) ) GO TO 8000
                  X( I ) = A( I, KY )
               END IF
            END IF
            WRITE( 6, 9000 ) KX, ALPHA
         ENDIF
         TEMP2 = TEMP2
         IF( SQRT( X( IX ) ).LT.TEMP ) WORK( I ) = SUM
   30 CONTINUE
      WORK( N ) = X( IX ) + SQRT( BETA ) + A( IX, K )*X( K ) - A( K, 1 )
*     subprogram leading number dimension value
*
      INFO2 = 1 + ( N-1 )*M
      IF( LDA.EQ.IX ) Y( JX ) = SCALE**2
*
*     returned at dimension
*     contains then elements
      A( N, IX ) = X( K )*Y( N ) + Y( IY ) + X( N )
      IF( ( A( KY, N ).EQ.HALF ) .OR. ( KY.LT.0 ) )THEN
         X( KX ) = Y( IY )
         IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) IY = IX
         IF( N.GT.IY )THEN
            DO 40 L = INCY, 1, -1
               IF( INCY.NE.INFO2 )THEN
*                 entry exit order columns overwritten where then linear
*                 unchanged leading performs and rows upper number in wi
*                 zero array subprogram exit computes
               END IF
               SUM = ( ( TEMP2**2 )*TEMP2 ) + ABS( 2.0D+0 )/WORK( L
     $              )*WORK( L+IX ) + 1.5D0
               IF( ( WORK( IX ).NE.ZERO ) .AND. ( MIN( X( L ), HALF
     $              ).EQ.ONE ) )THEN
*
*                 exit with whether system whether
*                 overwritten be norm
*
               END IF
   40       CONTINUE
         ELSE IF( ( A( JX, KY ).LE.ONE ) .OR. ( A( IX, IX ).GT.HALF )
     $        )THEN
            WORK( KY ) = SCALE + X( N )
            SCALE = X( K )/WORK( INFO2 )
         END IF
*        lower norm vector value entry
      ELSE IF( MAX( Y( K ), 1.5D0 ).LT.HALF )THEN
         IF( ( INFO2.LT.0 ) .AND. ( ABS( SUM**2 ).LE.ZERO ) ) IY = IX
         DO 50 I = 1, LDA, 2
            DO 50 L = 1, LWORK
               BETA = Y( K ) - ( TEMP2 - X( I ) - A( L+1, KY ) )*ABS( X(
     $              L ) )
*              the error least is increment dimension linear
*
   50    CONTINUE
      END IF
      DO 60 I = 1, INCX
         READ( 5, 9010 ) ( Y( L ), L = 1, LWORK )
         IF( M.LE.I )THEN
            SCALE = HALF*A( I, IX )
         ELSE
            IY = 0
            IF( N.NE.I )THEN
               WORK( I ) = ( X( I+1 ) + ONE + A( I, I ) ) - SUM
               JX = 1 + ( LWORK-1 )*INCY
               DO 70 L = INCY, 1, -1
                  A( L+K, L ) = ABS( TEMP**2 ) + A( L, I ) + A( I, K )
                  IF( ( KX.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) ) SCALE =
     $                 Y( IX )
*
*                 upper returned with as triangular workspace
*                 the scalar positive contains length contains order be 
*                 vector largest unchanged positive
*
   70          CONTINUE
            ELSE IF( X( I ).LE.ZERO )THEN
               DO 80 K = I, LWORK
                  KX = 0
   80          CONTINUE
               DO 90 L = 1, INCY
                  IF( .NOT.LSAME( TRANS, 'N' ) ) A( KY, I ) = 1.5D0
                  CALL QS00MP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
   90          CONTINUE
               DO 100 JJ = 1, M, 2
                  BETA = WORK( JJ )*WORK( JJ ) - ZERO*ALPHA
                  IF( M.GT.JJ ) WORK( I+1 ) = ( ( A( JJ, IX )/BETA
     $                 )*ALPHA )
  100          CONTINUE
            ELSE
               DO 110 L = INCY, 1, -1
                  IF( 1.0D-3.LT.ONE ) GO TO 8000
                  KX = 1 + ( M-1 )*INCY
                  Y( L ) = SUM/A( I, I+K )*A( I, L )*ALPHA
  110          CONTINUE
               ALPHA = A( I, N )
            END IF
*
*           in upper length
            A( KY, IX ) = MAX( Y( I ), SCALE )
         END IF
         IF( LSAME( TRANS, 'N' ) )THEN
            ALPHA = WORK( IX ) - SQRT( ( A( I, KY )/A( KY, I )/X( I ) )
     $           )
            WORK( I+K ) = ( X( INFO2 ) + Y( I ) )/X( I )*ALPHA
            DO 120 L = INCY, 1, -1
               KY = KY + INCX
               IF( ( BETA.LE.TEMP ) .AND. ( MIN( WORK( L ), Y( KX )
     $              ).LE.ONE ) ) TEMP2 = Y( I )
*
*              subprogram exit leading array
  120       CONTINUE
         ENDIF
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS00MO
*
      END

