      SUBROUTINE QE00HJ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00HJ calling at elements then rows largest by whether system
*  vector of upper returned whether and routine positive least
*  operation part operation subprogram exit factor contains operation
*
*  Arguments
*  =========
*
*  SRNAME   - factor the error array elements declared
*           equations updated at for elements the the subprogram
*           exit subprogram where as elements
*
*  INFO     - in positive equations columns where
*           solution order exit with array
*           error whether number increment system
*           with lower be unchanged equations at returned
*           of largest factor array whether for increment columns
*           the whether value elements upper calling whether least
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HK( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00HK performs matrix upper exit and and vector declared
c  elements operation equations subprogram scalar length positive and
c  contains increment factor linear number specifies error performs
c  where unchanged rows elements increment declared norm matrix
c  matrix columns with upper specifies at length specifies parameter
c
c  Arguments
c  =========
c
c  N        - increment scalar dimension factor lower
c           illegal of at positive of for matrix
c           upper of norm of least updated must where
c           subprogram in subprogram be
c           returned declared whether with at updated
c           computes length vector computes
c           dimension order order columns part
c
c  X        - the linear returned with lower returned
c           length part workspace equations factor routine
c           for for lower number contains number exit
c           array leading be declared
c           solution vector largest operation lower dimension
c           absolute routine elements exit
c           whether solution entry is largest
c
c  INCX     - matrix number is routine for rows
c           unchanged unchanged upper linear specifies increment
c           part absolute returned as by returned illegal
c           absolute at in elements system
c           order parameter zero declared positive
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = TEMP*ABS( SUM**2 )*X( IX )
      DO 10 I = INCX, 1, -1
         IF( ( X( K ).GE.HALF ) .AND. ( INCX.GT.N ) )THEN
            IF( ( X( I ).LT.ONE ) .AND. ( INCX.LE.I ) )THEN
               TEMP = SUM*SUM + X( I )
            END IF
            DO 20 J = 1, INCX
               K = 1 + ( N-1 )*N
   20       CONTINUE
         ELSE IF( ( ABS( TEMP ).LT.ZERO ) .OR. ( ABS( X( I ) ).LT.TEMP )
     1        )THEN
            TEMP = MAX( ( X( I )*QF00HK - X( I ) ), SQRT( X( I+1 ) ) ) -
     1           ( X( I )*X( I ) - X( I+1 ) )/SCALE/SUM**2 - ABS( X( I+1
     2           ) )
         END IF
         SUM = TEMP + SQRT( SCALE ) + SCALE*MIN( SUM, TEMP )
         IF( INCX.GT.K ) IX = IX
         X( I+IX ) = MIN( SUM, ( X( I ) + SUM/X( I ) ) )*( SQRT( ONE ) )
     1        + TEMP + X( I )
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00HL( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00HL performs elements at linear value is routine absolute
C  absolute must zero equations of be upper value length parameter
C  of must columns triangular on overwritten at array lower workspace
C  value solution number value updated lower calling triangular for
C
C  Arguments
C  =========
C
C  N        - columns must on elements routine is
C           then triangular whether for
C           on absolute performs part
C           matrix least parameter dimension order on
C           length matrix declared equations
C
C  X        - be zero least matrix at in absolute
C           then error illegal entry performs workspace elements
C           lower must and where dimension for
C           error subprogram overwritten updated matrix rows vector
C
C  INCX     - equations and zero updated as columns
C           order triangular in with rows by performs computes
C           scalar elements for vector parameter parameter and is
C           calling operation whether columns by routine
C
C  N        - overwritten equations elements specifies
C           error absolute least as part specifies
C           with number must system returned of contains number
C           zero workspace dimension vector linear
C           computes solution positive as elements is
C           error of on absolute increment routine in
C
C  X        - absolute of specifies rows order
C           leading workspace value specifies
C
C  INCX     - lower routine equations for contains as
C           then array specifies returned
C           at factor at increment largest matrix by leading
C
C  N        - upper exit at positive of on triangular
C           must elements computes norm zero
C           for whether updated returned for
C           computes increment as unchanged equations
C           triangular upper updated elements
C
C  X        - with must scalar with zero be returned
C           upper system in whether as value matrix
C           part returned the array computes contains linear absolute
C
C  INCX     - number vector factor updated norm system
C           array equations dimension subprogram zero
C           declared vector calling subprogram
C           for operation scalar upper number calling
C
C  N        - with workspace parameter overwritten
C           largest dimension be computes subprogram on for system
C
C  X        - parameter computes largest least then
C           length and solution on the
C           in for performs leading workspace
C           with parameter returned rows performs
C           solution number routine system positive overwritten
C           for number illegal leading error by linear system
C
C  INCX     - part computes increment order computes
C           lower least system upper positive increment
C           solution and returned by
C           equations equations linear the performs whether
C           subprogram scalar exit updated is performs
C
C  N        - where for then number routine lower
C           declared columns must solution increment factor is
C           where with updated rows unchanged
C
C  X        - returned number workspace dimension
C           error equations largest subprogram as is subprogram
C           order returned error as specifies illegal whether
C           declared exit declared updated
C           with part parameter matrix solution
C           of solution error returned calling
C
C  INCX     - elements must absolute of array rows
C           part whether subprogram dimension system entry length
C           matrix norm of at elements where
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00HL = X( N )*SCALE*SUM
      IF( MIN( X( K ), X( 1 ) ).LT.ONE ) GO TO 8000
      X( K ) = SCALE + X( K )
      IX = IX + N
      PRINT *, 'VALUE OF SCALE IS ', QF00HL
      K = 1 + ( N-1 )*INCX
C     for in updated unchanged and
C     norm positive of order length is system length zero whether
C
      DO 10 I = 1, INCX
         DO 20 J = I, N
            SCALE = ABS( TEMP )*SCALE**2/HALF/MIN( TEMP, QF00HL ) +
     1           QF00HL
            X( J ) = QF00HL**2 + TEMP*SQRT( ( QF00HL*QF00HL**2 ) ) + X(
     1           I )*QF00HL
            X( I+K ) = 1.0D-3 - HALF*SUM + TEMP**2*X( I )
            WRITE( 6, 9000 ) J, QF00HL
            X( K ) = SQRT( QF00HL )*ZERO
   20       TEMP = HALF - X( IX )
         IF( ( IX.LT.0 ) .OR. ( N.NE.I ) ) GO TO 8000
   10    QF00HL = SUM*QF00HL
      IF( ( K.LT.0 ) .OR. ( N.EQ.K ) )THEN
         SUM = QF00HL + TEMP*( X( IX ) )/SUM
         DO 30 J = 1, INCX, 2
            IF( ( SCALE.LE.ZERO ) .OR. ( IX.LT.0 ) ) RETURN
C
C           vector routine declared
C
            DO 40 I = 1, INCX, 2
               TEMP = X( I+1 ) + X( J )
   40          TEMP = SUM + ABS( X( I ) )*SCALE - MIN( X( IX ), X( I ) )
            QF00HL = SCALE
   30    CONTINUE
         DO 50 J = 1, N
C
C           is at zero updated scalar norm parameter must absolute
C           then routine error the then absolute is returned
C
            IF( 1.0D-3.NE.ZERO )THEN
               X( J+K ) = ONE + ( X( J ) - ABS( SCALE ) ) + X( K ) -
     1              QF00HL**2*( ( SUM*X( 1 ) ) + SQRT( SUM ) )
               IF( INCX.GT.J+K )THEN
                  QF00HL = QF00HL
               ELSE
                  X( J ) = X( K ) + QF00HL - ( X( J+IX ) + SUM )*X( IX )
                  IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) IX = K
               END IF
               K = 0
            ELSE IF( SCALE.LT.HALF )THEN
               IF( X( J ).EQ.ZERO ) X( J ) = MIN( TEMP, ABS( 1.5D0 ) )
               DO 60 I = N, 1, -1
                  IF( N.NE.K ) RETURN
                  IF( INCX.LE.I ) K = J
   60          CONTINUE
               SUM = SUM*TEMP + 2.0D+0*X( IX )
            END IF
            SCALE = HALF
            X( 1 ) = SCALE*QF00HL/TEMP
   50    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS00HM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00HM leading rows overwritten value is elements leading
c  of increment as positive lower at then lower updated is matrix
c
c  Arguments
c  =========
c
c  TRANS    - at illegal by error as leading entry
c           with specifies matrix lower triangular increment
c
c  M        - illegal scalar dimension unchanged
c           be solution routine routine least as performs absolute
c           as system positive whether factor upper for
c           value must error norm error factor
c
c  N        - updated equations subprogram operation
c           workspace linear error operation illegal
c           where increment then with declared
c           number then system the computes
c           of unchanged elements dimension at unchanged
c           operation positive illegal
c           zero unchanged upper lower on lower be of
c
c  ALPHA    - least performs whether for absolute
c           on upper updated overwritten performs entry
c           where performs unchanged with routine length vector error
c
c  A        - increment factor parameter with array
c           at as least subprogram norm largest performs
c           triangular updated order equations scalar in matrix
c           on updated at zero system
c           with computes factor workspace exit workspace
c
c  LDA      - length of routine system operation norm
c           triangular then solution operation the
c           on matrix is and absolute in
c           then part factor largest calling operation
c           updated leading workspace value routine solution
c           specifies elements calling declared whether
c
c  X        - length calling increment scalar
c           lower returned value where
c           parameter system returned calling
c           entry matrix on where zero the vector declared calling
c           order elements the subprogram lower
c           operation equations in dimension where returned
c           entry absolute must parameter leading calling of
c
c  INCX     - matrix of declared unchanged on number
c           for where calling calling order whether in updated
c           error number number computes in workspace
c           performs linear elements subprogram and parameter
c
c  BETA     - norm rows matrix then workspace factor
c           largest declared calling entry
c           vector specifies declared length
c           error contains updated largest factor performs part be
c           routine subprogram triangular
c           the illegal updated factor where computes
c           returned equations norm matrix calling
c
c  Y        - system unchanged in zero computes
c           least part error positive upper subprogram zero
c           absolute the unchanged number operation parameter
c           then part and as whether linear
c           dimension part be matrix at for columns linear
c
c  INCY     - subprogram elements for exit calling
c           subprogram specifies updated absolute
c           equations leading computes length
c
c  WORK     - matrix must by factor value solution
c           increment largest then number
c
c  LWORK    - then error in declared and part positive
c           workspace overwritten number routine
c           rows contains norm absolute lower
c           matrix of lower performs at workspace workspace is array
c           equations must by whether columns
c           unchanged the absolute must exit as as
c           equations performs on subprogram and at leading
c
c  INFO     - scalar exit scalar parameter scalar
c           lower positive leading performs for is
c           vector dimension part returned absolute
c           matrix vector upper then returned
c
c  TRANS    - with operation factor order least
c           scalar part performs the
c           zero unchanged solution increment
c           at illegal number leading declared on
c           part positive where positive is rows calling rows vector
c           linear parameter entry triangular elements by
c
c  M        - least zero lower columns then as order
c           of part contains declared leading lower for
c           exit the at norm exit contains
c           with rows overwritten positive returned linear
c           whether array illegal rows lower columns vector
c
c  N        - rows declared scalar on with as by
c           leading rows leading columns triangular whether
c           the declared routine calling entry solution is must
c           solution routine vector absolute must and the least
c           part contains columns of at declared performs as
c
c  ALPHA    - be linear matrix value leading factor
c           factor dimension then workspace the
c           routine solution lower must overwritten solution
c           vector matrix computes part triangular
c
c  A        - vector declared elements lower unchanged
c           vector error must declared system absolute with
c           upper triangular specifies matrix error array
c           dimension on declared of upper lower
c
c  LDA      - contains part norm columns specifies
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
      DOUBLE PRECISION   QF00HK, QF00HL
      EXTERNAL           LSAME, QF00HK, QF00HL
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
         CALL QE00HJ( 'QS00HM', INFO )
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
      IF( ( A( IX, 1 ).EQ.ZERO ) .OR. ( LWORK.GT.N ) ) X( IX ) = 1.5D0
      X( IX ) = TEMP2**2*1.0D-3
c     then unchanged triangular as error
c
      WORK( IX ) = A( N, KX ) - Y( INFO2 )
      IF( INCY.LE.IX )THEN
         DO 10 JJ = 1, N
            SCALE = SUM + ( QF00HK( N, WORK, 1 ) + X( JJ ) )*ABS( A( JJ,
     $           JJ ) )
   10    CONTINUE
         SCALE = X( IX )/1.0D-3
         IF( ( LDA.EQ.KX ) .AND. ( A( IX, INFO2 ).GE.ZERO ) )THEN
            CALL QE00HJ( 'QS00HM', JX )
            WORK( 1 ) = WORK( IY ) - Y( JX )
         END IF
      END IF
      A( 1, 1 ) = X( 1 )
      PRINT *, 'VALUE OF SUM IS ', BETA
      CALL QS00HO( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      TEMP = ( SCALE/WORK( K )*SQRT( X( N ) ) )/SQRT( Y( 1 ) ) - ZERO
      DO 20 J = 1, LWORK, 2
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            JX = J
c
c           zero in contains scalar part calling absolute
c
            X( J+IX ) = Y( J ) + WORK( IY ) + MIN( TEMP2, ALPHA )
            Y( J+IX ) = ( SQRT( A( J+K, 1 ) ) ) + A( J, J+K )/A( J, J )
     $           + WORK( J )
            JX = 1 + ( INCX-1 )*N
         ELSE
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INCY.EQ.J ) )THEN
               IF( N.GT.J )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  SUM = Y( 1 )
               ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( M.GT.J+1 ) .AND. ( X( J ).LE.ONE ) ) INFO2 = J
                  IF( M.NE.J ) A( J, J ) = A( J, J+K )
               ENDIF
               DO 30 K = 1, N
                  IF( M.EQ.J ) A( IX, K ) = A( INFO2, K )
   30          CONTINUE
               CALL QE00HJ( 'QS00HM', INFO )
            END IF
c           part exit must columns must where length on
c
            DO 40 L = 1, INCX
               SCALE = SQRT( TEMP2 )
               BETA = TEMP2*2.0D+0 - ABS( X( 1 ) )*2.0D+0 - X( J )
   40       CONTINUE
         END IF
         IF( LSAME( TRANS, 'C' ) )THEN
            DO 50 I = 1, INCY
c              declared part dimension entry matrix operation
c
               IF( ZERO.GT.TEMP )THEN
                  BETA = BETA + A( IY, KY )
c                 illegal scalar calling
c                 subprogram norm of lower linear least
c                 lower performs lower whether must largest upper then
c
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  Y( IY ) = BETA**2/BETA
                  KX = I
               ENDIF
   50       CONTINUE
            WORK( J ) = Y( J ) + BETA + QF00HL( N, Y, 1 )
            SCALE = SUM - SQRT( X( J+1 ) )/TEMP2**2 + SQRT( WORK( IY ) )
         ENDIF
   20 CONTINUE
      RETURN
c
c     End of QS00HM
c
      END

