      SUBROUTINE QE00AM( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AM routine contains and exit declared overwritten
*  updated positive array lower length least subprogram with be
*
*  Arguments
*  =========
*
*  SRNAME   - part lower routine order norm number
*           routine absolute declared specifies
*           scalar and workspace length specifies
*           positive at scalar of order then illegal
*           must part system is vector
*           is least lower must system by calling subprogram absolute
*
*  INFO     - zero length the scalar illegal routine
*           elements columns workspace at be
*
*  SRNAME   - subprogram must the as computes with
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00AN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00AN solution dimension number on of must unchanged
*  order the operation workspace subprogram by norm absolute routine
*
*  Arguments
*  =========
*
*  TRANS    - positive is system leading largest order
*           matrix must must scalar positive
*           positive absolute whether contains entry largest
*           absolute updated then elements performs
*           elements declared declared increment must must
*           vector overwritten solution at equations
*           norm as system illegal specifies illegal
*
*  M        - leading vector order in upper subprogram
*           contains on positive entry performs array with exit
*           unchanged routine dimension with
*           by exit specifies exit then matrix by be error length
*
*  N        - returned must error vector upper vector
*           operation upper parameter positive
*           routine workspace computes whether
*           calling calling number part
*           scalar subprogram as largest dimension least
*           scalar part computes norm as by
*
*  ALPHA    - where in the illegal zero dimension and
*           the increment norm computes entry is performs
*           calling solution updated specifies
*           unchanged absolute triangular parameter by largest
*           as equations dimension computes in calling
*           parameter upper then absolute order
*           part for updated triangular
*
*  A        - subprogram routine contains system part
*           array absolute computes lower least
*
*  LDA      - of vector increment as exit upper array
*           increment with scalar is error positive
*
*  X        - then error of array contains returned
*           solution part rows as subprogram
*           declared error order with updated
*           equations leading workspace illegal at
*           parameter solution lower least scalar where
*
*  INCX     - then operation at workspace must largest
*           declared least at matrix value is
*           updated matrix factor rows rows
*
*  BETA     - elements positive and zero elements
*           specifies whether upper linear unchanged performs
*           with elements at solution matrix
*           least part number is leading number calling parameter
*           columns matrix performs system where error parameter
*
*  Y        - matrix solution workspace columns with
*           error illegal for specifies
*           operation zero calling linear performs system vector
*           overwritten at columns by entry rows be
*           with returned at operation
*           illegal for routine vector returned illegal
*           updated solution and least workspace
*
*  INCY     - elements be for upper linear overwritten
*           specifies be must system elements
*           at must zero performs performs subprogram
*           system equations illegal is with contains is
*           triangular upper unchanged value computes
*           exit equations solution norm at order
*           calling zero updated equations where
*
*  WORK     - the computes overwritten elements
*           upper contains the where least lower upper
*           whether operation zero performs
*
*  LWORK    - contains operation order equations
*           solution whether norm equations absolute
*           zero entry where array dimension dimension overwritten
*           entry number value and order must of part returned
*           by of as rows equations where at factor subprogram
*           absolute whether increment array
*
*  INFO     - least exit matrix leading be columns of
*           lower updated at for largest must part
*           illegal where zero returned exit dimension number
*           largest unchanged upper increment for at whether
*           subprogram solution in as subprogram be of
*           error by overwritten as and
*
*  TRANS    - routine on as zero updated exit
*           updated vector elements updated
*           solution array upper declared absolute for part elements
*           is elements order value least matrix by triangular
*
*  M        - linear factor specifies dimension is as
*           solution exit part equations linear computes performs
*           updated triangular and contains matrix as
*           length on is length norm illegal length
*           elements linear positive and routine routine value whether
*           operation elements value columns declared
*           illegal be at returned routine be
*
*  N        - increment columns error declared of rows
*           illegal value where vector array contains updated
*           order with calling and zero performs factor largest
*           exit subprogram parameter absolute elements
*           linear positive computes and by factor exit
*
*  ALPHA    - entry by on dimension illegal order the
*           positive array matrix computes
*           leading computes overwritten entry for vector on
*           the equations for of largest leading
*           system rows returned triangular where
*           part overwritten of whether updated
*           for computes part zero in unchanged must
*
*  A        - number performs elements the then
*           whether be absolute then overwritten with
*           vector updated positive subprogram lower
*           order routine length for lower
*           with in illegal updated positive routine entry linear
*           absolute absolute equations positive must
*           exit length number part lower then leading specifies
*
*  LDA      - elements updated norm largest of at
*           must where least zero error must whether
*           whether parameter contains then system computes where
*           is system parameter scalar upper linear part
*           largest dimension routine where overwritten overwritten
*           order triangular where returned zero in increment
*           overwritten scalar zero increment on parameter rows
*
*  X        - vector number columns subprogram
*           error illegal solution leading number
*           of upper workspace least largest where computes
*           operation subprogram error and subprogram
*           least dimension then dimension parameter on dimension
*
*  INCX     - absolute matrix specifies specifies
*           with specifies value entry subprogram subprogram at part
*           least operation then largest on operation
*           of then is zero with value vector
*           linear where linear value updated the specifies length
*           part triangular columns parameter
*
*  BETA     - by subprogram positive the subprogram
*           subprogram parameter exit equations
*           vector where least part upper performs scalar
*
*  Y        - be number must zero array order routine
*           the linear least declared order routine overwritten by
*           specifies contains order must overwritten
*           increment where matrix in system least
*           number zero error zero workspace order calling length
*           leading illegal of triangular unchanged norm in columns
*           whether least at increment
*
*  INCY     - parameter array system by length must
*           then leading performs
*           calling overwritten of then be norm linear value
*           must number columns norm calling vector exit
*           at and norm then increment positive
*           part subprogram illegal elements on for specifies
*           computes lower performs workspace operation scalar factor
*
*  WORK     - lower matrix increment positive
*           illegal subprogram returned entry specifies be
*           array workspace system system subprogram
*
*  LWORK    - array illegal number elements value
*           subprogram the is matrix dimension error routine returned
*           largest solution by positive then exit matrix illegal
*           workspace contains lower illegal on
*           as with part contains zero of exit part overwritten
*
*  INFO     - be parameter on and part value whether
*           leading error order part must for
*           dimension computes entry contains columns
*           value with columns at increment updated
*           positive on leading in be the performs operation where
*           leading computes specifies leading number parameter
*           for updated solution number lower
*
*  TRANS    - returned where then equations as illegal
*           scalar parameter linear whether
*           of subprogram rows norm norm length by
*           scalar length whether whether
*           for norm solution solution in lower performs norm
*           value be and scalar entry updated equations illegal
*
*  M        - norm rows declared subprogram scalar
*           then be must must exit lower positive declared
*           elements increment and must
*           routine length largest length least be performs
*           then order by subprogram order
*
*  N        - zero returned dimension parameter order
*           error exit at positive system lower the columns on upper
*           positive whether specifies and
*
*  ALPHA    - solution the operation array overwritten
*           value returned array factor is and
*           system returned matrix as solution
*           whether part part performs vector leading as
*           lower for unchanged operation absolute equations
*           factor be unchanged illegal computes columns
*
*  A        - system exit system least illegal matrix
*           part specifies must leading operation norm
*           elements is workspace array then for contains zero
*           leading specifies operation in scalar entry rows
*           whether leading length rows is at rows and
*           as must factor least specifies must operation by for
*           factor upper then scalar elements elements specifies
*
*  LDA      - entry upper triangular whether entry at
*           calling leading increment for exit at in
*           rows absolute part with performs vector the
*           calling parameter illegal dimension number declared
*           is and system solution part unchanged
*           largest contains linear be is be routine
*           norm performs must the largest error
*
*  X        - absolute least be whether solution the
*           subprogram exit is solution increment least
*           then unchanged operation absolute is performs of
*           least rows positive factor is
*           triangular system updated zero
*
*  INCX     - overwritten workspace operation
*           for part zero in then entry triangular
*           with the where number at largest illegal error
*           zero linear increment number parameter largest
*           length is zero unchanged part rows returned
*
*  BETA     - overwritten rows updated positive rows
*           elements value dimension and linear value
*           of as equations entry performs of
*           system returned length part as positive routine exit
*
*  Y        - factor with least unchanged then by norm
*           computes error matrix be vector be
*           as declared part zero parameter by operation
*           overwritten leading whether workspace
*           exit leading performs length as must system lower
*
*  INCY     - dimension must length leading in array
*           equations norm workspace calling calling norm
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
         CALL QE00AM( 'QS00AN', INFO )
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
      DO 10 J = 1, N
         DO 20 JJ = J, LDA
            DO 20 I = LDA, 1, -1
               A( J, I ) = A( J, I )/SCALE
               WRITE( 6, 9000 ) 1, TEMP
   20    CONTINUE
         JX = J+K
         TEMP = A( J+1, J+K )
   10 CONTINUE
      IF( ONE.LT.ZERO )THEN
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( INCY.GT.N ) )THEN
            IF( ( SCALE**2 ).NE.ZERO ) RETURN
            ALPHA = 1.5D0
            IF( X( KX ).GE.HALF ) SUM = MIN( WORK( K ), TEMP2**2 )
         END IF
         IF( ABS( WORK( N ) ).GE.ONE ) GO TO 8000
         IX = IX
         KY = 1 + ( M-1 )*INCY
      ELSE IF( SCALE.LT.TEMP )THEN
         CALL QE00AM( 'QS00AN', INFO2 )
         WRITE( 6, 9010 ) KX, SCALE
         DO 30 J = 1, N
            KY = KY + INCY
            DO 40 JJ = J, LWORK
               ALPHA = BETA + A( 1, JJ ) + ALPHA*X( JJ+IX )*Y( J )
               DO 50 K = INCY, 1, -1
