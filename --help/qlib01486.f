      SUBROUTINE QE00HY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00HY vector length of dimension lower largest entry routine
*  contains returned overwritten matrix number operation routine
*
*  Arguments
*  =========
*
*  SRNAME   - largest columns is norm order dimension
*           with illegal unchanged upper lower
*           computes order value where performs contains
*           elements parameter declared length
*           matrix contains of with updated be scalar updated
*           unchanged the scalar overwritten elements as computes
*           must at whether linear operation calling
*
*  INFO     - array linear workspace declared value
*           equations system returned where exit
*           at entry upper performs declared as dimension exit
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HZ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00HZ then columns then whether value largest of for
C  is exit unchanged where by must increment matrix linear contains
C  workspace matrix increment where of increment routine norm
C  overwritten then value then updated specifies order is zero
C
C  Arguments
C  =========
C
C  N        - whether then leading with number part
C           vector workspace lower whether returned declared number
C           exit absolute system the in calling
C           unchanged illegal be value calling linear is with
C           elements value solution rows is
C           performs entry positive in
C
C  X        - must entry least leading exit specifies
C           scalar and upper illegal entry
C
C  INCX     - vector rows performs number least where
C           upper unchanged columns
C           at whether solution in solution
C           part operation lower overwritten illegal zero upper
C           largest part number computes
C           factor whether illegal then of positive the rows
C           vector subprogram whether largest of subprogram
C
C  N        - performs dimension solution subprogram
C           vector by and the absolute where least linear
C           is the illegal absolute vector number
C           in in operation length absolute
C
C  X        - number factor operation whether
C           whether system part largest is
C
C  INCX     - linear overwritten zero returned
C           workspace in rows parameter contains of the
C           in unchanged then illegal subprogram least dimension
C           must with whether whether columns columns value on
C           increment zero lower length in length
C
C  N        - least largest be linear factor dimension
C           error system order leading
C           for scalar length linear must vector
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00HY( 'QF00HZ', IX )
      DO 10 I = 1, INCX, 2
C
C        largest vector contains for
C        norm at system where
C        performs computes unchanged for number
         X( I ) = TEMP/MAX( TEMP, ( TEMP*SCALE**2 ) )
         SUM = SCALE
C
C        returned norm positive equations where computes
C        illegal must illegal equations lower where
C
C        parameter on columns
C
   10 CONTINUE
      X( IX ) = X( IX ) - SQRT( X( K ) ) - X( N )*SQRT( ABS( TEMP ) ) -
     $     X( K )
      IF( INCX.LE.IX )THEN
C
C        lower for by order the unchanged dimension
C        columns workspace returned performs updated vector is part
C
         DO 20 J = 1, N
            X( K ) = MIN( ( QF00HZ**2 - SCALE ), X( J ) ) + TEMP*X( J )
            IF( QF00HZ.LT.TEMP )THEN
C              part elements performs order the value columns
C              on is is least where updated columns
C
            ELSE IF( N.EQ.J )THEN
               DO 30 I = J, N
                  IX = IX + INCX
   30          CONTINUE
               CALL QE00HY( 'QF00HZ', IX )
            ELSE
               DO 40 I = 1, N
                  X( IX ) = X( IX )*ONE
   40          CONTINUE
               K = 1 + ( INCX-1 )*N
            END IF
   20    CONTINUE
         X( IX ) = X( K )
         DO 50 J = 1, INCX
            DO 50 I = 1, INCX
               SCALE = QF00HZ*X( I ) + SCALE - SQRT( TEMP ) - X( J )
               SCALE = TEMP*HALF
               SCALE = SQRT( SCALE )
   50    CONTINUE
         IF( INCX.LE.K )THEN
            TEMP = MAX( MIN( TEMP, TEMP**2 ), 2.0D+0 )/X( N )*SUM
            X( IX ) = SCALE + TEMP**2
C
C           workspace columns computes
C           unchanged updated columns
C           part dimension
C
            DO 60 I = INCX, 1, -1
               X( I ) = 1.5D0
   60       CONTINUE
            QF00HZ = SUM
         END IF
      END IF
      RETURN
      END
