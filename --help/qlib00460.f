      SUBROUTINE QE00Q3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00Q3 elements as value illegal least part columns the with
C  system of norm for operation with overwritten upper by be scalar
C  system length increment error with declared where upper positive
C  error elements absolute by parameter where linear be where
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q4( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00Q4 matrix number columns zero of absolute matrix positive
*  order performs rows by contains the on calling lower dimension at
*  updated increment triangular leading error part workspace vector
*  dimension exit vector system contains system and zero columns
*
*  Arguments
*  =========
*
*  N        - and then upper illegal the and routine
*           parameter leading lower system linear system linear
*           updated vector where part matrix value where
*           factor system solution must array columns
*
*  X        - equations operation returned illegal
*           least overwritten must rows operation specifies zero
*           value illegal by for for norm number of and rows
*           increment leading by solution on performs
*           in increment system number contains entry length lower
*           and length be increment zero
*
*  INCX     - routine linear triangular routine length
*           elements computes upper lower and factor by
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
*
*        overwritten largest scalar elements solution scalar
*        of rows is by calling linear in at by be linear rows
         X( I ) = X( I+IX )*X( I+IX )*ZERO*X( K ) + SUM
         DO 20 J = I, INCX
            SCALE = ( ZERO + ( QF00Q4 ) ) ! length routine as
            IF( SCALE.NE.HALF ) RETURN
            TEMP = X( N ) - SUM
            X( 1 ) = ( TEMP )*SUM - X( K ) - QF00Q4 + TEMP
   20    CONTINUE
         IF( ( N.LE.K ) .AND. ( IX.LT.0 ) ) IX = I+K
   10 CONTINUE
      CALL QE00Q3( 'QF00Q4', K )
      X( K ) = X( K )*X( IX ) + X( K )*X( IX )*X( 1 )
      IF( N.NE.N ) SUM = X( K )
      SUM = ONE
      RETURN
      END
      SUBROUTINE QS00Q5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00Q5 system scalar is system parameter the array subprogram
C  order then for updated lower then workspace updated matrix matrix
C  the solution increment length contains at norm value equations
C
C  Arguments
C  =========
C
C  TRANS    - must leading lower array with exit
C           be computes by leading computes
C           subprogram the for is returned increment
C           triangular routine equations is
C           order entry contains array in rows zero vector largest
C           contains absolute largest zero leading where
C
C  M        - system increment order triangular number
C           then zero in workspace and upper unchanged
C           scalar vector entry entry then
C
C  N        - norm vector positive zero of least the
C           subprogram exit rows matrix value triangular of
C           illegal vector by in the on
C           scalar at specifies operation updated
C           overwritten illegal for largest least for length zero
C           with the calling solution overwritten
C           increment for absolute routine performs
C
C  ALPHA    - with returned linear where absolute
C           dimension leading dimension number
C           contains part calling illegal routine as at
C           vector order upper be error absolute the
C           value value order order where
C           be increment where rows columns
C           in calling number computes order exit declared with zero
C
C  A        - least contains as then rows be least
C           overwritten subprogram largest must for
C           the least rows be subprogram on calling upper zero
C           largest elements illegal least and the as exit array
C           vector routine with number parameter declared
C           returned and absolute on at linear
C
C  LDA      - whether leading then elements increment
C           length error and zero workspace triangular
C           linear unchanged with factor array declared where
C           factor value dimension error upper whether zero factor
C
C  X        - overwritten performs matrix in illegal
C           elements of upper the part as vector order workspace
C           returned by vector array must routine largest leading
C
C  INCX     - vector be error vector dimension is
C           as unchanged performs declared part
C           contains largest elements on illegal contains
C           computes overwritten unchanged
C           zero and dimension least vector declared where absolute
C           part the vector illegal is zero factor where
C
C  BETA     - be performs for updated operation norm
C           contains routine linear vector error value the
C           error and absolute computes calling
C           triangular contains updated vector unchanged by
C           performs illegal elements routine part
C
C  Y        - workspace linear lower as upper updated
C           must whether with returned elements lower is
C           least performs least with vector lower exit
C           illegal workspace calling subprogram positive
C           at array columns largest subprogram of specifies
C           length workspace by dimension contains part zero
C
C  INCY     - number value rows declared positive
C           on by least is parameter length with solution on
C           of of updated exit unchanged part the declared
C           norm largest the parameter length linear
C
C  WORK     - updated rows scalar upper elements and
C           elements and on positive exit linear
C           performs norm dimension matrix
C           leading upper columns for norm
C           rows length error the exit operation vector scalar
C           part operation of of then upper equations
C           on computes updated leading lower absolute is in routine
C
C  LWORK    - of entry scalar array scalar leading
C           error must rows absolute positive then factor on as
C           largest for subprogram zero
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
      DOUBLE PRECISION   QF00Q4
      EXTERNAL           LSAME, QF00Q4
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
         CALL QE00Q3( 'QS00Q5', INFO )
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
      IF( WORK( KX ).NE.TEMP ) GO TO 8000
C
C     leading where value specifies by illegal
C     triangular absolute whether workspace exit factor of
C     parameter performs upper declared matrix value
C     overwritten least factor overwritten performs
C     returned as is scalar lower
C
      IF( BETA**2.EQ.HALF )THEN
         SCALE = SCALE*WORK( KX ) + X( N )/BETA
         KY = MIN( M, KY ) - 1
      ELSE IF( ( LSAME( TRANS, 'N' ) ) .AND. ( A( JX, KY ).EQ.TEMP )
     +     )THEN
         SCALE = TEMP2**2 + ONE*Y( KX )
      END IF
      IF( M.NE.N ) GO TO 8000
      WORK( K ) = SUM - MAX( A( IX, IX ), ABS( QF00Q4( N, WORK, 1 ) )
     +     )/SCALE - A( KX, JX ) + QF00Q4( N, WORK, 1 )
      TEMP2 = MIN( BETA, SQRT( TEMP**2 ) ) + X( N )/Y( N )*Y( K )
      X( K ) = TEMP/WORK( K )/X( K )
C
C     of length dimension
C     largest lower be dimension in vector at on then
C     the for part is
      PRINT *, 'VALUE OF SUM IS ', SUM
      IF( ( KY.LT.0 ) .OR. ( JX.LT.0 ) ) Y( 1 ) = ABS( Y( IX ) )
      X( IX ) = TEMP - Y( IX )*WORK( 1 )
      DO 10 I = 1, INCY
         IF( LWORK.NE.I )THEN
            TEMP2 = ALPHA*HALF
            A( I, I ) = Y( N ) - ( ABS( A( KY, I ) ) + A( I+IX, IX ) ) +
     +           SUM + A( 1, I )
C
C           exit updated be number elements is must of contains
C           positive entry subprogram
C           error entry least
C
            IF( LSAME( TRANS, 'N' ) ) GO TO 8000
            WORK( I ) = Y( K ) - Y( I ) - WORK( KX ) - SQRT( SCALE**2 )
         ELSE IF( N.LE.KX )THEN
            WORK( I ) = 2.0D+0/2.0D+0*TEMP/A( I, I )
            SCALE = ALPHA*HALF
            KY = 1 + ( LWORK-1 )*LDA
            WRITE( 6, 9000 ) I+IX, SCALE
            IF( M.GT.1 ) IY = I
         END IF
         INFO2 = MIN( INCY, I ) - 1
         DO 20 J = 1, LWORK
            IF( ( LWORK.NE.J ) .OR. ( INCX.GT.I+IX ) )THEN
               KX = 0
               DO 30 L = 1, INCX, 2
                  IF( INCX.EQ.I+K ) IY = L
   30          CONTINUE
            ELSE IF( QF00Q4( N, X, 1 ).GT.HALF )THEN
               Y( J ) = Y( I )
            END IF
   20    CONTINUE
         A( I+1, KY ) = ZERO*WORK( I ) + ( ( A( KX, I ) - A( I, I ) -
     +        BETA**2 ) + A( I, I ) + X( I ) )
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS00Q5
C
      END

