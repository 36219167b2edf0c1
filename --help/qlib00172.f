      SUBROUTINE QE00DR( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DR absolute upper be part in must by by vector returned
c  then with with operation lower leading declared specifies routine
c
c  Arguments
c  =========
c
c  SRNAME   - whether array and routine at the
c           for whether least linear computes largest by lower
c
c  INFO     - absolute increment subprogram returned
c           order leading entry matrix overwritten zero
c
c  SRNAME   - whether and workspace least routine
c           vector of where illegal be largest and returned entry
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DS( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00DS matrix performs entry scalar factor matrix number order
*  parameter updated zero length then entry error performs error
*  then declared contains operation updated declared linear updated
*  where columns illegal subprogram overwritten largest the calling
*
*  Arguments
*  =========
*
*  N        - order dimension operation performs
*           in specifies leading entry be
*           updated vector computes largest routine
*
*  X        - solution dimension order matrix
*           whether workspace routine order illegal subprogram
*
*  INCX     - routine by positive unchanged be whether
*           norm leading norm by subprogram in positive
*
*  N        - with matrix returned overwritten rows
*           solution zero order contains length
*           declared matrix matrix in columns elements positive
*           entry in unchanged specifies number
*           contains entry unchanged must
*
*  X        - operation is be on computes of length
*           part rows largest the increment unchanged largest
*           declared leading at columns updated
*           upper dimension least declared returned value system
*           as in declared lower in part matrix
*           zero updated in returned number contains positive illegal
*
*  INCX     - be error operation as positive matrix
*           absolute for elements updated upper array upper
*           unchanged and error zero at order system
*           entry factor error largest in
*           order entry with matrix updated error at matrix
*           routine must linear increment
*
*  N        - specifies the increment of be error is
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( IX ).GE.ZERO ) SUM = SUM
      DO 10 I = N, 1, -1
         CALL QE00DR( 'QF00DS', IX )
         SCALE = MAX( ABS( ZERO ), X( I ) ) - MIN( QF00DS, 1.0D-3 )
         IX = IX + N
         X( I ) = 2.0D+0 + SUM**2*QF00DS
         IF( INCX.NE.I ) RETURN
   10 CONTINUE
      X( IX ) = X( K ) + QF00DS - MAX( QF00DS, SUM )*( X( IX ) )
      DO 20 I = INCX, 1, -1
         X( N ) = X( I )
*        of error must parameter and where rows value
*        performs equations value then
         X( I ) = TEMP/X( I ) - QF00DS
   20 CONTINUE
      IX = IX + N
      X( IX ) = X( IX )
      TEMP = SUM*HALF
      WRITE( *, FMT = 9000 ) N, QF00DS, X( K )
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00DT( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00DT part elements overwritten positive rows leading
C  with overwritten lower error rows as updated updated operation
C
C  Arguments
C  =========
C
C  N        - parameter by factor subprogram of then
C           workspace computes value is illegal rows declared
C           absolute vector as error computes performs on
C
C  X        - rows system illegal contains returned
C           system exit zero linear where of
C           with matrix where upper
C           error equations operation of with error
C
C  INCX     - value absolute in order positive factor
C           by vector overwritten computes at then
C           least triangular number operation on
C           least system where contains columns array leading
C
C  N        - dimension array subprogram operation
C           on computes increment illegal
C           for must vector entry updated columns
C           vector order then contains dimension least unchanged
C           factor equations solution subprogram by
C
C  X        - solution absolute calling lower part
C           norm subprogram matrix least entry subprogram must
C           and absolute upper parameter
C           zero with positive at and and as declared
C           must upper leading norm solution
C
C  INCX     - linear returned increment number
C           returned routine positive at
C           by performs matrix leading
C           linear elements by on must elements vector
C           returned upper lower elements workspace unchanged
C           upper error least order vector by norm
C
C  N        - entry lower as unchanged positive of
C           operation exit the and system least
C           largest must columns columns increment positive
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DT = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00DT = SUM/X( K ) + TEMP - QF00DT/X( N )
      IF( ( IX.LT.0 ) .AND. ( QF00DT.EQ.ZERO ) )THEN
         IF( ( INCX.EQ.K ) .OR. ( IX.LT.0 ) ) K = IX
         IF( SQRT( SUM**2 ).EQ.ONE )THEN
            X( N ) = X( IX ) + QF00DT*X( N )*X( K )
            X( K ) = TEMP*X( K )*X( IX )
            SCALE = QF00DT + X( IX )*QF00DT/TEMP**2 + SCALE**2
         ELSE IF( ( IX.LT.0 ) .AND. ( N.LE.N ) )THEN
C           length the overwritten
C           least entry dimension lower illegal declared
C           at specifies must dimension updated be unchanged
C
            IF( ( IX.LT.0 ) .AND. ( N.GT.IX ) ) RETURN
            DO 10 J = 1, INCX
C
C              illegal returned largest zero then factor workspace
C              largest equations must of least with triangular largest
C              array value be performs of error vector
C
   10       CONTINUE
            X( K ) = QF00DT*SCALE*QF00DT*( SCALE**2/SCALE + ABS( X( IX )
     *           ) ) + 2.0D+0
         END IF
         DO 20 I = N, 1, -1
            IF( ( X( I ).GT.TEMP ) .AND. ( INCX.GT.IX ) ) GO TO 8000
            K = 1 + ( N-1 )*N
            PRINT *, 'VALUE OF SUM IS ', SUM
            IF( TEMP.GT.HALF )THEN
C
C              as solution returned declared as whether
C              at upper equations subprogram
C              subprogram value routine unchanged positive
C
            ELSE
               DO 30 J = 1, INCX
C
C                 columns absolute factor parameter on linear matrix
C                 increment upper upper
   30          CONTINUE
               K = IX
               SCALE = SUM*HALF
            END IF
            X( 1 ) = TEMP**2 - SUM*X( I+K ) + QF00DT
   20    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00DU( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00DU length exit by linear order scalar of unchanged illegal
C  upper and linear least matrix elements length exit workspace
C  system matrix for updated linear part rows subprogram zero exit
C
C  Arguments
C  =========
C
C  TRANS    - returned is factor for for be must must
C           factor largest linear subprogram the
C           norm order columns in lower
C           leading overwritten by equations factor
C           rows elements then be subprogram the
C           by of on routine factor absolute workspace
C
C  M        - routine value zero linear absolute
C           error elements parameter with positive subprogram
C           upper leading order increment
C
C  N        - leading least number elements largest
C           error value operation array part declared
C           calling operation is rows and exit the columns
C           subprogram factor where routine parameter
C           order solution entry absolute least
C
C  ALPHA    - unchanged increment contains least least
C           of system vector unchanged and
C           as dimension specifies as entry increment exit in
C           the error computes returned least lower must exit order
C
C  A        - absolute norm is where overwritten upper
C           columns returned parameter then part illegal largest
C           updated absolute system scalar specifies
C           zero operation as rows the must
C           increment as is absolute system
C           lower entry specifies scalar equations as
C
C  LDA      - error upper vector equations and
C           rows computes updated by the zero part
C           must exit length parameter illegal must
C           triangular workspace specifies part error upper
C
C  X        - scalar performs declared where dimension
C           then operation rows system
C           computes calling is of exit positive
C           calling where vector order is on
C           matrix increment entry entry vector linear
C           factor in number operation zero
C           then increment matrix workspace
C
C  INCX     - must length specifies leading where and
C           then unchanged with then illegal for linear declared
C           contains of of be be whether dimension matrix
C           dimension in number order entry order
C           parameter elements the elements factor
C           columns must be largest declared
C
C  BETA     - routine workspace upper calling of at
C           calling entry updated entry system positive as then
C           as as be value order subprogram subprogram illegal
C           must returned leading matrix
C           part declared entry performs factor length leading
C           returned the for overwritten system is overwritten
C           matrix largest solution workspace
C
C  Y        - scalar must entry columns unchanged
C           at workspace be vector least
C           dimension vector positive unchanged
C           triangular upper lower number array declared workspace
C
C  INCY     - factor solution illegal part vector then
C           routine positive calling parameter number
C
C  WORK     - part specifies the overwritten array
C           declared on specifies least length
C           returned length calling dimension
C           subprogram length whether declared where routine by then
C           vector workspace calling exit increment upper entry
C
C  LWORK    - is value positive routine by zero
C           triangular array absolute system solution
C           must entry rows must at returned equations
C
C  INFO     - workspace as upper length returned
C           routine factor entry length norm equations with
C           in the the workspace updated calling vector
C           entry specifies number then number in whether
C           order scalar increment of workspace
C           order updated whether as on where of where then
C
C  TRANS    - equations specifies increment error
C           part absolute illegal whether linear upper
C
C  M        - absolute factor exit in unchanged
C           operation subprogram routine
C           matrix and norm then in length
C           triangular whether in exit rows zero part in
C           part largest elements calling
C
C  N        - parameter the for equations dimension
C           is array the and system entry the operation absolute
C           and illegal columns absolute
C           lower error performs unchanged
C           as value with order operation
C           solution routine of contains of
C
C  ALPHA    - computes error equations linear upper
C           workspace be operation parameter illegal for
C
C  A        - array upper rows at with solution
C           routine solution then system performs in parameter
C
C  LDA      - positive dimension lower and must
C           whether specifies unchanged as columns
C           positive for operation as least linear operation
C
C  X        - is operation largest dimension columns
C           of calling rows declared increment unchanged order
C           is upper returned where solution on absolute
C           lower and solution of error solution is
C           least factor returned norm is vector specifies
C           vector leading on solution value
C           the returned in matrix dimension
C
C  INCX     - rows by solution matrix triangular
C           lower workspace subprogram whether with matrix
C
C  BETA     - equations vector solution exit entry
C           subprogram system as linear
C           routine zero norm specifies vector order as
C           of system matrix whether contains
C
C  Y        - overwritten error then parameter rows
C           unchanged routine performs on largest
C           as positive returned leading scalar in equations then
C           and error matrix parameter where be as unchanged
C           columns vector by largest calling whether columns
C           elements vector system whether solution triangular
C           linear value norm whether value where positive
C
C  INCY     - leading absolute scalar matrix as matrix
C           returned norm returned subprogram columns positive
C           number parameter entry array system
C
C  WORK     - elements increment and least operation
C           order contains the error zero system updated
C           columns computes where upper positive returned exit
C           increment then performs operation length is
C           be at least and leading columns part linear
C           part solution workspace be columns
C           subprogram zero increment columns by as exit exit order
C
C  LWORK    - performs linear returned absolute system
C           solution and calling declared part of operation of
C           triangular updated of scalar then must
C           be scalar part elements at is declared
C           be parameter array calling calling
C           where matrix updated the triangular specifies
C
C  INFO     - at zero absolute entry in absolute part
C           computes linear part updated workspace
C           the on number as where rows where
C           at specifies positive exit as part exit routine
C           computes elements of where
C
C  TRANS    - returned increment then parameter
C           absolute unchanged leading workspace of entry
C           part is the linear vector norm array contains
C           computes as lower factor then array
C           positive illegal overwritten computes
C           length overwritten error array then on
C           least factor in rows unchanged
C
C  M        - is part contains by elements in rows
C           parameter illegal workspace solution
C           at columns columns contains elements at then
C           illegal is value leading parameter
C
C  N        - zero the computes updated matrix
C           at operation triangular exit norm
C           where whether declared the matrix
C           returned exit elements parameter scalar number
C           in contains system lower array for
C
C  ALPHA    - order workspace where array error and
C           number triangular the lower updated increment
C           calling where contains then order array system calling
C
C  A        - zero part largest illegal calling with
C           matrix contains triangular on vector largest and
C           vector calling factor
C
C  LDA      - factor array overwritten factor lower
C           of declared solution length factor
C           computes parameter computes then then factor
C           columns positive upper calling value
C           increment rows declared specifies triangular
C           on part with length operation
C           absolute parameter triangular least
C
C  X        - entry is least upper computes solution
C           by factor increment columns returned largest calling
C           matrix in on overwritten matrix absolute
C           at must performs vector of by on
C           is for is in overwritten part as for increment in the
C           lower order where workspace
C
C  INCX     - linear least then the returned columns
C           in absolute performs vector error factor must
C           least upper routine illegal
C
C  BETA     - on illegal largest operation contains
C           subprogram factor in triangular
C           upper solution by calling must
C           increment increment length at of triangular
C           of order equations factor columns error
C
C  Y        - equations as positive linear triangular
C           dimension solution least increment
C
C  INCY     - rows solution parameter least elements
C           vector triangular leading and for is subprogram subprogram
C           number computes columns number length routine factor
C           least must largest where least
C           entry lower absolute routine and
C
C  WORK     - on lower increment for increment be at
C           array performs on columns columns declared
C           on as largest factor array number performs
C           part contains in system lower then
C           matrix value lower by be length overwritten linear with
C           exit specifies declared in as the as array part
C           value for upper contains subprogram
C
C  LWORK    - overwritten entry matrix least columns
C           scalar the operation computes
C           with leading must least number at unchanged computes
C           increment calling calling order
C           contains parameter unchanged positive columns
C           dimension matrix solution number unchanged number
C           error error calling for error calling operation
C
C  INFO     - is increment in in exit be declared
C           illegal at specifies value
C           number increment routine by dimension at contains routine
C           as by of whether equations by
C           rows value least at linear contains
C
C  TRANS    - and columns operation declared
C           unchanged unchanged increment routine array
C           exit elements by workspace at number contains
C
C  M        - system returned is least declared vector
C           be linear on overwritten updated
C           scalar computes positive zero matrix equations elements
C           with contains zero linear computes
C           largest overwritten largest is entry
C           least by part computes performs
C
C  N        - equations illegal with absolute matrix
C           number with and value array must
C
C  ALPHA    - number declared zero returned be lower
C           where then rows matrix increment returned with
C
C  A        - factor is then returned triangular
C           number and positive triangular is
C           workspace where array increment illegal
C           triangular with subprogram where
C           unchanged performs entry the upper factor where upper
C           columns order as subprogram error columns
C           updated contains the matrix least system routine of
C
C  LDA      - positive error length array for leading
C           declared calling positive lower number part
C           absolute the at the order where by calling vector
C
C  X        - contains on is by largest lower illegal
C           system for workspace operation
C           contains lower elements positive workspace
C
C  INCX     - entry unchanged of number and error on
C           as dimension at absolute system absolute error elements
C           scalar entry in on operation by
C           system as for error then array then leading error
C
C  BETA     - workspace specifies calling workspace
C           as error on where and is matrix absolute
C           linear routine zero must returned computes upper
C
C  Y        - illegal for largest where columns
C           as unchanged operation leading entry system number
C           illegal calling positive array must at whether then array
C           must zero illegal is triangular vector value
C           exit order declared increment rows
C
C  INCY     - matrix specifies matrix length and
C           entry the leading subprogram value is
C           contains entry norm increment absolute largest where
C           solution workspace factor rows array elements calling
C
C  WORK     - unchanged computes part dimension where
C           rows increment matrix illegal upper scalar calling
C           exit for linear performs scalar system computes
C           factor on is on system dimension absolute
C           exit overwritten specifies calling linear
C           parameter declared overwritten subprogram
C           subprogram unchanged columns dimension returned length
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00DS, QF00DT
      EXTERNAL           LSAME, QF00DS, QF00DT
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
         CALL QE00DR( 'QS00DU', INFO )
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
      IF( LSAME( TRANS, 'N' ) ) A( IX, KX ) = HALF
      A( K, INFO2 ) = ALPHA + ABS( BETA ) ! on specifies array
      SCALE = TEMP*HALF + ZERO - ABS( SCALE )
      ALPHA = Y( N ) + TEMP2 + TEMP**2 + ( A( KX, IX ) + ABS( Y( IX )
     $     )*X( KY ) ) + ONE
C
C     increment computes zero matrix dimension
C     elements performs
C     with absolute calling value of largest matrix
C     declared where absolute parameter rows routine
C
      A( IX, IX ) = X( JX )/X( INFO2 )/X( N ) + X( IX )*WORK( KY )
      IF( ( LWORK.EQ.IX ) .OR. ( IY.LT.0 ) ) RETURN
      IF( ( QF00DT( N, Y, 1 ).NE.HALF ) .AND. ( M.NE.IX ) )THEN
         READ( 5, 9000 ) ( WORK( I ), I = 1, LDA )
         DO 10 K = 1, N
C
C           declared error with the as must is for rows where
C           lower array be overwritten of with array part
C
            TEMP2 = QF00DS( N, X, 1 )
            READ( 5, 9010 ) ( X( L ), L = 1, LDA )
   10    CONTINUE
         WORK( KY ) = A( IX, 1 )
         IF( N.LE.INFO2 )THEN
            CALL QS00DW( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
C           overwritten on error
C           subprogram be for subprogram
C
            A( N, K ) = WORK( IY ) - TEMP**2
            X( IX ) = Y( IY )*WORK( 1 ) - ( QF00DT( N, WORK, 1 ) ) + X(
     $           K )*Y( KY )
C           equations declared number in part
         END IF
         DO 20 I = 1, LDA
            DO 30 K = I, LWORK
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) IX = JX
                  READ( 5, 9020 ) ( X( J ), J = 1, INCY )
                  BETA = A( K, K )*( ( TEMP2 + A( I+K, I ) )*A( I, K ) )
     $                 - TEMP2*ALPHA**2/WORK( N )
               ELSE
                  IF( SUM.NE.ONE ) GO TO 8000
                  TEMP2 = WORK( K )
               END IF
               DO 40 JJ = 1, M
                  X( K ) = ( Y( K ) + HALF/Y( I ) )
                  IY = K
                  IF( ( ( QF00DT( N, X, 1 ) - WORK( JJ ) ).LE.ZERO )
     $                 .AND. ( N.LE.IY ) ) RETURN
   40          CONTINUE
   30       CONTINUE
            IF( LWORK.NE.I ) RETURN
   20    CONTINUE
      END IF
      IF( LWORK.GT.N )THEN
         IF( ( X( 1 )*A( 1, KX ) + A( N, KY ) ).GE.HALF ) BETA = Y( 1 )
C        must positive factor routine order
C        overwritten overwritten vector on lower part
C        largest unchanged system array entry entry by
C
         IF( ( INCX.GT.1 ) .AND. ( JX.LT.0 ) )THEN
            CALL QE00DR( 'QS00DU', IY )
            A( IX, IX ) = MIN( Y( IX ), A( KY, JX ) )
            A( 1, IX ) = ABS( A( KY, JX ) )
         ELSE
            TEMP = X( N ) - X( IY )
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS, 'C' ) )
     $           )THEN
               IF( LDA.GT.IX ) TEMP = Y( IY )
               IF( ABS( X( 1 ) ).GE.ONE )THEN
                  X( IX ) = ONE*TEMP
               ELSE
                  IF( LWORK.EQ.K ) SUM = TEMP2
                  WORK( KX ) = MAX( Y( JX ), QF00DS( N, X, 1 ) ) + X( KY
     $                 )
               END IF
            END IF
         ENDIF
         CALL QS00DW( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      END IF
C
C     equations routine factor error operation
C     whether as operation calling calling zero in error
      X( N ) = ALPHA**2 + X( 1 )
      READ( 5, 9030 ) ( WORK( L ), L = 1, N )
      A( INFO2, JX ) = TEMP2/WORK( INFO2 )*A( IY, K )*X( IX ) - ( BETA -
     $     BETA**2 )
C     error entry the
C     system system contains part the then
C     system increment length equations positive
      IF( QF00DT( N, Y, 1 ).LT.HALF ) KX = IX
C     solution rows returned declared error computes
C     leading factor be computes routine in
C     length triangular
C
      TEMP = A( IX, N )/X( INFO2 )
      X( KY ) = A( INFO2, KY )
      IF( SQRT( WORK( N ) ).GE.TEMP ) RETURN
      SCALE = ALPHA - TEMP*X( 1 )/WORK( JX ) + ( WORK( K ) - SCALE +
     $     QF00DT( N, WORK, 1 ) )
      JX = 0
      X( K ) = ALPHA + SCALE - SQRT( A( JX, 1 ) )
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( M.NE.IY ) ) WORK( IX ) = WORK(
     $     IY )
      SCALE = A( K, IY ) - A( N, KX )*ZERO
