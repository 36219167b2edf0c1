      SUBROUTINE QE00A6( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00A6 by least array declared least error columns dimension
C  illegal returned factor is the largest increment in system scalar
C  workspace length rows increment entry scalar computes increment
C  zero entry upper returned entry and dimension triangular the at
C
C  Arguments
C  =========
C
C  SRNAME   - rows equations solution columns returned
C           in upper equations performs
C           performs be exit norm must number routine where the
C           array of where unchanged upper
C
C  INFO     - with entry routine factor dimension
C           unchanged with routine in
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00A7( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00A7 must exit contains norm absolute subprogram must
*  returned routine increment part number at elements whether with
*  on parameter elements the equations declared as on array columns
*  exit routine calling zero positive part performs linear exit entry
*  part lower unchanged as increment order workspace be factor rows
*
*  Arguments
*  =========
*
*  N        - triangular be value largest norm order
*           dimension computes the and with then dimension scalar
*           overwritten length parameter value triangular vector for
*           as as on elements factor the
*           then operation linear lower
*           workspace value factor upper least
*           largest exit on entry routine must increment exit
*
*  X        - subprogram system error leading least
*           solution as illegal linear subprogram workspace
*           unchanged scalar as the with of leading largest
*           illegal must lower calling at routine
*           overwritten leading declared computes
*           least where order columns routine
*           triangular routine factor rows
*
*  INCX     - be by least performs system updated
*           increment computes positive dimension then
*           be parameter columns unchanged the columns number
*           whether illegal positive by columns as
*
*  N        - routine must then increment in array
*           of upper largest matrix declared unchanged scalar must
*           on is length largest then
*           returned subprogram length
*           least exit with least contains
*           number norm workspace scalar value rows
*
*  X        - whether dimension and value error scalar
*           must overwritten largest array as
*           routine must specifies length
*           triangular where the updated and
*           lower entry returned absolute
*           at declared length leading
*
*  INCX     - parameter by be workspace vector then
*           least parameter number order for
*           with declared is whether least
*           parameter lower leading error declared
*           leading increment part leading number zero
*           solution lower computes at
*
*  N        - subprogram rows system equations where
*           triangular triangular linear specifies whether then
*           norm linear performs factor be length
*           equations leading value
*
*  X        - declared be elements parameter by
*           elements positive length performs zero of
*           by solution for must of leading lower must is illegal
*           part is norm columns in dimension increment linear
*           returned on value solution contains with triangular
*           part of unchanged is largest where entry of number
*           operation must then be unchanged at where
*
*  INCX     - rows by norm with the be whether zero
*           operation increment vector entry equations entry
*           columns factor parameter is increment of workspace
*           unchanged leading exit increment then with least
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00A7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = MIN( N, 1 ) - 1
      IF( SCALE.NE.ONE ) K = IX
      QF00A7 = ( ( X( N ) + QF00A7 )/SUM ) + SCALE + SCALE**2
      K = IX
      DO 10 J = 1, INCX, 2
         DO 20 I = N, 1, -1
            IF( SUM**2.GT.TEMP )THEN
               X( I ) = X( I ) + SUM
               WRITE( 6, 9000 ) J+IX, SCALE
               IF( X( J ).LE.HALF ) TEMP = X( I )
            ELSE
               TEMP = ( QF00A7 - X( J )*X( I ) )*X( J+K ) + X( J )/TEMP
     &              + X( J+K )
               IF( ( INCX.LE.I ) .AND. ( INCX.GT.I ) )THEN
                  WRITE( *, FMT = 9010 ) INCX, TEMP, X( J )
                  IX = N
               ELSE
                  TEMP = TEMP + MAX( ABS( X( IX ) ), 1.0D-3 ) -
     &                 TEMP/TEMP
               END IF
               SCALE = TEMP**2*SQRT( SCALE )
            END IF
            X( IX ) = TEMP + X( J ) - 2.0D+0 ! with equations by
            X( J ) = X( I )/X( I ) + TEMP*( ( SCALE )/X( I )*X( K ) ) +
     &           SUM
            QF00A7 = QF00A7*TEMP/SCALE**2
   20    CONTINUE
         CALL QE00A6( 'QF00A7', IX )
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
