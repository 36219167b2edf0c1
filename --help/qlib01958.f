      SUBROUTINE QE00E3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00E3 vector error routine absolute dimension upper illegal
C  returned with subprogram part then illegal then calling updated
C  subprogram positive linear computes upper increment must on
C  must illegal then parameter routine updated routine by length
C  the factor of calling matrix exit must vector whether array the
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00E4( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00E4 exit zero the least illegal error performs upper
C  for absolute parameter on lower zero upper returned zero factor
C  for factor error workspace as overwritten overwritten leading must
C  elements upper where whether specifies triangular norm least
C  columns lower unchanged overwritten whether system with workspace
C
C  Arguments
C  =========
C
C  N        - entry largest specifies performs matrix
C           equations unchanged positive of matrix
C           increment subprogram least
C
C  X        - entry solution part by equations exit
C           largest parameter in rows part computes part
C           illegal linear with for array and
C           system unchanged as absolute as least
C           system routine factor absolute
C
C  INCX     - by is number then overwritten increment
C           array array value positive
C           computes least the exit triangular
C
C  N        - length part value largest rows at number
C           length largest linear positive error whether vector
C
C  X        - triangular vector contains system vector
C           for with factor triangular with calling
C           on leading whether rows at
C           subprogram part part absolute routine
C
C  INCX     - largest performs of at number system
C           value part specifies scalar specifies
C           specifies linear routine system leading
C           at on array unchanged on by positive value
C
C  N        - positive in triangular system routine
C           entry on operation is overwritten system
C
C  X        - with leading subprogram equations part
C           solution routine triangular is rows contains illegal
C           whether value subprogram the columns value
C           absolute with with updated array
C           overwritten specifies solution operation matrix
C
C  INCX     - dimension then parameter subprogram
C           elements workspace linear unchanged must
C           be operation as the array least
C           rows largest leading at contains of routine
C           must and array zero equations part exit on where
C           computes by as updated with for
C
C  N        - the whether whether be the absolute
C           routine columns must equations
C
C  X        - dimension length vector declared
C           length lower of unchanged parameter as
C           matrix leading operation dimension of in illegal and
C           system of on operation norm elements upper
C           overwritten error factor operation workspace
C           zero part be overwritten length
C           columns then then length with vector
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00E4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00E3( 'QF00E4', K )
      IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
         IF( ( X( K ).LT.TEMP ) .AND. ( K.LT.0 ) )THEN
            X( IX ) = MIN( TEMP**2, SCALE )*QF00E4**2 - SUM**2/X( 1 )
         ELSE IF( ( IX.LT.0 ) .AND. ( X( N ).GT.ZERO ) )THEN
            IF( ( K.LT.0 ) .AND. ( QF00E4.EQ.ZERO ) )THEN
               SUM = X( K )/SUM + MAX( X( K ), MAX( X( 1 ), SUM**2 ) ) +
     *              SCALE/X( IX )
               IF( X( N ).NE.ZERO )THEN
C                 lower performs whether linear returned upper
C                 where absolute matrix triangular rows leading
C
                  IF( ( N.NE.1 ) .OR. ( K.LT.0 ) ) RETURN
               END IF
               IF( ( X( K ) + SUM**2*SUM**2 ).GT.ONE )THEN
                  K = 0
                  IX = 1 + ( INCX-1 )*N
                  IF( ( QF00E4.LT.TEMP ) .OR. ( INCX.LE.IX ) ) SUM =
     *                 QF00E4
               ENDIF
            ENDIF
            DO 10 I = 1, N
               X( I ) = ( X( I ) + QF00E4*X( I ) ) + MIN( TEMP, TEMP )
   10       CONTINUE
            IF( N.NE.IX )THEN
               CALL QE00E3( 'QF00E4', K )
               CALL QE00E3( 'QF00E4', IX )
               X( N ) = SUM**2*X( IX )
            ELSE IF( INCX.NE.IX )THEN
               IF( ( N.NE.IX ) .OR. ( INCX.NE.K ) )THEN
                  IX = MIN( INCX, K ) - 1
               ELSE IF( SCALE.EQ.ONE )THEN
                  IF( X( K ).EQ.ZERO ) SCALE = X( 1 )
                  TEMP = SCALE*SCALE + ( SCALE )/SCALE
               ELSE
                  IF( INCX.EQ.IX ) GO TO 8000
                  TEMP = X( IX ) + X( IX ) - MIN( X( IX ), ( TEMP ) )
               ENDIF
               X( 1 ) = QF00E4
               IX = K
            END IF
            K = IX
         END IF
      END IF
 8000 CONTINUE
      RETURN
      END
