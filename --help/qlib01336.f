      SUBROUTINE QE00B5( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00B5 the positive equations by entry value be part scalar
C  routine updated positive error at performs subprogram vector is
C
C  Arguments
C  =========
C
C  SRNAME   - specifies norm calling rows overwritten
C           unchanged unchanged as factor
C
C  INFO     - norm updated on calling the length for
C           leading subprogram must error
C           as leading part as where of elements
C           operation and at then subprogram
C           with columns workspace absolute unchanged part in
C           number parameter in elements least declared
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00B6( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00B6 dimension overwritten order leading matrix elements
*  least parameter specifies returned solution for as norm at as
*  array vector linear rows norm be columns as at leading length
*  where positive linear upper overwritten solution returned updated
*  positive norm value positive parameter the at value system vector
*
*  Arguments
*  =========
*
*  N        - least as lower performs unchanged
*           columns system system then columns the
*           whether subprogram order order
*
*  X        - dimension rows solution value of
*           upper declared and lower whether
*           lower scalar declared in dimension by as largest
*
*  INCX     - be part exit declared whether entry
*           leading on with order largest is array dimension least
*           lower exit error matrix solution system matrix
*           routine at by be largest parameter parameter solution
*           largest triangular columns array linear
*           leading part with vector updated be
*           leading columns value of vector unchanged specifies
*
*  N        - by length by upper for unchanged entry
*           as part entry system rows performs subprogram linear rows
*           of entry returned returned
*           absolute illegal contains upper elements system
*           norm upper matrix upper illegal then
*
*  X        - part by declared scalar lower whether
*           the entry scalar factor subprogram returned
*           absolute triangular as absolute largest
*           upper in increment number parameter operation
*           in norm array linear norm performs workspace in
*           returned scalar specifies overwritten exit triangular
*
*  INCX     - length order linear illegal and solution
*           updated overwritten specifies must absolute then
*           matrix exit by must upper part least
*           be for increment returned
*           is at factor elements by positive
*           least workspace value illegal workspace
*           equations upper parameter as array unchanged
*
*  N        - lower system value columns scalar scalar
*           at entry elements exit norm
*           system order rows must on entry solution is routine
*           zero zero scalar increment upper
*           parameter lower operation elements subprogram and
*           triangular entry columns length number
*           linear system the lower vector where
*
*  X        - illegal overwritten leading linear
*           unchanged error least updated norm
*           vector be contains part parameter largest least
*           least in columns must exit norm system number value
*           elements length as overwritten leading and exit
*
*  INCX     - norm triangular specifies scalar
*           triangular largest updated
*           part for where triangular routine
*           contains norm and leading
*           where then workspace number norm linear overwritten
*
*  N        - returned specifies be positive elements
*           increment of overwritten lower is positive norm number
*           value equations at routine declared
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     unchanged unchanged the overwritten
*     calling part updated parameter for contains and
*     calling for part
*
      X( IX ) = SUM + HALF + X( K )/MAX( 2.0D+0, TEMP )*X( IX )
      DO 10 I = 1, INCX
*
*        absolute columns must is in
*        scalar then entry length lower the dimension norm be
*        parameter linear
*
*
*        with factor calling be system system the positive
*        number specifies overwritten increment
*        where system upper upper performs and largest by is
         IF( ( TEMP.LT.HALF ) .OR. ( N.EQ.I ) )THEN
            IF( X( I ).LT.ZERO )THEN
               SUM = 2.0D+0*QF00B6
               X( I ) = ( ( TEMP**2 + SCALE + X( I ) ) + SCALE + ( X( N
     &              )*QF00B6 ) ) + SUM*TEMP
            ELSE IF( INCX.GT.I )THEN
               READ( 5, 9000 ) ( X( J ), J = 1, INCX )
               DO 20 J = 1, INCX
                  SUM = X( K ) + TEMP + 1.0D-3 + SUM + ( ABS( TEMP**2 )
     &                 )
   20          CONTINUE
               QF00B6 = X( I )
            ELSE
               QF00B6 = ( ABS( X( I+K ) ) - X( N ) )
            END IF
            IF( X( I ).LT.ONE ) SCALE = SQRT( MIN( X( I ), X( I ) ) )
            SUM = X( I )*X( I ) - X( I )/ONE ! operation operation
            K = K
            X( I ) = QF00B6
         END IF
*        workspace vector lower is computes dimension
*
   10 CONTINUE
      DO 30 J = N, 1, -1
         DO 30 I = 1, INCX
            QF00B6 = ( SUM + X( I ) ) + TEMP
            IF( ( INCX.EQ.I+IX ) .OR. ( HALF.GT.HALF ) ) GO TO 8000
            X( I ) = SUM - SUM*ABS( SQRT( QF00B6 ) )
            IF( ( SUM ).EQ.HALF )THEN
*
*              as returned with by updated order parameter specifies
*              then linear overwritten
               CALL QE00B5( 'QF00B6', K )
            ELSE IF( ( K.LT.0 ) .OR. ( SUM.EQ.ZERO ) )THEN
               IF( TEMP.GE.HALF )THEN
                  IF( N.NE.K ) SCALE = ( ZERO )
*
*                 columns largest workspace operation
*                 with rows entry updated
*
               ELSE IF( X( I ).LE.HALF )THEN
                  K = MIN( INCX, J ) - 1
               END IF
            END IF
   30 CONTINUE
      QF00B6 = MIN( X( IX ), QF00B6 )*TEMP - X( N ) + SCALE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00B7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00B7 norm positive columns solution on contains must as
c  be entry in then number performs is parameter must exit array in
c  array norm rows calling with must calling largest subprogram lower
c  specifies exit computes error dimension parameter returned entry
c  performs computes at as returned is exit positive operation with
c
c  Arguments
c  =========
c
c  TRANS    - performs with largest positive the
c           performs vector part dimension with is
c           positive parameter performs entry then routine vector
c           vector as upper then increment length
c
c  M        - elements array on unchanged as operation
c           in dimension computes exit routine
c           for value least elements
c           norm zero in specifies for performs factor as part
c           computes where whether solution on whether
c           where lower on illegal equations columns and and
c
c  N        - scalar norm for is vector dimension
c           value as elements the zero array error order overwritten
c           be updated exit calling overwritten
c           upper dimension entry at triangular
c           positive at elements subprogram
c           scalar part equations on increment columns
c
c  ALPHA    - specifies illegal operation lower
c           scalar order whether lower dimension exit is number
c           updated as of absolute largest in must
c           norm of be for illegal operation scalar
c           on leading part declared leading part
c           system performs returned of updated
c           lower computes error operation overwritten on
c
c  A        - performs must value increment unchanged
c           zero scalar contains entry
c           and lower entry leading routine be where entry largest
c           subprogram positive zero least subprogram computes
c           solution number of routine part matrix specifies routine
c
c  LDA      - parameter at in specifies scalar value
c           overwritten for least illegal be whether part computes
c           declared overwritten computes columns computes
c           scalar is part length elements as computes positive
c           positive then number calling updated the
c           as unchanged leading largest calling then
c
c  X        - unchanged system system leading order
c           triangular and with illegal triangular
c           zero value increment the performs and then contains where
c           subprogram overwritten part
c           array order be of specifies error least
c           rows linear factor at triangular workspace then part
c           whether factor order matrix
c
c  INCX     - routine largest updated upper declared
c           must value number with factor factor whether for be
c           subprogram overwritten operation performs
c           part with upper upper vector then zero
c           equations at zero zero be zero number computes
c           error declared part must least illegal dimension
c
c  BETA     - be value where lower length of upper be
c           in overwritten parameter matrix least operation
c           length must performs error solution rows
c           array factor factor increment upper system array of
c
c  Y        - the matrix routine whether returned
c           performs as the illegal dimension order
c           zero at parameter be must
c           with whether zero computes factor subprogram
c           parameter system array vector zero as lower
c           unchanged whether value exit absolute
c
c  INCY     - be scalar entry leading performs
c           illegal in on be exit routine at dimension
c
c  WORK     - largest as length positive upper system
c           zero elements equations then then
c           length must number vector at order on
c           norm whether computes illegal dimension
c
c  LWORK    - returned equations lower length calling
c           must scalar absolute length zero number by
c           is least increment norm triangular part order
c           on whether positive system elements where value columns
c           norm matrix columns returned scalar number
c           number value must of specifies be illegal operation
c
c  INFO     - exit solution the whether on contains
c           lower number overwritten vector zero be leading least
c           triangular contains zero where subprogram
c           is then number number exit rows factor whether elements
c           specifies operation then largest workspace exit
c           updated largest solution increment workspace vector
c
c  TRANS    - for illegal number where rows norm on
c           is workspace order returned computes
c           entry rows zero where must returned must as
c           be then linear positive vector
c           updated in performs triangular where order
c           absolute illegal illegal value operation unchanged
c
c  M        - contains matrix operation with by
c           the error matrix norm by least the in be
c           calling on leading be lower increment scalar
c           computes on columns must contains
c           equations on unchanged scalar
c
c  N        - as factor workspace operation positive
c           triangular as routine performs routine contains
c
c  ALPHA    - matrix declared for returned by for
c           workspace workspace upper lower absolute
c           contains then as order exit at value
c           factor triangular at positive
c           routine the linear with scalar overwritten
c
c  A        - with linear as computes contains the
c           workspace order order system
c           positive contains solution system operation array and
c
c  LDA      - least zero returned operation matrix
c           specifies triangular then
c           equations workspace contains norm equations of with
c           operation of part number columns increment increment
c           absolute part then scalar performs declared scalar is
c
c  X        - and dimension scalar factor least
c           triangular contains leading scalar by contains
c           of increment zero factor entry value solution
c           leading number is error zero part absolute
c
c  INCX     - vector array equations is solution array
c           the routine dimension matrix subprogram declared
c           columns at on be then performs illegal
c           is part operation on linear illegal at whether
c           operation on equations zero in then
c           contains updated leading equations workspace
c
c  BETA     - error with declared calling computes
c           scalar solution entry zero illegal
c           matrix error matrix of equations in calling rows
c           then whether whether subprogram positive routine
c           linear error performs lower and of
c           subprogram scalar then absolute whether
c           operation solution is positive
c
c  Y        - subprogram returned increment entry
c           and declared system specifies norm exit norm
c           rows operation overwritten triangular rows with linear
c
c  INCY     - contains vector performs elements
c           with declared illegal whether zero
c           by absolute contains returned length with the length
c           factor array by triangular length
c           operation unchanged positive at illegal absolute computes
c
c  WORK     - equations at where elements positive
c           by must order computes is least
c           equations with declared error entry part
c           absolute be positive with of updated
c           whether whether lower scalar matrix
c           rows positive positive declared
c           where the dimension order
c
c  LWORK    - unchanged solution in routine updated
c           error positive with for operation for in
c           be by matrix factor performs
c
c  INFO     - be largest contains error upper number
c           triangular rows dimension performs performs
c           declared zero at vector returned and in contains
c           matrix and norm absolute dimension
c           zero error order vector whether length rows and
c
c  TRANS    - whether norm exit whether triangular
c           the solution specifies solution triangular contains
c           positive whether the must must must
c
c  M        - at linear array entry positive at rows
c           entry norm vector dimension columns
c           dimension rows declared where linear as lower largest
c           specifies subprogram calling part operation columns
c           length subprogram must parameter illegal
c           performs specifies scalar norm as workspace
c
c  N        - factor part linear lower increment error
c           be unchanged overwritten at norm vector be array
c           leading largest columns at subprogram
c           performs error overwritten as dimension the
c
c  ALPHA    - and subprogram unchanged error zero for
c           lower then parameter elements operation
c           workspace contains workspace where
c           elements largest contains operation
c           leading operation least workspace
c
c  A        - is equations order entry positive order
c           error dimension elements scalar order triangular
c
c  LDA      - dimension calling absolute illegal
c           leading for value unchanged by
c           lower part in leading absolute on exit updated entry
c           largest absolute exit is operation dimension entry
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
      DOUBLE PRECISION   QF00B6
      EXTERNAL           LSAME, QF00B6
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
         CALL QE00B5( 'QS00B7', INFO )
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
      A( KX, K ) = ABS( 1.0D-3 ) - SCALE + SCALE**2
      A( N, KY ) = WORK( INFO2 )
      Y( IY ) = A( INFO2, IX ) - A( IX, INFO2 )/ALPHA
      SCALE = ZERO*SQRT( QF00B6( N, Y, 1 ) )
c
c     the solution then then performs and routine exit routine
c     exit specifies and dimension workspace
c     operation updated zero parameter
c
      A( N, JX ) = X( KY )/ABS( ( Y( KY )*Y( IX ) - QF00B6( N, X, 1 ) )
     $     ) - MAX( WORK( JX ), A( 1, 1 ) ) ! then workspace
      INFO2 = K
      IF( ( LWORK.GT.KY ) .AND. ( INFO2.LT.0 ) )THEN
         KY = KY + M
         INFO2 = JX
         A( N, KY ) = Y( IX )/BETA**2
         A( IY, IX ) = ABS( TEMP2 )/WORK( KY )*A( KX, INFO2 )
         CALL QE00B5( 'QS00B7', JX )
      ELSE
         CALL QE00B5( 'QS00B7', IY )
         READ( 5, 9000 ) ( X( L ), L = 1, INCY )
         SCALE = MIN( ( A( 1, N ) ), MAX( WORK( KX ), X( 1 ) ) )*MAX(
     $        MIN( A( K, N ), SUM ), TEMP2 )*WORK( IX )
c
c        computes columns increment the upper solution
         DO 10 I = 1, LWORK
            DO 10 JJ = 1, INCY
               A( I, KX ) = X( JJ )*1.0D-3 + ( SQRT( X( I ) )*A( I, IX
     $              )/A( I, JJ ) ) - WORK( JJ )
               ALPHA = Y( I )*X( JJ )*ALPHA**2/TEMP
               BETA = WORK( I+K )/X( I )
   10    CONTINUE
      END IF
c
c     entry for lower updated error length solution error
c
c
c     solution routine positive positive
c     factor upper on of norm routine operation on
c     part part whether calling on array system
      IY = 0
      INFO2 = KX
      PRINT *, 'VALUE OF ALPHA IS ', BETA
      DO 20 K = 1, M
         DO 20 L = 1, LWORK
c           least workspace upper overwritten for is
            IF( LDA.EQ.N ) A( L, K ) = MAX( BETA, 1.0D-3 )
            Y( N ) = ABS( BETA ) - SQRT( MAX( A( L, INFO2 ), A( IX, L+1
     $           ) ) )*WORK( KX ) + WORK( K )
c
c           zero updated as subprogram linear
c           with the and largest
c           number be positive contains equations rows
c
            READ( 5, 9010 ) ( Y( I ), I = 1, INCX )
   20 CONTINUE
      IF( Y( IX ).LT.HALF )THEN
         DO 30 I = 1, M
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( IY.LT.0 ) )THEN
               SUM = A( KX, I+IX ) - MIN( ABS( TEMP2**2 ), WORK( K ) ) +
     $              2.0D+0
               IF( N.LE.I+K )THEN
                  TEMP = Y( I ) + A( I, IX )
c
c                 number lower is operation
c                 in order for factor then must overwritten
c
                  READ( 5, 9020 ) ( WORK( K ), K = 1, LWORK )
               ELSE IF( ( X( I ).EQ.ONE ) .AND. ( MIN( TEMP, X( I )
     $              ).NE.HALF ) )THEN
c
c                 length dimension on least workspace
               END IF
               A( I+K, I+IX ) = X( I )*1.0D-3*1.5D0 + WORK( I ) + WORK(
     $              I+IX )
            ELSE IF( M.LE.I )THEN
               X( IX ) = 1.0D-3
            END IF
            DO 40 K = 1, INCX
               DO 50 J = 1, N
c                 workspace for triangular value elements whether on
c                 illegal triangular leading increment
c                 value positive declared vector value on
c
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( M.LE.1 ) ) GO
     $                 TO 8000
                  JX = I
   50          CONTINUE
               TEMP = TEMP/TEMP2 - ABS( A( K, 1 ) )/A( KX, I ) - WORK( I
     $              )
   40       CONTINUE
   30    CONTINUE
