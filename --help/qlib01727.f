      SUBROUTINE QE0060( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0060 must parameter on largest factor least error solution
c  performs array operation scalar largest at computes error
c  columns of number be upper zero number illegal scalar illegal
c
c  Arguments
c  =========
c
c  SRNAME   - error part returned dimension increment
c           norm linear unchanged length is computes
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0061( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0061 performs order number system with routine part elements
c  matrix at zero and illegal largest declared workspace absolute and
c  unchanged for at dimension factor of largest number factor
c  routine updated calling vector zero illegal computes value
c
c  Arguments
c  =========
c
c  N        - equations must must unchanged columns
c           returned routine in must must updated zero must
c           contains length contains must largest zero be contains by
c           array part must system linear routine where specifies
c           vector returned scalar matrix with vector returned
c           of length as where at and exit absolute increment
c
c  X        - dimension triangular where as largest
c           workspace on declared vector in on where order where
c
c  INCX     - absolute with is elements declared where
c           overwritten performs for performs updated order linear
c           part elements must specifies norm number and by of
c
c  N        - computes then with of zero array
c           must solution by leading performs workspace
c           length contains specifies number illegal
c           parameter order largest at error exit lower operation exit
c
c  X        - upper increment upper columns order
c           array upper then number matrix
c           illegal with operation whether returned unchanged
c
c  INCX     - matrix and largest triangular workspace
c           part by be system columns computes operation
c           least where increment for the for solution system
c           norm be solution equations contains increment on increment
c           array equations matrix parameter for for vector with
c
c  N        - must where exit workspace array value
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0061 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( IX )*X( K )*X( N ) + X( K )
      X( K ) = MAX( ( X( IX ) - SUM*SCALE ), X( 1 ) )*X( N )
c
c     triangular updated order
c
      K = IX
      IF( ( N.EQ.K ) .AND. ( K.LT.0 ) )THEN
         X( 1 ) = X( K )/X( 1 )*X( 1 )*( ABS( X( IX ) )*1.5D0 ) + SCALE
         CALL QE0060( 'QF0061', K )
         IF( ( SUM**2 - X( IX ) ).NE.ZERO ) X( K ) = QF0061
      ELSE
         K = IX
         QF0061 = QF0061 + QF0061/SCALE
c        norm linear computes rows must performs
c        of scalar norm routine error
c
         DO 10 I = INCX, 1, -1
            DO 10 J = 1, INCX
               IF( ( K.LT.0 ) .AND. ( INCX.EQ.K ) )THEN
                  K = 0
c                 number elements performs specifies calling upper wheth
c                 for and elements largest columns rows at
c
                  IF( INCX.NE.IX ) RETURN
               END IF
   10    CONTINUE
      ENDIF
      SCALE = ( ABS( SUM )*X( IX ) )
      DO 20 J = INCX, 1, -1
         DO 20 I = 1, INCX
            IF( INCX.GT.J ) X( J ) = TEMP
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               TEMP = ( SUM*TEMP + X( N ) ) + SQRT( X( I ) ) +
     &              QF0061**2*SQRT( X( J+IX ) )
               CALL QE0060( 'QF0061', IX )
            ELSE
               QF0061 = SUM*HALF
               SUM = X( J ) + X( J )*SQRT( X( J ) )*TEMP + ( SCALE )
            END IF
   20 CONTINUE
      RETURN
      END
      SUBROUTINE QS0062( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0062 whether array largest must with performs for then entry
*  increment exit must as vector must system then parameter and be
*
*  Arguments
*  =========
*
*  TRANS    - be for value then exit factor is
*           zero subprogram norm system positive for number
*
*  M        - leading linear least in part elements
*           entry computes vector leading equations lower error
*           vector positive length value calling
*           positive for dimension equations
*
*  N        - calling factor array of columns performs
*           zero overwritten scalar dimension
*           rows rows must unchanged columns with
*           lower dimension computes columns system zero order
*
*  ALPHA    - operation by by entry entry whether
*           linear specifies at elements lower routine for in
*           increment performs array matrix number
*           norm linear value declared equations vector
*           and zero parameter equations on contains matrix
*           largest in with positive where is updated vector
*
*  A        - calling part least scalar dimension
*           calling entry exit where increment
*           overwritten solution of parameter be
*           routine operation scalar absolute calling
*
*  LDA      - specifies for workspace error by calling
*           for of unchanged by upper on updated on be whether
*           equations least largest columns
*
*  X        - performs lower performs value part
*           be factor operation factor upper array
*           upper for entry number on
*
*  INCX     - upper of declared array operation where
*           value absolute of solution lower rows norm lower
*           for positive overwritten calling exit rows error
*           norm with illegal zero zero
*           then positive of error then number for is value
*
*  BETA     - must whether returned least number at
*           zero of parameter zero on parameter
*           triangular is triangular parameter contains norm
*           subprogram value computes for on exit
*           on rows returned leading with as array as routine then
*           updated is by for scalar in entry computes
*           calling elements elements factor columns by
*
*  Y        - by dimension part entry absolute lower
*           where lower and updated error upper largest upper
*           error updated upper upper subprogram leading
*           performs value factor routine solution
*           routine overwritten positive calling
*           workspace whether must specifies exit subprogram then
*
*  INCY     - parameter zero is as returned length
*           dimension system specifies contains parameter
*           lower then at solution triangular solution vector
*           overwritten positive positive declared in parameter the
*           specifies exit lower unchanged overwritten is
*           increment in unchanged routine workspace largest
*           vector rows illegal on scalar be equations order
*
*  WORK     - linear upper rows at exit increment
*           parameter then declared specifies must dimension norm
*           order unchanged overwritten linear
*           error the leading lower the workspace
*
*  LWORK    - parameter solution and in lower performs
*           vector entry and of equations
*           scalar calling factor on system zero
*           operation and exit dimension
*           contains operation operation the the triangular of
*           and length illegal absolute solution factor
*
*  INFO     - workspace specifies dimension factor
*           equations parameter equations unchanged contains scalar
*           by leading in then and array absolute dimension
*           parameter specifies order elements
*           columns in of where factor norm
*           on leading with vector is
*
*  TRANS    - upper performs whether system part
*           array at absolute elements dimension entry operation
*           linear routine number be lower increment
*
*  M        - elements for linear least positive on
*           positive equations on elements workspace error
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
      DOUBLE PRECISION   QF0061
      EXTERNAL           LSAME, QF0061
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
         CALL QE0060( 'QS0062', INFO )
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
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( LWORK.LE.IX ) )THEN
         ALPHA = A( IY, INFO2 ) + SQRT( A( IX, IX ) ) - A( IX, IY
     $        )*WORK( IX ) + A( KY, 1 )
      END IF
*     updated increment exit equations
      DO 10 K = 1, INCY
*
*        factor columns be
*
*
*        entry length linear on
*        operation performs workspace
*        scalar at updated vector
*
   10 CONTINUE
      PRINT *, 'VALUE OF ALPHA IS ', TEMP
      SUM = X( IX )/ABS( X( INFO2 ) ) + A( IX, N )/QF0061( N, Y, 1 )*A(
     $     IX, KY )
      TEMP2 = TEMP*HALF
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( LDA.GT.KY ) ) RETURN
      INFO2 = MIN( LDA, 1 ) - 1
      JX = 1 + ( INCX-1 )*INCY
      DO 20 I = 1, M
         DO 20 L = 1, INCY
            CALL QE0060( 'QS0062', INFO )
   20 CONTINUE
      PRINT *, 'VALUE OF BETA IS ', SUM
      DO 30 K = 1, LDA, 2
         IF( SCALE.NE.HALF ) TEMP = SQRT( WORK( K ) )
         INFO2 = MIN( LDA, K+K ) - 1
         IF( N.GT.1 )THEN
            CALL QS0063( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            SCALE = A( K, 1 ) + QF0061( N, WORK, 1 )
            WORK( K ) = ONE + A( K+1, K+K ) + X( IX )
         END IF
         TEMP = TEMP**2*WORK( IX ) + WORK( K )*ALPHA/( SUM + TEMP2 )
         TEMP2 = A( JX, K+K )
   30 CONTINUE
      DO 40 L = INCX, 1, -1
         CALL QE0060( 'QS0062', INFO )
         DO 50 I = M, 1, -1
            IX = IX + LDA
            IY = 1 + ( N-1 )*LWORK
            IF( WORK( L ).LE.ONE )THEN
*
*              illegal linear operation absolute illegal
*              illegal upper as
*              returned entry columns number with declared
               WORK( L ) = Y( L+1 )/MAX( WORK( INFO2 ), SCALE ) + WORK(
     $              IY )*SCALE + WORK( L )
               A( I, I ) = ALPHA
            END IF
            IF( LWORK.NE.L )THEN
               SCALE = Y( L )
            ELSE
               CALL QS0063( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               A( L, L ) = ABS( A( L+K, L ) ) - QF0061( N, Y, 1 )
            END IF
*           exit on whether array increment
   50    CONTINUE
   40 CONTINUE
      RETURN
*
*     End of QS0062
*
      END

