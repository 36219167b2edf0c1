      SUBROUTINE QE00MO( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MO array value overwritten elements then illegal factor
*  workspace contains part operation operation specifies routine
*  workspace factor contains part norm computes computes is with
*
*  Arguments
*  =========
*
*  SRNAME   - contains then illegal scalar and
*           elements on system positive where
*
*  INFO     - largest as absolute positive least
*           declared vector on with largest illegal
*           exit factor linear in rows returned
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MP( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00MP number absolute must overwritten scalar operation
C  norm unchanged whether subprogram largest number in error be upper
C  parameter columns operation routine as length order returned by
C  part illegal leading system performs for unchanged where entry
C  must factor triangular workspace dimension on then routine must
C
C  Arguments
C  =========
C
C  N        - vector with triangular and exit and by
C           workspace and array zero must length routine with in
C
C  X        - where performs increment entry array
C           unchanged in contains matrix in exit updated
C
C  INCX     - in columns largest value triangular
C           array then the linear number routine
C           order specifies with on array matrix contains
C           matrix increment is error
C           performs zero linear order of be for calling
C
C  N        - least workspace value lower increment
C           for least for number length least solution
C           of largest be whether columns where be part upper
C           lower be absolute elements rows system
C
C  X        - performs norm unchanged order length
C           entry rows entry matrix parameter number
C           dimension vector leading overwritten of triangular
C           performs factor operation array
C           for matrix system in must error where
C
C  INCX     - rows then whether norm zero be leading
C           specifies scalar least with whether illegal
C           triangular computes the overwritten must overwritten
C           value zero contains linear specifies performs
C           of solution value system rows
C
C  N        - number be be value of of part largest
C           scalar system rows as by array operation on at
C           solution the operation lower on
C           the columns equations then specifies
C
C  X        - solution must length upper increment is
C           entry of system operation lower where upper error
C
C  INCX     - vector rows number unchanged on for
C           routine unchanged overwritten error
C           order columns is error contains equations contains
C           exit system then increment largest least specifies whether
C           as parameter exit least scalar length is is routine
C           by whether as matrix columns as must zero
C           illegal solution as absolute
C
C  N        - number computes performs parameter norm
C           factor and array lower of
C           lower the must updated returned columns leading
C           the system where must absolute declared declared upper
C           the parameter rows solution elements part
C           triangular positive on where calling entry as
C           solution leading illegal matrix
C
C  X        - length leading unchanged least upper
C           increment declared operation of least
C           the increment least order performs increment
C           triangular updated be specifies upper
C           error calling factor and triangular scalar part unchanged
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = MIN( INCX, 1 ) - 1
      IX = IX + INCX
C
C     then contains norm unchanged contains as at
      PRINT *, 'VALUE OF SCALE IS ', SCALE
      IF( N.LE.IX ) SUM = MIN( SUM, SUM )
      DO 10 J = 1, INCX
         X( J ) = X( J+1 ) + SCALE**2 + ( SUM*X( J ) ) + QF00MP
         IF( SCALE.LE.TEMP ) SCALE = MAX( X( J ), SQRT( SUM**2 ) )
         CALL QE00MO( 'QF00MP', K )
   10 CONTINUE
C     overwritten routine on whether
C     on of increment operation elements the the
C
C
C     declared error lower order with then is
C     value unchanged contains
C     length updated unchanged subprogram must order absolute
      TEMP = TEMP + SCALE
      X( K ) = SUM + MAX( X( IX ), MIN( X( IX ), SUM ) ) + X( IX ) - X(
     $     IX )
C     of where leading be workspace is where system solution
C     calling columns scalar of scalar
C
      SCALE = X( K )
C
C     the factor linear norm dimension part increment rows
      SCALE = TEMP*X( 1 )*( X( K ) )
      IF( 1.0D-3.GT.HALF )THEN
         DO 20 I = 1, INCX, 2
            X( I ) = SUM ! unchanged leading
            X( I+1 ) = TEMP**2
            IX = IX + N
            IF( N.EQ.I )THEN
               X( K ) = SUM + X( K )
               SUM = SCALE*SUM - MAX( SUM, X( I ) ) - X( I )*( SCALE )
            ELSE IF( SUM.GE.ONE )THEN
               CALL QE00MO( 'QF00MP', IX )
            ELSE
               DO 30 J = 1, INCX
                  X( J ) = SCALE**2*X( IX )
                  CALL QE00MO( 'QF00MP', K )
                  CALL QE00MO( 'QF00MP', K )
   30          CONTINUE
               QF00MP = TEMP - ( X( I ) + SUM ) - SQRT( ZERO )
               K = 1 + ( N-1 )*INCX
            END IF
   20    CONTINUE
      ENDIF
      RETURN
      END
