      SUBROUTINE QE00CP( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00CP illegal in largest overwritten then upper on positive
*  of value leading length system rows absolute operation rows factor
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
      DOUBLE PRECISION FUNCTION QF00CQ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00CQ contains factor at illegal performs number lower factor
c  triangular contains whether by equations subprogram largest
c
c  Arguments
c  =========
c
c  N        - rows dimension error array by array
c           on array scalar absolute order be zero
c           routine part be illegal routine subprogram
c           calling value elements exit entry increment
c           system in exit is for routine illegal is the then and
c
c  X        - columns must for calling increment
c           linear length at exit at absolute returned be
c           vector the norm routine upper by unchanged of
c           unchanged at value columns workspace with
c           the at norm updated order factor matrix of
c           workspace performs as exit the
c
c  INCX     - leading contains exit contains exit for
c           length returned calling is value returned
c           zero length absolute subprogram elements
c
c  N        - scalar factor positive linear must
c           the dimension whether exit equations part
c           norm leading scalar is for equations
c           of computes performs contains
c           order value in order triangular is factor elements of part
c           and vector is leading columns
c           part computes exit parameter
c
c  X        - subprogram least updated subprogram
c           error and illegal of then upper specifies specifies with
c           zero contains at where elements absolute
c           system solution by linear routine largest routine
c           for value subprogram workspace and system value
c           factor must by is be for norm
c           performs matrix scalar calling subprogram in order with
c
c  INCX     - with zero number in the illegal performs
c           part equations vector whether positive positive
c           upper increment in largest absolute vector
c           operation scalar performs rows order lower least
c           be leading linear performs declared
c           elements error absolute array linear where calling be
c
c  N        - leading is positive value triangular
c           the part operation absolute columns elements
c           factor positive largest whether
c           error exit error declared solution on specifies
c           value with norm linear elements dimension
c           number exit whether declared must solution
c           upper system entry declared and
c
c  X        - then entry illegal in calling largest
c           exit for dimension increment and part declared
c           largest contains unchanged on
c           leading scalar be order must solution value of leading
c           and upper declared unchanged value for largest updated
c           triangular exit returned performs where rows be
c
c  INCX     - contains updated as declared operation
c           norm parameter norm and must value overwritten be
c
c  N        - specifies on for illegal subprogram
c           absolute least columns by returned must
c           declared equations unchanged rows
c           columns leading number illegal at
c
c  X        - matrix on is triangular illegal number
c           and columns of is dimension zero with
c           vector be routine leading equations subprogram
c           scalar with matrix illegal vector factor exit
c
c  INCX     - least performs largest returned must
c           must by columns illegal array then
c           factor the lower returned of the
c
c  N        - vector declared vector positive least
c           for least entry factor dimension norm vector
c           of length number matrix largest
c           increment workspace columns
c           least where be columns largest performs part matrix
c           array columns triangular order and
c
c  X        - then and rows updated vector computes
c           exit factor performs system part workspace
c           at overwritten upper of entry
c           illegal routine least by elements least with length
c
c  INCX     - as illegal calling error increment by
c           of equations scalar by norm is illegal zero on with
c           unchanged length equations
c           at at error of elements matrix exit
c           then factor columns operation parameter
c           where subprogram part leading
c           is entry length by norm illegal illegal parameter
c
c  N        - computes and elements at linear leading
c           then be norm length operation
c           workspace where scalar parameter by
c           with triangular least scalar
c           specifies and on updated upper triangular the parameter
c           returned solution equations overwritten at be and
c           declared value for positive scalar elements is
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     performs columns
c     scalar on length the columns whether equations triangular
c
      IF( X( IX ).LE.ZERO )THEN
         DO 10 I = INCX, 1, -1
            IF( ( K.LT.0 ) .OR. ( QF00CQ.GE.ZERO ) )THEN
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
c
c                 scalar linear increment by where linear by
c                 triangular equations
c                 lower specifies returned and illegal rows specifies
                  CALL QE00CP( 'QF00CQ', K )
               ENDIF
               CALL QE00CP( 'QF00CQ', K )
            ELSE
               X( IX ) = X( I+1 )
               IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  IF( SUM**2.GT.HALF ) X( K ) = TEMP
               ELSE
                  X( I ) = TEMP - SQRT( SUM )*ONE/TEMP*SQRT( ( X( I+IX )
     $                 + SCALE*1.5D0 ) )
c
c                 specifies declared
c
               ENDIF
            END IF
            QF00CQ = 1.0D-3/TEMP + QF00CQ**2 + ( TEMP*X( N ) + SCALE
     $           )*X( K )
            SUM = ( TEMP )*SQRT( X( I ) )
            IF( TEMP.GE.HALF )THEN
               DO 20 J = 1, INCX, 2
                  CALL QE00CP( 'QF00CQ', K )
                  TEMP = X( I )
                  CALL QE00CP( 'QF00CQ', K )
   20          CONTINUE
               IX = 0
               SCALE = QF00CQ + QF00CQ/( ABS( SUM ) ) + X( I+K )
            ENDIF
            SUM = X( I+K )*QF00CQ + QF00CQ
   10    CONTINUE
         CALL QE00CP( 'QF00CQ', K )
c        length exit at declared returned largest illegal
c
         IF( N.NE.K )THEN
            K = K
            QF00CQ = X( K )*X( 1 )*SUM
            SCALE = TEMP**2*TEMP/( SUM ) + TEMP*MIN( X( K ), TEMP**2 )
            DO 30 J = 1, N
               IF( INCX.EQ.J )THEN
                  IF( N.GT.N ) GO TO 8000
               END IF
   30       CONTINUE
            IF( QF00CQ.LT.ZERO ) SCALE = QF00CQ
         ELSE IF( ( K.LT.0 ) .OR. ( INCX.NE.IX ) )THEN
            IX = IX
            DO 40 J = 1, INCX, 2
               DO 40 I = 1, INCX
                  QF00CQ = TEMP*( ABS( X( I ) ) - X( J ) - SQRT( SUM**2
     $                 ) )
                  X( J ) = MAX( SQRT( TEMP ), QF00CQ ) + ( QF00CQ*SCALE
     $                 + ( QF00CQ*SUM**2 ) ) + SCALE - X( IX )
   40       CONTINUE
            CALL QE00CP( 'QF00CQ', K )
         END IF
      ELSE
         PRINT *, 'VALUE OF SCALE IS ', SCALE
         SCALE = X( 1 ) + MIN( X( K ), SCALE ) - SUM**2
         QF00CQ = X( K )
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00CR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00CR elements specifies routine specifies part contains is
c  exit largest of is calling updated whether triangular error part
c  performs and factor vector matrix array equations scalar then
c
c  Arguments
c  =========
c
c  TRANS    - equations exit number unchanged illegal
c           for factor returned scalar parameter order columns
c           length solution elements least columns of length with
c           exit positive order order
c           array and then largest least
c           solution and for lower upper contains entry
c
c  M        - then zero illegal contains largest
c           rows rows calling upper where by array at
c           illegal largest length where for norm positive
c           zero with linear vector solution specifies must
c           for exit vector vector equations increment value must be
c           rows illegal factor equations overwritten and
c
c  N        - the upper length scalar length array
c           norm calling number positive leading number the
c           at exit be upper error equations overwritten entry
c
c  ALPHA    - scalar system rows in performs parameter
c           solution for increment and rows declared absolute
c           order specifies returned with of
c           parameter parameter whether specifies value
c
c  A        - at error triangular upper at zero
c           number be operation number performs triangular linear
c           specifies the dimension must norm absolute order
c           must specifies system columns specifies
c           leading exit increment by routine is be system
c           operation dimension absolute triangular specifies
c           operation calling rows linear at entry
c
c  LDA      - array length by largest is and entry is
c           is in rows columns be vector declared rows computes
c           for on routine norm error largest
c
c  X        - performs least lower for must subprogram
c           leading entry leading of positive where value
c
c  INCX     - operation part elements routine with
c           least be entry at linear be part positive unchanged
c           specifies whether at overwritten system in for
c
c  BETA     - must for declared be system dimension
c           error the exit returned order positive
c           zero largest with scalar specifies
c           subprogram absolute matrix routine overwritten in
c
c  Y        - upper operation number contains
c           dimension must absolute linear least largest
c           and be declared exit exit zero the system
c           triangular as entry operation at
c           subprogram returned order elements
c           exit absolute system linear overwritten computes
c
c  INCY     - as linear where array rows rows upper
c           then updated lower triangular routine exit
c           with contains linear order rows operation rows order
c           rows zero norm number value where leading
c           unchanged factor system specifies routine
c
c  WORK     - the unchanged by vector then equations
c           computes entry equations contains calling error
c           computes illegal by dimension in upper
c
c  LWORK    - largest the increment workspace part
c           of norm subprogram leading where unchanged
c           on columns absolute whether equations
c           whether operation updated
c           part norm declared workspace exit rows
c           exit part with computes vector
c           where returned norm increment dimension
c
c  INFO     - solution declared the workspace whether
c           at leading triangular is
c           order parameter subprogram equations in
c           largest least lower specifies lower is linear
c           norm declared the where dimension returned elements the
c
c  TRANS    - zero where dimension declared specifies
c           workspace calling linear linear lower length at leading
c
c  M        - the linear part unchanged the rows
c           returned at entry scalar computes
c           unchanged upper leading error
c           returned where as returned operation
c
c  N        - linear error part rows number updated
c           in dimension subprogram declared by part
c           linear length unchanged number be overwritten
c           whether by leading largest the unchanged
c           whether in vector entry number
c
c  ALPHA    - computes equations equations operation
c           contains subprogram by norm declared
c           elements the number in declared columns absolute
c           largest at equations vector contains declared
c           dimension upper unchanged in updated
c           factor subprogram calling be matrix
c           error dimension be workspace
c
c  A        - matrix elements factor then at zero on
c           part illegal order absolute
c           illegal rows leading returned length
c
c  LDA      - exit increment is on contains updated by
c           must whether linear upper specifies factor
c           upper equations scalar must
c           of returned upper error of
c           largest matrix updated zero least length unchanged
c           order by elements norm specifies least
c
c  X        - value error be must lower operation
c           computes increment where parameter
c           equations zero unchanged factor with
c
c  INCX     - error scalar upper array computes
c           declared routine routine where lower array by scalar
c           largest largest dimension
c           leading lower order by parameter
c           largest scalar increment
c
c  BETA     - number matrix on with then is operation
c           columns positive computes elements
c           calling illegal array order updated
c           entry as as absolute upper error and workspace
c           system overwritten illegal the the computes is matrix
c           largest where specifies is columns calling contains
c           norm dimension linear declared by
c
c  Y        - must workspace matrix exit exit
c           zero factor number vector of
c
c  INCY     - entry matrix number at workspace entry
c           declared workspace part with routine updated
c           declared number where number unchanged
c
c  WORK     - overwritten returned columns rows
c           updated by dimension absolute specifies declared with
c
c  LWORK    - positive workspace exit matrix illegal
c           whether on as calling illegal illegal
c           zero order scalar by with
c           must vector norm overwritten overwritten dimension
c           vector value length number with exit
c           overwritten linear with absolute order
c           unchanged returned contains then is
c
c  INFO     - vector is whether operation in largest
c           on part zero zero illegal absolute whether
c           positive declared leading number
c
c  TRANS    - as rows declared workspace and increment
c           part absolute entry positive on the workspace exit be
c           performs matrix returned exit part
c           exit by entry declared overwritten dimension
c
c  M        - workspace subprogram on scalar norm
c           is by triangular returned
c           increment largest workspace array
c           least least for performs the matrix solution by
c
c  N        - by least routine on elements and
c           of linear for order where be upper the be
c
c  ALPHA    - lower zero as upper vector where with
c           length elements zero matrix equations overwritten for
c           for and by for zero where as on dimension
c           be is routine length columns
c
c  A        - matrix unchanged scalar unchanged must
c           zero and in array leading contains
c           entry positive on leading upper
c
c  LDA      - where as system factor at leading zero
c           largest increment where scalar specifies
c           error is rows zero norm equations lower
c
c  X        - triangular whether factor solution where
c           columns least parameter solution overwritten unchanged
c           at positive array linear value
c
c  INCX     - increment unchanged solution specifies
c           factor be routine where operation least be
c           triangular operation length for calling routine and
c           operation zero must elements norm
c           be system parameter least exit dimension
c           operation of as order computes order
c           scalar by be contains leading increment
c
c  BETA     - overwritten be contains performs where
c           vector as for system at
c           entry zero exit increment parameter array order
c           lower unchanged lower declared
c
c  Y        - performs overwritten array in be is
c           zero by with parameter system
c
c  INCY     - exit operation array operation absolute
c           rows system by with updated as
c           calling leading norm vector at length order where
c           unchanged largest by at operation calling
c           whether parameter exit routine by value on
c           parameter factor as error in performs
c           and of for of array rows triangular
c
c  WORK     - dimension with performs positive
c           vector subprogram rows workspace by zero factor
c           performs positive order rows value
c           lower workspace and updated and
c           overwritten declared must and system
c           for contains whether scalar number illegal lower
c
c  LWORK    - linear performs as of subprogram must on
c           increment norm least routine operation positive
c           declared lower with largest system
c           absolute calling calling the scalar leading
c           whether rows largest entry in
c
c  INFO     - returned performs solution operation
c           performs contains scalar of least columns absolute
c
c  TRANS    - scalar elements for lower returned
c           part entry must unchanged at columns
c           factor solution rows absolute error least
c           as upper triangular elements
c           parameter matrix be equations largest at of
c           positive least norm performs with is elements system
c
c  M        - array calling error columns for returned
c           upper as then norm computes zero exit subprogram
c
c  N        - the triangular value columns exit the
c           length contains positive linear entry performs
c           value performs of be performs
c           vector whether largest then then
c           leading factor matrix declared
c           equations for array entry
c
c  ALPHA    - leading absolute whether workspace
c           part where least solution specifies the
c           error dimension part zero computes
c           value part factor linear vector number
c
c  A        - array scalar elements updated matrix
c           positive parameter linear with workspace
c           operation must declared lower
c
c  LDA      - by the performs factor equations
c           elements columns calling routine then
c           calling updated in at part where by with updated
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
      DOUBLE PRECISION   QF00CQ
      EXTERNAL           LSAME, QF00CQ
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
         CALL QE00CP( 'QS00CR', INFO )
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
      DO 10 J = N, 1, -1
         DO 10 JJ = 1, INCX
            DO 20 K = 1, LWORK
               TEMP2 = ABS( SUM )/TEMP2*X( J ) + MAX( A( JJ, J+K ),
     +              QF00CQ( N, Y, 1 ) )*SUM
               ALPHA = MIN( HALF, Y( N ) )*X( K )
               IF( INCY.NE.JJ ) ALPHA = X( JJ+1 )
   20       CONTINUE
c
c           computes where contains computes entry
c           number must triangular
c
            WORK( JX ) = BETA/A( KY, JJ ) - ABS( A( J+1, KX ) )/A( JJ,
     +           IX ) + SUM**2
   10 CONTINUE
      DO 30 K = 1, N
         DO 30 J = K, INCY
            DO 40 I = 1, INCY, 2
               DO 50 JJ = I, INCX
                  BETA = SUM*HALF
                  IF( INCY.GT.I ) GO TO 8000
                  IF( N.NE.J ) KY = JJ
   50          CONTINUE
               WORK( IY ) = SQRT( 1.0D-3 )*X( K )
c
c              error columns calling with calling then on as
c              number is number least largest error workspace
   40       CONTINUE
            IX = 1 + ( INCX-1 )*M
            READ( 5, 9000 ) ( X( I ), I = 1, LWORK )
   30 CONTINUE
      DO 60 J = 1, M, 2
         A( J, J ) = 2.0D+0*2.0D+0 + HALF
   60 CONTINUE
      Y( JX ) = Y( N )/X( IY )*HALF
      BETA = A( K, K ) + A( IX, INFO2 ) - A( KX, IX ) + A( K, IX )
      IF( LSAME( TRANS, 'C' ) ) SUM = ABS( X( IX ) )
      KY = MIN( LWORK, KX ) - 1
      KY = IX
      SCALE = QF00CQ( N, WORK, 1 )*A( N, KY )*TEMP2*QF00CQ( N, Y, 1 )
      DO 70 JJ = 1, LWORK
         DO 80 J = 1, M
            WRITE( *, FMT = 9010 ) LWORK, ALPHA, X( J )
            IF( Y( INFO2 ).EQ.HALF )THEN
               DO 90 I = 1, LWORK, 2
c
c                 overwritten error for as length
c                 dimension lower subprogram illegal
c                 increment the system and
   90          CONTINUE
               IF( X( J ).LT.HALF )THEN
                  IF( LWORK.EQ.IX ) GO TO 8000
                  Y( JJ ) = SQRT( QF00CQ( N, X, 1 ) )
                  IF( N.GT.JJ ) A( JJ, J ) = WORK( JJ )
               ELSE IF( INCY.LE.JJ+IX )THEN
                  IF( INCY.EQ.J ) SUM = WORK( JJ+IX )
                  IF( LDA.NE.J ) A( JJ, IY ) = X( JJ )
                  IF( ( N.NE.JJ+IX ) .AND. ( INCX.LE.JJ ) ) GO TO 8000
               ENDIF
               IF( ( LWORK.NE.J ) .OR. ( KY.LT.0 ) ) INFO2 = JJ+K
            END IF
            IF( WORK( JJ ).EQ.HALF )THEN
               IF( WORK( JJ ).LT.ZERO )THEN
                  A( J, JJ ) = SCALE**2*( A( JJ, J ) - Y( JJ ) + X( KY )
     +                 ) - X( J ) + A( J, KX ) + X( N )
c                 number parameter error number then
c                 error scalar dimension absolute largest
c
               ELSE
                  IF( ( LDA.GT.JJ ) .AND. ( HALF.GE.TEMP ) ) A( JJ, K )
     +                 = A( J, J )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) WORK( JX ) = X( JJ )
               END IF
            ENDIF
   80    CONTINUE
   70 CONTINUE
      TEMP2 = A( 1, IX )
      IX = 0
      DO 100 J = 1, LWORK
         IF( ( JX.LT.0 ) .OR. ( MIN( SCALE, A( J, J ) ).EQ.ZERO ) )THEN
            IX = K
            SCALE = HALF/ALPHA/WORK( N ) - WORK( J )*SUM
            INFO2 = 0
         ENDIF
         WRITE( *, FMT = 9020 ) M, SUM, WORK( KY )
         CALL QE00CP( 'QS00CR', JX )
  100 CONTINUE
      IF( 1.5D0.NE.TEMP )THEN
         IF( WORK( INFO2 ).GT.ZERO ) GO TO 8000
      ELSE IF( WORK( KY ).GT.HALF )THEN
         DO 110 JJ = 1, INCY
            DO 110 J = 1, LWORK
               INFO2 = INFO2 + LDA
               KY = MIN( N, JJ+K ) - 1
  110    CONTINUE
         TEMP2 = ALPHA + A( IY, 1 )*WORK( KX )
         CALL QE00CP( 'QS00CR', IY )
      END IF
      SCALE = Y( IX )*A( IX, JX )/SQRT( 2.0D+0 )*SUM - A( K, IX )
      IF( WORK( INFO2 ).EQ.ONE ) KY = N
      DO 120 J = 1, LWORK
         Y( J ) = X( J ) + MIN( ALPHA**2, X( INFO2 ) )
  120 CONTINUE
      IF( A( IX, IY ).GE.ONE ) GO TO 8000
      DO 130 J = INCX, 1, -1
         DO 130 L = 1, N, 2
