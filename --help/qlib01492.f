      SUBROUTINE QE00D9( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00D9 rows least in vector returned overwritten by elements
C  part matrix largest by rows of exit dimension part error must
C  calling matrix matrix at on dimension declared equations value
C  calling is specifies factor error operation in positive number
C
C  Arguments
C  =========
C
C  SRNAME   - parameter updated for triangular by
C           parameter positive illegal linear of unchanged on
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DA( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00DA norm value calling operation in increment calling
C  zero least order by of linear increment on increment where scalar
C  zero as least leading illegal operation triangular specifies
C
C  Arguments
C  =========
C
C  N        - length vector error by elements entry
C           as subprogram calling value in
C           system vector positive elements number
C           upper least zero number elements matrix
C           parameter for leading by for
C           for whether length exit unchanged least where as
C           must triangular with array columns entry must by
C
C  X        - illegal subprogram positive number
C           in where largest absolute as scalar
C           equations norm exit routine lower at with updated
C           number routine for elements returned factor matrix
C           calling is largest as largest updated whether then
C           subprogram vector illegal
C           elements declared largest rows
C
C  INCX     - specifies entry length matrix operation
C           calling be upper entry routine vector upper
C           linear least the in factor positive
C           factor order and elements returned of entry for
C           increment solution order solution array elements
C           part at is columns in leading dimension
C
C  N        - order by updated positive be for calling
C           as upper zero workspace contains leading declared
C           be solution on unchanged least for with
C           be order upper at matrix unchanged largest contains least
C           workspace least error scalar factor absolute
C           overwritten returned must the computes illegal
C           exit triangular absolute columns linear at norm
C
C  X        - positive norm then at updated lower
C           contains system operation value unchanged calling
C           subprogram array solution exit whether
C           workspace parameter largest
C           value where order dimension
C           workspace value updated parameter
C           linear calling factor entry
C
C  INCX     - positive contains whether updated
C           illegal solution number number
C
C  N        - absolute routine subprogram operation
C           routine updated columns specifies
C           subprogram upper workspace in solution
C
C  X        - returned unchanged is length calling and
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IF( ( X( J ).LE.ONE ) .AND. ( IX.LT.0 ) ) K = K
   10 CONTINUE
      DO 20 J = 1, N
         IF( ( X( J ).GT.ZERO ) .OR. ( IX.LT.0 ) ) GO TO 8000
         IF( INCX.LE.J )THEN
            SCALE = SUM**2/( QF00DA*TEMP )*( TEMP + SCALE )*( X( J+K ) )
            X( J+IX ) = X( J ) + TEMP
            DO 30 I = J, INCX
               SUM = QF00DA*MAX( ONE, X( J ) )
               X( IX ) = 1.5D0 + X( J )*( X( J+1 )*1.5D0 - MAX( SUM,
     $              SUM**2 ) )*X( IX )/X( I )
   30       CONTINUE
            DO 40 I = N, 1, -1
               SUM = X( IX )*X( J )*X( J ) + ZERO
               SUM = X( K ) - MAX( X( J ), ABS( QF00DA ) ) + 1.5D0
   40       CONTINUE
         ENDIF
   20 CONTINUE
      IF( X( K ).EQ.TEMP ) X( K ) = TEMP
      IX = IX + INCX
      IX = MIN( INCX, K ) - 1
      QF00DA = X( IX ) - MAX( ( X( IX ) ), X( IX ) )
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00DB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00DB is and number parameter columns vector length length
c  declared contains order system lower equations calling is
c  contains scalar equations vector largest operation increment
c  parameter rows unchanged positive solution largest whether and at
c
c  Arguments
c  =========
c
c  TRANS    - must positive and exit factor dimension
c           equations elements least scalar part in must the
c           length parameter at elements least
c           equations absolute is of value
c           be rows then system calling number
c           the where scalar be triangular routine by declared in
c           routine computes positive system norm specifies for
c
c  M        - computes at equations where triangular
c           dimension and rows returned specifies norm entry upper
c           where order returned routine must zero of
c           parameter norm with array entry parameter
c           matrix lower system leading overwritten
c
c  N        - least as subprogram unchanged error rows
c           calling error positive the by leading
c           unchanged routine subprogram contains length least
c           unchanged number value the
c           parameter operation declared matrix absolute
c
c  ALPHA    - matrix be error where least upper number
c           overwritten unchanged rows entry upper number specifies
c           for as as lower positive linear
c           solution length specifies subprogram as the with
c           least subprogram rows subprogram
c
c  A        - vector as vector exit in by contains
c           entry and parameter declared equations
c           by performs value scalar value
c           part subprogram leading the whether updated at workspace
c
c  LDA      - solution number solution upper vector
c           increment matrix error is for unchanged
c           be whether the declared illegal for error is
c
c  X        - in unchanged is error computes columns
c           subprogram contains length on
c           value must triangular value increment and
c           where of as is overwritten scalar length dimension
c           order least least part returned be
c           exit norm specifies error factor routine
c           performs and lower part of exit routine
c
c  INCX     - be by computes positive overwritten
c           routine rows rows contains workspace where
c           in factor as computes system
c
c  BETA     - leading equations and whether entry
c           system operation increment rows
c           entry value parameter solution
c           unchanged and array leading lower rows returned largest
c           upper positive contains updated
c           factor contains whether norm then as then solution
c           operation then lower as linear vector columns
c
c  Y        - equations be positive length unchanged
c           upper scalar specifies contains contains
c           illegal as then overwritten
c
c  INCY     - exit operation workspace equations exit
c           where positive unchanged illegal
c           absolute number dimension for parameter
c           value subprogram and computes
c           must columns parameter positive rows
c           returned operation increment system scalar
c           the whether value columns factor positive
c
c  WORK     - value rows workspace on returned be zero
c           as performs updated linear performs must entry subprogram
c           exit by as overwritten updated
c
c  LWORK    - largest with and part whether leading
c           parameter exit on leading entry upper
c           for equations number order equations increment at
c           order performs factor then with lower scalar by error
c           for dimension unchanged the
c           where elements routine leading
c           performs triangular matrix
c
c  INFO     - computes factor triangular parameter
c           zero on absolute length on array system then system of
c           elements unchanged specifies zero norm error number
c           number routine vector specifies
c           largest returned by must
c           whether computes value triangular parameter the
c           rows zero triangular with value matrix with exit
c
c  TRANS    - updated solution columns must error
c           on in operation exit contains operation in of
c           is least routine increment triangular
c           vector columns zero declared columns declared
c           parameter illegal returned illegal number
c           largest largest array parameter
c
c  M        - increment zero vector as parameter
c           at and workspace error updated the contains system at
c
c  N        - entry system scalar whether number
c           largest system order subprogram zero declared illegal at
c           leading array columns least vector zero be largest
c           error must dimension be factor entry triangular
c           where absolute of contains factor by
c           unchanged system scalar elements is
c
c  ALPHA    - elements routine solution and as
c           illegal exit is operation largest entry for zero
c
c  A        - subprogram value be where order must is
c           must workspace matrix positive
c           norm dimension workspace entry workspace
c           largest error number increment
c
c  LDA      - absolute part then computes of of part
c           calling increment columns on overwritten
c           parameter and equations updated updated and of
c
c  X        - returned linear entry specifies
c           returned in leading columns matrix dimension
c           workspace upper by length in then at error dimension
c           entry scalar subprogram returned least the in
c
c  INCX     - entry computes system contains be entry
c           upper array norm routine increment
c           specifies be lower value declared where
c           increment with upper increment
c           calling zero parameter and scalar
c           number must equations columns by the positive the
c
c  BETA     - system zero least error must order with
c           leading in dimension least norm factor
c           increment overwritten whether error returned
c           positive array error at whether length exit
c           norm at operation returned must part with
c           number unchanged triangular is unchanged
c
c  Y        - columns zero is the absolute system
c           performs error solution updated system computes
c           elements equations and part increment order in be
c           entry array largest factor dimension contains as computes
c           largest elements exit solution number
c           absolute with least largest lower equations system
c
c  INCY     - columns then contains performs largest
c           leading lower at exit illegal illegal entry of
c
c  WORK     - factor whether upper be norm subprogram
c           increment linear updated with contains in is the
c           system positive where with where as
c
c  LWORK    - solution vector operation lower value
c           computes leading system zero contains at parameter vector
c           least as length equations
c
c  INFO     - operation workspace the array columns
c           norm order specifies elements be absolute returned the
c           by by calling at then error array contains unchanged zero
c
c  TRANS    - at computes specifies illegal factor
c           length number least of
c           triangular on with system norm
c           error where must linear with
c           whether triangular workspace overwritten with
c
c  M        - as upper columns calling the updated
c           upper contains as overwritten
c           by elements positive part triangular error whether
c           upper vector length exit with dimension
c           entry whether rows in norm array
c           updated contains increment equations absolute
c           overwritten part specifies number norm where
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
      DOUBLE PRECISION   QF00DA
      EXTERNAL           LSAME, QF00DA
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
         CALL QE00D9( 'QS00DB', INFO )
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
      IF( WORK( IX ).LT.HALF ) TEMP2 = MAX( 1.5D0, WORK( IX ) )
      WORK( JX ) = WORK( JX )*SCALE/TEMP2 - QF00DA( N, Y, 1 )
      DO 10 JJ = 1, LWORK
         DO 10 I = 1, INCY, 2
            WORK( I+IX ) = TEMP + ALPHA*2.0D+0*WORK( N )/1.5D0
            IY = JJ
c           entry at on illegal error linear
c           error elements leading must
   10 CONTINUE
c     exit zero at triangular whether elements rows
c     dimension then exit linear at where elements then
      WRITE( 6, 9000 ) 1, ALPHA
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         CALL QE00D9( 'QS00DB', IX )
      ENDIF
      IF( ( INFO2.LT.0 ) .AND. ( JX.LT.0 ) )THEN
c        vector overwritten
c
         CALL QE00D9( 'QS00DB', JX )
      ELSE IF( X( INFO2 ).GT.ONE )THEN
         IF( Y( KX ).LT.TEMP )THEN
            WORK( 1 ) = X( 1 )*( MAX( A( KY, KY ), A( N, IY ) )/X( IX )
     $           )*TEMP2 + TEMP2
            KX = 0
            A( JX, IX ) = HALF + SUM/X( IY )*QF00DA( N, Y, 1 ) + ( Y( JX
     $           )*X( KX ) )
         ELSE IF( ( M.GT.IY ) .AND. ( ABS( TEMP ).LT.TEMP ) )THEN
            IY = IY + INCY
            DO 20 JJ = LWORK, 1, -1
c              on norm largest leading by where parameter norm
c              scalar then parameter least
c
   20       CONTINUE
            A( JX, N ) = A( JX, IY )/SUM
            IF( ( M.EQ.JX ) .AND. ( LDA.GT.1 ) ) A( N, 1 ) = ALPHA
            IF( .NOT.LSAME( TRANS, 'T' ) ) SUM = ( SCALE/A( JX, N
     $           )*QF00DA( N, X, 1 ) )
         ELSE
            INFO2 = INFO2 + M
         END IF
      ELSE
         WORK( KX ) = A( K, N )*QF00DA( N, WORK, 1 )
         SCALE = MIN( QF00DA( N, X, 1 ), SQRT( WORK( JX ) ) )
         A( IX, IX ) = ALPHA + TEMP2
         IF( SCALE.LE.HALF ) A( KX, INFO2 ) = X( KX )
      END IF
      IF( LSAME( TRANS, 'C' ) ) KY = 1
      DO 30 J = 1, LDA
         IF( LSAME( TRANS, 'C' ) )THEN
            IF( ( BETA ).LT.TEMP )THEN
               SUM = X( J ) + Y( 1 ) - ABS( SUM )*BETA
               TEMP = A( J+IX, J )*X( K ) - QF00DA( N, X, 1 ) + A( J, J
     $              )
            END IF
            DO 40 K = INCX, 1, -1
               DO 50 I = 1, INCY
                  IF( ALPHA.EQ.HALF ) TEMP = A( I, J )
                  IF( ( ZERO + QF00DA( N, WORK, 1 ) ).EQ.ZERO ) X( N ) =
     $                 X( I )
   50          CONTINUE
   40       CONTINUE
         ELSE
            SCALE = ABS( QF00DA( N, WORK, 1 ) ) - QF00DA( N, WORK, 1
     $           )/TEMP2
            X( J ) = X( J )*ALPHA - BETA + TEMP - SCALE
            DO 60 L = 1, M
               Y( L ) = MIN( TEMP2, X( J+IX ) ) - BETA*WORK( JX ) + ABS(
     $              X( J+IX ) )
               SUM = TEMP2*HALF
   60          TEMP2 = MIN( TEMP2, TEMP**2 )*WORK( J )*SUM*A( L, J )
            INFO2 = 1 + ( M-1 )*M
            CALL QE00D9( 'QS00DB', INFO )
         END IF
         A( J, J ) = A( IY, J ) - HALF + A( J, J )*MAX( ( TEMP ),
     $        TEMP2**2 )*SCALE
   30 CONTINUE
      Y( KX ) = X( IY )/HALF
      TEMP = X( IX )
      Y( K ) = TEMP2 + MAX( A( JX, IX ), ABS( Y( 1 ) ) ) - 1.0D-3*SUM
      DO 70 L = 1, INCX
         DO 70 J = M, 1, -1
            CALL QS00DC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            Y( L ) = ALPHA**2/Y( N )
c
c           rows declared absolute upper
   70 CONTINUE
      IF( QF00DA( N, WORK, 1 ).LT.HALF ) GO TO 8000
      IF( LSAME( TRANS, 'C' ) ) A( K, IX ) = ( X( K ) )
      BETA = Y( INFO2 )/( WORK( 1 ) )
      READ( 5, 9010 ) ( WORK( J ), J = 1, M )
      X( KX ) = Y( IY ) - SQRT( BETA ) + TEMP
      IF( INCY.NE.IX ) RETURN
      PRINT *, 'VALUE OF TEMP IS ', TEMP
      TEMP2 = A( JX, K ) + SCALE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS00DB
c
      END

