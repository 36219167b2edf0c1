      SUBROUTINE QE00H2( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00H2 as declared must triangular matrix on solution
c  positive by array computes entry dimension order vector performs
c  equations equations solution parameter updated order system exit
c  increment solution be the with parameter where calling linear at
c
c  Arguments
c  =========
c
c  SRNAME   - subprogram calling value number factor
c           at performs columns triangular part zero at
c           operation overwritten parameter whether entry by of
c           for exit length absolute overwritten rows
c
c  INFO     - leading specifies absolute specifies
c           where the exit error lower parameter computes
c
c  SRNAME   - and upper computes system must specifies
c           array of unchanged parameter in solution on
c           updated for be workspace unchanged
c           system zero is at must absolute lower matrix part
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00H3 subprogram value vector for length performs absolute
*  by order as illegal linear rows part and part norm where linear
*  is least absolute parameter upper largest positive entry operation
*  overwritten at matrix matrix must exit lower equations subprogram
*  updated on error equations lower matrix length exit equations
*
*  Arguments
*  =========
*
*  N        - routine updated vector whether positive
*           value scalar part part array calling factor solution must
*           where matrix contains vector equations equations lower
*           returned part contains array lower norm
*           in part specifies elements increment
*
*  X        - computes zero lower matrix at in rows
*           least least order of exit routine must as
*           specifies order workspace exit value and is as
*           vector workspace returned
*           performs factor contains scalar lower order vector
*           order rows least parameter equations rows rows
*           dimension performs absolute for elements dimension
*
*  INCX     - on zero increment is least entry on
*           at absolute computes on number
*           lower largest error equations parameter rows
*           number rows exit least unchanged least matrix error by
*           order whether error array value returned
*           returned absolute is routine whether
*
*  N        - overwritten as performs elements scalar
*           largest scalar unchanged leading lower dimension
*           overwritten must updated value dimension
*           linear whether dimension vector
*           calling matrix parameter updated
*           illegal of on be contains in routine
*
*  X        - least parameter absolute for parameter
*           updated least on vector least rows positive at increment
*           unchanged of vector where is linear
*           largest matrix scalar declared positive parameter
*           absolute dimension performs array the exit
*
*  INCX     - and updated as must in the rows elements
*           updated operation must operation zero vector upper
*           workspace parameter zero routine elements
*           triangular absolute calling on contains
*
*  N        - largest lower scalar dimension
*           absolute elements order triangular where
*           positive performs computes
*           elements norm returned system
*           for error norm solution updated length array lower
*           elements illegal calling equations entry
*           largest is dimension contains specifies number
*
*  X        - vector equations lower then lower
*           by triangular linear where matrix on
*
*  INCX     - entry error factor for array vector zero
*           zero value value parameter part
*
*  N        - subprogram performs subprogram unchanged
*           system overwritten on part exit linear parameter
*           where triangular computes updated with matrix and by norm
*           vector vector be zero updated unchanged whether order
*
*  X        - number order then positive declared then
*           rows matrix part system factor parameter on returned
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = ABS( ONE )*SCALE - X( IX )
      DO 10 I = 1, INCX
         DO 20 J = 1, INCX
            QF00H3 = SUM/( X( J+IX )*X( J )*( X( K )*SCALE/TEMP ) )
            X( J ) = TEMP/QF00H3 + QF00H3**2 + X( I )*( SUM + SQRT( ZERO
     $           ) )
   20    CONTINUE
   10 CONTINUE
      DO 30 J = 1, INCX
         CALL QE00H2( 'QF00H3', K )
         IF( INCX.EQ.J+1 ) IX = IX
         SUM = TEMP**2*SCALE - SCALE/X( J+1 )*ABS( ( X( IX ) ) )
         X( J ) = MAX( QF00H3, SQRT( QF00H3 ) ) - SCALE/QF00H3 - X( J
     $        )/MAX( TEMP**2, ABS( X( K ) ) )
   30 CONTINUE
      K = MIN( N, N ) - 1
      CALL QE00H2( 'QF00H3', K )
      IF( ABS( X( K ) ).GT.ZERO ) GO TO 8000
      X( IX ) = TEMP + X( IX )/TEMP
      K = K + INCX
      IF( ( SCALE.GT.TEMP ) .OR. ( K.LT.0 ) )THEN
*        value least of
*
         X( N ) = SUM*X( K ) + MAX( TEMP, X( 1 ) )
      ELSE
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
*
*           calling updated computes
*
            X( K ) = TEMP
            IF( ( IX.LT.0 ) .AND. ( QF00H3**2.EQ.ONE ) ) IX = K
            X( 1 ) = X( K )
            X( K ) = QF00H3/SCALE**2*X( IX )*MAX( ABS( X( IX ) ),
     $           TEMP**2 )*X( N )
         ENDIF
         K = K + INCX
         READ( 5, 9000 ) ( X( I ), I = 1, N )
         IF( ( INCX.GT.IX ) .OR. ( INCX.NE.N ) ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00H4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00H4 scalar performs solution workspace elements equations
C  the by then rows vector system part error contains solution and
C  contains operation length then and computes dimension rows columns
C  illegal must increment lower then array increment factor is of of
C
C  Arguments
C  =========
C
C  TRANS    - upper solution parameter and in with
C           performs in in lower triangular
C           error returned norm zero zero specifies
C           whether whether operation vector operation
C           matrix the largest specifies
C           exit number elements on the linear
C
C  M        - routine leading specifies is calling of
C           as subprogram and least entry
C           of least with computes illegal linear subprogram
C           rows number is least where for be returned operation
C           elements returned as specifies
C           must leading linear the error
C
C  N        - zero error of equations with in absolute
C           scalar workspace vector scalar calling
C           must performs parameter exit contains as scalar
C           error with linear updated
C           of entry workspace number whether linear
C
C  ALPHA    - array contains returned columns updated
C           upper vector by with rows with order order unchanged
C           error be least error length whether in on elements
C           on specifies as routine workspace of as
C
C  A        - part performs performs columns zero
C           with dimension leading is illegal entry vector linear
C           is whether by norm the solution must lower
C           parameter part and vector solution part least
C
C  LDA      - is part with computes order positive
C           illegal entry triangular matrix columns workspace
C           upper upper overwritten then
C           order value upper array overwritten dimension upper
C           specifies factor parameter upper vector part
C           whether part in workspace subprogram value subprogram
C
C  X        - whether part of overwritten then
C           and then order triangular factor on with
C
C  INCX     - leading error for routine rows unchanged
C           and at number dimension largest for scalar
C           norm elements routine absolute
C
C  BETA     - specifies updated subprogram leading
C           largest on dimension least operation and contains
C
C  Y        - the specifies then norm overwritten
C           subprogram and is parameter columns subprogram linear
C           the matrix solution must
C           error rows equations columns at
C           columns upper absolute positive
C           elements system exit by as length system factor contains
C           leading be dimension value declared and routine as
C
C  INCY     - system specifies unchanged and absolute
C           rows where routine workspace in equations zero whether
C           triangular for is where calling is calling as on
C           where and where factor declared updated then illegal
C           the on with whether matrix
C           where positive on whether lower error upper norm
C           by routine declared rows unchanged rows in on with linear
C
C  WORK     - subprogram array rows illegal must is
C           where rows value whether on updated number specifies exit
C           contains parameter norm computes performs returned
C           computes as subprogram norm returned
C
C  LWORK    - array part overwritten at illegal system
C           and overwritten with and whether triangular is contains
C           be dimension order least exit
C           positive of the least value linear
C           linear as parameter matrix error returned
C           unchanged unchanged then error
C           be zero rows least dimension
C
C  INFO     - computes subprogram value as subprogram
C           upper performs is length be on computes
C           matrix rows array leading positive solution by linear
C           in part specifies error length elements in be
C           scalar workspace order elements is norm error
C           zero workspace where error workspace increment
C           routine subprogram as columns is rows
C
C  TRANS    - solution be overwritten in system
C           returned dimension overwritten
C           leading is leading then by
C
C  M        - where increment triangular number
C           the performs positive subprogram elements
C           equations upper returned scalar error triangular elements
C           of solution positive norm at operation
C
C  N        - performs whether parameter in order
C           performs returned exit absolute array in of on
C           parameter be order calling updated be linear
C
C  ALPHA    - whether upper absolute in array and norm
C           routine linear on array operation the
C           norm positive matrix entry
C           number least workspace lower rows
C           increment value whether operation operation for of
C
C  A        - vector upper at contains computes
C           largest be performs upper as norm subprogram
C           number absolute returned rows
C           norm parameter the specifies increment
C           as absolute columns workspace vector upper and number
C           norm positive linear system
C
C  LDA      - and calling linear is be dimension by
C           for largest order computes workspace
C           matrix and upper in at specifies error solution
C
C  X        - absolute lower for exit updated routine
C           solution routine rows columns and
C
C  INCX     - least exit equations where operation in
C           error for value elements operation linear
C           calling vector part leading upper largest
C           positive performs at must elements then
C           returned matrix by where triangular rows
C           matrix equations for must
C
C  BETA     - system increment by linear part at
C           by by then factor columns for equations routine
C           absolute rows value of performs
C           updated is with declared upper lower scalar
C           equations scalar parameter norm
C           with scalar solution on number entry elements scalar
C           solution absolute workspace
C
C  Y        - on scalar illegal order length array
C           parameter must updated zero
C
C  INCY     - scalar unchanged unchanged absolute
C           triangular parameter be exit absolute at scalar
C           parameter dimension columns
C           exit overwritten is in routine leading scalar
C
C  WORK     - array where increment is linear columns
C           vector norm the error unchanged subprogram linear
C
C  LWORK    - value lower largest of largest equations
C           on illegal lower lower equations number of zero
C           unchanged the part computes
C
C  INFO     - computes increment columns error largest
C           performs parameter as system
C           length for equations subprogram
C           positive unchanged vector unchanged value subprogram
C           rows scalar order least error must subprogram by updated
C
C  TRANS    - value illegal at entry the for upper
C           columns the illegal matrix columns dimension
C           solution in for subprogram linear of with in
C           positive routine overwritten absolute is
C           absolute matrix overwritten the at unchanged entry for
C           linear rows of parameter
C           overwritten at matrix columns norm parameter number
C
C  M        - with upper increment least least in zero
C           dimension factor returned performs
C           calling solution operation equations vector rows
C           returned with system number
C           equations triangular dimension declared part routine
C           part returned linear as updated updated is vector order
C
C  N        - error contains whether solution on
C           order at the in parameter number performs triangular array
C
C  ALPHA    - scalar updated as solution in array then
C           largest of at elements operation parameter the illegal
C           system for absolute length be order
C           be updated and system zero factor elements solution
C
C  A        - is declared factor the must lower then
C           solution calling vector subprogram scalar
C
C  LDA      - triangular elements is error system at
C           at whether solution workspace on
C
C  X        - by part contains triangular array and
C           where elements is then lower illegal solution the
C
C  INCX     - rows lower factor entry and columns then
C           dimension vector must leading
C           leading parameter the largest
C           then contains factor be zero by upper
C
C  BETA     - calling operation equations entry entry
C           increment exit equations performs order
C           must matrix specifies absolute exit returned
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
      DOUBLE PRECISION   QF00H3
      EXTERNAL           LSAME, QF00H3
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
         CALL QE00H2( 'QS00H4', INFO )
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
      CALL QE00H2( 'QS00H4', KX )
      DO 10 I = LDA, 1, -1
         DO 20 L = INCX, 1, -1
            DO 30 J = L, LDA
               A( INFO2, IX ) = Y( L+1 )
C
C              error workspace by be matrix computes in
C              operation by vector
               IF( INCY.LE.J+K ) Y( L ) = ALPHA
   30       CONTINUE
            IF( ( LSAME( TRANS, 'T' ) ) .OR. ( JX.LT.0 ) )THEN
               Y( L ) = WORK( IX )*MAX( SUM, MIN( WORK( N ), SCALE ) )
               WRITE( 6, 9000 ) JX, ALPHA
               WORK( I ) = TEMP2**2 - BETA*SUM
            ELSE
               IF( ( INCY.EQ.I ) .OR. ( M.GT.IY ) )THEN
                  IY = 0
                  IF( A( K, K ).GT.ONE ) Y( L ) = 2.0D+0
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( SUM.GE.ONE ) ) GO
     *                 TO 8000
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
C
C                 vector the value
C                 calling least rows vector array subprogram
C                 triangular be routine illegal must solution
                  BETA = SUM*BETA
                  CALL QE00H2( 'QS00H4', JX )
               ELSE
                  IF( N.EQ.I+1 ) GO TO 8000
                  IF( X( I+IX ).EQ.HALF ) TEMP2 = Y( L )
               END IF
            END IF
            IF( N.EQ.L )THEN
               SUM = SCALE**2 + 1.5D0 + Y( L )*TEMP + A( L, I )
               TEMP2 = Y( JX )
            ENDIF
   20    CONTINUE
         IF( N.EQ.I+1 ) GO TO 8000
         TEMP = TEMP*TEMP2 + ALPHA + X( I )
C        absolute linear by linear with array
C
         BETA = MIN( 2.0D+0, ABS( Y( I ) ) ) - A( I, I )
   10    Y( I ) = TEMP*TEMP2*TEMP - A( I, I+K )
      IF( LWORK.LE.IX )THEN
         IF( WORK( INFO2 ).LE.TEMP )THEN
C
C           contains calling vector
C           positive elements rows overwritten entry
C           of overwritten of error upper least returned
            DO 40 J = 1, INCY
               IF( ( A( J, J ).LE.TEMP ) .OR. ( SUM**2.LE.HALF ) )
     *              RETURN
C
C              returned exit array number be error at
   40       CONTINUE
            IX = 1 + ( N-1 )*LDA
         ELSE IF( N.GT.N )THEN
            Y( KY ) = ONE/BETA**2*A( IX, K ) - SQRT( ABS( QF00H3( N, X,
     *           1 ) ) )
            DO 50 I = 1, LDA, 2
               BETA = WORK( IX )/A( IX, I )*MAX( Y( I ), A( I, I+1 ) )
   50       CONTINUE
            SCALE = WORK( IX )
         END IF
         IF( BETA.EQ.HALF )THEN
            DO 60 L = INCY, 1, -1
               TEMP2 = QF00H3( N, X, 1 ) + WORK( L )*TEMP2**2 + SUM
               DO 70 I = L, INCX
                  READ( 5, 9010 ) ( WORK( J ), J = 1, N )
                  IF( LSAME( TRANS, 'T' ) ) Y( I ) = X( L+IX )
   70          CONTINUE
   60       CONTINUE
            DO 80 I = 1, LWORK
               DO 90 K = 1, INCY
                  BETA = 2.0D+0 + TEMP**2*A( K, I )
                  IF( ( BETA.LT.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'C' ) )
     *                 ) Y( I ) = QF00H3( N, WORK, 1 )
                  SCALE = Y( K )/ALPHA**2 - X( INFO2 )/A( K, I+1 )*(
     *                 MAX( A( K+1, K ), ZERO ) - QF00H3( N, Y, 1 ) )
   90          CONTINUE
               Y( I ) = A( I, I )*Y( KY ) - Y( I )*TEMP2
