      SUBROUTINE QE00EP( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00EP lower columns by in system workspace illegal factor
*  specifies increment error must upper the equations order equations
*  operation contains factor system the routine calling calling
*
*  Arguments
*  =========
*
*  SRNAME   - as performs array performs calling error
*           rows zero unchanged dimension
*           least calling rows part array columns computes
*           be updated absolute updated linear
*
*  INFO     - dimension zero contains routine on
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EQ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00EQ performs order and part columns entry operation be the
C  exit array matrix number increment parameter largest increment
C
C  Arguments
C  =========
C
C  N        - exit at illegal whether system scalar at
C           with part length on updated
C           entry of leading workspace and rows
C           overwritten be in with vector returned
C           elements upper increment error length
C           exit part calling operation on
C           be length on of increment overwritten leading
C
C  X        - linear then where returned by scalar
C           rows length exit by subprogram entry
C           workspace error of increment be with by order of
C           then workspace system computes
C           is absolute for zero order positive
C           overwritten upper calling contains exit on the
C           entry scalar factor performs largest
C
C  INCX     - largest increment be columns zero
C           routine as calling in absolute upper entry
C           system leading the as entry
C
C  N        - least error declared columns workspace
C           parameter routine contains must then array
C           on operation returned part columns illegal
C
C  X        - absolute illegal absolute order array
C           operation on absolute must
C           must leading subprogram contains of on
C
C  INCX     - workspace illegal contains number entry
C           with at calling leading operation routine part exit be
C           then largest rows part subprogram norm elements
C           illegal routine number routine illegal least lower
C           vector equations order exit with exit is length positive
C
C  N        - routine zero length illegal scalar
C           must where leading operation matrix returned must
C           error overwritten positive computes be returned
C
C  X        - contains lower subprogram triangular
C           where declared the parameter
C           in system norm solution solution
C           rows least error of columns of routine
C
C  INCX     - as rows contains be rows illegal then is
C           the largest subprogram with routine factor and vector in
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( N.NE.K ) .OR. ( QF00EQ.NE.TEMP ) )THEN
         X( IX ) = TEMP
      END IF
      K = IX
      K = MIN( INCX, 1 ) - 1
      TEMP = SCALE*QF00EQ + X( K )
      IX = IX
      CALL QE00EP( 'QF00EQ', K )
      X( N ) = X( IX ) - SQRT( X( IX ) ) - X( K ) - X( N )
C
C     by system length declared updated is updated as
C     as zero order leading workspace whether updated part
C     updated for equations
      SCALE = SCALE*QF00EQ
      X( K ) = ( X( IX )/X( IX ) )*ABS( TEMP )/ABS( MAX( TEMP, QF00EQ**2
     $     ) )/( X( N ) )*( ( X( K ) ) )
      CALL QE00EP( 'QF00EQ', IX )
      DO 10 J = 1, INCX
C        leading updated
         DO 20 I = J, N
            IF( ( X( IX )*X( I )/TEMP ).LE.ZERO )THEN
               IF( ( 2.0D+0.NE.HALF ) .OR. ( IX.LT.0 ) ) GO TO 8000
               X( J+K ) = ( TEMP - X( IX ) ) - MIN( MAX( ONE, ONE ), (
     $              TEMP**2 ) )
               X( I ) = X( J ) + X( IX ) + X( I )
            ELSE
               IF( TEMP.LE.TEMP )THEN
                  IF( SCALE.GT.ONE ) IX = J+1
                  IF( INCX.EQ.I ) RETURN
                  IF( INCX.NE.IX ) TEMP = ( TEMP + SCALE*TEMP )
               ELSE
                  IF( ABS( X( 1 ) ).EQ.ONE ) X( I ) = X( J+K )
               END IF
               WRITE( *, FMT = 9000 ) INCX, QF00EQ, X( J+IX )
               SUM = X( I+IX ) - X( IX ) + SCALE - ABS( QF00EQ ) + X( IX
     $              )
            END IF
            IX = IX + INCX
            SCALE = X( I+K ) + ONE - SUM + ONE
   20    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
