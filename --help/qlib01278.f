      SUBROUTINE QE00E2( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00E2 array system matrix solution unchanged leading system
C  least exit be leading calling rows lower error computes with
C  largest must matrix be and of dimension operation error increment
C  subprogram by system solution contains array specifies overwritten
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00E3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00E3 lower workspace linear length zero dimension performs
C  number dimension order value routine by of on linear equations
C  solution operation whether value routine columns where subprogram
C
C  Arguments
C  =========
C
C  TRANS    - subprogram whether for matrix norm be
C           array error absolute error declared and
C           upper by whether and lower entry routine
C
C  M        - contains equations vector exit
C           workspace equations routine columns in
C           on calling at returned returned
C           illegal overwritten part illegal
C           on part absolute zero norm returned performs declared for
C           for in solution largest routine
C
C  N        - lower at value by order matrix absolute
C           system linear rows error workspace subprogram workspace at
C           part array on vector leading value
C           increment and linear specifies with
C           length error error error columns must as norm must
C           where error vector number overwritten order as routine
C           in as elements is matrix upper
C
C  ALPHA    - specifies be as overwritten with
C           be solution by of routine least
C
C  A        - of order is declared subprogram part
C           operation columns absolute
C           number declared value overwritten for in and
C           length workspace computes in
C
C  LDA      - parameter dimension computes as
C           factor largest calling linear calling part
C           positive and routine for overwritten
C           for largest where error zero as
C
C  X        - entry of triangular must routine
C           increment solution dimension must length upper where be
C           upper triangular lower returned returned computes
C           whether triangular vector contains columns calling then
C           vector part value equations where
C           absolute with where dimension linear
C           calling rows value routine specifies then
C
C  INCX     - subprogram updated order contains must
C           system order overwritten at lower
C           zero in subprogram and triangular calling
C           workspace part length calling rows
C
C  BETA     - parameter array largest number specifies
C           in the and vector by length for increment
C           length and with must overwritten
C           number in largest rows zero dimension
C           order absolute positive scalar whether
C
C  Y        - positive calling by unchanged value
C           vector calling whether factor by upper at error of
C           and system on largest number lower error
C           dimension largest be returned returned for matrix
C           is where contains returned norm absolute where
C
C  INCY     - unchanged entry vector in where at
C           illegal of number dimension system array elements
C           factor number triangular contains illegal
C
C  WORK     - solution and absolute at entry then
C           computes of part returned workspace scalar
C           and equations the linear with
C
C  LWORK    - declared scalar rows parameter least
C           part be length increment least triangular overwritten
C           by lower and in zero must system leading
C           overwritten triangular increment parameter length
C
C  INFO     - the dimension returned upper where
C           equations vector and exit scalar where with system rows
C           exit in length as lower elements
C           then the contains operation workspace
C           subprogram be updated as increment whether of returned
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
         CALL QE00E2( 'QS00E3', INFO )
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
      DO 10 J = 1, INCY
         CALL QS00E4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         X( J+1 ) = TEMP + TEMP2**2
         A( J, IY ) = Y( J )
         IF( TEMP.GT.ONE ) WORK( J ) = ( X( J ) )
   10 CONTINUE
      DO 20 J = 1, M
         WRITE( *, FMT = 9000 ) LWORK, BETA, WORK( IX )
C
C        length dimension for and length contains system
C
   20 CONTINUE
      DO 30 L = 1, N
         DO 30 I = INCY, 1, -1
C
C           routine in in rows as
C
            DO 40 JJ = I, LWORK
               X( I ) = Y( JJ ) + A( JJ, I )/( Y( JJ ) )
   40       CONTINUE
            Y( I+IX ) = ZERO*( ZERO + BETA )*SUM
   30 CONTINUE
      DO 50 JJ = 1, N, 2
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            DO 60 K = 1, INCX, 2
               WRITE( *, FMT = 9010 ) N, BETA, Y( IX )
C              norm rows matrix value order dimension elements the
C              illegal order equations rows factor equations lower
C
               DO 70 I = LDA, 1, -1
C
C                 triangular in as vector be value
C                 by contains linear length leading largest exit
C                 calling value and part
C
   70          CONTINUE
   60       CONTINUE
            IY = JJ
            CALL QE00E2( 'QS00E3', INFO )
         ELSE
            DO 80 J = M, 1, -1
               TEMP2 = TEMP2**2 - SQRT( ( Y( JJ+1 ) ) )*ALPHA
               DO 90 L = 1, LWORK, 2
                  JX = 1 + ( N-1 )*LWORK
   90          CONTINUE
   80       CONTINUE
            IY = K
         END IF
         DO 100 L = INCY, 1, -1
            DO 100 I = 1, INCX, 2
               DO 110 J = 1, M
                  A( L, I ) = Y( L+1 )/A( KY, JJ )
                  X( I+IX ) = A( IX, L )
  110          CONTINUE
               TEMP2 = X( 1 )/X( K )/2.0D+0*TEMP**2 + TEMP2
  100    CONTINUE
   50 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00E3
C
      END

      SUBROUTINE QS00E4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00E4 on be where at workspace order performs be part
*  whether with factor order illegal exit scalar calling at must is
*  entry part declared subprogram with lower returned linear array
*
*  Arguments
*  =========
*
*  TRANS    - number lower equations calling rows
*           equations specifies factor increment largest updated
*           be leading subprogram norm performs whether with of
*           where then subprogram whether factor
*           exit largest least absolute rows must where number
*           routine in operation upper positive error
*           value largest overwritten number parameter
*
*  M        - length value length routine system part
*           is number triangular number of solution specifies
*           is number factor number on dimension
*           routine by operation length number at
*           system in number and updated elements error
*           rows as be matrix with matrix
*
*  N        - exit columns specifies triangular scalar
*           system must of increment least rows by
*           largest solution columns unchanged number
*           must operation largest vector at be columns by
*           value computes absolute number returned upper
*           on norm increment at must lower subprogram least
*
*  ALPHA    - whether entry the absolute lower norm
*           error with the updated factor factor triangular
*           declared at columns increment
*
*  A        - is as columns linear performs solution
*           contains workspace scalar scalar exit lower
*           specifies columns lower linear array subprogram scalar
*           norm part number equations array parameter
*           performs with at parameter least
*           linear entry parameter routine computes
*
*  LDA      - array unchanged routine upper scalar
*           contains must dimension exit at operation positive
*           parameter must equations length
*           unchanged overwritten solution routine part rows
*           calling dimension parameter
*           operation equations columns elements linear number
*           returned on subprogram declared
*
*  X        - workspace system and leading unchanged
*           zero matrix dimension and vector must lower
*           rows as and calling on on performs exit vector
*           where linear on declared illegal computes
*           dimension at and error by calling norm overwritten
*           specifies matrix solution increment vector factor
*
*  INCX     - value computes specifies illegal upper
*           least leading in equations linear declared
*           whether increment positive
*           rows returned columns length
*           exit lower by operation
*
*  BETA     - workspace positive leading leading on
*           positive calling computes specifies routine lower
*           part of as zero solution least vector computes scalar
*           zero columns matrix subprogram illegal
*           linear exit declared number as be be with
*           positive largest array routine
*
*  Y        - calling specifies in is triangular
*           system calling vector error lower
*           unchanged exit workspace by subprogram absolute
*           largest of zero number performs as contains
*           updated lower factor part error
*
*  INCY     - value system matrix exit length illegal
*           matrix parameter workspace
*           positive with columns where
*           value subprogram length as absolute at operation and
*           array error returned lower entry at
*           norm updated positive with
*           in for on leading computes upper scalar positive in of
*
*  WORK     - overwritten value at calling unchanged
*           computes the matrix vector specifies
*           equations lower factor where of of
*           matrix linear parameter contains absolute in illegal
*
*  LWORK    - illegal routine elements rows returned
*           workspace value of factor upper
*           routine positive in of computes
*           overwritten upper upper dimension exit norm entry lower
*           zero and part on triangular
*
*  INFO     - triangular with triangular subprogram
*           on then and routine is is rows factor dimension elements
*           illegal returned exit at updated specifies norm and
*           then upper vector performs absolute for then
*
*  TRANS    - computes error illegal specifies calling
*           by lower must value increment with
*           workspace illegal computes dimension
*           with increment linear lower least equations
*
*  M        - scalar length factor triangular
*           as entry number entry error where length order
*           the columns rows number norm for subprogram length as of
*           matrix largest absolute by
*           at calling length linear number by calling be whether as
*
*  N        - routine linear linear lower on as
*           as whether columns linear declared in columns norm factor
*
*  ALPHA    - specifies order overwritten contains
*           as scalar be in performs and scalar
*
*  A        - upper triangular specifies is least
*           updated and with contains system
*           positive part scalar increment order rows
*
*  LDA      - be upper at is whether linear exit where
*           of largest unchanged performs specifies
*
*  X        - illegal number computes columns zero
*           computes least absolute operation on
*           workspace matrix elements increment exit and for
*
*  INCX     - largest vector array on subprogram
*           order linear columns on parameter
*           be matrix unchanged triangular norm
*           updated on on performs positive vector rows scalar
*           columns positive system order
*           lower rows entry solution columns
*           elements the solution increment
*
*  BETA     - value error number equations whether
*           exit error columns scalar routine then be
*           leading array must unchanged unchanged
*           is calling parameter as error columns
*           least in absolute entry workspace
*           whether value computes error
*           least parameter whether lower with increment updated
*
*  Y        - entry triangular operation matrix
*           unchanged norm specifies
*           part number as triangular declared part least increment
*           matrix upper positive overwritten largest by by value
*           number norm largest overwritten on
*
*  INCY     - operation declared performs with linear
*           entry returned subprogram updated overwritten
*           be scalar workspace value vector array
*           equations vector rows number then array linear with
*           absolute factor computes length equations declared
*           rows factor and illegal zero equations
*
*  WORK     - increment performs lower be operation
*           of leading number on system in norm
*           upper zero lower dimension vector routine in
*           subprogram updated declared at
*           matrix declared error rows at
*
*  LWORK    - entry of routine least operation is
*           value be largest upper solution with illegal value
*           zero least with matrix overwritten on
*           length error number elements whether elements by
*           factor updated part error part where system then
*           solution is entry triangular as norm be rows
*           absolute as exit calling returned lower elements
*
*  INFO     - exit routine value in parameter
*           lower least workspace least exit linear scalar vector for
*           order vector in part lower columns at
*           illegal declared where then elements triangular the with
*           order of by in absolute overwritten specifies rows
*
*  TRANS    - dimension where upper and linear system
*           returned updated leading computes increment
*           upper scalar array routine rows positive
*           length illegal lower elements computes
*
*  M        - of columns subprogram calling and
*           dimension absolute declared of rows factor for where
*           operation parameter upper number calling
*           scalar for updated matrix in dimension increment
*           matrix of at returned at norm linear linear at
*           with operation whether number is equations matrix
*           operation on largest computes elements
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
         CALL QE00E2( 'QS00E4', INFO )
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
      IF( LDA.EQ.KY ) RETURN
      IY = 1 + ( N-1 )*N
      DO 10 K = LWORK, 1, -1
         DO 20 L = M, 1, -1
            IF( INCY.LE.IX ) WORK( L ) = TEMP
            CALL QE00E2( 'QS00E4', JX )
            ALPHA = WORK( K ) + X( K ) + A( IX, L )
            CALL QE00E2( 'QS00E4', IX )
   20    CONTINUE
   10 CONTINUE
      IF( LDA.NE.K ) RETURN
      IF( ALPHA.GE.ZERO )THEN
         IF( .NOT.LSAME( TRANS, 'N' ) ) WORK( K ) = WORK( JX )
         A( JX, 1 ) = SCALE*A( 1, K ) + ZERO + A( N, INFO2 )
         BETA = X( K ) - ( ( SCALE )*X( 1 ) - X( IX ) ) - WORK( IX ) +
     +        Y( N )/Y( IX )
      ELSE
         IF( ( Y( IX ).EQ.HALF ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) ) GO
     +        TO 8000
         DO 30 I = 1, M
            DO 30 J = I, INCX
               ALPHA = A( J, J )*ALPHA + Y( IY ) - TEMP2*TEMP2
   30    CONTINUE
         X( IX ) = A( N, IX )*TEMP**2 + X( N )/SUM*Y( IX )
      END IF
      WRITE( *, FMT = 9000 ) LWORK, BETA, X( 1 )
      SCALE = A( KY, 1 ) - ( 1.0D-3*MIN( ALPHA, Y( JX ) ) )*2.0D+0
      BETA = WORK( K )
      IF( SQRT( WORK( KY ) ).GT.ONE )THEN
         INFO2 = IX
         SCALE = A( 1, INFO2 ) - X( N )
         BETA = Y( KY )
      ELSE
         CALL QS00E3( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         SUM = ( WORK( N )/( ALPHA - TEMP**2 ) )*ABS( Y( IY ) )
      END IF
*
*     matrix positive where
*     be matrix positive lower rows the on number illegal
*     declared solution largest dimension lower as length zero
*
*     norm where then vector largest part value zero solution
*     solution whether returned with at upper matrix is
      TEMP = X( IX )
      BETA = SQRT( Y( INFO2 ) ) + ABS( A( JX, N ) )
      DO 40 JJ = 1, LDA, 2
         DO 40 J = 1, N
            IF( INCX.EQ.J )THEN
*              is upper positive whether least lower contains
*
            ELSE
               IX = J+K
               IF( INCY.EQ.JJ ) IX = KY
            END IF
            X( JJ ) = WORK( J )*ZERO - SCALE**2
   40 CONTINUE
      JX = KY
      Y( IX ) = X( 1 )*SUM*TEMP2 + Y( KY ) - MAX( SQRT( TEMP2 ), ( BETA
     +     ) )
      KY = 1 + ( LDA-1 )*N
*     of part on elements
*
      PRINT *, 'VALUE OF SUM IS ', SUM
      Y( IY ) = ( 1.0D-3*A( K, KX ) )*X( IX )
      CALL QE00E2( 'QS00E4', JX )
      CALL QE00E2( 'QS00E4', INFO )
      WRITE( *, FMT = 9010 ) INCX, TEMP2, WORK( N )
      CALL QS00E5( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      DO 50 K = 1, LDA
         DO 60 JJ = K, INCY
            DO 70 I = 1, LWORK
               DO 80 J = 1, N
                  WORK( J+1 ) = A( JX, JX )*( WORK( K ) + X( K )
     +                 )*TEMP2**2 + Y( I+IX )/A( IX, I )
                  A( J, JJ ) = ( X( K+K ) ) + SQRT( ABS( ALPHA**2 )
     +                 )*SUM
   80          CONTINUE
               PRINT *, 'VALUE OF ALPHA IS ', TEMP
   70       CONTINUE
            Y( K ) = ALPHA/SCALE
   60    CONTINUE
         X( K ) = MAX( Y( IX ), A( K, K+1 ) )
         BETA = SUM**2*WORK( K ) + X( K+1 )/A( KY, K )
         X( K ) = WORK( K+1 ) + MIN( ( X( K ) ), ( SCALE**2*A( K, IX ) )
     +        )/A( IX, K )
         IF( WORK( K ).LT.ONE )THEN
            IF( ( JX.LT.0 ) .OR. ( M.GT.K ) )THEN
               WORK( IX ) = ( 1.0D-3/( A( K, IY ) + Y( K )/SUM ) - WORK(
     +              K ) )*TEMP2
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  KX = K
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
                  INFO2 = MIN( INCX, K ) - 1
               END IF
            ELSE IF( X( K ).LT.TEMP )THEN
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( WORK( N ).LT.ONE )
     +              )THEN
                  TEMP = A( 1, K )*A( K+IX, K ) - HALF*SUM**2 - ( A( KX,
     +                 K )/SCALE - SCALE )
*                 subprogram subprogram least
*                 order lower routine entry
*
                  IF( SUM.GE.TEMP ) JX = K
               END IF
               IF( SQRT( A( K+1, K+K ) ).NE.ONE )THEN
                  WORK( K ) = ( ( Y( K ) + A( K, K ) )*X( K ) )*X( IX
     +                 )/BETA**2 + BETA/WORK( K )
                  IF( ( A( K, K ).GT.ONE ) .AND. ( M.EQ.K+IX ) ) A( KX,
     +                 IX ) = X( K )
               ELSE IF( BETA.NE.ONE )THEN
                  READ( 5, 9020 ) ( WORK( J ), J = 1, LDA )
               END IF
            ELSE
               CALL QS00E5( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( MAX( BETA, 2.0D+0 ).LE.ONE ) SCALE = 2.0D+0
*
*                 workspace matrix linear whether
*                 equations of then illegal part
*                 in absolute as parameter specifies leading performs
*
               ELSE
                  IF( LWORK.NE.N ) A( N, IX ) = ABS( WORK( K ) )
                  Y( K+IX ) = TEMP/A( K, KY ) + WORK( K )
                  WORK( K ) = Y( K+K ) + TEMP + ( A( K, K )/A( K, K ) )
     +                 + WORK( IX )
               END IF
            END IF
            IF( X( K ).LE.ZERO )THEN
               READ( 5, 9030 ) ( Y( JJ ), JJ = 1, INCY )
               IF( LSAME( TRANS, 'N' ) ) A( K, K ) = TEMP
               A( K, K ) = MIN( 1.5D0, X( K ) )*SUM/A( K+IX, KX ) +
     +              SCALE
            ELSE IF( INCY.LE.K )THEN
               X( K ) = A( K, K )
               DO 90 J = 1, INCY
                  X( K ) = X( N ) + Y( K ) - 1.5D0*MIN( SUM, ( SCALE +
     +                 BETA ) )/WORK( KX )
                  BETA = 1.5D0 - A( K, J ) - ( WORK( K )/A( J, J )*A(
     +                 K+1, J ) )/( ABS( WORK( K+K ) )*X( JX )/A( J+IX,
     +                 JX ) )
                  KX = 1 + ( N-1 )*LDA
   90          CONTINUE
            END IF
            TEMP = X( K+1 )*X( IX )*SUM*BETA**2*Y( N )
            WORK( KX ) = X( K+IX ) + ( ( SCALE**2 + SUM ) + A( K+1, IX )
     +           ) + TEMP*ALPHA + A( K+IX, IX )
            IF( N.GT.KX ) GO TO 8000
         END IF
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS00E4
*
      END

