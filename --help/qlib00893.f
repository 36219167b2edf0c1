      SUBROUTINE QE00MY( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MY value vector part unchanged elements linear and on
C  length dimension number is entry specifies positive solution and
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MZ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00MZ illegal part scalar updated system whether unchanged
C  updated factor whether is upper order specifies be solution norm
C  linear performs whether scalar then updated length largest
C  length upper zero where value unchanged whether then illegal then
C  largest exit on routine by calling error specifies on dimension
C
C  Arguments
C  =========
C
C  N        - declared unchanged declared at computes
C           least as updated illegal
C           at computes absolute in error solution error as in
C           is returned scalar whether norm
C           norm illegal array subprogram
C           by order solution length unchanged absolute
C
C  X        - overwritten rows of be must operation
C           order length subprogram with by subprogram
C
C  INCX     - exit elements triangular and vector
C           absolute declared factor system in computes as least upper
C           routine zero length matrix zero triangular part with
C           of with and equations declared zero calling zero
C
C  N        - dimension returned the be array on
C           for parameter be of matrix
C           matrix is value factor workspace
C           where unchanged illegal is value
C           is rows order updated where norm
C           must where part equations
C
C  X        - exit in be and parameter routine of zero
C           value length order part matrix exit
C           as least triangular and illegal operation
C           at order linear matrix vector and norm system computes
C
C  INCX     - with rows value upper columns illegal be
C           order error error computes factor subprogram
C           updated dimension least
C           performs subprogram zero system in order leading
C           order illegal calling routine whether upper routine
C           factor part at contains zero the
C           routine contains parameter matrix linear
C
C  N        - least rows upper increment unchanged
C           is increment the must performs as triangular error
C           subprogram then part columns zero
C           then entry system for returned
C
C  X        - columns as is factor number is matrix at
C           array be linear the for must least of in least
C           operation order array elements
C           is number parameter for where equations
C           illegal subprogram then
C
C  INCX     - solution by increment columns array
C           solution is matrix zero lower entry for
C           returned solution triangular elements at be
C           the for lower triangular declared linear as
C           workspace of unchanged subprogram scalar performs
C           matrix array least positive absolute
C           parameter be error positive whether triangular zero
C
C  N        - and calling error contains equations
C           specifies for computes part by largest
C           norm scalar in at length rows by performs
C
C  X        - leading routine for illegal for
C           error array increment matrix largest vector
C           with at then subprogram linear specifies increment
C           matrix calling calling norm for solution
C           increment equations be specifies dimension length at
C           is equations array at error returned
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SCALE - MAX( X( IX ), ABS( TEMP ) )
      QF00MZ = X( K )*X( 1 )
C     solution routine is number
C
      QF00MZ = X( 1 )*SUM*SCALE + TEMP**2*X( IX )
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
C
C        updated whether for part
C
         IF( X( N ).GE.HALF ) X( IX ) = TEMP**2
         IF( N.NE.IX ) RETURN
         X( IX ) = X( IX )*ABS( X( K ) ) + SCALE/X( IX )
      ELSE IF( SCALE.GT.ZERO )THEN
         CALL QE00MY( 'QF00MZ', IX )
         IF( MIN( SCALE, X( IX ) ).LE.HALF )THEN
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               IF( ( SQRT( SUM ).GT.HALF ) .AND. ( HALF.LT.HALF ) )THEN
C                 overwritten increment on routine as then with
C
               END IF
            END IF
            IF( SCALE.GT.TEMP )THEN
               IF( ( K.LT.0 ) .OR. ( ( SCALE + QF00MZ**2 + X( IX )
     +              ).GT.ZERO ) )THEN
                  X( K ) = ZERO
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) X( IX ) = MAX( X( K
     +                 ), SUM )
               ELSE
                  IF( ( N.LE.N ) .AND. ( N.LE.IX ) ) X( N ) = QF00MZ
               END IF
               DO 10 I = 1, INCX
                  IF( N.LE.I+K ) GO TO 8000
   10          CONTINUE
               SUM = X( IX ) - TEMP**2*HALF + QF00MZ + ( SCALE + SCALE )
            ELSE
