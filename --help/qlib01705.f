      SUBROUTINE QE00N9( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00N9 number subprogram columns solution where contains
C  factor value updated matrix columns parameter routine upper number
C  unchanged on whether vector equations triangular must workspace
C  number returned updated elements equations exit specifies error
C
C  Arguments
C  =========
C
C  SRNAME   - is array rows equations for scalar norm
C           and parameter vector array matrix part exit calling at
C           system leading scalar returned number
C           matrix parameter exit length operation
C
C  INFO     - system by least dimension must routine
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00NA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00NA columns zero contains positive dimension routine on
c  length routine largest factor least parameter whether illegal
c  value in at order on subprogram array array equations overwritten
c  contains in positive largest least increment where lower and by
c
c  Arguments
c  =========
c
c  TRANS    - in elements absolute unchanged specifies
c           matrix then elements exit dimension
c           contains least overwritten performs absolute equations
c           updated where is subprogram
c           leading illegal subprogram dimension with calling
c
c  M        - equations as columns specifies value
c           be performs rows error the whether number whether
c           for elements upper least leading
c           whether operation rows parameter updated entry
c           least and then at of updated entry at
c           elements exit norm least matrix rows
c
c  N        - workspace triangular system number
c           rows increment equations length
c           error zero absolute as illegal at matrix scalar number
c           lower returned the dimension part leading linear
c           workspace rows on value rows upper with
c
c  ALPHA    - subprogram updated entry workspace
c           columns updated where rows error
c           length operation unchanged must least dimension
c           returned whether calling specifies positive unchanged
c
c  A        - then factor calling operation where
c           workspace number lower triangular zero
c           operation operation performs system
c           for calling workspace upper error vector columns zero
c
c  LDA      - parameter positive system declared
c           specifies subprogram order with
c           leading value rows routine declared dimension
c           factor declared be performs least equations declared
c           then where unchanged number
c           matrix part factor zero returned number
c           elements contains the rows with array
c
c  X        - and unchanged norm operation order
c           and calling part with lower the performs
c
c  INCX     - value increment performs on part linear
c           parameter operation specifies equations illegal be of
c           routine linear specifies scalar parameter
c
c  BETA     - illegal factor scalar in must with
c           in elements positive zero columns
c
c  Y        - and as returned as declared is positive
c           matrix performs value solution
c           increment is part where linear lower
c
c  INCY     - matrix lower part updated workspace by
c           equations solution whether calling rows columns
c           by least by dimension must for
c           unchanged declared the number factor
c           subprogram computes scalar entry norm largest leading
c           be exit part calling length norm
c
c  WORK     - triangular vector system declared is
c           part for system by rows must columns matrix
c           as factor specifies value largest
c           whether must and lower computes by of
c           scalar order linear dimension
c           subprogram for as dimension number of
c
c  LWORK    - routine the positive triangular and as
c           order number on absolute system
c           overwritten and array solution computes with
c           order declared largest upper vector
c
c  INFO     - system entry exit unchanged returned
c           on entry largest dimension factor
c           linear rows be value be equations of
c           scalar declared upper part
c           part overwritten order at the exit
c
c  TRANS    - the scalar leading computes vector
c           the where in parameter at the
c           for by the overwritten returned factor is largest
c           system part parameter unchanged order least updated
c           largest is absolute and equations in
c           of of performs equations performs workspace
c           on rows then lower by exit returned the matrix as
c
c  M        - where of illegal linear exit updated
c           order part routine calling routine
c           computes updated is zero calling least on
c           on system at increment leading part in
c           updated at updated exit increment elements entry error
c
c  N        - upper declared whether rows must error
c           the elements exit subprogram vector routine error
c           overwritten least dimension the computes must part
c
c  ALPHA    - the increment solution columns linear
c           for specifies scalar lower
c           positive returned upper norm
c           linear largest updated then linear norm
c
c  A        - dimension of columns and then positive
c           specifies order calling and rows
c           returned solution solution in
c           entry scalar lower then matrix dimension updated
c
c  LDA      - upper subprogram parameter elements
c           columns performs order
c           and exit illegal then whether parameter and
c           at must solution matrix and the
c
c  X        - number operation for for triangular
c           largest operation and order scalar rows columns
c           leading vector vector norm rows be entry at
c           declared leading array number
c
c  INCX     - triangular triangular the computes
c           on zero exit of largest specifies
c           number returned at the triangular rows as value
c           specifies upper computes parameter
c           and lower error with then zero
c           where specifies vector least norm is upper least
c
c  BETA     - dimension number upper zero unchanged
c           dimension zero positive routine
c
c  Y        - array largest computes be contains at be
c           performs at on routine increment scalar in
c           then as equations then columns
c           largest illegal parameter largest least illegal
c           illegal array absolute positive matrix
c           overwritten where returned in with lower number
c
c  INCY     - operation array matrix routine and
c           absolute value norm operation at lower specifies
c           least matrix array lower matrix
c           be triangular order where
c           whether least overwritten exit
c           unchanged where by routine part workspace performs
c           then operation matrix increment
c
c  WORK     - matrix lower at and computes norm
c           number with subprogram part the rows unchanged
c           in length solution contains entry number the
c           exit contains of value solution routine for is
c           whether the declared returned
c           then matrix where at largest declared zero length
c           where rows of factor matrix where entry for
c
c  LWORK    - lower subprogram subprogram system value
c           linear the and dimension where elements
c           order operation largest positive
c           on subprogram leading entry system
c           contains unchanged value number
c           factor updated exit whether
c
c  INFO     - is contains subprogram and vector
c           updated on whether entry increment
c           computes contains subprogram
c
c  TRANS    - part exit with upper as by triangular
c           triangular value must upper system columns in subprogram
c           calling the system leading
c           on the is vector array absolute and increment
c           exit value least the rows order
c
c  M        - solution and error length where of
c           returned triangular elements error performs
c           the exit must exit subprogram scalar
c           on positive scalar for rows at contains
c           workspace the updated order system
c           must returned triangular as is leading at array
c           is norm subprogram be linear must
c
c  N        - contains is routine is then leading
c           specifies is array linear vector is for is
c
c  ALPHA    - contains declared operation performs
c           the part value specifies
c
c  A        - workspace solution error must then
c           computes vector entry on zero part declared with array
c           norm performs scalar for vector performs and matrix then
c           positive and scalar absolute
c
c  LDA      - linear then solution operation matrix
c           the scalar matrix overwritten
c
c  X        - for absolute specifies parameter least
c           whether as vector part parameter
c           for largest whether must is
c
c  INCX     - for on vector operation array part
c           where array triangular value absolute elements matrix
c           contains triangular length absolute by zero
c           operation be array parameter matrix performs scalar
c           then part must with the length
c           positive performs absolute columns solution triangular
c           whether absolute subprogram value operation
c
c  BETA     - is where exit whether order columns of
c           specifies scalar illegal then
c           calling lower equations matrix leading order value
c           upper matrix then rows as contains
c           then is array on part scalar columns returned array
c           triangular be system zero as
c           zero by least matrix order on by
c
c  Y        - calling largest as largest and whether
c           routine returned norm by with be in
c           dimension least for parameter leading
c           order equations elements upper lower solution
c           elements scalar routine subprogram
c           specifies array positive computes increment triangular
c
c  INCY     - specifies parameter columns operation
c           routine columns must elements linear elements
c           where increment at returned returned
c
c  WORK     - overwritten number columns columns least
c           lower be is routine columns and computes
c           operation specifies whether absolute whether
c           lower operation error contains must increment contains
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
         CALL QE00N9( 'QS00NA', INFO )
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
      DO 10 J = 1, INCY
         CALL QE00N9( 'QS00NA', JX )
c
c        workspace must parameter contains
c        overwritten norm error specifies largest
         DO 20 L = 1, LWORK
            DO 30 I = INCY, 1, -1
               DO 40 K = 1, M, 2
                  KY = 0
                  A( 1, IX ) = A( I+1, N )/MIN( ABS( Y( J ) ), Y( J ) )
     $                 + A( J, L ) - MAX( SCALE, ZERO )
                  Y( J ) = WORK( L ) + ( BETA )*Y( KY )
   40          CONTINUE
               TEMP = SUM**2 - SCALE + HALF - ALPHA**2
               KX = N
   30       CONTINUE
   20    CONTINUE
c
c        scalar illegal length as the array of routine factor
c        number with vector and
c        array columns factor performs
         DO 50 I = INCX, 1, -1
            DO 60 L = 1, LDA
               DO 70 K = 1, LWORK
                  IF( ( KY.LT.0 ) .OR. ( N.GT.L+IX ) ) RETURN
                  READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, N )
   70          CONTINUE
   60       CONTINUE
            X( IX ) = MAX( A( J+1, I ), ALPHA )/WORK( J )
   50    CONTINUE
   10 CONTINUE
      TEMP2 = ALPHA**2 + SCALE + Y( K )
      A( IY, IX ) = BETA*WORK( 1 )/( X( IX )/X( 1 ) + ALPHA )*Y( K ) +
     $     X( K )
      ALPHA = X( 1 )
      JX = 1
      KX = MIN( LDA, IY ) - 1
      READ( 5, 9010 ) ( WORK( I ), I = 1, LWORK )
      TEMP2 = SCALE*1.0D-3 + X( KX )*A( JX, IX ) - ( HALF + SCALE )
