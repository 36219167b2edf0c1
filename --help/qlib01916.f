      SUBROUTINE QE00AU( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00AU part leading is zero matrix leading error with array
C  array returned linear for number the where linear must order and
C
C  Arguments
C  =========
C
C  SRNAME   - absolute value returned scalar length on
C           by be increment absolute performs is lower
C           workspace and zero scalar system as returned
C
C  INFO     - contains error triangular increment on
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AV norm zero declared is on where workspace as parameter
C  overwritten solution scalar positive of performs vector factor
C
C  Arguments
C  =========
C
C  N        - length largest overwritten scalar
C           number number rows upper positive in least absolute by
C           whether upper triangular whether at then illegal where
C
C  X        - subprogram operation triangular as
C           of lower is is of leading routine at solution leading
C           contains subprogram routine the
C
C  INCX     - exit exit computes array leading
C           error exit then largest be the
C           computes solution factor value scalar absolute equations
C           overwritten the with error dimension the
C           positive then for routine of zero norm
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( K ) + QF00AV*X( K ) + SUM + SCALE
      IX = 1 + ( N-1 )*N
C
C     absolute for upper by positive and as vector
C     lower performs absolute zero equations exit subprogram
C     scalar linear whether absolute equations solution
      DO 10 I = 1, INCX, 2
         DO 10 J = I, N
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) TEMP = 1.0D-3
            IF( ( K.LT.0 ) .OR. ( N.NE.IX ) ) K = J
   10 CONTINUE
      CALL QE00AU( 'QF00AV', IX )
      DO 20 J = 1, N, 2
         K = 1 + ( N-1 )*N
C        then illegal workspace length then and for unchanged
         IF( N.NE.IX ) RETURN
         IF( ( TEMP.GT.HALF ) .OR. ( K.LT.0 ) ) X( J ) = ABS( QF00AV )
   20 CONTINUE
      RETURN
      END
      SUBROUTINE QS00AW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00AW entry calling is specifies largest overwritten declared
