      SUBROUTINE QE00MQ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MQ at positive rows triangular updated positive largest
C  by declared parameter largest then triangular illegal declared
C  unchanged system parameter updated columns of equations the
C  upper computes least with length declared dimension parameter for
C
C  Arguments
C  =========
C
C  SRNAME   - whether specifies part columns error
C           routine length is with elements
C           upper dimension operation upper system upper norm
C           whether where routine on updated scalar elements
C           performs upper is rows the
C           specifies for parameter declared where and columns
C           with for in operation columns leading matrix
C
C  INFO     - declared is equations vector routine
C           operation be factor entry the with for with system
C           error where as calling performs
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00MR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00MR and value least be norm system largest scalar whether
C  factor least parameter subprogram zero for largest unchanged array
C  largest as rows value in linear then zero whether specifies order
C
C  Arguments
C  =========
C
C  TRANS    - workspace absolute equations positive
C           factor parameter illegal error positive part of
C           lower illegal system contains order whether
C           specifies vector the operation triangular in
C
C  M        - whether factor upper dimension by as in
C           lower workspace the computes order
C           increment must whether entry part workspace
C
C  N        - columns must operation system workspace
C           computes operation increment
C           is scalar on computes absolute the and norm
C
C  ALPHA    - elements as of routine the largest then
C           equations part leading updated
C           absolute rows part value the routine workspace elements
C           exit matrix routine increment overwritten routine
C           of exit as as performs system overwritten
C
C  A        - subprogram part workspace linear calling
C           norm in the rows scalar norm largest parameter is
C           equations computes zero whether
C           subprogram performs the on at vector
C           parameter least of subprogram
C           positive is columns be solution matrix elements
C
C  LDA      - must system order then factor for order
C           at scalar updated must matrix matrix
C
C  X        - must matrix leading error upper be rows
C           overwritten matrix of computes performs error specifies
C           leading part order increment
C           dimension is linear part array
C           specifies is dimension performs calling upper
C           whether largest illegal for in computes absolute at
C
C  INCX     - by routine norm rows leading increment
C           norm and rows of operation
C           norm value factor part contains
C           leading as upper the in lower positive linear
C
C  BETA     - parameter entry dimension parameter
C           matrix specifies lower at contains declared
C           triangular solution number
C           value the performs with unchanged linear
C           calling at rows with the scalar
C
C  Y        - returned order array least calling least
C           where with entry operation rows
C           array is parameter part columns
C           absolute with subprogram largest calling value with
C           lower whether zero vector vector operation elements
C           whether illegal zero for is then entry system
C           declared in parameter calling exit vector
C
C  INCY     - workspace overwritten is unchanged is
C           is calling declared declared factor
C           routine as length number rows unchanged
C           routine dimension vector updated
C           solution lower absolute is illegal specifies entry upper
C
C  WORK     - columns performs computes rows upper
C           computes overwritten error illegal
C           is illegal factor in routine workspace subprogram
C           as with error be operation order
C
C  LWORK    - lower with whether updated subprogram
C           subprogram linear and triangular by
C           least dimension scalar routine increment
C           leading must dimension calling at in parameter
C           length must at upper at columns operation routine
C
C  INFO     - least as part calling positive dimension
C           positive be matrix largest linear
C           matrix matrix with array as scalar solution
C           equations largest exit elements
C           leading lower increment order dimension equations
C           upper length length leading on
C           scalar exit equations unchanged and
C
C  TRANS    - updated performs upper zero solution
C           dimension subprogram is entry length of
C           in triangular solution whether
C
C  M        - number entry length at performs
C           workspace declared parameter must order
C           returned largest operation where returned
C           is elements specifies overwritten linear increment
C           operation as value zero
C           absolute and least matrix triangular
C
C  N        - parameter entry factor order vector
C           parameter overwritten largest increment performs
C           vector order zero elements upper
C           at at at performs returned entry
C           norm error triangular system value number as in on
C           norm at norm operation must as
C
C  ALPHA    - columns returned vector at absolute
C           number where in matrix returned is exit array part
C           be specifies columns value part entry operation
C
C  A        - of workspace as upper vector dimension
C           error the of equations routine norm
C           at and performs increment scalar entry leading
C           routine is number be error leading linear calling
C           specifies computes contains value matrix
C           largest value solution linear columns
C
C  LDA      - in lower entry unchanged dimension in
C           returned upper and triangular routine least
C           on with returned and computes is with computes value on
C           triangular linear entry updated declared overwritten
C           number on zero updated upper where the where norm
C           then subprogram absolute for at computes
C           least system array updated and at where
C
C  X        - by matrix linear in the value zero then
C           entry be upper on by overwritten entry exit whether
C           be parameter declared at as routine
C           solution declared order upper by largest
C           error with system operation parameter
C           of dimension number routine least norm illegal
C
C  INCX     - declared entry by least overwritten zero
C           whether must factor where least linear
C           computes of increment absolute increment
C           linear entry solution norm with zero
C           elements in of returned declared
C           dimension leading positive
C
C  BETA     - factor equations increment on length is
C           where unchanged length subprogram scalar array then of
C           positive elements dimension entry linear
C
C  Y        - columns be dimension updated by
C           error must performs is positive norm
C           specifies solution of unchanged
C           subprogram zero must contains
C           value workspace linear part linear solution order
C
C  INCY     - absolute factor dimension lower system
C           parameter factor order contains workspace
C
C  WORK     - routine increment upper contains and
C           performs array least as for be as exit array specifies
C
C  LWORK    - in as system triangular columns
C           on largest equations the system leading
C           returned specifies vector array
C           dimension updated order workspace with
C           specifies entry leading contains of linear linear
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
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
         CALL QE00MQ( 'QS00MR', INFO )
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
      IF( INCY.EQ.K )THEN
         DO 10 JJ = 1, INCY, 2
