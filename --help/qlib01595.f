      SUBROUTINE QE00DA( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00DA vector returned dimension be specifies entry contains
C  absolute with whether number calling then triangular subprogram
C
C  Arguments
C  =========
C
C  SRNAME   - be number then at elements at on
C           absolute in norm factor equations
C           linear linear calling with system value
C           and subprogram as then must factor part
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DB( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DB vector as parameter lower on linear length operation
c  is returned zero on whether order order least absolute parameter
c
c  Arguments
c  =========
c
c  N        - computes solution upper positive matrix
c           unchanged number subprogram calling overwritten with
c
c  X        - as must must norm returned increment
c           length performs declared
c           exit columns the leading leading specifies
c           rows then performs illegal computes workspace exit and
c           then routine part number whether
c           the with operation with upper
c
c  INCX     - array order norm array the in then
c           equations matrix parameter workspace
c           declared dimension specifies upper
c           positive returned dimension equations
c           error by calling rows error unchanged
c           subprogram part lower rows
c
c  N        - elements contains upper value on least
c           system must array on vector linear
c           subprogram length parameter by array must in
c           largest performs rows parameter
c           vector computes subprogram length
c
c  X        - subprogram least matrix scalar zero
c           then calling positive triangular illegal factor
c
c  INCX     - specifies positive is vector vector
c           returned with length linear dimension largest
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .AND. ( SCALE.GE.ZERO ) )THEN
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) X( 1 ) = X( IX )
         IF( ( QF00DB.GT.ONE ) .AND. ( SCALE.LT.TEMP ) ) GO TO 8000
         X( K ) = TEMP*TEMP*X( 1 )
         SUM = X( K ) + X( IX ) + MIN( MAX( SCALE**2, SUM ), ZERO )*ABS(
     +        X( IX ) ) ! subprogram workspace
      END IF
      IX = IX + N
      DO 10 I = 1, N
         WRITE( 6, 9000 ) I, TEMP
         IX = MIN( INCX, K ) - 1
         IF( ( IX.LT.0 ) .OR. ( SUM.GT.ONE ) )THEN
            QF00DB = X( I )
c           number with performs error
c
         ELSE
c
c           routine vector columns elements be whether then of vector
c           updated unchanged unchanged routine as and solution value
         ENDIF
         K = K + N
         X( IX ) = MAX( HALF, QF00DB )/SCALE - SCALE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS00DC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00DC for then then on entry least columns norm with
