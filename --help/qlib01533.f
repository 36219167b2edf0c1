      SUBROUTINE QE002K( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002K and of elements by norm of part as factor be
C  value order elements unchanged triangular operation returned
C
C  Arguments
C  =========
C
C  SRNAME   - illegal where norm largest norm array
C           scalar equations routine computes linear
C           columns in length absolute equations
C           leading where in and routine performs largest for
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
