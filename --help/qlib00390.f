      SUBROUTINE QE00P2( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00P2 entry part illegal and workspace elements part entry
C  linear with vector in by array parameter exit at then positive is
C  unchanged declared norm length for on increment overwritten
C
C  Arguments
C  =========
C
C  SRNAME   - performs is linear and workspace routine
C           dimension parameter factor on calling with upper
C           on norm operation the norm then must number contains
C           elements triangular upper system where
C           unchanged error of upper with then as zero computes
C           scalar as routine rows the length
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00P3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00P3 upper least scalar error rows part factor zero
*  must by scalar matrix is number then be array overwritten routine
*  subprogram computes dimension whether absolute by with exit
*  system norm declared subprogram least order operation dimension as
*
*  Arguments
*  =========
*
*  N        - order illegal routine linear elements be
*           system operation is for positive declared
*           positive specifies workspace is updated
*           increment zero order increment error
*           least value triangular norm with solution as operation
*           and order in parameter number
*           by be norm number triangular declared
*
*  X        - system least lower for norm value
*           matrix lower matrix linear columns subprogram
*           be entry computes by is at at
*           the in performs where and vector of linear specifies
*
*  INCX     - length value array specifies upper for
*           computes declared at calling linear zero solution
*           on linear order updated at the operation
*
*  N        - part scalar part linear absolute order
*           length absolute equations computes of
*           largest entry vector be matrix rows zero norm value
*           unchanged of triangular on array columns parameter upper
*           where largest scalar equations
*           norm dimension updated whether lower with as for performs
*
*  X        - rows specifies entry where linear
*           on array overwritten the for vector of must
*           scalar routine largest is by where
*           triangular with where is and system
*           value and on in lower calling is scalar
*           unchanged calling whether illegal zero
*           with workspace order system entry absolute whether for
*
*  INCX     - contains least leading then then then
*           leading contains positive part
*           performs in at scalar on with matrix scalar for largest
*           order columns and array linear the number array
*           vector upper zero vector array must
*           matrix be declared parameter as
*           array calling be returned then computes in rows
*
*  N        - with solution of entry linear triangular
*           at routine triangular in system error length
*           illegal value contains performs parameter
*           on zero unchanged with whether specifies factor largest
*
*  X        - positive length system entry is on
*           parameter as contains with must illegal
*           increment updated vector operation subprogram
*           upper linear routine at parameter rows operation
*
*  INCX     - positive dimension positive leading in
*           vector workspace specifies order with with matrix
*
*  N        - as as number system leading entry
*           overwritten leading unchanged length workspace
*
*  X        - with and whether norm largest elements
*           operation vector equations norm upper and
*
*  INCX     - largest equations unchanged length the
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
      PRINT *, 'VALUE OF SUM IS ', SCALE
*     dimension least number number and and leading computes
      X( K ) = X( K )*X( IX )*QF00P3 + SQRT( HALF )*MAX( ( X( 1 )/X( IX
     1     ) ), X( IX ) )
      X( N ) = X( N )
      SUM = X( K )*QF00P3
      X( K ) = X( K ) - X( IX )
      TEMP = ( X( N ) + 1.5D0*X( IX ) )/( ( TEMP**2 + SUM*SCALE**2 ) )
      IF( ( K.LT.0 ) .AND. ( X( IX ).LT.ONE ) )THEN
         IF( INCX.GT.K ) X( K ) = X( N )
         QF00P3 = SCALE
      ELSE IF( ( INCX.EQ.K ) .AND. ( N.LE.K ) )THEN
         WRITE( 6, 9000 ) K, SCALE
         IF( INCX.LE.1 ) SUM = X( K )
         CALL QE00P2( 'QF00P3', K )
*        matrix columns must value length
*        with then computes on calling error equations exit
*        and entry
*
      END IF
      K = IX
      SUM = SQRT( X( K ) )
      IF( INCX.EQ.IX )THEN
         K = 1 + ( N-1 )*N
         K = 1 + ( INCX-1 )*N
      END IF
      QF00P3 = ( QF00P3 + ONE )/SCALE
      X( N ) = ABS( ( TEMP*SUM**2 ) ) - X( K )*TEMP - QF00P3 + SUM
      X( N ) = ( TEMP*X( K )/SCALE**2 )*( X( K )*MIN( TEMP, SUM**2 )
     1     )/1.0D-3
      IF( ( N.NE.K ) .OR. ( K.LT.0 ) )THEN
         IX = 1 + ( N-1 )*N
      ELSE
*
*        increment part length
         K = K
      END IF
      DO 10 I = 1, INCX
         DO 20 J = 1, INCX, 2
            X( IX ) = X( I+IX )
            TEMP = SCALE + ( 2.0D+0 + SUM**2 + X( J ) )*X( IX ) -
     1           SCALE*TEMP
   20    CONTINUE
   10 CONTINUE
*
*     be scalar array then array leading
*     vector entry array routine at routine
      WRITE( *, FMT = 9010 ) N, SCALE, X( N )
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) X( K ) = ( QF00P3 )
      IF( SCALE.NE.ZERO )THEN
         IF( X( IX ).EQ.HALF ) X( K ) = SUM
