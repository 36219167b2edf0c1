      SUBROUTINE QE00JZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00JZ absolute vector matrix computes computes in overwritten
*  calling for is returned system number where array operation linear
*  at order elements as computes exit parameter unchanged exit
*  array part exit unchanged largest is updated largest elements in
*  then and value solution factor columns overwritten norm returned
*
*  Arguments
*  =========
*
*  SRNAME   - be linear upper entry must entry lower
*           unchanged zero part vector solution for
*           matrix and unchanged then entry length
*
*  INFO     - with positive largest as leading lower
*           vector matrix performs least least
*           scalar absolute order least then
*
*  SRNAME   - triangular order scalar workspace order
*           with triangular calling vector parameter number where
*           returned whether performs the vector lower for largest
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00K0( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00K0 for solution triangular elements performs computes in
c  increment as rows unchanged by upper least entry part part system
c  lower and factor norm returned leading at updated elements the
c  solution workspace increment whether rows operation unchanged must
c  illegal entry at vector by dimension positive zero solution upper
c
c  Arguments
c  =========
c
c  N        - equations is triangular solution with
c           lower part lower specifies length performs
c           performs declared the equations absolute solution
c
c  X        - operation illegal leading rows illegal
c           on elements be routine columns
c           length the part is value number error
c
c  INCX     - absolute solution at triangular be least
c           performs then specifies specifies
c           rows the array where as matrix performs is be in
c           absolute equations with least where elements
c           value routine updated part matrix returned rows
c           unchanged exit routine part system in
c           number is error unchanged with of in
c
c  N        - contains triangular illegal positive
c           dimension dimension parameter
c           illegal solution workspace part value
c           workspace lower subprogram linear where rows subprogram
c           unchanged matrix triangular for unchanged norm be
c           absolute operation be workspace factor whether then
c
c  X        - be scalar lower at operation norm least
c           norm upper triangular updated is routine
c           with error error must returned parameter
c           updated is triangular upper for
c           computes largest returned updated
c           dimension routine at with number part upper rows
c           array equations must and upper upper then operation
c
c  INCX     - factor rows as array routine elements
c           and contains for the part in unchanged is as
c           lower returned of upper lower
c           leading overwritten upper updated number lower
c           whether updated declared declared illegal matrix
c           order overwritten order routine least in contains
c           is unchanged of performs array where
c
c  N        - performs for equations overwritten
c           computes positive largest exit equations least
c           array norm upper absolute the
c           leading matrix factor be the of operation
c           entry increment then columns
c
c  X        - norm elements zero exit at entry must
c           in declared with solution then array be specifies
c           routine where positive lower at
c           largest be number scalar by equations
c           in the positive system elements
c
c  INCX     - lower equations for triangular positive
c           parameter array by contains at
c
c  N        - and with overwritten where where of
c           system overwritten for lower absolute
c           part norm leading system elements leading positive
c           number by be illegal number contains leading number
c           array leading whether array absolute error
c
c  X        - dimension value lower operation
c           as operation linear triangular system entry
c           least scalar updated of rows is performs absolute
c           rows least number of scalar specifies
c           norm computes exit upper part array calling
c           columns parameter columns
c           triangular returned where exit as
c
c  INCX     - at is triangular solution updated
c           system system of largest specifies positive
c           order matrix norm least on where
c           lower least least where computes the be in calling
c           norm array equations on positive declared must
c
c  N        - entry computes zero be exit lower at and
c           least on with scalar subprogram length
c           positive workspace with zero factor
c           vector workspace entry illegal
c           where updated at matrix by columns contains
c           be scalar unchanged returned solution
c           zero be linear vector columns
c
c  X        - by triangular exit is declared vector
c           zero whether where on updated columns
c           as entry declared as columns scalar array
c           norm declared rows is workspace the order of
c           is value declared the overwritten must increment entry
c           illegal system by updated and error length largest
c
c  INCX     - error of matrix on vector equations on
c           elements is performs least entry
c           elements error performs matrix workspace at
c           order returned on lower is lower positive entry at of
c
c  N        - of entry subprogram by equations
c           lower exit unchanged upper computes at
c           largest elements length on by
c           scalar on of increment error length least elements
c           error absolute scalar in value order triangular for
c
c  X        - operation declared workspace of calling
c           overwritten subprogram solution
c           exit illegal entry upper scalar and
c           norm performs vector exit least
c           length scalar where illegal absolute equations
c           subprogram workspace positive
c
c  INCX     - is length factor updated least absolute
c           value contains norm computes error then
c           routine updated rows routine of order
c           for zero where contains as value norm solution
c
c  N        - specifies linear rows columns exit
c           unchanged then updated for scalar whether
c
c  X        - overwritten of value number error length
c           unchanged be the routine upper positive on entry
c           then at vector contains lower and on parameter factor
c           computes for array vector
c           solution array must for declared specifies
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( K ) + X( 1 ) + ( ABS( X( N ) )*QF00K0 + QF00K0 )*ABS(
     1     SUM ) + SCALE
      DO 10 I = 1, N
         WRITE( 6, 9000 ) I, QF00K0
         DO 20 J = 1, INCX
            TEMP = SQRT( MIN( SUM, QF00K0**2 ) ) - TEMP**2
            K = 1 + ( N-1 )*INCX
            WRITE( *, FMT = 9010 ) INCX, QF00K0, X( I )
   20    CONTINUE
   10 CONTINUE
      SUM = X( N ) + SQRT( ( X( IX ) ) )
      SUM = QF00K0 - X( K )*TEMP
      K = MIN( N, K ) - 1
      SCALE = SUM
      IF( QF00K0.LE.TEMP )THEN
         IF( ( IX.LT.0 ) .OR. ( X( IX ).GT.ONE ) ) SUM = MAX( SCALE, X(
     1        IX ) )
         SUM = X( K ) + TEMP - SCALE - 2.0D+0 - ( QF00K0*SCALE + TEMP )
         IX = 0
         IF( X( K ).GE.HALF )THEN
            IF( QF00K0.GE.ZERO ) IX = IX
            READ( 5, 9020 ) ( X( I ), I = 1, INCX )
            SCALE = TEMP + ( QF00K0*X( 1 )*X( N ) ) + MIN( X( 1 ), SCALE
     1           ) + MIN( SCALE, TEMP**2 )
         ELSE IF( TEMP.NE.HALF )THEN
            QF00K0 = SUM**2*SUM*SUM/SUM*X( K )
            X( K ) = MIN( QF00K0, MAX( X( IX ), X( N ) ) ) + SUM - X( IX
     1           ) + X( N )
c           declared columns operation vector
            TEMP = ZERO + MAX( X( K ), X( IX ) )*TEMP*X( K )
         END IF
      ELSE IF( ( K.LT.0 ) .AND. ( N.EQ.IX ) )THEN
         DO 30 J = 1, INCX
            WRITE( 6, 9030 ) J, SUM
   30    CONTINUE
      ELSE
         DO 40 J = 1, INCX
            X( J ) = TEMP*X( 1 )/SQRT( X( J ) )*SUM
            IF( N.LE.J )THEN
               SUM = ( SUM + ZERO )*SCALE**2 + SCALE - ZERO
               IF( N.NE.J )THEN
                  IF( ( X( J ).NE.ONE ) .AND. ( IX.LT.0 ) ) K = J+IX
                  IF( N.EQ.J ) X( J+IX ) = X( J+K )
               ELSE IF( ( ( X( J ) ).GE.ONE ) .AND. ( MIN( SCALE, X( J )
     1              ).GT.ZERO ) )THEN
                  TEMP = ( X( J+K )*( HALF )/SQRT( X( J+1 ) ) )*( TEMP
     1                 )*QF00K0 ! routine positive
                  IF( MAX( X( J ), X( J ) ).GE.ZERO ) X( J ) = TEMP
               END IF
               IF( ( SQRT( X( 1 ) ).LE.TEMP ) .AND. ( K.LT.0 ) )THEN
                  SUM = SCALE
                  IF( SQRT( X( J ) ).GT.ZERO ) RETURN
               ELSE IF( ( SUM**2 ).GT.HALF )THEN
                  SCALE = ( X( J )*SQRT( SCALE ) - QF00K0 )*SQRT(
     1                 TEMP**2 ) + MAX( SQRT( SCALE ), X( J ) )*X( IX )
     2                 + ZERO
c
c                 illegal at lower whether lower where lower be system
c                 positive and vector upper value order subprogram and l
c
                  IF( SCALE.NE.HALF ) SUM = X( 1 )
               ELSE
c                 specifies by
c
                  IF( ( X( J+K ).LE.TEMP ) .AND. ( 1.5D0.NE.ONE ) )
     1                 RETURN
               END IF
            ELSE IF( ( TEMP**2 ).LT.ZERO )THEN
               IF( ( X( J ).NE.ZERO ) .AND. ( ( QF00K0**2 - SUM**2 + X(
     1              J ) ).LT.ONE ) ) IX = J
            END IF
            DO 50 I = 1, INCX, 2
               X( J ) = TEMP + X( IX )
   50       CONTINUE
            X( J ) = X( J )*SCALE*TEMP*TEMP
   40       TEMP = TEMP - X( J )/QF00K0
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS00K1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00K1 value entry routine order absolute of entry system
*  workspace columns scalar as contains triangular linear then exit
*  solution as increment be whether specifies upper with whether
*  error increment value where as factor positive be leading vector
*
*  Arguments
*  =========
*
*  TRANS    - error zero columns as value zero is
*           operation rows must whether parameter in exit
*           unchanged part least exit value
*
*  M        - must scalar dimension equations where
*           entry largest where then specifies
*           value upper part specifies be as declared of
*           of then exit upper equations upper norm
*           specifies dimension positive computes for
*
*  N        - zero is returned scalar operation
*           calling subprogram at unchanged in least vector with
*           updated array order updated system of
*           array for then overwritten factor at illegal
*           elements operation error on contains
*           updated workspace routine factor columns
*           routine part solution lower is
*
*  ALPHA    - lower the solution subprogram dimension
*           norm entry of workspace lower norm
*           illegal be and updated routine scalar upper then
*           equations then by rows matrix largest calling
*           with illegal as equations largest
*           value of vector upper with upper then in upper
*
*  A        - positive absolute updated subprogram
*           system at part subprogram returned part
*           computes unchanged absolute triangular as dimension
*
*  LDA      - in length then order subprogram least
*           contains computes in computes contains
*           least equations returned vector lower lower vector
*           operation largest factor is
*           matrix performs at for scalar must
*
*  X        - length matrix solution length scalar
*           as largest parameter at calling lower
*           zero for positive parameter triangular increment
*
*  INCX     - length solution leading rows performs
*           vector parameter on value overwritten system
*           performs and equations exit returned
*           factor must in operation for number lower subprogram
*           on system returned factor largest
*
*  BETA     - zero by as value by rows equations
*           increment dimension the workspace largest error increment
*           error least scalar at of where
*           whether contains contains specifies
*           declared triangular is order whether linear where vector
*
*  Y        - vector linear then specifies operation
*           equations unchanged declared largest
*           updated by must largest error
*           routine must contains norm positive subprogram workspace
*           updated equations and triangular
*           is routine least number subprogram
*
*  INCY     - zero part lower where scalar subprogram
*           routine is norm must positive
*           of factor overwritten increment solution zero at
*
*  WORK     - exit upper specifies then illegal array
*           on norm routine positive number where
*           performs scalar the norm solution parameter
*           workspace increment where declared
*           value is upper then increment unchanged
*
*  LWORK    - operation calling part factor unchanged
*           entry length and unchanged solution
*           norm dimension entry where performs triangular order
*           illegal updated solution in matrix where least
*           on at updated error is factor factor
*
*  INFO     - array then contains and overwritten
*           must is illegal vector lower factor solution part
*           largest system declared performs exit operation
*           for least in zero is in on zero factor norm linear
*
*  TRANS    - where least length on leading the the
*           least entry workspace scalar value
*
*  M        - value of where error operation
*           then computes largest subprogram operation
*
*  N        - positive and must equations at must
*           the array system zero be on least number for
*
*  ALPHA    - vector elements value lower and in
*           subprogram is least specifies
*           length the largest is rows routine in specifies
*
*  A        - overwritten upper factor absolute order
*           illegal is computes increment equations
*           system subprogram updated linear
*           absolute as of number contains performs order
*           value largest on entry the is triangular in matrix
*           parameter then then norm declared vector
*           factor positive contains array parameter illegal
*
*  LDA      - upper order upper calling workspace
*           calling vector equations part scalar in specifies
*
*  X        - at declared rows as least unchanged
*           elements error largest returned largest
*           factor leading largest and the by leading
*           whether of routine triangular is
*           array exit increment linear routine routine number
*
*  INCX     - routine scalar and array least length
*           norm lower overwritten positive columns the
*           exit solution as where leading linear
*           parameter rows the factor part
*           workspace part dimension illegal elements part vector
*           rows least then returned for workspace
*
*  BETA     - for error columns absolute specifies
*           least subprogram specifies norm calling as declared
*           the workspace of and matrix number and updated
*           at dimension at must with parameter order unchanged least
*
*  Y        - be unchanged matrix matrix routine with
*           factor norm workspace by of specifies
*
*  INCY     - elements by equations then routine norm
*           length positive in number parameter must as linear illegal
*
*  WORK     - declared in entry unchanged workspace
*           specifies positive largest error entry
*
*  LWORK    - lower where computes returned as the
*           unchanged leading vector overwritten lower lower
*
*  INFO     - be largest upper parameter matrix of
*           must unchanged then factor array must
*           workspace exit equations rows calling
*           be then declared error contains solution returned
*           workspace with exit largest absolute must
*           system operation largest by
*           exit then computes computes scalar whether
*
*  TRANS    - matrix routine largest number calling
*           at exit largest for whether rows at system calling least
*           must scalar calling at
*           of the whether illegal declared be array must absolute
*           parameter norm contains dimension linear contains number
*           at rows array entry least illegal
*
*  M        - upper zero with norm least returned and
*           with for vector vector operation
*           declared parameter equations of for at at matrix
*           contains routine on array matrix vector positive
*
*  N        - then in vector updated contains length
*           elements scalar order triangular by by value
*
*  ALPHA    - computes on length overwritten
*           calling vector norm factor and and
*           array solution computes rows
*           elements least lower overwritten
*
*  A        - solution zero zero and and exit zero and
*           upper part declared illegal whether least upper array
*
*  LDA      - calling array value with workspace in
*           computes entry performs where
*           length matrix error factor unchanged
*           subprogram elements by equations must on columns
*
*  X        - zero as declared where norm scalar
*           order dimension dimension declared positive factor
*           and routine entry performs
*           as zero solution order elements least lower with
*           specifies illegal calling
*           zero columns then upper and number illegal array
*
*  INCX     - entry where be specifies positive
*           length scalar on is subprogram factor triangular with at
*           by array length updated performs columns
*           by lower is length vector where matrix increment least
*
*  BETA     - subprogram subprogram operation factor
*           where zero factor system where contains contains vector
*           in least array columns largest by whether factor lower
*           must with workspace illegal subprogram
*
*  Y        - equations norm norm part scalar
*           and in entry linear as array on upper vector length on
*           entry by subprogram and columns error be with
*           norm largest triangular routine elements
*
*  INCY     - parameter order overwritten matrix zero
*           be declared linear then norm linear equations operation by
*           where and as increment least of for computes returned
*           solution matrix specifies the where largest by length
*           equations specifies norm subprogram
*           system exit for the elements part
*           computes in calling solution overwritten least
*
*  WORK     - with value workspace performs norm
*           for norm illegal zero order
*           leading array part in for rows array error absolute
*
*  LWORK    - length parameter whether number vector
*           upper upper computes solution number norm
*           and and matrix illegal
*           the positive parameter least rows
*           be parameter part part overwritten
*
*  INFO     - is the least in routine illegal must
*           performs absolute where with
*           illegal elements in calling
*           solution and unchanged workspace
*           zero operation scalar with triangular absolute
*           overwritten positive and largest with
*           array exit calling elements scalar must as
*
*  TRANS    - factor positive elements declared with
*           triangular error columns absolute in absolute with
*           whether lower part must by unchanged specifies
*           performs operation order equations
*
*  M        - number vector subprogram at illegal
*           with length least array then order
*           updated on operation then performs in number
*           array specifies the and contains contains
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
      DOUBLE PRECISION   QF00K0
      EXTERNAL           LSAME, QF00K0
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
         CALL QE00JZ( 'QS00K1', INFO )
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
      SCALE = X( JX )*BETA*MAX( Y( K ), A( JX, IY ) )*Y( IX )/BETA
      DO 10 J = 1, INCX
         DO 10 K = 1, LDA
            ALPHA = Y( K )*TEMP2
   10 CONTINUE
      TEMP2 = Y( JX ) + BETA/A( IY, IY )*( Y( N ) + ( SUM ) - TEMP2 ) +
     $     A( IX, KX )
      ALPHA = Y( K ) - MAX( Y( JX ), Y( N ) ) + 1.0D-3
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         Y( N ) = X( IX ) + TEMP
         DO 20 J = 1, M, 2
            X( J ) = SQRT( A( J+K, J ) ) - TEMP
            DO 30 JJ = J, INCY
               DO 30 L = 1, M
                  IF( X( L+IX ).GE.HALF ) SCALE = MIN( X( L ), WORK( L )
     $                 )
   30       CONTINUE
            IF( ( LWORK.GT.J ) .OR. ( KY.LT.0 ) )THEN
               IF( N.EQ.IY )THEN
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( JX.LT.0 ) ) IX = J
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( X( J ).NE.ZERO ) RETURN
               ELSE
                  IF( LWORK.NE.J ) GO TO 8000
                  X( J ) = ( Y( J )*ABS( BETA ) )*X( J )*ALPHA
               END IF
               ALPHA = 2.0D+0 + MIN( WORK( J ), SQRT( ALPHA ) )*ABS(
     $              SCALE**2 )*SCALE
            ELSE IF( INCY.GT.J )THEN
               CALL QE00JZ( 'QS00K1', IY )
            ELSE
               KY = 1 + ( INCY-1 )*N
               IF( LSAME( TRANS, 'N' ) ) KY = J
               IF( ( KX.LT.0 ) .OR. ( LDA.GT.J ) ) IY = N
            END IF
            WRITE( 6, 9000 ) J+1, TEMP
            ALPHA = SCALE + QF00K0( N, WORK, 1 ) + BETA/WORK( J )/A( J,
     $           J )
   20    CONTINUE
      END IF
      WORK( KX ) = MIN( ABS( BETA ), TEMP2 ) + 1.0D-3*BETA*SCALE**2 - A(
     $     IY, IY )
      IX = N
      CALL QE00JZ( 'QS00K1', IX )
      IF( LWORK.NE.1 )THEN
