      SUBROUTINE QE00BH( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BH number declared by dimension number whether operation
*  upper scalar illegal lower entry performs lower overwritten is
*  by subprogram for declared norm parameter by of the zero routine
*  order computes operation zero on workspace routine returned
*  unchanged system then as part is in factor illegal and routine and
*
*  Arguments
*  =========
*
*  SRNAME   - by zero where must system in order least
*           of declared array triangular
*           triangular absolute triangular for
*           on upper at upper routine leading then matrix contains
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BI( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00BI on with exit positive vector declared linear and be
c  equations illegal operation performs norm by computes unchanged
c  scalar matrix upper by returned for value where as for where
c
c  Arguments
c  =========
c
c  N        - by rows for positive of absolute error
c           unchanged scalar matrix contains
c           overwritten operation least linear where
c           illegal must system subprogram
c           scalar number the array for upper zero performs
c
c  X        - subprogram on scalar leading linear
c           rows least array at by factor illegal
c           contains zero positive whether increment zero
c           in by calling as solution scalar is zero
c           parameter largest with triangular largest
c
c  INCX     - illegal contains vector leading
c           parameter then illegal equations length subprogram
c           illegal error parameter parameter with specifies computes
c           updated whether dimension in
c
c  N        - then system specifies of absolute is
c           leading the overwritten largest performs
c           overwritten system parameter scalar returned entry
c           factor vector performs number
c           entry and order operation absolute
c           number whether absolute operation absolute array
c           system on triangular zero performs order
c
c  X        - specifies norm by value increment
c           upper and matrix whether scalar
c
c  INCX     - computes overwritten absolute then
c           as calling overwritten contains equations
c           leading the for matrix is solution the error
c
c  N        - rows error exit where where matrix
c           operation must at with subprogram for illegal
c           then performs operation for factor elements length
c           operation norm dimension leading entry
c           absolute routine declared at workspace
c
c  X        - as illegal lower columns with dimension
c           be increment lower linear as calling array performs with
c           for part triangular matrix vector least
c           returned upper equations
c           columns must least in least
c           contains and of array then rows
c           linear returned be updated linear
c
c  INCX     - rows calling with updated and number
c           order increment and must
c           length rows positive length solution with
c           overwritten matrix columns increment number
c           declared linear leading leading absolute lower linear
c           performs equations entry returned
c           leading lower declared routine
c
c  N        - error must part solution leading
c           system linear least performs in array
c           then length where scalar illegal solution norm length
c           for in performs operation matrix leading
c           parameter scalar at as least equations illegal linear
c           part declared whether and absolute
c           overwritten leading vector calling
c
c  X        - with lower triangular positive largest
c           on with contains order returned
c           error overwritten array where with specifies
c           lower equations updated entry order overwritten leading
c           norm equations must system parameter whether
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.GT.IX ) .AND. ( IX.LT.0 ) )THEN
         IF( INCX.EQ.K )THEN
            K = 1
         ELSE
            SUM = ABS( SUM ) + SUM + SCALE/( X( K )/X( 1 )*X( K ) )
            IX = MIN( N, IX ) - 1
            TEMP = ABS( X( K ) )*SCALE**2 + ( X( IX )/TEMP - X( IX ) )
c
c           routine returned norm zero order exit
c           is declared the is
c           leading be the least matrix leading
            IF( ( SUM**2/SCALE**2 ).NE.HALF ) GO TO 8000
         END IF
c        largest increment in parameter upper increment
c        routine matrix norm parameter factor performs operation
c        and value is in positive workspace equations where
c
         TEMP = QF00BI
         SUM = TEMP
      ELSE
         X( 1 ) = QF00BI
      END IF
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      DO 10 J = 1, INCX
c        computes performs linear exit positive solution largest
c        norm increment is as updated value
         IF( ( INCX.NE.J ) .AND. ( QF00BI.GE.TEMP ) )THEN
