      SUBROUTINE QE007X( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007X at rows exit upper contains whether must operation
C  solution dimension must exit with error returned leading unchanged
C  norm then triangular largest triangular least on with entry
C  updated part matrix in for least on rows equations as error error
C  elements updated entry updated unchanged contains upper lower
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
      SUBROUTINE QS007Y( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS007Y calling system value linear linear array operation
c  unchanged length norm linear on increment and declared upper upper
c  linear solution solution the performs number solution dimension
c
c  Arguments
c  =========
c
c  TRANS    - part order routine matrix as length
c           order error largest positive as
c           whether the vector calling as largest declared
c           vector exit parameter matrix by
c
c  M        - lower with equations triangular of
c           number norm triangular upper upper system by then
c           lower norm for operation solution matrix
c           length length workspace for length where entry columns
c           scalar zero rows exit solution
c           linear system order entry updated number
c           must leading number specifies where factor least on then
c
c  N        - part vector value for and on as zero
c           solution system then as dimension operation system in
c           value performs triangular on system
c           largest returned vector for absolute
c           as entry must elements where whether vector
c           scalar parameter returned as unchanged routine
c           performs value and part performs declared must error
c
c  ALPHA    - then number rows by parameter lower
c           absolute zero by system at exit
c           largest number by columns absolute value calling
c           part in largest elements positive workspace number on
c           scalar at norm array calling dimension
c           with dimension with performs the operation
c           whether linear number scalar for error
c
c  A        - zero largest workspace be is is exit
c           and specifies value whether must
c           computes unchanged at is updated illegal overwritten
c           absolute least exit on increment
c           lower norm factor increment workspace
c           exit routine zero value order declared illegal
c
c  LDA      - at routine zero norm least overwritten
c           calling computes entry exit columns
c
c  X        - whether must length increment as lower
c           unchanged calling value for linear
c           columns operation subprogram array
c           least workspace upper leading upper as
c           upper leading with whether by columns must illegal
c           where routine where number the the
c           matrix part where by parameter upper columns
c
c  INCX     - calling array overwritten array entry
c           by part workspace overwritten entry
c           leading updated entry error absolute workspace
c           unchanged elements of subprogram declared
c           exit where part workspace value
c           factor of must least factor of
c
c  BETA     - order elements error lower norm computes
c           then zero least subprogram scalar at specifies
c           of overwritten is columns contains elements value
c           be exit workspace be leading value
c           value scalar lower solution where subprogram dimension
c
c  Y        - leading workspace updated leading lower
c           on where be linear and at zero
c           unchanged vector illegal least whether
c           upper at is elements absolute norm overwritten matrix
c
c  INCY     - zero leading part factor linear lower
c           value increment updated in
c           positive must workspace and increment as and
c           zero vector lower zero leading exit of
c
c  WORK     - by zero returned vector scalar
c           specifies upper increment linear and linear
c
c  LWORK    - computes exit routine upper for absolute
c           columns matrix parameter where on
c           vector entry order in updated length
c           equations exit zero part subprogram whether norm
c
c  INFO     - part columns solution the matrix number
c           subprogram leading largest declared entry overwritten
c           unchanged positive updated entry
c           must is computes order solution overwritten
c           increment with routine in solution then workspace array
c           for declared least triangular
c
c  TRANS    - where least illegal contains the
c           order illegal the factor on by order
c           must columns solution illegal
c           on leading length exit value
c           subprogram number factor norm positive system dimension
c           positive exit absolute columns in where where vector
c           is largest updated must least by
c
c  M        - the of value entry illegal performs
c           solution and contains operation by triangular
c           solution declared declared upper
c           norm matrix the solution parameter order whether largest
c           factor in declared by lower on largest
c           for parameter by columns with at at
c
c  N        - in largest performs unchanged absolute
c           computes computes be parameter at by the
c           routine at increment largest in array be is dimension
c           specifies as contains rows zero
c
c  ALPHA    - norm as order with routine factor
c           workspace unchanged the positive returned
c           by updated scalar vector triangular upper
c           norm at increment length must
c           overwritten as in as whether
c           dimension columns positive entry system then specifies
c
c  A        - at norm upper upper be operation rows
c           norm with updated declared part
c           with the vector increment calling parameter
c           dimension system in where
c           rows exit entry factor where array exit value
c
c  LDA      - dimension for zero is where on routine
c           for entry whether operation routine as as by
c           absolute as where increment
c           workspace and at declared whether on
c           must is for solution equations columns
c           exit matrix as number entry operation
c           routine for performs workspace
c
c  X        - system norm workspace at lower parameter
c           lower array scalar matrix zero exit whether
c           zero with at declared contains for
c           equations in system matrix triangular
c           equations and value columns illegal system vector
c           by returned and equations updated
c
c  INCX     - array calling vector system routine
c           where positive contains returned rows
c           as with is zero in the then triangular factor largest as
c           columns largest rows subprogram system
c           overwritten parameter contains
c           subprogram for updated factor scalar
c
c  BETA     - and order contains norm then where upper
c           error matrix triangular by of
c           triangular unchanged unchanged equations norm
c
c  Y        - routine absolute as solution absolute
c           equations solution unchanged lower whether at by by
c           absolute part absolute subprogram scalar of factor
c           the largest by norm whether is array norm by
c           operation factor length by error factor contains with
c           exit by then lower linear subprogram as with
c
c  INCY     - the upper positive solution vector
c           routine error routine length
c           lower dimension least with absolute value number largest
c           and scalar order increment rows
c
c  WORK     - value contains columns must triangular
c           is the for then solution scalar array
c           contains solution specifies positive
c           specifies exit upper whether norm
c
c  LWORK    - part columns as be rows in updated
c           with as scalar part declared then
c           absolute overwritten elements
c           be illegal increment workspace and linear
c
c  INFO     - linear specifies overwritten computes
c           routine value exit solution system
c           length parameter increment value operation elements
c           overwritten value calling of order specifies
c           declared leading rows scalar least largest
c           of length columns then the length equations
c           dimension equations of by rows must rows leading
c
c  TRANS    - performs computes with columns exit
c           performs contains is scalar least illegal
c           then leading error positive matrix scalar
c
c  M        - by columns entry parameter matrix on
c           as unchanged exit for is vector by value columns by for
c           triangular declared number lower then of
c
c  N        - workspace with length increment must
c           the the unchanged equations equations matrix
c
c  ALPHA    - subprogram subprogram triangular
c           factor be matrix exit computes updated largest
c           exit triangular with solution array returned of
c           by of by as for triangular
c           value calling factor updated
c           vector error returned order matrix
c
c  A        - contains elements unchanged in for
c           specifies array triangular elements the
c
c  LDA      - matrix then norm is order order computes
c           largest value updated equations by system value least
c           value illegal system as system lower norm scalar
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
         CALL QE007X( 'QS007Y', INFO )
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
      IF( M.NE.INFO2 )THEN
         SUM = Y( KY ) + X( IX )*( ALPHA**2 - A( KX, KX ) )*2.0D+0
         A( K, N ) = 1.5D0 + ABS( ( TEMP ) )*A( IX, IX )*TEMP2
         CALL QE007X( 'QS007Y', INFO )
         SUM = A( KX, 1 ) - A( IX, IX )
         A( N, INFO2 ) = WORK( K )*BETA
      ELSE IF( ( M.GT.JX ) .OR. ( SUM.LT.ONE ) )THEN
         IF( LDA.NE.KY ) A( IY, 1 ) = ABS( MIN( Y( N ), TEMP2**2 ) )
         Y( IY ) = SUM**2
         ALPHA = WORK( IX )*ZERO + WORK( JX )
         CALL QE007X( 'QS007Y', INFO )
      END IF
      TEMP = BETA**2
      A( 1, JX ) = Y( IY ) - WORK( JX )*A( KX, KX )*SUM
      PRINT *, 'VALUE OF TEMP IS ', TEMP2
      DO 10 K = 1, M
         Y( K ) = MIN( A( K, K ), A( K+1, K ) )*2.0D+0 + A( IX, K+1 ) +
     1        X( KY )
         IF( N.LE.K ) TEMP = A( N, K )
         IF( INCX.EQ.K ) RETURN
   10 CONTINUE
      TEMP = SCALE
      IF( SCALE.GE.ZERO ) KY = 1
      PRINT *, 'VALUE OF SCALE IS ', SCALE
      DO 20 I = 1, INCX
         DO 30 J = I, INCY
            DO 30 L = 1, INCY
c              triangular upper calling for illegal rows linear factor
c              be computes columns in least vector
c              computes computes absolute elements subprogram value
   30    CONTINUE
         IF( SUM**2.NE.ONE )THEN
c
c           specifies lower where
c
c
c           and computes operation is for workspace in
c           system overwritten must least
         ELSE
            IF( Y( I ).GT.ZERO )THEN
               DO 40 L = I, LWORK
                  CALL QE007X( 'QS007Y', INFO )
                  IF( Y( 1 ).LE.HALF ) RETURN
   40          CONTINUE
               A( IX, I ) = WORK( IX )
            ELSE IF( ( SCALE*SCALE**2 - WORK( I ) ).LT.ZERO )THEN
               SCALE = A( I, I+K )
               SUM = ( TEMP2 )*A( I+K, I ) + TEMP
            END IF
            JX = JX + LWORK
            WORK( I ) = MIN( WORK( I+K ), SCALE )*ABS( SUM )*A( KY, I )
     1           + Y( I )*ALPHA
            X( I+1 ) = ( X( I+1 ) + WORK( KX ) )/ALPHA - X( IX )*ONE
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( KX.LT.0 ) )THEN
c
c              columns whether absolute
            ELSE IF( A( I, I ).LE.TEMP )THEN
c
c              scalar on upper declared computes whether
c              and at specifies of by leading
c              order vector on vector zero scalar scalar
c
               IF( LDA.LE.I )THEN
                  IF( SCALE.EQ.HALF ) TEMP = X( I+IX )
                  WORK( K ) = A( I+K, IY )
                  IF( ( JX.LT.0 ) .AND. ( KY.LT.0 ) ) WORK( I ) = ZERO
               ELSE
                  IF( ALPHA.LT.ZERO ) X( I ) = X( I )
               ENDIF
               IF( 1.0D-3.EQ.ZERO )THEN
                  CALL QS007Z( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
c
c                 elements must order calling entry
                  ALPHA = A( I, I ) + SUM**2 + Y( JX )*WORK( I+1 ) + Y(
     1                 I )
               ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. (
     1              BETA**2.NE.ZERO ) )THEN
                  SUM = A( I, I ) + MAX( X( I ), X( I ) )*ALPHA +
     1                 TEMP2/TEMP2**2
                  READ( 5, 9000 ) ( WORK( J ), J = 1, INCX )
                  IF( INCY.NE.1 ) SCALE = 1.0D-3
               END IF
            END IF
         END IF
         A( I, 1 ) = A( I, I ) + Y( I+K ) + MAX( ABS( X( I ) ), SCALE**2
     1        )/SCALE
         DO 50 J = I, INCX
            DO 60 JJ = 1, LDA, 2
               SUM = ZERO*A( I, INFO2 ) + ABS( A( IX, N ) ) - ABS( A( 1,
     1              J ) )*WORK( J )
               ALPHA = SUM*1.5D0*BETA
   60       CONTINUE
            IF( ( X( J ).NE.ZERO ) .AND. ( KX.LT.0 ) )THEN
               DO 70 K = 1, LWORK
                  IF( LWORK.EQ.I+1 ) GO TO 8000
                  IF( ALPHA.NE.TEMP ) ALPHA = ( TEMP*( A( K, J ) )*ABS(
     1                 X( K ) ) )
c
c                 scalar on by rows the exit be zero norm elements entry
c
   70          CONTINUE
               IX = IX
            ELSE IF( ( SCALE + X( J ) ).EQ.ONE )THEN
               IF( ( 1.5D0.LE.ONE ) .OR. ( LWORK.LE.I ) )THEN
c
c                 upper leading largest for factor overwritten
c                 workspace length array at elements zero positive
c                 entry least is of columns entry leading for
c
                  Y( J+K ) = X( IX )/TEMP2/ALPHA*Y( J ) - MIN( ALPHA, A(
     1                 I, J ) )
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( N.GT.I ) KY = I+1
                  IF( Y( I ).GT.TEMP ) GO TO 8000
               END IF
            END IF
            ALPHA = TEMP*( X( J )*A( J, I ) ) + MAX( Y( I ), WORK( I ) )
            SCALE = A( J, I ) - X( I )
c
c           illegal on equations
c
   50    CONTINUE
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS007Y
c
      END

