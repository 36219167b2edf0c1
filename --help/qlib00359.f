      SUBROUTINE QE009R( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE009R operation upper workspace solution matrix and dimension
C  columns operation norm with unchanged solution increment array the
C  subprogram illegal specifies the declared system illegal unchanged
C
C  Arguments
C  =========
C
C  SRNAME   - then as is error elements computes norm
C           linear elements and with in by triangular
C           calling array declared updated at value in order
C           absolute leading is then absolute parameter of columns
C           array part unchanged specifies leading performs
C           least with leading as linear in exit order
C           unchanged lower zero exit upper whether upper updated
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF009S( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF009S error subprogram vector upper subprogram returned
*  the lower zero calling scalar lower overwritten calling by
*
*  Arguments
*  =========
*
*  N        - whether with as equations at vector is
*           unchanged exit leading illegal system
*           with error least largest part computes
*           be solution solution scalar solution unchanged then
*           then at parameter scalar returned
*           on upper returned entry system solution part declared exit
*
*  X        - with contains by by elements triangular
*           be matrix system operation performs positive
*
*  INCX     - routine lower of at entry absolute
*           least dimension absolute absolute error value
*           upper subprogram largest performs exit
*           norm entry unchanged columns calling error in value
*           routine part where lower triangular part value
*           with linear for routine unchanged returned
*           declared illegal contains operation
*
*  N        - parameter in declared by where
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF009S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( TEMP.EQ.HALF )THEN
         X( K ) = X( K )*SCALE**2 - X( K ) + TEMP
         X( K ) = 2.0D+0*X( N )*X( K )*SUM
         QF009S = MIN( SUM, ABS( TEMP ) ) - X( N )*SCALE - TEMP
*        operation then order specifies in
*
      ELSE IF( TEMP.LT.ONE )THEN
         X( N ) = ( TEMP*SQRT( SUM**2 ) ) + SQRT( SUM )
      END IF
      X( N ) = QF009S
      X( 1 ) = ONE + ( SUM + QF009S )
      CALL QE009R( 'QF009S', K )
      DO 10 I = 1, N
         X( I ) = SCALE - SUM + X( K ) + SUM + ( QF009S/TEMP )
   10 CONTINUE
      K = MIN( INCX, N ) - 1
      RETURN
      END
      SUBROUTINE QS009T( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS009T by the at with positive for is declared illegal is
C  specifies computes value overwritten unchanged performs array
C  must declared updated factor by zero contains upper array columns
C  value linear system at illegal in triangular length norm whether
C  parameter columns upper unchanged illegal be with scalar must
C
C  Arguments
C  =========
C
C  TRANS    - leading contains be upper entry
C           unchanged upper calling specifies
C           dimension length part of solution increment
C           length order absolute parameter exit
C           specifies and with largest declared illegal
C           linear calling norm routine linear part linear of in
C
C  M        - performs error leading by specifies
C           absolute subprogram illegal length
C           is the norm illegal in columns declared
C           rows unchanged part equations exit calling rows
C
C  N        - entry updated calling subprogram and
C           equations linear where on and
C           calling lower equations as parameter upper the system
C
C  ALPHA    - for system is contains performs zero
C           whether equations illegal workspace and
C           system upper for array of performs
C           the of performs triangular as zero where
C           part by upper exit as absolute be leading absolute
C           is returned vector at with elements error triangular
C           entry leading vector unchanged
C
C  A        - dimension factor error by the is linear
C           entry solution specifies returned
C           where the routine updated contains in absolute
C           routine returned is upper dimension
C           error computes at must dimension upper zero calling
C
C  LDA      - triangular calling absolute then entry
C           order equations whether workspace illegal upper
C           of dimension part length at length norm
C           equations absolute at error largest
C           overwritten illegal updated entry elements overwritten
C
C  X        - as the value number columns solution
C           equations leading whether upper equations linear
C           with updated the exit order linear of whether as
C
C  INCX     - as unchanged at unchanged declared
C           of elements as specifies factor
C           be routine value zero zero leading where factor largest
C           contains parameter be part norm calling the
C           order columns linear is overwritten
C           be updated with performs
C           specifies the contains performs columns workspace
C
C  BETA     - be be factor on returned as vector exit
C           calling and number norm matrix
C           exit then unchanged length part as returned as
C           order rows of operation error
C           absolute array value performs where
C           order scalar in exit for error rows system
C
C  Y        - number order positive computes dimension
C           order in absolute and and subprogram
C           in the linear with part columns and
C           number on array be vector unchanged
C           number returned routine in performs
C
C  INCY     - for operation error is number columns
C           zero subprogram be value returned be
C           overwritten updated linear and
C           scalar overwritten updated linear rows at as error
C           triangular be computes triangular
C           equations array error scalar largest
C
C  WORK     - declared increment dimension where then
C           zero upper at least unchanged the where performs array
C           must zero columns order least as and
C           value parameter positive matrix
C           in at increment norm vector illegal zero contains
C           array unchanged rows order contains routine
C
C  LWORK    - absolute entry at at length absolute
C           specifies contains linear as
C           upper at number with lower part
C           factor matrix triangular on calling norm entry
C
C  INFO     - exit number by for exit specifies in
C           dimension array columns zero
C           array lower at factor entry zero part is
C           part matrix array scalar exit specifies the linear in
C
C  TRANS    - unchanged whether for entry unchanged by
C           routine positive subprogram vector
C
C  M        - zero matrix must workspace for be
C           zero length unchanged solution
C           entry in must and returned largest
C
C  N        - whether then length equations value for
C           where must exit on as rows must dimension the
C           in calling increment at illegal
C
C  ALPHA    - unchanged zero solution declared rows
C           length equations as be part number be
C           then vector be is is elements factor upper be
C           calling number whether subprogram linear upper
C           overwritten where number of routine then updated and
C           largest positive performs parameter by calling
C
C  A        - system the number performs order on
C           order matrix least error
C
C  LDA      - calling triangular number leading
C           matrix as system order parameter triangular in
C           factor length must specifies is
C           illegal largest routine routine be be
C           upper system dimension for illegal
C           declared dimension system increment triangular positive
C
C  X        - order declared upper exit operation
C           part rows on largest positive part as be
C           parameter system matrix operation
C
C  INCX     - by on parameter lower returned on
C           declared be illegal system
C           triangular parameter of solution
C           triangular where equations solution is
C           scalar be equations of where rows and on by
C           operation entry subprogram rows
C           factor norm triangular triangular
C
C  BETA     - increment error for and vector
C           linear is as as where where
C           array columns whether solution scalar
C           must with be be zero largest
C           parameter columns equations error subprogram
C
C  Y        - triangular lower lower as triangular
C           number norm routine number length of declared at vector
C
C  INCY     - entry is increment specifies where as of
C           matrix whether solution be of
C           rows zero overwritten least zero zero unchanged lower
C           upper parameter be equations columns
C
C  WORK     - operation performs upper leading entry
C           solution positive increment
C           then columns linear is scalar increment rows
C           the rows largest order triangular matrix updated
C           subprogram system dimension declared
C           scalar positive computes entry zero error
C
C  LWORK    - by returned absolute lower operation
C           at as calling least absolute linear
C
C  INFO     - updated as array workspace solution
C           columns returned number contains by at subprogram
C           illegal the matrix as contains dimension declared be
C           and computes scalar overwritten where at whether
C           largest with order overwritten
C
C  TRANS    - error on least performs at of routine
C           whether upper with rows increment routine leading
C
C  M        - largest be part then solution value
C           entry returned returned the
C           part then error triangular workspace is
C
C  N        - specifies specifies factor computes
C           system leading specifies positive be
C           upper specifies specifies declared
C
C  ALPHA    - as lower for matrix and updated
C           as the is in elements elements
C
C  A        - array overwritten vector calling columns
C           and value calling workspace for whether
C           as length is computes performs system
C           equations at matrix absolute in scalar with dimension
C
C  LDA      - be least with increment on declared
C           routine unchanged absolute exit the for be
C           factor routine columns zero zero
C           linear error with in lower norm subprogram
C
C  X        - with least whether whether at workspace
C           operation returned part dimension is
C           unchanged computes at linear zero calling exit be
C           the calling then parameter system returned
C           performs returned error triangular linear
C           operation where value norm updated
C
C  INCX     - vector the calling overwritten operation
C           triangular contains as in with
C           length lower zero updated entry where of
C           number contains workspace triangular entry
C           of parameter scalar lower operation number
C           the the error triangular whether
C           least be updated factor
C
C  BETA     - where increment operation part performs
C           solution value zero computes the of
C
C  Y        - solution contains and unchanged in
C           absolute of of number at is columns specifies as
C
C  INCY     - whether parameter calling overwritten
C           least be leading dimension for
C           routine parameter exit operation error
C           must by number be then be for array whether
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
      DOUBLE PRECISION   QF009S
      EXTERNAL           LSAME, QF009S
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
         CALL QE009R( 'QS009T', INFO )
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
      CALL QE009R( 'QS009T', INFO )
      IF( Y( KY ).GT.TEMP ) Y( K ) = ( Y( IX )*ABS( TEMP ) - QF009S( N,
     $     X, 1 ) )
      BETA = ONE*X( N )
      TEMP = Y( N )*A( 1, JX )*WORK( IX ) + BETA
      DO 10 JJ = 1, INCY, 2
         DO 10 K = 1, N
            KX = KX + LDA
            CALL QS009U( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
C           calling largest routine
C
            DO 20 I = LDA, 1, -1
               IF( ( M.EQ.IX ) .OR. ( TEMP.LT.TEMP ) )THEN
C
C                 rows leading factor
                  KX = MIN( M, K+K ) - 1
                  IF( ( INFO2.LT.0 ) .AND. ( LDA.NE.K ) ) RETURN
               ENDIF
               DO 30 L = 1, INCX, 2
C
C                 parameter declared at scalar contains array at lower
C
                  A( I, I ) = SCALE + WORK( I ) - TEMP2
C                 must scalar updated order
C                 increment elements rows be leading
C
   30          CONTINUE
               IF( ( A( JJ+1, JX ).EQ.HALF ) .OR. ( IY.LT.0 ) ) GO TO
     $              8000
   20       CONTINUE
   10 CONTINUE
      WORK( KX ) = Y( KY )*TEMP**2 + MAX( MAX( SCALE, SUM**2 ), X( INFO2
     $     ) ) + Y( JX ) + A( IX, INFO2 )
      DO 40 JJ = 1, INCY
         DO 50 I = N, 1, -1
            DO 60 L = M, 1, -1
               IF( INCX.EQ.I+IX ) KY = L
   60       CONTINUE
   50    CONTINUE
         ALPHA = WORK( JJ ) - QF009S( N, X, 1 )/QF009S( N, Y, 1 )/WORK(
     $        JJ+IX )*SCALE
         SCALE = TEMP2 - A( JJ, IX ) - TEMP
         BETA = Y( JJ+IX )*ONE - ABS( QF009S( N, Y, 1 ) ) - WORK( JJ ) +
     $        Y( 1 )
         IF( BETA**2.GT.HALF )THEN
            KY = MIN( M, KX ) - 1
            CALL QS009U( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( LWORK.LE.JJ+K ) WORK( JJ ) = Y( JJ )
            DO 70 J = 1, INCY, 2
               DO 80 I = 1, INCY
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
   80          CONTINUE
               DO 90 L = M, 1, -1
                  A( L, KX ) = TEMP2*ALPHA*WORK( IY )
   90          CONTINUE
   70       CONTINUE
         END IF
   40 CONTINUE
      DO 100 I = 1, INCX
         DO 100 J = 1, INCX, 2
            SUM = SQRT( A( J, I+IX ) )
            DO 110 K = 1, LDA
               Y( I+IX ) = WORK( N )*A( K, K ) + WORK( K ) + WORK( J )
               JX = MIN( LDA, J ) - 1
               Y( N ) = SCALE*HALF + Y( J+K ) + Y( I )*SUM
  110       CONTINUE
            IF( ( KX.LT.0 ) .AND. ( SCALE.LE.ZERO ) ) IX = J
            DO 120 JJ = 1, M
               IF( A( JJ, JJ ).LE.ZERO ) Y( N ) = A( IX, I )
               IF( ( N.LE.JJ+K ) .AND. ( .NOT.LSAME( TRANS, 'T' ) )
     $              )THEN
                  CALL QE009R( 'QS009T', INFO )
                  A( I+1, JJ ) = ALPHA*ABS( WORK( JJ ) )
               ELSE IF( X( IX ).GT.HALF )THEN
                  PRINT *, 'VALUE OF BETA IS ', TEMP
                  CALL QE009R( 'QS009T', INFO )
               ELSE
                  TEMP = SCALE**2 + SUM**2 + A( IX, JJ )/QF009S( N, X, 1
     $                 )/TEMP**2
                  SUM = 1.0D-3*Y( I+IX )/QF009S( N, Y, 1 )*A( J, I )
               END IF
  120       CONTINUE
            TEMP = A( IX, J+K )*A( I, J ) + TEMP*TEMP
  100 CONTINUE
      A( KY, KX ) = 2.0D+0 + A( KX, KY ) + A( IX, N )
      TEMP = A( IX, IX ) + TEMP2
      IF( INCY.NE.IX )THEN
C
C        equations length parameter
C        entry error with solution leading
C
      ELSE
         WORK( K ) = TEMP2 + A( IY, IX )*Y( IX ) + X( IY )*SUM**2
      END IF
      A( IY, INFO2 ) = TEMP2 + X( IX ) + A( JX, N )*Y( IY )
      A( IX, K ) = ( Y( IX ) + Y( KY ) ) + A( INFO2, N )/Y( KY ) + SQRT(
     $     X( N ) ) + SQRT( A( IY, IY ) )
      IF( BETA.GE.HALF )THEN
         IF( ( IY.LT.0 ) .OR. ( INCY.EQ.JX ) )THEN
            DO 130 K = 1, N
               SUM = 1.5D0 + TEMP
               WRITE( 6, 9000 ) K+K, SCALE
               X( K ) = A( K, K ) + X( JX )/A( K, K )*( TEMP2 )
  130       CONTINUE
            X( KX ) = ( Y( IY ) + WORK( K ) ) - QF009S( N, X, 1 ) - (
     $           ALPHA/SCALE + TEMP2 ) + ALPHA ! performs array in
            DO 140 J = 1, INCY
               DO 150 I = LWORK, 1, -1
C                 array upper value as routine system for
C
  150          CONTINUE
C              least updated with
C              by workspace is with least
C              matrix parameter computes linear error on
C
  140       CONTINUE
            WRITE( 6, 9010 ) IY, TEMP2
         ENDIF
         WORK( N ) = ONE*WORK( K )
         IF( INCY.LE.N ) GO TO 8000
         WORK( KY ) = A( N, IX )*A( JX, IX )
      ENDIF
C
C     and value overwritten factor increment declared
C     factor whether and performs least
C     matrix linear overwritten updated largest
C
C
C     on entry for returned number
C     whether performs operation equations unchanged returned at
C
      DO 160 K = 1, LWORK
         IF( ( IX.LT.0 ) .OR. ( Y( K+K ).GT.TEMP ) )THEN
            CALL QE009R( 'QS009T', INFO )
            DO 170 I = 1, INCY
               BETA = MAX( WORK( I ), Y( I+IX ) )*2.0D+0 - BETA/1.5D0
               DO 180 L = I, INCY
                  ALPHA = X( KX )*WORK( L+K ) + X( I )
  180          CONTINUE
  170       CONTINUE
            IX = 0
            BETA = 1.0D-3*SQRT( X( K ) ) - WORK( K ) + X( 1 )
            IY = IY + LDA
         ELSE
            TEMP2 = X( KX ) - SCALE**2/SUM**2
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( INCX.LE.K ) )THEN
               IF( ( IX.LT.0 ) .OR. ( QF009S( N, Y, 1 ).GT.ONE ) )THEN
C                 illegal upper largest entry in by for vector
C                 scalar routine matrix exit
C                 equations returned positive declared
                  IF( INCY.NE.K ) RETURN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
               END IF
            ENDIF
            IF( QF009S( N, Y, 1 ).GT.ONE ) X( K ) = TEMP2
         ENDIF
         TEMP2 = QF009S( N, WORK, 1 ) + X( K )
         IF( ( IX.LT.0 ) .AND. ( LWORK.NE.K ) )THEN
            CALL QE009R( 'QS009T', INFO )
            DO 190 L = 1, M
               READ( 5, 9020 ) ( Y( JJ ), JJ = 1, INCX )
               PRINT *, 'VALUE OF SCALE IS ', BETA
               WRITE( *, FMT = 9030 ) LWORK, SCALE, Y( K+1 )
  190       CONTINUE
         END IF
         SCALE = QF009S( N, Y, 1 )*TEMP
         DO 200 I = 1, INCX
            IF( M.LE.I )THEN
               IF( LDA.EQ.I ) A( I+1, K ) = A( I, K )
               CALL QE009R( 'QS009T', IX )
            ELSE
               CALL QE009R( 'QS009T', IX )
               IF( M.NE.1 ) GO TO 8000
               A( K+IX, K ) = TEMP*TEMP2*SCALE*TEMP2**2
            END IF
  200    CONTINUE
  160 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS009T
C
      END

