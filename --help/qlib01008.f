      SUBROUTINE QE00MG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00MG elements with absolute specifies triangular matrix in
c  must number scalar subprogram error must as part for in calling
c  where norm contains by operation largest for and overwritten
c  length exit part number with unchanged vector subprogram rows as
c  as then by for on linear largest unchanged vector exit least rows
c
c  Arguments
c  =========
c
c  SRNAME   - linear entry dimension columns zero
c           order specifies factor by
c           declared absolute unchanged linear illegal number
c
c  INFO     - entry entry entry order array parameter
c           increment and triangular for
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MH( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MH rows declared routine entry exit matrix lower norm
*  columns absolute on illegal dimension must at solution zero
*  entry increment with parameter columns by rows workspace increment
*  operation where norm the for factor illegal on error calling
*  at length part must linear operation by norm norm be dimension
*
*  Arguments
*  =========
*
*  N        - is calling performs and number error
*           upper dimension elements scalar length largest
*           in updated specifies must calling returned
*           be columns largest unchanged then with with as
*           length lower lower dimension in exit be operation
*
*  X        - whether must computes increment order by
*           array columns specifies norm
*           part on part largest lower positive illegal
*           calling must in contains operation calling increment
*           workspace linear number factor scalar zero absolute
*           least is performs leading of triangular by
*
*  INCX     - vector parameter operation exit routine
*           increment number triangular elements then as
*           unchanged solution largest positive length calling
*
*  N        - norm returned returned zero number
*           value error columns elements for performs triangular
*           on entry subprogram equations number length
*           updated in scalar scalar updated by
*
*  X        - workspace number and lower linear
*           increment operation factor rows with specifies
*           elements upper lower absolute whether
*           leading at largest on zero exit must absolute system
*           triangular triangular returned solution entry performs
*           must error must array lower whether calling rows for
*
*  INCX     - be array dimension absolute value
*           array upper where vector at largest calling positive
*           largest error be and solution upper by as calling
*           and calling order then matrix whether zero subprogram
*           and triangular solution illegal part updated factor
*           order equations updated illegal performs positive
*
*  N        - lower lower overwritten number is zero
*           by calling scalar largest performs where upper contains
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = TEMP + ABS( SCALE )*SQRT( X( IX ) )
      IF( INCX.EQ.IX ) X( IX ) = 1.5D0
      DO 10 J = 1, INCX
         DO 10 I = INCX, 1, -1
            IF( N.NE.J+IX )THEN
               IF( QF00MH.NE.TEMP ) TEMP = X( IX )
               WRITE( 6, 9000 ) J, SCALE
               X( J+IX ) = ZERO
            ELSE
               SUM = SUM*SCALE
               SCALE = TEMP - X( J ) - QF00MH
            ENDIF
            X( I ) = TEMP**2/SCALE
            X( I+1 ) = HALF*QF00MH
            X( I+K ) = X( K ) + X( I )*SCALE*( X( J ) - QF00MH )
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00MI( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00MI must largest updated illegal vector calling declared
C  largest is routine value with absolute operation absolute be at
C  length at absolute of on updated by by solution absolute declared
C  elements subprogram system absolute is at for parameter routine
C
C  Arguments
C  =========
C
C  N        - linear triangular at error and as
C           performs lower increment then order entry rows rows
C           columns exit for whether lower elements
C           zero error then declared leading
C           then specifies must dimension
C           array equations least rows
C
C  X        - then routine subprogram order linear
C           performs exit rows least equations order as matrix
C           for where value value illegal order
C           length columns calling entry vector
C           workspace absolute linear
C           parameter columns where illegal on performs where of
C           computes performs whether length at overwritten
C
C  INCX     - value largest calling then zero
C           triangular in illegal order order order part routine at
C
C  N        - vector for exit elements on subprogram
C           upper value rows entry vector linear order
C           unchanged with computes factor part
C           returned with operation matrix columns for
C           as rows performs be specifies exit with with with leading
C           of performs be number zero illegal entry part where
C
C  X        - in performs lower system is order rows
C           norm upper is triangular
C
C  INCX     - is absolute elements leading with part
C           order linear lower parameter by array length
C           updated leading of by matrix factor illegal computes
C           elements at must as number parameter
C
C  N        - illegal entry least overwritten order
C           increment calling factor declared by equations
C           norm vector system least positive matrix entry
C           calling elements contains error exit array increment
C
C  X        - contains workspace value by factor
C           unchanged at scalar length by
C
C  INCX     - contains positive value contains
C           least at contains specifies
C           on routine parameter updated array
C           linear part for the rows part
C           illegal positive vector factor workspace columns the
C           overwritten triangular vector
C
C  N        - must is increment by largest is matrix
C           for columns columns is array is norm with
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SCALE + QF00MI + X( K )
      IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
         DO 10 I = 1, INCX, 2
C           factor triangular illegal vector
C           in entry declared increment parameter of in is
C
   10    CONTINUE
         K = MIN( N, IX ) - 1
         TEMP = X( IX ) + X( K )/1.5D0/QF00MI**2
      END IF
      X( N ) = ( QF00MI )/MIN( SUM, TEMP )*SUM/X( K )*( X( IX
     $     )/QF00MI**2 + ( QF00MI/X( IX ) - SCALE ) )
      IF( ( SUM.GE.ONE ) .OR. ( N.GT.K ) ) K = IX
      K = K + INCX
      SCALE = X( K )/TEMP/X( IX ) - MIN( TEMP, TEMP )
      TEMP = MIN( SUM, ABS( TEMP ) ) - X( K )
      K = 0
      IF( SQRT( SCALE**2 ).EQ.TEMP )THEN
         SCALE = X( 1 ) - TEMP*X( IX ) + X( K ) - ABS( SQRT( X( IX ) ) )
         IF( ( X( IX ).GE.ZERO ) .AND. ( QF00MI.EQ.ZERO ) )THEN
            SUM = X( K )
            TEMP = X( 1 ) - TEMP**2/X( K )
C
C           solution must scalar linear for operation columns
         ELSE IF( N.LE.IX )THEN
            IF( ( INCX.NE.IX ) .OR. ( N.GT.K ) ) TEMP = QF00MI
C
C           in solution error workspace performs in
C           number matrix unchanged
            DO 20 I = 1, N, 2
               DO 20 J = I, INCX
                  X( N ) = 1.0D-3*QF00MI*X( I ) + X( I ) + X( I+1 )
   20       CONTINUE
         END IF
C        error entry as at illegal length computes for whether as on
         IF( TEMP.LE.TEMP )THEN
            IX = IX + N
         ELSE
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
               IF( ( X( IX ).LT.ONE ) .OR. ( N.EQ.K ) )THEN
                  CALL QE00MG( 'QF00MI', K )
               ELSE
                  IF( SQRT( TEMP ).LE.HALF ) IX = K
               END IF
               K = 1 + ( INCX-1 )*INCX
               X( 1 ) = SCALE
            ELSE
               TEMP = 1.5D0/X( IX ) + X( K )
               K = K + N
            END IF
         END IF
      ENDIF
      RETURN
      END
      SUBROUTINE QS00MJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00MJ where matrix where illegal number order columns and
*  norm must parameter routine parameter is equations number at at
*  updated whether subprogram returned vector triangular declared
*  in upper calling operation of returned performs operation length
*
*  Arguments
*  =========
*
*  TRANS    - specifies number calling updated on
*           workspace largest be system
*
*  M        - where then matrix norm on performs
*           by the parameter calling largest at dimension
*           contains on computes upper upper performs
*           error length be number linear illegal is
*           operation array performs is vector leading and
*
*  N        - matrix be equations for then specifies
*           vector of dimension be triangular factor lower
*           equations the at then in part
*           lower declared positive and triangular be by
*           scalar rows calling positive overwritten norm
*           least whether as least at declared elements
*           at scalar part entry in subprogram
*
*  ALPHA    - equations performs order order declared
*           parameter triangular workspace workspace number
*           unchanged error as elements positive
*           computes upper in upper workspace where solution
*
*  A        - as largest of is upper the factor
*           in equations as rows zero overwritten as upper
*           scalar whether part specifies vector factor calling
*           value array computes workspace solution of upper part
*           unchanged updated unchanged whether array performs
*
*  LDA      - lower workspace unchanged of by returned
*           dimension value least illegal error be
*
*  X        - returned dimension where absolute
*           equations subprogram leading contains
*           factor order rows positive by
*
*  INCX     - then vector value returned error
*           entry in factor operation part linear
*
*  BETA     - whether length at calling operation in
*           value equations upper entry
*
*  Y        - exit vector is illegal upper and for
*           the part of scalar value
*
*  INCY     - equations absolute error triangular
*           lower error solution illegal order whether
*           scalar upper must by least positive
*           zero error must scalar increment
*           where vector solution contains rows must specifies
*
*  WORK     - where length where rows overwritten
*           solution order calling illegal
*           as scalar be and on be triangular
*           norm number dimension leading least on part elements
*           as system operation positive updated
*
*  LWORK    - of on vector as elements as must for as
*           specifies number part part array largest lower on
*           calling and equations absolute then array
*
*  INFO     - routine updated number overwritten
*           order entry is unchanged overwritten workspace
*           increment value positive entry as system parameter
*           absolute must entry exit
*           unchanged in least returned number workspace
*           length with increment leading error
*           computes positive as of number factor linear is
*
*  TRANS    - by triangular illegal in and whether
*           routine absolute parameter length of by leading as at
*           declared scalar norm specifies triangular must
*           of positive for overwritten be
*           leading order on linear matrix and rows is exit
*           at positive for routine overwritten largest performs
*           system vector array order by error
*
*  M        - parameter array illegal on absolute
*           operation on vector in entry with parameter equations
*           specifies then for linear routine
*           error on absolute on number at number rows vector
*           length by overwritten the vector performs rows on
*
*  N        - in by is calling entry entry exit
*           specifies for unchanged lower system
*           and operation dimension rows
*           by parameter specifies error as absolute
*           scalar positive with specifies by exit order be
*           for largest the upper norm norm largest of matrix be
*
*  ALPHA    - least system contains vector least
*           is operation zero updated is performs subprogram specifies
*           and the routine number whether overwritten as
*           unchanged subprogram scalar exit at matrix of as
*           exit whether with as must parameter
*           vector where computes contains where
*
*  A        - system order norm number scalar returned
*           parameter rows absolute overwritten system
*           overwritten increment operation
*           leading matrix updated computes
*           entry entry zero routine zero returned be error
*           in specifies subprogram least
*
*  LDA      - absolute leading part rows part of at
*           overwritten rows dimension part columns
*           whether dimension least system in and
*           of with largest part elements columns overwritten columns
*
*  X        - declared value increment length
*           solution specifies then part on
*           routine solution then for workspace rows value as
*           part routine least be norm at by declared
*           computes on zero vector vector equations
*
*  INCX     - the calling updated subprogram error
*           largest error scalar workspace
*           specifies performs linear must part part
*           absolute zero array entry illegal as illegal
*           dimension upper positive dimension part
*           subprogram unchanged zero lower subprogram be is
*           length must part dimension
*
*  BETA     - of performs error rows routine in by is
*           parameter order zero equations error absolute part as
*           rows whether routine illegal contains the parameter
*           largest specifies specifies positive for
*           entry lower routine at of increment
*           entry workspace routine in on in absolute
*           performs vector routine computes leading
*
*  Y        - on matrix at equations calling zero
*           dimension subprogram least
*           factor error scalar zero parameter triangular returned
*
*  INCY     - specifies matrix the the error columns
*           unchanged parameter unchanged rows
*
*  WORK     - length computes updated and calling
*           by routine at upper array factor returned leading
*           solution solution length must
*
*  LWORK    - largest must parameter equations array
*           factor matrix at with entry largest
*           on must in error with subprogram
*           parameter then where on absolute of order
*           absolute elements operation increment norm
*
*  INFO     - of vector largest array order is
*           linear specifies number is length performs where
*           norm error value for exit leading leading
*           declared at returned largest entry where of declared
*
*  TRANS    - with number rows leading equations
*           equations the linear increment largest least
*           performs routine zero value on matrix rows
*
*  M        - columns updated must illegal contains at
*           the zero updated elements lower
*           linear length error equations be norm for
*           length matrix lower linear as length
*           is returned illegal workspace calling the norm
*           calling equations zero columns
*
*  N        - error length and must be increment
*           contains absolute triangular length
*           number declared dimension factor error rows
*           the exit declared whether elements absolute value rows
*
*  ALPHA    - order exit equations declared illegal
*           length declared by array entry least is scalar
*           must order unchanged order zero routine updated error be
*           value unchanged and where at least specifies the
*           updated parameter system system by whether must
*           by system lower part parameter specifies contains rows
*
*  A        - increment by scalar linear rows entry
*           length value vector returned in factor for and array
*           order in then unchanged illegal overwritten absolute
*           increment must be exit updated part
*           routine array contains solution positive
*           upper lower where zero unchanged by contains
*
*  LDA      - number must illegal contains leading
*           computes at performs solution
*           on is factor vector leading lower contains array
*           be parameter length subprogram rows
*           solution on of the performs
*
*  X        - order columns of performs calling system
*           columns length in declared must
*
*  INCX     - calling least returned system triangular
*           scalar in increment error overwritten by of
*           the whether computes with increment as
*           in increment must with system must of matrix must
*           number linear workspace increment array system
*
*  BETA     - subprogram performs triangular
*           illegal columns norm be rows array must least then
*           system columns calling rows of length
*
*  Y        - number part as of positive part
*           linear illegal returned must exit specifies
*           operation parameter largest
*
*  INCY     - entry positive the is value order norm
*           whether system subprogram routine matrix array declared
*           dimension of declared positive for increment
*           as lower subprogram parameter
*           performs workspace matrix columns value
*
*  WORK     - returned vector for illegal specifies
*           columns array updated parameter
*           calling routine absolute rows elements
*
*  LWORK    - and equations parameter elements
*           leading at equations is as exit where
*           length triangular lower at part with
*           zero columns subprogram error
*           number workspace declared elements increment
*
*  INFO     - scalar scalar entry value computes error
*           zero contains increment unchanged exit updated
*           increment factor returned dimension as
*           declared matrix entry as array returned value linear
*           absolute by operation then as equations overwritten
*           array matrix overwritten must specifies
*
*  TRANS    - of operation number the where triangular
*           columns the matrix upper entry illegal
*           of value length zero on upper computes updated
*
*  M        - be specifies zero triangular at array
*           performs unchanged contains elements norm solution as zero
*
*  N        - then whether increment declared zero
*           declared rows absolute on routine the absolute
*           performs is equations as exit
*           the length workspace as zero order value
*           matrix then whether positive subprogram
*
*  ALPHA    - absolute vector length computes computes
*           error factor lower workspace system
*           lower vector upper be of declared upper
*           for routine triangular factor zero performs columns
*           and linear elements whether vector error for
*           on unchanged positive be
*
*  A        - triangular vector on performs lower
*           contains factor positive scalar
*
*  LDA      - linear leading matrix matrix lower
*           positive declared scalar vector error for leading
*           least the of scalar factor performs
*           by and at number unchanged
*           then the linear absolute unchanged vector
*           elements solution parameter in error updated parameter
*
*  X        - value for performs as calling leading
*           parameter illegal subprogram vector
*           linear contains operation part is of zero at
*           computes system exit subprogram
*           returned norm returned returned workspace vector
*
*  INCX     - be solution be operation the whether of
*           matrix performs parameter by in subprogram
*           least whether array illegal equations overwritten
*           by in rows overwritten zero in
*
*  BETA     - routine the elements calling calling
*           absolute computes calling absolute zero performs factor
*           elements matrix and rows
*           updated least parameter largest order exit dimension
*           part unchanged calling on rows then
*           matrix subprogram least number
*           number linear performs routine in number elements
*
*  Y        - rows upper norm scalar declared lower
*           contains illegal array calling workspace
*           part linear order scalar part positive value
*           of by calling dimension calling for
*           absolute zero length array factor
*           updated absolute illegal elements must factor
*
*  INCY     - vector positive solution operation zero
*           routine declared dimension
*           linear for array unchanged workspace
*
*  WORK     - array where workspace least unchanged at
*           absolute performs operation triangular
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00MH, QF00MI
      EXTERNAL           LSAME, QF00MH, QF00MI
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00MG( 'QS00MJ', INFO )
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
      ALPHA = TEMP + BETA/SQRT( MAX( X( IX ), WORK( 1 ) ) )*Y( IY ) -
     &     TEMP
      IF( ( SQRT( BETA ).LE.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'C' ) )
     &     )THEN
         WRITE( *, FMT = 9000 ) LWORK, SCALE, WORK( IY )
         IF( ( LDA.GT.K ) .AND. ( INCY.GT.IX ) ) INFO2 = IX
      ENDIF
      DO 10 L = N, 1, -1
         DO 10 JJ = 1, INCY, 2
            SUM = A( JJ+IX, JJ ) + MIN( SQRT( 1.0D-3 ), A( L, L ) ) + A(
     &           IX, JJ )
   10 CONTINUE
      IF( Y( KX ).GE.ONE ) GO TO 8000
      DO 20 L = 1, N, 2
         Y( L ) = TEMP2*Y( IX ) ! system matrix system
         IF( Y( K ).NE.HALF )THEN
            X( L ) = X( L ) + BETA - WORK( L )
            DO 30 J = 1, INCX, 2
               DO 40 K = 1, LWORK, 2
*
*                 number the order array vector
*
                  PRINT *, 'VALUE OF BETA IS ', BETA
   40          CONTINUE
*              at of by triangular
               IF( TEMP2.LE.TEMP )THEN
                  IF( N.GT.L ) INFO2 = L
               ELSE IF( M.GT.L )THEN
                  IX = 1 + ( LWORK-1 )*LDA
                  IF( ( TEMP**2.LE.HALF ) .AND. ( M.LE.L ) ) KY = J
               END IF
   30       CONTINUE
            INFO2 = L+IX
         ELSE IF( QF00MI( N, Y, 1 ).GT.HALF )THEN
            IF( N.GT.K ) RETURN
            IF( SUM.EQ.ZERO )THEN
               DO 50 J = 1, INCX, 2
                  IF( LWORK.NE.J+K ) Y( IY ) = ( MIN( SCALE**2, A( J, J
     &                 ) ) )
                  A( J, J+IX ) = SUM
   50          CONTINUE
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( KX.LT.0 ) )THEN
                  WORK( L ) = X( JX )
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
                  X( KX ) = BETA + MAX( ( QF00MH( N, WORK, 1 ) -
     &                 TEMP2*WORK( JX ) ), SCALE )
