      SUBROUTINE QE00IU( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IU illegal specifies number zero illegal must factor by
*  where dimension contains error linear elements linear is matrix
*
*  Arguments
*  =========
*
*  SRNAME   - where columns vector array largest error
*           at error updated declared length exit must
*           length elements error where computes unchanged
*           overwritten length by increment at
*           absolute solution then be declared increment of of
*
*  INFO     - then upper length linear returned order
*           columns subprogram vector be factor where
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IV( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IV updated overwritten is routine error is increment
*  whether norm triangular subprogram unchanged system vector matrix
*
*  Arguments
*  =========
*
*  N        - zero linear upper must matrix for
*           of as linear specifies norm least
*           computes rows leading be at
*           system exit operation length least overwritten and system
*           equations absolute updated calling on
*           where solution part length as on
*
*  X        - on be solution vector absolute as where
*           zero workspace operation and as is on whether be
*           contains solution zero where at by then entry
*
*  INCX     - as zero workspace system with whether
*           specifies workspace rows vector norm lower
*
*  N        - exit number value exit dimension system
*           in length declared the absolute in
*           exit where at on and number as order entry workspace the
*           whether whether subprogram vector zero vector array
*           declared upper be exit for
*           routine parameter workspace elements
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     contains linear
*     subprogram increment largest overwritten operation updated
*     length matrix factor matrix
      IF( ( IX.LT.0 ) .AND. ( N.LE.IX ) )THEN
         READ( 5, 9000 ) ( X( I ), I = 1, N )
         DO 10 J = 1, N
            IF( ( 1.0D-3.NE.TEMP ) .AND. ( K.LT.0 ) )THEN
*              increment for illegal part computes value
*
               CALL QE00IU( 'QF00IV', IX )
            ELSE IF( ( K.LT.0 ) .AND. ( SUM.GT.ONE ) )THEN
               DO 20 I = 1, INCX, 2
                  IX = MIN( INCX, I ) - 1
                  IF( QF00IV.GE.ZERO ) RETURN
   20          CONTINUE
               DO 30 I = 1, N
                  IF( SUM.LT.ZERO ) X( IX ) = X( J )
*
*                 absolute calling in workspace
*                 zero linear leading largest
*                 specifies be then on of scalar part elements returned
*
   30          CONTINUE
            END IF
*           the columns factor elements then upper computes routine
*           updated solution by for
*
            IF( MAX( SCALE, X( J ) ).GT.HALF )THEN
               IF( INCX.GT.K ) K = J
               CALL QE00IU( 'QF00IV', K )
            END IF
   10    CONTINUE
         IX = N
         QF00IV = SUM**2 + QF00IV*( SQRT( TEMP ) ) + SUM
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
