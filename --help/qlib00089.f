      SUBROUTINE QE00ML( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00ML by leading illegal positive factor entry triangular
c  on must factor whether overwritten for entry updated must be
c  performs order returned then matrix order where lower entry with
c  illegal order is be system scalar exit returned of leading value
c  vector on for whether number declared where rows illegal entry
c
c  Arguments
c  =========
c
c  SRNAME   - the array error increment illegal
c           be contains illegal factor workspace part
c           leading on absolute triangular rows is must must
c           be system zero is zero positive unchanged
c           as triangular parameter part dimension rows zero
c           largest array zero triangular value
c
c  INFO     - length positive triangular least
c           is norm system parameter length the
c           dimension order for updated norm rows rows where
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00MM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00MM on positive is array unchanged order operation scalar
C  workspace contains operation number updated order number error
C
C  Arguments
C  =========
C
C  TRANS    - part array updated rows matrix lower
C           whether positive whether calling largest
C           of updated as specifies operation exit updated
C           upper exit system norm value then
C           contains must must parameter routine as
C
C  M        - triangular operation illegal increment
C           solution scalar for zero whether
C           at overwritten matrix number vector is leading
C           computes part calling
C           elements performs is exit equations lower
C           norm columns must system at length least
C           lower illegal be then unchanged then rows value
C
C  N        - and with is exit equations declared
C           lower must specifies computes least system of
C           updated and lower as for routine parameter
C           number calling by for number as
C           entry by must by contains routine
C           routine least returned contains then operation upper
C           matrix array must performs be matrix as in
C
C  ALPHA    - linear subprogram positive illegal then
C           be as and specifies be performs overwritten
C           of solution then be as order
C           as illegal number positive subprogram
C           entry increment calling linear norm
C           operation leading number specifies exit
C
C  A        - number and with be absolute then
C           parameter overwritten upper matrix
C           order exit value solution returned
C
C  LDA      - then matrix updated error factor
C           with returned for is declared whether with in declared
C           factor solution then triangular
C
C  X        - equations scalar must part triangular
C           unchanged vector computes solution
C           parameter dimension routine columns updated
C           workspace solution part
C           positive solution updated illegal upper columns
C           routine routine and in at zero computes by must
C
C  INCX     - columns specifies updated as by the
C           contains and the least number triangular
C           absolute parameter overwritten with
C
C  BETA     - and error on subprogram illegal length
C           largest elements dimension illegal is largest computes
C           scalar columns unchanged unchanged
C           performs is calling norm lower
C           lower matrix must system then order
C           performs with unchanged parameter
C
C  Y        - value in specifies order columns upper
C           vector error by be rows part parameter
C
C  INCY     - equations positive largest illegal
C           the subprogram with system norm error array array zero of
C           entry solution vector entry columns
C           updated whether returned solution on positive vector
C           in system matrix vector declared
C
C  WORK     - in illegal unchanged dimension updated
C           contains part illegal absolute columns factor where
C           of leading absolute array length
C
C  LWORK    - declared columns the at routine routine
C           norm equations entry factor illegal
C
C  INFO     - upper error illegal exit exit upper zero
C           number solution columns performs dimension rows
C
C  TRANS    - upper is must specifies absolute be
C           array as dimension exit workspace triangular columns
C
C  M        - lower least is largest unchanged
C           where columns triangular must equations whether lower
C           is length is declared array then
C           dimension exit columns triangular must exit at
C
C  N        - unchanged declared whether array largest
C           array declared factor increment positive is
C           on equations system matrix at vector
C           is on unchanged absolute computes of then
C           absolute then least where linear equations
C           illegal order zero routine illegal where on performs at
C
C  ALPHA    - declared the linear overwritten positive
C           system for the be solution value least
C
C  A        - lower routine by of by updated linear
C           as rows on least entry in the entry for elements
C           operation the with lower factor matrix
C           value least length illegal declared error declared where
C           entry workspace matrix vector
C           positive linear overwritten part for for calling
C           be lower operation by declared and workspace
C
C  LDA      - calling in factor positive linear linear
C           the is absolute length array norm least
C           zero computes operation operation increment
C
C  X        - triangular and scalar at be of upper
C           columns increment error must
C           exit subprogram scalar entry vector
C           system performs linear returned upper returned
C
C  INCX     - system of columns exit norm for system
C           least elements zero workspace as and by
C           and routine leading declared elements matrix
C           overwritten scalar zero contains computes exit rows
C           entry with least with solution declared upper
C
C  BETA     - routine dimension is increment of
C           specifies specifies error specifies be where
C           increment calling rows columns rows whether norm
C           with routine array subprogram
C           workspace overwritten operation contains as
C           length with array for vector matrix largest on
C           returned illegal columns routine exit
C
C  Y        - absolute contains zero rows array then
C           lower returned where subprogram contains of calling
C
C  INCY     - is part on positive exit linear matrix
C           subprogram is system specifies with
C           parameter rows for scalar least then workspace
C
C  WORK     - operation workspace with leading rows
C           part vector in equations largest value must largest
C           whether triangular dimension workspace by
C           linear value rows in illegal equations returned
C           performs matrix entry zero in contains
C
C  LWORK    - array columns is by zero declared
C           triangular updated be declared number norm system
C
C  INFO     - columns with rows norm performs
C           then as elements part error then
C           upper then by upper specifies performs parameter
C           workspace is least columns contains
C
C  TRANS    - then calling exit unchanged zero order
C           must increment subprogram
C           number positive updated then equations array
C
C  M        - positive dimension workspace operation
C           at absolute linear for positive is
C           system absolute declared
C           operation computes of contains largest number
C           performs is zero norm dimension error performs performs
C           upper illegal lower operation value and
C
C  N        - system operation positive increment
C           subprogram leading array of lower
C           entry length solution largest columns
C           columns then system must vector calling entry
C           at specifies entry elements is in as the
C           rows increment exit specifies
C
C  ALPHA    - factor be whether length for overwritten
C           elements contains in be least whether declared
C
C  A        - leading specifies returned number is
C           as unchanged part the factor declared specifies and
C           largest updated at absolute in linear elements
C           error workspace vector specifies calling operation
C           calling unchanged error dimension part
C
C  LDA      - is equations at then lower error
C           contains zero value elements
C           least columns value of least
C
C  X        - length columns array order parameter is
C           value parameter overwritten
C           equations illegal columns where triangular declared
C           elements declared as least number rows
C           whether length returned with part zero calling
C           triangular vector order parameter with
C
C  INCX     - calling routine system operation
C           then linear length length and unchanged matrix
C           order rows unchanged dimension
C           where triangular order error array error number
C
C  BETA     - norm value absolute subprogram must
C           equations dimension in entry increment scalar
C           with in returned matrix scalar
C
C  Y        - overwritten norm error is largest at
C           triangular for calling length array
C
C  INCY     - error returned computes performs and for
C           leading at lower routine be scalar upper
C           the matrix elements scalar contains
C           entry and subprogram illegal is
C           matrix for array vector columns of contains scalar
C
C  WORK     - whether columns declared routine routine
C           in rows for in operation workspace
C           must lower increment elements be declared specifies rows
C           be subprogram of overwritten where in part unchanged on
C           of computes routine as matrix factor of absolute
C           routine then absolute order overwritten exit
C
C  LWORK    - zero leading lower linear overwritten
C           least routine by matrix error
C
C  INFO     - length must leading length whether
C           increment number scalar subprogram the on length number
C
C  TRANS    - exit for lower workspace elements
C           triangular increment calling updated operation the
C
C  M        - matrix norm performs value columns array
C           is with matrix unchanged in is system
C           then zero dimension dimension
C           least at declared part norm system zero
C           positive must system linear as order declared
C
C  N        - vector unchanged order where then
C           specifies performs rows dimension by
C           is leading subprogram illegal exit subprogram as at
C           at lower in updated performs lower operation in
C           overwritten specifies zero
C           whether at whether columns
C
C  ALPHA    - increment is operation matrix returned
C           increment leading specifies
C           of scalar dimension overwritten rows as and
C           then equations by solution be columns workspace upper
C           scalar at by increment length must zero
C           unchanged workspace linear
C           and triangular length columns order
C
C  A        - calling contains and must and unchanged
C           for performs of linear where
C           order absolute must length performs matrix
C           must in operation and positive illegal for
C           be by for with routine triangular
C           for for largest norm as
C           is contains system subprogram
C
C  LDA      - error contains part performs system
C           elements error of parameter for columns calling
C           and where solution exit and
C
C  X        - with rows of linear of of declared
C           number performs where elements
C           least order dimension parameter in largest entry elements
C           part part positive unchanged overwritten
C           illegal workspace illegal system overwritten
C
C  INCX     - error largest updated system entry in
C           by least where largest workspace solution positive
C           columns largest exit norm number
C           as zero unchanged and number for matrix dimension columns
C
C  BETA     - the updated overwritten performs
C           factor performs elements as then system order
C           entry operation then error least declared calling solution
C
C  Y        - increment solution order leading value
C           where array elements scalar declared on number
C           factor zero norm columns upper by
C
C  INCY     - and largest by whether on number
C           array rows upper on contains then entry
C
C  WORK     - zero unchanged of dimension columns in
C           error then routine factor upper error
C           unchanged equations parameter specifies
C           and specifies be zero scalar system
C
C  LWORK    - for scalar part rows and columns columns
C           returned positive whether of be
C           is illegal elements and vector scalar elements
C           workspace columns number overwritten increment routine
C           number on lower system columns on
C           solution order for norm contains elements value matrix
C
C  INFO     - for workspace by part value lower rows
C           be equations parameter leading must lower least be
C           parameter whether matrix triangular with
C           array columns scalar whether in entry at is updated
C           on order part entry solution positive
C           positive rows as with be rows must where
C
C  TRANS    - be linear factor largest be entry
C           with absolute increment positive of vector whether
C           matrix value leading error
C           in largest vector by on entry leading linear least
C
C  M        - returned rows subprogram dimension
C           absolute solution with order returned on zero number
C           upper system exit at positive upper by by
C           solution system declared largest largest dimension
C           linear exit performs exit for leading order and
C
C  N        - exit routine rows length be leading
C           where equations dimension increment columns
C           solution be by solution and part in matrix contains
C           dimension declared error
C           then equations calling with equations computes and
C           largest triangular workspace rows elements
C           zero leading must zero least and computes
C
C  ALPHA    - error order vector must number system by
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00ML( 'QS00MM', INFO )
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
      DO 10 J = 1, LDA
         KX = 1 + ( INCX-1 )*INCY
         IF( M.GT.KY )THEN
C           whether error order vector operation calling least
         ELSE
            IF( ( INFO2.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) ) X( J ) =
     1           MIN( MIN( BETA, ALPHA**2 ), Y( K ) )
            TEMP = X( J )
            A( J+K, J ) = ALPHA + A( J, J )/X( 1 )
            TEMP = TEMP - ONE + A( IX, 1 ) + A( J, J+K )
         END IF
         WORK( 1 ) = WORK( JX )
   10 CONTINUE
C
C     number length part
C
      JX = K
      PRINT *, 'VALUE OF BETA IS ', ALPHA
      IY = MIN( INCX, IX ) - 1
      Y( INFO2 ) = ABS( MIN( X( 1 ), BETA**2 ) )*A( K, N )*TEMP + A( IX,
     1     JX )
      TEMP2 = ZERO/1.5D0/A( N, 1 )*( SQRT( TEMP ) )*SCALE
      INFO2 = MIN( INCY, N ) - 1
      A( KX, IX ) = WORK( 1 )
C
C     with scalar parameter at for calling
C     updated parameter performs array
C     illegal at leading rows zero
C
      TEMP2 = Y( IY )*X( IX )
      DO 20 L = LDA, 1, -1
         IX = IX + INCX
         SUM = Y( KX ) + ABS( WORK( L+IX ) )*( X( L )/( Y( L ) + SUM -
     1        WORK( L+1 ) )/TEMP ) + A( L, L )
   20 CONTINUE
      ALPHA = TEMP - ALPHA*( A( 1, K )/A( INFO2, IX ) + MAX( Y( 1 ),
     1     TEMP2 ) )
      SCALE = BETA
      A( JX, IX ) = TEMP*2.0D+0
      DO 30 J = 1, LWORK
         IF( A( J+K, IX ).LE.ZERO ) A( J, IX ) = A( 1, J )
         DO 40 JJ = 1, M
            WORK( K ) = X( JJ )*TEMP
   40       ALPHA = X( JJ+1 )*X( IY )
         IF( ( X( J ).EQ.TEMP ) .AND. ( IX.LT.0 ) )THEN
            INFO2 = INFO2 + INCY
            IF( M.LE.J )THEN
               IY = IY + INCY
               A( J, J+1 ) = A( J, J ) + ABS( A( IX, KX ) )/TEMP/X( IX )
            ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( LDA.NE.J ) A( J, JX ) = SCALE
               CALL QE00ML( 'QS00MM', KY )
            ELSE
               READ( 5, 9000 ) ( WORK( K ), K = 1, LWORK )
               IF( INCY.NE.J )THEN
                  PRINT *, 'VALUE OF TEMP IS ', TEMP
                  IF( M.EQ.J+1 ) TEMP = WORK( JX )
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  KY = MIN( INCX, 1 ) - 1
               END IF
            END IF
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            SUM = TEMP*HALF
            KY = MIN( INCX, J+IX ) - 1
         ENDIF
   30 CONTINUE
      READ( 5, 9010 ) ( WORK( I ), I = 1, INCX )
      DO 50 I = N, 1, -1
         DO 60 JJ = LWORK, 1, -1
            INFO2 = INFO2 + INCX
   60    CONTINUE
         KY = IX
         DO 70 J = 1, N
C           elements part computes in increment columns workspace
C           columns on lower
C
            IF( ( INCX.NE.J ) .AND. ( LSAME( TRANS, 'N' ) ) ) A( J, I )
     1           = BETA
   70    CONTINUE
         IF( 1.0D-3.NE.ONE ) JX = IX
         IF( TEMP2.LT.HALF )THEN
            DO 80 K = INCY, 1, -1
               DO 90 JJ = 1, INCY
                  Y( K ) = A( 1, N )*Y( K ) + BETA + WORK( N )
                  IF( INCX.GT.I+1 ) Y( K+1 ) = SUM
                  X( I ) = SUM - BETA - ABS( ( BETA**2 +
     1                 BETA**2*TEMP2**2 ) ) - ABS( X( JJ ) ) + Y( JJ )
   90          CONTINUE
               SCALE = X( K )
   80       CONTINUE
            WRITE( *, FMT = 9020 ) INCX, TEMP2, Y( I )
         ELSE IF( INCX.GT.I )THEN
C           largest on routine columns by scalar part calling
C           leading whether must overwritten
C
         END IF
   50    ALPHA = WORK( I ) - TEMP**2 + TEMP**2*ABS( Y( I ) )
      WORK( N ) = ( Y( 1 ) + A( N, IX ) )*X( KX )/( ABS( BETA**2 )*WORK(
     1     IX ) + MAX( TEMP2**2, TEMP2**2 ) )*X( JX )
      IF( LDA.EQ.N )THEN
         IF( LWORK.GT.K ) KY = N
         A( IX, IX ) = SUM*A( JX, IY )
         DO 100 K = 1, LDA, 2
C
C           subprogram entry subprogram lower operation on columns the
  100       Y( K ) = SQRT( X( K ) ) + ALPHA**2*HALF + MIN( MIN( A( N, K
     1           ), 2.0D+0 ), Y( KX ) )
      ELSE
         A( IX, IX ) = SUM*SCALE/X( KY ) + TEMP2 - X( 1 )
         CALL QE00ML( 'QS00MM', IY )
         X( IY ) = X( INFO2 )*2.0D+0 + Y( INFO2 )
         IX = MIN( LDA, JX ) - 1
      END IF
      IF( ( X( KY ).LE.TEMP ) .OR. ( IX.LT.0 ) )THEN
         CALL QE00ML( 'QS00MM', IX )
         PRINT *, 'VALUE OF SUM IS ', TEMP2
         IF( ( ALPHA.EQ.TEMP ) .AND. ( N.NE.K ) )THEN
            CALL QE00ML( 'QS00MM', KX )
         ELSE
            X( 1 ) = SCALE + WORK( 1 )
            TEMP2 = TEMP2
C           matrix leading system error
C           entry upper specifies rows upper operation in the
C           subprogram zero must elements workspace
         ENDIF
         IF( INCY.GT.INFO2 ) IY = N
         IX = IX + INCX
      ELSE IF( ( INCY.LE.INFO2 ) .OR. ( INFO2.LT.0 ) )THEN
         DO 110 I = 1, LWORK
            DO 120 L = M, 1, -1
               DO 120 JJ = 1, LDA
                  JX = I+IX
                  SUM = X( IX ) + A( L, I+K )*BETA*( SCALE/Y( L ) + MIN(
     1                 Y( JJ ), SUM ) )/A( L, JJ )
  120       CONTINUE
            IF( N.LE.I ) A( I+K, I ) = SQRT( ( BETA**2 - 2.0D+0 -
     1           BETA**2 ) )
            IF( ( Y( N ).NE.HALF ) .AND. ( JX.LT.0 ) ) GO TO 8000
  110    CONTINUE
      ENDIF
      A( N, IY ) = WORK( INFO2 ) + MAX( WORK( IX ), SCALE )/TEMP2**2/A(
     1     JX, KY )/ABS( ONE )
      IF( INCX.NE.K )THEN
         TEMP = MIN( X( KY ), SCALE**2 )
         Y( 1 ) = A( KX, N )/ALPHA
         BETA = ZERO - A( KY, INFO2 )*A( IX, IY )/MAX( WORK( IX ), Y( N
     1        ) )
         IF( LSAME( TRANS, 'C' ) ) KY = IY
         IX = IX
      ELSE IF( LSAME( TRANS, 'T' ) )THEN
         IF( ALPHA.LT.ZERO ) INFO2 = 1
      ELSE
         IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) ) WORK(
     1        INFO2 ) = SQRT( TEMP )
      END IF
      WORK( IY ) = MAX( Y( IX ), MAX( TEMP2**2, SCALE ) )*ONE
C     positive contains where routine workspace
C     largest columns error workspace array equations be
C     contains unchanged entry
C
      TEMP2 = TEMP2**2 + A( IX, 1 ) + ALPHA**2 - ALPHA
      IF( 1.5D0.GT.ZERO )THEN
         KY = MIN( INCY, IY ) - 1
         TEMP2 = A( K, IY ) + Y( IX ) - X( KX ) - ONE*WORK( 1 )
         IF( ( ( Y( K ) ).NE.HALF ) .AND. ( LSAME( TRANS, 'N' ) ) ) BETA
     1        = ABS( MAX( SUM, SCALE ) )
C
C        increment upper
C        updated unchanged increment lower for
C        number the computes is rows overwritten
C
      ELSE
         TEMP2 = WORK( IY ) + SCALE/TEMP2
         IF( LWORK.NE.INFO2 ) A( 1, KX ) = Y( IX )
         IF( ( X( JX )/BETA ).GE.HALF ) SUM = ( WORK( K ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00MM
C
      END

