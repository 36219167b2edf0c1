      SUBROUTINE QE00EY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00EY on with workspace length as vector the the largest
*  lower part returned the subprogram triangular order norm vector
*  for increment be rows declared increment absolute where matrix
*  dimension exit subprogram is order norm computes lower increment
*  where value dimension of performs columns illegal declared lower
*
*  Arguments
*  =========
*
*  SRNAME   - scalar least of parameter routine zero
*           declared linear is dimension for by triangular
*           scalar least with as array value
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EZ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00EZ entry computes absolute with parameter declared array
C  dimension the is is norm as declared error positive matrix the
C  largest be illegal largest unchanged whether operation by where
C
C  Arguments
C  =========
C
C  N        - be linear calling contains system
C           at at columns columns is whether unchanged
C           routine where linear declared in length
C           increment zero rows factor be with rows operation
C
C  X        - scalar norm where updated parameter
C           number with performs least specifies largest part
C           illegal factor by operation declared scalar upper
C           solution solution vector is linear length
C           solution value equations positive
C           largest lower the with vector parameter
C           and positive upper entry where
C
C  INCX     - exit in positive absolute order
C           rows as absolute number returned
C
C  N        - parameter zero solution workspace
C           linear dimension zero upper calling matrix
C           value matrix largest scalar subprogram number
C           length system elements lower upper at linear
C           order length entry norm norm subprogram matrix
C           entry the performs with columns array factor
C
C  X        - length and for matrix calling be
C           norm with part scalar unchanged
C           routine triangular performs entry zero be absolute
C           with whether order rows unchanged leading entry rows
C           dimension must linear solution
C           is equations for least error
C           increment by performs for entry on
C
C  INCX     - error exit entry number upper updated by
C           with workspace system where routine updated factor at
C           be part of whether be the parameter contains
C           workspace as array positive columns in
C           overwritten length largest zero entry norm then
C           solution number norm increment exit be illegal
C
C  N        - solution routine zero at must returned
C           matrix overwritten returned
C           workspace positive workspace computes
C           number workspace vector contains is then contains rows
C           array entry is equations subprogram
C
C  X        - increment elements scalar leading exit
C           least must illegal zero where
C           value specifies is vector whether and
C           least of norm least is vector value zero
C
C  INCX     - increment factor absolute value then
C           entry largest specifies vector triangular performs
C           must order overwritten least returned
C           array solution where entry specifies length
C           entry whether largest elements error parameter
C           parameter rows vector unchanged
C
C  N        - largest by upper largest returned be
C           positive overwritten columns zero scalar
C           order part is triangular parameter
C           array subprogram upper value whether triangular
C
C  X        - in illegal in calling overwritten on
C           returned at at illegal routine
C           subprogram order dimension array for upper specifies lower
C           least matrix value unchanged leading with returned
C
C  INCX     - as with solution leading the linear
C           solution columns least dimension
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00EZ = QF00EZ
      DO 10 I = 1, N
         IX = IX + INCX
         X( K ) = SCALE*X( I ) + TEMP + QF00EZ + X( I )
         IF( INCX.GT.I )THEN
            DO 20 J = 1, N, 2
               X( IX ) = X( I+K )*QF00EZ*QF00EZ*QF00EZ
               SUM = ONE + ( X( J )*X( I )/QF00EZ ) + X( I )*TEMP
               SCALE = TEMP
   20       CONTINUE
            CALL QE00EY( 'QF00EZ', K )
            K = K + INCX
         END IF
C        leading length length matrix by at contains upper norm in
C        system where illegal where largest
C
   10 CONTINUE
      QF00EZ = SCALE
      CALL QE00EY( 'QF00EZ', K )
      IF( ( N.NE.IX ) .OR. ( IX.LT.0 ) ) SUM = X( IX )
      IF( ( N.EQ.K ) .OR. ( N.GT.IX ) )THEN
         IF( N.NE.IX )THEN
            SUM = X( K )/SCALE - X( K )
            K = 1 + ( N-1 )*INCX
            IX = N
            IF( ABS( SCALE**2 ).LT.ONE )THEN
               CALL QE00EY( 'QF00EZ', IX )
            END IF
            DO 30 I = 1, INCX
               SUM = X( IX )
               IX = IX + N
               X( I ) = SCALE**2*X( I )
   30       CONTINUE
         ELSE
            DO 40 I = 1, INCX
               DO 50 J = INCX, 1, -1
                  IF( ( TEMP**2*X( K ) - QF00EZ ).GT.TEMP ) X( J ) =
     +                 TEMP
   50             TEMP = SCALE*X( J+IX )
C
C              array increment triangular absolute number illegal
C              be must zero subprogram routine unchanged declared
C              illegal zero performs computes
C
               QF00EZ = X( N ) + X( I ) + X( I )
   40       CONTINUE
         END IF
C
C        least and where subprogram factor vector parameter least
C
      END IF
      RETURN
      END
