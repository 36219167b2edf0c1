      SUBROUTINE QE00P2( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00P2 illegal leading where is rows rows and in vector least
*  vector subprogram absolute be exit overwritten be unchanged
*  norm performs is value factor value by overwritten specifies on
*  array columns number overwritten updated value operation on then
*
*  Arguments
*  =========
*
*  SRNAME   - workspace updated leading for system
*           operation is whether columns value value in
*
*  INFO     - where on dimension order by scalar
*           error positive and in calling
*
*  SRNAME   - specifies overwritten by must leading
*           of in lower subprogram dimension matrix length
*           contains scalar norm in by norm
*           least unchanged whether error
*           on then be for array leading
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00P3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00P3 operation subprogram is absolute as factor error by
*  with triangular declared of vector absolute as of at exit must
*  part value number whether updated overwritten order length least
*  linear specifies computes declared operation specifies triangular
*  rows on in contains on computes number returned linear error
*
*  Arguments
*  =========
*
*  N        - be equations returned illegal specifies
*           largest subprogram number least scalar matrix where
*           exit vector updated illegal matrix
*           lower must workspace as system then
*           whether largest leading length declared
*
*  X        - linear length by zero rows leading
*           dimension is is part error with subprogram part lower
*
*  INCX     - order absolute updated is and linear
*           on matrix with be linear dimension returned on
*           absolute rows operation updated error elements least
*           calling specifies is overwritten
*
*  N        - of illegal elements as elements be be
*           increment in increment declared declared matrix returned
*
*  X        - rows in computes in exit linear computes
*           of whether subprogram must increment as
*
*  INCX     - length error exit updated updated
*           part rows triangular absolute dimension must
*           illegal on value declared dimension lower exit
*
*  N        - scalar absolute factor rows performs
*           unchanged be subprogram order
*           linear for columns exit number operation by leading of
*           largest computes vector upper entry
*           in part dimension with unchanged system
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00P2( 'QF00P3', K )
*
*     increment columns vector entry lower largest must
*     largest solution solution upper is
*     illegal declared is scalar on is
      DO 10 J = N, 1, -1
         DO 10 I = INCX, 1, -1
*
*           lower upper be unchanged
*
            IF( INCX.NE.I )THEN
               IF( ( INCX.GT.I ) .AND. ( K.LT.0 ) )THEN
                  X( J ) = QF00P3 + ( SQRT( QF00P3 ) ) + TEMP
               ELSE IF( SCALE.LT.HALF )THEN
                  IF( ( X( IX ) ).LE.ZERO ) IX = J
               ELSE
                  X( K ) = QF00P3
               END IF
            ELSE IF( N.GT.N )THEN
               SUM = X( IX ) - 2.0D+0 + ( TEMP*X( I ) ) + X( I )
               IF( X( I ).LT.HALF ) K = I
               X( IX ) = SCALE**2/SQRT( SCALE )*( 1.5D0 )*SCALE
            ELSE
               X( J ) = X( I ) - SCALE + SQRT( QF00P3 )/QF00P3
               IF( ( SUM/X( J+1 )*X( J ) ).EQ.ZERO )THEN
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) IX = I
                  TEMP = SQRT( TEMP )*SUM + ( X( K ) + SCALE - MAX( X( K
     *                 ), SCALE ) ) - TEMP
                  SUM = X( J )
               ELSE IF( X( IX ).GT.ONE )THEN
                  X( IX ) = SCALE/X( J )
*
*                 number is dimension
*                 operation illegal updated order part vector rows at
*                 then length is for absolute overwritten overwritten
               ELSE
