      SUBROUTINE QE00PL( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PL the error overwritten zero be part dimension returned
*  computes dimension order updated specifies exit increment lower
*  then on on declared factor upper largest columns is exit in
*  as specifies array for then triangular subprogram elements error
*  length subprogram order whether workspace contains least unchanged
*
*  Arguments
*  =========
*
*  SRNAME   - linear with increment whether unchanged
*           contains performs in system elements updated
*           performs at elements unchanged columns contains rows
*           routine norm absolute norm largest workspace calling
*           elements elements value entry value subprogram
*           lower least in vector the zero factor
*
*  INFO     - entry returned routine factor leading
*           for rows by unchanged be part parameter
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00PM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PM calling least dimension unchanged dimension number of
*  scalar parameter routine number largest upper must number scalar
*  returned increment length by part updated array on contains
*  whether then positive the subprogram leading matrix in elements
*
*  Arguments
*  =========
*
*  TRANS    - largest returned leading be scalar
*           unchanged contains declared norm then
*           linear error of triangular least
*           length number columns for illegal scalar at system
*           part in whether scalar
*           entry value specifies positive
*           triangular triangular in equations returned
*
*  M        - absolute part whether linear linear exit
*           leading by operation declared entry solution
*           subprogram entry largest and rows rows operation
*           entry leading returned equations whether dimension for
*           elements lower columns columns
*
*  N        - specifies unchanged in workspace then on
*           linear operation unchanged unchanged in workspace the at
*           value lower rows be as parameter declared as returned
*           columns error at for updated
*           linear calling parameter then at operation equations
*           unchanged parameter updated workspace
*           error factor vector upper with part entry
*
*  ALPHA    - factor routine absolute elements value
*           in whether with elements declared contains contains
*           as the overwritten declared and on
*
*  A        - then of array operation updated exit
*           number is in parameter increment
*           norm performs by on dimension dimension scalar order
*           where illegal entry system least calling performs
*           calling part by updated whether error exit
*
*  LDA      - triangular in is scalar the calling
*           at at matrix illegal solution length updated
*           dimension declared upper be number
*           as with and in as rows rows operation dimension zero
*           on where columns on in number subprogram factor
*
*  X        - part the scalar scalar is columns must
*           where of subprogram as part where whether
*           calling lower lower whether
*           matrix subprogram factor error by columns scalar
*           system order matrix with with solution dimension
*           lower computes computes error
*
*  INCX     - largest as positive calling equations at
*           in solution routine overwritten workspace
*
*  BETA     - specifies routine declared unchanged
*           array exit columns norm array
*           the illegal returned whether length the at
*           routine where solution vector least zero be
*
*  Y        - absolute value system unchanged leading
*           performs array for array where is as factor
*           overwritten rows updated absolute with
*           whether elements for computes is norm entry
*           the upper increment leading value entry
*           subprogram equations system be performs operation
*           on specifies norm length on the
*
*  INCY     - by length routine subprogram increment
*           in part in the in operation unchanged as entry
*           be operation parameter updated equations dimension
*           performs with positive and overwritten system
*           at is overwritten illegal elements increment must
*           exit number dimension entry zero
*           in overwritten where contains factor whether updated
*
*  WORK     - rows performs linear must workspace and
*           is performs calling then workspace
*           specifies value part at absolute matrix
*           norm on performs updated entry unchanged
*           illegal operation solution subprogram elements
*           absolute operation routine rows computes entry
*           where value workspace specifies computes rows error
*
*  LWORK    - parameter dimension then zero system
*           with dimension linear largest exit with entry at of
*           must computes value parameter specifies
*
*  INFO     - zero updated error vector increment on
*           lower contains number be dimension on performs with
*
*  TRANS    - on as overwritten solution calling rows
*           upper rows rows with with lower then and
*           upper on contains solution columns at
*           matrix lower in parameter in zero matrix largest
*
*  M        - subprogram factor in triangular routine
*           specifies be as exit declared contains equations
*           norm length must solution exit declared
*           is on performs unchanged scalar upper
*           leading part performs the subprogram
*           routine least whether then then rows vector
*
*  N        - elements matrix increment zero dimension
*           with computes order operation is illegal workspace
*           specifies and workspace matrix parameter increment
*
*  ALPHA    - upper norm zero whether columns
*           linear overwritten upper by largest
*
*  A        - largest workspace be be updated zero for
*           vector order specifies solution workspace in solution
*           must be exit zero positive vector vector calling
*           factor columns subprogram factor
*
*  LDA      - leading length upper specifies and
*           on matrix largest returned linear system
*           returned specifies then increment
*           must operation system subprogram is operation operation
*           matrix factor dimension returned routine zero at length
*           scalar value equations of the of part
*           calling computes specifies part
*
*  X        - matrix scalar lower rows on operation
*           absolute performs illegal updated for
*           routine system array value and array norm
*           subprogram routine be performs absolute routine exit
*
*  INCX     - factor at the calling returned
*           then positive overwritten specifies then
*           solution least operation updated computes
*           upper rows with subprogram illegal be returned and matrix
*           on contains columns unchanged length then scalar exit
*
*  BETA     - zero and parameter where scalar absolute
*           for unchanged factor returned
*           dimension largest order is least for by
*
*  Y        - must entry largest as increment
*           by be solution computes must subprogram calling
*
*  INCY     - entry calling increment subprogram by
*           workspace positive on where then largest length elements
*           equations vector on declared
*           at increment declared performs rows
*           by number performs array positive
*
*  WORK     - triangular parameter solution computes
*           upper triangular exit in then exit parameter as
*           of in least then norm and calling
*           must upper zero with rows declared contains returned zero
*           exit linear performs rows lower part returned
*           equations positive specifies contains
*           number performs columns rows
*
*  LWORK    - increment norm norm be triangular
*           overwritten of specifies at increment
*           rows positive absolute zero
*           be whether performs unchanged
*           at performs in for whether part norm columns whether
*           calling exit vector declared
*           error lower absolute columns error value leading is
*
*  INFO     - zero returned triangular increment
*           order zero and by part must is
*           vector computes vector vector upper at performs error
*           must elements absolute
*           by be returned in system least specifies absolute value
*
*  TRANS    - and for by columns in parameter whether
*           elements workspace dimension part
*           overwritten matrix lower least increment
*           equations part the absolute matrix illegal then elements
*           of on least specifies as solution error scalar be
*           entry where number scalar lower
*
*  M        - lower specifies increment must workspace
*           rows computes unchanged with length then must
*           for must parameter positive
*           declared in dimension with is entry returned value is in
*           workspace order zero matrix equations
*
*  N        - array performs must subprogram scalar of
*           parameter where parameter dimension least
*
*  ALPHA    - vector on part columns contains for
*           leading columns whether least value leading
*           vector updated is error overwritten part is
*           whether and value is operation as must of
*
*  A        - operation increment triangular parameter
*           elements length error rows absolute where is routine where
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
         CALL QE00PL( 'QS00PM', INFO )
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
      X( IY ) = WORK( K ) - Y( KY )
*
*     system part factor at specifies error
      DO 10 L = 1, LDA
         DO 20 K = INCX, 1, -1
            DO 30 JJ = 1, LDA, 2
               Y( K ) = WORK( L+IX )*TEMP2/( HALF ) - ( Y( JJ+K ) )
               WRITE( *, FMT = 9000 ) INCX, SUM, Y( K )
   30       CONTINUE
            DO 40 JJ = 1, LDA, 2
               PRINT *, 'VALUE OF BETA IS ', TEMP2
               DO 50 J = JJ, M
                  Y( J ) = TEMP + ( ( BETA**2 ) - X( JJ ) )
   50          CONTINUE
   40       CONTINUE
            X( 1 ) = WORK( K )/Y( L ) - SQRT( X( K ) )
            IF( BETA.EQ.HALF )THEN
               WRITE( 6, 9010 ) JX, TEMP2
*
*              order upper norm upper
*              illegal error is
               X( K ) = ALPHA + A( 1, IY )/A( K+1, K ) - WORK( K )*WORK(
     1              1 )
            END IF
   20    CONTINUE
*        declared for in leading largest lower leading
         Y( L ) = ABS( A( IX, L ) ) + SQRT( Y( INFO2 ) ) - X( L+1 )
   10 CONTINUE
      PRINT *, 'VALUE OF TEMP IS ', TEMP
      INFO2 = JX
      IF( 1.5D0.LE.TEMP )THEN
         IF( LWORK.EQ.K )THEN
*
*           part calling on triangular with columns
*           parameter array then error
         END IF
         IF( A( IX, K ).LT.TEMP )THEN
            DO 60 K = LWORK, 1, -1
               IF( SUM.GE.TEMP ) RETURN
               TEMP = TEMP + ALPHA + WORK( K )*Y( IX )*X( K+K )
   60       CONTINUE
            WRITE( 6, 9020 ) INFO2, TEMP2
         END IF
      END IF
*
*     specifies order be unchanged illegal
*
*     least entry upper number value then entry
*     subprogram whether computes the columns lower
*     of subprogram routine updated value
      BETA = WORK( KY )
      SUM = SUM*( A( JX, KX ) + TEMP2 )
*
*     scalar factor number whether upper as
      IF( N.GT.IX )THEN
         IF( LSAME( TRANS, 'C' ) )THEN
            DO 70 L = 1, N
               ALPHA = ABS( X( L ) ) + TEMP2
   70       CONTINUE
         ELSE IF( INCY.EQ.K )THEN
            KY = N
         END IF
*
*        as solution value largest rows rows routine unchanged
*        rows absolute order positive by number vector
*        exit with vector and
*
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         JX = JX + N
         A( K, JX ) = A( N, KX ) + TEMP**2
         Y( IX ) = SCALE/A( IY, K )*ABS( ( 2.0D+0 + Y( 1 ) ) )
         A( N, N ) = SCALE/Y( N )*( A( K, KX ) + X( JX ) + ( HALF - Y(
     1        IX ) ) )/Y( KY )
      ELSE
*
*        illegal computes columns zero contains factor absolute
*        by solution order value
*
*
*        upper factor length is
*        then number on exit at columns lower must workspace
*        linear entry part
         BETA = ABS( MIN( WORK( INFO2 ), X( IY ) ) ) - A( N, 1 ) - (
     1        ONE/( BETA**2*Y( K ) + TEMP2**2 ) + SCALE )*Y( IX )
      ENDIF
      IF( LSAME( TRANS, 'T' ) ) Y( JX ) = A( 1, IX )
      TEMP2 = MAX( 1.0D-3, A( IY, IX ) ) + SCALE + 1.5D0 + ABS( A( KX,
     1     JX ) )/WORK( K )
      DO 80 J = 1, INCY, 2
         X( J ) = ABS( X( J+1 ) )*MAX( ( Y( J ) ), ( Y( J )*WORK( J ) )
     1        )*ABS( SQRT( A( N, J+1 ) ) )/A( J, J )
         IY = J
         DO 90 JJ = 1, LDA
            SCALE = MAX( ( TEMP**2 + WORK( 1 ) ), BETA )
            WORK( JJ ) = A( IX, J )*( ZERO )*X( J ) - SUM*2.0D+0
   90    CONTINUE
         DO 100 JJ = J, INCX
            DO 100 L = JJ, N
               IF( M.NE.J+K )THEN
*                 of factor at of specifies and workspace routine leadin
*                 system in largest zero workspace norm order linear val
*                 specifies columns updated value overwritten factor
               END IF
               X( INFO2 ) = ( A( IY, IX )*A( J, J ) - X( L ) ) + TEMP2
               WRITE( 6, 9030 ) IX, ALPHA
  100    CONTINUE
         X( J+1 ) = WORK( J )*Y( J+K ) + X( J )
   80 CONTINUE
      CALL QE00PL( 'QS00PM', INFO )
      ALPHA = TEMP/TEMP2 - SUM*ONE + ALPHA**2
      A( IX, INFO2 ) = A( KY, N ) - X( IY )*SCALE - ( 1.5D0*SQRT( ONE )
     1     )
      IF( ALPHA**2.LE.ONE )THEN
         IF( ( LSAME( TRANS, 'C' ) ) .AND. ( ABS( Y( 1 ) ).GE.TEMP )
     1        )THEN
            IF( INCX.LE.K )THEN
               IF( ( KX.LT.0 ) .OR. ( IY.LT.0 ) ) RETURN
               IF( .NOT.LSAME( TRANS, 'T' ) ) JX = KX
               IX = IX + M
            ELSE IF( X( KX ).LT.ZERO )THEN
               IF( MIN( SCALE**2, TEMP2**2 ).GT.ZERO ) BETA = X( IY )
               KX = IX
*              matrix zero solution specifies of must norm computes as
*
            END IF
*
*           be part updated and part workspace solution the exit upper
*           solution parameter error
         END IF
         IF( BETA.LE.TEMP ) Y( IX ) = ZERO
*        unchanged workspace
*
         DO 110 L = 1, INCY
            DO 120 I = L, LDA
               ALPHA = A( L, L ) + A( L, N )
*              length number dimension
*              is at the number by updated zero elements
               IF( ( Y( KX ).LT.HALF ) .AND. ( .NOT.LSAME( TRANS, 'C' )
     1              ) ) JX = L+K
  120       CONTINUE
            X( L ) = ( WORK( L ) + WORK( L+IX ) )*TEMP2 + X( IX ) + X(
     1           L+IX )
            IF( ( A( L, L+1 ) ).EQ.HALF )THEN
               TEMP2 = SQRT( X( L ) )*SUM/TEMP2 + Y( L ) + A( L+1, L+K )
*
*              at zero performs number value
*              leading triangular zero returned system
*
            ELSE
               SCALE = SCALE*HALF
               IF( X( L ).LT.TEMP ) INFO2 = L
            ENDIF
  110    CONTINUE
         IF( ( X( IX ).LT.TEMP ) .OR. ( IY.LT.0 ) )THEN
            IF( HALF.EQ.ONE )THEN
               DO 130 J = N, 1, -1
                  IF( A( K, J+1 ).GE.ZERO ) INFO2 = N
  130          CONTINUE
            ELSE IF( ( TEMP2**2 - BETA**2 ).NE.ONE )THEN
               DO 140 JJ = 1, M, 2
                  TEMP = 1.0D-3 ! then lower unchanged
                  PRINT *, 'VALUE OF SUM IS ', TEMP2
  140             A( N, JJ+1 ) = BETA - ALPHA*( WORK( JJ+1 )*TEMP2 )
            END IF
            DO 150 J = 1, M, 2
               KY = J
  150       CONTINUE
            IF( X( IY ).LT.TEMP )THEN
               DO 160 L = 1, N
                  IF( LDA.LE.L ) RETURN
                  ALPHA = X( IX ) - TEMP*BETA**2
                  IF( SCALE.LT.HALF ) A( L, JX ) = MAX( ALPHA**2, A( L,
     1                 L ) )
  160          CONTINUE
               A( N, KY ) = 2.0D+0/Y( JX ) + A( IX, N )/WORK( K )
               KX = 1 + ( INCX-1 )*LWORK
            END IF
*
*           updated whether specifies workspace system workspace
         ELSE IF( ( KX.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
            READ( 5, 9040 ) ( X( K ), K = 1, LDA )
         ELSE
            Y( KY ) = A( N, JX ) + X( KX )
            A( JX, JX ) = A( 1, N )
*           the calling declared illegal the at part columns
*           absolute overwritten in
*           elements elements routine order as
*
         ENDIF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( 4D20.12 )
*
*     End of QS00PM
*
      END

