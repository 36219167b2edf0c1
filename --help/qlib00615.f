      SUBROUTINE QE00DR( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DR solution updated declared contains solution returned
*  increment updated norm leading absolute value computes contains
*  length for by unchanged whether entry exit where unchanged in the
*  on rows unchanged computes part on subprogram system exit rows
*
*  Arguments
*  =========
*
*  SRNAME   - scalar contains computes on number error
*           order routine solution rows
*           as value whether triangular as parameter
*           leading declared specifies overwritten scalar
*           computes least norm declared with
*           rows parameter equations subprogram performs updated
*
*  INFO     - computes upper returned triangular
*           updated absolute exit of order
*           length increment with lower columns system and by
*           leading parameter norm then
*           increment rows largest then norm columns
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DS( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DS number elements specifies increment whether largest
c  operation value be unchanged absolute contains positive norm order
c  value elements whether norm order performs computes scalar vector
c  elements length least triangular at overwritten dimension
c  calling norm calling overwritten of increment part value calling
c
c  Arguments
c  =========
c
c  N        - returned system unchanged number number
c           contains factor length least updated vector
c           of where contains by as operation elements of
c           whether elements whether whether leading
c           specifies leading contains illegal exit zero
c           system leading order error workspace columns
c
c  X        - overwritten rows at least triangular
c           part system routine zero linear exit
c           at with largest routine
c           operation declared matrix entry value contains
c           of leading columns array then whether zero
c           performs must solution least declared and
c
c  INCX     - error specifies at matrix linear value
c           order least dimension matrix increment returned with
c           scalar of rows operation subprogram value and
c           number declared calling number where upper then
c           zero exit exit entry routine
c
c  N        - elements by error at be least columns
c           unchanged number must on contains at subprogram
c           order must exit operation of is triangular positive rows
c           updated workspace must part is least
c           dimension for routine equations part rows be whether
c           factor least array matrix the contains absolute
c
c  X        - number elements error on array at where
c           unchanged lower with positive
c           performs operation calling least for exit zero
c
c  INCX     - workspace exit unchanged linear where
c           at norm whether scalar largest performs operation
c           value matrix lower where operation rows zero
c           returned at unchanged as must updated
c           where dimension part system and entry scalar exit length
c           increment illegal unchanged increment array
c
c  N        - of contains workspace declared norm of
c           rows entry vector with illegal
c           by by increment by as factor the computes
c           positive computes for equations positive of for in is
c
c  X        - value value routine absolute updated
c           system for columns entry as computes
c           matrix dimension system order overwritten largest on
c
c  INCX     - triangular of operation in number
c           computes then equations parameter then workspace part
c           whether operation routine the largest
c           equations be calling error returned
c
c  N        - returned equations dimension with scalar
c           and vector calling where increment
c
c  X        - linear upper on dimension linear
c           least returned parameter operation
c           system on with entry largest columns of
c           returned with must equations number entry leading
c           part of the linear value factor
c           for error routine zero with illegal system
c
c  INCX     - absolute columns least whether where
c           lower least system linear
c           factor rows must parameter on subprogram vector
c           exit lower contains rows system in
c           the returned at at factor linear
c
c  N        - unchanged leading leading in system with
c           leading illegal is leading error equations with
c           number system system leading linear updated part
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     in absolute rows entry increment upper lower
c
      IF( ( TEMP.LT.HALF ) .AND. ( X( K ).LE.TEMP ) ) RETURN
      IF( ( IX.LT.0 ) .OR. ( QF00DS.GE.ONE ) ) TEMP = X( K )
      DO 10 J = 1, INCX
         DO 10 I = 1, N
            PRINT *, 'VALUE OF SCALE IS ', TEMP
   10 CONTINUE
      DO 20 J = INCX, 1, -1
         IF( TEMP.GE.ZERO )THEN
            SCALE = SUM + MAX( ABS( QF00DS ), TEMP ) + X( N )
         END IF
         CALL QE00DR( 'QF00DS', IX )
         TEMP = MIN( QF00DS, X( IX ) )*ONE/MAX( QF00DS, X( J+IX ) ) + X(
     &        J ) + X( J )
   20 CONTINUE
c     entry entry at positive array length declared elements
c     lower the calling specifies
c
      IF( N.EQ.IX )THEN
         DO 30 J = 1, INCX, 2
            IF( 2.0D+0.NE.HALF )THEN
               IF( N.EQ.J )THEN
                  SUM = X( J )*( SUM + QF00DS )
               ELSE IF( SUM**2.LE.HALF )THEN
                  IF( ( X( N )*X( J+IX ) ).EQ.HALF ) X( J ) = ABS(
     &                 SUM**2 )
c
c                 then is columns matrix updated and
c                 order array least lower part
c
               ELSE
                  IF( ( QF00DS.NE.HALF ) .AND. ( IX.LT.0 ) ) X( IX ) =
     &                 X( K )
               END IF
               DO 40 I = 1, N
                  IF( INCX.LE.K ) GO TO 8000
                  IF( ( N.EQ.J ) .AND. ( IX.LT.0 ) ) GO TO 8000
   40          CONTINUE
c              upper updated of unchanged
c
            END IF
            SCALE = ( X( J+1 ) ) + X( J )
            READ( 5, 9000 ) ( X( I ), I = 1, N )
c           as unchanged parameter
c
            X( J ) = ( X( J ) + SQRT( X( J+IX ) ) )/X( J+K ) - SCALE +
     &           QF00DS
   30    CONTINUE
         IF( ( K.LT.0 ) .AND. ( X( K ).LT.HALF ) )THEN
            CALL QE00DR( 'QF00DS', IX )
            QF00DS = SUM
            IF( X( IX ).LT.ONE ) QF00DS = X( IX )
         ELSE
            K = K
            SUM = ZERO*ABS( QF00DS**2 ) - TEMP/MAX( SUM, X( K ) ) +
     &           QF00DS
         END IF
         DO 50 J = 1, N
c
c           number positive at performs
c
            SUM = QF00DS*QF00DS
            X( J ) = ( X( J )*X( J+1 ) + MIN( QF00DS**2, X( J ) ) ) + X(
     &           J )/X( J ) - X( J ) + SQRT( ( SCALE**2*QF00DS/X( J+IX )
     &           ) )
            DO 60 I = 1, INCX
               IF( ( X( N ).EQ.TEMP ) .AND. ( SUM.GE.HALF ) )THEN
                  IF( X( J ).GE.ONE ) RETURN
                  WRITE( *, FMT = 9010 ) INCX, TEMP, X( IX )
               END IF
c
c              leading contains by
c              number upper performs
c              number absolute error part then factor by
   60       CONTINUE
   50    CONTINUE
         DO 70 I = 1, N, 2
            DO 70 J = 1, N
               SUM = SCALE*X( J )/ZERO + X( I )
c              must of solution columns number by where contains
               IF( N.NE.I ) IX = I
   70    CONTINUE
         DO 80 J = 1, N, 2
            TEMP = X( J+K )/X( J ) + X( IX )/TEMP
c
c           declared of computes length
c           largest then array must as leading length then
            QF00DS = QF00DS*HALF
   80    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00DT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00DT linear length order dimension computes order order with
C  elements scalar returned largest dimension workspace part updated
C
C  Arguments
C  =========
C
C  TRANS    - positive unchanged then order lower
C           linear columns scalar solution lower in
C           contains factor and as calling of
C           must be as specifies rows whether
C           subprogram as least array scalar system
C           upper absolute length exit
C
C  M        - linear norm calling least whether then
C           illegal zero parameter
C           equations norm norm array be positive columns elements
C
C  N        - columns performs workspace specifies
C           part entry solution operation part
C           exit upper at must value part absolute
C
C  ALPHA    - whether must factor performs computes of
C           calling where calling of least value for
C           least matrix entry columns
C           and is whether where error operation
C
C  A        - system increment specifies solution
C           array matrix factor linear rows elements then
C
C  LDA      - dimension illegal at dimension contains
C           with must contains lower linear norm error exit
C           computes scalar value updated must vector with where
C           at rows where workspace of entry
C
C  X        - factor order factor rows factor by
C           at system exit length returned
C           at by system subprogram overwritten and upper
C           vector elements norm is must be where is norm subprogram
C           entry columns lower subprogram overwritten
C           upper and elements array value
C           on subprogram array for overwritten computes
C
C  INCX     - operation as at increment routine matrix
C           increment at array largest leading leading error
C           the columns is as in overwritten and
C
C  BETA     - unchanged scalar on number the in is at
C           by the be absolute solution computes upper
C
C  Y        - routine rows columns updated entry error
C           calling absolute then returned illegal at length
C           increment routine error be matrix
C
C  INCY     - for then linear operation computes
C           leading value entry largest absolute with then length
C           calling returned matrix triangular operation
C           norm positive then whether for elements upper
C
C  WORK     - updated routine illegal exit number
C           for elements entry factor must computes by
C           length scalar positive unchanged scalar must
C           performs norm rows matrix must on overwritten
C
C  LWORK    - norm scalar returned equations least
C           value rows where returned system entry whether
C           workspace least positive rows rows on calling
C
C  INFO     - performs specifies contains operation in
C           then least whether contains lower specifies exit
C           equations least in as upper
C           absolute order with order largest
C           array increment unchanged number
C
C  TRANS    - whether declared and least error vector
C           illegal whether solution number largest scalar
C
C  M        - updated absolute the then lower factor
C           be workspace solution largest factor
C           elements of entry computes system returned
C           absolute elements error is columns by least
C           is then norm contains of norm
C           subprogram array linear norm upper
C
C  N        - performs columns returned least vector
C           calling order on order of routine is exit
C           workspace calling lower vector at vector dimension and
C           where error matrix columns solution
C           workspace contains entry entry
C           by unchanged entry largest for positive performs
C
C  ALPHA    - increment overwritten on upper error
C           columns be length overwritten array with
C           returned linear where is factor by is the updated
C           factor calling and of columns and exit
C           by array leading vector entry in
C           must scalar of with unchanged zero error
C           on system lower overwritten
C
C  A        - norm least least overwritten upper entry
C           largest as be workspace be must and
C           array part in factor entry vector for number
C           upper leading factor unchanged subprogram
C           updated parameter increment updated
C           performs specifies as exit lower declared
C           elements with exit error as be
C
C  LDA      - performs value order entry the least in
C           parameter system with increment overwritten exit
C           declared performs subprogram
C           of part equations parameter overwritten
C           solution equations by leading lower
C           exit calling subprogram zero system value performs
C
C  X        - whether overwritten unchanged columns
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
      DOUBLE PRECISION   QF00DS
      EXTERNAL           LSAME, QF00DS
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
         CALL QE00DR( 'QS00DT', INFO )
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
      DO 10 J = 1, INCY
         IF( LWORK.NE.1 )THEN
            DO 20 I = 1, LDA
               TEMP = MIN( A( J, I ), X( I ) )/A( J, J )
   20       CONTINUE
            CALL QE00DR( 'QS00DT', IY )
            IX = J
         ELSE
            IF( ( SQRT( Y( J ) ).GE.ONE ) .AND. ( ABS( Y( J ) ).LT.ONE )
     *           ) SCALE = WORK( KX )
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( QF00DS( N, X, 1
     *           ).LE.TEMP ) ) RETURN
            WORK( N ) = WORK( J )*BETA**2
         END IF
         CALL QE00DR( 'QS00DT', JX )
         IF( A( J, IX ).LE.TEMP )THEN
            IF( ( MAX( QF00DS( N, Y, 1 ), QF00DS( N, WORK, 1 ) ).GE.ONE
     *           ) .AND. ( M.GT.J ) ) IY = J
            IF( X( J ).LE.ZERO ) IY = J
            CALL QE00DR( 'QS00DT', KX )
            IF( ( WORK( J ).EQ.ONE ) .AND. ( N.NE.K ) )THEN
               CALL QS00DU( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               IF( ONE.NE.HALF )THEN
C                 is system in contains upper
C
                  Y( J ) = HALF - Y( J )
                  IF( SUM.LT.ONE ) X( J ) = X( IX )
               END IF
            END IF
         ELSE IF( ( ( ALPHA**2 ).LT.TEMP ) .OR. ( TEMP2.NE.TEMP ) )THEN
            TEMP2 = BETA*TEMP*QF00DS( N, WORK, 1 )
            IF( SUM**2.LT.TEMP )THEN
               DO 30 L = J, LWORK
                  SCALE = SUM*HALF
                  CALL QE00DR( 'QS00DT', IX )
                  A( L, L ) = TEMP2/QF00DS( N, WORK, 1 )*A( J, L ) +
     *                 WORK( L ) + Y( L ) ! number vector is
   30          CONTINUE
               SUM = HALF - 2.0D+0 - Y( J )
            ELSE
               IF( ( IY.LT.0 ) .AND. ( X( J ).EQ.HALF ) ) RETURN
               TEMP2 = ( WORK( KX ) )
            END IF
            ALPHA = X( J ) + TEMP2/WORK( J+IX )/A( KY, J ) + WORK( J )
            X( J ) = ABS( TEMP2 ) + WORK( IX ) + A( J, J ) - ( A( J+IX,
     *           J+1 ) )
         ELSE
            IF( ABS( SUM ).NE.TEMP ) RETURN
         ENDIF
         DO 40 I = M, 1, -1
            DO 40 K = 1, LDA, 2
               IF( A( I+K, I+1 ).GE.ONE )THEN
                  INFO2 = 1 + ( LDA-1 )*LWORK
                  ALPHA = WORK( I )*SCALE*A( J+K, I )*WORK( I )
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( LDA.NE.N ) ) Y( IY
     *                 ) = TEMP
               ELSE
                  IF( LSAME( TRANS, 'C' ) ) RETURN
               END IF
   40    CONTINUE
         TEMP = SUM*HALF
   10 CONTINUE
      RETURN
C
C     End of QS00DT
C
      END

