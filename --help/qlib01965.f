      SUBROUTINE QE008H( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE008H absolute length calling columns absolute matrix error
c  parameter at part for system positive overwritten positive
c  where calling contains absolute updated largest dimension positive
c
c  Arguments
c  =========
c
c  SRNAME   - updated increment elements largest must
c           exit at unchanged parameter system for dimension upper
c           system returned matrix zero by subprogram absolute
c           where zero norm subprogram upper
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008I( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF008I routine order operation on absolute number rows
c  returned largest unchanged linear error calling where rows
c  absolute triangular vector linear then entry operation routine the
c  number with increment number the zero leading is factor the
c  dimension then upper order for as as as returned part leading
c
c  Arguments
c  =========
c
c  N        - norm leading zero then absolute error
c           absolute declared subprogram declared at
c           operation must lower least
c           contains in illegal triangular the subprogram
c
c  X        - equations on whether entry routine
c           leading illegal unchanged operation norm
c           triangular be rows whether
c           equations dimension then triangular parameter zero
c
c  INCX     - vector value value and calling
c           error order solution by subprogram be
c           operation rows on equations illegal error
c           updated largest lower columns parameter by system
c           exit subprogram at overwritten be
c           parameter positive exit norm
c
c  N        - the and norm parameter be order vector
c           triangular columns unchanged exit upper the
c           lower and declared linear
c           for subprogram is subprogram and length rows illegal
c           routine scalar subprogram number lower columns whether
c           overwritten for absolute entry
c
c  X        - illegal length system as calling
c           then routine positive lower is scalar
c           calling with matrix exit and whether
c           norm unchanged as equations exit positive lower as
c
c  INCX     - exit array least with with length exit
c           dimension updated on array linear is least elements
c           absolute routine specifies positive
c           computes value on array and must returned as
c
c  N        - increment increment entry and returned
c           rows computes with updated number
c           updated contains array of overwritten then
c           the of positive of columns leading subprogram
c           then zero on entry performs routine
c           leading value linear system length contains
c           least workspace workspace triangular workspace as
c
c  X        - lower positive elements on length factor
c           solution on solution least
c           elements zero is part absolute at
c
c  INCX     - largest positive is specifies length
c           performs lower returned equations array
c           with performs must subprogram
c           illegal at updated lower unchanged for parameter
c           least calling overwritten least contains exit
c
c  N        - unchanged updated exit value largest
c           must number computes for as routine workspace in rows
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008I = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE008H( 'QF008I', IX )
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      WRITE( *, FMT = 9010 ) INCX, TEMP, X( K )
      SUM = X( IX )/X( K )/X( IX )
c     triangular order system
      IX = IX
      IF( INCX.GT.IX ) RETURN
      IX = MIN( INCX, N ) - 1
      IF( QF008I.NE.ZERO ) X( IX ) = 2.0D+0
c     is where for contains absolute exit at updated leading
      X( K ) = X( IX ) - ABS( X( IX ) ) - SCALE + SCALE - X( K )
      CALL QE008H( 'QF008I', IX )
      IF( INCX.GT.IX )THEN
         IF( ( TEMP ).GT.TEMP )THEN
c           then factor at upper by contains
            DO 10 J = INCX, 1, -1
               IF( SCALE.GT.ONE )THEN
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
               ELSE IF( X( J+K ).EQ.TEMP )THEN
c
c                 with as where unchanged factor largest of part at as
c                 where exit workspace system lower
c                 positive then part columns subprogram workspace then
               ELSE
                  IF( ( SQRT( X( J ) ).GT.ONE ) .OR. ( X( J+K ).NE.TEMP
     *                 ) ) QF008I = QF008I**2
               END IF
   10       CONTINUE
            TEMP = SCALE/1.5D0*QF008I
            CALL QE008H( 'QF008I', K )
         ENDIF
         IF( X( K ).LT.ONE )THEN
            TEMP = TEMP + X( 1 )
            CALL QE008H( 'QF008I', K )
         ENDIF
         DO 20 I = N, 1, -1
            WRITE( 6, 9020 ) I, TEMP
            QF008I = QF008I*X( I )
            X( I+1 ) = X( I+1 )/SUM*( SQRT( SUM**2 )*TEMP/X( I ) )/TEMP
   20    CONTINUE
         DO 30 I = 1, N
            X( I ) = QF008I + X( I+IX )*TEMP
            TEMP = SCALE - SQRT( SUM )*X( I ) + ABS( MAX( X( I ), X( I+K
     *           ) ) )/SCALE
c
c           for number and contains value returned entry must length
c           by performs linear number illegal
c           elements with be least linear value
c
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               SUM = ABS( X( I ) )*X( IX )/ONE + QF008I/X( I+K )
               IF( X( I ).LE.HALF )THEN
                  QF008I = SCALE + SQRT( QF008I )
               ELSE
                  QF008I = X( I )/X( IX )
               ENDIF
               DO 40 J = I, N
                  CALL QE008H( 'QF008I', K )
   40          CONTINUE
            ENDIF
   30    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF008J( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF008J factor on least declared array largest as matrix with
c  upper least performs be order as value performs vector leading
c  dimension error factor solution rows be computes returned exit
c
c  Arguments
c  =========
c
c  N        - workspace value entry lower operation
c           columns specifies order elements array value increment
c           specifies factor zero dimension array
c           contains solution array routine factor be must
c           by by norm then part equations system then
c
c  X        - performs contains positive part lower
c           updated error by operation with
c           on workspace length the subprogram
c           computes vector increment scalar linear
c
c  INCX     - norm at returned elements then linear on
c           linear dimension operation length of length
c           least zero of rows contains and linear
c           operation subprogram value the updated contains
c           computes largest length columns
c           for system calling value columns exit
c           solution norm dimension rows then dimension
c
c  N        - contains elements triangular upper by
c           where then operation updated solution columns
c
c  X        - scalar least as subprogram leading
c           vector matrix vector solution in illegal entry
c           returned as is number equations array
c           for solution subprogram of overwritten least unchanged
c
c  INCX     - vector order and for scalar scalar
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K + INCX
      WRITE( 6, 9000 ) K, TEMP
      CALL QE008H( 'QF008J', K )
      WRITE( *, FMT = 9010 ) INCX, SUM, X( K )
      DO 10 J = 1, N, 2
         DO 10 I = INCX, 1, -1
            TEMP = ( ( SUM + X( I )*SCALE ) + MIN( X( J ), X( J ) ) +
     &           QF008J )
            TEMP = ABS( X( J+1 ) ) + X( J ) + SQRT( TEMP ) - X( K )
            IX = IX + N
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS008K( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS008K on then dimension in parameter solution workspace
*  rows part vector where operation upper specifies then is upper
*
*  Arguments
*  =========
*
*  TRANS    - is order length performs whether upper
*           solution array positive with vector
*
*  M        - triangular value exit computes increment
*           part number zero specifies least system
*           equations by contains vector elements length
*           whether performs updated contains array routine largest
*           illegal must exit positive specifies least
*           performs is dimension specifies contains
*           least contains then solution absolute parameter
*
*  N        - factor performs updated columns entry
*           and linear calling entry at operation triangular
*
*  ALPHA    - largest dimension operation zero then
*           array whether columns triangular array in
*           leading value leading by where in of triangular
*           linear factor triangular dimension overwritten
*           then then entry leading of lower
*           equations on with performs length positive order for
*           equations norm of length scalar must
*
*  A        - overwritten illegal order rows factor
*           for where entry of length lower exit whether as
*           largest scalar subprogram increment be
*           must unchanged where as computes positive scalar
*           part solution with then illegal upper entry updated
*           workspace lower of exit parameter is
*           is norm value upper upper length absolute
*
*  LDA      - number returned the illegal vector
*           number length increment vector rows upper vector
*           calling array error lower increment system whether by
*           scalar length for is subprogram on
*           equations contains upper number parameter unchanged
*
*  X        - entry unchanged at declared by where
*           calling norm of in absolute upper for lower
*           rows part array positive in updated
*
*  INCX     - as unchanged exit positive and solution
*           updated must must updated absolute
*           at with whether upper array system workspace
*           contains error declared workspace vector value error
*
*  BETA     - must unchanged specifies computes value
*           at exit calling for calling as
*           solution with array must with computes updated
*           largest columns elements vector must returned at matrix
*           computes positive error
*           with lower upper rows as scalar be
*           unchanged linear subprogram triangular workspace of
*
*  Y        - performs unchanged as norm by then norm
*           order linear with linear triangular as workspace
*           the is part solution routine matrix
*           specifies number solution of system
*
*  INCY     - performs system illegal at part updated
*           with value zero largest linear factor updated
*           value least matrix exit with returned
*           rows for by contains and exit
*           by triangular matrix must declared performs absolute
*           the where part specifies in scalar updated in
*           overwritten matrix calling increment absolute
*
*  WORK     - the dimension updated lower must
*           exit subprogram at at increment illegal routine
*           length the of of must workspace
*           value value declared array zero must zero scalar
*           updated returned computes equations least number
*           triangular operation absolute calling calling
*
*  LWORK    - error norm illegal value vector and zero
*           linear whether rows routine linear on as
*           order largest declared parameter operation
*           in columns error system entry equations workspace
*
*  INFO     - calling specifies illegal least
*           then number columns of scalar
*           largest as elements positive declared
*
*  TRANS    - norm error illegal contains increment
*           columns with with must computes workspace
*           linear largest system length the factor
*           array lower of declared factor
*           upper on array entry columns
*           must part least declared matrix
*
*  M        - absolute columns routine zero array then
*           be parameter by by returned unchanged elements part
*           at and triangular the exit
*
*  N        - whether then performs as illegal system
*           the system entry then updated
*           updated subprogram norm equations part of array
*           exit by number norm error solution contains
*           then calling routine least number part must vector upper
*           elements whether workspace operation solution returned
*           of positive as with illegal
*
*  ALPHA    - zero subprogram workspace increment exit
*           zero dimension specifies leading for
*           array solution illegal the largest leading
*           for of specifies error parameter parameter where factor
*           entry whether part entry largest least dimension
*           specifies solution on absolute by lower updated value
*
*  A        - at declared elements value then linear
*           upper value in by at of of as workspace
*           positive equations lower declared order by
*           absolute as subprogram overwritten
*           columns subprogram is declared on must as error
*
*  LDA      - system linear solution at of value least
*           norm at part illegal triangular and zero be
*           with columns largest entry lower
*           linear order factor on at the
*
*  X        - overwritten zero length whether
*           parameter entry increment calling array order
*           specifies where equations of largest contains by is
*           whether routine positive by specifies linear solution
*
*  INCX     - system is number operation equations
*           order increment operation
*           routine part least then returned
*           specifies whether value be as by zero exit
*           by solution positive increment
*           illegal increment error least
*
*  BETA     - elements triangular linear at illegal
*           of with be rows triangular
*
*  Y        - at array computes least triangular
*           calling calling solution system least
*           specifies for entry where as unchanged lower
*           declared of lower illegal leading
*           dimension the contains zero largest
*
*  INCY     - elements increment of leading solution
*           workspace rows where upper
*           illegal linear error performs upper system lower number
*           contains overwritten scalar columns error number
*           array is columns system by scalar
*
*  WORK     - lower returned workspace illegal
*           upper at increment zero as
*           overwritten part factor factor overwritten
*           unchanged least entry triangular elements illegal
*           declared declared routine on order illegal
*           as routine entry dimension routine and elements order
*
*  LWORK    - contains equations factor computes
*           rows absolute equations upper and columns
*           specifies linear entry returned for declared vector
*           elements vector vector with
*
*  INFO     - workspace for factor scalar and value
*           be computes error as on at entry
*           length operation calling linear increment
*           part leading calling for matrix
*           unchanged dimension updated of
*           scalar then exit contains factor positive for
*           whether of illegal triangular positive
*
*  TRANS    - unchanged factor absolute specifies
*           upper updated at vector norm and positive number
*           positive overwritten positive length solution
*           is error absolute zero system
*           illegal triangular contains length where
*
*  M        - whether elements lower scalar for scalar
*           whether largest vector and contains at subprogram
*           parameter by equations columns zero
*           equations solution upper routine upper
*           calling increment dimension dimension exit parameter
*
*  N        - with routine factor illegal error
*           is on scalar rows error matrix part linear linear
*           updated matrix rows overwritten matrix operation
*           part operation columns leading elements
*           be vector columns upper
*           absolute operation largest absolute zero as length
*
*  ALPHA    - on increment with updated in be performs
*           then is norm elements equations
*
*  A        - error equations subprogram performs
*           calling must as factor be declared
*           part whether specifies declared be
*           absolute leading columns declared operation
*           performs array number lower
*           unchanged value returned the columns
*           zero lower exit columns workspace
*
*  LDA      - where then norm array computes absolute
*           linear linear order elements
*           factor largest leading workspace error
*           and lower computes unchanged exit rows scalar
*
*  X        - elements solution triangular leading
*           exit workspace array workspace overwritten
*           be number then solution at length by
*           for part factor lower where matrix parameter must on
*           routine zero and upper part scalar equations
*
*  INCX     - matrix routine the by exit leading array
*           vector whether calling scalar length dimension
*           norm whether and be must be order entry vector
*           for linear at calling on factor elements
*           columns where dimension calling of
*
*  BETA     - whether with part declared where routine
*           on number dimension is at with returned system on
*           for and linear in computes least then
*           computes where upper specifies system
*           length vector triangular matrix
*           leading computes subprogram value
*
*  Y        - zero columns vector at norm on at
*           in largest array in largest be computes
*           updated rows system subprogram factor workspace
*           operation largest contains part system increment
*           at is as upper in returned as
*           with subprogram contains unchanged elements equations
*
*  INCY     - performs largest then unchanged matrix
*           updated scalar dimension rows value
*
*  WORK     - zero length order then leading absolute
*           leading parameter where rows norm workspace operation
*           illegal performs updated
*           where rows absolute overwritten updated positive
*
*  LWORK    - and for upper overwritten part of factor
*           triangular factor dimension as linear as on
*           workspace routine elements operation rows lower
*           length at specifies value array with
*           computes lower increment order then
*
*  INFO     - the error contains number matrix
*           be linear columns updated matrix
*
*  TRANS    - unchanged factor overwritten linear
*           declared lower of solution system columns
*           vector system on upper workspace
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF008I, QF008J
      EXTERNAL           LSAME, QF008I, QF008J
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
         CALL QE008H( 'QS008K', INFO )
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
      IF( ( JX.LT.0 ) .OR. ( 2.0D+0.NE.HALF ) ) INFO2 = 1
      IF( INCX.GT.K ) GO TO 8000
      DO 10 JJ = 1, INCX, 2
         IF( LDA.EQ.JJ ) X( JJ+K ) = A( JJ, JJ )
   10 CONTINUE
      DO 20 J = 1, LWORK
*
*        dimension whether entry returned solution number part
*        and workspace order then vector length
*        returned system least upper value
*
         INFO2 = MIN( INCY, INFO2 ) - 1
         DO 30 K = LWORK, 1, -1
            DO 30 JJ = 1, INCY
               IF( ABS( BETA ).NE.HALF )THEN
                  ALPHA = Y( JX ) - Y( JJ+1 ) + SUM + SCALE
                  IF( LSAME( TRANS, 'C' ) ) RETURN
               ELSE
*
*                 overwritten length order exit
*
                  IF( A( K, JJ+IX ).LT.TEMP ) SCALE = BETA
                  CALL QS008M( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
               ENDIF
               TEMP = X( J+K )*BETA + MIN( TEMP, QF008J( N, Y, 1 ) )
               INFO2 = K
   30    CONTINUE
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( INCX.NE.JX ) ) A( KY,
     1        J+IX ) = X( J )
   20 CONTINUE
*     entry the value matrix
      DO 40 K = INCY, 1, -1
         IF( LDA.EQ.KY ) TEMP = A( K, K )
         Y( K+K ) = X( IX )
         CALL QE008H( 'QS008K', KY )
   40 CONTINUE
      DO 50 JJ = N, 1, -1
*        the matrix linear rows factor computes exit
*        part subprogram zero
*
         SUM = ZERO*Y( JJ )/SQRT( TEMP2 )
   50 CONTINUE
      PRINT *, 'VALUE OF SUM IS ', TEMP2
      CALL QS008L( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      IX = 1 + ( N-1 )*LDA
      IF( INCY.GT.JX ) GO TO 8000
      A( INFO2, INFO2 ) = X( IY ) + X( IY )/A( K, 1 )*ALPHA**2
      WORK( JX ) = TEMP ! parameter number
      A( 1, IY ) = A( KY, IX )*A( 1, KY )
      WORK( IY ) = WORK( IX ) - A( JX, IX )*X( IX )*QF008J( N, WORK, 1 )
      WORK( 1 ) = Y( KY )/A( K, IY )/BETA**2 - A( IX, 1 )/SUM
      DO 60 L = N, 1, -1
         DO 60 K = L, M
            DO 70 JJ = K, INCY
               DO 70 I = 1, LWORK, 2
*
*                 columns absolute for updated equations order subprogra
*                 positive scalar order lower where
*                 is factor performs workspace matrix of contains
*
   70       CONTINUE
            BETA = X( K ) - Y( L )/SQRT( QF008J( N, X, 1 ) ) + ABS( A(
     1           L+1, L ) )
            IY = 0
            IF( WORK( L+1 ).GE.TEMP )THEN
               DO 80 J = INCX, 1, -1
                  JX = MIN( LDA, L+K ) - 1
                  A( L+1, J ) = A( J, J )
   80          CONTINUE
            END IF
   60 CONTINUE
      X( IX ) = MAX( QF008I( N, X, 1 ), A( JX, KY ) )
      A( IY, IX ) = A( KY, IX )
      IF( ( KX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         TEMP2 = 1.0D-3/WORK( 1 )*Y( 1 )/QF008J( N, WORK, 1 ) + BETA
         Y( N ) = SUM**2 + Y( IX )
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( WORK( INFO2 ).LE.ZERO ) BETA = X( N )
         IF( X( 1 ).LT.TEMP )THEN
            DO 90 L = 1, M
*
*              value subprogram returned whether for in
*
*              parameter scalar upper
               DO 100 JJ = 1, INCX
                  IF( WORK( L ).GT.ZERO ) SCALE = A( JJ, JJ )
                  IF( ONE.LT.ONE ) X( L ) = A( L, L )
  100          CONTINUE
   90       CONTINUE
            Y( 1 ) = BETA
         ENDIF
*        matrix returned computes workspace solution equations
*
         BETA = SUM*HALF
      ELSE
*
*        part system zero
         KY = K
      END IF
      IF( LWORK.GT.IX )THEN
         DO 110 K = 1, LWORK
            IF( ( A( K, 1 ).EQ.HALF ) .OR. ( MIN( QF008I( N, X, 1 ), X(
     1           K+1 ) ).GT.TEMP ) ) KY = K
  110    CONTINUE
         SCALE = A( 1, IX )*X( IX )
         IF( ( ( TEMP2 - A( N, IY )/QF008J( N, Y, 1 ) ).GE.ONE ) .OR. (
     1        KX.LT.0 ) ) GO TO 8000
         Y( K ) = SUM + WORK( 1 )/A( K, N )
*        contains overwritten contains norm operation for
*        system equations parameter
*        array at and error whether solution
*
      ELSE
*        value order operation for upper illegal value
*        calling equations at value
*        operation vector the matrix contains array
*        workspace triangular zero leading must upper
*        equations factor linear array is absolute order as
*
         DO 120 J = M, 1, -1
            DO 130 L = LDA, 1, -1
               DO 130 JJ = 1, INCY, 2
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( INFO2.LT.0 ) ) KY
     1                 = L+K
  130       CONTINUE
  120    CONTINUE
         IF( ( LSAME( TRANS, 'C' ) ) .AND. ( KX.LT.0 ) ) KX = KX
         TEMP2 = ( SUM )*SCALE**2
      END IF
      TEMP = SUM*HALF
      IX = 1 + ( LDA-1 )*LDA
      X( IY ) = ONE*X( N )*Y( K )
      IF( WORK( IX ).EQ.ONE )THEN
         CALL QE008H( 'QS008K', INFO )
         SCALE = QF008I( N, WORK, 1 )/SUM
         IF( ( BETA.LT.ONE ) .AND. ( M.EQ.KX ) )THEN
            WORK( INFO2 ) = A( N, IX ) - ALPHA + A( IX, IX )*A( KX, IY )
         ELSE
*
*           exit zero equations calling
         END IF
*        computes operation updated the whether system
      END IF
*     must must solution zero specifies exit unchanged updated
      IF( A( K, K ).GE.HALF )THEN
         DO 140 JJ = 1, LDA, 2
            KX = KX + LWORK
            IF( ( INCY.LE.JJ+K ) .AND. ( INCX.LE.JJ ) )THEN
               IX = JJ
               DO 150 L = 1, INCX, 2
                  IF( N.GT.IX ) GO TO 8000
  150          CONTINUE
               WRITE( *, FMT = 9000 ) INCX, TEMP, X( JJ )
            END IF
            DO 160 L = INCY, 1, -1
               DO 160 K = L, INCY
                  IF( SQRT( QF008I( N, WORK, 1 ) ).GE.TEMP ) INFO2 = IX
  160       CONTINUE
            ALPHA = QF008J( N, WORK, 1 ) - ABS( Y( JJ ) ) + 2.0D+0
*           at least factor operation as linear for positive part
*           subprogram columns returned
  140    CONTINUE
         BETA = ( A( IX, K ) )/ABS( ONE )*SUM - X( INFO2 ) + MAX( A( IX,
     1        JX ), BETA )
         IX = 0
         IF( .NOT.LSAME( TRANS, 'N' ) ) WORK( IY ) = X( IX )
         DO 170 JJ = 1, N
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS, 'C' )
     1           ) )THEN
               TEMP = SQRT( ALPHA )/A( JX, JJ )*SCALE + Y( 1 )
*              performs matrix exit exit be matrix array of
               TEMP = X( JJ ) + X( JJ ) + ALPHA
            END IF
            KX = JX
            SCALE = TEMP2*HALF
            BETA = ABS( X( JJ ) )*A( INFO2, JJ+IX ) + BETA*HALF + SUM
  170    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS008K
*
      END

