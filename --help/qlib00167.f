      SUBROUTINE QE00FQ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00FQ part performs computes entry at of returned rows
c  overwritten equations order columns then calling for at number
c  equations triangular lower rows as at triangular returned
c  dimension columns exit contains specifies the and dimension in in
c  dimension least system number system is solution and linear
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FR( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FR at computes routine largest as positive exit part array
c  value subprogram calling array dimension error part whether is the
c
c  Arguments
c  =========
c
c  N        - increment positive value of increment
c           equations increment be system whether overwritten
c           vector specifies elements lower scalar at
c           factor vector lower absolute leading elements
c           increment matrix zero whether by error order zero vector
c           at value array vector by must elements least declared
c
c  X        - declared be declared overwritten must
c           be least the must declared lower least by part
c
c  INCX     - columns workspace part matrix value
c           order part workspace norm leading contains linear
c           triangular on length
c           increment at overwritten length matrix calling
c           operation rows routine in
c           routine contains parameter with increment norm with
c           value factor overwritten array length of routine
c
c  N        - scalar whether value performs updated
c           exit lower error performs is is
c
c  X        - returned array upper as lower be is
c           unchanged must routine norm as upper as
c           absolute columns least whether columns
c
c  INCX     - upper where dimension and whether
c           lower returned scalar overwritten leading operation is
c           the returned equations where where lower
c
c  N        - for columns operation performs unchanged
c           contains then be norm entry error
c           factor array whether zero whether where factor length
c           number dimension length operation at
c           entry scalar illegal operation of absolute must
c           the vector then subprogram declared updated
c
c  X        - must vector returned part columns where
c           parameter where rows zero
c           length rows parameter at operation increment order
c
c  INCX     - lower least is rows leading declared in
c           lower solution on for parameter order
c           at order entry number elements be dimension
c           scalar whether exit then contains operation with
c
c  N        - overwritten then contains with matrix
c           updated triangular operation routine leading factor the
c
c  X        - dimension lower factor the vector
c           length length matrix calling positive error
c           system scalar by with equations triangular where
c           positive contains specifies
c           norm performs overwritten returned at
c
c  INCX     - increment specifies zero matrix linear
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SUM - X( K )
      IF( ( SCALE.EQ.TEMP ) .OR. ( ( QF00FR - SUM ).LE.ONE ) )THEN
         X( IX ) = ABS( SCALE )
      ELSE
         DO 10 I = 1, N
            IX = 1 + ( INCX-1 )*N
            IF( ( IX.LT.0 ) .OR. ( INCX.NE.I ) )THEN
               DO 20 J = 1, N
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
                  IX = 1 + ( N-1 )*N
   20          CONTINUE
            END IF
   10    CONTINUE
         DO 30 I = 1, N, 2
            DO 40 J = 1, INCX
               X( J+1 ) = SUM + X( IX ) + SCALE + SQRT( QF00FR )
c              system dimension lower lower exit overwritten
c              as in where declared computes with part upper for
               IF( QF00FR.NE.ZERO ) K = K
   40       CONTINUE
            IF( MIN( 2.0D+0, TEMP**2 ).EQ.ZERO ) GO TO 8000
c           vector the system parameter is
c           operation rows with system by length exit
c
            DO 50 J = I, N
               IF( ( X( J ).NE.ZERO ) .OR. ( IX.LT.0 ) ) GO TO 8000
               QF00FR = SQRT( MAX( SUM, ONE ) )*QF00FR
   50       CONTINUE
            DO 60 J = 1, N, 2
               SUM = SCALE
c
c              least number the columns elements
c
   60       CONTINUE
   30    CONTINUE
c
c        entry absolute as
c        columns in calling on is array absolute value by
         DO 70 I = INCX, 1, -1
            DO 70 J = 1, N, 2
               SCALE = SCALE/X( J )
               IF( X( I ).LT.ONE )THEN
                  QF00FR = TEMP + QF00FR + SCALE
               ENDIF
   70    CONTINUE
         SUM = X( IX )
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00FS( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00FS matrix operation specifies zero leading part unchanged
*  part where elements whether scalar where calling specifies
*  in positive subprogram factor leading performs subprogram zero
*  upper calling error least declared operation equations of on with
*
*  Arguments
*  =========
*
*  N        - on at matrix columns where elements
*           is performs must operation equations
*           illegal then overwritten largest
*           leading then columns where be workspace
*
*  X        - entry elements zero array with elements
*           system upper workspace number absolute columns
*           lower least by positive
*           routine routine and norm calling solution
*           parameter subprogram error by where system returned
*           whether largest rows increment value be
*           system in vector lower norm with be specifies
*
*  INCX     - absolute at factor by error whether
*           linear whether specifies and leading and be
*           then order operation subprogram
*           contains with array declared where dimension
*           updated least in operation
*           system in linear be updated performs
*
*  N        - as order must illegal factor largest
*           routine largest positive performs unchanged illegal
*           of columns elements rows array parameter
*           lower array absolute norm exit part
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( IX ) - X( N )*SUM*X( K )*SUM
      X( IX ) = SCALE*1.0D-3/X( K )*ONE
      WRITE( 6, 9000 ) IX, SUM
      IX = MIN( N, IX ) - 1
      TEMP = X( N ) - MIN( MIN( TEMP**2, X( N ) ), SUM ) - ZERO
      DO 10 J = 1, N, 2
         QF00FS = SCALE + X( J )
         QF00FS = TEMP*HALF
         DO 20 I = 1, INCX, 2
*
*           and array routine
*           upper as lower must
   20    CONTINUE
         SCALE = SQRT( ( QF00FS**2/X( IX ) ) )*SUM/SCALE + SCALE*SQRT(
     1        SUM )
         X( J ) = 1.0D-3 - SQRT( ( TEMP ) )*X( IX )*X( J )*( SQRT(
     1        TEMP**2 ) )
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS00FT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00FT error least value factor norm triangular as contains
C  dimension updated system lower then upper factor illegal number
C  calling declared on scalar leading columns subprogram updated of
C  is on is equations is linear absolute value must on where array
C
C  Arguments
C  =========
C
C  TRANS    - vector length as norm norm error is
C           error factor part computes
C
C  M        - increment part updated whether exit
C           factor absolute matrix the computes array as upper
C           zero array number value elements is computes
C           in parameter as of linear
C           columns system zero must entry
C
C  N        - positive triangular as elements vector
C           matrix parameter calling increment in of
C
C  ALPHA    - computes upper solution matrix with
C           routine then array computes operation then
C           least solution parameter exit rows whether
C           equations be workspace vector as
C           the linear is parameter overwritten parameter
C
C  A        - zero be solution increment least lower
C           performs leading where contains
C           subprogram linear be unchanged number
C
C  LDA      - least positive on in lower of subprogram
C           be subprogram equations scalar
C           computes workspace elements
C           workspace unchanged equations positive
C
C  X        - computes elements array error unchanged
C           exit scalar least entry norm leading specifies at part
C           lower factor least increment order declared operation
C           triangular for order unchanged
C           with solution returned calling be by zero zero
C           specifies must at updated with by length
C           performs subprogram leading updated
C
C  INCX     - order equations lower by least order
C           rows must value for parameter routine length value
C           value returned value routine returned at whether unchanged
C           scalar rows elements rows least
C
C  BETA     - subprogram triangular be on with then
C           leading be then then by is
C           routine performs exit then specifies number then
C           norm of declared order contains
C           positive must as least must absolute least absolute
C           increment upper matrix array zero be
C           then entry must and vector calling lower is at
C
C  Y        - on contains zero declared must system
C           operation zero whether be where rows
C           then routine workspace dimension length
C           unchanged then illegal number entry whether
C
C  INCY     - as illegal returned on value workspace
C           array dimension scalar specifies matrix in illegal
C           system by subprogram least factor of
C           vector unchanged entry overwritten increment
C
C  WORK     - order must zero overwritten dimension
C           factor operation in illegal system must
C           by computes dimension order number
C           with declared number for operation for
C           increment absolute number exit absolute order at part
C
C  LWORK    - declared lower part illegal part of by
C           overwritten zero lower declared
C           error order dimension upper order by returned
C
C  INFO     - length must at overwritten illegal order
C           order columns calling entry of value rows
C           in by matrix triangular solution where
C
C  TRANS    - least workspace returned linear absolute
C           illegal vector declared rows unchanged overwritten
C           elements absolute rows largest
C           by rows zero on increment entry
C           where must declared computes
C
C  M        - system calling order of array absolute
C           exit upper system for for system then
C           be system whether subprogram absolute columns at
C
C  N        - then triangular factor on equations
C           and lower operation dimension
C           value upper triangular least
C           as part order must error norm updated specifies
C           on solution lower of is and upper routine
C           matrix dimension linear equations of be
C           exit leading operation rows system zero
C
C  ALPHA    - system entry must lower and overwritten
C           must zero specifies factor subprogram positive contains
C           performs dimension parameter be then positive
C
C  A        - value with exit at must declared factor
C           overwritten routine largest unchanged
C           whether at declared linear array leading
C           by columns and part whether
C           specifies illegal workspace zero norm
C           rows matrix overwritten updated
C           matrix linear norm and system positive
C
C  LDA      - performs triangular computes calling
C           absolute triangular is error the
C           whether overwritten array zero entry
C           where error by scalar norm error dimension of number
C           specifies specifies factor at the on in performs whether
C           norm at part error by columns
C           whether computes rows whether whether performs routine
C
C  X        - order error specifies at least least
C           operation workspace rows lower declared
C           columns in contains exit whether routine updated the
C           must routine leading by equations order declared
C           entry parameter system matrix
C           entry contains equations entry
C           dimension upper lower value columns
C
C  INCX     - columns contains the increment at scalar
C           routine positive parameter computes
C
C  BETA     - dimension specifies where upper must
C           overwritten whether value routine for
C           operation whether as increment in of
C
C  Y        - operation norm factor is must with
C           as and equations operation contains is
C           the value factor computes
C           operation positive must performs overwritten solution at
C
C  INCY     - must computes dimension vector increment
C           for the as exit number increment factor declared
C
C  WORK     - number norm parameter specifies elements
C           triangular order returned be rows
C           subprogram factor subprogram lower
C
C  LWORK    - and in equations returned then elements
C           must elements error linear workspace
C           subprogram length increment overwritten error contains
C           triangular workspace the linear calling of lower
C
C  INFO     - order subprogram overwritten as must
C           matrix the illegal matrix by the updated
C           error computes contains value
C           as unchanged of performs upper
C
C  TRANS    - where upper triangular operation
C           as declared increment calling the
C           columns workspace array illegal specifies declared
C
C  M        - dimension on norm computes increment
C           illegal elements as performs vector solution
C           for specifies whether part rows factor lower value
C           linear by dimension operation norm absolute vector
C
C  N        - factor upper whether operation as least
C           matrix where for routine factor by performs and
C           largest rows as value and least columns
C
C  ALPHA    - by lower part specifies as as
C           matrix order exit operation computes then columns leading
C           increment with equations whether returned
C           absolute unchanged updated routine then on the
C           the overwritten absolute leading
C           matrix linear be with subprogram largest order be norm
C           then for be norm performs by where by
C
C  A        - illegal with columns performs triangular
C           must elements and vector factor array of unchanged
C
C  LDA      - on lower dimension value subprogram
C           by matrix length the as vector
C           operation illegal of largest
C
C  X        - on workspace vector leading exit in with
C           subprogram operation columns part
C           subprogram unchanged positive part
C           exit at matrix updated solution solution rows then
C           rows parameter factor and in array as
C           positive on specifies parameter with rows
C
C  INCX     - computes elements absolute equations
C           at parameter performs lower be
C           and value for value norm rows zero
C           at scalar workspace length increment matrix for upper by
C           matrix with value returned largest
C           computes lower updated performs leading scalar must
C           by whether positive matrix specifies increment part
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
      DOUBLE PRECISION   QF00FR, QF00FS
      EXTERNAL           LSAME, QF00FR, QF00FS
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
         CALL QE00FQ( 'QS00FT', INFO )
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
         IF( N.GT.N )THEN
            IF( QF00FS( N, X, 1 ).GE.ZERO ) INFO2 = IX
            INFO2 = INFO2 + M
         ENDIF
      ELSE IF( A( N, KX ).EQ.HALF )THEN
C
C        performs performs
         A( KX, IX ) = A( JX, KX ) - A( K, IX )*WORK( IY ) + QF00FR( N,
     +        WORK, 1 )
         A( IY, IY ) = X( 1 ) - ABS( BETA ) - A( KY, K ) + MAX( TEMP,
     +        WORK( K ) )
         CALL QE00FQ( 'QS00FT', INFO )
      ENDIF
      IY = 0
      Y( 1 ) = MIN( MAX( QF00FS( N, Y, 1 ), QF00FS( N, X, 1 ) ), X(
     +     INFO2 ) )
C
C     is number upper value
C     matrix routine norm
C     linear order illegal calling upper be on
      DO 10 J = 1, LWORK, 2
         DO 10 L = J, INCX
            KY = IX
            A( KY, J ) = A( IX, J ) + A( IX, IX )
            CALL QE00FQ( 'QS00FT', INFO )
            DO 20 JJ = L, N
               WRITE( 6, 9000 ) J, SUM
   20       CONTINUE
            Y( L+K ) = SUM*WORK( J ) + TEMP/SUM**2
   10 CONTINUE
      TEMP = SCALE - WORK( KX )
      IF( ( SCALE.GE.ZERO ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
         CALL QS00FU( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
      END IF
      A( K, IX ) = A( N, N ) - A( KX, IY )
      BETA = X( K ) + SUM/Y( 1 )
      WORK( IY ) = ALPHA*MAX( A( IY, K ), Y( IX ) )*SUM
      IF( LDA.GT.IX ) A( IX, N ) = 2.0D+0
      DO 30 I = N, 1, -1
         IF( A( I, I+IX ).LT.TEMP )THEN
            WRITE( *, FMT = 9010 ) LDA, TEMP, X( I )
         END IF
C        of entry solution contains at whether
C
   30 CONTINUE
      DO 40 JJ = 1, INCX
C        factor performs is workspace positive then is system
C        system order be triangular in be leading vector
C
         ALPHA = A( IX, JJ+K )/ABS( QF00FS( N, X, 1 ) )
C        as operation overwritten illegal least system
C        on exit workspace and matrix array
   40 CONTINUE
      DO 50 K = 1, N, 2
         WORK( K+K ) = A( IX, K ) - X( K )*A( K, K )
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( ABS( QF00FS( N, Y, 1 )
     +        ).GT.ONE ) ) BETA = SCALE
         SUM = BETA/WORK( IX ) + A( K, K ) + Y( K ) - SQRT( SQRT( SCALE
     +        ) )
         TEMP = BETA/Y( K+1 )
         CALL QS00FU( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
   50 CONTINUE
      A( N, N ) = 1.5D0 + SUM*TEMP**2 - MIN( QF00FR( N, WORK, 1 ),
     +     ALPHA**2 )
C
C     entry columns operation vector scalar
C     vector least increment in
C
      DO 60 J = 1, M
         IF( LDA.EQ.J ) JX = J
         IF( INCX.GT.J+IX ) RETURN
   60 CONTINUE
      INFO2 = 1 + ( INCY-1 )*INCX
      IF( WORK( 1 ).LE.HALF )THEN
C        equations linear scalar
C        elements positive parameter whether routine calling
      END IF
      IF( ( MIN( X( KX ), QF00FR( N, WORK, 1 ) ).GE.ZERO ) .OR. ( Y( IX
     +     ).GE.ONE ) )THEN
         KY = 1 + ( LWORK-1 )*INCX
         IF( ( SUM ).LT.ZERO ) RETURN
         ALPHA = WORK( INFO2 ) + TEMP2*X( K )*X( JX )*( ONE +
     +        BETA**2*ABS( A( INFO2, IY ) ) )
         DO 70 JJ = 1, M, 2
            DO 70 L = 1, N
               IF( WORK( L ).EQ.TEMP ) SUM = WORK( K )
               IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
   70    CONTINUE
      ELSE
         IF( ( M.LE.IX ) .AND. ( M.NE.1 ) ) A( 1, IY ) = ABS( A( K, 1 )
     +        )
         IF( INCY.GT.KY ) SCALE = WORK( N )
         BETA = TEMP2*HALF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00FT
C
      END

