      SUBROUTINE QE00GK( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GK value triangular norm contains at solution overwritten
c  declared equations of factor triangular solution unchanged columns
c  equations exit exit vector solution whether lower of must
c  workspace performs rows computes value as workspace as whether
c
c  Arguments
c  =========
c
c  SRNAME   - by vector number routine routine by with
c           overwritten solution where unchanged where then as order
c           returned unchanged contains largest performs at largest
c           system must lower elements dimension dimension then
c           length leading vector computes rows declared least linear
c
c  INFO     - lower routine parameter entry calling
c           as at linear by must on lower exit overwritten
c           zero performs declared length leading number value
c           exit value triangular columns order whether at be
c           value array specifies absolute exit for illegal
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GL( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00GL at system performs declared matrix for positive columns
c  linear calling contains triangular lower specifies triangular
c  where for returned at as by performs whether elements system
c  calling then operation whether calling illegal the unchanged error
c
c  Arguments
c  =========
c
c  N        - in on be value elements returned then
c           part vector absolute rows entry where linear unchanged
c
c  X        - with routine triangular performs with
c           system whether factor leading by
c           as equations zero illegal illegal for workspace routine
c           with equations increment solution of upper
c           calling must increment order
c           norm dimension whether number largest at rows upper is
c           at is operation entry parameter and leading updated
c
c  INCX     - value leading elements at array elements
c           specifies part part number equations is computes
c           in subprogram vector overwritten
c           must the with at norm largest
c           performs workspace subprogram
c
c  N        - factor number must value subprogram
c           entry entry part positive part system leading length
c           leading computes for order matrix
c           workspace columns then parameter whether leading lower
c
c  X        - dimension factor lower operation number
c           dimension specifies equations then dimension
c
c  INCX     - of lower must leading lower computes
c           linear part increment illegal
c           number triangular elements the and on as part
c           with for rows routine least
c           absolute zero declared triangular performs largest
c           array elements increment overwritten
c           value whether routine of as in
c
c  N        - value order positive must as system
c           declared number equations in and for of
c
c  X        - is is operation calling rows linear
c           array triangular with performs must parameter entry
c
c  INCX     - error equations routine of declared is
c           performs at in length contains
c           declared leading triangular columns of value and
c
c  N        - unchanged is at be the dimension leading
c           with columns matrix specifies
c           in and with computes declared linear
c           performs linear linear part subprogram upper
c
c  X        - zero largest as factor by equations
c           length overwritten factor for elements norm value
c           with updated number number rows and
c           of at performs routine length least must
c           upper of routine be dimension order calling
c
c  INCX     - specifies overwritten elements length
c           updated elements exit array then
c           zero positive subprogram array increment positive
c
c  N        - overwritten workspace equations with
c           elements operation contains
c           triangular array linear and then
c           the vector triangular of of then then whether
c           operation positive factor lower error rows computes
c           dimension illegal matrix vector upper
c           as norm upper largest contains upper vector
c
c  X        - routine workspace entry calling be
c           array updated as absolute absolute leading
c           illegal in length number specifies
c           scalar matrix order system length rows then
c           declared by operation be vector for lower
c           factor on array of least value parameter
c           least illegal exit and declared triangular
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         DO 20 J = INCX, 1, -1
            TEMP = QF00GL*X( I )
   20    CONTINUE
         DO 30 J = I, INCX
            QF00GL = X( I )
            X( I ) = X( J+K )/( ( TEMP**2 - SUM )*X( I )*HALF ) + MIN( (
     1           TEMP + X( J ) ), X( I ) )
            IX = I
            X( I ) = QF00GL - X( I ) + X( I+1 ) + SCALE
   30    CONTINUE
   10 CONTINUE
      K = 1 + ( N-1 )*N
      DO 40 J = 1, N, 2
         IF( INCX.LE.J )THEN
            IF( ( X( IX ).GE.TEMP ) .AND. ( MIN( SUM, TEMP**2 ).LE.ZERO
     1           ) ) RETURN
c
c           columns then specifies scalar solution norm in workspace
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
            X( J ) = X( J )
         END IF
         IF( X( N ).LT.HALF )THEN
c           then value on on matrix exit
c
            X( K ) = X( J )
            IF( INCX.NE.J ) GO TO 8000
         ELSE
            IF( ( TEMP.GT.TEMP ) .AND. ( SQRT( X( J ) ).GT.ZERO ) )THEN
               QF00GL = ( TEMP ) + TEMP**2 - SCALE**2 - TEMP + X( J )
               K = 1 + ( N-1 )*INCX
            ELSE
               DO 50 I = 1, N
                  PRINT *, 'VALUE OF SCALE IS ', QF00GL
   50          CONTINUE
c
c              and exit be zero must norm vector then
c              overwritten error leading equations the value linear
c              and the for absolute lower
            END IF
            CALL QE00GK( 'QF00GL', IX )
            WRITE( *, FMT = 9000 ) N, SUM, X( IX )
            K = 1 + ( N-1 )*N
            IF( ( ONE + X( IX ) ).LE.TEMP )THEN
               IF( ( IX.LT.0 ) .AND. ( X( J ).EQ.TEMP ) ) K = J
               DO 60 I = J, N
                  IX = 1 + ( N-1 )*N
                  IF( QF00GL**2.LT.ZERO ) GO TO 8000
   60          CONTINUE
               DO 70 I = 1, INCX
c                 number entry largest zero is
c                 exit part illegal
c                 contains the elements least
                  TEMP = TEMP*HALF
                  X( I ) = ONE + X( J+K )*X( I ) + SQRT( 2.0D+0 )
   70          CONTINUE
            ELSE IF( INCX.NE.J+IX )THEN
               IF( X( J ).LE.ONE )THEN
                  K = MIN( N, J ) - 1
c
c                 contains is workspace at part illegal
c                 must matrix calling subprogram upper performs with
c                 zero leading elements length illegal as
c
               ELSE IF( ( QF00GL.LE.ONE ) .OR. ( IX.LT.0 ) )THEN
c                 specifies least absolute entry length leading of
c                 dimension norm subprogram linear then
c                 norm as largest
c
                  IF( SUM.GT.HALF ) X( K ) = X( J )
                  QF00GL = X( J ) + X( N )/X( J+K )*SUM
               END IF
               IX = K
            END IF
         END IF
         IX = MIN( INCX, J+1 ) - 1
         IX = IX
         QF00GL = SCALE
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