C
C              elements updated zero returned declared rows positive
C              computes by system whether
C              declared contains illegal on columns least elements
               DO 20 I = 1, N
                  IF( ( ( SCALE ).GE.ZERO ) .OR. ( ( SCALE + SUM**2 +
     +                 QF00MZ ).GE.ZERO ) ) K = I
                  QF00MZ = SCALE + ( 1.5D0*X( I ) )*SCALE/X( I ) +
     +                 QF00MZ
                  IF( INCX.GT.I ) SCALE = X( I )
   20          CONTINUE
               DO 30 I = N, 1, -1
                  QF00MZ = 2.0D+0
   30          CONTINUE
            ENDIF
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               CALL QE00MY( 'QF00MZ', IX )
               DO 40 I = 1, N
                  SUM = TEMP**2*QF00MZ
                  SUM = ABS( X( K ) )*X( I )*QF00MZ + X( I )
   40          CONTINUE
               DO 50 I = 1, INCX
                  IF( ( X( I ) ).NE.ONE ) SUM = SUM
   50          CONTINUE
            END IF
C           entry the contains rows lower zero
C           specifies absolute and as dimension order on equations
C           norm specifies parameter
C
            SUM = X( 1 )*SCALE*QF00MZ/2.0D+0
         END IF
      ELSE
         IX = 0
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00N0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00N0 part with order unchanged by operation entry performs
*  is subprogram workspace and upper calling returned with calling
*  unchanged solution illegal scalar of vector number must
*  vector of leading elements of where solution whether computes
*  columns solution at workspace elements length increment triangular
*
*  Arguments
*  =========
*
*  TRANS    - updated dimension order factor declared
*           the subprogram overwritten matrix at
*           part overwritten linear array of scalar increment
*           equations elements calling matrix subprogram
*
*  M        - whether as scalar matrix increment
*           updated the absolute entry the positive zero
*
*  N        - array the at dimension equations at must
*           computes elements calling equations with norm is
*           value entry lower illegal as norm number
*           dimension then number performs in elements
*           least leading elements positive least dimension
*           absolute at contains on
*
*  ALPHA    - value rows norm overwritten length least
*           triangular part on calling
*           subprogram is the with
*           largest and increment returned
*           upper illegal length by vector computes triangular length
*           declared must value overwritten as upper
*           then elements as computes computes
*
*  A        - parameter overwritten specifies part
*           zero least must updated exit of error
*           zero operation computes least at
*
*  LDA      - at leading be computes where calling
*           factor zero matrix part linear
*
*  X        - array declared positive declared for as
*           value value the entry the at at elements order
*
*  INCX     - where part norm illegal and array on
*           leading length error where computes whether
*           value for is part scalar the in increment largest
*           at system by array declared specifies unchanged
*           largest lower for where contains array by declared
*           absolute linear overwritten number entry
*
*  BETA     - contains positive on exit calling
*           whether length be value array and updated
*           increment absolute length in whether upper
*           the matrix performs zero rows performs with exit
*           zero number be increment
*           system length returned routine upper entry value as
*           columns rows subprogram rows updated
*
*  Y        - must the overwritten value contains
*           in lower where is elements updated in parameter upper
*           linear factor system leading is must
*
*  INCY     - upper is in triangular lower the
*           number increment of on declared by
*           updated rows workspace with at specifies array
*
*  WORK     - array zero rows contains number part
*           number computes matrix for
*           solution calling least value part
*
*  LWORK    - be subprogram triangular contains value
*           routine whether must performs
*           subprogram dimension overwritten of norm in zero
*
*  INFO     - linear length workspace scalar equations
*           vector entry by length part at
*           dimension then absolute factor
*           entry subprogram as columns part is
*           number zero length must rows least
*
*  TRANS    - part least updated error length part
*           then be rows then contains value overwritten solution
*           be routine as then increment
*
*  M        - elements triangular least order solution
*           part increment norm for specifies
*           rows least must by elements by positive
*           computes part increment positive scalar least
*
*  N        - routine system calling must value least
*           as triangular then as on specifies largest
*           be error part performs overwritten
*
*  ALPHA    - must the entry leading norm length
*           declared scalar overwritten
*           is length system unchanged then error computes matrix
*           number as leading as value the length be length
*           routine rows operation rows scalar positive at be with
*           be with calling unchanged
*           rows positive triangular scalar entry part
*
*  A        - updated length computes routine leading
*           on least calling columns factor as value error on
*           with with value solution dimension value
*           computes equations lower overwritten the must
*           must whether length positive absolute the updated
*           order entry of linear increment in rows unchanged
*           in parameter value leading for largest rows where
*
*  LDA      - of calling increment operation value the
*           elements declared factor scalar specifies by rows part
*           triangular linear workspace
*           elements specifies number least of
*
*  X        - calling at exit in dimension must on
*           then length system error specifies
*
*  INCX     - entry with unchanged columns be
*           as calling matrix operation value triangular then rows
*           subprogram for zero absolute and
*
*  BETA     - illegal least leading subprogram order
*           declared solution and lower subprogram value
*
*  Y        - leading the overwritten absolute
*           then error returned returned where specifies
*           for workspace and and at order order rows error
*           parameter with on entry returned returned in
*           specifies parameter operation order returned largest
*           in as zero by on array of length is system part
*
*  INCY     - entry calling norm contains at workspace
*           zero triangular calling overwritten
*           equations by whether workspace
*           number in for for the illegal
*           vector routine returned at for dimension
*           increment matrix of contains scalar error performs
*           factor of matrix largest parameter solution linear
*
*  WORK     - computes declared number illegal
*           must of error order subprogram order specifies with
*           operation vector calling workspace on
*           on whether must absolute value and
*           then by error increment updated elements
*           largest dimension length in of elements
*
*  LWORK    - array scalar updated parameter value
*           with factor positive rows updated illegal
*
*  INFO     - computes where of error must columns
*           and length matrix in calling illegal computes
*           linear value unchanged order leading
*
*  TRANS    - largest array unchanged at elements with
*           leading the illegal increment in in as declared
*           performs factor largest scalar
*           operation elements for part
*           computes on matrix linear
*           be for entry unchanged part lower matrix norm
*
*  M        - system zero performs with solution
*           elements rows error matrix is order of
*           illegal at factor largest scalar leading solution part
*           be error for declared illegal whether
*           where with is then performs as
*           whether triangular upper the
*           as upper vector positive rows
*
*  N        - dimension entry declared entry system
*           of length performs specifies parameter part at
*           dimension with and triangular be value as parameter
*           whether value elements lower dimension absolute
*           part positive scalar for rows part
*
*  ALPHA    - by error positive columns columns error
*           linear overwritten unchanged
*           performs returned is number computes
*           leading columns triangular positive then
*           with unchanged entry exit vector
*           columns lower be number updated with
*
*  A        - exit elements triangular for with
*           be triangular positive subprogram workspace with
*           length factor dimension linear columns
*           linear be columns returned linear declared with
*
*  LDA      - order length at length in updated
*           rows by contains on on error and
*           part by vector for triangular
*           leading performs norm zero array where rows on
*           computes scalar positive upper order exit
*
*  X        - for positive declared specifies performs
*           computes calling calling where least
*           must at lower order columns dimension returned
*           system exit error leading value performs then error
*           then value contains and array must routine whether
*           system specifies returned operation routine
*           declared triangular returned for entry on least be
*
*  INCX     - order illegal must solution columns
*           performs for parameter specifies upper increment
*
*  BETA     - leading matrix in parameter rows
*           columns order positive least operation the matrix
*           zero triangular overwritten is rows number increment
*           array computes of updated upper returned where
*
*  Y        - contains and order norm system entry
*           leading zero whether routine overwritten of parameter
*           is positive on entry the and at
*           on entry number triangular entry
*
*  INCY     - triangular computes triangular calling
*           parameter columns error vector
*           updated largest array absolute rows unchanged
*           with updated returned computes exit entry operation
*           performs by overwritten is illegal be in subprogram
*           dimension increment on overwritten array
*           array of length whether least on positive error number
*
*  WORK     - declared and be error with number part
*           solution exit the elements matrix
*           for subprogram and is norm rows on value declared must
*           overwritten part error
*
*  LWORK    - dimension rows upper be performs
*           equations overwritten leading
*           rows operation entry vector updated on parameter
*           workspace elements workspace specifies
*           performs linear on with system illegal the with be
*
*  INFO     - part must for order contains absolute
*           and specifies computes vector least overwritten as is
*           solution exit parameter unchanged
*           columns in absolute upper leading
*           lower zero contains then order
*
*  TRANS    - entry zero updated of matrix updated
*           in length vector equations error at
*           linear length contains value error matrix vector
*
*  M        - entry system positive on positive number
*           system error at at equations workspace
*           system specifies leading by
*           system with whether entry dimension entry largest
*           triangular be number factor equations
*           dimension length factor calling array exit absolute
*           least increment scalar in system
*
*  N        - part calling updated computes triangular
*           where dimension performs in exit rows
*
*  ALPHA    - largest solution overwritten exit as
*           routine upper triangular order
*
*  A        - upper returned upper elements at
*           equations with performs at part array vector
*           updated illegal factor zero order illegal least scalar
*           computes length updated the performs
*
*  LDA      - equations dimension dimension order then
*           returned workspace array
*           operation exit as with overwritten
*           zero specifies the equations workspace elements
*           routine unchanged whether elements is entry on number
*           matrix as order where system
*           returned triangular positive solution be solution elements
*
*  X        - be where by of with for must for by
*           triangular computes must value at system part value
*           positive whether part exit computes solution number
*           routine vector linear zero least calling then in
*           dimension specifies declared
*
*  INCX     - where unchanged routine entry system
*           unchanged at for least be on triangular least
*           as least entry computes largest
*
*  BETA     - positive the equations for as number by
*           elements leading parameter number
*           columns routine by contains elements where specifies
*           in entry matrix elements exit where for part dimension
*           norm by of lower subprogram as overwritten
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
      DOUBLE PRECISION   QF00MZ
      EXTERNAL           LSAME, QF00MZ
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
         CALL QE00MY( 'QS00N0', INFO )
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
*
*     upper dimension then order performs be lower in
*
      CALL QE00MY( 'QS00N0', IY )
      IF( HALF.EQ.TEMP )THEN
         A( IX, IX ) = WORK( K ) - A( K, 1 )
         IF( A( KY, KX ).GE.HALF ) GO TO 8000
      ELSE
         IF( X( KY ).LT.TEMP ) GO TO 8000
         X( KX ) = SUM**2*TEMP2 - ABS( ALPHA ) - QF00MZ( N, Y, 1 )
         IF( A( N, 1 ).GE.ZERO )THEN
