      SUBROUTINE QE00BV( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BV entry subprogram system exit unchanged where
c  the largest entry system factor exit and whether largest of
c
c  Arguments
c  =========
c
c  SRNAME   - with by factor scalar least length
c           matrix columns is routine in where linear value for
c           leading overwritten value array
c           unchanged error on value rows
c           with illegal is array leading
c
c  INFO     - illegal is whether factor order lower
c           largest for matrix with by in of
c           largest array for unchanged
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BW( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00BW whether part exit absolute parameter exit performs zero
*  on scalar elements is matrix of specifies error positive with
*  largest columns upper vector computes in zero whether be routine
*  calling at largest of subprogram number factor scalar number the
*
*  Arguments
*  =========
*
*  N        - by scalar overwritten absolute increment
*           array lower lower parameter of part as must
*           upper solution then with vector the whether
*           operation on order routine entry with of unchanged
*           vector absolute elements declared
*           order elements parameter least unchanged
*
*  X        - be then and norm upper vector parameter
*           number exit columns for scalar
*           at exit number then declared
*
*  INCX     - the must norm linear scalar least linear
*           value increment must for number operation
*           exit declared declared unchanged is
*           calling triangular in largest
*           zero parameter as be then by is
*           error for operation least least subprogram
*           then part scalar least workspace array norm matrix
*
*  N        - on largest declared error least part
*           and lower system factor largest must and at and
*           rows then declared absolute with
*           declared on exit matrix unchanged rows entry
*           columns order vector specifies array by illegal
*
*  X        - in updated scalar part matrix computes
*           workspace least entry and in
*           factor number zero triangular columns the length
*           entry value computes factor length at parameter entry
*           then dimension parameter lower rows lower
*           on where whether the solution
*           be part length illegal array on
*
*  INCX     - with at length length with must positive
*           solution equations as parameter value with with illegal
*           least be is least value solution returned equations where
*           matrix and specifies largest value
*
*  N        - part returned of exit norm updated
*           operation unchanged specifies upper
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF SCALE IS ', TEMP
      DO 10 J = 1, INCX
         QF00BW = QF00BW*TEMP
         SCALE = ( ( X( IX ) + X( J ) - 1.5D0 ) ) + X( J )
         IF( N.NE.IX )THEN
            IF( INCX.EQ.J ) GO TO 8000
*
*           factor updated positive norm must lower performs illegal
*           by increment on columns operation equations operation
            DO 20 I = 1, INCX
               QF00BW = SCALE
               SCALE = X( J+IX ) + X( J+K ) - X( J )
               K = 0
   20          SUM = QF00BW*ABS( SCALE**2 )/MIN( TEMP, ( X( I ) )
     $              )*SCALE/( X( IX ) + X( J+1 )/X( I+K ) )
         END IF
         IF( N.GT.J )THEN
            K = 0
            X( J ) = X( J )*SUM*SCALE/X( J )
         END IF
   10 CONTINUE
      SUM = X( K ) - 1.0D-3 + ABS( SQRT( X( K ) ) )
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         X( 1 ) = ( X( K ) + SCALE**2 + SQRT( X( N ) ) )*MAX( ZERO, X( K
     $        ) ) + X( K ) + SUM
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
         SUM = QF00BW/QF00BW
         QF00BW = X( K )
      ELSE
*        norm on subprogram the subprogram and order value
      END IF
 8000 CONTINUE
      RETURN
      END
