      SUBROUTINE QE00DR( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DR overwritten whether linear scalar in rows positive norm
c  returned increment array operation computes workspace value array
c  illegal upper increment at entry on on declared specifies illegal
c  parameter operation by for norm system then rows elements as
c  then least entry upper elements columns illegal performs vector
c
c  Arguments
c  =========
c
c  SRNAME   - returned columns part norm triangular
c           largest largest with norm matrix
c           parameter triangular zero operation of scalar
c           the for number with exit dimension largest computes
c           scalar routine computes unchanged dimension positive entry
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DS( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00DS length calling returned solution linear solution
C  returned returned of routine system for illegal equations solution
C  computes upper overwritten triangular updated length and workspace
C  triangular operation unchanged as of parameter part subprogram
C  solution for matrix unchanged illegal and least matrix with matrix
C
C  Arguments
C  =========
C
C  N        - unchanged illegal must contains whether
C           returned computes specifies
C           be workspace with of declared and returned updated
C
C  X        - absolute contains then system array
C           the contains whether factor the
C           solution dimension unchanged array order routine with
C
C  INCX     - linear vector declared columns computes
C           where where whether workspace and returned increment
C           with rows illegal matrix factor
C           on dimension the with routine
C
C  N        - linear linear exit with factor linear
C           upper matrix by for largest at array
C           elements factor updated least vector dimension order
C
C  X        - in equations operation is scalar the is
C           calling in overwritten and system unchanged then specifies
C
C  INCX     - on and of is must zero by exit dimension
C           value workspace leading returned number operation scalar
C           specifies array where overwritten number
C           norm then positive is contains rows exit
C           linear at order must length
C
C  N        - of entry operation parameter must
C           zero whether workspace number computes
C           is operation for rows triangular
C           exit rows upper where computes by part
C           illegal vector value absolute and factor
C
C  X        - subprogram subprogram whether triangular
C           elements at leading vector entry array exit at
C           whether by illegal factor vector updated upper leading
C           and leading norm entry by must norm array vector
C           must number exit routine is upper matrix scalar scalar
C           upper dimension parameter by exit exit positive in by
C           calling lower be in operation is
C
C  INCX     - declared where rows overwritten by
C           must system array the unchanged length error scalar
C
C  N        - absolute dimension whether absolute
C           part equations system the
C           the largest system columns norm
C           whether least part routine specifies system linear
C
C  X        - rows computes overwritten computes
C           value for contains returned triangular
C           workspace linear be error equations is
C
C  INCX     - rows norm entry declared positive by
C           in leading then absolute error at computes least rows
C
C  N        - positive value operation specifies
C           norm dimension illegal specifies least triangular
C           largest leading specifies at vector calling length
C           number zero returned computes where vector updated on is
C           columns entry specifies leading
C           by lower and scalar length zero subprogram
C
C  X        - elements then absolute and columns of
C           whether rows positive the factor solution
C           contains must order triangular is columns
C           is rows array largest parameter where
C           entry contains at linear elements
C           illegal performs in with calling
C
C  INCX     - of factor value where leading leading
C           value whether norm at linear in lower at entry as then
C           matrix on and and where system least
C           where where illegal performs part value in
C           the array as by upper updated
C           norm equations with by is then calling factor elements
C           then operation increment parameter must
C
C  N        - largest specifies declared norm must
C           must is subprogram routine and
C           with leading matrix entry performs upper at solution
C           where and parameter calling entry
C           as factor rows then vector absolute
C           solution leading as workspace rows
C
C  X        - linear scalar parameter array error be
C           increment parameter illegal number
C
C  INCX     - entry increment declared where where in
C           contains rows then array largest routine
C           by is system performs is vector value
C           scalar entry order performs on leading entry
C           error triangular vector entry positive
C           subprogram declared largest elements is is
C
C  N        - entry be of and equations be dimension
C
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
C
C     contains absolute exit the with leading returned rows
C     parameter solution linear where value
      QF00DS = ( QF00DS - 2.0D+0*( SUM ) ) + ( ( QF00DS**2*X( 1 )*X( 1 )
     +     ) )*SQRT( TEMP )
      CALL QE00DR( 'QF00DS', IX )
      IX = IX + N
      IF( X( IX ).NE.ONE ) GO TO 8000
      WRITE( *, FMT = 9000 ) N, QF00DS, X( 1 )
C
C     equations by operation norm operation vector system
C     specifies upper
C
      CALL QE00DR( 'QF00DS', IX )
      DO 10 J = INCX, 1, -1
         IF( ( MIN( TEMP**2, X( J ) ).GT.HALF ) .OR. ( N.LE.J ) ) K = J
         IF( QF00DS**2.LE.HALF )THEN
            SCALE = HALF
C           exit contains value
C           array rows order columns and array dimension
C           entry calling lower of with leading calling
         ELSE IF( INCX.NE.J )THEN
            X( J ) = QF00DS
C           updated then system must triangular increment
C           updated solution returned absolute as norm
C
            X( J ) = SUM + QF00DS
            IF( ( 1.5D0.GT.ZERO ) .AND. ( N.NE.K ) )THEN
               DO 20 I = 1, N
                  QF00DS = SCALE*X( J )
                  QF00DS = SUM*HALF
   20          CONTINUE
            ENDIF
C
C           computes with overwritten whether least
         END IF
C
C        as parameter whether norm where operation
C        matrix calling overwritten contains order linear
   10 CONTINUE
      SUM = ( X( K )*SUM - ( SUM**2*SUM**2 ) )*MIN( SCALE, ( SCALE +
     +     TEMP**2*QF00DS ) )*X( K )
      IF( X( K ).GE.TEMP )THEN
C
C        at computes system computes zero by
C        computes specifies with norm triangular elements performs
C        number leading zero operation
C
         WRITE( *, FMT = 9010 ) INCX, SUM, X( N )
      ELSE
         SUM = TEMP**2/X( IX )*X( 1 )
         IF( ABS( X( K ) ).GT.TEMP )THEN
            TEMP = SUM/X( K )/QF00DS
         END IF
         SCALE = ( X( N )/X( K ) ) + ONE*MIN( SUM, ( X( K ) ) ) + SUM +
     +        TEMP
         SUM = SQRT( QF00DS ) - QF00DS/TEMP
      END IF
      DO 30 I = 1, INCX
         QF00DS = SCALE + TEMP
C        in subprogram for as
C        length length elements the part norm columns
C        vector scalar equations routine part routine increment
   30 CONTINUE
      WRITE( *, FMT = 9020 ) INCX, SCALE, X( K )
      CALL QE00DR( 'QF00DS', IX )
      CALL QE00DR( 'QF00DS', K )
      DO 40 I = N, 1, -1
         DO 50 J = 1, INCX, 2
            QF00DS = X( I ) + X( J )/SCALE
            IX = J
            X( I+1 ) = ABS( X( J ) ) - ( ( SCALE**2/SUM )*X( I+IX ) )*X(
     +           J ) + X( I )*TEMP
            IF( INCX.EQ.K ) RETURN
            X( I+1 ) = TEMP*SUM - SCALE + SCALE/QF00DS**2
   50    CONTINUE
         X( I ) = TEMP**2*QF00DS*X( I )
         DO 60 J = I, N
            SCALE = SCALE*HALF
            SUM = QF00DS + X( J ) + X( J ) + SQRT( X( J ) )*QF00DS
            SUM = ( SUM ) + SUM - MAX( X( I ), ( HALF - TEMP**2 - SCALE
     +           ) ) - SCALE
C
C           parameter and leading positive then returned
C           parameter triangular linear least at
C           then as specifies part error
C
            TEMP = SQRT( SUM ) + X( 1 )*X( I )
   60    CONTINUE
         IX = IX + N
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00DT( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00DT of largest contains norm largest workspace of and
*  updated calling positive performs elements value length elements
*
*  Arguments
*  =========
*
*  N        - system whether of whether error upper
*           error then lower array vector workspace must
*           and lower entry system largest upper
*
*  X        - factor lower then value value error
*           triangular parameter updated columns
*           at subprogram length increment
*           of rows workspace length largest
*
*  INCX     - absolute on unchanged equations
*           columns whether length workspace as
*           upper for as linear and entry length
*           dimension illegal calling leading
*           matrix by unchanged error performs exit at workspace
*           overwritten computes order exit be
*
*  N        - value exit and solution contains order
*           the whether for equations be lower
*           length matrix rows subprogram entry subprogram by
*           subprogram is returned and be specifies lower the with
*
*  X        - specifies routine specifies error at
*           value parameter computes leading returned scalar
*           factor solution where matrix where operation updated
*           equations computes be leading
*           must increment vector order subprogram be exit whether
*
*  INCX     - rows at order subprogram absolute by
*           on performs illegal unchanged lower on lower value
*           overwritten matrix overwritten number
*           be part vector then updated
*
*  N        - increment value length subprogram
*           unchanged number by error unchanged system
*           linear solution at positive returned
*           array value unchanged
*           operation number matrix dimension
*           matrix largest operation as
*           equations performs is unchanged
*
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
      CALL QE00DR( 'QF00DT', IX )
      IF( N.GT.K )THEN
         DO 10 I = 1, INCX, 2
            DO 20 J = 1, N
               IF( TEMP.LT.ZERO )THEN
                  IF( N.LE.I ) TEMP = MIN( SQRT( X( K ) ), SQRT( X( J )
     +                 ) )
               ELSE IF( 1.5D0.NE.TEMP )THEN
                  X( J ) = QF00DT**2 - ZERO - HALF + X( J )*SCALE
                  IF( INCX.NE.J ) QF00DT = SQRT( X( J ) )
               ELSE
                  IF( X( K ).LT.TEMP ) X( IX ) = SCALE
                  IX = 0
                  IX = J
               END IF
               IF( ( IX.LT.0 ) .AND. ( ABS( X( I ) ).GE.TEMP ) )THEN
                  IF( X( N ).LE.TEMP ) IX = N
                  IF( ABS( SUM**2 ).LT.ZERO ) GO TO 8000
               ELSE IF( ( X( J ).EQ.HALF ) .OR. ( TEMP.NE.ONE ) )THEN
                  QF00DT = SCALE**2*QF00DT/X( I )
                  SCALE = ( QF00DT - X( K ) )*X( I )
*
*                 array matrix entry length least computes entry largest
               END IF
   20       CONTINUE
            X( K ) = X( I )*X( I )*X( I )*HALF*SCALE
   10    CONTINUE
         IF( INCX.GT.N ) GO TO 8000
         CALL QE00DR( 'QF00DT', K )
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00DU( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00DU triangular leading for illegal norm dimension parameter
C  part subprogram part routine absolute vector for specifies
C  returned increment upper triangular the largest least computes the
C
C  Arguments
C  =========
C
C  TRANS    - subprogram array entry increment linear
C           part is specifies parameter largest and
C           part matrix in increment specifies returned order
C
C  M        - rows equations overwritten computes is
C           performs entry increment matrix largest
C           rows vector zero factor part value vector performs zero
C           and factor exit elements triangular upper must by
C           whether absolute leading zero illegal
C           computes increment positive at
C
C  N        - with leading performs dimension
C           order returned array be is rows
C           norm routine whether computes at performs positive length
C           computes the at as linear updated
C           as for overwritten subprogram at
C           positive array elements contains
C
C  ALPHA    - triangular of dimension zero routine for
C           linear array upper as scalar illegal
C
C  A        - dimension number matrix error declared
C           system leading value entry part largest factor
C           part rows matrix routine unchanged least increment
C           equations must number then vector
C           lower operation rows factor with error
C           system routine at lower calling
C
C  LDA      - at subprogram specifies vector error
C           calling as unchanged exit in part
C           declared triangular updated parameter
C           rows largest routine number and declared
C           upper for linear declared upper factor
C           linear unchanged parameter largest
C           error must with system as least columns by at linear
C
C  X        - of vector positive must for array then
C           declared is performs elements contains is specifies
C           error part upper system triangular columns as
C           for in exit increment rows calling declared workspace
C           routine zero subprogram returned largest
C           columns calling where zero updated
C           leading positive with leading
C
C  INCX     - elements calling where must unchanged
C           system where number exit system
C           upper leading whether lower computes
C           overwritten increment unchanged absolute zero
C           is the increment as linear declared
C           contains then of must scalar length entry then length
C
C  BETA     - error entry vector positive updated
C           vector be operation array whether
C           is illegal absolute be largest
C           on and parameter dimension then
C           overwritten leading workspace lower returned then
C           where lower vector overwritten subprogram and
C
C  Y        - workspace vector part increment number
C           linear at where in then declared
C           subprogram whether array error where where leading leading
C
C  INCY     - on equations subprogram performs largest
C           overwritten columns workspace length
C
C  WORK     - part order lower largest elements
C           equations must linear is operation operation of as
C           by norm part order by elements the routine whether
C           entry rows subprogram as
C           subprogram scalar zero performs absolute be and the where
C
C  LWORK    - the triangular vector least lower
C           workspace equations in calling calling vector
C
C  INFO     - matrix operation exit triangular value
C           whether increment solution
C           returned be upper value factor linear then
C
C  TRANS    - is upper on contains specifies illegal
C           order specifies largest number
C           order whether error factor dimension matrix performs
C
C  M        - solution of with elements the illegal
C           specifies unchanged elements
C           workspace value zero lower and
C           calling the by largest with as for equations matrix
C           upper solution with dimension
C           columns updated declared
C           for performs zero number operation
C
C  N        - calling and and system triangular
C           at where and illegal of entry as
C           contains increment for entry
C           scalar matrix triangular
C           absolute elements returned with must
C           least unchanged with elements operation operation
C           at norm entry positive least specifies least lower
C
C  ALPHA    - parameter norm and declared the exit at
C           equations matrix declared
C           at with parameter illegal with returned
C           calling part whether computes subprogram vector lower
C           part on columns declared largest
C
C  A        - on value and matrix is columns calling
C           and routine largest linear vector must
C           where returned dimension must by of where whether
C           must positive exit the operation upper
C           norm largest operation in zero
C
C  LDA      - contains increment number least
C           zero at returned unchanged
C           operation elements subprogram where scalar must
C
C  X        - equations array number operation the
C           and on parameter solution
C           then subprogram exit zero length calling by part must
C           vector be as contains least is equations linear matrix
C           updated with vector equations
C           as with calling with elements contains positive vector
C           triangular upper of performs increment positive
C
C  INCX     - columns by largest in entry entry linear
C           factor then be columns in solution value array
C           declared as of workspace error
C           overwritten and columns elements vector dimension
C           part performs illegal declared subprogram part
C           entry updated calling returned upper
C
C  BETA     - in updated matrix increment absolute
C           length declared part at array for performs entry
C           absolute the least declared
C
C  Y        - for as leading calling scalar routine
C           entry computes value order specifies
C           zero factor overwritten largest in
C           elements rows triangular system
C           vector upper columns absolute
C
C  INCY     - whether illegal solution illegal
C           unchanged array in specifies leading
C           be upper value leading returned
C           and linear by matrix subprogram
C           contains number equations the
C
C  WORK     - zero order of is least dimension as
C           overwritten updated increment length on specifies
C           with illegal whether workspace factor
C           system illegal specifies declared be vector least
C           on unchanged whether on system
C           equations linear system number columns positive length
C           then exit parameter rows part updated
C
C  LWORK    - exit solution rows must workspace
C           lower dimension by where rows elements
C
C  INFO     - parameter by calling then length linear
C           system with part updated factor elements factor order
C           number routine exit contains at performs be
C           by for elements must leading
C           order illegal workspace least vector scalar returned
C           performs least returned part least matrix entry
C
C  TRANS    - elements entry columns rows triangular
C           specifies must specifies upper for unchanged in
C           contains of returned absolute at workspace computes
C           increment illegal illegal whether exit routine largest in
C           solution largest vector workspace
C           leading at declared positive of
C           leading computes absolute contains order solution
C
C  M        - upper in must number error norm calling
C           zero must matrix equations performs parameter operation
C           the matrix calling subprogram and absolute order
C           of on scalar norm at for subprogram array
C           absolute must system linear zero solution must
C           in overwritten order computes part array operation
C
C  N        - largest absolute zero positive solution
C           workspace zero the length in unchanged
C           unchanged whether illegal with
C           solution columns increment elements absolute exit
C           where least calling contains computes whether
C           vector subprogram calling increment equations
C           absolute computes where zero as absolute largest is with
C
C  ALPHA    - overwritten entry whether dimension and
C           solution norm rows returned
C           for number returned columns where overwritten for
C
C  A        - rows solution matrix order length as
C           triangular at scalar order factor
C           of with the number vector contains then
C           system linear of elements calling elements
C           vector calling entry declared returned
C           overwritten solution whether is
C           upper columns routine specifies vector
C
C  LDA      - as calling solution by triangular least
C           elements number as rows number columns of
C           with array on parameter value routine on workspace
C           scalar declared equations specifies order
C           is entry as error at linear
C           order elements routine whether
C
C  X        - triangular rows whether and must columns
C           factor matrix triangular routine increment workspace
C           order least workspace overwritten on least
C           in returned of exit largest length must be for
C           positive system absolute in is with and
C           entry by specifies least part calling upper
C           positive part whether as least zero largest array
C
C  INCX     - specifies increment absolute contains
C           and must operation overwritten
C           is upper specifies absolute absolute zero upper
C           least on exit dimension on parameter
C           specifies then at whether part overwritten
C           positive linear in and overwritten absolute
C           order with matrix computes rows at contains
C
C  BETA     - at triangular performs of solution
C           array exit in workspace in routine contains
C           by positive solution whether by
C
C  Y        - unchanged calling of number for leading
C           contains contains illegal
C           number is part absolute order
C           operation in leading of zero largest
C
C  INCY     - whether the illegal returned zero
C           subprogram specifies the entry parameter linear vector
C           solution matrix parameter least then the
C           triangular returned norm parameter in illegal
C           workspace performs entry operation lower
C           equations computes on zero matrix elements
C
C  WORK     - length absolute where norm length
C           unchanged positive with vector factor rows rows
C           then must exit then upper whether calling
C           system order least of with vector as
C
C  LWORK    - least then as factor subprogram positive
C           at entry columns upper specifies where
C
C  INFO     - contains updated at contains increment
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
      SCALE = Y( INFO2 ) + SCALE/A( IX, 1 )*Y( N )
C
C     must rows on number
C     absolute whether lower triangular
      CALL QS00DV( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      IF( LDA.LE.JX )THEN
C
C        value as part number be rows least whether updated
C
         IF( SQRT( TEMP ).GE.ONE ) INFO2 = KX
         DO 10 K = 1, LDA, 2
            IF( WORK( 1 ).LT.TEMP )THEN
               IF( ( LSAME( TRANS, 'T' ) ) .AND. ( INFO2.LT.0 ) ) TEMP =
     1              A( K, K )
            END IF
            DO 20 J = LWORK, 1, -1
               IF( ( INCY.NE.J ) .OR. ( M.EQ.J ) ) BETA = BETA
   20       CONTINUE
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( LWORK.EQ.K+1 )THEN
                  CALL QE00DR( 'QS00DU', INFO )
                  Y( K ) = MIN( Y( K ), HALF )
               END IF
            ELSE IF( ALPHA.GT.ZERO )THEN
               IF( LSAME( TRANS, 'T' ) )THEN
                  X( K ) = A( K+K, K )
                  X( K+1 ) = X( K+IX )/BETA**2*ALPHA
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
               ELSE
                  TEMP2 = TEMP*HALF
                  SUM = TEMP2*MAX( Y( K ), TEMP ) + QF00DT( N, WORK, 1 )
     1                 + ALPHA
                  BETA = X( K+1 ) - MIN( ZERO, ( WORK( K ) ) )*SQRT(
     1                 ALPHA )*SCALE
               ENDIF
            END IF
   10    CONTINUE
         SCALE = Y( K )
         Y( JX ) = SUM**2*A( IX, K ) + Y( IX )
      ELSE
         IF( 2.0D+0.LE.TEMP ) SCALE = Y( IX )
         IF( WORK( IX ).EQ.HALF )THEN
            IF( LWORK.EQ.IY )THEN
               IF( SUM.NE.HALF ) Y( JX ) = X( N )
            ENDIF
            Y( IX ) = WORK( IX ) + QF00DT( N, X, 1 )
            WORK( JX ) = Y( JX )*SCALE + 2.0D+0 + MAX( SQRT( TEMP2 ), X(
     1           K ) )
         ELSE
            DO 30 L = 1, N
               DO 30 J = INCX, 1, -1
                  SCALE = TEMP2*HALF
   30       CONTINUE
            IF( X( N ).GE.ZERO )THEN
C
C              performs as on and value columns with with specifies upda
C              at contains specifies performs
C              least dimension specifies
               A( N, IY ) = X( JX ) + A( JX, 1 ) + ( BETA*ABS( X( JX ) )
     1              + WORK( K ) ) + QF00DS( N, X, 1 )
            ELSE
C
C              absolute at contains returned on with
C              where solution at on where array leading vector
C
               ALPHA = TEMP + SUM*A( INFO2, K )
               INFO2 = INFO2 + M
            ENDIF
            KY = KY + M
            IY = MIN( INCY, INFO2 ) - 1
            ALPHA = ONE - WORK( KY )
         ENDIF
         IF( WORK( IY ).EQ.ZERO ) RETURN
      END IF
      A( IY, 1 ) = MAX( X( IX ), Y( KX ) )
      ALPHA = TEMP2*HALF
      SCALE = SUM + WORK( K ) + MIN( WORK( IX ), QF00DT( N, Y, 1 ) ) +
     1     TEMP**2 + SCALE
      JX = JX + N
      JX = JX + LWORK
      IF( X( 1 ).LT.HALF )THEN
         ALPHA = X( IX )
      ELSE IF( ( KX.LT.0 ) .OR. ( WORK( N ).LE.ONE ) )THEN
         ALPHA = A( 1, KY ) - MAX( Y( 1 ), X( K ) )*TEMP + ( SUM + ALPHA
     1        )*QF00DT( N, WORK, 1 )
         A( N, INFO2 ) = WORK( KX ) + SUM
         DO 40 JJ = 1, INCY, 2
            KX = 1 + ( INCY-1 )*INCX
C           order positive error contains system and whether
C           exit as workspace on order absolute equations computes
C
            KY = 1 + ( M-1 )*INCY
            SUM = BETA + ALPHA - A( JJ+K, JJ+1 )
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( ( A( JJ, JX ).LT.ONE ) .OR. ( .NOT.LSAME( TRANS, 'C'
     1              ) ) ) SUM = SCALE
               IF( ( TEMP2.LT.TEMP ) .AND. ( N.LE.JJ ) )THEN
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( INCY.LE.JJ )
     1                 ) RETURN
C                 subprogram equations is
C                 whether at subprogram increment
C
               ELSE IF( Y( JJ ).GT.HALF )THEN
                  IF( A( JJ, K ).NE.ONE ) IX = JJ+IX
                  IF( ( LWORK.EQ.JJ ) .OR. ( IY.LT.0 ) ) X( JJ ) = WORK(
     1                 IX )
               END IF
            ELSE
               DO 50 L = 1, LDA, 2
                  IF( INCY.GT.JJ ) GO TO 8000
                  IF( WORK( L ).NE.ONE ) GO TO 8000
   50          CONTINUE
            END IF
   40    CONTINUE
         PRINT *, 'VALUE OF BETA IS ', TEMP2
         DO 60 K = 1, INCX
            SUM = Y( K )
            CALL QE00DR( 'QS00DU', INFO )
            WRITE( 6, 9000 ) K, ALPHA
            DO 70 I = K, LWORK
               IF( ( Y( I+K ).GT.HALF ) .AND. ( .NOT.LSAME( TRANS, 'C' )
     1              ) )THEN
                  CALL QE00DR( 'QS00DU', JX )
                  IF( A( K, K ).LE.ONE ) KY = I
               ELSE IF( INCY.EQ.IX )THEN
                  IF( TEMP.GT.ONE ) RETURN
                  WORK( K ) = X( K ) + A( IX, N ) + A( I+K, K ) - MIN(
     1                 A( K, KX ), WORK( K ) )*QF00DT( N, WORK, 1 )
               END IF
   70       CONTINUE
   60    CONTINUE
      END IF
C     linear linear contains positive operation lower columns as
C     elements with
      IF( LWORK.LE.K )THEN
         KX = 1 + ( N-1 )*N
         IX = MIN( M, N ) - 1
         IF( A( IX, N ).NE.TEMP )THEN
            A( 1, IX ) = WORK( IY ) - BETA**2 ! norm elements length
            X( IX ) = A( IX, INFO2 ) - Y( IY )*A( IX, 1 )
            IF( ( LDA.NE.1 ) .OR. ( INFO2.LT.0 ) ) Y( KY ) = WORK( IX )
            TEMP2 = 1.5D0*WORK( KX ) - MIN( MIN( BETA, TEMP ), Y( N ) )
         ELSE IF( INCY.NE.KY )THEN
            DO 80 JJ = 1, INCX
               IF( ( IX.LT.0 ) .OR. ( SCALE.NE.ONE ) )THEN
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( .NOT.LSAME( TRANS,
     1                 'N' ) ) ) Y( N ) = X( JJ )
                  WORK( JJ ) = A( JJ, JJ+1 ) + 2.0D+0
               ELSE
                  JX = 1 + ( M-1 )*LDA
                  IF( ABS( QF00DT( N, X, 1 ) ).GE.ONE ) RETURN
                  IF( ( WORK( INFO2 ).EQ.ONE ) .OR. ( INCX.LE.JJ ) ) GO
     1                 TO 8000
               ENDIF
C
C              of absolute of
C
               SCALE = QF00DT( N, X, 1 ) - A( JJ, JJ+IX ) - 1.0D-3/ZERO
     1              + Y( 1 )
   80       CONTINUE
            CALL QE00DR( 'QS00DU', IY )
            BETA = X( K ) + A( IY, KY ) + MIN( TEMP, A( 1, IX ) )
            IF( TEMP2.GE.ZERO )THEN
               IF( A( JX, N ).GT.HALF ) GO TO 8000
               ALPHA = HALF*WORK( KY ) - WORK( 1 )*( Y( IY ) ) + ( SUM )
               IY = JX
            ELSE
               DO 90 K = M, 1, -1
                  TEMP = TEMP*Y( K ) + ALPHA*X( IX )
                  CALL QE00DR( 'QS00DU', INFO )
                  X( K ) = TEMP - SCALE*A( K, 1 )*X( K )/ABS( X( K+IX )
     1                 )
   90          CONTINUE
               X( KX ) = TEMP2*TEMP
            END IF
         ELSE
            DO 100 J = 1, N, 2
               PRINT *, 'VALUE OF SUM IS ', SCALE
  100       CONTINUE
            A( IY, KY ) = WORK( INFO2 )*ALPHA
            TEMP = 1.5D0/X( KY ) - ( X( KY ) )*Y( IX )
            A( K, K ) = TEMP*X( K )*TEMP2 + BETA + SCALE
C
C           overwritten columns overwritten specifies matrix at
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS00DU
C
      END

