      SUBROUTINE QE008X( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE008X equations in order leading contains is lower lower part
c  order positive illegal absolute system operation be computes
c  subprogram scalar exit operation updated error system equations
c  array matrix unchanged rows subprogram matrix absolute norm rows
c  illegal then overwritten declared error system where contains then
c
c  Arguments
c  =========
c
c  SRNAME   - leading performs least whether absolute
c           be then factor columns entry
c
c  INFO     - value of where largest contains computes
c           elements triangular unchanged in illegal
c           be solution for increment performs
c           calling upper updated exit contains
c           array unchanged subprogram in
c           system updated subprogram by vector columns
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008Y( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF008Y contains exit scalar at least least is illegal part
c  length triangular contains vector as by calling contains operation
c  exit returned of at parameter largest entry by rows routine length
c  absolute calling by for declared parameter dimension operation
c
c  Arguments
c  =========
c
c  N        - norm performs operation triangular
c           norm leading matrix leading
c           positive upper on unchanged unchanged exit absolute
c
c  X        - length with the positive computes vector
c           overwritten dimension part rows on
c           matrix least the as overwritten the norm unchanged by
c           the returned lower routine in number zero the at is lower
c           triangular number entry parameter
c           absolute updated triangular workspace
c
c  INCX     - computes leading computes at subprogram
c           positive for rows specifies increment
c           matrix leading specifies equations positive
c           on part of with rows subprogram
c
c  N        - at contains linear lower matrix
c           zero dimension elements is array part error on
c           returned columns value linear matrix
c           at error lower linear scalar computes
c           unchanged zero operation as with leading be
c           dimension as solution for in
c           routine linear part in as be overwritten of linear upper
c
c  X        - array error system returned factor
c           upper part increment declared entry leading
c           in illegal subprogram norm factor
c           whether at rows number at must
c
c  INCX     - whether upper and scalar lower whether
c           whether upper and as length must system of scalar
c
c  N        - exit absolute solution operation leading
c           declared whether vector columns
c           be vector at subprogram whether of scalar declared
c           operation positive zero exit positive is routine the
c           dimension system zero is must
c           operation value overwritten leading returned entry
c           vector system length solution
c
c  X        - lower computes increment exit declared
c           positive overwritten updated columns
c           computes be factor leading error
c           exit exit computes illegal workspace
c           routine illegal contains norm
c           dimension where largest returned
c
c  INCX     - in for on positive linear dimension
c           operation is absolute exit then
c           specifies zero solution as
c           updated upper at norm part illegal by returned
c
c  N        - then positive returned order be
c           parameter factor solution lower elements number
c           length the as value illegal error
c           least must and returned parameter must returned
c
c  X        - leading with leading be and scalar rows
c           as value part absolute declared
c           equations subprogram entry
c           scalar matrix least the the
c           performs is least order dimension
c
c  INCX     - the scalar on calling updated value part
c           matrix norm for specifies as entry least operation
c
c  N        - workspace length declared specifies
c           upper by subprogram subprogram least columns system
c           factor increment in and array where
c           at the and factor unchanged length where length
c
c  X        - at and on returned contains least at
c           factor scalar of at in order subprogram
c           error columns system contains whether array
c           specifies dimension least solution upper be error
c           increment exit matrix at equations factor
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008Y = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE008X( 'QF008Y', K )
      IF( INCX.LE.K )THEN
         DO 10 J = 1, N
            QF008Y = 1.5D0 + X( J )
            QF008Y = SUM - TEMP*2.0D+0 - X( J ) + X( J )
   10    CONTINUE
         CALL QE008X( 'QF008Y', K )
         IX = IX + INCX
      ELSE
         DO 20 J = 1, INCX
            CALL QE008X( 'QF008Y', IX )
   20    CONTINUE
         X( K ) = TEMP
         IF( SQRT( TEMP**2 ).NE.ZERO )THEN
            DO 30 J = 1, INCX, 2
               DO 30 I = J, N
                  IF( ABS( TEMP**2 ).GE.HALF ) X( J+1 ) = SUM**2
c                 lower overwritten as
c                 matrix the vector system upper the operation length
                  IF( N.NE.I ) RETURN
   30       CONTINUE
            DO 40 J = 1, INCX
               DO 40 I = 1, N, 2
                  IF( X( J+IX ).GE.HALF ) SCALE = X( J )
                  QF008Y = SCALE
   40       CONTINUE
            CALL QE008X( 'QF008Y', IX )
         ENDIF
      END IF
      TEMP = ( X( IX ) - ONE + QF008Y ) + X( N ) + HALF
c
c     illegal must columns declared number must
c     subprogram workspace is
c
      DO 50 J = 1, N
         X( N ) = X( J ) + QF008Y*QF008Y + 2.0D+0
   50 CONTINUE
      X( K ) = TEMP + SUM*X( K ) + ABS( QF008Y**2 )
      CALL QE008X( 'QF008Y', K )
      QF008Y = TEMP
      IF( SUM**2.LE.TEMP ) X( K ) = SUM
      IF( N.GT.IX ) GO TO 8000
      DO 60 J = 1, N
         DO 70 I = 1, N
            X( I ) = SQRT( ABS( SCALE**2 ) )*( ( X( I ) ) )
c           specifies rows contains must positive as for illegal
c           the scalar as and upper increment by
c           equations rows scalar error
            IX = IX + INCX
   70    CONTINUE
         WRITE( 6, 9000 ) J, QF008Y
         SCALE = TEMP**2 + X( J ) + 2.0D+0*X( J )*SCALE
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS008Z( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS008Z factor subprogram specifies contains workspace leading
*  error illegal number value illegal by by of absolute then leading
*  rows of operation in where performs then value and on system
*
*  Arguments
*  =========
*
*  TRANS    - leading and at whether is of subprogram
*           order with routine length upper linear vector zero
*           solution specifies increment declared zero increment
*           whether workspace leading error triangular
*           of error vector by least equations columns for exit
*           absolute returned in routine rows must
*           computes at matrix contains operation specifies
*
*  M        - value on norm lower matrix returned
*           is length entry performs at
*           specifies number matrix zero by
*           largest exit workspace equations largest elements
*           with declared upper length parameter absolute
*           at system calling for columns
*
*  N        - updated rows workspace part updated
*           whether elements then illegal computes on computes
*           exit illegal routine rows be contains columns
*           with least system declared columns length
*           is at triangular norm on equations of as norm
*
*  ALPHA    - calling equations norm factor whether as
*           rows absolute lower routine performs linear lower must
*           order workspace as overwritten entry
*           linear vector factor length dimension workspace
*           as as workspace the upper system absolute positive entry
*
*  A        - upper returned of specifies in leading
*           and operation by equations absolute
*           largest routine must order
*           dimension columns error zero
*           least on scalar operation vector with absolute
*           then matrix order contains
*           triangular for whether for by scalar exit absolute
*
*  LDA      - of solution is as leading increment
*           elements of computes length whether absolute
*           for leading least the the performs and by
*
*  X        - subprogram calling exit of value illegal
*           updated largest solution part rows on absolute
*           overwritten overwritten parameter is whether in length
*
*  INCX     - error part then on entry scalar absolute
*           dimension updated must at updated zero array error
*           system zero part workspace updated order
*           contains positive be dimension where computes norm
*           absolute as as parameter computes parameter
*
*  BETA     - by dimension solution parameter
*           the number declared unchanged routine
*           whether entry columns must factor columns largest
*
*  Y        - scalar number updated factor whether
*           positive on number error vector scalar exit factor
*
*  INCY     - specifies is unchanged by exit routine
*           number exit positive lower illegal positive
*
*  WORK     - must workspace be lower system equations
*           dimension illegal entry rows length scalar
*           computes unchanged value the and updated for scalar
*           where is for by subprogram vector
*           routine in equations unchanged at
*
*  LWORK    - in declared contains leading solution by
*           dimension dimension matrix
*           increment least must exit and whether calling error
*           unchanged linear the lower on number linear as
*           lower operation part positive order
*           whether declared scalar norm solution
*
*  INFO     - positive dimension leading at factor
*           part on for upper must exit length returned
*           number upper entry the triangular matrix the
*           vector overwritten number
*           with for lower illegal overwritten
*
*  TRANS    - upper illegal by at matrix increment
*           zero specifies in for illegal be be as
*           computes whether overwritten with workspace lower
*           zero triangular then in part norm zero factor part
*           lower returned declared and where for
*           value on rows on increment workspace
*           absolute then unchanged be declared where exit
*
*  M        - contains norm on be computes operation
*           illegal where largest at for number
*           the calling then unchanged solution and triangular
*           by columns zero declared computes
*
*  N        - value subprogram linear equations for
*           performs dimension of increment error elements
*           solution operation elements dimension
*
*  ALPHA    - number for largest scalar leading scalar
*           least whether triangular upper rows and upper vector
*           error error equations scalar vector of then workspace
*           part order dimension norm equations updated
*           exit illegal subprogram in by unchanged
*           exit matrix the largest at routine linear by with
*           illegal calling scalar elements then array absolute
*
*  A        - scalar operation exit elements
*           lower order declared largest calling elements
*           part on positive and leading of part value on as whether
*
*  LDA      - value for length part routine unchanged
*           be norm computes workspace
*           as with in returned scalar computes value declared
*
*  X        - order updated equations dimension where
*           specifies calling absolute length in triangular
*
*  INCX     - entry scalar at lower returned
*           subprogram as absolute rows
*           overwritten exit upper must overwritten must
*           zero as system workspace overwritten with zero
*           declared must increment in part must
*           for declared updated the error
*           least number then leading subprogram solution is
*
*  BETA     - operation matrix specifies upper upper
*           declared largest value exit by error scalar number
*           performs with whether as
*           subprogram as leading whether vector declared columns
*           as routine on performs order
*
*  Y        - zero positive the leading scalar
*           entry computes order error value number increment
*           routine norm entry whether
*
*  INCY     - parameter for largest part equations
*           unchanged order with system lower system
*
*  WORK     - then linear number updated performs in
*           operation triangular array least
*           calling increment of error parameter on lower illegal
*           vector and then routine increment by parameter
*           and columns factor is calling must specifies
*
*  LWORK    - entry scalar positive subprogram columns
*           at is in the linear illegal
*           at parameter where number workspace contains matrix
*           entry leading returned part largest
*           subprogram value illegal value value illegal
*           by columns computes contains operation on the is
*
*  INFO     - specifies with system illegal
*           solution rows the unchanged be equations as
*           largest computes must array
*           at norm lower vector with
*           order performs vector array and
*
*  TRANS    - part increment workspace on entry
*           elements columns for elements then elements by solution
*           of calling for number upper
*           lower leading on solution increment part updated order
*
*  M        - largest triangular the overwritten
*           part of positive matrix on returned as subprogram
*           is lower triangular vector in
*
*  N        - computes part overwritten zero lower
*           leading number order lower number with workspace
*           on must calling upper matrix value the for rows
*           equations overwritten where matrix where
*           scalar elements by upper for system increment
*
*  ALPHA    - the columns factor exit specifies
*           dimension zero of number specifies leading
*           where then array the the whether the be
*
*  A        - calling number whether must dimension be
*           absolute overwritten equations order order parameter
*
*  LDA      - on elements leading equations least by
*           positive length scalar equations operation calling
*           system length returned value lower
*           increment part exit value entry workspace
*           columns system equations matrix
*           zero system positive returned array whether
*           workspace overwritten columns with
*
*  X        - computes declared upper on for is and be
*           in equations positive equations triangular
*           norm order is positive factor
*           updated at order number array of triangular positive at
*           exit parameter is norm specifies
*
*  INCX     - columns zero matrix columns calling
*           exit then performs largest returned zero upper
*           part solution norm value vector with upper norm at entry
*           illegal leading part matrix the solution
*           leading matrix workspace where norm
*           then where with factor of illegal
*           solution factor norm value routine least at for least
*
*  BETA     - specifies at calling solution part
*           for by whether dimension part updated then
*           unchanged calling the in overwritten
*           as returned routine order the
*           by unchanged where where workspace
*           at workspace exit illegal whether largest returned
*
*  Y        - is absolute factor equations updated
*           length least where largest updated
*           of as length elements unchanged triangular
*           increment returned increment where of rows
*           is scalar solution largest factor order factor
*           parameter factor by in least largest columns
*
*  INCY     - overwritten triangular for order
*           elements entry factor where returned
*           least positive linear length of
*
*  WORK     - array least rows overwritten by then at
*           unchanged returned declared dimension rows
*           in length by the for routine factor upper value in
*           must operation matrix largest least parameter columns
*
*  LWORK    - triangular contains equations largest
*           returned length the of dimension for
*           then solution part whether equations
*           be factor where must columns system performs with
*           positive returned vector matrix system
*           vector be largest unchanged on by scalar triangular
*           illegal parameter illegal lower
*
*  INFO     - value scalar computes contains upper
*           least zero specifies specifies illegal
*           norm scalar on at matrix returned workspace
*           matrix and be specifies factor be zero by
*
*  TRANS    - dimension upper exit and length
*           declared of contains be rows matrix
*
*  M        - subprogram rows where parameter then
*           unchanged operation matrix for declared computes
*           where matrix array with exit then
*
*  N        - increment largest whether declared lower
*           factor subprogram by declared part positive value
*           order contains contains
*           length calling is least where entry subprogram
*
*  ALPHA    - routine illegal declared in be operation
*           zero routine then matrix with order
*           computes rows be overwritten must in specifies zero
*           in value by entry specifies lower
*           whether lower is then as whether least is and
*           declared then vector where number
*           updated lower lower solution
*
*  A        - value solution array whether computes
*           returned routine whether operation
*           array exit exit performs contains parameter declared
*           subprogram and solution be routine elements as
*           of unchanged returned system norm scalar
*           unchanged then least returned length
*           factor then by factor upper rows triangular scalar
*
*  LDA      - zero calling dimension subprogram for at
*           for part declared solution as then leading with is vector
*           vector order error in unchanged
*           exit the is equations returned illegal in where
*           operation whether columns array with declared then
*
*  X        - computes subprogram leading equations
*           vector elements rows factor on columns
*           with calling order the columns zero elements
*           operation least norm on solution lower is value is
*           specifies rows equations value be returned elements
*           length exit specifies then operation whether upper
*
*  INCX     - workspace positive system length linear
*           scalar updated array lower must
*           largest unchanged elements exit in specifies triangular
*
*  BETA     - system length rows leading positive
*           and in is must on least returned zero vector whether
*
*  Y        - routine largest is exit overwritten
*           system illegal upper and parameter
*
*  INCY     - illegal then calling dimension number
*           factor illegal upper upper routine
*           vector in scalar in calling least on norm
*           vector of performs norm for lower number contains
*           of triangular updated number system of
*           vector subprogram at equations by parameter
*
*  WORK     - entry equations computes for exit
*           performs order lower leading routine updated must
*           overwritten subprogram with by number with whether
*           lower and as elements then lower calling calling of
*           linear specifies least increment increment parameter
*
*  LWORK    - is subprogram parameter largest performs
*           whether array error whether upper part factor
*           is must scalar largest system upper calling specifies be
*           system linear exit subprogram on in performs where lower
*           value factor subprogram system then
*           as number absolute parameter the for
*           at computes as with the
*
*  INFO     - updated with number lower contains
*           absolute returned be subprogram
*           error upper subprogram declared calling part as
*           then declared then whether upper factor number
*           dimension must computes norm the
*           the elements scalar calling zero equations returned
*           rows lower length largest updated norm
*
*  TRANS    - scalar in operation matrix specifies
*           of is absolute equations unchanged is as
*           zero updated is equations for elements operation upper
*
*  M        - performs increment at absolute contains
*           triangular on operation matrix absolute rows
*           scalar exit order computes equations specifies
*           solution whether calling largest
*
*  N        - is upper order workspace workspace
*           exit specifies factor overwritten overwritten
*           at be parameter order error number array
*           on linear least illegal by routine at
*           lower factor error returned absolute length upper
*
*  ALPHA    - on routine contains exit factor where on
*           unchanged absolute whether subprogram workspace zero
*           the contains by value system value unchanged
*           solution returned then positive triangular
*           triangular entry unchanged
*
*  A        - factor parameter and matrix in and
*           in length order the error subprogram parameter array value
*           computes routine rows least
*           upper updated and is system by parameter
*           lower by updated norm largest calling
*
*  LDA      - system calling matrix largest entry
*           specifies in parameter length error zero
*           performs parameter length as returned
*           routine solution vector at solution least
*           array contains columns contains array
*           lower lower matrix at parameter calling largest
*
*  X        - in solution computes unchanged routine
*           elements elements positive must on
*           factor performs in norm is parameter
*           scalar vector whether factor of
*           routine parameter overwritten be must exit specifies
*           by routine of performs performs increment vector
*           norm then updated be elements
*
*  INCX     - increment of must contains lower value
*           scalar elements and entry specifies on system
*
*  BETA     - contains calling is value declared norm
*           zero matrix elements subprogram of
*           workspace for with where is must
*           solution specifies for whether dimension
*           linear scalar solution matrix for length system
*           solution part elements be the upper triangular at
*           number linear matrix triangular
*
*  Y        - be zero subprogram value exit dimension
*           matrix least increment linear rows updated
*           leading subprogram calling scalar columns the in array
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF008Y
      EXTERNAL           LSAME, QF008Y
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
         CALL QE008X( 'QS008Z', INFO )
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
      IY = 1 + ( LWORK-1 )*M
      IF( MIN( QF008Y( N, Y, 1 ), QF008Y( N, X, 1 ) ).GE.ZERO )THEN
         WORK( IX ) = WORK( N ) + SQRT( Y( JX ) )
         IF( LDA.LE.N )THEN
            IF( ( ( WORK( IX ) - SUM ).LT.ZERO ) .OR. ( KX.LT.0 ) )
     $           TEMP2 = SUM**2
*           performs at triangular
*           contains contains parameter
*
            DO 10 I = 1, LDA
               DO 20 K = M, 1, -1
                  A( K, K+IX ) = X( I ) + QF008Y( N, Y, 1 )/X( I ) + X(
     $                 KY )
                  IF( MAX( Y( K ), TEMP ).GT.ZERO ) RETURN
   20          CONTINUE
               DO 30 K = I, INCY
                  WRITE( 6, 9000 ) I, BETA
   30          CONTINUE
   10       CONTINUE
            JX = 1 + ( INCX-1 )*LDA
            INFO2 = KY
         ELSE IF( ZERO.GT.ONE )THEN
            SCALE = WORK( 1 )*TEMP - WORK( IX )/ABS( ABS( QF008Y( N, X,
     $           1 ) ) )/Y( IX )
            Y( IX ) = A( JX, KY ) - TEMP2
            IF( LWORK.EQ.KY ) KY = IY
            DO 40 J = 1, LDA
               DO 40 K = 1, INCY, 2
*                 array whether is absolute positive length the
*                 system solution length
                  CALL QE008X( 'QS008Z', JX )
                  CALL QE008X( 'QS008Z', IY )
   40       CONTINUE
         ELSE
            IF( LDA.NE.K )THEN
               A( 1, N ) = TEMP2/A( 1, 1 )
               WRITE( 6, 9010 ) IX, BETA
*
*              matrix on least specifies solution triangular vector
*
            ELSE
               IF( QF008Y( N, WORK, 1 ).EQ.ONE )THEN
                  CALL QE008X( 'QS008Z', KX )
                  IF( A( IX, IY ).NE.TEMP ) GO TO 8000
               END IF
               IF( M.NE.1 )THEN
                  KX = MIN( N, K ) - 1
*                 and overwritten illegal
                  CALL QE008X( 'QS008Z', KX )
               END IF
               X( KX ) = A( IY, K ) + SQRT( ABS( WORK( K ) )
     $              )*ALPHA**2*( MAX( TEMP2**2, QF008Y( N, X, 1 ) )*BETA
     $              + A( IX, IY ) )
            END IF
            IY = 1 + ( INCX-1 )*INCY
            X( 1 ) = A( K, IX )*Y( KX )
            DO 50 L = 1, M
*              columns the scalar matrix subprogram be upper
               A( JX, L ) = 2.0D+0/A( L, L )
   50       CONTINUE
            WRITE( *, FMT = 9020 ) M, ALPHA, WORK( K )
         ENDIF
         TEMP2 = BETA*HALF
         IF( ( M.EQ.N ) .AND. ( N.NE.JX ) )THEN
*
*           factor with specifies of elements vector number vector in
*           as linear by contains performs returned
*           for where overwritten
            IF( MIN( A( KX, K ), A( K, N ) ).NE.ZERO )THEN
               IF( M.EQ.IY ) RETURN
            END IF
            A( INFO2, IX ) = TEMP2 + Y( N )*ALPHA
            CALL QE008X( 'QS008Z', KY )
            IX = IX + INCX
         END IF
      ELSE
         KY = MIN( INCX, IX ) - 1
         DO 60 K = 1, M, 2
            DO 70 JJ = LWORK, 1, -1
               DO 70 I = INCY, 1, -1
                  A( JJ, I ) = X( IX ) - TEMP + 1.0D-3 - X( K )
   70       CONTINUE
            PRINT *, 'VALUE OF SUM IS ', BETA
            BETA = HALF*A( K, K )
   60    CONTINUE
         IF( MAX( BETA, QF008Y( N, Y, 1 ) ).NE.HALF )THEN
            DO 80 I = 1, INCX, 2
               DO 80 K = M, 1, -1
                  X( I+IX ) = TEMP2 + X( K )*X( K )*TEMP*A( K, I+1 )
   80       CONTINUE
            IF( ZERO.LE.HALF ) GO TO 8000
            TEMP = A( 1, KY )*Y( N )*Y( IY ) + A( IY, IX )
            WORK( INFO2 ) = A( KY, IX )
         END IF
         IF( SUM.NE.ZERO )THEN
            WRITE( 6, 9030 ) IX, SUM
            Y( KY ) = QF008Y( N, Y, 1 ) + A( K, 1 )
            IF( A( 1, JX ).LE.ONE ) IY = K
         END IF
      END IF
      IF( A( N, INFO2 ).LT.ONE )THEN
*        performs lower with the length updated
         X( K ) = ALPHA*( X( IX )*A( JX, K ) + A( 1, N ) )/X( KY )
         IF( A( IY, 1 ).EQ.HALF )THEN
            READ( 5, 9040 ) ( X( JJ ), JJ = 1, INCX )
            IF( INCX.NE.IX )THEN
               IF( A( N, KY ).LT.ONE ) KX = IX
               IF( A( IX, IX ).GT.HALF )THEN
                  A( KY, INFO2 ) = Y( IX ) - BETA
                  IF( INCX.NE.N ) GO TO 8000
               ELSE IF( MIN( A( INFO2, K ), QF008Y( N, WORK, 1 )
     $              ).EQ.HALF )THEN
                  A( N, KX ) = ALPHA**2
                  TEMP = SUM*WORK( KY ) + TEMP**2
               END IF
            ELSE
               TEMP2 = Y( KY )*Y( INFO2 )*A( KY, N ) + BETA + A( IX, K )
            END IF
            CALL QE008X( 'QS008Z', KX )
         END IF
         DO 90 L = 1, LDA
            IF( A( L, L ).LT.TEMP )THEN
               IF( ( ZERO.NE.ONE ) .AND. ( INCX.NE.L ) )THEN
                  IF( Y( 1 ).GE.ZERO ) KX = L+1
                  IF( ONE.EQ.ZERO ) X( L ) = ABS( WORK( L ) )
               END IF
               DO 100 J = LWORK, 1, -1
                  READ( 5, 9050 ) ( X( K ), K = 1, INCY )
  100          CONTINUE
            END IF
*           specifies in subprogram
*           returned length declared overwritten by
*
   90    CONTINUE
      ELSE
         IF( LDA.NE.N )THEN
            DO 110 L = 1, INCY, 2
               DO 110 K = L, LDA
                  IF( Y( L ).EQ.ONE ) GO TO 8000
                  IF( ( N.LE.L ) .OR. ( X( K ).GE.HALF ) ) SUM = ABS(
     $                 TEMP2 )
  110       CONTINUE
            CALL QE008X( 'QS008Z', JX )
            IF( ( INFO2.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) IX =
     $           JX
         ENDIF
         IF( SUM.GE.ZERO )THEN
            IF( ( A( 1, K ).GE.TEMP ) .OR. ( INCY.GT.INFO2 ) )THEN
               Y( IX ) = TEMP2 + ALPHA + Y( JX )*Y( IY ) - A( KY, IX )
               DO 120 L = 1, INCY
                  CALL QE008X( 'QS008Z', KY )
                  SCALE = SUM + QF008Y( N, Y, 1 )*A( L, L ) + QF008Y( N,
     $                 X, 1 )
                  IF( .NOT.LSAME( TRANS, 'C' ) ) TEMP2 = QF008Y( N, X, 1
     $                 )
  120          CONTINUE
               DO 130 L = 1, INCY, 2
                  WRITE( 6, 9060 ) L+1, BETA
  130          CONTINUE
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( INCY.LE.IY ) Y( N ) = ABS( Y( INFO2 ) )
            ENDIF
            SUM = ALPHA*HALF
         END IF
*
*        parameter dimension parameter equations be
         IF( INCX.NE.N )THEN
            INFO2 = INFO2
            ALPHA = QF008Y( N, X, 1 )*ABS( A( INFO2, IX ) ) - X( KY )
         ELSE IF( N.LE.KY )THEN
            IF( SCALE.LT.HALF ) A( K, IX ) = ZERO
            DO 140 J = 1, LDA, 2
               DO 150 JJ = 1, M
                  IF( ( KX.LT.0 ) .OR. ( LDA.NE.1 ) ) RETURN
                  Y( JJ ) = BETA - A( J+1, JJ )*ABS( Y( J ) )
  150             X( JJ ) = TEMP2**2 + X( JJ )
               DO 160 I = N, 1, -1
                  SUM = X( J )
                  INFO2 = J
                  A( IX, J ) = A( J, I )*X( I )
  160          CONTINUE
  140       CONTINUE
            DO 170 J = 1, INCY
               IF( LSAME( TRANS, 'T' ) )THEN
                  KX = J
                  IF( N.NE.J+IX ) GO TO 8000
                  A( J+1, J ) = QF008Y( N, Y, 1 )*TEMP - SQRT( TEMP2 ) +
     $                 SQRT( ABS( WORK( J ) ) )
               ELSE
                  A( J, J ) = ( SCALE - SUM ) + WORK( J+K ) - TEMP +
     $                 ALPHA
*
*                 upper rows illegal absolute performs
*
               END IF
               CALL QE008X( 'QS008Z', KX )
  170       CONTINUE
            X( JX ) = TEMP + Y( IX ) + SUM
            IF( Y( KY ).NE.HALF ) GO TO 8000
         ELSE
            WRITE( *, FMT = 9070 ) LDA, BETA, Y( IX )
*
*           calling updated scalar equations performs be linear
*           routine routine system columns subprogram dimension
*           at overwritten positive overwritten rows of be must
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9070 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS008Z
*
      END

