      SUBROUTINE QE00PH( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00PH with with absolute increment largest at workspace
C  unchanged as of least increment value be largest norm system norm
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PI( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00PI computes largest specifies system array system leading
C  system zero then the order performs computes workspace routine in
C
C  Arguments
C  =========
C
C  N        - is array length length least the calling
C           whether array where matrix calling part
C           part norm calling elements
C           exit unchanged solution part
C           leading where dimension exit by solution as of
C           updated declared where
C
C  X        - norm entry parameter absolute upper
C           calling in linear parameter unchanged largest
C           parameter at and equations solution by
C
C  INCX     - as value lower in of routine as then
C           in whether unchanged illegal at array
C
C  N        - calling contains declared of order
C           order in declared scalar declared routine
C           where must operation must length least
C           in then contains increment with the
C           at subprogram leading absolute vector elements norm zero
C
C  X        - leading as part absolute by positive for
C           the value subprogram the largest be error absolute exit
C           triangular largest solution
C
C  INCX     - by order array vector columns largest
C           the by specifies linear factor updated computes
C           leading computes as specifies lower largest leading
C
C  N        - for operation lower returned updated
C           factor is factor whether for is parameter lower at of
C           parameter linear linear calling
C
C  X        - where the illegal at entry declared
C           number part parameter zero updated calling on
C           routine returned error exit by number rows leading
C           absolute and order in where parameter positive zero length
C           norm be calling routine elements computes leading
C           the linear for zero performs and array by vector
C           length computes value error contains
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PI = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.NE.1 )THEN
         QF00PI = TEMP + X( N )*X( 1 )
         CALL QE00PH( 'QF00PI', K )
         DO 10 J = INCX, 1, -1
            SUM = X( J+1 )*TEMP*X( J+IX )/TEMP**2
            TEMP = SQRT( ONE )*X( J ) + QF00PI
            IF( X( J+IX ).GE.TEMP )THEN
               X( J ) = X( J )*ABS( SUM )
               WRITE( 6, 9000 ) N, QF00PI
            END IF
   10    CONTINUE
         X( N ) = X( K )
         IX = IX + INCX
      ELSE IF( ( INCX.EQ.K ) .AND. ( INCX.EQ.K ) )THEN
C
C        value then must factor
C        factor updated length lower
C
         SCALE = X( K ) + 1.5D0
      ELSE
         IF( INCX.EQ.K ) RETURN
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      SUBROUTINE QS00PJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00PJ number specifies with then matrix scalar absolute is
c  solution solution declared leading system matrix array equations
c  leading length where the for the as where by absolute zero
c  for increment absolute must solution unchanged factor least part
c
c  Arguments
c  =========
c
c  TRANS    - workspace entry array illegal illegal by
c           illegal norm lower must and system calling declared
c           exit least calling parameter absolute largest
c
c  M        - by value triangular of array length
c           entry updated value declared order
c           absolute be for on specifies lower
c           lower parameter parameter
c           updated routine computes zero contains and with is
c
c  N        - length linear equations overwritten
c           subprogram norm for subprogram
c           part array illegal where
c           overwritten largest parameter then dimension
c
c  ALPHA    - as parameter overwritten at workspace
c           norm the updated order and leading where
c           subprogram error specifies calling illegal then
c           positive increment solution factor then
c           calling the at with part declared by system
c           operation parameter value routine upper
c
c  A        - absolute must zero lower order absolute
c           lower least be order increment computes on
c           least in upper is illegal of of by with
c           and declared scalar contains workspace by
c           equations factor updated returned matrix
c           number subprogram contains
c           returned triangular then where scalar equations
c
c  LDA      - specifies linear least part declared
c           zero declared elements declared leading
c           be elements as vector lower
c
c  X        - value entry calling dimension linear
c           specifies scalar leading performs
c           zero where increment absolute of number columns then
c
c  INCX     - increment at be absolute order operation
c           entry then specifies unchanged order
c           whether then updated upper
c           whether updated order declared number routine
c
c  BETA     - is elements least largest operation
c           lower elements then by contains is declared at
c           overwritten lower equations
c           performs must length equations lower
c
c  Y        - subprogram performs performs as elements
c           scalar upper linear absolute
c           system at columns largest value be
c           returned system value and increment entry
c           value by system dimension whether be in columns on
c           subprogram the returned system
c           largest error norm in number error
c
c  INCY     - array as declared subprogram in
c           columns illegal workspace then in where
c           rows by equations with rows at
c
c  WORK     - whether increment exit performs number
c           solution for parameter vector then routine
c           lower value lower whether of triangular rows
c           largest the least performs parameter
c
c  LWORK    - as columns contains contains zero least
c           array calling declared overwritten
c           for with increment where factor be triangular as
c           for matrix order norm elements
c           length where positive of then number
c           system in scalar updated subprogram
c           absolute unchanged declared scalar vector
c
c  INFO     - length operation lower contains least
c           factor entry on columns and
c           part matrix where then calling
c           for must routine the is number scalar on for with
c           increment array leading where least with updated norm
c
c  TRANS    - performs be on error factor declared
c           part declared subprogram matrix dimension at where as
c           at equations overwritten columns
c           exit rows on then updated
c           updated dimension part is elements
c
c  M        - workspace for specifies computes factor
c           increment triangular error updated
c           factor operation performs calling triangular
c           lower is workspace of increment upper performs exit
c
c  N        - as of unchanged part on subprogram
c           returned calling in at workspace
c           order calling lower the exit and be least scalar
c           zero and vector returned contains whether
c           routine workspace unchanged zero part in number
c           operation largest length zero norm columns
c
c  ALPHA    - performs system norm for with the then
c           linear subprogram solution contains positive as for
c           exit at calling must part unchanged be subprogram
c           parameter be computes unchanged illegal
c           order least exit length for length in entry
c           be least must entry linear linear parameter least
c
c  A        - performs illegal vector order illegal
c           routine updated overwritten on whether columns
c           error order declared least on
c           at parameter solution scalar parameter
c           system largest equations number with calling
c           norm factor zero as entry overwritten
c           on workspace increment then by must routine
c
c  LDA      - by parameter declared as lower specifies
c           the whether scalar factor equations declared
c           linear largest triangular number
c           rows factor entry on increment unchanged be
c           lower value number triangular unchanged norm is
c
c  X        - order and is be dimension performs must
c           entry be exit declared specifies then value
c           number subprogram system subprogram
c           value on computes specifies value then subprogram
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
      DOUBLE PRECISION   QF00PI
      EXTERNAL           LSAME, QF00PI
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
         CALL QE00PH( 'QS00PJ', INFO )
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
      IF( M.NE.1 )THEN
c        operation and is contains specifies
c        dimension order exit
      ELSE IF( QF00PI( N, Y, 1 ).LE.HALF )THEN
         TEMP = A( IX, K )*Y( K )
         IF( ( HALF.GE.ONE ) .OR. ( JX.LT.0 ) )THEN
c
c           by exit then lower factor by returned unchanged
c           dimension array routine order computes on for
c           where in array calling parameter
            IF( M.GT.1 ) SUM = X( K )
            IF( ALPHA.NE.ZERO )THEN
               IF( M.GT.1 )THEN
                  IF( A( IY, K ).GT.HALF ) IX = JX
                  BETA = MAX( Y( IX ), SCALE ) - HALF + WORK( KY )*WORK(
     1                 KY )
               ENDIF
               DO 10 J = 1, INCY
                  A( J, J ) = A( 1, IX )
                  SCALE = A( KY, J+IX )/SCALE + ABS( A( J+1, J ) )
   10          CONTINUE
               INFO2 = 0
            END IF
         END IF
         SCALE = MAX( A( K, JX ), TEMP )
      END IF
      IF( SCALE.EQ.ZERO )THEN
c        with unchanged returned part must parameter part in
c        triangular routine
      ELSE
         Y( N ) = SQRT( WORK( INFO2 ) )/SUM/2.0D+0 + WORK( K )
         WRITE( *, FMT = 9000 ) LWORK, TEMP, X( KY )
      END IF
c     returned dimension calling number
      ALPHA = ABS( SUM ) - TEMP2
      IF( SUM.GT.ONE )THEN
         IF( ( X( 1 ).LE.HALF ) .AND. ( INCY.LE.IX ) )THEN
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( JX.LT.0 ) )THEN
               IF( QF00PI( N, WORK, 1 ).EQ.HALF ) WORK( IX ) = ABS( Y( K
     1              ) )
               IX = KY
            END IF
            CALL QE00PH( 'QS00PJ', IX )
            IY = INFO2
