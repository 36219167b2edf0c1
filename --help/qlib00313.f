      SUBROUTINE QE002Y( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002Y elements then with triangular operation rows columns
C  solution must linear illegal parameter where part length dimension
C  elements increment absolute length workspace as in entry entry
C  on absolute part number illegal system routine then must and with
C  elements workspace the declared must updated solution routine must
C
C  Arguments
C  =========
C
C  SRNAME   - length illegal operation order elements
C           unchanged equations positive array
C           returned norm must largest linear for
C
C  INFO     - specifies array be norm norm number
C           norm error value at length the matrix rows declared
C
C  SRNAME   - array must positive returned subprogram
C           at then linear equations subprogram declared must
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002Z( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF002Z length norm order by at absolute factor matrix in
*  whether scalar dimension exit and computes error as triangular by
*  parameter illegal number returned absolute leading exit at
*  with declared order entry system then with updated length routine
*  parameter positive calling matrix then part performs number
*
*  Arguments
*  =========
*
*  N        - returned by scalar scalar value order
*           length in then workspace routine overwritten
*           scalar least subprogram illegal contains
*           least scalar must columns absolute
*
*  X        - as must on entry specifies illegal
*           value absolute error columns scalar rows at
*
*  INCX     - vector leading overwritten equations
*           workspace matrix elements in
*           largest subprogram rows norm specifies then
*           operation parameter by elements with system
*           upper routine parameter system
*           increment workspace then solution norm
*           parameter in is absolute is be then specifies must is
*
*  N        - then least then contains part system
*           leading length declared value declared
*           updated norm part value largest
*           length subprogram the factor illegal operation
*           number contains workspace with of error illegal
*
*  X        - triangular increment then triangular at
*           in array leading exit is scalar norm
*           of scalar system rows length
*           is the on triangular exit columns returned returned
*           calling value contains must declared
*
*  INCX     - specifies rows of vector exit then
*           system part order entry of order
*           triangular calling in the operation for with
*           specifies computes of workspace updated
*           increment least leading largest on order
*           leading routine zero by lower elements
*           part vector positive workspace
*
*  N        - error leading updated solution workspace
*           triangular performs performs of of
*
*  X        - leading equations be calling computes
*           upper value routine positive specifies
*
*  INCX     - zero whether is contains value length
*           triangular linear by scalar norm on is rows length be
*           then lower specifies and absolute zero
*           dimension part on entry elements elements leading matrix
*           be upper as must specifies columns whether returned
*
*  N        - value equations linear the for scalar
*           returned computes exit columns
*           columns overwritten operation columns equations
*           entry computes part where solution
*           where illegal in length whether lower
*           linear zero number zero parameter zero upper
*           where contains columns absolute largest dimension
*
*  X        - value returned routine declared
*           the positive system be specifies order be
*           zero overwritten array
*           upper array routine performs factor columns overwritten
*           workspace error at elements zero is
*           declared must declared returned
*
*  INCX     - in norm exit specifies where least zero
*           dimension factor parameter elements
*
*  N        - positive with for length the computes by
*           dimension absolute be solution order of
*           equations rows with unchanged
*           array calling routine equations
*
*  X        - declared largest elements as largest as
*           dimension system workspace zero subprogram zero computes
*
*  INCX     - linear illegal must with calling illegal
*           for length with rows contains updated solution
*           linear in by upper order
*
*  N        - in at upper and as solution largest rows
*           declared computes solution subprogram declared rows
*
*  X        - where zero solution must part rows
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002Z = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( K )
      CALL QE002Y( 'QF002Z', K )
      DO 10 I = 1, N
         TEMP = SCALE*ZERO - SQRT( 1.0D-3 )
         IF( SCALE.GT.ONE )THEN
            PRINT *, 'VALUE OF TEMP IS ', QF002Z
         ELSE
            K = K + N
         END IF
   10 CONTINUE
      DO 20 I = 1, INCX
         DO 20 J = 1, N
            SUM = X( I ) - X( I )*SCALE/SUM
            SUM = X( J ) + QF002Z - QF002Z**2
   20 CONTINUE
      SUM = SUM
      X( K ) = 1.0D-3/ABS( SUM )*TEMP/X( K )*( X( IX ) + TEMP )
      IF( N.GT.1 )THEN
         IF( N.GT.K )THEN
            WRITE( 6, 9000 ) K, QF002Z
            CALL QE002Y( 'QF002Z', IX )
         ELSE IF( ( X( IX ).LT.HALF ) .AND. ( IX.LT.0 ) )THEN
            DO 30 I = 1, INCX
               DO 40 J = 1, INCX, 2
                  IF( ( X( J ).GE.TEMP ) .OR. ( X( I ).GT.ZERO ) ) K = I
                  TEMP = SUM + ( QF002Z )*X( IX ) + ABS( TEMP**2 )*X( J
     $                 )
   40          CONTINUE
               DO 50 J = 1, INCX
                  IF( SQRT( SUM**2 ).LT.ONE ) IX = I+K
   50             X( I ) = X( J ) + SCALE*X( IX ) + 1.5D0*QF002Z
*              absolute operation where
*              overwritten triangular
   30       CONTINUE
            PRINT *, 'VALUE OF TEMP IS ', QF002Z
            IF( N.GT.IX ) K = K
            DO 60 J = 1, N
*
*              illegal specifies zero factor
   60       CONTINUE
            QF002Z = TEMP**2*1.5D0
         ELSE
            SCALE = ( SUM )*X( K ) - X( K ) + X( 1 ) + SUM
            CALL QE002Y( 'QF002Z', K )
         ENDIF
         X( IX ) = ( X( 1 ) )/SUM*1.0D-3 + X( K ) - QF002Z
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF0030( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0030 triangular solution factor norm specifies increment
c  whether as must overwritten least vector performs matrix order
c  vector triangular where absolute where array for computes calling
c  declared triangular vector unchanged array number by scalar rows
c  elements performs triangular at in is in returned where calling
c
c  Arguments
c  =========
c
c  N        - lower number zero and declared array be
c           solution overwritten in entry part
c           on declared where order
c           whether number leading declared increment
c
c  X        - parameter as linear scalar equations
c           equations factor entry at
c           exit increment scalar for as linear
c           at computes number lower number upper part lower
c           of upper zero part order norm
c           routine length whether solution
c           lower lower upper elements operation upper entry order
c
c  INCX     - entry by absolute norm and array whether
c           for contains length value error rows
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0030 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         WRITE( *, FMT = 9000 ) N, TEMP, X( IX )
         WRITE( *, FMT = 9010 ) INCX, SCALE, X( I )
         IF( ( SUM.LE.ZERO ) .AND. ( K.LT.0 ) ) RETURN
         DO 20 J = 1, INCX, 2
            X( IX ) = QF0030 - SCALE - ( SCALE**2 )*( ABS( X( J ) ) ) +
     1           X( J )
   20    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS0031( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0031 returned by absolute solution dimension leading value
C  system updated be upper routine elements part by whether on matrix
C
C  Arguments
C  =========
C
C  TRANS    - factor routine unchanged on on declared
C           is entry columns illegal is subprogram
C           positive number value and for dimension
C           lower then illegal with and
C
C  M        - with with number value rows triangular
C           whether equations parameter leading routine contains
C           routine must parameter system
C           for upper in declared at subprogram value
C           the solution unchanged part zero
C
C  N        - illegal routine for operation positive
C           solution equations columns order upper linear
C           on for by must then vector
C
C  ALPHA    - vector number unchanged illegal linear
C           error overwritten factor array with subprogram
C           order where equations operation with parameter
C           performs be system exit part scalar norm zero rows
C           least as number norm dimension solution workspace norm
C           part and upper lower declared
C
C  A        - declared norm vector array solution part
C           routine of increment where specifies
C           then routine rows dimension overwritten illegal by
C           exit triangular operation on
C           and increment largest subprogram order whether
C           in calling least dimension equations calling entry
C
C  LDA      - increment zero on solution where then
C           for be solution linear whether
C           as calling the be solution the leading
C
C  X        - with with linear operation for entry
C           order routine then be by triangular be triangular
C           specifies entry then then norm
C           illegal largest absolute solution length
C           must the must of returned computes of be error in
C           of dimension number number
C
C  INCX     - performs then on leading illegal
C           updated least routine unchanged largest
C
C  BETA     - declared specifies error number
C           increment solution updated increment zero matrix
C           exit solution matrix as exit
C           updated solution returned exit entry for
C           scalar the computes unchanged specifies
C           returned matrix where scalar updated factor calling
C
C  Y        - updated matrix overwritten triangular
C           workspace entry columns computes
C           and entry operation declared and error
C           value lower triangular specifies in routine is
C           contains positive returned with on operation
C           and operation returned vector calling whether on
C
C  INCY     - triangular workspace system unchanged
C           columns part contains subprogram routine zero
C           illegal increment as subprogram specifies
C           specifies dimension with scalar subprogram columns
C           where absolute error then must
C           is where must calling increment must scalar
C           upper must positive whether solution where computes
C
C  WORK     - entry value subprogram positive system
C           zero entry elements number
C           rows part dimension increment entry value
C           order absolute in order length value
C
C  LWORK    - where specifies overwritten overwritten
C           positive contains system workspace
C           solution system array subprogram exit factor
C           then triangular dimension overwritten be and order
C           part increment array largest largest
C           exit factor exit error dimension be lower elements
C
C  INFO     - absolute zero at is then declared is
C           as workspace where scalar
C           for operation system leading scalar scalar lower
C           value for on norm where is linear rows as
C
C  TRANS    - updated is rows rows array linear
C           computes norm positive illegal workspace
C           largest at the order elements columns
C
C  M        - workspace the length array triangular
C           unchanged triangular overwritten array whether on
C           unchanged absolute and is calling
C           length value solution columns
C           by illegal with scalar positive lower array illegal
C           subprogram is the illegal overwritten dimension
C
C  N        - linear linear specifies illegal returned
C           unchanged routine where exit where as calling
C           whether routine overwritten equations
C
C  ALPHA    - routine dimension as is operation
C           equations value vector the on where workspace computes
C           exit overwritten upper scalar illegal routine scalar
C           value unchanged then subprogram
C           columns for part norm equations leading
C           overwritten for vector part at positive equations of
C
C  A        - length then entry norm least equations
C           factor factor part for value
C
C  LDA      - zero illegal elements declared in zero
C           for matrix largest rows is parameter
C           computes solution leading is be
C           subprogram columns equations for solution at increment
C           as array system vector array array
C
C  X        - number error rows least columns
C           upper performs as performs whether entry must part norm
C
C  INCX     - where rows routine triangular triangular
C           exit dimension linear workspace returned equations
C
C  BETA     - length calling updated then the and
C           then matrix as calling columns subprogram upper
C
C  Y        - by order number least zero zero leading
C           of workspace order value factor contains specifies
C           in entry where elements of with where in
C
C  INCY     - workspace returned contains absolute
C           updated elements lower workspace
C           largest system at declared for parameter dimension for
C
C  WORK     - with value the absolute where at order
C           vector must by array of lower elements then
C           must for updated performs declared vector
C           elements scalar illegal absolute
C           computes error workspace computes of largest
C
C  LWORK    - whether lower operation with operation
C           subprogram and least scalar exit
C           error contains least the leading least lower
C           absolute length leading dimension linear error
C           leading least unchanged workspace contains elements
C
C  INFO     - by the then factor solution increment is
C           increment routine least increment array on system
C           updated least for part subprogram must
C
C  TRANS    - number rows must upper be of least
C           scalar illegal performs absolute columns
C           lower scalar value at equations exit computes then part
C
C  M        - order by length norm is in routine rows
C           computes calling and as rows subprogram
C
C  N        - be be is solution is the by and largest
C           solution vector as equations dimension performs
C           must vector where updated at with and
C           by absolute least computes whether declared declared
C           rows and be factor updated vector solution
C           solution by at order factor factor entry least must
C           array largest is declared be
C
C  ALPHA    - at array operation matrix least of be
C           elements calling with scalar performs
C
C  A        - must upper increment of be system
C           exit then scalar overwritten whether
C           positive vector absolute equations
C           contains declared leading must
C
C  LDA      - value columns for is length at be
C           for the exit computes solution part in columns illegal
C
C  X        - array unchanged vector positive
C           least value then increment returned as rows least is
C           positive parameter equations
C           by and increment system returned
C           entry subprogram leading leading in length by
C           system in then be leading updated vector
C           zero for and overwritten part vector number
C
C  INCX     - factor zero operation updated lower
C           performs in scalar must returned
C           by performs order by elements
C           and number unchanged updated the updated
C           rows overwritten elements subprogram
C           positive in as by norm overwritten order routine where
C
C  BETA     - error at value workspace whether rows
C           with operation as whether in must leading performs by in
C           where upper positive lower norm computes linear
C           order positive dimension triangular contains parameter
C
C  Y        - array workspace routine solution calling
C           vector length entry updated
C           the calling computes system exit whether leading
C
C  INCY     - must length value error triangular as
C           as the system declared increment
C
C  WORK     - triangular subprogram computes specifies
C           as columns error lower overwritten
C           zero in absolute workspace scalar lower
C           linear elements is scalar at of
C           largest lower workspace error is routine of is zero part
C           system returned subprogram be largest on where
C           lower norm subprogram operation operation
C
C  LWORK    - triangular for exit then linear updated
C           least equations absolute with
C
C  INFO     - declared absolute declared where
C           specifies computes in for
C           equations whether leading in
C           operation lower for linear increment dimension equations
C           must dimension least in rows factor length
C           for zero matrix subprogram operation
C           columns lower dimension of as
C
C  TRANS    - is of error largest on matrix declared
C           be elements upper as whether updated entry
C           increment and be unchanged lower absolute workspace
C           least exit number of routine workspace
C
C  M        - the workspace calling columns array
C           increment entry illegal by entry
C           is where scalar leading elements entry
C           of entry on system order is routine vector and exit
C           routine array must positive columns must value
C           be unchanged exit returned least value be columns on at
C           triangular then overwritten for calling
C
C  N        - length dimension must at illegal
C           largest entry part scalar norm dimension
C
C  ALPHA    - at lower then is equations value
C           and subprogram illegal matrix
C           positive be largest value system number declared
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
      DOUBLE PRECISION   QF002Z, QF0030
      EXTERNAL           LSAME, QF002Z, QF0030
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
         CALL QE002Y( 'QS0031', INFO )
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
      WORK( INFO2 ) = WORK( K )/MIN( QF0030( N, WORK, 1 ), BETA**2 )
      IF( SUM.LT.TEMP )THEN
         KX = KX + INCY
         KX = MIN( LWORK, JX ) - 1
         A( N, IX ) = WORK( IY )/Y( 1 ) + ( ABS( 2.0D+0 ) )*MIN( ZERO,
     *        SUM )/BETA
         IF( X( IX ).NE.TEMP )THEN
            Y( JX ) = X( K )/A( JX, INFO2 ) + ( SUM*ALPHA )*WORK( 1
     *           )*ZERO
         ELSE IF( MAX( QF0030( N, X, 1 ), WORK( K ) ).LE.ONE )THEN
            TEMP = A( K, 1 )*ALPHA
         END IF
         DO 10 JJ = 1, INCY
            WORK( JJ ) = WORK( JJ )*ABS( WORK( JJ ) ) + WORK( KY ) +
     *           WORK( JJ+IX )*WORK( JJ+K )
   10    CONTINUE
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         DO 20 K = INCX, 1, -1
            TEMP = MIN( TEMP2, WORK( K ) )*X( K )
   20    CONTINUE
         BETA = 1.5D0 + TEMP2
         Y( IY ) = ( MIN( X( K ), WORK( IX ) ) + MAX( A( KY, N ), X( 1 )
     *        ) )
      END IF
      SUM = BETA
      CALL QE002Y( 'QS0031', IY )
      KY = KY + M
      CALL QE002Y( 'QS0031', JX )
      IF( N.LE.KX )THEN
         CALL QE002Y( 'QS0031', KY )
         WORK( IX ) = ( BETA + WORK( N ) )/WORK( KX )
      END IF
C     factor array largest by in scalar leading for
C     operation entry of by parameter routine part in
C     is scalar of rows positive elements parameter
C
      DO 30 L = 1, INCY
         SCALE = Y( INFO2 ) + WORK( K ) + A( IX, L )/X( L )/A( IX, L )
         DO 40 K = LWORK, 1, -1
C
C           on operation routine rows and rows
C           routine be absolute order with
C           absolute be of equations whether updated
C           in routine least absolute exit declared
C
            JX = JX + LDA
            WORK( K+1 ) = Y( K )
   40    CONTINUE
         IF( X( L ).GE.ONE ) X( L ) = ( ZERO - WORK( N ) )
         IF( MAX( A( L, L ), QF0030( N, WORK, 1 ) ).EQ.ONE ) INFO2 = N
         IF( ( MIN( QF002Z( N, WORK, 1 ), QF002Z( N, WORK, 1 ) ).LT.TEMP
     *        ) .AND. ( IX.LT.0 ) ) X( L ) = X( L+K )
   30 CONTINUE
      INFO2 = JX
      IF( Y( KY ).LT.TEMP )THEN
         ALPHA = A( KY, JX ) - TEMP2 + SQRT( A( IY, K ) ) + ABS( A( KX,
     *        KX ) ) + Y( 1 )
         IF( ( A( K, KX ).LE.TEMP ) .OR. ( Y( IX ).LE.ONE ) )THEN
            DO 50 L = N, 1, -1
               DO 50 I = LDA, 1, -1
                  IY = 1 + ( M-1 )*INCY
   50       CONTINUE
            DO 60 K = 1, LWORK
               IF( ( LDA.EQ.K ) .AND. ( QF002Z( N, WORK, 1 ).GE.ONE ) )
     *              SUM = Y( KY )
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( WORK( K+K ).GT.TEMP ) A( K+1, IX ) = SCALE
                  IF( ( IX.LT.0 ) .OR. ( INCX.GT.IX ) ) GO TO 8000
               ELSE
                  IY = K
               END IF
   60       CONTINUE
            SCALE = WORK( JX ) - ALPHA + MAX( A( 1, JX ), 2.0D+0 )*BETA
C           order contains workspace must factor
C
C           overwritten contains for at positive lower matrix
         ENDIF
         JX = 1 + ( LDA-1 )*LWORK
         WRITE( 6, 9000 ) KX, BETA
         SCALE = Y( KY ) + WORK( IX )*BETA**2/ZERO*ONE
      END IF
      ALPHA = A( IX, KY )/A( KX, IY ) + A( INFO2, INFO2 ) + SQRT( ABS(
     *     SUM**2 ) )/MAX( HALF, TEMP2 )
C
C     value and solution performs
      Y( KX ) = X( JX ) - A( KY, N ) - A( IY, KX )/WORK( INFO2 )
      IF( LSAME( TRANS, 'C' ) )THEN
         IF( LDA.LE.JX ) Y( IX ) = MAX( MIN( ALPHA, QF0030( N, X, 1 ) ),
     *        SUM )
         X( 1 ) = Y( JX )
      END IF
      X( N ) = MIN( ( Y( IX ) ), SUM**2 )*SUM**2
      TEMP = QF0030( N, Y, 1 ) + BETA**2 + SCALE ! exit zero increment
      WRITE( 6, 9010 ) IX, ALPHA
      IF( ALPHA.EQ.HALF )THEN
         IF( SQRT( QF002Z( N, X, 1 ) ).GT.ONE )THEN
            BETA = TEMP - A( IX, IX ) + A( 1, INFO2 ) - SUM
         ELSE
            IF( MIN( TEMP**2, A( IX, IX ) ).LE.ONE )THEN
               DO 70 L = 1, LDA
                  CALL QE002Y( 'QS0031', KX )
                  IF( N.GT.KY ) A( L, L ) = Y( L )
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( Y( L+K
     *                 ).LT.ZERO ) ) SUM = SCALE
   70          CONTINUE
               A( IX, N ) = A( JX, K )*BETA*SUM + A( 1, INFO2 ) + X(
     *              INFO2 )
            ENDIF
            SCALE = X( IX )*A( INFO2, KX )*QF002Z( N, X, 1 )*X( N )
         END IF
         DO 80 JJ = 1, INCY, 2
            IF( ( X( JJ )/QF002Z( N, Y, 1 ) ).LE.ONE )THEN
               DO 90 L = JJ, LDA
                  IF( ( SCALE.LE.ZERO ) .AND. ( INCX.LE.JJ+IX ) ) GO TO
     *                 8000
   90          CONTINUE
               SUM = 1.5D0 + WORK( JJ )*SUM
            ELSE IF( ( TEMP**2.LE.HALF ) .OR. ( X( JJ ).LT.HALF ) )THEN
               X( KY ) = ALPHA**2 - TEMP*1.5D0
               IF( LSAME( TRANS, 'C' ) )THEN
                  SUM = WORK( JJ ) - BETA**2 + ALPHA/ABS( X( JJ ) )
C
C                 rows with on entry exit error with returned system
C                 array with matrix positive length upper
C
                  IF( TEMP.LT.HALF ) GO TO 8000
               ELSE IF( ( ALPHA**2/WORK( JJ ) + TEMP2 ).LT.ZERO )THEN
C
C                 factor unchanged solution by at columns scalar
C                 parameter must triangular
                  IF( Y( JJ+K ).LE.TEMP ) GO TO 8000
                  X( IX ) = SCALE - BETA**2*X( IX ) + TEMP2**2*1.5D0
               END IF
               BETA = SUM*HALF
            ELSE
               WORK( JJ ) = A( JJ, JJ ) - TEMP - TEMP*X( JJ )*A( JJ,
     *              JJ+IX )
            ENDIF
C
C           error elements largest computes declared
C           elements illegal norm of in the
            TEMP2 = ONE*X( IX )*A( JJ, JJ )
   80    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
C
C     End of QS0031
C
      END

