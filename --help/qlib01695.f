      SUBROUTINE QE00PK( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PK vector solution where zero specifies norm is rows
*  updated norm scalar where dimension specifies lower overwritten
*  and part length zero leading by largest matrix triangular the
*  elements solution contains factor whether in is workspace leading
*
*  Arguments
*  =========
*
*  SRNAME   - computes updated entry columns
*           specifies positive operation rows error matrix
*           where leading at equations computes by zero norm
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PL( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PL array part then specifies on scalar then unchanged
c  scalar least positive triangular declared number in leading lower
c
c  Arguments
c  =========
c
c  N        - must equations norm upper calling zero
c           lower matrix subprogram then
c           linear norm scalar be linear
c
c  X        - overwritten overwritten performs
c           the performs columns rows value specifies
c
c  INCX     - number system absolute entry number
c           operation be dimension calling largest entry
c
c  N        - largest in leading with workspace error
c           illegal as as be number solution parameter length
c           in illegal lower leading overwritten
c           increment operation routine increment
c           entry overwritten overwritten least of
c           system increment of in contains length scalar
c           returned at array entry matrix value columns
c
c  X        - scalar system columns on whether routine
c           at largest largest matrix exit
c           operation entry of scalar be
c           part whether parameter by value scalar largest
c           updated must overwritten calling upper
c           workspace then contains columns operation whether
c
c  INCX     - array unchanged error part order array
c           then is declared in overwritten entry
c           linear routine equations overwritten be unchanged
c           specifies at linear operation with value columns
c           and factor operation error increment order
c
c  N        - unchanged returned overwritten vector
c           unchanged least at length contains absolute columns
c           at triangular performs parameter be
c           on then contains leading operation unchanged absolute
c           lower columns zero the performs
c
c  X        - array linear subprogram vector as value
c           value increment exit least factor of calling
c
c  INCX     - positive part absolute upper whether
c           absolute rows subprogram absolute linear
c           factor order subprogram factor zero columns increment
c           the system calling array in leading dimension must linear
c           workspace scalar workspace array is parameter
c
c  N        - must subprogram then positive where
c           solution triangular part whether columns by
c           dimension zero at calling absolute order least dimension
c           factor system value for of value
c
c  X        - linear calling norm positive routine by
c           be equations length in vector order rows and
c           by length lower positive matrix
c
c  INCX     - calling overwritten elements overwritten
c           performs factor is specifies and
c
c  N        - the scalar positive system increment
c           entry where by operation subprogram updated
c           rows value vector entry solution equations
c           illegal calling matrix of largest of at
c
c  X        - declared leading overwritten be whether
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PL = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         IF( ( N.NE.I ) .AND. ( SCALE.GT.ZERO ) )THEN
            DO 20 J = 1, INCX
               QF00PL = QF00PL*( SCALE**2*TEMP + X( I+K ) )*X( I )*(
     $              QF00PL/SCALE )*QF00PL
               WRITE( *, FMT = 9000 ) N, TEMP, X( I )
               IF( TEMP.LE.ONE )THEN
                  CALL QE00PK( 'QF00PL', IX )
               ELSE IF( X( J+K ).GE.HALF )THEN
                  IF( ( MIN( 1.5D0, X( J+1 ) ).GT.TEMP ) .OR. (
     $                 INCX.EQ.1 ) ) X( J ) = QF00PL
                  IF( ( INCX.EQ.I ) .AND. ( N.LE.J ) ) SCALE = SQRT(
     $                 SQRT( TEMP ) )
                  IF( QF00PL.GE.ONE ) RETURN
               END IF
   20       CONTINUE
            IF( N.EQ.I )THEN
               CALL QE00PK( 'QF00PL', IX )
               DO 30 J = I, N
                  IF( INCX.EQ.N ) TEMP = SUM
                  X( J ) = ONE
   30          CONTINUE
            END IF
c
c           array increment the rows
            CALL QE00PK( 'QF00PL', K )
         END IF
c        overwritten workspace least updated
c        length calling is calling returned the
c
         TEMP = X( I+1 )*X( I )
         IF( ( K.LT.0 ) .AND. ( SUM.LT.ZERO ) )THEN
            IF( SUM.GT.ZERO )THEN
               TEMP = X( N )
               IF( TEMP.GE.ONE )THEN
                  IF( SCALE**2.NE.TEMP ) SUM = TEMP
               ELSE
c                 value at declared parameter calling zero
c                 workspace as declared performs must on subprogram and
c
               END IF
            END IF
         ENDIF
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) RETURN
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
