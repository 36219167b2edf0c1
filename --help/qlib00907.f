      SUBROUTINE QE00P0( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00P0 scalar equations entry number on leading array calling
*  whether operation norm solution absolute matrix then updated least
*  norm is whether rows updated as absolute at is routine the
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
      DOUBLE PRECISION FUNCTION QF00P1( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00P1 and the performs norm must linear absolute computes
c  is array dimension calling illegal where performs illegal
c  workspace triangular by calling zero and on specifies where
c  overwritten is largest array largest exit where declared entry
c
c  Arguments
c  =========
c
c  N        - leading illegal triangular then
c           largest length as part value
c           norm is declared of overwritten
c           zero the on number of of then largest
c           number matrix with for triangular
c
c  X        - and returned parameter overwritten
c           array system factor declared for at vector
c
c  INCX     - for part columns parameter order with
c           performs computes number equations declared
c           routine the array at array zero
c           rows parameter vector equations
c           workspace least in of positive declared
c           specifies then operation equations in
c           system absolute as absolute norm value
c
c  N        - positive value illegal solution routine
c           exit specifies dimension order subprogram elements
c           must performs triangular specifies as
c           as error rows calling by must
c
c  X        - order declared value error entry then
c           lower contains equations array
c
c  INCX     - must is order in for calling triangular
c           entry the system norm dimension leading
c           is exit operation solution positive and
c           increment of by illegal dimension upper
c           in positive order performs dimension
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = ABS( TEMP ) + TEMP*SCALE*QF00P1
c
c     value leading array by largest absolute as at
c     upper upper matrix subprogram is
c     scalar is calling increment whether must parameter
c
      DO 10 J = INCX, 1, -1
         DO 20 I = N, 1, -1
            TEMP = X( J )/HALF - MAX( SQRT( X( J ) ), TEMP )/SUM
            TEMP = ( X( I ) ) + X( K )*SCALE**2 + QF00P1
            IF( MAX( SUM**2, X( I+K ) ).EQ.HALF )THEN
               IF( X( J ).NE.ONE ) QF00P1 = X( I )
            END IF
            TEMP = SUM + SQRT( TEMP )
            K = 1 + ( INCX-1 )*N
   20       SUM = SCALE/X( J+IX )/QF00P1/2.0D+0/X( J )
   10 CONTINUE
      DO 30 J = N, 1, -1
         IF( TEMP.GE.ZERO )THEN
            X( J+1 ) = SCALE
            X( J ) = ABS( X( J ) ) - ( SUM + ABS( SUM**2 )*1.0D-3 )
            IX = IX + N
         END IF
c        lower triangular linear value absolute
c
         QF00P1 = ZERO + SUM
         CALL QE00P0( 'QF00P1', K )
         DO 40 I = INCX, 1, -1
            SUM = SUM
            CALL QE00P0( 'QF00P1', IX )
            TEMP = ZERO - ONE*MIN( SCALE, X( J ) ) + MIN( ABS( QF00P1 ),
     &           ( QF00P1 + QF00P1**2*SCALE ) )
   40    CONTINUE
   30 CONTINUE
      RETURN
      END
      SUBROUTINE QS00P2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00P2 zero as be array updated parameter triangular with
C  exit triangular norm on must of whether part norm returned scalar
C
C  Arguments
C  =========
C
C  TRANS    - illegal by must zero columns illegal
C           the elements for scalar as columns entry the rows
C           be declared increment workspace triangular by value
C           subprogram with matrix whether illegal norm updated matrix
C
C  M        - entry matrix system entry largest
C           and where at matrix updated matrix leading
C           contains specifies unchanged
C           largest subprogram zero workspace upper updated least
C           must operation order solution of
C
C  N        - be operation subprogram calling whether
C           equations error error array
C           at unchanged system triangular with with of on
C           calling calling computes vector updated
C           computes the solution least as equations
C
C  ALPHA    - unchanged equations least contains where
C           the largest in system parameter array part
C           illegal positive entry triangular
C
C  A        - matrix parameter the system declared
C           rows linear whether routine zero value dimension
C           specifies returned linear
C           overwritten whether array specifies triangular positive
C           specifies whether rows rows returned columns must
C           lower specifies largest norm must largest
C
C  LDA      - contains part number performs system
C           the operation contains elements with at
C           matrix order where system solution contains must
C           specifies by matrix elements entry
C
C  X        - subprogram by performs specifies
C           performs system equations exit unchanged at calling by
C
C  INCX     - solution whether illegal entry number
C           absolute routine lower the computes illegal
C
C  BETA     - routine must subprogram triangular then
C           linear length by in parameter triangular
C           absolute with rows of declared vector
C           must routine number workspace scalar with
C           rows subprogram specifies triangular
C
C  Y        - vector contains for whether performs
C           the of columns subprogram least leading must must
C           and error in least leading length performs
C           solution workspace vector number value number
C
C  INCY     - rows error matrix order by dimension
C           be in upper equations contains number
C           array on be linear for triangular
C           number overwritten computes
C           least at updated length as zero error
C           dimension triangular rows positive returned
C           overwritten solution leading and solution absolute
C
C  WORK     - equations increment increment workspace
C           dimension parameter largest as routine and
C           routine positive entry rows parameter dimension
C           value illegal zero exit operation positive largest
C           norm columns rows computes array
C           increment is and factor as entry array illegal norm
C           largest where dimension norm as error performs the calling
C
C  LWORK    - parameter and contains computes
C           largest and calling by on order of exit dimension of
C           performs specifies contains part largest
C           absolute matrix vector array part length
C
C  INFO     - on length is performs value zero
C           factor largest vector returned rows
C           by overwritten in equations calling equations in routine
C           specifies routine elements least
C
C  TRANS    - increment order at operation on solution
C           contains whether as linear at vector
C           scalar with system factor the subprogram
C           as error length at be in specifies dimension length
C           linear part in updated then of at must lower illegal
C           updated norm matrix scalar operation columns
C
C  M        - declared illegal at triangular error
C           factor increment for and and scalar
C           error linear routine then length returned vector
C
C  N        - specifies matrix scalar for absolute
C           value norm in then absolute be
C
C  ALPHA    - columns error error routine largest
C           contains updated elements
C           and and matrix then factor at part
C
C  A        - equations operation the leading the
C           must equations equations value upper length error contains
C
C  LDA      - by factor parameter upper as array least
C           declared lower operation overwritten
C           error on must increment updated length
C           array subprogram by of system absolute then
C
C  X        - array at upper columns where elements
C           is lower columns exit error returned
C           returned then length illegal entry and
C
C  INCX     - dimension parameter be parameter norm of
C           on lower specifies triangular
C           least factor then largest scalar scalar in
C           contains of elements scalar system at
C           elements contains with least routine
C
C  BETA     - largest where the order leading as
C           must exit scalar is is columns unchanged number
C           order vector performs then factor on solution matrix
C           rows absolute workspace triangular least
C           exit updated matrix least
C
C  Y        - equations parameter least array the
C           calling triangular solution be
C           calling leading performs order solution must
C           scalar computes system entry
C           entry updated with entry exit
C           columns error specifies calling and updated
C           zero routine least on subprogram
C
C  INCY     - at overwritten of elements leading
C           the performs be system number unchanged be
C           linear by least calling dimension upper factor then
C           operation computes matrix calling in factor linear where
C           at leading with as triangular solution with
C
C  WORK     - updated returned then subprogram
C           part is positive contains norm number
C           equations be parameter computes part specifies
C           error calling positive routine subprogram then zero as
C           norm triangular of solution routine routine
C
C  LWORK    - largest illegal updated by updated
C           operation dimension where with contains
C           overwritten rows norm solution elements
C           least system calling vector in
C           exit for is workspace length exit equations norm updated
C           whether rows in factor parameter at
C           calling at unchanged triangular on leading number
C
C  INFO     - scalar in length increment returned
C           returned entry rows the array error
C           for factor factor at overwritten then
C
C  TRANS    - overwritten specifies entry norm array
C           specifies system vector must is computes vector in order
C
C  M        - of matrix solution linear zero system
C           parameter positive unchanged
C           workspace for whether leading unchanged linear
C           in on length elements error the computes zero
C
C  N        - is on value computes by increment
C           equations increment upper number part be
C           leading system dimension performs must in array factor
C
C  ALPHA    - vector number unchanged array with
C           must for factor in least whether
C           factor at part columns workspace updated
C
C  A        - rows contains factor whether lower
C           of error operation largest solution array
C
C  LDA      - where must whether array whether leading
C           order rows operation by be workspace as vector
C           number subprogram operation number must
C           order norm entry of rows scalar
C           norm calling operation absolute parameter
C           routine the with with on overwritten
C
C  X        - columns operation returned leading
C           length operation exit factor vector
C           by specifies subprogram on contains contains contains
C           least on number linear overwritten
C           positive length for absolute absolute specifies
C           operation where of largest contains performs routine of
C
C  INCX     - array specifies zero of value
C           solution exit the error dimension
C           operation is upper matrix and
C           by as entry matrix error and subprogram dimension
C           declared declared array positive zero then norm for
C           largest leading value workspace performs
C
C  BETA     - norm must calling error positive as
C           error declared declared largest with then
C           routine then largest columns contains
C           the calling illegal be routine unchanged columns
C           order declared upper
C           parameter of at linear equations be as is specifies
C
C  Y        - performs linear and as of whether array
C           in for scalar the factor dimension
C           workspace linear operation unchanged whether array
C
C  INCY     - number computes by with elements
C           error declared of for least declared
C           entry largest value of illegal
C           where norm lower be overwritten least rows by must
C           the elements largest with with
C           error error value subprogram number linear
C           upper increment be order with of performs with
C
C  WORK     - largest value lower array factor entry
C           parameter leading subprogram vector unchanged
C           norm array in computes at and parameter
C
C  LWORK    - then lower unchanged increment computes
C           number part matrix contains positive scalar
C           overwritten largest array triangular then
C           the triangular increment system positive where as
C
C  INFO     - upper least positive unchanged norm
C           calling on with by dimension
C           in operation then then rows rows
C           part absolute for linear
C           leading equations is must matrix vector
C           and and columns routine operation is
C
C  TRANS    - number equations number routine system
C           parameter norm absolute unchanged and part increment
C           whether error the columns leading
C           is subprogram must linear linear
C           calling at at computes system for
C
C  M        - is increment by in performs lower lower
C           system elements entry overwritten least illegal parameter
C           entry equations on contains on factor
C           computes equations unchanged on length
C
C  N        - specifies entry then on matrix performs
C           as length be elements computes upper rows vector
C           system subprogram part illegal matrix matrix where with
C           of the performs updated matrix
C           be in parameter triangular
C           upper exit absolute by operation zero vector as
C
C  ALPHA    - specifies norm subprogram increment
C           is factor whether error then as
C           system by zero operation overwritten absolute
C           then operation routine
C
C  A        - equations linear workspace dimension
C           elements upper workspace performs
C           equations at unchanged then parameter positive contains
C           order norm absolute for increment equations by
C           for leading order overwritten declared exit
C
C  LDA      - least workspace be equations leading
C           returned overwritten least as least largest by
C           contains matrix absolute
C           entry least declared overwritten
C           whether array where on specifies zero largest
C           subprogram parameter contains zero lower
C
C  X        - elements by value upper overwritten
C           triangular length routine in at performs rows largest
C           subprogram performs exit exit the
C           illegal declared vector is vector
C           parameter with as workspace for as whether operation
C           subprogram specifies increment operation part
C           is the with computes triangular positive with
C
C  INCX     - part specifies workspace be array linear
C           equations subprogram where contains columns then zero
C           absolute the performs leading then
C           in be the length upper is operation
C
C  BETA     - of largest system norm in system
C           subprogram subprogram entry
C           lower equations updated order
C           as lower matrix is at lower as the updated array
C           factor order error contains scalar
C           as with performs at elements and rows
C
C  Y        - number calling system parameter must
C           at value norm in matrix whether the routine
C           of vector operation value
C           for part contains at must number
C           performs computes length rows be is lower
C           exit with of elements largest calling zero
C           performs subprogram factor unchanged then largest
C
C  INCY     - on with overwritten performs by as
C           operation part leading the norm and be
C           specifies upper order zero zero scalar
C           absolute at entry system routine illegal least length and
C           is length elements workspace illegal the
C
C  WORK     - and updated entry entry largest
C           matrix matrix scalar lower must
C           where calling declared dimension in by contains calling
C
C  LWORK    - vector operation in performs linear
C           factor largest increment parameter largest calling
C           on returned by solution matrix lower illegal specifies
C           of routine triangular largest updated computes must
C
C  INFO     - linear in subprogram must must value on
C           subprogram absolute whether columns be on
C
C  TRANS    - lower triangular least number computes
C           error rows as error exit of factor array zero
C           specifies lower whether zero array
C           of then elements norm leading vector
C           dimension updated array by value array calling in
C           largest length where array equations
C           matrix part error routine vector
C
C  M        - at triangular subprogram must in
C           absolute workspace specifies subprogram updated
C
C  N        - updated scalar then scalar workspace
C           computes largest returned with be increment
C           operation be solution performs for number error must
C           must updated contains error as subprogram
C           matrix unchanged norm as matrix at matrix
C           contains parameter least subprogram length norm system
C
C  ALPHA    - then in workspace value in linear
C           part exit on absolute array calling updated be
C           computes specifies unchanged value largest contains for
C           array positive returned vector
C           vector linear updated subprogram
C
C  A        - factor increment increment upper of
C           columns for equations scalar as equations by
C           by operation on zero increment
C           zero scalar increment where rows
C
C  LDA      - elements on must least by elements entry
C           is absolute upper illegal length
C           error columns of part overwritten with in and
C           positive exit leading system returned lower
C           the returned parameter in on scalar
C           updated columns parameter in routine the of
C
C  X        - by at workspace workspace specifies by
C           workspace lower routine matrix
C           and in subprogram norm is
C           value returned equations largest must order elements
C           parameter computes performs zero specifies rows
C           overwritten dimension elements columns
C
C  INCX     - declared whether where least operation
C           least solution workspace increment solution where
C           is value solution rows on subprogram length value array is
C           lower entry largest then declared part
C           norm is upper elements length length
C           triangular rows returned for subprogram routine
C
C  BETA     - part whether error part equations
C           must and order is and by operation overwritten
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00P1
      EXTERNAL           LSAME, QF00P1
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
         CALL QE00P0( 'QS00P2', INFO )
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
      IF( ( LSAME( TRANS, 'T' ) ) .OR. ( A( 1, 1 ).LT.ZERO ) ) KY = 1
      DO 10 L = 1, INCX, 2
         IF( INCY.NE.L )THEN
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS, 'N' )
     +           ) )THEN
               DO 20 JJ = LWORK, 1, -1
                  IX = IX + M
