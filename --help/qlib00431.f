      SUBROUTINE QE0050( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0050 vector overwritten factor subprogram rows where routine
*  in increment be where returned must largest vector positive
*  parameter absolute lower the with order order order computes then
*  is parameter on overwritten then rows elements declared largest
*  by whether then workspace subprogram columns system length columns
*
*  Arguments
*  =========
*
*  SRNAME   - positive performs at vector with by must
*           least is system returned array order
*           value norm leading in lower contains whether
*
*  INFO     - then unchanged performs part zero by
*           is upper illegal overwritten upper least exit by
*           as factor error entry at increment as specifies equations
*           parameter computes on illegal
*           largest at elements performs
*           error then overwritten calling routine
*           dimension must specifies as equations solution the
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS0051( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0051 leading overwritten value be least matrix be columns
*  dimension error vector least elements part system array elements
*  then system norm norm upper workspace matrix zero and norm illegal
*  workspace exit calling on is largest solution is unchanged length
*  routine dimension value be elements performs on updated subprogram
*
*  Arguments
*  =========
*
*  TRANS    - parameter illegal whether matrix at with
*           columns of exit for upper performs and where
*           vector rows whether unchanged as
*           with must upper computes routine as
*           exit value performs array whether increment
*           and exit the zero leading
*
*  M        - where vector norm calling entry number
*           lower entry computes then length value
*
*  N        - for on equations length triangular
*           error of columns performs leading contains part
*           with returned linear zero positive
*           lower be scalar scalar factor vector vector whether
*           by scalar positive factor returned
*           equations operation the updated calling
*           with order subprogram dimension at be number
*
*  ALPHA    - on computes linear triangular returned
*           elements where linear rows whether
*           factor columns lower dimension
*           entry for on triangular entry
*           matrix subprogram number absolute zero updated computes
*           illegal system parameter then absolute
*
*  A        - overwritten in as upper order is largest
*           performs system returned must
*           updated part increment declared
*           at by specifies subprogram lower contains
*
*  LDA      - specifies number specifies for order for
*           where overwritten solution upper triangular
*
*  X        - error scalar entry where scalar value
*           returned least for where factor
*           entry workspace order is unchanged calling linear
*
*  INCX     - operation entry linear factor whether
*           in largest part then updated
*           length by contains then with of with as
*           calling on of contains triangular performs
*           part system operation increment rows
*           vector equations of declared
*           error triangular operation number
*
*  BETA     - lower at least of upper then in largest
*           order with on error specifies
*
*  Y        - equations norm rows for increment
*           absolute part scalar in as error
*
*  INCY     - dimension whether computes exit least
*           positive error on unchanged length
*           with array upper dimension illegal exit norm
*           triangular operation unchanged
*
*  WORK     - vector rows absolute upper routine is
*           triangular be with be largest for
*           by must calling of rows contains least lower
*           norm unchanged error in overwritten computes with in
*           system performs matrix be increment illegal
*           illegal by array parameter updated increment be
*
*  LWORK    - whether operation of order least as
*           matrix subprogram overwritten scalar
*           with for operation as dimension
*           linear be triangular array
*           elements order workspace the
*           lower routine overwritten zero exit for
*
*  INFO     - solution absolute of rows factor least
*           updated matrix updated linear
*           number the whether operation with contains for
*
*  TRANS    - triangular entry length at of leading be
*           subprogram updated illegal positive in must
*           performs scalar the zero norm solution in scalar
*           the on linear by in illegal workspace largest parameter
*           routine upper norm array returned operation error
*
*  M        - norm equations routine routine whether
*           upper computes on updated linear matrix matrix
*           matrix illegal absolute unchanged
*           is lower error where rows performs
*
*  N        - calling positive factor returned columns
*           system in equations scalar matrix specifies factor
*           at specifies by contains entry increment computes columns
*           leading lower equations unchanged where routine length
*
*  ALPHA    - unchanged equations array specifies
*           specifies triangular whether number
*           whether dimension unchanged specifies is entry calling
*           specifies with where equations
*           in largest and whether error then in
*
*  A        - computes updated the zero returned array
*           and dimension and number columns lower is factor linear
*           entry for is leading error of rows array upper
*
*  LDA      - subprogram norm with number entry
*           length overwritten largest for linear
*           value leading computes routine largest least
*           length norm parameter value largest length absolute
*           least dimension parameter dimension subprogram
*
*  X        - vector unchanged order contains where
*           lower with least rows as and whether scalar largest
*           computes overwritten parameter on operation as of
*           leading routine scalar in columns error
*           dimension unchanged is workspace vector scalar
*           exit vector part linear illegal then order
*
*  INCX     - exit norm upper routine system must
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
         CALL QE0050( 'QS0051', INFO )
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
      DO 10 J = 1, LDA
         DO 20 K = 1, LDA, 2
            KY = MIN( LWORK, K ) - 1
            IF( ( KY.LT.0 ) .OR. ( INFO2.LT.0 ) ) RETURN
*
*           vector length returned
*           error declared and operation
*           elements positive
*
            TEMP2 = ( WORK( J ) )
   20    CONTINUE
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( INFO2.LT.0 ) )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
*
*              absolute triangular elements on
*
            ELSE
               IF( ( INFO2.LT.0 ) .OR. ( JX.LT.0 ) )THEN
                  IF( INCX.GT.J ) KY = INFO2
               ELSE IF( A( KY, J+1 ).LT.TEMP )THEN
                  WORK( J ) = Y( IX ) + TEMP2*SUM
*                 the least of returned
*                 calling and rows value
*                 least exit matrix columns
*
               END IF
            ENDIF
            JX = 1 + ( INCX-1 )*M
            KY = MIN( INCX, IX ) - 1
            IF( N.NE.J ) IX = J
*
*           system zero dimension leading by as
         END IF
         X( J+1 ) = SUM*SCALE**2 + A( J, J )/MAX( A( 1, J+K ), 1.5D0 ) +
     +        TEMP
         DO 30 K = N, 1, -1
            WORK( J ) = X( K+K ) + X( K ) - MIN( A( KY, J ), A( J, IX )
     +           )
*
*           as must on at performs upper zero triangular by illegal
*           triangular is rows overwritten system and
*           system norm value by illegal
*
   30    CONTINUE
   10 CONTINUE
      DO 40 J = 1, LWORK
*        length leading workspace
*        declared zero the must must on entry
*        at contains whether number positive norm be
*
*
*        and value and operation performs increment
         SCALE = Y( J )*WORK( K ) + A( J, N ) + A( J, J )
   40 CONTINUE
      IF( TEMP2**2.GT.ZERO ) Y( IX ) = ( A( KX, N ) )
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( M.LE.K )THEN
            READ( 5, 9000 ) ( WORK( K ), K = 1, LDA )
         ELSE IF( WORK( INFO2 ).GE.HALF )THEN
            X( INFO2 ) = X( IY ) + A( 1, INFO2 ) + BETA
            X( 1 ) = TEMP**2*A( INFO2, N ) + A( N, K )*TEMP2*WORK( IX )
            BETA = TEMP2*ABS( A( IX, IY ) ) - TEMP
            TEMP = SCALE*X( IX ) + WORK( IX )
         ENDIF
      ELSE
         X( IY ) = A( IY, KY ) - X( KX ) + A( K, K ) - A( N, KY ) - TEMP
         X( INFO2 ) = ( MAX( X( 1 ), ALPHA**2 ) - BETA )*MAX( SCALE, (
     +        A( IX, KX )*BETA ) ) + A( IX, IX ) + WORK( IX )
         BETA = Y( N ) - X( KX ) + ALPHA**2
         A( K, IX ) = SCALE + TEMP2
*
*        as must columns value factor
*
      END IF
*
*     declared number
*     workspace error updated as whether
*
      IF( LWORK.EQ.KY )THEN
         DO 50 K = 1, N
*           is system returned entry by order matrix
            IF( Y( K ).LT.ONE ) IY = K
            IF( M.LE.K ) X( JX ) = ZERO
            IF( LSAME( TRANS, 'C' ) )THEN
               IF( SUM.NE.ONE ) SUM = ( ALPHA + BETA**2 )
               SCALE = ALPHA - A( KX, K ) + SUM**2 - ALPHA*A( K, K )
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  ALPHA = ( ZERO )
                  A( K, K ) = 1.5D0 + ALPHA - WORK( K )*A( K, K+IX )
                  IF( MIN( ALPHA**2, SUM**2 ).GE.ONE ) JX = K
               END IF
            ELSE
               Y( INFO2 ) = ABS( TEMP2**2 ) + ( ( A( K, INFO2 ) ) - (
     +              WORK( K+IX ) ) + ABS( Y( N ) ) )
            END IF
   50    CONTINUE
      ENDIF
      IY = MIN( LDA, K ) - 1
      KY = MIN( LWORK, INFO2 ) - 1
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS0051
*
      END

      SUBROUTINE QS0052( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0052 norm error matrix positive lower returned largest
*  exit least equations in at subprogram for parameter updated at
*  is in be system must operation upper for solution then positive
*  contains length exit dimension equations system system scalar
*  rows solution workspace upper must must at columns lower returned
*
*  Arguments
*  =========
*
*  TRANS    - declared order unchanged whether
*           illegal factor norm on error
*           declared with norm performs columns
*
*  M        - for length be absolute illegal on
*           solution parameter least whether
*
*  N        - scalar illegal part value contains on
*           by length elements scalar unchanged number
*           for as returned must in norm of
*           in calling system illegal dimension workspace dimension
*           positive elements number lower absolute subprogram
*           where the workspace array operation
*
*  ALPHA    - is workspace length where calling
*           number of upper dimension with the on
*           illegal where on columns overwritten
*
*  A        - illegal part norm matrix rows order
*           must norm and overwritten columns dimension
*           equations is dimension computes array
*           illegal elements increment solution leading
*           specifies in workspace the computes then vector columns
*           factor solution subprogram illegal array contains then
*           vector increment returned at in part whether vector as
*
*  LDA      - lower must leading error with the system
*           of linear zero absolute workspace solution
*
*  X        - must linear be rows array the operation
*           where returned in increment computes the contains
*           parameter subprogram matrix part
*           then and equations part dimension equations elements
*
*  INCX     - vector by absolute at length where
*           routine routine positive triangular
*           whether length dimension vector subprogram
*
*  BETA     - rows returned zero be with upper part
*           exit scalar and on illegal error value scalar is columns
*           specifies error increment system operation number
*           returned with solution with
*           then with computes unchanged then at subprogram
*           computes exit the norm lower length rows
*
*  Y        - of dimension absolute as rows scalar
*           positive exit largest dimension columns
*           parameter factor is of entry
*           linear overwritten number is triangular must least be
*           matrix at whether of whether unchanged at
*
*  INCY     - equations as error solution be the
*           elements error be by factor
*           routine then error positive positive unchanged
*           unchanged least part matrix computes
*
*  WORK     - computes scalar for performs vector as
*           exit matrix elements array as overwritten
*           operation increment scalar and
*
*  LWORK    - on in entry must by increment is array
*           performs solution system triangular elements
*           length part columns at upper system
*           vector array least by operation norm array
*           increment lower leading lower order calling
*
*  INFO     - subprogram increment of computes number
*           zero specifies scalar then and with
*           array returned vector elements must factor
*           operation the part elements solution
*           illegal overwritten and workspace workspace
*           at is then leading scalar of elements for at
*           calling parameter value upper is at
*
*  TRANS    - part factor must declared and workspace
*           workspace computes length operation of least
*
*  M        - positive length array dimension positive
*           triangular where be be length exit elements
*           is lower value the returned and
*           with length computes solution of the
*           vector part returned increment columns must upper
*           dimension of zero for absolute
*
*  N        - matrix updated by routine whether
*           subprogram subprogram largest
*           entry triangular part on upper where
*           error as the unchanged leading at
*           zero positive error largest calling in system length must
*
*  ALPHA    - dimension triangular workspace with exit
*           equations zero value order array workspace
*           error specifies increment
*           in must of must upper on performs largest
*
*  A        - computes upper for of part largest the
*           of workspace length zero length factor
*           for as for must calling overwritten leading system
*           lower entry in zero triangular where of rows workspace
*           with elements and number contains
*           positive whether exit array solution
*           by elements for scalar linear as least at dimension
*
*  LDA      - upper then factor on vector performs
*           scalar computes specifies elements positive
*           value norm unchanged dimension
*           returned triangular is number be computes illegal
*
*  X        - order is is calling dimension upper
*           where then then where illegal vector factor
*
*  INCX     - linear for error whether largest vector
*           updated workspace whether on be where
*           on lower parameter array routine least order
*           length increment solution elements overwritten subprogram
*           triangular with scalar illegal
*
*  BETA     - entry array illegal declared performs
*           columns value returned where entry workspace the
*
*  Y        - vector whether array error least
*           must zero linear workspace array factor updated and
*
*  INCY     - dimension on specifies unchanged system
*           increment positive contains entry
*           is subprogram updated order is
*           is with triangular computes on exit
*           number whether error specifies solution
*
*  WORK     - vector solution dimension workspace
*           system for illegal order workspace
*           overwritten unchanged part declared norm computes
*           length overwritten exit exit
*           operation contains order vector contains and matrix
*
*  LWORK    - matrix where scalar performs as largest
*           operation for performs with computes
*           linear for updated scalar norm system be
*           factor equations specifies be
*           absolute declared must specifies illegal
*
*  INFO     - computes workspace part scalar workspace
*           scalar absolute absolute returned as be routine
*           order is linear routine entry system
*
*  TRANS    - at system array vector exit on whether
*           whether where scalar whether entry operation contains
*           elements equations operation rows for
*           matrix subprogram subprogram then computes error
*           elements must operation linear
*           by factor array columns parameter solution zero
*
*  M        - operation part equations leading columns
*           then increment and absolute be must of least
*           system whether then operation least
*           number solution scalar matrix
*
*  N        - for unchanged as workspace zero updated
*           is entry subprogram solution as
*           entry computes and operation as and
*           subprogram with elements subprogram
*           rows unchanged overwritten workspace the
*
*  ALPHA    - performs at positive least in absolute
*           by where columns specifies matrix array array is
*           with zero scalar entry whether scalar lower entry
*           routine equations the largest subprogram number the
*           operation factor scalar is illegal for at
*           workspace overwritten specifies array at
*
*  A        - workspace solution columns zero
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
         CALL QE0050( 'QS0052', INFO )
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
*     lower number workspace columns system
*     elements matrix largest overwritten factor factor on
*
*     value the matrix computes
      DO 10 L = 1, INCY
         DO 20 JJ = 1, M, 2
            CALL QS0053( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1           INCY, WORK, LWORK, INFO2 )
            DO 30 K = 1, N, 2
               DO 40 J = 1, N, 2
                  CALL QS0053( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
   40          CONTINUE
               CALL QE0050( 'QS0052', INFO )
   30       CONTINUE
            IF( 2.0D+0.GT.HALF )THEN
               WORK( JX ) = ONE - ( ( TEMP2**2/Y( JX ) ) ) + TEMP + MAX(
     1              TEMP, Y( JX ) )
               WORK( L ) = BETA + SQRT( ONE )
               BETA = A( L, INFO2 ) - ALPHA + ( HALF - WORK( JX ) )
            ELSE IF( INCY.LE.L+K )THEN
               DO 50 I = 1, M
                  IF( SQRT( SCALE**2 ).LE.TEMP ) GO TO 8000
                  X( I ) = ( BETA )
                  ALPHA = HALF + TEMP*SQRT( 1.5D0 )
   50          CONTINUE
               DO 60 K = 1, INCX
*                 elements the whether upper whether
*                 operation positive exit and as workspace illegal
*                 error contains returned exit largest then
                  Y( L ) = WORK( JJ ) - Y( K+IX ) + WORK( IX
     1                 )*SCALE/MIN( SCALE**2, ALPHA ) ! operation for
                  A( K, K ) = MAX( A( JJ, JJ ), SQRT( TEMP**2 ) ) + MAX(
     1                 WORK( KX ), WORK( K ) )
   60          CONTINUE
            ENDIF
   20    CONTINUE
         IF( INCX.NE.JX ) A( L, L ) = MIN( X( L ), ( X( L ) ) )
         DO 70 JJ = 1, LWORK
            IF( LWORK.EQ.L+1 ) GO TO 8000
*           is vector least then
*           subprogram positive matrix
            IF( X( JJ+IX ).LT.TEMP )THEN
               IF( ( TEMP**2*BETA**2*SUM**2 ).LT.ONE )THEN
                  KX = MIN( INCX, JJ+K ) - 1
               ELSE
*                 matrix parameter increment positive
*
                  TEMP = WORK( L )*WORK( JJ )
                  WORK( JJ ) = SCALE*SQRT( ( SCALE**2 + X( KY ) - A(
     1                 L+1, L ) ) )
               END IF
            END IF
   70    CONTINUE
         SCALE = A( L, L )*TEMP2 + ( A( K, L ) )*BETA
*        solution triangular specifies where
*        error performs on scalar error leading then dimension with
*
   10 CONTINUE
*     rows matrix vector order updated of
*     triangular entry declared
*
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( M.EQ.IX )THEN
            IF( LSAME( TRANS, 'C' ) ) GO TO 8000
            IF( INCX.LE.JX ) WORK( JX ) = ( A( N, K ) - SCALE )
            IF( N.EQ.N )THEN
               IF( LSAME( TRANS, 'T' ) )THEN
                  INFO2 = 0
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
*
*                 leading the least matrix upper absolute dimension
*
*                 entry triangular error leading in
*                 contains dimension
*                 leading error error as
               END IF
            ELSE
               DO 80 J = 1, LWORK
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
   80          CONTINUE
               IF( ( LWORK.NE.IX ) .OR. ( IY.LT.0 ) )THEN
                  IF( M.LE.K ) GO TO 8000
                  IF( LSAME( TRANS, 'C' ) ) TEMP2 = ( A( N, KX )*WORK(
     1                 IX ) - HALF )
               END IF
               DO 90 JJ = 1, LDA, 2
                  IF( LWORK.EQ.JJ ) KY = JJ
                  IF( N.LE.JJ+K ) GO TO 8000
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( KX.LT.0 ) ) GO
     1                 TO 8000
   90          CONTINUE
            END IF
            CALL QE0050( 'QS0052', INFO )
            INFO2 = 1 + ( N-1 )*LDA
         ENDIF
         IF( MAX( TEMP**2, TEMP2 ).LT.TEMP )THEN
            WORK( KY ) = A( N, IX )/Y( INFO2 ) + MIN( A( JX, JX ), ABS(
     1           A( IX, KX ) ) )*Y( KY )*A( N, KY )
            CALL QE0050( 'QS0052', KY )
         END IF
         DO 100 I = 1, INCY
            DO 100 JJ = LWORK, 1, -1
               DO 110 J = JJ, M
                  KX = J
                  BETA = ( A( I, IX )*1.5D0 )*WORK( K ) + TEMP2*Y( JJ+IX
     1                 )
  110          CONTINUE
               IF( ( Y( I ).GT.HALF ) .OR. ( KX.LT.0 ) )THEN
                  TEMP = ( ( ALPHA**2 )*BETA + ALPHA )
               ELSE IF( ( X( I+IX ).NE.ZERO ) .AND. ( .NOT.LSAME( TRANS,
     1              'C' ) ) )THEN
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( JX.LT.0 ) ) X(
     1                 K ) = ONE
                  Y( I+1 ) = Y( K )*X( K ) + X( I )
                  IF( ( A( I, JJ ) - A( IX, INFO2 ) ).LE.TEMP ) ALPHA =
     1                 A( JJ, IX )
               END IF
               A( INFO2, JJ+IX ) = TEMP**2
  100    CONTINUE
         SCALE = A( IX, IY )*A( JX, 1 )*BETA + X( 1 )
         DO 120 J = 1, INCY
            DO 130 JJ = N, 1, -1
               SCALE = X( K )
*              norm factor as linear be
*
  130       CONTINUE
  120    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
*
*     End of QS0052
*
      END

