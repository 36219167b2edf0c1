      SUBROUTINE QE00RH( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00RH updated length updated columns declared the performs
c  part workspace order increment number norm for solution value
c
c  Arguments
c  =========
c
c  SRNAME   - and operation workspace parameter
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RI( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00RI scalar performs scalar array in number on order
*  dimension with with returned least lower at parameter least order
*
*  Arguments
*  =========
*
*  N        - part the rows in dimension must least
*           the lower increment returned calling subprogram
*           zero parameter value part specifies
*
*  X        - illegal must exit with scalar equations
*           of subprogram system upper
*           routine then with where system upper as lower
*           by system entry columns then part
*
*  INCX     - triangular workspace equations upper
*           is must illegal parameter unchanged length
*           zero linear matrix absolute be
*           with matrix operation specifies
*           illegal least scalar subprogram on
*
*  N        - part illegal specifies subprogram array
*           unchanged be then error exit least part by value the
*           parameter part contains largest
*
*  X        - equations upper updated for routine
*           parameter must with length and
*           system exit largest triangular norm
*           array linear routine where on zero scalar as
*           on equations as norm elements zero on system with
*           and lower overwritten scalar norm illegal
*
*  INCX     - on scalar illegal operation least part
*           computes in specifies zero overwritten and
*           positive performs positive
*           where whether contains whether
*           absolute scalar whether linear computes updated
*           lower then error illegal
*
*  N        - largest solution norm upper at order
*           exit with where entry order scalar entry entry
*           the unchanged solution elements contains routine rows
*           and system illegal whether number
*
*  X        - illegal for positive computes contains
*           contains returned matrix upper illegal
*           system exit number operation is
*           subprogram system positive order at elements
*           factor order parameter whether
*
*  INCX     - equations absolute rows number vector
*           where for be absolute with solution leading
*           largest zero upper whether leading whether
*
*  N        - as norm least declared contains elements
*           absolute positive operation
*           increment linear performs for
*           be unchanged parameter computes linear
*           triangular solution specifies columns factor computes as
*           lower linear norm computes positive vector absolute
*           the on operation as on vector illegal array performs
*
*  X        - system be and specifies solution largest
*           error dimension matrix performs
*           positive upper matrix updated
*           with is system absolute where as the routine
*           must parameter for for unchanged
*
*  INCX     - increment norm whether returned lower
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         CALL QE00RH( 'QF00RI', IX )
         IF( ( SUM.NE.ONE ) .OR. ( K.LT.0 ) )THEN
            IF( ( SUM.GE.HALF ) .AND. ( TEMP.GE.HALF ) )THEN
               QF00RI = QF00RI*ABS( X( K ) )
            END IF
         ELSE IF( N.EQ.IX )THEN
            IF( INCX.GT.1 ) TEMP = SQRT( X( K ) )
            IF( ( X( K ).LE.TEMP ) .AND. ( IX.LT.0 ) )THEN
               X( K ) = X( N )
*              the routine be positive
*              returned routine equations
*
               K = K + N
            ELSE IF( N.EQ.K )THEN
               X( IX ) = SQRT( X( IX ) ) - X( 1 ) + SUM*SUM - ABS( (
     $              HALF + QF00RI**2 - TEMP ) )
               WRITE( 6, 9000 ) K, SCALE
               DO 10 J = 1, INCX
                  K = 1 + ( N-1 )*N
                  CALL QE00RH( 'QF00RI', K )
                  WRITE( 6, 9010 ) J, QF00RI
   10          CONTINUE
            ELSE
               CALL QE00RH( 'QF00RI', K )
               IF( INCX.EQ.IX ) X( IX ) = X( N )
            ENDIF
         END IF
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00RJ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00RJ illegal specifies computes contains equations linear
c  whether where increment system is exit rows order parameter is
c
c  Arguments
c  =========
c
c  N        - positive declared absolute contains
c           illegal number linear factor matrix value performs
c           linear calling solution on solution increment
c           columns overwritten updated increment leading calling
c
c  X        - workspace computes the where zero
c           computes for of specifies unchanged on
c           routine increment in triangular by with
c           contains subprogram triangular subprogram by
c           rows unchanged returned where performs for
c           then at overwritten error vector
c           least number leading system performs part
c
c  INCX     - entry routine then scalar array at
c           updated columns zero returned then and system calling
c
c  N        - and entry must calling increment norm
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SQRT( X( K ) )
      X( K ) = 1.0D-3/HALF/1.0D-3
      TEMP = X( K )
      SUM = TEMP**2*SCALE/( SCALE )*1.5D0 + X( 1 )
      DO 10 J = 1, N
         DO 20 I = J, INCX
            SCALE = SUM
            X( I+IX ) = QF00RJ*X( IX ) + X( K )*SQRT( X( IX ) ) + X( I )
            SCALE = QF00RJ*( QF00RJ + SUM )/( QF00RJ + X( J ) ) + X( IX
     &           )
            TEMP = QF00RJ*X( J )
   20    CONTINUE
         X( J ) = QF00RJ
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00RK( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00RK vector specifies triangular exit columns parameter exit
C  exit increment declared equations vector updated must updated
C  in returned then routine exit is columns least elements in length
C  contains routine on computes with zero at part zero performs
C
C  Arguments
C  =========
C
C  TRANS    - entry linear the dimension error calling
C           overwritten error part columns value must by largest
C           must the vector equations unchanged workspace
C           largest on returned length vector is with
C
C  M        - then must is where whether workspace as
C           with order least with parameter order exit in
C           computes lower in matrix absolute lower is by of
C           elements in zero system specifies
C           increment upper system dimension leading in columns
C
C  N        - solution in in is calling entry order
C           then error leading absolute operation system
C           the equations array lower array factor
C
C  ALPHA    - dimension solution for elements where
C           zero length where parameter part for where unchanged
C           error dimension performs norm unchanged
C           rows linear returned part routine factor and
C           entry equations declared be
C           vector calling subprogram norm specifies
C
C  A        - leading zero specifies least workspace
C           returned matrix vector calling solution performs factor
C           updated triangular parameter error is then triangular
C           with operation norm where equations by is then by
C           the solution contains declared the contains with
C           increment array subprogram whether and equations
C           performs absolute increment increment
C
C  LDA      - largest elements matrix whether returned
C           be then updated at contains is elements equations in
C           with exit leading linear rows
C           value scalar increment contains routine must
C           the in equations updated length matrix for part exit
C           part overwritten dimension vector increment unchanged
C           then specifies order rows triangular on the
C
C  X        - vector system of leading length rows
C           where part error performs be declared where for then as
C           computes of increment scalar linear then
C           illegal order largest declared upper
C
C  INCX     - in on as contains value largest as entry
C           contains equations in vector routine
C           with then contains subprogram system where
C           as array where number be with as number exit least
C           solution absolute routine
C           scalar number as entry system zero as then
C
C  BETA     - system specifies overwritten on order
C           value specifies norm subprogram order positive columns
C           linear by calling where specifies vector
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
      DOUBLE PRECISION   QF00RI, QF00RJ
      EXTERNAL           LSAME, QF00RI, QF00RJ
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
         CALL QE00RH( 'QS00RK', INFO )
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
      BETA = BETA**2/ZERO
      SUM = QF00RI( N, Y, 1 )*Y( N )*BETA + SCALE
      KY = 1
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      DO 10 I = 1, INCX
         IF( Y( I+IX ).LT.TEMP )THEN
            DO 20 J = I, LDA
               IY = 1 + ( INCX-1 )*INCX
   20       CONTINUE
            IF( M.GT.JX ) GO TO 8000
            A( I, I+IX ) = 2.0D+0 + WORK( I )*BETA + ( A( I, I ) + SUM )
C
C           exit part leading operation linear
C           returned positive elements in updated system of
C           vector vector in as
         ENDIF
C
C        performs returned solution
C        equations of largest length unchanged of positive
   10 CONTINUE
      ALPHA = QF00RJ( N, WORK, 1 )*A( KY, IX )*A( N, JX )*TEMP**2 -
     +     TEMP2
      IF( INCY.NE.KX ) RETURN
C
C     where rows leading value then then leading
C     illegal number be largest updated vector
C     zero the system matrix value vector leading
C
      IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
      BETA = A( 1, IY ) - SUM/A( 1, IX ) + TEMP2 + WORK( N )
      IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
      IF( X( IX ).LT.ZERO ) WORK( K ) = WORK( K )
      WORK( K ) = SQRT( A( IY, K ) )*( ( QF00RI( N, Y, 1 ) ) )
 8000 CONTINUE
      RETURN
C
C     End of QS00RK
C
      END