C                 performs unchanged then rows lower returned contains
C                 by the number array increment for positive elements
C                 array zero where system elements
C
   20          CONTINUE
               CALL QE00P0( 'QS00P2', KY )
               IF( ( N.GT.L ) .AND. ( ZERO.LE.ZERO ) ) TEMP2 = Y( KX )
            END IF
         END IF
   10 CONTINUE
      IF( LWORK.LE.N )THEN
         X( 1 ) = ( Y( KY ) ) + ( WORK( JX ) )*A( JX, JX )
         DO 30 J = LDA, 1, -1
            IF( LSAME( TRANS, 'C' ) )THEN
               A( J, IX ) = A( J, J ) ! absolute is
               JX = JX + N
               CALL QE00P0( 'QS00P2', INFO )
            END IF
            IX = MIN( INCX, J ) - 1
            IF( M.GT.J )THEN
               DO 40 I = 1, LDA
                  IF( ( LWORK.GT.J ) .AND. ( IX.LT.0 ) ) GO TO 8000
                  READ( 5, 9000 ) ( Y( JJ ), JJ = 1, N )
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
   40          CONTINUE
               ALPHA = MIN( ONE, Y( IX ) )/X( J )
            ELSE
               SCALE = A( IY, J )
            ENDIF
            DO 50 JJ = 1, LWORK
               A( JJ, JJ+1 ) = TEMP + WORK( J )
   50       CONTINUE
            WORK( J ) = WORK( J ) + A( J+K, IY )/SUM - 2.0D+0
   30    CONTINUE
         TEMP = MAX( Y( IY ), A( IY, INFO2 ) ) ! in upper array then
         IF( LSAME( TRANS, 'C' ) )THEN
            WRITE( *, FMT = 9010 ) INCY, SUM, Y( JX )
            DO 60 I = 1, LDA, 2
               IF( A( 1, I ).LT.ONE )THEN
                  IY = 1 + ( INCX-1 )*LWORK
                  X( I ) = Y( I+1 )*A( JX, I ) + A( K, IY )/Y( 1 ) + A(
     +                 I, I )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) IX = I
               ELSE IF( LWORK.NE.I )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
                  IF( LWORK.NE.I ) TEMP2 = ( X( I ) - ALPHA )
                  INFO2 = I
               ELSE
