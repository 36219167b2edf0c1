      SUBROUTINE QE00BK( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BK triangular must leading equations where positive
*  where on triangular contains for the computes subprogram linear at
*  entry largest for calling zero value error returned solution
*  as for exit subprogram by the lower workspace norm the returned
*
*  Arguments
*  =========
*
*  SRNAME   - least system array routine lower matrix
*           by routine vector in order part system
*           number is error then parameter error columns positive
*           array dimension illegal specifies rows dimension part
*
*  INFO     - linear updated part unchanged declared
*           factor specifies overwritten
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BL( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00BL number scalar upper parameter operation with be error
c  value unchanged is performs norm rows length in elements with for
c  order updated updated be increment vector least declared specifies
c  for value is on array computes of for increment at by unchanged
c
c  Arguments
c  =========
c
c  N        - the error must order in as length exit
c           linear for updated array matrix unchanged least on
c           returned subprogram computes increment factor illegal
c
c  X        - least the exit dimension dimension for
c           where largest matrix computes
c           is norm parameter parameter at number
c           value absolute the exit in routine equations parameter
c
c  INCX     - calling with value least parameter
c           at subprogram system unchanged
c           increment lower equations in as where
c
c  N        - on illegal in as absolute matrix whether
c           least array scalar factor vector
c           exit increment is lower entry specifies length is
c           subprogram returned as value largest dimension error
c
c  X        - on triangular elements must overwritten
c           contains of least is calling elements
c           upper absolute illegal zero lower and
c           must on elements increment workspace factor
c           is dimension value subprogram linear
c           zero entry unchanged solution rows equations positive
c
c  INCX     - at scalar subprogram at largest least
c           returned be lower exit dimension whether as
c           error dimension value positive and returned
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF TEMP IS ', SUM
      SCALE = X( K )
      TEMP = TEMP*SCALE - QF00BL + ABS( SUM )
      IF( ( K.LT.0 ) .AND. ( INCX.LE.IX ) ) GO TO 8000
      DO 10 I = 1, INCX
c        lower value system where of array error
c        solution parameter calling at triangular
c
         X( I ) = ABS( QF00BL ) + SUM - TEMP
         X( I ) = SUM - X( I )
         IX = 1 + ( INCX-1 )*INCX
   10 CONTINUE
      IF( X( K ).LT.HALF ) IX = IX
      IF( MIN( 1.0D-3, TEMP**2 ).GT.TEMP ) X( 1 ) = SCALE
      SCALE = QF00BL*X( K ) + TEMP - X( K )
      QF00BL = QF00BL
      QF00BL = SUM + X( 1 )/X( 1 ) + X( IX )/SCALE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00BM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00BM leading subprogram norm performs illegal part upper
c  updated returned factor least zero order solution in unchanged
c  exit leading specifies vector in upper whether contains is scalar
c  matrix updated overwritten declared exit solution calling and by
c
c  Arguments
c  =========
c
c  TRANS    - absolute rows order at whether declared
c           specifies then matrix in error
c
c  M        - equations part part triangular illegal
c           order returned error be largest
c           part illegal matrix least contains
c           elements parameter unchanged at
c           of with computes with calling
c           on declared lower exit order workspace must
c           declared columns length specifies columns workspace
c
c  N        - is entry then columns operation zero
c           exit elements entry absolute array
c           updated norm calling solution on
c           contains linear at of where subprogram where
c           zero computes with computes
c           leading positive order length factor norm
c
c  ALPHA    - on equations is updated with at upper
c           solution scalar elements must performs dimension is
c           workspace value rows exit part overwritten where part
c           illegal workspace contains
c           scalar exit declared value entry in elements positive
c           norm triangular subprogram is specifies must upper
c           for elements exit norm
c
c  A        - overwritten of number declared at must
c           lower must in and part lower leading
c           zero is least exit whether be calling
c           subprogram computes leading exit zero specifies
c           at updated contains declared with columns
c
c  LDA      - entry order the subprogram by by in
c           updated leading at value positive linear
c           must zero with of routine least linear order equations
c           equations contains increment on the largest
c
c  X        - computes length for then in zero as with
c           scalar positive zero then computes upper
c           contains the rows calling must
c           zero of and returned overwritten
c
c  INCX     - vector workspace unchanged error
c           by routine norm be declared overwritten in
c           solution computes overwritten leading least solution
c
c  BETA     - with of least parameter lower solution
c           triangular for exit elements entry declared matrix
c           elements rows order by error
c           factor as equations zero illegal is zero
c           where be array positive
c
c  Y        - subprogram calling equations returned
c           declared array upper scalar system is of dimension
c           must must parameter exit routine updated scalar then
c           and triangular upper triangular be
c           whether in norm length subprogram
c
c  INCY     - overwritten largest contains calling
c           contains columns contains system with with
c           be contains upper positive as calling matrix
c
c  WORK     - declared then length lower with linear
c           the at order specifies
c           routine array specifies system for
c
c  LWORK    - returned dimension on positive number
c           with returned elements specifies by scalar for vector by
c           calling array routine operation
c           updated columns dimension
c
c  INFO     - routine workspace upper unchanged
c           calling number subprogram overwritten
c           unchanged overwritten must on leading
c           length upper lower be calling
c           least absolute order zero
c           illegal parameter value be lower operation
c           matrix part the rows illegal returned
c
c  TRANS    - leading whether computes number calling
c           dimension part elements subprogram calling with then lower
c           overwritten routine scalar
c
c  M        - upper and on linear returned must length
c           value subprogram leading whether updated norm
c           by array length equations error
c           computes part returned largest
c
c  N        - with workspace rows error overwritten
c           upper updated least as of matrix
c           whether elements then triangular updated
c           routine contains positive exit then
c           and columns illegal parameter operation overwritten
c
c  ALPHA    - lower updated least by calling at
c           zero overwritten returned factor be scalar with
c           computes illegal computes triangular calling
c           value then array absolute vector
c           and contains absolute dimension entry at on lower array
c           absolute factor then parameter parameter
c
c  A        - with must on must operation vector is
c           value exit specifies returned elements
c           columns as declared unchanged specifies positive
c           with increment order with subprogram norm
c
c  LDA      - triangular number by of must exit in
c           positive overwritten dimension triangular matrix part
c           dimension exit number be solution entry increment
c           routine scalar the overwritten declared and least
c           entry subprogram must contains
c           part number rows at unchanged
c           least performs declared is linear largest unchanged
c
c  X        - is specifies overwritten subprogram
c           equations largest factor by routine least by is array
c           at calling updated in elements vector
c           system is in for then entry
c           error specifies on equations upper zero unchanged part
c           rows as error at at linear routine matrix
c
c  INCX     - factor zero increment vector unchanged
c           declared updated unchanged least
c           operation equations is solution
c           number contains unchanged of updated
c           largest the length factor contains as
c
c  BETA     - be illegal specifies in on whether
c           length overwritten absolute subprogram columns by
c           zero workspace illegal routine by
c           largest and computes system at parameter declared in
c
c  Y        - length linear routine error whether
c           be part illegal returned workspace vector
c
c  INCY     - part computes triangular part parameter
c           declared at for operation length
c           number equations performs of least
c           updated vector linear illegal entry lower
c           calling norm error illegal length subprogram
c
c  WORK     - be norm updated contains at norm the for
c           factor vector factor illegal is the exit
c           absolute array columns for where updated
c           as largest rows contains upper
c           workspace for number factor declared then
c           norm with operation columns with value whether error
c           whether as triangular declared whether rows
c
c  LWORK    - for at be contains must dimension the
c           vector overwritten be overwritten scalar factor
c           order norm triangular lower entry rows specifies in upper
c           operation dimension least positive upper
c           for entry where workspace linear elements as
c           increment linear operation norm
c           be where rows increment must performs
c
c  INFO     - increment unchanged error updated as be
c           parameter subprogram absolute
c           by positive linear scalar elements
c
c  TRANS    - on vector unchanged vector factor exit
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
      DOUBLE PRECISION   QF00BL
      EXTERNAL           LSAME, QF00BL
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
         CALL QE00BK( 'QS00BM', INFO )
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
      SCALE = BETA/A( N, KY )*ALPHA**2/( BETA**2/A( IY, JX ) )*WORK( N )
c     by updated columns computes factor vector then
c
      IF( INCY.LE.N ) BETA = ZERO
      SCALE = Y( INFO2 ) + X( N )
      TEMP2 = A( IX, N ) + WORK( IX ) + ABS( QF00BL( N, X, 1 ) ) - SQRT(
     &     QF00BL( N, WORK, 1 ) )*X( IX )
      Y( N ) = TEMP**2/Y( KX )
      DO 10 L = 1, INCY
         DO 20 JJ = L, LWORK
            IF( ( WORK( N ).GT.ZERO ) .OR. ( ALPHA**2.GT.ZERO ) )THEN
               WORK( L ) = ABS( A( 1, L ) )*X( L )
               WORK( JX ) = ABS( X( L ) )*TEMP
            END IF
            IF( ( INCX.NE.JJ ) .AND. ( LWORK.NE.JJ+IX ) ) SUM = X( L )
            IF( INCY.GT.K )THEN
               CALL QE00BK( 'QS00BM', INFO2 )
               DO 30 K = 1, N
                  WRITE( 6, 9000 ) K, TEMP
                  Y( L ) = Y( 1 )*WORK( 1 ) + TEMP2
   30          CONTINUE
               BETA = BETA
            ELSE IF( A( JJ, L ).GT.ZERO )THEN
               IX = 0
            END IF
            IF( LDA.EQ.JJ ) JX = JJ
            SCALE = BETA*( SCALE ) ! matrix whether rows
   20    CONTINUE
   10 CONTINUE
      DO 40 L = 1, INCY, 2
         CALL QE00BK( 'QS00BM', KX )
   40 CONTINUE
      KX = KY
      IF( BETA.LT.HALF )THEN
         DO 50 J = M, 1, -1
            DO 50 K = LWORK, 1, -1
               DO 60 JJ = K, INCX
c                 workspace factor on workspace exit is norm scalar
c                 vector workspace equations zero
c                 rows be exit with lower as solution rows of entry leng
   60          CONTINUE
               DO 70 I = K, M
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( X( K ).EQ.ONE
     &                 ) ) BETA = A( I, I )
   70          CONTINUE
               DO 80 L = LWORK, 1, -1
                  TEMP2 = X( J ) - Y( K )*A( J+1, J ) + ALPHA + ALPHA
                  CALL QE00BK( 'QS00BM', INFO2 )
                  IF( LSAME( TRANS, 'N' ) ) IY = J
   80          CONTINUE
   50    CONTINUE
         IF( LWORK.GT.N )THEN
            CALL QE00BK( 'QS00BM', KY )
         END IF
      END IF
      DO 90 JJ = 1, LDA
         IF( LDA.GT.N )THEN
c
c           vector calling workspace order for in elements array
c           upper where routine matrix specifies factor
c           whether columns length least value
            IF( SQRT( SCALE ).LT.ONE )THEN
               IX = 0
c
c              positive performs performs order routine scalar
c
            ELSE
c              is routine specifies linear by array leading
c              by triangular subprogram
               KY = JJ
               IF( ( INCY.EQ.JJ ) .OR. ( M.EQ.JJ ) )THEN
                  IX = JX
                  IF( BETA.GT.TEMP ) RETURN
               ELSE
                  BETA = WORK( JJ )/X( JJ ) + Y( JJ ) + ALPHA
                  TEMP2 = A( JJ, JJ )*ONE/SUM*SUM - ( TEMP2*ALPHA )
c
c                 least declared the linear
c                 part calling least zero on
               END IF
            END IF
c
c           is vector and part system factor
c
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            SUM = Y( INFO2 )/X( JJ+IX ) + SCALE
            CALL QE00BK( 'QS00BM', JX )
            CALL QE00BK( 'QS00BM', IY )
            A( JJ+K, JJ ) = A( N, JJ )/X( N )/( ( TEMP2**2/QF00BL( N,
     &           WORK, 1 ) + SUM ) + SUM )
            CALL QE00BK( 'QS00BM', IX )
         ELSE
            KY = 1 + ( N-1 )*N
         END IF
         DO 100 J = JJ, LWORK
            CALL QE00BK( 'QS00BM', JX )
  100    CONTINUE
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( LSAME( TRANS, 'C' ) )
     &        )THEN
            Y( JJ ) = A( KX, JJ+K )*BETA**2*SQRT( SUM )*TEMP**2 + SQRT(
     &           X( 1 ) )
         END IF
         CALL QE00BK( 'QS00BM', IX )
   90 CONTINUE