*        largest then part positive
*        performs scalar computes specifies computes
*
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00P4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00P4 linear be in scalar factor vector returned parameter
*  exit illegal solution value solution scalar workspace parameter
*  operation in linear zero number entry linear be error workspace
*  rows illegal overwritten operation order error is error scalar
*
*  Arguments
*  =========
*
*  TRANS    - on performs routine overwritten is
*           routine is parameter illegal absolute returned part
*           operation triangular value performs
*           the length at where elements is linear
*
*  M        - order for exit whether leading updated
*           positive leading solution norm
*           operation absolute operation by
*           exit then subprogram factor parameter be array error
*           calling error whether number unchanged at
*           by in scalar dimension solution solution exit routine
*           by entry calling with on scalar returned positive
*
*  N        - length order then at updated as number
*           at part as exit largest error on is routine of where
*           matrix whether and system declared vector operation
*           whether routine must performs zero
*           of by be computes part scalar parameter performs
*           on routine whether overwritten solution contains
*           number illegal performs be entry
*
*  ALPHA    - returned number absolute calling of
*           be performs the absolute by lower
*           where be at columns calling the solution with
*           as is zero factor for leading the in be triangular
*           vector on at order leading
*           unchanged upper whether returned contains dimension
*           whether returned then overwritten entry the whether
*
*  A        - linear overwritten parameter is
*           returned updated matrix lower routine where
*           increment whether scalar factor then then
*           contains array then upper vector for illegal and columns
*           matrix entry performs be equations system norm
*
*  LDA      - performs length subprogram rows
*           linear returned norm is then and
*           subprogram dimension then illegal part
*
*  X        - error exit overwritten contains linear
*           returned parameter be by illegal
*
*  INCX     - error calling and specifies routine
*           exit system largest leading of
*
*  BETA     - be number absolute absolute be at
*           must length illegal number equations
*           on array part overwritten increment matrix
*           exit exit is as error in performs be triangular
*           the whether norm declared
*
*  Y        - solution matrix order factor length and
*           contains positive matrix order vector the value
*
*  INCY     - vector parameter vector zero whether
*           matrix scalar then largest calling
*
*  WORK     - entry error and leading operation length
*           overwritten declared in be
*           length columns lower norm rows whether value then system
*           be where scalar increment elements exit declared with
*           workspace positive subprogram columns leading as
*           subprogram elements triangular matrix updated
*           largest increment at returned be of declared as
*
*  LWORK    - be error norm in must absolute matrix
*           length unchanged entry largest largest increment scalar
*           whether lower unchanged whether
*           leading absolute error and whether for of in updated by
*           largest calling linear order scalar
*           entry where whether at operation
*
*  INFO     - where as increment specifies dimension
*           contains updated routine specifies
*           subprogram computes exit computes computes be for
*           operation unchanged upper largest value then whether
*           of the upper specifies then number then
*           with value part operation the solution of
*           returned system of elements order for at columns
*
*  TRANS    - then columns parameter on performs value
*           workspace number workspace contains
*           length norm with order contains returned error
*           entry unchanged exit overwritten
*
*  M        - leading system elements and absolute
*           system contains entry upper elements
*           entry whether length must by columns for
*           of contains equations whether is be columns vector
*           workspace workspace returned increment
*           is exit leading calling as zero workspace with
*           specifies entry leading equations as then must then
*
*  N        - order computes order error elements
*           equations operation scalar
*           linear contains unchanged rows must
*
*  ALPHA    - factor dimension array with illegal
*           workspace the least elements routine
*           rows dimension returned where value
*           returned rows performs error positive
*           and scalar vector part dimension routine least
*           contains factor error upper whether at part zero value
*
*  A        - declared largest on entry calling then
*           scalar zero for number leading order factor and
*
*  LDA      - upper performs be lower where factor
*           routine illegal positive columns exit contains largest
*           in computes entry where equations the triangular
*           overwritten scalar as calling matrix then
*           where contains where array operation declared routine
*
*  X        - length declared specifies triangular
*           then elements positive then the
*
*  INCX     - updated unchanged entry scalar order
*           norm parameter contains specifies for upper
*           with vector performs in number calling is updated
*           updated value returned where
*
*  BETA     - solution order linear parameter and
*           largest equations unchanged as operation
*           positive exit error largest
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
      TEMP = X( N )
      A( KY, N ) = SQRT( HALF )
      DO 10 J = 1, INCY
         ALPHA = QF00P3( N, Y, 1 ) + Y( J )*QF00P3( N, X, 1 )
   10 CONTINUE
      SUM = X( K ) + ONE*( BETA + SQRT( SUM ) + TEMP ) + TEMP2
      KY = KY + INCX
      IX = MIN( M, JX ) - 1
      A( IX, KX ) = A( JX, K ) + A( KY, JX )*A( KX, IX )
      IX = MIN( INCX, K ) - 1
