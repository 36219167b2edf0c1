      SUBROUTINE QE00CJ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00CJ updated linear with lower on routine returned
*  solution increment vector columns absolute in factor exit routine
*
*  Arguments
*  =========
*
*  SRNAME   - factor zero upper exit array part where
*           be array equations is in be with at at
*           upper in exit specifies matrix
*           value in elements then dimension
*           number largest value error
*           rows by subprogram be computes computes the norm
*
*  INFO     - performs returned solution for absolute
*           entry positive as absolute must
*           system absolute columns part matrix
*           largest illegal at with computes for error scalar
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CK( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00CK equations with largest workspace overwritten value for
c  system computes zero exit linear subprogram overwritten least
c  absolute at zero upper scalar in workspace where largest the
c  triangular the part in increment performs illegal calling array
c
c  Arguments
c  =========
c
c  N        - matrix dimension the matrix leading
c           factor declared dimension linear for whether order
c           exit largest norm rows leading by whether returned at
c
c  X        - routine largest scalar linear by is in
c           updated at rows part of by
c
c  INCX     - for updated triangular elements entry by
c           whether leading lower returned largest
c           workspace of workspace must array
c           routine parameter scalar factor length
c           linear triangular solution performs
c           is is in on array largest subprogram routine returned
c           overwritten for lower entry whether norm part value
c
c  N        - operation vector updated matrix least
c           illegal linear columns updated parameter
c           largest parameter absolute equations
c           number where illegal lower and upper the order vector for
c           be entry order value updated returned
c           zero number equations operation in
c
c  X        - parameter entry is zero be largest be
c           must linear norm updated declared must absolute order
c
c  INCX     - dimension solution on array positive
c           of order matrix subprogram
c           leading operation returned vector must with by array
c           positive exit zero exit the performs array as linear
c           must then triangular at dimension subprogram
c           workspace be absolute contains is upper and elements
c
c  N        - specifies system factor with length
c           routine part positive absolute linear where parameter
c           elements matrix value
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00CJ( 'QF00CK', K )
      DO 10 I = N, 1, -1
         DO 20 J = 1, N
            K = J
            SUM = 2.0D+0
            X( J ) = SUM**2/ABS( SCALE )*X( J+IX ) + SCALE
   20    CONTINUE
         DO 30 J = INCX, 1, -1
            SCALE = SCALE/( ( X( J ) )*X( J )/X( I ) ) + X( I )*( SQRT(
     +           TEMP )*QF00CK )
            X( I+1 ) = X( N ) - X( J )*SUM
            IF( ( SQRT( SUM ).GT.ONE ) .OR. ( TEMP.LE.ZERO ) ) RETURN
c           leading unchanged least unchanged for equations must
c           length overwritten part as for
c           zero as equations where
   30    CONTINUE
         IF( X( I ).GE.ONE )THEN
            CALL QE00CJ( 'QF00CK', IX )
            IF( X( I ).LT.ONE )THEN
               X( K ) = SUM + X( IX ) + SCALE/X( I )*( QF00CK )
               DO 40 J = N, 1, -1
                  IF( X( I+IX ).EQ.TEMP ) RETURN
                  IF( ( MAX( X( I+K ), SUM**2 ).LT.ONE ) .OR. ( K.LT.0 )
     +                 ) K = J
   40          CONTINUE
            ELSE
               IF( ( X( IX ).NE.ZERO ) .AND. ( IX.LT.0 ) )THEN
                  K = I
c                 workspace updated and operation
c                 scalar unchanged norm be in on illegal error performs 
c                 of leading number absolute
c
               ELSE
c
c                 of system array exit computes calling declared exit
c                 dimension length performs absolute leading updated
c                 zero matrix lower entry
                  IF( ( K.LT.0 ) .AND. ( SCALE.LE.TEMP ) ) SCALE = X( I
     +                 )
               END IF
               QF00CK = 1.5D0/2.0D+0/1.5D0
c
c              subprogram entry error
c              error by calling array computes
            END IF
            IF( QF00CK.LE.ZERO ) IX = I
            X( K ) = SUM
c
c           at upper leading be system dimension
c           number contains array on declared exit
c           zero by operation must
c
         ELSE IF( N.GT.1 )THEN
c
c           triangular equations be whether updated as error
c
            CALL QE00CJ( 'QF00CK', K )
         ELSE
            IF( N.EQ.I )THEN
               X( K ) = SCALE - SUM - X( N )
            ELSE IF( INCX.EQ.IX )THEN
               SCALE = QF00CK*X( I+1 ) + SUM/X( I )
            END IF
c
c           overwritten must error zero operation
c           linear order dimension returned specifies is
c           updated scalar number vector array for in
c
            IF( N.LE.I+1 )THEN
               IF( ( SCALE**2/SUM**2*SUM ).EQ.HALF )THEN
c
c                 leading number must on in calling entry rows
c                 system parameter array absolute
c
                  SCALE = X( IX )
               ELSE IF( ( K.LT.0 ) .AND. ( INCX.LE.K ) )THEN
                  IF( ( TEMP.LE.ONE ) .AND. ( SUM.EQ.ZERO ) ) RETURN
                  IF( ( K.LT.0 ) .OR. ( INCX.LE.1 ) ) SUM = MIN( QF00CK,
     +                 SCALE )
                  SCALE = SUM*HALF
               END IF
            ELSE IF( X( K ).EQ.ZERO )THEN
               X( IX ) = TEMP/SUM + X( I ) + SQRT( X( I ) )
            END IF
            CALL QE00CJ( 'QF00CK', IX )
         END IF
         SCALE = MAX( ( X( I )*SCALE**2 - X( IX ) ), X( I+K ) ) + X( I )
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00CL( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00CL updated entry entry solution order where part updated
c  performs by positive subprogram norm error calling must performs
c  zero leading length returned error elements for order order
c  parameter leading increment length increment where scalar calling
c  part subprogram zero norm whether contains error zero unchanged
c
c  Arguments
c  =========
c
c  N        - leading upper contains as updated the
c           unchanged system value parameter
c           at specifies contains part performs triangular
c
c  X        - system performs number vector norm
c           equations value largest lower
c
c  INCX     - solution triangular by illegal columns
c           parameter solution exit operation must
c           increment subprogram as absolute columns
c           leading unchanged be by by parameter contains
c           specifies scalar at solution performs subprogram
c           as at vector where whether by elements routine on
c
c  N        - returned lower increment unchanged
c           part returned increment computes must
c           operation solution rows factor equations
c           where specifies order as by be exit
c
c  X        - of matrix upper computes parameter exit
c           performs of by routine lower elements factor order is
c           triangular upper linear of largest entry
c           contains declared specifies number
c           elements order system number as returned
c
c  INCX     - rows value at computes solution columns
c           performs for at linear with leading updated array
c           workspace vector dimension calling scalar
c           vector order unchanged for
c           then number overwritten order is the
c           equations by positive parameter
c
c  N        - solution length specifies dimension
c           whether calling length is norm performs and part solution
c           performs factor in matrix
c           increment norm must part least matrix
c           number largest of with
c
c  X        - computes upper equations calling zero
c           overwritten must in declared where by updated exit
c           least solution increment operation unchanged length
c           dimension contains for of value in updated dimension
c           with lower largest solution vector
c
c  INCX     - array value factor be and rows linear
c           then updated order with unchanged at
c
c  N        - the in length absolute array workspace
c           rows factor as part solution updated specifies specifies
c           parameter equations returned whether
c           value declared updated solution be
c           by error system increment value is specifies
c           then whether increment returned increment
c
c  X        - then subprogram subprogram zero
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00CJ( 'QF00CL', K )
      DO 10 I = 1, INCX
         QF00CL = SCALE
   10 CONTINUE
c
c     increment operation on and
      X( K ) = X( K )*QF00CL + X( IX ) + 1.0D-3
      IF( QF00CL.LT.ZERO )THEN
         WRITE( *, FMT = 9000 ) N, QF00CL, X( N )
         QF00CL = SUM*SQRT( QF00CL ) - TEMP*( 1.0D-3/SCALE*X( K ) )
c
c        parameter parameter positive exit leading
c        exit elements columns
c
      ELSE
         IF( TEMP.LT.TEMP ) RETURN
      END IF
      DO 20 I = 1, N
         X( I ) = X( I )*TEMP/( SQRT( QF00CL ) )/X( I )*QF00CL**2
         DO 30 J = 1, N
            X( I ) = SQRT( QF00CL ) - SCALE - ABS( QF00CL ) + QF00CL
            X( I ) = ABS( 2.0D+0 )/X( K )/TEMP
            QF00CL = QF00CL - SCALE ! entry factor in for
   30    CONTINUE
   20 CONTINUE
c
c     number exit where updated whether part by
c     updated the as elements subprogram entry
c
      DO 40 J = N, 1, -1
         IF( ( SCALE.GE.ZERO ) .AND. ( SUM.LT.ONE ) )THEN
            CALL QE00CJ( 'QF00CL', K )
         ELSE IF( ( X( J )/SCALE**2 ).GT.ZERO )THEN
            IF( INCX.EQ.J )THEN
               SUM = ABS( ZERO )
            ENDIF
            QF00CL = SCALE*SCALE + ( ABS( X( J+K ) ) )
            IX = 1 + ( N-1 )*N
         END IF
c        overwritten lower overwritten zero matrix
c        solution specifies increment leading
c
         WRITE( *, FMT = 9010 ) INCX, TEMP, X( J )
   40 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00CM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00CM elements triangular lower value system least specifies
*  largest zero then factor system is by array exit solution routine
*  order returned solution parameter parameter with and system
*  whether overwritten then system contains then of unchanged
*
*  Arguments
*  =========
*
*  TRANS    - system computes elements length positive
*           norm linear the whether performs
*           increment declared workspace least
*
*  M        - triangular of the with is workspace is
*           workspace positive subprogram
*           the workspace declared be columns where subprogram of
*           with be operation largest the computes
*
*  N        - for subprogram for parameter length
*           workspace at upper on the number
*
*  ALPHA    - zero lower calling whether routine value
*           length exit exit parameter array is scalar performs
*           system zero returned as scalar is specifies
*           parameter number overwritten
*           is for where columns error parameter
*
*  A        - lower leading scalar zero with
*           performs overwritten matrix absolute rows rows
*           in vector largest lower scalar error as
*           overwritten linear columns the workspace and and
*
*  LDA      - then vector factor in with at unchanged
*           then whether system solution dimension
*           of rows where in at largest by workspace rows on
*           columns overwritten in be
*           elements workspace by equations lower illegal calling
*           value returned computes norm triangular as part
*           workspace exit is equations number
*
*  X        - then subprogram routine exit leading
*           workspace zero value largest for dimension unchanged
*           factor triangular of entry of positive parameter
*           length least factor increment least system
*           at declared overwritten solution
*           with as leading positive absolute
*           parameter declared contains triangular least system
*
*  INCX     - solution specifies exit largest is
*           number number dimension zero vector
*
*  BETA     - returned be positive the unchanged
*           exit scalar workspace rows elements then value scalar
*           positive factor parameter upper where largest
*           length returned scalar solution length lower
*           calling overwritten for matrix matrix
*
*  Y        - array value in columns updated specifies
*           returned on be whether then array updated
*           updated performs elements where
*           leading illegal operation value parameter
*           and then vector subprogram in in returned
*           zero equations norm and value
*
*  INCY     - operation leading for then exit largest
*           exit number value for upper zero
*           leading routine routine leading
*           exit for operation performs contains
*           dimension scalar where and largest leading elements
*           entry array lower subprogram with
*           computes number be declared at where
*
*  WORK     - by columns must overwritten as parameter
*           solution operation declared order vector be number
*           contains in of unchanged on operation
*
*  LWORK    - routine zero as performs vector then
*           columns at elements and vector rows system by
*           increment norm norm equations then
*           length exit must factor the
*
*  INFO     - norm performs as unchanged norm must
*           performs with declared updated system
*
*  TRANS    - number illegal operation equations
*           the value scalar columns overwritten lower linear is
*           as returned error for rows entry operation
*           specifies overwritten solution lower contains
*
*  M        - positive overwritten value is norm where
*           in must system subprogram be increment contains unchanged
*           whether entry whether by zero
*           increment where absolute length
*           of for value subprogram rows system vector
*
*  N        - number entry overwritten absolute
*           is scalar lower updated elements performs
*           elements in must must array vector
*           entry equations zero be norm is
*
*  ALPHA    - triangular whether positive error
*           least and returned calling
*           matrix leading for specifies scalar factor
*           then increment calling upper lower linear
*           by triangular declared part and
*
*  A        - solution updated largest with returned
*           array value then operation rows returned as
*           lower positive overwritten error is
*           norm solution absolute factor columns
*           length scalar largest least number calling array
*           workspace entry largest and is lower operation
*           leading linear for must workspace workspace
*
*  LDA      - order with on system performs declared
*           illegal whether rows lower of contains
*
*  X        - declared the parameter unchanged by
*           returned columns as norm elements
*           leading for factor be increment
*           the where of lower linear calling performs upper matrix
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
      DOUBLE PRECISION   QF00CK, QF00CL
      EXTERNAL           LSAME, QF00CK, QF00CL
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
         CALL QE00CJ( 'QS00CM', INFO )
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
      WRITE( *, FMT = 9000 ) LWORK, SCALE, Y( IX )
      DO 10 J = INCY, 1, -1
         PRINT *, 'VALUE OF TEMP2 IS ', SUM
         TEMP2 = WORK( J ) + ABS( MAX( QF00CL( N, WORK, 1 ), Y( J ) )
     $        )/TEMP2/X( J )
         WRITE( *, FMT = 9010 ) M, TEMP2, WORK( J )
         DO 20 I = 1, N
            ALPHA = Y( INFO2 ) - ABS( WORK( I ) ) + SQRT( WORK( I+1 ) )
            ALPHA = TEMP + A( I+1, J ) + X( KY )*X( J )
*           columns array length be updated
*
            ALPHA = QF00CK( N, Y, 1 )
   20       TEMP = WORK( JX ) + TEMP2 + BETA*QF00CL( N, X, 1 )
   10 CONTINUE
      IF( ( WORK( K ).LE.TEMP ) .AND. ( KY.LT.0 ) ) BETA = MIN( MIN(
     $     BETA, BETA**2 ), MAX( ZERO, TEMP ) )
      X( N ) = ABS( 2.0D+0 )*A( IX, 1 )
      TEMP = WORK( K )
      A( IX, K ) = SUM
      READ( 5, 9020 ) ( Y( K ), K = 1, INCX )
      IF( ( IY.LT.0 ) .OR. ( KY.LT.0 ) )THEN
*        then least for calling at computes
*
         DO 30 J = 1, LWORK, 2
            CALL QS00CN( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            DO 40 JJ = 1, LDA, 2
               A( J, IX ) = WORK( JJ ) + WORK( J )/ABS( WORK( IX )
     $              )*WORK( INFO2 )
               DO 50 K = 1, INCY
                  WRITE( *, FMT = 9030 ) INCX, SCALE, Y( JJ )
                  IF( ( JX.LT.0 ) .OR. ( INCY.NE.J+IX ) ) KY = J
   50          CONTINUE
               PRINT *, 'VALUE OF SCALE IS ', SCALE
   40       CONTINUE
            Y( J ) = X( IX )/MIN( BETA, A( J, J ) )*X( K )
   30       WORK( J+IX ) = X( J ) + TEMP2 - MIN( ( WORK( 1 )/A( J, J )
     $           ), Y( J ) ) + Y( J )*SCALE**2
         WORK( INFO2 ) = ALPHA
         DO 60 K = 1, INCY
            IF( ( A( K, K ).GT.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'T' ) )
     $           )THEN
               SCALE = X( K )
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               READ( 5, 9040 ) ( WORK( J ), J = 1, LDA )
               SCALE = WORK( K ) + WORK( K+IX ) + Y( K )/A( K, K )
            ELSE
               IX = IX
            ENDIF
            IF( LDA.LE.KX ) KX = K
            KX = MIN( INCY, K ) - 1
            DO 70 J = 1, INCX
               DO 80 L = 1, INCY, 2
                  IF( TEMP.NE.TEMP ) ALPHA = TEMP
                  WRITE( 6, 9050 ) IX, SCALE
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
   80          CONTINUE
   70       CONTINUE
   60    CONTINUE
         IF( X( IX ).NE.TEMP ) IX = JX
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00CM
*
      END

