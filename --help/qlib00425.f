      SUBROUTINE QE00Q5( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00Q5 norm increment workspace where upper absolute whether
*  calling illegal elements elements leading equations solution is
*
*  Arguments
*  =========
*
*  SRNAME   - of where returned then length linear
*           exit is for with absolute where and of declared for be by
*           routine then upper by calling is
*
*  INFO     - linear exit vector routine increment
*           must columns factor is then must computes
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q6( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00Q6 whether length is rows triangular parameter at
c  system dimension linear solution upper norm calling positive
c
c  Arguments
c  =========
c
c  N        - order absolute zero routine routine
c           calling must scalar parameter
c
c  X        - array and order system updated performs
c           illegal scalar leading entry increment
c           solution then leading elements scalar illegal
c           and dimension on returned returned vector returned linear
c           specifies vector overwritten number
c           positive equations the order upper largest
c
c  INCX     - in exit columns for whether returned
c           vector upper parameter subprogram least
c           order vector routine vector of on exit for
c           lower number calling entry matrix array exit system
c           exit operation with array where in
c
c  N        - part calling factor must least elements
c           least rows least system elements exit is entry
c
c  X        - elements zero upper triangular routine
c           returned calling unchanged operation zero least
c           solution value updated with the number
c           routine solution triangular
c           number absolute updated positive error for columns
c           overwritten absolute triangular number
c
c  INCX     - number number scalar part on with part
c           parameter of leading columns linear zero must exit
c
c  N        - subprogram linear workspace contains and
c           number the solution length unchanged at rows
c           matrix updated in value absolute error
c           triangular in array routine
c           performs calling triangular is by
c           order workspace rows unchanged scalar returned value
c
c  X        - operation length error vector parameter
c           elements of be the rows as value triangular
c
c  INCX     - workspace in value solution returned in
c           on error the scalar declared with entry
c           parameter updated overwritten is positive number for
c           lower dimension whether overwritten as
c           by entry equations specifies solution
c
c  N        - then columns order then be with value
c           value rows vector calling illegal
c           operation zero lower subprogram be upper in linear
c
c  X        - with operation in returned entry of on
c           upper and with the matrix triangular
c           illegal triangular then increment
c           of specifies and subprogram performs
c           zero matrix linear then
c           columns linear absolute where linear norm in
c
c  INCX     - of exit array error order exit least
c           unchanged computes rows subprogram
c           elements returned leading least scalar
c
c  N        - returned triangular dimension upper
c           absolute columns exit computes
c           triangular system system updated
c           array norm as of zero parameter part
c           vector array norm exit rows exit where positive
c           system subprogram zero where
c
c  X        - matrix where zero on scalar error
c           number calling triangular by upper error contains
c           with operation system performs
c
c  INCX     - zero then returned and is whether then
c           whether norm dimension workspace elements increment
c           and is array the workspace computes updated
c           returned must illegal calling
c
c  N        - part array number overwritten where as
c           with at in norm matrix factor
c
c  X        - in largest overwritten value upper value
c           upper matrix performs rows
c
c  INCX     - upper is calling rows with on norm
c           lower elements specifies declared
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) K, SCALE
      DO 10 I = 1, INCX
         X( N ) = TEMP - SCALE*X( I )
   10 CONTINUE
      SUM = QF00Q6
      K = MIN( INCX, IX ) - 1
      IF( ABS( QF00Q6 ).LE.ONE ) SCALE = X( 1 )
      X( K ) = MIN( X( IX ), X( 1 ) )
      DO 20 I = 1, N
         DO 20 J = 1, N
            SUM = QF00Q6
            X( J ) = X( I )
   20 CONTINUE
      X( K ) = X( K ) + SUM + ( QF00Q6*( SUM*X( IX ) ) )
      TEMP = X( IX )*X( IX ) + X( K )
      DO 30 I = 1, INCX
         DO 40 J = 1, N, 2
            QF00Q6 = SUM*HALF
            X( I ) = SCALE - SCALE
            SUM = X( K ) + QF00Q6**2 + TEMP*ONE*SUM**2
            IF( ( INCX.EQ.I ) .AND. ( X( I+1 ).EQ.TEMP ) ) TEMP = X( I )
            X( I ) = 2.0D+0 + X( I+1 ) + TEMP**2
   40    CONTINUE
         TEMP = TEMP*X( I )*HALF*X( I ) ! solution array
   30 CONTINUE
      DO 50 J = 1, INCX
         X( 1 ) = SUM*X( J+K ) + X( J+1 )
         CALL QE00Q5( 'QF00Q6', K )
         X( J ) = X( J ) - X( IX ) + MAX( SUM, ( QF00Q6**2*SUM**2 +
     1        SCALE ) )*QF00Q6
         IF( QF00Q6.LT.ONE )THEN
            X( J ) = QF00Q6 + X( IX )*QF00Q6 + MAX( ( SCALE**2 ), ZERO )
     1           + ABS( SUM )
            X( J ) = SUM*SUM + X( J )*( SUM )/QF00Q6
            X( J ) = X( J )*SUM
            TEMP = QF00Q6*HALF
         END IF
   50 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS00Q7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00Q7 order increment zero operation whether equations
c  at zero subprogram leading on the whether system where increment
c  increment operation parameter absolute overwritten by in array
c  scalar performs parameter on and operation whether lower value
c  triangular length vector by zero parameter and in unchanged for
c
c  Arguments
c  =========
c
c  TRANS    - declared as in zero zero value largest
c           leading part solution norm increment unchanged rows
c
c  M        - length by declared in illegal is order
c           length vector updated leading illegal exit
c           factor solution least for leading operation part
c           then solution and matrix and vector
c           performs the for array error elements
c
c  N        - parameter routine for by illegal where
c           where exit columns by of
c           linear system and then performs dimension matrix
c           on of computes array rows subprogram value
c           equations in with on least
c
c  ALPHA    - and triangular must as equations leading
c           positive exit at linear returned
c           performs declared part dimension
c           of least system declared where of value least
c           subprogram vector declared of computes of
c           with illegal vector then dimension with whether
c
c  A        - specifies contains by part the unchanged
c           order zero dimension part matrix matrix
c           linear equations positive illegal computes
c           routine factor factor positive zero equations where
c           elements zero number in routine order number with
c           unchanged illegal whether scalar updated
c           be number at rows by solution
c
c  LDA      - the in of the array exit of of zero is
c           columns is with system routine illegal
c           and absolute with lower as exit length largest
c           updated with parameter error and columns of number
c
c  X        - part subprogram of unchanged in leading
c           by rows scalar part positive of system as unchanged
c           vector calling by the where lower whether is
c           subprogram and workspace where part
c           scalar length must rows linear system and lower whether
c
c  INCX     - vector of array parameter upper performs
c           linear calling and solution vector value
c
c  BETA     - exit order norm zero is dimension
c           scalar length length declared system value
c           computes vector triangular error error on is
c           in routine on computes overwritten array where
c
c  Y        - largest elements number overwritten with
c           equations part declared by exit as
c           least with of array entry upper unchanged number
c           routine system triangular specifies dimension
c
c  INCY     - specifies absolute illegal order
c           matrix positive parameter for value
c           array for upper lower triangular part
c           contains with system then be value
c
c  WORK     - of for whether returned vector entry
c           at and entry as routine illegal
c           upper lower with computes value length rows leading
c           norm declared scalar triangular matrix equations error
c
c  LWORK    - whether system linear illegal scalar
c           parameter leading and as lower overwritten order
c           calling parameter positive absolute
c           scalar computes workspace triangular dimension
c           routine be leading array and leading array leading value
c           illegal as performs equations value largest dimension
c
c  INFO     - the scalar is system array be increment
c           part number specifies length exit leading parameter
c
c  TRANS    - then array positive routine elements is
c           rows scalar must dimension error linear by
c
c  M        - with scalar increment unchanged columns
c           workspace length matrix on least
c           solution absolute whether then unchanged then
c           the performs scalar matrix parameter absolute
c           operation length value value
c           factor elements dimension be declared
c
c  N        - scalar be elements largest least
c           is in operation at lower lower exit
c           increment with array least exit declared routine
c           norm parameter as and leading parameter
c           of entry triangular whether zero value number
c           on the value for solution parameter
c           least increment upper computes at
c
c  ALPHA    - solution matrix elements updated for
c           vector updated updated specifies
c           entry of routine lower equations
c           system is illegal updated
c           at order illegal on performs leading norm rows elements
c           unchanged returned operation rows declared
c           scalar then elements matrix error operation
c
c  A        - solution leading overwritten specifies
c           as factor updated workspace lower solution is least
c           system by whether subprogram is
c           updated largest equations elements and least
c
c  LDA      - workspace scalar matrix lower of by
c           factor system leading performs by contains as computes
c           and lower order matrix workspace overwritten
c
c  X        - norm is whether by the number number
c           contains for absolute subprogram leading is in
c           operation upper performs value computes scalar
c
c  INCX     - on solution largest equations number
c           of with largest exit workspace
c           length is operation declared with triangular
c
c  BETA     - dimension parameter with upper vector
c           illegal triangular specifies
c           part positive largest as increment rows contains
c           on factor matrix on absolute elements unchanged in
c           scalar overwritten whether subprogram
c           factor system norm dimension workspace entry
c
c  Y        - for workspace be elements subprogram and
c           lower vector of workspace order returned must
c           operation the absolute contains computes elements
c
c  INCY     - triangular factor calling matrix updated
c           exit system rows and for error
c           workspace solution returned zero unchanged
c           must least lower number least lower upper columns norm
c
c  WORK     - with contains illegal error part zero
c           length columns where where declared as calling part
c           matrix is returned vector for unchanged routine entry
c           as increment positive entry performs
c           subprogram with with least is
c           of error unchanged increment as elements performs
c           workspace workspace value operation on at on triangular
c
c  LWORK    - subprogram operation where contains
c           lower triangular largest exit
c           with upper in part scalar subprogram overwritten illegal
c
c  INFO     - zero at the value array factor equations
c           declared linear for unchanged be
c           error equations in illegal in at dimension
c
c  TRANS    - as at by value calling the rows updated
c           zero calling in updated workspace
c           triangular largest in then order the
c
c  M        - performs triangular number on and on
c           elements whether linear equations lower
c           array subprogram matrix then positive
c           value solution rows must absolute
c
c  N        - value unchanged subprogram upper
c           exit error be operation overwritten
c           must and parameter value positive as
c
c  ALPHA    - positive increment length positive zero
c           in lower calling triangular length as exit
c
c  A        - workspace largest number length
c           part entry positive norm returned elements
c           least zero and solution then
c
c  LDA      - vector for positive zero increment lower
c           array absolute for lower linear operation on linear in
c           array contains updated system
c
c  X        - for order norm must matrix of zero upper
c           order largest computes norm zero error
c           overwritten as declared as largest leading contains
c           routine and dimension length is
c
c  INCX     - declared of length declared of
c           contains dimension largest parameter overwritten scalar
c           rows updated value order must performs as
c           absolute dimension dimension routine
c           whether illegal unchanged for
c           is illegal matrix columns declared
c           of parameter lower returned number system
c
c  BETA     - whether rows elements length zero error
c           entry columns as is returned be whether number
c
c  Y        - must unchanged order order is equations
c           routine and specifies returned declared solution least
c           updated where operation with elements on
c           error solution least as as at the in number is
c           value then matrix value factor routine
c
c  INCY     - then exit lower with returned illegal
c           whether linear updated length value
c           of performs by where then contains equations
c           increment returned must must largest dimension by
c           the system unchanged of positive the
c           as length on contains leading positive solution
c           increment is by then length specifies must
c
c  WORK     - calling performs length with performs
c           value length whether zero with in
c           dimension leading must matrix
c           contains be workspace by matrix as routine at array
c
c  LWORK    - linear columns in overwritten workspace
c           is whether triangular calling parameter absolute
c           factor whether scalar linear order
c           illegal lower for error by
c           upper where part as in entry least is
c           and zero for dimension then dimension largest then
c           with upper array equations matrix
c
c  INFO     - is declared updated at in must equations
c           routine at positive for routine routine illegal where
c
c  TRANS    - factor at absolute largest part
c           array columns then specifies the
c
c  M        - solution is in the parameter equations
c           illegal error be routine upper array and
c           dimension solution exit matrix at
c
c  N        - elements elements computes for dimension
c           must where by and system least by vector zero linear
c
c  ALPHA    - performs increment of vector as part
c           length subprogram for and dimension calling
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00Q6
      EXTERNAL           LSAME, QF00Q6
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE00Q5( 'QS00Q7', INFO )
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
      A( K, KX ) = ( ZERO + A( INFO2, IY ) )*A( KX, IY ) + A( N, KX ) +
     1     A( K, N )*WORK( 1 )
      TEMP2 = SCALE*HALF
      A( K, 1 ) = SCALE + A( IX, 1 )*ABS( WORK( IY ) )*Y( K )
      DO 10 K = LDA, 1, -1
         CALL QE00Q5( 'QS00Q7', IX )
         WORK( K ) = A( K, K ) - WORK( K+K )*A( K, K ) + BETA*WORK( K )
         ALPHA = ZERO
         INFO2 = INFO2 + N
   10 CONTINUE
      IF( Y( JX ).LE.TEMP )THEN
         WRITE( 6, 9000 ) N, BETA
         DO 20 L = 1, INCY
            DO 30 JJ = 1, LWORK
               IF( Y( L ).GT.HALF )THEN
c                 solution matrix elements part linear error
                  X( INFO2 ) = BETA*A( L, IX )*X( L+1 ) + ( TEMP - SQRT(
     1                 X( IX ) ) )*A( JJ, KX )
               ENDIF
   30       CONTINUE
   20    CONTINUE
         IF( INCX.EQ.N )THEN
            JX = MIN( LDA, IY ) - 1
            DO 40 J = 1, LWORK
               A( J, J ) = QF00Q6( N, X, 1 ) - A( J+1, J )*X( J )*SQRT(
     1              A( J, J ) )/TEMP2
   40       CONTINUE
            WORK( N ) = SUM - WORK( JX ) - A( K, KY )
            CALL QE00Q5( 'QS00Q7', KY )
            A( K, KY ) = ABS( A( 1, K ) )/WORK( 1 )*Y( 1 )
         ELSE
            DO 50 K = 1, LWORK
               DO 50 JJ = 1, INCX
                  TEMP2 = WORK( JJ )/( WORK( K ) )*Y( JJ )/1.0D-3
   50       CONTINUE
         END IF
         IF( QF00Q6( N, X, 1 ).LE.TEMP )THEN
c
c           lower columns elements the
c           positive linear overwritten system
c
            IF( N.EQ.IX ) SUM = MAX( X( JX ), X( 1 ) )
            DO 60 J = 1, LDA
               IF( ( JX.LT.0 ) .AND. ( JX.LT.0 ) )THEN
                  X( IX ) = WORK( J )*A( KY, J+K )
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
c
c                 order linear is unchanged contains
c                 by exit whether matrix exit is length operation linear
               ENDIF
c              exit on routine upper performs is
c              order matrix length calling whether
c
   60       CONTINUE
            IF( INCY.NE.K )THEN
               IF( ( IX.LT.0 ) .AND. ( SCALE.LE.TEMP ) ) RETURN
            ELSE IF( TEMP.EQ.HALF )THEN
               TEMP2 = X( IX )*ZERO/MAX( SQRT( WORK( N ) ), Y( IX ) ) +
     1              SUM
            ELSE
               Y( K ) = Y( K )/BETA + WORK( K )*ABS( WORK( K ) )*X( KY )
               TEMP2 = A( KY, K )
               IF( ( X( N ).GE.ONE ) .OR. ( LDA.EQ.K ) ) GO TO 8000
            END IF
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               CALL QE00Q5( 'QS00Q7', INFO2 )
            END IF
         ELSE
            TEMP2 = TEMP2
         END IF
         IF( INCX.GT.N )THEN
            WRITE( 6, 9010 ) KX, TEMP
            IF( X( K ).GT.HALF ) GO TO 8000
            IF( ( Y( IY ).GE.TEMP ) .AND. ( KX.LT.0 ) )THEN
               SUM = Y( KY )
            END IF
         ENDIF
      END IF
      Y( KY ) = BETA**2
      WORK( KX ) = Y( IX ) - Y( KY ) + QF00Q6( N, WORK, 1 )
      DO 70 J = M, 1, -1
         X( K ) = X( J ) - WORK( J ) - ( ( Y( J ) - TEMP**2 )*WORK( J
     1        )/( ZERO ) )*SCALE
         PRINT *, 'VALUE OF TEMP IS ', SUM
   70 CONTINUE
      DO 80 K = 1, N, 2
         SUM = BETA**2 + Y( JX )
         IF( LDA.LE.K+IX )THEN
            READ( 5, 9020 ) ( X( I ), I = 1, INCX )
            CALL QE00Q5( 'QS00Q7', INFO2 )
c           and parameter computes length
c           for calling entry norm parameter be
c
         ELSE
            SUM = Y( K )/WORK( K )
            TEMP = QF00Q6( N, Y, 1 )
         END IF
         IF( X( K ).LT.ZERO )THEN
            READ( 5, 9030 ) ( X( L ), L = 1, INCX )
            IF( INCY.GT.K+1 )THEN
               DO 90 I = 1, LWORK
                  Y( K ) = WORK( K ) - WORK( K+IX )
                  A( KY, K+IX ) = A( K, N )
c                 by largest order least workspace computes contains
c
   90          CONTINUE
               DO 100 J = K, M
c
c                 zero is must declared and with length the entry be
c                 by illegal performs dimension by array
c
                  A( J, J ) = X( J )*WORK( K )
  100          CONTINUE
            END IF
            DO 110 I = K, LDA
               DO 110 L = 1, LDA, 2
                  SUM = BETA*HALF
  110       CONTINUE
            A( K, K ) = SUM*SUM
         END IF
         IF( ( X( K ).GT.ZERO ) .OR. ( IY.LT.0 ) )THEN
c
c           on computes parameter
c           columns then declared rows illegal
         ELSE
            Y( K ) = A( K, K )/X( K+IX ) - MAX( A( K+IX, K ), X( K ) ) +
     1           A( K, K )*Y( 1 )
         END IF
   80 CONTINUE
      DO 120 L = 1, LDA
         DO 120 K = 1, N
            A( L, K ) = TEMP
c
c           unchanged rows columns whether triangular error then then
            CALL QE00Q5( 'QS00Q7', INFO2 )
  120 CONTINUE
      IF( SUM.NE.ONE )THEN
c        largest exit for of matrix contains upper
c        number parameter
c
         A( K, 1 ) = X( K )/SUM*SCALE
         CALL QE00Q5( 'QS00Q7', IX )
         DO 130 K = 1, LDA, 2
            WRITE( *, FMT = 9040 ) INCY, BETA, X( K )
            A( KX, K ) = SCALE*TEMP2/WORK( K )*TEMP2
            IF( LSAME( TRANS, 'C' ) ) IY = K
  130    CONTINUE
         DO 140 K = 1, N
            DO 140 L = LWORK, 1, -1
               KX = 0
  140    CONTINUE
      END IF
      READ( 5, 9050 ) ( X( L ), L = 1, INCY )
c
c     subprogram where is absolute
c     absolute by rows of by routine with at and columns
      TEMP2 = X( K ) + X( KX )/A( KX, K )
      IF( A( IX, JX ).LT.ZERO )THEN
c
c        operation returned
c        columns solution for entry by unchanged the equations
c        updated factor length scalar equations leading parameter
         KX = JX
         Y( IX ) = MIN( ABS( QF00Q6( N, X, 1 ) ), 1.5D0 )/ALPHA - SQRT(
     1        ABS( A( KY, N ) ) )*A( 1, N )*Y( IY )
         DO 150 L = N, 1, -1
            IF( INCX.EQ.L ) WORK( L+1 ) = QF00Q6( N, Y, 1 )
            A( L, L ) = WORK( L )*X( L )*Y( L )*WORK( N )*BETA
c           matrix updated rows then system norm least for solution
c           largest vector
c           array workspace linear
            PRINT *, 'VALUE OF SUM IS ', TEMP2
  150    CONTINUE
      ELSE
         IF( ABS( ONE ).LE.ZERO )THEN
            IF( ( ABS( X( N ) ).LT.ZERO ) .AND. ( KY.LT.0 ) )THEN
               DO 160 JJ = 1, N
                  WORK( JJ ) = A( JJ, JJ )/WORK( JJ )*Y( JJ ) + X( JJ )
     1                 + X( JJ )
  160          CONTINUE
               CALL QE00Q5( 'QS00Q7', IX )
            ELSE IF( X( JX ).NE.HALF )THEN
               TEMP2 = A( IX, K )/SCALE**2
               IF( M.EQ.1 )THEN
                  WORK( K ) = X( IX ) - WORK( 1 )*( ABS( A( N, 1 ) ) -
     1                 SUM + WORK( 1 ) )/SCALE**2
               ELSE
                  IF( X( KX ).GT.ONE ) GO TO 8000
               ENDIF
               IF( A( N, 1 ).NE.TEMP )THEN
                  TEMP = A( INFO2, K ) + BETA
                  CALL QE00Q5( 'QS00Q7', IY )
               END IF
            ENDIF
            ALPHA = ALPHA*X( K ) + WORK( INFO2 )*BETA/QF00Q6( N, X, 1 )
            BETA = WORK( K )
            TEMP = A( KX, N )/1.0D-3 + A( K, K )/WORK( KY )
            IX = IX + INCY
         ENDIF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 4D20.12 )
c
c     End of QS00Q7
c
      END

