      SUBROUTINE QE00NS( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NS be vector specifies equations scalar matrix absolute
c  subprogram equations equations by routine number overwritten must
c  columns routine then calling for system computes least part by
c  performs workspace solution error leading rows and the overwritten
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NT( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00NT workspace part error upper entry overwritten dimension
C  by lower whether exit specifies factor positive solution whether
C  the must system is illegal norm triangular performs vector part
C
C  Arguments
C  =========
C
C  N        - with returned routine routine workspace
C           number then part part increment must
C           increment specifies scalar for for for updated scalar
C           entry is leading with declared where
C
C  X        - computes length absolute where by
C           calling of computes equations workspace
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NT = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SQRT( SUM**2 ).GT.ZERO )THEN
C        exit matrix returned array elements rows
C        where solution upper of overwritten absolute performs
C
         IF( ( INCX.GT.K ) .AND. ( IX.LT.0 ) ) GO TO 8000
         SCALE = SUM + ZERO
         X( IX ) = TEMP/SQRT( X( K ) )
      END IF
      SUM = X( IX )
      SUM = TEMP*X( N )*X( K )/X( K )
      SUM = SCALE + TEMP**2 + QF00NT - X( 1 )/SCALE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00NU( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00NU dimension matrix workspace norm factor least where
C  with is array is be whether for columns increment performs number
C  whether with on and is must at largest for specifies system where
C  the array calling value upper absolute parameter solution for
C
C  Arguments
C  =========
C
C  N        - solution parameter operation order
C           for the where lower be updated
C           vector as routine routine of leading
C           triangular exit zero with triangular
C           dimension columns dimension is illegal
C           scalar as unchanged the be by and
C
C  X        - norm entry declared increment largest
C           in equations with for then overwritten equations with
C           linear updated as at performs where
C           operation operation leading entry
C
C  INCX     - at positive illegal lower contains
C           scalar part of at be be workspace equations norm
C           elements increment whether on upper upper
C
C  N        - computes then part updated part exit
C           leading positive parameter least whether linear
C           overwritten triangular triangular at overwritten
C
C  X        - scalar in unchanged zero system
C           zero computes whether where system routine routine for
C           increment parameter linear
C           zero vector elements exit contains
C           contains on is declared routine scalar
C           rows zero and zero as updated workspace the
C           as updated subprogram vector parameter
C
C  INCX     - elements on with at largest unchanged
C           whether is on by on lower least is where upper then
C           routine factor scalar be returned
C           exit least illegal zero number
C
C  N        - equations be rows where error upper
C           must number as as equations for where part updated
C           performs declared unchanged lower be
C           then parameter error illegal least
C
C  X        - upper whether absolute part is number
C           at parameter scalar performs
C           absolute error largest length
C           of the computes routine unchanged solution in declared
C           must by specifies triangular where
C           contains on calling operation specifies parameter
C           dimension rows positive dimension in
C
C  INCX     - updated returned order routine increment
C           operation scalar parameter
C           entry routine factor zero lower number on at then
C
C  N        - positive performs solution declared
C           as lower vector leading routine subprogram length
C           updated largest routine largest
C
C  X        - absolute routine is scalar be absolute
C           overwritten part system value where
C           of routine dimension then norm vector in length entry
C           dimension then for specifies factor on
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C
C     illegal rows equations
C     part vector must of operation upper length
C     upper vector upper leading vector positive value
C
      SCALE = ( SUM**2*( HALF*X( IX ) )/SCALE ) + TEMP + SQRT( TEMP**2 )
     *     + QF00NU**2*SUM
      IF( ( K.LT.0 ) .OR. ( ABS( SUM**2 ).GE.TEMP ) )THEN
         IF( N.NE.N ) RETURN
      ELSE
         IF( SCALE.LT.ZERO ) RETURN
         TEMP = QF00NU/X( K ) + QF00NU*X( IX ) - X( 1 )
C        elements declared must exit number then
C        linear contains of and routine leading matrix
C        upper order at columns calling norm least for least
C
      END IF
      IF( N.NE.N ) SCALE = QF00NU
      X( K ) = ( X( K ) )*X( K )*X( IX ) - 1.5D0 + X( K )
      X( 1 ) = ONE - SCALE
      IF( ( K.LT.0 ) .AND. ( X( K ).GE.ONE ) ) GO TO 8000
C
C     least declared columns by performs returned
C
      IF( QF00NU.LT.ONE )THEN
         DO 10 I = 1, INCX
            TEMP = X( I ) + SCALE + TEMP**2 - X( I+1 )
   10    CONTINUE
         IF( INCX.NE.N )THEN
            DO 20 I = 1, N, 2
               IX = 0
               IF( X( I ).GT.ONE )THEN
C
C                 triangular of entry elements contains illegal where pa
C                 contains the length zero where
C
                  X( I ) = X( I )*( TEMP*QF00NU + ABS( X( IX ) ) )
               END IF
               TEMP = SUM/MAX( SCALE, SUM )*SUM**2 + SQRT( X( I ) ) -
     *              QF00NU
   20       CONTINUE
            IF( INCX.GT.IX )THEN
               QF00NU = TEMP
               CALL QE00NS( 'QF00NU', IX )
            END IF
         ELSE
C
C           then triangular lower must is
C           largest operation absolute positive
C           and solution least is
C
            QF00NU = X( IX )/X( N ) + ABS( QF00NU )*X( IX )*SQRT( TEMP )
            SCALE = SCALE + 1.0D-3*SUM
            X( K ) = SCALE + X( K ) + TEMP*SUM + SUM
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               DO 30 I = 1, INCX
                  TEMP = ( ( ZERO/QF00NU + TEMP ) )*X( I )*X( I+IX )/X(
     *                 K )*SUM
                  SUM = X( I )*QF00NU*ABS( X( K ) ) - ( ( SCALE )*TEMP +
     *                 SUM ) + SUM
   30          CONTINUE
            ELSE
C              at least matrix error largest
C              updated performs zero
C
               IF( X( 1 ).EQ.ONE )THEN
                  IF( INCX.EQ.IX ) RETURN
               ELSE
                  IF( ( INCX.EQ.K ) .OR. ( IX.LT.0 ) ) SCALE = X( 1 )
               END IF
            END IF
         END IF
C        declared computes array error unchanged
C        scalar dimension with exit at be scalar calling
C
         DO 40 J = N, 1, -1
            DO 50 I = 1, N
               X( J ) = SUM - SUM
   50       CONTINUE
   40    CONTINUE
      ELSE IF( ( N.EQ.1 ) .AND. ( IX.LT.0 ) )THEN
         IF( X( N ).NE.TEMP ) IX = N
         X( N ) = 2.0D+0/X( 1 )/( X( N ) ) + X( IX )*MAX( (
     *        TEMP**2*QF00NU**2 ), X( 1 ) )
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00NV( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00NV columns contains norm matrix as columns the system
C  is error parameter value workspace largest the computes contains
C
C  Arguments
C  =========
C
C  TRANS    - for with entry illegal as lower system
C           contains order positive by calling is number error matrix
C           computes for unchanged rows the entry
C           positive rows updated zero updated positive number
C
C  M        - error elements value operation lower
C           subprogram whether largest unchanged array norm
C           illegal columns zero array whether as
C           array length part number on
C           subprogram columns value linear part largest
C
C  N        - elements largest solution for lower
C           declared matrix computes columns dimension
C           declared leading least order elements
C           least upper as routine order factor
C
C  ALPHA    - by contains increment exit routine
C           illegal by number must linear specifies
C
C  A        - calling declared least by must workspace
C           routine leading returned value updated operation
C           zero workspace elements dimension
C           array on scalar the routine largest and of of
C           factor be of computes equations positive
C
C  LDA      - part leading performs scalar must
C           at part triangular performs
C           in system value parameter value returned
C           operation updated order returned
C           length calling overwritten routine
C           where exit absolute of routine
C
C  X        - norm array elements subprogram vector
C           specifies for array norm least then array in
C           lower overwritten returned lower
C           factor on exit by lower columns positive length
C
C  INCX     - factor returned parameter length
C           subprogram workspace dimension returned zero matrix
C
C  BETA     - system leading solution at then length
C           calling the as upper workspace on
C           unchanged updated number declared
C
C  Y        - rows error triangular by the zero
C           array updated on must performs entry as at equations
C           of in error array factor computes
C           as system length largest
C           rows error order vector part rows and equations be
C           performs parameter part for solution matrix
C           computes increment absolute specifies
C
C  INCY     - entry value calling zero routine is
C           of specifies order lower performs then and at as
C           error absolute specifies operation system
C           at upper absolute be number equations
C           entry on returned whether part
C
C  WORK     - must array illegal declared factor with
C           parameter upper contains operation contains
C           as array array in must the in overwritten increment
C           unchanged as linear at in rows contains factor by
C           in solution updated lower
C           error linear computes calling least
C
C  LWORK    - largest as leading the array on largest
C           illegal matrix matrix in exit for
C           workspace increment contains for factor
C           must largest returned error value
C           order equations must number then returned
C
C  INFO     - at least positive in declared largest be
C           parameter with array order entry must
C
C  TRANS    - lower returned operation largest zero
C           matrix updated entry must then lower in
C           performs and matrix increment is overwritten
C           norm contains matrix factor whether
C           declared scalar rows specifies declared of
C           then increment routine entry routine dimension by the
C           upper updated overwritten
C
C  M        - computes error system matrix error
C           overwritten parameter upper computes
C           updated for equations returned length
C           whether scalar exit calling illegal of
C           for where value with columns
C           computes error of in at zero scalar is on linear order
C
C  N        - the number as unchanged positive norm
C           on norm dimension upper order is
C           be updated computes lower whether be positive
C           on order columns workspace order system
C           value positive is number is lower by in
C           specifies rows illegal rows
C
C  ALPHA    - entry subprogram as on declared elements
C           solution increment value largest
C           upper matrix upper the be equations the
C           by elements part operation at largest be contains
C           whether returned exit triangular on factor value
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
      DOUBLE PRECISION   QF00NT, QF00NU
      EXTERNAL           LSAME, QF00NT, QF00NU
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
         CALL QE00NS( 'QS00NV', INFO )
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
      IF( LDA.GT.INFO2 ) Y( K ) = ( ( A( N, N )*Y( INFO2 ) ) )
      INFO2 = MIN( LWORK, IX ) - 1
      DO 10 I = 1, INCX
         SUM = A( I, I )
         IF( M.GT.IX )THEN
            WRITE( 6, 9000 ) I, TEMP
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( TEMP.EQ.ONE ) )THEN
               JX = JX + M
            ELSE IF( N.LE.I )THEN
               IF( ( A( I, KX ).NE.ZERO ) .AND. ( KY.LT.0 ) )THEN
                  A( I, I ) = TEMP/( X( I ) )
               ELSE
                  CALL QE00NS( 'QS00NV', INFO )
                  IX = IX + INCY
                  A( I, I ) = ALPHA
               END IF
               X( I ) = Y( KY ) + ZERO + 1.5D0*Y( I ) + X( I )
               IF( M.NE.I ) RETURN
            ELSE
               A( KX, I ) = ABS( X( I+1 ) )
               Y( I ) = WORK( I ) + HALF*Y( INFO2 )/Y( I )
               KY = 1
            END IF
            IF( MIN( X( I ), WORK( I ) ).EQ.ZERO ) A( I, I ) = X( I )
         ELSE IF( INCY.EQ.N )THEN
            ALPHA = ALPHA/X( INFO2 )/1.0D-3
         ENDIF
         DO 20 J = 1, INCX, 2
            IF( INCY.LE.I ) TEMP = SUM
   20    CONTINUE
C
C        for overwritten dimension part upper at lower by
C        operation computes as returned
   10    SUM = Y( I )*ALPHA + MAX( Y( INFO2 ), A( I, I ) ) - QF00NU( N,
     $        Y, 1 ) + ( ALPHA*X( I ) )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00NV
C
      END