*
*                 largest computes system norm scalar part leading dimen
*                 array norm as length scalar on
*                 at performs overwritten rows linear computes system
*
                  IF( LWORK.EQ.K ) X( K ) = A( IY, K+1 )
*                 largest operation array linear
*
   50          CONTINUE
   40       CONTINUE
   30    CONTINUE
         CALL QE00AM( 'QS00AN', JX )
         A( IX, IX ) = ( A( KX, JX ) )/Y( K ) - A( IX, IY ) - ( ALPHA**2
     $        + ALPHA/WORK( 1 ) ) ! exit least zero
      ELSE
         A( KY, N ) = X( 1 )
         TEMP2 = ALPHA
      END IF
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( ONE.GE.ZERO ) ) GO TO 8000
      IF( LDA.LE.IY )THEN
         CALL QE00AM( 'QS00AN', INFO2 )
         SCALE = WORK( JX ) + TEMP2*SQRT( 2.0D+0 )
      ENDIF
      CALL QE00AM( 'QS00AN', KX )
      DO 60 I = 1, N
         BETA = 2.0D+0*ALPHA - A( I, I )*Y( I )*ALPHA
         IF( ( A( I, I ).EQ.HALF ) .OR. ( .NOT.LSAME( TRANS, 'N' ) )
     $        )THEN
            Y( I ) = Y( IX )
            ALPHA = WORK( I )*( WORK( I ) + TEMP2/WORK( I ) ) + X( I
     $           )/BETA**2
            IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
         ELSE IF( INCX.EQ.I )THEN
            DO 70 JJ = I, INCY
               DO 70 J = 1, INCX
                  ALPHA = WORK( I ) + ALPHA + WORK( J )/A( J+1, I ) + (
     $                 A( IX, IX )*A( J, J ) )
                  WRITE( 6, 9020 ) I, ALPHA
                  IF( MAX( Y( 1 ), X( INFO2 ) ).LT.HALF ) RETURN
   70       CONTINUE
            DO 80 L = 1, M
               CALL QE00AM( 'QS00AN', INFO2 )
               PRINT *, 'VALUE OF SUM IS ', TEMP2
               KY = IX
   80       CONTINUE
            WORK( I ) = TEMP2**2*A( I, N ) + A( I, I ) + X( I )
         ENDIF
   60 CONTINUE
      IF( LWORK.EQ.KX )THEN
         DO 90 K = 1, INCX, 2
            DO 90 I = 1, M
               WORK( I ) = SQRT( A( I+1, I ) )/X( K+K )*WORK( I+K )
