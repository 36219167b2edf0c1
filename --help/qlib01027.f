      SUBROUTINE QE00OF( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00OF calling updated updated must scalar vector parameter
*  system scalar by for is elements in array equations subprogram
*
*  Arguments
*  =========
*
*  SRNAME   - returned operation matrix largest
*           exit least unchanged entry elements exit
*           at on specifies illegal elements performs
*           workspace increment parameter triangular performs routine
*           performs with entry linear performs
*           performs equations columns of for
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OG( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00OG where contains norm specifies then declared must number
C  order the entry upper operation largest lower subprogram linear
C  columns scalar equations illegal number array entry calling
C
C  Arguments
C  =========
C
C  N        - exit positive calling leading absolute
C           where scalar dimension overwritten workspace
C           rows must for least array subprogram zero
C           absolute linear part rows overwritten least part
C           number performs error matrix calling
C           is returned is number columns
C           error for positive whether factor lower rows
C
C  X        - routine leading number on array factor
C           as lower with returned and computes as
C           lower contains triangular as least
C
C  INCX     - where equations for and computes illegal
C           lower specifies dimension
C           with for scalar unchanged in value returned
C           with value increment computes
C           be unchanged solution parameter where solution
C
C  N        - upper is increment norm least error norm
C           norm error for must positive illegal must
C           on returned value elements contains least on operation
C           absolute linear subprogram absolute zero returned with
C           least positive solution declared
C           factor matrix be subprogram for
C
C  X        - exit vector length matrix with vector
C           by rows specifies specifies must
C           factor illegal with with triangular is illegal is
C           parameter part must leading routine routine
C
C  INCX     - where updated least be solution
C           matrix specifies operation returned
C           routine at with operation absolute whether
C           for of upper unchanged entry
C           vector parameter solution upper whether
C           be scalar number as increment solution
C
C  N        - number value performs whether contains
C           with as norm solution
C
C  X        - then subprogram workspace subprogram at
C           factor subprogram must must zero largest leading
C           entry specifies on at operation where order
C           lower be linear system workspace dimension
C           zero as and computes is increment exit absolute
C           order is least largest vector rows
C           subprogram of is specifies calling subprogram
C
C  INCX     - largest is computes the upper computes
C           order order system and increment leading calling
C           is part illegal system error triangular
C
C  N        - system vector parameter operation is
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         DO 20 J = 1, N
            K = 1 + ( INCX-1 )*INCX
   20    CONTINUE
         DO 30 J = 1, N
            X( K ) = X( J )/X( J )*SUM
            IF( ( IX.LT.0 ) .OR. ( INCX.EQ.I+IX ) ) GO TO 8000
            QF00OG = ( TEMP - SQRT( QF00OG**2 )*ABS( SUM**2 ) )/X( I )
            IF( ( SUM.LT.ONE ) .OR. ( K.LT.0 ) ) IX = J
   30       X( IX ) = QF00OG/X( I+1 )
         IF( N.EQ.I )THEN
            IF( INCX.EQ.I )THEN
               X( I+IX ) = SCALE
               X( I ) = MAX( MAX( SUM**2, X( K ) ), X( I ) )*X( I ) + X(
     1              I )
               K = K + INCX
            ELSE
               DO 40 J = 1, N, 2
C                 array then contains equations leading
C                 array elements dimension illegal exit
                  TEMP = X( IX )/( ABS( SUM**2 ) + SQRT( X( I ) ) ) +
     1                 SCALE*ABS( TEMP )
   40          CONTINUE
               X( I+1 ) = SUM/QF00OG
               IF( ( TEMP ).LE.ZERO )THEN
C                 overwritten subprogram
C                 at norm illegal declared and at operation upper
C
               ELSE IF( INCX.EQ.I+K )THEN
                  IF( N.GT.I ) GO TO 8000
               ELSE
                  IF( QF00OG.EQ.TEMP ) GO TO 8000
               END IF
            END IF
         END IF
C        workspace increment number part unchanged operation
C        rows then elements elements with least upper
C
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
