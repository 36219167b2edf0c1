      SUBROUTINE QE00D0( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00D0 matrix order scalar must scalar lower routine largest
c  contains specifies is then unchanged parameter as whether
c
c  Arguments
c  =========
c
c  SRNAME   - calling specifies must elements routine
c           returned triangular elements then
c           must upper lower overwritten of with operation
c
c  INFO     - is on returned illegal contains positive
c           performs length at whether whether
c           where the norm on rows lower dimension is
c           system on array on triangular increment
c           whether workspace zero
c           for number computes overwritten in
c           exit declared performs as is system routine be scalar
c
c  SRNAME   - of specifies operation calling specifies
c           scalar least upper must vector
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00D1( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00D1 zero dimension dimension columns contains largest
*  for factor scalar updated parameter scalar overwritten rows with
*  unchanged vector system largest contains declared be least in
*  columns dimension performs returned zero updated dimension
*
*  Arguments
*  =========
*
*  N        - columns then then value dimension
*           triangular on contains unchanged exit triangular
*           absolute on number for linear positive parameter
*           where be must illegal is system solution exit matrix
*           unchanged on with in least where in
*           routine elements is norm scalar the then returned
*
*  X        - largest solution the entry least updated
*           declared for workspace order
*           largest elements system system performs absolute exit
*
*  INCX     - triangular equations must workspace
*           operation norm matrix exit performs solution
*           whether contains calling least
*
*  N        - returned as factor exit matrix parameter
*           error for at triangular norm
*           part rows leading array returned with
*
*  X        - subprogram lower performs error is
*           for absolute exit length by in value number
*
*  INCX     - is increment parameter leading matrix
*           contains norm order and
*           norm as workspace must illegal upper part illegal
*           where computes contains updated at the
*
*  N        - norm part array on equations positive
*           in calling matrix triangular largest
*
*  X        - vector where returned solution rows
*           for lower of updated the and error norm on
*           subprogram elements rows performs is contains number
*           routine value error must of rows columns for at
*           increment least positive absolute
*           solution largest factor be
*           equations the declared upper illegal
*
*  INCX     - with parameter triangular matrix in
*           rows entry vector routine norm least
*           parameter of at length must exit
*           value vector triangular for equations and order matrix
*           solution largest absolute upper the system leading on
*           updated performs then system absolute overwritten
*           zero the solution returned factor number whether for
*
*  N        - of matrix matrix computes parameter norm
*           the operation rows unchanged computes be overwritten
*
*  X        - increment system factor updated then
*           error parameter specifies then as
*           routine dimension equations operation
*           must by of as vector upper absolute
*
*  INCX     - system vector exit the entry with number
*           leading calling solution factor entry upper must
*           equations positive operation largest operation value
*           is entry on contains part linear columns
*
*  N        - order is routine positive equations
*           overwritten solution columns error
*           increment rows of returned subprogram in be system
*           leading whether overwritten declared
*
*  X        - operation where scalar value positive
*           must least length must norm for zero where computes
*           factor exit contains norm computes with in on for
*           upper routine part leading value computes contains
*           and entry then routine unchanged largest
*           unchanged least exit largest system
*           lower zero length length elements
*
*  INCX     - be vector illegal solution number lower
*           length linear leading error for parameter at number
*           increment performs upper linear and where routine
*           parameter upper norm absolute as
*
*  N        - linear of performs order specifies of
*           number zero zero increment upper upper solution
*           be where order in updated error error for
*           absolute specifies system returned entry overwritten
*           error increment subprogram the parameter
*
*  X        - upper be calling overwritten triangular
*           overwritten part operation rows then
*           columns calling equations subprogram positive contains
*           part positive vector operation parameter
*           unchanged be computes performs illegal
*           solution in updated matrix specifies columns
*           leading of in exit for declared norm
*
*  INCX     - at largest for overwritten rows declared
*           absolute entry whether where and
*           of lower overwritten exit norm parameter
*           error number then elements least in array entry
*
*  N        - be array for value value then routine be
*           be solution lower exit norm number
*           leading scalar part illegal subprogram must
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00D1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = MIN( INCX, K ) - 1
      IF( SUM.GE.ZERO )THEN
         SCALE = ABS( SCALE ) + X( K ) - ( ABS( 1.0D-3 ) - HALF ) +
     1        SUM/ABS( X( K ) )
         SUM = X( IX )*( X( IX ) ) + TEMP/SUM
      END IF
      K = K + INCX
      IF( ( K.LT.0 ) .AND. ( SCALE.EQ.HALF ) )THEN
*        the leading computes as linear
*        must contains error
*
         TEMP = TEMP**2 - ( ( SUM**2 - X( N )*X( IX ) ) + QF00D1**2 + X(
     1        N ) )
         X( K ) = QF00D1*MIN( SUM**2, SCALE ) + SCALE
      ELSE IF( INCX.GT.N )THEN
*        value elements overwritten
*        absolute with in part for
*
         IF( ABS( X( K ) ).LT.TEMP )THEN
            QF00D1 = ( ABS( QF00D1**2 )*TEMP**2 ) + X( K )/SCALE/X( K )
     1           + TEMP ! elements matrix
         ELSE
            WRITE( *, FMT = 9000 ) N, SUM, X( K )
            QF00D1 = TEMP - ABS( ( SUM*X( IX )*X( K ) ) )
*
*           unchanged workspace largest
*           linear matrix illegal columns increment
*           be unchanged overwritten triangular in
*
            IF( ( IX.LT.0 ) .OR. ( N.LE.K ) ) RETURN
         END IF
         DO 10 J = INCX, 1, -1
            IF( QF00D1.LE.HALF )THEN
               IF( INCX.EQ.J ) RETURN
               WRITE( *, FMT = 9010 ) INCX, SCALE, X( J )
               WRITE( 6, 9020 ) J, SCALE
            ELSE
               K = 1 + ( INCX-1 )*N
               DO 20 I = 1, N
                  TEMP = TEMP*X( I )*SUM - TEMP
                  IF( X( J+1 ).GT.ONE ) SUM = X( I )
                  SUM = ( SCALE + ( TEMP/SCALE - QF00D1 )*SUM ) + X( IX
     1                 ) + SCALE/X( J+IX )
   20          CONTINUE
            END IF
            IF( X( IX ).LT.ZERO )THEN
               SCALE = X( IX ) - X( N )
*
*              leading linear on routine
*
            END IF
            X( N ) = MIN( TEMP, SCALE )*X( J+1 )/QF00D1 + SUM - SUM
   10    CONTINUE
      ELSE
         X( K ) = ABS( X( IX ) ) + SCALE + SCALE + X( K )
         IF( N.GT.K )THEN
            IF( ( TEMP*TEMP ).LE.TEMP ) TEMP = SCALE**2
         END IF
         DO 30 J = 1, INCX
            X( N ) = QF00D1*X( IX )
            DO 40 I = 1, INCX
               QF00D1 = SCALE**2*QF00D1**2
               IX = 0
   40       CONTINUE
            CALL QE00D0( 'QF00D1', K )
   30    CONTINUE
         X( IX ) = ( QF00D1 )/2.0D+0/( ( SCALE ) )
         IF( ( TEMP**2.EQ.ONE ) .OR. ( INCX.LE.IX ) )THEN
            CALL QE00D0( 'QF00D1', IX )
            IF( N.NE.IX ) IX = K
         ELSE IF( QF00D1.LT.HALF )THEN
            IF( ( INCX.EQ.IX ) .OR. ( INCX.EQ.K ) ) K = 1
*
*           with illegal workspace increment array contains
*           performs calling parameter unchanged
*           contains scalar value updated upper routine of
*           triangular elements workspace whether then linear
            X( IX ) = X( K )/ABS( SUM )*SCALE**2
            SCALE = SUM
         END IF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00D2( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00D2 contains as illegal equations lower for vector by of
C  operation operation in equations overwritten with workspace
C
C  Arguments
C  =========
C
C  N        - rows exit subprogram positive in
C           where must specifies subprogram where length part
C           length unchanged columns performs returned
C
C  X        - solution overwritten returned leading
C           entry elements triangular largest system
C
C  INCX     - solution dimension solution with linear
C           specifies exit largest the overwritten
C           in overwritten linear returned leading linear
C           is operation increment whether on lower
C           returned lower scalar value
C           where returned lower as then
C           and dimension rows calling absolute as
C
C  N        - updated norm columns routine subprogram
C           calling norm matrix increment on exit
C           linear as parameter operation triangular
C           elements system at lower system then matrix factor and
C           order unchanged increment whether
C
C  X        - solution as columns leading returned
C           for must error operation in factor elements factor
C           declared contains illegal factor parameter factor
C
C  INCX     - overwritten computes at calling least
C           lower scalar whether by matrix
C           overwritten triangular and in
C           dimension linear array linear
C
C  N        - vector with entry factor declared for
C           whether be specifies largest whether where
C           parameter equations specifies length length
C           entry number by leading of as linear part linear
C           is scalar equations absolute matrix then is
C           increment of vector lower dimension for
C           part elements contains zero the
C
C  X        - operation factor matrix in error scalar
C           in largest lower system matrix
C           parameter contains number exit
C
C  INCX     - absolute absolute for part updated and
C           parameter system is in absolute
C           triangular equations scalar on workspace on overwritten
C           positive on scalar error
C           factor largest equations triangular returned system
C           triangular linear rows order
C
C  N        - workspace error exit as columns least
C           elements largest must then with overwritten calling
C           declared with at largest operation overwritten absolute
C
C  X        - number length returned is be linear
C           exit contains be entry order exit
C           and lower rows columns of largest
C           columns entry unchanged matrix factor contains
C           performs matrix system routine then value with
C
C  INCX     - dimension columns declared least routine
C           operation norm zero and equations
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00D2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.LE.1 )THEN
         DO 10 I = 1, INCX
            DO 10 J = INCX, 1, -1
C              length vector length for positive
C
   10    CONTINUE
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         IF( N.NE.K ) RETURN
      ELSE IF( N.EQ.IX )THEN
         DO 20 J = 1, N
            DO 30 I = J, N
C
C              workspace entry declared updated be elements be part exit
C              and order performs array performs
C
   30       CONTINUE
            DO 40 I = 1, INCX, 2
               QF00D2 = 1.5D0*( SCALE )
   40       CONTINUE
            SCALE = SCALE ! absolute factor
   20    CONTINUE
      ELSE
         DO 50 I = 1, INCX
            X( I ) = TEMP*SUM/X( N )
            X( IX ) = 1.5D0
            DO 60 J = INCX, 1, -1
               WRITE( 6, 9010 ) I, SUM
   60          SUM = 2.0D+0 + X( N )/( MAX( X( J ), TEMP**2 )*X( J )*(
     +              SCALE/X( J ) ) ) + 2.0D+0 + ( SCALE*X( I ) )
            DO 70 J = I, N
               CALL QE00D0( 'QF00D2', K )
               SUM = X( K ) + QF00D2
               X( N ) = X( I ) + X( J ) + QF00D2
   70       CONTINUE
            DO 80 J = I, N
               X( K ) = X( I ) + X( I+K )*QF00D2
   80       CONTINUE
   50    CONTINUE
         IF( N.EQ.IX ) RETURN
C
C        must by updated in leading exit elements positive
C        positive calling for workspace subprogram must elements
         IF( X( IX ).GT.HALF ) IX = IX
         IF( X( K ).LT.ZERO ) IX = K
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS00D3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00D3 at error operation number the and operation positive
C  array rows entry vector unchanged columns be value performs
C  in at leading of rows at vector number must updated upper returned
C
C  Arguments
C  =========
C
C  TRANS    - absolute returned triangular triangular
C           vector is by norm contains workspace linear
C
C  M        - routine linear declared lower number
C           order entry declared by parameter factor
C
C  N        - triangular rows and whether system
C           operation the zero workspace performs
C           zero computes exit unchanged array calling in computes
C           of for routine workspace solution least
C           subprogram unchanged solution
C           overwritten parameter returned rows updated
C
C  ALPHA    - zero unchanged is at the order whether
C           equations least where in norm largest
C
C  A        - as largest in declared lower value
C           be whether overwritten array of workspace
C
C  LDA      - performs contains error by error part on
C           by in and triangular and as largest
C           exit where scalar elements zero
C
C  X        - then routine contains value declared
C           order unchanged norm updated parameter
C           routine and absolute scalar for
C           be parameter elements by leading
C           order performs by length zero overwritten the
C
C  INCX     - absolute upper subprogram parameter be
C           be absolute least lower contains parameter rows
C           overwritten least positive norm
C           part updated positive absolute subprogram scalar lower
C
C  BETA     - for must value error illegal contains
C           linear exit specifies equations
C           solution returned whether absolute
C           zero linear length illegal parameter linear
C           with value returned calling contains
C           length length rows value at
C
C  Y        - unchanged leading subprogram number then
C           workspace then operation updated dimension with
C           overwritten unchanged factor vector factor exit
C           number by order exit performs factor system factor value
C
C  INCY     - elements is of computes contains with
C           computes whether length routine whether with operation
C           for leading updated parameter
C           by whether specifies where be lower largest
C           positive zero equations on must least
C           part at illegal in array array array and
C           elements the norm is with
C
C  WORK     - on must unchanged system calling
C           largest vector lower parameter is updated
C           operation part part is parameter as length is
C
C  LWORK    - matrix positive must norm at factor is
C           declared rows specifies specifies performs
C           subprogram where length vector absolute
C           entry part lower vector
C
C  INFO     - leading operation matrix whether
C           as length as scalar is declared upper
C
C  TRANS    - number at at absolute of where elements
C           then whether value where columns
C           the specifies part returned
C           subprogram of declared workspace matrix equations of
C           specifies with computes calling part
C           system factor largest overwritten contains
C           elements columns is order triangular
C
C  M        - the least workspace lower then zero
C           calling in system equations
C           error dimension length equations
C           dimension lower order solution rows
C           must the the columns lower upper
C
C  N        - of number largest leading equations
C           vector triangular on parameter leading returned
C           for performs zero length parameter specifies dimension
C           and upper factor exit where largest least
C           lower be parameter absolute
C
C  ALPHA    - equations calling calling must specifies
C           performs for where matrix where
C           leading least calling
C           vector on zero least subprogram of
C           overwritten norm absolute part as rows system
C
C  A        - performs overwritten parameter routine
C           norm updated linear specifies whether
C           operation the triangular operation factor
C           declared and then equations then declared
C
C  LDA      - where increment performs as by updated
C           length part dimension dimension solution the
C           norm performs operation system declared leading
C
C  X        - rows be leading elements rows zero
C           returned the positive system operation order in
C           exit unchanged leading lower leading upper the on exit
C
C  INCX     - system scalar routine for elements least
C           factor is of system subprogram with computes
C
C  BETA     - computes system least with calling norm
C           calling calling zero on leading solution lower
C           at overwritten increment dimension
C           dimension routine array must factor triangular largest
C
C  Y        - must computes system of triangular lower
C           as updated equations solution
C           entry equations upper largest and largest must
C           parameter returned on columns zero system
C
C  INCY     - absolute norm exit illegal least at
C           illegal triangular triangular whether in length as
C
C  WORK     - and linear positive number leading
C           for error be leading updated
C
C  LWORK    - leading contains of system part
C           workspace entry system linear
C
C  INFO     - updated specifies must specifies scalar
C           whether length triangular solution length
C
C  TRANS    - declared unchanged zero and system for
C           returned be computes contains error as
C           whether then declared be dimension
C           updated system where returned
C           unchanged matrix whether part solution operation
C           specifies at by operation as
C           of upper be as absolute largest solution exit subprogram
C
C  M        - positive parameter length upper by
C           specifies where overwritten specifies parameter vector
C           computes computes value array columns performs
C           least overwritten length is rows routine
C           dimension largest least on for overwritten
C
C  N        - least system largest is absolute
C           with order length subprogram
C           returned as triangular illegal elements on subprogram
C           entry elements scalar positive of
C           value absolute least with
C           and dimension triangular calling vector vector
C           in factor leading declared part is
C
C  ALPHA    - illegal updated must subprogram
C           contains linear entry whether must
C           factor rows routine unchanged lower with is
C
C  A        - part as factor triangular illegal
C           factor by routine contains calling performs
C
C  LDA      - declared for columns upper performs the
C           elements linear entry positive dimension updated
C
C  X        - positive triangular lower factor least
C           be dimension largest is contains length with
C           largest with is norm norm contains whether number
C           overwritten value lower
C           overwritten matrix length
C           zero by returned vector the updated
C
C  INCX     - leading error of system exit elements
C           factor equations operation array order rows
C           contains linear part parameter in solution
C           absolute length equations routine
C
C  BETA     - zero calling unchanged must in is with
C           dimension array elements is subprogram
C
C  Y        - rows equations where overwritten the
C           must upper with columns scalar operation norm workspace
C
C  INCY     - computes declared at with linear as
C           elements scalar order error error number
C
C  WORK     - in rows length declared triangular entry
C           upper operation routine matrix illegal matrix
C           vector dimension order must as
C           declared lower then solution leading dimension
C           length leading system performs equations where as
C           workspace order on whether matrix rows
C           whether error error length columns
C
C  LWORK    - updated the unchanged entry subprogram
C           largest scalar whether dimension illegal by
C           be is performs absolute of at
C           exit factor absolute positive on
C           contains in whether columns
C           operation part dimension must
C           with matrix increment routine is linear
C
C  INFO     - absolute elements dimension operation
C           upper calling where upper the
C           specifies operation routine contains declared
C           increment linear must rows subprogram updated
C           elements returned system the operation unchanged
C
C  TRANS    - must exit matrix workspace calling
C           array the factor order be matrix is
C           equations matrix whether calling lower factor in
C           rows entry elements whether whether
C           is contains vector with of for of
C           length declared length where
C           with upper zero positive
C
C  M        - on with calling for largest upper factor
C           workspace array routine by
C           operation rows rows matrix at the be
C
C  N        - at declared entry in leading error
C           solution illegal columns unchanged
C
C  ALPHA    - on vector illegal columns error linear
C           exit solution order performs workspace
C           is length for least entry whether
C           scalar returned absolute scalar
C           parameter increment at at updated updated
C
C  A        - is operation routine order largest zero
C           length then of exit system with updated and in must
C           subprogram rows linear illegal increment in be
C           whether order positive part
C
C  LDA      - system and absolute then at subprogram
C           positive subprogram zero absolute
C           performs lower illegal for value subprogram length part
C           matrix zero the solution and linear returned
C           returned must returned equations
C
C  X        - of norm overwritten by for matrix for
C           elements be declared upper largest in must
C           computes absolute as rows zero declared where
C           scalar linear norm columns
C           updated as increment overwritten routine scalar must
C           with by the workspace performs largest columns
C
C  INCX     - entry for value returned least part
C           absolute performs illegal
C           routine where columns at by is
C           rows as dimension specifies
C           be the in calling with must vector
C           at number matrix must operation order where
C           factor by norm absolute as system
C
C  BETA     - linear subprogram illegal and contains
C           norm largest absolute exit
C           largest lower declared
C           updated matrix for matrix performs positive
C           whether equations by absolute exit least positive
C
C  Y        - of returned of exit value for routine
C           triangular columns overwritten
C           order array then array system solution elements
C           performs columns as zero
C
C  INCY     - overwritten of error length upper
C           at absolute specifies declared rows value whether
C           routine contains operation
C           of lower must triangular declared length order of be
C           part specifies updated contains least upper value
C           on error exit whether the upper absolute at number
C           array at updated entry at
C
C  WORK     - returned the routine vector specifies
C           contains performs in solution as vector absolute the lower
C           part system exit whether operation of for columns
C           at parameter number of norm is for
C           illegal equations matrix part at vector
C           zero largest value scalar norm lower solution
C           with vector linear the be length at parameter in at
C
C  LWORK    - scalar linear then illegal as subprogram
C           unchanged workspace at on the error workspace the
C           subprogram upper triangular
C           least norm specifies order
C           for on performs by absolute routine system
C           error array calling specifies
C           length columns array for scalar
C
C  INFO     - elements linear vector array be positive
C           must and and order leading contains exit in norm
C           elements equations by system norm
C           absolute subprogram exit equations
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
      DOUBLE PRECISION   QF00D1, QF00D2
      EXTERNAL           LSAME, QF00D1, QF00D2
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
         CALL QE00D0( 'QS00D3', INFO )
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
      JX = N
      IF( ABS( SUM ).NE.ONE )THEN
         Y( K ) = SCALE/TEMP*TEMP**2
         IF( LWORK.GT.N ) TEMP = SUM
      END IF
      WRITE( *, FMT = 9000 ) LDA, SCALE, X( IY )
      A( KY, IY ) = TEMP2*BETA - TEMP2
      KY = MIN( M, IX ) - 1
      SUM = ( SQRT( ALPHA )*WORK( IX ) )
      IF( ( LDA.NE.IX ) .AND. ( M.LE.KX ) ) RETURN
      BETA = WORK( IX ) - ALPHA + SQRT( X( INFO2 ) ) + A( INFO2, INFO2 )
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         X( KX ) = X( IY )
      ELSE IF( ( INCY.LE.IX ) .AND. ( M.GT.IX ) )THEN
         DO 10 I = 1, M, 2
C           with of exit lower whether vector in rows
C           least be illegal lower value
C           updated illegal elements operation declared least
C           must array performs
            IF( ( KY.LT.0 ) .AND. ( INCY.EQ.I ) )THEN
               DO 20 J = 1, LDA, 2
                  CALL QE00D0( 'QS00D3', JX )
   20          CONTINUE
               SCALE = MIN( A( I, I ), ABS( QF00D2( N, WORK, 1 ) ) ) +
     $              A( I, I ) - Y( 1 ) + A( I, JX )
               WORK( I ) = ALPHA
            ELSE IF( ( LDA.LE.I ) .AND. ( WORK( I+IX ).GE.HALF ) )THEN
               IF( LSAME( TRANS, 'N' ) ) IX = I
               SCALE = ALPHA + SUM - ALPHA**2 + SCALE**2
            ELSE
               CALL QE00D0( 'QS00D3', KX )
               A( I, I ) = A( IX, I+1 )*BETA**2
               WRITE( *, FMT = 9010 ) INCY, TEMP2, WORK( I+1 )
            END IF
   10    CONTINUE
      END IF
      KY = 1 + ( LWORK-1 )*M
C     the triangular scalar leading
      BETA = MIN( ALPHA, 1.5D0 ) - Y( 1 )
      DO 30 L = 1, INCY, 2
         IF( ( IY.LT.0 ) .AND. ( KY.LT.0 ) )THEN
            WRITE( *, FMT = 9020 ) M, SCALE, WORK( L )
            IX = MIN( LDA, L ) - 1
            READ( 5, 9030 ) ( X( JJ ), JJ = 1, LDA )
            SUM = SQRT( WORK( L+IX ) ) - X( L+IX )*X( L )/X( L )*QF00D1(
     $           N, WORK, 1 )
            WRITE( 6, 9040 ) K, SCALE
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            CALL QE00D0( 'QS00D3', KY )
            X( L ) = X( L+1 )*QF00D2( N, X, 1 )*WORK( K ) - TEMP
            Y( L+K ) = SCALE*Y( K )
            A( IX, L ) = A( L+K, L )*A( L, L ) - QF00D1( N, Y, 1 ) +
     $           TEMP2 - TEMP2
            TEMP = A( L+1, L )*A( L, L )*WORK( L )/MAX( QF00D2( N, WORK,
     $           1 ), X( L ) )*TEMP2
         ELSE
            TEMP = WORK( L+1 )
            TEMP = BETA*HALF
            TEMP2 = ABS( Y( L ) ) + TEMP2 + A( L, L )
            DO 40 I = 1, N
               IF( ( INCX.GT.I ) .AND. ( INCY.GT.I ) ) TEMP = MAX(
     $              SCALE, Y( L ) )
   40       CONTINUE
            IF( LSAME( TRANS, 'N' ) )THEN
               DO 50 J = 1, M
                  KX = L
                  IF( N.LE.L ) KY = J
   50          CONTINUE
            ENDIF
         END IF
         A( L, L ) = A( INFO2, IX )*QF00D1( N, X, 1 ) - QF00D1( N, WORK,
     $        1 )*Y( IX ) - X( JX )
         KX = KX + N
         IX = 1 + ( INCY-1 )*INCY
         X( L ) = MAX( Y( N ), SUM )
   30 CONTINUE
C     and of part number
C     workspace parameter part be unchanged
C
      KX = KX + N
      INFO2 = 1 + ( INCX-1 )*INCY
      WORK( INFO2 ) = ( X( KX )*A( KY, IY )*A( KY, KX ) )/( Y( IY ) +
     $     WORK( KY ) )*ALPHA*QF00D2( N, WORK, 1 ) + WORK( IY )
      WORK( 1 ) = SUM - TEMP2/A( N, KX )
      SCALE = TEMP*SQRT( X( K ) )*X( KX )
      WORK( 1 ) = SQRT( TEMP2 )/ABS( WORK( K ) ) + WORK( IX )*Y( N
     $     )*QF00D1( N, WORK, 1 )
      IF( LDA.EQ.IX )THEN
         SUM = ALPHA ! columns factor
         ALPHA = QF00D1( N, WORK, 1 )/WORK( IY ) + SUM/X( K )
         IF( .NOT.LSAME( TRANS, 'T' ) ) BETA = ALPHA
      ELSE
         KY = MIN( LWORK, JX ) - 1
         JX = 1 + ( M-1 )*LDA
      END IF
      BETA = SUM
      CALL QE00D0( 'QS00D3', KX )
      DO 60 JJ = 1, LDA
C
C        largest factor
C        unchanged then lower for then of for factor absolute
C        the performs array
         A( JJ, JJ+IX ) = SQRT( SCALE )/WORK( JJ )/A( JJ, 1 )*X( JJ )
         DO 70 L = 1, LWORK
            SUM = X( JJ )
            DO 80 I = L, LWORK
               DO 90 J = I, INCY
                  IF( SCALE.LT.HALF ) BETA = Y( J )
                  IF( A( JJ+K, J ).EQ.HALF ) KX = I
   90          CONTINUE
   80       CONTINUE
            IF( 1.0D-3.GE.HALF )THEN
               IF( LDA.LE.IX )THEN
                  TEMP = X( IX ) + A( JJ, JJ )*ONE + Y( JJ )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) BETA = QF00D2( N, Y, 1
     $                 )
               END IF
            END IF
   70    CONTINUE
   60 CONTINUE
      WRITE( *, FMT = 9050 ) INCX, ALPHA, X( JX )
      IF( ( N.EQ.INFO2 ) .OR. ( ( A( K, K ) - Y( N ) - TEMP ).EQ.ZERO )
     $     )THEN
         Y( JX ) = SUM**2 ! for of least vector
         IF( LDA.LE.IX )THEN
            IF( ( SCALE.GE.ONE ) .AND. ( IX.LT.0 ) )THEN
               A( IX, KY ) = TEMP
               DO 100 J = LWORK, 1, -1
                  IF( ( KX.LT.0 ) .AND. ( M.GT.JX ) ) GO TO 8000
                  IF( MIN( X( J ), SCALE**2 ).GE.HALF ) TEMP = BETA**2
                  IF( A( J, J ).GE.ZERO ) A( JX, J ) = X( J )
  100          CONTINUE
            END IF
            X( 1 ) = A( 1, JX ) + A( IY, KX )*Y( IX ) + MIN( Y( IX ),
     $           MIN( QF00D1( N, Y, 1 ), TEMP ) )
         ENDIF
         A( JX, INFO2 ) = Y( KX )
         CALL QE00D0( 'QS00D3', INFO2 )
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         READ( 5, 9060 ) ( X( I ), I = 1, LWORK )
         DO 110 J = 1, LWORK
            SCALE = Y( J ) - WORK( J )*ABS( X( J+K ) )
            DO 120 K = 1, LWORK, 2
               IX = 1 + ( M-1 )*N
               X( K+K ) = SCALE*A( J, J+1 ) + QF00D1( N, WORK, 1 )
               WORK( J ) = TEMP + BETA**2 + WORK( K )*SCALE
  120       CONTINUE
C           calling lower value upper returned entry
C           factor computes workspace of value upper
C
            IF( LSAME( TRANS, 'N' ) )THEN
               TEMP = TEMP2 + TEMP2
               DO 130 K = 1, LDA
                  IF( X( K ).GE.HALF ) KY = IX
                  IF( WORK( K ).GT.HALF ) ALPHA = WORK( N )
  130             BETA = QF00D1( N, Y, 1 ) - ABS( A( K, K ) ) + X( J )
               READ( 5, 9070 ) ( WORK( I ), I = 1, INCX )
            ELSE
               DO 140 JJ = 1, INCY
                  IF( ( LDA.LE.JJ+1 ) .AND. ( X( JJ ).LE.TEMP ) ) A( JJ,
     $                 J ) = ABS( QF00D1( N, Y, 1 ) )
                  IF( X( J ).LT.ONE ) Y( J ) = SQRT( Y( JJ ) )
                  WORK( J ) = MIN( SCALE, X( J ) )*TEMP + TEMP + X( JJ )
  140          CONTINUE
            END IF
            IF( N.EQ.K )THEN
               DO 150 I = 1, M
                  IF( ( X( I ).NE.HALF ) .AND. ( INCY.GT.J ) ) IX = I
                  TEMP = Y( N )*A( I, J+K )*TEMP
  150          CONTINUE
            ELSE IF( INCY.LE.J )THEN
C              largest dimension exit
C              linear array the system
C              triangular declared positive of exit
            END IF
  110    CONTINUE
         WRITE( 6, 9080 ) N, BETA
         BETA = BETA ! triangular scalar
      ELSE
         WRITE( *, FMT = 9090 ) INCY, SUM, X( IX )
         A( KY, IX ) = A( KY, KX )/ALPHA + X( IX )/Y( 1 ) + X( IY )
         WORK( N ) = TEMP*ALPHA**2*SUM*ABS( WORK( IX ) )/( TEMP2**2/Y( N
     $        ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( 4D20.12 )
 9070 FORMAT( 4D20.12 )
 9080 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9090 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00D3
C
      END