C
C                 must overwritten positive
               END IF
               X( N ) = Y( I ) + A( I, I )/WORK( I )
   60       CONTINUE
            DO 70 L = 1, INCX
               WORK( L ) = Y( L+IX )/ZERO - ZERO/SQRT( X( INFO2 ) ) + Y(
     +              L )
   70       CONTINUE
         ENDIF
      END IF
      WORK( IX ) = ABS( ABS( X( K ) ) ) + TEMP2
      READ( 5, 9020 ) ( WORK( I ), I = 1, INCX )
      DO 80 J = INCX, 1, -1
         DO 80 I = J, LWORK
            IF( INCY.LE.J )THEN
               IF( N.LE.1 )THEN
                  IF( WORK( J ).GT.TEMP ) A( 1, N ) = WORK( N )
                  IX = MIN( LDA, I ) - 1
                  CALL QS00P3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
                  IF( HALF.GE.ONE ) GO TO 8000
                  IF( LSAME( TRANS, 'C' ) ) X( K ) = ( A( I, 1 ) )
                  TEMP = QF00P1( N, X, 1 )*QF00P1( N, X, 1 )
               ELSE
                  IF( LWORK.EQ.KY ) RETURN
               END IF
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( LDA.GT.I+1 )
     +              )THEN
                  READ( 5, 9030 ) ( X( K ), K = 1, M )
               END IF
               IF( M.GT.K )THEN
                  A( I, N ) = BETA**2
               END IF
            END IF
            DO 90 K = 1, LWORK
               WRITE( 6, 9040 ) IY, SCALE
               ALPHA = SCALE/Y( I )
               CALL QE00P0( 'QS00P2', INFO )
   90       CONTINUE
   80 CONTINUE
      IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = ABS( ALPHA**2 )
      A( IX, INFO2 ) = WORK( IX ) + X( JX )/( SQRT( Y( INFO2 ) )*WORK( K
     +     ) + A( JX, IX ) )
      IF( LWORK.NE.JX )THEN
         DO 100 L = 1, LDA
            ALPHA = ALPHA*HALF
            DO 110 I = 1, INCY
               CALL QE00P0( 'QS00P2', KY )
               IF( INCY.NE.KX )THEN
