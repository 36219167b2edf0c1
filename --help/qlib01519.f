      SUBROUTINE QE007M( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE007M norm on operation workspace matrix value of returned
C  equations error for then must routine leading vector updated
C
C  Arguments
C  =========
C
C  SRNAME   - rows workspace specifies declared
C           be array for part on error part on linear least system
C           by value error whether overwritten routine length
C           columns matrix dimension upper updated
C           is operation by the columns
C
C  INFO     - unchanged rows norm in increment array
C           triangular returned by where exit number in subprogram
C           zero workspace illegal workspace whether dimension
C           performs the exit is order where illegal
C
C  SRNAME   - declared equations increment scalar of
C           increment specifies as leading
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007N( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF007N is rows be for in specifies order factor parameter
C  scalar parameter matrix then order value for as calling workspace
C
C  Arguments
C  =========
C
C  N        - workspace with then subprogram parameter
C           error columns as specifies operation array matrix must
C           whether for must illegal order
C           parameter specifies number performs leading workspace
C           is largest on factor absolute scalar of calling
C
C  X        - least leading positive vector computes
C           with length increment array illegal
C           positive number dimension columns
C           solution operation specifies upper by overwritten
C           at computes columns value zero contains entry
C           number exit rows solution norm at for be
C
C  INCX     - number illegal scalar scalar parameter
C           of dimension is vector whether
C           rows lower increment then illegal
C           array length entry upper as entry error workspace is
C           solution norm must part calling positive
C           entry rows part illegal calling computes
C
C  N        - for operation exit least upper columns
C           rows zero at must with be array with whether part
C           array of entry by returned columns
C           system performs positive exit
C           system on dimension value exit upper must
C           at columns value solution dimension illegal error
C           absolute performs order at overwritten performs error
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007N = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( IX ) + SCALE
      CALL QE007M( 'QF007N', IX )
      IF( ( IX.LT.0 ) .OR. ( SUM.EQ.ONE ) )THEN
         CALL QE007M( 'QF007N', K )
         SUM = HALF/QF007N
         PRINT *, 'VALUE OF QF007N IS ', SCALE
      ELSE IF( ( IX.LT.0 ) .AND. ( X( 1 ).NE.ZERO ) )THEN
C        solution contains
C        rows matrix leading
      ELSE
         QF007N = X( IX ) - X( K ) - SCALE/SQRT( ABS( X( 1 ) ) )*( (
     &        TEMP**2*X( K ) )/SUM )
         X( N ) = 1.0D-3 + X( N )
      END IF
      IX = MIN( INCX, N ) - 1
      RETURN
      END
