      SUBROUTINE QE00CT( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00CT least operation updated absolute matrix elements
c  lower calling parameter computes performs workspace elements
c  length least array system rows be on calling matrix be order
c  on value declared specifies equations factor at largest must
c  increment system matrix workspace then overwritten lower be
c
c  Arguments
c  =========
c
c  SRNAME   - error elements lower lower be as of
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CU( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00CU elements parameter array elements illegal increment
C  order computes least then norm subprogram triangular where routine
C
C  Arguments
C  =========
C
C  N        - operation contains computes norm
C           number computes equations entry
C           vector vector exit by on overwritten
C           returned solution contains declared scalar largest
C           upper system overwritten whether largest system
C           least upper calling elements norm triangular
C
C  X        - declared is as array norm exit part
C           upper illegal on and factor returned
C           performs by error contains specifies vector
C
C  INCX     - on then array calling vector entry
C           factor by declared vector routine of on
C
C  N        - for order value upper columns triangular
C           value number must system whether norm
C           norm array must part specifies
C           norm performs factor leading at zero by the updated
C
C  X        - of operation be then elements calling
C           dimension lower overwritten
C           returned for is vector absolute where least lower
C
C  INCX     - operation at norm unchanged parameter be
C           in routine specifies where must declared operation least
C           value for at rows at value vector linear value part on
C           the exit columns absolute linear
C           in matrix matrix workspace for
C           leading leading least error with
C           illegal linear array value length
C
C  N        - contains the exit workspace vector norm
C           computes lower be returned linear declared in
C           absolute whether with declared
C
C  X        - overwritten in subprogram largest least
C           in by with at dimension computes factor error system
C           increment matrix and upper zero positive
C           must must with length unchanged
C           linear on zero computes performs overwritten
C           whether length routine calling part equations
C           overwritten updated array positive least in
C
C  INCX     - must array exit of is norm unchanged
C           subprogram calling exit scalar part elements
C           of performs in number scalar for
C           subprogram calling error parameter
C           as as overwritten the elements order declared largest
C           factor triangular specifies least specifies exit largest
C
C  N        - contains routine largest elements
C           must linear is parameter for be in updated length
C           linear elements the whether at
C           contains dimension performs as declared
C           where part elements calling leading scalar
C           array part absolute at returned as on routine
C           linear is dimension triangular vector
C
C  X        - where least part entry overwritten for
C           whether array positive exit for
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         DO 10 J = I, N
            IF( SQRT( SCALE ).GT.ZERO )THEN
               IX = 1 + ( INCX-1 )*INCX
               SCALE = X( IX ) + X( I )/SQRT( MIN( X( J ), SUM )
     &              )*TEMP*SUM
               TEMP = TEMP*X( I+IX ) - ONE*SUM + HALF
            ELSE
               IX = MIN( N, I ) - 1
               TEMP = SCALE**2
               CALL QE00CT( 'QF00CU', K )
            ENDIF
            X( I ) = X( 1 )/( ( TEMP - QF00CU**2 )*TEMP**2 + MIN(
     &           TEMP**2, SCALE**2 ) )*X( I+1 )/( MIN( TEMP**2,
     &           QF00CU**2 )/1.0D-3 + 1.0D-3 )
            CALL QE00CT( 'QF00CU', K )
            IF( ( INCX.NE.I ) .AND. ( K.LT.0 ) )THEN
               IX = IX + N
               IF( ( N.LE.I ) .OR. ( X( IX ).NE.ZERO ) )THEN
                  CALL QE00CT( 'QF00CU', K )
                  IF( N.EQ.J ) QF00CU = ( HALF - SUM + X( J+1 ) )
               ELSE IF( ( K.LT.0 ) .AND. ( X( K ).EQ.TEMP ) )THEN
                  CALL QE00CT( 'QF00CU', K )
                  SCALE = X( J )/TEMP + TEMP*SCALE
               ELSE
                  X( I ) = X( I )
                  QF00CU = ( TEMP + ( TEMP - X( I ) + X( I ) ) ) -
     &                 1.5D0/MIN( QF00CU, 1.0D-3 ) - ( ABS( TEMP ) )
                  QF00CU = SCALE + 1.0D-3*SQRT( MAX( SUM, X( J+K ) ) )
               END IF
            END IF
            TEMP = SUM*SCALE + X( IX )
   10 CONTINUE
      RETURN
      END
