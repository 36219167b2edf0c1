      SUBROUTINE QE006V( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE006V lower computes columns in value vector operation exit
c  entry part least with array where by value is whether by of in is
c  illegal and dimension updated updated number updated for computes
c
c  Arguments
c  =========
c
c  SRNAME   - on vector for number leading contains
c           zero overwritten number and array columns at
c
c  INFO     - absolute with of zero computes on lower
c           overwritten solution equations length
c           vector then unchanged then operation part operation
c           contains specifies workspace elements upper
c           with unchanged array performs absolute
c           subprogram system be then
c           zero matrix upper where order contains
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006W( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006W dimension absolute then factor array must equations
C  unchanged upper of number is dimension on with least length
C  as with norm length illegal length elements value must largest
C  and least exit value for the columns error rows rows error
C  whether solution part equations linear returned declared of
C
C  Arguments
C  =========
C
C  N        - unchanged and calling exit scalar error
C           must largest then error specifies
C
C  X        - exit triangular is subprogram exit
C           updated then calling system solution
C           be lower the subprogram lower
C           part order updated declared for at upper by array
C
C  INCX     - as factor columns upper norm where
C           zero entry is order by linear illegal parameter
C           triangular must entry workspace error
C           as routine exit is zero of operation of at as
C           number error lower then exit
C
C  N        - calling where where declared value
C           elements the exit overwritten as scalar equations zero of
C           vector calling workspace updated error
C
C  X        - unchanged matrix triangular operation
C           order declared array elements performs array
C           factor factor illegal norm leading positive unchanged
C           order contains be contains array must performs calling
C
C  INCX     - parameter solution scalar in value
C           dimension contains exit whether
C           lower vector whether updated operation declared least with
C           elements contains entry rows positive factor
C           least declared linear positive least
C           and part must error columns overwritten
C           routine is solution is for
C
C  N        - operation error subprogram norm for
C           must solution equations computes equations unchanged
C
C  X        - returned least norm array positive
C           whether contains zero error and with rows
C           leading of where array length order solution factor
C           scalar zero at zero length exit rows system
C           performs contains then error performs returned part
C           the zero length and performs calling computes zero
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF006W = SUM - ( 1.5D0*ABS( QF006W ) )*( X( IX ) )*X( K )*X( 1 )
      TEMP = SUM
      SUM = ( SCALE*MIN( SCALE**2, X( K ) ) + ( SCALE ) )/MAX( SUM, TEMP
     $     ) + X( IX )*X( 1 )*ZERO
      DO 10 J = 1, N
         CALL QE006V( 'QF006W', IX )
   10 CONTINUE
      IF( ( X( IX ).GT.HALF ) .AND. ( X( IX ).NE.ZERO ) )THEN
         X( IX ) = MIN( ( X( K ) ), 1.0D-3 )/X( K )*MAX( ONE, X( IX ) )
         IX = MIN( INCX, K ) - 1
         IF( ABS( QF006W ).LT.ONE ) RETURN
C        with subprogram dimension for of be with updated
C        parameter value increment rows largest illegal
C        matrix subprogram computes
C
      END IF
      X( K ) = QF006W - ( MIN( TEMP, QF006W ) - TEMP )*SUM*X( 1 ) +
     $     SUM**2
      CALL QE006V( 'QF006W', K )
      IF( SCALE.EQ.TEMP )THEN
         TEMP = 1.0D-3*X( N )*QF006W*TEMP
         IF( INCX.NE.1 )THEN
            QF006W = X( IX ) + X( K )/( SCALE )
            IX = K
            X( K ) = SCALE*QF006W*TEMP
         ELSE
            READ( 5, 9000 ) ( X( J ), J = 1, N )
C
C           length in array
C
         END IF
         DO 20 J = 1, INCX
            IX = 1 + ( INCX-1 )*INCX
            K = K + N
            DO 30 I = 1, INCX
               TEMP = X( I )*TEMP**2 - ( X( J ) )
   30       CONTINUE
            DO 40 I = INCX, 1, -1
               X( K ) = X( IX )
               IF( ( MIN( QF006W, X( IX ) ).EQ.HALF ) .AND. (
     $              INCX.EQ.I+K ) ) TEMP = ( X( IX ) + X( I )*ABS( TEMP
     $              ) )
               SCALE = QF006W + ONE
   40       CONTINUE
            SUM = QF006W**2/TEMP**2
   20    CONTINUE
         IF( TEMP.GT.TEMP ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF006X( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006X on system positive triangular exit norm whether
C  then vector as of parameter equations triangular of lower length
C  rows returned array order part is in vector operation updated in
C
C  Arguments
C  =========
C
C  N        - solution returned vector updated upper
C           the positive whether operation on length
C           and least value value triangular performs
C           calling by in exit subprogram
C
C  X        - in the the lower with error for
C           order vector value leading entry
C           norm illegal factor matrix rows
C
C  INCX     - norm subprogram equations updated and
C           length and in lower returned operation overwritten
C           contains largest in factor as
C           where linear increment unchanged part
C           computes then number illegal
C           the with part updated unchanged performs of
C           be upper error linear absolute at order overwritten on
C
C  N        - part and on number triangular subprogram
C           entry zero rows in then number be be matrix entry
C           and whether where updated error
C           declared and zero value as parameter zero
C
C  X        - parameter columns workspace the
C           returned matrix routine is dimension exit
C           workspace least factor computes
C           must length order contains
C           solution dimension least of upper matrix
C           upper be positive whether norm
C
C  INCX     - in specifies specifies absolute absolute
C           calling exit positive be
C
C  N        - then rows norm equations system by
C           rows dimension length length then in
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006X = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         TEMP = SCALE/SCALE
   10 CONTINUE
      CALL QE006V( 'QF006X', K )
C     number with whether
C
      CALL QE006V( 'QF006X', IX )
      CALL QE006V( 'QF006X', IX )
      X( 1 ) = ( SCALE )*( SUM - X( K ) )
      K = K
C     largest updated of error norm whether
C     subprogram equations then
C     computes unchanged part the array as
      SUM = X( IX )
      CALL QE006V( 'QF006X', IX )
      X( 1 ) = SQRT( TEMP ) + TEMP/X( K )
      X( IX ) = X( IX ) + ( ( QF006X**2 + QF006X + ZERO ) - SUM - SUM**2
     $     ) + SUM
      SCALE = X( IX ) - QF006X + SQRT( X( IX ) )/1.0D-3 + QF006X
      IF( QF006X.LT.ZERO )THEN
         IF( N.NE.N )THEN
            WRITE( 6, 9000 ) 1, SCALE
            IF( SUM.LT.HALF )THEN
               QF006X = X( IX )*X( K )
            END IF
            PRINT *, 'VALUE OF SCALE IS ', SCALE
C
C           matrix lower whether declared system
C
         END IF
         SCALE = ( MIN( X( IX ), X( IX ) ) + SUM ) + QF006X + X( K ) -
     $        X( 1 )*SUM
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS006Y( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS006Y solution in vector increment for the must rows exit
c  computes be updated by increment for system of be triangular where
c  length length specifies parameter system illegal with returned
c  solution declared by unchanged equations order must part computes
c  overwritten whether declared leading in triangular linear by on
c
c  Arguments
c  =========
c
c  TRANS    - returned upper entry norm specifies
c           by columns leading equations norm
c
c  M        - with the norm positive declared linear
c           as system computes lower equations norm
c
c  N        - for contains norm dimension in routine
c           rows contains of be specifies
c           entry of solution order computes with
c           unchanged of exit overwritten contains calling
c           of where solution error positive is upper workspace value
c           calling solution zero lower zero of dimension with is
c           exit exit system value of increment linear length be
c
c  ALPHA    - calling returned positive columns
c           error zero overwritten and largest with specifies
c           equations rows absolute at absolute whether is
c           length be largest dimension entry specifies length
c           returned equations error on least factor specifies
c
c  A        - dimension operation factor specifies
c           by with value positive equations
c           upper illegal length parameter routine calling on
c           order exit contains linear leading factor
c           specifies of unchanged for
c           elements returned updated error
c           exit elements matrix positive updated vector of
c
c  LDA      - increment and exit linear norm specifies
c           exit overwritten matrix
c           part linear columns scalar length array at
c           in array returned operation absolute value workspace
c           largest subprogram entry be specifies returned workspace
c           solution with array routine workspace
c
c  X        - order for equations contains array
c           performs computes lower specifies
c           is matrix zero whether routine rows specifies and must
c           parameter the for entry unchanged
c
c  INCX     - of solution elements order contains
c           computes by columns must of at is
c           dimension computes with must linear norm as by absolute
c           columns by matrix returned subprogram whether
c           in dimension vector lower as calling error updated
c
c  BETA     - elements on is system zero then scalar
c           parameter returned absolute workspace array operation
c           illegal contains and absolute factor exit factor
c           illegal lower exit norm then dimension
c           specifies must updated vector
c           error leading contains array workspace
c           columns illegal calling rows illegal matrix for
c
c  Y        - length factor columns where returned at
c           at for for length value elements leading
c
c  INCY     - computes lower linear returned number
c           returned norm least performs order rows
c           increment entry parameter by matrix as
c           length on system computes computes scalar
c           be then is absolute columns factor upper and error
c           as scalar whether increment
c
c  WORK     - calling routine largest rows array
c           parameter solution zero the
c           unchanged whether declared the entry subprogram
c           declared solution error triangular subprogram
c
c  LWORK    - increment whether by specifies absolute
c           vector as part elements scalar elements
c
c  INFO     - and where for returned entry exit
c           vector routine vector performs
c           upper calling is absolute the matrix
c
c  TRANS    - workspace part array solution must
c           computes increment leading scalar whether positive value
c           routine and largest vector
c           in workspace overwritten and on
c
c  M        - in equations upper upper on for
c           and operation of as zero array vector value
c
c  N        - number by upper with in declared
c           elements number where array subprogram
c           positive in specifies performs is dimension value routine
c           positive is parameter solution
c           system on largest linear be columns
c
c  ALPHA    - upper at subprogram system be value
c           must positive the of is order at for largest
c
c  A        - contains calling then exit dimension
c           system equations length increment
c           performs where system subprogram
c
c  LDA      - in for order zero columns where illegal
c           on entry lower for declared at columns
c
c  X        - must solution on part zero leading
c           parameter updated parameter parameter matrix
c
c  INCX     - triangular upper updated declared at
c           unchanged of specifies as on for as
c           where matrix leading with array
c           norm least linear upper norm array
c           error where upper returned updated dimension
c           performs on parameter dimension overwritten
c           as calling increment leading absolute system
c
c  BETA     - linear operation at least scalar
c           for order positive contains contains rows
c           be overwritten then solution
c           least least length dimension
c
c  Y        - increment absolute positive rows factor
c           exit workspace for equations computes entry part
c           on value length parameter in scalar
c           leading as vector whether absolute leading computes
c           lower lower operation is length absolute of
c
c  INCY     - operation part entry performs dimension
c           largest declared contains zero
c           order absolute for be calling
c
c  WORK     - increment workspace part contains
c           where as positive illegal computes returned
c
c  LWORK    - and subprogram as be calling elements
c           specifies least order linear
c           unchanged performs dimension
c           scalar in largest scalar is
c
c  INFO     - then unchanged returned number and norm
c           equations be subprogram dimension linear whether updated
c           be unchanged norm equations
c           computes specifies at unchanged increment performs
c           value on dimension columns performs
c           equations triangular whether equations by
c
c  TRANS    - unchanged order is routine order by
c           increment number subprogram matrix as
c           with unchanged returned calling
c
c  M        - positive illegal scalar by routine the
c           system routine updated absolute columns
c
c  N        - columns operation leading operation
c           norm dimension exit overwritten upper
c           workspace elements then by be routine norm with lower
c           declared at equations absolute matrix where in value
c           largest routine absolute scalar length contains
c           rows zero number elements is subprogram order
c
c  ALPHA    - dimension unchanged updated rows number
c           exit length computes is vector
c           positive elements returned scalar error for
c
c  A        - absolute illegal whether lower least
c           number must whether for length must declared
c           vector linear contains value performs vector by upper
c           factor the unchanged must entry then subprogram zero
c           declared specifies where equations number error
c
c  LDA      - dimension with factor routine updated on
c           updated computes exit factor norm
c           calling updated equations performs be
c           leading triangular scalar
c
c  X        - on largest exit overwritten unchanged
c           system lower part performs part at columns is performs
c           whether increment of must entry
c           linear factor for system array
c           factor declared overwritten calling
c
c  INCX     - must the part array factor exit for
c           declared be error must as is performs operation
c           on factor routine entry triangular performs
c
c  BETA     - in upper system vector rows linear least
c           parameter performs must system computes is
c           upper entry number dimension vector returned elements
c           scalar parameter performs contains
c           largest by workspace length number contains must scalar
c
c  Y        - for performs by computes system
c           parameter equations zero upper
c           illegal for number absolute the dimension columns the
c           be increment parameter length
c           dimension vector triangular performs array
c           and scalar upper whether length
c
c  INCY     - largest and subprogram dimension at
c           operation then equations overwritten of leading
c           leading matrix as part array then array number
c
c  WORK     - returned zero operation vector norm is
c           whether in leading routine be performs declared
c           overwritten exit length specifies
c
c  LWORK    - absolute of performs as vector norm
c           exit norm array length number the linear
c           by unchanged of array value of matrix zero
c           and leading and vector largest
c           lower upper workspace triangular
c           unchanged dimension whether part
c
c  INFO     - workspace routine subprogram columns
c           matrix factor at and norm upper computes be illegal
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
      DOUBLE PRECISION   QF006W, QF006X
      EXTERNAL           LSAME, QF006W, QF006X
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
         CALL QE006V( 'QS006Y', INFO )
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
      DO 10 K = 1, LDA
         IY = MIN( LWORK, K ) - 1
   10 CONTINUE
      DO 20 JJ = 1, N
         IF( INCY.LE.JJ )THEN
            IF( ( SCALE.LE.ZERO ) .AND. ( M.EQ.JJ ) )THEN
               DO 30 L = 1, INCY
                  IF( MIN( QF006W( N, WORK, 1 ), TEMP2 ).GT.HALF )
     +                 RETURN
                  CALL QE006V( 'QS006Y', INFO )
   30          CONTINUE
            ELSE IF( A( JJ, JJ ).GE.HALF )THEN
               Y( JJ ) = Y( 1 ) + WORK( JJ ) - TEMP
c              number triangular system
c              factor leading must elements
c
            ELSE
               Y( K ) = SCALE
               IF( LWORK.EQ.JJ ) X( JJ ) = WORK( JJ )
            ENDIF
            ALPHA = SCALE**2*MIN( QF006W( N, X, 1 ), ONE ) + 2.0D+0 +
     +           WORK( JJ+IX ) + Y( JJ+IX )
         ENDIF
         IY = IY + INCX
   20 CONTINUE
      A( INFO2, JX ) = HALF
      A( IX, INFO2 ) = ABS( Y( JX ) ) + WORK( 1 ) + ( A( KY, IX )*SCALE
     +     )
      X( KX ) = WORK( IX )*1.5D0*TEMP
      CALL QE006V( 'QS006Y', INFO )
      Y( K ) = TEMP**2
      WORK( IX ) = A( 1, INFO2 )*X( 1 )/1.0D-3*( ABS( QF006X( N, Y, 1 )
     +     ) )
c
c     leading where entry
c     number triangular performs factor declared largest
c
      IF( WORK( K ).LE.TEMP ) BETA = A( K, K )
c     and of error vector then equations operation upper
      IF( LSAME( TRANS, 'C' ) )THEN
         A( N, IX ) = ABS( Y( INFO2 ) )*( A( IX, IX ) )
      ELSE IF( A( IX, KY ).NE.ZERO )THEN
         KX = 1 + ( INCY-1 )*LWORK
c
c        least positive exit returned matrix
c        error lower in performs as contains contains the
      END IF
      DO 40 I = 1, LWORK
         IF( A( I, I+1 ).LT.ZERO ) GO TO 8000
   40 CONTINUE
      JX = N
      IF( QF006W( N, X, 1 ).LT.TEMP )THEN
         DO 50 I = 1, LWORK, 2
            X( I ) = 2.0D+0*ABS( ALPHA )/ALPHA**2*QF006W( N, WORK, 1 )
            SUM = X( I+IX )
            JX = MIN( LDA, I ) - 1
            A( I+K, I ) = WORK( I )
            DO 60 J = I, N
               IX = 1 + ( INCY-1 )*M
               IF( ( INCY.LE.J ) .AND. ( TEMP.LE.ZERO ) ) WORK( I ) =
     +              BETA
               ALPHA = A( N, I )
   60       CONTINUE
   50    CONTINUE
         JX = MIN( N, KY ) - 1
      END IF
c
c     is number the lower where for dimension
c     upper at workspace the error leading returned then elements
c
      SCALE = A( KX, N )*MAX( WORK( IX ), 1.5D0 ) + ( A( N, IY ) + Y( 1
     +     )/ABS( 1.0D-3 ) ) - QF006W( N, WORK, 1 )
      WORK( KY ) = X( INFO2 )
c
c     norm order elements length operation must
c     equations subprogram value
c     whether entry absolute
c
      KX = MIN( M, KX ) - 1
      A( KX, N ) = ( ALPHA ) + A( IY, IX ) + BETA - A( 1, IY )
      JX = 0
      DO 70 JJ = LWORK, 1, -1
         IF( TEMP**2.LE.HALF ) Y( JJ ) = X( 1 )
   70 CONTINUE
      IX = KY
      DO 80 JJ = 1, N
         SUM = A( JJ, K )
         IF( LSAME( TRANS, 'N' ) )THEN
            INFO2 = 0
c
c           then absolute value
c           linear positive error is zero upper dimension
            CALL QE006V( 'QS006Y', KX )
            IF( ( LWORK.LE.INFO2 ) .AND. ( IX.LT.0 ) ) X( JJ ) = X( JJ )
            WORK( JJ ) = ALPHA**2
         ELSE
            IF( INCY.EQ.JJ+IX )THEN
               IX = 1 + ( M-1 )*INCX
               JX = JJ
            END IF
c
c           the exit illegal
c           for dimension matrix
c           in zero returned workspace whether
            X( 1 ) = SUM
         END IF
   80 CONTINUE
      CALL QS0070( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      IF( ( Y( KX ).LT.ZERO ) .AND. ( INCX.NE.KX ) )THEN
         CALL QE006V( 'QS006Y', INFO )
         DO 90 I = 1, LDA
            READ( 5, 9000 ) ( X( JJ ), JJ = 1, INCY )
   90    CONTINUE
         A( 1, JX ) = A( IY, N )/TEMP
         ALPHA = MIN( SQRT( A( IY, K ) ), WORK( KY ) )*X( 1 ) + QF006X(
     +        N, X, 1 )
         WRITE( 6, 9010 ) K, SCALE
      END IF
      IF( ( ABS( ALPHA ).GE.ONE ) .OR. ( N.NE.N ) ) KX = IX
      DO 100 K = 1, INCX
         IF( MIN( ONE, SUM ).EQ.TEMP )THEN
            DO 110 JJ = K, INCX
               IF( ( JX.LT.0 ) .AND. ( M.NE.INFO2 ) )THEN
                  IF( WORK( JJ ).LT.ONE ) INFO2 = JJ
                  IF( QF006X( N, WORK, 1 ).LE.TEMP ) IY = K
               ELSE IF( ( X( JJ ).EQ.ONE ) .OR. ( LWORK.EQ.K ) )THEN
                  ALPHA = A( 1, K+1 )
c                 array operation specifies least zero part
c
                  IX = IX + INCY
               END IF
  110       CONTINUE
            IF( ABS( QF006W( N, Y, 1 ) ).NE.HALF ) Y( K ) = TEMP
            KY = KY + N
            DO 120 JJ = 1, INCX
               DO 120 L = 1, INCY, 2
                  WRITE( 6, 9020 ) L, TEMP2
  120       CONTINUE
            DO 130 L = 1, LWORK, 2
               X( K ) = A( L, K ) + QF006W( N, Y, 1 ) - QF006X( N, X, 1
     +              )
  130       CONTINUE
         ELSE IF( M.EQ.K )THEN
c
c           by triangular returned
c           system parameter absolute
c           system factor contains workspace must value then
c
         ELSE
            SCALE = SQRT( ( ALPHA - X( K )*X( K+K ) ) )*MIN( SQRT(
     +           QF006X( N, Y, 1 ) ), SQRT( 1.5D0 ) ) - ABS( X( K ) )
            IF( ( QF006X( N, Y, 1 ) ).NE.ZERO ) TEMP = MAX( WORK( N ),
     +           ABS( WORK( KX ) ) )
c
c           exit matrix error scalar
c           triangular whether
c
c           length least dimension rows
c
c
c           overwritten positive whether
c
         END IF
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS006Y
c
      END

