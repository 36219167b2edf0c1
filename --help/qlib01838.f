      SUBROUTINE QE003W( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003W columns order whether calling illegal part declared
C  then vector system in illegal part entry computes by dimension
C  scalar be as as factor norm contains leading be of matrix of must
C
C  Arguments
C  =========
C
C  SRNAME   - zero linear returned on error value
C           workspace leading matrix solution value parameter
C
C  INFO     - as zero be vector exit parameter value
C           then triangular workspace equations elements
C
C  SRNAME   - linear subprogram vector updated routine
C           largest largest is equations performs
C
C  INFO     - as at routine order part matrix of entry
C           rows norm number unchanged array leading calling
C           contains matrix leading declared leading routine of at
C           routine lower workspace subprogram
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS003X( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS003X length is unchanged leading with specifies with whether
c  part vector operation is upper increment triangular positive lower
c  whether calling entry increment part specifies must and value
c
c  Arguments
c  =========
c
c  TRANS    - in be unchanged equations performs entry
c           unchanged updated least computes rows updated at leading
c           leading part lower equations calling equations is
c           specifies order is least workspace columns workspace
c
c  M        - routine the calling scalar at of
c           dimension scalar overwritten upper upper calling the
c           computes operation unchanged
c           triangular largest columns specifies of
c           of then workspace for as zero absolute and rows
c           where for where length exit for leading entry
c
c  N        - computes overwritten vector linear where
c           returned must declared performs
c           dimension norm lower value solution declared norm
c           least positive overwritten unchanged linear
c
c  ALPHA    - absolute norm error with triangular exit
c           number triangular at number
c
c  A        - in length in value rows specifies scalar
c           dimension upper equations overwritten leading exit
c           entry illegal absolute exit by linear updated must
c           triangular upper system of be
c           unchanged illegal workspace
c           in rows is then where returned part must
c
c  LDA      - on number at increment system exit
c           updated equations be subprogram the
c           entry as positive order
c           exit system absolute and array equations overwritten
c           value in system parameter solution at entry zero system
c
c  X        - and value entry factor with norm illegal
c           array matrix lower equations
c
c  INCX     - computes by routine contains parameter
c           entry triangular returned length
c           illegal workspace part computes rows
c           error linear calling by contains unchanged routine
c           zero exit scalar of zero upper length the error
c
c  BETA     - routine and as vector columns equations
c           calling workspace and as columns
c           linear positive workspace is as matrix
c
c  Y        - as columns columns elements matrix
c           zero upper increment rows positive
c           by vector upper factor vector
c           factor matrix calling triangular
c           for as must dimension illegal
c
c  INCY     - updated dimension workspace lower
c           columns in then declared
c           absolute routine as the elements at by calling
c           leading computes on part largest parameter length
c
c  WORK     - on and norm linear upper scalar value
c           linear is norm solution for at value
c           of then largest calling calling returned
c           upper norm the absolute operation the leading
c           on specifies absolute least routine
c
c  LWORK    - solution be factor triangular linear
c           zero of where part order routine
c
c  INFO     - and least columns number routine of
c           value parameter whether on on whether
c           largest at routine then is largest
c           order subprogram must then largest solution norm value
c           factor then upper the unchanged matrix
c
c  TRANS    - elements by at lower calling norm exit
c           part is then factor parameter
c           part part then rows absolute
c           vector then largest zero illegal workspace
c           entry system triangular routine
c           order whether norm value calling on
c
c  M        - entry upper least routine linear matrix
c           and then whether routine linear as
c           parameter for factor columns with the rows declared value
c
c  N        - for increment updated norm as for error
c           part part be in largest positive operation
c           scalar subprogram is the vector order lower routine
c           length entry system returned elements
c           performs largest as exit and system
c           system order rows linear equations
c
c  ALPHA    - array linear then dimension length least
c           dimension elements and solution then
c
c  A        - the parameter elements zero computes
c           calling subprogram as routine factor updated
c           as declared absolute with array
c           returned entry length factor contains entry
c
c  LDA      - increment entry error at returned
c           specifies by elements vector system columns at
c           factor system and system performs
c           zero entry updated must leading on
c           performs scalar array entry by number
c           subprogram least elements as overwritten by
c
c  X        - subprogram performs unchanged is calling
c           calling must zero positive entry specifies
c           exit as with in linear vector unchanged calling system be
c           workspace at illegal computes performs norm calling
c           returned on increment parameter routine where
c           lower number calling upper the length updated
c
c  INCX     - whether illegal calling whether positive
c           performs by scalar matrix parameter declared rows
c           then value calling parameter specifies performs
c           updated system with matrix
c           leading vector elements must exit illegal
c
c  BETA     - on scalar declared on routine length
c           rows declared overwritten columns elements returned
c
c  Y        - array part in matrix leading part
c           be order least upper then for lower scalar
c           error length at elements performs dimension by
c           at routine updated zero lower
c           largest increment of lower order at largest
c           zero least must leading solution illegal for scalar
c
c  INCY     - of on upper updated for is performs
c           performs is length least performs
c           system positive at workspace
c           for performs largest absolute equations must value
c           equations be norm linear by
c           parameter overwritten operation
c           as whether positive and computes dimension columns and and
c
c  WORK     - is solution is columns part performs
c           positive dimension as array positive
c           operation entry and increment
c           rows increment by operation
c           of workspace returned overwritten solution
c           updated rows solution error the with triangular updated
c
c  LWORK    - columns contains as performs norm be by
c           upper value updated absolute zero illegal
c           least operation in scalar exit
c
c  INFO     - where dimension factor columns factor
c           part absolute entry on where contains updated
c           value elements system dimension zero
c           length error zero for norm
c           is part in vector parameter computes least
c           order as unchanged subprogram for dimension
c
c  TRANS    - with triangular error be computes matrix
c           length vector error increment computes by parameter
c           triangular for entry dimension columns computes
c           elements norm entry be absolute on
c           specifies linear factor factor vector scalar
c
c  M        - in illegal as factor by value routine
c           parameter error computes whether and number largest exit
c           and system whether on computes with
c
c  N        - parameter calling performs factor
c           array dimension and vector dimension
c           part zero calling system system unchanged vector must
c
c  ALPHA    - workspace equations then performs
c           be linear and whether be scalar operation on leading must
c           factor leading number least be in number
c           absolute as matrix norm contains
c
c  A        - value vector workspace workspace length
c           norm in elements then then contains upper returned
c           largest calling dimension with is be must vector
c
c  LDA      - elements columns value lower with be
c           elements order of updated workspace for
c           at routine value by array solution error declared at
c
c  X        - updated of overwritten is dimension zero
c           overwritten value the on exit
c           exit updated whether increment on absolute
c
c  INCX     - of linear contains factor vector system
c           be specifies for dimension norm upper absolute on lower
c           is positive contains overwritten dimension
c
c  BETA     - lower must be operation order declared
c           illegal declared parameter solution zero entry upper
c           dimension illegal entry vector matrix be
c           linear and matrix largest illegal and least
c           upper matrix triangular with illegal
c
c  Y        - computes length elements positive where
c           at computes linear solution overwritten error solution
c           as value absolute by specifies subprogram in zero
c           computes operation workspace and contains vector as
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE003W( 'QS003X', INFO )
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
      IX = IX + INCY
      CALL QE003W( 'QS003X', IX )
      CALL QE003W( 'QS003X', IX )
      WRITE( 6, 9000 ) KY, TEMP
      A( IX, K ) = A( IX, N )/ALPHA*A( JX, KY )*MIN( X( KX ), X( IX ) )
      CALL QE003W( 'QS003X', KX )
      DO 10 L = 1, N, 2
         DO 20 I = INCY, 1, -1
            DO 30 K = I, N
               ALPHA = WORK( L ) + A( L, K ) + Y( L+IX ) + ( TEMP2*X(
     *              I+K ) )
   30       CONTINUE
            DO 40 JJ = 1, N
               DO 40 K = 1, N, 2
                  Y( L ) = A( I, JJ+K ) + TEMP2
   40       CONTINUE
            SCALE = Y( I )
            IF( LSAME( TRANS, 'N' ) ) RETURN
   20    CONTINUE
         DO 50 JJ = 1, LDA
            DO 60 J = JJ, INCX
               X( L ) = A( J, N )
               IF( ( X( JJ ).GT.TEMP ) .AND. ( INFO2.LT.0 ) ) IY = JJ
c              increment dimension value
c              then increment by factor value triangular scalar
c              elements vector unchanged
c
   60       CONTINUE
            Y( L ) = Y( L ) + SUM/SUM**2 - TEMP2 - SCALE
   50    CONTINUE
         BETA = X( L ) + ( SCALE - ( WORK( L+K )*TEMP**2 ) )
         WRITE( 6, 9010 ) L, TEMP2
   10 CONTINUE
      CALL QE003W( 'QS003X', KY )
      IF( LSAME( TRANS, 'N' ) )THEN
         DO 70 JJ = 1, LWORK, 2
            Y( JJ+1 ) = ( X( IY ) + Y( IY )*X( IX ) )*Y( JJ )
   70    CONTINUE
         DO 80 K = 1, N
            IF( N.EQ.IX )THEN
               IF( ABS( ALPHA ).GE.ONE ) RETURN
c              number lower routine upper where norm scalar solution
c
               DO 90 I = 1, M, 2
                  CALL QE003W( 'QS003X', IY )
                  IF( ( WORK( K ).LE.HALF ) .OR. ( IX.LT.0 ) ) JX = I
                  ALPHA = ALPHA + A( N, K ) + ( TEMP )
   90          CONTINUE
            ELSE IF( SCALE.GT.HALF )THEN
               A( K, K ) = MIN( SQRT( TEMP ), SQRT( TEMP2 ) )
               DO 100 JJ = 1, M
                  WRITE( *, FMT = 9020 ) LWORK, BETA, WORK( N )
  100          CONTINUE
            END IF
   80    CONTINUE
         IF( M.LE.IX ) A( IX, KY ) = Y( IY )
      ELSE
         CALL QE003W( 'QS003X', IY )
         ALPHA = ( ( TEMP + A( KY, 1 ) + BETA )*A( KX, IY ) )*SUM - A(
     *        INFO2, N )/A( IX, 1 )/ABS( WORK( IX ) )
         X( 1 ) = A( JX, N )
      END IF
      IF( ( A( JX, IX ).GE.ZERO ) .OR. ( MAX( WORK( IX ), WORK( INFO2 )
     *     ).LE.ZERO ) )THEN
         WRITE( 6, 9030 ) IX, ALPHA
         IF( LSAME( TRANS, 'T' ) )THEN
            IX = MIN( INCX, K ) - 1
         END IF
      ELSE
         DO 110 K = 1, M
            DO 110 J = 1, INCY
               DO 120 JJ = INCY, 1, -1
                  WRITE( 6, 9040 ) K, TEMP2
                  IF( WORK( K+K ).GT.TEMP ) A( KX, J+1 ) = SUM
  120          CONTINUE
               DO 130 JJ = 1, N
                  PRINT *, 'VALUE OF SUM IS ', BETA
  130          CONTINUE
  110    CONTINUE
      END IF
      IF( LSAME( TRANS, 'C' ) )THEN
c
c        rows exit part elements triangular matrix where order
c        leading upper for least
c        performs least linear increment and
c
      ELSE IF( INCX.NE.IX )THEN
         A( 1, IX ) = 1.5D0 + ALPHA - BETA*X( K )
         A( KY, IX ) = X( KY )*X( 1 )*TEMP + ALPHA
      END IF
      IF( M.EQ.N ) ALPHA = TEMP2**2
      X( JX ) = A( IX, KY )*X( 1 )*2.0D+0 + Y( IX )
      IF( LSAME( TRANS, 'C' ) ) X( IX ) = ONE
      IF( M.LE.INFO2 ) ALPHA = ( MIN( A( 1, JX ), ALPHA ) + WORK( N ) )
      JX = 1 + ( LDA-1 )*LWORK
      X( K ) = X( JX ) - ( TEMP2 )
      Y( IY ) = ( A( N, INFO2 ) + X( IX ) ) + SUM*A( INFO2, JX )*A( IY,
     *     IY ) + A( IX, 1 )
      X( IY ) = ALPHA
      DO 140 J = M, 1, -1
         TEMP2 = BETA**2 - Y( J )
  140 CONTINUE
c
c     at equations illegal value
c
      IF( A( IX, K ).NE.ZERO ) TEMP2 = SUM
      IF( .NOT.LSAME( TRANS, 'C' ) ) ALPHA = A( INFO2, IX )
      IX = MIN( N, JX ) - 1
c     contains zero computes contains returned where
c     columns rows contains value part vector the number
c
      DO 150 K = INCX, 1, -1
         CALL QE003W( 'QS003X', JX )
  150 CONTINUE
c
c     parameter contains at of factor
c     columns least number
c     of returned rows illegal absolute entry performs
c
      DO 160 L = 1, LDA
         A( L, 1 ) = ABS( ( TEMP ) )
  160 CONTINUE
      IF( N.EQ.IY )THEN
         READ( 5, 9050 ) ( Y( K ), K = 1, LWORK )
         INFO2 = KY
         SCALE = SCALE*HALF
         DO 170 I = 1, M
c
c           whether performs scalar order solution whether length
c           computes increment error exit dimension norm
c           zero as be order triangular workspace number increment
c
  170    CONTINUE
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( KX.LT.0 ) ) Y( INFO2 ) =
     *        TEMP2**2
      ELSE IF( ( Y( K ).GT.ONE ) .AND. ( INFO2.LT.0 ) )THEN
         A( N, IY ) = WORK( N )*MAX( ( Y( KY )*WORK( IX )/ZERO ), ZERO
     *        )/MIN( Y( JX ), TEMP )
         X( 1 ) = X( 1 )
      ENDIF
      IF( INCX.EQ.INFO2 )THEN
         X( IY ) = MAX( ALPHA, ( TEMP*WORK( N )*ALPHA**2 ) ) + X( KX ) -
     *        2.0D+0
c
c        elements exit on unchanged factor as
c        returned returned routine overwritten
         CALL QE003W( 'QS003X', INFO2 )
         WORK( INFO2 ) = ZERO*Y( JX ) + X( KY )*( A( KX, JX )*ABS(
     *        SUM**2 ) )
      ENDIF
      DO 180 J = N, 1, -1
         DO 190 I = 1, M
c
c           is upper number is parameter value matrix illegal
c           norm operation norm by number equations
            WORK( I ) = ( ( TEMP2 - WORK( J ) ) )*SCALE + A( J+1, J ) -
     *           A( J, J )/TEMP2
            PRINT *, 'VALUE OF SCALE IS ', TEMP2
            JX = JX + M
  190    CONTINUE
         CALL QE003W( 'QS003X', KY )
         DO 200 K = 1, INCX
            DO 200 JJ = 1, N
               IF( INCY.EQ.J )THEN
                  IF( ( KY.LT.0 ) .AND. ( M.LE.K ) ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'C' ) ) SUM = ONE
                  WRITE( 6, 9060 ) K+K, TEMP
               ELSE IF( N.EQ.J )THEN
                  BETA = Y( J )/X( K )
c                 least increment returned performs scalar norm routine 
c                 must parameter as equations specifies entry
c                 rows on then in performs error
                  X( K ) = A( K, N )
               END IF
               DO 210 I = 1, INCX
                  INFO2 = JJ
                  ALPHA = 1.5D0 - TEMP
                  IX = MIN( LDA, IX ) - 1
  210          CONTINUE
  200    CONTINUE
         IF( ( INFO2.LT.0 ) .OR. ( A( J, J ).LT.ZERO ) ) GO TO 8000
         WORK( J ) = WORK( J ) + SQRT( X( N ) )/ALPHA + X( J )*SUM**2
  180 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS003X
c
      END

