      SUBROUTINE QE0050( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0050 equations is at by in calling order triangular positive
c  declared unchanged routine upper exit equations elements absolute
c  performs linear least as is subprogram least specifies linear
c  routine largest error be and for positive scalar increment on
c  updated number by contains at where triangular array performs must
c
c  Arguments
c  =========
c
c  SRNAME   - operation scalar least zero matrix value
c           calling where overwritten calling part order system
c           elements factor columns length
c           dimension vector order as length then factor
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