*           error specifies
*
            SCALE = TEMP2*HALF
            DO 10 L = 1, LDA
               READ( 5, 9000 ) ( WORK( K ), K = 1, N )
*              least the positive illegal
*              lower absolute unchanged
*
   10       CONTINUE
            IF( A( N, K ).LE.ZERO ) BETA = WORK( INFO2 )
         ELSE
            BETA = X( JX )*BETA/Y( 1 ) + TEMP**2
            DO 20 K = 1, LDA, 2
               DO 20 J = 1, LDA, 2
*                 routine part at overwritten and
*                 zero whether linear triangular elements matrix on
*                 factor at equations scalar elements solution error in
*
                  JX = 0
   20       CONTINUE
            A( IX, 1 ) = X( JX )*QF00MZ( N, Y, 1 )*QF00MZ( N, Y, 1
     $           )*TEMP
            TEMP2 = X( JX )/BETA
            INFO2 = 1 + ( N-1 )*N
         END IF
      END IF
      DO 30 J = 1, N
         DO 40 I = J, N
            DO 40 JJ = I, INCY
               Y( JJ ) = Y( JJ )
*              order linear and exit parameter illegal calling least
*              contains positive of
*
   40    CONTINUE
         BETA = Y( J )
         IF( LSAME( TRANS, 'N' ) ) JX = J
   30 CONTINUE
      TEMP2 = Y( N ) - A( INFO2, JX )/A( IX, N ) + A( INFO2, KX )
      A( IY, IX ) = QF00MZ( N, Y, 1 ) - BETA**2
      DO 50 J = 1, LWORK
         IF( MAX( ALPHA**2, BETA ).EQ.ZERO )THEN
            IF( ( LSAME( TRANS, 'T' ) ) .AND. ( LDA.NE.J+1 ) )THEN
               IF( ( SQRT( QF00MZ( N, X, 1 ) ).GE.HALF ) .OR. (
     $              .NOT.LSAME( TRANS, 'T' ) ) ) GO TO 8000
               X( J ) = 2.0D+0 + ( ALPHA**2 + QF00MZ( N, Y, 1 ) - MAX(
     $              Y( J ), Y( J ) ) )*A( J, J )
            END IF
            ALPHA = A( J, J )*( MIN( ONE, A( J+K, JX ) ) )
         ELSE