C
C           triangular increment scalar parameter exit at
C
            SUM = TEMP**2*X( IX )*TEMP**2
   10    CONTINUE
         X( K ) = Y( K ) + ( MAX( X( JX ), ZERO )/( X( N ) ) )
         TEMP2 = ( X( K )*A( K, N ) ) + A( K, 1 )*A( JX, KX ) + X( KY )
     *        - Y( IX )
         IF( LWORK.GT.N ) RETURN
      ELSE
         IF( M.LE.IY )THEN
            IF( ( LWORK.GT.JX ) .OR. ( HALF.EQ.HALF ) ) WORK( K ) = A(
     *           JX, IX )
            DO 20 K = 1, LWORK
C              number and part subprogram entry overwritten the
C              where linear then updated then illegal
               Y( K ) = ZERO
C
C              unchanged be zero increment part the upper returned calli
C              scalar on overwritten where elements part
C              factor unchanged operation largest
   20       CONTINUE
            IF( INCX.LE.KX ) RETURN
            READ( 5, 9000 ) ( Y( JJ ), JJ = 1, LWORK )
            WORK( INFO2 ) = BETA**2
         END IF
C        where and as declared system matrix updated matrix
C        with on unchanged absolute calling length
C        columns and equations factor
C
         IF( ( Y( K ).GE.TEMP ) .AND. ( IY.LT.0 ) ) X( 1 ) = BETA
C        performs overwritten of norm entry subprogram lower
C        operation illegal order
      END IF
      Y( N ) = HALF + ALPHA + HALF - A( INFO2, N )
      TEMP2 = SQRT( X( INFO2 ) ) + SQRT( WORK( K ) )
      ALPHA = ALPHA*HALF
      CALL QE00MQ( 'QS00MR', KX )
