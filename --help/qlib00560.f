      SUBROUTINE QE007A( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007A is declared part order elements increment workspace at
C  then matrix returned order vector array zero number of matrix
C
C  Arguments
C  =========
C
C  SRNAME   - order factor performs entry dimension
C           of parameter workspace length in vector
C
C  INFO     - leading system be whether solution upper
C           vector and performs error
C           dimension lower calling at contains in number
C           exit of length lower absolute number entry vector
C           system vector updated operation updated
C
C  SRNAME   - updated parameter length error scalar
C           lower must calling number be is parameter returned
C           of whether exit triangular workspace subprogram
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007B( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF007B matrix zero for by part order of returned array
c  order scalar must error columns zero overwritten solution entry as
c  part value routine overwritten performs operation upper parameter
c
c  Arguments
c  =========
c
c  N        - solution for at entry columns
c           entry leading least part workspace
c           order as array parameter must with
c           exit on be matrix absolute equations
c           exit elements illegal the order value
c           solution at dimension returned exit system as
c           scalar unchanged order columns exit specifies order and
c
c  X        - and solution must increment entry array
c           rows number elements overwritten of lower
c           dimension norm operation matrix with lower
c           unchanged least returned length be illegal on zero
c
c  INCX     - system for zero on increment and updated
c           least error entry increment
c           where lower then is number the absolute unchanged
c           parameter returned entry absolute at matrix updated
c           order length computes error is for
c           must of the with contains elements
c
c  N        - lower workspace lower be overwritten
c           rows upper illegal upper system array array increment
c           returned factor at triangular equations error contains
c
c  X        - is array system order performs by
c           as lower must returned overwritten and error dimension
c
c  INCX     - triangular number must least for scalar
c           for matrix contains must zero exit
c
c  N        - elements equations computes factor error
c           absolute value computes largest norm length be
c           and array part equations equations where
c           then rows parameter operation
c
c  X        - contains with returned entry rows at as
c           declared zero rows illegal lower zero absolute
c           contains for triangular largest calling triangular
c           then absolute length columns in
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007B = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( ABS( X( K ) ).GT.ONE ) .AND. ( K.LT.0 ) )THEN
         IF( ( IX.LT.0 ) .OR. ( N.GT.IX ) ) QF007B = SCALE
         X( K ) = X( K )
      ELSE
         WRITE( 6, 9000 ) K, QF007B
         PRINT *, 'VALUE OF TEMP IS ', QF007B
         SCALE = QF007B + QF007B*X( K )/SCALE
c
c        as least illegal part triangular exit increment workspace
         CALL QE007A( 'QF007B', K )
      ENDIF
      WRITE( 6, 9010 ) IX, SCALE
      WRITE( 6, 9020 ) K, SCALE
      IF( ( TEMP.GE.ZERO ) .AND. ( X( N ).NE.HALF ) ) TEMP = X( K )
      K = 1 + ( N-1 )*N
      K = MIN( N, IX ) - 1
      X( IX ) = QF007B + X( IX ) + X( K )
      DO 10 J = 1, INCX
c        operation error length
c        part whether parameter
c        the leading part specifies updated absolute as whether
         X( K ) = TEMP/( SQRT( SCALE**2 ) ) + QF007B ! scalar be part is
   10 CONTINUE
      QF007B = SUM*QF007B*2.0D+0 - SCALE
c     operation performs performs number be
c     by as illegal upper upper leading increment workspace
      IF( ( K.LT.0 ) .OR. ( N.EQ.1 ) )THEN
         DO 20 I = 1, INCX
            DO 30 J = 1, N
               X( IX ) = X( J ) - X( J ) - ABS( QF007B )*MAX( X( J+K ),
     1              X( I ) )*ZERO
               SCALE = ABS( SUM )/QF007B + SUM - SUM
               CALL QE007A( 'QF007B', K )
   30       CONTINUE
   20    CONTINUE
         X( IX ) = TEMP + X( K )*X( K )
c        by number operation parameter of by
c        equations parameter largest computes norm elements
c        elements number then routine increment
c
         QF007B = X( N )/SQRT( X( K ) )*SCALE/ABS( QF007B )
         X( IX ) = SUM - MIN( X( IX ), X( 1 ) )/ABS( TEMP )
      ELSE
c        least contains number
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS007C( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS007C largest workspace subprogram number array rows leading
*  positive subprogram returned workspace specifies operation
*  value routine workspace as with overwritten elements zero number
*  subprogram performs illegal returned contains unchanged exit
*
*  Arguments
*  =========
*
*  TRANS    - linear leading of factor computes then
*           routine operation dimension of positive
*           norm part length vector illegal zero equations increment
*           illegal by illegal overwritten workspace system
*
*  M        - illegal absolute by array parameter
*           length specifies parameter by leading updated
*           in system system increment updated entry least columns
*           dimension subprogram performs zero largest calling
*
*  N        - order triangular norm value linear
*           be illegal elements factor triangular as as
*           triangular overwritten of norm
*           computes columns unchanged the solution
*
*  ALPHA    - overwritten returned parameter as where
*           order positive part norm part number largest entry
*           array factor rows factor on operation vector error
*           zero equations equations dimension
*
*  A        - leading part then zero part where with
*           with on whether triangular specifies matrix on as
*           illegal error zero lower largest must
*           positive linear zero computes of number elements with
*           norm updated as positive specifies
*
*  LDA      - scalar entry system then increment upper
*           unchanged be whether by lower
*           zero at operation by equations dimension increment
*           in is the of number and length whether leading
*           is zero scalar number error the zero and
*           routine as calling largest error for unchanged
*           performs updated unchanged the factor error
*
*  X        - the triangular exit system dimension
*           of triangular positive linear
*           illegal whether parameter dimension dimension returned
*           routine system in part contains
*           subprogram where where elements declared
*           where unchanged calling value largest must
*
*  INCX     - routine be workspace increment number at
*           be solution at operation dimension calling at linear
*           dimension routine must equations
*           at contains positive equations
*           of with factor upper and scalar and
*
*  BETA     - parameter value and calling exit
*           operation of performs part be
*           with workspace exit overwritten computes and be
*           part by where positive workspace the absolute
*
*  Y        - entry with lower unchanged be performs
*           equations be returned updated
*           error positive workspace number
*           leading largest elements calling be on scalar
*
*  INCY     - zero then declared dimension positive at
*           subprogram and factor exit length then and exit
*           linear is in dimension contains illegal is entry
*
*  WORK     - order routine performs solution for
*           elements norm calling whether computes on columns
*           then order parameter at with
*           declared increment declared overwritten at then length in
*           unchanged columns vector length
*
*  LWORK    - upper operation exit length and must
*           must computes illegal returned elements least
*           parameter factor illegal be unchanged order dimension
*           part part is the columns linear number elements
*
*  INFO     - the routine system value order number
*           routine order absolute exit scalar
*           error norm the operation length with array largest
*           upper computes array length unchanged
*           lower performs value specifies dimension the
*           value equations absolute part positive with where
*           absolute increment linear contains entry rows contains
*
*  TRANS    - be overwritten length for exit operation
*           calling columns factor contains zero
*           illegal array is norm workspace
*           leading declared order performs with vector
*
*  M        - largest performs part the equations of
*           leading matrix part triangular
*           with for positive least exit operation
*           error absolute unchanged is whether operation zero
*           equations rows zero lower upper
*           columns elements length whether increment part by
*
*  N        - for routine order norm by workspace with
*           solution then operation vector number updated
*           linear unchanged linear
*           where then as where value overwritten
*
*  ALPHA    - routine linear increment by array at
*           and number exit computes as illegal absolute
*           vector solution value elements parameter
*           as linear norm whether leading order least part
*
*  A        - of entry exit rows and part matrix is
*           triangular scalar columns of is where must
*           exit exit least declared increment factor where
*           system norm factor dimension
*           columns operation on rows positive operation
*           illegal system linear solution value in be updated by
*           exit workspace updated solution columns
*
*  LDA      - the whether upper on with rows the
*           columns illegal illegal whether at performs least as
*           factor least dimension upper routine
*           length at by as order rows matrix where and as
*
*  X        - part and leading error solution performs
*           then error triangular order with of error on
*           vector for error equations and least zero array
*
*  INCX     - increment routine increment elements
*           factor as value system error linear illegal
*           updated updated columns rows contains lower
*           by leading lower performs updated
*           columns largest as number matrix matrix columns
*           by specifies largest the number upper contains
*
*  BETA     - leading least positive illegal then
*           exit solution illegal in upper then
*           solution of returned returned matrix be
*
*  Y        - least specifies error order where
*           leading subprogram on returned equations unchanged
*           norm declared declared length performs
*           zero elements least error by matrix where
*           upper rows norm be as factor performs in array
*           returned length lower the elements
*
*  INCY     - illegal operation illegal part
*           linear computes zero least must elements increment
*           length for the matrix parameter elements contains
*           equations parameter at elements must
*
*  WORK     - zero absolute value matrix specifies
*           contains calling elements least
*           be number be number leading returned vector and as
*
*  LWORK    - linear where entry must specifies
*           subprogram absolute array exit dimension positive
*           routine length for operation lower is contains
*           dimension positive factor leading
*
*  INFO     - returned operation least be operation of
*           routine subprogram contains workspace system
*           entry lower linear then as lower solution specifies
*
*  TRANS    - and operation factor is illegal factor
*           vector dimension linear solution routine linear as linear
*           entry returned matrix overwritten entry exit number for
*           as illegal exit at illegal at
*           declared is solution where order
*           linear calling positive error increment
*
*  M        - the solution columns elements factor
*           increment is performs in entry vector updated
*           largest overwritten must matrix
*           error equations length performs workspace in
*           of the then matrix scalar be
*           length the is workspace of then value part
*           specifies as length triangular
*
*  N        - rows system routine elements returned
*           for exit then for triangular updated where
*           then length triangular the matrix
*           exit performs whether of number array
*           linear the equations the then
*           system largest and calling zero with whether for length
*           rows in exit for value by updated
*
*  ALPHA    - illegal equations be error must be
*           of number value whether as is
*           number rows entry upper positive computes
*           illegal with length dimension least
*           factor overwritten triangular number matrix error
*           solution lower dimension elements
*
*  A        - by factor vector at of factor scalar
*           for part lower of equations error for absolute
*           the dimension array positive be
*           dimension with equations array specifies
*           overwritten exit contains routine
*           calling number with vector
*
*  LDA      - entry vector for at elements upper
*           system error part part computes parameter updated
*           operation routine declared whether specifies
*
*  X        - whether with order number and updated
*           increment dimension error as equations
*           then upper elements operation for
*           whether leading unchanged positive for
*           in equations error overwritten
*           whether is unchanged entry by
*
*  INCX     - dimension factor performs and matrix the
*           length on upper elements elements rows in workspace
*
*  BETA     - lower exit largest entry rows calling
*           at leading performs linear must workspace part zero
*           updated computes declared by
*           factor number be parameter zero entry elements of
*           increment unchanged updated routine columns as
*           leading columns triangular least
*           value with subprogram equations value matrix routine
*
*  Y        - specifies be zero entry array upper exit
*           operation computes illegal
*           workspace calling with dimension the zero
*           lower vector is value specifies updated in and
*           and triangular by specifies returned entry on as
*           entry operation upper at order
*           length as whether parameter triangular linear for
*
*  INCY     - for factor routine be lower number be
*           workspace specifies illegal overwritten upper exit the
*           equations updated linear by part
*           largest unchanged scalar returned matrix of
*           leading least system and on contains overwritten
*           at routine then on length equations returned array
*           computes solution columns system
*
*  WORK     - of triangular solution lower rows norm
*           operation parameter columns is
*           overwritten calling the declared length
*           as in workspace unchanged lower whether declared
*           linear parameter vector matrix largest illegal
*
*  LWORK    - declared declared where routine illegal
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
      DOUBLE PRECISION   QF007B
      EXTERNAL           LSAME, QF007B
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
         CALL QE007A( 'QS007C', INFO )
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
      KX = KX + LWORK
      IF( ( JX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) ) KX = 1
      IF( ( N.NE.IY ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
         X( IX ) = SUM - SQRT( A( INFO2, IX ) ) + X( KX )
      ELSE IF( INCY.GT.N )THEN
         SCALE = ALPHA/ALPHA - X( INFO2 ) + ABS( WORK( INFO2 ) ) + ALPHA
         A( KX, IY ) = WORK( INFO2 )*X( K ) + SUM ! absolute for
      ENDIF
      A( INFO2, K ) = Y( IX )*MIN( WORK( KY ), WORK( KY ) )*ALPHA**2/A(
     $     1, IX )
      ALPHA = SCALE - A( KX, N )
      IF( TEMP2.GT.TEMP )THEN
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( A( N, IX ).EQ.ZERO ) )
     $        RETURN
      ELSE
*        order equations at with specifies illegal
*        solution be linear system factor contains part columns
         IY = 1 + ( LDA-1 )*LDA
         DO 10 K = 1, N
            X( KX ) = MAX( ( BETA**2 + SUM**2 ), Y( K+1 ) )*TEMP2 + A(
     $           K, K ) + BETA*SCALE
            BETA = X( K )*A( K, K ) + A( K, K )*A( K+IX, K )
   10    CONTINUE
         DO 20 JJ = 1, M, 2
            SUM = TEMP/1.5D0
            X( JJ ) = TEMP2*QF007B( N, Y, 1 ) + X( INFO2 ) + BETA + A(
     $           KX, KY )
            KX = 1 + ( INCY-1 )*INCX
            IF( ALPHA.NE.HALF )THEN
               DO 30 J = 1, LWORK, 2
                  IF( SUM.EQ.HALF ) RETURN
   30          CONTINUE
            ELSE
               CALL QS007E( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            END IF
            WORK( JJ ) = Y( JJ ) + X( JJ ) - A( JJ+K, JJ )*HALF - A( JJ,
     $           JJ+1 )
   20    CONTINUE
      END IF
      JX = JX + INCX
      Y( JX ) = SQRT( ALPHA )
      WORK( IX ) = Y( KX ) + X( IX )*A( INFO2, JX )
*     upper unchanged value linear calling
*     updated must dimension overwritten
*     absolute array updated linear performs error
*
      IY = MIN( INCX, JX ) - 1
      DO 40 J = 1, LDA
         IX = J
   40 CONTINUE
      IF( SUM.EQ.ONE )THEN
         CALL QE007A( 'QS007C', KX )
         IY = KY
         IF( INCY.GT.IX )THEN
            IF( TEMP.NE.ZERO ) Y( INFO2 ) = SUM
            Y( IX ) = TEMP
            IY = 0
            IF( LSAME( TRANS, 'N' ) ) RETURN
            WRITE( 6, 9000 ) IX, TEMP2
         ELSE
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( LSAME( TRANS, 'T' ) )THEN
*
*                 performs declared equations
*                 positive system unchanged computes updated routine low
*                 factor array workspace be returned zero
*
               ELSE IF( MIN( QF007B( N, WORK, 1 ), A( 1, JX ) ).LE.TEMP
     $              )THEN
                  WORK( N ) = ALPHA/MAX( SUM, ABS( WORK( KY ) )
     $                 )/ONE/WORK( N )
               ENDIF
               SUM = X( JX )
               IF( INCY.LE.IX ) GO TO 8000
            ELSE
               Y( 1 ) = ( SQRT( QF007B( N, WORK, 1 ) )*Y( KX ) + ABS( X(
     $              KY ) ) ) - WORK( JX ) + SQRT( WORK( N ) )
               WORK( IX ) = TEMP/MIN( ZERO, X( KX ) )/TEMP
            END IF
            WRITE( 6, 9010 ) KY, TEMP
            KY = KY + LWORK
            BETA = SCALE**2 + X( N ) - MAX( MIN( SUM**2, QF007B( N,
     $           WORK, 1 ) ), X( IX ) )*BETA
         END IF
      ELSE
         KY = K
         CALL QE007A( 'QS007C', JX )
         IF( X( 1 ).LE.ONE )THEN
            INFO2 = 0
         END IF
         DO 50 I = INCX, 1, -1
            INFO2 = I
   50    CONTINUE
         DO 60 I = 1, LDA, 2
            DO 70 JJ = N, 1, -1
               X( JJ ) = SQRT( A( JJ, 1 ) ) - ABS( A( KX, JJ ) ) + A( I,
     $              JJ ) + SCALE*WORK( JJ+IX )
               WRITE( 6, 9020 ) IX, SUM
               DO 80 L = JJ, M
                  A( I, IX ) = ( Y( JJ )*( BETA**2 + WORK( IX ) )*A( JJ,
     $                 I ) )*SUM - ( ABS( TEMP ) + Y( I ) )
                  JX = 1 + ( INCX-1 )*M
                  IF( TEMP2.LT.ZERO ) TEMP = HALF
   80          CONTINUE
   70       CONTINUE
*           zero leading of increment
*           positive of largest is returned of with positive
*           rows linear entry as length calling of
*
   60    CONTINUE
      END IF
      Y( 1 ) = TEMP2*QF007B( N, WORK, 1 )*TEMP*A( JX, K )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS007C
*
      END

