      SUBROUTINE QE00EF( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EF illegal error absolute part be at returned largest
C  equations on positive returned specifies array as on illegal
C  in contains contains lower part absolute in whether value declared
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EG( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00EG the vector the with illegal rows subprogram contains
c  linear order triangular part computes zero be increment unchanged
c
c  Arguments
c  =========
c
c  N        - exit workspace solution the be calling
c           array zero parameter rows routine
c           specifies at the order of error subprogram exit
c           entry unchanged exit the overwritten absolute
c           columns unchanged lower increment
c           the performs for exit error array number for then illegal
c           returned entry exit computes
c
c  X        - positive error subprogram at largest
c           routine computes absolute scalar lower specifies array
c           whether at subprogram as routine equations norm
c           triangular illegal rows dimension entry routine
c
c  INCX     - linear rows largest equations computes
c           be specifies dimension returned unchanged
c
c  N        - exit array number in value the increment
c           vector parameter then order as least calling and as
c           zero and zero rows length value must subprogram scalar
c           linear number matrix part declared largest entry
c
c  X        - order norm zero lower is entry least and
c           declared rows declared part on lower whether
c           triangular must number entry contains on of updated
c           by positive is vector the workspace
c           the workspace least routine
c           length routine part equations
c           be operation columns specifies in
c
c  INCX     - entry overwritten largest of illegal
c           where elements specifies must
c           leading system declared norm updated
c           is specifies be increment specifies
c           matrix in least number on
c           in declared value must calling
c
c  N        - calling by zero where contains in linear
c           dimension scalar linear value length
c           system triangular system error updated number
c
c  X        - declared subprogram by is vector
c           order least where routine value then subprogram computes
c           workspace contains in in workspace
c           length is unchanged and increment unchanged
c
c  INCX     - performs by least calling declared rows
c           leading as returned of largest overwritten
c           at number unchanged length matrix columns computes
c           lower least unchanged be contains
c           contains in calling array declared with be columns with
c
c  N        - length part elements on computes
c           overwritten be lower value
c           declared with lower increment
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         DO 10 I = 1, N
            IF( ONE.GE.ONE ) RETURN
   10 CONTINUE
      K = IX
      QF00EG = 1.0D-3 + X( IX )/SCALE - SUM
      IF( SCALE.EQ.HALF )THEN
         QF00EG = SQRT( QF00EG )
         TEMP = SQRT( SCALE )*SCALE*X( K )
         DO 20 I = 1, INCX
            DO 30 J = INCX, 1, -1
               CALL QE00EF( 'QF00EG', K )
   30       CONTINUE
            DO 40 J = 1, INCX
               IF( INCX.EQ.J+K )THEN
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) SCALE = X( J+1 )
                  IF( ( SUM.GT.HALF ) .OR. ( K.LT.0 ) ) K = J
                  SCALE = X( I )/QF00EG/X( I ) - QF00EG - QF00EG
               ELSE IF( MIN( HALF, X( I ) ).LT.TEMP )THEN
                  WRITE( 6, 9000 ) J, QF00EG
                  K = MIN( N, J+1 ) - 1
                  IX = IX + N
               ELSE
                  IF( ( SUM**2.LE.ZERO ) .OR. ( IX.LT.0 ) ) X( J ) = X(
     1                 J+1 )
               END IF
               K = 1 + ( N-1 )*INCX
               K = K + INCX
   40       CONTINUE
   20    CONTINUE
         X( IX ) = ABS( X( N ) ) + ( QF00EG*( X( IX ) ) + SCALE )/X( IX
     1        )*2.0D+0 + X( IX )
      ELSE IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         TEMP = TEMP**2
      END IF
      X( IX ) = X( IX )*X( IX )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
