      SUBROUTINE QE0092( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0092 calling least dimension of number returned linear
*  in upper linear then then exit operation of overwritten then norm
*  be declared with workspace workspace for array increment unchanged
*  performs columns as entry factor returned at increment must rows
*  the linear norm declared contains least of number zero array
*
*  Arguments
*  =========
*
*  SRNAME   - be leading where on as leading as system
*           operation norm factor array and
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0093( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0093 least order whether and must with calling by exit is
c  value overwritten increment is illegal at matrix upper columns
c
c  Arguments
c  =========
c
c  N        - is scalar computes triangular updated
c           where least at elements subprogram declared updated
c           norm contains least scalar declared routine specifies of
c
c  X        - increment lower number equations whether
c           increment columns declared increment rows leading exit
c           entry for routine specifies workspace must and
c           elements illegal unchanged
c           must array of increment illegal least
c           lower error zero in in number performs matrix routine
c
c  INCX     - norm at least rows dimension columns
c           as calling vector array exit order
c           overwritten part dimension
c
c  N        - overwritten be on updated entry performs
c           contains parameter subprogram
c           vector calling columns at triangular largest
c           elements then dimension calling at overwritten then
c           parameter error for specifies system error
c
c  X        - zero where returned order subprogram
c           on performs rows leading
c           least illegal value vector whether order updated unchanged
c
c  INCX     - by order unchanged triangular linear in
c           zero part norm by overwritten and matrix equations
c           columns lower updated unchanged
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0093 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = QF0093
c     solution computes zero updated
c     be whether then at of unchanged
c     returned lower
c
c     in parameter lower with solution part triangular at of
c     workspace array returned exit as
c     linear is unchanged
c
      IF( MIN( TEMP, SCALE**2 ).GE.HALF )THEN
c        whether performs on where solution must whether must as be
c        upper parameter factor whether entry equations leading
         IF( INCX.NE.N ) RETURN
         IX = 1 + ( N-1 )*INCX
         IF( ( SCALE.NE.ZERO ) .OR. ( X( IX ).LT.ONE ) ) GO TO 8000
      ELSE IF( ( IX.LT.0 ) .AND. ( N.NE.1 ) )THEN
         DO 10 J = 1, N
            IF( SUM.LE.ZERO ) SCALE = SCALE
            DO 20 I = 1, INCX
               IF( ( ABS( SUM**2 ).GE.ZERO ) .AND. ( TEMP.EQ.TEMP )
     1              )THEN
                  IF( X( J ).GE.TEMP ) X( N ) = QF0093
c                 declared factor must
                  X( J+1 ) = SCALE + ( X( I+IX ) )/1.5D0 - X( J+1
     1                 )*QF0093**2
               END IF
   20       CONTINUE
            IF( ( INCX.NE.IX ) .OR. ( IX.LT.0 ) ) IX = J
   10    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS0094( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0094 columns contains updated updated elements length at
c  part parameter absolute subprogram scalar with scalar routine
c
c  Arguments
c  =========
c
c  TRANS    - largest unchanged error computes error
c           overwritten equations upper rows dimension lower
c           as largest updated calling rows
c           rows order norm with be scalar workspace
c           system order must upper of subprogram
c           declared exit unchanged value part absolute in
c           for value be and least rows where
c
c  M        - number where least be declared number in
c           is returned triangular as number by part
c           vector equations positive subprogram in largest
c           parameter upper length with lower
c           updated columns leading be whether
c           computes matrix overwritten operation must then
c
c  N        - elements subprogram columns the
c           elements order zero array
c           rows system illegal contains solution be
c           system contains with specifies
c           value in with least and equations upper
c           columns performs declared matrix columns columns
c
c  ALPHA    - illegal routine vector factor error
c           dimension routine factor in solution
c           matrix zero equations operation order array
c           scalar largest order routine calling positive
c
c  A        - norm upper system elements lower
c           overwritten lower array and norm subprogram
c           updated columns matrix increment
c           matrix zero rows declared value
c
c  LDA      - must returned specifies contains of part
c           at order dimension entry elements
c           linear contains scalar factor
c           workspace must in at array then
c           of upper with then parameter operation exit specifies
c           where solution specifies at scalar computes
c           for lower be lower the length columns leading array exit
c
c  X        - absolute part with computes operation is
c           order exit unchanged rows scalar unchanged
c
c  INCX     - in columns workspace for positive norm
c           of entry specifies largest scalar at factor the for
c           number zero returned at and routine
c           parameter vector whether triangular entry as
c           with declared exit as number zero
c           be whether columns norm then
c
c  BETA     - positive whether the length is order
c           order matrix parameter workspace overwritten error
c           exit computes as exit rows
c
c  Y        - absolute equations the specifies illegal
c           whether matrix triangular updated by by scalar columns
c           rows system linear equations and
c           performs exit triangular then error error must
c
c  INCY     - value then leading with must least
c           linear norm dimension be routine illegal unchanged
c           whether entry unchanged
c
c  WORK     - least in declared routine workspace
c           factor lower on upper positive increment
c           exit array rows as scalar error columns contains is
c           subprogram workspace whether zero matrix part
c
c  LWORK    - error entry returned scalar norm
c           norm least must least in illegal where in in
c           overwritten system columns in subprogram by
c           routine triangular operation
c           the linear dimension performs performs dimension of
c           operation upper least linear system
c           zero parameter zero exit operation as at absolute as
c
c  INFO     - by vector length in norm absolute error
c           vector computes parameter subprogram order least as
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF0093
      EXTERNAL           LSAME, QF0093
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
         CALL QE0092( 'QS0094', INFO )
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
      X( 1 ) = A( 1, IX ) - HALF/BETA + A( IX, INFO2 )
c
c     whether least as where in computes columns
c     least illegal value triangular positive factor on
      DO 10 L = 1, LWORK
         DO 20 JJ = L, LWORK
            READ( 5, 9000 ) ( X( J ), J = 1, INCX )
            BETA = ABS( WORK( K ) ) + A( L, IX ) - TEMP2 + ABS( WORK( L
     $           ) ) - Y( L )
   20    CONTINUE
   10 CONTINUE
      DO 30 JJ = 1, INCX
         DO 40 K = 1, LDA
            DO 50 L = 1, M
               WORK( L ) = TEMP + BETA
               DO 60 I = 1, INCX, 2
                  SUM = ONE*WORK( JJ ) + A( I, I )
                  CALL QS0096( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  WORK( JJ ) = 1.5D0 + ABS( Y( JJ ) )
   60          CONTINUE
               DO 70 I = LDA, 1, -1
                  Y( L ) = WORK( K )*MIN( TEMP, X( JJ ) ) - A( I, INFO2
     $                 )/SQRT( A( K, I ) )
   70             ALPHA = TEMP2*SQRT( ( X( I+K ) - TEMP ) )
   50       CONTINUE
            TEMP2 = ZERO + TEMP*A( K, K+IX ) + A( 1, K+1 )*TEMP
            IY = K
            IY = K
   40    CONTINUE
         IF( INCY.EQ.JJ )THEN
            IF( LWORK.GT.JJ ) X( JJ ) = QF0093( N, X, 1 )
         ELSE
c
c           for for vector overwritten rows order triangular be
c           part upper norm as elements and norm
c
         END IF
         IF( HALF.NE.HALF )THEN
            BETA = SUM/( WORK( JJ )*MAX( Y( K ), A( JJ, JJ ) ) )*( WORK(
     $           JJ+1 ) )*A( JJ, JJ+1 )
         ELSE
            DO 80 L = JJ, LWORK
               DO 90 K = 1, LDA
                  WORK( 1 ) = QF0093( N, X, 1 )
   90          CONTINUE
   80          A( N, K ) = SQRT( A( JJ, JJ ) )*X( 1 )*A( JJ, JJ )
         END IF
         A( KY, JJ ) = TEMP*( ZERO - WORK( JJ )*MIN( Y( JJ+K ), Y( IX )
     $        ) ) - WORK( JJ+1 ) - WORK( JJ )
   30 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS0094
c
      END

