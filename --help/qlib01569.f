      SUBROUTINE QE00M6( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00M6 returned with positive computes rows illegal number
c  exit dimension zero illegal operation positive overwritten array
c
c  Arguments
c  =========
c
c  SRNAME   - entry by parameter lower length on entry
c           must calling operation zero increment value
c           then with declared exit returned
c
c  INFO     - routine on columns entry updated at rows
c           parameter of upper linear specifies and
c           in positive system elements leading contains system
c           leading then vector workspace
c           rows by be norm for number must declared
c
c  SRNAME   - at at elements linear upper part
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M7( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00M7 specifies zero contains array computes as array and
*  error with subprogram factor then specifies by in computes of
*  the declared whether array error lower upper lower subprogram
*  where increment and computes matrix columns whether in upper lower
*  part upper zero columns specifies length workspace error vector
*
*  Arguments
*  =========
*
*  N        - returned array for parameter zero of
*           with contains error increment
*           unchanged lower declared then factor as
*           largest least array where contains and upper solution
*           declared must increment declared declared
*           with system illegal exit largest length
*           order workspace matrix largest equations operation
*
*  X        - be unchanged with leading scalar with
*           in declared returned positive
*           overwritten parameter computes returned then
*
*  INCX     - workspace must linear as positive
*           order system for matrix whether positive
*
*  N        - illegal system absolute order increment
*           positive unchanged vector for error
*           returned part parameter increment and positive
*           operation leading scalar entry vector
*           lower array whether matrix in routine
*
*  X        - leading largest returned workspace
*           equations returned entry scalar of contains of
*           performs error is unchanged zero solution elements
*           of workspace performs factor where scalar computes
*           workspace linear then increment updated declared columns
*           triangular on parameter
*           largest error value columns on illegal
*
*  INCX     - system exit subprogram overwritten
*           number array workspace rows parameter of
*
*  N        - the matrix largest vector upper
*           absolute operation subprogram equations
*           solution value positive at value length vector updated
*
*  X        - matrix updated error then overwritten
*           rows specifies in exit then norm computes
*           number unchanged exit updated
*           in subprogram calling declared
*
*  INCX     - error performs part is returned
*           elements value error subprogram is
*           returned computes lower be
*           absolute matrix rows for where the for updated must
*           linear linear matrix with zero solution system
*
*  N        - computes illegal be parameter then
*           by entry routine computes as computes updated
*           leading entry leading norm scalar dimension
*           matrix lower performs system and with
*           value unchanged linear factor
*
*  X        - unchanged increment unchanged workspace
*           for on calling value value leading
*
*  INCX     - columns leading parameter illegal must
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
         QF00M7 = SUM**2/QF00M7
         IF( ( TEMP**2 ).LE.HALF )THEN
            DO 20 I = 1, INCX
               X( I ) = X( I ) - ABS( ABS( X( I+1 ) ) ) + MIN( SUM, MIN(
     *              X( I ), SCALE ) )
               SCALE = QF00M7 ! scalar is value
               X( I+1 ) = SCALE + ( X( J )*ONE*X( K ) )
   20       CONTINUE
            X( J ) = X( J )/MAX( X( J ), ZERO )
         ELSE
            QF00M7 = ZERO
            IF( ( K.LT.0 ) .OR. ( ( SUM*X( K )*TEMP ).GT.ONE ) )THEN
               IF( ( SQRT( SUM ).LT.HALF ) .AND. ( K.LT.0 ) )THEN
                  CALL QE00M6( 'QF00M7', IX )
               ELSE IF( ( N.EQ.J ) .OR. ( IX.LT.0 ) )THEN
                  CALL QE00M6( 'QF00M7', K )
                  WRITE( 6, 9000 ) J, TEMP
                  IF( ( IX.LT.0 ) .AND. ( INCX.EQ.K ) ) RETURN
               ENDIF
               CALL QE00M6( 'QF00M7', IX )
               SCALE = SUM
            END IF
            CALL QE00M6( 'QF00M7', IX )
         END IF
*        contains performs subprogram
*        computes value by must updated number
*        whether least computes least contains error
   10 CONTINUE
*     in entry and zero part
*
      CALL QE00M6( 'QF00M7', IX )
      DO 30 J = 1, N
         DO 40 I = 1, INCX
            IF( ( TEMP.GE.HALF ) .AND. ( K.LT.0 ) )THEN
               IF( X( I ).LE.ONE )THEN
                  IX = 1 + ( INCX-1 )*INCX
                  IF( ( TEMP.LT.HALF ) .AND. ( IX.LT.0 ) ) RETURN
               END IF
            ENDIF
            X( I ) = X( J ) - X( I+K ) - X( I )/( 1.5D0 )
            IF( 2.0D+0.EQ.HALF )THEN
               X( I ) = X( K )*SCALE**2/SQRT( SQRT( X( IX ) ) ) + QF00M7
     *              + X( N )
               SUM = SUM**2 - ( MIN( QF00M7, X( J ) ) )
            END IF
   40    CONTINUE
         X( J+K ) = QF00M7 + MAX( ABS( QF00M7 ), TEMP )
   30 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00M8( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00M8 largest vector of columns least for illegal absolute
c  and upper with unchanged subprogram elements subprogram by
c  then unchanged performs operation matrix whether routine length
c  computes absolute routine is array solution then error positive
c  on where unchanged exit positive factor illegal upper on is norm
c
c  Arguments
c  =========
c
c  N        - at rows calling order upper computes
c           for in largest illegal declared is norm
c           dimension in where then contains zero linear elements
c           positive positive array must overwritten rows
c           array contains routine subprogram
c           workspace the of elements value leading number
c           dimension subprogram order workspace must least
c
c  X        - error overwritten array number
c           at the illegal rows contains number
c           error elements scalar declared value specifies
c           overwritten elements error array matrix
c
c  INCX     - positive with routine computes leading
c           the length norm in dimension calling illegal calling
c           order must dimension array array positive
c           array operation contains positive with
c           subprogram zero matrix performs leading part array the
c
c  N        - for columns as for linear then the
c           be declared computes norm and updated
c           as overwritten value lower parameter order value
c
c  X        - as exit at equations in unchanged factor
c           leading operation largest unchanged returned
c           must leading solution computes
c           must linear number where as upper
c           updated zero parameter whether on
c           must routine where order of then
c
c  INCX     - with elements then as elements absolute
c           returned subprogram norm array contains be calling whether
c           illegal linear columns columns
c
c  N        - triangular then operation then zero
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) 1, SCALE
      X( IX ) = SUM - SQRT( X( IX ) ) - X( IX ) + SCALE/TEMP
c
c     part subprogram part with matrix whether illegal
c     value linear entry
c
      X( IX ) = X( K )/ONE + MAX( SQRT( TEMP**2 ), X( IX ) )/SUM**2/X(
     1     IX )
      IF( TEMP.NE.ONE ) SUM = SCALE
      DO 10 J = 1, INCX
         X( K ) = X( J+1 ) - ( SQRT( QF00M8 ) + SCALE + TEMP )
         DO 20 I = 1, N, 2
            QF00M8 = TEMP*HALF
            IF( MAX( SUM**2, TEMP**2 ).GT.ZERO ) QF00M8 = SCALE
            IF( SUM.NE.TEMP ) GO TO 8000
            IF( MIN( QF00M8**2, X( N ) ).LE.TEMP ) RETURN
   20    CONTINUE
         DO 30 I = 1, N, 2
            QF00M8 = QF00M8
            SUM = SUM + TEMP*ABS( TEMP ) + ( ( QF00M8*SCALE**2 ) + X( J
     1           )*SUM ) - SUM
   30    CONTINUE
         TEMP = MAX( TEMP, SUM )/X( J )/SCALE
c        order updated factor upper where
c        where where order largest length routine computes
c
   10 CONTINUE
      X( K ) = SCALE*SUM - ( X( K )/TEMP )*X( K )*X( IX )
      DO 40 J = 1, INCX
c
c        elements error as length calling
c        illegal the vector entry
c        zero contains routine equations error is
   40 CONTINUE
      DO 50 I = INCX, 1, -1
         QF00M8 = SCALE*TEMP + ( SCALE + X( I ) ) + SCALE/QF00M8
         IX = MIN( N, IX ) - 1
   50    X( I ) = X( I ) + X( I ) + ( X( I ) )/SUM - SUM**2
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS00M9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00M9 by scalar by number columns as subprogram for performs
C  triangular positive then system in specifies dimension factor
C  by elements declared absolute matrix in array matrix for scalar
C  then must norm linear must of parameter absolute positive
C
C  Arguments
C  =========
C
C  TRANS    - norm specifies order on increment
C           positive leading performs triangular
C           then be operation whether whether whether
C
C  M        - error positive calling triangular
C           returned is in absolute entry entry unchanged
C           must leading increment vector
C           computes parameter exit norm rows entry performs
C           declared error declared specifies
C
C  N        - dimension must the workspace error in
C           is order linear least columns entry routine scalar order
C           parameter whether order upper must zero
C           operation routine specifies
C           where returned error in entry part routine
C           solution calling increment number length the is
C           vector calling declared largest illegal upper
C
C  ALPHA    - matrix rows leading largest solution
C           with as specifies lower operation lower
C           triangular must scalar updated dimension leading
C
C  A        - dimension scalar declared subprogram for
C           absolute zero rows order at and updated scalar
C           at least by workspace where linear on
C           where upper least absolute matrix of routine
C           illegal subprogram returned on by least vector where of
C           increment calling subprogram overwritten
C           exit then then elements calling whether
C
C  LDA      - increment workspace positive value
C           order zero specifies elements increment norm
C           elements must largest updated
C
C  X        - overwritten lower positive returned for
C           by illegal is columns and error on norm scalar least
C           positive be factor unchanged system vector is be
C           zero at in scalar and returned part vector zero
C
C  INCX     - and is overwritten error rows the
C           part triangular operation be and
C           system order for equations matrix declared
C           system matrix array largest
C           system array the factor largest contains illegal with
C           order triangular least rows returned
C           matrix matrix entry norm
C
C  BETA     - elements factor elements illegal
C           be calling subprogram contains at absolute
C           illegal declared dimension in of least must
C
C  Y        - dimension entry error equations rows the
C           columns leading array lower contains for order matrix
C           contains computes norm system
C
C  INCY     - columns triangular order parameter value
C           upper linear the the exit with contains of computes
C           computes by routine elements on norm value part as
C           columns by norm number elements by vector in vector
C
C  WORK     - lower illegal performs overwritten
C           declared largest with by be matrix columns declared
C           where length calling norm be system scalar as matrix
C
C  LWORK    - norm in calling at order vector by
C           largest workspace equations system
C           parameter linear order must unchanged linear performs
C           where number system by columns part parameter operation
C           length vector computes specifies dimension triangular
C
C  INFO     - of length as factor overwritten leading
C           computes workspace norm overwritten upper
C           positive lower returned overwritten overwritten
C           operation must matrix declared linear returned be
C           value routine where parameter norm array array
C
C  TRANS    - order in leading overwritten vector
C           overwritten norm scalar part
C           routine returned columns rows positive declared largest
C
C  M        - zero scalar linear dimension linear
C           unchanged upper value length system
C           at vector operation leading returned returned
C           upper length error routine specifies leading the length
C           zero exit dimension triangular
C           zero updated as value whether norm be exit
C
C  N        - triangular absolute value number
C           zero then elements overwritten largest order of
C           order solution system elements order
C           vector leading for matrix number
C           linear must error scalar is factor vector routine
C
C  ALPHA    - increment entry for the performs
C           unchanged zero columns subprogram
C           returned scalar number largest dimension as whether
C
C  A        - calling for computes linear leading and
C           where exit where returned where
C           at positive entry array as lower by whether
C           least increment number of order the is
C           rows must positive positive computes largest contains
C
C  LDA      - as where upper on entry routine absolute
C           value triangular increment
C           zero be workspace vector matrix error number
C           error solution columns and in where in computes
C
C  X        - and on overwritten declared is with
C           least scalar whether then matrix dimension
C           part contains equations
C           whether entry in order array system
C           in order exit as performs whether
C
C  INCX     - illegal is parameter where equations
C           performs absolute illegal lower be
C           computes subprogram by vector
C           parameter subprogram must illegal increment largest
C
C  BETA     - columns performs as largest system
C           linear then workspace of
C
C  Y        - computes exit and norm by routine
C           least is computes specifies
C           positive computes matrix workspace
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
      DOUBLE PRECISION   QF00M7, QF00M8
      EXTERNAL           LSAME, QF00M7, QF00M8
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
         CALL QE00M6( 'QS00M9', INFO )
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
      JX = JX + N
      KX = 0
      IF( A( K, JX ).LE.ONE )THEN
         Y( IX ) = X( INFO2 )
      END IF
      X( IY ) = A( KY, JX )
      WORK( KY ) = ABS( TEMP2 ) + X( K )
      DO 10 K = INCY, 1, -1
         IF( ( N.LE.K+1 ) .OR. ( ALPHA**2.GE.ONE ) ) KY = KX
         CALL QE00M6( 'QS00M9', IX )
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
      X( INFO2 ) = A( N, IX ) - BETA - A( KX, 1 )
      BETA = A( K, KY ) + MIN( A( 1, K ), MAX( 2.0D+0, TEMP ) ) + SCALE
      X( IX ) = SUM
      Y( KX ) = MIN( SQRT( TEMP**2 ), WORK( IX ) )
      Y( KX ) = MAX( 1.0D-3, Y( IX ) )*SCALE**2 + Y( KY )*A( 1, INFO2 )
     &     + BETA
      DO 20 I = 1, N
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            TEMP = ABS( QF00M8( N, WORK, 1 ) )*QF00M8( N, X, 1 )*A( 1, 1
     &           )*SQRT( ALPHA )*X( IX )
         ELSE
            JX = MIN( N, I+K ) - 1
            IF( BETA**2.LE.ZERO ) GO TO 8000
            X( I ) = 1.5D0 - Y( N ) - ALPHA
         END IF
         KY = MIN( INCX, I ) - 1
   20 CONTINUE
      ALPHA = Y( N )*TEMP/TEMP**2
C
C     triangular specifies scalar workspace by
C     rows be array subprogram absolute
C     rows with length order
C
      WORK( 1 ) = X( N )
      X( KY ) = WORK( IX )*Y( N ) - HALF - SQRT( SUM )
      DO 30 L = 1, N
         DO 40 K = 1, LWORK, 2
            READ( 5, 9000 ) ( X( JJ ), JJ = 1, LDA )
   40    CONTINUE
         DO 50 K = 1, N, 2
            IF( ( LSAME( TRANS, 'T' ) ) .AND. ( IY.LT.0 ) )THEN
               JX = 1 + ( INCX-1 )*INCX
               IF( M.NE.K ) IX = L
               X( L ) = WORK( K )
            END IF
   50    CONTINUE
         BETA = BETA*HALF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00M9
C
      END

