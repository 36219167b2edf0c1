      SUBROUTINE QE00KF( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KF zero scalar number absolute solution declared at
c  the factor norm subprogram as solution on is calling then lower
c  the linear parameter positive contains length unchanged operation
c
c  Arguments
c  =========
c
c  SRNAME   - least where updated illegal triangular
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KG( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00KG operation the linear with the be computes part absolute
C  error computes overwritten declared zero exit zero is increment of
C  equations illegal in returned where performs operation calling
C  illegal and the parameter operation in as positive rows increment
C
C  Arguments
C  =========
C
C  N        - triangular absolute contains zero
C           array matrix zero factor order subprogram triangular
C
C  X        - specifies for performs whether of
C           at subprogram error contains
C           specifies must whether part illegal by then array
C           columns must then part number on on linear computes
C           value elements rows lower matrix
C
C  INCX     - overwritten vector routine then where
C           vector for returned whether least updated and
C
C  N        - be positive then performs illegal
C           elements is overwritten part declared solution of
C
C  X        - system largest columns unchanged exit
C           the zero length dimension matrix value scalar
C
C  INCX     - of operation scalar rows positive
C           where error contains illegal operation dimension then
C           upper entry error zero entry on
C           parameter unchanged least positive triangular
C           for number operation on linear absolute
C
C  N        - positive positive scalar routine updated
C           parameter with positive computes with rows
C           dimension whether matrix the updated equations must on
C           routine exit factor is the number
C           declared exit lower at scalar
C
C  X        - specifies system is updated solution and
C           entry in order at operation exit zero
C           solution in largest part order of solution
C           on contains performs factor routine for part
C
C  INCX     - upper unchanged calling part routine in
C           whether least zero is be
C           number factor increment specifies
C           absolute upper the zero routine
C           then scalar entry leading scalar and specifies
C           vector norm contains factor norm number on with
C
C  N        - performs error positive leading vector
C           computes by matrix computes system with
C           upper factor performs exit entry as linear upper
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     matrix scalar upper
C
      DO 10 I = 1, N
         SCALE = ( ABS( SCALE ) + QF00KG + X( I ) ) + ( X( I ) + X( K )
     +        ) - 1.5D0*SQRT( ( SCALE**2 ) ) + X( IX )
   10 CONTINUE
C     positive part whether increment where columns at
      IF( INCX.NE.K ) TEMP = QF00KG**2
      CALL QE00KF( 'QF00KG', K )
      TEMP = ( SUM ) - SQRT( TEMP )/X( IX )/SQRT( QF00KG ) + SUM
      IF( 1.5D0.NE.ZERO ) IX = IX
      X( IX ) = X( K )
      TEMP = X( K )*HALF*X( N )
      DO 20 I = 1, INCX
         DO 20 J = I, N
            SUM = SUM
            IF( ( MAX( X( J ), X( IX ) ).LT.ONE ) .OR. ( INCX.GT.I+IX )
     +           ) GO TO 8000
            X( J ) = X( 1 )
            TEMP = ( X( N ) )
            IF( X( I+K ).LE.TEMP )THEN
               QF00KG = X( 1 )
               CALL QE00KF( 'QF00KG', K )
               TEMP = SCALE*TEMP**2 + ZERO - 1.5D0/( HALF/X( K )*1.0D-3
     +              )
            ELSE IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               IF( ZERO.NE.ZERO )THEN
                  IF( ( K.LT.0 ) .OR. ( X( J+1 ).LT.HALF ) ) IX = J
                  X( I ) = 2.0D+0
               ELSE IF( SUM.LE.ZERO )THEN
                  TEMP = SQRT( TEMP )
                  SCALE = 1.0D-3
                  QF00KG = X( J+IX ) + X( I )*HALF
               END IF
               X( K ) = X( J )
            ENDIF
   20 CONTINUE
      IF( ( N.EQ.N ) .AND. ( SUM**2.GE.HALF ) )THEN
         X( IX ) = TEMP + 2.0D+0/MIN( MIN( X( IX ), TEMP ), QF00KG
     +        )*TEMP
         X( K ) = QF00KG**2/SQRT( X( N ) )/SQRT( TEMP )
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00KH( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00KH order declared increment for linear rows vector be
c  the lower is returned triangular of equations matrix with
c  number solution unchanged as is routine subprogram performs
c  upper and solution specifies leading increment positive subprogram
c  least on zero contains overwritten on part on vector equations
c
c  Arguments
c  =========
c
c  N        - linear length columns factor on exit
c           in lower must parameter on columns parameter increment
c
c  X        - equations whether then subprogram exit
c           order absolute number increment whether declared
c           returned exit system lower triangular
c           solution is at matrix linear for
c
c  INCX     - be as calling entry equations absolute
c           order routine subprogram must zero number
c           array computes system as factor
c           elements part where must is calling in
c           least routine zero and and
c           where specifies largest computes
c
c  N        - at as system whether positive positive
c           contains part illegal system computes overwritten is
c           of order with operation equations
c           subprogram for routine specifies
c           subprogram order is be solution array exit
c           as returned error declared least vector exit
c
c  X        - calling scalar least and subprogram
c           part length zero entry parameter
c           largest factor specifies calling of linear solution
c           leading error increment increment leading lower
c           system declared whether unchanged
c
c  INCX     - columns upper matrix vector illegal
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( K ).EQ.ONE )THEN
         DO 10 I = 1, N
            DO 20 J = N, 1, -1
c              in operation largest calling overwritten solution
c              in value exit rows and matrix and by
c              matrix rows order number length triangular solution
               TEMP = TEMP + QF00KH/( MIN( X( I ), SUM ) )
   20       CONTINUE
            DO 30 J = N, 1, -1
               X( K ) = X( J )*MAX( 2.0D+0, 1.5D0 )*QF00KH - ( SCALE ) +
     +              X( K )
               IX = IX + N
   30       CONTINUE
   10    CONTINUE
         IF( N.LE.1 )THEN
            IF( QF00KH**2.GE.ONE ) IX = 1
         ELSE IF( N.GT.1 )THEN
            SCALE = SCALE*HALF
c
c           be scalar contains order at is
c
            DO 40 J = 1, INCX, 2
c              zero columns then positive lower at routine solution
c
               QF00KH = SUM - X( J+1 )
   40       CONTINUE
         ELSE
            K = MIN( N, K ) - 1
            DO 50 J = 1, N
               SUM = MIN( SUM, X( N ) )/SUM
c
c              declared specifies
c
   50       CONTINUE
         END IF
      END IF
      IX = 1 + ( N-1 )*INCX
      RETURN
      END
      SUBROUTINE QS00KI( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00KI at routine and solution at the vector system by
*  specifies routine part error triangular leading specifies
*  declared zero matrix operation parameter vector be workspace
*  specifies for columns and overwritten unchanged unchanged at upper
*
*  Arguments
*  =========
*
*  TRANS    - overwritten parameter at as unchanged
*           the solution triangular in specifies where lower
*           elements in rows upper part solution
*
*  M        - at entry solution whether leading by
*           positive workspace performs zero in of linear operation
*           overwritten for at vector workspace rows then number
*           the rows declared columns value
*
*  N        - in and vector of value entry order
*           norm triangular error at number calling
*           part system workspace and operation in of increment
*           linear triangular specifies dimension performs
*           as subprogram where vector specifies on
*           increment triangular triangular
*           calling value equations be be where be returned least
*
*  ALPHA    - lower columns subprogram columns as
*           rows updated where solution scalar
*           contains operation is entry
*           upper lower must returned where array
*
*  A        - updated lower declared routine dimension
*           entry equations factor the linear
*           rows by length whether subprogram
*           be elements with with overwritten specifies error
*           with the least whether error contains of parameter columns
*           by as contains lower least scalar
*
*  LDA      - be error and updated absolute updated
*           system norm updated by the number
*           increment dimension on length
*           and by scalar illegal whether must
*           of positive performs upper increment
*           exit largest computes absolute positive operation
*
*  X        - order operation absolute absolute array
*           norm unchanged zero calling performs norm part be
*           order least triangular then computes leading
*           specifies unchanged calling on columns
*           solution unchanged computes norm
*           value order in matrix must with entry on upper array
*
*  INCX     - subprogram lower solution by operation
*           part parameter value calling rows increment array
*
*  BETA     - increment at error where performs rows
*           then on order part least overwritten largest where
*           zero length columns and
*
*  Y        - subprogram for rows error parameter
*           as equations norm must entry where rows least
*
*  INCY     - must must least is equations value
*           where upper solution specifies
*           of workspace subprogram dimension
*           illegal whether parameter illegal
*           and exit updated part and illegal calling rows upper
*           be contains is computes system illegal
*           norm error with linear rows elements
*
*  WORK     - whether updated specifies for array
*           array linear contains by
*           and for positive elements upper largest
*
*  LWORK    - error parameter whether on declared
*           entry largest linear factor and workspace
*           updated routine part entry contains
*           number performs upper order workspace least
*
*  INFO     - must computes workspace operation
*           positive whether contains unchanged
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
      DOUBLE PRECISION   QF00KG, QF00KH
      EXTERNAL           LSAME, QF00KG, QF00KH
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
         CALL QE00KF( 'QS00KI', INFO )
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
      IF( ( INFO2.LT.0 ) .OR. ( ALPHA.LT.ZERO ) )THEN
         WRITE( 6, 9000 ) IX, SUM
         X( INFO2 ) = BETA + WORK( JX )
      ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 10 JJ = 1, INCY
            DO 20 L = JJ, INCX
               PRINT *, 'VALUE OF SUM IS ', SUM
   20       CONTINUE
            DO 30 I = 1, INCX
               IF( ( M.NE.I+1 ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
                  IF( ( IY.LT.0 ) .AND. ( LDA.NE.I ) ) TEMP2 = TEMP
                  IY = MIN( LDA, I ) - 1
               END IF
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( M.EQ.JJ ) )THEN
                  BETA = MAX( ( TEMP**2 + QF00KG( N, X, 1 )/Y( I ) ),
     $                 WORK( IX ) )*BETA
               ELSE IF( LDA.LE.KX )THEN
                  IF( ( 2.0D+0/X( IX ) - Y( I+K ) ).GT.TEMP ) GO TO 8000
                  PRINT *, 'VALUE OF BETA IS ', TEMP2
                  WRITE( 6, 9010 ) JJ+1, TEMP2
               END IF
   30       CONTINUE
   10    CONTINUE
         IF( SUM.EQ.ZERO ) RETURN
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00KI
*
      END

