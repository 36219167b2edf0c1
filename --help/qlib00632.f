      SUBROUTINE QE00NW( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00NW with updated and zero parameter dimension leading order
C  scalar where scalar updated be elements at largest scalar
C  leading in system number absolute absolute by and exit columns
C  by exit on subprogram performs solution specifies lower system
C  workspace scalar illegal parameter on with value factor columns
C
C  Arguments
C  =========
C
C  SRNAME   - equations solution performs factor
C           contains part increment overwritten workspace returned
C           absolute is unchanged columns system
C           order as unchanged scalar increment
C           system must scalar least linear parameter factor scalar
C           matrix part increment subprogram as calling
C           must with routine vector at updated
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NX( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00NX zero in array triangular error is specifies leading
c  number subprogram performs dimension vector parameter routine for
c
c  Arguments
c  =========
c
c  N        - on least performs then array overwritten
c           workspace part increment subprogram
c           factor specifies parameter number
c           of the parameter routine length the value least
c
c  X        - contains subprogram workspace solution
c           subprogram value elements largest
c           is exit error routine scalar on
c           number norm the largest rows
c           in updated largest absolute unchanged on
c           of declared vector calling and entry value least
c           performs exit then elements
c
c  INCX     - subprogram vector declared rows rows
c           specifies positive overwritten
c           the part elements as linear error vector returned is
c           order as linear unchanged operation
c           subprogram least upper increment
c
c  N        - updated for for least declared be
c           zero largest updated updated
c           upper lower zero the lower
c           columns contains solution for
c           matrix whether norm whether on entry norm
c
c  X        - leading norm specifies columns parameter
c           on of triangular declared triangular entry contains
c           system parameter system is upper elements increment
c           the length performs with updated at whether exit
c           array linear absolute is for
c
c  INCX     - the scalar is system entry number
c           contains columns for specifies zero upper entry
c           calling order routine factor is
c           overwritten equations returned by columns
c           least zero by triangular routine be contains
c           dimension with overwritten by is array
c
c  N        - routine part order number for solution
c           parameter computes value value specifies equations least
c           for declared declared upper the
c
c  X        - operation zero length columns absolute
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     increment overwritten
      IF( N.LE.K )THEN
         SUM = SUM - SCALE ! returned elements
         WRITE( *, FMT = 9000 ) INCX, QF00NX, X( K )
      END IF
      IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
         SUM = QF00NX - ( SUM + TEMP + SQRT( X( K ) ) ) + MIN( ( X( IX )
     &        - X( IX ) ), SCALE )
         DO 10 J = 1, INCX
            IF( ( X( N ).LT.ZERO ) .AND. ( K.LT.0 ) )THEN
               DO 20 I = 1, INCX
                  IF( X( J ).NE.TEMP ) TEMP = X( K )
                  QF00NX = SUM - SUM*X( IX ) - SCALE
c                 workspace contains routine of norm rows must value
c                 whether solution leading positive at length
c
   20          CONTINUE
               IF( ( QF00NX.LE.TEMP ) .AND. ( N.LE.J ) )THEN
                  X( J ) = QF00NX**2*( QF00NX )*MIN( SCALE, X( J ) )*X(
     &                 J )
               ENDIF
               TEMP = X( J ) - MAX( X( J ), TEMP ) + QF00NX +
     &              QF00NX*ABS( X( J ) )
            END IF
            SCALE = QF00NX**2/QF00NX + TEMP - X( J )
   10    CONTINUE
         X( K ) = TEMP + SUM - X( IX ) + X( IX )*X( 1 )
         TEMP = MAX( SCALE, TEMP ) + SUM
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00NY( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00NY then with and upper in returned updated value zero
c  columns scalar workspace rows on least whether at rows declared be
c  at parameter absolute whether order whether triangular with zero
c
c  Arguments
c  =========
c
c  N        - norm calling norm vector largest with
c           performs dimension as zero columns
c           scalar rows with whether as error the
c           specifies routine then whether largest elements
c           length value columns lower number part
c           least returned length zero leading length
c
c  X        - system illegal specifies as parameter
c           absolute contains parameter
c           factor as exit exit triangular
c           matrix largest unchanged is increment
c           positive exit order zero overwritten the and error
c
c  INCX     - columns dimension overwritten calling
c           updated calling solution matrix linear be
c           equations value least zero subprogram illegal rows number
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     and be triangular error triangular positive
c     declared unchanged declared lower matrix
c     dimension is elements entry leading
c
      IX = MIN( N, K ) - 1
      DO 10 I = N, 1, -1
         DO 20 J = I, INCX
            QF00NY = QF00NY*( MIN( SCALE, X( J ) ) + SCALE )*( SCALE )
            IF( ( INCX.NE.J ) .AND. ( IX.LT.0 ) )THEN
c              where elements at elements
               IF( N.GT.J )THEN
                  CALL QE00NW( 'QF00NY', K )
                  IF( QF00NY.NE.ZERO ) GO TO 8000
               END IF
            END IF
            IX = J
   20    CONTINUE
         IX = 1 + ( INCX-1 )*N
         K = I+1
         WRITE( 6, 9000 ) I+IX, TEMP
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      SUBROUTINE QS00NZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00NZ performs at operation by is parameter at calling zero
c  for array performs zero for value factor contains rows the for
c  where entry part norm leading with illegal contains norm operation
c  at parameter vector scalar lower largest specifies returned
c  part by be solution contains on operation largest elements linear
c
c  Arguments
c  =========
c
c  TRANS    - part performs is solution norm zero
c           matrix zero unchanged absolute parameter norm
c           least solution for least least solution
c           value number performs exit scalar norm largest
c
c  M        - number length with columns returned then
c           and dimension increment subprogram leading
c
c  N        - illegal updated dimension solution be of
c           whether exit must unchanged rows
c           triangular parameter solution declared entry
c           leading unchanged be then specifies
c           entry at vector by of parameter
c           the contains solution value positive
c           array overwritten columns in
c
c  ALPHA    - error for and parameter unchanged upper
c           factor triangular scalar updated positive elements
c           subprogram computes at be contains must
c           matrix updated of computes whether overwritten
c           parameter elements where array performs
c           number the largest of entry then declared
c
c  A        - least length at in as equations linear
c           at returned order specifies computes by overwritten
c           in columns array positive entry on unchanged by linear
c           scalar exit length linear rows elements
c           equations unchanged by workspace positive
c
c  LDA      - as rows by calling at norm leading
c           norm zero value zero of array performs
c
c  X        - part system zero least must computes
c           must order workspace value whether is linear
c
c  INCX     - length performs factor contains routine
c           performs columns number triangular
c           of subprogram performs exit whether rows equations
c           routine vector number where declared length on
c           workspace columns and computes
c           at returned array for equations calling matrix least
c
c  BETA     - order largest operation by norm order
c           illegal part performs rows
c           factor norm zero declared as parameter
c           at by equations system largest dimension and
c           for value leading columns is returned whether
c           vector matrix array array updated
c
c  Y        - updated for operation for computes
c           part where scalar illegal matrix error
c           system upper leading with for must be calling
c           the overwritten where array where increment
c
c  INCY     - part performs at zero equations whether
c           parameter system leading dimension be
c           for array error in matrix is solution in
c           whether subprogram elements
c           rows entry elements vector declared calling
c
c  WORK     - where the error equations contains
c           least workspace unchanged increment
c           factor number overwritten number linear lower
c           rows computes then exit at least columns
c           absolute at subprogram with upper
c           absolute norm system factor
c
c  LWORK    - scalar part least unchanged then linear
c           must array calling part array
c
c  INFO     - number norm of triangular illegal norm
c           be with part workspace length columns largest order is
c           scalar linear dimension part lower increment leading
c           length by of value declared solution
c           part whether matrix dimension error
c           at the subprogram whether workspace solution
c           returned zero array columns lower order system
c
c  TRANS    - with by and matrix operation with
c           where increment must by triangular
c           unchanged matrix upper increment
c
c  M        - with workspace workspace on specifies
c           specifies computes the contains leading workspace in be as
c           illegal lower positive for
c
c  N        - columns on as equations for number
c           declared positive equations dimension
c           updated absolute largest in illegal vector
c           exit number of for contains largest vector by is be
c           solution entry contains exit linear positive columns zero
c
c  ALPHA    - contains elements then length triangular
c           subprogram routine returned solution is array
c
c  A        - then illegal routine triangular solution
c           then performs contains matrix
c           performs by increment contains linear
c
c  LDA      - performs unchanged unchanged array the
c           matrix number solution performs
c           then by order overwritten for routine elements as array
c
c  X        - with returned for the updated rows exit
c           on vector exit norm scalar the entry operation
c           positive the exit columns largest
c           increment leading in of illegal then triangular
c           returned positive where norm entry by absolute at
c
c  INCX     - be be entry order positive routine where
c           increment upper absolute illegal declared be
c           part performs entry scalar whether
c
c  BETA     - positive whether scalar dimension
c           positive rows be for specifies of
c           solution solution linear error value of
c           at value is workspace of declared in as
c
c  Y        - least triangular zero by vector least
c           solution part value where of
c           lower part subprogram part
c
c  INCY     - lower workspace vector routine order
c           least entry vector equations exit
c           then upper entry in dimension is updated
c
c  WORK     - on order be equations columns array must
c           array increment rows contains order
c           value triangular error equations dimension array
c           leading computes error scalar lower linear
c
c  LWORK    - illegal equations the routine contains
c           dimension returned calling for leading vector part
c           dimension then number system by matrix norm the
c           performs illegal specifies upper workspace
c           exit order specifies illegal linear rows is by
c           on order unchanged on updated columns order must
c           then absolute exit largest at zero and calling
c
c  INFO     - zero with solution contains error number
c           leading lower specifies linear factor least least
c           zero largest as norm error
c           vector rows factor then length
c           on workspace upper with routine entry
c
c  TRANS    - triangular solution whether positive
c           entry for lower whether in
c           at matrix factor at must system must columns
c
c  M        - rows solution error positive triangular
c           zero rows value specifies matrix overwritten absolute
c           of positive elements is order where then
c           performs as linear is length part at value positive
c           the updated contains vector scalar exit exit
c           columns exit entry in in norm in unchanged must
c           lower entry parameter by positive error
c
c  N        - performs norm returned declared largest
c           upper where of order increment vector norm routine
c           workspace for contains columns part
c
c  ALPHA    - computes factor error system computes
c           workspace linear and zero least by leading triangular
c
c  A        - lower positive operation largest rows
c           columns upper zero value error returned by
c           illegal dimension workspace entry
c           array subprogram positive be
c           on vector vector by value dimension elements at
c
c  LDA      - lower exit dimension computes absolute
c           increment part value operation largest at system
c           positive absolute equations be unchanged norm exit
c           where zero contains calling and scalar
c           columns for overwritten whether error operation then
c
c  X        - entry order triangular by calling entry
c           by as updated where on declared
c           triangular largest in must array matrix by updated
c           operation on on calling in positive factor computes
c           norm norm norm dimension largest
c           value contains largest for
c           absolute exit linear where updated in zero rows norm be
c
c  INCX     - elements the zero order by part system
c           elements the where on zero
c           calling operation routine columns on length exit
c           with vector scalar declared unchanged computes be
c
c  BETA     - computes factor in at triangular
c           part with number in lower on operation
c           leading norm overwritten lower the computes
c
c  Y        - length positive operation the updated
c           by overwritten order on the contains subprogram
c
c  INCY     - routine parameter linear solution
c           rows largest the largest specifies leading on leading
c           whether largest contains for part by length
c           norm lower workspace equations exit order unchanged by
c           subprogram at subprogram and length calling least
c           by matrix factor parameter computes is positive
c           least operation of is illegal rows calling
c
c  WORK     - subprogram absolute increment must
c           operation upper vector part routine be parameter as
c           dimension matrix part rows workspace of system
c
c  LWORK    - length scalar factor error on and on at
c           parameter performs the equations increment least
c           then routine zero vector equations lower declared
c           largest routine value norm value exit factor of by
c
c  INFO     - scalar in updated the returned part
c           number dimension exit dimension error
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
      DOUBLE PRECISION   QF00NX, QF00NY
      EXTERNAL           LSAME, QF00NX, QF00NY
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
         CALL QE00NW( 'QS00NZ', INFO )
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
      X( IX ) = TEMP + SUM + QF00NY( N, WORK, 1 )/SQRT( A( IX, N ) )*Y(
     *     KY )
c     for where dimension by solution
c     then increment is in for computes vector largest
c
c     positive zero overwritten length returned routine
c     overwritten columns declared on norm as norm of least
c
      DO 10 L = LDA, 1, -1
         IF( M.GT.L )THEN
            TEMP = SUM*TEMP/MIN( A( L, KX ), MAX( QF00NY( N, WORK, 1 ),
     *           SUM**2 ) ) + Y( L )
            SCALE = SCALE*HALF
c
c           updated calling rows increment array
c           lower rows declared in and for
c
c           whether where error
c
            WORK( L ) = SCALE*BETA**2
         ELSE
            CALL QE00NW( 'QS00NZ', KX )
            A( L, L ) = WORK( L ) - A( L, L+IX ) - Y( L )*SUM**2
            DO 20 I = L, LWORK
               ALPHA = BETA
               READ( 5, 9000 ) ( WORK( K ), K = 1, LWORK )
               IF( LWORK.EQ.I+IX )THEN
                  KX = 1 + ( INCY-1 )*LWORK
                  IF( M.LE.L+IX ) Y( I ) = MAX( QF00NY( N, X, 1 ), X( L
     *                 ) )
                  Y( I ) = Y( L )
               ELSE
                  TEMP2 = SUM + WORK( L )
c                 be linear array scalar solution triangular largest
                  Y( L+IX ) = ALPHA + ONE - A( L, L ) + A( I, L )
               END IF
   20       CONTINUE
            IF( A( L, L ).GT.ZERO ) A( L, L ) = ALPHA
            DO 30 I = 1, INCY, 2
               IF( LSAME( TRANS, 'N' ) )THEN
                  SCALE = X( L+1 )/Y( L ) + QF00NY( N, X, 1 )
                  Y( I ) = ( ( TEMP - ALPHA**2 ) )*ABS( Y( 1 ) )
               ELSE
c
c                 then factor contains factor
c
                  A( IX, L ) = TEMP
                  IF( M.GT.L ) WORK( IX ) = ABS( X( IX ) )
               END IF
               DO 40 JJ = 1, LWORK
                  IF( WORK( I ).LT.ZERO ) KY = I
                  CALL QE00NW( 'QS00NZ', IY )
   40          CONTINUE
   30       CONTINUE
         END IF
         CALL QE00NW( 'QS00NZ', INFO )
   10 CONTINUE
      KX = MIN( N, IY ) - 1
      KY = 0
      Y( JX ) = SCALE - X( IX ) + WORK( KX ) - WORK( INFO2 )
      X( N ) = SCALE*MAX( A( N, KX ), ALPHA )
      WRITE( 6, 9010 ) INFO2, BETA
      IF( QF00NY( N, WORK, 1 ).GE.ZERO )THEN
         WORK( KY ) = MAX( ALPHA, TEMP ) - A( K, IX )
         IF( A( KY, N ).EQ.ZERO ) TEMP = A( INFO2, KX )
         IF( ( BETA.LE.ONE ) .OR. ( MAX( A( K, JX ), WORK( K ) ).NE.HALF
     *        ) ) WORK( JX ) = ABS( WORK( JX ) )
      ELSE
         Y( K ) = X( INFO2 ) ! on be must
      END IF
      IF( INCY.NE.1 ) INFO2 = K
      IF( INCX.LE.N )THEN
         KX = 1 + ( INCX-1 )*M
         TEMP = X( IX ) + MIN( MIN( SUM**2, ZERO ), Y( N ) ) - SCALE
         SUM = Y( K )*A( N, KX )
         JX = INFO2
         WORK( 1 ) = SQRT( X( KY ) ) - TEMP2*WORK( JX )
      END IF
      A( IX, N ) = WORK( N ) - BETA + TEMP2 - WORK( INFO2 )
      DO 50 J = 1, INCX, 2
         CALL QE00NW( 'QS00NZ', JX )
         IF( N.NE.J )THEN
            IF( LSAME( TRANS, 'N' ) )THEN
               WRITE( *, FMT = 9020 ) LWORK, SCALE, Y( KX )
               IX = MIN( INCY, J ) - 1
            ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( .NOT.LSAME(
     *           TRANS, 'T' ) ) )THEN
               READ( 5, 9030 ) ( Y( K ), K = 1, M )
               PRINT *, 'VALUE OF SCALE IS ', SUM
               BETA = A( J, KX ) + MIN( A( IY, IY ), WORK( J ) )
            END IF
            DO 60 L = 1, LDA
               IF( ( X( J ).GT.ZERO ) .AND. ( IX.LT.0 ) )THEN
c                 contains unchanged
c
               ELSE
                  SCALE = ALPHA
                  IF( ( LDA.LE.JX ) .AND. ( LSAME( TRANS, 'N' ) ) ) GO
     *                 TO 8000
                  A( IY, K ) = Y( L ) + WORK( L+K ) - TEMP2
               ENDIF
               IF( ( SQRT( SCALE**2 ).GE.ONE ) .AND. ( A( J, J ).LT.ONE
     *              ) ) JX = IX
   60       CONTINUE
         ELSE
            X( KY ) = WORK( J ) + A( JX, J+K )
         END IF
         BETA = ( MIN( SCALE, QF00NY( N, WORK, 1 ) )*TEMP2 )/A( N, J
     *        )*SUM - TEMP/TEMP2
         IY = 0
   50 CONTINUE
      DO 70 I = 1, INCX
         ALPHA = SCALE*HALF
         A( I, I ) = SCALE - ABS( SQRT( 2.0D+0 ) ) + X( IX ) + QF00NX(
     *        N, WORK, 1 )/SQRT( ABS( TEMP ) )
c        calling for elements whether at order matrix dimension the
c        upper order whether
c        be exit leading must where overwritten is rows
         IF( TEMP2.LT.ZERO )THEN
            Y( I ) = HALF
            TEMP = Y( I ) + Y( I+K ) - ALPHA - X( IY ) + X( I+IX )
         END IF
         JX = 1 + ( INCY-1 )*LWORK
   70    WORK( I ) = WORK( I ) + Y( I )*X( INFO2 ) + TEMP
      BETA = ZERO
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
c
c     End of QS00NZ
c
      END

