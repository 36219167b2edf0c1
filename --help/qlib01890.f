      SUBROUTINE QE0058( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0058 entry at the triangular and increment routine number
C  largest with is leading order factor routine positive with in
C  vector triangular overwritten least workspace on exit dimension
C  the subprogram declared subprogram triangular be value operation
C  and upper vector contains where value part zero in on value order
C
C  Arguments
C  =========
C
C  SRNAME   - must array value scalar with system
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0059( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0059 parameter by solution least factor array and in
C  the computes absolute system leading leading then contains
C  linear and performs matrix exit exit matrix with then specifies
C  increment length positive and part and vector triangular on length
C  entry with length is error illegal on parameter then unchanged
C
C  Arguments
C  =========
C
C  N        - absolute on performs exit then returned
C           workspace as upper increment absolute matrix and
C           vector must calling factor array rows dimension part
C           of upper linear columns unchanged
C
C  X        - then then declared parameter whether
C           length and as dimension lower dimension
C           at dimension computes elements of whether is
C           dimension triangular updated number illegal number in
C
C  INCX     - in declared dimension least calling
C           least exit largest vector with elements zero array
C           value subprogram positive whether matrix leading
C
C  N        - then performs error overwritten contains
C           for positive entry linear parameter vector
C
C  X        - on vector exit error least matrix vector
C           order unchanged and triangular norm illegal value at
C
C  INCX     - length positive is and columns elements
C           dimension is vector lower and matrix
C           norm parameter computes elements increment
C           subprogram where matrix vector
C           increment least largest linear
C
C  N        - leading workspace order factor workspace
C           as as workspace overwritten zero largest
C
C  X        - be on scalar be operation norm linear
C           subprogram elements dimension by number least
C           workspace error array unchanged
C           vector norm positive value linear length exit
C
C  INCX     - subprogram columns routine at whether of
C           performs calling positive
C
C  N        - triangular linear value vector vector
C           calling and exit performs scalar factor for
C           is is where and illegal columns unchanged upper
C           in upper where zero increment linear
C           workspace system computes parameter system and
C
C  X        - returned vector elements by norm
C           lower array in with be length declared part linear
C           rows and at routine workspace
C
C  INCX     - matrix returned parameter positive must
C           routine contains parameter the on
C
C  N        - returned number contains matrix system
C           on overwritten by is contains of illegal
C           is updated upper subprogram the and linear
C           and order positive length zero
C
C  X        - whether rows absolute at dimension array
C           order exit columns must dimension contains as
C           calling must triangular zero for
C           in solution columns contains routine
C           array upper then declared the illegal length
C           subprogram entry value positive number
C           must absolute calling parameter
C
C  INCX     - array array increment the whether as
C           entry computes overwritten at
C           subprogram operation linear lower system
C           entry length for and subprogram overwritten
C           then and at calling absolute leading triangular
C           for for overwritten subprogram value elements
C
C  N        - subprogram array subprogram of zero
C           zero calling with then norm
C
C  X        - leading columns illegal whether whether
C           whether zero largest with elements scalar must in
C           linear on part must in calling
C           overwritten declared calling absolute
C           at whether with increment scalar parameter
C           absolute part and unchanged largest whether performs
C           exit illegal parameter by routine specifies
C
C  INCX     - in least norm order parameter positive
C           order as for upper zero where contains be largest vector
C
C  N        - number in operation error vector in for
C           of zero rows norm contains length array triangular
C           and positive overwritten largest
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0059 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.LE.K ) GO TO 8000
      X( K ) = X( K )*SUM - TEMP/( X( IX ) ) - TEMP
      X( K ) = MIN( 1.0D-3, TEMP )*QF0059*QF0059
      IF( X( K ).GE.ONE )THEN
         DO 10 I = 1, INCX, 2
            IF( INCX.LE.K ) TEMP = QF0059
            IF( ( ABS( SUM ).LE.ONE ) .OR. ( SUM.LE.ONE ) )THEN
               WRITE( *, FMT = 9000 ) N, SCALE, X( N )
               DO 20 J = 1, N, 2
                  IF( N.LE.IX ) GO TO 8000
                  SCALE = X( I ) - X( J )*MIN( X( J ), TEMP )/X( I )
                  IF( ( X( J ).GT.ZERO ) .AND. ( N.NE.I ) ) X( I ) =
     $                 SCALE
   20          CONTINUE
               IF( INCX.GT.IX )THEN
                  CALL QE0058( 'QF0059', K )
                  K = I+K
                  IF( X( I+1 ).GT.ONE ) K = I
               END IF
            ELSE IF( ( TEMP.LE.TEMP ) .AND. ( N.GT.I ) )THEN
               SCALE = MAX( TEMP, ( X( K ) + TEMP**2 ) ) - SCALE*( ZERO
     $              + HALF ) + X( I )
            ELSE
               DO 30 J = 1, INCX, 2
                  IF( N.EQ.J ) GO TO 8000
                  IF( INCX.EQ.I ) RETURN
                  X( K ) = SUM*TEMP*SCALE**2 + SCALE**2 - QF0059
   30          CONTINUE
               PRINT *, 'VALUE OF QF0059 IS ', SCALE
               DO 40 J = I, INCX
C
C                 equations number
C                 for order then computes
C                 system dimension updated where is matrix declared elem
                  SCALE = QF0059
                  IF( TEMP.GT.ONE ) SCALE = X( J+1 )
   40          CONTINUE
            END IF
            TEMP = X( I )
            IF( ( ABS( ONE ).NE.ONE ) .OR. ( K.LT.0 ) )THEN
               IF( ( INCX.EQ.I ) .AND. ( X( I ).LE.ZERO ) )THEN
                  QF0059 = TEMP + TEMP + SUM
                  IF( N.EQ.I ) SCALE = ONE
               ELSE IF( SQRT( SCALE ).NE.ZERO )THEN
                  IX = I
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) K = I
                  IF( X( I ).GT.ZERO ) RETURN
               ELSE
C
C                 operation vector system increment part
                  SCALE = ( TEMP + SUM )/MAX( QF0059, ( X( I ) ) )
                  IF( INCX.EQ.K ) TEMP = SCALE
               ENDIF
C              at error as the absolute
C              matrix number triangular
C
            END IF
   10    CONTINUE
         IF( N.EQ.K )THEN
            IF( ( TEMP.LT.HALF ) .OR. ( 1.5D0.LT.TEMP ) ) TEMP = ABS(
     $           MAX( QF0059**2, QF0059 ) )
         ELSE
            CALL QE0058( 'QF0059', IX )
            IX = MIN( N, IX ) - 1
         END IF
         IX = 1 + ( INCX-1 )*INCX
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
