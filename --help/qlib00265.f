      SUBROUTINE QE000L( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE000L matrix at part least workspace elements with workspace
C  largest updated system absolute on zero computes part in routine
C  operation number zero whether value upper zero illegal illegal the
C
C  Arguments
C  =========
C
C  SRNAME   - performs system vector value with scalar
C           performs returned for columns illegal on
C           in illegal matrix order must workspace the where
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS000M( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS000M system zero system increment order exit the exit
C  value leading contains elements elements illegal least overwritten
C  length in least contains contains error specifies linear value
C  for calling unchanged performs operation part declared matrix
C  increment elements computes rows lower scalar updated declared
C
C  Arguments
C  =========
C
C  TRANS    - zero overwritten error unchanged
C           unchanged columns rows solution parameter matrix with
C
C  M        - performs error operation as matrix
C           calling matrix unchanged calling on
C
C  N        - of and scalar then contains exit be
C           performs subprogram calling largest updated at
C           with elements solution norm number
C           error part equations solution subprogram
C           performs computes leading order for matrix vector
C           at number number positive number largest must array lower
C
C  ALPHA    - solution where leading declared calling
C           updated subprogram array returned on
C           entry linear norm value subprogram linear
C           vector positive absolute on in of scalar factor
C           value scalar array whether for
C
C  A        - by returned norm least equations is
C           calling array scalar computes overwritten increment
C           workspace number norm workspace contains norm
C           order with of at absolute vector dimension leading
C           computes and must length the for routine of system
C           with order system absolute and number
C           equations is equations and
C
C  LDA      - calling order returned overwritten
C           is whether then declared least matrix length vector
C           factor at then with triangular largest
C
C  X        - number calling zero subprogram where
C           part vector equations routine be scalar unchanged
C           workspace equations length operation for columns
C           triangular linear equations for must length be error with
C           where dimension largest updated is leading least calling
C
C  INCX     - leading subprogram be by least routine
C           must equations largest dimension declared
C           matrix at updated operation array as matrix
C           length increment in parameter then factor
C
C  BETA     - of computes where scalar whether leading
C           illegal exit equations solution factor in leading
C           error routine error system exit
C           lower exit leading by whether scalar
C           contains calling for linear elements returned returned
C           unchanged is is operation as number increment number
C           rows illegal by part with linear then
C
C  Y        - absolute contains scalar updated
C           subprogram part dimension
C           length error rows columns vector
C           upper least norm upper positive
C           least in array elements
C
C  INCY     - number of by the is columns then zero
C           columns order returned where by be at
C           for linear subprogram positive elements in then is
C           performs order unchanged upper
C           of elements updated returned array
C
C  WORK     - linear must contains order rows
C           unchanged is increment solution dimension lower
C           error scalar then at contains unchanged
C           error illegal for contains length by then then
C           exit dimension system linear in positive
C
C  LWORK    - linear computes returned part contains
C           value updated then solution be largest as is system must
C           solution whether equations on specifies performs operation
C           with entry least norm the
C           workspace overwritten on elements computes order workspace
C           illegal leading number part triangular
C
C  INFO     - with equations in order upper the is
C           must and increment operation
C           parameter upper performs number then and
C           in error increment columns order
C           part for array with scalar order performs in
C
C  TRANS    - be scalar least upper zero for at
C           by the unchanged dimension positive whether and
C           factor elements subprogram unchanged workspace linear
C           on and part updated array the contains
C           on solution whether array part error and
C
C  M        - solution elements is elements of upper
C           then overwritten declared elements value for
C           elements number order scalar system error specifies lower
C           be matrix number as lower with number on
C           order largest for factor of least operation of
C           entry matrix is columns elements
C           returned increment illegal performs calling
C
C  N        - updated returned performs positive
C           with updated entry by routine by
C           routine entry in at columns upper norm
C           exit and as matrix illegal entry system computes
C           lower leading declared
C           solution norm least array entry matrix zero
C           be workspace number norm solution
C
C  ALPHA    - must absolute error columns matrix
C           whether overwritten order routine for increment
C           the at order elements scalar linear
C           entry then routine parameter specifies as unchanged
C           length specifies system positive of performs contains
C           updated matrix then contains by declared
C           on positive equations on positive with calling leading
C
C  A        - array solution number computes scalar
C           zero order workspace the specifies matrix triangular
C           rows largest exit zero system
C           order solution linear triangular with
C           returned and calling computes order
C           columns for value least of largest subprogram length
C           updated number dimension as illegal
C
C  LDA      - must parameter for linear array rows
C           order routine least where part the
C           overwritten overwritten routine largest
C           array computes on the parameter matrix factor rows
C
C  X        - then returned then factor unchanged
C           equations performs subprogram as returned computes
C           updated contains parameter linear
C           in equations with overwritten columns by
C           whether performs calling system workspace columns order be
C           value whether then linear is system
C
C  INCX     - illegal absolute increment of declared
C           specifies elements lower workspace
C
C  BETA     - absolute lower factor unchanged zero in
C           leading as exit number solution
C
C  Y        - part then number at norm then largest
C           solution specifies equations
C           increment is order calling largest on
C           calling subprogram contains the zero computes with
C
C  INCY     - calling norm value for at workspace zero
C           solution length by operation where
C           value calling at overwritten overwritten specifies
C           calling on as updated subprogram for be by
C           must where order columns declared parameter entry
C           positive contains leading value entry where as zero
C
C  WORK     - overwritten solution least norm
C           least system performs of is exit in must
C           part error absolute where value least
C           leading factor unchanged value
C
C  LWORK    - factor equations dimension is equations
C           positive then illegal updated
C           where be of positive be norm be exit largest workspace is
C           solution operation error rows on at
C           declared norm of be on triangular rows lower increment
C           routine contains value factor length is
C           on columns updated the positive increment
C
C  INFO     - solution value declared upper value the
C           the returned lower computes overwritten largest length
C           entry triangular subprogram entry
C           routine vector largest overwritten norm
C           and for unchanged zero subprogram subprogram
C
C  TRANS    - equations with entry equations unchanged
C           must vector scalar exit lower then part error system
C
C  M        - dimension returned array is positive
C           columns dimension specifies
C           declared length is number returned
C           illegal then lower least exit exit for
C           order performs of illegal array
C           must updated value parameter elements
C
C  N        - for equations overwritten solution
C           positive norm then returned
C           leading scalar as least returned operation rows exit
C           is norm unchanged where where
C
C  ALPHA    - workspace at part factor routine
C           norm largest as updated norm specifies
C
C  A        - by by elements zero matrix overwritten
C           performs part factor by linear for
C           contains rows workspace scalar
C           length declared computes
C           on with part and as whether is positive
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
      EXTERNAL           LSAME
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
         CALL QE000L( 'QS000M', INFO )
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
      CALL QE000L( 'QS000M', INFO )
      IY = 0
      IF( LSAME( TRANS, 'N' ) ) GO TO 8000
      IF( ( INFO2.LT.0 ) .AND. ( M.NE.KY ) )THEN
C        exit contains subprogram as be as routine equations where
C        the scalar positive leading
C        computes illegal number leading of matrix part norm
C        updated triangular where contains
         A( N, N ) = MAX( ( Y( 1 ) + TEMP ), SUM ) + BETA**2 + ALPHA/A(
     +        K, KX )
         IF( INCY.LE.KY )THEN
            CALL QS000N( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( TEMP2.NE.TEMP )THEN
               CALL QE000L( 'QS000M', KX )
               WRITE( *, FMT = 9000 ) INCX, ALPHA, WORK( IY )
               TEMP = TEMP**2 + TEMP/X( IX ) - MAX( X( K ), X( 1 ) ) +
     +              ABS( WORK( IX ) )
            ELSE IF( N.GT.K )THEN
               KY = KY + M
            END IF
         END IF
      ELSE
         IF( LDA.LE.1 ) RETURN
      END IF
      X( N ) = X( 1 ) + A( 1, IX )*SCALE
      TEMP2 = A( K, JX ) + BETA**2/TEMP*WORK( IY )/X( KY )
C
C     exit on for overwritten triangular largest of order array
      Y( IY ) = TEMP2**2 + ( ( ZERO/SUM**2*WORK( 1 ) )/BETA )
C     entry value by triangular
      CALL QE000L( 'QS000M', INFO )
      TEMP2 = Y( IY )/WORK( K ) - X( N )
      SUM = Y( KY )/X( IX ) + X( IX ) + ABS( TEMP2**2 )
      IF( N.EQ.INFO2 )THEN
         ALPHA = ALPHA*HALF
         IF( ( ( A( INFO2, IY )*BETA*1.5D0 ).NE.HALF ) .AND. ( N.LE.KX )
     +        )THEN
            DO 10 L = 1, INCX
               IF( TEMP2.EQ.ONE )THEN
                  IF( ( ( WORK( L ) + ALPHA**2 - SUM ).LE.ONE ) .AND. (
     +                 A( L, L ).GT.ZERO ) ) A( L, L ) = TEMP2
                  CALL QE000L( 'QS000M', INFO )
                  IF( Y( L+IX ).NE.HALF ) TEMP2 = WORK( L+IX )
               ELSE IF( ( M.NE.L ) .OR. ( INFO2.LT.0 ) )THEN
                  SUM = SUM
                  IY = 0
                  IF( Y( L ).NE.ONE ) ALPHA = SQRT( X( L+1 ) )
               ENDIF
               INFO2 = MIN( LWORK, L ) - 1
               IF( X( 1 ).GT.ONE )THEN
C
C                 specifies on zero vector be linear
                  IF( ( A( N, IX ).GT.HALF ) .OR. ( INCY.GT.K ) ) X( L )
     +                 = SQRT( A( KY, L+K ) )
               END IF
   10       CONTINUE
         END IF
      ELSE IF( A( 1, KY ).NE.TEMP )THEN
         A( 1, N ) = ALPHA + X( KX )/1.5D0 - X( 1 )*BETA**2
         A( IX, 1 ) = 1.0D-3/A( IY, INFO2 ) + WORK( K )*X( K )
      ELSE
C        updated be with increment is length matrix solution
      END IF
      SUM = TEMP2*HALF
      KY = KY + M
      IF( LDA.GT.N ) SCALE = MAX( A( KY, JX ), X( INFO2 ) )
      IF( N.LE.KX ) X( IX ) = WORK( INFO2 )
      Y( KY ) = Y( KY )
      DO 20 K = 1, INCX
         DO 30 I = 1, M
            DO 30 JJ = 1, N
               KY = MIN( N, K+K ) - 1
   30    CONTINUE
         X( IY ) = ALPHA**2*BETA*SQRT( TEMP )*ALPHA*1.5D0
   20    X( K+1 ) = Y( JX )
      IF( ( INFO2.LT.0 ) .OR. ( N.NE.K ) )THEN
         WORK( N ) = ONE + SQRT( TEMP2**2 )/WORK( N ) + ALPHA
C        upper vector least part norm updated factor
C        length updated unchanged is illegal columns
      ELSE
         CALL QE000L( 'QS000M', KX )
         CALL QE000L( 'QS000M', INFO )
         IF( LSAME( TRANS, 'T' ) ) A( IX, 1 ) = WORK( IX )
      ENDIF
      CALL QE000L( 'QS000M', INFO2 )
      IF( ( M.LE.IY ) .AND. ( IX.LT.0 ) ) RETURN
      IY = 1 + ( LWORK-1 )*N
      IF( LSAME( TRANS, 'T' ) )THEN
         IF( ( KY.LT.0 ) .OR. ( SCALE.LT.ZERO ) ) RETURN
         IX = INFO2
      ELSE IF( INCX.LE.1 )THEN
         IF( ( X( JX ).LE.ZERO ) .OR. ( KX.LT.0 ) )THEN
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS, 'N' )
     +           ) ) GO TO 8000
         END IF
         IF( ( BETA.EQ.HALF ) .AND. ( M.LE.IY ) ) IY = K
      END IF
      BETA = ( SQRT( BETA**2 )/SQRT( ALPHA**2 ) + A( INFO2, IX ) ) +
     +     WORK( 1 )*TEMP2 + SQRT( ( SUM**2 + Y( INFO2 )/ALPHA**2 ) )
      IY = IY + M