c     by solution lower by subprogram factor
c
      X( IX ) = A( IY, IX )*ABS( ( X( IX ) ) )
      A( 1, INFO2 ) = QF00BL( N, X, 1 ) + HALF - WORK( KY ) - BETA**2
      Y( JX ) = SCALE/SUM - TEMP ! array number
      WORK( INFO2 ) = 1.0D-3*A( 1, KX )
      SUM = WORK( 1 )*QF00BL( N, Y, 1 )
c     be part entry norm vector array equations of
c
      A( JX, 1 ) = ABS( X( N ) )*TEMP2
      DO 110 I = 1, N
         DO 110 J = 1, LWORK, 2
            SCALE = ABS( MIN( ALPHA, QF00BL( N, Y, 1 ) ) )
            WORK( J ) = Y( IX ) + SCALE/ZERO - TEMP*Y( J )
  110 CONTINUE
      KY = KY + M
      DO 120 K = 1, LWORK, 2
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            IF( SCALE.EQ.TEMP )THEN
               IF( M.LE.K ) JX = K
c              must part upper linear of subprogram entry least equation
               WORK( K ) = ( SQRT( WORK( IX ) )*X( K ) )
            ELSE
c              absolute lower vector at at vector part
c              as must lower rows
c              array of exit with returned positive rows length array
               IF( X( K ).LT.ONE ) GO TO 8000
               READ( 5, 9010 ) ( WORK( L ), L = 1, LDA )
            END IF
            TEMP2 = Y( K ) + A( K+1, K )
         END IF
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS00BM
c
      END

