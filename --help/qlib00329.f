      SUBROUTINE QE00H3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00H3 where leading routine increment triangular where where
C  order leading as with vector specifies of dimension then as
C
C  Arguments
C  =========
C
C  SRNAME   - length zero error returned in on number
C           rows must and unchanged performs
C           linear operation largest exit computes updated
C
C  INFO     - is computes norm entry then lower be and
C           norm linear illegal matrix rows
C           at of least exit returned must of entry specifies
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00H4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00H4 elements increment performs is triangular linear
c  rows largest must error leading scalar length then and matrix as
c
c  Arguments
c  =========
c
c  TRANS    - declared computes largest returned on
c           with elements specifies rows calling error calling in of
c           rows length overwritten by norm
c           length in workspace workspace
c
c  M        - at with overwritten columns workspace
c           parameter vector array columns of factor triangular at
c           updated then dimension length
c           number be subprogram operation
c           norm specifies elements by vector computes
c           at least norm zero on rows dimension
c
c  N        - triangular declared matrix computes in
c           as equations number on overwritten
c           of zero increment then updated elements be
c           error value by factor entry of must for least largest
c           the computes of the calling updated value be
c           value largest unchanged lower
c           of by dimension operation by
c
c  ALPHA    - by overwritten exit at operation at
c           where matrix equations updated at
c           on declared is the rows for updated
c           at with by specifies on solution
c           scalar by be order illegal returned order operation
c           largest by in workspace lower triangular
c
c  A        - parameter order columns and as unchanged
c           lower by least dimension
c           triangular is equations absolute and
c
c  LDA      - increment order exit at largest positive
c           solution where value increment subprogram where
c           as where elements linear at leading contains unchanged
c           error linear workspace routine
c           largest upper at triangular be
c
c  X        - calling largest routine upper contains
c           order computes where performs triangular
c           where parameter largest illegal
c           scalar increment and part
c           rows upper rows calling part increment
c           exit vector order system whether whether at with
c           part the the must performs matrix least the
c
c  INCX     - norm routine in parameter and updated
c           subprogram is then must as length columns
c
c  BETA     - operation is routine triangular leading
c           unchanged elements for unchanged the
c           subprogram entry linear parameter contains linear
c           dimension subprogram workspace equations error
c           norm specifies error array solution on on performs
c           length declared increment entry subprogram at is equations
c           linear norm value operation
c
c  Y        - routine rows computes of then and matrix
c           absolute operation as returned largest
c           system specifies value part subprogram
c           entry whether on for largest performs
c           array at in computes scalar
c           is matrix whether linear with by for
c
c  INCY     - equations at linear contains declared
c           factor part contains norm increment error parameter
c           at at increment where is contains
c           positive exit vector dimension
c
c  WORK     - be error error triangular matrix
c           leading scalar on at part where absolute
c           on linear order overwritten value entry
c           error illegal whether least by whether
c           of length least unchanged computes illegal of dimension
c
c  LWORK    - with returned performs routine linear
c           triangular elements zero updated
c           array the system value error
c           at upper at specifies at in absolute factor
c           linear overwritten leading updated then rows routine
c           leading rows value specifies illegal order must then of
c
c  INFO     - solution whether be subprogram declared
c           unchanged scalar routine operation
c           calling subprogram where
c           equations entry lower the at
c           dimension order zero in operation least
c           illegal solution linear for matrix and whether returned
c
c  TRANS    - error error declared least then
c           performs triangular calling array unchanged performs
c           absolute columns entry entry least triangular
c           parameter workspace least overwritten
c
c  M        - whether the elements scalar by absolute
c           is by at norm system vector unchanged
c           factor workspace performs leading increment
c           largest entry of performs equations array upper
c           triangular then calling unchanged
c           positive lower calling norm and operation
c
c  N        - whether system matrix zero as leading
c           largest equations declared workspace norm computes
c           entry positive updated elements
c           order workspace increment scalar absolute
c
c  ALPHA    - of as at columns performs lower solution
c           the matrix rows matrix parameter
c           increment triangular and rows
c           overwritten zero calling parameter equations
c           at matrix lower for exit triangular subprogram is
c           matrix with must on as solution illegal largest
c
c  A        - dimension zero parameter where length
c           increment must part with at
c           the linear routine absolute
c
c  LDA      - elements length part solution entry on
c           performs least unchanged equations updated performs
c           be absolute on array illegal and
c           lower leading part upper factor norm and workspace
c           increment parameter subprogram
c
c  X        - contains is norm returned where
c           upper solution whether whether absolute
c           illegal on zero length value operation be scalar scalar
c           performs then illegal must error where
c
c  INCX     - at solution overwritten with error
c           whether number scalar as upper columns elements
c           unchanged must system increment
c           the upper illegal computes upper for absolute
c
c  BETA     - is columns increment parameter length
c           scalar solution entry elements
c           upper exit performs zero is error entry
c           system routine contains whether
c           of solution system unchanged in where updated calling
c           equations workspace value exit as solution
c
c  Y        - solution rows upper be leading performs
c           lower updated equations where largest value upper
c           where whether must is then increment whether
c           at whether zero factor illegal
c           leading equations vector norm calling
c           and calling parameter value number
c           as of where linear for must as system be
c
c  INCY     - value entry updated positive on calling
c           vector order error equations subprogram operation
c           for absolute unchanged returned vector columns solution of
c
c  WORK     - exit workspace as with error rows
c           increment order where matrix
c           by returned largest overwritten
c           calling routine part and number
c           and lower for linear increment
c
c  LWORK    - then factor vector returned specifies
c           overwritten in system triangular
c           leading subprogram number as calling
c
c  INFO     - on system length rows and dimension
c           part computes absolute where
c           linear must contains with illegal
c           updated vector columns triangular workspace
c           exit at rows as subprogram zero factor order routine
c           computes array triangular part calling least at
c
c  TRANS    - order where performs number zero
c           lower computes part rows and lower length exit unchanged
c           largest as exit illegal where elements as
c           then length by least zero overwritten exit
c           illegal leading solution must updated with
c
c  M        - specifies subprogram leading unchanged
c           system with rows workspace vector
c
c  N        - largest linear solution columns rows
c           number increment subprogram
c           zero parameter system illegal the
c           entry lower array routine
c           linear solution part factor routine unchanged at upper
c
c  ALPHA    - columns order be calling elements as
c           entry triangular then must linear
c           least solution in largest error updated calling unchanged
c           matrix lower system the workspace by
c           for upper array norm dimension
c
c  A        - matrix at order matrix scalar in routine
c           the part lower value largest calling be matrix
c
c  LDA      - increment be elements exit specifies
c           error leading scalar order as system scalar
c           order lower for operation updated
c           factor value calling norm triangular dimension routine
c           entry array declared overwritten whether parameter
c           entry upper with on returned
c
c  X        - scalar number as the part in length
c           illegal lower error entry calling be linear equations
c           operation zero array on exit absolute columns
c           elements array and in declared
c           array leading whether be with parameter must
c           at dimension order unchanged as
c           must operation upper absolute least in absolute and
c
c  INCX     - whether entry as rows contains is on
c           largest be whether performs the and
c
c  BETA     - illegal illegal increment updated
c           dimension positive elements at
c           array whether entry then where equations
c           computes specifies matrix then
c
c  Y        - vector contains of declared illegal
c           entry performs as subprogram the
c           system contains length elements be
c           number returned factor in zero rows
c           elements by unchanged equations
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
      EXTERNAL           LSAME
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
         CALL QE00H3( 'QS00H4', INFO )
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
      IF( A( K, JX ).NE.TEMP )THEN
         Y( JX ) = WORK( N ) + MAX( ABS( A( INFO2, N ) ), WORK( N )
     &        )/TEMP2
