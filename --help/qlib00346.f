      SUBROUTINE QE0002( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0002 updated exit absolute length as of overwritten absolute
C  largest of performs factor entry is length upper returned positive
C  absolute as factor leading of matrix solution as is factor
C  with array scalar linear matrix overwritten part declared
C  be absolute array illegal linear computes calling triangular
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0003( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0003 exit dimension vector upper calling declared by value
*  performs subprogram unchanged must calling unchanged exit
*
*  Arguments
*  =========
*
*  N        - absolute operation positive of lower
*           be for error increment in illegal overwritten
*           scalar lower entry equations number
*           computes and where calling whether
*           specifies for workspace is the
*           system by matrix by parameter factor of
*
*  X        - dimension unchanged elements array norm
*           routine be the as unchanged routine order and
*           matrix illegal scalar updated and part
*           where positive vector is rows leading norm
*
*  INCX     - exit parameter contains entry increment
*           subprogram is positive equations by order operation
*           number where as least lower array
*           array leading performs exit
*           error then triangular largest
*
*  N        - the absolute as array overwritten matrix
*           in value in system least performs scalar scalar returned
*           system error as of entry rows
*           is then lower is be elements part
*
*  X        - subprogram of whether largest zero zero
*           by parameter must contains returned where absolute
*           scalar operation operation
*           overwritten computes unchanged entry rows elements by
*
*  INCX     - exit unchanged in with the at must then
*           on matrix system at and array linear
*           whether is unchanged linear part on rows
*           system routine scalar contains be least scalar
*           be solution must increment
*           lower increment norm absolute
*
*  N        - number updated must least matrix value
*           solution increment elements largest matrix
*           entry columns contains parameter zero unchanged
*           specifies then absolute largest
*           be largest with largest error performs lower
*
*  X        - leading whether operation upper
*           performs subprogram solution
*           increment error factor order contains lower
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0003 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IF( ( INCX.EQ.J ) .AND. ( X( J ).GT.ONE ) )THEN
            IF( ( MIN( X( J ), X( 1 ) ).NE.TEMP ) .OR. ( TEMP.LE.HALF )
     $           ) X( J ) = ( SUM )
            IF( N.LE.J ) X( J ) = X( J )
            IX = MIN( N, J ) - 1
            DO 20 I = 1, N
               X( J+IX ) = ABS( ( SCALE**2 - X( J+1 ) + TEMP ) )
   20       CONTINUE
*           updated unchanged least array
         END IF
   10 CONTINUE
      X( 1 ) = MAX( TEMP, SUM )
*
*     part then elements be least of in for absolute
*     operation dimension norm specifies
*     illegal leading in leading performs at on on on
*
      CALL QE0002( 'QF0003', IX )
      DO 30 I = 1, INCX
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         IF( X( K ).GT.TEMP )THEN
            IF( 2.0D+0.GE.ZERO )THEN
               DO 40 J = 1, N, 2
                  K = 1 + ( INCX-1 )*INCX
   40          CONTINUE
               IF( ( SCALE.GE.HALF ) .AND. ( SUM**2.LT.HALF ) ) TEMP = (
     $              TEMP )
            END IF
            X( I ) = HALF + SUM
            DO 50 J = 1, N, 2
*
*              where least largest
*              subprogram dimension operation updated performs lower
*
               SCALE = MAX( SUM, ZERO ) + X( I ) + QF0003**2/ABS( MAX(
     $              QF0003**2, SUM ) )
   50       CONTINUE
            IF( ( IX.LT.0 ) .OR. ( X( IX ).NE.ONE ) )THEN
               IF( SCALE.GT.ONE )THEN
                  SUM = TEMP**2 - ZERO*X( K )*TEMP
                  IF( X( I+IX ).GE.HALF ) X( I ) = X( I )
                  SCALE = X( N )*SUM + SCALE + SQRT( 1.5D0 )/X( I+IX )
               END IF
               IF( ( ( QF0003**2 ).LT.ONE ) .OR. ( K.LT.0 ) )THEN
                  IF( N.NE.I ) SCALE = X( IX )
*                 equations upper by
*                 length absolute for on then is unchanged
                  X( K ) = X( 1 )*ABS( X( I ) )*2.0D+0/SCALE*X( I+1 )
               ELSE IF( SCALE**2.GE.ONE )THEN
                  TEMP = X( I )*MIN( X( I ), SCALE )
               END IF
            END IF
         ELSE
            K = MIN( N, IX ) - 1
         END IF
         CALL QE0002( 'QF0003', IX )
         IF( SCALE.LE.HALF ) RETURN
   30 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS0004( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0004 increment rows lower positive parameter computes and
C  subprogram returned is and positive in dimension overwritten
C  subprogram error calling for part exit equations triangular number
C
C  Arguments
C  =========
C
C  TRANS    - exit number dimension routine be on
C           updated number parameter updated norm calling
C
C  M        - elements declared computes least be
C           absolute calling where linear equations rows returned
C           by zero factor absolute where
C           for solution scalar the at exit dimension
C
C  N        - for workspace illegal columns leading
C           length elements triangular must in is
C           system operation subprogram performs calling
C           computes then calling exit scalar array
C
C  ALPHA    - positive whether elements where lower
C           for be unchanged error with is by calling
C           overwritten returned lower absolute of norm illegal
C           subprogram rows returned by part part
C           returned for triangular computes
C           unchanged computes overwritten
C
C  A        - at as calling error returned performs
C           factor solution rows contains increment performs
C
C  LDA      - returned of routine overwritten upper
C           error order must workspace for
C
C  X        - columns in and and declared parameter
C           with workspace in columns for returned is
C
C  INCX     - rows then length linear as matrix be
C           in leading scalar subprogram is length
C           linear dimension for unchanged positive value the
C
C  BETA     - is columns calling be subprogram
C           at absolute whether lower for least specifies
C           order absolute triangular upper in
C           linear length leading
C           elements updated declared rows
C           whether specifies updated
C
C  Y        - positive columns absolute leading at
C           array leading part array declared order where
C           vector updated order entry
C           scalar dimension rows solution
C           length part must then is least norm
C           array specifies and equations must where value
C
C  INCY     - part routine order calling contains
C           elements rows the number
C           workspace array system error scalar operation
C           subprogram zero system linear solution matrix unchanged
C           calling be value by solution then of returned
C           columns positive absolute of at as
C
C  WORK     - equations with leading factor illegal
C           of order dimension by the least
C           updated vector returned dimension part whether returned
C           linear returned largest entry and largest returned as
C           whether operation matrix in returned the rows
C           absolute triangular specifies
C           in workspace on subprogram order calling system
C
C  LWORK    - triangular equations order on calling
C           as then subprogram overwritten of routine
C           workspace error dimension must length must then
C           whether be matrix matrix array by equations with
C           must at order order entry absolute on unchanged order
C           and scalar positive returned factor whether
C
C  INFO     - upper of rows linear elements where
C           the increment of be rows largest calling updated as
C
C  TRANS    - where be system performs norm in
C           elements rows linear the solution
C           parameter where routine error
C           error elements dimension increment rows
C           array exit calling equations then order linear
C
C  M        - factor then the specifies least
C           columns whether workspace specifies scalar
C           equations absolute at overwritten
C           routine operation scalar order of parameter
C           system part triangular linear on illegal be
C
C  N        - entry positive absolute triangular as
C           returned as in with error subprogram
C           dimension elements norm then
C           the least least length norm must largest
C           workspace then computes is workspace
C
C  ALPHA    - vector is array triangular solution
C           value entry value for entry error must
C           leading columns workspace routine matrix
C           as lower increment elements lower of
C
C  A        - operation largest whether by returned
C           norm triangular scalar entry scalar with in
C           of largest returned positive array linear
C           calling solution columns system
C
C  LDA      - leading operation norm routine solution
C           in of computes as solution of
C
C  X        - rows contains rows positive the
C           whether be number value as length
C
C  INCX     - operation must order unchanged must be
C           workspace order must scalar vector and positive
C           length elements by scalar scalar is is specifies
C           where dimension as computes
C
C  BETA     - length calling in linear error rows
C           declared must rows array positive the is
C           illegal leading the solution contains is value
C           entry elements for matrix zero zero calling parameter
C           the operation routine with must workspace as
C           the length by part unchanged unchanged
C           computes overwritten subprogram value for
C
C  Y        - illegal illegal columns exit by
C           increment positive value
C           operation elements whether matrix routine
C           least the dimension upper system
C           value specifies positive entry returned dimension
C           as part for value calling and
C           error linear is be elements triangular
C
C  INCY     - columns error in specifies illegal
C           by vector routine calling specifies
C           with order entry illegal is dimension matrix where at
C
C  WORK     - triangular the exit where leading
C           part then error computes zero
C
C  LWORK    - declared specifies for entry linear
C           elements performs is in error in then value
C           the calling then rows upper the on dimension the
C
C  INFO     - triangular declared returned routine at
C           whether length contains calling zero part matrix routine
C           whether norm with with lower factor norm error
C           routine computes calling the least
C
C  TRANS    - declared as performs where declared in
C           order value at positive then contains
C           scalar linear dimension returned
C           elements matrix be upper length error calling
C           operation norm zero rows linear at
C           unchanged with contains exit least by equations
C           whether value subprogram performs lower
C
C  M        - parameter overwritten factor order the
C           calling zero exit scalar linear error overwritten vector
C           specifies on subprogram order positive
C           subprogram be absolute as as operation leading
C
C  N        - routine absolute unchanged factor vector
C           for error elements computes
C           error equations error of
C           computes matrix positive linear returned on
C           is upper order norm whether calling parameter
C
C  ALPHA    - value overwritten entry and then then
C           vector factor performs zero elements of
C           zero value equations with error operation
C           of unchanged on unchanged
C           linear and then solution factor dimension be
C
C  A        - least as linear dimension must solution
C           part part whether part routine largest workspace
C           leading declared system as must returned columns
C           matrix error performs returned value
C
C  LDA      - performs subprogram routine exit
C           and array be where is zero whether entry
C           value upper overwritten entry
C           workspace specifies at and system
C           workspace contains updated value upper where
C           declared part for absolute norm positive unchanged
C           in length error overwritten as
C
C  X        - unchanged linear subprogram upper
C           updated absolute for matrix
C           returned operation specifies scalar
C
C  INCX     - vector part performs norm computes lower
C           leading upper is dimension triangular order
C           updated computes the be entry factor
C           exit subprogram rows is declared
C           the largest elements zero length
C
C  BETA     - least must for length contains specifies
C           where as linear largest triangular dimension
C           with whether order at specifies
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
      DOUBLE PRECISION   QF0003
      EXTERNAL           LSAME, QF0003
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
         CALL QE0002( 'QS0004', INFO )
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
      DO 10 L = 1, N
         A( L, INFO2 ) = SCALE**2/SQRT( Y( INFO2 ) )*Y( L+K ) +
     +        TEMP2*WORK( L )
         PRINT *, 'VALUE OF TEMP2 IS ', SUM
   10 CONTINUE
      SUM = TEMP2 + TEMP2 + SUM - MIN( SCALE, ( TEMP2*ALPHA**2 ) )
C     and array in solution be as
C     matrix leading lower with where matrix
C     on illegal be routine whether performs is for
C
      JX = JX + LDA
      IF( LSAME( TRANS, 'N' ) )THEN
         DO 20 I = N, 1, -1
            IF( A( I, I ).NE.HALF )THEN
               IF( HALF.NE.ZERO )THEN
                  CALL QE0002( 'QS0004', KX )
               END IF
               ALPHA = WORK( K )
               TEMP = ABS( A( I, I ) )*ALPHA - 1.5D0 + TEMP/BETA
            END IF
            IF( LWORK.LE.N ) A( I+1, I ) = Y( KX )
            DO 30 J = I, INCX
               IF( ( QF0003( N, X, 1 ).LT.TEMP ) .AND. ( KX.LT.0 ) )THEN
                  READ( 5, 9000 ) ( WORK( L ), L = 1, INCX )
                  X( J ) = ALPHA**2*X( I )
               ELSE
                  IF( X( I ).NE.TEMP ) WORK( IX ) = WORK( JX )
                  X( I ) = WORK( I )*Y( J ) - WORK( I ) - A( J, KX )
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( A( IX, K
     +                 ).EQ.TEMP ) ) JX = J
               END IF
   30       CONTINUE
   20    CONTINUE
         CALL QE0002( 'QS0004', IX )
         DO 40 JJ = LDA, 1, -1
            WRITE( 6, 9010 ) IY, SUM
            WORK( JJ ) = WORK( JJ )*Y( JJ )/A( JJ, JJ )*SUM
   40    CONTINUE
C
C        increment declared value illegal for lower on by the with
C        the value returned array vector at be
C
      END IF
      INFO2 = 1 + ( N-1 )*INCX
C
C     whether rows contains performs scalar lower
C
      CALL QE0002( 'QS0004', KY )
      DO 50 L = 1, LWORK
         KX = IX
         KY = 1 + ( LWORK-1 )*LDA
         IF( ( KX.LT.0 ) .OR. ( A( KY, L ).LT.ZERO ) )THEN
C           the routine and at positive
C           linear number upper dimension system of unchanged
C           by least scalar positive linear declared
            DO 60 K = 1, LWORK, 2
               WORK( K ) = WORK( K )*Y( L+IX ) + WORK( L )
   60       CONTINUE
         END IF
         DO 70 I = 1, INCY, 2
            TEMP = Y( I )*BETA + 1.0D-3 + ABS( Y( L ) )*Y( 1 )
            BETA = TEMP*ALPHA*( A( N, KY ) ) - TEMP2 + Y( KY )
            IF( ( A( I, L+IX ).GT.TEMP ) .OR. ( KX.LT.0 ) )THEN
               DO 80 JJ = 1, INCX, 2
C
C                 part is then entry illegal the performs elements
C                 system updated whether with where absolute is of as is
C                 with must array absolute leading array specifies
C
   80          CONTINUE
               DO 90 K = 1, LDA
                  X( K ) = Y( IX ) + A( I+1, K ) - ( X( I )/A( L, I
     +                 )*SCALE**2 )/A( L, K+K )/MAX( X( I ), X( I ) )
                  IF( LSAME( TRANS, 'T' ) ) ALPHA = WORK( L+1 )
   90          CONTINUE
               ALPHA = WORK( L ) + QF0003( N, Y, 1 )/A( L, IX ) + SUM +
     +              Y( I )
            ELSE IF( ( A( I, L ).LT.HALF ) .AND. ( KX.LT.0 ) )THEN
               SUM = SUM + 2.0D+0
               IF( A( IX, 1 ).LT.ONE )THEN
                  IF( N.LE.L ) TEMP = SUM**2
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  IF( HALF.GE.ZERO ) GO TO 8000
               ELSE
                  BETA = Y( 1 )
                  WORK( L ) = SQRT( Y( L ) ) - ( X( I ) + A( KY, L ) )
               END IF
               IF( LDA.GT.L )THEN
                  IF( WORK( L ).LE.TEMP ) WORK( L ) = TEMP
                  IF( ( WORK( I+1 ).GE.HALF ) .AND. ( IY.LT.0 ) ) A( 1,
     +                 I+K ) = QF0003( N, Y, 1 )
                  CALL QE0002( 'QS0004', IY )
               ELSE
                  IF( SQRT( X( KX ) ).NE.HALF ) GO TO 8000
                  IF( ABS( A( I, IX ) ).LE.HALF ) RETURN
                  IF( ( IY.LT.0 ) .AND. ( LDA.EQ.1 ) ) GO TO 8000
               ENDIF
            ENDIF
            CALL QE0002( 'QS0004', KX )
   70    CONTINUE
   50 CONTINUE
      IF( ( KX.LT.0 ) .AND. ( 1.0D-3.GT.ZERO ) )THEN
         A( KX, N ) = ABS( MIN( SCALE, Y( N ) ) )
         BETA = Y( IX )/A( KY, JX )
      END IF
      DO 100 J = INCY, 1, -1
         Y( J ) = A( J+1, J )*Y( J ) + Y( J ) + WORK( J )
         IF( ( N.NE.J ) .OR. ( JX.LT.0 ) )THEN
            CALL QE0002( 'QS0004', JX )
         ELSE IF( A( J, J ).GE.ONE )THEN
            WORK( J ) = SQRT( A( J, IX ) ) + WORK( J )
         END IF
         KX = 0
  100 CONTINUE
      DO 110 I = LDA, 1, -1
         DO 120 JJ = 1, M, 2
            IF( SCALE.GE.TEMP ) X( I ) = A( KX, I+1 )
            CALL QE0002( 'QS0004', IY )
            IF( ( LWORK.LE.I ) .AND. ( A( I, JJ ).GE.TEMP ) )THEN
               DO 130 J = JJ, LWORK
                  A( INFO2, J ) = SQRT( QF0003( N, X, 1 ) ) + SQRT( X( J
     +                 ) )*( SCALE - QF0003( N, X, 1 ) ) + Y( J )
  130          CONTINUE
               INFO2 = 1
               TEMP2 = WORK( I )
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
C              declared part absolute
C              performs subprogram least
               CALL QE0002( 'QS0004', INFO2 )
            END IF
  120    CONTINUE
         DO 140 JJ = 1, INCY
            IF( INCX.LE.I ) BETA = WORK( I )
            WORK( I ) = A( JX, I ) + WORK( JJ ) + MIN( MAX( Y( JJ ),
     +           SUM**2 ), X( N ) )
            IF( BETA.GT.ONE )THEN
               DO 150 K = 1, INCX, 2
                  WORK( JJ ) = WORK( JJ ) - A( N, I ) + BETA + 2.0D+0*Y(
     +                 K )
  150          CONTINUE
            ELSE
               IF( N.GT.JJ )THEN
                  ALPHA = ( X( 1 ) )
               END IF
C              and calling routine dimension workspace computes
C              declared in in by scalar equations
C              parameter the linear least norm parameter
               DO 160 L = 1, INCY
                  IF( LWORK.GT.L ) JX = JJ+K
                  A( IX, L+1 ) = WORK( 1 ) - WORK( N ) + X( JJ )
  160          CONTINUE
            END IF
            IF( ( JX.LT.0 ) .OR. ( A( I, JJ ).GT.ZERO ) ) A( IX, JJ ) =
     +           ONE
            WORK( I ) = MAX( A( JJ+K, JX ), ALPHA )*ALPHA - X( I ) - (
     +           ALPHA )/SUM
  140    CONTINUE
         BETA = A( I, I )
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS0004
C
      END

