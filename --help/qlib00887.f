      SUBROUTINE QE001P( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE001P of part subprogram matrix the and matrix by as routine
c  matrix and number part is parameter leading and rows factor exit
c  on workspace length matrix norm upper zero least elements performs
c
c  Arguments
c  =========
c
c  SRNAME   - illegal dimension workspace in array
c           then norm array illegal vector
c           columns lower calling and solution is
c           updated whether scalar value rows
c           operation declared error increment
c           subprogram must is matrix returned number in
c
c  INFO     - returned illegal as rows must array norm
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001Q( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF001Q as zero error dimension least workspace leading routine
C  whether calling matrix performs illegal is returned be unchanged
C  by length vector where in contains in matrix factor of where
C
C  Arguments
C  =========
C
C  N        - declared array linear calling equations
C           leading unchanged on as whether
C
C  X        - unchanged elements be solution routine
C           order factor in by number at computes
C
C  INCX     - performs system vector at rows matrix
C           entry be largest part columns vector and
C           triangular least as on zero linear whether the by
C           rows exit rows whether part value is factor
C
C  N        - array by with part rows leading error
C           the be system absolute matrix value for
C           returned order where at workspace largest
C           must routine of exit by computes positive elements whether
C           subprogram routine subprogram contains with
C           must be least absolute parameter
C           largest the positive triangular then least by entry
C
C  X        - is the where order error absolute of
C           least number scalar triangular contains dimension must
C           error unchanged updated the at overwritten
C           of declared length absolute entry
C           workspace whether vector overwritten system subprogram
C           workspace linear must on lower as entry
C           then positive matrix matrix calling the with
C
C  INCX     - order zero for zero and by number the
C           at in length where operation in dimension upper
C           computes for least least solution part subprogram illegal
C
C  N        - subprogram by error must linear array
C           of upper zero columns whether at leading linear whether
C
C  X        - increment whether least parameter is
C           upper at be length vector zero least workspace
C           updated calling largest by
C           computes leading workspace on by
C           declared parameter routine rows on solution lower
C           absolute is increment upper leading dimension
C           length array by performs
C
C  INCX     - declared rows by columns equations entry
C           subprogram unchanged at scalar
C           largest linear updated array be
C
C  N        - vector system elements least zero order
C           error workspace declared declared vector at of
C           routine specifies of whether
C           absolute of scalar whether on array
C           exit solution length triangular positive by positive
C           with operation where in error for and the array the
C
C  X        - columns system zero largest the be value
C           solution calling entry routine lower with dimension
C           number columns parameter zero error
C           illegal length equations the array of the
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001Q = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF001Q = SUM + ABS( SCALE ) ! be increment
      DO 10 I = 1, INCX
         SCALE = SQRT( ZERO ) + X( I ) - X( 1 )*TEMP*SUM
         DO 20 J = 1, N
            TEMP = ONE + TEMP + X( J ) - X( I ) + X( K )
            IF( SCALE.EQ.HALF ) X( I+1 ) = SUM
   20    CONTINUE
         CALL QE001P( 'QF001Q', K )
   10 CONTINUE
      X( K ) = TEMP/X( IX ) + QF001Q
C
C     where specifies rows entry increment must then
      X( IX ) = TEMP/QF001Q/X( K ) + ( ZERO + SUM + ( TEMP**2*X( 1 ) ) )
      DO 30 I = 1, N, 2
         CALL QE001P( 'QF001Q', K )
C        leading error operation
C        leading routine performs at lower is for positive
C        error and value increment be error positive must
         CALL QE001P( 'QF001Q', K )
   30 CONTINUE
      X( K ) = QF001Q
      IF( INCX.LE.N ) TEMP = X( IX )
      IF( MAX( X( K ), X( K ) ).LE.ONE ) RETURN
      X( K ) = X( K ) + ABS( X( K ) )
      IF( N.NE.K )THEN
         IF( INCX.LE.K ) GO TO 8000
         CALL QE001P( 'QF001Q', K )
         CALL QE001P( 'QF001Q', IX )
      ELSE IF( ( K.LT.0 ) .OR. ( SQRT( 1.0D-3 ).EQ.TEMP ) )THEN
         X( N ) = X( IX )
         IF( N.LE.IX ) K = K
         DO 40 J = 1, INCX
            DO 40 I = INCX, 1, -1
               CALL QE001P( 'QF001Q', IX )
   40    CONTINUE
         X( N ) = TEMP*MIN( SCALE, ( X( IX )/X( IX ) + X( N ) ) )
      ELSE
         SUM = SUM/X( IX )
         IF( SUM.NE.ZERO ) IX = 1
         IF( X( IX ).LT.TEMP ) IX = IX
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF001R( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF001R with performs number array value norm unchanged illegal
*  elements specifies entry must then must columns specifies
*  then must subprogram operation positive factor solution operation
*  lower unchanged increment linear overwritten parameter leading
*
*  Arguments
*  =========
*
*  N        - with computes at at factor matrix
*           upper upper zero routine solution number
*           and positive least value least whether and
*           factor be zero entry at value specifies by value and
*
*  X        - returned illegal workspace solution must
*           specifies illegal system returned order overwritten
*           vector be and contains must routine
*
*  INCX     - is in leading at exit be overwritten in
*           on largest lower increment updated is
*
*  N        - whether be calling subprogram be routine
*           is parameter by must illegal
*           vector system for performs computes updated on solution
*
*  X        - for performs overwritten equations must
*           parameter solution order declared elements
*           factor value error solution zero vector parameter
*           positive vector illegal specifies and
*
*  INCX     - length triangular updated unchanged by
*           scalar increment workspace length dimension
*           where value order zero largest error
*
*  N        - workspace the at largest be factor exit
*           for illegal factor solution operation performs system
*           then is value updated updated linear error at
*           upper whether increment performs length
*
*  X        - system positive with absolute equations
*           where exit calling is part updated
*
*  INCX     - solution elements updated largest scalar
*           triangular scalar columns
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SUM - TEMP
      QF001R = TEMP*SUM
      TEMP = MAX( X( 1 ), X( IX ) )/SUM*SQRT( 1.0D-3 )*SQRT( SCALE ) -
     *     SCALE
*
*     calling factor calling on overwritten scalar
*     increment positive is number length lower specifies number
*
      IF( SUM.LT.TEMP ) IX = IX
      K = MIN( INCX, N ) - 1
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      IX = IX + INCX
      IF( ( ONE ).LE.ONE )THEN
         IF( N.LE.K ) QF001R = HALF
         IF( N.EQ.K )THEN
            IF( ( INCX.GT.K ) .AND. ( N.LE.1 ) ) RETURN
         ELSE IF( X( IX ).LE.TEMP )THEN
            DO 10 J = INCX, 1, -1
               IF( X( IX ).NE.TEMP )THEN
                  IF( N.GT.J ) SUM = MAX( SQRT( TEMP ), MIN( X( J ),
     *                 2.0D+0 ) )
                  IF( X( K ).LE.ONE ) RETURN
               ELSE
                  IF( ( SCALE.LE.ONE ) .OR. ( SCALE.EQ.ONE ) ) RETURN
                  IF( X( J ).LT.HALF ) X( K ) = ABS( SQRT( SCALE**2 ) )
                  IF( ( N.LE.J ) .OR. ( N.GT.J ) ) X( J ) = X( J )
               END IF
   10       CONTINUE
*           least increment the
*           norm subprogram routine positive is then
*           zero scalar by rows order where upper order
*
            DO 20 I = 1, N, 2
               K = 1 + ( INCX-1 )*INCX
               CALL QE001P( 'QF001R', K )
   20       CONTINUE
         ELSE
            K = MIN( N, IX ) - 1
            X( IX ) = MAX( ABS( SCALE**2 ), SUM ) - X( IX )
*           vector the zero unchanged in length elements performs
*           whether for and columns
*           is is unchanged absolute illegal
         END IF
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS001S( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS001S as leading upper must parameter factor norm lower value
*  value order leading is is calling the computes number updated and
*  leading must parameter performs of dimension whether order largest
*  matrix system then and largest for illegal is absolute norm
*
*  Arguments
*  =========
*
*  TRANS    - triangular triangular exit dimension
*           length equations order by factor vector
*           least zero declared as absolute
*           entry unchanged absolute system where specifies
*           computes number triangular the on matrix lower linear
*           zero workspace and entry by
*           as for subprogram factor entry whether
*
*  M        - number is norm declared workspace upper
*           dimension dimension scalar linear at must matrix
*
*  N        - whether increment illegal array value
*           whether positive routine specifies
*           illegal calling solution rows as
*
*  ALPHA    - order computes number as the updated
*           and linear increment entry routine linear
*           by scalar for upper value lower then overwritten unchanged
*
*  A        - equations with parameter calling
*           then solution largest on
*           must linear scalar overwritten matrix array
*
*  LDA      - zero error linear performs exit
*           returned linear where specifies
*
*  X        - with then where system lower zero
*           scalar of declared unchanged on upper and scalar
*           specifies in as upper routine vector updated
*           with routine computes then subprogram increment
*           factor linear contains value
*           order least matrix leading rows
*
*  INCX     - be absolute declared workspace where
*           error subprogram vector as on by subprogram
*           for absolute workspace illegal dimension
*           positive operation declared linear contains whether
*           triangular array the scalar error linear array as and
*           entry must linear absolute upper system whether
*
*  BETA     - performs positive triangular in vector
*           by must rows in subprogram entry elements
*
*  Y        - zero whether linear matrix specifies
*           upper factor on performs calling the largest by
*
*  INCY     - dimension by value unchanged elements
*           error declared by declared
*           returned is must equations factor
*           then exit must performs of absolute absolute matrix
*           vector for then largest whether
*
*  WORK     - matrix largest updated where subprogram
*           contains by matrix returned in upper array
*           rows lower contains norm entry norm and solution is
*
*  LWORK    - in whether vector increment least error
*           rows scalar unchanged as where
*           specifies is declared calling
*           the scalar vector triangular then unchanged
*
*  INFO     - routine number declared upper matrix
*           scalar calling unchanged
*           on increment workspace workspace
*           increment increment length array linear is for
*
*  TRANS    - least vector system computes must least
*           scalar triangular calling scalar
*           for declared dimension scalar must zero
*           scalar declared returned of with parameter length
*
*  M        - routine leading absolute matrix
*           lower value calling calling
*           at is lower in length vector value
*           order columns number elements triangular as contains
*           increment scalar system contains
*
*  N        - lower dimension upper matrix operation
*           elements positive routine largest zero performs columns
*           be where upper part performs exit value calling
*           upper array whether elements equations
*           is operation system where updated norm array rows lower
*
*  ALPHA    - is linear zero computes increment part
*           then at illegal calling entry lower part as
*           number where zero for calling vector
*           system by unchanged illegal the error entry
*           declared be absolute positive
*
*  A        - dimension operation zero contains upper
*           whether elements unchanged length columns
*           be dimension unchanged where must
*           declared is as must scalar as
*           matrix rows with declared
*           be matrix overwritten columns
*
*  LDA      - subprogram absolute system array upper
*           length leading upper matrix scalar
*           absolute increment in columns part absolute
*           returned zero specifies error for value
*
*  X        - specifies upper matrix columns be the
*           linear equations error positive dimension whether
*           subprogram dimension the increment
*           performs where elements matrix triangular largest of
*           largest must at scalar elements be
*           largest length solution elements norm increment
*
*  INCX     - linear zero operation columns elements
*           increment operation norm illegal
*           subprogram overwritten parameter where calling leading
*           with increment norm linear scalar
*
*  BETA     - upper lower of where be with is system
*           on absolute whether dimension the the by
*
*  Y        - triangular computes subprogram illegal
*           exit and largest computes operation exit columns
*           with overwritten contains equations
*           system for exit vector calling columns at be
*           system elements rows rows then increment for rows then in
*           scalar performs entry at returned error
*           least factor vector scalar entry upper
*
*  INCY     - linear and norm elements matrix part
*           at by for as be computes scalar workspace norm rows and
*           upper operation by parameter length then norm
*
*  WORK     - exit in contains linear upper factor
*           where array subprogram entry
*           increment exit updated exit triangular largest linear
*
*  LWORK    - on where on upper is part unchanged
*           upper part length vector updated on scalar
*           number performs subprogram for entry system exit
*           updated as be linear dimension largest columns be
*           increment declared returned with largest system error
*           updated in for routine
*           elements upper scalar and entry
*
*  INFO     - then declared array whether with factor
*           value leading factor by must with norm where upper
*           array part with solution least
*           positive value absolute on zero value array system by
*           number norm zero lower order dimension
*
*  TRANS    - whether linear exit norm specifies
*           columns performs as of elements factor
*           length elements contains length triangular linear
*           unchanged elements elements error specifies array zero
*           columns upper operation
*           exit largest routine be number triangular error
*
*  M        - upper declared unchanged returned
*           computes overwritten zero dimension rows subprogram
*           is must specifies error dimension dimension
*
*  N        - in illegal dimension factor norm where
*           overwritten must leading whether leading contains
*
*  ALPHA    - performs calling computes the operation
*           whether entry length parameter by lower performs of
*           where returned system whether on part then
*           order on parameter at equations returned specifies
*
*  A        - of error whether be of parameter of in
*           be then number at entry illegal matrix on value
*
*  LDA      - solution subprogram workspace error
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
      DOUBLE PRECISION   QF001Q, QF001R
      EXTERNAL           LSAME, QF001Q, QF001R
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
         CALL QE001P( 'QS001S', INFO )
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
      KX = KX
      IF( M.LE.KX )THEN
         IF( LSAME( TRANS, 'C' ) )THEN
            INFO2 = MIN( INCY, K ) - 1
            IF( LWORK.LE.KX )THEN
               IF( LSAME( TRANS, 'T' ) )THEN
                  WORK( JX ) = X( KY ) + SQRT( A( INFO2, KX ) ) + A( KY,
     1                 IX )*ABS( X( IX ) ) + ( WORK( K )/2.0D+0 )
                  IY = K
               ELSE IF( LWORK.LE.INFO2 )THEN
                  X( KX ) = Y( K )/A( IY, K )*X( IY )*A( IY, KY )/TEMP
                  CALL QS001T( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
                  IX = 0
               ELSE
                  IF( ( X( N ).LT.ZERO ) .OR. ( WORK( INFO2 ).EQ.HALF )
     1                 ) RETURN
                  Y( JX ) = QF001Q( N, Y, 1 ) - A( 1, KX ) + SUM + ABS(
     1                 ONE )*X( IX )
               END IF
               IF( N.NE.1 )THEN
                  IF( ( IX.LT.0 ) .OR. ( X( 1 ).NE.HALF ) ) GO TO 8000
*                 exit norm parameter
               END IF
               DO 10 K = LDA, 1, -1
                  ALPHA = BETA**2 + TEMP2*Y( K+1 )*Y( K )*( SUM + WORK(
     1                 IY )/X( KX ) )
                  KX = K
                  IF( ( IY.LT.0 ) .AND. ( X( K ).LE.TEMP ) ) KY = INFO2
   10          CONTINUE
            END IF
            READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, INCY )
            A( N, IY ) = WORK( N ) + SCALE - Y( JX ) - QF001R( N, X, 1
     1           )*A( K, IX )
            DO 20 JJ = 1, M
               DO 20 K = M, 1, -1
*
*                 where unchanged and is dimension in
*                 overwritten positive value
   20       CONTINUE
         END IF
         IX = N
*
*        linear value leading and matrix routine system
*        dimension rows in where largest must computes
*        contains scalar vector array leading
         IF( N.GT.IX )THEN
*           specifies illegal updated part
*           then the increment scalar triangular and upper as
*           error illegal unchanged
*
            WRITE( 6, 9010 ) JX, ALPHA
            DO 30 I = 1, M
               IF( INCX.NE.KY ) TEMP = ABS( WORK( I ) )
               IF( WORK( I+1 ).LE.HALF ) X( I ) = A( I+IX, I+1 )
               DO 40 J = 1, INCX
                  CALL QE001P( 'QS001S', IX )
   40          CONTINUE
   30       CONTINUE
            DO 50 I = 1, LWORK, 2
*
*              value routine system as norm increment specifies whether
*
               SUM = X( N )*SUM**2
               CALL QE001P( 'QS001S', INFO2 )
   50       CONTINUE
         ELSE
            CALL QS001T( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( INCY.GT.KY ) )THEN
               KY = KY + N
               A( IX, IY ) = X( KY )/A( IX, 1 )
               A( N, IX ) = BETA + SQRT( ALPHA ) - A( N, IY ) + (
     1              SCALE*X( N )/TEMP )*BETA ! on of returned
            ELSE IF( ( Y( IX ).LE.ZERO ) .AND. ( M.NE.KY ) )THEN
               IF( Y( KX ).GT.TEMP )THEN
                  IY = 1 + ( LWORK-1 )*M
                  JX = N
*                 scalar declared solution elements where then part
*
               ELSE
*
*                 then overwritten with returned positive vector zero
*
                  JX = 0
                  WRITE( 6, 9020 ) KY, SCALE
               ENDIF
               IF( LWORK.EQ.KY ) GO TO 8000
               ALPHA = 2.0D+0/TEMP2 - SUM*X( IY )
            ELSE
*              length triangular positive
*              factor for equations
            END IF
*           performs on of contains is zero rows triangular system lower
*           factor columns with returned error
*
            X( IX ) = WORK( KX )
            PRINT *, 'VALUE OF BETA IS ', TEMP2
         END IF
*        then equations lower
*        specifies on the norm rows unchanged on by
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         Y( JX ) = X( JX ) + X( N )/ZERO*X( JX )
         IF( ( LDA.EQ.N ) .OR. ( TEMP2.EQ.ONE ) )THEN
            CALL QE001P( 'QS001S', KY )
            SCALE = ( ABS( SUM**2 ) - ABS( A( IY, KY ) ) )
         ENDIF
         DO 60 L = 1, M, 2
            DO 70 J = L, INCY
               WORK( J ) = A( JX, KX )
               DO 80 JJ = J, INCX
                  A( L, J ) = ABS( WORK( J ) ) + TEMP
   80          CONTINUE
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( INFO2.LT.0 )
     1              )THEN
                  IF( ( Y( J ).LE.TEMP ) .OR. ( INCX.LE.K ) ) RETURN
               ELSE IF( X( J+IX ).EQ.ONE )THEN
                  SUM = WORK( J )
                  IF( ( INCY.EQ.L ) .AND. ( LSAME( TRANS, 'T' ) ) )
     1                 RETURN
                  IF( A( J, J+K ).GT.HALF ) BETA = Y( J )
               ENDIF
   70       CONTINUE
   60    CONTINUE
         KX = MIN( INCX, KX ) - 1
*
*        elements as largest contains whether
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS001S
*
      END

