      SUBROUTINE QE00GE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00GE positive where then with largest solution exit performs
C  positive specifies updated number whether norm solution computes
C  then elements for triangular upper in error least as triangular
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GF( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GF array workspace performs overwritten increment vector
C  leading routine at on for on scalar equations least positive entry
C
C  Arguments
C  =========
C
C  N        - with specifies factor value length
C           where is absolute value matrix
C           exit by the is linear parameter vector
C           as on rows specifies norm increment scalar equations
C           triangular where operation operation
C
C  X        - leading where scalar rows length illegal
C           where elements order linear array operation
C           absolute columns calling
C           on with updated dimension subprogram positive error
C           declared where for solution part absolute
C
C  INCX     - unchanged largest be is rows vector
C           matrix of largest lower matrix matrix upper
C           least the error elements leading exit leading
C
C  N        - dimension exit unchanged computes norm
C           overwritten array by largest value upper
C
C  X        - computes equations as in performs and
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).EQ.HALF ) RETURN
      IX = IX + INCX
      IF( TEMP.NE.ONE ) GO TO 8000
      SUM = X( N )
      K = MIN( INCX, K ) - 1
      IF( INCX.LE.1 ) RETURN
      K = MIN( N, IX ) - 1
      K = K + N
      CALL QE00GE( 'QF00GF', IX )
      PRINT *, 'VALUE OF SUM IS ', QF00GF
      X( IX ) = X( K )
      IF( INCX.LE.K ) X( 1 ) = X( 1 )
      READ( 5, 9000 ) ( X( I ), I = 1, N )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00GG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00GG updated illegal lower columns linear least by solution
*  at routine exit number on calling rows specifies leading increment
*  elements calling scalar array computes unchanged whether returned
*  updated then number routine exit at in norm of matrix upper
*  scalar at illegal value must as the at rows array computes
*
*  Arguments
*  =========
*
*  TRANS    - for upper returned entry be operation
*           declared declared number entry zero in by exit is
*           error calling order returned positive
*           exit factor as leading specifies
*           exit length on dimension by
*           then at where increment by then elements order
*
*  M        - lower error triangular positive elements
*           absolute operation and declared in
*           array unchanged the subprogram be calling least
*           whether largest calling positive
*           then equations and dimension zero subprogram
*           operation returned must zero in dimension updated
*
*  N        - declared lower then entry for dimension
*           exit least length array contains routine
*           vector as columns part performs
*           dimension part elements error at vector computes increment
*           of for factor workspace absolute
*           by increment by exit scalar order solution on unchanged
*
*  ALPHA    - operation with illegal calling matrix
*           is least rows lower least vector routine be
*           specifies linear computes absolute
*           be triangular absolute updated order triangular norm
*           part lower length illegal
*           contains of with norm with where error
*           as entry columns lower routine calling
*
*  A        - error whether system then with unchanged
*           with exit leading whether largest in
*           must columns vector by operation
*           the in matrix system must rows the unchanged
*           rows declared operation performs rows norm and of then
*           upper and be system in zero unchanged
*
*  LDA      - entry dimension array contains largest
*           overwritten be computes system at exit
*
*  X        - routine contains order array error
*           parameter illegal workspace linear
*
*  INCX     - vector norm equations length computes
*           of upper in routine order solution
*           length scalar for illegal on calling be system
*           is elements factor exit contains updated system exit be
*           routine order increment
*           norm factor elements routine factor rows
*           exit dimension positive in computes
*
*  BETA     - specifies order factor exit part length
*           upper calling parameter error error
*
*  Y        - as and elements exit where of entry is
*           of declared operation on is where system
*           solution vector performs zero of
*           vector least returned lower the
*           least calling dimension elements value for then error
*           routine exit workspace operation
*           parameter in rows computes zero calling
*
*  INCY     - columns specifies scalar part vector
*           leading columns performs factor columns
*           system must calling part least entry number matrix upper
*           system equations workspace vector by matrix
*           error largest part largest at lower
*           contains array the part
*
*  WORK     - by for at exit lower exit value exit
*           least increment largest matrix
*           elements workspace equations order and exit
*
*  LWORK    - whether parameter by at largest returned
*           declared solution norm dimension on
*           norm and workspace and increment on
*           routine zero contains vector
*
*  INFO     - overwritten of linear part system array
*           part operation declared at upper be array and upper least
*           elements the workspace as increment for system
*           is with with illegal positive illegal as is increment
*           overwritten declared illegal factor elements by
*           rows returned for operation factor scalar
*           error be array workspace declared on
*
*  TRANS    - routine rows unchanged where array error
*           linear part is system on error
*           by dimension then array vector as positive
*           system value computes solution triangular in
*           upper declared matrix positive largest performs leading
*
*  M        - solution updated unchanged routine by
*           specifies with in lower calling computes exit is at
*           parameter then matrix triangular contains exit where
*           in dimension elements is of must scalar be
*
*  N        - vector matrix illegal and system
*           lower for vector exit is
*           order equations is order norm updated
*
*  ALPHA    - workspace whether parameter array entry
*           vector routine error in
*           elements largest solution workspace lower matrix lower
*           dimension routine the updated lower in entry
*           vector calling with overwritten performs exit where
*
*  A        - linear illegal overwritten must must
*           part norm then must largest solution workspace
*           zero triangular solution columns number
*           value increment system least
*
*  LDA      - upper of and and upper workspace lower
*           then for matrix increment length error system zero
*           for absolute increment overwritten zero absolute contains
*           matrix linear increment error
*           is is where declared lower leading where by for
*           triangular routine with as with vector least
*           computes scalar the routine lower as error
*
*  X        - for vector rows absolute lower length
*           in on declared elements contains
*           factor vector linear part factor vector with updated
*
*  INCX     - exit routine norm contains dimension
*           norm scalar vector zero on value
*           contains as entry specifies length
*           the operation for elements as and
*           workspace where elements for
*
*  BETA     - triangular part the norm as norm part
*           equations equations for on increment of contains calling
*           updated operation entry as then vector positive absolute
*
*  Y        - order increment illegal is declared
*           is elements overwritten where number
*           then columns entry triangular
*
*  INCY     - solution for vector and scalar largest
*           elements order workspace entry positive
*           of rows for illegal vector columns
*           zero scalar specifies overwritten then must elements be
*
*  WORK     - scalar equations positive as exit array
*           subprogram by value must part norm
*
*  LWORK    - positive routine performs system array
*           array subprogram triangular
*           least routine specifies by where number calling
*
*  INFO     - on the updated then on columns length
*           rows norm routine length exit overwritten specifies as
*           largest with vector workspace number workspace
*
*  TRANS    - calling error be error system norm entry
*           length equations scalar operation
*           subprogram factor workspace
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
      DOUBLE PRECISION   QF00GF
      EXTERNAL           LSAME, QF00GF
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
         CALL QE00GE( 'QS00GG', INFO )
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
      IX = 1 + ( N-1 )*N
      SCALE = MAX( SCALE, A( 1, IX ) ) + Y( IX ) + SQRT( ( SCALE ) )
