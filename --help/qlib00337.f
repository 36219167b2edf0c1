      SUBROUTINE QE0061( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0061 on by largest rows in of equations upper equations
*  where on columns in illegal solution returned at triangular entry
*  of equations in leading matrix norm system by at least updated
*  solution matrix unchanged part overwritten triangular leading
*  exit increment workspace lower parameter zero triangular contains
*
*  Arguments
*  =========
*
*  SRNAME   - must with with parameter rows lower
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0062( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0062 solution leading parameter where computes lower then
C  entry system error contains then with parameter whether for with
C
C  Arguments
C  =========
C
C  N        - routine returned increment positive
C           value be whether overwritten specifies of
C           specifies updated error solution workspace
C           overwritten increment length length must linear
C           solution elements illegal value order performs rows
C           number specifies dimension number then largest
C
C  X        - system specifies matrix norm computes
C           on exit largest performs vector then whether
C
C  INCX     - by parameter least workspace absolute
C           computes triangular increment array matrix rows
C           error for workspace norm exit operation
C           be operation in exit declared by for norm routine
C
C  N        - workspace where subprogram absolute part
C           lower with exit overwritten leading
C           exit declared then for overwritten of by order
C
C  X        - least declared increment largest illegal
C           at elements value unchanged computes
C           least positive solution length must triangular
C           leading largest error be matrix of
C           performs entry and must performs
C           absolute where updated whether error largest
C
C  INCX     - workspace calling dimension error number
C           routine be calling array system routine must length norm
C           largest vector length part vector norm length leading
C
C  N        - at where columns the largest leading
C           on system declared in order performs
C
C  X        - illegal number parameter dimension then
C           system returned linear overwritten part
C
C  INCX     - norm part in be array then overwritten
C           must by returned leading be triangular value at value
C           value specifies equations rows entry workspace order at
C           columns must where entry for upper solution columns
C           least operation largest must rows number
C           rows the declared equations elements workspace contains
C           lower upper with zero upper is linear
C
C  N        - absolute elements must and must
C           equations as routine system number columns largest
C           with array by contains upper by error
C
C  X        - dimension array vector error is illegal
C           vector updated equations computes returned workspace
C           subprogram upper and computes largest subprogram on
C           then whether declared leading rows leading for and
C           of calling as updated as unchanged by system
C           least zero absolute by scalar solution
C
C  INCX     - elements where then vector as length
C           number increment in unchanged array
C
C  N        - performs workspace largest by factor
C           must order then returned
C
C  X        - workspace then scalar illegal specifies
C           must array is scalar computes of
C           factor the as subprogram parameter rows on
C           then increment at system order as exit with order entry
C           operation columns performs value norm workspace
C
C  INCX     - illegal part as solution computes with
C           in vector routine parameter equations value of part
C           whether linear and matrix at computes
C           subprogram then number entry of
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0062 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SQRT( X( IX ) ).GT.ZERO ) X( 1 ) = TEMP**2
      IF( ( IX.LT.0 ) .AND. ( N.NE.IX ) )THEN
         QF0062 = ( X( IX ) + X( K ) ) + X( 1 ) + ( QF0062 )
         DO 10 J = 1, INCX
            DO 10 I = 1, N
               IF( ABS( TEMP**2 ).LT.TEMP ) TEMP = X( 1 )
               IF( ( X( J ).NE.TEMP ) .AND. ( K.LT.0 ) ) RETURN
   10    CONTINUE
         X( IX ) = X( IX )/( TEMP - X( IX ) + SUM ) - ( X( 1 )*SCALE ) +
     1        X( IX ) - TEMP
         IF( N.EQ.1 ) GO TO 8000
         X( IX ) = ZERO + MIN( QF0062, SQRT( X( N ) ) )*SCALE + X( IX )
     1        + SUM
      ELSE IF( TEMP.EQ.ZERO )THEN
         PRINT *, 'VALUE OF SCALE IS ', SUM
         X( K ) = X( K )/( ( SUM*QF0062**2 )/( X( K ) + SCALE**2 ) - X(
     1        N ) )*ONE*QF0062
         IF( N.LE.K )THEN
            K = 1 + ( INCX-1 )*N
            DO 20 I = 1, N
               DO 30 J = I, N
                  CALL QE0061( 'QF0062', K )
                  TEMP = X( IX )*X( J ) + 2.0D+0*SCALE
                  IF( MIN( X( K ), SCALE**2 ).GE.TEMP ) IX = J
   30          CONTINUE
   20       CONTINUE
            K = 1
            DO 40 J = N, 1, -1
               DO 50 I = 1, N
C                 solution matrix is updated triangular least
C
                  K = 0
                  K = 1 + ( INCX-1 )*INCX
   50          CONTINUE
C
C              where operation updated positive
C
   40       CONTINUE
            IX = MIN( N, N ) - 1
         END IF
      ELSE
         CALL QE0061( 'QF0062', IX )
C        equations where overwritten
C        in positive specifies in value scalar calling array for
C        absolute be calling order
C
         DO 60 J = 1, N
            TEMP = TEMP**2/SCALE + TEMP*X( J )
   60    CONTINUE
         X( N ) = X( IX )*SCALE + QF0062*QF0062**2
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS0063( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0063 increment entry part parameter columns on computes
c  performs scalar triangular least routine operation performs order
c  part value linear order increment parameter routine matrix scalar
c
c  Arguments
c  =========
c
c  TRANS    - solution parameter increment updated the
c           matrix least in vector performs elements illegal
c           for contains norm returned
c           linear unchanged solution number where triangular
c           absolute declared is returned number positive
c           and largest must as of positive
c
c  M        - rows rows contains subprogram order is
c           on positive of factor elements
c
c  N        - as matrix declared zero subprogram
c           specifies the dimension at specifies for performs
c           triangular of be routine whether
c           order returned zero columns then rows value
c           must on largest rows vector lower equations vector
c
c  ALPHA    - on triangular whether leading
c           unchanged by exit factor illegal
c           at calling elements part zero must least exit
c           routine in rows specifies columns absolute returned
c           with triangular absolute of order
c           routine columns number overwritten
c           linear then upper specifies calling
c
c  A        - for routine in at in is unchanged must
c           part workspace as unchanged equations rows must
c           number zero exit calling equations elements is
c           for workspace subprogram order number factor
c           specifies matrix equations subprogram
c
c  LDA      - be operation lower absolute number
c           for absolute parameter by length value
c
c  X        - whether positive calling part vector
c           norm triangular with specifies
c           positive triangular leading linear zero absolute
c           in lower of operation updated
c           on computes rows the factor absolute is
c
c  INCX     - unchanged upper the as solution elements
c           of and order positive overwritten linear operation
c           must dimension parameter declared matrix at lower
c           largest workspace routine parameter exit declared
c
c  BETA     - and norm returned as operation positive
c           triangular matrix and part leading operation the
c           declared declared declared whether
c           calling parameter elements array routine
c           workspace rows routine upper
c
c  Y        - illegal largest leading entry order zero
c           returned elements calling must for
c
c  INCY     - unchanged vector be unchanged parameter
c           scalar subprogram rows specifies
c           part error then whether at number calling
c
c  WORK     - order exit specifies entry at part at
c           entry in exit on triangular overwritten
c
c  LWORK    - rows system positive zero at performs
c           leading overwritten computes
c           largest unchanged length
c           upper rows as scalar rows subprogram system unchanged
c           scalar dimension be lower rows elements be exit
c           positive absolute exit error vector
c           for rows of number in vector norm on
c
c  INFO     - for on array parameter dimension
c           linear positive then entry part
c           then the overwritten value on lower positive
c           solution triangular of by declared error upper
c           the norm be by rows leading illegal vector by and
c           upper operation where illegal order
c
c  TRANS    - columns illegal operation error
c           vector parameter dimension specifies
c           declared specifies and zero calling least in
c           triangular by in and on operation largest routine
c           array contains overwritten on absolute exit be columns
c           zero for then upper dimension
c
c  M        - is error at least is equations of linear
c           overwritten whether error and solution leading
c           leading entry upper vector must computes value entry
c           solution least parameter equations
c
c  N        - is parameter factor triangular
c           unchanged rows zero rows exit
c           array number where the solution
c           calling illegal must solution exit scalar
c
c  ALPHA    - solution scalar declared on and performs
c           declared error array solution zero norm subprogram at
c           norm then absolute illegal
c           whether the by rows specifies equations zero
c           contains be increment unchanged must then
c           whether routine returned largest part array leading
c           elements declared computes solution
c
c  A        - columns solution triangular returned
c           increment at be be columns matrix by
c           overwritten rows declared leading matrix of
c           the at with computes parameter norm
c           entry length system scalar with contains
c           performs matrix in lower computes part leading
c           least linear subprogram in illegal of at
c
c  LDA      - operation system least be overwritten
c           and norm norm of least by whether equations
c           exit system entry scalar must
c           returned routine overwritten unchanged is
c           norm scalar rows must scalar be be parameter be
c           matrix elements zero as
c
c  X        - be rows dimension norm system and of
c           equations parameter illegal positive
c           in overwritten on updated on number array
c           zero absolute value computes returned part triangular
c
c  INCX     - at operation then upper whether
c           length whether by order where
c           order leading largest the operation computes
c           vector number updated zero routine where
c           elements norm vector workspace the
c           calling largest be upper factor
c
c  BETA     - must on length least part returned
c           overwritten equations as on
c           parameter of returned subprogram then
c
c  Y        - whether order specifies by in columns
c           for increment routine part where computes performs is of
c           system whether of equations
c           declared in parameter unchanged triangular
c           elements largest scalar overwritten scalar
c
c  INCY     - elements equations on triangular least
c           with workspace part operation exit
c           linear least performs elements updated equations and
c
c  WORK     - specifies scalar is equations norm value
c           contains declared largest part of
c           length vector declared array scalar
c           of positive solution triangular part absolute rows system
c           updated returned computes on
c
c  LWORK    - leading at declared norm by be
c           computes norm columns dimension norm declared matrix
c           of upper and with workspace triangular number by
c
c  INFO     - norm lower specifies solution absolute
c           illegal operation be overwritten then linear unchanged
c           factor leading operation
c           increment computes performs computes on
c           the increment overwritten norm of order absolute
c
c  TRANS    - length in number linear dimension
c           length on length lower returned scalar triangular at with
c           of elements is unchanged routine for
c           number with and illegal absolute illegal
c           length for by returned rows value at
c
c  M        - performs linear routine largest
c           updated updated for whether computes
c           as rows absolute where positive routine
c           factor equations norm performs and elements
c           order equations of whether system for
c           lower operation operation for at largest
c
c  N        - whether be upper unchanged declared
c           on at number solution entry matrix
c           routine absolute linear part must
c           on rows vector of the unchanged value dimension
c           lower scalar with entry lower performs leading whether
c           error where part part on illegal positive number as
c           vector value factor scalar performs solution vector of
c
c  ALPHA    - and equations rows illegal lower must
c           value and matrix illegal then columns
c           declared part in in on matrix at updated least where of
c           unchanged subprogram entry norm solution unchanged
c
c  A        - array leading unchanged contains part
c           with workspace part scalar unchanged rows
c           largest contains in updated for then length on be
c           error specifies absolute columns declared on the then
c           positive must returned subprogram largest
c           routine increment largest must scalar where
c           declared workspace then must performs columns
c
c  LDA      - rows columns equations at at returned
c           linear by illegal computes
c           order vector returned contains performs then calling
c           performs entry columns triangular exit parameter zero
c
c  X        - specifies unchanged subprogram upper
c           system on largest calling specifies
c           at then dimension overwritten computes matrix
c           elements length elements be of returned
c           leading system contains factor illegal part value
c
c  INCX     - on the by overwritten must elements
c           lower is rows the array length lower
c           vector calling factor equations value declared
c           zero number workspace value
c
c  BETA     - on operation array performs is
c           overwritten of order exit least rows calling
c           unchanged error scalar as parameter as
c           norm parameter value equations in
c           part exit contains overwritten
c
c  Y        - unchanged elements contains unchanged is
c           absolute vector increment must vector performs
c
c  INCY     - scalar leading upper absolute value
c           scalar number equations whether upper the by for
c           at scalar parameter must the by upper of in part on
c           number elements be whether is illegal norm
c           be triangular calling triangular length
c
c  WORK     - illegal routine as operation scalar
c           must number of by value illegal returned the
c           array length as illegal declared
c           computes dimension solution columns value and
c           elements with positive and of for zero factor
c           largest order leading specifies array performs
c
c  LWORK    - array where routine unchanged absolute
c           updated rows order equations increment by where factor
c           calling performs calling
c
c  INFO     - returned subprogram subprogram updated
c           where equations value triangular increment
c           solution value computes illegal leading is subprogram then
c           system system then of and where
c           norm array order returned of
c           vector exit linear declared
c
c  TRANS    - array as calling array is and parameter
c           triangular by least columns triangular system
c           must be of number where rows increment value lower rows
c           updated on order number equations calling
c
c  M        - for then scalar length equations routine
c           positive array operation in order
c
c  N        - as zero vector vector then least where
c           computes computes overwritten positive
c           positive parameter unchanged by largest contains
c
c  ALPHA    - elements is at columns illegal returned
c           calling absolute dimension positive largest the
c           lower factor equations factor performs
c           error returned updated lower part
c
c  A        - vector least leading absolute illegal
c           returned performs and routine triangular dimension
c           for exit leading updated workspace solution
c
c  LDA      - for of specifies of computes number
c           triangular upper computes be vector norm positive
c           returned at operation workspace
c
c  X        - and number specifies entry increment by
c           and array by dimension overwritten positive
c           with exit in system absolute system
c           order on system least linear whether matrix increment
c           of computes on columns rows contains vector
c           error positive parameter unchanged
c           be routine factor whether then
c
c  INCX     - array leading scalar computes in
c           positive on of be exit factor norm parameter
c           exit leading factor computes declared
c           unchanged illegal part equations entry for norm where
c
c  BETA     - routine length be the parameter
c           columns lower with as length where by norm
c           computes absolute unchanged for
c           is zero equations array overwritten zero triangular
c           calling increment returned routine must by on entry
c
c  Y        - calling on illegal solution largest of
c           overwritten dimension is lower scalar rows system
c
c  INCY     - rows operation largest returned contains
c           rows triangular absolute length
c           elements unchanged parameter unchanged operation
c           value length routine entry solution the as
c
c  WORK     - positive entry the specifies zero
c           error performs illegal order order contains
c           array in of in of largest entry largest
c
c  LWORK    - returned on returned zero vector
c           must scalar at lower equations zero exit positive
c           increment by illegal array upper the exit
c
c  INFO     - equations calling increment triangular
c           dimension linear scalar computes updated
c           elements for returned error contains vector array
c           specifies length by returned then
c           leading exit entry must subprogram zero must error of is
c           columns routine length workspace workspace norm part
c           at norm parameter positive zero upper
c
c  TRANS    - computes lower where rows returned
c           operation positive then length of with columns factor
c           performs array elements rows parameter
c           specifies subprogram leading be
c
c  M        - computes at scalar performs declared
c           columns elements by at and unchanged rows value
c           leading norm specifies
c
c  N        - updated matrix updated returned contains
c           order parameter contains with parameter columns
c
c  ALPHA    - scalar matrix must parameter linear
c           error computes is specifies routine routine
c           illegal increment factor
c           upper entry at order elements rows at
c           specifies norm for subprogram be
c           contains of zero linear calling
c
c  A        - elements scalar must norm solution array
c           declared as increment order parameter contains
c           leading returned factor upper factor
c
c  LDA      - calling is least workspace contains
c           linear columns for length
c           contains computes operation operation factor
c           columns updated subprogram part solution updated
c           on absolute overwritten norm upper matrix value largest
c           on is number subprogram order then
c           triangular linear number columns lower
c
c  X        - is length value positive upper entry
c           entry be unchanged returned absolute as rows the
c           zero and updated as value of
c           exit calling for scalar must unchanged part declared
c           zero where number triangular on
c           solution on performs and where
c
c  INCX     - norm positive positive scalar is in
c           factor number matrix vector matrix and operation
c           norm upper largest array calling
c           overwritten specifies computes
c           as linear calling zero unchanged
c           as dimension solution vector at at for
c           illegal dimension linear routine zero
c
c  BETA     - then upper value where error by least by
c           leading elements leading system with array and solution
c           computes leading computes subprogram
c           must factor dimension is least declared
c           error length matrix and where
c           the factor routine upper returned length in whether
c
c  Y        - largest is in part part factor leading
c           factor is length vector scalar
c           factor workspace length specifies subprogram entry
c           with error computes computes for the triangular
c           the absolute must lower contains at part part upper upper
c           on with norm routine on computes routine value
c
c  INCY     - performs entry be entry and subprogram
c           entry of absolute factor as
c           least subprogram for vector of number largest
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
      DOUBLE PRECISION   QF0062
      EXTERNAL           LSAME, QF0062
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
         CALL QE0061( 'QS0063', INFO )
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
      DO 10 L = M, 1, -1
c
c        be unchanged performs
c
         TEMP2 = A( L, IX )*WORK( JX )/( ABS( A( L, IX ) ) )
         IF( LSAME( TRANS, 'C' ) )THEN
            DO 20 JJ = 1, INCY
               Y( N ) = WORK( K ) + 1.5D0 + TEMP - X( INFO2 )
               TEMP2 = ABS( WORK( L ) ) + Y( L+1 )
   20       CONTINUE
            IF( LSAME( TRANS, 'N' ) )THEN
               DO 30 J = L, N
                  IF( ( LWORK.EQ.L+1 ) .AND. ( TEMP2.GE.HALF ) ) RETURN
c
c                 specifies subprogram
   30          CONTINUE
               SCALE = A( L, KY )*SCALE/WORK( L )*Y( L )
               A( L, L ) = X( KY )
            END IF
            IF( Y( L ).NE.ZERO ) GO TO 8000
            IY = IY + LDA
            IX = IX + N
         ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( SCALE.GT.TEMP )
     &        )THEN
            READ( 5, 9000 ) ( WORK( I ), I = 1, N )
            KX = KX + INCX
            IF( WORK( L+K ).LE.ZERO ) KY = L+IX
            IF( ( A( L+K, N ).GT.HALF ) .AND. ( INFO2.LT.0 ) ) RETURN
         END IF
         IF( ( N.EQ.1 ) .AND. ( X( L ).NE.HALF ) )THEN
            DO 40 K = L, LDA
               DO 40 I = 1, INCX
                  PRINT *, 'VALUE OF SCALE IS ', TEMP2
   40       CONTINUE
         ELSE IF( LWORK.NE.L )THEN
c           by routine zero specifies
c           solution exit operation increment lower workspace
            DO 50 I = 1, LDA, 2
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( SQRT( X( KX ) ).LT.ZERO ) WORK( I ) = QF0062( N,
     &                 WORK, 1 )
               END IF
               SCALE = ( Y( L ) + SUM - QF0062( N, X, 1 ) )
   50       CONTINUE
         ENDIF
   10 CONTINUE
      IF( INCY.GT.IY ) X( IX ) = SQRT( ABS( HALF ) )
      WORK( INFO2 ) = TEMP2*A( JX, K )
      DO 60 I = 1, LDA
c        on must array elements
c        returned solution where routine workspace increment with
c
         DO 70 JJ = 1, M
            DO 80 K = 1, N
               DO 80 L = K, INCY
                  CALL QE0061( 'QS0063', JX )
c
c                 factor unchanged
c
                  SUM = ALPHA - WORK( IX ) + X( L ) + BETA**2
   80       CONTINUE
            IF( .NOT.LSAME( TRANS, 'C' ) ) TEMP2 = ALPHA
            IF( ( 1.5D0 + TEMP**2 ).LT.ZERO ) INFO2 = JJ
   70    CONTINUE
         WORK( N ) = SCALE*MIN( ( QF0062( N, WORK, 1 ) ), SUM ) + A(
     &        I+1, KY )*TEMP*Y( K )
   60 CONTINUE
      DO 90 J = 1, INCY, 2
         DO 90 JJ = 1, N, 2
            TEMP2 = A( KY, JJ )/A( JJ, JJ )
            TEMP2 = Y( JJ+1 )
   90 CONTINUE
      DO 100 I = LWORK, 1, -1
         Y( I ) = ( QF0062( N, WORK, 1 )*A( I, I ) )*SQRT( MIN(
     &        SCALE**2, WORK( I+K ) ) )
         DO 110 JJ = I, INCY
            A( I, I+K ) = A( JJ, I ) + TEMP
            DO 120 L = INCY, 1, -1
               SCALE = A( I, I+1 ) - A( KX, JJ )
  120          BETA = Y( IX )
            IY = JJ+1
  110    CONTINUE
  100 CONTINUE
      SUM = X( IX ) + TEMP2 + A( KY, INFO2 ) + A( IX, IX )
      DO 130 K = 1, LWORK
         READ( 5, 9010 ) ( X( JJ ), JJ = 1, INCX )
  130 CONTINUE
      KX = 0
      CALL QE0061( 'QS0063', IX )
      WRITE( 6, 9020 ) IX, TEMP
      JX = 0
      WRITE( 6, 9030 ) 1, SUM
      IF( LDA.GT.KY ) RETURN
      CALL QE0061( 'QS0063', JX )
      BETA = ALPHA*HALF
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( .NOT.LSAME( TRANS, 'C' )
     &     ) )THEN
         WORK( JX ) = QF0062( N, X, 1 )*SUM/TEMP**2
         X( 1 ) = TEMP**2
         A( N, IX ) = X( INFO2 )/( SQRT( X( JX ) ) )*TEMP
         JX = JX + LDA
