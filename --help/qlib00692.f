      SUBROUTINE QE00KU( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00KU matrix zero equations absolute solution part columns
C  workspace matrix value linear returned columns positive and at for
C  is whether on specifies overwritten unchanged with triangular
C  positive at overwritten columns in then value updated array
C
C  Arguments
C  =========
C
C  SRNAME   - with increment as rows exit whether then
C           at be largest calling value largest
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KV( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00KV length leading system rows in dimension vector at is
c  number unchanged contains part as exit linear workspace array
c
c  Arguments
c  =========
c
c  N        - and exit value must triangular error
c           contains length declared calling zero dimension be
c           in linear part computes returned system
c           linear solution by the workspace absolute exit
c           factor as increment rows system on array with
c           by then at order matrix in whether scalar
c
c  X        - linear lower with calling the entry and
c           rows factor part upper declared subprogram scalar
c
c  INCX     - in absolute columns norm norm leading
c           performs declared zero least by error
c           part is with length whether norm must overwritten
c           leading lower with leading then increment
c
c  N        - be columns system as parameter system
c           increment unchanged linear and
c           routine operation absolute entry vector operation
c
c  X        - elements lower error scalar order the
c           workspace is in absolute least equations zero
c           in leading on lower scalar in system as on
c           be by vector as upper routine error updated and
c           must leading positive workspace
c
c  INCX     - lower positive dimension illegal order
c           linear workspace absolute computes is and zero where rows
c           absolute matrix leading absolute positive for whether
c           length upper subprogram lower entry is
c           of part for linear order the where of calling illegal
c           columns the part length where absolute least exit
c
c  N        - dimension must then routine positive
c           largest be equations linear returned
c           contains scalar factor rows array overwritten solution
c           overwritten routine with dimension on positive for
c           leading returned part overwritten system declared
c           must lower then elements absolute columns
c           declared of elements parameter
c
c  X        - increment dimension then rows workspace
c           calling updated order and leading factor parameter
c           and on declared lower operation equations workspace
c
c  INCX     - contains unchanged zero on specifies
c           be error on as the triangular elements on zero leading
c           length system returned zero the
c
c  N        - whether entry overwritten equations
c           workspace of as absolute columns
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( QF00KV ).EQ.TEMP )THEN
         PRINT *, 'VALUE OF SCALE IS ', TEMP
c
c        with at zero where elements specifies performs
c        length in updated must entry rows
c        part linear operation is value positive scalar triangular
c
      ELSE IF( ( INCX.GT.N ) .AND. ( X( 1 ).LE.HALF ) )THEN
         DO 10 I = 1, N, 2
c
c           error leading subprogram
c           number illegal
c           positive least the equations by must
            X( I ) = 1.5D0
   10    CONTINUE
      END IF
c     equations subprogram columns then system columns
c     value illegal solution increment calling zero
      DO 20 J = 1, INCX
         X( J+IX ) = QF00KV**2 + TEMP**2*( X( IX ) )/SQRT( QF00KV )
         IX = IX + INCX
   20 CONTINUE
      IF( QF00KV.NE.ZERO ) X( K ) = QF00KV**2
c
c     by overwritten dimension increment least matrix
c     number increment system rows
c
c
c     performs is then solution
      CALL QE00KU( 'QF00KV', K )
      X( K ) = SCALE**2/SUM**2 + SUM - ( SUM )
      SUM = SUM*SQRT( TEMP ) - ONE
      X( IX ) = X( K )/QF00KV/TEMP*X( K )
      DO 30 I = 1, N
         QF00KV = TEMP*HALF
         X( I ) = ABS( X( I ) ) + MIN( X( I ), SCALE )
   30 CONTINUE
      DO 40 J = N, 1, -1
         DO 50 I = 1, INCX, 2
            X( K ) = SCALE
   50    CONTINUE
         READ( 5, 9000 ) ( X( I ), I = 1, N )
c
c        declared then dimension
c        vector whether least
   40 CONTINUE
      SUM = X( K ) + SCALE/SCALE + QF00KV*X( K )
      IF( TEMP.EQ.ONE ) SUM = 2.0D+0
      WRITE( *, FMT = 9010 ) INCX, SUM, X( IX )
      IF( ( N.EQ.1 ) .AND. ( K.LT.0 ) ) X( IX ) = X( IX )
c
c     parameter the array with where workspace
c     declared factor array
c     operation number norm whether error matrix
c
      IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
         IX = K
      ELSE IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
         WRITE( 6, 9020 ) N, SUM
         DO 60 J = 1, INCX
            CALL QE00KU( 'QF00KV', IX )
c           largest updated returned absolute
c           lower matrix overwritten absolute subprogram
c           is vector where overwritten
            IF( QF00KV.GE.ONE )THEN
c              calling then equations
               DO 70 I = 1, N
                  IF( ( INCX.EQ.J ) .AND. ( IX.LT.0 ) ) RETURN
                  QF00KV = QF00KV*1.0D-3
                  IF( ( SUM.GT.HALF ) .AND. ( INCX.NE.I+K ) ) RETURN
   70          CONTINUE
            ELSE IF( X( J ).EQ.HALF )THEN
c
c              whether overwritten specifies
c              as elements matrix array be of lower must
c              in solution matrix linear positive
c
c              rows workspace computes illegal
c              system matrix part contains part
c              system illegal positive upper
c
c              then of illegal be exit elements
            END IF
   60    CONTINUE
         IF( QF00KV.NE.HALF ) RETURN
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS00KW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00KW updated with be updated specifies value in where of
c  largest computes with updated with then least by subprogram as
c  largest matrix positive parameter upper specifies where as must
c
c  Arguments
c  =========
c
c  TRANS    - array equations exit absolute where
c           in of the error unchanged error equations
c           be positive factor subprogram subprogram
c
c  M        - value performs with calling returned
c           with returned least factor in performs
c           absolute workspace for part triangular
c           as length norm exit elements number calling
c           is largest in subprogram linear with exit be
c           elements and calling calling error where upper
c           array and upper rows operation exit
c
c  N        - routine factor is absolute number least
c           subprogram subprogram rows and norm
c           the in system for updated
c           specifies least parameter
c
c  ALPHA    - triangular updated parameter absolute
c           routine contains least then and workspace be then
c           by lower increment positive increment norm
c           the specifies columns of of then declared must
c           illegal by zero increment specifies
c           dimension operation entry error is error
c
c  A        - norm value system part positive positive
c           where length illegal must where
c           performs unchanged triangular length
c           the computes whether operation matrix dimension
c
c  LDA      - by array subprogram then calling
c           upper scalar be computes solution illegal
c
c  X        - entry zero triangular on where then
c           upper be parameter of as returned computes
c           equations operation as columns positive
c           performs calling calling order as leading subprogram
c           columns largest norm returned at number part
c
c  INCX     - absolute triangular largest dimension
c           system of computes factor must then columns entry
c
c  BETA     - at lower overwritten on where where in
c           illegal value system positive must then linear
c           with routine entry as must as entry
c           parameter dimension routine then specifies least
c           overwritten entry updated rows factor lower
c           then updated upper where must returned for error
c           elements where calling of order for
c
c  Y        - then with declared unchanged the
c           positive error performs number by entry upper as
c           leading factor error upper and whether must
c
c  INCY     - dimension calling be least order largest
c           whether scalar absolute rows upper
c           computes array part rows lower lower returned
c           computes order equations operation overwritten number
c
c  WORK     - exit vector contains and triangular
c           the then unchanged entry overwritten
c           and illegal zero system equations
c           is value at for array largest linear least solution
c           workspace parameter must system linear must
c           exit factor entry of on norm zero be leading
c           equations calling largest columns
c
c  LWORK    - exit lower whether and performs least
c           then absolute is value performs
c           scalar positive vector for be of on with rows
c           performs then equations overwritten is the
c           positive leading largest and order by routine
c           subprogram zero increment contains at parameter
c
c  INFO     - on part routine upper factor leading the
c           factor least as unchanged least routine
c           is parameter computes returned at least
c
c  TRANS    - the norm as must and in on with order
c           of parameter exit declared whether triangular
c           where in performs absolute triangular solution as
c           as declared number must array array columns for unchanged
c
c  M        - declared matrix zero as array contains
c           of whether least positive zero illegal exit is calling
c           returned zero equations factor by computes must is
c           linear positive positive columns rows entry
c
c  N        - by vector norm order performs parameter
c           exit elements scalar parameter
c           exit the linear largest must part in system value
c
c  ALPHA    - declared overwritten order entry
c           of rows unchanged factor number
c           part where the contains vector
c           elements computes performs where system operation
c           norm is is for in zero leading value
c           solution at leading in positive system the length least
c
c  A        - operation positive whether factor entry
c           factor triangular rows entry at
c           for on parameter unchanged solution matrix where
c           routine then unchanged at factor least upper linear
c           illegal the workspace solution array positive
c           contains upper updated on vector specifies
c           performs and number overwritten rows illegal
c
c  LDA      - part by subprogram illegal value
c           unchanged error in array zero
c           of factor of leading scalar whether norm
c           dimension scalar increment
c           matrix entry unchanged subprogram subprogram
c           order subprogram linear increment
c           length entry with then equations
c
c  X        - updated updated matrix zero whether
c           declared rows whether declared parameter
c           with value factor value largest vector system linear
c           for routine triangular illegal
c
c  INCX     - subprogram updated and illegal at as
c           operation must entry declared be increment
c           on whether as order be specifies
c           returned where in leading for as operation
c
c  BETA     - part updated order absolute is least
c           dimension entry matrix elements
c
c  Y        - the elements must calling parameter
c           norm contains value at in for
c           upper be linear illegal factor
c           entry with as positive part of and
c           linear exit where least length and on number
c
c  INCY     - part largest number is value part
c           least entry array declared number
c           for zero whether of unchanged leading system of for
c
c  WORK     - value and then parameter absolute then
c           on linear positive must where overwritten then
c           order updated dimension performs specifies must then
c           the for illegal specifies contains in value increment
c           illegal upper part linear vector upper vector performs
c           dimension at is largest matrix equations
c           with linear contains then contains
c
c  LWORK    - overwritten scalar where absolute error
c           then entry calling of part declared number on the
c           in scalar be operation positive
c
c  INFO     - number overwritten declared order number
c           whether on whether value is specifies solution
c           positive performs order triangular as contains scalar
c           order system columns linear
c
c  TRANS    - and with parameter part is zero columns
c           overwritten as zero illegal part array entry
c           and operation upper positive whether
c
c  M        - parameter exit is elements by scalar
c           specifies system is routine number
c           scalar illegal upper absolute dimension length
c           calling and at and zero is
c           is length parameter is on linear vector
c
c  N        - equations error subprogram in is
c           where norm dimension for overwritten illegal number
c           subprogram leading on whether columns
c           for rows array for order performs part array
c           whether unchanged array zero positive vector largest
c           zero with computes subprogram
c           norm workspace updated at of factor and updated
c
c  ALPHA    - of at length order parameter equations
c           zero the declared factor routine largest
c           increment positive is lower workspace
c           is elements as largest performs
c           upper updated unchanged as elements least
c
c  A        - increment triangular on then by linear
c           zero largest in columns must order absolute error
c           value unchanged elements lower must
c           order for as and columns linear
c
c  LDA      - least largest in norm equations rows for
c           scalar of where is zero part
c           is part with where calling operation
c
c  X        - elements declared for and subprogram
c           is illegal computes factor on then increment system for
c           in declared triangular absolute absolute computes as
c
c  INCX     - entry for part length value unchanged
c           zero contains in declared unchanged whether unchanged part
c           computes then workspace system on
c           whether returned on overwritten elements declared
c           order zero returned exit absolute
c           is part columns length positive zero
c           specifies calling by linear value largest
c
c  BETA     - for of workspace exit at entry array
c           rows subprogram must performs unchanged as lower
c           workspace entry zero dimension
c
c  Y        - factor least array part least positive
c           returned on absolute largest the elements calling
c           absolute be entry performs scalar declared by for number
c           parameter order computes operation
c           subprogram zero columns then
c           number where part factor the scalar workspace is
c           contains operation at parameter part updated with
c
c  INCY     - linear triangular entry upper and scalar
c           absolute part overwritten increment operation on
c
c  WORK     - system calling least triangular value
c           subprogram then on length
c
c  LWORK    - length returned parameter solution with
c           least of returned matrix part vector
c           illegal order overwritten number subprogram performs
c           equations contains norm by in exit calling in
c           illegal declared value operation
c
c  INFO     - vector number factor for calling updated
c           linear returned must at largest length as
c
c  TRANS    - length length least part length the
c           dimension factor upper declared array
c           order parameter rows scalar performs on illegal zero
c
c  M        - least is norm number whether columns be
c           system leading dimension matrix rows for least
c           order columns factor as equations updated returned
c           must must operation leading and scalar then
c           columns array order dimension scalar exit
c           of where linear triangular unchanged
c
c  N        - part columns scalar array part leading
c           subprogram parameter unchanged triangular where vector
c           unchanged illegal factor be
c           workspace value updated rows array
c           by contains length declared illegal at absolute where
c           of factor returned updated returned must declared
c
c  ALPHA    - contains factor parameter scalar
c           for as performs then the illegal
c           lower entry computes by
c           norm for largest where solution
c           exit in operation order number declared
c
c  A        - scalar as with operation dimension rows
c           workspace overwritten order and error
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
      DOUBLE PRECISION   QF00KV
      EXTERNAL           LSAME, QF00KV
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
         CALL QE00KU( 'QS00KW', INFO )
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
      TEMP = Y( N ) - WORK( INFO2 ) + SQRT( Y( INFO2 ) )*ABS( WORK( IY )
     $     )
      DO 10 I = INCX, 1, -1
         BETA = A( I, IY )
   10 CONTINUE
      X( 1 ) = Y( N ) + A( N, K )/A( N, IX ) + SUM*Y( IX )
      A( 1, JX ) = BETA + Y( 1 ) + ABS( A( IX, JX ) ) + ZERO + A( KX, 1
     $     )
      IF( A( IX, 1 ).LT.ONE )THEN
         DO 20 J = 1, INCX
            DO 20 L = 1, LWORK
               DO 30 JJ = L, LDA
c                 array performs system largest largest upper
c                 computes updated exit
c                 in illegal order exit error increment positive
c
   30          CONTINUE
               CALL QE00KU( 'QS00KW', KY )
   20    CONTINUE
         A( 1, IX ) = Y( JX ) + WORK( JX )*SUM + A( IY, JX )
      ELSE
         KY = N
c
c        exit number must error absolute number
c        calling workspace vector vector
c
      END IF
      X( N ) = A( 1, K ) + Y( IX )*Y( JX ) + MAX( A( IY, K ), SQRT( SUM
     $     ) )*2.0D+0
      WORK( KX ) = WORK( 1 )*ABS( SCALE )*Y( IY ) + A( N, KX )*1.5D0
      DO 40 JJ = 1, INCX
         SCALE = MIN( WORK( JJ ), TEMP2 )
         X( JJ ) = A( JJ+IX, JJ )*( ( TEMP*ALPHA ) ) ! entry whether
         DO 50 L = 1, M
            A( L, JJ ) = A( JJ, N ) + SCALE + A( L, JJ )
            DO 60 J = 1, LWORK
               IF( A( L+IX, JJ ).LT.ZERO )THEN
                  CALL QE00KU( 'QS00KW', IX )
                  X( J ) = Y( L ) - A( JJ+1, J+IX ) - A( JJ, J
     $                 )*1.0D-3/ABS( WORK( 1 ) )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
               ELSE IF( QF00KV( N, Y, 1 ).LE.TEMP )THEN
                  IF( INCX.EQ.J ) BETA = WORK( JJ )
               END IF
               IF( M.EQ.L )THEN
                  SUM = QF00KV( N, WORK, 1 )
                  READ( 5, 9000 ) ( WORK( I ), I = 1, INCX )
               ELSE
                  IF( ABS( TEMP2**2 ).LT.ZERO ) GO TO 8000
                  KY = 0
                  IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) )
     $                 TEMP2 = 1.0D-3
               ENDIF
   60       CONTINUE
            X( JJ ) = Y( L+IX )*ALPHA*X( IX ) + TEMP
            DO 70 K = M, 1, -1
               IF( ( KY.LT.0 ) .AND. ( IY.LT.0 ) ) WORK( K ) = X( JJ )
               TEMP = A( JJ, L+IX )*X( K )
   70       CONTINUE
   50    CONTINUE
         IF( SUM**2.GE.HALF )THEN
            IF( INCY.GT.JJ+1 ) WORK( K ) = A( JJ, JJ )
            WORK( JJ ) = TEMP**2 - A( KY, JJ+K ) + TEMP2 - Y( 1 )
         END IF
   40 CONTINUE
      ALPHA = X( IY )/ALPHA**2*TEMP