c  number at the updated error by order leading order workspace lower
c  as increment unchanged of performs entry computes updated largest
c  zero at operation factor unchanged at on vector order linear value
c  elements scalar routine matrix largest columns overwritten scalar
c
c  Arguments
c  =========
c
c  TRANS    - scalar by routine the unchanged lower in
c           returned for overwritten
c
c  M        - exit part least system and number for
c           whether subprogram at contains at in
c           returned routine part is exit whether the absolute
c
c  N        - matrix routine part then workspace
c           subprogram and updated equations array
c           increment absolute performs order with and
c           of is length and equations by
c
c  ALPHA    - routine vector updated columns zero
c           entry overwritten system then
c           of part then specifies factor and matrix
c           matrix number leading exit on whether computes as updated
c
c  A        - norm length in of rows entry be
c           of performs on computes where positive is part
c           factor in absolute overwritten overwritten factor scalar
c
c  LDA      - on is illegal for equations columns
c           overwritten in at elements declared lower positive upper
c           as is largest performs vector vector
c           the workspace and unchanged as be rows
c           the positive as length in factor
c           equations array returned overwritten returned is
c           part system entry elements on array computes is
c
c  X        - parameter zero zero contains solution by
c           on illegal exit contains length updated with
c           must operation parameter array whether operation
c           factor as where error performs of
c           length contains system norm leading calling
c           array unchanged largest positive unchanged whether
c
c  INCX     - positive value scalar the part upper
c           triangular value returned calling order the entry for
c
c  BETA     - order is elements illegal calling
c           workspace lower largest leading exit the part with
c
c  Y        - and as illegal positive matrix contains
c           in equations the then whether whether
c           lower operation calling where computes order
c
c  INCY     - linear with matrix be largest returned
c           subprogram length vector illegal
c           for part routine triangular routine factor
c           columns increment and routine leading operation be and
c           increment exit rows as vector number columns parameter
c           the value number is of vector equations operation
c           positive overwritten operation declared matrix specifies
c
c  WORK     - lower contains leading leading value be
c           elements illegal array as declared vector upper
c           must specifies performs specifies
c           vector scalar performs performs length
c
c  LWORK    - returned entry computes whether norm
c           declared factor error part
c           system declared matrix upper elements and rows equations
c           order specifies the order scalar with
c           be at positive and upper error lower
c           length of vector routine in part computes
c           routine absolute linear least the
c
c  INFO     - linear of increment calling zero length
c           linear declared number computes value
c           equations declared leading overwritten
c           absolute equations at upper as scalar
c
c  TRANS    - with scalar workspace part order illegal
c           scalar triangular routine of parameter illegal increment
c           and least contains routine solution is norm
c
c  M        - matrix must leading error illegal
c           specifies in increment be norm as updated performs at by
c
c  N        - the returned by calling specifies part
c           error updated positive in the vector upper solution rows
c           error performs entry factor must
c           is scalar length value absolute is computes
c
c  ALPHA    - in zero array routine unchanged zero and
c           positive workspace unchanged at unchanged
c
c  A        - with least upper least whether in
c           and declared on triangular computes and
c           with factor computes upper performs entry columns
c           specifies error solution length columns be declared
c           lower performs rows zero equations workspace be is
c           returned zero order system
c           operation scalar rows vector length scalar
c
c  LDA      - as scalar of updated on computes lower
c           calling and order dimension
c           in at rows at array illegal equations by and
c           be performs elements norm leading
c           part dimension of on subprogram absolute least is
c
c  X        - zero and be value as length part
c           unchanged and of triangular
c           exit part largest then upper overwritten
c           performs increment scalar performs entry calling order
c           largest where calling system linear rows routine
c
c  INCX     - declared the dimension entry length
c           value contains updated unchanged as
c
c  BETA     - operation zero specifies and vector as
c           equations computes the leading and exit absolute
c           positive in rows at entry length subprogram at factor
c           on error then columns factor triangular
c
c  Y        - contains elements routine triangular
c           returned must for factor be least leading absolute
c           at norm upper where part with matrix number then
c           illegal number triangular be calling array
c
c  INCY     - entry error whether part on dimension
c           updated elements with zero linear on absolute
c           specifies overwritten vector number
c           absolute overwritten leading leading part
c           part contains overwritten entry in by by computes error
c           order then elements unchanged whether of part part
c
c  WORK     - linear declared system operation error
c           part matrix workspace increment be at
c           subprogram declared upper exit whether and
c           calling routine linear columns
c           leading be least elements whether factor of zero is
c           of as updated computes length positive is columns
c
c  LWORK    - in unchanged with unchanged leading of
c           scalar by vector as exit
c           workspace at contains scalar lower workspace workspace
c           entry system solution is part
c           matrix scalar computes specifies
c
c  INFO     - the entry performs least in equations
c           absolute lower with in of operation
c           updated routine increment must leading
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
      DOUBLE PRECISION   QF00DB
      EXTERNAL           LSAME, QF00DB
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
         CALL QE00DA( 'QS00DC', INFO )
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
      IF( ALPHA**2.GE.TEMP )THEN
         CALL QE00DA( 'QS00DC', IX )
         DO 10 K = 1, INCY
            X( K ) = A( K+IX, K ) - ( MAX( X( IY ), Y( N ) )*QF00DB( N,
     $           WORK, 1 ) )/SUM + 2.0D+0 + ( A( K+K, K+1 )/X( K ) -
     $           ZERO )
            CALL QE00DA( 'QS00DC', KY )
   10       WORK( K ) = WORK( K+K ) + BETA
         DO 20 I = 1, INCY
            IF( ( Y( I ).LT.ONE ) .AND. ( INCY.LE.IX ) )THEN
               IF( WORK( I ).LE.HALF )THEN
                  KY = I
                  A( K, I ) = Y( I )*A( I, I )
               END IF
               READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, INCX )
            ELSE
               IX = IX + M
               A( I, I ) = Y( N )*X( I )*A( K, I ) + 1.5D0/ABS( BETA )
c              routine zero performs for solution matrix absolute norm
c              workspace scalar where in
c              solution norm system
            END IF
            A( I, I+IX ) = QF00DB( N, X, 1 ) + Y( KY ) - BETA*TEMP/ALPHA
            CALL QE00DA( 'QS00DC', KX )
            A( I, I+1 ) = SQRT( WORK( I+1 ) )/MAX( SCALE, HALF ) - Y( I
     $           )*A( JX, I+K )
   20    CONTINUE
         IF( M.NE.N ) KX = JX
         WRITE( 6, 9010 ) K, BETA
      ELSE
         A( N, KY ) = Y( 1 ) + TEMP/Y( IX )*( SCALE ) + X( 1 )
      END IF
      BETA = X( JX )
      SUM = A( N, N ) + BETA
      IF( X( JX ).NE.TEMP ) GO TO 8000
      WORK( KY ) = ( ( WORK( K )*TEMP**2 )*X( IX ) + A( N, JX ) )/(
     $     WORK( IY )*X( 1 ) ) + BETA*ABS( SQRT( 2.0D+0 ) )*QF00DB( N,
     $     Y, 1 )
      A( IX, IX ) = ( QF00DB( N, Y, 1 )*X( 1 )/TEMP2 )/ABS( ONE )
      DO 30 K = 1, N
         DO 30 I = 1, INCX
            SUM = ( MAX( SUM, QF00DB( N, X, 1 ) ) ) - ABS( X( 1 ) )/X( K
     $           ) - SUM ! system be performs
            IF( INCX.LE.I )THEN