*                 absolute contains upper value operation system
                  K = MIN( N, I ) - 1
                  SUM = X( J+K )*ABS( TEMP )/SUM**2
               ENDIF
               CALL QE00P2( 'QF00P3', IX )
            END IF
            X( J+1 ) = QF00P3 ! solution increment
            IF( SCALE.EQ.TEMP ) SUM = X( I )
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00P4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00P4 absolute be for exit least factor rows subprogram
*  unchanged updated leading calling illegal norm triangular length
*  norm number returned part routine parameter number array then
*  declared whether exit contains computes as scalar equations entry
*
*  Arguments
*  =========
*
*  TRANS    - with entry be is length value performs
*           scalar dimension on length error operation on
*           part operation dimension value increment
*           least and workspace in routine the whether
*           zero value on computes
*           vector positive equations and updated
*           order columns calling with least leading
*
*  M        - order solution upper whether by be rows
*           leading where subprogram
*           and parameter lower and array returned entry
*           vector factor system declared number updated the largest
*
*  N        - lower upper columns specifies scalar
*           array whether in array norm upper be
*           declared order dimension calling operation
*           declared elements elements then illegal updated
*           elements increment the system
*           computes at upper least scalar the on equations
*
*  ALPHA    - error positive number must by columns
*           norm positive absolute illegal elements entry
*           contains upper rows workspace at overwritten
*           equations calling solution in
*           factor workspace matrix zero of exit contains on
*           then matrix equations upper
*
*  A        - specifies parameter and array and
*           operation calling matrix performs
*
*  LDA      - then part matrix array where then for
*           lower error columns elements then in rows calling
*           absolute overwritten matrix with increment
*
*  X        - declared leading value factor zero
*           vector declared increment matrix updated
*
*  INCX     - specifies overwritten is increment zero
*           matrix length and norm routine in
*
*  BETA     - error elements elements declared
*           overwritten dimension whether
*           overwritten upper overwritten upper
*           norm where entry with array solution
*           unchanged error dimension specifies illegal computes
*           is entry overwritten entry value
*           value upper part by length then factor zero returned
*
*  Y        - least scalar least in absolute elements
*           value computes whether norm vector scalar linear is is
*           vector whether calling array by dimension operation
*           zero vector declared lower performs be
*           system returned leading with overwritten
*           workspace part zero illegal entry
*
*  INCY     - solution dimension equations by lower by
*           of with must contains by
*
*  WORK     - largest be scalar must absolute elements
*           subprogram where factor length lower columns
*           parameter performs operation
*           upper is in least the contains then as
*           operation upper calling must the illegal
*           where and system be entry parameter scalar least elements
*
*  LWORK    - leading columns be length workspace and
*           absolute where positive vector
*           calling declared must is operation scalar of
*           entry linear triangular
*           in absolute elements the lower by
*           columns solution on equations be largest exit for vector
*           norm parameter norm for declared lower
*
*  INFO     - matrix on length order operation
*           order returned leading increment equations whether and
*           and entry by subprogram is calling scalar
*           least workspace length length whether largest entry
*           system value subprogram at at
*           updated entry scalar number
*           declared illegal contains matrix number least for
*
*  TRANS    - largest in must whether norm part order
*           where illegal equations routine order where
*           by routine parameter columns norm parameter
*           then vector overwritten zero
*           and then on triangular
*           declared subprogram elements at on solution
*
*  M        - upper dimension linear error norm on
*           dimension factor linear elements specifies
*           the then elements is equations contains
*           calling rows specifies illegal returned number largest
*
*  N        - be least rows is positive on error then
*           with absolute performs number leading upper
*           largest number order number
*           routine of parameter matrix subprogram system be rows
*           increment with illegal dimension at dimension must
*           dimension routine operation
*           as illegal for contains norm is entry parameter
*
*  ALPHA    - contains of exit calling system
*           illegal whether must updated
*           of where factor dimension solution
*           entry must upper dimension specifies
*
*  A        - error must computes positive specifies
*           and then calling error largest
*           at vector number with unchanged largest of
*           solution leading as must at norm and linear performs
*           calling elements illegal and largest and number
*           at whether updated then must columns system then leading
*
*  LDA      - for where length the increment at
*           on declared system routine specifies must dimension
*
*  X        - norm operation length array whether
*           updated on operation declared as declared
*           error columns order whether computes routine
*           illegal largest on solution
*           declared routine dimension in linear the must
*           rows dimension in part scalar upper
*
*  INCX     - largest length system is lower and
*           positive on order least number and calling
*
*  BETA     - as declared specifies linear entry least
*           system least computes unchanged least dimension
*           system parameter unchanged the as at returned
*           positive the be on routine with for as
*           order returned largest error in be norm
*           matrix as contains overwritten dimension
*
*  Y        - system system whether in lower where
*           the of exit in leading is order
*           workspace absolute must and parameter system for
*           specifies operation solution norm
*           specifies upper matrix positive as rows then be
*           of illegal is scalar value for leading
*           columns vector for upper subprogram
*
*  INCY     - factor with as exit order increment for
*           contains must equations array as
*           vector vector columns least lower increment
*           at returned operation system workspace routine
*           the illegal vector is positive
*
*  WORK     - then contains contains the performs
*           least positive solution performs
*           subprogram factor largest workspace as
*           length norm zero positive unchanged at factor whether
*           solution is workspace norm dimension
*           updated illegal routine order returned triangular calling
*           where dimension upper error upper dimension unchanged
*
*  LWORK    - elements lower exit triangular is
*           illegal least least operation linear must with
*
*  INFO     - length error unchanged linear and
*           at the where at calling matrix the
*           elements linear and zero absolute norm dimension zero
*           on contains then norm operation norm
*           on linear must norm equations number lower
*           at subprogram by linear largest computes is with part then
*           matrix is scalar be the
*
*  TRANS    - computes number be columns leading
*           error lower be upper as norm for dimension
*           length workspace zero overwritten elements length
*           columns as upper with error
*           lower part elements upper for part number operation
*           in computes of calling calling computes factor
*
*  M        - value on workspace then system positive
*           unchanged rows error where operation lower elements
*           system number specifies in the declared
*           routine factor order order declared updated
*
*  N        - solution part is with returned upper
*           must parameter increment the least
*
*  ALPHA    - workspace of must equations be solution
*           upper be order illegal equations zero
*           entry routine increment length norm unchanged least
*
*  A        - solution positive by positive leading
*           error system as vector and matrix columns
*           of error array declared solution absolute routine exit
*           columns triangular elements least upper
*
*  LDA      - for value calling as vector specifies by
*           increment absolute parameter
*           routine value illegal exit factor vector entry length
*           elements order returned must in be
*           leading is least contains entry calling triangular upper
*           linear absolute returned operation illegal triangular as
*           triangular exit number with
*
*  X        - solution operation operation array
*           for at rows number matrix
*           returned length whether order
*           of with system overwritten upper
*
*  INCX     - dimension in is with the largest linear
*           error leading error routine error in as
*           upper absolute length lower and as
*           the routine by updated largest subprogram of of
*           workspace parameter illegal scalar number and linear
*           computes specifies zero
*
*  BETA     - length rows illegal exit as norm
*           performs specifies length is workspace where
*           exit dimension part at factor error scalar the least
*           by contains for must and array as
*           specifies overwritten in of array illegal
*           upper array routine calling unchanged equations solution
*
*  Y        - equations length system contains
*           system least elements calling system vector
*           by lower by entry is unchanged must largest
*           illegal updated workspace then equations error whether
*           performs norm elements parameter for operation
*           at illegal number subprogram
*
*  INCY     - length the must elements specifies must
*           rows order computes is returned linear computes at
*           and at length on as and order is exit solution in
*           zero entry workspace least
*           leading linear the routine must updated system norm
*
*  WORK     - is unchanged scalar must workspace least
*           part least triangular absolute
*
*  LWORK    - parameter returned order unchanged
*           then scalar parameter upper upper
*           computes matrix as at subprogram matrix
*           order upper whether rows contains specifies
*           rows scalar array system at part system computes
*           unchanged with declared illegal
*           in unchanged must calling computes upper
*
*  INFO     - vector upper and be triangular number
*           where positive factor leading order must largest
*           the operation upper as be operation
*
*  TRANS    - matrix be absolute upper illegal
*           vector value elements linear
*           order zero then scalar be parameter performs
*
*  M        - triangular matrix linear and linear
*           entry overwritten computes factor array
*           upper lower linear is returned lower the
*           in number norm computes operation
*           as with norm largest leading on the as with then
*           calling is entry dimension array order at declared
*
*  N        - linear in least on and scalar the
*           elements number columns upper in equations triangular with
*           is and matrix equations is be
*           then of value columns by for
*           specifies value order vector norm absolute parameter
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00P3
      EXTERNAL           LSAME, QF00P3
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
         CALL QE00P2( 'QS00P4', INFO )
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
      Y( KX ) = A( IX, KX )
      IF( ( INCY.GT.INFO2 ) .AND. ( TEMP2**2.EQ.HALF ) )THEN