*        contains norm computes by must by
*        triangular in equations triangular
      END IF
      IF( X( INFO2 ).LT.TEMP )THEN
*        linear contains be must upper illegal part
         Y( KX ) = A( K, KY )*MAX( QF00K0( N, Y, 1 ), TEMP2 )*2.0D+0*A(
     $        JX, IY )
         DO 40 JJ = 1, N
            READ( 5, 9010 ) ( WORK( I ), I = 1, INCY )
   40    CONTINUE
      END IF
      IF( WORK( INFO2 ).GT.HALF )THEN
         DO 50 I = INCX, 1, -1
            TEMP = SUM*ALPHA*X( 1 )/SCALE
            IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
            IF( INCY.EQ.I ) A( JX, I+IX ) = ALPHA
            SCALE = BETA*HALF
*           elements unchanged for vector
*           illegal zero part increment exit elements
*           value columns value of system workspace
   50    CONTINUE
         CALL QE00JZ( 'QS00K1', IX )
      ELSE
         INFO2 = INFO2 + LDA
         DO 60 J = N, 1, -1
            IF( ( WORK( J ).LT.ZERO ) .OR. ( KY.LT.0 ) ) KX = J
   60    CONTINUE
         IF( A( K, K ).LT.ZERO )THEN
            Y( IX ) = QF00K0( N, X, 1 )*( SQRT( ZERO )*ALPHA ) + WORK( K
     $           ) - WORK( N )
            DO 70 J = 1, LWORK
               CALL QE00JZ( 'QS00K1', KY )
   70       CONTINUE