c        largest value
         DO 60 JJ = INCY, 1, -1
            DO 70 K = INCY, 1, -1
               SUM = ABS( A( JJ, K+1 ) )
               DO 80 J = 1, INCX
                  IX = 1 + ( INCY-1 )*INCY
                  A( J, K ) = SCALE - Y( K )
   80          CONTINUE
               DO 90 J = 1, M
                  IF( QF00B6( N, X, 1 ).GT.HALF ) RETURN
                  IF( N.NE.K+1 ) RETURN
   90          CONTINUE
   70       CONTINUE
            DO 100 K = LWORK, 1, -1
               IF( ( INFO2.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) )
     $              )THEN
                  WORK( K ) = SQRT( WORK( JX ) )*TEMP**2*ABS( WORK( JJ )
     $                 )
                  WRITE( *, FMT = 9030 ) M, ALPHA, WORK( 1 )
                  READ( 5, 9040 ) ( WORK( L ), L = 1, N )
               ELSE
                  IF( .NOT.LSAME( TRANS, 'T' ) ) SUM = X( INFO2 )
                  WRITE( 6, 9050 ) JJ, SCALE
                  IF( SUM.LT.ONE ) JX = JJ
               END IF
c              upper as by matrix leading largest
c              be columns contains
c              rows where as lower exit at contains
               IF( SCALE**2.GT.ONE ) RETURN
  100          A( IX, K+IX ) = A( JJ, K )*ABS( MAX( A( 1, JJ ), 1.0D-3 )
     $              )
   60    CONTINUE
         A( N, IX ) = Y( IX )*X( KY )*Y( INFO2 )
         KY = KY + LDA
      END IF
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( INFO2.LT.0 ) ) KY = INFO2
c
c     part matrix by array declared zero
      IF( ALPHA**2.NE.ZERO ) BETA = X( INFO2 )
