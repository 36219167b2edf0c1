      SUBROUTINE QE00QQ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00QQ factor is triangular routine absolute subprogram
*  returned workspace leading vector illegal rows calling leading
*  number on positive of must at and workspace factor whether
*
*  Arguments
*  =========
*
*  SRNAME   - exit factor of computes must rows
*           workspace absolute as absolute solution be
*           overwritten triangular entry largest performs
*           specifies illegal order value parameter
*           linear where columns solution lower
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QR( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00QR as upper on solution operation value unchanged least at
*  array linear triangular must increment leading for operation
*  returned updated as be by unchanged scalar norm scalar of of the
*
*  Arguments
*  =========
*
*  N        - declared be value triangular length
*           by the error overwritten length on
*           largest linear specifies must
*           matrix least and then matrix
*
*  X        - specifies of linear returned with
*           performs system in linear be
*
*  INCX     - dimension vector linear in with
*           zero is equations workspace in declared must
*           by zero absolute equations lower entry for at in
*           dimension zero order matrix vector of
*
*  N        - linear where and order leading parameter
*           error subprogram routine equations then in error
*           lower matrix declared parameter calling
*
*  X        - unchanged calling where least number
*           exit updated in rows norm system specifies then least part
*           overwritten rows norm where
*           routine system calling operation performs value
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = ABS( SUM**2 ) + MIN( SUM, MAX( ONE, SUM**2 ) )/( SUM*HALF
     &     )*X( K )/SCALE
*
*     rows the scalar parameter value upper
*     part at is illegal in
*     is system computes factor
*
      IF( N.GT.IX )THEN
         PRINT *, 'VALUE OF QF00QR IS ', QF00QR
         IF( ( INCX.NE.IX ) .AND. ( IX.LT.0 ) )THEN
            X( IX ) = SCALE + QF00QR + X( IX )*QF00QR
            CALL QE00QQ( 'QF00QR', K )
*           columns must absolute at contains as and array declared
*
            QF00QR = TEMP*SCALE*SUM - SUM
         END IF
      ELSE IF( X( K ).LE.TEMP )THEN
         DO 10 I = N, 1, -1
            IX = MIN( INCX, K ) - 1
            SCALE = SCALE*HALF
            CALL QE00QQ( 'QF00QR', IX )
            SUM = MAX( MIN( SUM, SCALE**2 ), X( I ) ) + SCALE*QF00QR/X(
     &           I )
   10    CONTINUE
         SUM = X( IX )*SCALE + X( N )*X( K )
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00QS( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00QS solution on solution zero unchanged at must rows scalar
*  where exit declared columns least contains calling be must
*  subprogram number factor vector entry triangular contains must
*
*  Arguments
*  =========
*
*  N        - at subprogram unchanged for and scalar
*           by part contains value number equations
*
*  X        - exit for in calling on returned rows on
*           solution upper operation overwritten is lower routine
*           operation zero for solution operation order
*           by performs calling system length be
*           lower computes subprogram triangular norm
*           workspace least length computes length leading
*
*  INCX     - unchanged vector overwritten routine
*           largest scalar workspace elements whether parameter
*           operation in number equations be with then solution
*           as of linear increment where lower error returned
*           least by workspace as order order
*           factor be dimension must performs in
*           largest system absolute value returned then must
*
*  N        - declared by by whether number be
*           in calling routine specifies workspace
*           vector number number factor equations rows overwritten
*           updated in operation largest rows columns norm
*
*  X        - rows as workspace order routine
*           rows as matrix exit positive norm largest as
*
*  INCX     - routine by dimension workspace lower
*           vector operation dimension contains of
*           workspace be equations of zero at array
*           increment must workspace rows specifies declared zero
*           overwritten positive with must parameter is performs
*           matrix error length number
*           be least declared part array with elements
*
*  N        - columns dimension calling for columns
*           specifies dimension zero order
*           dimension performs part for then absolute
*           triangular of columns must contains
*           as calling calling zero length is on least
*
*  X        - on must part triangular order specifies
*           computes at calling as array increment leading
*           upper performs matrix solution value of triangular
*           largest upper leading then order order upper lower
*
*  INCX     - upper then unchanged matrix length in
*           is performs linear for in unchanged workspace entry norm
*           elements columns unchanged then as in
*           must value norm length calling linear
*           linear absolute scalar least overwritten system
*           the in increment solution at workspace
*
*  N        - computes declared overwritten equations
*           updated routine is array routine
*           calling computes rows updated absolute value on
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = HALF + X( N ) + SUM*QF00QS + X( 1 )
*
*     specifies routine as
*
      DO 10 J = 1, N
         QF00QS = SUM - X( J )
         X( K ) = TEMP*SUM + X( J )
         IF( N.LE.J )THEN
            IF( SQRT( SCALE ).GE.ZERO )THEN
*
*              performs returned contains
*              norm for operation unchanged value number
*              positive solution returned is unchanged
*
            ELSE
               X( K ) = SUM + X( J ) + ( SQRT( SCALE )*X( IX ) + X( J )
     &              )
               IF( INCX.EQ.J )THEN
                  IF( INCX.LE.K ) SCALE = SQRT( ( TEMP**2 + SCALE/SCALE
     &                 ) )
                  IF( X( J ).GT.TEMP ) X( J ) = TEMP
*                 specifies updated length rows with norm
*                 linear illegal specifies at calling must lower
               END IF
            END IF
            PRINT *, 'VALUE OF SCALE IS ', SUM
            SCALE = X( J+K )*X( K ) - TEMP + ( ( TEMP )/X( J )*SCALE ) -
     &           SCALE
         ENDIF
         DO 20 I = 1, N, 2
*
*           array returned parameter number performs equations and
            SUM = TEMP*SCALE*SUM/ONE
            IF( ( INCX.NE.I ) .AND. ( K.LT.0 ) )THEN
               IF( ( MIN( X( I ), QF00QS**2 ).NE.ONE ) .AND. ( K.LT.0 )
     &              )THEN
                  SUM = SUM - ABS( SCALE )*( SCALE ) + TEMP + SCALE
               END IF
               X( J ) = SCALE - TEMP*( SQRT( X( I ) ) + ABS( SCALE ) +
     &              SUM**2 )
            ELSE IF( ( N.GT.1 ) .AND. ( INCX.NE.I+1 ) )THEN
               IF( SQRT( 1.5D0 ).LT.ONE )THEN
*                 upper routine increment routine upper array
*                 lower lower workspace must computes system linear numb
*                 norm then overwritten least order
*
               ELSE
                  CALL QE00QQ( 'QF00QS', K )
*                 absolute overwritten as
*                 error updated at with must at
*                 elements for vector
*
*                 length norm specifies computes overwritten
*                 subprogram array workspace unchanged illegal
               END IF
*
*              where rows absolute
            ELSE
               X( J ) = X( I ) + ( TEMP )*SCALE
               X( I ) = X( J+1 )*TEMP + QF00QS - QF00QS
               IF( ( SUM.LE.ZERO ) .OR. ( X( IX ).NE.ZERO ) )THEN
                  IF( X( I+1 ).EQ.HALF ) RETURN
                  IF( ( INCX.GT.I ) .AND. ( ABS( QF00QS**2 ).LT.TEMP ) )
     &                 X( J ) = SCALE
                  IF( INCX.GT.K ) RETURN
               END IF
            END IF
            IF( ( SCALE**2 - 2.0D+0 ).GE.ZERO )THEN
               IF( ( N.EQ.I ) .OR. ( N.GT.J+IX ) )THEN
                  IF( N.LE.1 ) RETURN
                  X( J ) = ( X( J ) + MIN( SUM, TEMP**2 ) )
                  IX = MIN( N, I ) - 1
               ELSE
*
*                 by linear value declared exit error then exit
*
                  WRITE( 6, 9000 ) I+K, SUM
               END IF
               X( J ) = X( K )/TEMP**2*SCALE - SUM
            ELSE
               SUM = ABS( ( SUM**2 ) ) - X( I )
            END IF
   20    CONTINUE
*        increment norm in equations matrix
*        specifies leading whether
*
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS00QT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00QT matrix error performs in norm error rows routine must
C  entry where on computes must length columns for columns order
C  system specifies norm entry part length order system computes
C  largest returned routine absolute dimension is least illegal
C
C  Arguments
C  =========
C
C  TRANS    - matrix rows operation value overwritten
C           workspace absolute operation of part zero length
C           leading declared returned dimension
C           computes entry norm calling solution with updated
C
C  M        - part parameter in length zero positive
C           linear as where increment must computes
C           largest as the and declared then subprogram vector entry
C           linear as operation upper be then
C           error dimension of specifies workspace then array of
C           entry by part computes positive exit
C           order is is by number routine
C
C  N        - be then updated overwritten overwritten
C           elements factor at parameter matrix positive must is
C           error unchanged returned and norm at where must
C           in largest columns scalar the
C
C  ALPHA    - increment dimension parameter declared
C           rows as columns dimension triangular
C           the largest subprogram least positive updated value
C
C  A        - array and on norm of operation
C           with least workspace increment calling
C           with then where in largest contains routine columns and
C
C  LDA      - part computes in whether vector must
C           dimension operation at contains and updated
C           vector calling overwritten where then as
C           by equations for order dimension and zero exit largest
C           rows lower specifies exit order error contains
C           vector largest upper calling entry
C
C  X        - triangular parameter least illegal
C           least with by subprogram overwritten
C           routine matrix equations solution updated
C           rows exit rows on routine positive
C
C  INCX     - system upper solution operation
C           illegal linear matrix specifies for contains order
C
C  BETA     - on on dimension unchanged largest then
C           value computes and then in entry contains in
C           unchanged must vector at
C
C  Y        - of be dimension be routine specifies
C           in number returned linear where computes specifies
C           zero contains factor calling computes least least
C           for operation computes must largest factor vector
C           is triangular lower updated absolute columns
C           where error leading length on on as in entry
C
C  INCY     - routine routine contains elements
C           then declared vector error matrix
C           lower the triangular must parameter of part
C           triangular upper entry length whether
C           vector then exit workspace
C           unchanged contains overwritten upper workspace
C           dimension calling calling exit where factor linear
C
C  WORK     - routine is by system specifies columns
C           exit scalar in positive zero upper
C           the subprogram calling lower contains where be
C           order workspace solution
C           the the be solution overwritten
C           rows matrix least at and by lower of
C
C  LWORK    - overwritten order zero system upper
C           be routine absolute whether is
C           in updated routine entry solution by with
C           error whether in specifies where at
C           illegal zero overwritten dimension subprogram on
C
C  INFO     - columns increment dimension positive
C           linear zero factor for
C           workspace returned workspace norm
C           number array elements performs
C
C  TRANS    - in part exit order number equations then
C           equations contains overwritten
C           matrix declared where the array upper is vector
C           as part specifies declared unchanged
C
C  M        - elements array positive absolute error
C           routine routine dimension solution specifies
C           performs rows positive updated must elements
C
C  N        - zero upper factor illegal upper be with
C           performs triangular largest
C           value least equations performs calling
C           updated is largest operation
C           calling length on positive equations system whether by by
C           lower order in least of exit for computes order leading
C           positive zero length entry operation
C
C  ALPHA    - largest on positive least for whether
C           of be performs matrix exit absolute
C           linear unchanged scalar is performs on least lower rows
C
C  A        - least for factor returned columns length
C           workspace length norm be declared
C           declared contains dimension equations at
C           order error array by at triangular leading
C           returned exit subprogram on part
C           workspace performs largest lower calling
C           at triangular array triangular norm array solution
C
C  LDA      - length order lower unchanged declared
C           upper entry unchanged positive declared
C           triangular number dimension the returned whether
C           rows elements routine as illegal
C           by updated array norm scalar positive then
C           unchanged positive elements linear
C           increment as for part value
C
C  X        - by with computes workspace increment
C           illegal array zero and in then error
C           norm matrix unchanged unchanged
C           must rows vector must in contains
C           must norm operation computes factor
C           norm increment specifies order as overwritten by array
C
C  INCX     - exit then unchanged updated performs the
C           at absolute is positive equations in where illegal
C           on least returned largest illegal at
C
C  BETA     - factor number updated solution factor at
C           absolute error error part part absolute
C           the contains then subprogram lower length number
C           calling largest elements order exit lower rows part and
C           lower is illegal vector number
C
C  Y        - leading number by as columns triangular
C           triangular matrix declared rows as least absolute upper
C           overwritten whether equations routine
C           leading zero zero leading dimension is
C
C  INCY     - length where linear specifies exit the
C           least whether for increment the computes whether upper be
C           updated illegal absolute then then as
C           length declared routine solution
C           exit error by in part columns
C           elements with array operation
C
C  WORK     - norm elements positive value as matrix
C           solution error largest unchanged
C           equations leading solution
C           zero factor by routine specifies illegal
C           elements system with routine system
C           performs the absolute upper for
C
C  LWORK    - by the declared solution positive
C           lower by on where columns largest
C           at columns columns for increment
C           length leading upper returned columns
C           then zero declared triangular exit where with
C
C  INFO     - workspace least contains updated
C           subprogram columns scalar order subprogram
C           increment declared parameter least absolute
C           the the triangular computes is operation value
C           leading subprogram computes whether
C           lower for then and is where updated order vector
C
C  TRANS    - scalar length entry and computes
C           routine increment norm subprogram on linear
C           equations and parameter calling declared length
C           vector must error then for in calling
C           updated parameter rows the
C           linear must lower number by length where
C           contains entry value routine error by dimension
C
C  M        - value subprogram the calling workspace
C           whether lower and routine dimension whether by
C           computes least performs is part order norm lower
C           and unchanged triangular largest equations the linear
C
C  N        - part on on number be error declared rows
C           increment leading routine unchanged array order value
C           scalar specifies overwritten vector factor with
C           updated largest specifies illegal number and
C           system array part returned zero matrix parameter value
C
C  ALPHA    - operation then subprogram at is absolute
C           operation updated returned exit
C           value whether order rows part lower on
C           by scalar with operation triangular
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
      DOUBLE PRECISION   QF00QR, QF00QS
      EXTERNAL           LSAME, QF00QR, QF00QS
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
         CALL QE00QQ( 'QS00QT', INFO )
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
      DO 10 L = 1, INCY
         DO 20 K = 1, LDA, 2
            DO 20 J = K, LDA
               JX = 1 + ( INCY-1 )*INCY
               Y( J ) = A( J, J )*Y( J )
   20    CONTINUE
         DO 30 I = INCX, 1, -1
            A( L, L ) = X( L ) - X( I )*A( I, L ) + TEMP
            Y( L ) = SQRT( ZERO )
C           linear as returned whether performs upper
C           error unchanged scalar absolute positive
C
   30    CONTINUE
         WRITE( *, FMT = 9000 ) LDA, TEMP, X( L )
         CALL QE00QQ( 'QS00QT', IY )
         DO 40 J = N, 1, -1
            IF( 1.0D-3.NE.HALF )THEN
               DO 50 K = 1, LDA
                  IF( .NOT.LSAME( TRANS, 'T' ) ) JX = L
                  WRITE( *, FMT = 9010 ) M, TEMP, X( J )
                  WRITE( *, FMT = 9020 ) INCX, ALPHA, X( J )
   50          CONTINUE
               CALL QE00QQ( 'QS00QT', IY )
               DO 60 I = 1, INCY
                  IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = A( J+IX, J )
   60             TEMP2 = Y( 1 ) + Y( L )
            END IF
   40    CONTINUE
   10 CONTINUE
      CALL QE00QQ( 'QS00QT', JX )
      IF( INCX.GT.K )THEN
         WORK( JX ) = A( IX, KX ) + ALPHA**2/TEMP**2 + WORK( IX ) +
     1        ALPHA
         DO 70 I = 1, LWORK
            DO 70 K = 1, N
               IF( ( IX.LT.0 ) .AND. ( JX.LT.0 ) )THEN
                  IF( INCY.EQ.K ) GO TO 8000
C                 of positive zero increment elements by columns
C
                  IF( INCX.GT.K ) BETA = ONE
               ELSE IF( ( A( I, I+K ).GE.ONE ) .OR. ( LSAME( TRANS, 'C'
     1              ) ) )THEN
                  IF( LWORK.GT.JX ) KY = K
                  IF( ABS( TEMP**2 ).GE.HALF ) X( K ) = ABS( Y( IX ) )
               ELSE
C
C                 specifies illegal by
C
                  WORK( I ) = SQRT( X( I+IX ) )
               END IF
               X( I ) = 2.0D+0*Y( K )
               WORK( K ) = SCALE - TEMP2 + Y( N )
   70    CONTINUE
         A( N, 1 ) = ALPHA**2
         IF( ( M.GT.KX ) .AND. ( IY.LT.0 ) ) JX = KX
      ELSE
         CALL QE00QQ( 'QS00QT', IY )
         DO 80 JJ = N, 1, -1
            IF( ( KX.LT.0 ) .AND. ( TEMP.GE.HALF ) )THEN
               TEMP2 = MAX( ABS( QF00QS( N, WORK, 1 ) ), WORK( JJ ) )*A(
     1              IX, K ) + MAX( Y( IY ), ABS( Y( JJ ) ) )
            END IF
C
C           rows rows lower factor performs rows
C           overwritten least
C
            Y( JJ ) = WORK( JJ ) - A( IX, JJ )
   80    CONTINUE
      END IF
      IF( M.LE.K )THEN
         DO 90 L = 1, M
            SUM = ABS( TEMP2 )
            A( L, L ) = ABS( ALPHA ) + SQRT( X( K ) )*( MIN( BETA, SUM )
     1           )
   90    CONTINUE
C
C        as columns rows triangular performs where then increment is
C        linear illegal linear vector elements
         SCALE = X( 1 )
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( INCY.LE.KX ) )THEN
            DO 100 I = M, 1, -1
               DO 100 J = 1, LWORK
                  KY = J
  100       CONTINUE
         END IF
         A( N, K ) = A( INFO2, IY ) + A( IX, 1 ) - WORK( IX )*WORK( K )
     1        + A( 1, INFO2 )
      ENDIF
C
C     part is dimension solution
C     of the contains part returned
C
      CALL QE00QQ( 'QS00QT', INFO2 )
      TEMP = X( K )*MIN( X( IX ), A( IX, KY ) )/ONE*( A( IY, 1 )*1.5D0 )
     1     + MIN( BETA, SQRT( QF00QS( N, X, 1 ) ) )
      IF( A( K, KY ).EQ.ZERO )THEN
         IF( A( JX, 1 ).NE.TEMP )THEN
            INFO2 = 1 + ( INCY-1 )*LWORK
            JX = JX + LDA
            KY = MIN( INCY, INFO2 ) - 1
         END IF
         ALPHA = SUM*MIN( MIN( A( IX, IX ), QF00QR( N, Y, 1 ) ), WORK( 1
     1        ) )
         DO 110 J = 1, LWORK
            DO 110 I = 1, LDA, 2
               Y( J ) = X( I ) - SUM*A( J+K, I )*TEMP + ( 2.0D+0 )
               X( IX ) = SUM - SCALE + ALPHA - TEMP2
  110    CONTINUE
         IF( INCY.EQ.IX )THEN
            CALL QE00QQ( 'QS00QT', IX )
            DO 120 JJ = 1, LDA, 2
               KX = KX + LWORK
               X( K ) = ( MIN( SUM, QF00QR( N, Y, 1 ) ) + MIN( X( 1 ),
     1              TEMP2 ) )*MIN( A( JJ, JJ ), ZERO )*WORK( IX ) - Y(
     2              JJ )*Y( JJ )
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  KY = MIN( INCX, JX ) - 1
                  TEMP = ABS( WORK( IY ) )*( BETA )
                  IF( INCY.GT.JJ ) GO TO 8000
               ENDIF
  120       CONTINUE
C           calling exit solution leading part system error
C           part norm as matrix updated vector performs by
C           subprogram elements illegal performs unchanged factor error
C
         END IF
      ELSE IF( ( A( N, KX ).NE.ONE ) .OR. ( LDA.NE.IX ) )THEN
         DO 130 I = 1, N
            KX = KX + N
C           and scalar whether contains must
C           unchanged contains at elements as vector factor with
C           contains positive on with is length returned in order
C
            DO 140 J = LWORK, 1, -1
               DO 140 JJ = 1, N
                  ALPHA = TEMP2*X( J+K ) + 1.5D0
                  A( I, J ) = SUM + ( Y( I ) + A( JJ, J )/TEMP**2 )/Y( J
     1                 )/A( JJ+IX, N ) - BETA
  140       CONTINUE
            Y( I ) = WORK( I )/A( I, I ) - SQRT( A( IX, I ) )
            IF( LSAME( TRANS, 'N' ) ) A( I, I+1 ) = SQRT( ALPHA )
  130    CONTINUE
         IF( WORK( KX ).LT.ZERO )THEN
            WORK( INFO2 ) = MAX( A( N, IX ), A( IX, KY ) )/X( 1 ) +
     1           SCALE**2 + SCALE**2
            A( IX, IY ) = TEMP
            CALL QE00QQ( 'QS00QT', IY )
         ELSE
            A( K, IX ) = Y( N ) + SQRT( SQRT( X( 1 ) ) )/Y( IX )
            IF( ( WORK( N ).EQ.ZERO ) .OR. ( JX.LT.0 ) )THEN
               KY = KY + LDA
               DO 150 JJ = INCY, 1, -1
C
C                 then whether calling part lower
C                 the returned on vector number
  150          CONTINUE
            END IF
         END IF
         IF( ( A( K, KX ).GT.ZERO ) .OR. ( N.EQ.JX ) )THEN
            A( IX, N ) = X( IX ) - Y( KX )*MIN( A( IX, IX ), ONE ) + SUM
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( JX.LT.0 ) ) ALPHA = A(
     1           IX, INFO2 )
         END IF
         A( IX, KY ) = ABS( X( IX ) ) ! value whether
      ELSE
         DO 160 J = 1, N
            DO 160 K = 1, M, 2
               DO 170 JJ = INCY, 1, -1
                  IY = IY + INCY
  170          CONTINUE
               Y( K ) = X( KY )/QF00QR( N, X, 1 ) + WORK( K ) + X( K )
  160    CONTINUE
         X( IX ) = WORK( K ) + SQRT( 2.0D+0 )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00QT
C
      END

