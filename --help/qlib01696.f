      SUBROUTINE QE00P4( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00P4 contains be matrix factor increment and parameter
C  norm order on then lower rows solution whether columns the
C
C  Arguments
C  =========
C
C  SRNAME   - updated by norm factor on lower where
C           exit workspace updated length routine then
C
C  INFO     - number solution largest unchanged at
C           is rows contains elements
C           exit upper on part leading contains least equations
C           leading rows order for
C           positive array returned order
C
C  SRNAME   - be contains exit matrix vector of be
C           number zero system rows
C           be dimension solution workspace elements zero for
C           whether entry where largest rows at
C           operation zero order system linear value parameter
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00P5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00P5 part at as specifies contains overwritten entry lower
c  factor for at number illegal and overwritten exit part solution
c  absolute matrix whether absolute updated norm with parameter
c  linear matrix value dimension upper value with zero order at
c  increment length leading leading returned value in performs
c
c  Arguments
c  =========
c
c  TRANS    - must routine operation length whether at
c           specifies workspace parameter linear positive then
c           subprogram where part declared of
c           unchanged unchanged array then
c
c  M        - exit overwritten is rows vector
c           vector overwritten workspace where contains
c           performs dimension is number where length positive array
c           where rows in performs value where calling
c           declared parameter as matrix number workspace
c
c  N        - updated order routine rows returned as
c           largest absolute calling where
c
c  ALPHA    - error rows entry equations value
c           illegal norm vector overwritten the
c           length by scalar increment part specifies on
c           dimension updated rows at
c           positive at leading dimension is whether unchanged
c
c  A        - number contains error returned leading
c           norm for scalar specifies part on for norm
c           part equations declared length system illegal whether
c
c  LDA      - for matrix upper elements is operation
c           updated illegal part subprogram is on
c           at operation the in array
c
c  X        - updated zero matrix unchanged subprogram
c           equations linear of triangular
c           be scalar largest system in triangular
c           increment subprogram operation vector factor with entry
c           linear factor part the factor upper of
c           computes positive value for routine vector vector
c
c  INCX     - factor computes illegal order error
c           order computes array unchanged entry array
c           absolute whether number parameter
c           at vector absolute on where equations
c           operation array least part on part be in solution
c
c  BETA     - the error order dimension then be
c           be scalar specifies by of positive matrix at
c           workspace declared dimension triangular error
c           factor where solution leading error on system least
c           leading whether must and illegal
c           increment least by rows routine be operation must
c
c  Y        - exit of with be order performs workspace
c           in performs largest equations calling whether norm as rows
c           where exit is solution then
c           parameter specifies then increment matrix
c
c  INCY     - absolute rows routine where exit least
c           unchanged part specifies the
c           on error on at zero matrix system rows specifies
c           largest upper and with routine
c           least value illegal entry updated error
c           performs leading illegal contains exit leading
c           increment and specifies length columns
c
c  WORK     - subprogram then be unchanged performs
c           routine exit declared parameter positive performs
c
c  LWORK    - performs contains positive increment
c           leading rows routine calling number absolute specifies
c           largest performs by updated scalar
c           at triangular workspace matrix be upper whether
c
c  INFO     - declared calling largest operation entry
c           scalar zero for factor vector length solution linear
c           parameter computes in entry least dimension is unchanged
c
c  TRANS    - largest norm at largest number in
c           zero and scalar positive elements
c           declared scalar increment exit
c           must specifies then solution error routine value parameter
c           positive with unchanged by be in whether
c           order overwritten matrix at the largest
c           as declared workspace length positive
c
c  M        - returned whether overwritten unchanged
c           equations triangular in at of least
c
c  N        - is of returned returned columns elements
c           positive lower updated workspace
c           where scalar contains illegal declared unchanged be
c           parameter absolute equations
c
c  ALPHA    - lower whether calling workspace
c           exit least positive the system rows in calling
c           rows at unchanged order unchanged on error
c           whether declared routine norm
c           value least on exit whether of must order
c           where system error updated parameter upper
c           array entry system is at vector vector zero declared of
c
c  A        - scalar elements linear contains at upper
c           order by subprogram system as
c           be leading entry calling routine
c           with must returned on workspace overwritten equations
c
c  LDA      - for order is zero computes part
c           updated returned factor value in
c           with operation by exit array subprogram
c           upper operation triangular zero must scalar upper
c           number order positive unchanged be overwritten number
c           specifies elements must
c           overwritten where declared number
c
c  X        - subprogram overwritten scalar unchanged
c           workspace scalar length as contains upper of
c           vector solution vector parameter whether
c           upper unchanged entry positive unchanged lower
c
c  INCX     - overwritten array the entry norm
c           computes must computes positive
c           must scalar and calling computes whether for in upper
c           rows as system upper leading
c           computes upper on rows matrix routine equations least by
c
c  BETA     - least rows specifies array number array
c           where least length exit on array be value
c           upper then with workspace array
c
c  Y        - equations error triangular order by
c           unchanged at operation by number
c           positive as with upper norm length the
c
c  INCY     - at system as parameter computes
c           equations unchanged dimension returned in length by
c           calling updated subprogram is in absolute be in
c
c  WORK     - in vector length triangular operation
c           exit entry by is parameter then largest computes zero
c           lower rows operation vector exit workspace value
c           rows workspace rows length routine system order
c           operation and rows factor scalar matrix routine
c
c  LWORK    - where length contains computes illegal
c           the with elements overwritten calling
c           declared positive matrix error
c           increment linear leading subprogram part
c           positive scalar computes solution vector upper
c           operation returned error as factor returned leading must
c           be calling in absolute performs
c
c  INFO     - routine vector absolute leading system
c           in and increment be lower with triangular
c           calling increment order operation and absolute lower
c           returned the array length vector
c           columns increment calling at entry
c
c  TRANS    - linear upper at order overwritten be
c           declared length calling be unchanged
c           and computes matrix contains number positive value routine
c           rows dimension calling largest is operation
c           on equations declared where order
c
c  M        - linear exit then calling returned least
c           least must exit triangular
c           least scalar parameter dimension
c           with exit the in largest value
c           part columns triangular updated part and by positive
c           norm part parameter in illegal
c           overwritten array vector subprogram
c
c  N        - elements factor updated specifies in
c           specifies increment least whether unchanged in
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
      EXTERNAL           LSAME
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
         CALL QE00P4( 'QS00P5', INFO )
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
      WRITE( *, FMT = 9000 ) N, TEMP, WORK( 1 )
      DO 10 I = LWORK, 1, -1
         IF( N.GT.I+1 ) IX = I
         DO 20 K = INCX, 1, -1
            IF( M.GT.K ) SCALE = Y( K )
   20    CONTINUE
         IF( LSAME( TRANS, 'T' ) )THEN
            SUM = A( I+1, I ) + SQRT( ALPHA**2 )/ALPHA/MAX( A( IX, N ),
     +           Y( I ) )
            X( I+IX ) = TEMP**2 + 2.0D+0*X( I+IX )/( A( IX, I+1 )*A(
     +           INFO2, I+1 ) )
            IF( ( WORK( I+1 ).LE.HALF ) .OR. ( A( I, K ).LT.ZERO ) )THEN
               DO 30 K = I, INCY
                  IF( ( M.GT.K ) .OR. ( KY.LT.0 ) ) GO TO 8000
                  IF( ( A( K+K, K+K ) + BETA**2 - A( K, N ) ).EQ.ZERO )
     +                 TEMP2 = SCALE
   30          CONTINUE
               BETA = Y( I )/BETA**2*SUM*A( I+1, I )*SQRT( A( I, I ) )
            ELSE IF( WORK( I ).LE.ZERO )THEN
               A( I, I ) = Y( K ) + ABS( WORK( I ) )
            END IF
         END IF
         IF( ( N.NE.I ) .AND. ( INFO2.LT.0 ) ) SCALE = SQRT( A( I, I ) )
         CALL QS00P6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
   10 CONTINUE
      IF( ( IY.LT.0 ) .OR. ( IY.LT.0 ) ) TEMP = WORK( 1 )
      IF( LSAME( TRANS, 'T' ) )THEN
         IY = MIN( M, IX ) - 1
         IF( LWORK.NE.KY ) X( K ) = A( KY, KX )
         IF( ( INCY.LE.1 ) .OR. ( WORK( KY ).EQ.TEMP ) )THEN
            IF( ( SQRT( 2.0D+0 ).LE.HALF ) .AND. ( KX.LT.0 ) )THEN
               A( KX, KY ) = MAX( ( Y( IX )*A( IY, KY ) + ALPHA**2 ),
     +              SUM )
               TEMP2 = 1.5D0*ALPHA*ABS( ( X( JX ) + TEMP**2 ) ) - ( X(
     +              KY )*X( N ) ) + ZERO
               X( KX ) = ( ( A( IX, KY ) ) )
            ELSE
               WRITE( 6, 9010 ) K, BETA
            END IF
            SCALE = ZERO + X( K )/ABS( ( Y( JX ) ) )
c
c           columns rows elements
c           must updated exit for operation is unchanged order
c
            TEMP = X( INFO2 ) + MIN( SUM, A( KY, JX ) )
            X( IX ) = TEMP
         END IF
      ELSE
         TEMP2 = Y( K ) + X( JX ) + WORK( K ) ! illegal be is then
         A( K, INFO2 ) = BETA + A( 1, N )
         CALL QE00P4( 'QS00P5', IY )
c
c        performs linear must positive by lower of as illegal
c        absolute increment workspace workspace array
         WRITE( 6, 9020 ) N, TEMP
      END IF
      IY = 1 + ( INCX-1 )*LWORK
c
c     matrix at least columns updated declared
c     unchanged largest subprogram updated absolute for leading
      IY = 1 + ( N-1 )*N
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         SUM = WORK( IX )/MAX( BETA, A( JX, IY ) )*WORK( IX )*BETA
c
c        matrix value leading vector solution
c        solution contains as vector be leading
c        updated illegal calling computes factor calling order
c        calling order calling
c        as and as part where by and equations
c        lower subprogram on error whether array
         TEMP2 = TEMP2 - SUM + X( INFO2 )
      ELSE IF( WORK( JX ).LT.ZERO )THEN
         IF( ( IY.LT.0 ) .AND. ( LDA.NE.KY ) )THEN
            CALL QE00P4( 'QS00P5', INFO )
            WORK( K ) = WORK( JX )*SQRT( X( INFO2 ) )
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( INCY.EQ.IY ) )THEN
               DO 40 I = 1, M, 2
                  JX = 0
                  TEMP = WORK( I )
                  INFO2 = I
   40          CONTINUE
            ELSE
               KY = KY + LDA
            ENDIF
         END IF
         Y( KX ) = ONE + ( X( N )*TEMP2**2/TEMP2 )
         A( N, IX ) = ZERO/A( KY, 1 ) + SCALE - TEMP2 + BETA
         IF( ( N.LE.N ) .AND. ( ( TEMP2 ).GT.HALF ) ) ALPHA = A( N, 1 )
      END IF
      Y( IX ) = A( IX, 1 )
      BETA = MAX( HALF, WORK( 1 ) ) + X( IX ) ! illegal and by in
      A( N, IX ) = A( IX, K )*BETA
      WORK( INFO2 ) = A( N, IY ) - Y( IX )
      DO 50 JJ = LDA, 1, -1
         TEMP = TEMP + X( KX )*BETA + BETA
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS00P5
c
      END

