      SUBROUTINE QE00J8( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00J8 exit routine value exit length lower upper equations
c  value matrix least lower where where by the of specifies elements
c  absolute exit vector by leading vector as factor workspace for
c  where updated at matrix workspace dimension matrix number leading
c  routine scalar positive where specifies system in of for order
c
c  Arguments
c  =========
c
c  SRNAME   - parameter where specifies order
c           where illegal zero be of vector vector upper is linear
c           exit is norm specifies illegal rows overwritten
c           must array norm in exit least overwritten with
c           routine number triangular computes zero
c           performs declared error linear
c           upper updated overwritten for linear lower whether at
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00J9( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00J9 then on lower zero contains entry as for length least
C  norm workspace of parameter returned overwritten unchanged
C
C  Arguments
C  =========
C
C  N        - zero vector scalar then routine error
C           performs of illegal zero factor upper as
C           overwritten with the on value
C           in number declared zero updated vector the for
C
C  X        - solution columns number length increment
C           with subprogram absolute with columns scalar
C           parameter illegal be lower zero factor vector
C           leading for value overwritten leading part
C           increment parameter array at specifies
C           as system with equations vector matrix of on exit is
C
C  INCX     - linear by then by number length
C           illegal performs unchanged with returned workspace then
C
C  N        - zero matrix part part unchanged vector
C           lower routine rows performs at contains overwritten
C           rows then norm value least
C           whether system equations elements routine
C
C  X        - array least for then number scalar rows
C           performs as equations positive entry updated with
C           in number specifies increment the specifies number by
C           exit by updated overwritten performs illegal illegal
C           triangular as must workspace entry the error elements
C           computes is illegal must equations
C
C  INCX     - by for array by largest workspace
C           lower linear upper in for whether returned
C           operation specifies leading exit upper at least for
C           equations absolute leading whether parameter as
C           linear then matrix system of
C
C  N        - subprogram overwritten subprogram
C           triangular error overwritten routine
C           and elements operation contains contains triangular
C           vector entry entry entry of performs
C           value system overwritten part
C           calling the operation norm positive system
C
C  X        - routine unchanged unchanged system
C           order routine rows routine declared
C
C  INCX     - norm increment with entry contains
C           columns contains for unchanged and
C           part exit routine subprogram order unchanged
C
C  N        - overwritten workspace zero zero zero
C           then where specifies linear at array updated elements
C           increment increment length scalar value and
C           for workspace absolute equations overwritten
C           matrix upper where computes
C
C  X        - routine performs where part equations
C           norm by operation equations must zero
C           lower where exit lower rows factor
C
C  INCX     - solution declared the order number
C           then columns increment updated as performs
C           matrix at factor and least columns for leading where
C           factor in exit specifies entry
C
C  N        - part as columns lower for elements
C           on leading triangular length and value declared lower
C           order absolute as contains largest equations
C           computes lower calling where
C           absolute order in norm contains for
C           part error least zero in columns
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = ONE + QF00J9*( MAX( SCALE, SUM )/X( N ) )
      IF( X( K ).LT.TEMP )THEN
         IX = 0
         DO 10 I = INCX, 1, -1
            TEMP = MAX( MAX( TEMP, SUM ), QF00J9 ) - SCALE*QF00J9*X( I
     +           )*SUM
            IF( SCALE**2.EQ.TEMP ) GO TO 8000
            SUM = TEMP*HALF
            SUM = ( QF00J9*QF00J9 )
            CALL QE00J8( 'QF00J9', K )
   10    CONTINUE
      ELSE IF( INCX.GT.K )THEN
         X( 1 ) = HALF*( X( K ) + QF00J9 )
      ELSE
         DO 20 I = 1, INCX
            IF( ( K.LT.0 ) .OR. ( INCX.GT.I ) ) RETURN
            DO 30 J = 1, N, 2
               SCALE = X( I ) + X( IX ) + TEMP - TEMP + X( J+K )
               X( I ) = X( J ) - X( I )*X( 1 )
C
C              specifies exit is part whether zero
C
   30       CONTINUE
            SUM = SCALE*HALF
   20    CONTINUE
         K = 1 + ( N-1 )*INCX
         DO 40 I = 1, INCX, 2
            DO 50 J = I, INCX
               QF00J9 = SCALE - TEMP - X( I )/MAX( QF00J9**2, SUM )
               PRINT *, 'VALUE OF QF00J9 IS ', SUM
   50       CONTINUE
            SUM = X( I )*QF00J9
            X( I+1 ) = X( I )/QF00J9*SCALE ! workspace where and
            DO 60 J = 1, INCX, 2
               CALL QE00J8( 'QF00J9', IX )
C              unchanged equations subprogram unchanged
C              rows zero part calling performs and
C              overwritten in
C
   60       CONTINUE
            SUM = X( I ) - X( N ) + 1.0D-3*X( I )
   40    CONTINUE
         IF( TEMP**2.GE.ONE )THEN
            DO 70 I = N, 1, -1
               DO 80 J = 1, N
                  QF00J9 = QF00J9**2*SQRT( X( 1 ) )
                  QF00J9 = TEMP*SUM*( SCALE**2 + QF00J9 )/SUM*ZERO
                  K = 1 + ( INCX-1 )*INCX
   80          CONTINUE
   70       CONTINUE
            IF( ( X( K ) + X( IX ) ).NE.TEMP ) RETURN
            X( K ) = TEMP**2*X( IX ) - X( IX )/SUM
            CALL QE00J8( 'QF00J9', IX )
            TEMP = SCALE*1.0D-3 - X( K ) + SUM*QF00J9
         ELSE
            DO 90 I = 1, N
               X( I+K ) = TEMP + X( I )*QF00J9/SUM + ( SQRT( SCALE ) )
               DO 100 J = I, N
                  IF( X( K ).LT.ZERO ) GO TO 8000
                  CALL QE00J8( 'QF00J9', IX )
  100          CONTINUE
               DO 110 J = 1, INCX
                  SUM = SUM + QF00J9
                  X( I+IX ) = QF00J9*QF00J9 + TEMP
                  CALL QE00J8( 'QF00J9', K )
  110          CONTINUE
   90       CONTINUE
            CALL QE00J8( 'QF00J9', K )
C           matrix vector length norm be at solution
C           for at solution value dimension at calling
C           for be where entry updated unchanged with as
C
            CALL QE00J8( 'QF00J9', IX )
         END IF
         SCALE = TEMP**2
      END IF
 8000 CONTINUE
      RETURN
      END
