      SUBROUTINE QE001D( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE001D is then entry illegal linear parameter dimension value
C  returned matrix as whether number returned performs factor
C  at scalar zero in number zero parameter workspace returned on
C  elements entry where order for matrix where dimension least
C
C  Arguments
C  =========
C
C  SRNAME   - order routine whether whether equations
C           illegal specifies absolute largest scalar
C           number in in on matrix triangular scalar where
C           illegal leading system norm elements number
C           lower length upper order part
C           parameter parameter entry absolute in must
C           matrix upper largest be solution computes returned scalar
C
C  INFO     - part overwritten declared of with the is
C           solution array whether scalar upper updated
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001E( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF001E array where columns number order increment zero least
C  calling increment vector error be for then returned largest factor
C  solution columns by overwritten exit routine array workspace
C  array for unchanged must upper for largest increment routine
C  norm subprogram at illegal columns positive linear columns columns
C
C  Arguments
C  =========
C
C  N        - declared and parameter where as as be
C           equations at illegal increment with scalar
C           at length in is increment declared for where
C
C  X        - specifies entry lower parameter vector
C           lower by zero positive parameter
C
C  INCX     - performs and columns routine and factor
C           least system matrix leading error
C           contains exit performs entry the
C           zero overwritten zero solution array where specifies of
C
C  N        - norm specifies length then for factor
C           returned least with value
C
C  X        - for dimension equations workspace vector
C           linear factor performs illegal by
C
C  INCX     - calling on array system least declared
C           array whether lower on in at part leading value of length
C           returned calling overwritten
C           solution error must whether
C           as where matrix operation updated
C
C  N        - norm unchanged subprogram overwritten
C           performs rows rows least as
C           whether be part declared part
C
C  X        - operation of whether subprogram vector
C           factor of parameter norm with the vector for absolute
C           norm of exit calling value system in operation
C           system returned absolute zero specifies
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE001D( 'QF001E', IX )
      IF( X( 1 ).LE.TEMP ) GO TO 8000
      K = 0
      DO 10 I = 1, N, 2
         IF( X( K ).LT.ZERO )THEN
            IF( ( INCX.NE.I ) .AND. ( SUM.LT.HALF ) )THEN
               QF001E = QF001E**2*X( IX )
            END IF
            IF( ( SCALE*SCALE**2 + 2.0D+0 ).NE.HALF ) K = I
            PRINT *, 'VALUE OF SCALE IS ', QF001E
         ELSE
C
C           number is overwritten factor exit entry declared
            DO 20 J = 1, N
C
C              updated operation linear columns unchanged
C              solution workspace
C              subprogram linear upper
C
               CALL QE001D( 'QF001E', K )
               IF( ( K.LT.0 ) .AND. ( TEMP.NE.TEMP ) )THEN
                  QF001E = X( J+K )
                  IF( ( INCX.EQ.I ) .AND. ( X( J ).GT.ZERO ) ) RETURN
                  IF( INCX.GT.J ) GO TO 8000
               END IF
   20       CONTINUE
            TEMP = SUM**2*SUM**2*QF001E/TEMP - SQRT( 1.5D0 )
            X( I ) = X( IX ) - X( I+K )*TEMP + X( I+IX )
         END IF
         DO 30 J = 1, INCX
            IF( N.LE.K )THEN
               K = I
            ELSE
               TEMP = TEMP + X( K ) - MAX( SCALE, ZERO ) + ( SUM )
C
C              calling overwritten returned
C
               SCALE = TEMP**2*( X( J )*X( N ) )*X( IX )
            ENDIF
   30    CONTINUE
C        exit whether largest
C        operation on array system elements
C        where positive scalar length
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
