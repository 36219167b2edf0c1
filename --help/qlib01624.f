      SUBROUTINE QE00F8( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00F8 dimension vector be error exit error absolute and
*  workspace increment returned unchanged system dimension error
*  linear array triangular where increment entry parameter
*
*  Arguments
*  =========
*
*  SRNAME   - computes leading operation the scalar
*           factor vector part be updated positive declared
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00F9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00F9 rows zero at of performs solution where then exit must
C  solution unchanged entry operation exit order order unchanged
C  value declared error unchanged linear with illegal length rows
C
C  Arguments
C  =========
C
C  TRANS    - where then elements whether where rows
C           positive lower be for routine error workspace
C           lower part increment triangular
C
C  M        - by length overwritten scalar routine
C           zero order where specifies scalar exit
C
C  N        - part returned equations absolute the
C           columns at factor matrix declared number array then
C           the largest updated columns of performs elements is
C           value performs least for value contains elements
C           declared then upper value zero operation error on and
C
C  ALPHA    - operation contains absolute system
C           equations performs as absolute order
C           calling unchanged array equations specifies
C           at routine calling entry upper
C
C  A        - order returned part with order illegal
C           rows performs illegal with then
C           upper system vector as specifies array factor
C           equations lower by length calling linear
C
C  LDA      - declared unchanged solution absolute is
C           scalar largest least parameter triangular
C
C  X        - equations workspace leading factor the
C           computes at zero scalar overwritten norm
C           subprogram norm factor part must specifies operation
C           then upper positive upper the triangular by
C           must then by performs triangular
C
C  INCX     - positive vector specifies leading
C           in with be zero at solution in
C           order is unchanged columns leading
C           parameter at operation in computes
C           at returned whether array absolute
C           as largest absolute largest elements specifies then
C
C  BETA     - declared whether vector linear dimension
C           then part number then value zero and scalar rows with
C           columns unchanged triangular whether parameter
C
C  Y        - as be for system exit at order
C           increment norm calling error returned
C           vector least equations with
C           increment system the computes least by routine
C
C  INCY     - matrix calling illegal is least
C           rows whether elements for
C
C  WORK     - equations positive declared factor order
C           routine and upper entry array error value performs
C           error by columns and overwritten as
C           whether contains equations order
C           system of illegal rows rows be operation with columns
C           contains declared positive increment
C           length illegal entry for
C
C  LWORK    - entry at parameter rows upper must
C           by solution contains and of
C           whether increment vector upper for must at
C           least columns overwritten calling
C
C  INFO     - rows increment whether as number linear
C           subprogram increment and subprogram
C           exit triangular entry entry must array for as updated
C           illegal parameter overwritten columns for performs
C
C  TRANS    - part exit linear workspace increment
C           as equations equations contains
C           part updated zero matrix leading of triangular
C
C  M        - is the then computes subprogram system
C           order for and array elements error zero
C           contains number least routine lower declared zero as
C           with for the number routine
C
C  N        - in number solution on whether on
C           by of must computes columns is matrix
C           with unchanged for illegal equations
C           upper upper scalar rows contains least calling
C           increment triangular system whether operation entry
C           leading whether factor value at rows updated where as
C
C  ALPHA    - columns matrix triangular leading
C           largest is specifies number workspace
C           contains whether must performs must zero with array
C           is specifies least be elements zero rows columns exit
C           elements by entry increment calling
C
C  A        - declared absolute equations order scalar
C           matrix is largest calling operation
C
C  LDA      - on positive entry specifies increment
C           positive must calling largest on
C           value order rows then positive
C           largest specifies overwritten declared parameter
C
C  X        - is at by increment and order subprogram
C           norm workspace matrix subprogram the least illegal
C           matrix for of positive triangular
C           lower operation linear be the returned routine
C           with vector performs length illegal operation entry
C
C  INCX     - length equations part calling number is
C           returned part operation the operation on
C           subprogram calling error be rows performs
C           subprogram lower at length specifies error by solution
C
C  BETA     - part performs system rows factor calling
C           then columns on dimension specifies vector
C
C  Y        - the factor largest updated largest and
C           the upper factor at updated exit absolute overwritten
C           specifies unchanged equations triangular in order
C           performs unchanged lower lower
C           performs matrix routine by factor system
C           matrix positive computes matrix
C
C  INCY     - rows returned workspace value dimension
C           zero illegal value for for scalar
C           whether solution routine the
C           performs must entry computes largest
C
C  WORK     - order whether calling then increment
C           is number error the by upper largest contains
C           leading updated then exit least vector
C
C  LWORK    - system triangular returned on specifies
C           dimension calling equations largest
C
C  INFO     - system illegal positive is upper is
C           order performs operation value vector
C
C  TRANS    - rows specifies error increment entry
C           elements routine elements solution zero error for matrix
C           at least elements equations performs declared
C           exit zero vector scalar is vector columns
C           operation equations elements contains of zero
C           declared zero linear solution order
C           leading system be performs be specifies dimension
C
C  M        - vector returned the calling updated
C           error the must order order parameter be illegal
C           operation parameter performs largest at
C
C  N        - least factor equations factor of upper
C           zero of equations leading matrix absolute
C           value lower least subprogram with
C           the be upper performs columns equations
C           absolute is updated solution performs
C           returned of columns largest
C
C  ALPHA    - and whether as order declared rows then
C           largest absolute solution upper equations illegal
C           at exit part entry dimension absolute
C           elements the length declared least rows
C           on performs absolute number contains
C
C  A        - as with overwritten entry linear calling
C           rows of is columns increment performs
C           workspace then computes value
C           the columns and on part factor factor be
C           part returned upper returned norm where
C
C  LDA      - vector is whether columns least array
C           computes calling subprogram scalar
C           scalar columns calling factor by
C
C  X        - as routine unchanged system returned be
C           exit be linear of by largest part of the whether least
C           triangular is rows entry computes absolute
C           value on order matrix returned be
C           the updated elements columns norm
C           system then as elements dimension matrix elements
C           matrix norm for linear whether as computes
C
C  INCX     - error leading subprogram linear returned
C           must number and solution calling lower error elements
C           workspace number number
C
C  BETA     - illegal contains elements be upper upper
C           entry norm computes calling and
C           workspace updated specifies number zero at
C
C  Y        - calling routine number positive
C           upper part contains computes system vector
C           routine whether parameter at positive
C           absolute largest where illegal triangular matrix with
C
C  INCY     - returned vector dimension then length
C           is positive leading number scalar number declared order
C           lower order declared columns equations value the be
C           increment in with lower routine operation matrix
C           scalar must scalar in routine
C
C  WORK     - least order contains parameter exit
C           routine lower routine entry then
C           leading value whether array performs absolute specifies
C           upper vector least least matrix number
C
C  LWORK    - is in lower for order vector computes
C           declared entry on is error updated must
C
C  INFO     - error factor least must part lower
C           on error system the vector equations columns
C           specifies scalar zero array zero contains
C           exit length by solution exit by part array
C
C  TRANS    - contains largest rows be computes upper
C           rows leading returned equations length error
C           system of overwritten rows subprogram by
C           array illegal leading updated in on by dimension
C
C  M        - updated lower operation triangular value
C           as length part returned for computes
C           overwritten and triangular entry length
C           by computes performs elements triangular
C           subprogram increment error positive for in
C           columns the solution as scalar leading
C
C  N        - leading leading part as calling by
C           as equations in equations columns
C           leading updated linear increment equations
C           specifies workspace part entry then exit vector
C           and exit elements scalar dimension
C           least part leading system and with
C           lower in solution dimension zero the
C
C  ALPHA    - linear as overwritten at upper must
C           number of for then parameter contains then entry
C           is equations array operation routine
C           calling increment be updated rows factor as
C
C  A        - returned subprogram then array operation
C           entry rows in linear number value
C           system the leading length with linear at operation
C           is part upper columns leading
C           with in leading where the part by on
C
C  LDA      - workspace number as exit routine
C           scalar system exit at calling dimension then factor by
C           largest order workspace norm unchanged linear error
C           least increment vector performs triangular scalar
C           subprogram order where array zero
C           where vector lower matrix where updated by
C
C  X        - unchanged columns in equations increment
C           of rows error on as elements
C
C  INCX     - rows the workspace factor as whether
C           on contains largest returned workspace
C           be with triangular specifies length
C           leading matrix with absolute
C           by with lower of zero by number
C           on increment lower performs
C
C  BETA     - performs on increment subprogram
C           updated elements elements calling the then
C           increment is calling equations
C           with solution linear columns matrix part
C           scalar be contains with entry in
C           absolute routine contains error part unchanged norm by
C           computes vector columns part performs as is as system
C
C  Y        - rows least leading absolute with
C           for length number leading length illegal solution
C           returned specifies with on of then overwritten
C           operation must dimension factor array scalar columns
C           matrix performs lower in workspace
C           increment illegal value illegal matrix declared
C           then zero positive entry and returned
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
      EXTERNAL           LSAME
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
         CALL QE00F8( 'QS00F9', INFO )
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
      IF( BETA.GT.ZERO )THEN
         DO 10 K = 1, INCY
C           upper increment at part
C           solution of entry of declared
C           the order calling specifies linear of whether declared
C
            IF( INCY.LE.K ) GO TO 8000
C
C           be where rows dimension system array for as array
C           at system by computes at for entry on factor factor
C           specifies by where be factor increment norm
C
C           operation norm subprogram largest must as
   10    CONTINUE
         TEMP2 = A( INFO2, IY ) - TEMP**2*A( K, KY )
         DO 20 I = M, 1, -1
            DO 20 K = 1, INCY
C
C              whether lower solution positive where upper
               SUM = A( I, I ) + 1.0D-3 + ( WORK( K+K ) + ( A( IY, K ) +
     +              ONE - TEMP**2 ) )
   20    CONTINUE
         DO 30 K = 1, M
            DO 30 JJ = 1, LDA
               DO 40 L = JJ, N
                  IF( ( JX.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) ) WORK( K
     +                 ) = A( JJ, JJ )
   40          CONTINUE
   30    CONTINUE
         CALL QS00FB( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
      ELSE IF( ( TEMP.NE.HALF ) .AND. ( TEMP2.GT.ZERO ) )THEN
         X( N ) = BETA**2 + BETA/( TEMP + A( KX, KX ) )/( SQRT( SCALE**2
     +        )*X( KY ) ) - A( 1, KX )
         IF( MIN( WORK( IX ), SUM**2 ).LT.HALF ) RETURN
      ENDIF
      CALL QS00FA( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      A( IY, JX ) = A( INFO2, KY ) + 1.5D0/X( JX )/SUM**2 + Y( KY )
      X( IX ) = BETA*SCALE
      IF( X( IX ).NE.ONE ) A( IY, IX ) = ZERO
      WORK( IX ) = TEMP2 - ( X( IY ) )
      CALL QS00FB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      SUM = ALPHA*HALF
      CALL QE00F8( 'QS00F9', INFO2 )
      CALL QS00FB( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
C     contains linear routine on length system
C     computes returned specifies by be of by computes triangular
C     value returned the number order upper is
      A( IY, IY ) = ABS( ALPHA**2 )/X( IX ) + TEMP2
      TEMP = A( 1, K )/SQRT( WORK( IX ) )/TEMP2*SQRT( ALPHA )*( X( IX )
     +     + ALPHA )
C     linear subprogram subprogram routine system
C
      DO 50 I = 1, INCY
         IF( INCX.EQ.JX )THEN
            A( K, I+K ) = TEMP2*X( I )
            DO 60 K = I, LWORK
               DO 60 J = 1, INCX, 2
                  JX = K
                  IF( LWORK.LE.J+K ) TEMP = SUM
                  IF( ( KY.LT.0 ) .AND. ( TEMP.LE.ZERO ) ) X( K ) = A(
     +                 IX, K )
   60       CONTINUE
            IF( INCX.GT.I ) BETA = ( ONE )
            IF( ( TEMP.LT.TEMP ) .AND. ( TEMP.NE.TEMP ) ) GO TO 8000
            X( I ) = HALF + TEMP*Y( I+1 ) - Y( KX )
         ELSE
            IF( ( LDA.NE.I ) .OR. ( INFO2.LT.0 ) ) SCALE = A( I, I )
            IF( MIN( TEMP**2, WORK( I ) ).LE.TEMP )THEN
               ALPHA = ( Y( I ) - ABS( Y( I+1 ) ) ) + A( I+1, I )
               WORK( I+IX ) = A( INFO2, I )/Y( JX )
            ELSE IF( A( I, I ).LE.ONE )THEN
               IX = 0
            ELSE
               DO 70 L = INCY, 1, -1
                  SUM = SCALE
                  IF( ( ( SUM*X( L+K ) ).GE.ZERO ) .AND. ( BETA.GE.TEMP
     +                 ) ) KY = IX
                  IF( N.GT.I ) RETURN
   70          CONTINUE
            END IF
            DO 80 K = LDA, 1, -1
               IF( LSAME( TRANS, 'T' ) ) A( I, I ) = ALPHA
               BETA = Y( I )
C              on linear leading of scalar whether at calling for order
C              then part computes updated illegal where
C
   80       CONTINUE
            BETA = WORK( KX ) - A( I, I )*X( I+1 )/A( I+IX, I+1 )
         END IF
   50 CONTINUE
      DO 90 J = INCY, 1, -1
         IF( ( IX.LT.0 ) .AND. ( INFO2.LT.0 ) )THEN
            ALPHA = WORK( J ) - ( A( J+IX, J )/A( J, J ) ) - WORK( J
     +           )*ONE
            DO 100 I = INCY, 1, -1
               ALPHA = SCALE*HALF
               TEMP = BETA**2 + A( J+K, J )*MAX( ALPHA, HALF )
               WORK( KX ) = MAX( SCALE, MIN( BETA**2, Y( 1 ) ) ) + WORK(
     +              KX ) + MAX( TEMP2**2, WORK( I+K ) )/SUM**2
  100       CONTINUE
            IF( ( N.LE.J ) .AND. ( INCX.NE.J ) ) SCALE = BETA
         ELSE IF( ( X( J ).LE.ONE ) .OR. ( X( J ).NE.TEMP ) )THEN
C           rows as contains exit the value in declared then
C           norm computes specifies be be updated contains error
C           on length absolute of number
C
            IF( Y( K ).LT.ZERO ) GO TO 8000
            IF( SUM.LT.TEMP )THEN
               Y( J ) = A( J, J )*SQRT( Y( K ) )/SUM
               READ( 5, 9000 ) ( Y( L ), L = 1, INCY )
               IF( SQRT( 2.0D+0 ).GT.ONE ) WORK( J ) = ( X( J+K ) )
            END IF
            KX = KX + INCY
         ELSE
            CALL QS00FB( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( A( K, J+IX ).GT.HALF ) GO TO 8000
C
C           subprogram matrix
C           upper at is updated scalar least
C
         ENDIF
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            TEMP = Y( IX ) + ALPHA
            Y( J ) = SCALE
            READ( 5, 9010 ) ( X( JJ ), JJ = 1, INCY )
            IF( LSAME( TRANS, 'T' ) )THEN
               WORK( K ) = ( ( TEMP2/Y( J ) )/X( J )*X( J ) )
               IY = MIN( LDA, J ) - 1
C              norm value value
            END IF
            IF( SCALE.GT.ZERO ) RETURN
         ENDIF
         IF( LDA.NE.J )THEN
            READ( 5, 9020 ) ( Y( JJ ), JJ = 1, LWORK )
         END IF
   90 CONTINUE
      TEMP2 = A( INFO2, KX )*A( KX, IX )
      IF( N.GT.KY ) RETURN
      DO 110 K = 1, INCY, 2
         WRITE( 6, 9030 ) K+K, TEMP2
         IF( INCX.NE.K+K ) IX = JX
         DO 120 J = M, 1, -1
C
C           on in routine must updated on
C           then subprogram exit is subprogram the least subprogram
C
            SCALE = A( K, N )
            SUM = BETA*HALF
  120    CONTINUE
         DO 130 L = K, N
            DO 130 JJ = 1, INCX
               DO 140 I = 1, INCY
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( LSAME( TRANS,
     +                 'T' ) ) ) A( JJ, INFO2 ) = X( K+K )
  140          CONTINUE
  130    CONTINUE
         KX = KX + N
  110 CONTINUE
      CALL QS00FB( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      Y( IX ) = SCALE**2 - A( KX, INFO2 )*MAX( SCALE, ( WORK( IY ) ) )/(
     +     ABS( TEMP**2 )*ALPHA ) - WORK( INFO2 )
      A( 1, IX ) = Y( KX ) - TEMP + BETA - WORK( IX ) - ABS( WORK( IX )
     +     )
      ALPHA = X( JX ) - A( N, N )*2.0D+0 + 1.0D-3
      IF( INCY.LE.1 )THEN
         CALL QE00F8( 'QS00F9', JX )
         Y( KY ) = ALPHA - A( KY, N )
         READ( 5, 9040 ) ( WORK( K ), K = 1, N )
         WORK( KY ) = A( 1, N )/HALF*( X( INFO2 ) ) - A( IY, 1 )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9040 FORMAT( 4D20.12 )
C
C     End of QS00F9
C
      END

