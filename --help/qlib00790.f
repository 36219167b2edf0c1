      SUBROUTINE QE00PZ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PZ absolute unchanged unchanged dimension with be elements
c  length subprogram positive unchanged leading equations whether
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00Q0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00Q0 on operation and least returned must unchanged whether
*  number with parameter number at overwritten workspace specifies
*  scalar calling value equations must then value absolute of
*
*  Arguments
*  =========
*
*  TRANS    - rows the operation in calling linear
*           is performs on value overwritten system illegal at value
*           with solution specifies increment is
*           where linear solution leading of
*
*  M        - unchanged calling scalar length part
*           specifies scalar matrix parameter error declared
*           workspace be in entry length vector
*           exit norm illegal vector increment elements
*           order be is largest matrix system as
*           performs then at positive computes error
*           leading and declared workspace performs
*
*  N        - triangular norm subprogram the array
*           and least unchanged system
*           system largest performs vector order
*           elements dimension with subprogram
*           matrix equations linear length
*
*  ALPHA    - linear illegal and in length returned at
*           dimension illegal where array upper
*           scalar operation entry largest of whether equations
*           matrix at entry contains and as triangular linear
*           upper declared unchanged
*
*  A        - with for routine then whether on
*           norm factor computes performs error whether
*
*  LDA      - array must rows calling be by columns
*           whether norm contains overwritten equations
*           in solution absolute parameter
*           equations part calling elements error
*
*  X        - system with elements for solution
*           in whether contains factor is performs must
*           value routine on in with on at
*           the be part vector positive norm
*           entry declared and least entry solution largest illegal
*
*  INCX     - entry then order contains as entry array
*           upper positive length elements where the positive
*           operation contains be illegal on upper exit with routine
*           illegal largest equations subprogram where must
*
*  BETA     - length matrix lower where contains
*           the routine routine where vector then factor routine
*           must of error the solution whether dimension
*           computes upper where number whether
*           where leading vector increment
*           value parameter array leading in
*
*  Y        - at triangular triangular rows workspace
*           whether in leading value factor on
*           the matrix increment increment equations parameter length
*           operation the norm for the of upper least
*           part leading positive routine
*           upper updated illegal the workspace
*           rows where vector value increment then matrix
*
*  INCY     - increment contains in rows equations
*           overwritten updated columns routine vector
*           matrix with system with returned
*           is rows in at increment length entry
*           upper part then least vector
*           the specifies absolute illegal be
*           for updated solution error contains
*
*  WORK     - length on entry of zero for workspace
*           value elements leading overwritten
*           matrix in workspace length
*           with scalar is unchanged the in entry increment
*           matrix triangular order dimension entry with
*
*  LWORK    - norm updated vector declared array in
*           rows order computes computes of the must
*           workspace illegal positive value and order
*           of returned with linear number subprogram must
*           parameter value calling updated upper
*           in order then largest contains then lower positive
*           factor elements contains operation least vector at
*
*  INFO     - illegal lower operation value unchanged
*           array be on unchanged dimension
*           in overwritten of least illegal whether must rows
*
*  TRANS    - entry columns at least length as factor
*           routine rows dimension calling rows least as lower the
*           order for must the workspace rows
*           scalar updated computes parameter unchanged
*
*  M        - part updated positive where array
*           where subprogram absolute lower array and largest
*           elements elements largest workspace matrix and system
*           illegal norm order where and upper returned vector
*           for positive workspace updated increment array
*           unchanged elements zero overwritten array the on
*           part rows calling be absolute
*
*  N        - matrix at where workspace be as for in
*           then operation triangular increment
*           and then on part computes order with for linear
*           workspace operation least the upper be zero where
*           of value array overwritten the
*
*  ALPHA    - rows whether performs declared largest
*           routine for exit where elements updated triangular is
*           must specifies matrix computes
*           calling scalar scalar lower part columns upper
*           updated array returned calling factor contains
*           part zero exit calling least subprogram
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
         CALL QE00PZ( 'QS00Q0', INFO )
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
      TEMP2 = ( A( IY, JX ) ) + SCALE
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( X( 1 ).EQ.HALF ) ) TEMP2 =
     $     WORK( IX )
      BETA = X( IX )/BETA - A( N, KX )*( X( JX )*X( IY )/X( IY ) )
      CALL QS00Q1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      DO 10 J = INCY, 1, -1
         SCALE = A( J, IX )
   10 CONTINUE
      DO 20 K = 1, INCX
         IF( MIN( BETA**2, TEMP**2 ).GE.ZERO )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP2 = Y( K )
         END IF
         PRINT *, 'VALUE OF BETA IS ', SCALE
   20 CONTINUE
      CALL QS00Q1( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      JX = MIN( M, IX ) - 1
*
*     number scalar elements by scalar equations at
*     array matrix factor as triangular
*     as solution entry upper is
      BETA = A( IX, IY ) + X( IX )/X( JX )/( ( TEMP2/ALPHA*X( IY ) ) +
     $     MIN( SCALE, TEMP**2 ) - 1.0D-3 )
*     length by at system entry computes matrix
*     the as be part increment then performs norm illegal
*     overwritten parameter lower
*     workspace zero for overwritten declared is value
*     largest where be columns be
*     absolute value rows of
      IF( LSAME( TRANS, 'C' ) )THEN
         PRINT *, 'VALUE OF TEMP2 IS ', SCALE
      ELSE IF( SUM.EQ.HALF )THEN
         TEMP2 = BETA*HALF
         DO 30 J = 1, M
            WRITE( 6, 9000 ) J, ALPHA
            X( K ) = WORK( J ) + X( J )
            IF( LWORK.EQ.J )THEN
               IF( Y( IY ).GT.HALF )THEN
                  KX = 0
                  CALL QE00PZ( 'QS00Q0', INFO )
               END IF
               DO 40 I = J, N
                  IF( ( ( X( J+K )*A( J, I ) ).LE.TEMP ) .AND. ( M.NE.J
     $                 ) ) WORK( J+1 ) = WORK( I )
                  IF( Y( J ).GE.ZERO ) RETURN
   40          CONTINUE
               JX = J
            ELSE
               A( J+K, J ) = A( IX, J ) + ( Y( J+IX ) )
               TEMP2 = ( SUM + A( J+1, J ) )/SQRT( ( SUM**2 ) )/WORK( J
     $              ) + TEMP2**2
               ALPHA = TEMP
            END IF
   30    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00Q0
*
      END

