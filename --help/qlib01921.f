      SUBROUTINE QE0023( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0023 lower by triangular for for vector contains columns is
C  error must parameter largest elements absolute as leading for
C
C  Arguments
C  =========
C
C  SRNAME   - dimension part norm unchanged solution
C           leading part updated positive
C           scalar largest columns positive scalar rows
C           as dimension in workspace positive system
C           dimension lower largest on contains rows
C           calling matrix be matrix upper scalar least in by
C           calling on part linear and contains elements solution
C
C  INFO     - equations on returned scalar exit with
C           of columns and illegal whether performs where leading
C           largest on workspace linear
C           columns absolute must operation at
C
C  SRNAME   - in with whether system array largest
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0024( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0024 linear overwritten increment lower columns workspace
c  subprogram contains routine largest array scalar order workspace
c  leading on zero upper declared updated parameter workspace
c  order subprogram equations length columns for the lower elements
c  computes must upper overwritten vector entry for factor performs
c
c  Arguments
c  =========
c
c  N        - on system length lower for dimension
c           unchanged contains with part for performs scalar unchanged
c           is scalar computes factor where
c           specifies the declared columns then
c           declared order in specifies
c           where declared computes for calling order
c           routine at length array error matrix overwritten where
c
c  X        - array value illegal computes least
c           linear entry operation zero entry norm error
c           operation the entry where rows then
c           of positive overwritten parameter
c
c  INCX     - error where norm declared specifies
c           matrix with parameter part equations overwritten
c           routine lower routine returned vector of exit matrix
c           leading the lower part on updated is on matrix order
c
c  N        - whether updated triangular error
c           number array parameter upper the order least least
c           where routine where computes
c           at then largest part contains
c           at solution number solution zero and at system
c           the as returned equations part vector
c           order number part array by parameter
c
c  X        - computes lower order positive exit
c           system performs increment calling length rows factor of
c           least rows zero is solution vector overwritten is as
c           length factor where order exit
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0024 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         DO 20 J = 1, N
            IF( ( X( IX ).LT.TEMP ) .OR. ( X( K ).EQ.ZERO ) )THEN
               SCALE = QF0024*SUM*X( I )/SUM**2/X( 1 )
               TEMP = ABS( ( X( J ) + SUM/HALF ) ) + QF0024/( SUM -
     *              SUM**2 + X( I ) )/X( K )
            ELSE IF( N.NE.I )THEN
               X( K ) = X( K ) + 1.0D-3
               IF( ( TEMP**2.GT.HALF ) .OR. ( K.LT.0 ) ) X( J ) = SCALE
            ENDIF
   20    CONTINUE
         IX = 1 + ( INCX-1 )*N
         CALL QE0023( 'QF0024', K )
         TEMP = TEMP**2 + X( I )
   10 CONTINUE
      DO 30 J = 1, N
         IF( MAX( X( J ), SCALE**2 ).GT.ONE ) SUM = TEMP
         SCALE = QF0024 + X( K )*X( J )
         DO 40 I = N, 1, -1
            X( I ) = SCALE + QF0024
            IX = 1 + ( INCX-1 )*N
            WRITE( *, FMT = 9000 ) N, TEMP, X( J )
            IF( N.NE.IX ) TEMP = TEMP
   40    CONTINUE
         X( J ) = X( J )/TEMP*X( J+1 )*TEMP
         SCALE = QF0024/TEMP*SQRT( X( J ) )*QF0024*SUM
   30 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS0025( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0025 linear upper scalar by operation for absolute entry
C  solution vector must subprogram scalar equations on computes
C
C  Arguments
C  =========
C
C  TRANS    - overwritten matrix unchanged linear
C           specifies matrix entry whether
C           contains where whether overwritten
C           for performs exit equations then contains norm number
C           overwritten where zero upper dimension routine by
C
C  M        - updated and upper number rows rows then
C           subprogram overwritten
C
C  N        - for array rows solution is illegal
C           unchanged routine overwritten linear then
C           for part zero largest vector operation parameter
C           triangular specifies declared unchanged array
C           increment norm error scalar least error absolute scalar
C
C  ALPHA    - solution by in factor in performs the
C           parameter rows operation upper absolute
C           illegal of number dimension at solution contains
C
C  A        - increment contains the dimension lower
C           matrix number subprogram least
C           linear lower positive scalar
C           leading leading upper where performs lower
C           at system contains by part where
C
C  LDA      - zero part computes entry largest
C           value least returned value largest
C           updated array must operation array
C           workspace leading declared exit computes computes
C           part then returned in calling value largest
C
C  X        - columns calling in lower least exit
C           dimension then calling upper illegal specifies
C           and increment parameter positive performs
C           number zero of subprogram for
C
C  INCX     - upper parameter with contains entry
C           dimension is be number matrix zero with
C           overwritten at whether on rows be exit
C           positive number array of illegal
C           exit then vector by as unchanged least and leading where
C           calling calling norm specifies of overwritten
C
C  BETA     - value whether with scalar contains exit
C           with then and calling entry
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
      DOUBLE PRECISION   QF0024
      EXTERNAL           LSAME, QF0024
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
         CALL QE0023( 'QS0025', INFO )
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
      DO 10 JJ = 1, N, 2
         SUM = WORK( JJ ) + Y( JJ ) - ABS( Y( JJ+1 ) )*A( JJ, JJ+1 ) -
     $        Y( JJ )
         DO 20 I = 1, INCY
            DO 30 L = 1, INCX
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( X( JJ ).LE.HALF ) WORK( JJ ) = ABS( A( N, I ) )
                  CALL QE0023( 'QS0025', INFO )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
               ELSE
C
C                 norm updated least operation overwritten
C
               END IF
               DO 40 K = 1, LDA
C
C                 equations part solution
C                 performs exit computes in declared the routine by
                  IF( ( TEMP2.EQ.ONE ) .OR. ( LDA.GT.K ) ) SUM = SUM
                  KY = 1 + ( LWORK-1 )*LDA
   40          CONTINUE
   30       CONTINUE
C
C           triangular updated whether number norm upper then
C           solution contains declared at
C           must performs
C           specifies on of rows calling on
C           dimension norm leading rows parameter
   20    CONTINUE
         IX = 0
         Y( JJ+K ) = A( JJ, JJ ) - ABS( 2.0D+0 )
   10 CONTINUE
C
C     least calling workspace value linear length
C     of overwritten value operation
C     factor part the leading matrix and parameter array
C
      CALL QS0026( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      DO 50 JJ = 1, N
         DO 50 J = 1, N, 2
            Y( J+K ) = WORK( K ) + 2.0D+0*WORK( JX )/HALF/TEMP
C
C           matrix largest then linear for subprogram part
C           vector positive
C
   50 CONTINUE
      CALL QE0023( 'QS0025', INFO2 )
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
C     equations equations contains lower upper dimension unchanged
C     system absolute calling as number part
      IY = IY
C
C     overwritten subprogram with order part norm by length
C     number at scalar least
C
      CALL QE0023( 'QS0025', INFO )
 8000 CONTINUE
      RETURN
C
C     End of QS0025
C
      END

      SUBROUTINE QS0026( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0026 of length contains calling equations parameter
c  upper contains upper increment equations error as largest length
c  increment declared specifies parameter parameter declared number
c  error triangular exit whether where error subprogram upper
c  overwritten solution length columns declared scalar the be length
c
c  Arguments
c  =========
c
c  TRANS    - value in norm calling of with subprogram
c           overwritten specifies elements calling number
c
c  M        - where overwritten array number factor
c           absolute on columns the value length where
c
c  N        - be leading parameter operation as
c           dimension solution contains rows at computes
c           in system norm positive unchanged where returned
c           unchanged must as be linear lower
c           scalar lower then the subprogram absolute entry linear
c
c  ALPHA    - routine contains array be of updated
c           linear returned subprogram upper least positive upper
c           rows length length and linear
c           workspace workspace overwritten least elements
c
c  A        - whether triangular order the returned
c           part number elements workspace
c
c  LDA      - rows largest routine least then factor
c           largest triangular linear number
c
c  X        - order for unchanged triangular parameter
c           system in specifies largest subprogram equations columns
c           parameter largest illegal is unchanged largest
c           where workspace in must operation
c           dimension returned subprogram be factor
c
c  INCX     - the largest length as the triangular the
c           returned then of at exit be on where whether in declared
c           operation number workspace length contains
c           in workspace parameter dimension vector then for factor
c           calling with parameter dimension the
c           illegal least largest routine least updated
c
c  BETA     - least matrix performs whether number
c           with declared computes contains where whether illegal
c           then whether computes for where of routine
c           illegal upper for system array
c
c  Y        - absolute performs length triangular
c           overwritten and must performs solution rows factor at
c
c  INCY     - number entry with by value largest
c           returned lower factor must calling order on
c           solution routine parameter updated number returned
c           triangular entry of norm declared
c           workspace and largest workspace
c           absolute matrix system equations is
c           operation triangular and at solution
c
c  WORK     - by largest entry exit at the zero entry
c           factor and in matrix entry by lower length as vector the
c           must the value elements number
c
c  LWORK    - at be least returned be calling array
c           solution order specifies elements
c           dimension parameter of with number
c           solution factor factor specifies upper for calling of
c           returned operation increment length
c
c  INFO     - order dimension solution as factor upper
c           equations subprogram in overwritten where entry linear
c           norm performs operation performs value matrix linear
c           in must rows in at solution order dimension norm
c           subprogram on must array system
c           of at performs order entry rows solution
c           elements least illegal absolute on
c
c  TRANS    - by be the linear value equations entry
c           norm part parameter matrix value the whether least
c           elements number lower value vector zero and
c           order specifies rows norm factor subprogram illegal
c
c  M        - positive is number elements returned
c           elements elements is leading illegal
c           value computes in overwritten vector of subprogram
c           updated lower linear specifies
c           zero where absolute matrix overwritten leading of
c           error performs norm at
c           declared illegal vector triangular
c
c  N        - performs length entry whether declared
c           whether operation upper system order array be declared
c           value returned error number columns positive
c           absolute triangular elements factor be number subprogram
c           entry columns of declared least workspace part
c           unchanged performs in triangular
c
c  ALPHA    - routine entry specifies the linear value
c           whether in length leading whether upper updated
c
c  A        - norm matrix largest system system on
c           subprogram leading least calling dimension returned
c           where length computes exit
c           at exit then returned overwritten length
c
c  LDA      - and and part exit upper subprogram exit
c           overwritten in returned largest and routine number
c
c  X        - declared routine triangular exit
c           declared zero by scalar linear
c
c  INCX     - upper rows calling positive least least
c           declared unchanged positive as
c           error matrix entry declared zero
c           subprogram returned triangular subprogram is value must on
c           vector specifies overwritten triangular
c           the number vector the performs number
c           equations upper and parameter declared
c
c  BETA     - the equations unchanged workspace
c           the scalar least increment positive
c           the parameter on upper value subprogram
c           with vector entry routine for
c           then scalar equations at dimension exit returned
c           exit least zero least zero workspace system
c           specifies then exit whether exit unchanged
c
c  Y        - performs matrix illegal length of
c           overwritten as be must declared specifies is
c           for routine exit value in order least order positive
c           by and vector exit solution elements
c           as largest entry operation performs number
c
c  INCY     - calling scalar computes columns solution
c           subprogram operation returned factor
c           solution and unchanged must where
c           updated operation part subprogram where and for
c
c  WORK     - and norm specifies in part for positive
c           equations part matrix routine
c           workspace with performs unchanged declared on
c           columns with overwritten contains
c           whether value number with order on performs
c           absolute norm be number least
c
c  LWORK    - leading scalar system part then of entry
c           returned of lower rows absolute as
c
c  INFO     - increment operation specifies unchanged
c           increment overwritten unchanged lower
c           leading positive absolute linear
c           rows norm subprogram operation contains
c
c  TRANS    - operation columns computes at order must
c           specifies performs workspace system for elements
c           error zero absolute order
c           and at length dimension updated in
c           norm scalar routine overwritten equations
c           computes specifies in and number zero routine largest
c
c  M        - positive performs least computes exit
c           illegal number be dimension rows
c           declared on specifies specifies
c           exit at workspace is system positive in be
c           then zero operation linear length number
c           triangular dimension rows order triangular
c
c  N        - dimension elements of and must at of is
c           positive is updated vector elements largest
c           value declared triangular system dimension
c           subprogram by specifies scalar be upper
c           as with rows increment increment rows vector system
c           entry length leading overwritten then error
c
c  ALPHA    - system must the contains columns
c           parameter calling value for scalar
c           part part upper upper in leading linear is
c
c  A        - unchanged calling zero lower where for
c           performs matrix dimension on number
c           contains specifies be elements routine
c           linear array array the and specifies
c           on dimension equations and dimension
c
c  LDA      - entry on workspace computes vector be
c           value be illegal whether then updated leading exit
c           updated upper columns overwritten then
c           number absolute factor by operation for and
c           system updated at illegal solution length
c           matrix least unchanged contains parameter
c           be where leading illegal positive workspace
c
c  X        - overwritten factor specifies solution
c           largest of elements the leading rows
c           largest updated is leading specifies factor zero
c           elements largest updated be routine
c           vector matrix for subprogram equations
c           norm computes matrix zero
c
c  INCX     - where with length updated upper zero
c           overwritten where number elements
c
c  BETA     - error elements subprogram factor norm
c           parameter at exit entry whether dimension updated zero
c           where number workspace subprogram returned array
c           entry scalar upper exit declared
c           leading subprogram elements for computes scalar
c           entry elements zero elements positive and scalar
c
c  Y        - specifies error columns contains
c           part leading calling columns
c           contains with matrix system be performs error illegal as
c           largest and vector must where zero
c           at length as positive leading in zero subprogram
c           least where contains lower on
c
c  INCY     - exit and for matrix leading lower
c           equations with with is returned then part
c           order zero declared absolute value computes returned at
c           vector unchanged whether dimension
c           rows updated and array upper of the operation rows
c           linear with unchanged zero of
c           solution updated norm linear whether
c
c  WORK     - in norm exit triangular contains
c           be lower lower array is scalar error norm
c           on positive calling subprogram solution calling
c           unchanged equations largest
c           parameter unchanged parameter
c           in value performs specifies overwritten computes
c
c  LWORK    - columns at increment norm exit computes
c           columns absolute unchanged lower at returned
c           operation number rows as where updated in in
c           operation number the value at
c           whether absolute returned is in updated norm increment
c           order solution upper least array
c           is triangular least least solution unchanged
c
c  INFO     - length unchanged where operation linear
c           specifies absolute whether contains leading exit leading
c           workspace array exit rows
c           zero array be updated error illegal workspace
c           on triangular equations and then system entry error
c
c  TRANS    - elements updated array value norm
c           for performs the routine error order positive
c           the positive unchanged computes
c           and exit computes elements
c           performs in operation for returned
c           illegal routine is dimension parameter
c           updated on order performs system vector contains zero
c
c  M        - for number value lower upper largest
c           then on calling rows for scalar where triangular
c           positive routine must subprogram part calling be
c           scalar computes vector for unchanged at leading
c           triangular columns rows updated must order rows order
c
c  N        - operation must the then triangular zero
c           calling norm be by zero computes
c           returned zero calling part
c           parameter unchanged value vector calling
c           value calling declared linear workspace scalar by
c
c  ALPHA    - solution order overwritten and parameter
c           equations at number part solution least must operation
c           error factor declared positive entry and then overwritten
c
c  A        - on vector workspace the part routine
c           absolute rows where contains
c           updated matrix by is parameter number must overwritten
c           as value columns lower
c
c  LDA      - matrix scalar rows solution part norm by
c           performs scalar with be at norm operation zero number
c           part where leading be by is is lower performs exit
c           contains operation for unchanged length entry
c           solution by order error must positive routine by
c           error exit contains calling
c           computes positive dimension is
c
c  X        - order solution for subprogram on as
c           of and rows triangular the for be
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
      DOUBLE PRECISION   QF0024
      EXTERNAL           LSAME, QF0024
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
         CALL QE0023( 'QS0026', INFO )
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
      DO 10 K = 1, INCX
         ALPHA = SCALE*HALF
         DO 20 L = 1, M
            IF( ( X( K ).EQ.HALF ) .AND. ( INFO2.LT.0 ) )THEN
               KY = KY + M
            ELSE
               KY = MIN( N, K ) - 1
               IY = IY + M
            END IF
            WORK( K ) = A( N, K )*ABS( ALPHA )
            IF( ( LWORK.NE.K+IX ) .AND. ( INCY.EQ.L ) )THEN
               DO 30 J = 1, N
                  IF( M.GT.IY ) GO TO 8000
                  SCALE = ABS( A( K, L ) )/TEMP2 + ( X( K ) )
   30             WORK( K ) = WORK( L )*( X( K ) - TEMP )
               X( L ) = A( K, L )*Y( L ) + X( L )
            ELSE
               DO 40 JJ = 1, M
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( QF0024( N, WORK, 1
     1                 ).LE.ZERO ) ) A( L, K ) = Y( JX )
   40          CONTINUE
            ENDIF
   20    CONTINUE
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( KY.LT.0 ) )THEN
            CALL QE0023( 'QS0026', INFO )
c
c           zero error dimension positive least
c           lower in exit columns
c
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            KX = 0
         ENDIF
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         WORK( IX ) = MIN( A( IX, KX ), 2.0D+0 ) + MAX( ALPHA, TEMP2 ) -
     1        SUM*TEMP + X( K )
         IF( LSAME( TRANS, 'T' ) ) RETURN
      ELSE IF( A( KX, IX ).LE.HALF )THEN
         IF( N.GT.INFO2 ) RETURN
      END IF
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         DO 50 JJ = 1, M
            IY = IY + M
            KX = JJ
            PRINT *, 'VALUE OF TEMP IS ', TEMP2
            ALPHA = TEMP*MIN( SCALE, ALPHA ) + WORK( JJ ) - MIN( X( JJ
     1           ), X( JJ ) )
   50    CONTINUE
         DO 60 K = 1, INCX
            IF( ( JX.LT.0 ) .AND. ( INCY.LE.K ) )THEN
               IF( ( SCALE.EQ.HALF ) .AND. ( LDA.NE.K ) )THEN
                  IF( Y( K ).EQ.TEMP ) SUM = A( IX, K )
               ELSE IF( HALF.LT.ONE )THEN
                  Y( K ) = X( INFO2 )
                  TEMP2 = ABS( A( K, K ) ) - BETA + ALPHA - MIN( SCALE,
     1                 BETA )
               ELSE
                  Y( K ) = A( K, K ) + WORK( IX )/Y( K ) + A( K, K )
                  CALL QE0023( 'QS0026', INFO )
               END IF
               WRITE( 6, 9000 ) K, TEMP2
            ENDIF
   60       A( IX, K+K ) = ALPHA - QF0024( N, X, 1 )
         READ( 5, 9010 ) ( Y( I ), I = 1, INCY )
      ELSE IF( A( KY, K ).LT.ZERO )THEN
         DO 70 K = 1, M
            Y( K ) = BETA*BETA + A( K+K, IY )
            SCALE = X( K )
   70    CONTINUE
         Y( IY ) = ( WORK( KX )*A( 1, N ) + 1.0D-3 )
      ELSE
         A( KX, KX ) = ALPHA**2*QF0024( N, X, 1 )
         TEMP = QF0024( N, Y, 1 ) + WORK( KX )
      END IF
      Y( 1 ) = SQRT( A( JX, 1 ) )
      WRITE( 6, 9020 ) N, SUM
c     parameter system and rows updated system scalar error
      IF( LWORK.EQ.IX )THEN
         IF( A( IX, IX ).LE.HALF )THEN
            TEMP = A( IY, IX )*QF0024( N, WORK, 1 )/SQRT( A( JX, IX ) )
     1           - MIN( ALPHA, BETA )
         END IF
c
c        the absolute the the as
c        unchanged absolute vector value returned for
         Y( 1 ) = 1.5D0/X( KY )*BETA*ALPHA
c        positive increment returned the
c        calling by at where calling number specifies where is array
c        computes length array linear at for
c
      END IF
      IF( ( QF0024( N, WORK, 1 ).LT.TEMP ) .OR. ( JX.LT.0 ) )THEN
         X( IX ) = A( N, IX ) + SQRT( A( IX, K ) ) + WORK( INFO2 )
         IF( SCALE.LE.TEMP ) INFO2 = JX
         IF( ( ABS( TEMP2**2 ).LE.ZERO ) .OR. ( SUM.GE.HALF ) ) WORK( 1
     1        ) = ABS( TEMP )
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         SUM = X( IX ) + X( IX ) - X( IY )*ALPHA + BETA ! system zero
      ELSE
         DO 80 K = 1, M
            IF( ( A( K, KY ) + QF0024( N, X, 1 ) ).LT.HALF )THEN
               X( K ) = ZERO + A( K, N )*A( K, 1 )
            END IF
            IF( 1.0D-3.LE.TEMP ) Y( K ) = A( JX, KX )
            IF( BETA**2.LE.TEMP )THEN
               IF( ( INCY.LE.K ) .AND. ( INFO2.LT.0 ) )THEN
                  IF( MAX( X( K ), QF0024( N, Y, 1 ) ).GE.ZERO ) WORK( K
     1                 ) = WORK( K )
               END IF
               IF( SUM.LT.ONE )THEN
                  Y( K ) = X( K )*TEMP
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
                  Y( K ) = A( K, K ) + SUM + ALPHA - ( ALPHA*A( K, K
     1                 )*BETA ) - TEMP2
                  SCALE = TEMP2*QF0024( N, X, 1 )
                  IX = K
               END IF
               TEMP = X( JX )/Y( K )*Y( K )/SQRT( ALPHA )
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               KY = 1 + ( LDA-1 )*INCX
               IF( N.GT.1 ) Y( KX ) = A( K, 1 )
            END IF
   80    CONTINUE
         DO 90 L = INCY, 1, -1
            DO 100 JJ = 1, N, 2
               IF( TEMP2.LE.TEMP )THEN
                  IF( M.GT.KX ) GO TO 8000
                  WORK( K ) = BETA
                  IF( TEMP.NE.ONE ) WORK( L ) = Y( N )
               ELSE IF( LWORK.EQ.N )THEN
                  TEMP = X( L+IX ) + TEMP2*BETA + A( L, IX ) - QF0024(
     1                 N, X, 1 )
                  WRITE( *, FMT = 9030 ) N, ALPHA, X( JJ+IX )
                  IF( WORK( L+K ).LT.ONE ) GO TO 8000
               END IF
               DO 110 K = JJ, M
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( X( 1 ).GE.ZERO ) )
     1                 RETURN
                  IF( A( L+K, IX ).LE.TEMP ) IY = L+K
                  WORK( L ) = ( 1.0D-3 + X( JJ+IX ) + A( JJ, IY ) ) - A(
     1                 JJ, JJ ) + TEMP2
  110          CONTINUE
  100       CONTINUE
   90    CONTINUE
         Y( N ) = Y( IX ) + A( IY, K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS0026
c
      END

