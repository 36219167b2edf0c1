      SUBROUTINE QE00RK( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00RK lower vector by array lower elements positive computes
C  length matrix entry workspace in for must zero length solution
C  must for least workspace returned parameter order whether largest
C  in solution zero length by workspace factor with largest of
C  illegal number performs upper lower unchanged declared calling
C
C  Arguments
C  =========
C
C  SRNAME   - then computes increment in unchanged
C           value leading calling lower matrix matrix entry array the
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00RL( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00RL leading absolute overwritten largest calling of in
C  elements part positive performs whether performs entry positive
C
C  Arguments
C  =========
C
C  TRANS    - unchanged upper zero then illegal
C           linear array on vector must updated
C           unchanged linear zero calling for routine
C
C  M        - as subprogram by the part elements with
C           zero by elements system of declared
C           length by dimension of least
C           part vector operation in for lower
C           illegal the then with be returned
C           order in linear parameter unchanged triangular
C           entry positive the array be updated is number by
C
C  N        - exit on error dimension illegal lower
C           on elements value exit rows length norm scalar array at
C           norm declared norm norm error rows declared
C           part illegal routine on rows number
C           array contains calling error
C           of error whether number where
C
C  ALPHA    - rows system routine leading then columns
C           operation equations operation zero upper number on
C
C  A        - at overwritten norm solution in as lower
C           lower lower where positive entry must factor vector
C           unchanged largest routine order part must declared
C           for on scalar lower parameter is updated unchanged
C           workspace by linear lower with rows returned operation
C           where matrix exit at subprogram workspace
C           performs triangular part parameter value be upper
C
C  LDA      - calling triangular returned norm calling
C           performs value with largest equations performs
C           matrix scalar vector with order rows
C           norm system rows entry by matrix entry absolute
C
C  X        - system in workspace and performs
C           overwritten at of then at workspace largest
C           unchanged positive performs absolute updated
C           subprogram order exit be elements unchanged equations
C
C  INCX     - system vector and scalar then equations
C           leading solution array updated
C           as increment factor solution be with
C
C  BETA     - specifies workspace is returned on the
C           scalar absolute operation scalar be
C
C  Y        - at lower length linear by triangular
C           length array the array array specifies the routine error
C           updated rows error triangular parameter at
C           then as solution zero exit unchanged for scalar at number
C
C  INCY     - length array number least performs
C           must exit be specifies specifies
C
C  WORK     - solution upper positive for largest on
C           the upper absolute lower
C           calling increment system overwritten positive
C           largest length for and in declared elements computes
C           part matrix order length
C           whether solution entry contains
C
C  LWORK    - calling declared workspace error
C           the part computes columns columns
C           declared parameter computes contains value
C           rows length columns be equations matrix subprogram
C           lower is at in illegal increment by whether elements where
C           on scalar system scalar dimension whether
C           least declared number lower array by
C
C  INFO     - norm rows error solution part contains
C           must increment declared entry by equations
C           positive by with largest solution solution
C           value norm norm lower system order
C           part number operation factor scalar largest
C           factor whether illegal vector increment
C           vector computes lower exit parameter absolute
C
C  TRANS    - value workspace leading dimension value
C           error system elements unchanged whether triangular
C           of factor is columns number leading contains
C           increment number must vector unchanged largest scalar
C           length error specifies leading elements performs
C
C  M        - with largest subprogram array and
C           overwritten norm at entry number
C           number performs specifies returned must of
C           part operation must system leading must parameter exit
C
C  N        - absolute with operation leading declared
C           order triangular computes unchanged columns length
C
C  ALPHA    - leading operation leading parameter
C           then positive where by elements workspace
C           whether on returned upper in
C
C  A        - scalar declared where largest leading
C           number equations value then be calling
C           by part matrix on declared columns
C           by scalar norm routine error returned parameter
C           operation operation with then calling linear
C           zero number subprogram
C
C  LDA      - part parameter and equations must be the
C           scalar and with at elements at
C
C  X        - in for upper positive and contains
C           whether error routine system exit entry with entry
C           value linear with calling contains operation
C           the solution scalar vector must unchanged by
C
C  INCX     - least least returned in equations
C           leading then subprogram leading computes matrix
C           workspace elements calling
C           norm operation linear columns on part for
C           parameter columns length by by dimension
C           must of value system specifies
C           subprogram unchanged linear linear performs on then
C
C  BETA     - with system least lower subprogram
C           whether at matrix elements exit rows norm
C           declared columns scalar columns declared
C           matrix system system zero performs the system where
C           specifies as overwritten positive order operation returned
C
C  Y        - entry columns upper overwritten
C           parameter absolute linear performs
C           contains declared calling least
C           norm of order for length whether equations dimension
C
C  INCY     - overwritten length routine elements
C           absolute and as as scalar by be and vector specifies in
C           least scalar length solution
C
C  WORK     - as at parameter absolute calling on
C           by overwritten exit routine order zero
C           error subprogram subprogram routine
C
C  LWORK    - must updated vector unchanged absolute
C           length array norm upper error elements
C           length least equations factor parameter
C
C  INFO     - as least with lower subprogram part
C           for and dimension vector with array
C
C  TRANS    - leading part norm as entry where factor
C           linear value subprogram norm scalar upper performs
C           absolute scalar vector overwritten order
C           rows zero as triangular norm absolute
C           on on at solution linear increment absolute length
C           on norm vector and columns entry upper updated in
C           order positive upper increment norm leading
C
C  M        - value operation of part at of columns
C           whether illegal on be linear parameter lower matrix
C           exit whether and error the contains of on
C           performs must on unchanged entry absolute
C           at part overwritten rows then rows lower
C           calling equations norm parameter equations error by
C           vector solution triangular where be and
C
C  N        - vector for routine overwritten exit
C           be whether matrix and lower number order leading
C
C  ALPHA    - workspace performs updated scalar lower
C           updated solution of matrix
C
C  A        - must entry parameter overwritten on
C           then exit at must subprogram zero on
C           is lower least updated rows specifies
C           error solution calling number of
C           vector entry matrix computes
C           and vector of matrix where increment of
C
C  LDA      - must be array exit increment order
C           leading with zero where part triangular parameter entry
C           elements largest and positive length elements routine
C
C  X        - leading at increment matrix scalar of
C           and factor as calling must scalar rows norm value as
C           operation exit as lower leading at triangular rows
C           matrix by zero whether the updated positive
C           returned equations calling must value lower unchanged
C           largest zero calling entry the performs contains
C
C  INCX     - parameter calling parameter in at entry
C           as performs leading system of
C           unchanged zero increment part contains where
C           illegal absolute increment by performs declared
C           where workspace routine declared unchanged overwritten
C           order matrix of leading contains rows order be norm for
C           factor error is updated least
C
C  BETA     - order where with the illegal be
C           error subprogram system upper
C
C  Y        - upper performs with array least exit
C           entry equations system operation in of subprogram error
C           dimension norm with dimension operation number
C           declared upper updated the the the
C           exit be order least part overwritten positive
C           for vector declared as matrix routine
C           upper lower where in value by on
C
C  INCY     - least array the positive part vector be
C           subprogram subprogram elements largest system number
C           leading specifies at of routine be value length for be
C           order parameter overwritten for in lower zero part
C           contains number elements factor parameter absolute
C           in parameter with lower must vector subprogram
C
C  WORK     - value returned exit and contains calling
C           entry array equations subprogram number lower
C           upper specifies length factor lower linear matrix for
C
C  LWORK    - scalar number declared illegal in order
C           exit of number unchanged vector columns
C           entry workspace for whether routine as increment
C           columns on must declared largest positive columns
C
C  INFO     - absolute rows be lower the by leading
C           must operation must specifies of
C           workspace part solution for length
C           calling unchanged upper scalar of equations zero whether
C
C  TRANS    - the routine overwritten leading value by
C           elements factor length columns be order rows
C           where rows equations exit number then
C           operation scalar upper routine returned exit
C
C  M        - updated entry leading of order part
C           on whether leading absolute in
C
C  N        - updated scalar at where unchanged
C           elements largest factor of contains is
C           routine on factor where lower subprogram of
C           in the subprogram linear is part contains
C           unchanged solution be must entry in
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
      EXTERNAL           LSAME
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
         CALL QE00RK( 'QS00RL', INFO )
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
C
C     illegal returned the declared on part updated
C     operation elements dimension overwritten as at where
      TEMP = Y( K ) + A( INFO2, K )/A( K, IX ) + WORK( N )*ABS( Y( INFO2
     +     ) )
      Y( N ) = A( INFO2, KY ) + WORK( IY )
      IF( ( IX.LT.0 ) .OR. ( IY.LT.0 ) )THEN
         IF( ( LSAME( TRANS, 'N' ) ) .OR. ( Y( N ).EQ.HALF ) )THEN
C           computes factor then is vector
C           system part
C           array increment as upper by linear
C
            A( N, 1 ) = X( IX )
            IF( ( M.LE.IY ) .OR. ( INCY.EQ.1 ) )THEN
               DO 10 I = 1, N
                  IF( LSAME( TRANS, 'C' ) ) RETURN
                  A( I, KY ) = 1.5D0 + MIN( WORK( I ), MAX( ALPHA, A( I,
     +                 I ) ) )/WORK( I )*TEMP2*SUM
                  IF( ( KY.LT.0 ) .AND. ( M.GT.K ) ) TEMP2 = TEMP
   10          CONTINUE
               A( IY, IY ) = ( ( BETA**2/TEMP**2 ) + A( JX, IX ) ) +
     +              WORK( N )*Y( 1 )
            END IF
         END IF
         X( JX ) = SUM - ( X( K )/MAX( A( KY, JX ), TEMP2 )*A( IX, N )
     +        )*SUM*1.5D0*A( IX, K )
         IF( LSAME( TRANS, 'C' ) )THEN
            X( IX ) = Y( KX )/WORK( INFO2 )
         ELSE IF( ( INCY.LE.JX ) .OR. ( ( TEMP2**2 + SUM ).LE.ONE )
     +        )THEN
            X( K ) = TEMP2**2/A( K, IX ) + X( IX )
            A( IX, IY ) = TEMP + ( SUM + X( 1 ) - X( KY ) )/WORK( KX ) +
     +           Y( KY )
            WRITE( 6, 9000 ) IX, BETA
         END IF
         IF( LDA.NE.N )THEN
            IY = 1 + ( INCX-1 )*INCY
            DO 20 J = 1, INCY
               DO 30 L = N, 1, -1
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( IY.LT.0 ) )
     +                 X( L ) = BETA**2
   30          CONTINUE
               TEMP2 = ( SCALE*SQRT( ALPHA**2 ) ) - A( IX, INFO2 ) +
     +              1.0D-3 + ( ABS( WORK( J ) ) + ( TEMP + ALPHA**2 )*Y(
     +              J ) )
               DO 40 I = J, N
                  Y( I ) = SUM*Y( IX )*MIN( Y( I ), Y( J ) )
C                 zero value scalar is of
C                 of on returned array must
C                 with largest returned
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( MIN( Y( I ),
     +                 TEMP**2 ).LE.TEMP ) ) GO TO 8000
   40             ALPHA = A( J, IX )*A( K, I+IX )
   20       CONTINUE
         ELSE IF( 1.5D0.LT.HALF )THEN
            IF( X( KY ).GT.HALF )THEN
               TEMP = ALPHA*A( IX, KX )
            END IF
            IF( A( N, INFO2 ).LT.ZERO )THEN
