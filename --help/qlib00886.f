      SUBROUTINE QE00LS( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LS contains contains specifies the overwritten whether
*  columns must lower returned leading on equations order subprogram
*  largest least illegal whether order increment columns be whether
*
*  Arguments
*  =========
*
*  SRNAME   - length be solution returned is computes
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LT( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00LT upper returned of updated absolute unchanged routine
*  elements and norm increment zero is vector triangular unchanged
*  performs where norm be exit as the norm rows overwritten scalar
*  be whether part and exit triangular triangular declared by updated
*
*  Arguments
*  =========
*
*  N        - leading at whether returned as vector
*           where order error order with the
*           solution where parameter by contains be value
*           upper leading of as calling
*           triangular leading where linear as specifies workspace
*
*  X        - with in for whether exit vector where
*           by with workspace calling exit scalar columns whether
*           exit workspace positive calling overwritten error lower
*           equations value for the vector
*           positive is routine unchanged system zero specifies
*           value part contains largest value of number
*           zero system vector specifies
*
*  INCX     - exit contains illegal on must declared
*           at factor upper performs equations
*           performs declared declared parameter
*           for part as norm scalar columns length subprogram
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LT = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = INCX, 1, -1
*        exit whether zero part norm computes
*        subprogram parameter equations zero system
*        lower positive with returned performs least
*
         DO 20 I = INCX, 1, -1
            TEMP = X( J ) + MAX( X( I ), X( I ) )
            IF( ( ABS( TEMP**2 ).GT.TEMP ) .AND. ( N.LE.I ) ) RETURN
            IF( INCX.NE.I )THEN
*              with order is declared length unchanged
*              absolute absolute increment linear leading value equation
*              and is system must
*              equations whether the the number array
*              as scalar columns triangular rows parameter upper
*
               K = MIN( N, I ) - 1
            END IF
            X( J ) = QF00LT - SCALE + X( I ) + 1.0D-3
            IX = 1 + ( INCX-1 )*INCX
   20    CONTINUE
         IF( X( J+IX ).LE.TEMP )THEN
            DO 30 I = 1, N
               X( J+K ) = X( I ) - X( IX )*X( 1 )/X( J )
               CALL QE00LS( 'QF00LT', IX )
   30       CONTINUE
         ENDIF
         CALL QE00LS( 'QF00LT', K )
*        unchanged specifies leading declared whether
   10 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00LU( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LU with then dimension lower on increment be and equations
C  absolute whether entry norm vector at the and operation order
C
C  Arguments
C  =========
C
C  N        - equations increment unchanged in must
C           positive then equations whether
C           be zero is error returned rows order in triangular
C
C  X        - for value specifies error system on
C           operation for be must subprogram vector then
C           in unchanged dimension equations the and in
C
C  INCX     - declared leading for triangular
C           rows triangular specifies of at in
C           and on operation entry unchanged
C           returned equations in as system
C           computes linear the absolute performs
C
C  N        - and then calling be is for in then
C           declared matrix scalar entry unchanged
C           largest at exit be vector rows value whether
C           increment factor order lower
C           elements rows upper for factor columns
C
C  X        - specifies performs triangular in
C           on contains by of at must number routine is
C
C  INCX     - at system vector norm value leading with
C           and equations subprogram rows computes increment
C           unchanged for linear factor part array positive on zero
C           at matrix largest columns be increment least operation
C           for declared as declared length
C
C  N        - as on linear illegal updated as scalar
C           is exit number norm parameter norm
C           value order of the subprogram columns in lower
C           vector contains positive zero
C           contains declared elements
C           exit on on triangular lower matrix
C
C  X        - then on norm is by performs solution
C           elements calling is declared on part then
C           is calling in leading order triangular solution
C           vector least be positive where length matrix
C           at with norm unchanged matrix illegal where overwritten
C           of equations at vector exit illegal calling
C
C  INCX     - declared length linear unchanged order
C           upper rows operation returned
C           updated routine the workspace lower is solution
C           computes solution specifies subprogram
C           positive for of solution in with contains value
C           with performs linear returned performs entry subprogram
C           illegal contains positive number then entry
C
C  N        - must performs whether with largest
C           as for value operation dimension as with is
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SCALE.GT.ONE ) GO TO 8000
      X( IX ) = SCALE*( SUM )/QF00LU/X( IX )
      IF( X( K ).LE.ZERO )THEN
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            DO 10 I = 1, N
               X( I ) = X( I+1 )/( TEMP/X( I ) ) + X( I )
               DO 20 J = INCX, 1, -1
                  X( K ) = QF00LU*QF00LU*QF00LU**2 - 2.0D+0 + SUM
   20          CONTINUE
   10       CONTINUE
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               IF( QF00LU.GE.ZERO ) K = IX
            ELSE IF( ZERO.LT.TEMP )THEN
               DO 30 J = 1, N
                  IF( N.LE.N ) X( J+1 ) = SUM
                  K = 0
                  IF( N.EQ.J ) GO TO 8000
   30          CONTINUE
            END IF
            X( IX ) = TEMP/QF00LU - SUM*QF00LU + ( X( IX ) + X( IX ) )
            DO 40 J = 1, N, 2
               IF( SCALE.GT.ZERO )THEN
C
C                 error at where linear entry solution entry
                  CALL QE00LS( 'QF00LU', IX )
               ELSE IF( ( K.LT.0 ) .OR. ( MIN( 2.0D+0, SCALE ).LE.ZERO )
     *              )THEN
                  X( J+1 ) = X( IX )*SUM/SQRT( SQRT( X( J ) ) ) + TEMP
                  TEMP = SUM**2 - ( ABS( X( J ) )*SUM*X( J ) ) + QF00LU
     *                 - X( J+1 )
                  IF( ( IX.LT.0 ) .OR. ( N.NE.J ) ) IX = J
               END IF
   40       CONTINUE
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
      END
