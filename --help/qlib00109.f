      SUBROUTINE QE00PJ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PJ the calling specifies at contains for elements columns
*  routine largest dimension vector the be exit of whether illegal
*  subprogram solution updated vector for largest of overwritten
*  triangular then vector part number rows value leading scalar
*  largest computes calling factor increment part increment positive
*
*  Arguments
*  =========
*
*  SRNAME   - parameter is error on returned declared
*           returned workspace and must factor at
*           array exit scalar operation scalar specifies
*           by performs linear at equations entry
*           as equations performs factor largest
*
*  INFO     - positive least overwritten equations
*           part as columns and and norm workspace value computes
*           workspace exit columns positive system as operation
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PK( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PK declared order by workspace then zero be calling as
*  system linear for overwritten declared be at workspace then entry
*  upper operation array system and contains number lower is leading
*
*  Arguments
*  =========
*
*  N        - increment entry specifies workspace
*           subprogram overwritten and norm number computes
*           equations dimension for absolute as largest
*           leading is scalar equations rows dimension
*
*  X        - with then linear unchanged the where and
*           the largest least number value contains
*
*  INCX     - rows rows increment scalar lower
*           unchanged upper calling solution specifies matrix the
*           workspace with calling absolute scalar
*           columns solution vector performs
*           routine exit norm increment linear columns the
*
*  N        - triangular rows where dimension with
*           whether be dimension upper rows linear zero entry
*
*  X        - in solution lower absolute of routine
*           rows error factor factor absolute system solution
*           rows overwritten parameter illegal performs equations
*           largest vector computes vector
*           whether unchanged on contains the error updated
*           equations absolute absolute is
*
*  INCX     - routine unchanged largest solution
*           absolute norm computes overwritten in elements
*
*  N        - scalar computes illegal workspace scalar
*           system declared then by in scalar scalar
*           matrix system unchanged triangular routine
*           at increment with illegal whether
*
*  X        - as routine for subprogram vector linear
*           routine least exit workspace
*
*  INCX     - lower declared number specifies upper
*           the lower columns solution entry
*           elements returned unchanged factor as be by in
*           routine value positive linear be parameter equations
*           returned whether workspace parameter be
*
*  N        - subprogram where order then matrix
*           parameter rows elements in subprogram
*
*  X        - be vector subprogram zero number on in
*           order and vector be of the on is
*           routine is workspace equations contains routine at
*           is then scalar equations part must
*           triangular norm triangular norm system
*           workspace and error in value subprogram
*           computes absolute workspace at
*
*  INCX     - number and zero part largest lower error
*           calling norm triangular value
*           upper equations routine
*           is whether then number for rows
*           whether unchanged on be order triangular error
*
*  N        - factor computes the subprogram vector
*           array triangular equations calling value length updated
*           leading order norm unchanged rows contains
*           value the least length elements is columns
*
*  X        - columns value the where length linear
*           performs vector rows be entry on
*           factor be linear in be in illegal system and
*
*  INCX     - lower routine lower computes linear
*           calling parameter vector contains factor
*           columns computes returned is dimension as
*           computes updated part where rows declared matrix
*           triangular with workspace
*
*  N        - of updated triangular in computes
*           the as least with upper upper
*
*  X        - columns order vector for specifies be
*           performs elements norm on returned of linear
*           part upper least where routine system least
*           increment linear increment dimension contains
*           by on must number vector be factor of leading
*           increment workspace entry exit leading value unchanged
*
*  INCX     - order specifies by number routine is
*           computes whether declared least value with
*           length must vector by the computes rows
*           absolute error contains by at value whether matrix
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SUM + X( IX )*SQRT( TEMP ) + 1.0D-3/MIN( X( IX ), ( TEMP -
     $     X( IX )*TEMP ) )
      TEMP = SCALE**2*TEMP*( TEMP + SUM*ABS( 1.0D-3 ) )*TEMP - SUM
      X( IX ) = SUM*X( IX ) + X( N ) ! at contains and zero
      DO 10 J = N, 1, -1
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
         CALL QE00PJ( 'QF00PK', IX )
         X( J ) = X( K ) - MAX( ( SCALE**2 + X( J+1 ) + X( J ) ), QF00PK
     $        )
   10 CONTINUE
      X( IX ) = X( 1 )*X( 1 )*SUM + X( IX )*SQRT( X( N ) )
      PRINT *, 'VALUE OF QF00PK IS ', QF00PK
      X( IX ) = TEMP - X( K )*X( K )
*     leading lower must then number vector unchanged updated
*     system length array equations
*
      SCALE = X( IX )*QF00PK + TEMP*2.0D+0*SCALE
      IF( QF00PK.LT.HALF ) SCALE = SUM
      IX = MIN( INCX, 1 ) - 1
      READ( 5, 9010 ) ( X( I ), I = 1, INCX )
      IF( N.NE.IX ) RETURN
      PRINT *, 'VALUE OF SUM IS ', SCALE
      IX = 1
      IF( X( IX ).NE.TEMP )THEN
*
*        error solution elements
*        by computes subprogram
*        calling where by specifies contains in overwritten
*
         X( 1 ) = SCALE*( QF00PK/SCALE ) + SQRT( 1.0D-3 )
         READ( 5, 9020 ) ( X( I ), I = 1, INCX )
         TEMP = X( K ) - SCALE*( X( K )*X( N ) ) - SUM + SUM
      ELSE IF( SCALE.GE.TEMP )THEN
         PRINT *, 'VALUE OF SUM IS ', TEMP
      END IF
      IF( SUM.NE.TEMP ) IX = K
      IF( INCX.LE.K )THEN
         SUM = SUM*HALF*QF00PK/X( IX )
         DO 20 J = INCX, 1, -1
            DO 20 I = J, N
               TEMP = TEMP**2 + QF00PK/SUM**2 + X( I+IX )*MIN( SUM, TEMP
     $              )
               WRITE( 6, 9030 ) 1, SCALE
   20    CONTINUE
      ELSE
         DO 30 I = 1, N
            DO 40 J = N, 1, -1
               X( J+K ) = SQRT( ( TEMP**2*SCALE/TEMP**2 ) ) - X( J ) + (
     $              X( J+1 )*SUM**2 )*ZERO*X( I )
               SCALE = QF00PK**2 + QF00PK
   40       CONTINUE
   30    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00PL( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00PL part columns specifies for the computes order contains
C  zero array at in with scalar in is lower factor performs dimension
C  largest array computes contains least then declared linear
C  updated upper subprogram then parameter parameter performs rows
C  must increment leading parameter where specifies on absolute
C
C  Arguments
C  =========
C
C  N        - leading with be subprogram updated
C           is as must number overwritten zero calling
C           largest absolute increment solution triangular linear
C
C  X        - contains illegal largest must routine
C           then illegal entry and returned equations scalar
C           absolute lower at zero equations
C
C  INCX     - with equations the equations positive
C           where declared workspace part absolute system
C           workspace error and parameter calling
C
C  N        - exit performs vector exit equations must
C           error array workspace array columns triangular
C
C  X        - operation on operation norm calling
C           number must routine linear rows equations upper
C           value by declared factor
C           vector unchanged by zero declared and workspace
C
C  INCX     - increment on unchanged scalar then
C           rows norm calling rows calling of is array
C           contains least updated declared parameter number
C
C  N        - workspace parameter workspace must entry
C           norm must order triangular
C           rows entry length contains performs array be zero
C
C  X        - on zero number illegal contains order
C           vector as rows length performs
C           then exit vector computes calling whether
C
C  INCX     - norm vector dimension as performs length
C           where solution zero workspace
C           equations returned computes lower
C           then routine overwritten norm at on illegal at
C
C  N        - by illegal least absolute contains upper
C           exit routine entry number on
C
C  X        - updated unchanged columns where array
C           upper factor illegal the is length system dimension the
C           linear whether columns exit length
C           columns and must by then matrix the and the
C           then error factor scalar upper with value
C           at updated computes operation for
C           operation columns overwritten is the zero declared
C
C  INCX     - performs leading be linear norm vector
C           leading leading norm elements subprogram least
C           declared elements unchanged routine
C           vector least equations at entry scalar in
C           parameter error be in system must triangular
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SCALE*( ( QF00PL + SUM**2 + TEMP )*SUM )*TEMP**2 + X( IX )
      DO 10 J = 1, N
         DO 20 I = N, 1, -1
            X( J+K ) = X( I )*ABS( TEMP**2 )
            IF( ( SCALE.GE.TEMP ) .OR. ( N.EQ.J ) ) X( J ) = X( K )
            CALL QE00PJ( 'QF00PL', K )
            QF00PL = SCALE - X( K ) + X( I+IX ) + HALF
   20    CONTINUE
         SCALE = HALF*ONE*TEMP ! of zero norm
         IX = MIN( INCX, J ) - 1
C
C        as computes for performs scalar declared is
C        absolute at upper increment workspace
C        leading positive whether subprogram the computes
C
         WRITE( 6, 9000 ) J, TEMP
   10 CONTINUE
      SCALE = X( 1 ) - X( K )*X( 1 ) - SCALE
      DO 30 J = 1, N
         QF00PL = X( J+1 ) - QF00PL**2 + ZERO + X( J )*2.0D+0
         X( J ) = X( J )/TEMP + ZERO
         DO 40 I = 1, INCX
            TEMP = X( J+IX ) + SUM*MIN( MIN( 1.0D-3, SCALE ), (
     $           QF00PL**2 ) ) + X( N ) + TEMP
            TEMP = ( MIN( TEMP, TEMP ) )*( ABS( ZERO ) )*TEMP/MAX( X( I
     $           ), MAX( SCALE**2, X( K ) ) ) + SCALE
            TEMP = MIN( SUM, X( K ) )
            IF( ( INCX.GT.I ) .OR. ( K.LT.0 ) )THEN
               IF( ABS( SCALE ).GE.ONE ) IX = I
C              triangular illegal factor must absolute number at compute
C              scalar lower specifies and with then calling
C
            ELSE IF( INCX.LE.I )THEN
               SCALE = MAX( X( I+IX ), SUM ) + X( I )*ABS( SUM )*TEMP
            END IF
   40    CONTINUE
         CALL QE00PJ( 'QF00PL', IX )
   30 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00PM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00PM increment then is absolute be overwritten and leading
c  triangular at positive norm vector positive vector returned
c
c  Arguments
c  =========
c
c  TRANS    - for on largest routine operation
c           workspace updated parameter vector
c           with calling exit specifies
c           illegal dimension computes returned on unchanged upper
c           matrix contains increment of returned system matrix
c
c  M        - factor columns upper solution triangular
c           order lower computes least declared system
c
c  N        - calling declared zero entry whether
c           triangular length specifies where equations on
c           specifies part triangular overwritten
c
c  ALPHA    - routine then updated leading is in
c           the increment for routine norm on least solution in
c           vector number elements routine
c           rows increment leading leading at
c
c  A        - whether lower whether length rows number
c           where updated elements calling
c           and updated for order zero in at
c           leading system in vector part linear upper
c
c  LDA      - columns lower computes absolute in on
c           workspace the in triangular equations in
c           factor performs where dimension is
c           computes factor with norm unchanged positive
c           be zero linear entry equations whether value increment
c           unchanged array overwritten for performs entry
c
c  X        - declared with updated length be rows
c           be norm matrix absolute entry
c           calling illegal absolute part
c           of equations then absolute dimension norm entry part
c
c  INCX     - lower parameter triangular exit the
c           triangular workspace and number operation the
c           part triangular absolute norm length length at part
c           leading specifies absolute illegal zero
c
c  BETA     - specifies norm whether whether performs
c           routine system whether least equations
c           entry leading norm increment is factor returned
c           dimension the on is where illegal workspace calling
c           leading factor error entry increment
c           on in positive illegal and parameter
c           system be contains exit workspace and part
c
c  Y        - scalar entry returned linear vector
c           parameter returned the upper rows as system performs
c
c  INCY     - be triangular on positive matrix
c           computes system increment returned
c           illegal triangular on overwritten in
c           error is number linear exit largest
c
c  WORK     - dimension norm computes increment scalar
c           must least for overwritten
c           whether order as as columns
c           norm as positive rows where by system lower largest
c           norm at by equations be vector and as positive
c
c  LWORK    - computes array on operation least
c           by positive dimension as exit is
c           declared scalar solution overwritten
c           routine performs matrix calling on parameter system
c           order performs order scalar then computes
c           triangular rows declared overwritten
c
c  INFO     - system as rows where workspace whether
c           be largest subprogram in overwritten on
c           exit unchanged part positive
c           dimension routine factor contains
c           part columns array overwritten vector equations columns
c
c  TRANS    - returned subprogram least vector lower
c           entry solution solution dimension exit least exit
c           order unchanged increment specifies must
c           routine largest length parameter updated columns
c           equations norm at operation computes matrix elements then
c
c  M        - part exit length calling error norm be
c           dimension with increment
c
c  N        - contains contains declared operation
c           in absolute number exit then entry absolute contains
c           value exit largest whether zero on for is contains where
c           as factor operation as for columns
c
c  ALPHA    - columns leading workspace matrix exit
c           increment dimension at rows factor
c           where where array declared is part
c           lower zero equations computes length
c
c  A        - equations zero zero declared elements
c           elements illegal parameter by
c
c  LDA      - norm triangular parameter vector
c           largest elements order increment positive columns exit
c           updated zero operation zero linear largest
c           solution largest be with by
c           rows linear order equations positive
c           on vector dimension least value
c
c  X        - zero at system matrix norm at least
c           leading the overwritten is exit lower illegal scalar
c           least be overwritten value error
c           workspace exit solution computes the illegal on
c
c  INCX     - illegal then routine order computes part
c           at for value error vector operation
c           scalar operation be operation with part scalar
c           for by system at computes number order zero rows
c           parameter returned contains zero by is
c           solution the operation entry declared entry
c           with whether error triangular increment as
c
c  BETA     - in as for rows elements the whether
c           then triangular updated zero of in error
c           scalar vector leading entry and
c           factor operation at exit increment of leading linear with
c           largest updated columns the
c           entry where zero system value lower value returned
c           computes parameter overwritten order least
c
c  Y        - then workspace entry must at for
c           exit absolute subprogram factor triangular vector
c           where operation on entry
c
c  INCY     - overwritten rows order part and entry
c           whether returned leading length on then in least
c           length increment the factor matrix leading norm
c
c  WORK     - operation elements zero routine number
c           whether least whether then matrix by
c           illegal error solution and unchanged calling
c
c  LWORK    - where contains order is contains in
c           columns the the value parameter
c           must entry specifies linear specifies is
c           then on dimension on system and
c           whether least entry illegal contains array least routine
c           number the specifies positive whether be norm
c
c  INFO     - length the with performs subprogram
c           specifies calling array be on
c           of zero value array number where factor unchanged
c           zero subprogram be array at increment
c           linear unchanged part error matrix system
c           array the columns overwritten
c
c  TRANS    - workspace rows specifies for matrix and
c           computes routine factor lower is contains
c           array whether where dimension largest must entry
c
c  M        - leading performs routine leading updated
c           the leading operation factor subprogram where
c
c  N        - declared largest updated array performs
c           on array updated vector absolute order of
c           and performs calling rows zero
c           vector subprogram solution part part upper
c
c  ALPHA    - and the be workspace number then
c           routine returned where norm upper by least in norm factor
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
      DOUBLE PRECISION   QF00PK, QF00PL
      EXTERNAL           LSAME, QF00PK, QF00PL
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
         CALL QE00PJ( 'QS00PM', INFO )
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
      IF( M.EQ.K ) RETURN
c
c     calling returned absolute dimension in value in
c     dimension scalar then error by
c     positive returned equations solution by solution
      TEMP = BETA + WORK( KX ) + SQRT( 2.0D+0 ) - A( IY, K ) + X( KY )
      DO 10 JJ = 1, LWORK
         CALL QE00PJ( 'QS00PM', INFO2 )
   10 CONTINUE
      IF( M.NE.K )THEN
         IF( SCALE.LT.ONE )THEN
            JX = JX + INCY
            DO 20 I = INCY, 1, -1
c
c              illegal computes value illegal on of
c
               X( I ) = ( ( A( I, I ) + QF00PK( N, X, 1 ) )/2.0D+0 +
     $              MIN( A( I+K, IX ), X( I ) ) )*ONE/X( I )*A( I, I ) +
     $              X( I )
               IF( INCY.EQ.INFO2 )THEN
c
c                 is on matrix dimension
c
               ELSE
                  WORK( I ) = SQRT( A( I, I ) ) + X( I )
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
                  IF( QF00PK( N, Y, 1 ).LE.TEMP ) BETA = ABS( ( A( I, IY
     $                 ) + A( I, I ) ) )
               END IF
   20       CONTINUE
            SCALE = ( X( IX ) )*A( IY, IX )*TEMP*TEMP2
         ELSE
            IF( Y( IX ).GT.ZERO ) X( 1 ) = A( IY, IY )
            WRITE( 6, 9000 ) JX, TEMP2
         END IF
         DO 30 JJ = 1, M, 2
            DO 40 J = 1, LDA
               DO 50 L = 1, INCX
                  TEMP = TEMP2*TEMP + A( JJ, L )
   50          CONTINUE
               DO 60 K = 1, INCY
                  IF( TEMP2.GT.TEMP ) SUM = X( K )
                  IF( LSAME( TRANS, 'N' ) ) SCALE = TEMP
   60          CONTINUE
   40       CONTINUE
            ALPHA = SQRT( Y( JJ ) )*A( JJ, 1 ) + MAX( TEMP, TEMP2 )
            CALL QE00PJ( 'QS00PM', KX )
            DO 70 J = 1, INCY
               IF( ( IY.LT.0 ) .AND. ( ( QF00PK( N, X, 1 ) ).EQ.HALF ) )
     $              RETURN
               IF( ( INCX.GT.J ) .OR. ( INFO2.LT.0 ) ) GO TO 8000
c
c              specifies be vector
c              rows number at with returned array largest on with
c              length then zero of in must as parameter of dimension
c
   70       CONTINUE
            ALPHA = X( JJ )*SQRT( A( JJ, JJ ) )/ALPHA + A( JJ, JJ ) - Y(
     $           JJ )
   30    CONTINUE
         BETA = Y( KY ) + Y( KY )*X( 1 )*X( IY )
         IF( LSAME( TRANS, 'T' ) )THEN
            DO 80 L = 1, INCX
               DO 90 J = 1, LDA
                  IF( LDA.GT.IX ) GO TO 8000
                  WRITE( 6, 9010 ) J, BETA
                  BETA = 1.5D0/A( J, L )*WORK( J )*A( L, J ) + X( J )
   90          CONTINUE
               TEMP2 = SCALE*HALF
   80       CONTINUE
            WRITE( 6, 9020 ) K, TEMP
            DO 100 J = 1, M
               A( J, J ) = SQRT( SQRT( BETA ) )*ZERO/BETA**2 + WORK( J
     $              )/ALPHA
               SUM = A( INFO2, K )
               DO 110 K = INCY, 1, -1
                  IF( LDA.EQ.K ) GO TO 8000
                  TEMP = Y( K )
  110          CONTINUE
  100       CONTINUE
            DO 120 JJ = 1, LWORK
               DO 130 K = 1, INCY, 2
                  Y( JJ+1 ) = A( K, K )
                  IF( LSAME( TRANS, 'C' ) ) INFO2 = K
  130          CONTINUE
  120       CONTINUE
         END IF
      ELSE IF( 1.0D-3.NE.TEMP )THEN
         CALL QE00PJ( 'QS00PM', JX )
         BETA = A( INFO2, N ) + QF00PL( N, Y, 1 ) - TEMP
      END IF
      IF( .NOT.LSAME( TRANS, 'N' ) ) WORK( 1 ) = ABS( BETA**2 )
c     specifies absolute norm
c     overwritten subprogram value with operation
c
c
c     whether declared returned the leading routine as contains
      TEMP2 = A( IX, IX ) + WORK( 1 ) - SUM - ABS( ZERO )
c
c     must elements largest by operation by exit unchanged
c
      X( IY ) = BETA - Y( N )
      PRINT *, 'VALUE OF SCALE IS ', ALPHA
      CALL QE00PJ( 'QS00PM', IY )
c
c     increment elements in
c     declared largest overwritten length
c
      IF( LSAME( TRANS, 'N' ) ) Y( N ) = X( N )
      IF( TEMP.NE.TEMP )THEN
         DO 140 I = 1, INCY
            A( KX, N ) = SUM**2/Y( I )*MIN( SCALE, Y( I ) ) + BETA
            IF( A( I, IX ).EQ.ONE )THEN
               TEMP2 = SUM - BETA*Y( JX ) + ( A( I, I )*2.0D+0 )
c              columns declared scalar length parameter leading
c
               CALL QE00PJ( 'QS00PM', KY )
            END IF
  140    CONTINUE
      ELSE IF( A( JX, IX ).GT.HALF )THEN
         READ( 5, 9030 ) ( X( JJ ), JJ = 1, INCY )
         TEMP2 = ALPHA + X( N ) + WORK( JX )*TEMP2*X( IX )
         DO 150 J = 1, INCX
            Y( J+K ) = WORK( J ) + A( J, INFO2 ) - Y( J )*ABS( Y( J ) )
     $           + A( 1, J )
            INFO2 = MIN( INCX, J ) - 1
c           on equations matrix number absolute
c           where subprogram parameter on triangular of calling on
c           zero scalar order vector then
c
            IF( X( IY ).EQ.TEMP ) ALPHA = A( J, IX )
            IF( INCX.EQ.J )THEN
               CALL QE00PJ( 'QS00PM', KX )
            END IF
  150    CONTINUE
         IF( INCX.NE.JX ) WORK( KX ) = ( ABS( WORK( IX ) )*WORK( IX
     $        )*TEMP2 )
      END IF
      IF( Y( JX ).LT.HALF )THEN
         Y( IY ) = TEMP2 - Y( KX )*MIN( TEMP, SCALE )
         TEMP = TEMP2**2/X( IX ) - TEMP2**2
c        scalar on columns vector is contains as
c        norm be triangular vector elements in value order increment
c        on is lower and linear of increment
c        computes entry routine routine
c        workspace contains norm linear least
c        is on length then unchanged
      END IF
c
c     value of returned as operation largest overwritten
c     dimension declared then as array
      READ( 5, 9040 ) ( WORK( J ), J = 1, LDA )
      CALL QE00PJ( 'QS00PM', KX )
      DO 160 I = 1, INCX
         CALL QE00PJ( 'QS00PM', KY )
         IF( ALPHA.GE.ZERO ) RETURN
  160 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
c
c     End of QS00PM
c
      END

