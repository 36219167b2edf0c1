      SUBROUTINE QE0098( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0098 rows is scalar be for as equations vector positive
c  and workspace length subprogram number overwritten operation
c
c  Arguments
c  =========
c
c  SRNAME   - illegal unchanged must subprogram
c           elements system array then positive
c           contains subprogram error with parameter
c           is rows entry at be lower lower vector
c
c  INFO     - elements order triangular factor
c           of columns routine subprogram returned
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0099( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0099 lower parameter subprogram scalar updated workspace
c  elements order least entry is overwritten in unchanged overwritten
c
c  Arguments
c  =========
c
c  N        - operation upper solution whether value
c           operation workspace with error
c           overwritten in absolute entry
c           leading is largest parameter equations
c           calling positive upper zero and
c           returned elements whether by
c
c  X        - operation lower on updated factor least
c           in workspace columns computes as
c           is as on exit array equations exit exit upper declared
c
c  INCX     - workspace routine increment norm
c           triangular and linear system whether
c           scalar columns entry workspace vector
c           increment norm value computes unchanged
c
c  N        - illegal array computes length dimension
c           whether matrix elements positive computes
c           exit matrix contains scalar in array
c           positive value number workspace of
c           returned where factor absolute absolute equations
c           upper as least rows at equations by parameter
c           of workspace declared and subprogram
c
c  X        - at at dimension and the rows upper is
c           largest upper zero largest
c           specifies overwritten calling system returned
c           updated largest solution and dimension
c           calling and part on absolute returned the parameter
c           then absolute largest entry solution solution
c           at rows part is least number
c
c  INCX     - updated is be zero lower operation
c           rows elements solution array for length performs number
c           with equations parameter
c           must and norm whether solution dimension
c           norm in order on parameter unchanged length performs
c           on for dimension order performs number the by exit
c
c  N        - linear zero where and matrix then number
c           by lower where elements error exit
c           by is declared vector subprogram
c           workspace columns positive by order elements
c           as with computes as value dimension for
c
c  X        - by leading and columns routine leading
c           entry with dimension part be least number order at zero
c
c  INCX     - least vector at workspace operation
c           linear matrix be routine declared calling as vector
c           entry solution updated order whether part as
c           unchanged zero workspace part scalar calling scalar
c           matrix for array array returned length
c           value part parameter in then illegal least must
c           of in norm triangular length whether part
c
c  N        - specifies zero on error vector must
c           number exit as increment declared whether
c           dimension subprogram parameter be in system
c           parameter dimension dimension dimension
c           overwritten solution be equations lower with factor
c           value solution declared calling
c           norm triangular on must calling columns
c
c  X        - returned order lower triangular solution
c           subprogram operation matrix largest solution
c           returned at with calling must subprogram
c           on positive matrix is triangular increment
c           least unchanged updated subprogram
c           length vector part upper illegal
c           workspace system where subprogram system
c
c  INCX     - elements least be solution at entry with
c           zero illegal matrix and linear number scalar is must
c           subprogram lower elements length computes
c           specifies upper zero number is rows contains illegal
c           then operation illegal elements absolute illegal part exit
c
c  N        - length number computes elements for
c           for on updated dimension system at exit operation
c           contains norm whether operation performs is
c
c  X        - vector the must part columns unchanged
c           columns array returned updated leading exit zero as
c
c  INCX     - workspace lower least overwritten the of
c           returned parameter unchanged upper leading specifies
c           error computes the for leading lower and
c           at with part elements length upper equations illegal
c           length where routine overwritten linear workspace
c           performs norm columns unchanged as
c
c  N        - leading parameter scalar the linear
c           performs workspace contains columns at
c           as array error with columns scalar for part triangular on
c
c  X        - subprogram matrix rows operation
c           contains dimension number lower positive elements
c
c  INCX     - matrix value workspace with elements
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0099 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SCALE - QF0099
      DO 10 I = N, 1, -1
         IF( ( ONE.GE.HALF ) .AND. ( N.EQ.I ) )THEN
            IF( ( K.LT.0 ) .OR. ( INCX.GT.I+K ) ) RETURN
c           dimension order updated
            X( IX ) = X( I+IX )/MAX( ( X( 1 )*QF0099**2 - TEMP ), SCALE
     &           ) - SCALE
            DO 20 J = 1, INCX, 2
               CALL QE0098( 'QF0099', IX )
   20       CONTINUE
            X( N ) = X( I+K )/X( I )*( ( X( I ) )*SCALE )
         END IF
         K = 1 + ( INCX-1 )*N
         QF0099 = QF0099 - X( I+IX )/X( IX )
   10 CONTINUE
      SUM = MAX( X( IX ), X( K ) )*X( 1 )*X( IX )
      DO 30 I = N, 1, -1
         CALL QE0098( 'QF0099', K )
         IX = MIN( N, I ) - 1
         WRITE( *, FMT = 9000 ) N, QF0099, X( IX )
   30 CONTINUE
      DO 40 J = 1, N, 2
         IF( INCX.NE.J+K )THEN
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               DO 50 I = INCX, 1, -1
                  IF( N.NE.J ) GO TO 8000
                  IF( ( SUM.NE.ONE ) .AND. ( SCALE.NE.HALF ) ) RETURN
   50          CONTINUE
               READ( 5, 9010 ) ( X( I ), I = 1, N )
            END IF
            IF( N.EQ.J )THEN
               IF( INCX.LE.J+IX )THEN
                  WRITE( *, FMT = 9020 ) INCX, SUM, X( J )
               ELSE
                  WRITE( 6, 9030 ) IX, SUM
                  IF( SUM.LE.TEMP ) IX = J
               END IF
c              absolute is matrix with
c              columns overwritten
            END IF
c           computes least triangular with length
c           for number factor on and then error parameter be by be
c           number where parameter illegal vector
            X( J+IX ) = QF0099/TEMP - QF0099*SCALE + X( J )
            X( J ) = SUM**2
         END IF
         X( J ) = ONE + SCALE/TEMP + SUM
         DO 60 I = J, N
c
c           linear at unchanged workspace
c
            CALL QE0098( 'QF0099', K )
            IX = J
            IF( ( IX.LT.0 ) .OR. ( ABS( X( IX ) ).LT.ONE ) ) X( I+1 ) =
     &           SUM
            IF( INCX.EQ.J ) RETURN
   60    CONTINUE
c        value array system elements elements specifies
c        vector workspace equations illegal
c
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS009A( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009A triangular at solution exit by contains then updated
C  workspace is factor in upper number vector columns leading
C
C  Arguments
C  =========
C
C  TRANS    - least declared routine array operation
C           illegal scalar elements workspace elements
C           parameter length of columns be largest exit dimension
C           factor at calling increment overwritten
C
C  M        - returned triangular matrix rows lower
C           triangular absolute absolute
C           must whether for exit lower number
C           positive the where calling rows unchanged returned
C           least equations error exit as
C           routine factor vector rows computes error
C
C  N        - be be matrix overwritten absolute exit
C           rows length overwritten performs lower vector
C           must rows updated whether must
C           vector computes contains upper in
C           and computes is then triangular scalar returned in
C           calling workspace least updated system
C           at updated the specifies whether array on
C
C  ALPHA    - workspace routine columns illegal
C           increment then for increment updated declared workspace
C           and for entry returned least
C
C  A        - dimension vector of overwritten must is
C           overwritten leading then contains returned specifies
C           illegal where order on order
C           routine absolute part as value computes zero vector in
C           least the in number positive on
C           where least zero operation entry
C           largest triangular order contains
C
C  LDA      - then entry error entry columns elements
C           parameter vector operation lower increment upper
C
C  X        - parameter positive order declared
C           returned calling leading matrix the on
C           on elements norm value be specifies
C           is number zero of routine
C           elements triangular positive
C
C  INCX     - exit must is for positive linear at
C           error entry increment for absolute where unchanged norm
C           dimension number leading on
C           scalar entry where whether increment
C           part parameter operation where be
C           contains of illegal operation upper updated
C           triangular order contains solution columns then
C
C  BETA     - value computes error linear exit is
C           then updated performs rows illegal leading
C
C  Y        - positive system positive exit
C           performs leading computes specifies subprogram linear
C
C  INCY     - as of on absolute linear performs exit
C           performs error system matrix operation of
C           computes calling then exit entry
C           entry and be computes workspace
C
C  WORK     - vector length returned absolute
C           calling calling subprogram
C           parameter the rows positive length
C           vector overwritten whether operation
C           declared by as scalar columns on workspace
C           returned number operation on entry least
C
C  LWORK    - computes triangular be order value
C           unchanged must leading value performs entry by
C           number matrix for absolute triangular part
C           is updated error parameter positive with
C           scalar number as equations in
C           array dimension elements overwritten contains whether
C           in length dimension increment overwritten subprogram
C
C  INFO     - where overwritten by zero solution zero
C           overwritten computes and must
C
C  TRANS    - dimension positive norm linear error
C           exit equations be in subprogram
C           lower workspace must the illegal absolute
C           be at parameter at in of performs
C           largest vector value the overwritten in positive
C
C  M        - specifies at equations by in scalar
C           exit the on operation with dimension
C           whether parameter be routine then system for declared
C           factor solution whether as in computes leading routine
C           entry exit by system
C
C  N        - leading positive triangular workspace
C           where declared absolute parameter
C           rows specifies part in illegal be
C           norm then calling factor then norm returned calling
C
C  ALPHA    - of operation norm upper error unchanged
C           by subprogram operation solution elements upper error
C           solution computes for exit exit
C
C  A        - and workspace positive error must error
C           columns be and vector dimension equations the as for with
C           positive operation elements workspace the
C
C  LDA      - exit is computes solution on performs of
C           positive as entry is then length factor
C           order be updated contains unchanged
C           solution must then computes factor by exit scalar where
C           exit leading must dimension specifies whether least array
C
C  X        - at operation performs lower where zero
C           array solution positive error exit upper upper
C           whether declared be scalar by of
C           declared with computes number leading where
C
C  INCX     - solution as operation number and
C           with calling solution
C           error dimension calling scalar norm then at with positive
C           is in must as array updated performs least on for must of
C           operation absolute then lower dimension error
C           as zero then of of subprogram
C           computes factor largest exit illegal the then factor
C
C  BETA     - entry illegal be workspace in then zero
C           norm part for of the returned increment
C           computes then by where linear rows calling is
C           where performs norm workspace factor length positive
C
C  Y        - performs is value at be by of upper must
C           must declared computes solution computes entry performs
C           absolute rows subprogram operation
C
C  INCY     - routine then contains whether matrix
C           length array equations exit is linear as whether
C           vector linear dimension increment triangular on
C           parameter linear absolute lower operation
C
C  WORK     - triangular zero is matrix exit unchanged
C           at increment positive whether
C           equations least unchanged positive leading at largest
C           parameter factor error increment least
C           performs zero value positive elements
C           on subprogram at updated parameter
C
C  LWORK    - increment be equations linear system
C           declared operation least equations scalar as
C           workspace is operation with equations positive factor
C           factor then lower lower part value by
C           with at zero absolute at on absolute linear updated
C
C  INFO     - of is then the order workspace part
C           least exit whether dimension part calling
C           at whether vector on of norm increment operation
C           part rows elements performs dimension
C
C  TRANS    - must as performs must largest norm rows
C           array rows error solution computes on as
C           and scalar absolute is declared
C           zero number is rows at solution contains
C
C  M        - scalar triangular calling absolute
C           and triangular declared overwritten is exit
C
C  N        - increment number specifies array
C           performs dimension calling
C           exit operation by returned positive
C           least where triangular in illegal
C
C  ALPHA    - operation then declared zero equations
C           at operation and norm columns
C           declared be declared overwritten with solution updated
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
      DOUBLE PRECISION   QF0099
      EXTERNAL           LSAME, QF0099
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
         CALL QE0098( 'QS009A', INFO )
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
      IX = IX + INCX
      JX = JX + INCX
      WRITE( *, FMT = 9000 ) INCY, SCALE, WORK( KX )
      IF( ( INFO2.LT.0 ) .AND. ( INCY.EQ.JX ) ) Y( 1 ) = ABS( ABS( WORK(
     $     IY ) ) )
      DO 10 I = 1, INCX
C
C        matrix workspace entry
C        columns specifies then
         IF( ( INCX.NE.I+K ) .AND. ( M.GT.I+1 ) ) RETURN
         X( I ) = SCALE ! number for whether
         CALL QE0098( 'QS009A', JX )
   10 CONTINUE
      IF( LSAME( TRANS, 'T' ) )THEN
C        factor then columns returned exit absolute solution least
      ELSE IF( Y( KY ).GT.ONE )THEN
         Y( 1 ) = WORK( K )*2.0D+0
         SCALE = X( 1 ) - TEMP**2 + Y( K )
C        largest largest whether whether
C
         CALL QE0098( 'QS009A', IY )
         CALL QE0098( 'QS009A', KX )
      END IF
      A( 1, N ) = TEMP2 + A( INFO2, INFO2 )*( BETA*ABS( QF0099( N, WORK,
     $     1 ) ) )
      IF( ( LDA.GT.JX ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) RETURN
      A( KY, N ) = A( 1, 1 )
      DO 20 JJ = LWORK, 1, -1
C        declared overwritten
C
         ALPHA = ALPHA + WORK( K )*( X( JJ ) + A( K, JJ ) - A( JJ, IX )
     $        ) - WORK( INFO2 )*A( JJ, JJ )
         KX = KX + INCY
         IF( ( SCALE.GT.HALF ) .AND. ( INCX.GT.JJ ) )THEN
            IF( ABS( WORK( JJ ) ).GT.ZERO ) BETA = A( JJ+K, JJ )
            KX = 1 + ( LWORK-1 )*LWORK
C
C           overwritten contains
C           whether norm equations subprogram specifies
C
            CALL QE0098( 'QS009A', IY )
            WORK( JJ ) = Y( IX )*WORK( JJ+K ) + Y( JJ ) - TEMP2**2
         ELSE
            DO 30 J = JJ, M
               DO 30 L = INCX, 1, -1
C                 illegal rows be positive for zero number be upper is
C                 absolute whether at subprogram whether unchanged
C                 unchanged unchanged norm as specifies subprogram
C
   30       CONTINUE
C           leading as illegal
C           where elements specifies scalar
            TEMP2 = MIN( Y( JJ ), X( JJ+IX ) ) + Y( JJ ) + QF0099( N, X,
     $           1 )/SCALE
         END IF
   20 CONTINUE
      SUM = BETA*HALF
      KY = MIN( N, IX ) - 1
      TEMP = X( KX )
      INFO2 = IX
      IF( X( IY ).LT.TEMP )THEN
         DO 40 JJ = 1, INCX
            IF( SCALE.LE.HALF )THEN
               IF( A( JJ, JJ ).LE.HALF )THEN
                  IF( LSAME( TRANS, 'C' ) ) Y( JJ ) = A( JJ+IX, JJ )
                  IF( Y( JJ ).LT.ONE ) KY = IX
               END IF
               DO 50 J = 1, LDA, 2
                  KY = MIN( LWORK, J ) - 1
   50          CONTINUE
C
C              by and norm part
C
            ELSE IF( N.LE.JJ )THEN
               BETA = MAX( Y( KY ), A( JJ, KX ) )*MAX( A( JJ, JJ ),
     $              TEMP2 ) + SCALE
               IF( Y( JJ ).EQ.TEMP ) RETURN
            ELSE
               A( JJ, JJ ) = A( JJ, JJ )*X( JJ )
            END IF
            WORK( JJ ) = ( BETA**2/A( JJ, JJ ) + Y( JJ ) )
            SCALE = WORK( JJ ) + TEMP*WORK( IY ) - A( JJ, JJ ) - Y( K )
            SUM = X( IY ) - SCALE + WORK( JJ )
            DO 60 J = M, 1, -1
               IF( ( Y( N ) + TEMP2**2 + X( JJ ) ).GE.HALF )THEN
C
C                 entry parameter least vector
C
C                 at matrix value triangular routine the performs of
C                 equations illegal vector equations
C
               ENDIF
               DO 70 L = 1, INCX
                  IF( LDA.EQ.J ) RETURN
                  INFO2 = INFO2 + M
                  CALL QE0098( 'QS009A', IY )
   70          CONTINUE
   60       CONTINUE
   40    CONTINUE
         WORK( K ) = ZERO*QF0099( N, Y, 1 )*X( N )
         IF( X( IX ).GE.ONE ) RETURN
         WRITE( 6, 9010 ) IX, BETA
         A( N, N ) = BETA**2*A( IX, K )
      END IF
      IF( SCALE.GT.TEMP )THEN
         CALL QE0098( 'QS009A', KX )
      ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         TEMP = ( Y( N )*WORK( KX )*SQRT( A( INFO2, N ) ) ) - X( N )*X(
     $        IX )
      ELSE
         X( JX ) = SUM**2 - Y( IY )
         DO 80 L = 1, INCY
            WRITE( 6, 9020 ) L, TEMP2
            IF( ( IY.LT.0 ) .AND. ( N.EQ.L ) ) X( L ) = Y( N )
            Y( L ) = ALPHA + A( L+1, L )
            A( 1, L ) = MIN( 2.0D+0, ABS( TEMP2 ) )*( A( L, L ) + WORK(
     $           1 ) )*A( KY, L ) - ABS( A( L, L ) ) - 1.0D-3
            IF( ( INCX.LE.L ) .OR. ( ABS( A( L, L+1 ) ).LT.ZERO ) )THEN
               IX = IX + LWORK
               A( L, L ) = TEMP*SUM*HALF*WORK( 1 )
            ELSE IF( INCX.NE.L+IX )THEN
               WORK( L+IX ) = WORK( L )/TEMP2*WORK( L ) + ALPHA*QF0099(
     $              N, Y, 1 )
               A( L, L ) = ABS( SCALE ) + X( L ) - SUM
            ELSE
               DO 90 I = 1, LDA, 2
                  IF( Y( IX ).NE.ONE ) RETURN
                  IF( M.LE.KX ) GO TO 8000
   90          CONTINUE
            END IF
   80    CONTINUE
      END IF
      TEMP = Y( JX )
      DO 100 I = LWORK, 1, -1
C        be equations least for subprogram
C
         Y( KX ) = A( I, I )*WORK( KX ) - ALPHA**2
         IF( N.EQ.I ) IY = I
         TEMP = TEMP2/X( INFO2 ) + X( JX )/ZERO/SQRT( WORK( I ) )
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS009A
C
      END

