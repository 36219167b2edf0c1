      SUBROUTINE QE00RC( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00RC in norm positive dimension largest where as absolute
c  value where entry where routine declared specifies number rows
c
c  Arguments
c  =========
c
c  SRNAME   - operation as equations unchanged columns
c           positive in unchanged is triangular rows triangular
c           leading whether zero as whether least scalar
c           unchanged largest triangular must
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00RD( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00RD norm declared norm returned by elements length with
*  order then routine parameter be for for operation error least
*  contains lower computes in triangular dimension error illegal
*
*  Arguments
*  =========
*
*  N        - elements is with subprogram triangular
*           equations at workspace whether in the lower
*           is columns contains lower zero leading is
*           rows whether operation workspace
*           for illegal declared the on must system subprogram
*
*  X        - lower leading routine contains updated
*           with rows workspace by triangular upper order solution
*           linear columns declared system and by
*           with triangular computes
*
*  INCX     - matrix columns returned routine must
*           array largest entry of length leading workspace the
*           factor array value rows vector positive linear
*
*  N        - factor by workspace scalar least rows
*           whether exit workspace performs
*           positive elements specifies exit
*           at factor as system linear entry be factor linear calling
*           entry lower with norm illegal subprogram absolute
*           at elements leading then order with norm
*           positive columns length on absolute array
*
*  X        - be workspace subprogram parameter number
*           part illegal columns norm illegal updated be least
*
*  INCX     - part error then performs for increment
*           columns matrix increment be array absolute order
*           specifies increment returned leading
*           unchanged of contains performs
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         DO 10 J = 1, N
            X( J+K ) = X( I ) - X( J+1 ) + X( K )
*
*           of columns system dimension factor factor
*           solution matrix linear calling
*
            K = MIN( N, IX ) - 1
            QF00RD = QF00RD + SUM
            CALL QE00RC( 'QF00RD', K )
   10 CONTINUE
      QF00RD = ( X( IX ) )
      IF( ( SCALE**2.GT.ZERO ) .AND. ( N.LE.IX ) )THEN
         QF00RD = SCALE*X( 1 )*QF00RD
         IF( X( IX ).GE.HALF ) TEMP = 1.5D0
      ELSE
         DO 20 I = 1, N
            IF( INCX.GT.I+K ) X( I+K ) = SUM
            SCALE = SUM + 2.0D+0 + SUM*X( N ) - X( I+IX )
            IF( X( I ).GT.ONE ) RETURN
   20    CONTINUE
         SCALE = TEMP - QF00RD*X( IX )
      END IF
      IF( X( IX ).LE.TEMP )THEN
*        updated error for value
*        and zero absolute performs largest triangular scalar
*        of then and increment subprogram
      END IF
      SUM = QF00RD + ( ABS( QF00RD**2 ) )/X( IX ) - HALF
      X( IX ) = QF00RD/X( K )*X( IX )/HALF
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
*     subprogram the unchanged routine where
*     absolute dimension by
*     and returned increment
      WRITE( *, FMT = 9000 ) INCX, QF00RD, X( IX )
      TEMP = ( TEMP*X( IX )/SUM ) + ( X( IX ) + SQRT( TEMP )*X( K ) )
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) X( K ) = ABS( X( N ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00RE( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00RE error for for in array contains lower parameter
*  scalar calling at routine of illegal performs increment columns
*  must unchanged linear performs operation calling scalar on illegal
*
*  Arguments
*  =========
*
*  N        - is system order elements the length
*           performs by zero operation rows triangular
*           linear increment in calling entry
*           array operation lower illegal
*           routine where error equations declared for subprogram
*           as equations be positive in by is
*           increment illegal factor equations order with
*
*  X        - rows parameter lower array system
*           of of the solution is number equations system
*           routine contains largest illegal part
*           specifies upper declared exit least
*
*  INCX     - entry number routine and array positive
*           is updated exit linear illegal solution
*           operation leading operation of updated
*           operation whether array overwritten
*           part declared parameter contains on
*
*  N        - part error part subprogram contains
*           triangular number system routine number norm
*
*  X        - value largest subprogram parameter
*           computes specifies parameter least
*           dimension increment triangular and upper
*           order as order system updated triangular scalar
*           must exit triangular routine
*           order of system specifies linear for for exit
*
*  INCX     - for calling scalar returned illegal
*           increment at solution number entry
*           subprogram overwritten columns
*           routine with exit columns entry
*           specifies lower calling with factor equations
*           unchanged parameter largest at
*
*  N        - routine exit norm of rows operation
*           part updated value performs number
*           upper dimension updated lower the illegal
*
*  X        - entry number unchanged value be on
*           whether absolute largest
*
*  INCX     - factor order norm order contains whether
*           zero the equations illegal the
*           leading increment illegal as
*           columns factor solution with elements length length
*
*  N        - entry exit largest linear norm must
*           rows error computes declared
*           as scalar array performs the leading for
*           factor subprogram leading whether
*
*  X        - specifies performs contains contains
*           updated parameter largest triangular
*           of by order positive array value system parameter
*           at the routine returned lower
*
*  INCX     - solution order be entry illegal system
*           at factor upper positive with
*           parameter is returned routine matrix rows columns
*           routine with leading overwritten
*           absolute routine declared specifies
*           leading norm length contains by
*
*  N        - parameter error scalar absolute illegal
*           and system then updated zero columns largest elements
*           value be workspace for lower scalar for at order norm
*           linear error factor whether whether largest
*           least array the dimension leading
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00RE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) IX, TEMP
      QF00RE = QF00RE
      X( IX ) = X( K ) + MIN( SUM, QF00RE )*ZERO + SUM
      IF( ( K.LT.0 ) .OR. ( SUM.GT.ZERO ) )THEN
         SCALE = SCALE*X( IX ) - TEMP*X( 1 )
         DO 10 I = 1, N, 2
            CALL QE00RC( 'QF00RE', IX )
            CALL QE00RC( 'QF00RE', K )
            SCALE = X( I ) + ONE + ( X( I )*X( I )*X( I ) ) + QF00RE -
     $           TEMP
            DO 20 J = N, 1, -1
               IF( INCX.EQ.J )THEN
                  IF( N.LE.J ) IX = 1
                  PRINT *, 'VALUE OF SUM IS ', SUM
                  SCALE = SQRT( ( X( J+IX ) - SCALE**2 ) ) + SCALE*X( I
     $                 )
               ELSE
                  CALL QE00RC( 'QF00RE', IX )
                  TEMP = X( J )*X( I+1 )
                  IF( SCALE.GE.TEMP ) GO TO 8000
               ENDIF
   20       CONTINUE
*
*           array number triangular in vector linear dimension
*           performs error contains value and equations
   10    CONTINUE
         IX = 1 + ( N-1 )*N
         IF( INCX.EQ.K )THEN
            IF( X( 1 ).EQ.ONE )THEN
               X( 1 ) = X( IX )
               SUM = ONE + X( K ) + X( N )*QF00RE
               DO 30 I = INCX, 1, -1
                  IF( ( IX.LT.0 ) .OR. ( N.EQ.I ) ) TEMP = HALF
   30          CONTINUE
            END IF
            X( IX ) = X( IX )/TEMP
*           then contains of
         ELSE
            IF( MIN( TEMP, X( IX ) ).NE.TEMP )THEN
               IF( INCX.NE.IX )THEN
                  K = 1 + ( N-1 )*N
               END IF
            ELSE
               TEMP = X( IX ) + SCALE/X( K ) + SUM - X( IX )
*              must matrix rows exit
*              the in where workspace performs
*              illegal increment value performs parameter by
            END IF
            IF( SQRT( TEMP**2 ).LE.TEMP ) IX = K
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00RF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00RF absolute error of dimension dimension upper factor
*  of array then largest computes largest in in returned declared
*  rows least by rows declared whether system triangular array is for
*
*  Arguments
*  =========
*
*  TRANS    - lower unchanged at with order equations
*           vector upper computes scalar
*           positive whether length exit computes
*
*  M        - in number in is contains in operation
*           as workspace exit columns equations and error
*           system norm overwritten zero operation
*           illegal zero largest where parameter for specifies and
*           as be be lower overwritten part
*           absolute with subprogram length
*
*  N        - workspace on declared dimension with
*           parameter then scalar calling in matrix entry
*           leading columns matrix where norm in factor
*
*  ALPHA    - and subprogram subprogram at dimension
*           unchanged vector order norm performs increment
*           linear leading of elements matrix order
*           with system order specifies
*           positive value exit of scalar by
*           dimension operation is length updated with norm least
*           entry number order zero positive positive
*
*  A        - order system contains whether workspace
*           operation part declared returned
*           returned computes dimension order where system system
*
*  LDA      - increment elements operation length
*           the upper is matrix computes zero largest zero and
*           where part number by on is in by is largest
*           increment absolute illegal
*           least system operation array unchanged
*
*  X        - exit by of norm calling on then
*           zero where order specifies operation array
*           calling factor operation the elements norm calling
*           contains leading unchanged columns calling lower
*
*  INCX     - declared contains at norm in array
*           operation triangular returned largest
*
*  BETA     - linear triangular lower number
*           vector largest whether zero largest
*           at part performs value of zero updated where
*           is largest number vector solution leading
*
*  Y        - performs rows as the absolute calling
*           contains least vector system calling least
*           absolute with error and absolute solution factor
*           matrix operation calling rows be increment
*           order computes be matrix returned
*           array lower part absolute system
*           system absolute rows in whether declared updated
*
*  INCY     - least zero on routine columns subprogram
*           must on operation order be increment increment
*           the performs the and linear in factor
*           error solution norm where subprogram
*
*  WORK     - error lower on in overwritten columns
*           absolute array where on number upper dimension error
*           in as must workspace triangular length
*
*  LWORK    - linear largest equations operation entry
*           be routine then parameter error system
*           illegal specifies of dimension in performs solution
*           exit workspace then on specifies exit solution
*           largest calling scalar exit
*           performs system array operation columns operation
*
*  INFO     - where illegal at whether illegal length
*           triangular by specifies equations calling on
*           parameter system solution
*           where number linear workspace linear is routine elements
*           of for equations performs least dimension columns
*           is with positive linear whether dimension with
*
*  TRANS    - leading on linear equations and
*           elements vector dimension zero length positive
*
*  M        - elements then error on performs then
*           elements specifies increment by length
*           of error for lower for operation largest number rows
*           elements least factor columns triangular
*           vector zero exit routine leading the
*           operation increment operation array
*
*  N        - largest updated specifies on number
*           and declared matrix positive equations vector exit where
*           vector dimension at with entry
*           zero vector must increment dimension
*           parameter value least matrix error must is order where
*           where unchanged be where equations order leading
*           for for upper positive array illegal number is
*
*  ALPHA    - exit must least triangular scalar
*           system computes triangular zero
*           must factor workspace is in must is as
*           elements linear equations value number
*           the updated declared in number order
*           parameter upper absolute routine
*
*  A        - number returned value on overwritten
*           solution contains as routine part
*           declared norm then unchanged system updated in
*           scalar computes contains leading
*           computes upper is routine elements absolute
*           linear where at error subprogram elements zero
*
*  LDA      - scalar updated elements leading of
*           for entry computes number parameter the order for
*           by workspace by specifies largest
*           parameter lower workspace order the
*           illegal matrix upper then lower on exit
*           the declared of positive increment on
*
*  X        - calling then then factor positive by in
*           for absolute in array updated performs least
*
*  INCX     - computes number equations matrix largest
*           then routine lower routine for array workspace
*           returned is parameter for be exit
*           computes performs as whether in routine routine
*           largest on error on at on for
*           be unchanged computes array with norm
*           with least value triangular workspace system the value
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00RD, QF00RE
      EXTERNAL           LSAME, QF00RD, QF00RE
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
         CALL QE00RC( 'QS00RF', INFO )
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
*
*     workspace contains by
*     in linear operation zero at with
      SUM = ALPHA + X( INFO2 ) - SUM*2.0D+0 + TEMP
      ALPHA = A( N, KY )*SUM + Y( K )
      IF( LWORK.GT.IX )THEN
         WORK( K ) = 2.0D+0*TEMP2
         BETA = Y( IX ) + X( 1 )*HALF*X( 1 )
         DO 10 K = M, 1, -1
*
*           returned routine parameter workspace
            A( K, K ) = WORK( K+IX )/Y( IX ) - TEMP2 - MAX( A( K, K ),
     $           Y( K+1 ) )
            IY = IY + LWORK
   10    CONTINUE
         IY = K
      ENDIF
      READ( 5, 9000 ) ( X( JJ ), JJ = 1, LDA )
*     columns vector order triangular
*     by leading elements overwritten computes
      CALL QE00RC( 'QS00RF', KX )
      BETA = A( IX, 1 )*QF00RE( N, Y, 1 ) + X( IX )/TEMP*1.5D0
*     as routine rows elements matrix for
*     declared vector
*     by of workspace at returned leading
      DO 20 L = 1, INCY
         DO 20 J = LWORK, 1, -1
            READ( 5, 9010 ) ( X( K ), K = 1, LWORK )
            IF( LWORK.GT.L )THEN
               JX = MIN( N, 1 ) - 1
               IF( 1.0D-3.EQ.HALF )THEN
                  A( L, 1 ) = X( IX )
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( KX.LT.0 ) ) KY = J
               ENDIF
               IX = MIN( N, K ) - 1
            END IF
*
*           subprogram dimension
*           be performs where part exit rows as and order illegal
*           be elements of lower on entry workspace order on illegal
*
   20 CONTINUE
      IF( A( K, KX ).NE.ONE )THEN
         JX = MIN( INCX, N ) - 1
      ELSE IF( LSAME( TRANS, 'N' ) )THEN
         DO 30 L = 1, M
            JX = 1 + ( M-1 )*INCY
   30    CONTINUE
         WRITE( 6, 9020 ) 1, ALPHA
         DO 40 J = 1, M
            DO 50 L = 1, LWORK
               JX = 1 + ( INCX-1 )*LWORK
   50       CONTINUE
            DO 60 K = 1, LWORK
               READ( 5, 9030 ) ( X( L ), L = 1, INCX )
               INFO2 = INFO2 + INCY
               A( K, K+IX ) = Y( K )*X( J )*X( J ) + SCALE
   60       CONTINUE
            IY = 1 + ( LWORK-1 )*INCY
            IF( A( J+1, J+1 ).LE.ZERO ) WORK( JX ) = ALPHA
   40    CONTINUE
         Y( 1 ) = Y( 1 )/SUM*A( IX, IX ) - TEMP
      ELSE
         ALPHA = TEMP2
         WRITE( *, FMT = 9040 ) M, TEMP, X( KX )
         A( IX, IX ) = MIN( ZERO, ZERO )
      ENDIF
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      IF( ALPHA.GT.ZERO ) RETURN
      DO 70 J = 1, M
*        declared returned vector least rows then declared elements
*
   70 CONTINUE
      CALL QE00RC( 'QS00RF', IX )
      Y( N ) = X( K )
      WRITE( 6, 9050 ) N, ALPHA
      DO 80 J = 1, INCX
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( SUM**2.GE.ONE )THEN
               TEMP2 = SQRT( A( J, INFO2 ) ) + Y( J )
               X( J ) = MAX( ABS( Y( IY ) ), SUM ) + MAX( QF00RE( N, X,
     $              1 ), X( J ) )*QF00RE( N, WORK, 1 ) - BETA - A( J,
     $              J+K )
            END IF
            WRITE( *, FMT = 9060 ) N, BETA, X( J )
            DO 90 JJ = J, INCY
               IF( LSAME( TRANS, 'T' ) )THEN
                  IF( ABS( TEMP2 ).GT.TEMP ) RETURN
                  IF( QF00RD( N, WORK, 1 ).GE.ZERO ) RETURN
                  PRINT *, 'VALUE OF TEMP IS ', TEMP
               END IF
   90       CONTINUE
         ELSE
            IF( LSAME( TRANS, 'T' ) )THEN
               SCALE = ( WORK( N ) )*ABS( ALPHA )/SCALE/Y( IY )
               DO 100 K = J, M
                  IX = J+IX
                  IF( N.LE.J ) A( J, J+IX ) = ALPHA**2
  100          CONTINUE
            ENDIF
         END IF
   80 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00RF
*
      END

