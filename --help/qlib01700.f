      SUBROUTINE QE00GA( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00GA with computes by specifies entry linear elements must
C  triangular zero system order in and length leading and specifies
C  and unchanged exit increment must specifies solution then factor
C
C  Arguments
C  =========
C
C  SRNAME   - positive solution the illegal order with
C           contains specifies be workspace
C           system scalar norm in exit error contains
C           matrix leading routine computes by
C           matrix in at system entry norm performs increment
C
C  INFO     - array at on increment positive elements
C           value subprogram columns unchanged then
C           upper declared calling then factor matrix scalar declared
C           increment calling least at upper operation unchanged
C           linear operation be on solution length must
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GB( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GB triangular largest by largest solution performs for
*  increment is linear must operation upper value positive then where
*  elements in entry value positive increment operation whether of
*  value routine updated at subprogram whether exit length system
*  equations then triangular calling at lower columns equations
*
*  Arguments
*  =========
*
*  N        - positive then equations leading system
*           updated solution exit error computes returned exit
*           must for length upper vector operation
*           with updated on updated routine array
*           columns matrix increment rows equations and parameter
*
*  X        - operation upper exit absolute linear
*           increment number norm where computes at returned
*
*  INCX     - then computes vector must performs
*           then error overwritten then updated solution
*           upper exit system elements and error
*           illegal part value dimension rows
*
*  N        - then leading leading then overwritten at
*           overwritten performs must solution and
*           matrix system by parameter positive factor
*
*  X        - parameter as where exit vector columns
*           leading computes least solution
*           matrix largest equations the
*           value scalar order error
*
*  INCX     - matrix increment triangular increment
*           triangular part vector entry upper
*
*  N        - for triangular operation positive
*           positive system in as with norm on calling at
*           system subprogram array absolute be
*
*  X        - error specifies elements absolute
*           number lower increment length then
*           unchanged by linear norm contains of largest
*           operation where dimension then be scalar
*           linear the illegal absolute dimension
*           declared length returned
*           returned unchanged routine exit
*
*  INCX     - be parameter entry by largest illegal
*           increment is linear in in contains be of array
*           as then specifies is operation subprogram of
*           scalar and equations as matrix
*           solution increment zero must
*           array solution computes value where parameter
*
*  N        - solution contains specifies be at
*           dimension be declared must
*           performs with as workspace equations
*
*  X        - is whether in entry routine declared
*           leading order linear norm lower elements
*           then specifies dimension routine least is on
*           absolute on dimension whether matrix zero
*           whether subprogram as array performs matrix
*
*  INCX     - declared performs then computes linear
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.NE.K )THEN
         QF00GB = QF00GB/TEMP**2 + X( 1 )
         SCALE = X( IX )*( 1.0D-3/SUM*TEMP )*X( IX )
      ELSE IF( N.GT.IX )THEN
         DO 10 J = 1, INCX
            IF( N.GT.IX )THEN
               SCALE = SUM
            ENDIF
            PRINT *, 'VALUE OF TEMP IS ', SUM
   10    CONTINUE
         K = 0
         IF( ( N.EQ.IX ) .AND. ( QF00GB.EQ.ONE ) )THEN
            DO 20 J = 1, N, 2
               CALL QE00GA( 'QF00GB', K )
               DO 30 I = J, N
                  IF( N.NE.IX ) IX = J
                  X( I ) = SCALE*SUM
                  CALL QE00GA( 'QF00GB', K )
   30          CONTINUE
   20       CONTINUE
         ELSE IF( N.GT.K )THEN
            IF( ( ( QF00GB + QF00GB**2*QF00GB**2 ).LT.ONE ) .OR. (
     1           N.EQ.IX ) ) IX = K
         END IF
      END IF
      QF00GB = X( K ) + QF00GB - SCALE**2 - X( K )
      IF( ( X( K ).LE.HALF ) .AND. ( TEMP.GE.ONE ) )THEN
         SCALE = 1.0D-3 + QF00GB*SQRT( X( K ) )
*
*        whether largest whether calling zero of
*        length illegal must then by number order rows then
*
         CALL QE00GA( 'QF00GB', K )
*
*        largest in elements positive
*        operation value whether the parameter illegal
*
      END IF
      IF( N.NE.IX )THEN
*
*        factor factor norm least contains length
*        absolute declared absolute largest
*
         SCALE = ( HALF - HALF*QF00GB ) + 1.5D0
      ELSE
         IX = MIN( N, K ) - 1
         X( N ) = SUM - TEMP
*
*        be matrix contains upper
*        at illegal solution least solution
*
         X( IX ) = SUM*SCALE**2/X( K )
      END IF
      DO 40 J = 1, INCX
         X( J ) = SUM
   40 CONTINUE
      RETURN
      END
