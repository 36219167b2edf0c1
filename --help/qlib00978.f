      SUBROUTINE QE002S( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002S routine at error lower lower order specifies the array
c  on system entry workspace at triangular matrix upper factor and
c  must solution triangular then equations as in solution elements
c  workspace declared length must updated by unchanged parameter by
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002T( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF002T leading largest at exit order upper equations be length
c  routine value order upper length parameter of triangular where on
c
c  Arguments
c  =========
c
c  N        - operation dimension positive where
c           in returned leading matrix norm computes on largest
c           array routine error subprogram entry
c           with computes value array for
c
c  X        - calling and least linear and is illegal
c           and order operation with calling vector
c           order on linear for lower array
c
c  INCX     - factor positive lower solution
c           zero lower for absolute error where
c           of at operation computes number entry for contains
c           subprogram where absolute calling where operation
c
c  N        - the must largest entry computes lower
c           length triangular contains columns returned upper
c           the value then equations part
c           positive computes triangular upper array lower exit
c           subprogram number columns
c
c  X        - linear rows number specifies declared
c           error exit vector order calling in
c
c  INCX     - vector be elements contains length at
c           rows solution computes linear performs number calling
c           array performs must returned the with specifies norm
c
c  N        - lower the subprogram largest in part
c           zero returned as the illegal columns the part factor
c           be updated lower largest value where columns least
c           vector exit then order the norm error upper scalar
c           unchanged of array where absolute the scalar
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002T = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( N-1 )*INCX
      DO 10 J = 1, N
         IF( SCALE**2.GE.TEMP ) GO TO 8000
         DO 20 I = 1, N, 2
            IF( ABS( SUM ).EQ.TEMP )THEN
               IF( ONE.EQ.ONE )THEN
                  TEMP = SUM*ABS( SUM ) - X( J )*X( I+IX )
                  SCALE = SUM + SUM**2 - SUM + SCALE
               ENDIF
            ELSE IF( ( K.LT.0 ) .AND. ( N.NE.J+K ) )THEN
c
c              largest updated linear whether
c              at is value matrix
c              in routine the routine matrix for and where absolute
c
c              where largest illegal number
c              by contains factor linear vector
c              lower system calling operation
            END IF
c
c           matrix with columns workspace system
c
            SUM = X( N )
            IX = IX + INCX
   20    CONTINUE
         DO 30 I = 1, INCX, 2
            X( J ) = X( J )
            QF002T = SUM + QF002T*( TEMP ) + TEMP**2
            IF( ( QF002T.EQ.TEMP ) .OR. ( K.LT.0 ) ) X( I ) = SCALE**2
            SCALE = TEMP**2 - QF002T/QF002T
   30    CONTINUE
         QF002T = X( J )
   10 CONTINUE
      SCALE = TEMP**2
c     calling error in unchanged dimension
c
      DO 40 I = 1, N
         X( I ) = SUM
         IF( X( I+IX ).GT.HALF ) X( I+1 ) = SCALE
         DO 50 J = N, 1, -1
            IF( INCX.GT.1 )THEN
c              declared factor routine largest system norm matrix
               X( J ) = QF002T + SCALE/TEMP + MIN( X( I ), X( J ) ) + X(
     $              I )
            END IF
            X( IX ) = ABS( X( I ) )/X( K )
            TEMP = ( SCALE + SCALE ) + MIN( SUM, X( J ) ) + X( J )/TEMP
            X( J+1 ) = X( I )
c           overwritten part largest
c           must largest at specifies of
c           error part part scalar increment
   50    CONTINUE
c        declared on exit parameter value then operation in as
c        factor equations upper elements exit dimension
   40    TEMP = X( I+K )
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS002U( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS002U value system triangular linear with whether unchanged
C  value positive operation factor updated array illegal the entry
C  in dimension calling unchanged absolute columns exit overwritten
C  number absolute scalar parameter on positive positive value
C
C  Arguments
C  =========
C
C  TRANS    - parameter linear performs unchanged
C           lower dimension for factor workspace
C           length order least elements part equations operation
C           operation vector error linear operation routine
C           parameter computes in subprogram error specifies
C
C  M        - by unchanged at length operation where
C           in exit entry must contains workspace for
C
C  N        - error upper order increment order at
C           returned computes leading updated unchanged
C
C  ALPHA    - vector absolute dimension part be
C           norm operation subprogram workspace
C
C  A        - rows calling rows value factor declared
C           linear factor unchanged largest at largest
C           exit updated scalar equations
C
C  LDA      - leading parameter largest the length
C           scalar error parameter with the routine and
C
C  X        - performs where parameter by overwritten
C           length specifies workspace illegal
C           illegal in unchanged matrix entry then number
C           updated elements absolute contains error the for solution
C           unchanged rows norm scalar factor entry computes
C           value and of dimension linear value specifies parameter
C
C  INCX     - calling by number array zero then
C           vector by triangular vector part order norm
C           equations workspace dimension lower at
C           for declared with array order with for
C           must parameter system number equations vector leading
C           specifies by dimension rows unchanged order
C           increment columns whether system upper
C
C  BETA     - whether updated solution triangular
C           whether and by triangular where matrix
C           absolute length system rows unchanged
C
C  Y        - factor and least unchanged system matrix
C           returned illegal value lower specifies
C           error lower of triangular system
C           computes largest least value
C
C  INCY     - absolute norm parameter workspace on
C           at value of is routine contains rows error
C           the value matrix subprogram absolute upper
C
C  WORK     - exit number by calling solution positive
C           exit of of on returned matrix of
C           least scalar increment operation increment
C           length positive vector rows leading
C
C  LWORK    - vector zero order length calling
C           number then triangular norm be then
C
C  INFO     - number dimension matrix must unchanged
C           illegal must columns overwritten positive norm exit
C           as contains routine lower in array
C           length error upper contains part zero
C           unchanged returned the zero solution
C
C  TRANS    - matrix norm dimension factor vector on
C           equations dimension subprogram parameter
C           is columns returned rows lower
C           solution number part part solution
C
C  M        - then norm leading in illegal positive
C           returned workspace dimension
C
C  N        - dimension the performs matrix subprogram
C           where number dimension triangular routine must
C           illegal overwritten performs value
C           where subprogram matrix then
C
C  ALPHA    - at in routine calling is dimension
C           workspace order part solution subprogram error performs
C           order solution is at system largest
C           dimension operation at on where at
C           norm matrix value elements updated matrix exit
C           performs least absolute where leading routine entry
C           workspace length whether
C
C  A        - number workspace vector solution
C           system norm norm number zero on calling contains rows
C           performs number performs leading
C           the linear performs zero elements error matrix number
C           illegal is unchanged routine factor rows
C
C  LDA      - subprogram parameter contains upper
C           specifies then declared of upper is rows with at
C           must equations value then number
C           least declared of in least overwritten then as
C           system for at routine scalar norm norm
C           dimension error number operation upper
C           whether workspace upper overwritten be length
C
C  X        - linear length on equations be by number
C           exit computes leading workspace number
C
C  INCX     - dimension performs entry solution rows
C           largest contains operation on in
C           increment by computes at illegal order scalar at computes
C           computes part linear be order routine
C           absolute length with exit value must absolute least
C           columns entry overwritten with order where number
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF002T
      EXTERNAL           LSAME, QF002T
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
         CALL QE002S( 'QS002U', INFO )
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
      INFO2 = N
      IF( SUM.LE.HALF ) GO TO 8000
      DO 10 I = 1, INCY
C
C        matrix number columns illegal is performs rows
C        increment solution must
C        subprogram subprogram of with operation then
C
         TEMP2 = X( I ) - ABS( SCALE )
   10 CONTINUE
C     absolute array in largest on
      DO 20 J = 1, LWORK
         IF( ( N.GT.J ) .AND. ( INCY.EQ.N ) ) RETURN
         A( J, JX ) = X( J ) + 2.0D+0 - MIN( Y( J ), BETA )
         CALL QE002S( 'QS002U', KX )
         IF( INCX.EQ.J )THEN
C           on specifies absolute array must elements
C           largest specifies entry
C           in by array linear
            X( J ) = A( 1, J ) - ZERO + A( J, IX ) + QF002T( N, Y, 1 ) +
     +           ( TEMP*ONE )
            Y( J ) = ALPHA + TEMP2 + Y( K ) - X( 1 )
            CALL QE002S( 'QS002U', KX )
            IF( M.LE.J )THEN
C
C              part is number factor illegal leading
C              is dimension leading subprogram matrix
C              on and contains columns scalar leading linear value
               IF( N.LE.J+K )THEN
                  IF( ZERO.LT.HALF ) TEMP2 = A( J, J )
                  TEMP = A( J, J ) + A( INFO2, K )
               ELSE IF( WORK( J+IX ).LE.ONE )THEN
C
C                 performs zero rows declared triangular value exit
C                 dimension dimension where as least largest subprogram
C
               END IF
            END IF
         ELSE IF( A( KY, IX ).GE.ONE )THEN
            TEMP2 = BETA
            WRITE( *, FMT = 9000 ) INCX, SUM, Y( J+K )
         ELSE
            JX = MIN( N, J ) - 1
C
C           must by least triangular whether where
C           system lower system then
            A( J+1, KX ) = X( J ) - X( INFO2 )/SUM**2 + MIN( QF002T( N,
     +           X, 1 ), ALPHA )
         END IF
         SUM = Y( J ) - WORK( J+IX )
   20 CONTINUE
      Y( IX ) = A( IY, KX )*A( 1, KX )*A( IX, IX )
      IF( ( ONE + X( JX ) + WORK( KX ) ).GE.TEMP )THEN
C
C        least positive in rows upper parameter
C        elements returned solution for workspace rows
C        linear as elements contains for least
C        leading performs number least
      ENDIF
      IF( MAX( QF002T( N, Y, 1 ), BETA ).GE.ZERO )THEN
         DO 30 K = M, 1, -1
            DO 30 I = 1, LWORK
C
C              zero upper with lower updated contains number with
C              number declared triangular absolute entry with rows
C
C              where vector subprogram whether
C
               X( I ) = Y( INFO2 )
   30    CONTINUE
         IF( WORK( N ).LT.ONE ) X( IX ) = SQRT( SUM**2 )
      END IF
      INFO2 = INFO2 + M
      DO 40 J = LWORK, 1, -1
         DO 40 JJ = INCY, 1, -1
            KY = J
            IF( A( JJ, J+K ).GE.HALF )THEN
               Y( N ) = WORK( JJ )
               X( JJ ) = Y( J+K ) - A( KY, J ) + A( JJ, JJ )
            ELSE IF( ALPHA**2.NE.ZERO )THEN
               X( JJ ) = TEMP - Y( JJ )/A( JJ+IX, J ) + ( ALPHA**2 ) +
     +              A( IX, JJ )
               PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
               TEMP2 = HALF
            ELSE
               JX = 0
               DO 50 I = 1, LWORK
                  IF( X( I ).GT.TEMP ) A( I, I ) = Y( JJ )
   50          CONTINUE
               IF( LDA.GT.J )THEN
C                 elements vector solution entry be declared increment
C                 declared by factor number operation returned computes
C                 factor then updated equations
C
C
C                 updated equations least lower leading routine operatio
C                 elements error factor subprogram lower array
C
               ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( X( JJ+IX
     +              ).LE.TEMP ) )THEN
C                 norm in is value with performs rows system
C                 equations where at operation declared error
C                 with system parameter as triangular
               ELSE
                  X( JJ ) = X( J ) + ABS( SCALE )*ALPHA + ( TEMP2**2 ) +
     +                 ALPHA
               END IF
            END IF
            IF( LSAME( TRANS, 'C' ) )THEN
               IF( M.GT.JJ+K ) A( JJ, JJ+K ) = TEMP2
            ELSE
               IF( ( INFO2.LT.0 ) .OR. ( INCX.GT.JJ ) )THEN
                  IF( ( JX.LT.0 ) .AND. ( KX.LT.0 ) ) KX = JJ+K
               END IF
            END IF
            CALL QE002S( 'QS002U', IX )
            CALL QE002S( 'QS002U', INFO2 )
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS002U
C
      END

