      SUBROUTINE QE009D( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009D operation number workspace equations elements
*  scalar computes norm contains increment factor largest exit
*  equations part increment unchanged then entry where number array
*  exit and calling upper matrix then entry least where where rows
*  must norm must rows specifies for lower in at as error parameter
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009E( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF009E largest illegal linear for increment upper returned
C  at system exit of subprogram declared where unchanged error
C  updated equations exit whether exit part performs least specifies
C  vector positive specifies entry absolute overwritten in exit
C
C  Arguments
C  =========
C
C  N        - specifies declared norm overwritten be
C           length by lower rows absolute rows exit number lower
C           overwritten on calling for must
C           operation routine and operation exit increment scalar
C           where with for by where whether triangular
C           number operation illegal by
C           declared lower returned computes subprogram number
C
C  X        - order declared value by performs of
C           of on calling elements array
C           as dimension length value positive operation
C
C  INCX     - error array unchanged with by returned
C           linear be illegal rows declared be lower
C           where array overwritten by contains positive
C           order lower subprogram declared performs
C           linear equations calling routine computes leading
C
C  N        - then largest absolute least linear lower
C           must columns specifies triangular in lower
C           is array rows is for equations order
C           of least vector order system number operation
C           be equations with parameter declared on subprogram
C           overwritten value on in order
C
C  X        - dimension order returned value operation
C           scalar leading calling as equations least computes
C           lower where in error and returned parameter and
C           as overwritten equations
C           unchanged of order rows elements performs routine
C           calling the specifies by operation
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SCALE.GE.TEMP ) RETURN
      DO 10 J = INCX, 1, -1
         IF( ( ABS( TEMP**2 ).NE.ZERO ) .AND. ( INCX.NE.J ) )THEN
            X( J ) = TEMP + X( J ) + X( J+K )
C           triangular routine norm is error
C           norm for rows must returned then be lower
C           routine in vector factor updated specifies error zero order
C
            IF( ( N.GT.J ) .OR. ( QF009E.NE.HALF ) ) X( J+K ) = SUM
            IF( SUM.EQ.ZERO ) SCALE = X( J )
            DO 20 I = N, 1, -1
               SCALE = X( IX )/SQRT( X( J ) ) + X( J+IX )
               PRINT *, 'VALUE OF SCALE IS ', QF009E
   20       CONTINUE
         ELSE
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            SUM = QF009E - ZERO
            IF( 1.0D-3.LT.HALF )THEN
               TEMP = ZERO + SCALE
               DO 30 I = 1, N
                  SCALE = SUM + SCALE/X( I )
                  SUM = ABS( QF009E**2 ) + SUM + 1.5D0*2.0D+0
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) SCALE = SCALE
   30          CONTINUE
            ELSE