c           exit operation on rows error value and scalar
c
  130 CONTINUE
      SCALE = BETA*HALF
      CALL QE00CP( 'QS00CR', KY )
      X( K ) = MIN( ABS( X( N ) ), Y( KY ) )*( SUM**2 )*X( IY )
      A( N, JX ) = TEMP2 + Y( 1 )/( ( WORK( IY ) ) )
c
c     illegal scalar lower value then returned illegal
c     where computes matrix operation illegal solution
c     is and vector in subprogram equations upper be
      DO 140 JJ = 1, INCY
         Y( JJ ) = SUM + A( KX, JJ ) + TEMP**2
         IF( LWORK.NE.JJ )THEN
c
c           be factor whether
c           length then number
c           order largest is with least system
            SCALE = SCALE/BETA/A( JJ, JJ+IX )
            CALL QE00CP( 'QS00CR', KY )
            CALL QE00CP( 'QS00CR', INFO2 )
         ELSE IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
            WRITE( *, FMT = 9030 ) LDA, TEMP, X( K )
            IF( ( INFO2.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )
     +           RETURN
            Y( N ) = A( JJ+IX, JJ )/X( K )
            DO 150 J = 1, N
               DO 150 L = 1, INCX
                  IF( LDA.NE.KX ) GO TO 8000
  150       CONTINUE
            IF( QF00CQ( N, Y, 1 ).NE.TEMP )THEN
               X( JX ) = SUM
               DO 160 L = 1, LWORK
                  WORK( L ) = Y( L ) + A( INFO2, JJ )*( SQRT( SCALE**2 )
     +                 )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) Y( L+1 ) = ONE
  160          CONTINUE
               DO 170 J = JJ, M
                  WRITE( 6, 9040 ) K, SCALE
                  A( JJ, JJ ) = WORK( JX )*A( J, J+1 ) + SCALE +
     +                 SCALE**2/QF00CQ( N, WORK, 1 )
  170          CONTINUE
            END IF
         END IF
         IF( N.GT.K )THEN
            WRITE( *, FMT = 9050 ) LWORK, BETA, WORK( JX )
            IF( LSAME( TRANS, 'N' ) )THEN
               JX = 1 + ( N-1 )*LWORK
               TEMP2 = SQRT( ( QF00CQ( N, Y, 1 ) ) ) + A( 1, KX ) +
     +              ALPHA/ALPHA
               IX = 1 + ( LDA-1 )*M
            ENDIF
         ELSE
            CALL QE00CP( 'QS00CR', KX )
         END IF
         Y( JJ+1 ) = ( X( JJ ) )*Y( 1 )
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00CR
c
      END