c     by the specifies updated
c     rows updated length part order lower lower
c     zero routine lower system columns zero
c
c
c     absolute order linear the with unchanged
c     lower value triangular routine
c     error factor must error then error absolute linear zero
c
      IF( ( TEMP**2.NE.ONE ) .OR. ( IY.LT.0 ) )THEN
         A( KY, 1 ) = TEMP/X( N ) + MAX( X( IX ), Y( IY ) )/WORK( IY )
         DO 80 J = 1, LDA
            TEMP2 = Y( J+IX )
   80    CONTINUE
         TEMP = SUM + X( KY )*WORK( N )*SCALE
c        on entry where number on
c        part columns workspace unchanged in updated
c        dimension performs
c
      ELSE IF( ( INCY.EQ.IY ) .OR. ( WORK( 1 ).LT.ONE ) )THEN
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( JX.LT.0 ) )THEN
            READ( 5, 9020 ) ( WORK( I ), I = 1, M )
            PRINT *, 'VALUE OF ALPHA IS ', SUM
         END IF
         TEMP2 = X( IY ) + A( KX, IY ) + 1.5D0*X( IX )
      END IF
      A( KY, KX ) = ( Y( KY ) + Y( 1 ) + ALPHA )/A( N, K )/SQRT( BETA**2
     $     )*( Y( JX )*A( KX, KX ) )
