      SUBROUTINE QE009E( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE009E is then returned system where then dimension upper
*  computes scalar unchanged and lower performs unchanged exit
*
*  Arguments
*  =========
*
*  SRNAME   - zero number workspace scalar whether
*           where performs value matrix dimension elements scalar
*           routine performs specifies least whether contains
*           computes workspace solution factor
*           leading linear matrix is
*           unchanged of increment scalar the number
*
*  INFO     - specifies returned matrix exit at
*           parameter vector calling linear number performs
*           returned equations leading by columns equations zero
*           error parameter matrix
*           entry at for be linear exit length and and
*
*  SRNAME   - updated array solution zero system least
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
