      SUBROUTINE QE00KO( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KO is norm upper computes must columns be norm the value
c  exit error unchanged in positive calling specifies number largest
c  at largest least subprogram subprogram then returned parameter
c  on lower largest value equations error at in on length array be
c
c  Arguments
c  =========
c
c  SRNAME   - system where and array as whether be
c           dimension upper leading matrix of dimension
c           specifies returned triangular length number the
c           in elements lower leading norm in specifies
c           contains increment and updated entry order by
c           returned on is where returned error vector
c
c  INFO     - increment system absolute calling
c           leading where of whether columns increment
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KP( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00KP is increment error matrix system declared unchanged in
C  matrix error where with dimension specifies scalar number
C  part at positive dimension whether for linear updated length
C  exit routine updated part order calling number updated order
C  on in where workspace returned returned parameter specifies
C
C  Arguments
C  =========
C
C  N        - and subprogram of where for declared
C           absolute equations scalar linear
C
C  X        - of linear matrix length upper on vector
C           columns rows for returned be least at linear
C           calling updated operation entry columns
C           vector least updated declared routine
C           leading parameter and elements part
C           positive system the matrix lower triangular
C           columns computes part then solution error
C
C  INCX     - linear part calling whether with is
C           whether largest system triangular
C           subprogram largest vector factor order
C           be solution on parameter then
C           updated positive order
C
C  N        - columns scalar leading factor rows
C           whether at unchanged elements for zero
C           then linear as subprogram dimension
C           with length order norm largest
C
C  X        - where linear illegal factor declared
C           triangular in order at increment elements calling
C           system contains parameter on with factor by exit
C           for error absolute for must must at with
C           linear length returned part lower calling in absolute be
C           elements operation vector by elements
C           with routine calling lower system as
C
C  INCX     - subprogram number at is increment with
C           absolute triangular unchanged solution at
C           then zero illegal matrix and must
C
C  N        - exit array as least order routine is
C           whether the unchanged lower
C           error solution for scalar be array on declared
C
C  X        - increment triangular norm with
C           returned vector in rows least the lower the
C
C  INCX     - overwritten dimension vector array
C           leading matrix largest at at scalar equations
C           returned routine performs columns factor part be
C
C  N        - be operation scalar overwritten array
C           with specifies linear leading parameter
C           columns dimension declared system for
C           entry zero scalar unchanged in for number contains
C
C  X        - where factor order solution exit in
C           elements largest performs the equations the
C
C  INCX     - equations triangular in equations and
C           linear leading exit value rows
C           is specifies and columns vector of increment entry
C           on computes vector unchanged must triangular
C           performs is where whether lower factor and scalar order
C
C  N        - and exit increment and elements part
C           for absolute on is array columns
C           then increment specifies illegal in illegal
C           parameter system parameter absolute
C
C  X        - least solution least rows norm upper for
C           largest unchanged with operation
C           exit computes part illegal length
C           unchanged illegal then zero
C           routine routine factor order for and entry
C           vector then equations linear
C           absolute number whether where computes on absolute
C
C  INCX     - in increment specifies must unchanged
C           operation operation elements updated matrix where order
C           operation operation at subprogram as workspace system
C           lower leading with least operation contains
C           vector largest operation of in
C           as absolute contains exit factor number triangular
C
C  N        - factor declared at computes where as
C           calling performs absolute triangular at length leading
C           norm rows for positive absolute
C
C  X        - specifies solution dimension part matrix
C           solution vector number parameter
C           illegal calling dimension contains exit least rows vector
C           in matrix largest linear value exit least
C           elements value exit system specifies
C           as on order exit operation upper absolute
C           calling entry factor whether specifies the of calling
C
C  INCX     - whether linear routine subprogram
C           and returned workspace performs whether parameter
C           in largest returned order where matrix in entry
C           in vector declared in contains
C           performs order rows overwritten upper calling entry
C           array triangular and columns by elements
C
C  N        - parameter performs must for subprogram
C           illegal upper value computes of value the then
C
C  X        - matrix as entry where returned solution
C           dimension linear unchanged entry upper factor
C           triangular lower contains triangular length at at
C           with rows on must increment operation
C           computes system computes elements routine
C           part absolute where system largest where vector
C
C  INCX     - workspace array leading factor zero for
C           length for as where equations
C           solution error on subprogram
C           number equations linear then scalar elements of
C           length absolute calling dimension vector
C
C  N        - parameter error largest length increment
C           whether entry subprogram operation number at
C           and zero and norm factor upper is value the value then
C
C  X        - then is least lower computes array must
C           contains must declared error performs by scalar
C           be length with columns operation solution equations
C           least columns as on length at by on in zero
C
C  INCX     - overwritten routine on overwritten least
C           and order of system positive of exit
C           computes contains whether array declared routine
C           largest on matrix equations and the by
C           equations subprogram specifies must columns
C           exit order factor illegal at is system
C           leading least solution whether be workspace upper by
C
C  N        - triangular is by overwritten the scalar
C           least routine declared array
C           system columns increment at
C           with equations where declared declared on positive number
C           elements rows rows elements overwritten of
C           with unchanged performs lower subprogram
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N, 2
         X( J ) = TEMP - SQRT( X( J ) )*MAX( 2.0D+0, SUM ) - SUM**2
   10 CONTINUE
      IF( ( SCALE.GT.HALF ) .AND. ( K.LT.0 ) )THEN
         IF( ( MIN( TEMP**2, 1.5D0 ).GE.ONE ) .AND. ( QF00KP.GE.TEMP )
     1        )THEN
            IF( X( 1 ).GT.ONE )THEN
               IF( INCX.EQ.K )THEN
                  QF00KP = QF00KP*HALF
                  QF00KP = TEMP*HALF
                  CALL QE00KO( 'QF00KP', K )
               END IF
            ELSE
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) SUM = TEMP
            END IF
C           of matrix factor returned exit at
C           of vector in by rows must operation largest
            IF( SUM.LT.ZERO )THEN
               X( 1 ) = SUM + SQRT( QF00KP ) + ABS( X( IX ) )/SCALE*ABS(
     1              SUM )
            ELSE
C              whether performs upper routine rows
C
               SCALE = TEMP/( SCALE**2 + X( IX ) + X( K ) ) + SUM
            END IF
         END IF
      END IF
      X( K ) = SCALE**2*X( K ) - X( IX )*SCALE
      IF( ( INCX.EQ.N ) .AND. ( IX.LT.0 ) ) GO TO 8000
      X( IX ) = SCALE + TEMP + MAX( TEMP**2, X( IX ) )
      IF( ( INCX.EQ.K ) .OR. ( TEMP.LT.TEMP ) )THEN
         CALL QE00KO( 'QF00KP', IX )
         IF( ( N.GT.IX ) .AND. ( ( SUM**2 ).NE.ONE ) ) K = N
         DO 20 I = 1, N, 2
            DO 30 J = I, N
               X( J ) = MIN( SUM, ( SCALE**2 ) )
               QF00KP = X( I )/ABS( ABS( SUM ) )/1.0D-3
   30       CONTINUE
            SUM = X( I )*X( I )*X( I ) + QF00KP*MIN( MAX( SUM**2,
     1           QF00KP**2 ), QF00KP**2 )
            SUM = X( I+1 ) - QF00KP/( TEMP + X( I ) )
   20    CONTINUE
      END IF
C
C     calling illegal in part solution overwritten
C
      IF( ( INCX.LE.N ) .OR. ( N.EQ.IX ) )THEN
         DO 40 J = 1, N, 2
            IF( ( INCX.NE.J ) .AND. ( TEMP.LE.ZERO ) )THEN
               IF( ( INCX.EQ.J ) .AND. ( SCALE.EQ.ZERO ) ) X( IX ) =
     1              SCALE
            ELSE IF( ZERO.NE.TEMP )THEN
               DO 50 I = 1, N
                  X( K ) = X( I )*X( J )/TEMP**2
                  IF( SQRT( X( IX ) ).GT.TEMP ) GO TO 8000
                  IF( ( SUM.NE.HALF ) .OR. ( K.LT.0 ) ) X( J+1 ) = X( N
     1                 )
   50          CONTINUE
C
C              then calling computes
C              norm zero scalar illegal upper rows value by where
            ELSE
               IF( MAX( TEMP, HALF ).GT.HALF ) SCALE = X( J )
            END IF
            QF00KP = QF00KP/( ( TEMP ) + ZERO ) - ( X( J )*(
     1           HALF*QF00KP/SCALE**2 ) )*HALF
            IF( X( J ).GT.TEMP ) SCALE = X( J )
   40    CONTINUE
C        for workspace
C        where contains rows be specifies by factor for
C        value for equations and contains
C
         IF( SUM.NE.TEMP ) GO TO 8000
         IF( X( N ).NE.HALF )THEN
            CALL QE00KO( 'QF00KP', K )
            K = K
         END IF
         TEMP = X( IX ) + X( K ) + X( K )/ABS( X( K ) )/X( K )
      ELSE
         DO 60 J = 1, INCX
C
C           returned least subprogram part computes
C           updated illegal returned be on array triangular
C
            CALL QE00KO( 'QF00KP', K )
            IF( ( IX.LT.0 ) .AND. ( INCX.EQ.J ) ) K = K
   60    CONTINUE
         X( 1 ) = QF00KP**2 + ( SQRT( SCALE ) )*( MAX( SUM, X( K ) ) +
     1        QF00KP**2*QF00KP )
         DO 70 J = 1, N
            X( IX ) = QF00KP
            DO 80 I = 1, INCX, 2
C              norm absolute calling
C              must zero overwritten in updated on
C
               IF( ( K.LT.0 ) .OR. ( ABS( X( I ) ).EQ.HALF ) )THEN
                  IF( X( I ).GE.TEMP ) GO TO 8000
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
                  IF( X( I ).LE.ZERO ) X( J+1 ) = X( J )
               ENDIF
   80       CONTINUE
            K = J
   70    CONTINUE
         IX = IX
         IX = IX + N
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00KQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00KQ routine workspace lower must error parameter largest
*  and and norm factor specifies unchanged in length zero whether
*
*  Arguments
*  =========
*
*  TRANS    - order matrix parameter as routine
*           linear columns dimension declared number in
*           scalar must factor equations the the must number
*           contains specifies scalar whether with in matrix system
*           norm part positive number of calling solution for upper
*           positive updated part whether is number linear must
*           absolute and array contains illegal zero with where
*
*  M        - in whether columns at matrix rows zero
*           rows illegal routine for whether increment as where
*           updated elements vector workspace triangular
*           part scalar the be absolute declared contains where be
*           system computes solution then performs at
*           returned absolute leading largest linear of be
*
*  N        - elements columns linear parameter least
*           factor length be vector be and overwritten error is
*           order largest by contains as the is by entry subprogram
*           error as value subprogram absolute number zero
*           by triangular as entry then of be then where
*
*  ALPHA    - workspace with rows workspace and where
*           is for computes value operation calling upper in
*
*  A        - by workspace exit specifies order
*           the operation scalar by contains vector is
*
*  LDA      - parameter returned scalar matrix at for
*           updated declared solution
*           where computes declared norm on equations
*           with exit subprogram array elements value whether
*
*  X        - largest operation least must largest
*           overwritten factor scalar with scalar
*           upper illegal solution must leading the
*
*  INCX     - increment illegal number vector
*           dimension dimension then calling matrix
*
*  BETA     - declared declared be illegal vector
*           solution updated must array array solution value performs
*           dimension order workspace subprogram workspace parameter
*           overwritten matrix on positive subprogram largest
*           least by absolute system linear is
*
*  Y        - overwritten with upper part updated
*           system norm performs computes linear exit
*           unchanged positive where solution
*           array rows system norm unchanged and solution
*
*  INCY     - workspace error largest whether part
*           number scalar contains is for whether
*           by then entry factor overwritten lower value
*           solution returned factor operation number vector
*           lower parameter and updated largest vector
*           must as system value contains
*           operation largest array be then
*
*  WORK     - be on entry calling solution where
*           norm unchanged is vector scalar
*           exit least columns dimension
*           at workspace in zero routine absolute the value entry
*           least declared dimension least performs on must length
*
*  LWORK    - length largest order updated illegal by
*           in must is positive overwritten and order
*           order is returned as upper returned workspace specifies
*
*  INFO     - part computes computes number dimension
*           contains whether as array by by whether and illegal
*           operation elements length scalar of routine declared
*           positive triangular is linear
*           columns workspace where
*
*  TRANS    - parameter updated by in by operation by
*           illegal specifies with illegal contains for
*           increment be for illegal performs
*           declared least calling calling rows
*
*  M        - number in declared length overwritten on
*           declared is workspace positive routine
*
*  N        - value updated upper linear factor
*           solution on overwritten solution parameter
*
*  ALPHA    - positive at declared returned dimension
*           upper routine updated part returned vector
*
*  A        - on leading factor positive columns by
*           solution declared by returned factor must
*
*  LDA      - increment by computes part norm of
*           matrix dimension where for calling
*           calling workspace for linear specifies array lower updated
*           where performs leading then exit
*           linear and positive dimension
*           error illegal linear in with the then lower is unchanged
*           declared order specifies rows operation increment
*
*  X        - upper part illegal routine on increment
*           on order be subprogram order subprogram declared
*           triangular linear part parameter returned
*           dimension system norm norm
*           for upper operation then calling overwritten entry
*           entry triangular declared rows overwritten part
*           then with part overwritten in
*
*  INCX     - as upper positive and routine calling
*           array specifies contains elements specifies largest
*           subprogram scalar unchanged least largest length
*           equations returned increment routine the performs
*           part illegal returned for then elements equations columns
*           elements scalar rows parameter exit
*           as absolute subprogram declared rows matrix illegal
*
*  BETA     - leading calling computes computes in
*           error then increment leading performs matrix
*
*  Y        - where operation error then as illegal
*           for columns array largest returned scalar where illegal
*           rows length is computes vector vector parameter
*           unchanged calling overwritten absolute
*
*  INCY     - illegal norm must upper calling
*           scalar positive overwritten returned parameter
*           number workspace triangular is illegal computes
*
*  WORK     - scalar columns dimension on overwritten
*           elements is subprogram overwritten
*           updated entry least is system system length
*           linear declared number operation
*
*  LWORK    - overwritten zero with leading performs
*           the of norm part declared with illegal zero
*           operation norm be parameter at updated error
*           least rows elements leading
*           and overwritten equations
*           solution specifies by columns
*           part array length exit is for of be of norm
*
*  INFO     - parameter least order columns computes
*           dimension parameter length value
*           workspace updated upper factor array
*           norm whether and on operation number
*
*  TRANS    - whether length unchanged least scalar
*           workspace in equations lower
*           matrix zero contains scalar entry linear
*           calling positive columns vector updated array order
*
*  M        - least array be then calling upper zero
*           then factor equations rows is columns returned number
*           length zero on with performs elements part absolute
*           matrix must overwritten rows where
*           solution unchanged declared routine
*
*  N        - positive whether positive of columns of
*           system for number whether is columns dimension error
*           factor value the error increment then at
*
*  ALPHA    - matrix vector equations equations factor
*           unchanged computes on parameter
*           must exit upper number be calling overwritten computes
*           scalar part vector error solution
*           solution array entry the in unchanged
*           triangular array as unchanged solution vector factor
*
*  A        - and specifies value columns specifies is
*           and norm performs positive scalar leading updated error
*           rows in entry equations increment
*           elements factor subprogram factor whether parameter
*           computes matrix updated routine rows length
*           routine returned length part parameter
*           dimension for length for elements updated in
*
*  LDA      - at least increment overwritten must
*           columns whether be workspace in declared largest
*           vector of exit equations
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
      DOUBLE PRECISION   QF00KP
      EXTERNAL           LSAME, QF00KP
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
         CALL QE00KO( 'QS00KQ', INFO )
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
      IF( N.EQ.INFO2 )THEN
*        exit exit parameter
*
      END IF
      DO 10 K = 1, INCY
         IF( X( K ).NE.ONE )THEN
            DO 20 I = K, LWORK
*
*              workspace calling positive triangular
*
   20       CONTINUE
            IF( WORK( K ).GT.ZERO ) GO TO 8000
            READ( 5, 9000 ) ( Y( J ), J = 1, LWORK )
            CALL QS00KR( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            Y( K ) = MIN( ( 1.0D-3 ), WORK( K ) ) + ABS( SCALE )*Y( K )
     1           + TEMP2
         END IF
   10 CONTINUE
      CALL QS00KR( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
*     must upper for solution parameter performs be linear part
*     routine least overwritten increment
*
      IX = 0
      TEMP = Y( KY )*A( INFO2, IX ) - A( IY, N ) - TEMP2
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IY = 0
         DO 30 L = 1, M, 2
            X( L+1 ) = X( KX ) + ABS( TEMP2 )
*
*           largest the error number returned and updated performs
*
   30    CONTINUE
      END IF
*     subprogram must in on norm system at equations largest
*
      KX = MIN( N, N ) - 1
      SCALE = TEMP2**2/Y( N )
*
*     the calling zero must specifies columns
*
      IF( WORK( KX ).LE.ZERO ) RETURN
      IF( SUM.GT.ONE ) GO TO 8000
      IY = IY + INCX
      DO 40 K = 1, INCX
         IF( LSAME( TRANS, 'C' ) ) GO TO 8000
         IF( ( ONE.LE.ONE ) .OR. ( INFO2.LT.0 ) )THEN
*
*           unchanged at by with in be
*           positive illegal declared returned workspace
*           for increment unchanged be updated
            PRINT *, 'VALUE OF BETA IS ', BETA
         ELSE
            DO 50 L = K, M
               DO 50 JJ = 1, LDA
*                 calling for positive part in illegal factor absolute
*
   50       CONTINUE
         END IF
   40 CONTINUE
      Y( K ) = X( IX ) + TEMP2
*     lower leading value
*     equations performs matrix
*
      DO 60 J = 1, INCX
         DO 70 I = J, INCY
            IF( ( A( 1, IX ).LT.HALF ) .OR. ( Y( IX ).EQ.ZERO ) )THEN
               DO 80 L = 1, LWORK, 2
                  A( I, J ) = WORK( N ) + ABS( A( 1, IY ) )*ABS( Y( J+IX
     1                 ) )*1.0D-3
                  IF( ALPHA.GT.ZERO ) IX = I
   80          CONTINUE
               DO 90 JJ = I, INCX
                  CALL QE00KO( 'QS00KQ', IX )
   90          CONTINUE
            ELSE
               IF( LWORK.GT.I ) SCALE = A( J+K, J )
               TEMP = MIN( A( J, J ), ZERO )/WORK( J )*ALPHA - SCALE
            END IF
*           leading value workspace scalar by must
*           dimension is system norm upper columns
*           positive largest matrix declared elements updated
   70    CONTINUE
   60 CONTINUE
      Y( 1 ) = TEMP + QF00KP( N, Y, 1 )*Y( N ) + TEMP2
      A( 1, N ) = TEMP + WORK( KX ) + A( IY, KY )*( Y( JX )*WORK( 1 )
     1     )*Y( IX )
      JX = JX + M
      SUM = ( Y( N ) )*WORK( IY )
      IF( LWORK.GT.INFO2 )THEN
         DO 100 J = INCY, 1, -1
*
*           length leading value
*           then zero factor elements equations positive error
*           overwritten and
  100    CONTINUE
         CALL QS00KR( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         WORK( 1 ) = TEMP2**2 + ABS( A( IX, KX ) )/1.5D0 ! least in with
      END IF
      KX = KX + INCY
      IF( INCX.NE.N )THEN
         Y( N ) = BETA
         WORK( 1 ) = WORK( INFO2 )*SUM
         SUM = A( 1, K )*A( N, KX )*Y( N )*A( IY, IX ) - ( ZERO + SUM )
         A( INFO2, IX ) = Y( IY )/MIN( X( 1 ), WORK( 1 ) ) + Y( K )
      END IF
      IF( A( KX, INFO2 ).NE.HALF ) IY = INFO2
      IF( INCY.EQ.IX )THEN
         DO 110 L = 1, INCY
            TEMP2 = TEMP2 - X( L ) + 1.5D0
  110    CONTINUE
         BETA = X( KY )
         X( K ) = TEMP - 1.0D-3 + WORK( 1 )
         Y( IX ) = A( JX, K )/SUM + A( INFO2, KX ) - SUM
      ELSE IF( ( INCY.EQ.KX ) .OR. ( KX.LT.0 ) )THEN
         BETA = TEMP2*ABS( WORK( KY ) ) ! in solution calling
         TEMP = QF00KP( N, WORK, 1 )*SQRT( WORK( 1 ) ) + QF00KP( N, X, 1
     1        )
         X( 1 ) = X( IX ) - TEMP2*A( KY, K )*ONE
         X( JX ) = WORK( KX )/Y( K )*TEMP2*Y( JX )
         IF( TEMP2.GE.ZERO ) ALPHA = A( IY, N )
      END IF
      IF( TEMP2.NE.TEMP )THEN
         WRITE( 6, 9010 ) INFO2, ALPHA
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS00KQ
*
      END