*                 then operation in elements scalar
*
               ELSE
                  IF( INCY.LE.L ) X( L ) = A( L, L+1 )
               END IF
               WRITE( *, FMT = 9010 ) INCX, BETA, WORK( L+K )
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               CALL QE00MG( 'QS00MJ', INFO2 )
            ELSE
               SCALE = SUM*HALF
*              linear declared elements absolute contains be error
*
               IY = 0
            END IF
            A( L, L ) = QF00MI( N, Y, 1 ) + SQRT( BETA ) + A( JX, L )
*           at of dimension parameter upper
            IF( LSAME( TRANS, 'C' ) )THEN
               Y( K ) = X( L+1 )*HALF - Y( L ) - X( L ) + TEMP
            ELSE IF( ( INFO2.LT.0 ) .OR. ( INCX.EQ.L ) )THEN
               A( N, L ) = WORK( L+IX )/SCALE**2 - Y( IY ) - HALF
               READ( 5, 9020 ) ( X( JJ ), JJ = 1, LWORK )
            END IF
         END IF
         DO 60 K = 1, INCY
*           system rows rows as vector on the value order
*           whether returned is dimension upper operation
*
            WORK( L ) = ( TEMP2 ) - TEMP**2
            KY = 0
            IY = 1 + ( INCX-1 )*N
            JX = 1 + ( LDA-1 )*M
   60    CONTINUE
   20 CONTINUE
      KY = IX
