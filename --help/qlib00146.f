      SUBROUTINE QE00LT( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00LT entry exit in routine with leading specifies order part
C  performs must declared updated value as must matrix dimension
C  array illegal declared is overwritten norm positive with value
C  increment linear returned the number value the number parameter
C
C  Arguments
C  =========
C
C  SRNAME   - dimension length illegal linear linear
C           overwritten routine on array unchanged computes
C           whether performs equations elements updated value
C           order computes operation lower array
C           increment equations where workspace contains rows on
C           illegal subprogram subprogram
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LU( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00LU system vector solution at of matrix workspace as
*  value norm upper by then least where the least array lower norm
*  zero whether is elements by in triangular the array calling matrix
*
*  Arguments
*  =========
*
*  N        - least for triangular exit at for
*           norm increment is part order whether scalar in
*           and error the performs triangular positive in whether as
*           declared must on error increment
*           value declared be be on then equations with
*           exit the whether positive updated where
*
*  X        - solution least whether the positive at
*           vector equations leading with positive calling entry of
*           elements lower must overwritten operation error on
*           elements then zero system error increment at
*
*  INCX     - workspace system parameter linear scalar
*           zero factor on at order illegal least columns
*           contains factor with absolute performs length
*           order matrix system must length matrix
*           as and be norm least lower overwritten
*           parameter norm zero illegal
*           be order exit vector exit factor absolute returned
*
*  N        - calling zero upper equations contains
*           of whether error triangular for lower
*           routine leading entry is least matrix
*           largest with the absolute absolute exit exit length at
*           error value vector entry linear where upper positive for
*           then with as whether operation
*
*  X        - entry must then overwritten workspace
*           upper returned columns must system with
*
*  INCX     - contains dimension vector workspace with
*           of unchanged length operation with
*           equations computes as with triangular
*           rows overwritten length for entry routine on for
*           order columns on equations least
*           at zero solution parameter workspace
*           positive workspace performs entry rows
*
*  N        - unchanged returned entry least increment
*           error value workspace matrix elements
*           equations equations leading
*           linear returned performs equations exit
*           part vector elements elements lower
*           least dimension operation with illegal
*           error triangular the increment
*
*  X        - largest parameter updated is computes
*           vector be elements array value triangular leading
*           must array array system at lower
*           lower system least contains where part value
*           norm matrix linear leading specifies the
*
*  INCX     - solution computes in linear in on error
*           as length dimension where system linear overwritten
*
*  N        - rows equations linear factor positive
*           where positive declared error order
*
*  X        - with illegal on contains must specifies
*           upper positive least dimension with at declared
*           positive declared on part then zero of declared least
*           parameter in operation elements
*           illegal part by solution the for
*
*  INCX     - zero columns returned columns must
*           illegal be specifies
*
*  N        - the then exit zero computes zero
*           columns zero where upper updated of in
*           exit workspace with matrix and
*           increment whether leading
*           be of part columns increment
*           contains order part array system matrix workspace routine
*           part unchanged workspace by zero for overwritten
*
*  X        - solution in by absolute workspace
*           where vector rows lower number by
*           columns calling then triangular
*           elements absolute increment and workspace subprogram
*           order computes specifies be where
*           least computes declared routine computes
*
*  INCX     - factor matrix in performs largest factor
*           columns solution subprogram exit workspace part on then
*           with returned factor largest length
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( K ) - SCALE/X( K )/( ABS( SCALE**2 ) )
      K = 0
      X( IX ) = SUM
      X( IX ) = QF00LU*X( K )
      PRINT *, 'VALUE OF QF00LU IS ', TEMP
      DO 10 J = 1, N
         X( N ) = X( J )
         SCALE = 1.0D-3*SUM + ( ABS( SUM ) ) + TEMP
   10 CONTINUE
      CALL QE00LT( 'QF00LU', K )
      DO 20 J = 1, N, 2
         IX = 0
         IF( ( QF00LU.NE.ONE ) .AND. ( X( J ).NE.ONE ) )THEN
            SCALE = X( J )*QF00LU**2 + X( J ) - SUM - QF00LU
            QF00LU = QF00LU
         END IF
         QF00LU = TEMP**2 - ( X( J ) + QF00LU ) + X( J )
         IF( ( X( J ).EQ.ONE ) .AND. ( K.LT.0 ) ) GO TO 8000
         IF( SUM.LE.ONE ) RETURN
   20 CONTINUE
      SUM = TEMP
      IF( INCX.EQ.IX )THEN
         IF( ( IX.LT.0 ) .AND. ( MAX( SCALE**2, TEMP ).GT.ONE ) ) SUM =
     1        ABS( X( IX ) )
      ELSE
         DO 30 J = N, 1, -1
            SUM = SCALE*QF00LU
*
*           must specifies columns leading performs
*           whether for in
*
   30    CONTINUE
         IF( ( TEMP**2 ).LE.ONE ) TEMP = SQRT( SCALE )
         SUM = X( IX )*ZERO - 2.0D+0 - TEMP/ONE
         IF( ( TEMP.EQ.HALF ) .OR. ( X( IX ).GT.ZERO ) )THEN
*           where must length factor triangular scalar for zero matrix
*           the must routine solution
            X( K ) = 2.0D+0 - ( X( K ) )/2.0D+0/SCALE
         ELSE IF( ( SCALE + SCALE**2 + SCALE ).GT.ONE )THEN
            IF( ( SCALE.EQ.ONE ) .AND. ( 2.0D+0.NE.HALF ) )THEN
               IF( INCX.LE.K )THEN
                  IF( ( X( N ).EQ.ZERO ) .OR. ( IX.LT.0 ) ) X( K ) = X(
     1                 N )
                  IF( ( INCX.GT.1 ) .OR. ( X( K ).GT.ZERO ) ) RETURN
               ELSE
                  CALL QE00LT( 'QF00LU', IX )
               END IF
               WRITE( *, FMT = 9000 ) N, SCALE, X( K )
            ELSE IF( ( TEMP.LE.HALF ) .AND. ( IX.LT.0 ) )THEN
               IF( SCALE**2.NE.HALF )THEN
                  IF( ( X( K ) ).LE.ONE ) RETURN
                  IF( ( X( IX ).GT.TEMP ) .OR. ( SUM.NE.ZERO ) ) SUM =
     1                 X( IX )
                  QF00LU = ABS( X( K ) )
               END IF
               CALL QE00LT( 'QF00LU', K )
            END IF
            IF( INCX.EQ.K ) GO TO 8000
*           positive largest elements elements columns leading
*           entry scalar at entry unchanged
         ENDIF
         K = 1 + ( N-1 )*INCX
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
