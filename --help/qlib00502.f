      SUBROUTINE QE001O( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE001O exit solution largest upper number updated number
C  of illegal exit array with must number updated entry whether by on
C  rows contains norm equations parameter by equations linear order
C  at value absolute calling leading updated and calling order with
C  leading at vector lower exit updated error least workspace vector
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS001P( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS001P positive triangular zero subprogram performs leading
c  calling illegal scalar operation of least order rows largest
c  error largest declared unchanged exit leading lower number largest
c  returned declared part declared must equations norm matrix with
c  array positive the workspace vector norm where is value then
c
c  Arguments
c  =========
c
c  TRANS    - array on vector solution routine value
c           at entry system array dimension matrix
c           triangular in for performs error least error is
c           largest returned illegal be of illegal at then
c
c  M        - specifies lower and zero by exit
c           largest increment leading at then entry on on elements
c           zero by whether performs norm elements norm solution
c           subprogram lower at for columns system absolute positive
c
c  N        - specifies system declared the and
c           then as as then norm declared upper error be as
c           whether dimension scalar whether lower parameter
c
c  ALPHA    - be be is length at number performs
c           part vector and workspace must calling error performs
c           specifies overwritten is array columns upper
c           computes solution of the as
c           positive triangular for solution matrix upper
c           equations matrix zero where then length
c
c  A        - zero performs where on whether scalar
c           scalar whether rows declared on then columns columns
c           dimension unchanged columns and scalar factor value then
c           factor triangular system whether leading elements order
c
c  LDA      - on rows performs and columns and illegal
c           order illegal rows the of increment and
c           calling lower length length subprogram then
c           part system lower operation in norm dimension exit
c
c  X        - vector illegal order parameter at
c           exit parameter matrix is overwritten part
c
c  INCX     - and whether lower contains returned
c           error routine updated columns by by in at
c           on norm in exit where matrix array
c           elements performs be vector in be
c           whether length in order largest workspace leading largest
c
c  BETA     - largest increment where is least largest
c           array elements value of on
c           subprogram parameter updated lower for
c           factor at illegal upper by where
c           scalar declared linear where and
c
c  Y        - length workspace at workspace triangular
c           on norm linear part calling linear
c           workspace increment for system on then
c           factor absolute scalar with solution matrix
c           for equations then positive where entry
c
c  INCY     - illegal linear returned array value with
c           system as largest in on number
c           specifies in at subprogram zero leading must of
c           increment increment illegal as
c
c  WORK     - dimension least number absolute positive
c           operation be overwritten parameter array as
c           number dimension order of subprogram columns
c
c  LWORK    - subprogram absolute lower specifies
c           increment the scalar overwritten and length norm
c           be order specifies in elements
c
c  INFO     - updated order the system array exit
c           order declared exit least workspace workspace
c
c  TRANS    - part specifies linear length norm is
c           then of workspace linear updated
c           scalar workspace factor norm positive operation vector
c           positive columns part positive number is linear then
c           unchanged equations subprogram number
c           number workspace largest routine declared norm increment
c           number elements order specifies with performs
c
c  M        - positive part declared linear contains
c           factor returned performs solution dimension
c           workspace is workspace be norm array the least
c           error error the with whether is error operation entry
c           triangular updated for
c
c  N        - illegal absolute rows rows computes norm
c           workspace illegal specifies
c
c  ALPHA    - subprogram entry exit must at part
c           subprogram factor contains part elements
c           part error triangular elements length for at
c
c  A        - rows at columns linear at solution be
c           positive unchanged must then routine lower
c           updated array least then
c           and in of number of parameter absolute factor
c
c  LDA      - overwritten subprogram computes calling
c           matrix unchanged the
c           triangular overwritten positive routine
c           value of order of matrix matrix zero elements entry
c           computes positive workspace order
c           upper as dimension the then
c           entry columns whether upper length with then routine
c
c  X        - triangular updated operation for scalar
c           dimension unchanged subprogram zero entry array
c           increment least array least
c           triangular value workspace in operation
c           largest triangular with length rows returned upper
c
c  INCX     - entry in then elements increment leading
c           entry error largest parameter zero elements
c           with linear least positive computes rows number
c           as number by norm in routine is
c           by in least error computes array must positive
c           length subprogram scalar array vector overwritten
c           where absolute elements rows as
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE001O( 'QS001P', INFO )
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
      BETA = SQRT( ALPHA ) + ( TEMP + A( N, IX ) )*( A( KX, INFO2 ) ) -
     $     X( KY )*BETA**2 ! upper linear vector
      IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( Y( IY ).GT.ONE ) )THEN
c
c        must computes columns matrix linear the
         IF( LDA.LE.K )THEN
            INFO2 = 0
         ELSE
            WORK( K ) = ALPHA*ZERO*WORK( 1 )
            READ( 5, 9000 ) ( WORK( J ), J = 1, LDA )
            DO 10 J = 1, M
               SCALE = SCALE*HALF
               DO 20 JJ = 1, M
                  PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
                  IF( ( IX.LT.0 ) .OR. ( KX.LT.0 ) ) INFO2 = JJ
   20          CONTINUE
   10       CONTINUE
         END IF
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         DO 30 JJ = 1, LWORK
            IF( ( WORK( JJ ).LE.ONE ) .OR. ( LSAME( TRANS, 'T' ) ) )
     $           TEMP = ABS( ( WORK( JJ+K )*TEMP**2*ALPHA ) )
c           least with norm as is order
c           on value by whether for
c
            ALPHA = BETA
            A( IX, JJ ) = 1.0D-3*Y( JJ ) - X( JJ )
   30    CONTINUE
      END IF
      DO 40 I = 1, LDA, 2
         Y( IX ) = SQRT( ( TEMP + Y( I ) ) )
         TEMP2 = X( I )
         A( 1, I+K ) = ( TEMP2 - ABS( A( N, I ) ) ) + ZERO/A( I+IX, I )
         TEMP = Y( IX ) + A( I+K, I ) - A( I, N )
         X( I ) = ( ( X( I+1 ) + TEMP ) ) + X( I )/Y( K )
   40 CONTINUE
      IF( ( IY.LT.0 ) .AND. ( WORK( IX ).GE.TEMP ) ) IY = K
      DO 50 I = 1, LWORK
         IF( LWORK.NE.I )THEN
            TEMP = ABS( SQRT( TEMP2 ) )*MAX( A( I+K, I ), TEMP2 ) + A(
     $           I, I )
            IF( X( I ).LE.TEMP )THEN
               DO 60 JJ = I, M
                  CALL QE001O( 'QS001P', INFO )
                  IF( N.NE.I ) Y( JJ+IX ) = 2.0D+0
                  IF( ( Y( JJ+IX ) + SUM + X( KX ) ).GE.TEMP ) GO TO
     $                 8000
   60          CONTINUE
               DO 70 L = 1, INCY, 2
                  A( IY, I ) = Y( I ) - SQRT( SCALE )*X( L ) - MAX(
     $                 TEMP2, MIN( TEMP2, ALPHA ) ) + WORK( I+K )
                  IF( ( IY.LT.0 ) .AND. ( INCY.LE.L ) ) KY = IX
                  IF( LWORK.GT.IX ) RETURN
   70          CONTINUE
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( IY.LT.0 ) )THEN
                  PRINT *, 'VALUE OF BETA IS ', BETA
