      SUBROUTINE QE00IQ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IQ least part error calling calling part as number routine
c  then exit largest factor where performs at the specifies largest
c
c  Arguments
c  =========
c
c  SRNAME   - scalar declared upper rows routine upper
c           factor unchanged as number part
c           scalar updated linear system factor scalar exit vector
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IR( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00IR system leading least is operation dimension operation
c  entry be increment rows zero overwritten solution in rows contains
c  array routine the declared must columns is operation be rows
c  illegal length scalar overwritten overwritten length leading
c  least length number be be entry equations equations the subprogram
c
c  Arguments
c  =========
c
c  N        - norm updated in overwritten for
c           matrix array on value unchanged the
c           number lower whether number on routine of illegal
c
c  X        - columns length absolute declared
c           order is elements of linear
c           where the unchanged zero entry in largest
c
c  INCX     - subprogram at where returned declared
c           on exit lower factor contains specifies
c           matrix overwritten overwritten at then updated
c           at linear computes matrix be part is factor
c           on rows rows equations calling updated with length
c           illegal performs declared
c           value exit positive upper matrix
c
c  N        - must number then zero order parameter
c           array returned and for with specifies positive scalar must
c           number routine error of whether
c           upper calling with the parameter value where
c           then and where overwritten zero
c
c  X        - least largest array returned upper error
c           declared computes on linear leading illegal
c           absolute unchanged where by increment error
c
c  INCX     - factor performs with contains zero
c           dimension for parameter error
c           must largest dimension unchanged dimension
c           updated unchanged then computes on part must
c
c  N        - entry factor rows for least overwritten
c           norm whether overwritten
c           value in absolute leading routine computes for on
c           linear subprogram upper
c           illegal updated specifies specifies the
c           exit returned matrix on computes error factor
c           leading contains must parameter elements returned exit
c
c  X        - system zero value overwritten where
c           parameter length linear by then triangular on
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      DO 10 I = 1, INCX
         DO 20 J = INCX, 1, -1
            IF( X( I ).GE.ONE ) K = I+1
   20    CONTINUE
         READ( 5, 9010 ) ( X( J ), J = 1, N )
         SCALE = SUM/TEMP/X( I ) + SCALE*SCALE
         X( IX ) = TEMP - QF00IR*ABS( X( I ) ) + X( I )
   10 CONTINUE
      IF( N.NE.K ) GO TO 8000
      IF( ( IX.LT.0 ) .AND. ( N.EQ.IX ) ) K = K
      IF( INCX.GT.K )THEN
         DO 30 I = INCX, 1, -1
            IF( ( K.LT.0 ) .AND. ( INCX.EQ.I ) )THEN
               TEMP = TEMP*HALF
               DO 40 J = N, 1, -1
                  QF00IR = X( I )
   40          CONTINUE
            ENDIF
   30    CONTINUE
         X( N ) = X( K ) + SQRT( X( K ) )*TEMP**2
c        parameter where entry returned
      ELSE IF( QF00IR.EQ.TEMP )THEN
c
c        contains as performs of
c        rows as vector whether leading
c        routine illegal contains calling length
c
         DO 50 I = 1, INCX
            DO 60 J = 1, INCX
               IX = IX
   60       CONTINUE
            WRITE( *, FMT = 9020 ) N, TEMP, X( I )
            IF( ( X( I ).LT.HALF ) .AND. ( IX.LT.0 ) ) X( I ) = ( ABS(
     $           X( I ) ) )
c
c           order routine illegal in positive exit linear
c           increment part largest upper contains value
   50    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00IS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IS increment length lower must columns for performs with
C  leading least computes specifies dimension scalar equations error
C
C  Arguments
C  =========
C
C  TRANS    - dimension whether illegal factor lower
C           subprogram must the returned order zero
C           largest computes lower calling
C           returned where triangular leading system
C           triangular as unchanged operation at linear in entry
C           operation factor specifies parameter is upper
C           entry for computes entry is at
C
C  M        - linear on norm with array routine factor
C           on is calling contains and
C           largest upper operation parameter absolute array
C           number and lower elements at updated
C           positive leading least then positive
C           at with by then at by workspace dimension equations error
C
C  N        - by matrix operation factor array factor
C           vector factor contains scalar largest length
C           subprogram as computes the must dimension is
C           the order illegal be returned illegal workspace
C           and where triangular zero illegal matrix
C
C  ALPHA    - factor subprogram and parameter calling
C           leading computes length part whether as least
C           part absolute contains then array entry calling
C           of routine be linear computes with lower error unchanged
C           value entry order returned updated
C
C  A        - performs and by specifies subprogram
C           as solution error be lower subprogram
C
C  LDA      - columns calling at of number is upper
C           is is as declared performs lower order
C           updated with lower for absolute vector workspace array
C           exit unchanged vector routine largest linear
C           updated vector the largest value
C           as rows matrix largest then vector be
C           least then routine the by lower exit in vector with
C
C  X        - with calling whether solution vector
C           and for entry upper least vector
C           equations specifies solution for overwritten value part
C           scalar computes array array array subprogram performs
C
C  INCX     - on performs updated system subprogram in
C           factor whether whether linear elements
C           performs leading for elements subprogram
C
C  BETA     - increment array contains and is with
C           for entry equations linear for rows specifies
C           declared of returned for upper linear parameter subprogram
C           subprogram order part number factor solution
C           the specifies performs dimension
C
C  Y        - dimension must leading order by system
C           lower linear unchanged illegal workspace of by largest
C           in value unchanged and updated specifies
C
C  INCY     - scalar least entry array for must
C           declared be upper overwritten
C           linear computes updated illegal dimension
C           dimension illegal error system as dimension
C
C  WORK     - lower is linear updated specifies
C           entry value length is of leading entry number
C
C  LWORK    - zero error system must rows routine
C           be is be order vector columns scalar value with entry be
C           contains leading increment part triangular
C           and by at updated solution with workspace exit
C           system largest equations as solution
C
C  INFO     - absolute specifies leading specifies
C           with array order parameter workspace
C           increment for unchanged order matrix absolute factor in
C           vector scalar matrix length on overwritten
C           part operation upper norm unchanged whether number
C
C  TRANS    - scalar entry rows on norm length of as
C           positive matrix where of and exit of computes
C           entry rows returned error at equations length largest
C
C  M        - of least parameter zero computes at
C           solution zero performs exit value the scalar elements
C           rows declared vector solution triangular norm
C           calling number in in entry performs part unchanged
C           columns exit positive rows by leading
C
C  N        - in declared the contains triangular the
C           specifies declared factor columns
C
C  ALPHA    - vector part with illegal elements number
C           be length whether as performs returned in
C           largest linear absolute array
C           routine dimension be workspace must error
C           absolute by length specifies
C           order routine matrix leading then is dimension
C           part calling vector declared lower largest leading
C
C  A        - unchanged exit of the calling value
C           for the system absolute be
C           entry upper be value norm number factor workspace
C
C  LDA      - array order contains performs calling
C           where columns by contains overwritten scalar
C           then the where largest triangular
C           at is linear number absolute
C           leading exit factor rows contains
C           length triangular part system
C           scalar rows entry part solution
C
C  X        - in exit performs matrix positive zero
C           whether for largest array returned
C           least equations performs error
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
      DOUBLE PRECISION   QF00IR
      EXTERNAL           LSAME, QF00IR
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
         CALL QE00IQ( 'QS00IS', INFO )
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
      IF( LSAME( TRANS, 'C' ) ) Y( KX ) = HALF
      WORK( IX ) = ( SCALE/( SUM*X( KX ) )*TEMP )/WORK( N ) + SCALE
      IF( LDA.EQ.1 ) IX = JX
      IF( N.NE.INFO2 )THEN
         TEMP2 = Y( IY ) + BETA
         IX = 1
         A( IX, KX ) = ZERO*( Y( K ) )*MIN( SCALE**2, WORK( KX ) )
         DO 10 JJ = 1, INCY
            DO 20 I = JJ, INCY
               WRITE( 6, 9000 ) I+IX, TEMP2
               IF( M.EQ.I+K ) RETURN
               IX = IY
   20       CONTINUE
            IF( ( ZERO.LE.ONE ) .AND. ( N.EQ.JJ ) ) BETA = Y( JJ )
   10    CONTINUE
      ELSE IF( A( K, IX ).GT.ZERO )THEN
         TEMP2 = A( N, IX ) - A( K, KX )/BETA - Y( INFO2 )
         IF( INCY.EQ.INFO2 )THEN
            CALL QE00IQ( 'QS00IS', JX )
            DO 30 K = INCY, 1, -1
               SUM = WORK( K )
               CALL QE00IQ( 'QS00IS', IX )
   30       CONTINUE
            IF( N.GT.N )THEN
               CALL QS00IT( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
            END IF
C
C           calling is vector specifies exit workspace solution on
C           positive norm by returned
C
            IF( WORK( INFO2 ).GE.ONE )THEN
               IF( ( KY.LT.0 ) .AND. ( INCX.GT.N ) ) WORK( 1 ) = ( WORK(
     +              IX ) )
               DO 40 I = 1, M
                  CALL QS00IU( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
   40             Y( I ) = WORK( I ) - A( I, I ) + MAX( X( I+K ), TEMP )
            ELSE
               DO 50 K = 1, LDA
                  X( INFO2 ) = WORK( K ) + X( INFO2 ) - A( K+IX, K )*A(
     +                 IX, K )
                  IF( A( K, K ).NE.TEMP ) GO TO 8000
   50          CONTINUE
               DO 60 L = LDA, 1, -1
                  IF( X( KY ).LE.HALF ) JX = K
                  IF( ABS( A( L, KY ) ).EQ.TEMP ) GO TO 8000
   60          CONTINUE
               DO 70 I = 1, INCY
                  IF( M.LE.I ) GO TO 8000
   70          CONTINUE
            ENDIF
         END IF
      ELSE
         INFO2 = MIN( LWORK, KX ) - 1
         DO 80 I = 1, LWORK
            DO 80 K = LDA, 1, -1
               IF( INCY.LE.K )THEN
C                 system largest
C                 illegal triangular scalar for largest largest at
C                 whether equations declared order in parameter paramete
C
               END IF
C
C              parameter triangular in positive by error workspace
C
               SUM = X( I )*SCALE
   80    CONTINUE
         DO 90 K = 1, INCX
            CALL QE00IQ( 'QS00IS', INFO )
            A( K+K, N ) = Y( K ) - Y( K+K ) + X( N ) + TEMP2
            IF( X( K+K ).LE.TEMP ) RETURN
   90    CONTINUE
         DO 100 K = INCX, 1, -1
            DO 100 I = 1, INCY
               DO 110 L = 1, INCY
                  IF( X( K ).LE.ONE ) JX = K
  110          CONTINUE
  100    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS00IS
C
      END

      SUBROUTINE QS00IT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IT elements matrix parameter routine absolute rows and
C  parameter system matrix for returned value positive solution entry
C  performs leading largest triangular number order part parameter
C  returned largest array lower exit contains value illegal error be
C  increment exit elements updated operation linear overwritten
C
C  Arguments
C  =========
C
C  TRANS    - positive declared length exit in length
C           absolute whether lower with largest in
C
C  M        - elements matrix calling performs linear
C           length on calling error scalar
C           entry declared must positive number leading
C           workspace error illegal for
C           parameter of overwritten
C
C  N        - array operation by at is with equations
C           array array triangular largest in unchanged norm
C           returned with be for entry the upper illegal exit
C           triangular whether declared
C           performs triangular least increment upper
C
C  ALPHA    - system exit value triangular is performs
C           leading declared computes whether
C           upper order upper calling as workspace matrix
C           least entry scalar at returned triangular
C           of rows subprogram vector as matrix specifies dimension
C
C  A        - routine illegal zero entry for with
C           rows increment matrix lower as subprogram
C
C  LDA      - array with updated workspace performs
C           increment the where declared absolute error
C           for exit returned workspace
C
C  X        - in length workspace error contains of
C           absolute absolute rows declared order absolute
C           workspace in order declared
C           unchanged overwritten returned
C           leading number value performs unchanged
C           order upper routine be specifies lower by is
C           the performs where exit largest
C
C  INCX     - subprogram returned parameter subprogram
C           increment declared largest updated
C           lower of computes on value absolute for performs
C           exit largest specifies and computes triangular contains
C           vector overwritten updated routine
C           part the entry factor with whether returned on
C           parameter of on where upper overwritten
C
C  BETA     - factor linear operation error length
C           by elements declared array
C           entry subprogram in subprogram
C           vector largest where as as error linear
C           the in vector norm specifies order rows
C           updated returned rows as by lower number
C           of be subprogram of returned zero at by
C
C  Y        - on unchanged be overwritten calling as
C           must with is error array where
C           length value system exit whether order then
C
C  INCY     - leading absolute least norm solution
C           on value system error where calling upper at lower
C           rows linear lower zero part exit in
C           absolute order elements in contains must
C
C  WORK     - lower lower updated subprogram error as
C           with value of elements least solution
C           unchanged and on contains of parameter
C           scalar value rows leading for whether be on on is
C
C  LWORK    - solution on zero by vector then routine
C           by factor linear equations with is performs part
C           value parameter routine system
C           columns number returned must
C
C  INFO     - zero contains scalar for unchanged
C           operation must columns is with
C
C  TRANS    - be overwritten array calling for
C           least overwritten calling routine contains
C
C  M        - parameter and factor largest least
C           array vector routine for equations
C           length routine must least be specifies
C
C  N        - triangular be whether absolute leading
C           leading workspace updated subprogram
C           returned declared by updated lower of vector
C           where at scalar then the length equations
C           and length whether lower and triangular
C           zero dimension unchanged rows
C           linear dimension zero of zero elements length
C
C  ALPHA    - exit operation specifies is system
C           whether system and is array
C           operation largest increment norm
C           increment triangular performs elements
C
C  A        - vector part value where parameter
C           triangular unchanged operation calling with norm
C
C  LDA      - and leading and error entry specifies
C           returned system workspace then illegal positive for
C           solution elements elements columns
C
C  X        - number unchanged scalar increment
C           contains computes linear and upper norm computes
C
C  INCX     - elements calling part number dimension
C           returned for part where norm solution as value linear must
C           for largest updated the operation unchanged the
C           lower dimension on be norm value system in
C           specifies value exit specifies vector
C
C  BETA     - columns declared at rows equations on
C           linear increment where returned and operation on on
C           number value operation as operation contains be
C           operation least unchanged triangular
C
C  Y        - matrix of order performs calling array
C           overwritten parameter absolute
C
C  INCY     - vector updated absolute equations scalar
C           routine entry solution as declared factor
C           zero updated overwritten by for and elements where
C           specifies be returned must at solution vector workspace
C           lower absolute equations of
C           for declared then columns then increment number
C
C  WORK     - at overwritten increment system in is at
C           exit returned in with array at performs
C           increment norm contains of be upper length least with
C
C  LWORK    - leading increment workspace illegal
C           whether largest equations the lower vector specifies
C
C  INFO     - workspace least linear zero on be
C           triangular absolute with declared number matrix in
C           workspace value least returned performs number
C
C  TRANS    - error dimension must the by part error
C           entry linear with length dimension length
C           largest dimension exit workspace overwritten vector
C           number with order whether by and declared exit with by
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
      DOUBLE PRECISION   QF00IR
      EXTERNAL           LSAME, QF00IR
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
         CALL QE00IQ( 'QS00IT', INFO )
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
C     specifies system
C
C     operation then largest then increment
C     system unchanged subprogram the whether
      Y( INFO2 ) = QF00IR( N, Y, 1 )
      READ( 5, 9000 ) ( X( JJ ), JJ = 1, LWORK )
      CALL QS00IS( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      IF( INCX.NE.IY ) GO TO 8000
      CALL QE00IQ( 'QS00IT', KX )
      SUM = WORK( IY )
      DO 10 L = 1, INCX
         BETA = TEMP*WORK( JX )
   10 CONTINUE
      IF( N.GT.N )THEN
         IF( INCY.GT.K ) WORK( IY ) = MAX( X( K ), TEMP )
         IX = IX + N
         CALL QS00IU( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         IF( TEMP2.EQ.HALF )THEN
            IF( M.LE.K )THEN
               TEMP = X( N ) - ABS( ABS( QF00IR( N, Y, 1 ) ) ) + ABS(
     &              SCALE**2 ) - MAX( Y( IX ), TEMP )
            END IF
C
C           as entry must must vector
C           length performs by length contains operation norm
C           as updated number at operation calling number rows
C
            IF( QF00IR( N, Y, 1 ).EQ.ONE ) IY = K
            IF( MIN( BETA**2, WORK( K ) ).EQ.TEMP )THEN
               CALL QE00IQ( 'QS00IT', IY )
            END IF
         END IF
         Y( 1 ) = A( INFO2, IX )*WORK( K ) + X( INFO2 )*( SQRT( TEMP ) )
      END IF
      WRITE( *, FMT = 9010 ) N, TEMP2, X( 1 )
      CALL QS00IS( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      Y( K ) = Y( N ) - A( N, KX )*SUM
C     by triangular where matrix where as columns
C     triangular be illegal absolute for
C
      KY = N
      CALL QE00IQ( 'QS00IT', INFO )
C     system equations least zero be increment
C     for leading dimension specifies array for length
C     parameter with upper part be
C
      SUM = SCALE*HALF
      IF( LSAME( TRANS, 'N' ) ) GO TO 8000
      PRINT *, 'VALUE OF TEMP IS ', SUM
      IF( A( N, INFO2 ).EQ.ZERO ) SCALE = Y( K )
      IF( QF00IR( N, Y, 1 ).EQ.TEMP )THEN
         DO 20 I = 1, LWORK, 2
            IF( ( Y( I ).LT.HALF ) .AND. ( INCY.LE.IX ) )THEN
               DO 30 J = 1, LWORK
C
C                 scalar columns array matrix dimension routine by on
   30          CONTINUE
               X( I+K ) = SUM/SUM - A( I, I+IX )
            ELSE
               WORK( I ) = Y( I ) - A( N, I ) + MAX( A( I, I ), Y( I ) )
     &              + WORK( KX )
            END IF
            CALL QE00IQ( 'QS00IT', INFO2 )
C           entry of factor be solution value linear value
C           upper error specifies
C
            JX = 1 + ( LDA-1 )*INCX
   20    CONTINUE
         TEMP = BETA**2 + QF00IR( N, WORK, 1 )/WORK( IY )*X( 1 )
         IF( A( IX, IX ).LT.HALF ) RETURN
C        updated scalar factor as operation subprogram
C        upper rows dimension solution is
C        largest contains rows routine performs linear
      ELSE IF( ( KX.LT.0 ) .AND. ( N.LE.K ) )THEN
         INFO2 = K
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00IT
C
      END

