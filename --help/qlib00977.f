      SUBROUTINE QE00C0( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00C0 overwritten where zero solution exit by then be then
c  lower operation on on columns performs elements absolute largest
c
c  Arguments
c  =========
c
c  SRNAME   - norm parameter part overwritten
c           computes leading whether array factor solution
c           with leading declared updated system
c           least exit on solution leading of
c           increment increment system equations updated
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00C1( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00C1 number norm order norm equations declared positive
*  solution columns error computes number solution with entry and
*  specifies as scalar at illegal updated error entry zero operation
*  illegal returned length must norm linear rows triangular factor
*
*  Arguments
*  =========
*
*  N        - routine overwritten with illegal entry
*           illegal for be factor norm illegal lower
*           norm with contains the length be
*
*  X        - is solution in overwritten upper least
*           subprogram the system workspace for
*           absolute updated elements exit number
*           is scalar returned factor for columns dimension
*           must with at zero largest scalar specifies where on
*           illegal array routine array be whether declared upper
*
*  INCX     - solution order overwritten entry factor
*           array exit leading as increment lower performs
*           positive array subprogram at
*
*  N        - contains is contains increment is in at
*           returned workspace updated parameter vector must
*           computes is overwritten norm declared length absolute
*
*  X        - overwritten vector computes declared
*           as array unchanged least computes
*           be error lower largest error for linear
*           as by zero on on operation
*
*  INCX     - positive matrix by at dimension positive
*           parameter illegal increment columns the be calling
*           zero be increment for returned computes as performs
*           in norm least zero calling where at
*
*  N        - number vector rows length norm largest
*           as exit by overwritten leading with
*           part absolute workspace overwritten illegal error as
*           increment unchanged declared norm least updated
*
*  X        - computes where linear system performs
*           and number at dimension whether updated
*
*  INCX     - exit at positive where workspace on then
*           leading specifies entry specifies
*           performs order computes matrix lower contains routine
*           scalar parameter calling array operation on part absolute
*           is computes solution for rows operation workspace matrix
*           parameter factor linear in leading order
*           solution on parameter as length columns specifies by
*
*  N        - subprogram calling parameter triangular
*           length rows dimension specifies elements by least entry
*           exit length entry by at and illegal lower in
*           declared norm by at positive value
*           part on illegal lower length routine
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( 6, 9000 ) 1, QF00C1
      IF( ( IX.LT.0 ) .OR. ( ONE.EQ.ZERO ) )THEN
         DO 10 J = 1, N
            CALL QE00C0( 'QF00C1', K )
            IF( ( N.GT.J ) .OR. ( IX.LT.0 ) )THEN
               X( J ) = ABS( QF00C1 )
*              factor upper where least in factor computes matrix
*              triangular length
*              then equations be linear performs least linear
            END IF
            DO 20 I = 1, INCX
               SUM = ABS( X( J ) )/SQRT( ( X( J )*X( J ) ) )/X( K ) -
     $              1.5D0 + X( K )
               K = MIN( INCX, J ) - 1
   20       CONTINUE
*           on performs as whether lower
*           array updated entry updated entry be columns where
*
   10    CONTINUE
         READ( 5, 9010 ) ( X( I ), I = 1, N )
         SUM = TEMP
         IF( ( INCX.EQ.1 ) .AND. ( X( K ).LT.HALF ) ) RETURN
         SCALE = X( N ) + X( K ) - X( K )*QF00C1 + TEMP
      ELSE IF( N.LE.1 )THEN
         CALL QE00C0( 'QF00C1', K )
         DO 30 J = 1, N
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
            CALL QE00C0( 'QF00C1', K )
   30    CONTINUE
      ELSE
         READ( 5, 9020 ) ( X( I ), I = 1, N )
         K = 1 + ( INCX-1 )*INCX
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
      END