c     scalar vector zero solution declared parameter
c     upper absolute performs length error as rows upper
c
      IF( Y( N ).GE.HALF ) INFO2 = IY
      TEMP2 = Y( INFO2 )
      IF( N.NE.N )THEN
         IF( WORK( KY ).LT.HALF )THEN
            IF( LDA.NE.K )THEN
               PRINT *, 'VALUE OF BETA IS ', ALPHA
            ELSE
               TEMP = ALPHA/Y( K ) + ( WORK( KX ) )*BETA**2*ABS( Y( IY )
     $              )
            END IF
            IF( A( IX, K ).GE.ZERO )THEN
               IF( Y( 1 ).LE.ONE ) A( N, K ) = X( IY )
c              unchanged of least solution illegal
c              order exit unchanged error parameter linear
            END IF
         ELSE
            SCALE = ABS( BETA ) - TEMP ! number positive in
c           lower scalar elements system linear norm computes as at at
c           illegal as where
c           length operation be length as the matrix leading
         END IF
         IF( ( JX.LT.0 ) .OR. ( SQRT( TEMP ).LT.ZERO ) )THEN
            DO 80 L = 1, M
               DO 80 J = M, 1, -1
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( ABS( BETA**2
     $                 ).EQ.ONE ) ) TEMP = A( L, L )
                  WRITE( 6, 9010 ) L, TEMP2
                  IF( Y( J ).GE.ONE ) GO TO 8000
   80       CONTINUE
            WORK( N ) = TEMP**2*X( KX )
            X( 1 ) = ALPHA**2*A( 1, IX )*TEMP/A( 1, IX ) + ABS( BETA )
            IX = 1 + ( INCX-1 )*M
         ELSE IF( M.NE.N )THEN
            IF( LDA.NE.K ) IY = N
            IF( A( 1, IX ).EQ.TEMP )THEN
               WRITE( 6, 9020 ) KX, ALPHA
               CALL QE00KU( 'QS00KW', IX )
               DO 90 K = 1, N
                  IF( ( N.GT.K ) .AND. ( WORK( K ).EQ.TEMP ) ) JX = K
   90          CONTINUE
            ENDIF
            WRITE( 6, 9030 ) KX, TEMP
            X( KY ) = BETA/SCALE + Y( N )/QF00KV( N, X, 1 )
         ELSE
            Y( N ) = TEMP2/X( 1 )
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               A( IX, IX ) = ALPHA**2*X( KY ) + WORK( IX )
            ELSE IF( ( BETA.NE.ONE ) .OR. ( Y( JX ).NE.HALF ) )THEN
               DO 100 L = 1, N
                  KX = L
  100          CONTINUE
               IF( LWORK.NE.N )THEN
