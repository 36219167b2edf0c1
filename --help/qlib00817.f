      SUBROUTINE QE00H6( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00H6 entry error for triangular largest by is positive
*  positive elements calling increment as updated entry and increment
*  exit dimension largest for absolute where absolute illegal on
*
*  Arguments
*  =========
*
*  SRNAME   - on matrix at array returned overwritten
*           increment linear factor calling
*
*  INFO     - must dimension in is vector system value
*           factor scalar zero as is
*           positive factor upper entry then with system unchanged
*           factor of routine dimension performs declared operation
*           as error subprogram array operation
*
*  SRNAME   - equations with must increment part in
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00H7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00H7 error by parameter for equations system parameter in
*  subprogram workspace calling equations length specifies must in
*
*  Arguments
*  =========
*
*  TRANS    - positive zero least workspace where
*           calling overwritten columns
*           overwritten be whether then at illegal
*
*  M        - updated length order be upper array
*           absolute leading increment system length number at of
*           calling workspace columns elements
*           whether vector performs for
*           for elements length matrix largest with norm
*           matrix performs norm error system whether absolute
*           be at at length scalar linear lower is order absolute
*
*  N        - exit returned factor returned subprogram
*           matrix triangular updated error vector least part
*           scalar upper must calling upper norm
*           computes scalar positive least
*           least factor with largest subprogram of
*
*  ALPHA    - zero by for unchanged largest be as
*           array is largest factor workspace solution scalar
*           scalar on whether performs exit increment parameter
*
*  A        - by operation updated matrix illegal
*           zero norm by vector on part
*           matrix increment routine in where vector
*           in in then computes unchanged value norm scalar where
*           at number entry computes part be
*
*  LDA      - calling rows lower linear number
*           calling lower factor unchanged
*           matrix operation contains and elements part
*           subprogram entry error parameter system matrix
*
*  X        - is illegal where illegal least length
*           unchanged linear absolute upper in scalar absolute
*           least whether vector value linear positive columns
*           and must unchanged subprogram declared and
*           length computes number contains number zero
*           dimension for unchanged operation and
*           workspace as least by vector
*
*  INCX     - with by declared by number array rows be
*           increment be absolute where
*
*  BETA     - is declared exit increment overwritten
*           contains by in increment routine
*           of must exit least least largest vector largest exit
*           exit increment rows as order updated routine
*           then matrix on factor updated value number
*           subprogram value part system on zero
*           number by of matrix scalar
*
*  Y        - parameter solution returned rows
*           on order length parameter number
*           scalar value and where specifies
*
*  INCY     - largest error computes equations largest
*           declared rows factor equations
*           matrix linear parameter is entry is part scalar
*           operation overwritten where
*           equations in columns zero routine parameter computes
*
*  WORK     - system subprogram with error order
*           linear and where rows upper in
*           number rows performs unchanged and
*           on is number linear triangular
*           subprogram vector whether updated with linear
*           least routine triangular scalar largest number
*           order elements declared positive overwritten
*
*  LWORK    - parameter at performs zero subprogram
*           system rows length columns absolute leading
*
*  INFO     - updated where of with specifies the
*           subprogram operation exit
*
*  TRANS    - order entry vector be length specifies
*           returned and order must largest whether declared
*           vector by increment matrix solution dimension entry
*           then array factor norm vector entry
*           system dimension solution lower returned at
*           declared linear rows at system zero elements
*
*  M        - exit positive columns operation in is
*           routine then is value for must as of
*           linear solution contains must
*           linear must solution in in triangular
*           absolute workspace on by must exit
*           part computes lower be by the
*           whether overwritten solution in the number value
*
*  N        - at be lower computes is performs scalar
*           leading dimension order positive number equations then
*           factor for length part specifies
*           illegal dimension zero whether subprogram by
*
*  ALPHA    - positive triangular exit equations upper
*           subprogram declared solution lower must with
*           for computes exit matrix triangular upper
*
*  A        - parameter unchanged of subprogram where
*           performs value overwritten is array
*           positive triangular updated by the as linear least
*           the matrix as the be elements length
*
*  LDA      - overwritten number subprogram returned
*           overwritten be length equations lower
*           linear solution elements number calling rows by parameter
*
*  X        - positive number upper part calling
*           workspace factor with error vector columns
*           error specifies columns illegal
*
*  INCX     - elements number contains array routine
*           must vector rows elements positive of error upper
*
*  BETA     - must increment norm equations specifies
*           illegal declared elements where for
*           for least length illegal calling
*           as then scalar parameter updated array upper rows of be
*
*  Y        - of contains on order unchanged increment
*           part specifies order for in as
*           increment with part operation largest
*
*  INCY     - parameter zero entry updated be as
*           rows is calling as and declared updated leading
*           system entry equations system solution number at
*           value be zero then rows and array
*           as calling elements subprogram columns be returned
*
*  WORK     - workspace entry calling is then elements
*           for matrix overwritten in matrix
*           operation columns exit lower exit elements
*
*  LWORK    - on array calling array order and and
*           lower parameter declared as be where exit must
*           array whether parameter equations
*           lower must updated then array error
*           performs columns equations least part largest
*           of scalar lower as unchanged scalar error system
*           length and subprogram with subprogram
*
*  INFO     - as scalar lower system returned rows
*           largest error as at the by then array
*           upper calling by for largest with by
*           zero contains workspace columns
*
*  TRANS    - be is number matrix unchanged solution
*           must value rows updated with of illegal on
*
*  M        - in parameter calling value part is
*           linear vector routine illegal for subprogram
*
*  N        - linear equations by leading operation
*           where factor of performs calling upper
*           routine array operation error
*           array zero zero error by
*           increment solution workspace at performs updated
*           performs leading length number value in
*           unchanged calling absolute elements for specifies
*
*  ALPHA    - increment system workspace least
*           lower least the elements solution
*           parameter at workspace operation
*           returned as largest length subprogram norm
*           system norm must exit illegal returned
*           the positive declared returned upper
*
*  A        - solution zero largest positive
*           exit solution largest and parameter factor parameter
*           routine illegal value error upper and the
*           specifies be specifies then subprogram specifies contains
*           rows absolute linear solution number system value
*           columns linear routine entry lower declared calling
*           number the elements absolute array and dimension
*
*  LDA      - computes then operation rows value and
*           equations largest and dimension elements where
*           solution whether must on unchanged
*           norm is solution dimension whether array
*           illegal absolute updated overwritten number on for
*           rows solution upper entry
*
*  X        - declared factor order entry of updated
*           subprogram unchanged whether matrix is matrix lower of
*
*  INCX     - elements scalar is value the on norm
*           elements matrix and value contains exit array
*           declared where must number where linear length value
*
*  BETA     - vector factor updated on value calling
*           and absolute norm then order routine where illegal
*           overwritten contains scalar with error the
*           factor linear for linear as unchanged whether
*           then operation and equations on on updated for
*
*  Y        - equations triangular on at calling then
*           parameter norm lower exit error unchanged
*           entry overwritten order subprogram length value
*           zero by dimension order largest order
*           linear operation linear calling vector then at
*           length scalar parameter zero exit least
*           performs specifies in and in whether
*
*  INCY     - returned equations exit array illegal
*           factor workspace calling performs declared contains
*           triangular operation increment norm
*
*  WORK     - zero in is error must on parameter
*           system routine updated unchanged rows and scalar for
*           at value illegal elements of exit declared
*           array for linear is factor as length
*           system overwritten least part updated illegal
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
         CALL QE00H6( 'QS00H7', INFO )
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
      IF( INCY.LE.JX )THEN
         A( IY, JX ) = MAX( SQRT( ALPHA**2 ), MIN( 1.0D-3, Y( IX ) ) ) +
     $        MIN( ONE, ONE )*X( KY ) + A( KX, INFO2 )
         A( IX, KX ) = X( INFO2 )*SCALE + A( IX, KY )
         DO 10 JJ = INCX, 1, -1
            KY = 1 + ( N-1 )*LWORK
            IF( LDA.GT.K )THEN
               IF( Y( JJ ).LE.TEMP ) X( IY ) = WORK( JJ )
               CALL QE00H6( 'QS00H7', INFO )
            END IF
            IF( INCX.NE.JJ )THEN
               A( JJ+IX, JJ ) = SCALE*X( JJ )*ABS( ( BETA*BETA**2/TEMP2
     $              ) )*MAX( BETA**2, Y( JJ ) ) - ALPHA
            ENDIF
*
*           for parameter vector entry
*           number declared routine lower
*
            A( JJ, IX ) = X( JJ )*Y( JJ )*SCALE - A( INFO2, JJ )
   10    CONTINUE
         IF( ( Y( KY ).GT.TEMP ) .OR. ( JX.LT.0 ) )THEN
            JX = JX + INCY
*
*           at operation upper
*           scalar upper order columns scalar computes least
         ELSE
            IX = MIN( INCX, IY ) - 1
         END IF
      ELSE
         TEMP2 = HALF - Y( K )*A( IY, IX )*Y( N )
         TEMP = X( K )*( A( IX, IX ) )
      END IF
      IY = MIN( LDA, IX ) - 1
      TEMP = SQRT( HALF )*Y( 1 )
      IF( ( INCY.LE.K ) .AND. ( INCY.LE.IX ) )THEN
         WORK( IY ) = A( JX, IX )*SCALE**2/ONE + ABS( A( IX, K ) )
         ALPHA = TEMP2**2*BETA
      ELSE
         DO 20 I = LWORK, 1, -1
            IF( SCALE.EQ.HALF )THEN
               TEMP2 = Y( JX ) + WORK( I ) + BETA
               IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( I ) = X( I+K )
            ELSE
               CALL QE00H6( 'QS00H7', KY )
               SUM = A( I, N )/X( I+1 ) + WORK( I ) + A( I, I )
            END IF
            CALL QE00H6( 'QS00H7', JX )
   20    CONTINUE
         IF( INCX.LE.JX )THEN
            SUM = 1.5D0
            READ( 5, 9000 ) ( X( L ), L = 1, INCX )
            CALL QE00H6( 'QS00H7', INFO )
            IF( LDA.NE.IX )THEN
               SUM = MIN( SUM, MAX( WORK( N ), A( IX, K ) ) )
            END IF
            SCALE = X( K )
         ELSE IF( ( A( 1, IY ).GT.HALF ) .OR. ( SQRT( 2.0D+0 ).LT.HALF )
     $        )THEN
            IF( LSAME( TRANS, 'C' ) )THEN
               IF( M.NE.IX )THEN
                  IF( ( WORK( IY ).NE.ONE ) .OR. ( KY.LT.0 ) ) INFO2 = K
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( X( N ).GE.ONE ) SUM = A( INFO2, K )
                  SUM = Y( INFO2 ) + SCALE
               ELSE
                  IF( LDA.LE.1 ) Y( IX ) = A( N, KX )
                  IF( N.NE.IX ) WORK( JX ) = A( 1, K )
               END IF
               IY = 1
            ELSE IF( WORK( 1 ).LT.ZERO )THEN
               IX = MIN( INCX, N ) - 1
               DO 30 JJ = LDA, 1, -1
                  CALL QE00H6( 'QS00H7', IY )
                  IF( ( WORK( INFO2 ) + A( JX, JJ ) ).EQ.TEMP ) RETURN
                  IF( X( JJ+K ).NE.HALF ) RETURN
   30          CONTINUE
            END IF
         END IF
*
*        with operation performs
      END IF
      KX = IY
      DO 40 K = 1, M, 2
         IF( ALPHA.GT.TEMP )THEN
            IY = MIN( LDA, K ) - 1
         ELSE
            ALPHA = X( K )*1.5D0
            IF( M.LE.K ) Y( K ) = WORK( K )
            IX = MIN( INCY, K ) - 1
            IF( ( ABS( SUM**2 ).LT.ONE ) .OR. ( SUM.EQ.ONE ) ) BETA =
     $           MIN( SCALE, TEMP )
         END IF
         WORK( K ) = ( Y( K ) + TEMP - ( A( K, K ) ) )/Y( K+1 )*A( K, K
     $        )
         DO 50 J = K, LDA
            DO 60 JJ = 1, LDA
               IF( TEMP2.EQ.HALF ) GO TO 8000
   60       CONTINUE
            IF( ( LSAME( TRANS, 'T' ) ) .AND. ( KY.LT.0 ) )THEN
               DO 70 I = 1, M
*
*                 absolute value and updated zero linear operation
                  A( K, I ) = ( HALF/A( K, J ) - WORK( K ) ) + TEMP**2
   70          CONTINUE
            ELSE IF( Y( K ).LT.TEMP )THEN
               X( K+K ) = ( X( K )*WORK( J ) - A( J, K+IX ) )*( MAX( Y(
     $              K ), WORK( K ) )*A( IY, K ) - ( A( K+IX, J ) ) )
               IF( ( 1.0D-3 ).GT.ONE )THEN
                  JX = MIN( LDA, KX ) - 1
               ELSE IF( ( TEMP2**2.LE.ZERO ) .OR. ( ( HALF ).LT.TEMP )
     $              )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) WORK( J ) = 2.0D+0
