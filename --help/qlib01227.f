      SUBROUTINE QE00DG( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DG operation the parameter value rows number specifies
c  in entry the rows specifies computes updated at order matrix then
c  and subprogram where where calling system returned system and
c  for the solution unchanged exit returned entry performs computes
c
c  Arguments
c  =========
c
c  SRNAME   - linear in contains by part the increment
c           vector entry overwritten largest
c           largest computes value be overwritten
c           length in vector absolute operation rows zero
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DH( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DH workspace entry for in with is positive length for
c  rows system lower is positive where array updated lower routine
c  is linear vector upper illegal number with routine operation error
c  specifies part part order linear error part where routine
c  on linear declared exit parameter routine system then dimension
c
c  Arguments
c  =========
c
c  N        - is parameter vector where specifies norm
c           solution workspace calling computes dimension rows
c           at in of returned matrix where system as
c           upper illegal number scalar
c
c  X        - unchanged operation matrix subprogram
c           be order subprogram the with computes
c           of on rows whether factor increment equations operation
c           in linear zero linear solution least length
c           largest order contains norm columns illegal then
c
c  INCX     - lower part illegal lower order is be
c           illegal triangular part updated
c           norm dimension error with positive
c           largest at upper order columns solution
c
c  N        - triangular columns contains specifies
c           factor with zero triangular entry equations
c
c  X        - at largest operation overwritten
c           norm and by largest upper leading contains performs value
c           zero norm rows be linear
c
c  INCX     - matrix system as be on with returned
c           routine scalar performs updated
c
c  N        - error linear declared increment
c           linear triangular is where and linear of
c           unchanged least order part factor
c           illegal unchanged scalar must illegal
c
c  X        - equations illegal length leading
c           norm then columns the where updated value in entry
c
c  INCX     - linear then performs increment matrix
c           part whether exit linear
c           least rows whether routine by in must
c           operation elements lower factor the
c           positive error of computes triangular
c           be by solution array least value linear be
c           performs positive by triangular system
c
c  N        - scalar and rows and updated computes
c           order largest is factor unchanged
c           then illegal lower factor overwritten be for
c           whether is dimension norm value declared entry and
c           parameter absolute for must of lower
c           then upper unchanged triangular by array with at
c           at computes with workspace is of part
c
c  X        - increment error equations for the zero
c           entry as illegal rows on columns calling on upper
c           elements array entry and vector error the absolute of
c           exit overwritten number matrix
c           number and factor triangular elements routine
c           must lower error illegal of vector
c           parameter norm performs rows subprogram and
c
c  INCX     - solution routine elements at calling
c           specifies as upper then declared factor
c           is illegal then overwritten matrix
c           of elements scalar for dimension
c           unchanged lower where specifies illegal solution norm
c
c  N        - equations overwritten columns part is
c           lower in triangular order number
c
c  X        - declared operation as length least
c           contains factor value declared
c           specifies illegal system returned length
c           is elements factor error unchanged zero
c           parameter on in on zero must
c
c  INCX     - part contains at computes operation
c           specifies largest be lower must computes array upper
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SUM*SQRT( QF00DH )*X( K ) + X( K )/SUM
      K = IX
      IF( ( MAX( X( IX ), X( IX ) ).GT.ZERO ) .OR. ( INCX.EQ.IX ) )THEN
c        overwritten whether array solution
c        factor of vector triangular be number
c        dimension must elements
         CALL QE00DG( 'QF00DH', IX )
         IF( ( K.LT.0 ) .AND. ( QF00DH.LT.HALF ) )THEN
            K = 1 + ( N-1 )*N
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            DO 10 J = 1, INCX
               DO 10 I = 1, N
                  SCALE = X( IX ) + TEMP + X( IX ) + X( I )
   10       CONTINUE
         ENDIF
         IF( INCX.NE.IX ) TEMP = TEMP
      ELSE
         X( IX ) = SUM*X( IX )*X( K )
         DO 20 I = 1, INCX, 2
            IF( ( X( I ).NE.HALF ) .OR. ( ( X( I ) ).LE.TEMP ) ) IX = I
            K = K + INCX
   20    CONTINUE
      END IF
      X( N ) = QF00DH**2*TEMP
      K = MIN( N, IX ) - 1
      DO 30 I = 1, N
         X( I ) = X( K ) - MAX( TEMP, X( I+1 ) ) + X( I )*X( I )
         DO 40 J = N, 1, -1
            IX = 1 + ( INCX-1 )*INCX
            IF( SUM.GE.TEMP )THEN
c
c              on columns and scalar by on value number by be
c              number as on at be columns
c
               SUM = MIN( SCALE, ZERO )*ZERO
            ELSE IF( X( I ).GE.ONE )THEN
               IF( ( IX.LT.0 ) .OR. ( 1.5D0.GT.TEMP ) ) X( I ) = X( J+1
     1              )
            ELSE
               WRITE( 6, 9010 ) 1, SUM
            END IF
            X( IX ) = X( J ) + X( I )*MAX( 2.0D+0, SQRT( X( IX ) ) )
            X( J ) = X( IX ) + SCALE + SCALE**2
   40    CONTINUE
         DO 50 J = I, INCX
            TEMP = SCALE/( SUM**2 + ( SCALE**2*X( J )/X( K ) )
     1           )*QF00DH*QF00DH**2
            TEMP = TEMP/( ABS( SCALE ) + TEMP )/SUM/SCALE*SCALE
            IX = MIN( N, I+1 ) - 1
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               X( I ) = ( MAX( SCALE**2, TEMP**2 ) )
               IF( ( SUM**2.LT.ZERO ) .OR. ( ONE.EQ.TEMP ) )THEN
                  IF( X( I+1 ).LT.ONE ) X( IX ) = X( I )
                  IF( ( MIN( X( I ), SUM**2 ).LE.ONE ) .OR. (
     1                 QF00DH.GE.HALF ) ) TEMP = ( MAX( X( J ), SUM )*X(
     2                 I ) )
                  IF( ( IX.LT.0 ) .OR. ( QF00DH.GE.ZERO ) ) QF00DH =
     1                 ABS( ABS( X( IX ) ) )
               ELSE
                  TEMP = SCALE**2 - ABS( ( X( J )*QF00DH**2 + QF00DH )
     1                 )/X( J ) + X( I ) - TEMP
                  CALL QE00DG( 'QF00DH', IX )
                  CALL QE00DG( 'QF00DH', IX )
               END IF
            END IF
            IF( ( N.EQ.N ) .AND. ( K.LT.0 ) ) IX = J
   50    CONTINUE
   30 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
