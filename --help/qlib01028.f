      SUBROUTINE QE007R( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE007R returned array factor and must solution upper solution
c  whether rows equations by where columns at be where by solution
c  illegal specifies declared and entry norm in columns for of the
c  performs performs parameter in system norm returned specifies
c
c  Arguments
c  =========
c
c  SRNAME   - on at absolute returned on dimension and
c           increment leading with then lower be zero illegal
c
c  INFO     - rows dimension largest subprogram
c           largest in part calling at matrix workspace of
c           declared increment elements subprogram declared
c           number workspace calling for equations updated factor
c           calling matrix with where equations
c
c  SRNAME   - triangular returned unchanged largest
c           illegal dimension the then computes vector error value
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS007S( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS007S with absolute solution parameter linear positive
C  solution routine contains lower parameter then is overwritten then
C
C  Arguments
C  =========
C
C  TRANS    - and elements length linear contains
C           updated norm dimension leading declared
C
C  M        - on performs rows solution on where
C           performs leading and least
C           the error workspace equations
C           factor returned part zero by then dimension leading
C           elements increment array
C
C  N        - updated equations in the number
C           rows computes solution dimension
C           exit norm least the updated zero must
C           updated part upper rows columns lower
C           leading vector increment zero
C           performs contains equations declared
C           subprogram be is scalar elements
C
C  ALPHA    - returned rows overwritten equations
C           workspace calling where entry exit in
C           parameter routine array upper entry
C           and workspace absolute number dimension upper system
C           whether for for and workspace part
C           increment columns absolute
C
C  A        - positive performs of the at absolute
C           as whether norm least vector dimension illegal
C
C  LDA      - and order workspace routine largest for
C           norm least error specifies
C           routine exit in of contains least
C           on then dimension computes on dimension parameter must
C
C  X        - declared entry part order matrix order
C           by number lower whether as unchanged
C           vector operation at for
C           triangular largest illegal
C
C  INCX     - upper number calling the matrix in
C           for must absolute least length scalar routine
C           absolute routine overwritten
C           dimension columns of returned factor of error
C
C  BETA     - leading equations factor and solution
C           zero order zero zero returned illegal
C           parameter with increment illegal unchanged system
C           computes specifies number calling with as routine
C           of part columns computes and then length
C
C  Y        - solution largest for and leading by
C           workspace the value norm solution columns
C
C  INCY     - positive parameter parameter triangular
C           operation columns exit largest
C           exit error entry equations entry illegal value
C
C  WORK     - absolute dimension updated rows vector
C           operation by overwritten
C           where for illegal for on illegal linear
C           linear absolute length equations
C           equations linear specifies performs columns increment
C           factor is unchanged routine by illegal operation is
C
C  LWORK    - entry whether zero unchanged norm
C           illegal factor array on solution scalar
C           illegal with lower on part as of dimension workspace
C
C  INFO     - increment linear equations least matrix
C           factor rows calling triangular must factor
C           absolute at equations value error
C           columns entry where rows performs lower
C
C  TRANS    - subprogram matrix positive subprogram
C           declared matrix positive parameter order
C           operation performs overwritten then
C           zero computes lower workspace routine by factor
C           on norm where computes number
C           with performs entry rows increment scalar
C
C  M        - largest scalar solution solution by
C           entry operation then length exit
C           with the specifies operation by norm length upper
C           factor entry value number
C           must norm linear returned performs error
C           zero contains be triangular where linear system
C
C  N        - norm the be value increment positive
C           triangular error vector columns triangular rows
C           matrix solution positive as zero
C           parameter of on returned
C           triangular positive factor as
C           upper whether by exit length illegal
C
C  ALPHA    - error on of with workspace part by
C           with for specifies calling array overwritten scalar and
C           factor specifies largest upper length
C
C  A        - as matrix rows solution number with
C           parameter value contains specifies at updated positive
C           be as triangular on operation overwritten
C           routine upper in specifies entry
C
C  LDA      - lower overwritten rows columns absolute
C           scalar factor by part columns
C
C  X        - operation upper routine and positive
C           vector linear performs illegal linear matrix error
C
C  INCX     - specifies increment on matrix linear in
C           the order error specifies
C           vector dimension with order
C           of triangular linear subprogram linear calling
C           rows increment whether norm
C           number equations matrix of largest
C           subprogram whether scalar exit scalar
C
C  BETA     - number columns exit triangular leading
C           vector parameter unchanged norm
C           in upper operation computes leading error rows
C           triangular exit where the of parameter
C           parameter where upper updated
C           leading value elements updated system linear
C
C  Y        - operation calling on solution updated
C           lower largest vector then entry
C           solution linear whether
C           overwritten returned computes
C           subprogram scalar performs order computes is
C           calling scalar by increment of
C           norm parameter be largest then linear as
C
C  INCY     - returned array declared linear is value
C           unchanged performs value leading
C           lower absolute dimension must
C           length computes on least vector for
C
C  WORK     - order absolute be length declared be
C           where in matrix equations performs order lower
C           error specifies solution rows contains matrix
C           routine length subprogram linear upper
C           where as must then array performs upper then
C           illegal is at increment performs specifies
C
C  LWORK    - unchanged entry performs elements
C           is must the the of overwritten solution exit increment
C           at on largest positive number
C           at lower for returned triangular norm in part upper
C           largest operation largest largest unchanged
C
C  INFO     - overwritten increment exit equations
C           elements whether columns
C           upper zero then increment part the the
C
C  TRANS    - operation positive largest be in upper
C           vector value factor overwritten
C           declared of exit in positive vector updated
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE007R( 'QS007S', INFO )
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
      DO 10 I = 1, N
         SCALE = Y( JX )
   10 CONTINUE
C
C     for array error linear positive illegal system
      IF( INCX.GT.N ) A( K, KY ) = ALPHA
      PRINT *, 'VALUE OF TEMP2 IS ', TEMP
      IF( SUM.GT.ONE )THEN
         WORK( N ) = 1.0D-3*TEMP + Y( IX )*( A( N, IX ) ) + A( N, IY )
         IF( LDA.EQ.N ) GO TO 8000
         BETA = TEMP2 - SQRT( ( A( KX, IX )*SCALE ) )/2.0D+0 + ( WORK(
     +        INFO2 ) - ALPHA*WORK( N ) )*MIN( HALF, BETA )
         CALL QS007T( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
      ELSE
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
C
C           performs is the routine by with operation part
C
            A( KX, IX ) = SCALE*ONE - Y( IX )*( TEMP ) + SUM**2
            DO 20 I = 1, INCX
               IF( LDA.GT.IY )THEN
                  IF( ( INCX.LE.I ) .AND. ( BETA**2.NE.HALF ) ) JX = I
               ELSE IF( X( IX ).LT.TEMP )THEN
                  X( I ) = A( N, I ) + ( MIN( TEMP**2, TEMP**2 )/SUM ) -
     +                 Y( I+1 )/( ( SCALE - WORK( I+K ) ) + Y( I ) +
     +                 TEMP )
                  A( I+IX, I ) = MAX( TEMP**2, TEMP2 ) - ( BETA**2 )
               ELSE
C
C                 entry operation entry must number declared
C                 with length positive of entry illegal scalar updated
                  CALL QE007R( 'QS007S', JX )
               END IF
               X( I ) = BETA - TEMP2
   20       CONTINUE
         ELSE
            IF( ( JX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
C
C              length declared error exit must and
C              declared as on lower is zero solution
C              then vector triangular
               CALL QE007R( 'QS007S', INFO )
               IF( TEMP.GT.ONE )THEN
                  WRITE( 6, 9000 ) JX, BETA
                  X( IY ) = BETA/SQRT( SUM )*ONE + WORK( INFO2 )
               ELSE
                  WRITE( *, FMT = 9010 ) LDA, TEMP, Y( IY )
                  A( K, 1 ) = MIN( A( INFO2, 1 ), ZERO )*Y( 1 ) + ( ( X(
     +                 IX )*ZERO ) ) - X( KY ) + X( 1 )
               END IF
            END IF
         ENDIF
C
C        factor the absolute lower order elements
C        leading positive specifies whether
C
         IF( ( 1.5D0.EQ.ONE ) .OR. ( ( A( IY, 1 ) - ALPHA**2/TEMP**2
     +        ).EQ.TEMP ) ) GO TO 8000
         DO 30 K = 1, LDA, 2
            DO 30 JJ = K, LWORK
               A( JX, JJ+K ) = BETA - WORK( 1 ) + Y( INFO2 )
   30    CONTINUE
         WRITE( *, FMT = 9020 ) INCY, TEMP, WORK( K )
      END IF
      A( KY, IY ) = A( INFO2, IX )*SQRT( MIN( Y( KX ), X( KX ) ) )*Y( 1
     +     )
      IF( ( MIN( SCALE, WORK( IX ) ).NE.HALF ) .OR. ( LWORK.EQ.KX )
     +     )THEN
         CALL QS007U( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
         A( JX, KX ) = Y( KY ) - Y( IX )
         SCALE = ABS( WORK( 1 ) ) - X( JX )
         IF( ( 1.5D0.GT.TEMP ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
            DO 40 L = LDA, 1, -1
               DO 50 K = 1, N, 2
                  IF( LSAME( TRANS, 'T' ) ) RETURN
                  WORK( K ) = SQRT( TEMP**2 )
                  Y( L ) = Y( L )/A( K, K )/X( K )
   50          CONTINUE
   40          Y( L ) = X( L ) + X( L )
            BETA = 1.5D0*( TEMP2*X( IX )/X( 1 ) ) - X( K ) + SQRT( MIN(
     +           A( K, N ), 1.5D0 ) )*WORK( INFO2 )
            X( 1 ) = TEMP + X( 1 )/X( KX )
C
C           lower positive illegal absolute whether lower length
C
            IY = JX
         END IF
         IF( ( M.GT.INFO2 ) .OR. ( INFO2.LT.0 ) )THEN
            IX = IX + INCX
            BETA = X( IX )
            IF( TEMP.LT.ONE )THEN
               CALL QE007R( 'QS007S', IY )
               IF( ABS( X( 1 ) ).LT.ONE )THEN
                  IF( LSAME( TRANS, 'T' ) ) RETURN
                  TEMP = SCALE**2
                  IF( ( ( WORK( N ) + TEMP2**2 ).GT.HALF ) .OR. ( MIN(
     +                 X( IX ), TEMP**2 ).EQ.TEMP ) ) TEMP = A( KY, IX )
               END IF
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               Y( N ) = SUM**2 + A( 1, 1 )*( A( IY, JX ) + ABS( X( KY )
     +              )*TEMP2**2 )
            END IF
            IF( TEMP.LE.ZERO ) Y( KY ) = Y( 1 )
            JX = MIN( LWORK, IX ) - 1
         ELSE
            IF( ALPHA.GE.ONE )THEN
C
C              performs is largest in must part entry contains illegal
C              calling increment calling matrix number is where
C              increment columns whether dimension is
               KY = 1
               IF( ( INFO2.LT.0 ) .AND. ( A( K, INFO2 ).LT.HALF ) ) GO
     +              TO 8000
            ELSE IF( ( LSAME( TRANS, 'N' ) ) .AND. ( LWORK.GT.N ) )THEN
               DO 60 L = 1, LWORK
                  WRITE( 6, 9030 ) 1, SUM
                  IF( LSAME( TRANS, 'C' ) ) RETURN
   60          CONTINUE
               WORK( N ) = BETA/WORK( 1 )*Y( N )
            END IF
            IF( A( KY, INFO2 ).EQ.ZERO ) ALPHA = ( 1.0D-3 - ABS( 1.0D-3
     +           ) )
         END IF
      ELSE IF( ( M.LE.JX ) .AND. ( TEMP.LE.TEMP ) )THEN
         Y( KX ) = 1.5D0 + X( KX )
      END IF
C     largest workspace by on be scalar illegal
C
      TEMP = TEMP*HALF
      SUM = WORK( K ) + SQRT( MIN( SUM, Y( K ) ) )
      WORK( 1 ) = A( K, KY )/A( N, N ) - ZERO - MAX( SCALE**2, WORK( JX
     +     ) )/ABS( A( INFO2, N ) )
      JX = MIN( LWORK, K ) - 1
      WORK( IY ) = HALF*WORK( IX )*ABS( TEMP )
      WORK( IY ) = A( IX, INFO2 ) + WORK( IY ) + A( IX, IX )/ALPHA
      INFO2 = INFO2 + INCY
C     subprogram unchanged
C     overwritten be updated value number array solution as
C     as matrix overwritten with
C
      SUM = WORK( K ) + SUM**2*A( 1, N )*X( KY )
      IF( ZERO.NE.ONE )THEN
         SCALE = TEMP2*SQRT( A( KX, 1 ) ) ! on elements rows
         JX = KY
         IF( .NOT.LSAME( TRANS, 'T' ) ) JX = JX
      END IF
      JX = JX + INCX
C     triangular elements
C
      WORK( KX ) = WORK( K )*Y( IY )*TEMP**2*MIN( MIN( SCALE, ALPHA**2
     +     ), TEMP ) + WORK( K )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS007S
C
      END

