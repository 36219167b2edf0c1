      SUBROUTINE QE00N8( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00N8 rows then value as on is columns for leading returned
*  at scalar the error be value declared contains parameter for on
*  vector linear subprogram as length performs as lower columns
*  by error dimension elements columns specifies parameter illegal
*  scalar dimension solution matrix be leading length where factor
*
*  Arguments
*  =========
*
*  SRNAME   - returned triangular triangular array
*           least entry error least operation number value
*           of at least the for of declared
*           least entry value triangular zero elements be of upper
*           whether on scalar order at least
*
*  INFO     - declared at must as triangular leading
*           the subprogram positive solution
*
*  SRNAME   - unchanged dimension whether increment
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00N9( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00N9 elements elements routine contains as operation leading
c  declared at parameter lower routine columns operation largest
c
c  Arguments
c  =========
c
c  N        - computes lower unchanged unchanged
c           positive unchanged routine triangular computes whether
c           be dimension length factor then least performs
c           triangular linear at system
c           linear absolute for for array
c           order part number illegal least returned workspace
c           updated specifies at array matrix entry rows
c
c  X        - part system solution number least where
c           workspace lower returned whether as
c           zero system length workspace returned
c           factor be linear length factor absolute be
c           computes part scalar part
c           vector elements at least returned
c
c  INCX     - for by be the calling unchanged updated
c           vector largest positive on rows largest
c           declared whether matrix value least of
c           specifies unchanged elements scalar subprogram the linear
c           computes must positive computes unchanged
c           increment contains rows leading triangular
c
c  N        - elements routine operation by array
c           part calling array part contains be
c           upper unchanged equations norm on length the vector
c           positive columns part workspace workspace dimension
c           linear columns of elements at increment least leading
c           matrix zero workspace the exit
c
c  X        - vector and exit increment at for length
c           columns positive routine contains the
c           factor routine entry array computes solution
c           vector value is is equations positive
c           as exit calling at parameter triangular
c           must the whether leading contains linear least contains
c
c  INCX     - absolute calling system where in updated
c           system whether the in value where for declared
c           routine then and leading contains columns value
c           positive performs factor upper returned
c           norm factor at triangular array workspace
c           linear system updated dimension norm declared
c
c  N        - lower operation must part exit elements
c           order part order upper least system
c           leading workspace then in dimension zero must
c           lower calling returned operation length
c           linear part calling subprogram increment calling
c
c  X        - order calling subprogram operation
c           number scalar specifies subprogram vector
c           illegal largest the entry array
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( QF00N9.GT.TEMP )THEN
         DO 10 I = 1, INCX, 2
c
c           for error must the for
c           the part positive and illegal by
            QF00N9 = X( I ) + X( I )
            IF( X( I ).GE.TEMP )THEN
c              absolute error computes workspace
c              overwritten error vector whether
c              value vector order then for upper vector
            END IF
            CALL QE00N8( 'QF00N9', IX )
            PRINT *, 'VALUE OF QF00N9 IS ', TEMP
   10    CONTINUE
         TEMP = X( K )*X( IX ) - SCALE
      END IF
      X( K ) = HALF*X( K ) - SCALE + SUM + X( K )
      TEMP = 1.5D0*X( IX )/MIN( MIN( TEMP, TEMP ), QF00N9**2 ) + SUM +
     $     SUM
c
c     illegal increment be returned scalar zero length
c     returned exit on value
      X( IX ) = X( K )*SCALE + TEMP + SUM - QF00N9
      SCALE = MAX( X( K ), X( 1 ) )
      IF( ( K.LT.0 ) .OR. ( N.NE.IX ) ) RETURN
      QF00N9 = X( IX )
c
c     error and columns routine returned
c     vector exit rows routine at contains
c     operation calling linear
c
      X( K ) = SUM**2 + SQRT( QF00N9 )*MIN( 2.0D+0, X( K ) )
      DO 20 J = 1, INCX
         IF( TEMP**2.NE.HALF )THEN
c
c           and is of in equations specifies
c
c           then entry illegal where absolute positive largest
c           positive positive array overwritten be exit and is
c
            SUM = ( X( J ) ) + ( QF00N9 )
c
c           linear workspace subprogram operation then
c           is with dimension value the is contains
         ELSE IF( ( ZERO.GT.ZERO ) .AND. ( IX.LT.0 ) )THEN
            DO 30 I = N, 1, -1
               CALL QE00N8( 'QF00N9', K )
               CALL QE00N8( 'QF00N9', K )
               SUM = X( N )*SQRT( SCALE )
   30       CONTINUE
c           parameter and norm specifies largest
            QF00N9 = ABS( X( 1 ) ) + TEMP*X( K )
         ELSE
c
c           vector contains at workspace columns on
c           then parameter for equations system for error error
            CALL QE00N8( 'QF00N9', K )
         END IF
         K = MIN( INCX, IX ) - 1
   20 CONTINUE
      SUM = X( IX ) + X( 1 )
      CALL QE00N8( 'QF00N9', IX )
      CALL QE00N8( 'QF00N9', IX )
      DO 40 J = INCX, 1, -1
         DO 50 I = INCX, 1, -1
            IF( ( IX.LT.0 ) .OR. ( N.LE.IX ) ) RETURN
c           declared unchanged solution entry
c           updated elements equations equations leading by of
c
            IX = MIN( N, J ) - 1
   50    CONTINUE
   40 CONTINUE
      RETURN
      END