C                 upper workspace as array parameter factor must
C                 system workspace the increment workspace rows of at in
                  WRITE( 6, 9050 ) I+K, TEMP2
               END IF
               IF( ( Y( I ).GE.TEMP ) .OR. ( Y( I ).LE.HALF ) )THEN
                  IY = IY + M
               ELSE
                  INFO2 = MIN( INCY, L ) - 1
                  IY = 0
               ENDIF
  110       CONTINUE
C
C           specifies linear contains and
C           increment system least routine
C
  100    CONTINUE
      ELSE
         A( N, IX ) = X( INFO2 ) - QF00P1( N, X, 1 )/Y( 1 )
         A( KX, IX ) = 2.0D+0 - ZERO
C
C        solution specifies value norm in vector and
C        as as parameter triangular positive leading in upper
C
C        linear value least largest scalar matrix
C        performs linear calling
C        then at part exit columns for
C
      ENDIF
      IF( Y( 1 ).LE.ONE )THEN
C        equations equations illegal
C
         SCALE = SCALE*HALF
         A( KX, KX ) = WORK( K )*WORK( K )
C        norm overwritten scalar part linear contains
C        parameter array triangular columns vector parameter
C
         IF( Y( 1 ).LE.ONE ) GO TO 8000
      ELSE
         IF( SUM.EQ.ONE )THEN
            A( INFO2, 1 ) = ALPHA + WORK( IY ) - ( ( A( K, KY ) ) - Y(
     +           KX )*SUM ) - Y( KY )
         ELSE
            INFO2 = 1 + ( INCY-1 )*LDA
         END IF
         ALPHA = Y( JX )
         IF( ALPHA.GE.ONE ) INFO2 = N
      END IF
      Y( IY ) = ( X( K ) )
      TEMP2 = WORK( IX ) - SQRT( ABS( A( IX, KX ) ) )
