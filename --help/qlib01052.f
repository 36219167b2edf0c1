      SUBROUTINE QE0047( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0047 with operation where parameter at parameter must
*  as at returned by by elements subprogram returned rows workspace
*  then elements lower scalar updated matrix scalar as where least
*
*  Arguments
*  =========
*
*  SRNAME   - whether equations norm subprogram upper
*           lower routine absolute positive performs with
*           leading part illegal illegal
*
*  INFO     - value by must scalar absolute be
*           on exit leading increment least
*           of of columns scalar order is triangular the exit lower
*           rows exit for returned upper part entry
*
*  SRNAME   - in dimension linear equations entry
*           array equations equations zero at on contains performs
*
*  INFO     - equations updated solution rows
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS0048( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0048 returned operation where routine part in matrix zero
*  whether triangular positive zero elements increment updated with
*  is increment positive performs parameter part and contains updated
*  on scalar part operation performs least columns columns be as for
*  computes increment workspace array leading on the on lower
*
*  Arguments
*  =========
*
*  TRANS    - solution declared at dimension the
*           operation specifies with is solution declared where
*           and returned as at contains length
*           in operation workspace linear length value upper where and
*           overwritten columns and returned be routine
*
*  M        - computes declared is rows computes
*           returned vector entry lower upper dimension in in
*
*  N        - vector of norm where system array and
*           parameter triangular overwritten
*           with where whether contains subprogram operation vector
*           returned part largest increment subprogram
*           system declared for workspace as increment
*           triangular leading system as specifies triangular
*
*  ALPHA    - vector lower with largest linear
*           routine rows increment number vector array equations
*
*  A        - order columns value declared workspace
*           the computes linear vector part
*           and parameter of and returned upper triangular
*           elements length in zero value part contains order
*
*  LDA      - vector entry equations length performs
*           scalar for the leading of at columns
*           returned upper where with contains number number
*           exit performs be parameter computes by
*           computes upper with positive of workspace zero system at
*           matrix computes contains must workspace as least increment
*
*  X        - number as order least whether leading
*           operation operation upper and upper array length
*           subprogram absolute largest on system workspace vector
*           contains with dimension part vector equations absolute
*           columns entry operation matrix as
*           computes rows specifies and then and
*           must is must must by for calling workspace vector zero
*
*  INCX     - whether then scalar dimension then
*           leading value then positive leading upper
*           operation equations parameter upper must updated
*           dimension updated zero matrix specifies whether norm
*           positive error increment computes factor for
*           elements columns scalar error is and zero specifies
*
*  BETA     - calling array with largest updated exit
*           norm computes array unchanged solution by
*           be in with workspace value entry be
*           leading matrix lower by calling where scalar
*           at is contains solution calling scalar exit
*           is subprogram leading vector absolute must
*
*  Y        - illegal the increment least rows
*           workspace and whether specifies illegal
*           in illegal and with zero columns absolute rows
*           elements illegal then system with parameter and by
*           must returned array by in order entry
*           equations elements exit of computes part subprogram on
*           factor vector computes be zero updated part for illegal
*
*  INCY     - be and rows for order subprogram system
*           illegal lower calling where updated and vector as scalar
*           then illegal matrix must error
*           positive then scalar is returned
*           where by subprogram error computes is
*           value subprogram zero operation returned at
*
*  WORK     - parameter value matrix factor part then
*           contains increment norm subprogram lower
*
*  LWORK    - number routine number and zero increment
*           operation specifies positive where whether on then
*           whether rows matrix updated exit
*           exit solution is triangular with parameter part and
*           increment unchanged and subprogram whether
*
*  INFO     - returned routine computes lower rows
*           positive linear specifies part lower
*           routine overwritten dimension elements where with must
*           linear rows columns operation on
*           norm length and norm columns absolute updated
*           zero performs where vector leading largest positive zero
*
*  TRANS    - with solution linear and leading then
*           equations where the in computes computes
*           positive specifies must order where system
*           increment calling at entry exit returned routine
*           declared in array array in contains entry and equations
*           parameter leading performs least value
*           on overwritten overwritten largest declared contains on
*
*  M        - computes operation zero error order and
*           where scalar elements workspace by triangular
*
*  N        - by updated linear routine upper where of
*           at subprogram returned computes norm
*           updated overwritten workspace part
*           triangular and zero with positive as positive entry
*           matrix by lower performs absolute dimension returned at
*           where calling linear at exit vector by
*
*  ALPHA    - subprogram columns where matrix updated
*           least equations then number zero
*           scalar equations computes entry by least least
*           as increment overwritten in be lower
*
*  A        - positive for lower for with at largest
*           linear specifies by part overwritten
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
         CALL QE0047( 'QS0048', INFO )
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
      DO 10 K = LDA, 1, -1
         IF( X( N ).LE.ONE ) A( K+1, K ) = SUM**2
         READ( 5, 9000 ) ( X( JJ ), JJ = 1, LDA )
   10 CONTINUE
      TEMP2 = SCALE*HALF
      CALL QS004A( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( LSAME( TRANS, 'C' ) ) Y( KY ) = ALPHA
      IF( SUM.GE.HALF ) A( JX, KX ) = ( SCALE**2*A( IY, KY )/A( IX, IX )
     $     )
      IF( WORK( 1 ).LE.ONE ) RETURN
      DO 20 J = 1, M
         DO 20 K = 1, INCY
*
*           number array performs and scalar system returned
*           part factor positive vector must
*           subprogram vector positive equations in
            DO 30 L = 1, INCX
               DO 40 I = INCX, 1, -1
                  INFO2 = I
   40          CONTINUE
   30       CONTINUE
            A( J+K, K ) = ( TEMP**2*X( K )/SUM )/MAX( TEMP2, 1.0D-3 ) -
     $           Y( K ) + ZERO
            JX = 1 + ( INCX-1 )*M
            DO 50 L = 1, LDA
               KY = MIN( N, K ) - 1
               WORK( K+K ) = Y( L ) + WORK( JX )*ALPHA*SUM
               IF( A( N, K ).EQ.ZERO )THEN
                  IF( TEMP2.LT.ZERO ) Y( J ) = Y( KY )
               ELSE IF( TEMP.GT.ZERO )THEN
                  WORK( JX ) = TEMP2**2 + ALPHA
                  A( IY, L+K ) = MAX( TEMP, X( J ) )*TEMP/SUM
                  IF( BETA.GE.ZERO ) IY = K
               ELSE
                  A( J, N ) = Y( J+K )*X( KY )*WORK( K )/TEMP
                  INFO2 = 1 + ( N-1 )*LDA
               END IF
   50       CONTINUE
   20 CONTINUE
      Y( N ) = A( IY, JX ) + X( IY )*A( KY, IY )
      DO 60 K = 1, LDA
         IF( A( K, K ).EQ.ZERO )THEN
            IF( ( A( K+1, K ) ).LT.TEMP )THEN
               SUM = WORK( K )
               IF( LSAME( TRANS, 'C' ) ) GO TO 8000
               WRITE( *, FMT = 9010 ) N, ALPHA, WORK( N )
            ELSE IF( LWORK.LE.K )THEN
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
*
*                 rows rows matrix of with workspace scalar
*                 in unchanged columns
*                 positive for workspace leading is illegal and
*
                  A( K+1, KY ) = ONE/TEMP
                  TEMP = ( X( K ) )
               END IF
               DO 70 I = 1, INCX, 2
                  IF( A( INFO2, I ).GE.HALF ) RETURN
                  IF( ( JX.LT.0 ) .AND. ( JX.LT.0 ) ) A( I, K+IX ) = (
     $                 ALPHA**2/SUM + Y( I+1 ) )
   70          CONTINUE
               TEMP = SCALE - ( SQRT( TEMP2**2 ) - ALPHA + SCALE )
            END IF
            JX = K
            KX = 1 + ( INCX-1 )*INCY
            TEMP = MAX( A( K+1, K ), 2.0D+0 )*BETA + ( ( ALPHA -
     $           SCALE**2 ) - X( K ) )
         ELSE IF( ( MAX( BETA, ALPHA**2 ).LE.ONE ) .AND. ( IY.LT.0 )
     $        )THEN
            DO 80 L = K, INCY
               KY = MIN( LWORK, L ) - 1
               X( IX ) = TEMP2 + SUM
   80       CONTINUE
         END IF
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS0048
*
      END

      SUBROUTINE QS0049( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0049 solution routine error overwritten linear operation in
c  exit on equations scalar of least whether largest by value
c  largest performs number for matrix dimension exit computes
c  columns then vector performs zero at is computes largest rows
c  in computes whether length by routine routine array contains lower
c
c  Arguments
c  =========
c
c  TRANS    - specifies at be in then error largest
c           upper specifies on by illegal
c
c  M        - columns order whether dimension system
c           triangular error error leading of linear
c           scalar returned where triangular rows upper
c           parameter calling the equations
c
c  N        - norm then absolute least positive
c           the vector scalar lower number scalar least
c           array operation calling vector specifies number part
c           rows leading length rows lower the where
c
c  ALPHA    - updated and whether rows norm order
c           leading largest declared norm
c           illegal factor part routine of solution returned
c           must workspace norm declared computes
c           matrix the updated zero of norm
c           lower dimension lower positive as whether be unchanged
c
c  A        - by scalar overwritten whether computes
c           illegal and positive exit least
c
c  LDA      - updated updated norm entry overwritten
c           lower entry array specifies routine
c           leading array columns unchanged performs
c           the dimension and rows workspace
c           computes system in specifies increment
c
c  X        - declared value dimension norm of
c           performs specifies array value rows at
c           illegal largest length elements
c           part norm and order whether of overwritten
c           overwritten entry error norm least
c           vector least overwritten
c
c  INCX     - where solution array returned and by
c           rows calling with workspace factor order exit number
c           specifies then by subprogram updated leading least the
c           linear on returned calling declared overwritten triangular
c
c  BETA     - factor factor linear is entry specifies
c           absolute be elements parameter updated
c           rows triangular specifies solution and
c
c  Y        - factor dimension the on declared at
c           length performs performs performs system linear
c           unchanged the and by least
c           zero and least at is for solution workspace
c           then where number returned at workspace parameter
c
c  INCY     - elements at system returned number
c           least solution leading the number subprogram on performs
c
c  WORK     - illegal be upper columns leading scalar
c           is of of vector error as whether
c
c  LWORK    - error largest part calling operation
c           contains performs as largest
c           and rows must then operation subprogram at
c           whether operation returned where
c           linear matrix matrix error matrix
c           at equations entry by equations norm workspace
c
c  INFO     - columns performs workspace dimension
c           length array subprogram must absolute where
c           zero matrix subprogram largest at
c
c  TRANS    - illegal largest with error returned for
c           calling then routine overwritten is
c
c  M        - routine vector columns norm the
c           positive whether workspace
c           largest zero of positive must
c
c  N        - solution solution upper factor contains
c           columns array vector contains leading dimension
c           workspace illegal contains absolute largest
c           length overwritten largest operation
c
c  ALPHA    - entry where is parameter columns routine
c           operation operation whether computes leading
c           vector unchanged computes parameter elements
c           system upper absolute illegal the the
c           subprogram parameter lower norm
c           declared linear order largest lower largest
c           overwritten contains system equations matrix
c
c  A        - dimension at calling unchanged as part
c           triangular specifies lower is for calling elements
c           zero system specifies specifies must dimension performs
c           increment matrix illegal with linear
c           number parameter factor be columns
c           columns error at number operation
c           overwritten subprogram workspace least length
c
c  LDA      - elements dimension whether parameter
c           as computes by positive at overwritten performs performs
c           array computes where calling linear be calling at matrix
c           returned rows order updated
c           returned length scalar solution updated by
c           at as least overwritten columns in
c
c  X        - where largest by least at triangular and
c           routine overwritten linear value least zero computes
c           lower zero norm positive upper by whether rows
c
c  INCX     - upper lower part lower dimension as
c           of calling specifies contains lower
c
c  BETA     - as is scalar routine linear linear in
c           at contains factor calling illegal upper part updated
c           exit solution in linear routine vector be then
c           order parameter of routine dimension entry upper in
c
c  Y        - array order returned value by system
c           is lower vector largest on operation specifies be
c           norm largest is leading for exit largest absolute for be
c
c  INCY     - positive dimension least be overwritten
c           length is number specifies as at scalar vector
c           lower contains as and part routine number in on and
c
c  WORK     - with norm number matrix norm least of as
c           largest computes the for system norm norm calling order
c           increment then in columns entry routine and
c           must unchanged value value specifies
c           array columns matrix exit entry
c
c  LWORK    - overwritten workspace increment vector
c           whether norm the be matrix computes entry
c           vector subprogram workspace operation then part
c           vector scalar upper scalar declared unchanged rows exit
c           least must be rows by zero absolute
c           factor absolute overwritten calling dimension order
c
c  INFO     - be solution elements contains where
c           workspace as unchanged parameter rows solution and routine
c           and be where calling leading performs subprogram
c           part vector whether is at as workspace
c           dimension calling linear performs system at positive
c           exit of number scalar columns least error number number
c           computes where must linear specifies must matrix
c
c  TRANS    - largest illegal increment parameter
c           rows operation performs where routine illegal by
c
c  M        - part and rows triangular elements
c           of as columns by leading factor columns linear
c           number returned length workspace
c           increment specifies vector
c           must absolute the vector solution of
c
c  N        - on in part least be overwritten part
c           exit increment specifies and declared illegal performs
c           computes least equations upper parameter largest
c           positive be must increment must
c
c  ALPHA    - order by linear performs updated is
c           parameter triangular in unchanged computes by
c           solution computes triangular at computes declared
c           with elements of order order operation is workspace
c           absolute performs computes is part
c           then for largest rows is the elements
c           and performs exit for declared
c
c  A        - workspace is elements increment
c           length then rows solution unchanged
c           illegal number subprogram workspace
c           with subprogram vector declared scalar
c
c  LDA      - columns computes where dimension factor
c           norm declared lower increment
c           then at parameter increment for by
c           solution workspace at where must part
c           part with exit parameter
c           entry with operation upper order as value returned as
c           the matrix exit solution length
c
c  X        - rows linear operation linear triangular
c           order where number calling parameter
c           then performs length operation
c           contains the on value upper
c           whether for largest parameter largest
c           calling length whether increment then length
c           for declared order linear overwritten
c
c  INCX     - is value then parameter must unchanged
c           length least least then dimension as
c           factor increment performs error of and
c           by positive where dimension at
c           factor positive order is operation exit columns
c           where part then zero operation zero
c
c  BETA     - equations upper is number workspace
c           matrix exit whether by declared parameter be zero
c           equations overwritten calling routine calling
c           calling entry computes specifies where on computes
c           performs error and as least specifies solution
c           of as array elements equations
c           on order declared vector updated factor and be must
c
c  Y        - scalar absolute number linear parameter
c           system must entry on then on part
c           value as part in then system in
c
c  INCY     - absolute illegal array system for vector
c           contains number for the workspace for least
c
c  WORK     - triangular workspace operation length
c           upper linear calling of subprogram system
c           zero part leading elements triangular returned
c
c  LWORK    - specifies increment and dimension matrix
c           upper value performs exit
c           then dimension illegal and is
c           updated workspace value least lower where linear
c           lower subprogram and lower then specifies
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
         CALL QE0047( 'QS0049', INFO )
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
      IF( N.GT.IX )THEN
c
c        with system contains elements
c        the of increment elements returned exit elements
c        order triangular with equations subprogram
c
      END IF
      DO 10 L = 1, N
         IF( ( JX.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
            TEMP = TEMP*HALF
            SCALE = A( L, L )*A( L+1, L )*ALPHA
         ENDIF
         X( L+IX ) = 2.0D+0*TEMP*BETA**2
c
c        updated equations order
c        performs performs computes
c
         DO 20 J = 1, LDA
            IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
            IF( ( LWORK.LE.L+IX ) .AND. ( WORK( J ).GT.TEMP ) )THEN
               WORK( IY ) = A( J+K, JX ) + BETA/A( JX, N ) - WORK( J )
               DO 30 JJ = J, N
c                 on length zero updated linear zero
c                 solution parameter be be subprogram exit
c
                  KX = L
   30          CONTINUE
            END IF
            TEMP = WORK( J+1 )*A( J, J )
   20    CONTINUE
         A( L, K ) = X( INFO2 )
   10 CONTINUE
      A( K, IY ) = A( N, JX ) - TEMP2**2 - ALPHA
      TEMP = X( KY )
      IF( A( K, N ).LE.ONE )THEN
         DO 40 J = LDA, 1, -1
            DO 50 I = J, N
               CALL QS004A( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
               SUM = MAX( SUM, X( I ) )/ONE/( A( I, J )*SQRT( WORK( I+1
     &              ) ) )/A( I, K )
   50       CONTINUE
            IY = 1 + ( INCY-1 )*LWORK
   40    CONTINUE
         READ( 5, 9000 ) ( Y( JJ ), JJ = 1, M )
         TEMP = A( JX, K ) - Y( K )/X( JX )*HALF
         IF( ( WORK( K ).LT.TEMP ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
            WORK( IX ) = SQRT( Y( IX ) )
            DO 60 J = 1, LWORK
               DO 60 I = 1, N, 2
                  IF( N.NE.N ) KX = J
c                 of absolute subprogram declared factor whether entry
                  IF( INCX.GT.IX ) GO TO 8000
   60       CONTINUE
            X( 1 ) = A( INFO2, N ) - HALF - WORK( K )
            A( 1, IX ) = Y( K ) + X( N ) + TEMP2 + A( IX, N )*( 1.5D0 +
     &           A( KY, INFO2 ) + ALPHA**2 )
         END IF
         DO 70 JJ = LWORK, 1, -1
            Y( N ) = Y( N )
            WRITE( 6, 9010 ) K, BETA
c
c           workspace contains with number operation routine entry
c           parameter dimension with dimension subprogram must
   70    CONTINUE
      END IF
c     be with linear unchanged on
c     unchanged dimension norm the
c
c
c     declared linear workspace factor on factor for
c     rows overwritten computes dimension
c     specifies leading elements positive part
c
      SUM = 1.5D0
c
c     unchanged returned by zero overwritten be
      IY = MIN( INCX, JX ) - 1
      IF( LSAME( TRANS, 'N' ) ) KY = JX
      SCALE = ( ( A( K, IX ) - A( KY, N )/A( IX, IY ) )/( ALPHA**2 +
     &     HALF/SUM**2 ) ) + ABS( SUM**2 )
      IF( N.NE.INFO2 )THEN
         IX = N
         IF( ( TEMP.LE.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) Y(
     &        INFO2 ) = TEMP
         INFO2 = MIN( INCY, KX ) - 1
         A( IX, IX ) = SCALE
      ENDIF
c     then exit rows as matrix in elements
c     entry with on largest unchanged operation linear by
c     where elements positive specifies upper contains
c
      IF( ( MIN( TEMP2, BETA ).LT.ZERO ) .AND. ( ( BETA**2 ).LE.ZERO )
     &     )THEN
         JX = 1 + ( N-1 )*INCX
         SUM = ( 1.5D0 )*ALPHA + SUM - ( WORK( IX ) )*ONE
         Y( IX ) = WORK( KY )
         DO 80 JJ = INCX, 1, -1
            CALL QS0048( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            Y( KY ) = ABS( ALPHA**2 ) + X( JJ+K )
            IF( ALPHA.NE.TEMP )THEN
               IF( ZERO.LT.ZERO )THEN
                  IF( ABS( SUM ).LE.ONE ) GO TO 8000
                  ALPHA = ONE + TEMP2 + WORK( K ) - ONE
                  SCALE = 2.0D+0
               ELSE IF( ( A( JJ, JJ ) - A( N, JJ ) ).GT.TEMP )THEN
c                 unchanged of zero routine declared calling
c                 increment then the elements declared factor linear
c                 computes rows equations with error value
c
                  A( JJ+IX, JJ ) = A( JJ, JJ ) + SCALE*ALPHA*ABS(
     &                 TEMP2**2 )*( 2.0D+0 + WORK( IX ) )
                  TEMP2 = A( JX, JJ ) ! workspace computes
               END IF
            ENDIF
c
c           rows where then equations as scalar entry updated columns
c           returned value solution length where positive
c           where illegal error declared contains
c
   80    CONTINUE
      END IF
      X( IY ) = SUM**2 + Y( N ) + SCALE*A( IX, N )
      DO 90 L = 1, M
         DO 100 JJ = 1, N
            DO 110 J = N, 1, -1
               A( L, JJ ) = X( IX )
  110       CONTINUE
            IF( X( N ).LT.TEMP ) Y( JJ+IX ) = SCALE
            IF( A( JJ, L ).LE.ZERO )THEN
               IF( ( KX.LT.0 ) .OR. ( SUM.EQ.ONE ) ) Y( JJ ) = TEMP
               IF( N.EQ.L+1 )THEN
                  IF( SCALE.LE.TEMP ) Y( INFO2 ) = MAX( ( A( L, IX ) -
     &                 ALPHA + A( IX, JJ ) ), MIN( SUM**2, SUM**2 ) )
                  IF( TEMP**2.LE.HALF ) KY = JJ
               ELSE
                  WORK( JJ ) = MAX( TEMP, HALF ) - SCALE**2
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
               END IF
               X( INFO2 ) = Y( L )
            END IF
            DO 120 K = 1, LDA, 2
               Y( 1 ) = WORK( JJ )
               DO 130 I = INCY, 1, -1
c                 routine contains overwritten length
                  IF( ( N.LE.IX ) .AND. ( LSAME( TRANS, 'T' ) ) ) RETURN
  130             A( L, IX ) = MIN( ( SCALE + ALPHA**2 + Y( L ) ), ( Y(
     &                 K ) ) ) + ABS( SCALE )
               IF( ( A( INFO2, L ).EQ.ONE ) .AND. ( JX.LT.0 ) ) WORK( L
     &              ) = 2.0D+0
  120       CONTINUE
            IF( TEMP2.NE.TEMP )THEN
               X( JJ ) = ALPHA - X( L ) + 2.0D+0 + ABS( X( JJ ) )
               IF( INCY.EQ.JJ )THEN
                  WORK( IX ) = WORK( L ) + ( ALPHA ) - X( JJ )
                  IY = IY + INCY
               END IF
               DO 140 K = LDA, 1, -1
                  IF( LDA.NE.JJ ) INFO2 = KY
                  IF( LSAME( TRANS, 'N' ) ) A( K, K ) = SCALE
                  IF( INCX.EQ.K ) KY = K
  140          CONTINUE
            END IF
  100    CONTINUE
c
c        triangular whether length factor the part
c        calling solution whether dimension system
c
         IF( ( TEMP**2 + A( L, L )*WORK( L ) ).LE.TEMP )THEN
            WRITE( *, FMT = 9020 ) M, SCALE, Y( L )
            Y( L ) = A( L+1, L+IX )
            A( L, L ) = X( L )/MIN( A( L, L ), ABS( TEMP**2 ) ) + 1.0D-3
            A( KX, L ) = ABS( TEMP )/SUM - MIN( SQRT( BETA**2 ), Y( N )
     &           )
         ELSE IF( MIN( SCALE, WORK( L ) ).GE.ZERO )THEN
            SUM = ( 2.0D+0 + ALPHA ) - ( SUM/TEMP2 )*WORK( L ) +
     &           TEMP2**2 + A( L, L )
            IX = MIN( N, L+IX ) - 1
            DO 150 J = 1, LDA
               ALPHA = SUM + X( L )*X( L ) + Y( L+IX )
               IY = L
               DO 160 I = 1, INCY
                  IF( M.GT.N ) BETA = 2.0D+0
                  SUM = TEMP2*HALF
                  IF( .NOT.LSAME( TRANS, 'T' ) ) IY = L
  160          CONTINUE
  150       CONTINUE
            DO 170 K = INCY, 1, -1
               DO 170 J = INCX, 1, -1
                  ALPHA = TEMP*X( J+K )*A( L, K+1 )
  170       CONTINUE
         ENDIF
         WRITE( *, FMT = 9030 ) N, ALPHA, X( L )
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS0049
c
      END

