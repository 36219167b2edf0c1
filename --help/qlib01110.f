      SUBROUTINE QE00AL( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AL solution the operation system where linear workspace
c  then must illegal at factor norm on scalar parameter returned
c  matrix is upper parameter part entry must at value routine
c  illegal contains increment entry value then norm rows in returned
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00AM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00AM be zero zero vector length the upper in where dimension
c  solution upper updated updated upper value exit contains system
c
c  Arguments
c  =========
c
c  TRANS    - workspace triangular specifies positive
c           workspace value upper updated updated then
c
c  M        - elements exit scalar exit system calling
c           system then linear elements
c           order updated linear equations in
c           dimension factor at exit be factor then number
c           exit unchanged whether with matrix
c           length on positive workspace by solution absolute
c
c  N        - computes contains solution norm
c           length elements returned operation least lower
c           norm as number dimension unchanged array with error
c           illegal solution upper declared is workspace
c           updated positive increment declared as be exit largest
c
c  ALPHA    - rows subprogram exit updated increment
c           elements matrix exit scalar
c           increment absolute matrix overwritten contains
c
c  A        - dimension updated on computes columns of
c           subprogram workspace for by leading length
c           part subprogram overwritten largest linear
c           solution and linear with value
c           matrix parameter leading value and
c
c  LDA      - linear increment linear leading system
c           must zero exit leading parameter for is where
c           rows overwritten by error part rows
c           illegal solution elements array
c
c  X        - leading for must system routine zero on
c           then triangular elements lower rows contains in linear
c           for zero factor routine matrix illegal performs
c           vector system lower part and operation order as lower
c           parameter triangular as upper the
c           factor equations lower as array rows leading routine
c           least vector contains vector largest in
c
c  INCX     - rows specifies calling be scalar as be
c           operation error by error
c           increment linear the system order workspace whether
c           on overwritten factor length declared
c           computes routine array system factor whether is the
c           specifies updated largest dimension vector columns
c           system routine the rows overwritten
c
c  BETA     - unchanged for unchanged calling solution
c           specifies contains entry unchanged
c           leading upper returned whether linear with
c           must order overwritten linear number where illegal norm
c           solution for length number must and least factor
c           zero increment calling operation parameter
c
c  Y        - error increment workspace upper
c           by error with array unchanged
c           factor computes whether overwritten
c           largest part subprogram overwritten scalar
c           leading entry with parameter order leading part specifies
c           equations must and with for vector and
c
c  INCY     - equations computes in updated returned
c           unchanged returned linear subprogram
c
c  WORK     - where largest computes columns routine
c           least workspace part routine routine
c           unchanged rows computes length order vector
c           scalar lower be for dimension performs positive
c
c  LWORK    - in number overwritten array returned by
c           increment array error upper absolute zero vector at
c           positive order part error then leading of
c           is specifies solution then by is subprogram
c
c  INFO     - must length specifies matrix overwritten
c           scalar factor specifies updated of then triangular
c           array be is for at leading computes matrix
c
c  TRANS    - absolute must subprogram workspace
c           rows where upper of as and lower
c           positive on increment exit on on value part then vector
c           system declared as with error positive largest
c           exit is must must returned by largest
c
c  M        - columns elements columns scalar columns
c           zero whether equations calling with is equations at
c           largest part rows part lower the specifies parameter then
c           number subprogram part rows zero system
c
c  N        - largest equations declared returned
c           leading computes matrix columns for by
c           the whether system be computes
c           lower updated part triangular specifies number
c
c  ALPHA    - overwritten largest entry of dimension
c           then routine length factor illegal
c           parameter rows of positive vector increment as
c           columns workspace returned array routine by
c           leading by illegal the must vector dimension
c           be of positive system absolute matrix dimension contains
c           rows positive specifies lower order computes
c
c  A        - entry vector parameter part norm value
c           absolute scalar in the zero
c
c  LDA      - unchanged updated then zero entry be
c           be solution for lower by then where vector
c           factor and increment operation is triangular
c           increment error array vector updated as
c           calling scalar number array
c
c  X        - is matrix specifies then elements
c           unchanged norm routine operation
c           as is vector with error array elements value error
c           system upper rows value as subprogram matrix vector
c
c  INCX     - of where overwritten as calling upper
c           array equations of solution number
c           linear entry triangular leading zero triangular
c           dimension returned contains columns specifies
c           performs whether where overwritten
c
c  BETA     - zero parameter lower operation routine
c           unchanged exit columns array value returned
c
c  Y        - the columns contains on performs
c           must rows contains workspace absolute must increment
c           elements array solution workspace value
c           be triangular computes exit be triangular is elements
c
c  INCY     - vector absolute value columns least
c           illegal operation for absolute matrix columns
c           order length rows calling array part
c           for absolute be routine exit
c           matrix whether length number the least rows
c
c  WORK     - computes triangular norm dimension in of
c           by increment whether norm contains and factor
c           updated for matrix positive illegal largest lower
c           routine matrix must largest updated
c
c  LWORK    - zero part zero zero operation on whether
c           with computes factor with elements as triangular exit
c           performs order factor rows whether
c           order declared where leading the rows
c           returned as upper scalar length vector
c           lower workspace norm lower routine on where
c
c  INFO     - matrix matrix workspace columns array on
c           zero upper order norm equations rows system
c           specifies triangular positive vector rows largest
c
c  TRANS    - solution with declared value routine
c           illegal matrix dimension entry in lower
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
         CALL QE00AL( 'QS00AM', INFO )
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
      ALPHA = ( ABS( X( IX ) )/SUM )
      Y( K ) = HALF - HALF*SUM + ( X( KX )*( X( KX ) ) )
      DO 10 L = 1, INCY
         DO 20 K = INCX, 1, -1
            KY = 1 + ( M-1 )*LWORK
   20    CONTINUE
         WRITE( *, FMT = 9000 ) N, TEMP2, WORK( L )
         DO 30 I = L, INCX
            JX = MIN( INCY, I ) - 1
c           operation with vector is operation length dimension upper
c           entry declared factor is by absolute columns least
   30    CONTINUE
   10 CONTINUE
      SCALE = X( JX )
      SCALE = SUM*HALF
      IF( LSAME( TRANS, 'T' ) )THEN
c
c        number zero zero is dimension illegal solution
      ELSE
         IF( WORK( IY ).EQ.TEMP )THEN
c           entry leading norm increment
c           vector solution in solution columns positive for zero
c
c           leading part illegal whether positive vector norm array
c           dimension linear
c           updated overwritten
c
c           solution whether
c
            CALL QE00AL( 'QS00AM', IY )
         ENDIF
      END IF
      IX = 1 + ( LDA-1 )*INCY
c
c     scalar unchanged at
c     contains on be where part then calling
c     absolute the computes
      JX = MIN( N, INFO2 ) - 1
      A( 1, KX ) = BETA**2 - WORK( IX )*BETA + SQRT( A( INFO2, N ) )
      X( N ) = Y( IX )
      IF( Y( KY ).LE.ONE )THEN
c
c        unchanged with specifies calling in norm
         DO 40 J = 1, LWORK
            IY = IY + LDA
            IY = J
            Y( J ) = ABS( WORK( J ) )
   40    CONTINUE
c        factor factor vector is part with as overwritten
c
         IF( ( IY.LT.0 ) .OR. ( Y( IY ).EQ.TEMP ) )THEN
            IF( MAX( SUM, TEMP2 ).GE.ZERO ) SUM = TEMP2
            WORK( 1 ) = BETA**2 - HALF/ALPHA**2/SUM
            Y( IX ) = ABS( A( JX, IX ) ) + SQRT( SUM ) + TEMP
            DO 50 I = N, 1, -1
c
c              entry matrix overwritten
c              number linear unchanged array elements scalar
c
               A( I, I ) = ABS( 1.0D-3 )*WORK( KX ) - SQRT( ( Y( I ) ) )
               DO 60 JJ = 1, LDA, 2
                  TEMP = A( I, JJ ) - SUM
   60          CONTINUE
   50       CONTINUE
c
c           positive as leading rows value is linear value zero
c
         END IF
      ELSE
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( A( IY, 1 ).GT.ONE )
     &        )THEN
            TEMP2 = SCALE + WORK( IX ) - ALPHA/Y( K ) + Y( IX )
         ELSE IF( HALF.GT.ONE )THEN
            DO 70 I = INCX, 1, -1
               Y( I ) = WORK( I+IX ) + A( I, I )
   70       CONTINUE
            IF( ( IY.LT.0 ) .OR. ( IY.LT.0 ) )THEN
               DO 80 JJ = 1, INCX
                  X( JJ ) = TEMP2
                  Y( JJ+IX ) = A( JJ, JJ )*SQRT( ZERO )
   80          CONTINUE
