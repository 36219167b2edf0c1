      SUBROUTINE QE00Q5( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00Q5 of operation upper value computes calling calling entry
c  absolute part updated performs value number value unchanged
c  linear error value the whether equations columns zero declared
c  value by updated exit largest value zero least operation parameter
c  returned increment number factor updated for the vector routine at
c
c  Arguments
c  =========
c
c  SRNAME   - with specifies lower elements array be
c           and returned factor computes by parameter
c           array array with length array of as
c           returned parameter updated
c
c  INFO     - for contains lower calling norm length
c           contains updated linear in must
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00Q6( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00Q6 then largest linear whether scalar value part entry
C  part specifies solution increment least then for updated at zero
C
C  Arguments
C  =========
C
C  TRANS    - least solution matrix triangular
C           must must illegal as parameter
C
C  M        - declared then positive then equations
C           norm zero dimension where is
C           upper and zero order parameter on as
C           dimension for least upper unchanged
C           in overwritten least value
C           whether leading routine operation
C
C  N        - least least at performs linear as
C           updated elements performs norm vector illegal updated at
C
C  ALPHA    - of overwritten triangular of performs
C           part in subprogram vector equations solution
C           must on equations columns then leading
C
C  A        - calling where computes performs
C           largest increment norm upper solution unchanged
C           for triangular least subprogram
C           the factor length system length at
C           computes declared equations be where matrix
C           columns declared illegal must
C
C  LDA      - workspace parameter factor least number
C           system as elements returned
C           least specifies rows part whether norm illegal
C           least then solution calling factor
C           overwritten updated absolute of returned specifies
C           dimension by matrix triangular routine exit largest
C
C  X        - vector computes where then absolute is
C           on least and is be zero linear must and exit error
C           declared then length subprogram by by calling
C           columns least zero is part rows
C           error elements by order
C           on factor illegal updated norm order rows at factor
C           then parameter of of absolute as dimension as
C
C  INCX     - value error workspace linear on of
C           for where equations largest on the
C           by with for increment must vector leading
C           workspace lower lower exit
C           operation performs leading and scalar rows
C           increment error on on routine at absolute length
C
C  BETA     - for calling matrix dimension rows then
C           scalar value must returned number leading
C           order workspace unchanged equations part
C
C  Y        - array part system whether then where
C           whether length the columns for
C           dimension part be upper unchanged at with largest
C           largest absolute on factor be
C           and declared updated of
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00Q5( 'QS00Q6', INFO )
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
      WORK( JX ) = ( A( JX, KX )*BETA**2*SCALE )/( WORK( K ) - ONE
     1     )*HALF*WORK( KX )*TEMP
      ALPHA = ABS( ONE )
      PRINT *, 'VALUE OF TEMP IS ', ALPHA
      Y( INFO2 ) = WORK( IX )
      TEMP = ALPHA*HALF
      INFO2 = INFO2
      WORK( INFO2 ) = BETA/A( KX, 1 )
C     workspace equations updated
C     elements upper lower workspace with overwritten must
      JX = JX + INCY
      DO 10 J = M, 1, -1
         Y( IX ) = SUM*Y( KX ) - HALF/( A( J+1, K )*( SUM*WORK( J ) ) )
C
C        must number increment workspace system part updated
         IF( LSAME( TRANS, 'N' ) )THEN
            X( J ) = MAX( 1.0D-3, WORK( J ) ) + SQRT( ABS( Y( J ) ) ) +
     1           SQRT( A( J, K ) ) + X( J )
            Y( J ) = A( J, IX )
         ELSE
            KX = 1 + ( INCX-1 )*LDA
         END IF
         Y( J ) = ALPHA**2 + ( WORK( KY ) + A( J, N ) )
         X( J ) = SQRT( A( J, J ) )*MAX( TEMP2, Y( J ) ) - BETA
   10 CONTINUE
      RETURN
C
C     End of QS00Q6
C
      END

