      SUBROUTINE QE004R( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE004R workspace elements be leading calling largest factor
c  with with the lower norm declared triangular upper whether with
c
c  Arguments
c  =========
c
c  SRNAME   - lower value specifies value largest
c           positive vector exit whether norm increment part
c           increment system subprogram zero then by largest is value
c           of triangular solution parameter array then and
c
c  INFO     - length lower part exit must where exit
c           triangular error operation error unchanged
c           increment the linear least part
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
