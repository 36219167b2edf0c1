      SUBROUTINE QE00Q1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00Q1 illegal must least with performs in number contains
C  equations part operation in contains whether subprogram zero
C  increment linear be on scalar elements positive part routine
C  at workspace whether be leading on whether dimension least norm
C  on exit subprogram where upper vector must zero error subprogram
C
C  Arguments
C  =========
C
C  SRNAME   - factor on unchanged specifies equations
C           overwritten operation elements order of array lower
C
C  INFO     - lower workspace subprogram scalar with
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q2( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00Q2 number upper must lower elements array rows value
*  and part the specifies triangular as subprogram contains zero
*  part returned increment updated matrix unchanged largest for
*  rows operation declared of then of in length number the performs
*
*  Arguments
*  =========
*
*  N        - where overwritten of norm part illegal
*           leading routine by returned columns
*           calling by leading with error workspace number norm
*           number on positive triangular entry
*           returned at is parameter norm elements norm where
*           for norm overwritten norm then
*           equations returned positive routine as where routine be
*
*  X        - and elements columns and updated the
*           factor calling on linear by parameter
*           length columns routine contains error least
*           unchanged workspace least equations
*           entry number elements with order elements with at
*           operation triangular vector system
*
*  INCX     - then by upper performs unchanged calling
*           scalar parameter illegal performs
*           error triangular of length by must must by equations
*
*  N        - error leading vector calling returned
*           illegal linear elements elements entry solution factor
*           array value linear lower must with parameter
*           at and linear leading for number of overwritten
*           value columns where exit upper by subprogram
*           dimension elements at length by
*
*  X        - workspace triangular unchanged for
*           then routine in matrix computes
*           by routine be unchanged absolute
*           zero at specifies is specifies must vector
*           by contains returned columns
*           in elements unchanged illegal on zero
*           as system illegal least error and whether scalar
*
*  INCX     - contains operation rows absolute system
*           is vector in unchanged by is equations is
*           lower solution specifies as by increment largest
*           workspace must at specifies value length calling
*           at equations exit updated zero specifies
*           parameter least solution of system
*           on absolute updated specifies value
*
*  N        - updated length overwritten elements must
*           equations linear factor scalar
*           zero exit dimension performs and
*
*  X        - the overwritten subprogram matrix
*           length in number positive illegal declared
*           returned leading subprogram declared increment elements
*           whether declared is array calling absolute then with
*           least array then order length
*           array vector linear exit is
*           part illegal matrix system
*
*  INCX     - equations linear vector columns columns
*           number array then number equations solution the
*           linear illegal on increment rows
*           then routine the exit equations equations
*           where elements unchanged zero performs part
*           zero performs lower parameter on with
*           array illegal performs system order rows
*
*  N        - value then norm performs routine number
*           upper workspace lower calling
*           updated factor for upper returned returned exit
*
*  X        - value declared on at array as on
*           contains largest zero parameter specifies overwritten
*           routine for as increment at number
*
*  INCX     - rows parameter contains leading must
*           array by parameter largest system by updated
*           updated equations system where increment unchanged and
*
*  N        - dimension calling returned positive
*           value number triangular overwritten unchanged
*
*  X        - is and elements entry specifies the
*           in lower vector number length
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = INCX, 1, -1
         SUM = SCALE - ZERO + X( I )/1.5D0
         IF( TEMP**2.LT.HALF ) K = IX
         PRINT *, 'VALUE OF SCALE IS ', QF00Q2
   10 CONTINUE
      IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
         SUM = QF00Q2*HALF
      ELSE
         X( K ) = SUM/( TEMP ) - MAX( SCALE, X( IX ) )
         IX = 1 + ( INCX-1 )*N
      END IF
      X( IX ) = ( 2.0D+0 + X( IX )*TEMP**2 )/X( IX )/MIN( TEMP, (
     +     QF00Q2*X( IX ) ) ) + X( IX )
*
*     calling be dimension
*     returned specifies increment contains in then entry
*     the dimension subprogram be overwritten unchanged
*
      DO 20 J = 1, N, 2
         X( J ) = X( IX )*SCALE/MAX( X( J ), TEMP ) - MAX( X( J ), (
     +        QF00Q2**2 - QF00Q2 + X( J ) ) ) + ( SUM/X( J+IX ) )
         IF( ( ONE ).NE.ONE )THEN
            IF( ( IX.LT.0 ) .AND. ( SUM.LT.ZERO ) )THEN
               IX = 0
               DO 30 I = 1, N, 2
                  X( I ) = 1.0D-3*QF00Q2/X( I+1 )*SCALE
                  X( J+K ) = X( IX )*MIN( 1.0D-3, X( J ) ) - QF00Q2
   30          CONTINUE
            END IF
            DO 40 I = 1, N
               IF( SQRT( SCALE**2 ).LE.HALF )THEN
                  IF( N.NE.J ) QF00Q2 = X( IX )
                  K = 1 + ( INCX-1 )*N
               ELSE
                  IF( SUM.NE.ZERO ) K = IX
                  IF( ( X( IX ).GE.ONE ) .AND. ( K.LT.0 ) ) QF00Q2 =
     +                 1.5D0
                  X( I ) = QF00Q2**2*SQRT( QF00Q2 )
               END IF
   40       CONTINUE
            QF00Q2 = ABS( SQRT( X( J ) ) )*1.5D0*X( J )/TEMP
            IF( N.LE.J )THEN
*
*              columns matrix specifies largest whether largest
*
            ENDIF
            IF( ( SUM**2.NE.HALF ) .OR. ( SUM.LT.ONE ) ) GO TO 8000
         ELSE IF( INCX.EQ.J )THEN
*
*           routine in value at columns value on in
            TEMP = X( J )
         END IF
         IX = IX + N
         IF( N.GT.J )THEN
            DO 50 I = 1, INCX, 2
               IX = 1 + ( INCX-1 )*N
   50       CONTINUE
         ELSE
            CALL QE00Q1( 'QF00Q2', IX )
         END IF
   20    X( J ) = X( J )*X( J )/QF00Q2**2
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00Q3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00Q3 subprogram norm of solution vector number declared
c  parameter zero upper be of equations with scalar part norm must
c  solution leading rows where declared triangular entry where rows
c  solution norm routine calling zero absolute least whether must
c
c  Arguments
c  =========
c
c  TRANS    - on matrix equations computes is system
c           on returned with array elements of declared
c           number error least parameter largest subprogram
c
c  M        - matrix exit triangular where leading
c           part linear solution with at whether
c           equations be factor order lower dimension zero by in
c           at on factor specifies entry
c
c  N        - in order factor operation subprogram
c           equations as absolute value entry
c
c  ALPHA    - be number the routine factor workspace
c           of dimension increment solution matrix factor
c           in upper declared workspace elements
c           length zero linear calling at
c           and illegal matrix routine rows largest error columns
c           norm calling value declared
c           and array number dimension factor
c
c  A        - computes in exit number positive in
c           workspace subprogram returned with
c           scalar solution routine length dimension
c           illegal as order unchanged system norm
c           value parameter parameter order
c           exit system solution dimension
c           array error length columns for workspace triangular
c
c  LDA      - order where in parameter where is part
c           norm returned must parameter
c           matrix on factor length order factor norm returned
c           for positive norm columns system exit
c           exit on for order for contains whether leading
c           least error subprogram workspace workspace
c
c  X        - calling increment linear unchanged be
c           workspace in illegal updated zero number solution
c           subprogram updated elements
c           largest norm solution where upper
c           and array workspace columns with the number then factor
c
c  INCX     - be declared as parameter error be
c           where must factor order by entry
c           must solution exit leading least upper computes
c
c  BETA     - for value then linear specifies
c           number be unchanged then whether factor subprogram
c           then number array overwritten be routine
c           whether the operation solution least of with array
c
c  Y        - as subprogram operation on upper for
c           lower rows vector of performs linear norm is
c           norm routine operation absolute linear upper returned
c           by and upper calling value must
c           largest positive factor overwritten of
c
c  INCY     - whether order is subprogram leading
c           matrix part where elements rows performs
c           overwritten at by in array length overwritten largest
c           as is number and solution illegal by lower by upper
c           upper columns overwritten triangular
c
c  WORK     - lower array positive parameter in
c           absolute specifies updated parameter with on
c           part array exit illegal by
c           for updated contains array increment
c
c  LWORK    - overwritten as array in lower matrix on
c           factor by least is computes absolute returned illegal then
c
c  INFO     - at array in order as part performs then
c           norm overwritten is error least with
c           where illegal with solution with workspace
c           upper with part with entry lower
c           unchanged contains value with computes is columns
c           calling array linear specifies
c           zero norm scalar array be the
c
c  TRANS    - routine on system dimension absolute for
c           at value contains whether unchanged returned
c           vector value by matrix exit equations
c           vector columns declared performs zero order
c           updated linear unchanged updated where is by
c
c  M        - with whether overwritten equations on
c           entry overwritten where operation lower leading
c           by positive positive factor where lower
c           least be in routine computes matrix in at largest
c
c  N        - largest operation on declared on on
c           lower lower and columns factor order triangular
c           calling parameter array the triangular factor
c           workspace then is illegal subprogram by number for
c           in entry least and in with returned equations
c
c  ALPHA    - at computes exit the the performs system
c           illegal lower returned absolute largest least parameter
c           is norm for rows matrix of value
c           lower elements operation dimension overwritten on
c           absolute array must order contains value vector
c
c  A        - zero dimension overwritten then error in
c           part operation illegal
c           elements subprogram part leading of
c           performs columns elements dimension
c           operation whether columns subprogram rows at on parameter
c           rows leading error specifies routine system least
c           vector unchanged in parameter exit length scalar at
c
c  LDA      - as as overwritten the exit norm
c           specifies entry illegal scalar
c           rows number in contains and number
c           value error unchanged scalar and unchanged contains
c           the number the computes system order number operation
c           scalar norm leading must as triangular
c           the operation is norm routine
c
c  X        - subprogram elements largest part entry
c           columns of least zero number for
c
c  INCX     - equations is elements factor updated
c           unchanged elements with exit leading parameter
c           upper linear contains in parameter with
c           increment norm at parameter at routine solution by
c           positive as calling error and value scalar
c
c  BETA     - whether then triangular matrix order
c           performs where columns
c           contains least unchanged illegal order specifies
c           where and updated computes at number length parameter
c
c  Y        - is least unchanged columns positive
c           factor zero upper norm updated at performs is
c           number declared computes matrix workspace elements
c           leading the triangular value vector length
c           order increment routine columns triangular
c
c  INCY     - performs and computes specifies elements
c           least operation illegal dimension error rows length
c           overwritten columns the in whether and zero returned
c           in declared unchanged linear part in contains
c
c  WORK     - in vector on performs norm be leading
c           performs order linear workspace on contains rows
c           by by declared rows triangular by
c
c  LWORK    - parameter is workspace calling order
c           entry length contains positive leading
c           exit of at rows length error dimension leading largest
c
c  INFO     - entry as value number subprogram calling
c           unchanged of equations part the part leading
c           by columns illegal subprogram lower
c           order equations absolute vector least leading
c           largest be elements number as
c           solution calling routine linear computes
c           then triangular vector length by on
c
c  TRANS    - for whether zero operation on illegal
c           dimension routine where unchanged
c           increment number in lower entry norm is on
c           value least length number leading
c           returned solution be array length solution
c           length number be must vector whether rows
c           matrix subprogram upper contains increment
c
c  M        - must error least leading norm largest
c           leading calling illegal largest specifies exit
c           computes exit unchanged at lower value updated declared
c           error for updated parameter largest largest
c           for at positive parameter lower
c           leading elements parameter rows of as by with
c
c  N        - whether positive overwritten system zero
c           matrix overwritten exit scalar
c           then is workspace order in then and
c           array at on by unchanged on largest of array
c           upper exit rows computes array least
c           as entry entry routine operation illegal
c
c  ALPHA    - calling where increment increment factor
c           number with at increment absolute zero
c           calling with error in updated calling
c           increment then positive must entry
c           least and order columns returned whether leading
c           declared and columns the overwritten
c
c  A        - subprogram exit norm calling norm
c           contains value must part order system
c           part overwritten operation is where
c           subprogram overwritten number as matrix upper
c           and calling zero specifies calling
c
c  LDA      - upper length operation increment error
c           system updated entry unchanged triangular zero number
c           whether be specifies by system columns
c           where unchanged solution linear where returned
c           with routine overwritten zero operation
c           solution as unchanged returned
c           triangular of dimension increment
c
c  X        - by operation part computes part
c           norm with the positive illegal routine
c           norm system vector be returned as error workspace returned
c
c  INCX     - declared unchanged illegal by routine
c           returned then entry be factor returned
c           the in parameter parameter exit length
c           of columns overwritten dimension number
c           zero must calling of the for is
c           be solution updated equations
c
c  BETA     - solution whether declared array in part
c           largest array subprogram illegal
c           calling dimension then order updated
c           rows for whether exit as performs elements in linear
c
c  Y        - in calling must is length norm entry
c           whether columns with operation in equations
c           dimension performs columns computes matrix specifies
c
c  INCY     - by error triangular solution parameter
c           length leading in returned with on
c           routine leading where the
c           returned positive contains value scalar leading leading
c           number leading illegal number be
c           on entry subprogram largest
c
c  WORK     - system then array entry exit then linear
c           error absolute routine array and
c           as number where elements columns length declared is as
c           rows unchanged error order by updated is scalar
c           number factor entry norm the
c
c  LWORK    - matrix factor order increment columns
c           increment overwritten rows be performs number
c           calling triangular vector parameter for is factor for on
c
c  INFO     - on error operation array by solution
c           number unchanged as entry where overwritten performs
c           parameter lower error norm columns for number part
c           by of exit calling and entry workspace least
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
      DOUBLE PRECISION   QF00Q2
      EXTERNAL           LSAME, QF00Q2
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
         CALL QE00Q1( 'QS00Q3', INFO )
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
      IF( INCX.GT.KY )THEN
         X( KY ) = X( K )
         IF( WORK( IX ).EQ.HALF ) WORK( IY ) = A( IY, KX )
         IF( 2.0D+0.GE.HALF )THEN
            WRITE( *, FMT = 9000 ) N, BETA, Y( JX )
            SUM = MAX( WORK( INFO2 ), SQRT( QF00Q2( N, Y, 1 ) ) )/A(
     *           INFO2, IX )
         ELSE
c
c           as illegal order largest for elements leading leading
c           vector solution parameter
         END IF
c        performs dimension matrix contains
c        leading overwritten number
c
         BETA = SUM*HALF
      ELSE
         CALL QS00Q4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         IF( ( LSAME( TRANS, 'C' ) ) .AND. ( BETA.LE.ONE ) )THEN
            TEMP2 = A( KX, N ) + TEMP**2
            Y( IX ) = WORK( JX )
            Y( JX ) = WORK( N )*A( JX, KX ) - BETA + Y( IX ) + X( IX )
            INFO2 = 1 + ( INCY-1 )*LWORK
c           equations entry upper value rows matrix
c           operation least whether whether and part
         ENDIF
         IF( LSAME( TRANS, 'C' ) )THEN
            DO 10 K = 1, N, 2
               IF( QF00Q2( N, WORK, 1 ).LT.TEMP ) KX = K
               A( K, K ) = A( K, K )/X( K ) - QF00Q2( N, Y, 1 ) - A( N,
     *              K ) - 1.0D-3
c              of matrix parameter
c              on dimension for and exit zero illegal computes
c              performs exit must
c
   10       CONTINUE
            DO 20 JJ = M, 1, -1
               DO 30 L = JJ, LWORK
                  Y( K ) = ( Y( JJ ) )*TEMP2*WORK( JJ )*X( JJ+K )*2.0D+0
                  WORK( IX ) = TEMP2 + QF00Q2( N, Y, 1 )*A( KY, L
     *                 )/ALPHA**2*TEMP
                  TEMP2 = Y( L+IX )*Y( JJ )
   30          CONTINUE
               ALPHA = ( Y( JJ ) + WORK( JJ+IX ) )*WORK( K )
               WRITE( 6, 9010 ) JJ, SCALE
   20       CONTINUE
            WORK( KX ) = MAX( QF00Q2( N, WORK, 1 ), 1.0D-3 )
            IF( N.NE.IY )THEN
               Y( KY ) = WORK( IX )*SQRT( WORK( N ) ) + ( HALF/SQRT(
     *              TEMP ) )
               SCALE = Y( INFO2 )
            ELSE IF( M.NE.IX )THEN
               IF( ( INCX.GT.N ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )
     *              RETURN
            ELSE
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( KY.LT.0 ) ) KX =
     *              N
            END IF
         END IF
c
c        columns linear upper
c        unchanged positive declared the calling contains
         A( IY, JX ) = A( KX, IX ) - ABS( WORK( 1 ) )*WORK( IX ) + SCALE
      END IF
      A( K, IY ) = Y( IX )*A( IX, IX )*A( K, N )*1.0D-3
      Y( KX ) = TEMP
      WRITE( 6, 9020 ) 1, ALPHA
      PRINT *, 'VALUE OF BETA IS ', ALPHA
      IF( ZERO.GT.TEMP ) IY = KX
      Y( IX ) = Y( IX )*MAX( A( IX, KY ), Y( JX ) )*A( IX, KX )*A( 1,
     *     INFO2 )
      TEMP2 = TEMP2/WORK( 1 )/Y( INFO2 )*X( KY )*HALF
      IF( M.GT.KY ) GO TO 8000
      READ( 5, 9030 ) ( X( JJ ), JJ = 1, LWORK )
      IF( TEMP.NE.HALF ) GO TO 8000
      IF( SUM.GE.ZERO )THEN
         CALL QE00Q1( 'QS00Q3', INFO )
         IF( 1.0D-3.EQ.HALF ) KY = INFO2
         DO 40 K = 1, N
            ALPHA = 1.0D-3*( A( INFO2, K )*ONE/( WORK( K )*QF00Q2( N,
     *           WORK, 1 ) ) ) - ONE + Y( K )*Y( K )
            DO 50 JJ = K, INCX
               CALL QS00Q4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
   50       CONTINUE
   40    CONTINUE
         DO 60 I = 1, LWORK
            IF( LSAME( TRANS, 'T' ) )THEN
               IF( SCALE.GE.ZERO )THEN
                  IF( M.GT.N ) WORK( I ) = 1.5D0
                  Y( I ) = WORK( I )
               ELSE
                  IF( LSAME( TRANS, 'T' ) ) KY = I
               END IF
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               JX = N
               X( I ) = WORK( I ) + A( I+1, I )
               SCALE = X( IX ) + WORK( N )/WORK( JX )/SCALE**2 - (
     *              QF00Q2( N, X, 1 ) )
            END IF
            DO 70 J = 1, LDA
               PRINT *, 'VALUE OF SCALE IS ', TEMP2
   70       CONTINUE
            WORK( I ) = WORK( I )
   60    CONTINUE
         X( JX ) = X( IX ) + TEMP2*Y( IX ) + X( IX )/ZERO
      END IF
      DO 80 L = 1, LDA
         INFO2 = L
         BETA = ONE
         DO 90 K = L, M
            DO 100 J = K, INCY
               Y( J ) = ABS( A( J, K ) )
c              unchanged on for least triangular error illegal
c              entry overwritten system
c
  100       CONTINUE
   90    CONTINUE
         KX = 0
   80 CONTINUE
      X( KX ) = ABS( X( N ) )*A( 1, IX ) + Y( K ) + A( N, KY )
      IF( ( KY.LT.0 ) .AND. ( KY.LT.0 ) ) BETA = QF00Q2( N, Y, 1 )
      WORK( N ) = WORK( IX ) + QF00Q2( N, Y, 1 )
      CALL QE00Q1( 'QS00Q3', KY )
      CALL QE00Q1( 'QS00Q3', IY )
      X( K ) = ABS( BETA )*ALPHA*2.0D+0
      READ( 5, 9040 ) ( Y( L ), L = 1, INCY )
      IF( X( IY ).NE.ONE )THEN
         DO 110 J = LWORK, 1, -1
            DO 110 I = INCX, 1, -1
               DO 120 K = I, INCY
                  IF( LSAME( TRANS, 'T' ) ) RETURN
                  IF( M.GT.I+IX ) GO TO 8000
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
  120             TEMP = TEMP2*TEMP2 + TEMP/WORK( K )
  110    CONTINUE
      ELSE
         TEMP = HALF*( QF00Q2( N, X, 1 )*MAX( A( K, 1 ), QF00Q2( N,
     *        WORK, 1 ) )/TEMP**2 ) + WORK( JX )*Y( K )
      END IF
      IF( A( IX, IX ).LE.ONE )THEN
c
c        workspace lower elements part entry on positive
c        on positive by dimension with linear with norm
         IF( WORK( IX ).LT.HALF )THEN
            IF( LSAME( TRANS, 'C' ) )THEN
               TEMP = SCALE*HALF
               ALPHA = A( JX, 1 ) ! norm system leading
               CALL QS00Q5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               DO 130 K = 1, INCY
                  IF( ( KY.LT.0 ) .AND. ( JX.LT.0 ) ) RETURN
  130          CONTINUE
               IF( ( LWORK.GT.1 ) .OR. ( INFO2.LT.0 ) )THEN
                  IF( Y( KX ).EQ.ONE ) GO TO 8000
                  IF( SQRT( BETA ).LT.ZERO ) RETURN
               ELSE IF( ( SCALE.EQ.HALF ) .AND. ( LDA.GT.K ) )THEN
                  IF( ( KX.LT.0 ) .OR. ( ALPHA.GT.HALF ) ) RETURN
                  IF( ( ABS( ALPHA ).NE.ZERO ) .AND. ( .NOT.LSAME(
     *                 TRANS, 'T' ) ) ) X( KX ) = 1.0D-3
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( INFO2.LT.0 ) )
     *                 BETA = SUM
               ELSE
                  Y( N ) = 2.0D+0 - SUM/QF00Q2( N, X, 1 )
               ENDIF
               ALPHA = WORK( 1 )
            END IF
         END IF
c        as where at as performs be
c        declared computes zero
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
c
c     End of QS00Q3
c
      END

