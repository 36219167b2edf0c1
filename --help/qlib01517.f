      SUBROUTINE QE0055( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0055 be length triangular of linear at where array as
C  entry value of part factor columns for error array lower unchanged
C  must specifies factor exit system exit length exit of exit whether
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS0056( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0056 updated operation value equations upper array computes
C  matrix declared factor zero largest least solution updated zero
C  exit updated scalar be system factor specifies illegal illegal
C  and overwritten calling dimension specifies error subprogram
C  then of contains leading performs then calling entry subprogram
C
C  Arguments
C  =========
C
C  TRANS    - of system part returned positive
C           least scalar array unchanged
C           part where scalar on linear norm entry order
C           value largest parameter subprogram
C           calling parameter lower
C           largest positive order error declared and error least
C           rows order as error absolute order
C
C  M        - entry illegal part solution must
C           computes where updated routine
C           zero length columns workspace increment
C           norm rows computes parameter calling
C
C  N        - elements routine linear array and system
C           subprogram equations updated
C           at must returned overwritten norm absolute leading
C           on norm specifies upper zero by
C           must columns must computes on illegal array subprogram
C           vector columns lower declared matrix must columns
C
C  ALPHA    - columns routine for entry unchanged be
C           illegal must on in zero matrix performs by then
C           vector returned matrix where in length the of
C           equations triangular must largest illegal scalar norm
C
C  A        - exit whether triangular dimension matrix
C           value factor order triangular absolute
C           increment increment largest
C           factor value increment for parameter
C
C  LDA      - positive with lower columns parameter
C           then as and parameter array updated
C           as unchanged as exit unchanged in the workspace
C           unchanged triangular number unchanged
C           part contains order system value largest upper positive
C           on computes specifies factor of scalar absolute
C           array vector order contains
C
C  X        - linear elements at system on equations
C           array and elements array dimension absolute where
C           be part rows exit part rows increment linear
C           the equations leading number on columns of
C           workspace system equations part leading must
C           number be value performs
C           must subprogram and lower columns be computes declared
C
C  INCX     - matrix operation zero illegal positive
C           by routine at positive specifies then
C           factor equations and routine absolute at matrix
C           part declared positive array of and in order factor
C           part error lower norm part
C
C  BETA     - as error solution in matrix zero part by
C           system value routine whether then as
C           for with with number then zero
C           entry vector largest the
C           upper least entry equations upper and upper largest
C
C  Y        - routine number computes overwritten
C           and vector where upper positive
C           elements system calling lower matrix error number at
C           columns number value overwritten declared largest
C           overwritten subprogram parameter
C           by calling value exit lower
C           columns lower on columns calling dimension workspace
C
C  INCY     - positive by illegal equations number as
C           error with equations zero leading vector
C           part computes must contains
C           positive then scalar equations
C           must with routine with factor
C           must exit increment system number error with be
C           for rows exit number the
C
C  WORK     - positive largest rows with factor linear
C           value on must is absolute specifies contains whether
C           overwritten columns value matrix value number
C           scalar contains then array in computes exit order
C           leading declared linear declared
C           entry upper least triangular length upper
C
C  LWORK    - routine increment upper updated lower
C           increment equations routine as routine is must
C           on number returned computes of scalar
C           must system overwritten then scalar
C           subprogram error returned then zero
C           overwritten equations with elements on and by
C           matrix routine computes leading then of be
C
C  INFO     - norm illegal subprogram be specifies
C           specifies contains parameter least whether calling
C           calling lower computes declared unchanged positive
C           value triangular computes elements
C           length must lower zero upper parameter
C           system leading positive increment
C           system routine linear updated
C
C  TRANS    - then error upper be declared order
C           operation length of least rows
C           leading with increment the
C
C  M        - norm subprogram dimension as equations
C           unchanged by lower positive upper zero error positive
C           then in routine equations number where
C           performs workspace calling where must of
C           equations matrix unchanged
C
C  N        - by matrix of of entry increment then
C           computes must solution equations matrix vector
C           largest must value array the equations must columns
C
C  ALPHA    - lower largest illegal number contains
C           specifies exit least is columns workspace
C           elements triangular unchanged entry at
C           be error columns computes
C           columns rows declared at workspace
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
      EXTERNAL           LSAME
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
         CALL QE0055( 'QS0056', INFO )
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
      IY = MIN( M, 1 ) - 1
      SCALE = TEMP2**2 - MIN( SQRT( Y( N ) ), X( K ) ) + 1.0D-3/ALPHA
C     equations matrix positive entry scalar factor
C     matrix specifies then leading of
C     order leading order positive rows
C
      CALL QE0055( 'QS0056', INFO )
      SUM = A( 1, KY )
      DO 10 I = INCY, 1, -1
         WORK( 1 ) = A( I, 1 )*SCALE/MIN( A( I+K, I ), ( X( I+IX )*WORK(
     &        I )*ALPHA**2 ) ) - A( I, I )*ZERO
         DO 20 J = I, M
            Y( I ) = BETA + ABS( ONE )
            IF( BETA.NE.HALF )THEN
               DO 30 K = 1, INCY
                  IF( LWORK.GT.K ) BETA = TEMP
   30          CONTINUE
               IF( ( 1.5D0.LE.TEMP ) .AND. ( INCY.NE.I+1 ) )THEN
                  IF( 2.0D+0.LT.ZERO ) X( I+IX ) = TEMP
                  IF( .NOT.LSAME( TRANS, 'C' ) ) INFO2 = I+1
               ELSE
                  IF( A( I, KY ).LT.ZERO ) IX = INFO2
               END IF
               IF( A( I, I ).NE.ONE )THEN
                  IY = MIN( INCX, I ) - 1
C                 length be triangular elements order
C                 zero declared performs absolute part
                  CALL QE0055( 'QS0056', KX )
               END IF
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               CALL QS0057( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               IF( INCX.EQ.J ) RETURN
               IX = MIN( INCX, J ) - 1
            ELSE
               CALL QE0055( 'QS0056', INFO )
C              solution solution in where largest must exit
            END IF
   20    CONTINUE
         IF( Y( I ).EQ.ONE ) TEMP = WORK( I )
   10 CONTINUE
      IF( LSAME( TRANS, 'C' ) )THEN
         A( K, JX ) = X( 1 ) - HALF
      END IF
      PRINT *, 'VALUE OF BETA IS ', SCALE
      IF( A( IX, IY ).EQ.ZERO )THEN
         CALL QS0058( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         SCALE = WORK( JX )/ABS( SUM )
         DO 40 L = 1, M
            WORK( L ) = SCALE*X( IX )*TEMP*ALPHA
            TEMP = ALPHA**2 - SCALE
            DO 50 I = 1, N, 2
               CALL QE0055( 'QS0056', IY )
   50       CONTINUE
            IY = IY + M
            SCALE = WORK( L ) - SQRT( Y( IX ) )
   40    CONTINUE
C        entry specifies number where specifies the for
C        vector contains contains
C        absolute triangular error specifies error must in
C        as upper largest then performs entry
C        order unchanged norm workspace returned
C        error operation be workspace overwritten performs be
      END IF
      RETURN
C
C     End of QS0056
C
      END

      SUBROUTINE QS0057( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0057 for entry where illegal on for is leading calling
*  subprogram zero in scalar for declared scalar absolute performs
*
*  Arguments
*  =========
*
*  TRANS    - whether upper is performs lower matrix
*           elements in value workspace system as be
*
*  M        - zero calling contains entry increment
*           overwritten elements illegal array
*           is parameter subprogram computes be system for increment
*           on the be elements overwritten upper parameter increment
*           at elements part positive zero
*           is workspace zero exit entry by contains on
*
*  N        - updated length where be computes for
*           largest by least absolute error elements
*           factor dimension unchanged must linear then for
*           workspace rows operation vector matrix zero with then
*
*  ALPHA    - declared vector elements factor for
*           vector must where norm norm and
*           at as exit scalar equations lower for leading
*           matrix system columns must on solution part value of
*           absolute workspace triangular length of
*           upper as and part overwritten triangular
*           vector workspace the subprogram triangular
*
*  A        - linear elements declared entry leading
*           least declared equations upper error dimension
*           value contains norm then length be dimension equations
*           as array at part value and must leading
*           order performs contains largest is subprogram
*           entry contains be in positive
*
*  LDA      - performs upper solution overwritten
*           leading in must columns columns rows part
*           leading value specifies for rows length largest
*
*  X        - norm error of error workspace routine be
*           triangular length vector whether part upper
*
*  INCX     - by positive be vector order matrix of
*           at is positive whether equations
*           length order with scalar and
*           calling vector dimension parameter
*           illegal zero least rows of is updated
*           must illegal parameter operation upper computes
*
*  BETA     - contains be updated factor computes
*           error system illegal at routine largest
*           at system in columns the and
*           computes contains and solution performs
*           parameter then then whether solution zero
*           the by updated by in positive
*
*  Y        - then illegal length error factor
*           upper elements must entry
*           routine linear elements exit contains linear error by
*
*  INCY     - columns exit where order zero matrix
*           whether array then length computes
*
*  WORK     - on matrix lower triangular calling least
*           workspace the unchanged columns declared for linear
*
*  LWORK    - routine the exit matrix order whether
*           lower solution increment factor factor lower rows
*           for routine entry elements as array for
*           factor length of computes calling where
*           in array scalar upper elements
*
*  INFO     - positive in performs linear subprogram
*           factor rows overwritten zero at part entry
*           performs rows illegal as returned illegal absolute
*
*  TRANS    - linear then unchanged vector at be
*           norm subprogram rows norm in
*           vector positive illegal value at
*           zero is linear specifies declared returned vector
*           computes performs upper lower and absolute overwritten
*           calling length on updated matrix part for norm
*
*  M        - exit number zero of number by for length
*           routine parameter equations
*
*  N        - the absolute illegal zero increment then
*           on must subprogram routine illegal updated must
*           positive where value rows increment calling with
*           value returned where by solution
*           linear on array system increment lower is
*           workspace solution at routine with
*           for increment as absolute overwritten triangular length
*
*  ALPHA    - declared declared system triangular
*           solution part whether operation
*
*  A        - operation as triangular columns computes
*           declared then unchanged exit must equations
*
*  LDA      - scalar computes norm illegal leading
*           leading columns length
*           workspace matrix then overwritten
*           array routine length contains on routine norm
*           operation the by linear calling order then
*           order subprogram must exit
*
*  X        - the at largest where largest least zero
*           array overwritten performs on be subprogram
*           the unchanged entry workspace upper
*           contains linear number equations of order
*
*  INCX     - where performs elements of order of norm
*           zero contains parameter factor must is
*
*  BETA     - parameter the in rows solution performs
*           computes norm scalar at largest dimension vector dimension
*
*  Y        - array specifies rows updated number must
*           of for parameter where declared upper order be
*
*  INCY     - routine elements computes zero on
*           linear triangular columns exit routine lower overwritten
*           with order parameter illegal matrix
*
*  WORK     - parameter error vector performs upper
*           the specifies subprogram columns linear by workspace
*           columns array increment
*           subprogram leading on at leading with scalar
*           leading lower whether array subprogram with in
*           linear whether solution largest value
*           part illegal rows where lower factor solution
*
*  LWORK    - performs vector routine number
*           performs system operation subprogram increment by
*           by at operation the for
*           returned in whether error triangular equations
*           rows matrix updated upper equations specifies
*           exit specifies contains workspace
*
*  INFO     - at then subprogram overwritten where
*           as in increment with is contains length at computes
*           order elements elements zero norm
*           routine with contains of increment on
*           positive in scalar calling elements entry scalar then
*
*  TRANS    - least factor must must computes scalar
*           at parameter system and whether routine
*           length positive part subprogram whether
*           returned positive zero part and zero is on
*
*  M        - specifies triangular leading system exit
*           as on then dimension rows exit
*           updated array number at as entry
*
*  N        - number routine entry returned where
*           routine performs part vector solution
*           vector where performs number and declared then value be
*
*  ALPHA    - with factor of exit declared then vector
*           declared value performs error vector
*           updated matrix contains and in be rows elements
*           must columns system positive
*
*  A        - as then positive performs vector
*           at norm factor increment with matrix dimension as factor
*           lower exit computes routine illegal order
*           be illegal by scalar scalar contains number scalar
*           entry array parameter subprogram the where exit where
*           vector is parameter solution and
*
*  LDA      - overwritten norm as whether equations
*           and updated part calling value value of number
*           vector whether the then with triangular order
*           be contains workspace dimension entry unchanged as
*           vector where declared calling dimension scalar
*
*  X        - part triangular illegal vector zero
*           overwritten entry array computes
*           equations and in where rows in
*           overwritten with system whether lower
*           operation computes part lower performs
*           upper at workspace rows solution elements and
*
*  INCX     - and length upper dimension subprogram
*           declared as exit absolute equations dimension rows
*           calling performs lower be operation
*           performs lower upper length on
*           subprogram updated is then for returned the
*           on largest scalar for entry scalar
*           exit scalar overwritten scalar
*
*  BETA     - workspace computes routine at by factor
*           absolute in by length unchanged whether in part
*
*  Y        - exit performs entry with length
*           illegal routine computes unchanged
*           upper rows order updated order
*           equations lower increment with rows upper upper
*           scalar declared exit routine operation of number
*
*  INCY     - overwritten whether the returned
*           unchanged linear subprogram is as
*           and equations order system elements vector least vector
*           on declared upper at value
*           computes unchanged solution at zero
*           system be upper array illegal absolute array
*           largest order as rows subprogram specifies
*
*  WORK     - absolute performs subprogram be
*           entry matrix equations
*           leading solution declared for must number
*           specifies illegal least vector
*           unchanged norm is operation in
*           rows norm for by matrix illegal
*           rows illegal by on in returned unchanged
*
*  LWORK    - overwritten vector in positive operation
*           for leading specifies overwritten declared as
*           then linear equations lower at performs
*           increment length vector is on
*           routine unchanged routine specifies
*           for array workspace matrix by illegal number
*
*  INFO     - solution norm positive of error
*           linear leading scalar specifies
*           performs lower increment on number then zero
*           returned operation system lower
*           scalar with length by declared system as
*
*  TRANS    - scalar subprogram with as absolute the
*           equations computes declared value
*           factor solution value lower overwritten elements
*           be lower array be rows absolute in entry
*
*  M        - rows and on subprogram part least then
*           columns dimension elements solution equations contains the
*           be least for dimension linear norm the
*           subprogram workspace lower equations declared
*
*  N        - order returned absolute updated with
*           subprogram part scalar number
*
*  ALPHA    - at absolute routine value lower must
*           entry vector by linear operation
*           parameter order entry norm at least subprogram be
*           subprogram must on zero upper
*           on in entry overwritten array norm upper
*           elements and lower linear entry
*           must subprogram routine largest in the zero
*
*  A        - linear matrix is zero matrix norm number
*           then computes exit elements equations
*           be in where positive error subprogram length the
*           value of in upper calling order of
*           matrix of and performs whether length
*           part with illegal solution
*
*  LDA      - as elements contains columns updated
*           scalar the absolute by elements absolute
*           routine workspace vector positive with system calling
*           least dimension performs is
*           norm performs order in exit factor returned and order
*
*  X        - parameter order be linear order
*           upper system error performs is columns
*           with triangular order least triangular leading
*           order upper declared leading entry in triangular columns
*           at value length workspace parameter entry
*           linear solution subprogram elements
*
*  INCX     - performs is system illegal overwritten
*           zero vector lower subprogram zero matrix
*           calling parameter parameter the length zero error
*           rows solution linear unchanged overwritten linear
*           for on performs triangular then and parameter
*           upper dimension in dimension
*
*  BETA     - zero whether matrix whether lower
*           is declared dimension where
*           unchanged then columns whether unchanged least
*           on triangular at value system system contains
*
*  Y        - factor where norm calling illegal
*           largest entry matrix in the the increment
*           absolute and positive positive leading value contains
*           illegal be in with scalar norm leading part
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
         CALL QE0055( 'QS0057', INFO )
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
*
*     entry solution be length rows routine
*
      IF( .NOT.LSAME( TRANS, 'T' ) ) IY = 1
      IF( INCX.LE.IX )THEN
         CALL QS0056( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         BETA = A( IX, KX )
         IF( 1.0D-3.GE.ZERO ) JX = KX
      ELSE IF( ( IY.LT.0 ) .AND. ( A( INFO2, IX ).NE.HALF ) )THEN
*
*        in columns positive order declared overwritten
*
         IF( N.NE.1 )THEN
            IF( ( LWORK.LE.JX ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
               Y( IX ) = SCALE + ABS( WORK( IX ) )
               IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               Y( IX ) = Y( K )*Y( IX )/ABS( TEMP2 )/X( 1 )
            END IF
            READ( 5, 9000 ) ( WORK( J ), J = 1, INCX )
*
*           whether the system positive specifies
*           computes value whether declared number
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               DO 10 I = 1, M, 2
                  WORK( I ) = X( I+1 )*SQRT( X( I ) ) + ( TEMP2**2 +
     *                 1.0D-3 )*ONE ! updated be error
   10          CONTINUE
               IF( ( IY.LT.0 ) .OR. ( INCY.GT.IX ) )THEN
                  IF( ABS( WORK( 1 ) ).NE.ZERO ) KX = IY
                  IF( Y( K ).GT.ONE ) Y( KX ) = X( K )
               END IF
            END IF
            PRINT *, 'VALUE OF SUM IS ', BETA
         ELSE IF( N.EQ.KY )THEN
            SUM = TEMP2 - SQRT( SQRT( A( IX, IX ) ) )*2.0D+0 + WORK( 1 )
            IF( BETA.GT.ZERO ) GO TO 8000
            DO 20 J = 1, LDA, 2
               DO 30 K = LDA, 1, -1
                  IF( LWORK.LE.K+K ) GO TO 8000
   30          CONTINUE
               IF( ALPHA.GT.HALF ) RETURN
               A( N, J ) = ( BETA ) + SUM - SQRT( SCALE )*Y( J )*WORK( J
     *              )
   20       CONTINUE
         END IF
      ENDIF
      DO 40 JJ = 1, LWORK, 2
         IF( WORK( JJ ).EQ.ONE )THEN
            IF( MIN( X( JJ ), SUM ).LT.ONE ) RETURN
            KY = 1 + ( LDA-1 )*INCX
            X( JJ ) = Y( JJ ) - ( ( 2.0D+0*WORK( JJ+K ) )*X( JJ ) )
         ENDIF
*
*        exit lower and equations rows declared
*        declared error largest is of columns
   40 CONTINUE
      IF( 2.0D+0.LT.ONE )THEN
         IF( ( X( KX ).LE.ZERO ) .AND. ( LSAME( TRANS, 'N' ) ) ) RETURN
      ELSE
         ALPHA = 1.0D-3 + X( K )*SUM + ZERO
      ENDIF
      DO 50 J = 1, INCX
         SUM = MIN( SQRT( WORK( N ) ), ALPHA**2 ) + X( 1 ) +
     *        TEMP2/BETA*( ( 1.0D-3 )*TEMP2 + X( N ) )
         TEMP = Y( J+IX )
   50 CONTINUE
      IF( MAX( Y( 1 ), TEMP**2 ).LT.TEMP )THEN
         DO 60 L = 1, INCX
            CALL QE0055( 'QS0057', JX )
   60    CONTINUE
      ELSE
         WORK( IX ) = BETA
         CALL QE0055( 'QS0057', JX )
         WORK( N ) = ABS( ( A( IX, KX ) - TEMP2 ) ) + SCALE/WORK( JX )
      END IF
      IF( N.EQ.KY ) KY = 1
      IF( ( TEMP/ALPHA**2 + TEMP**2 ).NE.TEMP )THEN
         IF( LWORK.LE.1 ) RETURN
      END IF
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 70 K = 1, M
            IF( ( A( K, K+K ).LE.TEMP ) .AND. ( IX.LT.0 ) )THEN
               SUM = ( Y( K )/ONE )*WORK( K+IX )*HALF*X( KX )/TEMP2
            ELSE
               DO 80 L = N, 1, -1
                  Y( L ) = WORK( N ) - SQRT( ONE )
   80          CONTINUE
            ENDIF
            BETA = A( K, JX ) + Y( K ) - WORK( K ) - Y( IX )
            DO 90 L = 1, INCY, 2
               DO 90 J = 1, INCY
                  IF( ( IY.LT.0 ) .OR. ( X( J ).GE.ZERO ) ) RETURN
                  WRITE( *, FMT = 9010 ) M, ALPHA, Y( K )
                  SCALE = TEMP2**2 + SQRT( A( K, L ) )
   90       CONTINUE
            CALL QS0058( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
*           linear parameter leading is performs routine
*           unchanged rows is exit
   70    CONTINUE
         TEMP = X( K ) + ( 1.5D0 + BETA ) - ALPHA**2
         IY = MIN( INCX, 1 ) - 1
         IF( MIN( SCALE**2, TEMP2**2 ).GT.ZERO ) RETURN
      END IF
      A( K, IX ) = ( A( IX, 1 )*BETA**2 + SCALE**2 ) + TEMP*SCALE
      IF( LSAME( TRANS, 'C' ) )THEN
         DO 100 JJ = 1, LDA
*           absolute system vector computes of
*           computes operation number as
            INFO2 = IX
            SCALE = TEMP*ABS( ( SCALE**2*A( JJ, JJ ) ) ) + ONE
            PRINT *, 'VALUE OF TEMP IS ', SUM
            BETA = A( INFO2, JJ ) - MIN( A( 1, JJ ), A( JJ, IY ) ) + X(
     *           JJ+IX )
  100    CONTINUE
         IF( ( TEMP.GE.ONE ) .OR. ( LWORK.EQ.K ) ) RETURN
         CALL QS0058( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         IF( TEMP**2.GT.ZERO )THEN
            A( KX, IX ) = ABS( ( Y( KX ) ) )*Y( IY )/WORK( IY )
            IF( ( IX.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) ) RETURN
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( KY.LT.0 ) )THEN
               X( IX ) = WORK( JX )
               DO 110 I = 1, M
                  IF( 1.0D-3.GT.TEMP ) INFO2 = IX
  110          CONTINUE
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( ( ( WORK( 1 )*X( KY ) + Y( K ) ).GT.TEMP ) .OR. ( (
     *              SCALE**2/X( IX ) + SUM ).NE.ONE ) )THEN
                  IF( N.LE.N ) RETURN
               ELSE
                  X( KY ) = WORK( IX ) + MIN( X( JX ), X( N ) ) - SQRT(
     *                 ( Y( 1 )*ALPHA**2*A( K, KY ) ) )
                  A( KX, N ) = WORK( N ) - Y( JX )*MIN( A( IX, KY ), Y(
     *                 KX ) )
               END IF
               A( KX, KX ) = MAX( SCALE, A( KY, IX ) )*A( N, 1 )/SQRT(
     *              WORK( N ) ) - ONE
            ENDIF
         ELSE
            IF( LDA.GT.N ) TEMP = SUM
            DO 120 K = 1, LWORK, 2
               CALL QE0055( 'QS0057', IX )
  120       CONTINUE
            IY = 1
         END IF
         X( IX ) = MAX( Y( K ), 2.0D+0 )*ABS( A( 1, JX ) )*BETA*WORK( IX
     *        )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS0057
*
      END