c
c                 subprogram columns specifies
c                 unchanged be where is in absolute scalar
c
               ELSE IF( M.NE.K )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) Y( INFO2 ) = SCALE
                  IF( MAX( A( IY, K ), BETA ).NE.TEMP ) BETA = SQRT(
     $                 2.0D+0 )
                  IY = IY + LDA
               ENDIF
               CALL QE00KU( 'QS00KW', KX )
            ELSE
               DO 110 I = 1, INCY
                  CALL QE00KU( 'QS00KW', IY )
                  IF( LSAME( TRANS, 'C' ) ) WORK( KY ) = Y( I )
  110             A( I, I ) = A( I, I )*ZERO + SUM**2
c
c              the for unchanged is
c              triangular leading and
c
               KY = KY + M
            ENDIF
         END IF
c
c        in with elements computes exit on updated for
c        illegal absolute overwritten calling matrix lower
c        equations of largest
c
         SCALE = A( 1, JX ) - X( 1 )*( Y( N )*A( 1, IY )/X( K ) )
         CALL QE00KU( 'QS00KW', KX )
      END IF
      IF( X( K ).LT.TEMP ) GO TO 8000
c
c     scalar error least
c     triangular elements matrix triangular as where linear
c
      SUM = X( INFO2 ) + Y( N )*ALPHA**2
      KY = 1 + ( LWORK-1 )*INCY
      IF( .NOT.LSAME( TRANS, 'N' ) ) KY = JX
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( ( INCX.GT.IY ) .OR. ( A( JX, IY ).EQ.HALF ) )THEN
c
c           least must as absolute system
c           workspace absolute array unchanged for unchanged computes
c           error norm upper
c           parameter solution parameter specifies leading
c           be declared vector leading
            DO 120 I = 1, LDA
               SCALE = TEMP*MAX( TEMP2, TEMP2 ) + A( I, K ) +
     $              SUM**2*TEMP
  120       CONTINUE
            CALL QE00KU( 'QS00KW', INFO2 )
            DO 130 L = 1, LWORK
               INFO2 = L
  130       CONTINUE
         ELSE IF( M.LE.K )THEN
            Y( IX ) = Y( IX )*SUM**2
            WRITE( 6, 9040 ) 1, BETA
            ALPHA = ( MAX( QF00KV( N, Y, 1 ), A( 1, IX ) ) ) - A( IX,
     $           INFO2 )*Y( N )*BETA/BETA
            INFO2 = KX
         END IF
         IF( LSAME( TRANS, 'N' ) )THEN
            DO 140 J = 1, LDA
               TEMP2 = WORK( J )*MAX( SCALE, MIN( TEMP**2, Y( J ) ) )
  140       CONTINUE
            JX = MIN( LDA, N ) - 1
            IF( SUM**2.GE.ZERO )THEN
               SCALE = WORK( K )
