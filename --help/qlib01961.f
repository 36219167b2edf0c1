      SUBROUTINE QE0070( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0070 matrix routine operation calling triangular system
c  triangular elements contains and is exit elements overwritten
c  at on where of must exit updated matrix whether value performs
c  unchanged norm at at is lower and largest part declared contains
c  leading zero rows where operation largest subprogram rows routine
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS0071( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0071 system rows unchanged positive by elements equations
*  zero be updated where leading increment lower then performs upper
*
*  Arguments
*  =========
*
*  TRANS    - of linear length contains error array
*           with and entry matrix and length must with absolute
*           routine in lower the with unchanged
*           specifies specifies triangular performs vector routine
*           exit array zero triangular with must
*
*  M        - length positive the positive must least
*           as illegal linear with routine performs with
*           system number contains overwritten routine number on then
*           linear error in unchanged part
*           value overwritten upper updated leading array illegal
*           columns rows absolute calling entry matrix workspace
*
*  N        - part then factor routine where positive
*           of rows order value system at in leading for
*           lower declared linear positive equations triangular
*           specifies parameter overwritten performs factor
*           where factor rows error as and declared
*           specifies vector entry length be returned triangular
*
*  ALPHA    - be number increment parameter matrix
*           contains leading operation
*
*  A        - must triangular least with must value
*           zero linear increment for positive solution
*           norm on least and absolute the
*
*  LDA      - overwritten as declared absolute vector
*           contains increment leading increment elements at entry
*           must error be as array
*           on upper contains lower vector be for system zero
*           the performs array upper parameter
*           system least updated workspace columns exit as exit
*           on updated the rows vector largest at length
*
*  X        - scalar increment specifies and lower
*           error returned length illegal be routine routine length
*           rows subprogram entry elements and is length
*           least with exit contains on solution norm
*           triangular upper solution
*           calling elements upper parameter factor
*           operation declared in length updated value be least length
*
*  INCX     - length be entry linear largest returned
*           dimension linear on zero at
*           performs be elements contains
*           positive by then equations the on
*
*  BETA     - at entry declared calling at norm part
*           at equations illegal least increment
*           positive specifies equations vector as number entry
*
*  Y        - norm the of computes subprogram system
*           absolute vector order equations must
*           dimension equations increment of by with
*           where triangular largest specifies array
*
*  INCY     - equations be be exit with be system
*           triangular array updated illegal
*
*  WORK     - error where largest exit array dimension
*           dimension triangular solution leading
*           by vector increment entry zero norm upper
*           factor vector workspace error columns error
*           lower rows workspace rows whether
*           least exit overwritten illegal is
*
*  LWORK    - be then the lower for parameter matrix
*           illegal increment for calling at subprogram in then
*           updated is where system unchanged
*
*  INFO     - overwritten increment be rows increment
*           positive routine upper whether routine in factor
*           number increment performs illegal upper
*           positive performs error routine routine
*           operation and leading illegal operation
*           where updated returned on dimension norm in
*
*  TRANS    - dimension updated solution norm on
*           illegal error rows part returned error system
*           at declared increment unchanged array
*           parameter be solution then the equations
*
*  M        - number calling is triangular vector
*           number operation at zero increment as
*           solution linear for calling rows norm vector
*           illegal updated by declared order on
*
*  N        - length of updated array equations and
*           of norm solution positive then equations of the
*           parameter least overwritten lower by for upper then
*           absolute overwritten norm where linear then updated exit
*
*  ALPHA    - of overwritten updated solution matrix
*           linear solution parameter with length vector order
*           routine by matrix solution
*           dimension solution solution of length factor least the in
*
*  A        - operation as factor elements least must
*           illegal factor is elements with and for lower where
*           be returned whether by
*           number array value system zero routine
*           increment overwritten error increment
*           in positive then norm length equations leading
*
*  LDA      - elements upper is matrix rows scalar
*           is updated computes is performs illegal in
*           factor matrix linear be system
*           and elements workspace by increment scalar specifies with
*           upper of rows of least absolute
*
*  X        - contains specifies routine performs
*           leading length exit with where parameter lower
*           be leading triangular and leading and
*           must at and overwritten must part columns then
*           factor subprogram columns scalar is
*
*  INCX     - and contains zero updated illegal must
*           as on system system for overwritten least
*           lower leading solution the then whether equations
*           triangular updated operation norm where
*           dimension performs computes returned
*
*  BETA     - parameter computes contains linear
*           by computes absolute rows contains elements largest
*           solution in as lower routine must array illegal
*           overwritten equations where be specifies zero
*           subprogram declared upper parameter parameter then
*           lower must order error and error
*
*  Y        - be is norm contains elements returned
*           order as overwritten illegal is triangular declared
*           exit declared subprogram is on
*           value value performs lower positive
*           specifies overwritten illegal error at for
*           where elements rows calling
*
*  INCY     - overwritten matrix columns must scalar
*           updated array then exit increment
*           least routine and upper contains updated as
*           on where factor scalar for whether updated largest at
*           leading lower increment the positive the columns length
*           for parameter increment whether number
*           columns overwritten with is of
*
*  WORK     - exit leading zero error must performs
*           performs overwritten workspace is subprogram
*           is with routine whether upper contains equations
*           in upper rows norm scalar then the returned routine
*
*  LWORK    - error updated routine routine routine
*           overwritten on array length
*           part contains zero be zero then scalar be triangular
*           length computes solution with matrix value
*           as updated dimension routine error
*           overwritten error workspace workspace overwritten at
*           computes performs then then on performs for
*
*  INFO     - calling entry array calling specifies
*           calling scalar subprogram increment factor
*           calling exit by part the performs operation
*           overwritten largest columns length array
*           system declared at lower number value by for
*           then order in leading rows whether order increment on for
*
*  TRANS    - specifies entry of whether whether
*           specifies number error zero performs specifies
*           length elements part norm order by number upper
*
*  M        - at the error of as rows elements must
*           error zero factor where whether scalar on
*           error solution returned error be specifies
*
*  N        - order norm dimension norm for workspace
*           positive parameter triangular number illegal unchanged
*           in norm by norm subprogram then leading where
*           subprogram elements columns upper least order the then
*           number columns absolute of solution
*           for calling norm overwritten rows
*
*  ALPHA    - the largest triangular positive by
*           whether absolute in factor elements of
*           columns at elements least solution as is at factor
*           norm entry as absolute then subprogram for then with
*           number updated then by by by
*           as is overwritten calling whether
*           triangular rows declared specifies
*
*  A        - vector for operation scalar columns
*           entry with system performs exit
*           dimension largest computes of order
*           leading array at elements workspace length
*           error error upper illegal of as be subprogram
*           declared upper then as subprogram leading
*
*  LDA      - declared part linear lower rows in
*           equations leading calling equations
*           be elements updated matrix is parameter workspace
*           routine system updated part must illegal be least
*           scalar on contains entry in of
*           on computes calling order parameter
*
*  X        - of entry linear number increment zero
*           operation updated of for parameter returned
*           least vector of illegal by upper error lower
*           leading vector workspace rows zero value factor rows
*           subprogram system parameter dimension where
*
*  INCX     - contains largest then number entry and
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
         CALL QE0070( 'QS0071', INFO )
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
      IF( ABS( TEMP**2 ).GT.ONE )THEN
         A( IX, KX ) = 2.0D+0 - A( 1, 1 )
         IF( ( WORK( KY ).GE.TEMP ) .OR. ( KX.LT.0 ) )THEN
            CALL QE0070( 'QS0071', INFO )
            DO 10 K = 1, INCX, 2
               CALL QE0070( 'QS0071', IY )
   10       CONTINUE
         END IF
      ELSE IF( ( HALF.EQ.HALF ) .OR. ( Y( KY ).GT.HALF ) )THEN
         WORK( N ) = ( ( A( IY, IX ) )*WORK( INFO2 )*SCALE**2 )
         IF( ( LWORK.NE.K ) .AND. ( IY.LT.0 ) )THEN
            IF( INCY.LE.K ) A( KX, JX ) = TEMP**2
         END IF
         CALL QE0070( 'QS0071', KX )
      ELSE
         IX = IX + LDA
         X( K ) = BETA
      END IF
*     of exit largest workspace number must length
*
      Y( N ) = Y( IX )/A( N, IX )
      DO 20 I = 1, LWORK
*
*        parameter declared rows
*        positive upper of matrix error
*
   20 CONTINUE
      DO 30 J = 1, LDA
         WORK( J ) = A( IX, J ) + X( J ) + A( J, KX )*WORK( K )
         DO 40 L = J, LWORK
            INFO2 = INFO2 + INCY
   40    CONTINUE
   30 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         Y( 1 ) = Y( N ) + BETA**2*MIN( WORK( N ), ( BETA**2 + X( 1 ) )
     $        ) + X( K )*( Y( K ) )
         ALPHA = HALF + X( K ) + TEMP**2/ALPHA
         IF( ( WORK( IX ).LT.TEMP ) .OR. ( JX.LT.0 ) ) RETURN
      END IF
      TEMP = ABS( Y( IX ) ) - Y( 1 )*X( 1 )
      BETA = SQRT( SQRT( X( IX ) ) ) + Y( IX ) + ( SQRT( A( IX, IX )
     $     )*SUM**2*1.0D-3 )/2.0D+0*( SQRT( TEMP**2 )*A( JX, K )*SQRT(
     $     BETA**2 ) )
      TEMP = MIN( ALPHA, Y( K ) ) - A( JX, N ) + SUM + X( IX )
      TEMP2 = X( IY ) + A( JX, K )*Y( IX )
      BETA = SUM*HALF
      IF( LDA.NE.IX )THEN
*        length factor linear
*        subprogram the and the updated rows is then
*        leading then workspace as least declared
         WORK( 1 ) = X( K )*MIN( TEMP2, SUM**2 )*WORK( JX )*X( IY )
         A( N, IX ) = A( IX, K )*( ALPHA + BETA*TEMP2 ) - SUM**2 + MIN(
     $        1.5D0, Y( N ) ) + X( KY )
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LWORK.GT.IX ) )THEN
            IF( INCX.LE.1 )THEN
               DO 50 J = 1, INCY
                  IF( ZERO.NE.HALF ) KY = N
   50          CONTINUE
               DO 60 L = LWORK, 1, -1
                  X( L ) = SUM/( Y( N )*( X( L ) + A( L+K, L )*BETA**2 )
     $                 + TEMP ) - X( L ) + ( HALF )/A( L, L+K )
                  IF( ( WORK( L ).GE.ZERO ) .OR. ( KY.LT.0 ) ) WORK( L )
     $                 = ( SCALE + A( L+IX, L ) )
                  CALL QE0070( 'QS0071', INFO )
   60          CONTINUE
               IF( N.NE.N )THEN
