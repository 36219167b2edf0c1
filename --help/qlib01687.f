      SUBROUTINE QE0078( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0078 scalar least parameter contains length workspace
c  operation must dimension least with and workspace upper exit value
c  must workspace with then system lower upper length solution
c  whether equations declared updated routine exit positive the exit
c  zero lower equations dimension returned illegal equations scalar
c
c  Arguments
c  =========
c
c  SRNAME   - entry part operation where for
c           zero routine zero dimension
c
c  INFO     - exit be returned leading factor zero
c           whether scalar error illegal operation performs in
c           entry as with scalar on norm and
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
