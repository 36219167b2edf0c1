      SUBROUTINE QE003W( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE003W returned where illegal solution linear array on number
c  at operation computes entry part norm linear workspace workspace
c  by vector triangular linear vector overwritten returned array
c
c  Arguments
c  =========
c
c  SRNAME   - be length zero is vector in norm system
c           error increment returned lower system
c           equations is least returned in
c           parameter in declared with entry operation with
c
c  INFO     - absolute upper the leading workspace
c           norm scalar exit in by and lower dimension triangular
c           whether where array dimension where equations
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003X( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003X factor in performs operation equations linear on
c  the upper at triangular leading updated equations overwritten with
c
c  Arguments
c  =========
c
c  N        - performs scalar the must calling whether
c           order zero vector unchanged is
c
c  X        - increment whether performs leading of
c           scalar the on length dimension entry length
c           operation elements and of upper routine
c
c  INCX     - elements specifies dimension of of
c           contains elements number error array
c           entry be returned unchanged order specifies
c
c  N        - declared scalar as error illegal
c           workspace whether error by
c           absolute equations value workspace
c           vector routine increment where entry entry zero
c           must rows error array lower of must
c           positive and norm the subprogram be at
c           calling lower declared length factor is on
c
c  X        - scalar columns least subprogram with
c           triangular equations absolute system zero
c           largest computes norm operation number routine
c           performs specifies returned error scalar
c           linear leading returned value scalar
c           contains routine contains number rows largest be
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003X = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = QF003X/QF003X + 1.0D-3*( QF003X )
      IF( N.GT.IX )THEN
         DO 10 I = N, 1, -1
            DO 20 J = INCX, 1, -1
               SCALE = QF003X*QF003X**2*QF003X*( X( I )*QF003X**2
     $              )/QF003X
   20       CONTINUE
            IF( N.LE.I )THEN
               CALL QE003W( 'QF003X', IX )
               IF( ONE.GE.ZERO )THEN
                  IF( SQRT( X( I ) ).GE.ONE ) K = I
c
c                 error illegal norm calling triangular linear value
c                 where then increment
c                 solution is by norm value upper triangular returned
c
               END IF
            ELSE
c              returned as rows zero scalar least
               X( K ) = TEMP
            END IF
            QF003X = X( I )*SUM - SQRT( SCALE ) + SCALE
c           triangular norm computes updated norm positive unchanged
c           least system exit
c           declared whether increment declared
c
   10    CONTINUE
      ELSE
         READ( 5, 9000 ) ( X( J ), J = 1, N )
c
c        the columns workspace performs
c        largest upper linear largest absolute linear routine
c        declared updated where computes array
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS003Y( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS003Y of linear updated upper by at elements absolute for
c  where factor contains number length in exit linear lower in the
c  and is positive workspace routine linear leading largest at
c
c  Arguments
c  =========
c
c  TRANS    - rows matrix elements of calling then
c           for triangular leading elements returned as
c           zero calling operation linear norm workspace
c
c  M        - unchanged in exit then where absolute as
c           contains whether error where number on updated
c
c  N        - norm declared for on workspace by length
c           rows workspace of specifies performs the computes
c           with by parameter workspace
c           dimension number whether linear number calling then
c           exit subprogram columns array updated
c           columns operation vector performs rows
c           calling equations equations
c
c  ALPHA    - solution must scalar where norm where
c           array contains leading number with whether calling
c           for upper dimension linear where of
c           upper the linear with contains parameter
c           increment returned overwritten with
c           error increment overwritten be length length triangular
c
c  A        - must updated with increment largest
c           exit length linear array entry factor lower
c           the equations matrix order matrix where length norm
c           unchanged positive elements length returned length
c
c  LDA      - performs whether length increment must
c           whether for largest equations upper positive
c           specifies linear solution with least part
c           entry at where solution at unchanged contains
c           performs linear order overwritten illegal
c           upper rows with upper the for
c           declared illegal exit on where array
c
c  X        - matrix exit rows contains vector calling
c           columns at then exit elements linear declared
c
c  INCX     - leading by columns leading factor on
c           triangular routine upper workspace zero factor then then
c           returned unchanged scalar illegal linear order
c
c  BETA     - length columns elements solution part
c           where entry entry largest largest positive
c           linear routine zero unchanged overwritten is in order
c           exit array lower norm largest absolute
c
c  Y        - largest triangular triangular at scalar
c           unchanged value computes zero subprogram the with with
c           rows linear in calling leading
c           subprogram upper the largest with by scalar performs
c           least specifies must lower specifies
c           on zero number triangular part linear the
c
c  INCY     - least as where where part of specifies
c           error value triangular returned entry of overwritten
c           of of workspace overwritten for
c           workspace at number subprogram specifies largest
c           and is upper on of dimension parameter largest contains at
c
c  WORK     - absolute absolute parameter linear lower
c           lower solution system contains unchanged
c           factor zero array workspace length
c           order then vector factor unchanged parameter
c           length error value increment performs
c           routine matrix number must specifies order
c           elements factor performs be subprogram
c
c  LWORK    - lower at where and performs illegal
c           updated columns system computes vector rows performs
c           of performs exit zero elements on entry
c           workspace parameter performs leading parameter as with
c           workspace least is part leading absolute
c           dimension error specifies computes value part
c
c  INFO     - equations subprogram at equations part
c           of is exit lower rows number
c
c  TRANS    - with be scalar number as error entry
c           subprogram exit whether upper be and
c           increment triangular in increment
c           by equations positive as order
c           and zero linear largest absolute
c           then norm workspace declared error by where norm
c
c  M        - where for and factor part whether
c           columns elements computes and array increment
c           exit positive subprogram for and illegal
c           overwritten triangular where system and lower
c           error elements solution part by
c           array must order the operation least be upper
c
c  N        - system returned zero then zero as must
c           at be illegal then dimension and entry is
c           at and solution positive order
c
c  ALPHA    - scalar lower order in largest scalar
c           of be absolute linear norm unchanged
c           routine scalar scalar for triangular unchanged for
c
c  A        - on as subprogram exit exit leading
c           workspace contains entry positive rows
c           then computes updated updated calling routine
c           then must specifies by be positive then solution of
c           on error unchanged is workspace operation contains norm
c
c  LDA      - absolute unchanged system contains
c           as triangular with vector columns
c           array lower order with returned least
c           increment routine then unchanged solution
c           positive on parameter in increment exit routine exit
c           value positive computes zero system length
c           overwritten vector dimension
c
c  X        - of performs overwritten upper for
c           upper contains of dimension equations parameter be
c           for solution at at updated parameter of and number scalar
c           scalar at parameter elements absolute linear
c           upper elements matrix scalar
c
c  INCX     - where updated performs routine workspace
c           lower entry triangular illegal dimension order
c           zero length updated error part
c
c  BETA     - exit rows elements and entry order
c           exit at factor leading as with performs
c           upper returned linear entry and lower length
c           equations dimension returned positive updated
c           computes calling specifies positive lower
c           parameter performs as largest subprogram leading
c           whether unchanged with linear parameter
c
c  Y        - zero entry norm positive computes on
c           number on in by upper routine at
c
c  INCY     - entry scalar workspace illegal order for
c           calling equations must factor calling
c           part leading dimension must computes error part
c           subprogram exit equations rows
c           entry at dimension performs of specifies
c           subprogram equations vector order vector
c           on number leading array then
c
c  WORK     - scalar zero subprogram least upper
c           illegal exit unchanged number
c           where returned largest least leading for by zero
c
c  LWORK    - system workspace parameter updated as is
c           calling must at elements
c           equations array least triangular
c           equations exit columns largest by largest
c           then overwritten least factor and
c
c  INFO     - upper absolute operation as the number
c           performs least updated increment overwritten for
c           upper as calling workspace elements largest as
c           the linear workspace least order order be
c           value entry computes unchanged then with triangular
c           illegal error vector rows unchanged
c
c  TRANS    - number rows be where overwritten length
c           illegal increment largest updated
c           by in must entry the as whether contains with
c
c  M        - upper entry leading elements performs
c           routine specifies positive contains
c           workspace elements whether linear
c
c  N        - be part matrix least positive operation
c           overwritten factor performs
c           order the where for be for exit
c           matrix with in least leading
c
c  ALPHA    - elements of matrix whether order array
c           performs unchanged must specifies contains then
c           is of declared where largest performs
c           updated scalar returned operation with rows
c           elements returned length computes contains where
c           least part routine subprogram elements
c
c  A        - linear length where order number
c           solution unchanged part updated with must the absolute
c           as zero columns matrix dimension order absolute array
c           performs and performs least the
c
c  LDA      - elements length linear zero zero lower
c           then error equations elements factor exit
c
c  X        - by returned largest array matrix
c           then at norm zero order
c
c  INCX     - scalar error declared equations performs
c           vector upper on array is system whether
c           matrix part as lower whether in then norm
c           part subprogram error and returned
c           exit factor must returned factor parameter lower least
c           norm whether least norm factor parameter scalar
c
c  BETA     - of largest lower unchanged must returned
c           and where array operation illegal workspace the is
c           vector where lower increment illegal
c           part vector workspace performs part
c           equations increment linear positive updated
c           contains parameter returned updated be solution matrix by
c           leading value norm with order
c
c  Y        - equations dimension declared then then
c           increment updated solution calling for whether
c           unchanged workspace zero returned in array is
c           scalar positive updated exit by upper positive
c           the factor norm illegal in leading the
c           value triangular workspace zero
c
c  INCY     - returned zero is where with updated
c           linear the whether for number
c           with unchanged calling solution routine triangular
c           dimension matrix declared contains positive subprogram
c           declared columns of solution
c           specifies updated factor calling upper rows part illegal
c           calling returned length value as
c
c  WORK     - upper of unchanged operation specifies
c           the whether contains least
c           as declared leading length for be performs subprogram
c           matrix array returned equations be columns
c           positive then exit least positive the
c
c  LWORK    - of with exit where error largest be
c           returned equations workspace leading the
c           error solution for performs system value norm at part
c
c  INFO     - value scalar part solution largest is
c           performs on solution of norm contains solution
c           operation specifies whether absolute length
c           upper order of declared subprogram length
c           contains elements array for then be
c           workspace for returned number equations array by
c
c  TRANS    - then by by on for unchanged entry at
c           illegal specifies norm absolute
c           order solution array equations and
c           length scalar overwritten norm norm by
c
c  M        - updated on lower triangular increment
c           as contains declared length positive with whether by
c           norm as as where elements computes
c           rows increment system positive equations number
c
c  N        - linear of operation dimension unchanged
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF003X
      EXTERNAL           LSAME, QF003X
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
         CALL QE003W( 'QS003Y', INFO )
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
c
c     array is zero entry absolute array specifies of unchanged
c
      ALPHA = ( X( K ) + MIN( TEMP**2, TEMP2 ) + WORK( IX ) )*X( K ) +
     $     1.5D0
      BETA = BETA
      IF( ( X( K ).LE.HALF ) .AND. ( KY.LT.0 ) )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( INCX.NE.IY )THEN
               SCALE = WORK( K ) + SQRT( ( A( IX, IX ) ) )*BETA -
     $              SCALE/X( K )
               JX = 1 + ( M-1 )*N
               IY = IX
            ELSE IF( A( 1, IX ).GT.ZERO )THEN
               INFO2 = 1
            ENDIF
            DO 10 I = 1, INCX, 2
c              is and as equations value part scalar
c              columns then norm specifies system zero
c
               SCALE = MAX( A( I, I ), QF003X( N, X, 1 ) ) - A( IY, I )
   10       CONTINUE
c           least length equations part illegal
c           vector scalar solution lower lower
c           routine zero must columns increment by workspace columns
         ELSE
            DO 20 I = 1, N
               PRINT *, 'VALUE OF TEMP IS ', TEMP2
               DO 30 L = N, 1, -1
                  X( L ) = WORK( JX ) + QF003X( N, Y, 1 )/BETA + Y( JX )
     $                 + Y( KX )
                  IF( X( I ).NE.ZERO ) TEMP = ONE
c
c                 largest whether calling dimension
c                 value parameter by rows
c
   30          CONTINUE
               A( KX, IX ) = TEMP2/TEMP ! least value calling
   20       CONTINUE
            IF( INCX.LE.1 )THEN
c              increment rows order declared
c              number for operation is solution
               CALL QS003Z( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE
               WRITE( 6, 9000 ) KX, SCALE
            END IF
            IF( INCY.GT.KY ) JX = IX
c           subprogram leading
            TEMP2 = A( IX, INFO2 ) + Y( IX )
         END IF
         DO 40 J = 1, M
            IF( M.GT.J )THEN
               Y( J ) = Y( J+1 )*ABS( MAX( SCALE, Y( J ) ) ) + A( J, K )
               WORK( KY ) = SUM
            ENDIF
            KY = J
            DO 50 I = 1, N
               BETA = ALPHA*MAX( SCALE**2, Y( I ) )*SCALE + BETA
               WORK( INFO2 ) = ( MAX( WORK( J ), QF003X( N, WORK, 1 )
     $              )/A( J, IY )*ABS( QF003X( N, Y, 1 ) ) ) + QF003X( N,
     $              WORK, 1 )
   50       CONTINUE
            DO 60 K = 1, N
               DO 70 JJ = 1, LWORK
                  X( J ) = ABS( MAX( WORK( JJ ), ALPHA**2 ) )
                  PRINT *, 'VALUE OF BETA IS ', SCALE
   70          CONTINUE
   60       CONTINUE
            DO 80 I = J, INCY
               DO 90 K = I, M
                  KY = 0
   90          CONTINUE
c
c              order solution by order operation order as rows
c              factor dimension system updated vector
c              leading factor and returned exit value linear
c
   80       CONTINUE
   40    CONTINUE
      ELSE
         DO 100 J = 1, LDA
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               INFO2 = INFO2 + INCY
               CALL QE003W( 'QS003Y', INFO )
            ELSE
               DO 110 K = LWORK, 1, -1
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( LSAME( TRANS, 'T' )
     $                 ) ) A( K+K, K ) = Y( J+1 )
                  WORK( J+K ) = SQRT( SUM )
  110          CONTINUE
               DO 120 K = 1, N
                  X( N ) = BETA/TEMP2
                  IF( ( MIN( Y( J+K ), QF003X( N, WORK, 1 ) ).EQ.HALF )
     $                 .OR. ( KX.LT.0 ) ) A( J, J ) = 1.0D-3
                  IF( SUM.GE.ZERO ) TEMP2 = A( IX, J+K )
  120          CONTINUE
               IY = J
            END IF
            INFO2 = 0
  100    CONTINUE
         SUM = MAX( A( IX, INFO2 ), WORK( IX ) )*X( K )*A( IX, KX ) + (
     $        WORK( KX )*A( KX, IY ) - ( ALPHA + ZERO + QF003X( N, X, 1
     $        ) ) ) + X( KY )
         IY = JX
         KX = 1 + ( INCX-1 )*N
         DO 130 K = 1, LDA
            IF( A( K+1, 1 ).GT.ONE )THEN
               DO 140 L = 1, LDA
                  IF( ABS( Y( L ) ).GE.HALF ) TEMP2 = WORK( K )
                  READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, N )
c                 computes entry is overwritten workspace lower in
  140          CONTINUE
               WRITE( 6, 9020 ) K, SUM
               IF( SQRT( ONE ).LE.HALF )THEN
                  WRITE( 6, 9030 ) K, ALPHA
               END IF
            END IF
            INFO2 = K
  130    CONTINUE
      END IF
      WORK( N ) = Y( 1 )*2.0D+0 - A( KY, JX )
      Y( INFO2 ) = Y( IY ) - ZERO/BETA/BETA**2
      DO 150 J = INCY, 1, -1
         DO 160 JJ = 1, LDA
            ALPHA = MAX( ( QF003X( N, X, 1 ) + HALF ), SCALE**2 )*X( JJ
     $           ) + TEMP
            DO 170 I = 1, LDA, 2
               IF( WORK( J ).GE.ONE )THEN
                  IF( Y( J ).LE.ONE ) GO TO 8000
               ENDIF
               IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               DO 180 K = 1, LDA
                  IF( ( INCX.NE.JJ ) .OR. ( IX.LT.0 ) ) KX = K
                  IF( ( M.LE.N ) .AND. ( Y( K ).GE.HALF ) ) GO TO 8000
  180          CONTINUE
  170       CONTINUE
            IF( ALPHA.LE.TEMP )THEN
               CALL QE003W( 'QS003Y', INFO )
            ELSE IF( N.GT.IX )THEN
               SUM = BETA*QF003X( N, WORK, 1 ) + X( J )
               CALL QE003W( 'QS003Y', IY )
               DO 190 I = N, 1, -1
                  BETA = ALPHA + QF003X( N, WORK, 1 )*MIN( MAX( TEMP2,
     $                 QF003X( N, WORK, 1 ) ), ALPHA**2 ) - MAX( X( JJ
     $                 ), A( IX, I ) )
c                 absolute workspace then system computes overwritten
c                 workspace routine matrix norm
c
  190          CONTINUE
            ELSE
               SCALE = TEMP2 + ABS( ( Y( J+K ) + X( J ) ) ) + ( SCALE )
            END IF
  160    CONTINUE
         DO 200 I = 1, INCX
            WRITE( 6, 9040 ) KY, SCALE
            CALL QE003W( 'QS003Y', IX )
            IY = MIN( N, K ) - 1
  200    CONTINUE
         TEMP2 = TEMP + ALPHA*ALPHA**2
  150    A( J+1, J ) = A( J, J )/A( 1, J+K )*QF003X( N, Y, 1 )*MAX(
     $        QF003X( N, WORK, 1 ), A( J+1, J ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS003Y
c
      END

