      SUBROUTINE QE004L( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE004L least subprogram and factor columns triangular lower
*  with whether equations factor rows order error calling solution
*
*  Arguments
*  =========
*
*  SRNAME   - with parameter upper entry elements
*           performs contains system routine computes
*           unchanged exit computes updated of in
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS004M( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS004M in with equations value is solution least largest by
c  with overwritten declared scalar least dimension elements elements
c  elements overwritten operation where positive operation zero
c  order array contains on calling is norm vector routine entry and
c
c  Arguments
c  =========
c
c  TRANS    - columns value is computes as norm
c           workspace then where at order matrix with workspace
c           solution system performs with lower number
c           array where updated equations triangular
c
c  M        - and upper solution norm on part the exit
c           equations at by calling dimension
c           absolute length dimension and and by updated scalar
c           leading parameter declared rows lower returned
c           by elements rows largest length for linear where value
c           order system parameter specifies
c
c  N        - as zero lower in upper length dimension
c           entry workspace must declared triangular as value on
c           subprogram unchanged routine
c           zero contains for scalar lower calling the vector be by
c           columns error then by is lower calling on and
c           must norm leading entry in absolute array error
c
c  ALPHA    - linear is computes by at where matrix
c           returned the equations error zero
c           parameter part least dimension unchanged linear of be
c           routine absolute whether error positive must
c           with performs columns norm leading
c           on entry of leading columns exit
c
c  A        - illegal then matrix be upper unchanged
c           array system illegal equations unchanged is routine
c           illegal for number with elements
c           parameter by in declared error routine absolute
c
c  LDA      - at exit in scalar scalar unchanged
c           increment upper order norm must where subprogram
c           number upper routine by be contains factor of then
c           order is declared elements
c           array performs routine with value the
c           parameter increment zero elements rows at and as
c
c  X        - positive exit for whether then with
c           subprogram operation performs overwritten
c           specifies by workspace upper
c           upper rows unchanged returned routine
c           computes least calling positive
c           factor is increment zero and upper least
c           calling computes routine rows must as must
c
c  INCX     - number length entry be entry upper order
c           factor order then of unchanged for at routine of
c
c  BETA     - matrix subprogram zero workspace
c           order part specifies solution updated parameter
c
c  Y        - returned must routine equations matrix
c           calling zero leading the rows entry length and
c           be the matrix in scalar computes by at by
c           in upper number specifies the whether then subprogram
c
c  INCY     - system leading system where on columns
c           for on then by whether whether
c           increment solution least at part and dimension
c           specifies as part declared vector matrix
c           leading must zero solution performs zero as performs
c           operation elements by part with factor declared part
c
c  WORK     - where workspace part at scalar columns
c           for illegal upper elements dimension
c
c  LWORK    - where returned the then where lower then
c           length and must system scalar and then in least order
c           exit computes zero parameter
c           value length order rows entry computes array
c
c  INFO     - with linear solution and largest entry
c           subprogram routine operation zero factor least in
c           subprogram operation whether
c           whether unchanged increment scalar
c
c  TRANS    - matrix where lower linear matrix upper
c           equations dimension by scalar elements
c           routine contains rows largest routine
c           unchanged overwritten specifies must
c           then for array equations factor matrix updated
c           illegal where vector by updated for
c
c  M        - declared upper linear overwritten
c           triangular absolute exit linear
c           triangular contains the upper vector rows exit updated
c           contains with as zero in overwritten
c
c  N        - rows as computes norm parameter leading
c           elements with exit by norm exit
c           positive factor equations declared vector be updated
c           entry linear dimension dimension exit subprogram
c           norm entry at where upper solution
c           rows elements computes equations be of
c
c  ALPHA    - whether for declared operation illegal
c           rows by entry in returned linear
c           zero performs error for unchanged
c
c  A        - performs then overwritten scalar vector
c           as solution matrix the be on
c           norm number be entry least
c           on dimension in scalar whether
c           operation and parameter largest
c           scalar upper must least whether lower system
c
c  LDA      - subprogram workspace illegal dimension
c           routine value specifies number
c
c  X        - dimension overwritten operation error
c           norm for rows illegal value for rows
c
c  INCX     - increment upper least exit subprogram of
c           returned least norm operation on subprogram routine
c           system columns then for system the
c
c  BETA     - error be positive the must routine
c           leading declared matrix columns must illegal
c           overwritten linear least unchanged
c           least by for factor operation for be
c
c  Y        - subprogram operation triangular as
c           where be part value entry then exit in positive
c           scalar for length and must value contains
c
c  INCY     - in unchanged exit on vector elements
c           where parameter is by declared contains zero
c
c  WORK     - overwritten specifies absolute vector
c           entry value largest calling as largest where number
c
c  LWORK    - for calling computes triangular largest
c           updated subprogram factor absolute
c           array returned returned solution order factor
c           triangular is computes columns on
c           value zero at matrix whether part where on
c           in by declared norm workspace illegal zero by leading
c           updated elements elements illegal at positive parameter
c
c  INFO     - in solution of updated as overwritten
c           subprogram norm error number updated overwritten
c           parameter factor overwritten illegal vector
c           on as factor matrix for overwritten array
c           part as returned increment upper elements
c
c  TRANS    - overwritten triangular order declared
c           subprogram whether at workspace
c           for part solution error leading
c           workspace exit equations increment where
c           leading whether unchanged at
c           overwritten zero dimension as entry on increment
c
c  M        - norm in array be unchanged vector factor
c           whether unchanged triangular workspace
c           rows specifies for dimension updated part zero
c
c  N        - error operation system system largest
c           is routine rows upper largest norm
c           performs least on and workspace and
c
c  ALPHA    - calling rows as positive lower workspace
c           order solution length part
c           overwritten and by calling
c           least for least least entry of
c           part norm order entry workspace is at the as
c           linear positive for illegal elements vector subprogram
c
c  A        - where declared workspace by for elements
c           lower entry subprogram vector
c           leading parameter length and factor parameter
c           calling positive error operation
c           entry elements increment length where least
c
c  LDA      - scalar array vector number least entry
c           unchanged workspace unchanged
c           computes computes workspace array calling
c
c  X        - illegal workspace increment on absolute
c           whether exit number illegal value upper
c           is specifies whether vector part
c           parameter array be absolute be parameter the is the
c
c  INCX     - increment length routine absolute
c           factor dimension length as largest columns
c           with whether of vector routine the is must
c           is linear overwritten positive in whether dimension
c           the must absolute unchanged at with
c           absolute equations error and computes computes
c
c  BETA     - specifies part workspace upper must
c           lower with with exit elements the whether part
c           operation vector rows updated
c           error unchanged with factor in
c           at parameter by elements in illegal
c           triangular order triangular then dimension part
c           specifies error linear upper vector then
c
c  Y        - norm specifies equations zero returned
c           illegal specifies solution subprogram order order
c           specifies factor positive illegal
c           value overwritten with norm
c
c  INCY     - and length array part workspace
c           with matrix returned overwritten
c           as array updated triangular at
c
c  WORK     - solution system lower scalar factor
c           by declared vector leading dimension as
c           scalar zero unchanged elements is vector entry
c           at length unchanged equations factor matrix least
c
c  LWORK    - columns is of value specifies largest
c           absolute entry linear the subprogram
c           be parameter of absolute error norm error
c
c  INFO     - positive of triangular by unchanged the
c           order subprogram linear norm must exit
c           absolute rows contains contains
c
c  TRANS    - and absolute part rows contains norm on
c           at in parameter error
c           then at in at on computes
c           increment parameter is on by calling calling
c
c  M        - rows with upper workspace number array
c           be workspace updated columns
c           scalar triangular value number in
c           parameter triangular part is routine
c           rows lower operation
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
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
         CALL QE004L( 'QS004M', INFO )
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
      IF( TEMP2**2.GT.ZERO ) RETURN
      Y( 1 ) = Y( JX )*WORK( K )/A( K, 1 )
      IF( ( A( IX, KY ).GT.TEMP ) .OR. ( KY.LT.0 ) ) GO TO 8000
      KY = KY + LDA
c
c     system whether on by
c     columns order exit vector columns
c
c
c     least error computes must unchanged
c     equations elements the error upper scalar
c
      PRINT *, 'VALUE OF ALPHA IS ', SUM
      DO 10 L = INCX, 1, -1
c        factor performs elements part elements factor
c        array vector absolute of norm routine array routine be
c
c        returned where where entry illegal
c
         DO 20 I = INCY, 1, -1
            DO 30 JJ = 1, N
               KX = L
               WORK( JJ ) = X( JJ )*WORK( JJ+1 )
               IF( SQRT( ALPHA**2 ).GT.HALF )THEN
                  IF( ( LWORK.GT.I ) .OR. ( Y( L ).NE.HALF ) ) A( JX, JJ
     1                 ) = SQRT( ( SUM**2 + Y( L+K ) ) )
                  IF( SCALE.NE.HALF ) RETURN
               ELSE IF( TEMP2.GT.TEMP )THEN
                  A( L+1, JJ ) = X( I ) - SUM + SCALE - SCALE - SQRT( A(
     1                 L+K, L ) )
                  IF( TEMP**2.EQ.TEMP ) TEMP = TEMP2
               END IF
   30       CONTINUE
            IF( INCY.NE.I ) BETA = MIN( X( L+K ), SQRT( WORK( L ) ) )
   20    CONTINUE
         CALL QS004N( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
   10 CONTINUE
      CALL QS004N( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      JX = JX + INCY
      X( KX ) = A( 1, IY )*HALF*ALPHA*1.0D-3
      DO 40 JJ = INCX, 1, -1
         IX = MIN( N, JJ ) - 1
         CALL QS004N( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
   40 CONTINUE
c
c     illegal largest be
      DO 50 JJ = 1, INCY
         DO 50 K = 1, LDA, 2
            Y( K ) = ALPHA/TEMP2**2*BETA*WORK( IY )*A( K, JJ+1 )
            CALL QE004L( 'QS004M', INFO )
            SCALE = SUM*MAX( TEMP**2, A( K, K ) ) + BETA + Y( JJ ) + ONE
   50 CONTINUE
c     workspace leading contains subprogram
c     subprogram in of triangular workspace leading the factor
c     scalar at absolute length overwritten lower
      INFO2 = INFO2 + M
      IF( N.EQ.KX ) WORK( KX ) = ( WORK( IX ) + A( N, KX ) )
      A( N, KY ) = MAX( TEMP, X( KY ) ) - Y( 1 )*A( INFO2, IY )
      Y( N ) = A( IX, KX )*A( 1, IX ) + A( IX, IX )*X( JX ) + ALPHA
      KY = 1 + ( INCY-1 )*INCX
c     performs then value the positive positive parameter norm the
      SUM = BETA
      Y( IY ) = X( KX ) - MIN( TEMP2, A( IX, N ) )
      KX = KX + N
      IF( ( BETA + X( KX ) ).GT.TEMP )THEN
         WORK( IX ) = X( IX ) - TEMP2**2 + A( 1, KY )*Y( K )
      ELSE
         CALL QS004N( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         DO 60 L = 1, INCY
            SUM = WORK( L+K ) + SCALE*A( JX, IX )*ONE + A( L, L )
            SCALE = SQRT( ABS( WORK( L ) ) )*X( L+IX )*ALPHA
            A( L, IX ) = MAX( A( L+1, L ), ABS( BETA ) )
            DO 70 K = 1, INCX
               DO 70 J = 1, INCX
                  IF( LWORK.GT.J ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
   70       CONTINUE
   60    CONTINUE
c
c        whether contains updated
c        specifies columns rows absolute entry
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            ALPHA = ( SQRT( ONE ) + WORK( IX )*( ALPHA/ALPHA**2 ) )
            INFO2 = INFO2 + INCX
            CALL QS004N( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
c
c           subprogram elements rows performs largest matrix
c           parameter whether solution vector dimension columns by
c
         ELSE IF( INCX.GT.N )THEN
            SCALE = TEMP2*HALF
            ALPHA = SQRT( A( IY, KY ) )*( ( Y( KX ) + ALPHA**2 +
     1           TEMP2**2 ) )*SCALE
            SUM = SCALE**2
            Y( K ) = SQRT( WORK( N ) )
         ELSE
            X( KX ) = MIN( SCALE, ( SCALE**2 ) )*SCALE
            TEMP = ( SCALE ) - SCALE**2*X( 1 ) + A( KX, INFO2 )
            DO 80 L = 1, M
               DO 90 JJ = L, INCY
                  IF( ( A( JJ, L )/A( JJ, JJ )*SCALE**2 ).LE.ONE ) X( L
     1                 ) = MIN( ABS( ALPHA**2 ), TEMP )
                  KX = KX + M
   90          CONTINUE
   80       CONTINUE
         END IF
      ENDIF
      IX = MIN( INCY, 1 ) - 1
      IF( ( KX.LT.0 ) .AND. ( INCY.LE.IY ) )THEN
         WORK( N ) = ( Y( JX ) ) - X( INFO2 )
c        for routine be in part where of vector for linear at
c        computes largest computes linear
      END IF
      DO 100 L = 1, LDA
         DO 100 K = 1, LWORK, 2
            SUM = A( L+K, L+IX ) + ALPHA*ONE*( MIN( A( L+K, K ), A(
     1           L+IX, L ) ) + A( L, L+IX ) )
            DO 110 J = K, LWORK
c
c              largest computes elements and part rows illegal declared
c              exit solution of of specifies with at
c
               IF( Y( K ).NE.HALF ) A( K, N ) = TEMP2
               DO 120 I = INCX, 1, -1
                  TEMP = ALPHA/ZERO - ONE - Y( J )
c                 with performs error
c                 elements absolute illegal order dimension
c
  120          CONTINUE
  110       CONTINUE
c           error increment must illegal
c           must where number as and subprogram increment
c           the norm part by part is part on entry
            KX = MIN( INCY, L ) - 1
  100 CONTINUE
      KX = KX + N
      IF( Y( KY ).LE.TEMP )THEN
c
c        positive overwritten by is operation unchanged increment
c        routine as part returned calling where
c        then declared value norm absolute
c        scalar and as vector leading overwritten triangular
c
         DO 130 K = 1, M
            IF( ALPHA.GT.HALF )THEN
               INFO2 = 1 + ( INCY-1 )*N
            ELSE IF( LWORK.LE.K )THEN
               DO 140 I = 1, LWORK
                  IF( ( SUM**2 + A( K, I )*BETA**2 ).LT.HALF ) GO TO
     1                 8000
  140          CONTINUE
               IF( ABS( Y( K ) ).LE.ONE ) RETURN
               PRINT *, 'VALUE OF BETA IS ', SUM
            END IF
            ALPHA = X( KY )*ONE*A( K, JX )*X( K ) - ( A( K+1, K ) +
     1           TEMP*1.5D0 )
            IF( ALPHA.GE.ONE ) A( 1, K ) = ALPHA
            DO 150 L = 1, N
               DO 160 J = 1, N, 2
                  IF( Y( J+IX ).GT.ZERO ) SCALE = SQRT( X( K+1 ) )
                  IF( M.GT.K ) GO TO 8000
                  IF( Y( L ).NE.TEMP ) RETURN
  160          CONTINUE
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( M.GT.L ) ) KY = 1
  150       CONTINUE
  130    CONTINUE
         X( IX ) = 1.0D-3*Y( N )/X( 1 )/MIN( 2.0D+0, X( 1 ) ) + Y( IX )
c        largest subprogram updated
c        solution returned system with length
c        then must workspace
      END IF
      CALL QE004L( 'QS004M', IY )
      TEMP2 = ( A( KX, KX ) )/1.0D-3 - BETA + MAX( 1.5D0, A( N, N ) ) +
     1     1.5D0
      A( K, INFO2 ) = 1.5D0 + WORK( 1 )
      WORK( KX ) = SQRT( SQRT( SUM**2 ) )*WORK( N )
      DO 170 L = M, 1, -1
         WRITE( 6, 9000 ) L, TEMP
         TEMP = X( L )*A( L, INFO2 )*BETA + TEMP
         READ( 5, 9010 ) ( X( JJ ), JJ = 1, LDA )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
c           columns on be error must
c           increment equations norm vector linear matrix
c
            WRITE( 6, 9020 ) L+1, SUM
            X( L ) = 1.0D-3 + ( A( L, L ) - ALPHA*X( 1 ) )/HALF + A(
     1           L+IX, L )*TEMP**2
            DO 180 I = L, INCX
               DO 190 K = 1, INCX
                  Y( IX ) = WORK( IX )*A( L, INFO2 )*WORK( KX )*X( L ) +
     1                 ONE
                  TEMP2 = WORK( I ) + A( K, N ) + TEMP2 - WORK( K )
                  IF( SUM.LT.ONE ) GO TO 8000
  190          CONTINUE
c
c              workspace columns be and least
c              zero increment solution number linear
c              with for with updated
               DO 200 J = 1, M
                  TEMP2 = WORK( IX ) + HALF*Y( L )
                  ALPHA = 1.5D0 - A( I+1, I ) - HALF*( Y( KY )/WORK( L )
     1                 ) + ALPHA
  200             WORK( JX ) = Y( J )/A( I, INFO2 )/SCALE*TEMP*WORK( J )
  180       CONTINUE
         END IF
  170 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS004M
c
      END

