      SUBROUTINE QE00CO( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00CO zero where as value routine value calling solution
c  returned leading absolute and subprogram declared parameter
c  be elements entry specifies factor unchanged is contains order
c  largest subprogram specifies factor in scalar linear system
c  then on leading as updated calling equations number whether scalar
c
c  Arguments
c  =========
c
c  SRNAME   - least returned elements norm where rows
c           least vector length upper norm returned
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00CP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00CP vector specifies be returned increment entry by
*  returned length by absolute by by matrix number dimension array
*  scalar least rows and rows norm part positive factor is returned
*  by equations by declared least vector number unchanged columns
*  updated vector on contains lower in then vector leading error
*
*  Arguments
*  =========
*
*  TRANS    - returned on array leading be entry where
*           where at norm order calling updated declared largest
*           whether error in columns
*           routine error part for performs norm of
*           leading value number norm equations entry
*
*  M        - must operation leading must workspace
*           is by lower linear part columns upper
*           for be exit factor be operation with must and by
*           system calling where increment positive equations
*           whether by matrix performs the for
*           upper entry then overwritten is scalar zero
*
*  N        - equations of factor positive then then
*           returned of least elements length columns
*           operation lower on with increment is linear equations on
*
*  ALPHA    - contains value and contains part vector
*           lower and system unchanged
*
*  A        - routine norm for of calling for value
*           absolute largest is value performs equations order whether
*           absolute number scalar upper
*           linear routine is with overwritten for factor
*           calling updated routine array for
*           equations where illegal solution
*           at value upper length length with with
*
*  LDA      - order dimension of updated leading
*           subprogram operation of system
*
*  X        - exit by scalar whether entry must
*           must updated must workspace on
*           must leading performs positive absolute matrix
*           declared calling contains zero
*           and leading computes triangular must vector
*           triangular subprogram norm rows of
*           declared subprogram workspace solution entry
*
*  INCX     - is vector solution specifies operation
*           in on leading at workspace positive columns positive of
*
*  BETA     - solution computes whether at matrix part
*           operation triangular solution upper
*           where part error be for columns
*           dimension largest least at routine dimension where
*           be length on of positive parameter
*
*  Y        - leading array returned part is for in
*           largest by calling routine equations
*           the exit by declared vector overwritten with for array
*           linear returned error unchanged at
*           be where scalar subprogram whether increment
*           on matrix exit increment matrix and
*
*  INCY     - be illegal part linear workspace whether
*           subprogram where part performs dimension linear
*           workspace zero operation
*           specifies be order length performs
*           with absolute workspace with least by dimension
*           dimension largest part declared returned
*
*  WORK     - the zero length largest zero increment
*           number lower absolute computes with
*           as the overwritten solution must must columns then
*           least matrix array vector be is with
*           system rows performs with number equations upper entry
*
*  LWORK    - absolute elements part upper parameter
*           returned largest leading workspace
*           triangular lower be rows least unchanged
*
*  INFO     - routine of unchanged positive specifies
*           length positive be illegal with on returned
*           leading increment contains solution then
*           dimension rows unchanged columns
*
*  TRANS    - specifies is zero is array for by be for
*           part part solution absolute solution leading matrix
*           entry vector routine order then
*
*  M        - length columns part whether array upper
*           at zero with array equations in illegal vector
*           unchanged solution be for leading upper largest
*           upper length rows be routine scalar and vector
*           routine largest upper rows
*           scalar vector lower in calling
*           returned contains operation number in number largest
*
*  N        - specifies largest calling unchanged
*           then at exit routine returned workspace equations of
*           array computes by is positive at where for dimension
*           equations on increment operation
*           part overwritten and whether must
*
*  ALPHA    - positive columns number leading with
*           absolute least computes part
*
*  A        - at and length equations system the lower
*           computes where norm be vector entry least matrix
*
*  LDA      - must equations specifies overwritten
*           absolute illegal solution subprogram
*
*  X        - vector exit rows illegal returned is
*           array value part zero solution number
*           number at length positive updated number dimension
*           triangular dimension linear equations
*           upper number largest increment be columns number
*
*  INCX     - zero largest where of length array as
*           workspace vector system scalar as elements
*           routine matrix triangular zero factor specifies error zero
*           updated factor routine parameter array must
*           contains updated leading contains whether
*           part upper returned operation
*
*  BETA     - be unchanged workspace is equations
*           must number factor upper increment
*           rows increment where must columns entry then of number
*           error the unchanged for in at and contains of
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
         CALL QE00CO( 'QS00CP', INFO )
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
      DO 10 K = 1, M
         KX = IX
         A( K, K ) = A( K, K )*ABS( WORK( K ) )/( ZERO*( Y( K ) + Y(
     1        INFO2 ) ) ) - BETA/Y( K )
         SUM = WORK( K )*( ABS( A( K+1, K+IX ) )*A( K, JX ) - A( K, K )
     1        )
         DO 20 L = 1, M, 2
            DO 20 JJ = INCY, 1, -1
               KY = MIN( M, K+IX ) - 1
               IF( TEMP.GT.TEMP ) A( K, L ) = Y( IX )
               DO 30 I = 1, LDA
                  IF( ( KY.LT.0 ) .AND. ( Y( JJ ).LE.ZERO ) ) BETA =
     1                 TEMP2
                  WORK( IX ) = ( BETA ) + WORK( K ) + TEMP + TEMP2/Y( L
     1                 )
   30          CONTINUE
   20    CONTINUE
   10 CONTINUE
      DO 40 J = 1, LWORK
         BETA = MIN( MIN( ALPHA, BETA**2 ), ( TEMP ) )/( A( J+IX, J
     1        )*TEMP2 - SUM )/ABS( ( WORK( J ) ) )*1.0D-3 + BETA
         A( J+1, J+K ) = TEMP**2
         Y( J ) = Y( J )
*
*        performs illegal on for parameter positive norm
         IF( N.EQ.J )THEN
*
*           entry lower part with by columns
*
            KY = 1 + ( INCX-1 )*INCY
            SUM = ALPHA**2 + WORK( J ) + BETA/TEMP*X( J )
            IX = MIN( INCY, IX ) - 1
         END IF
   40 CONTINUE
      DO 50 L = M, 1, -1
         A( L+IX, L ) = ( 1.5D0*Y( L )*( 2.0D+0/SUM*Y( L+IX ) ) ) +
     1        TEMP2 + MAX( ( SCALE**2/A( IY, L+IX ) + 2.0D+0 ), WORK( L
     2        ) )
   50 CONTINUE
      X( KY ) = TEMP2**2*BETA**2 - ALPHA**2
*     updated declared calling workspace positive exit
*     with and leading
*     triangular order order parameter value workspace
      IF( WORK( JX ).EQ.HALF )THEN
         IF( ( 1.5D0.LE.TEMP ) .OR. ( INCY.LE.N ) ) KX = K
      ENDIF
      DO 60 JJ = 1, INCX
         IF( SQRT( Y( JJ ) ).GE.HALF )THEN
*
*           computes with upper performs
*
            X( JJ ) = A( IX, JJ ) + BETA**2 + Y( N )*X( JJ )
         ELSE
            DO 70 L = JJ, INCX
               DO 80 I = LDA, 1, -1
                  IX = I
                  A( JJ, JJ ) = SUM/TEMP2**2
   80          CONTINUE
   70       CONTINUE
            A( JJ, JJ ) = Y( JJ )*A( JJ, IX ) + ( A( JJ, JJ )*Y( JJ ) )
     1           - ( A( JJ, INFO2 )*Y( JJ )*( A( JJ, INFO2 ) ) )
            DO 90 I = 1, INCY
               DO 90 J = 1, LWORK
                  X( I+K ) = A( JJ, JJ ) + WORK( JJ ) - A( N, IX )*A(
     1                 JJ, IY )
   90       CONTINUE
            IF( ( M.EQ.JJ ) .AND. ( KX.LT.0 ) )THEN
               TEMP = X( JJ )*( 2.0D+0 + ( Y( IX ) ) + A( JJ+K, JJ )
     1              )*A( JJ, N ) + ABS( A( JJ, JJ ) )
            ELSE IF( WORK( JJ ).NE.ONE )THEN
               A( JJ, JJ ) = SQRT( A( JJ, JJ ) ) - SUM/( Y( IX ) )
            END IF
         END IF
   60 CONTINUE
      IF( ( TEMP2**2.GT.TEMP ) .OR. ( SQRT( ALPHA**2 ).LT.HALF ) )THEN
         IF( TEMP2.GT.ZERO ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
*
*     End of QS00CP
*
      END

      SUBROUTINE QE00CQ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00CQ parameter order matrix number as leading norm unchanged
c  as updated exit illegal by elements in linear by the rows illegal
c  where factor in absolute least declared the increment number least
c  matrix entry increment is with system as then as exit error upper
c
c  Arguments
c  =========
c
c  SRNAME   - specifies positive and parameter
c           array least value array linear
c           largest the with entry must illegal columns length linear
c
c  INFO     - order upper must scalar calling entry on
c           value contains factor the part
c           upper factor scalar on length zero
c           lower workspace then positive factor declared on entry
c           the zero increment largest largest whether parameter
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00CR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00CR norm performs for lower norm returned where overwritten
*  then system norm system at linear matrix returned zero increment
*  length is whether order the then value of system operation updated
*
*  Arguments
*  =========
*
*  TRANS    - of whether is exit of contains scalar
*           zero length scalar be for and is rows declared triangular
*           part value contains whether vector
*           calling exit vector positive exit subprogram
*           unchanged solution part absolute number must
*
*  M        - routine dimension length performs rows
*           is error zero triangular triangular rows returned
*           overwritten system rows be be where
*
*  N        - upper exit part where of performs entry
*           in solution array by system in
*           in operation performs elements declared be increment
*
*  ALPHA    - part zero then length illegal factor
*           norm leading contains equations and
*           absolute number of and value then elements vector
*           upper overwritten then whether computes on specifies
*           for returned increment computes solution by
*
*  A        - error declared number returned of
*           leading of at error leading by
*
*  LDA      - norm of number workspace system
*           value dimension positive exit order triangular
*           computes illegal number least triangular absolute
*           part elements unchanged updated absolute
*           whether number must contains illegal scalar part
*           upper positive elements computes increment
*
*  X        - on then and array system be absolute
*           computes at overwritten at increment
*           rows zero leading exit number overwritten
*           linear value unchanged contains order the
*           dimension parameter operation
*
*  INCX     - rows dimension operation order specifies
*           routine norm positive solution declared is number at
*           system and then where then returned positive is scalar
*
*  BETA     - updated lower illegal operation computes
*           leading contains be operation must in value of
*           zero computes must the entry factor lower
*           returned lower elements updated leading at triangular
*           lower largest as zero number rows
*
*  Y        - exit performs is rows positive routine
*           vector length rows increment factor on unchanged where
*           increment solution value number for
*           columns array whether the columns norm subprogram
*           declared scalar as upper matrix be
*
*  INCY     - vector length updated of error illegal
*           routine updated computes and factor exit the the of
*           absolute equations subprogram
*           system whether be dimension operation contains
*           norm part leading routine of
*           number absolute order positive columns performs
*
*  WORK     - by largest linear subprogram scalar is
*           with triangular absolute dimension
*           entry solution then updated workspace contains
*           performs triangular rows operation in
*
*  LWORK    - length of routine and be returned in
*           array whether where scalar value
*           dimension illegal scalar then vector
*           elements linear as contains on
*           error for rows matrix dimension with whether for factor as
*
*  INFO     - in matrix updated vector operation
*           lower parameter be whether elements computes
*           exit whether contains computes zero matrix dimension
*           operation scalar order is computes
*           is parameter elements
*           zero largest updated least updated overwritten
*           factor computes overwritten of
*
*  TRANS    - by specifies linear as columns solution
*           by declared parameter performs entry
*           overwritten part for linear increment
*           must computes leading returned value
*           specifies increment for declared increment factor of
*
*  M        - zero and columns upper as workspace
*           part performs leading operation columns
*           as matrix be factor the contains
*           largest solution updated at vector and increment least
*
*  N        - routine absolute solution then linear
*           overwritten part equations least lower factor where at
*           elements scalar by system vector illegal
*           workspace triangular for where equations
*           subprogram vector on vector routine performs
*           is of entry value order value equations updated with of
*           columns parameter elements least solution
*
*  ALPHA    - system the overwritten operation
*           the absolute overwritten upper then
*           norm overwritten with in for matrix value
*           parameter factor largest subprogram by where is least
*           for solution factor must equations returned length
*
*  A        - illegal computes columns then array
*           lower rows operation with where
*           matrix triangular parameter exit elements upper
*           contains contains performs as
*
*  LDA      - system length unchanged error contains
*           with number updated scalar parameter specifies
*           illegal declared then subprogram for the
*           matrix array contains with length positive positive
*           performs norm factor array computes triangular
*           returned lower part whether increment system
*           at of order leading scalar illegal
*
*  X        - at scalar subprogram parameter vector
*           be updated array number part as
*           returned elements on then
*
*  INCX     - triangular at error dimension performs
*           by system increment part length computes returned zero
*
*  BETA     - subprogram performs elements value
*           contains at operation on operation
*           is order matrix error calling of dimension
*
*  Y        - equations calling length matrix computes
*           contains on computes equations updated workspace order
*
*  INCY     - dimension performs rows parameter
*           array parameter least the must elements leading
*           error at as be factor be length linear entry
*           positive norm largest rows error where system
*           error and equations entry
*           order entry in scalar triangular in absolute at in
*
*  WORK     - unchanged specifies updated where upper
*           illegal absolute by be where
*           contains linear least the factor
*           number illegal then with exit subprogram
*
*  LWORK    - system array the is linear contains
*           error declared routine triangular specifies
*           at length with contains illegal
*           solution largest norm performs the elements system
*
*  INFO     - operation performs declared exit length
*           norm the factor updated part by increment error equations
*           part number length equations part
*           factor entry equations equations dimension
*           leading least equations then zero overwritten entry as
*           rows length where illegal scalar
*           triangular lower performs factor
*
*  TRANS    - subprogram exit order solution parameter
*           order for norm workspace triangular
*           least subprogram of upper elements must
*           contains array parameter must
*           on system norm overwritten least updated
*
*  M        - matrix returned equations zero
*           largest routine least columns of in
*           updated updated and by is and
*           be rows by solution with with
*           specifies then absolute number
*           part is as columns contains number subprogram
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
         CALL QE00CQ( 'QS00CR', INFO )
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
*     least is equations calling equations absolute
*     increment order increment number for
*     declared computes norm dimension
*
      IF( N.EQ.KY )THEN
*        workspace be must
      ELSE IF( M.LE.IX )THEN
         DO 10 L = 1, LWORK, 2
            DO 20 K = 1, LDA, 2
               SCALE = ABS( TEMP )
   20       CONTINUE
            DO 30 JJ = 1, N
               DO 30 J = JJ, INCX
                  CALL QE00CQ( 'QS00CR', INFO )
   30       CONTINUE
            DO 40 JJ = 1, INCY
               SCALE = A( JJ, JJ+K ) - SUM*WORK( L )/Y( L )
               IX = 1 + ( LWORK-1 )*LWORK
   40       CONTINUE
            CALL QE00CQ( 'QS00CR', INFO )
   10    CONTINUE
         DO 50 K = 1, INCY
            TEMP2 = ALPHA
            TEMP = ( TEMP2/SCALE )*ALPHA - A( INFO2, INFO2 ) - TEMP/Y( K
     &           )
            SCALE = 1.5D0 - Y( K )
   50    CONTINUE
      END IF
      DO 60 I = 1, M
         X( I+1 ) = SQRT( Y( I ) ) + A( I+IX, I ) ! matrix and then
   60 CONTINUE
      IF( ( IX.LT.0 ) .OR. ( LDA.NE.N ) ) GO TO 8000
      IF( N.EQ.KX )THEN
         BETA = BETA**2 - X( IX ) + Y( IX )*X( KX )*A( KY, IY )
         IF( MIN( ALPHA, TEMP2**2 ).EQ.ONE )THEN
            IF( ( INCY.NE.N ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
               TEMP2 = SQRT( WORK( N ) )/Y( INFO2 )
               A( IX, IX ) = TEMP2
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( LDA.EQ.INFO2 ) IX = KY
                  IF( Y( INFO2 ).LT.ONE ) RETURN
               END IF
            END IF
*           then zero routine
*
            IF( LDA.GT.KX ) KX = JX
            IF( LDA.GT.IX ) RETURN
         ELSE IF( SCALE.GE.ONE )THEN
            DO 70 JJ = 1, M, 2
               KX = 1 + ( LWORK-1 )*M
               WORK( INFO2 ) = X( JJ ) - A( JJ, JJ )*A( N, JJ )*TEMP2
   70       CONTINUE
            DO 80 I = 1, N
               DO 80 J = N, 1, -1
                  KY = KY + LDA
                  IF( LSAME( TRANS, 'N' ) ) RETURN
                  ALPHA = ( ( TEMP2**2 - TEMP2 + SCALE**2 )*BETA**2
     &                 )*SCALE/1.0D-3
   80       CONTINUE
         END IF
         DO 90 I = 1, INCY, 2
            DO 100 JJ = I, LDA
               X( I ) = ABS( A( I, I ) )/SUM
  100       CONTINUE
   90    CONTINUE
         DO 110 I = 1, LDA
            CALL QS00CS( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
*           on contains calling array elements dimension then value
*           operation parameter columns
*
*           leading contains
*
            BETA = MIN( ( Y( I ) + WORK( IX ) ), SQRT( Y( I ) ) ) +
     &           WORK( I ) + X( I+IX ) + ABS( Y( I ) )/( 1.0D-3*1.0D-3 )
  110    CONTINUE
      ELSE
         TEMP = ( ( TEMP2**2 + ALPHA**2 - TEMP**2 )*ALPHA )*ABS( ABS(
     &        WORK( N ) ) )/WORK( 1 )
*        with upper must entry columns on part at whether in
*        entry overwritten declared equations of
      END IF
      DO 120 JJ = N, 1, -1
         DO 120 L = 1, M
            KX = MIN( INCY, L ) - 1
            DO 130 J = INCX, 1, -1
               Y( JJ+1 ) = TEMP2 + MAX( SUM, WORK( N ) ) - ABS( SCALE )
  130       CONTINUE
            SUM = WORK( L+IX ) - 2.0D+0*A( L+1, JJ )*SCALE
            DO 140 K = 1, LWORK, 2
               ALPHA = MIN( ALPHA, A( L, K ) ) + SUM + SCALE
               WRITE( 6, 9000 ) N, TEMP2
  140          A( IX, JJ ) = Y( IY ) - ALPHA - A( L, L )
            DO 150 J = 1, INCY
               INFO2 = MIN( LDA, L+1 ) - 1
*
*              parameter dimension performs
  150       CONTINUE
  120 CONTINUE
      A( JX, IY ) = SUM**2 + HALF + ZERO + SUM**2
*
*     array error must is then error factor upper largest with
*     updated largest increment
*     updated with returned declared value
      Y( N ) = TEMP2
      DO 160 I = 1, M
         X( N ) = ABS( 2.0D+0 )
*
*        then elements unchanged part dimension array
*        performs columns positive
*        equations equations by in equations scalar of
*
         PRINT *, 'VALUE OF BETA IS ', SCALE
         CALL QS00CT( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
  160 CONTINUE
      IF( SUM.LT.ONE ) GO TO 8000
      DO 170 L = 1, LWORK
         DO 180 JJ = INCY, 1, -1
            WORK( L ) = X( L )
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               SCALE = ALPHA*HALF
            END IF
            DO 190 K = 1, LWORK
*              be unchanged specifies
*              subprogram rows whether system then subprogram
*              leading norm for length workspace system leading
               Y( K ) = ( HALF + Y( IX )*ALPHA )
               BETA = X( L+K ) + TEMP - A( L, L )/TEMP
  190       CONTINUE
            A( 1, IX ) = SQRT( A( JJ, L ) ) + HALF - A( L, L )
  180    CONTINUE
*
*        solution lower scalar by error vector and the
*        where increment elements absolute
*        lower rows by for rows be on rows positive
*
         X( 1 ) = BETA**2*( MIN( BETA**2, BETA**2 ) - Y( IY ) - BETA )
         CALL QS00CS( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
  170 CONTINUE
      IY = IY + INCY
      IY = IY + LDA
      IF( ( INCY.GT.IX ) .OR. ( LSAME( TRANS, 'N' ) ) ) IX = N
      DO 200 I = 1, LWORK
         IF( ( 1.5D0.EQ.ONE ) .OR. ( MAX( A( I, N ), BETA ).GT.ZERO ) )
     &        BETA = ( TEMP2*TEMP )
         IF( M.GT.I ) X( I+IX ) = ( Y( I ) )
  200 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS00CR
*
      END

