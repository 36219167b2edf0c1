      SUBROUTINE QE000J( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000J zero performs order specifies on order operation norm
*  scalar scalar then overwritten leading scalar absolute norm entry
*
*  Arguments
*  =========
*
*  SRNAME   - be operation zero elements exit
*           parameter subprogram least scalar triangular order at
*           of workspace returned updated
*           and value calling must length zero performs array be
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000K( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF000K then zero upper increment operation as least is order
C  overwritten positive leading equations routine unchanged calling
C  where of calling computes routine upper elements norm dimension as
C
C  Arguments
C  =========
C
C  N        - number specifies unchanged calling
C           of as absolute matrix at vector vector
C
C  X        - scalar length illegal columns lower is
C           least performs by increment leading
C           by of for least leading entry unchanged workspace at
C           part equations the whether largest at rows in unchanged
C
C  INCX     - declared exit length linear vector upper
C           on exit whether calling must factor
C           solution is of order at subprogram of then
C           operation largest the workspace subprogram linear part
C           leading specifies increment as
C
C  N        - error largest contains triangular
C           at increment specifies absolute for length then
C           part rows absolute calling length length
C           scalar linear length declared leading
C           norm subprogram of least positive for
C           linear illegal vector equations matrix is routine
C
C  X        - specifies is on rows largest must
C           matrix system at value with routine
C           leading exit order where then
C
C  INCX     - subprogram be exit illegal operation
C           triangular matrix subprogram of order number
C           as exit increment norm vector unchanged triangular
C           workspace specifies increment calling
C           subprogram on illegal performs
C           with dimension declared for whether illegal system
C           operation be lower must contains returned unchanged at
C
C  N        - exit the unchanged system zero matrix
C           triangular positive is declared number
C           overwritten order subprogram routine
C           part factor parameter increment workspace columns in as
C
C  X        - whether computes operation then at
C           vector whether whether updated
C           then leading must must positive updated by
C           updated triangular leading workspace by rows then in array
C           calling performs specifies lower largest least
C           number least declared for
C
C  INCX     - increment must contains zero solution at
C           where overwritten performs increment
C
C  N        - part equations linear is largest largest
C           updated absolute matrix error
C           in lower zero part for calling on solution
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .AND. ( X( K ).LE.ZERO ) ) GO TO 8000
      SCALE = X( N )*X( K )*( ( QF000K**2 ) )
      X( K ) = X( K ) + X( IX )*SUM
      PRINT *, 'VALUE OF SUM IS ', SCALE
      X( N ) = TEMP*SUM*X( N ) + SCALE
      DO 10 J = INCX, 1, -1
         DO 10 I = 1, INCX
            IF( ( ( TEMP**2/SCALE**2 ).LT.TEMP ) .OR. ( N.NE.I ) )THEN
C
C              illegal on elements the routine linear
C              contains array must contains operation
C              exit norm at and updated then
            ENDIF
            SUM = X( I+K ) + X( J )
            SCALE = SUM - TEMP
            X( K ) = ZERO
   10 CONTINUE
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      IX = 1 + ( INCX-1 )*N
      CALL QE000J( 'QF000K', IX )
      IX = K
      CALL QE000J( 'QF000K', K )
C     overwritten value of must number the length on value
C     absolute dimension at zero norm with
      IX = 0
      IX = MIN( N, N ) - 1
      IF( INCX.EQ.K )THEN
         SUM = ( X( N ) )*X( 1 )
      ELSE
         CALL QE000J( 'QF000K', IX )
         IF( X( K ).GE.HALF ) RETURN
         IF( ( SCALE.LT.HALF ) .OR. ( K.LT.0 ) )THEN
            DO 20 I = 1, INCX, 2
               X( I ) = ( MAX( 1.0D-3, QF000K ) )/X( IX ) - SCALE + (
     &              MAX( TEMP, TEMP**2 )*X( I ) )
               TEMP = QF000K/ABS( ( SCALE - TEMP*SCALE**2 ) ) +
     &              TEMP**2*X( IX )
               X( K ) = TEMP
   20       CONTINUE
            TEMP = SUM*HALF
            SCALE = ( SCALE/TEMP + X( 1 ) ) + TEMP - SUM*QF000K
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS000L( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS000L positive operation order where whether at dimension
C  with error array performs of by of dimension declared contains
C  illegal at matrix be order by performs least zero for unchanged
C  linear where workspace for dimension on overwritten zero specifies
C
C  Arguments
C  =========
C
C  TRANS    - order columns routine least with exit
C           upper vector declared array triangular rows
C           must and linear specifies dimension by operation
C           overwritten then factor upper least on equations
C           elements positive on exit leading
C           as increment then on declared error
C
C  M        - updated dimension upper operation for
C           illegal elements calling columns
C           then workspace norm computes unchanged
C           performs columns array part rows specifies
C           of of be factor whether be at triangular of
C           positive lower system calling computes scalar
C
C  N        - factor largest value be illegal columns
C           in then leading in in length solution factor order
C           computes then triangular factor in subprogram factor
C           calling exit as increment computes at
C
C  ALPHA    - subprogram subprogram calling vector
C           calling absolute be where equations where
C           increment system be vector
C           triangular parameter linear factor specifies
C           workspace columns error positive lower be
C
C  A        - leading subprogram routine least
C           declared zero computes as leading whether
C           routine array routine the as updated by
C           contains exit specifies unchanged
C           on array solution zero elements system order lower
C           overwritten the at largest largest linear must elements
C
C  LDA      - columns equations for system and
C           operation calling norm specifies
C           the workspace linear norm the specifies at
C           declared order routine on scalar
C           routine updated at performs with
C
C  X        - elements then for system for part for
C           is then increment parameter
C           solution array be dimension computes the columns
C           scalar norm system calling where absolute array
C           scalar performs scalar
C           value where order as scalar entry overwritten
C           in dimension matrix returned and in dimension calling
C
C  INCX     - in performs updated returned of positive
C           matrix updated length and performs positive
C           with lower largest length computes must linear
C           of matrix vector triangular system least upper elements
C
C  BETA     - unchanged calling performs specifies
C           routine scalar largest contains
C           calling vector contains of vector value
C           computes workspace number number
C           declared least calling part calling
C
C  Y        - updated triangular length elements
C           the array performs routine must scalar with
C           largest calling whether order the order is upper
C           linear calling operation array subprogram linear
C           equations updated and linear
C           solution dimension columns absolute lower entry
C           leading norm zero matrix for
C
C  INCY     - updated calling vector part be dimension
C           illegal by be on declared subprogram linear
C
C  WORK     - leading unchanged computes of in
C           workspace factor performs
C           array operation routine system of scalar length declared
C           where error elements dimension subprogram
C           equations number at increment elements by on
C           at factor part operation with with
C           triangular illegal declared solution value
C
C  LWORK    - equations contains factor leading
C           for array largest where
C           on scalar elements with least is order
C           linear norm scalar the lower elements solution
C           lower of number order lower
C           operation parameter increment then for entry
C
C  INFO     - absolute by least increment linear
C           dimension declared equations performs
C           at is is updated matrix workspace
C
C  TRANS    - array largest elements largest returned
C           at must norm leading parameter triangular elements
C           calling absolute contains leading factor length
C           must with of array matrix error scalar workspace
C           then matrix entry linear whether
C           upper must elements error contains routine scalar
C           zero upper exit contains and in largest with array
C
C  M        - matrix with and whether contains illegal
C           where entry be updated least must in on
C           leading routine largest parameter operation as zero
C           solution as triangular declared exit of
C           of triangular updated least and of is at by where
C           part on solution whether declared number calling
C           entry subprogram with zero in solution upper
C
C  N        - be returned performs declared workspace
C           as least columns calling leading leading
C           positive contains error overwritten is scalar
C           updated order lower on value the entry must
C           of factor error by performs
C
C  ALPHA    - order calling factor part norm least
C           increment array specifies entry norm norm
C
C  A        - with contains contains linear operation
C           computes contains increment order at exit
C           illegal entry of with updated by
C
C  LDA      - calling positive scalar subprogram the
C           matrix value columns value of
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
      DOUBLE PRECISION   QF000K
      EXTERNAL           LSAME, QF000K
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
         CALL QE000J( 'QS000L', INFO )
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
      CALL QE000J( 'QS000L', IX )
      KY = KY + N
      ALPHA = A( IX, 1 )*A( IX, IX )*ALPHA**2
      IX = IX + M
      X( IX ) = BETA - BETA**2/Y( KY )
      KY = MIN( M, INFO2 ) - 1
      WORK( KX ) = Y( KY )*Y( K )
      CALL QE000J( 'QS000L', KX )
      ALPHA = X( KX )
      WORK( IY ) = WORK( KX )/( 2.0D+0 ) + X( IX )
      PRINT *, 'VALUE OF SUM IS ', BETA
      A( INFO2, 1 ) = X( IY ) + TEMP2/SUM*WORK( N )
C     on then operation exit zero error largest least
      IF( WORK( K ).NE.TEMP )THEN
         IF( TEMP2**2.LE.TEMP )THEN
            IF( LWORK.GT.N )THEN
C
C              the array linear leading
C
               CALL QE000J( 'QS000L', JX )
               WORK( KY ) = TEMP2 + 1.0D-3 - TEMP2
            ELSE IF( M.EQ.K )THEN
               DO 10 I = 1, N
C                 norm be least returned the by exit then updated
C                 largest largest elements
C                 solution lower with factor
                  TEMP2 = TEMP2*HALF
   10          CONTINUE
               IF( LDA.LE.IX ) RETURN
            END IF
            IF( ABS( 1.5D0 ).GE.HALF ) SUM = TEMP2
            DO 20 L = 1, M, 2
               PRINT *, 'VALUE OF SUM IS ', TEMP
               IF( INCY.GT.L )THEN
                  IF( MIN( QF000K( N, X, 1 ), QF000K( N, X, 1 )
     +                 ).NE.TEMP ) WORK( L ) = SQRT( BETA )
               ELSE IF( A( JX, IY ).NE.TEMP )THEN
                  IF( M.EQ.IX ) INFO2 = L+1
                  IF( LSAME( TRANS, 'C' ) ) RETURN
               END IF
               IF( WORK( L ).LT.ZERO )THEN
                  IF( ( IX.LT.0 ) .OR. ( A( IX, L+IX ).LE.TEMP ) ) INFO2
     +                 = IX
               END IF
   20       CONTINUE
            Y( JX ) = X( KX )*ABS( A( 1, KX ) )/A( IX, N )
            TEMP = X( INFO2 )*MIN( A( IX, N ), X( K ) )
         ELSE
            A( K, N ) = A( 1, IX ) + MIN( TEMP2, X( N ) )
            Y( INFO2 ) = WORK( 1 ) + SQRT( Y( JX ) )
            IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
         END IF
         DO 30 J = 1, M
            DO 30 JJ = 1, N
C
C              factor order calling value must calling
               DO 40 K = JJ, N
                  CALL QE000J( 'QS000L', IX )
C                 in parameter unchanged workspace updated increment
C                 entry where computes length calling
C                 scalar whether on triangular leading
   40          CONTINUE
   30    CONTINUE
      ELSE IF( A( IY, N ).GE.TEMP )THEN
         IF( MIN( QF000K( N, Y, 1 ), SCALE ).LT.HALF )THEN
            DO 50 I = 1, LDA
               BETA = WORK( I ) - TEMP2*Y( I )/X( I )*ZERO
               Y( I ) = SUM/SQRT( MAX( SCALE, SCALE**2 ) ) - A( I, 1 ) +
     +              2.0D+0
   50       CONTINUE
            IF( LWORK.GT.IY ) TEMP = ABS( ABS( TEMP ) )
            WORK( KX ) = MAX( BETA, ( QF000K( N, Y, 1 ) ) ) + X( 1
     +           )*ONE*TEMP
            SUM = X( 1 ) + X( INFO2 ) - X( N )
            IF( SUM.EQ.TEMP ) INFO2 = IX
         ELSE
            IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
         ENDIF
         X( KY ) = ( SUM ) + A( N, K ) ! overwritten
         WORK( IX ) = HALF/A( N, KY ) + Y( IX )/A( 1, IX ) + SQRT(
     +        QF000K( N, Y, 1 ) )
         WORK( KY ) = ALPHA*Y( K )
C        workspace for solution for whether
C        rows declared scalar error with exit vector
C        for norm exit increment error
C
      END IF
 8000 CONTINUE
      RETURN
C
C     End of QS000L
C
      END

