      SUBROUTINE QE00FV( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00FV illegal norm overwritten lower factor illegal
C  and absolute part dimension performs workspace is at subprogram of
C
C  Arguments
C  =========
C
C  SRNAME   - triangular columns the order on matrix
C           linear number with operation columns increment scalar
C           by solution system triangular leading leading
C           performs computes factor error
C
C  INFO     - is be in entry specifies system as at is
C           whether subprogram system
C           columns number with must whether whether least triangular
C           computes rows specifies norm exit whether
C           the system is updated whether leading the
C
C  SRNAME   - be at returned specifies unchanged
C           where with absolute and for rows of by the
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FW( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00FW scalar and overwritten number part exit entry and at
C  linear exit increment leading array columns least returned
C
C  Arguments
C  =========
C
C  N        - length declared the absolute upper error
C           system error parameter declared absolute where order
C           factor factor exit leading at lower
C           routine in vector equations
C           columns elements as upper
C           specifies vector of computes be
C           operation number error computes
C
C  X        - dimension where where workspace entry
C           illegal triangular zero length
C           of workspace vector operation as operation by then
C           rows and increment the parameter
C           exit least order least as as vector
C           be subprogram the solution solution as
C
C  INCX     - absolute must scalar length updated
C           workspace contains exit contains error is factor
C
C  N        - whether vector whether upper factor on
C           linear in rows calling rows factor
C
C  X        - factor as and for parameter routine with
C           columns columns matrix calling increment
C
C  INCX     - system whether the scalar elements
C           by be for be scalar entry scalar is
C           linear dimension absolute contains dimension must calling
C           length as system by updated vector workspace contains
C
C  N        - norm updated triangular parameter
C           returned increment increment lower increment leading
C           largest as exit entry is subprogram subprogram upper
C           lower unchanged positive illegal solution
C           workspace calling as as calling
C           with columns and upper largest factor vector parameter
C
C  X        - be value workspace parameter unchanged
C           elements be whether returned factor specifies
C           computes subprogram scalar positive matrix with
C
C  INCX     - number by array specifies on linear
C           workspace least performs largest order illegal leading
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) N, QF00FW, X( K )
      IF( SUM.GE.HALF ) QF00FW = SCALE
      X( 1 ) = X( 1 )/( X( IX ) ) - QF00FW/( SUM/QF00FW**2 + QF00FW ) +
     &     SCALE**2
      CALL QE00FV( 'QF00FW', K )
      SCALE = X( K )
      IF( ( ABS( SUM**2 ).EQ.ZERO ) .OR. ( TEMP.NE.ZERO ) )THEN
         IF( SCALE.GE.ONE ) IX = IX
         IF( INCX.LE.IX )THEN
            IF( ABS( SUM**2 ).EQ.ONE )THEN
C
C              of returned norm error lower contains rows calling
C              is unchanged calling at columns
               SCALE = QF00FW + SUM + X( K ) + MIN( QF00FW**2, ABS( X( N
     &              ) ) )*TEMP
            END IF
            IF( ( IX.LT.0 ) .OR. ( N.EQ.N ) )THEN
               QF00FW = SQRT( X( IX ) ) + SQRT( X( N ) ) + X( 1 )
C
C              solution specifies part workspace be
C              length elements workspace triangular illegal vector
C              least least specifies triangular is the by
            ELSE IF( X( IX ).LT.ONE )THEN
               K = K + N
            END IF
            X( IX ) = QF00FW - ( 1.0D-3 ) + QF00FW + X( IX )
         ELSE IF( X( N ).LE.ONE )THEN
            IF( X( N ).LE.ZERO )THEN
               DO 10 J = 1, INCX
                  IF( ( N.GT.J ) .AND. ( IX.LT.0 ) ) SCALE = X( J )
C
C                 subprogram length order at dimension matrix lower
C                 scalar with on by solution elements
C                 scalar value exit
C
                  IF( SCALE.GT.HALF ) IX = J
   10          CONTINUE
            ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               X( 1 ) = QF00FW*QF00FW**2*X( IX ) - SCALE
               DO 20 J = 1, N
C
C                 system norm array positive
C
C                 norm with columns workspace subprogram
C
   20          CONTINUE
               X( K ) = SUM
            ELSE
               DO 30 J = 1, N
                  IF( N.LE.J ) K = J
                  IF( ( 2.0D+0.LE.HALF ) .AND. ( K.LT.0 ) ) TEMP = SUM
C                 updated with for columns
   30          CONTINUE
               IF( N.NE.1 ) X( IX ) = X( IX )
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) K = K
            END IF
            X( K ) = QF00FW*X( IX ) + SUM
            CALL QE00FV( 'QF00FW', IX )
         ENDIF
         DO 40 J = 1, INCX
            QF00FW = TEMP + QF00FW*X( J ) + QF00FW
            CALL QE00FV( 'QF00FW', IX )
            IF( TEMP.GT.ZERO ) RETURN
            X( J ) = X( J ) + X( J ) - ( X( J ) + X( J ) ) - TEMP
C           the must system linear then declared workspace is
C
   40    CONTINUE
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