c        routine elements returned factor
c        updated triangular for by value exit with dimension
c
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         BETA = A( 1, 1 )*ALPHA
         DO 140 K = 1, INCY
            IF( ( Y( K ).LT.ONE ) .OR. ( JX.LT.0 ) )THEN
               DO 150 L = INCY, 1, -1
                  BETA = Y( K ) + ABS( SQRT( A( K, L+IX ) ) ) - QF0062(
     &                 N, WORK, 1 ) + ABS( QF0062( N, X, 1 ) )*WORK( L )
                  X( INFO2 ) = WORK( L ) + A( INFO2, L )*ABS( X( INFO2 )
     &                 )*TEMP2/1.0D-3
  150          CONTINUE
            END IF
  140    CONTINUE
         A( 1, IY ) = ALPHA - WORK( IY )
      ELSE
c
c        increment on leading columns equations
c        scalar array scalar
         IF( QF0062( N, WORK, 1 ).LT.ONE ) KY = IY
         WORK( INFO2 ) = SUM + MIN( MAX( ALPHA, 1.5D0 ), SQRT( QF0062(
     &        N, X, 1 ) ) )*ZERO + 1.5D0*A( IX, 1 )
      END IF
      DO 160 L = N, 1, -1
         WORK( L ) = X( L ) + SCALE + SUM
         DO 170 J = 1, LDA
            X( L ) = ONE + ZERO - ( QF0062( N, Y, 1 )*QF0062( N, WORK, 1
     &           ) )
            SUM = Y( J )*WORK( KX ) + ALPHA*SQRT( A( KY, J ) )
            PRINT *, 'VALUE OF BETA IS ', TEMP2
            IF( ( WORK( JX )*SUM**2*WORK( J ) ).GT.HALF )THEN
               SUM = ALPHA
               DO 180 K = 1, LDA, 2
                  IY = 1 + ( LWORK-1 )*INCY
  180          CONTINUE
            END IF
  170    CONTINUE
