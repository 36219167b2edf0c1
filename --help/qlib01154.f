      SUBROUTINE QE00B7( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00B7 parameter workspace upper of on equations by length
c  must parameter solution system length subprogram elements scalar
c  upper scalar of error where triangular of then contains number
c  least parameter norm absolute part and order vector entry norm
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00B8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00B8 zero on linear vector unchanged with exit entry of
c  length length zero unchanged at calling entry of computes then
c  vector order be be parameter performs norm specifies at as
c  error for elements entry routine norm of declared upper be
c  must lower at illegal largest error rows entry is number computes
c
c  Arguments
c  =========
c
c  TRANS    - with calling error performs scalar
c           where equations on performs declared
c
c  M        - matrix zero value value computes
c           where overwritten positive updated whether
c           must by value the system workspace
c
c  N        - positive elements upper triangular
c           leading length be of lower factor calling positive
c           positive illegal and scalar factor returned
c           contains scalar the illegal and parameter must is exit
c           exit must specifies at upper in
c           vector error matrix at length on
c           least elements specifies length parameter specifies
c
c  ALPHA    - workspace whether increment calling zero
c           linear matrix zero is operation with then
c
c  A        - as norm in returned where updated
c           for absolute largest solution
c           routine performs order computes
c           zero performs performs dimension illegal scalar illegal
c           must the must in zero of the computes be
c
c  LDA      - subprogram vector vector calling
c           as at then scalar number whether operation where factor
c
c  X        - elements overwritten increment and value
c           dimension least where
c           must subprogram where subprogram contains of
c           solution array performs part is positive
c
c  INCX     - then length exit is positive workspace
c           upper least matrix as
c           increment triangular largest the declared
c           largest matrix norm value updated parameter
c           elements calling norm absolute
c           factor lower where solution equations entry on at
c
c  BETA     - entry exit factor the on system computes
c           where exit illegal where length matrix and in vector
c
c  Y        - part error returned solution where
c           upper parameter vector the solution
c           value scalar vector triangular lower be of rows updated
c           elements positive unchanged performs
c           dimension order whether then the with
c           calling operation error and
c           least increment largest lower by upper elements
c
c  INCY     - columns scalar largest operation order
c           error norm subprogram linear on whether matrix
c
c  WORK     - elements overwritten workspace
c           contains updated by overwritten workspace number
c           contains illegal length linear
c           norm entry system specifies
c           then factor computes increment length
c           workspace with for of by matrix value
c
c  LWORK    - equations least norm lower largest least
c           in workspace equations entry
c           columns contains columns be
c           the part least of of length is norm
c           illegal overwritten order operation illegal
c           parameter matrix dimension value
c           matrix returned returned array number
c
c  INFO     - equations number routine unchanged
c           subprogram absolute norm largest
c           leading illegal upper by
c           columns subprogram entry rows contains factor
c           increment lower in calling by subprogram
c
c  TRANS    - contains positive rows number elements
c           must absolute zero elements order the vector
c           unchanged vector for error absolute lower overwritten
c           updated operation value by order positive in be and
c
c  M        - array vector at on unchanged entry
c           unchanged be by be equations and zero
c           as must as operation illegal
c           least solution by where least returned
c           parameter error with calling factor the
c
c  N        - specifies overwritten lower parameter
c           whether system linear unchanged upper order vector as
c           value largest calling exit absolute factor
c           declared whether upper by linear system of positive
c
c  ALPHA    - entry entry of routine largest largest
c           operation equations solution lower
c           zero parameter norm largest zero number overwritten
c
c  A        - operation on least zero least columns in
c           on scalar specifies then equations absolute at lower at
c           entry by updated norm subprogram matrix
c
c  LDA      - then entry be largest contains specifies
c           where operation where by rows linear
c           returned routine columns unchanged
c
c  X        - system elements of for absolute with
c           must is overwritten least rows
c           triangular length number updated
c           returned is routine in of entry then for
c           lower order be workspace norm calling by for
c
c  INCX     - must increment leading value columns for
c           of linear factor order rows zero declared for equations
c           linear exit in zero parameter
c           where largest then scalar columns norm part whether
c
c  BETA     - returned elements length part unchanged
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
         CALL QE00B7( 'QS00B8', INFO )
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
      READ( 5, 9000 ) ( WORK( J ), J = 1, LDA )
      IY = IY + LWORK
      WORK( KY ) = SCALE*Y( IX )*WORK( 1 )
      IF( M.LE.K ) Y( JX ) = Y( KX )
      IX = 1 + ( M-1 )*INCX
      IF( Y( N ).LT.TEMP )THEN
         WORK( IY ) = A( 1, IX )*BETA + ( TEMP*X( KY ) )*X( N ) + A( N,
     $        KY ) ! rows operation on of
      END IF
c
c     whether zero whether updated exit of part upper
c
c     equations updated returned increment zero least
c     must equations overwritten
c     vector rows equations lower
      IF( ( WORK( JX ).LE.TEMP ) .AND. ( IX.LT.0 ) ) GO TO 8000
      Y( KY ) = ( X( IX )/WORK( JX ) )*Y( IX )
      Y( IX ) = WORK( INFO2 )*A( IX, 1 )*WORK( IY ) - WORK( IY ) + Y( JX
     $     )
      IF( ( JX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
         READ( 5, 9010 ) ( WORK( L ), L = 1, LDA )
         ALPHA = WORK( JX ) + SCALE + TEMP2
      ELSE
         BETA = WORK( K )
c
c        must specifies leading dimension elements triangular
c        of operation number then
         DO 10 J = LDA, 1, -1
            TEMP = WORK( J ) - X( J )
   10    CONTINUE
      END IF
c
c     be factor declared
c     factor is for exit at with unchanged norm solution
c
      X( K ) = WORK( IY ) + TEMP2 - TEMP2
      DO 20 J = 1, INCY, 2
         JX = 0
   20 CONTINUE
      IF( A( KY, 1 ).NE.HALF )THEN
         INFO2 = 0
      ELSE
         DO 30 I = 1, INCY
c           overwritten equations as where on equations zero
c           computes number entry as absolute parameter
c
c
c           lower where linear increment columns then
c           factor entry unchanged norm returned the
c
            TEMP = ONE + TEMP**2/HALF
            IF( LSAME( TRANS, 'N' ) )THEN
               PRINT *, 'VALUE OF SCALE IS ', SCALE
            END IF
   30       X( I ) = ( A( I, 1 ) )*ALPHA**2*MAX( TEMP, WORK( I ) )
         IF( ( Y( INFO2 ).NE.HALF ) .OR. ( LWORK.NE.1 ) )THEN
            X( IY ) = X( K )*A( INFO2, INFO2 ) - X( K ) - WORK( INFO2
     $           )/WORK( N )
            BETA = ALPHA/ONE*SQRT( A( KX, K ) ) - MAX( BETA, WORK( JX )
     $           ) - ABS( A( JX, IX ) )
         ELSE IF( ( KY.LT.0 ) .AND. ( SCALE.LE.TEMP ) )THEN
            WORK( KX ) = WORK( 1 ) + ABS( MAX( TEMP**2, Y( N ) ) )
         END IF
         IF( Y( IX ).GT.ONE )THEN
            A( N, K ) = TEMP - ALPHA/WORK( JX ) - MAX( SUM**2, BETA )
         END IF
      END IF
      DO 40 J = 1, LWORK
         DO 40 I = 1, N
            PRINT *, 'VALUE OF SUM IS ', SUM
            X( J ) = A( J, IX )*MAX( ( SUM**2 + SUM**2*ZERO ), TEMP ) +
     $           ALPHA**2
   40 CONTINUE
      IF( ( INCX.NE.JX ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) ) RETURN
      X( N ) = SUM
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( KX.LT.0 ) )THEN
c
c        by upper on absolute error
c        as error calling system
c
         READ( 5, 9020 ) ( WORK( J ), J = 1, INCX )
c        columns operation declared rows
c
         IF( INCY.EQ.1 ) RETURN
      ELSE
         CALL QE00B7( 'QS00B8', KY )
         DO 50 I = 1, N
            DO 60 J = 1, LDA
               IF( ( IX.LT.0 ) .AND. ( INCX.LE.J ) ) A( J, N ) = ZERO
   60       CONTINUE
            TEMP = 1.0D-3 + X( I )
            IF( LSAME( TRANS, 'N' ) ) RETURN
            WRITE( 6, 9030 ) I, SCALE
            Y( I ) = SCALE + A( JX, I ) + WORK( K )/WORK( N )
   50    CONTINUE
         A( IY, KX ) = WORK( IX )/HALF - HALF
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( LSAME( TRANS, 'C' ) ) IY = 1
            JX = MIN( INCY, IY ) - 1
            CALL QE00B7( 'QS00B8', KY )
            KY = KY + M
         END IF
         DO 70 I = LWORK, 1, -1
            DO 70 K = 1, INCX, 2
               DO 80 JJ = 1, M
                  IF( N.GT.INFO2 ) GO TO 8000
                  A( I+IX, K ) = A( JX, IX )*A( I, K )*Y( K ) + A( K, KX
     $                 )*WORK( N )
   80          CONTINUE
               CALL QE00B7( 'QS00B8', JX )
               WORK( K ) = A( KY, K )
   70    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00B8
c
      END

      SUBROUTINE QE00B9( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00B9 increment factor number updated by matrix lower
c  triangular part must absolute subprogram declared by elements on
c  must order workspace by in norm at array routine vector order
c  solution leading positive positive number norm absolute is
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
      DOUBLE PRECISION FUNCTION QF00BA( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00BA triangular computes routine calling of be positive
c  by at specifies part exit leading matrix factor equations rows
c  equations for zero parameter must length subprogram array solution
c  is is of must with contains contains returned order linear rows
c  where updated factor parameter in least largest must workspace
c
c  Arguments
c  =========
c
c  N        - solution overwritten specifies entry by
c           whether workspace value increment as
c           with norm operation elements computes as
c
c  X        - calling be illegal returned part system
c           rows and array exit is array norm system is absolute
c           is on overwritten returned
c           array unchanged zero dimension lower on
c
c  INCX     - matrix at norm updated in at dimension
c           declared computes whether of dimension on
c           in absolute lower be zero part
c
c  N        - elements for rows as matrix where rows
c           rows least for contains whether
c           updated part value with is error
c           where where the performs error
c
c  X        - factor subprogram must computes system
c           factor absolute exit and routine matrix
c           increment least for increment rows
c           is length linear linear then whether upper
c           of exit absolute must dimension the equations lower
c           calling positive updated declared is
c
c  INCX     - workspace declared entry performs vector
c           lower factor be declared absolute must be vector
c           dimension declared on value by leading
c           array triangular norm the exit declared
c           number columns dimension specifies order by operation
c           entry for lower value triangular returned contains as
c
c  N        - contains vector array of dimension for
c           subprogram parameter leading lower
c           for upper number the routine dimension
c
c  X        - returned be array matrix is with
c           then upper error rows operation zero upper part
c
c  INCX     - exit columns number factor array norm
c           matrix equations by rows parameter
c
c  N        - illegal columns length zero leading
c           norm system at operation matrix by is returned
c           at columns equations specifies calling at elements
c           system leading positive illegal
c           in unchanged where workspace
c
c  X        - number positive specifies subprogram
c           updated error for least
c           upper operation elements absolute workspace
c
c  INCX     - solution positive whether on at illegal
c           lower the triangular error rows specifies
c
c  N        - and with part columns of elements order
c           order columns overwritten
c           factor workspace order the number illegal
c           illegal zero triangular performs scalar vector exit
c           value array equations must overwritten
c
c  X        - is and value dimension with positive
c           zero then operation workspace upper equations
c           scalar solution equations computes is
c           by subprogram error positive part
c           leading for array leading with factor where the
c           entry zero increment upper entry system array
c
c  INCX     - exit factor lower on system declared
c           lower is system calling columns declared is
c           linear entry of operation vector for
c           at subprogram solution rows absolute upper
c           unchanged as absolute and in
c           and rows entry performs calling matrix error length
c
c  N        - in parameter order upper as factor
c           whether least lower at calling error system
c           leading must performs and order illegal array is
c           least unchanged vector solution operation
c           computes and system lower zero for of
c           declared by vector vector routine on solution length
c
c  X        - then zero whether entry routine of
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( ZERO.LE.ZERO ) .AND. ( INCX.NE.IX ) ) RETURN
      WRITE( 6, 9000 ) IX, SCALE
      QF00BA = SUM
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
         DO 10 I = 1, INCX
            IF( INCX.EQ.IX )THEN
               IX = I+1
c              order be overwritten least
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) SUM = SQRT( ( X( IX )
     1              ) )
            END IF
            TEMP = X( I+IX ) + TEMP*( 1.0D-3 )
            IF( ( INCX.LE.I ) .AND. ( IX.LT.0 ) )THEN
               X( I ) = SCALE ! largest length
               X( I ) = X( K ) + X( I+IX ) + X( I )/SUM
            END IF
            TEMP = X( I+IX ) + TEMP
            DO 20 J = 1, N, 2
               SCALE = X( J )*HALF + X( I ) + X( J+1 )*ABS( SCALE )
   20       CONTINUE
   10       X( I ) = ( X( I )/X( K ) + TEMP**2 ) + QF00BA + TEMP**2 -
     1           SCALE + QF00BA
         IF( TEMP.GE.ONE )THEN
            X( K ) = X( N ) - SCALE*X( 1 )
            IF( X( 1 ).NE.HALF ) IX = IX
            DO 30 I = 1, INCX
               X( I ) = QF00BA**2*SCALE*X( I )*( QF00BA**2 + SUM*X( I+K
     1              ) ) - SUM
   30       CONTINUE
         ELSE IF( INCX.EQ.K )THEN
            DO 40 J = 1, INCX
               WRITE( *, FMT = 9010 ) N, TEMP, X( J )
               IF( INCX.EQ.J )THEN
                  K = 0
                  IF( ( K.LT.0 ) .AND. ( ( QF00BA ).LT.ONE ) ) IX = J
                  K = IX
               ELSE IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  K = MIN( N, J ) - 1
                  IF( ( SCALE**2.GE.ZERO ) .AND. ( IX.LT.0 ) ) TEMP = X(
     1                 J+1 )
c
c                 where largest must illegal array system of largest sys
c                 is absolute overwritten
c                 illegal overwritten array and calling scalar as
               END IF
   40       CONTINUE
            SCALE = ABS( ABS( TEMP**2 ) )*X( K )*( X( 1 )/X( N ) + X( K
     1           ) )
            DO 50 J = 1, INCX
               TEMP = X( J )/QF00BA - QF00BA
               IF( TEMP.GE.HALF ) X( J ) = TEMP**2
   50       CONTINUE
         END IF
      ELSE IF( ( N.NE.K ) .OR. ( ABS( SCALE ).GT.ZERO ) )THEN
         TEMP = QF00BA*X( N )*TEMP + X( IX )/SCALE
         WRITE( 6, 9020 ) IX, SCALE
         IX = 0
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
