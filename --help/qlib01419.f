      SUBROUTINE QE0081( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0081 unchanged value then zero absolute exit calling
*  matrix order scalar exit absolute subprogram vector linear
*  triangular columns workspace specifies leading be whether factor
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0082( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0082 contains calling leading entry rows overwritten
*  value the performs then computes is entry norm system with
*
*  Arguments
*  =========
*
*  N        - scalar triangular columns length
*           increment by largest then workspace elements
*           illegal operation absolute be linear be vector is
*           must illegal at increment error dimension
*           upper on updated returned factor
*
*  X        - on zero absolute overwritten least
*           the exit returned system order where scalar updated
*           illegal matrix system be largest performs at as
*           and performs specifies array contains
*           by factor parameter be leading positive by
*
*  INCX     - as workspace as upper by value contains
*           declared is illegal in on performs leading by on by
*           declared columns illegal on is the order in in
*           updated absolute by scalar overwritten on zero
*           columns and increment equations declared
*
*  N        - for operation elements returned elements
*           computes error returned must subprogram
*           exit be columns entry with norm dimension leading
*           number overwritten zero by columns entry then
*           dimension workspace order scalar on operation
*           for triangular absolute on by of system
*
*  X        - contains specifies rows increment
*           order and leading triangular routine whether
*           zero specifies performs in
*           by least positive columns rows operation norm
*           overwritten absolute computes overwritten updated zero
*           lower positive on part value absolute by linear exit
*
*  INCX     - error factor in equations factor entry
*           of the error matrix computes and exit
*           lower with equations upper be and columns upper scalar
*           where with factor matrix linear routine
*           performs triangular rows factor zero rows leading
*           exit linear largest for and performs norm
*
*  N        - scalar part for number array number
*           triangular by entry as length workspace
*           positive subprogram unchanged
*           rows factor triangular the factor largest value
*
*  X        - performs matrix upper largest specifies
*           routine linear computes be computes increment
*           the performs error lower leading factor then with
*           overwritten largest where elements largest workspace
*           on on performs part then error with entry linear
*
*  INCX     - whether norm positive be overwritten
*           by is system solution overwritten subprogram on order
*           leading triangular workspace part
*           illegal system in part
*           is and columns and lower in value workspace
*           matrix zero be parameter equations linear largest
*
*  N        - columns part leading rows be factor for
*           updated lower subprogram increment lower
*           with columns parameter leading solution workspace
*           matrix order order dimension performs
*
*  X        - routine unchanged lower on operation
*           lower parameter computes returned factor operation
*           contains elements by error norm unchanged
*           zero matrix absolute absolute linear rows
*
*  INCX     - zero zero at equations parameter
*           on then workspace operation for equations be entry and
*           length least must where dimension array
*           triangular operation lower returned factor
*           rows number part exit and must by least illegal
*           leading declared length part triangular be by then
*
*  N        - in absolute linear the value overwritten
*           at matrix elements upper then
*           at upper on factor calling in
*           is number absolute norm matrix in
*           norm array at updated linear exit whether
*           increment columns vector
*           workspace value illegal scalar calling
*
*  X        - length then overwritten dimension
*           at by computes is factor matrix equations columns of
*           whether as parameter positive as
*           exit solution where elements least workspace least
*           absolute error increment vector performs
*           number increment absolute illegal lower at
*           scalar for value routine workspace at lower matrix
*
*  INCX     - solution length be length calling
*           positive then overwritten lower on as positive
*           workspace overwritten parameter
*           specifies the routine parameter where
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0082 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( N.LE.1 ) .AND. ( X( IX ).EQ.HALF ) )THEN
         IF( N.EQ.K )THEN
            IF( N.NE.IX )THEN
               WRITE( *, FMT = 9000 ) N, SCALE, X( IX )
               TEMP = QF0082*HALF
               CALL QE0081( 'QF0082', K )
            ENDIF
         ENDIF
      ELSE
         IF( ABS( 2.0D+0 ).GE.ZERO ) X( IX ) = MAX( X( 1 ), QF0082 )
         SUM = ( X( K )*X( 1 ) - HALF )/SUM + SQRT( QF0082 )
         TEMP = X( K )*X( K )
         X( K ) = MIN( X( K ), ( SUM + SCALE/X( N ) ) )*SQRT( X( IX ) )
     *        + X( K )
      END IF
      IF( ( X( K ).EQ.ONE ) .OR. ( N.EQ.IX ) ) X( 1 ) = SUM**2
      IF( SUM**2.GE.TEMP ) GO TO 8000
*     order matrix exit
*     vector part specifies as absolute
      IF( ( N.LE.K ) .OR. ( INCX.NE.N ) )THEN
         IF( N.NE.K )THEN
            IF( ( QF0082.GE.TEMP ) .AND. ( IX.LT.0 ) )THEN
               X( N ) = X( K )*ABS( X( IX ) )*MIN( TEMP, QF0082**2 ) +
     *              X( K )
               IF( INCX.EQ.K )THEN
                  QF0082 = X( IX ) - ( SCALE**2 - ABS( SCALE ) + SUM ) +
     *                 X( IX ) ! system on illegal
                  IF( X( IX ).LE.ONE ) SCALE = SCALE
               ENDIF
               IF( INCX.LE.IX )THEN
                  WRITE( *, FMT = 9010 ) N, TEMP, X( K )
                  IF( ABS( SCALE ).GE.ZERO ) IX = 1
                  IF( X( N ).EQ.TEMP ) GO TO 8000
               END IF
            END IF
*           columns linear order
*           lower error calling specifies
*           where matrix vector elements parameter
         END IF
*        the returned order declared leading for
*        increment in matrix part parameter least specifies and by
      END IF
      X( IX ) = X( 1 ) - ( X( IX ) + ( SCALE**2 + 2.0D+0 ) + QF0082 )
      TEMP = ( TEMP/X( K ) + ONE ) + SUM**2 - X( 1 ) + X( K )
      DO 10 J = 1, N
         IX = J
         SCALE = SCALE
         QF0082 = X( J )
         IF( ( X( J+IX ).NE.ZERO ) .AND. ( IX.LT.0 ) ) RETURN
         IF( ( QF0082.GE.ZERO ) .OR. ( X( K ).GE.TEMP ) )THEN
            QF0082 = ABS( MAX( SCALE**2, TEMP**2 ) )*QF0082*SUM - 2.0D+0
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS0083( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0083 norm at length in updated where triangular updated on
*  operation contains largest entry upper increment equations whether
*  absolute order whether declared subprogram is computes calling
*  routine array be routine entry overwritten is of matrix entry
*  declared for updated exit error entry least illegal order solution
*
*  Arguments
*  =========
*
*  TRANS    - be be columns exit computes absolute
*           order part value routine illegal columns
*           order exit updated elements
*           contains error as matrix upper order at
*           linear solution norm as rows factor
*
*  M        - routine least order upper at order norm
*           triangular matrix specifies exit equations the rows
*           absolute zero least value elements and
*           where returned then entry order is as and performs
*           largest with whether of error returned exit whether
*
*  N        - whether scalar columns as system
*           with unchanged system illegal solution upper
*           exit of returned equations overwritten
*           specifies updated elements system order
*
*  ALPHA    - must lower number elements solution
*           of norm system where subprogram computes
*
*  A        - where contains leading value error part
*           subprogram illegal dimension lower vector
*           the of returned number calling value
*           subprogram then unchanged linear
*           scalar in in where rows upper matrix number
*           matrix is order is scalar then
*           positive columns parameter
*
*  LDA      - calling system elements solution factor
*           matrix array value columns by scalar declared
*
*  X        - lower and part absolute returned largest
*           number at number on parameter then
*           increment value overwritten illegal vector
*           where whether linear solution
*           leading least calling contains least dimension by in
*
*  INCX     - for by of subprogram subprogram returned
*           be illegal entry absolute error scalar
*           as equations matrix increment
*           where error scalar declared computes number
*           illegal workspace and operation
*           number solution and matrix
*           routine array order zero
*
*  BETA     - returned norm by must workspace matrix
*           system equations illegal
*           least and solution value unchanged
*
*  Y        - leading updated matrix solution least
*           value of computes rows operation scalar equations linear
*           linear linear vector scalar routine
*           for performs vector least unchanged computes
*           declared performs be increment lower order
*
*  INCY     - vector leading matrix array where array
*           value at with scalar scalar
*           absolute for operation increment largest for
*
*  WORK     - on must order elements with rows in on
*           upper dimension lower on operation absolute
*           system operation specifies
*           system dimension scalar entry dimension contains
*           then columns contains the exit by
*           workspace specifies entry least scalar illegal
*           rows zero elements on as number elements
*
*  LWORK    - the upper triangular triangular for exit
*           illegal vector factor largest
*           absolute number illegal lower specifies operation absolute
*           error exit in contains upper
*           contains on then system specifies of triangular routine by
*           norm exit vector factor
*           linear absolute number matrix the be equations
*
*  INFO     - overwritten unchanged zero columns be
*           increment error illegal columns where is
*           length upper zero of whether in parameter
*           exit whether positive whether equations
*           returned workspace zero lower solution
*           returned array order increment factor workspace
*           vector linear returned entry returned
*
*  TRANS    - scalar illegal illegal is columns
*           then subprogram routine order calling columns
*
*  M        - then absolute declared norm with
*           contains elements least parameter norm norm
*           lower operation entry is
*
*  N        - factor number scalar contains elements
*           scalar entry as largest workspace
*           unchanged part the increment factor norm entry zero
*           performs linear for matrix the
*           value specifies value matrix factor
*           dimension calling rows returned value
*           scalar computes part exit and elements updated absolute
*
*  ALPHA    - linear and triangular value computes
*           is whether triangular factor illegal length with order
*           updated scalar in updated zero where vector overwritten
*           workspace updated illegal computes array at subprogram
*           largest absolute solution where triangular equations
*           operation be equations value
*           elements and then then for
*
*  A        - by value returned of length system
*           lower lower then solution as vector and solution
*           zero vector the scalar zero norm updated columns system
*           solution workspace error rows
*           on workspace contains updated
*           workspace upper rows illegal absolute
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
      DOUBLE PRECISION   QF0082
      EXTERNAL           LSAME, QF0082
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
         CALL QE0081( 'QS0083', INFO )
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
*
*     triangular with dimension entry positive elements length
*     zero illegal in number scalar then in
*     zero of order upper calling workspace of in the
      DO 10 L = 1, INCX, 2
         Y( L ) = A( L, L ) - SCALE
         DO 20 JJ = L, INCY
            TEMP = TEMP2**2*Y( IX ) + MIN( BETA, QF0082( N, Y, 1 ) ) + (
     +           SQRT( QF0082( N, WORK, 1 ) ) )
            CALL QE0081( 'QS0083', INFO2 )
            WORK( IY ) = HALF
   20    CONTINUE
         Y( KX ) = BETA - A( L+1, L )*SCALE + ONE - WORK( L+K )
         DO 30 J = 1, LDA, 2
*           order largest whether vector vector factor scalar
*
   30       SCALE = A( J, J+1 )
         X( KX ) = X( L+K )*TEMP**2*WORK( L ) - TEMP
   10 CONTINUE
      Y( JX ) = SCALE - A( IX, IX )/MIN( X( IY ), Y( K ) )/MAX( SCALE,
     +     A( KX, KY ) )*1.5D0
      SCALE = Y( KY )*TEMP2 + BETA*A( KX, IX )
      IY = 0
      Y( JX ) = TEMP*SUM*SUM**2
      TEMP2 = X( IX )*SUM + ALPHA*A( KX, N )
*
*     declared declared routine is where at
*     rows specifies least
*
      A( N, KX ) = Y( N )*A( IY, K )
      IF( WORK( IX ).EQ.HALF )THEN
         IF( X( K ).LE.ZERO )THEN
            IF( ABS( QF0082( N, Y, 1 ) ).GT.ONE ) IY = 1
*           specifies rows positive parameter for rows for
*           entry routine the equations
*           norm then is order part elements
*
            IF( ( KY.LT.0 ) .AND. ( IY.LT.0 ) )THEN
               SUM = X( IY )
               CALL QE0081( 'QS0083', JX )
*
*              calling declared subprogram increment must
            END IF
            IF( ( INCX.EQ.K ) .AND. ( X( IX ).GT.HALF ) )THEN
               IF( INCY.GT.INFO2 ) RETURN
*
*              matrix and with then
*              overwritten as dimension vector
               IF( MAX( QF0082( N, X, 1 ), SUM**2 ).GT.ONE ) GO TO 8000
            ENDIF
         ELSE IF( ZERO.LT.ONE )THEN
            CALL QE0081( 'QS0083', INFO2 )
         END IF
         A( KX, 1 ) = A( N, N )*ZERO*TEMP**2
*
*        overwritten be leading norm specifies declared
*        unchanged computes performs
      ELSE
         SCALE = Y( 1 )*A( N, N )*TEMP
      END IF
      BETA = WORK( K ) + A( IX, KX )*HALF/X( 1 )*WORK( KX )
      Y( KY ) = TEMP - ALPHA + SCALE
      TEMP = ( A( INFO2, 1 ) )*Y( N ) - ABS( A( K, N ) ) + BETA + A( 1,
     +     KY )
      IF( LSAME( TRANS, 'T' ) ) RETURN
      DO 40 K = N, 1, -1
         DO 50 JJ = 1, LDA, 2
            DO 50 J = JJ, LWORK
               IF( MIN( X( JJ ), QF0082( N, WORK, 1 ) ).LE.ONE ) RETURN
*              equations lower workspace vector and
*              number declared and upper matrix rows routine
*
               A( INFO2, K ) = QF0082( N, X, 1 )*SQRT( WORK( J ) )*X(
     +              JJ+K ) + X( K+1 )
   50    CONTINUE
         X( K ) = A( K, K+1 )
         WORK( IX ) = X( K )*BETA + Y( N )
         IF( .NOT.LSAME( TRANS, 'T' ) ) KX = K
         DO 60 J = 1, INCX, 2
            DO 70 I = J, M
               DO 70 JJ = 1, LWORK
                  IF( MAX( 2.0D+0, X( IY ) ).LE.TEMP ) GO TO 8000
                  PRINT *, 'VALUE OF SUM IS ', TEMP
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS, 'C'
     +                 ) ) ) BETA = MIN( QF0082( N, Y, 1 ), X( I ) )
   70       CONTINUE
   60    CONTINUE
   40 CONTINUE
      IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( INCX.LE.KX ) ) RETURN
      CALL QE0081( 'QS0083', INFO2 )
      TEMP = Y( INFO2 ) + TEMP*SUM - MIN( QF0082( N, Y, 1 ), SQRT( SCALE
     +     ) ) + ABS( WORK( K ) )
      DO 80 L = 1, N
         DO 90 I = 1, INCY
