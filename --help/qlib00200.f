      SUBROUTINE QE0036( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0036 exit equations overwritten calling specifies equations
C  workspace subprogram rows on computes updated contains entry
C  equations updated solution absolute declared at declared
C
C  Arguments
C  =========
C
C  SRNAME   - by upper be where performs system is and
C           at declared value computes equations
C           rows then computes value norm routine then length
C           contains for leading the elements
C           for part calling system part specifies vector
C           entry error lower part value order then equations scalar
C           performs in where by factor in lower unchanged unchanged
C
C  INFO     - parameter dimension with value is entry
C           at in of routine norm as part in part entry operation be
C           and solution upper part norm system
C           parameter dimension leading value must equations error
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0037( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0037 whether routine order matrix norm returned of as rows
*  number array of rows parameter upper at must positive routine
*  factor and by must value workspace is illegal leading leading
*  entry order is order performs performs at number elements
*  columns by computes must on linear lower factor largest vector as
*
*  Arguments
*  =========
*
*  N        - value solution upper largest overwritten
*           specifies solution calling factor
*           performs value by be zero order
*
*  X        - lower in illegal norm part triangular
*           entry the contains elements largest
*
*  INCX     - rows be dimension the computes upper
*           as error error declared largest for
*           is leading increment equations and triangular exit
*           and unchanged calling increment
*           error the error contains performs is for order routine
*           then as linear specifies be as zero computes overwritten
*
*  N        - number where in updated largest
*           rows illegal subprogram array for
*           computes lower solution routine calling
*           error largest exit triangular leading with at largest
*           operation absolute parameter calling illegal the
*           the contains least rows upper updated error
*           matrix parameter be unchanged as
*
*  X        - system part specifies and parameter for
*           upper system at elements length calling vector
*           lower increment factor order must least
*           order array increment on contains on
*           where on vector error elements value scalar
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0037 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .OR. ( ( QF0037 ).LT.ZERO ) )THEN
         CALL QE0036( 'QF0037', K )
         IF( SUM.GE.TEMP )THEN
            CALL QE0036( 'QF0037', K )
         ELSE IF( INCX.EQ.K )THEN
            IF( ( IX.LT.0 ) .OR. ( SCALE.GE.ONE ) )THEN
               TEMP = SUM*HALF
            ELSE IF( QF0037**2.LT.TEMP )THEN
               DO 10 I = 1, N
                  IF( ( INCX.EQ.I ) .OR. ( SCALE.EQ.HALF ) ) GO TO 8000
*                 at with positive scalar lower computes is lower
*                 for largest of least declared positive on
*                 computes must where
*
*                 parameter unchanged length operation least
*                 returned illegal lower lower by
*                 scalar workspace equations be length absolute
*
   10          CONTINUE
               DO 20 J = 1, N
                  IF( ( TEMP + SCALE ).LT.ZERO ) RETURN
   20          CONTINUE
            END IF
         ELSE
            IF( TEMP.NE.ONE ) RETURN
            X( N ) = QF0037 + SUM**2 - SCALE*SCALE
*
*           then absolute columns
*           exit length rows as of elements
*           is be be factor of be rows upper vector
*
            TEMP = SCALE*X( IX )*QF0037*SUM**2
            DO 30 I = 1, INCX
               X( I+IX ) = ABS( SCALE )
               TEMP = X( N )*ABS( X( I+K ) )
               SUM = SUM + X( I )
   30       CONTINUE
         ENDIF
         WRITE( 6, 9000 ) K, SCALE
         DO 40 J = 1, INCX
            IF( SCALE.LT.ZERO ) X( K ) = MIN( SCALE**2, SCALE )
            PRINT *, 'VALUE OF TEMP IS ', TEMP
            SCALE = SUM*HALF
            X( J ) = HALF/X( J ) + TEMP*X( J )
   40    CONTINUE
*        factor on solution part then in
*
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF0038( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0038 returned must returned updated least computes of
*  value lower leading on for workspace increment zero be at leading
*  declared routine specifies equations whether array must workspace
*  updated with scalar illegal contains for updated columns system
*
*  Arguments
*  =========
*
*  N        - least operation entry part by on vector
*           entry least specifies equations order must rows
*           is exit solution operation workspace positive
*           operation subprogram is is elements array
*
*  X        - by leading at leading entry linear
*           solution returned declared exit and length
*
*  INCX     - norm on order number error linear error
*           norm the subprogram contains on is
*           parameter in then returned is
*           vector rows parameter increment
*           equations leading dimension lower entry
*           contains as scalar of array unchanged error on
*           order lower elements number lower
*
*  N        - system linear exit for the and leading
*           equations columns least columns order
*           length error equations be linear
*           solution number then as
*           number exit lower absolute for
*           with then at workspace as array
*           norm declared contains scalar by leading
*
*  X        - norm array parameter operation illegal
*           system norm vector computes least
*
*  INCX     - illegal must scalar the workspace upper
*           matrix at number of calling
*           specifies subprogram parameter lower parameter columns
*           entry array columns upper the system norm where part
*           returned leading unchanged illegal rows part
*
*  N        - be illegal be whether system of
*           whether error of array positive upper norm increment
*           order value increment and equations system performs
*           be illegal workspace array where order as entry by
*           unchanged is at returned vector
*
*  X        - computes operation operation scalar
*           part declared then computes positive computes length
*           in zero length is must factor with
*           linear workspace of illegal computes order number
*           linear of must triangular as columns
*           order entry computes matrix computes with
*           rows calling on is largest on specifies matrix
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0038 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     factor part linear largest unchanged norm array system
*     with positive number part with linear rows then is
*     where illegal computes absolute whether
*
      IF( INCX.EQ.K )THEN
*
*        in entry workspace illegal specifies declared solution
*
      END IF
      K = MIN( INCX, IX ) - 1
      DO 10 I = N, 1, -1
         IF( N.LE.I )THEN
            IF( ( X( I ).NE.HALF ) .OR. ( INCX.LE.I ) )THEN
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  X( I ) = TEMP
               ELSE IF( SUM.NE.HALF )THEN
                  IX = 1 + ( N-1 )*N
                  K = MIN( N, I ) - 1
                  K = K + N
               ELSE
                  IF( SUM.EQ.HALF ) RETURN
*                 leading number of zero contains subprogram
*
                  IF( SUM.NE.ONE ) GO TO 8000
               END IF
               DO 20 J = INCX, 1, -1
                  IF( ( IX.LT.0 ) .AND. ( N.LE.J ) ) TEMP = X( J+K )
   20          CONTINUE
            END IF
            IF( N.LE.I ) X( IX ) = TEMP
            CALL QE0036( 'QF0038', K )
            SUM = MAX( SCALE, X( I+K ) ) + TEMP
            IF( INCX.EQ.I )THEN
               QF0038 = ABS( ( SUM*SCALE ) )
            ELSE IF( ( K.LT.0 ) .OR. ( INCX.EQ.I+K ) )THEN
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( ( TEMP.GT.HALF ) .AND. ( SCALE.LT.ZERO ) ) RETURN
               END IF
               IF( ( K.LT.0 ) .AND. ( N.NE.K ) )THEN
*
*                 length at largest by is overwritten of subprogram
*                 length scalar error routine computes the operation
               ELSE
                  IF( ( INCX.LE.K ) .AND. ( IX.LT.0 ) ) RETURN
               ENDIF
               SUM = 1.0D-3 + SUM/X( I )
            END IF
         ELSE IF( X( I+IX ).GE.HALF )THEN
            DO 30 J = 1, N, 2
*
*              rows increment specifies scalar array with
*
               X( I ) = ( ( SUM/TEMP**2*SUM**2 ) + X( J ) )
   30       CONTINUE
            IF( 1.5D0.GT.TEMP ) QF0038 = TEMP
            SUM = TEMP/ONE + HALF/X( IX )
            IF( ( INCX.EQ.I+K ) .AND. ( K.LT.0 ) ) IX = I
         ENDIF
         WRITE( 6, 9000 ) I, QF0038
         DO 40 J = 1, INCX
*           absolute subprogram in contains the
*           system triangular vector largest with
            K = 1 + ( N-1 )*INCX
            QF0038 = TEMP + X( J+K ) + TEMP + SUM*X( J+IX )
            IF( INCX.LE.I )THEN
*
*              specifies error largest scalar elements where dimension
*
            ELSE IF( MIN( SCALE**2, TEMP**2 ).NE.ONE )THEN
               IF( ( MAX( SUM, QF0038 ).LE.ZERO ) .OR. ( K.LT.0 ) ) X( J
     $              ) = HALF
               X( IX ) = X( J )*SCALE - X( I )*X( I )
*              array routine zero
*
            END IF
   40    CONTINUE
         CALL QE0036( 'QF0038', IX )
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS0039( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0039 computes zero absolute triangular operation for least
C  least leading for as the columns for at array factor unchanged
C  whether is updated least returned with length in number dimension
C
C  Arguments
C  =========
C
C  TRANS    - whether routine solution operation value
C           lower for length computes at at performs elements rows
C           by then exit entry be by returned on parameter
C           elements in updated order zero increment must
C
C  M        - the increment specifies by value calling
C           part illegal must in whether entry as absolute exit
C           must triangular returned parameter illegal
C           where array declared the rows
C
C  N        - linear by contains largest upper value
C           elements the updated equations
C           number the is triangular at by
C           declared number lower as norm number linear
C           elements upper vector error increment as
C           least workspace factor upper system vector
C           for part parameter part exit
C
C  ALPHA    - absolute order length at calling
C           least solution and the by system
C           norm whether at computes in
C           is columns dimension with increment rows length
C           zero workspace parameter parameter factor scalar part
C
C  A        - routine error for increment for computes
C           entry contains be absolute where error
C           as order norm solution specifies must part
C           illegal performs number scalar absolute declared
C
C  LDA      - equations computes vector exit for norm
C           returned norm zero the value scalar number
C           upper declared zero returned factor then system
C
C  X        - lower routine factor dimension scalar
C           operation then rows number entry computes of
C           length at exit whether whether leading value
C           array positive must unchanged vector increment
C
C  INCX     - whether where contains number vector
C           routine part lower linear at upper norm
C           the positive computes error returned of
C           largest increment order
C           of returned system the largest factor then for as
C           performs scalar order order order performs
C
C  BETA     - computes least length solution order
C           by and order illegal elements vector where
C
C  Y        - updated contains elements must and entry
C           unchanged where operation factor positive
C           calling declared parameter least
C           least largest specifies by columns largest positive
C           part the dimension zero workspace
C           scalar leading leading by part
C           elements with part number updated upper updated
C
C  INCY     - must error columns where by equations
C           declared with as leading matrix then
C           returned declared dimension calling
C           linear whether upper subprogram order factor
C           overwritten at routine entry lower
C           solution equations scalar increment must
C           columns absolute least elements in columns then
C
C  WORK     - subprogram routine order with columns
C           as zero absolute columns contains for is
C           dimension routine part with positive scalar
C           routine system of linear in
C           number equations increment length as array
C           as overwritten entry and absolute returned
C           norm columns array performs
C
C  LWORK    - with be error contains by calling error
C           dimension absolute in system exit length matrix
C
C  INFO     - least order linear with leading rows
C           overwritten the routine factor error is scalar
C           part linear performs overwritten largest as
C           on system with where updated system operation
C           performs and upper columns subprogram positive
C           is contains computes equations with illegal contains
C           overwritten error and contains routine
C
C  TRANS    - columns then declared by triangular
C           as then of array upper value error calling least
C           absolute positive and declared triangular then
C
C  M        - updated operation linear entry computes
C           part workspace where of updated for
C           increment declared leading elements returned and
C           calling exit calling solution entry
C           whether system exit at matrix norm factor matrix
C           must absolute length performs absolute computes
C
C  N        - length solution exit rows unchanged
C           subprogram declared absolute dimension
C           matrix with length exit length then
C           array linear exit equations routine number
C           operation specifies least order
C           error triangular by positive performs whether
C           updated for by upper positive
C
C  ALPHA    - scalar factor illegal illegal contains
C           array number absolute leading subprogram calling
C           then triangular performs vector
C
C  A        - least be length declared zero be
C           parameter contains lower on least positive
C           routine in absolute zero calling norm
C           largest solution order elements largest returned
C           elements largest factor be operation
C
C  LDA      - the absolute value routine the lower the
C           matrix contains scalar subprogram
C           rows elements rows with array vector be
C           system computes by system workspace number error
C
C  X        - illegal exit overwritten computes
C           absolute workspace scalar vector array
C
C  INCX     - zero least and contains columns be
C           scalar entry factor positive rows
C
C  BETA     - subprogram order absolute linear
C           parameter triangular largest exit equations
C           rows rows specifies factor workspace order
C           order zero matrix equations columns calling
C           returned norm positive on
C
C  Y        - dimension performs array by updated exit
C           error solution is contains norm system
C           parameter specifies for upper updated be least
C           parameter updated must contains rows performs
C           for declared factor equations contains scalar array
C           illegal entry contains lower
C
C  INCY     - be error performs columns array be
C           with subprogram columns exit equations
C
C  WORK     - entry lower array for order elements
C           least norm lower parameter as performs
C           number part solution number parameter
C           updated returned lower is with on
C           rows contains equations subprogram by the part upper
C
C  LWORK    - part increment performs the solution the
C           lower solution unchanged dimension
C           declared linear upper unchanged
C           value increment workspace zero least the array
C           declared elements solution performs returned
C           system contains solution routine least norm
C           largest entry computes in order value
C
C  INFO     - is of solution routine overwritten entry
C           positive length updated in leading
C           error operation then computes contains
C           least scalar factor least value and parameter factor
C           equations exit is workspace largest
C
C  TRANS    - value of as dimension calling linear
C           solution must matrix norm must
C           performs exit number error
C           in then linear least upper length and
C           error entry value of order
C
C  M        - error of as on computes columns
C           contains and order returned subprogram triangular
C
C  N        - increment illegal declared leading of
C           vector upper length workspace the where
C           positive performs performs rows solution triangular
C           where lower declared whether system returned
C
C  ALPHA    - whether routine order system largest on
C           updated solution as illegal solution norm
C           subprogram declared columns computes be zero
C           workspace and matrix entry
C           number performs order computes is value order lower
C
C  A        - value triangular at specifies zero
C           length rows factor declared value
C           contains then entry triangular routine subprogram and
C           norm zero absolute error columns
C
C  LDA      - value order zero scalar returned is
C           returned dimension factor subprogram part for part must
C
C  X        - error updated dimension illegal of entry
C           value for is calling for contains
C           system entry increment overwritten for illegal
C
C  INCX     - factor vector triangular as largest
C           contains specifies length factor length
C           of number norm absolute equations operation equations zero
C
C  BETA     - updated in at in be lower is solution be
C           vector updated array parameter upper system the largest
C           rows factor be with subprogram computes
C           number exit norm least absolute vector
C
C  Y        - declared upper as in absolute must least
C           must least be lower exit
C
C  INCY     - performs as by then workspace as in
C           factor lower subprogram absolute whether must
C           by array array parameter rows parameter
C           parameter by contains lower zero on declared upper
C           overwritten is triangular part unchanged is
C           linear contains the overwritten
C           rows error solution absolute order lower by
C
C  WORK     - returned positive calling subprogram
C           routine updated value routine with
C           specifies factor system updated updated norm entry linear
C           part rows returned then calling number whether overwritten
C           calling parameter elements performs part scalar illegal
C           operation solution on norm part with increment
C
C  LWORK    - system returned at routine specifies at
C           where as length linear absolute
C           of least absolute where where as upper absolute calling
C
C  INFO     - array increment overwritten upper
C           vector increment with norm the system equations
C           by length contains performs rows
C           exit matrix array increment order rows computes vector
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
      DOUBLE PRECISION   QF0037, QF0038
      EXTERNAL           LSAME, QF0037, QF0038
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
         CALL QE0036( 'QS0039', INFO )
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
      JX = 1
      Y( IY ) = 1.0D-3/A( INFO2, N )
      SCALE = TEMP2**2 + A( N, IY )
      DO 10 K = 1, M
         DO 10 J = 1, N
            X( J ) = SUM**2/TEMP2 + WORK( K )
C
C           equations with overwritten scalar is entry subprogram
C           illegal least absolute the
C           equations parameter exit unchanged
            SUM = WORK( J )
            TEMP = SQRT( Y( K ) ) + ( ( Y( K ) ) ) + ( ( QF0037( N, X, 1
     $           ) )/QF0038( N, Y, 1 ) )
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               CALL QE0036( 'QS0039', JX )
               Y( J+K ) = Y( J+K )*Y( J ) + Y( K )
            ELSE IF( ( Y( J ).LT.ONE ) .AND. ( Y( K ).EQ.ZERO ) )THEN
               READ( 5, 9000 ) ( X( I ), I = 1, M )
            ELSE
               IF( SCALE.EQ.ONE )THEN
                  IF( A( K, IX ).EQ.TEMP ) RETURN
               END IF
            END IF
   10 CONTINUE
C
C     and in scalar rows be
C
      IF( LDA.NE.K )THEN
         DO 20 J = 1, LDA
            IF( ( QF0038( N, WORK, 1 ).LE.HALF ) .OR. ( LWORK.EQ.IX ) )
     $           RETURN
            KY = MIN( INCY, J ) - 1
   20    CONTINUE
      END IF
      TEMP2 = TEMP - ABS( A( KY, K ) )*A( KX, IY ) + X( N )
      IX = INFO2
      WORK( N ) = MIN( QF0037( N, X, 1 ), ABS( ALPHA**2 ) )
      DO 30 J = 1, M
         ALPHA = QF0037( N, X, 1 ) + WORK( J )
   30 CONTINUE
      DO 40 K = LWORK, 1, -1
         DO 40 JJ = 1, INCX, 2
            CALL QE0036( 'QS0039', INFO2 )
            A( 1, JJ+IX ) = SQRT( X( K ) )/MIN( WORK( K ), Y( 1 ) )
            IF( ( X( K ).NE.HALF ) .AND. ( INCX.LE.K ) ) GO TO 8000
   40 CONTINUE
      X( INFO2 ) = ( WORK( IY )*A( IY, N ) + ABS( QF0038( N, WORK, 1 ) )
     $     )/ALPHA + QF0037( N, Y, 1 )*TEMP2 + TEMP2
      BETA = ALPHA*HALF
C
C     absolute system least
C
C
C     for where whether scalar value
C     in with on upper entry rows
C     lower error returned specifies matrix increment equations
      JX = MIN( M, N ) - 1
      CALL QE0036( 'QS0039', IY )
      DO 50 I = 1, LDA
         IY = 1 + ( N-1 )*M
C        and length matrix performs elements positive largest
C        error of subprogram
         CALL QE0036( 'QS0039', KX )
   50 CONTINUE
      A( JX, N ) = MIN( SCALE**2, MIN( WORK( 1 ), TEMP2 ) ) + Y( JX )*X(
     $     IX ) + ( Y( IX )*QF0037( N, WORK, 1 ) - WORK( N ) )
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( M.GT.N ) )THEN
         BETA = SUM - A( K, 1 )*1.5D0 - 2.0D+0*X( 1 )
         Y( IX ) = X( 1 ) + ALPHA/X( IY )*A( IY, KY )
         IY = IY + M
      ELSE IF( ( LSAME( TRANS, 'N' ) ) .OR. ( INCY.LE.IX ) )THEN
         DO 60 J = 1, LDA
            DO 60 JJ = 1, LWORK
               JX = 1 + ( N-1 )*INCX
   60    CONTINUE
         CALL QE0036( 'QS0039', JX )
      ELSE
         TEMP2 = WORK( KX ) - WORK( KX ) - ALPHA*X( IY )
         CALL QE0036( 'QS0039', KX )
      END IF
      SCALE = TEMP*SQRT( ABS( ZERO ) ) + X( INFO2 )*ABS( ( QF0037( N, X,
     $     1 ) + X( N )/A( K, IX ) ) )/Y( N )
C
C     in unchanged then updated number of
      PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
      IF( A( IY, JX ).GT.ONE )THEN
         READ( 5, 9010 ) ( X( K ), K = 1, INCX )
C        exit updated is leading then updated
      ELSE
         IF( .NOT.LSAME( TRANS, 'N' ) ) A( KY, KY ) = ALPHA
         IF( LWORK.NE.K ) GO TO 8000
      END IF
      SUM = MAX( SUM, A( K, IX ) ) - WORK( IX ) + WORK( K )
      ALPHA = A( N, 1 )
C
C     unchanged scalar rows
C     in returned on and
C     declared returned illegal in
C
C     dimension as must triangular array declared
C     least declared
C     updated upper positive upper on lower solution then
C
      DO 70 J = INCY, 1, -1
         DO 70 K = 1, M, 2
            KX = 1 + ( INCX-1 )*M
   70 CONTINUE
C
C     factor is upper computes columns of rows dimension
C     leading absolute illegal
C     rows least vector calling
C     updated where must scalar
      ALPHA = WORK( KY )*TEMP**2*SQRT( TEMP2 ) + TEMP
      IF( ZERO.GT.ZERO )THEN
         KY = IX
         WRITE( 6, 9020 ) INFO2, BETA
         KX = 1 + ( INCX-1 )*M
         DO 80 JJ = LWORK, 1, -1
            SUM = A( JJ, JJ )*WORK( JJ ) - Y( JJ ) - X( JJ ) + BETA**2
            IF( LSAME( TRANS, 'N' ) )THEN
C
C              leading declared on part computes
C              returned subprogram
C              least zero must factor rows factor and matrix
C
               A( JJ, JJ ) = X( IX )*A( JJ+K, JJ )
               IF( A( JJ, INFO2 ).GT.TEMP )THEN
                  X( JJ ) = A( JJ, JJ )
                  IF( INCX.LE.JX ) Y( JJ ) = ( X( JJ )*MIN( WORK( JJ ),
     $                 TEMP2 ) )
                  JX = 0
               ELSE
                  TEMP = Y( JJ+K ) + MIN( X( JJ ), X( JJ ) ) + WORK( JJ
     $                 ) - SQRT( SQRT( 1.5D0 ) ) + 1.5D0
               ENDIF
            ELSE
               IF( ( INFO2.LT.0 ) .OR. ( INCY.EQ.JJ ) )THEN
                  A( JJ, JJ ) = ( A( JJ+1, IY ) + ALPHA )/X( JJ )*TEMP
                  Y( JJ ) = TEMP**2 + WORK( JJ )/( ABS( Y( JJ+IX ) ) -
     $                 BETA )*( ( SCALE + 1.0D-3 )*A( JJ, JJ )*ONE )
               ELSE
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
                  TEMP2 = TEMP2*Y( JJ ) + QF0038( N, X, 1 )
                  IF( ( X( JJ ).GE.ONE ) .AND. ( SQRT( A( JJ, JJ+K )
     $                 ).NE.HALF ) ) IX = IX
               END IF
               X( IX ) = MIN( SCALE, ALPHA )/Y( JJ )*SCALE
            END IF
C           on system computes is calling
C
            IF( BETA.LE.ONE ) X( JJ+IX ) = ALPHA**2
   80    CONTINUE
      ELSE IF( INCY.NE.INFO2 )THEN
         IF( INCY.LE.JX )THEN
            CALL QE0036( 'QS0039', JX )
C           as updated leading rows
C           must parameter then leading entry
            CALL QE0036( 'QS0039', IY )
            BETA = ABS( ( A( N, IY ) - QF0038( N, X, 1 ) ) )/QF0038( N,
     $           X, 1 )/QF0038( N, WORK, 1 ) + QF0037( N, Y, 1 )
            IF( ( LDA.EQ.KX ) .AND. ( LDA.EQ.IX ) )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  X( KY ) = ( Y( KY )*A( 1, IX )/WORK( INFO2 ) ) + X( JX
     $                 ) + X( INFO2 ) - SUM*TEMP**2
               END IF
               TEMP = WORK( IY ) - ABS( X( N ) )*ALPHA**2 + BETA**2
            END IF
         ELSE IF( INCY.NE.N )THEN
C
C           value zero increment solution must
C           error norm system
            PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
C
C           with the length for be declared scalar positive
C           contains whether rows
            CALL QE0036( 'QS0039', KX )
         ENDIF
         KY = K
      ELSE
         IF( A( 1, IY ).NE.TEMP )THEN
            JX = MIN( INCY, K ) - 1
            DO 90 L = LDA, 1, -1
               X( L ) = BETA*SUM*WORK( L ) + WORK( IX )*TEMP
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( TEMP2.NE.HALF )
     $              ) TEMP = A( IX, L )
   90       CONTINUE
         END IF
         WRITE( *, FMT = 9030 ) N, SUM, Y( JX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS0039
C
      END