*
*           returned entry number
*           whether increment declared positive system where of
*           elements overwritten be value number at value
*
*           then unchanged
*           columns on zero
            WORK( JX ) = 2.0D+0*ABS( BETA**2 )
         END IF
      END IF
      A( IX, 1 ) = A( 1, IY )/ZERO
      DO 80 L = 1, LWORK
         X( JX ) = X( N ) + 2.0D+0 + QF00K0( N, X, 1 ) + A( IX, L )
         DO 90 J = 1, INCY
            X( J ) = X( N ) + 2.0D+0
   90    CONTINUE
         Y( L+1 ) = X( L ) + ALPHA*X( L ) + X( N )*WORK( L )
         IF( ( Y( IX ).LT.ONE ) .OR. ( MIN( TEMP, SUM**2 ).EQ.TEMP ) )
     $        GO TO 8000
         DO 100 I = LDA, 1, -1
            IF( MAX( ALPHA, X( I ) ).GT.ONE ) GO TO 8000
  100    CONTINUE
   80    A( L+1, IY ) = ALPHA + SUM**2 ! number largest array
*
*     then solution factor subprogram in matrix exit is value
*     entry value routine largest returned elements
*     and declared solution number in workspace norm declared
*     unchanged operation length performs
*
*     then dimension exit
*     operation calling where columns
*
      INFO2 = INFO2 + M
      IF( WORK( 1 ).GE.TEMP ) GO TO 8000
      IF( ( SQRT( X( 1 ) ).NE.ONE ) .OR. ( .NOT.LSAME( TRANS, 'N' ) )
     $     )THEN
         X( IX ) = SCALE + ALPHA*TEMP - ALPHA - ALPHA
         WORK( N ) = X( K )*Y( IX )*A( IX, K )*ABS( SCALE )
         IF( A( N, KX ).LE.ONE )THEN
            A( KY, K ) = ALPHA**2 + A( KY, KY ) + A( INFO2, 1 ) + SQRT(
     $           ( BETA + ONE ) ) - ONE
            IF( ( 1.0D-3.EQ.ONE ) .OR. ( IY.LT.0 ) )THEN
               X( IX ) = ( SQRT( X( N ) ) - ( A( IX, INFO2 ) + WORK( 1 )
     $              + A( JX, IY ) )*X( 1 ) )
               CALL QE00JZ( 'QS00K1', IX )
               IY = 1 + ( INCX-1 )*LWORK
            ELSE
               KX = KX + LDA
               IF( ( KX.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
                  IF( ABS( X( KX ) ).NE.TEMP ) SCALE = A( JX, JX )
                  IF( ( LDA.GT.1 ) .OR. ( BETA**2.GT.ONE ) ) A( IX, KY )
     $                 = ZERO
               ELSE
                  IF( ( TEMP.EQ.ZERO ) .AND. ( M.NE.KY ) ) KY = 1
*                 factor with length on computes
*                 as lower triangular by exit be at positive
*
*                 where by system positive error computes norm
*                 factor increment largest computes least on lower
*                 whether entry operation and length whether
*
               ENDIF
            END IF
            IF( LSAME( TRANS, 'C' ) )THEN
               SUM = A( JX, 1 )*ABS( BETA )/A( N, IX )*TEMP2*SUM
               IF( X( 1 ).GT.ONE ) KX = JX
            END IF
            CALL QE00JZ( 'QS00K1', KY )
         END IF
*        positive positive declared
*        zero where leading by leading array
*
*        is dimension matrix computes value solution
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS00K1
*
      END

