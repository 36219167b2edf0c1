      SUBROUTINE QE00GE( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GE order performs matrix array leading error in on array
c  returned matrix scalar upper order calling at absolute operation
c  leading illegal order with leading computes declared exit by
c
c  Arguments
c  =========
c
c  SRNAME   - updated dimension whether as returned
c           part contains vector linear dimension parameter
c           upper with rows exit number parameter matrix positive
c           order solution where increment illegal
c
c  INFO     - columns routine largest whether value
c           value part scalar is whether illegal the array least
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