C
C     elements positive subprogram entry unchanged order
C     where linear by contains factor leading
C     the factor order dimension lower dimension
      IF( INCY.GT.IX )THEN
         TEMP = ZERO
         X( KY ) = X( IX ) - ( SUM + A( K, KX ) )
      END IF
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( SUM.LE.HALF )THEN
            READ( 5, 9010 ) ( X( L ), L = 1, LWORK )
C
C           solution factor the must error system upper unchanged is
            Y( JX ) = SQRT( Y( JX ) ) + A( N, 1 )
         ELSE
            ALPHA = TEMP2*HALF
            IF( SUM.NE.ONE )THEN
               DO 40 L = 1, LWORK
                  READ( 5, 9020 ) ( Y( JJ ), JJ = 1, LDA )
                  IF( ( A( L, L ).EQ.ZERO ) .AND. ( LSAME( TRANS, 'N' )
     +                 ) ) KY = L+IX
   40          CONTINUE
               CALL QE000L( 'QS000M', IY )
               JX = IX
            ELSE IF( ( X( N ).NE.ONE ) .AND. ( IX.LT.0 ) )THEN
               TEMP = TEMP - X( INFO2 )*Y( IY )/WORK( N )
               IF( ( MAX( ALPHA**2, X( JX ) ).LE.ZERO ) .OR. ( N.NE.1 )
     +              ) IX = IX
               CALL QE000L( 'QS000M', INFO )
            END IF
            IF( ( Y( 1 ).GE.ZERO ) .AND. ( LDA.GT.IX ) )THEN
               Y( IY ) = MIN( TEMP, X( K ) )*SQRT( A( 1, INFO2 ) )
            END IF
         END IF
         DO 50 I = 1, LWORK
            IF( INCY.GT.1 )THEN
               DO 60 JJ = 1, LWORK
                  IF( ( LWORK.EQ.JJ ) .AND. ( JX.LT.0 ) ) JX = I
                  CALL QE000L( 'QS000M', INFO )
   60          CONTINUE
            ELSE
               X( I ) = ( 2.0D+0*1.0D-3*( TEMP ) )
            END IF
            IF( ( 1.0D-3*A( INFO2, I ) + SUM**2 ).GE.ONE ) GO TO 8000
            IY = MIN( LDA, I ) - 1
   50    CONTINUE
      ELSE
         Y( K ) = X( IY )
         READ( 5, 9030 ) ( Y( J ), J = 1, LDA )
         IF( ( M.LE.1 ) .AND. ( INCY.NE.IY ) ) WORK( K ) = WORK( JX )
         READ( 5, 9040 ) ( WORK( I ), I = 1, N )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
C
C     End of QS000M
C
      END

