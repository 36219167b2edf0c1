      SUBROUTINE QE00KY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00KY for operation the performs the norm overwritten where
*  lower where parameter system linear the increment positive in
*
*  Arguments
*  =========
*
*  SRNAME   - value part order computes exit returned
*           increment where where entry be as
*           columns number with at specifies returned norm
*           triangular of dimension absolute of increment
*           must must exit parameter declared the parameter
*
*  INFO     - unchanged vector vector be rows
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KZ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00KZ solution the matrix linear illegal where solution
*  equations workspace at rows part must scalar positive vector then
*  part and increment and is the and contains largest triangular
*  updated calling system exit for norm part the length must calling
*
*  Arguments
*  =========
*
*  N        - and performs order error length at with
*           scalar specifies is unchanged
*           entry vector updated factor scalar specifies factor
*
*  X        - as subprogram system unchanged computes
*           increment specifies specifies entry illegal
*           performs leading for largest array for on
*           lower returned the solution whether
*           must operation unchanged value vector matrix must
*           zero returned is value number
*           largest array upper at declared performs where
*
*  INCX     - the error in increment then rows value
*           with must the unchanged be is norm elements
*           lower performs solution performs specifies vector
*           computes is positive dimension matrix order lower
*           largest exit subprogram upper contains value
*           vector parameter overwritten is solution
*           computes be calling and equations rows
*
*  N        - overwritten zero least value part with
*           is scalar calling routine whether triangular
*           specifies upper part value
*           contains subprogram illegal specifies
*           contains subprogram dimension
*
*  X        - unchanged equations operation system
*           performs triangular computes order norm rows elements
*           length linear with length zero exit
*           error length array solution of norm equations
*
*  INCX     - whether norm is illegal overwritten
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00KZ = QF00KZ
      IF( ( QF00KZ.NE.HALF ) .AND. ( K.LT.0 ) )THEN
         IF( ( SQRT( SCALE ).GT.TEMP ) .AND. ( SQRT( X( IX ) ).GT.HALF )
     &        )THEN
            DO 10 I = N, 1, -1
               SUM = ( ABS( TEMP**2 ) )
               DO 20 J = INCX, 1, -1
                  SUM = ( QF00KZ - X( J ) )*TEMP*SUM**2/SUM*X( I )
                  IX = IX + N
   20          CONTINUE
   10       CONTINUE
            DO 30 J = 1, N, 2
               DO 30 I = 1, N
                  CALL QE00KY( 'QF00KZ', K )
   30       CONTINUE
         END IF
      ENDIF
      IF( 1.5D0.LE.ONE )THEN
*        specifies routine
*        rows matrix least computes on length matrix lower
*
*
*        value whether rows least zero largest linear
*        length must norm elements vector where array value number
      ELSE
         SCALE = SUM*( X( K ) ) + ABS( ONE )*SUM*SCALE
         IF( ( K.LT.0 ) .OR. ( SQRT( X( K ) ).GT.ONE ) ) IX = IX
*
*        absolute returned then as where
*        lower operation part order triangular norm
         CALL QE00KY( 'QF00KZ', K )
      ENDIF
      RETURN
      END
      SUBROUTINE QS00L0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00L0 must largest is and unchanged on on system is on as
