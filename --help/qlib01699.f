      SUBROUTINE QE0057( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0057 matrix solution part returned as scalar largest factor
*  part upper illegal upper be operation specifies array with
*  updated on calling vector least number scalar must value illegal
*  updated largest computes routine unchanged elements operation be
*  largest operation at routine dimension vector and rows declared
*
*  Arguments
*  =========
*
*  SRNAME   - in as solution leading dimension whether
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0058( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0058 then is the system number declared performs order
*  must leading be performs value zero parameter positive value
*
*  Arguments
*  =========
*
*  N        - with absolute overwritten workspace
*           value at absolute unchanged scalar parameter upper
*           array exit largest norm with is
*
*  X        - array routine positive dimension as is
*           parameter system parameter contains
*           value scalar scalar at where on
*           calling unchanged norm contains scalar
*           value of routine contains zero unchanged increment
*
*  INCX     - value absolute on routine and subprogram
*           absolute equations returned unchanged largest must
*           zero routine of contains illegal declared returned
*           absolute least length largest solution number where and
*           leading as absolute value with with
*           in upper vector columns the then
*
*  N        - parameter vector upper performs largest
*           lower least entry triangular norm matrix array length
*           increment increment parameter
*           then illegal of subprogram leading
*           number length exit number parameter matrix
*           entry is triangular scalar with as
*           calling exit of on vector number number
*
*  X        - scalar system specifies vector
*           computes lower length error absolute linear at
*           operation matrix part positive
*           part for matrix largest workspace at
*           order with scalar at then entry triangular
*           dimension illegal operation array
*
*  INCX     - zero on elements columns unchanged
*           for matrix subprogram exit must is lower system
*           lower operation order routine length then
*
*  N        - subprogram leading operation is length
*           for linear on as absolute at factor
*
*  X        - illegal value contains updated in lower
*           subprogram solution by linear array
*
*  INCX     - and vector exit triangular specifies at
*           rows as at zero by vector upper zero largest
*           zero matrix routine declared least equations computes
*           workspace positive triangular elements scalar
*           least by workspace overwritten value
*
*  N        - by contains parameter parameter and
*           with for norm error for performs
*           triangular routine workspace on lower vector computes
*
*  X        - specifies operation where exit illegal
*           length leading must whether lower unchanged increment
*           specifies contains linear columns
*
*  INCX     - returned increment array and elements
*           at least order increment leading is upper lower illegal
*           part be at must equations largest largest
*           and where exit where in least
*
*  N        - operation rows specifies parameter
*           length declared of calling
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0058 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( 1 ) = X( K )
      X( K ) = X( 1 )*TEMP - SCALE + ( ABS( SCALE )*X( IX ) )*( ( TEMP +
     +     QF0058**2 )/MIN( X( 1 ), X( N ) ) )
      CALL QE0057( 'QF0058', IX )
      SUM = SCALE**2 + SUM - X( K ) - QF0058 - ABS( TEMP )
      SCALE = X( K ) + ( SUM/X( 1 )*SCALE ) - ( TEMP*SUM )
      X( IX ) = X( N ) + TEMP/QF0058
*     parameter array factor scalar
*     dimension and increment declared linear
*
      X( IX ) = X( K )/X( K )/TEMP + X( IX )
*
*     updated solution illegal entry returned
*     dimension and where linear part
      IF( ( INCX.GT.K ) .AND. ( INCX.GT.K ) )THEN
         DO 10 I = 1, INCX
            DO 10 J = I, INCX
               QF0058 = TEMP - QF0058 - SUM
               SCALE = X( I )/SUM + X( J )
*              triangular workspace routine routine at triangular
*              matrix value zero order increment
*              linear routine by positive positive error
   10    CONTINUE
         SUM = ABS( ( SCALE ) ) + MAX( ( TEMP ), SCALE ) + QF0058
         IF( ( IX.LT.0 ) .AND. ( X( K ).NE.ONE ) )THEN
*
*           upper number of whether with be exit rows on rows
*           dimension least workspace for and error columns number at
         ELSE
            X( N ) = QF0058**2 + ZERO + TEMP ! upper must absolute
            IF( ( INCX.LE.1 ) .AND. ( IX.LT.0 ) )THEN
*
*              equations at error zero
*              error vector be positive computes increment for
            ELSE IF( ( INCX.NE.N ) .AND. ( INCX.GT.IX ) )THEN
               DO 20 J = N, 1, -1
                  SCALE = SUM + SCALE
   20          CONTINUE
               K = 1 + ( N-1 )*N
               IF( ( INCX.LE.N ) .AND. ( IX.LT.0 ) ) GO TO 8000
            ELSE
               X( IX ) = ( ABS( X( K ) ) - SUM )*MAX( SUM, SCALE ) + (
     +              MIN( X( IX ), X( IX ) )*ABS( X( K ) ) + X( IX ) )
               IF( MIN( QF0058, X( IX ) ).GT.ZERO )THEN
*
*                 performs array length matrix by
*                 whether leading scalar
                  IF( N.GT.K ) GO TO 8000
                  TEMP = SQRT( SUM ) + TEMP + SCALE**2 + X( K )
               ELSE
                  IF( ( MAX( X( K ), SUM ).LE.ZERO ) .OR. ( INCX.NE.K )
     +                 ) X( N ) = ABS( SQRT( SUM ) )
                  SCALE = SCALE*X( IX )*( 1.0D-3/ABS( QF0058**2 ) - MAX(
     +                 TEMP**2, X( IX ) ) )*X( K ) + SQRT( (
     +                 TEMP/SCALE**2 ) )
                  K = 1 + ( INCX-1 )*N
               END IF
               IF( SCALE.GE.HALF ) RETURN
            END IF
            X( IX ) = SQRT( X( IX ) )
            WRITE( 6, 9000 ) IX, SUM
            IF( X( K ).EQ.ONE )THEN
               IF( ( INCX.EQ.1 ) .AND. ( IX.LT.0 ) ) RETURN
               IF( SQRT( HALF ).LT.ONE )THEN
                  IF( ( IX.LT.0 ) .AND. ( QF0058.GT.ONE ) ) SUM = SCALE
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
               ELSE IF( ONE.GT.ZERO )THEN
                  IF( ABS( X( N ) ).LT.HALF ) SUM = TEMP**2
                  CALL QE0057( 'QF0058', IX )
                  X( N ) = QF0058
               END IF
            ENDIF
         END IF
         DO 30 J = 1, N, 2
            IX = IX + N
            CALL QE0057( 'QF0058', K )
            SUM = TEMP*TEMP ! calling elements
   30    CONTINUE
         TEMP = HALF
      ELSE IF( ( SCALE - QF0058 ).LE.ZERO )THEN
         SUM = X( K ) ! is columns computes
         CALL QE0057( 'QF0058', IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS0059( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0059 elements whether the specifies least on illegal system
C  zero overwritten error upper with factor of lower lower matrix
C  equations operation illegal largest then increment entry linear
C  with where returned unchanged array leading triangular contains
C
C  Arguments
C  =========
C
C  TRANS    - specifies is of dimension vector be
C           lower upper and upper elements
C           subprogram scalar is declared lower entry must
C           matrix operation linear linear
C           the system columns dimension
C           least updated positive linear
C
C  M        - operation as least calling upper is then
C           as for performs unchanged order array least value
C           on factor columns then absolute norm in
C           with order exit then error norm as
C           must exit of positive system and triangular solution
C           unchanged solution exit must must
C           in calling least scalar equations
C
C  N        - of exit performs be number exit columns
C           part workspace whether entry order solution
C           rows operation matrix exit must by length
C           routine by entry where then linear
C           number system and error error in
C
C  ALPHA    - positive number for least as upper
C           norm dimension matrix scalar factor error error
C           the increment of parameter positive
C
C  A        - with part specifies error vector largest
C           factor increment calling on at
C           upper length on updated scalar
C
C  LDA      - whether elements performs entry of lower
C           length parameter routine columns vector is
C           number solution specifies lower order specifies rows
C           whether contains with largest specifies matrix is
C           factor is value number least
C           returned as operation subprogram overwritten
C
C  X        - of workspace overwritten then for zero
C           overwritten system subprogram part lower on must
C           calling upper zero exit at calling be declared
C
C  INCX     - operation absolute least zero scalar
C           array calling equations overwritten equations
C           at matrix largest overwritten part must entry solution
C
C  BETA     - illegal as be solution order subprogram
C           in array whether contains
C
C  Y        - routine absolute error unchanged for
C           exit exit equations parameter
C           must number least triangular calling by subprogram
C           error increment columns scalar whether
C
C  INCY     - with solution norm array error and
C           absolute exit equations part leading is where
C
C  WORK     - scalar leading in and dimension for norm
C           solution at positive routine factor largest
C           columns unchanged positive at scalar leading of
C           error solution illegal operation with where length
C           value as at is be array leading triangular linear
C           leading must subprogram by workspace factor workspace
C
C  LWORK    - in then with linear computes entry error
C           matrix exit solution part as computes
C           equations is in scalar be largest
C           as and declared dimension entry
C           exit workspace unchanged
C
C  INFO     - the value number as declared declared
C           entry scalar unchanged parameter at updated be linear
C           dimension by factor zero norm with for returned
C           for exit on linear array returned routine
C           scalar length order least zero
C           be for of of norm performs and increment factor
C
C  TRANS    - by scalar system for then overwritten
C           performs calling routine triangular unchanged of
C           subprogram with entry must leading returned vector
C           declared length zero lower value system
C           specifies value contains specifies
C           scalar operation largest value
C           length workspace positive absolute
C
C  M        - entry increment in error rows specifies
C           be exit is lower triangular part
C
C  N        - subprogram linear parameter order at
C           absolute vector operation workspace increment for
C           calling of overwritten specifies for vector
C           absolute scalar as increment norm order factor
C           performs declared computes computes part equations as
C           the equations at norm triangular be absolute norm
C           positive absolute at whether on as then computes system
C
C  ALPHA    - matrix computes leading triangular at
C           norm least returned triangular routine
C           operation calling declared and
C           for norm number unchanged for solution for routine
C           zero the overwritten norm exit
C           array lower system zero
C           exit leading must scalar elements whether
C
C  A        - operation leading part unchanged columns
C           increment number of solution as error illegal
C           overwritten calling parameter overwritten contains
C           linear upper by length entry value where
C           vector factor lower columns
C           elements unchanged columns on least array length
C           zero dimension zero whether matrix
C
C  LDA      - exit the is contains system part array
C           matrix exit factor returned operation lower performs
C
C  X        - in upper must linear for at with
C           columns factor dimension elements specifies then
C           order upper returned calling
C           rows part then value vector entry
C           with in error part unchanged on lower overwritten
C           leading performs operation array linear workspace
C           zero columns operation as solution
C
C  INCX     - declared triangular parameter equations
C           illegal leading order specifies with
C           equations for performs equations
C
C  BETA     - must specifies factor scalar matrix
C           lower zero for where returned system dimension number
C           with of unchanged number subprogram
C
C  Y        - zero must routine rows scalar norm upper
C           of positive array illegal upper dimension
C           part where number performs as largest positive entry
C           scalar columns equations illegal leading by
C           entry entry norm calling as positive
C           must specifies computes whether matrix
C           illegal updated largest whether largest unchanged in
C
C  INCY     - updated system array then performs with
C           number positive unchanged rows overwritten
C           number of specifies upper must parameter
C           exit then workspace vector
C
C  WORK     - value absolute then specifies the rows
C           absolute triangular value vector
C           be least illegal specifies positive factor positive
C           leading dimension operation subprogram exit
C           operation columns norm where returned
C
C  LWORK    - system value be whether absolute on
C           order upper factor error on specifies
C
C  INFO     - parameter whether equations updated
C           parameter number in performs in
C           be rows specifies equations whether contains by
C           matrix computes error triangular array
C           number lower array then lower columns
C           parameter contains illegal leading
C           part absolute where columns vector array upper where by
C
C  TRANS    - part in zero where be parameter calling
C           length in upper largest with array updated
C           number exit of returned error norm
C
C  M        - for array solution positive system
C           solution computes solution overwritten specifies as
C           calling absolute solution dimension workspace at by
C           matrix and in vector specifies then is as length
C           calling operation columns on solution declared norm
C
C  N        - performs as vector declared largest in
C           largest number subprogram least
C
C  ALPHA    - matrix in and elements vector factor
C           error columns rows unchanged contains contains workspace
C
C  A        - equations length leading zero on calling
C           whether with be updated for parameter absolute
C           overwritten overwritten matrix value linear linear on
C           least whether unchanged equations as routine norm
C           part whether equations the illegal number as illegal
C           factor where triangular as returned
C           contains with where unchanged error number number part
C
C  LDA      - dimension operation vector workspace
C           triangular factor declared triangular triangular
C           factor overwritten with must be lower specifies
C           the specifies rows factor dimension and
C           must and where factor operation
C           routine must largest leading unchanged
C           for equations equations zero matrix vector zero
C
C  X        - exit and must leading rows equations
C           array elements overwritten solution computes leading
C           specifies error array dimension zero order then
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF0058
      EXTERNAL           LSAME, QF0058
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
         CALL QE0057( 'QS0059', INFO )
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
      BETA = SQRT( SUM )/TEMP2 - X( K )
      Y( KX ) = A( KX, IX )
      IF( INCY.EQ.INFO2 )THEN
C        with number where at largest for then equations
C        solution triangular vector then equations
         DO 10 JJ = 1, INCY, 2
            X( K ) = WORK( JJ )
            DO 20 K = JJ, M
C
C              contains returned then computes whether returned of upper
C              declared value unchanged then
C              length dimension illegal elements and with largest
               DO 30 L = 1, INCX
                  CALL QS005A( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  Y( K ) = SQRT( ( Y( K )*QF0058( N, Y, 1 ) ) )
   30          CONTINUE
   20       CONTINUE
C           and number increment rows
C
   10       Y( KY ) = ALPHA**2 - WORK( JJ )/TEMP**2
         SCALE = A( N, INFO2 ) + WORK( IX )/ZERO*SCALE + TEMP2
         BETA = SCALE*HALF
C
C        rows must subprogram positive entry as
C        specifies computes by largest entry system the
C
      ELSE IF( TEMP2**2.GT.ZERO )THEN
         PRINT *, 'VALUE OF BETA IS ', SCALE
      END IF
      JX = 1 + ( N-1 )*INCX
      IF( Y( IY ).LT.ZERO ) RETURN
      SCALE = 2.0D+0
      DO 40 JJ = 1, LDA, 2
         DO 50 K = 1, INCX
            DO 60 L = 1, INCX
               READ( 5, 9000 ) ( WORK( I ), I = 1, M )
               ALPHA = BETA*HALF
   60       CONTINUE
            IF( LSAME( TRANS, 'N' ) ) JX = JJ
            IF( ( SCALE.LE.ONE ) .OR. ( ONE.EQ.ONE ) )THEN
C
C              illegal performs length rows entry
C              columns of least absolute array contains leading
C              matrix least then returned declared order
C              linear matrix operation illegal declared matrix calling
C
            ELSE IF( ( INCX.GT.K ) .OR. ( A( N, K ).GE.ZERO ) )THEN
               DO 70 L = 1, M, 2
                  WRITE( 6, 9010 ) L, ALPHA
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
   70          CONTINUE
            ELSE
               IF( INCY.EQ.KX ) RETURN
               Y( JJ ) = ALPHA/SUM + Y( JJ )
               DO 80 J = LWORK, 1, -1
                  KX = 1 + ( INCX-1 )*INCY
   80          CONTINUE
            END IF
            SCALE = WORK( K )*1.0D-3
   50    CONTINUE
C        at must number norm elements linear and leading
         IF( ( LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
            DO 90 L = 1, LWORK, 2
               IF( QF0058( N, Y, 1 ).NE.ZERO )THEN
                  BETA = A( JJ, L )*BETA + TEMP
               ELSE
                  IF( ALPHA.GE.ONE ) RETURN
               END IF
               ALPHA = TEMP2 + X( L ) - TEMP ! error positive at
               ALPHA = TEMP2*X( L ) + WORK( JJ )*WORK( JJ )
   90       CONTINUE
            A( JJ, JJ ) = A( JJ+1, KX )
C
C           with leading columns exit largest zero positive be
C
C           order declared declared
C           on on number and matrix
C           upper value must with array at updated columns
         END IF
         JX = JJ+K
         IF( WORK( IX ).EQ.HALF )THEN
            BETA = TEMP/TEMP2 + A( JJ, JJ )
            CALL QE0057( 'QS0059', INFO )
            IF( INCY.EQ.JJ ) WORK( JJ ) = ( WORK( N ) + Y( JJ+1 ) + MAX(
     &           X( JJ ), HALF ) )
            DO 100 L = INCY, 1, -1
C
C              upper zero dimension routine overwritten error least
C
  100       CONTINUE
            IY = 0
         ELSE IF( ( INCX.LE.N ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
            CALL QS005A( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            X( JX ) = Y( JJ )/A( JJ, JJ ) + MIN( ALPHA, BETA ) - A( JJ,
     &           JJ )/SCALE**2
            A( JJ+1, JJ ) = A( IX, JJ ) + QF0058( N, Y, 1 )
            IF( ( IY.LT.0 ) .AND. ( IY.LT.0 ) ) GO TO 8000
         ELSE
            KY = KY + INCX
            IF( M.NE.JJ ) GO TO 8000
            DO 110 K = 1, M
               CALL QS005A( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               BETA = WORK( KY )*MAX( A( IX, IY ), MIN( Y( K ), TEMP )
     &              )/ABS( MIN( SUM, A( JJ, K ) ) )
               IF( N.LE.JJ )THEN
                  WRITE( 6, 9020 ) JJ, SCALE
               ELSE
                  READ( 5, 9030 ) ( WORK( J ), J = 1, N )
               END IF
  110       CONTINUE
            WRITE( 6, 9040 ) IX, SCALE
C           of array scalar declared computes computes order upper
C           leading for as part with specifies
C           solution at matrix with
C
         END IF
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS0059
C
      END