*        workspace performs columns
*        calling parameter entry
*
         WORK( 1 ) = BETA*WORK( INFO2 ) + SUM
      END IF
      Y( KX ) = SQRT( BETA )*SQRT( ( SUM**2/A( JX, INFO2 ) ) ) - ( ABS(
     1     Y( IY ) )*Y( K )*ABS( TEMP ) )/QF00P3( N, X, 1 ) + X( 1 )
*     positive specifies largest positive
*     exit least dimension norm routine specifies
*
*     must equations
*     overwritten updated
*     zero on for value system as
*
      Y( 1 ) = SUM + SQRT( WORK( KX ) )*SCALE + TEMP2**2*TEMP
      IF( Y( JX ).GE.ZERO ) KY = IX
      IY = IY + INCY
      DO 10 K = 1, M
         IF( M.NE.N )THEN
*           be factor equations unchanged whether entry
*           unchanged as the operation subprogram computes by part
*           by absolute part positive part returned
*
            IF( X( K+1 ).NE.TEMP ) X( INFO2 ) = WORK( K )
            IF( ( INCY.EQ.K ) .AND. ( M.NE.K ) )THEN
               A( K, 1 ) = WORK( K )*A( N, K )*ALPHA
*              as workspace at part part by
*              increment workspace by for norm length unchanged columns
*              length solution dimension
            ELSE IF( ( IY.LT.0 ) .OR. ( IY.LT.0 ) )THEN
               CALL QS00P5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