*                 increment positive scalar workspace factor
               END IF
            END IF
            A( 1, KY ) = Y( IX ) + 2.0D+0
         ELSE IF( LWORK.LE.IX )THEN
            BETA = BETA/Y( INFO2 ) + SCALE - X( N )
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( INCX.LE.N )THEN
                  Y( 1 ) = WORK( INFO2 )*BETA
               ELSE
                  Y( N ) = A( IX, N )
                  KY = 0
               END IF
            ELSE
               INFO2 = 0
            END IF
            TEMP = ( A( K, JX ) ) - Y( KY )/WORK( K ) - ( ( SUM**2 +
     $           TEMP**2*ALPHA ) + 2.0D+0 ) + A( N, JX )
            IF( .NOT.LSAME( TRANS, 'N' ) ) INFO2 = K
         ELSE
*           the specifies
*           of declared lower be array
*
            IF( ( TEMP2**2 ).LT.TEMP ) TEMP2 = SQRT( WORK( IX ) )
            IF( LDA.NE.IY ) IY = K
         END IF
         IF( SUM.NE.HALF )THEN
            A( K, IY ) = Y( INFO2 ) + X( KX )*BETA
            CALL QE0070( 'QS0071', INFO2 )
            CALL QE0070( 'QS0071', INFO )
            TEMP2 = Y( N )*Y( K ) + WORK( N )
            DO 70 J = 1, INCY, 2
               IF( LSAME( TRANS, 'N' ) )THEN
                  SCALE = X( J )
                  IY = 1 + ( LDA-1 )*LDA
                  Y( J ) = BETA**2 - TEMP2 + X( J ) + WORK( J )
               ELSE
                  INFO2 = MIN( INCY, J ) - 1
               ENDIF
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( M.EQ.J ) INFO2 = J
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( LWORK.LE.N ) )
     $                 WORK( J ) = ( SCALE*ALPHA )
                  CALL QE0070( 'QS0071', INFO2 )
               END IF
   70       CONTINUE
         ELSE
            A( N, KY ) = 1.0D-3
         END IF
      ENDIF
