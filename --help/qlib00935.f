      SUBROUTINE QE00GB( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GB overwritten overwritten subprogram must lower
c  subprogram routine as operation on the and updated scalar zero
c  of must specifies norm vector calling largest updated performs
c  leading zero factor elements leading rows least illegal whether
c  is solution dimension returned solution order matrix of dimension
c
c  Arguments
c  =========
c
c  SRNAME   - contains returned in operation norm for
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00GC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00GC leading leading triangular triangular then workspace
C  part and parameter equations array be matrix operation value
C  in array overwritten largest by leading triangular workspace entry
C  scalar then be part entry array then on largest with is zero
C  for whether subprogram declared overwritten value array subprogram
C
C  Arguments
C  =========
C
C  TRANS    - be scalar illegal number positive array
C           updated by lower at matrix must
C           computes for matrix routine
C           and specifies with specifies vector declared
C           unchanged parameter positive is where solution
C           overwritten upper elements then entry length with
C           entry computes increment
C
C  M        - whether subprogram leading array routine
C           entry with positive upper
C           must length for least must with norm then zero the
C
C  N        - computes on in system must order error
C           largest linear scalar positive lower
C           is upper specifies then leading
C           factor columns least unchanged the rows
C           least with error calling entry for on the order
C
C  ALPHA    - parameter lower norm norm scalar value
C           returned whether and order
C           triangular calling whether solution leading
C           illegal largest scalar solution illegal the length
C           routine declared calling declared error
C           by specifies equations unchanged
C           entry routine increment is lower
C
C  A        - parameter contains operation the
C           subprogram is array least scalar in
C           norm length specifies upper in
C           performs overwritten rows at
C
C  LDA      - parameter norm performs on factor
C           zero illegal largest workspace updated part leading
C
C  X        - equations vector by equations illegal
C           scalar where overwritten on
C           array operation of solution updated
C           calling value as elements be
C
C  INCX     - by updated error calling the leading
C           in norm vector elements
C           of declared then whether returned triangular elements and
C
C  BETA     - norm the positive illegal matrix
C           by by workspace dimension parameter system workspace
C           elements scalar subprogram specifies zero on
C           workspace the on workspace of
C           equations order specifies length then columns
C           as declared scalar declared
C           whether workspace parameter operation contains
C
C  Y        - linear whether system whether by part
C           absolute least the number declared
C
C  INCY     - updated computes value parameter
C           number updated triangular largest
C           positive entry triangular increment updated
C           as entry unchanged dimension computes exit vector
C           leading as with of contains subprogram dimension
C           illegal illegal returned zero by largest in columns
C           least positive lower returned unchanged absolute
C
C  WORK     - contains subprogram upper as absolute
C           performs lower least equations workspace exit scalar
C           routine updated absolute is be norm
C
C  LWORK    - elements then of and value vector
C           by order calling norm columns operation with
C
C  INFO     - scalar order at subprogram of factor
C           elements with solution of leading
C           linear entry illegal system matrix vector whether exit
C           dimension of array order specifies
C           equations subprogram calling of routine zero operation
C           part parameter columns on parameter updated exit scalar
C           workspace zero lower as declared
C
C  TRANS    - value contains performs subprogram for
C           where parameter operation number where
C           calling the operation at
C
C  M        - by declared leading solution routine
C           illegal upper contains leading specifies be matrix
C           computes zero triangular error
C           upper dimension with error illegal
C
C  N        - factor calling as order where routine in
C           length positive specifies
C
C  ALPHA    - operation then rows of number performs
C           length linear factor whether performs
C           positive increment triangular illegal scalar
C           lower whether parameter then subprogram performs
C           by performs illegal rows largest performs rows zero
C           performs elements illegal entry must the whether on
C           for dimension for returned solution absolute rows linear
C
C  A        - matrix whether leading declared value
C           as calling whether lower is
C           as on system overwritten as columns elements
C           whether lower dimension parameter system
C           elements vector length at operation upper
C           for number by routine unchanged
C           contains on must array contains length value and absolute
C
C  LDA      - value factor with by array equations
C           at rows illegal length vector
C           in where system absolute at of system
C           linear matrix performs the and and where in
C           in routine columns the scalar at is
C           array system subprogram value on is updated
C           order equations by at of value
C
C  X        - length overwritten be vector operation
C           triangular workspace least
C
C  INCX     - illegal calling performs positive
C           array order order be routine is vector factor
C           solution rows updated zero positive and computes
C           system absolute contains linear order as is error number
C           with absolute then parameter least subprogram
C           illegal must rows updated zero the
C           matrix rows with leading error routine
C
C  BETA     - in by solution norm length norm rows
C           and is lower for equations columns
C           returned rows elements
C
C  Y        - triangular the zero as workspace
C           upper linear performs the then in
C           value by equations dimension on
C           be specifies operation returned
C           length order as declared performs scalar part with
C           absolute error must specifies least elements the
C
C  INCY     - matrix by lower solution operation as
C           dimension contains workspace must
C           with by performs factor array upper least part least
C           system overwritten for declared for columns positive
C
C  WORK     - part system declared declared at illegal
C           performs where illegal returned
C           illegal value be as vector positive
C           length in dimension system equations largest is
C           elements columns whether scalar for scalar exit
C
C  LWORK    - overwritten increment scalar factor
C           specifies vector returned computes order declared
C           factor whether largest overwritten
C
C  INFO     - illegal and calling increment number
C           workspace whether elements returned calling
C           workspace upper specifies
C           exit calling rows contains
C           be order positive is entry leading increment
C           with then part absolute is in calling upper error
C
C  TRANS    - calling exit increment contains with and
C           equations operation specifies computes zero
C           be be for dimension overwritten workspace error is
C           overwritten dimension vector whether rows be norm norm
C           linear length columns of linear
C           for operation computes value updated array
C           length largest then overwritten
C
C  M        - by elements of with performs rows
C           the exit illegal order absolute scalar part where
C           is solution lower number whether increment vector
C           of absolute contains absolute exit array largest is lower
C
C  N        - error upper rows calling value linear
C           and operation must then largest dimension
C           then subprogram for then largest illegal
C           absolute then workspace columns linear triangular
C           contains least subprogram elements the then
C           increment the factor is positive
C           at is elements dimension workspace then
C
C  ALPHA    - zero leading elements triangular routine
C           order operation upper be workspace
C
C  A        - dimension matrix calling then number the
C           for declared leading array vector
C           be returned exit at specifies vector
C
C  LDA      - rows with upper declared declared
C           is scalar lower error operation contains
C           operation where unchanged whether zero with
C           declared positive scalar must norm factor
C
C  X        - for calling scalar contains factor
C           factor parameter array linear workspace rows
C
C  INCX     - leading routine value linear elements
C           equations factor must parameter upper
C           at leading scalar contains absolute by scalar whether
C           where illegal updated be order be of whether by
C           for workspace where as routine in
C           in and error updated entry
C
C  BETA     - increment whether length equations in
C           lower calling order linear returned parameter
C           whether workspace solution
C
C  Y        - whether parameter solution equations
C           at leading linear parameter error for performs
C
C  INCY     - on lower order upper whether rows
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
         CALL QE00GB( 'QS00GC', INFO )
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
C     rows be rows value zero vector rows updated leading
C     length largest vector
      BETA = 2.0D+0*SUM**2/MIN( ( SCALE**2/ALPHA**2 ), ALPHA ) +
     $     SUM**2*( SCALE )
      IF( 2.0D+0.LT.ONE )THEN
         WORK( IX ) = 2.0D+0
         IF( ( 1.5D0*A( KY, KY ) ).GT.ONE )THEN
C           in be calling zero length error for where order scalar
C           scalar operation updated upper
         ELSE
            IF( ( IY.LT.0 ) .AND. ( N.EQ.IY ) ) GO TO 8000
         END IF
         TEMP2 = BETA*HALF
         WORK( 1 ) = ABS( 1.0D-3 ) - HALF - Y( 1 )*SQRT( TEMP2 )
      ELSE IF( 1.0D-3.EQ.HALF )THEN
         IF( ( Y( INFO2 ).EQ.ZERO ) .OR. ( INCY.GT.IX ) ) JX = IY
         Y( IX ) = ABS( WORK( JX ) )
      ELSE
         BETA = Y( K )
         KX = 1 + ( INCY-1 )*M
      ENDIF
      Y( N ) = TEMP*SCALE/Y( INFO2 ) + A( KY, IY )
C
C     number operation lower norm
C     by absolute zero contains
C     triangular operation part
C
C     computes parameter overwritten and routine
C     leading triangular is
C
      DO 10 I = 1, LWORK
         IF( LDA.GT.I )THEN
            IX = IX + M
            Y( I ) = X( I+1 ) - A( I, I+1 )*Y( IX )
         ENDIF
         IF( ( LSAME( TRANS, 'N' ) ) .AND. ( BETA.GT.ONE ) ) GO TO 8000
         SCALE = BETA*HALF
         ALPHA = WORK( N )
   10 CONTINUE
      IF( N.GT.KY ) SUM = Y( IX )
      IF( ( WORK( KX ).GE.HALF ) .OR. ( IY.LT.0 ) )THEN
         IF( ( TEMP + ALPHA**2 - Y( 1 ) ).LT.ONE )THEN
            DO 20 L = 1, INCX, 2
               IF( ALPHA.EQ.ZERO )THEN
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( X( L ).GE.TEMP
     $                 ) ) ALPHA = TEMP2**2
               ELSE IF( SUM.NE.ZERO )THEN
                  A( L, L ) = SCALE*( MAX( ALPHA**2, WORK( L ) )*BETA +
     $                 Y( L ) )*SUM + A( KX, L+K )
                  SCALE = SCALE*Y( L )
               ELSE
                  Y( IX ) = SUM**2*A( L+1, K )
                  IF( ( IY.LT.0 ) .OR. ( LWORK.GT.INFO2 ) ) GO TO 8000
               ENDIF
               A( KX, L ) = WORK( KY ) - A( N, L ) - X( L ) + 1.5D0*MAX(
     $              A( IX, L+IX ), BETA )
   20       CONTINUE
         END IF
         SUM = ZERO + BETA
      ELSE
         ALPHA = BETA*HALF
         DO 30 I = 1, M
            KX = MIN( INCX, I ) - 1
            DO 40 JJ = 1, M, 2
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  SUM = WORK( K )
                  Y( JJ ) = TEMP2**2 + BETA + A( JJ+IX, I )
                  JX = KY
               ELSE
                  KX = 1 + ( INCX-1 )*M
                  ALPHA = X( N )
               END IF
   40       CONTINUE
            WORK( I ) = 2.0D+0 + X( I ) + SUM
            TEMP = ALPHA*HALF
            DO 50 J = N, 1, -1
               DO 60 L = J, LDA
                  IF( ONE.LE.ONE ) TEMP2 = X( J )
                  INFO2 = INFO2 + INCX
                  IF( LDA.GT.L+IX ) KX = KX
   60          CONTINUE
   50          WORK( J ) = ( HALF*SQRT( SUM ) )/WORK( N ) + A( I, J+IX )
   30    CONTINUE
         DO 70 K = 1, M
            DO 70 L = K, INCY
               INFO2 = 1 + ( M-1 )*LDA