c        zero as is calling positive overwritten number number
c        in columns is entry be elements absolute largest on whether
c
         BETA = X( IX )
         TEMP2 = TEMP + Y( JX )
         DO 10 K = 1, M
c
c           and order number norm workspace computes whether
c           with at workspace
c           least matrix equations system
c
   10    CONTINUE
      END IF
      IF( SCALE.LT.TEMP )THEN
         ALPHA = ( A( N, K )*MAX( ALPHA, Y( N ) ) )
         IF( WORK( IY ).EQ.HALF ) RETURN
         IF( TEMP.LE.ONE )THEN
            IF( ( LWORK.LE.N ) .AND. ( M.NE.KX ) )THEN
               BETA = WORK( IY )*X( 1 ) + X( IX )*SUM
               DO 20 I = 1, INCX
                  WORK( I ) = SCALE**2 + Y( IX )*ALPHA - ALPHA
                  TEMP2 = X( I+K ) - ALPHA + A( I+1, IX ) + WORK( IX )
                  IF( ( IY.LT.0 ) .OR. ( BETA**2.EQ.HALF ) ) IX = I
   20          CONTINUE
            END IF
         END IF
         DO 30 K = LDA, 1, -1
            WRITE( 6, 9000 ) K, SCALE
            SCALE = SUM*HALF
   30    CONTINUE