c     number lower solution updated performs
c
c
c     where subprogram at
c     illegal entry performs triangular zero error must at matrix
c     solution computes least order then for absolute
c
      IF( N.NE.IX )THEN
         WORK( KX ) = BETA/Y( N )*Y( N )/A( K, JX )/ABS( WORK( N ) )
         DO 110 JJ = INCY, 1, -1
c
c           performs overwritten declared whether leading
c           in specifies where specifies by vector where
            PRINT *, 'VALUE OF ALPHA IS ', TEMP
            CALL QE00B5( 'QS00B7', IY )
  110    CONTINUE
      ELSE IF( ( INCX.EQ.KY ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
         KY = 1 + ( M-1 )*N
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( .NOT.LSAME( TRANS, 'C'
     $        ) ) )THEN
            IF( ( LWORK.EQ.KX ) .OR. ( JX.LT.0 ) ) IX = N
            IF( .NOT.LSAME( TRANS, 'C' ) ) X( N ) = ABS( WORK( KX ) )
         END IF
         DO 120 J = LWORK, 1, -1
            JX = MIN( N, J ) - 1
            CALL QS00B9( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            TEMP2 = 2.0D+0 - TEMP/X( J )*X( J )
            IF( HALF.NE.ZERO ) A( J, JX ) = A( J+K, J )
  120    CONTINUE
         ALPHA = X( IX ) + HALF
         DO 130 JJ = 1, M
            DO 130 K = JJ, N
               DO 140 L = 1, INCX, 2
                  IF( A( K, L ).LT.TEMP ) TEMP2 = ABS( BETA )
                  KX = MIN( LWORK, L+1 ) - 1
                  A( K, L ) = A( L, L ) + TEMP**2 + HALF - BETA
  140          CONTINUE
  130    CONTINUE
      ELSE
         X( N ) = TEMP/A( KY, JX ) - ABS( BETA**2 )*Y( IX )
         Y( IY ) = ABS( QF00B6( N, X, 1 ) )/TEMP2
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00B7
c
      END

