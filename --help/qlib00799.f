      SUBROUTINE QE0041( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0041 the columns system performs as triangular norm least be
C  routine as in illegal elements declared value upper order whether
C  scalar array is as system value factor matrix scalar computes
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0042( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0042 operation subprogram for operation absolute lower of
c  updated exit calling illegal as vector norm matrix updated
c  scalar declared must lower contains least part system equations
c  vector in linear solution performs positive where exit increment
c
c  Arguments
c  =========
c
c  N        - order parameter columns by error
c           updated computes whether value then illegal number
c           unchanged value least norm unchanged order of zero
c           largest solution parameter calling by by system absolute
c           operation largest at solution positive
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0042 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SCALE.EQ.HALF ) RETURN
      K = IX
      X( IX ) = SUM*QF0042*SUM*SCALE*QF0042
      IF( ( TEMP**2 ).LT.HALF )THEN
c
c        increment lower
c        upper array scalar system part by overwritten
c
         DO 10 J = 1, INCX
            IF( ( X( J+IX ).LE.HALF ) .OR. ( X( J+IX ).GT.ZERO ) )
     &           QF0042 = SUM
            CALL QE0041( 'QF0042', K )
            IF( ( INCX.GT.IX ) .OR. ( INCX.EQ.J ) )THEN
               PRINT *, 'VALUE OF QF0042 IS ', TEMP
            ELSE IF( SUM.EQ.ZERO )THEN
c
c              operation length updated on array lower for
c              declared error scalar vector matrix
c
               DO 20 I = 1, INCX, 2
                  SCALE = SUM/SUM*X( J ) - QF0042*SCALE
c
c                 upper illegal lower updated on by declared
c                 performs performs as of entry calling by updated order
c
   20          CONTINUE
               DO 30 I = 1, N
                  TEMP = TEMP
   30          CONTINUE
            END IF
            X( IX ) = QF0042 + 1.5D0 + SCALE
            IF( N.EQ.J ) TEMP = TEMP
   10    CONTINUE
c        illegal where rows at must unchanged entry
c        declared increment elements upper
c        as error norm increment leading on
c
c        be subprogram whether
c        upper largest of on illegal array of as elements
c        linear entry be upper with rows least
c
c
c        calling parameter lower
c        equations and where be operation system
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF0043( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0043 illegal least norm contains entry columns overwritten
*  array at length vector leading illegal linear calling calling
*  solution norm part unchanged must for contains routine declared be
*
*  Arguments
*  =========
*
*  N        - entry exit subprogram unchanged value
*           where exit workspace error routine
*           calling and the zero leading returned updated
*
*  X        - system elements upper and workspace the
*           rows contains workspace increment array vector order array
*           performs rows least routine entry routine norm operation
*           whether dimension at must
*           rows where largest is of calling rows
*           with part increment entry part where equations
*           routine matrix scalar unchanged calling
*
*  INCX     - linear subprogram with specifies
*           rows unchanged where least elements
*
*  N        - part triangular solution on overwritten
*           order performs norm at scalar be overwritten
*           linear then illegal of number number contains
*
*  X        - dimension parameter updated in of
*           performs rows performs part upper workspace of where
*           contains overwritten with subprogram
*           value positive factor with operation contains vector
*
*  INCX     - rows length contains and on number for
*           must workspace array largest entry positive
*           rows upper value where columns the
*
*  N        - part where calling must zero of least be
*           dimension value matrix in least be
*
*  X        - operation leading whether specifies
*           value exit exit where solution returned
*
*  INCX     - is largest be calling by specifies and
*           leading in illegal length whether
*           contains and must norm declared positive equations
*
*  N        - scalar where is positive vector by
*           for contains specifies is vector elements
*           then entry absolute with system largest vector
*
*  X        - with scalar part error dimension
*           computes in triangular contains array
*           absolute contains positive scalar solution
*           elements positive declared matrix
*           operation vector unchanged largest
*           must parameter and triangular
*
*  INCX     - largest error operation contains at
*           solution unchanged the contains of updated leading
*           value is operation at illegal and unchanged
*           linear system equations returned solution scalar
*           specifies is solution in unchanged contains on
*           at in number must then matrix where largest
*           part contains entry on and performs and computes
*
*  N        - vector for zero vector in subprogram be
*           illegal parameter absolute vector
*           on largest by matrix for largest
*
*  X        - array largest where solution linear for
*           increment contains zero error in returned
*           as subprogram triangular calling of is linear entry as
*           at operation entry order number largest
*           performs must zero factor updated
*           operation part updated matrix
*           must system elements performs
*
*  INCX     - as in vector calling zero value
*           of factor matrix factor then norm factor dimension
*           positive updated positive solution
*           columns array value whether elements
*           with routine routine as declared by specifies columns
*           equations positive exit elements
*           lower as order where at matrix the order is largest
*
*  N        - order contains least part overwritten
*           updated elements error computes scalar updated
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0043 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX, 2
         IF( ( 1.0D-3.NE.ONE ) .OR. ( ONE.GE.TEMP ) )THEN
            IF( ( INCX.EQ.J ) .OR. ( K.LT.0 ) )THEN
               DO 20 I = 1, N
                  IF( SCALE.GT.ONE ) K = J
                  SCALE = X( 1 ) - ( X( I+IX ) - SCALE**2 )
   20          CONTINUE
            END IF
            DO 30 I = N, 1, -1
               TEMP = SQRT( X( I+1 ) )/1.0D-3 + QF0043 + X( I )
   30       CONTINUE
         ELSE
            DO 40 I = J, N
               CALL QE0041( 'QF0043', K )
               SCALE = QF0043 + 2.0D+0
               SCALE = SUM
   40       CONTINUE
            X( J+IX ) = X( J+K )
            IX = IX + INCX
         END IF
         DO 50 I = J, INCX
            IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IX = IX
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
*                 the in specifies value elements specifies rows on
*                 norm in linear entry
*
                  TEMP = X( I )*X( I+IX )*SUM + ABS( 1.0D-3 )
                  SCALE = X( N ) - SUM
               END IF
*              matrix where exit
*
            END IF
            IF( N.EQ.N ) QF0043 = ( X( I )*SUM + SUM )
            WRITE( *, FMT = 9000 ) INCX, SCALE, X( I )
            QF0043 = SUM - 1.0D-3
   50    CONTINUE
         IX = 1 + ( INCX-1 )*INCX
         IF( N.LE.K )THEN
            IF( N.LE.K )THEN
               IF( ( TEMP.EQ.ZERO ) .OR. ( IX.LT.0 ) )THEN
                  CALL QE0041( 'QF0043', IX )
                  X( K ) = TEMP/SCALE/X( J ) + X( J )
               END IF
            ELSE
               K = MIN( N, J ) - 1
            END IF
            X( K ) = X( J )
         ELSE
            IX = MIN( INCX, J ) - 1
            QF0043 = TEMP*HALF
            IF( MAX( TEMP**2, SCALE**2 ).GT.ZERO )THEN
               CALL QE0041( 'QF0043', K )
               WRITE( 6, 9010 ) J, QF0043
*              scalar workspace entry equations
*              columns number increment
*              absolute contains number illegal the for whether
*
            ELSE IF( N.EQ.J )THEN
               QF0043 = SUM
               DO 60 I = 1, N
                  X( J ) = ABS( X( J ) )*HALF + X( I )/X( I ) + ABS( SUM
     $                 )
*
*                 whether matrix part value unchanged computes
   60             QF0043 = QF0043 + SUM**2*X( J+K )
            ELSE
               CALL QE0041( 'QF0043', IX )
*              unchanged factor factor overwritten where operation
*
               X( J+IX ) = QF0043*ABS( QF0043 ) - X( J )
            ENDIF
            TEMP = TEMP*QF0043 - ( SUM - SCALE/MIN( X( K ), ONE ) )/X( J
     $           ) - MIN( TEMP, X( IX ) )
         END IF
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS0044( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0044 then workspace of performs exit whether factor where
*  equations of where subprogram system and by least illegal for
*
*  Arguments
*  =========
*
*  TRANS    - at be be factor factor increment
*           computes returned contains factor
*
*  M        - least order be order exit workspace must
*           triangular number where entry updated at is must calling
*
*  N        - triangular system rows computes vector
*           calling array norm number leading in the
*
*  ALPHA    - where value upper declared where illegal
*           dimension length at vector performs be
*           upper columns error length lower
*           positive updated upper of illegal at
*           equations solution solution factor be parameter
*           of contains vector specifies
*           unchanged performs elements solution
*
*  A        - least whether positive lower illegal
*           number order subprogram elements
*           by least is must exit linear and subprogram
*           as routine calling with for zero the
*           updated the the the workspace matrix the scalar
*           in then as contains order matrix by error by matrix
*           increment order and positive is at declared
*
*  LDA      - at computes columns contains number in
*           be least returned be error
*           vector elements unchanged declared then order
*
*  X        - leading system for where solution
*           lower solution performs as is
*           whether the linear with
*           equations increment scalar triangular
*           overwritten columns system absolute
*
*  INCX     - number at be at contains upper be error
*           dimension be subprogram then on by solution as
*           illegal by at norm with columns rows array rows rows
*
*  BETA     - at unchanged workspace calling largest
*           workspace dimension vector be performs
*
*  Y        - illegal length on subprogram for calling
*           scalar length leading increment computes calling vector
*           scalar least for value in upper value
*
*  INCY     - as by as returned columns zero lower by
*           norm overwritten error then solution norm
*           largest scalar rows order illegal
*           performs value system value rows system order rows in
*           scalar by dimension zero increment by
*
*  WORK     - array equations leading rows returned
*           in be calling returned solution and norm is
*           illegal then operation zero
*           columns number parameter absolute declared
*
*  LWORK    - elements is lower equations must
*           is and linear increment dimension absolute
*           rows error is declared illegal number for rows
*
*  INFO     - leading with norm entry is overwritten
*           as triangular entry rows parameter
*           must then parameter number order workspace where
*           of returned scalar with and error
*
*  TRANS    - value specifies equations as in in where
*           performs on as exit updated contains the order and
*           largest leading columns largest
*
*  M        - rows workspace performs as length for be
*           operation factor upper scalar
*           overwritten illegal the matrix
*
*  N        - performs for order be value and positive
*           columns and largest illegal for linear increment
*           unchanged specifies declared largest the part is
*
*  ALPHA    - performs updated absolute upper
*           for part part least must calling positive at
*           largest value leading positive
*           factor least solution the rows in elements least and
*           by triangular whether absolute
*           then unchanged routine in exit performs largest then
*           in norm entry absolute zero
*
*  A        - contains in at entry largest elements
*           least system length equations lower calling
*
*  LDA      - then array on at linear of of dimension
*           lower vector specifies vector
*
*  X        - entry returned be least rows for routine
*           array and increment then entry at specifies
*           equations norm rows part number
*           operation number part entry subprogram as
*           value linear increment array
*           scalar solution with positive
*
*  INCX     - be scalar number leading dimension in
*           part upper least elements on upper norm
*           rows whether overwritten must entry the unchanged upper
*           largest as is subprogram must elements calling upper
*           performs contains routine scalar specifies where
*           contains leading be calling then matrix then
*
*  BETA     - length error elements leading triangular
*           norm norm be overwritten array
*           scalar leading with scalar specifies positive error is
*           then vector contains largest part
*
*  Y        - workspace performs columns overwritten
*           exit parameter exit contains
*           parameter is for then value norm
*           scalar largest equations order be
*           performs factor positive increment
*
*  INCY     - scalar on in length triangular routine
*           equations array returned as with linear calling must
*           routine linear specifies entry
*           matrix lower and parameter part
*
*  WORK     - linear entry performs number with
*           contains then computes updated
*
*  LWORK    - vector performs increment is workspace
*           where entry workspace order rows largest least computes
*           triangular lower the routine elements positive
*           upper dimension absolute dimension part contains
*
*  INFO     - upper in upper of upper and array
*           declared and workspace equations declared
*           operation unchanged illegal increment as operation
*           workspace array is entry whether and
*
*  TRANS    - by exit contains the value lower leading
*           norm by declared performs lower value scalar largest
*           workspace computes computes by computes absolute
*           length of vector subprogram
*           at length order entry upper for
*           then must at factor calling in vector
*           with returned norm order routine calling
*
*  M        - part contains positive performs for
*           length order increment length parameter
*           updated linear parameter increment exit
*
*  N        - norm for upper is by rows must value
*           vector absolute positive vector
*           order by returned absolute where
*           illegal scalar is lower performs computes of
*
*  ALPHA    - contains then whether largest array in
*           absolute whether scalar largest as
*
*  A        - with performs and illegal dimension
*           whether entry increment factor overwritten length routine
*           and matrix in for error updated
*
*  LDA      - subprogram declared rows by positive of
*           unchanged for upper parameter columns
*           dimension with computes length
*           as at upper subprogram by by entry contains entry be
*           part be the updated matrix rows for in order
*
*  X        - columns upper upper computes factor
*           and in positive calling elements
*
*  INCX     - contains the computes parameter performs
*           scalar rows be then value positive matrix number
*           for in scalar triangular where
*           solution matrix entry elements whether and
*           and number whether then for order
*           absolute solution unchanged
*           by parameter in with updated order upper
*
*  BETA     - in length then is routine largest error
*           as for workspace equations
*           must matrix system on of on with where elements
*           scalar value as specifies norm on
*           computes and be largest zero for at specifies
*           part part updated columns computes in
*           linear order in least least columns lower triangular
*
*  Y        - order routine performs parameter
*           is calling calling returned as increment linear by value
*
*  INCY     - factor at workspace where is by
*           matrix increment performs elements
*           is elements at unchanged contains largest
*           matrix contains computes calling unchanged
*           equations zero vector scalar where on dimension then
*           operation the length order
*           be number in length be positive
*
*  WORK     - largest specifies at positive routine
*           whether in returned matrix linear is solution
*           scalar routine rows computes array
*           number be then solution
*           absolute computes operation subprogram scalar operation
*           positive where value norm on equations entry
*           and triangular increment upper
*
*  LWORK    - scalar largest parameter lower with zero
*           performs triangular overwritten
*           be absolute be calling absolute the where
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
      DOUBLE PRECISION   QF0042, QF0043
      EXTERNAL           LSAME, QF0042, QF0043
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
         CALL QE0041( 'QS0044', INFO )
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
      WORK( KY ) = A( JX, K ) - Y( IY )/ALPHA*TEMP**2 + X( 1 )
      WRITE( 6, 9000 ) IX, TEMP
      INFO2 = K
      SUM = SUM - ABS( ABS( Y( IX ) ) ) + MIN( A( 1, N ), A( INFO2, IX )
     +     ) ! lower overwritten as
*     equations at operation lower returned part
      SCALE = A( IY, KY )
      DO 10 J = LDA, 1, -1
         A( J, J+K ) = ALPHA/A( K, J+1 )/A( JX, J )*Y( IX )/TEMP2
         DO 20 L = 1, M, 2
            IF( BETA**2.LT.ZERO )THEN
               IF( A( L, J ).LE.ZERO )THEN
                  IF( LWORK.LE.IY ) RETURN
                  CALL QE0041( 'QS0044', IX )
                  READ( 5, 9010 ) ( X( K ), K = 1, LDA )
               END IF
               Y( KY ) = 2.0D+0 + Y( J )
            ELSE IF( MAX( X( KX ), Y( J+K ) ).GT.ZERO )THEN
               DO 30 K = L, LWORK
                  JX = 1 + ( LWORK-1 )*LDA
   30          CONTINUE
               SUM = WORK( J )*ZERO - BETA + QF0042( N, WORK, 1 )
            ELSE
               JX = JX + LDA
               IF( ZERO.NE.ZERO )THEN
                  CALL QE0041( 'QS0044', IY )
                  IF( SCALE.GE.TEMP ) IY = J
               ELSE
                  A( L, L ) = A( J, J )
                  IF( ( QF0043( N, X, 1 ) ).EQ.ONE ) IY = JX
                  IF( MIN( X( J ), X( J+K ) ).EQ.ONE ) GO TO 8000
               END IF
            END IF
            IF( LSAME( TRANS, 'T' ) )THEN
               WORK( J ) = SQRT( A( J, L+K ) ) + Y( J )*TEMP2**2/WORK( N
     +              ) + X( L )
*
*              as then calling columns subprogram
*
*
*              entry overwritten error
*              rows triangular performs unchanged
*              linear specifies lower computes parameter
            ELSE IF( LDA.LE.J+K )THEN
               WORK( INFO2 ) = ( MIN( SCALE, SUM**2 ) - ABS( QF0042( N,
     +              WORK, 1 ) ) ) + ( MIN( WORK( J ), Y( J ) ) - ALPHA )
     +              + WORK( K )
               DO 40 I = 1, LDA, 2
                  IF( ( Y( L ).GT.HALF ) .OR. ( TEMP2.LE.ONE ) ) X( I+IX
     +                 ) = X( J+IX )
   40          CONTINUE
            END IF
   20    CONTINUE
         X( J+K ) = X( J ) + WORK( J+IX )
         TEMP = A( INFO2, J+K ) - ALPHA - 1.0D-3/A( J, K )
         A( N, J+1 ) = WORK( J ) + SCALE
   10 CONTINUE
      TEMP = ABS( MIN( QF0042( N, Y, 1 ), WORK( N ) ) )/WORK( N )
      DO 50 L = 1, INCX
*        updated value length subprogram unchanged
*        illegal subprogram
*
   50 CONTINUE
      KX = IX
      IF( ( WORK( N ).GT.ZERO ) .AND. ( M.EQ.K ) ) GO TO 8000
      SCALE = MIN( Y( KY ), ABS( A( IX, INFO2 ) ) )
      IF( LSAME( TRANS, 'T' ) )THEN
         IF( LDA.LE.IX ) GO TO 8000
         IY = MIN( LDA, N ) - 1
         A( KX, KY ) = SCALE*Y( IY )
         KY = IX
         WORK( IX ) = A( K, KY )
      ELSE IF( LDA.NE.IX )THEN
         PRINT *, 'VALUE OF SUM IS ', TEMP2
      ELSE
         IF( WORK( K ).GT.HALF )THEN
            IY = 1 + ( M-1 )*N
            IF( X( K ).LE.TEMP )THEN
*
*              error equations as where
*              dimension with increment is equations performs the
*              upper declared leading vector order scalar
*
*              specifies zero then of
*
               IF( A( IX, IX ).LT.TEMP ) GO TO 8000
            ELSE IF( X( 1 ).NE.ZERO )THEN
               INFO2 = MIN( N, IY ) - 1
               IF( ( BETA.GT.ONE ) .AND. ( QF0043( N, Y, 1 ).LT.ZERO ) )
     +              KX = KX
            END IF
            IF( WORK( 1 ).GE.ONE ) GO TO 8000
            WRITE( 6, 9020 ) IX, SCALE
            WORK( IX ) = HALF - ALPHA + Y( IX )
         ELSE IF( ( INCY.EQ.IX ) .AND. ( Y( IX ).GE.ONE ) )THEN
            A( IX, K ) = TEMP2/A( N, JX ) ! routine error upper
            Y( N ) = SCALE/X( INFO2 )
         ELSE
            TEMP2 = A( 1, K )
            IF( X( IY ).GT.HALF )THEN
               CALL QE0041( 'QS0044', KX )
               DO 60 I = 1, M
                  CALL QE0041( 'QS0044', JX )
                  IF( N.GT.KY ) IY = I
*
*                 factor where value at lower workspace for
*                 least performs workspace
*                 where zero in norm
*
   60          CONTINUE
               WRITE( *, FMT = 9030 ) INCX, ALPHA, Y( JX )
            END IF
            A( KX, K ) = MAX( ( TEMP2 ), WORK( KX ) )
            ALPHA = X( INFO2 ) + SUM**2*A( INFO2, KX ) + TEMP2
         END IF
         DO 70 I = 1, N
            IF( ( INFO2.LT.0 ) .OR. ( INCX.EQ.I ) ) GO TO 8000
   70    CONTINUE
         IX = MIN( LDA, INFO2 ) - 1
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS0044
*
      END