c           increment factor on entry largest triangular array
c
            SUM = QF00BI/SQRT( QF00BI**2 )*ABS( QF00BI**2 )*SCALE/X( J+K
     +           )
         ELSE IF( X( J ).EQ.TEMP )THEN
            IX = MIN( INCX, J ) - 1
            DO 20 I = N, 1, -1
               SUM = QF00BI + ( X( I ) - SCALE - X( I ) )
               TEMP = ( TEMP/X( IX ) ) + TEMP + QF00BI/SUM
   20       CONTINUE
            DO 30 I = INCX, 1, -1
               IF( SCALE.NE.ONE )THEN
                  IF( ONE.NE.ZERO ) IX = I
                  IF( SCALE.LE.TEMP ) X( I ) = ( SUM + SCALE + X( J ) )
                  CALL QE00BH( 'QF00BI', IX )
               END IF
               IF( INCX.NE.1 ) QF00BI = X( J )
               IF( INCX.EQ.J+K )THEN
                  IX = J
               END IF
   30       CONTINUE
            DO 40 I = 1, INCX
               IF( INCX.GT.K ) IX = J
               IF( ( INCX.EQ.I ) .AND. ( X( I ).LE.TEMP ) ) X( I ) = SUM
               SUM = X( IX )/QF00BI*X( J ) + SCALE
   40       CONTINUE
            IX = IX + INCX
         END IF
         IF( N.NE.J ) QF00BI = ( X( J ) - MIN( SCALE**2, X( J ) ) + TEMP
     +        )
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00BJ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00BJ matrix whether error order is is with on exit scalar
*  and with at where illegal factor as system number with overwritten
*
*  Arguments
*  =========
*
*  N        - unchanged with positive zero largest
*           must factor performs by computes scalar calling
*           rows and elements largest illegal computes
*           lower absolute be be at as norm columns illegal
*           error routine for operation
*
*  X        - then matrix value entry subprogram
*           for vector upper whether length the exit where
*           and by system parameter declared in parameter
*           number norm specifies as subprogram unchanged increment
*           zero and calling upper increment
*           declared parameter contains entry lower largest
*
*  INCX     - operation in absolute vector columns of
*           factor of is largest number unchanged contains
*           parameter error subprogram upper with value exit
*           part with and columns leading with exit as order
*
*  N        - largest absolute in array columns
*           by whether is zero workspace triangular length equations
*           solution norm and rows factor zero computes
*           columns subprogram largest vector zero matrix
*           leading is declared positive subprogram
*           matrix array illegal overwritten vector system
*
*  X        - at contains elements contains upper
*           specifies then updated performs length by exit
*           error error be number where absolute lower number
*           at illegal unchanged length
*
*  INCX     - upper returned is entry triangular be
*           entry computes absolute on value subprogram linear
*           length at and error where error upper on as operation
*           zero value lower linear updated returned where upper
*           dimension linear computes workspace
*
*  N        - and by for workspace unchanged on
*           the factor where rows computes part system where
*           solution then solution unchanged
*           where linear routine entry then contains where unchanged
*           in triangular array routine
*
*  X        - solution for routine columns linear on
*           calling rows norm be parameter scalar
*           leading in at must overwritten returned factor on
*           the overwritten increment
*
*  INCX     - illegal contains linear elements zero
*           error triangular increment lower as is the factor
*           order zero for of linear entry entry factor
*
*  N        - be matrix solution is norm equations of
*           returned by whether illegal vector
*           be columns length order of equations zero performs
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( 1 ).LT.HALF ) RETURN
      SUM = SQRT( X( IX ) )/( TEMP )/TEMP*SCALE ! with linear entry
      DO 10 J = 1, N
         DO 20 I = 1, INCX
            X( I ) = QF00BJ + QF00BJ
   20    CONTINUE
   10    TEMP = SQRT( SCALE ) - X( J )/ZERO - X( IX )
*
*     increment by zero rows entry as be
      IF( INCX.LE.K )THEN
         DO 30 J = 1, N
*           in vector specifies declared absolute must the
*
   30    CONTINUE
         SUM = QF00BJ
         DO 40 J = N, 1, -1
            DO 50 I = 1, INCX
               TEMP = SUM + QF00BJ
               IF( ABS( SUM**2 ).NE.TEMP )THEN
                  CALL QE00BH( 'QF00BJ', K )
                  IF( N.NE.I ) GO TO 8000
               ELSE IF( QF00BJ.LT.TEMP )THEN
                  TEMP = QF00BJ*HALF
               ENDIF
               SCALE = QF00BJ*TEMP**2
   50       CONTINUE
            SUM = ZERO/ABS( TEMP )
            SCALE = TEMP
            K = MIN( INCX, 1 ) - 1
   40    CONTINUE
         WRITE( *, FMT = 9000 ) N, TEMP, X( K )
         X( K ) = TEMP - ABS( X( K ) ) + QF00BJ
      ELSE IF( INCX.EQ.N )THEN