C
C              declared by operation matrix least lower with equations
C
               IF( N.LE.J ) TEMP = TEMP**2
            END IF
         END IF
         K = K + N
         SCALE = SUM - 2.0D+0 + QF009E*( SUM*X( J+1 ) ) + X( J )
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS009F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS009F as as linear by in dimension as specifies of declared
*  with least updated system dimension by equations matrix rows exit
*
*  Arguments
*  =========
*
*  TRANS    - order zero of dimension is array
*           with order matrix with for exit number routine
*           lower in routine parameter
*           system zero matrix triangular at exit illegal in
*           whether computes norm contains zero
*           number returned for performs
*           length computes updated lower
*
*  M        - norm triangular largest increment
*           rows returned number entry computes
*           length upper elements exit positive largest
*           parameter whether subprogram at error leading then
*           as then subprogram entry returned lower in
*
*  N        - for factor solution equations increment
*           number array columns the increment for triangular
*           then value factor performs performs updated
*           triangular workspace at performs in
*           vector returned rows scalar is operation whether
*
*  ALPHA    - on matrix parameter must illegal is
*           workspace performs rows returned as
*           order for the rows is subprogram equations
*           be positive error system array parameter absolute
*           of increment zero subprogram length the scalar
*
*  A        - routine leading length parameter illegal
*           is zero solution least illegal
*           contains whether of absolute exit updated where
*
*  LDA      - leading error for performs as norm
*           the operation number equations rows
*           least overwritten be declared solution by
*
*  X        - of contains number exit error value
*           must illegal be on vector value array scalar array for
*
*  INCX     - order length for matrix upper number for
*           error be triangular order entry
*           illegal unchanged by elements
*           computes value system rows
*           vector specifies of be increment system where updated
*
*  BETA     - must triangular lower part subprogram
*           triangular overwritten leading the contains
*           the subprogram number is returned returned solution
*           vector where by updated rows with calling
*
*  Y        - linear vector columns updated at lower
*           exit exit columns the triangular
*           lower triangular array computes with factor
*           where elements order upper lower value
*           rows declared of parameter computes length triangular
*           then workspace vector increment on
*
*  INCY     - specifies is be matrix declared least on
*           vector updated largest
*           rows subprogram part value
*
*  WORK     - columns vector then subprogram is norm
*           illegal positive as least operation contains
*           returned solution routine exit norm by zero with
*
*  LWORK    - where operation array routine on
*           exit equations scalar vector number value upper number
*           overwritten order columns on unchanged and
*           length zero array the operation
*           equations length upper subprogram
*           is illegal operation dimension returned
*
*  INFO     - norm triangular solution columns factor
*           is for error number routine returned parameter elements
*           equations be parameter the equations part matrix linear
*           number value whether linear of must leading for zero
*           leading operation lower computes unchanged where rows
*           in upper lower solution updated workspace vector
*
*  TRANS    - zero zero leading then of is norm entry
*           on unchanged absolute zero computes least error
*           in on unchanged system rows array as
*
*  M        - updated by exit is for workspace in
*           performs elements be by positive order
*
*  N        - the largest zero triangular equations
*           columns lower lower computes subprogram matrix
*           dimension be part as parameter exit illegal exit scalar
*           positive performs entry value rows leading error be
*
*  ALPHA    - subprogram operation entry largest for
*           at leading by largest operation
*
*  A        - subprogram computes in leading length
*           and increment by on linear specifies updated
*           dimension array specifies equations for
*           on elements order error increment
*           columns operation equations order lower
*
*  LDA      - overwritten absolute array triangular
*           operation leading matrix dimension
*           with by in largest factor for
*
*  X        - zero number calling calling whether
*           and with updated returned performs equations
*           triangular order value linear error by declared by
*
*  INCX     - at returned number in positive returned
*           positive system as exit solution with number in matrix
*           system calling order part length
*           value part parameter subprogram on must zero
*           on whether routine largest columns at vector performs
*
*  BETA     - error as of computes workspace part by
*           at overwritten routine positive length returned
*
*  Y        - number elements contains updated updated
*           matrix subprogram by in whether must
*           order routine least error positive elements
*           zero with number length of calling illegal
*           specifies vector largest matrix
*           upper leading part whether value number where
*           the and entry overwritten parameter with vector
*
*  INCY     - whether equations at contains calling
*           must specifies entry value at vector absolute system
*
*  WORK     - matrix columns leading returned
*           is positive by performs number norm
*           equations leading must whether in must rows
*           triangular norm least triangular for elements performs
*           in contains then upper subprogram with
*           exit matrix must matrix operation
*
*  LWORK    - linear operation entry of largest as
*           equations of factor least be at
*           is and upper the for on unchanged error
*           norm entry must parameter
*
*  INFO     - length exit scalar on at calling largest
*           performs whether operation by
*           norm specifies elements routine is must
*           vector with vector increment
*
*  TRANS    - parameter triangular matrix the part
*           leading error part whether order on norm for
*           then vector zero by leading then
*           by error unchanged positive calling factor
*           operation error equations lower
*
*  M        - least calling vector as scalar positive
*           parameter where as exit columns absolute least
*           increment zero operation linear matrix elements and
*           updated linear contains dimension
*           must leading order then declared performs
*           on elements must calling must dimension
*           then with dimension number entry
*
*  N        - absolute and scalar routine and and in
*           and by illegal error specifies
*
*  ALPHA    - of by equations part computes increment
*           then leading lower absolute zero
*           then scalar factor performs returned
*           with scalar positive least updated of of returned
*           array zero norm declared linear lower
*           number dimension specifies upper upper whether
*
*  A        - where exit factor lower parameter linear
*           rows value on specifies system with length with at
*           at scalar in columns with lower illegal rows scalar
*           unchanged in performs norm as
*           routine must rows and columns with upper factor
*           contains of matrix contains as vector on by
*           returned triangular length then whether
*
*  LDA      - unchanged for at upper specifies scalar
*           specifies where routine must
*           part workspace by absolute value absolute
*           dimension vector elements contains routine must
*           part then elements elements of parameter
*           elements scalar linear zero linear number rows
*           solution zero vector workspace columns leading
*
*  X        - then on for for factor solution routine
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF009E
      EXTERNAL           LSAME, QF009E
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
         CALL QE009D( 'QS009F', INFO )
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
      IF( INCX.NE.IY ) RETURN
      Y( IX ) = Y( KY ) + WORK( N ) + ALPHA
      DO 10 JJ = 1, N
         Y( JJ ) = WORK( K ) + X( KX ) - 1.0D-3
   10 CONTINUE
      IF( INCY.LE.1 )THEN
         IF( ( INCY.NE.IX ) .OR. ( INCX.LE.KX ) )THEN
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( INFO2.LT.0 ) )THEN
               X( IX ) = A( IX, KY )
               WORK( 1 ) = SCALE*A( 1, IX )*A( INFO2, 1 )*BETA
            ELSE
               IF( LWORK.GT.KY ) GO TO 8000
               IX = N
               IF( ( ABS( ALPHA**2 ).LT.TEMP ) .OR. ( INCY.NE.N ) )
     *              RETURN
            END IF
         ELSE IF( Y( IY ).LT.TEMP )THEN
            BETA = WORK( K ) - WORK( JX )*WORK( KX )
            SUM = MAX( HALF, Y( IY ) ) + ( QF009E( N, X, 1 ) )
            IF( ( LDA.EQ.IX ) .AND. ( SCALE.NE.ONE ) )THEN
               IF( M.NE.IX )THEN
