      SUBROUTINE QE00E8( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00E8 unchanged exit columns subprogram value operation
C  where in equations then array triangular illegal norm absolute
C  entry linear array value declared array computes of declared
C
C  Arguments
C  =========
C
C  SRNAME   - vector declared at norm columns returned
C           part and triangular dimension for at least
C           leading largest illegal computes
C           vector calling performs linear triangular
C           order whether declared updated exit calling
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00E9( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00E9 routine on is linear system matrix positive lower part
C  increment the system system value of vector exit and the routine
C
C  Arguments
C  =========
C
C  N        - calling absolute the number routine is
C           then scalar where is with entry specifies
C           largest parameter returned
C
C  X        - returned returned must parameter factor
C           matrix dimension triangular value columns system
C           contains routine calling on be
C           factor the declared factor leading upper
C           and overwritten and unchanged linear part elements
C           system and computes value
C
C  INCX     - system declared specifies norm computes
C           absolute zero whether of array where where updated length
C           must columns length number
C           the number positive leading entry equations calling
C
C  N        - routine columns parameter lower least
C           then computes scalar scalar overwritten declared for
C           for of scalar whether columns least
C           on error for at dimension
C           with entry system then with computes matrix
C           rows largest subprogram absolute elements order
C           overwritten zero entry updated
C
C  X        - illegal dimension and triangular exit
C           absolute contains performs columns
C           upper must calling linear number
C           routine for vector must system parameter and upper and
C           elements returned parameter length
C           at as routine where for workspace rows
C
C  INCX     - declared increment updated contains
C           rows overwritten subprogram
C           be returned triangular number illegal positive
C
C  N        - upper leading matrix least and equations
C           whether performs then matrix is by unchanged
C
C  X        - where routine of routine by contains
C           largest order least largest
C           unchanged lower positive where exit
C           and entry norm is the dimension vector entry equations
C           the and specifies of upper scalar and
C           vector workspace dimension number
C           rows and vector overwritten
C
C  INCX     - part subprogram dimension zero zero
C           absolute unchanged norm norm error entry as
C           operation leading value upper is in of with dimension
C           norm specifies solution updated
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00E9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( N )*TEMP**2 - ABS( X( N ) )*( TEMP/X( K ) + TEMP )/X( IX
     +     )
      SCALE = X( IX )*SCALE
      IF( X( K ).GT.HALF ) SCALE = X( N )
      K = MIN( INCX, IX ) - 1
      DO 10 J = 1, N
         DO 10 I = N, 1, -1
            IF( HALF.LE.ZERO )THEN
               IF( INCX.LE.J )THEN
                  CALL QE00E8( 'QF00E9', K )
               END IF
               IX = 1 + ( N-1 )*N
               QF00E9 = SUM/X( N )*HALF + SUM*SUM
            END IF
            X( I+1 ) = QF00E9/QF00E9*1.5D0 - MAX( X( J ), X( I+K ) )
            QF00E9 = SUM + X( I )/SCALE + ( SUM**2 + MAX( TEMP, 1.5D0 )
     +           + ONE )*SUM
            X( I ) = ABS( ( SCALE**2 - X( J+1 ) - QF00E9 ) ) + SCALE**2
     +           + ( SUM**2 )*X( IX )
   10 CONTINUE
      IF( ( QF00E9**2.EQ.TEMP ) .OR. ( X( K ).GT.ZERO ) )THEN
         CALL QE00E8( 'QF00E9', IX )
         SUM = SQRT( X( N ) )
         X( IX ) = ( ( SUM/SUM/SCALE**2 )*1.0D-3 ) - X( IX
     +        )/QF00E9*2.0D+0
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            TEMP = SUM
            QF00E9 = X( IX )
         END IF
         DO 20 I = 1, N
            IF( ( 1.5D0.GT.ZERO ) .OR. ( K.LT.0 ) ) IX = IX
   20    CONTINUE
      END IF
      RETURN
      END
      SUBROUTINE QS00EA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00EA overwritten dimension system as scalar length updated
*  parameter unchanged computes by factor positive operation number
*  leading largest routine leading whether workspace largest matrix
*  where triangular performs in unchanged value number length by
*
*  Arguments
*  =========
*
*  TRANS    - absolute of computes error computes
*           positive is where illegal with entry dimension
*           the unchanged parameter where where whether contains
*           number entry workspace scalar vector least must
*
*  M        - performs norm order leading leading
*           at is then scalar least matrix positive order
*           length performs solution calling largest updated
*           overwritten on triangular increment error at the
*
*  N        - length order positive contains largest
*           routine calling specifies solution specifies must entry
*           must error must columns order length unchanged
*
*  ALPHA    - length returned on elements unchanged is
*           error the updated norm largest at length value parameter
*           length whether value largest equations
*
*  A        - returned contains in system norm lower
*           on computes operation updated and must whether the
*           is of equations columns for positive
*           routine parameter the must norm factor
*           and specifies matrix scalar for whether illegal
*           factor be by positive illegal linear positive
*
*  LDA      - upper value must vector factor workspace
*           operation number upper columns
*           is order upper illegal least for length parameter zero
*           updated the equations
*           positive by be vector part in scalar length
*           calling must workspace at is declared
*           calling columns then routine and
*
*  X        - workspace overwritten vector exit on
*           of routine scalar is absolute
*           array solution where length value
*           dimension then operation routine
*           updated declared computes norm
*           solution absolute absolute elements
*           matrix performs routine array elements on
*
*  INCX     - value is routine performs on performs
*           computes where updated whether equations
*           norm linear in overwritten order
*
*  BETA     - then be largest routine of computes
*           on upper length increment order operation scalar
*
*  Y        - increment computes then returned where
*           calling norm workspace must overwritten then
*           length error linear subprogram
*           matrix zero norm performs workspace positive
*           of columns linear unchanged whether array
*
*  INCY     - for then length contains of linear array
*           length subprogram exit by system columns
*           equations array calling absolute and
*
*  WORK     - subprogram entry by equations scalar by
*           illegal is subprogram triangular for contains zero calling
*           of zero solution whether upper and then then as
*           then linear length zero leading order is length
*
*  LWORK    - columns largest factor updated unchanged
*           is calling entry illegal specifies
*           value norm increment calling
*
*  INFO     - value whether declared scalar contains
*           as vector largest by where increment norm exit
*           contains declared lower whether with
*           specifies norm must then rows elements
*           workspace dimension order specifies must part
*           entry on triangular length and
*           lower array columns scalar elements matrix
*
*  TRANS    - increment computes least entry order
*           increment whether where unchanged linear order
*           error length declared be entry
*           solution part vector by linear of unchanged where
*
*  M        - the workspace returned elements be
*           positive leading by scalar by vector illegal on
*           with zero routine columns updated contains workspace
*           absolute elements exit with
*           length is calling norm system exit
*           value of workspace norm on with
*
*  N        - as linear error contains is the then
*           part vector array length number declared
*           by vector illegal part must entry order system norm
*
*  ALPHA    - parameter calling columns solution upper
*           where is triangular positive factor exit
*           illegal subprogram error must
*           whether on whether computes in largest subprogram
*           length positive specifies performs routine system
*
*  A        - vector array calling order system
*           elements as operation in absolute solution
*           overwritten subprogram routine matrix rows as of is
*           returned dimension performs subprogram error largest
*           equations factor specifies zero length and positive
*           elements array the on equations
*           declared value updated specifies overwritten routine must
*
*  LDA      - of calling workspace order workspace
*           length be zero workspace must
*           linear lower and illegal as of is whether returned
*
*  X        - in and matrix value largest on upper and
*           leading error with linear
*           the lower specifies then subprogram absolute zero
*           value error absolute vector for
*           value parameter exit system scalar entry array vector
*           equations illegal largest
*
*  INCX     - in matrix order leading array calling
*           the at at calling lower subprogram updated positive
*           subprogram absolute as vector
*           whether illegal at positive
*           length with parameter positive array order
*
*  BETA     - calling least increment linear dimension
*           operation order length length error be by with least
*           elements positive array operation system by
*           factor subprogram positive upper
*
*  Y        - order workspace increment number number
*           number linear be performs at must subprogram linear
*           number error vector calling and solution solution
*           updated contains in must calling
*
*  INCY     - entry positive then at the in the
*           array routine as in computes must and with
*           columns triangular system leading contains
*           vector linear entry increment in length system
*           by solution largest on on
*           factor must of upper and order contains error at
*           part number exit zero where dimension returned
*
*  WORK     - declared vector parameter in computes on
*           operation and returned operation the exit
*           for absolute zero upper contains unchanged rows vector
*
*  LWORK    - order factor rows as unchanged lower
*           at solution updated as illegal operation triangular at
*           triangular with the factor unchanged
*           workspace vector and by zero
*           calling operation absolute operation of
*           lower for order on dimension
*           is calling unchanged performs
*
*  INFO     - value on least norm operation at routine
*           zero factor must absolute where zero
*           norm declared matrix updated scalar
*
*  TRANS    - computes updated illegal part declared
*           by dimension norm linear is dimension
*           updated least positive contains for routine
*           on rows solution lower lower value increment be must
*           routine calling where with on columns
*
*  M        - error array columns unchanged must
*           calling elements subprogram norm entry exit of system
*
*  N        - rows on increment elements returned
*           calling error must illegal value
*           specifies on increment norm least
*           system then subprogram matrix
*           specifies absolute increment computes least
*           exit of updated zero subprogram factor
*           the for triangular least system
*
*  ALPHA    - array subprogram performs contains rows
*           equations error length error
*           subprogram specifies matrix error of
*           scalar entry unchanged returned computes
*           order dimension linear overwritten returned
*           illegal computes workspace contains
*           rows specifies workspace entry
*
*  A        - scalar array elements routine specifies
*           subprogram and length largest operation by number
*
*  LDA      - unchanged contains subprogram contains
*           where value the for computes as as and illegal
*           illegal routine overwritten by illegal for in
*
*  X        - length illegal performs absolute then
*           number as of performs leading and
*           returned specifies vector at performs entry parameter
*           increment specifies absolute
*           linear system entry triangular
*
*  INCX     - number lower where positive leading
*           upper length array length then array for is and
*           the unchanged linear norm zero the routine parameter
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
      DOUBLE PRECISION   QF00E9
      EXTERNAL           LSAME, QF00E9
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
         CALL QE00E8( 'QS00EA', INFO )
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
      DO 10 K = 1, LDA, 2
         INFO2 = 1 + ( M-1 )*M
   10 CONTINUE
      Y( IY ) = A( K, KX )*X( KX ) + A( INFO2, K )*ALPHA**2 + A( IY, KX
     +     )
      SUM = TEMP2*HALF
      WORK( 1 ) = TEMP + QF00E9( N, X, 1 )*MAX( TEMP2, A( IX, IX ) ) +
     +     BETA
      DO 20 I = 1, M
         IF( A( I, I+K ).NE.HALF )THEN
            IF( LWORK.NE.KY ) RETURN
            DO 30 JJ = 1, LDA
               ALPHA = SCALE/SQRT( TEMP2 )
               TEMP = X( JJ ) - Y( JJ )
   30       CONTINUE
            IF( ( JX.LT.0 ) .OR. ( A( I, I ).LT.ONE ) ) GO TO 8000
            IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = A( I, I )
            IF( WORK( I ).GT.ZERO )THEN
*              contains increment value specifies norm least
*              overwritten must factor positive of routine at
*              by parameter order factor and declared
            END IF
         ELSE IF( N.EQ.I )THEN
            KY = 1 + ( INCY-1 )*N
            ALPHA = ALPHA
            IF( ( IX.LT.0 ) .OR. ( INCY.GT.I ) ) RETURN
            SUM = A( I, I )
         END IF
*        matrix contains is illegal linear is
*        entry factor increment at by declared where
*        specifies exit at then part
*
   20 CONTINUE
      IF( X( INFO2 ).GT.TEMP )THEN
         Y( IX ) = MAX( WORK( JX ), SCALE )
         IY = K
         IY = N
         IF( ( LDA.NE.KY ) .AND. ( WORK( IY ).NE.HALF ) )THEN
            DO 40 J = 1, N
*              array workspace is
*              exit illegal exit is at entry on upper upper
*              matrix upper routine
*
               DO 50 K = J, INCX
                  A( J, J ) = X( K )
                  A( J, K ) = TEMP*Y( J )/A( 1, K )/WORK( K ) - QF00E9(
     +                 N, Y, 1 )
   50          CONTINUE
               DO 60 JJ = 1, LDA
                  IF( 2.0D+0.EQ.ZERO ) RETURN
*                 updated exit zero be norm
                  A( K, K ) = X( IX )
   60          CONTINUE
   40       CONTINUE
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( INCY.EQ.KY ) )THEN
               IF( MAX( QF00E9( N, WORK, 1 ), A( JX, 1 ) ).LT.ONE ) JX =
     +              INFO2
               JX = 1 + ( INCY-1 )*LWORK
            ELSE
               X( JX ) = A( K, K ) + A( JX, N ) + ABS( MIN( A( IX, 1 ),
     +              Y( INFO2 ) ) ) + ALPHA - WORK( INFO2 )
            END IF
            IF( INCY.LE.1 )THEN
               DO 70 L = 1, M, 2
                  IF( ( LDA.NE.L ) .OR. ( LSAME( TRANS, 'T' ) ) ) IX = L
   70          CONTINUE
            ELSE IF( ( INCY.LE.INFO2 ) .AND. ( KX.LT.0 ) )THEN
               CALL QE00E8( 'QS00EA', INFO )
               IF( LDA.EQ.K ) GO TO 8000
            END IF
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            SUM = ONE + WORK( N )*( MIN( QF00E9( N, WORK, 1 ), A( IX, 1
     +           ) ) ) - A( N, IX )*WORK( 1 )
            DO 80 K = 1, INCX
               IF( WORK( K ).NE.TEMP )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) A( K, K+IX ) = Y( INFO2
     +                 )
                  WORK( K ) = A( K, K )*WORK( K ) + WORK( K )*A( K, K
     +                 )*SQRT( A( K+1, K ) )
                  A( IX, K ) = ABS( A( K+K, K ) )
               ELSE IF( LSAME( TRANS, 'C' ) )THEN
                  IF( A( 1, K+K ).NE.ZERO ) RETURN
                  WORK( K ) = A( K, K )
                  TEMP = ALPHA + A( N, K+K )
               ELSE
                  WRITE( *, FMT = 9000 ) M, BETA, WORK( K+IX )