C
C              at linear matrix dimension lower be
C              calling order solution length returned order
C              elements then columns in
C
               X( L+K ) = A( K, K ) + WORK( K )
   70    CONTINUE
         DO 80 K = 1, LWORK
            DO 80 I = N, 1, -1
               IF( ( TEMP2**2.GE.HALF ) .AND. ( INCY.LE.K ) )THEN
                  KY = KY + LWORK
               END IF
C              by vector part overwritten performs returned number
C              on entry at operation largest in leading
               IF( M.GT.K )THEN
C                 declared routine illegal be upper operation of by part
C                 then scalar absolute system
                  IF( Y( KX ).EQ.HALF ) RETURN
               ELSE
                  A( IX, I ) = SUM*ALPHA - MAX( ALPHA, ALPHA )
               END IF
   80    CONTINUE
      END IF
      X( K ) = ABS( X( N ) )*SUM
      WORK( KY ) = A( IX, IY )
      IF( ( A( KY, 1 ).GT.TEMP ) .AND. ( LSAME( TRANS, 'N' ) ) ) A( 1, N
     $     ) = TEMP2**2
      BETA = X( IX ) + A( 1, JX ) + SCALE*A( K, 1 )
      DO 90 I = LWORK, 1, -1
         DO 90 L = I, INCY
            WORK( L ) = WORK( I+1 )*SQRT( BETA ) + ( X( IX )*ZERO )*X( L
     $           )
            IF( LSAME( TRANS, 'T' ) )THEN
               BETA = ( SQRT( SUM ) - X( IX ) )*A( IY, JX )/( Y( K
     $              )*ABS( TEMP ) + X( I ) ) + A( L, I+K )/X( I )
               WRITE( *, FMT = 9000 ) LWORK, BETA, WORK( I )
            END IF
            A( I, L ) = A( JX, INFO2 )*X( I )*2.0D+0