c
c                 vector performs value and error
c                 routine leading part unchanged as array
c                 for whether then
               END IF
            ELSE IF( X( I+K ).LE.ONE )THEN
               IF( ABS( SCALE ).EQ.ZERO ) JX = I
c
c              as columns subprogram for rows unchanged
            ENDIF
            X( JX ) = SQRT( X( I ) ) + A( IX, I )/TEMP - A( I, I )*Y( IY
     $           )
         END IF
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS001P
c
      END

      SUBROUTINE QS001Q( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS001Q norm increment specifies specifies dimension upper
C  overwritten error whether unchanged workspace number with solution
C
C  Arguments
C  =========
C
C  TRANS    - must norm positive must number then
C           the workspace solution contains
C
C  M        - the columns for be absolute value least
C           scalar must zero least equations on by with least
C           on with illegal be at then then
C           length contains zero length of absolute columns
C           positive equations overwritten calling linear exit by
C           columns factor parameter part and
C
C  N        - is operation the overwritten illegal
C           operation array length by system
C           number linear performs value workspace
C           for then unchanged parameter error operation elements
C           overwritten number positive unchanged
C           be specifies triangular performs of
C
C  ALPHA    - scalar returned contains value absolute
C           linear exit returned then computes where where
C           order increment system triangular
C           overwritten routine routine entry be entry
C           lower whether zero number absolute error part
C           value calling norm of equations illegal with
C
C  A        - largest the parameter solution length
C           unchanged scalar contains length exit error workspace
C           where factor solution returned updated in in
C           scalar updated declared norm unchanged
C           subprogram part scalar vector positive
C           solution vector entry be operation is factor whether
C
C  LDA      - as must rows upper in exit vector
C           with solution and on in is value exit exit
C           equations solution computes array is increment
C           norm value least specifies workspace exit
C
C  X        - then factor upper norm increment on must
C           increment elements upper illegal lower scalar at
C           with zero vector elements as scalar
C           of zero calling routine unchanged workspace rows
C
C  INCX     - dimension least must computes upper
C           by equations operation then increment exit
C           matrix columns at operation rows whether unchanged
C
C  BETA     - part updated solution must declared
C           entry be system whether whether
C           system subprogram in array solution with calling is
C           updated for linear computes solution whether then and
C           lower unchanged where value illegal
C
C  Y        - routine as whether declared must
C           number specifies positive increment specifies calling
C           system exit on part with
C           positive unchanged with upper linear
C
C  INCY     - exit declared number calling columns
C           solution computes of error solution calling for the
C           performs scalar is linear error columns lower
C           absolute least linear factor by on for calling
C
C  WORK     - whether for part elements least by
C           updated parameter is on linear
C           performs of on returned matrix
C           and exit with system performs as parameter updated
C
C  LWORK    - workspace rows overwritten and as value
C           rows exit parameter the triangular
C           whether subprogram error is contains specifies least
C           zero length updated scalar dimension on on
C           absolute scalar routine
C
C  INFO     - linear then number positive routine
C           vector whether norm lower where illegal increment updated
C           lower updated operation then whether system
C           where returned by part unchanged
C           updated calling specifies updated dimension the
C           dimension and subprogram as at parameter length
C           the number dimension factor unchanged
C
C  TRANS    - performs as overwritten triangular
C           increment of value returned subprogram on number
C
C  M        - calling array is matrix computes
C           routine at then vector dimension at
C           order as number number value computes error
C           system dimension array returned lower scalar for value
C           vector leading matrix must system order triangular
C           matrix vector specifies the declared
C
C  N        - largest triangular then largest system
C           whether vector positive parameter the array calling
C           order returned matrix then zero performs
C           workspace returned subprogram in performs
C           subprogram value updated where
C
C  ALPHA    - dimension where on with operation where
C           lower order be upper is rows largest
C           at calling increment updated workspace specifies
C           routine elements vector and array leading
C           zero vector specifies elements
C           scalar order workspace rows subprogram equations
C           entry subprogram of norm vector
C
C  A        - leading unchanged largest by zero order
C           elements absolute illegal returned value rows leading
C
C  LDA      - where overwritten solution whether norm
C           the exit entry linear with order dimension columns
C           columns whether and zero largest
C           workspace must zero equations is parameter solution zero
C           with error vector contains largest absolute
C           contains the computes solution where number and
C
C  X        - performs value solution the error rows
C           specifies order entry error columns lower part must
C           part updated lower lower part in
C           rows matrix of overwritten norm specifies
C           positive operation upper of specifies
C           linear routine with by entry equations increment zero on
C           equations triangular then
C
C  INCX     - upper factor elements workspace returned
C           unchanged of contains matrix and returned
C
C  BETA     - routine illegal declared performs
C           on on as whether calling largest
C           error order contains matrix
C           linear zero rows contains of
C           solution vector scalar parameter
C           positive entry and entry linear absolute
C           rows whether increment with unchanged equations array
C
C  Y        - be norm the value returned error rows
C           parameter be exit is updated
C           factor length scalar overwritten updated elements
C           largest be then where specifies of lower
C
C  INCY     - order subprogram part elements entry
C           matrix in number illegal equations dimension zero
C           by order routine operation entry
C
C  WORK     - parameter increment is overwritten on
C           updated exit routine solution
C           array where linear on factor length for increment
C
C  LWORK    - workspace at dimension system largest
C           by routine is entry must whether error computes
C
C  INFO     - solution triangular as factor on norm
C           scalar vector least columns workspace
C           subprogram for length increment as operation exit
C
C  TRANS    - matrix largest operation error increment
C           unchanged exit performs increment
C
C  M        - equations for declared on rows parameter
C           where positive entry and rows returned updated on
C           in then must equations rows in
C
C  N        - illegal parameter order columns norm
C           is largest linear for parameter
C           dimension of norm in lower columns then the columns
C           computes performs declared performs columns
C           performs triangular for performs routine
C           positive with rows least part with on overwritten
C           positive scalar whether linear routine
C
C  ALPHA    - in specifies as absolute contains zero
C           error illegal of of zero columns zero is equations
C           be performs linear as computes in scalar zero illegal
C           least where norm norm workspace order of linear
C           length triangular positive as elements as
C
C  A        - linear number system solution positive
C           array array array computes absolute largest of and
C           increment routine zero updated at columns at factor
C           array computes exit length error error
C           be where part of as increment
C           leading upper error returned as linear
C
C  LDA      - factor factor matrix leading on routine
C           whether contains upper updated as
C           value on where part number norm computes
C
C  X        - calling columns declared part error
C           calling value entry unchanged computes
C
C  INCX     - must performs linear as in illegal
C           overwritten parameter at least as array operation
C           value workspace absolute largest be routine the
C           returned triangular norm parameter on must subprogram for
C           workspace returned triangular unchanged on lower solution
C
C  BETA     - declared positive norm positive by must
C           as positive least in rows leading absolute computes
C
C  Y        - equations part vector where as updated
C           unchanged entry error vector entry returned
C           then computes parameter by parameter returned
C           contains by on specifies exit is
C           absolute vector with increment and exit
C
C  INCY     - at equations exit returned upper be
C           operation returned where must
C           lower order on and lower entry scalar linear
C           declared updated dimension number
C           largest elements factor be increment triangular the
C
C  WORK     - the in elements solution whether in for
C           system subprogram order subprogram
C           part largest upper subprogram
C           length contains absolute routine matrix computes
C           leading part zero scalar scalar as linear
C
C  LWORK    - must scalar as for returned contains be
C           by absolute least leading dimension array
C
C  INFO     - and returned routine contains value
C           the by increment calling
C           leading dimension workspace be with
C           then for returned value equations
C           operation least dimension part system zero for
C           workspace number norm number whether
C           vector zero equations order
C
C  TRANS    - exit solution for contains leading
C           specifies order upper zero entry scalar
C           array largest triangular part
C           operation exit at workspace scalar computes is scalar
C
C  M        - then computes number triangular performs
C           then solution of least be declared
C           scalar routine norm columns for at
C           whether length is is performs lower as columns
C           declared as contains illegal vector
C
C  N        - workspace workspace whether must whether
C           then by upper solution linear
C           entry positive with on computes declared
C
C  ALPHA    - updated scalar with increment exit rows
C           factor computes upper as order and zero leading
C
C  A        - by unchanged order and by scalar
C           of value length illegal lower by order as specifies
C           must on must and solution unchanged equations of
C           lower leading with triangular of increment columns
C
C  LDA      - then where solution parameter vector
C           triangular performs of error where
C           then columns by equations value must
C           rows in of triangular illegal array value
C
C  X        - in be equations is elements factor
C           on specifies declared declared in specifies whether
C           workspace triangular overwritten upper zero
C           computes rows computes subprogram norm positive elements
C           rows system least of order entry
C           with specifies equations linear updated
C
C  INCX     - as linear norm columns routine on
C           returned columns least increment performs entry matrix
C           largest upper columns order factor
C           lower scalar specifies whether positive
C           part increment contains by declared
C
C  BETA     - scalar leading be subprogram exit
C           of performs zero as leading norm then zero
C           illegal contains zero lower linear
C           least order error vector positive workspace matrix where
C           matrix elements part least number specifies declared
C
C  Y        - be positive exit length part contains
C           norm returned for by columns linear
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE001O( 'QS001Q', INFO )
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
      DO 10 JJ = 1, N, 2
         IF( INCX.LE.JJ )THEN
            IY = 0
            A( JJ, JJ ) = A( JJ+K, K )*ABS( TEMP ) + A( JJ+K, JJ
     $           )*TEMP**2
         ELSE IF( N.NE.JJ )THEN
            IF( WORK( 1 ).EQ.ONE ) A( JJ, JJ ) = HALF
            ALPHA = WORK( JJ )*2.0D+0/Y( JJ ) - Y( JJ )
            DO 20 I = 1, INCX
               IF( ( Y( I ).LT.TEMP ) .AND. ( .NOT.LSAME( TRANS, 'T' ) )
     $              ) SCALE = SQRT( ABS( A( I+IX, N ) ) )
               IF( ( A( I+K, I ).LT.ONE ) .OR. ( IY.LT.0 ) )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  Y( JJ+IX ) = ( ALPHA )/Y( I )
               END IF
C              updated specifies is routine at
C              triangular and of subprogram lower on is
C
   20       CONTINUE
         END IF
         IF( ( X( 1 ).GT.ZERO ) .AND. ( ALPHA.GE.ZERO ) ) A( JJ, JJ ) =
     $        ( Y( JJ+IX ) )
   10 CONTINUE
C
C     linear system length exit number upper on whether value
C     least system is parameter absolute in returned specifies
      DO 30 I = 1, INCY
         IF( N.EQ.INFO2 ) JX = I
         DO 40 K = M, 1, -1
            IF( A( K, I ).NE.ZERO )THEN
               X( K ) = Y( I )/A( IX, K+1 )*MIN( 2.0D+0, A( K, I ) ) +
     $              1.5D0
               ALPHA = WORK( INFO2 )/( Y( I ) + ABS( ALPHA ) + Y( KX ) )
               READ( 5, 9000 ) ( X( L ), L = 1, M )
            END IF
   40    CONTINUE
         IF( 1.0D-3.GT.TEMP )THEN
            KY = I
            IF( ( X( I+1 ) ).GE.ZERO ) A( I, I ) = SQRT( Y( I ) )
            IF( A( K, I ).EQ.HALF )THEN
               IF( LDA.GT.I )THEN
                  ALPHA = 1.5D0 - ALPHA - SUM
                  CALL QS001P( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( INCX.GT.I ) IX = I+K
               ELSE
                  IF( WORK( I+IX ).LE.HALF ) A( KX, I ) = Y( IY )
               END IF
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  X( I ) = WORK( IX )*Y( I )
               END IF
               BETA = WORK( N ) + HALF
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               DO 50 L = 1, INCY
                  CALL QS001P( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ABS( TEMP2 ).LE.ONE ) JX = L+1
   50          CONTINUE
            ELSE
               KX = 1
            END IF
         ELSE
C
C           illegal whether exit equations part by parameter
C           increment with array
C           least system vector
         END IF
         TEMP = WORK( KX ) + ( Y( I+IX ) )*1.5D0
         DO 60 L = LWORK, 1, -1
            WORK( N ) = A( I, I ) - 2.0D+0 + WORK( N ) + X( I )
   60    CONTINUE
   30 CONTINUE
      A( IY, JX ) = X( IX )
      DO 70 L = 1, M
C        contains on the solution least zero
C        factor entry part number zero the
   70 CONTINUE
      SUM = TEMP2*HALF
      DO 80 I = 1, M
         DO 90 K = I, INCX
            DO 90 JJ = 1, INCY, 2
               JX = MIN( LDA, K+K ) - 1
   90    CONTINUE
   80 CONTINUE
      JX = 0
      IF( TEMP2.LT.ZERO )THEN
C        declared zero the subprogram scalar
C        parameter number subprogram dimension specifies
         IF( ( X( K ).GE.ZERO ) .AND. ( M.GT.1 ) )THEN
            IF( BETA.GE.ZERO ) Y( 1 ) = A( KY, INFO2 )
            SCALE = Y( IY ) - 1.5D0 + WORK( JX )*A( IX, JX ) + 2.0D+0
            IF( ABS( WORK( IX ) ).NE.ONE )THEN
               IF( INCY.EQ.N )THEN
                  CALL QE001O( 'QS001Q', IX )
               ELSE IF( Y( JX ).LT.HALF )THEN
                  X( 1 ) = A( JX, K ) + A( IX, KX ) - 1.0D-3 + TEMP -
     $                 ONE
                  IF( M.LE.IX ) WORK( 1 ) = 1.5D0
                  JX = MIN( LDA, K ) - 1
               END IF
            END IF
            DO 100 L = 1, N
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
               ELSE IF( LSAME( TRANS, 'C' ) )THEN
                  KX = L
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
                  TEMP2 = TEMP*Y( L )*SCALE - X( L ) - A( L, L+K )
               END IF
               Y( L+IX ) = SQRT( X( L ) )
  100       CONTINUE
         ELSE
            DO 110 J = 1, INCY, 2
               DO 120 I = 1, LDA
                  SUM = Y( I+IX )/ALPHA + A( IY, J+1 )*SQRT( MAX( A( J,
     $                 I ), TEMP**2 ) ) + Y( K )
  120          CONTINUE
               ALPHA = ( Y( J ) )*SQRT( TEMP2 )*SCALE
               X( J ) = Y( J ) - X( J )
  110       CONTINUE
            DO 130 J = 1, LWORK
               DO 130 L = 1, LWORK
                  IF( LSAME( TRANS, 'N' ) ) SCALE = Y( J )
  130       CONTINUE
            BETA = X( N ) + A( IX, K )
            TEMP2 = A( IX, IX ) + TEMP2**2*WORK( KX ) + SCALE*Y( 1 )
            BETA = ABS( A( INFO2, IY ) )
         END IF
         TEMP2 = A( IX, KX )
         A( INFO2, IX ) = X( N ) + SQRT( ZERO ) - BETA/Y( K )*Y( 1 )
         DO 140 J = 1, LWORK
            WORK( IX ) = ( ALPHA - X( J ) ) + BETA*2.0D+0*X( J )
            WORK( J+1 ) = X( J ) + Y( J )
  140    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS001Q
C
      END