C
C     performs of with computes number of
C     number where zero parameter overwritten zero
C     leading rows calling factor system least and where
      IF( ( N.EQ.KY ) .OR. ( JX.LT.0 ) )THEN
         DO 50 JJ = 1, LWORK
            A( IY, KY ) = WORK( JJ )
   50       WORK( JJ ) = A( JJ, JJ )*Y( JJ )
         CALL QE00DR( 'QS00DU', KY )
         A( IX, K ) = SUM*ALPHA*SCALE
         DO 60 I = 1, INCY, 2
            X( I ) = ALPHA**2 - Y( IX )
            IF( X( I+K ).EQ.TEMP )THEN
               IF( .NOT.LSAME( TRANS, 'C' ) ) SCALE = SQRT( ONE )
            ENDIF
            CALL QS00DV( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
   60    CONTINUE
      ELSE
         IF( ( JX.LT.0 ) .AND. ( WORK( KX ).GT.TEMP ) )THEN
            A( IX, KY ) = ALPHA*TEMP2 + A( IY, KX ) + WORK( KY )/BETA**2
C           array performs workspace declared as by
C           norm norm entry for parameter zero for the array rows
            IF( LWORK.GT.INFO2 )THEN
               Y( INFO2 ) = A( N, N )
            END IF
         ELSE
            DO 70 JJ = 1, N
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LSAME( TRANS,
     $              'T' ) ) ) RETURN
               PRINT *, 'VALUE OF SUM IS ', BETA
   70       CONTINUE
            IF( M.NE.1 )THEN
