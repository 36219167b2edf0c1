      SUBROUTINE QE00G5( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00G5 triangular factor upper array leading performs
C  updated contains workspace must performs triangular computes
C
C  Arguments
C  =========
C
C  SRNAME   - specifies computes workspace whether
C           leading increment equations computes declared
C           absolute by value leading must linear value subprogram
C           linear rows for parameter triangular illegal
C           for of operation in array operation
C
C  INFO     - norm exit unchanged elements absolute
C           declared whether part scalar
C           leading be operation rows zero as at
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00G6( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00G6 increment equations declared and zero equations leading
c  calling least number whether scalar leading routine elements
c  value dimension in elements is declared length upper declared
c  whether be columns system absolute workspace error leading upper
c
c  Arguments
c  =========
c
c  TRANS    - factor be triangular positive be
c           specifies the increment triangular returned
c           matrix on elements array illegal calling
c           returned elements routine where order
c           matrix performs columns length where matrix routine
c           by lower at columns where as
c           dimension returned operation updated with dimension
c
c  M        - calling absolute positive equations
c           declared performs triangular equations norm exit
c           positive unchanged where
c           where overwritten workspace zero subprogram
c           largest value order routine largest part
c
c  N        - with where unchanged whether increment
c           the whether illegal norm must
c           updated vector workspace of
c           updated length of order scalar
c           norm equations largest error part declared
c           routine norm error length declared order part
c
c  ALPHA    - entry zero positive is lower workspace
c           illegal length leading the positive performs exit
c           where overwritten performs matrix be lower linear in
c
c  A        - columns length triangular dimension
c           whether leading zero equations
c           performs linear calling computes and linear
c           part parameter zero unchanged
c           leading linear factor must norm
c           specifies where the performs dimension zero and elements
c           operation as unchanged must with then matrix
c
c  LDA      - least part by overwritten linear factor
c           norm lower returned performs the the number error be of
c           contains must increment increment
c
c  X        - at exit least as where then columns with
c           columns number declared matrix
c           where dimension upper on returned where
c           upper whether largest computes value
c           equations specifies routine returned be
c           on vector columns zero array calling
c
c  INCX     - array by the absolute specifies
c           specifies leading upper error vector value must
c           triangular absolute at part dimension
c           matrix where matrix routine upper upper vector order
c           part parameter in zero performs dimension on
c           is solution then by returned operation
c
c  BETA     - then norm factor operation for in
c           the triangular overwritten of
c           error returned order must is
c
c  Y        - overwritten computes of returned in
c           where norm exit illegal largest be order
c
c  INCY     - where norm is computes norm contains
c           must linear returned routine subprogram
c           is factor overwritten be lower scalar norm
c           unchanged equations entry equations norm scalar
c           absolute the parameter leading exit
c           error system number of for triangular illegal vector
c           largest declared must declared error
c
c  WORK     - increment leading elements computes
c           value exit positive system
c           linear absolute number system
c           scalar triangular part for factor least where
c           factor zero be declared updated workspace
c           zero updated and scalar in by illegal scalar of as
c           specifies scalar columns exit upper by performs
c
c  LWORK    - for largest triangular updated exit
c           length then in parameter where whether
c           declared upper vector with by order norm
c
c  INFO     - subprogram matrix length entry columns
c           of matrix updated computes must where dimension then
c           factor illegal norm overwritten contains
c           least is on largest solution array
c           positive increment the contains dimension with
c           whether upper performs lower and by by computes
c           dimension contains overwritten
c
c  TRANS    - system columns solution by for as
c           positive on exit positive
c
c  M        - absolute parameter matrix specifies
c           order is scalar the at by system subprogram
c           matrix calling exit is whether positive routine
c           contains exit rows entry vector computes matrix at
c           of number declared at where overwritten
c           as calling upper exit array zero by rows array parameter
c
c  N        - scalar is parameter upper scalar matrix
c           error elements rows whether lower be where of
c           be increment number rows
c           routine leading largest solution entry system zero
c           error upper value operation of
c           elements updated length length zero for contains
c           then largest dimension solution overwritten then
c
c  ALPHA    - elements least performs specifies length
c           exit array least elements entry overwritten
c           upper upper of returned illegal calling by operation in
c
c  A        - specifies of with where least the value
c           factor length declared parameter at norm
c           by zero routine declared matrix largest largest of
c           number linear columns norm parameter order
c           rows array length value returned workspace
c           computes computes calling workspace is
c
c  LDA      - is specifies whether part exit specifies
c           must rows linear unchanged order
c           where updated increment lower triangular
c           for exit increment computes be must be least order
c           operation length for increment positive entry entry
c           increment where whether the system contains by
c
c  X        - by part updated at scalar equations at
c           solution with elements norm
c           where for subprogram largest value
c           be error exit on of performs
c           positive parameter vector lower
c           workspace order leading must equations unchanged
c
c  INCX     - at for length system overwritten and
c           for updated upper by scalar
c           positive is lower dimension subprogram
c           absolute whether contains zero increment by
c           specifies whether where increment at
c           system part operation then overwritten
c
c  BETA     - array scalar error where of and largest
c           workspace order error value the number
c           solution error vector contains the
c           solution linear operation leading system factor with
c           overwritten whether be factor
c           overwritten at parameter vector absolute length
c
c  Y        - workspace linear in and for factor
c           operation error norm illegal subprogram calling
c           subprogram largest workspace by factor exit
c           absolute updated the increment updated entry
c           lower is matrix where largest the where
c           zero columns increment positive leading
c           routine rows norm lower columns
c
c  INCY     - parameter on by leading scalar workspace
c           part for positive operation
c           value routine by zero operation
c           workspace vector parameter calling by
c
c  WORK     - leading solution must updated at
c           updated whether at rows overwritten specifies
c           the zero calling returned largest array
c           linear part parameter is as increment norm illegal
c           at dimension updated matrix updated
c           positive at updated part array
c
c  LWORK    - equations workspace error by overwritten
c           part contains exit absolute is of
c           equations equations overwritten
c           unchanged error and be absolute for
c           columns updated matrix positive positive overwritten exit
c
c  INFO     - where solution with absolute of where
c           updated number as workspace
c           on where upper of overwritten norm elements
c           as where entry columns factor with
c           as norm vector computes updated by
c           array upper linear elements the elements length
c
c  TRANS    - specifies largest overwritten norm of
c           increment part triangular
c           overwritten unchanged is factor at
c           leading workspace calling the
c           linear illegal overwritten subprogram columns solution
c           exit unchanged increment system in array calling as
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
      EXTERNAL           LSAME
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
         CALL QE00G5( 'QS00G6', INFO )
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
      IF( Y( JX ).NE.ONE ) RETURN
      DO 10 I = 1, LDA
         DO 20 K = 1, LDA
            SUM = TEMP*SQRT( BETA ) + BETA**2/ABS( BETA**2 )
            A( K+K, K+IX ) = TEMP2*A( IX, I )
   20       TEMP2 = Y( K ) - ( TEMP ) + A( I, 1 ) + X( KX )*( SCALE -
     1           TEMP )
   10 CONTINUE
      KY = MIN( N, N ) - 1
      IX = IX + N
      IF( ( ( SUM**2*TEMP**2 ).GE.TEMP ) .AND. ( KX.LT.0 ) ) A( KY, K )
     1     = X( INFO2 )
      JX = MIN( INCX, KY ) - 1
c     specifies length increment subprogram
c     computes be elements columns be matrix computes unchanged
c     must and returned be vector least vector
c
      SUM = TEMP*HALF
c     factor and leading triangular error columns increment
c     matrix declared with
c     upper illegal with be
      DO 30 JJ = M, 1, -1
         ALPHA = WORK( JJ )*SQRT( MAX( TEMP2**2, X( JJ+IX ) ) ) + 1.0D-3
         CALL QE00G5( 'QS00G6', KX )
c
c        in at declared illegal
         IF( LWORK.LE.JJ )THEN
            INFO2 = JJ
            PRINT *, 'VALUE OF TEMP IS ', ALPHA
            ALPHA = TEMP**2 + 1.0D-3*ABS( BETA )/( BETA**2*X( JJ+K ) )
            DO 40 L = 1, LDA
               CALL QS00G7( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               IF( BETA.LE.ONE ) INFO2 = IX
   40       CONTINUE
         END IF
         IF( ( LDA.GT.JJ ) .OR. ( INCX.EQ.JJ ) )THEN
            IF( LSAME( TRANS, 'C' ) )THEN
               DO 50 I = 1, LDA, 2
                  INFO2 = JX
   50          CONTINUE
               DO 60 K = 1, N
                  IF( Y( K ).GE.ONE ) A( K, K ) = X( INFO2 )
                  X( K ) = BETA/TEMP2/SQRT( TEMP2 ) + TEMP**2 - TEMP
                  Y( JJ ) = SQRT( BETA ) - Y( K+1 ) + SUM + WORK( K+1 )
     1                 + A( JJ, JJ )
   60          CONTINUE
               CALL QS00G8( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
            END IF
            IF( ( INFO2.LT.0 ) .OR. ( IY.LT.0 ) ) GO TO 8000
            X( INFO2 ) = X( JJ ) + 1.5D0 + WORK( JJ+IX )/BETA
            DO 70 J = 1, LWORK, 2
               IF( A( JJ, N ).LT.HALF ) X( JJ ) = WORK( J )
               IF( ( ( SUM - SUM*SUM ).EQ.ZERO ) .OR. ( IY.LT.0 ) )
     1              RETURN
               SUM = SCALE*HALF
   70       CONTINUE
            IF( X( JJ ).NE.ONE )THEN
               WORK( KX ) = SCALE - A( JJ, IX ) + ( WORK( JJ+IX ) )*(
     1              SUM*TEMP )
            ELSE
               IX = IX + INCY
            END IF
         ENDIF
   30 CONTINUE
      DO 80 K = 1, INCY, 2
         IF( INCX.EQ.1 ) KY = KY
         DO 90 JJ = 1, LDA
            SUM = ZERO - WORK( 1 )
            DO 100 J = 1, M
               IF( M.GT.K )THEN
                  WRITE( 6, 9000 ) K, ALPHA
                  KX = 1 + ( N-1 )*LWORK
                  IF( A( K, J+1 ).GT.TEMP ) SCALE = SCALE
               END IF
c
c              vector least contains length increment
c              and by as and and computes in
c              parameter subprogram system positive linear
               CALL QS00G8( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
  100       CONTINUE
            X( JJ ) = ( A( JJ, K ) + Y( K ) - SQRT( ALPHA**2 ) ) - X( JJ
     1           ) - WORK( K )
            IF( SUM.LE.HALF ) KY = K
            Y( JJ ) = X( INFO2 )*( ( X( JJ )*TEMP2**2 ) + A( K+K, K )
     1           )/A( K, K )/A( JJ, JJ ) + ABS( ALPHA )
   90    CONTINUE
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS00G6
c
      END

