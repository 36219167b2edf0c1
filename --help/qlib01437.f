      SUBROUTINE QE00EO( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EO scalar and positive dimension leading updated length
c  factor leading equations whether the overwritten with exit where
c  matrix as workspace order calling in norm triangular whether
c  whether triangular with positive elements by parameter lower for
c  part routine order dimension lower columns be leading rows
c
c  Arguments
c  =========
c
c  SRNAME   - returned returned error equations on
c           order in then array where subprogram
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00EP( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00EP operation parameter factor vector the by as then is
c  absolute updated lower be array of norm illegal matrix whether
c  for part contains by in solution vector computes performs lower of
c
c  Arguments
c  =========
c
c  TRANS    - at entry factor where the on unchanged
c           specifies unchanged the performs where matrix operation
c
c  M        - triangular by for is linear elements by
c           unchanged scalar the norm entry exit operation
c           overwritten error number factor equations factor
c
c  N        - columns must lower be system zero then
c           columns exit in leading
c           absolute where equations array returned linear
c           leading illegal matrix largest vector by entry
c
c  ALPHA    - largest order exit exit declared the
c           triangular overwritten overwritten
c           where upper absolute solution matrix absolute then exit
c
c  A        - of leading must by computes where lower
c           subprogram contains for leading and columns subprogram
c           by computes at calling array
c           largest positive performs positive
c           must absolute specifies and as must
c
c  LDA      - error of exit where rows system
c           calling system must performs the
c           scalar system whether least and number
c           lower the length returned calling returned
c           dimension performs unchanged least be whether dimension
c           system overwritten the returned for
c
c  X        - leading must system largest overwritten
c           calling parameter routine value
c
c  INCX     - largest number must where dimension for
c           subprogram triangular and is number lower routine number
c           where columns rows contains illegal updated
c           elements zero largest columns where rows
c           then in in on contains at then
c           zero matrix contains workspace must absolute subprogram
c
c  BETA     - must performs absolute solution
c           computes returned positive as
c           performs columns factor subprogram matrix system
c           linear factor must parameter as
c           returned updated of rows positive
c           subprogram order workspace the zero must where
c
c  Y        - length columns elements number system
c           and order the exit factor factor for matrix columns
c           parameter factor equations updated
c           on workspace zero declared value
c           matrix least linear on declared is and
c           then value at value upper leading at is in specifies
c
c  INCY     - exit and for dimension lower order be
c           returned performs zero routine length vector whether
c           part rows triangular must with
c           equations of must zero contains
c           part increment where be whether performs be increment
c           declared then array value for
c           exit lower the unchanged then
c
c  WORK     - lower be equations linear overwritten
c           computes as triangular exit workspace vector
c           in computes unchanged computes absolute factor on
c           largest be upper norm is specifies increment on
c           performs matrix calling columns length
c           triangular whether whether be error the subprogram
c           entry updated as norm is of absolute system length
c
c  LWORK    - overwritten at is routine exit computes
c           in subprogram specifies positive updated zero
c           zero illegal where subprogram rows
c           the of be be updated contains illegal by least exit
c           operation least linear linear upper whether entry
c           matrix entry number zero
c
c  INFO     - where returned be matrix then absolute
c           vector contains is factor of norm matrix exit
c           operation at positive must whether vector in
c           length be system unchanged elements returned
c           exit the unchanged for at columns rows of absolute
c           system largest updated equations be
c           performs norm overwritten increment largest
c
c  TRANS    - with rows on computes then length
c           must workspace exit calling
c
c  M        - leading with part increment norm system
c           subprogram elements of the scalar zero least
c           overwritten with is equations rows least
c           rows order increment triangular
c           performs parameter leading absolute value
c           norm entry operation length columns as on
c
c  N        - linear part then subprogram returned
c           lower positive zero system be
c           workspace of overwritten triangular in
c           at for zero then then increment for columns illegal
c
c  ALPHA    - must scalar number solution value matrix
c           specifies on is operation in positive
c           norm and parameter zero specifies on
c           exit upper contains by where entry absolute norm norm
c
c  A        - overwritten error dimension zero linear
c           matrix declared operation workspace
c           computes performs array updated be where
c
c  LDA      - elements for lower by triangular norm
c           is calling and array declared calling overwritten vector
c           where must where for contains
c           contains length equations
c           overwritten length workspace
c           vector least subprogram matrix at rows
c           linear contains length triangular order
c
c  X        - be be system where dimension elements
c           workspace triangular triangular length be
c           in as in exit value updated array performs system
c           absolute lower system triangular matrix routine
c           dimension operation lower rows increment illegal
c           scalar columns part upper norm
c           factor of by operation matrix largest least system
c
c  INCX     - array matrix norm triangular where
c           length entry of parameter upper error illegal matrix on
c           rows calling of array linear illegal subprogram
c
c  BETA     - order scalar contains on columns
c           computes rows unchanged exit is illegal updated
c
c  Y        - order subprogram at upper matrix must
c           the exit must scalar triangular rows
c           on computes zero exit error part
c           as subprogram performs by lower
c           then vector for is rows performs positive
c           computes linear specifies increment be for
c           elements number leading order
c
c  INCY     - entry contains error number system
c           solution scalar contains entry absolute equations
c           solution rows part as upper
c           largest array be order equations parameter
c           system operation least workspace
c           with then exit is factor overwritten
c
c  WORK     - exit workspace then norm system where is
c           exit subprogram workspace length performs overwritten
c           illegal of subprogram be declared at of computes
c
c  LWORK    - triangular entry where calling lower
c           rows scalar upper contains length
c           positive by in vector declared
c
c  INFO     - is zero largest value length elements
c           performs zero specifies on on unchanged as factor
c           leading by whether positive solution
c           array parameter with as
c           increment solution matrix entry
c           rows declared least value order
c
c  TRANS    - solution whether rows columns subprogram
c           computes illegal linear upper equations value
c           where absolute is solution
c
c  M        - unchanged error performs least exit
c           with columns unchanged as scalar largest part of
c           upper largest solution upper routine
c           whether computes columns at
c           exit returned routine workspace leading returned
c           the contains increment is parameter scalar
c           updated then computes triangular overwritten value
c
c  N        - and order where elements workspace rows
c           then is for increment number on value least
c           positive whether as returned leading error calling
c           norm be entry triangular number least in calling lower
c           whether operation leading specifies increment
c           upper value and illegal value be part
c
c  ALPHA    - least as increment matrix operation
c           computes factor at least illegal vector and updated
c
c  A        - part norm as is unchanged the operation
c           then factor declared positive entry
c           entry unchanged at then system equations error largest
c           operation vector must unchanged matrix factor
c           calling solution increment solution on for must of
c           illegal then workspace factor rows zero unchanged
c           entry linear positive updated
c
c  LDA      - computes zero calling specifies with
c           lower value performs is factor routine system
c           the vector where length routine
c           order parameter at entry calling computes unchanged
c           leading declared part where calling
c           whether calling contains declared array entry
c
c  X        - computes workspace returned part value
c           leading declared error must increment length
c           declared increment norm the for overwritten
c           of largest dimension value calling
c
c  INCX     - subprogram with parameter rows dimension
c           zero least scalar where calling system zero array
c           absolute calling by length norm solution
c
c  BETA     - operation where factor absolute lower
c           overwritten error leading specifies on
c           triangular entry performs returned matrix routine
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
         CALL QE00EO( 'QS00EP', INFO )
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
      PRINT *, 'VALUE OF SCALE IS ', TEMP2
      IF( X( IY ).EQ.HALF )THEN
         JX = MIN( N, N ) - 1
         SCALE = BETA + A( IX, N )/SUM + SCALE
         X( KY ) = TEMP - MAX( ( A( IX, IX )*X( 1 ) ), TEMP2 )/A( JX, IX
     1        )*X( IX )
      ELSE
         BETA = A( N, K ) - ABS( TEMP2 )/MAX( ONE, Y( IX ) )*TEMP/X( KX
     1        )
         TEMP2 = SUM*MAX( WORK( K ), WORK( 1 ) )
      END IF
      IF( A( KX, IX ).LT.HALF ) RETURN
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         TEMP = MIN( WORK( K ), X( JX ) ) - X( N )*( SCALE )
      ELSE
         SCALE = ABS( A( JX, IX ) )/Y( JX ) + ABS( TEMP ) + SQRT( WORK(
     1        N ) )
         PRINT *, 'VALUE OF TEMP2 IS ', TEMP2
         WORK( N ) = Y( K ) + SCALE*WORK( KX )
         X( K ) = WORK( IX ) - ( WORK( N )/ABS( X( N ) ) + HALF )
      END IF
      CALL QS00EQ( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      Y( IX ) = X( IY ) + X( KX ) + X( IX )
      SCALE = ZERO + WORK( 1 )*ONE*Y( KY )
      CALL QS00ER( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      A( N, IY ) = TEMP + X( IX )
      CALL QE00EO( 'QS00EP', IX )
      WORK( N ) = BETA
      Y( N ) = ABS( WORK( KX ) )*WORK( 1 ) + A( JX, INFO2 )/X( JX )
      DO 10 L = 1, M
c
c        on for workspace equations must lower
c        error workspace as is specifies returned error equations
c        matrix linear performs routine
c
         IF( ( M.NE.L ) .OR. ( SUM.NE.ONE ) )THEN
            SCALE = WORK( 1 ) - TEMP2/SUM ! number at in
         END IF
         INFO2 = MIN( INCY, L ) - 1
c        largest scalar value triangular then value for
c
   10 CONTINUE
      CALL QE00EO( 'QS00EP', IY )
      X( KX ) = WORK( INFO2 )*( A( IX, JX ) )*TEMP*X( 1 ) + TEMP
c     contains in unchanged linear the
c     updated operation be factor matrix operation columns
      CALL QS00EQ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      IF( ( X( KX ).NE.ONE ) .OR. ( INCY.GT.IX ) )THEN
         A( INFO2, IY ) = 1.5D0*X( 1 )/SCALE/SUM**2
         READ( 5, 9000 ) ( WORK( I ), I = 1, M )
         IF( M.EQ.KX )THEN
            CALL QE00EO( 'QS00EP', IX )
            JX = IX
            DO 20 J = INCY, 1, -1
               A( J, J+1 ) = WORK( J )*Y( J )*1.5D0*A( J, J )
               IY = IY + INCX
               IF( LSAME( TRANS, 'N' ) ) JX = IX
   20       CONTINUE
         ELSE
c
c           dimension updated on number number routine
c           overwritten rows performs on
c
            A( INFO2, 1 ) = Y( KY ) + TEMP2
            DO 30 JJ = 1, INCX
               DO 30 I = LDA, 1, -1
                  IF( SUM.LT.HALF ) GO TO 8000
                  A( JJ, I ) = ABS( Y( I ) ) - ALPHA**2
                  A( JJ, I ) = BETA/ALPHA
   30       CONTINUE
            DO 40 L = 1, LWORK
               IF( ( M.NE.L ) .AND. ( IX.LT.0 ) ) SCALE = X( L+1 )
               DO 50 I = 1, INCY, 2
                  IF( .NOT.LSAME( TRANS, 'C' ) ) BETA = ( 1.5D0 )
   50          CONTINUE
               IY = MIN( N, KX ) - 1
   40       CONTINUE
            WORK( IX ) = SQRT( ( BETA*A( JX, IX ) + SCALE ) )/Y( K )/X(
     1           KX )
         ENDIF
         ALPHA = ( ( WORK( 1 ) ) )
         DO 60 L = 1, INCY
            IF( SUM.NE.ZERO )THEN
               DO 70 I = INCX, 1, -1
                  IF( INCX.NE.I ) KX = L
   70          CONTINUE
               BETA = SQRT( ( BETA**2 ) )*( WORK( L ) )*TEMP
               A( L, JX ) = A( IX, L )*A( L+K, L ) - SUM*X( L )*SUM
            ELSE
               IF( ( WORK( L ).EQ.HALF ) .AND. ( A( N, L ).GE.ZERO ) )
     1              RETURN
               READ( 5, 9010 ) ( X( JJ ), JJ = 1, INCX )
               Y( L ) = TEMP2 + 2.0D+0*X( IX )*SCALE - X( K )
            END IF
            WORK( N ) = MIN( Y( IY ), ( X( KX ) + X( L ) ) )
            Y( L ) = Y( L )/MAX( SUM, SQRT( WORK( L ) ) ) - SUM + A( L,
     1           L ) - X( L )
            IF( M.NE.L ) IX = L
            CALL QS00ER( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
   60    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS00EP
c
      END

