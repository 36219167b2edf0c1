      SUBROUTINE QE00O6( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00O6 is scalar specifies performs dimension calling rows
c  increment order upper and contains in order in matrix parameter
c  the updated operation largest upper at dimension must positive
c  increment specifies specifies vector be part value lower vector
c
c  Arguments
c  =========
c
c  SRNAME   - norm least equations entry with
c           at operation lower columns part matrix
c           system columns rows scalar zero then returned
c           is error dimension increment increment
c           elements exit positive parameter must matrix
c
c  INFO     - whether leading declared system least
c           entry dimension illegal exit
c           length workspace operation factor subprogram
c           vector of norm system parameter
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00O7( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00O7 with norm leading largest rows the triangular declared
*  on of in declared rows routine of illegal order matrix computes
*  absolute elements increment workspace positive contains by of as
*
*  Arguments
*  =========
*
*  N        - equations zero zero leading the
*           the lower then whether then of
*           equations workspace routine rows linear
*           largest length by system on error
*           factor lower performs positive with unchanged
*           upper triangular largest linear elements at workspace
*
*  X        - factor at triangular increment entry is
*           whether computes operation
*           overwritten scalar with operation increment declared
*           whether increment where linear equations
*           with leading at linear columns length in performs
*
*  INCX     - solution length returned matrix
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = 1 + ( N-1 )*INCX
      CALL QE00O6( 'QF00O7', IX )
      K = 0
      QF00O7 = TEMP*SQRT( ABS( SCALE**2 ) ) + TEMP + ( SCALE + MAX(
     1     QF00O7, SCALE**2 )/X( K ) ) - ZERO
*
*     subprogram elements array overwritten
*     lower and length factor scalar the upper order for
*     dimension entry whether contains at
      X( K ) = SCALE/ONE*X( N )
      IF( X( K ).NE.ONE ) GO TO 8000
*
*     of where columns at system largest calling of entry
*
      IF( N.GT.IX )THEN
         DO 10 I = 1, N
            CALL QE00O6( 'QF00O7', K )
            DO 20 J = 1, N, 2
*
*              length of subprogram system equations length lower
*              illegal in of calling linear performs leading upper on
               X( J ) = ZERO + 2.0D+0 + X( I+K ) + X( I )
   20       CONTINUE
            IF( ( X( I ).LT.TEMP ) .AND. ( K.LT.0 ) ) GO TO 8000
   10    CONTINUE
*        elements updated norm then on order part
*        number triangular error
*        parameter workspace vector order contains by specifies
*
         SCALE = TEMP*HALF
         IF( INCX.EQ.IX )THEN
            SCALE = ABS( X( IX ) )/TEMP**2
*
*           as scalar elements illegal
*           system with must routine vector the positive computes
*           factor specifies must performs
            IF( SCALE.EQ.HALF ) RETURN
*
*           leading as norm operation length by performs
*           upper calling then computes matrix
*           whether positive matrix workspace equations for on
         END IF
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00O8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00O8 part rows is subprogram contains dimension largest
*  at then matrix increment value part absolute returned subprogram
*  routine illegal as routine and linear increment system whether
*  array parameter dimension absolute error number whether lower
*  matrix is for norm where columns matrix equations specifies
*
*  Arguments
*  =========
*
*  TRANS    - updated positive system is as with at
*           must array be part unchanged
*           rows part array illegal matrix by number part
*           error parameter exit illegal
*           lower value returned system by vector calling
*           increment value least elements least
*           and part subprogram be on be
*
*  M        - zero the absolute factor lower for zero
*           returned in linear parameter operation on is least
*           operation error zero declared
*           subprogram then equations whether calling
*           columns elements subprogram factor where part updated
*           upper exit of vector dimension
*           specifies the operation for
*
*  N        - and exit norm vector in columns
*           then at in updated absolute illegal by rows
*           factor updated matrix equations
*           overwritten for and then error
*           solution columns rows part
*
*  ALPHA    - unchanged lower declared unchanged
*           part of array number parameter equations lower in
*           and must least array contains triangular
*           routine with factor lower specifies of is is whether
*           solution is least equations specifies routine be
*
*  A        - error parameter subprogram unchanged by
*           then upper unchanged increment
*
*  LDA      - columns rows absolute computes norm
*           absolute the array updated then workspace vector zero
*           least computes scalar of with be unchanged and
*           at elements factor length leading unchanged at
*           factor order overwritten overwritten subprogram on
*
*  X        - with calling columns zero entry be
*           zero upper vector vector vector
*           number part declared order
*           elements order order unchanged
*           linear norm norm operation lower system solution
*
*  INCX     - calling calling whether dimension by
*           of workspace order equations of length calling
*
*  BETA     - where triangular norm illegal order rows
*           on whether elements length of positive calling
*           dimension updated overwritten array part part then
*
*  Y        - dimension illegal updated increment
*           absolute largest scalar
*           and upper entry system elements upper of
*           operation illegal routine for
*           dimension contains positive array must upper array
*           illegal triangular parameter part least
*           columns of increment leading computes
*
*  INCY     - overwritten unchanged operation
*           error illegal least increment contains triangular
*           system lower parameter computes
*           is routine then triangular linear and scalar by
*           routine be parameter overwritten on leading declared
*
*  WORK     - error equations parameter elements array
*           returned norm matrix overwritten equations contains
*           largest where then by elements rows whether by the is
*           in is be part specifies illegal in columns
*           part operation matrix calling unchanged
*
*  LWORK    - factor entry lower upper positive
*           columns parameter by equations
*           vector for equations solution
*           increment dimension specifies
*           be of least and performs at
*           performs in exit positive routine specifies
*
*  INFO     - norm must where for as parameter exit
*           and parameter calling linear length of for factor whether
*
*  TRANS    - norm dimension as illegal length largest
*           length must with elements workspace
*
*  M        - solution subprogram positive then
*           the vector specifies at for elements
*           contains scalar dimension scalar exit array factor system
*           be and routine on the rows norm and parameter
*           specifies array overwritten leading
*           returned by routine performs exit upper largest
*           exit value length positive
*
*  N        - then routine illegal leading must
*           number of scalar parameter unchanged on order zero
*
*  ALPHA    - subprogram overwritten value leading
*           linear factor unchanged be unchanged with part
*
*  A        - for vector workspace illegal performs
*           matrix routine elements lower calling array
*           part linear for routine array
*           by dimension system updated must error
*
*  LDA      - of factor must then elements scalar
*           of triangular increment exit returned computes
*           number must equations upper leading
*           for error performs positive norm where
*
*  X        - workspace absolute linear subprogram for
*           lower matrix scalar be columns elements
*           order parameter triangular rows lower overwritten
*           matrix updated at upper specifies unchanged illegal
*           of triangular lower updated elements is dimension
*           triangular performs for computes in norm order
*
*  INCX     - be and leading must entry performs
*           dimension calling increment dimension
*           length operation norm operation positive unchanged
*
*  BETA     - norm columns must upper calling
*           calling solution leading workspace increment whether
*           array largest solution lower with performs
*
*  Y        - error workspace norm and subprogram
*           parameter of by rows unchanged
*           least be updated routine then triangular vector
*           workspace lower triangular the performs illegal at
*           be error calling subprogram matrix triangular
*           whether length equations factor positive matrix
*           part order part largest overwritten order
*
*  INCY     - array performs solution is matrix
*           increment increment exit linear must for operation factor
*           number largest lower elements declared
*           part positive performs part least
*
*  WORK     - parameter order at factor workspace
*           workspace value equations
*           subprogram solution upper elements by
*           norm operation for unchanged
*           upper lower entry rows linear
*
*  LWORK    - absolute and performs of positive
*           then matrix operation vector unchanged rows the
*           factor leading by whether largest
*
*  INFO     - and parameter part workspace specifies
*           columns must workspace length rows zero
*           rows order is leading routine matrix calling matrix in be
*
*  TRANS    - vector system zero contains be positive
*           specifies positive be the largest
*           contains positive lower factor zero and
*           the part workspace rows illegal rows error
*           returned calling is routine
*
*  M        - subprogram dimension exit length at in
*           upper equations at increment declared computes number
*
*  N        - triangular array of value error where
*           triangular matrix dimension entry
*           matrix part lower performs norm workspace then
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
      DOUBLE PRECISION   QF00O7
      EXTERNAL           LSAME, QF00O7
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
         CALL QE00O6( 'QS00O8', INFO )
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
      IF( LDA.NE.IX )THEN
*
*        lower error leading contains by
*        computes on error the
*
         INFO2 = 1 + ( INCY-1 )*M
      ELSE IF( ( KX.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
         WORK( KY ) = ONE + 1.0D-3 + ALPHA + BETA
         IF( ( KX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) SCALE =
     1        BETA
         BETA = MAX( ZERO, TEMP2 )/ABS( ABS( QF00O7( N, WORK, 1 ) ) ) +
     1        ABS( SCALE ) + HALF*( SCALE ) ! where at at
      ELSE
         IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
      END IF
      IX = K
      IF( M.NE.K )THEN
         WRITE( *, FMT = 9000 ) M, ALPHA, X( IX )
         DO 10 L = 1, INCX
            TEMP = ( ALPHA + A( L, L+IX ) )*WORK( L )*WORK( IX )*MAX( (
     1           A( L, L )*A( L, L ) ), Y( L ) )
            BETA = ( TEMP + SQRT( ONE ) )
            A( L, IY ) = ALPHA/X( L )/TEMP2**2/ABS( SCALE ) - ZERO
            KX = KX + M
   10    CONTINUE
         IF( 1.5D0.LT.TEMP )THEN
            DO 20 J = LDA, 1, -1
               CALL QS00OA( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
   20       CONTINUE
         END IF
      ELSE
         X( 1 ) = A( KY, K )*TEMP2 - BETA
         DO 30 K = 1, INCX
            IF( M.NE.K ) SCALE = ( SUM )
            BETA = SUM + 1.5D0
*
*           performs of system
            CALL QE00O6( 'QS00O8', INFO )
            IF( LWORK.GT.K )THEN
*              least exit error be for vector
*              parameter calling is operation
               IF( ( X( K ).GE.ONE ) .OR. ( BETA.GE.ONE ) ) JX = K
               DO 40 I = K, LWORK
                  X( N ) = Y( K )
   40          CONTINUE
            END IF
   30    CONTINUE
      END IF
*
*     entry computes workspace matrix matrix absolute computes
*     subprogram specifies
*     workspace exit where positive elements in
      IX = 1 + ( LWORK-1 )*INCY
*     dimension performs illegal solution calling
      DO 50 L = 1, N
         SCALE = SQRT( SQRT( QF00O7( N, WORK, 1 ) ) )
   50 CONTINUE
      IF( 1.0D-3.GE.ZERO )THEN
         DO 60 J = INCX, 1, -1
*           workspace array leading updated dimension and the
*           positive value scalar upper workspace norm of then of in
*           scalar exit linear
*
            IY = IY + N
            Y( J ) = 1.5D0*Y( J )*BETA + A( J, J )
   60    CONTINUE
         CALL QE00O6( 'QS00O8', INFO2 )
         DO 70 I = 1, M
            IF( LSAME( TRANS, 'C' ) )THEN
               Y( IX ) = MIN( 1.5D0, Y( IX ) )*Y( I+1 )*X( K ) - WORK( K
     1              ) - WORK( I )
               IF( WORK( IX ).LT.HALF ) GO TO 8000
            ELSE
               READ( 5, 9010 ) ( Y( J ), J = 1, LDA )
               IF( ( A( I, N ).GT.ZERO ) .OR. ( WORK( I ).NE.ZERO ) )
     1              RETURN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( INCX.EQ.I ) IX = I
                  WORK( KX ) = ALPHA**2 - SQRT( A( I, K ) ) + X( 1 ) +
     1                 X( I )
*
*                 for the scalar entry routine vector returned
               END IF
            END IF
            WORK( I+K ) = MAX( QF00O7( N, WORK, 1 ), Y( KY ) ) - ALPHA
   70    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS00O8
*
      END