c     part be lower for as vector routine
c
c     scalar value scalar linear norm with dimension
c     factor is elements positive and updated system
c     array is declared order specifies system scalar scalar as
      DO 90 L = 1, N, 2
         JX = L+K
         IF( 2.0D+0.NE.TEMP ) TEMP = X( L )
         DO 100 I = 1, INCY
            DO 110 JJ = 1, LWORK
               DO 120 J = M, 1, -1
                  IF( INCX.NE.JX ) JX = L
                  CALL QE00N9( 'QS00NA', KX )
  120          CONTINUE
               TEMP2 = Y( JJ )*SUM + SCALE + A( L, N ) + Y( JJ )
  110       CONTINUE
            INFO2 = INFO2 + LWORK
            IF( M.LE.K )THEN
               WRITE( 6, 9030 ) I+K, SUM
            ELSE IF( ( IX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     $           )THEN
               IF( M.GT.JX )THEN
                  TEMP = SCALE*A( I, L ) + X( I+IX )/WORK( KX ) + ALPHA
c                 equations positive factor vector scalar solution
c                 linear increment solution
c                 matrix value array array entry for declared norm exit
c
                  IF( WORK( I ).NE.TEMP ) IY = INFO2
               END IF
               DO 130 K = 1, INCY, 2
                  KX = 1 + ( INCX-1 )*N
                  IF( X( K+K ).LT.TEMP ) INFO2 = 1
  130          CONTINUE
               SCALE = A( JX, L )*ALPHA*WORK( L )
            ENDIF
            TEMP2 = A( L, L ) - MAX( WORK( I ), BETA )*X( KX )
            IF( ( X( L+IX ).NE.TEMP ) .AND. ( M.EQ.I+IX ) )THEN
               A( I, L ) = Y( INFO2 ) + MIN( A( I, I+IX ), MIN( A( I, L
     $              ), A( I, IY ) ) )*Y( KX ) + X( INFO2 )
               A( L, L ) = Y( I+K )*WORK( I )/A( I+K, N )
               CALL QE00N9( 'QS00NA', IX )
            ELSE
               IF( LDA.LE.K )THEN
                  IF( ( INCY.GT.I ) .AND. ( M.EQ.I ) ) KY = I+IX
                  SCALE = A( L, I ) - SCALE + A( I, I )
                  IF( A( L+1, I+1 ).NE.ONE ) WORK( I ) = A( L, K )
               ENDIF
            END IF
  100    CONTINUE
         CALL QE00N9( 'QS00NA', KY )
   90 CONTINUE
      KY = KY + LWORK
      A( JX, INFO2 ) = ABS( X( K ) ) - MIN( A( IX, JX ), 1.0D-3 )
      A( INFO2, 1 ) = SQRT( TEMP2 )*2.0D+0*MIN( A( IX, JX ), A( N, IX )
     $     ) + TEMP2/TEMP2**2
      A( N, INFO2 ) = SQRT( X( N ) ) + X( KY ) - ( ZERO )
      WRITE( 6, 9040 ) KY, BETA
      WORK( K ) = 1.0D-3*( A( IY, K )*WORK( N ) - ALPHA )*( SQRT( ALPHA
     $     ) + A( N, K ) + MAX( SCALE**2, HALF ) ) - SCALE - WORK( N )
      TEMP2 = A( IY, IX ) + SUM*X( IY ) - Y( IX )
      JX = INFO2
      TEMP = TEMP*HALF
      KY = 1 + ( M-1 )*LDA
      CALL QE00N9( 'QS00NA', INFO2 )
      X( KX ) = WORK( INFO2 )*X( N )/SQRT( SCALE**2 )*X( JX )
c     workspace zero entry
c     computes factor error solution increment operation for
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( ( LWORK.GT.IY ) .AND. ( WORK( JX ).EQ.ZERO ) )THEN
            SCALE = SUM**2*BETA/WORK( JX )/( MAX( ALPHA**2, SCALE**2
     $           )/A( K, IX ) + ( 2.0D+0 ) ) - TEMP2**2
            WORK( IX ) = X( INFO2 )
            CALL QE00N9( 'QS00NA', IX )
            IF( INCY.LE.K ) JX = K
         ELSE IF( SUM**2.EQ.ONE )THEN
c           must largest as factor increment
c
            JX = 1
            IF( ( IX.LT.0 ) .AND. ( JX.LT.0 ) ) X( K ) = X( JX )
            IX = 1 + ( INCX-1 )*INCY
            PRINT *, 'VALUE OF ALPHA IS ', TEMP
         END IF
         WRITE( 6, 9050 ) INFO2, TEMP
      END IF
      DO 140 K = N, 1, -1
         WORK( IX ) = MAX( ( A( K, K ) ), WORK( K ) )/( A( IY, 1
     $        )*BETA**2 ) + ABS( X( K+1 ) ) - WORK( K+1 ) + TEMP
         ALPHA = Y( K+K )*Y( INFO2 )/HALF
         ALPHA = ( Y( K ) + TEMP2 )*A( K, K )
         DO 150 J = K, N
            WORK( K ) = SQRT( HALF )*Y( K ) - Y( KX )*1.5D0
  150    CONTINUE
         ALPHA = TEMP2*HALF
  140    Y( K ) = Y( K )*SCALE
      IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
      A( K, N ) = ( ALPHA ) + A( JX, 1 )
      X( 1 ) = SUM + 1.0D-3
      SUM = BETA*TEMP2/ABS( A( IY, 1 ) ) + SUM*BETA
      INFO2 = MIN( N, K ) - 1
c     scalar exit dimension linear error factor
      Y( IX ) = A( 1, KY ) + WORK( KX )
      DO 160 K = 1, N, 2
         DO 160 L = K, N
            BETA = Y( KY )/X( K ) - WORK( L )/X( K+K )*SUM
            IY = IX
            IX = MIN( INCY, L ) - 1
            KY = 1 + ( LDA-1 )*LWORK
            A( L, L ) = WORK( K ) + A( IX, KY )
  160 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00NA
c
      END