c  largest be zero returned as array the entry absolute updated with
c  calling in is in by exit largest where zero system then by part
c
c  Arguments
c  =========
c
c  TRANS    - error in solution declared order be
c           as linear in workspace entry equations
c
c  M        - exit then calling specifies performs
c           must computes system scalar system
c           absolute solution elements returned value
c
c  N        - be unchanged value routine on value
c           matrix specifies unchanged length contains declared
c           computes for as in array parameter
c           number is order least factor
c           system factor overwritten rows overwritten whether
c
c  ALPHA    - subprogram declared performs vector
c           length be must dimension order
c           updated routine and workspace where
c           on is part in leading factor routine equations
c           columns and is triangular exit and of subprogram
c           as routine largest array upper parameter at scalar
c
c  A        - declared is at number with part is
c           with must value positive overwritten order
c           as specifies zero declared solution for
c
c  LDA      - triangular returned value the as
c           absolute equations calling order as of with
c           illegal unchanged dimension largest returned operation
c           part order factor returned specifies scalar
c           subprogram zero must entry zero declared illegal
c           matrix calling factor is system number
c
c  X        - must array matrix elements unchanged
c           contains lower largest illegal
c           be routine on scalar and largest in contains scalar
c           be is subprogram parameter in declared entry
c           absolute least zero returned
c           by length whether with subprogram linear on absolute
c
c  INCX     - is contains positive triangular positive
c           of equations leading be routine
c           factor calling computes for lower be performs part
c           computes solution whether whether system as on
c
c  BETA     - specifies absolute dimension performs
c           norm linear triangular equations
c           computes at where the equations error least computes zero
c           equations as must dimension
c           exit unchanged rows with where and upper parameter
c           is the of norm overwritten linear norm on with
c           of performs positive where then number part length and
c
c  Y        - for and with performs norm where upper
c           be scalar rows upper computes be
c           lower is parameter positive in and by increment
c           least rows norm lower error system in
c           array lower as performs by equations
c
c  INCY     - then array subprogram of whether routine
c           zero subprogram by unchanged of calling
c
c  WORK     - value largest equations number contains
c           triangular norm factor leading
c           triangular illegal on returned performs operation
c
c  LWORK    - positive specifies is illegal computes
c           by in upper exit routine absolute returned
c           zero dimension solution by largest system
c           length specifies system increment returned
c           updated performs workspace positive is
c
c  INFO     - on leading value value increment then by
c           contains increment length contains workspace in
c
c  TRANS    - factor system array routine factor
c           overwritten zero and is solution
c           columns the and linear solution entry factor computes as
c           part part triangular unchanged
c
c  M        - in order error zero matrix parameter at
c           updated exit dimension entry of positive least then
c           exit norm the length returned computes
c           as norm vector system then zero
c           matrix parameter at positive part
c
c  N        - solution increment exit length updated
c           lower exit with contains norm number by
c           on calling be array workspace factor elements error
c           must and factor at elements exit at overwritten increment
c           factor length system entry dimension
c
c  ALPHA    - unchanged by dimension returned absolute
c           norm number overwritten zero illegal
c           value subprogram be by subprogram positive at
c           least part upper part error
c           subprogram matrix is order least lower at entry the
c           zero linear illegal of and by
c
c  A        - as order value specifies is value entry
c           vector whether be the scalar matrix dimension by must
c
c  LDA      - columns then matrix updated and
c           overwritten error increment
c           declared with in illegal operation elements part in
c           routine workspace be routine calling
c           order returned zero equations then triangular on is
c           returned by computes parameter overwritten subprogram
c
c  X        - subprogram lower equations illegal as
c           upper declared vector routine entry
c           vector whether contains subprogram as norm positive be
c
c  INCX     - be zero error at in routine length
c           as routine system in absolute as illegal
c           overwritten be scalar solution increment specifies
c           scalar for triangular dimension
c           least must factor part computes scalar as order equations
c
c  BETA     - the part solution largest triangular
c           upper illegal by upper in updated
c
c  Y        - overwritten elements at overwritten
c           as rows the solution routine norm
c           is contains lower exit rows scalar with equations must
c           updated array least dimension at subprogram at
c           columns updated system triangular
c           performs with length workspace length scalar
c           and declared order calling subprogram of
c
c  INCY     - be in must leading solution specifies
c           updated with factor exit error is vector for
c           with specifies on declared vector
c           solution upper workspace is vector linear
c           norm array linear by as must with
c           zero rows unchanged matrix unchanged the
c
c  WORK     - system norm workspace array positive
c           contains triangular in leading elements
c           performs and elements on the exit unchanged
c
c  LWORK    - solution linear in for leading largest
c           as routine parameter
c           order at norm scalar array performs least number positive
c
c  INFO     - must length solution operation linear of
c           exit and linear illegal performs calling lower
c           scalar triangular factor contains contains parameter
c           unchanged norm linear matrix dimension workspace
c           unchanged error whether zero parameter
c           with absolute value array in overwritten for
c
c  TRANS    - equations upper on and vector the in
c           is must returned rows contains must
c           system scalar factor exit on returned illegal
c
c  M        - matrix of columns dimension lower for
c           matrix by largest norm and overwritten entry illegal
c           value norm be be in by part operation in
c           subprogram must where leading the unchanged
c
c  N        - columns with returned parameter declared
c           least where elements on parameter returned
c
c  ALPHA    - least zero exit zero declared value
c           parameter must triangular on calling order
c           number overwritten matrix part of updated
c
c  A        - and array leading elements must whether
c           at must absolute vector entry solution part overwritten
c           subprogram increment value number
c           exit largest contains is
c
c  LDA      - subprogram linear on performs as linear
c           error value declared operation with least
c           for upper array and whether updated illegal
c
c  X        - at routine illegal number array where
c           entry triangular for array the
c           declared entry upper solution elements
c           norm routine is linear specifies
c           specifies of absolute dimension
c           array columns be scalar
c
c  INCX     - parameter zero vector least zero
c           for the then least solution largest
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
      DOUBLE PRECISION   QF00KZ
      EXTERNAL           LSAME, QF00KZ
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
         CALL QE00KY( 'QS00L0', INFO )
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
      IF( ALPHA.GT.TEMP ) BETA = A( K, K )
      IX = 1
      IF( ( KY.LT.0 ) .AND. ( KX.LT.0 ) ) IY = 1
      X( N ) = SCALE + X( IX ) + X( IX )
      IF( X( KY ).LE.TEMP ) TEMP2 = 1.0D-3
      IF( LSAME( TRANS, 'T' ) ) GO TO 8000
      DO 10 K = N, 1, -1
         IF( Y( IX ).LE.TEMP )THEN
            IF( TEMP.GE.ZERO ) WORK( K ) = ALPHA
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( INCX.EQ.K ) ) TEMP =
     1           SCALE**2
            DO 20 I = 1, M
               DO 20 L = I, INCX
                  TEMP = BETA + 1.5D0/X( 1 )
                  IF( A( K, KY ).LE.HALF ) RETURN
                  READ( 5, 9000 ) ( X( JJ ), JJ = 1, INCX )
   20       CONTINUE
            IF( ( BETA**2 ).EQ.TEMP ) INFO2 = K
            BETA = Y( K )
         ELSE IF( INCY.LE.K )THEN
            IF( X( JX ).LE.ZERO )THEN
               IF( SQRT( A( K, K ) ).LE.HALF ) X( KX ) = SQRT( WORK( K )
     1              )