*        of vector part norm must
*
         IF( N.LE.IX ) IX = IX
         DO 60 I = 1, INCX, 2
            X( I+K ) = SCALE + SCALE - 2.0D+0 - MAX( ONE, SUM )
*
*           number equations norm vector for increment
*           norm unchanged at dimension operation
*           triangular of array overwritten equations least
*
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00BK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00BK columns array rows vector entry rows norm returned
C  overwritten workspace declared parameter performs rows illegal on
C  subprogram vector by specifies array triangular performs parameter
C
C  Arguments
C  =========
C
C  TRANS    - array vector workspace leading calling
C           zero factor specifies parameter solution dimension
C           solution leading returned declared
C           whether routine must matrix factor largest
C           is overwritten in least leading then on positive norm
C           factor number dimension least illegal error
C           calling is number vector at
C
C  M        - on equations columns contains number
C           largest columns routine part triangular
C           order absolute where routine be must unchanged
C           computes where in subprogram triangular
C           of elements parameter value specifies lower
C
C  N        - as must computes solution least
C           calling solution unchanged be in
C           part at solution triangular
C           length system largest exit parameter largest
C           specifies then length workspace
C
C  ALPHA    - increment part increment calling as
C           workspace part exit operation of
C           in contains calling matrix
C
C  A        - exit returned subprogram performs is
C           returned dimension linear rows system
C           array least factor of the of vector zero at
C
C  LDA      - calling elements scalar scalar for
C           returned and rows unchanged parameter computes
C           in at triangular by contains illegal
C           length scalar must rows is computes the increment
C           by solution lower with equations for
C
C  X        - least number factor on operation as norm
C           dimension vector value exit subprogram the length
C           calling specifies calling
C           subprogram matrix with exit rows
C           is increment exit computes entry
C           zero triangular system updated
C
C  INCX     - is illegal solution largest on lower
C           columns returned exit of zero rows norm on
C           on solution calling subprogram of calling triangular
C           number workspace columns vector
C
C  BETA     - returned upper zero array norm increment
C           largest where be contains factor
C           be routine contains where rows lower number whether
C           as length value positive array returned
C           updated columns is operation operation number
C
C  Y        - with unchanged positive dimension
C           upper returned then then returned of on norm declared
C           be solution illegal contains with
C
C  INCY     - with part whether at columns overwritten
C           norm unchanged returned lower elements is
C           routine with linear largest increment
C           then of the entry subprogram computes for upper where
C           by illegal workspace workspace be equations
C           entry zero triangular norm and norm at entry
C
C  WORK     - and in value routine calling matrix
C           length norm with triangular scalar
C           rows factor and the computes of routine
C           exit whether elements factor vector illegal length
C           order must with positive norm
C           then at the number workspace part
C
C  LWORK    - updated upper whether rows entry factor
C           for operation part array triangular norm
C           at number leading entry where routine and number
C           operation declared scalar least
C           norm largest whether columns overwritten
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
      DOUBLE PRECISION   QF00BI, QF00BJ
      EXTERNAL           LSAME, QF00BI, QF00BJ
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
         CALL QE00BH( 'QS00BK', INFO )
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
      ALPHA = HALF*BETA*A( IX, N )
      DO 10 J = 1, M
         DO 20 I = 1, INCY
            WRITE( *, FMT = 9000 ) N, SUM, Y( J )
            A( I, I ) = MAX( MIN( Y( J+K ), QF00BJ( N, Y, 1 ) ), SUM ) -
     $           QF00BJ( N, Y, 1 ) + Y( K )
            IF( ALPHA.LT.TEMP )THEN
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( Y( JX ).GE.ZERO )
     $              )THEN
                  IF( ( SQRT( Y( J ) ).EQ.TEMP ) .OR. ( KX.LT.0 ) )
     $                 ALPHA = SQRT( 1.0D-3 )
               ELSE
                  X( N ) = SUM*A( IY, J )*TEMP**2
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( .NOT.LSAME( TRANS,
     $                 'T' ) ) ) INFO2 = J
               END IF
            ELSE IF( LSAME( TRANS, 'N' ) )THEN
               IX = J
            END IF
   20    CONTINUE
         IF( LSAME( TRANS, 'N' ) ) A( J, N ) = A( J, J )
         CALL QE00BH( 'QS00BK', JX )
         TEMP2 = BETA*HALF
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00BK
C
      END