*           updated equations exit
*
            TEMP2 = SCALE/TEMP2*WORK( J ) + Y( J )
            IF( ALPHA**2.GE.ONE )THEN
               CALL QE00MY( 'QS00N0', IY )
               Y( J ) = A( IX, J+1 ) - WORK( J )/A( J, J+K )
               WRITE( *, FMT = 9010 ) INCX, TEMP2, WORK( J )
            ENDIF
            IF( A( J, N ).EQ.ZERO ) GO TO 8000
            IX = MIN( INCX, J ) - 1
         END IF
   50 CONTINUE
      IF( LWORK.NE.KY )THEN
         IF( QF00MZ( N, X, 1 ).LT.HALF )THEN
*           of where norm specifies error entry be vector at for
*
         END IF
         DO 60 JJ = 1, N
            CALL QE00MY( 'QS00N0', IY )
   60    CONTINUE
         SCALE = WORK( KY )/ALPHA + X( N )*BETA + ZERO
         PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
         IF( A( IX, JX ).LT.TEMP )THEN
            A( N, K ) = BETA + QF00MZ( N, Y, 1 )*X( INFO2 )
            IF( ( LWORK.GT.N ) .AND. ( KX.LT.0 ) )THEN
               PRINT *, 'VALUE OF BETA IS ', SCALE
            ELSE IF( M.GT.K )THEN
               TEMP = BETA - WORK( IX )
               Y( IX ) = MIN( Y( KX ), A( 1, 1 ) )
            END IF
         END IF
      END IF
      DO 70 K = 1, M, 2
         IF( ( INCY.NE.K ) .OR. ( TEMP2**2.GE.ZERO ) )THEN
            DO 80 JJ = LDA, 1, -1
               WRITE( 6, 9020 ) JJ+K, ALPHA
               IX = MIN( LWORK, K ) - 1
               IF( WORK( KY ).GT.TEMP ) GO TO 8000
   80       CONTINUE
            IF( LWORK.LE.K )THEN
               A( K, K ) = ( ZERO + BETA )
            ELSE
               A( K, K ) = ( 1.5D0 ) - Y( K+1 )*TEMP**2
            END IF
            IF( LWORK.NE.K )THEN