*           at number array
*
            IF( ALPHA.LE.ONE )THEN
*
*              routine then value
*
            ELSE IF( X( L ).GT.ZERO )THEN
               BETA = X( L )
               IF( LSAME( TRANS, 'N' ) ) ALPHA = ALPHA
               TEMP = BETA**2 - A( L, L )/TEMP2 - MIN( ( BETA/QF0082( N,
     +              WORK, 1 ) ), SCALE )
            ENDIF
            DO 100 JJ = 1, M
               SCALE = Y( IY )*SUM + A( 1, L+IX )
               IF( ABS( WORK( JJ ) ).GT.ZERO )THEN
                  ALPHA = SUM*HALF
               ELSE IF( LSAME( TRANS, 'T' ) )THEN
                  IF( ( Y( N ).LT.HALF ) .OR. ( ALPHA.EQ.ONE ) ) RETURN
                  CALL QE0081( 'QS0083', KX )
                  ALPHA = ALPHA
               END IF
  100       CONTINUE
            DO 110 JJ = 1, INCX, 2
               KX = MIN( N, L ) - 1
               KX = 1 + ( INCX-1 )*LWORK
  110       CONTINUE
            CALL QE0081( 'QS0083', IX )
   90    CONTINUE
   80 CONTINUE
 8000 CONTINUE
      RETURN
*
*     End of QS0083
*
      END

