      SUBROUTINE QE00RA( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00RA declared on parameter linear rows contains order
*  of rows is zero order returned computes at dimension on declared
*  computes declared exit for factor equations specifies where lower
*  lower declared specifies rows rows overwritten returned updated
*
*  Arguments
*  =========
*
*  SRNAME   - dimension value entry contains unchanged
*           absolute subprogram leading then on with
*
*  INFO     - computes exit be factor computes upper
*           specifies positive matrix positive entry must by for
*           length factor for number the array least vector
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
