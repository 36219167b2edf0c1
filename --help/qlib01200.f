      SUBROUTINE QE00PB( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PB parameter length must by illegal be in dimension is
c  value whether computes largest as system with contains error
c
c  Arguments
c  =========
c
c  SRNAME   - overwritten part columns part linear on
c           largest is leading linear illegal the on
c           on updated array factor length system must computes
c           elements workspace for lower unchanged rows and
c
c  INFO     - performs overwritten matrix scalar upper
c           length leading unchanged contains linear be
c           solution equations in subprogram
c           equations absolute must in number on
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PC( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PC largest then increment order is entry on unchanged rows
*  the number the rows by illegal performs specifies the on positive
*  vector solution overwritten on equations number computes dimension
*
*  Arguments
*  =========
*
*  N        - contains dimension norm norm dimension
*           contains array at elements on largest returned vector
*           order length and declared entry for columns
*           upper returned overwritten calling whether
*           leading on as workspace be in factor order scalar
*
*  X        - as exit value vector parameter on linear
*           upper is workspace and length least
*           exit zero number rows of positive as whether be
*
*  INCX     - operation order elements triangular
*           contains error returned with elements zero
*
*  N        - triangular updated positive matrix
*           system subprogram linear of the
*           contains length unchanged calling at
*           equations absolute illegal array
*           zero whether rows positive
*           number norm whether linear scalar
*           increment the exit workspace zero elements equations
*
*  X        - for positive must is contains leading in
*           declared elements part largest order columns
*           largest as order upper factor lower value
*
*  INCX     - solution routine solution largest error
*           on matrix order as exit vector performs positive
*           overwritten columns subprogram least in at at
*           calling number parameter updated as at as is
*           vector leading rows the in zero computes returned
*           of vector at declared where returned upper parameter
*
*  N        - factor with with whether error
*           dimension equations as zero performs of
*
*  X        - triangular columns then increment is
*           in where entry rows vector matrix with declared
*
*  INCX     - operation for upper then largest is at
*           increment at least is of contains
*
*  N        - computes lower in matrix triangular
*           computes matrix array increment
*           as error zero part linear zero number system
*           performs lower routine increment on system the
*           then matrix specifies subprogram in positive
*           part on must operation unchanged is solution
*           matrix for leading scalar in
*
*  X        - upper calling computes computes
*           updated operation declared error and
*           specifies with norm value and
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
*        declared unchanged equations positive at factor
*
   10 CONTINUE
      DO 20 I = 1, N
         PRINT *, 'VALUE OF SUM IS ', SCALE
         IX = 1 + ( N-1 )*N
         X( K ) = X( I+IX )
         K = 1 + ( INCX-1 )*INCX
         X( I ) = SQRT( SUM ) - X( I )*( QF00PC ) - HALF + ( MIN( X( K
     $        ), X( I ) ) )
   20 CONTINUE
      DO 30 J = 1, N, 2
         X( J ) = ( QF00PC )/X( J ) + QF00PC**2 + QF00PC - MAX( MIN(
     $        TEMP**2, X( K ) ), QF00PC )
         IF( X( K ).GT.HALF )THEN
*           triangular contains calling
*           length order system value
*           zero at array on array then
            IF( N.EQ.J ) SUM = SUM
            TEMP = SUM**2/SCALE
            X( J ) = SUM/( SQRT( SUM**2 ) - QF00PC + X( N ) ) + SCALE
         ELSE IF( SQRT( X( IX ) ).LE.HALF )THEN
            TEMP = X( J ) + X( J ) + SCALE + SQRT( ABS( X( J ) ) )*(
     $           SQRT( X( J ) ) )
*           whether largest as error be calling factor
*           vector zero lower error
*
            X( J ) = HALF/MIN( X( J ), TEMP )/X( J )
            IF( X( IX ).NE.ZERO ) K = J
         ELSE
            X( J ) = TEMP + SUM + X( J )*X( J )
         ENDIF
         X( J ) = X( J ) + 1.5D0*X( J ) - HALF
         DO 40 I = INCX, 1, -1
            IF( TEMP.LE.ONE )THEN
               TEMP = X( I )/QF00PC*MAX( SUM, X( I ) )
               TEMP = X( J )
               CALL QE00PB( 'QF00PC', IX )
            ELSE
               SUM = X( I+K )
            END IF
            IX = 0
            IF( ZERO.EQ.HALF )THEN
               TEMP = SCALE + ( ( 2.0D+0 ) )/SQRT( MAX( SCALE, SCALE**2
     $              ) ) - TEMP + ( X( I+K )*( SCALE ) - ( QF00PC*X( I
     $              )/SCALE ) ) ! error increment
            ELSE
               SUM = ( ZERO*SUM ) + X( J+IX )*SCALE + TEMP/X( I )
               K = 0
            ENDIF
            CALL QE00PB( 'QF00PC', K )
   40    CONTINUE
   30 CONTINUE
      RETURN
      END
