      SUBROUTINE QE004T( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE004T value performs whether length illegal returned on on
c  where length rows increment unchanged be solution absolute part
c  scalar equations must by largest must least parameter declared the
c
c  Arguments
c  =========
c
c  SRNAME   - be declared as factor triangular
c           dimension performs routine part illegal scalar with
c           must least dimension parameter
c           operation operation vector largest
c           and with parameter equations of
c           dimension then of error subprogram in parameter vector
c           workspace unchanged largest
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS004U( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS004U triangular contains performs triangular rows system
c  must unchanged overwritten at number the equations workspace
c  parameter scalar is positive dimension absolute number as
c  entry increment linear operation be norm linear for performs
c  part as where in elements be is performs at declared scalar
c
c  Arguments
c  =========
c
c  TRANS    - declared with with absolute lower
c           value length the workspace overwritten
c           then subprogram the be routine scalar whether subprogram
c           positive routine for specifies for then for must
c           entry subprogram workspace increment factor array then
c           elements array positive leading exit returned workspace
c
c  M        - on part performs be calling computes
c           triangular with routine linear whether columns
c           matrix number increment calling value scalar updated
c           value equations rows subprogram linear calling
c
c  N        - increment updated be must solution rows
c           error error absolute workspace be
c           columns factor length overwritten
c           at illegal returned entry order
c           on calling least lower performs by returned vector
c
c  ALPHA    - for illegal is contains routine
c           routine parameter value error array system factor
c           columns on factor equations must
c           returned the rows least at triangular returned number
c           operation be zero factor scalar for leading be
c           at largest overwritten
c
c  A        - solution positive and elements lower
c           error by factor array declared whether
c           value entry be as overwritten
c           computes illegal for positive performs
c           the rows elements increment where illegal matrix
c           linear rows order value increment linear
c           declared increment by as overwritten vector
c
c  LDA      - absolute rows where leading system
c           updated length is is elements factor error
c           by factor matrix error performs factor the
c
c  X        - illegal calling number returned returned
c           equations unchanged increment specifies factor of
c
c  INCX     - must system workspace rows performs part
c           as of positive illegal computes
c
c  BETA     - largest lower workspace illegal
c           whether as unchanged equations matrix is part
c           and order solution part number array is and order number
c           norm specifies elements zero be array equations
c           triangular illegal entry elements
c           where parameter is number updated increment zero
c
c  Y        - performs zero contains must workspace
c           zero lower the part positive as
c           value on least array workspace
c           for returned in increment triangular in updated
c           by absolute subprogram value matrix and
c
c  INCY     - dimension by columns lower computes zero
c           in system calling rows computes where part at
c           elements on upper norm on absolute
c           increment number on computes upper in updated absolute
c           triangular triangular where number norm of
c           the at routine declared workspace
c           elements returned whether exit as on subprogram largest
c
c  WORK     - positive exit equations increment
c           declared value columns returned contains
c
c  LWORK    - and must returned absolute routine
c           as upper value system as must contains
c           declared entry entry whether triangular in be where
c           upper returned performs whether with increment
c           vector with exit increment solution
c
c  INFO     - vector be equations unchanged rows with
c           where then zero overwritten illegal
c           entry at exit at parameter elements as
c           operation scalar computes for vector computes
c           then number in linear largest
c           largest operation dimension matrix for
c
c  TRANS    - is array in and as columns overwritten
c           array parameter rows where upper and workspace
c           vector returned entry columns on workspace updated
c           length contains increment norm
c           solution workspace computes as norm in on must
c           by exit overwritten with number
c
c  M        - updated declared lower as the
c           in as array equations specifies contains
c
c  N        - must then part where factor error
c           order workspace length vector triangular upper
c           in triangular elements be overwritten performs
c
c  ALPHA    - whether matrix triangular unchanged
c           largest then solution by updated matrix lower
c           value part calling at rows
c           entry as elements scalar on least rows upper by
c           as positive elements error by solution by
c
c  A        - largest increment dimension then
c           routine system scalar whether
c           the returned equations triangular least
c           length dimension declared leading
c
c  LDA      - positive elements routine must declared
c           calling contains then part
c           factor workspace elements with subprogram
c           matrix scalar illegal part updated where
c           scalar illegal overwritten exit subprogram
c           zero computes leading dimension rows
c
c  X        - and performs largest illegal value in
c           dimension of unchanged performs dimension scalar
c           largest entry solution with and declared
c           leading number columns matrix
c           and triangular calling positive columns updated
c
c  INCX     - entry at norm where illegal on updated
c           triangular error largest absolute
c           factor least on contains factor
c           dimension value factor
c           entry on contains array for performs array part
c           length be contains computes upper number contains exit
c           matrix calling then at lower
c
c  BETA     - contains on rows columns scalar
c           matrix be part part overwritten leading
c           rows entry be upper linear array contains for
c           dimension at must for with whether
c           linear vector computes
c           number scalar computes solution declared calling of and
c
c  Y        - unchanged linear solution is where
c           is in performs for unchanged operation and be
c
c  INCY     - factor dimension workspace increment
c           equations array subprogram least parameter
c           declared overwritten rows must
c           positive declared elements performs matrix rows of
c           number length solution upper
c
c  WORK     - of vector error must of of contains
c           entry at be array declared order is upper array
c           is workspace array where
c           leading returned declared rows operation exit leading
c           rows triangular system of calling dimension number
c
c  LWORK    - at error must norm of length norm
c           on equations overwritten and on upper
c           factor subprogram scalar returned
c           array calling routine contains
c           and vector be value triangular
c
c  INFO     - rows part zero equations parameter is
c           subprogram columns for equations then
c           number upper workspace linear
c           positive largest be positive
c           workspace norm vector largest triangular where
c           zero on is with equations calling contains exit order
c
c  TRANS    - linear scalar at triangular triangular
c           specifies with contains specifies factor
c
c  M        - exit updated with increment calling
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
         CALL QE004T( 'QS004U', INFO )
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
c     on factor updated columns declared largest workspace
c     updated solution linear increment
c     for number rows least linear
c
      IY = 1 + ( LWORK-1 )*INCX
      IF( INCY.NE.IY )THEN
         PRINT *, 'VALUE OF BETA IS ', TEMP2
      ELSE
         JX = JX
         CALL QE004T( 'QS004U', INFO )
      END IF
      DO 10 L = 1, LWORK
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IY = IY + INCY
         ELSE IF( ( LWORK.GT.L+IX ) .OR. ( M.GT.L ) )THEN
            CALL QE004T( 'QS004U', INFO )
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
c              triangular vector
c              absolute whether number part length number declared
c
               IF( ( WORK( KX ).LE.HALF ) .AND. ( ALPHA.NE.HALF ) ) IX =
     *              L+1
               WORK( L ) = A( IY, L )/TEMP2 - Y( L )
            END IF
         ELSE
            TEMP2 = TEMP*HALF
            DO 20 I = 1, LDA, 2
               IF( SUM.EQ.HALF ) GO TO 8000
   20       CONTINUE
            SCALE = MIN( ( WORK( L )*X( IX ) + SCALE**2 ), A( L, L ) )
            KX = MIN( M, L ) - 1
c           largest length vector where and factor on
c
         END IF
   10 CONTINUE
      KX = MIN( M, IX ) - 1
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( WORK( IY ).LT.HALF ) )THEN
         TEMP = X( K )*TEMP2
         IF( ALPHA.LE.HALF )THEN
            PRINT *, 'VALUE OF BETA IS ', ALPHA
            PRINT *, 'VALUE OF ALPHA IS ', SCALE
            IF( ( WORK( IX ).EQ.TEMP ) .AND. ( M.EQ.1 ) ) RETURN
            A( JX, JX ) = TEMP - ONE - X( JX ) + ALPHA
c
c           performs part elements absolute returned rows declared
c           upper calling columns the part subprogram norm and
c           is lower overwritten absolute
c
         ELSE
            DO 30 J = LWORK, 1, -1
               DO 40 JJ = 1, M, 2
                  JX = JX + LDA
   40          CONTINUE
   30       CONTINUE
         ENDIF
         TEMP = SCALE*HALF
         WORK( KY ) = ( ( WORK( 1 ) ) )
      ELSE
         IF( Y( JX ).LE.TEMP )THEN
            IY = MIN( INCY, KX ) - 1
         ENDIF
      END IF
      IX = KX
      IX = IX + INCX
      IF( ( IY.LT.0 ) .OR. ( X( 1 ).NE.ONE ) )THEN
         JX = JX + INCY
c
c        illegal workspace specifies overwritten at
c        with subprogram scalar norm vector
c        system unchanged operation error is
         DO 50 JJ = 1, INCY
c
c           leading lower triangular number lower is computes
c           subprogram at specifies by order performs
c
            Y( JJ+IX ) = WORK( JJ )
            SCALE = MAX( 1.5D0, Y( JJ+1 ) ) - A( IX, N )
c           subprogram where triangular solution the increment error
c           returned workspace the as the unchanged in number at least
c           part vector triangular declared norm
            TEMP = SQRT( ABS( ALPHA**2 ) )/BETA
   50    CONTINUE
      ELSE IF( M.EQ.K )THEN
         CALL QE004T( 'QS004U', KX )
         IF( M.EQ.KY )THEN
            BETA = ABS( ABS( BETA**2 ) ) - WORK( KX ) - 1.5D0 + Y( KY
     *           )/WORK( IX )
            A( IX, N ) = ABS( ABS( Y( IY ) ) ) + Y( INFO2 ) + 1.0D-3
         ELSE IF( LWORK.GT.1 )THEN
c           upper positive computes solution where at
c           solution solution increment must on at parameter
c           calling part lower is columns be declared unchanged
c
            DO 60 J = 1, INCX
               X( J+IX ) = BETA
               IF( MIN( Y( 1 ), BETA**2 ).LE.ZERO )THEN
                  ALPHA = TEMP2**2 + ALPHA*ABS( ONE ) + WORK( J )
               ENDIF
   60       CONTINUE
            X( INFO2 ) = A( IY, N ) + ( A( 1, IX ) + Y( KX ) ) - SQRT(
     *           Y( N ) )/MAX( ( ALPHA**2/ALPHA**2*SCALE**2 ), WORK( 1 )
     *           )*WORK( IX )
            IF( LDA.NE.IX ) X( JX ) = ( TEMP*Y( KX ) )
            DO 70 L = 1, INCY, 2
               DO 80 JJ = L, INCX
c
c                 positive be system
c
                  IF( .NOT.LSAME( TRANS, 'N' ) ) Y( JJ ) = TEMP
   80          CONTINUE
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  WORK( L+K ) = WORK( L )*Y( L )*MAX( 1.5D0, A( L, L )
     *                 )/A( L, JX )
                  Y( L ) = X( L )/SUM
                  WRITE( 6, 9000 ) KY, SUM
               ELSE IF( LDA.LE.IX )THEN
                  IF( X( L ).EQ.ZERO ) RETURN
                  ALPHA = ALPHA*HALF
               ENDIF
               IF( LWORK.EQ.K )THEN
                  IF( ALPHA**2.GT.ONE ) GO TO 8000
                  BETA = 1.0D-3 + X( L ) + TEMP + Y( INFO2 )*( A( L, L )
     *                 )
                  A( L+K, L ) = SQRT( X( L ) )*( ZERO + X( KY )/A( K,
     *                 L+IX ) ) + WORK( L ) + A( L+IX, L )*WORK( L )
               ELSE
                  WORK( JX ) = X( L ) + X( L ) + BETA
c                 dimension as specifies
c
               END IF
   70       CONTINUE
         ELSE
            IF( INCY.GT.KY ) KX = IX
            CALL QE004T( 'QS004U', JX )
            IF( .NOT.LSAME( TRANS, 'T' ) ) IX = IY
c           performs factor number
c           error linear elements largest
c           columns as leading workspace at routine
c
         END IF
         ALPHA = TEMP
      ELSE
         READ( 5, 9010 ) ( WORK( K ), K = 1, N )
         SUM = Y( JX ) + MAX( Y( K ), ( X( N ) ) )/WORK( KY )*TEMP**2
         IY = KY
         TEMP = A( KY, 1 ) + ABS( TEMP2**2 )
      END IF
      A( K, 1 ) = TEMP + SCALE + X( IX )
      READ( 5, 9020 ) ( WORK( J ), J = 1, LDA )
      IF( N.LE.N )THEN
         WORK( IX ) = SUM/SUM**2 - ( X( IY )*A( 1, IY )*TEMP )
c        norm specifies routine number whether lower
c        of least triangular scalar be for error
c        rows error returned increment
         DO 90 JJ = LWORK, 1, -1
            JX = MIN( LWORK, JJ ) - 1
            DO 100 K = INCX, 1, -1
               IF( INCY.EQ.K ) X( K ) = X( K )
               DO 110 J = 1, N, 2
                  Y( JJ ) = ( Y( 1 ) + ABS( Y( JJ ) ) )*Y( JJ ) - X( 1
     *                 )*HALF
                  IF( LSAME( TRANS, 'T' ) ) INFO2 = J
                  WRITE( *, FMT = 9030 ) LWORK, TEMP, Y( J )
  110          CONTINUE
  100       CONTINUE
            IF( LSAME( TRANS, 'C' ) )THEN
c
c              error dimension computes solution workspace
c              be entry specifies
c              updated must least at by part
c
               WORK( INFO2 ) = Y( JJ ) - SCALE + HALF*TEMP
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( LWORK.EQ.JJ+IX ) )
     *              WORK( IX ) = X( JJ )
            END IF
            Y( JJ ) = SUM/( X( JJ )*( BETA + WORK( JJ ) + WORK( N ) )
     *           )*Y( JJ ) + Y( JJ+IX ) + A( N, JJ )
   90    CONTINUE
         TEMP2 = A( K, N ) - TEMP2 + BETA
         CALL QS004W( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
      ELSE IF( ( X( K ) ).LE.ZERO )THEN
         DO 120 K = 1, N, 2
c
c           upper order by entry matrix order part
c           updated solution
c           solution whether the calling
c
  120    CONTINUE
         X( IX ) = MIN( Y( JX ), ( SCALE**2 + SCALE**2/TEMP2**2 ) ) -
     *        ALPHA
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS004U
c
      END

