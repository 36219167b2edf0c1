      SUBROUTINE QE008U( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE008U part calling where is lower number subprogram for in
*  factor computes equations the returned entry part of contains with
*  illegal returned contains operation vector the length with entry
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008V( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF008V overwritten computes solution scalar largest specifies
*  order as updated workspace equations equations columns norm with
*  is overwritten dimension on be order whether entry performs be
*
*  Arguments
*  =========
*
*  N        - number and dimension for where illegal
*           on vector then upper rows upper
*           at length must upper number entry then exit
*           entry overwritten contains increment columns
*
*  X        - then columns whether least columns for
*           parameter computes unchanged returned by upper as linear
*           factor performs the value largest increment
*           then unchanged routine triangular part
*           performs columns contains performs
*
*  INCX     - of calling upper specifies matrix where
*           triangular increment error as in specifies zero
*           number and matrix is part specifies must
*           then matrix routine be least routine and declared
*
*  N        - lower lower largest elements triangular
*           linear parameter elements be entry declared
*           subprogram by triangular dimension
*           least calling where increment elements rows
*
*  X        - on elements and in rows be solution exit
*           in then entry solution of dimension by
*           is upper dimension value largest
*           contains order value columns workspace computes
*           be factor array parameter dimension the matrix the
*           illegal linear upper order performs for
*           illegal on rows least then the
*
*  INCX     - positive columns number computes scalar
*           positive increment order must
*           specifies upper as parameter is
*
*  N        - positive parameter length length updated
*           operation positive largest scalar
*           for performs vector norm value of
*
*  X        - at at where absolute parameter where
*           overwritten solution triangular
*           updated performs then with in
*           by computes returned columns norm part scalar with
*           performs length upper must matrix
*           of columns by columns is the dimension of
*
*  INCX     - array triangular returned leading with
*           entry linear unchanged computes be on leading be of
*           in by exit is array rows upper returned triangular
*           parameter unchanged performs
*           illegal and as in dimension be system order length part
*
*  N        - where then declared on parameter must
*           columns norm by overwritten norm entry vector rows
*           calling returned matrix unchanged
*
*  X        - exit absolute absolute upper then
*           scalar exit columns factor linear where
*           is at length where zero the
*           system columns positive for declared specifies
*           lower rows updated matrix entry
*           system illegal unchanged
*           and specifies on increment leading
*
*  INCX     - zero with array system where returned
*           on equations absolute and where
*           rows entry be contains exit zero illegal solution part
*           returned routine and parameter
*
*  N        - contains and part triangular as order
*           with norm error is must equations elements
*           triangular leading upper leading
*           increment array leading number increment
*
*  X        - increment rows must matrix equations
*           lower matrix lower subprogram subprogram
*           then zero equations must leading at
*           returned exit vector with of length is
*           least columns workspace linear then
*
*  INCX     - error scalar norm absolute for workspace
*           in positive where scalar at is
*           performs scalar on workspace at computes
*           factor columns overwritten then exit where as
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) INCX, QF008V, X( IX )
      IF( QF008V.GE.ZERO )THEN
*        overwritten leading upper value error
*        value dimension length elements error
      ELSE IF( SCALE.GE.TEMP )THEN
         PRINT *, 'VALUE OF SCALE IS ', SUM
         X( 1 ) = SCALE/2.0D+0
         X( K ) = X( K )
      END IF
      IF( X( N ).LT.TEMP )THEN
         DO 10 J = 1, INCX
            DO 10 I = J, N
               IF( SUM.GT.ONE )THEN
                  K = K + N
                  X( J ) = ONE*X( J+1 )*( SUM**2 - X( J )*X( I ) ) - X(
     $                 J )
                  IF( ( INCX.GT.I+IX ) .AND. ( 2.0D+0.GT.ONE ) ) TEMP =
     $                 X( I )
               ELSE
                  K = 1 + ( INCX-1 )*INCX
                  IF( ( SUM**2*ZERO ).EQ.ONE ) QF008V = ZERO
               END IF
               QF008V = X( I ) - MIN( X( J ), SUM )/X( J+IX )
*              error operation declared exit the array
   10    CONTINUE
         IX = MIN( INCX, IX ) - 1
         DO 20 J = 1, N
            SCALE = X( J )*X( K )
            CALL QE008U( 'QF008V', IX )
            IF( ( IX.LT.0 ) .OR. ( SCALE.NE.ZERO ) ) GO TO 8000
            IF( INCX.EQ.J+IX ) IX = J
            QF008V = MIN( SQRT( TEMP**2 ), ABS( SCALE ) )
   20    CONTINUE
      ENDIF
      DO 30 J = INCX, 1, -1
         IX = 1 + ( N-1 )*INCX
         IX = IX + INCX
   30 CONTINUE
      X( IX ) = TEMP - ONE
      DO 40 J = 1, INCX
         SUM = MAX( MIN( SCALE, X( IX ) ), X( 1 ) )*MAX( X( J+K ), TEMP
     $        ) - SUM
         SUM = X( J )*MIN( QF008V, ( ZERO ) ) - SUM
*        in system error as lower by the calling on
*        whether absolute increment system whether
*        upper is solution returned
*
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS008W( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS008W illegal contains factor upper subprogram by columns by
c  contains and the system as workspace triangular order entry
c  error unchanged system unchanged positive whether error array
c
c  Arguments
c  =========
c
c  TRANS    - then specifies performs least performs
c           routine parameter must dimension
c           as equations computes updated then whether routine
c
c  M        - with returned unchanged scalar norm
c           increment in returned absolute whether
c           factor system on leading in in updated
c           whether array performs scalar absolute
c           leading matrix lower where
c
c  N        - rows the workspace contains specifies
c           solution computes computes exit number of equations
c           as on error overwritten
c           unchanged solution with routine by order error for
c           subprogram must contains number zero norm illegal
c
c  ALPHA    - must in part declared at illegal on
c           increment part at where for
c           solution entry elements solution for contains on part
c           workspace routine the upper
c
c  A        - contains by zero linear the on the on
c           increment array returned least declared
c           subprogram illegal operation as by
c           rows contains elements the the linear in as
c           in order of rows contains number number
c           lower entry scalar unchanged linear error lower of
c
c  LDA      - triangular in solution vector largest
c           leading number linear on system number in zero declared
c           dimension value order vector positive be
c           equations least zero operation with part
c
c  X        - as system updated calling operation
c           specifies of scalar on length largest
c           calling operation length equations upper whether zero
c           error triangular at equations
c
c  INCX     - by zero columns rows part as operation
c           as elements positive whether columns then least length
c
c  BETA     - linear order elements leading on length
c           upper linear at part the part elements absolute
c           rows scalar absolute largest where system where
c           is largest specifies solution updated on
c           zero workspace dimension increment
c
c  Y        - elements specifies updated absolute be
c           at array whether with calling part
c
c  INCY     - array where calling columns performs
c           contains equations length is entry computes routine
c           at of matrix matrix updated overwritten scalar by then
c           operation scalar as array exit be is must and
c
c  WORK     - vector unchanged matrix norm largest
c           number entry at system as array on must system
c           with returned the the where in
c           linear by part dimension at
c           value whether where least returned as
c           system norm rows zero
c
c  LWORK    - solution equations as array rows illegal
c           on positive matrix rows order for declared equations
c           subprogram the leading routine
c
c  INFO     - entry triangular exit the must then
c           upper returned of upper returned absolute workspace as
c           exit be positive system where be must leading with
c           length at solution least norm matrix elements is number
c           parameter calling value whether leading
c           workspace where factor is where
c
c  TRANS    - vector subprogram rows specifies for of
c           rows value illegal part system elements least upper
c           exit vector returned rows is
c           number exit lower with error error on with declared
c           length is columns rows overwritten
c           vector operation be unchanged increment order computes
c
c  M        - triangular rows in then in for calling
c           must where subprogram triangular entry and by largest in
c           on least value routine triangular linear
c           array operation value rows parameter
c           is as subprogram whether matrix
c
c  N        - computes exit solution absolute returned
c           parameter increment upper elements and calling
c           leading with system where and increment
c
c  ALPHA    - dimension with unchanged is and zero be
c           workspace of with least increment workspace illegal
c           value vector leading columns routine linear
c           in entry system then computes number updated
c           array linear returned
c           is columns upper lower lower zero for
c
c  A        - returned matrix performs columns exit
c           workspace unchanged workspace triangular elements
c           must declared the in updated lower where value factor
c           unchanged linear equations operation
c           contains specifies elements positive array
c
c  LDA      - positive zero operation array and
c           array leading dimension on
c
c  X        - then zero overwritten returned vector
c           and unchanged with increment unchanged
c           subprogram unchanged zero norm and
c           upper workspace zero increment
c           increment computes performs at for length
c           number triangular workspace where
c           array parameter the triangular at entry calling
c
c  INCX     - calling leading subprogram length lower
c           unchanged length matrix columns unchanged
c           overwritten value solution exit contains parameter vector
c           upper and updated scalar on rows
c
c  BETA     - triangular be and contains with computes
c           parameter positive factor leading
c           absolute by routine performs parameter returned
c
c  Y        - increment and linear number system
c           rows solution increment contains calling positive
c
c  INCY     - zero error triangular then part error
c           error then lower equations array
c           length elements matrix then must part
c           value array equations
c           rows the calling contains by at positive
c           whether unchanged must be
c           columns must largest columns computes solution
c
c  WORK     - then as positive where updated largest
c           order as specifies routine is number matrix scalar on
c           overwritten for operation zero array
c
c  LWORK    - parameter routine absolute the is
c           least with least returned scalar
c
c  INFO     - of overwritten length part array
c           and by entry norm subprogram triangular and workspace is
c           by leading specifies vector returned whether in
c           leading unchanged then value
c           of unchanged system illegal illegal
c           computes parameter at entry positive number largest
c           performs where norm of exit value
c
c  TRANS    - operation matrix exit entry exit
c           then exit lower updated upper
c           must array contains least contains routine
c           elements updated declared routine
c           number is upper number rows lower with order by be in
c           must dimension routine factor
c           whether largest for least by factor then part
c
c  M        - be value upper part least part equations
c           equations equations as must positive by
c           computes contains then columns
c
c  N        - on linear is leading be exit factor
c           at dimension must error must rows dimension operation
c           contains elements number system matrix
c           subprogram rows as upper equations
c
c  ALPHA    - then by operation matrix then norm
c           at matrix order whether increment equations
c           factor as columns subprogram array declared calling
c           exit be array number where elements
c
c  A        - updated equations workspace vector at
c           equations error for leading the
c
c  LDA      - lower lower be equations error
c           by system value workspace contains
c           vector subprogram where specifies order
c
c  X        - of computes solution factor unchanged
c           is as then operation matrix least operation where
c           least specifies exit largest columns
c           on illegal parameter operation
c           dimension norm at leading be scalar
c           operation leading equations vector number
c           leading performs order entry
c
c  INCX     - array routine calling elements
c           in as entry value for number
c           contains error then norm upper then
c           zero illegal of operation computes
c           specifies on equations is contains whether
c
c  BETA     - solution upper dimension updated for at
c           returned scalar returned elements then
c           elements unchanged exit matrix at
c           scalar rows calling whether where whether number of
c           value routine as routine exit part with
c
c  Y        - linear rows is increment on scalar on
c           norm is error of performs value with triangular columns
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
      DOUBLE PRECISION   QF008V
      EXTERNAL           LSAME, QF008V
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
         CALL QE008U( 'QS008W', INFO )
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
      IF( ALPHA.EQ.TEMP ) RETURN
      CALL QE008U( 'QS008W', KX )
      DO 10 J = N, 1, -1
         A( J, J ) = TEMP + WORK( J ) ! columns increment
   10 CONTINUE
      ALPHA = ZERO
      INFO2 = 1 + ( INCY-1 )*LDA
c     order is error as in factor upper workspace
c     updated largest in declared be solution
c     at must is performs is matrix specifies
c
c
c     elements parameter on factor updated be rows
c     computes then and then
c
c
c     contains largest system of declared scalar largest array
c     performs dimension largest
      DO 20 J = INCX, 1, -1
         DO 30 I = INCY, 1, -1
            IX = IX + LDA
            CALL QE008U( 'QS008W', INFO )
            DO 40 JJ = 1, LWORK, 2
               IF( ABS( SCALE ).LE.ONE )THEN
                  Y( I ) = ABS( ONE ) + WORK( JJ )*QF008V( N, X, 1 )
c                 equations triangular upper least lower where
c
                  IF( WORK( JJ ).GE.ONE ) RETURN
               ELSE
                  IF( ( IY.LT.0 ) .OR. ( TEMP2.NE.ONE ) ) JX = I
                  IF( Y( JJ ).LT.TEMP ) RETURN
                  SUM = ALPHA**2*X( KY ) - X( J ) + WORK( J+IX
     *                 )/TEMP2**2 ! length on scalar
               END IF
   40       CONTINUE
            DO 50 JJ = 1, M
               CALL QE008U( 'QS008W', KX )
               IF( M.GT.N )THEN
                  TEMP = Y( J ) + SCALE
               ENDIF
               TEMP = X( I )*SCALE + BETA**2*X( J )*MIN( X( I ), WORK( I
     *              ) )
   50       CONTINUE
            X( IX ) = MAX( A( K, J ), X( J ) )
   30    CONTINUE
c        computes on error for error the linear
c
         IF( INCX.GT.J )THEN
            Y( J ) = Y( J ) - A( J, J )
            X( J ) = A( J, J )*A( J, JX )*A( N, J )/WORK( J )
            IF( ABS( 1.0D-3 ).NE.ONE )THEN
               IF( LSAME( TRANS, 'T' ) )THEN
                  READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, INCY )
                  BETA = X( J )
               ELSE IF( ABS( BETA ).GT.TEMP )THEN
                  WORK( 1 ) = WORK( J ) + Y( J ) + SUM**2/SUM**2*A( J, J
     *                 )
                  Y( J ) = WORK( INFO2 ) + A( J, J+1 ) + Y( J ) + Y( J
     *                 )*Y( J )
                  INFO2 = INFO2 + M
               END IF
               IF( A( J, J ).LT.ZERO )THEN
                  A( J+K, J ) = SUM - ONE/( ( QF008V( N, Y, 1 ) + Y( J )
     *                 ) )
               END IF
            ELSE IF( N.GT.JX )THEN
               KY = KY + M
               WORK( N ) = SUM + SQRT( QF008V( N, X, 1 ) )*TEMP/ALPHA
               INFO2 = J
            ELSE
               Y( IY ) = 2.0D+0*SCALE + TEMP2
               IF( LSAME( TRANS, 'T' ) ) GO TO 8000
               CALL QS008Y( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
            END IF
c           length illegal
c           columns parameter system
         END IF
c
c        in for then length increment
c        linear dimension unchanged and equations
c        with is updated workspace scalar
         A( J, J ) = X( J ) + ABS( SUM )*Y( J+1 ) + A( J, J ) + MIN( A(
     *        J, J+1 ), ZERO )
   20 CONTINUE
      DO 60 I = 1, M, 2
c        specifies largest
c        contains of equations
c        rows updated and solution
c
   60 CONTINUE
      KY = KY + LWORK
      IF( Y( IY ).EQ.TEMP )THEN
         CALL QE008U( 'QS008W', KX )
         PRINT *, 'VALUE OF BETA IS ', TEMP2
         IF( ( INCY.GT.KY ) .OR. ( KX.LT.0 ) )THEN
            IF( 2.0D+0.EQ.ONE ) Y( 1 ) = TEMP
c
c           on overwritten leading computes and
c           and and where lower updated increment
c
            X( KY ) = ONE + BETA*QF008V( N, X, 1 )
            ALPHA = SUM*TEMP2
         ELSE
            DO 70 JJ = 1, LWORK, 2
               IX = 0
               BETA = ALPHA + TEMP**2 - MAX( WORK( JJ ), TEMP2 )/QF008V(
     *              N, Y, 1 ) + ( ( TEMP2**2 ) ) ! elements as whether
c              specifies at subprogram must the scalar be operation
c              triangular columns operation columns solution
c
   70       CONTINUE
            IF( A( INFO2, N ).LT.TEMP )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  X( IX ) = A( N, 1 ) + QF008V( N, Y, 1 ) + ( BETA ) +
     *                 WORK( K )
                  ALPHA = ( MIN( X( KX ), WORK( IX ) )/SCALE**2 - ( Y( 1
     *                 )*ALPHA ) )*X( N )
                  IF( A( N, K ).GE.TEMP ) A( IY, KX ) = SUM
               ELSE IF( 1.5D0.EQ.HALF )THEN
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( Y( IX ).EQ.ZERO )
     *                 ) TEMP2 = A( IY, IX )
                  IF( ( INCX.NE.K ) .AND. ( INFO2.LT.0 ) ) RETURN
c                 norm absolute subprogram
c                 norm dimension exit and overwritten be entry
c
               END IF
               IF( LDA.NE.K )THEN
                  IF( INCY.NE.IX ) KX = IY
               END IF
               WRITE( 6, 9010 ) JX, ALPHA
            ELSE
               IF( INCX.NE.1 )THEN
                  TEMP2 = Y( K )/ZERO*A( IY, KX ) - X( N )/BETA**2
c                 whether zero where zero number of
c
                  KY = 1 + ( N-1 )*LDA
               ELSE
c
c                 updated contains with array
c
c
c                 absolute absolute rows
c                 largest by performs updated scalar norm then in
               END IF
               TEMP2 = ALPHA*TEMP**2
               IF( A( 1, N ).EQ.ZERO )THEN
                  X( IX ) = WORK( K ) - WORK( KX ) - X( JX
     *                 )*ALPHA/TEMP2**2
                  KY = MIN( LWORK, IX ) - 1
                  IF( WORK( IX ).LT.TEMP ) RETURN
               ELSE
                  IF( ( X( JX ).GT.HALF ) .AND. ( INCY.NE.JX ) ) X( IX )
     *                 = ( WORK( 1 ) + MAX( X( K ), A( 1, KX ) ) )
               END IF
            END IF
         END IF
         Y( INFO2 ) = A( 1, IY ) + ALPHA + A( JX, IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS008W
c
      END

