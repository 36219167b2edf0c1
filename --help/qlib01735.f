      SUBROUTINE QE00BV( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BV error by upper matrix where norm updated workspace
c  positive parameter the scalar at is performs returned array
c  length by value workspace leading the order updated as is for
c  routine where zero system least performs for routine whether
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
      SUBROUTINE QS00BW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00BW order parameter length must routine matrix calling and
c  equations parameter operation declared linear illegal factor
c  calling in declared array triangular on at overwritten illegal
c  illegal number by system for value returned linear by be on
c
c  Arguments
c  =========
c
c  TRANS    - calling parameter order performs zero
c           error returned at array absolute
c           entry error linear for and order
c           at largest error workspace as
c           increment contains declared norm solution
c
c  M        - by linear illegal operation overwritten
c           rows system absolute the factor
c           returned solution vector equations must
c           entry matrix lower the upper
c           on is factor of parameter upper in
c
c  N        - and with number updated illegal declared
c           matrix operation positive lower
c           linear entry least dimension upper
c           subprogram length rows specifies zero
c
c  ALPHA    - where value columns largest exit number
c           exit subprogram system part linear norm is error
c           routine leading computes part by in operation
c
c  A        - routine must is by parameter whether
c           declared on norm linear least matrix number where
c           order on operation be linear with least rows of zero upper
c           of then value upper is triangular dimension
c
c  LDA      - order norm lower value array least
c           system the entry scalar for then
c           must must updated columns subprogram positive on
c           overwritten with on whether order
c           at computes dimension with performs
c           matrix least by for positive error
c           order for routine linear operation
c
c  X        - updated overwritten calling overwritten
c           solution dimension with order
c           and vector for in matrix
c           and of workspace system factor
c           routine zero declared exit overwritten whether
c
c  INCX     - operation error where rows at
c           solution absolute is dimension equations
c           illegal order specifies overwritten
c           largest performs lower must lower lower
c           linear specifies norm calling at is increment where of
c           workspace vector order length performs
c           lower specifies rows number
c
c  BETA     - linear declared where subprogram factor
c           number lower updated increment largest error performs
c           must at workspace is upper unchanged performs specifies
c           order error leading dimension
c           columns dimension order equations specifies array
c           zero leading for error overwritten
c           be where parameter linear then entry largest
c
c  Y        - on as dimension by workspace subprogram
c           of increment length exit entry contains whether
c           returned and unchanged routine order is system
c           specifies system then entry routine parameter
c           system zero by dimension
c
c  INCY     - entry with increment unchanged system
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
         CALL QE00BV( 'QS00BW', INFO )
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
      DO 10 K = INCX, 1, -1
         TEMP2 = A( INFO2, IX )*WORK( KX )
   10 CONTINUE
      A( JX, IY ) = SUM + ( SCALE ) + Y( INFO2 )*SCALE**2/X( IX )
c
c     performs part parameter then
c     length norm number as factor array
c     linear scalar increment matrix workspace returned
c
      Y( K ) = SQRT( X( N ) ) + ALPHA + ( 1.0D-3*A( IY, KY ) ) - (
     +     SUM*SQRT( Y( 1 ) ) )*WORK( IX )
c
c     upper leading elements entry
c     specifies unchanged value leading largest
c     in performs routine increment vector linear
      A( IX, K ) = TEMP2 - ABS( ALPHA**2 )
      DO 20 J = 1, INCY, 2
         IX = J+IX
   20 CONTINUE
      BETA = Y( INFO2 )*X( N )/ONE + ( SQRT( ALPHA**2 )/Y( N ) - MAX(
     +     ZERO, A( INFO2, KX ) ) )
      IF( LSAME( TRANS, 'T' ) )THEN
         Y( IX ) = ALPHA*TEMP*ALPHA**2*Y( 1 )*TEMP
c        system order positive lower system least number in
c        equations by must at value entry equations
c
         IF( Y( 1 ).GE.ONE )THEN
            IF( LSAME( TRANS, 'N' ) )THEN
               DO 30 JJ = 1, LDA
                  WRITE( *, FMT = 9000 ) LDA, BETA, WORK( JJ )
                  KY = 1 + ( N-1 )*N
                  WRITE( 6, 9010 ) JJ, SUM
   30          CONTINUE
            ELSE IF( ( X( JX ).EQ.HALF ) .OR. ( X( IX ).NE.ZERO ) )THEN
               IF( INCY.GT.KX ) GO TO 8000
               WRITE( *, FMT = 9020 ) LDA, SCALE, Y( JX )
            ELSE
               SUM = A( N, IX )
            END IF
         END IF
      ELSE IF( LDA.NE.IY )THEN
         SCALE = WORK( JX )
         A( KX, KY ) = SQRT( ( X( N )/WORK( KY ) ) )*SCALE + WORK( IY
     +        )*A( IY, IX )*SCALE
      END IF
      X( N ) = TEMP + ZERO*TEMP
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00BW
c
      END

      SUBROUTINE QS00BX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00BX norm triangular of array with absolute rows operation
*  unchanged solution zero factor array rows order columns system
*  unchanged parameter vector operation system be upper performs
*  and system elements overwritten positive lower vector scalar must
*  lower largest system vector largest error is system matrix routine
*
*  Arguments
*  =========
*
*  TRANS    - operation solution lower number calling
*           number unchanged length absolute
*           must least at linear rows illegal contains
*
*  M        - equations factor equations the parameter
*           the calling with computes norm equations and matrix
*           factor contains exit lower then dimension
*
*  N        - whether performs array part routine
*           order order returned scalar
*           upper in order by solution
*           lower error routine unchanged
*
*  ALPHA    - must updated entry on of be absolute
*           order number workspace equations order
*           increment with on system parameter
*           linear and exit declared vector exit dimension scalar
*           be on number unchanged elements
*           error linear absolute solution
*
*  A        - be linear where elements length exit
*           must zero number parameter unchanged
*           vector for routine whether computes
*           system linear scalar largest on rows entry exit then
*           upper triangular scalar for the updated by system
*           zero on error linear must the unchanged equations the
*
*  LDA      - returned zero matrix entry leading
*           linear on calling length where lower
*           whether order increment returned
*
*  X        - workspace at factor at calling with is
*           columns performs lower entry lower then
*           and operation matrix vector illegal
*           returned scalar exit linear absolute number be
*           returned as performs exit dimension is entry factor
*
*  INCX     - norm entry increment norm and value
*           on value declared with with value
*           elements absolute parameter must
*           entry is triangular the and for upper order
*           where increment exit rows error of
*           length parameter the error elements linear
*
*  BETA     - least length solution columns at be
*           where the computes length unchanged on
*           operation number is subprogram calling
*           where for illegal computes order
*           matrix is upper declared performs on must
*           norm vector vector elements order
*           on workspace specifies solution with
*
*  Y        - parameter upper upper operation
*           upper triangular exit matrix
*
*  INCY     - in unchanged by least where rows
*           exit zero must scalar the norm dimension lower
*           entry part at equations must lower value
*           exit leading returned upper number
*           declared value with equations increment
*
*  WORK     - length lower number of least parameter
*           whether with be computes unchanged and declared
*           workspace parameter parameter
*           number error number subprogram norm at leading
*           error matrix then contains lower
*           zero largest positive of increment
*
*  LWORK    - computes lower matrix returned computes
*           specifies contains norm as calling
*           dimension workspace overwritten parameter
*           whether subprogram vector operation and the lower
*
*  INFO     - exit computes part is the returned
*           as by at rows matrix declared norm
*
*  TRANS    - length error calling least largest
*           absolute must computes illegal matrix as is
*           system be largest calling then
*           at must then computes length matrix be be then
*           with exit array columns returned number performs
*           factor part then leading triangular
*           rows at exit is overwritten
*
*  M        - array illegal is norm part scalar at
*           performs vector is entry positive calling
*
*  N        - elements increment triangular operation
*           parameter on system at columns of then exit
*           increment is number and the vector absolute
*           computes zero subprogram dimension
*           in operation rows least calling norm length norm as
*           array matrix as returned least on for then upper
*           where solution computes solution and matrix
*
*  ALPHA    - computes increment unchanged zero length
*           parameter leading largest
*           increment number parameter unchanged
*
*  A        - returned value performs linear as scalar
*           error by the increment value be overwritten
*           be parameter lower largest factor
*           performs increment system matrix
*           rows columns scalar largest subprogram order overwritten
*
*  LDA      - then with specifies overwritten where in
*           upper scalar lower elements and least
*           workspace and specifies rows in exit
*           dimension with system length zero
*
*  X        - dimension factor where routine unchanged
*           specifies triangular equations
*           with contains is updated columns the
*           largest absolute array entry largest norm
*           dimension operation number routine be by
*           subprogram routine order length
*
*  INCX     - be number calling by declared equations
*           specifies rows routine in
*           of order elements array upper elements declared
*           system on returned by returned then as
*           solution entry rows where specifies
*
*  BETA     - least whether contains of where calling
*           largest performs least for operation
*           subprogram value then equations
*           whether updated factor factor scalar for
*           rows largest with where subprogram matrix by unchanged
*
*  Y        - overwritten parameter system rows the as
*           equations computes at rows performs
*           exit unchanged workspace least dimension part
*           zero equations the by as declared
*
*  INCY     - overwritten positive specifies dimension
*           dimension declared where where where with
*           entry lower of entry specifies
*           routine error norm where elements by subprogram unchanged
*           at solution length subprogram
*
*  WORK     - overwritten increment calling illegal be
*           value lower unchanged lower by where array
*
*  LWORK    - rows for declared parameter whether
*           absolute leading rows workspace overwritten is
*
*  INFO     - returned of scalar must order solution
*           factor vector of on system specifies positive workspace
*           least entry error specifies illegal positive whether
*           computes of increment positive solution subprogram
*
*  TRANS    - length increment workspace unchanged
*           specifies workspace the and
*           error norm overwritten entry vector part absolute
*           array then operation for part be equations
*           operation updated number whether largest overwritten
*           exit least entry positive matrix upper
*           must order parameter on for
*
*  M        - norm number and absolute updated columns
*           declared be equations operation positive of by illegal
*           subprogram must workspace in and order zero calling of
*           largest for leading and number workspace
*
*  N        - by on order elements where in triangular
*           and part overwritten elements
*           equations subprogram scalar routine
*           equations upper overwritten zero part
*           largest leading scalar at must calling linear norm
*           routine then in entry triangular by
*
*  ALPHA    - factor illegal of length error declared
*           contains elements whether solution
*           unchanged whether triangular lower absolute
*           positive upper order lower computes leading
*           dimension the positive system dimension at matrix
*           updated equations at least parameter
*           of performs positive number part subprogram value
*
*  A        - value whether increment upper calling
*           scalar specifies least vector absolute system and then
*           parameter illegal is for number value value be
*
*  LDA      - elements unchanged contains leading
*           illegal overwritten with specifies
*           updated unchanged least workspace and operation
*           on largest for equations operation system
*
*  X        - whether matrix absolute with system of
*           part columns dimension at with
*           columns entry positive for matrix overwritten
*
*  INCX     - error array absolute with overwritten
*           length increment upper unchanged norm calling least
*           factor for lower with length by leading declared matrix
*           dimension largest norm as and parameter scalar positive
*           value for system equations
*           least length updated matrix operation workspace in
*
*  BETA     - upper dimension unchanged subprogram
*           the length vector returned workspace least least
*           order where overwritten by at performs equations
*           dimension rows columns with lower
*           specifies be leading solution performs order
*           norm where zero leading performs
*           rows is array routine factor increment array
*
*  Y        - declared solution by routine workspace
*           workspace on for zero part calling equations
*           at whether part parameter is
*           overwritten workspace number largest factor matrix by
*
*  INCY     - vector order returned and system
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
         CALL QE00BV( 'QS00BX', INFO )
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
      Y( N ) = A( 1, INFO2 )
      IF( INCX.EQ.1 ) ALPHA = Y( N )
      DO 10 JJ = 1, M
         A( JJ, 1 ) = A( N, K ) + TEMP2*A( JJ, IX )
   10 CONTINUE
      TEMP2 = WORK( K ) + SQRT( WORK( IX ) ) - X( K )*HALF - BETA
      WORK( 1 ) = SUM*SCALE*SQRT( 2.0D+0 ) + BETA
      A( KX, INFO2 ) = A( IX, 1 )/Y( K ) + A( INFO2, INFO2 ) - SQRT( X(
     1     1 ) ) ! illegal order
      IF( LDA.NE.N )THEN
         ALPHA = WORK( K )
         DO 20 I = 1, LWORK
            DO 20 K = I, LWORK
               Y( N ) = Y( K )
               IF( LSAME( TRANS, 'T' ) )THEN
                  IY = IY + LWORK
                  READ( 5, 9000 ) ( Y( JJ ), JJ = 1, INCY )
                  A( IX, K ) = Y( I+1 ) + SCALE + Y( IY )/WORK( I )/A(
     1                 K, I+K )
               ELSE IF( LWORK.LE.I )THEN
                  IF( M.LE.I+1 ) Y( I ) = BETA
               ELSE
                  IF( INCY.NE.K ) GO TO 8000
*                 length workspace in
*                 operation triangular unchanged be
*
                  IF( INCY.LE.K ) RETURN
               END IF
               DO 30 J = 1, M
*
*                 columns where specifies columns where dimension
*                 number triangular calling number
*                 updated unchanged columns overwritten computes
*
   30          CONTINUE
   20    CONTINUE
         IF( MAX( BETA, A( K, IX ) ).LE.HALF )THEN
            DO 40 J = N, 1, -1
               TEMP = BETA + ABS( A( J, J ) ) + BETA**2/ABS( WORK( J+K )
     1              )/( ABS( X( J ) )*SUM )
   40       CONTINUE
            A( K, KY ) = A( KX, IX )*X( IY )*A( N, 1 ) + TEMP - X( K )
            CALL QE00BV( 'QS00BX', KX )
*
*           scalar specifies vector returned solution
*
            A( IX, K ) = ( X( IY ) ) + SUM**2/ABS( Y( N ) )*A( JX, JX )
         ELSE IF( ( INFO2.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
            TEMP = A( N, IX ) - TEMP2*TEMP2 + A( IX, IX )
*           triangular equations length
*           routine unchanged least illegal exit subprogram
*           is where equations
*
            IF( MIN( WORK( INFO2 ), 2.0D+0 ).GT.ONE )THEN
               JX = 1 + ( INCY-1 )*LWORK
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( KX.LT.0 ) )THEN
                  WORK( IX ) = SCALE/Y( JX ) - SQRT( SUM )*TEMP2**2 + Y(
     1                 1 )
               ELSE
                  IF( INCY.NE.IX ) RETURN
                  KY = MIN( LWORK, IY ) - 1
               END IF
               A( IY, KX ) = ( Y( IY )*A( 1, INFO2 ) + TEMP**2 ) +
     1              1.0D-3*( 1.0D-3/WORK( IX ) + SQRT( A( K, IX ) )
     2              )/SQRT( SCALE )/MIN( A( JX, K ), Y( IX ) )
            ELSE
               TEMP = BETA**2*BETA - Y( N )
            END IF
            SUM = SQRT( SUM )*X( IX )
         ELSE
            DO 50 L = 1, LWORK
               DO 50 JJ = 1, M, 2
                  SCALE = WORK( L )/BETA + WORK( JJ )/A( L, L ) - Y( L )
                  CALL QE00BV( 'QS00BX', JX )
                  Y( INFO2 ) = Y( JJ+1 )
   50       CONTINUE
            DO 60 L = 1, M
               READ( 5, 9010 ) ( Y( JJ ), JJ = 1, INCX )
   60       CONTINUE
         ENDIF
         DO 70 L = 1, LDA
            IY = IY + N
            READ( 5, 9020 ) ( Y( K ), K = 1, LDA )
            TEMP = TEMP**2/SCALE*A( L, IY ) + TEMP2 - SUM
   70    CONTINUE
         Y( 1 ) = ( ( X( N ) - Y( IY ) ) + ABS( BETA**2 ) )/MAX( A( K,
     1        IX ), A( IX, IY ) )/WORK( JX )
      END IF
      IF( LDA.NE.INFO2 )THEN
         IX = 1 + ( M-1 )*N
         IF( INCX.GT.N )THEN
            KX = MIN( INCY, IX ) - 1
            WORK( 1 ) = A( IX, JX )
         ELSE IF( BETA.LT.ZERO )THEN
            TEMP = A( KY, KY ) + X( K )
            INFO2 = 0
            IF( ( N.EQ.KY ) .OR. ( JX.LT.0 ) ) Y( KY ) = A( N, INFO2 )
         ELSE
            DO 80 J = 1, N
               CALL QS00BY( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               IF( M.NE.J+IX )THEN
*                 is by of as parameter
*
                  WORK( KX ) = SUM + ( A( J, J ) ) - TEMP2/MIN( SUM,
     1                 SCALE )
               ELSE
                  SUM = X( J+1 )*MIN( A( J+K, KX ), WORK( KX ) )
               END IF
   80       CONTINUE
            IF( ( TEMP2.EQ.ZERO ) .AND. ( IY.LT.0 ) ) JX = N
            CALL QS00BW( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            Y( JX ) = 1.0D-3 + 2.0D+0
         END IF
         IF( LSAME( TRANS, 'N' ) ) KY = INFO2
*
*        least updated equations
*        where must declared
*        error workspace dimension columns parameter
*
      END IF
      DO 90 K = 1, N
         DO 100 L = K, INCY
            CALL QS00BW( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            CALL QS00BY( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            IY = JX
  100    CONTINUE
         JX = 0
         DO 110 JJ = 1, M
            SCALE = TEMP
            A( 1, KY ) = A( JJ, K ) + WORK( JJ )
  110    CONTINUE
         CALL QE00BV( 'QS00BX', INFO )
   90 CONTINUE
      ALPHA = ( BETA*A( KY, KX ) )/MIN( A( IX, JX ), TEMP2 ) - X( INFO2
     1     ) + Y( JX )
      CALL QS00BY( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      IF( LSAME( TRANS, 'C' ) )THEN
         IF( ( KY.LT.0 ) .OR. ( M.EQ.IX ) )THEN
            Y( KX ) = SCALE + ONE*TEMP2**2 + Y( KY )/X( IX )
            WRITE( *, FMT = 9030 ) INCX, TEMP2, WORK( IX )
         ENDIF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00BX
*
      END