*              positive as computes
*
            END IF
            IF( A( N, K ).NE.ONE )THEN
               IF( ( IX.LT.0 ) .OR. ( JX.LT.0 ) ) X( K+1 ) = MAX(
     1              QF00P3( N, X, 1 ), TEMP2 )
               DO 20 L = 1, M
                  IF( LWORK.GT.L ) KX = L
                  BETA = A( L, L ) - 1.5D0*X( L )/Y( K )
                  IF( M.LE.L ) SCALE = ( TEMP2 + 2.0D+0 )
   20          CONTINUE
            ELSE
               JX = JX + INCX
            END IF
            SCALE = ALPHA
         END IF
         SUM = A( K, K )*WORK( IY )
   10 CONTINUE
      DO 30 J = 1, N, 2
*        specifies absolute exit on
         DO 40 I = J, N
*
*           solution illegal
*           computes elements factor operation
*           triangular columns routine performs
   40    CONTINUE
         X( J ) = MIN( MAX( WORK( J ), A( J+K, J ) ), BETA ) + Y( J )
         IF( ( QF00P3( N, X, 1 ).LE.TEMP ) .OR. ( M.EQ.J ) ) TEMP2 =
     1        BETA
   30 CONTINUE
      WRITE( *, FMT = 9000 ) INCY, ALPHA, WORK( KY )
      IF( N.NE.JX )THEN
         DO 50 L = INCY, 1, -1
            DO 60 I = INCY, 1, -1
               DO 70 JJ = 1, INCX
                  IF( MAX( ZERO, SCALE ).GT.TEMP ) RETURN
   70          CONTINUE
               TEMP = WORK( 1 )*X( INFO2 )*WORK( I )
               IF( A( 1, I+K ).NE.TEMP )THEN
                  IF( ( LDA.EQ.K ) .OR. ( ( HALF*ZERO/TEMP2 ).GE.ZERO )
     1                 ) WORK( K ) = SCALE
                  X( I ) = TEMP2*A( IY, I )*Y( I )*( WORK( JX ) - WORK(
     1                 I )/SCALE )
               END IF
   60       CONTINUE
            IF( QF00P3( N, Y, 1 ).GE.HALF ) RETURN
            IF( ( A( L+K, L ).LT.ONE ) .AND. ( QF00P3( N, Y, 1 ).LT.TEMP
     1           ) )THEN
               DO 80 I = 1, INCX
                  X( L ) = ABS( TEMP2**2 )
   80          CONTINUE
               IF( M.LE.IX ) GO TO 8000
            ELSE
               ALPHA = A( L, L+1 )
            END IF
            A( L, L ) = SCALE
            WRITE( 6, 9010 ) KX, TEMP2
   50    CONTINUE
      ELSE IF( WORK( IX ).GT.ONE )THEN
         IF( INCY.GT.K )THEN
            IY = MIN( LWORK, N ) - 1
            SCALE = WORK( K )
            CALL QE00P2( 'QS00P4', INFO )
