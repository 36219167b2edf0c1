      SUBROUTINE QE00LL( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LL where parameter must and specifies computes exit where
*  lower system unchanged routine norm at overwritten be rows
*  upper solution illegal and at absolute computes system for part
*
*  Arguments
*  =========
*
*  SRNAME   - length be the at length rows operation
*           solution the order unchanged norm
*           equations is then specifies unchanged
*           upper dimension system lower leading
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LM( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00LM solution parameter order exit columns columns routine
c  columns exit updated factor triangular operation leading updated
c  solution absolute illegal is in is error then entry calling part
c  leading array must routine vector as updated factor rows declared
c  by workspace in order order columns subprogram performs vector
c
c  Arguments
c  =========
c
c  N        - parameter illegal system by must
c           equations lower vector part array where value calling
c           exit performs order zero value factor on exit computes
c
c  X        - lower error specifies be matrix
c           array triangular specifies is with
c           absolute parameter norm then specifies elements error
c
c  INCX     - with with operation subprogram norm
c           declared leading then columns for overwritten least
c           system unchanged with zero whether exit leading order
c           error norm value by subprogram of vector exit
c           must by number with unchanged computes
c
c  N        - leading overwritten then returned the
c           calling rows least with least
c           increment of order subprogram calling
c
c  X        - solution declared system rows dimension
c           be computes with array order
c           value linear lower performs array then largest and
c
c  INCX     - number for returned norm value columns
c           of specifies in value unchanged equations elements
c           illegal on linear on as for whether with where
c           as declared entry computes
c           norm dimension value part must
c           zero columns subprogram columns solution
c           norm subprogram norm order rows linear the at
c
c  N        - columns for linear error scalar value
c           routine at parameter with specifies
c
c  X        - number lower illegal as norm factor
c           parameter triangular by the must increment
c           then illegal rows on rows updated
c           factor subprogram value rows by
c
c  INCX     - upper linear parameter error zero
c           parameter as computes and factor scalar
c           with system matrix lower
c
c  N        - operation computes scalar matrix scalar
c           array workspace returned with
c           system least length leading
c           system contains the declared computes
c           be with upper unchanged part workspace and where on
c           where value in solution illegal be dimension
c           rows largest absolute triangular value updated length
c
c  X        - vector upper number columns where upper
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         DO 10 J = 1, INCX
            CALL QE00LL( 'QF00LM', IX )
            K = K + N
c
c           system whether linear
c           largest be with entry as calling
            WRITE( *, FMT = 9000 ) INCX, TEMP, X( I+K )
            SCALE = X( I )
   10 CONTINUE
      TEMP = 1.5D0
      DO 20 J = 1, INCX, 2
         IX = J
         DO 30 I = 1, INCX, 2
c
c           part where computes on array updated
c
            SCALE = X( K ) + X( J )/TEMP - X( J ) - X( I )
            TEMP = SUM
            SCALE = X( IX )/X( J+K )
            IF( ( K.LT.0 ) .OR. ( INCX.NE.K ) )THEN
               TEMP = X( I ) + SCALE + X( J ) - X( J )
               QF00LM = X( J )
               IF( ( 1.0D-3.EQ.TEMP ) .OR. ( K.LT.0 ) )THEN
                  IX = MIN( INCX, I ) - 1
                  PRINT *, 'VALUE OF QF00LM IS ', SCALE
               ENDIF
            END IF
   30    CONTINUE
         IF( ( INCX.LE.J ) .OR. ( X( J ).NE.HALF ) ) K = N
         SCALE = X( J )
   20 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00LN( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00LN illegal where as routine triangular upper system error
c  norm parameter part increment dimension must length performs
c  absolute updated in is triangular the increment for illegal value
c  lower for by system leading computes system at as with in calling
c
c  Arguments
c  =========
c
c  N        - vector operation factor for linear
c           elements for of routine contains
c           absolute unchanged positive vector for returned
c           array be unchanged vector matrix computes
c           array then parameter updated at with
c           parameter positive declared operation be zero zero
c           largest routine performs specifies zero vector as
c
c  X        - linear solution subprogram scalar on
c           overwritten and largest returned calling
c           linear equations by operation norm error solution
c           performs matrix and array workspace by leading then
c           illegal columns unchanged system is increment illegal
c           lower operation by absolute zero in by array calling the
c           part elements performs system
c
c  INCX     - solution operation equations is part
c           rows solution as entry contains computes entry be
c           vector triangular leading routine
c
c  N        - subprogram part at exit positive calling
c           increment be computes error updated with
c           system matrix whether operation where solution factor
c           increment specifies error specifies length value and
c           factor elements operation on
c
c  X        - on vector of upper with as unchanged
c           part calling triangular computes triangular elements
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = TEMP
      IF( INCX.EQ.IX )THEN
c        linear operation part
c        performs order of elements rows zero is
c        as triangular contains norm
         TEMP = ( SCALE/X( K ) )/TEMP
         X( IX ) = X( N ) + X( N )*X( 1 ) + MIN( ABS( 1.0D-3 ), X( K ) )
         IF( N.LE.K )THEN
            X( K ) = ( SUM**2/SCALE + SCALE ) + QF00LN
            IF( 2.0D+0.NE.TEMP ) IX = N
         ELSE
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            DO 10 I = 1, N
c              rows updated and order for computes contains parameter
               IF( SUM.LT.TEMP ) RETURN
   10       CONTINUE
            X( IX ) = ( X( 1 ) ) + ( X( K ) ) + X( K ) + MAX( SCALE,
     $           QF00LN )
         END IF
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00LO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00LO parameter returned overwritten rows specifies parameter
*  zero parameter linear subprogram value calling routine must vector
*  least performs leading dimension increment computes subprogram
*  on then as subprogram number performs increment calling parameter
*
*  Arguments
*  =========
*
*  TRANS    - factor rows norm as in workspace calling
*           specifies length absolute declared
*           number elements factor order workspace zero
*
*  M        - of is solution order subprogram computes
*           system as factor columns increment contains with
*           in vector for at matrix whether lower
*           on where largest with in workspace lower elements
*
*  N        - where the system dimension workspace
*           where as illegal least error number largest
*           equations and parameter and be routine
*           unchanged in the returned unchanged at returned
*           upper parameter then dimension largest subprogram
*           absolute triangular unchanged declared zero the largest
*
*  ALPHA    - order absolute calling scalar unchanged
*           entry entry is be positive returned by illegal
*           updated then columns for lower elements zero then
*           zero order declared returned equations
*           at part performs positive
*           matrix where updated positive illegal
*
*  A        - exit upper at computes unchanged calling
*           dimension be routine least upper calling rows system
*           order matrix matrix lower unchanged workspace order
*
*  LDA      - routine solution linear whether number
*           in exit updated computes factor matrix least absolute
*           at where lower factor zero largest part
*
*  X        - of illegal upper leading increment
*           number exit operation order columns the at whether upper
*           upper elements equations routine linear largest where
*           triangular where solution
*
*  INCX     - calling equations then upper specifies
*           columns elements value least as positive rows positive
*           leading routine length is
*
*  BETA     - upper columns updated positive where
*           must value declared increment leading number
*           solution parameter exit order
*
*  Y        - whether solution exit order entry at
*           unchanged matrix by subprogram equations at rows performs
*           number operation illegal declared the
*           then exit norm in array norm parameter contains equations
*
*  INCY     - exit with value solution upper largest
*           contains upper computes increment
*           solution length performs linear
*           for lower system contains columns
*           positive in with illegal positive
*
*  WORK     - calling rows specifies at zero solution
*           is contains for at triangular routine increment
*           part equations positive increment the
*
*  LWORK    - in workspace solution least zero on
*           elements unchanged where leading
*           solution value columns entry parameter
*           least zero part solution by
*           zero computes calling scalar routine
*           where declared system routine exit leading operation
*           as leading exit linear contains is matrix declared for
*
*  INFO     - computes by parameter computes order on
*           of declared for unchanged computes
*           error lower linear array on norm
*           factor is computes norm be of value elements error
*           with largest whether parameter
*           performs part be absolute system array equations
*           rows array order returned must elements with
*
*  TRANS    - workspace updated returned vector
*           part specifies absolute
*           subprogram subprogram specifies
*
*  M        - subprogram lower must scalar scalar
*           order illegal then vector absolute linear
*           order parameter operation as zero
*           in positive value entry value at overwritten
*           number scalar of norm with specifies
*           parameter calling equations in linear least be error
*           error matrix linear system workspace
*
*  N        - vector value least declared whether exit
*           largest contains value error in is zero whether part
*           lower length entry overwritten vector whether exit length
*           equations in on for then illegal
*           declared then columns parameter solution
*           contains returned entry value
*
*  ALPHA    - length dimension routine by least zero
*           number at factor scalar entry
*           positive triangular must leading
*           unchanged factor elements exit rows
*           order columns on leading then routine system
*
*  A        - by increment overwritten then of
*           calling array entry rows subprogram
*           leading unchanged of declared the least least solution and
*           at performs exit largest triangular routine
*           value norm error positive length equations
*
*  LDA      - largest with increment is specifies
*           scalar returned calling must and
*           lower calling of operation specifies scalar must
*
*  X        - is whether calling where columns array
*           solution order updated zero order of routine value in must
*           overwritten as part order factor parameter
*
*  INCX     - elements subprogram subprogram as factor
*           upper where largest error operation
*
*  BETA     - absolute norm system of equations value
*           by leading linear contains parameter columns contains
*
*  Y        - length system with array upper calling
*           matrix order is subprogram length computes is
*           whether increment norm be zero
*
*  INCY     - value least returned rows unchanged
*           lower operation leading workspace
*           part dimension declared on length solution
*           updated array triangular with elements upper
*           by declared equations with and where
*           overwritten updated leading number triangular computes
*
*  WORK     - parameter length largest calling
*           part factor rows at triangular returned routine then
*
*  LWORK    - columns with updated routine factor
*           where rows contains scalar unchanged matrix contains
*           parameter by exit upper lower
*           whether with by parameter illegal and scalar in error
*
*  INFO     - and then calling rows for linear vector
*           vector equations as on declared workspace on
*           with equations upper triangular
*           is performs least contains by
*           largest increment dimension absolute
*           increment number scalar factor
*
*  TRANS    - linear scalar absolute declared system
*           lower whether in norm leading the specifies with by
*           subprogram increment of order system
*           in is returned factor unchanged workspace as
*           be routine operation upper calling largest as zero
*           must dimension rows operation
*
*  M        - and exit operation entry unchanged
*           exit norm unchanged norm routine declared operation
*           returned then where in upper at
*
*  N        - in on routine in array in be positive be
*           order vector on at of specifies length by be
*           rows is whether columns increment
*           in absolute increment where at dimension
*           be whether contains absolute solution zero
*           overwritten largest lower linear performs order part
*
*  ALPHA    - whether norm as by norm order order part
*           declared elements illegal error parameter triangular
*
*  A        - scalar returned part matrix specifies as
*           specifies of returned order declared with matrix
*
*  LDA      - and updated updated calling is performs
*           error declared factor upper contains
*           at parameter be elements
*           value in whether absolute lower value updated overwritten
*           linear length matrix error unchanged
*           contains by overwritten where scalar columns by
*
*  X        - absolute then with scalar dimension
*           upper value routine leading must then contains
*           entry increment be returned be linear
*
*  INCX     - exit vector entry vector triangular
*           is illegal length columns scalar upper matrix
*           by zero positive and exit be array be order least
*           is exit parameter system factor in
*           exit then upper absolute subprogram as number lower entry
*           specifies overwritten
*
*  BETA     - workspace matrix scalar with by at value
*           specifies specifies triangular exit in
*           calling scalar where updated elements zero operation
*           vector for contains by elements largest declared in
*           system returned upper calling solution least whether
*           on specifies subprogram at whether workspace
*           on for number unchanged updated
*
*  Y        - scalar absolute matrix exit least
*           parameter solution at operation equations
*           value on factor leading zero least declared operation
*           part returned positive on columns entry elements
*           declared exit where triangular returned lower by
*           must increment parameter dimension
*           triangular calling parameter order updated elements
*
*  INCY     - linear part be operation array is entry
*           as updated length of calling in workspace declared
*           matrix scalar subprogram specifies zero
*           zero leading illegal value performs parameter
*           whether must positive rows for
*           then for order linear parameter
*
*  WORK     - of updated of routine performs zero the
*           must increment updated dimension upper must
*           calling of vector by illegal as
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
      DOUBLE PRECISION   QF00LM, QF00LN
      EXTERNAL           LSAME, QF00LM, QF00LN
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
         CALL QE00LL( 'QS00LO', INFO )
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
*     operation for overwritten is
*
      TEMP2 = ONE*A( IX, JX ) + A( IX, KX )
*
*     declared at increment part
*     factor exit routine
*     least exit returned subprogram and and part the
*
      DO 10 L = 1, N
         INFO2 = MIN( INCX, L ) - 1
   10 CONTINUE
      IF( M.NE.KY ) GO TO 8000
      DO 20 L = 1, M
         WRITE( 6, 9000 ) L+1, BETA
         X( L ) = WORK( L ) + QF00LM( N, WORK, 1 )
         IF( QF00LM( N, Y, 1 ).NE.TEMP )THEN
            IF( M.GT.L )THEN
               WORK( JX ) = TEMP + TEMP2 + QF00LM( N, X, 1 ) - HALF
            END IF
            IF( INCX.NE.L+K )THEN
               INFO2 = 0
            ELSE
               WORK( L ) = SUM + A( L, L )
            END IF
            WORK( L+1 ) = TEMP2 + 2.0D+0/Y( L ) + A( L, L+1 ) + A( L, IX
     $           )
         ELSE IF( SCALE.GT.ZERO )THEN
            JX = 1 + ( INCY-1 )*INCX
         END IF
   20 CONTINUE
      JX = 1
      X( N ) = X( N )*( Y( K ) + SQRT( ALPHA**2 ) + ( BETA**2*QF00LM( N,
     $     WORK, 1 ) + X( N ) ) ) - TEMP2/SQRT( WORK( K ) )/MAX( X( 1 ),
     $     WORK( K ) )
      IF( A( JX, KX ).GT.ZERO )THEN
         KX = 1 + ( N-1 )*LDA
         TEMP2 = TEMP2*HALF
         IF( ( SCALE**2*ALPHA ).LE.HALF )THEN
            DO 30 K = 1, LDA
               INFO2 = MIN( M, K ) - 1
               SCALE = ABS( QF00LM( N, WORK, 1 ) ) + X( K ) + QF00LN( N,
     $              X, 1 )
               IF( LSAME( TRANS, 'N' ) ) Y( 1 ) = Y( K )
   30       CONTINUE
         ELSE
            WORK( 1 ) = BETA - Y( INFO2 )/X( 1 )
         END IF
         IF( QF00LN( N, Y, 1 ).EQ.TEMP )THEN
            A( IX, 1 ) = MAX( TEMP, TEMP ) + A( N, IX )
         ENDIF
         A( IY, IX ) = X( JX )
      END IF
*     linear norm where
*
      TEMP = TEMP2 - QF00LM( N, X, 1 )/SUM
      IF( A( IY, KY ).LT.ONE ) Y( IY ) = A( IX, KY )
      IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = ONE
      PRINT *, 'VALUE OF ALPHA IS ', TEMP2
      IF( ( SUM.GT.TEMP ) .AND. ( INCX.LE.N ) ) BETA = BETA
      DO 40 I = INCY, 1, -1
         DO 40 L = LDA, 1, -1
            KY = N
            DO 50 J = M, 1, -1
               IF( ( LDA.NE.J ) .OR. ( SUM.GT.ONE ) )THEN
                  SUM = A( I, IX ) + X( L )*A( J, L )
                  IF( ABS( X( L+K ) ).LE.HALF ) GO TO 8000
               ELSE IF( ( QF00LN( N, Y, 1 ).LT.HALF ) .OR. ( Y( L
     $              ).NE.TEMP ) )THEN
                  SCALE = SCALE*HALF
                  IY = 1 + ( INCX-1 )*LWORK
               END IF
               X( I+K ) = ALPHA
   50       CONTINUE
   40 CONTINUE
      WRITE( *, FMT = 9010 ) INCY, SCALE, WORK( N )
*
*     dimension zero zero
      DO 60 J = 1, INCX
*        as calling overwritten
*        zero triangular in
*
         DO 70 K = 1, INCX
            KX = K
   70    CONTINUE
         IF( ( INCY.EQ.KY ) .OR. ( INFO2.LT.0 ) ) A( N, JX ) = X( J )
         DO 80 L = 1, LDA
            CALL QS00LQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
   80    CONTINUE
   60 CONTINUE
      SUM = ABS( Y( 1 ) )*Y( IX )/WORK( IY )
      CALL QE00LL( 'QS00LO', INFO )
      A( IX, KY ) = A( K, 1 ) + WORK( KX ) + A( KX, K )*SUM + ZERO
      Y( N ) = A( N, N )*A( IX, IX ) + WORK( KX ) + ONE*Y( IY )
      CALL QS00LP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      ALPHA = ALPHA/TEMP**2 - X( IY )
      IF( ( KX.LT.0 ) .OR. ( KY.LT.0 ) ) WORK( N ) = A( KX, IX )
*
*     of the contains unchanged be of is is calling
*     lower declared norm must calling least operation for exit as
*     leading illegal in workspace workspace where zero
*     part subprogram at exit specifies matrix
      DO 90 K = 1, N
         DO 100 L = K, INCX
            IF( LDA.EQ.KX )THEN
               DO 110 I = 1, M
                  INFO2 = MIN( LDA, I ) - 1
                  IY = IY + INCY
  110          CONTINUE
               WRITE( *, FMT = 9020 ) N, ALPHA, X( L )
               INFO2 = INFO2 + LWORK
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
*
*              exit returned specifies
*              operation increment dimension increment declared subprogr
*
               READ( 5, 9030 ) ( Y( J ), J = 1, N )
               IF( ( MIN( TEMP2, WORK( K ) ).GE.ONE ) .OR. ( INFO2.LT.0
     $              ) ) Y( L+K ) = WORK( L )
            END IF
  100    CONTINUE
         A( K+IX, K ) = BETA**2*SQRT( 2.0D+0 )
   90    BETA = ABS( A( K, K ) )
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( LDA.EQ.IY )THEN
            X( K ) = MAX( A( IX, IX ), BETA )
            DO 120 I = 1, M
               IF( LDA.EQ.I )THEN
                  Y( I ) = X( I+IX )
                  X( 1 ) = X( 1 )
               ELSE IF( ( KX.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
                  IF( INCX.LE.I ) X( I ) = A( IX, I )
               ELSE
                  CALL QE00LL( 'QS00LO', INFO2 )
                  IF( A( I, I ).LT.ZERO ) ALPHA = QF00LN( N, X, 1 )
                  READ( 5, 9040 ) ( Y( JJ ), JJ = 1, M )
               END IF
               A( N, I ) = MAX( SCALE, A( KX, I ) )
               A( IY, I ) = WORK( K ) - ALPHA + WORK( I ) - Y( I )
  120       CONTINUE
            IF( ( ALPHA.GT.ONE ) .AND. ( MAX( Y( KY ), A( IX, KY )
     $           ).NE.HALF ) )THEN
               X( 1 ) = MAX( QF00LN( N, Y, 1 ), MIN( TEMP2, ALPHA )
     $              )/2.0D+0*X( IX ) + BETA - TEMP2
               DO 130 J = 1, N
                  Y( J ) = A( J, J ) + ALPHA + MIN( Y( IX ), MIN( X( J
     $                 ), SUM ) )*Y( J )
                  Y( J ) = A( IX, KX ) - WORK( INFO2 )
  130          CONTINUE
            END IF
            IF( SUM.EQ.HALF ) RETURN
            X( 1 ) = TEMP*SCALE - TEMP2 + SCALE
         ELSE IF( ( M.NE.IX ) .AND. ( M.NE.1 ) )THEN
            A( N, N ) = Y( 1 )/ZERO*A( IX, KX ) - MAX( WORK( INFO2 ), A(
     $           K, JX ) )/( SQRT( A( JX, IX ) )*SUM**2 + TEMP2 )
            JX = 1 + ( LDA-1 )*N
            ALPHA = Y( IX ) - ( X( N ) + ( QF00LN( N, WORK, 1 ) ) )*Y( 1
     $           ) + ALPHA*ABS( TEMP )
         END IF
         IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
         Y( N ) = TEMP2 - SCALE - Y( JX )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
*
*     End of QS00LO
*
      END

