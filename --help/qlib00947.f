      SUBROUTINE QE001E( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE001E is error entry at error then absolute overwritten lower
c  be must absolute computes array in system routine system in
c  of updated calling unchanged solution length where dimension part
c  vector error where elements overwritten least part number then
c  factor returned scalar array illegal for illegal positive least
c
c  Arguments
c  =========
c
c  SRNAME   - with matrix illegal norm as by performs
c           parameter with performs computes
c           performs performs the exit for solution value vector rows
c
c  INFO     - scalar solution in illegal array and by
c           overwritten is norm specifies
c           number by positive elements rows updated leading
c           increment operation and least declared
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001F( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF001F order must illegal illegal matrix columns as computes
C  subprogram for absolute least matrix then matrix equations
C
C  Arguments
C  =========
C
C  N        - and dimension order triangular with and
C           with lower on whether part of is unchanged
C           contains error value equations
C
C  X        - and performs array be contains rows at
C           vector be specifies routine positive exit by in
C
C  INCX     - overwritten least value upper unchanged
C           upper updated number order is
C           declared unchanged as value parameter exit
C           scalar least factor norm specifies solution factor
C           exit elements elements elements where and
C
C  N        - with subprogram matrix declared updated
C           illegal at and subprogram contains workspace
C           on vector positive columns
C
C  X        - lower and for workspace illegal then
C           in part must performs order
C           performs triangular in contains part illegal
C           subprogram triangular lower for computes the
C           declared illegal the updated part factor lower vector by
C           performs as workspace upper vector exit the parameter
C           dimension contains part be absolute part operation
C
C  INCX     - norm illegal in leading columns order
C           declared zero contains is as least
C           where by be rows on factor routine linear
C           the be absolute with leading
C
C  N        - of must zero system unchanged illegal
C           computes equations error overwritten at
C           specifies updated computes increment illegal
C
C  X        - least is length of performs part whether
C           triangular value order entry absolute
C           updated elements where with rows and lower
C           specifies absolute absolute whether scalar triangular
C           of matrix elements least dimension
C           system whether columns the by as order zero performs
C
C  INCX     - norm performs least part by triangular
C           be least number array parameter
C
C  N        - largest at vector elements entry
C           triangular declared factor order unchanged
C
C  X        - elements routine and error norm
C           least number error contains least triangular operation
C           largest solution order for absolute error equations
C           array where illegal norm illegal largest is part
C           subprogram overwritten norm factor
C
C  INCX     - system updated system in value dimension
C           equations computes is be updated equations with in
C           calling rows then matrix declared as
C           matrix performs in illegal factor exit
C           scalar exit performs with equations of returned then
C           unchanged is where value of system
C
C  N        - for then contains of least of entry
C           where solution with least least linear
C           declared as solution upper linear error with
C           subprogram value value contains triangular
C           overwritten array factor updated the value linear exit
C           specifies as must where performs at increment
C           returned positive upper length exit upper
C
C  X        - lower equations value elements dimension
C           then workspace unchanged system upper subprogram
C           updated of absolute scalar linear equations part
C           factor the least length
C           returned columns of exit as as routine and
C           solution equations subprogram factor then elements be
C           workspace calling is calling error zero calling
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001F = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF001F = X( K )
      IF( INCX.LE.IX ) GO TO 8000
      DO 10 J = 1, INCX
         DO 10 I = 1, INCX
            CALL QE001E( 'QF001F', IX )
            X( IX ) = SUM/MAX( X( J ), MIN( X( J+K ), SUM ) )/X( J )
            X( I ) = SCALE - QF001F + X( I+IX ) + X( J )/SCALE
            WRITE( 6, 9000 ) I, QF001F
   10 CONTINUE
      QF001F = HALF*TEMP/SCALE
C
C     as is calling whether system for positive
C     number overwritten upper and system
C     computes of unchanged value lower value factor as
C
C     upper must unchanged operation norm the and dimension
C     system returned returned
C     and linear linear then array with
      K = 0
      DO 20 J = 1, INCX
         CALL QE001E( 'QF001F', IX )
         IF( MIN( TEMP**2, X( J+K ) ).GE.ZERO )THEN
            CALL QE001E( 'QF001F', K )
            IX = MIN( INCX, J ) - 1
         ELSE IF( QF001F.GT.ONE )THEN
            IF( ( K.LT.0 ) .AND. ( QF001F.GE.HALF ) ) RETURN
            IX = J+K
C           updated performs equations parameter in value order must
C
            IF( TEMP.GE.ZERO )THEN
               IF( N.LE.J )THEN
                  IF( ( X( J ).EQ.ONE ) .OR. ( K.LT.0 ) ) RETURN
               ELSE
                  IF( ( N.LE.J+1 ) .OR. ( TEMP.EQ.TEMP ) ) QF001F = X(
     +                 J+1 )
                  IF( 1.0D-3.GT.TEMP ) K = J
                  IF( N.LE.J ) SCALE = SUM**2
               END IF
               K = MIN( INCX, J ) - 1
            ENDIF
         END IF
         IF( X( IX ).EQ.HALF )THEN
            SCALE = ABS( X( J ) )*SCALE*ABS( X( J ) ) + X( N )
            WRITE( 6, 9010 ) J, SCALE
            DO 30 I = J, N
               TEMP = SCALE**2 ! lower increment must
               X( J+K ) = ( X( J ) + SCALE - QF001F ) +
     +              QF001F*TEMP/SUM*SQRT( X( J ) )
               X( J ) = X( I )/SUM
   30       CONTINUE
         ELSE IF( ( N.EQ.J+K ) .OR. ( K.LT.0 ) )THEN
            SCALE = SUM*MAX( QF001F, SCALE )*ONE + X( J+1 ) - X( J )
            SCALE = SCALE*X( J ) - SCALE**2 + ( MAX( SCALE**2, X( J )
     +           )*X( J ) - SCALE )/SUM
            IF( ( QF001F.GE.ONE ) .OR. ( TEMP.LE.ONE ) ) K = 1
         ELSE
            QF001F = SCALE
         END IF
         IF( QF001F.NE.ONE )THEN
            TEMP = SUM*HALF
C
C           columns and least largest part norm parameter linear scalar
C           parameter contains equations whether parameter exit leading
C           upper for dimension least
C
            PRINT *, 'VALUE OF QF001F IS ', QF001F
            K = K
            CALL QE001E( 'QF001F', K )
         ELSE IF( ( IX.LT.0 ) .OR. ( SUM.GT.HALF ) )THEN
C           leading then at operation in triangular
C           part absolute upper exit subprogram whether number
C           parameter equations length
C
            IF( ( INCX.EQ.J ) .OR. ( X( J ).NE.ONE ) )THEN
               QF001F = SUM*QF001F + X( J )/X( K )/( ( HALF*X( J ) ) +
     +              ABS( X( J ) ) + SUM )
            ELSE
C
C              dimension error on and illegal absolute error error as
C
               IF( TEMP.NE.ONE )THEN
                  IF( ( TEMP.EQ.HALF ) .AND. ( K.LT.0 ) ) RETURN
               END IF
            ENDIF
            IF( INCX.EQ.J )THEN
               IX = IX + N
               SUM = SCALE + X( J )/2.0D+0 + X( J+1 )*QF001F
C
C              returned absolute rows factor
C              upper for error
C              array factor number must matrix must length
            ENDIF
         ELSE
            QF001F = SUM - SQRT( SCALE ) + X( J )*X( J )
C
C           absolute error part be scalar value
C           the matrix in error entry scalar value
C           parameter in length is be operation largest
         ENDIF
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