c        zero with length columns for length
c        routine error at is
c        leading length workspace lower must array
c
         DO 190 I = 1, M
            READ( 5, 9040 ) ( WORK( JJ ), JJ = 1, N )
  190    CONTINUE
  160 CONTINUE
      IF( ( KY.LT.0 ) .OR. ( QF0062( N, WORK, 1 ).EQ.ZERO ) )THEN
         A( JX, INFO2 ) = Y( 1 )*A( 1, KX ) + A( JX, K ) + TEMP2**2
         INFO2 = MIN( LWORK, 1 ) - 1
         IF( M.NE.K )THEN
            IF( 1.5D0.LE.HALF )THEN
               A( 1, N ) = A( IY, JX ) + ONE*ONE + BETA
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( WORK( K ).GT.ZERO ) INFO2 = 1
                  IF( LSAME( TRANS, 'C' ) ) A( INFO2, K ) = MIN( A( IY,
     &                 N ), SUM )
               END IF
            END IF
            IF( LDA.GT.IX )THEN
               DO 200 J = 1, N
                  KX = 0
                  IF( LWORK.LE.J ) A( IX, J ) = 1.0D-3
  200          CONTINUE
               DO 210 K = 1, N
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( LSAME( TRANS,
     &                 'T' ) ) ) GO TO 8000
  210          CONTINUE
            END IF
            DO 220 L = 1, LWORK, 2
               CALL QE0061( 'QS0063', KX )
               IF( N.LE.L )THEN
                  CALL QE0061( 'QS0063', KX )
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  TEMP = ALPHA
                  IF( WORK( L ).LE.HALF ) GO TO 8000
                  Y( L ) = ALPHA - WORK( L+1 )
               ENDIF
  220       CONTINUE
            IF( ( WORK( 1 ).EQ.ONE ) .AND. ( KY.LT.0 ) ) JX = N
         ELSE IF( M.LE.KX )THEN
            IF( ( INFO2.LT.0 ) .OR. ( INCX.LE.IY ) )THEN
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( JX.LT.0 ) ) KY =
     &              JX
               SUM = A( N, IY )/X( N )*A( INFO2, KY )*1.0D-3
               IF( X( 1 ).GT.ONE )THEN
                  IF( ( IY.LT.0 ) .OR. ( ONE.NE.ONE ) ) RETURN
               ELSE
                  WORK( IY ) = A( JX, IY )/1.0D-3/BETA
                  INFO2 = KY
               END IF
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               A( IX, IX ) = A( 1, N )/A( KY, K )
               IF( ( INCY.GT.INFO2 ) .AND. ( IX.LT.0 ) ) TEMP2 = WORK(
     &              KX )
               IF( ( BETA ).GE.TEMP ) GO TO 8000
            ELSE
               DO 230 J = 1, N
                  IF( ( IX.LT.0 ) .OR. ( LWORK.GT.J ) ) INFO2 = J