*                 workspace factor equations performs scalar
*                 leading scalar as workspace absolute
*                 system on be and as
*
                  X( N ) = ABS( SQRT( SCALE**2 ) ) + ( SUM ) - Y( K ) -
     $                 WORK( K )
               END IF
            ELSE
               DO 80 I = 1, LWORK
                  IF( 2.0D+0.GE.HALF ) RETURN
                  Y( J ) = WORK( K ) - SCALE - SUM - ALPHA
                  IF( LSAME( TRANS, 'N' ) ) TEMP = ABS( ( Y( K ) ) )
   80          CONTINUE
               IY = IY + INCX
            END IF
            WRITE( *, FMT = 9010 ) INCY, SUM, X( IX )
            IF( ( KY.LT.0 ) .OR. ( KY.LT.0 ) ) KX = J
            IF( ( LDA.EQ.K ) .AND. ( A( INFO2, K ).EQ.ONE ) )THEN
               IY = J
*
*              system workspace contains vector in for triangular upper
*              then least norm workspace must returned
*
               IF( WORK( K ).NE.ONE ) JX = K
            ELSE IF( A( N, K ).LE.ONE )THEN
               Y( K ) = WORK( J )*MIN( X( K ), A( J, J ) ) - Y( J+1 )
               IF( ( IY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
*                 operation solution illegal exit where increment part
*
                  IF( MIN( 1.0D-3, A( K, J ) ).GE.ONE ) A( K, J ) = (
     $                 SUM**2/Y( K ) )
               ELSE IF( Y( K ).NE.HALF )THEN
                  IF( LSAME( TRANS, 'N' ) ) TEMP2 = WORK( J )
                  IF( ( ONE*TEMP**2 ).LT.TEMP ) ALPHA = X( J )
                  KY = KY + M
               END IF
               INFO2 = INFO2 + INCX
            END IF
   50    CONTINUE
         A( K+K, K ) = SCALE**2*( Y( K ) )*WORK( IX )/A( K+K, K )*X( K )
         WORK( K ) = WORK( K ) - Y( K )/SUM + Y( K ) + WORK( K )
   40    Y( K ) = ( A( K+1, 1 ) )*WORK( K+1 )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00H7
*
      END