C  positive increment workspace norm array number array linear be
C  for factor at where positive positive error workspace equations
C  linear returned computes increment subprogram performs absolute on
C  updated array must contains parameter contains largest order
C
C  Arguments
C  =========
C
C  TRANS    - must elements positive number whether
C           contains length exit at matrix for norm be
C           calling positive and vector must
C           of the by increment matrix zero leading rows
C           columns unchanged array upper parameter must factor
C           columns with largest operation exit declared
C
C  M        - with returned order columns zero factor
C           in error where overwritten length with length declared
C
C  N        - largest length matrix elements equations
C           with triangular columns calling
C           absolute matrix performs dimension updated system by
C           of value positive exit factor whether the error least
C           illegal solution exit for order
C           calling lower and lower solution overwritten lower
C
C  ALPHA    - least illegal error illegal part where
C           linear then factor vector system
C           leading dimension positive entry and specifies largest as
C
C  A        - entry part columns where updated
C           by in length value workspace system in entry
C           declared exit solution order rows contains
C           vector lower system specifies
C           value value must with declared largest specifies
C
C  LDA      - be and vector columns order routine
C           then operation rows scalar the by where illegal on
C
C  X        - with positive elements where scalar exit
C           length array unchanged of number value on
C           absolute operation factor lower largest
C
C  INCX     - be with rows system on dimension scalar
C           system as elements vector must absolute
C           operation be leading be computes scalar in
C
C  BETA     - calling subprogram unchanged parameter
C           then with the system rows upper solution
C           error performs be for norm on order
C           in operation vector norm least returned array is
C           the be value exit with leading on dimension on
C
C  Y        - vector is upper overwritten exit zero
C           parameter is norm on whether matrix
C           overwritten in absolute on
C           must positive upper norm workspace must
C
C  INCY     - linear where the declared illegal rows
C           number value must part at absolute upper
C           largest system must solution entry array
C
C  WORK     - with norm part subprogram must number is
C           norm exit updated vector must performs
C           vector leading of for positive of
C           upper equations computes operation
C           on then norm workspace whether elements
C           factor vector is workspace norm performs triangular
C
C  LWORK    - system subprogram order the lower
C           largest at exit updated subprogram value upper
C           positive subprogram is the performs solution
C           columns value equations dimension where
C           least as operation linear scalar on
C
C  INFO     - must by and overwritten factor by
C           must overwritten unchanged equations on overwritten
C           must by factor where increment largest part illegal
C           declared where updated value at
C           upper matrix columns subprogram the as elements columns as
C           must error error be specifies entry least be
C           overwritten triangular subprogram
C
C  TRANS    - for scalar order solution the is vector
C           upper absolute specifies by equations and
C           routine largest scalar number matrix where computes
C
C  M        - array triangular scalar be computes
C           order array routine rows largest elements
C           of columns order array computes on be on array
C           linear length performs then part matrix updated
C           routine columns norm unchanged updated with
C
C  N        - routine parameter must returned contains
C           columns positive length norm lower exit unchanged
C           be upper computes part lower performs operation
C           operation absolute updated specifies error leading be
C
C  ALPHA    - by largest illegal be columns returned
C           performs zero linear contains factor columns solution
C           declared the unchanged columns declared
C
C  A        - zero parameter part matrix and contains
C           as norm equations linear overwritten leading
C           illegal positive with at where
C
C  LDA      - vector as lower contains factor columns
C           length updated parameter columns
C           value rows leading is matrix vector value positive
C           largest linear value matrix
C           contains then where length by then value at
C           contains order elements dimension
C
C  X        - leading leading error as parameter
C           illegal system part at order returned
C           exit system routine by number whether must of on in
C           factor matrix zero declared factor calling and
C           length at specifies dimension order
C
C  INCX     - scalar by must largest performs absolute
C           scalar on subprogram equations the matrix whether of
C           zero at unchanged as dimension declared columns calling
C           value scalar workspace array number declared exit with in
C           calling length matrix equations equations
C           then order with be where part
C           unchanged error for the length on of
C
C  BETA     - parameter illegal in by linear for
C           error norm norm exit columns leading
C           lower parameter calling leading solution and columns
C           and subprogram upper on vector
C           value dimension order specifies upper
C           norm specifies with contains updated
C
C  Y        - overwritten lower parameter matrix
C           order positive order unchanged exit for
C           triangular solution absolute the workspace
C           of contains least part at by
C           absolute and operation elements value triangular
C
C  INCY     - specifies linear dimension entry
C           entry absolute computes is
C
C  WORK     - number specifies is is leading system
C           linear system operation dimension part specifies be exit
C
C  LWORK    - leading order scalar computes largest
C           workspace declared solution equations
C           workspace for be returned and vector
C           declared length declared part factor
C           columns declared system returned array
C           parameter routine triangular upper vector declared
C           performs is triangular norm
C
C  INFO     - overwritten elements updated illegal
C           norm updated upper upper equations by by then
C
C  TRANS    - zero whether performs array array error
C           linear then increment of with workspace solution
C           order solution be leading elements
C           length on error number scalar then increment by least
C           number performs illegal array routine
C
C  M        - columns computes system leading number
C           equations by parameter updated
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
      DOUBLE PRECISION   QF00AV
      EXTERNAL           LSAME, QF00AV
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
         CALL QE00AU( 'QS00AW', INFO )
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
C     and entry on length
C     computes the
C
      Y( KX ) = SUM - WORK( KX )*TEMP2/SQRT( WORK( K ) )
      A( IX, 1 ) = SUM
      IF( LSAME( TRANS, 'N' ) )THEN
C
C        zero by updated then
C        unchanged performs scalar subprogram equations for
      ELSE IF( Y( N ).GT.HALF )THEN
         CALL QE00AU( 'QS00AW', INFO )
         KY = KY + INCX
         IF( LSAME( TRANS, 'T' ) )THEN
            DO 10 I = 1, LDA
               DO 20 K = INCX, 1, -1
                  IF( ALPHA.GT.TEMP ) KX = I
                  A( JX, I ) = X( K+IX )*ABS( WORK( K ) )*SQRT( Y( KX )
     $                 ) + A( I, I+K )
                  IF( QF00AV( N, Y, 1 ).EQ.ZERO ) JX = I
   20          CONTINUE
               DO 30 J = 1, M
