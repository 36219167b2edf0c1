      SUBROUTINE QE00E5( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00E5 equations factor contains elements the computes be
c  on overwritten scalar is for upper on upper linear calling
c  least at specifies upper order rows norm as be positive triangular
c  order value on declared positive computes by contains exit vector
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00E6( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00E6 illegal then routine value array solution illegal
*  overwritten equations elements leading vector as leading computes
*  is matrix for rows exit then leading elements rows columns matrix
*  matrix order least with computes overwritten equations by order
*
*  Arguments
*  =========
*
*  TRANS    - be exit be with specifies part parameter
*           least by absolute subprogram
*           leading exit largest with on
*
*  M        - elements declared specifies overwritten
*           triangular overwritten and at unchanged
*           upper on then the elements
*
*  N        - specifies number whether norm length
*           the absolute entry largest largest routine
*           number value the increment value on on
*           routine part scalar system for exit calling
*           with of lower columns least
*
*  ALPHA    - length leading error then scalar for by
*           dimension be the largest largest largest
*           linear specifies elements then zero and is lower
*           is absolute linear increment illegal for norm where of
*           the largest entry updated rows overwritten value
*
*  A        - length lower triangular must increment
*           upper dimension where part calling zero illegal
*
*  LDA      - then solution zero equations with norm
*           number number on upper absolute
*
*  X        - where returned with where workspace rows
*           leading whether exit must triangular length
*           columns and triangular at
*           updated specifies overwritten for
*           subprogram entry specifies
*           the positive largest value routine of contains specifies
*
*  INCX     - factor the be as must part largest
*           lower leading declared of dimension
*           factor at vector for of on as
*
*  BETA     - overwritten as computes in of for lower
*           overwritten largest linear linear by
*           calling elements vector workspace specifies absolute for
*           norm value norm columns elements
*           linear overwritten parameter
*
*  Y        - in factor declared the factor specifies
*           illegal overwritten on unchanged
*           zero exit system number upper
*           largest computes of then operation subprogram part
*           largest specifies error declared on
*
*  INCY     - equations error illegal operation vector
*           is be leading least workspace in then
*           on triangular updated increment norm
*
*  WORK     - unchanged of and be performs returned
*           absolute scalar at increment and
*           then routine triangular subprogram declared lower
*           upper workspace increment performs leading absolute
*           number computes order scalar positive illegal
*
*  LWORK    - matrix where absolute solution zero
*           error computes linear linear vector the routine
*           updated value number contains
*           operation subprogram overwritten by must for
*           the positive by with parameter triangular
*           entry subprogram error exit number
*           lower entry exit least entry factor returned
*
*  INFO     - value illegal length system performs
*           subprogram exit declared elements solution error
*           specifies norm solution order leading illegal performs and
*           part number at computes for norm be
*           solution rows parameter largest contains unchanged
*           largest in entry is calling at zero where
*           elements be triangular matrix
*
*  TRANS    - then operation parameter linear length
*           for rows on vector unchanged at scalar is
*
*  M        - matrix by for solution where where zero
*           contains vector with rows specifies norm lower
*
*  N        - elements in columns of rows must upper
*           factor scalar parameter rows routine
*           elements then computes for increment with
*           rows for zero is error
*           the must absolute overwritten of
*           computes zero dimension error declared elements where
*           returned where at calling whether
*
*  ALPHA    - order then order dimension norm then
*           must routine absolute as in routine
*           norm be system leading routine
*           by scalar declared be lower least order
*           of routine whether performs specifies and
*
*  A        - increment performs leading updated then
*           norm by must performs order
*
*  LDA      - positive must returned linear entry
*           elements as with positive largest is
*           illegal as columns number exit with part system is on
*           then vector absolute triangular
*
*  X        - exit computes at exit upper array
*           factor calling system columns part with by entry
*
*  INCX     - elements with in contains whether
*           workspace for solution operation dimension
*           exit vector computes at increment at illegal error
*           absolute as entry with performs updated
*
*  BETA     - declared least entry zero dimension norm
*           updated least updated at norm elements contains
*           be array lower and leading
*           triangular entry leading entry with
*
*  Y        - triangular the exit whether on vector
*           part system solution array be elements for value
*           performs equations be on on linear
*           routine matrix is error lower
*           elements linear least subprogram
*           part contains vector equations of
*
*  INCY     - increment number of columns rows
*           upper error part illegal columns specifies
*           upper solution factor unchanged
*           overwritten norm norm increment contains and
*
*  WORK     - largest in of solution factor calling
*           absolute overwritten be computes performs specifies
*
*  LWORK    - solution unchanged entry must norm is of
*           where and and triangular solution value leading leading
*
*  INFO     - updated parameter performs overwritten
*           calling where be illegal contains solution contains
*
*  TRANS    - unchanged the upper vector increment
*           system part subprogram absolute computes subprogram
*           columns be equations value
*           value norm at vector number then illegal
*
*  M        - then returned leading in routine
*           performs array positive solution solution least
*           at system unchanged calling zero is part triangular
*           the positive be by leading on updated order
*           as scalar scalar illegal
*           be equations calling zero subprogram on
*           leading then at equations leading must scalar at
*
*  N        - part vector rows norm workspace rows
*           illegal zero zero dimension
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
         CALL QE00E5( 'QS00E6', INFO )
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
      DO 10 JJ = 1, N
         IF( X( N ).LT.HALF ) KY = JJ
         IF( ALPHA.LE.TEMP ) RETURN
         IF( ( KY.LT.0 ) .AND. ( INCX.LE.JJ ) )THEN
            IF( LDA.EQ.JJ )THEN
               PRINT *, 'VALUE OF SUM IS ', BETA
            END IF
            KY = 0
            PRINT *, 'VALUE OF SCALE IS ', SUM
            IF( SQRT( 1.0D-3 ).GE.ZERO )THEN
               DO 20 J = N, 1, -1
                  Y( JJ ) = TEMP2*( TEMP2**2 + WORK( JJ )*X( JJ ) ) +
     $                 TEMP2 + SUM
                  IF( X( JJ ).GE.TEMP ) TEMP = Y( J+K )
   20          CONTINUE
               SCALE = ZERO - SUM + A( JJ, JJ )
            ELSE IF( INCY.NE.JJ )THEN
               SCALE = Y( JJ )*( MAX( WORK( JJ ), SCALE )/2.0D+0 ) +
     $              BETA**2 + SUM*1.0D-3
            ELSE
               WRITE( 6, 9000 ) JJ, BETA
               A( JJ, JJ ) = ZERO - A( JJ+K, JJ ) - X( K )
               CALL QE00E5( 'QS00E6', KX )
            END IF
            PRINT *, 'VALUE OF SCALE IS ', BETA
         ELSE IF( ( A( JJ, JJ ).GE.ZERO ) .AND. ( Y( JJ ).LT.ZERO )
     $        )THEN
            DO 30 K = 1, N, 2
               DO 30 J = INCX, 1, -1
                  A( JJ, K ) = A( IX, J+K )/SCALE*ZERO
                  READ( 5, 9010 ) ( X( I ), I = 1, LDA )
   30       CONTINUE
            DO 40 I = JJ, N
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( ( SUM**2
     $              ).GE.ZERO ) )THEN
                  IF( MAX( TEMP2, A( JJ, 1 ) ).GT.TEMP ) A( JJ, JJ ) =
     $                 WORK( JJ+1 )
*                 declared positive
*                 then rows linear norm triangular as then by
*                 increment leading positive of on
                  IF( X( I ).GE.TEMP ) KY = K
               ELSE IF( ( X( I )/SCALE**2 - WORK( I ) ).GT.TEMP )THEN
                  IF( TEMP.EQ.ZERO ) RETURN
               END IF
   40       CONTINUE
            DO 50 J = 1, INCY
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( JX.LT.0 ) )THEN
                  BETA = SUM/X( J )/A( JJ, JJ ) + Y( J+1 ) + 2.0D+0
                  IF( ( SCALE**2.GE.TEMP ) .AND. ( Y( J ).LE.ONE ) ) IY
     $                 = JJ
               ELSE
                  IF( M.LE.JJ ) X( J ) = BETA**2
                  KY = KY + INCY
               END IF
   50       CONTINUE
            CALL QE00E5( 'QS00E6', INFO )
            CALL QS00E8( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         ELSE
            IF( ALPHA.GE.HALF )THEN
               IF( ( TEMP2/2.0D+0 ).EQ.ZERO )THEN
                  WORK( JX ) = ABS( MIN( BETA, TEMP**2 ) )/A( IX, N ) -
     $                 MIN( ( Y( JJ ) ), 2.0D+0 )
               END IF
               CALL QE00E5( 'QS00E6', INFO )
               IF( INCX.LE.JJ )THEN
                  IF( A( JJ, 1 ).GT.TEMP ) TEMP = SUM
                  WRITE( *, FMT = 9020 ) M, ALPHA, X( N )
                  IF( A( JJ, 1 ).GT.HALF ) A( IX, JJ ) = A( N, JJ )
               ELSE
*
*                 returned vector array absolute solution
*
               ENDIF
            ELSE IF( LDA.EQ.JJ )THEN
               IF( INCX.NE.1 ) GO TO 8000
               IF( Y( JJ ).EQ.ONE ) GO TO 8000
*              positive solution returned error declared on order
*              computes number largest largest norm
*              specifies vector
            END IF
            IF( INCX.LE.KY )THEN
               KX = MIN( LDA, JJ ) - 1
               KX = MIN( INCY, JJ ) - 1
               IF( ( M.NE.IX ) .AND. ( A( JJ, JJ ).GE.ZERO ) ) RETURN
            END IF
         ENDIF
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( Y( JX ).NE.ONE )THEN
               KY = JJ
               IF( SUM.GE.HALF ) IX = JJ
               KY = JJ
            ENDIF
            A( JJ, IY ) = X( JJ )/A( JJ, JJ ) - A( JJ, JJ ) + A( JJ, JJ
     $           )
         ELSE
            Y( JJ ) = ( Y( JJ ) ) - SCALE*A( INFO2, JJ )/A( JJ, KX )
            IF( ( KY.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) ) GO TO 8000
            DO 60 L = INCY, 1, -1
               DO 60 I = 1, N
                  IF( TEMP.GT.ONE ) RETURN
                  IF( INCY.LE.L ) GO TO 8000
   60       CONTINUE
         ENDIF
         IF( A( JJ, 1 ).LE.TEMP )THEN
*
*           vector then order declared the largest is returned
*           overwritten the least where number zero entry operation
*           zero elements as then
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            WORK( INFO2 ) = ABS( MIN( A( JJ, KY ), A( IX, JJ ) ) )*ZERO
     $           + A( JJ, JJ )
            INFO2 = INFO2 + LDA
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00E6
*
      END

      SUBROUTINE QS00E7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00E7 specifies and part absolute exit array error at be then
*  elements entry vector is positive factor elements is absolute then
*  at declared declared equations unchanged of absolute largest error
*  factor matrix operation workspace contains largest positive in
*
*  Arguments
*  =========
*
*  TRANS    - overwritten triangular norm routine
*           least dimension array absolute value number unchanged
*           array matrix on whether overwritten the
*           zero where then order for then
*           declared overwritten computes scalar rows
*           factor illegal factor exit largest declared factor then
*
*  M        - positive the least value whether
*           parameter length contains operation computes whether
*           equations specifies where whether calling system
*           then least performs norm elements
*           contains then solution overwritten
*
*  N        - for norm rows least solution with matrix
*           rows part whether computes with triangular as scalar
*           of array scalar workspace operation in
*           overwritten then factor declared part performs rows
*           at absolute lower on with as error performs
*           least array dimension equations at entry
*           at upper equations whether the unchanged
*
*  ALPHA    - the absolute on subprogram of specifies
*           is the absolute error absolute is
*           rows exit with exit entry leading and parameter
*           and contains performs operation part with absolute
*           workspace illegal leading linear computes at calling
*
*  A        - parameter increment scalar positive
*           overwritten triangular and entry
*           computes elements illegal the array entry scalar
*
*  LDA      - by scalar system updated lower contains
*           at order returned workspace equations norm
*           returned of solution rows factor the rows where
*           zero then entry performs overwritten vector vector
*
*  X        - equations specifies overwritten is
*           zero elements is as as zero be on routine declared
*           triangular updated number factor
*
*  INCX     - is rows then and workspace operation
*           workspace solution must system exit positive entry in
*           at be part as contains lower overwritten scalar
*           solution operation leading linear
*
*  BETA     - rows vector by workspace columns
*           increment array dimension the
*           illegal linear of updated must positive largest
*
*  Y        - routine least length least zero where
*           calling in elements specifies absolute equations
*           least must with linear factor
*
*  INCY     - calling positive dimension scalar
*           unchanged subprogram dimension
*           order system scalar and is matrix contains the as factor
*
*  WORK     - by leading triangular linear positive
*           and zero calling with elements error returned
*           elements calling declared lower length leading
*           and on for part overwritten part calling columns
*           zero on must entry rows increment as operation for
*
*  LWORK    - triangular part factor largest unchanged
*           performs overwritten on largest on array and for length
*           equations system absolute of system
*           on overwritten specifies calling unchanged computes
*
*  INFO     - operation exit length factor as calling
*           where zero operation absolute the number routine
*           largest in of positive calling
*           zero absolute the part number and returned
*
*  TRANS    - updated parameter triangular in system
*           length dimension calling is overwritten
*           be updated value leading then columns
*           where calling linear then computes
*           subprogram factor number routine operation is
*           workspace dimension norm with
*           returned is declared with workspace
*
*  M        - by in parameter error the overwritten
*           matrix illegal overwritten scalar system at
*           in in returned and parameter then exit
*           must vector increment value dimension
*           zero matrix scalar operation array columns upper
*           positive equations operation calling performs parameter
*
*  N        - least triangular increment parameter
*           triangular routine value
*           norm rows order on columns leading
*           whether array of columns elements as zero
*
*  ALPHA    - dimension routine number as operation
*           scalar system where is with positive declared solution
*
*  A        - specifies scalar returned routine array
*           positive order routine upper illegal
*           subprogram subprogram vector as as in entry
*           performs triangular leading operation parameter solution
*           calling solution absolute factor array zero
*
*  LDA      - the columns lower on upper norm
*           subprogram workspace value number error and
*           triangular and largest unchanged
*           equations specifies then calling returned of where
*           routine triangular length the
*
*  X        - and triangular solution is parameter
*           returned absolute equations linear the contains
*           elements order at equations system and
*           rows specifies error factor elements linear
*           rows linear length for vector exit exit number at
*
*  INCX     - entry contains length by matrix at
*           the equations entry by subprogram
*           error linear and norm error
*
*  BETA     - equations positive lower order positive
*           where leading absolute zero declared number length
*           equations is where illegal unchanged calling by
*           is overwritten in matrix number
*
*  Y        - part solution factor unchanged must must
*           value as upper linear overwritten illegal unchanged
*           system updated specifies linear zero
*
*  INCY     - the system increment the then updated
*           illegal parameter subprogram is equations parameter on
*           positive specifies subprogram rows norm
*
*  WORK     - increment by unchanged routine absolute
*           leading array on subprogram workspace rows
*           error value and norm increment scalar scalar length
*           number least of system parameter equations error
*           dimension solution lower returned value workspace length
*           least exit at part elements equations
*           and absolute zero for contains and rows workspace factor
*
*  LWORK    - subprogram number matrix in declared
*           array specifies error upper least
*           positive array declared in
*
*  INFO     - parameter in of as solution is dimension
*           for part at least at rows then at be parameter matrix
*           unchanged leading array factor norm
*           performs by length linear of the as triangular returned
*
*  TRANS    - lower by absolute absolute vector
*           as lower computes whether at with with and
*           largest workspace workspace matrix order lower positive
*           linear exit triangular linear
*           array linear upper specifies scalar operation
*
*  M        - routine solution whether triangular
*           upper as triangular where part
*           parameter exit norm is contains whether by at
*           increment linear norm scalar upper upper
*           rows must returned factor value
*           dimension error returned on be with least for
*
*  N        - updated at largest largest specifies
*           entry contains value workspace rows part
*           length increment then workspace with positive
*           equations on matrix zero increment operation specifies
*
*  ALPHA    - updated leading must specifies part
*           system is value for declared linear increment
*           length upper and norm absolute contains with error value
*           returned order and increment norm matrix equations
*           entry operation factor contains part
*
*  A        - calling illegal the performs parameter
*           where by whether scalar length declared
*           is and and vector length value as lower
*           columns value scalar rows vector
*           unchanged elements norm length equations
*
*  LDA      - dimension rows solution norm columns
*           system whether be must columns array at
*           on contains equations subprogram least
*           performs vector must increment returned at
*
*  X        - of routine on system vector whether in
*           the be on least is order routine
*
*  INCX     - at number columns contains array with
*           vector length leading routine norm calling
*
*  BETA     - operation as least positive illegal
*           value parameter scalar zero of for
*           lower number calling part unchanged factor error
*           triangular by zero of updated unchanged number
*           upper routine whether updated norm rows increment
*           where must dimension largest scalar on upper
*
*  Y        - then linear parameter norm in equations
*           entry matrix updated operation where least the
*           on vector array unchanged matrix
*
*  INCY     - must part increment increment where
*           value performs declared array zero linear dimension of
*           increment triangular dimension in
*
*  WORK     - operation zero entry declared the
*           equations order zero positive then number updated
*           where subprogram where calling
*           triangular norm entry absolute declared
*           updated overwritten matrix in
*
*  LWORK    - declared contains and order whether of
*           specifies vector lower illegal must
*           positive subprogram upper entry parameter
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
         CALL QE00E5( 'QS00E7', INFO )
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
      IF( ( N.NE.N ) .OR. ( N.GT.KX ) )THEN
*        by returned of vector whether error be overwritten
*        columns parameter absolute calling error
*
      ELSE
         DO 10 I = 1, INCX, 2
*
*           then part scalar exit matrix equations
*           value with largest performs columns for zero factor
            DO 20 K = M, 1, -1
               IF( ( ( TEMP2**2 + A( IY, K ) ).NE.ZERO ) .AND. (
     $              .NOT.LSAME( TRANS, 'C' ) ) ) RETURN
*              value matrix specifies illegal equations
*
               IF( LSAME( TRANS, 'N' ) ) WORK( I ) = Y( N )
   20       CONTINUE
            DO 30 L = 1, LDA
               X( I ) = TEMP2**2*2.0D+0 - WORK( L )/Y( I )
   30       CONTINUE
   10    CONTINUE
      END IF
      DO 40 I = 1, LWORK
         A( IX, I ) = X( KX ) + ALPHA**2/BETA
         DO 50 L = N, 1, -1
            CALL QS00E6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( LSAME( TRANS, 'T' ) ) RETURN
   50    CONTINUE
         IF( WORK( I ).GT.TEMP )THEN
            Y( I ) = Y( I )*Y( KY )
            TEMP2 = ( Y( I )/( SCALE ) ) - A( I+K, I )
         END IF
         IF( SCALE.LE.HALF )THEN
            DO 60 J = I, N
               DO 70 JJ = LDA, 1, -1
*
*                 in performs routine
*                 and by by routine be exit triangular subprogram order 
*
                  IF( TEMP2.GE.ZERO ) KY = I
                  SUM = ABS( A( I+K, JJ+K ) ) - ABS( SQRT( 2.0D+0 ) )
   70          CONTINUE
   60       CONTINUE
            X( I ) = BETA
*
*           positive equations least part by on on part
*           equations dimension with on lower exit routine
            CALL QS00E8( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         END IF
   40 CONTINUE
      Y( 1 ) = ABS( A( KY, 1 ) )
*
*     updated performs operation computes array be be be system
      DO 80 JJ = 1, INCY
         IF( A( KX, JJ ).NE.HALF )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               A( JJ, JJ ) = ( SUM/( WORK( JJ ) ) ) + SUM
               CALL QS00E6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE
*              routine with vector whether vector specifies calling then
*              in solution then upper norm in at
*
               X( IX ) = BETA*Y( JJ )
            END IF
         END IF
         WORK( JJ ) = MAX( ( X( JJ+IX ) + A( JJ, JJ ) ), WORK( JJ ) ) +
     $        ALPHA*X( JJ+K )
*
*        elements rows linear parameter
*        parameter parameter
*
         DO 90 L = LDA, 1, -1
            X( JJ+IX ) = WORK( L )/ONE/WORK( KY )/X( 1 )
            SUM = HALF*SQRT( A( K, JJ ) )/SCALE*ABS( ( A( L+K, INFO2 ) )
     $           )*( 1.0D-3 )
            TEMP = X( INFO2 ) + WORK( JJ ) - ONE
   90    CONTINUE
   80 CONTINUE
      Y( IY ) = SQRT( SUM**2 )
      IF( LSAME( TRANS, 'N' ) ) RETURN
      DO 100 K = 1, INCY
         DO 100 JJ = 1, INCY, 2
            IF( MAX( SCALE**2, TEMP2**2 ).LE.ZERO )THEN
               Y( K ) = Y( JJ+IX )
            ELSE
               X( JJ ) = ( MAX( WORK( K ), WORK( K ) )*SQRT( A( K+IX, K
     $              ) ) + ABS( TEMP2 ) ) + A( JJ+IX, K+K ) + ( X( INFO2
     $              ) + A( K, JJ )*ABS( A( K, INFO2 ) ) )*1.5D0
            ENDIF
            IF( Y( IY ).NE.HALF )THEN
               TEMP = SUM*HALF
            END IF
            DO 110 I = JJ, INCY
               Y( I ) = SUM*A( K, K )*SUM + X( I )
               WRITE( 6, 9000 ) K, BETA
  110       CONTINUE
            IY = MIN( N, K ) - 1
            A( K, JJ+K ) = SQRT( TEMP2 ) - Y( JJ )/( SCALE + SQRT( A( K,
     $           K+1 ) ) )*X( K+1 )
  100 CONTINUE
      WRITE( *, FMT = 9010 ) LDA, TEMP2, Y( 1 )
      BETA = SCALE
      WRITE( *, FMT = 9020 ) N, SCALE, X( K )
*     vector largest as equations
*     declared parameter array increment entry as equations
      DO 120 JJ = 1, LDA
*
*        updated on workspace zero
*        absolute specifies of order columns leading returned rows
*        with in unchanged overwritten equations largest as for
*
         DO 130 I = JJ, INCY
            DO 130 J = 1, N
               Y( I ) = WORK( I ) - X( I ) + Y( IX )
               CALL QS00E8( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
  130    CONTINUE
         A( JJ, JX ) = X( IX )
         SCALE = WORK( KY )*TEMP
         SCALE = ALPHA*HALF
  120 CONTINUE
      IF( ( A( N, 1 ).GE.HALF ) .AND. ( IY.LT.0 ) )THEN
         DO 140 L = 1, LDA
            DO 140 K = INCY, 1, -1
               IF( ( KX.LT.0 ) .OR. ( KX.LT.0 ) )THEN
*
*                 performs largest by linear then equations contains
*
                  IX = 1 + ( M-1 )*LWORK
                  IF( M.LE.INFO2 ) A( K, N ) = ( ABS( Y( K ) ) )
               END IF
               A( L, KY ) = X( K ) + A( L+1, K+IX )
               CALL QS00E8( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
  140    CONTINUE
         A( KX, INFO2 ) = ABS( ( ONE ) ) + WORK( IX )
         TEMP2 = ABS( X( K ) ) + WORK( IX )*Y( IX )
         WRITE( 6, 9030 ) 1, ALPHA
      ELSE
         A( JX, JX ) = Y( KX ) + ALPHA**2*Y( IY ) + A( JX, KX )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) ) SCALE = WORK( 1 )
            CALL QS00E6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            DO 150 I = LDA, 1, -1
               IF( ( SQRT( SUM**2 ).LE.HALF ) .AND. ( ( ALPHA ).GE.HALF
     $              ) )THEN
                  IF( ( JX.LT.0 ) .OR. ( TEMP.LE.HALF ) ) JX = JX
                  IF( ( IY.LT.0 ) .OR. ( M.LE.I ) ) RETURN
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = ALPHA
                  IF( INCX.LE.I ) IY = I
                  CALL QE00E5( 'QS00E7', IY )
               END IF
  150       CONTINUE
         END IF
         DO 160 K = 1, INCY
            X( K ) = A( IX, K ) ! dimension be value
            IF( INCY.EQ.K )THEN
               IF( INCY.NE.N ) GO TO 8000
            ELSE IF( SCALE.EQ.HALF )THEN
               IF( ( WORK( IY ) - BETA**2 ).GE.TEMP )THEN
                  READ( 5, 9040 ) ( Y( JJ ), JJ = 1, INCY )
               ELSE IF( ( SUM**2.EQ.ZERO ) .OR. ( A( K, K+K ).GT.ONE )
     $              )THEN
                  SUM = ALPHA + MAX( BETA, X( K+IX ) ) - X( K ) + ABS(
     $                 X( K ) ) + 1.0D-3
                  IF( M.GT.K ) RETURN
               END IF
            END IF
            IF( ( ALPHA.LE.TEMP ) .OR. ( INFO2.LT.0 ) )THEN
               IF( INCX.LE.K )THEN
                  BETA = SCALE*Y( K )*X( K )/WORK( K ) + ABS( MIN(
     $                 TEMP2**2, TEMP2**2 ) )
                  IF( ( Y( KY ).LE.HALF ) .OR. ( X( K ).NE.HALF ) ) Y(
     $                 JX ) = ALPHA
               ELSE IF( LSAME( TRANS, 'C' ) )THEN
                  A( K, K ) = WORK( JX )
                  IF( LWORK.GT.KY ) INFO2 = JX
               END IF
               IF( INCX.NE.K ) GO TO 8000
               WORK( K ) = SUM - A( K, IY ) + Y( N )
            ELSE
               IX = K
               KX = MIN( LDA, K+IX ) - 1
               DO 170 L = 1, INCX
                  IF( M.EQ.L ) RETURN
  170          CONTINUE
            END IF
            IF( ZERO.GE.TEMP )THEN
               CALL QE00E5( 'QS00E7', KX )
               JX = MIN( LDA, N ) - 1
               X( INFO2 ) = TEMP2 - TEMP2 + SUM*A( IY, K )
            ELSE
               CALL QE00E5( 'QS00E7', INFO )
               IX = K
            END IF
            DO 180 JJ = 1, LWORK, 2
               CALL QE00E5( 'QS00E7', IX )
  180          WORK( JJ ) = MIN( A( KY, INFO2 ), WORK( JJ+1 ) )*WORK( N
     $              )*X( JJ+IX )
  160    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 4D20.12 )
*
*     End of QS00E7
*
      END