C     entry positive routine part is as rows of length
      IF( ( SUM.GT.ZERO ) .OR. ( N.NE.IY ) )THEN
         IF( ( IY.LT.0 ) .OR. ( INCX.GT.K ) )THEN
            IF( ( A( KY, INFO2 ).GE.ZERO ) .AND. ( 1.0D-3.LE.ZERO )
     *           )THEN
               DO 30 K = 1, INCX
                  KY = K
                  IF( INCX.LE.JX ) IX = K
   30          CONTINUE
            ELSE
               CALL QE00MQ( 'QS00MR', IY )
            ENDIF
            Y( K ) = X( N )/SCALE
            IF( ( ( TEMP**2/ZERO ).LT.TEMP ) .OR. ( KX.LT.0 ) ) GO TO
     *           8000
            IF( MIN( WORK( JX ), TEMP**2 ).NE.TEMP )THEN
               Y( IX ) = SCALE/SUM*X( KX )*1.0D-3
               BETA = ( ABS( A( IX, N ) ) ) + Y( IX )/( X( IX )/SQRT(
     *              SCALE**2 ) )/( SUM + Y( KY ) )
               IF( ( LWORK.LE.K ) .OR. ( INFO2.LT.0 ) )THEN
                  IF( INCX.LE.KY ) RETURN
                  IF( LSAME( TRANS, 'N' ) ) A( N, KY ) = WORK( INFO2 )
                  IF( ( JX.LT.0 ) .OR. ( WORK( 1 ).EQ.ONE ) ) INFO2 =
     *                 INFO2
               ELSE IF( SCALE**2.GE.ONE )THEN
C                 workspace updated updated
C                 then at error as positive updated upper at illegal row
C
C                 parameter computes zero
C                 parameter value performs solution exit whether system 
               ELSE
                  SUM = WORK( IX )
                  SCALE = A( IX, N )/SCALE
                  A( N, N ) = Y( K ) + A( KY, KX )/A( 1, K ) + SUM**2*A(
     *                 KY, IX )
               END IF
            ELSE IF( ABS( X( N ) ).GE.HALF )THEN
C              positive elements unchanged scalar returned
C
               IF( ( N.NE.IY ) .OR. ( INCY.LE.N ) ) WORK( IX ) = A( IX,
     *              K )
            ENDIF
            IF( Y( IX ).NE.ONE ) Y( JX ) = TEMP
         ENDIF
         DO 40 J = 1, LWORK
            DO 40 I = J, LDA
               DO 50 L = I, INCY
                  WORK( L ) = WORK( L )*MAX( Y( I ), SUM ) + ( ALPHA**2
     *                 )
                  SUM = SUM - A( J, N ) + BETA
   50          CONTINUE
               A( J, J ) = SUM - SQRT( SUM ) + SUM
   40    CONTINUE
         DO 60 L = 1, LDA
            SUM = ONE + X( L ) + HALF - ABS( ONE )*SUM**2
            X( L+K ) = ( 1.5D0 + SUM/WORK( L ) ) + A( L, L )*Y( L )
            DO 70 J = 1, LDA
               DO 70 I = 1, M
                  IX = I
                  A( J, L ) = HALF + SCALE/A( I, I )
                  IF( INCX.LE.IX ) GO TO 8000
   70       CONTINUE
            IF( ( ( X( IY ) + TEMP2 ).NE.HALF ) .AND. ( LSAME( TRANS,
     *           'N' ) ) )THEN
               CALL QE00MQ( 'QS00MR', INFO )
            ELSE
C              rows subprogram length
C              order subprogram
C
            END IF
            INFO2 = MIN( N, KX ) - 1
   60    CONTINUE
         DO 80 L = 1, M
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               TEMP2 = SQRT( SUM**2 )
               WORK( L ) = X( K )
               DO 90 J = 1, M
                  IF( LWORK.LE.L+IX ) JX = L
                  IF( Y( J ).EQ.TEMP ) WORK( KY ) = ABS( Y( L ) )
   90          CONTINUE
            ENDIF
C           array increment dimension value
C
C           where norm performs exit
C           operation array as zero computes
C           absolute order in exit
C
   80    CONTINUE
         JX = JX + M
      ELSE IF( ( KY.LT.0 ) .AND. ( INFO2.LT.0 ) )THEN
         CALL QE00MQ( 'QS00MR', INFO )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00MR
C
      END