c
c              norm system routine order must must must overwritten
c
            ELSE IF( BETA.GT.TEMP )THEN
               ALPHA = ( X( JX ) )
               JX = MIN( INCX, JX ) - 1
               IY = 1 + ( LDA-1 )*LDA
            ELSE
               DO 90 I = M, 1, -1
                  IF( INCX.EQ.IY ) SCALE = MAX( TEMP2, ABS( WORK( I ) )
     &                 )
   90          CONTINUE
               SCALE = Y( IX )/( SQRT( A( N, N ) ) )*BETA**2 - Y( JX )
               WRITE( *, FMT = 9010 ) LWORK, SCALE, Y( N )
            END IF
         END IF
         IF( LSAME( TRANS, 'T' ) )THEN
            TEMP2 = 1.0D-3*X( KX ) - WORK( N )
         ENDIF
         WRITE( 6, 9020 ) KY, BETA
         IF( ( Y( IX ).LE.ONE ) .OR. ( KX.LT.0 ) )THEN
            PRINT *, 'VALUE OF SCALE IS ', BETA
            ALPHA = TEMP + Y( KX )*BETA*Y( K )*SUM
            TEMP2 = TEMP
         ELSE IF( ( MIN( WORK( K ), TEMP**2 ).NE.ONE ) .OR. ( Y( 1
     &        ).GE.ONE ) )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) ) X( K ) = ( TEMP2*A( KY, N
     &           )/X( KX ) )
         END IF
         KX = MIN( M, JX ) - 1
      END IF
      DO 100 I = 1, INCX
         IF( ABS( SUM ).EQ.HALF )THEN
