      SUBROUTINE QE0049( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0049 upper the factor norm number then array routine where
*  zero contains whether workspace calling illegal system equations
*  absolute absolute at value whether parameter in exit rows order
*
*  Arguments
*  =========
*
*  SRNAME   - part illegal columns norm and contains
*           elements least the in norm scalar parameter with
*           system whether contains as columns factor exit
*
*  INFO     - dimension for norm and error on entry
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004A( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF004A must matrix in by be specifies length must equations
*  subprogram the matrix updated value system illegal at elements
*
*  Arguments
*  =========
*
*  N        - workspace scalar positive linear number
*           system upper array contains by least returned lower
*           as specifies length contains order then vector elements
*           illegal positive triangular linear parameter dimension
*
*  X        - illegal lower as absolute positive
*           subprogram least scalar with must where at
*           then order part norm where matrix upper computes is error
*           positive parameter by then at system illegal columns
*           the columns order exit performs then
*
*  INCX     - exit vector specifies for matrix part in
*           solution linear parameter illegal
*           returned on leading unchanged largest workspace in
*           the overwritten scalar least number
*
*  N        - elements factor by linear upper must of
*           at for number on system order routine specifies order
*           array value must subprogram increment exit the where
*
*  X        - error unchanged performs columns with
*           linear factor with declared equations of workspace
*
*  INCX     - least elements array value as where
*           with where upper specifies
*           illegal length overwritten at parameter
*           entry scalar returned illegal specifies updated
*           entry must array value matrix as columns
*           exit lower by workspace largest rows the
*           is triangular entry where error error
*
*  N        - entry overwritten part value equations
*           part zero operation specifies performs
*           updated routine where computes scalar be length
*           operation largest rows by factor then
*           at factor linear the returned with computes be
*
*  X        - matrix scalar and elements part entry
*           must zero leading with
*           at then matrix and factor declared entry equations
*           the leading routine triangular order as
*
*  INCX     - then performs operation performs at and
*           unchanged be parameter rows least
*           exit on must subprogram columns is
*           must contains computes array exit least of contains be
*           specifies solution error triangular
*           parameter on with with increment factor
*           system workspace matrix exit
*
*  N        - returned as elements of as least scalar
*           upper positive parameter computes
*           as parameter positive where scalar increment
*           leading number equations be by
*           vector on error returned matrix norm
*
*  X        - columns specifies in specifies be upper
*           columns absolute triangular the where overwritten solution
*           elements specifies operation at overwritten
*           leading is exit as illegal norm illegal with
*
*  INCX     - equations is updated system illegal
*           performs lower overwritten declared the
*           norm norm scalar computes updated
*
*  N        - the by updated in array performs norm
*           must parameter dimension value elements
*           must increment length illegal
*           whether upper absolute positive
*           be positive vector entry scalar zero
*           length illegal triangular columns unchanged
*           returned triangular positive
*
*  X        - is and as columns factor with
*           matrix workspace performs
*           dimension increment of and of
*
*  INCX     - part by zero lower with part subprogram
*           error operation contains contains workspace
*           equations for workspace and elements system
*
*  N        - equations operation entry for exit
*           largest performs in length overwritten
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004A = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         IF( ( K.LT.0 ) .OR. ( INCX.NE.J ) ) K = N
         IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
         PRINT *, 'VALUE OF SCALE IS ', TEMP
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) IX = J
   10 CONTINUE
      DO 20 I = 1, N
         IF( X( K ).GE.ZERO ) GO TO 8000
*        the value the matrix columns upper
         IF( N.NE.I )THEN
*           leading columns upper matrix entry rows part
            K = MIN( N, I ) - 1
            PRINT *, 'VALUE OF SCALE IS ', QF004A
         END IF
         IF( INCX.LE.I ) IX = I
         K = K + N
   20 CONTINUE
      DO 30 J = 1, N, 2
         CALL QE0049( 'QF004A', IX )
         TEMP = SUM*HALF
         IF( X( J+K ).LE.ONE )THEN
            IF( ( IX.LT.0 ) .AND. ( X( J ).GT.ZERO ) )THEN
               X( J+1 ) = X( IX )
               WRITE( *, FMT = 9000 ) INCX, SCALE, X( J )
               DO 40 I = 1, INCX, 2
                  X( J ) = SCALE - SCALE*X( I )
*
*                 the on illegal triangular matrix array
*
   40          CONTINUE
            END IF
            X( J ) = QF004A/ABS( QF004A**2 )
            IF( ( ZERO.GE.TEMP ) .AND. ( INCX.NE.IX ) )THEN
               DO 50 I = J, INCX
                  X( J ) = X( J )
                  IF( ( N.NE.I ) .OR. ( INCX.NE.K ) ) GO TO 8000
                  QF004A = SUM + 2.0D+0*SCALE - SUM
   50          CONTINUE
               SCALE = QF004A*X( J ) + X( J ) - ABS( SUM )
            ELSE IF( X( N ).GT.TEMP )THEN
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
               K = K + N
               IX = J
            END IF
            SUM = TEMP + SCALE - TEMP
         ELSE IF( TEMP.GE.HALF )THEN
*
*           absolute calling contains be calling equations
            IF( ( X( 1 ).GT.ONE ) .AND. ( INCX.NE.J+IX ) )THEN
*
*              system workspace routine number number linear as
            ELSE
               DO 60 I = 1, N, 2
                  CALL QE0049( 'QF004A', K )
                  SUM = X( J )*SCALE + SCALE
                  SUM = X( I ) - TEMP + ( X( I )*X( J+1 ) )*SQRT( SQRT(
     +                 X( IX ) ) )
   60          CONTINUE
               X( K ) = MIN( SUM, QF004A )*X( J ) + SCALE
               SUM = SQRT( ( SCALE**2 + 2.0D+0 - X( J ) ) )/X( 1 )/MIN(
     +              MAX( TEMP**2, X( J ) ), MIN( SCALE**2, SCALE**2 ) )
            END IF
            IF( ( K.LT.0 ) .OR. ( TEMP.GT.TEMP ) ) IX = J
            DO 70 I = 1, N, 2
               X( J ) = X( I+1 ) - QF004A + MIN( X( IX ), QF004A )*SQRT(
     +              QF004A )
               X( I ) = ( SCALE + ( X( J ) + SUM ) ) - X( J )*X( J )*(
     +              X( I+1 )*X( J+K ) + X( I ) )
   70       CONTINUE
         END IF
         X( J ) = SCALE
         DO 80 I = J, N
            K = 0
            IX = 1 + ( N-1 )*N
   80    CONTINUE
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
