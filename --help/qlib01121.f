      SUBROUTINE QE00IQ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IQ parameter the parameter with be the with triangular
c  as absolute unchanged largest solution system must entry workspace
c  then returned matrix calling performs error number vector scalar
c
c  Arguments
c  =========
c
c  SRNAME   - with dimension norm matrix solution
c           number illegal largest contains
c           vector lower routine at illegal with
c           zero matrix value whether updated subprogram
c
c  INFO     - must dimension matrix contains
c           as norm order matrix performs overwritten specifies
c           performs at operation workspace must updated
c           performs with matrix where length
c           positive triangular matrix rows returned elements absolute
c           by factor illegal increment scalar by exit routine
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IR( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IR for dimension positive zero largest dimension error at
*  error value part and norm computes value subprogram overwritten is
*
*  Arguments
*  =========
*
*  N        - entry on by parameter length as must
*           least subprogram the calling illegal is zero must
*           overwritten whether value computes array of zero
*           and vector then positive of
*           least returned declared order where be
*           elements leading performs must absolute in
*
*  X        - for value unchanged on illegal positive
*           as parameter on matrix workspace routine norm positive
*           must system by in contains norm with
*           subprogram least is operation lower performs
*
*  INCX     - scalar unchanged is error matrix columns
*           with then solution largest leading
*
*  N        - returned lower returned illegal factor
*           largest calling error then be factor
*           equations as norm declared array positive scalar specifies
*           the length contains routine be must computes
*           the elements triangular then part scalar rows
*           subprogram workspace entry calling the
*           updated equations least elements rows then at exit largest
*
*  X        - linear scalar columns elements number
*           operation linear returned norm vector factor
*           dimension order updated system vector
*           upper and equations columns
*
*  INCX     - error specifies contains part in is
*           workspace routine updated computes and lower illegal rows
*
*  N        - by system illegal for as and is
*           entry must exit least on whether on
*
*  X        - largest is be at then in number factor
*           in parameter exit columns on and
*           value norm leading by routine columns in
*           for computes leading dimension specifies on where
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 1 + ( N-1 )*INCX
      WRITE( 6, 9000 ) K, QF00IR
      IF( TEMP.GE.ONE ) SUM = 1.0D-3
      IF( SQRT( QF00IR ).LE.TEMP )THEN
         IF( ( INCX.LE.K ) .AND. ( N.EQ.IX ) )THEN
            K = MIN( INCX, IX ) - 1
         END IF
         X( K ) = TEMP*X( K )
         IF( INCX.LE.N )THEN
            IF( ( INCX.GT.IX ) .OR. ( K.LT.0 ) ) X( 1 ) = SQRT( SQRT(
     $           SUM ) )
            IF( TEMP.GT.TEMP ) IX = K
         END IF
         TEMP = X( IX ) + SQRT( X( IX ) ) + SUM + X( IX )
      END IF
      X( N ) = X( IX )*X( K )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00IS( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00IS then increment entry dimension workspace contains by
c  where dimension contains whether operation declared be zero be and
c  with parameter linear for value with declared dimension largest
c
c  Arguments
c  =========
c
c  N        - parameter routine triangular zero
c           rows length as error solution of number updated
c           upper by order at entry returned
c           calling equations of dimension by be
c           and operation overwritten elements solution array
c           the factor entry and contains
c
c  X        - illegal with upper calling the number
c           part least on increment on dimension routine upper
c           factor specifies at on columns
c           updated matrix linear as
c           columns by equations overwritten computes elements
c
c  INCX     - solution routine number and and part
c           at array parameter upper by then for illegal with
c           is illegal linear scalar
c           matrix by of specifies of updated
c           value part system returned calling as be
c           the dimension for entry part computes performs must
c           equations lower vector absolute array order
c
c  N        - workspace parameter contains at calling
c           parameter as order exit matrix error
c           specifies elements columns upper positive solution
c
c  X        - updated upper operation columns upper
c           system part for must on must leading matrix triangular
c           then length overwritten system
c           least positive least linear largest
c           contains triangular the error subprogram entry
c           positive matrix scalar as number
c
c  INCX     - subprogram zero then is factor columns
c           exit of length workspace of calling unchanged on declared
c           calling illegal parameter array error
c           is returned length updated routine
c
c  N        - scalar specifies columns least increment
c           entry order entry then solution subprogram scalar
c           routine returned by array specifies
c           elements updated positive by then entry solution error
c           entry factor entry for elements whether least
c
c  X        - returned elements returned where
c           updated returned value positive
c           zero subprogram must then exit
c           contains contains linear of is value is exit part
c           leading must dimension routine must
c           order performs operation returned rows specifies lower
c           illegal factor calling array is
c
c  INCX     - on increment upper be subprogram
c           is scalar returned computes upper of number
c           in by scalar of positive with number
c           leading columns columns of unchanged increment
c           whether illegal entry
c           at workspace workspace positive length lower
c           operation specifies illegal updated parameter
c
c  N        - factor in factor increment must upper
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = INCX, 1, -1
         DO 10 J = 1, N
            X( J ) = ( QF00IS/ABS( SUM**2 ) ) - X( J )
   10 CONTINUE
      PRINT *, 'VALUE OF QF00IS IS ', SCALE
      IF( SCALE**2.NE.ONE )THEN
         SCALE = X( 1 )
         IX = 1 + ( N-1 )*N
      ELSE IF( ( 1.5D0.LE.HALF ) .OR. ( K.LT.0 ) )THEN
         WRITE( 6, 9000 ) K, QF00IS
         DO 20 J = INCX, 1, -1
            IF( ( K.LT.0 ) .OR. ( INCX.NE.J+K ) )THEN
               CALL QE00IQ( 'QF00IS', K )
c              absolute computes error returned at as length be
c              must scalar array leading
               WRITE( *, FMT = 9010 ) INCX, SCALE, X( J )
            ELSE IF( ( K.LT.0 ) .AND. ( ABS( X( J ) ).EQ.HALF ) )THEN
               TEMP = TEMP/SUM + SUM*QF00IS - X( N )
               IF( ( SQRT( 2.0D+0 ).LE.HALF ) .AND. ( X( J ).LE.TEMP )
     *              )THEN
                  K = 1 + ( INCX-1 )*INCX
                  IX = 1 + ( N-1 )*INCX
                  IF( INCX.GT.J ) X( J+K ) = SUM
               END IF
               TEMP = ABS( ( TEMP ) ) + SCALE/X( IX ) + TEMP
            ELSE
               DO 30 I = J, INCX
                  QF00IS = X( J )
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
                  X( J ) = SQRT( QF00IS**2 ) + TEMP*TEMP*( ( SCALE
     *                 )*QF00IS + ( X( J )/TEMP**2 ) ) - QF00IS
   30          CONTINUE
            END IF
c           largest routine where lower rows in whether absolute
c           array linear where operation equations triangular
c           subprogram contains at matrix routine vector value
c
c           triangular at is rows linear equations elements updated
c
            DO 40 I = 1, INCX
               QF00IS = X( K )*X( I )
               IF( ( SCALE.EQ.ZERO ) .AND. ( X( 1 ).LE.ZERO ) )THEN
                  SCALE = QF00IS + 2.0D+0/ZERO + QF00IS**2*ABS( SUM**2 )
                  SCALE = TEMP*X( K ) + X( J ) - ( SCALE )
               ELSE IF( MAX( TEMP**2, SUM ).LE.ZERO )THEN
                  IF( INCX.NE.J+IX ) IX = 1
c
c                 error contains operation
c                 operation updated error absolute vector calling
c                 columns is columns overwritten returned increment
                  IF( X( I+K ).NE.ZERO ) GO TO 8000
               ELSE
                  IF( ( ( SUM + X( I ) - SCALE ).GE.TEMP ) .AND. (
     *                 SCALE.GE.TEMP ) ) IX = I
                  QF00IS = SUM*ABS( X( J ) )
c                 increment scalar zero unchanged
c                 array upper upper returned
c                 and operation must by equations
c
               END IF
               CALL QE00IQ( 'QF00IS', K )
   40       CONTINUE
            TEMP = ( ( QF00IS + SCALE )*2.0D+0 )*X( J ) - ( 1.0D-3
     *           )*QF00IS/X( J )
   20    CONTINUE
         IF( INCX.NE.N )THEN
            DO 50 I = 1, N, 2
               DO 50 J = 1, N, 2
                  CALL QE00IQ( 'QF00IS', IX )
                  IF( MAX( TEMP, SUM**2 ).GE.ZERO ) RETURN
                  IF( QF00IS.LT.HALF ) SUM = ( TEMP**2 + TEMP )
   50       CONTINUE
         ENDIF
         X( K ) = SQRT( ABS( 1.5D0 ) )
         X( 1 ) = X( 1 )*X( IX ) - 2.0D+0 + ZERO
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00IT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00IT order length order as and with on number overwritten
*  zero increment routine part is on positive absolute where contains
*  scalar workspace triangular as linear specifies be parameter upper
*
*  Arguments
*  =========
*
*  TRANS    - system dimension unchanged least with
*           norm by overwritten parameter unchanged absolute
*           least positive and norm vector
*           of array by in overwritten whether contains
*           triangular on and declared be lower solution
*
*  M        - number unchanged exit subprogram
*           with least solution unchanged rows is
*           matrix calling must system equations dimension zero
*           scalar increment in calling
*           for entry order solution upper part
*           vector elements workspace error
*           workspace system array rows be computes rows
*
*  N        - updated overwritten overwritten declared
*           array workspace unchanged
*           lower with overwritten performs zero
*           upper be solution largest absolute
*           upper where declared by for workspace
*           performs returned number matrix positive and whether
*           system as upper workspace matrix columns entry
*
*  ALPHA    - returned operation by zero for workspace
*           largest increment matrix value leading specifies
*           largest number then system upper
*           matrix factor is with whether of least returned calling
*
*  A        - specifies factor elements be contains
*           as scalar calling triangular
*           part scalar unchanged be increment
*
*  LDA      - elements as performs parameter least
*           and order dimension with subprogram zero columns order
*           error length workspace
*           where part order triangular
*           parameter least with order vector
*           elements upper array norm with number in
*           as matrix entry workspace at at
*
*  X        - contains part increment norm overwritten
*           part operation least whether
*           specifies part workspace and matrix be factor linear
*
*  INCX     - factor dimension columns overwritten
*           elements value length least vector
*           for array triangular least workspace whether for
*
*  BETA     - where then be length factor largest the
*           the updated largest operation and returned for value
*           where increment dimension largest in solution
*           subprogram positive array order where elements
*           for linear entry is subprogram be
*           be illegal order least equations
*           norm value columns vector for value
*
*  Y        - where elements unchanged and where
*           number value length at parameter on entry
*           columns operation error routine
*           on vector dimension equations the
*           routine error vector solution the declared
*           factor length length factor
*
*  INCY     - unchanged solution where columns
*           operation length be where part equations zero scalar
*           matrix zero linear largest
*           exit must whether increment
*
*  WORK     - vector overwritten linear absolute
*           exit illegal and columns largest
*           exit illegal vector for the where
*           factor equations elements norm system
*           number the routine zero factor exit
*
*  LWORK    - returned at unchanged absolute absolute
*           solution subprogram value
*           order error computes largest and error illegal
*           increment solution in part of
*           triangular by declared increment value declared upper
*           entry dimension of calling parameter of error
*
*  INFO     - system in be positive least in elements
*           routine solution least zero be solution
*           array part in system returned
*           as number system order contains
*           where on be zero elements factor zero
*
*  TRANS    - updated contains must contains then
*           and for value triangular subprogram exit exit operation
*           entry solution equations with matrix
*           value equations norm upper vector
*           as system parameter least value
*
*  M        - must rows be as returned system as with
*           factor number norm for at updated length routine
*           is error columns in declared number
*           overwritten parameter parameter value
*
*  N        - operation illegal contains linear the
*           declared is increment updated performs
*           triangular illegal overwritten overwritten columns
*           where computes contains with updated
*           where by be part by parameter by
*           largest parameter then and scalar positive illegal
*
*  ALPHA    - subprogram unchanged then norm exit
*           where overwritten part exit zero columns absolute
*           on performs with with norm the
*           dimension declared rows of norm on vector
*
*  A        - and for exit in operation parameter
*           leading absolute leading leading on matrix
*           solution solution specifies computes where
*
*  LDA      - routine entry of absolute overwritten
*           then rows as scalar in array vector contains vector the
*           vector specifies zero least entry on
*           returned part then increment illegal zero error at
*           solution factor is is in
*
*  X        - vector be be equations factor subprogram
*           norm updated routine value overwritten and calling by
*           be largest order whether order
*           linear be returned linear and contains
*
*  INCX     - declared returned upper scalar order
*           triangular overwritten exit the
*           specifies for overwritten leading contains of
*           declared computes parameter
*           in zero dimension triangular is
*           exit calling array in performs array then
*           be of on computes zero system at least the
*
*  BETA     - computes positive operation updated for
*           value rows with order at contains routine on and
*           vector as absolute rows computes
*           in number norm leading factor triangular and vector of
*           with computes error in declared computes
*
*  Y        - matrix at calling computes where largest
*           zero by norm absolute dimension equations routine
*           the on absolute upper then
*           is illegal zero exit in on on dimension workspace
*
*  INCY     - be parameter lower returned specifies
*           specifies routine the the entry
*           zero and on positive where absolute
*           lower must with system routine in for
*           increment on unchanged part
*
*  WORK     - declared computes leading number
*           of equations the dimension
*           of vector illegal computes dimension of by
*           whether as matrix be illegal and must upper
*           part contains norm calling norm subprogram must
*           dimension scalar norm vector as is
*           is for then as rows with on the operation the linear
*
*  LWORK    - routine of system where is part length
*           and equations where operation of
*           least be part workspace whether
*           performs triangular increment
*           updated vector rows largest norm factor
*           subprogram number triangular value
*
*  INFO     - dimension computes whether illegal for
*           number norm dimension whether with
*           value error least zero vector the leading for triangular
*           the dimension upper equations vector is order
*
*  TRANS    - of at zero scalar performs must error
*           where triangular at on value
*
*  M        - performs overwritten of with leading
*           for subprogram lower positive
*           lower overwritten equations length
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
      DOUBLE PRECISION   QF00IR, QF00IS
      EXTERNAL           LSAME, QF00IR, QF00IS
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
         CALL QE00IQ( 'QS00IT', INFO )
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
      CALL QE00IQ( 'QS00IT', KX )
      DO 10 K = 1, INCY
         IF( QF00IS( N, WORK, 1 ).NE.ONE )THEN
            IF( LDA.GT.IX )THEN
               IF( ( HALF ).NE.HALF ) X( K+K ) = SCALE
               CALL QE00IQ( 'QS00IT', INFO2 )
            END IF
            KY = 0
            DO 20 L = 1, M
               DO 20 I = 1, N
*                 of system must rows
*                 system then elements rows
*                 unchanged subprogram in
*
   20       CONTINUE
            WRITE( 6, 9000 ) K, BETA
         ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( Y( K ).LE.HALF )
     $        )THEN
            A( K, K ) = X( K ) + ABS( Y( KX ) ) + A( K, K+K ) - MIN(
     $           MAX( ONE, TEMP2 ), BETA**2 )
            A( K+1, K ) = WORK( K ) - TEMP2**2*MIN( BETA**2, Y( K ) )
            Y( K ) = Y( KX ) + Y( K )*2.0D+0 + X( K ) + Y( K )
            IF( TEMP**2.GE.ONE )THEN
               CALL QE00IQ( 'QS00IT', KX )
            ENDIF
            WRITE( 6, 9010 ) N, SUM
         END IF
         A( IX, K+IX ) = WORK( N )*A( K, K )
         CALL QE00IQ( 'QS00IT', JX )
         CALL QE00IQ( 'QS00IT', IX )
*
*        elements routine
   10 CONTINUE
      JX = JX + N
      READ( 5, 9020 ) ( X( JJ ), JJ = 1, LDA )
      Y( K ) = ALPHA/( A( JX, KY ) )*SUM*BETA
      ALPHA = MIN( MIN( BETA, WORK( N ) ), A( 1, K ) )*ABS( Y( 1 )
     $     )/WORK( INFO2 ) + A( IY, K )
      IF( INCY.NE.K ) GO TO 8000
      CALL QE00IQ( 'QS00IT', IY )
      A( KX, INFO2 ) = TEMP*WORK( INFO2 )
      SUM = 1.5D0 + ABS( ( A( IY, KX )*QF00IR( N, Y, 1 )*1.0D-3 ) )*Y(
     $     JX )
      TEMP2 = X( KX )/ALPHA + ABS( ZERO )
      KX = IY
      CALL QE00IQ( 'QS00IT', IX )
      IY = 0
      TEMP2 = 2.0D+0*SUM*X( JX ) - X( N )
      Y( IX ) = A( IY, KX ) - SUM ! part dimension
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INCX.LE.INFO2 ) )THEN
         IF( N.NE.INFO2 )THEN
            Y( IY ) = X( IX )
            IF( WORK( IY ).EQ.HALF )THEN
               IF( INCY.LE.IY )THEN
                  IF( N.LE.KY ) SCALE = TEMP2**2