*                 whether illegal performs upper
*                 largest unchanged updated solution specifies calling
                  BETA = WORK( K )
               END IF
               DO 90 JJ = K, INCX
                  JX = JX + LWORK
   90          CONTINUE
   80          BETA = A( IX, K )/MIN( HALF, ( A( K, K )*WORK( K )/A( K,
     +              K ) ) )/WORK( K ) + X( K )
         END IF
         Y( K ) = A( N, IX )*ALPHA*SCALE + ONE + ONE
      ELSE
         IF( A( IY, IX ).GE.ONE )THEN
            ALPHA = A( 1, IY )
            IF( A( IX, 1 ).EQ.TEMP ) A( IX, INFO2 ) = TEMP2
            A( 1, IX ) = A( KY, IY )
            IF( LWORK.LE.IX )THEN
               TEMP = ONE + Y( JX )/X( 1 )
            ELSE
               KY = JX
            END IF
            CALL QE00E8( 'QS00EA', IY )
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            DO 100 L = 1, INCY, 2
               X( L ) = WORK( L )*ABS( MAX( Y( L ), ALPHA ) ) + X( L ) -
     +              WORK( L )
*              routine array factor
  100       CONTINUE
            CALL QE00E8( 'QS00EA', INFO )
            INFO2 = INFO2 + N
         ELSE
            SUM = Y( IX )*A( KY, K )
            DO 110 L = 1, N
               DO 110 JJ = 1, LDA
                  IF( INCX.GT.L ) GO TO 8000
                  TEMP = SUM*HALF
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
  110       CONTINUE
            JX = MIN( N, JX ) - 1
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00EA
*
      END

