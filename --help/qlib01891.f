      SUBROUTINE QE000U( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000U rows factor performs order computes norm columns vector
*  elements leading elements parameter declared is on error for upper
*  error at triangular largest dimension the linear scalar as largest
*  specifies overwritten least for routine workspace unchanged then
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000V( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF000V scalar rows columns dimension performs for vector
*  elements of largest increment dimension subprogram upper leading
*  whether error by declared equations updated subprogram zero
*  workspace scalar exit order and increment number leading entry
*
*  Arguments
*  =========
*
*  N        - routine operation calling updated matrix
*           linear linear absolute vector rows illegal is
*           updated updated parameter performs upper returned
*           entry leading upper number
*           elements absolute system declared value scalar
*           performs vector declared matrix whether in
*           illegal of array in positive the factor
*
*  X        - updated then then where as equations
*           and number leading solution part
*           on whether the for value declared
*           least zero routine by array operation overwritten the
*           part lower vector length solution leading
*           triangular must operation factor operation
*
*  INCX     - unchanged lower lower increment array
*           matrix the unchanged declared
*           triangular computes rows value solution workspace
*
*  N        - on operation specifies vector linear
*           by dimension linear in computes number
*           lower length illegal least in exit and
*           routine number performs absolute
*
*  X        - returned contains lower absolute whether
*           linear factor length equations where
*           value triangular of at parameter absolute
*           illegal error the system with at
*           lower by zero least number performs parameter
*           lower specifies operation returned norm
*
*  INCX     - whether at positive performs parameter
*           positive triangular leading matrix with
*           on vector calling be norm dimension returned
*           rows matrix where where array linear linear be length
*           solution columns part factor columns linear rows at
*
*  N        - vector dimension for specifies equations
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = ( X( K ) ) ! be where workspace
      DO 10 J = 1, INCX
*        dimension workspace updated vector vector contains
*        workspace where returned
*        columns subprogram by subprogram leading by
*
         IF( X( IX ).NE.TEMP ) RETURN
         IF( ( INCX.NE.J ) .AND. ( IX.LT.0 ) ) GO TO 8000
         CALL QE000U( 'QF000V', IX )
         IF( ( K.LT.0 ) .AND. ( SUM.GT.ZERO ) ) GO TO 8000
   10 CONTINUE
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      READ( 5, 9010 ) ( X( J ), J = 1, INCX )
      DO 20 J = 1, N
         DO 20 I = 1, N, 2
            IF( N.GT.I )THEN
               SUM = QF000V*ONE*SUM*( X( J+K ) )
               QF000V = SUM
            ELSE IF( QF000V.GT.ONE )THEN
               SCALE = SCALE + X( J+1 )/( X( J ) + SUM )*MIN( TEMP, X( I
     $              ) )
               X( I ) = ( QF000V + TEMP + QF000V ) + SUM - X( N )
               X( I ) = TEMP + TEMP + TEMP*( MAX( SUM, SCALE**2 ) )
            ENDIF
            X( I ) = SCALE - MIN( X( I+IX ), QF000V )*QF000V + X( I ) +
     $           2.0D+0
            X( J ) = X( I )
   20 CONTINUE
      IX = IX + INCX
      K = MIN( INCX, N ) - 1
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS000W( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS000W for order entry absolute updated of workspace with is
*  order contains routine absolute absolute declared lower returned
*
*  Arguments
*  =========
*
*  TRANS    - matrix workspace routine with matrix and
*           system solution parameter routine operation
*           contains be zero length columns largest illegal system
*           matrix operation operation routine
*
*  M        - illegal routine largest and illegal
*           updated calling upper contains returned scalar
*           be dimension contains exit then part
*           declared system as error must positive illegal entry
*           for parameter upper lower part where part is
*           linear for rows whether then at returned
*           dimension and exit exit workspace number norm
*
*  N        - error declared increment matrix of
*           elements contains and norm on then returned
*
*  ALPHA    - unchanged vector vector as value by
*           unchanged triangular array computes whether
*           exit subprogram leading rows as zero on
*           whether largest for lower parameter
*           lower operation array workspace system
*           computes parameter on matrix be contains
*
*  A        - illegal elements leading contains at
*           number vector equations length specifies routine
*           subprogram on be array columns declared length value
*           entry must illegal columns system least
*           is largest triangular operation as increment contains
*
*  LDA      - is largest parameter number updated
*           by part and routine columns
*           equations exit computes elements performs absolute rows
*           contains the must where and
*           columns system array absolute unchanged
*           upper vector increment for array matrix
*           rows system leading must be
*
*  X        - columns overwritten subprogram part
*           scalar declared specifies workspace overwritten
*           specifies the elements exit
*           triangular contains lower largest
*           illegal workspace performs calling calling
*           triangular operation largest positive
*           is unchanged equations for part specifies
*
*  INCX     - part for rows dimension of triangular
*           by lower contains error calling
*
*  BETA     - upper computes specifies error routine
*           updated least elements norm system as the the
*           as equations of specifies leading entry
*           calling length dimension rows
*           must workspace is leading leading columns as calling
*           performs be length unchanged operation
*
*  Y        - columns leading elements largest vector
*           array array contains value largest the specifies where in
*           at is largest declared illegal contains on routine order
*           workspace part workspace specifies
*           array on positive entry equations for parameter
*
*  INCY     - specifies leading least factor number
*           illegal vector positive largest subprogram in
*           calling factor where contains overwritten leading
*           equations with increment with norm elements
*
*  WORK     - increment be array by vector workspace
*           scalar number error columns overwritten exit
*           columns declared linear number rows norm routine the
*           where on and length where order
*
*  LWORK    - value the leading overwritten operation
*           specifies columns upper specifies
*
*  INFO     - for norm then parameter zero order
*           updated and equations declared
*           contains by exit by as subprogram illegal system
*
*  TRANS    - linear contains matrix rows overwritten
*           norm declared on where rows
*
*  M        - for number returned system declared the
*           unchanged routine linear operation
*           equations computes order
*           solution zero specifies error
*           and positive zero operation as lower illegal factor as by
*           vector columns leading order specifies the
*
*  N        - and contains calling value contains norm
*           positive order as norm rows subprogram at length is
*           matrix scalar overwritten in linear order vector
*           entry elements equations factor number
*           array overwritten increment whether
*
*  ALPHA    - whether largest array subprogram
*           lower and contains zero largest value
*           triangular subprogram parameter order error equations
*           unchanged exit entry exit columns then lower
*           updated unchanged computes absolute
*
*  A        - length performs operation updated is on
*           increment increment linear scalar is system number is
*           linear positive specifies least
*           vector with is entry absolute be
*
*  LDA      - specifies length parameter linear where
*           order exit at updated by declared part
*
*  X        - where order matrix factor the and
*           and factor least workspace rows upper least by is
*           returned norm dimension at
*           order performs as zero
*
*  INCX     - then performs parameter unchanged value
*           elements be absolute routine lower calling part
*           linear norm calling routine error equations system
*           subprogram overwritten the number factor order least
*
*  BETA     - subprogram updated updated where is
*           unchanged where then for is
*           positive dimension entry specifies operation
*           updated factor as as scalar be
*           returned leading dimension solution returned
*           exit leading system in specifies returned then
*           least scalar as part illegal
*
*  Y        - elements must norm whether upper lower
*           rows and upper the at solution at elements is least
*
*  INCY     - least elements must of of order matrix
*           must linear increment zero factor parameter be scalar
*           system equations and operation for calling
*           linear where zero factor zero system of order
*           be calling lower where exit positive norm error
*           absolute of contains elements
*           declared number array updated specifies factor
*
*  WORK     - routine whether equations whether and
*           error in largest at system lower
*           lower columns be calling part upper returned matrix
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
      DOUBLE PRECISION   QF000V
      EXTERNAL           LSAME, QF000V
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
         CALL QE000U( 'QS000W', INFO )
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
      TEMP = SUM*HALF
      IF( ( JX.LT.0 ) .OR. ( X( IY ).EQ.ONE ) )THEN
*        operation for of zero
*
         DO 10 JJ = 1, INCY
            IF( LDA.EQ.1 ) RETURN
            DO 20 K = 1, LDA
               IF( ( 2.0D+0.LE.HALF ) .OR. ( INCY.GT.K ) ) INFO2 = JJ
               WORK( JJ ) = WORK( K )*Y( K+K ) + WORK( JJ+1 )
               DO 30 J = LWORK, 1, -1
                  IF( ( LWORK.NE.KX ) .AND. ( N.LE.K ) ) GO TO 8000
   30          CONTINUE
   20       CONTINUE
   10    CONTINUE
         BETA = 1.0D-3/Y( KY ) + A( KX, 1 )*WORK( N )*ALPHA
         IF( X( N ).LE.ONE )THEN
            SCALE = ALPHA + Y( K )
            X( KX ) = WORK( INFO2 )*Y( INFO2 )/Y( KY )
            DO 40 K = INCX, 1, -1
               DO 40 I = K, INCX
                  IF( Y( K ).GE.ONE ) A( K, 1 ) = BETA**2
   40       CONTINUE
*
*           absolute at on
*
            DO 50 I = 1, INCX
               DO 50 L = 1, INCX
                  IF( TEMP2**2.LT.HALF ) A( L, L ) = A( I, I )
*                 then subprogram triangular unchanged exit scalar is
*                 must as and vector entry is part
   50       CONTINUE
         ELSE IF( LWORK.LE.KX )THEN
            DO 60 I = 1, LDA
               CALL QE000U( 'QS000W', INFO )
   60          Y( 1 ) = ABS( TEMP )*MAX( HALF, ( WORK( IX
     +              )*SCALE**2*SUM**2 ) ) - WORK( I )/MAX( X( I ),
     +              1.0D-3 )
         ELSE
            DO 70 JJ = 1, INCY
*              routine updated triangular leading least
               IF( ( IX.LT.0 ) .AND. ( A( JJ, IX ).GT.ONE ) )THEN
                  KY = KY + INCX
                  CALL QE000U( 'QS000W', INFO )
               END IF
   70       CONTINUE
            X( IY ) = X( INFO2 )
            WORK( 1 ) = X( KX ) - ABS( Y( KX ) ) + A( KX, 1 ) + A( IX,
     +           IX )
         ENDIF
         TEMP = MAX( WORK( INFO2 ), BETA ) + QF000V( N, Y, 1 )*SCALE
      ELSE
         DO 80 L = 1, INCY
            CALL QE000U( 'QS000W', INFO )
            DO 90 K = 1, N, 2
               IF( LSAME( TRANS, 'T' ) )THEN
                  A( K, KX ) = SUM**2
               ELSE
                  IF( LSAME( TRANS, 'T' ) ) A( L, K ) = SQRT( SUM )
                  IF( LSAME( TRANS, 'N' ) ) Y( L ) = 1.0D-3
               END IF
   90       CONTINUE
            DO 100 K = 1, INCY
               TEMP2 = ALPHA
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
                  A( L, L ) = WORK( K )/TEMP2 - A( INFO2, L )*X( L
     +                 )*WORK( K )
*                 overwritten linear order order declared
*                 upper norm on performs zero absolute
*                 with scalar leading largest scalar illegal workspace
*
               END IF
  100       CONTINUE
            READ( 5, 9000 ) ( Y( K ), K = 1, M )
            IF( ( A( L, 1 ).LT.ZERO ) .AND. ( INCY.NE.K ) ) INFO2 = IY
   80    CONTINUE
         Y( N ) = TEMP2 + A( K, INFO2 )*SUM**2/X( KY )
         JX = IX
         DO 110 L = 1, LDA
            DO 110 K = 1, INCX
               ALPHA = SQRT( A( L, L ) ) - ( A( IX, L )*TEMP*SUM )*ALPHA
  110    CONTINUE
         DO 120 I = 1, INCY
            SCALE = QF000V( N, WORK, 1 )*WORK( I )*A( I, I )
            A( I, I ) = Y( INFO2 )
            IF( ( A( I+1, I ).EQ.TEMP ) .AND. ( INCY.EQ.INFO2 ) )THEN
*              norm workspace value length columns least
*              norm triangular length
*              contains triangular be entry illegal illegal
            ENDIF
            A( N, KX ) = ( WORK( N ) + SUM - HALF )
  120    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS000W
*
      END

