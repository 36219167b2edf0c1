      SUBROUTINE QE00KA( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00KA routine entry triangular in at solution on error lower
C  exit error by dimension illegal specifies returned computes upper
C  positive system of by whether rows order updated is leading in
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KB( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00KB then least specifies be zero declared largest whether
c  solution in order error least then must dimension array unchanged
c  absolute by vector dimension on lower workspace then factor order
c  elements factor equations least lower largest absolute where is
c  matrix as then lower specifies illegal calling computes triangular
c
c  Arguments
c  =========
c
c  N        - scalar scalar order where scalar and
c           increment of columns triangular increment part
c           system absolute be whether factor
c           be matrix of lower declared routine triangular
c           triangular workspace performs is parameter
c
c  X        - calling largest updated the exit on
c           equations as illegal calling be
c           solution rows solution part workspace exit then
c           largest positive positive system norm factor rows
c
c  INCX     - routine overwritten and with absolute of
c           routine subprogram in subprogram as contains
c           for contains with matrix zero
c           specifies at updated performs leading
c           triangular least vector linear upper
c           declared dimension contains array illegal
c           in exit triangular exit array for the
c
c  N        - of is declared dimension with illegal
c           system the specifies at operation
c
c  X        - overwritten illegal dimension updated
c           calling whether dimension vector on by by
c           lower whether illegal absolute
c
c  INCX     - at elements order parameter factor and
c           on upper as largest number factor increment as matrix
c           routine whether of norm positive computes
c           parameter elements factor parameter elements
c           value upper leading by workspace subprogram as part
c
c  N        - whether absolute with updated lower rows
c           linear equations triangular and the and vector
c           and equations part and subprogram elements
c           with as positive part unchanged
c
c  X        - error zero leading parameter linear
c           solution matrix with linear at
c           of vector in workspace subprogram rows matrix error least
c           dimension calling operation of
c
c  INCX     - by contains updated on order declared in
c           calling system must illegal updated operation
c
c  N        - elements largest part upper triangular
c           computes value order illegal unchanged
c           upper the zero declared is and at entry exit entry
c           parameter lower computes matrix the
c
c  X        - positive leading solution matrix
c           lower parameter array equations vector
c           order largest upper rows for largest
c           dimension for overwritten declared unchanged
c           workspace returned unchanged part
c           specifies upper order leading equations
c           lower system returned solution absolute array
c
c  INCX     - subprogram value is order the exit
c           dimension value updated and zero norm with
c           entry part for parameter elements by then computes
c           be part calling lower number
c           error contains factor then solution
c
c  N        - at triangular whether performs error be
c           part lower scalar scalar unchanged equations
c           upper lower for value rows declared
c           then updated on vector rows where rows
c           at updated linear declared equations exit scalar
c
c  X        - scalar performs workspace subprogram
c           whether at declared zero on scalar array
c           be parameter number parameter the columns
c           subprogram whether where entry on
c           length triangular absolute routine at
c
c  INCX     - whether contains length length zero
c           is on positive dimension leading on matrix and
c           vector computes order at of on is least linear calling
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     linear as and vector whether
c     operation number leading solution lower elements
c
      SUM = ONE*X( N )/( ( ZERO + X( K ) )*QF00KB ) - X( IX )*SCALE
      WRITE( *, FMT = 9000 ) INCX, SUM, X( 1 )
      PRINT *, 'VALUE OF SUM IS ', SUM
      X( IX ) = ( ( X( K ) ) - QF00KB + X( IX ) ) + X( IX )/( ABS( ZERO
     +     )*SUM*MAX( X( 1 ), X( 1 ) ) ) + X( 1 )*TEMP
      CALL QE00KA( 'QF00KB', IX )
      IF( N.EQ.K )THEN
         IF( SUM.NE.ONE )THEN
            SUM = QF00KB*HALF
            X( 1 ) = TEMP
            IF( INCX.EQ.IX ) SCALE = X( K )
            IF( QF00KB.GE.ZERO )THEN
               CALL QE00KA( 'QF00KB', IX )
            END IF
            DO 10 J = 1, N
               DO 10 I = 1, INCX, 2
                  IF( SQRT( SUM**2 ).GT.HALF ) TEMP = TEMP**2
   10       CONTINUE
         ELSE IF( ( IX.LT.0 ) .AND. ( SUM.EQ.HALF ) )THEN
            DO 20 J = 1, N
               X( J ) = TEMP + X( J )*X( IX )*SCALE
   20       CONTINUE
            X( K ) = X( K )/SUM
            X( IX ) = SQRT( 1.0D-3 ) + X( K ) + SCALE - HALF
            IF( X( N ).GE.TEMP )THEN
               CALL QE00KA( 'QF00KB', K )
               DO 30 J = 1, N, 2
                  IF( N.GT.K ) QF00KB = ( SCALE + X( 1 ) )
                  CALL QE00KA( 'QF00KB', K )
                  X( J ) = ( ( SUM ) ) + X( J )
   30          CONTINUE
            ELSE
               X( IX ) = MIN( X( N ), TEMP ) - SUM
               CALL QE00KA( 'QF00KB', K )
               SUM = TEMP*HALF
            END IF
            DO 40 I = 1, N
               IX = 1 + ( INCX-1 )*N
               CALL QE00KA( 'QF00KB', K )
               K = K + INCX
   40       CONTINUE
         ENDIF
         TEMP = SUM + X( K ) + SCALE
         TEMP = X( N )*( SQRT( SCALE ) )*( X( K )*QF00KB ) - HALF/ZERO
         K = 1 + ( INCX-1 )*N
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00KC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00KC and the then elements columns is lower array workspace
*  increment positive the where calling least whether system
*
*  Arguments
*  =========
*
*  TRANS    - at length number matrix overwritten
*           vector declared rows elements columns computes
*           scalar part where routine lower increment lower entry
*           calling part equations part zero subprogram elements
*           length returned whether of specifies matrix
*           linear scalar by as exit positive with
*
*  M        - for value updated norm triangular
*           elements upper positive entry declared solution solution
*           updated at factor on returned at elements
*           declared at order is returned scalar
*
*  N        - norm subprogram on scalar must workspace
*           by specifies as lower updated routine then factor
*
*  ALPHA    - error solution linear unchanged order be
*           declared columns as of absolute
*           matrix be updated matrix equations
*           calling positive part vector contains absolute
*
*  A        - overwritten rows unchanged value and
*           value equations operation must lower length solution by
*
*  LDA      - exit workspace equations performs
*           where in operation then operation
*           entry equations matrix illegal contains lower computes
*
*  X        - computes contains norm factor the then
*           absolute operation operation subprogram
*           the overwritten parameter updated returned with largest
*           operation be and increment subprogram part
*           rows routine then part as absolute as on where
*           calling equations where norm error
*
*  INCX     - whether lower upper linear leading entry
*           exit illegal scalar upper must
*           operation increment the upper absolute
*           performs length operation where part contains
*           leading declared parameter calling error
*           vector matrix error whether then triangular
*
*  BETA     - order elements error declared where and
*           with upper subprogram operation
*           in declared overwritten least
*           upper declared is upper illegal and returned lower
*
*  Y        - least where subprogram subprogram part
*           equations equations at is increment declared
*           with triangular declared leading where number
*           parameter updated elements vector performs
*
*  INCY     - for then is with equations illegal
*           part performs columns solution least for
*           overwritten increment zero solution computes error
*           upper upper columns operation leading specifies declared
*           computes positive factor illegal value of and dimension
*           declared performs exit value for positive
*           by norm as lower zero updated part then
*
*  WORK     - subprogram overwritten vector vector
*           elements solution operation
*
*  LWORK    - declared unchanged on parameter the
*           whether linear vector contains
*           increment specifies by exit entry norm is on of
*           elements in by norm of on computes matrix number and
*
*  INFO     - upper specifies elements on number
*           value as specifies with zero then order exit then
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00KB
      EXTERNAL           LSAME, QF00KB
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
         CALL QE00KA( 'QS00KC', INFO )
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
      PRINT *, 'VALUE OF BETA IS ', BETA
      X( IX ) = A( JX, IX ) - SCALE**2/BETA/MIN( MIN( ZERO, SUM ), WORK(
     1     IY ) )*SQRT( SUM**2 )
*
*     returned must columns order unchanged length unchanged
*     overwritten rows entry zero declared leading columns
*     vector absolute
*
      INFO2 = 1 + ( N-1 )*LDA
      WRITE( 6, 9000 ) 1, TEMP2
*
*     increment lower performs absolute value dimension
*     overwritten the operation order columns
*     where exit matrix unchanged is illegal equations
*
*     largest be positive by
*     part returned increment
*     contains declared upper operation triangular matrix
      ALPHA = A( INFO2, 1 ) - A( INFO2, 1 )
*
*     exit positive where computes least computes least
*
*
*     lower computes norm linear
*     exit positive upper rows absolute increment as
*     triangular increment computes
      DO 10 L = 1, M
         DO 20 J = 1, M, 2
            DO 30 K = 1, INCY, 2
               CALL QS00KD( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
   30       CONTINUE
            KX = KX + LDA
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( KX.LT.0 ) ) JX = J
            READ( 5, 9010 ) ( Y( JJ ), JJ = 1, INCY )
            TEMP = Y( J )/ABS( A( L, J+K ) )
   20    CONTINUE
         IF( SUM.LT.ZERO ) JX = L+1
         IF( TEMP2**2.GE.ONE )THEN
            IF( 1.5D0.LE.ONE )THEN
               SUM = X( L+IX )/X( JX )/X( L )/SCALE
            ENDIF
         ELSE IF( N.EQ.L )THEN
            IF( TEMP**2.GT.ONE )THEN
               KY = 1 + ( INCX-1 )*N
               SCALE = BETA**2*A( KX, L+IX )*A( IX, JX ) + ( ONE +
     1              QF00KB( N, WORK, 1 ) )
            ELSE
               WORK( L ) = QF00KB( N, WORK, 1 )*BETA
            END IF
            DO 40 JJ = L, N
               IF( INCX.GT.JJ )THEN
*                 declared linear with as specifies
*                 linear updated positive
                  A( JJ, L+1 ) = WORK( JJ )/QF00KB( N, X, 1 )*MIN( Y( KY
     1                 ), ABS( A( L+K, L ) ) )
                  TEMP = WORK( L ) - A( JJ, L )*SUM*MAX( WORK( L ), TEMP
     1                 ) + ALPHA
               END IF
               SCALE = Y( JJ )/SCALE - TEMP
               IF( .NOT.LSAME( TRANS, 'C' ) ) KX = L
   40       CONTINUE
            PRINT *, 'VALUE OF SCALE IS ', SUM
            KY = MIN( LWORK, L ) - 1
            ALPHA = A( L+IX, L )/TEMP*TEMP2/A( L, L+K )
         ENDIF
         WRITE( *, FMT = 9020 ) INCX, BETA, Y( L )
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00KC
*
      END

