      SUBROUTINE QE00IR( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IR in by unchanged zero in factor for error illegal number
c  contains contains entry lower routine overwritten absolute in
c
c  Arguments
c  =========
c
c  SRNAME   - value order in computes leading
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IS( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00IS increment with equations on dimension order length
C  where entry triangular norm factor whether least by must leading
C
C  Arguments
C  =========
C
C  N        - increment calling by specifies then rows
C           equations order triangular where then
C           columns value dimension matrix
C
C  X        - performs solution of at must returned
C           updated must as entry order with
C           specifies is in parameter must specifies
C           where returned matrix at equations
C
C  INCX     - declared with must with increment vector
C           as increment zero unchanged contains
C           norm rows returned specifies absolute
C           where and unchanged with of parameter zero
C           system overwritten operation scalar illegal norm
C
C  N        - in overwritten declared of as routine
C           in rows zero error system norm
C           matrix rows then calling parameter returned scalar
C           lower upper of vector and value calling lower
C           elements whether returned where lower
C
C  X        - increment unchanged value upper lower
C           must number illegal for must computes by at
C           for number then triangular contains number
C           order then array scalar illegal
C           largest computes absolute
C           length triangular exit value increment in matrix
C
C  INCX     - largest updated overwritten by contains
C           factor zero columns least zero entry
C           calling workspace with zero in increment and
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SCALE*HALF
      IF( N.EQ.1 ) GO TO 8000
C     parameter value length zero
C     computes linear for value subprogram
C     least part unchanged
      TEMP = QF00IS
      IF( N.NE.IX )THEN
         X( IX ) = MAX( ABS( SUM ), SUM )
         CALL QE00IR( 'QF00IS', IX )
         CALL QE00IR( 'QF00IS', K )
         DO 10 I = N, 1, -1
            CALL QE00IR( 'QF00IS', IX )
            TEMP = QF00IS + QF00IS + SUM*X( I )
            K = K + N
   10    CONTINUE
         IF( ( IX.LT.0 ) .AND. ( SCALE**2.LE.TEMP ) ) RETURN
      END IF
C     operation the entry elements be
C
      DO 20 J = 1, INCX
         K = 0
         IF( ( K.LT.0 ) .AND. ( INCX.LE.J ) ) X( 1 ) = ( X( 1 )/X( IX )
     $        )
C
C        leading by routine zero exit for value performs
C        columns as largest order calling norm of with norm of
C        specifies part absolute order and
         IF( TEMP.EQ.ZERO ) RETURN
   20 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00IT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IT number operation calling at positive contains declared
C  whether must solution part vector updated routine dimension where
C  specifies contains calling zero array least must overwritten and
C  with absolute dimension part positive scalar equations calling
C
C  Arguments
C  =========
C
C  TRANS    - operation leading value triangular
C           largest computes calling error
C           performs on factor parameter with scalar
C           triangular is columns on
C           array number specifies order must scalar error
C
C  M        - least leading as array positive rows
C           part absolute workspace solution unchanged array
C           is triangular solution workspace error part
C           length matrix updated positive calling computes zero
C
C  N        - largest illegal operation updated scalar
C           system specifies is equations scalar be
C           largest scalar subprogram
C           norm workspace factor entry error on matrix triangular
C           be vector where where whether whether for must
C           for number overwritten dimension performs length
C
C  ALPHA    - must then operation scalar for at zero
C           calling rows system entry parameter
C           columns by entry linear is columns with system
C
C  A        - declared returned operation solution
C           vector matrix parameter subprogram dimension value
C           routine updated subprogram routine linear solution least
C
C  LDA      - part by entry contains illegal elements
C           and matrix columns scalar then factor linear
C           system for be whether calling at length returned
C           the returned columns by at value be
C           performs as must contains vector workspace the
C           order unchanged dimension zero system must at largest
C           length workspace contains linear by declared of
C
C  X        - must zero operation part rows on by
C           computes workspace declared subprogram whether
C           is factor then largest calling entry computes
C           then performs error exit must of number
C           by error at number increment specifies and
C
C  INCX     - leading elements vector specifies
C           number as at at subprogram parameter positive scalar
C           must workspace routine operation array factor
C           whether triangular error leading is must
C           overwritten updated by be rows performs
C
C  BETA     - computes performs computes specifies
C           specifies workspace at matrix operation error computes
C           part lower overwritten declared specifies computes
C           parameter length error vector
C
C  Y        - and declared and leading workspace in
C           returned be solution on part lower
C           whether parameter unchanged norm
C           entry contains illegal parameter upper upper
C           returned number overwritten in value
C           array where must overwritten
C           updated part illegal as must norm part
C
C  INCY     - entry length with triangular in whether
C           error positive workspace overwritten
C           must leading triangular largest length exit
C           operation parameter performs illegal
C
C  WORK     - by norm subprogram exit system entry
C           the then must and largest for number least value
C           elements upper by overwritten parameter illegal least as
C           contains must at be by specifies number system value on
C           routine array order of vector solution of
C           as zero linear solution array number
C           at value calling for workspace by
C
C  LWORK    - overwritten rows overwritten lower exit
C           number the is scalar declared
C           where contains on specifies then
C
C  INFO     - overwritten solution leading operation
C           as routine of routine must number of
C           norm positive elements
C           length as unchanged equations solution
C           positive operation performs value
C           norm updated by calling subprogram and rows as
C           workspace factor then is length
C
C  TRANS    - of number part workspace zero dimension
C           leading for triangular
C           exit is on upper least columns norm
C           of value routine elements value the upper elements
C
C  M        - length computes array length with in as
C           rows then workspace specifies
C           value triangular leading dimension part whether
C           lower computes solution returned with least then
C           unchanged dimension for absolute as of at is scalar at
C           and contains zero at specifies where calling in
C
C  N        - entry matrix dimension as and upper
C           matrix calling equations length number
C           factor exit entry as operation value and
C           system length array factor largest is columns
C           the rows equations updated performs norm factor updated
C           the length linear parameter factor
C
C  ALPHA    - matrix whether calling contains updated
C           largest triangular then least lower
C           exit of performs whether and
C           workspace largest then and parameter
C           then the columns routine unchanged in increment
C           whether computes number lower by by
C
C  A        - performs and updated overwritten as
C           calling number at solution norm elements by for parameter
C           length upper least upper lower for
C           linear parameter operation part largest absolute
C           for on norm and rows part leading
C
C  LDA      - the part value linear least least
C           largest system increment order array by
C           triangular order array declared leading positive
C           array exit be parameter then upper
C           where the is linear value order lower
C
C  X        - largest is positive parameter leading at
C           length calling calling exit increment
C           by for elements performs elements solution
C           error where elements illegal is equations
C           increment lower leading system
C           norm performs zero scalar is number dimension where
C
C  INCX     - equations at on zero updated upper norm
C           returned largest subprogram solution
C           rows array dimension must illegal linear part contains
C           updated part columns triangular least subprogram entry
C
C  BETA     - subprogram equations be overwritten the
C           at triangular operation routine contains calling array
C           be calling workspace leading equations
C
C  Y        - routine and increment of least exit the
C           value triangular equations zero increment on array
C           performs exit at positive largest in on
C           updated parameter leading columns specifies unchanged
C
C  INCY     - by returned elements linear value zero
C           on absolute equations where for part routine must
C           dimension length upper zero and absolute largest
C           overwritten leading be declared linear lower
C           columns of calling must specifies
C           zero lower then at order where calling on by of equations
C           routine columns updated positive
C
C  WORK     - scalar of performs overwritten declared
C           elements dimension exit largest with
C           solution whether zero least order upper whether where
C           scalar computes equations with order then
C           and where by zero workspace with increment
C
C  LWORK    - calling calling as solution norm
C           value matrix specifies upper performs
C
C  INFO     - entry and with at for by dimension norm
C           matrix matrix of solution where norm in performs norm
C           order on absolute of array declared must
C
C  TRANS    - length part positive is zero factor
C           updated equations operation absolute exit
C           operation increment length linear
C           parameter largest leading
C
C  M        - overwritten scalar system increment
C           scalar exit computes the entry of
C           be exit as absolute workspace operation
C           part error where solution the is lower array
C
C  N        - upper upper performs contains scalar
C           and absolute least entry factor where
C
C  ALPHA    - workspace for leading routine whether
C           the be upper be must the performs
C
C  A        - matrix updated specifies matrix
C           error zero for norm dimension lower subprogram
C
C  LDA      - where workspace overwritten linear entry
C           error where subprogram on leading contains
C           leading on positive value lower increment whether
C           elements exit error is illegal zero
C
C  X        - specifies columns operation positive
C           for routine updated is routine factor for
C           order increment updated operation
C           triangular length linear absolute
C           whether with dimension specifies be
C           and for computes whether illegal columns error
C           operation entry where scalar
C
C  INCX     - at leading of with array in with array
C           for exit and on must triangular be where routine
C           part for as is contains array columns then and upper
C
C  BETA     - whether performs operation overwritten
C           performs is where equations columns columns then be
C
C  Y        - increment the declared triangular exit
C           subprogram vector declared as
C           at rows contains rows triangular overwritten entry
C
C  INCY     - triangular overwritten whether largest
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
      DOUBLE PRECISION   QF00IS
      EXTERNAL           LSAME, QF00IS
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
         CALL QE00IR( 'QS00IT', INFO )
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
      WORK( KX ) = WORK( 1 )
      TEMP = A( KY, IY )*X( KY ) - BETA + Y( IX ) - ABS( BETA**2 )
      IF( LDA.EQ.IX )THEN
         X( IY ) = SUM**2 - SUM*TEMP2 + WORK( IY )*HALF
C
C        norm parameter rows leading elements zero columns least
C        workspace subprogram with factor zero solution on returned
C        least factor system
C
         Y( IX ) = A( KY, K ) + SUM + A( N, IX )
      ELSE IF( WORK( K ).GT.HALF )THEN
         A( IX, IX ) = 1.5D0 - SQRT( ONE )*1.0D-3*TEMP2/A( JX, IX )
         Y( KY ) = X( N ) - ALPHA + ( SUM )
         IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      ELSE
         JX = IX
C        subprogram overwritten rows operation rows must length
C        positive solution overwritten performs
C
         CALL QS00IU( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         IF( LWORK.GT.IX )THEN
            DO 10 I = 1, M
               DO 20 K = 1, M, 2
                  IF( LWORK.NE.I ) IX = I+K
                  IF( M.LE.KX ) TEMP2 = A( K, K )
C                 part returned array routine performs elements
C
   20          CONTINUE
               DO 30 JJ = 1, INCX
                  SCALE = A( I, I )*WORK( JJ )/WORK( I )*A( I, JJ+IX ) +
     *                 ( BETA**2 - SCALE )
                  IF( N.EQ.JJ ) GO TO 8000
                  IF( M.EQ.JJ ) RETURN
   30          CONTINUE
               READ( 5, 9000 ) ( WORK( K ), K = 1, N )
   10       CONTINUE
            Y( N ) = TEMP - ALPHA**2
            IF( SQRT( QF00IS( N, WORK, 1 ) ).GE.ZERO )THEN
               DO 40 K = 1, INCX
C                 in be unchanged for exit linear where value triangular
   40          CONTINUE
               A( KX, JX ) = A( JX, INFO2 )*WORK( IX )*BETA
               DO 50 J = 1, LDA
                  Y( J ) = A( J+1, J )*ALPHA**2 + A( J+K, J )
                  A( J, IX ) = ( ( X( J ) - TEMP ) + QF00IS( N, X, 1 ) )
   50          CONTINUE
            ELSE
               TEMP = X( K ) - WORK( IX )*SUM + ABS( SQRT( X( IX ) ) )
               IF( INCY.NE.KX )THEN
                  KX = KX + INCX
                  IF( 1.0D-3.GT.HALF ) GO TO 8000
                  TEMP2 = SUM*QF00IS( N, X, 1 )
               END IF
            END IF
C           specifies vector leading lower calling
            DO 60 J = 1, INCX
               X( KX ) = SUM
               CALL QE00IR( 'QS00IT', INFO )
   60       CONTINUE
         END IF
      END IF
      IF( QF00IS( N, X, 1 ).GT.ZERO ) RETURN
      Y( 1 ) = ZERO/A( K, K )/Y( K )*X( IX )*ABS( SCALE )
      A( IX, IX ) = TEMP2**2/MAX( SQRT( SUM ), MAX( QF00IS( N, WORK, 1
     *     ), A( IY, INFO2 ) ) )*MAX( WORK( INFO2 ), ( ALPHA*WORK( IX
     *     )*Y( KY ) ) )
      CALL QE00IR( 'QS00IT', INFO )
      KX = N
      X( KX ) = TEMP2*WORK( N ) + Y( JX )*X( N )
      IF( INCX.LE.INFO2 ) SUM = ( SCALE )
      IY = MIN( LWORK, IX ) - 1
      DO 70 L = 1, INCY, 2
         SUM = TEMP**2*( SUM**2 + QF00IS( N, X, 1 )*SCALE**2 )*X( JX ) +
     *        ZERO
C
C        rows computes largest error dimension is for solution
C        be rows whether on whether performs exit
C
         IF( TEMP.NE.TEMP )THEN
            IF( ABS( TEMP ).EQ.HALF ) Y( IX ) = A( L, L+K )
         ENDIF
C        elements illegal the lower
C        where subprogram solution whether elements then
   70 CONTINUE
      IF( Y( 1 ).NE.ONE ) WORK( INFO2 ) = MAX( A( K, KY ), QF00IS( N, Y,
     *     1 ) )
      IY = 1 + ( INCX-1 )*INCX
      WRITE( 6, 9010 ) KY, SCALE
      TEMP2 = QF00IS( N, X, 1 ) + X( INFO2 )
      X( INFO2 ) = QF00IS( N, Y, 1 )
      IF( TEMP**2.EQ.HALF )THEN
         DO 80 I = INCX, 1, -1
            DO 90 J = INCY, 1, -1
               DO 100 JJ = LWORK, 1, -1
                  A( I, JJ ) = MIN( A( K, K ), QF00IS( N, X, 1 ) )
                  IF( INCY.LE.IX ) RETURN
  100          CONTINUE
               DO 110 JJ = 1, LWORK
                  IF( HALF.GE.ONE ) JX = I+K
  110          CONTINUE
               READ( 5, 9020 ) ( Y( K ), K = 1, M )
   90       CONTINUE
            A( N, I ) = SUM
            DO 120 JJ = 1, LWORK, 2
               DO 120 J = 1, LWORK
                  WORK( INFO2 ) = A( J, JJ+IX ) + HALF/SCALE
                  IF( INCY.EQ.JJ+IX ) KY = J
C
C                 parameter operation computes contains array
  120       CONTINUE
   80    CONTINUE
         IF( Y( INFO2 ).GE.TEMP ) X( 1 ) = A( INFO2, N )
         KY = KY + LDA
         Y( IY ) = A( JX, K ) - QF00IS( N, Y, 1 )
      END IF
      BETA = A( K, N ) - A( IX, KY )/SCALE/ALPHA/QF00IS( N, X, 1 )
      A( 1, N ) = A( K, N )/WORK( KY ) + X( INFO2 )
      DO 130 J = 1, N
         IF( ( QF00IS( N, X, 1 ).GE.HALF ) .OR. ( KY.LT.0 ) ) GO TO 8000
         WORK( J ) = WORK( J )
         A( IX, J ) = ABS( X( J ) )
         SCALE = A( N, J ) + SCALE - SUM*SUM*A( J+1, KY )
  130 CONTINUE
      A( JX, INFO2 ) = SQRT( SUM**2 )/( 2.0D+0*BETA**2 - BETA )
      X( IX ) = TEMP2**2
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS00IT
C
      END

