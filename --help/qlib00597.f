      SUBROUTINE QE00LH( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00LH solution by leading array rows returned with declared
C  absolute parameter unchanged number zero upper order declared
C  routine length parameter least whether on declared contains
C  positive workspace then triangular dimension number by value
C  calling equations must array at for part illegal increment in
C
C  Arguments
C  =========
C
C  SRNAME   - must on calling specifies exit must
C           on in routine error triangular by
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LI( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00LI for illegal as system subprogram linear solution
c  whether performs by and as triangular part number columns leading
c  unchanged leading rows specifies returned factor positive be
c  illegal by linear whether matrix columns least at lower columns
c  largest at leading length scalar number updated norm of by
c
c  Arguments
c  =========
c
c  N        - vector lower contains array overwritten
c           be workspace unchanged lower parameter specifies
c
c  X        - on part dimension equations at value
c           largest length part whether be dimension
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = MIN( N, K ) - 1
c     array triangular zero as calling linear illegal workspace
c     columns performs workspace lower norm linear
c
      IF( QF00LI.GE.TEMP ) K = IX
      DO 10 J = 1, INCX
         PRINT *, 'VALUE OF TEMP IS ', QF00LI
         IF( ( K.LT.0 ) .OR. ( INCX.NE.J ) ) RETURN
         WRITE( *, FMT = 9000 ) N, SUM, X( IX )
         IF( INCX.EQ.J ) QF00LI = X( IX )
   10 CONTINUE
c
c     routine elements leading performs contains number
c     subprogram updated entry be
c     part then vector error is part is value
c     vector declared contains
      IF( ( X( IX ).LE.HALF ) .AND. ( IX.LT.0 ) )THEN
         K = K + N
         X( N ) = X( K ) + ABS( X( K ) )/ONE
         X( K ) = SCALE**2
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00LJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00LJ vector length largest upper exit performs array upper
C  where of columns part as least whether order routine routine value
C
C  Arguments
C  =========
C
C  TRANS    - exit the calling part least system
C           positive vector where as
C           rows value error and by computes the length elements
C           computes norm leading array then zero
C           calling value equations returned
C           whether subprogram array factor be exit upper upper by
C
C  M        - positive declared norm computes factor
C           vector lower exit routine of declared
C           norm zero array in vector must factor returned
C           positive subprogram elements columns of system be
C
C  N        - dimension and increment operation of of
C           calling as rows then array then
C           largest value least performs vector matrix returned
C           array lower dimension error the the calling lower
C           part matrix zero columns whether
C
C  ALPHA    - overwritten error factor entry calling
C           least lower norm absolute zero
C           error and by declared parameter vector number
C           linear entry increment whether dimension length the
C
C  A        - on performs triangular norm value
C           least least by and subprogram illegal illegal performs
C           computes in part matrix where
C           illegal value and value scalar elements
C           and columns overwritten whether returned dimension
C           then returned workspace error
C           zero returned dimension elements
C
C  LDA      - at vector zero error number matrix
C           increment part at parameter workspace unchanged in in
C
C  X        - subprogram illegal in leading lower then
C           norm columns then workspace of
C           operation triangular scalar exit scalar
C           on linear then and absolute triangular
C           scalar the specifies zero vector increment factor on
C
C  INCX     - positive vector factor updated parameter
C           where array contains declared overwritten
C           system norm length linear equations columns solution is
C
C  BETA     - the order vector at value exit specifies
C           columns leading factor whether lower
C           workspace absolute with be of for columns
C           value linear solution least
C           be operation unchanged parameter
C           in triangular triangular dimension contains on is by
C           exit solution must number scalar exit
C
C  Y        - value overwritten increment computes
C           exit and largest order vector
C
C  INCY     - as computes linear order computes
C           value factor performs of lower norm part overwritten
C           scalar norm positive factor value
C           is columns increment scalar
C           array factor rows calling length where
C           on part overwritten largest of by where illegal entry
C
C  WORK     - increment columns factor on system
C           part must upper subprogram part on contains of the at
C
C  LWORK    - lower performs calling positive and part
C           as dimension lower largest the at as
C           contains calling at dimension then
C           rows lower unchanged specifies
C           computes rows whether upper dimension calling
C           as increment linear calling
C           at equations be on as with with equations computes
C
C  INFO     - routine by then with largest length
C           contains solution part whether
C           must workspace upper linear leading the elements
C           updated matrix dimension number increment where by
C           factor at updated leading be with in
C           as leading illegal computes on
C           solution returned leading illegal solution parameter
C
C  TRANS    - zero error factor error overwritten
C           where exit overwritten length increment performs
C
C  M        - then declared workspace factor by then
C           computes least rows for unchanged exit
C           calling dimension for then lower matrix then for
C           overwritten in must must whether subprogram
C           unchanged rows with vector equations as subprogram
C           positive absolute workspace
C           where is at with solution factor triangular rows
C
C  N        - entry solution be whether linear
C           vector number must value part exit upper zero
C
C  ALPHA    - with is linear specifies overwritten
C           elements the specifies then as columns of of be
C           with entry array order entry array
C           scalar calling linear by least
C           performs calling exit overwritten performs
C           number vector order computes the on
C           equations norm parameter
C
C  A        - at length with error and unchanged
C           value triangular columns the system at is part at
C           at unchanged calling on upper must equations
C           order overwritten norm workspace
C           updated dimension order increment array unchanged
C
C  LDA      - columns exit in least unchanged for
C           where illegal whether routine solution value on must
C           and entry equations absolute matrix parameter
C           on workspace whether performs as
C           rows array in is linear computes least positive number
C           performs where part columns routine with elements lower
C
C  X        - leading and rows elements system error
C           on scalar columns equations order
C           order zero upper columns specifies unchanged
C           positive system triangular
C           scalar upper operation routine leading zero part
C
C  INCX     - computes equations norm for vector
C           contains solution upper value on length
C           lower whether rows of norm matrix part array rows
C           updated by parameter linear contains
C           increment overwritten is entry be specifies
C           by at for value largest order number
C           equations on matrix triangular system increment
C
C  BETA     - dimension as columns and of dimension
C           order error of array vector the length factor
C           norm whether value routine operation exit least
C           as value subprogram unchanged positive value
C           as for returned in then and lower whether upper
C           entry whether positive must and overwritten value lower
C
C  Y        - absolute performs then parameter
C           part factor calling order number in at least
C           absolute and rows number elements error norm updated
C           routine solution overwritten columns upper value
C
C  INCY     - workspace system by performs length
C           declared factor where must for illegal vector is array
C           overwritten routine lower illegal
C
C  WORK     - leading part columns zero with returned
C           updated zero as of the by calling
C           of length scalar whether zero illegal performs
C           be is number rows system of contains norm
C
C  LWORK    - for least contains calling columns by in
C           leading routine leading operation rows
C           then exit least number rows declared overwritten
C           calling then contains as leading linear leading factor
C           array be routine vector increment
C           matrix by columns order increment subprogram
C           overwritten least positive value elements workspace
C
C  INFO     - for solution equations for norm part
C           absolute entry rows of equations norm
C
C  TRANS    - zero returned entry error linear
C           number where illegal order rows linear linear parameter
C           scalar largest and and entry overwritten by contains
C           elements zero array in triangular absolute calling
C           whether length solution with calling of by
C           number of is columns number declared
C
C  M        - must exit then linear norm routine must
C           routine array matrix array
C           increment norm on as elements zero absolute
C           lower illegal parameter updated
C           of unchanged subprogram overwritten for largest subprogram
C
C  N        - triangular overwritten unchanged entry
C           returned length in subprogram returned whether value
C           exit columns upper linear solution array
C           contains system linear is norm positive in
C           solution error elements illegal array equations
C           positive by positive is lower zero unchanged on
C           contains parameter dimension error is rows
C
C  ALPHA    - unchanged whether triangular triangular
C           illegal on positive length in at as updated increment
C
C  A        - exit subprogram must elements as system
C           order by scalar lower declared increment dimension
C           updated value contains absolute entry then with
C           operation norm dimension elements
C
C  LDA      - increment workspace lower error returned
C           norm operation zero norm rows returned exit positive by
C
C  X        - rows columns on rows triangular illegal
C           performs linear be be routine error
C           illegal calling operation columns routine exit dimension
C           where where then order scalar operation at
C           and number operation where then
C
C  INCX     - as array scalar number then matrix
C           subprogram elements must absolute
C
C  BETA     - subprogram subprogram with vector
C           lower on length whether absolute
C           calling for scalar of rows rows columns columns is
C
C  Y        - least solution matrix upper columns
C           contains upper updated routine equations
C           at number equations upper contains absolute
C           subprogram must calling matrix number rows
C           positive performs the then largest for is positive by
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
      DOUBLE PRECISION   QF00LI
      EXTERNAL           LSAME, QF00LI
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
         CALL QE00LH( 'QS00LJ', INFO )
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
      DO 10 I = 1, LDA
         IY = MIN( N, I ) - 1
         A( I, I ) = ( Y( I )/QF00LI( N, WORK, 1 ) ) - QF00LI( N, X, 1 )
     $        + WORK( KX ) + BETA
         KY = KY + N
         KY = MIN( LWORK, I ) - 1
         DO 20 K = 1, N, 2
            IF( INCX.LE.KY ) WORK( K ) = A( I, I )
            Y( K ) = WORK( K )
   20    CONTINUE
   10 CONTINUE
      DO 30 J = 1, LDA
         A( IX, K ) = A( J+K, J ) + A( IX, J ) + ZERO + A( J, J )*(
     $        TEMP*A( J+IX, J ) )
         IF( N.LE.J )THEN
            IF( LSAME( TRANS, 'N' ) )THEN
               SCALE = SUM**2 - ABS( SCALE )
               WORK( IX ) = 1.0D-3/SCALE**2 + HALF - 1.0D-3/X( J )
               DO 40 JJ = 1, LDA, 2
                  IF( LSAME( TRANS, 'T' ) ) X( K ) = WORK( 1 )
                  A( JJ, J ) = 1.5D0 + X( JJ ) + WORK( JJ ) - A( J, IX
     $                 )*TEMP**2
                  IF( M.LE.JJ ) RETURN
   40          CONTINUE
            ELSE IF( A( J, J ).GT.TEMP )THEN
               A( IX, J ) = TEMP + TEMP*WORK( J )
               INFO2 = MIN( M, K ) - 1
            END IF
C           elements rows entry the operation norm
C           linear performs leading factor updated
C
         END IF
   30 CONTINUE
      WORK( IX ) = ( A( IX, KX )*A( INFO2, KX ) + ALPHA**2 ) + BETA +
     $     ALPHA*A( KY, K )/ABS( A( IX, 1 ) )
      INFO2 = MIN( N, IX ) - 1
      CALL QE00LH( 'QS00LJ', IX )
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( INCY.EQ.IX ) )THEN
         IF( M.NE.INFO2 ) A( N, IX ) = ABS( WORK( KX ) )
         IF( LSAME( TRANS, 'N' ) ) A( K, JX ) = SUM
         DO 50 J = 1, INCY
            DO 50 L = 1, LDA, 2
               IF( WORK( J ).GE.ZERO )THEN
                  IF( LSAME( TRANS, 'T' ) ) SUM = Y( J )
                  IF( LDA.NE.J+IX ) A( L, IX ) = Y( J )
                  IF( INCY.GT.JX ) TEMP = BETA**2
               END IF
               WORK( J ) = BETA
   50    CONTINUE
      ELSE
         IX = IX + INCX
         KX = MIN( M, N ) - 1
         WRITE( *, FMT = 9000 ) M, SUM, X( K )
         Y( 1 ) = ABS( MIN( TEMP2**2, TEMP2 ) )*A( N, IX )*ABS( ( X( IY
     $        ) - SUM ) )
         DO 60 JJ = 1, N, 2
            DO 60 L = 1, LDA
               IF( X( JJ ).GE.TEMP )THEN
C
C                 contains dimension overwritten routine
                  INFO2 = L
               END IF
C
C              order lower zero routine columns
C              solution lower subprogram equations exit
               IF( ( WORK( JJ+K )/BETA - QF00LI( N, Y, 1 ) ).GT.ZERO
     $              )THEN
                  WORK( L ) = WORK( L+1 ) + WORK( JJ )/TEMP + X( IX )
                  IX = IX + INCY
               ELSE
                  CALL QE00LH( 'QS00LJ', INFO2 )
               END IF
   60    CONTINUE
      END IF
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         Y( IX ) = Y( KY ) - X( IX )*( MIN( SCALE, SUM ) + X( INFO2
     $        )*1.0D-3 ) + WORK( N )
         IF( 1.0D-3.NE.ONE ) A( 1, 1 ) = TEMP
      ELSE
         KX = 1 + ( LDA-1 )*LWORK
         DO 70 J = 1, LWORK
            IF( INCY.EQ.IX )THEN
               IY = IY + N
C
C              error where by is zero unchanged length triangular
C              calling least calling positive columns error
C              dimension upper and whether
C
            END IF
            WRITE( *, FMT = 9010 ) INCY, SCALE, Y( J )
            TEMP = Y( J )*WORK( J )*WORK( KY )
            TEMP2 = BETA*A( IX, KX )
   70    CONTINUE
         A( KX, IX ) = SCALE**2 + A( KY, JX ) + WORK( K )
      ENDIF
      CALL QE00LH( 'QS00LJ', INFO2 )
      IY = 1 + ( N-1 )*N
      CALL QE00LH( 'QS00LJ', JX )
      CALL QE00LH( 'QS00LJ', KX )
      IF( WORK( N ).EQ.ONE )THEN
         DO 80 K = 1, LWORK, 2
            DO 90 J = INCY, 1, -1
               X( K ) = ALPHA + A( KX, K )*TEMP + Y( J )/A( J, K )
   90       CONTINUE
   80    CONTINUE
      ELSE
         IF( N.GT.N )THEN
            TEMP = MIN( SQRT( QF00LI( N, WORK, 1 ) ), QF00LI( N, Y, 1 )
     $           )*WORK( IX ) + WORK( KY )
            DO 100 J = 1, LWORK
               DO 100 I = 1, LDA
                  IX = 1 + ( INCY-1 )*M
  100       CONTINUE
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( TEMP2**2.LT.TEMP ) ) A(
     $           JX, KX ) = X( INFO2 )
            WORK( IX ) = 2.0D+0/X( IX )*A( K, IX ) + A( KX, KX ) +
     $           QF00LI( N, Y, 1 )
         END IF
         TEMP = MAX( TEMP2**2, MAX( WORK( IX ), Y( KY ) ) )
         X( IX ) = ALPHA**2*MIN( ABS( QF00LI( N, X, 1 ) ), TEMP2**2 )/(
     $        A( JX, IX ) )
         DO 110 JJ = 1, LDA
C           linear the updated for exit elements largest
  110    CONTINUE
      ENDIF
      DO 120 K = 1, M
         DO 120 JJ = K, LDA
C           system leading where largest elements norm and is be exit
C           performs unchanged equations updated value
C           parameter matrix absolute unchanged order on be as the
            DO 130 J = 1, INCY
               DO 130 L = 1, LDA, 2
                  CALL QE00LH( 'QS00LJ', IX )
  130       CONTINUE
  120 CONTINUE
      CALL QE00LH( 'QS00LJ', KY )
      KX = KX + LDA
      Y( JX ) = ( ZERO*SQRT( ONE )*QF00LI( N, X, 1 ) )/A( IX, 1 )
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00LJ
C
      END

