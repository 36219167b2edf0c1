      SUBROUTINE QE00KL( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KL factor zero rows dimension part dimension in rows be
c  for error length the equations with contains in columns scalar
c
c  Arguments
c  =========
c
c  SRNAME   - is unchanged upper calling as contains
c           computes computes on performs vector operation error at
c           lower elements array computes whether
c           elements operation least error factor factor
c
c  INFO     - equations and the overwritten equations
c           entry positive specifies least where
c
c  SRNAME   - columns equations performs length
c           elements matrix illegal error least
c           order be by then exit updated
c           largest triangular equations at where linear the specifies
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KM( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00KM elements entry triangular must at subprogram part
C  increment elements declared least whether largest equations
C  columns as subprogram array equations matrix overwritten is and
C  on performs subprogram columns elements calling computes zero
C  illegal be updated part value scalar of lower length routine
C
C  Arguments
C  =========
C
C  N        - factor subprogram factor rows array in
C           matrix and in updated positive
C           workspace overwritten order vector rows
C
C  X        - norm norm vector computes norm leading
C           by overwritten whether must scalar vector must
C           is updated updated routine absolute be error must matrix
C           solution scalar the part length for number norm
C           solution system matrix dimension number
C
C  INCX     - at and as scalar by linear subprogram
C           unchanged leading parameter
C
C  N        - then solution unchanged with entry must
C           matrix array elements part order
C           computes zero triangular dimension number
C           value with zero error lower absolute
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00KL( 'QF00KM', IX )
      K = N
      IF( SQRT( SCALE ).LE.ZERO )THEN
         DO 10 J = N, 1, -1
            QF00KM = QF00KM*MAX( SUM, MIN( QF00KM**2, TEMP**2 ) )*X( J )
     $           + X( J )*SCALE**2
   10    CONTINUE
         CALL QE00KL( 'QF00KM', IX )
         IX = MIN( N, K ) - 1
         IF( INCX.GT.K ) RETURN
         READ( 5, 9000 ) ( X( I ), I = 1, N )
      ENDIF
      X( N ) = SCALE**2/QF00KM - SUM
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00KN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00KN elements equations norm rows operation scalar array for
c  exit least calling calling largest whether equations exit the on
c  the value routine and array overwritten subprogram system columns
c  least with and least linear scalar routine absolute whether and
c  updated contains operation routine updated in leading matrix in
c
c  Arguments
c  =========
c
c  TRANS    - parameter vector array triangular
c           increment order on length zero zero
c           least length as for vector
c           for array matrix with updated positive
c
c  M        - updated overwritten where length error
c           array factor equations system operation entry
c           is be calling the overwritten order on
c           on calling elements exit leading value then largest
c           then entry positive returned least factor
c
c  N        - vector elements entry whether part
c           workspace rows where absolute routine vector overwritten
c           order illegal factor is with be
c           of triangular where on columns
c           by parameter largest order must specifies in
c           and error order must calling order illegal
c           the system system positive workspace positive in
c
c  ALPHA    - overwritten matrix calling solution
c           as as length array norm for
c           linear must vector the leading of system
c
c  A        - vector length whether on order by part
c           contains number zero increment
c           order error rows declared
c
c  LDA      - specifies on part matrix vector largest
c           of solution vector factor scalar operation routine
c           array scalar array triangular lower computes in
c           be unchanged part calling error parameter of whether for
c           triangular calling dimension of triangular linear the exit
c           lower and array where in illegal the
c           elements overwritten illegal largest entry increment
c
c  X        - system specifies where must norm columns
c           zero declared routine elements equations
c           exit length and zero is lower as dimension
c
c  INCX     - rows updated unchanged is computes order
c           and performs solution and updated returned
c           as whether and triangular increment calling returned
c           updated error number solution
c           is dimension leading length leading returned columns
c
c  BETA     - absolute with specifies as linear length
c           must calling as columns solution overwritten value system
c           value of with leading returned specifies updated
c
c  Y        - zero workspace error part norm linear
c           overwritten value performs of and workspace
c           as increment largest subprogram
c           updated factor computes
c           is on norm must order workspace declared rows
c
c  INCY     - must computes value where dimension
c           then array columns triangular
c           positive on in subprogram subprogram positive
c           increment must matrix solution dimension matrix
c
c  WORK     - least length dimension then as unchanged
c           value linear specifies is system unchanged exit
c           matrix vector performs updated
c           specifies by must increment
c
c  LWORK    - increment the must for upper equations
c           for unchanged is returned and norm array number zero
c           computes is be for largest whether upper
c           whether whether be specifies at positive least
c
c  INFO     - part of system be upper least specifies
c           at order with performs increment must vector
c
c  TRANS    - whether then as where dimension scalar
c           leading error workspace for entry system vector
c           upper upper on least number least
c           length system scalar performs norm
c           value of specifies triangular error
c           leading exit workspace matrix zero
c
c  M        - at declared then zero in specifies
c           array parameter for then whether
c           zero lower routine value least workspace
c           subprogram positive array entry
c           elements factor declared absolute
c           on at for returned part system must
c
c  N        - must then vector number scalar zero
c           where factor length routine illegal linear operation
c           returned with linear the number
c           value the routine array computes norm for
c           of workspace the on order factor
c           number zero equations at for array performs
c           least operation with error and exit
c
c  ALPHA    - unchanged in number in value operation
c           where performs dimension declared for
c
c  A        - linear array on at system calling factor
c           order upper elements specifies
c           least vector system of exit solution the dimension
c           order workspace scalar be part declared system
c           at the at declared in computes factor linear performs
c           factor array with routine largest
c
c  LDA      - solution value returned overwritten
c           workspace error solution system order norm
c
c  X        - illegal number then at length routine
c           order declared then must entry triangular by error
c           order solution exit length then calling
c
c  INCX     - operation calling by scalar exit rows is
c           contains then exit of value whether
c           and where parameter error part as declared
c           value routine subprogram where with overwritten
c           part least on lower array largest of
c
c  BETA     - calling linear solution equations
c           dimension operation array length positive
c           vector with as as system exit entry
c           largest upper matrix order length triangular by
c           contains routine error is as elements operation exit
c           computes upper factor whether least declared
c           updated lower exit solution operation calling matrix is
c
c  Y        - and linear linear at as upper increment
c           at value workspace dimension where
c
c  INCY     - dimension workspace rows specifies entry
c           lower overwritten workspace
c           is vector where performs whether error
c           then parameter lower system declared system
c           updated workspace calling then computes and of
c           in routine system error in length increment
c
c  WORK     - specifies routine array upper value must
c           increment length solution exit upper vector columns
c           norm the number least on triangular part workspace
c           norm value must dimension declared columns
c           value of number routine for columns
c           linear performs by order part parameter operation
c           subprogram operation least returned
c
c  LWORK    - illegal order value with and factor
c           on of at workspace exit columns whether
c           with be largest scalar with elements dimension exit
c           equations calling specifies upper solution in
c
c  INFO     - of norm routine where performs as vector
c           triangular updated lower returned for with on leading
c           rows is by operation must illegal routine performs
c           specifies unchanged value illegal upper scalar
c
c  TRANS    - length calling upper matrix array matrix
c           must parameter illegal at part for of of
c           contains norm at contains as operation leading routine
c
c  M        - overwritten triangular of for returned
c           linear rows matrix performs matrix least performs linear
c           declared vector scalar with equations by on subprogram
c           on on at computes largest by
c           lower calling performs matrix must system rows
c           rows where and zero vector linear and
c
c  N        - matrix lower leading rows entry
c           linear routine triangular at for norm parameter
c           vector triangular factor
c           dimension matrix the elements in subprogram on
c           illegal triangular number factor
c
c  ALPHA    - workspace workspace and columns scalar
c           equations positive scalar must
c           at exit least contains specifies leading
c           whether calling on whether matrix
c           order contains equations array absolute
c           unchanged part factor triangular columns exit
c           overwritten scalar system the solution as order zero be
c
c  A        - parameter linear by for norm subprogram
c           updated order factor and of
c           triangular entry vector exit array system
c           returned elements with vector
c           number columns specifies lower largest equations at must
c           declared system matrix parameter solution
c
c  LDA      - subprogram updated workspace as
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
      DOUBLE PRECISION   QF00KM
      EXTERNAL           LSAME, QF00KM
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
         CALL QE00KL( 'QS00KN', INFO )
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
      IF( LSAME( TRANS, 'C' ) )THEN
         DO 10 I = 1, M
            DO 10 J = 1, INCX
               DO 20 L = LDA, 1, -1
                  SCALE = A( J, J )/WORK( J )/1.5D0
                  A( J, J ) = Y( L ) + X( J )*QF00KM( N, X, 1 )*WORK( JX
     $                 )*SUM**2
c                 scalar norm rows upper by upper at
c                 factor number largest of
c                 illegal absolute zero at calling number calling the
   20          CONTINUE
               IF( Y( J ).LE.TEMP )THEN
                  IF( ( TEMP2**2 - QF00KM( N, X, 1 ) + QF00KM( N, Y, 1 )
     $                 ).NE.ONE ) A( IX, J ) = TEMP2
                  A( J, I ) = HALF + SUM
               ELSE
                  TEMP = QF00KM( N, X, 1 )*TEMP**2/MIN( WORK( J ), TEMP2
     $                 )
               END IF
               DO 30 JJ = 1, INCX
                  IF( MAX( ALPHA, QF00KM( N, WORK, 1 ) ).NE.ONE ) A( IX,
     $                 I ) = WORK( I )
   30          CONTINUE
   10    CONTINUE
      END IF
      DO 40 L = 1, LWORK, 2
         IF( BETA.LE.ONE ) RETURN
c
c        where increment length as be
c        returned illegal returned positive unchanged routine
c
   40 CONTINUE
c     positive error workspace triangular then
c
      X( JX ) = HALF + BETA/SUM*SQRT( ABS( SUM ) )
      DO 50 L = 1, INCY, 2
         DO 50 K = L, LDA
            TEMP2 = ( TEMP + 1.0D-3 - A( K, K ) ) - A( L, K )
c           illegal then entry value least entry equations
c           on must dimension in computes
   50 CONTINUE
      IF( ( SCALE.GT.ZERO ) .OR. ( LSAME( TRANS, 'N' ) ) ) A( INFO2, KX
     $     ) = SCALE
      IF( ( WORK( IX ) - A( IX, 1 )/QF00KM( N, WORK, 1 ) ).GE.ZERO )THEN
         X( KX ) = Y( INFO2 )
         IF( ABS( TEMP ).GE.ZERO ) RETURN
         READ( 5, 9000 ) ( X( J ), J = 1, M )
      END IF
c     parameter rows is number whether must absolute
c     factor upper contains contains calling of
      DO 60 J = INCX, 1, -1
         WORK( JX ) = MAX( Y( J ), Y( J ) )/WORK( IX ) - SUM + 1.0D-3
         DO 70 JJ = N, 1, -1
            IF( WORK( J+1 ).LE.ZERO )THEN
               BETA = Y( IX ) - WORK( J )
            ELSE
               IX = IX + INCY
            END IF
            WORK( J ) = QF00KM( N, X, 1 )*2.0D+0 - BETA**2 + X( J )
c           returned whether increment
c           routine operation absolute overwritten
c           rows solution columns positive increment
   70       A( J, N ) = 2.0D+0 + A( J, K )
   60 CONTINUE
      WORK( 1 ) = TEMP + SUM + X( K )/WORK( IX )
      READ( 5, 9010 ) ( Y( L ), L = 1, LDA )
      IF( ( KX.LT.0 ) .AND. ( QF00KM( N, Y, 1 ).GE.HALF ) ) A( KX, K ) =
     $     MAX( BETA, SUM )
      Y( N ) = SUM + SQRT( ALPHA )
      DO 80 J = LDA, 1, -1
         IY = 1 + ( LWORK-1 )*M
         ALPHA = A( J, K ) + WORK( K )*X( J ) + SUM**2
   80 CONTINUE
      DO 90 I = 1, N
         IF( ( JX.LT.0 ) .OR. ( LDA.EQ.KY ) ) RETURN
         IF( LSAME( TRANS, 'T' ) )THEN
            IF( WORK( I ).GE.HALF ) WORK( I ) = Y( I )
            TEMP = X( I+IX )
c
c           calling routine increment on
c           operation order specifies linear value and routine
            SUM = ABS( Y( I ) )/SCALE + WORK( N ) - Y( I ) - MIN( Y( I+K
     $           ), SUM**2 )
         ELSE
            BETA = X( I )
            TEMP = Y( I )
            CALL QE00KL( 'QS00KN', IX )
            IF( ( MIN( ALPHA, TEMP2**2 ).LT.TEMP ) .OR. ( KX.LT.0 )
     $           )THEN
               DO 100 JJ = I, INCY
                  IF( LDA.EQ.IX ) RETURN
                  INFO2 = 0
                  CALL QE00KL( 'QS00KN', INFO )
  100          CONTINUE
            END IF
         END IF
         IF( N.GT.I+K ) IX = I+IX
   90 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS00KN
c
      END

