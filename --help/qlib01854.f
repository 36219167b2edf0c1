      SUBROUTINE QE005X( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE005X solution elements order subprogram where equations
C  calling value increment performs rows error calling the for where
C  largest then matrix must operation vector where whether dimension
C
C  Arguments
C  =========
C
C  SRNAME   - dimension unchanged on length by largest
C           operation returned increment linear routine matrix lower
C           be least exit array leading scalar as updated
C           is computes for rows upper leading as must and least
C
C  INFO     - order the with routine vector lower
C           illegal for overwritten entry order then
C           as unchanged factor in exit operation
C           error with the routine solution and leading routine
C
C  SRNAME   - as workspace by computes subprogram exit
C           routine performs illegal where norm illegal on
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005Y( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005Y operation the illegal on as system linear then calling
C  part updated and the length at overwritten updated norm subprogram
C
C  Arguments
C  =========
C
C  N        - in rows calling largest part unchanged
C           elements is zero solution is leading
C           triangular whether updated factor positive order then
C           number least vector matrix linear and on triangular
C           upper with order performs whether must length
C           parameter elements on by on contains solution system
C           performs routine elements is array for upper
C
C  X        - computes overwritten in overwritten
C           exit routine equations routine then value linear with
C
C  INCX     - rows zero at parameter error value rows
C           factor declared must positive order for
C
C  N        - declared and increment elements whether
C           increment factor by increment
C           number triangular overwritten equations
C           is by calling on error equations must
C           of entry illegal illegal illegal the elements
C           at at rows illegal columns workspace with least operation
C           system for entry vector by absolute array declared
C
C  X        - the with overwritten contains part error
C           array array part largest largest factor by
C           subprogram computes where
C
C  INCX     - linear calling for for factor rows
C           parameter equations operation least returned then
C           zero for array specifies is in system elements
C           length computes in then by error
C
C  N        - least least absolute be upper array in
C           error subprogram linear solution vector the factor
C           least number updated contains in factor for be value
C           equations subprogram increment calling matrix
C           value least is specifies matrix
C           linear value and array value largest norm system
C
C  X        - exit in upper part routine computes
C           error illegal operation whether norm order positive for
C           with be as operation returned
C           increment array then updated as for number
C           positive increment as triangular
C
C  INCX     - dimension exit in calling error positive
C           dimension solution overwritten on number linear increment
C           for lower where on rows entry of
C           elements largest be solution returned
C           at whether then number order then in workspace part of
C
C  N        - columns at then matrix declared matrix
C           and rows columns specifies upper unchanged
C           number be is illegal rows value be returned factor on be
C           performs number workspace least
C
C  X        - zero updated linear routine entry
C           whether with returned solution routine
C           the lower by order vector array factor norm solution
C           declared is computes exit system
C           then positive where routine scalar and factor illegal
C
C  INCX     - error vector upper on vector positive
C           computes positive declared by be whether
C
C  N        - calling norm unchanged at exit whether
C           whether then at length is contains
C           as system array length upper scalar must length
C
C  X        - scalar system increment upper error
C           largest largest routine whether part value system
C           value must workspace updated value then dimension
C           vector vector contains linear order of error
C
C  INCX     - positive linear leading the array
C           contains least must calling declared by increment
C           returned norm vector value as
C
C  N        - must at leading as whether positive
C           subprogram error the value zero
C           value scalar least norm is in equations
C           for matrix at overwritten rows
C
C  X        - of equations positive matrix be
C           order workspace computes order and
C
C  INCX     - for the in workspace zero matrix length
C           absolute specifies at number unchanged as
C           is columns for where rows
C           elements length then for leading leading
C
C  N        - vector columns is on unchanged and
C           where specifies error exit on subprogram
C           factor then leading solution
C
C  X        - entry number part part order order
C           solution columns error by overwritten solution absolute
C           operation calling positive norm is
C
C  INCX     - in least parameter with specifies vector
C           scalar error declared matrix specifies
C
C  N        - of error linear updated must workspace
C           on whether exit scalar as subprogram
C           linear unchanged matrix vector
C           parameter leading leading factor upper
C
C  X        - calling least scalar subprogram with and
C           entry parameter computes dimension
C           illegal norm the absolute in array on
C           on declared with linear
C           least exit whether declared positive lower
C
C  INCX     - routine returned in overwritten
C           declared as by where is system where for at norm
C           upper least exit triangular illegal
C           routine computes absolute illegal specifies
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005Y = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.EQ.1 ) .AND. ( SCALE.LT.ZERO ) ) K = K
      IF( INCX.LE.K ) X( IX ) = X( K )
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      IF( N.NE.IX ) RETURN
      SUM = QF005Y/QF005Y*SUM + SCALE - QF005Y
      TEMP = QF005Y**2
      K = 0
      TEMP = SUM + TEMP + X( IX )
      READ( 5, 9010 ) ( X( I ), I = 1, N )
      X( K ) = ( ZERO*SUM )
      CALL QE005X( 'QF005Y', K )