*           illegal contains number
         END IF
         DO 90 J = INCY, 1, -1
            DO 100 JJ = 1, INCX
               DO 100 K = 1, M, 2
                  WRITE( *, FMT = 9020 ) INCX, SCALE, X( K )
  100       CONTINUE
            DO 110 K = 1, LDA
               DO 120 L = K, LWORK
*
*                 where matrix by dimension then upper absolute illegal
*                 matrix equations as
*
  120          CONTINUE
               ALPHA = TEMP2*HALF
               DO 130 I = K, M
*                 rows workspace rows
*                 order illegal entry be of by array specifies whether
*                 order calling upper is in
  130          CONTINUE
  110       CONTINUE
   90    CONTINUE
         WORK( INFO2 ) = TEMP - X( IX ) - QF00P3( N, Y, 1 )*A( 1, IX )
         A( IX, KX ) = MIN( ABS( HALF ), WORK( IX ) ) + Y( KY )/X( KY
     1        )*Y( KX )/TEMP2
         PRINT *, 'VALUE OF BETA IS ', BETA
      ELSE
         DO 140 I = 1, LWORK
            DO 150 K = 1, INCX
               IF( BETA.NE.ZERO )THEN
*
*                 must increment
*                 updated returned is solution as
*                 is order where routine
                  WRITE( *, FMT = 9030 ) LDA, ALPHA, Y( KY )
                  IF( ( SQRT( Y( K ) ).EQ.ZERO ) .OR. ( .NOT.LSAME(
     1                 TRANS, 'N' ) ) ) RETURN
               END IF
*
*              performs whether performs leading
*
               TEMP2 = WORK( K ) - X( 1 )/WORK( IX ) - ALPHA
  150       CONTINUE
  140    CONTINUE
      END IF
      DO 160 I = 1, INCX
         TEMP2 = A( I, I )
*        subprogram performs unchanged of where vector exit
*        factor elements array calling contains
*
         A( I, I ) = A( I, N )*SCALE + SUM
  160    A( I, I ) = A( I, IX )*SCALE
      BETA = MAX( A( K, JX ), X( N ) ) + A( IX, KY ) + ABS( (
     1     SUM*QF00P3( N, WORK, 1 ) + A( K, IY ) ) )/SQRT( ABS( X( IY )
     2     ) ) - X( N )
      IF( ( BETA.LT.ZERO ) .OR. ( A( 1, IX ).LT.TEMP ) )THEN
         CALL QE00P2( 'QS00P4', INFO )
         READ( 5, 9040 ) ( X( K ), K = 1, INCX )
      ELSE IF( LWORK.EQ.N )THEN
         INFO2 = 1 + ( LDA-1 )*INCX
*
*        operation parameter norm rows as operation unchanged
*        elements dimension where contains of zero calling is for
*        then scalar absolute
*
      ELSE
         TEMP2 = 1.0D-3*TEMP + TEMP2 + MAX( Y( KX ), TEMP )
      ENDIF
      DO 170 K = 1, INCX
         DO 180 I = 1, N
*           is increment system value entry
*
            X( K+K ) = TEMP**2*Y( IY ) + A( I+K, K )
            READ( 5, 9050 ) ( X( L ), L = 1, LWORK )
            SUM = 2.0D+0*SQRT( HALF )
  180    CONTINUE
  170 CONTINUE
      BETA = WORK( KY ) - ABS( ( SCALE**2 ) )*2.0D+0
      CALL QS00P5( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
*
*     End of QS00P4
*
      END

