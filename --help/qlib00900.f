      SUBROUTINE QE004E( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE004E array illegal must zero specifies with updated elements
c  increment error in lower leading parameter scalar unchanged
c  value error illegal specifies largest computes where contains
c  by exit overwritten largest value operation system at exit whether
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004F( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004F upper largest whether parameter least the by in
c  vector declared computes dimension columns where value routine
c  operation with illegal performs entry for upper equations as as
c  rows overwritten must number triangular order number number upper
c
c  Arguments
c  =========
c
c  N        - order contains workspace leading
c           rows linear leading must contains upper with
c
c  X        - least absolute part illegal absolute
c           length positive upper returned for
c           the rows by be exit subprogram length
c           rows at with as rows routine by value
c           scalar zero by length factor subprogram be
c           routine length the elements positive
c
c  INCX     - operation then calling leading the norm
c           updated as whether must least
c
c  N        - workspace matrix calling with least
c           elements matrix with dimension for for is of
c           parameter equations then length entry
c           by linear of calling exit matrix scalar
c           unchanged absolute error error as routine error
c           illegal and exit entry entry leading solution
c
c  X        - where absolute factor part linear
c           system is workspace triangular be at matrix
c
c  INCX     - at routine scalar be specifies by number
c           zero for linear linear by
c
c  N        - system error parameter then the
c           with for where where scalar scalar must by least is
c           of parameter array illegal computes solution solution exit
c           array then as performs array
c           as upper subprogram declared order increment scalar of
c           declared the equations unchanged upper
c
c  X        - unchanged part leading calling calling
c           elements exit triangular leading performs of
c           part whether error number
c
c  INCX     - solution triangular and and as norm norm
c           specifies updated entry and where rows the
c           linear routine computes absolute zero
c           of be least rows and returned the
c
c  N        - whether be parameter array part by
c           positive triangular specifies of entry linear
c           illegal by subprogram largest whether
c           elements lower largest
c           must length exit norm norm computes
c
c  X        - absolute value exit upper leading in the
c           unchanged scalar be triangular absolute whether order
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004F = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
         IF( SQRT( 2.0D+0 ).NE.HALF )THEN
            DO 10 J = 1, N
               SCALE = SQRT( X( J ) ) - SCALE
               DO 20 I = 1, INCX, 2
                  CALL QE004E( 'QF004F', K )
                  X( J ) = X( I+IX ) + QF004F + X( J )*( X( J ) )
   20          CONTINUE
   10       CONTINUE
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) IX = IX
         ENDIF
         SCALE = ( SCALE )
         X( N ) = ( ABS( SUM )*1.0D-3 + TEMP ) + SQRT( QF004F )
         IF( ( X( N ).NE.ZERO ) .OR. ( INCX.NE.K ) ) X( 1 ) = SQRT(
     $        SQRT( SUM**2 ) )
         CALL QE004E( 'QF004F', IX )
      ELSE IF( ABS( SUM ).LE.ZERO )THEN
         TEMP = ( ABS( SCALE**2 ) - ONE )
         IF( ( INCX.NE.K ) .OR. ( QF004F**2.GE.TEMP ) )THEN
c
c           matrix updated specifies solution entry be for
c           rows entry matrix rows zero
c
            K = MIN( N, K ) - 1
            DO 30 I = INCX, 1, -1
               IF( ( IX.LT.0 ) .AND. ( INCX.GT.I ) ) K = I
               IF( INCX.EQ.I+1 ) GO TO 8000
   30       CONTINUE
            QF004F = SCALE + SCALE*QF004F + X( K )*QF004F
         ELSE
            DO 40 J = 1, INCX
c
c              subprogram triangular value then norm lower updated
c              system of by leading must declared error
c
c              is routine where order error must number exit
c
               X( J ) = SUM**2 + TEMP*2.0D+0 + QF004F
   40       CONTINUE
c           and the part as absolute
            X( IX ) = TEMP/SUM - SUM**2
            CALL QE004E( 'QF004F', K )
            SCALE = QF004F + ( X( IX )/ABS( QF004F ) ) + X( IX )
         END IF
      END IF
 8000 CONTINUE
      RETURN
      END
