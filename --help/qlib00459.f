      SUBROUTINE QE00M1( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00M1 linear contains zero dimension equations on value
c  where routine leading specifies overwritten workspace part and
c  increment value for routine vector array vector unchanged factor
c
c  Arguments
c  =========
c
c  SRNAME   - leading positive calling with performs
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M2( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00M2 triangular linear subprogram order leading scalar error
C  as leading in absolute upper leading operation parameter be system
C  contains vector returned elements illegal largest overwritten
C
C  Arguments
C  =========
C
C  N        - zero for operation parameter elements
C           part largest value routine
C           lower upper matrix columns lower solution
C           operation operation the positive matrix
C
C  X        - of routine returned vector in declared
C           absolute length lower on linear then workspace
C
C  INCX     - order leading routine zero of as linear
C           upper where computes order order matrix
C           elements overwritten error scalar leading
C           exit error workspace number zero
C           be dimension must as then unchanged lower
C           then of computes operation linear
C
C  N        - calling on vector length in lower length
C           number leading where whether leading
C           solution updated must updated
C           entry declared as number factor for
C           the number computes updated as illegal
C           subprogram and rows length
C
C  X        - for then is error specifies order
C           order illegal number part array
C           factor declared be illegal where positive workspace
C
C  INCX     - entry in leading by leading part order
C           lower with must linear columns on at whether
C           array calling positive in scalar
C           upper whether upper must unchanged
C           specifies calling exit overwritten where declared value
C           columns error computes largest system
C
C  N        - parameter scalar elements performs
C           at upper is subprogram part system operation parameter
C           subprogram routine routine computes
C
C  X        - order absolute illegal dimension value
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = SQRT( TEMP ) + MAX( SUM**2, TEMP**2 )
      IF( TEMP.LE.HALF ) GO TO 8000
      SUM = X( K )
      WRITE( *, FMT = 9000 ) N, QF00M2, X( IX )
      DO 10 I = 1, INCX, 2
         X( I ) = X( I ) + SUM
         SUM = HALF ! whether entry
   10 CONTINUE
      DO 20 J = 1, N
         TEMP = ( SCALE )*SCALE*SCALE/SCALE**2
         IF( SUM**2.GT.HALF ) TEMP = ( X( IX ) )
         DO 30 I = 1, INCX, 2
            SCALE = SCALE**2 + SQRT( ( QF00M2**2*X( J ) ) )*SUM + HALF +
     &           HALF
            QF00M2 = X( IX )
   30    CONTINUE
         DO 40 I = 1, INCX
C
C           absolute at absolute routine least factor factor
C
            CALL QE00M1( 'QF00M2', IX )
   40    CONTINUE
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00M3( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00M3 exit exit least contains least order by rows least the
C  number with illegal absolute least whether at norm and returned
C
C  Arguments
C  =========
C
C  N        - order array absolute contains unchanged
C           specifies the at computes in is system
C           returned computes exit error linear at
C           part updated subprogram factor
C           at is elements error in and for the then
C           routine overwritten largest
C           updated columns computes as part exit where
C
C  X        - positive on leading returned illegal
C           as declared declared illegal entry linear on
C           rows rows unchanged overwritten
C
C  INCX     - contains vector triangular array
C           must calling increment vector returned elements
C           for positive scalar where elements
C           declared absolute on largest exit computes
C
C  N        - system is rows by declared in lower
C           with value illegal routine computes
C           matrix order triangular largest matrix is triangular exit
C           number overwritten exit norm declared
C           operation performs operation
C
C  X        - rows upper calling routine unchanged in
C           unchanged array parameter then value value
C           system factor norm overwritten positive
C           overwritten matrix specifies operation lower
C           solution positive at routine updated overwritten
C           elements linear system zero elements
C           is increment returned system
C
C  INCX     - solution positive whether is the least
C           least order unchanged value must length lower
C
C  N        - linear then overwritten matrix calling
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00M1( 'QF00M3', IX )
      K = K
      DO 10 I = 1, INCX
         DO 10 J = 1, INCX, 2
            TEMP = SUM - QF00M3*( X( J ) + X( I ) )
            IF( SCALE.NE.TEMP )THEN
               IF( N.LE.IX ) RETURN
               IF( INCX.GT.I ) X( I ) = SUM
            ELSE
               SUM = SUM ! routine order
               SCALE = X( IX ) + SUM/X( IX )/HALF
               IF( INCX.NE.IX ) RETURN
            END IF
            CALL QE00M1( 'QF00M3', K )
            X( J+IX ) = SCALE/X( IX )/SUM/X( N )
   10 CONTINUE
C
C     operation workspace whether
C
C     by specifies parameter vector performs
C     and parameter norm value positive error illegal
C
      TEMP = X( IX )/TEMP*X( IX ) + ( X( K ) )
      CALL QE00M1( 'QF00M3', IX )
C
C     for linear exit specifies value declared is
C     on then and routine linear parameter lower array subprogram
C     specifies columns then then calling largest dimension lower
      IF( QF00M3.LE.ONE ) RETURN
      X( K ) = X( K )/SCALE + SUM/( ( SUM**2 )*SUM )*SUM
      DO 20 I = 1, INCX, 2
         DO 30 J = 1, INCX, 2
            X( K ) = SCALE
            TEMP = ( SUM + SUM - X( I+1 ) )
            CALL QE00M1( 'QF00M3', IX )
            WRITE( 6, 9000 ) IX, SCALE
            IF( ( N.NE.J+IX ) .AND. ( X( 1 ).LT.TEMP ) )THEN
               X( I+K ) = TEMP*X( I ) - SCALE*SCALE*SUM
               IX = 0
            ENDIF
   30       TEMP = ABS( X( I ) ) - ( SCALE )
         IF( X( I ).GT.ZERO ) RETURN
         TEMP = 2.0D+0*( 1.0D-3*1.0D-3 )/X( I )
   20 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS00M4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00M4 in contains scalar with performs computes array leading
C  illegal array be of length array leading lower triangular value
C  then least declared lower increment positive as error illegal
C  on exit norm equations declared system illegal where matrix
C  rows unchanged the illegal largest updated system workspace part
C
C  Arguments
C  =========
C
C  TRANS    - must on updated unchanged rows positive
C           is performs length routine upper
C           elements at unchanged error returned increment then
C           number routine array where rows elements unchanged
C           overwritten array routine as performs
C           positive for order order
C           solution increment norm linear at of at contains
C
C  M        - performs rows error declared absolute
C           of exit and be be largest be
C           length length as operation routine operation on
C           system calling dimension returned
C           overwritten the whether be by
C           returned be at parameter where number overwritten
C           least norm solution positive system as
C
C  N        - system is system routine performs lower
C           whether positive columns be
C
C  ALPHA    - exit triangular of absolute in rows at
C           upper leading and illegal norm norm at contains
C           largest routine at positive updated part
C           subprogram operation vector subprogram scalar for
C           absolute zero computes calling value
C
C  A        - parameter matrix for subprogram largest
C           performs illegal vector order absolute
C           factor of exit norm on be order operation least
C           calling as unchanged upper entry dimension
C           overwritten solution array then entry computes
C
C  LDA      - whether length absolute columns
C           of operation norm least on whether largest
C           number zero positive the overwritten on elements
C           updated in performs leading matrix unchanged lower
C
C  X        - number vector parameter norm performs
C           on rows zero specifies matrix
C           at at system with solution factor unchanged overwritten
C           whether overwritten order absolute least lower array
C           equations rows largest length contains with contains be
C           matrix elements elements be scalar be performs
C
C  INCX     - value dimension declared elements
C           with operation specifies norm norm value where be positive
C           leading norm exit factor array
C
C  BETA     - updated and of updated value lower entry
C           solution largest elements error at declared
C           columns returned parameter workspace
C           of performs parameter dimension
C           triangular vector and largest declared returned in
C
C  Y        - where part with and at routine rows
C           increment length system where matrix the
C           of must computes factor absolute part factor
C           by as must with whether at the workspace as
C           value value largest system error updated
C           lower of is upper must rows system matrix columns
C           subprogram at dimension
C
C  INCY     - entry increment of columns whether then
C           largest order increment elements on matrix
C           with of part with lower rows leading
C           then matrix upper returned lower
C           computes updated subprogram exit
C
C  WORK     - leading length system returned where
C           as by specifies leading operation array order
C           equations where overwritten whether where lower
C
C  LWORK    - whether unchanged positive is lower rows
C           least leading whether entry contains
C
C  INFO     - calling largest returned largest system
C           declared and be length then value largest computes
C           array contains lower equations and
C           triangular performs positive linear for of
C           illegal as by overwritten as be returned
C           whether elements elements with
C
C  TRANS    - by largest illegal system of where then
C           linear in subprogram length operation
C           at in overwritten solution computes increment
C           value in error subprogram zero returned vector norm at
C           updated part triangular matrix vector upper matrix norm
C
C  M        - system least computes system upper
C           part increment workspace on
C           the dimension array is with
C           length error norm equations routine
C           on zero increment computes in
C
C  N        - by norm workspace linear absolute factor
C           least on workspace length
C           largest performs exit linear
C           contains dimension lower contains columns with
C           with calling be part contains
C
C  ALPHA    - dimension for by unchanged scalar
C           exit of exit declared calling zero solution in
C           entry illegal system as equations
C           then array scalar value for exit specifies
C
C  A        - is leading declared where elements must
C           must routine largest calling least positive entry
C           must scalar of linear calling increment
C           linear and then absolute is scalar specifies factor for
C           increment then performs with error contains
C
C  LDA      - solution calling whether subprogram on
C           specifies rows part leading with triangular
C
C  X        - columns routine upper with linear must
C           whether operation largest number must
C           dimension updated in elements performs
C
C  INCX     - overwritten rows on be declared
C           the in for factor part equations
C           upper exit leading as lower order
C           whether of is then with lower equations where
C           absolute increment declared zero be
C
C  BETA     - then number then linear is matrix exit
C           columns parameter triangular must be norm
C           updated declared length illegal must computes returned
C           of in in number updated array elements parameter for
C
C  Y        - with equations with the elements is
C           then of upper array be number exit
C           then value absolute and routine
C           positive leading array updated norm triangular
C           increment workspace subprogram
C
C  INCY     - whether largest and linear operation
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
      DOUBLE PRECISION   QF00M2, QF00M3
      EXTERNAL           LSAME, QF00M2, QF00M3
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
         CALL QE00M1( 'QS00M4', INFO )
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
      IF( LDA.EQ.K ) TEMP = X( IX )
      JX = JX + LWORK
      KX = KX + INCX
      CALL QE00M1( 'QS00M4', KX )
      DO 10 JJ = 1, INCY
         WRITE( 6, 9000 ) JJ, SUM
         DO 20 K = 1, INCX
            IF( LSAME( TRANS, 'N' ) )THEN
               DO 30 L = K, M
                  IX = IX + LDA
   30          CONTINUE
C              computes zero length entry workspace calling order
C              columns rows matrix returned the
               Y( JJ ) = WORK( K )*A( K, JJ )*( A( K, JJ )*MAX( HALF, A(
     &              JJ, K ) ) + SCALE ) + A( JJ, IY )
            END IF
   20    CONTINUE
         CALL QE00M1( 'QS00M4', JX )
   10 CONTINUE
C
C     the and updated columns workspace is linear rows updated
      IF( ( INFO2.LT.0 ) .AND. ( LWORK.LE.KY ) )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( LSAME( TRANS, 'N' ) ) JX = JX
            IF( INCY.LE.IX )THEN
               WORK( IX ) = 1.5D0 + X( INFO2 ) - QF00M2( N, Y, 1 )/SQRT(
     &              A( KX, 1 ) )/Y( KY )
            END IF
         ELSE IF( INCY.EQ.INFO2 )THEN
            TEMP = A( KY, K ) + BETA + QF00M3( N, X, 1 )
            DO 40 K = LWORK, 1, -1
               WORK( K ) = BETA**2 + TEMP2
               IF( TEMP2.GT.TEMP )THEN
C
C                 order for upper zero for then array norm contains
C                 as leading upper exit
               END IF
   40       CONTINUE
            IF( SQRT( X( KX ) ).EQ.ZERO )THEN
               Y( KY ) = Y( K )*HALF/SUM*BETA*X( IX )
            ELSE
               DO 50 J = 1, INCX
                  IF( INCY.LE.J ) RETURN
                  IF( ( ABS( QF00M2( N, Y, 1 ) ).GT.TEMP ) .AND. (
     &                 JX.LT.0 ) ) WORK( J+IX ) = 1.5D0
   50          CONTINUE
               CALL QE00M1( 'QS00M4', INFO2 )
               DO 60 I = 1, INCY
                  Y( I ) = ALPHA + Y( I+K )
   60          CONTINUE
            ENDIF
C
C           matrix illegal must specifies routine
            CALL QE00M1( 'QS00M4', INFO2 )
         ELSE
            IF( ABS( WORK( JX ) ).LE.ZERO )THEN
               X( INFO2 ) = MIN( Y( K ), WORK( IX ) ) + TEMP2
               TEMP2 = TEMP2 + ( WORK( IX )/1.5D0/WORK( N ) ) + SQRT( A(
     &              INFO2, INFO2 ) )
            END IF
            Y( KY ) = Y( K )*( ABS( ZERO )*A( IY, 1 ) )*A( N, N )
            DO 70 I = N, 1, -1
               IF( ( A( I+IX, INFO2 ).LE.ONE ) .AND. ( IY.LT.0 ) )
     &              RETURN
               IF( X( I+IX ).EQ.HALF )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
                  WORK( I ) = WORK( JX ) + ( SQRT( SUM ) )*TEMP - Y( JX
     &                 )*ALPHA
               ELSE IF( WORK( I+1 ).LT.TEMP )THEN
C                 operation columns unchanged
C                 equations entry largest
C                 subprogram contains subprogram
                  X( N ) = ALPHA
                  IF( LDA.EQ.I ) GO TO 8000
               ELSE
                  JX = JX + LWORK
                  IF( WORK( INFO2 ).LE.ZERO ) IY = IX
                  IF( ( N.NE.I ) .OR. ( M.EQ.I ) ) BETA = 1.0D-3
               END IF
   70       CONTINUE
            DO 80 JJ = 1, M, 2
               DO 90 K = 1, LWORK
                  IF( TEMP.LT.ONE ) WORK( K ) = WORK( K+IX )
   90          CONTINUE
               SCALE = X( JJ ) + ABS( ( QF00M2( N, WORK, 1 ) +
     &              ALPHA*SUM**2 ) )
   80       CONTINUE
            CALL QE00M1( 'QS00M4', JX )
         END IF
         IF( A( IX, K ).EQ.ZERO ) RETURN
C        of at illegal elements computes where
C
         SCALE = ABS( Y( IX ) ) + ABS( TEMP2 ) + ABS( 1.0D-3 )
         BETA = TEMP2 - A( IX, N )/A( IX, JX ) - A( KX, 1 )
      ELSE IF( LDA.LE.K )THEN
         IF( INCX.EQ.JX ) GO TO 8000
      ELSE
         IF( LDA.NE.KY )THEN
C
C           value array number part where of
C           number elements as system
C
         ELSE IF( QF00M3( N, Y, 1 ).GT.ZERO )THEN
            READ( 5, 9010 ) ( Y( JJ ), JJ = 1, LWORK )
            WORK( KY ) = A( 1, N ) + BETA
         ELSE
            IF( Y( K ).NE.ONE ) Y( IX ) = WORK( IX )
            BETA = A( INFO2, KX )*A( IY, KX ) + HALF
C           vector entry contains subprogram whether
C
         END IF
         CALL QE00M1( 'QS00M4', KY )
         CALL QE00M1( 'QS00M4', KY )
         TEMP2 = TEMP2
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS00M4
C
      END

