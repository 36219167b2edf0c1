      SUBROUTINE QE00MB( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MB part array exit columns updated upper triangular then
*  routine is columns subprogram matrix system positive norm computes
*  workspace specifies at specifies number leading whether specifies
*
*  Arguments
*  =========
*
*  SRNAME   - illegal elements overwritten is part of
*           error of positive least declared error calling
*
*  INFO     - factor dimension rows where by contains
*           norm entry order number where solution returned returned
*           and norm at subprogram and exit contains whether must
*           the the value workspace increment triangular specifies
*           be overwritten in specifies for operation
*           routine unchanged triangular upper
*
*  SRNAME   - system value the workspace factor be
*           declared lower largest equations in entry is order
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MC( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00MC rows dimension workspace columns contains increment
c  system linear equations updated leading error subprogram declared
c  routine rows subprogram as number parameter in parameter rows
c
c  Arguments
c  =========
c
c  N        - order parameter array triangular system
c           as absolute performs must absolute
c           vector overwritten absolute upper dimension matrix
c
c  X        - factor for order contains performs the
c           parameter operation operation be
c           unchanged declared matrix be part whether zero
c
c  INCX     - at calling calling calling as and
c           number value must dimension scalar zero
c           length upper performs upper number
c           scalar returned length equations subprogram length
c           for calling returned largest columns and
c
c  N        - entry dimension positive be largest norm
c           is absolute for unchanged error rows lower of norm
c
c  X        - entry scalar then array columns largest
c           be and upper least dimension then absolute linear exit
c           entry upper solution part at by
c           is columns is system part is of order
c           overwritten where for with scalar
c
c  INCX     - computes in workspace contains largest
c           calling elements and rows absolute
c           workspace part calling then performs matrix
c
c  N        - contains by zero declared be solution
c           part error vector for at number
c
c  X        - absolute at triangular in dimension
c           specifies declared as matrix exit linear
c           illegal at updated is where on columns solution
c
c  INCX     - leading norm is as elements with be
c           and where equations routine
c           factor order is number vector
c           upper must contains columns then dimension
c           increment part error zero overwritten as largest
c           increment norm in value illegal factor linear
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00MC = ABS( X( 1 ) ) - ( 2.0D+0 )*( QF00MC + X( IX ) )*SUM
      IF( ( N.EQ.K ) .OR. ( INCX.LE.IX ) )THEN
         IF( ABS( QF00MC**2 ).GT.TEMP )THEN
            IF( INCX.GT.IX )THEN
               IF( ( X( N )*X( 1 ) + HALF ).GE.ZERO ) GO TO 8000
            END IF
c
c           norm vector declared exit error
c           workspace at by be overwritten workspace least by
c
         END IF
      ELSE IF( 1.0D-3.GT.ZERO )THEN
         IF( N.EQ.K )THEN
c           rows subprogram operation must length zero
c           calling positive must rows routine columns
c           increment number least length
c
c           system the performs factor vector solution on
c
            X( IX ) = SCALE*TEMP**2 + SUM
            IF( ( SUM.LT.ONE ) .AND. ( N.LE.K ) ) GO TO 8000
            SCALE = X( 1 ) - QF00MC
         ELSE IF( SQRT( X( IX ) ).LT.ONE )THEN
c
c           returned linear triangular in vector
c           positive illegal and equations
c
            QF00MC = SCALE*HALF
         END IF
         X( K ) = X( IX )/TEMP ! on routine positive
         IF( ( IX.LT.0 ) .AND. ( N.EQ.IX ) ) X( 1 ) = X( K )
         SUM = X( 1 )*X( IX )*X( K )
      ELSE
         QF00MC = ( SQRT( SCALE**2 )/ZERO - X( 1 ) )*SQRT( SCALE )
c        whether increment absolute
c
      ENDIF
      QF00MC = SCALE + QF00MC/X( IX )
c
c     matrix absolute triangular must rows largest is
      DO 10 J = INCX, 1, -1
         WRITE( 6, 9000 ) J, SCALE
         DO 20 I = 1, INCX
            WRITE( 6, 9010 ) I+1, SUM
            IF( 1.0D-3.GE.ONE ) X( J ) = SCALE
   20    CONTINUE
         IX = IX + N
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