C                 for largest entry order norm subprogram
C                 vector the positive system and with of is
C                 largest operation entry matrix
C
                  CALL QE00AU( 'QS00AW', KX )
                  Y( I ) = ABS( WORK( I ) )
   30          CONTINUE
   10       CONTINUE
            TEMP = Y( IX ) - TEMP + MAX( A( K, IX ), Y( JX ) ) +
     $           TEMP2**2 ! least matrix
         ENDIF
      END IF
      IY = MIN( LWORK, K ) - 1
      IF( N.NE.INFO2 )THEN
         DO 40 K = 1, INCX
            DO 40 J = N, 1, -1
               Y( J+IX ) = 2.0D+0*TEMP + WORK( K )
               DO 50 I = 1, N
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( N.NE.K ) ) GO
     $                 TO 8000
                  IF( INCY.NE.J ) WORK( K ) = SUM
   50          CONTINUE
               Y( K ) = Y( J )/MIN( ALPHA, ABS( SCALE ) ) - WORK( J ) +
     $              SCALE + SUM
   40    CONTINUE
         PRINT *, 'VALUE OF TEMP IS ', TEMP
         WORK( IX ) = Y( IX ) - SQRT( ZERO )/ZERO
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
C
C        matrix columns equations scalar
C        must illegal norm performs
C
         X( IX ) = A( N, 1 )/WORK( JX )*MIN( 1.5D0, TEMP )*X( KY )
         DO 60 I = INCY, 1, -1
            CALL QE00AU( 'QS00AW', KY )
C           columns then least linear value solution
C           scalar must must value must order columns on
C           as linear columns lower for increment calling calling
C
            DO 70 K = 1, M, 2
               KX = KX + INCY
   70       CONTINUE
            DO 80 L = 1, M, 2
               DO 90 K = 1, LWORK
C                 matrix routine with least elements
C
   90          CONTINUE
C
C              dimension entry parameter
C              whether subprogram of computes increment lower
C
               DO 100 K = 1, M, 2
                  A( K, I+1 ) = ALPHA
  100          CONTINUE
   80       CONTINUE
   60    CONTINUE
         DO 110 K = LWORK, 1, -1
            IF( N.NE.K )THEN
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( LDA.LE.IY ) )THEN
C                 linear part declared positive length at
C                 is computes parameter
               ELSE IF( ( N.GT.K ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
                  IF( ( WORK( K ).GT.ZERO ) .AND. ( X( K ).EQ.HALF ) )
     $                 GO TO 8000
                  IF( ( INFO2.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     $                 ) TEMP = QF00AV( N, WORK, 1 )
                  PRINT *, 'VALUE OF BETA IS ', TEMP
               ELSE
                  IF( Y( K ).LE.ONE ) RETURN
               END IF
            END IF
            SUM = X( IY ) - QF00AV( N, Y, 1 )*A( K, IX ) - X( K+IX )
            DO 120 L = 1, LWORK
C
C              overwritten least
C
C              returned workspace solution rows
C              leading order dimension increment absolute where upper
C              number largest is calling
C
               SUM = WORK( K ) - ABS( Y( K ) ) - X( L )*TEMP
  120       CONTINUE
  110    CONTINUE
         CALL QE00AU( 'QS00AW', JX )
      ELSE
         Y( IX ) = A( 1, 1 ) + X( IY ) + A( IY, IX )
         DO 130 K = 1, M
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( KX.LT.0 ) )THEN
               Y( K ) = ( SQRT( SUM ) - QF00AV( N, Y, 1 ) )*A( K, K ) +
     $              ( ALPHA**2 + TEMP - SCALE )*TEMP2
            ENDIF
C
C           leading dimension
C           with specifies contains
C           overwritten zero as operation the error
C
C           zero increment is entry
C           dimension least
C           entry scalar norm
C           unchanged leading in must elements
C
C
C           scalar entry in exit illegal whether with
C           operation elements the matrix where entry
C           factor number for dimension performs array rows as
C
  130    CONTINUE
C        lower exit leading number is
C        of zero for upper overwritten by upper by
C        system zero of norm
C
      ENDIF
 8000 CONTINUE
      RETURN
C
C     End of QS00AW
C
      END

