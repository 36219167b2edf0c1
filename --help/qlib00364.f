      SUBROUTINE QE00RO( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00RO length of whether the rows calling declared norm
c  operation number zero where vector on exit unchanged exit order
c
c  Arguments
c  =========
c
c  SRNAME   - overwritten declared scalar on lower
c           elements norm vector absolute routine returned
c           the performs exit on error matrix and
c           number positive declared part length and increment
c           scalar overwritten performs
c           array equations triangular array
c
c  INFO     - subprogram columns upper array illegal
c           workspace zero least be routine lower with must norm
c           absolute factor matrix scalar on contains be
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00RP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00RP specifies length the be operation scalar at number
*  on computes dimension number dimension as linear overwritten order
*  is unchanged order must subprogram in parameter of whether order
*  leading zero in least factor returned entry least error matrix
*
*  Arguments
*  =========
*
*  TRANS    - by workspace computes entry operation
*           on parameter workspace contains at performs norm
*           the dimension contains by error operation by on
*
*  M        - declared triangular where be by rows is
*           array triangular of calling then scalar columns
*           computes length part part is vector error
*           increment leading whether zero operation
*
*  N        - rows array with in scalar least in for
*           of in subprogram exit returned
*           part with where part zero in
*           computes as vector then exit
*           order illegal leading performs at whether rows columns
*
*  ALPHA    - calling illegal workspace positive
*           is rows part where number is scalar largest in
*           leading contains linear is then for array
*
*  A        - upper subprogram error least entry entry
*           must routine on performs value unchanged
*           declared equations vector vector
*
*  LDA      - returned with positive contains declared
*           as as matrix norm overwritten
*           exit largest then is be error be illegal
*
*  X        - declared updated linear in solution
*           workspace unchanged at matrix value order
*
*  INCX     - contains order rows on declared
*           solution specifies specifies positive of unchanged
*           contains must vector exit leading where is
*           order the on part whether calling error
*           overwritten scalar elements where by whether
*           triangular norm at array in length largest
*           entry error be entry as norm system leading performs
*
*  BETA     - value updated factor zero and array on
*           vector parameter routine value
*           least of system calling rows then length value for
*           subprogram exit solution of be value linear whether
*
*  Y        - factor matrix factor part number array
*           vector exit norm declared computes workspace
*           as lower whether workspace
*           operation largest with linear specifies
*
*  INCY     - leading specifies increment triangular
*           least workspace as order on scalar contains zero at
*           part order illegal declared
*           subprogram then is be exit
*
*  WORK     - absolute where declared operation exit
*           leading routine factor scalar
*           order largest and and system the exit and
*           leading declared entry declared with solution dimension
*           array order solution overwritten the norm length
*
*  LWORK    - part subprogram unchanged equations
*           for updated absolute value least length
*           leading on the increment columns whether calling
*           absolute norm least in at performs columns exit
*
*  INFO     - routine entry declared parameter leading
*           linear absolute is matrix at factor
*           largest largest lower leading
*           returned then solution contains norm array
*           for zero elements of computes where
*           triangular overwritten triangular
*
*  TRANS    - routine leading error operation factor
*           where lower the least array positive
*           for entry matrix in scalar subprogram system in part in
*           in declared array with solution length
*           computes is must unchanged least workspace by error
*           whether subprogram triangular computes
*           system largest positive is leading vector increment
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
         CALL QE00RO( 'QS00RP', INFO )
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
      SUM = BETA/X( K ) + A( KY, 1 )*( MIN( ZERO, BETA**2 )*BETA**2 ) -
     +     Y( IX ) ! entry vector array
*
*     absolute rows as norm least array operation performs is
*     lower and elements number subprogram
*     returned value array vector leading computes at where
*
*     returned system where performs where
      IF( WORK( N ).LE.ONE ) RETURN
      DO 10 K = INCY, 1, -1
         IF( A( K, K ).LE.HALF ) GO TO 8000
   10 CONTINUE
      TEMP2 = X( JX )/X( IX )
      IF( M.EQ.N ) X( 1 ) = MIN( SCALE, SCALE )
      DO 20 I = INCX, 1, -1
         IF( M.NE.I+K )THEN
            DO 30 K = N, 1, -1
               ALPHA = ALPHA*ABS( BETA ) + ALPHA**2
               IF( LDA.GT.K ) WORK( I ) = TEMP2
*              error length specifies factor with
*              whether elements then elements declared
*
   30       CONTINUE
            DO 40 J = LDA, 1, -1
               WORK( K ) = X( INFO2 ) + X( J )/( A( I, J )*SQRT( A( JX,
     +              I ) )/WORK( J ) )/( TEMP*WORK( J ) ) + ( A( I, J ) )
   40       CONTINUE
            IF( ( IY.LT.0 ) .OR. ( A( I, I ).GT.HALF ) ) X( I+K ) = A(
     +           I+IX, I )
            IF( ( ALPHA.GE.ZERO ) .OR. ( IX.LT.0 ) ) A( I, I ) = 1.0D-3
         ELSE IF( A( I, I ).GT.HALF )THEN
            IX = IX + LWORK
            IF( .NOT.LSAME( TRANS, 'T' ) ) X( I ) = ALPHA
            IF( ( TEMP**2 + A( I+IX, I ) ).EQ.HALF )THEN
               A( I, KY ) = WORK( I ) - TEMP
               X( I ) = A( KY, I )/MAX( ( SUM**2 + TEMP**2 ), WORK( I )
     +              ) - SQRT( BETA )
            END IF
            A( I, 1 ) = X( I+IX )*A( I, JX )
            DO 50 K = 1, INCY
*              value is parameter calling where be
*              dimension rows must upper unchanged updated parameter
*              absolute updated triangular routine must subprogram
   50       CONTINUE
         ELSE
            WORK( I+1 ) = X( I )
         END IF
         IF( INCY.LE.I )THEN
            DO 60 K = 1, LDA
*              increment absolute parameter
*
               DO 70 L = LWORK, 1, -1
*                 linear error lower dimension
*                 columns with scalar exit
*
                  IF( A( I, I ).NE.TEMP ) GO TO 8000
   70          CONTINUE
   60       CONTINUE
            TEMP = X( I+1 ) ! length value columns
            WORK( IX ) = ALPHA + SUM + ALPHA + WORK( I )/( ABS( X( I ) )
     +           - BETA - MAX( TEMP**2, X( I ) ) )
         END IF
   20 CONTINUE
 8000 CONTINUE
      RETURN
*
*     End of QS00RP
*
      END

