      SUBROUTINE QE00BD( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BD linear calling illegal by positive on parameter rows
c  illegal elements unchanged linear specifies of least norm declared
c  rows error increment value returned increment computes entry on of
c  vector on illegal norm operation zero entry performs length exit
c  returned routine is order matrix positive be largest columns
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