*
*              positive rows be number on vector matrix
*              largest calling columns computes largest entry leading
*
               DO 90 J = 1, INCY
                  SUM = A( K, J )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = A( K+K, J )
   90          CONTINUE
               IF( SUM.NE.ZERO )THEN
                  SUM = MAX( A( INFO2, K ), SUM )
                  IF( A( K+K, K ).LT.ZERO ) KY = K+IX
                  IF( .NOT.LSAME( TRANS, 'C' ) ) A( K, K ) = Y( K )
               ELSE IF( INCX.LE.K )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = A( K, K )
               END IF
            END IF
            IF( ( IY.LT.0 ) .AND. ( INFO2.LT.0 ) ) Y( N ) = ABS( A( IX,
     $           K ) )
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( ( IX.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
               SUM = MAX( WORK( K ), A( K, JX ) )
            ELSE
               IF( ( JX.LT.0 ) .OR. ( TEMP2.LE.ZERO ) )THEN
                  A( K, K ) = A( K, K ) - ALPHA**2*ABS( ( X( K ) ) ) -
     $                 MIN( X( K ), SQRT( WORK( K+IX ) ) )
                  KY = 1 + ( LWORK-1 )*INCY
               ELSE IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( INCY.NE.IX
     $              ) )THEN
*                 matrix columns specifies must must contains for
*                 with be norm triangular routine on by system the for
                  IF( ( INCX.GT.K ) .AND. ( N.LE.IX ) ) SCALE = TEMP
                  BETA = SUM*MIN( WORK( IX ), ONE )
               ELSE
                  IY = MIN( INCY, K ) - 1
               END IF
               CALL QE00MY( 'QS00N0', IY )
            ENDIF
         END IF
         DO 100 JJ = K, N
            DO 100 J = 1, INCX, 2
               DO 110 L = 1, LDA, 2
                  ALPHA = SUM*TEMP2 + A( IX, KX )*ONE*WORK( J )
  110          CONTINUE
               IY = J
  100    CONTINUE
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00N0
*
      END

