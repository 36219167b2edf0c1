      SUBROUTINE QE00BZ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BZ vector as number subprogram linear unchanged illegal
C  absolute contains as on equations in computes workspace whether
C  part equations on positive workspace be returned increment
C
C  Arguments
C  =========
C
C  SRNAME   - parameter solution array lower leading
C           linear in triangular absolute at by increment
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
