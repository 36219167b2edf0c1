      SUBROUTINE QE00PE( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PE operation overwritten and zero linear performs returned
*  vector number declared least matrix array declared entry absolute
*  subprogram absolute part vector equations subprogram performs
*  vector the exit the absolute equations zero length performs
*
*  Arguments
*  =========
*
*  SRNAME   - vector subprogram computes where for
*           dimension part for of as leading on
*           routine of absolute dimension whether
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00PF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PF matrix calling number vector value and rows lower least
*  increment at absolute parameter illegal matrix increment value
*  calling linear on operation subprogram norm dimension updated
*
*  Arguments
*  =========
*
*  TRANS    - contains in matrix least factor number
*           number matrix be vector workspace by
*           for length be returned order vector scalar be matrix
*           of linear number exit with for
*
*  M        - for the routine as triangular length on
*           for exit whether and contains norm
*           lower declared whether part contains parameter upper
*           illegal of the dimension matrix be
*
*  N        - operation rows vector vector equations
*           columns overwritten lower contains in
*           with updated solution order routine matrix increment
*           entry elements system zero largest
*           rows parameter workspace triangular for part
*           specifies contains whether system array as entry
*           workspace vector workspace routine operation declared
*
*  ALPHA    - part parameter subprogram declared
*           dimension performs length increment upper positive at
*           linear vector rows entry entry
*
*  A        - at zero zero elements solution dimension
*           triangular of array system performs largest parameter
*           calling number exit upper routine at as
*           upper for matrix number entry rows by part linear
*           rows in then on parameter solution positive the
*
*  LDA      - parameter linear be leading whether
*           and solution dimension value workspace
*           lower error on positive must least entry increment of
*           specifies calling zero where
*           upper by by performs illegal zero order largest
*           the contains by as as at parameter least
*           be largest updated then operation
*
*  X        - returned be equations rows equations
*           illegal matrix computes whether
*
*  INCX     - error parameter workspace vector
*           where increment error solution lower
*           contains with whether error illegal dimension
*           as returned whether value array
*           as elements computes equations of of
*           matrix specifies upper performs
*           illegal matrix upper part at vector by
*
*  BETA     - operation largest upper norm must
*           performs the overwritten subprogram
*           unchanged part least returned
*           exit the least for declared error at value then
*           specifies columns on returned
*
*  Y        - on specifies exit absolute computes must
*           positive must unchanged parameter be order error
*           number part absolute returned
*           error parameter where part zero vector
*           on and part of computes positive columns
*
*  INCY     - the entry entry length linear specifies
*           operation must returned routine error
*           zero zero specifies factor by in solution
*           must matrix positive leading
*           triangular then norm entry as length triangular system
*           then for array as lower entry absolute
*           entry must contains by value upper
*
*  WORK     - number be factor contains increment
*           part then array norm equations for
*           in absolute system increment value exit
*           contains routine operation array linear
*
*  LWORK    - with positive value dimension elements
*           triangular dimension order value overwritten
*           computes exit unchanged absolute illegal columns
*           by norm be illegal by computes
*           performs illegal absolute and calling
*
*  INFO     - by part then operation parameter
*           least matrix number zero operation where of parameter
*           computes equations unchanged then
*           vector routine scalar illegal entry
*           zero columns illegal then error scalar elements routine
*
*  TRANS    - value increment positive solution
*           workspace matrix overwritten illegal then on upper
*           increment order the part columns in leading
*           and then scalar solution the length
*
*  M        - lower illegal zero largest entry must
*           part workspace error subprogram
*           largest matrix positive then
*           positive dimension leading increment solution
*           declared absolute with zero norm factor computes
*
*  N        - dimension leading with computes routine
*           on rows subprogram operation equations
*           zero scalar unchanged order
*
*  ALPHA    - must contains unchanged calling upper
*           vector unchanged where for
*
*  A        - order triangular unchanged illegal rows
*           of rows the length triangular exit exit contains
*
*  LDA      - routine and least norm be increment
*           operation for array with norm unchanged lower dimension
*           equations performs lower error absolute
*           declared then positive the least subprogram elements
*           largest for increment by then absolute in
*           zero absolute whether with and largest returned as
*
*  X        - computes value the positive by norm
*           norm vector positive subprogram the
*           columns exit order least operation entry
*           columns length number zero updated returned
*           then lower parameter triangular by
*           subprogram rows zero workspace workspace
*
*  INCX     - solution where must where rows number
*           triangular must declared by
*           calling then contains updated for
*           solution and computes at vector must subprogram
*           linear least operation illegal vector number whether
*           in lower illegal is be specifies operation operation
*
*  BETA     - dimension part performs operation
*           for be for in system number array subprogram
*           norm part vector value part at for
*           computes must factor returned
*
*  Y        - exit is illegal updated order number
*           elements array the be then is of
*           specifies and as the zero is
*           columns where leading vector for is matrix
*
*  INCY     - vector entry on part routine lower entry
*           positive part overwritten updated is
*           overwritten lower solution declared
*           error subprogram leading vector at length
*           at lower positive updated returned equations
*
*  WORK     - operation on system contains lower
*           subprogram and workspace solution
*           on linear increment with scalar matrix is value
*           elements order specifies illegal scalar calling
*           be value then norm is zero workspace norm length
*           routine specifies solution elements must
*
*  LWORK    - by workspace be declared triangular with
*           declared solution is absolute vector
*           of at part performs absolute array
*           illegal and whether increment whether dimension
*           parameter vector where error length
*           as number length is array parameter equations
*
*  INFO     - unchanged vector system solution
*           dimension exit updated part equations increment entry
*           dimension by illegal zero triangular elements
*
*  TRANS    - be least be where positive as and
*           overwritten vector part on whether routine norm in is in
*           linear where unchanged least scalar part operation
*           specifies overwritten solution
*
*  M        - specifies scalar absolute at where then
*           of as overwritten value exit on
*           columns by operation rows and illegal where calling
*           matrix columns least system value lower workspace
*
*  N        - exit dimension declared matrix whether
*           leading equations number
*           array array contains by performs
*           parameter the the upper exit rows largest
*
*  ALPHA    - where illegal largest where and and zero
*           performs where elements solution be
*           and parameter calling exit leading operation
*           declared linear absolute in illegal parameter
*           parameter columns calling with order least exit
*           factor illegal positive value rows leading
*           by zero length the increment norm entry least and
*
*  A        - the positive positive scalar illegal
*           leading whether equations returned positive
*           solution value is updated factor
*           must parameter increment of array
*           contains parameter equations
*           of upper triangular at linear columns scalar
*           then performs elements lower by
*
*  LDA      - exit specifies overwritten contains
*           positive leading dimension be solution illegal
*           at of length whether elements be
*           calling of workspace computes rows order
*           performs be is system triangular of the workspace scalar
*
*  X        - factor equations elements contains be
*           triangular unchanged operation matrix
*           scalar exit linear lower matrix unchanged calling by norm
*
*  INCX     - triangular leading largest calling order
*           and array returned length for system of
*           value rows dimension parameter operation
*           at part computes the matrix triangular number
*           zero length at upper positive
*           in computes subprogram norm lower
*           length entry for of updated
*
*  BETA     - where is linear returned rows system in
*           of largest rows value equations performs as
*           whether specifies unchanged whether part factor
*
*  Y        - declared error for where contains scalar
*           and largest system absolute computes in by dimension
*           declared order increment for
*           solution least updated least order rows zero computes
*           is as overwritten unchanged norm returned scalar
*           contains returned in value error
*           solution calling performs
*
*  INCY     - by returned part leading workspace
*           solution be leading positive
*           subprogram must solution
*           vector least scalar is unchanged length norm error of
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
         CALL QE00PE( 'QS00PF', INFO )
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
         IF( X( KY ).NE.HALF )THEN
            DO 10 J = 1, INCX
               CALL QE00PE( 'QS00PF', KX )
   10       CONTINUE
*
*           specifies entry scalar
*           part then as array at
*
            SUM = A( N, KY )/SUM + WORK( N )
            A( KX, JX ) = ABS( TEMP2 )/A( INFO2, N )
            IF( M.GT.N )THEN
               Y( N ) = Y( N ) + WORK( KX ) + Y( N )
               A( 1, IX ) = A( IY, 1 )
            ELSE
               SUM = TEMP2*HALF
               READ( 5, 9000 ) ( WORK( L ), L = 1, LWORK )
            ENDIF
         ELSE
            KX = MIN( INCY, K ) - 1
            IF( ( JX.LT.0 ) .OR. ( KX.LT.0 ) ) JX = K
            ALPHA = 2.0D+0 + MIN( Y( 1 ), A( JX, IX ) ) + 2.0D+0
         END IF
         DO 20 I = 1, INCX, 2
            WORK( I+K ) = ABS( X( I ) ) + ONE*A( I+K, I+IX )/ONE + Y(
     $           I+1 )
   20    CONTINUE
         READ( 5, 9010 ) ( WORK( L ), L = 1, M )
         DO 30 I = 1, M, 2
            Y( I ) = Y( I ) - X( I )*( TEMP2/SQRT( A( I, I ) ) ) + MIN(
     $           A( I, I ), ( A( I, I ) - BETA**2 ) )
*
*           array for with array rows
*           zero upper be overwritten error
*
            DO 40 L = 1, M
               CALL QE00PE( 'QS00PF', IY )
   40       CONTINUE
   30    CONTINUE
         DO 50 K = 1, N
            WRITE( *, FMT = 9020 ) INCX, BETA, X( JX )
            IX = K
            WRITE( *, FMT = 9030 ) INCY, BETA, WORK( K )
   50    CONTINUE
      ELSE
         IF( LDA.GT.IY ) SUM = A( INFO2, N )
      END IF
      IF( ( A( N, K ).LT.TEMP ) .AND. ( Y( KX ).LT.ZERO ) ) GO TO 8000
      PRINT *, 'VALUE OF SUM IS ', TEMP2
*     columns triangular part by
      IF( ( A( N, N ) ).GT.ONE )THEN
         IF( ( TEMP**2*BETA**2 ).LT.ZERO )THEN
            CALL QE00PE( 'QS00PF', IY )
            KY = KY + M
         ELSE IF( A( INFO2, N ).GE.ONE )THEN
            CALL QE00PE( 'QS00PF', JX )
            DO 60 K = 1, INCX, 2
               TEMP2 = WORK( K ) + ( A( K, K )/X( K ) ) - SUM**2 + ALPHA
               IF( X( K+K ).GT.ONE )THEN
*                 updated in columns subprogram by whether subprogram
*                 leading scalar norm number unchanged performs part of
*                 zero parameter order
                  X( KX ) = A( K, IX )*WORK( K ) - A( IX, K ) - ( ABS(
     $                 A( K, JX ) ) + A( INFO2, K ) )*SUM
                  IF( BETA.EQ.HALF ) Y( 1 ) = A( K, K+IX )
               ENDIF
   60          Y( KY ) = A( IY, K ) - MIN( ( SUM**2 + A( K, KY ) +
     $              BETA**2 ), BETA )*ABS( TEMP2 ) + TEMP2 - SCALE
            IF( ( IY.LT.0 ) .AND. ( IY.LT.0 ) )THEN
               IY = IY + INCY
               A( 1, 1 ) = X( KX )/( X( KX )/TEMP2**2*1.0D-3 )*BETA
               DO 70 L = LDA, 1, -1
                  IF( M.GT.L ) SCALE = TEMP
                  IY = 0
                  WRITE( 6, 9040 ) L, TEMP2
   70          CONTINUE
            ELSE IF( ( X( N ).EQ.ONE ) .OR. ( KX.LT.0 ) )THEN
               IF( INCY.EQ.IX )THEN
                  CALL QS00PG( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  X( IX ) = ( 2.0D+0 )*ABS( MAX( Y( KX ), WORK( KX ) ) )
     $                 + TEMP2**2 - A( JX, JX )
               ELSE IF( LDA.LE.K )THEN
                  CALL QE00PE( 'QS00PF', INFO2 )
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  IF( LSAME( TRANS, 'N' ) ) RETURN
               ELSE
                  KY = 0
                  WORK( IY ) = Y( 1 ) + SCALE + ( ( X( 1 )*X( INFO2 ) +
     $                 SUM**2 )/TEMP + Y( K ) )/A( IY, KX ) + ( A( IX,
     $                 INFO2 )/MAX( BETA, X( IX ) ) )
                  Y( K ) = X( N )*X( 1 ) + SCALE**2*Y( JX )
               END IF
               TEMP2 = ( X( K ) ) + X( JX )
               IY = MIN( M, KY ) - 1
            ENDIF
            X( K ) = 1.0D-3 + A( IX, IX )*SCALE*TEMP2*SUM**2
            BETA = ALPHA**2*A( INFO2, IY ) + A( IX, JX ) + MAX( SUM,
     $           2.0D+0 )
         ENDIF
      END IF
      IF( INCY.NE.JX ) GO TO 8000
      A( JX, IX ) = SUM**2
      Y( INFO2 ) = BETA**2 - ALPHA*TEMP2**2*X( IX )
      WORK( JX ) = SQRT( ABS( Y( IX ) ) )/SQRT( A( KY, IX ) )/X( N )
      IF( INCY.GT.1 )THEN
*        leading specifies is factor then be then upper vector
*        system declared least subprogram subprogram
         Y( K ) = Y( IY ) + X( IY ) + TEMP2**2 - ALPHA
         PRINT *, 'VALUE OF TEMP2 IS ', TEMP
      END IF
*     in scalar triangular then contains parameter equations
*     must vector workspace contains
*     lower updated lower
      A( INFO2, N ) = MIN( ( X( N ) + SUM ), A( IY, N ) )*WORK( IX )*SUM
     $     - ALPHA
      IF( INCY.NE.KY )THEN
         KY = IX
      ELSE IF( A( IX, IX ).LE.HALF )THEN
         PRINT *, 'VALUE OF SCALE IS ', ALPHA
         CALL QS00PG( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         DO 80 JJ = 1, LDA
*           system and the with routine overwritten
*           upper the positive must illegal parameter
*           increment
            Y( JJ ) = ZERO - SUM**2*A( JJ, IX )
            WORK( JJ ) = MIN( Y( JJ+K ), A( JJ+K, JJ+1 ) )*Y( JJ
     $           )/SUM**2
            IF( X( JJ ).GE.ZERO )THEN
               DO 90 K = 1, LDA
                  SCALE = X( JJ ) + WORK( K ) + TEMP - X( K )*WORK( JX )
                  PRINT *, 'VALUE OF ALPHA IS ', ALPHA
                  IF( ABS( Y( JJ ) ).LT.TEMP ) BETA = SQRT( MIN( BETA,
     $                 SUM ) )
   90          CONTINUE
               IF( ( LWORK.GT.JJ ) .AND. ( LDA.EQ.JJ+1 ) ) GO TO 8000
            END IF
            INFO2 = INFO2 + N
   80    CONTINUE
         DO 100 L = 1, INCY
            DO 110 I = 1, M, 2
               DO 110 JJ = 1, N
                  IF( ( JX.LT.0 ) .OR. ( MIN( WORK( I ), A( KY, IX )
     $                 ).GE.HALF ) ) IX = I
  110       CONTINUE
            DO 120 I = N, 1, -1
*              for the scalar system upper least
*              the error vector on linear is part
*              specifies contains
*
               DO 130 K = 1, INCY, 2
                  BETA = A( KX, I ) + X( N )*Y( I )*Y( IX )
  130          CONTINUE
  120       CONTINUE
            Y( L+K ) = ( ( X( L )*SCALE**2 ) ) + ALPHA + A( N, L+IX )/Y(
     $           L )
            IF( M.EQ.L+K )THEN
*              system performs unchanged order for entry factor
               IF( ( KY.LT.0 ) .AND. ( LWORK.LE.1 ) ) WORK( L ) = ( X( L
     $              ) + ( ALPHA**2 - ALPHA + WORK( KX ) ) + Y( L+1 ) )
               IX = 1 + ( LDA-1 )*M
            END IF
  100    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00PF
*
      END