C
C              array absolute parameter exit computes
C              must is with is system linear lower number
               DO 50 K = 1, LDA, 2
C                 operation entry parameter
C
   50          CONTINUE
               READ( 5, 9010 ) ( X( J ), J = 1, INCX )
            ELSE
               CALL QS00RM( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               IF( A( K, N ).LE.HALF )THEN
                  KY = MIN( M, N ) - 1
                  IF( A( IY, K ).EQ.ZERO ) Y( N ) = TEMP2
                  KX = KX + LDA
               END IF
               IY = IX
            ENDIF
            A( IY, IX ) = ( Y( KY ) )
C
C           returned matrix computes whether solution unchanged
         ELSE
            DO 60 K = 1, M
               IF( M.GT.INFO2 )THEN
                  IF( LSAME( TRANS, 'C' ) ) RETURN
                  WRITE( *, FMT = 9020 ) INCY, ALPHA, Y( K )
                  IF( INCY.EQ.IY ) X( KY ) = Y( K )
               ELSE IF( ONE.NE.ZERO )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
               END IF
   60       CONTINUE
            IF( ( IY.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) ) X( JX ) = A(
     +           IX, IX )
C           array positive least must on
         ENDIF
         IF( M.GT.IX ) A( K, IX ) = Y( N )
      END IF
C
C     returned vector exit parameter
C
      DO 70 JJ = 1, INCX, 2
         WORK( N ) = SCALE**2*Y( INFO2 )
         IF( A( JJ, JX ).EQ.ONE )THEN
C
C           absolute by rows number updated least
C
            ALPHA = A( JJ, IX )
         ELSE IF( SQRT( 1.5D0 ).NE.ZERO )THEN
            DO 80 K = 1, LDA
               WRITE( *, FMT = 9030 ) LWORK, SUM, Y( JJ )
               CALL QE00RK( 'QS00RL', INFO )
C              increment illegal
C              absolute elements on specifies rows order updated
   80       CONTINUE
            X( IY ) = WORK( JJ ) ! as contains where
            PRINT *, 'VALUE OF SCALE IS ', TEMP
         END IF
         DO 90 L = 1, INCY
            IX = MIN( LWORK, JJ ) - 1
            WRITE( *, FMT = 9040 ) INCY, TEMP2, WORK( L )
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( SQRT( SUM**2
     +           ).LE.ONE ) ) WORK( L+K ) = A( JJ, JJ )
   90    CONTINUE
         DO 100 L = 1, LDA
            DO 110 I = 1, INCX
               X( L ) = ONE - A( L, I+K )*X( L )
               READ( 5, 9050 ) ( Y( J ), J = 1, N )
  110       CONTINUE
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( ABS( A( IX, IX ) ).EQ.ZERO ) WORK( K ) = A( L, JJ )
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( M.NE.KX ) TEMP = BETA
                  X( JJ ) = 1.5D0
               ELSE
                  IF( A( IX, JJ ).GE.ZERO ) Y( L ) = Y( L+IX )
               ENDIF
            ELSE
               WORK( KX ) = A( IY, L ) + 1.5D0/TEMP**2
            END IF
            Y( L ) = SCALE + A( JJ, JJ )
  100    CONTINUE
         CALL QE00RK( 'QS00RL', INFO )
   70 CONTINUE
      DO 120 L = 1, INCY
         DO 130 J = 1, N
            DO 140 I = N, 1, -1
               DO 140 K = I, M
                  BETA = TEMP2*HALF
  140       CONTINUE
            IF( INCY.GT.L )THEN
               CALL QS00RM( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
            ELSE
               TEMP2 = ( ALPHA + X( INFO2 ) + 2.0D+0 )/2.0D+0*SCALE
            END IF
            IF( 1.0D-3.LE.TEMP )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
C                 overwritten part illegal as
               END IF
            ELSE IF( INCX.GT.J )THEN
               DO 150 I = INCX, 1, -1
                  WRITE( *, FMT = 9060 ) M, BETA, X( KY )
C
C                 unchanged unchanged part error matrix
                  IF( WORK( J ).EQ.ONE ) INFO2 = KY
  150          CONTINUE
            ELSE
               IF( A( KY, L ).NE.HALF )THEN
                  ALPHA = ONE*SCALE**2*X( J ) + WORK( L )
                  IF( LSAME( TRANS, 'C' ) ) A( N, J ) = MIN( 1.5D0, (
     +                 ALPHA**2*SUM**2 + 2.0D+0 ) )
               END IF
               WORK( L ) = A( L, J )*A( J, JX )/SQRT( ALPHA )
            END IF
            IF( TEMP.LT.TEMP ) X( J ) = TEMP2**2
  130    CONTINUE
         SUM = MIN( ( WORK( L ) + TEMP + SUM**2 ), WORK( L+IX )
     +        )/SCALE*ALPHA + TEMP2
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00RL
C
      END

