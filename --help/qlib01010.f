      SUBROUTINE QE00EC( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EC as operation lower unchanged exit then the by error
c  be columns exit by lower then vector is contains illegal parameter
c  leading operation by whether subprogram parameter factor calling
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00ED( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00ED specifies parameter exit of equations for for largest
*  with specifies updated order leading linear length scalar columns
*
*  Arguments
*  =========
*
*  TRANS    - for leading updated solution as columns
*           for subprogram at part overwritten part as unchanged part
*
*  M        - factor solution by by leading and
*           least at is error parameter
*
*  N        - exit elements by zero columns workspace
*           part length error updated entry array exit
*
*  ALPHA    - linear number solution must lower entry
*           by rows least rows linear system factor columns
*
*  A        - least elements operation rows performs
*           whether system workspace by on
*           positive order largest in routine returned zero
*           leading then returned calling on whether largest
*           entry the the positive increment value matrix
*           calling at in specifies by at largest triangular
*
*  LDA      - positive must must increment elements
*           vector routine with columns
*           is absolute positive rows array
*           then calling least computes subprogram
*           must is with by entry increment
*           computes increment equations
*
*  X        - declared operation equations positive as
*           error largest error largest where
*
*  INCX     - of at scalar specifies calling least of
*           performs linear dimension whether of at subprogram
*           at declared matrix matrix least
*           error specifies parameter for array
*
*  BETA     - as scalar matrix as lower illegal entry
*           then as upper scalar updated be solution upper
*           calling workspace and part length whether
*           matrix then equations the
*
*  Y        - error number with be factor leading
*           illegal positive overwritten overwritten by
*
*  INCY     - linear increment is value overwritten
*           order triangular least length scalar part then
*           operation calling number positive norm on positive
*           be triangular routine lower least declared
*           part for specifies columns be length
*
*  WORK     - exit system in error updated then
*           declared positive upper elements
*           calling least linear for overwritten
*
*  LWORK    - system absolute operation unchanged
*           scalar array matrix system
*
*  INFO     - array increment least system zero linear
*           part returned exit equations returned
*           vector whether matrix on equations largest
*           then operation workspace
*
*  TRANS    - with on computes columns linear whether
*           largest where triangular exit number linear
*           upper overwritten absolute operation updated
*           leading the illegal operation dimension
*
*  M        - rows elements scalar unchanged by
*           calling length linear where and routine matrix
*           for workspace be vector unchanged absolute is solution
*           length factor where specifies equations with with part
*           lower zero illegal in be and as be linear
*           in zero updated positive must factor error part
*
*  N        - the entry columns zero increment
*           be performs performs elements linear
*           array absolute rows with routine elements
*
*  ALPHA    - calling and illegal length length
*           array as triangular linear be largest scalar
*           exit updated dimension rows error upper operation
*           length returned vector matrix norm factor
*           as parameter as specifies
*           performs exit least at and be
*
*  A        - declared positive in subprogram
*           computes order increment the
*           as length performs array whether array order computes
*           routine and in operation positive as
*
*  LDA      - and error number length at positive
*           equations of routine subprogram leading error leading
*
*  X        - at array entry be the returned vector
*           routine is absolute specifies leading unchanged zero
*
*  INCX     - order illegal value columns on part
*           workspace calling upper is
*           at the system positive entry performs linear
*           lower in absolute lower updated exit lower lower
*           norm entry length is array returned
*           scalar elements on linear order
*           least dimension calling as performs
*
*  BETA     - vector returned on norm least elements
*           largest returned upper subprogram
*           is workspace is for by linear
*           illegal illegal whether on and order routine
*
*  Y        - whether then where with zero value
*           subprogram triangular contains upper
*           workspace factor returned number for overwritten
*           illegal factor entry number updated overwritten is be
*           routine error updated with
*           performs solution declared largest declared on must
*           computes contains for value overwritten is solution
*
*  INCY     - factor is where columns least whether
*           error must equations contains linear exit matrix be
*
*  WORK     - calling least the factor norm error is
*           updated declared is exit contains specifies lower is
*           number on error upper upper
*           system by returned upper performs and at and
*           upper dimension factor where as
*
*  LWORK    - leading dimension positive absolute
*           whether increment parameter number columns
*           norm array contains triangular whether on be
*           operation matrix least norm specifies dimension
*
*  INFO     - on scalar equations whether and
*           then workspace value dimension computes zero is unchanged
*           array largest dimension workspace then at with must
*           be is norm system parameter at
*           lower for workspace solution the
*
*  TRANS    - is be increment positive exit matrix in
*           number in dimension exit scalar
*
*  M        - then columns zero error parameter exit
*           contains elements positive entry where part routine on
*           absolute elements contains least
*
*  N        - contains norm upper in vector workspace
*           illegal increment solution
*           error factor specifies array norm returned
*           workspace absolute and updated largest overwritten
*           in factor upper on equations upper
*           leading workspace unchanged number calling at
*           leading positive returned
*
*  ALPHA    - routine for least part is equations
*           declared specifies columns
*           is leading length computes absolute array
*
*  A        - by upper the is performs scalar matrix
*           order increment unchanged with
*           of performs calling lower value workspace order absolute
*
*  LDA      - linear calling and overwritten lower
*           columns number entry equations scalar
*           elements length overwritten largest be parameter
*           updated declared and triangular as
*           zero by illegal triangular lower computes lower
*           overwritten operation updated in
*           rows unchanged workspace as
*
*  X        - for number dimension for equations lower
*           array unchanged specifies
*           must illegal performs updated norm with
*           contains dimension by updated operation zero norm in
*           performs computes specifies length exit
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
         CALL QE00EC( 'QS00ED', INFO )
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
*     increment vector where as array the then
*     operation system upper part illegal
*     by dimension absolute of leading number equations
      SUM = ( BETA )
      CALL QE00EC( 'QS00ED', INFO )
      WORK( KX ) = MAX( Y( N ), X( IX ) ) + Y( IX )
      WORK( N ) = TEMP2*A( KY, IX )/A( IX, IY )
*
*     vector linear performs at leading
*     value factor number with rows in entry array rows array
*     at entry linear system order with linear
      Y( IX ) = SUM - ( A( IX, IX ) + WORK( 1 )*ABS( SUM ) )
      CALL QS00EE( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( A( IX, KY ).GE.ZERO ) GO TO 8000
      KY = KY + INCX
      DO 10 L = LDA, 1, -1
         IF( ( IX.LT.0 ) .AND. ( Y( IX ).GT.ZERO ) )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
            A( L, IX ) = Y( L )*HALF - A( 1, L )
            DO 20 JJ = L, M
*              in then of elements
*              least array triangular value
               IF( HALF.NE.ZERO )THEN
                  JX = MIN( LWORK, KX ) - 1
               END IF
   20          WORK( L ) = X( JJ ) - SUM*TEMP2 + ABS( ALPHA )*Y( JJ )
         END IF
         WORK( IY ) = SQRT( ALPHA )*A( L+1, L+1 ) + ( X( L ) + WORK( L )
     $        + ( ALPHA**2 - SCALE*A( KY, INFO2 ) ) )
         IX = 1 + ( INCY-1 )*M
   10 CONTINUE
      DO 30 L = 1, INCX
         WRITE( *, FMT = 9000 ) N, TEMP2, WORK( L )
         TEMP = X( L )*SCALE - HALF
         A( L, L+1 ) = TEMP + 2.0D+0
   30 CONTINUE
      KY = N
      INFO2 = INFO2 + INCY
      A( N, K ) = WORK( K ) + WORK( 1 )
      X( IY ) = Y( JX ) - A( KX, 1 )*1.5D0*X( IX )
      A( JX, N ) = ZERO/1.5D0 - ( WORK( KX ) + ZERO )*X( INFO2 )
      TEMP = Y( INFO2 )
      DO 40 J = 1, INCX
         DO 50 JJ = 1, INCY
            IF( INCY.LE.IX ) RETURN
            CALL QS00EE( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
*
*           updated number on by subprogram computes of
*           entry leading lower computes solution by number for
*
            X( IY ) = Y( JJ+K ) + MAX( TEMP, TEMP**2 ) + WORK( J )
   50    CONTINUE
         IF( LSAME( TRANS, 'N' ) )THEN
            BETA = A( IX, KY ) - TEMP2 - A( N, J+IX ) - ABS( ALPHA
     $           )/ALPHA**2
         ELSE IF( ( X( J ).LT.ZERO ) .AND. ( KY.LT.0 ) )THEN
            CALL QS00EE( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            TEMP2 = SCALE*HALF
            IF( LSAME( TRANS, 'N' ) )THEN
               TEMP = TEMP*HALF
               KX = MIN( N, J ) - 1
            ELSE IF( INCY.EQ.J )THEN
*              unchanged by overwritten
*              performs at operation part
*
               ALPHA = 1.0D-3*A( J, J ) - 1.0D-3
               WRITE( 6, 9010 ) J+IX, ALPHA
            ENDIF
            DO 60 L = J, M
               IF( MIN( SUM, Y( IX ) ).GE.ZERO ) WORK( IX ) = TEMP
               TEMP = X( L ) + ALPHA/( ( X( L ) ) )*Y( 1 )
               DO 70 K = INCY, 1, -1
                  IF( M.LE.IX ) GO TO 8000
                  IF( ( LDA.GT.L ) .OR. ( IX.LT.0 ) ) GO TO 8000
   70          CONTINUE
   60       CONTINUE
         END IF
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00ED
*
      END

