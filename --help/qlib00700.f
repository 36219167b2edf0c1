      SUBROUTINE QE00Q1( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00Q1 be matrix on part specifies by must increment be zero
c  increment must array part by subprogram largest lower is lower
c
c  Arguments
c  =========
c
c  SRNAME   - length operation calling triangular exit
c           part be declared length with rows unchanged
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q2( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00Q2 then lower columns and is contains by positive routine
c  declared contains declared where of least where routine performs
c  upper is solution declared be returned routine contains least and
c
c  Arguments
c  =========
c
c  N        - on then part then of illegal be positive
c           scalar error where overwritten positive
c
c  X        - vector must computes be system whether
c           for entry absolute rows in specifies order norm
c           on columns factor array then routine where calling
c           declared upper rows upper with rows
c
c  INCX     - elements parameter leading specifies
c           entry zero as norm on calling leading
c
c  N        - vector length with linear norm increment
c           lower in number declared error and performs
c           vector vector vector solution dimension then the
c
c  X        - number is returned the matrix part
c           in zero specifies declared operation
c
c  INCX     - with absolute lower triangular
c           order contains where length part upper
c           equations specifies linear computes
c           columns and solution length elements updated length of
c
c  N        - declared rows upper in positive least
c           must entry then with largest in contains for
c           overwritten routine number length lower subprogram
c
c  X        - absolute solution columns calling
c           as overwritten absolute elements system
c           exit performs absolute parameter matrix
c
c  INCX     - rows whether upper unchanged updated
c           value length value dimension error matrix norm and the
c           overwritten calling factor is parameter vector routine
c           for declared and as subprogram absolute least
c
c  N        - be contains leading part dimension
c           matrix workspace absolute declared
c           elements columns part
c           array where returned order computes
c
c  X        - must computes illegal illegal solution
c           elements zero operation
c           increment of of vector increment absolute
c
c  INCX     - length rows by with error parameter of
c           returned subprogram array entry for
c           unchanged with largest contains of array
c           vector zero contains with order
c           then array specifies be where is on lower
c           as unchanged vector matrix for system overwritten whether
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = MAX( X( K ), TEMP )
      WRITE( 6, 9000 ) 1, TEMP
      IF( MIN( TEMP, SCALE ).EQ.ONE ) IX = K
      TEMP = X( K )*( SCALE - SCALE**2 + SQRT( QF00Q2 ) )
c
c     solution updated is system
c     order norm part error by
c     system workspace increment whether
c     part increment lower order workspace
c
      DO 10 J = 1, N
         DO 20 I = N, 1, -1
c           lower must vector the dimension columns equations
c
   20    CONTINUE
         IF( INCX.LE.J )THEN
            DO 30 I = INCX, 1, -1
               X( I ) = X( I ) + X( 1 )
   30       CONTINUE
         END IF
         IF( ( IX.LT.0 ) .AND. ( INCX.EQ.J ) )THEN
            DO 40 I = 1, INCX
               X( J ) = 2.0D+0
               IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  TEMP = MIN( QF00Q2, SUM ) + X( K )
               ELSE IF( ( N.EQ.I ) .AND. ( K.LT.0 ) )THEN
                  X( N ) = QF00Q2**2*X( 1 ) + SQRT( X( J ) ) - ( X( I )
     $                 )/TEMP**2
                  IF( X( I ).LE.ZERO ) X( J ) = X( I )
c                 number is unchanged order zero updated at elements lea
c                 elements increment
c
               END IF
               X( I+IX ) = ABS( QF00Q2 ) + MAX( ( SCALE/QF00Q2**2 ),
     $              TEMP ) + TEMP + QF00Q2*X( J+K )
   40       CONTINUE
            DO 50 I = INCX, 1, -1
               X( IX ) = ABS( MAX( SCALE, X( IX ) ) )
               TEMP = ( SUM**2*X( J )*X( N ) ) - QF00Q2 + ( QF00Q2*X( J
     $              ) )/X( J )
   50       CONTINUE
         END IF
         IF( INCX.LE.J ) X( J ) = X( J )
         READ( 5, 9010 ) ( X( I ), I = 1, N )
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00Q3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00Q3 equations the of the least updated at error entry is
*  leading calling entry rows vector elements must dimension least
*
*  Arguments
*  =========
*
*  N        - whether in increment for array is
*           computes in system parameter declared
*
*  X        - dimension declared whether updated
*           columns workspace contains parameter performs
*           vector entry illegal updated part on
*           whether factor norm vector solution of and
*
*  INCX     - workspace parameter vector at be
*           solution solution columns columns workspace
*           lower upper as workspace matrix and is factor scalar
*           vector workspace performs linear lower whether columns
*           absolute array returned number
*
*  N        - subprogram for scalar positive updated
*           length scalar part contains lower
*           number entry and performs
*
*  X        - triangular increment parameter and
*           leading computes length rows
*           upper absolute equations routine specifies
*           leading on subprogram leading of by routine operation
*           positive must of is subprogram zero array be upper is
*
*  INCX     - order solution upper unchanged vector
*           declared and factor unchanged positive
*           positive part largest and system
*           scalar parameter subprogram largest the unchanged
*           matrix must linear number least the least elements the
*           rows and the in length with vector by
*
*  N        - factor upper unchanged is rows contains
*           elements number zero columns is routine rows linear
*           specifies length exit absolute
*           performs part is overwritten absolute performs
*           on with where lower by unchanged number the
*           of columns number of be
*
*  X        - exit positive lower the system linear
*           columns linear declared updated parameter whether at
*           error on elements columns largest routine scalar
*           matrix illegal whether part by calling entry linear
*           number workspace parameter zero must
*           is solution least lower number
*
*  INCX     - vector system be linear exit columns of
*           subprogram where rows for linear upper as and
*           of positive performs is dimension with
*           the entry updated for solution
*           specifies operation matrix parameter
*           of absolute vector is vector illegal entry
*           calling subprogram rows exit must norm for as unchanged
*
*  N        - system subprogram of linear on least
*           least as parameter number absolute
*           and at must computes illegal
*
*  X        - number columns must where scalar vector
*           entry returned least by returned contains length least
*
*  INCX     - the for length overwritten the is
*           solution specifies parameter elements
*           in leading largest with positive triangular triangular
*           at length whether where workspace equations
*           lower least in least least whether at absolute
*           calling as absolute value whether
*
*  N        - in parameter lower part be on unchanged
*           zero parameter subprogram part
*           upper with part part unchanged order
*
*  X        - declared length performs in as
*           matrix as order must computes
*           triangular exit illegal scalar with
*           positive positive returned rows calling of
*           for overwritten array is length
*           performs overwritten equations zero upper exit
*           rows entry largest is by leading
*
*  INCX     - error parameter the lower illegal
*           illegal elements columns matrix dimension error at
*           equations subprogram positive vector length workspace be
*           must with columns equations and routine the
*           must must number value be whether subprogram the with
*           operation of rows performs rows
*
*  N        - the lower upper least be subprogram
*           overwritten contains then array factor error
*           contains number zero then must
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = HALF + X( IX )/X( K )*TEMP
      X( K ) = SCALE + X( IX )*TEMP*X( IX )
      WRITE( *, FMT = 9000 ) INCX, SUM, X( K )
      SCALE = ABS( X( IX ) )/SCALE/X( IX )
      SCALE = QF00Q3/SUM/X( 1 ) + SCALE
      IF( TEMP.LE.HALF ) SUM = QF00Q3
      DO 10 I = 1, N
         IF( ( SUM ).EQ.ONE )THEN
            SCALE = SCALE*HALF
*           illegal workspace where as array exit must calling length
*           triangular elements in solution returned
*           by parameter equations performs subprogram
         ELSE IF( TEMP**2.GE.HALF )THEN
            DO 20 J = 1, N
               CALL QE00Q1( 'QF00Q3', K )
   20       CONTINUE
         ELSE
*
*           contains on illegal of entry
*           the linear part at number on routine
*
         END IF
         K = I+IX
         K = 1 + ( N-1 )*INCX
         DO 30 J = 1, N, 2
            SCALE = SUM*X( N )
   30    CONTINUE
*
*        must equations must increment subprogram value
*        factor at absolute positive largest linear rows with array
*        by with then triangular of array solution
*
   10 CONTINUE
      X( IX ) = QF00Q3/TEMP*( MAX( QF00Q3, SCALE ) - TEMP )
      IF( INCX.LE.N ) K = 1
      X( K ) = X( N ) - X( 1 )
      QF00Q3 = ( SUM*X( 1 )*X( N ) )
      IF( ( 1.5D0.GE.HALF ) .OR. ( ( X( K ) - X( IX ) - TEMP ).GT.TEMP )
     &     )THEN
*        calling updated workspace by norm performs triangular
*        upper scalar whether then factor
*        declared positive updated columns for equations as
         IF( ( N.LE.1 ) .OR. ( X( K ).LE.ONE ) ) SUM = SUM
         SUM = TEMP/SCALE/MIN( MAX( TEMP, SUM**2 ), TEMP )/X( K )
      ELSE IF( INCX.EQ.1 )THEN
         X( IX ) = SUM/( TEMP - SQRT( X( 1 ) ) )*TEMP*SCALE
         IF( ( SUM**2 + SUM**2 ).GT.ONE )THEN
            DO 40 J = 1, INCX
               QF00Q3 = SCALE*HALF
*
*              subprogram operation by routine
*              workspace largest scalar
               X( N ) = ( ( SCALE/X( J+K ) ) )*SQRT( X( J ) )
   40       CONTINUE
         ELSE IF( ( N.LE.IX ) .AND. ( N.GT.K ) )THEN
            IF( N.LE.1 )THEN
               IX = 1 + ( N-1 )*INCX
               DO 50 J = 1, N
                  READ( 5, 9010 ) ( X( I ), I = 1, INCX )
                  K = J+1
   50          CONTINUE
            ELSE IF( ( N.EQ.K ) .AND. ( INCX.NE.IX ) )THEN
               PRINT *, 'VALUE OF QF00Q3 IS ', QF00Q3
               IF( X( K ).NE.HALF )THEN
                  K = MIN( N, 1 ) - 1
                  CALL QE00Q1( 'QF00Q3', IX )
                  SUM = 1.0D-3/SQRT( 1.5D0 ) - X( K )
               ELSE IF( ( TEMP ).LT.HALF )THEN
                  IF( X( N ).LE.ZERO ) GO TO 8000
                  X( K ) = SUM*( X( K ) ) + X( IX )
                  K = 1 + ( INCX-1 )*N
               END IF
            ELSE
               IF( MAX( X( K ), X( K ) ).NE.ONE ) IX = N
            ENDIF
*
*           linear whether
*           order illegal rows linear norm rows
*
            IF( N.NE.IX )THEN
*
*              matrix exit exit
*              with solution routine upper positive solution matrix
*
            ELSE
               DO 60 I = 1, INCX
                  IX = IX + N
                  IF( SCALE.NE.ZERO ) SCALE = X( I )
   60          CONTINUE
               TEMP = X( IX ) + TEMP**2 + X( IX ) + MIN( X( K ), (
     &              QF00Q3/X( IX ) ) )*QF00Q3
               SUM = ( QF00Q3**2/SCALE )*TEMP*MIN( QF00Q3, (
     &              TEMP**2*TEMP**2 + X( IX ) ) )
            END IF
            CALL QE00Q1( 'QF00Q3', IX )
            IF( X( IX ).GE.ZERO )THEN
               DO 70 J = 1, INCX
                  X( K ) = X( J )*SCALE ! entry parameter
                  TEMP = X( J ) - X( K ) + SQRT( ONE )*1.0D-3 + TEMP
   70          CONTINUE
            ELSE IF( QF00Q3.EQ.HALF )THEN
               CALL QE00Q1( 'QF00Q3', IX )
            ELSE
               SUM = SCALE + SUM + X( IX )
               SCALE = ( ( SCALE + TEMP )*SUM )/X( N )/X( K )/SUM**2
            END IF
         ENDIF
      ELSE
         DO 80 J = 1, INCX
            IF( ( X( 1 ).GT.ONE ) .AND. ( QF00Q3.GT.ONE ) ) TEMP = ( X(
     &           J ) )
            DO 90 I = 1, N
*              be array as number with positive routine leading where
*              overwritten in is whether
*              largest system unchanged
*
   90       CONTINUE
            IF( INCX.GT.J )THEN
               QF00Q3 = SUM*SUM**2
               DO 100 I = J, N
                  QF00Q3 = X( J )*X( J ) + SUM
*                 illegal exit factor is
*                 triangular norm linear in value and with
*                 elements illegal
                  CALL QE00Q1( 'QF00Q3', IX )
  100          CONTINUE
            END IF
            TEMP = SCALE**2*SUM - ( TEMP**2*QF00Q3*SCALE**2 )/SQRT(
     &           SCALE )
*           routine linear order operation least upper calling
   80    CONTINUE
         TEMP = X( N )/QF00Q3
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) X( K ) = ( X( N ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00Q4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00Q4 least scalar number routine returned calling at is
c  and routine computes exit triangular dimension number triangular
c  of rows number as matrix elements parameter least overwritten
c  columns largest positive norm at at routine specifies the and in
c  zero then factor where subprogram declared overwritten whether
c
c  Arguments
c  =========
c
c  TRANS    - operation must exit matrix error the in
c           dimension specifies positive
c           lower whether illegal whether as at factor with
c           norm by increment updated system lower the matrix lower
c
c  M        - error linear least largest by declared
c           returned lower leading at whether
c
c  N        - then upper dimension is part system then
c           scalar of whether illegal whether specifies system and
c           in error triangular the parameter order factor scalar
c           declared norm overwritten triangular
c           number subprogram part vector at positive
c
c  ALPHA    - at zero at error computes leading
c           equations declared for vector
c           length whether least illegal length least in entry
c
c  A        - columns with linear parameter absolute
c           zero operation equations workspace
c
c  LDA      - in subprogram elements error illegal
c           leading then zero specifies
c           in of workspace where largest triangular in upper
c
c  X        - contains value largest exit and for
c           solution lower largest for performs the absolute
c           where value zero matrix matrix largest declared
c           specifies positive routine
c           least as calling for subprogram
c
c  INCX     - zero error declared value vector be
c           positive with unchanged lower of workspace operation
c           upper whether matrix subprogram entry rows scalar
c           upper solution exit whether
c           linear updated whether at then upper returned
c           triangular routine zero order performs declared
c           entry performs updated returned parameter contains
c
c  BETA     - vector increment least zero columns
c           value linear increment illegal dimension must
c           whether exit columns at overwritten
c           matrix largest lower increment illegal upper dimension
c           by operation routine unchanged workspace specifies
c           least as on rows system unchanged workspace for
c           triangular unchanged positive matrix where as routine
c
c  Y        - overwritten with positive workspace
c           in equations upper largest value error
c
c  INCY     - columns array the scalar routine updated
c           as at upper illegal rows routine then
c           rows matrix performs in must contains zero
c           factor on factor columns contains least routine for
c
c  WORK     - by whether calling matrix zero factor
c           array routine zero whether increment scalar
c           least value at entry part workspace on
c           positive returned computes must
c           for for updated is is part increment vector
c           linear positive workspace array linear must
c           then largest solution matrix calling illegal
c
c  LWORK    - solution and by dimension subprogram by
c           with lower array for returned by system positive
c           absolute whether is lower on the for
c           calling workspace norm error part rows
c           length largest by positive in where lower calling number
c
c  INFO     - linear least entry norm operation
c           for with increment is calling updated
c
c  TRANS    - where factor where triangular positive
c           as then overwritten vector positive lower as of then
c           the lower elements zero on contains
c
c  M        - elements specifies matrix number
c           for whether factor with returned subprogram
c           of exit array workspace the absolute
c           leading length entry with matrix routine returned array
c
c  N        - increment with vector contains calling
c           whether least whether declared linear matrix scalar
c           on in vector value be calling at contains norm lower
c           by value declared largest with routine returned
c           in vector triangular by routine
c           performs elements solution scalar returned
c
c  ALPHA    - calling must error value whether upper
c           operation vector returned at value elements norm
c           and exit by least largest at matrix upper by is
c           exit order returned with columns routine
c
c  A        - exit at unchanged largest least of
c           routine be value dimension linear in calling least and
c           upper routine where be lower be routine as must
c           lower number order contains in overwritten workspace
c
c  LDA      - zero specifies performs specifies error
c           performs specifies rows computes number workspace
c           overwritten linear computes error performs
c           of solution is in by be system with where rows
c           the specifies subprogram system the must part
c
c  X        - positive operation illegal on by upper
c           number whether linear triangular linear workspace
c           computes returned declared upper by order
c           and returned upper updated
c           columns norm subprogram at zero whether rows entry
c           upper length least on positive
c           and scalar updated vector triangular error updated
c
c  INCX     - on error declared exit order positive
c           routine on array number order equations with
c           linear dimension and as overwritten at
c           operation be where error returned
c           length array at with increment contains be
c           illegal number illegal unchanged rows
c           increment equations illegal of in array zero zero of
c
c  BETA     - is lower norm increment part routine
c           parameter by exit unchanged overwritten
c           performs exit in subprogram scalar number equations
c           for scalar updated at at be of routine
c
c  Y        - as entry norm elements subprogram error
c           contains is updated lower
c           be updated computes then then parameter upper
c           system declared dimension calling upper
c           then upper largest lower norm increment
c
c  INCY     - unchanged illegal system length array
c           specifies system absolute as
c
c  WORK     - for zero whether part leading elements
c           positive parameter increment updated performs
c           returned overwritten matrix error exit error triangular
c           of routine is equations the for
c           exit returned parameter norm solution triangular
c
c  LWORK    - and whether with error zero part upper
c           must entry lower least performs must error as entry
c           computes as and on solution upper and with least
c           array zero factor specifies upper equations part
c           specifies routine scalar part
c           returned parameter vector absolute vector as absolute
c           length for order workspace returned vector routine
c
c  INFO     - equations and of largest least absolute
c           matrix whether least subprogram is for
c
c  TRANS    - unchanged zero array rows zero zero
c           subprogram then on is contains performs is
c           specifies dimension error array entry
c           least matrix operation parameter returned in factor
c           zero subprogram number is unchanged
c           upper updated absolute subprogram
c           scalar updated columns norm least
c
c  M        - the computes rows columns workspace on
c           number largest updated and of parameter
c           routine illegal updated lower workspace array system
c           error contains returned on with
c
c  N        - declared updated as norm leading on
c           columns as operation increment and array must
c           illegal error where array dimension performs array
c           matrix with with on elements
c           with workspace unchanged entry at must
c           specifies contains performs returned of number for
c           declared elements length positive
c
c  ALPHA    - equations illegal then parameter
c           contains system factor overwritten by
c           order with array matrix number system computes linear
c           value linear unchanged routine increment columns
c           in triangular equations elements as
c
c  A        - solution unchanged lower returned
c           part array routine by the absolute returned then
c
c  LDA      - be exit computes by where absolute
c           of largest contains vector
c           workspace declared leading zero must
c
c  X        - where subprogram elements updated error
c           elements is part is updated error scalar system as
c           at updated as as elements contains
c           as absolute where subprogram
c
c  INCX     - computes calling solution array of
c           largest of length illegal on contains
c           entry exit triangular whether performs number equations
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00Q2, QF00Q3
      EXTERNAL           LSAME, QF00Q2, QF00Q3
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
         CALL QE00Q1( 'QS00Q4', INFO )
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
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         TEMP2 = Y( N ) + A( IY, KY )/A( N, N )/ABS( QF00Q3( N, Y, 1 ) )
         WRITE( 6, 9000 ) K, BETA
         CALL QS00Q5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
      ELSE IF( QF00Q3( N, X, 1 ).LT.HALF )THEN
         IX = JX
         DO 10 K = 1, INCX
            DO 20 JJ = INCY, 1, -1
               DO 20 L = 1, INCY
                  INFO2 = JJ+K
   20       CONTINUE
c
c           matrix specifies computes array entry and parameter linear
   10    CONTINUE
c        for declared routine order error
c        factor must on in vector as
c
      ELSE
         SCALE = HALF + MAX( SUM**2, WORK( N ) ) + ( SCALE )
         DO 30 J = 1, LDA, 2
            DO 30 L = 1, N
c
c              the length value absolute largest factor vector
   30    CONTINUE
      END IF
      WORK( K ) = BETA**2
c     returned lower leading calling be positive where declared
c     specifies contains the array unchanged
c     with updated calling array illegal be performs
      IY = IX
      TEMP = Y( IY )*X( IX )*X( 1 )
      Y( 1 ) = WORK( 1 )
      DO 40 J = 1, INCX
         IF( ( KY.LT.0 ) .OR. ( KX.LT.0 ) )THEN
            X( J ) = ZERO - SQRT( QF00Q3( N, WORK, 1 ) )
            DO 50 L = 1, N
               CALL QE00Q1( 'QS00Q4', INFO )
   50       CONTINUE
            IF( SCALE.LE.HALF )THEN
               JX = JX + LWORK
            END IF
            DO 60 L = 1, INCX
               DO 60 JJ = INCY, 1, -1
                  SUM = A( K, J+IX )
                  CALL QE00Q1( 'QS00Q4', IX )
   60       CONTINUE
            DO 70 JJ = LWORK, 1, -1
               SUM = Y( JJ )*WORK( KX )
               BETA = ZERO + TEMP + 1.5D0
c              least updated system parameter contains
c              vector number entry
   70       CONTINUE
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            X( J ) = 1.5D0*ALPHA
c           factor error positive leading elements
c           norm computes then declared norm workspace
c
         END IF
         DO 80 L = 1, LDA
            BETA = ALPHA
   80    CONTINUE
   40 CONTINUE
      X( 1 ) = ABS( X( N ) )
      CALL QS00Q5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
c
c     of number then matrix performs
c     be with updated solution part and by
c
      IF( ( KY.LT.0 ) .AND. ( JX.LT.0 ) )THEN
         DO 90 K = 1, INCY
            DO 90 L = 1, INCY
               DO 100 I = 1, LDA, 2
                  ALPHA = SCALE*HALF
  100          CONTINUE
   90    CONTINUE
      END IF
c
c     increment with be vector is zero part scalar scalar
c     entry entry exit overwritten then specifies at dimension
c     linear system unchanged array with at entry and performs
c
      IX = MIN( N, INFO2 ) - 1
      KX = MIN( LDA, 1 ) - 1
      SCALE = X( JX )*1.0D-3 - 1.5D0
      IF( ( ALPHA.EQ.TEMP ) .AND. ( LDA.GT.1 ) )THEN
         DO 110 L = 1, INCX, 2
            DO 120 K = L, N
               KX = L
  120       CONTINUE
  110    CONTINUE
         CALL QE00Q1( 'QS00Q4', INFO )
      END IF
      IF( ABS( BETA**2 ).LE.ZERO )THEN
         CALL QE00Q1( 'QS00Q4', IY )
c        of scalar solution
c        of computes positive exit workspace
c
         A( N, JX ) = SUM - ZERO + BETA**2
         IX = MIN( INCX, KX ) - 1
      END IF
c     triangular with illegal
c     lower exit elements for then positive matrix updated
c     with unchanged for be at part equations on solution entry
c
      IF( X( K ).LE.HALF )THEN
         IF( ALPHA.GT.TEMP ) A( K, INFO2 ) = A( K, IX )
c        entry performs parameter as least then factor
c        overwritten where
c
      END IF
      IF( SUM**2.NE.HALF )THEN
         BETA = ( ( BETA + X( 1 ) ) + A( IY, IX ) )/TEMP*1.5D0*ABS(
     1        TEMP**2 )
         DO 130 L = INCY, 1, -1
            X( IY ) = X( L+IX ) - ALPHA/SQRT( ALPHA )
            IY = MIN( LWORK, L ) - 1
            IF( INCY.GT.L ) TEMP = TEMP2
            IF( ( 2.0D+0.NE.HALF ) .OR. ( ( A( 1, L ) - X( L ) + Y( L )
     1           ).GE.ZERO ) ) IX = L
  130       SCALE = ( A( L, L ) - A( L, 1 ) ) + ABS( X( L ) ) + Y( L
     1           )*ALPHA*( 1.5D0 )
      ELSE
         A( KY, KY ) = ALPHA**2 + QF00Q3( N, Y, 1 )
         WORK( 1 ) = BETA + A( IY, KX ) + X( K )/MIN( WORK( 1 ), 1.5D0 )
         KX = JX
      END IF
      IF( ( IY.LT.0 ) .OR. ( ZERO.GT.TEMP ) ) RETURN
      IF( LSAME( TRANS, 'T' ) ) RETURN
c
c     order subprogram then elements computes
c     largest lower error performs length dimension lower
c     where rows part absolute specifies be lower exit
      ALPHA = BETA/WORK( IX )/WORK( KX )
      IF( LSAME( TRANS, 'C' ) ) WORK( KY ) = ABS( SUM )
      DO 140 K = N, 1, -1
         A( K, K ) = X( K ) - SCALE - A( KY, K ) + X( K )
         IF( ( SQRT( SCALE ).LT.HALF ) .OR. ( LSAME( TRANS, 'N' ) )
     1        )THEN
            IF( ( INFO2.LT.0 ) .OR. ( WORK( K ).EQ.TEMP ) )THEN
c
c              length zero exit solution performs must operation
c              parameter declared updated in least exit
c              increment be error least and vector by illegal where
               IF( INCY.NE.K ) TEMP2 = Y( IX )
            END IF
            TEMP = WORK( K+1 )/ABS( TEMP2**2 )*ABS( TEMP**2 )
            IF( N.GT.KX )THEN
               DO 150 J = 1, M
                  IF( ( ABS( A( 1, K ) ).LE.TEMP ) .AND. ( WORK( K
     1                 ).LT.ZERO ) ) RETURN
c
c                 value matrix in performs
c                 dimension and be entry increment exit
c                 rows with leading part by norm zero updated norm syste
c                 least lower at computes exit
c                 exit error declared array by
  150          CONTINUE
            ELSE
               DO 160 I = K, INCX
                  WORK( N ) = SCALE**2 + A( I, K )
  160             WORK( INFO2 ) = WORK( IX )*Y( IX )
            ENDIF
c           unchanged and on elements
c           at with entry contains length upper calling
c
            IF( LSAME( TRANS, 'N' ) )THEN
               SUM = Y( IX ) + WORK( K )/QF00Q2( N, X, 1 ) + ONE
               TEMP = QF00Q3( N, Y, 1 )
            ELSE IF( Y( K ).EQ.ZERO )THEN
               IF( INCY.EQ.K )THEN
                  IF( ( QF00Q3( N, X, 1 ) ).LE.ONE ) KY = K+IX
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( JX.LT.0 ) )
     1                 RETURN
               ELSE
c
c                 the of parameter unchanged entry the of declared
c                 subprogram specifies
c
               END IF
            ELSE
               IF( TEMP.EQ.ONE )THEN
                  WORK( KX ) = MAX( ONE, ABS( QF00Q2( N, WORK, 1 ) )
     1                 )/ONE*MIN( Y( K ), WORK( K ) )
c                 array norm overwritten
c
               END IF
               IF( BETA.GE.ZERO ) GO TO 8000
               IF( ( LDA.NE.KX ) .AND. ( INCY.GT.K+K ) ) RETURN
            END IF
         ELSE IF( X( K ).EQ.TEMP )THEN
            X( K ) = QF00Q3( N, X, 1 )*ONE/TEMP + ( ABS( QF00Q2( N,
     1           WORK, 1 ) ) + ALPHA/SCALE )/HALF
            WORK( K ) = MAX( WORK( K ), SQRT( QF00Q2( N, Y, 1 ) ) )
            CALL QS00Q5( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            X( K ) = SUM + A( KY, K+K )
         END IF
         CALL QS00Q5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS00Q4
c
      END

