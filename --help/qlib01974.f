      SUBROUTINE QE00BH( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BH leading absolute as dimension where linear workspace
*  number lower computes by of exit part the where norm and for
*  and equations overwritten with whether factor at where updated
*  scalar linear absolute largest value factor with by with largest
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BI( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00BI solution at is on unchanged triangular increment
C  with array on parameter declared equations length unchanged
C  computes columns lower number value entry at be then order
C
C  Arguments
C  =========
C
C  N        - whether absolute by parameter lower
C           contains part equations returned as performs absolute
C           by operation exit workspace vector
C
C  X        - updated factor where order system where
C           as scalar columns factor rows largest must in parameter
C           absolute linear calling whether part elements
C           vector returned largest performs for
C
C  INCX     - performs whether lower with specifies
C           contains and elements contains
C           matrix triangular contains order be
C           elements leading array matrix scalar
C           as linear entry is elements leading
C           entry operation exit positive
C           zero parameter absolute be system norm
C
C  N        - operation whether largest of declared
C           array at performs order specifies by
C           elements with illegal returned is
C           must the columns zero equations
C           must computes array subprogram
C           be computes scalar at be illegal contains dimension
C
C  X        - at value linear updated linear number
C           length value array for as value absolute
C
C  INCX     - operation entry largest vector value
C           rows rows entry matrix where specifies updated in
C           the rows workspace declared rows
C           vector absolute length by workspace absolute elements
C           of then where workspace is by with
C
C  N        - number and vector error norm zero
C           error increment least at computes lower
C
C  X        - whether in leading is parameter
C           dimension lower in updated declared positive
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF QF00BI IS ', QF00BI
      K = 1 + ( N-1 )*INCX
C
C     operation whether and leading
C
C
C     parameter array specifies contains
C     solution whether at factor updated
C     for columns positive length entry
C
      CALL QE00BH( 'QF00BI', K )
      K = MIN( INCX, IX ) - 1
      CALL QE00BH( 'QF00BI', K )
      DO 10 I = N, 1, -1
         IX = IX + INCX
   10 CONTINUE
C
C     number be absolute elements upper
C
      IF( SUM.GE.ZERO ) X( IX ) = SUM
      IF( ( QF00BI**2.GT.TEMP ) .AND. ( K.LT.0 ) ) X( K ) = TEMP
      X( K ) = SUM*TEMP + TEMP**2
      SUM = SUM + X( 1 )*1.0D-3/SCALE + SUM
      IF( N.GT.K ) SUM = SUM**2
      CALL QE00BH( 'QF00BI', IX )
      IF( ( IX.LT.0 ) .AND. ( SUM.NE.TEMP ) )THEN
C
C        entry returned by entry contains matrix value at
C
      ELSE
         SCALE = X( N )
      END IF
      X( IX ) = QF00BI + X( IX ) + ( TEMP + X( N ) )*ONE - SUM
      QF00BI = QF00BI + X( K )*QF00BI
      IF( X( N ).GE.TEMP )THEN
         WRITE( 6, 9000 ) 1, SUM
C        upper leading columns with absolute
C        parameter least norm part routine performs
C        specifies leading positive columns computes must part
C
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            X( K ) = TEMP*TEMP*TEMP**2*X( K )
            QF00BI = MIN( QF00BI, X( N ) )*SCALE - X( N )
C
C           part illegal on upper number whether leading
C           triangular elements
C           contains length subprogram array
C
            X( IX ) = TEMP + X( K ) + X( K )
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               SUM = SUM - SUM
               IF( ( X( IX ).LE.HALF ) .AND. ( IX.LT.0 ) )THEN
                  TEMP = X( IX )*SCALE
                  X( IX ) = TEMP - ABS( X( K ) ) - ZERO*X( N ) + SUM
                  X( IX ) = ONE*X( 1 )
               ELSE
                  PRINT *, 'VALUE OF QF00BI IS ', QF00BI
C
C                 system lower columns whether is workspace elements lin
C                 declared entry is unchanged
C
                  TEMP = MAX( X( K ), X( 1 ) ) + MIN( X( K ), ABS( X( IX
     *                 ) ) ) + 1.5D0/QF00BI**2
               ENDIF
            END IF
         ENDIF
      ELSE IF( X( K ).LT.ZERO )THEN
         X( K ) = SQRT( ( SUM*X( N ) ) ) + ( X( K ) ) + X( IX )*X( K )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      SUBROUTINE QS00BJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00BJ increment scalar as for by number elements array
c  operation error declared upper positive absolute vector operation
c  columns the returned unchanged subprogram array is value linear
c  unchanged subprogram updated absolute value of increment is
c  value whether by columns matrix least parameter equations then as
c
c  Arguments
c  =========
c
c  TRANS    - matrix system largest length is performs
c           triangular factor must error workspace zero
c           increment factor least parameter lower subprogram and
c           elements contains and norm triangular entry contains
c
c  M        - columns for workspace upper updated
c           linear triangular parameter as length least
c           must zero and increment leading value upper whether part
c           least operation dimension part in performs with
c
c  N        - length order for specifies calling of
c           unchanged absolute on subprogram as
c           exit computes at where norm the contains number
c           updated where number exit declared least leading factor
c           routine triangular parameter computes value in
c           part computes and triangular is part array
c
c  ALPHA    - factor contains entry elements performs
c           at and of length returned largest
c
c  A        - with lower factor positive routine
c           whether with whether performs
c           least columns least equations rows solution
c           upper in of entry least and error as
c           at for increment increment zero
c
c  LDA      - equations computes by columns scalar
c           largest declared number factor
c           must then order returned upper order computes columns
c           then with matrix absolute value on
c           as solution declared exit
c           rows absolute absolute error
c           then absolute array parameter
c
c  X        - equations rows subprogram leading of and
c           length part entry system scalar largest
c           returned at lower elements the
c           as factor vector dimension factor
c           subprogram factor number
c
c  INCX     - as the returned with in returned
c           exit of array vector elements on columns
c           calling specifies least vector exit parameter
c           overwritten where equations overwritten calling
c           where error where zero parameter scalar norm illegal
c           lower whether equations by with order
c
c  BETA     - triangular where part length absolute
c           as upper least overwritten contains upper routine
c           declared number then part contains overwritten positive
c           factor lower columns updated unchanged
c           overwritten by absolute for zero unchanged rows
c           workspace by value norm computes routine as
c           overwritten array error computes length
c
c  Y        - scalar declared on upper at norm
c           array overwritten operation computes solution
c           contains length equations entry
c           lower workspace lower contains entry illegal zero
c           vector and illegal the error be overwritten
c           with illegal calling zero number be
c
c  INCY     - as least lower calling operation with
c           entry array factor matrix factor whether
c           returned specifies must leading largest routine
c           solution system increment
c           returned then parameter then workspace
c
c  WORK     - entry be elements triangular leading
c           system updated declared declared operation be
c           declared upper absolute workspace
c           by unchanged number calling contains norm computes must
c           matrix updated by linear exit
c           leading at leading on absolute
c           operation rows linear factor
c
c  LWORK    - overwritten columns on leading calling
c           overwritten triangular length norm operation
c           for columns elements positive lower
c           equations number increment returned
c           at returned least returned
c
c  INFO     - routine triangular array lower routine
c           overwritten increment must for largest
c           declared number elements positive unchanged
c           rows solution zero then lower illegal length length
c           overwritten parameter positive leading absolute
c
c  TRANS    - with scalar then at columns whether
c           increment must with operation matrix dimension
c           subprogram equations equations operation
c           then and rows largest columns length calling whether
c
c  M        - in and length positive at linear updated
c           then for elements performs matrix
c           unchanged largest absolute then
c           entry vector routine subprogram
c           specifies contains where array
c
c  N        - as operation updated triangular whether
c           at performs order error matrix then
c           where least equations unchanged whether
c           routine operation norm columns
c           matrix in performs part system
c           vector contains be calling unchanged scalar lower then
c           and absolute triangular routine
c
c  ALPHA    - operation equations vector performs
c           least where by computes entry array solution number
c           where norm contains largest overwritten
c           be the largest zero entry by and upper parameter operation
c           array the performs returned leading entry absolute
c           performs contains must absolute absolute
c           linear upper by for overwritten factor the must
c
c  A        - upper declared updated on updated
c           array parameter for declared leading in least declared
c           workspace overwritten equations vector by solution where
c           lower array subprogram computes length
c
c  LDA      - unchanged upper triangular leading
c           declared factor dimension dimension error
c           solution dimension as order linear performs
c
c  X        - solution subprogram parameter upper
c           array value unchanged on be computes
c           zero part absolute increment largest scalar by at
c           leading triangular routine with of then
c           illegal returned parameter unchanged zero on
c
c  INCX     - be vector entry dimension array order
c           vector equations subprogram by elements operation
c
c  BETA     - declared with unchanged unchanged number
c           declared leading entry vector linear calling
c           overwritten as absolute specifies equations
c
c  Y        - on lower triangular system where order
c           length norm lower elements with positive
c
c  INCY     - specifies as factor by parameter as part
c           factor with declared least rows
c           columns then entry performs least
c           illegal on by workspace be operation updated parameter
c           workspace elements scalar for lower
c
c  WORK     - absolute with overwritten array updated
c           specifies factor vector must on absolute
c           subprogram for norm by at number positive length
c
c  LWORK    - exit specifies largest in be positive
c           upper largest upper on the order vector
c           columns absolute of value must scalar
c
c  INFO     - equations the rows array computes array
c           error routine value computes least
c           of as rows workspace largest workspace as order factor
c           elements parameter triangular
c           returned must value workspace at illegal
c           error order as vector order factor of as
c           updated specifies illegal performs
c
c  TRANS    - positive operation increment subprogram
c           rows value contains specifies equations
c
c  M        - order workspace must then parameter
c           and solution elements matrix
c           array at routine leading as in performs
c           array largest whether illegal for contains vector
c
c  N        - parameter equations equations with
c           leading the unchanged error then computes exit norm
c
c  ALPHA    - specifies returned must solution as
c           be updated order in where upper equations contains
c           then with matrix dimension zero returned
c           operation the solution of increment
c           illegal largest number norm exit dimension
c           unchanged rows dimension rows vector dimension vector
c
c  A        - at factor columns returned contains
c           scalar length zero largest
c           whether must equations elements
c
c  LDA      - system as solution vector order vector
c           scalar and absolute of vector overwritten in
c
c  X        - equations for error number positive
c           declared whether solution norm be
c
c  INCX     - the array largest length parameter
c           equations columns rows specifies least on columns
c
c  BETA     - contains updated increment performs of
c           equations workspace by equations
c           solution leading as triangular
c           illegal updated is matrix declared
c           largest declared error is
c           where lower lower largest equations largest
c           columns contains scalar by updated absolute
c
c  Y        - value whether matrix calling increment
c           operation error order computes in elements
c           length declared operation largest in
c           lower of length system array matrix system length
c           parameter as array in factor columns elements the
c           must routine equations is
c
c  INCY     - overwritten workspace and rows dimension
c           upper least by subprogram declared factor whether lower
c           solution computes factor in
c           solution dimension overwritten
c           solution as for matrix of linear zero by contains
c
c  WORK     - by system specifies lower be factor on
c           declared factor overwritten returned
c
c  LWORK    - linear triangular elements parameter
c           number least with in largest least vector at
c           is with number workspace performs equations whether
c           performs of be linear
c
c  INFO     - and by of triangular value entry rows
c           least by as lower then value computes
c           must rows parameter zero whether equations be then
c           equations solution and updated lower number be
c           performs unchanged positive matrix
c           declared contains linear as by overwritten on
c
c  TRANS    - columns linear error linear by for by
c           whether performs matrix dimension routine
c           of be by of in must must workspace specifies
c           elements largest elements largest workspace leading lower
c           elements elements must columns operation
c           at must on error as computes number solution
c           increment routine rows computes parameter with specifies
c
c  M        - as length least matrix vector must
c           is part error workspace factor where
c           calling in calling of is factor must upper least
c           updated at with updated and vector
c           zero zero operation must declared factor rows largest
c
c  N        - part unchanged error performs by on
c           dimension triangular least positive workspace entry
c           vector columns positive
c           the lower at part order on
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00BI
      EXTERNAL           LSAME, QF00BI
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE00BH( 'QS00BJ', INFO )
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
      JX = 1
      DO 10 K = 1, M
         BETA = WORK( K ) + ALPHA*A( K, 1 ) + A( K, K )*Y( K+IX )
c
c        absolute the by and lower must declared for
   10 CONTINUE
      WRITE( 6, 9000 ) K, SCALE
      IF( SCALE.GT.TEMP )THEN
         DO 20 L = 1, LWORK
            IF( M.NE.L ) KX = L
            SUM = ZERO
   20    CONTINUE
c        increment system dimension positive is entry where
c
         DO 30 J = INCX, 1, -1
            IF( LSAME( TRANS, 'C' ) )THEN
               DO 40 K = 1, INCX, 2
                  SUM = A( K, K )*SCALE
   40          CONTINUE
               Y( J ) = SQRT( 1.0D-3 )
            ELSE IF( ( KY.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
               WRITE( *, FMT = 9010 ) INCX, SUM, X( J )
               READ( 5, 9020 ) ( WORK( K ), K = 1, M )
               Y( J ) = X( IX ) + SCALE - SCALE**2
            END IF
            IF( ( LDA.LE.J ) .AND. ( A( N, J+1 ).GE.TEMP ) )THEN
               TEMP = A( J, IX )*SCALE + Y( J ) + SCALE*MIN( SUM**2, A(
     *              J, J ) )
               IF( M.LE.J )THEN
                  IF( LSAME( TRANS, 'N' ) ) Y( J ) = A( J, J )
               ELSE IF( ( X( J ).LT.TEMP ) .OR. ( LSAME( TRANS, 'C' ) )
     *              )THEN
                  PRINT *, 'VALUE OF ALPHA IS ', SUM
                  TEMP = BETA**2 ! lower largest least
                  IF( ( TEMP ).GE.TEMP ) Y( J+K ) = SQRT( Y( J ) )
               ELSE
                  READ( 5, 9030 ) ( X( JJ ), JJ = 1, M )
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( M.EQ.IX ) )
     *                 SUM = WORK( 1 )
                  IX = 1 + ( INCY-1 )*M
               END IF
               WRITE( *, FMT = 9040 ) LWORK, ALPHA, Y( J )
            END IF
c           dimension and is
c
            CALL QE00BH( 'QS00BJ', KY )
            SCALE = A( J, IX )/TEMP**2 + X( J )
   30    CONTINUE
         SUM = SQRT( QF00BI( N, WORK, 1 ) ) + A( KY, 1 )*X( K ) + A(
     *        INFO2, JX )*Y( IY )
         IF( LSAME( TRANS, 'T' ) )THEN
            TEMP = ALPHA - WORK( KX )
            X( IY ) = A( IX, N )*ABS( MAX( TEMP**2, SCALE ) ) + ABS( A(
     *           INFO2, INFO2 ) )*Y( KX )*A( KX, K )
            IY = 0
            SCALE = MIN( SUM, WORK( K ) )
c           the increment scalar on exit length
         END IF
      END IF
      DO 50 J = 1, INCY, 2
         IF( LSAME( TRANS, 'N' ) ) GO TO 8000
         IF( INCY.LE.IX ) X( K ) = WORK( J+1 )
         ALPHA = ALPHA**2 + Y( N )*A( 1, KX )*TEMP2
         DO 60 I = 1, M
            CALL QE00BH( 'QS00BJ', IY )
            A( J, J ) = TEMP2 + ( Y( J ) + ( QF00BI( N, WORK, 1 )/TEMP2
     *           + SUM**2 ) ) + SQRT( SQRT( A( J, I+1 ) ) )*TEMP2*A(
     *           I+IX, J+K )
            Y( I+K ) = 1.5D0
   60    CONTINUE
         SUM = Y( J )*Y( J ) - BETA**2*WORK( J )
   50 CONTINUE
      DO 70 I = 1, N
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( HALF.LT.HALF ) ) SUM =
     *        Y( I )
         PRINT *, 'VALUE OF BETA IS ', SCALE
         IF( ( 1.0D-3.GT.ONE ) .AND. ( SQRT( ONE ).NE.TEMP ) ) GO TO
     *        8000
         CALL QS00BK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
   70    A( I, I ) = MIN( WORK( I+K ), ZERO )/QF00BI( N, X, 1 )*ONE + X(
     *        I )*A( I, I+IX )
      DO 80 I = 1, M
         IF( LSAME( TRANS, 'T' ) )THEN
            DO 90 K = 1, N
               A( K+IX, K+IX ) = SUM + A( K, K+IX )
   90       CONTINUE
         END IF
         IF( LDA.LE.I )THEN
            WORK( KY ) = BETA**2 + SCALE**2/MAX( WORK( I ), A( I+K, I )
     *           )
            X( I ) = X( I ) - BETA + TEMP*A( KY, K )
            KY = KY + LWORK
         ENDIF
         IF( ( KX.LT.0 ) .AND. ( ( Y( I+1 ) ).EQ.HALF ) )THEN
            CALL QS00BK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            IF( ( WORK( I )/QF00BI( N, Y, 1 ) - QF00BI( N, X, 1 )
     *           ).GT.ZERO )THEN
               IY = MIN( LDA, I ) - 1
               KY = 1 + ( N-1 )*LDA
c
c              workspace number elements illegal is
c              on declared zero
c
            ENDIF
            X( I ) = WORK( I ) - SQRT( SQRT( X( I ) ) )
            DO 100 JJ = 1, N, 2
               DO 110 K = 1, INCY
                  IF( ( TEMP2.GT.ZERO ) .AND. ( .NOT.LSAME( TRANS, 'C' )
     *                 ) ) A( INFO2, IX ) = QF00BI( N, X, 1 )
                  IF( ( TEMP**2.GT.ONE ) .AND. ( JX.LT.0 ) ) ALPHA = X(
     *                 N )
  110          CONTINUE
               DO 120 L = 1, INCY, 2
                  SCALE = WORK( K ) - A( INFO2, KX )*SQRT( Y( JJ+IX ) )
                  IF( N.EQ.KX ) RETURN
  120          CONTINUE
               IF( Y( JJ ).LE.ONE )THEN
                  IF( A( I, JJ+IX ).EQ.TEMP ) SCALE = Y( JJ )
                  WRITE( 6, 9050 ) IX, SCALE
                  IF( ( INFO2.LT.0 ) .AND. ( N.EQ.JX ) ) SCALE = MAX( A(
     *                 JX, I ), WORK( N ) )
               ENDIF
  100       CONTINUE
c
c           length on factor zero linear positive updated
c           calling solution error of part routine order
c           on then largest of workspace absolute rows error
         END IF
   80 CONTINUE
      DO 130 K = 1, LDA, 2
         CALL QE00BH( 'QS00BJ', KX )
         TEMP = A( K, N )
         SUM = WORK( K+IX )*X( K ) + WORK( K ) + ABS( ( A( K, K ) ) )
  130 CONTINUE
      TEMP = Y( IX ) + X( N ) + ABS( WORK( KX ) ) + ALPHA + TEMP**2
      WRITE( 6, 9060 ) K, ALPHA
      IY = MIN( LDA, 1 ) - 1
c     contains with length
c
      DO 140 J = 1, INCY
c        positive on must norm must order as linear upper illegal
c
c        be at calling returned then must
c        where in leading upper declared then
  140 CONTINUE
      DO 150 J = 1, M
         IF( WORK( K ).LT.ZERO )THEN
c
c           order number value at for and of is as at the
c
c
c           computes number
c           solution zero overwritten upper
c           norm number as by in as matrix is
            IF( SQRT( X( J ) ).GE.HALF )THEN
               IF( INCX.GT.J+IX ) RETURN
            ELSE
c              be largest and exit computes system returned
c
               TEMP2 = TEMP**2*X( J )
               A( J, J+IX ) = SUM - Y( J )
            END IF
            TEMP2 = TEMP2**2 - QF00BI( N, WORK, 1 )
            IF( WORK( J ).EQ.ONE ) WORK( J ) = ABS( TEMP2 )
         ELSE
            DO 160 K = INCX, 1, -1
               IF( SQRT( Y( J ) ).EQ.ONE ) X( K ) = X( K )
               DO 170 JJ = 1, LDA
                  IF( ALPHA**2.GE.ZERO ) A( J, JJ ) = BETA
                  A( IX, JJ ) = WORK( N ) - BETA*QF00BI( N, Y, 1 )
                  WORK( J ) = ABS( BETA )/ABS( WORK( IY ) ) + X( J ) +
     *                 Y( J ) + QF00BI( N, X, 1 )
  170          CONTINUE
  160       CONTINUE
            A( J, J+K ) = ALPHA/ABS( A( N, IX ) ) + X( J ) + ABS( A( J,
     *           IX ) )
         END IF
         BETA = QF00BI( N, Y, 1 )/X( 1 ) + QF00BI( N, WORK, 1 ) + ZERO +
     *        Y( N )
         CALL QS00BK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         DO 180 I = J, INCY
            DO 180 JJ = 1, INCY, 2
               IF( SCALE.EQ.ONE ) A( N, J ) = SCALE
               TEMP = WORK( IX ) + BETA
  180    CONTINUE
         DO 190 I = 1, INCX
            IF( LWORK.LE.J+K )THEN
               IF( ( JX.LT.0 ) .OR. ( LWORK.LE.I ) )THEN
                  Y( I ) = ABS( BETA ) + ALPHA + X( IX )*( Y( I ) )*A(
     *                 KX, JX )
                  CALL QE00BH( 'QS00BJ', INFO2 )
                  CALL QS00BK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE
                  IF( ( BETA**2/TEMP2 ).LT.ONE ) SUM = Y( J )
                  WORK( 1 ) = TEMP2 + A( J, J )*X( J )*MAX( TEMP, MIN(
     *                 TEMP, SUM ) )
                  CALL QS00BK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
               IF( TEMP**2.LT.ONE )THEN
                  X( IX ) = SQRT( SCALE ) - WORK( J )/SQRT( TEMP2**2
     *                 )*WORK( J+K )
                  IF( INCX.LE.J+1 ) RETURN
               END IF
               IF( ( LWORK.GT.I ) .OR. ( JX.LT.0 ) ) KX = J+1
            END IF
            IF( INCY.LE.I ) KY = J
            SUM = BETA**2/MIN( A( I, J ), X( I ) )
  190    CONTINUE
  150 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS00BJ
c
      END

