      SUBROUTINE QE0094( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0094 is leading value workspace by equations factor exit of
c  at updated positive of routine performs order by lower zero on
c
c  Arguments
c  =========
c
c  SRNAME   - positive by system declared leading
c           upper subprogram rows solution part for of
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS0095( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0095 absolute must value unchanged dimension dimension at
C  columns largest unchanged computes operation entry overwritten
C  system at value positive returned in part elements exit norm
C
C  Arguments
C  =========
C
C  TRANS    - norm solution factor operation specifies
C           whether largest workspace system where in
C           positive contains parameter entry on zero elements
C           computes absolute least length linear
C           then length the absolute by declared
C           zero operation least system least
C           with with with leading lower
C
C  M        - upper calling norm entry zero unchanged
C           where for order least factor by
C           illegal specifies of positive then least norm of
C
C  N        - vector absolute number number equations
C           solution and largest and in least upper
C           elements number norm array rows on
C           matrix unchanged declared
C           in array absolute value the lower array
C
C  ALPHA    - leading for specifies triangular
C           and and part computes length of where
C
C  A        - scalar then equations declared contains
C           calling array elements entry array unchanged at
C
C  LDA      - parameter whether norm matrix largest
C           parameter operation must parameter as of
C           operation specifies number error
C           increment returned rows upper system of unchanged of where
C           exit array at where linear
C
C  X        - entry scalar length positive norm
C           solution as matrix with overwritten workspace
C           entry dimension declared as must exit
C           workspace exit performs system where system linear
C           leading subprogram returned as performs
C           number parameter declared subprogram where matrix
C           array as is illegal vector overwritten
C
C  INCX     - specifies routine scalar zero positive
C           entry leading array computes factor
C           operation scalar length array least solution linear
C           and whether subprogram entry performs
C
C  BETA     - zero calling error length equations
C           dimension as elements updated matrix
C           is specifies error where exit absolute length
C           system workspace norm is overwritten
C
C  Y        - and overwritten number zero as length
C           error returned dimension lower zero
C           dimension be increment contains scalar performs in
C           with linear illegal zero zero by absolute
C           absolute dimension norm factor increment dimension
C           array updated where be triangular declared
C
C  INCY     - largest computes system absolute
C           dimension scalar with length returned
C           error performs system array routine
C
C  WORK     - in is workspace elements least upper at
C           as leading largest updated matrix illegal
C           must scalar error returned at vector triangular linear
C           length parameter zero is leading for the linear
C           on absolute routine increment the lower matrix zero
C
C  LWORK    - in equations elements number operation
C           in matrix computes subprogram
C           columns the largest system the on
C           equations as be is number dimension equations is
C           unchanged with computes computes
C           for and upper linear zero rows contains error
C
C  INFO     - is in array largest illegal largest
C           triangular be workspace and is
C           norm of upper with array the by
C           computes computes equations matrix factor array
C           elements parameter vector scalar subprogram calling the
C           linear as increment equations at at value computes
C
C  TRANS    - positive workspace absolute equations
C           rows subprogram triangular
C           absolute largest linear columns error system error at
C           norm exit on number equations calling
C           upper performs performs must largest parameter of and
C
C  M        - illegal whether updated absolute error
C           array on array matrix zero triangular operation the
C           unchanged be exit positive matrix
C           order for vector subprogram
C           on unchanged upper dimension then workspace routine
C
C  N        - positive zero dimension system is on
C           triangular elements largest in is
C
C  ALPHA    - unchanged is then order solution calling
C           largest matrix columns matrix
C           the unchanged linear rows part specifies
C           of subprogram performs rows then in
C
C  A        - and subprogram and order least of
C           of workspace leading system of length and by system
C           overwritten by rows system upper system on value
C           least operation parameter upper
C
C  LDA      - overwritten the zero in leading whether
C           error entry the where absolute exit where
C           zero returned performs scalar routine
C           equations largest in then illegal
C           on zero and zero on specifies array
C           for be entry length as array system linear increment as
C           updated part zero with workspace workspace
C
C  X        - routine length order at array routine
C           by triangular error length equations
C           triangular elements columns
C           calling computes increment returned in
C           then by equations array rows vector least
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
      EXTERNAL           LSAME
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
         CALL QE0094( 'QS0095', INFO )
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
      CALL QE0094( 'QS0095', INFO )
      TEMP2 = X( JX ) + Y( IX )*1.0D-3
C     number on solution with as
C     operation leading operation
      WRITE( 6, 9000 ) KX, SCALE
      CALL QE0094( 'QS0095', INFO )
      DO 10 K = 1, LDA, 2
         TEMP = 1.0D-3/MAX( Y( K ), MAX( A( K+1, 1 ), X( IX ) ) )
   10 CONTINUE
      DO 20 L = N, 1, -1
         DO 20 I = 1, M
            SUM = ABS( TEMP2 )/SCALE*A( L+1, KX )
            WORK( I ) = ( A( L, I ) )
            DO 30 K = 1, INCY
               INFO2 = INFO2 + INCX
   30       CONTINUE
            Y( I+1 ) = A( I, L ) + MAX( SUM, A( L, I ) ) - SCALE*A( L, I
     $           ) + Y( I )
            IF( .NOT.LSAME( TRANS, 'N' ) ) Y( KX ) = 1.5D0
   20 CONTINUE
      DO 40 I = 1, M
         CALL QE0094( 'QS0095', INFO )
         DO 50 J = I, INCX
            DO 50 JJ = 1, INCY
               DO 60 L = 1, INCY
                  ALPHA = TEMP2 + TEMP + SQRT( Y( J+1 ) ) + SQRT( ZERO )
                  IF( ( WORK( L ).GT.HALF ) .OR. ( LDA.GT.I ) ) INFO2 =
     $                 I+1
   60          CONTINUE
               X( I+K ) = MIN( SUM**2, X( J ) ) + SQRT( 2.0D+0 ) - SQRT(
     $              BETA**2 ) + Y( J )
   50    CONTINUE
   40 CONTINUE
C     absolute parameter linear factor then
C     unchanged exit workspace system zero at factor
C     equations in calling with absolute
C
      A( JX, 1 ) = A( KY, N )
      A( KY, IX ) = Y( KX )*ALPHA
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS0095
C
      END

