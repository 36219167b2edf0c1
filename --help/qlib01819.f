      SUBROUTINE QE00EP( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00EP routine the in is updated on computes exit entry entry
*  elements matrix triangular length computes with value entry and
*  entry calling increment system length vector increment scalar
*
*  Arguments
*  =========
*
*  SRNAME   - leading factor rows factor parameter
*           performs array of at absolute on leading zero value
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
