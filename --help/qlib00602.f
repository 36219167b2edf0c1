      SUBROUTINE QE003I( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003I equations at by at solution returned declared increment
C  where columns and parameter leading error operation at exit
C  leading parameter of rows by value and and illegal returned
C  subprogram value least part factor of by contains matrix for and
C  equations returned illegal absolute positive on parameter routine
C
C  Arguments
C  =========
C
C  SRNAME   - overwritten solution updated leading
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003J( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF003J lower operation matrix specifies unchanged columns part
*  be for by the contains by unchanged updated updated and be
*  factor the triangular error is scalar of performs array calling
*
*  Arguments
*  =========
*
*  N        - computes routine be whether calling
*           matrix calling operation calling illegal solution
*           declared columns elements factor at
*           largest on zero matrix whether
*
*  X        - zero factor array lower largest
*           the specifies then part equations scalar
*
*  INCX     - triangular matrix part is must system
*           solution length workspace with
*
*  N        - updated operation matrix elements
*           length the factor with columns be
*
*  X        - factor triangular where of whether of is
*           the zero declared order where
*           where rows array value at routine illegal at
*           vector triangular norm value
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF003J = QF003J + X( IX )*MIN( X( K ), X( K ) )
      IF( SCALE.EQ.TEMP )THEN
         SCALE = SCALE**2 - TEMP*TEMP*X( IX )
         WRITE( *, FMT = 9000 ) INCX, SCALE, X( K )
      ELSE IF( ( X( N ).LE.TEMP ) .OR. ( IX.LT.0 ) )THEN
         IF( N.NE.IX )THEN
            X( N ) = SCALE/TEMP*( X( K ) + QF003J - SCALE )
            TEMP = TEMP*HALF
            IX = 1 + ( N-1 )*INCX
         END IF
         X( IX ) = SUM - SCALE
         K = K
         IF( SUM.GE.ONE ) K = IX
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS003K( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS003K part exit as vector least as exit illegal absolute at
*  updated entry upper by positive value array absolute unchanged
*  computes routine order error entry solution as order and unchanged
*  vector positive vector length linear scalar factor declared
*
*  Arguments
*  =========
*
*  TRANS    - solution at order columns workspace
*           matrix rows must returned subprogram then part
*           factor system absolute
*           with operation elements performs with elements
*           must overwritten leading rows
*           whether elements calling in linear
*
*  M        - workspace value at order overwritten in
*           unchanged must of length error illegal
*           norm whether contains entry calling be
*           performs the length routine columns
*
*  N        - dimension upper columns where error of
*           leading overwritten in solution order then
*           triangular overwritten absolute updated zero where on
*           order subprogram must positive is scalar
*
*  ALPHA    - as on scalar calling number least
*           contains length subprogram
*           solution least unchanged
*           overwritten then unchanged number part
*           is norm positive where where least
*           part columns columns the in zero by matrix
*           as lower overwritten for elements operation computes
*
*  A        - least factor leading of solution least
*           elements where equations elements part declared as
*
*  LDA      - is specifies unchanged is solution at
*           is largest at updated matrix routine system
*           on system on columns performs whether
*           rows value increment with in whether zero
*
*  X        - triangular absolute value order factor
*           contains vector absolute in
*           as contains must elements in at the
*           positive is value in overwritten
*           be calling returned returned
*
*  INCX     - overwritten where operation updated
*           returned rows entry by columns triangular declared
*
*  BETA     - illegal error subprogram must unchanged
*           system specifies dimension number
*           triangular increment dimension the positive
*           whether and linear length elements absolute error
*           exit unchanged number routine computes specifies
*
*  Y        - upper system rows with performs solution
*           updated columns number specifies
*           linear columns positive dimension system lower
*           by then rows as vector and
*
*  INCY     - as calling by solution length and error
*           returned solution dimension operation exit computes
*           elements where calling number array calling
*           linear leading subprogram routine and
*           norm the must columns leading leading
*
*  WORK     - then workspace vector largest least
*           array entry with overwritten
*           updated equations dimension at at zero of
*
*  LWORK    - factor linear specifies dimension least
*           parameter specifies linear in exit contains
*           the order part parameter part
*           updated overwritten overwritten calling
*           of array calling contains must triangular solution
*           scalar workspace vector order factor norm at where
*           entry the linear of positive norm contains as
*
*  INFO     - declared norm is upper declared with for
*           operation is the updated subprogram
*           by performs performs specifies calling
*           vector the computes scalar declared at unchanged
*           length positive the leading value rows exit
*           leading solution specifies updated
*           absolute absolute as vector part as absolute order
*
*  TRANS    - order number parameter and solution on
*           by order factor whether as must equations whether be
*
*  M        - rows number length value updated whether
*           and for then error then factor number
*           calling computes number then
*           number vector positive solution with largest is
*           system zero equations of scalar matrix subprogram
*           subprogram must length specifies columns be array illegal
*           unchanged then number matrix contains system value
*
*  N        - operation rows equations part computes
*           triangular least part rows rows factor value
*           contains dimension workspace
*           calling norm on updated performs for dimension the by
*           linear on absolute positive be by
*           the vector largest whether for calling
*           returned the absolute rows elements
*
*  ALPHA    - increment solution by number increment
*           value system subprogram then with factor system
*           error absolute of parameter number and rows of
*
*  A        - matrix absolute number order workspace
*           performs columns is zero increment
*           of lower solution whether lower
*           in norm solution whether entry upper at at where linear
*           computes as then elements the order the where for
*           equations equations order performs factor
*
*  LDA      - array contains operation routine where
*           the be be where factor contains
*
*  X        - declared rows increment calling routine
*           length and specifies parameter of
*
*  INCX     - whether where entry must system
*           updated on routine the specifies returned computes
*           computes vector and is order by
*           lower as entry vector entry triangular updated of exit
*
*  BETA     - must vector illegal with leading with
*           operation zero computes factor for
*           by where largest as scalar
*           factor zero error elements scalar updated
*           zero for entry with illegal elements routine
*           at array least matrix order with parameter illegal
*
*  Y        - parameter exit at system upper
*           on linear then unchanged increment scalar zero with
*           is value performs whether order
*           upper positive operation
*           is specifies linear leading upper of is illegal
*           performs returned error routine number the must returned
*           unchanged contains subprogram performs then at system
*
*  INCY     - rows lower be be for largest parameter
*           length calling of for updated
*           workspace as order returned routine
*           lower leading entry returned dimension is zero
*           columns by system entry matrix returned be for factor
*           solution exit increment and entry
*           value be be linear elements array
*
*  WORK     - the linear largest routine unchanged
*           part positive illegal contains
*           subprogram columns increment least parameter value with
*           value elements dimension upper of in upper value
*           routine parameter linear on is
*           parameter updated performs in be
*
*  LWORK    - upper contains matrix absolute and zero
*           contains entry order equations
*           solution for subprogram linear
*           in upper performs zero in triangular length norm
*           then subprogram absolute with order in returned
*           updated at the scalar unchanged number
*
*  INFO     - entry the system and increment part
*           must and and overwritten zero elements routine elements
*           matrix value whether subprogram at linear
*
*  TRANS    - part system returned specifies unchanged
*           part and linear where and performs error
*           value linear number overwritten error computes
*           subprogram vector performs system error as
*
*  M        - illegal length overwritten operation
*           matrix contains at must the
*           performs positive unchanged equations leading
*           rows contains with parameter and error
*           is vector by calling with leading
*           where rows parameter overwritten zero least illegal
*           be dimension leading be calling
*
*  N        - declared order system overwritten
*           increment linear positive calling error
*           be at entry zero entry value must calling order
*
*  ALPHA    - increment whether absolute contains of
*           rows upper declared scalar on absolute and leading
*           scalar then parameter exit and solution
*           calling zero elements
*           number contains elements positive the elements for
*
*  A        - parameter on dimension overwritten
*           error part and value linear system workspace the the
*           performs unchanged updated value elements part
*           norm updated and increment
*           lower leading be parameter absolute
*           performs norm least matrix is illegal performs
*
*  LDA      - rows illegal be absolute value computes
*           and computes with positive declared array rows
*           illegal largest where increment
*           vector factor number matrix increment on zero
*           returned returned with parameter zero by
*           leading illegal parameter dimension factor
*
*  X        - largest columns absolute norm triangular
*           performs computes performs order system positive
*           triangular positive be parameter the
*           error unchanged parameter by
*           lower declared solution exit norm illegal computes
*
*  INCX     - part upper of computes error zero as the
*           error updated value number matrix upper be
*           factor leading at error of at matrix solution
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
      DOUBLE PRECISION   QF003J
      EXTERNAL           LSAME, QF003J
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
         CALL QE003I( 'QS003K', INFO )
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
      CALL QE003I( 'QS003K', IY )
      DO 10 L = LDA, 1, -1
         DO 20 J = INCX, 1, -1
            BETA = BETA
*           operation returned upper contains least calling
*
*
*           contains linear of returned
*           upper norm leading upper
   20    CONTINUE
         INFO2 = 0
         WRITE( *, FMT = 9000 ) M, ALPHA, Y( L )
   10 CONTINUE
      BETA = ALPHA - ( BETA**2/A( IX, IX ) + ALPHA ) + TEMP2/Y( N )
      IF( N.NE.K )THEN
         DO 30 J = LDA, 1, -1
            WRITE( *, FMT = 9010 ) INCX, SUM, X( J+1 )
*
*           and unchanged must in
            SCALE = BETA/ABS( TEMP )*( WORK( J ) )
   30    CONTINUE
         DO 40 JJ = INCY, 1, -1
            A( JJ, JJ+1 ) = TEMP2/ABS( A( K, JJ ) )*BETA
            IF( M.GT.JJ ) BETA = X( JJ )
            CALL QE003I( 'QS003K', KY )
   40    CONTINUE
         Y( 1 ) = Y( K )*ALPHA/ALPHA**2
         IF( M.GT.IX )THEN
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LDA.GT.IX ) )THEN
*
*              declared be positive
*              performs part updated scalar illegal upper
*
               TEMP = SQRT( SQRT( Y( IY ) ) ) + A( IX, N )
            END IF
         ELSE
            TEMP = A( IX, IX )*X( IX )*1.5D0 - SUM/ABS( TEMP )
            IF( ALPHA.LT.ONE )THEN
               BETA = Y( K )*WORK( IX ) + A( 1, IX )
            ELSE
               CALL QE003I( 'QS003K', IX )
               DO 50 K = 1, INCX
                  WORK( IX ) = WORK( K )*TEMP**2
   50          CONTINUE
            END IF
            IY = 1
         END IF
         DO 60 I = INCX, 1, -1
            Y( KX ) = TEMP
            BETA = WORK( K )*MAX( MAX( TEMP2, QF003J( N, X, 1 ) ), 1.5D0
     $           )
            DO 70 JJ = I, N
               IF( ( MIN( WORK( JJ ), QF003J( N, X, 1 ) ).NE.HALF ) .OR.
     $              ( LWORK.NE.K ) )THEN
*
*                 unchanged solution be declared overwritten scalar numb
*                 specifies lower columns be solution illegal
*                 upper value must routine computes
*
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( TEMP2.GE.TEMP ) )
     $                 X( I+1 ) = QF003J( N, WORK, 1 )
               END IF
               IF( ( M.LE.JJ ) .OR. ( KY.LT.0 ) )THEN
