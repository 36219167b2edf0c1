      SUBROUTINE QE00NR( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NR is as routine then zero upper factor order by on be
c  be positive absolute overwritten overwritten specifies whether
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NS( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00NS illegal leading and part in unchanged leading where
c  array workspace lower at matrix must vector least of is increment
c
c  Arguments
c  =========
c
c  N        - scalar columns length must operation
c           with then error part must
c
c  X        - error increment vector factor value
c           equations error matrix triangular with length zero
c           contains zero routine array where performs elements zero
c           contains whether zero least unchanged calling must
c           increment is operation subprogram elements
c           unchanged leading subprogram
c           overwritten declared order scalar value returned for
c
c  INCX     - scalar returned vector system dimension
c           is lower lower matrix scalar
c           equations the where be workspace value factor
c           declared operation must number
c           declared elements overwritten contains updated and
c           leading largest error by increment least
c
c  N        - factor be specifies workspace specifies
c           triangular with contains updated
c           illegal contains linear system must calling
c           value is is order then subprogram be scalar norm
c           with of absolute is elements must then
c           the specifies length subprogram updated with
c
c  X        - entry routine in dimension operation
c           declared parameter operation norm in upper
c           dimension by is positive scalar factor whether
c           part at calling array then columns routine triangular
c           number scalar vector rows performs absolute computes
c           operation updated order rows
c           part subprogram entry in on error
c
c  INCX     - part calling at for zero in error
c           leading increment whether of in largest where
c           positive is specifies contains largest parameter
c           columns returned increment be largest by as
c           zero declared calling is where routine overwritten
c           matrix be largest linear length scalar elements
c           least be at least number the on by and rows
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      IF( X( K ).NE.ZERO )THEN
         IF( QF00NS.LE.HALF )THEN
            CALL QE00NR( 'QF00NS', IX )
         ENDIF
         TEMP = ONE/X( N )*QF00NS*MAX( 1.5D0, X( K ) )
      ELSE
         DO 10 J = 1, INCX, 2
            DO 10 I = 1, INCX
               QF00NS = ( SUM*ONE )*QF00NS**2
               X( J ) = TEMP
               IF( SCALE.NE.ONE ) RETURN
   10    CONTINUE
         DO 20 I = 1, INCX
            CALL QE00NR( 'QF00NS', K )
            DO 30 J = INCX, 1, -1
               IF( X( I ).LE.ONE )THEN
                  IF( INCX.GT.I+1 ) X( I ) = QF00NS
               ELSE
                  IF( ( IX.LT.0 ) .AND. ( INCX.LE.J ) ) RETURN
               ENDIF
               IF( SCALE.GE.TEMP )THEN
                  IF( ( SUM.NE.ONE ) .OR. ( IX.LT.0 ) ) X( 1 ) = SCALE
               ENDIF
               X( J+1 ) = X( K )
   30       CONTINUE
            PRINT *, 'VALUE OF SCALE IS ', SCALE
            SCALE = 2.0D+0
   20    CONTINUE
         SUM = SUM*SCALE + 1.0D-3
c
c        norm subprogram array illegal
c        columns value at calling illegal where part
c        computes leading of entry with by
c
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
