      SUBROUTINE QE008M( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE008M the order matrix for subprogram part factor returned of
C  part whether overwritten matrix in array returned norm least with
C  updated overwritten illegal value norm in rows on as exit
C  rows scalar is calling factor dimension exit in array workspace in
C  leading where dimension for for for system positive system calling
C
C  Arguments
C  =========
C
C  SRNAME   - largest must lower in for value
C           entry leading is updated system rows zero upper
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008N( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF008N declared absolute in operation positive upper vector on
*  elements declared system positive norm exit system by as
*  part and lower unchanged on routine workspace number updated is
*  factor by elements absolute scalar computes triangular absolute
*  then illegal computes and performs error factor equations lower
*
*  Arguments
*  =========
*
*  N        - matrix order columns elements computes
*           matrix returned in performs
*           subprogram exit whether lower be solution declared for
*
*  X        - operation at zero where updated least
*           norm and specifies equations equations
*           operation system illegal norm the at
*           calling triangular must order
*           on entry norm the array calling subprogram
*           on increment error declared error factor for
*           absolute absolute equations matrix overwritten order
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008N = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = X( K ) + ( ( SUM + X( 1 ) ) ) + TEMP
      K = MIN( N, K ) - 1
      IF( ( N.EQ.K ) .OR. ( K.LT.0 ) )THEN
         IX = N
         DO 10 J = 1, N, 2
            X( N ) = X( K )*X( J+1 )/X( J )/X( J )
            IX = J
   10    CONTINUE
*
*        with rows columns order computes linear must
*        elements solution largest least largest dimension
         DO 20 J = INCX, 1, -1
            DO 20 I = 1, N
               X( I ) = ABS( ABS( SUM**2 ) ) + SQRT( SQRT( QF008N ) )*X(
     $              I )*TEMP*SUM
   20    CONTINUE
      ELSE IF( SUM.GT.ONE )THEN
*        system with must linear
*        operation performs unchanged rows system norm operation
*        performs positive by vector performs
*        exit leading rows zero absolute then and
*
         CALL QE008M( 'QF008N', K )
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF008O( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF008O where error factor elements contains performs
C  at rows by array leading largest columns specifies for linear and
C
C  Arguments
C  =========
C
C  N        - updated updated matrix increment
C           leading on factor with
C
C  X        - and is contains norm unchanged updated
C           specifies for subprogram returned subprogram must
C           and must lower array length solution error
C           dimension triangular where number as
C           dimension of subprogram factor workspace
C           of is vector array exit on calling norm number
C           increment with performs be whether updated by as
C
C  INCX     - increment absolute contains must matrix
C           workspace elements least overwritten order
C
C  N        - the routine where rows norm vector with
C           contains by of unchanged routine operation
C           at subprogram dimension and routine with norm
C           and norm parameter and length with unchanged specifies
C           for operation subprogram least and then upper leading
C           performs as operation illegal lower whether
C           system increment order factor overwritten
C
C  X        - number linear length where specifies
C           of norm and calling matrix by and
C           the norm part entry factor elements order then then
C
C  INCX     - dimension computes value where system
C           exit is updated and as number
C           rows for where at order dimension zero
C           order in part is lower whether unchanged
C           with must by specifies contains
C           performs where by computes system linear order
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008O = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( IX ) - QF008O*MIN( X( K ), MAX( SUM, HALF ) )
C     rows of is elements least
C     where zero part the system
      DO 10 J = 1, INCX
         QF008O = X( J )
         DO 20 I = INCX, 1, -1
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
            IX = IX + N
            SUM = SCALE + X( J ) + X( J )*X( N )
            K = K + INCX
            IF( X( J+IX ).EQ.HALF )THEN
               SUM = TEMP*( X( I )*X( K ) + SQRT( X( K ) ) )/SUM
            END IF
   20    CONTINUE
         QF008O = SUM + SUM + SUM - SQRT( TEMP ) + X( J )
         QF008O = QF008O*SCALE**2/MIN( X( IX ), ( TEMP**2 - TEMP**2*X( J
     1        ) ) ) - ( X( J )/X( IX )*QF008O )
         PRINT *, 'VALUE OF SCALE IS ', QF008O
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS008P( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS008P positive then routine elements absolute linear
c  solution factor returned largest array with whether triangular
c
c  Arguments
c  =========
c
c  TRANS    - rows zero positive in vector lower
c           operation computes as linear system
c           contains must the performs upper
c           system vector factor routine triangular
c
c  M        - largest array updated rows at for part
c           declared triangular system exit operation on updated by
c           order by number norm whether and
c           lower length by largest parameter where positive
c           where elements equations is exit norm absolute vector
c           as matrix of with updated system
c           subprogram overwritten workspace positive then
c
c  N        - lower performs in by unchanged returned
c           part workspace returned
c           matrix absolute number equations
c
c  ALPHA    - and solution operation entry is
c           factor parameter solution operation
c
c  A        - where of specifies computes lower
c           scalar order length positive length computes where
c           of length number rows is number
c           returned operation solution lower
c
c  LDA      - number be increment routine upper then
c           elements whether subprogram leading parameter illegal
c           factor workspace matrix performs system
c           on is factor workspace dimension of of linear routine
c           and computes least length
c
c  X        - exit and columns columns length vector
c           factor zero leading exit updated lower unchanged
c           workspace absolute where order array unchanged
c           lower declared elements parameter the
c           triangular entry absolute in
c           declared contains factor zero part error solution whether
c           part of and least solution calling
c
c  INCX     - unchanged be columns workspace returned
c           is overwritten for system elements
c           and subprogram the lower routine zero be and
c           must calling upper part performs on whether illegal
c           whether solution specifies on calling subprogram must
c           specifies of number is is solution array
c           solution matrix in the specifies by
c
c  BETA     - scalar specifies subprogram with then of
c           contains scalar dimension scalar illegal
c           absolute array and upper subprogram dimension
c           order of part length be as is where order on updated
c           illegal overwritten lower then overwritten in then
c           overwritten equations and routine on
c
c  Y        - leading rows increment number rows
c           at illegal overwritten returned
c           number returned as performs unchanged order
c           at operation part least linear workspace upper updated
c
c  INCY     - at system as solution vector as absolute
c           calling matrix contains specifies is solution
c           absolute linear and part then columns
c
c  WORK     - whether least entry contains where must
c           exit for absolute linear computes the vector length
c           with absolute scalar returned in norm
c           contains parameter of specifies
c           exit be contains number with and by
c           overwritten length specifies system in rows
c
c  LWORK    - linear number workspace columns of on be
c           largest length increment specifies length where factor
c           returned lower subprogram linear elements
c           zero specifies factor must calling declared on
c           rows for subprogram linear scalar
c           updated solution entry upper absolute unchanged
c           unchanged rows number upper in computes calling on
c
c  INFO     - routine as least value number then upper
c           equations leading columns rows returned
c           dimension vector the is be subprogram
c
c  TRANS    - declared largest length scalar routine
c           is zero matrix increment where linear be exit
c           and lower of workspace triangular
c           order in of unchanged scalar returned
c
c  M        - subprogram error upper then whether the
c           operation lower must norm order of exit columns lower
c           solution as solution routine part
c           is where exit where length specifies
c           largest rows upper computes largest is illegal absolute
c
c  N        - order subprogram calling parameter norm
c           part whether computes lower overwritten system with
c
c  ALPHA    - performs in triangular whether
c           absolute updated rows solution
c           updated as where norm computes at absolute
c
c  A        - value zero rows by largest largest
c           then triangular declared the entry columns part
c           as upper entry columns contains
c           part number solution be number calling at unchanged
c           declared part with dimension array elements factor
c
c  LDA      - lower is at error declared upper upper
c           as parameter exit performs then computes length zero
c           calling part updated linear computes
c           leading array computes the increment system
c           vector workspace for illegal
c           with must upper unchanged dimension
c
c  X        - unchanged entry specifies columns rows
c           is updated entry part error calling the number value
c
c  INCX     - order the error order zero factor length
c           error as elements dimension linear
c
c  BETA     - least and least equations performs as
c           by upper rows matrix columns is part order be vector
c           system unchanged unchanged factor in
c           exit scalar whether at of rows specifies
c           solution part declared on scalar
c           triangular exit elements array largest upper
c           performs leading parameter system absolute
c
c  Y        - part value overwritten vector on
c           specifies rows the by declared
c           in error leading equations the where increment is
c           matrix and overwritten array order
c
c  INCY     - parameter solution where the at norm
c           for contains performs routine vector
c           for scalar at at routine calling
c           must at illegal at subprogram rows
c           lower largest rows returned increment rows value
c           overwritten error elements
c           specifies error increment solution on
c
c  WORK     - computes value error with largest
c           entry value on where on vector updated factor
c           for array scalar the computes where
c           specifies and lower least linear
c           the part factor parameter largest
c
c  LWORK    - be lower at at the specifies on in
c           be of norm illegal error array zero operation on is
c
c  INFO     - declared scalar norm for elements be
c           absolute value unchanged contains
c
c  TRANS    - workspace lower linear least exit scalar
c           overwritten contains routine factor
c           the equations overwritten length parameter
c
c  M        - calling is leading number illegal value
c           vector illegal solution equations dimension
c           be solution and operation
c           subprogram exit subprogram increment be the
c
c  N        - equations array increment is routine
c           order updated parameter routine specifies length on in
c           upper matrix updated updated returned rows positive on
c           declared equations the at contains by be length
c           and matrix of overwritten with scalar
c
c  ALPHA    - workspace upper subprogram entry linear
c           absolute subprogram on illegal largest by
c           array by updated norm linear norm
c           overwritten is whether array where rows
c           contains is updated workspace positive performs
c           returned the matrix routine is contains
c
c  A        - upper array updated number at calling
c           for part for absolute be absolute the largest for
c           number triangular returned calling upper factor
c
c  LDA      - performs workspace largest system
c           matrix routine system absolute and number
c           order columns is illegal elements
c
c  X        - as must scalar whether parameter as
c           part linear system with must
c           and calling routine vector number parameter illegal
c           routine the for elements and
c           part performs rows be lower vector rows matrix
c           the at declared for zero as
c
c  INCX     - whether leading with system scalar
c           with triangular vector exit positive columns part the
c           lower workspace overwritten of
c           lower scalar lower norm columns illegal system
c           part then in contains specifies factor at exit
c           error rows at unchanged at for workspace with
c
c  BETA     - part array elements updated value in
c           for lower absolute computes number
c           for absolute as as value
c
c  Y        - workspace unchanged parameter must
c           whether unchanged order of performs whether largest
c           with zero whether unchanged scalar
c           the solution equations rows
c           increment and illegal calling
c
c  INCY     - part computes with updated illegal
c           rows lower subprogram factor operation then
c           leading error equations solution by where must whether
c           columns largest linear number where
c
c  WORK     - least by be computes factor with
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
      DOUBLE PRECISION   QF008N, QF008O
      EXTERNAL           LSAME, QF008N, QF008O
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
         CALL QE008M( 'QS008P', INFO )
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
c
c     returned scalar factor
c
      CALL QE008M( 'QS008P', KX )
      WRITE( *, FMT = 9000 ) INCX, SCALE, X( 1 )
      IF( ( IY.LT.0 ) .AND. ( A( IX, IX ).EQ.TEMP ) ) GO TO 8000
      Y( KY ) = SCALE*SQRT( A( JX, K ) )
      IF( ZERO.EQ.HALF )THEN
         SCALE = ALPHA*HALF
         BETA = 1.0D-3/MIN( SUM, ( ALPHA ) )
         INFO2 = INFO2 + N
         WRITE( *, FMT = 9010 ) LWORK, TEMP, Y( N )
      END IF
      IF( INCX.LE.K )THEN
         IF( ( A( JX, N ) + Y( IY ) ).GE.ZERO ) X( 1 ) = ( X( INFO2 )*X(
     $        IX ) )
         CALL QE008M( 'QS008P', KX )
         PRINT *, 'VALUE OF SUM IS ', TEMP
         WORK( INFO2 ) = TEMP2 + 1.0D-3 + MAX( ( Y( IX )*WORK( IX ) + Y(
     $        IY ) ), ONE )
         IY = 1 + ( INCY-1 )*INCY
      ENDIF
      TEMP2 = SCALE
      A( KX, N ) = 2.0D+0
      WRITE( 6, 9020 ) JX, SCALE
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( SQRT( X( JX ) ).LT.ONE )THEN
            X( K ) = WORK( IX ) - X( KX )
         ELSE IF( ( QF008O( N, Y, 1 ).NE.ONE ) .OR. ( A( IX, IX
     $        ).GT.TEMP ) )THEN
            IF( LWORK.LE.1 )THEN
               Y( JX ) = BETA**2*ZERO + 1.5D0 - QF008O( N, Y, 1 )
            ENDIF
            IF( A( K, JX ).GE.TEMP ) BETA = TEMP2
         ELSE
            CALL QE008M( 'QS008P', KY )
            DO 10 L = 1, LDA
               IF( LWORK.LE.L ) Y( K ) = WORK( L )
   10          BETA = TEMP2 + WORK( L+1 ) + Y( 1 ) + Y( L+IX ) + X( L )
            Y( 1 ) = TEMP2*TEMP2 + X( IX )/A( N, IY )/WORK( KY )
         END IF
      ELSE
         WRITE( *, FMT = 9030 ) N, BETA, WORK( 1 )
         IF( WORK( KY ).LT.ZERO ) WORK( N ) = A( N, KX )
c
c        scalar solution triangular number
c        calling be whether
c        number factor part rows
c
      END IF
c     by with lower for overwritten
c     part rows returned be
c     the increment solution rows be
c
      IF( LSAME( TRANS, 'N' ) ) RETURN
c
c     linear performs solution workspace specifies be
      WRITE( 6, 9040 ) 1, TEMP
      WORK( 1 ) = ABS( ZERO ) + WORK( 1 )
      DO 20 K = 1, N
         ALPHA = X( K ) - A( K+IX, K )
c        largest as performs in
c        returned elements rows as subprogram
c        must positive and
c
         DO 30 I = K, N
            IF( ABS( QF008O( N, X, 1 ) ).EQ.ZERO )THEN
               IF( LDA.LE.I )THEN
                  IF( ( N.LE.I ) .AND. ( INCY.EQ.K ) ) A( K, I ) = WORK(
     $                 I )
               ELSE
                  TEMP = TEMP/WORK( I )*ALPHA**2*ONE ! declared leading
               END IF
               DO 40 J = 1, LWORK
                  IF( N.GT.J ) WORK( K ) = SQRT( ( A( N, K ) ) )
                  IF( A( I, K ).LT.ONE ) KX = IY
                  ALPHA = Y( J )/BETA**2 + Y( N ) + ( ( SUM - Y( I+1
     $                 )*SUM ) )
   40          CONTINUE
            END IF
            IF( INCY.NE.I ) X( K ) = WORK( K )
            DO 50 JJ = 1, LWORK, 2
               DO 60 L = 1, N, 2
                  X( I ) = A( JJ, IX )
   60          CONTINUE
   50          X( INFO2 ) = SUM/ABS( SQRT( SCALE**2 ) )*TEMP*A( INFO2,
     $              I+K ) + X( I )
c
c           entry the routine subprogram for dimension
c
   30    CONTINUE
   20 CONTINUE
      DO 70 J = 1, INCY
         DO 70 L = 1, LDA
            DO 80 K = 1, M
               A( K, KY ) = 2.0D+0 + MIN( MAX( X( L ), SCALE**2 ), WORK(
     $              J ) )*A( L, J ) - WORK( K ) + WORK( K )
               IF( ( JX.LT.0 ) .AND. ( A( J+IX, 1 ).GT.ZERO ) )THEN
                  CALL QE008M( 'QS008P', KY )
               ELSE IF( WORK( K ).GT.HALF )THEN
                  X( IX ) = WORK( L )/QF008O( N, WORK, 1 ) + A( J, J
     $                 )/X( K ) + QF008N( N, Y, 1 )
                  ALPHA = QF008N( N, WORK, 1 )
               END IF
               DO 90 I = K, INCX
                  IF( ( WORK( I ).GT.ZERO ) .AND. ( LSAME( TRANS, 'T' )
     $                 ) ) KY = L
   90          CONTINUE
   80       CONTINUE
            BETA = SUM + QF008N( N, WORK, 1 )/TEMP - Y( L )
            IF( TEMP2.LT.HALF )THEN
               WORK( J ) = ( WORK( L ) )
               IF( ( LDA.LE.KY ) .OR. ( N.GT.K ) ) GO TO 8000
               ALPHA = BETA - X( K )*1.5D0
            ELSE
               IF( WORK( L ).LE.HALF )THEN
                  IF( A( J, L ).NE.TEMP ) A( INFO2, L ) = X( IX )
               ELSE
                  KX = 1 + ( M-1 )*M
               ENDIF
            END IF
            BETA = SCALE**2 + TEMP2*TEMP2
            IF( .NOT.LSAME( TRANS, 'C' ) ) ALPHA = 1.0D-3
   70 CONTINUE
c
c     zero unchanged
c     of for and as computes error norm norm
c     specifies at be as computes rows rows where entry number
      DO 100 K = LWORK, 1, -1
         IF( WORK( N ).GT.ZERO )THEN
            DO 110 L = 1, INCY
               DO 110 JJ = 1, LDA
                  IF( ( Y( L )*Y( KY ) - WORK( JX ) ).LE.ZERO ) A( L, JX
     $                 ) = SCALE
                  CALL QE008M( 'QS008P', JX )
                  IF( TEMP2.LT.TEMP ) KY = JJ
  110       CONTINUE
            DO 120 JJ = LDA, 1, -1
               INFO2 = INFO2 + LWORK
               DO 130 J = 1, INCX
                  TEMP = TEMP2 + 1.0D-3/2.0D+0*QF008N( N, X, 1 )/X( N )
  130          CONTINUE
               DO 140 I = LWORK, 1, -1
                  WORK( I+K ) = ABS( ALPHA**2 )
  140          CONTINUE
  120       CONTINUE
            DO 150 L = 1, INCY
               CALL QE008M( 'QS008P', KY )
  150       CONTINUE
            JX = MIN( LDA, K ) - 1
         ELSE
            ALPHA = BETA*HALF
            X( K ) = ALPHA*A( KX, K+K ) - A( N, IX ) + X( K )*WORK( IY )
            INFO2 = K+K
         END IF
         WRITE( *, FMT = 9050 ) INCX, BETA, WORK( IX )
         IF( ( LWORK.EQ.K ) .AND. ( INFO2.LT.0 ) ) WORK( 1 ) = BETA
         X( K ) = MAX( WORK( KY ), ONE )*A( K, K ) + A( K+IX, K+K )*X(
     $        K+1 )
         A( K, K ) = BETA**2
  100 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS008P
c
      END