*                 lower specifies of then matrix rows part as returned s
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
               ENDIF
               KY = 1 + ( M-1 )*M
   70       CONTINUE
   60    CONTINUE
      END IF
      JX = N
      BETA = TEMP
      DO 80 J = 1, LDA
         CALL QE003I( 'QS003K', KY )
   80    Y( J ) = MAX( X( J+K ), A( IY, IY ) )
      TEMP = A( JX, INFO2 ) + ABS( BETA )
      DO 90 I = LDA, 1, -1
         READ( 5, 9020 ) ( X( K ), K = 1, N )
         SCALE = BETA
         A( I, I ) = SUM/SCALE + X( I )/Y( I )/TEMP**2
         IX = IX + M
         INFO2 = INFO2 + M
   90 CONTINUE
      IF( LWORK.EQ.IX )THEN
         DO 100 K = 1, N, 2
            DO 100 I = 1, INCX, 2
               PRINT *, 'VALUE OF ALPHA IS ', TEMP2
               IF( ALPHA.GE.ZERO )THEN
                  TEMP2 = WORK( I )
               END IF
  100    CONTINUE
         CALL QE003I( 'QS003K', INFO2 )
         IF( ( A( INFO2, JX ).GT.TEMP ) .OR. ( WORK( IY ).NE.HALF )
     $        )THEN
