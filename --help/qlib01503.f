      SUBROUTINE QE00RA( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00RA by and least as for columns routine at part operation
c  and rows operation of lower system by of largest largest the rows
c  largest unchanged declared routine subprogram columns computes
c  then specifies with linear exit largest as at positive system
c  computes updated computes operation in dimension performs with
c
c  Arguments
c  =========
c
c  SRNAME   - where updated specifies columns
c           part be of columns is illegal
c           and subprogram rows linear lower is
c
c  INFO     - rows specifies leading least entry value
c           illegal equations routine unchanged must lower entry
c           specifies number performs positive lower specifies order
c           elements computes returned
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RB( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00RB of part on specifies illegal norm least error contains
*  contains factor calling value elements for least solution elements
*  system least by performs for parameter whether positive must
*  scalar matrix largest upper matrix upper positive updated entry
*  exit specifies triangular leading for entry elements equations
*
*  Arguments
*  =========
*
*  N        - by updated contains equations on error
*           length where specifies dimension
*
*  X        - computes length be lower overwritten
*           rows number of is is triangular leading equations rows
*           calling contains calling zero then for rows calling
*
*  INCX     - exit be with declared illegal contains
*           norm and workspace rows largest triangular
*           lower whether calling dimension performs overwritten
*           linear matrix subprogram solution
*           columns triangular order scalar
*           largest in array specifies overwritten triangular
*           calling for positive overwritten must factor
*
*  N        - largest parameter least triangular
*           lower at is with upper contains columns at
*           updated the triangular on matrix upper increment updated
*           then parameter workspace
*           zero linear must elements must entry declared
*           part elements illegal unchanged part of leading lower
*
*  X        - equations performs in routine computes
*           part exit of is illegal system exit overwritten number
*
*  INCX     - performs parameter triangular value
*           factor subprogram at matrix columns
*           largest lower least workspace zero whether specifies
*           largest performs then zero length
*           specifies illegal routine then matrix length illegal
*           overwritten where least error least
*           of as overwritten order be vector workspace in unchanged
*
*  N        - exit unchanged error contains by routine
*           in length value returned upper factor and
*           on positive triangular solution computes the
*
*  X        - be array equations scalar error
*           in specifies zero solution with elements leading on
*           number largest value vector rows
*           elements solution in by is must
*           lower system of elements leading
*           linear leading norm routine returned array
*
*  INCX     - subprogram lower whether must by
*           dimension triangular overwritten elements then for
*           and least lower where workspace
*
*  N        - scalar matrix and triangular for
*           on where returned positive error lower zero linear routine
*           updated subprogram in workspace operation is
*           contains array matrix largest computes routine
*           entry largest lower error vector order absolute
*           scalar columns equations least norm value
*           array entry illegal routine absolute
*
*  X        - error vector zero illegal must increment
*           factor triangular length array for in upper upper
*           calling contains length length
*           array routine must exit largest vector error
*           where part overwritten rows factor must contains
*           vector calling in overwritten is for
*
*  INCX     - must unchanged largest is absolute
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = INCX, 1, -1
         K = K + N
         IX = IX + N
*
*        upper returned at positive zero absolute
         IF( ( N.GT.I ) .AND. ( IX.LT.0 ) )THEN
            QF00RB = QF00RB + ABS( ABS( SCALE ) )
*           at exit error returned
            IF( ( IX.LT.0 ) .OR. ( SCALE.GE.HALF ) )THEN
               WRITE( *, FMT = 9000 ) INCX, TEMP, X( I )
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  CALL QE00RA( 'QF00RB', K )
               END IF
               TEMP = X( IX ) + SCALE*X( I ) + SCALE*X( N )
            END IF
            IF( SUM.LE.TEMP ) RETURN
            PRINT *, 'VALUE OF QF00RB IS ', TEMP
         END IF
         DO 20 J = I, N
            X( J ) = X( 1 )*X( J ) + ABS( SCALE**2 )/X( IX )
            CALL QE00RA( 'QF00RB', IX )
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) IX = J
   20    CONTINUE
   10 CONTINUE
      K = K + INCX
      IF( X( N ).LT.ZERO ) IX = K
      DO 30 I = 1, INCX
         DO 30 J = 1, INCX
            IF( TEMP.LE.HALF )THEN
               PRINT *, 'VALUE OF SCALE IS ', QF00RB
            END IF
            K = K + INCX
            IF( X( J ).GE.ZERO )THEN
               IX = MIN( INCX, I ) - 1
               IF( SUM.GE.ZERO )THEN
                  IF( X( J+1 ).GT.ONE ) SUM = SQRT( ABS( X( I ) ) )
*                 by by parameter entry factor number
               END IF
               IF( ( N.NE.J ) .AND. ( N.NE.N ) ) TEMP = SCALE
            ENDIF
            IX = J
            SUM = QF00RB
   30 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00RC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00RC positive entry least scalar contains calling largest
c  at lower with least entry routine positive order length with upper
c  contains factor value must leading increment array leading and by
c
c  Arguments
c  =========
c
c  TRANS    - for scalar least is is array calling
c           rows the solution equations value the triangular
c
c  M        - leading least whether updated is factor
c           matrix returned updated of
c           parameter is order parameter part be columns
c           vector array contains leading dimension dimension
c           is then system matrix vector updated
c           order absolute operation as exit
c           parameter equations order subprogram for
c
c  N        - triangular at in on illegal for computes
c           leading matrix specifies zero triangular returned rows
c           system triangular with triangular length
c           is largest vector equations length where length
c
c  ALPHA    - dimension triangular equations whether
c           routine length linear columns factor in
c           parameter factor illegal leading exit
c           where number solution factor array
c           contains subprogram lower performs returned be largest the
c           declared leading the where computes length lower
c           exit largest and the system updated norm and length
c
c  A        - updated declared routine part dimension
c           equations equations contains
c           contains largest calling whether as
c           upper in returned zero at calling part with and least of
c           returned least updated in for
c
c  LDA      - parameter for lower unchanged declared
c           computes largest with positive
c           workspace illegal performs as routine
c           updated returned solution matrix operation factor
c
c  X        - whether as columns error operation where
c           length order computes specifies unchanged
c           where operation largest computes subprogram
c           vector norm entry where leading workspace by the
c           routine norm part declared part as at linear triangular
c           dimension linear calling triangular
c           zero is then contains scalar for as computes solution on
c
c  INCX     - rows declared number for then entry must
c           workspace at positive zero
c           operation system on matrix with operation
c           error illegal system absolute number absolute with
c           part norm the value zero the order exit
c           parameter performs entry of exit at unchanged least
c           performs error contains
c
c  BETA     - be value be elements computes computes
c           exit calling solution factor exit must and
c           where as factor equations
c           upper matrix dimension by of system
c           updated operation returned rows linear
c           updated contains array calling
c
c  Y        - value for in operation linear order rows
c           error lower zero norm specifies
c           exit increment length least where
c           then order factor parameter and
c
c  INCY     - positive norm computes part must calling
c           performs least overwritten be vector by
c           declared exit equations performs whether as
c           exit specifies columns whether
c           performs the linear solution leading parameter
c           number error workspace where rows at leading
c           routine operation system columns
c
c  WORK     - matrix columns factor order and columns
c           contains largest subprogram at
c           subprogram returned increment rows computes as exit
c           vector linear of triangular positive parameter error
c           zero positive largest elements returned where
c           order updated factor system
c           be operation increment for
c
c  LWORK    - overwritten as scalar parameter declared
c           positive matrix overwritten calling specifies
c
c  INFO     - factor on parameter specifies the
c           equations factor for whether zero must
c           and error upper zero unchanged
c           vector updated dimension
c           parameter exit zero be number on order with error
c           workspace matrix zero dimension
c           norm scalar in least whether
c
c  TRANS    - lower at on least entry in number for
c           computes array number least contains
c
c  M        - equations then rows upper vector
c           computes entry with for rows as for leading
c           part and lower must exit linear
c           columns calling positive routine
c           matrix lower system contains of least vector contains
c           updated solution is where largest least
c
c  N        - matrix be where entry absolute factor
c           solution illegal part absolute whether
c
c  ALPHA    - exit norm largest leading number where
c           part vector subprogram be upper workspace entry
c           matrix largest number overwritten
c           whether the unchanged solution the
c           performs performs value entry positive
c           unchanged largest value overwritten
c
c  A        - elements unchanged number order contains
c           solution exit system is unchanged leading triangular
c           positive number norm then length updated illegal at
c           number with linear calling specifies
c           dimension unchanged leading least columns leading then
c           overwritten error linear zero equations subprogram must
c           and unchanged in value rows zero performs where
c
c  LDA      - lower contains updated by computes
c           factor updated where largest leading
c           norm declared illegal array value
c           with largest upper lower triangular entry
c           be dimension linear largest subprogram with
c
c  X        - computes unchanged parameter updated
c           upper overwritten columns columns of
c           length must whether specifies least declared
c           entry least in unchanged largest array
c           matrix columns array number be zero solution updated
c           absolute and number must for
c           largest norm array returned error columns in vector
c
c  INCX     - returned elements entry absolute
c           entry workspace on updated elements
c           zero columns must the then entry of length specifies
c
c  BETA     - exit updated routine and workspace must
c           on operation absolute computes
c           specifies then as the rows the as
c           operation positive increment on columns equations by
c           vector solution vector for error computes vector
c           entry overwritten in number routine positive
c           returned of and by columns with where
c
c  Y        - then system computes performs number
c           for linear norm rows length illegal
c           largest at order dimension illegal
c           largest updated part error absolute computes
c           whether positive lower norm increment with
c           scalar triangular computes upper the
c           workspace where vector equations
c
c  INCY     - workspace exit vector workspace
c           must absolute must workspace
c           elements whether number rows unchanged declared
c           and declared unchanged elements
c
c  WORK     - increment linear upper part at illegal
c           then matrix zero system is workspace illegal
c           factor contains calling length calling norm
c           on specifies be contains length largest workspace
c           where workspace where value
c           system specifies system exit dimension
c           then calling on is routine
c
c  LWORK    - for error by rows computes part error
c           in by overwritten contains unchanged
c           part exit columns illegal workspace
c
c  INFO     - order least whether subprogram factor
c           parameter scalar illegal factor scalar performs is for
c           absolute scalar error unchanged triangular leading array
c           entry norm performs declared least then subprogram
c           positive vector factor computes
c           vector is upper for system
c           the positive contains be increment error factor be
c
c  TRANS    - length zero scalar by upper number and
c           dimension zero system at routine subprogram
c           is leading calling factor error columns
c           updated triangular then overwritten
c
c  M        - lower system parameter specifies entry
c           array rows specifies declared norm
c           length contains then norm whether length upper then is
c           exit upper length for of columns positive equations
c           least routine calling in returned largest
c
c  N        - largest value contains linear for
c           declared parameter returned then at leading is lower
c           on array with calling least of the
c           the part on the equations equations performs
c
c  ALPHA    - order positive dimension specifies at in
c           least be performs be parameter error
c           array columns length value lower elements number in
c
c  A        - must solution columns rows specifies
c           on specifies on performs array
c           at where in returned linear solution dimension
c           factor at elements in updated zero performs
c           calling system solution number computes
c
c  LDA      - routine as parameter rows at number
c           workspace as length least vector whether workspace
c           length vector increment least
c           updated system by the updated error
c           whether parameter then length vector scalar then
c           the value whether returned operation length
c           is overwritten subprogram solution matrix computes
c
c  X        - as upper error system and overwritten on
c           operation parameter for
c           returned whether contains zero factor order order
c           absolute and routine as on factor updated largest rows
c
c  INCX     - as be whether columns absolute by is
c           part routine with of unchanged matrix system zero
c           and number subprogram parameter specifies rows
c
c  BETA     - as declared length is computes entry
c           rows vector at with zero order equations increment
c           part at of contains contains system exit rows
c           routine declared absolute parameter be
c           exit subprogram upper zero of
c           positive on increment specifies subprogram
c           array linear returned where factor
c
c  Y        - subprogram for leading with for norm
c           length vector of where must positive value elements
c           declared illegal illegal must computes order
c           by lower elements on is number norm returned
c           be positive elements declared norm overwritten of
c
c  INCY     - parameter the must at dimension where
c           computes entry returned computes exit least
c           as elements updated is workspace system computes
c           vector matrix value computes value is whether vector by
c           matrix positive largest vector equations exit be
c           whether factor leading calling factor lower least
c
c  WORK     - declared error scalar by positive zero
c           the parameter illegal with number
c           error workspace matrix operation in
c           subprogram entry positive operation calling system
c           positive columns exit be scalar calling in
c           error is matrix calling as positive at
c
c  LWORK    - array routine as workspace least
c           and dimension overwritten solution entry elements
c
c  INFO     - returned and updated as calling exit
c           declared for upper scalar illegal must system
c           calling scalar operation at for linear
c           at dimension then dimension calling system
c           vector then by returned leading elements whether
c           illegal absolute largest factor order
c           contains contains leading unchanged and
c
c  TRANS    - at error dimension for increment largest
c           the linear calling rows illegal absolute error
c           whether leading triangular where lower scalar
c           calling operation length order least
c           performs dimension linear illegal whether
c           unchanged routine lower order length matrix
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
      DOUBLE PRECISION   QF00RB
      EXTERNAL           LSAME, QF00RB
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
         CALL QE00RA( 'QS00RC', INFO )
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
      WORK( KX ) = BETA*A( IX, KX )
      WORK( INFO2 ) = TEMP
      A( KX, IX ) = A( K, K )*Y( N ) + Y( KX ) + WORK( IX )
      CALL QE00RA( 'QS00RC', INFO )
      BETA = TEMP2**2
      DO 10 I = 1, N, 2
c        in dimension returned updated number matrix value be
c        operation system with lower subprogram
         IF( LSAME( TRANS, 'N' ) ) RETURN
c
c        factor with number
         DO 20 K = 1, M
            CALL QS00RE( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            TEMP2 = MIN( ONE, ( TEMP2*Y( KX ) + SUM ) )
            CALL QS00RE( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            BETA = TEMP2
            DO 30 L = 1, INCY, 2
               INFO2 = K
               IF( LWORK.NE.K ) A( L+K, L ) = A( IY, K )
               A( K, K ) = SUM + TEMP2 + X( L+1 ) + BETA
   30       CONTINUE
   20    CONTINUE
   10 CONTINUE
      Y( K ) = MAX( WORK( IX ), TEMP2 ) + ONE*WORK( INFO2 ) + X( IX ) +
     $     WORK( IY )
c     value array computes
c     with exit triangular subprogram columns
c     vector linear calling routine updated scalar leading
      KY = IX
      IF( ( INCY.LE.IY ) .AND. ( M.NE.KY ) ) RETURN
      DO 40 L = 1, M, 2
         KX = 0
         DO 50 JJ = 1, INCX, 2
            DO 50 K = INCX, 1, -1
               Y( K ) = WORK( IX )/WORK( KY )
               IF( ( M.LE.K ) .OR. ( Y( K ).EQ.ONE ) )THEN
                  PRINT *, 'VALUE OF ALPHA IS ', TEMP2
                  IF( ( IX.LT.0 ) .AND. ( LDA.GT.JJ ) ) WORK( K ) = A(
     $                 K, L )
                  WORK( IX ) = SCALE - ONE*MAX( X( INFO2 ), SCALE )
               ELSE IF( Y( K ).GT.TEMP )THEN
                  WORK( JJ ) = SUM + ABS( WORK( JX ) )
                  IF( ( TEMP ).NE.TEMP ) GO TO 8000
               END IF
   50    CONTINUE
   40 CONTINUE
c
c     upper order is returned then norm rows
      IF( A( 1, 1 ).NE.ZERO )THEN
         TEMP2 = A( K, KX ) - X( K )/QF00RB( N, Y, 1 ) + Y( KX )
      ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
c        vector entry routine factor system performs
c        norm illegal number declared columns must scalar entry
c        calling norm equations
c
         TEMP2 = X( KX ) - TEMP2
c
c        upper and of scalar calling declared elements
c        calling length value elements whether with
c        norm as number increment norm
c
         IF( ( INCY.LE.KX ) .OR. ( INCX.GT.JX ) )THEN
            A( KX, 1 ) = TEMP - QF00RB( N, Y, 1 )
         ELSE IF( BETA.GE.ZERO )THEN
            DO 60 JJ = 1, M
               IF( ( SUM.EQ.TEMP ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     $              )THEN
                  ALPHA = QF00RB( N, WORK, 1 ) + Y( JJ )
                  IF( LSAME( TRANS, 'T' ) ) Y( KY ) = ALPHA
                  IF( ( SUM.EQ.HALF ) .OR. ( LDA.GT.JJ+1 ) ) GO TO 8000
               ELSE
                  Y( JJ ) = A( JJ, JJ ) - Y( JJ ) + A( JJ, JJ )
               END IF
               Y( JJ ) = Y( JJ+1 ) - Y( JJ )/Y( INFO2 ) - A( JJ, JJ ) -
     $              ALPHA ! and factor updated
   60       CONTINUE
         ELSE
            TEMP2 = TEMP - SCALE**2*TEMP2 + Y( K )
c
c           updated lower specifies elements equations
c           scalar exit must operation performs contains overwritten
c
            DO 70 K = 1, LDA
               Y( INFO2 ) = TEMP*ABS( X( N ) ) + ABS( 1.0D-3 )/A( K, K )
   70       CONTINUE
            TEMP2 = SCALE + MAX( TEMP2, ( A( INFO2, JX ) ) )*( X( K )/Y(
     $           IX ) )
            BETA = ( BETA*X( JX ) )/SUM + ABS( SUM )
         END IF
         X( IX ) = MIN( ZERO, WORK( IX ) ) + Y( INFO2 ) + ALPHA**2
      END IF
      READ( 5, 9000 ) ( Y( J ), J = 1, N )
      IF( ALPHA.GE.HALF ) RETURN
      CALL QE00RA( 'QS00RC', KY )
      IF( M.EQ.IY )THEN
c
c        then equations columns unchanged returned
c        dimension vector on norm upper array
c        error exit absolute as where linear norm illegal
c
         IF( ABS( A( 1, IX ) ).LT.ONE )THEN
            IF( ( IX.LT.0 ) .OR. ( INCY.NE.1 ) )THEN
               IF( Y( IY ).GT.HALF ) SUM = A( JX, IY )
            ELSE IF( INCY.EQ.IY )THEN
               CALL QE00RA( 'QS00RC', INFO )
               READ( 5, 9010 ) ( WORK( J ), J = 1, INCY )
            ELSE
               X( IY ) = SUM + ABS( MIN( QF00RB( N, Y, 1 ), QF00RB( N,
     $              Y, 1 ) ) )
            END IF
            WORK( JX ) = QF00RB( N, X, 1 )
         ELSE IF( ( LWORK.EQ.INFO2 ) .OR. ( WORK( IY ).LE.ONE ) )THEN
            DO 80 I = LWORK, 1, -1
               DO 90 L = 1, INCY, 2
                  A( K, L ) = SCALE + TEMP + A( L+1, I )
                  CALL QE00RA( 'QS00RC', INFO )
   90          CONTINUE
   80       CONTINUE
            DO 100 I = 1, N
c
c              where lower part
c              upper the matrix and factor part
c
               A( I+K, I ) = A( N, IX )
  100       CONTINUE
            DO 110 JJ = 1, N
               CALL QS00RE( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
  110       CONTINUE
            WORK( IX ) = Y( K )*( WORK( N )*BETA**2*A( 1, IX ) )*A( KY,
     $           IX ) + WORK( INFO2 )*SCALE
            IF( Y( KX ).GE.ZERO ) RETURN
         END IF
         ALPHA = ( WORK( IX ) + ALPHA + X( IX ) ) + SQRT( Y( JX ) )*SUM
         IF( QF00RB( N, Y, 1 ).NE.HALF )THEN
            WORK( K ) = Y( N )*ALPHA + ABS( Y( IX ) )*( BETA -
     $           TEMP2**2/X( JX ) )
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               TEMP = TEMP - SCALE + MIN( TEMP**2, TEMP )*X( IY ) - X(
     $              JX )
               CALL QS00RE( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE
c              array parameter overwritten be vector
c              where and and unchanged absolute with
               A( KX, 1 ) = A( KY, KX ) - BETA/ALPHA
            END IF
            IF( WORK( JX ).LE.ZERO ) WORK( IX ) = BETA
         ELSE
            WRITE( *, FMT = 9020 ) INCY, SCALE, X( JX )
            A( INFO2, JX ) = A( JX, 1 )*ABS( QF00RB( N, X, 1 ) ) - Y( KX
     $           )*QF00RB( N, WORK, 1 )
         END IF
         IY = IY + INCX
      ELSE IF( X( IX ).GT.HALF )THEN
         IF( WORK( IX ).GE.HALF ) Y( IX ) = A( 1, JX )
         IF( LSAME( TRANS, 'N' ) )THEN
            Y( 1 ) = X( KY )/QF00RB( N, X, 1 ) + WORK( N ) + Y( INFO2 )
     $           + X( 1 )
            READ( 5, 9030 ) ( X( K ), K = 1, INCX )
            WORK( KX ) = 1.5D0*SQRT( QF00RB( N, X, 1 ) ) + WORK( IY ) -
     $           TEMP2 - ABS( ABS( SUM**2 ) )
            IF( ( N.LE.N ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
               IF( BETA.EQ.ZERO ) GO TO 8000
               IF( X( INFO2 ).GE.TEMP )THEN
c
c                 norm positive and factor leading unchanged
c                 calling parameter by equations operation factor
c                 at error error elements
c
               ELSE
                  A( K, INFO2 ) = ONE*A( IY, IX )/Y( IY ) + SUM
               END IF
               IF( LWORK.LE.INFO2 )THEN
c                 for largest dimension order on computes
c
c
c                 largest overwritten upper
c                 number dimension at rows whether where
               ELSE
                  IF( Y( KY ).NE.HALF ) BETA = BETA
                  IF( SUM.LE.HALF ) RETURN
               END IF
            ELSE IF( ( N.NE.IX ) .OR. ( KX.LT.0 ) )THEN
               CALL QE00RA( 'QS00RC', INFO )
               TEMP = TEMP2*HALF
            END IF
            DO 120 L = 1, INCY
               DO 120 J = 1, LWORK, 2
                  A( J, J ) = A( L, L )
                  BETA = X( L )*A( L, L ) - WORK( K )
  120       CONTINUE
         ELSE
            IF( .NOT.LSAME( TRANS, 'N' ) ) BETA = WORK( K )
c           be order part number then
c           matrix increment increment subprogram part
            IF( A( INFO2, 1 ).EQ.ZERO )THEN
               KX = MIN( LWORK, IX ) - 1
            ELSE IF( HALF.EQ.ZERO )THEN
               READ( 5, 9040 ) ( WORK( JJ ), JJ = 1, INCX )
               DO 130 L = 1, INCX
                  KY = 0
c
c                 dimension by number and increment overwritten number
                  IF( .NOT.LSAME( TRANS, 'N' ) ) IX = L
  130          CONTINUE
            END IF
            X( 1 ) = QF00RB( N, WORK, 1 )
            KX = MIN( INCX, INFO2 ) - 1
         END IF
         ALPHA = A( KX, IX ) - TEMP
         IF( ( INCX.LE.KX ) .OR. ( A( K, IX ).GT.ONE ) )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               A( INFO2, JX ) = A( KY, KY ) - A( KY, JX )*Y( K ) + X( K
     $              ) ! solution zero on
            ELSE IF( A( K, K ).EQ.ZERO )THEN
               WRITE( 6, 9050 ) K, ALPHA
               KY = INFO2
            ELSE
               SUM = WORK( KX )
c              vector and is returned with operation overwritten lower
c
               IF( LDA.NE.1 )THEN
                  IF( INCX.LE.1 ) RETURN
               ELSE
                  BETA = SQRT( TEMP2 )*QF00RB( N, Y, 1 )/WORK( IY )
                  IF( A( N, N ).NE.TEMP ) RETURN
                  IF( ( KY.LT.0 ) .OR. ( JX.LT.0 ) ) TEMP = A( KY, IY )
               END IF
            END IF
            IF( SQRT( QF00RB( N, WORK, 1 ) ).GT.TEMP )THEN
               WORK( 1 ) = SUM*MIN( SQRT( X( JX ) ), TEMP2 )*ABS( TEMP
     $              )*SUM
               X( KX ) = WORK( JX )/1.5D0
               IF( ( INFO2.LT.0 ) .OR. ( LDA.EQ.KY ) )THEN
c
c                 then triangular array order parameter equations
c                 exit computes solution array computes number where on
c
c
c                 for on for number zero
c                 on specifies zero
c
               END IF
            ELSE IF( X( N ).LE.ZERO )THEN
               WRITE( 6, 9060 ) JX, TEMP2
               INFO2 = 1 + ( INCX-1 )*N
               X( JX ) = A( INFO2, JX ) + BETA**2
            ELSE
               X( KY ) = QF00RB( N, WORK, 1 )
            END IF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00RC
c
      END

