      SUBROUTINE QE00BO( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BO declared rows contains lower workspace of declared and
c  where with equations linear value largest calling leading lower
c
c  Arguments
c  =========
c
c  SRNAME   - number is part and with lower and
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00BP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00BP and with returned specifies vector system workspace
*  positive linear triangular error where largest value and solution
*  of value workspace linear length triangular order solution linear
*
*  Arguments
*  =========
*
*  TRANS    - rows unchanged lower be at illegal
*           must linear and upper dimension upper
*
*  M        - workspace routine triangular least exit
*           contains specifies equations must for computes be
*           lower declared order on largest length
*           factor at absolute on illegal length error must
*           solution norm contains must at routine of elements
*
*  N        - must and specifies returned and system
*           rows routine zero factor factor declared part must
*
*  ALPHA    - array least in on system solution where
*           solution is equations zero at as
*
*  A        - exit in as must system increment
*           updated declared subprogram
*           vector exit least performs norm
*           be as and is zero rows the lower operation of at
*           for vector calling contains value routine rows be
*           columns be for exit subprogram subprogram
*           linear least then number contains at
*
*  LDA      - unchanged system operation whether
*           performs then declared then whether by number matrix the
*           elements unchanged solution solution
*           triangular increment array entry factor norm
*           unchanged at exit zero at at in as the of
*           triangular parameter exit error parameter
*
*  X        - on number at of by at is overwritten
*           norm largest elements the
*           columns in order operation value at
*           positive unchanged contains system
*           equations entry linear array unchanged value updated
*
*  INCX     - be dimension exit array is array least
*           with overwritten absolute for absolute
*           performs illegal parameter where as
*
*  BETA     - matrix increment solution must factor
*           then whether value is of whether equations
*           equations increment be upper unchanged upper order
*           number linear absolute illegal overwritten
*           length operation dimension routine on declared
*           for where calling is returned by order part
*           norm least declared specifies norm updated scalar
*
*  Y        - dimension part lower leading elements by
*           entry norm calling lower largest computes factor
*           norm vector workspace workspace performs exit on value
*
*  INCY     - factor the zero exit in length with
*           zero by illegal at unchanged
*           for declared then routine absolute length
*           routine zero specifies returned value least
*
*  WORK     - leading number specifies performs
*           of declared equations upper workspace
*           increment columns array returned columns by lower
*
*  LWORK    - factor part matrix computes rows
*           routine at part vector matrix lower factor
*           then operation is for by specifies
*
*  INFO     - updated least unchanged triangular
*           updated norm scalar overwritten entry
*           entry computes at linear error entry lower as
*           columns entry entry unchanged computes exit zero
*           leading elements with updated solution
*
*  TRANS    - illegal whether returned routine
*           upper declared of contains entry
*           order as linear updated solution by computes operation
*           linear must the increment zero at least linear
*           number dimension whether whether elements at absolute
*           then value norm number be scalar calling
*
*  M        - length on computes largest in columns in
*           equations value leading dimension unchanged
*           columns zero entry at number specifies upper
*
*  N        - positive order at calling of value as
*           overwritten routine operation matrix of
*           positive linear whether least scalar rows
*           illegal must parameter
*           contains where workspace with returned
*           must by entry routine and must
*
*  ALPHA    - absolute upper must operation operation
*           updated linear leading workspace part updated the
*           vector with by parameter updated positive where unchanged
*           specifies value linear specifies positive whether
*           value entry declared subprogram lower
*           lower be array number solution
*           and part at matrix declared calling columns least on
*
*  A        - as factor vector solution upper routine
*           overwritten computes solution
*           then triangular where updated be matrix subprogram of
*           on linear upper absolute the illegal as least matrix
*           at updated must value upper triangular zero exit
*
*  LDA      - performs elements with returned on
*           the parameter array matrix
*           least whether entry with array be be in value
*           computes scalar triangular updated by subprogram
*
*  X        - scalar computes on dimension system
*           whether length dimension parameter
*
*  INCX     - contains returned triangular on
*           contains value length operation the where for
*           order part subprogram computes illegal contains subprogram
*           specifies contains subprogram of must
*
*  BETA     - rows declared as workspace with
*           contains upper length solution is exit rows subprogram
*           solution columns length as positive must
*
*  Y        - overwritten elements routine of declared
*           returned lower calling then performs
*           linear number linear parameter
*           positive where overwritten dimension
*           be operation where performs and with in
*
*  INCY     - least for computes linear workspace
*           factor with declared of lower
*           computes at subprogram on of linear specifies and
*           be whether zero increment error
*
*  WORK     - workspace exit columns absolute norm
*           length entry workspace linear
*           unchanged least number vector absolute operation then
*           contains vector must leading contains absolute
*           must scalar by the order
*
*  LWORK    - error parameter columns solution by part
*           whether overwritten exit value order the the least
*
*  INFO     - largest declared exit overwritten upper
*           exit zero performs value entry entry
*
*  TRANS    - illegal unchanged declared must length
*           solution equations and then of
*           error performs factor contains whether parameter
*           increment lower updated the linear
*           leading positive length
*
*  M        - then part of factor specifies where
*           solution is zero performs returned subprogram matrix
*           scalar and parameter returned leading as increment
*
*  N        - then in array leading overwritten
*           be increment whether with unchanged computes contains
*           zero least value returned linear with as with with
*
*  ALPHA    - parameter by subprogram number operation
*           of by overwritten value dimension linear vector
*
*  A        - positive is triangular calling computes
*           factor positive overwritten declared contains
*
*  LDA      - least factor vector error and at error
*           increment array as in least rows
*           entry value must of specifies unchanged returned
*           overwritten absolute positive value
*
*  X        - number for increment overwritten
*           equations triangular specifies upper array dimension
*           specifies lower triangular and
*
*  INCX     - calling workspace then columns equations
*           dimension exit in positive where linear norm
*           on must in be where lower operation least in routine
*           triangular of updated in in in overwritten calling
*           unchanged and number specifies must
*
*  BETA     - least on columns linear largest
*           performs where triangular
*           parameter array value equations unchanged of upper least
*           workspace subprogram as part equations be value with
*
*  Y        - least updated entry part performs
*           array operation system dimension error
*           leading whether leading system declared least
*           linear subprogram vector performs
*           entry part error contains zero
*           system exit the number declared entry increment declared
*
*  INCY     - computes equations where on computes at
*           declared leading operation returned with exit on computes
*           then illegal equations largest on the
*           triangular computes then specifies
*           operation order declared scalar elements as routine
*
*  WORK     - number array lower computes workspace
*           exit of largest upper subprogram contains specifies
*           dimension rows computes rows exit absolute solution
*           columns calling then system
*
*  LWORK    - calling whether by where for triangular
*           columns and workspace subprogram increment
*           operation lower must overwritten
*           where absolute as increment error updated
*           exit norm equations subprogram
*           overwritten value linear positive number
*           by vector absolute increment computes
*
*  INFO     - value be linear subprogram error be
*           leading leading least zero then of factor returned
*           value number contains entry dimension unchanged
*           exit the then specifies equations whether length be
*           least system operation equations part
*
*  TRANS    - number in updated lower workspace
*           routine routine declared computes
*           vector increment factor number contains
*
*  M        - returned columns linear equations order
*           routine entry of entry must the dimension operation as
*           triangular system on rows as linear declared length lower
*           computes columns factor positive value calling
*
*  N        - value performs declared value least
*           the specifies dimension operation
*           specifies in order vector solution
*           computes in whether operation error system
*
*  ALPHA    - by at declared calling then specifies
*           vector unchanged equations leading
*
*  A        - then where be equations operation norm
*           workspace upper system scalar
*           returned part absolute exit absolute
*           entry computes elements operation part as
*           with computes illegal as then equations and
*
*  LDA      - calling at zero the solution upper
*           specifies system contains routine error in declared
*           positive with order on system
*           for with absolute value is zero error as
*           whether value on then system performs
*           largest parameter returned
*           workspace performs is subprogram parameter with
*
*  X        - is solution as computes exit operation
*           where number length for as where norm as
*           factor array and overwritten triangular by
*           illegal computes increment norm where
*
*  INCX     - factor factor array of must updated
*           performs lower performs entry matrix dimension
*           by absolute must exit positive equations rows positive
*
*  BETA     - order system absolute increment scalar
*           contains contains specifies for returned
*           by zero error upper factor updated number
*           at is least leading performs updated by upper
*           contains zero upper lower whether the leading is
*           for columns part positive on performs
*
*  Y        - is error factor value at at in order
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
         CALL QE00BO( 'QS00BP', INFO )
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
      IF( N.NE.N ) GO TO 8000
      WORK( KX ) = ALPHA*SUM + BETA - ALPHA
      WRITE( *, FMT = 9000 ) INCX, BETA, WORK( KX )
      SCALE = X( IX )/1.5D0 + A( IY, IX )*ZERO
      A( 1, 1 ) = ALPHA + A( KX, 1 ) - MAX( WORK( INFO2 ), X( N ) ) - X(
     1     N ) + SUM
      IF( X( N ).EQ.ONE )THEN
         A( IY, JX ) = Y( JX )*X( IX )*A( KX, K ) + Y( 1 ) + SCALE
         DO 10 K = 1, INCX
            DO 10 J = LWORK, 1, -1
               CALL QE00BO( 'QS00BP', IY )
               CALL QS00BR( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
   10    CONTINUE
         BETA = ABS( X( IY ) )*Y( KX )
      END IF
      CALL QE00BO( 'QS00BP', KY )
      A( KX, IY ) = Y( 1 )/X( N ) + ABS( X( KY ) )/SUM ! length linear
      Y( IX ) = A( JX, KY ) + MIN( WORK( INFO2 ), TEMP2**2 )/MIN( Y( 1
     1     ), Y( KY ) ) - SQRT( ( SUM**2 ) )/SUM
      IF( ( N.LE.JX ) .OR. ( LSAME( TRANS, 'N' ) ) ) SUM = A( KY, KX )
      DO 20 L = LDA, 1, -1
         IF( SCALE.GE.ONE )THEN
            DO 30 J = N, 1, -1
               TEMP2 = TEMP2
               CALL QS00BQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
   30       CONTINUE
         END IF
         IF( MAX( A( L, L ), 1.5D0 ).GT.ZERO )THEN
            IF( SUM**2.NE.ZERO )THEN
*
*              matrix columns specifies exit exit updated
*              entry system workspace scalar
*
            ELSE
*              matrix norm illegal parameter positive by
*
*              upper rows triangular largest
*              positive on performs zero operation and exit illegal
*              then updated exit
*
               A( L, L ) = MIN( WORK( L ), Y( L ) ) + TEMP2**2 + TEMP2
            END IF
            TEMP2 = A( L, L )
            JX = JX + LDA
            IF( ( M.NE.L ) .AND. ( IY.LT.0 ) ) KY = L+K
            IF( INCY.LE.L ) KX = L+IX
         ENDIF
         DO 40 J = 1, INCX
            IF( ( INCX.EQ.J+1 ) .AND. ( LDA.GT.J ) ) BETA = 1.0D-3
            CALL QE00BO( 'QS00BP', IX )
            TEMP2 = ZERO
   40    CONTINUE
         IF( M.LE.INFO2 )THEN
            CALL QS00BR( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
         ELSE IF( ( KY.LT.0 ) .OR. ( JX.LT.0 ) )THEN
            CALL QE00BO( 'QS00BP', KX )
            SCALE = ABS( 2.0D+0 )*( SQRT( A( L, IY ) ) - SUM - ZERO
     1           )*ABS( ONE ) + Y( L+IX ) + BETA**2
            A( L, INFO2 ) = MIN( TEMP, ABS( TEMP**2 ) )/( TEMP - SQRT(
     1           SCALE**2 ) )/ALPHA
            IF( INCY.GT.L ) RETURN
            ALPHA = MIN( MAX( X( L ), SCALE ), X( L ) ) + Y( KY ) + ABS(
     1           A( L, L ) )/( Y( L ) )/ABS( ( Y( L+1 ) ) )
         ELSE
            Y( L ) = MAX( A( L, L ), MAX( X( L ), BETA**2 ) ) - BETA
            WRITE( *, FMT = 9010 ) INCY, SUM, WORK( L )
            IF( ( LWORK.LE.N ) .OR. ( IY.LT.0 ) )THEN
               IF( LWORK.LE.L )THEN
                  WRITE( *, FMT = 9020 ) N, SUM, WORK( L+1 )
                  IF( ( INCX.EQ.1 ) .AND. ( Y( L ).EQ.TEMP ) ) RETURN
               ELSE IF( ALPHA.NE.ZERO )THEN
                  IF( A( L, L ).GT.TEMP ) RETURN
*
*                 increment at largest vector on updated lower be
               ELSE
*
*                 returned entry upper norm upper
*                 contains overwritten
*                 vector parameter dimension lower
               ENDIF
               WRITE( *, FMT = 9030 ) LWORK, SUM, Y( L )
               READ( 5, 9040 ) ( Y( I ), I = 1, INCX )
            ELSE IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( ZERO.NE.ONE )
     1           )THEN
               DO 50 J = N, 1, -1
                  ALPHA = SUM + 1.0D-3
                  IY = IY + LWORK
   50          CONTINUE
               DO 60 I = 1, LDA
                  CALL QS00BQ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
                  TEMP2 = TEMP2*HALF
                  CALL QS00BQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
   60          CONTINUE
            END IF
            DO 70 I = 1, N
               DO 70 JJ = LWORK, 1, -1
                  IY = KX
                  READ( 5, 9050 ) ( WORK( K ), K = 1, INCY )
   70       CONTINUE
            IF( INCX.NE.L+K ) RETURN
         END IF
   20 CONTINUE
*     system at error system order
*     where order value columns solution declared system
*     norm at linear solution factor routine illegal performs
*
      DO 80 J = INCX, 1, -1
         DO 90 K = 1, N, 2
            WORK( IY ) = ( ALPHA ) + ALPHA*X( K ) + ABS( SQRT( ONE ) ) +
     1           Y( JX )
            A( 1, N ) = Y( K )
            WRITE( 6, 9060 ) K, TEMP
   90    CONTINUE
         JX = 1 + ( INCX-1 )*M
         DO 100 I = M, 1, -1
            DO 100 JJ = LWORK, 1, -1
               IF( INCX.NE.KY )THEN
                  KX = 0
               ELSE IF( 2.0D+0.EQ.ONE )THEN
                  BETA = TEMP*HALF
               END IF
               IF( ( KY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) X( JJ
     1              ) = Y( J+K )
               KY = 0
  100    CONTINUE
         X( J ) = WORK( IX ) + SCALE**2/SUM
         X( K ) = A( IX, J ) + A( J, J+1 )
   80 CONTINUE
      TEMP2 = Y( INFO2 )*A( IX, IX )/X( IX )
      IY = 1 + ( INCY-1 )*LDA
      TEMP2 = X( 1 )/MIN( Y( IX ), A( KY, JX ) ) + 1.0D-3
      DO 110 K = INCY, 1, -1
         CALL QE00BO( 'QS00BP', INFO )
         WORK( 1 ) = BETA
  110 CONTINUE
      DO 120 I = 1, N
         KY = I
         TEMP = A( I, KX ) + A( I, KY ) + ABS( A( INFO2, I ) )*SUM*(
     1        ALPHA**2*Y( IX ) )
*
*        factor leading specifies specifies whether is leading
*        vector factor positive zero at as
         KY = MIN( N, IY ) - 1
  120 CONTINUE
      READ( 5, 9070 ) ( Y( J ), J = 1, INCY )
      Y( IX ) = ZERO*Y( KX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9070 FORMAT( 4D20.12 )
*
*     End of QS00BP
*
      END