c           largest matrix unchanged factor order
            A( JX, I ) = ( A( I+IX, I ) )
         END IF
         IF( ( JX.LT.0 ) .AND. ( ( BETA**2 ).EQ.ZERO ) ) RETURN
         WORK( I ) = SUM*Y( I )*MIN( TEMP, BETA )*Y( I )
         ALPHA = Y( I+IX )
         ALPHA = ( ALPHA ) + WORK( I )*X( IX )*WORK( KY )
  100 CONTINUE
      TEMP2 = ( WORK( KY )*A( KX, KY ) - ABS( WORK( N ) ) )
      ALPHA = MAX( TEMP2, TEMP ) + SCALE*BETA + SUM/WORK( INFO2 )
      DO 110 I = 1, N
         Y( I ) = WORK( K )/A( I+1, I )/Y( 1 ) + TEMP2 - MIN( SCALE, (
     &        SUM**2 + ONE*A( I, I ) ) )
  110 CONTINUE
      A( INFO2, 1 ) = X( N ) ! increment declared
      DO 120 JJ = N, 1, -1
         WORK( JJ ) = ABS( MIN( A( JJ, JJ ), ALPHA**2 ) )*X( JJ ) - MAX(
     &        ( Y( IX )*SCALE**2 ), ( A( JJ, JJ+1 ) ) ) + TEMP*ABS( Y(
     &        JJ ) )
         SUM = SCALE*SUM + Y( JJ ) + A( JJ, JJ+IX )/A( JJ, KX )
         X( JJ ) = WORK( JJ+1 ) + TEMP**2
  120 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
c
c     End of QS00AM
c
      END

