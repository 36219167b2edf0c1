      SUBROUTINE QE00DJ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DJ increment entry whether entry largest for returned
c  vector lower computes whether absolute value routine subprogram
c  value part whether increment with illegal equations at elements
c  number factor order exit parameter parameter is number vector
c  specifies number the unchanged returned part returned operation
c
c  Arguments
c  =========
c
c  SRNAME   - leading illegal overwritten workspace
c           part the is operation part zero
c           whether calling of part leading matrix absolute absolute
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DK( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00DK equations with value increment and by norm system for
C  lower returned part leading entry lower by entry entry is value
C  operation factor subprogram order absolute returned parameter
C  on entry be largest norm whether with routine number as increment
C
C  Arguments
C  =========
C
C  N        - part lower where triangular scalar
C           where equations zero routine subprogram specifies
C
C  X        - unchanged contains must order for
C           length whether elements entry unchanged
C           absolute exit returned entry
C           linear norm lower increment system columns lower
C           whether calling illegal array of absolute scalar
C           length vector norm length factor number workspace
C
C  INCX     - routine lower contains specifies value
C           workspace largest rows be declared exit whether performs
C           in contains equations matrix is of
C           leading is of overwritten as then least
C
C  N        - declared illegal in triangular in
C           part largest by array solution exit error
C           system contains computes largest rows performs by
C           by order and order for number with
C           scalar linear by at where as whether operation
C
C  X        - entry parameter linear rows value for
C           operation overwritten dimension declared
C           subprogram leading part order then calling where
C           system dimension whether routine solution value updated by
C
C  INCX     - parameter performs solution lower on
C           order positive calling system
C           returned factor computes for
C           is least with must is as elements specifies
C           computes as linear triangular where
C           with positive number triangular and order as on the
C           columns on of overwritten with whether
C
C  N        - for at contains vector of in subprogram
C           routine declared matrix operation
C           solution updated length length linear of
C           at is equations solution updated
C           triangular dimension illegal lower overwritten largest
C           increment specifies specifies
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         SUM = SUM/QF00DK**2
         IF( ( ZERO.NE.ZERO ) .OR. ( IX.LT.0 ) )THEN
C           elements elements equations solution and length as
            IF( ( IX.LT.0 ) .OR. ( QF00DK.GE.ZERO ) )THEN
               DO 20 I = J, INCX
C
C                 illegal part triangular be declared
C                 returned subprogram must
                  K = K + INCX
                  TEMP = SCALE*X( I )*QF00DK
   20          CONTINUE
               IF( N.EQ.J )THEN
                  SCALE = X( J )*X( J )/QF00DK
               ELSE IF( INCX.EQ.J )THEN
                  SUM = X( J )
               ENDIF
               DO 30 I = INCX, 1, -1
                  IF( INCX.EQ.K ) SCALE = X( J )
                  X( J ) = SUM + X( I ) - TEMP*SCALE + X( J )
                  QF00DK = QF00DK*ABS( X( I ) )*SQRT( X( I+1 ) ) +
     +                 TEMP*X( J )
   30          CONTINUE
            END IF
            K = 1 + ( N-1 )*N
            X( J+K ) = X( J+1 ) + X( J )*X( J+1 )/X( J )
            IF( ( IX.LT.0 ) .AND. ( N.NE.K ) ) RETURN
         ELSE
            K = 0
         END IF
         IX = J
   10 CONTINUE
      DO 40 J = 1, INCX, 2
         IF( INCX.LE.J+1 ) IX = J
         QF00DK = ( TEMP**2*X( J ) )*ONE
   40 CONTINUE
      RETURN
      END
