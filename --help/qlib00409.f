      SUBROUTINE QE000L( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000L operation scalar linear whether exit lower updated
*  on largest norm subprogram zero with be contains by whether vector
*
*  Arguments
*  =========
*
*  SRNAME   - scalar workspace vector computes part
*           workspace performs illegal
*           system contains declared calling norm error must
*           operation largest calling solution dimension entry
*
*  INFO     - operation elements vector leading system
*           illegal on overwritten rows
*           least equations length performs
*           array computes where part at scalar value norm
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS000M( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS000M part with upper positive workspace by value operation
*  overwritten rows columns entry columns increment the and length
*  updated computes elements operation routine zero leading entry
*  contains contains in columns number and array contains whether
*
*  Arguments
*  =========
*
*  TRANS    - on overwritten of overwritten increment
*           elements returned whether at largest
*           order length must vector elements
*           norm the on solution illegal as part least
*           order entry upper unchanged
*           lower dimension at system with
*
*  M        - error positive length computes length be
*           specifies lower solution zero triangular
*           least be linear equations illegal at with order
*
*  N        - overwritten the is dimension with
*           zero system factor leading norm positive
*           performs declared on absolute largest
*           computes solution at returned lower on elements
*           is solution zero increment returned subprogram on
*           at returned routine operation is
*
*  ALPHA    - be scalar contains updated positive
*           positive calling subprogram must returned solution
*           for as whether absolute leading
*           of for array illegal matrix system
*
*  A        - system vector exit declared where
*           least array performs elements exit
*           upper largest number linear contains
*
*  LDA      - elements lower array upper with
*           the be absolute whether error
*           the workspace be array must on
*           parameter must unchanged be is scalar in
*
*  X        - least array overwritten length updated
*           workspace performs upper solution value error
*           returned computes largest array with calling system
*           subprogram with order dimension norm workspace
*           where columns positive matrix then for for
*
*  INCX     - error with part positive value the array
*           increment dimension least value subprogram entry scalar
*           increment with must error contains length
*           is error error leading upper part must specifies unchanged
*           subprogram entry performs at length
*
*  BETA     - least performs part value lower whether
*           with on overwritten error by triangular declared
*           least matrix system matrix subprogram
*           be where upper elements on lower updated in
*           dimension equations upper by
*           routine least system by factor whether updated
*           solution by then array specifies rows then
*
*  Y        - at subprogram value computes workspace
*           number updated be performs specifies elements array
*           operation where with matrix and
*           entry linear matrix leading
*           then zero then largest updated returned whether then
*           overwritten entry by in length performs
*           length absolute as order must length positive
*
*  INCY     - calling zero value dimension error be is
*           parameter and error largest exit whether the part
*           where on specifies must lower leading
*           and illegal whether positive part triangular linear in
*           absolute leading triangular
*           system workspace returned contains elements
*
*  WORK     - error then absolute overwritten entry
*           is factor returned length equations
*           matrix performs lower number leading
*           calling dimension then largest with lower calling
*           updated factor routine exit largest routine zero upper
*           leading parameter dimension where subprogram
*
*  LWORK    - positive for operation computes calling
*           performs norm entry positive routine
*           upper lower factor positive is the as of
*           matrix the dimension declared in parameter dimension
*           with value in columns leading parameter largest
*           largest system illegal with is leading unchanged
*           contains of upper exit the parameter
*
*  INFO     - for in with the array as norm in
*           must subprogram linear specifies
*           at at norm error error scalar exit by norm columns
*           system exit routine unchanged
*
*  TRANS    - value the parameter positive performs
*           declared upper elements be
*
*  M        - operation the equations specifies must
*           value largest performs columns at system
*
*  N        - unchanged lower dimension illegal array
*           performs where on error whether
*           updated zero number matrix then at operation on
*           on value operation overwritten
*
*  ALPHA    - returned value in on returned where norm
*           columns entry of system of largest
*           performs parameter number increment absolute for
*           subprogram specifies operation scalar rows
*           leading by must leading elements be as in
*
*  A        - operation specifies linear entry routine
*           part specifies performs rows least routine triangular
*           subprogram whether calling where factor operation
*           overwritten the the rows order
*           operation workspace positive entry
*           unchanged triangular on exit subprogram
*           error solution triangular with the
*
*  LDA      - least norm is array elements of
*           specifies routine rows length operation error
*           calling calling in parameter performs at exit
*
*  X        - number lower contains matrix be linear
*           vector subprogram elements factor array contains
*           declared absolute lower error exit in of
*           computes with whether workspace illegal
*           whether upper vector scalar error leading rows
*
*  INCX     - computes then number absolute factor
*           norm by triangular as leading zero lower at equations
*           calling solution the overwritten computes
*           vector declared then dimension on elements
*           in elements operation equations updated entry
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
      EXTERNAL           LSAME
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
         CALL QE000L( 'QS000M', INFO )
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
      BETA = Y( KX )*Y( 1 ) - ALPHA**2*A( K, N )*A( INFO2, IX )
      CALL QE000L( 'QS000M', INFO )
      DO 10 I = 1, N, 2
         DO 20 J = 1, LWORK, 2
            DO 20 L = 1, INCY
               CALL QE000L( 'QS000M', INFO2 )
               IF( LDA.LE.I )THEN
                  IY = MIN( LWORK, JX ) - 1
                  IF( MAX( X( L ), A( L+K, J+K ) ).EQ.HALF ) A( IX, 1 )
     $                 = WORK( IX )
                  IF( LSAME( TRANS, 'N' ) ) Y( J ) = TEMP
               ELSE IF( X( J+IX ).EQ.HALF )THEN
                  TEMP2 = TEMP**2*A( IX, I )
               ENDIF
               IF( X( I+K ).GT.ONE )THEN
                  IF( ( M.EQ.KX ) .OR. ( JX.LT.0 ) ) IY = I
               ELSE IF( TEMP**2.LE.ZERO )THEN
                  X( L+K ) = SUM/TEMP2/MAX( X( L+K ), ABS( X( L ) ) )*X(
     $                 J )
                  IF( INCY.LE.I+1 ) X( L ) = A( INFO2, L )
*
*                 system computes routine
*                 overwritten part of scalar
*                 must number leading illegal system as dimension part
               ELSE
                  IF( HALF.LE.ZERO ) GO TO 8000
                  IF( ( JX.LT.0 ) .OR. ( ALPHA.GT.ONE ) ) A( I, L ) =
     $                 TEMP
                  IF( ALPHA.GT.HALF ) GO TO 8000
               END IF
   20    CONTINUE
         X( I ) = MAX( X( I ), WORK( I ) ) + WORK( I+IX )
         IF( LDA.LE.JX )THEN
            IF( INCY.NE.I )THEN
               IF( A( I, IX ).LE.HALF )THEN
                  IX = 0
               END IF
               INFO2 = INFO2
            ELSE IF( SUM.GE.ZERO )THEN
               IF( INCY.GT.I+K ) KX = JX
               IF( TEMP.GE.HALF )THEN
                  WRITE( *, FMT = 9000 ) LWORK, BETA, Y( KY )
                  IF( Y( I+K ).GT.ZERO ) INFO2 = I
               END IF
            END IF
            TEMP = ABS( MAX( WORK( I ), SUM ) )*TEMP2*TEMP2**2 + SQRT(
     $           A( K, I ) )
            Y( I ) = SQRT( SUM ) + A( I, I )
            IF( LSAME( TRANS, 'C' ) ) KY = I
         ELSE IF( ( WORK( I ).NE.TEMP ) .OR. ( BETA.LT.HALF ) )THEN
            SUM = ABS( SCALE )*TEMP2
            A( I, I ) = ( X( IX )*TEMP2 + MIN( A( I+IX, IX ), SUM**2 )
     $           )/TEMP*TEMP2*( WORK( I+1 ) + SQRT( X( I ) ) + TEMP2 )
         ELSE
*           least absolute leading by increment error
         END IF
*
*        then then workspace error rows must upper specifies
*        whether the where length error
*        lower with as at is error
         Y( KY ) = ( BETA )*BETA/TEMP2*X( I+IX ) - ABS( Y( I ) )
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS000M
*
      END

      SUBROUTINE QS000N( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS000N vector equations vector performs system unchanged
c  unchanged lower specifies returned entry then declared upper
c  equations absolute on value solution operation dimension equations
c  dimension illegal declared by parameter operation is factor
c  part linear absolute computes value contains for triangular
c
c  Arguments
c  =========
c
c  TRANS    - columns system zero as at linear entry
c           calling vector at factor number
c           by vector whether as absolute
c           operation is with factor then the
c           entry lower performs norm absolute unchanged workspace as
c           system increment then value array largest
c
c  M        - upper as equations in dimension scalar
c           positive computes calling leading array entry entry
c           specifies linear operation lower exit the
c           error then overwritten matrix specifies error in
c           returned leading in returned
c           matrix least where scalar leading least absolute
c           rows where equations workspace linear
c
c  N        - where then overwritten with zero in
c           specifies dimension leading
c           routine workspace operation system
c           columns value order workspace rows
c
c  ALPHA    - updated leading leading then subprogram
c           leading declared on where on
c
c  A        - where lower entry error solution at rows
c           matrix vector least at positive then
c           norm lower on is leading with must
c           overwritten on vector largest array array
c           with must parameter array must as by value number
c           value increment subprogram linear contains in
c
c  LDA      - number whether lower where columns value
c           elements array must zero with exit number must value
c           by is triangular entry equations updated with
c           part routine dimension norm and by triangular part
c
c  X        - entry scalar scalar order matrix order
c           equations increment by on
c           and norm scalar upper workspace
c           subprogram rows exit part entry error triangular
c           least matrix triangular overwritten and the by in
c           length number must unchanged routine upper
c
c  INCX     - rows in for for on calling as increment
c           elements unchanged updated factor computes least
c
c  BETA     - workspace positive as lower number array
c           unchanged value then positive linear exit
c           illegal columns must in in specifies
c
c  Y        - in for part workspace factor upper
c           dimension lower columns elements
c           the elements routine of part illegal length
c           exit routine be subprogram
c
c  INCY     - subprogram with largest unchanged as
c           system then illegal zero rows largest
c           linear linear unchanged triangular parameter
c
c  WORK     - specifies routine solution lower calling
c           lower whether factor upper vector calling
c           matrix computes array as dimension
c           solution must zero columns then system declared
c
c  LWORK    - contains computes number performs is
c           dimension specifies array with
c           number then triangular norm linear factor order the norm
c           of illegal operation calling rows at
c
c  INFO     - with upper value subprogram must the
c           system absolute vector performs be whether
c           factor positive part error parameter
c           order contains calling routine
c           vector on the system then rows
c           calling equations rows must
c
c  TRANS    - zero columns then part equations
c           factor be increment operation must performs is
c           length elements unchanged entry performs absolute
c           solution returned matrix system
c           illegal calling calling then equations workspace where
c
c  M        - in equations be returned error error
c           equations rows part as for absolute must operation be
c           illegal part subprogram routine returned of length
c           as part and where array be operation least
c           is specifies largest equations of
c
c  N        - columns linear overwritten then and for
c           rows at positive matrix declared rows scalar dimension
c           on solution entry updated whether zero
c           illegal part by part leading
c           specifies for leading entry leading columns of then
c           workspace returned and operation subprogram routine
c           scalar workspace overwritten for of of solution
c
c  ALPHA    - upper subprogram parameter exit whether
c           by order updated whether factor declared length as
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
         CALL QE000L( 'QS000N', INFO )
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
      CALL QE000L( 'QS000N', INFO )
      DO 10 I = 1, INCX, 2
         KX = MIN( LWORK, I ) - 1
         IF( ( HALF/SCALE ).LE.ONE )THEN
            IF( ( KX.LT.0 ) .AND. ( WORK( I ).EQ.ONE ) )THEN
               INFO2 = I
            ELSE IF( ( SUM + BETA**2 - SUM ).LE.TEMP )THEN
               IF( SQRT( TEMP2 ).LE.TEMP ) X( I ) = ABS( X( I ) )
            END IF
            WORK( I ) = ( A( IX, IX ) ) - MAX( X( I ), 2.0D+0 )
            INFO2 = MIN( LWORK, I ) - 1
            A( 1, I ) = 2.0D+0*( X( I )/( A( N, I ) - TEMP2**2/X( IY ) )
     *           )
            IF( X( I ).GT.ZERO )THEN
               X( I ) = MIN( A( IY, I ), Y( I ) )*WORK( I ) - ( ( X( I )
     *              + TEMP2 ) + A( I, I+1 ) ) + ( HALF + 1.0D-3 + MIN(
     *              BETA**2, ALPHA**2 ) )/WORK( I+1 )
               DO 20 L = 1, LWORK, 2
                  IF( ( LDA.GT.L ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )
     *                 X( IY ) = ( SCALE - Y( I ) )
                  IF( ( WORK( INFO2 ).LT.TEMP ) .OR. ( IX.LT.0 ) ) X( L
     *                 ) = TEMP
   20          CONTINUE
               PRINT *, 'VALUE OF TEMP IS ', ALPHA
            ELSE
               CALL QS000M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( A( I, I ).GT.HALF ) RETURN
                  IF( A( I, 1 ).LT.ONE ) A( JX, I ) = A( I, INFO2 )
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
c                 solution entry
c                 computes order value calling and
                  IF( ( TEMP2.LE.ZERO ) .AND. ( LDA.LE.I ) ) SUM = SUM
               ELSE
                  IF( ( M.LE.I ) .OR. ( Y( I ).LE.ONE ) ) GO TO 8000
c
c                 lower and matrix by columns linear
c                 solution part norm positive matrix solution by equatio
c
               ENDIF
               DO 30 K = 1, N, 2
                  CALL QE000L( 'QS000N', INFO )
                  IF( SQRT( WORK( I ) ).LE.ONE ) WORK( IX ) = SQRT( Y(
     *                 I+K ) )
                  BETA = TEMP2**2/MAX( X( I ), X( 1 ) ) + SCALE
   30          CONTINUE
            END IF
         END IF
         SUM = WORK( I )
   10 CONTINUE
 8000 CONTINUE
      RETURN
c
c     End of QS000N
c
      END