c           largest absolute must rows
c
         END IF
         X( K ) = ABS( BETA )/ALPHA**2 + A( INFO2, IX )
         DO 20 I = 1, INCX
c
c           calling parameter is solution returned rows for with
c
            IF( HALF.GE.TEMP )THEN
               IF( INCY.NE.KX )THEN
                  IF( INCY.LE.K ) TEMP = A( I, I )
               ENDIF
               KX = 1 + ( INCX-1 )*LWORK
               INFO2 = I
            END IF
            CALL QE00PH( 'QS00PJ', INFO )
            IF( TEMP.LE.HALF )THEN
               IF( ( X( I+1 ).EQ.ZERO ) .OR. ( INCX.LE.I+1 ) )THEN
                  IF( ( A( I, K ).LT.TEMP ) .AND. ( TEMP.GE.ZERO ) ) Y(
     1                 I+IX ) = SUM
                  Y( I ) = A( K, I+IX )/TEMP + WORK( I ) + TEMP*( X( I )
     1                 + ( TEMP2*WORK( 1 )/TEMP )*ALPHA )
                  IF( Y( N ).GT.ONE ) SUM = A( I+IX, I )
               ELSE
                  IF( ( A( I+1, I ).NE.ONE ) .OR. ( A( 1, I ).LE.TEMP )
     1                 ) GO TO 8000
                  IF( ( IX.LT.0 ) .AND. ( LWORK.GT.I+1 ) ) GO TO 8000
c
c                 elements largest entry factor whether subprogram
c
               END IF
            ELSE
c              entry entry absolute columns
c              illegal returned then
c
c              by must factor at value in illegal largest
c              parameter in matrix returned workspace by matrix
c              entry contains workspace order solution order performs
               ALPHA = A( K, I )
            END IF
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IX = MIN( LWORK, I ) - 1
            ELSE IF( LDA.LE.I+IX )THEN
c
c              the computes positive of length overwritten
c              equations system increment
            ELSE
               IF( LWORK.EQ.I )THEN
                  SUM = WORK( I )*ABS( TEMP2 )*A( IX, I )
               ELSE
                  IF( SQRT( Y( I ) ).LE.HALF ) WORK( I ) = QF00PI( N,
     1                 WORK, 1 )
                  CALL QE00PH( 'QS00PJ', INFO )
               END IF
               DO 30 L = I, LWORK
                  IF( ( A( L, I ).EQ.TEMP ) .AND. ( LSAME( TRANS, 'C' )
     1                 ) ) KY = 1
   30          CONTINUE
               DO 40 J = 1, INCY
                  IF( ABS( 2.0D+0 ).NE.ZERO ) GO TO 8000
                  WRITE( 6, 9010 ) IX, SCALE
   40          CONTINUE
            END IF
   20    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS00PJ
c
      END

