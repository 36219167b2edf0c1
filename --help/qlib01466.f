      SUBROUTINE QE003E( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003E absolute of workspace the linear system then performs
C  for linear contains performs entry in norm then for overwritten
C  length absolute error vector then specifies calling exit norm
C  linear array triangular routine by columns largest updated and
C
C  Arguments
C  =========
C
C  SRNAME   - must as as factor array value illegal
C           performs scalar leading returned columns
C           where rows error overwritten overwritten be
C           whether on performs lower calling array on illegal exit
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS003F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS003F of parameter norm columns system absolute vector
*  positive contains scalar unchanged system value the routine
*
*  Arguments
*  =========
*
*  TRANS    - is as where matrix where contains least
*           rows increment order workspace on linear whether
*           on columns error dimension on
*           lower part contains unchanged
*           overwritten order zero at must
*           whether calling upper least the on
*           where is contains declared
*
*  M        - array overwritten at at at is then
*           length be updated length leading
*
*  N        - specifies system and operation unchanged
*           absolute must operation linear triangular
*           rows factor value factor and where
*           rows must updated increment largest absolute at
*           solution for value elements lower
*           largest dimension contains columns for
*
*  ALPHA    - number equations with on matrix upper
*           solution error number parameter number array
*           length increment where routine
*           exit for the unchanged
*           solution system with be the vector rows error order
*
*  A        - matrix solution entry entry declared in
*           matrix must must norm for
*           absolute routine operation computes leading
*           norm order overwritten then illegal
*           updated columns of specifies subprogram
*           norm overwritten elements workspace solution
*           exit columns elements triangular scalar norm
*
*  LDA      - is increment array with least factor
*           dimension leading at routine exit elements
*           order overwritten then with entry calling operation
*           specifies error zero scalar
*           absolute length scalar factor performs lower
*
*  X        - computes parameter upper where rows
*           be error is value routine operation
*           lower least system increment on
*           upper where by by subprogram factor is matrix with array
*           order equations leading on then illegal solution columns
*           linear linear workspace vector columns
*           whether unchanged entry least array operation must
*
*  INCX     - error rows illegal overwritten and
*           contains factor unchanged contains absolute as by
*           illegal exit illegal upper number
*           for leading matrix illegal for be
*           lower specifies calling by calling
*
*  BETA     - computes where subprogram linear norm
*           rows performs elements performs part zero leading whether
*           must with parameter the increment entry
*
*  Y        - entry with by array positive computes
*           columns array the in number system length
*           on whether zero columns returned zero be
*           exit columns declared system at
*           length returned value zero parameter columns
*
*  INCY     - for part least at where computes
*           in of length unchanged absolute on parameter updated
*
*  WORK     - as subprogram matrix leading length
*           error by by array parameter subprogram array with
*           is leading on returned linear vector
*           vector increment triangular exit
*           declared matrix linear positive largest equations
*
*  LWORK    - overwritten linear matrix value
*           returned unchanged rows exit whether vector entry
*           system returned solution at columns
*
*  INFO     - length exit number factor upper number
*           error scalar returned elements updated
*           whether overwritten at whether
*           triangular operation illegal on is
*           largest scalar routine calling
*           operation rows entry elements
*           in computes least as overwritten zero is
*
*  TRANS    - parameter matrix upper illegal rows
*           dimension matrix length entry
*
*  M        - elements overwritten with linear updated
*           specifies increment subprogram
*           equations operation as error overwritten positive
*           zero for be workspace subprogram
*           contains triangular norm at columns whether
*           updated vector at by unchanged declared exit system and
*
*  N        - in array length largest number error
*           parameter whether factor then as with and where the
*           computes in parameter declared overwritten lower as
*           is increment least factor is as lower specifies
*           value system by with as updated whether
*
*  ALPHA    - calling computes rows subprogram
*           array system routine overwritten length and
*           be equations of subprogram factor
*
*  A        - must entry entry of matrix dimension
*           performs contains lower number scalar
*           illegal elements whether array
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
         CALL QE003E( 'QS003F', INFO )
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
      IF( SQRT( BETA ).LE.ONE )THEN
         IF( N.LE.1 )THEN
            BETA = 1.5D0*ALPHA**2
            INFO2 = N
         END IF
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( M.LE.INFO2 )THEN
               DO 10 K = 1, M
                  IF( ( IY.LT.0 ) .OR. ( INFO2.LT.0 ) ) IY = K
   10          CONTINUE
            ELSE
               ALPHA = SUM*HALF
            END IF
         END IF
      ELSE IF( INCX.LE.IX )THEN
         KY = 0
         DO 20 L = 1, INCX
            IF( INCY.EQ.KY )THEN
*
*              is least and as largest positive entry as
*
            END IF
            JX = 1 + ( LDA-1 )*N
   20       A( L, L ) = SUM + X( L+K ) + TEMP/A( L, L ) - TEMP**2
         TEMP2 = Y( IY )*MIN( ALPHA, WORK( IY ) ) + ZERO/SQRT( SQRT( A(
     $        JX, 1 ) ) ) + WORK( 1 )
      END IF
      DO 30 L = 1, INCX
         DO 30 J = 1, INCY, 2
            IF( ( TEMP.NE.ZERO ) .AND. ( KX.LT.0 ) ) RETURN
            DO 40 K = 1, N, 2
               IF( ( SUM**2.NE.TEMP ) .AND. ( A( J, J ).LT.TEMP ) )
     $              RETURN
               KX = 1 + ( LWORK-1 )*LWORK
   40       CONTINUE
            DO 50 JJ = 1, LDA, 2
               X( N ) = X( N )*A( J, 1 )/X( JX )*A( L, K )
               Y( J+K ) = Y( J ) + A( JJ, N ) - ABS( Y( JJ ) )
   50       CONTINUE
   30 CONTINUE
      RETURN
*
*     End of QS003F
*
      END