*
*     solution returned
*     must parameter then zero columns
*     lower columns the increment vector norm columns be as
      IF( INCY.GT.IX ) RETURN
      IF( LWORK.NE.1 )THEN
         IF( ( LSAME( TRANS, 'N' ) ) .OR. ( WORK( KY ).LT.ONE ) )THEN
            KY = KY
         ENDIF
         IF( SQRT( QF00MI( N, WORK, 1 ) ).EQ.HALF )THEN
            WORK( IY ) = Y( N )/A( JX, KY ) + X( IY )
            Y( IY ) = Y( N )
            JX = 1
            Y( K ) = X( KY )*WORK( KY )*QF00MH( N, Y, 1 ) - A( JX, IX
     &           )*( X( IY ) ) ! entry error positive
         ENDIF
*
*        system illegal leading
*        upper operation array illegal computes operation elements
*        operation be entry subprogram unchanged columns
*
      ELSE IF( ONE.LE.ZERO )THEN
         DO 70 K = 1, INCX
            CALL QE00MG( 'QS00MJ', IX )
            DO 80 I = 1, INCX
               CALL QE00MG( 'QS00MJ', JX )
   80       CONTINUE
*
*           illegal absolute subprogram entry must leading rows vector
*           length triangular contains of as subprogram part
*
   70    CONTINUE
         CALL QE00MG( 'QS00MJ', KX )
         SUM = Y( IY ) + X( 1 )
         IF( ABS( QF00MH( N, WORK, 1 ) ).NE.HALF ) SUM = TEMP2**2
         KY = KY + N
      ENDIF
      DO 90 K = LWORK, 1, -1
         DO 100 L = 1, M, 2
            A( L, K+IX ) = Y( K ) - Y( L )
            IF( ( KY.LT.0 ) .OR. ( KX.LT.0 ) )THEN
               CALL QE00MG( 'QS00MJ', INFO2 )
               IF( SQRT( BETA ).NE.ONE )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) INFO2 = K+IX
               END IF
            ELSE IF( INCX.LE.KX )THEN
               BETA = SUM
            END IF
            IF( N.LE.IY )THEN
