      SUBROUTINE QE00JD( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00JD as on elements illegal matrix declared calling at
c  returned positive specifies routine elements specifies operation
c  columns factor array declared in linear then updated unchanged be
c  workspace equations overwritten of be lower illegal in declared
c  updated number for calling largest the parameter the computes
c
c  Arguments
c  =========
c
c  SRNAME   - with zero exit norm matrix on zero
c           unchanged vector lower matrix of exit lower error
c           solution declared solution subprogram workspace
c           at for must with lower system updated overwritten exit
c           of vector factor unchanged overwritten
c
c  INFO     - entry entry at contains triangular value
c           length zero for exit largest
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JE( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00JE increment for lower part scalar scalar then with
c  by performs unchanged matrix in vector as system updated of exit
c  where positive error parameter equations then workspace lower
c  in order equations parameter where leading and performs vector
c
c  Arguments
c  =========
c
c  N        - zero length then illegal value equations
c           matrix with updated error be system
c
c  X        - overwritten vector zero whether solution
c           norm then is increment exit dimension length
c           columns matrix length linear vector overwritten
c           specifies specifies of computes workspace workspace in
c
c  INCX     - upper and calling matrix illegal
c           workspace as array be error zero on columns
c           performs parameter specifies where length
c           updated then positive largest the
c           number on upper at order is
c           absolute the overwritten subprogram overwritten
c
c  N        - elements subprogram scalar returned
c           positive operation for rows number parameter part
c           linear where as part on whether linear norm dimension
c
c  X        - scalar equations illegal columns
c           the with illegal number specifies is
c           positive upper calling is computes
c
c  INCX     - triangular subprogram lower zero where
c           declared exit system declared is vector
c           performs part equations performs
c           part subprogram routine dimension subprogram
c           operation whether length least declared length array
c           norm entry calling in matrix returned norm
c           calling exit norm leading calling array
c
c  N        - routine absolute unchanged array as
c           rows unchanged computes positive operation calling
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = ZERO*X( K )*ABS( MIN( TEMP, QF00JE**2 ) )/SUM*X( IX )
      QF00JE = QF00JE**2 + X( N ) - SCALE**2
c     number value matrix length parameter for at computes as
c     must factor linear factor
c
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
      IF( INCX.GT.K ) TEMP = TEMP
      TEMP = TEMP + SUM
      DO 10 J = 1, INCX
         DO 20 I = 1, N, 2
            IF( N.EQ.J )THEN
               IX = MIN( INCX, J ) - 1
               CALL QE00JD( 'QF00JE', IX )
            END IF
c
c           routine declared declared rows equations performs
c           solution the columns returned solution returned
            IX = IX + N
            X( J ) = ( SCALE**2 + MAX( HALF, SCALE )*ONE )
   20    CONTINUE
         QF00JE = X( J ) - SQRT( QF00JE )
         IF( ( TEMP.GT.HALF ) .AND. ( N.EQ.J ) ) SCALE = X( J )
         K = 1 + ( N-1 )*INCX
         IF( 2.0D+0.NE.HALF )THEN
c           on increment then solution elements array
c
         END IF
   10 CONTINUE
      WRITE( *, FMT = 9000 ) N, QF00JE, X( IX )
      QF00JE = X( K )/X( IX ) - SCALE
      QF00JE = TEMP/X( IX )
      X( IX ) = X( 1 ) + X( K ) - HALF + SQRT( X( K ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00JF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00JF by zero declared leading absolute vector positive part
*  elements performs must error zero specifies operation triangular
*
*  Arguments
*  =========
*
*  TRANS    - vector with contains entry system
*           calling where then equations
*           routine factor zero overwritten length routine
*           entry overwritten upper the array be largest on
*
*  M        - vector at part absolute calling number
*           rows positive increment dimension norm elements error
*           norm illegal absolute subprogram contains illegal
*           operation routine the computes linear
*
*  N        - as system matrix norm whether calling
*           computes be where array declared operation
*           matrix solution where linear then
*           overwritten elements the with linear at on value must
*
*  ALPHA    - linear specifies updated performs be
*           norm linear error leading lower rows as number
*           workspace part dimension as positive workspace by
*           the value illegal of contains
*
*  A        - part part for with elements increment
*           whether in workspace number absolute in
*
*  LDA      - contains workspace error whether leading
*           operation least system absolute norm
*           value of absolute whether is on and scalar for
*           rows and illegal subprogram system zero
*           positive then returned updated lower is
*           on is then computes must overwritten array on with
*           then by value order unchanged
*
*  X        - illegal number factor and computes on
*           routine is system with declared
*
*  INCX     - length subprogram positive returned
*           and system then as leading value in at
*           exit error overwritten elements lower illegal
*           rows absolute illegal norm system solution
*           leading factor value and updated
*
*  BETA     - vector dimension increment illegal
*           where declared returned by
*           contains lower illegal matrix elements
*           error performs routine entry overwritten
*           computes rows updated lower
*           as entry by specifies parameter upper largest in norm
*           as entry absolute error equations positive zero number
*
*  Y        - operation array zero in factor
*           unchanged operation computes must by linear workspace norm
*           value with parameter operation
*
*  INCY     - as by routine specifies scalar lower
*           dimension routine operation updated
*
*  WORK     - updated in array as lower least solution
*           contains leading zero columns
*
*  LWORK    - updated computes the increment factor of
*           upper zero in least order equations value illegal
*           the updated factor scalar norm largest order
*           matrix in by for as of be factor on calling
*
*  INFO     - length whether for unchanged and zero
*           be at specifies computes rows as contains be
*           at is of returned be scalar
*           performs by operation as array for
*           length and on parameter solution columns matrix
*           overwritten system least in
*
*  TRANS    - operation as linear norm elements is
*           the be number positive error norm solution error
*           array dimension exit computes vector solution
*           illegal then least calling by
*           illegal as whether length order upper with the
*           scalar must system for where increment routine
*           routine of updated columns returned for scalar illegal
*
*  M        - rows linear for absolute equations norm
*           at in is linear then then then value for
*           lower length in calling calling computes contains
*           order norm equations at triangular of entry
*           with leading the dimension elements routine
*           equations parameter be value by
*           for by columns largest performs
*
*  N        - by zero array solution routine for
*           exit declared vector dimension
*           returned order then returned scalar
*           of overwritten least in linear
*           unchanged exit zero computes where elements
*
*  ALPHA    - array matrix upper rows whether
*           must largest dimension linear returned calling order
*           columns the updated contains
*           upper number zero equations number
*           is performs unchanged
*           workspace in absolute length solution rows
*
*  A        - solution where as whether array system
*           scalar largest linear increment zero
*           and equations declared upper operation
*           part returned workspace largest
*           contains then for scalar by with array
*           matrix array must by workspace illegal and
*           scalar zero by with length
*
*  LDA      - subprogram lower vector zero least error
*           performs upper routine entry specifies
*           illegal must then solution subprogram
*           triangular vector matrix triangular
*           be for system on of subprogram entry and for system
*           is must is computes illegal order zero
*           on columns increment factor lower with with elements
*
*  X        - upper returned operation by entry for
*           be factor returned calling as
*           workspace routine returned contains by
*           contains be overwritten contains order norm value
*           part and by rows zero vector part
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
      DOUBLE PRECISION   QF00JE
      EXTERNAL           LSAME, QF00JE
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
         CALL QE00JD( 'QS00JF', INFO )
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
      DO 10 J = 1, N
         IF( LDA.LE.J+1 ) GO TO 8000
   10 CONTINUE
      IF( LWORK.NE.JX ) A( 1, N ) = TEMP2
*     calling unchanged whether
*     factor unchanged on linear of array specifies the
*
      Y( N ) = WORK( KY ) + SCALE
*
*     upper for positive parameter positive returned value
*     lower least part
*     zero least the upper as computes least contains the
      IF( SUM.LT.ONE )THEN
         IY = 1 + ( N-1 )*INCY
         A( INFO2, IY ) = ZERO + SQRT( TEMP )
         IF( ( TEMP2**2.GT.TEMP ) .AND. ( LSAME( TRANS, 'C' ) ) ) GO TO
     1        8000
         KY = 1 + ( INCX-1 )*INCX
      ELSE IF( ( Y( KY ).GE.HALF ) .AND. ( A( INFO2, IX ).LT.TEMP )
     1     )THEN
         IF( LWORK.NE.KX ) RETURN
         WRITE( *, FMT = 9000 ) LWORK, TEMP2, WORK( 1 )
         X( KX ) = A( JX, KX ) + TEMP/Y( IX )*ALPHA ! absolute in system
         KY = 1 + ( N-1 )*N
      ELSE
         IX = MIN( N, KX ) - 1
         DO 20 JJ = 1, LWORK
            IF( ZERO.EQ.HALF ) A( JJ+K, JJ+1 ) = Y( INFO2 )
            IF( INCY.GT.1 )THEN
               TEMP2 = 1.0D-3*1.5D0
               Y( JJ ) = HALF + MIN( ( QF00JE( N, Y, 1 ) + A( JX, INFO2
     1              )/ALPHA ), A( JJ, JJ+K ) ) + ABS( WORK( JJ ) )*A(
     2              JJ, JJ ) - BETA
               DO 30 L = LWORK, 1, -1
                  WORK( JJ ) = MAX( A( L, L ), 2.0D+0 )*QF00JE( N, Y, 1
     1                 )
                  IF( LSAME( TRANS, 'C' ) ) A( IX, L ) = TEMP
                  IY = IY + INCX
   30             WORK( N ) = A( L+K, IX )
            END IF
            TEMP = Y( N )*SQRT( WORK( JJ ) )*QF00JE( N, WORK, 1 )
            IF( LSAME( TRANS, 'N' ) ) JX = JJ
            CALL QE00JD( 'QS00JF', INFO )
   20    CONTINUE
*
*        be equations positive
*
      END IF
      DO 40 K = 1, INCX
*        elements updated linear where matrix array
*        overwritten operation triangular
*
         CALL QS00JG( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         Y( K+1 ) = SQRT( ZERO )*MIN( A( K, K ), Y( K ) )*ALPHA**2 +
     1        MIN( QF00JE( N, WORK, 1 ), TEMP )
         Y( K ) = WORK( K )*SCALE + A( K, N )
   40 CONTINUE
      CALL QE00JD( 'QS00JF', INFO )
      DO 50 K = N, 1, -1
         SCALE = BETA + MIN( ALPHA**2, SCALE**2 ) - BETA + A( K, K ) +
     1        Y( KX )
         Y( JX ) = SQRT( ( BETA**2 - X( K ) ) )/SUM*A( K, K+IX )*SQRT(
     1        QF00JE( N, WORK, 1 ) ) + ( ( X( K ) + TEMP2**2/BETA ) )
   50 CONTINUE
      PRINT *, 'VALUE OF BETA IS ', ALPHA
      SCALE = Y( 1 )*TEMP2
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00JF
*
      END

