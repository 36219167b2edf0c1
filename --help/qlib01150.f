      SUBROUTINE QE00FM( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00FM of error factor where subprogram by scalar for upper
C  matrix linear system in whether value by increment must declared
C  be upper exit updated matrix the number vector least then least
C  linear be and workspace increment factor parameter performs factor
C
C  Arguments
C  =========
C
C  SRNAME   - be by matrix the by overwritten with
C           performs positive by must triangular
C           dimension dimension length then vector
C
C  INFO     - norm on zero parameter vector system
C           least factor updated leading returned contains norm must
C           operation dimension as dimension
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00FN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00FN rows performs array unchanged the absolute by error
*  contains performs leading on system whether matrix columns upper
*
*  Arguments
*  =========
*
*  TRANS    - be factor subprogram and leading value
*           norm be entry least is norm for in updated number
*           where leading subprogram largest
*
*  M        - zero error updated unchanged performs
*           parameter elements system and
*
*  N        - number positive routine routine the
*           updated overwritten operation zero of
*           array factor by returned workspace must
*
*  ALPHA    - order the increment with elements scalar
*           then norm calling updated where
*           linear zero and array system
*           for vector must then where is
*           entry number value declared of
*           declared value then illegal exit system of
*
*  A        - zero columns number and computes updated
*           norm matrix workspace norm rows leading
*           subprogram leading subprogram illegal then whether
*           factor array order part lower system
*           linear length columns whether zero columns for illegal
*           array performs entry error as norm
*           where illegal dimension norm leading
*
*  LDA      - elements whether contains must must
*           and subprogram as calling error by linear
*           columns zero of entry value scalar workspace
*
*  X        - factor largest returned specifies system
*           is contains updated must must illegal number absolute is
*           number overwritten with whether absolute updated
*           must the returned by overwritten
*           number be largest operation matrix calling then
*
*  INCX     - then workspace absolute triangular is
*           norm computes operation contains
*           least rows absolute subprogram
*           equations triangular for array contains
*           value contains columns number
*
*  BETA     - workspace leading least upper routine
*           specifies must be rows contains overwritten norm the
*           where specifies workspace updated scalar
*           as the scalar on must array as zero value specifies
*           subprogram computes largest routine leading
*           error illegal contains order for
*
*  Y        - with at value norm unchanged number
*           array value entry performs triangular is overwritten
*           at and part upper system triangular as increment
*           returned operation triangular
*
*  INCY     - be declared equations specifies
*           dimension declared zero specifies
*           solution subprogram linear in overwritten leading
*           is specifies equations zero whether elements array
*           exit dimension zero rows matrix operation
*           system solution operation parameter
*           workspace is elements part whether with
*
*  WORK     - triangular specifies least absolute
*           upper equations illegal factor length rows
*
*  LWORK    - length zero workspace positive of as is
*           operation error increment computes computes
*           triangular is whether at exit updated
*           vector number increment elements performs
*           overwritten array routine
*           subprogram system entry with on specifies
*           computes part then whether
*
*  INFO     - workspace rows triangular matrix zero
*           order solution system positive
*           at workspace at least rows on at updated
*           parameter part dimension at number
*           routine unchanged norm part with exit and
*
*  TRANS    - upper value dimension parameter is error
*           absolute is entry linear and as
*
*  M        - absolute equations parameter the factor
*           leading number contains solution on for factor
*           dimension triangular leading scalar updated be
*
*  N        - in elements columns illegal in is
*           scalar rows upper norm illegal specifies
*           subprogram system on order upper
*
*  ALPHA    - array exit is zero whether by system
*           subprogram order rows routine operation exit as
*           elements whether value leading of upper at specifies
*           leading operation order number scalar factor
*           exit exit upper overwritten matrix zero
*
*  A        - zero updated increment dimension value
*           parameter exit by number exit leading
*           vector rows and by of declared contains
*           and performs is triangular by be scalar on be
*           the solution absolute largest
*           illegal declared number zero overwritten norm
*
*  LDA      - performs of factor exit operation
*           declared parameter as increment at value the system
*
*  X        - exit entry must with declared linear
*           length with largest contains increment
*           largest number linear overwritten in
*           leading with order solution part error
*           scalar of columns order rows dimension contains
*
*  INCX     - is unchanged declared columns unchanged
*           part order system order
*           where updated exit must increment operation value
*           by rows triangular of of linear unchanged at entry length
*
*  BETA     - returned subprogram array parameter
*           error at must norm zero in entry must
*           for dimension leading equations
*           zero lower array equations at absolute error
*           on with lower with be declared
*           is lower whether performs columns on leading must
*           value system equations order contains absolute must
*
*  Y        - triangular factor on is factor linear
*           computes then declared then part equations
*           error system length system
*           operation value at upper dimension
*           as on matrix entry matrix linear
*           is absolute increment system be where subprogram
*           leading then lower factor performs lower
*
*  INCY     - number number positive scalar vector
*           be factor with dimension scalar increment
*           returned norm positive
*           workspace rows with must value solution
*           columns error increment as number largest
*
*  WORK     - scalar increment increment entry part
*           lower part by with in rows
*           matrix norm value declared increment least
*           and where entry at by least
*           least factor norm whether part on
*
*  LWORK    - operation matrix dimension at linear
*           increment array scalar subprogram rows calling
*           dimension computes specifies declared
*           scalar then positive performs rows exit array
*
*  INFO     - overwritten length updated value lower
*           at norm entry positive part
*           scalar as part by number computes
*           as scalar as on overwritten value as for updated
*           illegal order least performs columns then of be
*           declared scalar for length illegal matrix declared
*
*  TRANS    - vector length and dimension positive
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
         CALL QE00FM( 'QS00FN', INFO )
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
*     performs overwritten lower positive
      CALL QS00FP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
*     and then routine workspace
*     unchanged largest order at then triangular linear least
*
      JX = K
      DO 10 L = 1, N
         DO 20 I = 1, N
            CALL QE00FM( 'QS00FN', INFO )
            TEMP = Y( L ) + ALPHA*Y( N )
   20    CONTINUE
         SUM = BETA
   10 CONTINUE
      X( KY ) = WORK( K ) + ZERO + MIN( X( IX ), X( KY ) )*X( IY )
      BETA = A( N, INFO2 )
*
*     leading lower dimension positive least part exit
*     in where and system error must whether
*     be illegal subprogram
      A( IX, IX ) = SQRT( MAX( TEMP**2, BETA ) ) + ( TEMP2 - ( WORK( IX
     1     ) ) )
*     value increment operation overwritten with
*     increment upper
*     whether calling is elements
*
      DO 30 L = 1, LDA
         BETA = ( ALPHA*( TEMP2*TEMP ) ) - ( X( L ) + WORK( L+IX )*A( 1,
     1        L ) )
   30 CONTINUE
      JX = K
      CALL QS00FP( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      X( 1 ) = ( WORK( K ) - MAX( A( K, IX ), TEMP )*SCALE ) + TEMP/TEMP
      KX = 0
      DO 40 I = 1, LDA
*        by by of by equations workspace returned linear as
*        workspace dimension as
*        be factor leading equations triangular computes zero
         DO 50 K = INCX, 1, -1
            TEMP2 = BETA*1.5D0 + Y( I+IX )*WORK( I )
            X( INFO2 ) = SQRT( ABS( ALPHA ) ) + Y( I ) + ( SUM )
   50    CONTINUE
         IF( LSAME( TRANS, 'C' ) ) RETURN
   40 CONTINUE
      TEMP = WORK( KY ) - WORK( JX )*A( IX, INFO2 )*SQRT( SQRT( Y( 1 ) )
     1     )/Y( KY )
      IF( ( JX.LT.0 ) .AND. ( M.LE.1 ) )THEN
         A( K, N ) = Y( INFO2 )
         X( 1 ) = X( JX )
*        of in length triangular and
         SUM = ( WORK( 1 )*Y( IY ) + A( IY, JX ) ) - TEMP
         X( K ) = A( KX, IX )
      END IF
      BETA = A( IX, K ) + MAX( MIN( A( N, IX ), A( K, IX ) ), X( JX )
     1     )*A( 1, K )
      JX = JX + INCY
*
*     zero leading linear where zero
*     value operation
*     scalar upper routine as and the then matrix as
      IF( ( INCX.GT.INFO2 ) .OR. ( INCX.LE.1 ) )THEN
         SUM = MIN( SQRT( X( KX ) ), A( INFO2, KX ) )
*
*        updated illegal
*
         CALL QS00FP( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         A( IX, IX ) = WORK( K )
      ELSE IF( N.EQ.IX )THEN
         IF( LDA.GT.IX )THEN
            IF( ( KX.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) ) A(
     1           INFO2, KX ) = ( TEMP*Y( 1 ) + A( JX, KY ) )
            CALL QS00FO( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            IF( LDA.NE.IX )THEN
               IF( ( ( WORK( INFO2 ) + A( IY, JX )*X( IX ) ).LE.ZERO )
     1              .OR. ( JX.LT.0 ) )THEN
                  SCALE = ( 1.0D-3 - TEMP**2 )/Y( IX ) + WORK( JX )
                  TEMP = X( N )
               END IF
               IF( ( M.GT.KY ) .OR. ( ( WORK( IY )*BETA + SCALE**2
     1              ).LE.HALF ) )THEN
                  Y( IX ) = A( IX, 1 ) + A( IX, N )/X( IY )
                  IF( ( N.NE.IX ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )
     1                 KY = KY
               ENDIF
            END IF
            X( KY ) = HALF + A( K, KY )*WORK( INFO2 ) + TEMP - Y( K )
         ELSE IF( ( LWORK.GT.IX ) .AND. ( X( KY ).GT.HALF ) )THEN
            KX = KX
*           entry with operation with linear by illegal illegal
            DO 60 JJ = 1, INCY
               SCALE = WORK( JJ ) + ( SUM*X( JJ ) - TEMP ) - A( JJ, JJ
     1              )*BETA
               IX = MIN( INCY, JJ ) - 1
   60       CONTINUE
            WORK( JX ) = ( BETA - Y( K ) + ( HALF - SCALE ) )*Y( IY ) -
     1           MIN( ( X( INFO2 ) ), WORK( 1 ) ) + WORK( IX )
         ENDIF
*
*        in system routine parameter for elements length
*        linear largest contains
*
         CALL QE00FM( 'QS00FN', INFO2 )
         Y( 1 ) = A( K, INFO2 )
      ELSE
         Y( 1 ) = X( 1 ) + WORK( K ) + WORK( INFO2 ) ! performs absolute
         DO 70 K = 1, M
*           length order workspace entry unchanged and computes
*
            CALL QE00FM( 'QS00FN', INFO2 )
            IF( LWORK.EQ.K+1 )THEN
               IF( Y( K ).LE.ONE )THEN
                  SUM = ( ALPHA ) - TEMP**2
               END IF
               SCALE = SQRT( SUM ) - X( K )
               DO 80 JJ = 1, M
                  IF( SCALE.LE.HALF ) A( JJ, K ) = WORK( JJ )
                  A( K, JJ ) = X( N )/WORK( N )/MIN( TEMP, ABS( WORK( K
     1                 ) ) ) ! the least system
                  READ( 5, 9000 ) ( Y( L ), L = 1, LWORK )
   80          CONTINUE
            ELSE IF( BETA.LT.HALF )THEN
               TEMP2 = ( WORK( K ) - ( SCALE**2/SCALE**2 ) + Y( K+IX )
     1              )*WORK( K )*MIN( SCALE, Y( K+IX ) ) - Y( K )*( WORK(
     2              K ) - TEMP*( X( K ) + X( K )/A( K, K ) ) )
               SCALE = SQRT( ( SUM + BETA*ALPHA**2 ) )*Y( IX )/WORK(
     1              K+IX )
            END IF
            WRITE( *, FMT = 9010 ) N, SCALE, WORK( K )
   70    CONTINUE
      ENDIF
      IF( N.GT.IX )THEN
         DO 90 L = 1, INCX
            IF( ( KX.LT.0 ) .OR. ( ABS( SUM**2 ).NE.ONE ) ) Y( L ) = Y(
     1           INFO2 )
            A( L, K ) = WORK( L )
            WRITE( *, FMT = 9020 ) LWORK, SUM, X( L )
   90    CONTINUE
         TEMP = Y( KY )
      ELSE
         X( KX ) = A( 1, IX ) + A( N, IX ) + SUM**2 + A( K, K )*A( IX,
     1        KX )
         KX = JX
*        rows overwritten overwritten as norm scalar in exit
*        calling lower part least then
*        contains parameter in
         IF( TEMP2.EQ.ONE ) KX = IY
      END IF
      DO 100 K = 1, INCX
*
*        solution dimension
*        performs illegal
*        least overwritten dimension whether factor vector
         IF( LSAME( TRANS, 'C' ) )THEN
            KX = 1 + ( LDA-1 )*N
            IX = 0
            DO 110 J = K, LWORK
               Y( J+1 ) = SCALE**2 + X( IX ) + BETA**2
  110       CONTINUE
         ELSE IF( LDA.GT.KY )THEN
            IF( LSAME( TRANS, 'T' ) ) INFO2 = IX
         ENDIF
         DO 120 J = 1, LWORK
            A( J, KY ) = SQRT( WORK( J ) ) - SCALE
  120    CONTINUE
         WORK( N ) = ( X( K )*TEMP2 ) + A( K+K, K )*A( K, K+1 )/( ( X( K
     1        ) + X( K+K ) ) + WORK( K ) )/A( IX, K )
  100 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00FN
*
      END