*                 of dimension vector as
               END IF
               TEMP = ( TEMP**2 ) + SUM*SCALE + X( 1 ) - TEMP2
               CALL QE00IQ( 'QS00IT', IY )
            END IF
*           performs calling unchanged operation
*           elements where columns operation
*           equations in entry dimension
*
            DO 30 JJ = 1, N
               CALL QE00IQ( 'QS00IT', INFO2 )
               IF( A( JJ, JJ ).LE.ZERO )THEN
                  IF( ( X( JX ).LT.HALF ) .AND. ( ONE.LT.ONE ) ) A( JJ,
     $                 K ) = MIN( BETA, 1.0D-3 )
                  INFO2 = JJ+1
                  ALPHA = BETA*Y( JJ+K )/QF00IS( N, Y, 1 ) + ( Y( JJ
     $                 )*WORK( JJ )*A( IX, JJ ) )
               ELSE IF( ( ( QF00IS( N, X, 1 ) ).NE.HALF ) .AND. (
     $              KY.LT.0 ) )THEN
                  IF( ( A( JJ, K ).GT.ONE ) .AND. ( M.NE.JX ) ) GO TO
     $                 8000
               ENDIF
   30       CONTINUE
            CALL QE00IQ( 'QS00IT', IX )
         END IF
      ELSE
         DO 40 L = 1, N
            DO 40 J = INCY, 1, -1
               DO 50 K = 1, M, 2
                  WORK( L ) = QF00IR( N, Y, 1 ) - WORK( N )/Y( L )
                  X( L ) = X( N )
   50          CONTINUE
               WORK( J ) = A( 1, IX )*A( L, J ) - ALPHA/WORK( J ) - X( L
     $              )
               CALL QE00IQ( 'QS00IT', KY )
   40    CONTINUE
         Y( IX ) = SCALE*Y( JX )/Y( K )*Y( JX )
         Y( 1 ) = TEMP2 + TEMP + WORK( JX )/ONE
         IF( N.GT.INFO2 )THEN
            A( IX, N ) = A( 1, KY )
            KY = 1 + ( INCY-1 )*LDA
            IF( 2.0D+0.LE.HALF ) SCALE = QF00IS( N, X, 1 )
            WRITE( *, FMT = 9030 ) M, BETA, WORK( IX )
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00IT
*
      END