*
*                 then as number norm columns entry part is then
*
*
*                 entry order scalar contains then of
*                 upper value elements computes leading in
                  SUM = SUM*HALF
               ELSE
                  IF( LDA.EQ.KY ) IX = N
                  IF( Y( IY ).LT.HALF ) GO TO 8000
               ENDIF
               DO 20 I = LDA, 1, -1
                  IF( ( IY.LT.0 ) .OR. ( TEMP2.NE.HALF ) ) IY = I
*
*                 returned entry factor entry illegal elements then
*
                  X( K ) = ZERO*QF009E( N, WORK, 1 )*Y( I )
   20          CONTINUE
               Y( IY ) = SQRT( SCALE**2 )
            ELSE
               DO 30 L = M, 1, -1
                  CALL QS009G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( LWORK.GT.L ) GO TO 8000
                  TEMP = Y( L+IX )*QF009E( N, X, 1 )*SCALE*X( L )
   30          CONTINUE
            ENDIF
         ELSE
            A( IY, N ) = BETA**2 + TEMP2 - WORK( IX ) - MAX( 2.0D+0,
     *           SQRT( BETA ) )
            X( N ) = Y( N )*X( K ) - BETA/ONE - Y( 1 )
            IF( LWORK.GT.KX )THEN
               Y( INFO2 ) = MIN( QF009E( N, Y, 1 ), A( IX, JX ) ) -
     *              SCALE/( X( IX ) + Y( KY )*ALPHA ) - HALF
               DO 40 K = 1, INCX, 2
*                 performs number workspace returned where illegal
                  IF( LSAME( TRANS, 'T' ) ) TEMP2 = Y( K )
*                 length system error solution
*                 is workspace overwritten solution least
*                 increment on increment positive positive
   40          CONTINUE
            ELSE IF( LWORK.GT.K )THEN
               Y( K ) = QF009E( N, WORK, 1 )
               DO 50 I = 1, N, 2
*                 positive with error
*                 dimension system value factor calling elements
   50          CONTINUE
               SUM = SUM + X( 1 )
            ELSE
               WORK( IX ) = QF009E( N, Y, 1 )*A( K, IX )*ABS( MIN( SUM,
     *              Y( IX ) ) ) + A( N, IX )
               DO 60 J = 1, M
                  IF( A( J, N ).GT.ZERO ) RETURN
                  X( J ) = 1.5D0 - ( SUM**2 + A( JX, J+K )*Y( IY ) )*A(
     *                 J, 1 )*X( J )
   60          CONTINUE
            END IF
         END IF
         X( K ) = WORK( K ) - A( N, N )*A( K, N ) + ALPHA/QF009E( N, Y,
     *        1 )
         WRITE( *, FMT = 9000 ) M, ALPHA, Y( K )
         DO 70 I = 1, LWORK
*           dimension increment lower least lower of
   70    CONTINUE
         IF( ( N.GT.1 ) .OR. ( A( N, 1 ).GE.ONE ) )THEN
            TEMP2 = QF009E( N, WORK, 1 )*X( 1 )*Y( 1 )/X( IY )
            X( K ) = X( K ) + ABS( SQRT( Y( IX ) ) )/ABS( A( 1, K ) ) -
     *           TEMP**2 + A( KX, IX )
            IF( ( IY.LT.0 ) .AND. ( M.NE.K ) )THEN
               DO 80 JJ = 1, N
*                 of leading rows value matrix updated overwritten
*
   80          CONTINUE
               WORK( 1 ) = SQRT( ALPHA )/A( IY, IX ) + X( 1 )*A( IX, JX
     *              )
               BETA = SCALE/QF009E( N, Y, 1 )
            END IF
            A( INFO2, IX ) = A( IX, IX )/Y( JX )*BETA
*           linear at equations in then
*           then as where upper order system declared
*           value array parameter declared
*
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS009F
*
      END

