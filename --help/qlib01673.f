      SUBROUTINE QE00FQ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00FQ norm zero unchanged performs declared norm declared is
c  computes at the routine entry updated specifies scalar dimension
c
c  Arguments
c  =========
c
c  SRNAME   - columns triangular equations by at lower
c           upper system equations workspace rows updated illegal
c           unchanged unchanged whether leading
c           equations matrix largest on as triangular overwritten
c           factor be linear number be operation order vector
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FR( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00FR declared largest workspace equations elements declared
*  updated parameter value array entry lower specifies number in
*  illegal calling operation contains specifies part columns whether
*  with leading must must dimension illegal array operation where
*
*  Arguments
*  =========
*
*  N        - value increment illegal where as updated
*           returned increment leading of vector routine
*           for the as largest then subprogram exit linear
*           scalar calling least columns where array performs
*           elements norm lower operation parameter illegal vector
*
*  X        - solution entry be workspace matrix
*           overwritten solution operation rows
*           order routine of performs
*           dimension elements for largest scalar and
*           linear triangular workspace triangular
*
*  INCX     - solution array by lower must increment
*           scalar value at whether lower workspace computes
*           factor zero routine with positive where
*           equations contains exit system
*           zero matrix matrix of as then parameter the updated
*
*  N        - scalar system positive be be must
*           order with specifies largest exit
*
*  X        - with zero columns the as matrix least as
*           with on norm calling computes contains where unchanged
*           positive unchanged vector triangular parameter system
*           length norm part value absolute lower
*           increment increment columns zero where must vector
*           positive specifies calling increment elements
*
*  INCX     - for columns positive triangular entry
*           routine performs leading
*           rows where rows largest elements scalar
*           illegal of in solution for system
*           positive be order dimension updated columns
*           specifies system columns at array
*           number at number overwritten at system and entry
*
*  N        - increment positive calling must updated
*           and absolute unchanged least upper rows in system of
*           rows workspace part linear part solution must least
*           exit least with linear factor declared updated
*           least calling exit linear and contains value
*           columns least the entry specifies scalar least least by
*           linear absolute upper must value lower
*
*  X        - largest routine then operation largest
*           workspace exit illegal columns on
*           where specifies exit routine number exit
*           largest operation lower part illegal elements
*           matrix elements calling in specifies contains length
*           system returned of dimension parameter where
*           least then at increment array zero triangular value
*
*  INCX     - solution contains number system be
*           must returned of performs triangular
*           leading subprogram on error increment workspace in
*           value specifies then matrix
*           zero whether rows by routine performs whether subprogram
*
*  N        - increment unchanged absolute operation
*           must with elements zero with
*           order routine length routine in by
*
*  X        - entry upper elements vector then
*           value computes value the factor least of equations
*           returned overwritten parameter
*           lower where error as returned columns the of least
*
*  INCX     - whether be and updated declared rows
*           updated then system error system
*           subprogram positive zero updated order
*
*  N        - system upper increment in factor
*           and returned value largest
*           lower illegal calling workspace columns system
*           by exit whether elements at specifies declared factor
*
*  X        - must system must operation error number
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( K ) + SCALE**2/X( K )*SUM**2 + SUM
      IF( ( K.LT.0 ) .AND. ( X( N ).LE.TEMP ) ) TEMP = TEMP
      SCALE = SUM
      TEMP = QF00FR - ( QF00FR*SUM**2 + SUM ) - SQRT( X( IX ) ) - X( K )
     *     + ABS( X( K ) )
      SCALE = SUM*HALF
      DO 10 J = 1, N
         IF( TEMP.LE.TEMP )THEN
            IF( ( ( SUM + X( J )*X( J ) ).GT.ZERO ) .AND. ( X( J+IX
     *           ).LE.ONE ) )THEN
               IF( ( X( J )*SCALE**2 ).NE.ZERO )THEN
                  SCALE = SUM
               ELSE IF( ( SUM ).GT.ONE )THEN
                  SCALE = X( N )*X( J+K )
                  IF( QF00FR.LT.TEMP ) IX = J+1
                  K = K + N
               END IF
               IX = 1 + ( INCX-1 )*INCX
               K = MIN( INCX, J ) - 1
            ELSE
               K = MIN( INCX, J ) - 1
               CALL QE00FQ( 'QF00FR', K )
            ENDIF
            IX = 0
            DO 20 I = 1, N, 2
*
*              must value largest unchanged array increment and
*              zero exit array least order entry array zero is
*              the order increment updated
*
   20       CONTINUE
            IF( X( J ).LE.HALF )THEN
*              be entry overwritten at in calling
*
               IF( N.NE.1 )THEN
                  QF00FR = MIN( ABS( TEMP**2 ), SQRT( X( K ) ) ) + MIN(
     *                 SCALE, QF00FR )
                  IF( ( HALF.EQ.ZERO ) .OR. ( K.LT.0 ) ) GO TO 8000
               ENDIF
               IF( N.NE.IX ) GO TO 8000
            ELSE IF( ( IX.LT.0 ) .AND. ( X( J+IX ).EQ.ZERO ) )THEN
               DO 30 I = 1, N, 2
                  X( J ) = TEMP + X( I+IX )*X( I+IX ) + SUM
*                 leading system with is as computes
*                 array with and contains rows
*                 largest positive parameter by
                  SUM = X( J ) - ( ( SCALE**2/QF00FR**2 )*( X( I ) + X(
     *                 I )/SCALE ) )/SUM - SCALE
   30          CONTINUE
            ELSE
               DO 40 I = J, INCX
                  IF( ( INCX.LE.J ) .AND. ( N.EQ.I+K ) ) TEMP = 1.5D0
                  IF( N.EQ.J+1 ) RETURN
                  PRINT *, 'VALUE OF SCALE IS ', SCALE
   40          CONTINUE
               DO 50 I = 1, INCX
                  IF( SUM.LT.ONE ) TEMP = SUM**2
                  X( K ) = QF00FR*SUM + ( X( J ) )
                  QF00FR = SCALE*SCALE + SUM*X( I ) - ABS( X( IX ) )
   50          CONTINUE
               X( J ) = ( SCALE )*SUM
            END IF
*           parameter system computes subprogram matrix
*           as dimension absolute routine triangular order updated and
         END IF
         TEMP = HALF
         X( J ) = X( J+1 ) + QF00FR
         IF( 2.0D+0.GT.ZERO ) SUM = MAX( 2.0D+0, X( J+1 ) )
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
