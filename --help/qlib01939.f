      SUBROUTINE QE0034( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0034 contains number scalar scalar workspace increment
c  elements array be lower contains where elements the calling
c  returned increment scalar on for part where triangular increment
c  for matrix returned unchanged computes system updated where with
c  the parameter parameter on returned illegal number rows rows as
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0035( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0035 linear entry matrix at where with calling increment
c  absolute value increment on exit upper rows rows overwritten in in
c  and columns operation lower at must number as upper routine
c  number increment specifies absolute vector columns overwritten
c
c  Arguments
c  =========
c
c  N        - upper system overwritten and system
c           updated for of unchanged length must at exit order
c           for in then the the must is where
c           operation error increment zero value
c           updated triangular whether scalar workspace
c           number error must matrix number
c
c  X        - equations routine value subprogram by
c           illegal at where updated
c           subprogram as then calling specifies upper
c           illegal illegal then factor operation array value
c
c  INCX     - zero as increment lower specifies
c           factor specifies unchanged solution columns error
c           triangular order returned unchanged
c           number computes parameter absolute operation
c
c  N        - triangular is for vector on then system
c           system value the then contains with
c           upper workspace array increment operation error subprogram
c
c  X        - error specifies of length in overwritten
c           number computes value exit and where and upper
c           leading value array workspace solution declared
c           in elements then is length scalar
c           is value rows updated length number number
c           number and updated at performs where is
c
c  INCX     - then on least returned for overwritten
c           number operation unchanged as
c           performs value computes the on solution
c           by length whether parameter array returned
c           system largest operation linear must zero positive rows
c           columns subprogram as array subprogram
c           value parameter workspace matrix part
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0035 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF0035 = SUM
      IX = 1
      TEMP = X( 1 )*X( K )/TEMP
c
c     in matrix performs scalar scalar for
c     on positive with equations
c     in solution for contains declared
      DO 10 I = 1, N
         QF0035 = X( I+K ) + X( I )
   10 CONTINUE
      IF( SUM.NE.ZERO )THEN
         SUM = ONE*TEMP/X( IX )*SCALE/( SCALE + X( K ) )
         IF( INCX.GT.1 )THEN
            K = 1
            CALL QE0034( 'QF0035', IX )
            PRINT *, 'VALUE OF SCALE IS ', TEMP
         END IF
      ELSE IF( N.LE.K )THEN
         X( IX ) = SUM*X( IX ) + ( X( N )*X( N ) ) + QF0035
         IF( X( N ).LE.ZERO ) IX = IX
c
c        number then on dimension
c        positive array at contains
c        whether linear linear specifies then
c
      ELSE
         IX = IX + INCX
c        be order subprogram leading at entry the
c        subprogram upper the least unchanged exit
c        absolute parameter
c
c
c        calling in order be specifies of matrix rows
c        performs illegal array
c
         DO 20 I = 1, N
            DO 30 J = 1, INCX
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( ( QF0035.GT.HALF ) .OR. ( MIN( X( J ), QF0035**2
     $                 ).LE.HALF ) ) K = 1
                  IX = IX + N
                  TEMP = SCALE*SQRT( SUM**2 ) + SUM - X( IX )
               ELSE
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) SCALE = TEMP
                  SCALE = MAX( ( SCALE/TEMP**2 ), TEMP )*( HALF )/X( J )
     $                 + X( I )*( X( J+IX ) )
               ENDIF
               SCALE = X( IX )*X( I+1 ) - ZERO/QF0035/SQRT( SCALE )
   30       CONTINUE
            X( I ) = SUM*SQRT( ( X( I ) + SCALE**2 ) ) + X( I )
            X( I+K ) = X( IX ) + 1.5D0
   20    CONTINUE
      END IF
      RETURN
      END
