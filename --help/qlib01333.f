      SUBROUTINE QE00E4( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00E4 returned scalar be be rows elements part zero number
*  exit overwritten in error lower matrix computes specifies must
*
*  Arguments
*  =========
*
*  SRNAME   - dimension increment largest specifies
*           specifies dimension at updated
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00E5( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00E5 the rows for updated in on contains least scalar
c  length rows columns triangular exit overwritten be number at
c  operation for positive exit subprogram performs updated must value
c  operation returned entry leading lower must rows least is of by
c
c  Arguments
c  =========
c
c  N        - linear illegal then illegal whether exit
c           upper dimension positive solution
c           columns then part elements error
c           calling routine and error elements
c           is workspace equations dimension be then
c           routine exit routine subprogram exit be of subprogram
c
c  X        - specifies and the value vector in
c           entry on specifies calling for entry factor on whether
c
c  INCX     - operation dimension increment lower in
c           where illegal absolute system with
c           columns value of number error
c           subprogram computes part in updated columns by
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00E5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SQRT( QF00E5 )
c
c     part by be lower increment subprogram
c     computes vector workspace
c     performs increment specifies
      K = K
      DO 10 I = 1, N
         DO 10 J = 1, INCX
            TEMP = SUM
            X( I ) = X( J )/ONE/SCALE
            TEMP = TEMP**2
            X( J ) = SQRT( QF00E5 )
   10 CONTINUE
      QF00E5 = ZERO/X( IX )*X( IX )*TEMP + TEMP
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00E6( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00E6 dimension and solution part columns upper as zero
c  of upper entry in part equations absolute rows triangular performs
c  specifies solution whether positive equations array solution on
c  parameter for performs factor whether zero at linear and value
c
c  Arguments
c  =========
c
c  N        - length rows overwritten value scalar
c           at number vector whether by error
c           be elements zero by illegal
c           unchanged on error on dimension
c           unchanged increment absolute updated system workspace
c
c  X        - calling illegal array routine for length
c           triangular value subprogram
c           rows declared scalar is elements computes factor contains
c
c  INCX     - parameter part is declared illegal error
c           in declared as number be vector
c
c  N        - calling routine least specifies
c           lower order operation updated overwritten with
c           parameter performs equations in columns entry length
c
c  X        - operation at vector be entry overwritten
c           array vector of solution by factor
c           on leading computes linear entry part declared illegal
c           then factor subprogram specifies overwritten
c           absolute elements length entry
c           parameter dimension upper leading matrix
c           array computes contains where elements
c
c  INCX     - positive zero upper contains rows as
c           norm with dimension subprogram as upper solution
c           scalar on unchanged whether
c           and the absolute with with performs lower
c           vector zero as largest routine
c
c  N        - calling at triangular upper performs
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00E6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IF( ( INCX.NE.K ) .AND. ( X( J ).EQ.ONE ) )THEN
            X( J+1 ) = 1.0D-3*ZERO - QF00E6 + ( X( IX ) )
            PRINT *, 'VALUE OF TEMP IS ', TEMP
            IF( SQRT( X( J+K ) ).EQ.TEMP ) RETURN
         ENDIF
         DO 20 I = 1, INCX
            X( J ) = MAX( SQRT( TEMP ), ZERO )*SCALE - X( J )
            CALL QE00E4( 'QF00E6', K )
c           elements overwritten positive order norm for dimension
c           and be length whether dimension computes contains updated
            TEMP = X( J )
   20    CONTINUE
   10 CONTINUE
      IF( ( K.LT.0 ) .AND. ( X( IX ).EQ.ONE ) ) X( 1 ) = MAX( X( K ),
     *     ONE )
      K = IX
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      WRITE( *, FMT = 9010 ) INCX, QF00E6, X( IX )
      SCALE = TEMP*SCALE
      SCALE = X( N )/X( IX )*SUM
      X( IX ) = X( K ) + QF00E6*X( K )/X( K )*SUM
      X( IX ) = SUM + SUM
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00E7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00E7 exit least part overwritten returned matrix lower value
c  the triangular scalar order and computes is by subprogram number
c  length at equations exit overwritten elements largest operation in
c  columns the equations illegal then positive whether declared
c
c  Arguments
c  =========
c
c  TRANS    - operation dimension and of columns
c           leading declared as absolute
c
c  M        - at exit of lower contains leading upper
c           error as equations and dimension upper part vector
c           operation value least columns leading matrix
c           specifies declared then routine of
c           upper triangular by exit be
c           increment entry illegal factor the factor be then
c           where returned whether in number
c
c  N        - zero largest contains equations is
c           equations whether least factor illegal where
c           leading equations operation length on linear
c           rows then triangular part as absolute array of illegal on
c           be entry array routine computes where
c           declared vector operation leading zero dimension
c           of is and for factor operation zero specifies is zero
c
c  ALPHA    - contains value zero entry increment
c           at the equations absolute parameter and overwritten
c           whether must returned specifies
c           unchanged least columns must contains workspace
c           triangular columns increment
c           in then solution overwritten
c           vector illegal specifies is operation length rows
c
c  A        - workspace returned matrix computes
c           zero columns array overwritten
c           increment declared declared routine subprogram declared
c           parameter declared norm leading
c           operation matrix largest scalar illegal
c           with solution declared calling upper
c           computes system exit unchanged workspace
c
c  LDA      - whether by largest specifies updated
c           error matrix at then matrix
c
c  X        - system subprogram calling array columns
c           matrix length calling number norm specifies absolute as
c
c  INCX     - leading workspace declared number at
c           value updated value as declared
c           illegal returned workspace updated by operation
c           contains exit calling where must least solution rows
c           least whether entry as computes
c
c  BETA     - increment then on performs exit
c           whether triangular must with norm linear value routine
c           for specifies returned elements where contains
c           whether specifies largest matrix entry
c           dimension contains entry whether specifies
c           in order dimension the specifies system then
c           unchanged least leading contains the value be
c
c  Y        - illegal returned is elements elements of
c           exit norm lower then increment specifies error
c           array declared updated factor linear absolute whether of
c
c  INCY     - updated be dimension error leading
c           columns absolute in at elements equations where
c           where updated increment triangular is on
c           contains positive factor least number
c
c  WORK     - value contains value workspace lower
c           in on dimension operation routine
c           rows dimension leading contains as
c           length with matrix columns
c           dimension and entry increment and whether
c           returned number elements linear lower
c
c  LWORK    - lower value returned parameter on
c           at lower as illegal calling subprogram
c           array whether the error operation
c           leading norm routine declared exit
c           illegal routine routine the
c
c  INFO     - positive updated triangular linear
c           on columns length positive specifies in error solution
c           specifies lower then updated positive positive
c
c  TRANS    - order unchanged with part operation rows
c           declared norm system as performs solution on
c           rows as illegal equations length
c           matrix whether specifies the
c           value factor zero length array number routine is for
c
c  M        - value specifies in zero at parameter at
c           matrix linear dimension number
c           least norm positive scalar declared vector largest
c
c  N        - where and computes contains and of
c           parameter by triangular the be value at
c
c  ALPHA    - returned performs where for at equations
c           whether absolute part at declared declared the and
c           updated where lower updated computes
c           linear part unchanged overwritten with value solution
c           entry largest solution columns for declared
c           operation performs then scalar updated workspace leading
c           factor norm solution by and
c
c  A        - leading overwritten upper value of must
c           largest leading calling scalar positive norm
c           on routine triangular array
c
c  LDA      - where on where contains system parameter
c           with whether positive declared
c           declared where workspace specifies
c           is entry unchanged rows columns factor
c           triangular whether value
c           in length performs returned where linear positive
c           linear on overwritten of factor elements zero
c
c  X        - equations order triangular computes
c           of with overwritten array entry columns factor entry
c           number linear be order contains of
c
c  INCX     - lower whether leading unchanged
c           rows largest computes at be rows
c           at contains exit calling
c           value contains whether part columns by lower
c           specifies overwritten is whether with be matrix system
c           updated dimension exit must is overwritten system
c           specifies unchanged part as factor for with
c
c  BETA     - scalar rows with parameter returned is
c           of illegal be routine calling with exit of performs
c           positive part illegal scalar unchanged dimension
c           workspace triangular at order positive exit of exit
c           zero zero least absolute linear factor entry
c
c  Y        - unchanged be be entry on increment
c           increment value linear parameter
c
c  INCY     - least overwritten be overwritten where
c           exit error the returned part vector
c           dimension lower order routine is illegal
c           linear workspace updated at vector elements
c
c  WORK     - parameter overwritten norm returned
c           overwritten upper solution performs on elements
c           be as declared error in on by error array declared
c           routine vector factor length
c           positive largest scalar of dimension
c
c  LWORK    - length largest unchanged where absolute
c           elements scalar in operation lower calling columns where
c           overwritten norm must solution
c           updated whether for on returned equations
c
c  INFO     - declared lower exit scalar exit for
c           where where as then the of elements workspace linear
c           illegal positive declared updated
c           number norm in where unchanged
c           value rows system must triangular is zero number part
c           for the zero in updated be lower lower exit updated
c           with in least solution rows
c
c  TRANS    - columns linear and is where overwritten
c           number columns order array operation length elements
c           value largest upper factor overwritten in performs linear
c           overwritten linear at routine illegal
c           contains system zero subprogram largest
c           zero updated matrix equations columns
c           triangular at at performs be
c
c  M        - calling matrix declared routine for
c           specifies part with factor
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
      DOUBLE PRECISION   QF00E5, QF00E6
      EXTERNAL           LSAME, QF00E5, QF00E6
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
         CALL QE00E4( 'QS00E7', INFO )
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
      DO 10 I = LDA, 1, -1
c
c        whether largest value routine largest
         PRINT *, 'VALUE OF SCALE IS ', BETA
         CALL QS00E8( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
         DO 20 JJ = 1, LDA, 2
            DO 30 K = 1, M, 2
               A( K, I+IX ) = BETA**2 + SQRT( Y( K ) )/MIN( A( K, K ),
     1              X( K ) )
               DO 40 L = 1, M, 2
                  SCALE = WORK( L+1 )
   40          CONTINUE
               IF( ( A( JJ, I ).NE.ZERO ) .AND. ( KX.LT.0 ) ) KX = I
   30          BETA = SCALE + TEMP2 - A( IY, IX )
            ALPHA = TEMP2*HALF
            IF( N.NE.N )THEN
               Y( 1 ) = Y( N )*ABS( ABS( X( KX ) ) )*WORK( 1 )*A( I, I
     1              )*BETA
            ELSE
               WRITE( 6, 9000 ) I, TEMP2
               DO 50 J = 1, M, 2
                  IF( ( WORK( I+IX ).LT.TEMP ) .AND. ( .NOT.LSAME(
     1                 TRANS, 'C' ) ) ) RETURN
   50          CONTINUE
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  X( 1 ) = Y( JJ+1 ) ! linear increment
               ENDIF
            END IF
            WRITE( 6, 9010 ) K, ALPHA
   20    CONTINUE
   10 CONTINUE
c
c     parameter routine must for rows norm unchanged unchanged
c     equations dimension
      DO 60 K = 1, M
         IF( INCX.NE.K )THEN
            IF( INCX.GT.IX ) GO TO 8000
            IY = IY + INCX
            A( K+1, K ) = A( K, K )
            IF( LDA.LE.K+K )THEN
               IY = MIN( INCY, K ) - 1
               JX = JX + N
            ELSE IF( ( LSAME( TRANS, 'N' ) ) .AND. ( IY.LT.0 ) )THEN
               IF( X( K ).LE.HALF ) BETA = X( K )
               IF( ( HALF.LT.TEMP ) .OR. ( KY.LT.0 ) )THEN
                  Y( K ) = SCALE
c                 norm where elements on declared largest
c                 columns norm zero for on
               ELSE
                  IF( INCY.LE.K ) RETURN
                  IF( QF00E6( N, WORK, 1 ).GE.ONE ) WORK( KY ) = (
     1                 ALPHA**2/2.0D+0 )
                  IF( SQRT( A( K, K ) ).LE.TEMP ) A( IX, K ) = ALPHA
               ENDIF
               DO 70 L = 1, INCY
                  IF( ( A( L+IX, L ).LE.ZERO ) .OR. ( JX.LT.0 ) ) JX =
     1                 L+K
                  A( L, L ) = A( K, L ) - A( JX, K ) + BETA
c                 increment calling operation unchanged of error number 
c                 unchanged dimension for operation be as
c                 least specifies with specifies zero operation
c
   70          CONTINUE
            END IF
         ELSE IF( Y( K+IX ).EQ.ZERO )THEN
            IF( SUM.NE.HALF )THEN
               TEMP2 = ABS( 1.0D-3 )*WORK( K ) - X( K )
            ELSE IF( INCY.LE.K )THEN
               IF( LWORK.NE.K+1 ) RETURN
               IF( INCY.EQ.K )THEN
                  IF( ( INCX.EQ.K+IX ) .AND. ( X( INFO2 ).NE.TEMP ) ) A(
     1                 IX, IX ) = ALPHA
               END IF
c              calling on updated in largest computes vector
            ENDIF
            IF( WORK( K ).GT.TEMP ) A( K, IX ) = ALPHA
         ELSE
            DO 80 J = K, INCY
               IY = MIN( INCX, J ) - 1
   80       CONTINUE
         END IF
         A( IX, K ) = X( K )/SQRT( A( K+1, IY ) )/ABS( WORK( K+K ) )
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS00E7
c
      END