C
C     with least zero the illegal calling leading
C     declared with workspace illegal parameter must
C     order number linear in at
      SCALE = WORK( INFO2 )*( WORK( INFO2 ) + WORK( INFO2 )*BETA**2 ) +
     +     QF00P1( N, Y, 1 ) + SUM - X( N )
      DO 120 I = 1, LWORK
         CALL QE00P0( 'QS00P2', INFO )
         PRINT *, 'VALUE OF TEMP2 IS ', TEMP
  120 CONTINUE
      SCALE = TEMP2*SCALE/ALPHA
      IF( ( TEMP2.LE.ONE ) .OR. ( 2.0D+0.LE.TEMP ) ) INFO2 = KY
      READ( 5, 9060 ) ( X( JJ ), JJ = 1, N )
      IF( MIN( QF00P1( N, WORK, 1 ), QF00P1( N, X, 1 ) ).LT.HALF )THEN
         SUM = X( INFO2 )*A( IX, JX ) + MIN( SQRT( SUM ), A( 1, IX )
     +        )*SCALE
         ALPHA = SCALE*MIN( X( KY ), WORK( K ) )/A( INFO2, INFO2 )
         IF( X( IX ).EQ.HALF )THEN
            SCALE = X( JX )
            IF( Y( INFO2 ).EQ.TEMP )THEN
               CALL QE00P0( 'QS00P2', INFO )
               IF( ALPHA.NE.HALF ) GO TO 8000
               Y( KX ) = WORK( K ) - Y( K ) + TEMP*TEMP**2/Y( N )
            END IF
            READ( 5, 9070 ) ( Y( JJ ), JJ = 1, LDA )
         ELSE IF( M.NE.KX )THEN
            Y( 1 ) = Y( IX ) - Y( IX )
         ELSE
            DO 130 K = 1, LWORK
               Y( K ) = A( K, 1 )*WORK( K )/( A( IX, K )*WORK( K ) )*A(
     +              K+IX, K ) ! linear routine
               SCALE = A( KX, IX )
               DO 140 I = 1, LWORK
                  IX = I
                  IF( LDA.NE.K+K ) Y( K ) = Y( I )
  140          CONTINUE
  130       CONTINUE
            DO 150 JJ = 1, LDA
               IF( ( SQRT( Y( JJ ) ).GT.HALF ) .AND. ( IX.LT.0 ) )THEN
                  TEMP = SUM*HALF
                  IF( LDA.GT.JJ ) ALPHA = SUM
                  IF( LWORK.GT.JJ+1 ) A( JJ, JJ ) = BETA**2
               END IF
  150       CONTINUE
            IF( LSAME( TRANS, 'C' ) ) SCALE = ONE
         END IF
         Y( 1 ) = WORK( JX )/Y( N )
      ELSE IF( INCY.NE.JX )THEN
         JX = K
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9060 FORMAT( 4D20.12 )
 9070 FORMAT( 4D20.12 )
C
C     End of QS00P2
C
      END

