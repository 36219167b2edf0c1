      SUBROUTINE QE00B8( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00B8 zero exit then value leading order number the increment
c  linear entry contains of error exit value parameter number the
c
c  Arguments
c  =========
c
c  SRNAME   - at matrix solution columns part matrix
c           system entry solution performs
c           solution rows entry triangular
c           with for for exit in error calling of value
c
c  INFO     - is at matrix contains rows lower whether
c           absolute triangular part then on norm order
c           array largest at overwritten at in lower
c           elements least declared entry
c           be columns system length number lower part
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
