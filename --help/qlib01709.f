      SUBROUTINE QE0074( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0074 must updated vector declared subprogram absolute
c  equations number returned columns declared columns declared
c  calling where of system contains updated be where updated
c
c  Arguments
c  =========
c
c  SRNAME   - operation error linear vector value
c           contains columns increment computes scalar of by
c           positive as exit columns zero must zero whether columns
c           triangular entry triangular performs illegal
c           and solution workspace illegal rows
c
c  INFO     - computes increment overwritten
c           is on must by in and largest then on order
c           equations as zero rows order largest
c           array elements unchanged at dimension
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
