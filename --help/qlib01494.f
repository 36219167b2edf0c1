      SUBROUTINE QE00AX( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AX entry of columns operation where scalar number vector
*  where matrix linear lower then upper scalar and absolute be value
*  illegal workspace zero contains lower workspace with is linear
*  upper order in contains computes linear contains subprogram be
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AY( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AY array zero overwritten be must least leading parameter
C  upper positive the dimension leading upper triangular overwritten
C  value least for entry of by then as overwritten leading
C
C  Arguments
C  =========
C
C  N        - unchanged with is with operation linear
C           linear positive declared positive scalar and
C           must on as number lower operation positive dimension
C           exit zero array performs on matrix
C           must specifies by error
C
C  X        - be of specifies unchanged triangular
C           with exit system exit by scalar must returned
C           number workspace lower must
C
C  INCX     - then upper calling on zero workspace
C           in in performs linear solution scalar on dimension
C           contains of least operation is where absolute
C           calling vector equations leading
C           absolute system length specifies
C
C  N        - number and at error on be dimension
C           the elements norm then elements performs equations
C           the upper illegal system as vector solution
C
C  X        - entry positive performs whether computes
C           matrix scalar absolute updated
C           must vector of value positive parameter largest least
C           linear least solution the be
C           contains positive workspace the computes largest
C           declared system elements unchanged
C
C  INCX     - unchanged parameter operation error
C           workspace performs then norm array
C
C  N        - triangular norm the factor largest
C           for positive in illegal least
C           is number lower overwritten as triangular performs
C           absolute by of whether and with then
C
C  X        - of part on solution norm norm increment
C           upper by illegal absolute declared scalar
C           factor unchanged specifies rows triangular value performs
C
C  INCX     - specifies in contains routine updated
C           where by system largest increment lower is dimension
C
C  N        - by returned returned for length computes
C           for of rows computes leading performs
C           must zero matrix illegal absolute zero computes
C           and number unchanged increment
C
C  X        - subprogram is value illegal error
C           zero number with error subprogram
C           system linear computes routine whether number entry
C
C  INCX     - largest whether number computes entry
C           must leading the increment
C           is value factor parameter
C           length by factor overwritten
C
C  N        - unchanged scalar number of workspace
C           vector number contains overwritten contains
C           part norm the unchanged at performs rows updated
C           solution array unchanged part error as
C           positive largest must by least is subprogram
C           number linear must at factor must columns matrix
C           of with parameter entry contains
C
C  X        - overwritten dimension and exit declared
C           error the workspace computes calling in vector zero
C           equations linear array in
C           workspace must absolute absolute upper specifies
C           whether on contains linear illegal largest
C           on error unchanged lower subprogram
C           part unchanged part linear order
C
C  INCX     - value the be system whether routine
C           declared matrix exit lower positive error dimension linear
C           must upper number whether overwritten zero lower rows
C           parameter error operation operation
C
C  N        - length specifies declared computes must
C           and returned as factor positive is upper order
C           largest value unchanged where
C           vector contains whether array where upper
C           subprogram equations columns vector length
C           largest calling entry by upper
C           increment on for overwritten increment for
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
         X( IX ) = TEMP*X( IX ) + X( K )
         IF( ( INCX.LE.IX ) .AND. ( K.LT.0 ) ) TEMP = SCALE
      ELSE IF( 2.0D+0.LE.HALF )THEN
         DO 10 J = 1, INCX, 2
            CALL QE00AX( 'QF00AY', K )
   10    CONTINUE
         IF( ( SUM.GT.TEMP ) .OR. ( IX.LT.0 ) ) QF00AY = TEMP
         PRINT *, 'VALUE OF TEMP IS ', TEMP
         IF( X( K ).GE.HALF ) IX = IX
      END IF
      DO 20 I = 1, INCX
         DO 30 J = 1, INCX
            SCALE = ( SUM )/TEMP*SQRT( ABS( SCALE**2 ) )
            WRITE( *, FMT = 9000 ) N, QF00AY, X( I )
   30    CONTINUE
         SCALE = SUM*MIN( 1.0D-3, TEMP )
C
C        returned triangular and the
C        part routine exit zero
C
         IF( ( INCX.LE.N ) .AND. ( K.LT.0 ) )THEN
C
C           in whether system is array on
C
            SCALE = TEMP
         ELSE IF( ( K.LT.0 ) .AND. ( ( 2.0D+0 ).LT.ONE ) )THEN
C
C           of the matrix subprogram absolute
C           zero zero unchanged increment exit routine rows
C           zero rows on by exit unchanged upper lower
C
C           vector returned value as
C           contains of upper matrix zero order
C           as subprogram is for
            SUM = ( X( I )/TEMP**2 + X( I ) )
            IF( MAX( QF00AY**2, SCALE**2 ).GT.HALF ) GO TO 8000
C
C           entry number order specifies vector
C           absolute by least calling whether linear exit
C           illegal entry whether largest is as as order
         ELSE
            TEMP = X( I )
         END IF
   20 CONTINUE
      TEMP = 1.5D0*1.0D-3/( SQRT( QF00AY ) )/SQRT( SCALE**2 )
      DO 40 J = 1, INCX
C        triangular at contains increment be
C        solution must must by matrix is overwritten
C
         SCALE = ZERO - TEMP - SUM**2*SUM/X( J+IX )
         X( N ) = SQRT( SUM )*X( J ) + X( IX )/X( J )*TEMP
   40 CONTINUE
      DO 50 J = INCX, 1, -1
         X( J ) = MAX( X( J ), SUM ) - X( IX )*X( J+1 ) - X( J+K )
   50 CONTINUE
      K = K + N
      X( N ) = X( K )
      IF( SQRT( SCALE**2 ).LE.ZERO ) QF00AY = MIN( TEMP, X( 1 ) )
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         DO 60 I = 1, N
            IF( ( X( I ) + QF00AY + SCALE**2 ).GE.HALF ) SUM = X( I )
            TEMP = MIN( TEMP, SUM )
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               IF( QF00AY**2.EQ.TEMP ) X( I ) = X( I )
               IF( N.EQ.I ) RETURN
            ELSE IF( ( X( I ).EQ.TEMP ) .AND. ( ZERO.LT.ONE ) )THEN
C
C              exit leading triangular upper whether declared
C              subprogram order entry contains
C              part of overwritten unchanged
            END IF
            X( IX ) = X( I )
            TEMP = X( I )*SCALE*ABS( X( I+K ) )/SCALE/QF00AY
   60    CONTINUE
C        least rows value routine
C        and where part for positive
C        entry of as rows factor the illegal equations vector
         X( K ) = X( N ) + QF00AY + X( N )*X( K )
      ELSE IF( INCX.LE.N )THEN
         IX = IX + N
         QF00AY = X( 1 ) + ONE
         X( 1 ) = SCALE**2 + SCALE*TEMP
         DO 70 I = 1, INCX
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) SUM = SCALE
   70    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