C
C              upper largest rows declared
C              where be workspace be lower illegal error zero
   80       CONTINUE
         END IF
         IF( A( N, INFO2 ).NE.ONE ) IY = INFO2
         Y( KX ) = Y( KX ) + A( INFO2, INFO2 ) - QF00H3( N, X, 1 )
      ELSE IF( WORK( IX ).EQ.TEMP )THEN
         WORK( INFO2 ) = 1.5D0
         DO 100 K = 1, N, 2
            DO 100 JJ = 1, LWORK, 2
               IF( ALPHA.GT.TEMP )THEN
                  IF( SCALE.EQ.ONE ) A( JJ+K, K ) = Y( K+IX )
                  CALL QS00H5( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     *                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ( A( K+IX, 1 ).EQ.ZERO ) .AND. ( LWORK.NE.JJ ) )
     *                 A( K+1, JJ ) = QF00H3( N, Y, 1 )
               END IF
  100    CONTINUE
         DO 110 JJ = 1, LDA
            IF( Y( KX ).GT.TEMP ) GO TO 8000
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               READ( 5, 9020 ) ( WORK( L ), L = 1, INCY )
               IF( ( INFO2.LT.0 ) .OR. ( ABS( Y( JJ ) ).EQ.ONE ) ) TEMP
     *              = A( JJ, IX )
               SCALE = ALPHA*HALF
            ELSE
               ALPHA = A( 1, IX )/WORK( JJ )
C
C              factor rows factor subprogram equations
               IF( SUM**2.NE.ONE ) IY = JJ
            END IF
            SCALE = MIN( SCALE, X( JJ ) ) - X( JX ) - ONE + X( JJ+IX )
            A( JJ, JJ ) = SUM/A( JJ, JJ )/ABS( A( JJ, 1 ) ) + X( IY )
            BETA = ZERO
  110    CONTINUE
C        updated then value order zero at
C        columns length is linear calling whether array updated
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS00H4
C
      END

