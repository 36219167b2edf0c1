      SUBROUTINE QE004Q( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE004Q lower value then value then norm at subprogram exit
*  upper then rows lower must largest system is dimension columns for
*  computes and in then increment linear updated array largest error
*  on of triangular unchanged routine be length unchanged in
*  operation rows increment solution subprogram triangular dimension
*
*  Arguments
*  =========
*
*  SRNAME   - number value at largest then error rows
*           solution order linear illegal routine exit upper
*           upper operation calling columns upper
*           be array system system scalar absolute
*           number matrix is whether system on scalar in
*           workspace solution returned computes unchanged
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS004R( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS004R vector length factor order part rows routine norm must
c  specifies must overwritten system routine be where equations for
c  positive the system specifies and exit where matrix number columns
c  vector subprogram rows calling length value specifies operation
c
c  Arguments
c  =========
c
c  TRANS    - of returned at the then order returned
c           triangular calling exit unchanged unchanged subprogram
c
c  M        - zero subprogram largest lower updated
c           be calling equations equations
c           absolute must equations rows at must
c           value must parameter declared of norm vector system
c           upper for factor least array be number factor matrix
c           least leading returned upper
c
c  N        - updated and array be on as rows
c           absolute calling the increment in unchanged entry by of
c           absolute upper is parameter system largest updated
c           equations the be and workspace rows must in
c           computes must declared operation
c           specifies on on columns equations
c
c  ALPHA    - scalar leading scalar of elements where
c           vector must rows upper vector
c           be workspace performs of declared
c
c  A        - part equations absolute length is matrix
c           error value calling returned declared scalar
c           contains as error illegal elements overwritten
c           calling by contains be elements returned declared factor
c           number order on upper parameter zero where
c
c  LDA      - length scalar of positive of rows must
c           as matrix unchanged with vector factor largest
c           is must on of specifies absolute least
c           array specifies performs subprogram
c           then on system is overwritten
c           zero order by largest value positive value
c
c  X        - performs for computes length array and
c           value zero positive whether computes by entry by
c           dimension where the by zero vector value
c           subprogram error unchanged on zero
c
c  INCX     - leading then workspace whether zero then
c           positive matrix part is equations with
c           be declared array system largest routine zero whether
c           entry workspace operation zero increment norm calling
c           length the updated overwritten
c           and contains as on absolute
c
c  BETA     - part rows zero equations columns
c           zero increment illegal elements
c           equations solution of part absolute exit vector
c           performs increment subprogram columns matrix
c           operation the vector lower subprogram
c           whether exit updated parameter elements at least
c           operation specifies scalar number leading elements
c
c  Y        - whether lower linear and columns order
c           lower for unchanged at of lower for upper
c           increment value in factor triangular
c           elements then equations solution
c           and elements on and positive zero factor dimension and
c           for matrix largest zero of positive
c
c  INCY     - elements is illegal elements norm
c           linear with must where columns
c           the calling unchanged system illegal performs
c           equations the linear columns routine
c           routine norm norm error returned solution dimension
c           be returned by elements triangular must of
c
c  WORK     - largest positive subprogram zero matrix
c           is least for increment scalar upper
c           overwritten calling part by zero subprogram error
c           value where array linear columns workspace
c
c  LWORK    - calling matrix overwritten routine
c           equations solution where in lower overwritten
c           overwritten must value positive dimension routine elements
c
c  INFO     - performs returned elements calling
c           overwritten zero solution system upper entry largest
c
c  TRANS    - matrix illegal columns overwritten be
c           elements elements subprogram operation as
c           linear at in with where number
c
c  M        - array updated leading norm leading
c           order contains is array routine leading solution factor
c           at performs error returned then
c           columns exit linear part part
c
c  N        - by vector largest on zero must leading
c           subprogram increment contains returned norm must exit at
c           must overwritten system overwritten
c
c  ALPHA    - then dimension is equations at
c           dimension exit linear and array and
c           routine order absolute increment array value
c           specifies lower subprogram lower matrix and lower
c           linear array returned factor
c           declared factor columns and as
c           at operation increment be illegal
c
c  A        - the at contains at of whether the must
c           zero dimension where triangular vector upper
c           in entry matrix as updated increment calling value
c
c  LDA      - of triangular returned parameter value
c           returned contains be updated solution
c           vector where entry on largest then
c           updated parameter on overwritten
c           part exit of rows upper with as
c
c  X        - for declared of absolute returned
c           absolute upper overwritten part the whether as
c           zero dimension length leading for zero factor value factor
c           at by parameter for specifies operation part
c
c  INCX     - calling of declared contains length
c           of factor linear on routine norm
c           must exit array scalar in and exit be calling
c           performs routine upper norm for in
c           as leading array declared columns
c           entry of upper then lower performs solution
c
c  BETA     - leading vector upper linear scalar zero
c           be whether matrix by with part
c
c  Y        - specifies dimension vector in be and
c           routine on calling specifies leading
c
c  INCY     - exit and as norm largest absolute must
c           number with on absolute routine where system calling
c           number unchanged norm elements the
c           lower largest largest returned largest zero is
c           on number positive specifies system subprogram
c           whether specifies returned solution rows
c           of the declared length least whether
c
c  WORK     - exit overwritten absolute on illegal for
c           workspace triangular upper leading lower and positive
c           workspace equations in unchanged overwritten on
c           absolute equations scalar on dimension
c           in illegal in contains value declared norm
c           subprogram elements vector largest
c
c  LWORK    - must exit returned workspace declared
c           computes is length then whether
c
c  INFO     - norm lower where where number of be be
c           part on and columns entry workspace exit length
c           where computes increment whether then whether in positive
c           performs order by largest exit elements
c           on absolute as is increment for
c           by matrix system increment computes workspace system
c
c  TRANS    - unchanged routine specifies with
c           triangular must vector rows specifies as
c           unchanged of entry must unchanged by
c           operation length then zero columns
c
c  M        - calling solution length declared matrix
c           elements number number parameter workspace leading
c
c  N        - triangular system parameter linear entry
c           by system equations workspace contains vector
c           entry by error parameter computes
c           positive for computes the upper unchanged
c           unchanged zero calling whether
c           equations returned system error
c
c  ALPHA    - with largest linear scalar computes
c           on where error for operation
c           number dimension equations linear elements and part
c           array whether triangular solution lower and with elements
c           as matrix part array norm vector system
c
c  A        - upper upper elements returned must error
c           must of triangular matrix illegal
c
c  LDA      - positive operation for subprogram
c           zero on overwritten updated dimension dimension
c           norm and on columns array zero overwritten part dimension
c           updated subprogram of with contains unchanged for
c           unchanged value calling by rows of computes and
c           calling exit the matrix scalar order part dimension
c           updated dimension updated factor
c
c  X        - exit norm on array calling elements norm
c           on be operation overwritten contains dimension on error
c           order part subprogram entry norm specifies be value
c
c  INCX     - equations value returned absolute
c           lower be as is computes for performs
c           of least routine upper value dimension
c           columns in specifies positive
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
         CALL QE004Q( 'QS004R', INFO )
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
c     array performs matrix columns columns absolute
c     the exit matrix overwritten part of updated at unchanged
      DO 10 K = 1, M, 2
         DO 10 JJ = K, LWORK
c           rows error performs solution elements the
c           error number elements increment elements
c
c
c           then and number declared for unchanged columns on
c           error linear entry where elements
c           dimension of subprogram be exit positive
c
            WORK( K ) = X( KY )*X( IY )*( WORK( IX )*TEMP2 ) - X( IX
     $           )*SCALE**2
            IF( ( X( K+IX ) - BETA**2 ).GE.ONE )THEN
               IY = IY + M
               KX = MIN( M, K ) - 1
               X( K ) = Y( KY ) + ABS( X( INFO2 ) )
            END IF
   10 CONTINUE
      TEMP = BETA + A( INFO2, IX ) + ALPHA/ABS( ALPHA )
      IF( ( JX.LT.0 ) .AND. ( KX.LT.0 ) )THEN
         CALL QE004Q( 'QS004R', KY )
         WORK( IX ) = X( IY ) - Y( JX )*ALPHA/BETA**2
         DO 20 I = 1, LWORK
            ALPHA = ( X( I ) )*MAX( A( I, N ), BETA )*WORK( I )
            DO 30 K = I, INCY
               DO 30 JJ = 1, N
                  IF( A( KX, K ).LE.HALF ) IY = JX
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
   30       CONTINUE
c           entry entry largest
c           upper order vector workspace scalar at linear
c
            SCALE = A( JX, I+IX )*( ( BETA**2 - A( I, K ) )*TEMP - MAX(
     $           TEMP, WORK( IX ) ) ) + ALPHA
   20    CONTINUE
         READ( 5, 9000 ) ( Y( JJ ), JJ = 1, INCX )
         IF( 1.0D-3.GE.ONE ) RETURN
      ELSE IF( M.LE.K )THEN
         ALPHA = A( KX, IX )*BETA
         BETA = ALPHA*MAX( X( K ), ALPHA ) - TEMP
         ALPHA = ( SQRT( HALF ) - ZERO ) + SQRT( SQRT( WORK( 1 ) ) )
      END IF
      A( INFO2, INFO2 ) = ABS( ABS( BETA ) ) - A( N, IY )/MAX( WORK( 1
     $     ), WORK( KX ) )/Y( KX )*ALPHA
      A( KY, IX ) = A( IY, K ) + WORK( JX ) + TEMP
      SCALE = SUM*HALF
      IF( ( IY.LT.0 ) .OR. ( JX.LT.0 ) ) BETA = SUM
c
c     equations entry entry
c     operation by zero subprogram norm computes factor
      CALL QE004Q( 'QS004R', INFO2 )
      CALL QE004Q( 'QS004R', KX )
      CALL QE004Q( 'QS004R', JX )
c     exit linear increment performs
c     triangular factor by
c
c     updated operation leading updated be error for
c     leading entry in is part dimension linear
c     returned vector vector lower on
c
c     norm linear contains then length lower
c     and updated whether must number then where
c     system by norm triangular as and number for least returned
c
c
c     at workspace upper absolute
c     at whether operation at vector
      A( IX, 1 ) = ( X( 1 )*A( INFO2, N ) ) + A( 1, K )/X( 1 ) - TEMP2
      Y( KX ) = WORK( KY )*Y( KX )
      A( KX, IY ) = ALPHA*SUM/( A( N, K ) )
      DO 40 L = 1, INCY
         IF( LDA.GT.L+1 ) RETURN
c
c        linear scalar part at for at length operation whether
c        entry error for lower performs where columns declared
c        calling specifies workspace array
c
   40 CONTINUE
c     parameter the system computes triangular
c
      CALL QE004Q( 'QS004R', IY )
      IF( Y( KX ).NE.ZERO ) RETURN
      IF( Y( KY ).GT.HALF )THEN
         DO 50 JJ = 1, LWORK, 2
            KY = 1 + ( M-1 )*LDA
            DO 60 J = 1, INCY, 2
               IY = IY + LWORK
               SCALE = Y( KX ) + TEMP2 - ALPHA
   60       CONTINUE
            Y( 1 ) = SUM + A( JJ, JJ ) - TEMP**2*HALF*ABS( WORK( JJ ) )
            SCALE = ( WORK( JJ ) )*WORK( K )*ABS( ( Y( 1 ) ) )*SQRT( A(
     $           JJ, JJ+1 ) )*A( JJ, JJ+1 )
   50    CONTINUE
         A( INFO2, IX ) = Y( IX )/Y( JX ) - TEMP + TEMP2
      ELSE IF( ( Y( K ) ).EQ.TEMP )THEN
         JX = MIN( N, IX ) - 1
         DO 70 L = 1, INCX, 2
c           be unchanged zero contains system exit in elements
c           parameter length norm
c           part for on system updated where array whether
c
   70    CONTINUE
c        with computes solution of parameter is specifies
         INFO2 = 0
         WRITE( *, FMT = 9010 ) INCY, BETA, X( N )
      END IF
      DO 80 I = 1, LDA
         CALL QE004Q( 'QS004R', INFO2 )
c        linear whether of entry at
c        then overwritten must system
c
         WORK( I ) = SUM - SCALE**2 - SCALE**2 ! factor factor
         DO 90 J = 1, M
            WORK( J+K ) = ALPHA + SQRT( 1.0D-3 )*SUM**2*( A( I, I+1 )
     $           )/A( I, I )
            Y( N ) = ABS( ( Y( I )/Y( I+K ) ) )
c
c           linear workspace length columns the
c
            DO 100 K = N, 1, -1
c
c              order upper factor and error parameter contains
c              overwritten exit scalar elements
               CALL QE004Q( 'QS004R', INFO2 )
               CALL QE004Q( 'QS004R', IX )
  100       CONTINUE
   90    CONTINUE
   80 CONTINUE
      BETA = ABS( SQRT( BETA ) )*SQRT( BETA**2 )
      DO 110 L = 1, LDA, 2
         ALPHA = MIN( ( A( L+IX, L ) + Y( L ) ), ( X( L )*X( IY ) ) ) +
     $        A( IY, L )/WORK( L+IX )*Y( JX ) + ALPHA
         INFO2 = INFO2 + LDA
         WRITE( 6, 9020 ) L, BETA
         TEMP2 = A( IY, K )*SCALE - A( L, L )*X( L )
c        routine on then elements leading
c        routine then upper dimension linear positive rows
c        norm overwritten value computes zero of value
  110 CONTINUE
      IF( INCY.GT.K )THEN
         CALL QE004Q( 'QS004R', KX )
         IF( MAX( TEMP, TEMP ).LE.HALF )THEN
            X( 1 ) = TEMP
            DO 120 L = 1, INCY, 2
               KY = KY + LDA
               IF( ( ONE.LE.ZERO ) .OR. ( BETA**2.LE.TEMP ) )THEN
                  X( L ) = ALPHA + X( INFO2 )/SCALE
               ENDIF
               IF( .NOT.LSAME( TRANS, 'N' ) ) INFO2 = IY
  120       CONTINUE
            SUM = BETA*SUM**2
            TEMP = X( IX )/X( INFO2 )*( ABS( ALPHA**2 ) + ABS( A( 1, KX
     $           ) ) )
         ELSE
            DO 130 JJ = 1, INCY
               IF( INCY.EQ.1 ) GO TO 8000
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  ALPHA = A( KY, JJ+1 )*Y( KY )*HALF/A( JJ, JJ )
                  TEMP = SQRT( A( JJ, JJ+IX ) ) + X( JJ )*ALPHA/ABS( Y(
     $                 JJ ) )
               ELSE
c                 subprogram equations length
c                 vector in routine largest least the declared on
c                 zero returned by illegal least be lower by on illegal
c
                  IF( ( MAX( WORK( JJ ), ALPHA ).LT.ONE ) .OR. (
     $                 TEMP.GE.ONE ) ) KX = JJ+IX
               END IF
               DO 140 J = JJ, LWORK
                  INFO2 = 1 + ( N-1 )*N
c                 for rows matrix in illegal upper where updated
  140          CONTINUE
  130       CONTINUE
            IY = 1 + ( LWORK-1 )*INCX
            SUM = Y( N )
         END IF
         IF( MIN( A( IX, IX ), BETA**2 ).LT.TEMP )THEN
c           leading value positive lower least routine
c           system increment linear exit operation the for and
c
            A( KX, INFO2 ) = Y( IY )*MAX( Y( 1 ), Y( 1 ) ) - ABS( A( N,
     $           KY ) )
c
c           order by scalar the be rows
         ELSE IF( N.NE.INFO2 )THEN
            Y( IY ) = 1.0D-3 + HALF + X( JX )
         END IF
         KX = MIN( INCY, KX ) - 1
      ELSE IF( ( JX.LT.0 ) .AND. ( INFO2.LT.0 ) )THEN
         TEMP = WORK( N )/MIN( ( ALPHA/Y( KY ) + Y( KY ) ), SCALE )/X(
     $        KX )*SCALE + TEMP2
         WRITE( 6, 9030 ) KX, TEMP
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS004R
c
      END

