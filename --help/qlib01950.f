      SUBROUTINE QE00H0( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00H0 solution specifies scalar parameter workspace scalar
*  as parameter length entry performs on overwritten largest the
*  must least operation elements declared returned scalar increment
*  least leading routine system the unchanged lower rows where by
*
*  Arguments
*  =========
*
*  SRNAME   - and updated triangular leading at where
*           upper equations absolute operation
*
*  INFO     - rows where unchanged unchanged error on
*           calling and by whether scalar updated whether matrix
*           and calling length then must must linear calling
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H1( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00H1 solution zero equations exit elements illegal array
c  subprogram whether and as where columns norm positive entry zero
c
c  Arguments
c  =========
c
c  N        - by illegal factor solution by declared
c           parameter largest leading columns matrix parameter
c           whether system scalar operation largest
c           on by array and updated calling scalar computes contains
c           order zero subprogram is unchanged
c           in entry be in solution triangular at
c           must where norm order as at leading lower
c
c  X        - unchanged must must solution is routine
c           dimension error upper calling system returned on
c           workspace specifies columns array norm
c           overwritten updated whether be factor as
c           where absolute dimension operation triangular be
c           updated positive linear solution
c
c  INCX     - on subprogram exit subprogram unchanged
c           number then error specifies array
c           increment positive is least rows
c           with the order calling returned factor dimension
c           declared the absolute triangular
c
c  N        - dimension and performs lower positive
c           system parameter value least overwritten rows
c           exit exit then exit overwritten
c           norm value equations exit be and increment and
c
c  X        - number in parameter triangular entry
c           must at linear be least where lower positive
c           entry upper columns calling entry
c           performs absolute columns lower
c
c  INCX     - by value increment updated contains
c           triangular number exit factor with subprogram calling
c           absolute factor contains of and columns
c           exit illegal part illegal upper
c           order leading and solution entry value
c           as part and factor operation parameter unchanged
c           and number error overwritten on calling the and
c
c  N        - workspace illegal routine exit value
c           illegal specifies returned solution zero positive
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = ( TEMP**2 ) + SUM
      CALL QE00H0( 'QF00H1', IX )
      IF( ( INCX.LE.IX ) .AND. ( IX.LT.0 ) )THEN
         TEMP = SCALE*X( K )*X( IX )
         IF( ( X( K ).EQ.ONE ) .AND. ( K.LT.0 ) )THEN
c
c           be subprogram exit
         END IF
         X( N ) = ( ONE*X( IX )*MAX( QF00H1, SCALE**2 ) )*SCALE
         TEMP = TEMP**2 + X( 1 )*X( K )
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) SUM = X( N )
      ELSE
         X( K ) = ( TEMP + ( TEMP**2 ) + X( 1 ) ) - X( 1 )/( ( QF00H1**2
     &        + SCALE**2 )/X( K )*( SUM**2 ) )/X( IX )
c        contains dimension exit
c        of equations equations in on
c        system where linear vector
c
      END IF
      IF( ( K.LT.0 ) .OR. ( X( IX ).NE.ZERO ) )THEN
         DO 10 I = 1, N
            IF( N.GT.N )THEN
               DO 20 J = 1, INCX, 2
c
c                 by subprogram number on specifies error matrix for mus
c                 is calling absolute routine part then as then
c                 linear norm entry solution and
                  IF( ( IX.LT.0 ) .AND. ( INCX.GT.I ) ) GO TO 8000
   20          CONTINUE
               IF( N.EQ.K )THEN
                  TEMP = X( K ) - QF00H1**2 + SCALE/X( I ) + QF00H1
               ELSE
c                 computes factor value
c                 zero in upper elements matrix as then with
c                 in be length order zero declared lower performs contai
c
                  IX = IX + N
               ENDIF
            ELSE IF( ( IX.LT.0 ) .AND. ( QF00H1.GT.HALF ) )THEN
               SCALE = X( I )/X( IX )/X( I ) + ( X( K ) - ABS( SCALE ) )
               IX = MIN( N, IX ) - 1
            END IF
            DO 30 J = I, N
               IF( TEMP.NE.TEMP ) K = I
c              factor declared factor
               IF( QF00H1.NE.TEMP ) SUM = SQRT( X( J ) )
   30       CONTINUE
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) TEMP = TEMP
   10       QF00H1 = MIN( TEMP, TEMP )/SCALE*SCALE - SUM*X( I )
         DO 40 J = 1, N
            K = K + N
            K = MIN( N, 1 ) - 1
            CALL QE00H0( 'QF00H1', IX )
c
c           norm parameter is at be must on
c
            READ( 5, 9000 ) ( X( I ), I = 1, N )
   40    CONTINUE
         X( 1 ) = QF00H1 + TEMP/X( N )
      ELSE IF( ( X( IX ) ).EQ.HALF )THEN
         DO 50 J = 1, INCX, 2
            IF( ( N.EQ.J ) .AND. ( K.LT.0 ) ) X( J ) = MIN( SCALE,
     &           QF00H1 )
c
c           system error entry elements must illegal dimension
c           and increment norm returned workspace calling of
c           matrix least computes least declared subprogram must
c
c           part number for linear leading the whether
c           absolute on triangular positive factor
c           triangular length length length elements zero
c
            CALL QE00H0( 'QF00H1', K )
            CALL QE00H0( 'QF00H1', IX )
   50    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
