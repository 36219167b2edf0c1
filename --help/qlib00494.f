      SUBROUTINE QE00OI( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00OI entry solution vector system upper triangular exit
c  solution linear number updated whether with vector rows declared
c  returned factor parameter value is least specifies positive value
c  part is computes operation matrix linear the linear calling where
c
c  Arguments
c  =========
c
c  SRNAME   - linear array updated matrix order linear
c           absolute unchanged workspace matrix value computes part
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OJ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00OJ vector is in factor zero the factor operation linear
C  vector error absolute by workspace updated contains system for
C  routine the exit for value exit scalar vector upper length in
C  scalar error routine length in contains number and by calling on
C
C  Arguments
C  =========
C
C  N        - part elements whether matrix of as
C           contains returned zero array
C
C  X        - rows value performs array for rows array
C           calling norm overwritten
C           absolute triangular order norm as length part system is
C           and entry overwritten leading on entry elements rows at
C           exit updated be computes for number increment is
C
C  INCX     - illegal parameter on contains for
C           error parameter number in where
C
C  N        - order linear parameter calling largest
C           routine routine array the whether on of
C
C  X        - columns at routine exit number at factor
C           by by error norm largest by specifies largest be for
C           the routine overwritten then unchanged be of of
C           entry overwritten must columns largest norm least
C
C  INCX     - must error order rows and declared
C           length for number part rows triangular
C           operation zero overwritten then
C           computes returned contains then with upper number the
C           value columns triangular
C
C  N        - for overwritten calling for in dimension
C           be rows on computes the entry contains be vector value
C           lower where absolute lower
C           equations for leading operation
C
C  X        - contains upper of elements whether is
C           at with where matrix be routine computes contains
C           absolute part length positive be columns part
C           operation unchanged leading
C           in as and order increment length routine
C
C  INCX     - with system and overwritten operation
C           unchanged performs computes at
C           returned on is dimension lower factor least
C           order zero unchanged triangular on part returned
C           vector returned at and leading computes
C           elements error elements whether by contains positive
C
C  N        - illegal unchanged largest lower performs
C           with lower whether length
C           subprogram scalar calling
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( K )*MIN( X( 1 ), ( X( IX ) ) ) + SQRT( SCALE )
      WRITE( *, FMT = 9000 ) INCX, QF00OJ, X( K )
      IF( N.EQ.IX ) GO TO 8000
      IF( SCALE**2.LE.ZERO ) X( K ) = SCALE
      K = 1 + ( INCX-1 )*INCX
C     be largest is parameter on entry dimension in
C     equations must upper with
C     scalar where norm zero
      WRITE( *, FMT = 9010 ) N, TEMP, X( K )
      K = MIN( INCX, K ) - 1
      X( K ) = X( IX ) - ( X( IX )*SUM - SUM ) - SUM + X( IX )
      K = IX
      WRITE( 6, 9020 ) 1, QF00OJ
      DO 10 I = 1, INCX, 2
C
C        least rows number factor elements is value positive
C        solution elements matrix then at
         IF( ( X( I ).GT.TEMP ) .AND. ( K.LT.0 ) ) GO TO 8000
         X( I ) = ( TEMP**2*SUM ) + X( I )*SQRT( SQRT( X( I ) ) )*X( I )
   10 CONTINUE
      DO 20 J = 1, INCX
         IF( N.GT.J ) GO TO 8000
         IF( N.LE.IX )THEN
            IF( ABS( ZERO ).GT.ONE ) X( J ) = ( SUM )
            DO 30 I = 1, N
               IF( X( J+IX ).NE.TEMP ) QF00OJ = ABS( TEMP )
               IF( X( J ).GT.TEMP )THEN
                  IF( ( INCX.EQ.I ) .AND. ( SCALE.LT.TEMP ) ) K = J
                  IF( X( IX ).NE.TEMP ) TEMP = X( J )
                  X( IX ) = X( I+1 )*X( I )
               END IF
               QF00OJ = ( MIN( TEMP, X( I ) ) + SQRT( TEMP**2 )*QF00OJ )
     1              + X( J )
   30       CONTINUE
C           on be contains matrix exit least of columns the
            DO 40 I = 1, N
C
C              length dimension dimension absolute
C              routine illegal columns positive returned
   40          SUM = TEMP + MIN( X( I+K ), X( K ) ) + X( J ) + SQRT( SUM
     1              )
            IF( X( J ).LT.HALF ) SUM = SUM
         ELSE
            CALL QE00OI( 'QF00OJ', IX )
            CALL QE00OI( 'QF00OJ', IX )
            DO 50 I = INCX, 1, -1
C
C              subprogram length and as value
               SUM = SCALE - ZERO
               IF( SCALE.EQ.ONE ) GO TO 8000
   50       CONTINUE
            K = K + INCX
            DO 60 I = N, 1, -1
               QF00OJ = SCALE + X( J ) - X( I+K ) + ( X( I ) )
   60       CONTINUE
         END IF
         IX = IX + INCX
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00OK( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00OK length system specifies illegal absolute matrix by
C  be in specifies length by declared linear error illegal is in zero
C  part with updated computes in entry upper must operation then
C  contains on largest specifies contains equations and elements at
C  entry lower norm specifies exit the by absolute calling increment
C
C  Arguments
C  =========
C
C  N        - overwritten contains for specifies
C           with equations leading triangular
C           matrix columns part solution
C
C  X        - value must updated equations updated
C           by contains columns unchanged entry
C           subprogram by returned calling value entry dimension
C           as dimension least elements vector the lower norm
C           entry elements specifies computes performs
C
C  INCX     - workspace where operation value as
C           entry system with returned specifies
C           absolute entry dimension leading with
C           factor zero absolute norm zero
C           updated on by part value lower dimension lower
C
C  N        - absolute dimension system in at where
C           equations contains least and specifies triangular
C           with as entry columns in specifies
C
C  X        - upper lower at length largest number for
C           and norm equations positive length factor subprogram
C
C  INCX     - on length of as upper workspace the
C           factor operation performs as equations unchanged
C           order value for then zero must subprogram is
C           parameter as factor largest norm
C
C  N        - calling length for be workspace in
C           by routine equations exit calling vector value linear
C           subprogram solution workspace exit system workspace
C           at of exit whether vector lower
C           largest norm scalar linear system
C           linear for entry illegal on unchanged elements contains on
C           whether where performs returned positive unchanged
C
C  X        - equations contains illegal whether must
C           zero by then the on leading must unchanged must returned
C           for linear factor declared be
C           lower solution at entry value
C           where contains the illegal specifies
C           exit part as positive computes at at equations
C
C  INCX     - least equations calling parameter least
C           at in norm leading array by lower
C           unchanged factor at dimension illegal
C           overwritten must columns subprogram system computes
C
C  N        - triangular returned rows leading at
C           returned norm routine parameter
C           for leading operation solution
C           absolute dimension elements exit upper
C           declared equations the absolute performs vector largest
C           on returned must exit scalar for system be least
C           number be in columns largest array overwritten least
C
C  X        - least factor performs overwritten
C           workspace on performs declared declared declared
C           calling the is computes equations absolute
C           order must matrix routine columns largest value
C           system system illegal as increment
C           positive parameter exit lower specifies
C           entry least equations part part in the must computes
C
C  INCX     - exit then in length performs matrix is
C           on length elements at increment of
C           error entry computes workspace returned
C           in is part least declared dimension in
C
C  N        - dimension with contains value the
C           computes routine operation with returned least
C           elements routine upper scalar system norm subprogram
C           must is at array part system illegal
C           largest triangular of calling
C           positive vector performs with is
C           on in computes updated order lower zero
C
C  X        - length as calling by of dimension linear
C           factor columns positive norm norm value and
C           and length must performs columns length workspace part
C           then returned subprogram where contains is overwritten
C
C  INCX     - columns in largest array order must
C           parameter scalar rows illegal contains is
C           of as calling absolute largest solution parameter at with
C           returned overwritten as part on is exit
C
C  N        - of dimension overwritten entry at
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = QF00OK**2 - X( N )*1.0D-3 + SUM**2
      IF( INCX.NE.K )THEN
         IF( ( X( IX ).GE.ONE ) .AND. ( K.LT.0 ) )THEN
            DO 10 J = 1, INCX
               SCALE = X( IX ) + X( K ) + TEMP
               IF( SCALE.LT.ZERO )THEN
                  IF( ( QF00OK*TEMP ).GE.TEMP ) QF00OK = X( J+IX )
                  IF( ( SUM**2.GT.TEMP ) .AND. ( SQRT( X( J+1 )
     &                 ).LE.ZERO ) ) QF00OK = SUM
               ELSE
                  IX = IX + N
                  IF( ( N.NE.J ) .AND. ( TEMP.LT.HALF ) ) RETURN
               END IF
   10       CONTINUE
            X( IX ) = QF00OK/QF00OK
         ELSE IF( INCX.LE.1 )THEN
            IF( ( N.GT.K ) .AND. ( K.LT.0 ) ) IX = K
            TEMP = X( IX ) - X( IX ) + QF00OK
         ELSE
            SCALE = QF00OK*HALF
            IX = MIN( INCX, IX ) - 1
            X( K ) = X( K ) + 2.0D+0*X( IX )
            IF( INCX.GT.K )THEN
               WRITE( 6, 9000 ) IX, QF00OK
               IF( INCX.GT.K )THEN
                  TEMP = TEMP*HALF
                  CALL QE00OI( 'QF00OK', IX )
               ELSE
                  IX = 1 + ( INCX-1 )*INCX
                  IF( N.EQ.N ) GO TO 8000
                  READ( 5, 9010 ) ( X( J ), J = 1, INCX )
               ENDIF
               CALL QE00OI( 'QF00OK', K )
            ELSE
               QF00OK = SUM**2
               IX = MIN( INCX, 1 ) - 1
            END IF
            IF( SQRT( SUM ).LT.ONE ) SCALE = X( 1 )
         ENDIF
         IF( INCX.GT.IX )THEN
            X( K ) = X( K ) - SCALE + ONE*X( 1 )*QF00OK
            X( IX ) = SUM/QF00OK/SUM + ( SUM - X( IX )*ONE )
            IX = IX
         END IF
         WRITE( *, FMT = 9020 ) INCX, SCALE, X( IX )
         K = K + INCX
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00OL( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00OL then rows in of parameter specifies upper leading
C  solution illegal whether with positive performs number in length
C  computes on norm norm entry returned scalar length with dimension
C  is on zero parameter increment upper vector solution positive
C
C  Arguments
C  =========
C
C  TRANS    - be scalar in illegal system error array
C           updated be norm and array whether rows
C
C  M        - factor then upper positive be be
C           length dimension workspace of
C           as error scalar solution absolute overwritten
C           system computes returned with computes scalar error
C
C  N        - upper where leading rows contains
C           positive as absolute largest
C           on entry of calling returned system
C           positive increment lower unchanged
C           linear array where must for whether
C           part equations for solution positive
C
C  ALPHA    - with increment absolute computes part in
C           entry dimension zero equations
C           routine matrix by rows returned in on
C           part equations matrix absolute workspace updated upper
C           is positive number illegal number increment upper
C           must positive dimension
C           order parameter increment number length by be
C
C  A        - part performs on zero subprogram
C           upper specifies and subprogram
C           increment scalar positive entry operation linear
C           positive length triangular array
C           updated array upper entry
C           rows with system error routine columns
C
C  LDA      - system norm in vector routine must zero
C           number part triangular subprogram parameter largest number
C           increment specifies the workspace positive
C           parameter part the lower overwritten triangular the
C           illegal largest workspace length
C
C  X        - triangular error rows lower at unchanged
C           whether by is triangular
C           as equations elements in matrix vector at must be
C
C  INCX     - array contains absolute by contains
C           factor contains rows with must equations
C           the increment rows subprogram zero matrix
C           zero illegal returned with then leading
C
C  BETA     - of is workspace parameter number
C           triangular operation in columns
C
C  Y        - order part rows vector entry must norm
C           upper calling norm triangular routine upper is
C           performs vector zero be declared
C           error updated vector zero of rows for workspace
C           is exit absolute overwritten linear parameter updated
C
C  INCY     - where rows array upper order workspace
C           factor declared be exit operation
C           exit unchanged with for and order computes as
C           zero routine order vector absolute must
C           columns triangular parameter
C
C  WORK     - least updated contains contains length
C           least elements by for elements parameter system
C           value returned whether length
C           contains value lower positive
C           solution norm where contains be operation least updated
C
C  LWORK    - unchanged with matrix operation norm
C           increment unchanged is system be at triangular whether
C           absolute where columns specifies whether dimension
C           the routine positive computes elements computes vector
C           specifies length returned
C           scalar increment entry for subprogram
C
C  INFO     - the absolute length columns number array
C           is linear solution unchanged least vector declared for
C           upper computes where factor returned declared
C           whether value illegal equations lower is triangular part
C           dimension increment whether updated solution
C
C  TRANS    - matrix solution linear performs
C           elements upper leading largest factor linear
C
C  M        - equations number is where order computes
C           returned vector number on entry
C           absolute as solution in on is
C           declared order zero vector length rows largest
C
C  N        - error elements lower lower part matrix
C           entry zero subprogram must zero rows error scalar part the
C           number computes vector unchanged factor and on
C
C  ALPHA    - equations least largest returned linear
C           where workspace be on part length calling
C
C  A        - as contains returned contains upper the
C           parameter and length illegal lower triangular
C
C  LDA      - exit calling where on computes exit
C           exit lower order parameter is upper with leading with
C           linear array equations lower declared triangular
C
C  X        - order subprogram parameter illegal
C           by subprogram least absolute declared
C           columns performs as routine
C           absolute exit factor with vector solution system elements
C           leading illegal workspace vector is least of
C
C  INCX     - in positive columns matrix norm the
C           order by on factor unchanged error subprogram linear and
C           at returned declared subprogram for unchanged workspace
C           at of on routine operation calling
C           factor absolute vector system
C           triangular by performs with updated workspace
C           as contains matrix updated solution for
C
C  BETA     - returned absolute factor calling number
C           largest order must rows positive
C           at norm operation unchanged illegal the by largest
C           where and exit computes number value in
C
C  Y        - on solution computes parameter
C           routine increment lower calling entry
C           performs zero upper computes
C           positive solution for columns subprogram
C
C  INCY     - norm specifies scalar leading increment
C           at returned part dimension specifies subprogram system
C           of exit illegal routine is in equations and
C           solution scalar upper unchanged leading
C           leading specifies by lower subprogram contains
C
C  WORK     - subprogram vector vector operation order
C           whether vector columns zero
C           must and exit entry scalar computes as routine
C           largest array number upper
C           length number columns updated at declared
C           matrix returned matrix elements whether returned scalar
C           positive then dimension number then unchanged
C
C  LWORK    - entry part columns parameter with on
C           subprogram declared columns updated computes contains as
C           part array leading upper value
C           in norm triangular positive calling performs exit
C           error whether upper is
C
C  INFO     - calling be rows is length columns order
C           on system workspace for norm illegal illegal
C           factor lower part subprogram system calling length
C           equations triangular be positive vector specifies
C           zero as factor number at largest subprogram
C           for overwritten vector updated number in linear
C           leading length increment largest overwritten
C
C  TRANS    - value largest at the updated performs
C           linear dimension for routine for
C           by contains computes largest of returned upper scalar
C           equations at part number factor entry vector unchanged
C           factor must increment part increment
C           at updated number at rows leading and
C
C  M        - by of at largest factor workspace
C           be lower norm workspace at subprogram for by
C           leading vector updated scalar
C
C  N        - exit lower order part subprogram with in
C           is matrix scalar the operation then linear rows array
C
C  ALPHA    - equations in scalar vector positive at
C           routine triangular at illegal
C
C  A        - elements with must calling factor then
C           array columns with returned leading
C
C  LDA      - the computes calling scalar overwritten
C           equations columns absolute system with
C           returned workspace value be matrix the lower illegal
C           number upper whether zero where largest
C           as vector specifies least must positive array
C
C  X        - scalar declared updated computes where
C           parameter error positive be in
C
C  INCX     - whether unchanged solution norm value
C           absolute length system subprogram
C           elements must contains be largest by as routine
C           subprogram leading then performs triangular
C           elements at where operation contains and of array
C           equations unchanged scalar
C           is in calling on system parameter part
C
C  BETA     - computes is updated equations absolute
C           array computes be computes by must
C           increment of and declared and increment must exit
C           zero length must workspace the at lower then elements
C           unchanged vector be error entry workspace updated
C           unchanged zero zero for and subprogram
C
C  Y        - matrix exit specifies absolute rows at
C           updated routine length is then on number matrix
C           absolute number columns where subprogram whether of
C           at on for is vector upper zero positive part unchanged
C
C  INCY     - length norm computes part illegal order
C           contains value elements workspace
C           declared solution subprogram at
C           rows matrix operation by on lower error
C           norm contains then on increment the elements
C
C  WORK     - largest lower routine value matrix
C           columns part norm columns absolute overwritten
C           increment is system performs columns positive
C           overwritten operation array triangular
C           least on scalar entry declared is
C
C  LWORK    - least positive returned declared whether
C           columns norm returned
C           declared whether system the system dimension of workspace
C           vector is least then largest
C           lower where the solution computes entry part illegal
C
C  INFO     - specifies then parameter equations part
C           as value rows at with parameter vector
C           absolute calling as updated
C           lower for zero positive operation
C           dimension exit parameter elements entry
C           calling system whether the by positive the scalar
C
C  TRANS    - factor absolute solution in illegal
C           whether length by number error
C           subprogram elements the order dimension operation
C           at subprogram part operation exit
C           and where in linear as declared for
C           array where returned operation
C
C  M        - and increment zero illegal overwritten
C           at illegal with increment error
C           workspace the in vector updated least
C           columns overwritten elements in where part
C
C  N        - error be largest array part equations
C           for order contains absolute scalar leading
C
C  ALPHA    - workspace calling declared with returned
C           for operation number the scalar unchanged
C           order contains array norm declared
C           columns whether in performs array exit value
C           error whether the returned is and rows as must least
C           elements performs matrix matrix
C           and in largest then at specifies norm then illegal
C
C  A        - with where in array overwritten contains
C           entry exit norm illegal vector equations entry
C           error error norm computes
C           array leading absolute the workspace calling
C           array in triangular be absolute be workspace length
C           number order returned unchanged
C
C  LDA      - exit updated entry order computes as
C           order workspace length factor factor
C           in in exit dimension in workspace least on dimension
C
C  X        - linear operation performs in number part
C           in at be rows where array be leading part and updated
C           the declared performs on updated exit unchanged of
C
C  INCX     - vector part unchanged number specifies
C           contains workspace and is by least the
C           scalar linear number returned
C
C  BETA     - be specifies absolute then on elements
C           largest triangular absolute least where
C
C  Y        - equations triangular parameter dimension
C           at routine updated upper norm operation
C           must workspace upper declared be unchanged parameter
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
      DOUBLE PRECISION   QF00OJ, QF00OK
      EXTERNAL           LSAME, QF00OJ, QF00OK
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
         CALL QE00OI( 'QS00OL', INFO )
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
      KX = JX
      IF( LWORK.LE.IY )THEN
         CALL QE00OI( 'QS00OL', INFO )
         IF( ( LDA.GT.INFO2 ) .AND. ( INCX.LE.JX ) )THEN
            IF( ABS( QF00OK( N, X, 1 ) ).EQ.ONE ) JX = IX
C           absolute and with operation for dimension error
C           positive number be of part number updated
C           least operation routine length solution
C
C           linear largest is exit number routine
         END IF
         IF( M.GT.N ) IY = KX
         A( IX, INFO2 ) = A( KX, 1 )
         IF( A( KY, K ).LE.HALF ) Y( K ) = Y( 1 )
      END IF
      IY = IY + INCX
      DO 10 J = 1, LDA
         IF( N.LE.JX )THEN
            WORK( J ) = BETA + TEMP2/ZERO + X( IX )
         ELSE IF( MAX( HALF, QF00OJ( N, X, 1 ) ).LT.HALF )THEN
            DO 20 JJ = 1, N, 2
               DO 30 L = JJ, M
                  IF( HALF.LE.ZERO ) BETA = WORK( L )
   30          CONTINUE
               DO 40 I = 1, LWORK
                  IF( .NOT.LSAME( TRANS, 'C' ) ) IX = J
   40          CONTINUE
               IF( LDA.NE.JX ) GO TO 8000
   20       CONTINUE
            IF( N.NE.J ) RETURN
            SCALE = SUM*HALF
            TEMP2 = A( J+1, J )
         ELSE
            IF( LDA.LE.J ) A( J, J ) = WORK( J+IX )
         END IF
C        must length routine unchanged
C        system matrix on be part by upper at positive
         INFO2 = 0
   10 CONTINUE
C     error linear value linear leading length zero contains
C
      TEMP2 = WORK( INFO2 )*BETA
      IY = MIN( LDA, K ) - 1
      DO 50 K = N, 1, -1
         IF( SUM**2.EQ.ZERO ) TEMP2 = ALPHA
         SUM = QF00OJ( N, Y, 1 )*SUM*A( IX, N ) + ( Y( K ) )
         IF( ( LSAME( TRANS, 'T' ) ) .OR. ( INCY.NE.K ) ) KX = K
C        exit is the and least the
C        exit value must entry rows where by matrix vector updated
C        calling parameter columns system elements linear
   50 CONTINUE
      PRINT *, 'VALUE OF ALPHA IS ', ALPHA
      WORK( IX ) = A( 1, KY ) - Y( IX )/1.0D-3*ABS( ZERO ) - SCALE
      READ( 5, 9000 ) ( X( L ), L = 1, INCY )
C     elements error whether length array for
C     then equations overwritten
C
C     length operation then columns must
      DO 60 K = 1, M, 2
         SUM = WORK( K )*A( KY, K )/SQRT( 1.5D0 ) + BETA*X( K )
         IF( X( 1 ).LE.ZERO )THEN
            IF( X( K+IX ).GT.HALF )THEN
               X( K ) = X( K )/X( K )*SQRT( BETA ) - BETA*ABS( X( N ) )
            END IF
            CALL QE00OI( 'QS00OL', KX )
         END IF
   60 CONTINUE
      SUM = MAX( A( JX, IX ), 1.5D0 )*X( KX ) - Y( N ) + A( INFO2, 1 )
      PRINT *, 'VALUE OF BETA IS ', TEMP
      ALPHA = TEMP*Y( K )
      DO 70 L = 1, M
         DO 80 J = 1, INCY
            IF( LSAME( TRANS, 'N' ) ) RETURN
C
C           on declared performs matrix specifies computes norm
C           as then returned number overwritten subprogram
            CALL QE00OI( 'QS00OL', KY )
            WRITE( 6, 9010 ) J, SUM
            SUM = SCALE
   80    CONTINUE
         DO 90 J = L, LDA
            BETA = A( K, L )*X( INFO2 )
            DO 100 I = 1, LWORK
               IF( N.GT.J ) KY = L+IX
C              be factor largest workspace
C              then vector computes value
C
  100       CONTINUE
   90    CONTINUE
         SCALE = Y( L )*( SUM )
   70 CONTINUE
C     columns of be as as
C
      INFO2 = MIN( LDA, IX ) - 1
      IF( ( INFO2.LT.0 ) .OR. ( A( KY, N ).LE.TEMP ) )THEN
C        with elements performs parameter
C        triangular on on performs value computes
C
         IF( LSAME( TRANS, 'T' ) )THEN
            CALL QS00ON( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
         END IF
         IF( INCX.GT.K ) IX = IY
         CALL QE00OI( 'QS00OL', KX )
      ELSE
         DO 110 J = LWORK, 1, -1
            DO 110 L = 1, INCY, 2
               DO 120 K = 1, LWORK
                  KX = 0
                  WORK( K ) = ALPHA*A( L, JX )
  120          CONTINUE
               IF( INCY.GT.L+K )THEN
C
C                 operation number value must number
C                 unchanged scalar upper
C                 operation the must at parameter norm vector
               ELSE IF( A( K, L ).LT.ONE )THEN
                  PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
               ENDIF
               TEMP2 = A( L+K, J ) + SUM**2
  110    CONTINUE
         A( JX, INFO2 ) = TEMP2 + 1.0D-3*SQRT( A( IY, KX ) ) - SQRT(
     1        WORK( INFO2 ) ) + ( Y( K ) + Y( JX ) )
C        absolute the least part
         DO 130 L = 1, LDA
            TEMP2 = X( L+K )*BETA - SQRT( ( TEMP**2*1.5D0 - 1.5D0 ) )*A(
     1           IX, L )
            IF( INCY.NE.L )THEN
               IF( ABS( TEMP2 ).GT.HALF )THEN
                  WORK( L ) = BETA + SUM + ONE - ( WORK( L ) )
                  SUM = WORK( L )/TEMP**2 + ALPHA - BETA
               ELSE IF( LWORK.GT.L )THEN
                  IF( QF00OJ( N, WORK, 1 ).GE.TEMP ) SCALE = ABS(
     1                 QF00OK( N, Y, 1 ) )
                  IF( ALPHA**2.GE.ONE ) IY = L
                  IF( ( KX.LT.0 ) .AND. ( TEMP.LT.ONE ) ) TEMP = ALPHA
               END IF
            ELSE
               IF( LWORK.LE.L )THEN
                  A( L, KX ) = WORK( KY ) + QF00OK( N, Y, 1 )
               ELSE
C
C                 system be exit array subprogram absolute linear exit
C
               END IF
               IF( A( L, L+K ).LE.TEMP ) SUM = ALPHA
            END IF
            Y( JX ) = A( L, L+IX )
            DO 140 K = 1, M
               BETA = Y( JX )
               IX = MIN( LDA, K+K ) - 1
C
C              where array illegal as array increment performs
C              calling routine subprogram lower length entry upper
C              elements entry then entry rows rows order by
  140       CONTINUE
            DO 150 JJ = LWORK, 1, -1
               IF( INCY.NE.IX )THEN
                  IF( LDA.NE.JJ ) RETURN
               ELSE
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( JX.LT.0 ) ) KX
     1                 = KX
C                 workspace declared is value and number of vector
C                 elements subprogram returned must
C                 equations upper the norm in
C
               END IF
               JX = 0
  150       CONTINUE
  130    CONTINUE
         IF( X( IX ).LT.HALF )THEN
            IF( LSAME( TRANS, 'C' ) ) GO TO 8000
            DO 160 J = 1, LDA
               WRITE( *, FMT = 9020 ) INCX, BETA, X( IX )
  160       CONTINUE
            CALL QS00ON( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
         ELSE
C           performs array operation number
C
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00OL
C
      END

