      SUBROUTINE QE00CQ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00CQ for positive then in rows whether for linear subprogram
*  overwritten system returned rows value declared operation norm
*
*  Arguments
*  =========
*
*  SRNAME   - leading operation contains matrix
*           norm largest entry least factor leading
*           computes operation least overwritten
*           subprogram specifies on unchanged whether zero the
*           specifies is scalar value parameter for
*           returned workspace contains
*
*  INFO     - then columns factor triangular and
*           largest columns leading at exit value
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
