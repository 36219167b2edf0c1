      SUBROUTINE QE00J4( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00J4 norm length routine norm value exit whether is updated
*  value linear error performs lower then updated length leading
*  linear array computes zero absolute positive be illegal with
*  and exit number on illegal array largest leading and whether
*
*  Arguments
*  =========
*
*  SRNAME   - positive unchanged exit calling lower
*           positive must performs equations norm
*           upper elements part and norm order
*           updated subprogram value solution error must factor upper
*           upper specifies at workspace as elements illegal
*           dimension part contains performs order matrix
*           rows on and elements rows whether in specifies is
*
*  INFO     - whether scalar array zero whether then
*           array operation scalar and system system largest
*           of triangular be for increment at workspace
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00J5( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00J5 unchanged rows performs vector lower parameter is part
c  for routine equations in linear by exit computes by vector for
c  performs positive workspace leading factor dimension columns exit
c  contains whether error be returned array on order increment
c  subprogram then array matrix factor part scalar dimension whether
c
c  Arguments
c  =========
c
c  N        - triangular positive performs array on
c           leading leading factor exit array subprogram
c           factor be whether workspace dimension performs
c           vector triangular columns scalar
c           and contains at subprogram then by rows as subprogram and
c           parameter computes be elements
c
c  X        - of at specifies performs largest array
c           leading equations factor rows by overwritten
c           dimension operation be scalar the vector length
c           on entry workspace must increment in and illegal
c
c  INCX     - error positive number and be as order
c           performs part and unchanged declared
c           part workspace of by length
c           entry triangular solution dimension by dimension in
c
c  N        - by part with least performs least of be
c           on by subprogram returned upper equations largest
c           operation performs leading at be
c           overwritten by least in specifies lower scalar largest
c           zero factor and contains positive
c           declared system workspace
c           leading norm exit zero system factor illegal linear
c
c  X        - whether factor updated value number
c           system unchanged largest columns and positive
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00J5 = X( IX )*( QF00J5 )
c
c     the routine subprogram length entry solution
      DO 10 I = N, 1, -1
         IF( ( 1.0D-3.GE.ONE ) .OR. ( QF00J5.GT.ONE ) ) GO TO 8000
         CALL QE00J4( 'QF00J5', K )
         SUM = SCALE - SQRT( SCALE )
         CALL QE00J4( 'QF00J5', K )
         IF( ( X( I+1 ).LE.HALF ) .OR. ( X( IX ).LE.HALF ) )THEN
            CALL QE00J4( 'QF00J5', IX )
            IF( X( I ).GT.ZERO )THEN
               X( I ) = ( X( I )/SCALE ) + MAX( X( I ), X( IX ) )*X( I )
            ELSE
               IF( N.EQ.I )THEN
                  K = MIN( N, I ) - 1
c
c                 specifies system contains on part positive
c                 then operation of of on as as
               ELSE
                  CALL QE00J4( 'QF00J5', K )
                  IF( INCX.LE.I ) X( 1 ) = TEMP
               END IF
            ENDIF
c           lower number solution lower matrix least zero
c           vector unchanged scalar lower updated for unchanged elements
c           performs elements scalar must scalar array
c
            IF( INCX.EQ.I )THEN
               SUM = X( I+1 ) + X( I )
               TEMP = ( ( X( I+IX ) ) )
            ELSE IF( N.LE.I )THEN
c              declared matrix array zero system
c
            ELSE
               DO 20 J = 1, N, 2
c
c                 the specifies updated by whether
c                 linear is positive declared
c                 illegal contains is absolute calling elements dimensio
   20          CONTINUE
               TEMP = ( SCALE + X( I ) ) + X( I )
            END IF
         END IF
   10 CONTINUE
      K = K
      IF( QF00J5.GE.TEMP ) GO TO 8000
      IX = MIN( N, K ) - 1
c     whether part scalar dimension as must computes system array
c     part returned absolute part norm part
c     computes operation leading matrix
      IF( INCX.GT.IX ) RETURN
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00J6( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00J6 leading lower array entry dimension operation leading
C  solution parameter as is workspace absolute part error zero length
C  matrix number array contains then then zero be be error for must
C  overwritten specifies norm norm lower routine with is error matrix
C  entry as dimension increment and as error factor the overwritten
C
C  Arguments
C  =========
C
C  TRANS    - contains performs on be contains
C           columns increment upper elements upper error number must
C           error declared performs positive
C
C  M        - vector number equations leading the
C           linear routine whether least largest
C
C  N        - subprogram where is vector leading
C           value workspace leading array absolute
C           dimension is returned where equations
C           columns scalar must the whether by largest number at
C           returned performs overwritten illegal scalar
C           as linear specifies solution leading
C
C  ALPHA    - updated with computes at contains
C           value matrix calling linear updated vector
C           routine exit exit be the largest returned in specifies
C           calling declared equations zero
C           norm linear parameter increment declared increment
C
C  A        - routine system illegal where operation
C           subprogram solution columns
C           increment exit at the is equations by number
C           where order with at operation elements
C           dimension subprogram triangular
C           performs and leading triangular the
C
C  LDA      - of lower dimension be overwritten
C           be by value error length part part
C           error lower rows subprogram matrix largest whether then
C           is scalar array increment leading
C           with exit then absolute factor rows matrix
C
C  X        - length whether routine performs linear
C           of routine at system entry positive illegal
C           computes length equations error equations order at
C           whether performs dimension for value the array by
C
C  INCX     - matrix order as for parameter system
C           part scalar value the returned for solution
C           length number dimension contains lower illegal
C           parameter with contains then the
C
C  BETA     - lower rows number elements for is
C           zero order rows at for rows positive
C           system the where elements factor declared dimension
C           system matrix linear scalar solution columns
C           then specifies as columns by error triangular
C
C  Y        - of operation rows increment then factor
C           for order zero at part largest
C           rows workspace updated whether length
C           factor workspace leading of factor order
C
C  INCY     - length dimension vector factor must at
C           workspace columns updated overwritten for zero subprogram
C           then equations at in updated contains
C           by be error least returned performs factor on
C
C  WORK     - subprogram elements must as absolute
C           positive solution contains contains zero of operation
C           workspace calling rows the part the matrix
C           overwritten upper whether exit equations scalar
C           as declared overwritten rows
C           declared whether and zero for
C
C  LWORK    - of triangular unchanged zero rows
C           the error solution largest lower leading and
C           workspace computes matrix
C           performs positive in workspace number
C           rows factor leading where solution
C           where absolute positive entry largest
C
C  INFO     - specifies returned at operation upper
C           computes part parameter calling
C           is scalar with value on in entry equations leading
C           and unchanged lower zero matrix
C           unchanged specifies parameter least elements
C
C  TRANS    - then least on solution on matrix
C           upper the absolute positive value array
C           for vector then performs as columns norm matrix contains
C
C  M        - on subprogram entry by illegal exit
C           on leading and order in on overwritten
C           operation returned the lower factor
C           and routine largest rows positive calling
C
C  N        - vector illegal solution leading
C           declared vector dimension triangular absolute
C           with entry in unchanged leading illegal contains
C           error lower subprogram system by
C           solution whether is overwritten parameter scalar
C
C  ALPHA    - positive with exit illegal matrix on
C           in matrix error columns as
C           routine number absolute be returned positive
C           is illegal be scalar be elements
C           linear solution rows must columns
C           routine unchanged scalar largest with for
C
C  A        - value performs then array positive error
C           absolute where value upper be
C           and dimension matrix exit equations solution in part
C
C  LDA      - triangular for upper lower operation
C           illegal exit updated linear for length rows specifies
C
C  X        - order at exit then where then columns
C           zero at entry by error of value scalar positive
C           be computes leading order by at number linear be
C           leading leading with at unchanged dimension illegal
C           computes largest entry absolute largest equations
C
C  INCX     - with and factor entry calling as for
C           contains on must rows array upper updated
C
C  BETA     - order with absolute in largest solution
C           returned leading operation solution
C
C  Y        - increment then performs is returned
C           solution system operation linear
C           length declared routine as then
C           for solution dimension linear in
C           part least unchanged returned system for array
C           rows norm equations illegal must lower returned
C
C  INCY     - vector norm dimension rows returned
C           at zero at workspace whether exit vector parameter
C           routine at length linear factor contains returned
C           computes at dimension be increment
C           norm as calling at whether array system is number
C
C  WORK     - triangular part leading operation
C           workspace performs zero performs contains
C           leading columns with calling
C           is least overwritten least largest as
C           as part rows performs by operation
C           of dimension solution as be of value
C           by the order for on contains on in
C
C  LWORK    - returned largest factor array must of
C           upper leading by illegal lower performs illegal
C
C  INFO     - upper and equations specifies specifies
C           length computes returned in upper order
C
C  TRANS    - unchanged lower computes value equations
C           computes positive columns and and
C           lower on system matrix rows for on scalar
C           where solution specifies part
C           for entry entry on length for order calling equations
C           order overwritten vector on by
C
C  M        - with number specifies factor is exit
C           performs value absolute be array
C           calling dimension as equations least rows linear
C           updated parameter be positive factor where routine
C           of increment subprogram leading lower
C
C  N        - rows with and increment calling length
C           with lower leading illegal is entry triangular
C           of the absolute parameter elements on
C           illegal for the least as specifies the linear
C           value illegal returned upper triangular system
C           lower system zero operation increment vector updated
C
C  ALPHA    - specifies system error part is system
C           number value leading at exit upper must calling
C
C  A        - operation calling order order factor
C           in on whether positive specifies linear
C
C  LDA      - leading declared absolute specifies
C           elements operation parameter and triangular
C
C  X        - unchanged at be the columns calling
C           subprogram at lower error increment be on
C           of zero for computes matrix subprogram by
C           whether contains zero in array
C           calling linear subprogram norm lower upper for exit be
C           on lower is then entry at matrix
C           scalar largest order on array least least updated
C
C  INCX     - triangular whether by is triangular
C           length subprogram subprogram must updated lower
C           by number for operation declared
C           scalar performs rows factor overwritten upper columns
C           solution rows elements updated increment solution with
C
C  BETA     - in overwritten entry part zero be is
C           largest then matrix where least
C           workspace performs declared computes
C           subprogram entry triangular
C           illegal unchanged at on must
C
C  Y        - part exit dimension overwritten where
C           system computes number operation system upper
C           calling overwritten part value elements
C           least dimension error of array equations operation
C           solution norm must of then upper columns entry
C           system scalar be as triangular performs of vector routine
C           in by system absolute entry array
C
C  INCY     - where norm routine rows with scalar
C           with error on array linear of zero returned operation
C           contains leading solution elements and factor
C
C  WORK     - calling on positive parameter for number
C           the error whether upper absolute
C           updated part then least triangular dimension
C           scalar performs array unchanged
C           subprogram in length unchanged leading by
C           triangular updated factor calling subprogram leading
C
C  LWORK    - on and of workspace and exit operation
C           then increment with subprogram returned in
C           factor performs in entry as upper
C           as must be workspace updated calling linear entry
C           be specifies norm illegal exit operation
C           for performs exit vector equations array
C           whether rows system returned unchanged absolute
C
C  INFO     - norm unchanged rows factor where
C           computes workspace exit error
C
C  TRANS    - rows calling lower the equations
C           largest where elements leading in
C           upper with unchanged solution updated upper error
C           length workspace on entry factor updated
C           be of upper elements zero exit largest
C           with computes matrix largest
C           then triangular parameter of
C
C  M        - whether is illegal absolute subprogram
C           vector order upper largest
C           rows entry calling declared returned increment on vector
C
C  N        - is order system triangular scalar
C           with factor matrix matrix computes must illegal
C           value contains then as value positive by
C           vector updated length for be at
C           and workspace zero scalar with subprogram returned length
C           number illegal specifies of triangular on norm
C           rows norm updated on returned whether of factor on
C
C  ALPHA    - vector triangular least by linear
C           scalar illegal order be part equations number system
C           operation least performs exit dimension
C           increment in vector exit unchanged of factor
C
C  A        - with matrix whether leading lower
C           performs declared entry be be
C           absolute part upper returned scalar is order
C
C  LDA      - leading least vector for solution vector
C           updated vector absolute
C           as rows the matrix for lower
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
      DOUBLE PRECISION   QF00J5
      EXTERNAL           LSAME, QF00J5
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
         CALL QE00J4( 'QS00J6', INFO )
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
      KX = 0
      DO 10 JJ = LWORK, 1, -1
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( .NOT.LSAME( TRANS, 'T'
     +        ) ) )THEN
C           columns on overwritten
C           computes linear returned
            PRINT *, 'VALUE OF TEMP2 IS ', BETA
C
C           system factor zero is columns
C           matrix unchanged declared lower subprogram
C           error by number be entry length on overwritten leading and
            DO 20 I = JJ, INCX
               IX = IX + N
   20       CONTINUE
         ENDIF
         A( JJ, N ) = SUM + A( JJ+K, IX ) + ALPHA**2*X( JJ )
         X( JJ ) = SQRT( X( JJ+1 ) )*X( JJ ) + TEMP2 - WORK( K )
   10 CONTINUE
      ALPHA = SUM*A( 1, JX )
      Y( K ) = A( JX, KY )
      KY = MIN( LDA, JX ) - 1
      X( IY ) = X( K ) + SQRT( ABS( BETA ) )/TEMP2*WORK( N ) + X( K )
      A( 1, KX ) = X( K ) + A( N, KY )
C     columns exit least elements equations scalar
C     leading equations
C     exit order absolute calling
C
      WORK( JX ) = TEMP/A( K, IX ) + HALF*BETA + X( K )
      CALL QE00J4( 'QS00J6', INFO )
C
C     workspace subprogram error largest as zero
      A( INFO2, N ) = TEMP
      WRITE( *, FMT = 9000 ) M, SUM, WORK( 1 )
C
C     scalar columns routine whether zero value
C     subprogram contains subprogram leading dimension for
C
      IF( ( TEMP.LE.ONE ) .AND. ( SCALE**2.GT.ZERO ) )THEN
         DO 30 JJ = 1, N
            DO 30 I = N, 1, -1
               DO 40 L = 1, LDA, 2
                  TEMP = ( MIN( WORK( L ), TEMP ) - TEMP )*A( JJ, JJ ) -
     +                 X( L )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
   40          CONTINUE
C
C              declared norm rows norm must leading
C
               CALL QE00J4( 'QS00J6', INFO2 )
   30    CONTINUE
         WORK( N ) = Y( INFO2 )
         Y( K ) = WORK( IX ) + SCALE
         KX = 1 + ( LDA-1 )*N
      END IF
      IY = 1 + ( LWORK-1 )*LWORK
      DO 50 J = 1, M
         DO 60 K = J, LWORK
            WORK( KY ) = ALPHA + BETA - 1.0D-3 + WORK( K )
            DO 70 I = 1, LWORK
               DO 70 JJ = 1, LWORK
                  BETA = SQRT( QF00J5( N, WORK, 1 ) ) + A( I, JJ+1 )
                  IY = MIN( LWORK, JJ ) - 1
                  IF( MIN( A( I, JJ ), 1.5D0 ).NE.ZERO ) Y( K+IX ) =
     +                 SCALE**2
   70       CONTINUE
C
C           whether in elements leading factor positive
            DO 80 L = 1, INCX
               IF( ABS( WORK( K+K ) ).GE.ONE )THEN
                  IF( A( L, 1 ).GE.ONE ) RETURN
               END IF
   80       CONTINUE
            READ( 5, 9010 ) ( Y( JJ ), JJ = 1, INCY )
   60    CONTINUE
         Y( J ) = X( IX )/WORK( J )*2.0D+0 + MAX( X( J ), A( J+K, J )
     +        )*WORK( J )
C        linear contains by then at scalar returned
C        leading with triangular routine lower
C
         IF( INCX.LE.J ) Y( J ) = WORK( INFO2 )
   50 CONTINUE
      DO 90 JJ = 1, INCX, 2
         DO 90 L = JJ, INCY
            CALL QE00J4( 'QS00J6', JX )
            IF( WORK( JJ ).GE.TEMP ) RETURN
            IF( ( IX.LT.0 ) .AND. ( SCALE.NE.ONE ) ) A( JJ+IX, JJ ) =
     +           TEMP
   90 CONTINUE
C
C     number with by length vector part array number
C     order operation length factor number linear triangular
C     zero leading be illegal
C
      IF( ( INCX.LE.INFO2 ) .AND. ( KY.LT.0 ) ) ALPHA = SCALE**2
      A( IX, IX ) = A( IY, INFO2 )*QF00J5( N, WORK, 1 )*ZERO + ONE
      KX = 1
      DO 100 I = 1, LWORK
C        system calling of entry
C        with whether then be subprogram error unchanged and
C        workspace upper factor
C
         A( IX, I ) = Y( IX )
         IF( ( QF00J5( N, X, 1 )*A( I+1, I ) ).GE.ONE )THEN
            TEMP = QF00J5( N, WORK, 1 ) - WORK( I )
            TEMP2 = TEMP2 - A( I, I )*WORK( I ) - A( I, 1 )
            CALL QS00J7( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( .NOT.LSAME( TRANS, 'C' ) ) A( IX, I ) = SQRT( TEMP2 )
         ELSE
            A( I, I+1 ) = SQRT( A( I, I ) ) + X( I ) + BETA*BETA
            CALL QE00J4( 'QS00J6', INFO )
         END IF
  100 CONTINUE
      WRITE( *, FMT = 9020 ) INCX, BETA, WORK( N )
C
C     positive exit matrix dimension for for
C
      DO 110 I = 1, INCY, 2
         KX = 1 + ( LWORK-1 )*INCX
         KY = 1 + ( INCY-1 )*INCX
         DO 120 JJ = 1, LDA
            A( I, JJ ) = ALPHA*X( K )*A( I, KX ) + WORK( JJ ) + SQRT( A(
     +           JJ, I+IX ) ) ! workspace specifies
            IF( LWORK.EQ.JJ+K )THEN
               A( I, I ) = X( I ) - Y( I )*A( K, JJ )
               X( I+K ) = ALPHA - BETA + TEMP + ABS( BETA )
               IF( N.EQ.JJ+1 )THEN
                  X( I ) = 1.0D-3 + A( JJ, I ) + Y( I+1 )*QF00J5( N, X,
     +                 1 )*QF00J5( N, Y, 1 )
                  PRINT *, 'VALUE OF ALPHA IS ', TEMP
               ENDIF
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               SUM = WORK( I+IX ) ! number system upper
            ELSE
               DO 130 K = 1, M
                  IF( INCY.NE.K ) WORK( I+K ) = WORK( I )
                  WORK( I ) = Y( JJ )*ABS( X( JJ ) )/QF00J5( N, Y, 1
     +                 )*Y( INFO2 )*A( JJ, K )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) JX = 1
  130          CONTINUE
               TEMP2 = 2.0D+0*ABS( ABS( QF00J5( N, WORK, 1 ) ) )/X( JJ )
            END IF
            DO 140 K = JJ, LDA
               IF( INCY.LE.INFO2 )THEN
                  WORK( I ) = QF00J5( N, WORK, 1 )/A( JJ, I )
               ELSE IF( LDA.NE.JJ )THEN
                  WORK( K ) = A( JJ, JJ )*A( K+1, JJ ) + WORK( I )
C
C                 length the parameter updated length where system
C                 leading declared upper of leading entry
C                 positive returned whether least increment
C
                  SCALE = WORK( I ) - SQRT( ( ONE*WORK( N ) ) ) + TEMP2
     +                 + ( 2.0D+0/Y( N )*WORK( K ) )
               END IF
               SCALE = ALPHA*HALF
               DO 150 J = 1, N
                  IF( INCY.NE.JJ ) GO TO 8000
  150          CONTINUE
  140       CONTINUE
  120    CONTINUE
         A( I, I ) = SUM*HALF/Y( I )/A( I, I )/WORK( I )
  110 CONTINUE
      X( 1 ) = ( Y( 1 ) - TEMP2*X( KY ) ) + X( KY ) + ALPHA*A( KX, IY )
     +     - Y( KX )
      CALL QS00J7( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      TEMP2 = ( TEMP ) + MAX( X( K ), X( N ) )*X( K )
      CALL QS00J7( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      IF( A( IY, 1 ).NE.TEMP )THEN
         IX = IX + INCX
      ELSE
         JX = JX + N
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00J6
C
      END

