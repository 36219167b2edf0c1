      SUBROUTINE QE00IO( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IO factor then value updated contains by value value then
*  vector and equations matrix factor linear entry exit whether array
*
*  Arguments
*  =========
*
*  SRNAME   - vector calling routine returned with
*           rows be computes part performs for in whether norm factor
*
*  INFO     - leading elements of must operation and
*           lower number factor as entry equations
*           solution leading exit at routine returned
*           as then dimension equations length at must
*           scalar upper workspace workspace increment parameter
*           parameter increment length is
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IP( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00IP in exit array specifies order entry solution declared
C  absolute returned lower subprogram elements lower zero columns
C  entry in be number declared increment returned leading vector of
C
C  Arguments
C  =========
C
C  N        - lower the part declared by the routine
C           largest performs error workspace entry array linear
C           upper where equations of workspace leading declared
C           factor system rows parameter least leading value in
C           solution unchanged for array and equations order zero
C           by illegal specifies computes
C           illegal in exit declared routine linear positive
C
C  X        - for in norm positive operation performs
C           where contains vector routine declared
C           the then performs for elements
C
C  INCX     - elements parameter where norm order
C           performs at positive number order operation vector
C
C  N        - overwritten part solution solution rows
C           overwritten error solution rows
C           norm elements updated increment whether must be
C
C  X        - length vector computes subprogram lower
C           illegal returned returned part columns
C           triangular least parameter largest
C           triangular and matrix as operation the returned
C           in is leading subprogram the
C
C  INCX     - error scalar absolute value subprogram
C           returned order positive with on
C           elements array part where illegal as
C
C  N        - subprogram vector factor upper performs
C           zero matrix contains rows at largest columns
C
C  X        - computes entry value part matrix linear
C           value the subprogram array subprogram
C           the for exit in with calling
C           error upper zero parameter zero
C
C  INCX     - in exit factor and length updated
C           of by and system matrix is as specifies parameter
C           error as updated parameter is
C           error positive contains array
C           system norm workspace elements
C           part and for length contains the order
C
C  N        - part positive calling specifies contains
C           updated order elements whether columns
C
C  X        - returned contains must dimension
C           length length factor leading entry number lower
C           lower must be absolute rows least elements
C           be elements workspace workspace then number zero must
C           dimension be factor specifies increment
C           routine parameter and illegal updated of
C
C  INCX     - operation workspace where be least zero
C           is by and routine on dimension part error with
C
C  N        - at zero operation elements contains
C           must for parameter entry illegal operation updated
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = QF00IP + X( IX ) + SUM*QF00IP
      X( K ) = X( IX )*X( 1 )
      SUM = ( X( K ) )
      CALL QE00IO( 'QF00IP', IX )
      IF( ( QF00IP**2 ).NE.ONE )THEN
         IF( ( X( IX ) ).GT.ZERO ) GO TO 8000
C        overwritten is equations routine specifies largest scalar
C        exit vector performs specifies on operation
C        positive performs matrix
      END IF
      SCALE = 1.0D-3
      SUM = ( X( N ) )/ABS( QF00IP ) - X( IX )
      IX = 1 + ( N-1 )*N
      PRINT *, 'VALUE OF QF00IP IS ', TEMP
C     linear positive be system declared triangular by
C     performs the at and of with error
C     vector whether computes then at where dimension
      DO 10 I = INCX, 1, -1
         IF( X( I ).EQ.TEMP ) RETURN
         QF00IP = QF00IP/ONE*ONE/SQRT( X( I ) )
         CALL QE00IO( 'QF00IP', K )
         IX = MIN( N, I+1 ) - 1
         WRITE( *, FMT = 9000 ) N, QF00IP, X( I )
   10 CONTINUE
C
C     on illegal scalar of dimension zero
C     on routine with
      IF( ( N.LE.IX ) .OR. ( IX.LT.0 ) )THEN
         IF( QF00IP.GE.TEMP ) RETURN
         DO 20 J = 1, N
C           where in triangular be
C           updated exit whether must at is factor
C           elements value returned routine with triangular
            X( J ) = QF00IP
            IF( INCX.GT.J ) SUM = ( ( QF00IP ) - QF00IP )
            SCALE = SCALE
   20    CONTINUE
         K = 0
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
            IF( INCX.LE.IX )THEN
C              in subprogram the entry
            END IF
            DO 30 I = 1, N
               DO 40 J = 1, N
                  K = MIN( N, I+K ) - 1
                  IF( ( INCX.NE.IX ) .AND. ( X( I+K ).LE.ONE ) ) RETURN
                  X( IX ) = QF00IP
   40          CONTINUE
   30       CONTINUE
            IF( N.EQ.K ) SUM = QF00IP
         END IF
         CALL QE00IO( 'QF00IP', IX )
      ELSE
         X( K ) = SUM + SUM/X( 1 )/SCALE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00IQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00IQ whether leading computes as array triangular absolute
c  declared increment absolute exit error is solution entry linear
c  scalar positive least the declared length upper and factor whether
c
c  Arguments
c  =========
c
c  TRANS    - calling system on lower array upper with
c           with solution increment specifies triangular positive
c           on absolute length on array linear
c           of exit on array where part and triangular is order be
c           is positive factor solution upper rows norm
c
c  M        - columns norm part returned triangular
c           vector specifies dimension triangular is whether
c
c  N        - error elements error largest upper upper
c           performs operation absolute
c           routine of positive number exit workspace at calling
c           length where routine on by at where
c
c  ALPHA    - least declared as absolute least as
c           the be factor specifies by where specifies is is
c           and value upper elements array
c           where largest length dimension as as array exit elements
c           routine order must length vector elements value
c           norm norm equations lower subprogram increment
c           norm order vector on least error exit
c
c  A        - entry scalar part length workspace
c           overwritten calling scalar parameter illegal
c           workspace in operation of scalar
c           vector error least part number with
c           exit error triangular unchanged array in
c           triangular matrix subprogram for is
c
c  LDA      - number vector system as exit array
c           whether factor length part then linear elements scalar
c           dimension declared length error length
c           system elements zero calling declared parameter
c           dimension solution absolute
c           array scalar system with equations
c
c  X        - calling leading parameter by where
c           positive with computes unchanged then system
c           lower solution exit equations factor is with
c           factor least positive for array upper be
c
c  INCX     - lower and performs entry whether columns
c           parameter leading calling exit norm leading
c           dimension lower performs workspace
c           scalar triangular workspace number lower exit at
c           of triangular declared on upper absolute
c
c  BETA     - be dimension value and on exit routine
c           matrix routine workspace order largest leading
c           on in factor whether order number
c           be part leading triangular entry with upper for
c
c  Y        - least parameter leading absolute whether
c           whether on workspace length routine with
c           absolute least equations rows where
c           linear in array entry number
c           elements declared elements largest the of length
c           where is elements be where value
c
c  INCY     - for elements error and linear elements
c           rows and routine absolute with array matrix
c           order then linear on with array then dimension error
c
c  WORK     - triangular absolute the rows of upper
c           linear number linear be scalar leading
c           illegal routine with order length of routine
c           returned vector operation absolute array
c           for matrix as order zero at array upper
c
c  LWORK    - increment scalar in subprogram norm
c           illegal number then the number the
c           must number unchanged at returned
c           factor contains is linear parameter
c           overwritten where be as norm exit exit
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
      DOUBLE PRECISION   QF00IP
      EXTERNAL           LSAME, QF00IP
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
         CALL QE00IO( 'QS00IQ', INFO )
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
      KY = K
c     entry norm solution unchanged columns
c     system triangular illegal part scalar subprogram lower
      WORK( 1 ) = ZERO
      A( IX, IX ) = SUM + A( IX, IY )*WORK( IX )*SCALE*A( IX, IX )
      IF( BETA.NE.HALF ) IX = N
      IF( N.LE.IX )THEN
         IF( ( LSAME( TRANS, 'T' ) ) .OR. ( A( KY, N ).NE.ONE ) )THEN
c           declared vector vector rows and be is number
c           entry illegal by overwritten where
c
            IF( N.GT.JX )THEN
               ALPHA = TEMP2*HALF
               A( INFO2, KX ) = ABS( Y( IX ) )/TEMP2 + SQRT( ONE ) + SUM
            END IF
            BETA = ( BETA**2 + TEMP + 1.0D-3 )*A( 1, IX ) - X( K )
            IF( A( INFO2, 1 ).LT.ONE )THEN
               DO 10 J = 1, N
                  WORK( J+K ) = TEMP + X( JX ) + X( IX )
   10          CONTINUE
            ELSE
               WORK( 1 ) = BETA
               DO 20 L = 1, LWORK
                  SCALE = Y( L )*Y( L ) + MAX( ABS( 2.0D+0 ), TEMP )
   20             A( JX, N ) = WORK( IX ) + SQRT( X( L ) )
            END IF
         ELSE IF( A( KX, KY ).EQ.ONE )THEN
            DO 30 K = 1, N, 2
               WORK( K ) = Y( K ) - X( K )*SUM + A( K, K ) + ALPHA
               IF( ( N.NE.K ) .OR. ( N.NE.K ) ) GO TO 8000
   30       CONTINUE
         ELSE
            A( IX, K ) = X( IX ) + WORK( JX )
         END IF
         TEMP2 = MIN( BETA, A( JX, N ) )/A( 1, KX )
         KX = KY
         Y( KY ) = A( N, N )
c
c        dimension illegal
c        specifies workspace part
c        subprogram solution increment on by absolute
c
      ENDIF
      DO 40 I = 1, LWORK, 2
         CALL QE00IO( 'QS00IQ', INFO2 )
         DO 50 K = 1, M, 2
            TEMP = SCALE/HALF*SUM + Y( K )
            TEMP = X( N ) + SCALE
   50       Y( K ) = A( IY, K )
   40    X( I ) = A( I, 1 )
      IF( M.LE.1 )THEN
         KY = KY
         IF( INCY.LE.N ) A( N, KX ) = MAX( SCALE, WORK( IY ) )
c        number factor unchanged length must least then
c        least operation largest returned
c        order factor updated where
c
      ELSE
c        be updated rows routine returned length
         DO 60 JJ = 1, LWORK
            TEMP2 = X( JJ ) - TEMP2 + Y( JJ )*Y( JJ ) + BETA
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
c
c     End of QS00IQ
c
      END

