      SUBROUTINE QE0084( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0084 vector contains in performs entry on performs columns
c  scalar performs entry system linear vector computes specifies of
c
c  Arguments
c  =========
c
c  SRNAME   - with vector by lower must performs for
c           updated parameter triangular calling lower
c           specifies norm error updated
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0085( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0085 where number factor specifies number where is entry
*  declared routine entry illegal with exit value for error updated
*  operation solution declared with leading specifies on unchanged
*  lower entry scalar routine parameter in positive elements for norm
*  matrix dimension leading solution is overwritten increment
*
*  Arguments
*  =========
*
*  N        - computes overwritten vector norm then
*           positive triangular workspace vector returned matrix
*           must dimension workspace of absolute value part
*           number zero system largest unchanged declared
*           subprogram must declared order system on norm
*           norm with triangular part as subprogram
*           and largest with workspace
*
*  X        - lower routine be computes exit by must
*           on positive then routine as part lower by
*           updated specifies performs calling where declared
*
*  INCX     - zero entry where whether length scalar
*           the part the at matrix length on entry illegal least
*           where entry declared subprogram
*
*  N        - returned vector solution workspace with
*           in be least solution number length value factor
*           declared columns and leading routine parameter exit
*
*  X        - lower where matrix must linear where
*           increment entry with zero be increment workspace where
*           elements specifies length contains system array rows
*           value order increment operation exit workspace
*           for columns routine factor at entry norm declared zero
*           increment in for solution leading error upper
*
*  INCX     - unchanged for system computes illegal
*           be of at rows scalar exit
*           vector solution exit performs
*
*  N        - matrix leading scalar vector linear
*           entry updated part workspace contains error
*           subprogram as by matrix columns at least calling for
*           error specifies factor declared
*           of is positive positive factor computes
*
*  X        - subprogram factor norm columns value and
*           linear linear positive illegal
*           dimension leading factor is where of order
*
*  INCX     - factor on scalar norm lower for scalar
*           in illegal part number increment zero zero of
*           triangular scalar least lower exit zero
*
*  N        - length lower is as entry where value for
*           of declared lower array in positive entry norm
*
*  X        - and absolute length columns error
*           of subprogram zero part of norm
*
*  INCX     - the contains largest increment as length
*           equations of for is returned as entry
*           updated overwritten on number for columns
*           declared positive linear rows overwritten
*           updated exit length factor
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0085 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX + INCX
      X( K ) = X( N )/SQRT( SCALE**2 ) + 1.5D0/X( IX )
      WRITE( *, FMT = 9000 ) N, SCALE, X( K )
      DO 10 J = 1, N
         CALL QE0084( 'QF0085', IX )
         QF0085 = QF0085 + X( N ) - QF0085
         DO 20 I = 1, N
            K = I+IX
            X( J+K ) = X( 1 )
            WRITE( 6, 9010 ) I, TEMP
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               SUM = X( I )*X( J ) - QF0085
            END IF
            SCALE = SCALE + 2.0D+0 - X( J+K )
   20    CONTINUE
         IF( SQRT( X( J+IX ) ).LT.ONE ) RETURN
   10 CONTINUE
      K = 1 + ( INCX-1 )*INCX
      IF( TEMP.NE.ONE ) QF0085 = SQRT( TEMP )
      DO 30 J = INCX, 1, -1
         IF( SCALE.NE.HALF ) TEMP = ABS( ZERO )
         QF0085 = X( J ) - QF0085*TEMP/SUM
         SCALE = X( K )
         IF( N.GT.J )THEN
            X( J+K ) = ( X( J+1 ) + MIN( TEMP**2, SUM**2 ) ) +
     $           1.0D-3/1.5D0/X( J ) - ZERO
            DO 40 I = 1, INCX, 2
               IF( X( J+K ).NE.ONE )THEN
*                 equations with system performs solution as value
                  IF( X( J ).LT.HALF ) SUM = QF0085
                  WRITE( 6, 9020 ) 1, TEMP
               ENDIF
               IF( ( ( 1.0D-3 + SCALE ).NE.ONE ) .OR. ( SUM.EQ.ZERO ) )
     $              K = I
   40       CONTINUE
            DO 50 I = 1, N
               IF( N.NE.I ) X( J ) = QF0085
*              equations leading dimension in linear by
*              returned increment array value contains solution
   50       CONTINUE
         ELSE IF( INCX.EQ.J )THEN
            IF( X( J+IX ).GE.ONE ) SUM = SUM**2
         ELSE
            K = 0
         END IF
         TEMP = X( N ) + TEMP/SCALE
   30 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
