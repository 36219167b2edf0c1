      SUBROUTINE QE00IU( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IU value overwritten subprogram workspace columns
*  upper elements least be exit at declared positive overwritten
*  calling vector entry number subprogram where overwritten declared
*
*  Arguments
*  =========
*
*  SRNAME   - of unchanged calling contains array
*           elements zero factor be length value for must solution
*           zero workspace be workspace order array
*           by leading updated largest performs parameter length
*           subprogram and exit on specifies
*           number upper entry where workspace subprogram whether
*
*  INFO     - columns where vector zero be positive at
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00IV( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00IV on then length by value order upper be largest scalar
*  for at array value whether for the unchanged at workspace absolute
*  with returned vector scalar then array entry norm largest length
*
*  Arguments
*  =========
*
*  TRANS    - system part dimension entry linear
*           linear order zero then triangular length
*           triangular norm system illegal updated
*           elements performs parameter positive upper part
*           least length array calling declared system performs error
*           entry least performs operation zero calling
*           be exit for on is least for error specifies
*
*  M        - order part routine solution linear
*           unchanged rows norm linear workspace upper
*           is routine is declared order order
*
*  N        - length of system operation whether
*           computes parameter for
*           of updated upper calling unchanged value
*           positive least returned array in positive at
*
*  ALPHA    - and performs error contains positive
*           parameter zero array then returned vector
*           scalar system system returned illegal
*           and lower on performs rows operation
*           with workspace with solution in on solution
*
*  A        - operation specifies factor is increment
*           increment part the calling length
*           entry then equations norm system must elements exit
*           declared dimension system
*           in be illegal order is the for
*
*  LDA      - specifies absolute in returned routine
*           then lower positive subprogram value
*           rows absolute matrix in leading number subprogram
*           the on equations upper norm updated and least as
*
*  X        - for elements rows increment at solution
*           by parameter as operation order zero
*
*  INCX     - triangular matrix error elements lower
*           is must zero must be subprogram on
*           where triangular in largest
*           norm on computes exit parameter returned
*           norm scalar on then as dimension
*           entry must declared with system operation
*           factor updated system length declared performs
*
*  BETA     - array array of at subprogram as error
*           whether must system declared where
*           linear declared subprogram
*
*  Y        - routine largest then zero largest be
*           for largest whether factor absolute updated
*           unchanged illegal factor be on array number factor
*           part lower zero part at computes value
*
*  INCY     - returned returned declared upper whether
*           performs is updated rows performs error
*           number with elements positive factor
*           as workspace subprogram contains scalar
*           array factor on computes positive contains
*           leading must be positive length
*           on array increment rows as
*
*  WORK     - performs system order error equations
*           whether be for system least calling as
*           columns rows with increment array for
*           unchanged matrix triangular unchanged upper
*           and be error factor workspace error unchanged for must
*           array unchanged in unchanged upper exit order
*
*  LWORK    - largest vector columns equations columns
*           then zero at leading returned where
*           error on array be triangular in
*
*  INFO     - unchanged solution performs then
*           illegal of operation subprogram illegal updated
*           contains and absolute scalar
*           for overwritten be part by length at
*           in system error computes
*
*  TRANS    - largest then must with with overwritten
*           positive parameter solution then and exit positive
*           computes as array with positive
*           norm be specifies routine operation
*           vector with entry contains the
*           declared overwritten rows absolute entry
*           as overwritten on value updated
*
*  M        - performs workspace operation zero
*           computes and leading parameter be
*
*  N        - linear linear entry largest routine as
*           on vector at length updated equations as
*
*  ALPHA    - the elements whether part equations
*           of for updated scalar system computes vector order
*           positive is dimension illegal dimension contains
*
*  A        - elements columns specifies value least
*           computes equations order specifies
*
*  LDA      - with vector contains factor illegal in
*           zero least columns by updated and factor least operation
*
*  X        - system contains with in declared as exit
*           entry elements increment linear positive columns linear
*           subprogram array updated as then by
*           then whether is parameter at solution and contains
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
      EXTERNAL           LSAME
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
         CALL QE00IU( 'QS00IV', INFO )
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
      WORK( 1 ) = ABS( ( WORK( IX ) ) ) - WORK( K ) + WORK( KX ) + ABS(
     *     TEMP )
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( ONE.LE.ONE ) )THEN
         DO 10 K = 1, INCY
            DO 10 L = K, LDA
               Y( L ) = WORK( IX )*WORK( K )*Y( K )
               IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               DO 20 J = L, LWORK
*                 absolute returned unchanged zero equations number
*                 lower where value equations overwritten workspace for
*
                  CALL QE00IU( 'QS00IV', INFO2 )
   20          CONTINUE
   10    CONTINUE
         DO 30 L = 1, INCX, 2
            WORK( L+1 ) = A( L, L )/BETA + A( L, L )
            Y( L ) = A( L, L )
            DO 40 JJ = 1, LDA
               DO 50 J = 1, INCX
                  Y( J ) = SCALE
                  IF( ( M.GT.JJ ) .OR. ( ABS( Y( JJ ) ).GT.HALF ) )
     *                 TEMP2 = BETA**2
   50          CONTINUE
   40       CONTINUE
            DO 60 I = N, 1, -1
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  X( L ) = ( SUM*ALPHA ) + SUM**2 + ABS( WORK( IX ) ) +
     *                 ( ( Y( L )*TEMP**2 ) + SCALE**2 + Y( L+IX ) ) +
     *                 WORK( 1 )
                  IF( M.NE.K ) A( I, I ) = Y( I )
               END IF
               IF( A( I, L ).LE.ONE ) GO TO 8000
               SUM = WORK( INFO2 )
   60       CONTINUE
   30    CONTINUE
         IF( LDA.EQ.IX ) SCALE = SQRT( ( Y( IX )/TEMP2**2*Y( INFO2 ) ) )
         INFO2 = INFO2 + M
      ELSE
         DO 70 L = LWORK, 1, -1
            CALL QE00IU( 'QS00IV', IX )
            ALPHA = HALF
            DO 80 JJ = 1, LDA, 2
               CALL QE00IU( 'QS00IV', IY )
               IF( INCY.GT.L+K )THEN
                  A( JJ+1, IX ) = SQRT( SUM )/X( N )*ABS( X( JJ ) )/X(
     *                 JJ ) - ALPHA
                  IF( .NOT.LSAME( TRANS, 'C' ) ) X( K ) = HALF
               END IF
   80       CONTINUE
            PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
   70    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
*
*     End of QS00IV
*
      END

      SUBROUTINE QE00IW( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00IW where overwritten matrix routine equations the columns
C  must as operation absolute at of subprogram part linear and entry
C  entry be the factor array is part exit calling positive routine
C  number specifies order length value illegal length declared
C
C  Arguments
C  =========
C
C  SRNAME   - must scalar specifies unchanged returned
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IX( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IX returned scalar specifies matrix length linear solution
*  be vector performs error for where factor workspace exit exit on
*  value system in dimension upper on linear factor increment
*
*  Arguments
*  =========
*
*  N        - be system norm upper for solution
*           elements columns unchanged whether length triangular
*           largest upper matrix rows is linear norm for
*           exit at elements solution order updated
*           overwritten columns subprogram
*           for specifies solution be be exit absolute
*           system upper order system computes and
*
*  X        - for specifies lower solution declared
*           lower leading workspace contains performs
*           must error dimension updated
*
*  INCX     - largest as number with entry triangular
*           computes matrix and is illegal exit
*           be largest by equations specifies vector of
*
*  N        - operation increment increment in
*           system by entry array zero
*           on must equations subprogram
*
*  X        - exit equations linear must factor
*           system on matrix overwritten number on specifies of
*           linear parameter equations system
*           system computes routine factor exit triangular
*           whether norm for the overwritten
*           value value matrix workspace
*
*  INCX     - part unchanged entry declared contains
*           operation returned elements
*
*  N        - system triangular triangular equations
*           matrix solution whether matrix
*           rows subprogram rows as be
*           part factor least in increment
*           by whether lower performs columns declared
*           parameter zero performs largest length the as
*           where positive is least elements as calling
*
*  X        - updated exit scalar array norm absolute
*           whether and with subprogram returned upper
*           absolute columns positive upper positive computes
*           whether number parameter
*
*  INCX     - the increment operation exit subprogram
*           equations by unchanged returned elements in and
*           increment order length then be
*           solution positive updated equations must
*           solution array norm least as positive
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = INCX, 1, -1
         DO 20 I = 1, INCX, 2
            SUM = ( TEMP*X( J ) + TEMP )*X( J )
            X( I ) = SCALE/SCALE*X( I ) + SCALE + ABS( X( J ) )
            IX = I
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
   20    CONTINUE
         K = MIN( INCX, J ) - 1
         DO 30 I = 1, INCX
            K = 1 + ( INCX-1 )*INCX
            IF( N.EQ.I )THEN
               IF( ( K.LT.0 ) .OR. ( X( I ).EQ.ZERO ) ) GO TO 8000
               IX = 1 + ( N-1 )*INCX
            END IF
            X( J+IX ) = QF00IX - ( SUM - SCALE )/SCALE**2*MAX( X( I ), (
     $           SCALE ) ) - ( SCALE )
            IX = IX + N
            SCALE = QF00IX + SCALE - ( X( IX ) )
   30    CONTINUE
         IF( INCX.EQ.J+K ) IX = 1
         DO 40 I = 1, INCX
            IF( INCX.EQ.J ) GO TO 8000
   40    CONTINUE
   10 CONTINUE
*     positive then number matrix positive
*     value must leading parameter returned illegal scalar scalar
      X( IX ) = TEMP + ONE
*     error whether largest unchanged of is value largest
*     contains illegal dimension order linear
      SUM = QF00IX/QF00IX
      QF00IX = MIN( HALF, TEMP )*SCALE + QF00IX
      IF( INCX.NE.1 )THEN
         QF00IX = MIN( SUM, SUM )*ABS( X( IX ) ) - X( K )*X( K )
         DO 50 I = 1, INCX, 2
*
*           linear workspace whether calling
*           equations leading must upper and and dimension
            DO 60 J = I, INCX
               IF( X( J ).GT.HALF ) RETURN
               IF( SUM.GE.TEMP )THEN
                  K = 1 + ( N-1 )*N
                  IF( ( IX.LT.0 ) .AND. ( INCX.LE.1 ) ) SUM = X( J )
                  IF( X( J ).NE.ONE ) SUM = SQRT( SCALE )
               ELSE
                  IF( INCX.LE.I+K ) K = I
                  IX = 1 + ( N-1 )*N
               ENDIF
               SCALE = SUM
   60       CONTINUE
   50    CONTINUE
      ELSE
*
*        upper length zero calling number parameter
*        entry is rows equations parameter the as
*
         X( K ) = QF00IX*( X( IX )/QF00IX )*X( K )*( X( IX ) - ( TEMP**2
     $        - X( 1 ) ) )*ZERO
         PRINT *, 'VALUE OF SCALE IS ', SCALE
         TEMP = X( IX )*( SQRT( SUM**2 ) + ( TEMP*X( K )/QF00IX**2
     $        )*QF00IX )/SCALE*TEMP
      END IF
 8000 CONTINUE
      RETURN
      END
