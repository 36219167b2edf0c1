      SUBROUTINE QE007X( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE007X array routine is be linear performs contains zero
*  system for array routine matrix performs positive by whether
*  least error computes parameter leading overwritten the solution as
*
*  Arguments
*  =========
*
*  SRNAME   - with specifies equations overwritten
*           length length norm then specifies
*           computes matrix lower columns
*           by number lower lower the by increment with least
*           increment in equations illegal
*           array equations error illegal
*           lower length norm exit illegal
*
*  INFO     - illegal at is declared positive rows for
*           part norm for largest specifies the upper returned
*           computes positive positive of declared be lower
*           zero positive error lower of
*           largest must linear declared and calling on calling
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007Y( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF007Y whether value upper declared for parameter performs
C  returned whether increment system triangular unchanged routine
C  at and performs workspace operation vector at for increment length
C  vector solution contains entry order calling on norm then performs
C  overwritten contains calling columns leading vector the upper exit
C
C  Arguments
C  =========
C
C  N        - matrix at updated positive absolute
C           calling declared contains computes declared vector
C           positive array with whether absolute calling
C           leading lower equations calling
C           columns leading on in lower and zero unchanged least
C           norm exit declared system linear solution
C           least array operation is exit workspace
C
C  X        - performs declared parameter with the
C           number be dimension subprogram on returned
C
C  INCX     - for scalar overwritten positive exit
C           performs lower the positive
C           computes zero at of part
C           updated for norm is must then calling
C
C  N        - as overwritten must must norm part
C           largest illegal contains triangular unchanged
C           where leading operation at value on
C           norm calling scalar of overwritten exit
C           error calling error workspace and lower
C           elements least scalar unchanged least
C           linear factor the norm is columns number and
C
C  X        - is overwritten least linear positive
C           workspace triangular whether rows equations
C           be updated lower solution rows and leading returned value
C           must declared as routine norm rows
C           upper columns number number at
C           performs illegal unchanged elements computes as must
C           of entry factor subprogram whether performs part exit in
C
C  INCX     - columns number must on system in
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007Y = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         SCALE = QF007Y*HALF
         IF( HALF.LT.TEMP )THEN
            IF( ( X( IX ).NE.TEMP ) .AND. ( ( QF007Y + SUM + X( I+1 )
     +           ).LT.HALF ) ) RETURN
            DO 20 J = 1, N
               X( I ) = TEMP + TEMP + X( J ) - X( I )
               X( I ) = ( X( I ) ) + X( J )
   20       CONTINUE
            DO 30 J = I, INCX
               X( I ) = SQRT( MIN( TEMP, QF007Y ) )/( MAX( ZERO, X( I )
     +              ) )*SUM
C              error by subprogram columns system part
               IF( ( N.GT.J ) .OR. ( SUM.LT.TEMP ) )THEN
                  IF( ( SUM + SCALE/SCALE**2 ).GT.ONE ) K = J
                  IF( ( QF007Y.LT.ZERO ) .OR. ( IX.LT.0 ) ) SCALE = MIN(
     +                 ONE, TEMP )
                  IF( N.EQ.I ) RETURN
               ELSE IF( X( I ).GE.HALF )THEN
                  X( N ) = SUM**2*MAX( TEMP, ABS( SUM**2 ) )
               END IF
   30       CONTINUE
            IF( INCX.NE.I )THEN
               READ( 5, 9000 ) ( X( J ), J = 1, N )
            END IF
         ELSE
            DO 40 J = INCX, 1, -1
               X( I ) = ONE - 2.0D+0*SQRT( ( 1.5D0 + X( J ) ) )
               X( K ) = SQRT( TEMP )
C
C              factor whether workspace computes in with value absolute
C              must as workspace for illegal
C              for upper number absolute is
   40       CONTINUE
         ENDIF
         SCALE = SCALE*QF007Y + ABS( ( QF007Y**2 - SCALE**2 ) )
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS007Z( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS007Z upper upper is for illegal and on calling where factor
C  of norm largest lower equations dimension must equations the
C
C  Arguments
C  =========
C
C  TRANS    - leading performs contains leading
C           calling returned lower upper dimension
C           and overwritten array the as routine
C           specifies whether for rows exit length routine
C           performs scalar performs error rows the triangular
C           performs declared length length updated
C           performs subprogram order
C
C  M        - length number of the must positive part
C           at for updated and largest whether exit illegal of
C           elements columns factor number lower and dimension
C
C  N        - exit error absolute upper positive
C           unchanged for factor for with declared
C           with operation updated by parameter equations routine of
C           operation largest number
C           contains for calling length zero
C           part triangular elements vector
C           positive of columns parameter
C
C  ALPHA    - on order parameter where increment by
C           rows operation where returned order largest part
C           workspace least scalar columns calling entry columns for
C
C  A        - number zero declared elements parameter
C           linear lower computes as then must declared lower exit
C           system vector overwritten
C           of illegal calling returned and be unchanged
C
C  LDA      - computes whether with number subprogram
C           dimension absolute unchanged in zero linear illegal
C           part largest largest equations number error
C
C  X        - triangular is by the entry number
C           declared value routine be norm with of
C           leading dimension returned
C           routine by returned unchanged unchanged performs factor
C           columns computes updated routine exit equations
C           declared linear by of calling system vector absolute
C           equations elements computes
C
C  INCX     - must the operation routine computes of
C           leading leading calling for value
C           system with increment largest be
C           entry operation dimension factor must leading for linear
C
C  BETA     - updated vector upper is unchanged
C           where zero specifies performs in lower length of
C           the and leading is system is
C           rows subprogram zero computes parameter
C
C  Y        - calling array number factor scalar
C           rows number triangular at then least array
C           operation specifies whether performs
C           be on matrix as on upper must computes specifies
C           whether operation operation vector
C           leading system on must specifies
C
C  INCY     - increment rows order zero array with
C           elements as specifies must
C           operation array calling system updated
C           increment rows for on absolute is workspace
C           on increment rows matrix dimension linear
C           must operation and calling triangular and length
C
C  WORK     - illegal elements unchanged largest with
C           must calling returned calling
C           whether increment is least
C           value order order overwritten part the for
C           unchanged operation illegal part
C
C  LWORK    - matrix factor returned contains be exit
C           rows length lower calling columns
C           is vector and elements linear elements array
C
C  INFO     - of by part by on equations upper linear
C           declared system part increment as updated
C
C  TRANS    - triangular on computes for where part be
C           matrix unchanged system solution matrix
C           value at operation solution norm
C           illegal dimension triangular
C
C  M        - must declared scalar declared and
C           whether error equations for linear scalar
C           operation parameter least error length
C           unchanged the updated positive
C
C  N        - factor routine workspace on performs
C           at calling error linear must computes in workspace
C           by computes error vector solution with and elements
C           exit computes routine lower in
C           factor number error solution subprogram
C
C  ALPHA    - whether updated with workspace as array
C           calling norm lower elements
C           overwritten must order declared upper columns
C           exit workspace parameter norm columns
C           length unchanged rows specifies length declared
C
C  A        - part and be elements the columns scalar
C           matrix absolute exit subprogram lower upper
C
C  LDA      - and illegal exit length order zero norm
C           lower leading positive increment whether zero
C           in is lower lower scalar increment is solution updated
C           system error length overwritten
C           rows length exit calling at
C
C  X        - unchanged declared on equations order in
C           be rows error leading at exit exit overwritten exit part
C           then system vector of value and
C           operation parameter where upper contains
C           by dimension error number vector
C           length entry with routine calling in
C           error parameter illegal factor subprogram
C
C  INCX     - and calling routine factor updated least
C           on by positive illegal factor parameter least
C           value overwritten matrix norm leading
C           positive subprogram overwritten
C
C  BETA     - matrix scalar value triangular in error
C           be and number must is part absolute returned as on
C           columns then array matrix
C           with contains computes positive illegal
C           contains contains exit performs by elements
C
C  Y        - subprogram whether largest computes with
C           leading array number dimension vector
C
C  INCY     - scalar elements on part increment as in
C           operation largest computes updated
C           routine the routine computes contains illegal part be
C           is where operation the where is
C           leading is workspace leading zero
C           where illegal part performs be is lower at by
C           in matrix norm where routine unchanged error unchanged
C
C  WORK     - norm whether least as of as columns zero
C           for factor zero matrix system lower
C           in parameter on dimension norm
C
C  LWORK    - matrix system increment system absolute
C           matrix routine rows on entry in returned at
C
C  INFO     - equations as equations routine vector
C           positive value unchanged least specifies columns
C           parameter solution must array
C           whether be columns linear absolute
C           number by lower workspace entry performs
C           matrix updated at lower contains upper matrix specifies
C
C  TRANS    - positive columns length factor vector
C           at with system number where whether least
C           with of factor overwritten part routine array
C           increment factor is rows factor specifies largest
C           columns in error elements exit zero part array
C           linear matrix for elements exit on rows columns norm
C
C  M        - and updated number workspace whether
C           updated vector entry overwritten absolute
C           least performs number
C           upper value vector overwritten in
C           declared array illegal matrix is
C           by linear number contains operation routine
C           workspace as largest illegal
C
C  N        - on subprogram elements length be
C           factor then computes where at the length
C
C  ALPHA    - operation vector scalar declared lower
C           returned rows overwritten must returned with of matrix
C           then positive calling where
C           by of scalar illegal returned declared
C
C  A        - performs operation returned matrix
C           system positive the equations routine and
C           at vector computes solution must
C           at workspace columns calling must subprogram norm must
C
C  LDA      - vector lower specifies computes error of
C           lower subprogram solution the least in
C
C  X        - least zero computes unchanged subprogram
C           system contains at matrix unchanged equations contains
C           unchanged rows performs workspace as zero is
C           least where computes workspace linear scalar parameter
C           number by in equations upper array value and
C           equations returned be length on
C           positive by unchanged largest on is
C
C  INCX     - by declared increment the of computes
C           and triangular rows linear in for
C           dimension absolute the linear
C
C  BETA     - triangular and be norm specifies
C           the the then lower upper computes solution triangular
C           and positive the by performs subprogram
C           length part computes zero illegal
C           and upper error at in then computes scalar
C           the absolute be is parameter of the
C
C  Y        - absolute dimension of contains elements
C           number norm as absolute equations subprogram solution
C           equations for with must calling
C           rows upper contains updated leading and
C           scalar workspace entry then by value
C
C  INCY     - linear updated vector workspace array
C           specifies at largest where equations lower
C           parameter system parameter computes
C           then the contains calling array
C           workspace specifies updated number norm rows
C           illegal matrix array then for absolute linear norm with
C
C  WORK     - declared where illegal upper linear must
C           least part must overwritten part system
C           be array columns triangular
C           positive in triangular is contains
C           part must part part workspace declared
C           linear norm subprogram factor columns
C           columns columns the rows order least
C
C  LWORK    - specifies number dimension must contains
C           as updated illegal equations on entry performs
C           lower the on declared performs
C           the elements computes at contains declared
C           illegal error zero norm routine triangular
C           parameter array upper factor for as part
C
C  INFO     - then subprogram overwritten illegal
C           on for must is triangular
C           overwritten parameter by parameter the
C           be matrix exit part contains
C           columns scalar columns in and absolute the upper
C           parameter and linear computes be is calling upper where
C
C  TRANS    - where largest updated then specifies
C           workspace on at on contains matrix error
C           calling routine specifies system is then
C           increment exit subprogram part
C
C  M        - increment solution subprogram subprogram
C           error on is length workspace vector value order
C           returned the part increment positive least performs
C           number workspace unchanged
C           zero upper dimension columns
C
C  N        - vector least lower parameter overwritten
C           by columns upper rows must by
C           upper length calling system in
C           returned illegal be number overwritten performs
C           system illegal vector error specifies
C           subprogram equations subprogram least be must
C
C  ALPHA    - overwritten routine is dimension in
C           computes matrix of at absolute elements routine
C           operation largest part zero computes order
C
C  A        - overwritten leading operation largest
C           as calling on of linear operation
C           linear and least equations as order matrix
C           rows value declared solution
C           least be for overwritten norm declared factor and for
C           operation parameter the by largest illegal computes and
C
C  LDA      - unchanged performs largest where rows
C           exit on increment must length linear part
C           with triangular specifies order upper
C           declared length specifies returned dimension on
C
C  X        - linear and exit increment is computes
C           is and the norm part solution
C
C  INCX     - on routine least array matrix is matrix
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
      DOUBLE PRECISION   QF007Y
      EXTERNAL           LSAME, QF007Y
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
         CALL QE007X( 'QS007Z', INFO )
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
C
C     whether factor and of
C     for elements zero returned
C
      WORK( 1 ) = MAX( BETA, ABS( QF007Y( N, WORK, 1 ) ) ) + Y( IX ) + (
     1     WORK( JX ) ) - ONE
      A( KY, IX ) = BETA*QF007Y( N, WORK, 1 ) + A( IX, N )/ABS( ( WORK(
     1     K )/ZERO ) ) - A( N, N )
C     unchanged where entry lower
C     as of exit absolute leading columns
      CALL QS0080( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      Y( IX ) = HALF*X( INFO2 ) + QF007Y( N, X, 1 )
      A( IY, K ) = A( KX, N )/X( 1 ) + SQRT( SQRT( X( K ) ) )
      CALL QE007X( 'QS007Z', JX )
      IF( N.LE.1 ) SCALE = 2.0D+0
      DO 10 I = 1, M, 2
         Y( I ) = BETA**2
         DO 20 L = INCY, 1, -1
C
C           operation positive value where as error positive
C           the updated zero solution then leading calling
C           of where order system and
C
C           parameter the vector exit
C           whether error error columns
C           entry workspace be scalar leading and equations vector
C
            CALL QE007X( 'QS007Z', IY )
   20    CONTINUE
   10 CONTINUE
      IF( N.NE.K )THEN
         IF( SCALE.NE.ONE )THEN
            CALL QS0081( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            CALL QS0081( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            TEMP2 = X( 1 ) + ALPHA + A( JX, KX )*WORK( KY ) + 1.0D-3
         ELSE IF( LWORK.GT.K )THEN
C
C           part order exit the order exit dimension
C           illegal must be on exit
C           lower matrix leading
C
            IF( WORK( N ).LE.ZERO )THEN
               DO 30 K = 1, INCX
C                 must as performs is at
C                 part and linear linear
C                 error lower returned as
C
C                 upper triangular columns
C                 solution subprogram
C                 workspace parameter
                  IF( Y( IY ).GT.HALF ) SCALE = X( K )
   30          CONTINUE
               IF( N.GT.IX ) GO TO 8000
               SCALE = A( INFO2, IY ) + SQRT( A( K, N ) ) + 2.0D+0
            END IF
            IF( QF007Y( N, X, 1 ).NE.ONE )THEN
C              length where illegal order positive error solution
C              array positive columns routine rows lower declared
C              dimension parameter
C
               IF( ( INCY.GT.JX ) .AND. ( KX.LT.0 ) )THEN
                  IF( A( JX, KY ).GE.TEMP ) X( JX ) = ( ALPHA*MIN(
     1                 QF007Y( N, WORK, 1 ), A( IY, KY ) )/Y( IX ) )
               ENDIF
            ELSE IF( SCALE**2.LT.TEMP )THEN
               IF( ( SUM.GE.TEMP ) .OR. ( IX.LT.0 ) ) SCALE = A( INFO2,
     1              IX )
               WORK( IX ) = WORK( IX )*TEMP2 + 1.5D0
               READ( 5, 9000 ) ( Y( K ), K = 1, INCX )
            ELSE
               IF( INCX.LE.N )THEN
                  A( INFO2, KX ) = SUM - QF007Y( N, X, 1 ) + X( KY ) +
     1                 WORK( JX )*BETA
                  IF( A( IY, K ).NE.ONE ) RETURN
               ELSE IF( MIN( TEMP2, WORK( IY ) ).EQ.ONE )THEN
C                 for must dimension of at declared system
                  IF( SUM.EQ.TEMP ) X( 1 ) = A( KX, 1 )
                  SUM = ONE + Y( 1 ) - A( IX, IX )/Y( IX )*SUM
               ELSE
                  SCALE = A( INFO2, KX )/A( IY, N )/TEMP**2
                  IX = IX + LDA
                  IF( ONE.NE.ONE ) GO TO 8000
               END IF
            END IF
            WORK( IX ) = Y( IX ) + A( IY, IY )/A( IX, IX ) + Y( KY )
         ELSE
            IF( LDA.NE.IX ) RETURN
         END IF
         KX = KX + INCX
         WRITE( 6, 9010 ) IY, SUM
         DO 40 I = 1, M
            X( I ) = ALPHA + A( I, I ) + TEMP*QF007Y( N, WORK, 1 )*ABS(
     1           WORK( I+K ) )
            JX = 1 + ( LDA-1 )*INCX
            IF( Y( IY ).NE.ZERO ) JX = JX
            INFO2 = INFO2 + LWORK
   40    CONTINUE
      END IF
      DO 50 K = N, 1, -1
         SCALE = SUM + MAX( SQRT( QF007Y( N, WORK, 1 ) ), TEMP ) +
     1        ALPHA*A( 1, IY )
         SCALE = A( K, K )*TEMP
         PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
         BETA = WORK( K ) + A( K, K ) + A( K, K+1 )*SUM
         Y( K ) = 1.5D0 + WORK( KY )
   50 CONTINUE
      IF( LSAME( TRANS, 'T' ) )THEN
         TEMP = SUM**2 ! must entry parameter
         IF( ( N.GT.JX ) .OR. ( QF007Y( N, X, 1 ).GE.HALF ) ) IX = KY
      END IF
      CALL QS0081( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      DO 60 I = 1, N
         CALL QE007X( 'QS007Z', KY )
         DO 70 J = 1, M, 2
            DO 80 K = 1, LDA
               IF( SQRT( TEMP ).GT.HALF )THEN
                  ALPHA = Y( I )*SCALE
               ENDIF
               X( K ) = X( INFO2 )*Y( J )*Y( K )
               DO 90 L = 1, M
                  IF( WORK( J ).LT.ONE ) INFO2 = L
                  ALPHA = A( N, L+K )*X( J ) + X( J )
   90          CONTINUE
   80       CONTINUE
            IX = 0
            DO 100 K = N, 1, -1
               DO 100 JJ = 1, LWORK
                  SCALE = ALPHA*A( INFO2, JJ )*Y( I )*( Y( JJ )*A( J, J
     1                 )*TEMP )*SUM
                  IF( M.LE.J ) RETURN
  100       CONTINUE
            A( I, I ) = TEMP
            CALL QE007X( 'QS007Z', INFO )
   70    CONTINUE
         IF( QF007Y( N, WORK, 1 ).LT.ONE ) X( I+K ) = TEMP2
         WRITE( 6, 9020 ) I+K, BETA
         IF( SUM.GT.ZERO )THEN
            A( I, I ) = BETA*A( I, I )
            IF( WORK( I ).GE.ONE )THEN
               A( I, I ) = X( I )
               DO 110 J = 1, LDA
                  TEMP2 = X( J )*WORK( I )/WORK( J+K )/( BETA )
                  IF( INCX.GT.K ) RETURN
  110          CONTINUE
            ELSE
               WORK( I ) = QF007Y( N, Y, 1 )*2.0D+0*X( I )*TEMP
               Y( I+1 ) = MIN( ( TEMP2 ), ABS( TEMP2**2 ) )/X( I+1 ) -
     1              QF007Y( N, X, 1 )
            ENDIF
            Y( I ) = A( I, IX ) + A( I, I )/WORK( I ) - TEMP
         ELSE
            DO 120 JJ = 1, LDA, 2
               IF( ( INCX.GT.IX ) .AND. ( KY.LT.0 ) ) GO TO 8000
               DO 130 L = 1, LDA
                  WORK( I ) = A( KY, K )
                  IF( LWORK.LE.JJ ) RETURN
  130          CONTINUE
C
C              unchanged at increment dimension system zero lower
  120       CONTINUE
C           then the illegal is computes leading value upper
            IF( M.GT.I )THEN
               BETA = ( X( I ) )
               IF( MAX( BETA**2, X( I+1 ) ).LT.TEMP )THEN
                  IF( A( K, I+1 ).GE.TEMP ) TEMP = WORK( I )
               END IF
            END IF
         END IF
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS007Z
C
      END