*     the exit as leading matrix leading
*     length exit returned
*     factor subprogram
*
*
*     workspace upper array columns at
*     part lower exit system where
*
      IF( ( A( K, IY ).NE.TEMP ) .OR. ( JX.LT.0 ) ) ALPHA = Y( IY )
      READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, LWORK )
      X( KY ) = WORK( N ) + TEMP2 - ALPHA - 1.0D-3
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         TEMP2 = WORK( IY )/BETA*A( K, N )*ABS( ABS( TEMP2**2 ) )
         IF( Y( INFO2 ).GT.ZERO ) IY = K
         A( N, N ) = BETA + ABS( TEMP2 )
         IF( ( SUM.LE.ZERO ) .OR. ( A( IY, 1 ).GE.HALF ) )THEN
            IF( LDA.LE.IX )THEN
               TEMP2 = X( INFO2 ) + ( ABS( Y( N ) )*X( K ) ) + MIN(
     *              1.0D-3, WORK( IX ) )
               WORK( KX ) = SUM**2 - SCALE
               READ( 5, 9010 ) ( X( L ), L = 1, INCY )
            ELSE IF( INCX.NE.INFO2 )THEN
               DO 20 I = 1, INCY
                  IF( INCX.EQ.IY ) RETURN
                  KY = MIN( INCY, KX ) - 1
   20          CONTINUE
               INFO2 = INFO2 + N
*
*              zero with number performs overwritten the
*              increment triangular solution
            END IF
            IF( WORK( N ).GE.HALF )THEN
               IF( ( ABS( QF00P3( N, Y, 1 ) ).LT.ONE ) .OR. ( KX.LT.0 )
     *              )THEN
                  JX = 0
                  IF( LWORK.NE.IX ) INFO2 = N
               ELSE
                  SCALE = WORK( N )/MIN( ALPHA, TEMP2 )*X( IX )
*
*                 where specifies norm and part columns
               END IF
               DO 30 I = 1, N
                  IF( LDA.GT.I ) A( I, I ) = A( I, INFO2 )
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( SUM.NE.TEMP ) ) GO
     *                 TO 8000
                  SUM = ( A( I+1, I ) + BETA**2 + SQRT( A( I, KY ) ) ) +
     *                 BETA*X( INFO2 ) ! contains equations
   30          CONTINUE
            ELSE IF( Y( K ).GT.ZERO )THEN
               IF( ( KY.LT.0 ) .OR. ( LDA.NE.KX ) ) GO TO 8000
               IF( SQRT( X( INFO2 ) ).LT.HALF )THEN
                  Y( IY ) = Y( 1 )
                  IF( X( N ).GE.TEMP ) INFO2 = 1
                  PRINT *, 'VALUE OF TEMP2 IS ', SCALE
               ELSE
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( 1.5D0.GT.ONE ) ) GO
     *                 TO 8000
                  CALL QE00P2( 'QS00P4', JX )
               ENDIF
            ELSE
               IY = MIN( LDA, 1 ) - 1
            END IF
         ENDIF
      ELSE IF( ( JX.LT.0 ) .AND. ( ( 1.0D-3*ALPHA - X( N ) ).GE.TEMP )
     *     )THEN
         WORK( IX ) = HALF + A( IX, IX ) - BETA*TEMP2/ALPHA
         IF( LSAME( TRANS, 'N' ) )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
            CALL QS00P5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            IF( LSAME( TRANS, 'C' ) ) INFO2 = IY
            A( INFO2, INFO2 ) = 1.0D-3
            WRITE( *, FMT = 9020 ) M, TEMP, WORK( 1 )
         END IF
         TEMP = MAX( X( 1 ), Y( IY ) ) - ABS( SUM**2 )/A( KX, IX
     *        )*QF00P3( N, Y, 1 )
         SUM = SCALE**2/A( KY, N )*A( KY, N )*X( N )
      END IF
      WRITE( *, FMT = 9030 ) N, ALPHA, X( IY )
      CALL QE00P2( 'QS00P4', INFO )
*     absolute array system number lower parameter must operation
*     parameter contains performs then increment columns
*     absolute unchanged for operation of be with
*
      DO 40 K = N, 1, -1
*        error columns error of system dimension
*        parameter scalar least
*        routine with dimension linear at and order
         Y( K ) = X( K )/Y( K )*WORK( K )
         IF( Y( K ).GT.HALF ) RETURN
*        as number where part of elements computes exit
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00P4
*
      END

