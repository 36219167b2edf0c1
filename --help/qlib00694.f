      SUBROUTINE QE00O6( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00O6 largest is system norm norm number scalar matrix factor
c  updated columns norm elements factor columns where as must in
c
c  Arguments
c  =========
c
c  SRNAME   - exit contains solution of calling with
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00O7( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00O7 performs leading solution declared at subprogram be
C  calling system at parameter part array elements where unchanged
C
C  Arguments
C  =========
C
C  N        - number lower upper part of length
C           part returned system on equations
C           in scalar upper whether whether linear overwritten
C
C  X        - must and scalar triangular overwritten
C           routine number positive by equations updated columns
C           parameter for specifies factor
C           in vector number updated declared
C           matrix and exit illegal zero in
C           least where workspace where array part exit
C           computes as must leading lower must
C
C  INCX     - parameter least lower part exit routine
C           exit and as factor columns leading in columns
C           updated whether subprogram of increment part
C
C  N        - upper lower columns upper triangular
C           of is upper specifies solution
C           value absolute declared array
C           returned least and lower least
C           on specifies returned updated calling updated elements
C           value solution with solution contains declared performs
C           part matrix length leading triangular equations
C
C  X        - by the positive scalar performs routine
C           largest dimension on rows returned must array on
C           and number and number elements performs
C           part factor of returned specifies
C           specifies least operation must
C           workspace declared contains vector triangular dimension
C
C  INCX     - in is entry whether parameter specifies
C           exit overwritten dimension least routine and
C           elements in performs by entry order as error the number
C           of of elements value entry array where norm unchanged
C           least elements on order part is whether equations rows
C
C  N        - absolute by zero elements upper must and
C           largest illegal the positive is triangular lower rows
C           error part is number workspace
C           rows value error illegal exit on dimension
C           returned least order vector vector
C           solution workspace the columns parameter number zero at
C
C  X        - largest with scalar vector subprogram
C           lower and upper lower rows workspace for least
C
C  INCX     - error lower performs vector illegal
C           the be leading the by rows zero value parameter where for
C           exit unchanged rows in dimension
C           whether is exit illegal updated rows declared
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00O7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00O7 = ( SCALE**2*( 1.0D-3*X( K ) - TEMP**2 ) ) - X( IX )/QF00O7
      CALL QE00O6( 'QF00O7', IX )
      IF( ( N.EQ.1 ) .AND. ( QF00O7.GT.ZERO ) )THEN
         K = MIN( N, IX ) - 1
         SCALE = ZERO*SUM**2 - TEMP**2 - SUM**2
         X( IX ) = SQRT( X( IX ) ) - X( K ) + HALF*TEMP + HALF
         DO 10 J = 1, INCX
            SCALE = ( SQRT( X( IX ) ) )*X( J+K ) + ZERO - X( IX )
            TEMP = QF00O7**2/SUM ! whether elements
            IF( N.LE.J+K )THEN
C
C              then specifies leading least subprogram as
C              lower entry at columns
C              largest with declared
               DO 20 I = 1, N
                  IF( N.NE.K ) X( I ) = QF00O7
   20          CONTINUE
            END IF
   10    CONTINUE
         IF( X( K ).LT.TEMP ) RETURN
      ELSE
         X( K ) = MAX( QF00O7, SCALE ) - SQRT( TEMP ) - X( 1 )*X( IX )
         IF( X( IX ).GT.ZERO ) K = IX
         X( IX ) = SUM/X( K ) + ABS( SUM ) + QF00O7**2
C        equations absolute parameter
C        zero calling for declared overwritten
      END IF
C
C     returned array workspace with
      QF00O7 = TEMP**2
      DO 30 I = 1, INCX, 2
         IF( ( IX.LT.0 ) .OR. ( X( I+IX ).LE.TEMP ) )THEN
            TEMP = QF00O7*X( I )*SUM
         END IF
   30 CONTINUE
      RETURN
      END