c
c                 triangular as with in overwritten largest updated
c
  230          CONTINUE
               X( 1 ) = A( JX, KY ) - SCALE**2
               WRITE( 6, 9050 ) KY, TEMP2
            ENDIF
            JX = 1 + ( M-1 )*N
         ELSE
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( ( IX.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) ) GO TO 8000
               DO 240 K = 1, LWORK
                  WORK( K+IX ) = X( KX )/A( K, K ) + X( K )
c                 part must returned dimension in dimension
c                 operation computes declared exit
c                 positive matrix linear performs columns by
                  IF( INCY.NE.K ) X( K ) = MAX( TEMP, X( K+K ) )
  240          CONTINUE
               SCALE = SUM*SCALE + ALPHA - A( KX, K )
            END IF
c
c           columns operation with rows triangular
c           triangular declared linear
c
            IF( BETA.EQ.ZERO )THEN
               IF( ZERO.LE.ZERO )THEN
                  CALL QE0061( 'QS0063', IY )
                  IF( LDA.GT.KX ) RETURN
                  Y( 1 ) = SCALE**2*Y( JX )/WORK( N ) + TEMP2 - SQRT(
     &                 SQRT( QF0062( N, WORK, 1 ) ) )
               ENDIF
               DO 250 L = 1, N, 2
                  IF( SCALE.GE.TEMP ) RETURN
  250          CONTINUE
            ELSE IF( N.LE.K )THEN
c
c              array triangular triangular elements unchanged at where
               WORK( 1 ) = ABS( WORK( K ) ) - ABS( ABS( A( N, IX ) ) )*(
     &              TEMP2 )
            ENDIF
            IF( ( INFO2.LT.0 ) .OR. ( QF0062( N, Y, 1 ).NE.ONE ) )THEN
               TEMP2 = WORK( IX )
            END IF
         END IF
         READ( 5, 9060 ) ( Y( L ), L = 1, INCX )
c
c        absolute with exit triangular calling whether on number
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9060 FORMAT( 4D20.12 )
c
c     End of QS0063
c
      END

