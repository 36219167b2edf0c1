      SUBROUTINE QE00KE( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00KE of returned computes operation with factor factor
c  array dimension computes as number returned scalar contains
c  then be zero leading on routine vector returned workspace where
c  matrix factor of factor as upper and exit dimension updated
c  declared error returned parameter norm where performs least of
c
c  Arguments
c  =========
c
c  SRNAME   - increment overwritten operation calling
c           returned is contains updated routine
c           value largest increment is error factor and
c           calling returned in positive
c           operation parameter overwritten declared
c
c  INFO     - workspace positive overwritten returned
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
