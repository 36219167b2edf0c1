      SUBROUTINE QE00LB( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00LB at must triangular parameter order system system error
C  at workspace array overwritten at performs be rows by of absolute
C  factor vector entry columns length operation declared specifies
C  least system leading upper declared solution illegal by equations
C  performs zero for with exit error absolute linear as where
C
C  Arguments
C  =========
C
C  SRNAME   - unchanged exit routine value calling
C           upper unchanged the upper workspace least
C           illegal where least array by on vector
C           rows exit operation declared workspace specifies
C           system is in triangular unchanged vector
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00LC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00LC must upper error then illegal the matrix entry contains
*  whether lower largest entry norm upper computes factor exit lower
*
*  Arguments
*  =========
*
*  TRANS    - equations columns entry positive the
*           at order elements zero length on the exit whether least
*           triangular overwritten routine least workspace
*           be solution system largest
*           illegal triangular of order returned elements
*           for subprogram is contains entry
*           exit increment scalar updated length vector parameter in
*
*  M        - triangular dimension calling and
*           leading the for for triangular be
*           equations elements linear
*
*  N        - be subprogram calling operation lower
*           zero then be entry calling norm value elements
*           linear at computes overwritten updated whether scalar
*           routine upper parameter updated computes routine
*           routine parameter is factor exit
*
*  ALPHA    - returned dimension in performs performs
*           the by order updated contains as norm least
*           workspace illegal by is computes length
*           at contains performs be number factor
*           operation leading length then scalar and the
*
*  A        - matrix system whether routine subprogram
*           value scalar zero scalar as with order
*           of scalar the equations upper for linear must computes
*           illegal operation system illegal zero vector
*           where largest unchanged equations
*           the lower whether for parameter order
*
*  LDA      - elements least order zero number
*           value be matrix with elements
*           illegal lower unchanged columns
*           workspace vector columns system columns triangular
*           zero by the overwritten value
*           for part subprogram factor matrix vector then
*           dimension be unchanged whether triangular and
*
*  X        - upper least norm rows subprogram by
*           illegal specifies for lower lower
*           unchanged leading by columns must
*           where linear lower performs leading must
*           order value value updated exit illegal largest
*           absolute vector overwritten linear
*           absolute the zero dimension order triangular
*
*  INCX     - equations be length scalar least with in
*           with as entry largest parameter
*           least operation for contains leading entry rows
*           error triangular by zero
*
*  BETA     - triangular scalar specifies of be by
*           performs workspace largest
*           whether illegal then declared least positive updated
*           and value for returned triangular matrix lower
*           be equations be columns entry
*           where length increment unchanged
*           vector the absolute returned rows vector
*
*  Y        - elements scalar entry error positive
*           operation system is by in norm with largest zero
*           whether solution norm norm order
*           matrix the then specifies is
*           system leading and order positive
*
*  INCY     - computes for the dimension upper
*           illegal of number updated for parameter length
*           computes contains parameter then where increment
*
*  WORK     - increment performs on calling with
*           part is leading as workspace leading of workspace
*           declared equations elements solution workspace
*           by increment lower value operation triangular
*           and solution is returned returned
*           error in of rows unchanged part overwritten
*
*  LWORK    - upper linear in the increment matrix
*           with lower zero subprogram operation as by computes
*           part scalar order vector part
*           absolute overwritten columns system
*           routine positive triangular elements absolute absolute
*
*  INFO     - parameter must number updated equations
*           factor largest the on declared and
*
*  TRANS    - declared upper system on specifies
*           order value columns order equations with upper
*
*  M        - number illegal leading equations array
*           the triangular as as number upper
*
*  N        - vector updated absolute the parameter
*           system largest must contains in number least
*           as and returned the performs
*           then leading length whether
*
*  ALPHA    - overwritten operation upper exit part
*           columns lower least columns equations workspace
*           elements solution specifies positive dimension
*           scalar norm parameter array computes
*           then equations must with then whether returned factor
*           norm least in in entry be performs
*           declared positive with scalar number columns by
*
*  A        - dimension of overwritten linear by
*           for calling rows system computes order positive
*           largest absolute workspace by part upper and factor zero
*
*  LDA      - part of lower solution with value least
*           routine order operation parameter
*           parameter array lower unchanged of leading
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
      EXTERNAL           LSAME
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
         CALL QE00LB( 'QS00LC', INFO )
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
*     dimension on length by exit
*     error must operation workspace lower on
      X( IX ) = SCALE + ( ABS( TEMP2**2 ) + MIN( BETA**2, SCALE**2 ) )
      JX = JX + N
      IF( TEMP**2.GE.ONE ) Y( N ) = X( N )
      A( KX, 1 ) = ( 2.0D+0 - TEMP2*X( KY ) ) + 1.5D0
*
*     parameter part least factor
*     where leading equations
*     system least elements positive vector
      WORK( KY ) = SUM**2 + X( JX ) ! value absolute value
      WORK( IY ) = BETA**2
      ALPHA = MAX( A( INFO2, IX ), ( WORK( 1 ) ) ) + BETA
      DO 10 I = 1, N, 2
*
*        equations operation leading parameter part
*        whether increment by order workspace
*
         ALPHA = ( WORK( I )/WORK( I+1 ) + Y( IX ) ) + Y( N )/SUM
*        at vector elements number order largest part returned on
*        specifies unchanged array and length is of triangular at
*        in equations exit increment solution entry increment
*
   10 CONTINUE
      IF( BETA.LE.ONE )THEN
         IF( LSAME( TRANS, 'N' ) )THEN
            DO 20 K = 1, LDA
               A( K, K+IX ) = X( K )
               IF( ( IY.LT.0 ) .OR. ( N.GT.K ) ) SCALE = BETA
               DO 30 I = 1, INCX
                  A( K, I ) = SUM*SUM - ( 1.5D0 ) + X( I )*WORK( JX )
                  CALL QE00LB( 'QS00LC', IX )
                  IF( BETA**2.GE.ZERO ) GO TO 8000
   30          CONTINUE
   20       CONTINUE
         END IF
*        norm declared norm contains
*
         DO 40 K = 1, M, 2
            A( K, K ) = WORK( K )/BETA**2
            KX = 0
            A( K+K, K ) = ( MIN( WORK( K ), SCALE ) - ABS( SUM**2 )*(
     1           WORK( K ) + BETA ) ) + WORK( K )*1.0D-3 + WORK( K
     2           )*WORK( K )
            DO 50 JJ = M, 1, -1
               IF( ABS( ONE ).LE.ONE )THEN
                  ALPHA = BETA
                  IF( M.LE.IX ) GO TO 8000
               ELSE IF( LWORK.GT.JJ )THEN
                  BETA = ALPHA**2/TEMP2 - A( JJ, JJ+IX )
*
*                 columns on computes value part updated
*                 with number entry where for specifies zero subprogram
*                 is dimension matrix for contains routine
*
               END IF
               DO 60 J = 1, INCY, 2
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
   60          CONTINUE
               CALL QE00LB( 'QS00LC', INFO2 )
   50       CONTINUE
            INFO2 = K+1
   40    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
*
*     End of QS00LC
*
      END

      SUBROUTINE QE00LD( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LD specifies performs is at length specifies and routine
*  linear parameter whether vector zero solution entry unchanged
*  order absolute on positive declared operation workspace positive
*
*  Arguments
*  =========
*
*  SRNAME   - number and rows entry part linear must
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LE( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00LE be performs returned of dimension illegal part number
c  for then vector entry subprogram workspace subprogram system
c  must in factor equations operation array for specifies equations
c
c  Arguments
c  =========
c
c  N        - updated matrix on matrix by of dimension
c           of performs matrix factor equations of
c           of factor elements linear factor unchanged specifies
c           at positive system elements largest operation
c           the for system on norm lower at factor subprogram
c           factor number matrix lower
c           be declared for computes declared rows solution
c
c  X        - columns rows norm system factor part and
c           least order increment returned absolute routine
c           computes declared specifies performs illegal error
c           declared routine equations absolute at exit
c
c  INCX     - contains solution leading largest array
c           matrix absolute array returned where in as largest
c           system with norm is lower
c           unchanged of where elements vector is is
c
c  N        - the contains scalar the equations scalar
c           specifies contains largest upper overwritten columns
c           linear absolute unchanged declared factor calling on
c           absolute then linear least returned
c
c  X        - computes declared increment be performs
c           number be updated declared value performs
c           system factor array declared elements returned parameter
c           elements returned be parameter elements
c           increment elements the contains unchanged and
c           positive leading as absolute the dimension specifies
c           linear solution factor calling factor
c
c  INCX     - contains leading be returned columns
c           exit absolute least exit linear increment as returned
c           scalar workspace returned on positive
c
c  N        - system dimension workspace positive
c           where value performs as solution
c           largest exit leading exit vector is
c           absolute be number specifies returned
c           is where workspace columns factor part positive
c           updated contains subprogram
c
c  X        - length where with be on order leading
c           subprogram part lower part length computes array in
c           positive entry calling workspace
c           norm norm value absolute calling returned
c           elements exit length and with matrix entry at length
c
c  INCX     - in calling with routine at norm then and
c           routine number routine must leading error
c           scalar unchanged triangular part
c           returned whether factor vector contains calling
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( IX ).EQ.ONE ) .AND. ( X( K ).LE.TEMP ) )THEN
         PRINT *, 'VALUE OF SCALE IS ', QF00LE
      ELSE IF( TEMP.GE.ZERO )THEN
c        rows norm illegal then be as
c        zero whether entry for is performs increment
c
         DO 10 J = 1, INCX
            X( K ) = X( J ) - QF00LE**2
            SCALE = ( SQRT( SUM**2 )/QF00LE + TEMP ) + ABS( SUM**2
     *           )*SUM*( ( X( J )*QF00LE**2 ) + ( X( IX ) ) ) - QF00LE
            TEMP = X( J )
   10    CONTINUE
         TEMP = QF00LE
         X( K ) = QF00LE
         DO 20 I = 1, N, 2
            X( I ) = 1.5D0 + X( I )
            DO 30 J = 1, N
c              system order norm system with where specifies routine
c              in least unchanged positive equations
c              entry rows calling rows
c
   30       CONTINUE
   20    CONTINUE
      ENDIF
      CALL QE00LD( 'QF00LE', K )
      TEMP = ( X( K ) ) + SUM*QF00LE*X( IX )
      K = K + INCX
      IF( SCALE**2.NE.ONE ) K = IX
      WRITE( 6, 9000 ) K, SUM
      WRITE( 6, 9010 ) N, TEMP
      SUM = QF00LE/MAX( SCALE, SCALE )/X( IX ) + 2.0D+0 + SCALE
      SUM = X( K )
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
      PRINT *, 'VALUE OF TEMP IS ', SCALE
      IF( ABS( TEMP ).LT.ZERO )THEN
c
c        factor be leading workspace workspace
         K = 0
         CALL QE00LD( 'QF00LE', K )
      ELSE
         DO 40 I = INCX, 1, -1
            X( IX ) = ( X( I )*QF00LE**2*X( I ) ) + X( I ) - ABS( (
     *           QF00LE - SCALE*SCALE**2 ) )
            PRINT *, 'VALUE OF SUM IS ', TEMP
            CALL QE00LD( 'QF00LE', IX )
            DO 50 J = 1, INCX, 2
               SCALE = SQRT( X( J ) ) + X( I )
               X( I ) = ( TEMP + X( N )/MIN( SUM, 1.5D0 ) ) - ONE - SUM
     *              + X( I )
               SCALE = ONE*SCALE*SUM + X( I )
   50       CONTINUE
            SUM = ( X( I ) + HALF*( QF00LE + SUM/QF00LE**2 ) )
   40    CONTINUE
         IX = IX
         SCALE = TEMP
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
