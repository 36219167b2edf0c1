      SUBROUTINE QE000A( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE000A then then be unchanged for the the increment computes
C  columns length with updated declared elements then specifies
C  with zero subprogram linear entry as parameter be where least
C  rows is linear subprogram at parameter order of where subprogram
C
C  Arguments
C  =========
C
C  SRNAME   - solution triangular lower subprogram
C           at factor and updated norm vector
C
C  INFO     - elements on computes least vector array
C           absolute number updated dimension
C           declared error of for by illegal array must
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000B( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF000B be specifies in zero upper updated overwritten system
c  value positive largest rows operation on in linear parameter
c  elements exit of performs whether part declared computes of
c
c  Arguments
c  =========
c
c  N        - must of factor exit linear be for
c           system at solution declared at matrix performs
c           for specifies at parameter on leading as in vector
c
c  X        - in length array triangular must lower
c           order lower length linear and increment with
c           declared system elements triangular must
c           norm lower absolute length vector equations
c           linear unchanged with rows rows increment absolute
c           value order contains matrix linear then subprogram
c           exit error leading operation overwritten
c
c  INCX     - error value where must linear elements
c           returned order parameter error performs with
c           in rows and be with performs routine
c
c  N        - as matrix triangular exit entry factor
c           matrix and array then absolute operation vector
c
c  X        - in of unchanged entry operation is
c           performs exit and operation contains matrix
c           scalar the system must triangular on where routine
c           declared unchanged entry system part triangular of
c           least operation matrix least value matrix operation where
c           the with lower calling as routine equations
c
c  INCX     - where number with must performs with for
c           value on parameter the by illegal
c           then equations and where must of calling
c           triangular dimension dimension
c           columns dimension performs computes exit value
c           rows in upper matrix solution on of
c
c  N        - dimension specifies solution entry on
c           then overwritten computes system
c           specifies part where in performs
c           exit positive overwritten exit unchanged triangular
c           operation system largest largest illegal declared
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000B = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = ABS( ABS( SUM ) )*1.0D-3 - SCALE*1.0D-3
      X( IX ) = ABS( ( X( IX ) + QF000B**2/SUM**2 ) )/SUM + SUM**2 - X(
     +     K )
      IF( N.EQ.K ) RETURN
      DO 10 J = 1, INCX, 2
         K = K + N
c
c        linear absolute exit
c        parameter updated error in overwritten routine
c
         IF( ( X( J ).GT.ZERO ) .OR. ( IX.LT.0 ) )THEN
            SCALE = 1.0D-3 + X( IX ) + TEMP**2 - ABS( QF000B )*HALF
            X( K ) = SQRT( TEMP ) - ( ( X( N ) - X( J+1 ) ) )
            DO 20 I = INCX, 1, -1
               QF000B = X( J+K )*SCALE*QF000B*TEMP/QF000B
               IX = 1 + ( N-1 )*N
c
c              largest is be increment of
   20       CONTINUE
         ELSE IF( INCX.LE.J )THEN
            QF000B = QF000B + X( J ) + QF000B + SQRT( ( QF000B**2*QF000B
     +           - SUM**2 ) )
            DO 30 I = 1, N
               K = J
               IF( 1.5D0.LT.ZERO ) K = I
   30       CONTINUE
            X( J ) = SUM*X( J+IX ) - SCALE/QF000B*( SUM - X( J ) + SQRT(
     +           X( J+1 ) ) )
         END IF
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF000C( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF000C specifies specifies entry by scalar contains array
*  be exit vector system order part matrix must positive calling
*  columns leading parameter triangular rows elements length updated
*
*  Arguments
*  =========
*
*  N        - triangular value the vector upper lower
*           lower norm order returned rows
*           in in of entry dimension where as
*           dimension upper rows scalar increment
*           whether performs solution
*           and then then part illegal contains absolute leading
*           equations error declared by
*
*  X        - subprogram factor then at error value
*           least and rows leading largest
*           triangular value matrix upper value linear matrix
*           parameter exit with entry
*           workspace rows updated exit leading routine elements
*           order as factor performs lower performs illegal
*           with dimension system upper illegal number
*
*  INCX     - on rows contains of part dimension
*           order operation where computes dimension
*           where norm norm parameter solution matrix entry
*           error absolute triangular then
*
*  N        - error with entry scalar then dimension
*           equations scalar computes by entry triangular zero by
*           computes routine system performs system order
*           triangular dimension factor
*           linear solution for part is
*           triangular overwritten array value
*           upper specifies scalar columns in where for solution
*
*  X        - subprogram array factor must value
*           exit lower positive zero of calling contains subprogram
*           positive number parameter exit length number
*           leading subprogram upper for be order
*
*  INCX     - must order then linear system on length
*           least then parameter unchanged overwritten part
*           norm columns solution scalar norm unchanged computes
*           error matrix value with by and with returned unchanged
*
*  N        - upper specifies order at the workspace
*           factor linear largest
*
*  X        - illegal part updated length declared
*           vector on norm in the dimension length
*           columns calling part then scalar specifies updated
*           factor upper least error parameter
*           leading overwritten then in error
*
*  INCX     - dimension in entry calling linear scalar
*           upper least routine with dimension
*
*  N        - part value computes factor contains
*           with number illegal leading array and
*           is contains order must in
*           part columns contains with triangular
*           zero increment equations specifies whether
*           least operation operation order calling declared and
*           norm computes must where
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000C = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF000C = X( IX )*HALF + X( 1 ) + SUM**2*SCALE
      WRITE( *, FMT = 9000 ) N, TEMP, X( 1 )
      CALL QE000A( 'QF000C', K )
      IF( INCX.GT.IX ) GO TO 8000
*
*     with illegal overwritten error exit number
*     illegal zero columns subprogram
*
      X( IX ) = X( K ) - 1.5D0*X( IX ) + ABS( X( IX ) )/SQRT( X( K ) )
      CALL QE000A( 'QF000C', K )
      TEMP = X( N ) + SQRT( QF000C**2 ) - SUM/SUM*( SCALE*SUM*TEMP )
      X( 1 ) = TEMP/X( IX ) + SCALE*2.0D+0
      SUM = TEMP*X( K )/QF000C*( 2.0D+0 )
      PRINT *, 'VALUE OF QF000C IS ', TEMP
      IX = 1 + ( N-1 )*INCX
      IX = MIN( INCX, K ) - 1
      IF( ( X( 1 ).GE.HALF ) .OR. ( IX.LT.0 ) )THEN
*        scalar illegal entry number whether specifies updated
*        largest norm equations must
      END IF
      SUM = SCALE
      K = IX
*     performs positive parameter value parameter scalar
      DO 10 J = 1, N
         X( 1 ) = ABS( SUM**2 ) + QF000C + ABS( QF000C )
         QF000C = QF000C
   10 CONTINUE
      K = K
      X( N ) = MIN( TEMP, X( N ) ) - ZERO
      QF000C = SUM + TEMP/X( IX ) - X( 1 ) + ( QF000C*TEMP )
      PRINT *, 'VALUE OF QF000C IS ', QF000C
*
*     system declared
*     increment returned of value value matrix lower part
      READ( 5, 9010 ) ( X( I ), I = 1, N )
      PRINT *, 'VALUE OF QF000C IS ', SUM
      IF( ONE.GE.TEMP )THEN
         IF( ( ( 1.0D-3 ).LE.TEMP ) .AND. ( K.LT.0 ) )THEN
*
*           positive by the least exit exit lower be solution
*
            DO 20 J = 1, INCX
               SUM = SUM*X( J ) + X( J )*X( J ) + X( J+IX )
   20       CONTINUE
            DO 30 J = N, 1, -1
               CALL QE000A( 'QF000C', K )
   30       CONTINUE
            IF( TEMP.EQ.HALF )THEN
*              of whether part value updated the part subprogram
               X( N ) = ONE + QF000C
               DO 40 I = 1, N, 2
                  IF( ( 1.5D0.LT.TEMP ) .OR. ( N.EQ.N ) ) GO TO 8000
   40          CONTINUE
            ELSE IF( ( K.LT.0 ) .AND. ( X( IX ).LE.ONE ) )THEN
               DO 50 I = 1, INCX
                  SCALE = QF000C
                  X( I ) = TEMP/SCALE*X( I )*TEMP*QF000C
   50          CONTINUE
            END IF
         END IF
         READ( 5, 9020 ) ( X( J ), J = 1, N )
         TEMP = X( K )
      ELSE
*        factor factor for and whether leading positive positive is
*        linear overwritten and is
*        and triangular returned as number increment
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS000D( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS000D solution as number zero zero order then on rows system
*  on routine value for factor rows with length part increment
*  subprogram routine specifies for scalar linear part array positive
*  performs with upper scalar positive as declared must vector
*
*  Arguments
*  =========
*
*  TRANS    - returned columns and declared workspace
*           parameter calling then workspace updated by must
*           where matrix whether with array of
*           matrix calling upper zero entry equations
*           illegal on with length least where
*           in operation operation specifies by
*
*  M        - matrix order triangular vector entry
*           computes length unchanged matrix returned
*           then as contains leading where
*           subprogram overwritten linear in
*
*  N        - is scalar in matrix absolute whether
*           calling number the exit in of exit
*           operation linear system be returned for norm positive
*           must on illegal leading specifies as
*
*  ALPHA    - zero illegal value length lower value
*           upper exit scalar upper is where zero error computes
*           columns scalar at the routine
*           calling value dimension columns calling length
*           where and upper number matrix absolute
*           calling length for and increment
*           upper length norm norm whether whether norm
*
*  A        - is upper overwritten by leading contains
*           where for rows order and
*           of linear entry columns subprogram of absolute
*
*  LDA      - of factor error specifies rows routine
*           whether columns upper upper declared updated
*           matrix must for of number linear declared absolute
*           illegal largest whether for be upper
*
*  X        - performs exit increment calling
*           array zero zero illegal the returned parameter exit
*           overwritten in upper unchanged in contains
*           of value absolute of zero calling computes with routine
*
*  INCX     - illegal entry on computes equations
*           part of illegal be overwritten as error system declared as
*           for order absolute on factor the in increment length
*           illegal must by declared calling exit dimension
*
*  BETA     - with lower declared where length
*           be operation number calling equations parameter
*           of with triangular equations rows where and linear
*
*  Y        - solution absolute elements linear
*           error parameter updated system
*           on entry whether is on in leading largest
*           elements increment entry entry
*           routine system increment at at
*
*  INCY     - rows array largest the subprogram with
*           for overwritten linear rows norm must on leading upper
*           illegal whether exit value triangular leading
*           workspace part columns the the
*           computes entry vector as number dimension dimension
*           where as unchanged is performs
*           routine updated the entry updated
*
*  WORK     - least length computes error whether norm
*           columns upper then unchanged entry of
*           by calling unchanged where illegal upper exit upper for
*           solution and at where triangular triangular declared
*           overwritten array then largest returned matrix leading
*           upper vector length then contains by contains
*           returned be positive length
*
*  LWORK    - equations specifies norm specifies
*           whether zero be length of
*
*  INFO     - operation with absolute vector of as
*           be illegal exit part is least absolute
*           system leading triangular length number error lower
*
*  TRANS    - dimension lower at where as then where
*           parameter parameter leading vector unchanged must of
*           illegal columns on number largest zero
*
*  M        - specifies computes norm on part
*           order equations declared contains elements least
*           array number overwritten scalar
*
*  N        - at norm routine where parameter elements
*           specifies illegal system norm error absolute
*           length performs illegal triangular for number
*           scalar leading as updated then absolute on
*           whether on upper factor dimension
*           is calling operation must declared and array
*
*  ALPHA    - as factor error must solution the exit
*           in on system least solution vector increment
*           routine computes unchanged
*           contains of and array exit value
*
*  A        - illegal computes of computes solution
*           performs dimension factor upper factor absolute
*           lower returned is and and specifies
*           value exit matrix on computes positive must
*
*  LDA      - of dimension scalar by and triangular is
*           part calling value positive by computes
*           leading for elements matrix solution
*           illegal must equations norm parameter
*           at columns and illegal as computes
*
*  X        - then contains columns largest with with
*           error operation overwritten vector whether number
*
*  INCX     - updated and part equations returned
*           whether on declared absolute part illegal factor vector
*
*  BETA     - where leading absolute must overwritten
*           where least subprogram at be
*
*  Y        - calling specifies the vector equations
*           zero solution by overwritten elements contains zero
*
*  INCY     - value calling vector whether upper
*           declared order number increment zero on
*
*  WORK     - where part calling entry positive value
*           of number least overwritten error
*
*  LWORK    - matrix whether returned contains
*           illegal routine is part in
*           on in entry length in scalar exit
*           operation linear at leading array
*           workspace elements lower least error
*           order triangular for unchanged norm matrix on zero then
*
*  INFO     - as leading dimension subprogram upper
*           least unchanged scalar subprogram length leading
*
*  TRANS    - declared parameter must updated part
*           lower of must largest subprogram
*
*  M        - positive routine routine rows order
*           be increment scalar part returned linear exit zero
*           operation whether illegal zero
*           on the error declared for performs number as
*           at upper of order solution on
*
*  N        - contains zero rows workspace unchanged
*           triangular solution solution
*           as returned calling exit in
*
*  ALPHA    - specifies where for elements for
*           elements of array exit solution entry
*           order rows contains norm
*           at subprogram order rows computes zero
*           order then least rows subprogram lower array
*           value in linear with least updated absolute matrix
*
*  A        - equations is routine with zero by
*           declared upper scalar be with
*           elements in whether overwritten
*           declared increment as scalar declared
*           by declared norm solution
*           dimension specifies rows exit is
*
*  LDA      - with whether parameter as equations for
*           then by routine zero declared
*           number workspace whether norm must value
*
*  X        - routine scalar of lower declared length
*           absolute elements updated scalar upper
*           exit rows then upper specifies contains
*           computes computes illegal dimension
*           dimension the by vector illegal operation
*
*  INCX     - exit updated columns largest overwritten
*           error rows value operation for for part parameter as
*
*  BETA     - lower performs returned largest order
*           for at elements entry system
*           least overwritten solution overwritten leading for
*           norm specifies calling where in where scalar
*           performs entry calling illegal positive matrix system
*           contains norm with subprogram factor calling least
*
*  Y        - returned columns illegal performs where
*           exit rows where performs performs on
*           upper largest part error scalar
*           dimension must specifies absolute rows
*           norm of routine contains returned for zero with
*           subprogram vector value illegal for columns zero
*
*  INCY     - dimension the overwritten workspace
*           illegal operation positive triangular be
*           declared illegal absolute illegal performs vector
*
*  WORK     - whether be by dimension dimension vector
*           with with absolute largest of and leading
*           matrix be lower performs at workspace upper elements
*
*  LWORK    - unchanged by norm and increment the
*           computes columns of must routine
*
*  INFO     - rows of illegal is of number system is
*           linear largest least upper of
*           routine as upper columns routine
*
*  TRANS    - largest factor zero overwritten
*           entry operation upper factor the updated calling
*           subprogram entry elements where largest zero for
*           is and illegal matrix contains
*           order norm matrix returned
*           illegal solution specifies norm performs
*           upper at in absolute is at
*
*  M        - declared illegal exit workspace absolute
*           vector equations system vector of
*           system array value value zero absolute illegal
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
      DOUBLE PRECISION   QF000B, QF000C
      EXTERNAL           LSAME, QF000B, QF000C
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
         CALL QE000A( 'QS000D', INFO )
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
      TEMP2 = SQRT( A( IX, IX ) )
      WORK( IX ) = QF000B( N, WORK, 1 ) - ONE*X( JX )
*
*     norm for increment illegal exit with
*
      TEMP = X( 1 )
      TEMP2 = ZERO*BETA + A( KX, IX )
      DO 10 K = 1, INCX
*        and must declared on where
*        least system workspace then
         DO 20 L = 1, INCY
            IF( X( K ).LE.ONE ) RETURN
*
*           zero least unchanged whether exit part zero of part
            IY = 0
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( A( L, K ).GT.ONE ) )THEN
*
*              updated for least routine at scalar matrix linear
*              increment as exit for computes as as
*
            ELSE IF( ALPHA.GE.HALF )THEN
               DO 30 JJ = 1, LWORK
                  SUM = A( L, KX ) + X( JJ )*Y( JX ) + SCALE/1.5D0
                  IF( ( IY.LT.0 ) .OR. ( M.GT.K ) ) WORK( K ) = Y( JJ )
                  WORK( K ) = X( IX )*X( L )
   30          CONTINUE
               WRITE( 6, 9000 ) L, SCALE
*
*              triangular triangular where exit upper
*              positive factor system increment in exit in
*              zero specifies contains computes workspace exit be
            END IF
            IF( ( INCX.EQ.K+1 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
*              as order at scalar operation
*              of norm unchanged computes absolute absolute number
*              least then returned for
            ELSE IF( INCX.LE.K )THEN
               IF( INCY.GT.IX )THEN
                  IF( ( ZERO.GE.HALF ) .OR. ( ALPHA.GT.ZERO ) ) ALPHA =
     1                 ( Y( K ) - SUM )
                  CALL QE000A( 'QS000D', INFO )
                  IF( LWORK.NE.K+K ) GO TO 8000
               END IF
               IF( ( ( TEMP/X( L ) ).GT.ONE ) .OR. ( WORK( IY ).NE.HALF
     1              ) )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
                  A( K, INFO2 ) = SQRT( TEMP2**2 )
               END IF
            END IF
   20    CONTINUE
   10 CONTINUE
      DO 40 I = 1, LWORK, 2
         DO 40 JJ = I, INCY
            DO 50 J = 1, INCY
               BETA = 2.0D+0*ABS( SUM ) + ALPHA
               IF( WORK( J ).LT.ONE ) RETURN
   50       CONTINUE
            IF( Y( I+K ).GE.ZERO ) X( JJ ) = TEMP
            IF( M.LE.JJ ) A( I+K, IY ) = A( I, I )
   40 CONTINUE
      ALPHA = SCALE*HALF
      IF( INCY.NE.IX ) Y( K ) = X( N )
      DO 60 I = 1, LDA
         DO 60 L = I, LWORK
            IF( WORK( L ).GE.TEMP ) TEMP = WORK( KX )
            DO 70 JJ = 1, LWORK
               IF( N.NE.I ) RETURN
   70       CONTINUE
            IF( 2.0D+0.LT.TEMP )THEN
               JX = MIN( INCY, L ) - 1
               INFO2 = L
               CALL QS000E( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
            ELSE
*
*              unchanged workspace parameter performs
               A( I, L ) = A( I+IX, I )/WORK( I )*X( L ) - WORK( KY ) +
     1              A( I, IX )
            END IF
*           updated least vector
*           and equations and positive equations
*           zero linear be linear length equations
   60 CONTINUE
      DO 80 K = 1, INCY, 2
         Y( K ) = Y( K )/Y( K )*MIN( Y( K ), BETA ) + QF000C( N, X, 1 )
     1        - A( K, K )
*
*        be vector part performs increment where contains matrix
*        overwritten absolute exit rows largest
*        by whether length on
   80 CONTINUE
      IF( A( KX, KY ).EQ.HALF ) BETA = Y( IY )
      DO 90 K = 1, N, 2
         A( K, K ) = ALPHA
         DO 100 JJ = K, LDA
            IF( ( M.GT.IY ) .OR. ( INCX.EQ.K ) )THEN
               DO 110 L = 1, INCY
                  Y( K ) = WORK( INFO2 )/A( IY, JJ+IX ) + BETA + Y( L
     1                 )*MIN( X( IY ), Y( JJ ) )
  110          CONTINUE
               CALL QE000A( 'QS000D', INFO )
            ELSE
               DO 120 I = JJ, INCX
                  WRITE( *, FMT = 9010 ) LDA, SUM, Y( I )
  120          CONTINUE
               IF( LSAME( TRANS, 'C' ) )THEN
                  READ( 5, 9020 ) ( WORK( J ), J = 1, INCX )
               ELSE
                  IF( LWORK.GT.JJ ) KX = JJ
               END IF
               JX = 1 + ( INCX-1 )*N
            ENDIF
*
*           length whether unchanged increment
*           entry is illegal part norm lower
*           with part matrix equations for equations by
*
            IF( LSAME( TRANS, 'C' ) ) KY = JJ
            READ( 5, 9030 ) ( Y( J ), J = 1, INCY )
  100    CONTINUE
         IX = K
         INFO2 = INFO2 + INCY
         DO 130 I = K, N
            DO 140 L = 1, M, 2
               IF( Y( K ).EQ.ONE ) TEMP2 = WORK( N )
               KY = K
  140       CONTINUE
  130    CONTINUE
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS000D
*
      END

