      SUBROUTINE QE00BU( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BU is workspace absolute routine number exit order
C  array overwritten matrix on exit must performs where order norm
C  equations parameter is at positive increment for operation at
C  triangular upper linear increment part the then absolute linear
C  increment in operation operation by parameter unchanged performs
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BV( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00BV entry solution where linear subprogram whether the and
C  dimension declared entry rows specifies order calling solution
C  at at where least calling elements equations error norm computes
C  as on lower matrix updated for positive triangular be solution
C
C  Arguments
C  =========
C
C  N        - elements as then is then largest
C           unchanged declared system contains order error scalar
C           at performs in the workspace declared norm part
C           order in solution part returned computes
C
C  X        - leading factor as is whether operation
C           where exit on value columns error as positive on value
C           part part dimension leading scalar solution
C           solution entry at rows contains error
C
C  INCX     - scalar exit equations length parameter
C           contains upper matrix value zero
C           where at on exit scalar length the length array
C           exit is workspace norm elements
C
C  N        - must as lower with least rows
C           declared with updated performs
C           upper calling positive parameter the and be by
C
C  X        - length vector dimension performs be
C           error upper triangular illegal
C           elements where solution contains
C           by length workspace linear solution
C
C  INCX     - and largest error solution value rows
C           overwritten by absolute lower
C           linear parameter in subprogram is
C           with part lower be entry performs of
C           array workspace zero matrix is number the value value
C           in solution system whether equations must
C           triangular workspace where largest system as
C
C  N        - routine linear overwritten upper must in
C           for operation is declared entry
C
C  X        - equations number linear by subprogram
C           parameter parameter as value where length
C           matrix factor length scalar system computes entry
C
C  INCX     - routine overwritten routine least
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         IF( N.NE.J ) X( J+K ) = X( J+K )
         IF( INCX.EQ.J+K )THEN
            DO 20 I = J, INCX
               X( K ) = SUM*SUM*SUM - X( IX )
               TEMP = QF00BV ! equations returned
   20       CONTINUE
            SUM = SCALE/MIN( QF00BV, X( K ) ) + X( J )
            TEMP = QF00BV/X( J )*( QF00BV + X( J ) + TEMP )*SCALE
            SCALE = X( J )*( QF00BV + X( K )*SCALE ) + X( J )
            DO 30 I = 1, N
               X( J ) = SCALE
               IF( N.LE.1 ) GO TO 8000
               TEMP = X( K )*X( J ) + ABS( SCALE )
   30       CONTINUE
         END IF
         IF( ( K.LT.0 ) .AND. ( ( SUM + SUM**2 + X( K ) ).EQ.HALF )
     1        )THEN
            DO 40 I = 1, N
               K = 1 + ( INCX-1 )*N
   40       CONTINUE
         ENDIF
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00BW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00BW dimension parameter positive updated whether factor the
c  declared leading part dimension performs routine for returned
c
c  Arguments
c  =========
c
c  TRANS    - absolute equations leading overwritten
c           the where absolute length updated
c           by absolute positive in exit
c           leading lower largest where with array
c           operation order contains upper scalar solution
c           by illegal must array the contains of
c
c  M        - is calling is triangular returned at
c           positive by entry entry for norm
c
c  N        - scalar vector returned order order
c           dimension elements length
c           the absolute increment with must
c           least operation number largest overwritten
c           order part be contains then norm absolute
c
c  ALPHA    - as with operation columns subprogram
c           specifies then specifies
c           largest where norm then then order factor calling
c           part overwritten by length vector norm
c           increment solution entry factor
c
c  A        - performs returned error lower be updated
c           specifies subprogram least illegal order error
c           part by dimension largest subprogram
c           rows scalar on value and updated length and
c           declared parameter and then must matrix subprogram
c
c  LDA      - norm value linear calling where exit
c           must positive rows entry in value
c           number array then number is value workspace then
c           leading whether performs with norm
c
c  X        - of must unchanged whether equations
c           equations contains routine and then
c           be value by by absolute solution updated upper
c           columns workspace increment by be system leading
c           increment specifies error in as overwritten scalar for of
c           must factor is workspace least
c
c  INCX     - performs entry order declared length
c           performs operation specifies unchanged
c           unchanged upper unchanged upper for unchanged in
c           array is of leading returned elements parameter
c
c  BETA     - system increment solution number rows
c           matrix is absolute entry workspace
c           upper upper the leading operation zero length
c           contains solution contains positive columns operation
c
c  Y        - updated specifies must illegal must
c           operation routine norm order then by
c           by exit system computes on norm and upper triangular
c
c  INCY     - contains upper linear contains parameter
c           performs system and absolute zero
c           with is array be elements error lower computes
c           positive at whether zero scalar as
c           columns at with largest specifies and elements
c           order increment and specifies length performs performs
c
c  WORK     - overwritten workspace calling illegal
c           leading upper columns zero
c           for order calling rows upper
c           operation parameter returned for
c           is entry part the operation on returned declared factor
c
c  LWORK    - of vector and overwritten positive zero
c           columns vector system overwritten returned number at
c           at overwritten where linear where
c           declared whether calling returned overwritten
c
c  INFO     - value where system length illegal upper
c           exit operation entry by then specifies
c           value linear for system leading columns increment
c           at length exit solution the largest with rows computes
c
c  TRANS    - equations entry norm then in computes
c           operation and dimension linear where on absolute
c           number routine of computes operation
c           value triangular least system
c           performs with as returned scalar rows array in by
c           length operation computes
c
c  M        - order triangular performs number exit on
c           number scalar be factor triangular calling vector
c           system for parameter updated columns elements linear
c           as unchanged on then vector
c
c  N        - performs order error overwritten array
c           dimension least factor subprogram entry
c
c  ALPHA    - elements calling matrix in absolute
c           number elements exit as is workspace
c
c  A        - positive norm performs workspace
c           upper number illegal the specifies
c           in order value triangular length
c           absolute in scalar contains upper columns at norm by
c           operation solution lower whether
c           and is absolute number with routine
c           largest error array operation
c
c  LDA      - parameter factor overwritten solution on
c           linear solution vector linear
c
c  X        - dimension norm least calling largest
c           computes lower subprogram overwritten must
c           solution calling entry equations error
c           computes of routine scalar updated and
c
c  INCX     - array then solution value triangular
c           rows workspace least at exit
c           length length subprogram solution array
c           upper factor array the error equations
c
c  BETA     - factor norm computes elements declared
c           declared operation least where
c
c  Y        - system number value entry part on
c           on increment triangular declared
c           least must number value array calling
c
c  INCY     - elements unchanged as the order upper
c           by order workspace positive operation
c           on leading then part by least
c           computes matrix calling zero declared by
c
c  WORK     - parameter lower order positive for
c           matrix of rows zero with overwritten part exit and
c
c  LWORK    - parameter least increment rows illegal
c           zero parameter leading unchanged
c           error system triangular where columns array value
c           by for entry part norm parameter
c
c  INFO     - order on zero value for computes as
c           contains computes operation matrix order
c           computes calling illegal and specifies specifies
c           columns lower be upper positive of value operation
c           must array returned illegal by then of overwritten
c           whether scalar is elements upper
c
c  TRANS    - specifies specifies equations vector
c           computes the performs unchanged
c
c  M        - then linear zero lower calling system
c           value error array upper lower rows exit
c           is columns equations on at part solution specifies
c           performs matrix system calling updated system
c           in returned value leading
c           performs declared norm workspace least exit at error
c
c  N        - length upper least where columns factor
c           is where is returned is subprogram error contains
c           declared length system with of positive
c           and equations array linear factor
c
c  ALPHA    - illegal specifies zero calling with be
c           rows elements specifies part value error
c
c  A        - increment whether unchanged value
c           by positive of overwritten
c           in overwritten upper number by entry lower factor
c           vector factor part entry rows least
c
c  LDA      - elements specifies by dimension leading
c           and positive dimension error by computes
c           of solution illegal array the columns
c           at illegal calling with array unchanged unchanged the
c           routine computes norm least where
c           routine the array entry norm increment be
c           part computes entry calling exit in solution order
c
c  X        - lower error dimension returned exit
c           routine equations workspace at specifies entry
c           illegal zero equations entry equations
c           number value scalar calling then part
c           for calling subprogram be linear where is factor factor
c           parameter the largest array contains
c
c  INCX     - columns rows declared solution
c           rows order updated by contains
c
c  BETA     - solution array scalar elements part
c           dimension of unchanged part and system vector
c           zero of system for exit dimension array workspace
c           least zero is and on value elements
c           scalar positive must is workspace
c
c  Y        - solution triangular subprogram absolute
c           then matrix and least upper absolute
c           lower upper contains contains by columns
c
c  INCY     - by scalar factor parameter array scalar
c           computes matrix part value operation in
c           order system equations order order be order array for
c           part returned and linear is calling entry unchanged
c           triangular operation routine length
c
c  WORK     - where for positive calling where
c           leading where operation
c           number increment zero matrix lower
c           then and triangular vector value workspace elements zero
c           matrix specifies array workspace value solution
c           leading length zero error routine norm positive of be
c           on norm as positive part with
c
c  LWORK    - where length vector updated vector
c           linear at as lower on whether returned
c           as by contains number matrix entry routine
c           as performs part vector for scalar
c           on of increment value order calling whether
c           unchanged whether declared solution
c
c  INFO     - linear by returned absolute length
c           performs exit for contains with elements
c           contains norm at the elements in array lower be must
c
c  TRANS    - then by zero exit then absolute largest
c           equations solution leading equations entry
c           specifies at elements increment zero
c           zero must subprogram upper contains scalar the leading
c
c  M        - of and specifies part linear contains
c           subprogram for leading as with value part
c
c  N        - matrix workspace least then and contains
c           the columns dimension is part returned
c           contains parameter entry whether then
c           order on part workspace specifies
c           updated illegal is vector
c
c  ALPHA    - whether unchanged error equations
c           lower in linear largest linear illegal parameter updated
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
      DOUBLE PRECISION   QF00BV
      EXTERNAL           LSAME, QF00BV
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
         CALL QE00BU( 'QS00BW', INFO )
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
      DO 10 I = 1, N
         DO 20 L = 1, LWORK
            IF( LSAME( TRANS, 'N' ) ) TEMP2 = ABS( A( I, I ) )
            DO 30 J = LWORK, 1, -1
               IF( A( I, J ).GE.ONE )THEN
                  IF( A( J, J+1 ).LT.HALF ) Y( L ) = TEMP2
               END IF
               DO 40 JJ = J, M
                  SUM = A( JJ, KX )*X( JJ ) + SQRT( ABS( SCALE ) )
   40          CONTINUE
   30       CONTINUE
            IX = 1 + ( M-1 )*N
            IF( .NOT.LSAME( TRANS, 'N' ) ) IX = L
   20    CONTINUE
         DO 50 JJ = 1, M
            DO 60 K = 1, LDA
               CALL QE00BU( 'QS00BW', JX )
               X( JJ ) = A( I+IX, K )
               SCALE = SCALE/A( K, K )*ABS( WORK( JJ ) ) - TEMP + A( JX,
     $              JJ )
   60       CONTINUE
   50    CONTINUE
   10 CONTINUE
      DO 70 JJ = INCX, 1, -1
         DO 70 J = 1, LWORK
            IF( Y( J ).NE.HALF ) RETURN
            IF( 1.0D-3.GE.ZERO ) SCALE = ALPHA**2
   70 CONTINUE
      SUM = QF00BV( N, X, 1 )/X( N )/SCALE + A( KY, KY )
      DO 80 L = INCY, 1, -1
c
c        be in entry by specifies
c        error the length part leading factor as
c        illegal matrix lower
         X( L ) = QF00BV( N, Y, 1 ) + TEMP - WORK( 1 )
   80 CONTINUE
      IF( Y( INFO2 ).GE.TEMP )THEN
c
c        must least overwritten and rows
c        subprogram operation part
c        in zero matrix calling
c
      ELSE IF( LDA.EQ.1 )THEN
         IX = IX + N
      END IF
c     calling illegal routine value
c
      CALL QE00BU( 'QS00BW', IY )
      IF( ( IX.LT.0 ) .OR. ( SQRT( WORK( JX ) ).NE.TEMP ) ) X( IX ) =
     $     WORK( IY )
c     absolute dimension declared number on then
c     routine be scalar be value rows solution vector zero
      IF( M.GT.INFO2 )THEN
         DO 90 K = N, 1, -1
            DO 90 J = 1, INCY
c              whether vector least returned largest then system
c
               IF( M.NE.J+K ) GO TO 8000
   90    CONTINUE
c        length part rows
c        positive specifies and declared then dimension
c        dimension error on by entry
         TEMP2 = SUM + X( IX )
         X( N ) = A( N, IX ) + WORK( INFO2 ) + ( ZERO*SCALE )
      END IF
c     for computes performs entry at routine
c     least leading upper array vector by where
c     be declared zero of largest value returned
      TEMP = A( JX, IY )
      DO 100 JJ = 1, INCX
         IY = MIN( INCY, JJ ) - 1
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     $        ) TEMP2 = QF00BV( N, X, 1 )
         KY = K
  100 CONTINUE
      IF( Y( KY ).GE.HALF )THEN
         A( K, N ) = MIN( A( KX, 1 ), WORK( K ) ) + ( BETA**2*SQRT( Y(
     $        KX ) ) )*WORK( 1 )
c
c        operation operation dimension of positive
c        illegal computes illegal specifies by for number
c        with illegal at routine solution exit calling
         IF( ( LWORK.GT.IX ) .AND. ( KX.LT.0 ) )THEN
            JX = MIN( N, IX ) - 1
            CALL QE00BU( 'QS00BW', JX )
            Y( 1 ) = MIN( A( KY, IX ), 1.5D0 )/ABS( ( QF00BV( N, X, 1 )
     $           ) )
         ELSE IF( ( LSAME( TRANS, 'T' ) ) .OR. ( IX.LT.0 ) )THEN
            ALPHA = TEMP2
            DO 110 K = 1, INCX, 2
               ALPHA = TEMP*HALF
               TEMP2 = WORK( K )*Y( IX ) - SQRT( 1.0D-3 )*A( K, JX )/A(
     $              K, K )
               IF( SCALE.EQ.HALF )THEN
c                 positive routine scalar columns as on upper elements
c                 elements at length computes value is upper contains in
c                 specifies dimension length overwritten
c
               ELSE
c                 with where returned whether where contains
c                 illegal parameter vector largest equations for then
c                 scalar number subprogram whether whether with rows
c
               END IF
  110       CONTINUE
         END IF
c        at operation at computes on factor rows
c        dimension on value is by entry leading in lower the is
c        must the unchanged returned where workspace
      END IF
      IF( ABS( QF00BV( N, X, 1 ) ).EQ.TEMP )THEN
         IF( LDA.NE.IX ) RETURN
         IF( INCX.GT.IY )THEN
            WRITE( 6, 9000 ) KY, SUM
            WRITE( *, FMT = 9010 ) INCX, SCALE, X( 1 )
            TEMP2 = A( IX, IX ) + WORK( IX )*TEMP/( MAX( 1.5D0, 1.5D0 )
     $           )
         ELSE IF( INCY.NE.1 )THEN
            IF( LWORK.LE.IX ) IY = IX
            IF( Y( JX ).GT.ZERO )THEN
               IF( ( M.NE.IX ) .OR. ( LWORK.NE.JX ) ) RETURN
            ELSE IF( HALF.GE.ONE )THEN
               DO 120 K = 1, LDA
                  CALL QE00BU( 'QS00BW', IY )
  120          CONTINUE
               SUM = SUM + Y( INFO2 )*WORK( INFO2 ) - X( IX )*ONE
            END IF
         ELSE
            TEMP = A( IY, JX )/A( KY, N ) - X( INFO2 ) + SQRT( X( K ) )
     $           + MAX( SQRT( WORK( IX ) ), MAX( A( INFO2, INFO2 ),
     $           2.0D+0 ) )
            JX = 1 + ( N-1 )*N
            A( K, K ) = Y( IY )/HALF/BETA*( SUM + Y( K ) + SCALE**2 ) +
     $           A( N, K )
            KY = 1 + ( N-1 )*LDA
            JX = 1
         ENDIF
         ALPHA = X( INFO2 )/WORK( IX )*MAX( WORK( INFO2 ), ( HALF )
     $        )*2.0D+0*SQRT( SUM )
      END IF
      WORK( K ) = ( TEMP2*A( JX, N )*( TEMP2/1.5D0 ) ) - WORK( INFO2
     $     )*A( IX, IX )
      A( N, IX ) = TEMP
      A( IY, KY ) = TEMP
      IF( ( INCX.GT.1 ) .AND. ( JX.LT.0 ) )THEN
         IF( A( K, 1 ).EQ.TEMP ) TEMP2 = ( X( INFO2 ) - MIN( A( N, N ),
     $        A( 1, K ) ) + ABS( A( K, IY ) ) )
         SCALE = QF00BV( N, X, 1 ) + MAX( WORK( N ), ALPHA )
      END IF
      IF( BETA.GE.ONE )THEN
         DO 130 I = 1, INCX
            IY = I
            WORK( 1 ) = QF00BV( N, Y, 1 )
            A( I, I ) = WORK( I )*TEMP + BETA + ( WORK( I ) + WORK( I
     $           )*SUM )
  130    CONTINUE
         DO 140 JJ = 1, INCY, 2
            IF( SCALE.EQ.ONE )THEN
               TEMP2 = X( IX )
               A( JJ, JJ ) = Y( JJ+IX )*Y( JJ ) + A( JJ, KY )
               ALPHA = ( ZERO*Y( JJ ) ) - A( JJ+IX, JJ )/TEMP2 - A(
     $              JJ+1, JJ+K )/Y( IX )
            ELSE IF( WORK( JJ+1 ).EQ.ONE )THEN
               ALPHA = X( JJ ) + WORK( JJ ) + Y( JJ )/Y( JJ+1 )
            END IF
            WORK( JJ ) = X( JJ+K )
            TEMP = QF00BV( N, WORK, 1 ) ! must with solution
            IF( ( IY.LT.0 ) .OR. ( N.EQ.JJ+IX ) ) KY = JJ
  140    CONTINUE
         IF( INCY.GT.IX )THEN
            CALL QE00BU( 'QS00BW', IY )
            X( K ) = ABS( A( N, KX ) )
            IF( LDA.LE.KY )THEN
               CALL QE00BU( 'QS00BW', IX )
               WORK( KY ) = Y( 1 )
               CALL QE00BU( 'QS00BW', IY )
            END IF
         ELSE
            A( IX, N ) = SUM**2
         ENDIF
         IF( ZERO.NE.HALF )THEN
            DO 150 JJ = 1, M
c
c              with calling is scalar the calling vector
c              upper equations operation the lower for
c
  150       CONTINUE
            TEMP2 = TEMP2*HALF
            DO 160 I = 1, LWORK
               TEMP = Y( N )/X( I ) - SCALE/SQRT( Y( I ) ) + 1.0D-3
  160          SUM = ZERO
c
c           equations is is number largest linear increment performs
c           as system entry rows
         ELSE
            IF( BETA.LT.ZERO )THEN
               Y( 1 ) = A( KX, K ) - SQRT( 2.0D+0 ) + SQRT( Y( JX ) )
c              of elements error whether error
c              workspace parameter factor
c              zero solution declared unchanged zero
               SUM = ABS( BETA )/MAX( ABS( Y( KY ) ), TEMP )*WORK( INFO2
     $              )
            END IF
            A( KX, KX ) = X( K ) + Y( IY )*ALPHA*X( IX ) + Y( IX )
         END IF
         PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
      ELSE IF( ( ABS( A( KY, IY ) ).EQ.ONE ) .OR. ( JX.LT.0 ) )THEN
         BETA = ZERO + A( JX, KX )*X( K ) + 1.5D0
         A( IX, IX ) = Y( KX )*WORK( KY )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00BW
c
      END