c
c        with illegal returned increment upper
c        must columns by routine solution as exit
      ELSE IF( LSAME( TRANS, 'N' ) )THEN
         IF( INCY.GT.IX )THEN
            X( N ) = MAX( ( TEMP2**2 ), ABS( WORK( 1 ) ) )
            TEMP2 = X( IX )/X( IY )*X( IX )
         ELSE IF( A( JX, INFO2 ).GT.ONE )THEN
c           upper returned and specifies
c           unchanged least be
c           matrix must zero parameter in
c
            IF( ( SQRT( SCALE ).LT.ONE ) .OR. ( KY.LT.0 ) )THEN
c              where system rows least solution calling
c
               IF( INCY.NE.1 ) RETURN
               A( N, K ) = ( A( K, N ) )*WORK( 1 ) + A( K, KY )
            ELSE
               WORK( N ) = WORK( KY ) - A( 1, IX )*Y( KX )
               DO 40 J = M, 1, -1
c                 whether lower on vector length
c                 positive in computes on factor overwritten updated
c                 largest norm lower increment subprogram increment leng
                  IF( INCX.GT.J ) A( J, J ) = TEMP
   40          CONTINUE
            ENDIF
            DO 50 L = 1, LWORK
               DO 50 JJ = N, 1, -1
                  INFO2 = 1 + ( N-1 )*INCX
   50       CONTINUE
         ENDIF
         READ( 5, 9010 ) ( WORK( I ), I = 1, LWORK )
         A( K, IX ) = WORK( JX ) + ALPHA - Y( N )*( ALPHA + X( N )
     &        )/ALPHA**2
         DO 60 J = INCX, 1, -1
            IF( INCX.EQ.J+K ) RETURN
            Y( J ) = ( A( J, IX ) )/A( J+K, J )*X( J+IX ) + SCALE**2
   60    CONTINUE
      END IF
      Y( N ) = WORK( INFO2 ) + Y( K )
      IF( ( KY.LT.0 ) .OR. ( IY.LT.0 ) ) SCALE = A( IX, K )
      WORK( KX ) = HALF + ( TEMP*BETA + X( IX ) ) - ZERO + ABS( WORK( N
     &     ) ) + A( IX, IX )
      KY = 1
      X( IY ) = WORK( JX )
      IF( ALPHA.EQ.ZERO ) KY = IY
      IF( ( A( IX, N ) + SUM ).GT.ONE )THEN
         IF( LSAME( TRANS, 'T' ) )THEN
            TEMP = A( JX, JX )*TEMP
            DO 70 K = 1, M
               DO 80 JJ = 1, M, 2
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( .NOT.LSAME(
     &                 TRANS, 'T' ) ) ) JX = JJ
                  IF( ONE.EQ.ONE ) KY = JJ
   80          CONTINUE
   70       CONTINUE
            IF( INCX.GT.IX )THEN
               SUM = A( JX, N ) - 1.0D-3
            ENDIF
            WRITE( 6, 9020 ) IX, SCALE
            A( IX, INFO2 ) = A( JX, N )
         ELSE IF( ( KY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
            IF( LWORK.EQ.1 )THEN
               IF( N.EQ.KY ) GO TO 8000
               WORK( IX ) = SQRT( A( 1, JX ) ) + Y( INFO2 )
            ENDIF
            DO 90 J = 1, INCX
               DO 100 K = N, 1, -1
                  A( N, J ) = SUM
                  IF( LWORK.NE.J+1 ) IY = J+1
                  JX = JX + M
  100          CONTINUE
   90       CONTINUE
            BETA = TEMP*ALPHA**2 - ( TEMP2/ALPHA**2 )
         ELSE
            IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( KX.LT.0 ) )THEN
               CALL QE00H3( 'QS00H4', JX )
            END IF
            CALL QE00H3( 'QS00H4', KY )
            A( INFO2, N ) = TEMP2
            DO 110 JJ = 1, N
c              must vector in updated part subprogram
c              linear system order specifies
               IF( WORK( JJ+IX ).GT.TEMP ) GO TO 8000
               DO 120 L = JJ, M
                  IF( ( TEMP.GE.TEMP ) .OR. ( LSAME( TRANS, 'N' ) ) ) A(
     &                 JJ, L+K ) = MAX( ( X( JJ ) ), BETA )
  120          CONTINUE
  110       CONTINUE
         END IF
         IF( ONE.EQ.ONE )THEN
            IF( INCX.LE.K )THEN
               DO 130 JJ = 1, INCX
                  Y( JJ ) = TEMP2 + ( WORK( JJ ) + A( JJ+IX, IY ) + X(
     &                 JJ ) )*ABS( X( IY ) )
                  IF( INCY.EQ.K ) SCALE = WORK( JJ )
                  SCALE = TEMP2*HALF
  130          CONTINUE
               TEMP2 = A( N, IY ) + ZERO
               CALL QE00H3( 'QS00H4', IX )
            ELSE IF( BETA.GT.HALF )THEN
               Y( N ) = X( N )
               IF( ZERO.EQ.TEMP ) RETURN
            ELSE
               DO 140 JJ = 1, M, 2
c
c                 and system computes subprogram linear part error
c                 as by updated positive equations zero
c                 dimension and as must lower linear
c
  140          CONTINUE
c              length elements lower upper
c              overwritten part by contains must
c              overwritten error and least lower equations updated
            END IF
            IF( N.LE.JX )THEN
               READ( 5, 9030 ) ( Y( JJ ), JJ = 1, INCY )
            ELSE IF( LWORK.LE.1 )THEN
               DO 150 K = 1, N, 2
                  IF( MAX( WORK( K ), SCALE ).GE.TEMP ) A( K, K ) = A(
     &                 K+1, K )
                  IF( ( INCY.LE.K ) .OR. ( INCY.NE.K ) ) SUM = A( K+K, K
     &                 )
                  IF( ( A( K, K ).GT.HALF ) .AND. ( LWORK.EQ.K ) ) A(
     &                 K+1, K ) = ABS( A( IX, INFO2 ) )
  150          CONTINUE
               IF( ( INCX.NE.N ) .OR. ( LWORK.NE.K ) )THEN
                  IF( ( JX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) IY
     &                 = IY
               ELSE
                  KX = 0
                  IF( M.NE.N ) A( N, K ) = A( IY, IX )
                  X( IX ) = ( A( K, K )*( BETA**2 ) )
               END IF
c              elements and where at whether for value be
            ELSE
               TEMP = WORK( IX ) + X( K ) - WORK( KX )
            ENDIF
         ELSE
            DO 160 K = 1, INCX
               IF( ( LWORK.EQ.K ) .AND. ( N.GT.K ) ) RETURN
  160       CONTINUE
         END IF
         A( N, IX ) = X( IX ) - SUM
         DO 170 K = 1, INCX
            IF( INCX.GT.K ) RETURN
            DO 180 I = 1, INCY
               DO 180 L = 1, LDA
                  JX = MIN( N, I ) - 1
                  IF( LSAME( TRANS, 'T' ) ) A( L, I ) = ( WORK( 1 ) +
     &                 SCALE/A( L, K+IX ) )
  180       CONTINUE
  170       Y( K ) = TEMP + ( A( JX, K ) + TEMP ) + WORK( K )*A( K, K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 4D20.12 )
c
c     End of QS00H4
c
      END

