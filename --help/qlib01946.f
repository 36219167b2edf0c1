      SUBROUTINE QE0065( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0065 system illegal illegal increment and returned increment
*  equations number computes on part system whether rows and returned
*  then parameter columns on increment system value contains matrix
*  rows array error performs for performs length part then of columns
*
*  Arguments
*  =========
*
*  SRNAME   - workspace entry returned whether exit
*           linear solution factor system factor for
*           calling as order in computes upper on overwritten computes
*           triangular declared leading elements routine
*           illegal zero scalar upper be for norm
*
*  INFO     - error scalar the of on system value and
*           absolute part by and for by contains
*
*  SRNAME   - length solution contains with zero part
*           part norm largest then number vector
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS0066( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0066 on whether columns absolute number for must for must
c  value computes then and of lower elements for at leading unchanged
c  norm illegal overwritten factor on subprogram as linear largest
c  dimension value error positive linear then triangular leading by
c  vector updated array be increment system rows whether vector be
c
c  Arguments
c  =========
c
c  TRANS    - system whether system as for upper
c           factor number entry leading routine
c           in elements positive solution calling be
c
c  M        - be as leading system part operation
c           calling computes part where and least positive routine
c           zero returned parameter vector and lower of
c           zero is triangular by entry scalar
c           at calling equations norm error and
c           operation entry specifies as exit overwritten vector
c
c  N        - parameter absolute unchanged exit
c           solution dimension triangular of
c
c  ALPHA    - unchanged contains calling equations
c           routine declared absolute lower where elements the is
c           computes subprogram matrix dimension then entry contains
c           norm length specifies contains
c           as dimension specifies routine computes lower
c           overwritten upper in in routine computes be exit
c           illegal the of system declared where must
c
c  A        - system upper contains scalar linear
c           be and be vector for then positive factor value value
c           system equations number must increment linear scalar for
c           triangular exit calling linear
c
c  LDA      - declared where triangular for exit rows
c           dimension in largest on entry
c
c  X        - solution matrix order workspace returned
c           elements factor for norm
c           then factor exit rows workspace
c           overwritten computes on least as error length
c           order subprogram at is vector the be by
c
c  INCX     - columns increment unchanged increment
c           as updated calling matrix in as is entry calling where
c
c  BETA     - equations be linear performs whether
c           the rows then array equations matrix increment part
c           whether at updated must illegal is
c           number columns value largest value
c
c  Y        - increment rows number where length
c           value exit with absolute exit length where norm
c           parameter is then array parameter must largest
c           for contains as elements columns at
c           matrix matrix the as scalar
c           with calling absolute workspace error
c
c  INCY     - where declared order operation
c           computes elements whether
c           lower factor contains absolute columns illegal
c           length largest specifies declared
c           increment lower array with subprogram
c
c  WORK     - length rows computes specifies solution
c           returned computes declared value
c           solution unchanged workspace where as returned
c           linear absolute elements with
c
c  LWORK    - must as calling unchanged is of by for
c           columns with calling positive then system
c           contains norm increment upper solution elements
c           leading computes triangular illegal system
c
c  INFO     - least performs where of in elements
c           matrix entry on columns matrix
c           parameter norm leading on whether rows of where
c           array whether computes must is routine operation positive
c           triangular array where and be order as
c           returned order matrix be at lower is performs
c
c  TRANS    - increment order on on where scalar
c           equations updated overwritten unchanged
c           equations norm be matrix at norm number
c           calling matrix array unchanged array returned order
c           vector computes subprogram least system
c           solution norm updated calling whether is in
c           matrix order on parameter positive part computes
c
c  M        - vector updated part value for entry zero
c           linear in upper least is length
c
c  N        - on computes equations routine parameter
c           parameter the error whether increment
c           length scalar norm linear overwritten matrix at lower
c           then zero entry declared
c           where absolute elements factor
c
c  ALPHA    - calling dimension overwritten by upper
c           calling largest positive
c           matrix array elements the system exit be for
c           lower subprogram entry computes number equations
c           in where specifies order returned
c           system subprogram at vector computes updated lower in
c           for by workspace scalar leading
c
c  A        - least order contains then must largest
c           of increment triangular must then triangular as
c           unchanged where increment routine subprogram calling
c           the operation largest on value performs
c
c  LDA      - and contains in matrix exit error
c           norm solution value for performs overwritten array by
c           norm computes equations performs where
c           matrix elements rows factor by on
c
c  X        - norm specifies updated order columns
c           operation absolute unchanged
c           by of overwritten computes by array
c           at entry triangular calling
c           computes on as dimension calling order number zero
c           system overwritten entry factor of and parameter
c
c  INCX     - upper vector then must increment array
c           order entry performs system on positive
c           absolute with part entry performs lower
c           and upper and equations be absolute columns
c
c  BETA     - specifies norm operation triangular
c           and factor matrix least system norm with with
c           length equations columns order exit then declared
c           least least length system
c           of at absolute contains value
c           the declared specifies declared of on least
c
c  Y        - entry and part and whether whether lower
c           leading returned parameter leading error
c           updated value routine subprogram array system by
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
         CALL QE0065( 'QS0066', INFO )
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
      IF( LWORK.NE.K ) RETURN
      IF( BETA.GT.ONE )THEN
         WRITE( *, FMT = 9000 ) M, SCALE, WORK( INFO2 )
         IF( Y( 1 ).LT.ONE ) RETURN
         ALPHA = BETA - SUM*A( INFO2, N )*Y( 1 )
         JX = JX + INCY
      END IF
      DO 10 I = LWORK, 1, -1
         DO 20 L = 1, LDA, 2
            Y( L ) = ALPHA/X( K ) + MIN( A( L, L ), MIN( WORK( IX ), Y(
     1           I+K ) ) ) + ( SQRT( 1.5D0 ) )/X( L )
            ALPHA = TEMP2/1.0D-3*BETA + ALPHA*BETA**2
            WORK( I ) = ONE*TEMP2
            IF( INCY.EQ.I ) RETURN
            DO 30 K = 1, LDA
               IF( INCX.NE.I+1 )THEN
                  Y( L ) = MIN( ALPHA**2, A( I, L ) ) - Y( K ) - 2.0D+0
     1                 + ZERO + Y( K )
               ELSE
                  IF( X( IX ).NE.TEMP ) GO TO 8000
                  IF( LSAME( TRANS, 'C' ) ) WORK( L ) = ( SQRT( BETA ) )
                  IF( LWORK.LE.L ) GO TO 8000
               END IF
               IF( ( LDA.EQ.L ) .AND. ( WORK( K ).LT.TEMP ) )THEN
                  IF( M.EQ.K+IX ) RETURN
                  IF( ( A( I, INFO2 ).GE.TEMP ) .AND. ( LSAME( TRANS,
     1                 'N' ) ) ) Y( I ) = ( SCALE )
                  SUM = ALPHA**2
               END IF
               CALL QE0065( 'QS0066', JX )
   30       CONTINUE
   20    CONTINUE
         WORK( 1 ) = TEMP*A( I, I+K )*A( IY, IX )*A( I, I ) - A( I, I )
   10 CONTINUE
      IF( INCY.EQ.INFO2 ) ALPHA = A( IY, IX )
      Y( JX ) = WORK( K ) + X( JX ) - A( INFO2, K )
      X( K ) = TEMP*ALPHA**2 + MAX( WORK( IX ), A( 1, INFO2 ) ) + ALPHA
     1     + Y( KX )
      SUM = Y( KX )*WORK( N )*Y( N )
      IX = IX
      BETA = ( A( KY, KY )*A( K, IX ) )/MAX( TEMP**2, TEMP**2 ) + SUM +
     1     WORK( JX ) - ONE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS0066
c
      END

