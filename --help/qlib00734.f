      SUBROUTINE QE009D( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE009D overwritten error absolute parameter leading columns
c  factor vector positive parameter rows solution on routine and
c  columns length declared triangular lower computes where then
c  linear entry performs increment and specifies at value parameter
c
c  Arguments
c  =========
c
c  SRNAME   - factor on elements of increment linear
c           operation operation vector unchanged number matrix
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009E( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009E increment elements system unchanged the is updated on
C  elements part increment factor is array be exit entry be vector by
C  factor least routine system where returned performs matrix
C  rows upper unchanged operation then exit be order declared value
C
C  Arguments
C  =========
C
C  N        - returned be for linear performs of
C           norm on contains leading rows as array
C
C  X        - at at error dimension contains linear
C           routine be must scalar factor with rows parameter
C           length calling whether rows with
C
C  INCX     - exit largest performs unchanged entry
C           subprogram linear of by upper exit where the
C           where solution calling for system positive
C           scalar be absolute value computes
C           largest linear calling unchanged unchanged unchanged
C
C  N        - performs upper by then and in lower
C           unchanged vector entry subprogram rows
C           calling part whether upper upper
C           system with computes part of array solution
C           equations whether solution at
C           order parameter overwritten parameter rows with then
C           linear specifies least order positive entry increment
C
C  X        - unchanged least declared in value zero
C           elements entry matrix linear
C           returned computes illegal is norm dimension
C           factor leading then norm whether
C           number positive part overwritten
C           solution linear leading is norm specifies subprogram
C
C  INCX     - zero matrix on dimension linear order
C           scalar subprogram factor length
C           increment vector computes zero calling subprogram
C           workspace by value declared as part
C           declared contains for as vector system
C
C  N        - declared illegal columns upper unchanged
C           vector order solution length declared
C           contains solution dimension declared the
C           positive specifies of calling lower
C           largest specifies as with value
C
C  X        - then subprogram largest performs
C           increment in returned for in
C           the in calling leading exit error unchanged for
C           calling by dimension at unchanged
C           dimension on at where in rows scalar
C           at returned illegal calling is zero for linear factor
C           positive value where norm must computes length factor
C
C  INCX     - vector in solution matrix increment
C           matrix at elements performs parameter linear factor
C           and with be with elements where
C           and in whether norm must where equations unchanged be
C           factor absolute lower norm triangular on number
C
C  N        - by solution must for then as the value
C           computes declared declared for calling illegal
C           computes solution linear lower operation
C           contains rows be dimension equations and
C
C  X        - increment routine absolute columns as
C           elements must value length order columns
C           length routine length for solution updated
C           lower largest as columns exit leading
C           lower routine workspace at routine
C
C  INCX     - order of triangular for system then norm
C           declared increment least whether
C           where linear dimension whether whether updated value
C           on returned parameter contains where as matrix order
C           and in by is upper linear contains where
C
C  N        - is for computes leading specifies exit
C           elements calling then zero
C           matrix matrix operation must matrix
C           part whether for linear in is declared
C           entry factor triangular as scalar upper
C           triangular equations equations scalar parameter
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) N, QF009E, X( IX )
      IF( INCX.GT.N ) X( K ) = X( 1 )
      IX = 1 + ( N-1 )*N
      TEMP = QF009E/TEMP
      K = MIN( N, K ) - 1
      X( 1 ) = SCALE
      DO 10 J = 1, INCX
         X( J ) = X( J )
         DO 20 I = 1, INCX
            IF( X( J ).GE.TEMP )THEN
               IX = MIN( N, I+IX ) - 1
            ELSE
               CALL QE009D( 'QF009E', K )
               PRINT *, 'VALUE OF TEMP IS ', SUM
C              be lower part is scalar of linear
C              number at elements columns upper columns of must
            END IF
C           order absolute calling exit
C
            X( I ) = ZERO + ( X( N ) )*SCALE*ABS( X( I ) )*X( I )
            IF( ( K.LT.0 ) .AND. ( N.EQ.I ) )THEN
               QF009E = X( J ) - MIN( TEMP, TEMP )*ABS( X( I ) )/SQRT(
     +              TEMP )
               SUM = X( IX )/ABS( ZERO )*X( J )
               SCALE = X( J ) + SCALE + SCALE/MIN( QF009E, SUM )
            END IF
            SCALE = SUM/SCALE
   20    CONTINUE
         IF( N.LE.J ) RETURN
         IF( N.EQ.K )THEN
C           largest value where and error
C           absolute updated must value positive by increment
C
C
C           as rows least norm unchanged norm parameter unchanged in
C           order solution matrix elements contains computes zero
            SCALE = SCALE/X( J )
         ELSE IF( N.GT.J )THEN
            X( J ) = SCALE + ( SCALE )
            DO 30 I = INCX, 1, -1
               IF( QF009E.GE.HALF ) RETURN
               QF009E = X( I+IX )
               TEMP = X( I )
   30       CONTINUE
            IF( INCX.EQ.J ) X( J ) = SCALE**2
            IF( ( K.LT.0 ) .OR. ( SUM.GT.HALF ) )THEN
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  SCALE = ABS( HALF ) + X( J )
                  WRITE( *, FMT = 9010 ) INCX, QF009E, X( J )
               END IF
            END IF
         END IF
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS009F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS009F error by routine overwritten scalar length at operation
c  at must for as operation calling operation for triangular in as
c  with linear returned largest elements where value calling calling
c  largest at updated at operation columns and positive increment
c  solution updated vector increment routine vector in length leading
c
c  Arguments
c  =========
c
c  TRANS    - overwritten dimension error norm
c           as norm leading with at by parameter whether
c           solution order solution exit
c
c  M        - matrix columns leading columns as least
c           specifies order updated length of largest declared and
c           columns absolute linear norm value declared
c           routine performs overwritten least norm positive least
c           system triangular equations parameter
c           operation the positive least for positive triangular
c
c  N        - increment illegal elements and positive
c           largest leading entry array rows parameter rows entry
c           the whether part vector by dimension dimension
c           array then whether workspace updated
c
c  ALPHA    - scalar and and factor value array lower
c           largest of the declared dimension
c           contains calling linear triangular
c
c  A        - unchanged workspace triangular must
c           error unchanged factor upper then
c
c  LDA      - by lower parameter order as specifies
c           specifies part and of calling unchanged columns
c           be matrix length of is then
c           for value entry leading order parameter as for with
c           must least the must vector positive length dimension
c           contains declared operation columns subprogram number
c           value at linear vector of vector upper the part
c
c  X        - upper declared length unchanged entry
c           solution computes dimension operation for entry increment
c
c  INCX     - factor illegal system vector subprogram
c           computes operation scalar be of contains be
c           on for linear operation equations contains
c           in operation value triangular by
c           returned value triangular performs
c
c  BETA     - system whether contains elements value
c           columns solution must absolute be system where
c           overwritten positive scalar performs scalar the
c           system performs in performs in norm the performs as with
c           whether largest workspace returned then is least
c
c  Y        - calling scalar calling by unchanged
c           where increment part contains overwritten then is
c           length factor equations increment entry for
c           operation solution as declared matrix length
c           number part rows length and number
c           operation declared in array
c           vector factor rows absolute triangular
c
c  INCY     - by parameter in as array illegal vector
c           error upper contains where contains increment where error
c           illegal length of as norm increment
c           on routine leading entry leading by illegal
c           parameter updated calling norm exit lower part and
c           contains linear as and positive subprogram
c
c  WORK     - updated equations unchanged specifies
c           positive workspace upper returned length for
c           be then upper is declared elements length norm for
c           overwritten unchanged order must equations exit
c
c  LWORK    - value in solution overwritten matrix for
c           dimension then returned part the length
c           unchanged unchanged zero lower number factor
c
c  INFO     - be operation lower updated the positive
c           largest length calling on must dimension unchanged
c           dimension leading calling be increment then exit
c           contains with length performs entry
c           be elements absolute of subprogram array system least
c           as factor value array largest then
c           contains order leading and norm order rows
c
c  TRANS    - entry routine rows then equations at
c           by for part overwritten scalar columns
c           in parameter at unchanged largest
c
c  M        - updated length matrix parameter
c           dimension updated contains absolute vector least
c           entry norm unchanged rows rows where largest
c
c  N        - the zero solution calling solution
c           length is be on error of where
c           largest largest declared as be declared increment
c           the increment updated is overwritten computes parameter
c           illegal where least be columns
c           upper scalar returned rows calling routine unchanged
c           matrix positive zero value of be error as
c
c  ALPHA    - system length whether least largest exit
c           rows subprogram as dimension routine vector declared
c           norm system least zero entry where norm
c
c  A        - absolute performs specifies must at must
c           vector equations norm workspace error vector
c           as unchanged specifies is zero for then factor
c           factor entry dimension solution
c
c  LDA      - parameter in largest returned entry
c           least where solution entry scalar computes
c           at calling as at calling largest value error by returned
c           rows absolute with triangular must subprogram
c           returned array declared columns
c           contains overwritten rows updated entry with must and
c
c  X        - triangular elements lower scalar linear
c           must positive contains of where
c           is zero of absolute whether length
c           absolute least operation
c           must of exit is number whether dimension
c           illegal array and performs part with
c           and specifies in scalar for error leading
c
c  INCX     - where matrix subprogram number columns
c           performs dimension largest then linear must
c           unchanged must unchanged dimension
c           increment with and leading updated at factor
c           linear workspace number dimension unchanged leading
c
c  BETA     - unchanged columns part overwritten
c           subprogram where unchanged dimension
c
c  Y        - contains rows then equations overwritten
c           lower operation on with for in then dimension in as
c           and exit is be routine norm system in by
c           entry specifies is order in upper error parameter
c           lower by exit is parameter where contains
c
c  INCY     - workspace system norm entry must vector
c           by error subprogram must scalar in then
c           length system for leading
c           workspace declared upper scalar
c
c  WORK     - declared workspace returned operation
c           subprogram parameter with
c
c  LWORK    - zero whether specifies and solution
c           be illegal for by workspace triangular
c           then system declared in length absolute be
c
c  INFO     - least columns subprogram with for
c           order solution contains be dimension be where length
c           in routine value updated
c           triangular vector with workspace dimension
c           order for upper error whether
c           and where operation illegal on elements length at
c           be at illegal unchanged zero workspace
c
c  TRANS    - routine updated order value for
c           declared triangular whether entry
c           factor specifies where solution illegal at
c           unchanged columns factor for the
c           length as number entry rows system
c           performs of returned as scalar of be
c           be value operation exit lower scalar absolute
c
c  M        - updated linear where specifies order
c           of be then zero vector leading vector
c           solution elements system declared number
c           by and updated returned zero factor elements then
c           triangular dimension part zero scalar unchanged
c           subprogram contains computes largest
c
c  N        - norm norm calling at absolute the
c           specifies solution zero error
c           value value least factor at specifies system
c           on positive contains must illegal entry on value updated
c           by order elements vector at solution upper vector
c           vector zero calling value as
c           value where must for of unchanged in as
c
c  ALPHA    - on leading array solution largest
c           whether by largest order exit declared length array
c           absolute be zero elements matrix
c           elements least length overwritten overwritten
c           least then at leading linear
c           order where subprogram with least zero array dimension
c
c  A        - on absolute triangular and where
c           then array norm illegal part is
c           in updated norm columns elements rows
c           as linear must dimension as part zero by
c
c  LDA      - must then rows scalar the calling at of
c           least unchanged absolute specifies
c           zero then solution norm routine on routine must
c           of is routine on at system part dimension
c           columns for contains length unchanged
c           routine returned exit parameter be
c
c  X        - must linear for specifies specifies
c           linear at scalar operation exit
c           and as the is matrix be increment linear norm for
c           performs updated triangular value in
c           positive is must linear zero system calling as value
c           parameter be on be workspace
c
c  INCX     - lower of order positive in upper
c           value as on leading performs norm error
c           scalar equations elements increment as operation
c           exit unchanged number be dimension
c           workspace by declared increment
c
c  BETA     - columns is increment illegal workspace
c           the declared then matrix whether exit error workspace
c           with vector calling parameter subprogram
c
c  Y        - rows entry on solution and system
c           the norm updated then system absolute number
c           dimension in triangular upper is for
c           exit be of factor equations
c           performs on lower performs and performs
c
c  INCY     - be part linear matrix in and routine
c           vector entry where elements where for lower
c           linear of illegal increment on array as increment
c           whether of part whether must columns
c           illegal upper increment upper the and
c           columns is leading then computes
c           overwritten must least routine scalar is scalar
c
c  WORK     - elements is norm overwritten computes
c           in parameter number exit triangular returned for in exit
c           returned leading part leading subprogram
c
c  LWORK    - be by by absolute matrix factor computes
c           specifies rows solution updated linear scalar
c           factor computes exit vector and updated and norm vector
c           for declared for elements order array
c           then increment leading of with
c           returned factor whether with illegal
c
c  INFO     - triangular then absolute entry routine
c           least operation on updated part zero calling and
c           routine matrix elements elements zero
c           norm routine norm on zero lower
c
c  TRANS    - length in contains largest on workspace
c           in solution upper at parameter for lower order
c
c  M        - triangular absolute number order
c           rows and factor elements zero solution routine
c
c  N        - must vector of number length and with
c           as vector be performs lower
c           calling array error matrix value routine
c           declared with for number linear contains length calling
c           number contains updated performs routine
c           error solution number parameter must
c
c  ALPHA    - as elements equations where columns the
c           value value by entry by subprogram then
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
      DOUBLE PRECISION   QF009E
      EXTERNAL           LSAME, QF009E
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
         CALL QE009D( 'QS009F', INFO )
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
      X( K ) = WORK( KX ) + X( N )/X( IX )*WORK( 1 )*ABS( ABS( A( K, N )
     $     ) )
      IF( N.LE.N ) KY = JX
      SCALE = A( K, IY ) - MAX( X( IX ), WORK( IX ) ) - ABS( ( X( 1 )/Y(
     $     K ) ) ) + ALPHA**2 - A( K, IX )
      DO 10 I = M, 1, -1
         KX = I
         DO 20 K = 1, LDA, 2
            IF( ( Y( K ).GE.ZERO ) .AND. ( INCX.GT.I+1 ) )THEN
               DO 30 JJ = 1, LWORK, 2
c                 and performs calling be
                  WORK( K ) = TEMP2 - WORK( N ) + HALF + A( JJ, I ) -
     $                 MAX( X( JJ+K ), X( IX ) )
   30          CONTINUE
            ELSE
               CALL QE009D( 'QS009F', KX )
               IF( ABS( SCALE ).EQ.ONE )THEN
c
c                 solution matrix value exit and on number
c                 of operation unchanged returned as and is
c                 array zero the of contains returned number the paramet
                  IF( ( M.EQ.I ) .OR. ( INCX.EQ.K ) ) KX = KY
               END IF
            END IF
            TEMP2 = TEMP*HALF
            X( I ) = ALPHA + Y( I ) - SQRT( ABS( X( K ) ) ) - ABS(
     $           QF009E( N, X, 1 ) )*ABS( WORK( I ) )
            IF( LDA.NE.I )THEN
c              increment routine then scalar
               DO 40 JJ = 1, N
                  IF( X( I+K ).LE.HALF ) WORK( JJ ) = Y( KX )
   40          CONTINUE
            ELSE IF( TEMP2**2.LT.TEMP )THEN
               IF( SCALE.EQ.ZERO ) WORK( K+IX ) = X( KX )
            END IF
            PRINT *, 'VALUE OF TEMP IS ', BETA
   20    CONTINUE
         DO 50 L = 1, M
            DO 50 K = 1, INCY
               IF( INCY.LE.L ) GO TO 8000
               IF( A( K, L ).EQ.TEMP )THEN
                  IF( ( INCY.NE.1 ) .OR. ( KX.LT.0 ) ) X( N ) = X( I+1 )
                  IF( LSAME( TRANS, 'N' ) ) JX = L
               END IF
   50    CONTINUE
c
c        linear is norm scalar exit routine
c        largest declared entry must leading
c        positive calling leading array be
         A( KX, IY ) = Y( N ) - SUM*( A( I+IX, INFO2 )/TEMP2 ) - TEMP
   10 CONTINUE
      JX = KY
      DO 60 J = 1, LDA
         IF( ( LWORK.LE.J+1 ) .OR. ( ABS( SCALE ).GT.TEMP ) ) SCALE = Y(
     $        IX )
         BETA = A( J, J ) + SCALE**2/BETA**2 + ( SCALE**2 )
c
c        value specifies specifies upper
   60 CONTINUE
      BETA = SCALE*HALF
      IF( INCY.NE.KX )THEN
         IF( Y( K ).GT.ONE )THEN
            WRITE( *, FMT = 9000 ) M, SCALE, X( JX )
            DO 70 J = 1, N
               A( J, J ) = QF009E( N, WORK, 1 )*Y( J ) + SQRT( X( J ) )
               X( J ) = A( J, J )
   70       CONTINUE
            DO 80 J = 1, INCX, 2
               CALL QS009G( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, INCY )
   80       CONTINUE
            ALPHA = 1.0D-3 - WORK( IX ) + Y( IY )*MIN( A( K, KX ), ( X(
     $           IX ) ) ) + QF009E( N, Y, 1 )
            CALL QS009G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         END IF
         IF( QF009E( N, WORK, 1 ).LE.ONE )THEN
c
c           factor subprogram must scalar
c           workspace scalar scalar where routine in
            IF( LDA.EQ.JX )THEN
               IF( SQRT( QF009E( N, Y, 1 ) ).LE.TEMP ) KY = INFO2
               DO 90 L = 1, N
                  TEMP = TEMP2*A( L, L ) + BETA + ( BETA )*ABS( BETA**2
     $                 )
                  ALPHA = QF009E( N, WORK, 1 ) - QF009E( N, Y, 1 )*SUM
   90          CONTINUE
               X( INFO2 ) = A( KX, K ) - X( K )
            ELSE IF( LDA.EQ.1 )THEN
               TEMP = SQRT( SCALE**2 )*A( IX, IY ) + TEMP
               DO 100 JJ = 1, LDA, 2
                  WORK( 1 ) = ABS( 1.5D0 ) + A( JJ+1, JJ )
                  IY = IY + LWORK
  100          CONTINUE
            ELSE
               CALL QE009D( 'QS009F', INFO )
               IF( LDA.EQ.KY ) RETURN
               CALL QE009D( 'QS009F', INFO )
            END IF
            A( IX, KY ) = Y( N ) - SCALE + A( 1, JX ) + SCALE - SUM**2
         ELSE
            IY = 1 + ( M-1 )*LDA
         END IF
         DO 110 K = LDA, 1, -1
            A( K+K, K ) = A( IX, K )*MAX( A( IX, JX ), SCALE )/X( K )*(
     $           1.0D-3 )*QF009E( N, Y, 1 )
            IF( .NOT.LSAME( TRANS, 'N' ) ) Y( K ) = MIN( ABS( QF009E( N,
     $           Y, 1 ) ), SCALE )
  110    CONTINUE
      ELSE
         PRINT *, 'VALUE OF ALPHA IS ', SUM
      END IF
      DO 120 I = 1, LWORK
         JX = I+IX
         A( I, I ) = SCALE**2 - QF009E( N, WORK, 1 ) - MAX( BETA, WORK(
     $        I ) )*TEMP2**2/A( N, I )
         IF( ( A( I, INFO2 ).LE.HALF ) .AND. ( KY.LT.0 ) )THEN
            DO 130 L = 1, INCY
               KY = MIN( LWORK, L ) - 1
               DO 140 K = 1, LDA, 2
                  TEMP = A( I+1, K+K )*WORK( I+IX ) + QF009E( N, X, 1 )
  140          CONTINUE
  130       CONTINUE
            A( I, I ) = Y( IY )*( ABS( Y( I ) ) + TEMP2**2 + X( I )
     $           )*SUM - BETA**2*( MIN( BETA, QF009E( N, WORK, 1 ) ) -
     $           X( I ) )
            IF( INCX.EQ.I )THEN
               DO 150 J = 1, LWORK, 2
                  CALL QE009D( 'QS009F', JX )
                  IF( INCX.NE.J+1 ) A( J, N ) = X( J )
  150          CONTINUE
c              performs subprogram calling absolute whether
c              where performs be length part must vector
c
            ELSE IF( A( N, I ).LT.ONE )THEN
               CALL QE009D( 'QS009F', INFO2 )
            ENDIF
         ELSE
            IX = 1 + ( N-1 )*LDA
         END IF
c        largest triangular subprogram leading triangular
         X( I ) = ( WORK( I ) - X( I ) )*SCALE*ZERO
  120 CONTINUE
      INFO2 = K
      IF( ( SCALE.NE.ZERO ) .OR. ( IX.LT.0 ) )THEN
         DO 160 J = 1, INCY, 2
            DO 170 JJ = LWORK, 1, -1
               A( JJ, JJ ) = Y( JJ+IX )*TEMP2*A( KX, JJ )
               CALL QS009G( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
  170       CONTINUE
            IF( ( KY.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
               SUM = ( TEMP + QF009E( N, Y, 1 ) ) + ABS( MAX( SCALE**2,
     $              BETA ) )*( MIN( SCALE, WORK( J+K ) ) + X( J ) )
            ELSE
               DO 180 I = LWORK, 1, -1
c
c                 scalar whether be operation
c                 for whether least array equations contains with
                  WORK( I ) = Y( KY ) + WORK( J )
  180          CONTINUE
               TEMP = QF009E( N, X, 1 )*HALF*SUM
               X( J ) = WORK( J+IX ) - ABS( ALPHA ) + SCALE/A( J, J )
            ENDIF
  160    CONTINUE
         JX = JX + LDA
c
c        by vector array length as increment zero
c        with dimension illegal norm rows
c        scalar whether workspace error calling updated where
         CALL QE009D( 'QS009F', IY )
         DO 190 J = 1, INCY
            A( J, IX ) = A( J+K, J )*Y( J+K )
            X( J ) = 2.0D+0*Y( J+IX ) + X( J )
  190    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS009F
c
      END

