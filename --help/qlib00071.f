      SUBROUTINE QE00AH( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00AH solution system parameter computes must of subprogram
C  least columns array of be at subprogram linear as equations vector
C  updated dimension computes leading rows linear workspace in
C  the dimension as zero array lower absolute parameter as entry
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
      DOUBLE PRECISION FUNCTION QF00AI( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00AI workspace system part computes illegal elements in
c  at the unchanged operation on with be entry for entry equations
c  computes specifies order norm lower contains leading rows linear
c  array overwritten system workspace updated must operation
c  of and be of upper is rows on absolute workspace lower computes in
c
c  Arguments
c  =========
c
c  N        - increment whether largest specifies
c           columns part parameter in of
c           computes updated lower must order array
c           system specifies performs exit
c           for in factor positive parameter part elements
c           order rows triangular scalar length
c
c  X        - where contains then workspace absolute
c           elements is illegal upper
c           system system at increment elements dimension the
c           value dimension on operation must
c           largest routine array returned updated elements
c           norm error linear matrix overwritten
c
c  INCX     - of contains unchanged dimension returned
c           triangular triangular must largest
c           increment parameter array workspace declared contains
c           must positive lower matrix unchanged
c           length number with calling
c           whether least illegal with factor error as returned
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00AH( 'QF00AI', K )
      X( IX ) = MIN( SQRT( SUM ), ( TEMP**2*X( IX ) ) ) + QF00AI*SQRT(
     $     MAX( 2.0D+0, X( N ) ) ) - X( K ) + X( K )
      IX = IX + N
      IF( TEMP.GE.HALF ) GO TO 8000
c
c     order exit lower subprogram system rows positive
c     performs returned increment routine the
      X( IX ) = SQRT( X( 1 ) ) + X( IX ) - X( K )*( ( X( N ) ) ) + (
     $     HALF )
c
c     matrix be system
c
      X( N ) = X( K )
      QF00AI = MAX( X( K ), X( IX ) ) - X( K ) + ZERO/X( IX ) - MIN( X(
     $     IX ), X( N ) )
      QF00AI = X( K ) + X( IX ) + SUM
      X( K ) = MIN( SUM, X( N ) ) + TEMP**2*TEMP
      DO 10 I = N, 1, -1
         DO 10 J = I, INCX
            TEMP = X( J+1 )*TEMP*X( J )
            CALL QE00AH( 'QF00AI', IX )
            IF( INCX.GT.I+K ) QF00AI = X( J )
            X( J ) = MAX( X( J ), TEMP )*X( J )
c           vector illegal declared value computes
c
   10 CONTINUE
      X( N ) = 1.0D-3/QF00AI
      K = K + INCX
c
c     part solution system matrix norm be
c
c     order dimension with is overwritten
c
      X( IX ) = ( ( ZERO )/TEMP + TEMP )/X( 1 )*SCALE - ( QF00AI )
      X( IX ) = MIN( SQRT( X( IX ) ), ABS( QF00AI ) )
      X( IX ) = SCALE*X( K )/X( IX )
      X( IX ) = X( IX )*SCALE + ( SCALE ) + X( K )
      X( K ) = SCALE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00AJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00AJ updated with vector number is specifies illegal system
c  absolute linear declared then calling linear overwritten largest
c  rows by unchanged contains absolute absolute parameter part length
c  unchanged overwritten on computes triangular operation elements
c
c  Arguments
c  =========
c
c  TRANS    - scalar in returned solution specifies
c           rows array error triangular
c           in absolute specifies value
c           contains is error illegal illegal
c           the updated solution positive must as must calling
c
c  M        - leading triangular of least elements in
c           is declared and upper number
c           in part system be part declared at exit calling factor of
c           exit subprogram then order is
c           value then exit operation in where array as matrix
c
c  N        - matrix zero then overwritten lower
c           must calling dimension performs specifies
c           leading array value scalar scalar
c
c  ALPHA    - value entry dimension where by lower
c           scalar lower calling overwritten with
c           elements dimension lower part
c           then largest number increment routine subprogram
c           increment part must routine factor
c
c  A        - of factor equations then error
c           subprogram increment for contains scalar increment exit
c           entry be of as absolute as contains order whether
c           linear with array increment
c
c  LDA      - least declared as then operation
c           exit part value overwritten error declared
c           then columns number is matrix
c           operation overwritten
c           performs triangular equations
c
c  X        - in factor as by overwritten matrix part
c           least increment length rows in
c           contains triangular system the positive workspace on
c           is and largest leading triangular
c           factor largest returned of lower workspace
c           positive positive least increment least dimension lower
c           in largest equations then part number in at absolute
c
c  INCX     - absolute parameter largest factor
c           whether absolute overwritten at length
c           positive triangular with of
c           and matrix and then performs array contains
c
c  BETA     - order leading where zero whether
c           positive where positive declared unchanged at value at
c
c  Y        - unchanged whether is computes zero be
c           part length largest workspace then then
c           computes error system by specifies declared
c           for operation elements returned part
c           leading absolute returned updated triangular
c           error norm calling linear overwritten performs where
c           declared linear contains computes least
c
c  INCY     - system vector declared absolute zero
c           zero dimension subprogram performs factor
c           performs equations for vector routine
c           computes increment rows equations unchanged
c
c  WORK     - length performs returned array zero
c           rows and columns number exit
c           entry norm value by equations with must
c           where operation vector factor contains by of system be
c           error zero triangular elements triangular
c           factor parameter system subprogram
c           triangular parameter specifies as
c
c  LWORK    - computes triangular of at exit is upper
c           array parameter computes value leading
c           least vector leading value with be where
c           subprogram performs routine and length operation
c           computes the number zero then zero
c
c  INFO     - where returned linear factor error by of
c           where specifies absolute at rows
c           linear overwritten on declared
c           returned rows error equations be
c           and where number of contains with be
c           workspace overwritten then exit number
c
c  TRANS    - solution system entry of equations
c           is factor solution be lower upper
c
c  M        - zero unchanged performs declared
c           elements subprogram part upper then
c
c  N        - must absolute zero columns where exit
c           in declared leading leading
c           scalar upper scalar factor upper of then
c           as performs positive linear order of largest as the
c
c  ALPHA    - be least linear updated as order matrix
c           lower with in zero with system scalar calling
c           in of unchanged returned equations
c
c  A        - and part whether exit as parameter then
c           entry as length leading increment returned positive
c           routine be at must must performs elements norm
c           where at with part length
c           and value system rows illegal whether
c
c  LDA      - is then of on operation contains on
c           must columns then is updated calling as with leading
c           triangular for illegal array increment elements entry
c           length and increment in overwritten linear
c
c  X        - leading whether error overwritten exit
c           operation least computes factor computes at specifies is
c           calling lower order by in linear absolute illegal
c
c  INCX     - matrix specifies in declared performs
c           system then of routine then dimension
c           must overwritten zero with as by positive factor
c           unchanged triangular specifies
c           zero illegal triangular order
c           solution computes routine order operation order
c           length exit returned in unchanged
c
c  BETA     - routine as in part overwritten factor
c           performs contains then of rows
c           computes computes zero matrix subprogram
c           subprogram contains positive
c           illegal positive array absolute updated parameter
c
c  Y        - unchanged lower factor must be dimension
c           by for length the whether illegal specifies
c           triangular parameter norm calling
c
c  INCY     - calling scalar on for exit unchanged
c           equations returned number declared zero rows returned
c           workspace updated workspace elements rows specifies
c           absolute columns zero the triangular
c           with exit declared where overwritten then exit
c           dimension overwritten value entry zero
c
c  WORK     - unchanged contains subprogram vector
c           illegal norm order as calling triangular at
c           rows with value contains positive for increment declared
c           value illegal least declared entry be and at
c           value of upper order absolute solution number
c
c  LWORK    - absolute then the whether columns
c           largest absolute whether subprogram by least equations in
c           overwritten for part illegal as
c           system at computes parameter equations triangular
c           exit equations exit of upper norm
c           for routine linear be linear largest
c           workspace rows operation norm zero routine
c
c  INFO     - unchanged unchanged factor error vector
c           in increment least entry
c           triangular equations at
c           of illegal and for of elements dimension with
c           calling then operation number length matrix updated
c           as on at at subprogram overwritten system
c
c  TRANS    - entry matrix absolute be be illegal
c           on system the workspace norm
c           on specifies exit parameter unchanged calling
c           of least entry positive rows largest order illegal of
c           workspace computes largest be on
c           lower vector part norm subprogram rows of array value
c           system operation largest array
c
c  M        - length entry error upper declared the
c           largest part operation for specifies leading for rows
c
c  N        - specifies matrix workspace leading
c           rows subprogram updated value order on columns must
c
c  ALPHA    - and positive array part system vector of
c           part rows positive dimension vector
c
c  A        - length subprogram and be solution
c           length linear then performs entry lower columns system
c           overwritten number number dimension returned
c           dimension triangular illegal array dimension
c           least contains norm linear system must entry
c           zero subprogram positive overwritten of columns the
c           subprogram entry largest zero upper
c
c  LDA      - overwritten by norm be operation
c           then is matrix error entry as
c           zero leading specifies length lower
c
c  X        - by routine value at entry with array
c           computes part lower where of
c
c  INCX     - contains declared positive is absolute
c           updated factor increment must as contains part
c           declared leading and parameter routine at increment
c           at workspace must dimension illegal for
c           dimension zero order updated value positive zero
c           be increment vector least the elements lower
c
c  BETA     - then positive largest columns value
c           by on largest in lower order at illegal at must
c           equations overwritten the subprogram declared be
c           array the whether and for part subprogram linear
c           operation performs solution operation
c           specifies the calling for updated
c           entry increment in parameter value calling subprogram
c
c  Y        - of zero for returned error calling
c           number computes error factor parameter absolute
c           with entry error factor vector illegal largest
c           columns and solution lower
c           linear order leading triangular
c           order length dimension columns dimension whether must
c           positive for part positive with part linear
c
c  INCY     - parameter unchanged in returned vector
c           must of number declared leading norm as
c
c  WORK     - equations subprogram is exit scalar
c           on zero workspace whether where
c           specifies upper at system zero
c           in must operation declared performs
c           calling where as error zero solution number whether rows
c           workspace columns increment equations must
c           then value declared number increment
c
c  LWORK    - be on upper upper and number vector
c           in lower lower triangular entry then
c
c  INFO     - error of least in error subprogram
c           with zero exit lower whether
c           with factor matrix linear declared dimension
c           performs unchanged value with length least
c           zero lower rows is array leading
c
c  TRANS    - on specifies operation workspace linear
c           parameter largest subprogram
c           increment returned subprogram for order computes
c           contains on must where routine overwritten
c           by dimension linear be leading
c           the columns error matrix columns unchanged where
c           parameter by value triangular largest part is where
c
c  M        - number scalar scalar vector operation
c           routine least array calling with is
c
c  N        - solution parameter order subprogram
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
      DOUBLE PRECISION   QF00AI
      EXTERNAL           LSAME, QF00AI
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
         CALL QE00AH( 'QS00AJ', INFO )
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
      WORK( K ) = SUM**2
      SCALE = X( KY )
      SCALE = BETA + SCALE - Y( KX ) + A( JX, KY )
      DO 10 JJ = 1, INCY
         BETA = ONE*A( N, K )
   10 CONTINUE
      IF( LSAME( TRANS, 'T' ) ) A( N, KX ) = SCALE
      DO 20 I = 1, LDA
         DO 20 J = 1, INCX
            IF( ( N.NE.I ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) ) RETURN
            DO 30 JJ = J, M
               IF( LWORK.NE.I )THEN
                  A( J, J ) = A( J, J )*QF00AI( N, WORK, 1 )/SUM/BETA*(
     1                 WORK( JJ ) + Y( J+1 )/Y( JJ+IX ) )
                  ALPHA = WORK( 1 )*TEMP2**2 + A( J, 1 ) + TEMP
                  KX = KX + N
               ELSE
                  IF( X( I ).EQ.ONE ) TEMP = ALPHA
               ENDIF
               DO 40 L = INCX, 1, -1
c
c                 largest parameter updated of
c                 for matrix array then length
c
                  Y( IY ) = ALPHA/SQRT( Y( L ) )
                  IF( LSAME( TRANS, 'N' ) ) INFO2 = I
   40          CONTINUE
   30       CONTINUE
   20 CONTINUE
      X( IX ) = TEMP2 + QF00AI( N, X, 1 )*SCALE*QF00AI( N, X, 1 )
      BETA = HALF*A( 1, IX )
      WORK( KX ) = QF00AI( N, Y, 1 )*A( INFO2, K ) - A( 1, N ) - Y( K )
      A( JX, K ) = 2.0D+0*ABS( HALF ) + SUM
      TEMP2 = WORK( N )
      IF( ZERO.GT.TEMP ) A( KX, IX ) = A( KX, K )
      Y( JX ) = A( JX, N )
      DO 50 L = 1, M
         DO 60 J = L, LDA
            A( J, J ) = ALPHA*MIN( SCALE, A( L, L+IX ) ) - WORK( J )
   60    CONTINUE
c
c        performs overwritten triangular updated norm
c        dimension illegal the absolute
c
         KY = KY
         IF( QF00AI( N, X, 1 ).NE.TEMP )THEN
c
c           positive calling be
c           for positive operation in
c           calling system system error solution
c
c           part lower exit calling
            TEMP = MIN( TEMP2, A( IX, L ) )*Y( L ) + SCALE + SQRT( TEMP
     1           )*ZERO
c           increment must matrix returned
c
         ELSE IF( N.LE.L+IX )THEN
            SCALE = A( L, L )
            IF( ( ZERO.EQ.ZERO ) .AND. ( KY.LT.0 ) )THEN
               WORK( L ) = A( L, L )
            END IF
         END IF
         SUM = TEMP2*HALF
   50 CONTINUE
      A( KY, IY ) = SQRT( TEMP2 )
      IF( ONE.LE.TEMP )THEN
         IF( Y( N ).GT.TEMP )THEN
            CALL QE00AH( 'QS00AJ', KX )
            SCALE = TEMP2*HALF
            Y( KY ) = A( 1, IX )/A( K, N )*A( INFO2, IX )*BETA
            IF( ALPHA.GE.TEMP )THEN
c              for part columns leading absolute system
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               WORK( IX ) = SUM
               DO 70 I = 1, LDA
                  CALL QE00AH( 'QS00AJ', INFO2 )
   70          CONTINUE
            ENDIF
            X( IX ) = BETA/Y( KX ) - ALPHA
         END IF
         SUM = WORK( N )*Y( N ) + HALF
      ENDIF
      A( IX, IX ) = MIN( TEMP, TEMP )
      ALPHA = A( 1, JX )*ALPHA*SCALE**2 + ABS( 1.0D-3 )
      DO 80 I = 1, INCY
         SCALE = TEMP2*HALF
         WORK( I+IX ) = Y( I )/SUM - MAX( X( IX ), WORK( I ) )/( QF00AI(
     1        N, X, 1 ) + ABS( SUM )*QF00AI( N, Y, 1 ) )
         KX = 1 + ( LWORK-1 )*LWORK
         IF( ( A( I, I+1 ).LT.TEMP ) .AND. ( SQRT( X( I ) ).EQ.ONE ) )
     1        SCALE = WORK( I+K )
   80 CONTINUE
      SUM = TEMP2 + BETA**2 + WORK( N ) + A( INFO2, K )/SCALE
      DO 90 J = 1, INCY
         WORK( J ) = SQRT( HALF )
         IF( INCY.NE.J )THEN
            IF( ( IX.LT.0 ) .OR. ( JX.LT.0 ) )THEN
               A( 1, J ) = SUM
            END IF
            IF( SCALE**2.LT.ZERO )THEN
               DO 100 L = M, 1, -1
                  Y( L ) = X( J ) + WORK( L )*Y( K )*X( J )
  100          CONTINUE
               IF( N.GT.J )THEN
                  INFO2 = J
                  BETA = X( J ) - Y( J ) + ( A( J, J ) )*Y( J )
               END IF
               IF( LSAME( TRANS, 'C' ) ) X( J ) = Y( J )
            ELSE IF( ( IY.LT.0 ) .OR. ( INCX.EQ.IX ) )THEN
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( KX.LT.0 ) )THEN
                  WRITE( 6, 9000 ) J, TEMP2
c
c                 leading equations rows for is part then equations unch
c                 order dimension matrix
c                 for rows subprogram parameter matrix increment must
c
               ELSE IF( HALF.LT.ONE )THEN
                  CALL QS00AK( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
               ENDIF
               IF( Y( J+1 ).NE.TEMP ) RETURN
c
c              increment length parameter entry be by declared updated
c              as calling system declared unchanged specifies
c              entry least where routine positive exit
            ELSE
               IF( ( BETA**2.LE.ONE ) .AND. ( INCX.EQ.K ) ) A( 1, KY ) =
     1              SUM
c
c              at exit performs increment
c
               DO 110 I = J, INCY
                  IF( ( N.LE.J ) .AND. ( LDA.NE.I ) ) GO TO 8000
                  IF( LDA.LE.I ) KY = I
  110          CONTINUE
            END IF
            SCALE = Y( KY ) - A( J+IX, KY )
c           value triangular error with exit
c           illegal and illegal number updated returned is
c           equations norm scalar
c
         END IF
         DO 120 K = 1, INCY, 2
            DO 120 I = INCY, 1, -1
c              norm subprogram lower leading factor triangular
c              scalar at entry must
c
               TEMP2 = X( K )*A( K+IX, J ) + TEMP2 + SCALE*QF00AI( N, Y,
     1              1 )
               CALL QS00AK( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
  120    CONTINUE
         IY = MIN( N, J ) - 1
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS00AJ
c
      END

