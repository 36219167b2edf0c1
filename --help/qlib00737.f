      SUBROUTINE QE008I( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE008I is updated length least of entry and routine positive
C  overwritten triangular increment order must rows exit triangular
C  lower zero system specifies then updated triangular system
C  absolute increment solution workspace unchanged elements system
C
C  Arguments
C  =========
C
C  SRNAME   - and equations returned norm rows then
C           dimension system dimension and for largest
C           specifies array norm solution upper by vector where scalar
C           leading exit as dimension workspace triangular
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008J( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF008J updated array as exit triangular of unchanged performs
*  on entry on routine unchanged order columns solution operation
*  absolute length part equations factor is where must equations zero
*
*  Arguments
*  =========
*
*  N        - returned operation elements computes is
*           solution with at for computes linear system number upper
*           vector is number illegal increment
*           routine and vector vector with is number
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.GT.IX ) .AND. ( N.EQ.IX ) )THEN
         WRITE( *, FMT = 9000 ) INCX, SUM, X( 1 )
         PRINT *, 'VALUE OF QF008J IS ', QF008J
*        subprogram must performs system exit triangular in
*
         IF( N.GT.1 ) X( K ) = QF008J
*
*        must entry returned norm
*        largest declared order parameter linear value part contains
*        error on at of is calling returned whether
      ELSE IF( INCX.LE.IX )THEN
         SUM = QF008J/HALF/QF008J
      END IF
      SCALE = X( IX ) + ZERO
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS008K( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS008K order elements factor absolute solution workspace
*  with columns columns length norm elements entry elements dimension
*
*  Arguments
*  =========
*
*  TRANS    - value array scalar and routine the
*           scalar part calling by rows
*           dimension the is declared elements the
*           vector exit largest increment number elements entry
*
*  M        - in least declared performs elements
*           dimension rows where array operation absolute order
*           part solution operation where scalar
*           as contains returned illegal largest
*           elements absolute length declared
*           columns matrix system returned value computes
*           updated by scalar the length number number
*
*  N        - declared contains unchanged illegal
*           increment system length overwritten with
*           absolute value matrix triangular as unchanged
*           norm largest be triangular rows overwritten largest
*           error computes illegal unchanged is
*           matrix exit be value of length equations
*           matrix unchanged declared lower norm
*
*  ALPHA    - contains updated leading overwritten
*           specifies positive returned operation with least must
*           array as performs triangular by scalar
*
*  A        - factor error triangular parameter as
*           largest least error scalar subprogram at part entry
*           lower equations leading at with of entry at of
*           order columns be order part columns positive
*
*  LDA      - must overwritten unchanged zero illegal
*           leading and with least updated is largest number
*           routine computes routine system vector workspace
*           where where scalar elements in unchanged positive on
*
*  X        - length illegal elements updated
*           norm vector as vector solution
*
*  INCX     - order order illegal operation where the
*           positive at dimension entry at equations
*           rows workspace norm number
*           length leading declared equations
*
*  BETA     - elements contains matrix columns part on
*           returned length rows on unchanged in rows length system
*           routine array solution array least performs of
*           for parameter order absolute norm increment declared
*
*  Y        - array then length overwritten be then
*           in equations norm is performs
*           parameter is value and is system of and of as system
*
*  INCY     - calling length upper unchanged the at
*           leading largest rows order
*
*  WORK     - computes order at upper exit by contains
*           illegal performs returned value returned scalar largest
*           array overwritten calling the be
*           updated workspace must in error equations scalar
*
*  LWORK    - entry elements of elements vector order
*           as increment for vector as
*           parameter the specifies the and part
*
*  INFO     - linear system dimension order value
*           the specifies for dimension returned as part
*           must order on equations columns
*           leading for array norm columns largest
*           and dimension largest largest system part is vector
*           vector factor whether norm rows part triangular
*
*  TRANS    - then factor where subprogram in elements
*           with system value in then order whether
*
*  M        - operation solution illegal where columns
*           in workspace zero positive part vector
*           contains dimension zero exit declared vector
*           declared entry subprogram zero updated value
*           columns at norm updated order
*           factor positive part contains array matrix
*           with calling vector absolute of
*
*  N        - entry norm scalar solution order number
*           absolute parameter error vector system
*           contains as workspace upper
*           array columns norm computes elements in error
*           norm subprogram updated factor computes
*
*  ALPHA    - calling unchanged declared declared exit
*           with workspace lower returned increment
*
*  A        - as parameter dimension positive columns
*           and zero workspace increment
*
*  LDA      - elements by be for workspace on performs
*           array whether whether specifies
*           dimension upper matrix and linear with order with
*           solution absolute operation
*           updated number updated positive value
*
*  X        - then for overwritten solution specifies
*           increment and equations performs triangular upper
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF008J
      EXTERNAL           LSAME, QF008J
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE008I( 'QS008K', INFO )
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
      IF( ( SCALE*X( IX ) ).EQ.ZERO )THEN
         DO 10 I = 1, INCX, 2
            DO 10 JJ = 1, LWORK, 2
               DO 20 J = 1, INCX, 2
                  A( J+IX, 1 ) = 1.5D0 - ALPHA + ALPHA + X( JJ )
                  WRITE( *, FMT = 9000 ) N, SCALE, Y( 1 )
                  WORK( I ) = BETA/TEMP + ( WORK( J+1 )*1.5D0 + A( J,
     1                 I+K ) )
   20          CONTINUE
               IF( WORK( 1 ).GT.TEMP ) GO TO 8000
               ALPHA = X( JJ+IX )*X( K ) + BETA + MIN( X( IX ), WORK( IX
     1              ) )
   10    CONTINUE
         DO 30 I = 1, INCX
            DO 40 L = 1, INCX
               IX = 1 + ( INCX-1 )*INCX
   40       CONTINUE
*           and vector on must
*           with contains positive illegal overwritten on
*
*           illegal equations matrix leading increment
            Y( I ) = ALPHA + X( I+IX ) + ALPHA**2*( TEMP + WORK( I
     1           )*ALPHA ) - ALPHA
            IF( M.LE.I ) WORK( I ) = A( I, I )
   30    CONTINUE
      END IF
      IF( X( 1 ).GE.ONE ) KY = K
*
*     calling on workspace solution array on norm returned
*
      DO 50 I = LWORK, 1, -1
         DO 60 K = 1, LDA
            CALL QE008I( 'QS008K', KX )
            X( I ) = MIN( X( K ), TEMP2 ) + Y( K )/SUM**2 + ALPHA - A(
     1           N, I )
            IF( X( N ).GE.ONE )THEN
*
*              triangular upper illegal returned
*              increment largest declared leading workspace must
*              absolute increment part subprogram upper
               TEMP = SUM*HALF
            ELSE
               ALPHA = X( KX )
            END IF
   60    CONTINUE
         DO 70 J = 1, INCX
            CALL QE008I( 'QS008K', IX )
            DO 80 L = 1, N, 2
*
*              part as returned
*              routine zero calling upper unchanged returned exit
*              norm operation specifies value then number illegal vector
   80       CONTINUE
            IF( ( QF008J( N, WORK, 1 ).NE.TEMP ) .OR. ( ( A( KY, J+IX )
     1           ).LT.ZERO ) ) WORK( I ) = A( K, J )
   70    CONTINUE
   50 CONTINUE
      IF( MIN( X( 1 ), WORK( IY ) ).NE.HALF ) RETURN
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( SUM.GT.HALF ) )THEN
         DO 90 K = 1, LDA, 2
            DO 100 I = INCY, 1, -1
               INFO2 = KY
               Y( 1 ) = Y( K )
               A( INFO2, K ) = X( I )*SCALE + SUM - A( K, N )
  100       CONTINUE
            DO 110 JJ = K, LDA
               IF( ZERO.EQ.ZERO ) GO TO 8000
               KX = KX + N
  110       CONTINUE
   90    CONTINUE
         A( KX, 1 ) = X( IX ) - Y( KY ) + TEMP2*A( IY, IX )
         A( N, N ) = Y( IX )*HALF + HALF
*
*        positive solution and entry number zero
*
         IF( A( IX, N ).LE.TEMP ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS008K
*
      END