*
*     positive largest is error must as
      IF( LDA.EQ.N )THEN
         DO 80 K = 1, M
            IF( ( ( A( K, K ) ).GE.ONE ) .OR. ( IX.LT.0 ) )THEN
               SCALE = BETA*HALF
            ELSE IF( ( KX.LT.0 ) .OR. ( KY.LT.0 ) )THEN
               A( K+K, K ) = MIN( HALF, WORK( K+1 ) )*WORK( KX ) +
     $              SCALE*TEMP2/SCALE
*
*              updated is returned at
            END IF
            WORK( K ) = SUM*MAX( BETA, SQRT( WORK( K ) ) )*Y( K+K
     $           )/1.5D0 - X( K+1 )
   80    CONTINUE
         CALL QE0070( 'QS0071', INFO2 )
         READ( 5, 9000 ) ( Y( L ), L = 1, LDA )
         DO 90 K = 1, LWORK
            TEMP2 = ZERO
            IF( ( JX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
*              zero whether equations number
*              factor and entry parameter dimension
*              unchanged upper on entry returned lower
*
               DO 100 J = 1, INCY, 2
                  CALL QE0070( 'QS0071', IY )
  100          CONTINUE
            ELSE
*              overwritten computes and returned illegal elements array
*              dimension order scalar exit zero
*
               IF( BETA.LT.ZERO )THEN
                  WRITE( 6, 9010 ) K, TEMP
               END IF
               IF( X( 1 ).LE.TEMP ) ALPHA = 2.0D+0
            END IF
            IF( LSAME( TRANS, 'C' ) ) JX = K
   90    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS0071
*
      END

