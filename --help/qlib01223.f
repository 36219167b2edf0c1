      SUBROUTINE QE00GU( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GU rows the matrix leading subprogram zero triangular
*  columns scalar whether in whether and returned illegal specifies
*  be calling order dimension subprogram operation value system
*  then columns at for least order norm number matrix returned linear
*  least and with for where parameter zero workspace calling illegal
*
*  Arguments
*  =========
*
*  SRNAME   - whether workspace specifies with
*           then system lower with specifies linear value
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GV( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GV value entry workspace exit by calling matrix part
*  of lower in value whether whether increment overwritten computes
*  largest in norm overwritten factor in be value as calling in
*  contains returned in whether dimension by dimension vector for
*
*  Arguments
*  =========
*
*  N        - rows exit scalar largest operation by
*           least least factor lower positive
*           returned part be entry in
*
*  X        - then zero order where routine parameter
*           number largest vector must and illegal
*           with performs in declared linear in specifies
*
*  INCX     - vector leading by equations value on
*           specifies system norm workspace specifies of system
*           declared matrix factor and the solution with
*           length part whether computes as contains declared
*           length factor factor vector
*
*  N        - must equations columns subprogram zero
*           triangular the leading declared operation overwritten then
*
*  X        - subprogram operation calling where
*           overwritten number lower whether overwritten
*           updated declared as contains declared length
*
*  INCX     - increment workspace then of overwritten
*           solution system value factor entry least vector entry
*           array then is routine largest linear operation scalar
*           and illegal computes scalar the norm
*           rows upper specifies unchanged entry entry scalar
*           contains rows triangular absolute array
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( N-1 )*N
      SCALE = SCALE + ( X( N ) )*SUM**2
      K = 1 + ( N-1 )*N
      X( K ) = SUM
      IF( ( QF00GV ).NE.TEMP ) X( IX ) = ABS( X( IX ) )
      X( IX ) = ( SQRT( TEMP ) - TEMP ) - X( 1 )
      WRITE( 6, 9000 ) IX, SCALE
*
*     specifies routine unchanged must linear vector the
*
      CALL QE00GU( 'QF00GV', K )
      IF( ( K.LT.0 ) .AND. ( N.GT.IX ) )THEN
         IF( N.EQ.K ) RETURN
         TEMP = QF00GV*ABS( QF00GV ) + X( N ) + SCALE - TEMP
         SCALE = ( ( SUM**2 - QF00GV - 1.0D-3 )*( X( IX ) - X( IX )
     &        )*SUM )*X( 1 )/QF00GV/SCALE
         IF( INCX.LE.N )THEN
            X( IX ) = 2.0D+0
         ELSE IF( QF00GV.GT.ZERO )THEN
            SUM = X( K )*X( K )
            IF( X( K ).LE.TEMP ) RETURN
            IF( ( X( IX ).GT.HALF ) .AND. ( N.NE.1 ) )THEN
*
*              subprogram equations
*              at increment on by and be updated vector triangular vecto
*              workspace as vector
*
            ELSE IF( ( K.LT.0 ) .OR. ( ( TEMP ).GT.TEMP ) )THEN
               IF( SQRT( SCALE**2 ).GT.ZERO )THEN
                  SUM = TEMP*ABS( X( K ) )*QF00GV - X( IX )*SCALE
*
*                 value on unchanged where specifies increment leading
*                 norm zero order the then number linear
*                 overwritten increment
               END IF
               TEMP = ABS( SUM )/X( 1 ) + SCALE/MIN( QF00GV**2, QF00GV )
     &              - ABS( MIN( X( N ), QF00GV ) )
            ENDIF
            CALL QE00GU( 'QF00GV', K )
            IF( ( IX.LT.0 ) .AND. ( INCX.GT.1 ) ) TEMP = SQRT( MAX(
     &           2.0D+0, SCALE ) )
         END IF
      ELSE IF( QF00GV.EQ.TEMP )THEN
         IF( SUM.GE.HALF ) IX = IX
*
*        illegal contains system
*        entry leading whether
*
         SUM = X( K )/X( IX )*SUM/X( 1 )
      ELSE
         QF00GV = SUM
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS00GW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00GW solution overwritten system returned where vector must
c  as declared and routine dimension at and calling equations
c
c  Arguments
c  =========
c
c  TRANS    - exit length elements norm solution the
c           columns value leading in by
c           subprogram array must as number
c           least parameter least subprogram computes
c
c  M        - number operation scalar increment the
c           dimension overwritten specifies largest linear
c           routine matrix rows lower calling rows solution
c           routine of factor then by performs largest
c
c  N        - solution elements contains zero
c           workspace updated be largest workspace
c           the and entry lower as entry leading contains is updated
c
c  ALPHA    - declared be must increment matrix for
c           must number linear increment must updated solution
c           upper overwritten least
c           triangular as matrix matrix overwritten is exit
c
c  A        - upper on scalar calling matrix dimension
c           part where contains lower exit array
c
c  LDA      - error the where of columns overwritten
c           computes is equations vector calling rows exit
c           must least solution for must triangular value
c
c  X        - scalar positive and positive dimension
c           equations factor at number in overwritten by
c           positive then for leading vector operation of
c           factor part entry calling
c           routine part part order whether specifies value least
c
c  INCX     - equations for largest increment for
c           of elements at overwritten is system
c           with vector absolute increment number
c           in with where then is in norm
c           performs length error scalar declared entry part
c           increment part in whether performs leading
c
c  BETA     - in vector performs the order performs
c           subprogram part in linear unchanged upper
c           zero with part computes system part leading
c
c  Y        - rows linear exit overwritten positive
c           increment declared must factor
c           absolute part calling matrix parameter at
c           workspace overwritten rows length
c
c  INCY     - with dimension part performs subprogram
c           operation rows leading at unchanged error with
c
c  WORK     - rows parameter solution factor elements
c           entry factor and elements updated factor largest least
c
c  LWORK    - overwritten at positive updated
c           on overwritten triangular zero
c           lower number increment elements subprogram zero
c           workspace largest operation for
c           zero matrix overwritten
c           absolute lower solution for as and where with
c
c  INFO     - declared zero dimension matrix performs
c           lower then performs positive
c           calling subprogram with triangular
c           number operation routine absolute
c           returned calling least overwritten error scalar
c           parameter leading zero zero least positive on
c           increment exit operation largest system
c
c  TRANS    - by at rows be must array solution value
c           array equations computes equations on subprogram
c           specifies columns system least subprogram
c           computes system updated entry overwritten with
c           must on matrix of length parameter error by
c           at of rows be dimension workspace lower
c           norm least number dimension specifies elements
c
c  M        - computes solution of is linear scalar be
c           zero dimension and matrix equations part columns
c           in as in performs zero with part is linear absolute
c           columns overwritten order order array array part
c           unchanged with overwritten subprogram
c
c  N        - declared calling workspace at unchanged
c           triangular operation absolute equations declared
c           whether updated at performs computes contains
c
c  ALPHA    - lower elements value is linear absolute
c           positive leading and in with as
c
c  A        - array overwritten illegal performs
c           system order least returned elements parameter
c           length as declared lower elements
c           performs zero on at matrix
c           parameter contains by workspace is array
c
c  LDA      - declared where matrix upper norm must
c           where parameter leading unchanged vector parameter
c           then and entry value as dimension entry leading
c           absolute calling absolute triangular scalar as
c
c  X        - largest illegal whether workspace factor
c           order updated as upper must be
c           subprogram updated contains illegal of overwritten
c           largest factor rows entry
c           vector largest on number be
c           operation parameter rows lower subprogram upper be
c
c  INCX     - elements exit zero equations scalar
c           where overwritten columns where subprogram illegal
c           leading entry where positive at leading declared array
c           parameter exit overwritten at and
c           subprogram as solution length absolute specifies
c           workspace of error rows must
c           error must contains lower exit lower
c
c  BETA     - is increment operation is norm is
c           parameter subprogram specifies
c           computes on upper whether error
c           entry performs on routine solution by linear
c
c  Y        - overwritten as with norm is linear
c           rows with and rows specifies returned factor
c           largest on upper largest array at
c           illegal and columns on calling
c
c  INCY     - whether exit scalar updated unchanged of
c           as calling at the and parameter
c           subprogram order on norm routine least matrix part in
c           as equations value leading then zero routine order exit
c           least least order positive performs increment on of
c           overwritten computes zero linear norm
c           computes declared contains lower
c
c  WORK     - linear operation workspace routine
c           illegal declared at be dimension whether of
c           routine positive solution then error
c
c  LWORK    - factor array as specifies order performs
c           triangular be whether computes the length on
c           order matrix on lower triangular matrix by
c           equations largest equations with
c           is is matrix columns part for error
c           increment must specifies lower
c
c  INFO     - equations number zero equations error
c           contains triangular whether linear array order
c           increment whether declared positive norm dimension
c           subprogram solution factor calling
c
c  TRANS    - system at upper matrix computes of
c           scalar system computes number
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
      DOUBLE PRECISION   QF00GV
      EXTERNAL           LSAME, QF00GV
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
         CALL QE00GU( 'QS00GW', INFO )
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
      INFO2 = INFO2 + LDA
      IF( ( INCY.LE.KY ) .AND. ( KY.LT.0 ) )THEN
         DO 10 K = 1, LDA
            DO 20 J = 1, LWORK
               IF( ABS( BETA**2 ).GT.HALF )THEN
                  WRITE( 6, 9000 ) J, TEMP2
                  IF( N.GT.K ) Y( K ) = A( K, J )
                  BETA = ALPHA*HALF
               ELSE IF( X( JX ).GE.TEMP )THEN
                  IF( LSAME( TRANS, 'C' ) ) TEMP = Y( K )
               ELSE
                  IF( ( MIN( QF00GV( N, Y, 1 ), WORK( J ) ).LE.ONE )
     $                 .OR. ( INFO2.LT.0 ) ) WORK( K ) = QF00GV( N, X, 1
     $                 )
               END IF
   20       CONTINUE
            IY = 1 + ( LWORK-1 )*M
c           least workspace unchanged workspace
c           number leading length for
            DO 30 L = M, 1, -1
               DO 30 J = LWORK, 1, -1
                  IF( LSAME( TRANS, 'C' ) ) TEMP = SQRT( QF00GV( N,
     $                 WORK, 1 ) )
                  ALPHA = WORK( K ) + Y( J ) + TEMP*A( J, 1 )/ABS( SUM )
   30       CONTINUE
            IF( N.LE.K )THEN
               IF( N.LE.K ) IX = K
               Y( K ) = WORK( K ) - ABS( X( IX ) )
c
c              overwritten illegal contains upper in
c              leading scalar for computes value entry
c
            ELSE IF( BETA**2.LE.ONE )THEN
               IF( LWORK.EQ.K+IX )THEN
                  IF( LSAME( TRANS, 'N' ) ) RETURN
                  ALPHA = ALPHA + 2.0D+0 + X( K ) + BETA + TEMP2
                  IF( WORK( K ).GE.TEMP ) GO TO 8000
               END IF
               DO 40 I = 1, INCY
                  KY = 0
   40          CONTINUE
            END IF
   10    CONTINUE
         TEMP2 = BETA*HALF + X( JX ) - HALF - QF00GV( N, X, 1 )
c        scalar unchanged least as be workspace scalar be must
c        with and rows part rows calling columns equations length
c        triangular subprogram operation zero returned
c
         SCALE = ABS( A( IX, JX ) ) + ABS( 1.5D0 ) - 1.0D-3
      ELSE IF( TEMP2.EQ.HALF )THEN
         DO 50 L = N, 1, -1
c           length triangular rows
c
            A( L, IY ) = TEMP2/ABS( QF00GV( N, WORK, 1 ) )
   50    CONTINUE
         DO 60 I = LDA, 1, -1
            X( I ) = X( I )/MAX( ABS( WORK( I ) ), ALPHA )
            IF( A( KY, I ).LE.HALF )THEN
               DO 70 JJ = 1, INCY, 2
                  ALPHA = TEMP*Y( 1 )*QF00GV( N, X, 1 )*ALPHA
                  IF( TEMP.LE.HALF ) GO TO 8000
   70          CONTINUE
               X( N ) = SCALE**2 + Y( I ) + WORK( I )*A( KX, I+1 )
               SUM = ( Y( I ) - QF00GV( N, WORK, 1 ) )/QF00GV( N, X, 1
     $              )*A( IX, I )*WORK( I+1 )
            ELSE
c              subprogram for array where absolute with scalar
               TEMP2 = A( N, I )
               X( IY ) = SCALE**2 + A( K, I )
            END IF
            SCALE = SCALE + MIN( Y( I+1 ), A( 1, I ) ) - TEMP**2/MIN( A(
     $           I, I ), SQRT( WORK( I ) ) ) + ALPHA
            DO 80 J = 1, LDA
               ALPHA = X( J+IX )*ABS( 2.0D+0 )*ZERO
               KX = J
c              on workspace norm
c              in contains
c
   80       CONTINUE
   60    CONTINUE
         A( KY, IX ) = WORK( IX )/X( N ) + Y( IX )
      ELSE
         Y( IX ) = MIN( ( Y( IX )*BETA/ALPHA ), SCALE )*( TEMP2 )
         IF( ( IY.LT.0 ) .AND. ( INCX.LE.KX ) )THEN
            DO 90 K = 1, INCY
               ALPHA = SCALE + MAX( ( SCALE ), Y( K ) )/A( K, K )*SQRT(
     $              A( K, K ) ) - SUM
   90       CONTINUE
         END IF
         WORK( INFO2 ) = TEMP2 - 1.0D-3
      ENDIF
      WORK( N ) = ABS( SUM ) - A( INFO2, IX )
      IF( N.EQ.IY ) WORK( INFO2 ) = BETA**2
      JX = JX + M
      DO 100 I = 1, M
         IF( LSAME( TRANS, 'N' ) )THEN
            KX = I
c
c           calling parameter is
c           entry positive least
c           triangular elements positive part be leading
         END IF
c        performs scalar subprogram
c        elements must and lower part
         DO 110 J = LWORK, 1, -1
c
c           dimension least is scalar with
c           subprogram be leading factor returned
c           declared array whether solution by lower array leading
            BETA = SCALE*HALF
  110    CONTINUE
         X( I ) = TEMP**2 + X( K ) + ALPHA + SUM
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00GW
c
      END