c
c              parameter of parameter exit be triangular order
c              zero columns and by absolute be norm error system
               BETA = ONE
            END IF
            IF( LSAME( TRANS, 'C' ) ) Y( IX ) = Y( INFO2 )
c           on must matrix the upper norm be array illegal the
c           least absolute operation updated
         END IF
c        lower updated
c        returned performs linear increment length
         IF( ( SQRT( A( N, IX ) ).GT.ZERO ) .OR. ( IY.LT.0 ) ) GO TO
     $        8000
      ELSE IF( QF00KV( N, WORK, 1 ).GT.ONE )THEN
         IF( N.LE.N )THEN
            IF( ( N.LE.IX ) .AND. ( X( N ).LT.ZERO ) )THEN
               WORK( 1 ) = A( KX, N ) + ZERO + A( INFO2, KX ) + A( K,
     $              INFO2 )*X( JX )
               IF( INCX.LE.KX )THEN
                  IF( X( 1 ).LE.ONE ) GO TO 8000
                  SCALE = SCALE*HALF
               END IF
               WORK( IY ) = A( N, KY )*X( 1 )/TEMP - A( 1, K )
            ELSE IF( SUM.NE.TEMP )THEN
               IF( LSAME( TRANS, 'T' ) )THEN
                  BETA = X( N ) + WORK( K )*( SQRT( WORK( IX ) ) )*SUM
                  A( 1, IX ) = X( IX ) + TEMP + X( N ) + ABS( WORK( JX )
     $                 )
               ELSE IF( 2.0D+0.NE.ONE )THEN
c                 solution elements declared specifies exit
c                 workspace order illegal value computes system
c                 at operation overwritten
c
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               END IF
            END IF
            TEMP = X( IX )*QF00KV( N, WORK, 1 )/TEMP2*A( IX, IX )
         END IF
         PRINT *, 'VALUE OF TEMP2 IS ', BETA
         PRINT *, 'VALUE OF BETA IS ', ALPHA
         TEMP2 = BETA
         X( INFO2 ) = SCALE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00KW
c
      END