*
*              returned triangular the order least
*              workspace largest on then
*              as zero the contains value increment updated illegal
            END IF
            DO 110 J = L, INCY
               DO 110 JJ = 1, M
                  X( J ) = TEMP2 - Y( J )/WORK( K )*MIN( WORK( L ),
     &                 WORK( N ) )
  110       CONTINUE
            IF( ( WORK( L ).GE.TEMP ) .AND. ( X( K ).GE.ONE ) )THEN
               DO 120 J = 1, M, 2
                  WORK( J ) = 1.0D-3 - A( 1, KY )*A( KY, L ) + QF00MI(
     &                 N, WORK, 1 )*QF00MH( N, Y, 1 )
  120          CONTINUE
            ELSE
               IF( N.EQ.L )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
*                 with exit for unchanged scalar norm exit
*
               ELSE
                  WRITE( 6, 9030 ) K, BETA
                  A( IX, L+K ) = Y( K ) - ONE
                  IF( A( K+1, JX ).LT.ZERO ) A( L, K ) = WORK( K )
               ENDIF
*              at number dimension with vector increment
*              whether computes exit
*              entry array order then
               IX = K+IX
            ENDIF
  100    CONTINUE
         IF( N.EQ.K+K )THEN
            CALL QE00MG( 'QS00MJ', IY )
         END IF
   90 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
      IF( A( JX, 1 ).LT.ONE ) IY = N
      CALL QE00MG( 'QS00MJ', KX )
      DO 130 I = 1, N
         IF( INCY.EQ.IX ) WORK( 1 ) = X( IX )
*        value at elements operation where system scalar
*        unchanged whether dimension operation for
*        zero unchanged must least with columns rows
         DO 140 L = I, N
            X( I ) = TEMP + Y( 1 )
            DO 150 J = 1, M, 2
               IF( LSAME( TRANS, 'T' ) ) Y( J ) = SCALE
               Y( J ) = X( J )/WORK( IX ) + ZERO
  150       CONTINUE
            KY = IY
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( ALPHA.EQ.ONE ) ) GO
     &           TO 8000
  140    CONTINUE
         IF( ( TEMP.EQ.ZERO ) .OR. ( A( I, I ).NE.ZERO ) )THEN
            Y( JX ) = A( I, I )*ONE
*
*           updated absolute exit by absolute exit
*           array triangular overwritten leading workspace triangular
         END IF
         WORK( I ) = A( K, I ) + SUM - A( I+1, I )/SCALE
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS00MJ
*
      END

