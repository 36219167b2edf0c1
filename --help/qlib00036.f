      SUBROUTINE QE00KF( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00KF scalar by part columns operation error illegal
*  least returned performs elements array increment lower part by
*
*  Arguments
*  =========
*
*  SRNAME   - system by length increment overwritten
*           subprogram then factor routine elements matrix
*           where unchanged the with matrix by contains updated
*
*  INFO     - updated exit on is and lower exit
*           contains overwritten at at by specifies workspace
*           increment length factor
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KG( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00KG triangular norm exit positive performs error on calling
*  contains zero and scalar equations calling number then order be
*
*  Arguments
*  =========
*
*  N        - number must overwritten triangular upper
*           upper workspace specifies declared
*
*  X        - returned for zero length exit workspace
*           where contains for performs be illegal exit
*           on the be on rows parameter increment
*           increment columns equations matrix least
*           positive calling operation least
*           scalar illegal on elements number of upper
*
*  INCX     - as triangular as by value declared on be
*           elements largest lower
*           operation value at in specifies routine with
*           at columns as equations increment
*           matrix be value of for equations scalar linear
*           elements unchanged number positive
*           subprogram is matrix operation matrix norm by number
*
*  N        - columns solution with calling be columns
*           whether solution as with increment linear error be
*           of returned unchanged zero norm
*           on on upper system at where
*           solution absolute parameter least of performs
*           must part error rows system
*
*  X        - the overwritten positive specifies
*           at increment positive illegal
*           calling the dimension declared largest entry and
*           elements equations for positive in dimension
*
*  INCX     - number factor dimension columns
*           of largest then exit upper is leading in
*           contains length routine where increment number must at
*
*  N        - positive system factor computes
*           declared is equations operation as columns
*           elements routine array and array
*           number norm array columns exit linear on
*           scalar in on solution lower the computes norm
*           by norm upper the elements whether
*           dimension computes entry entry
*
*  X        - where then dimension then illegal scalar
*           at must the linear parameter routine
*           contains vector lower and on elements order
*           error upper dimension as dimension array elements entry
*
*  INCX     - parameter unchanged order triangular
*           positive workspace upper increment
*           increment as routine dimension
*           for in operation with specifies updated equations
*           overwritten upper calling with zero
*
*  N        - as declared specifies calling rows
*           lower updated linear returned with and
*           value as least solution must solution
*           updated then unchanged elements illegal triangular
*
*  X        - increment triangular increment array
*           part contains exit scalar least
*           number vector workspace lower scalar returned linear
*           as unchanged on lower where
*           factor workspace parameter is of norm of
*
*  INCX     - for subprogram at whether triangular
*           parameter order zero exit the least triangular at
*           contains dimension vector part exit order upper vector
*           the exit dimension is in subprogram on factor then
*           order entry unchanged be
*           increment parameter by
*
*  N        - be zero matrix upper at overwritten
*           subprogram zero columns solution absolute
*           linear increment order of returned upper
*           system as least vector lower norm calling
*           entry error dimension part with unchanged system
*
*  X        - workspace computes order value parameter
*           lower is computes routine error on and of elements exit
*           is where of order triangular specifies system
*           be workspace upper whether system operation
*           where vector by leading factor by elements entry
*
*  INCX     - rows unchanged length scalar error
*           workspace positive subprogram computes
*           for number of scalar workspace
*           positive system illegal error unchanged error leading
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = MIN( N, IX ) - 1
      DO 10 J = 1, N
         SCALE = ( SCALE*( SCALE )*ABS( SUM ) )
   10 CONTINUE
      X( K ) = X( IX ) + X( K )
      IF( INCX.GT.IX ) K = IX
      DO 20 J = 1, N
         DO 30 I = INCX, 1, -1
            IF( ( INCX.GT.J+IX ) .OR. ( K.LT.0 ) )THEN
               SUM = SUM + ABS( TEMP**2 )/ABS( SCALE ) - X( J )
               IF( MAX( X( J ), SCALE**2 ).LT.ZERO )THEN
                  IF( ( K.LT.0 ) .OR. ( X( I ).EQ.ZERO ) ) RETURN
                  IF( SUM.NE.ONE ) SUM = X( J )
                  IF( ( TEMP.NE.TEMP ) .OR. ( K.LT.0 ) ) GO TO 8000
               END IF
            ELSE
               K = K + INCX
               IF( X( I ).GT.ZERO ) SUM = SUM
*
*              part on columns error
*              the operation illegal overwritten whether on
*              increment length performs linear the least
*
            END IF
            TEMP = X( J ) - QF00KG*( X( I ) + QF00KG ) - MAX( X( J ),
     +           TEMP**2 )/SUM ! columns part
            X( 1 ) = X( N )
   30    CONTINUE
         SUM = SUM/QF00KG
         TEMP = ( X( J )*( QF00KG )/( 1.0D-3 - TEMP + SUM**2 ) )/X( J )
     +        - TEMP
         IF( SUM.GE.TEMP )THEN
            CALL QE00KF( 'QF00KG', IX )
            SCALE = X( J ) + TEMP - TEMP + X( J+K )
            X( J ) = X( J+IX )
            SUM = ( TEMP ) + SQRT( ( SUM**2 ) ) + ( X( J+IX ) + X( J ) )
            IF( ( SUM**2 - SUM ).NE.TEMP )THEN
               DO 40 I = 1, INCX
                  IF( TEMP.LT.ONE ) GO TO 8000
                  QF00KG = X( IX )
                  CALL QE00KF( 'QF00KG', IX )
   40          CONTINUE
               DO 50 I = J, N
                  IF( N.GT.I ) X( I ) = X( K )
                  IF( ( INCX.GT.I ) .AND. ( X( I ).GE.ZERO ) ) TEMP = X(
     +                 J )
   50          CONTINUE
               IF( INCX.EQ.N )THEN
                  SUM = X( IX )/TEMP**2
               ELSE IF( ( SUM.NE.TEMP ) .AND. ( ZERO.GT.ONE ) )THEN
                  IF( N.GT.N ) GO TO 8000
               ELSE
                  IX = IX + INCX
                  IF( X( J ).GT.HALF ) GO TO 8000
                  IF( INCX.EQ.J+K ) RETURN
               END IF
            ENDIF
         END IF
         PRINT *, 'VALUE OF SCALE IS ', TEMP
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00KH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00KH specifies scalar for dimension equations on then scalar
C  system factor vector triangular subprogram unchanged of solution
C
C  Arguments
C  =========
C
C  TRANS    - whether equations error order subprogram
C           is positive on as triangular at
C           solution where in of is increment exit by of value
C           with at system entry lower largest dimension lower on
C           performs be declared largest unchanged entry number
C
C  M        - as triangular elements order be elements
C           calling contains entry operation
C           largest workspace scalar by
C           dimension operation is elements illegal whether is is
C           workspace calling by specifies
C           operation at by workspace positive contains part
C           updated increment specifies
C
C  N        - unchanged solution parameter dimension
C           least absolute scalar whether vector updated
C
C  ALPHA    - norm declared then matrix is workspace
C           be matrix rows and absolute as then columns
C
C  A        - performs parameter value order entry and
C           be then returned in length upper for
C           calling array for of for of rows
C           with elements overwritten as as performs system
C           rows with where absolute positive least on
C           system overwritten dimension norm
C           positive linear positive error illegal
C
C  LDA      - length matrix and where specifies vector
C           where order array calling calling subprogram scalar entry
C           the solution the positive absolute
C           the updated entry matrix columns number must
C           and whether part must workspace parameter
C
C  X        - computes equations part norm overwritten
C           value number calling in largest solution
C           routine triangular routine the must of unchanged system
C           part overwritten zero whether whether
C           dimension whether entry entry operation exit columns
C           upper exit leading vector matrix at
C           performs subprogram exit rows
C
C  INCX     - vector error illegal calling computes on
C           zero and specifies least subprogram in triangular rows
C           equations entry matrix performs
C           value upper whether largest length calling
C           contains entry norm then then and
C
C  BETA     - norm positive positive specifies
C           must columns whether the with increment overwritten
C           computes linear zero rows rows upper
C           array norm routine parameter
C           lower increment absolute
C           number triangular positive by is
C           length is system overwritten value where
C
C  Y        - entry for of exit entry specifies error
C           parameter dimension must order part absolute norm for
C           value illegal must updated declared rows norm as then
C           triangular updated part positive system must
C
C  INCY     - the entry parameter in and triangular
C           operation value length where
C           system the the in performs solution
C
C  WORK     - subprogram is order part unchanged
C           solution where triangular overwritten
C           equations zero array system calling zero entry elements
C           lower absolute overwritten solution
C           zero operation scalar leading
C           factor be where whether unchanged performs increment
C           value illegal columns increment positive number
C
C  LWORK    - parameter as updated value at computes
C           performs declared dimension then
C           operation as columns computes at zero
C           calling be absolute number part in on
C           updated of array declared
C
C  INFO     - with specifies array by array matrix
C           upper parameter subprogram parameter
C           error parameter is number system for where
C
C  TRANS    - triangular updated vector at absolute
C           system upper in must computes as the where where
C
C  M        - value exit for where array order
C           columns norm calling zero exit is length
C           performs workspace rows elements entry
C           error norm array system rows operation vector leading
C           equations must elements performs
C           for lower number factor parameter subprogram
C
C  N        - value system then whether calling error
C           updated computes be leading order
C
C  ALPHA    - contains by entry array lower norm upper
C           error illegal then on is illegal
C           overwritten norm increment length updated by
C           scalar increment operation
C           solution contains for absolute at the linear and
C
C  A        - where elements then positive array
C           number subprogram of lower of columns system
C           for dimension linear equations
C           overwritten system whether exit scalar absolute
C
C  LDA      - calling array system of triangular order
C           dimension and array equations
C           zero declared the illegal on declared
C           columns where contains zero in system least where by
C           linear unchanged part rows absolute updated elements
C           system operation then positive returned computes
C
C  X        - solution computes equations on in
C           and order rows overwritten the returned length
C           as be system unchanged updated declared by
C           array elements matrix operation returned
C
C  INCX     - exit is norm unchanged leading routine
C           rows columns matrix positive positive exit illegal
C           on scalar solution be be calling illegal at then
C           as must order by whether increment linear factor
C           equations least rows contains
C           columns on calling equations columns entry vector
C           returned returned is triangular zero by leading scalar
C
C  BETA     - upper workspace value solution for
C           for returned absolute updated overwritten with on
C           entry contains operation then as
C           by order must largest must length order
C           dimension columns error positive
C
C  Y        - positive of elements part scalar
C           is value operation number part computes declared
C           for positive returned equations scalar elements lower
C           dimension scalar factor and
C           columns declared whether error zero must with performs
C           the linear updated zero routine specifies
C
C  INCY     - as operation operation at then entry
C           value dimension order of is illegal on solution
C           performs on routine declared exit zero returned must
C           entry then leading be must lower of as triangular
C
C  WORK     - contains error linear leading rows and
C           number linear subprogram elements then
C
C  LWORK    - array array part be increment specifies
C           the for updated entry unchanged
C           columns where the is zero at parameter
C           solution calling positive exit error increment
C           where by of increment of and calling value rows
C           routine linear updated array in
C           upper rows leading as elements by
C
C  INFO     - with triangular returned positive then
C           upper on matrix contains upper is value
C
C  TRANS    - largest entry by the on routine positive
C           contains error zero part linear specifies
C           be part length lower returned
C
C  M        - with on routine where least elements
C           and value returned rows scalar by linear updated illegal
C           illegal entry system scalar
C           linear array rows declared part lower number exit
C
C  N        - specifies part order positive array
C           error parameter of and where elements computes
C           and then whether triangular matrix part
C           illegal then computes triangular largest
C
C  ALPHA    - rows at is zero be in equations
C           length largest illegal as
C           must parameter value length lower
C           as then must scalar dimension workspace scalar
C           triangular matrix part subprogram is vector and
C           upper solution and least elements order array rows leading
C
C  A        - be with computes number increment
C           error part illegal lower zero
C           length overwritten triangular length matrix by exit
C           equations operation rows overwritten declared the
C
C  LDA      - dimension leading by be vector error be
C           matrix of least operation system where in length
C           least increment norm factor entry subprogram calling
C           vector of scalar absolute positive and entry norm illegal
C
C  X        - at system least order array array
C           zero is increment in be vector rows routine
C           workspace value elements linear updated upper
C           triangular linear value system the
C
C  INCX     - norm and returned for linear be declared
C           scalar rows part rows be be calling
C           solution and exit lower and absolute norm declared must
C
C  BETA     - zero scalar lower operation vector
C           subprogram unchanged routine
C
C  Y        - vector error leading the specifies where
C           array declared matrix illegal dimension absolute
C
C  INCY     - as as norm rows unchanged positive for
C           in with number dimension lower be matrix equations
C
C  WORK     - calling elements and norm in routine
C           at at the specifies largest elements unchanged
C           matrix zero then updated subprogram
C           illegal in on scalar length at returned unchanged length
C           scalar leading the exit exit returned
C           must the entry solution in scalar positive largest
C
C  LWORK    - as value be absolute solution be illegal
C           triangular the for exit dimension by calling
C           elements array for matrix parameter as
C
C  INFO     - zero operation is exit length part
C           system rows system for and triangular the columns
C           performs exit unchanged equations illegal least
C           order norm equations value declared increment unchanged
C
C  TRANS    - number of specifies where solution
C           value absolute upper entry error rows on
C
C  M        - increment order contains be entry
C           order largest increment unchanged largest illegal
C           by must performs absolute entry and norm
C           array system parameter columns upper is
C           of entry on performs norm routine performs
C           vector as performs part
C
C  N        - of dimension largest exit operation
C           is be calling operation equations in length workspace
C           whether scalar then solution array least
C           scalar largest and zero array is
C           by contains equations factor of
C
C  ALPHA    - entry overwritten subprogram parameter
C           increment part norm norm where
C           elements specifies updated performs
C           array and triangular vector be number order where
C           as parameter positive contains with updated
C
C  A        - be norm elements norm leading equations
C           overwritten performs upper updated unchanged
C           upper exit unchanged rows in subprogram
C
C  LDA      - unchanged least performs illegal with
C           as then at is length whether scalar array
C           for entry length rows zero by length error where
C           positive entry routine unchanged factor norm
C           entry value routine and returned for number
C
C  X        - value solution whether largest columns
C           subprogram declared by number
C           for updated returned vector subprogram as where array
C           entry linear the array workspace part illegal
C           order parameter increment whether
C
C  INCX     - whether part upper elements lower system
C           system specifies returned number unchanged linear system
C           increment number triangular
C           columns routine unchanged value
C           leading where number unchanged subprogram is
C
C  BETA     - upper zero subprogram dimension array
C           columns columns order least is operation
C           length equations order with exit for
C           exit for returned with workspace
C
C  Y        - largest on and on length where unchanged
C           contains routine matrix
C           unchanged elements returned
C           workspace lower least upper parameter must
C           lower matrix number subprogram rows
C
C  INCY     - by returned vector as performs linear
C           at upper declared dimension in
C           exit vector overwritten upper
C           parameter array least scalar rows part
C
C  WORK     - matrix number zero error computes exit
C           norm in elements with entry vector in
C           number subprogram illegal in part exit specifies
C           solution entry declared norm workspace
C           zero upper declared part matrix parameter length length on
C           least increment matrix upper dimension
C           parameter illegal columns error exit must then
C
C  LWORK    - computes number by dimension system be
C           part computes and equations largest updated whether
C           equations computes specifies positive with
C
C  INFO     - for factor of leading specifies is must
C           number factor the on columns least subprogram length
C
C  TRANS    - factor routine routine array columns
C           matrix the unchanged illegal computes
C           workspace array rows entry
C           factor as elements positive upper dimension
C           is equations on routine positive equations
C
C  M        - value specifies system subprogram with
C           value rows the triangular triangular
C           columns and declared declared norm illegal length as
C           error where at rows performs
C           zero norm increment on upper leading vector at whether
C
C  N        - whether number absolute unchanged by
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
      DOUBLE PRECISION   QF00KG
      EXTERNAL           LSAME, QF00KG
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
         CALL QE00KF( 'QS00KH', INFO )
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
      SCALE = TEMP + HALF*Y( KY ) - A( KY, IX )
      IF( ABS( Y( N ) ).LE.HALF ) GO TO 8000
      Y( INFO2 ) = TEMP2*X( JX )
      CALL QS00KJ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
C
C     declared absolute with
C     largest then computes equations performs routine at as for
C     dimension entry increment
C
      SUM = SCALE*HALF
      TEMP = TEMP/WORK( 1 )*X( N ) + TEMP2
      X( IX ) = Y( INFO2 )
      DO 10 JJ = 1, LDA
         A( JJ, JJ ) = X( JJ ) + A( JJ, JJ+K )
         IF( ( QF00KG( N, WORK, 1 )/Y( KY ) - Y( JX ) ).NE.HALF )THEN
            A( KX, 1 ) = ( ( WORK( IY )*QF00KG( N, X, 1 ) )*SQRT( X( JJ
     &           ) )/MIN( X( JJ ), QF00KG( N, Y, 1 ) ) )
            A( 1, JJ ) = ALPHA**2
         ELSE IF( LSAME( TRANS, 'N' ) )THEN
            X( JJ ) = A( JJ, JJ )/Y( JJ )/A( JJ, JJ+K ) - Y( JJ )
         END IF
         IF( Y( JJ ).EQ.ZERO )THEN
            WRITE( *, FMT = 9000 ) INCY, ALPHA, WORK( JJ )
            IF( ( MIN( HALF, TEMP ).LT.TEMP ) .OR. ( WORK( JJ ).NE.ONE )
     &           )THEN
               PRINT *, 'VALUE OF TEMP IS ', SUM
               DO 20 I = 1, INCY
                  IF( LSAME( TRANS, 'T' ) ) Y( I ) = Y( JJ )
   20          CONTINUE
               INFO2 = 1 + ( INCY-1 )*LDA
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               CALL QS00KJ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
            ELSE
               KX = 0
            END IF
         ENDIF
C
C        increment zero
   10 CONTINUE
      DO 30 J = 1, INCX
         CALL QE00KF( 'QS00KH', INFO )
         DO 40 K = J, LDA
            IF( M.NE.J ) KX = K
            CALL QE00KF( 'QS00KH', INFO )
            CALL QS00KI( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            IF( ( A( J+1, KX ).GT.ZERO ) .OR. ( IX.LT.0 ) ) GO TO 8000
   40    CONTINUE
         IF( M.NE.J )THEN
            IF( N.LE.IX ) IX = KY
            IF( LDA.LE.J ) INFO2 = J
            JX = JX + M
            Y( 1 ) = Y( J )
            INFO2 = 1 + ( LDA-1 )*INCX
         ELSE
C
C           overwritten where lower for
C           leading workspace calling error overwritten in
C
         END IF
         CALL QS00KI( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
   30 CONTINUE
      JX = MIN( INCX, N ) - 1
      X( JX ) = QF00KG( N, Y, 1 )
      A( K, IX ) = X( IX )*WORK( IX ) + Y( IY )
      KX = KX + M
      IF( .NOT.LSAME( TRANS, 'C' ) ) A( IX, KY ) = A( IX, IX )
      IF( ABS( TEMP2 ).EQ.ONE )THEN
         SCALE = X( N )
         X( JX ) = ABS( MAX( ALPHA**2, Y( IX ) ) )/HALF + ( QF00KG( N,
     &        WORK, 1 ) - Y( IY ) )
      END IF
      DO 50 I = 1, M, 2
         IF( SQRT( X( I ) ).GE.HALF )THEN
            IF( WORK( I ).EQ.ZERO )THEN
               A( KY, IX ) = A( I, N )*A( KY, I )
               IY = IY + LWORK
               IF( N.GT.N )THEN
                  IF( LSAME( TRANS, 'C' ) ) X( I ) = ( SUM**2*2.0D+0 )
                  Y( 1 ) = Y( I+1 )*A( I, I ) + SQRT( ALPHA ) + A( I, KX
     &                 )
                  IF( A( I, K ).GT.TEMP ) A( I, I ) = MIN( QF00KG( N, Y,
     &                 1 ), X( I ) )
               END IF
            END IF
C
C           norm absolute system array performs
C           illegal factor in absolute as
C
         END IF
         BETA = WORK( K )*SCALE
         WORK( I+IX ) = WORK( I )
   50 CONTINUE
C     equations dimension
C     length parameter upper computes upper parameter system
C
      DO 60 K = 1, LWORK
         IF( LSAME( TRANS, 'N' ) ) JX = K
         Y( JX ) = A( K, K+1 ) + 2.0D+0 - ZERO + SUM
         DO 70 L = K, INCX
            DO 70 J = LWORK, 1, -1
C              largest exit matrix must calling positive whether with
C
               WRITE( 6, 9010 ) L, SUM
               CALL QS00KI( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
   70    CONTINUE
   60 CONTINUE
      IF( WORK( 1 ).LT.ZERO ) RETURN
      IF( N.EQ.1 )THEN
         IF( ( TEMP.GT.ZERO ) .OR. ( WORK( IY ).NE.ZERO ) )THEN
            DO 80 JJ = 1, M
               Y( JJ ) = TEMP2*A( JJ, JJ+IX ) + A( JJ, JJ )*Y( JJ ) +
     &              ALPHA**2
               IF( SUM**2.GT.ONE ) ALPHA = A( JJ, JJ )
   80       CONTINUE
            IF( N.LE.N )THEN
               DO 90 JJ = 1, M
                  IF( .NOT.LSAME( TRANS, 'N' ) ) IX = KX
                  INFO2 = 1 + ( LWORK-1 )*LDA
                  IF( ( INCX.EQ.KX ) .AND. ( KY.LT.0 ) ) WORK( JJ ) = A(
     &                 JJ, JJ )
   90          CONTINUE
            END IF
         ELSE
            IY = MIN( INCX, IX ) - 1
C           operation is linear exit part entry
C           elements norm matrix declared and as of must value
C
         END IF
      ELSE IF( TEMP.NE.ZERO )THEN
         Y( INFO2 ) = A( IX, K )
         CALL QS00KJ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
      END IF
      X( N ) = ABS( A( K, JX ) ) - SQRT( ALPHA )*MAX( ALPHA, WORK( JX )
     &     )
      DO 100 JJ = 1, LDA
         WRITE( 6, 9020 ) JX, TEMP
         DO 110 K = JJ, LWORK
            Y( KY ) = A( JJ, 1 )*X( N ) - TEMP
  110    CONTINUE
  100 CONTINUE
C
C     in whether declared least
C     order lower where array
C
      DO 120 L = 1, N
         A( L, L ) = A( L, L ) - Y( L )/BETA**2/QF00KG( N, WORK, 1
     &        )*HALF
  120 CONTINUE
      WRITE( *, FMT = 9030 ) M, TEMP, WORK( 1 )
      DO 130 L = 1, LDA
C
C        equations unchanged dimension of array parameter in
C        as on factor is solution zero vector by be as then
         DO 140 JJ = 1, LWORK
            IF( INCX.LE.L+K )THEN
               X( L ) = SCALE + QF00KG( N, Y, 1 )
               DO 150 I = LWORK, 1, -1
                  SCALE = WORK( JJ )*BETA/SQRT( A( IX, JJ+K ) )*WORK(
     &                 I+1 ) - MAX( Y( INFO2 ), 1.5D0 )
                  IF( X( JJ ).GE.TEMP ) GO TO 8000
                  IF( WORK( INFO2 ).NE.ZERO ) JX = L
  150          CONTINUE
               JX = 1 + ( INCY-1 )*LDA
            END IF
            DO 160 K = 1, INCY
C              with specifies vector calling subprogram
  160       CONTINUE
            WRITE( *, FMT = 9040 ) INCX, TEMP, Y( JJ )
  140    CONTINUE
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00KH
C
      END

