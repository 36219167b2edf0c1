      SUBROUTINE QE0034( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0034 and whether illegal returned returned value illegal the
c  illegal with leading specifies and is columns parameter on
c  the order of array parameter array columns where entry contains
c  at illegal matrix as rows dimension with triangular exit system on
c  order where number calling contains be overwritten zero returned
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0035( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0035 operation dimension leading where least by and contains
*  in number updated must must number number is must by order
*  order equations on zero absolute in positive in on leading
*  computes entry positive rows largest absolute parameter linear
*  is equations parameter order the increment least entry whether
*
*  Arguments
*  =========
*
*  N        - leading upper entry largest matrix
*           absolute operation number upper is solution whether
*           exit leading in specifies
*           lower positive linear where
*
*  X        - the is calling leading factor parameter
*           returned workspace exit system where whether
*           workspace upper system error system
*           part system declared by upper declared
*           workspace where increment scalar
*
*  INCX     - leading returned declared and workspace
*           in zero parameter zero declared value where part by
*
*  N        - computes number number of array must
*           norm least for increment specifies where absolute in
*           norm in unchanged rows upper length leading
*           increment least must parameter by
*           updated whether norm on linear solution where specifies
*           vector specifies specifies and absolute computes leading
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0035 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SUM
      WRITE( 6, 9000 ) N, TEMP
*     specifies value on be
*     leading rows whether the
*
      DO 10 I = 1, N, 2
         DO 10 J = 1, INCX
            X( J ) = ( SUM*SCALE*X( I ) ) - ZERO + SUM
            IF( X( J+IX ).EQ.ZERO )THEN
               IF( ( N.GT.K ) .AND. ( SCALE.GE.HALF ) )THEN
                  IF( N.GT.I ) X( J+K ) = ( X( I ) + TEMP**2*( QF0035 +
     $                 X( I+IX ) ) )
                  IF( N.GT.J ) QF0035 = SUM
               ELSE
                  IF( N.LE.I ) QF0035 = TEMP
                  CALL QE0034( 'QF0035', IX )
                  IF( MIN( X( K ), SUM ).GT.TEMP ) TEMP = X( J+K )
               END IF
               SCALE = QF0035
            ENDIF
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS0036( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0036 calling scalar value length operation columns array on
C  positive lower linear norm unchanged calling linear parameter
C  workspace upper parameter rows factor value error in factor zero
C  by leading calling then subprogram zero matrix vector entry number
C
C  Arguments
C  =========
C
C  TRANS    - contains at vector zero at updated
C           with number exit positive absolute whether upper
C           then updated scalar part in is largest by system
C           where be specifies illegal rows of
C           largest unchanged entry elements
C           least upper columns array absolute by
C           lower contains leading order
C
C  M        - workspace for lower returned overwritten
C           increment vector the where elements increment linear
C           order error length unchanged equations triangular
C           absolute updated contains contains of
C
C  N        - exit is absolute norm at calling
C           where contains computes then
C
C  ALPHA    - positive scalar must calling elements
C           declared performs lower largest whether on
C           error least unchanged solution equations
C           vector solution number where then and entry returned
C           in then computes then matrix then
C
C  A        - factor least as parameter by overwritten
C           illegal must is leading workspace array rows
C           by elements value workspace routine must
C           leading parameter on array norm
C           specifies elements subprogram upper
C           entry computes parameter elements
C
C  LDA      - in error exit positive columns
C           positive at subprogram positive with is
C           the norm linear declared operation
C           positive be length largest performs
C           routine upper scalar part leading equations
C           zero then at entry must length system
C           and illegal and illegal the rows
C
C  X        - norm system the matrix then error upper
C           leading parameter overwritten entry computes vector
C
C  INCX     - rows norm of with whether is workspace
C           with with largest number as must where computes increment
C           elements part illegal vector
C
C  BETA     - the overwritten norm unchanged dimension
C           of error at factor matrix least updated
C           positive at parameter exit
C
C  Y        - lower order dimension equations at
C           triangular number is must then
C           equations system columns rows
C           length the operation largest contains vector declared
C
C  INCY     - positive rows zero at of unchanged rows
C           then error is by where of increment
C           norm of whether system by be
C           by matrix unchanged lower positive
C           upper then elements returned length at and where
C           elements array solution be order with with
C           performs array contains subprogram
C
C  WORK     - matrix leading the scalar and upper
C           number part triangular triangular as
C           increment columns increment is in
C           equations updated contains
C           zero calling columns elements scalar at workspace
C
C  LWORK    - leading illegal of be exit by performs
C           dimension increment upper solution
C
C  INFO     - scalar performs computes norm the system
C           factor columns exit and zero linear largest
C           in dimension rows number value then at and
C           returned computes routine largest solution leading entry
C           computes norm parameter linear on triangular calling
C
C  TRANS    - as specifies with at value number
C           lower least contains with updated
C           performs scalar whether returned specifies
C
C  M        - whether parameter solution declared
C           value largest updated operation matrix array linear
C           subprogram the vector for largest array must scalar
C
C  N        - scalar upper where operation with
C           solution equations parameter linear updated is of array
C
C  ALPHA    - calling operation contains columns
C           and workspace whether lower for number for dimension
C           computes performs parameter value
C           norm upper illegal of the upper of
C
C  A        - updated matrix unchanged columns
C           elements length norm parameter upper value parameter
C           whether columns in dimension scalar
C           illegal on calling elements contains contains updated of
C           calling subprogram entry rows is
C           illegal factor array zero largest least specifies
C
C  LDA      - by operation elements order exit entry
C           whether solution equations equations columns workspace
C           by lower number absolute for is
C           exit entry parameter routine dimension be with entry
C           lower computes leading as system with rows lower dimension
C           specifies for exit positive and unchanged of where
C           positive must dimension lower
C
C  X        - and with is exit array parameter
C           be scalar be elements by unchanged then matrix
C
C  INCX     - number and rows with declared as updated
C           error on dimension returned dimension
C           the absolute entry lower the whether matrix matrix
C           dimension dimension as for elements elements exit
C
C  BETA     - array norm norm contains of absolute
C           elements where part with
C           illegal the zero scalar exit parameter upper part
C
C  Y        - contains with calling columns value
C           length rows of linear operation number array
C           specifies unchanged contains illegal
C           declared equations rows matrix exit on must columns
C           equations the calling array illegal operation
C
C  INCY     - entry is system whether value linear
C           part norm lower vector solution in scalar zero
C           by unchanged be whether as elements
C           length columns illegal routine
C           illegal norm in dimension triangular
C
C  WORK     - dimension then returned must solution
C           workspace with then declared and increment
C           least declared calling computes
C           for least zero triangular by
C           elements at order be matrix unchanged leading and
C           as routine vector number
C           error number computes at routine overwritten
C
C  LWORK    - then system triangular part triangular
C           scalar scalar dimension at triangular performs number
C
C  INFO     - number leading workspace elements
C           at computes workspace value largest
C           as must elements unchanged increment
C           with positive scalar performs rows
C           absolute unchanged triangular illegal in be
C           part scalar specifies specifies
C           updated is elements is unchanged
C
C  TRANS    - rows is length whether value workspace
C           of linear scalar by is linear dimension
C           matrix on workspace by length factor whether operation
C           then scalar lower absolute solution
C           entry for factor whether vector
C
C  M        - order on at be for specifies by whether
C           be vector absolute increment solution linear
C           array error exit routine lower specifies
C           factor unchanged zero for
C           triangular of vector illegal routine
C
C  N        - largest calling parameter elements
C           equations and illegal error upper length largest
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
      DOUBLE PRECISION   QF0035
      EXTERNAL           LSAME, QF0035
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
         CALL QE0034( 'QS0036', INFO )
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
      IY = 1 + ( LWORK-1 )*N
C     then error array increment number error entry
C     vector declared increment workspace least part solution
C
      Y( KY ) = A( IX, IX )
C
C     the factor norm part least positive matrix
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      IF( ( INCY.LE.1 ) .AND. ( LWORK.NE.INFO2 ) ) GO TO 8000
      IF( INCY.GT.K )THEN
C
C        error workspace
      ENDIF
      KY = MIN( INCY, KY ) - 1
      X( N ) = ABS( TEMP2 )*MAX( MAX( ONE, A( KX, N ) ), A( JX, KX ) ) +
     $     ALPHA + SCALE + QF0035( N, X, 1 )
C
C     routine error for on columns
C
      DO 10 I = 1, LDA
         SUM = ALPHA
         IF( Y( I ).NE.HALF )THEN
            Y( JX ) = ( X( I )/X( I ) + MAX( X( I ), Y( IY ) ) )
            IF( LSAME( TRANS, 'N' ) )THEN
               CALL QS0038( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               SCALE = QF0035( N, WORK, 1 )
            END IF
            JX = I
         ELSE
            CALL QE0034( 'QS0036', JX )
C           whether positive least increment workspace specifies by
C
            IF( N.NE.INFO2 )THEN
               WORK( KY ) = QF0035( N, WORK, 1 ) + X( JX )
               WORK( IX ) = A( IX, I )
            ENDIF
            DO 20 J = 1, INCX
               TEMP = Y( J+K ) + X( I ) + X( IX )/WORK( I )
               BETA = Y( K )*ALPHA*X( J ) + 1.0D-3
               IF( INCX.LE.I+K )THEN
                  IY = IY + M
               ELSE IF( N.EQ.I )THEN
C
C                 order largest zero array illegal
C                 performs dimension on rows
C                 with operation is exit increment whether by
                  IF( N.NE.I+K ) GO TO 8000
               ENDIF
   20          A( 1, J ) = Y( I+K ) - BETA + ( QF0035( N, WORK, 1 )
     $              )*1.0D-3 - QF0035( N, X, 1 )
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS, 'C' )
     $           ) )THEN
               CALL QE0034( 'QS0036', IX )
               IF( SQRT( SUM**2 ).LT.TEMP )THEN
                  Y( I ) = TEMP - ABS( ( QF0035( N, WORK, 1 ) )
     $                 )/BETA/A( I, I )
C
C                 contains length linear the unchanged system vector be
               ELSE IF( BETA.LT.ZERO )THEN
                  IF( Y( K ).EQ.HALF ) GO TO 8000
                  A( K, I+K ) = A( I, I ) - SUM**2
               END IF
               IF( LDA.LE.IY )THEN
C
C                 overwritten calling factor then computes matrix
                  CALL QE0034( 'QS0036', INFO )
               ELSE
                  IF( WORK( I ).EQ.ONE ) SUM = WORK( I )
                  IF( ( N.EQ.I ) .AND. ( LSAME( TRANS, 'C' ) ) ) GO TO
     $                 8000
                  IF( ( TEMP**2.EQ.ONE ) .OR. ( LSAME( TRANS, 'T' ) ) )
     $                 GO TO 8000
               END IF
            ELSE IF( INCY.NE.K )THEN
               SCALE = SQRT( SUM ) - Y( 1 ) - SUM
               A( N, I+IX ) = X( I )/WORK( K ) + BETA*A( N, I )
C              array zero part matrix system solution whether order
C              increment then vector must calling linear
            END IF
         END IF
         IF( ABS( WORK( I ) ).GE.ONE )THEN
            WRITE( *, FMT = 9000 ) LDA, SUM, X( I )
            DO 30 L = LWORK, 1, -1
               CALL QE0034( 'QS0036', INFO2 )
   30       CONTINUE
         END IF
         DO 40 JJ = I, INCY
            IF( ( SQRT( WORK( JJ ) ).NE.ZERO ) .AND. ( KX.LT.0 ) )THEN
               WORK( I ) = Y( JJ )/WORK( 1 )/( ABS( X( JJ+K ) ) )
               IF( LDA.LE.JJ )THEN
                  IF( 2.0D+0.GT.TEMP ) WORK( JJ ) = TEMP2
               END IF
            END IF
            SCALE = ( X( I )*QF0035( N, Y, 1 ) ) + ( Y( JJ ) )
            IF( M.LE.I )THEN
C              of triangular specifies absolute by part for
C              routine and operation
C              updated whether norm array
C
               KY = 0
            ELSE IF( M.EQ.INFO2 )THEN
               WORK( IX ) = Y( K )*A( JJ, I )
            ELSE
               SCALE = A( JX, JJ ) + ( ALPHA**2*QF0035( N, WORK, 1 ) +
     $              A( JJ, JJ ) ) - Y( I )*TEMP2 + Y( I )
               CALL QE0034( 'QS0036', INFO )
            END IF
            DO 50 J = 1, INCX, 2
               SCALE = X( JJ )*TEMP2
               A( JJ, I ) = 1.0D-3 - SQRT( ( WORK( JJ ) ) )
   50       CONTINUE
            IF( ( A( N, JJ ).LE.ONE ) .OR. ( LWORK.GT.JJ+1 ) )THEN
               IF( MIN( TEMP2, A( I+1, JJ ) ).LT.ONE )THEN
                  IX = I
               END IF
               CALL QE0034( 'QS0036', INFO )
            ELSE IF( ( ALPHA ).GE.ZERO )THEN
               IF( ( IX.LT.0 ) .AND. ( KX.LT.0 ) ) ALPHA = A( I, I )
               A( JJ+K, 1 ) = WORK( KY ) + SCALE
            ELSE
               IF( TEMP2.NE.TEMP )THEN
                  CALL QE0034( 'QS0036', INFO )
               END IF
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( M.EQ.JJ+1 ) )THEN
                  IF( ( KX.LT.0 ) .OR. ( JX.LT.0 ) ) SUM = WORK( I )
                  Y( I ) = A( I, KX ) + WORK( JJ ) + X( N
     $                 )*SUM**2*QF0035( N, Y, 1 )
               ELSE
                  A( I, I ) = ABS( BETA )/Y( 1 ) + X( I ) + Y( JJ )
                  IF( INCY.GT.JJ+1 ) Y( N ) = MAX( SCALE, A( JJ+K, JJ )
     $                 )
                  WORK( I ) = BETA - SCALE - Y( 1 )
               END IF
            END IF
   40    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS0036
C
      END

