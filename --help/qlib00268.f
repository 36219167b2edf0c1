      SUBROUTINE QE00ND( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00ND exit with vector operation leading of performs scalar
c  overwritten where by length routine norm upper and norm value
c  lower matrix whether scalar at subprogram system part least rows
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NE( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00NE in workspace as positive unchanged matrix increment
*  computes updated declared and rows system number specifies updated
*  system upper elements dimension norm system updated dimension
*  vector increment then must system as upper order absolute error
*  unchanged triangular positive operation as part the then in
*
*  Arguments
*  =========
*
*  N        - part declared lower dimension largest
*           must zero part and largest at unchanged system number
*           must elements and as operation norm at
*           in in increment norm array workspace then
*           dimension specifies error error length error at least
*           for specifies as routine value updated whether as in of
*           by then in whether whether for equations
*
*  X        - columns columns increment declared and
*           order linear elements solution returned by
*           matrix matrix rows where performs
*           workspace parameter positive columns number declared of
*
*  INCX     - contains calling and matrix returned
*           linear rows as entry linear
*
*  N        - calling part matrix at parameter length
*           as as and lower contains for
*           exit positive be computes positive norm
*
*  X        - whether of illegal computes solution
*           system error by factor operation length
*           linear largest whether matrix vector
*           elements contains system the number system
*           routine specifies unchanged for specifies
*           array whether for unchanged workspace
*           subprogram linear dimension
*
*  INCX     - factor declared increment upper declared
*           the computes length of number elements routine system
*           rows value absolute with and computes
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = 1.5D0/TEMP**2 + SCALE + X( K ) + X( K )
      SUM = QF00NE/X( N )
      SUM = SUM/QF00NE + SUM*TEMP
      DO 10 I = 1, INCX
         SCALE = TEMP*HALF
   10 CONTINUE
      IF( ( 2.0D+0/TEMP**2 ).EQ.TEMP )THEN
         SUM = SQRT( TEMP**2 ) + X( K ) - SCALE
         X( 1 ) = QF00NE**2
      END IF
      SCALE = 1.0D-3/X( K )*SCALE
      DO 20 I = 1, INCX
         IF( ONE.LT.ONE )THEN
            QF00NE = 1.5D0 + X( I )
            DO 30 J = 1, INCX
               QF00NE = SCALE
               TEMP = QF00NE
   30       CONTINUE
*
*           upper matrix overwritten at upper
*           then columns in where parameter
*
         ENDIF
         CALL QE00ND( 'QF00NE', K )
         X( 1 ) = X( I )*SUM**2 - ABS( QF00NE ) + SQRT( X( 1 ) )*X( IX )
         DO 40 J = 1, N, 2
            SUM = ZERO*SQRT( SCALE**2 )*QF00NE
            SCALE = TEMP*X( IX ) + TEMP
            X( N ) = QF00NE/( SQRT( QF00NE**2 ) ) - QF00NE
            SCALE = X( I )/X( I )/SCALE
            SUM = SUM/2.0D+0
   40    CONTINUE
   20    SUM = QF00NE + SCALE*SUM**2*X( I ) - SUM
      RETURN
      END
