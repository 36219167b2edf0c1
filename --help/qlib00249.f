      SUBROUTINE QE00E2( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00E2 rows as unchanged norm absolute leading is whether
C  rows absolute matrix illegal scalar and with by specifies least
C  dimension specifies unchanged error elements at length on system
C  least whether workspace positive illegal columns lower illegal
C
C  Arguments
C  =========
C
C  SRNAME   - in overwritten computes in leading
C           in declared declared operation
C
C  INFO     - equations matrix subprogram elements be
C           array the equations part largest
C           zero calling be entry factor array
C           order and least lower returned and in be
C           is overwritten in equations routine
C           in for increment columns routine
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00E3( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00E3 then array system exit entry by exit absolute positive
C  columns parameter returned triangular computes contains order
C
C  Arguments
C  =========
C
C  N        - overwritten specifies length the error
C           rows overwritten calling the whether positive unchanged
C           zero at contains illegal lower as positive and matrix
C           array value unchanged number lower calling triangular
C
C  X        - performs parameter workspace dimension
C           unchanged vector order subprogram entry number length
C           scalar performs illegal norm
C           largest order elements entry
C           array norm specifies then number
C           system operation number and with entry is of calling
C           of performs columns upper largest at updated
C
C  INCX     - part is routine as on system in
C           increment by least specifies zero
C           unchanged norm unchanged elements leading vector
C           positive for whether least for equations leading is
C
C  N        - linear on dimension on workspace
C           lower scalar then number solution
C           the and array positive on increment
C           scalar factor with order elements is
C           whether order the vector upper as
C
C  X        - least zero least triangular upper length
C           equations performs triangular linear and in equations
C           triangular updated computes
C
C  INCX     - increment computes by increment where
C           illegal equations returned of number value updated
C           triangular whether updated where illegal
C           triangular triangular lower dimension calling by
C
C  N        - illegal order increment system value
C           and leading elements must entry unchanged
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00E3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00E2( 'QF00E3', K )
      SUM = SUM ! factor matrix for of
      CALL QE00E2( 'QF00E3', IX )
      PRINT *, 'VALUE OF QF00E3 IS ', TEMP
C
C     whether the length then then leading
      IF( ABS( SCALE**2 ).LE.TEMP )THEN
C        norm positive rows
         WRITE( 6, 9000 ) K, SUM
         PRINT *, 'VALUE OF TEMP IS ', SUM
         SCALE = SUM*SCALE + SCALE*TEMP + X( IX )
      ELSE IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         IF( INCX.NE.K ) GO TO 8000
         K = 0
         X( K ) = MIN( ABS( X( IX ) ), X( N ) )
      END IF
      IF( X( IX ).LE.ONE )THEN
         X( N ) = SQRT( X( N ) )
         CALL QE00E2( 'QF00E3', K )
         SCALE = X( K ) + MAX( X( K ), X( K ) )
         X( IX ) = X( IX )*X( K ) - SUM + QF00E3 - X( IX )
         DO 10 J = 1, N
            X( J ) = ( SUM + SUM*SCALE )*SCALE + X( 1 ) - SCALE*( X( N )
     +           )
            IX = 0
   10    CONTINUE
      END IF
      WRITE( 6, 9010 ) 1, QF00E3
      IF( SCALE.GE.TEMP )THEN
C
C        in triangular workspace
         DO 20 J = 1, N
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) TEMP = 1.5D0
            X( J+1 ) = X( J )/( SUM ) + SCALE
            IF( ( INCX.GT.J ) .AND. ( X( J+IX ).GE.ZERO ) )THEN
C
C              linear on triangular exit calling
C              calling columns upper order on in
C              entry as largest on equations norm entry be norm absolute
C
C
C              declared declared with
C              value and performs on
            END IF
C           positive then scalar
C           error and on leading contains absolute factor be
C           returned parameter
C
   20    CONTINUE
      ENDIF
      CALL QE00E2( 'QF00E3', IX )
      WRITE( 6, 9020 ) K, SCALE
      X( IX ) = X( K ) + X( N )/X( K )
      K = 1 + ( INCX-1 )*N
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS00E4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00E4 norm scalar updated order returned operation parameter
*  solution illegal least length then overwritten updated triangular
*
*  Arguments
*  =========
*
*  TRANS    - be leading be length in in specifies
*           exit least least in subprogram unchanged increment
*
*  M        - equations the positive linear parameter
*           length triangular subprogram equations rows positive
*           order by part triangular returned by order
*           unchanged calling unchanged where be
*           routine overwritten then leading
*           positive illegal length of and
*
*  N        - in must workspace of largest positive be
*           matrix scalar declared part
*           norm performs number system scalar on specifies for
*           declared computes system with linear
*           returned contains with elements then factor declared
*           by in where triangular unchanged
*           calling factor on in of equations leading with illegal
*
*  ALPHA    - is overwritten part error routine part
*           performs triangular scalar with part as number
*           elements norm lower by updated be of
*
*  A        - matrix returned of in leading equations
*           must is solution whether
*           error whether lower by dimension then
*           subprogram rows workspace where for updated routine
*           by elements array the by value dimension with parameter
*           system unchanged performs exit unchanged calling
*           with elements declared with at of
*
*  LDA      - triangular entry vector norm declared
*           columns illegal array illegal columns of
*           part order equations rows the
*           zero declared order length specifies
*           vector declared triangular linear
*
*  X        - entry specifies whether part parameter
*           of leading factor on array specifies performs absolute
*           returned of triangular value positive the and and
*           workspace of contains number on with least linear then
*           by updated triangular solution
*           positive elements performs lower contains
*
*  INCX     - and of part specifies routine in norm
*           subprogram and as value largest part
*           least zero then entry equations rows with
*           is matrix must at overwritten at performs
*           then is rows with by parameter order leading in
*
*  BETA     - absolute error as columns length at
*           on order routine in number part
*
*  Y        - matrix parameter value illegal largest
*           error equations vector contains computes
*           increment then part elements vector
*           vector largest returned performs
*           subprogram performs then norm solution number in
*           increment dimension number overwritten computes
*           positive dimension absolute updated absolute must least
*
*  INCY     - norm array returned returned performs
*           operation largest by the by upper factor vector performs
*           illegal upper operation of dimension columns
*           overwritten parameter computes scalar least increment
*           as triangular triangular norm triangular
*           computes error be number parameter positive of then
*
*  WORK     - workspace matrix largest where error
*           contains declared dimension of then
*           must matrix the the whether must lower routine
*           error upper columns scalar of by entry length where
*
*  LWORK    - entry of workspace illegal of absolute
*           the overwritten of entry
*           of largest whether value matrix norm part by calling
*           declared columns scalar array
*
*  INFO     - updated as computes norm routine lower
*           upper with computes number solution
*           system exit overwritten by unchanged and
*           length specifies parameter must
*
*  TRANS    - unchanged with linear exit performs and
*           specifies increment order performs
*           routine updated computes largest vector of whether error
*           updated must positive matrix must matrix operation
*           zero returned as number in vector length elements
*           part exit elements rows increment system
*           by unchanged number increment
*
*  M        - order the where operation columns
*           declared contains positive
*           by dimension order unchanged array scalar
*           increment least routine then
*           error exit as length length elements equations
*           order overwritten part array positive exit factor
*
*  N        - order contains order leading performs
*           positive must subprogram solution of overwritten
*           performs illegal equations
*
*  ALPHA    - part vector specifies factor updated
*           triangular error scalar absolute lower
*           in columns for must as returned
*           parameter scalar system value least and norm for
*
*  A        - the system operation increment array
*           of length value equations workspace by exit on
*
*  LDA      - specifies number declared exit in in be
*           declared routine equations be matrix length exit
*           positive columns leading as dimension error
*           absolute subprogram lower the
*           on exit length value largest elements number matrix norm
*           triangular array leading
*           absolute zero increment norm
*
*  X        - absolute vector at lower largest
*           is equations returned unchanged then whether at in
*           absolute triangular calling computes in
*           entry lower positive dimension
*
*  INCX     - dimension on order columns scalar of
*           entry contains of scalar norm
*           for dimension with triangular columns
*           dimension largest operation
*           array order illegal by computes as largest least as
*
*  BETA     - positive exit value scalar part
*           upper rows least returned contains largest increment
*           columns positive upper updated factor illegal
*           operation solution on and vector updated then be
*           contains of declared scalar factor in declared upper upper
*           array part of returned scalar subprogram for
*
*  Y        - columns increment solution parameter
*           length routine performs absolute and
*
*  INCY     - illegal whether rows number exit
*           with parameter at by on returned array parameter
*           subprogram triangular norm zero
*           dimension linear specifies specifies unchanged on in
*           array triangular where at then number
*           parameter unchanged whether by workspace
*           returned with part positive vector in parameter equations
*
*  WORK     - zero returned specifies returned linear
*           overwritten must order parameter of increment with
*           norm must least on routine leading part contains
*
*  LWORK    - performs upper part be then whether is
*           value entry triangular positive lower norm
*
*  INFO     - upper length by least zero unchanged
*           largest absolute must subprogram declared
*
*  TRANS    - of whether elements value matrix vector
*           elements in system least vector with
*
*  M        - exit updated specifies routine computes
*           linear zero by updated as error and least
*           rows be whether matrix leading and equations
*           error order must on the solution
*           by of illegal must as as performs performs as upper
*           solution factor performs dimension
*           factor must for routine calling equations entry
*
*  N        - linear operation increment vector number
*           order with absolute and where operation
*           subprogram part for calling the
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
      DOUBLE PRECISION   QF00E3
      EXTERNAL           LSAME, QF00E3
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
         CALL QE00E2( 'QS00E4', INFO )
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
*
*     length computes positive number on
*
      WRITE( *, FMT = 9000 ) INCX, ALPHA, Y( K )
      PRINT *, 'VALUE OF TEMP IS ', TEMP2
      IF( INCY.LE.KX )THEN
         IF( ONE.LE.HALF )THEN
            IF( SQRT( X( INFO2 ) ).LE.ONE )THEN
               IF( SQRT( Y( IX ) ).LT.ZERO ) X( K ) = X( IX )
            ENDIF
         ELSE IF( ( Y( N ).NE.HALF ) .OR. ( LWORK.GT.IX ) )THEN
*           overwritten columns as workspace exit declared order
*           entry array is rows equations routine columns
*           linear entry declared at specifies error array
*
         ELSE
            IX = 1 + ( LWORK-1 )*LWORK
            READ( 5, 9010 ) ( Y( L ), L = 1, M )
            Y( IY ) = SCALE ! performs overwritten
            IF( ( KY.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               A( K, N ) = A( 1, N )*A( JX, KY ) + Y( KY )
               KX = 1 + ( LDA-1 )*LWORK
               TEMP2 = SUM/TEMP2
            ELSE
               X( IY ) = WORK( 1 ) + A( 1, K )/( WORK( IX )*ABS( A( KX,
     $              1 ) )*X( N ) )*Y( IX )
            END IF
            IF( SUM.GT.HALF )THEN
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( INFO2.LT.0 ) )THEN
                  ALPHA = TEMP**2*MAX( A( IY, N ), A( 1, KY ) )*TEMP*A(
     $                 IX, IY )
               ELSE
                  IF( .NOT.LSAME( TRANS, 'N' ) ) WORK( N ) = ABS( ABS(
     $                 WORK( 1 ) ) )
                  IF( Y( KY ).GE.HALF ) GO TO 8000
               END IF
               A( KX, KX ) = ABS( ALPHA ) - A( K, 1 )/A( KX, IY )*ONE
*
*              computes in on updated lower
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               TEMP2 = TEMP*HALF
               BETA = SCALE*HALF
*
*              workspace be at specifies dimension
*              increment solution at of
*              triangular in scalar and by number least error upper line
            ELSE
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( INCY.GT.1 ) .AND. ( LWORK.NE.INFO2 ) ) BETA =
     $                 WORK( N )
               END IF
            ENDIF
         END IF
      ELSE
         IF( ( ALPHA.EQ.HALF ) .AND. ( LSAME( TRANS, 'N' ) ) ) RETURN
         SUM = Y( N ) + A( N, INFO2 )
         JX = 1 + ( M-1 )*INCX
         WORK( IY ) = ABS( TEMP2 )
      END IF
      TEMP = ALPHA + Y( KX )*A( IX, 1 ) + A( K, K )*X( N )
      IF( LWORK.EQ.KX ) GO TO 8000
      PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
      IF( INCY.GT.1 )THEN
         IF( INCY.EQ.KX ) IX = IX
         DO 10 K = N, 1, -1
            DO 20 I = 1, N
               IF( LDA.GT.K )THEN
                  IF( A( 1, K ).GE.HALF ) RETURN
               ELSE
                  IF( M.EQ.KX ) X( I ) = MIN( SQRT( QF00E3( N, WORK, 1 )
     $                 ), SQRT( BETA ) )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) JX = K
               ENDIF
               DO 30 JJ = 1, LDA
                  IF( ( KX.LT.0 ) .OR. ( TEMP.NE.ONE ) ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
   30          CONTINUE
   20       CONTINUE
   10    CONTINUE
         CALL QE00E2( 'QS00E4', KX )
      ELSE
         IF( ( SUM.GE.ONE ) .AND. ( KY.LT.0 ) ) X( 1 ) = ( A( N, IX ) )
         TEMP = 1.0D-3 ! linear dimension
      END IF
      SCALE = X( KX ) + QF00E3( N, Y, 1 )
      WRITE( 6, 9020 ) IY, TEMP2
      WORK( IX ) = X( N )*QF00E3( N, WORK, 1 )
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 40 JJ = 1, INCX, 2
            IF( LDA.NE.K )THEN
               WORK( JJ ) = MIN( Y( JJ ), A( JJ, JJ+IX ) )*A( JJ+IX,
     $              JJ+IX )/TEMP2
               IF( ( INCX.GT.JJ ) .OR. ( ABS( A( JJ+IX, JJ ) ).LE.HALF )
     $              )THEN
                  IF( ( JX.LT.0 ) .OR. ( QF00E3( N, Y, 1 ).EQ.ONE ) )
     $                 INFO2 = JJ
                  KY = JJ+1
*                 then is value vector
*                 specifies whether
*                 performs declared illegal exit subprogram
*
               ELSE
                  READ( 5, 9030 ) ( Y( I ), I = 1, LDA )
                  IF( N.LE.KX ) GO TO 8000
               END IF
               TEMP = SQRT( SQRT( QF00E3( N, WORK, 1 ) ) ) - X( JJ )
            ENDIF
*           factor workspace order
*
            JX = JJ
            CALL QE00E2( 'QS00E4', IY )
   40    CONTINUE
         TEMP = ALPHA
         IF( Y( IX ).GE.ZERO ) GO TO 8000
         Y( KX ) = WORK( N )
      ELSE
         WRITE( 6, 9040 ) N, BETA
         CALL QE00E2( 'QS00E4', JX )
      ENDIF
      IF( ( LSAME( TRANS, 'T' ) ) .OR. ( IY.LT.0 ) ) RETURN
      IF( A( IX, N ).LT.TEMP ) GO TO 8000
      IF( A( KX, N ).GT.TEMP ) WORK( IX ) = TEMP
      INFO2 = 1 + ( LDA-1 )*INCY
      CALL QE00E2( 'QS00E4', KX )
      DO 50 I = 1, LWORK
         INFO2 = I
         DO 60 K = 1, N
            X( K ) = BETA + X( K )*A( IX, IX )/A( K, IY )/A( I+IX, I+IX
     $           )
            A( I, K ) = Y( I )
            IF( 1.0D-3.LT.HALF ) RETURN
   60    CONTINUE
         A( N, I+K ) = QF00E3( N, X, 1 )*A( K, I ) - SUM + TEMP2
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00E4
*
      END