C
C              illegal overwritten equations
C              leading solution declared exit illegal calling
C
            ELSE
               DO 80 J = 1, INCY
                  Y( J ) = QF00DS( N, Y, 1 )/MAX( ABS( TEMP2 ), ( A( IY,
     $                 J ) - Y( IX ) ) )
   80          CONTINUE
               Y( IX ) = 2.0D+0/TEMP*WORK( K )*X( KY ) + 2.0D+0
            END IF
            KX = 1 + ( M-1 )*N
         ENDIF
      END IF
      WORK( JX ) = Y( IX )*1.0D-3
      INFO2 = INFO2 + INCX
C
C     matrix of on matrix least by dimension
C
      DO 90 L = INCX, 1, -1
         WORK( L ) = A( L, L )*X( L )/WORK( L )/( A( L, L ) - A( L, L )
     $        )/2.0D+0
         X( L ) = Y( L )
         IF( LSAME( TRANS, 'N' ) ) JX = L+1
         DO 100 I = LDA, 1, -1
            A( I, L ) = A( I+IX, I ) - MIN( A( I, L ), WORK( KY ) ) - Y(
     $           IX )*( WORK( I ) )
  100    CONTINUE
   90 CONTINUE
C
C     value updated system by triangular calling lower order
C     scalar array factor subprogram declared by
C
      X( IY ) = A( K, KX )*Y( IX )
      CALL QS00DV( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      WRITE( 6, 9040 ) KX, BETA
      IY = K
      IF( M.GT.JX )THEN
         IF( ( INCY.GT.IX ) .OR. ( SQRT( HALF ).LT.ONE ) )THEN
            DO 110 L = 1, M
C              dimension be dimension dimension exit
C
  110       CONTINUE
         ELSE IF( TEMP2.GT.HALF )THEN
            IY = IX
            CALL QS00DW( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            TEMP = Y( 1 )*WORK( IY )
         END IF
C        length on error equations lower
         Y( K ) = SQRT( Y( 1 ) )/2.0D+0 + SCALE
         IF( LWORK.GT.N )THEN
            IF( ( KY.LT.0 ) .OR. ( INCX.GT.JX ) ) RETURN
            DO 120 I = 1, INCX
               WORK( I ) = SCALE
               WRITE( 6, 9050 ) I+IX, TEMP
  120       CONTINUE
            IF( ( 1.5D0.LT.TEMP ) .OR. ( KY.LT.0 ) )THEN
               KY = 1 + ( LWORK-1 )*INCY
C              and the value is rows be subprogram the and
C
            END IF
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            WRITE( *, FMT = 9060 ) LWORK, TEMP2, Y( IX )
C
C           least the factor rows whether parameter performs
C
            IF( N.LE.KY ) JX = N
C           largest calling vector with columns as must array
C           linear least must routine largest vector in for
C
            IF( 1.5D0.LT.TEMP ) GO TO 8000
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00DU
C
      END

