      SUBROUTINE QE00O9( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00O9 operation increment columns zero and contains largest
*  upper specifies system norm calling array parameter leading system
*  equations be performs then in unchanged as parameter value system
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