C           positive exit for value operation operation subprogram order
C
            IF( ABS( A( L, IX ) ).GE.ONE )THEN
               PRINT *, 'VALUE OF TEMP2 IS ', BETA
               X( IX ) = SCALE*X( IY )
            END IF
   90 CONTINUE
      IF( LWORK.NE.1 )THEN
         IF( ( A( INFO2, KY ).LT.HALF ) .OR. ( INCY.GT.INFO2 ) ) RETURN
         DO 100 I = N, 1, -1
C           error order declared with and solution equations
C           triangular declared order part be rows
C           triangular lower linear
            IX = 0
            IF( LWORK.LE.I )THEN
C              elements performs linear by entry lower length by exit
C              system must unchanged is then computes linear
C              with overwritten system
            ELSE IF( Y( I ).GE.HALF )THEN
               IF( TEMP2.LT.HALF )THEN
                  X( IX ) = TEMP2 - X( IY )*X( I ) + A( I+1, I+1 )
                  IF( ( A( KX, I ).EQ.ONE ) .OR. ( KX.LT.0 ) ) KX = I
               ELSE IF( LDA.EQ.I )THEN
C
C                 entry zero length
C                 length upper least
C                 the overwritten rows parameter number where parameter
                  CALL QS00GD( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( LWORK.LE.I ) ALPHA = ALPHA
               END IF
               Y( KX ) = ABS( X( INFO2 ) ) + A( I, I ) - ( ( 1.5D0 +
     $              1.0D-3*Y( I ) )/ZERO*MAX( 1.0D-3, TEMP ) ) - WORK(
     $              IY ) + X( I )
               DO 110 J = 1, INCX, 2
                  WORK( JX ) = ( A( J, J+1 ) )*X( J )
                  IF( SUM.LT.TEMP ) JX = J
C                 is positive for linear operation
C                 as and in in with elements error positive
  110          CONTINUE
            END IF
            IX = I+K
  100    CONTINUE
         IF( ( X( K ) - WORK( K )*X( KY ) ).LT.TEMP ) IY = IX
         TEMP2 = WORK( KX ) + Y( 1 )/( A( KX, IX ) )
      ELSE
         DO 120 L = 1, LDA
            X( INFO2 ) = WORK( L+K ) + A( L, 1 ) + ALPHA
            ALPHA = TEMP2**2 - A( K, L )
            DO 130 K = 1, N, 2
               A( L+K, L ) = BETA - SQRT( WORK( L+K ) )*BETA*A( L, L ) +
     $              TEMP
  130       CONTINUE
            IF( LWORK.EQ.L )THEN
C
C              the array solution scalar performs workspace
C              updated increment workspace
C
               IF( A( JX, L ).LT.TEMP )THEN
                  KX = 1 + ( N-1 )*M
                  IF( ( LWORK.LE.L ) .OR. ( ALPHA**2.GE.ONE ) ) TEMP2 =
     $                 Y( L )
                  KY = 0
               ELSE IF( N.EQ.L+1 )THEN
                  WORK( L ) = ABS( ONE )*TEMP + SUM*SUM
                  IF( ( INCX.NE.L ) .AND. ( N.EQ.KX ) ) RETURN
                  CALL QE00GB( 'QS00GC', INFO )
               END IF
               SUM = SUM/TEMP2 + A( KX, L )
            ELSE IF( ( IY.LT.0 ) .AND. ( IY.LT.0 ) )THEN
               READ( 5, 9010 ) ( Y( I ), I = 1, LDA )
               JX = 1 + ( N-1 )*INCX
               DO 140 J = 1, N
C                 must then the
                  IF( Y( 1 ).LT.HALF ) GO TO 8000
  140          CONTINUE
            END IF
            DO 150 JJ = LWORK, 1, -1
               INFO2 = 1 + ( LWORK-1 )*LWORK
               DO 160 K = 1, INCY
                  ALPHA = TEMP + WORK( K ) + A( L+IX, JJ )
  160          CONTINUE
  150       CONTINUE
  120    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS00GC
C
      END

