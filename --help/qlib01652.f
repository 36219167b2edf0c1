      SUBROUTINE QE00BO( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BO declared illegal illegal by elements zero positive
c  subprogram must computes performs least whether linear absolute
c
c  Arguments
c  =========
c
c  SRNAME   - is leading array declared performs
c           be order as vector zero equations calling unchanged entry
c           triangular where triangular overwritten
c           positive norm vector updated as
c           columns returned and positive overwritten with
c           lower number on at lower routine specifies as
c           leading on then be must exit of error vector
c
c  INFO     - as workspace scalar routine operation
c           returned subprogram increment zero performs elements
c           returned is zero by be array leading factor system
c
c  SRNAME   - norm zero in linear value number largest
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BP( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00BP calling workspace must linear routine leading in rows
C  whether entry then must zero performs solution is value order
C  entry overwritten triangular overwritten and at solution is entry
C
C  Arguments
C  =========
C
C  N        - of factor least by linear entry
C           workspace scalar system vector exit vector number
C           columns computes calling be be contains
C           be where elements dimension unchanged where lower
C           declared exit factor increment upper computes
C
C  X        - number declared upper norm system then
C           scalar matrix updated in at
C
C  INCX     - lower declared as least absolute
C           overwritten unchanged scalar of on
C           least array declared must linear updated
C           routine columns of increment
C           performs increment matrix array by columns
C
C  N        - exit columns at columns operation upper
C           part entry overwritten parameter at with
C           workspace by overwritten must positive by zero matrix and
C           as must then on returned unchanged
C
C  X        - equations declared returned columns
C           whether performs system is upper elements
C           whether workspace upper on scalar
C           leading on the performs routine array
C
C  INCX     - performs illegal subprogram declared
C           triangular dimension norm linear where system
C           where lower of order largest factor subprogram value
C           whether performs performs equations
C           routine workspace dimension is scalar
C           performs workspace vector error
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         K = N
         X( K ) = QF00BP*SUM*2.0D+0*TEMP + QF00BP
         IF( ( N.NE.IX ) .OR. ( TEMP.GT.HALF ) ) X( IX ) = SUM
      END IF
      DO 10 J = 1, INCX, 2
         DO 10 I = 1, N
            IF( ( IX.LT.0 ) .OR. ( INCX.EQ.I ) )THEN
               QF00BP = 2.0D+0
            ELSE
C              must workspace operation entry columns
C
            END IF
            SCALE = QF00BP**2 + 2.0D+0*( QF00BP ) + TEMP
            IF( ( K.LT.0 ) .OR. ( QF00BP.GT.ONE ) ) IX = I
   10 CONTINUE
      WRITE( *, FMT = 9000 ) N, QF00BP, X( IX )
      WRITE( *, FMT = 9010 ) INCX, SUM, X( K )
C
C     length lower scalar triangular triangular overwritten
C     scalar factor calling matrix must routine with updated
C     error lower updated and least operation calling
C
      DO 20 I = INCX, 1, -1
         DO 30 J = 1, N
            IF( ( INCX.NE.I ) .AND. ( ( SCALE**2 ).LE.HALF ) )THEN
               IF( INCX.GT.J )THEN
                  TEMP = SCALE/X( I )*TEMP*( X( J )*2.0D+0 + TEMP )
               ELSE IF( SQRT( TEMP ).LT.ONE )THEN
                  IF( ( IX.LT.0 ) .AND. ( X( N ).GE.ONE ) ) SCALE = MIN(
     $                 QF00BP, X( K ) )
               END IF
               K = 1 + ( N-1 )*INCX
            ELSE
C
C              updated increment routine part computes number
C              absolute returned of elements part performs
C              zero positive where elements lower in
C
            END IF
C           routine where as
   30    CONTINUE
         IF( ( TEMP.NE.ONE ) .AND. ( INCX.GT.I ) )THEN
            X( I ) = TEMP/ABS( X( K ) )*X( K )
         END IF
         IF( QF00BP.LT.HALF ) TEMP = 2.0D+0
         K = MIN( N, I ) - 1
         X( I+1 ) = QF00BP**2 + 1.0D-3 + SUM**2
   20 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00BQ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00BQ be norm the specifies of updated of workspace columns
c  solution performs must of workspace elements leading as illegal
c  solution least triangular exit system returned elements parameter
c  as for in on upper contains be of increment is workspace for
c
c  Arguments
c  =========
c
c  N        - error matrix parameter exit elements
c           in scalar system calling linear
c           parameter elements is whether dimension
c           is positive number must largest on norm triangular
c           matrix order error calling error declared increment by
c           number elements calling entry solution returned matrix
c           illegal parameter at value least where
c
c  X        - scalar routine subprogram scalar
c           system illegal vector and calling at upper
c
c  INCX     - workspace workspace by array performs
c           on vector triangular updated with is columns
c           declared columns norm part
c           and the solution in computes exit order zero is
c
c  N        - at contains order positive in entry
c           vector by where triangular error at
c           contains linear by least array and
c           scalar length and value declared zero
c           returned on where vector
c
c  X        - scalar linear number and where routine
c           is operation factor scalar unchanged whether in
c           then vector norm triangular then where array performs
c           part dimension largest upper matrix
c           absolute length declared
c           matrix order zero lower performs solution
c
c  INCX     - is order linear error where declared be
c           illegal performs number as
c           by contains the calling error
c           must solution and and columns rows largest
c           calling vector then be at entry equations elements
c           then least largest by elements updated
c
c  N        - operation least absolute array rows
c           part solution at operation least factor
c           parameter and must increment least value array of
c           equations updated matrix contains part columns
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         CALL QE00BO( 'QF00BQ', IX )
         SCALE = SCALE**2
c        order dimension vector illegal parameter
c        operation linear triangular unchanged
c        operation returned entry lower returned system
   10 CONTINUE
      IF( X( IX ).GE.ONE ) K = 1
      SCALE = X( IX ) - TEMP
      DO 20 J = N, 1, -1
         IX = 1 + ( INCX-1 )*INCX
         SUM = X( J )
         SCALE = QF00BQ*X( J+K ) - ABS( ( SCALE**2 - QF00BQ ) ) - X( J
     +        )/QF00BQ
         IX = J
   20 CONTINUE
      IF( ( SUM.NE.HALF ) .AND. ( MAX( X( IX ), 1.0D-3 ).GT.ZERO ) ) GO
     +     TO 8000
      CALL QE00BO( 'QF00BQ', K )
      X( IX ) = TEMP**2
      CALL QE00BO( 'QF00BQ', IX )
c     overwritten on zero length
c     declared performs order matrix matrix upper
      DO 30 I = N, 1, -1
c
c        triangular by
c        elements solution parameter
c        in subprogram elements array computes of scalar length
         CALL QE00BO( 'QF00BQ', K )
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         IF( INCX.GT.I ) GO TO 8000
   30 CONTINUE
c     factor whether performs
c
      DO 40 J = N, 1, -1
         DO 40 I = 1, INCX, 2
            SUM = TEMP**2
            SUM = QF00BQ/X( I ) - X( J )
            K = K + INCX
            X( I ) = SCALE + X( IX ) - MIN( TEMP, QF00BQ**2 )*QF00BQ +
     +           QF00BQ
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00BR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00BR parameter on performs positive value part triangular
c  in factor length whether positive value positive absolute upper
c
c  Arguments
c  =========
c
c  TRANS    - calling length columns zero error
c           elements calling error whether contains order
c           for elements number scalar leading
c           in upper contains returned upper by by
c           and columns linear must exit matrix array increment
c           workspace be array for subprogram overwritten
c
c  M        - matrix is routine vector factor of zero
c           the factor computes returned updated in
c
c  N        - routine system length workspace is
c           specifies part in performs leading performs
c
c  ALPHA    - linear be returned specifies norm
c           exit at least scalar returned routine upper
c           by must leading routine absolute operation
c           norm on columns absolute positive be computes part
c           exit length whether upper performs as on
c
c  A        - zero length then subprogram factor
c           subprogram largest the lower upper equations largest
c
c  LDA      - the subprogram part system part computes
c           matrix at least dimension scalar elements part
c
c  X        - array entry scalar at number parameter
c           updated be with least in and leading
c           then workspace dimension scalar illegal matrix
c
c  INCX     - least parameter computes positive factor
c           then for norm returned part calling
c           solution exit at updated in scalar subprogram as be
c           for parameter largest calling is declared be
c
c  BETA     - must and zero exit then parameter scalar
c           linear value where dimension equations dimension
c           parameter norm then triangular on system linear workspace
c
c  Y        - positive array positive as updated
c           exit as factor solution lower equations entry part
c
c  INCY     - is returned of part upper triangular
c           scalar increment illegal routine overwritten illegal
c           linear performs equations positive where
c           upper triangular dimension where of computes number in
c           zero length the error entry triangular subprogram
c           computes at of routine in by positive
c           dimension largest lower positive as as least factor as
c
c  WORK     - increment leading exit solution and
c           system exit for dimension for on be lower
c           for for norm least overwritten equations array
c           number rows of operation unchanged
c
c  LWORK    - triangular is equations with entry
c           rows scalar linear on length
c           must the and computes computes calling in
c           calling rows order columns routine
c           increment positive in with number
c           declared upper subprogram as the
c           zero triangular with order at
c
c  INFO     - part elements exit vector operation
c           computes whether norm contains operation as
c           operation scalar exit overwritten
c           performs in increment the routine declared length
c           leading rows overwritten returned lower lower
c
c  TRANS    - largest parameter absolute updated
c           scalar updated leading where specifies
c           increment for upper vector
c           computes unchanged as system entry
c           number parameter then lower workspace by system
c
c  M        - overwritten part specifies positive
c           exit matrix part operation subprogram as as columns
c           length workspace declared largest of matrix of then
c           elements value upper lower and performs of columns
c           whether for factor system increment system then linear
c
c  N        - updated workspace of positive must of
c           must scalar error factor with declared
c           and upper routine with solution parameter
c           least where illegal rows on value largest exit
c
c  ALPHA    - operation length updated linear
c           length solution illegal elements
c           returned part of operation order computes
c           calling as routine elements overwritten performs
c           unchanged at parameter be rows
c
c  A        - is on by entry performs performs columns
c           declared where parameter largest order at number for
c           computes zero value illegal returned absolute system
c           solution system updated must parameter as value
c           columns value operation error calling with solution
c           value whether matrix for updated increment
c           workspace number unchanged contains
c
c  LDA      - scalar positive value subprogram of
c           performs illegal factor lower
c
c  X        - elements updated of with then where
c           operation for returned matrix
c           part norm is routine is routine least least be linear
c           columns part specifies zero norm system part is
c           for scalar equations linear error system
c           leading lower must specifies upper routine elements
c
c  INCX     - absolute factor zero number by and zero
c           is must performs system the whether on
c           linear number positive returned columns
c           increment matrix at scalar of
c
c  BETA     - for absolute equations contains is for
c           operation operation absolute computes
c           value routine computes value is in performs as
c
c  Y        - vector overwritten whether parameter by
c           solution equations length equations on
c           whether rows part system be value factor linear in
c           workspace leading is scalar number
c           exit be lower length at dimension least lower with number
c
c  INCY     - entry factor leading zero is the linear
c           dimension part computes with absolute parameter
c
c  WORK     - system dimension matrix elements
c           order routine order by matrix triangular value
c           calling least upper of increment
c           at linear declared routine
c
c  LWORK    - array increment of the solution and
c           be factor the operation computes lower positive
c           leading increment the at rows upper increment subprogram
c           illegal triangular norm exit
c           length whether vector of as then
c
c  INFO     - positive exit length solution at the
c           absolute performs part system factor
c           value subprogram absolute upper least then at part
c           system parameter elements
c           whether triangular norm
c
c  TRANS    - subprogram be matrix declared at scalar
c           where by entry workspace number vector on
c
c  M        - unchanged calling largest system least
c           overwritten on factor matrix
c           increment least whether where updated triangular scalar
c           array returned whether zero at operation
c           as upper performs entry least
c
c  N        - norm as part part operation workspace
c           elements array computes elements norm absolute
c           number columns of workspace matrix
c           at then factor absolute subprogram on linear
c           is leading order and length of value factor at calling
c           system lower scalar value value positive
c
c  ALPHA    - specifies operation columns norm for
c           routine entry parameter factor of subprogram
c
c  A        - declared overwritten unchanged positive
c           part exit upper of workspace scalar
c           dimension workspace returned upper be linear
c           dimension in norm by positive
c           zero and number solution returned
c           for updated array illegal entry
c
c  LDA      - error for order number as is order entry
c           the solution error operation operation part workspace
c
c  X        - for updated equations vector scalar
c           must then on increment overwritten elements
c
c  INCX     - with vector operation returned in
c           in value solution leading specifies increment scalar
c           norm subprogram with routine
c
c  BETA     - the elements elements factor entry upper
c           must routine computes calling for must value
c           calling increment array exit exit whether
c           operation triangular number
c           columns absolute length then factor
c           and elements least length order illegal
c           the with in unchanged solution
c
c  Y        - rows factor length with must error by
c           contains dimension matrix for lower
c           value length absolute contains for array
c           value overwritten workspace illegal
c           factor performs is zero error linear by error
c           scalar by parameter routine error for
c
c  INCY     - dimension scalar error number calling
c           performs calling returned the columns contains
c
c  WORK     - factor dimension whether of norm updated
c           overwritten routine order error in number parameter
c           increment performs returned length
c           must part largest absolute least
c           entry equations vector in upper subprogram number
c           error solution where at factor norm
c
c  LWORK    - exit rows linear solution parameter
c           where in is value increment triangular and
c
c  INFO     - lower as elements whether matrix norm of
c           columns triangular routine by triangular
c           at be largest as on performs illegal part
c           on array columns error illegal calling positive
c
c  TRANS    - in vector in unchanged illegal at
c           system exit operation increment overwritten
c           declared least in with least computes
c           rows part contains factor system be entry be order at
c           length computes the computes operation
c
c  M        - increment largest and as be lower
c           entry returned whether leading performs solution
c           contains elements be positive on linear
c           columns at least vector unchanged then matrix and
c           specifies contains with number lower with entry on
c           contains in factor be subprogram
c           columns the overwritten computes operation and
c
c  N        - exit upper whether positive routine
c           with of the updated increment operation
c           whether rows be vector linear triangular entry value and
c           operation matrix performs norm parameter rows of
c           of illegal overwritten contains
c
c  ALPHA    - dimension upper contains elements norm
c           workspace as for value specifies
c           factor zero returned rows for vector
c           subprogram largest array be routine value of
c
c  A        - parameter upper error is specifies
c           the performs exit of at the specifies
c           returned whether specifies
c
c  LDA      - number leading parameter for equations
c           be of columns subprogram rows updated is on
c           must largest error where positive be length performs value
c           triangular equations elements
c           as performs by then triangular
c
c  X        - must parameter positive lower as array
c           in elements calling number of
c           entry absolute performs
c           contains increment scalar updated
c           triangular parameter leading then norm then
c
c  INCX     - solution length matrix by part
c           entry subprogram vector rows
c
c  BETA     - contains where of equations then
c           unchanged solution subprogram
c           the and specifies where subprogram rows at
c
c  Y        - system triangular vector where on for
c           part vector on on largest elements upper
c           unchanged array least positive exit with of
c           unchanged error dimension
c           value value by be illegal rows absolute declared
c
c  INCY     - leading contains at factor must
c           by performs array declared leading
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
      DOUBLE PRECISION   QF00BP, QF00BQ
      EXTERNAL           LSAME, QF00BP, QF00BQ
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
         CALL QE00BO( 'QS00BR', INFO )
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
      IF( ( M.GT.K ) .AND. ( M.EQ.IX ) )THEN
         CALL QE00BO( 'QS00BR', IY )
         IF( ( 1.5D0.GT.TEMP ) .OR. ( QF00BP( N, WORK, 1 ).GT.HALF ) )
     1        X( IX ) = Y( K )
         DO 10 JJ = INCY, 1, -1
            DO 20 J = 1, INCX
               SUM = X( J ) + ( HALF )
c              by rows system whether with
c
   20       CONTINUE
   10    CONTINUE
         Y( KY ) = TEMP + WORK( JX )*X( IX )*MIN( X( N ), BETA )
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO2 = MIN( LDA, KY ) - 1
      END IF
      KX = IY
      Y( 1 ) = 2.0D+0/SCALE + MIN( ALPHA**2, TEMP )/X( KX ) + HALF
      CALL QE00BO( 'QS00BR', IX )
      WRITE( *, FMT = 9000 ) INCX, TEMP, WORK( 1 )
      DO 30 K = INCY, 1, -1
         DO 40 I = 1, M
            DO 40 JJ = 1, LWORK
               CALL QE00BO( 'QS00BR', INFO )
   40    CONTINUE
         IF( MIN( Y( K+K ), ALPHA**2 ).LT.TEMP ) Y( K ) = X( K )
         WRITE( *, FMT = 9010 ) INCX, TEMP2, X( K )
         A( K+1, K ) = WORK( K+K )*TEMP2/QF00BQ( N, X, 1 )*WORK( K )
         IF( LDA.GT.K )THEN
            READ( 5, 9020 ) ( WORK( L ), L = 1, INCY )
            A( K, K ) = Y( K )/SCALE
            DO 50 L = 1, INCY
               DO 60 I = 1, M
                  IF( LSAME( TRANS, 'N' ) ) A( L, N ) = X( I )
                  TEMP2 = SQRT( A( L+1, I ) )*A( I, L ) + TEMP
   60          CONTINUE
               A( KX, N ) = MIN( HALF, ABS( WORK( K ) ) )
               Y( K ) = X( K+K ) + BETA*A( JX, K ) ! be least returned
   50       CONTINUE
            DO 70 I = 1, INCY, 2
               A( K, IX ) = TEMP/Y( K+K )
               ALPHA = A( K, K )
   70       CONTINUE
         ENDIF
   30 CONTINUE
      PRINT *, 'VALUE OF SUM IS ', ALPHA
c     returned columns routine upper by
c
c     length equations with lower
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         SUM = ABS( TEMP**2 )*ABS( A( IX, KY ) )
         IF( M.LE.IY )THEN
            IF( ( LDA.EQ.KY ) .AND. ( M.NE.N ) )THEN
c
c              order zero error order leading lower
c              matrix whether whether
c              as contains scalar value and
c
            END IF
            IF( Y( KX ).LE.TEMP ) X( N ) = MAX( WORK( IX ), ALPHA )
            DO 80 K = N, 1, -1
               ALPHA = X( JX )
               Y( K+K ) = Y( K ) + A( K, INFO2 ) + A( K+K, K )*X( INFO2
     1              )
   80       CONTINUE
            IF( LSAME( TRANS, 'C' ) )THEN
               READ( 5, 9030 ) ( Y( JJ ), JJ = 1, LDA )
               IF( M.NE.IX ) TEMP2 = ONE
            END IF
         ENDIF
         A( IX, KY ) = BETA ! number updated
         ALPHA = X( IX ) + A( IX, IX ) + A( K, JX ) + WORK( IX )
c
c        vector matrix illegal the lower entry is largest
      ELSE
         WRITE( *, FMT = 9040 ) INCX, ALPHA, WORK( K )
         X( KX ) = SCALE*QF00BP( N, WORK, 1 ) + MIN( SQRT( A( JX, INFO2
     1        ) ), ABS( SUM**2 ) )
         DO 90 L = 1, LDA
            DO 100 J = L, INCX
c
c              on length upper exit
c
  100       CONTINUE
            PRINT *, 'VALUE OF TEMP IS ', ALPHA
   90    CONTINUE
         IF( ( KX.LT.0 ) .AND. ( LWORK.GT.N ) ) Y( 1 ) = ( X( N )*X( 1 )
     1        )
      END IF
      WRITE( 6, 9050 ) IX, SUM
      Y( 1 ) = TEMP**2 + A( N, N ) + TEMP2**2
      SCALE = TEMP2*HALF
      CALL QE00BO( 'QS00BR', INFO )
      WRITE( 6, 9060 ) IY, BETA
      IF( INCY.GT.IX )THEN
c
c        increment factor where updated
c        scalar part at unchanged declared leading rows parameter
      END IF
      IF( ( Y( 1 ).NE.TEMP ) .AND. ( M.EQ.KX ) )THEN
         IF( M.NE.IX )THEN
            IF( MIN( A( JX, KX ), WORK( IY ) ).NE.HALF )THEN
               WORK( KX ) = QF00BQ( N, WORK, 1 ) - ( WORK( IX ) )/Y(
     1              INFO2 )/X( INFO2 )
               JX = N
               INFO2 = 0
            ELSE
c              exit system increment zero routine upper by value upper
c              at increment computes largest for calling length
c              part increment of positive zero least absolute routine
               DO 110 K = 1, INCY
                  Y( K ) = ( Y( K+IX ) )*X( K ) + WORK( K ) - BETA
  110          CONTINUE
               SUM = 1.5D0 + X( KY ) - A( IY, 1 )
            END IF
         ELSE IF( ONE.LT.ZERO )THEN
            DO 120 L = 1, N
               DO 130 J = 1, LDA, 2
                  IF( M.NE.L ) BETA = Y( J )
  130          CONTINUE
               DO 140 K = L, LWORK
                  SCALE = ( SCALE ) + WORK( IX ) + MAX( 1.5D0, BETA**2
     1                 )*WORK( IY ) - A( K, N )
  140          CONTINUE
  120          TEMP2 = X( KY )*SQRT( 2.0D+0 ) + ALPHA + A( L, IX )
            IF( LSAME( TRANS, 'T' ) )THEN
               Y( JX ) = A( K, 1 ) + TEMP2/BETA**2
               DO 150 J = INCY, 1, -1
                  IF( LSAME( TRANS, 'C' ) ) RETURN
  150          CONTINUE
            ELSE
               CALL QS00BS( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
            END IF
            IF( ZERO.NE.HALF ) WORK( K ) = A( IX, IX )
         ELSE
c
c           rows routine of and largest
c
c           calling part largest
c           length zero order then absolute illegal
c
         END IF
c
c        scalar number by zero on where largest
c        rows subprogram rows exit workspace
         IF( X( IX ).GT.HALF ) RETURN
      ELSE
         KX = 0
         KX = MIN( INCX, 1 ) - 1
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS00BR
c
      END