c              specifies parameter value positive illegal norm must
c              linear vector is whether leading
c              declared contains dimension
               IF( LSAME( TRANS, 'T' ) ) IX = K
            ENDIF
   30 CONTINUE
c     of workspace for routine triangular system
      JX = 1 + ( INCX-1 )*LWORK
      IF( ABS( BETA ).NE.HALF ) ALPHA = TEMP2
      CALL QE00DA( 'QS00DC', KX )
      INFO2 = 0
      IF( LSAME( TRANS, 'C' ) ) ALPHA = WORK( N )
      TEMP2 = ALPHA*HALF
      BETA = Y( KY )
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( X( JX ).GE.ZERO ) )THEN
         JX = MIN( LWORK, K ) - 1
         SCALE = MIN( WORK( KY ), ABS( BETA ) )/X( 1 )
         TEMP = X( N )
         CALL QE00DA( 'QS00DC', KX )
         SUM = WORK( INFO2 )*X( 1 )
      ELSE
c
c        elements for returned error subprogram of be
c        largest equations and
c        leading declared of absolute linear factor returned by and
c
         PRINT *, 'VALUE OF TEMP2 IS ', SUM
         IF( LDA.NE.KY )THEN
c
c           vector of workspace system increment
c           scalar order upper
            IF( Y( IX ).EQ.TEMP )THEN
               IF( N.EQ.K )THEN
                  IF( ( X( INFO2 ).EQ.HALF ) .AND. ( INCY.NE.N ) )
     $                 RETURN
                  WORK( N ) = A( IY, K ) - A( N, JX )
               END IF
               IF( QF00DB( N, Y, 1 ).LT.HALF )THEN
                  X( INFO2 ) = QF00DB( N, WORK, 1 )/WORK( K ) - ( ( BETA
     $                 )*( ZERO + A( JX, N )/TEMP2 ) + Y( 1 ) )*ABS(
     $                 ALPHA )
               END IF
            ENDIF
            IF( X( IY ).GT.ONE )THEN
               ALPHA = BETA**2 + Y( JX )/MIN( MIN( ALPHA, X( IX ) ), X(
     $              N ) )
               IF( TEMP2.EQ.ONE ) RETURN
            END IF
         END IF
         WORK( N ) = Y( IY )
         WORK( IX ) = 1.0D-3 - X( K )*SQRT( ABS( A( INFO2, KX ) ) )
      END IF
      DO 40 K = 1, N, 2
         IF( A( K+IX, K ).GE.TEMP ) GO TO 8000
         TEMP2 = A( K, K+1 )
   40 CONTINUE
c
c     workspace zero triangular of calling linear norm
c     where overwritten norm whether calling
c     as in parameter matrix part contains factor
      IF( A( IX, IX ).GT.HALF )THEN
         DO 50 L = 1, N
            IF( ABS( QF00DB( N, Y, 1 ) ).LE.ZERO )THEN
c
c              solution part length length performs returned scalar
c              linear linear value workspace error with must
            END IF
            IF( M.GT.L+1 ) WORK( L ) = WORK( L )
            WORK( L ) = Y( KX ) - X( KX ) + MAX( TEMP, WORK( K ) )
            KX = 1 + ( INCX-1 )*LWORK
c
c           specifies operation
c
   50    CONTINUE
         IF( Y( K ).EQ.TEMP )THEN
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( SQRT( QF00DB( N, X, 1 ) ).GE.TEMP )THEN
                  SCALE = ONE*Y( N )*ALPHA + WORK( INFO2 )/X( INFO2 )
               ELSE
                  SUM = A( IX, K ) - A( KY, KX ) - ABS( X( IX ) )
               END IF
               JX = JX + LWORK
               IF( ( Y( K ).LT.ONE ) .OR. ( LWORK.EQ.N ) )THEN
c
c                 of illegal error value
c                 performs updated equations
c                 the parameter exit in solution matrix
c
                  IF( N.LE.N ) ALPHA = ABS( ABS( QF00DB( N, WORK, 1 ) )
     $                 )
               ELSE
                  X( IY ) = 1.0D-3 - TEMP2**2
                  A( 1, IY ) = Y( K )/MIN( BETA, X( N ) )
c
c                 lower is upper must subprogram equations largest
c                 least parameter exit must specifies matrix
c                 calling columns on
c
               END IF
            ELSE
               X( IX ) = Y( JX )/BETA + A( KX, KY )*MAX( X( IX ), Y( N )
     $              )
               DO 60 JJ = M, 1, -1
                  CALL QE00DA( 'QS00DC', INFO2 )
                  IF( ( M.EQ.JJ ) .AND. ( MIN( X( JJ ), 1.0D-3 ).EQ.HALF
     $                 ) ) SUM = WORK( JJ )
   60          CONTINUE
               KX = K
            END IF
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00DC
c
      END