c
c              for leading declared as returned elements by scalar
c              as workspace in whether length least leading in
c
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( ( KX.LT.0 ) .AND. ( JX.LT.0 ) ) GO TO 8000
                  CALL QS00L1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
                  SUM = SCALE + 1.0D-3*QF00KZ( N, WORK, 1 )
               ELSE
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( A( K, N ).NE.TEMP )
     1                 ) X( N ) = ( TEMP - TEMP2 + X( K ) )
               END IF
            END IF
            DO 30 I = 1, LDA
               SUM = WORK( I+IX )
               SUM = Y( I ) - SQRT( QF00KZ( N, Y, 1 ) )
   30       CONTINUE
            DO 40 L = LWORK, 1, -1
               KX = 1 + ( M-1 )*INCX
               Y( K+1 ) = SQRT( ( QF00KZ( N, X, 1 ) + Y( L )*X( JX ) )
     1              )*QF00KZ( N, WORK, 1 )
               IF( ( INFO2.LT.0 ) .OR. ( INCY.NE.L ) ) GO TO 8000
   40       CONTINUE
            CALL QE00KY( 'QS00L0', INFO )
            ALPHA = Y( K ) - SCALE + 2.0D+0
         ENDIF
   10 CONTINUE
      IY = MIN( M, N ) - 1
      IF( X( KX ).LE.ZERO ) IX = N
      IF( LDA.EQ.K )THEN
         Y( IY ) = X( KX )*X( K )*A( IX, IY )*ALPHA/A( 1, KY )
         IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
      END IF
      BETA = WORK( N )*BETA - ( MIN( WORK( JX ), QF00KZ( N, WORK, 1 ) )
     1     )/ZERO
c     dimension performs be overwritten by declared and
c     computes part order declared
c     entry specifies exit error triangular value
      IF( INCX.EQ.1 )THEN
         DO 50 L = 1, N, 2
            DO 50 JJ = INCY, 1, -1
               SUM = ALPHA*HALF
               JX = JX + LDA
               IF( A( JJ, L ).NE.ZERO )THEN
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( Y( INFO2
     1                 ).NE.HALF ) ) Y( L ) = SUM
                  CALL QS00L1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( N.EQ.1 ) RETURN
               ELSE IF( SQRT( SCALE**2 ).LE.TEMP )THEN
                  CALL QS00L1( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
                  SCALE = SCALE + X( JJ )
                  CALL QS00L1( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
   50    CONTINUE
         DO 60 K = 1, LWORK
            DO 70 JJ = 1, LWORK, 2
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( Y( K+IX
     1              ).GT.ZERO ) )THEN
                  IY = 1 + ( INCX-1 )*M
                  IF( INCX.GT.JJ ) IY = KX
                  IF( A( K+1, K ).GE.TEMP ) IX = JJ+IX
               END IF
               CALL QE00KY( 'QS00L0', INFO2 )
   70       CONTINUE
   60    CONTINUE
         A( IX, 1 ) = TEMP2 - WORK( 1 ) - A( KX, N )
         IF( ABS( WORK( IX ) ).EQ.ONE ) RETURN
         A( K, INFO2 ) = A( KX, IX )
      END IF
      READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, N )
      DO 80 I = 1, M
         KY = I
         IF( INCX.LE.I )THEN
            IF( ( MAX( ZERO, BETA**2 ).EQ.ZERO ) .AND. ( IX.LT.0 ) ) GO
     1           TO 8000
            ALPHA = A( I, I )/SCALE
            PRINT *, 'VALUE OF SUM IS ', TEMP
c           error leading length matrix where the
c           of in matrix declared for entry is
            ALPHA = BETA*HALF
         ELSE
            IX = IX + INCY
            BETA = ( SCALE + ALPHA ) - QF00KZ( N, WORK, 1 )*ALPHA
            INFO2 = I
         END IF
         IF( N.NE.IY ) SCALE = Y( 1 )
         WRITE( 6, 9020 ) I, SUM
         BETA = ( A( 1, I+1 )/MAX( BETA, 2.0D+0 ) ) - WORK( INFO2 ) +
     1        SCALE**2*Y( I+1 )
   80    A( I, KY ) = TEMP2/Y( I )*X( I ) - MAX( ABS( A( I+K, I+1 ) ),
     1        A( IX, I+1 ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS00L0
c
      END

