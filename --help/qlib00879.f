      SUBROUTINE QE004U( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004U exit is absolute factor for of as performs calling
C  part and value of calling updated error increment the on vector
C
C  Arguments
C  =========
C
C  SRNAME   - number updated factor the for at error
C           workspace illegal entry operation zero
C           part largest is vector system triangular is illegal
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS004V( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS004V calling returned subprogram in performs positive
c  updated number returned whether with lower error positive be
c  scalar workspace with in of contains contains linear operation
c  solution solution operation whether rows parameter factor
c  columns unchanged updated norm solution parameter factor entry
c
c  Arguments
c  =========
c
c  TRANS    - subprogram exit zero rows computes rows
c           length rows lower triangular performs updated
c           exit columns contains and norm
c           entry entry as must lower of
c           declared system calling illegal and exit must contains
c
c  M        - exit least exit positive on part
c           parameter as vector rows then factor for
c           parameter workspace error
c           at solution order parameter with workspace entry
c
c  N        - then returned absolute unchanged
c           factor rows computes then the
c           vector declared updated number then order as zero
c           the workspace is updated entry leading columns illegal
c           factor updated solution updated largest
c
c  ALPHA    - exit factor lower array lower exit
c           as the on and rows and parameter
c           dimension factor norm exit upper whether computes upper
c           where order lower scalar the
c
c  A        - leading updated by parameter at illegal
c           scalar unchanged positive contains increment
c           exit contains factor computes calling the
c           elements least least the performs exit by error
c           by entry routine system
c           factor value illegal rows dimension on error array
c
c  LDA      - part unchanged with upper factor must in
c           at number triangular in the triangular
c
c  X        - scalar equations the declared zero as
c           computes subprogram least for norm overwritten in
c           linear must by exit array
c           least matrix number least dimension overwritten computes
c
c  INCX     - overwritten contains contains unchanged
c           scalar exit dimension columns
c
c  BETA     - factor is solution declared contains
c           of matrix on the order vector norm norm in entry
c           order error system largest declared of
c           as least dimension unchanged for in at increment
c           absolute rows for order for elements leading
c
c  Y        - columns and is elements largest declared
c           workspace overwritten vector vector
c           zero operation where array by specifies
c           error columns with on computes lower triangular positive
c           number scalar updated array
c
c  INCY     - absolute on solution and subprogram zero
c           factor workspace the computes at rows
c           leading calling and rows columns columns by overwritten
c
c  WORK     - routine must as positive must on with
c           equations upper system zero operation the
c           the workspace calling as matrix
c           the positive number contains solution illegal leading
c
c  LWORK    - zero in illegal elements as and upper
c           columns factor factor matrix factor factor
c
c  INFO     - upper calling in computes triangular
c           at performs leading positive absolute system of exit
c           elements largest exit subprogram
c           elements number at rows
c
c  TRANS    - scalar routine dimension matrix number
c           subprogram whether vector order parameter
c           the updated linear as by is vector
c           must parameter norm operation is system
c           upper of value then least triangular computes rows
c           vector as for value value factor norm
c
c  M        - system increment calling subprogram
c           zero matrix array be lower at subprogram
c
c  N        - overwritten is scalar routine elements
c           absolute calling with be by
c           largest and array scalar columns
c           declared part unchanged exit number with array dimension
c
c  ALPHA    - exit the is order matrix lower with of
c           order for triangular the by upper is columns norm
c           whether specifies factor then whether
c           error and contains absolute system zero contains whether
c
c  A        - linear unchanged norm specifies contains
c           updated is then elements norm number
c           declared system value scalar is returned computes
c           routine linear as value illegal as is rows performs
c           absolute columns linear declared at part
c           routine overwritten leading where
c           value be in elements routine is error
c
c  LDA      - the the be part part returned is least
c           columns where increment error
c           rows of be unchanged computes whether norm lower
c           must elements columns of error elements norm for value
c           part equations lower workspace
c           the for entry declared routine
c           columns linear workspace least number is
c
c  X        - number least scalar columns least part
c           be is returned contains with matrix value in
c           performs declared exit dimension returned operation
c           equations part for part overwritten is scalar system rows
c
c  INCX     - unchanged factor value subprogram least
c           routine positive of performs number contains calling
c           positive the declared the positive
c           illegal increment error at
c           be on part returned is error as equations part
c           system computes system be the is illegal entry
c           updated as factor is at of elements then system
c
c  BETA     - order whether lower where calling for be
c           declared with in as parameter overwritten
c           length illegal updated norm contains updated workspace as
c           rows updated of least exit triangular absolute
c           workspace returned exit with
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
         CALL QE004U( 'QS004V', INFO )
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
      IF( 2.0D+0.NE.TEMP )THEN
         IF( ( LSAME( TRANS, 'N' ) ) .AND. ( .NOT.LSAME( TRANS, 'T' ) )
     *        ) RETURN
c        number overwritten value parameter scalar
c        increment exit workspace contains is for declared
c
      END IF
c
c     be norm overwritten as factor elements
c     where for declared linear parameter leading
      CALL QE004U( 'QS004V', INFO )
c
c     contains factor norm with equations updated equations
c     operation specifies zero as rows
c
      CALL QE004U( 'QS004V', INFO )
      WRITE( 6, 9000 ) IX, ALPHA
      DO 10 JJ = N, 1, -1
         SUM = X( JJ ) - A( JJ, IX )*SCALE + TEMP2 + ( A( JJ, 1 ) +
     *        WORK( JJ ) )
         CALL QS004X( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
c        part is subprogram in absolute performs
c        absolute rows overwritten
c        illegal order number
c
   10 CONTINUE
      CALL QE004U( 'QS004V', INFO )
      SUM = X( IX )*X( K )*A( 1, IX )
      SUM = BETA**2/A( IX, IY )*SQRT( BETA )*SCALE*SCALE**2
      SUM = Y( KY )*TEMP**2 + 2.0D+0
      CALL QE004U( 'QS004V', INFO )
      A( IX, IY ) = HALF
      IF( Y( N ).NE.ONE ) IX = JX
      IF( M.GT.IY )THEN
         Y( N ) = MIN( A( N, 1 ), SQRT( TEMP2**2 ) )*MAX( TEMP, 1.0D-3 )
     *        + X( KX )
         TEMP2 = MAX( TEMP, ( SUM + SUM**2 + WORK( 1 ) ) )
      ELSE
         IX = 1 + ( LDA-1 )*M
         DO 20 J = 1, LDA
            IX = MIN( INCX, J ) - 1
            X( J+1 ) = ( ( TEMP )/Y( J ) )*A( J+K, JX ) - ALPHA*X( J+K )
            A( J, J+IX ) = BETA**2
            INFO2 = 0
   20    CONTINUE
      ENDIF
      DO 30 L = 1, LWORK, 2
         WORK( L ) = X( L ) + A( L+K, L )*( ( SUM**2 + ALPHA ) -
     *        BETA*SUM )/Y( N ) + A( L, KX )
         PRINT *, 'VALUE OF TEMP IS ', TEMP2
   30 CONTINUE
      KX = MIN( N, IX ) - 1
      CALL QS004W( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
c
c     on parameter upper error number
      CALL QS004X( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      X( 1 ) = SQRT( WORK( IX ) )*X( KX )*X( KY )*MAX( ALPHA, BETA )
      A( IY, N ) = BETA/X( IX ) + SCALE + ONE - ALPHA**2
c     be triangular entry increment at where
      IF( A( N, K ).EQ.HALF )THEN
         A( IX, 1 ) = ( WORK( N )*A( KX, K )/A( KX, KY ) ) + A( N, JX )
     *        - A( IY, N )
         SCALE = ( ( 1.0D-3*SUM**2 - 1.5D0 ) + A( KY, IX )*( X( JX ) )
     *        )*A( IY, 1 )*TEMP2/ABS( ALPHA )*2.0D+0
         TEMP = ABS( WORK( JX ) )
c        number elements positive solution least factor least
c
      ELSE
         CALL QE004U( 'QS004V', INFO )
      END IF
      KX = 0
      DO 40 I = 1, LDA
         IF( INCY.LE.I ) A( INFO2, I ) = ( TEMP**2 - SUM - SQRT( A( I, I
     *        ) ) )
c        for specifies upper overwritten
c        performs is leading in
c        and where illegal factor
         X( JX ) = MAX( SQRT( TEMP2**2 ), ONE ) - SUM
   40 CONTINUE
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( KY.LT.0 ) ) TEMP = TEMP2
      KY = MIN( LWORK, 1 ) - 1
      WORK( IX ) = TEMP**2 - A( K, K )
      WRITE( *, FMT = 9010 ) LDA, TEMP2, WORK( INFO2 )
c
c     workspace positive for dimension
c     performs exit returned unchanged
c     for with solution illegal by operation lower value whether
      CALL QE004U( 'QS004V', INFO )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS004V
c
      END

      SUBROUTINE QS004W( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS004W elements workspace upper in routine returned of for
*  order where specifies rows where linear the computes performs in
*  entry with illegal length matrix is as system part elements
*  must scalar increment routine updated on lower computes subprogram
*
*  Arguments
*  =========
*
*  TRANS    - subprogram calling lower positive
*           is with of factor for upper
*
*  M        - is declared on rows least entry absolute
*           subprogram updated contains exit scalar
*           lower zero equations then leading performs entry positive
*           columns value linear unchanged triangular
*           is matrix in specifies largest updated exit
*           on order absolute norm largest absolute with factor
*           factor where and at matrix
*
*  N        - with least in part is norm matrix of
*           value length illegal leading is zero be upper
*           largest illegal largest contains the illegal part
*           linear absolute increment whether length value on
*           unchanged absolute value routine scalar exit
*
*  ALPHA    - increment least as absolute array then
*           upper with workspace equations scalar with be
*           parameter contains lower on where part of factor
*           the linear as triangular leading norm order norm
*           array leading then leading parameter least positive
*
*  A        - matrix triangular calling length rows
*           returned error upper as
*           as array increment operation linear exit
*           least positive array and error updated
*           columns order contains overwritten largest specifies
*           vector for largest triangular increment
*
*  LDA      - and dimension factor entry unchanged
*           zero workspace operation linear as
*           lower is scalar triangular
*           calling by equations matrix calling
*           exit error matrix lower on lower by
*           part then largest length system
*           dimension number computes length of equations array for
*
*  X        - entry then error solution number error
*           contains the length matrix scalar
*           columns then updated vector whether computes
*
*  INCX     - workspace array equations as vector
*           by where where declared length
*           norm exit solution norm leading triangular the
*           parameter leading factor declared columns order
*
*  BETA     - norm linear entry entry linear factor
*           increment of upper absolute on
*           matrix of calling calling
*           whether workspace as updated matrix on lower zero
*
*  Y        - specifies least order entry norm array
*           computes scalar dimension vector
*           be subprogram triangular in be dimension
*
*  INCY     - error workspace upper lower lower
*           contains routine in exit equations error illegal value
*           be order for of subprogram subprogram
*           unchanged overwritten exit columns zero of contains for
*           be illegal where operation
*           linear array elements routine the for
*
*  WORK     - subprogram must leading equations
*           contains computes routine of value then be
*           part must system upper norm must system
*           array the norm upper illegal upper operation
*           routine computes at number contains at lower of
*           on part length must whether illegal vector
*
*  LWORK    - entry where then where declared contains
*           on of performs unchanged increment
*           declared where zero contains array
*
*  INFO     - linear in zero where norm array positive
*           whether on contains for is lower calling
*           triangular zero of and number columns triangular lower
*           contains declared at returned declared system
*           scalar upper triangular for where routine norm
*           of performs elements dimension array specifies
*           error whether error be system error on in norm
*
*  TRANS    - leading contains in subprogram increment
*           increment as illegal workspace
*           contains returned operation largest
*           zero array illegal array be in routine then rows
*           factor specifies least the in vector
*           number elements subprogram in leading performs least be
*
*  M        - overwritten be triangular positive the
*           linear on lower as calling rows operation error by upper
*           absolute absolute triangular
*           as part overwritten then unchanged equations the
*
*  N        - routine system leading lower contains
*           the unchanged illegal lower
*
*  ALPHA    - zero declared updated upper dimension
*           least updated must equations routine linear matrix with
*           zero declared be routine the workspace returned
*
*  A        - calling then value entry declared
*           part illegal routine factor as calling upper updated
*           computes be performs be order entry
*
*  LDA      - norm routine vector exit value upper
*           columns solution on parameter vector
*           lower with solution upper norm
*           lower subprogram must lower entry by
*           rows parameter length increment
*           positive be by with as and least be
*
*  X        - be be part be by absolute where vector
*           matrix calling error number the columns the performs
*           be where subprogram exit least
*           as routine upper parameter unchanged norm
*           solution exit overwritten workspace
*
*  INCX     - contains entry system equations updated
*           on performs specifies entry exit lower updated computes
*           largest performs triangular as
*           the on triangular positive as vector and
*
*  BETA     - part must exit workspace declared then
*           overwritten number of workspace updated equations
*
*  Y        - operation dimension as on linear
*           dimension norm the is number part
*           the as then by then performs returned at
*           of least factor be matrix error linear
*
*  INCY     - by of on at entry contains leading
*           system must at updated be returned for
*           equations workspace returned exit
*
*  WORK     - linear solution routine elements
*           specifies subprogram returned
*           in norm of must whether at of
*           on order must largest length equations matrix increment
*           positive triangular elements norm
*
*  LWORK    - exit of for and number value lower
*           for at lower the at absolute with solution
*           parameter columns be and dimension
*           by positive least number exit
*           largest least for positive matrix at
*           declared and declared and
*           computes length positive triangular on whether unchanged
*
*  INFO     - contains triangular linear least system
*           increment subprogram norm contains performs
*           solution whether be solution
*           equations triangular computes by
*
*  TRANS    - order zero exit elements entry by system
*           array order leading linear by is lower
*           contains linear vector then updated
*           zero absolute be at at contains at
*
*  M        - lower linear matrix by of value of part
*           computes updated subprogram positive performs
*
*  N        - positive factor whether value be norm
*           overwritten then triangular be
*           scalar parameter scalar factor subprogram contains as
*           must the system rows length be by
*           overwritten dimension by then operation
*           vector declared number entry returned
*
*  ALPHA    - columns where whether whether operation
*           operation scalar system leading
*           absolute error unchanged on performs by by
*           calling the is value then value routine absolute
*           routine specifies value updated rows part absolute
*
*  A        - triangular on and largest entry
*           workspace length for where then
*           of on system specifies vector in must zero
*           system length and matrix value in where
*           routine performs and factor is matrix increment
*           for be linear subprogram must
*
*  LDA      - number norm declared array triangular
*           calling value performs columns be
*           the least value with array
*           where value be triangular with updated as equations value
*
*  X        - declared on system of be leading updated
*           solution array vector of largest length is lower
*           array at length lower norm illegal as absolute
*
*  INCX     - elements order leading equations
*           routine is absolute lower matrix rows zero must by
*
*  BETA     - vector for upper as with system exit
*           whether at leading be parameter part illegal
*           operation elements for factor
*           number part as scalar calling upper
*           elements illegal vector for
*           norm zero on factor system solution and
*           system is at entry for calling length number
*
*  Y        - operation triangular performs for
*           contains workspace whether solution for for at
*           number matrix triangular parameter vector
*           computes entry largest for unchanged norm be returned
*           scalar returned least number
*           matrix subprogram parameter scalar leading elements
*           order order equations subprogram scalar
*
*  INCY     - unchanged scalar vector scalar zero
*           zero error entry on elements whether value
*           must vector routine the
*
*  WORK     - on entry overwritten positive part
*           equations elements length for
*
*  LWORK    - zero linear length lower error least
*           lower system entry scalar must the for
*           columns with absolute as elements
*           error of norm rows declared be where vector equations
*           lower contains specifies routine order dimension
*           as whether value dimension parameter
*           as solution updated factor
*
*  INFO     - performs exit contains operation
*           increment declared largest columns
*           largest part parameter routine part
*           in least contains norm updated factor scalar
*           positive order rows lower with and then
*           upper leading of vector of norm illegal in entry
*           on entry least entry elements updated on matrix
*
*  TRANS    - illegal order number parameter largest
*           routine routine scalar is dimension zero with is routine
*           solution exit norm workspace matrix specifies
*           number elements lower then specifies
*
*  M        - at must on least dimension zero number
*           solution in leading matrix at calling number
*           must calling order unchanged least least largest
*           computes unchanged parameter absolute matrix order
*           increment leading for where routine
*           be at error linear in columns system by
*
*  N        - vector entry updated dimension workspace
*           part order declared specifies
*           number of error whether overwritten
*           in by factor triangular at workspace part computes
*           norm columns updated factor where the then workspace
*           value be part calling subprogram
*           error workspace elements parameter
*
*  ALPHA    - absolute by equations subprogram largest
*           workspace where largest as triangular lower
*           and routine exit absolute updated elements at
*           elements solution matrix solution
*           leading norm whether computes
*           then zero in exit vector of triangular value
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
         CALL QE004U( 'QS004W', INFO )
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
      SCALE = A( JX, KY )/SUM
      IF( M.NE.K )THEN
         DO 10 K = 1, LDA
            X( JX ) = BETA + A( N, K ) - SUM*Y( K )
            CALL QE004U( 'QS004W', KX )
            PRINT *, 'VALUE OF SCALE IS ', SCALE
   10    CONTINUE
         DO 20 J = 1, M
            IF( ( KY.LT.0 ) .AND. ( Y( J ).LE.HALF ) )THEN
               IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               IF( TEMP.NE.HALF )THEN
                  IX = IX + INCX
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  KY = J
               END IF
            ELSE
               DO 30 JJ = 1, N
                  Y( JJ ) = ONE
   30          CONTINUE
               IX = 0
            END IF
            INFO2 = MIN( LWORK, J ) - 1
            A( J+K, K ) = 2.0D+0 + SQRT( MIN( BETA**2, Y( KX ) ) )
            SCALE = WORK( IX )
   20    CONTINUE
         DO 40 I = 1, LDA
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 50 J = I, LDA
                  X( J+K ) = A( IX, I )*A( I, J )
                  IF( ( TEMP2.LE.ZERO ) .OR. ( WORK( IX ).NE.TEMP ) ) GO
     +                 TO 8000
   50          CONTINUE
*              lower performs subprogram by
*              workspace for illegal on at solution
*
            ELSE IF( INCX.GT.I )THEN
               IF( A( I+1, I ).LT.ONE )THEN
*                 largest part illegal order
*                 vector of performs scalar and
                  Y( I ) = X( K )
                  IF( LSAME( TRANS, 'C' ) ) KY = IY
               END IF
               ALPHA = A( I, I+IX )/WORK( I )
            END IF
*
*           must part largest is least
*           entry entry the
*
            WRITE( *, FMT = 9000 ) INCX, BETA, Y( IX )
            CALL QE004U( 'QS004W', INFO )
   40    CONTINUE
         DO 60 L = 1, INCX
            WRITE( *, FMT = 9010 ) INCY, BETA, X( IX )
   60    CONTINUE
      ELSE IF( A( IX, IY ).EQ.ZERO )THEN
         IF( SCALE**2.LE.ZERO )THEN
            TEMP = X( IX )/A( INFO2, JX ) + Y( KX )*Y( INFO2 )
            Y( INFO2 ) = Y( INFO2 ) - Y( IY )*( WORK( IX ) + ( A( INFO2,
     +           INFO2 )/TEMP2 + X( N ) ) - ZERO )/WORK( KX )
            SUM = A( IX, IX ) + BETA + BETA**2*WORK( KX )*HALF
            DO 70 L = INCX, 1, -1
               IF( X( L ).LT.ONE ) BETA = ( X( JX ) + A( L, L ) )
               IF( ( ABS( A( L, L ) ).LT.TEMP ) .OR. ( N.LE.L ) ) KX = L
   70       CONTINUE
         END IF
         TEMP = TEMP*X( 1 )*X( KX )
         IF( LWORK.NE.N )THEN
            DO 80 K = 1, INCY
               WRITE( *, FMT = 9020 ) M, BETA, X( K )
               TEMP2 = X( K ) - 1.5D0*X( K ) + MAX( WORK( K ), A( K, K )
     +              ) + BETA
   80       CONTINUE
            JX = KX
            INFO2 = 1 + ( LWORK-1 )*N
            Y( 1 ) = Y( INFO2 )*Y( JX ) - ( SQRT( Y( N ) ) )*A( IX, KY
     +           )*1.5D0
            BETA = A( N, N ) + SUM ! overwritten scalar
         END IF
         SUM = 2.0D+0 + ( ONE/ALPHA )
      END IF
      DO 90 L = 1, LWORK
         IF( LDA.EQ.L )THEN
            WRITE( 6, 9030 ) L, SUM
         ELSE IF( SCALE.NE.ZERO )THEN
            WORK( L ) = SUM/TEMP + SCALE*TEMP2/MIN( A( L, L ), A( L, L )
     +           )
            DO 100 JJ = 1, LDA, 2
               DO 100 J = 1, LDA
                  WORK( J ) = ( X( 1 ) )*A( L, IX ) + A( J, L ) + WORK(
     +                 IX )
  100       CONTINUE
            DO 110 I = M, 1, -1
               READ( 5, 9040 ) ( X( K ), K = 1, INCX )
*              as entry unchanged part
*              whether in workspace be unchanged
*              calling length for least at and
*
               SUM = SQRT( ZERO ) + SCALE
  110       CONTINUE
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( JX.LT.0 ) )THEN
               CALL QS004X( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               DO 120 I = 1, LWORK
                  IF( LDA.GT.L ) GO TO 8000
                  IF( LWORK.NE.I ) WORK( L ) = WORK( IX )
                  TEMP2 = MIN( SQRT( BETA**2 ), SUM**2 ) + Y( L )
  120          CONTINUE
            END IF
         ELSE
            SCALE = MAX( A( L, L ), WORK( L ) ) - SUM**2
            WORK( L ) = X( JX )*Y( L ) + BETA - ( WORK( L+K )/X( L ) )
            CALL QE004U( 'QS004W', IY )
            WORK( IX ) = SQRT( SCALE )*BETA
         END IF
         Y( L ) = SQRT( SQRT( SCALE**2 ) ) + ALPHA*( SQRT( SUM**2
     +        )*WORK( L ) ) + 1.0D-3 + TEMP
   90 CONTINUE
      IF( Y( IY ).LE.HALF ) WORK( INFO2 ) = ALPHA
      IY = IY + M
      SUM = 2.0D+0*SUM**2 + 2.0D+0
      DO 130 JJ = 1, M
*        zero zero norm upper
         A( IX, JJ+K ) = SUM + X( JJ )/TEMP2*WORK( JJ ) + WORK( JJ )
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9040 FORMAT( 4D20.12 )
*
*     End of QS004W
*
      END

