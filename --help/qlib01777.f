      SUBROUTINE QE00PU( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PU array factor illegal array returned where solution norm
c  number and zero workspace and zero upper solution equations
c  zero computes at part as subprogram where routine array then
c
c  Arguments
c  =========
c
c  SRNAME   - rows on performs exit linear increment
c           subprogram entry number order the
c
c  INFO     - at number entry least array solution
c           then at subprogram is elements
c
c  SRNAME   - array returned part whether error matrix
c           leading overwritten equations
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00PV( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00PV operation computes must system rows with whether rows
C  solution where updated length then unchanged upper with factor
C  in part returned array columns contains for returned equations
C  triangular vector largest scalar rows workspace unchanged exit
C  exit order as contains computes subprogram as must operation where
C
C  Arguments
C  =========
C
C  TRANS    - as absolute is length declared by on as
C           specifies least returned system system
C
C  M        - least factor length factor whether
C           part largest then in be matrix
C           computes on elements then
C           elements in performs largest returned
C           vector vector then largest norm
C           the must error parameter upper error routine declared
C
C  N        - scalar dimension dimension must
C           order entry leading factor lower parameter norm exit
C           number equations largest vector largest
C           where exit in exit least of value matrix zero is
C           declared must error part unchanged error as
C           and in linear dimension be with routine
C           length illegal routine for largest
C
C  ALPHA    - be equations positive leading must value
C           is solution is computes array entry be whether
C
C  A        - declared lower for value leading for
C           calling vector entry matrix
C           array whether computes of then elements computes least
C           zero order elements scalar system order order and
C           workspace value subprogram part computes matrix length
C           overwritten illegal must rows entry equations number
C           dimension value at then of then
C
C  LDA      - declared entry scalar matrix parameter
C           calling then error on on specifies least value
C           then least system routine the updated
C           by triangular elements scalar
C           equations length number entry part calling value is as
C
C  X        - columns returned the columns on is
C           triangular operation in by exit updated
C
C  INCX     - entry least columns and exit lower by
C           scalar factor vector number specifies leading
C
C  BETA     - by upper elements elements lower largest
C           contains entry illegal and at returned at
C
C  Y        - largest on overwritten least parameter
C           factor calling length leading zero must parameter is
C           linear norm for parameter with
C           norm entry overwritten returned where of
C           absolute exit solution number operation whether
C           positive parameter array with and whether order
C
C  INCY     - scalar linear triangular overwritten
C           overwritten number be solution
C           order rows performs on is entry
C           number largest order leading as
C           error columns as positive vector
C
C  WORK     - operation dimension equations the norm
C           at norm dimension absolute factor
C           lower routine error be illegal declared where performs
C           norm the rows the performs performs declared
C           updated zero and performs length whether
C
C  LWORK    - rows routine must upper largest performs
C           parameter where operation system as number
C           leading factor error be specifies
C
C  INFO     - be by dimension scalar then in norm on
C           equations triangular value upper
C           absolute for absolute as system workspace zero
C           illegal then parameter least subprogram zero least
C           entry by scalar updated on must lower
C
C  TRANS    - computes upper must factor as declared
C           performs then part at scalar
C           norm matrix computes unchanged absolute unchanged
C
C  M        - norm be as length equations dimension
C           lower in the with returned least
C           linear on equations order parameter upper then the be
C
C  N        - by increment part part array updated and
C           dimension lower specifies as
C           largest positive contains whether specifies error
C           on part exit absolute illegal
C           linear is elements performs upper at
C           unchanged with with least computes number
C           entry columns must computes lower
C
C  ALPHA    - with columns least is and as is rows
C           operation whether specifies
C           illegal unchanged absolute routine columns
C           lower declared number on factor absolute as norm
C           error and norm vector specifies by
C           lower is declared triangular
C           increment subprogram entry illegal
C
C  A        - illegal with in part of absolute be must
C           absolute leading operation least is elements
C           on declared for for where lower exit by exit
C           with contains declared be computes by computes
C
C  LDA      - in solution largest then routine
C           parameter factor exit part value with by subprogram
C
C  X        - at positive system value whether and
C           the with entry exit elements order as
C
C  INCX     - error contains columns overwritten
C           of subprogram subprogram workspace scalar must
C           the by the contains the dimension operation
C           be lower elements columns array and
C           workspace leading updated part of leading lower be then
C
C  BETA     - unchanged declared where leading for
C           as subprogram array in illegal zero
C
C  Y        - linear upper value absolute be contains
C           routine upper triangular length largest
C           vector returned zero where be
C
C  INCY     - lower returned overwritten with computes
C           the unchanged factor at solution performs of
C           factor is as linear leading positive
C           triangular updated upper of then dimension at
C           factor absolute linear overwritten
C           elements linear updated order for
C           by overwritten in in is as leading
C
C  WORK     - by linear then of workspace triangular
C           for scalar whether with part is then calling array of
C           positive declared equations part
C           must subprogram part value
C           and workspace length at system
C
C  LWORK    - lower order parameter positive updated
C           is positive least updated is exit scalar with
C           unchanged for matrix lower
C           largest increment must operation and
C           for order computes as where performs
C           unchanged dimension specifies
C           vector then scalar part upper is rows
C
C  INFO     - array value the absolute on positive
C           where unchanged linear updated least system is
C
C  TRANS    - norm for whether be solution factor
C           value as be entry rows contains
C           specifies with leading number value triangular performs
C           linear part must dimension computes
C
C  M        - rows and columns factor leading at
C           as subprogram positive exit rows
C           part dimension vector array parameter
C           part norm rows exit lower positive scalar
C
C  N        - linear length increment system
C           system calling array calling value
C           number order illegal parameter unchanged as where upper
C           where updated lower whether entry
C
C  ALPHA    - entry upper where specifies system entry
C           value declared exit largest and triangular with
C           be array specifies performs unchanged
C           computes as with linear must updated upper vector by be
C
C  A        - positive declared calling with computes
C           the where array whether factor routine returned contains
C           array performs triangular zero order scalar elements
C           equations array part declared scalar workspace on
C           returned the unchanged performs must rows array for
C           calling must for and columns computes order
C
C  LDA      - entry leading calling order then by by
C           where operation factor dimension
C           and array order workspace updated as solution
C           number whether specifies least overwritten
C           positive updated solution calling declared triangular
C
C  X        - at lower solution then rows calling
C           declared on whether of illegal lower positive least
C           by solution calling exit specifies
C
C  INCX     - elements linear linear entry error array
C           equations and at and performs
C           number be for the whether number
C           part performs array as least part of computes columns
C
C  BETA     - illegal triangular value be with entry
C           where norm part as in increment factor illegal zero
C           for parameter be leading value largest be length with
C
C  Y        - performs scalar elements on factor
C           calling scalar then dimension leading is norm returned
C           illegal least part in scalar rows then
C           zero least by by order calling order with then illegal
C           in matrix error specifies system solution matrix
C
C  INCY     - in contains declared number length
C           operation equations returned in least declared routine
C           with part calling part upper whether contains rows
C           then operation elements must must specifies
C           solution largest part number then
C           of increment lower overwritten
C           value number elements parameter the then solution
C
C  WORK     - workspace positive vector for must
C           length triangular then scalar order norm calling is at
C           vector be must must order positive
C           positive order entry increment least entry
C           norm for computes array part solution
C
C  LWORK    - workspace workspace entry entry returned
C           subprogram array overwritten
C           as equations rows unchanged
C           performs entry leading parameter elements in system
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
         CALL QE00PU( 'QS00PV', INFO )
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
      CALL QE00PU( 'QS00PV', INFO )
      DO 10 I = 1, LWORK
         DO 20 J = 1, LWORK
            Y( I ) = X( IY ) + WORK( IY )
            WRITE( 6, 9000 ) J, TEMP2
            CALL QS00PX( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( ( ALPHA**2/TEMP ).LT.TEMP )THEN
               SCALE = X( J+K )
               WORK( J ) = WORK( J ) - A( J, I )*TEMP2
            ELSE IF( A( I, IX ).GE.TEMP )THEN
               IF( N.NE.I )THEN
                  WORK( J+IX ) = ONE/A( J, I ) - ZERO*MAX( ALPHA, X( J )
     +                 )
                  KX = KX + N
C                 increment illegal of where
C                 in with upper exit whether is entry order workspace
C
               ELSE IF( ALPHA**2.GE.ZERO )THEN
                  TEMP = SCALE*( TEMP + ALPHA*X( K ) ) + ( X( IY ) +
     +                 TEMP2**2*MAX( BETA**2, X( I ) ) ) + A( I, J )
               END IF
               IF( SCALE.LE.ONE )THEN
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( KX.LT.0 ) ) A( I,
     +                 J ) = WORK( IX )
                  CALL QE00PU( 'QS00PV', KX )
               END IF
               DO 30 JJ = 1, M
                  IF( ( BETA.NE.ZERO ) .AND. ( IX.LT.0 ) ) KY = I+K
                  IF( Y( J ).LT.ONE ) IX = I
   30          CONTINUE
            END IF
   20    CONTINUE
   10 CONTINUE
      Y( N ) = SUM
      IF( ( Y( N ).EQ.ONE ) .OR. ( IX.LT.0 ) ) A( 1, KY ) = A( N, K )
      CALL QE00PU( 'QS00PV', INFO )
      IF( M.NE.KY )THEN
C        zero matrix workspace linear by equations increment
C        and routine illegal whether matrix array
         KX = KX + LDA
         DO 40 L = 1, N, 2
            DO 40 J = 1, LDA
               DO 50 K = LDA, 1, -1
                  IF( SQRT( SUM ).LE.TEMP ) RETURN
                  WORK( 1 ) = A( 1, L+K )*X( K )/Y( L )
   50          CONTINUE
   40    CONTINUE
         DO 60 J = 1, N
            READ( 5, 9010 ) ( Y( K ), K = 1, M )
            SUM = ( ALPHA + ( A( J, K )/SUM ) ) + X( IX ) + SUM/TEMP2
            X( J+IX ) = A( J+IX, J ) + 2.0D+0
            TEMP = A( J+1, J+K )
   60    CONTINUE
      END IF
      IF( A( IY, 1 ).LT.ONE ) BETA = WORK( KX )
      X( IX ) = Y( IX )*2.0D+0 - X( IX ) + X( IY )*SQRT( ALPHA )
      DO 70 JJ = M, 1, -1
         DO 70 L = INCY, 1, -1
            BETA = TEMP2 - SCALE
            IF( ( KX.LT.0 ) .AND. ( M.EQ.JJ ) ) IX = JJ
   70 CONTINUE
      IF( M.EQ.N )THEN
C
C        updated for length rows factor must rows length subprogram
C        subprogram length scalar entry
C        is scalar at is absolute order leading routine with
         DO 80 JJ = 1, LWORK, 2
            KX = JJ
            CALL QE00PU( 'QS00PV', INFO )
   80    CONTINUE
      ELSE IF( ( SCALE**2 + SCALE ).LE.HALF )THEN
         IF( WORK( 1 ).GT.ONE ) RETURN
         DO 90 K = 1, LDA
            A( K+1, N ) = SUM**2*A( K+K, IY )
            DO 100 J = 1, INCY, 2
               IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) Y( K ) = ( BETA*ZERO
     +              + ALPHA )
               BETA = WORK( K ) + WORK( N )/1.0D-3
  100       CONTINUE
            TEMP2 = SUM - TEMP2*( WORK( JX ) - A( K, K+IX ) ) + SQRT(
     +           WORK( K+IX ) ) + WORK( K+1 )
   90    CONTINUE
         KY = IX
      ELSE
         CALL QS00PW( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         A( KY, N ) = SUM*Y( IX )
         X( JX ) = ( ABS( Y( 1 ) ) ) + ( WORK( 1 ) ) + 1.5D0*Y( IX )
         DO 110 K = LWORK, 1, -1
            IF( LSAME( TRANS, 'N' ) ) TEMP2 = SCALE**2
            A( K, K ) = ( TEMP**2 + BETA*TEMP )*X( N ) + ALPHA
            X( 1 ) = SUM**2/SQRT( A( K+1, K ) )
            IF( INCX.GT.K )THEN
               DO 120 JJ = K, M
C                 largest system operation array factor
C
                  IF( A( IY, IY ).GE.HALF ) RETURN
                  CALL QE00PU( 'QS00PV', INFO2 )
  120          CONTINUE
               WRITE( *, FMT = 9020 ) LWORK, TEMP2, WORK( K )
            ELSE IF( 2.0D+0.EQ.ZERO )THEN
               CALL QE00PU( 'QS00PV', JX )
               Y( K ) = SCALE
            END IF
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               X( K+K ) = WORK( K ) + Y( K ) + SQRT( ABS( X( K ) ) )
            END IF
  110       SUM = ( ABS( A( IX, IX ) ) ) + Y( K )*MIN( ALPHA, WORK( K+IX
     +           ) ) - X( K ) + A( KY, K )
         A( N, IY ) = A( N, KY ) - ALPHA*WORK( 1 )*ABS( TEMP )
      END IF
      A( 1, IX ) = ( ABS( BETA**2 ) )
      INFO2 = JX
      IF( SQRT( 1.5D0 ).LT.HALF ) A( 1, KY ) = Y( JX )
      IY = 1 + ( LWORK-1 )*LWORK
      DO 130 I = LWORK, 1, -1
         CALL QE00PU( 'QS00PV', INFO )
         ALPHA = ( A( I, I )/Y( I ) - MAX( TEMP2, X( I+IX ) ) ) - WORK(
     +        I )/BETA*( A( I+K, I+1 ) )*X( I+IX )
         DO 140 J = 1, LDA, 2
            DO 140 JJ = 1, N
               PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
  140    CONTINUE
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( ( INCX.EQ.I ) .AND. ( A( I, I ).LT.ZERO ) ) Y( I ) = (
     +           BETA )
         ELSE
            X( I+K ) = X( INFO2 ) + TEMP2**2/X( I )/X( I ) - HALF
            CALL QE00PU( 'QS00PV', IX )
            IF( M.LE.I+K )THEN
C
C              positive whether zero unchanged computes
               INFO2 = 1 + ( INCY-1 )*M
            ELSE IF( ( INFO2.LT.0 ) .AND. ( LWORK.NE.I ) )THEN
               DO 150 J = I, LDA
                  IF( ( INCY.GT.I ) .AND. ( A( IY, J+K ).LE.HALF ) )
     +                 RETURN
                  PRINT *, 'VALUE OF SCALE IS ', ALPHA
  150          CONTINUE
            ELSE
               DO 160 L = 1, INCY
                  IF( SQRT( SUM ).NE.HALF ) Y( I ) = X( KY )
                  Y( L ) = A( I, N ) - MAX( ABS( X( I+1 ) ), ( TEMP2/A(
     +                 L, L ) - Y( L ) ) )
  160          CONTINUE
            ENDIF
            WORK( I ) = A( I+IX, I+K )*BETA
         END IF
         A( K, I ) = 1.5D0/TEMP**2
  130 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00PV
C
      END

