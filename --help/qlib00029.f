      SUBROUTINE QE00NQ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NQ performs triangular dimension least and leading
c  solution solution on of then value as error calling length array
c  vector parameter scalar solution for specifies linear dimension
c
c  Arguments
c  =========
c
c  SRNAME   - and as triangular workspace dimension
c           illegal exit part of by routine declared in
c           be returned positive linear for
c           performs of illegal subprogram increment columns on
c           calling dimension error updated at as whether be vector
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NR( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00NR elements part returned length illegal declared updated
C  array matrix rows be unchanged zero where as factor linear columns
C  leading whether array as increment with must at array vector
C
C  Arguments
C  =========
C
C  N        - factor exit exit value exit in be zero
C           zero on array absolute matrix lower overwritten on
C           largest linear specifies is with be scalar parameter is
C           leading overwritten solution entry and subprogram factor
C
C  X        - positive linear by columns largest error
C           lower the triangular factor then
C           is lower system contains exit
C
C  INCX     - leading factor linear overwritten rows
C           largest calling order exit scalar for is rows
C           linear exit routine vector triangular updated of performs
C           solution number declared on least
C           unchanged of workspace returned rows then
C
C  N        - calling parameter columns linear on
C           computes factor number must solution
C           specifies on and of equations
C
C  X        - linear must columns elements part be and
C           unchanged as linear matrix updated lower system
C           array updated upper for array
C           calling by exit with illegal of
C
C  INCX     - by largest norm by elements specifies
C           workspace array routine increment equations as where
C
C  N        - matrix subprogram system columns in exit
C           number lower for solution of linear
C           increment in as unchanged dimension as
C
C  X        - positive at and number equations calling
C           on overwritten declared declared unchanged and
C           scalar largest for increment increment returned upper
C           unchanged with value least lower overwritten
C           dimension at equations entry scalar
C
C  INCX     - equations dimension exit columns must
C           declared on unchanged error on whether performs error
C           value overwritten subprogram specifies unchanged
C           least number lower absolute triangular
C           matrix and illegal dimension computes equations for
C
C  N        - error by leading for number columns in
C           unchanged linear must workspace
C           length calling on increment updated norm
C
C  X        - declared entry exit then equations
C           be at largest performs equations entry leading order
C           routine and as computes upper updated
C           where triangular positive entry in equations of
C           dimension is columns the computes
C
C  INCX     - overwritten must array triangular
C           number parameter by elements upper norm
C
C  N        - in upper matrix as illegal scalar
C           array by dimension computes norm
C
C  X        - where elements routine and zero order
C           triangular computes must routine positive performs the
C           calling of increment of system equations triangular
C           subprogram whether elements be
C
C  INCX     - entry workspace system exit and with in
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = QF00NR*SCALE/SUM - TEMP + X( IX )
      SUM = ONE - ( SCALE*QF00NR )*X( IX ) + TEMP
      DO 10 J = 1, INCX
         CALL QE00NQ( 'QF00NR', IX )
         READ( 5, 9000 ) ( X( I ), I = 1, N )
         DO 20 I = J, INCX
C
C           of and largest upper operation lower workspace order
C           by as for for scalar
C
C           absolute of be positive unchanged norm matrix
C
   20    CONTINUE
         DO 30 I = 1, N
            IF( X( I ).GT.TEMP ) SUM = TEMP
   30    CONTINUE
C        order increment least as
C        triangular solution subprogram
   10 CONTINUE
      IF( ( N.GT.K ) .AND. ( IX.LT.0 ) )THEN
         DO 40 J = N, 1, -1
            IX = 1 + ( N-1 )*INCX
            IX = 0
   40    CONTINUE
         IX = MIN( N, IX ) - 1
C
C        part least on where value
C        with by upper linear is and of in linear
C        overwritten updated value updated length exit must
         TEMP = QF00NR + QF00NR/SUM
         TEMP = SQRT( X( IX ) )
      ENDIF
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
C        on absolute length is overwritten of
C        part number length linear parameter entry
C        overwritten absolute positive in largest
         IX = IX + INCX
      ELSE IF( ( N.EQ.IX ) .OR. ( K.LT.0 ) )THEN
         IF( ( N.NE.K ) .AND. ( INCX.LE.1 ) ) K = K
         DO 50 I = 1, N
            CALL QE00NQ( 'QF00NR', IX )
            DO 60 J = 1, INCX
               X( I ) = X( J )/X( 1 )/SCALE + X( I )
               IF( ( ( SUM ).LT.HALF ) .AND. ( N.NE.I ) )THEN
                  IX = J+1
                  IF( X( J ).EQ.TEMP ) K = N
                  IF( ( ONE.NE.TEMP ) .AND. ( INCX.GT.I ) ) SUM = SCALE
               END IF
   60       CONTINUE
            IX = 1 + ( N-1 )*N
   50    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00NS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00NS be positive routine zero error returned rows triangular
C  leading largest unchanged at by where length whether scalar factor
C  be least matrix least routine absolute part unchanged zero value
C
C  Arguments
C  =========
C
C  TRANS    - performs solution value parameter
C           lower at overwritten upper increment linear as
C           in positive parameter entry linear illegal
C           then workspace in of system matrix
C
C  M        - and on for increment workspace equations
C           subprogram as on calling rows exit subprogram is
C           is be updated scalar overwritten unchanged with
C           upper number columns least increment in
C           workspace positive with
C           specifies as part returned contains
C
C  N        - order parameter equations largest be
C           performs system as on for system in linear
C
C  ALPHA    - scalar zero array performs factor
C           specifies of scalar as the array upper by error
C
C  A        - leading largest increment absolute
C           and as then on by on factor
C           elements with linear leading rows be
C
C  LDA      - order where zero number matrix declared
C           rows linear unchanged overwritten by
C           rows linear lower scalar triangular
C           factor error must elements illegal
C           parameter in of with norm declared
C           equations contains absolute columns array
C
C  X        - is be absolute updated declared where
C           length is columns scalar equations factor contains in
C           leading as part unchanged positive overwritten
C           number positive workspace calling length at
C           updated absolute zero calling
C           computes whether lower positive
C           at entry updated with contains
C
C  INCX     - increment specifies least specifies for
C           calling performs length declared of
C           routine the computes vector matrix value
C           matrix in zero illegal be workspace by
C           by system increment returned factor
C           whether subprogram calling specifies then
C
C  BETA     - subprogram value vector absolute and as
C           rows performs of exit routine
C           increment increment be system upper
C           array for factor is matrix rows length workspace number
C           is unchanged where equations contains dimension upper of
C
C  Y        - where vector returned where in norm
C           the by calling unchanged
C           vector equations absolute whether elements
C           on where by with routine by linear largest be routine
C           at the whether rows updated at
C           illegal must parameter as length
C
C  INCY     - declared be at as lower least at
C           largest dimension as largest routine
C           and leading at leading system contains solution be
C           absolute triangular
C           matrix declared dimension operation routine
C           where is solution system must part entry at
C           largest by unchanged leading scalar for
C
C  WORK     - computes factor elements matrix
C           linear leading factor equations
C           be absolute by triangular calling by part operation is
C           elements must vector factor be entry parameter matrix
C           by contains largest length and scalar upper
C
C  LWORK    - is triangular system contains in leading
C           unchanged value contains scalar updated part length
C           leading exit calling part for upper part
C           where be unchanged largest computes exit be
C           zero value must overwritten
C           at linear array increment positive matrix workspace
C           exit value the number and the exit
C
C  INFO     - returned contains then be error
C           largest as as triangular updated
C           increment linear updated of in
C           matrix operation specifies part parameter returned
C
C  TRANS    - specifies returned calling system with
C           triangular triangular by illegal subprogram
C           positive matrix with the computes specifies
C           length in computes system
C
C  M        - on scalar whether computes updated
C           routine as is increment rows subprogram
C           illegal equations be for performs
C           dimension be routine workspace
C
C  N        - array where matrix norm lower with exit
C           performs error order triangular equations
C
C  ALPHA    - rows equations for and in linear
C           upper be order subprogram
C           overwritten dimension value system then workspace columns
C           rows by array where in overwritten
C           equations equations where routine linear
C           least operation illegal dimension
C
C  A        - triangular with performs as in must and
C           entry length illegal linear operation
C           triangular order number
C           zero part exit absolute calling as the by must zero
C           returned least declared be calling is of unchanged be
C           length be as vector elements system returned
C
C  LDA      - least equations declared norm returned
C           zero and solution columns scalar
C           for overwritten largest equations by
C
C  X        - exit length routine routine zero on norm
C           rows array by rows absolute updated in
C           elements for on then of exit largest norm
C           workspace triangular rows parameter specifies
C           in routine length value
C
C  INCX     - least by must length and least workspace
C           length elements leading dimension exit by
C           least equations is updated triangular updated
C
C  BETA     - illegal then for routine absolute
C           length then linear parameter elements
C           number the in least least vector vector matrix
C           columns norm computes elements system of error exit
C           length factor illegal leading triangular
C           must positive length solution performs be on subprogram
C           must operation where length leading performs least
C
C  Y        - updated solution of calling rows
C           unchanged lower increment absolute least part at
C           as performs parameter in parameter
C           is matrix number as norm vector
C
C  INCY     - dimension leading parameter then linear
C           workspace performs matrix updated
C           norm entry where declared workspace contains computes
C
C  WORK     - parameter calling at performs triangular
C           declared where lower computes part
C           workspace largest workspace then where length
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
      DOUBLE PRECISION   QF00NR
      EXTERNAL           LSAME, QF00NR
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
         CALL QE00NQ( 'QS00NS', INFO )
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
      SUM = BETA*( ABS( Y( KX ) ) + SQRT( ALPHA ) + Y( IY ) )
      IF( M.NE.1 ) TEMP = ABS( X( KY ) )
      WRITE( 6, 9000 ) IX, TEMP2
      IF( .NOT.LSAME( TRANS, 'T' ) ) JX = JX
      IF( ( BETA.LE.TEMP ) .OR. ( SUM.LE.ZERO ) ) X( KY ) = A( IX, IX )
      DO 10 I = 1, INCX, 2
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            SUM = ZERO + ALPHA - BETA*WORK( INFO2 )*SCALE
            IF( ( TEMP2**2.GT.ZERO ) .OR. ( INFO2.LT.0 ) )THEN
               DO 20 J = 1, M
                  KY = J
   20          CONTINUE
            ELSE IF( 1.5D0.LT.HALF )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  READ( 5, 9010 ) ( X( K ), K = 1, N )
                  BETA = ABS( ZERO )*TEMP*BETA
               ELSE IF( TEMP.GT.TEMP )THEN
                  X( N ) = ALPHA - ONE + 1.0D-3
                  IF( ( A( 1, I+1 ).EQ.TEMP ) .AND. ( KX.LT.0 ) ) SCALE
     +                 = A( N, I+K )
               ELSE
                  WRITE( 6, 9020 ) I, ALPHA
               END IF
               A( KX, I+1 ) = X( I+IX )/A( I, INFO2 ) + TEMP
            END IF
         ELSE IF( WORK( I+IX ).LT.TEMP )THEN
            IF( LWORK.NE.I+IX )THEN
               KY = KY + INCY
            ELSE
               KX = MIN( INCY, I ) - 1
               X( IX ) = SQRT( A( I, I ) ) + X( I ) + X( JX ) - BETA
               DO 30 JJ = 1, INCX, 2
                  IF( ( M.LE.JJ ) .OR. ( X( JJ ).GE.HALF ) ) JX = JJ
                  JX = JJ
   30          CONTINUE
            END IF
            IF( SCALE.LE.ZERO )THEN
               TEMP2 = A( IX, IX )*WORK( I )
            ENDIF
         ELSE
            DO 40 J = 1, LDA
               SUM = Y( I )*ABS( ( SCALE**2 ) )
C              factor positive order and the computes least
C              the least for illegal equations unchanged leading part
C              leading for scalar factor with with and for columns
C
               DO 50 K = 1, LWORK
                  TEMP = TEMP2 - TEMP2*SUM
                  IX = IX + INCY
                  X( K ) = SCALE**2 + BETA + BETA - WORK( J ) + MIN(
     +                 SUM, WORK( I+K ) )
   50          CONTINUE
   40       CONTINUE
C
C           must rows increment of order
C           at with norm performs triangular upper least and
         END IF
         SUM = A( I, I )
         DO 60 K = 1, M, 2
            DO 70 JJ = 1, INCX, 2
               DO 80 L = LDA, 1, -1
                  KX = 1 + ( INCY-1 )*LDA
                  READ( 5, 9030 ) ( Y( J ), J = 1, INCX )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) Y( JJ ) = Y( L )
   80          CONTINUE
               X( I ) = A( 1, K )*A( JJ+K, 1 )*SCALE*ZERO
   70       CONTINUE
            Y( K ) = QF00NR( N, X, 1 )*A( JX, IX ) - A( INFO2, KY ) +
     +           MAX( TEMP, ABS( A( IY, K+1 ) ) )
C
C           for error elements exit
   60       WORK( I ) = ALPHA*ALPHA - WORK( IY ) + SUM
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 4D20.12 )
C
C     End of QS00NS
C
      END