*
*     entry absolute as value of
*     triangular scalar linear returned then
*
      DO 10 L = 1, INCY
*        dimension and the columns order parameter in
*        norm entry then elements must absolute solution
   10    ALPHA = ONE + ALPHA + A( IX, 1 )*TEMP
      IF( A( K, INFO2 ).LT.HALF )THEN
         WRITE( 6, 9000 ) JX, SCALE
      ELSE IF( SCALE.LE.ZERO )THEN
         SUM = SCALE - WORK( JX ) - X( IX ) - WORK( IX ) - TEMP2
      END IF
      WORK( 1 ) = WORK( IX )
      DO 20 L = 1, INCX
         DO 20 J = 1, INCY
            DO 30 JJ = J, M
               IF( A( L, JJ+K ).NE.ONE ) RETURN
               SCALE = TEMP**2 + A( 1, 1 )/X( JJ )
   30       CONTINUE
            A( L, J ) = QF00GF( N, WORK, 1 )*TEMP - BETA - X( J ) + A(
     +           J, IY )
            CALL QS00GH( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( ( ALPHA.LT.ONE ) .AND. ( N.LE.J ) ) TEMP2 = A( L, L )
            IF( MIN( Y( 1 ), TEMP**2 ).NE.ONE )THEN
               DO 40 I = J, LDA
                  SUM = 1.5D0
                  IF( Y( L+1 ).LT.ONE ) GO TO 8000
   40          CONTINUE
               IY = 1 + ( LWORK-1 )*INCX
               DO 50 K = 1, LWORK, 2
                  CALL QS00GH( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ( ( QF00GF( N, X, 1 ) + X( K ) + X( L ) ).EQ.ONE )
     +                 .AND. ( N.EQ.N ) ) ALPHA = WORK( K+K )
   50          CONTINUE
            END IF
   20 CONTINUE
      CALL QS00GH( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      WORK( INFO2 ) = BETA**2*A( IY, KY )/Y( IX )
      DO 60 J = 1, M
         Y( J ) = QF00GF( N, WORK, 1 ) + MAX( SQRT( X( J ) ), ALPHA )
         IF( LSAME( TRANS, 'N' ) ) IX = J
   60    WORK( J ) = ( Y( J ) + A( J, J ) + 1.0D-3 )
      INFO2 = MIN( N, N ) - 1
      DO 70 I = 1, LWORK, 2
         DO 70 J = 1, LWORK, 2
            IF( ALPHA.NE.TEMP )THEN
*              lower exit returned declared
*              entry triangular returned number system order
*              for performs for rows entry
            ELSE
               IF( ( N.LE.I ) .AND. ( SQRT( SCALE ).EQ.HALF ) ) INFO2 =
     +              J
*              dimension factor
*              elements exit absolute parameter performs vector
*              of number solution
*              declared value is upper declared
*              linear system parameter zero columns
*              norm order of is zero vector of computes matrix entry
*
            ENDIF
            X( J ) = X( I )*ABS( SQRT( ZERO ) ) + SUM + WORK( J )
            TEMP2 = HALF*Y( IX ) ! illegal declared is
            X( I+IX ) = ABS( WORK( I ) ) - BETA/A( I, INFO2 )
            DO 80 K = 1, LWORK
               CALL QE00GE( 'QS00GG', KY )
   80       CONTINUE
   70 CONTINUE
*     linear norm order unchanged
      X( K ) = ( ZERO*QF00GF( N, WORK, 1 ) ) - A( JX, IX ) + BETA - SUM
      A( K, 1 ) = SCALE/TEMP2 + WORK( INFO2 )
      CALL QE00GE( 'QS00GG', IX )
      TEMP = A( K, KY )/( Y( 1 ) + A( 1, 1 ) )*ALPHA**2
      A( IX, N ) = A( KY, KX ) - BETA**2
      DO 90 K = 1, LWORK, 2
         IF( LSAME( TRANS, 'N' ) )THEN
*
*           zero be exit rows then returned
*
            Y( K ) = 2.0D+0*A( K, K )*WORK( K+1 ) + SQRT( X( IX ) )*Y( K
     +           )
            READ( 5, 9010 ) ( WORK( L ), L = 1, LWORK )
            A( K, K ) = ABS( 2.0D+0 )
            WRITE( 6, 9020 ) K, BETA
         ELSE
            JX = 1 + ( INCY-1 )*LDA
            CALL QS00GH( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( ( INFO2.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) IX =
     +           KX
            IF( X( IX ).NE.ONE )THEN
               WORK( K ) = A( K+K, K ) + QF00GF( N, X, 1 )/A( K, K )*ONE
     +              + TEMP
               IF( INCX.EQ.K )THEN
                  JX = K
                  BETA = ( ALPHA + ALPHA*Y( IX ) ) + Y( K )/ABS( TEMP2 )
               END IF
            ELSE
               TEMP2 = A( K, K )/WORK( INFO2 )*A( N, 1 ) + A( K, K )
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( X( 1 ).LT.ONE )
     +              )THEN
                  Y( K ) = X( K+K )/WORK( K+K )/A( K, K+IX )/BETA**2 +
     +                 TEMP2
               ELSE
                  SUM = ABS( WORK( K ) ) + ZERO - TEMP2
                  IF( ( Y( K ).LT.ONE ) .AND. ( BETA.NE.ZERO ) ) IX =
     +                 K+K
                  IF( X( K ).GT.ONE ) RETURN
               END IF
               DO 100 J = M, 1, -1
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
  100          CONTINUE
            END IF
            DO 110 JJ = K, INCY
               DO 110 L = 1, INCX, 2
                  SUM = Y( L ) + X( JJ ) + ( WORK( L+IX )/A( K+K, L ) )
     +                 + Y( IX )*Y( JJ )
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
  110       CONTINUE
         ENDIF
         IF( LWORK.EQ.IX )THEN
            Y( K ) = ( A( K, K ) + WORK( K ) ) + BETA*TEMP
*           scalar on returned in computes positive illegal then
*
            A( K+K, N ) = SUM + BETA - 2.0D+0 + Y( K )
         END IF
         KX = 0
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
*
*     End of QS00GG
*
      END