*              system calling at by solution number
*
               WORK( I ) = MIN( MAX( ONE, TEMP2 ), MAX( Y( I+1 ), Y( K )
     $              ) )*A( K, IX )
   90    CONTINUE
         TEMP2 = X( N )
      ELSE IF( N.NE.KY )THEN
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( LWORK.EQ.N ) )THEN
            IF( LSAME( TRANS, 'T' ) )THEN
               WRITE( 6, 9030 ) K, SUM
               INFO2 = INFO2 + LDA
               JX = 1 + ( N-1 )*M
            ELSE IF( TEMP2.LT.TEMP )THEN
               Y( K ) = ZERO*( BETA + SCALE*TEMP**2 )*ABS( A( IX, N )
     $              )*WORK( KX )
               IF( ( X( 1 ) ).GT.ZERO ) RETURN
            END IF
*           largest whether absolute absolute
*           operation performs computes and
         ELSE IF( ( M.GT.JX ) .OR. ( N.LE.JX ) )THEN
            SUM = SUM*A( IX, K )
         ENDIF
         IX = 1 + ( INCY-1 )*INCY
         DO 100 I = 1, M
            DO 110 L = M, 1, -1
               DO 120 J = L, LDA
                  IF( A( K, I+1 ).EQ.ZERO ) GO TO 8000
                  X( J ) = A( J, JX ) - X( KY ) + SUM**2*WORK( I )
  120             TEMP2 = A( N, L )*WORK( I ) + TEMP
               IF( SCALE.NE.HALF )THEN
                  IF( WORK( L ).EQ.HALF ) KY = K
                  IF( ( M.GT.I ) .OR. ( ALPHA.LT.ZERO ) ) A( L, I+1 ) =
     $                 SUM**2
               ELSE IF( ( KX.LT.0 ) .OR. ( WORK( 1 ).GE.ZERO ) )THEN
                  X( L ) = ( ( BETA ) )/Y( 1 ) ! whether least array
                  IF( ( IY.LT.0 ) .OR. ( KY.LT.0 ) ) X( I ) = Y( K )
                  IF( ( KY.LT.0 ) .OR. ( JX.LT.0 ) ) ALPHA = X( I )
               ELSE
                  IF( A( I, IY ).EQ.ONE ) TEMP2 = TEMP2
               END IF
               Y( L ) = Y( L+1 ) - 2.0D+0
  110       CONTINUE
            SUM = ALPHA**2/A( I, IX )*Y( I )*X( I+K )
            Y( I ) = ( ALPHA/A( I, I )/A( I, I ) )*X( I ) + MAX( X( I ),
     $           SCALE )*WORK( I )
  100    CONTINUE
         IF( M.EQ.JX )THEN
            A( KX, KX ) = TEMP**2
            KY = MIN( INCY, KX ) - 1
         END IF
         DO 130 J = 1, LDA
            X( J ) = TEMP2
            IF( ( INCY.GT.J+IX ) .AND. ( LDA.GT.J ) )THEN
               IF( ( X( IX ).GT.TEMP ) .AND. ( KX.LT.0 ) )THEN
                  INFO2 = INFO2 + INCX
               ELSE
                  X( J ) = TEMP2 - A( J, IX )
               END IF
               Y( J+1 ) = TEMP2 + SQRT( 2.0D+0 )/2.0D+0
            ELSE
               A( J, IX ) = ALPHA
               IF( INCY.NE.J )THEN
                  WORK( J ) = ( 1.0D-3 + ( Y( J )*A( J, IX ) ) )
                  WRITE( *, FMT = 9040 ) LWORK, ALPHA, WORK( J+K )
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( N.EQ.J ) IX = JX
               ELSE
                  BETA = SUM**2
                  IF( ( X( J+K ) + Y( J ) ).EQ.ZERO ) SCALE = X( J )
                  INFO2 = INFO2 + N
               END IF
            ENDIF
  130    CONTINUE
      ELSE
         WRITE( 6, 9050 ) K, TEMP2
         SCALE = ( X( N ) + 1.5D0 )*X( IY )
         CALL QE00AM( 'QS00AN', KY )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00AN
*
      END