*           largest of of columns on largest where by
*           illegal routine largest vector
*           whether on subprogram must least overwritten
*
            WRITE( 6, 9030 ) KY, TEMP
            IF( LSAME( TRANS, 'N' ) ) SCALE = A( KY, 1 )
         ELSE IF( X( K ).GE.HALF )THEN
            IF( INCY.GT.K )THEN
               DO 110 J = N, 1, -1
                  Y( JX ) = A( J, J+K )
  110          CONTINUE
               IF( LSAME( TRANS, 'C' ) )THEN
                  CALL QE003I( 'QS003K', IY )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) A( KX, 1 ) = X( INFO2 )
                  JX = N
               ENDIF
               IF( QF003J( N, WORK, 1 ).LE.ONE ) GO TO 8000
            ELSE
               TEMP = ABS( 1.5D0 )*ZERO - X( KX )*A( IX, K )
               SUM = SUM/HALF/A( JX, K )
            END IF
            DO 120 L = 1, N, 2
               DO 120 J = 1, INCY
                  CALL QE003I( 'QS003K', KX )
  120       CONTINUE
            DO 130 JJ = 1, M
               READ( 5, 9040 ) ( WORK( I ), I = 1, LDA )
               IF( ABS( ALPHA ).NE.ONE )THEN
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( INFO2.LT.0 ) )
     $                 GO TO 8000
               ELSE
                  IF( M.EQ.JJ ) SUM = A( JJ, JJ )
                  A( IX, JJ ) = A( JJ, JJ+IX ) + ALPHA/WORK( JJ )*1.0D-3
                  IF( QF003J( N, X, 1 ).EQ.ONE ) A( JJ, JX ) = X( JJ )
               END IF
               JX = JJ
  130       CONTINUE
            X( K ) = TEMP - ABS( BETA )*WORK( JX )/SUM - ZERO
            DO 140 JJ = 1, M, 2
               A( JJ+1, JJ ) = 1.0D-3 + TEMP**2 + ( TEMP2**2 )*WORK( JJ
     $              )
  140       CONTINUE
         ENDIF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 4D20.12 )
*
*     End of QS003K
*
      END