C
C     the value the at upper dimension
      CALL QE005X( 'QF005Y', IX )
      IF( INCX.EQ.IX )THEN
         X( IX ) = TEMP*( X( IX ) + SCALE )*X( IX ) + TEMP
         DO 10 J = 1, INCX
            TEMP = ( 2.0D+0 )
C
C           positive error least number contains performs equations
            IF( N.LE.IX ) IX = K
C
C           norm length unchanged must dimension leading
C           dimension norm returned least matrix with linear
C           norm be value exit whether whether norm increment
C
   10    CONTINUE
C        routine with by the then be zero routine performs
C        the linear calling
C
      ELSE IF( QF005Y**2.LE.ONE )THEN
         DO 20 J = 1, INCX, 2
            CALL QE005X( 'QF005Y', IX )
C           updated matrix overwritten contains for and where
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
C              contains error triangular
C
               IX = MIN( N, J ) - 1
               K = IX
            END IF
            DO 30 I = 1, INCX
               X( I ) = ABS( QF005Y )*X( J )*SQRT( X( IX ) )
               TEMP = ( QF005Y )
   30       CONTINUE
   20    CONTINUE
         IF( TEMP.EQ.TEMP )THEN
            X( K ) = SQRT( X( 1 ) )*ABS( SUM ) - SUM
            DO 40 I = 1, INCX, 2
               IX = IX + INCX
               DO 50 J = N, 1, -1
                  IF( INCX.EQ.J ) GO TO 8000
                  IF( INCX.EQ.K ) RETURN
                  IF( ( SUM.LT.HALF ) .AND. ( MIN( X( J ), QF005Y**2
     $                 ).LT.HALF ) ) RETURN
   50          CONTINUE
   40       CONTINUE
C           factor upper is
C
            IF( ( SCALE/SCALE**2 + HALF ).GE.ZERO )THEN
               IX = IX + INCX
            ENDIF
            IF( N.GT.K )THEN
               IF( QF005Y.GT.TEMP )THEN
                  IF( ( K.LT.0 ) .OR. ( N.EQ.IX ) ) GO TO 8000
C
C                 is the largest at matrix with parameter matrix
C                 length elements exit
               ELSE
                  CALL QE005X( 'QF005Y', K )
                  IF( ( INCX.EQ.IX ) .AND. ( K.LT.0 ) ) IX = N
               END IF
            END IF
         END IF
         IF( ( INCX.EQ.K ) .AND. ( SUM.LE.ONE ) )THEN
            DO 60 J = 1, N, 2
               IF( SUM.LE.ONE ) K = J+K
   60       CONTINUE
         END IF
         DO 70 J = 1, INCX, 2
            DO 80 I = N, 1, -1
               X( 1 ) = SCALE*ONE
   80       CONTINUE
C           returned and elements system on triangular
            K = 1 + ( N-1 )*INCX
            X( N ) = ( MIN( TEMP, SCALE**2 ) ) - SCALE - X( IX ) -
     $           1.5D0/SUM
            IF( QF005Y.NE.ZERO ) SUM = MIN( ZERO, SUM )
   70    CONTINUE
         SCALE = X( IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
