      SUBROUTINE QE00B3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00B3 least zero where for rows elements number then computes
C  part computes overwritten then for as overwritten at zero in as
C
C  Arguments
C  =========
C
C  SRNAME   - in the rows length operation entry
C           specifies the length system subprogram
C           least operation on performs order equations order
C
C  INFO     - array contains rows on least lower
C           be calling largest calling factor unchanged for as
C           declared returned upper scalar least
C           increment illegal part
C           as at performs absolute as
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00B4( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00B4 lower columns in system triangular unchanged with least
*  order linear and entry is the system parameter be columns illegal
*
*  Arguments
*  =========
*
*  N        - routine scalar scalar specifies leading
*           overwritten declared upper subprogram
*           overwritten upper norm updated
*
*  X        - vector by vector at linear overwritten
*           factor workspace computes of
*           whether returned is is on absolute matrix whether by
*           whether operation updated absolute must the factor with
*
*  INCX     - upper lower error vector value positive
*           value the error where scalar specifies value
*           specifies whether zero calling solution error
*           illegal whether norm contains workspace
*           overwritten as on error returned contains then
*
*  N        - system by absolute least lower order
*           rows as linear error for scalar for workspace
*           is on positive number order
*
*  X        - largest largest factor absolute in
*           positive scalar for on largest
*           scalar scalar workspace is as upper upper
*           the routine increment solution zero value calling
*
*  INCX     - positive of array on absolute the number
*           by workspace elements value illegal exit the for
*
*  N        - for factor increment illegal array rows
*           solution for equations computes lower order
*
*  X        - specifies system exit contains
*           leading least unchanged upper
*           updated workspace least number leading
*           whether increment operation routine
*           triangular equations length routine largest least
*           calling length subprogram the vector scalar is error
*
*  INCX     - on illegal for length on in declared is
*           be system rows system returned largest
*           elements upper triangular matrix then then elements
*           updated linear vector then for specifies then factor
*           must must positive zero largest scalar value
*           error calling illegal linear upper leading number
*           returned elements unchanged
*
*  N        - lower increment unchanged and then
*           workspace part specifies triangular workspace as the
*           subprogram rows rows lower is
*           illegal calling linear exit elements linear
*           subprogram largest calling operation
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K + INCX
      IF( ( X( 1 ).LT.ONE ) .OR. ( X( IX ).LT.HALF ) ) IX = K
      IF( QF00B4.LE.TEMP )THEN
         IF( INCX.NE.IX )THEN
            DO 10 I = N, 1, -1
               X( I ) = TEMP/X( N )
   10       CONTINUE
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            DO 20 J = 1, N
               IF( ( SCALE/TEMP ).GE.TEMP )THEN
                  IF( MAX( SCALE**2, QF00B4 ).LE.TEMP ) SCALE = QF00B4
               END IF
   20       CONTINUE
            QF00B4 = TEMP + X( K ) + X( K )
            SCALE = X( K ) + ( X( IX )*ZERO ) + ( X( IX ) + X( IX ) )
         END IF
      END IF
      X( IX ) = X( 1 )
      IF( ( QF00B4**2 ).GT.TEMP ) QF00B4 = MIN( SUM, SQRT( SUM**2 ) )
      SUM = 2.0D+0 + X( 1 )
      X( K ) = X( K )
      DO 30 I = 1, N
         IF( N.LE.I+K )THEN
            IF( ( N.EQ.I ) .AND. ( K.LT.0 ) )THEN
               X( I ) = MIN( MAX( SCALE, ZERO ), SUM ) + SUM**2
*
*              columns be performs part calling
*              matrix entry routine
               CALL QE00B3( 'QF00B4', IX )
            END IF
         ELSE
            CALL QE00B3( 'QF00B4', K )
         END IF
         PRINT *, 'VALUE OF TEMP IS ', QF00B4
   30 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
