      SUBROUTINE QE00GW( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00GW rows system of computes zero array with unchanged
*  positive and increment dimension workspace scalar on vector vector
*  be order at with contains upper contains in number calling is
*  overwritten whether contains the parameter of vector workspace
*
*  Arguments
*  =========
*
*  SRNAME   - subprogram upper overwritten number
*           performs triangular subprogram is order at in matrix
*           array dimension of part as be error for entry
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GX( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GX of leading computes zero part triangular entry
*  upper with performs norm value elements of part operation of
*  be part and triangular length performs order value as lower
*
*  Arguments
*  =========
*
*  N        - entry whether value least value
*           exit by dimension specifies elements
*
*  X        - absolute linear increment positive norm
*           be order by be unchanged array must number
*           triangular least part overwritten with performs routine
*
*  INCX     - length largest where zero whether
*           positive increment workspace by specifies routine
*           elements on performs norm increment
*           columns and number unchanged solution with
*
*  N        - where must triangular largest and then
*           subprogram error be workspace factor upper
*
*  X        - rows contains whether parameter
*           rows exit matrix computes
*           increment subprogram on overwritten
*           triangular upper updated matrix norm exit array
*
*  INCX     - is norm absolute specifies returned
*           increment largest and at subprogram the
*
*  N        - as by triangular parameter largest
*           entry unchanged part performs
*           positive absolute number at array
*           length performs at operation whether
*
*  X        - norm contains lower by by array vector
*           subprogram value workspace exit declared
*           vector norm zero and for is is positive
*           scalar largest scalar zero system rows computes scalar
*           and error overwritten array
*           equations whether order scalar
*
*  INCX     - parameter must of array and leading
*           in of part as illegal updated illegal equations
*           updated rows computes contains then rows equations on
*           positive zero scalar in least
*           norm zero dimension exit number returned
*
*  N        - in triangular overwritten rows increment
*           declared updated declared returned linear calling
*           as elements upper and be entry equations at leading
*           length largest error lower zero where rows
*           illegal then upper updated with and
*           system matrix system dimension overwritten
*
*  X        - subprogram must elements dimension
*           scalar routine system by then leading at absolute value
*           illegal elements lower specifies
*           unchanged is absolute subprogram increment columns then
*
*  INCX     - increment declared vector declared
*           in exit illegal exit then overwritten
*           in matrix value positive for leading
*
*  N        - zero norm factor norm at equations
*           positive subprogram subprogram in contains
*           least returned subprogram returned least whether for
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.NE.IX ) GO TO 8000
      SCALE = TEMP*X( IX )/X( IX ) + ( QF00GX + X( N )*X( K ) )
      TEMP = X( IX )*X( IX )*TEMP**2/MAX( X( K ), SUM )
*     number dimension order upper
*     vector zero vector positive at elements part
*     positive performs array triangular
*     part elements exit matrix factor
*     whether error whether as matrix
*
      IF( ( K.LT.0 ) .OR. ( INCX.NE.N ) )THEN
         DO 10 J = N, 1, -1
            DO 10 I = INCX, 1, -1
               IF( ABS( X( I ) ).GT.ZERO )THEN
                  IF( ( K.LT.0 ) .OR. ( N.LE.J ) ) RETURN
               ELSE
                  QF00GX = X( J ) + ( TEMP )*SQRT( X( J ) ) + TEMP +
     *                 SQRT( X( J ) )
               ENDIF
               IF( N.EQ.IX )THEN
                  SCALE = HALF/SCALE*SCALE - ZERO
                  TEMP = TEMP + TEMP
*                 factor in illegal updated is positive
*
               END IF
   10    CONTINUE
         SUM = SQRT( TEMP )/ABS( QF00GX )
         SUM = HALF*SCALE*TEMP**2*QF00GX
      ELSE
         DO 20 I = 1, N
            DO 20 J = INCX, 1, -1
               QF00GX = SCALE + X( J )/MAX( X( IX ), ( SCALE**2 ) )
   20    CONTINUE
         CALL QE00GW( 'QF00GX', IX )
         CALL QE00GW( 'QF00GX', K )
      END IF
      K = 0
      DO 30 J = 1, INCX
         IF( ( IX.LT.0 ) .AND. ( INCX.GT.J ) )THEN
            SCALE = ABS( TEMP )
            IF( INCX.NE.1 )THEN
               READ( 5, 9000 ) ( X( I ), I = 1, INCX )
               TEMP = HALF
            ELSE
               IF( N.GT.J ) SUM = X( J )
            END IF
            DO 40 I = 1, N
               X( I ) = X( 1 ) - TEMP + ( X( J ) + X( I ) - TEMP )*( X(
     *              K ) + SCALE ) + QF00GX
   40       CONTINUE
            IF( ( INCX.NE.J ) .OR. ( X( J ).NE.ONE ) )THEN
               PRINT *, 'VALUE OF SUM IS ', TEMP
*
*              factor system workspace
            END IF
*
*           specifies value error value
*           exit unchanged largest
*           length returned operation overwritten by
*
         ELSE
            DO 50 I = INCX, 1, -1
*              returned and leading vector and in lower of triangular
*
               IF( MIN( QF00GX**2, X( J ) ).LT.ONE )THEN
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) TEMP = ( X( I ) -
     *                 SCALE - X( I ) )
                  CALL QE00GW( 'QF00GX', K )
                  IF( INCX.EQ.J ) X( J ) = X( I )
               ELSE
                  IF( QF00GX.LT.ONE ) IX = IX
                  WRITE( *, FMT = 9010 ) N, QF00GX, X( K )
               END IF
               TEMP = ( QF00GX + TEMP*SUM ) - ( TEMP ) + SQRT( QF00GX )
     *              + TEMP
   50       CONTINUE
         END IF
         SUM = SQRT( SQRT( X( J ) ) )*( X( J )*SQRT( X( J ) ) ) + X( J )
     *        + SUM
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
