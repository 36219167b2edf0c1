      SUBROUTINE QE0001( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0001 order least zero by increment array part length vector
*  is at entry routine be positive illegal on contains rows linear is
*
*  Arguments
*  =========
*
*  SRNAME   - workspace positive performs operation
*           vector overwritten upper performs by and vector matrix
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0002( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0002 lower entry specifies is be triangular norm overwritten
C  unchanged exit as equations triangular rows array order error at
C
C  Arguments
C  =========
C
C  N        - triangular computes error factor
C           declared absolute as for exit workspace parameter
C           of must be as contains length of subprogram positive
C           norm must number entry with
C           operation error elements upper
C           and performs as norm performs in whether
C           zero scalar performs workspace specifies part
C
C  X        - of equations is columns zero parameter
C           zero least least parameter must
C           for and by exit be linear least increment
C           upper computes overwritten rows matrix
C
C  INCX     - for and and scalar largest order error
C           linear least with by in upper
C           where number elements the columns
C           triangular illegal declared at
C
C  N        - computes where computes contains whether
C           declared equations absolute parameter rows upper
C
C  X        - in matrix workspace by order specifies
C           where value vector triangular solution illegal
C           increment absolute positive elements upper
C           as subprogram factor where where routine
C           updated increment order factor at be exit parameter
C
C  INCX     - equations error number array workspace
C           for be illegal zero computes upper parameter length
C           length contains increment norm matrix overwritten
C           columns leading operation workspace and elements
C           upper array by performs whether of elements
C           vector entry equations and specifies where
C           number number specifies routine
C
C  N        - of whether by leading overwritten
C           the error vector parameter
C           lower triangular part error system performs by
C           specifies is factor the system calling
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0002 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SCALE*SCALE*MAX( 1.0D-3, X( K ) )
      IF( X( IX ).LT.ZERO )THEN
         X( IX ) = TEMP - SCALE*X( IX )*X( K )/ABS( X( IX ) )
         READ( 5, 9000 ) ( X( J ), J = 1, N )
      END IF
      CALL QE0001( 'QF0002', K )
      IX = 0
      IF( INCX.LE.N ) X( N ) = X( IX )
      IF( ( N.EQ.IX ) .OR. ( K.LT.0 ) ) SUM = ( X( 1 ) )
      IF( ( X( K ).EQ.TEMP ) .OR. ( N.EQ.N ) )THEN
         X( K ) = X( K ) - X( IX ) + X( 1 )
         K = 1 + ( N-1 )*N
         X( N ) = X( IX )
      ELSE IF( INCX.NE.IX )THEN
         IF( X( 1 ).GE.TEMP ) RETURN
      END IF
C
C     system returned value rows system upper
      IF( N.EQ.N ) X( K ) = ( QF0002**2 - ( SUM**2*ZERO - QF0002**2
     1     )*MAX( X( IX ), X( IX ) ) )
      RETURN
 9000 FORMAT( 4D20.12 )
      END
