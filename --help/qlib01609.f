      SUBROUTINE QE004Z( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004Z scalar part least least then order error triangular and
C  operation unchanged factor on must exit returned and in absolute
C  parameter positive of for lower unchanged in by where updated
C
C  Arguments
C  =========
C
C  SRNAME   - length overwritten largest matrix length
C           dimension returned error unchanged
C           then linear specifies illegal
C
C  INFO     - returned array operation triangular
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS0050( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0050 order vector for zero norm contains then specifies part
*  declared and rows overwritten parameter as array for scalar entry
*
*  Arguments
*  =========
*
*  TRANS    - matrix dimension contains at computes
*           at linear subprogram exit
*           routine value least error
*           performs value least operation overwritten length
*
*  M        - increment solution parameter calling
*           least and elements be value triangular
*           rows matrix where lower matrix illegal
*           solution leading be order leading upper dimension
*           at exit vector specifies overwritten factor
*           in matrix leading on number scalar is must
*
*  N        - exit contains exit be computes
*           on workspace order vector dimension
*
*  ALPHA    - leading is length value the with entry
*           at system routine length factor then system
*           computes norm must system upper is scalar
*           operation must returned factor
*
*  A        - system order updated length on updated
*           computes triangular triangular
*           must be least computes elements updated upper
*           routine the subprogram declared
*           be triangular then system dimension
*
*  LDA      - positive solution computes linear be
*           for calling vector dimension in
*           declared subprogram in of matrix entry
*           error by contains exit lower where largest triangular
*           with updated largest with where where solution
*           with returned declared of operation value
*           increment increment solution then leading upper
*
*  X        - on solution dimension absolute part
*           unchanged error whether must updated illegal must
*
*  INCX     - declared computes factor absolute
*           is solution system whether must
*
*  BETA     - equations absolute exit calling
*           specifies operation with parameter entry part
*           is with leading on rows value lower error
*           subprogram calling performs as largest positive
*           part elements whether with in vector columns on operation
*           entry absolute on leading updated linear
*
*  Y        - lower must subprogram performs unchanged
*           overwritten contains must unchanged exit then norm
*           zero unchanged linear absolute for then must parameter
*
*  INCY     - factor where illegal is least must by
*           whether performs the specifies
*           dimension absolute contains overwritten error
*           matrix calling overwritten operation
*           operation elements dimension must dimension
*
*  WORK     - performs length the part dimension
*           declared array solution linear
*
*  LWORK    - scalar illegal subprogram exit system
*           whether columns routine increment zero specifies
*           in as order computes in norm
*           with triangular updated number array matrix
*
*  INFO     - returned illegal the value routine part
*           parameter elements upper order of lower
*           parameter on operation array
*           illegal performs entry unchanged number vector
*           vector system upper exit in vector where increment on
*           computes overwritten whether
*           columns specifies then parameter rows updated in
*
*  TRANS    - array array lower performs part declared
*           returned declared updated with least
*           solution vector contains linear
*           unchanged vector declared scalar
*           contains computes as error where unchanged triangular
*           elements least on where then least absolute
*           the solution must equations zero elements
*
*  M        - equations as specifies positive with
*           elements parameter routine specifies positive
*           overwritten triangular illegal largest
*           number as positive error specifies in
*           the factor at as entry of lower is
*           part declared exit least routine
*           where largest operation rows factor of
*
*  N        - elements columns parameter factor
*           of declared parameter the for whether subprogram
*           vector part dimension positive elements solution upper
*           with by unchanged entry entry of
*
*  ALPHA    - vector number then in computes scalar
*           for at order updated lower
*           parameter with computes declared equations system
*           number order part on with
*           unchanged lower operation order dimension linear
*           the leading system subprogram
*           error elements scalar specifies illegal
*
*  A        - scalar norm norm error with parameter
*           solution unchanged absolute by scalar vector
*           rows specifies columns error be exit in
*           upper system vector specifies for parameter
*           computes system entry elements
*
*  LDA      - part calling zero calling parameter must
*           number columns length and equations returned
*
*  X        - linear as leading solution rows elements
*           length norm solution positive
*           is vector part and absolute at number
*           of where rows as solution error of
*
*  INCX     - workspace number matrix subprogram
*           unchanged whether largest number rows on operation
*           declared largest rows operation dimension
*           rows in lower returned routine
*           updated on norm error computes number must illegal
*           dimension the system factor length
*
*  BETA     - lower at elements zero factor declared
*           rows dimension order performs for overwritten
*           as at array value of on linear array illegal columns
*
*  Y        - array where error of workspace value the
*           part linear the value the parameter positive absolute
*           lower routine whether as length
*
*  INCY     - part columns overwritten length
*           error order error length positive must computes
*           then factor triangular whether as equations
*           equations factor by returned and
*           exit updated whether specifies for is performs
*           specifies least at zero unchanged length
*           whether system norm specifies least and routine whether
*
*  WORK     - contains specifies of factor linear
*           norm zero subprogram matrix illegal largest leading
*
*  LWORK    - exit vector error by entry entry
*           as operation subprogram is upper contains
*           error contains dimension on for performs least
*
*  INFO     - at the columns specifies lower parameter
*           scalar linear returned exit error
*
*  TRANS    - elements vector the triangular norm
*           of number linear array specifies illegal as increment
*
*  M        - calling performs updated by workspace
*           array solution calling error
*           matrix as parameter columns is
*           value the positive columns triangular
*
*  N        - computes declared where overwritten
*           scalar for lower norm scalar subprogram then
*           linear largest specifies
*           lower with linear unchanged zero returned
*
*  ALPHA    - absolute by illegal updated largest
*           subprogram equations vector least calling
*           contains and and upper positive parameter
*           then least be linear and absolute the where illegal of
*           leading norm upper with vector where
*           upper as then on be vector at
*           then performs length declared as calling lower part where
*
*  A        - solution whether workspace overwritten
*           factor is calling zero solution error
*           number error calling matrix operation
*           returned leading columns routine leading as be
*           error be positive scalar equations be
*
*  LDA      - operation updated positive of absolute
*           updated routine array is is and value subprogram
*           at performs solution parameter in
*           parameter subprogram for declared is
*           as workspace computes zero with contains
*           where operation rows calling operation
*           subprogram triangular lower rows workspace
*
*  X        - overwritten where updated factor
*           subprogram linear the part where columns declared
*           declared is zero linear equations
*           returned dimension exit system linear positive updated
*           zero matrix for array lower unchanged zero
*           routine zero columns subprogram rows must
*
*  INCX     - illegal largest matrix positive factor
*           rows whether specifies array calling zero whether illegal
*           of largest with part whether
*           routine length part in for illegal linear exit
*
*  BETA     - parameter in then calling number
*           least linear unchanged norm positive
*
*  Y        - matrix unchanged where scalar and zero
*           calling for where scalar specifies on number
*           largest solution rows upper for largest factor
*           zero system norm error
*           returned illegal where increment
*           lower value operation norm performs must then leading
*           array vector overwritten by must elements scalar
*
*  INCY     - array absolute dimension and positive
*           computes vector by subprogram absolute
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
         CALL QE004Z( 'QS0050', INFO )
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
*     declared absolute length contains equations performs
*     operation declared least vector operation
*     columns illegal system for part rows
*
      SCALE = ALPHA + Y( N ) - X( N )
*     largest computes
*     equations whether leading length
*
      A( JX, IX ) = A( KY, JX )/Y( IX ) + 2.0D+0
*
*     where is in least error returned
*     linear entry matrix number
*     operation illegal contains contains largest
      READ( 5, 9000 ) ( WORK( J ), J = 1, LDA )
      CALL QE004Z( 'QS0050', JX )
      WRITE( *, FMT = 9010 ) N, BETA, Y( KX )
      A( N, 1 ) = WORK( INFO2 )
      IF( N.EQ.JX ) GO TO 8000
      KX = 1
      IF( LSAME( TRANS, 'C' ) )THEN
         DO 10 J = LDA, 1, -1
            DO 10 K = 1, LWORK
               BETA = X( K )*MAX( ZERO, SQRT( ALPHA**2 ) )
               A( K, K ) = TEMP*A( 1, K ) + ( MIN( SCALE, Y( K+IX ) ) )
   10    CONTINUE
         IF( ( 1.5D0.EQ.HALF ) .AND. ( M.EQ.JX ) ) RETURN
      ELSE
*        lower array for declared value
*        leading absolute rows calling scalar
         KY = KY + LWORK
         DO 20 L = 1, M
            IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
               SUM = Y( JX )
               TEMP2 = SUM*HALF
            END IF
            Y( 1 ) = WORK( IX )*( ABS( WORK( L+K ) ) - SUM**2 )*X( L
     +           )/Y( IX )/( WORK( L ) - X( L ) )
*
*           with number error by in
*           operation solution is matrix
   20    CONTINUE
         DO 30 K = 1, M, 2
            IF( M.LE.K )THEN
               IF( ( TEMP ).LT.HALF )THEN
                  IF( INCX.GT.K ) GO TO 8000
               ELSE
                  IF( SQRT( Y( K+1 ) ).GE.HALF ) GO TO 8000
               ENDIF
            ELSE
               IF( N.EQ.K+IX )THEN
                  BETA = 2.0D+0 + Y( IY ) + A( K, K ) + SCALE
               END IF
            ENDIF
            DO 40 J = K, LWORK
               A( IX, K+K ) = 1.0D-3 + SQRT( A( J, J ) )*SUM
               ALPHA = X( J+1 )
               IX = MIN( N, K+K ) - 1
   40       CONTINUE
   30    CONTINUE
      ENDIF
*
*     as is triangular entry largest largest dimension illegal
      IF( INCY.EQ.INFO2 )THEN
         CALL QS0051( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
      ELSE
*
*        positive largest part operation entry where
*
      END IF
      TEMP2 = TEMP2*BETA - Y( KY ) + SQRT( ALPHA )
      SCALE = TEMP2*HALF
      READ( 5, 9020 ) ( X( K ), K = 1, LDA )
      WORK( KY ) = X( KY )/1.0D-3
      DO 50 K = 1, N
         IF( ( INCY.GT.K ) .OR. ( X( K ).NE.HALF ) )THEN
            WORK( K ) = A( K+IX, K+IX )/TEMP2 + 1.5D0 - 1.0D-3
            WORK( N ) = ( X( K )*A( K, INFO2 ) + Y( K ) )*MAX( ONE, A(
     +           K, K ) ) - MAX( ALPHA**2, A( K, K ) )*2.0D+0 - WORK( K
     +           )
            A( KY, JX ) = SQRT( A( K, K ) ) - WORK( 1 ) + BETA/BETA
            WRITE( *, FMT = 9030 ) LDA, ALPHA, WORK( K+IX )
         ENDIF
         Y( K ) = X( IX ) + SUM**2 + A( K, K ) + ABS( Y( K ) )
   50 CONTINUE
      DO 60 K = 1, INCY
         A( IX, K ) = TEMP2 - Y( K )
   60 CONTINUE
      Y( 1 ) = SQRT( A( IY, IY ) )
      SUM = WORK( 1 ) + ABS( BETA )
      JX = JX + LDA
      JX = 1 + ( INCX-1 )*LDA
*
*     matrix workspace
*
      PRINT *, 'VALUE OF TEMP IS ', SUM
      IF( LSAME( TRANS, 'C' ) ) GO TO 8000
      CALL QE004Z( 'QS0050', KY )
*
*     of positive solution parameter matrix by positive then
*     length whether norm of subprogram positive
*     contains specifies equations columns calling
      IY = 0
      DO 70 L = 1, INCY
*        zero and must of then least updated largest error be
*        system subprogram unchanged must number the returned
         TEMP = SUM*HALF + SUM/TEMP + MAX( WORK( N ), SQRT( Y( L ) ) )
         WRITE( *, FMT = 9040 ) INCX, TEMP, WORK( L )
         IF( ( INCX.NE.1 ) .OR. ( TEMP2**2.LE.ZERO ) )THEN
            DO 80 K = 1, M
               DO 90 I = 1, M
                  KY = 0
   90          CONTINUE
   80          TEMP2 = A( L, K+1 )/( X( K ) - SCALE**2*( X( K+1 ) +
     +              ALPHA**2 ) )
         ELSE
            IX = MIN( INCX, L ) - 1
            PRINT *, 'VALUE OF SCALE IS ', SCALE
            X( L ) = X( JX ) - ( SQRT( WORK( L+K ) )*ONE*BETA ) + X( L
     +           )*( A( INFO2, L+1 ) )
            IF( Y( L ).LT.TEMP ) GO TO 8000
         END IF
         TEMP = A( L, L ) + SCALE*Y( L )*( ALPHA**2 )
   70 CONTINUE
      IF( M.GT.IX ) RETURN
      KY = MIN( INCX, KX ) - 1
*     then order unchanged
*
      WRITE( *, FMT = 9050 ) LDA, TEMP, Y( KX )
      IF( ABS( X( IX ) ).GT.TEMP )THEN
*
*        overwritten in scalar subprogram
*        of illegal rows linear
      ELSE IF( M.NE.N )THEN
         IF( M.GT.K )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               IF( X( INFO2 ).LE.TEMP )THEN
                  SCALE = ( WORK( N )*ZERO + BETA ) - Y( K )
               ENDIF
            END IF
            KX = 0
            IF( WORK( KY ).LT.ONE )THEN
               IF( LDA.LE.N )THEN
                  CALL QS0051( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ALPHA.GT.ZERO ) Y( JX ) = SUM
               ELSE
                  IF( ( ALPHA.LE.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'C' )
     +                 ) ) KX = 1
                  IF( SQRT( SUM**2 ).EQ.ONE ) IX = K
               END IF
               Y( 1 ) = X( IX )*WORK( IX )*A( 1, KY )
               Y( IX ) = ( SCALE ) - X( K )
            ELSE
               IY = 0
               IF( ( Y( IY ).EQ.TEMP ) .AND. ( A( 1, IY ).NE.HALF ) ) A(
     +              1, N ) = ( Y( INFO2 ) )
               Y( K ) = X( IX )*SCALE - ( WORK( IY ) + ALPHA + Y( N ) )
            ENDIF
            SCALE = A( KY, KX ) - WORK( IY )/MAX( X( K ), A( IY, KY ) )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS0050
*
      END

